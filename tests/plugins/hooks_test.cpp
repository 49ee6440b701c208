// The plug-in hooks against scripted entry points: what each forwards, what it answers with
// and without a manager, the setting-window rule, the mouse strip and open-menu box, and the
// aircraft count's limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "plugins/VLPluginGlue.h"

namespace {

int answer;                    // what every scripted entry point answers
std::vector<std::string> log;  // one line per call: entry and arguments
int stored_check = 5;          // what the check-menu entry stores

std::string fmt(const char* name, long a, long b = 0, long c = 0)
{
	return std::string(name) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
	       std::to_string(c);
}

int e_draw(int phase) { log.push_back(fmt("draw", phase)); return answer; }
int e_mouse(int x, int y, int s) { log.push_back(fmt("mouse", x, y, s)); return answer; }
int e_key(int32_t m, int32_t k, int32_t d) { log.push_back(fmt("key", m, k, d)); return answer; }
int e_event(int c, float, float, int32_t i1, int32_t i2) { log.push_back(fmt("event", c, i1, i2)); return answer; }
int e_camera(float* x, float*, float*, float*, float*, float*, float* zoom)
{
	log.push_back(fmt("camera", (long)*x, (long)*zoom));
	*x = 42.0f;
	return answer;
}
int e_menu(int code) { log.push_back(fmt("menu", code)); return answer; }
int e_check(int m, int i, int* st) { log.push_back(fmt("check", m, i, *st)); *st = stored_check; return answer; }
int e_enabled(int m, int i) { log.push_back(fmt("enabled", m, i)); return answer; }
int e_planes(int n, int flag) { log.push_back(fmt("planes", n, flag)); return answer; }
void e_name(int p, char* name, char* path) { log.push_back(std::string("name ") + std::to_string(p) + " " + name + " " + path); }

void bind_all()
{
	vlp_entries = VLP_entry_table{};
	vlp_entries.drawing = e_draw;
	vlp_entries.mouse = e_mouse;
	vlp_entries.key = e_key;
	vlp_entries.event = e_event;
	vlp_entries.camera = e_camera;
	vlp_entries.menu = e_menu;
	vlp_entries.check_menu = e_check;
	vlp_entries.menu_enabled = e_enabled;
	vlp_entries.planes = e_planes;
	vlp_entries.plane_name = e_name;
}

class PluginHooks : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset(&mnw, 0, sizeof(mnw));
		mnw.menu_up = -1;
		mnw.y_off = 0;
		for (auto& v : stl.item_name) v.clear();
		log.clear();
		answer = 1;
		VLP_install_host(nullptr, nullptr);
		VLPShutdownPlugins();  // no manager, hasMouse cleared
	}
	void TearDown() override { VLPShutdownPlugins(); }
};

// One call of each int hook, by name.
int call_hook(const std::string& hook)
{
	float x = 7, y = 0, z = 0, a = 0, b = 0, c = 0, zoom = 3;
	int st = -1;
	if (hook == "draw") return VLPDoDrawingHook(2);
	if (hook == "mouse") return VLPMouseClickHook(100, 200, 1);
	if (hook == "key") return VLPKeyPressHook(256, 65, 0x1e0001);
	if (hook == "event") return VLPEventHook(3, 1.5f, 0.0f, 2, 0);
	if (hook == "camera") return VLPCameraHook(&x, &y, &z, &a, &b, &c, &zoom);
	if (hook == "menu") return VLPHandleMenu(1500);
	if (hook == "check") return VLPCheckMenu(4, 6, &st);
	if (hook == "enabled") return VLPMenuItemEnabled(4, 6);
	ADD_FAILURE() << hook;
	return -1;
}

}  // namespace

// Hook x manager answer x setting window: asked or not, and the answer the caller sees.
TEST_F(PluginHooks, AnswersByHookAnswerAndSettingWindow)
{
	struct Case {
		const char* hook;
		int gated_by_window;  // not asked while a setting window is open
	};
	const Case cases[] = {{"draw", 1},  {"mouse", 1}, {"key", 1},   {"event", 0},
	                      {"camera", 0}, {"menu", 0},  {"check", 0}, {"enabled", 0}};
	for (const Case& c : cases) {
		for (int ans : {0, 1, 7}) {
			for (int window : {0, 9}) {
				SCOPED_TRACE(std::string(c.hook) + " answer " + std::to_string(ans) +
				             " window " + std::to_string(window));
				bind_all();
				log.clear();
				answer = ans;
				mnw.top_win = window;
				int got = call_hook(c.hook);
				int asked = !(window && c.gated_by_window);
				ASSERT_EQ((int)log.size(), asked);
				if (!asked) EXPECT_EQ(got, 1);
				else if (std::string(c.hook) == "event") EXPECT_EQ(got, ans);
				else EXPECT_EQ(got, ans != 0);  // any non-zero counts as 1
			}
		}
	}
}

TEST_F(PluginHooks, WithoutManagerEveryHookAnswersItsDefault)
{
	for (const char* h : {"draw", "mouse", "key", "event", "camera", "menu", "check", "enabled"})
		EXPECT_EQ(call_hook(h), 1) << h;
	for (int n = 1; n <= 10; n++) EXPECT_EQ(VLPGetNumberPlanesToHandle(n, 0), n);
	EXPECT_EQ(VLPDrawsStages(), 0);
	char name[] = "a.acf", path[] = "/x/a.acf";
	VLPUpdatePlaneNameAndPath(2, name, path);  // nothing to call
	EXPECT_TRUE(log.empty());
}

