// The legacy moving map, its layer buttons, the flight display elements, the annunciator lamps
// and the small gauges and buttons through the kit's recording, with the mouse set in mnw, the
// alert sound recorded and the navigation lists built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_core.h"
#include "panel/old_glass.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_map.h"
#include "render/hl_radar.h"
#include "support/legacy_fixture_core.h"
#include "support/legacy_fixture_glass.h"
#include "support/legacy_recording.h"

namespace {

// Slots of the alert sounds in the order they were played, so a test can count them as well as
// tell which one sounded. SetUp empties it, because it is a global shared by all tests.
std::vector<int> sounds;
void rec_play(int slot, float, float) { sounds.push_back(slot); }
void rec_stop(int) {}
void rec_tune(int, float, float) {}
// Counts requests for the weather picture in place of drawing it; the arguments are dropped, so
// only whether and how often it was asked for can be checked.
int radar_calls = 0;
void rec_radar(float, float, float, float, float, float, float, float, int, float, float) { radar_calls++; }

using needle = legacy_needle;

// Fixture that runs one panel routine at a time without a window. A test sets the global aircraft,
// navigation and mouse state, calls frame(), then reads the recorded drawing back through the
// filters below. Since the routines work on globals, every value that must not leak between tests
// is reset in SetUp or TearDown.
class OldGlass : public ::testing::Test {
protected:
	void SetUp() override
	{
		OGL_init_colors();
		// Zeroing the whole structures lets each test name just the fields it depends on. Only
		// vehicle 0 and aircraft 0 to 3 are cleared, so a test that uses a higher index has to
		// clear it itself.
		std::memset(&veh[0], 0, sizeof(veh_struct));
		for (int i = 0; i < 4; i++) std::memset(&flt[i], 0, sizeof(flt_struct));
		std::memset(&stg, 0, sizeof(stg));
		std::memset(&nav, 0, sizeof(nav));
		std::memset(&atm, 0, sizeof(atm));
		std::memset(&env, 0, sizeof(env));
		veh[0].num_engines = 1;
		// With the battery voltage on the next line this makes a powered panel the default. Tests
		// go dark by lowering ENGN_bat_volt[0] to 0.1, because the gauges need more than 0.1, not
		// 0.1 itself.
		stg.battery = stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		// Puts the gauge's origin at window point 300, 200. Expectations written as 300 or 200 -
		// 80.5 rest on these numbers; the others subtract mnw.win_x and mnw.win_y.
		LEGACY_REC_start_window(300, 200);
		mnw.zulu_time = 0;
		con.mtrstoft = 3.2808399f, con.mtrstonm = 1.0f / 1852.0f, con.nmtomtrs = 1852.0f;
		con.degtorad = (float)M_PI / 180.0f, con.msctokts = 1.9438445f;
		// The two planet sizes must agree: 111120 m a degree is 60 nm of 1852 m, and times 180 /
		// pi it gives the radius of 6366707 m.
		con.planet_deg_mtrs = 111120.0f, con.planet_rad = 6366707.0f;
		con.fttomtrs = 0.3048f, con.sl_r_met = 1.225f, con.endtomed = 515.379f;
		atc.plan_rwy_dir = 0;
		OLD_map_reset();
		sounds.clear();
		radar_calls = 0;
		OLD_sound_play = rec_play, OLD_sound_stop = rec_stop, OLD_sound_tune = rec_tune;
		MAP_radar_plot = rec_radar;
		vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
		// These hold the last used index, not a count: -1 is an empty list and 0 a list of one
		// entry.
		ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
		// The zero left by the memset would be a valid index and could select a GPS destination,
		// so it has to be set to -1 explicitly.
		nav.gps_use_index = -1;
		recs.clear();
		// The recorder keeps a pointer to this fixture's own vector, so nothing may be recorded
		// through it once the fixture is gone.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		// The hook is a global that outlives the fixture; without this, later tests in the same
		// program would still call the counter instead of the real plot.
		MAP_radar_plot = radar_tex_plot;
		vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
		ndb_lcl_max = vor_lcl_max = fix_lcl_max = apt_lcl_max = -1;
	}
	// One frame of kind k; the press edge is cleared afterwards.
	void frame(int k, void (*routine)())
	{
		// Starting empty means that what a test reads afterwards comes from this one frame.
		recs.clear();
		// The routines take the gauge kind from this global rather than from an argument, so it
		// must be set before the call.
		ins_type = k;
		routine();
		// A click acts for one frame only, while a held button is left alone and still counts in
		// the next frame until release() is called.
		mnw.mouse_clicked = 0;
	}
	// The point is in slot units from the gauge's origin and follows ins_size, so a test that
	// changes the scale sets it before pressing. Without held it is a single click.
	void press(float x, float y, bool held = false) { LEGACY_REC_press(x, y, held); }
	void release() { LEGACY_REC_release(); }
	std::vector<OLD_rec> of(int kind) const { return LEGACY_REC_of(recs, kind); }
	std::vector<std::string> texts() const { return LEGACY_REC_texts(recs); }
	std::vector<needle> needles() const { return LEGACY_REC_needles(recs); }
	std::vector<needle> needles_of(int type) const { return LEGACY_REC_needles_of(recs, type); }
	// Kind k's handle sprites drawn: state and centre relative to the origin.
	using handle_at = legacy_handle;
	std::vector<handle_at> handles(int k) const { return LEGACY_REC_handles(recs, k); }
	// Map symbol cells drawn (14-unit quads), as texel corners and window centres.
	struct cell {
		// Upper-left lookup of the symbol in a 512-texel texture, rounded to whole texels so that
		// it can be compared exactly.
		int s, t;
		float u, v;
	};
	// Finds map symbols by shape, as the recording has no tag for them: a quad without a font, 14
	// units wide and 14 / 512 = 0.02734375 of the texture wide. Adding 7, half the width, turns
	// the corner into the centre. A symbol of another size would be missed here.
	std::vector<cell> cells() const
	{
		std::vector<cell> out;
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && q.font == 0 && std::fabs(q.x[2] - q.x[0] - 14) < 0.01f &&
			    std::fabs(q.s[2] - q.s[0] - 0.02734375f) < 1e-6f)
				out.push_back({(int)std::lround(q.s[0] * 512), (int)std::lround(q.t[0] * 512), (q.x[0] + 7),
				               (q.y[0] + 7)});
		return out;
	}
	// Glyphs of the identifiers, as a string in drawing order.
	std::string glyphs() const
	{
		// Identifiers are joined without separators, so ABC followed by FIXY reads ABCFIXY; the
		// order of drawing is therefore part of what a comparison checks.
		std::string s;
		for (const auto& q : recs)
			if (q.kind == OLD_QUAD && q.font == 110) s += (char)q.value;
		return s;
	}
	std::vector<OLD_rec> recs;
};

// ---- navigation records at small offsets north of the aircraft (at the region's centre) ----

const double LAT0 = 1.0, LON0 = 1.5;  // region centre with the south-west corner at 0, 0

// Makes a navaid straight north of the aircraft: type 2 is an NDB and 3 a VOR. The offset is in
// degrees, so 0.01 is 1111.2 m or 0.6 nm.
vec_nav_struct navaid(int type, const char* id, double dlat)
{
	vec_nav_struct n{};
	n.type = type, n.lat = (float)(LAT0 + dlat), n.lon = (float)LON0;
	// Copying at most one byte less than the field leaves the last zero of the value-initialized
	// record in place, so even a long name stays terminated.
	std::strncpy(n.nav_id, id, sizeof n.nav_id - 1);
	return n;
}
vec_fix_struct fixpt(const char* id, double dlat)
{
	vec_fix_struct f{};
	f.lat = (float)(LAT0 + dlat), f.lon = (float)LON0;
	std::strncpy(f.fix_name, id, sizeof f.fix_name - 1);
	return f;
}
// The position is stored in the runway record alone. Passing false for runway therefore gives an
// airport that has a name but no place on the map.
vec_apt_struct airport(const char* id, double dlat, bool runway = true)
{
	vec_apt_struct a{};
	a.apt_type = 1;
	std::strncpy(a.apt_id, id, sizeof a.apt_id - 1);
	if (runway) {
		vec_rwy_struct r{};
		r.lat = (float)(LAT0 + dlat), r.lon = (float)LON0, r.psi_true = 90;
		a.rwy.push_back(r);
	}
	return a;
}

