// Results of the airports and navaids modes checked against the files and the simulator: a
// runway drawn and grabbed at the size its file gives (feet), a new navaid saved with a range
// the simulator's receivers accept, its name typed over "Untitled", the lines help, and the
// paths in the notices as the user knows them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "flight/RADIOS.h"
#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "framework/hl_world_fun.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "world/INITNAV.h"
#include "world/IO_navdb.h"
#include "world/RWY_CORNERS.h"

namespace {

terraforge::stg_struct& ts = terraforge::stg;

class EditorResults : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("res");
		tf_start_blank();
		vec_apt.clear();
		vec_nav.clear();
		mnw.win_x = mnw.win_y = 0;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.menu_up = -1;
		mnw.entry_field = 0;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		app_kind = APP_TERRAFORGE;
		vec_apt.clear();
		vec_nav.clear();
		nav_hash.clear();
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.entry_field = 0;
		g_cs_input[0] = 0;
		fs::remove_all(dir);
	}
	// The airports mode's map, zoomed in on (33.5 N, 118.5 W) at 60 x 470 pixels a degree.
	static void airports_map()
	{
		mnw.map_x1_pix = 336, mnw.map_y1_pix = 231, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = 60;
		mnw.map_pix_per_meter = 60.0f * 470.0f;
		mnw.map_os_z = 33.5f - (466.0f - mnw.map_y1_pix) / mnw.map_pix_per_meter;
		mnw.map_os_x = -118.5f - (672.0f - mnw.map_x1_pix) / (mnw.map_pix_per_meter * cosf(33.5f * con.degtorad));
	}
	// One airport at (33.5 N, 118.5 W) with one runway as the editor holds it (feet).
	static vec_rwy_struct& one_runway(float len_ft, float width_ft, float heading)
	{
		adddel_apt(1);
		vec_rwy_struct& r = vec_apt[0].rwy[0];
		r.len = len_ft, r.width = width_ft, r.psi_true = heading;
		r.disp = r.blast = 0.0f;
		r.lat = 33.5f, r.lon = -118.5f;
		vec_apt[0].h = 1000.0f;
		return r;
	}
	// Metres between two points, on a sphere of the planet's radius.
	static double metres(double lat1, double lon1, double lat2, double lon2)
	{
		double dn = (lat2 - lat1) * con.degtorad, de = (lon2 - lon1) * con.degtorad * cos(lat1 * con.degtorad);
		return std::sqrt(dn * dn + de * de) * 6378145.0;
	}
};

}  // namespace

TEST_F(EditorResults, RunwayCornersSpanTheLengthAndWidthOfTheFile)
{
	struct {
		float len_ft, width_ft, heading;
	} cases[] = {{2000, 100, 90}, {7000, 150, 240}, {10500, 200, 3}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.len_ft);
		vec_apt.clear();
		one_runway(c.len_ft, c.width_ft, c.heading);
		float lat[4], lon[4], ele[4];
		plot_build_rwy(0, 0, lat, lon, ele, 0);
		// End to end between the ends' middles; side to side at the first end.
		double len = metres((lat[0] + lat[1]) * 0.5, (lon[0] + lon[1]) * 0.5, (lat[2] + lat[3]) * 0.5,
		                    (lon[2] + lon[3]) * 0.5);
		double width = metres(lat[0], lon[0], lat[1], lon[1]);
		EXPECT_NEAR(len, c.len_ft * 0.3048, c.len_ft * 0.3048 * 0.01);
		EXPECT_NEAR(width, c.width_ft * 0.3048, c.width_ft * 0.3048 * 0.02);
	}
}

TEST_F(EditorResults, ARunwayIsGrabbedOnItselfAndNotPastItsEnd)
{
	vec_rwy_struct& r = one_runway(2000, 100, 90);
	airports_map();
	ts.mainW_tab = 3;
	const float half_deg = 1000.0f * 0.3048f / (111195.0f * cosf(33.5f * con.degtorad));
	struct {
		float along;  // share of the half length east of the middle
		int grabbed;
	} cases[] = {{0.5f, 1}, {0.9f, 1}, {1.3f, 0}, {2.5f, 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.along);
		r.lat = 33.5f, r.lon = -118.5f;
		vec_apt[0].twr_lat = 33.6f, vec_apt[0].twr_lon = -118.5f;  // the tower off the map
		float x = ret_x_pix(-118.5f + c.along * half_deg, 33.5f), y = ret_y_pix(33.5f);
		ASSERT_TRUE(flt_box(x, y, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix));
		for (int f = 0; f < 3; f++) {  // press, drag 20 pixels north, release
			mnw.mx = x, mnw.my = y + (f ? 20.0f : 0.0f);
			mnw.mouse_clicked = f == 0;
			mnw.now_dragging = f < 2;
			WRL_drag_airport(0);
		}
		EXPECT_EQ(r.lat != 33.5f, c.grabbed == 1) << r.lat;
	}
}

