// Terraforge's five modes drawn once each in a real window (Xvfb), in this process, with the
// text routines recording what they place: no two texts may cover each other and every text
// must lie inside the window. The airport shown has runways, a station and the lights of every
// kind; a second airport's name is thousands of characters long and must stay in its field and
// its list column.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "tests/support/frame_end.h"
#include "tests/support/live_screen.h"
#include "tests/support/number_reader.h"
#include "tests/support/program_screen.h"
#include "tests/support/rgb_png.h"
#include "tests/support/text_layout.h"
#include "world/INITNAV.h"

using namespace terraforge;

namespace {

double fake_now;
double fake_clock() { return fake_now += 0.1; }

// No text is meant to lie on another: where stations crowd, their labels give way.
bool allowed(const glr_text&, const glr_text&) { return false; }

class TerraforgeLayout : public ::testing::Test {
protected:
	fs::path dir;
	std::vector<std::string> problems;
	int res_w = 1024, res_h = 768;  // the display's size
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		CON_set_conversions();
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("layout");
		fs::create_directories(dir / "Resources" / "bitmaps");
		const fs::path sheet = fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / "interface.png";
		fs::copy(sheet, dir / "Resources" / "bitmaps" / "interface.png");
		ASSERT_TRUE(TL_read_font_ink(sheet.string()));
		ASSERT_TRUE(NR_read_font(sheet.string()));
		ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Terraforge.txt",
		                              stl.text),
		          1);
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, res_w, res_h);
		MNW_reset_loop();
		fake_now = 100.0;
		MNW_set_clock(fake_clock);
		for (int m = 0; m < MENU_MAX; m++) {
			mnw.menu_prnt[m] = -1;
			mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
		}
		ASSERT_NE(SYS_CreateGLWindow("terraforge layout test", res_w, res_h, 32), nullptr);
		OGL_reset_bind_cache();
		OGL_init_colors();
		OGL_probe_and_report();
		OGL_texbmp(BMP_KIND_TEXTURE, 468, -110, "interface.png");
		OGL_colors_from_interface(scratch_array);
		FE_keep_frames(res_w, res_h);
		g_OGL_inited = 0;  // the tile switches of these frames load no textures
		// The interface's projection, which the shell's window start sets only once the drawing
		// is set up (above it is not): without it the frames are drawn through the identity and
		// show nothing readable.
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
		g_done = 0;
		tf_start_blank();
		WRL_connect_hooks();
		WRL_forget_point();
		vec_apt.clear();
		vec_nav.clear();
		mnw.menu_up = -1, mnw.entry_field = 0;
		mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		SYS_InjectMouseMove(5, 5);
		for (int i = 0; i < 200 && !have_done_first_update; i++) MACIBM_event_proc();
	}
	void TearDown() override
	{
		LIVE_stop();  // a reading a failed check left on
		for (const tf_alert& a : tf_alerts) EXPECT_NE(a.type, 17) << a.lines[0];  // no fatal alert
		ALERT_SetTestHook(nullptr);
		WRL_ask = MACIBM_nuke_alert;
		vec_apt.clear();
		vec_nav.clear();
		mnw.entry_field = 0;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		for (std::string& t : stl.text) t.clear();
		FE_stop();
		MNW_set_clock(nullptr);
		SYS_FlushEvents();
		SYS_DestroyGLWindow();
		fs::remove_all(dir);
	}
	// An airport of two runways with every light kind at its last entry, and a station.
	static void add_airport(const std::string& name, const char* id, float lat, float lon)
	{
		adddel_apt(1);
		vec_apt_struct& a = vec_apt.back();
		a.apt_name = name;
		std::snprintf(a.apt_id, sizeof a.apt_id, "%s", id);
		a.atc_twr = 1;
		a.rwy[0].lat = lat, a.rwy[0].lon = lon;
		std::memcpy(a.rwy[0].num_str, "06L", 3);
		a.rwy[0].len = 9000, a.rwy[0].width = 150, a.rwy[0].psi_true = 62.5f;
		a.rwy[0].disp = 300 + 150 / 10000.0f;
		adddel_rwy(1);
		a.rwy[1].lat = lat + 0.01f, a.rwy[1].lon = lon;
		std::memcpy(a.rwy[1].num_str, "18 ", 3);
		a.rwy[1].len = 5000, a.rwy[1].width = 75;
		adddel_sta(1);
		a.sta[0].sta_name = "ground";
		a.sta[0].lat = lat, a.sta[0].lon = lon + 0.01f;
	}
	static void add_nav(int type, float lat, float lon, const char* id, const char* name)
	{
		vec_nav_struct v{};
		v.type = type, v.lat = lat, v.lon = lon, v.frq = type == 2 ? 375 : 11030;  // kHz for a beacon
		v.inreg = 1;  // on the tile, as the tile's loading marks it
		std::snprintf(v.nav_id, sizeof v.nav_id, "%s", id);
		v.nav_name = name;
		vec_nav.push_back(v);
	}
	// Two frames of a mode, the second recorded and its numbers read back from it at its end,
	// before the swap; its findings are kept.
	int numbers_read = 0;
	void check_mode(int mode, const std::string& what)
	{
		setup_for_mode(mode);
		MACIBM_event_proc();
		const std::string where = what + ": ";
		FE_at_frame_end([this, where] {
			int read = 0;
			for (const std::string& p : NR_number_problems(GLR_texts(), where, &read)) problems.push_back(p);
			numbers_read += read;
		});
		GLR_text_record_start();
		MACIBM_event_proc();
		GLR_text_record_stop();
		FE_at_frame_end(nullptr);
		if (const char* keep = std::getenv("VL_KEEP_PICTURES")) write_png(std::string(keep) + "/tf_" + what + ".png", FE_frame());
		for (const std::string& p : TL_problems(GLR_texts(), where, allowed)) problems.push_back(p);
		// The texts and buttons around the map (the fields left of it, the overlay buttons, the
		// terrain mode's brush sizes, the position readout) stay off the map's frame, drawn from 14
		// units left and right of the map, 19 under it and 9 over it; and the texts the map does
		// not clip stay off its picture, where its labels run into them.
		const float fx0 = mnw.map_x1_pix - 14, fy0 = mnw.map_y1_pix - 19, fy1 = mnw.map_y2_pix + 9;
		const float fx1 = mnw.map_x2_pix + 14;
		auto near_frame = [&](const tl_box& b) { return b.x1 >= fx0 && b.x0 <= fx1 && b.y1 >= fy0 && b.y0 <= fy1; };
		auto on_map = [&](const tl_box& b) {
			return b.x1 >= mnw.map_x1_pix && b.x0 <= mnw.map_x2_pix && b.y1 >= mnw.map_y1_pix && b.y0 <= mnw.map_y2_pix;
		};
		auto inside_map = [&](const tl_box& b) {
			return b.x0 >= mnw.map_x1_pix && b.x1 <= mnw.map_x2_pix && b.y0 >= mnw.map_y1_pix && b.y1 <= mnw.map_y2_pix;
		};
		for (const glr_text& t : GLR_texts()) {
			if (t.scissor) continue;  // drawn on the map, clipped to it
			for (const tl_box& b : TL_ink_of(t)) {
				const char* problem = on_map(b) ? "over the map's picture" : (near_frame(b) ? "on the map's frame" : nullptr);
				if (problem) {
					problems.push_back(where + "\"" + t.text.substr(0, 60) + "\" " + problem);
					break;
				}
			}
		}
		for (const glr_frame& f : GLR_frames()) {
			if (f.kind != GLR_FRAME_BUTTON) continue;
			const tl_box b{f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f};
			if (near_frame(b) && !inside_map(b)) {
				char at[64];
				std::snprintf(at, sizeof at, "a button at (%.0f, %.0f) on the map's frame", f.box[0], f.box[1]);
				problems.push_back(where + at);
			}
		}
	}
	std::string report() const
	{
		std::string all;
		for (const std::string& p : problems) all += p + "\n";
		return all;
	}
};

