// The airports mode's record rules without a display (runway numbers, packed thresholds, the
// type list, shoulders, the runway order, the default tower) and the dragging of towers and
// runways on the map, with the mouse state set per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "support/tf_support.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"
#include "framework/hl_thread.h"

using namespace terraforge;
static terraforge::stg_struct& ts = terraforge::stg;

namespace {

class Airports : public ::testing::Test {
protected:
	fs::path dir;
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		tf_record_alerts();
		tf_script_questions({});
		dir = tf_make_install("apt");
		tf_start_blank();
		vec_apt.clear();
		mnw.win_x = mnw.win_y = 0;
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.menu_up = -1;
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		WRL_ask = MACIBM_nuke_alert;
		vec_apt.clear();
		mnw.mouse_clicked = mnw.now_dragging = 0;
		fs::remove_all(dir);
	}
	static vec_rwy_struct runway(const char* num, float len, float width)
	{
		vec_rwy_struct r = zero_rwy;
		std::memcpy(r.num_str, num, 3);
		r.len = len, r.width = width;
		r.lat = 33.5f, r.lon = -118.5f;
		return r;
	}
	// The airports mode's map, zoomed in on (33.5 N, 118.5 W).
	static void airports_map()
	{
		mnw.map_x1_pix = 336, mnw.map_y1_pix = 231, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = 60;
		mnw.map_pix_per_meter = 60.0f * 470.0f;
		centre_on(33.5f, -118.5f, 672.0f, 466.0f);
	}
	// Pans the map so that a point shows at map pixel (x, y).
	static void centre_on(float lat, float lon, float x, float y)
	{
		mnw.map_os_z = lat - (y - mnw.map_y1_pix) / mnw.map_pix_per_meter;
		mnw.map_os_x = lon - (x - mnw.map_x1_pix) / (mnw.map_pix_per_meter * cosf(lat * con.degtorad));
	}
	static void frame(float x, float y, int clicked, int dragging)
	{
		mnw.mx = x, mnw.my = y;
		mnw.mouse_clicked = clicked;
		mnw.now_dragging = dragging;
		WRL_drag_airport(0);
	}
};

}  // namespace