TEST_F(EditorResults, ANewNavaidIsSavedWithItsTypesRangeAndReceivedInTheSimulator)
{
	// The types as the shipped data has them, each with a receiver that hears it.
	struct {
		int type, frq;
		float range_nm;
		int receiver;
	} cases[] = {{3, 11350, 130, 0}, {12, 11350, 18, 0}, {2, 350, 25, 2}};
	for (const auto& c : cases) {
		const int at = WRL_nav_add(c.type);
		vec_nav_struct& v = vec_nav[(size_t)at];
		EXPECT_EQ(v.sqr_range_deg, c.range_nm) << c.type;
		v.lat = 34.2f, v.lon = -117.4f, v.h = 1000.0f, v.frq = c.frq;
		std::snprintf(v.nav_id, sizeof v.nav_id, "T%d", c.type);
	}
	// A navaid added next to one of its type takes that one's range.
	vec_nav[0].sqr_range_deg = 60.0f;
	EXPECT_EQ(WRL_nav_new_range(vec_nav[0].type), 60.0f);
	vec_nav[0].sqr_range_deg = 25.0f;
	ASSERT_EQ(IO_nav(1), 1);

	// The simulator reads the file and tunes each navaid from 30 nm away.
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	set_planet_specs(0);
	vec_nav.clear();
	ASSERT_EQ(IO_nav(0), 1);
	flt_struct keep_flt = flt[0];
	nav = nav_struct{};
	flt[0] = flt_struct{};
	veh[0].num_engines = 1;
	::stg.battery = ::stg.avionics = 1;
	flt[0].ENGN_bat_volt[0] = 24.0f;
	mnw.prd_FM = 0.05f;
	flt[0].dob_lat = 34.7, flt[0].dob_lon = -117.4, flt[0].dob_ele = 2000.0;
	xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, flt[0].dob_lat, flt[0].dob_lon, flt[0].dob_ele);
	flt[0].cos_phi = flt[0].cos_the = 1.0f;
	RADIO_reset();
	for (const auto& c : cases) {
		SCOPED_TRACE(c.type);
		nav.Nfreq[c.receiver] = c.frq;
		RADIO_reception();
		if (c.type == 12)
			EXPECT_EQ(nav.has_dme[c.receiver], 1);
		else
			EXPECT_EQ(nav.nav_type[c.receiver], c.type);
	}
	flt[0] = keep_flt;
	nav = nav_struct{};
	::stg.battery = ::stg.avionics = 0;
}

TEST_F(EditorResults, TypingANewNavaidsNameReplacesUntitled)
{
	vec_nav_struct v{};
	v.type = 3, v.nav_name = "Seal Beach";
	std::memcpy(v.nav_id, "SBD", 4);
	vec_nav.push_back(v);
	ts.mainW_tab = 4;
	mnw.search_type = 3;
	// A frame after keys: each typed character is added to the text being typed, as the
	// kit's key handling does; a '<' takes the last one back.
	auto frame = [](const char* keys) {
		for (const char* k = keys ? keys : ""; *k; k++) {
			size_t n = std::strlen(g_cs_input);
			if (*k == '<') {
				if (n > 0) g_cs_input[n - 1] = 0;
			} else if (n + 1 < sizeof g_cs_input)
				g_cs_input[n] = *k, g_cs_input[n + 1] = 0;
		}
		mnw.mx = mnw.my = 600;
		mnw.mouse_clicked = 0;
		handle_nav();
	};
	const int at = WRL_nav_add(3);
	frame(nullptr);
	EXPECT_EQ(vec_nav[(size_t)at].nav_name, "Untitled");  // shown until a key is typed
	frame("B");                                           // the first key
	EXPECT_EQ(vec_nav[(size_t)at].nav_name, "B");
	frame("ig");
	EXPECT_EQ(vec_nav[(size_t)at].nav_name, "Big");
	frame("<<<");  // every key taken back: the name is the empty text being typed
	EXPECT_EQ(vec_nav[(size_t)at].nav_name, "");
	// A second new navaid left untyped keeps "Untitled" when the editing moves on.
	const int next = WRL_nav_add(3);
	frame(nullptr);
	mnw.entry_field = 0;
	frame(nullptr);
	EXPECT_EQ(vec_nav[(size_t)next].nav_name, "Untitled");
	EXPECT_EQ(vec_nav[0].nav_name, "Seal Beach");
}

TEST_F(EditorResults, PathsInNoticesAreTheUsersPaths)
{
	struct {
		std::string stored, shown;
	} cases[] = {
	    {app_path + "Custom Scenery:My Place:custom objects:hut.obj", "Custom Scenery/My Place/custom objects/hut.obj"},
	    {app_path + "Aircraft:General Aviation:Trainer.acf", "Aircraft/General Aviation/Trainer.acf"},
	    {"/elsewhere/objects:hut.obj", "/elsewhere/objects/hut.obj"},
	    {"", ""}};
	for (const auto& c : cases) EXPECT_EQ(path_for_user(c.stored), c.shown) << c.stored;

	// The object refused for lying outside the custom scenery folder is named as the user knows it.
	tf_alerts.clear();
	EXPECT_EQ(WRL_custom_object_usable(app_path + "Resources:objects:hut.obj"), 0);
	ASSERT_EQ(tf_alerts.size(), 1u);
	EXPECT_EQ(tf_alerts[0].lines[1], "Resources/objects/hut.obj");
}

