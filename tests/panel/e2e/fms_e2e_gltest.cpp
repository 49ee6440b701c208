// The airliner's flight management computer and pathway display under the whole simulator,
// started at "KSBD" in a private installation with the airliner chosen. Clicks through the
// window system's queue type a two-entry plan (KSBD, then Ontario 18 nm west), activate it, save
// it, clear it and load it again; turned away from the airport the aircraft has passed the
// first entry, and the data file's GPS row shows the destination and the GPS course move on.
// On the 3 nm final the pathway display shows the runway ahead. The screens are kept as
// pictures for a person to look at (copied to the folder VL_PANEL_SHOT names, when set).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "control/INITFLT.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "panel/p_fms.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "tests/support/sim_child.h"
#include "tests/support/sim_driver.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kPictures[] = {"fms_typed", "fms_activated", "fms_saved", "fms_cleared", "fms_loaded", "fms_pathway_final"};
const char* kPlan = "two_entries.fms";
const int kGpsRow = 92;  // the data group of the GPS: type, record, distance, course ...

// A click at an offset (units of its size) from the computer's centre.
void key(float dx, float dy) { CHILD_click_slot(374, dx, dy); }

// The keys of the full-size head, by the boxes its routine clicks.
void function_key(int column, int row) { key(-56.0f + 23.0f * column, row == 0 ? 12.0f : -6.0f); }
void pad_key(char c)
{
	static const char pad[5][9] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "lsUVWXYZ"};
	for (int r = 0; r < 5; r++)
		for (int k = 0; k < 8; k++)
			if (pad[r][k] == c) return key(-60.0f + 17.0f * k, -26.0f - 15.0f * r);
	ADD_FAILURE() << "no pad key " << c;
}
void type(const char* s)
{
	for (; *s; s++) pad_key(*s);
}

int plan_dialog(int, int, std::string*, std::string* path)
{
	*path = app_path + kPlan;
	return 1;
}

