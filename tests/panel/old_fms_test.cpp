// The legacy flight-management unit, its once-a-second plan pass, the pathway display's
// head-up styles and the pathway and bomb camera display, through the kit's recordings (2-D
// and 3-D), with the mouse set in mnw and a small navigation database built here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_fms.h"
#include "panel/old_gl3.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_fms.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_fixture_fms.h"
#include "tests/panel/support/legacy_recording.h"

namespace {

vec_apt_struct airport(const char* id, const char* name, float lat, float lon)
{
	vec_apt_struct a{};
	snprintf(a.apt_id, sizeof(a.apt_id), "%s", id);
	a.apt_name = name;
	vec_rwy_struct r{};
	r.lat = lat, r.lon = lon;
	a.rwy.push_back(r);
	return a;
}

std::vector<int> dialog_calls;
int no_file(int window, int, std::string*, std::string*)
{
	dialog_calls.push_back(window);
	return 0;  // cancelled: the plan stays
}
std::string plan_path;
int plan_file(int window, int, std::string*, std::string* path)
{
	dialog_calls.push_back(window);
	*path = plan_path;
	return 1;
}
std::vector<std::string> notices;
void keep_notice(int, const std::string lines[4], int, const char*, int) { notices.push_back(lines[0]); }

class OldFms : public ::testing::Test {
protected:
	std::vector<OLD_rec> recs;
	std::vector<OLD_rec3> recs3;
	void SetUp() override
	{
		OGL_init_colors();
		CON_set_conversions();
		std::memset(&veh[0], 0, sizeof(veh_struct));
		std::memset(&flt[0], 0, sizeof(flt_struct));
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&nav, 0, sizeof(nav));
		veh[0].num_engines = 1;
		stg.battery = stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.win_x = 400, mnw.win_y = 300;
		mnw.mx = mnw.my = -5000;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.menu_up = -1, mnw.puff1 = 0;
		msc.show_hotspots = 0;
		ren.night_vision_on = 0;
		ins_type = 374, ins_size = 1.0f, ins_index = 0;
		env.planet = 0;
		env.lat_sou = 34.0f, env.lon_wes = -118.0f;
		con.planet_rad = 6378145.0f;
		// Two airports share an identifier; the aircraft is near the second.
		vec_apt = {airport("KAAA", "FAR FIELD", 40.0f, -100.0f), airport("KAAA", "NEAR FIELD", 34.1f, -117.2f),
		           airport("KBBB", "OTHER FIELD", 34.3f, -117.0f)};
		vec_nav.clear(), vec_fix.clear(), vec_rwy_geo.clear();
		apt_lcl_max = -1;
		flt[0].dob_lat = 34.0, flt[0].dob_lon = -117.0;
		OLD_fms_reset();
		OLD_hits_reset();
		FMS_file_dialog = no_file;
		dialog_calls.clear();
		OLD_recorder = &recs;
		OLD_recorder3 = &recs3;
	}
	void TearDown() override
	{
		OLD_recorder = nullptr;
		OLD_recorder3 = nullptr;
		vec_apt.clear(), vec_rwy_geo.clear();
		apt_lcl_max = -1;
		ins_size = 1.0f;
	}
	void frame()
	{
		recs.clear(), recs3.clear();
		OLD_update_FMS();
		mnw.mouse_clicked = 0;
		mnw.mx = mnw.my = -5000;
	}
	void click(float x, float y)
	{
		mnw.mx = mnw.win_x + x * ins_size, mnw.my = mnw.win_y + y * ins_size;
		mnw.mouse_clicked = 1;
		frame();
	}
	void pad(char ch)
	{
		static const char keys[5][9] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "lsUVWXYZ"};
		for (int j = 0; j < 5; j++)
			for (int i = 0; i < 8; i++)
				if (keys[j][i] == ch) return click(-60.0f + 17 * i, -26.0f - 15 * j);
		FAIL() << ch;
	}
	void type(const std::string& s)
	{
		for (char c : s) pad(c);
	}
	// Upper function row (0 clear, 1 previous, 2 next, 3 delete, 4 direct) and type keys
	// (0 APT, 1 VOR, 2 NDB, 3 FIX, 4 L/L).
	void fn(int k) { click(-56.0f + 23 * k, 12); }
	void type_key(int k) { click(-56.0f + 23 * k, -6); }
	void sign() { click(59, -7); }
	std::vector<std::string> texts() const { return LEGACY_REC_texts(recs); }
	bool has_text(const std::string& s) const
	{
		for (auto& t : texts())
			if (t == s) return true;
		return false;
	}
	// The recorded text or number at slot point (x, y).
	const OLD_rec* at(int kind, float x, float y) const
	{
		for (const auto& q : recs)
			if (q.kind == kind && std::fabs(q.x[0] - mnw.win_x - x) < 0.01f && std::fabs(q.y[0] - mnw.win_y - y) < 0.01f)
				return &q;
		return nullptr;
	}
	int count3(int op) const
	{
		int n = 0;
		for (auto& r : recs3) n += r.op == op;
		return n;
	}
};

// ---------------------------------------------------------------- keys and entry resolution

