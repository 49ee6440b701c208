// The head-up display and the re-entry displays under the whole simulator, started at "KSBD"
// in a private installation. The airliner on a 5 nm final with its HUD switched on: the forward
// view, then key 'u' through the window system's queue chooses the HUD view. The re-entry
// start's menu item with the orbiter: its panel with the three re-entry displays. The pictures
// are kept for a person to look at (copied to the folder VL_HUD_SHOT names, when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "panel/p_hud.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_child.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kHudPictures[] = {"hud_forward", "hud_view", "hud_night", "hud_replay"};
const char* kReentryPictures[] = {"reentry_panel"};
const int VK_U = 0x55;

// Notices are recorded instead of waiting for a click.
std::vector<std::string> notices;
void record_alert(int, const string lines[4], int, const char*, int) { notices.push_back(lines[0]); }
void record_alerts() { ALERT_SetTestHook(record_alert); }

// Whether a panel point lies on the pathway display or the computer, which the airliner
// carries in its windscreen's lower corners.
bool on_windscreen_display(int x, int y)
{
	for (int s = 0; s < 200; s++) {
		int k = veh[0].ins_type[s];
		if (k != 191 && k != 374) continue;
		float half = 150.0f * veh[0].ins_size[s];
		if (std::fabs(x - veh[0].ins_x[s]) <= half && std::fabs(y - veh[0].ins_y[s]) <= half) return true;
	}
	return false;
}

// Green pixels: the head-up display's colour over the view.
bool hud_green(const unsigned char* c) { return c[1] > 120 && c[1] > c[0] + 60 && c[1] > c[2] + 60; }

// The middle of the green pixels of a picture, in pixels from the left and the top.
void green_middle(const rgb_picture& p, float* x, float* y, int* n)
{
	double sx = 0, sy = 0;
	*n = 0;
	for (int j = 0; j < p.h; j++)
		for (int i = 0; i < p.w; i++)
			if (hud_green(p.at(i, j))) sx += i, sy += j, (*n)++;
	*x = *n ? (float)(sx / *n) : -1.0f;
	*y = *n ? (float)(sy / *n) : -1.0f;
}

void hud_in_child()
{
	CHILD_start(record_alerts);
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos) << veh[0].path;
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	ASSERT_EQ(veh[0].has_HOOPS_HUD, 1);
	DS_solar_time(12.0f);
	DS_place final{};
	ASSERT_TRUE(DS_final_of_start_runway(&final)) << "the start's runway and its geometry";
	stg.battery = stg.avionics = 1;
	// A running start has the HUD on: its power switch off, then on again.
	update_dashbool(2, 0);
	ASSERT_EQ(stg.HUD_on, 0);
	CHILD_pass(5);
	update_dashbool(2, 0);
	ASSERT_EQ(stg.HUD_on, 1);
	// The combiner rolls down in about a second of running time (it stands while paused); the
	// aircraft is held on the final meanwhile.
	ren.view_menu_TYPE = 1500;
	for (int f = 0; f < 200; f++) {
		DS_put_aircraft(final);
		DS_frames(1, 0.05f);
	}
	EXPECT_GT(HUD_deploy_ratio(), 0.999f);
	mnw.paused = 1;
	DS_put_aircraft(final);
	CHILD_pass(2);
	rgb_picture forward = CHILD_frame_picture();
	CHILD_keep(kHudPictures[0], forward);
	// In the forward view the synthetic vision is cut to the HUD's rectangle.
	veh[0].has_HOOPS_HUD = 0;
	rgb_picture plain = CHILD_frame_picture();
	// A lamp that flashes on the frame flag changes from one frame to the next by itself: a
	// second frame without the HUD shows which pixels do.
	rgb_picture plain_again = CHILD_frame_picture();
	veh[0].has_HOOPS_HUD = 1;
	const veh_struct& v = veh[0];
	float x0 = v.HUD_ctr_x - v.HUD_del_x, x1 = v.HUD_ctr_x + v.HUD_del_x;
	float y0 = forward.h - (v.HUD_ctr_y[0] + v.HUD_del_y), y1 = forward.h - (v.HUD_ctr_y[0] - v.HUD_del_y);
	auto differ = [](const unsigned char* a, const unsigned char* b) {
		int d = 0;
		for (int c = 0; c < 3; c++) d = std::max(d, std::abs(a[c] - b[c]));
		return d > 12;
	};
	int inside = 0, outside = 0;
	for (int j = 0; j < forward.h; j++)
		for (int i = 0; i < forward.w; i++) {
			if (!differ(forward.at(i, j), plain.at(i, j))) continue;
			if (differ(plain.at(i, j), plain_again.at(i, j))) continue;
			if (i >= x0 - 1 && i <= x1 + 1 && j >= y0 - 1 && j <= y1 + 1) inside++;
			else if (!on_windscreen_display(i, forward.h - j)) outside++;
		}
	EXPECT_GT(inside, 1000) << "the terrain grid within the HUD";
	// A handful of pixels may differ outside between two frames (a line's end rounded onto
	// the rectangle's edge); without the clip some twenty thousand do. The computer and the
	// pathway display in the windscreen's corners draw their own views and are left out, as
	// are pixels that change between the two frames without the HUD.
	EXPECT_LE(outside, 50) << "synthetic vision outside the HUD's rectangle";
	ASSERT_EQ(mnw.key[86], 'u') << "the HUD view's key";
	SYS_InjectKey(VK_U, 1);
	SYS_InjectKey(VK_U, 0);
	CHILD_pass(40);
	EXPECT_EQ(ren.view_type_act, 1524);
	rgb_picture hud = CHILD_frame_picture();
	CHILD_keep(kHudPictures[1], hud);
	// Without the panel the display stands in the middle of the window.
	float x, y;
	int n;
	green_middle(hud, &x, &y, &n);
	EXPECT_GT(n, 2000) << "the head-up display's symbols";
	EXPECT_NEAR(x, hud.w * 0.5f, hud.w * 0.05f);
	EXPECT_NEAR(y, hud.h * 0.5f, hud.h * 0.08f);

	// 22:56 local on the same final, in the forward view: the pathway display in the
	// windscreen's corner shows the night outside, as dark as the world round it.
	const int path = CHILD_slot_of(191);
	ASSERT_GE(path, 0) << "the airliner's pathway display";
	auto display_light = [&](const rgb_picture& p) {
		double sum = 0;
		int cx = (int)veh[0].ins_x[path], cy = p.h - (int)veh[0].ins_y[path], k = 0;
		for (int j = cy - 40; j <= cy + 40; j++)
			for (int i = cx - 40; i <= cx + 40; i++)
				for (int c = 0; c < 3; c++) sum += p.at(i, j)[c], k++;
		return sum / k / 255.0;
	};
	const double day = display_light(forward);
	ren.view_menu_TYPE = 1500;
	mnw.paused = 0;
	DS_solar_time(22.93f);
	for (int f = 0; f < 40; f++) {
		DS_put_aircraft(final);
		DS_frames(1, 0.05f);
	}
	mnw.paused = 1;
	CHILD_pass(2);
	rgb_picture night = CHILD_frame_picture();
	CHILD_keep(kHudPictures[2], night);
	EXPECT_GT(day, 0.3) << "by day the display shows the day";
	EXPECT_LT(display_light(night), 0.1) << "at night the display is dark";
	// The replay bar over the HUD, in the night and at rest.
	mnw.replay_mode = 5;
	CHILD_pass(3);
	CHILD_keep(kHudPictures[3], CHILD_frame_picture());
	mnw.replay_mode = 0;
}

