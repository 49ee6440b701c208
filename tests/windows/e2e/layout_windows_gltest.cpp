// Every window of the simulator, each of its tabs, drawn once under the whole simulator with the
// text routines recording what they place: no two texts may cover each other and every text must
// lie inside its window. The glyphs are measured by their ink in the installed font sheet, so two
// labels whose cells merely touch pass, and a text clipped by a scissor box counts only where it
// shows. The places where a text is meant to lie over another are listed with their reason.
// The widgets also record the frames texts live in: no text may cross the edge of a panel, a
// push button, a check box, a pop-up list's box or a slider's trough, nor lie under one drawn after it, and the map's
// distance scale may mark only distances on the map's picture. No number field's digit arrows may
// meet another field's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/EVENT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_driver.h"
#include "tests/support/number_reader.h"
#include "tests/support/text_layout.h"

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// A window and the tab variable that picks its pages (null for a window of one page).
struct window_case {
	int window;
	int* tab;
	int tabs;
};

using box = tl_box;

// Texts meant to lie over others, with the reason.
struct allowed_overlap {
	int window;
	const char* a;  // a text (the whole text), or "" for any text
	const char* b;
	int on_map;     // 1: only where both texts are drawn inside the map's clip box
	const char* why;
};
const allowed_overlap kAllowed[] = {
    // The logbook writes a date as three two-digit numbers with dashes set letter to letter, so
    // that it reads as one word ("26-12-16").
    {20, "-", "", 0, "a date's dashes stand between its numbers"},
};

bool allowed(int window, const glr_text& ta, const glr_text& tb)
{
	const std::string &a = ta.text, &b = tb.text;
	for (const allowed_overlap& o : kAllowed) {
		if (o.window != window) continue;
		if (o.on_map && !(ta.scissor && tb.scissor)) continue;
		auto fits = [](const char* want, const std::string& got) { return !*want || got == want; };
		if ((fits(o.a, a) && fits(o.b, b)) || (fits(o.a, b) && fits(o.b, a))) return true;
	}
	return false;
}

std::vector<std::string> g_problems;
int g_numbers_read = 0;  // numbers read back from the screen

