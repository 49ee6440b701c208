// The situation menu under the whole simulator: the default start at "KSBD" saves a situation
// through the save window (name typed, Return), and the file loads again through the open
// window with the aircraft, its full path and its position back. The simulator runs in a copy
// of this program inside a private installation, as the default-start pictures do.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "flight/SNAP.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/control/e2e/support/frame_script.h"
#include "tests/render/start/default_start.h"

namespace fs = std::filesystem;

// No key hook: the test picks its menu items by code (the menu and preference hooks are the
// simulator's own).
void APPLICATION_handlekey(int, int) {}

namespace {

std::vector<std::string> alerts;
void record_alert(int, const string lines[4], int, const char*, int) { alerts.push_back(lines[0]); }

using namespace frame_script;

void run_in_child()
{
	DS_start();
	DS_frames(5, 0.05f);
	ALERT_SetTestHook(record_alert);
	DLG_SetFrameHook(run_script);
	fs::path folder = fs::path(app_path) / "Output" / "situations";
	fs::remove_all(folder);
	fs::create_directories(folder);

	// The recorder's newest slot holds the aircraft as it stands.
	snap_save(&pat.snap[pat.cntr_record], 0);
	const std::string full = veh[0].path;
	const double lat = flt[0].dob_lat, lon = flt[0].dob_lon;
	ASSERT_EQ(full.rfind(app_path, 0), 0u);

	script = {[] {
		          for (int i = 0; i < 12; i++) key(SYS_VK_BACK);  // "Untitled.sit"
	          },
	          [] { type("menutest.sit"); }, [] { key(SYS_VK_RETURN); }};
	script_frame = 0;
	APPLICATION_handlemenu(302);
	ASSERT_TRUE(fs::exists(folder / "menutest.sit"));
	EXPECT_EQ(veh[0].path, full);
	EXPECT_EQ(mnw.top_win, 0);

	// Elsewhere, with another path in memory and a recording in progress whose slot there is
	// older than the file's snapshot: the file brings back its own place and path.
	flt[0].dob_lat += 0.3;
	flt[0].dob_x += 20000.0;
	std::snprintf(veh[0].path, 500, "%s", (app_path + "Aircraft:none.acf").c_str());
	const float now = mnw.totl_time;
	mnw.totl_time = pat.snap[pat.cntr_record].lcl_tot_time[1] - 10.0f;
	snap_save(&pat.snap[(pat.cntr_record + 3) % PATH_SNAPS], 0);
	mnw.totl_time = now;
	script = {nullptr, [] { key(SYS_VK_RETURN); }};  // the one file listed
	script_frame = 0;
	APPLICATION_handlemenu(303);
	EXPECT_TRUE(alerts.empty()) << alerts[0];
	EXPECT_EQ(veh[0].path, full);
	EXPECT_NEAR(flt[0].dob_lat, lat, 1e-4);
	EXPECT_NEAR(flt[0].dob_lon, lon, 1e-4);
	EXPECT_GE(flt[0].dob_y, flt[0].terrain_y_cg);
	EXPECT_EQ(ren.view_menu_TYPE, 1500);
	DLG_SetFrameHook(nullptr);
}

}  // namespace

TEST(SituationMenu, SavedFileLoadsAgain)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("sitmenu");
	EXPECT_EQ(DS_run_test_copy(dir, "SituationMenu.SavedFileLoadsAgain"), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