void reentry_in_child()
{
	CHILD_start(record_alerts);
	SIM_handlemenu(4810);  // the re-entry start on an 8 nm final
	CHILD_pass(20);
	ASSERT_FALSE(notices.empty());
	EXPECT_NE(notices.back().find("8 mile final"), std::string::npos) << notices.back();
	for (int k : {188, 189, 190}) ASSERT_GE(CHILD_slot_of(k), 0) << "no kind " << k << " in " << veh[0].path;
	stg.battery = stg.avionics = 1;
	mnw.paused = 1;
	CHILD_pass(5);
	CHILD_keep(kReentryPictures[0], CHILD_frame_picture());
}

}  // namespace

TEST(HudInTheSimulator, TheAirlinersHudOnAFinalAndTheHudViewByItsKey)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else hud_in_child();
		return;
	}
	std::string dir = DS_make_installation("hud_final");
	ASSERT_NO_FATAL_FAILURE(
	    CHILD_run_chosen(dir, "HudInTheSimulator.TheAirlinersHudOnAFinalAndTheHudViewByItsKey", "the airliner"));
	CHILD_copy_for_review(dir, kHudPictures, 4, "VL_HUD_SHOT");
	DS_remove_installation(dir);
}

TEST(HudInTheSimulator, TheReentryStartShowsTheOrbitersThreeDisplays)
{
	if (DS_is_child()) {
		reentry_in_child();
		return;
	}
	std::string dir = DS_make_installation("hud_reentry");
	int status = DS_run_test_copy(dir, "HudInTheSimulator.TheReentryStartShowsTheOrbitersThreeDisplays");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	CHILD_copy_for_review(dir, kReentryPictures, 1, "VL_HUD_SHOT");
	// The horizontal and vertical situation displays, below the middle of the panel, and the
	// primary display on its left with the attitude, heading and Mach elements set into it,
	// against their reviewed pictures.
	rgb_picture shot;
	ASSERT_TRUE(read_png(dir + kReentryPictures[0] + ".png", &shot));
	std::string ref = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/reentry_situation.png";
	REF_expect_picture(ref, CHILD_part(shot, 300, shot.h - 246, 400, 242));  // as shown: its digits read
	std::string primary = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/reentry_primary.png";
	REF_expect_picture(primary, CHILD_part(shot, 8, shot.h - 486, 264, 312));
	DS_remove_installation(dir);
}
