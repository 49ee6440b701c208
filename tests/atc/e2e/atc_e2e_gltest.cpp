// Air traffic control under the whole simulator, started at "KSBD" in its default aircraft:
// Return opens the menu, its first row opens the filing window, a plan to "KPSP" is typed and
// filed by closing the window; the arrows and Return then pick the plan up and ask for taxi
// and take-off. Keys and clicks go through the window system's queue and every spoken text is
// recorded. The menu and the filing window are kept as pictures and compared with the reviewed
// references in tests/fixtures/atc (VL_WRITE_REFERENCES=1 writes them). The simulator runs in
// a copy of this program inside a private installation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "atc/DO_ATC.h"
#include "flight/atm_struct.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "platform/sys_files.h"
#include "tests/render/start/default_start.h"
#include "tests/support/loop_http_server.h"
#include "tests/support/rgb_png.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_child.h"

// The voice of this run records each text and shows it as the voice does.
static std::vector<std::string> spoken;
void SPEECH_speakstring(std::string text, int show)
{
	spoken.push_back(text);
	stl.verbal_string = text;
	if (show) stl.verbal_timeout = mnw.real_time + 6.0f + 0.125f * (float)text.size();
}

namespace {

const char* kPictures[] = {"sim_atc_menu", "sim_flight_plan"};
const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";

int px(float x) { return (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale); }
int py(float y) { return (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale); }

void key(int vk, int times = 1)
{
	for (int i = 0; i < times; i++) {
		SYS_InjectKey(vk, 1);
		SYS_InjectKey(vk, 0);
		CHILD_pass();
	}
}

void click(float x, float y)
{
	int X = px(x), Y = py(y);
	SYS_InjectMouseMove(X, Y);
	SYS_InjectMouseButton(X, Y, 1, 0);
	SYS_InjectMouseButton(X, Y, 0, 0);
	CHILD_pass(3);
}

void keep_picture(const char* name)
{
	CHILD_keep(name, half_size(CHILD_frame_picture()));
}

// The menu's row r picked by the keys: up to the top, down to the row, Return.
void pick_row(int r)
{
	key(0x0D);
	ASSERT_EQ(atc.menu_up, 1);
	key(0x26, 32);
	key(0x28, r);
	key(0x0D);
}

// Runs the frames of the given seconds of simulated time.
void seconds(float s)
{
	CHILD_pass((int)(s / 0.05f));
}

void run_in_child()
{
	CHILD_start();
	ASSERT_EQ(mnw.top_win, 0);
	ASSERT_NE(std::string(veh[0].path).find("172SP.acf"), std::string::npos);
	ASSERT_TRUE(flt[0].onground_all);
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	std::string us;
	start_command_string(&us, 1);
	ASSERT_EQ(us.substr(0, 6), "172SP ");

	// Return opens the menu over the view.
	key(0x0D);
	ASSERT_EQ(atc.menu_up, 1);
	key(0x26, 32);
	// The trainer rocks on its wheels at rest: the picture waits for all of them down.
	for (int i = 0; i < 200 && !flt[0].onground_all; i++) CHILD_pass();
	ASSERT_TRUE(flt[0].onground_all);
	keep_picture(kPictures[0]);
	// Row 0 opens the filing window with the local airport as departure.
	key(0x0D);
	ASSERT_EQ(mnw.top_win, 24);
	EXPECT_STREQ(fpl.dep_id_str, "KSBD");
	EXPECT_EQ(atc.menu_up, 0);

	click(465, 259);
	ASSERT_EQ(mnw.entry_field, 1);
	for (int i = 0; i < 4; i++) key(0x08);
	for (int vk : {'K', 'P', 'S', 'P'}) key(vk);
	CHILD_pass(2);
	EXPECT_STREQ(fpl.arr_id_str, "KPSP");
	for (int i = 0; i < 6; i++) click(260 + 10 + 5, 255 + 15);  // the thousands digit up to 6000
	EXPECT_EQ(fpl.cruise_alt, 6000);
	keep_picture(kPictures[1]);
	click(590 - 12.0f, 356 - 10.0f);  // the close box files the plan
	CHILD_pass(2);
	ASSERT_EQ(mnw.top_win, 0);
	ASSERT_EQ(fpl.onfile, 1);
	EXPECT_EQ(std::string(vec_apt[atc.plan_apt_wrl].apt_id), "KPSP");

	// Pick up the plan: the clearance follows within a second.
	size_t before = spoken.size();
	pick_row(5);
	EXPECT_EQ(fpl.activated, 1);
	seconds(1.5f);
	EXPECT_EQ(atc.plan_phase, 3);
	ASSERT_GT(spoken.size(), before);
	const std::string& clr = spoken[before];
	// The field at about 1160 ft: 3000 ft first, then the filed 6000 ft.
	const std::string head = us + "cleared as filed maintain at or below 3000 expect 6000 10 minutes after departure. Departure will be on 1 ";
	EXPECT_EQ(clr.substr(0, head.size()), head) << clr;
	EXPECT_EQ(clr.substr(clr.size() - 28), ", advise when ready to taxi.") << clr;

	pick_row(10);
	EXPECT_EQ(spoken.back().substr(0, us.size() + 12), us + "taxi runway ") << spoken.back();
	EXPECT_EQ(spoken.back().back(), '.');
	pick_row(11);
	EXPECT_EQ(spoken.back().substr(0, us.size() + 40), us + "fly runway heading cleared for take off ") << spoken.back();
	EXPECT_EQ(spoken.back().back(), '.');
}

// Real weather at KSBD with the download failing: the report there (240 true at 25 gusting 35,
// a mile and a half) is what the broadcast, the tower and the air all have, and every call
// names runway 24, not the ILS end 06 with 24 kt behind it.
void run_real_weather_in_child()
{
	CHILD_start();
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	std::ofstream(SYS_ResolvePath(app_path + "METAR.wxd"), std::ios::binary)
	    << "KSBD 191200Z 24025G35KT 1 1/2SM -RA BR OVC007 M02/M04 A2955\n";
	std::ofstream(SYS_ResolvePath(app_path + "Resources:settings:weather server.txt"))
	    << "host 127.0.0.1\nport " << vl_test::closed_port() << "\npath /METAR.wxd\n";
	atm.use_wxd = atm.download_wxd = 1;
	atm.wxd_check_minutes = 10;
	atm.wxd_next_check_time = 0;
	seconds(3);
	ASSERT_EQ(atm.wxd_download_object, nullptr) << "the refused download has ended";
	ASSERT_EQ(atm.has_wxd, 1);
	EXPECT_FLOAT_EQ(atm.set_wind_spd_kts[0], 25.0f);
	EXPECT_NEAR(con.sl_P_pas * con.pasto_hg, 29.55f, 1e-3f);
	// The air moves from about 240 true at about the reported speed. It eases from the calm it
	// had towards the report's wind over the first seconds of the flight, and gusts and lulls
	// swing the air of one frame by up to 10 degrees and 10 kt: so the air is taken once it
	// has settled, as the mean of its motion over five seconds.
	seconds(20);
	double east = 0, north = 0, strongest = 0;
	const int frames = 100;
	for (int i = 0; i < frames; i++) {
		CHILD_pass(1);
		const double from = atm.wind_dir_true * M_PI / 180.0;
		east += atm.wind_spd_msc * std::sin(from), north += atm.wind_spd_msc * std::cos(from);
		strongest = std::fmax(strongest, atm.wind_spd_msc);
	}
	const double mean_from = std::fmod(std::atan2(east, north) * 180.0 / M_PI + 360.0, 360.0);
	const double mean_kts = std::hypot(east, north) / frames / 0.514;
	EXPECT_NEAR(mean_from, 240.0, 8.0) << "the air moves from " << mean_from << " true";
	EXPECT_NEAR(mean_kts, 25.0, 5.0) << "the air's mean speed";
	std::printf("the air over five seconds: from %.1f true at %.1f kt, its strongest frame %.1f kt\n", mean_from,
	            mean_kts, strongest / 0.514);

	std::string us;
	start_command_string(&us, 1);
	const int apt = msc.loc_apt_wrl;
	spoken.clear();
	get_ATIS(apt);
	ASSERT_EQ(spoken.size(), 1u);
	const std::string atis = spoken[0];
	EXPECT_NE(atis.find("Sky conditions 700 overcast visibility 1, "), std::string::npos) << atis;
	EXPECT_EQ(atis.find("R V R"), std::string::npos) << atis;
	EXPECT_NE(atis.find("Wind shear alert. Wind 2 3 0 at 25 gust 35, altimeter 2955. "), std::string::npos) << atis;
	EXPECT_NE(atis.find("Arriving and departing runway 2 4. "), std::string::npos) << atis;
	controller_respond("WIN");
	EXPECT_EQ(spoken.back(), us + "Wind shear alert. Wind 2 3 0 at 25 gust 35.");
	pick_row(10);
	EXPECT_EQ(spoken.back(), us + "taxi runway 2 4.");
	pick_row(11);
	EXPECT_EQ(spoken.back(), us + "fly runway heading cleared for take off runway 2 4.");
	controller_respond("request LAN" + vec_apt[apt].apt_name);
	EXPECT_EQ(spoken.back(), us + "Wind shear alert. Wind 2 3 0 at 25 gust 35, cleared to land runway 2 4 " +
	                             vec_apt[apt].apt_name + ".");
}

void compare(const std::string& name, const rgb_picture& got)
{
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/atc/" + name + ".png", got);
}

}  // namespace

TEST(AtcInTheSimulator, AFiledPlanIsPickedUpAndTheTowerClearsTaxiAndTakeOff)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kTrainer);
		else run_in_child();
		return;
	}
	std::string dir = DS_make_installation("atc");
	ASSERT_NO_FATAL_FAILURE(
	    CHILD_run_chosen(dir, "AtcInTheSimulator.AFiledPlanIsPickedUpAndTheTowerClearsTaxiAndTakeOff", "the trainer"));
	for (const char* name : kPictures) {
		rgb_picture p;
		if (read_png(dir + name + ".png", &p)) compare(name, p);
		else ADD_FAILURE() << "no picture " << name;
	}
	DS_remove_installation(dir);
}

TEST(AtcInTheSimulator, RealWeatherWithTheDownloadFailingIsSpokenAndFlownAsReported)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kTrainer);
		else run_real_weather_in_child();
		return;
	}
	std::string dir = DS_make_installation("atc_wx");
	ASSERT_NO_FATAL_FAILURE(CHILD_run_chosen(
	    dir, "AtcInTheSimulator.RealWeatherWithTheDownloadFailingIsSpokenAndFlownAsReported", "the trainer"));
	DS_remove_installation(dir);
}