// The fixture's airport and navaid makers for the free functions below.
struct TerraforgeLayoutAccess : TerraforgeLayout {
	using TerraforgeLayout::add_airport;
	using TerraforgeLayout::add_nav;
	void TestBody() override {}
};

}  // namespace

TEST_F(TerraforgeLayout, TheAirportsAndNavaidsModesKeepTheirTextsApart)
{
	add_airport("San Bernardino International", "KSBD", 33.5f, -118.5f);
	add_nav(2, 33.4f, -118.4f, "SB", "San Bernardino");
	add_nav(3, 33.3f, -118.3f, "PDZ", "Paradise");
	// Stations crowded closer than their labels are wide.
	for (int k = 0; k < 6; k++) add_nav(k % 2 ? 2 : 3, 33.2f + 0.004f * k, -118.2f + 0.004f * k, "CRW", "Crowded");
	add_nav(6, 33.5f, -118.5f, "ISBD", "San Bernardino glide slope");
	vec_nav.back().psi_true = 3.0f * 100000 + 62;
	// The light lists at their longest entries, side by side.
	int L1[2] = {2, 0}, L2[2] = {0, 2}, L3[2] = {7, 0};
	for (vec_rwy_struct& r : vec_apt[0].rwy) r.code = lgts_to_code(L1, L2, L3);
	for (int mode : {3, 4}) check_mode(mode, "mode " + std::to_string(mode));
	mnw.search_type = 6;
	check_mode(4, "glide slope");
	EXPECT_TRUE(problems.empty()) << problems.size() << " texts collide or leave the window:\n" << report();
}