// Turns on all six layers. The two selectors are put at 1, the setting at which the DME readouts
// 176 and 177 draw nothing.
void map_layers_on()
{
	nav.EFIS_wxr = nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
	nav.EFIS_1_sel = nav.EFIS_2_sel = 1;
}

}  // namespace

// ================================================================ moving map

TEST_F(OldGlass, MapVisibilityKeepsEdgesAndDropsTheWedgeSides)
{
	// The rectangle runs from -95, -100 to 95, 115 with its edges included. Other than on kind
	// 331, a point must also satisfy y - y1 > |x|, without equality: at x 19.9, y -80 the height
	// is 20 and it passes, at x 20 it fails.
	struct c {
		int kind;
		float x, y;
		int in;
	} cases[] = {
	    {185, 0, -95, 1},     // just above the wedge's apex
	    {185, 0, -100, 0},    // on the apex itself: y - y1 = |x| = 0
	    {185, 20, -80, 0},    // on a side: y - y1 = 20 = |x|
	    {185, 19.9f, -80, 1}, // just inside the side
	    {185, 95, 115, 1},    // the upper right corner: edges in
	    {185, 95.1f, 115, 0}, // beyond the right edge
	    {185, 0, 115.1f, 0},  // above the top edge
	    {331, 95, -100, 1},   // no wedge on the small map: the bottom right corner is in
	    {331, -95, -100, 1},
	};
	for (const c& t : cases) {
		// OLD_in_efis decides by this global whether the wedge applies, so it is part of the input
		// although it is not an argument.
		ins_type = t.kind;
		EXPECT_EQ(OLD_in_efis(-95, -100, 95, 115, t.x, t.y), t.in) << t.kind << " " << t.x << "," << t.y;
	}
}

TEST_F(OldGlass, MapGatesByPowerHsiModeAndSecondDisplayFailure)
{
	map_layers_on();
	struct c {
		// Power and avionics gate every kind tried without them. The HSI mode and the failure of
		// display 8 blank the 185 and 371 to 373 kinds listed, while 191, 331 and 333 go on
		// drawing.
		int kind;
		float volts;
		int avionics, hsi, fail8;
		bool aircraft;  // the aircraft symbol (needle 44 or 45) shows
	} cases[] = {
	    {185, 0.1f, 1, 0, 0, false},  {185, 0.11f, 1, 0, 0, true}, {185, 1, 0, 0, 0, false},
	    {185, 1, 1, 1, 0, false},     {371, 1, 1, 1, 0, false},    {191, 1, 1, 1, 0, true},
	    {331, 1, 1, 1, 0, true},      {333, 1, 1, 1, 0, true},     {185, 1, 1, 0, 1, false},
	    {373, 1, 1, 0, 1, false},     {191, 1, 1, 0, 1, true},     {331, 1, 1, 0, 1, true},
	    {333, 1, 1, 0, 1, true},
	};
	for (const c& t : cases) {
		flt[0].ENGN_bat_volt[0] = t.volts, stg.avionics = t.avionics;
		// The value 6 in fail_stat is what the gauges take as failed; 0 is working.
		nav.map_mode_is_HSI = t.hsi, flt[0].fail_stat[8] = t.fail8 ? 6 : 0;
		// Kind 331 has its map on pages 7, 8 and 9, so one of them must be selected before its
		// aircraft symbol can be expected.
		nav.arg_mode = 8;
		frame(t.kind, OLD_update_EFIS_map);
		size_t n = needles_of(t.kind == 331 ? 44 : 45).size();
		EXPECT_EQ(n, t.aircraft ? 1u : 0u) << t.kind << " volts " << t.volts << " hsi " << t.hsi;
	}
	// In the HSI mode the slot shows exactly what the HSI draws for it (the HSI keeps its own
	// power test, so unpowered both are dark).
	flt[0].ENGN_bat_volt[0] = 1, stg.avionics = 1, nav.map_mode_is_HSI = 1, flt[0].fail_stat[8] = 0;
	// The same slot is drawn once through the map and once through the HSI, and the numbers of
	// records are compared. The check for an empty recording is needed, since two dark gauges
	// would also agree.
	frame(185, OLD_update_EFIS_map);
	std::vector<OLD_rec> hsi = recs;
	frame(185, OLD_update_DG_HSI);
	EXPECT_FALSE(recs.empty());
	EXPECT_EQ(hsi.size(), recs.size());
}

TEST_F(OldGlass, SmallMapRangeButtonsHoldTheirEndsAndShareAnEdge)
{
	// The down button reacts from y -11 to -25 and the up button from -25 to -39, ends included.
	// On the shared edge both act in that order, each held to 0..6: 0 stays 0 and then becomes 1,
	// 6 goes to 5 and back to 6, 3 goes to 2 and back to 3.
	struct c {
		float y;
		int from, to;
	} cases[] = {
	    {-18, 3, 2}, {-18, 0, 0}, {-11, 3, 2}, {-32, 3, 4}, {-32, 6, 6}, {-39, 5, 6},
	    {-25, 0, 1},  // on the shared edge: down, then up
	    {-25, 6, 6}, {-25, 3, 3}, {-40, 3, 3},
	};
	for (const c& t : cases) {
		nav.map_range_sel = t.from, nav.arg_mode = 8;
		press(38, t.y);
		frame(331, OLD_update_EFIS_map);
		EXPECT_EQ(nav.map_range_sel, t.to) << "y " << t.y << " from " << t.from;
	}
	// Each page button covers 14 units with both ends included: 36 to 22 selects page 7, 21 to 7
	// page 8 and 6 to -8 page 9.
	struct p {
		float y;
		int page;
	} pages[] = {{36, 7}, {22, 7}, {21, 8}, {7, 8}, {6, 9}, {-8, 9}};
	for (const p& t : pages) {
		// Starting from page 0, which none of the buttons selects, shows that the press itself set
		// the page.
		nav.arg_mode = 0;
		press(31, t.y);
		frame(331, OLD_update_EFIS_map);
		EXPECT_EQ(nav.arg_mode, t.page) << t.y;
	}
	// Unpowered the buttons do not react.
	flt[0].ENGN_bat_volt[0] = 0.1f, nav.map_range_sel = 3;
	// This point steps the range from 3 to 2 when powered, as the table above shows, so an
	// unchanged 3 means the press was ignored.
	press(38, -18);
	frame(331, OLD_update_EFIS_map);
	EXPECT_EQ(nav.map_range_sel, 3);
}

