// The airport, date and time, quick-flight and weather windows under the whole simulator: each
// opens from its menu item by mouse clicks through the window system's queue, a setting is
// changed with the mouse or the keys, and its effect is seen in the flight: "KPSP" typed and
// flown from starts on one of its runways, 22:00 darkens the sky, a quick flight at 1 nm
// starts at the airport chosen there in fog, and a 270 degree wind of 20 kt shows in the data
// output's wind row. The simulator runs in a copy of this program inside a private
// installation, as the default-start pictures do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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
#include "tests/support/sim_driver.h"
#include "windows/DATA_IO.h"

// The simulator's own hooks: every menu code goes to its handler.
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

// The chosen airport's identifier.
std::string chosen_airport()
{
	int a = msc.loc_apt_wrl;
	return a >= 0 && a < (int)vec_apt.size() ? vec_apt[a].apt_id : "";
}

// Degrees from the aircraft to the nearest runway centre of airport a. (Once flying, the
// scenery keeps the closest airport as the chosen one.)
double off_runway(int a)
{
	double best = 1e9;
	for (const vec_rwy_struct& r : vec_apt[a].rwy)
		best = std::fmin(best, std::hypot(flt[0].dob_lat - r.lat, flt[0].dob_lon - r.lon));
	return best;
}

// Mean brightness of the top fifth of the picture: the sky above the panel.
double sky_brightness()
{
	DS_frames(2, 0.05f);
	int w, h;
	std::vector<unsigned char> rgb = DS_read_rgb(&w, &h);
	double sum = 0;
	size_t n = (size_t)w * (h / 5) * 3;
	for (size_t i = 0; i < n; i++) sum += rgb[i];
	return sum / (double)n;
}

void run_in_child()
{
	DS_start();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	mnw.use_sys_time = 0;

	// Airport: the identifier typed into the list's search box, then "fly here".
	open_window(608, 2);
	click(280, 180 - 128);
	ASSERT_EQ(mnw.entry_field, 1) << "the identifier search box";
	type_text("KPSP");
	ASSERT_EQ(chosen_airport(), "KPSP");
	int chosen = msc.loc_apt_wrl;
	click(247, 28);
	pass(3);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_LT(off_runway(chosen), 0.03) << "the flight starts on one of its runways";

	// Date and time: the time slider dragged to 22:00 darkens the sky.
	DS_solar_time(12.0f);
	double noon = sky_brightness();
	open_window(903, 5);
	drag_to(36 + 500.0f * 22.0f / 24.0f, 200);
	EXPECT_NEAR(mnw.locl_time, 22 * 3600.0f, 400.0f);
	close_window();
	EXPECT_EQ(mnw.top_win, 0) << "closed by its close box";
	double night = sky_brightness();
	EXPECT_LT(night, 0.5 * noon) << "the sky at 22:00";

	// Quick flight: 1 nm visibility, an airport chosen by its identifier, "fly here".
	open_window(909, 9);
	drag_to(90 + 220.0f * 1.0f / 25.0f, 290);
	EXPECT_NEAR(atm.vis_rep * con.mtrstonm, 1.0f, 0.15f);
	click(336 + 280, 428 + 180 - 128);
	ASSERT_EQ(mnw.entry_field, 1);
	type_text("KSBD");
	ASSERT_EQ(chosen_airport(), "KSBD");
	chosen = msc.loc_apt_wrl;
	click(336 + 247, 428 + 28);
	pass(3);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_LT(off_runway(chosen), 0.03) << "the flight starts at the airport chosen there";
	DS_frames(20, 0.05f);
	EXPECT_LT(atm.vis_rep * con.mtrstonm, 1.2f) << "in fog";

	// Weather: a steady trend (a drifting weather redraws the winds), then the lowest wind layer
	// (the one at the ground) at 20 kt from 270 degrees.
	stg.wxrW_tab = 0;
	open_window(902, 4);
	drag_to(90 + 110, 40);
	EXPECT_LE(std::fabs(atm.rate_change), 0.01f);
	drag_to(430 + 160.0f * 20.0f / 200.0f, 582 - 104);
	drag_to(430 + 160.0f * 270.0f / 360.0f, 582 - 208);
	EXPECT_NEAR(atm.set_wind_spd_kts[0], 20.0f, 1.5f);
	EXPECT_NEAR(atm.set_wind_dir_mag[0], 270.0f, 3.0f);
	close_window();
	EXPECT_EQ(mnw.top_win, 0) << "closed by its close box";
	DS_frames(100, 0.05f);
	float speed = DATA_output_value(4, 3), dir = DATA_output_value(4, 4);
	EXPECT_NEAR(speed, 20.0f, 7.0f) << "the wind row's speed";
	float true_dir = std::fmod(270.0f - env.mag_var + 360.0f, 360.0f);
	EXPECT_LT(std::fabs(std::remainder(dir - true_dir, 360.0f)), 25.0f) << "the wind row's direction " << dir;
}

// A rain approach under a broken layer, then the weather window: the frames it draws while
// open keep the clouds up to date, and what a frame leaves in the buffer is the window alone
// (the clouds' shadow images, drawn in the buffer's lower-left 512 x 512 pixels, are covered).
void weather_window_in_rain_in_child()
{
	DS_start();
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	atm.cld_type[0] = 4, atm.cld_type[1] = 0;
	atm.base_h_MSL[0] = 1200.0f, atm.tops_h_MSL[0] = 2400.0f;
	atm.rain_set = atm.rain_rat_amb = 1.0f;
	DS_frames(5, 0.05f);
	ASSERT_NE(ren.shadow_final_tex, 0) << "the clouds' shadows are drawn";
	open_window(902, 4);
	pass(3);
	int w = 0, h = 0;
	std::vector<unsigned char> after_frame = DS_read_rgb(&w, &h);  // the back buffer as the frame left it
	// The same frame's drawing alone (no swap, nothing after it), over what the frame left.
	DS_frames(1, 0.05f);
	std::vector<unsigned char> window_alone = DS_read_rgb(&w, &h);
	ASSERT_EQ(after_frame.size(), window_alone.size());
	ASSERT_GE(w, 512);
	ASSERT_GE(h, 512);
	int differ = 0;
	for (int y = h - 512; y < h; y++)
		for (int x = 0; x < 512; x++) {
			const unsigned char* a = &after_frame[((size_t)y * w + x) * 3];
			const unsigned char* b = &window_alone[((size_t)y * w + x) * 3];
			differ += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
		}
	EXPECT_LT(differ, 512 * 512 / 100) << "pixels of the lower-left corner unlike the window's";
	close_window();
}

}  // namespace

TEST(AirportWeatherWindows, AFrameOfTheWeatherWindowInRainLeavesOnlyTheWindow)
{
	if (DS_is_child()) {
		weather_window_in_rain_in_child();
		return;
	}
	std::string dir = DS_make_installation("wxr_window_rain");
	int status = DS_run_test_copy(dir, "AirportWeatherWindows.AFrameOfTheWeatherWindowInRainLeavesOnlyTheWindow");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

TEST(AirportWeatherWindows, EachOpensFromItsMenuAndItsSettingActsInTheFlight)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("apt_wxr_windows");
	int status = DS_run_test_copy(dir, "AirportWeatherWindows.EachOpensFromItsMenuAndItsSettingActsInTheFlight");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