// The terrain, objects and roads modes (their map and readouts) in a window of their own: they
// set up the world's drawing, after which the window's pictures no longer show the others.
TEST_F(TerraforgeLayout, TheTerrainModesKeepTheirTextsApart)
{
	add_airport("San Bernardino International", "KSBD", 33.5f, -118.5f);
	for (int mode : {0, 1, 2}) check_mode(mode, "mode " + std::to_string(mode));
	EXPECT_TRUE(problems.empty()) << problems.size() << " texts collide or leave the window:\n" << report();
}

// A name of thousands of characters (read from a file) stays within its field and its list
// column; opening the field to edit it raises no alert.
TEST_F(TerraforgeLayout, AVeryLongAirportNameStaysInItsField)
{
	add_airport("Alpha Field", "KAAA", 33.5f, -118.5f);
	add_airport(std::string(3000, 'W'), "KWWW", 33.6f, -118.6f);
	terraforge::stg.apt_index = 1;
	check_mode(3, "long name");
	EXPECT_TRUE(problems.empty()) << problems.size() << " texts collide or leave the window:\n" << report();
	// A click into the name field starts its editing with what the field can hold.
	SYS_InjectMouseMove(PROG_px(40), PROG_py(383));
	SYS_InjectMouseButton(PROG_px(40), PROG_py(383), 1, 0);
	SYS_InjectMouseButton(PROG_px(40), PROG_py(383), 0, 0);
	MACIBM_event_proc();
	MACIBM_event_proc();
	EXPECT_EQ(mnw.entry_field, 2);
	EXPECT_TRUE(tf_alerts.empty()) << tf_alerts[0].lines[0];
	EXPECT_EQ(vec_apt[1].apt_name, std::string(36, 'W'));
}