TEST_F(OldGlass, MapRangeStepsAndLayouts)
{
	// The range doubles with each step from 10 nm, so selector 3 gives 80. Selectors outside 0..6
	// fall back to 10 nm.
	struct r {
		int sel;
		float range;
	} ranges[] = {{0, 10}, {1, 20}, {2, 40}, {3, 80}, {4, 160}, {5, 320}, {6, 640}, {7, 10}, {-1, 10}};
	for (const r& t : ranges) {
		nav.map_range_sel = t.sel;
		frame(185, OLD_update_EFIS_map);
		auto nums = of(OLD_NUMBER);
		ASSERT_FALSE(nums.empty());
		EXPECT_FLOAT_EQ(nums[0].value, t.range * 0.5f) << t.sel;  // the half-range mark
	}
	// The distance to the top sets the map's scale. For kind 185 it is 115 - (-80.5) = 195.5
	// units, and 391 at a scale of 2, while the aircraft point stays in unscaled slot units.
	struct l {
		int kind, page;
		float size, x, y, top;  // aircraft point (slot units) and its distance to the top edge
	} layouts[] = {
	    {185, 0, 1, 0, -80.5f, 195.5f},   {186, 0, 1, 0, -85.5f, 195.5f}, {187, 0, 1, 0, -100.5f, 195.5f},
	    {371, 0, 1, 0, -51, 136},         {372, 0, 1, 0, -56, 136},       {373, 0, 1, 0, -71, 136},
	    {191, 0, 1, 0, -79.6f, 217.6f},   {331, 7, 1, -8.5f, 0, 40},      {331, 8, 1, -8.5f, -20, 60},
	    {331, 9, 1, -8.5f, 0, 40},        {333, 0, 1, 0, -31.65f, 0},     {185, 0, 2, 0, -80.5f, 391},
	};
	for (const l& t : layouts) {
		ins_size = t.size, nav.arg_mode = t.page, nav.map_range_sel = 0;
		frame(t.kind, OLD_update_EFIS_map);
		auto ac = needles_of(t.kind == 331 ? 44 : 45);
		ASSERT_EQ(ac.size(), 1u) << t.kind;
		EXPECT_NEAR(ac[0].x, t.x, 0.01f) << t.kind << " page " << t.page;
		EXPECT_NEAR(ac[0].y, t.y, 0.01f) << t.kind << " page " << t.page;
		// The lubber line is compared only where the table gives a length, which leaves out 333,
		// and not at all for the small map 331.
		if (t.top > 0 && t.kind != 331) {
			auto lines = of(OLD_LINE);
			ASSERT_FALSE(lines.empty());
			EXPECT_NEAR(lines[0].y[1] - lines[0].y[0], t.top, 0.01f) << t.kind;  // the lubber line
		}
	}
}

TEST_F(OldGlass, MapTurnsHeadingUpExceptOnTheNorthUpPage)
{
	// At the 10 nm range kind 185 has 195.5 / 18520 = 0.01056 units a metre. North is negative z,
	// so heading east the carrier, 1900 m north, lies 20.06 units to the left, and its 100 m east
	// put it 1.06 above -80.5: -20, -79 in whole units. On page 9 north is up, so the same offsets
	// appear unturned.
	stg.drawboats = 1, nav.EFIS_apt = 1, nav.map_range_sel = 0;
	flt[0].psi = 90;  // heading east
	env.boat_z[0] = -1900, env.boat_x[0] = 100;  // the carrier about 1 nm north
	env.boat_x[1] = 1e7f;          // the frigate far away
	struct c {
		int kind, page;
		float X, Y;  // the carrier's map point, slot units
	} cases[] = {
	    {185, 0, -20, -79},  // heading up: north lies to the left (whole units)
	    {331, 8, -15, -20},
	    {331, 9, -8, 4},  // north up
	};
	for (const c& t : cases) {
		nav.arg_mode = t.page;
		frame(t.kind, OLD_update_EFIS_map);
		// Kept in a named vector because carrier points into it and is read after the loop.
		auto recs_t = of(OLD_TEXT);
		const OLD_rec* carrier = nullptr;
		for (const auto& q : recs_t)
			if (std::string(q.text) == "CARRIER") carrier = &q;
		ASSERT_NE(carrier, nullptr) << t.kind << " " << t.page;
		// The label starts 21 units left of and 13 below the carrier's point, so adding these back
		// gives the point itself.
		EXPECT_FLOAT_EQ(carrier->x[0] + 21 - mnw.win_x, t.X) << t.kind << " " << t.page;
		EXPECT_FLOAT_EQ(carrier->y[0] + 13 - mnw.win_y, t.Y) << t.kind << " " << t.page;
		auto tx = texts();
		EXPECT_EQ(std::count(tx.begin(), tx.end(), std::string("FRIGATE")), 0);
	}
}

TEST_F(OldGlass, MapIdentifiersShowByRange)
{
	// Only the names thin out as the range grows: fixes keep theirs up to 20 nm, navaids up to 40
	// nm and airports at every range. The symbols remain, hence three cells each time.
	map_layers_on();
	vec_nav = {navaid(3, "ABC", 0.01)};
	vec_fix = {fixpt("FIXY", 0.012)};
	vec_apt = {airport("KAPT", 0.014)};
	vor_lcl_to_wrl[0] = 0, vor_lcl_max = 0;
	fix_lcl_to_wrl[0] = 0, fix_lcl_max = 0;
	apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
	struct c {
		int sel;
		const char* ids;
	} cases[] = {{0, "ABCFIXYKAPT"}, {1, "ABCFIXYKAPT"}, {2, "ABCKAPT"}, {3, "KAPT"},
	             {4, "KAPT"},        {5, "KAPT"},        {6, "KAPT"}};
	for (const c& t : cases) {
		nav.map_range_sel = t.sel;
		frame(185, OLD_update_EFIS_map);
		EXPECT_EQ(glyphs(), t.ids) << t.sel;
		EXPECT_EQ(cells().size(), 3u) << t.sel;
	}
}

TEST_F(OldGlass, MapSymbolCellsSitOnTheirProjectedPoints)
{
	// The aircraft is left at local 0, 0, the region's centre, so every record lies straight above
	// its symbol. With 195.5 units for 18520 m, 0.01 degrees or 1111.2 m is 11.7 units, which puts
	// the first symbol at 200 - 80.5 + 11.7, about 131.
	map_layers_on();
	nav.map_range_sel = 0;
	vec_nav = {navaid(2, "N", 0.01), navaid(3, "V", 0.02)};
	vec_fix = {fixpt("F", 0.03)};
	vec_apt = {airport("A", 0.04)};
	// NDBs and VORs have separate local lists, but both index the one vec_nav, here entries 0 and
	// 1.
	ndb_lcl_to_wrl[0] = 0, ndb_lcl_max = 0;
	vor_lcl_to_wrl[0] = 1, vor_lcl_max = 0;
	fix_lcl_to_wrl[0] = 0, fix_lcl_max = 0;
	apt_lcl_to_wrl[0] = 0, apt_lcl_max = 0;
	frame(185, OLD_update_EFIS_map);
	auto c = cells();
	ASSERT_EQ(c.size(), 4u);
	int S[4] = {56, 41, 41, 56}, T[4] = {231, 215, 231, 215};  // NDB, VOR, fix, airport
	float ppm = 195.5f / 18520.0f;
	for (int i = 0; i < 4; i++) {
		EXPECT_EQ(c[i].s, S[i]) << i;
		EXPECT_EQ(c[i].t, T[i]) << i;
		float north = 0.01f * (i + 1) * 111120.0f * ppm;
		EXPECT_FLOAT_EQ(c[i].u, 300.0f) << i;
		// Symbols are placed on whole units, so a difference of one unit from the rounded value is
		// allowed.
		EXPECT_NEAR(c[i].v, std::round(200 - 80.5f + north), 1.0f) << i;
	}
	// Layers off leave their lists out; a list entry outside the database is skipped.
	nav.EFIS_ndb = nav.EFIS_fix = 0;
	// Entry 57 is far past the two navaids. The list is still walked to its end, and just the VOR
	// of entry 0 and the airport remain.
	vor_lcl_to_wrl[1] = 57, vor_lcl_max = 1;
	frame(185, OLD_update_EFIS_map);
	c = cells();
	ASSERT_EQ(c.size(), 2u);
	EXPECT_EQ(c[0].s, 41);
	EXPECT_EQ(c[1].s, 56);
}

