// Terraforge without a display: the first start, the preferences file, the map projection and
// read-out, menu commands and keys, the save questions (failed writes included), the tile that
// holds a point and the airport records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "platform/sys_events.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "render/hl_map.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "world/INITNAV.h"

using namespace terraforge;
static terraforge::stg_struct& ts = terraforge::stg;  // Terraforge's settings record

namespace {

// The tests run the program's own code on its global state (env, mnw, ts, landuse, the airport
// vectors), so one test could leak into the next. SetUp puts known values in, with a fresh install
// folder and recorded alerts; TearDown takes the hooks out and deletes the folder.
class Terraforge : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		g_OGL_inited = 0;
		g_done = 0;
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("main");
		tf_start_blank();
		WRL_forget_point();
		vec_apt.clear();
		vec_nav.clear();
		mnw.win_x = mnw.win_y = 0;
		mnw.map_x1_pix = 256, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		// Whole tile in view: zoom 1, with the map's corner on the tile's south-west corner. Tests
		// that zoom, scroll or project start from here.
		mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33, mnw.map_pix_per_meter = 0;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		// The scripted answers stand in for this function pointer, so the real question box goes
		// back in after each test.
		WRL_ask = MACIBM_nuke_alert;
		shell_svc.close_request = nullptr;  // the hooks a test connected
		MAP_editor = map_editor_calls{};
		BTN_map_zoom = nullptr;
		NAV_editor_load_tile = nullptr;
		g_done = 0;
		fs::remove_all(dir);
	}
	fs::path prefs() const { return dir / "Resources" / "Preferences" / "Corvane 7 Terraforge.prf"; }
	// The folder is named after the ten-degree block and the file after the tile, both by
	// south-west corner and rounded down: latitude 33 falls in +30, longitude -119 in -120.
	fs::path saved_tile() const
	{
		return dir / "Custom Scenery" / "New Custom Scenery" / "Earth nav data" / "+30-120" / "+33-119.env";
	}
	// The mouse at the middle of cell (i, j) of the projected grid.
	static void mouse_in_cell(int i, int j)
	{
		// The centre is the mean of the cell's four projected corners. plotxyz must already hold
		// the current projection, and i + 1 and j + 1 must still be vertices of the grid.
		mnw.mx = 0.25f * (plotxyz[i][j][0] + plotxyz[i + 1][j][0] + plotxyz[i][j + 1][0] + plotxyz[i + 1][j + 1][0]);
		mnw.my = 0.25f * (plotxyz[i][j][1] + plotxyz[i + 1][j][1] + plotxyz[i][j + 1][1] + plotxyz[i + 1][j + 1][1]);
	}
};

}  // namespace

TEST_F(Terraforge, FirstStartWithoutPreferences)
{
	// Values other than the expected ones, so that the checks below fail if the start leaves a
	// field alone.
	ts.units = 0, ts.map_mode = 5, env.planet = 1;
	WRL_start_values();
	EXPECT_EQ(env.planet, 0);
	EXPECT_EQ(env.lat_sou, 33.0f);
	EXPECT_EQ(env.lon_wes, -119.0f);
	EXPECT_EQ(ts.mainW_tab, 0);
	EXPECT_EQ(ts.map_mode, 1);
	EXPECT_EQ(ts.units, 625);
	// The middle of the Earth grid: half of 150 and half of 200.
	EXPECT_EQ(ts.map_i_elev, 75);
	EXPECT_EQ(ts.map_j_elev, 100);
	EXPECT_EQ(ts.show_tex + ts.show_polynum + ts.show_texname, 3);
	EXPECT_EQ(ts.tex_list_os, -97);
}