bool meets(const box& a, const box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool within(const box& a, const box& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

bool any_meets(const std::vector<box>& ink, const box& b)
{
	for (const box& g : ink)
		if (meets(g, b)) return true;
	return false;
}

bool all_within(const std::vector<box>& ink, const box& b)
{
	for (const box& g : ink)
		if (!within(g, b)) return false;
	return true;
}

// What a frame covers (inclusive edges) and what lies inside its border line.
box outer_of(const glr_frame& f) { return {f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f}; }
box inner_of(const glr_frame& f)
{
	box o = outer_of(f);
	return {o.x0 + f.edge, o.y0 + f.edge, o.x1 - f.edge, o.y1 - f.edge};
}

// A panel or a push button is opaque: a text on it must lie wholly inside its border and be
// drawn after it; a text it was drawn over is hidden, and one across its border is cut by it.
void check_frames(const char* where, const std::vector<glr_text>& texts,
                  const std::vector<std::vector<box>>& ink)
{
	for (const glr_frame& f : GLR_frames()) {
		// A slider's trough: TL_problems finds a text on its edge (its own value, a scale under it).
		if (f.kind == GLR_FRAME_SLIDER || f.kind == GLR_FRAME_MAP || f.kind == GLR_FRAME_COVER ||
		    f.kind == GLR_FRAME_ARROWS)
			continue;
		if (f.kind == GLR_FRAME_SYMBOL) {
			// A map's own-aircraft symbol: no label may stand on it, drawn before or after it.
			for (size_t i = 0; i < texts.size(); i++)
				if (any_meets(ink[i], outer_of(f)))
					g_problems.push_back(std::string(where) + "\"" + texts[i].text + "\" lies on the aircraft's symbol");
			continue;
		}
		const char* what = f.kind == GLR_FRAME_PANEL ? "panel" : (f.kind == GLR_FRAME_LIST ? "pop-up list" : "button");
		box o = outer_of(f), in = inner_of(f);
		for (size_t i = 0; i < texts.size(); i++) {
			if (ink[i].empty() || !any_meets(ink[i], o)) continue;
			std::string problem;
			if (i < f.texts_before) problem = "is covered by a " + std::string(what) + " drawn after it";
			else if (!all_within(ink[i], in)) problem = "crosses the edge of a " + std::string(what);
			if (problem.empty()) continue;
			char at[64];
			std::snprintf(at, sizeof at, " at (%.0f, %.0f)", f.box[0], f.box[1]);
			g_problems.push_back(std::string(where) + "\"" + texts[i].text + "\" " + problem + at);
		}
	}
}

// The map's distance scale marks distances on the map's picture: each number drawn in the
// map's clip after the map kept the band a row of numbers marks must stand in that band, or it
// marks a distance where no map is drawn.
void check_map_scale(const char* where, const std::vector<glr_text>& texts,
                     const std::vector<std::vector<box>>& ink)
{
	const std::vector<glr_frame>& frames = GLR_frames();
	for (size_t k = 0; k < frames.size(); k++) {
		const glr_frame& f = frames[k];
		if (f.kind != GLR_FRAME_MAP) continue;
		size_t end = k + 1 < frames.size() ? frames[k + 1].texts_before : texts.size();
		box band = outer_of(f);
		for (size_t i = f.texts_before; i < end; i++) {
			const glr_text& t = texts[i];
			if (!t.scissor || ink[i].empty()) continue;
			box clip{t.clip[0] - 1.0f, t.clip[1] - 1.0f, t.clip[0] + t.clip[2], t.clip[1] + t.clip[3]};
			if (!within(band, clip) || all_within(ink[i], band)) continue;
			g_problems.push_back(std::string(where) + "\"" + t.text + "\" marks a distance off the map's picture");
		}
	}
}

// A cover laid over the map hides the glyphs drawn before it under it: only what shows counts.
void hide_covered(const std::vector<glr_text>& texts, std::vector<std::vector<box>>& ink)
{
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind != GLR_FRAME_COVER) continue;
		box c = outer_of(f);
		for (size_t i = 0; i < f.texts_before && i < texts.size(); i++)
			ink[i].erase(std::remove_if(ink[i].begin(), ink[i].end(), [&](const box& g) { return meets(g, c); }),
			             ink[i].end());
	}
}

// Draws the open window once with the text recording on and lists what collides or leaves it.
void check_window(int window, int tab)
{
	GLR_text_record_start();
	EVENT_window_proc[window]();
	GLR_text_record_stop();
	const std::vector<glr_text>& texts = GLR_texts();
	char where[64];
	std::snprintf(where, sizeof where, "window %d tab %d: ", window, tab);
	std::vector<std::vector<box>> ink;
	for (const glr_text& t : texts) ink.push_back(TL_ink_of(t));
	hide_covered(texts, ink);
	for (const std::string& p :
	     TL_problems(texts, ink, where, [&](const glr_text& a, const glr_text& b) { return allowed(window, a, b); }))
		g_problems.push_back(p);
	check_frames(where, texts, ink);
	check_map_scale(where, texts, ink);
	for (const std::string& p : TL_arrow_problems(where)) g_problems.push_back(p);
	// Each number shown reads back from the pixels as the number printed. The maps' station
	// frequencies stand at their stations inside the map's clip box, where crowded labels are
	// allowed to cover each other (above): those are left out.
	std::vector<glr_text> numbers = texts;
	const bool map_window = window == 16 || window == 19 || window == 23;
	for (glr_text& t : numbers)
		if (map_window && t.scissor) t.charset = 0;  // not read
	int read = 0;
	for (const std::string& p : NR_number_problems(numbers, ink, where, &read)) g_problems.push_back(p);
	g_numbers_read += read;
}

// The instructor's map lists the runways of its reference airport under the column's labels:
// type one so that the rows are drawn.
void type_reference_airport()
{
	msc.plt_apt_wrl = -1;
	click(40, mnw.map_y2_pix - 3);  // the reference field
	type_text("KSBD");
	for (int f = 0; f < 200 && msc.plt_apt_wrl < 0; f++) DS_frames(1, 0.05f), pass();
	ASSERT_GE(msc.plt_apt_wrl, 0) << "the typed reference airport found";
}

