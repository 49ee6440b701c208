// Flight management computer through the recording layer: its keys, the commit of a changed
// entry, the once-a-second legs and sequencing, the page, and its plan files.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "panel/p_fms.h"
#include "panel/p_radio.h"
#include "tests/panel/support/gauge_fixture.h"

namespace fs = std::filesystem;

namespace {

struct dialog_answer {
	int result = 0;
	std::string path;
	std::vector<int> windows;
};
dialog_answer g_dialog;

int fake_dialog(int window, int kind, std::string* name, std::string* path)
{
	g_dialog.windows.push_back(window);
	EXPECT_EQ(kind, 9);
	EXPECT_EQ(*name, "Unitled.FMS");
	*path = g_dialog.path;
	return g_dialog.result;
}

std::vector<std::string>& notices()
{
	static std::vector<std::string> n;
	return n;
}
void record_notice(int, const std::string lines[4], int type, const char*, int)
{
	notices().push_back(std::to_string(type) + " " + lines[0]);
}

vec_apt_struct airport(const char* id, const char* name, float lat, float lon)
{
	vec_apt_struct a{};
	snprintf(a.apt_id, sizeof(a.apt_id), "%s", id);
	a.apt_name = name;
	vec_rwy_struct r{};
	r.lat = lat;
	r.lon = lon;
	a.rwy.push_back(r);
	return a;
}

class Fms : public GaugeTest {
protected:
	void SetUp() override
	{
		GaugeTest::SetUp();
		size(4, 212, 48, 256, 64);  // 53 cells of 4: the page's columns fall on whole units
		FMS_reset_state();
		vec_apt = {airport("KSBD", "SAN BERNARDINO INTERNATIONAL", 34.1f, -117.23f),
		           airport("KSFO", "SAN FRANCISCO", 37.6f, -122.4f)};
		vec_nav = {};
		vec_fix = {};
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		env.planet = 0;
		con.planet_rad = 6378145.0f;
		flt[0].dob_lat = 34.0;
		flt[0].dob_lon = -117.0;
		mnw.puff1 = 0;
		g_dialog = dialog_answer();
		FMS_file_dialog = fake_dialog;
		notices().clear();
		ALERT_SetTestHook(record_notice);
	}
	void TearDown() override
	{
		vec_apt.clear();
		GaugeTest::TearDown();
	}
	// One frame of kind k with a click at the slot point (x, y).
	void click(float x, float y, int k = 374)
	{
		mouse(x, y);
		mnw.mouse_clicked = 1;
		draw(k, [] { update_FMS(); });
		mnw.mouse_clicked = 0;
		mouse(-1000, -1000);
	}
	void frame(int k = 374) { draw(k, [] { update_FMS(); }); }
	void pad(char ch, int k = 374)
	{
		static const char keys[5][9] = {"123ABCDE", "456FGHIJ", "789KLMNO", "<0>PQRST", "lsUVWXYZ"};
		for (int r = 0; r < 5; r++)
			for (int c = 0; c < 8; c++)
				if (keys[r][c] == ch) {
					if (k == 374) click(-60.0f + 17 * c, -26.0f - 15 * r, k);
					else click(-59.0f + 17 * c, -25.0f - 10 * r, k);
					return;
				}
		FAIL() << ch;
	}
	void type(const std::string& s)
	{
		for (char ch : s) pad(ch);
	}
	// Function keys of the 374 design: row 0 or 1, column 0..4.
	void fn(int row, int col)
	{
		const float xs[5] = {-56, -33, -10, 13, 36};
		click(xs[col], row == 0 ? 12.0f : -6.0f);
	}
	void sign() { click(59, -7); }
	// The page as lines of text keyed by their height, characters at their columns (the strip's
	// letters are capitals: a small letter reads back as its capital).
	std::map<int, std::string> page() const
	{
		std::map<int, std::string> out;
		const std::string set = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:.-+_/";
		for (const PANEL_quad& q : layer(4)) {
			int cell = probe_cell(q, 53.0f);
			char found = '?';
			for (char c : set)
				if (TEXT_cell(c) == cell && c != ' ') {
					found = c;
					break;
				}
			if (cell == 0) found = ' ';
			int y = (int)std::lround(q.y[0] - mnw.win_y);
			int col = (int)std::lround((q.x[0] - mnw.win_x + 60.0f) / 4.0f);
			std::string& line = out[y];
			if ((int)line.size() <= col) line.resize(col + 1, ' ');
			line[col] = found;
		}
		return out;
	}
};

TEST_F(Fms, ClearPlanPreviousAndNextKeys)
{
	nav.fms_type[5] = 1;
	strcpy(nav.fms_idstr[5], "KSFO");
	nav.fms_lat[5] = 1.0f;
	nav.fms_disp_index = 5;
	nav.fms_next_index = 5;
	strcpy(nav.nav_id[4], "OLD");
	fn(0, 0);
	for (int i = 0; i < 100; i++) {
		EXPECT_EQ(nav.fms_type[i], 0);
		EXPECT_STREQ(nav.fms_idstr[i], "");
		EXPECT_EQ(nav.fms_lat[i], 0.0f);
	}
	EXPECT_EQ(nav.fms_disp_index, 0);
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_STREQ(nav.nav_id[4], "") << "the cleared entry 0 is the GPS destination";

	// Previous on 0 and next on 99 stay, but still commit the entry and reset the cursor.
	struct {
		int at, col;
	} ends[] = {{0, 1}, {99, 2}};
	for (auto e : ends) {
		nav.fms_disp_index = e.at;
		nav.fms_type[e.at] = 1;
		strcpy(nav.fms_idstr[e.at], "KSFO");
		nav.fms_lat[e.at] = nav.fms_lon[e.at] = 0.0f;
		FMS_state().entry_chr = 2;
		FMS_state().entry_alt = 1;
		fn(0, e.col);
		EXPECT_EQ(nav.fms_disp_index, e.at);
		EXPECT_FLOAT_EQ(nav.fms_lat[e.at], 37.6f) << e.at << ": committed";
		EXPECT_EQ(FMS_state().entry_chr, 0);
		EXPECT_EQ(FMS_state().entry_alt, 0);
	}
}

// An entry cleared by the clear-entry key holds five blanks; after the clear-plan key nothing of
// them is left, so that an identifier typed there ends where its typing ends.
TEST_F(Fms, ClearPlanLeavesNoOldCharactersBehind)
{
	strcpy(nav.fms_idstr[0], "     ");
	strcpy(nav.fms_altstr[0], "12345");
	fn(0, 0);  // clear plan
	fn(1, 0);  // APT
	type("KSBD");
	EXPECT_STREQ(nav.fms_idstr[0], "KSBD");
	FMS_state().entry_alt = 1, FMS_state().entry_chr = 0;
	type("5");
	EXPECT_STREQ(nav.fms_altstr[0], "5");
}

TEST_F(Fms, ClearedEntryTypedOverIsFoundAndActivated)
{
	nav.fms_disp_index = 3;
	nav.fms_type[3] = 3;
	strcpy(nav.fms_idstr[3], "ABC");
	nav.fms_lat[3] = 12.0f;
	fn(0, 3);  // clear entry
	EXPECT_EQ(nav.fms_type[3], 0);
	EXPECT_STREQ(nav.fms_idstr[3], "     ");
	EXPECT_EQ(nav.fms_lat[3], 12.0f) << "the position stays";
	fn(1, 0);  // APT
	type("KSBD");
	EXPECT_STREQ(nav.fms_idstr[3], "KSBD ");
	EXPECT_EQ(nav.fms_type[3], 1);
	EXPECT_EQ(nav.fms_index[3], 0);
	EXPECT_FLOAT_EQ(nav.fms_lat[3], 34.1f) << "trailing blanks are dropped before the lookup";
	EXPECT_FLOAT_EQ(nav.fms_lon[3], -117.23f);
	fn(0, 4);  // activate
	EXPECT_EQ(nav.fms_next_index, 3);
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_EQ(nav.gps_use_index, 0);
	const int kinds[5] = {1, 3, 2, 11, 13};
	for (int k = 0; k < 5; k++) {
		fn(1, k);
		EXPECT_EQ(nav.fms_type[3], kinds[k]) << k;
	}
}

TEST_F(Fms, PointKeyPutsTheCoordinateTextInForm)
{
	strcpy(nav.fms_idstr[4], "KSFO");
	nav.fms_type[4] = 1;
	nav.fms_lat[4] = 37.6f;
	nav.fms_disp_index = 4;
	fn(1, 4);
	EXPECT_STREQ(nav.fms_idstr[4], "+00.00 +000.00");
	EXPECT_EQ(nav.fms_lat[4], 0.0f);
	EXPECT_EQ(nav.fms_lon[4], 0.0f);
	// Typing a whole point: the cursor skips the point, the blank and the second point.
	FMS_state().entry_chr = 0;
	sign();  // '+' becomes '-'
	type("4550");
	EXPECT_EQ(FMS_state().entry_chr, 7);
	sign();  // the longitude's sign
	type("122");
	EXPECT_EQ(FMS_state().entry_chr, 12);
	type("5");
	EXPECT_EQ(FMS_state().entry_chr, 13);
	type("0");
	EXPECT_EQ(FMS_state().entry_chr, 0) << "13 wraps to 0";
	EXPECT_STREQ(nav.fms_idstr[4], "-45.50 -122.50");
	EXPECT_NEAR(nav.fms_lat[4], -45.5f, 1e-4);
	EXPECT_NEAR(nav.fms_lon[4], -122.5f, 1e-4);
	// Back from 4 lands on the point; a digit there is put back to the point on commit.
	FMS_state().entry_chr = 4;
	pad('<');
	EXPECT_EQ(FMS_state().entry_chr, 3);
	type("7");
	EXPECT_EQ(FMS_state().entry_chr, 4);
	EXPECT_STREQ(nav.fms_idstr[4], "-45.50 -122.50");
}

TEST_F(Fms, SignKeyStaysInTheSelectedField)
{
	nav.fms_disp_index = 2;
	nav.fms_type[2] = 13;
	strcpy(nav.fms_idstr[2], "+00.00 +000.00");
	strcpy(nav.fms_altstr[2], "123");
	// Identifier field of a point: 0..13 with the fixed places skipped.
	struct {
		int from, to;
	} point[] = {{2, 4}, {5, 7}, {10, 12}, {13, 0}};
	for (auto c : point) {
		FMS_state().entry_chr = c.from;
		FMS_state().entry_alt = 0;
		sign();
		EXPECT_EQ(FMS_state().entry_chr, c.to) << c.from;
	}
	// Altitude field: the cursor never passes the altitude's five characters.
	FMS_state().entry_alt = 1;
	FMS_state().entry_chr = 4;
	sign();
	EXPECT_LE(FMS_state().entry_chr, 4);
	for (int i = 0; i < 8; i++) {
		sign();
		EXPECT_LE(FMS_state().entry_chr, 4) << i;
		pad('9');
		EXPECT_LE(FMS_state().entry_chr, 4) << i;
	}
	EXPECT_EQ(nav.fms_altstr[2][5], 0) << "the altitude keeps its terminator";
}

TEST_F(Fms, PageShowsNumberNameAndDistance)
{
	struct {
		int disp, k;
		const char* number;
	} numbers[] = {{0, 374, "01"}, {99, 374, "00"}, {9, 390, "10"}};
	for (auto n : numbers) {
		nav.fms_disp_index = n.disp;
		FMS_state().old_fms_next_index = nav.fms_next_index;
		frame(n.k);
		int t = n.k == 390 ? -19 : 0;
		std::map<int, std::string> p = page();
		EXPECT_EQ(p[t + 65], "PLAN SEGMENT " + std::string(n.number)) << n.disp;
		EXPECT_EQ(p.size(), 2u) << "a kind-0 entry: the title, its number and the cursor";
	}
	nav.fms_disp_index = 0;
	nav.fms_type[0] = 1;
	nav.fms_index[0] = 0;
	strcpy(nav.fms_idstr[0], "KSBD");
	strcpy(nav.fms_altstr[0], "5000");
	FMS_state().dis_to_go_nm = 123.45f;
	FMS_state().ete_hrs = 1;
	FMS_state().ete_min = 5;
	frame();
	std::map<int, std::string> p = page();
	EXPECT_EQ(p[55], "APT KSBD");
	EXPECT_EQ(p[45], "SAN BERNARDINO INTE") << "names are cut at 19";
	EXPECT_EQ(p[35], "FLY AT 5000  FT");
	EXPECT_EQ(p[25], "DIS 00123.4 NM ETE 01:05");
	// A loaded identifier that matched nothing shows no name and reads no list.
	nav.fms_index[0] = -1;
	frame();
	EXPECT_EQ(page().count(45) ? page()[45] : "", "");
	EXPECT_EQ(nav.fms_index[0], -1);
}

TEST_F(Fms, ChangingEntryZeroMakesItTheGpsDestination)
{
	nav.fms_next_index = 4;
	nav.fms_type[0] = 1;
	strcpy(nav.fms_idstr[0], "KSB");
	strcpy(nav.nav_id[4], "OTHER");
	FMS_state().entry_chr = 3;
	pad('D');
	EXPECT_STREQ(nav.nav_id[4], "KSBD");
	EXPECT_EQ(nav.gps_type, 1);
	strcpy(nav.nav_id[4], "OTHER");
	nav.fms_disp_index = 1;
	pad('D');
	EXPECT_STREQ(nav.nav_id[4], "OTHER") << "another entry leaves the GPS alone";
	nav.fms_disp_index = 0;
	fn(1, 1);  // a type key on entry 0
	EXPECT_STREQ(nav.nav_id[4], "KSBD");
}

TEST_F(Fms, LoadAndSaveKeysCallThePlanFile)
{
	pad('l');
	pad('s');
	EXPECT_EQ(g_dialog.windows, (std::vector<int>{998, 999}));
	frame(390);
	click(-59.0f, -25.0f - 40.0f, 390);
	EXPECT_EQ(g_dialog.windows.back(), 998);
}

// ---- once a second ----

class FmsLegs : public Fms {
protected:
	void SetUp() override
	{
		Fms::SetUp();
		flt[0].dob_lat = 34.0;
		flt[0].dob_lon = -117.0;
		flt[0].psi = 0.0f;  // north
		flt[0].V_msc = 100.0f;
	}
	void entry(int i, float lat, float lon, const char* alt = "")
	{
		nav.fms_type[i] = 13;
		nav.fms_lat[i] = lat;
		nav.fms_lon[i] = lon;
		strcpy(nav.fms_altstr[i], alt);
	}
	void second()
	{
		mnw.puff1 = 1;
		frame();
		mnw.puff1 = 0;
	}
};

TEST_F(FmsLegs, LegLengthFlatNearGreatCircleFarBlendedBetween)
{
	// Due east along the parallel: flat and great-circle lengths differ a little.
	struct {
		float dlon;
	} cases[] = {{0.1f}, {0.3f}, {0.5f}};
	for (auto c : cases) {
		entry(0, 34.0f, -117.0f + c.dlon);
		nav.fms_next_index = 0;
		nav.fms_disp_index = 0;
		FMS_state().old_fms_next_index = 0;
		flt[0].psi = 90.0f;
		second();
		double x1, y1, z1, x2, y2, z2;
		xdob_xyz_with_latlonel(&x1, &y1, &z1, 34.0, -117.0, 0);
		xdob_xyz_with_latlonel(&x2, &y2, &z2, 34.0, -117.0 + c.dlon, 0);
		float flat = (float)std::hypot(x2 - x1, z2 - z1) * con.mtrstonm;
		float p = 34.0f * con.degtorad;
		float gc = acosf(sinf(p) * sinf(p) + cosf(p) * cosf(p) * cosf(c.dlon * con.degtorad)) * 10800.0f / con.pi;
		float mean = (flat + gc) / 2;
		float want = mean <= 10 ? flat : mean >= 20 ? gc : flat + (gc - flat) * (mean - 10) / 10;
		EXPECT_NEAR(FMS_state().dis_to_go_nm, want, 0.02f) << c.dlon;
	}
	// Blended at a mean of 15 nm: halfway between.
	entry(0, 34.0f, -117.0f + 15.0f / 60.0f / cosf(34.0f * con.degtorad));
	second();
	EXPECT_NEAR(FMS_state().dis_to_go_nm, 15.0f, 0.1f);
}

TEST_F(FmsLegs, OneEntryPassedAnUpdateAndTheNextFlownTo)
{
	// Entries behind the aircraft (south), each within 10 nm of the one before: the first is
	// passed, the next is the destination until the aircraft has flown to it.
	entry(0, 33.95f, -117.0f);
	entry(1, 33.90f, -117.0f);
	entry(2, 33.85f, -117.0f);
	entry(3, 35.00f, -117.0f);
	strcpy(nav.fms_idstr[1], "+33.90 -117.00");
	second();
	EXPECT_EQ(nav.fms_next_index, 1);
	EXPECT_EQ(nav.fms_disp_index, 1) << "the display follows the destination";
	EXPECT_STREQ(nav.nav_id[4], "+33.90 -117.00");
	second();
	second();
	EXPECT_EQ(nav.fms_next_index, 1) << "still heading away, the next entry is still to be flown to";
	// Turned round and flown past entries 1 and 2: each in its turn.
	flt[0].psi = 180.0f;
	for (double lat : {33.92, 33.89, 33.87, 33.84}) {
		int before = nav.fms_next_index;
		flt[0].dob_lat = lat;
		second();
		EXPECT_LE(nav.fms_next_index, before + 1) << lat;
	}
	EXPECT_EQ(nav.fms_next_index, 3);
}

// A plan of A (3 nm north of the aircraft), B at one spacing and side of A or another, and C far
// on, flown through positions an update apart: after each update the destination is the entry
// the aircraft is flying to, each in its turn. Positions are nm east and north of the start.
TEST_F(FmsLegs, EachEntryTheDestinationInItsTurnWhateverItsSpacing)
{
	struct at {
		float east, north, psi;
		int want;  // destination entry after the update
	};
	const struct {
		const char* what;
		float b_east, b_north;
		std::vector<at> flown;
	} cases[] = {
	    {"a fix 5.1 nm east, A passed heading away from it",
	     5.1f, 3.0f,
	     {{0, 0, 0, 0}, {-0.9f, 3.6f, 311, 1}, {-0.9f, 3.6f, 311, 1}, {-1.5f, 4.5f, 340, 1}, {1.0f, 4.2f, 100, 1},
	      {4.8f, 3.1f, 95, 1}, {5.5f, 3.0f, 90, 2}}},
	    {"a fix half a mile on, straight ahead",
	     0.0f, 3.5f,
	     {{0, 2.9f, 0, 0}, {0, 3.2f, 0, 1}, {0, 3.4f, 0, 1}, {0, 3.6f, 0, 2}}},
	    {"a fix half a mile back, behind as A is passed",
	     0.0f, 2.5f,
	     {{0, 2.0f, 0, 0}, {0, 3.3f, 0, 1}, {0, 3.3f, 0, 1}, {0.4f, 3.0f, 180, 1}, {0, 2.6f, 180, 1}, {0, 2.3f, 180, 2}}},
	    {"a fix 12 nm east",
	     12.0f, 3.0f,
	     {{0, 3.4f, 0, 1}, {6.0f, 3.1f, 90, 1}, {11.7f, 3.0f, 90, 1}, {12.3f, 3.0f, 90, 2}}},
	    {"A passed 11 nm abeam: out of reach",
	     5.0f, 3.0f,
	     {{-11.0f, 2.5f, 0, 0}, {-11.0f, 3.5f, 0, 0}, {-11.0f, 5.0f, 0, 0}}},
	};
	auto lat_of = [](float north) { return 34.0f + north / 60.0f; };
	auto lon_of = [](float east) { return -117.0f + east / (60.0f * cosf(34.0f * con.degtorad)); };
	for (const auto& c : cases) {
		FMS_reset_state();
		for (int i = 0; i < 100; i++) entry(i, 0.0f, 0.0f), nav.fms_type[i] = 0;
		entry(0, lat_of(3.0f), lon_of(0.0f));
		entry(1, lat_of(c.b_north), lon_of(c.b_east));
		entry(2, lat_of(0.0f), lon_of(40.0f));
		nav.fms_next_index = nav.fms_disp_index = 0;
		for (size_t k = 0; k < c.flown.size(); k++) {
			const at& p = c.flown[k];
			flt[0].dob_lat = lat_of(p.north);
			flt[0].dob_lon = lon_of(p.east);
			flt[0].psi = p.psi;
			second();
			EXPECT_EQ(nav.fms_next_index, p.want) << c.what << ", position " << k;
			if (p.want > 0) EXPECT_EQ(nav.gps_type, 13) << c.what;
		}
	}
}

TEST_F(FmsLegs, AltitudeHandedOnlyWithGpsCourseAndDigits)
{
	struct {
		int hsi, hnav;
		const char* alt;
		float want;
	} cases[] = {{2, 19, "8000", 8000}, {1, 19, "8000", 1234}, {2, 18, "8000", 1234}, {2, 19, "", 1234},
	             {2, 19, "12A", 1234}};
	for (auto c : cases) {
		entry(0, 33.95f, -117.0f);
		entry(1, 35.0f, -117.0f, c.alt);
		nav.fms_next_index = 0;
		nav.HSIsel = c.hsi;
		nav.mode_hnav = c.hnav;
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial = 1234.0f;
		second();
		EXPECT_EQ(nav.fms_next_index, 1);
		EXPECT_EQ(nav.alt_hold_ft_use, c.want) << c.hsi << " " << c.hnav << " '" << c.alt << "'";
		EXPECT_EQ(nav.alt_hold_ft_dial, c.want);
	}
}

TEST_F(FmsLegs, TimeAndDistanceLimits)
{
	entry(0, 36.0f, -117.0f);
	flt[0].V_msc = 0.005f;
	second();
	EXPECT_EQ(FMS_state().ete_hrs, 99);
	EXPECT_EQ(FMS_state().ete_min, 59);
	struct {
		int next, disp;
	} none[] = {{99, 99}, {5, 2}};
	for (auto c : none) {
		entry(c.next, 36.0f, -117.0f);
		nav.fms_next_index = c.next;
		nav.fms_disp_index = c.disp;
		FMS_state().old_fms_next_index = c.next;
		second();
		EXPECT_EQ(FMS_state().dis_to_go_nm, 0.0f) << c.next;
		EXPECT_EQ(FMS_state().ete_hrs * 60 + FMS_state().ete_min, 0) << c.next;
	}
}

TEST_F(FmsLegs, EmptyEntriesAreNoLegEnds)
{
	// Entry 1 is empty: the leg into entry 2 starts at entry 0, not near latitude 0.
	entry(0, 34.5f, -117.0f);
	entry(2, 35.0f, -117.0f);
	nav.fms_disp_index = 2;
	FMS_state().old_fms_next_index = 0;
	second();
	EXPECT_NEAR(FMS_state().dis_to_go_nm, 60.0f, 0.5f);
}

// The plan "SB, (empty entry with altitude 2500), KSBD" flown on the GPS with lateral
// navigation: passing SB goes on to KSBD, whose altitude (none) the autopilot keeps; the empty
// entry's altitude is never handed over. Passing the last filled entry leaves the GPS on it.
TEST_F(FmsLegs, SequencingSkipsEmptyEntriesAndNeverTargetsNoStation)
{
	struct {
		bool destination;  // KSBD follows the empty entry
		int want_next, want_index;
		float want_alt;
	} cases[] = {{true, 2, 4, 1234.0f}, {false, 0, 7, 1234.0f}};
	for (auto c : cases) {
		for (int i = 0; i < 100; i++) entry(i, 0.0f, 0.0f), nav.fms_type[i] = 0, nav.fms_index[i] = -1;
		entry(0, 33.95f, -117.0f);
		nav.fms_type[0] = 3, nav.fms_index[0] = 7;
		strcpy(nav.fms_idstr[0], "SB");
		strcpy(nav.fms_altstr[1], "2500");
		if (c.destination) {
			entry(2, 35.0f, -117.0f);
			nav.fms_type[2] = 1, nav.fms_index[2] = 4;
			strcpy(nav.fms_idstr[2], "KSBD");
		}
		nav.fms_next_index = 0;
		get_targ_for_index(0);
		FMS_state().old_fms_next_index = 0;
		nav.HSIsel = 2;
		nav.mode_hnav = 19;
		nav.alt_hold_ft_use = nav.alt_hold_ft_dial = 1234.0f;
		second();
		second();
		EXPECT_EQ(nav.fms_next_index, c.want_next) << c.destination;
		EXPECT_EQ(nav.gps_type, nav.fms_type[c.want_next]);
		EXPECT_NE(nav.gps_type, 0) << "the GPS points at a station";
		EXPECT_EQ(nav.gps_use_index, c.want_index);
		EXPECT_STREQ(nav.nav_id[4], nav.fms_idstr[c.want_next]);
		EXPECT_EQ(nav.alt_hold_ft_use, c.want_alt);
	}
}

TEST_F(FmsLegs, UnpoweredNothingMoves)
{
	entry(0, 33.95f, -117.0f);
	entry(1, 35.0f, -117.0f);
	unpower();
	second();
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_TRUE(quads.empty());
	stg.avionics = 0;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	click(-56, 12);  // clear plan
	EXPECT_EQ(nav.fms_type[1], 13);
}

// ---- plan files ----

class FmsFile : public Fms {
protected:
	void SetUp() override
	{
		Fms::SetUp();
		root = fs::temp_directory_path() / ("vl_fms_" + std::to_string(getpid()));
		fs::create_directories(root);
		g_dialog.result = 1;
		g_dialog.path = (root / "plan.fms").string();
	}
	void TearDown() override
	{
		fs::remove_all(root);
		Fms::TearDown();
	}
	void fixture_plan()
	{
		memset(&nav, 0, sizeof(nav));
		nav.fms_next_index = 7;
		nav.fms_disp_index = 3;
		nav.fms_type[0] = 1;
		strcpy(nav.fms_idstr[0], "KSBD");
		strcpy(nav.fms_altstr[0], "500");
		nav.fms_lat[0] = 47.5f;
		nav.fms_lon[0] = -122.25f;
		nav.fms_type[1] = 13;
		strcpy(nav.fms_idstr[1], "+45.50 -122.25");
		nav.fms_lat[1] = 45.5f;
		nav.fms_lon[1] = -122.25f;
	}
	std::string text(const fs::path& p) const
	{
		std::ifstream f(p, std::ios::binary);
		std::stringstream s;
		s << f.rdbuf();
		return s.str();
	}
	fs::path root;
};

// The file holds every field as one word ("_" for a blank, placeholders for empty fields), as
// stored plans are written; the plan on screen is left as it was typed.
TEST_F(FmsFile, SavedPlanIsTheHundredAndFourLines)
{
	fixture_plan();
	nav_struct before = nav;
	save_load_fms_plan(999);
	std::string want = "I\n3 version\n     7\n     3\n"
	                   "     1  KSBD  500     47.500000   -122.250000\n"
	                   "    13  +45.50_-122.25  0     45.500000   -122.250000\n";
	for (int i = 2; i < 100; i++) want += "     0  ----  0      0.000000      0.000000\n";
	EXPECT_EQ(text(root / "plan.fms"), want);
	EXPECT_EQ(memcmp(&before, &nav, sizeof(nav)), 0) << "the save leaves the plan in memory as it stands";
	EXPECT_STREQ(nav.fms_idstr[1], "+45.50 -122.25");
	EXPECT_STREQ(nav.fms_idstr[5], "");
	EXPECT_STREQ(nav.fms_altstr[5], "");
}

TEST_F(FmsFile, SaveThenLoadGivesThePlanBack)
{
	fixture_plan();
	nav_struct saved = nav;
	save_load_fms_plan(999);
	fs::rename(root / "plan.fms", root / "back.fms");
	memset(&nav, 0, sizeof(nav));
	g_dialog.path = (root / "back.fms").string();
	save_load_fms_plan(998);
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_EQ(nav.fms_disp_index, 0);
	for (int i = 0; i < 100; i++) {
		EXPECT_EQ(nav.fms_type[i], saved.fms_type[i]) << i;
		EXPECT_STREQ(nav.fms_idstr[i], saved.fms_idstr[i]) << i;
		EXPECT_EQ(nav.fms_lat[i], saved.fms_lat[i]) << i;
		EXPECT_EQ(nav.fms_lon[i], saved.fms_lon[i]) << i;
	}
	EXPECT_STREQ(nav.fms_altstr[0], "500");
	EXPECT_STREQ(nav.fms_altstr[1], "0") << "an empty altitude comes back as the file's placeholder";
	EXPECT_EQ(nav.fms_index[0], 0) << "KSBD is found";
	EXPECT_EQ(nav.fms_index[2], -1) << "an empty entry matches nothing";
	EXPECT_TRUE(notices().empty());
}

// A plan typed with the keys as a user types it: stations, fixes and an airport padded with
// the blanks of a cleared entry, and a place. Saved, the screen shows what was typed; loaded
// into a fresh session's plan, every entry is the one saved, each station is found (the one
// nearest the saved position, not the one nearest the aircraft), and the GPS flies to the
// first entry.
TEST_F(FmsFile, TypedPlanLoadsWithItsStationsFound)
{
	auto vor = [](const char* id, float lat, float lon) {
		vec_nav_struct v{};
		v.type = 3;
		snprintf(v.nav_id, sizeof v.nav_id, "%s", id);
		v.lat = lat, v.lon = lon;
		v.nav_name = std::string(id) + " VOR";
		return v;
	};
	auto fix = [](const char* id, float lat, float lon) {
		vec_fix_struct f{};
		snprintf(f.fix_name, sizeof f.fix_name, "%s", id);
		f.lat = lat, f.lon = lon;
		return f;
	};
	// A second "PSP" far away, where the next session's aircraft stands: loading keeps the one
	// saved.
	vec_nav = {vor("PSP", 40.0f, -100.0f), vor("PDZ", 34.047f, -117.222f), vor("PSP", 33.87f, -116.43f)};
	vec_fix = {fix("ROMEN", 34.05f, -117.12f), fix("REDDN", 34.02f, -116.95f)};
	vec_apt.push_back(airport("KPSP", "PALM SPRINGS INTL", 33.83f, -116.51f));
	struct {
		int type_key;  // column of the type keys: APT, VOR, NDB, FIX, L/L
		const char* typed;
		const char* alt;
		int kind;
		const char* id;  // the entry's identifier as typed over a cleared entry
		float lat, lon;
	} plan[] = {
	    {1, "PDZ", "5000", 3, "PDZ  ", 34.047f, -117.222f},
	    {3, "ROMEN", "6000", 11, "ROMEN", 34.05f, -117.12f},
	    {3, "REDDN", "7000", 11, "REDDN", 34.02f, -116.95f},
	    {4, "", "7500", 13, "+33.85 -116.70", 33.85f, -116.70f},
	    {1, "PSP", "5000", 3, "PSP  ", 33.87f, -116.43f},
	    {0, "KPSP", "2000", 1, "KPSP ", 33.83f, -116.51f},
	};
	fn(0, 0);  // clear plan
	for (size_t e = 0; e < std::size(plan); e++) {
		if (e > 0) fn(0, 2);  // next entry
		fn(0, 3);             // clear the entry: five blanks, as the pad types over them
		fn(1, plan[e].type_key);
		if (plan[e].kind == 13) {
			// "+33.85 -116.70": the latitude's digits after its sign, the sign key, the longitude's.
			FMS_state().entry_chr = 1;
			type("3385");
			sign();
			type("11670");
		} else {
			type(plan[e].typed);
		}
		FMS_state().entry_alt = 1, FMS_state().entry_chr = 0;
		type(plan[e].alt);
		FMS_state().entry_alt = 0, FMS_state().entry_chr = 0;
	}
	for (size_t e = 0; e < std::size(plan); e++) {
		ASSERT_STREQ(nav.fms_idstr[e], plan[e].id) << e;
		ASSERT_NEAR(nav.fms_lat[e], plan[e].lat, 1e-4f) << e;
	}
	// The page of every entry: its kind and identifier, its name and its altitude.
	auto pages = [&] {
		std::vector<std::string> out;
		int kept = nav.fms_disp_index;
		for (size_t e = 0; e < std::size(plan); e++) {
			nav.fms_disp_index = (int)e;
			frame();
			std::map<int, std::string> p = page();
			out.push_back(p[55] + "/" + p[45] + "/" + p[35]);
		}
		nav.fms_disp_index = kept;
		return out;
	};
	std::vector<std::string> shown = pages();
	EXPECT_EQ(shown[0], "VOR PDZ  /PDZ VOR/FLY AT 5000  FT");
	EXPECT_EQ(shown[3], "L/L +33.85 -116.70/    ---LAT ----LON/FLY AT 7500  FT");
	nav_struct typed = nav;
	pad('s');
	EXPECT_EQ(memcmp(typed.fms_idstr, nav.fms_idstr, sizeof nav.fms_idstr), 0) << "the save changed the plan";
	EXPECT_EQ(memcmp(typed.fms_altstr, nav.fms_altstr, sizeof nav.fms_altstr), 0);
	EXPECT_EQ(pages(), shown) << "the save changed the plan on screen";
	std::string file = text(root / "plan.fms");
	EXPECT_NE(file.find("     3  PDZ__  5000"), std::string::npos) << "stored plans keep their padding";
	EXPECT_NE(file.find("    13  +33.85_-116.70  7500"), std::string::npos);

	// A new session: the plan of a start, then the load key.
	for (int i = 0; i < 100; i++) {
		nav.fms_type[i] = 0;
		strcpy(nav.fms_idstr[i], "     ");
		memset(nav.fms_altstr[i], 0, sizeof nav.fms_altstr[i]);
		nav.fms_lat[i] = nav.fms_lon[i] = 0.0f;
		nav.fms_index[i] = 0;
	}
	nav.gps_type = 0, nav.gps_use_index = 0;
	strcpy(nav.nav_id[4], "");
	FMS_reset_state();
	flt[0].dob_lat = 40.0, flt[0].dob_lon = -100.1;  // by the other "PSP"
	pad('l');
	EXPECT_TRUE(notices().empty());
	for (size_t e = 0; e < std::size(plan); e++) {
		SCOPED_TRACE(plan[e].typed);
		EXPECT_EQ(nav.fms_type[e], plan[e].kind);
		EXPECT_STREQ(nav.fms_idstr[e], plan[e].id) << "the entry as it was typed";
		EXPECT_STREQ(nav.fms_altstr[e], plan[e].alt);
		EXPECT_NEAR(nav.fms_lat[e], plan[e].lat, 1e-4f);
		EXPECT_NEAR(nav.fms_lon[e], plan[e].lon, 1e-4f);
		int want = -1;
		std::string id = plan[e].id;
		while (id.back() == ' ') id.pop_back();
		if (plan[e].kind == 13) want = 0;
		for (int i = 0; i < (int)vec_nav.size() && plan[e].kind == 3; i++)
			if (id == vec_nav[i].nav_id && std::fabs(vec_nav[i].lon - plan[e].lon) < 1e-3f) want = i;
		for (int i = 0; i < (int)vec_fix.size() && plan[e].kind == 11; i++)
			if (id == vec_fix[i].fix_name) want = i;
		for (int i = 0; i < (int)vec_apt.size() && plan[e].kind == 1; i++)
			if (id == vec_apt[i].apt_id) want = i;
		EXPECT_EQ(nav.fms_index[e], want) << "the station is found";
	}
	EXPECT_EQ(nav.fms_next_index, 0);
	EXPECT_EQ(nav.gps_type, 3) << "the GPS on the first leg";
	EXPECT_EQ(nav.gps_use_index, 1);
	EXPECT_STREQ(nav.nav_id[4], "PDZ  ");
	EXPECT_EQ(pages(), shown) << "the pages show the entries as before the save";
}

// Every entry the keys, the plug-in calls and the database give a plan reads back as it was
// written: the kinds, identifiers padded with the blanks of a cleared entry, all blanks, "----"
// and "-" typed with the sign key, a place's coordinate text, database identifiers holding
// '_', '%', a comma or a tab, the longest identifier, altitudes at their range ends, empty or
// blank, and places at the ends of the globe. Saved, loaded and saved again: the same values
// (an empty altitude comes back as the file's "0"), no notice, the second file byte for byte
// the first.
TEST_F(FmsFile, EveryEntryReadsBackAsWritten)
{
	const std::string longest(149, 'Q');
	const struct {
		int type;
		std::string id;
		const char *alt, *alt_back;
		float lat, lon;
	} entries[] = {
	    {1, "KSBD", "500", "500", 47.5f, -122.25f},
	    {3, "PDZ  ", "5000", "5000", 34.047f, -117.222f},
	    {0, "     ", "", "0", 0.0f, 0.0f},
	    {0, "             ", "", "0", 12.5f, -3.25f},
	    {2, "----", "0", "0", -90.0f, -180.0f},
	    {11, "-", "99999", "99999", 90.0f, 180.0f},
	    {13, "+45.50 -122.25", "-9999", "-9999", 45.5f, -122.25f},
	    {13, "-00.01 -000.01", "1", "1", -0.01f, -0.01f},
	    {3, "A_B", "     ", "     ", 1.0f, 2.0f},
	    {2, "50%", "  5  ", "  5  ", 3.0f, 4.0f},
	    {2, "%41", "7", "7", 5.0f, 6.0f},
	    {11, "AB,C", "8", "8", 7.0f, 8.0f},
	    {11, "X\tY", "9", "9", 9.0f, 10.0f},
	    {3, "_", "10", "10", 11.0f, 12.0f},
	    {1, "%2D---", "11", "11", 13.0f, 14.0f},
	    {0, longest, "12", "12", 15.0f, 16.0f},
	    {35, "", "", "0", 0.0f, 0.0f},
	};
	const int n = (int)std::size(entries);
	memset(&nav, 0, sizeof(nav));
	for (int i = 0; i < n; i++) {
		nav.fms_type[i] = entries[i].type;
		snprintf(nav.fms_idstr[i], sizeof nav.fms_idstr[i], "%s", entries[i].id.c_str());
		snprintf(nav.fms_altstr[i], sizeof nav.fms_altstr[i], "%s", entries[i].alt);
		nav.fms_lat[i] = entries[i].lat;
		nav.fms_lon[i] = entries[i].lon;
	}
	save_load_fms_plan(999);
	const std::string first = text(root / "plan.fms");
	fs::rename(root / "plan.fms", root / "first.fms");
	memset(&nav, 0x55, sizeof(nav));
	g_dialog.path = (root / "first.fms").string();
	save_load_fms_plan(998);
	EXPECT_TRUE(notices().empty()) << first;
	for (int i = 0; i < 100; i++) {
		SCOPED_TRACE(i < n ? "\"" + entries[i].id + "\"" : std::to_string(i));
		EXPECT_EQ(nav.fms_type[i], i < n ? entries[i].type : 0);
		EXPECT_STREQ(nav.fms_idstr[i], i < n ? entries[i].id.c_str() : "");
		EXPECT_STREQ(nav.fms_altstr[i], i < n ? entries[i].alt_back : "0");
		EXPECT_EQ(nav.fms_lat[i], i < n ? entries[i].lat : 0.0f);
		EXPECT_EQ(nav.fms_lon[i], i < n ? entries[i].lon : 0.0f);
	}
	g_dialog.path = (root / "second.fms").string();
	save_load_fms_plan(999);
	EXPECT_EQ(text(root / "second.fms"), first) << "saved again, byte for byte";
	EXPECT_TRUE(notices().empty());
	// Stored plans keep their form: a plain entry, and an empty one, are the lines they always were.
	EXPECT_NE(first.find("     1  KSBD  500     47.500000   -122.250000\n"), std::string::npos);
	EXPECT_NE(first.find("     0  ----  0      0.000000      0.000000\n"), std::string::npos);
}

TEST_F(FmsFile, CancelledDialogChangesNothing)
{
	fixture_plan();
	nav_struct before = nav;
	g_dialog.result = 0;
	save_load_fms_plan(999);
	save_load_fms_plan(998);
	EXPECT_EQ(memcmp(&before, &nav, sizeof(nav)), 0);
	EXPECT_FALSE(fs::exists(root / "plan.fms"));
	EXPECT_TRUE(notices().empty());
}

TEST_F(FmsFile, BadFilesGetTheNoticeAndKeepThePlan)
{
	fixture_plan();
	save_load_fms_plan(999);
	std::string good = text(root / "plan.fms");
	std::string v2 = good;
	v2[2] = '2';
	std::string short99 = good.substr(0, good.rfind("     0  ----"));
	std::string word = good;
	word.replace(word.find("47.500000"), 9, "northward");
	struct {
		const char* name;
		std::string body;
	} cases[] = {{"version 2", v2}, {"99 entries", short99}, {"a word for a number", word}, {"empty", ""}};
	for (auto& c : cases) {
		std::ofstream(root / "bad.fms", std::ios::binary) << c.body;
		g_dialog.path = (root / "bad.fms").string();
		fixture_plan();
		nav_struct before = nav;
		notices().clear();
		save_load_fms_plan(998);
		EXPECT_EQ(notices(), (std::vector<std::string>{"16 I could not deal with this flight plan file!"})) << c.name;
		EXPECT_EQ(memcmp(&before, &nav, sizeof(nav)), 0) << c.name;
	}
	g_dialog.path = (root / "missing.fms").string();
	notices().clear();
	save_load_fms_plan(998);
	EXPECT_EQ(notices().size(), 1u);
}

// The walk that guards the field readers ends lines where they do: at a CR, an LF or a CR LF.
// A plan saved with any of them loads whole; a version line with a lone CR before more text
// is refused with the notice, as the readers would meet that text where a number belongs.
TEST_F(FmsFile, LineEndsOfEveryKindAgreeWithTheReaders)
{
	fixture_plan();
	save_load_fms_plan(999);
	nav_struct saved = nav;
	std::string good = text(root / "plan.fms");
	auto ends = [&](const std::string& eol) {
		std::string out;
		for (char c : good) out += c == '\n' ? eol : std::string(1, c);
		return out;
	};
	struct {
		const char* name;
		std::string body;
		bool loads;
	} cases[] = {{"LF", good, true}, {"CR", ends("\r"), true}, {"CR LF", ends("\r\n"), true}};
	for (auto& c : cases) {
		SCOPED_TRACE(c.name);
		std::ofstream(root / "ends.fms", std::ios::binary) << c.body;
		g_dialog.path = (root / "ends.fms").string();
		memset(&nav, 0, sizeof(nav));
		notices().clear();
		save_load_fms_plan(998);
		EXPECT_TRUE(notices().empty());
		for (int i = 0; i < 100; i++) {
			EXPECT_EQ(nav.fms_type[i], saved.fms_type[i]) << i;
			EXPECT_STREQ(nav.fms_idstr[i], saved.fms_idstr[i]) << i;
			EXPECT_EQ(nav.fms_lat[i], saved.fms_lat[i]) << i;
		}
	}
	std::string lone_cr = "I\n3\rx\n0\n0\n";
	for (int i = 0; i < 100; i++) lone_cr += "0 a 0 0 0\n";
	std::ofstream(root / "cr.fms", std::ios::binary) << lone_cr;
	g_dialog.path = (root / "cr.fms").string();
	fixture_plan();
	nav_struct before = nav;
	notices().clear();
	save_load_fms_plan(998);
	EXPECT_EQ(notices(), (std::vector<std::string>{"16 I could not deal with this flight plan file!"}));
	EXPECT_EQ(memcmp(&before, &nav, sizeof(nav)), 0);
}

}  // namespace