// Preferences written at the quit read back at the next start as they were, without a word,
// and the next quit writes the same bytes: every setting at the ends of its range, on either
// planet, at the corners of the grid.
TEST_F(Terraforge, PreferencesReadBackAndWriteTheSameBytes)
{
	// Each setter is a lambda without captures, which converts to a plain function pointer; it can
	// reach ts and env because both are globals.
	struct Case {
		const char* what;
		void (*set)();
	} cases[] = {
	    {"low ends, Earth's south-west corner",
	     [] {
		     ts.mainW_tab = 0, ts.map_mode = 0, ts.vec_mode = 7, ts.obj_mode = -2, ts.units = 625;
		     ts.tex_list_os = -97, ts.map_tex_app = -97;
		     env.planet = 0, env.lat_sou = -90.0f, env.lon_wes = -180.0f;
	     }},
	    {"high ends, Mars's north-east corner",
	     [] {
		     ts.mainW_tab = 4, ts.map_mode = 6, ts.vec_mode = 15, ts.obj_mode = 8, ts.units = 626;
		     ts.tex_list_os = 499, ts.map_tex_app = 499, ts.env_dirty = ts.nav_dirty = ts.apt_dirty = 1;
		     ts.has_overlay = ts.show_polynum = ts.show_texname = ts.show_tex = 1;
		     ts.ins_index = 12, ts.nav_index = 4000, ts.apt_index = 9000, ts.rwy_index = 3, ts.sta_index = 2;
		     ts.vec_typ_sel = 5, ts.vec_ind_sel = 70;
		     ts.map_i_elev = 64, ts.map_j_elev = 64;
		     ts.dx_use = -1e6f, ts.dx_tot = 1e6f, ts.dy_use = 0.5f, ts.dy_tot = 1.0f;
		     env.planet = 1, env.lat_sou = 89.0f, env.lon_wes = 179.0f;
	     }},
	    {"Earth's grid ends",
	     [] {
		     ts.map_i_elev = 150, ts.map_j_elev = 200, ts.units = 625, ts.map_tex_app = -1, ts.vec_mode = 7;
		     env.planet = 0, env.lat_sou = 0.0f, env.lon_wes = 0.0f;
	     }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// The memcmp below compares the whole record, padding included, so the record is zeroed
		// before it is filled and again before it is read back.
		std::memset((void*)&ts, 0, sizeof ts);
		c.set();
		tf_alerts.clear();
		// The second argument picks the direction: 7 writes the file, 6 reads it. Both return 1 on
		// success.
		ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
		const std::string first = tf_read_all(prefs());
		const terraforge::stg_struct was = ts;
		const int planet = env.planet;
		const float lat = env.lat_sou, lon = env.lon_wes;
		std::memset((void*)&ts, 0, sizeof ts);
		// Each case uses a tile corner other than 33, -119, so a read that left the corner alone
		// would be noticed.
		env.planet = 0, env.lat_sou = 33.0f, env.lon_wes = -119.0f;
		ASSERT_EQ(handle_prefs(1, 6, gen_path), 1);
		EXPECT_EQ(std::memcmp(&ts, &was, sizeof ts), 0) << "a setting read back as another";
		EXPECT_EQ(env.planet, planet);
		EXPECT_EQ(env.lat_sou, lat);
		EXPECT_EQ(env.lon_wes, lon);
		ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
		// Compared inside EXPECT_TRUE so that a mismatch prints the note and not the binary
		// contents.
		EXPECT_TRUE(tf_read_all(prefs()) == first) << "the second file differs from the first";
		EXPECT_TRUE(tf_alerts.empty());
	}
}

TEST_F(Terraforge, PreferencesBytes)
{
	ts.mainW_tab = 2, ts.env_dirty = 1, ts.units = 626, ts.map_tex_app = 12, ts.dy_tot = 2.5f;
	env.planet = 1, env.lat_sou = -5, env.lon_wes = 137;
	ASSERT_EQ(handle_prefs(1, 7, gen_path), 1);
	std::string b = tf_read_all(prefs());
	// Five bytes come before the fields, so every offset below is written as 5 plus the field's
	// place. The other 120 bytes have room for thirty four-byte values.
	ASSERT_EQ(b.size(), 125u);
	EXPECT_EQ(tf_le_int(b, 5 + 0), 2);
	EXPECT_EQ(tf_le_int(b, 5 + 16), 1);
	EXPECT_EQ(tf_le_int(b, 5 + 68), 626);
	EXPECT_EQ(tf_le_int(b, 5 + 88), 12);
	float f;
	// Copied out bytewise because 5 + 104 = 109 is not a multiple of four, and reading a float
	// through a pointer there would be misaligned.
	std::memcpy(&f, &b[5 + 104], 4);
	EXPECT_EQ(f, 2.5f);
	EXPECT_EQ(tf_le_int(b, 5 + 108), 1);
	std::memcpy(&f, &b[5 + 112], 4);
	EXPECT_EQ(f, -5.0f);

	// Read back: the settings and the tile corner; each field out of its range takes its default.
	std::memset((void*)&ts, 0, sizeof ts);
	env.planet = 0;
	ASSERT_EQ(handle_prefs(1, 6, gen_path), 1);
	EXPECT_EQ(ts.mainW_tab, 2);
	EXPECT_EQ(ts.units, 626);
	EXPECT_EQ(env.planet, 1);
	EXPECT_EQ(env.lon_wes, 137.0f);
	// Each row gives a field's offset, a value outside its range, the setting it lands in and the
	// default expected instead. For example, units accepts 625 and 626, so 700 becomes 625. The
	// two texture fields have different defaults, -97 and -49.
	struct { size_t at; int value; int* field; int expected; } held[] = {
	    {0, 9, &ts.mainW_tab, 0},    {4, 7, &ts.map_mode, 1},       {68, 700, &ts.units, 625},
	    {84, -200, &ts.tex_list_os, -97}, {88, 600, &ts.map_tex_app, -49},
	};
	for (auto& h : held) {
		// Every pass starts again from the good file, so one field is wrong at a time. The read
		// still returns 1: a bad field is replaced, not the whole file refused.
		std::string bad = b;
		std::memcpy(&bad[5 + h.at], &h.value, 4);
		tf_write_all(prefs(), bad);
		ASSERT_EQ(handle_prefs(1, 6, gen_path), 1);
		EXPECT_EQ(*h.field, h.expected) << h.at;
	}
	std::string bad = b;
	int planet = 5;
	float lat = 1e30f;
	std::memcpy(&bad[5 + 108], &planet, 4);
	std::memcpy(&bad[5 + 112], &lat, 4);
	tf_write_all(prefs(), bad);
	ASSERT_EQ(handle_prefs(1, 6, gen_path), 1);
	EXPECT_EQ(env.planet, 0);
	EXPECT_EQ(env.lat_sou, 33.0f);

	// A file cut short changes nothing.
	ts.units = 626;
	// Only 100 of the 125 bytes. The read returns 0, and units staying at 626 instead of 625 shows
	// that it did not fall back to the defaults either.
	tf_write_all(prefs(), b.substr(0, 100));
	EXPECT_EQ(handle_prefs(1, 6, gen_path), 0);
	EXPECT_EQ(ts.units, 626);
}

TEST_F(Terraforge, ProjectionAndReadout)
{
	mnw.map_pix_per_meter = 100, mnw.map_os_x = -119, mnw.map_os_z = 59.5f;
	// The cosine of 60 degrees is 0.5, so a degree of longitude there is half as wide on the map
	// as a degree of latitude is high.
	EXPECT_NEAR(ret_x_pix(-118, 60) - ret_x_pix(-119, 60), 0.5f * (ret_y_pix(61) - ret_y_pix(60)), 1e-3);
	struct { float lat, lon; } pts[] = {{59.7f, -118.6f}, {60.9f, -119.95f}, {33.25f, -118.1f}};
	for (auto& p : pts) {
		// There and back again. The width of a degree depends on the latitude, so ret_x_pix takes
		// the latitude as well and ret_lon needs y to recover it.
		float y = ret_y_pix(p.lat), x = ret_x_pix(p.lon, p.lat);
		EXPECT_NEAR(ret_lat(y), p.lat, 1e-4) << p.lat;
		EXPECT_NEAR(ret_lon(x, y), p.lon, 1e-4) << p.lon;
	}
	int d, m, s;
	// The sign is carried by the minutes too: -33.5 gives -33 degrees and -30 minutes, not 30.
	WRL_dms(-33.5f, &d, &m, &s);
	EXPECT_EQ(d, -33);
	EXPECT_EQ(m, -30);
	EXPECT_EQ(s, 0);
}

TEST_F(Terraforge, PickClassUnderTheMouse)
{
	// Fills plotxyz, which mouse_in_cell reads.
	WRL_project_tile();
	// A land class is picked as its code less 97 (14 gives -83), a custom texture as its code less
	// 1000 (1005 gives 5). Column 199 is the last cell, between vertices 199 and 200.
	struct { int i, j; unsigned short code; int expected; } cases[] = {
	    {40, 60, 14, -83}, {41, 61, 1005, 5}, {70, 199, 14, -83}};
	for (auto& c : cases) {
		landuse[c.i][c.j] = c.code;
		mouse_in_cell(c.i, c.j);
		// No case expects 0, so a pick that did nothing would show.
		ts.tex_list_os = ts.map_tex_app = 0;
		APPLICATION_handlemenu(WRL_MENU_PICK);
		EXPECT_EQ(ts.tex_list_os, c.expected) << c.i << "," << c.j;
		EXPECT_EQ(ts.map_tex_app, c.expected) << c.i << "," << c.j;
	}
	// Only in the terrain mode.
	ts.mainW_tab = 1;
	ts.map_tex_app = 0;
	APPLICATION_handlemenu(WRL_MENU_PICK);
	EXPECT_EQ(ts.map_tex_app, 0);
}

TEST_F(Terraforge, FlattenWaterInPassOrder)
{
	// Two water cells sharing an edge: (0, 0) is flattened first, (1, 0) after it.
	for (int i = 0; i <= 150; i++)
		for (int j = 0; j <= 200; j++) landuse[i][j] = 8, planexyz[i][j][1] = 50;
	landuse[1][0] = 15;
	const float h[3][2] = {{5, 5}, {3, 9}, {1, 8}};
	for (int i = 0; i < 3; i++)
		for (int j = 0; j < 2; j++) planexyz[i][j][1] = h[i][j];
	// Cleared so that the 1 checked at the end has to come from the menu command.
	ts.env_dirty = 0;
	APPLICATION_handlemenu(WRL_MENU_FLATTEN);
	EXPECT_EQ(planexyz[0][0][1], 3.0f);
	EXPECT_EQ(planexyz[0][1][1], 3.0f);
	EXPECT_EQ(planexyz[1][1][1], 1.0f);
	EXPECT_EQ(planexyz[2][1][1], 1.0f);
	EXPECT_EQ(ts.env_dirty, 1);  // the flattening is an edit to save
}

TEST_F(Terraforge, KeysAndCheckMarks)
{
	// An expected 0 means that the key switched the setting off, a 1 that it was ignored. Letters
	// work in either case on tabs 0 and 2, do nothing on tabs 3 and 4, and count only for key kind
	// 0.
	struct { int mode, kind, key; int* field; int expected; } toggles[] = {
	    {0, 0, 'T', &ts.show_tex, 0}, {0, 0, 'p', &ts.show_polynum, 0}, {2, 0, 'C', &ts.show_texname, 0},
	    {3, 0, 'T', &ts.show_tex, 1}, {4, 0, 'P', &ts.show_polynum, 1}, {0, 3, 'T', &ts.show_tex, 1},
	    {0, 4, 'T', &ts.show_tex, 1}};
	for (auto& t : toggles) {
		ts.show_tex = ts.show_polynum = ts.show_texname = 1;
		ts.mainW_tab = t.mode;
		APPLICATION_handlekey(t.kind, t.key);
		EXPECT_EQ(*t.field, t.expected) << t.mode << " " << (char)t.key << " kind " << t.kind;
	}
	ts.mainW_tab = 0;
	ts.map_mode = 6;
	APPLICATION_handlekey(0, 'E');
	EXPECT_EQ(ts.map_mode, 1);

	ts.mainW_tab = 3;
	APPLICATION_handlekey(0, '=');
	EXPECT_NEAR(mnw.map_zoom, 1.1f, 1e-6);
	float z = mnw.map_os_z;
	APPLICATION_handlekey(1, 0x7E00);  // north by a tenth of the tile over the zoom
	// The step shrinks with the zoom: 0.1 / 1.1 is about 0.091 degrees. Floats near 33 are about
	// 0.000004 apart, which the tolerance has to allow for.
	EXPECT_NEAR(mnw.map_os_z - z, 0.1f / 1.1f, 1e-5);
	z = mnw.map_os_z;
	APPLICATION_handlekey(1, 50002);  // Shift-down: a hundredth
	EXPECT_NEAR(mnw.map_os_z - z, -0.01f / 1.1f, 1e-5);
	// The corner has been scrolled to about 33.08 by now. Zooming out past 1 must put it back on
	// the tile's edge as well as hold the zoom at 1, hence the exact comparisons.
	APPLICATION_handlekey(0, '-');
	APPLICATION_handlekey(0, '-');  // below 1: the whole tile again
	EXPECT_EQ(mnw.map_zoom, 1.0f);
	EXPECT_EQ(mnw.map_os_z, 33.0f);

	env.planet = 1, ts.units = 626, ts.show_tex = 0;
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_MARS), 1);
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_EARTH), 0);
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_METRES), 1);
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_FEET), 0);
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_SHOW_TEX), 0);
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_POLYNUM), 1);
	// A command that carries no check mark answers -1, distinct from 0 for a mark that is off.
	EXPECT_EQ(APPLICATION_menu_check(WRL_MENU_SAVE_TILE), -1);
	env.planet = 0;
}