TEST_F(PluginHooks, ShutdownUnbindsEveryEntryAndRunsTheHostOnce)
{
	static int stops;
	stops = 0;
	VLP_install_host(nullptr, [] { stops++; });
	bind_all();
	answer = 0;
	EXPECT_EQ(VLPDrawsStages(), 1);
	EXPECT_EQ(call_hook("key"), 0);
	VLPShutdownPlugins();
	VLPShutdownPlugins();
	EXPECT_EQ(stops, 2);  // the host's shutdown guards its own second call
	log.clear();
	for (const char* h : {"draw", "mouse", "key", "event", "camera", "menu", "check", "enabled"})
		EXPECT_EQ(call_hook(h), 1) << h;
	EXPECT_EQ(VLPGetNumberPlanesToHandle(6, 0), 6);
	EXPECT_EQ(VLPDrawsStages(), 0);
	EXPECT_TRUE(log.empty());
}

TEST_F(PluginHooks, ForwardsArgumentsAndLetsTheManagerWriteBack)
{
	bind_all();
	answer = 0;
	float x = 7, y = 0, z = 0, a = 0, b = 0, c = 0, zoom = 3;
	EXPECT_EQ(VLPCameraHook(&x, &y, &z, &a, &b, &c, &zoom), 0);
	EXPECT_EQ(x, 42.0f);
	int st = -1;
	EXPECT_EQ(VLPCheckMenu(4, 6, &st), 0);
	EXPECT_EQ(st, stored_check);
	char name[] = "a.acf", path[] = "/x/a.acf";
	VLPUpdatePlaneNameAndPath(2, name, path);
	VLPKeyPressHook(257, 65, 0x1e0001);
	VLPEventHook(3, 1.5f, 0.0f, 2, 0);
	// The window procedure's own key messages reach the manager as 256 (down) and 257 (up).
	VLPKeyPressHook(SYS_MSG_KEYDOWN, 0x77, 0);
	VLPKeyPressHook(SYS_MSG_KEYUP, 0x77, 0);
	std::vector<std::string> want = {"camera 7 3 0", "check 4 6 -1", "name 2 a.acf /x/a.acf",
	                                 "key 257 65 1966081", "event 3 2 0", "key 256 119 0",
	                                 "key 257 119 0"};
	EXPECT_EQ(log, want);
}

// The count answer bounds loops over the ten aircraft records: held within 1 and the count.
TEST_F(PluginHooks, AircraftCountHeldWithinOneAndTheConfiguredCount)
{
	bind_all();
	struct Case { int count, ans, want; };
	const Case cases[] = {{6, 3, 3}, {6, 6, 6}, {6, 0, 1},  {6, -5, 1},
	                      {6, 11, 6}, {10, 11, 10}, {1, 1, 1}, {6, INT32_MIN, 1}};
	for (const Case& c : cases) {
		answer = c.ans;
		EXPECT_EQ(VLPGetNumberPlanesToHandle(c.count, 1), c.want) << c.count << " " << c.ans;
	}
	EXPECT_EQ(log.back(), fmt("planes", 6, 1));
}

// The menu-bar strip above y_off + 750, held mouse, and the open menu's box.
TEST_F(PluginHooks, MouseStripHeldMouseAndOpenMenuBox)
{
	bind_all();
	mnw.y_off = 10.5f;  // the line is 760.5

	// Without a hold, a press in the strip belongs to the simulator's menu bar.
	answer = 0;
	EXPECT_EQ(VLPMouseClickHook(50, 770, 1), 1);
	EXPECT_TRUE(log.empty());

	// A plug-in takes a press below the strip and so holds the mouse ...
	EXPECT_EQ(VLPMouseClickHook(50, 700, 1), 0);
	// ... a release in the strip reaches it pinned to the line, and clears the hold.
	answer = 1;
	EXPECT_EQ(VLPMouseClickHook(50, 900, 0), 1);
	EXPECT_EQ(log.back(), fmt("mouse", 50, 760, 0));
	log.clear();
	EXPECT_EQ(VLPMouseClickHook(50, 900, 1), 1);
	EXPECT_TRUE(log.empty());

	// A hold ends on the next press no plug-in takes.
	answer = 0;
	VLPMouseClickHook(50, 700, 1);
	answer = 1;
	VLPMouseClickHook(50, 700, 1);
	log.clear();
	EXPECT_EQ(VLPMouseClickHook(50, 800, 1), 1);
	EXPECT_TRUE(log.empty());

	// Open menu 3: items 0 and 2 named, item 1 empty (its rectangle is left out of the box).
	mnw.menu_up = 3;
	stl.item_name[3] = {"Open", "", "Close"};
	auto rect = [](int i, float x1, float x2, float y1, float y2) {
		mnw.itemx1[3][i] = x1; mnw.itemx2[3][i] = x2;
		mnw.itemy1[3][i] = y1; mnw.itemy2[3][i] = y2;
	};
	rect(0, 100.7f, 200.9f, 600.2f, 620.8f);
	rect(1, 0, 1000, 0, 1000);
	rect(2, 100, 180, 560, 580);
	struct Pt { int x, y, asked; };
	const Pt pts[] = {{100, 590, 0}, {200, 620, 0}, {150, 570, 0}, {99, 600, 1},
	                  {201, 600, 1}, {150, 559, 1}, {150, 621, 1}, {500, 500, 1}};
	for (const Pt& p : pts) {
		log.clear();
		VLPMouseClickHook(p.x, p.y, 1);
		EXPECT_EQ((int)log.size(), p.asked) << p.x << "," << p.y;
	}
}