TEST_F(OldFms, TypedIdentifierOnEntryZeroResolvesNearTheAircraftAndBecomesTheGpsDestination)
{
	type_key(0);
	type("KAAA");
	EXPECT_EQ(nav.fms_type[0], 1);
	EXPECT_STREQ(nav.fms_idstr[0], "KAAA");
	EXPECT_EQ(nav.fms_index[0], 1);  // the near one of the two
	EXPECT_NEAR(nav.fms_lat[0], 34.1f, 1e-4);
	EXPECT_STREQ(nav.nav_id[4], "KAAA");
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.gps_use_index, 1);
	frame();
	EXPECT_TRUE(has_text("NEAR FIELD"));
	EXPECT_TRUE(has_text("APT"));
	// Each type key sets its type on the shown entry.
	const int types[5] = {1, 3, 2, 11, 13};
	for (int k = 0; k < 5; k++) {
		type_key(k);
		EXPECT_EQ(nav.fms_type[0], types[k]) << k;
	}
}

TEST_F(OldFms, LatitudeLongitudeTypedWithSkipsIsPutInFormAndRead)
{
	struct {
		const char* keys;  // 's' the sign key
		const char* text;
		float lat, lon;
	} cases[] = {
	    // A digit on a sign place reads as '+'; the point and the blank are stepped over.
	    {"03450s11725", "+34.50 -117.25", 34.50f, -117.25f},
	    {"s1234", "-12.34 +000.00", -12.34f, 0.0f},
	    // Beyond the poles the latitude is held; the longitude wraps.
	    {"09500", "+95.00 +000.00", 90.0f, 0.0f},
	    {"00000s20000", "+00.00 -200.00", 0.0f, 160.0f},
	};
	for (auto& c : cases) {
		std::memset(nav.fms_idstr[1], 0, sizeof nav.fms_idstr[1]);
		nav.fms_disp_index = 1;
		type_key(4);
		click(-76, 59);  // identifier line: cursor to 0
		for (const char* k = c.keys; *k; k++) {
			if (*k == 's') sign();
			else pad(*k);
		}
		EXPECT_STREQ(nav.fms_idstr[1], c.text) << c.keys;
		EXPECT_NEAR(nav.fms_lat[1], c.lat, 1e-3) << c.keys;
		EXPECT_NEAR(nav.fms_lon[1], c.lon, 1e-3) << c.keys;
	}
	frame();
	EXPECT_TRUE(has_text("    ---lat ----lon"));
}

TEST_F(OldFms, BackKeyStopsOnSkippedPlacesAndAtZero)
{
	nav.fms_type[0] = 13;
	OLD_fms_state().entry_char = 13;
	const int expect[] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
	for (int e : expect) {
		pad('<');
		EXPECT_EQ(OLD_fms_state().entry_char, e);
	}
}

TEST_F(OldFms, AltitudeModeLettersOnlyMoveAndTheSignKeyLeavesNoWriteOutside)
{
	click(76, 39);  // altitude line
	EXPECT_EQ(OLD_fms_state().entry_alt, 1);
	type("1A2>");
	EXPECT_EQ(std::string(nav.fms_altstr[0], 1), "1");
	EXPECT_EQ(nav.fms_altstr[0][1], 0);
	EXPECT_EQ(nav.fms_altstr[0][2], '2');
	EXPECT_EQ(nav.fms_altstr[0][3], 0);
	EXPECT_EQ(OLD_fms_state().entry_char, 4);
	// The sign key counts on to 13 in either mode; digits after it stay in the altitude text.
	std::strcpy(nav.fms_altstr[1], "777");
	std::memset(nav.fms_altstr[0], 0, sizeof nav.fms_altstr[0]);
	OLD_fms_state().entry_char = 4;
	sign();
	sign();
	sign();
	EXPECT_GT(OLD_fms_state().entry_char, 4);
	type("9");
	type("8");
	EXPECT_STREQ(nav.fms_altstr[1], "777");
	EXPECT_EQ(nav.fms_altstr[0][5], 0);
	EXPECT_EQ(nav.fms_altstr[0][4], '9');
	EXPECT_EQ(nav.fms_altstr[0][0], '8');
	EXPECT_LE(OLD_fms_state().entry_char, 4);
}

TEST_F(OldFms, FunctionKeys)
{
	for (int e = 0; e < 3; e++) {
		nav.fms_type[e] = 3, nav.fms_lat[e] = 34 + e, nav.fms_lon[e] = -117;
		std::strcpy(nav.fms_idstr[e], "ABC"), std::strcpy(nav.fms_altstr[e], "5000");
		nav.fms_index[e] = 7;
	}
	// Delete keeps the position and the record index.
	nav.fms_disp_index = 1;
	fn(3);
	EXPECT_EQ(nav.fms_type[1], 0);
	EXPECT_STREQ(nav.fms_idstr[1], "     ");
	EXPECT_EQ(nav.fms_altstr[1][0], 0);
	EXPECT_FLOAT_EQ(nav.fms_lat[1], 35);
	EXPECT_EQ(nav.fms_index[1], 7);
	// Direct-to: the shown entry becomes active; the GPS identifier text stays.
	std::strcpy(nav.nav_id[4], "OLD");
	nav.fms_disp_index = 2;
	fn(4);
	EXPECT_EQ(nav.fms_next_index, 2);
	EXPECT_EQ(nav.gps_type, 3);
	EXPECT_EQ(nav.gps_use_index, 7);
	EXPECT_STREQ(nav.nav_id[4], "OLD");
	// Previous on the first entry and next on the last stay.
	nav.fms_disp_index = 0;
	fn(1);
	EXPECT_EQ(nav.fms_disp_index, 0);
	nav.fms_disp_index = 99;
	fn(2);
	EXPECT_EQ(nav.fms_disp_index, 99);
	fn(1);
	EXPECT_EQ(nav.fms_disp_index, 98);
	// Clear: every entry empty, entry 0 active, an empty GPS destination of type 0.
	fn(0);
	for (int e = 0; e < 100; e++) {
		EXPECT_EQ(nav.fms_type[e], 0);
		EXPECT_EQ(nav.fms_idstr[e][0], 0);
		EXPECT_EQ(nav.fms_lat[e], 0);
	}
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_EQ(nav.fms_disp_index, 98);
	EXPECT_STREQ(nav.nav_id[4], "");
	EXPECT_EQ(nav.gps_type, 0);
}

