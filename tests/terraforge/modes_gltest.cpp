// Terraforge's objects, lines, airports and navaids modes on a real OpenGL context (Xvfb), in
// this process, one frame at a time with the mouse and the typed text set per frame: buttons
// and map clicks reach the records, the typed text reaches only the field being edited, and an
// identifier keeps four characters. Showing the shipped airports changes none of their bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "tests/graphics/support/gfx_support.h"
#include "world/IO_apt.h"
#include "world/INITNAV.h"

using namespace terraforge;
static terraforge::stg_struct& ts = terraforge::stg;

namespace {

class ModeFrames : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		GFXT_reset_drawing_state("tf_modes");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		g_OGL_inited = 0;  // the tile switches of these frames load no textures
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("frames");
		tf_start_blank();
		WRL_forget_point();
		vec_apt.clear();
		vec_nav.clear();
		mnw.top_win = 0, mnw.menu_up = -1, mnw.entry_field = 0;
		mnw.map_x1_pix = 336, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
		WRL_project_tile();
		std::memset(g_cs_input, 0, sizeof g_cs_input);
	}
	void TearDown() override
	{
		for (const tf_alert& a : tf_alerts) EXPECT_NE(a.type, 17) << a.lines[0];  // no fatal alert
		ALERT_SetTestHook(nullptr);
		WRL_ask = MACIBM_nuke_alert;
		vec_apt.clear();
		vec_nav.clear();
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.entry_field = 0;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		for (std::string& t : stl.text) t.clear();  // a test may have read the program's texts
		MACIBM_releasecontext();
		fs::remove_all(dir);
	}
	// One frame of a mode with the mouse at (x, y), pressed this frame or not.
	static void frame(void (*mode)(), float x, float y, int clicked)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = clicked;
		mnw.now_dragging = clicked;
		glClear(GL_COLOR_BUFFER_BIT);
		mode();
		mnw.mouse_clicked = mnw.now_dragging = 0;
	}
	static void add_nav(int type, float lat, float lon, const char* id, const char* name)
	{
		vec_nav_struct v{};
		v.type = type, v.lat = lat, v.lon = lon;
		std::snprintf(v.nav_id, sizeof v.nav_id, "%s", id);
		v.nav_name = name;
		vec_nav.push_back(v);
	}
};

}  // namespace

TEST_F(ModeFrames, AirportFieldsTakeTypedTextOnlyWhenEdited)
{
	adddel_apt(1);
	vec_apt_struct& a = vec_apt[0];
	a.apt_name = "San Bernardino", std::snprintf(a.apt_id, sizeof a.apt_id, "KSBD");
	a.rwy[0].lat = 33.5f, a.rwy[0].lon = -118.5f;
	std::memcpy(a.rwy[0].num_str, "06 ", 3);
	ts.mainW_tab = 3;
	std::snprintf(g_cs_input, sizeof g_cs_input, "KSB");  // the search text
	frame(handle_apt, 600, 600, 0);
	EXPECT_EQ(a.apt_name, "San Bernardino");
	EXPECT_STREQ(a.apt_id, "KSBD");
	EXPECT_FLOAT_EQ(a.twr_lat, 33.501f);  // the default tower, the next frame
	EXPECT_EQ(std::string(a.rwy[0].num_str, 3), "060");  // a blank becomes 0

	// The name field being edited takes the typed text.
	mnw.entry_field = 2;
	std::snprintf(g_cs_input, sizeof g_cs_input, "Norton");
	frame(handle_apt, 600, 600, 0);
	EXPECT_EQ(vec_apt[0].apt_name, "Norton");
	EXPECT_STREQ(vec_apt[0].apt_id, "KSBD");

	// The add-runway button.
	mnw.entry_field = 0;
	frame(handle_apt, 150, 689, 1);
	EXPECT_EQ(vec_apt[0].rwy.size(), 2u);
	EXPECT_EQ(ts.apt_dirty, 1);
	// Both runways deleted: the airport's fields still show, nothing reads a runway.
	frame(handle_apt, 150, 664, 1);
	frame(handle_apt, 150, 664, 1);
	ASSERT_TRUE(vec_apt[0].rwy.empty());
	frame(handle_apt, 600, 600, 0);
	EXPECT_EQ(vec_apt[0].apt_name, "Norton");
}