void run_in_child()
{
	CHILD_start(only_injected_events);  // other windows on a shared display move no pointer of ours
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos);
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	for (int k : {374, 191}) ASSERT_GE(CHILD_slot_of(k), 0) << "no kind " << k;
	stg.battery = stg.avionics = 1;
	FMS_file_dialog = plan_dialog;
	std::memset(mnw.Bdisk, 0, sizeof mnw.Bdisk);
	mnw.Bdisk[kGpsRow] = 1;  // the GPS row into the data file, ten times a second
	CHILD_pass(5);

	for (int i = 0; i < 200 && tot_volt_avail() <= 0.1f; i++) CHILD_pass(1);  // the computer powered
	ASSERT_GT(tot_volt_avail(), 0.1f);
	// The pointer comes to the computer before the first click.
	int s = CHILD_slot_of(374);
	mouse_move((int)((veh[0].ins_x[s] + mnw.x_off) * mnw.xy_scale), (int)(mnw.y_res_now - veh[0].ins_y[s] * mnw.xy_scale));
	CHILD_pass(3);
	// Clear plan; entry 1 "KSBD" as an airport; next; entry 2 "KONT" as an airport.
	function_key(0, 0);
	function_key(0, 1);
	type("KSBD");
	EXPECT_STREQ(nav.fms_idstr[0], "KSBD");
	EXPECT_GT(std::fabs(nav.fms_lat[0]), 30.0f) << "KSBD looked up";
	function_key(2, 0);
	function_key(0, 1);
	type("KONT");
	EXPECT_EQ(nav.fms_type[1], 1);
	EXPECT_NEAR(nav.fms_lon[1], -117.6f, 0.05f) << "KONT looked up";
	CHILD_keep(kPictures[0], CHILD_frame_picture());
	// Back to entry 1 and activate it.
	function_key(1, 0);
	function_key(4, 0);
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_STREQ(nav.nav_id[4], "KSBD");
	CHILD_keep(kPictures[1], CHILD_frame_picture());
	pad_key('s');
	EXPECT_TRUE(std::filesystem::exists(app_path + kPlan));
	CHILD_keep(kPictures[2], CHILD_frame_picture());
	function_key(0, 0);
	EXPECT_EQ(nav.fms_type[1], 0);
	CHILD_keep(kPictures[3], CHILD_frame_picture());
	pad_key('l');
	EXPECT_EQ(nav.fms_type[1], 1);
	EXPECT_NEAR(nav.fms_lon[1], -117.6f, 0.05f);
	CHILD_keep(kPictures[4], CHILD_frame_picture());

	// Rolled a kilometre past the airport's reference point along the runway, the aircraft has
	// passed entry 1: within a second or two the destination is the next airport, and the GPS
	// row of the data file follows.
	int kind_before = nav.gps_type;
	float course_before = nav.course_true[4];
	CHILD_pass(30);
	double kx, ky, kz;
	xdob_xyz_with_latlonel(&kx, &ky, &kz, nav.fms_lat[0], nav.fms_lon[0], 0.0);
	float h = flt[0].psi * 0.0174533f;
	flt[0].dob_x = kx + 1000.0 * std::sin(h), flt[0].dob_z = kz - 1000.0 * std::cos(h);
	for (int i = 0; i < 60 && nav.fms_next_index == 0; i++) CHILD_pass(1);
	EXPECT_EQ(nav.fms_next_index, 1);
	EXPECT_STREQ(nav.nav_id[4], "KONT");
	CHILD_pass(30);
	std::printf("GPS kind %d -> %d, course %.1f -> %.1f\n", kind_before, nav.gps_type, course_before, nav.course_true[4]);

	// On the final of the start runway, moved in from 3 nm to 1: the pathway display shows the
	// runway ahead.
	const vec_rwy_struct& ksbd = vec_apt[msc.loc_apt_wrl].rwy[0];
	double ksbd_lat = ksbd.lat, ksbd_lon = ksbd.lon;
	init_flt_0(608, 602);
	DS_frames(2, 0.05f);
	xdob_xyz_with_latlonel(&kx, &ky, &kz, ksbd_lat, ksbd_lon, 0.0);
	double ground = flt[0].dob_y - flt[0].y_agl_mtr;
	flt[0].dob_x += (kx - flt[0].dob_x) * 0.6, flt[0].dob_z += (kz - flt[0].dob_z) * 0.6;
	flt[0].dob_y = ground + flt[0].y_agl_mtr * 0.4;
	DS_solar_time(12.0f);
	DS_frames(3, 0.05f);
	CHILD_keep(kPictures[5], CHILD_frame_picture());
	dat.flush();
}

// The GPS rows of the data file: each line's values of the one chosen group.
std::vector<std::vector<float>> gps_rows(const std::string& file)
{
	std::ifstream f(file);
	std::vector<std::vector<float>> rows;
	std::string line;
	while (std::getline(f, line)) {
		std::vector<float> v;
		std::stringstream s(line);
		std::string cell;
		while (std::getline(s, cell, '|')) {
			char* end = nullptr;
			float x = std::strtof(cell.c_str(), &end);
			if (end != cell.c_str()) v.push_back(x);
		}
		if (v.size() >= 5) rows.push_back(v);
	}
	return rows;
}

}  // namespace

TEST(ComputerInTheSimulator, PlanTypedSavedLoadedAndFlown)
{
	if (DS_is_child()) {
		if (CHILD_choosing()) CHILD_choose_aircraft(kAirliner);
		else run_in_child();
		return;
	}
	std::string dir = DS_make_installation("fms");
	ASSERT_NO_FATAL_FAILURE(CHILD_run_chosen(dir, "ComputerInTheSimulator.PlanTypedSavedLoadedAndFlown", "the airliner"));
	// The data file: the GPS record (column 2) moves from the airport's to the VOR's, and the
	// GPS course (column 5) changes with it.
	auto rows = gps_rows(dir + "Data.out");
	ASSERT_GE(rows.size(), 2u) << "no GPS rows in " << dir << "Data.out";
	EXPECT_NE(rows.front()[1], rows.back()[1]) << "the GPS record did not move on";
	EXPECT_NE(rows.front()[4], rows.back()[4]) << "the GPS course did not follow";
	CHILD_copy_for_review(dir, kPictures, (int)std::size(kPictures), "VL_PANEL_SHOT");
	DS_remove_installation(dir);
}