// Every mode and every kind of navaid, with coordinates west and south of the tile's corner's
// signs, fractions of degrees, headings, frequencies of each kind and a glide slope's angle, and
// the position strip under the map with the mouse at three places on the map: each number
// drawn reads back from the frame as printed, its sign and point included (the strip's latitude
// once had its point in the gap above the longitude's row).
// The modes of the number test below, each handed to `check` with its name.
void every_mode(const std::function<void(int, const std::string&)>& check)
{
	TerraforgeLayoutAccess::add_airport("San Bernardino International", "KSBD", 33.5f, -118.5f);
	vec_apt[0].h = -120, vec_apt[0].twr_hgt = 85;
	vec_apt[0].rwy[0].psi_true = 62.54f, vec_apt[0].rwy[0].roughness = 0.35f;
	vec_apt[0].sta[0].psi = 275;
	// One navaid of each kind, in the order of the kinds' list, each with its own figures.
	struct kind_case {
		int type, frq;
		float psi;
	};
	const kind_case kinds[] = {{2, 375, 0},      {3, 11430, 14},     {4, 10950, 62.54f},
	                           {5, 10810, 241.5f}, {6, 10950, 300062.5f}, {7, 7500, 62.5f},
	                           {8, 7500, 62.5f},  {9, 7500, 62.5f},  {12, 11430, 0}};
	for (int k = 0; k < 9; k++) {
		TerraforgeLayoutAccess::add_nav(kinds[k].type, 33.41234f + 0.01f * k, -118.45678f - 0.01f * k, "KND", "Kind");
		vec_nav.back().psi_true = kinds[k].psi, vec_nav.back().frq = kinds[k].frq, vec_nav.back().h = -35.0f * k;
	}
	check(3, "airports");
	for (int k = 0; k < 9; k++) {
		mnw.search_type = kinds[k].type;
		terraforge::stg.nav_index = k;
		check(4, "navaid kind " + std::to_string(kinds[k].type));
	}
	// The terrain modes set up the world's drawing: they come last.
	for (int mode : {1, 2}) check(mode, "mode " + std::to_string(mode));
	const float at[3][2] = {{300, 100}, {640, 400}, {990, 690}};
	for (const auto& p : at) {
		SYS_InjectMouseMove(PROG_px(p[0]), PROG_py(p[1]));
		check(0, "strip at " + std::to_string((int)p[0]) + " " + std::to_string((int)p[1]));
	}
}

// Every mode and every kind of navaid, with coordinates west and south of the tile's corner's
// signs, fractions of degrees, headings, frequencies of each kind and a glide slope's angle, and
// the position strip under the map with the mouse at three places on the map: each number
// drawn reads back from the frame as printed, its sign and point included (the strip's latitude
// once had its point in the gap above the longitude's row).
TEST_F(TerraforgeLayout, EveryNumberOfEachModeReadsAsPrinted)
{
	every_mode([this](int mode, const std::string& what) { check_mode(mode, what); });
	EXPECT_TRUE(problems.empty()) << problems.size() << " numbers misread or texts collide:\n" << report();
	if (NR_ready()) {
		EXPECT_GT(numbers_read, 120) << "the modes' numbers were read";
	}
}

// The same modes read frame by frame as a person sees them, each frame before its swap, at
// 1024 x 768 and drawn 1.25 times larger at 1280 x 1024: the numbers standing as words among a
// label's (the map's frequencies "110.30", a list's "9000") read too, and no text lies over
// another or across a panel's or a button's edge.
class TerraforgeLarge : public TerraforgeLayout {
protected:
	TerraforgeLarge() { res_w = 1280, res_h = 1024; }
};

void read_every_mode_live(const std::string& at, int w)
{
	ASSERT_TRUE(LIVE_read_fonts(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"));
	LIVE_start(at);
	every_mode([&](int mode, const std::string& what) {
		setup_for_mode(mode);
		LIVE_where(at + what + ": ");
		MACIBM_event_proc();
		std::string name = what;
		for (char& c : name)
			if (c == ' ') c = '_';
		LIVE_keep_next("tf_live_" + name + (w == 1024 ? "" : "_" + std::to_string(w)));
		MACIBM_event_proc();
	});
	LIVE_stop();
	EXPECT_TRUE(LIVE_problems().empty()) << LIVE_problems().size() << " findings:\n" << LIVE_report();
	if (NR_ready()) {
		EXPECT_GT(LIVE_numbers_read(), 120) << "the modes' numbers were read";
	}
}

TEST_F(TerraforgeLayout, EveryModeReadsAsPrintedFrameByFrame) { read_every_mode_live("", res_w); }

TEST_F(TerraforgeLarge, EveryModeReadsAsPrintedFrameByFrame) { read_every_mode_live("at 1280 x 1024, ", res_w); }
