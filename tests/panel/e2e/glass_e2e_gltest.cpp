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
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/IO_ACF.h"
#include "control/SIM_MENU.h"
#include "aircraft/INITPLN.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"

// The simulator's own hooks: every menu code to its menu, the preferences to its reader.
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const char* kPictures[] = {"glass_fuel_page", "glass_fail_page", "glass_map", "glass_map_no_airports",
                           "glass_map_range"};

void choose_airliner()
{
	DS_start();
	C_to_C((app_path + kAirliner).c_str(), veh[0].path);
	ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
}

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

// A click at an offset (units) from a slot's centre: panel units are window pixels at 1024 x 768.
void click(int kind, float dx, float dy)
{
	int s = slot_of(kind);
	ASSERT_GE(s, 0) << "no kind " << kind;
	float x = veh[0].ins_x[s] + dx * veh[0].ins_size[s], y = veh[0].ins_y[s] + dy * veh[0].ins_size[s];
	int X = (int)std::lround((x + mnw.x_off) * mnw.xy_scale), Y = (int)std::lround(mnw.y_res_now - y * mnw.xy_scale);
	SYS_InjectMouseMove(X, Y);
	SYS_InjectMouseButton(X, Y, 1, 0);
	SYS_InjectMouseButton(X, Y, 0, 0);
	pass(3);
}

rgb_picture frame_picture()
{
	DS_frames(1, 0.05f);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

void keep(const char* name, const rgb_picture& p) { ASSERT_TRUE(write_png(app_path + name + ".png", p)); }

// The map slot's part of a picture (rows from the top).
rgb_picture map_part(const rgb_picture& p)
{
	int s = slot_of(185);
	int x0 = (int)veh[0].ins_x[s] - 50, y0 = p.h - ((int)veh[0].ins_y[s] + 100), w = 100, h = 100;
	rgb_picture r;
	r.w = w, r.h = h;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			for (int c = 0; c < 3; c++) r.rgb.push_back(p.at(std::min(x0 + x, p.w - 1), std::min(std::max(y0 + y, 0), p.h - 1))[c]);
	return r;
}

void run_in_child()
{
	DS_start();
	SYS_InjectExpose();
	for (int i = 0; i < 5; i++) MACIBM_event_proc();
	sim_clock = time_sec();
	MNW_set_clock(test_clock);
	pass(20);
	ASSERT_NE(std::string(veh[0].path).find("B747-400.acf"), std::string::npos);
	ASSERT_EQ(std::string(vec_apt[msc.loc_apt_wrl].apt_id), "KSBD");
	for (int k : {185, 192, 194, 28}) ASSERT_GE(slot_of(k), 0) << "no kind " << k;
	stg.battery = stg.avionics = 1;
	pass(5);

	// The systems display's page buttons: fuel, then failures.
	click(194, -30, -72);
	EXPECT_EQ(nav.mode_ecam, 1);
	keep(kPictures[0], frame_picture());
	click(194, 54, -72);
	EXPECT_EQ(nav.mode_ecam, 4);
	keep(kPictures[1], frame_picture());

	// The map at its start range with the shipped navaids, then without airports.
	ASSERT_EQ(nav.EFIS_apt, 1);
	rgb_picture with = frame_picture();
	keep(kPictures[2], with);
	click(192, -10, -1);
	EXPECT_EQ(nav.EFIS_apt, 0);
	rgb_picture without = frame_picture();
	keep(kPictures[3], without);
	EXPECT_GT(compare_pictures(map_part(with), map_part(without)).share, 0.0);
	// The range selector's increasing half: one range step out.
	int range = nav.map_range_sel;
	click(28, 6, 6);
	EXPECT_EQ(nav.map_range_sel, range + 1);
	rgb_picture wider = frame_picture();
	keep(kPictures[4], wider);
	EXPECT_GT(compare_pictures(map_part(without), map_part(wider)).share, 0.0);
}

// The test aircraft: the default trainer with a primary flight display for a panel, written
// beside it in the installation copy, then loaded by a "VEHN" datagram.
const char* kTestAircraft = "Aircraft:General Aviation:172SP:PFD_test.acf";
const char* kPfdPictures[] = {"glass_pfd", "glass_pfd_heading"};

void run_pfd_in_child()
{
	DS_start();
	SYS_InjectExpose();
	for (int i = 0; i < 5; i++) MACIBM_event_proc();
	sim_clock = time_sec();
	MNW_set_clock(test_clock);
	pass(20);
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
	ASSERT_LT(slot_of(611), 0);
	// The datagram's record: the aircraft number (big-endian) and the path in the program folder.
	unsigned char pay[156] = {0, 0, 0, 0};
	std::snprintf((char*)pay + 4, 152, "%s", kTestAircraft);
	NET_take_VEHN(pay, 156, 20, 0x7f000001);
	pass(20);
	ASSERT_GE(slot_of(611), 0) << veh[0].path;
	stg.battery = stg.avionics = 1;
	nav.avi_rgt_hil = 0;
	pass(5);
	keep(kPfdPictures[0], frame_picture());
	float bug = nav.hdg_hold_mag;
	click(611, 145, -137);  // the right knob's upper half: the heading bug a degree on
	EXPECT_NEAR(nav.hdg_hold_mag, std::fmod(bug + 1.0f, 360.0f), 1e-3f);
	keep(kPfdPictures[1], frame_picture());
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
	const char* to = std::getenv("VL_PANEL_SHOT");
	for (const char* name : kPfdPictures) {
		std::string p = dir + name + ".png";
		EXPECT_TRUE(std::filesystem::exists(p)) << p;
		if (to && std::filesystem::exists(p))
			std::filesystem::copy_file(p, std::string(to) + "/" + name + ".png", std::filesystem::copy_options::overwrite_existing);
	}
	DS_remove_installation(dir);
}

TEST(GlassInTheSimulator, SystemsPagesAndMapButtonsWorkByTheMouse)
{
	if (DS_is_child()) {
		const char* step = std::getenv("GLASS_STEP");
		if (step && std::string(step) == "choose") choose_airliner();
		else run_in_child();
		return;
	}
	std::string dir = DS_make_installation("glass");
	const char* test = "GlassInTheSimulator.SystemsPagesAndMapButtonsWorkByTheMouse";
	setenv("GLASS_STEP", "choose", 1);
	int chosen = DS_run_test_copy(dir, test);
	unsetenv("GLASS_STEP");
	ASSERT_EQ(chosen, 0) << "choosing the airliner in " << dir;
	int status = DS_run_test_copy(dir, test);
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	const char* to = std::getenv("VL_PANEL_SHOT");
	for (const char* name : kPictures) {
		std::string p = dir + name + ".png";
		EXPECT_TRUE(std::filesystem::exists(p)) << p;
		if (to && std::filesystem::exists(p))
			std::filesystem::copy_file(p, std::string(to) + "/" + name + ".png", std::filesystem::copy_options::overwrite_existing);
	}
	DS_remove_installation(dir);
}