// The airport ID is one word of the airport file: its field takes no blank as it is typed;
// the name field beside it keeps its blanks.
TEST_F(ModeFrames, AirportIdFieldTakesNoBlank)
{
	adddel_apt(1);
	vec_apt[0].apt_name = "San Bernardino Intl", std::snprintf(vec_apt[0].apt_id, sizeof vec_apt[0].apt_id, "KSBD");
	vec_apt[0].rwy[0].lat = 33.5f, vec_apt[0].rwy[0].lon = -118.5f;
	ts.mainW_tab = 3;
	const struct {
		const char *typed, *id;
	} cases[] = {{"KS X", "KSX"}, {" K1", "K1"}, {"    ", ""}, {"K 2 ", "K2"}, {"KSBD", "KSBD"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string("\"") + c.typed + "\"");
		mnw.entry_field = 3;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		std::snprintf(g_cs_input, sizeof g_cs_input, "%s", c.typed);
		frame(handle_apt, 600, 600, 0);
		EXPECT_STREQ(vec_apt[0].apt_id, c.id);
		EXPECT_STREQ(g_cs_input, c.id) << "the typing holds no blank";
		frame(handle_apt, 600, 600, 0);
		EXPECT_STREQ(vec_apt[0].apt_id, c.id);
	}
	mnw.entry_field = 2;
	std::snprintf(g_cs_input, sizeof g_cs_input, "Norton AFB");
	frame(handle_apt, 600, 600, 0);
	EXPECT_EQ(vec_apt[0].apt_name, "Norton AFB");
	mnw.entry_field = 0;
}

TEST_F(ModeFrames, NavaidAddedTypedAndItsIdentifierCut)
{
	add_nav(3, 33.5f, -118.5f, "SBD", "Seal Beach");
	add_nav(12, 33.6f, -118.6f, "PDZ", "Paradise");
	add_nav(13, 33.7f, -118.7f, "XYZ", "Other");
	ts.mainW_tab = 4;
	mnw.search_type = 12;
	ts.nav_index = 1;
	frame(handle_nav, 600, 600, 0);
	EXPECT_EQ(vec_nav[1].nav_name, "Paradise");
	frame(handle_nav, 70, 664, 1);  // add
	ASSERT_EQ(vec_nav.size(), 4u);
	EXPECT_EQ(vec_nav[2].type, 12);
	EXPECT_EQ(vec_nav[2].nav_name, "Untitled");
	EXPECT_EQ(ts.nav_index, 2);
	EXPECT_EQ(mnw.entry_field, 2);
	EXPECT_EQ(ts.nav_dirty, 1);
	// Typing its name: the shorter identifier field shown beside it does not cut the text.
	std::snprintf(g_cs_input, sizeof g_cs_input, "Big Bear");
	frame(handle_nav, 600, 600, 0);
	frame(handle_nav, 600, 600, 0);
	EXPECT_EQ(vec_nav[2].nav_name, "Big Bear");
	EXPECT_STREQ(vec_nav[2].nav_id, "    ");
	// Its identifier typed with five characters keeps four.
	mnw.entry_field = 3;
	std::snprintf(g_cs_input, sizeof g_cs_input, "ABCDE");
	vec_nav[2].lat = 33.2f, vec_nav[2].lon = -118.2f;
	frame(handle_nav, 600, 600, 0);
	EXPECT_STREQ(vec_nav[2].nav_id, "ABCD");
	EXPECT_EQ(vec_nav[2].nav_name, "Big Bear");
	EXPECT_STREQ(vec_nav[1].nav_id, "PDZ");
	// A map click near the type-3 navaid selects it and shows its type (the whole tile shown).
	mnw.entry_field = 0;
	mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
	WRL_project_tile();
	frame(handle_nav, ret_x_pix(-118.5f, 33.5f) + 2, ret_y_pix(33.5f), 1);
	EXPECT_EQ(ts.nav_index, 0);
	EXPECT_EQ(mnw.search_type, 3);
}

// The navaid ID is one word of the navaid file too: its field takes no blank as it is typed.
TEST_F(ModeFrames, NavaidIdFieldTakesNoBlank)
{
	add_nav(3, 33.5f, -118.5f, "SBD", "Seal Beach");
	ts.mainW_tab = 4;
	mnw.search_type = 3;
	ts.nav_index = 0;
	const struct {
		const char *typed, *id;
	} cases[] = {{"S X", "SX"}, {" PDZ", "PDZ"}, {"    ", ""}, {"A B C", "ABC"}, {"SBD", "SBD"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string("\"") + c.typed + "\"");
		mnw.entry_field = 3;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		std::snprintf(g_cs_input, sizeof g_cs_input, "%s", c.typed);
		frame(handle_nav, 600, 600, 0);
		EXPECT_STREQ(vec_nav[0].nav_id, c.id);
		EXPECT_STREQ(g_cs_input, c.id) << "the typing holds no blank";
	}
	EXPECT_EQ(vec_nav[0].nav_name, "Seal Beach");
	mnw.entry_field = 0;
}