TEST_F(OldFms, LoadSaveMenuAndPower)
{
	nav.fms_type[0] = 1;
	std::strcpy(nav.fms_idstr[0], "KBBB");
	click(-60, -86);  // load
	click(-43, -86);  // save
	EXPECT_EQ(dialog_calls.size(), 2u);
	// The load resolves entry 0 again and makes it the GPS destination.
	EXPECT_EQ(nav.fms_index[0], 2);
	EXPECT_STREQ(nav.nav_id[4], "KBBB");
	// A menu open: no key works.
	mnw.menu_up = 1;
	type_key(2);
	EXPECT_EQ(nav.fms_type[0], 1);
	mnw.menu_up = -1;
	// No power: nothing drawn, no key, no pass.
	for (int c = 0; c < 2; c++) {
		stg.avionics = c == 0 ? 0 : 1;
		flt[0].ENGN_bat_volt[0] = c == 0 ? 1.0f : 0.1f;
		mnw.puff1 = 1;
		nav.fms_next_index = 5;
		type_key(2);
		EXPECT_TRUE(recs.empty());
		EXPECT_EQ(nav.fms_type[0], 1);
		EXPECT_EQ(nav.fms_disp_index, 0);
	}
}

TEST_F(OldFms, PlanFileRoundTripResolvesEntryZeroNearTheAircraft)
{
	plan_path = ::testing::TempDir() + "old_fms_plan_" + std::to_string(getpid()) + ".fms";
	FMS_file_dialog = plan_file;
	nav.fms_type[0] = 1, nav.fms_lat[0] = 40, nav.fms_lon[0] = -100;  // the far field's place
	std::strcpy(nav.fms_idstr[0], "KAAA");
	nav.fms_type[5] = 13, nav.fms_lat[5] = 34.5f, nav.fms_lon[5] = -117.25f;
	std::strcpy(nav.fms_idstr[5], "+34.50 -117.25");
	std::strcpy(nav.fms_altstr[5], "9000");
	// An airport typed over a cleared entry keeps the cleared entry's fifth blank.
	nav.fms_type[2] = 1, nav.fms_lat[2] = 34.3f, nav.fms_lon[2] = -117.0f;
	std::strcpy(nav.fms_idstr[2], "KBBB ");
	click(-43, -86);  // save
	EXPECT_STREQ(nav.fms_idstr[2], "KBBB ") << "the save leaves the entries as typed";
	EXPECT_STREQ(nav.fms_idstr[5], "+34.50 -117.25");
	EXPECT_STREQ(nav.fms_idstr[9], "");
	fn(0);            // clear
	nav.fms_disp_index = 7, nav.fms_next_index = 3;
	click(-60, -86);  // load
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_EQ(nav.fms_disp_index, 0);
	EXPECT_EQ(nav.fms_index[0], 1);  // again near the aircraft
	EXPECT_STREQ(nav.nav_id[4], "KAAA");
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.fms_type[5], 13);
	EXPECT_FLOAT_EQ(nav.fms_lat[5], 34.5f);
	EXPECT_STREQ(nav.fms_altstr[5], "9000");
	EXPECT_STREQ(nav.fms_idstr[5], "+34.50 -117.25");
	EXPECT_STREQ(nav.fms_idstr[2], "KBBB ");
	EXPECT_EQ(nav.fms_index[2], 2) << "the padded identifier is found";
	nav.fms_disp_index = 2;
	frame();
	ASSERT_NE(at(OLD_TEXT, -60, 48), nullptr);
	EXPECT_STREQ(at(OLD_TEXT, -60, 48)->text, "OTHER FIELD");
	// A file that is no plan: refused with the loader's notice, the plan in memory kept.
	{
		FILE* f = std::fopen(plan_path.c_str(), "w");
		ASSERT_NE(f, nullptr);
		std::fputs("not a plan\n", f);
		std::fclose(f);
	}
	notices.clear();
	ALERT_SetTestHook(keep_notice);
	click(-60, -86);
	ALERT_SetTestHook(nullptr);
	EXPECT_FALSE(notices.empty());
	EXPECT_EQ(nav.fms_type[5], 13);
	EXPECT_STREQ(nav.fms_altstr[5], "9000");
	std::remove(plan_path.c_str());
}

