// The weight and balance, failures, special aircraft and planet windows under the whole
// simulator: each opens from its menu item by mouse clicks through the window system's queue,
// a setting changes with the mouse, the window is kept as a picture (compared with the reviewed
// references in tests/fixtures/windows; VL_WRITE_REFERENCES=1 writes them) and its close box
// closes it. Then the change is seen in the flight: fuel dragged to a quarter moves the data
// output's fuel row, engine 1 failed stops burning, 35 degrees C at sea level raises the
// outside-air row, and the air force tanker set to 15,000 ft serves the refuelling start there.
// The simulator runs in a copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"
#include "windows/DATA_IO.h"

// The simulator's own hooks: every menu code goes to its handler.
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";

// A click, then the mouse moved away and a few frames, so that a following click at the same
// place is a click of its own.
void click_apart(float x, float y)
{
	click(x, y);
	mouse_move(px(-50), py(-50));
	pass(3);
}

const char* const kPictures[] = {"sim_weight", "sim_failures", "sim_planet", "sim_special"};

void run_in_child()
{
	DS_start();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	ASSERT_GT(flt[0].ENGN_burning_rat[0], 0.0f) << "the default start runs its engines";

	// Weight: the fuel-sum slider dragged to a quarter of the capacity.
	stg.wgtW_tab = 0;
	open_window(905, 6);
	float quarter = veh[0].m_fuel_tot * 0.25f;
	drag_to(110.0f + 750.0f * quarter / (veh[0].m_max * 1.5f), 410);
	float fuel = flt[0].m_fuel[0] + flt[0].m_fuel[1] + flt[0].m_fuel[2];
	EXPECT_NEAR(fuel, quarter, veh[0].m_max * 1.5f / 750.0f * 2.0f) << "a quarter of the capacity";
	keep_picture(kPictures[0]);
	close_window();
	EXPECT_EQ(mnw.top_win, 0);
	pass(3);
	EXPECT_NEAR(DATA_output_value(55, 2), fuel * con.kgstolbs, fuel * con.kgstolbs * 0.02f)
	    << "the data output's fuel row";

	// Failures: engine 1's failure set to "inoperative" from its list on the first engine tab.
	stg.relW_tab = 0;
	open_window(906, 7);
	click_apart(88.0f * 3 + 62.0f, mnw.win_dy - 38.0f);
	ASSERT_EQ(stg.relW_tab, 3);
	click_apart(170, mnw.win_dy - 90 + 3);  // the list of slot 54 opens
	ASSERT_EQ(mnw.menu_up, MENU_POPUP);
	int m = MENU_POPUP;
	click_box(mnw.itemx1[m][6], mnw.itemy1[m][6], mnw.itemx2[m][6], mnw.itemy2[m][6]);
	pass();
	EXPECT_EQ(flt[0].fail_stat[54], 6);
	keep_picture(kPictures[1]);
	close_window();
	pass(10);
	EXPECT_EQ(flt[0].ENGN_burning_rat[0], 0.0f) << "engine 1 stopped burning";

	// Planet: the sea-level temperature raised by two clicks of its tens digit, 15 to 35.
	pass(3);
	float oat_before = DATA_output_value(5, 2);
	open_window(1821, 22);
	ASSERT_EQ(con.sl_T_cel, 15.0f);
	click_apart(100 + 25, 165 + 15);
	click_apart(100 + 25, 165 + 15);
	EXPECT_EQ(con.sl_T_cel, 35.0f);
	keep_picture(kPictures[2]);
	close_window();
	pass(10);
	EXPECT_GT(DATA_output_value(5, 2), oat_before + 15.0f) << "the outside-air row";

	// Special aircraft: the tanker's altitude lowered by its ten-thousands digit to 15,000 ft,
	// then Special Starts > Air Force Refuelling puts the tanker there.
	open_window(908, 8);
	ASSERT_EQ(stg.ref_alt_ft, 25000.0f) << "a first start's tanker altitude";
	click_apart(195 + 15, 115 - 10);
	EXPECT_EQ(stg.ref_alt_ft, 15000.0f);
	keep_picture(kPictures[3]);
	close_window();
	choose_menu_item(4501, true);  // its notice on refuelling is accepted
	pass(5);
	ASSERT_EQ(mnw.top_win, 0) << "the notice closed";
	std::string tanker = stg.acf_path_ref_airforce;
	std::string name = tanker.substr(tanker.find_last_of(":/\\") + 1);
	EXPECT_STREQ(veh[1].name, name.c_str()) << "the chosen tanker flies";
	EXPECT_NEAR(flt[1].dob_ele * con.mtrstoft, 15000.0, 300.0) << "at the set altitude";
}

}  // namespace

TEST(LoadingWindowsInTheSimulator, EachOpensFromItsMenuAndItsChangeIsSeenInTheFlight)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("loading_windows");
	int status = DS_run_test_copy(dir, "LoadingWindowsInTheSimulator.EachOpensFromItsMenuAndItsChangeIsSeenInTheFlight");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(kPictures), std::end(kPictures)));
	DS_remove_installation(dir);
}
