// The head-up display and the re-entry displays under the whole simulator, started at "KSBD"
// in a private installation. The airliner on a 5 nm final with its HUD switched on: the forward
// view, then key 'u' through the window system's queue chooses the HUD view. The re-entry
// start's menu item with the orbiter: its panel with the three re-entry displays. The pictures
// are kept for a person to look at (copied to the folder VL_HUD_SHOT names, when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "panel/p_hud.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/reference_picture.h"
#include "tests/support/rgb_png.h"

// The simulator's own hooks: every menu code to its menu, the preferences to its reader.
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kHudPictures[] = {"hud_forward", "hud_view"};
const char* kReentryPictures[] = {"reentry_panel"};
const int VK_U = 0x55;

// Notices are recorded instead of waiting for a click.
std::vector<std::string> notices;
void record_alert(int, const string lines[4], int, const char*, int) { notices.push_back(lines[0]); }

double sim_clock = 1000.0;
double test_clock() { return sim_clock; }

void pass(int n = 1)
{
	for (int i = 0; i < n; i++) {
		sim_clock += 0.05;
		MACIBM_event_proc();
	}
}

int slot_of(int kind)
{
	for (int s = 0; s < 300; s++)
		if (veh[0].ins_type[s] == kind) return s;
	return -1;
}

rgb_picture frame_picture()
{
	DS_frames(1, 0.05f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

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

void keep(const char* name, const rgb_picture& p) { ASSERT_TRUE(write_png(app_path + name + ".png", p)); }

void start_in_child()
{
	DS_start();
	ALERT_SetTestHook(record_alert);
	SYS_InjectExpose();
	for (int i = 0; i < 5; i++) MACIBM_event_proc();
	sim_clock = time_sec();
	MNW_set_clock(test_clock);
	pass(20);
}

// The first run: the airliner chosen and kept in the preferences, as a user who picks it.
void choose_airliner()
{
	DS_start();
	C_to_C((app_path + kAirliner).c_str(), veh[0].path);
	ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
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
	start_in_child();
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
	pass(5);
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
	pass(2);
	rgb_picture forward = frame_picture();
	keep(kHudPictures[0], forward);
	// In the forward view the synthetic vision is cut to the HUD's rectangle.
	veh[0].has_HOOPS_HUD = 0;
	rgb_picture plain = frame_picture();
	// A lamp that flashes on the frame flag changes from one frame to the next by itself: a
	// second frame without the HUD shows which pixels do.
	rgb_picture plain_again = frame_picture();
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
	pass(40);
	EXPECT_EQ(ren.view_type_act, 1524);
	rgb_picture hud = frame_picture();
	keep(kHudPictures[1], hud);
	// Without the panel the display stands in the middle of the window.
	float x, y;
	int n;
	green_middle(hud, &x, &y, &n);
	EXPECT_GT(n, 2000) << "the head-up display's symbols";
	EXPECT_NEAR(x, hud.w * 0.5f, hud.w * 0.05f);
	EXPECT_NEAR(y, hud.h * 0.5f, hud.h * 0.08f);
}

void reentry_in_child()
{
	start_in_child();
	SIM_handlemenu(4810);  // the re-entry start on an 8 nm final
	pass(20);
	ASSERT_FALSE(notices.empty());
	EXPECT_NE(notices.back().find("8 mile final"), std::string::npos) << notices.back();
	for (int k : {188, 189, 190}) ASSERT_GE(slot_of(k), 0) << "no kind " << k << " in " << veh[0].path;
	stg.battery = stg.avionics = 1;
	mnw.paused = 1;
	pass(5);
	keep(kReentryPictures[0], frame_picture());
}

// Copies the child's pictures to the review folder, when one is named.
void copy_for_review(const std::string& dir, const char* const* names, int n)
{
	const char* to = std::getenv("VL_HUD_SHOT");
	for (int i = 0; i < n; i++) {
		std::string p = dir + names[i] + ".png";
		EXPECT_TRUE(std::filesystem::exists(p)) << p;
		if (to && std::filesystem::exists(p))
			std::filesystem::copy_file(p, std::string(to) + "/" + names[i] + ".png",
			                           std::filesystem::copy_options::overwrite_existing);
	}
}

// The part of a picture from (x0, y0), w by h pixels (rows from the top).
rgb_picture part(const rgb_picture& p, int x0, int y0, int w, int h)
{
	rgb_picture r;
	r.w = w, r.h = h;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			for (int c = 0; c < 3; c++)
				r.rgb.push_back(p.at(std::min(std::max(x0 + x, 0), p.w - 1), std::min(std::max(y0 + y, 0), p.h - 1))[c]);
	return r;
}

}  // namespace

TEST(HudInTheSimulator, TheAirlinersHudOnAFinalAndTheHudViewByItsKey)
{
	if (DS_is_child()) {
		const char* step = std::getenv("HUD_STEP");
		if (step && std::string(step) == "choose") choose_airliner();
		else hud_in_child();
		return;
	}
	std::string dir = DS_make_installation("hud_final");
	const char* test = "HudInTheSimulator.TheAirlinersHudOnAFinalAndTheHudViewByItsKey";
	setenv("HUD_STEP", "choose", 1);
	int chosen = DS_run_test_copy(dir, test);
	unsetenv("HUD_STEP");
	ASSERT_EQ(chosen, 0) << "choosing the airliner in " << dir;
	int status = DS_run_test_copy(dir, test);
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	copy_for_review(dir, kHudPictures, 2);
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
	copy_for_review(dir, kReentryPictures, 1);
	// The horizontal and vertical situation displays, below the middle of the panel, and the
	// primary display on its left with the attitude, heading and Mach elements set into it,
	// against their reviewed pictures.
	rgb_picture shot;
	ASSERT_TRUE(read_png(dir + kReentryPictures[0] + ".png", &shot));
	std::string ref = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/reentry_situation.png";
	REF_expect_picture(ref, half_size(part(shot, 300, shot.h - 246, 400, 242)));
	std::string primary = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/reentry_primary.png";
	REF_expect_picture(primary, part(shot, 8, shot.h - 486, 264, 312));
	DS_remove_installation(dir);
}