TEST_F(OldFms, StaleRecordIndexShowsAnEmptyNameLine)
{
	const int bad[] = {-1, 3, 100000};
	for (int i : bad) {
		nav.fms_type[0] = 1, nav.fms_index[0] = i;
		frame();
		const OLD_rec* r = at(OLD_TEXT, -60, 48);
		ASSERT_NE(r, nullptr) << i;
		EXPECT_STREQ(r->text, "") << i;
	}
	nav.fms_type[0] = 11;
	std::strcpy(nav.fms_idstr[0], "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
	frame();
	EXPECT_STREQ(at(OLD_TEXT, -60, 48)->text, "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(OldFms, FixtureLegendsAreTheKeysTheUnitAnswers)
{
	// Every single-character pad legend of the fixture writes its character at its centre.
	auto keys = LEGACY_FIX_fms_keys();
	nav.fms_type[0] = 11;  // five places, cursor back to 0 each time
	int written = 0;
	for (const auto& k : keys) {
		if (k.legend.size() != 1 || k.half != 7) continue;
		OLD_fms_state().entry_char = 0, OLD_fms_state().entry_alt = 0;
		click(k.x, k.y);
		EXPECT_EQ(nav.fms_idstr[0][0], k.legend[0]) << k.legend;
		written++;
	}
	EXPECT_EQ(written, 36);
	// The function, type and sign legends.
	nav.fms_disp_index = 5;
	click(LEGACY_FIX_fms_key(keys, "PREV")->x, LEGACY_FIX_fms_key(keys, "PREV")->y);
	EXPECT_EQ(nav.fms_disp_index, 4);
	click(LEGACY_FIX_fms_key(keys, "NDB")->x, LEGACY_FIX_fms_key(keys, "NDB")->y);
	EXPECT_EQ(nav.fms_type[4], 2);
	click(LEGACY_FIX_fms_key(keys, "+-")->x, LEGACY_FIX_fms_key(keys, "+-")->y);
	EXPECT_EQ(nav.fms_idstr[4][0], '-');
	// The printed picture shows each key where the unit answers it, apart from the bezel.
	int n = 0;
	const legacy_fixture_slot* slots = LEGACY_FIX_fms_airliner_slots(&n);
	auto pic = LEGACY_panel_picture(slots, n, 0);
	auto px = [&](float x, float y) { return pic[4 * ((int)std::lround(y) * 1024 + (int)std::lround(x))]; };
	for (const auto& k : keys) {
		float x = slots[0].x + k.x, y = slots[0].y + k.y;
		EXPECT_NE(px(x - k.half + 1, y - k.half + 1), px(x - k.half - 1, y - k.half - 1)) << k.legend;
	}
}

// ---------------------------------------------------------------- plan pass

class OldPlan : public OldFms {
protected:
	// Entry e at nm nautical miles north of the aircraft (0 leaves it empty).
	void north(int e, float nm, int type = 3)
	{
		nav.fms_type[e] = type;
		nav.fms_lat[e] = nm == 0 ? 0 : (float)(flt[0].dob_lat + nm / 60.0);
		nav.fms_lon[e] = nm == 0 ? 0 : (float)flt[0].dob_lon;
		snprintf(nav.fms_idstr[e], 150, "E%d", e);
	}
	void pass_once(int next, int disp)
	{
		nav.fms_next_index = next, nav.fms_disp_index = disp;
		OLD_fms_state().old_fms_next_index = next;
		OLD_fms_plan_pass();
	}
};

TEST_F(OldPlan, LegsAndSumsToTheShownEntry)
{
	flt[0].psi = 0;  // heading north: the entries lie ahead
	flt[0].V_msc = 1852.0f / 36.0f;  // 100 kt... 1 nm in 36 s
	struct {
		float a, b, c;  // entries 0..2, nm north
		int next, disp;
		float dis;
		int hrs, min;
	} cases[] = {
	    {5, 0, 0, 0, 0, 5, 0, 3},
	    {15, 0, 0, 0, 0, 15, 0, 9},
	    {25, 0, 0, 0, 0, 25, 0, 15},
	    {5, 10, 15, 0, 2, 15, 0, 9},
	    {5, 10, 15, 0, 1, 10, 0, 6},
	    {5, 10, 15, 2, 1, 0, 0, 0},   // shown entry before the active one
	    {5, 0, 15, 0, 2, 15, 0, 9},   // leg after an empty entry starts at the last one used
	    {0, 0, 15, 0, 2, 15, 0, 9},   // ... or at the aircraft
	};
	for (auto& c : cases) {
		std::memset(&nav, 0, sizeof nav);
		north(0, c.a), north(1, c.b), north(2, c.c);
		pass_once(c.next, c.disp);
		EXPECT_NEAR(OLD_fms_state().dis_to_go_nm, c.dis, 0.1f) << c.a << " " << c.b << " " << c.c << " " << c.disp;
		EXPECT_EQ(OLD_fms_state().ete_hrs, c.hrs);
		EXPECT_NEAR(OLD_fms_state().ete_min, c.min, 1);
		EXPECT_EQ(nav.fms_next_index, c.next);
	}
}

TEST_F(OldPlan, Passing)
{
	flt[0].psi = 0;
	struct {
		float a, b, c;
		int type0, next;
		int want_next;
	} cases[] = {
	    {-2, 5, 0, 3, 0, 1},     // 2 nm behind: passed
	    {-12, 5, 0, 3, 0, 0},    // behind but 12 nm off
	    {2, 5, 0, 3, 0, 0},      // ahead
	    {-1, -2, 5, 3, 0, 1},    // two behind, the second leg turning back: one passed, the next flown to
	    {-2, 5, 0, 0, 0, 1},     // type 0 with a position passes like any other
	    {0, 5, 0, 3, 0, 0},      // an empty active entry stays
	};
	for (auto& c : cases) {
		std::memset(&nav, 0, sizeof nav);
		north(0, c.a, c.type0), north(1, c.b), north(2, c.c);
		pass_once(c.next, 0);
		EXPECT_EQ(nav.fms_next_index, c.want_next) << c.a << " " << c.b;
		if (c.want_next > 0) {
			EXPECT_EQ(std::string(nav.nav_id[4]), "E" + std::to_string(c.want_next));
			EXPECT_EQ(nav.gps_type, nav.fms_type[c.want_next]);
		}
	}
	// Entry 99 is never measured nor passed.
	std::memset(&nav, 0, sizeof nav);
	north(99, -2);
	pass_once(99, 99);
	EXPECT_EQ(nav.fms_next_index, 99);
	EXPECT_EQ(OLD_fms_state().dis_to_go_nm, 0);
}

// Two entries behind the aircraft, each within reach: the first is passed, and the second is
// the active entry until the aircraft, turned round, has flown past it.
TEST_F(OldPlan, TheNextEntryIsFlownToBeforeItIsPassed)
{
	flt[0].psi = 0;
	std::memset(&nav, 0, sizeof nav);
	OLD_fms_reset();
	double lat = flt[0].dob_lat;
	north(0, -1), north(1, -2), north(2, 5);
	const struct {
		float nm, psi;  // aircraft north of the start, heading
		int want;
	} flown[] = {{0, 0, 1}, {0, 0, 1}, {0.5f, 0, 1}, {-1.5f, 180, 1}, {-2.2f, 180, 2}, {-2.4f, 180, 2}};
	for (const auto& p : flown) {
		flt[0].dob_lat = lat + p.nm / 60.0;
		flt[0].psi = p.psi;
		OLD_fms_plan_pass();
		EXPECT_EQ(nav.fms_next_index, p.want) << p.nm << " nm, heading " << p.psi;
	}
	flt[0].dob_lat = lat;
}

TEST_F(OldPlan, TimeCapAtRestCouplingAndPageFollowing)
{
	flt[0].V_msc = 0;
	north(0, 5);
	pass_once(0, 0);
	EXPECT_EQ(OLD_fms_state().ete_hrs, 99);
	EXPECT_EQ(OLD_fms_state().ete_min, 59);
	struct {
		int hsi, hnav;
		const char* alt;
		float want;
	} cases[] = {
	    {2, 19, "5000", 5000}, {1, 19, "5000", 1234}, {2, 18, "5000", 1234}, {2, 19, "50A", 1234}, {2, 19, "", 1234},
	};
	for (auto& c : cases) {
		nav.HSIsel = c.hsi, nav.mode_hnav = c.hnav;
		std::strcpy(nav.fms_altstr[0], c.alt);
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial = 1234;
		pass_once(0, 0);
		EXPECT_EQ(nav.alt_hold_ft_use, c.want) << c.alt;
		EXPECT_EQ(nav.alt_hold_ft_dial, c.want) << c.alt;
	}
	// The page follows a new active entry once, then is left to the keys.
	OLD_fms_reset();
	nav.fms_next_index = 7, nav.fms_disp_index = 3;
	OLD_fms_plan_pass();
	EXPECT_EQ(nav.fms_disp_index, 7);
	nav.fms_disp_index = 9;
	OLD_fms_plan_pass();
	EXPECT_EQ(nav.fms_disp_index, 9);
	// Through the unit: only in frames with the once-a-second flag.
	nav.fms_next_index = 4;
	frame();
	EXPECT_EQ(nav.fms_disp_index, 9);
	mnw.puff1 = 1;
	frame();
	EXPECT_EQ(nav.fms_disp_index, 4);
}

// ---------------------------------------------------------------- head-up styles

// A runway of airport a along z from (x, 0, z) to (x, 0, z - len), designator num, heading psi.
void add_runway(float x, float z, float len, const char* num, int sections = 2, int surf = 1)
{
	vec_rwy_geo_struct g;
	for (int k = 0; k < sections; k++) {
		vec_rwy_pol_struct p{};
		float zz = z - len * k / std::max(1, sections - 1);
		p.xyz[0][0] = x - 20, p.xyz[0][2] = zz;
		p.xyz[1][0] = x + 20, p.xyz[1][2] = zz;
		g.vec_rwy_pol.push_back(p);
	}
	vec_rwy_geo.push_back(g);
	vec_apt_struct a{};
	vec_rwy_struct r{};
	std::memcpy(r.num_str, num, 3);
	r.geo_ind = (int)vec_rwy_geo.size() - 1;
	r.psi_true = 0;
	r.surf_tex = surf;
	a.rwy.push_back(r);
	vec_apt.push_back(a);
	apt_lcl_to_wrl[++apt_lcl_max] = (int)vec_apt.size() - 1;
}

class OldHud : public OldFms {
protected:
	void SetUp() override
	{
		OldFms::SetUp();
		vec_apt.clear();
		// Grid cells of 2.5 per 11 nm: the windows reach two cells either way.
		env.lo_x = env.lo_z = 0;
		env.hi_x = 450 * 11 * 1852 / 2.5f, env.hi_z = 400 * 11 * 1852 / 2.5f;
		ren.ic_plot = flt[0].i = 100, ren.jc_plot = flt[0].j = 100;
		flt[0].dob_x = flt[0].dob_z = 0, flt[0].psi = 0;
		ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0;
	}
	// Goalposts drawn: their colour records (index 49).
	std::vector<OLD_rec3> posts() const
	{
		std::vector<OLD_rec3> p;
		for (auto& r : recs3)
			if (r.op == OLD3_COLOR && r.n[0] == 49) p.push_back(r);
		return p;
	}
};

TEST_F(OldHud, NormalStyleLayout)
{
	flt[0].v_ind_kts = -120, flt[0].h_ind_ft = -4500;
	OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
	struct {
		int kind;
		float x, y;
		const char* text;
		float value;
	} rows[] = {
	    {OLD_NUMBER, -80, 61, nullptr, -120}, {OLD_NUMBER, 57, 61, nullptr, -45},
	    {OLD_TEXT, -86, 61, "<", 0},          {OLD_TEXT, 81, 61, ">", 0},
	    {OLD_TEXT, -2.5f, 61, "+", 0},
	};
	for (auto& r : rows) {
		const OLD_rec* q = at(r.kind, r.x, r.y);
		ASSERT_NE(q, nullptr) << r.x;
		if (r.text) EXPECT_STREQ(q->text, r.text);
		else EXPECT_FLOAT_EQ(q->value, r.value);
	}
	bool clip = false;
	for (auto& q : recs)
		if (q.kind == OLD_CLIP && std::fabs(q.x[0] - mnw.win_x + 86) < 0.01f && std::fabs(q.y[0] - mnw.win_y + 10) < 0.01f)
			clip = true;
	EXPECT_TRUE(clip);
}

// The altitude readout below sea level (the altimeter setting at its knob's low end reads some
// -28,700 ft) shows its minus sign, and above it none.
TEST_F(OldHud, AltitudeReadoutShowsItsSign)
{
	struct {
		float ft;
		char sign;
	} cases[] = {{-28740, '-'}, {-4500, '-'}, {28740, ' '}, {1200, ' '}};
	for (auto c : cases) {
		recs.clear();
		flt[0].h_ind_ft = c.ft;
		OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
		const OLD_rec* q = at(OLD_NUMBER, 57, 61);
		ASSERT_NE(q, nullptr) << c.ft;
		EXPECT_EQ(q->text[0], c.sign) << c.ft << " ft reads \"" << q->text << "\"";
	}
}

TEST_F(OldHud, GoalpostsOutlinesAndCulling)
{
	add_runway(0, -1000, 3000, "36 ");           // threshold 1000 m ahead
	add_runway(0, -9 * 1852.0f, 100, "01 ");     // both ends beyond 6 nm: outline only
	add_runway(500, -2000, 1000, "x1 ");         // marked 'x'
	add_runway(900, -2000, 1000, "02 ", 0);      // no cross-sections
	add_runway(10 * 1852 + 2000 + 21, -3000, 1000, "03 ");  // both tested corners 1 m out
	OLD_plot_cool_hud(1);
	// Runway 0: 15 posts at each end (3000 m apart, both within 6 nm); runway 1: none.
	auto p = posts();
	ASSERT_EQ(p.size(), 30u);
	EXPECT_NEAR(p[0].v[4], 0.5f - 0.1f / 6, 1e-3);
	EXPECT_NEAR(p[14].v[4], 0.5f - 2.9f / 6, 1e-3);
	int outlines = 0;
	for (auto& r : recs3) outlines += r.op == OLD3_COLOR && r.n[0] == 43;
	EXPECT_EQ(outlines, 2);
	// Post sizes: the first 10 m half-size (20 m tall), the last about 53.7 m.
	std::vector<float> heights;
	for (size_t k = 0; k + 2 < recs3.size(); k++)
		if (recs3[k].op == OLD3_COLOR && recs3[k].n[0] == 49) heights.push_back(recs3[k + 1].v[1] - recs3[k + 2].v[1]);
	EXPECT_NEAR(heights[0], 20.0f, 0.01f);
	EXPECT_NEAR(heights[14], 2 * 0.01f * 2.9f * 1852, 0.05f);
	// Just inside the widened extent: drawn.
	vec_apt.clear(), vec_rwy_geo.clear(), apt_lcl_max = -1;
	add_runway(10 * 1852 + 2000 + 20, -3000, 1000, "03 ");  // one corner on the bound
	recs3.clear();
	OLD_plot_cool_hud(1);
	int drawn = 0;
	for (auto& r : recs3) drawn += r.op == OLD3_COLOR && r.n[0] == 43;
	EXPECT_EQ(drawn, 1);
	EXPECT_EQ(apt_lcl, apt_lcl_max + 1);
	// No power: no call at all, the drawing state untouched.
	flt[0].ENGN_bat_volt[0] = 0.1f;
	recs3.clear(), recs.clear();
	OLD_plot_cool_hud(1);
	OLD_plot_nrml_hud(-113, -26, 114, 154, 1);
	EXPECT_TRUE(recs3.empty());
	EXPECT_TRUE(recs.empty());
}

// ---------------------------------------------------------------- pathway and bomb camera

class OldHits : public OldHud {
protected:
	void hits(int kind, int index)
	{
		recs.clear(), recs3.clear();
		ins_type = kind;
		float wx = mnw.win_x, wy = mnw.win_y;
		OLD_update_HITS(index);
		EXPECT_EQ(mnw.win_x, wx);
		EXPECT_EQ(mnw.win_y, wy);
		mnw.mouse_clicked = 0;
	}
	// Centre x (slot units) of the first quad drawn: the mode marker.
	float marker_x() const
	{
		for (auto& q : recs)
			if (q.kind == OLD_QUAD) return (q.x[0] + q.x[2]) / 2 - mnw.win_x;
		return -9999;
	}
	void bomb(int w, int type, int released)
	{
		auto& p = veh[0].wpn[w];
		p.type = type, p.free_flyer = released, p.action_mode = released;
		p.x = 100.0f * w, p.y = 50, p.z = 0, p.i = 100, p.j = 100;
	}
	// The eye point's x: minus the translation.
	float eye_x() const
	{
		for (auto& r : recs3)
			if (r.op == OLD3_TRANSLATE) return -r.v[0];
		return -9999;
	}
	std::vector<std::vector<int>> strips(int pass) const
	{
		std::vector<std::vector<int>> out;
		int bound = -1;
		bool open = false;
		for (auto& r : recs3) {
			if (r.op == OLD3_BIND) bound = r.n[0];
			if (bound != 196 + pass) continue;
			if (r.op == OLD3_BEGIN && r.n[0] == OLD3_TRIANGLE_STRIP) out.push_back({}), open = true;
			if (r.op == OLD3_END) open = false;
			if (open && r.op == OLD3_TEXCOORD && r.v[1] == 0) out.back().push_back((int)r.v[0]);
		}
		return out;
	}
};

TEST_F(OldHits, Gates)
{
	struct {
		int avionics;
		float volt;
		int fail7, kind, armed;
	} cases[] = {{0, 1, 0, 191, 1}, {1, 0.1f, 0, 191, 1}, {1, 1, 6, 191, 1}, {1, 1, 0, 435, 0}};
	bomb(3, 21, 0);
	for (auto& c : cases) {
		stg.avionics = c.avionics, flt[0].ENGN_bat_volt[0] = c.volt, flt[0].fail_stat[7] = c.fail7;
		stg.bom_armed = c.armed;
		mnw.mx = mnw.win_x - 54, mnw.my = mnw.win_y - 150, mnw.mouse_clicked = 1;
		hits(c.kind, 0);
		EXPECT_TRUE(recs.empty() && recs3.empty()) << c.kind;
		EXPECT_EQ(OLD_HITS_mode[0], 5);
	}
}

TEST_F(OldHits, ModesOfThreeSlotsAndAClickSwitchingInTheSameFrame)
{
	// Slots 1 and 3 share index 0 (pathway), slot 2 index 1 (map).
	const int index[3] = {0, 1, 0};
	const float marker[3] = {-88, -54, -88};
	for (int n = 0; n < 3; n++) {
		hits(191, index[n]);
		EXPECT_NEAR(marker_x(), marker[n], 0.5f) << n;
		EXPECT_EQ(count3(OLD3_VIEWPORT) > 0, index[n] == 0) << n;
	}
	// A menu open: the click does nothing.
	mnw.menu_up = 2;
	mnw.mx = mnw.win_x - 54, mnw.my = mnw.win_y - 150, mnw.mouse_clicked = 1;
	hits(191, 0);
	EXPECT_EQ(OLD_HITS_mode[0], 5);
	mnw.menu_up = -1;
	mnw.mx = mnw.win_x - 54, mnw.my = mnw.win_y - 150, mnw.mouse_clicked = 1;
	hits(191, 0);
	EXPECT_EQ(OLD_HITS_mode[0], 6);
	EXPECT_NEAR(marker_x(), -54, 0.5f);
	EXPECT_EQ(count3(OLD3_VIEWPORT), 0);
	// Index out of the loop's range is the first slot's.
	hits(191, 7);
	EXPECT_EQ(count3(OLD3_VIEWPORT), 0);
}

TEST_F(OldHits, BombChoiceAndSteering)
{
	stg.bom_armed = 1;
	bomb(3, 21, 0), bomb(7, 21, 0), bomb(9, 5, 0);
	hits(435, 0);
	EXPECT_FLOAT_EQ(eye_x(), 700);
	bomb(3, 21, 1);
	hits(435, 0);
	EXPECT_FLOAT_EQ(eye_x(), 300);
	EXPECT_EQ(count3(OLD3_RUNWAY), 0);
	struct {
		float size, dx, dy;
		bool drag;
		float rudd, elev;
	} cases[] = {
	    {1, 9, 0, true, 1, 0}, {1, 12, 0, true, 1, 0}, {1, 0, 4.5f, true, 0, -0.5f},
	    {2, 9, 0, true, 1, 0}, {1, 16, 0, true, 0.25f, 0.25f}, {1, 4, 4, false, 0.25f, 0.25f},
	};
	for (auto& c : cases) {
		veh[0].wpn[3].rudd_rat = veh[0].wpn[3].elev_rat = 0.25f;
		ins_size = c.size;
		mnw.now_dragging = c.drag;
		mnw.mx = mnw.win_x + c.dx, mnw.my = mnw.win_y - 62 + c.dy;
		hits(435, 0);
		EXPECT_FLOAT_EQ(veh[0].wpn[3].rudd_rat, c.rudd) << c.size << " " << c.dx;
		EXPECT_FLOAT_EQ(veh[0].wpn[3].elev_rat, c.elev) << c.size << " " << c.dy;
	}
	mnw.now_dragging = 0;
	// Only other kinds of bombs: nothing.
	bomb(3, 5, 1), bomb(7, 5, 0);
	hits(435, 0);
	EXPECT_TRUE(recs3.empty());
}

// The head-up readouts print the airspeed as a magnitude, without a sign cell; the altitude
// and the vertical speed keep theirs (an altitude below sea level read as one above it).
TEST_F(OldHits, ReadoutsPrintTheSpeedAsAMagnitudeAndTheAltitudeAndVerticalSpeedWithSigns)
{
	struct {
		float kts, ft, fpm;
		const char *speed, *alt, *vs;
	} cases[] = {
	    {-120, -4500, -1500, "120", "-0045", "-15"},
	    {120, 4500, 1500, "120", " 0045", " 15"},
	    {-87, -12300, -900, "087", "-0123", "-09"},
	    {0, 0, 0, "000", " 0000", " 00"},
	};
	for (auto& c : cases) {
		flt[0].v_ind_kts = c.kts, flt[0].h_ind_ft = c.ft, flt[0].vvi_ind_fpm = c.fpm;
		hits(191, 0);
		const OLD_rec *speed = at(OLD_NUMBER, -80, 61), *alt = at(OLD_NUMBER, 57, 61);
		const OLD_rec* vs = at(OLD_NUMBER, 75, -79);
		ASSERT_TRUE(speed && alt && vs) << c.kts;
		EXPECT_STREQ(speed->text, c.speed) << c.kts;
		EXPECT_STREQ(alt->text, c.alt) << c.ft;
		EXPECT_STREQ(vs->text, c.vs) << c.fpm;
	}
}

TEST_F(OldHits, TerrainStripsAndTheEastEdge)
{
	std::memset(landuse, 0, sizeof landuse);
	// Window columns 98..102; row 98 cells: 98 wet, 99 dry, 100 and 101 wet.
	for (int j = 0; j < REGION_JDIM; j++) landuse[98][j] = landuse[101][j] = 14;
	hits(191, 0);
	auto dry = strips(0), wet = strips(1);
	std::vector<std::vector<int>> want_dry = {{99, 100}}, want_wet = {{98, 99}, {100, 101, 102}};
	ASSERT_FALSE(dry.empty());
	EXPECT_EQ(dry[0], want_dry[0]);
	ASSERT_GE(wet.size(), 2u);
	EXPECT_EQ(wet[0], want_wet[0]);
	EXPECT_EQ(wet[1], want_wet[1]);
	// The last vertex column starts no strip of its own.
	std::memset(landuse, 0, sizeof landuse);
	for (int j = 0; j < REGION_JDIM; j++) landuse[103][j] = 15;
	hits(191, 0);
	for (auto& s : strips(1)) EXPECT_GE(s.size(), 2u);
	for (auto& s : strips(0)) EXPECT_EQ(s.back(), 102);
	// At the grid's east edge the window ends on the last vertex column.
	ren.ic_plot = flt[0].i = 449;
	hits(191, 0);
	for (auto& s : strips(0)) EXPECT_LE(s.back(), 450);
	std::memset(landuse, 0, sizeof landuse);
}

TEST_F(OldHits, RunwaysReadoutsAndNightVision)
{
	add_runway(0, -3000, 1000, "36 ");
	add_runway(0, -3000, 1000, "x6 ");
	add_runway(0, -3000, 1000, "18 ", 2, 177);
	add_runway(0, -3000, 1000, "09 ", 0);
	add_runway(11 * 1852 + 2000 + 21, -3000, 1000, "27 ");
	add_runway(11 * 1852 + 2000 + 20, -3000, 1000, "27 ");
	nav.baro_setting_HG = 29.92f;
	con.metric_press = 1;
	hits(191, 0);
	std::vector<int> drawn;
	int offset_on = -1, offset_off = -1;
	for (size_t k = 0; k < recs3.size(); k++) {
		if (recs3[k].op == OLD3_RUNWAY) drawn.push_back(recs3[k].n[0]);
		if (recs3[k].op == OLD3_OFFSET) (recs3[k].n[0] ? offset_on : offset_off) = (int)k;
	}
	EXPECT_EQ(drawn, (std::vector<int>{0, 5}));
	EXPECT_LT(offset_on, offset_off);
	const OLD_rec* baro = at(OLD_NUMBER, 88, -22);
	ASSERT_NE(baro, nullptr);
	EXPECT_NEAR(baro->value, 1013.2f, 0.5f);
	con.metric_press = 0;
	hits(191, 0);
	EXPECT_NEAR(at(OLD_NUMBER, 88, -22)->value, 2992, 0.5f);
	// Night vision: the sky turns green, the fog stays light blue.
	ren.night_vision_on = 1;
	hits(191, 0);
	ren.night_vision_on = 0;
	const OLD_rec3 *sky = nullptr, *fog = nullptr;
	for (auto& r : recs3) {
		if (r.op == OLD3_COLOR && r.n[0] == -1 && !sky) sky = &r;
		if (r.op == OLD3_FOG) fog = &r;
	}
	ASSERT_TRUE(sky && fog);
	EXPECT_EQ(sky->v[0], 0);
	EXPECT_GT(sky->v[1], 0);
	EXPECT_EQ(sky->v[2], 0);
	EXPECT_FLOAT_EQ(fog->v[0], 0.7f);
	EXPECT_FLOAT_EQ(fog->v[2], 1.0f);
	// The sky tube is drawn with the depth test passing always, then back to less or equal.
	std::vector<int> depth;
	for (auto& r : recs3)
		if (r.op == OLD3_DEPTH_FUNC) depth.push_back(r.n[0]);
	EXPECT_EQ(depth, (std::vector<int>{OLD3_ALWAYS, OLD3_LEQUAL}));
}

}  // namespace
