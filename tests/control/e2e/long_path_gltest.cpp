// File > Open Aircraft under the whole simulator, with an aircraft whose path does not fit the
// 500 characters of a path field: the open window is driven as a user does (a click on the
// folder in the list, Return on the one entry of each folder below it, Cancel). A folder whose
// path does not fit is not entered, a file whose own path does not fit is not taken; each is
// told with a notice. A file that fits but whose paints, panel pictures, instruments or sounds
// would not is refused with one notice. The flight goes on with the aircraft it had. The simulator runs in a
// copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/folder_chain.h"
#include "tests/support/program_screen.h"

namespace fs = std::filesystem;

// No key hook: the test picks its menu items by code.
void APPLICATION_handlekey(int, int) {}

namespace {

struct seen {
	int type;
	std::string first;
};
std::vector<seen> alerts;
void record_alert(int, const string lines[4], int type, const char*, int) { alerts.push_back({type, lines[0]}); }

std::vector<std::function<void()>> script;
int script_frame;
void run_script(int)
{
	if (script_frame < (int)script.size() && script[script_frame]) script[script_frame]();
	if (++script_frame > 300) g_done = 1;
}

void key(int vk)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
}
void click(float x, float y)
{
	SYS_InjectMouseMove(PROG_px(x), PROG_py(y));
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 1, 0);
	SYS_InjectMouseButton(PROG_px(x), PROG_py(y), 0, 0);
}

// A click on the listed entry named name: the list shows the entry at its middle (the one the
// window selects on listing) on the row at 180, the others 10 apart.
void click_entry(const std::string& name)
{
	int count = 0, at = -1;
	while (count < 1000 && !g_file[count].empty()) {
		if (g_file[count] == name) at = count;
		count++;
	}
	ASSERT_GE(at, 0) << name << " is not listed";
	ASSERT_LE(std::abs(at - count / 2), 10);
	click(120, 180.0f - 10.0f * (float)(at - count / 2));
}

void run_in_child()
{
	DS_start();
	DS_frames(5, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	const fs::path aircraft_folder = fs::path(app_path) / "Aircraft";
	const std::string flying = veh[0].path;
	std::string source_path = flying;
	set_dir_chars(&source_path);
	const fs::path source = source_path;
	ASSERT_TRUE(fs::exists(source)) << flying;

	// The first lines of the notices each case gives: each a "String too long!" of the open
	// window, or the one notice of an aircraft whose own files' paths would not fit.
	const struct {
		const char* what;
		std::vector<size_t> names;  // empty: made to folder_length
		size_t folder_length;
		const char* notice;         // the one notice, or null for notices of a path too long
	} cases[] = {
	    {"the folder does not fit", {200, 200, 100}, 0, nullptr},
	    {"only the file does not fit", {}, 496, nullptr},
	    {"the file just fits, its paints and panel pictures do not", {}, 490, ACF_ALERT_DERIVED},
	    {"its folder's files do not fit", {}, 440, ACF_ALERT_DERIVED},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::vector<fs::path> chain = TEST_folder_chain(aircraft_folder, c.folder_length, c.names);
		const fs::path deep = chain.back() / "Ulong.acf";
		fs::copy_file(source, deep);
		if (c.notice) {
			ASSERT_LE(deep.string().size(), 499u);
		} else {
			ASSERT_GE(deep.string().size(), 500u);
		}
		const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
		const float vne = veh[0].Vne_kts;
		alerts.clear();
		const std::string first = chain.front().filename().string();
		script = {nullptr, [first] { click_entry(first); }};
		for (size_t k = 0; k <= chain.size(); k++)
			script.push_back([] {
				if (mnw.top_win == 998) key(SYS_VK_RETURN);
			});
		script.push_back([] {
			if (mnw.top_win == 998) click(45, 28);  // Cancel, when the window is still open
		});
		script_frame = 0;
		APPLICATION_handlemenu(300);
		EXPECT_EQ(g_done, 0);
		EXPECT_NE(mnw.top_win, 998);
		EXPECT_EQ(std::string(veh[0].path), flying);
		EXPECT_FLOAT_EQ(veh[0].Vne_kts, vne);
		EXPECT_EQ(flt[0].dob_lat, lat);
		EXPECT_EQ(flt[0].dob_lon, lon);
		ASSERT_FALSE(alerts.empty()) << "the open window was not driven into the long path";
		if (c.notice) EXPECT_EQ(alerts.size(), 1u) << alerts.back().first;
		for (const seen& a : alerts) {
			EXPECT_EQ(a.type, 16) << a.first;
			EXPECT_EQ(a.first, c.notice ? c.notice : "String too long!");
		}
		fs::remove_all(chain.front());
		DS_frames(3, 0.05f);  // the flight goes on
		EXPECT_EQ(g_done, 0);
	}
	DLG_SetFrameHook(nullptr);
}

}  // namespace

TEST(OpenAircraft, APathThatDoesNotFitIsToldAndTheFlightKeepsItsAircraft)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("longpath");
	EXPECT_EQ(DS_run_test_copy(dir, "OpenAircraft.APathThatDoesNotFitIsToldAndTheFlightKeepsItsAircraft"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
