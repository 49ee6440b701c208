// The simulator's saves through the save window onto a name the folder already holds (File >
// Save Situation, Save Replay, the flight plan's save, the logbook's New), under the whole
// simulator: the window asks first. Cancel gives the window back and, cancelled too, leaves
// the file byte for byte; OK replaces it (the logbook's New, which makes a new logbook only,
// then tells that the name is taken and still leaves the file). The simulator runs in a copy
// of this program inside a private installation, as the default-start pictures do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/p_fms.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/control/e2e/support/frame_script.h"
#include "tests/render/start/default_start.h"

namespace fs = std::filesystem;

// No key hook: the test gives its commands by code (the menu and preference hooks are the
// simulator's own).
void APPLICATION_handlekey(int, int) {}

namespace {

std::vector<std::string> alerts;
void record_alert(int, const string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

using namespace frame_script;

void click(float x, float y)
{
	const int px = (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale);
	const int py = (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale);
	SYS_InjectMouseMove(px, py);
	SYS_InjectMouseButton(px, py, 1, 0);
	SYS_InjectMouseButton(px, py, 0, 0);
}

std::string bytes_of(const fs::path& p)
{
	std::ifstream in(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

// The logbook window's New button, pressed: the save window opens in the pass that takes it.
void logbook_new()
{
	MACIBM_startwind(20, "test");
	MACIBM_event_proc();
	click(202, 600);
	for (int i = 0; i < 4 && mnw.top_win == 20; i++) MACIBM_event_proc();
	MACIBM_startwind(0, "test");
}

struct save_case {
	const char* what;
	const string* folder;   // the folder the save window lists
	const char* file;       // the file there, and the name typed
	int erase;              // characters of the proposed name to erase
	std::function<void()> save;
	int ok;                 // OK in the question, else Cancel (then Cancel in the window)
	bool replaced;          // OK: the file holds the new save
	const char* notice;     // the one notice after OK, or none
};

void run_in_child()
{
	DS_start();
	DS_frames(5, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	const save_case cases[] = {
	    {"a situation, Cancel", &sit_path, "kept.sit", 12, [] { APPLICATION_handlemenu(302); }, 0, false, nullptr},
	    {"a situation, OK", &sit_path, "kept.sit", 12, [] { APPLICATION_handlemenu(302); }, 1, true, nullptr},
	    {"a replay, Cancel", &mov_path, "kept.smo", 12, [] { APPLICATION_handlemenu(305); }, 0, false, nullptr},
	    {"a replay, OK", &mov_path, "kept.smo", 12, [] { APPLICATION_handlemenu(305); }, 1, true, nullptr},
	    {"a flight plan, Cancel", &fms_path, "kept.fms", 11, [] { save_load_fms_plan(999); }, 0, false, nullptr},
	    {"a flight plan, OK", &fms_path, "kept.fms", 11, [] { save_load_fms_plan(999); }, 1, true, nullptr},
	    {"the logbook's New, Cancel", &log_path, "kept.txt", 40, logbook_new, 0, false, nullptr},
	    {"the logbook's New, OK", &log_path, "kept.txt", 40, logbook_new, 1, false,
	     "This logbook cannot be used:"},
	};
	for (const save_case& c : cases) {
		SCOPED_TRACE(c.what);
		string folder = *c.folder;
		set_dir_chars(&folder);
		fs::create_directories(folder);
		const fs::path file = fs::path(folder) / c.file;
		const std::string kept = "I\n1 a file of the user's, kept\n";
		std::ofstream(file, std::ios::binary) << kept;
		alerts.clear();
		int asked = 0, back = 0;
		script.clear();
		for (int i = 0; i < c.erase; i++) script.push_back([] { key(SYS_VK_BACK); });
		script.push_back([&] { type(c.file); });
		script.push_back([] { key(SYS_VK_RETURN); });
		script.push_back(nullptr);
		script.push_back([&] {
			asked = mnw.top_win == 997;
			if (asked) click(c.ok ? 80 : mnw.win_dx - 80, 25);
		});
		script.push_back(nullptr);
		script.push_back([&] {
			back = mnw.top_win == 999;
			if (back) click(45, 28);  // the window's Cancel
		});
		script_frame = 0;
		c.save();
		EXPECT_TRUE(asked);
		if (!c.ok) {
			EXPECT_TRUE(back) << "Cancel closed the save window";
		}
		EXPECT_EQ(mnw.top_win, 0);
		if (c.replaced) {
			EXPECT_NE(bytes_of(file), kept);
		} else {
			EXPECT_EQ(bytes_of(file), kept);
		}
		if (c.notice) {
			ASSERT_EQ(alerts.size(), 1u);
			EXPECT_EQ(alerts[0], c.notice);
		} else {
			EXPECT_TRUE(alerts.empty()) << alerts[0];
		}
		fs::remove(file);
	}
	DLG_SetFrameHook(nullptr);
}

}  // namespace

TEST(SaveOntoAFile, EachSaveAsksAndCancelKeepsTheFile)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("replace");
	EXPECT_EQ(DS_run_test_copy(dir, "SaveOntoAFile.EachSaveAsksAndCancelKeepsTheFile"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