TEST_F(ModeFrames, ObjectsAndLinesByMapClicks)
{
	ts.mainW_tab = 1;
	ts.obj_mode = 3;
	frame(handle_obs, ret_x_pix(-118.5f, 33.5f), ret_y_pix(33.5f), 1);
	ASSERT_EQ(buc[0][0].vec_ins.size(), 1u);
	EXPECT_NEAR(buc[0][0].vec_ins[0].xyzpsi[2], 33.5f, 0.01f);
	frame(handle_obs, 600, 600, 0);  // the selected obstacle's height field shows
	EXPECT_EQ(buc[0][0].vec_ins[0].xyzpsi[3], 0.0f);

	ts.mainW_tab = 2;
	ts.vec_mode = 10;
	frame(handle_vec, ret_x_pix(-118.5f, 33.5f), ret_y_pix(33.5f), 1);
	ASSERT_EQ(buc[0][0].vec_roads.size(), 2u);
	// Move the new road's first node: select it with the move tool, then drag.
	ts.vec_mode = 7;
	float x = ret_x_pix(buc[0][0].vec_roads[0].data[1], buc[0][0].vec_roads[0].data[0]);
	float y = ret_y_pix(buc[0][0].vec_roads[0].data[0]);
	frame(handle_vec, x, y, 1);
	EXPECT_EQ(ts.vec_ind_sel, 0);
	frame(handle_vec, x + 40, y + 40, 1);
	EXPECT_NEAR(buc[0][0].vec_roads[0].data[0], ret_lat(y + 40), 1e-4f);
	EXPECT_EQ(ts.env_dirty, 1);
}

// The shipped airports, each runway of each airport shown in the airports mode for a frame
// with the mouse away from every field, then saved: the file comes back byte for byte. A field
// that rewrote what it shows (a lights code out of the lists' form, a packed pair, a runway
// number, a type) would change data the user never touched. Left out are the airports the mode
// rearranges by its own rules whenever it shows them: those without a tower (given the default
// tower position) and those whose runways are not in its order (longest first).
TEST_F(ModeFrames, ShippedAirportsShownAndSavedAreUnchanged)
{
	const fs::path shipped = fs::path(VL_INSTALL_DIR) / "Resources" / "Earth nav data" / "apt.dat";
	const fs::path copy = dir / "Resources" / "Earth nav data" / "apt.dat";
	const std::string bytes = tf_read_all(shipped);
	ASSERT_GT(bytes.size(), 1000u);
	tf_write_all(copy, bytes);
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_GT(vec_apt.size(), 10u);
	ASSERT_STREQ(vec_apt[0].apt_id, "KSBD");  // among those shown
	// The program's texts: the choice lists of the runway fields hold their entries.
	ASSERT_EQ(MNW_read_lang_texts(std::string(VL_INSTALL_DIR) + "/Resources/text:english:Terraforge.txt", stl.text), 1);
	ts.mainW_tab = 3;
	size_t shown = 0;
	auto rearranged = [](const vec_apt_struct& a) {
		if (std::fabs(a.twr_lat) < 0.01f && std::fabs(a.twr_lon) < 0.01f) return true;
		vec_apt_struct ordered = a;
		int sel = 0;
		WRL_rwy_order(&ordered, &sel);
		for (size_t r = 0; r < a.rwy.size(); r++)
			if (std::memcmp(ordered.rwy[r].num_str, a.rwy[r].num_str, 3) != 0) return true;
		return false;
	};
	ASSERT_FALSE(rearranged(vec_apt[0]));
	for (int a = 0; a < (int)vec_apt.size(); a++)
		for (int r = 0; r < (int)vec_apt[(size_t)a].rwy.size(); r++) {
			if (rearranged(vec_apt[(size_t)a])) break;
			ts.apt_index = a, ts.rwy_index = r;
			frame(handle_apt, 2, 2, 0);
			ASSERT_EQ(ts.apt_index, a);
			shown++;
		}
	EXPECT_GT(shown, 20u);
	ASSERT_EQ(IO_apt(1, ""), 1);
	const std::string saved = tf_read_all(copy);
	size_t at = 0;
	while (at < bytes.size() && at < saved.size() && bytes[at] == saved[at]) at++;
	const size_t line = bytes.rfind('\n', at) == std::string::npos ? 0 : bytes.rfind('\n', at) + 1;
	EXPECT_TRUE(saved == bytes) << "first difference in the line: " << bytes.substr(line, bytes.find('\n', at) - line)
	                            << "\nsaved as: " << saved.substr(line, saved.find('\n', at) - line);
}