TEST_F(Terraforge, QuitAsksForEachUnsavedKind)
{
	ts.env_dirty = 1, ts.apt_dirty = 1;
	// The answers are 1 to save, 2 not to save and 3 to cancel. Terrain is asked about first, so
	// its file is already written and its flag cleared when the cancel at the airports stops the
	// quit.
	tf_script_questions({1, 3});  // save the tile, cancel at the airports
	APPLICATION_handlemenu(WRL_MENU_QUIT);
	EXPECT_EQ(g_done, 0);
	ASSERT_EQ(tf_questions.size(), 2u);
	EXPECT_EQ(tf_questions[0], "Terrain file (cancel)");
	EXPECT_EQ(tf_questions[1], "Airport file (cancel)");
	EXPECT_EQ(ts.env_dirty, 0);
	EXPECT_TRUE(fs::exists(saved_tile()));

	// Each new script also restarts the list of recorded questions, so the sizes count from here.
	tf_script_questions({2});  // only the airports are left to ask about: do not save
	APPLICATION_handlemenu(WRL_MENU_QUIT);
	EXPECT_EQ(tf_questions.size(), 1u);
	EXPECT_EQ(g_done, 1);
}

TEST_F(Terraforge, CloseBoxAsksAsQuitDoes)
{
	WRL_connect_hooks();
	ts.env_dirty = 1, ts.nav_dirty = 1;
	tf_script_questions({3});  // cancel at the tile
	IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
	EXPECT_EQ(g_done, 0);
	ASSERT_EQ(tf_questions.size(), 1u);
	EXPECT_EQ(tf_questions[0], "Terrain file (cancel)");

	// The cancel cleared neither flag, so both questions come again.
	tf_script_questions({2, 2});  // do not save either
	IBM_handlewin(nullptr, SYS_MSG_CLOSE, 0, 0);
	EXPECT_EQ(tf_questions.size(), 2u);
	EXPECT_EQ(g_done, 1);
	EXPECT_FALSE(fs::exists(saved_tile()));
}

