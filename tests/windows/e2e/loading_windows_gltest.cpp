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
#include "windows/DATA_IO.h"

// The simulator's own hooks: every menu code goes to its handler.
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";

int px(float x) { return (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale); }
int py(float y) { return (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale); }

void pass(int n = 1)
{
	for (int i = 0; i < n; i++) MACIBM_event_proc();
}

// A press and release at (x, y) of the current window, then the mouse moved away and a few
// frames, so that a following click at the same place is a click of its own.
void click(float x, float y)
{
	int X = px(x), Y = py(y);
	SYS_InjectMouseMove(X, Y);
	SYS_InjectMouseButton(X, Y, 1, 0);
	SYS_InjectMouseButton(X, Y, 0, 0);
	pass();
	SYS_InjectMouseMove(px(-50), py(-50));
	pass(3);
}

void click_box(float x1, float y1, float x2, float y2) { click((x1 + x2) * 0.5f, (y1 + y2) * 0.5f); }

// The button held at (x, y) over two frames: a drag of a slider's handle to there.
void drag_to(float x, float y)
{
	int X = px(x), Y = py(y);
	SYS_InjectMouseMove(X, Y);
	SYS_InjectMouseButton(X, Y, 1, 0);
	pass(2);
	SYS_InjectMouseButton(X, Y, 0, 0);
	pass();
}

// With accept_notice, a Return follows the item's click in the queue: the notice the item
// shows takes it and closes.
void choose_menu_item(int code, bool accept_notice = false)
{
	for (int m = 0; m < MENU_POPUP; m++)
		for (int i = 0; i < ITEM_MAX; i++) {
			if (mnw.item_code[m][i] != code || MENU_item_name(m, i).empty()) continue;
			if (mnw.menu_prnt[m] != -1) {
				int p = mnw.menu_prnt[m];
				click_box(mnw.menux1[p], mnw.menuy1[p], mnw.menux2[p], mnw.menuy2[p]);
			}
			click_box(mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]);
			ASSERT_EQ(mnw.menu_up, m) << "menu of item " << code;
			if (accept_notice) {
				float x = (mnw.itemx1[m][i] + mnw.itemx2[m][i]) * 0.5f, y = (mnw.itemy1[m][i] + mnw.itemy2[m][i]) * 0.5f;
				SYS_InjectMouseMove(px(x), py(y));
				SYS_InjectMouseButton(px(x), py(y), 1, 0);
				SYS_InjectMouseButton(px(x), py(y), 0, 0);
				SYS_InjectKey(0x0D, 1);
				SYS_InjectKey(0x0D, 0);
				pass(3);
				return;
			}
			click_box(mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i], mnw.itemy2[m][i]);
			return;
		}
	FAIL() << "no menu item " << code;
}

void keep_picture(const char* name)
{
	SYS_InjectMouseMove(px(-50), py(-50));
	pass(2);
	DS_frames(1, 0.05f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	ASSERT_TRUE(write_png(app_path + name + ".png", half_size(p)));
}

void close_window()
{
	click(mnw.win_dx - 12.0f, mnw.win_dy - 10.0f);
	pass();
}

void open_window(int item, int window)
{
	choose_menu_item(item);
	pass();
	ASSERT_EQ(mnw.top_win, window) << "opened by menu item " << item;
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
	click(88.0f * 3 + 62.0f, mnw.win_dy - 38.0f);
	ASSERT_EQ(stg.relW_tab, 3);
	click(170, mnw.win_dy - 90 + 3);  // the list of slot 54 opens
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
	click(100 + 25, 165 + 15);
	click(100 + 25, 165 + 15);
	EXPECT_EQ(con.sl_T_cel, 35.0f);
	keep_picture(kPictures[2]);
	close_window();
	pass(10);
	EXPECT_GT(DATA_output_value(5, 2), oat_before + 15.0f) << "the outside-air row";

	// Special aircraft: the tanker's altitude lowered by its ten-thousands digit to 15,000 ft,
	// then Special Starts > Air Force Refuelling puts the tanker there.
	open_window(908, 8);
	ASSERT_EQ(stg.ref_alt_ft, 25000.0f) << "a first start's tanker altitude";
	click(195 + 15, 115 - 10);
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

void compare(const std::string& name, const rgb_picture& got)
{
	REF_expect_picture(std::string(kFixtures) + name + ".png", got);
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
	const char* keep = getenv("VL_KEEP_PICTURES");
	for (const char* name : kPictures) {
		rgb_picture p;
		if (read_png(dir + name + ".png", &p)) compare(name, p);
		else ADD_FAILURE() << "no picture " << name;
		if (keep) std::filesystem::copy_file(dir + name + ".png", std::string(keep) + "/" + name + ".png",
		                                     std::filesystem::copy_options::overwrite_existing);
	}
	DS_remove_installation(dir);
}