TEST_F(EditorResults, TheLinesHelpSaysEachClickLaysANewLine)
{
	// Each click of a new-line tool lays a short line of its own (the tool never adds nodes to
	// the last line): the help must not promise a node per click.
	ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text:english:Terraforge.txt", stl.text), 1);
	std::string help;
	for (int n = 3; n <= 8; n++) help += stl.text[n] + " ";
	EXPECT_EQ(help.find("for each node"), std::string::npos) << help;
	EXPECT_NE(help.find("each click on the map lays a short new line"), std::string::npos) << help;
	EXPECT_NE(help.find("insert adds"), std::string::npos) << help;
}

// A navaid ID is one word of the navaid file. IDs as the field and the files give them are
// saved and read back as they are, by the editor and by the simulator, and saved again byte
// for byte. A navaid whose ID is empty or holds a blank (a new navaid before its ID is typed
// holds four blanks) would read back with its name's first word as its ID: the save refuses
// it with one notice naming the navaid and its ID field, writes nothing, and the navaids stay
// unsaved.
TEST_F(EditorResults, ANavaidIdReadsBackAsSavedOrTheSaveIsRefused)
{
	const char* ids[] = {"SBD", "PDZ", "A", "ABCD", "X-1", "K,1", "9"};
	const int types[] = {2, 3, 4, 5, 6, 12, 3};
	const int n = (int)std::size(ids);
	for (int k = 0; k < n; k++) {
		vec_nav_struct v{};
		v.type = types[k];
		v.lat = 34.0f + 0.1f * (float)k, v.lon = -117.0f, v.h = 1000.0f, v.frq = 11000 + k;
		v.sqr_range_deg = 40.0f;
		std::snprintf(v.nav_id, sizeof v.nav_id, "%s", ids[k]);
		v.nav_name = "Beacon " + std::string(1, (char)('A' + k)) + " Two";
		vec_nav.push_back(v);
	}
	const fs::path file = dir / "Resources" / "Earth nav data" / "nav.dat";
	ASSERT_EQ(IO_nav(1), 1);
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(IO_nav(1), 1);
	const std::string first = tf_read_all(file);
	auto id_of = [&](const std::string& name) {
		for (const vec_nav_struct& v : vec_nav)
			if (v.nav_name == name) return std::string(v.nav_id);
		return std::string("(no navaid named ") + name + ")";
	};
	for (int kind : {APP_TERRAFORGE, APP_VOLARIN}) {
		SCOPED_TRACE(kind == APP_VOLARIN ? "the simulator" : "the editor");
		app_kind = kind;
		vec_nav.clear();
		ASSERT_EQ(IO_nav(0), 1);
		for (int k = 0; k < n; k++) EXPECT_EQ(id_of("Beacon " + std::string(1, (char)('A' + k)) + " Two"), ids[k]);
	}
	app_kind = APP_TERRAFORGE;
	vec_nav.clear();
	ASSERT_EQ(IO_nav(0), 1);
	ASSERT_EQ(IO_nav(1), 1);
	EXPECT_EQ(tf_read_all(file), first) << "saved again, byte for byte";
	EXPECT_TRUE(tf_alerts.empty());

	const struct {
		const char *id, *first_line;
	} refused[] = {
	    {"    ", "This navaid has no ID, so the navaids cannot be saved:"},
	    {"", "This navaid has no ID, so the navaids cannot be saved:"},
	    {"S X", "This navaid's ID holds a blank, so the navaids cannot be saved:"},
	    {" SB", "This navaid's ID holds a blank, so the navaids cannot be saved:"},
	};
	for (const auto& c : refused) {
		SCOPED_TRACE(std::string("\"") + c.id + "\"");
		std::memset(vec_nav[0].nav_id, 0, sizeof vec_nav[0].nav_id);
		std::snprintf(vec_nav[0].nav_id, sizeof vec_nav[0].nav_id, "%s", c.id);
		tf_alerts.clear();
		ts.nav_dirty = 1;
		APPLICATION_handlemenu(WRL_MENU_SAVE_NAV);
		ASSERT_EQ(tf_alerts.size(), 1u);
		EXPECT_EQ(tf_alerts[0].type, 16);
		EXPECT_EQ(tf_alerts[0].lines[0], c.first_line);
		const bool none = std::string(c.id).find_first_not_of(' ') == std::string::npos;
		EXPECT_EQ(tf_alerts[0].lines[1], "Navaid: " + vec_nav[0].nav_name + (none ? "" : ", ID: " + std::string(c.id)));
		EXPECT_EQ(tf_read_all(file), first) << "the file is as it was";
		EXPECT_EQ(ts.nav_dirty, 1) << "still unsaved";
	}
}