TEST_F(OldGlass, MapRouteSkipsEmptyEntriesAndStartsAtTheAircraftOnlyForTheFirst)
{
	env.lat_sou = 0, env.lon_wes = 0;
	// The route needs the aircraft's place in degrees and in local metres alike; the conversion
	// below keeps the two in step, so the first leg starts on the aircraft symbol.
	flt[0].dob_lat = LAT0, flt[0].dob_lon = LON0;
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, LAT0, LON0, 0);
	flt[0].dob_x = x, flt[0].dob_z = z;
	// The widest range, 640 nm, keeps all legs on the map, as the waypoints are only 0.2 degrees
	// or 12 nm north.
	nav.map_range_sel = 6;
	// The next index is held to 0..99: -5 acts as 0, and 150 as 99, so a filled entry 99 gives one
	// leg and a filled 98 none. With 2 and 4 filled, the empty entry 3 is passed over and two legs
	// remain.
	struct c {
		int next;
		std::vector<int> filled;
		int legs;
		bool from_aircraft;
	} cases[] = {{0, {0, 1}, 2, true}, {-5, {0}, 1, true}, {2, {2, 4}, 2, false},
	             {150, {99}, 1, false}, {150, {98}, 0, false}, {0, {}, 0, false}};
	for (const c& t : cases) {
		std::memset(nav.fms_lat, 0, sizeof nav.fms_lat), std::memset(nav.fms_lon, 0, sizeof nav.fms_lon);
		// An entry with zero latitude and longitude counts as empty. The longitude grows with the
		// index so that no two waypoints coincide and every leg has a length.
		for (int i : t.filled) nav.fms_lat[i] = (float)LAT0 + 0.2f, nav.fms_lon[i] = (float)LON0 + 0.01f * (i + 1);
		nav.fms_next_index = t.next;
		frame(185, OLD_update_EFIS_map);
		std::vector<OLD_rec> legs;
		// The route is told from the map's other lines by its colour, 51.
		for (const auto& q : of(OLD_LINE))
			if (q.color == 51) legs.push_back(q);
		ASSERT_EQ((int)legs.size(), t.legs) << t.next;
		if (t.from_aircraft) {
			EXPECT_NEAR(legs[0].x[0], 300, 0.01f);
			EXPECT_NEAR(legs[0].y[0], 200 - 80.5f, 0.01f);
		}
	}
}

TEST_F(OldGlass, DestinationRunwayAndAirportIndexChecks)
{
	map_layers_on();
	nav.map_range_sel = 0;
	vec_apt = {airport("ONE", 0.01), airport("TWO", 0.02), airport("BARE", 0.03, false)};
	for (int i = 0; i < 3; i++) apt_lcl_to_wrl[i] = i;
	apt_lcl_max = 2;
	// A destination that is an airport leaves the symbol batch and is drawn as a runway, so with
	// index 1 only ONE remains in the glyphs. BARE has no runway to take a position from and
	// appears in none of the cases.
	struct c {
		int gps_type, index;
		bool runway;
		std::string ids;  // airport identifiers in the symbol batch
	} cases[] = {
	    {1, 1, true, "ONE"},          // the destination shows as its runway only
	    {1, 1600, false, "ONETWO"},   // start-up index on three airports: nothing of it
	    {1, 2, false, "ONETWO"},      // a destination without runways: no runway, no symbol
	    {3, 1, false, "ONETWO"},      // not an airport destination
	    {1, -1, false, "ONETWO"},
	};
	for (const c& t : cases) {
		nav.gps_type = t.gps_type, nav.gps_apt_index = t.index;
		frame(185, OLD_update_EFIS_map);
		EXPECT_EQ(glyphs(), t.ids) << t.index;
		EXPECT_EQ(needles_of(47).size(), t.runway ? 1u : 0u) << t.index;
		int centre_lines = 0;
		// The extended centre line is the one line in colour 43 at half opacity, and it comes and
		// goes with the runway.
		for (const auto& q : of(OLD_LINE))
			if (q.color == 43 && q.alpha == 0.5f) centre_lines++;
		EXPECT_EQ(centre_lines, t.runway ? 1 : 0) << t.index;
		// The destination's name is drawn as ordinary text, not as identifier glyphs, which is why
		// it is looked for here although it is absent from glyphs().
		if (t.runway) {
			auto tx = texts();
			EXPECT_NE(std::find(tx.begin(), tx.end(), "TWO"), tx.end());
		}
	}
	// The airport layer off hides the runway too.
	nav.EFIS_apt = 0, nav.gps_type = 1, nav.gps_apt_index = 1;
	frame(185, OLD_update_EFIS_map);
	EXPECT_TRUE(needles_of(47).empty());
}

TEST_F(OldGlass, GpsDestinationSymbolIsCheckedAgainstItsOwnList)
{
	nav.map_range_sel = 0;  // every layer off: only the destination shows
	vec_nav = {navaid(3, "VVV", 0.01)};
	vec_fix = {fixpt("FFF", 0.01)};
	// A destination shows when gps_use_index is 0 and its own index lies within its list. With one
	// entry in each list, index 5 or 9 draws nothing, and neither does gps_use_index 1 beside a
	// valid index 0.
	struct c {
		int type, use, kind_index;
		int cells;
	} cases[] = {{3, 0, 0, 1}, {3, 1, 0, 0}, {3, 0, 5, 0}, {11, 0, 0, 1}, {11, 0, 9, 0}, {2, -1, 0, 0}};
	for (const c& t : cases) {
		nav.gps_type = t.type, nav.gps_use_index = t.use;
		// All three indices get the same value, so the result depends on the list that the
		// destination's type selects.
		nav.gps_vor_index = nav.gps_ndb_index = nav.gps_fix_index = t.kind_index;
		frame(185, OLD_update_EFIS_map);
		EXPECT_EQ((int)cells().size(), t.cells) << t.type << " " << t.use << " " << t.kind_index;
	}
}

TEST_F(OldGlass, TrafficColoursByDistanceAndHeight)
{
	nav.EFIS_tcas = 1, nav.map_range_sel = 1, stg.numacf = 2;
	// With 4 ft to the metre and 1024 m to the mile, feet / 4 and nm * 1024 convert without
	// rounding, so values exactly on a limit can be tried.
	con.mtrstoft = 4, con.mtrstonm = 1.0f / 1024;  // exact in binary: the limits are strict
	// Colour 51 needs less than 4 nm and less than 500 ft, 52 less than 8 nm and less than 1000
	// ft, and the rest is 43. At 3.99 nm, 499 ft gives 51 and 500 ft at 3 nm already 52; height
	// counts the same above and below.
	struct c {
		float feet, nm;
		int colour;
	} cases[] = {{1000, 1, 43}, {999, 1, 52}, {-999, 1, 52}, {0, 8, 43}, {0, 7.99f, 52},
	             {500, 3, 52},  {499, 3.99f, 51}, {0, 4, 52}, {50, 0.5f, 51}};
	for (const c& t : cases) {
		flt[1].dob_z = -t.nm * 1024, flt[1].dob_y = t.feet / 4;
		frame(185, OLD_update_EFIS_map);
		const OLD_rec* o = nullptr;
		for (const auto& q : of(OLD_TEXT))
			if (std::string(q.text) == "o") o = &q;
		ASSERT_NE(o, nullptr) << t.feet << " " << t.nm;
		EXPECT_EQ(o->color, t.colour) << t.feet << " ft " << t.nm << " nm";
	}
	// Traffic is never shown on the small map.
	nav.arg_mode = 8;
	frame(331, OLD_update_EFIS_map);
	auto tx = texts();
	EXPECT_EQ(std::find(tx.begin(), tx.end(), "o"), tx.end());
}

