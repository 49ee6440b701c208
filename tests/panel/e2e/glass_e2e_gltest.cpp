// The airliner's glass displays under the whole simulator, started at "KSBD" in a private
// installation with the airliner chosen: clicks through the window system's queue step the
// systems display to its fuel and failure pages, switch the map's airports off and turn the
// range selector. The screens are kept as pictures for a person to look at (copied to the
// folder VL_PANEL_SHOT names, when set); the test checks what the clicks set and that the map's
// picture changes with them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "aircraft/INITPLN.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_child.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kPictures[] = {"glass_fuel_page", "glass_fail_page", "glass_map", "glass_map_no_airports",
                           "glass_map_range"};

// The map slot's part of a picture (rows from the top).
rgb_picture map_part(const rgb_picture& p)
{
	int s = CHILD_slot_of(371);
	return CHILD_part(p, (int)veh[0].ins_x[s] - 70, p.h - ((int)veh[0].ins_y[s] + 82), 140, 140);
}

void run_in_child()
{
	CHILD_start();
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos);
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	for (int k : {371, 192, 194, 28}) ASSERT_GE(CHILD_slot_of(k), 0) << "no kind " << k;
	stg.battery = stg.avionics = 1;
	CHILD_pass(5);

	// The systems display's page buttons: fuel, then failures.
	CHILD_click_slot_until(194, -30, -72, [] { return nav.mode_ecam == 1; });
	EXPECT_EQ(nav.mode_ecam, 1);
	CHILD_keep(kPictures[0], CHILD_frame_picture());
	CHILD_click_slot_until(194, 54, -72, [] { return nav.mode_ecam == 4; });
	EXPECT_EQ(nav.mode_ecam, 4);
	CHILD_keep(kPictures[1], CHILD_frame_picture());

	// The map at its start range with the shipped navaids, then without airports.
	ASSERT_EQ(nav.EFIS_apt, 1);
	rgb_picture with = CHILD_frame_picture();
	CHILD_keep(kPictures[2], with);
	CHILD_click_slot_until(192, -10, -1, [] { return nav.EFIS_apt == 0; });
	EXPECT_EQ(nav.EFIS_apt, 0);
	rgb_picture without = CHILD_frame_picture();
	CHILD_keep(kPictures[3], without);
	EXPECT_GT(compare_pictures(map_part(with), map_part(without)).share, 0.0);
	// The range selector's increasing half: one range step out.
	int range = nav.map_range_sel;
	CHILD_click_slot_until(28, 6, 6, [range] { return nav.map_range_sel == range + 1; });
	EXPECT_EQ(nav.map_range_sel, range + 1);
	rgb_picture wider = CHILD_frame_picture();
	CHILD_keep(kPictures[4], wider);
	EXPECT_GT(compare_pictures(map_part(without), map_part(wider)).share, 0.0);
}

// The test aircraft: the default trainer with a primary flight display for a panel, written
// beside it in the installation copy, then loaded by a "VEHN" datagram.
const char* kTestAircraft = "Aircraft:General Aviation:172SP:PFD_test.acf";
const char* kPfdPictures[] = {"glass_pfd", "glass_pfd_heading"};

void run_pfd_in_child()
{
	CHILD_start();
	std::string keep_path = veh[0].path;
	for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1, veh[0].ins_size[s] = 1.0f;
	veh[0].ins_type[0] = 611, veh[0].ins_x[0] = 512, veh[0].ins_y[0] = 250;
	std::string file = app_path + kTestAircraft;
	for (char& c : file)
		if (c == ':') c = '/';
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", file.c_str());
	ASSERT_EQ(IO_acf(1, 0, 0), 1) << file;
	std::snprintf(veh[0].path, sizeof veh[0].path, "%s", keep_path.c_str());
	load_plane(0);  // the trainer as it was, until the datagram names the test aircraft
	ASSERT_LT(CHILD_slot_of(611), 0);
	// The datagram's record: the aircraft number (big-endian) and the path in the program folder.
	unsigned char pay[156] = {0, 0, 0, 0};
	std::snprintf((char*)pay + 4, 152, "%s", kTestAircraft);
	NET_take_VEHN(pay, 156, 20, 0x7f000001);
	CHILD_pass(20);
	ASSERT_GE(CHILD_slot_of(611), 0) << veh[0].path;
	stg.battery = stg.avionics = 1;
	nav.avi_rgt_hil = 0;
	CHILD_pass(5);
	CHILD_keep(kPfdPictures[0], CHILD_frame_picture());
	float bug = nav.hdg_hold_mag;
	// The right knob's upper half: the heading bug a degree on.
	CHILD_click_slot_until(611, 145, -137, [bug] { return std::fabs(nav.hdg_hold_mag - bug) > 0.5f; });
	EXPECT_NEAR(nav.hdg_hold_mag, std::fmod(bug + 1.0f, 360.0f), 1e-3f);
	CHILD_keep(kPfdPictures[1], CHILD_frame_picture());
}

}  // namespace

TEST(GlassInTheSimulator, ATestAircraftsPrimaryFlightDisplayLoadedByDatagram)
{
	if (DS_is_child()) {
		run_pfd_in_child();
		return;
	}
	std::string dir = DS_make_installation("glass_pfd");
	int status = DS_run_test_copy(dir, "GlassInTheSimulator.ATestAircraftsPrimaryFlightDisplayLoadedByDatagram");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	CHILD_copy_for_review(dir, kPfdPictures, (int)std::size(kPfdPictures), "VL_PANEL_SHOT");
	DS_remove_installation(dir);
}

TEST(GlassInTheSimulator, SystemsPagesAndMapButtonsWorkByTheMouse)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else run_in_child();
		return;
	}
	std::string dir = DS_make_installation("glass");
	ASSERT_NO_FATAL_FAILURE(CHILD_run_chosen(dir, "GlassInTheSimulator.SystemsPagesAndMapButtonsWorkByTheMouse", "the airliner"));
	CHILD_copy_for_review(dir, kPictures, (int)std::size(kPictures), "VL_PANEL_SHOT");
	DS_remove_installation(dir);
}