TEST_F(Terraforge, FailedWritesKeepTheEdits)
{
	// A package folder that does not exist: the tile cannot be written.
	stl.custom_scene_path = cus_path + "Gone:";
	// Makes the airport and navaid saves further down fail as well.
	fs::remove_all(dir / "Resources" / "Earth nav data");
	ts.env_dirty = 1, ts.apt_dirty = 1, ts.nav_dirty = 1;
	vec_apt.push_back(zero_apt);

	// Three kinds are unsaved but one answer is enough: the failed terrain save stops the quit
	// before the airports are asked about.
	tf_script_questions({1});
	APPLICATION_handlemenu(WRL_MENU_QUIT);
	EXPECT_EQ(g_done, 0);
	EXPECT_EQ(tf_questions.size(), 1u);
	EXPECT_EQ(ts.env_dirty, 1);
	EXPECT_GE(tf_alerts_with("Could not save"), 1);

	tf_script_questions({1});
	APPLICATION_handlemenu(WRL_MENU_MARS);
	EXPECT_EQ(env.planet, 0);  // the switch stopped

	APPLICATION_handlemenu(WRL_MENU_SAVE_TILE);
	EXPECT_EQ(ts.env_dirty, 1);
	APPLICATION_handlemenu(WRL_MENU_SAVE_APT);
	EXPECT_EQ(ts.apt_dirty, 1);
	APPLICATION_handlemenu(WRL_MENU_SAVE_NAV);
	EXPECT_EQ(ts.nav_dirty, 1);

	// A tile switch keeps the edited tile; the question comes again only for another tile.
	ts.env_dirty = 0;
	move_to_right_file(33.5f, -118.5f);
	stl.custom_scene_path = cus_path + "Gone:";
	ts.env_dirty = 1;
	landuse[9][9] = 8;
	// Two answers for three moves: the two to latitude 40.5 each ask, the one back to the tile in
	// memory does not. The mark in landuse would be lost if a failed save still let another tile
	// load.
	tf_script_questions({1, 1});
	move_to_right_file(40.5f, -119.5f);
	EXPECT_EQ(env.lat_sou, 33.0f);
	EXPECT_EQ(landuse[9][9], 8);
	move_to_right_file(33.5f, -118.5f);  // the tile chooser, showing the kept tile
	EXPECT_EQ(tf_questions.size(), 1u);
	move_to_right_file(40.5f, -119.5f);
	EXPECT_EQ(tf_questions.size(), 2u);
	EXPECT_EQ(env.lat_sou, 33.0f);

	// Not saving lets the switch go on.
	tf_script_questions({2});
	move_to_right_file(45.5f, -119.5f);
	EXPECT_EQ(env.lat_sou, 45.0f);
	EXPECT_EQ(ts.env_dirty, 0);
}