TEST_F(OldGlass, TrafficAlertSoundsOnceAnEncounterAirborneOnly)
{
	// Half a mile away and 10 m higher, about 33 ft, the traffic is well inside the limits of the
	// closest colour, 51.
	nav.EFIS_tcas = 1, nav.map_range_sel = 0, stg.numacf = 2, nav.arg_mode = 8;
	flt[1].dob_z = -0.5f * 1852.0f, flt[1].dob_y = 10;
	flt[0].onground_any = 1;
	frame(185, OLD_update_EFIS_map);
	EXPECT_TRUE(sounds.empty());  // on the ground: no alert
	flt[0].onground_any = 0;
	// Nine draws by three kinds of map must give one sound: the latch is shared by the maps, and a
	// map without traffic must not reset it.
	for (int f = 0; f < 3; f++) {
		frame(185, OLD_update_EFIS_map);
		frame(331, OLD_update_EFIS_map);  // a small map drawn after has no traffic step
		frame(186, OLD_update_EFIS_map);
	}
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_EQ(sounds[0], 70);
	// The traffic layer off leaves the latch alone too.
	nav.EFIS_tcas = 0;
	frame(185, OLD_update_EFIS_map);
	nav.EFIS_tcas = 1;
	frame(185, OLD_update_EFIS_map);
	EXPECT_EQ(sounds.size(), 1u);
	// The encounter ends and a new one begins: the alert sounds again.
	flt[1].dob_z = -5 * 1852.0f;
	// Five miles is beyond the 4 nm limit. This frame has to be drawn for the encounter to end,
	// because the latch changes only while a map with traffic is updated.
	frame(185, OLD_update_EFIS_map);
	flt[1].dob_z = -0.5f * 1852.0f;
	frame(185, OLD_update_EFIS_map);
	EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(OldGlass, WeatherPictureByKindAndLayer)
{
	// Kind 333 asks for the picture even with the layer off and the small map 331 never does; the
	// other kinds follow EFIS_wxr.
	struct c {
		int kind, wxr, calls;
	} cases[] = {{185, 1, 1}, {185, 0, 0}, {373, 1, 1}, {191, 1, 1}, {333, 0, 1}, {331, 1, 0}};
	for (const c& t : cases) {
		nav.EFIS_wxr = t.wxr, nav.arg_mode = 8, radar_calls = 0;
		frame(t.kind, OLD_update_EFIS_map);
		EXPECT_EQ(radar_calls, t.calls) << t.kind;
	}
}

TEST_F(OldGlass, TrackReadoutBlendsHeadingAndPathAndWraps)
{
	// The readout moves from heading to path with speed: for 10 and 50 it shows 10 at rest, 30
	// (halfway) at 5 m/s and 50 at 20 m/s. Variation is added before wrapping, so 355 + 10 shows
	// 5, while 300 + 60 stays 360 and does not become 0.
	struct c {
		float psi, path, v, var, shown;
	} cases[] = {{10, 50, 0, 0, 10}, {10, 50, 5, 0, 30}, {10, 50, 20, 0, 50}, {350, 10, 20, 0, 10},
	             {355, 355, 20, 10, 5}, {300, 300, 20, 60, 360}};
	for (const c& t : cases) {
		flt[0].psi = t.psi, flt[0].h_path = t.path, flt[0].V_msc = t.v, env.mag_var = t.var;
		frame(185, OLD_update_EFIS_map);
		auto nums = of(OLD_NUMBER);
		ASSERT_GE(nums.size(), 2u);
		// The track is the last number the map draws, which is how it is told from the range
		// marks; it sits 4 units above the top edge at 115.
		EXPECT_NEAR(nums.back().value, t.shown, 1e-3f) << t.psi << " " << t.v;
		EXPECT_NEAR(nums.back().y[0] - mnw.win_y, 115 + 4, 1e-3f);
	}
}

// ================================================================ layer buttons

TEST_F(OldGlass, LayerButtonsToggleOnInclusiveEdgesOnly)
{
	// Six buttons, each 14 units wide and high, stand 20 apart: the first covers x -58 to -44, the
	// second -38 to -24, and so on up to 56. The 6 units between them do nothing. Points are in
	// slot units, so the first button is hit at the same numbers at a scale of 2.
	struct c {
		float x, y, size;
		int field;  // 0..5 the button toggled, -1 none
	} cases[] = {{-58, -9, 1, 0}, {-44, 5, 1, 0}, {-43, 0, 1, -1}, {-20, 0, 1, -1}, {-24, 0, 1, 1},
	             {2, -9, 1, 3},   {36, 5, 1, 4},  {56, -2, 1, 5},  {56.1f, -2, 1, -1}, {-58, -9.1f, 1, -1},
	             {-58, -9, 2, 0}, {-44, 5, 2, 0}};
	for (const c& t : cases) {
		// Set again for each case, since a toggle persists; the pressed button is then the one
		// layer that reads 0.
		map_layers_on();
		ins_size = t.size;
		press(t.x, t.y);
		frame(192, OLD_update_EFIS_mode);
		int* f[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
		for (int i = 0; i < 6; i++) EXPECT_EQ(*f[i], i == t.field ? 0 : 1) << t.x << "," << t.y << " button " << i;
		EXPECT_EQ(handles(192).size(), t.field >= 0 ? 5u : 6u);  // the lamp follows in the same frame
	}
}

TEST_F(OldGlass, LayerButtonLampsScaleAndDieWithoutPower)
{
	map_layers_on();
	ins_size = 2;
	frame(192, OLD_update_EFIS_mode);
	auto h = handles(192);
	ASSERT_EQ(h.size(), 6u);
	// The first button's centre is at -51, -2 in slot units, so a scale of 2 records -102, -4. The
	// lamp's width doubles likewise, to 60.
	EXPECT_NEAR(h[0].x, -102, 1e-3f);
	EXPECT_NEAR(h[0].y, -4, 1e-3f);
	EXPECT_NEAR(h[0].w, 60, 1e-3f);
	ins_size = 1;
	flt[0].ENGN_bat_volt[0] = 0.1f;
	press(-51, -2);
	frame(192, OLD_update_EFIS_mode);
	EXPECT_TRUE(recs.empty());
	EXPECT_EQ(nav.EFIS_wxr, 1);
	flt[0].ENGN_bat_volt[0] = 0.11f;
	press(-51, -2);
	frame(192, OLD_update_EFIS_mode);
	EXPECT_EQ(nav.EFIS_wxr, 0);
}

// ================================================================ flight display elements

TEST_F(OldGlass, WindReadoutFadesItsDirectionInCalmAir)
{
	// Below 0.01 m/s the direction is scaled down, so 200 degrees at 0.005 counts as 100. The
	// number adds variation (350 + 10 = 360), but the arrow does not: it is the faded direction +
	// 180 - heading, so in still air with heading 30 it is 150.
	struct c {
		float spd, dir, var, psi, shown_dir, arrow;
	} cases[] = {{0.005f, 200, 0, 0, 100, 280}, {0, 200, 7, 30, 7, 150}, {5, 350, 10, 0, 360, 170},
	             {5, 0, -10, 0, 350, 180}};
	for (const c& t : cases) {
		atm.wind_spd_msc = t.spd, atm.wind_dir_true = t.dir, env.mag_var = t.var, flt[0].psi = t.psi;
		frame(175, OLD_update_EFIS_element);
		auto nums = of(OLD_NUMBER);
		ASSERT_EQ(nums.size(), 4u);
		EXPECT_NEAR(nums[2].value, t.shown_dir, 1e-3f) << t.spd << " " << t.dir;
		auto arrow = needles_of(46);
		ASSERT_EQ(arrow.size(), 1u);
		// Compares angles round the circle: adding 720 keeps the remainder positive, and a result
		// just under 360 is as good as one just over 0.
		float d = std::fmod(arrow[0].angle - t.arrow + 720.0f, 360.0f);
		EXPECT_TRUE(d < 0.01f || d > 359.99f) << arrow[0].angle << " vs " << t.arrow;
	}
	ins_size = 2;
	frame(175, OLD_update_EFIS_element);
	auto arrow = needles_of(46);
	ASSERT_EQ(arrow.size(), 1u);
	// Needles are recorded in slot units, so the scale is multiplied back in here.
	EXPECT_NEAR(arrow[0].x * ins_size, -38, 1e-3f);
	EXPECT_NEAR(arrow[0].y * ins_size, -24, 1e-3f);
	EXPECT_NEAR(of(OLD_NUMBER)[0].x[0] - mnw.win_x, -19, 1e-3f);  // numbers keep their place
}

TEST_F(OldGlass, CourseReadoutsWrap)
{
	// Values outside a full turn wrap, but both 0 and 360 are shown as they are given.
	struct c {
		int kind;
		float obs, shown;
	} cases[] = {{451, 360, 360}, {451, -10, 350}, {452, 370, 10}, {452, 0, 0}};
	for (const c& t : cases) {
		nav.OBS_mag[0] = nav.OBS_mag[1] = t.obs;
		frame(t.kind, OLD_update_EFIS_element);
		ASSERT_EQ(of(OLD_NUMBER).size(), 1u);
		EXPECT_FLOAT_EQ(of(OLD_NUMBER)[0].value, t.shown) << t.obs;
	}
}

TEST_F(OldGlass, ArrivalTimeFromDistanceAndGroundSpeed)
{
	// Arrival is the clock plus distance over speed, wrapped at midnight: 23:50 plus 50 nm at 100
	// kt, half an hour, gives 0:20. Minutes are cut and not rounded, so 12:59:40 stays 12:59 and
	// never shows 60.
	struct c {
		float zulu, dist, kts;
		int hour, minute;
	} cases[] = {
	    {23 * 3600 + 50 * 60, 50, 100, 0, 20},
	    {12 * 3600, 225, 100, 14, 15},
	    {12 * 3600 + 59 * 60 + 40, 0, 100, 12, 59},
	    {12 * 3600 + 59 * 60 + 40, 0, 0, 12, 59},  // nothing to go at a standstill: now
	    {3600, 10, 0, 0, 0},                      // a standstill with a way to go: 999 h later
	};
	for (const c& t : cases) {
		mnw.zulu_time = t.zulu, nav.dme_dist_nm[4] = t.dist, flt[0].V_msc = t.kts / con.msctokts;
		frame(178, OLD_update_EFIS_element);
		auto nums = of(OLD_NUMBER);
		ASSERT_EQ(nums.size(), 3u);
		if (t.kts == 0 && t.dist > 0) {
			// The table's hour and minute are not used for this case. One hour plus 999 hours is
			// 3600000 s, which leaves 57600 s after 41 whole days, so 16 is expected.
			float A = std::fmod(3600.0f + 3600.0f * 999, 86400.0f);
			EXPECT_FLOAT_EQ(nums[0].value, std::floor(A / 3600));
			continue;
		}
		EXPECT_FLOAT_EQ(nums[0].value, t.hour) << t.zulu;
		EXPECT_FLOAT_EQ(nums[1].value, t.minute) << t.zulu;
		EXPECT_FLOAT_EQ(nums[2].value, t.dist);
	}
}

TEST_F(OldGlass, DmeReadoutsBySelector)
{
	// The two receivers differ only in has_dme, so one case shows an identifier with its lamp lit
	// and the other dashes with the lamp out. With the selector at 1 the readout draws nothing at
	// all.
	std::strcpy(nav.nav_id[0], "NV1"), std::strcpy(nav.nav_id[3], "AD2");
	nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 12.3f, nav.has_dme[3] = 0;
	struct c {
		int kind, sel;
		int lamp;  // state of the lamp, -1 none
		std::string text;
		int colour;
	} cases[] = {{176, 2, 1, "NV1", 44}, {177, 0, 0, "---", 53}, {176, 1, -1, "", 0}, {177, 1, -1, "", 0}};
	for (const c& t : cases) {
		nav.EFIS_1_sel = nav.EFIS_2_sel = t.sel;
		frame(t.kind, OLD_update_EFIS_element);
		if (t.lamp < 0) {
			EXPECT_TRUE(recs.empty()) << t.kind;
			continue;
		}
		auto h = handles(t.kind);
		ASSERT_EQ(h.size(), 1u);
		EXPECT_EQ(h[0].state, t.lamp);
		ASSERT_EQ(texts().size(), 1u);
		EXPECT_EQ(texts()[0], t.text);
		EXPECT_EQ(of(OLD_TEXT)[0].color, t.colour);
	}
}

TEST_F(OldGlass, GearFlapsAndFailures)
{
	// The lamp needs all three legs to agree, fully down or up, with 0.005 still counting as up.
	// In between, or with one leg different, there is no lamp.
	struct g {
		float a, b, c;
		int state;
	} gears[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, -1}, {1, 1, 0, -1}, {0.005f, 0, 0, 0}};
	for (const g& t : gears) {
		veh[0].gear_deploy[67] = t.a, veh[0].gear_deploy[68] = t.b, veh[0].gear_deploy[69] = t.c;
		frame(184, OLD_update_EFIS_element);
		auto h = handles(184);
		if (t.state < 0) {
			EXPECT_TRUE(h.empty());
			continue;
		}
		ASSERT_EQ(h.size(), 1u);
		EXPECT_EQ(h[0].state, t.state);
	}
	// Failure 8 blanks kinds 179 and 183 and leaves 180 and 182 alone, while failure 7 blanks 175
	// and 180. The last column is read only as something or nothing drawn.
	struct f {
		int kind, fail7, fail8;
		size_t recs;
	} fails[] = {{179, 0, 0, 1}, {179, 0, 1, 0}, {183, 0, 0, 1}, {183, 0, 1, 0}, {180, 0, 1, 1},
	             {182, 0, 1, 1}, {180, 1, 0, 0}, {175, 1, 0, 0}};
	for (const f& t : fails) {
		flt[0].fail_stat[7] = t.fail7 ? 6 : 0, flt[0].fail_stat[8] = t.fail8 ? 6 : 0, flt[0].flap_rat = 0.5f;
		frame(t.kind, OLD_update_EFIS_element);
		EXPECT_EQ(recs.size() > 0, t.recs > 0) << t.kind << " " << t.fail7 << t.fail8;
	}
	flt[0].fail_stat[7] = flt[0].fail_stat[8] = 0;
	frame(183, OLD_update_EFIS_element);
	auto bar = of(OLD_FILL);
	ASSERT_EQ(bar.size(), 1u);
	EXPECT_NEAR(bar[0].y[0] - mnw.win_y, 14 - 17.5f, 1e-3f);
	flt[0].ENGN_bat_volt[0] = 0.1f;
	frame(180, OLD_update_EFIS_element);
	EXPECT_TRUE(recs.empty());
}

// ================================================================ annunciators

TEST_F(OldGlass, AnnunciatorLampsByWordAndEngineBit)
{
	veh[0].num_engines = 2;
	// The second battery is dead, so the lamps must light on the first one alone.
	flt[0].ENGN_bat_volt[1] = 0;
	// For the lamps with an engine, the bit 1 << engine of the word decides: engine 4 needs 16, so
	// 16 lights it and 15 does not, although four other bits are set. Kind 368 is the test button
	// and shows no lamp even with 511.
	struct c {
		int kind, engine, word, value;
		bool lit;
	} cases[] = {{356, 0, 3, 1, true}, {356, 0, 3, 0, false}, {359, 0, 6, 5, true}, {367, 0, 7, 1, true},
	             {355, 0, 0, 1, true}, {376, 0, 2, 1, true},  {361, 1, 11, 2, true}, {361, 1, 11, 1, false},
	             {361, 0, 11, 1, true}, {361, 4, 11, 16, true}, {361, 4, 11, 15, false}, {386, 7, 17, 511, true},
	             {366, 6, 16, 511, true}, {368, -1, 0, 511, false}};
	for (const c& t : cases) {
		std::memset(stg.ann_code, 0, sizeof stg.ann_code);
		stg.ann_code[t.word] = t.value;
		ins_type = t.kind;
		// frame() is not used here because this routine takes an engine number, so its clearing of
		// the records is repeated by hand.
		recs.clear();
		OLD_update_annunciator(t.engine);
		EXPECT_EQ(handles(t.kind).size(), t.lit ? 1u : 0u) << t.kind << " engine " << t.engine;
	}
	// Power at 0.1: dark; a scale of 2 doubles the legend.
	stg.ann_code[3] = 1;
	ins_type = 356, ins_size = 2;
	recs.clear();
	OLD_update_annunciator(0);
	ASSERT_EQ(handles(356).size(), 1u);
	EXPECT_NEAR(handles(356)[0].w, 80, 1e-3f);
	flt[0].ENGN_bat_volt[0] = 0.1f;
	recs.clear();
	OLD_update_annunciator(0);
	EXPECT_TRUE(recs.empty());
}

TEST_F(OldGlass, AnnunciatorTestHoldAndAcknowledgeClicks)
{
	// Words 0 and 2 feed the lamps of kinds 355 and 376; keeping them set lets the test tell an
	// acknowledged caution from a lamp that went out.
	stg.ann_code[0] = stg.ann_code[2] = 1;
	stg.master_caution_working = stg.master_accept__working = 1;
	auto run = [&](int kind, int arg) {
		ins_type = kind;
		recs.clear();
		OLD_update_annunciator(arg);
		mnw.mouse_clicked = 0;
	};
	// The test button: held, it pushes the time-out; it never draws.
	press(10, -10, true);
	run(368, -1);
	// The time-out is set 0.1 s past the clock, two frames of 0.05 s, so the test lasts as long as
	// the button is held and then runs out by itself.
	EXPECT_FLOAT_EQ(stg.annunciator_test_timeout, 100.1f);
	EXPECT_TRUE(recs.empty());
	stg.annunciator_test_timeout = 0;
	release();
	run(368, -1);
	EXPECT_FLOAT_EQ(stg.annunciator_test_timeout, 0);
	flt[0].ENGN_bat_volt[0] = 0.1f;
	press(0, 0, true);
	run(368, -1);
	EXPECT_FLOAT_EQ(stg.annunciator_test_timeout, 0);
	flt[0].ENGN_bat_volt[0] = 1;
	// Holding over the master caution does nothing; a click acknowledges it, the lamp still lit.
	press(15, 15, true);
	run(355, 0);
	EXPECT_EQ(stg.master_caution_working, 1);
	press(15, 15);
	run(355, 0);
	EXPECT_EQ(stg.master_caution_working, 0);
	// The click clears the working flag only; the lamp follows ann_code[0], which is still 1 in
	// this frame.
	EXPECT_EQ(handles(355).size(), 1u);
	ins_size = 2;
	press(15, -15);  // 30 units out at a scale of 2
	run(376, 0);
	EXPECT_EQ(stg.master_accept__working, 0);
	// Other lamps ignore the mouse.
	stg.master_caution_working = 1;
	press(0, 0);
	run(356, 0);
	EXPECT_EQ(stg.master_caution_working, 1);
}

// ================================================================ small gauges and buttons

TEST_F(OldGlass, AngleOfAttackDialAndTape)
{
	// The dial stands at 90 - 6 * angle with the angle held to 30 either way, so 15 gives 0 and 45
	// reads as 30, at -90. At low speed the angle fades: 10 degrees counts as 2.5 at 0.5 m/s and
	// as nothing at rest.
	struct c {
		float alpha, v, dial;
	} cases[] = {{10, 0, 90}, {10, 0.5f, 90 - 6 * 2.5f}, {15, 5, 0}, {30, 5, -90}, {-30, 5, 270}, {45, 5, -90},
	             {-45, 5, 270}};
	for (const c& t : cases) {
		flt[0].alpha = t.alpha, flt[0].V_msc = t.v;
		frame(378, OLD_update_AOA);
		auto n = needles_of(35);
		ASSERT_EQ(n.size(), 1u);
		float d = std::fmod(n[0].angle - t.dial + 720.0f, 360.0f);
		EXPECT_TRUE(d < 0.01f || d > 359.99f) << t.alpha << " " << t.v << " " << n[0].angle;
	}
}

TEST_F(OldGlass, AngleOfAttackIndexerWindowAndLamps)
{
	veh[0].Vso_kts = 100, veh[0].stall_warn_aoa = 10;  // on-speed angle 6
	flt[0].V_msc = 50;
	// The lamps work from 0.2 to 2 times Vso, here 20 to 200 kt, both included. Around the
	// on-speed angle of 6, lamp 1 covers the middle, 0 the high side and 2 the low side; they
	// overlap, so 7.5 lights 0 and 1, and 8.01 only 0.
	struct c {
		float kts, alpha;
		std::vector<int> lamps;
	} cases[] = {{19.9f, 6, {}},  {20, 6, {1}},      {200, 6, {1}},     {200.1f, 6, {}},   {100, 7.5f, {0, 1}},
	             {100, 7, {1}},   {100, 8.01f, {0}}, {100, 4.5f, {1, 2}}, {100, 3.9f, {2}}};
	for (const c& t : cases) {
		flt[0].v_ind_kts = t.kts, flt[0].alpha = t.alpha;
		frame(437, OLD_update_AOA);
		std::vector<int> got;
		for (auto& h : handles(437)) got.push_back(h.state);
		EXPECT_EQ(got, t.lamps) << t.kts << " " << t.alpha;
	}
}

TEST_F(OldGlass, ThrusterButtonFiresWhileHeld)
{
	press(12, 12, true);
	frame(382, [] { OLD_update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_EQ(flt[0].rocket_mode, 382);
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 100.1f);
	// No new press is needed: the button is still held from before, so the time-out must follow
	// the clock to 105.1.
	mnw.totl_time = 105;
	frame(382, [] { OLD_update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 105.1f);
	release();
	mnw.totl_time = 106;
	frame(382, [] { OLD_update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_FLOAT_EQ(flt[0].rocket_timeout, 105.1f);
	// An open menu has to block the button: the press on kind 383 must leave the mode at 382.
	mnw.menu_up = 2;
	press(0, 0, true);
	frame(383, [] { OLD_update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_EQ(flt[0].rocket_mode, 382);
	mnw.menu_up = -1;
	mnw.now_dragging = 0;  // pointing only
	frame(383, [] { OLD_update_rocket(0, -1, 2 * mnw.prd_FM); });
	EXPECT_EQ(flt[0].rocket_mode, 382);
	// Pointing without holding changes the cursor over the button but fires nothing.
	EXPECT_EQ(mnw.cursor_type, 10);
}

TEST_F(OldGlass, CabinKnobsStepHoldAndStop)
{
	// A click moves 418 by 10 and 419 by 0.1. Holding moves them by 250 and 2.5 a second, which is
	// 12.5 and 0.125 in a frame of 0.05 s. The values are kept to 0..12500 and 250..2500 even when
	// the mouse is elsewhere, as the cases at y 99 show.
	struct c {
		int kind;
		float start, x, y;
		bool held;
		float end;
	} cases[] = {
	    {418, 5000, 5, -14, false, 5010},  {418, 5000, -5, -24, false, 4990}, {418, 5000, 5, -24, false, 5000},
	    {418, 12495, 5, -14, false, 12500}, {418, 5, -5, -24, false, 0},       {418, 5000, 5, -14, true, 5012.5f},
	    {418, 20000, 0, 99, false, 12500},  {419, 1000, 5, 5, false, 1000.1f}, {419, 1000, -5, -5, true, 999.875f},
	    {419, 250, -5, -5, false, 250},     {419, 2500, 5, 5, false, 2500},    {419, 10, 0, 99, false, 250},
	};
	for (const c& t : cases) {
		if (t.kind == 418) stg.cabin_alt_set_ft = t.start;
		else stg.cabin_vvi_set_fpm = t.start;
		press(t.x, t.y, t.held);
		frame(t.kind, OLD_update_cabin_press);
		float v = t.kind == 418 ? stg.cabin_alt_set_ft : stg.cabin_vvi_set_fpm;
		EXPECT_NEAR(v, t.end, 1e-3f) << t.kind << " " << t.start << " at " << t.x << "," << t.y;
	}
}

TEST_F(OldGlass, MaximumAltitudeSearchAndCounters)
{
	stg.cabin_alt_set_ft = 8000, stg.max_allowable_alt_ft = 0, veh[0].max_press_diff = 0;
	// The search settles over many frames and not in one call. With no pressure difference
	// allowed, the aircraft can fly no higher than the cabin setting, so it must end near 8000.
	for (int f = 0; f < 4000; f++) frame(418, OLD_update_cabin_press);
	EXPECT_NEAR(stg.max_allowable_alt_ft, 8000, 50);
	veh[0].max_press_diff = 200000;  // more than the cabin holds: no outside density fits
	for (int f = 0; f < 200; f++) frame(418, OLD_update_cabin_press);
	EXPECT_FLOAT_EQ(stg.max_allowable_alt_ft, 100000);
	stg.cabin_alt_set_ft = 12500;
	frame(418, OLD_update_cabin_press);
	// Two three-drum counters: the drums' texture rows tell the digits.
	size_t quads = of(OLD_QUAD).size();
	// Two counters of three drums need at least one quad for each drum, hence six.
	EXPECT_GE(quads, 6u);
	// Kinds 420 and 421 give the flight values back.
	flt[0].h_ind_ft = 3000, flt[0].vvi_ind_fpm = -500;
	// Cabin values unlike the flight values are chosen on purpose: if the gauge left its own
	// figures behind, 6000 or 300 would show up in the checks below.
	stg.cabin_alt_act_ft = 6000, stg.cabin_vvi_act_fpm = 300;
	frame(420, OLD_update_cabin_press);
	frame(421, OLD_update_cabin_press);
	EXPECT_FLOAT_EQ(flt[0].h_ind_ft, 3000);
	EXPECT_FLOAT_EQ(flt[0].vvi_ind_fpm, -500);
}

TEST_F(OldGlass, WaterColumnLamps)
{
	// Nine lamps share the full load, and half a lamp rounds up: 4.5 of 9 lights five. More than
	// full stays at nine, and a full load of 0 lights none instead of dividing by it.
	struct c {
		float load, full, volts;
		size_t lamps;
	} cases[] = {{4.5f, 9, 1, 5}, {9, 9, 1, 9}, {0, 9, 1, 0}, {9, 9, 0.1f, 0}, {5, 0, 1, 0}, {50, 9, 1, 9}};
	for (const c& t : cases) {
		flt[0].m_jettison = t.load, veh[0].m_jettison = t.full, flt[0].ENGN_bat_volt[0] = t.volts;
		frame(449, OLD_update_water_quan);
		EXPECT_EQ(handles(22).size(), t.lamps) << t.load << " of " << t.full;
	}
	flt[0].m_jettison = 2, veh[0].m_jettison = 9, flt[0].ENGN_bat_volt[0] = 1;
	frame(449, OLD_update_water_quan);
	auto h = handles(22);
	ASSERT_EQ(h.size(), 2u);
	EXPECT_NEAR(h[1].y, -22.5f, 1e-3f);
}

TEST_F(OldGlass, KnotsMachRoundTripAndDensityLimits)
{
	// Mach is knots / (speed of sound * 1.9438445 * root of the density ratio): 250 kt at 340 m/s
	// gives about 0.378. The ratio is held to at most 1, and its root to at least 0.01, so 1.5
	// counts as 1 and 0.00001 does not blow the result up.
	struct c {
		float sig, a, kts, mach;
	} cases[] = {{1, 340, 250, 250 / (340 * 1.9438445f)},
	             {0.25f, 300, 250, 250 / (300 * 1.9438445f * 0.5f)},
	             {1.5f, 340, 250, 250 / (340 * 1.9438445f)},
	             {0.00001f, 300, 250, 250 / (300 * 1.9438445f * 0.01f)}};
	for (const c& t : cases) {
		con.lcl_sig = t.sig, con.lcl_a = t.a;
		nav.km_is_mach = 0, nav.asi_hold_kts_mac = t.kts;
		press(10, 10);
		frame(476, [] { OLD_update_but_knots_mach(0); });
		EXPECT_EQ(nav.km_is_mach, 1);
		EXPECT_NEAR(nav.asi_hold_kts_mac, t.mach, 1e-4f * t.mach) << t.sig;
		// Argument 1 switches without the mouse: frame() has already cleared the click, and the
		// value must still return to knots.
		OLD_update_but_knots_mach(1);
		EXPECT_EQ(nav.km_is_mach, 0);
		EXPECT_NEAR(nav.asi_hold_kts_mac, t.kts, 1e-3f) << t.sig;
	}
	release();
	frame(476, [] { OLD_update_but_knots_mach(0); });
	EXPECT_EQ(nav.km_is_mach, 0);
}

// ================================================================ fixture layouts through the loop

TEST_F(OldGlass, GlassLayoutsDrawThroughThePanelLoop)
{
	map_layers_on();
	nav.map_range_sel = 2, stg.numacf = 2, nav.EFIS_1_sel = 2;
	veh[0].num_engines = 2;
	flt[1].dob_z = -5 * 1852.0f, flt[1].dob_y = 100;
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_glass_airliner_slots(&n);
	LEGACY_FIX_core_layout(s, n);
	mnw.win_x = mnw.win_y = 0;
	for (int w = 0; w < 18; w++) stg.ann_code[w] = 511;  // the lamp test's words
	recs.clear();
	OLD_ins_loop();
	int calls[4] = {};
	for (const auto& r : recs) {
		if (r.kind != OLD_CALL) continue;
		std::string t = r.text;
		// Each comparison adds 1 or 0, so one pass over the recorded calls counts the four
		// routines.
		calls[0] += t == "EFIS_map", calls[1] += t == "EFIS_mode", calls[2] += t == "EFIS_element";
		calls[3] += t == "annunciator";
	}
	EXPECT_EQ(calls[0], 1);
	EXPECT_EQ(calls[1], 1);
	EXPECT_EQ(calls[2], 12);
	EXPECT_EQ(calls[3], 24);
	int lamps = 0;
	for (int k : {355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 376, 386}) {
		ins_type = k;
		lamps += (int)handles(k).size();
	}
	EXPECT_EQ(lamps, 23);  // every lamp but the test button's
	EXPECT_EQ(handles(192).size(), 6u);
	auto tx = texts();
	EXPECT_NE(std::find(tx.begin(), tx.end(), "o"), tx.end()) << "the traffic shows";
	// The trainer's small map and radar each show the aircraft.
	s = LEGACY_FIX_glass_trainer_slots(&n);
	LEGACY_FIX_core_layout(s, n);
	// The small map needs one of its map pages, otherwise the trainer's aircraft symbol 44 would
	// not be drawn.
	nav.arg_mode = 8;
	recs.clear();
	OLD_ins_loop();
	// Needle 44 belongs to the small map and 45 to the radar, so one of each shows that both
	// gauges drew.
	EXPECT_EQ(needles_of(44).size(), 1u);
	EXPECT_EQ(needles_of(45).size(), 1u);
	// The orbiter's thruster button fires while held.
	s = LEGACY_FIX_glass_orbiter_slots(&n);
	LEGACY_FIX_core_layout(s, n);
	// The mouse is set in window coordinates here, because the loop takes the button's place from
	// the layout instead of the fixture's fixed origin.
	mnw.mx = 520, mnw.my = 400, mnw.now_dragging = 1;
	OLD_ins_loop();
	EXPECT_EQ(flt[0].rocket_mode, 383);
	EXPECT_GT(flt[0].rocket_timeout, mnw.totl_time);
}