void run_in_child()
{
	DS_start();
	ASSERT_TRUE(TL_read_font_ink(app_path + "Resources/bitmaps/interface.png"));
	ASSERT_TRUE(NR_read_font(app_path + "Resources/bitmaps/interface.png"));
	only_injected_events();
	SYS_InjectExpose();  // the first paint: from here on each pass runs a frame
	pass(5);
	const window_case windows[] = {
	    {2, nullptr, 1},          {3, &stg.datW_tab, 4}, {4, &stg.wxrW_tab, 3}, {5, nullptr, 1},
	    {6, &stg.wgtW_tab, 2},    {7, &stg.relW_tab, 6}, {8, nullptr, 1},       {9, nullptr, 1},
	    {10, nullptr, 1},         {11, nullptr, 1},      {13, nullptr, 1},  {14, &stg.joyW_tab, 3}, {15, nullptr, 1},
	    {16, &stg.mapW_tab, 6},   {17, nullptr, 1},      {18, nullptr, 1},      {19, &stg.mapW_tab, 6},
	    {20, nullptr, 1},         {21, &stg.insW_tab, 5}, {22, nullptr, 1},     {23, nullptr, 1},  {24, nullptr, 1},
	};
	// A wet runway, so that the weather window also draws the runway's "patchy" list beside
	// the runway list.
	atm.rway_fric_code = 1;
	for (const window_case& w : windows) {
		if (!EVENT_window_proc[w.window]) continue;
		for (int t = 0; t < w.tabs; t++) {
			if (w.tab) *w.tab = t;
			MACIBM_startwind(w.window, "from the layout test");
			pass(2);  // the window's own first-frame work (a map centres after its first)
			if (w.window == 19 && t == 0) type_reference_airport();
			if (w.tab) *w.tab = t;
			check_window(w.window, t);
			if (getenv("VL_KEEP_PICTURES")) {
				char name[64];
				std::snprintf(name, sizeof name, "layout_%d_%d.png", w.window, t);
				write_png(app_path + name, frame_picture());
			}
		}
	}
	// The map windows again at night, when the panel's flood light is on.
	DS_solar_time(0.0f);
	MACIBM_startwind(0, "from the layout test");
	pass(5);  // frames of the scene at night: the cockpit light comes on
	for (const window_case& w : windows) {
		if (w.window != 16 && w.window != 19 && w.window != 23) continue;
		for (int t = 0; t < w.tabs; t++) {
			if (w.tab) *w.tab = t;
			MACIBM_startwind(w.window, "from the layout test");
			pass(2);
			if (w.tab) *w.tab = t;
			check_window(w.window, 100 + t);
			if (getenv("VL_KEEP_PICTURES")) {
				char name[64];
				std::snprintf(name, sizeof name, "layout_%d_%d_night.png", w.window, t);
				write_png(app_path + name, frame_picture());
			}
		}
	}
	MACIBM_startwind(0, "from the layout test");
	std::string all;
	for (const std::string& p : g_problems) all += p + "\n";
	EXPECT_TRUE(g_problems.empty()) << g_problems.size() << " texts collide, leave their window or misread:\n" << all;
	if (NR_ready()) EXPECT_GT(g_numbers_read, 100) << "the windows' numbers were read";
}

}  // namespace

TEST(WindowLayouts, NoTextCoversAnotherOrLeavesItsWindow)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("window_layouts");
	int status = DS_run_test_copy(dir, "WindowLayouts.NoTextCoversAnotherOrLeavesItsWindow");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	if (const char* keep = getenv("VL_KEEP_PICTURES"))
		for (const auto& e : std::filesystem::directory_iterator(dir))
			if (e.path().filename().string().rfind("layout_", 0) == 0)
				std::filesystem::copy_file(e.path(), std::string(keep) + "/" + e.path().filename().string(),
				                           std::filesystem::copy_options::overwrite_existing);
	DS_remove_installation(dir);
}
