// The map windows under the whole simulator at its default start: each opens from its menu
// item by mouse clicks through the window system's queue, is drawn and kept as a picture
// (every tab of the local map), and is used as a person would: a click on the local map moves
// the aircraft there, the instructor's "long" button starts on a final 10 nm out and tells the
// master machine (the test's loopback socket in slot 17), an airport's map shows its
// frequencies, the pan keys turn the terrain view and a globe click near "KLAX" starts there.
// The pictures are compared with the reviewed references in tests/fixtures/windows
// (VL_WRITE_REFERENCES=1 writes them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/SIM_MENU.h"
#include "devices/HL_NET.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/stg_struct.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_events.h"
#include "platform/sys_net.h"
#include "render/ren_struct.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/contrast.h"
#include "tests/support/rgb_png.h"
#include "tests/support/reference_picture.h"
#include "tests/support/sim_driver.h"

// The simulator's own hooks: every menu code goes to its handler (keys go to the simulator's own
// key layer).
void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }

namespace {

const char* kFixtures = VL_SOURCE_DIR "/tests/fixtures/windows/";

// A key pressed and released, taken in one frame.
void key(int vk)
{
	key_tap(vk);
	pass();
}

int airport_index(const char* id)
{
	for (size_t a = 0; a < vec_apt.size(); a++)
		if (std::strcmp(vec_apt[a].apt_id, id) == 0) return (int)a;
	return -1;
}

const char* const pictures[] = {"map_tab0", "map_tab1", "map_tab2", "map_tab3", "map_tab4",
                                "map_tab5", "map_instructor", "map_airport", "map_terrain", "map_world"};

// The distance scale's numbers along the map's bottom and left edges read on whatever lies
// under them, at least 3 : 1 (black numbers stood on the black sea of the radar and textured
// tabs and on the window's slate): each number's glyph cells measured on the frame drawn.
void expect_scale_numbers_read(int tab)
{
	GLR_text_record_start();
	rgb_picture p = frame_picture();
	GLR_text_record_stop();
	float bottom = mnw.map_y1_pix + mnw.win_y + 10.0f, left = mnw.map_x1_pix + mnw.win_x + 12.0f;
	int numbers = 0;
	for (const glr_text& t : GLR_texts()) {
		if (t.charset != 101 || !t.scissor || t.text.size() != 3 || t.cells.size() != 12) continue;
		if (t.text.find_first_not_of("0123456789") != std::string::npos) continue;
		float x0 = t.cells[0], y0 = t.cells[1], x1 = t.cells[8] + 6.0f, y1 = y0 + t.cells[3];
		if (std::fabs(y0 - bottom) > 1.5f && std::fabs(x0 - left) > 1.5f) continue;
		numbers++;
		double c = CONTRAST_of_text(p, (int)x0, p.h - (int)y1, (int)x1 - 1, p.h - 1 - (int)y0);
		EXPECT_GE(c, 3.0) << "tab " << tab << ": \"" << t.text << "\" at " << x0 << ", " << y0;
	}
	EXPECT_GT(numbers, 0) << "tab " << tab << " shows its scale";
}

void local_map()
{
	choose_menu_item(1200);
	pass();
	ASSERT_EQ(mnw.top_win, 16);
	for (int t = 0; t < 6; t++) {
		click(88.0f * t + 62.0f, mnw.win_dy - 38.0f);
		ASSERT_EQ(stg.mapW_tab, t);
		keep_picture("map_tab" + std::to_string(t));
		expect_scale_numbers_read(t);
	}
	click(62.0f, mnw.win_dy - 38.0f);
	// A click at the map's centre puts the user's aircraft there and closes the map.
	stg.cus_acf_to_place = 0;
	float cx = (mnw.map_x1_pix + mnw.map_x2_pix) * 0.5f, cy = (mnw.map_y1_pix + mnw.map_y2_pix) * 0.5f;
	double x = mnw.map_os_x + (cx - mnw.map_x1_pix) / mnw.map_pix_per_meter;
	double z = mnw.map_os_z - (cy - mnw.map_y1_pix) / mnw.map_pix_per_meter;
	click(cx, cy);
	EXPECT_EQ(mnw.top_win, 0) << "the map closes";
	pass(2);
	EXPECT_LT(std::hypot(flt[0].dob_x - x, flt[0].dob_z - z), 2.0f / mnw.map_pix_per_meter + 50.0f)
	    << "the aircraft stands where the map was clicked";
}

void instructor_map(int listener)
{
	// Slot 17, the master machine, is the test's socket.
	net.use_ip[17] = 1;
	std::strcpy(net.their_ip_str[17], "127.0.0.1");
	std::snprintf(net.their_port_str[17], sizeof net.their_port_str[17], "%d", SYS_UdpLocalPort(listener));
	NET_set_test_port(0);  // the link's own socket on any free port
	NET_re_init();
	ASSERT_EQ(net.got_ip[17], 1);
	choose_menu_item(1203);
	pass();
	ASSERT_EQ(mnw.top_win, 19);
	msc.plt_apt_wrl = -1;  // until the typed reference is found
	click(40, mnw.map_y2_pix - 3);  // the reference field
	for (int vk : {'K', 'S', 'B', 'D'}) key(vk);
	int ksbd = airport_index("KSBD");
	ASSERT_GE(ksbd, 0);
	for (int f = 0; f < 200 && msc.plt_apt_wrl != ksbd; f++) DS_frames(1, 0.05f), pass();
	ASSERT_EQ(msc.plt_apt_wrl, ksbd) << "the typed reference found";
	keep_picture("map_instructor");
	// The first runway's far end, 10 nm out.
	int r = 0;
	while (vec_apt[(size_t)ksbd].rwy[(size_t)r].num_str[0] == 'x') r++;
	click(128, mnw.map_y2_pix - 37 - 25);
	EXPECT_EQ(msc.lcl_rwy_ram, r);
	EXPECT_EQ(msc.backwards, 1);
	bool heard = false;
	unsigned char d[256];
	uint32_t from = 0;
	for (int f = 0; f < 100 && !heard; f++) {
		pass();
		int n;
		while ((n = SYS_UdpRecv(listener, d, (int)sizeof d, &from)) > 0)
			if (n >= 25 && std::memcmp(d, "PAPT", 4) == 0) {
				heard = true;
				EXPECT_EQ(std::string((const char*)d + 5, 4), "KSBD");
				auto word = [&](int at) { return (int)((uint32_t)d[at] << 24 | (uint32_t)d[at + 1] << 16 | (uint32_t)d[at + 2] << 8 | d[at + 3]); };
				int type = word(5 + 8), back = word(5 + 16);
				EXPECT_EQ(type, 603);
				EXPECT_EQ(back, 1);
			}
	}
	EXPECT_TRUE(heard) << "the master machine got PAPT";
	double lat = vec_apt[(size_t)ksbd].rwy[(size_t)r].lat, lon = vec_apt[(size_t)ksbd].rwy[(size_t)r].lon;
	double nm = std::hypot(flt[0].dob_lat - lat, (flt[0].dob_lon - lon) * std::cos(lat * M_PI / 180)) * 60;
	EXPECT_NEAR(nm, 10.0, 2.0) << "started on a final 10 nm out";
	close_window();
	net.use_ip[17] = 0;
}

void airport_map()
{
	int ksbd = airport_index("KSBD"), k = -1;
	for (int i = 0; i <= apt_lcl_max; i++)
		if (apt_lcl_to_wrl[i] == ksbd) k = i;
	ASSERT_GE(k, 0);
	choose_menu_item(2100 + k);
	pass();
	ASSERT_EQ(mnw.top_win, 23);
	EXPECT_EQ(msc.plt_apt_wrl, ksbd);
	EXPECT_FLOAT_EQ(mnw.map_zoom, 5.0f) << "centred on the airport";
	EXPECT_GT(vec_apt[(size_t)ksbd].int_tower, 0);
	keep_picture("map_airport");
	// The frequencies: help-text yellow in the box at the map's top right.
	rgb_picture p = frame_picture();
	int yellow = 0;
	for (int y = py(mnw.map_y2_pix); y < py(mnw.map_y2_pix - 75); y++)
		for (int x = px(mnw.map_x2_pix - 141); x < px(mnw.map_x2_pix); x++) {
			const unsigned char* c = &p.rgb[((size_t)y * p.w + x) * 3];
			yellow += c[0] > 200 && c[1] > 160 && c[2] < 140;
		}
	EXPECT_GT(yellow, 100) << "frequencies shown";
	close_window();
}

void terrain_view()
{
	choose_menu_item(1201);
	pass();
	ASSERT_EQ(mnw.top_win, 17);
	ren.circ_psi_rad = 0.0f, ren.circ_the_rad = 0.5f;
	keep_picture("map_terrain");
	float psi = ren.circ_psi_rad;
	for (int i = 0; i < 5; i++) {
		SYS_InjectKey(0x25, 1);  // left arrow
		DS_frames(1, 0.05f);
		pass();
	}
	SYS_InjectKey(0x25, 0);
	pass();
	EXPECT_NE(ren.circ_psi_rad, psi) << "the pan keys turn the view";
	close_window();
}

void world_map()
{
	int klax = airport_index("KLAX");
	ASSERT_GE(klax, 0);
	float lat = vec_apt[(size_t)klax].rwy[0].lat, lon = vec_apt[(size_t)klax].rwy[0].lon;
	choose_menu_item(1202);
	pass();
	ASSERT_EQ(mnw.top_win, 18);
	// The target angles put KLAX under the map's centre; the globe follows within frames.
	ren.circ_psi_rad = (-lon - 90.0f) * con.degtorad;
	ren.circ_the_rad = lat * con.degtorad;
	// The clock stands still in this run: the interface frame period is set as a real one.
	for (int f = 0; f < 40; f++) mnw.prd_UI = 0.05f, DS_frames(1, 0.05f), pass();
	keep_picture("map_world");
	click((10 + mnw.win_dx - 10) * 0.5f, (10 + mnw.win_dy - 30) * 0.5f);
	EXPECT_EQ(mnw.top_win, 0);
	EXPECT_EQ(msc.loc_apt_wrl, klax);
	pass(3);
	EXPECT_LT(std::hypot(flt[0].dob_lat - lat, flt[0].dob_lon - lon), 0.1) << "the flight starts at KLAX";
}

void run_in_child()
{
	int listener = SYS_UdpOpen(0x0100007Fu, 0, 1 << 16);
	ASSERT_GE(listener, 0);
	DS_start();
	DS_solar_time(12.0f);
	SYS_InjectExpose();
	pass(5);
	ASSERT_EQ(mnw.top_win, 0);
	local_map();
	instructor_map(listener);
	airport_map();
	terrain_view();
	world_map();
	SYS_UdpClose(listener);
}

}  // namespace

TEST(MapWindows, EachOpensFromItsMenuDrawsAndWorks)
{
	if (DS_is_child()) {
		run_in_child();
		return;
	}
	std::string dir = DS_make_installation("map_windows");
	int status = DS_run_test_copy(dir, "MapWindows.EachOpensFromItsMenuDrawsAndWorks");
	EXPECT_EQ(status, 0) << "the simulator's run in " << dir;
	compare_kept_pictures(dir, kFixtures, std::vector<std::string>(std::begin(pictures), std::end(pictures)));
	DS_remove_installation(dir);
}