TEST_F(Airports, RunwayNumberRules)
{
	struct {
		const char* typed;
		const char* stored;
	} cases[] = {{"09a", "09C"}, {" 7s", "07x"}, {"27L", "27L"}, {"1bw", "19R"}, {"ykm", "xCR"},
	             {"09c", "09c"}, {"-q9", "-L9"}, {"xxx", "xxx"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		char num[3];
		std::memcpy(num, c.typed, 3);
		int L1[2] = {2, 3}, L2[2] = {1, 4}, L3[2] = {5, 6};
		WRL_rwy_number(num, L1, L2, L3);
		EXPECT_EQ(std::string(num, 3), c.stored);
	}
	// "xxx" lighting: no edge or slope lights, the second end's approach lights as the first's.
	char num[3] = {'x', 'x', 'x'};
	int L1[2] = {2, 3}, L2[2] = {1, 4}, L3[2] = {5, 6};
	WRL_rwy_number(num, L1, L2, L3);
	EXPECT_EQ(L1[0] + L1[1] + L3[0] + L3[1], 0);
	EXPECT_EQ(L2[1], 1);
}

TEST_F(Airports, NumberFieldStepsThroughTheRunwaySymbols)
{
	// One click forward (lower half) or backward on a character, as the stepping field does,
	// then the number rules.
	auto step = [](char c, int by) {
		xchr_to_upper(&c);
		int code = char_to_code(c) + by;
		code = code > 37 ? 0 : (code < 0 ? 37 : code);
		char num[3] = {code_to_char(code), '0', '0'};
		int L[2] = {1, 1}, M[2] = {1, 1}, N[2] = {1, 1};
		WRL_rwy_number(num, L, M, N);
		return num[0];
	};
	const char forward[] = {'9', 'C', 'L', 'R', 'x', 'x'};
	for (int k = 0; k + 1 < 6; k++) EXPECT_EQ(step(forward[k], 1), forward[k + 1]) << forward[k];
	const char backward[] = {'x', 'R', 'L', 'C', '9'};
	for (int k = 0; k + 1 < 5; k++) EXPECT_EQ(step(backward[k], -1), backward[k + 1]) << backward[k];
}

TEST_F(Airports, PackedPairsTypeListAndShoulders)
{
	float d1, d2;
	const float disp = WRL_pack2(300, 150);
	EXPECT_FLOAT_EQ(disp, 300.015f);
	WRL_unpack2(disp, &d1, &d2);
	EXPECT_EQ(d1, 300.0f);
	EXPECT_EQ(intround(d2), 150);  // the field shows whole feet
	EXPECT_EQ(WRL_pack2(d1, d2), disp);  // shown and stored again unchanged

	struct {
		int type, entry, stored;
	} types[] = {{1, 0, 1}, {16, 1, 16}, {17, 2, 17}, {100, 0, 1}, {20, 0, 1}};
	for (const auto& t : types) {
		EXPECT_EQ(WRL_apt_type_entry(t.type), t.entry) << t.type;
		EXPECT_EQ(WRL_apt_type_of_entry(WRL_apt_type_entry(t.type)), t.stored) << t.type;
	}
	EXPECT_EQ(WRL_apt_type_of_entry(2), 17);  // heliport chosen

	// Ticking one shoulder box clears the other; ticking the ticked one clears it.
	EXPECT_EQ(WRL_shoulder_tick(0, 1), 1);
	EXPECT_EQ(WRL_shoulder_tick(1, 2), 2);
	EXPECT_EQ(WRL_shoulder_tick(2, 1), 1);
	EXPECT_EQ(WRL_shoulder_tick(2, 2), 0);
}

TEST_F(Airports, RunwayOrderAndTheSelectionFollowing)
{
	vec_apt_struct a = zero_apt;
	a.rwy = {runway("xxx", 5000, 100), runway("09 ", 2500, 60), runway("18 ", 3000, 45)};
	int sel = 0;
	WRL_rwy_order(&a, &sel);
	EXPECT_EQ(a.rwy[0].len, 3000.0f);
	EXPECT_EQ(a.rwy[1].len, 2500.0f);
	EXPECT_EQ(a.rwy[2].num_str[0], 'x');
	EXPECT_EQ(sel, 2);  // the selected "xxx" runway, now last
	sel = 1;
	a.rwy[1].len = 4000;
	WRL_rwy_order(&a, &sel);
	EXPECT_EQ(a.rwy[0].len, 4000.0f);
	EXPECT_EQ(sel, 0);
	// An upper-case X is not a taxiway mark.
	a.rwy.push_back(runway("X1 ", 9000, 100));
	WRL_rwy_order(&a, &sel);
	EXPECT_EQ(a.rwy[0].num_str[0], 'X');
}

TEST_F(Airports, NewAirportTowerAndAnAirportWithoutRunways)
{
	adddel_apt(1);
	ASSERT_EQ(vec_apt.size(), 1u);
	vec_apt[0].rwy[0].lat = 33.5f, vec_apt[0].rwy[0].lon = -118.5f;
	WRL_default_tower(&vec_apt[0]);
	EXPECT_FLOAT_EQ(vec_apt[0].twr_lat, 33.501f);
	EXPECT_FLOAT_EQ(vec_apt[0].twr_lon, -118.5f);
	// A tower already placed stays.
	vec_apt[0].twr_lat = 33.6f;
	WRL_default_tower(&vec_apt[0]);
	EXPECT_FLOAT_EQ(vec_apt[0].twr_lat, 33.6f);
	// Its last runway deleted: the rules that read the first runway leave it alone.
	ts.rwy_index = 0;
	adddel_rwy(0);
	ASSERT_TRUE(vec_apt[0].rwy.empty());
	vec_apt[0].twr_lat = vec_apt[0].twr_lon = 0.0f;
	WRL_default_tower(&vec_apt[0]);
	EXPECT_EQ(vec_apt[0].twr_lat, 0.0f);
	int sel = 0;
	WRL_rwy_order(&vec_apt[0], &sel);
	ts.mainW_tab = 3;
	frame(500, 400, 1, 1);  // and the dragging finds nothing to grab
	EXPECT_EQ(vec_apt[0].twr_lat, 0.0f);
}

TEST_F(Airports, DraggingGrabsTowerBeforeRunwayAndKeepsTheOffset)
{
	adddel_apt(1);
	vec_apt_struct& a = vec_apt[0];
	a.rwy[0] = runway("09 ", 6000, 150);
	a.rwy[0].psi_true = 90;
	a.twr_lat = 33.5f, a.twr_lon = -118.5f;  // over the runway's middle
	airports_map();
	ts.mainW_tab = 3;
	float tx = ret_x_pix(a.twr_lon, a.twr_lat), ty = ret_y_pix(a.twr_lat);
	ASSERT_TRUE(flt_box(tx, ty, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix));
	// The press a pixel off the tower's point; the drag moves 30 pixels east.
	frame(tx + 0.5f, ty, 1, 1);
	frame(tx + 30.5f, ty, 0, 1);
	EXPECT_NEAR(ret_x_pix(a.twr_lon, a.twr_lat), tx + 30.0f, 0.5f);
	EXPECT_FLOAT_EQ(a.rwy[0].lon, -118.5f);  // the runway under it did not move
	frame(tx + 30.5f, ty, 0, 0);           // released

	// A press on the runway away from the tower grabs it; it keeps its offset from the mouse.
	float rx = tx - 60.0f, ry = ty;
	frame(rx, ry, 1, 1);
	frame(rx, ry + 20.0f, 0, 1);
	EXPECT_NEAR(ret_y_pix(a.rwy[0].lat), ty + 20.0f, 0.5f);
	EXPECT_NEAR(ret_x_pix(a.rwy[0].lon, a.rwy[0].lat), tx, 0.5f);
	frame(rx, ry + 20.0f, 0, 0);

	// A press over the side panel grabs nothing, even where the runway's drawing reaches.
	const float lat = a.rwy[0].lat, lon = a.rwy[0].lon;
	centre_on(lat, lon, mnw.map_x1_pix - 5.0f, 466.0f);
	float px = mnw.map_x1_pix - 5.0f, py = 466.0f;
	frame(px, py, 1, 1);
	frame(px + 40.0f, py + 40.0f, 0, 1);
	EXPECT_EQ(a.rwy[0].lat, lat);
	EXPECT_EQ(a.rwy[0].lon, lon);
}

TEST_F(Airports, ToolsHeldByThePreferencesRule)
{
	struct {
		int obj, vec, obj_held, vec_held;
	} cases[] = {{-2, 15, -2, 15}, {8, 7, 8, 7}, {-3, 6, 0, 7}, {9, 16, 0, 7}};
	for (const auto& c : cases) {
		ts.obj_mode = c.obj, ts.vec_mode = c.vec;
		WRL_hold_settings();
		EXPECT_EQ(ts.obj_mode, c.obj_held) << c.obj;
		EXPECT_EQ(ts.vec_mode, c.vec_held) << c.vec;
	}
}

TEST_F(Airports, AnAirportOnAnotherTileShowsInTheMiddleOfTheMap)
{
	mnw.map_x1_pix = 336, mnw.map_y1_pix = 231, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
	mnw.map_zoom = 1, mnw.map_pix_per_meter = 600, mnw.map_os_x = -119, mnw.map_os_z = 33;
	ts.mainW_tab = 3;
	WRL_forget_point();
	move_to_right_file(34.0954f, -117.235f);
	EXPECT_EQ(env.lat_sou, 34.0f);
	EXPECT_EQ(env.lon_wes, -118.0f);
	EXPECT_EQ(mnw.map_zoom, 20.0f);
	WRL_project_tile();  // the frame's scale
	EXPECT_NEAR(ret_x_pix(-117.235f, 34.0954f), 0.5f * (336 + 1009), 1.0f);
	EXPECT_NEAR(ret_y_pix(34.0954f), 0.5f * (231 + 701), 1.0f);
}

// The editor's save of a database large enough to be read in two parts at once: read back and
// saved again it keeps every airport and every byte, however often (a save that lost or
// repeated airports would shrink or grow the file with each round).
TEST_F(Airports, LargeDatabaseSavedAndReadBackUnchanged)
{
	if (!THREAD_IsInited()) THREAD_InitCount(2);
	const int n = 3000;
	for (int a = 0; a < n; a++) {
		vec_apt_struct ap = zero_apt;
		ap.apt_type = 1;
		std::snprintf(ap.apt_id, sizeof ap.apt_id, "K%04d", a);
		ap.apt_name = "Airport " + std::to_string(a);
		ap.rwy.push_back(runway("09 ", 3000, 45));
		ap.rwy.push_back(runway("18 ", 2500, 60));
		vec_apt.push_back(ap);
	}
	const fs::path file = dir / "Resources" / "Earth nav data" / "apt.dat";
	// Round 0 writes the records built here; from round 1 on the file's own form comes back.
	std::string settled;
	for (int round = 0; round < 4; round++) {
		ASSERT_EQ(IO_apt(1, ""), 1);
		const std::string bytes = tf_read_all(file);
		ASSERT_GT(bytes.size(), 64u * 1024u);  // past the size read in two parts
		if (round == 1) settled = bytes;
		if (round > 1) EXPECT_TRUE(bytes == settled) << round << ": " << bytes.size() << " bytes, not " << settled.size();
		IO_apt(0, "");
		ASSERT_EQ((int)vec_apt.size(), n) << round;
		EXPECT_EQ(std::string(vec_apt.back().apt_id), "K2999");
	}
	EXPECT_EQ(tf_alerts.size(), 0u);
}

// An airport ID is one word of the airport file. IDs as the field and the files give them
// (letters, digits, '-', a comma, one to five characters) are saved and read back as they
// are, by the editor and by the simulator, and saved again byte for byte. An ID that is empty
// or holds a blank would read back as another airport ("KS X San Bernardino Intl" as "KS",
// named "X San Bernardino Intl"): the save refuses it with one notice naming the airport and
// its ID field, writes nothing, and the airports stay unsaved, so Quit asks again.
TEST_F(Airports, AnAirportIdReadsBackAsSavedOrTheSaveIsRefused)
{
	const char* ids[] = {"KSBD", "K1G4", "00AK", "X-1", "K,1", "A", "ABCDE", "x"};
	const int n = (int)std::size(ids);
	for (int a = 0; a < n; a++) {
		vec_apt_struct ap = zero_apt;
		ap.apt_type = 1;
		std::snprintf(ap.apt_id, sizeof ap.apt_id, "%s", ids[a]);
		ap.apt_name = "Field " + std::to_string(a) + " Intl";
		ap.rwy.push_back(runway("09 ", 3000, 45));
		vec_apt.push_back(ap);
	}
	const fs::path file = dir / "Resources" / "Earth nav data" / "apt.dat";
	// The records built here take the file's own form once read back (a runway's surface).
	ASSERT_EQ(IO_apt(1, ""), 1);
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(IO_apt(1, ""), 1);
	const std::string first = tf_read_all(file);
	for (int kind : {APP_TERRAFORGE, APP_VOLARIN}) {
		SCOPED_TRACE(kind == APP_VOLARIN ? "the simulator" : "the editor");
		app_kind = kind;
		vec_apt.clear();
		ASSERT_EQ(IO_apt(0, ""), 1);
		ASSERT_EQ((int)vec_apt.size(), n);
		for (int a = 0; a < n; a++) {
			EXPECT_STREQ(vec_apt[(size_t)a].apt_id, ids[a]);
			EXPECT_EQ(vec_apt[(size_t)a].apt_name, "Field " + std::to_string(a) + " Intl");
		}
	}
	app_kind = APP_TERRAFORGE;
	vec_apt.clear();
	ASSERT_EQ(IO_apt(0, ""), 1);
	ASSERT_EQ(IO_apt(1, ""), 1);
	EXPECT_EQ(tf_read_all(file), first) << "saved again, byte for byte";
	EXPECT_TRUE(tf_alerts.empty());

	const struct {
		const char* id;
		const char* first_line;
	} refused[] = {
	    {"KS X", "This airport's ID holds a blank, so the airports cannot be saved:"},
	    {" KSB", "This airport's ID holds a blank, so the airports cannot be saved:"},
	    {"KSB ", "This airport's ID holds a blank, so the airports cannot be saved:"},
	    {"    ", "This airport has no ID, so the airports cannot be saved:"},
	    {"K\tX", "This airport's ID holds a blank, so the airports cannot be saved:"},
	    {"", "This airport has no ID, so the airports cannot be saved:"},
	};
	for (const auto& c : refused) {
		SCOPED_TRACE(std::string("\"") + c.id + "\"");
		std::memset(vec_apt[0].apt_id, 0, sizeof vec_apt[0].apt_id);
		std::snprintf(vec_apt[0].apt_id, sizeof vec_apt[0].apt_id, "%s", c.id);
		vec_apt[0].apt_name = "San Bernardino Intl";
		tf_alerts.clear();
		ts.apt_dirty = 1;
		APPLICATION_handlemenu(WRL_MENU_SAVE_APT);
		ASSERT_EQ(tf_alerts.size(), 1u);
		EXPECT_EQ(tf_alerts[0].type, 16);
		EXPECT_EQ(tf_alerts[0].lines[0], c.first_line);
		const bool none = std::string(c.id).find_first_not_of(' ') == std::string::npos;
		EXPECT_EQ(tf_alerts[0].lines[1], std::string("Airport: San Bernardino Intl") + (none ? "" : ", ID: " + std::string(c.id)));
		EXPECT_EQ(tf_read_all(file), first) << "the file is as it was";
		EXPECT_EQ(ts.apt_dirty, 1) << "still unsaved";
		// Quit asks to save them; the save is refused again and the editor stays.
		g_done = 0;
		tf_script_questions({1});
		APPLICATION_handlemenu(WRL_MENU_QUIT);
		EXPECT_EQ(g_done, 0);
		EXPECT_EQ(tf_read_all(file), first);
	}
}