TEST_F(Terraforge, TileOfAPoint)
{
	// A point on a whole degree belongs to the tile that starts there when positive (40.0 gives
	// 40), but to the next one south or west when negative (-1.0 gives -2, -119.0 gives -120).
	struct { float lat, lon; float south, west; } cases[] = {
	    {40.5f, -119.5f, 40, -120}, {40.0f, -119.0f, 40, -120}, {-1.0f, 10.5f, -2, 10}};
	for (auto& c : cases) {
		move_to_right_file(c.lat, c.lon);
		EXPECT_EQ(env.lat_sou, c.south) << c.lat;
		EXPECT_EQ(env.lon_wes, c.west) << c.lon;
		EXPECT_EQ(mnw.map_os_z, c.south);
		EXPECT_EQ(mnw.map_zoom, 1.0f);
	}
	move_to_right_file(40.01f, -119.99f);
	landuse[5][5] = 8;  // marks the tile in memory
	// Still inside the tile at 40, -120, so nothing may be reloaded and the mark must survive.
	move_to_right_file(40.02f, -119.98f);
	EXPECT_EQ(landuse[5][5], 8);
	EXPECT_EQ(env.lat_sou, 40.0f);
	EXPECT_EQ(env.lon_wes, -120.0f);
}

TEST_F(Terraforge, AirportRecordsAndCodes)
{
	adddel_apt(1);
	ASSERT_EQ(vec_apt.size(), 1u);
	// Refers into the vector, so it is valid only until the airport is deleted below.
	const vec_apt_struct& a = vec_apt[0];
	EXPECT_STREQ(a.apt_id, "0000");
	EXPECT_EQ(a.apt_name, "Untitled");
	EXPECT_EQ(a.apt_type, 1);
	ASSERT_EQ(a.rwy.size(), 1u);
	// Built from exactly three characters, so the check does not rely on a closing zero.
	EXPECT_EQ(std::string(a.rwy[0].num_str, 3), "xxx");
	EXPECT_EQ(a.rwy[0].len, 2000.0f);
	EXPECT_EQ(a.rwy[0].width, 100.0f);
	EXPECT_EQ(a.rwy[0].code, 222222);
	EXPECT_EQ(a.rwy[0].surf_tex, 162);
	EXPECT_EQ(a.rwy[0].roughness, 0.25f);
	adddel_sta(1);
	EXPECT_EQ(vec_apt[0].sta.size(), 1u);
	adddel_apt(0);
	EXPECT_TRUE(vec_apt.empty());
	// With the list empty, both deletes must return without touching an element.
	adddel_apt(0);  // nothing left to delete
	adddel_rwy(0);
	EXPECT_TRUE(vec_apt.empty());

	// Each light value becomes one digit, the value plus one: the first entries 3, 5 and 7 give
	// 468, and the three zeros give 111.
	int a1[2] = {3, 0}, b1[2] = {5, 0}, c1[2] = {7, 0};
	EXPECT_EQ(lgts_to_code(a1, b1, c1), 468111);
	// A 4 in the first array becomes digit 0, not 5, so the code 068111 reads as the number 68111.
	int a2[2] = {4, 0};
	EXPECT_EQ(lgts_to_code(a2, b1, c1), 68111);

	struct { int code, tex; } table[] = {{1, 162}, {6, 168}, {13, 177}};
	for (auto& t : table) {
		EXPECT_EQ(tex_with_code(t.code), t.tex);
		EXPECT_EQ(code_with_tex(t.tex), t.code);
	}
	// Outside the table the two functions no longer undo each other: an unknown texture gives code
	// 0, while codes 0 and 14 fall back to 162, the texture of code 1.
	EXPECT_EQ(code_with_tex(153), 0);
	EXPECT_EQ(tex_with_code(0), 162);
	EXPECT_EQ(tex_with_code(14), 162);
}
