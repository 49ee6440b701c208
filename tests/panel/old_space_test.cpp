// The legacy space displays through the kit's recording: the orbiter's primary display, the
// horizontal situation display with its approach, distance to go and heading hold, and the
// entry trajectory display with its pages, labels, plot, trail, predictor and cues.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_atlas.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"
#include "tests/panel/support/legacy_recording.h"

namespace {

using needle = legacy_needle;

// Each test sets the global flight, navigation and database state, runs one display routine
// through frame(), and then checks the drawing calls that the kit left in recs. Those globals
// outlive a test, so SetUp puts them in a known state and TearDown puts the saved database lists
// back.
class OldSpace : public ::testing::Test {
protected:
	void SetUp() override
	{
		LEGACY_REC_powered_state();
		// With no magnetic variation the held heading equals the true one; tests that care about
		// the difference set mag_var themselves.
		env.mag_var = 0, env.lat_sou = 0, env.lon_wes = 0, env.planet = 0;
		con.planet_rad = 6378145.0f;
		LEGACY_REC_start_window(300, 200);
		mnw.first_miss_cycle = 0;
		ins_type = 189;
		flt[0].cos_psi = 1, flt[0].sin_psi = 0;
		saved_apt = vec_apt, saved_nav = vec_nav, saved_fix = vec_fix;
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
		rwy_wrl = 0;
		// The displays keep passed-fix flags, predictors and the trail from one call to the next,
		// so they are reset here and again in TearDown; otherwise one test's approach would colour
		// the next.
		OLD_space_reset();
		recs.clear();
		// The recorder points at a member of this fixture, so recording has to end in TearDown,
		// before recs is destroyed.
		OLD_recorder = &recs;
	}
	void TearDown() override
	{
		LEGACY_REC_stop();
		vec_apt = saved_apt, vec_nav = saved_nav, vec_fix = saved_fix;
		OLD_space_reset();
	}
	// Runs one routine as instrument type k. recs is emptied first, so it holds the calls of the
	// latest frame only. A routine has to leave the window origin as it found it; the origin is
	// put back after the check so that one failure doesn't shift every later frame.
	void frame(int k, void (*routine)())
	{
		recs.clear();
		ins_type = k;
		float wx = mnw.win_x, wy = mnw.win_y;
		routine();
		EXPECT_FLOAT_EQ(mnw.win_x, wx);
		EXPECT_FLOAT_EQ(mnw.win_y, wy);
		mnw.win_x = wx, mnw.win_y = wy;
	}
	// An airport with n runways, all heading north, the last one at (lat, lon), elevation h m.
	void airport(int n, float lat, float lon, float h = 0)
	{
		// With n = 0 the loop is skipped and the airport is stored without a runway, which the
		// invalid destination test relies on.
		vec_apt_struct a{};
		a.h = h;
		for (int i = 0; i < n; i++) {
			vec_rwy_struct r{};
			// Runways other than index 6 and the last lie one degree of latitude north, about 60
			// nm off, so choosing a wrong one shows up in the distance.
			r.lat = lat + (i == n - 1 || i == 6 ? 0.0f : 1.0f), r.lon = lon, r.psi_true = 0, r.len = 3000;
			a.rwy.push_back(r);
		}
		vec_apt.push_back(a);
	}
	// Puts the craft so that the threshold of the seventh (or last) runway of airport 0 lies
	// (east, north) nm away, heading north.
	void craft_from_threshold(double east_nm, double north_nm)
	{
		const vec_apt_struct& a = vec_apt[0];
		// The same choice the display is expected to make: index 6 when there are more than seven
		// runways, else the last. Airport 0 needs at least one runway, because size() - 1 wraps
		// round for an empty list.
		const vec_rwy_struct& r = a.rwy[a.rwy.size() > 7 ? 6 : a.rwy.size() - 1];
		double X, Y, Z;
		xdob_xyz_with_latlonel(&X, &Y, &Z, r.lat, r.lon, a.h);
		double N = con.nmtomtrs;
		// threshold = centre moved half a length south (local z grows southward)
		double tx = (float)X, tz = (float)Z + r.len * 0.5;
		// The offsets place the threshold as seen from the craft, so the craft goes the opposite
		// way: a threshold 20 nm north puts it 20 nm south, at a larger z.
		flt[0].dob_x = tx - east_nm * N;
		flt[0].dob_z = tz + north_nm * N;
	}
	// Gives the first text that matches exactly, or null. The pointer leads into recs and goes
	// stale at the next frame().
	const OLD_rec* text(const char* s) const
	{
		for (const auto& q : recs)
			if (q.kind == OLD_TEXT && std::string(q.text) == s) return &q;
		return nullptr;
	}
	int count_text(const char* s) const
	{
		int n = 0;
		for (const auto& q : recs) n += q.kind == OLD_TEXT && std::string(q.text) == s;
		return n;
	}
	std::vector<OLD_rec> of(int kind) const { return LEGACY_REC_of(recs, kind); }
	// The frame circle is recorded as a named call; x[0] and y[0] hold its centre and value its
	// radius. Null if none was drawn.
	const OLD_rec* circle() const
	{
		for (const auto& q : recs)
			if (q.kind == OLD_CALL && std::string(q.text) == "framecircle") return &q;
		return nullptr;
	}
	// The needles of the space displays (types 40 to 43) drawn.
	std::vector<needle> needles() const { return LEGACY_REC_needles(recs, 40, 43); }
	// Type 40 marks the three predictors and 42 the craft on the horizontal display; 41 marks the
	// trail and predictor and 43 the craft on the entry display. Needle positions are already
	// relative to the display's centre, so tests compare them without taking off ox and oy.
	std::vector<needle> needles_of(int type) const { return LEGACY_REC_needles_of(recs, type, 40, 43); }
	std::vector<OLD_rec> recs;
	std::vector<vec_apt_struct> saved_apt;
	std::vector<vec_nav_struct> saved_nav;
	std::vector<vec_fix_struct> saved_fix;
};

// Must match the window origin given to LEGACY_REC_start_window; taking it off a recorded position
// gives the display's own coordinates.
const float ox = 300, oy = 200;

}  // namespace

// ================================================================ horizontal situation

TEST_F(OldSpace, ApproachOfTheWorkedExample)
{
	airport(7, 0.5f, 0.5f);
	craft_from_threshold(0, 20);
	std::strcpy(nav.nav_id[4], "KXYZ");
	nav.gps_type = 1, nav.gps_use_index = 0;
	// The craft steers for point 1, which lies 4.6 nm left and 13 nm ahead: atan(4.6 / 13) =
	// 19.486 degrees left of north, or 340.514. Variation is added and the sum wrapped at 360, so
	// 25 gives 5.514.
	struct { float var, hold; } cases[] = {{0, 340.514f}, {25, 5.514f}, {-15, 325.514f}};
	for (auto c : cases) {
		env.mag_var = c.var;
		frame(189, OLD_update_orb_horz);
		// The way is summed in straight legs: 13.790 nm to point 1, two chords of 2.3 x sqrt(2) =
		// 3.253 nm to points 2 and 3, and 7 nm on to the threshold, 27.295 nm in all.
		EXPECT_NEAR(OLD_dis_nm, 27.295f, 0.002f);
		EXPECT_NEAR(nav.hdg_hold_mag, c.hold, 0.002f) << c.var;
	}
	EXPECT_EQ(rwy_wrl, 6);
	const OLD_rec* h = circle();
	ASSERT_TRUE(h);
	// At 10 units per nm the 2.3 nm circle has a radius of 23, and its centre lies one radius left
	// of point 3 at (0, 30), so the circle touches the final course there.
	EXPECT_NEAR(h->x[0] - ox, -23, 0.01f);
	EXPECT_NEAR(h->y[0] - oy, 30, 0.01f);
	EXPECT_NEAR(h->value, 23, 0.01f);
	auto lines = of(OLD_LINE);
	ASSERT_EQ(lines.size(), 1u);  // F to T
	EXPECT_NEAR(lines[0].x[0] - ox, 0, 0.01f);
	EXPECT_NEAR(lines[0].y[0] - oy, 30, 0.01f);
	EXPECT_NEAR(lines[0].y[1] - oy, 100, 0.01f);
	// Markers 2 left of and 3 below each point, labels 12 below; T's identifier 11 left.
	struct { const char* label; float x, y; } marks[] = {{"1", -46, 30}, {"2", -23, 7}, {"3", 0, 30}};
	for (auto m : marks) {
		const OLD_rec* t = text(m.label);
		ASSERT_TRUE(t) << m.label;
		EXPECT_NEAR(t->x[0] - ox, m.x - 2, 0.01f) << m.label;
		EXPECT_NEAR(t->y[0] - oy, m.y - 12, 0.01f) << m.label;
	}
	// One open marker for each of the three fixes and one for the threshold.
	EXPECT_EQ(count_text("o"), 4);
	const OLD_rec* id = text("KXYZ");
	ASSERT_TRUE(id);
	EXPECT_NEAR(id->x[0] - ox, -11, 0.01f);
	EXPECT_NEAR(id->y[0] - oy, 88, 0.01f);
	// Title above the chart and outside the clip; the craft symbol at (0, -100).
	EXPECT_EQ(recs[0].kind, OLD_TEXT);
	EXPECT_STREQ(recs[0].text, "Horizontal Situation 1");
	EXPECT_EQ(recs[1].kind, OLD_CLIP);
	EXPECT_EQ(recs.back().kind, OLD_CLIP_END);
	auto craft = needles_of(42);
	ASSERT_EQ(craft.size(), 1u);
	EXPECT_NEAR(craft[0].x, 0, 0.01f);
	EXPECT_NEAR(craft[0].y, -100, 0.01f);
	EXPECT_EQ(needles_of(40).size(), 3u);
	ASSERT_TRUE(text("G-Load:"));
}

TEST_F(OldSpace, RunwayIsTheSeventhOrTheLast)
{
	struct { int runways, used; } cases[] = {{1, 0}, {3, 2}, {7, 6}, {10, 6}};
	for (auto c : cases) {
		vec_apt.clear();
		airport(c.runways, 0.5f, 0.5f);
		craft_from_threshold(0, 20);
		// No runway has index -5, so a routine that leaves rwy_wrl alone can't pass on the value
		// of the case before.
		nav.gps_type = 1, nav.gps_use_index = 0, rwy_wrl = -5;
		frame(189, OLD_update_orb_horz);
		// With ten runways, index 6 and index 9 lie on the same spot and give the same distance,
		// so only the index tells them apart.
		EXPECT_EQ(rwy_wrl, c.used) << c.runways;
		EXPECT_NEAR(OLD_dis_nm, 27.295f, 0.002f) << c.runways;  // the used runway is the placed one
	}
}

TEST_F(OldSpace, PassedFixesShortenTheWayAndNameTheNextPoint)
{
	airport(7, 0.5f, 0.5f);
	nav.gps_type = 1, nav.gps_use_index = 0;
	// Near P2 (2.3 nm left, 9.7 nm before the threshold, 0.5 nm short of it): P1 and P2 pass
	// together and F is next, 7 nm from T.
	craft_from_threshold(2.3, 10.2);
	frame(189, OLD_update_orb_horz);
	EXPECT_TRUE(OLD_horz.has_HACfix1 && OLD_horz.has_HACfix2);
	EXPECT_FALSE(OLD_horz.has_finalapp);
	// Point 3 is now 2.3 nm to the right and 3.2 nm ahead: 3.94 nm to reach it and 7 nm beyond
	// make 10.94 nm.
	double dF = std::hypot(2.3, 10.2 - 7.0);
	EXPECT_NEAR(OLD_dis_nm, dF + 7.0, 0.002);
	// A passed fix changes its marker from "o" to "x", and its number is replaced by a single
	// space, so the count of texts stays the same.
	EXPECT_EQ(count_text("x"), 2);
	EXPECT_EQ(count_text(" "), 2);
	EXPECT_FALSE(text("1"));
	EXPECT_TRUE(text("3"));
	// Near F: all passed, the straight way to T, which keeps its "o".
	craft_from_threshold(0.3, 7.5);
	frame(189, OLD_update_orb_horz);
	EXPECT_TRUE(OLD_horz.has_finalapp);
	EXPECT_NEAR(OLD_dis_nm, std::hypot(0.3, 7.5), 0.002);
	EXPECT_EQ(count_text("x"), 3);
	EXPECT_EQ(count_text("o"), 1);
	// Back far out: flags stay; the first frame after a start clears them.
	craft_from_threshold(0, 20);
	frame(189, OLD_update_orb_horz);
	// The flags latch: flying back out to 20 nm doesn't bring the fixes back, so the way can't
	// jump to the longer route halfway through an approach.
	EXPECT_TRUE(OLD_horz.has_finalapp);
	mnw.first_miss_cycle = 1;
	frame(189, OLD_update_orb_horz);
	EXPECT_FALSE(OLD_horz.has_HACfix1 || OLD_horz.has_HACfix2 || OLD_horz.has_finalapp);
	EXPECT_NEAR(OLD_dis_nm, 27.295f, 0.002f);
	// ... and near F in that first frame they are set again in the same call.
	craft_from_threshold(0.3, 7.5);
	frame(189, OLD_update_orb_horz);
	// This holds only if the routine clears the flags before it tests the distances to the fixes;
	// the other order would lose the fix just reached.
	EXPECT_TRUE(OLD_horz.has_finalapp);
}

TEST_F(OldSpace, ScaleFollowsTheApproach)
{
	airport(7, 0.5f, 0.5f);
	nav.gps_type = 1, nav.gps_use_index = 0;
	// north nm of the craft from the threshold, and the circle radius in units.
	struct { double east, north; float radius, tol; } cases[] = {
		{0, 20, 23, 0.01f},      // the worked example, 10 units per nm
		{0, -30, 46, 0.01f},     // everything behind: 20 units per nm
		{0, 3000, 0.1533f, 0.002f},  // far ahead: 200 units over 3000 nm
	};
	for (auto c : cases) {
		craft_from_threshold(c.east, c.north);
		// Without the reset, fixes passed in one case would still count as passed in the next.
		OLD_space_reset();
		frame(189, OLD_update_orb_horz);
		const OLD_rec* h = circle();
		ASSERT_TRUE(h);
		// The craft at y = -100 and the threshold at y = 100 are 200 units apart, so 3000 nm
		// leaves 200 / 3000 units per nm, and 2.3 nm comes out as 0.1533. The scale stops growing
		// at 20 units per nm, where the radius is 46.
		EXPECT_NEAR(h->value, c.radius, c.tol) << c.north;
		EXPECT_TRUE(std::isfinite(h->x[0]) && std::isfinite(h->y[0]));
	}
}

TEST_F(OldSpace, InvalidOrRunwayLessDestinationDrawsTheTitleAlone)
{
	airport(7, 0.5f, 0.5f);
	airport(0, 0.5f, 0.5f);  // index 1: no runways
	craft_from_threshold(0, 20);
	// A speed makes a wrongly updated predictor visible: it would move away from the 0 that the
	// reset left.
	flt[0].vx = 100;
	// Marker values that no calculation here would give; an invalid destination has to leave all
	// three as they are.
	OLD_dis_nm = 123, nav.hdg_hold_mag = 77, rwy_wrl = 3;
	// In order: a negative index, one past the end, an airport without runways, the empty navaid
	// and fix lists, and a huge index that must be refused before it is used to reach into a list.
	struct { int type, index; } cases[] = {{1, -1}, {1, 2}, {1, 1}, {3, 0}, {11, 0}, {2, 1 << 30}};
	for (auto c : cases) {
		nav.gps_type = c.type, nav.gps_use_index = c.index;
		frame(189, OLD_update_orb_horz);
		ASSERT_EQ(recs.size(), 1u) << c.type << " " << c.index;
		EXPECT_STREQ(recs[0].text, "Horizontal Situation 1");
		EXPECT_EQ(OLD_dis_nm, 123);
		EXPECT_EQ(nav.hdg_hold_mag, 77);
		EXPECT_EQ(rwy_wrl, 3);
		EXPECT_EQ(OLD_horz.x3_in20sec, 0);
	}
}

TEST_F(OldSpace, NavaidOrFixDestinationIsApproachedAlongTheCourse)
{
	// A navaid and a fix 20 nm due north of the craft; no airport at all.
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, 0.3, 0.4, 0);
	// The point itself is the target here, so there is no half runway length to add as in
	// craft_from_threshold().
	flt[0].dob_x = (float)X, flt[0].dob_z = (float)Z + 20 * con.nmtomtrs;
	vec_nav_struct n{};
	n.lat = 0.3f, n.lon = 0.4f;
	vec_nav.push_back(n);
	vec_fix_struct f{};
	f.lat = 0.3f, f.lon = 0.4f;
	vec_fix.push_back(f);
	rwy_wrl = 4;
	for (int type : {3, 11}) {
		OLD_space_reset();
		nav.gps_type = type, nav.gps_use_index = 0;
		frame(189, OLD_update_orb_horz);
		EXPECT_NEAR(OLD_dis_nm, 27.295f, 0.01f) << type;  // the worked example laid on the point
		EXPECT_NEAR(nav.hdg_hold_mag, 340.514f, 0.01f) << type;
		// Neither type has a runway to choose, so the index set before the loop has to survive.
		EXPECT_EQ(rwy_wrl, 4);
		ASSERT_TRUE(circle());
	}
}

TEST_F(OldSpace, PredictorsSettleOnTheDisplacement)
{
	airport(7, 0.5f, 0.5f);
	craft_from_threshold(0, 20);
	nav.gps_type = 1, nav.gps_use_index = 0;
	flt[0].vz = -10;  // north at 10 m/s
	frame(189, OLD_update_orb_horz);
	// Each drawing moves the predictor 5 % of the way to its target. At 10 m/s north the 20 second
	// target is -200 m, so the first drawing gives -10 m.
	EXPECT_NEAR(OLD_horz.z3_in20sec, 0.05f * -200, 1e-3f);
	EXPECT_NEAR(OLD_horz.z3_in60sec, 0.05f * -600, 1e-3f);
	// After 400 more drawings the part still missing is 0.95 to the power 401, far below the
	// tolerance. The craft itself doesn't move, so the chart's scale stays at 10 units per nm.
	for (int i = 0; i < 400; i++) frame(189, OLD_update_orb_horz);
	EXPECT_NEAR(OLD_horz.z3_in40sec, -400, 0.1f);
	auto p = needles_of(40);
	ASSERT_EQ(p.size(), 3u);
	float k = 10.0f / con.nmtomtrs;  // units per metre
	// The middle predictor stands for 40 s: 400 m is about 2.16 units, counted from the craft's
	// symbol at y = -100.
	EXPECT_NEAR(p[1].y, 400 * k - 100, 0.05f);
	EXPECT_NEAR(p[1].x, 0, 0.01f);
}

// ================================================================ primary display

TEST_F(OldSpace, PrimaryDisplayPlacesEveryBoxLabelUnitAndReadout)
{
	// Chosen so that each readout shows its conversion: -1200 ft/min becomes -20 ft/s, 45300 ft
	// becomes 45.3 thousand, and a forward load of 0.5 g becomes a negative deceleration of about
	// -16.07 ft/s per second. A speed of 100 m/s lets the angle of attack show in full.
	flt[0].V_msc = 100, flt[0].alpha = 12.5f, flt[0].v_ind_kts = 250, flt[0].vvi_ind_fpm = -1200;
	flt[0].h_ind_ft = 45300, flt[0].g_axil = 0.5f, flt[0].Mach = 2.25f;
	for (float size : {1.0f, 2.0f}) {
		ins_size = size;
		frame(188, OLD_update_orb_prim);
		auto fills = of(OLD_FILL);
		ASSERT_GE(fills.size(), 5u);
		// The five column boxes are the last five fills (the sub-instruments draw first).
		struct { float x1, y1, x2, y2; int col; } boxes[] = {
			{-112, 20, -88, 120, 61}, {-82, 20, -58, 120, 61}, {58, 20, 82, 120, 61},
			{88, 20, 112, 120, 61}, {-112, -125, -88, -25, 49}};
		// The sub-instruments fill boxes too, so the columns are picked out by their exact size,
		// 24 by 100, and keep their drawing order for the comparison below.
		std::vector<OLD_rec> col_boxes;
		for (const auto& f : fills)
			if (f.x[1] - f.x[0] == 24 && f.y[1] - f.y[0] == 100) col_boxes.push_back(f);
		ASSERT_EQ(col_boxes.size(), 5u) << size;
		for (int i = 0; i < 5; i++) {
			EXPECT_FLOAT_EQ(col_boxes[i].x[0] - ox, boxes[i].x1) << i;
			EXPECT_FLOAT_EQ(col_boxes[i].y[0] - oy, boxes[i].y1) << i;
			EXPECT_FLOAT_EQ(col_boxes[i].x[1] - ox, boxes[i].x2) << i;
			EXPECT_FLOAT_EQ(col_boxes[i].y[1] - oy, boxes[i].y2) << i;
			EXPECT_EQ(col_boxes[i].color, boxes[i].col) << i;
		}
		struct { const char* s; float x, y; } texts[] = {
			{"ALPH", -112, 140}, {"KIAS", -82, 140}, {"VERT", 58, 140}, {"ALT", 91, 140}, {"DEC", -112, -9},
			{"deg", -109, 5}, {"kt", -76, 5}, {"ft/s", 58, 5}, {"k", 106, 126}, {"ft", 94, 5},
			{"f/s", -91, -9}, {"MACH", -82, -29}};
		for (auto t : texts) {
			const OLD_rec* r = text(t.s);
			ASSERT_TRUE(r) << t.s;
			EXPECT_FLOAT_EQ(r->x[0] - ox, t.x) << t.s << " size " << size;
			EXPECT_FLOAT_EQ(r->y[0] - oy, t.y) << t.s;
			EXPECT_EQ(r->color, 43);
		}
		struct { float x, y, v; } readouts[] = {
			{-109, 126, 12.5f}, {-79, 126, 250}, {64, 126, -20}, {88, 126, 45.3f},
			{-106, -20, -0.5f * con.g * con.mtrstoft}, {-82, -20, 2.25f}};
		auto nums = of(OLD_NUMBER);
		ASSERT_GE(nums.size(), 6u);
		// The display's own readouts are the last six numbers recorded, after those of the
		// sub-instruments. A number drawn after them would shift this whole comparison.
		std::vector<OLD_rec> mine(nums.end() - 6, nums.end());
		for (int i = 0; i < 6; i++) {
			EXPECT_FLOAT_EQ(mine[i].x[0] - ox, readouts[i].x) << i;
			EXPECT_FLOAT_EQ(mine[i].y[0] - oy, readouts[i].y) << i;
			EXPECT_NEAR(mine[i].value, readouts[i].v, 1e-4f) << i;
		}
	}
}

TEST_F(OldSpace, PrimaryAngleOfAttackFadesInWithSpeed)
{
	flt[0].alpha = 30;
	// The angle is multiplied by the speed in m/s held between 0 and 1: 30 degrees at 0.5 m/s
	// reads 15, and a negative speed reads 0.
	struct { float v, shown; } cases[] = {{0, 0}, {0.5f, 15}, {1, 30}, {200, 30}, {-3, 0}};
	for (auto c : cases) {
		flt[0].V_msc = c.v;
		frame(188, OLD_update_orb_prim);
		const OLD_rec* label = text("ALPH");
		ASSERT_TRUE(label);
		// The readout drawn right after the ALPH column's units.
		bool found = false;
		for (const auto& q : recs)
			if (q.kind == OLD_NUMBER && q.x[0] - ox == -109 && q.y[0] - oy == 126) {
				EXPECT_FLOAT_EQ(q.value, c.shown) << c.v;
				found = true;
			}
		// Without this flag a readout that is missing or has moved would pass unnoticed, as the
		// loop would compare nothing.
		EXPECT_TRUE(found);
	}
}

TEST_F(OldSpace, PrimaryTapesStayWithTheAvionicsOff)
{
	stg.avionics = 0, stg.battery = 0;
	flt[0].h_ind_ft = 1000;
	frame(188, OLD_update_orb_prim);
	int boxes = 0;
	for (const auto& f : of(OLD_FILL)) boxes += f.x[1] - f.x[0] == 24 && f.y[1] - f.y[0] == 100;
	EXPECT_EQ(boxes, 5);
	EXPECT_EQ(of(OLD_NUMBER).size() >= 6, true);
	EXPECT_TRUE(text("MACH") && text("ALT") && text("DEC"));
	// Index lines of the five tapes, each across its column's centre.
	int pointers = 0;
	for (const auto& l : of(OLD_LINE)) pointers += l.color == 65 && l.x[1] - l.x[0] == 24;
	EXPECT_EQ(pointers, 5);
}

// ================================================================ entry display

namespace {

// The entry display with airport 0 (elevation 0) as the destination.
class OldEntry : public OldSpace {
protected:
	void SetUp() override
	{
		// The base set-up has to come first: it empties the airport list, so the airport added
		// next gets index 0, the one the destination uses.
		OldSpace::SetUp();
		airport(1, 0.5f, 0.5f);
		nav.gps_type = 1, nav.gps_use_index = 0;
	}
	// Speed in ft/s and height over the airport in ft.
	void state(float dis_nm, float vel_fs, float alt_ft = 0)
	{
		// The horizontal display normally works out this distance; setting it directly lets the
		// entry display be tested alone.
		OLD_dis_nm = dis_nm;
		flt[0].V_msc = vel_fs / con.mtrstoft;
		flt[0].dob_y = alt_ft / con.mtrstoft;
	}
	void draw() { frame(190, OLD_update_orb_vert); }
};

}  // namespace

TEST_F(OldEntry, PageFollowsTheDistanceToGo)
{
	// A distance equal to a page's near limit still belongs to that page: 1100 is page 0 and
	// 1099.99 page 1. Values beyond both ends, and NAN, still have to give a page from 0 to 6,
	// since the page picks entries from tables.
	struct { float dis; int page; } cases[] = {
		{6000, 0}, {5053, 0}, {1100, 0}, {1099.99f, 1}, {591, 1}, {590.9f, 2}, {378, 2},
		{377, 3}, {166, 3}, {165, 4}, {60, 4}, {59, 5}, {16, 5}, {15.9f, 6}, {4, 6}, {0, 6}, {-5, 6},
		{NAN, 0}};
	for (auto c : cases) {
		state(c.dis, 1000);
		draw();
		EXPECT_EQ(OLD_EFIS_mode, c.page) << c.dis;
	}
}

TEST_F(OldEntry, InvalidDestinationDrawsNothingAndKeepsThePage)
{
	state(500, 1000);
	draw();
	ASSERT_EQ(OLD_EFIS_mode, 2);
	float vel = OLD_vel_fs;
	// These values would select page 6 and another speed, so the checks below fail if the routine
	// updates anything before it has tested the destination.
	state(10, 5000);
	for (int index : {-1, 1, 1 << 30}) {
		nav.gps_use_index = index;
		draw();
		EXPECT_TRUE(recs.empty()) << index;
		EXPECT_EQ(OLD_EFIS_mode, 2);
		EXPECT_EQ(OLD_vel_fs, vel);
	}
	vec_apt.clear();
	nav.gps_use_index = 0;
	draw();
	EXPECT_TRUE(recs.empty());
}

TEST_F(OldEntry, DistanceScaleEndsAndItsExtensions)
{
	for (int p = 0; p <= 6; p++) {
		// OLD_TAEM_disX reads the page from the global OLD_EFIS_mode, so that is set before each
		// call. The near end of a page falls on -47 and the far end on 91, a span of 138.
		OLD_EFIS_mode = p;
		EXPECT_EQ(OLD_TAEM_disX(OLD_nomin_dis[p + 1]), -47.0f) << p;
		EXPECT_EQ(OLD_TAEM_disX(OLD_nomin_dis[p]), 91.0f) << p;
	}
	OLD_EFIS_mode = 0;
	EXPECT_GT(OLD_TAEM_disX(6000), 91.0f);
	// Page 0 uses a square root scale that runs on past its far end: sqrt((6000 - 1100) / (5053 -
	// 1100)) x 138 - 47 = 106.64.
	EXPECT_NEAR(OLD_TAEM_disX(6000), 106.64333f, 1e-3f);
	// Below the near end of the last page the scale mirrors: finite, left of the near end.
	OLD_EFIS_mode = 6;
	// Here the fraction of the page is negative, and a fractional power of it would be NAN. The
	// power is taken of its size and then subtracted: at 3 nm that is 1/12 to the power 0.75,
	// times 138, left of -47.
	struct { float dis, x; } below[] = {{3, -47 - 138 * std::pow(1 / 12.0f, 0.75f)},
	                                    {0, -47 - 138 * std::pow(4 / 12.0f, 0.75f)},
	                                    {-100, -47 - 138 * std::pow(104 / 12.0f, 0.75f)}};
	for (auto b : below) {
		float x = OLD_TAEM_disX(b.dis);
		EXPECT_TRUE(std::isfinite(x)) << b.dis;
		EXPECT_NEAR(x, b.x, 1e-3f) << b.dis;
	}
	OLD_EFIS_mode = 7;
	EXPECT_EQ(OLD_TAEM_disX(100), 0.0f);
}

TEST_F(OldEntry, FirstDrawingBeforeAnyDistanceBlinksOnTheLeftEdge)
{
	state(0, 400, 3000);  // no horizontal display yet: 0 nm, page 6
	struct { float time; size_t shown; } cases[] = {{100.2f, 1}, {100.7f, 0}};
	for (auto c : cases) {
		mnw.totl_time = c.time;
		draw();
		auto craft = needles_of(43);
		ASSERT_EQ(craft.size(), c.shown) << c.time;
		// At 0 nm the scale gives about -107.5, which is held at the frame's left edge, -67. A
		// symbol held like this shows in the first half of each second.
		if (c.shown) EXPECT_FLOAT_EQ(craft[0].x, -67);
		EXPECT_TRUE(std::isfinite(OLD_vert_last.energy_ref) && std::isfinite(OLD_vert_last.enr_pix));
		for (const auto& q : recs) EXPECT_TRUE(std::isfinite(q.y[0]) && std::isfinite(q.x[0]));
	}
}

TEST_F(OldEntry, RangeLabelsTruncateTheirValues)
{
	// Cut off, not rounded: 25725 ft/s is about 15241.6 kt and reads 15241. Pages 0 to 2 show
	// speed in knots, 3 and 4 energy in thousands of feet, and 5 and 6 plain feet.
	struct { const char *lo, *hi, *elo, *ehi; } pages[7] = {
		{"1100nm", "5053nm", "11257kt", "15241kt"}, {"591nm", "1100nm", "8294kt", "11257kt"},
		{"378nm", "591nm", "6221kt", "8294kt"},     {"166nm", "378nm", "684kft", "1868kft"},
		{"60nm", "166nm", "180kft", "684kft"},      {"16nm", "60nm", "30000ft", "83000ft"},
		{"4nm", "16nm", "5800ft", "30000ft"}};
	for (int p = 0; p <= 6; p++) {
		char a[500], b[500], c[500], d[500];
		OLD_entry_labels(p, a, b, c, d);
		EXPECT_STREQ(a, pages[p].lo) << p;
		EXPECT_STREQ(b, pages[p].hi) << p;
		EXPECT_STREQ(c, pages[p].elo) << p;
		EXPECT_STREQ(d, pages[p].ehi) << p;
	}
}

TEST_F(OldEntry, FurnitureOfPagesZeroThreeAndSix)
{
	// The label places follow from 6 units a character. The far distance ends at x = 111 whatever
	// its length: 75 + 6 x 6 and 87 + 4 x 6. The two energy labels are centred on x = 22, the
	// middle of the frame.
	struct { float dis; int page; const char* title; const char *lo, *hi, *elo, *ehi; float hx, ex, hy; } cases[] = {
		{3000, 0, "Entry Trajectory 1: Relative Velocity", "1100nm", "5053nm", "11257kt", "15241kt", 75, 1, 1},
		{300, 3, "  Entry Trajectory 4: Total Energy   ", "166nm", "378nm", "684kft", "1868kft", 81, 4, 1},
		{10, 6, "   Vertical Situation 2: Altitude    ", "4nm", "16nm", "5800ft", "30000ft", 87, 4, 1}};
	for (auto c : cases) {
		state(c.dis, 5000, 20000);
		draw();
		ASSERT_EQ(OLD_EFIS_mode, c.page);
		// The checks below go by drawing order: the title at 0, seven pairs of tab box and tab
		// text from 1, the frame at 15, four range labels from 16 and three corridor lines from
		// 20. Anything drawn in between moves every index after it.
		ASSERT_GE(recs.size(), 16u);
		EXPECT_STREQ(recs[0].text, c.title);
		EXPECT_FLOAT_EQ(recs[0].x[0] - ox, -110);
		EXPECT_FLOAT_EQ(recs[0].y[0] - oy, 130);
		const char* tab[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
		for (int i = 0; i < 7; i++) {
			const OLD_rec& box = recs[1 + 2 * i];
			const OLD_rec& t = recs[2 + 2 * i];
			EXPECT_EQ(box.kind, OLD_FILL);
			EXPECT_FLOAT_EQ(box.x[0] - ox, -100.0f + 30 * i);
			EXPECT_FLOAT_EQ(box.y[0] - oy, -112);
			EXPECT_FLOAT_EQ(box.x[1] - box.x[0], 21);
			EXPECT_FLOAT_EQ(box.y[1] - box.y[0], 9);
			EXPECT_EQ(box.color, i == c.page ? 50 : 67);
			EXPECT_STREQ(t.text, tab[i]);
			EXPECT_FLOAT_EQ(t.x[0] - ox, -98.0f + 30 * i);
			EXPECT_FLOAT_EQ(t.y[0] - oy, -111);
			EXPECT_EQ(t.color, i == c.page ? 44 : 50);
		}
		const OLD_rec& fr = recs[15];
		EXPECT_EQ(fr.kind, OLD_FRAME);
		EXPECT_EQ(fr.color, 62);
		EXPECT_FLOAT_EQ(fr.x[0] - ox, -67);
		EXPECT_FLOAT_EQ(fr.y[0] - oy, -98);
		EXPECT_FLOAT_EQ(fr.x[1] - ox, 111);
		EXPECT_FLOAT_EQ(fr.y[1] - oy, 98);
		struct { const char* s; float x, y; } labels[] = {
			{c.lo, -65, -3}, {c.hi, c.hx, -3}, {c.elo, c.ex, -95}, {c.ehi, c.hy, 89}};
		for (int i = 0; i < 4; i++) {
			const OLD_rec& l = recs[16 + i];
			EXPECT_STREQ(l.text, labels[i].s);
			EXPECT_FLOAT_EQ(l.x[0] - ox, labels[i].x) << labels[i].s;
			EXPECT_FLOAT_EQ(l.y[0] - oy, labels[i].y) << labels[i].s;
			EXPECT_EQ(l.color, 62);
		}
		// The corridor: the same three lines on every page.
		const float lines[3][5] = {{62, -67, -78, 71, 78}, {50, -47, -78, 91, 78}, {62, -27, -78, 111, 78}};
		// The middle line joins the two ends of the distance scale, x = -47 and 91; the outer
		// lines are the same line moved 20 units left and right.
		for (int i = 0; i < 3; i++) {
			const OLD_rec& l = recs[20 + i];
			EXPECT_EQ(l.kind, OLD_LINE);
			EXPECT_EQ(l.color, (int)lines[i][0]);
			EXPECT_NEAR(l.x[0] - ox, lines[i][1], 1e-4f);
			EXPECT_NEAR(l.y[0] - oy, lines[i][2], 1e-4f);
			EXPECT_NEAR(l.x[1] - ox, lines[i][3], 1e-4f);
			EXPECT_NEAR(l.y[1] - oy, lines[i][4], 1e-4f);
		}
	}
}

TEST_F(OldEntry, ScaleLabelsAndTheirPlaces)
{
	state(3000, 20000);
	draw();
	for (int n = 0; n <= 50; n += 5) {
		std::string s = std::to_string(n) + " - " + std::to_string(n);
		const OLD_rec* t = text(s.c_str());
		ASSERT_TRUE(t) << s;
		// One-digit labels start 6 units, one character, further right so that the dashes line up.
		EXPECT_FLOAT_EQ(t->x[0] - ox, n < 10 ? -106 : -112) << s;
		EXPECT_FLOAT_EQ(t->y[0] - oy, 3.5f * n - 98) << s;
		EXPECT_EQ(t->color, 50);
	}
}

TEST_F(OldEntry, HalfwayOnTheFirstPageLiesBelowTheNominal)
{
	// Speed is drawn linearly but distance by its square root. Halfway gives x = -47 + 0.7071 x
	// 138 = 50.58, where the nominal line stands at -78 + 0.7071 x 156 = 32.31, while the craft is
	// at 0. The nominal speed there is about 23755 ft/s, and 22362.5 / 23755 = 0.9414.
	state((5053 + 1100) / 2.0f, (25725 + 19000) / 2.0f);
	draw();
	EXPECT_NEAR(OLD_vert_last.x_orbiter, 50.58073f, 1e-3f);
	EXPECT_NEAR(OLD_vert_last.y_orbiter, 0, 1e-2f);
	EXPECT_NEAR(OLD_vert_last.energy_ref_pix, 32.31f, 0.01f);
	EXPECT_NEAR(OLD_vert_last.energy_rat, 0.9414f, 1e-4f);
	auto craft = needles_of(43);
	ASSERT_EQ(craft.size(), 1u);
	EXPECT_NEAR(craft[0].x, 50.58073f, 1e-3f);
}

TEST_F(OldEntry, TrailSamplesByItsStepIntoARing)
{
	// Page 1 (30 s steps): first drawing resets and samples at once.
	mnw.totl_time = 1000;
	state(900, 16000);
	draw();
	EXPECT_EQ(OLD_vert.old_mode, 1);
	EXPECT_EQ(OLD_vert.orb_index, 1);
	EXPECT_FLOAT_EQ(OLD_vert.last_time, 1000);
	float x0 = OLD_vert_last.x_orbiter;
	// A reset fills all six slots with the present position, so marks of an earlier page can't
	// appear on the new scale.
	for (int i = 0; i < 6; i++) EXPECT_FLOAT_EQ(OLD_vert.orb_path_x[i], x0);
	EXPECT_EQ(needles_of(41).size(), 7u);  // six trail marks and the predictor
	// Time steps: (time, distance); a sample only past last + 30 s.
	struct { float t, dis; int index; } steps[] = {
		{1030, 880, 1}, {1030.5f, 870, 2}, {1040, 860, 2}, {1061, 850, 3}, {1092, 840, 4},
		{1123, 830, 5}, {1154, 820, 0}, {1185, 810, 1}};
	// orb_index is the slot to be written next. At 1030 exactly 30 s have passed and nothing is
	// stored; 1030.5 stores and becomes the new start. The sample at 1154 goes into slot 5 and
	// turns the index to 0, and the one at 1185 overwrites slot 0.
	for (auto s : steps) {
		mnw.totl_time = s.t;
		state(s.dis, 16000);
		draw();
		EXPECT_EQ(OLD_vert.orb_index, s.index) << s.t;
	}
	// Ring order: slot 0 holds the 1154 s sample, drawn first.
	OLD_EFIS_mode = 1;
	EXPECT_FLOAT_EQ(OLD_vert.orb_path_x[0], OLD_TAEM_disX(810));
	auto marks = needles_of(41);
	ASSERT_EQ(marks.size(), 7u);
	EXPECT_NEAR(marks[0].x, OLD_TAEM_disX(810), 1e-3f);
	EXPECT_NEAR(marks[5].x, OLD_TAEM_disX(820), 1e-3f);
	// Time running backwards stores nothing until it passes the last sample plus the step.
	mnw.totl_time = 500;
	draw();
	EXPECT_EQ(OLD_vert.orb_index, 1);
	// Page 3 resets the trail and steps by 15 s; the index runs on.
	mnw.totl_time = 2000;
	state(300, 9000, 100000);
	draw();
	EXPECT_EQ(OLD_vert.old_mode, 3);
	// The change of page stores a sample at once, so the index moves from 1 to 2 rather than
	// starting again at 0.
	EXPECT_EQ(OLD_vert.orb_index, 2);
	mnw.totl_time = 2015.5f;
	draw();
	EXPECT_EQ(OLD_vert.orb_index, 3);
	// Pages 5 and 6 leave the trail alone and draw no marks.
	state(30, 1000, 50000);
	draw();
	EXPECT_EQ(OLD_vert.old_mode, 3);
	EXPECT_EQ(needles_of(41).size(), 0u);
}

TEST_F(OldEntry, SymbolOutsideTheFrameBlinksOnItsEdge)
{
	// A coordinate of -1 isn't checked. At 7000 nm the scale gives about 121.6, held at 111; at
	// 27000 ft/s the height would be about 107.6, held at 98. At 6000 nm the symbol is off the
	// scale's end but inside the frame, so it doesn't blink.
	struct { float dis, vel, time; bool shown; float x, y; } cases[] = {
		{6000, 22000, 100.7f, true, 106.64333f, -1},  // inside: steady
		{7000, 22000, 100.2f, true, 111, -1},
		{7000, 22000, 100.7f, false, 0, 0},
		{3000, 27000, 101.4f, true, -1, 98},
		{3000, 27000, 101.6f, false, 0, 0}};
	for (auto c : cases) {
		mnw.totl_time = c.time;
		state(c.dis, c.vel);
		flt[0].the = 12;
		draw();
		auto s = needles_of(43);
		ASSERT_EQ(s.size(), c.shown ? 1u : 0u) << c.dis << " " << c.time;
		if (!c.shown) continue;
		if (c.x != -1) EXPECT_NEAR(s[0].x, c.x, 1e-3f);
		if (c.y != -1) EXPECT_NEAR(s[0].y, c.y, 1e-3f);
		EXPECT_NEAR(s[0].angle, 12, 0.01f);
	}
}

TEST_F(OldEntry, PredictorLeadsAndDecays)
{
	state(900, 16000);
	draw();  // first step: half of time_step times the offset... with w = prd/2
	float off = OLD_vert_last.y_orbiter - OLD_vert_last.energy_ref_pix;
	// The offset counts as a change from 0 within one 0.05 s frame, is carried 30 s ahead and
	// weighted by 0.025, which makes 15 times the offset. The limit is the frame's width: an
	// offset of 10 gives 150, one of 12 is held at 178.
	float first = fltlim(off / 0.05f * 30 * 0.025f, -178, 178);
	EXPECT_NEAR(OLD_vert.x_predictor, first, 1e-3f);
	// A steady offset: the rate is 0 and the predictor shrinks by 2.5 % per drawing.
	for (int i = 0; i < 3; i++) {
		float before = OLD_vert.x_predictor;
		draw();
		EXPECT_NEAR(OLD_vert.x_predictor, before * 0.975f, 1e-3f);
	}
	// A second slot in the same frame: no new sample, the predictor only decays.
	int index = OLD_vert.orb_index;
	float before = OLD_vert.x_predictor;
	draw();
	EXPECT_EQ(OLD_vert.orb_index, index);
	EXPECT_NEAR(OLD_vert.x_predictor, before * 0.975f, 1e-3f);
	auto p = needles_of(41);
	ASSERT_EQ(p.size(), 7u);
	// The predictor comes after the six trail marks. It lies left of the craft by x_predictor and
	// is held within the frame's sides.
	EXPECT_NEAR(p[6].x, fltlim(OLD_vert_last.x_orbiter - OLD_vert.x_predictor, -67, 111), 1e-3f);
	// A bad frame period stays finite.
	mnw.prd_FM = 0;
	// The rate is a change divided by the frame period, so a period of zero needs its own
	// handling.
	draw();
	EXPECT_TRUE(std::isfinite(OLD_vert.x_predictor));
}

TEST_F(OldEntry, BankCommandFollowsTheEnergyRatio)
{
	nav.gps_crnt_course_true = 120;  // right
	struct { float ratio, amp; } cases[] = {{0.95f, 0}, {1.0f, 30}, {1.02f, 50}, {1.1f, 80}};
	for (auto c : cases) {
		state(3000, 20000);
		draw();
		// The first drawing only serves to read the nominal speed for this distance; the second
		// flies at the wanted ratio of it.
		float ref = OLD_vert_last.energy_ref;
		state(3000, ref * c.ratio);
		draw();
		EXPECT_NEAR(OLD_vert_last.roll_amp, c.amp, 0.05f) << c.ratio;
		// The amplitude may reach 80, but the displayed difference in roll is held at 60 either
		// way.
		EXPECT_NEAR(OLD_vert_last.del_roll, fltlim(c.amp, -60, 60), 0.05f);
	}
}

TEST_F(OldEntry, BankSideHoldsBetween88And92)
{
	// Side 0 is left and 2 is right. It takes more than 92 to go right and less than 88 to go
	// back, and both limits themselves keep the side, so a course wavering about 90 doesn't flip
	// the command.
	struct { int from; float course; int to; } cases[] = {
		{0, 92, 0}, {0, 92.5f, 2}, {0, 90, 0}, {2, 88, 2}, {2, 87.9f, 0}, {2, 90, 2}, {0, 300, 2}, {2, 10, 0}};
	state(3000, 20000);
	for (auto c : cases) {
		OLD_vert.roll_dir = c.from;
		nav.gps_crnt_course_true = c.course;
		draw();
		EXPECT_EQ(OLD_vert.roll_dir, c.to) << c.from << " " << c.course;
	}
	// Not updated on the altitude pages.
	OLD_vert.roll_dir = 0;
	// On an entry page this course would switch the side to 2, so a 0 below shows that the update
	// was skipped.
	nav.gps_crnt_course_true = 150;
	state(30, 1000);
	draw();
	EXPECT_EQ(OLD_vert.roll_dir, 0);
}

TEST_F(OldEntry, DestinationOffsetAndBankPointer)
{
	// The readout is the distance of the course from 90, without sign and held at 90: 10 reads 80,
	// and 300, which is 210 away, reads 90.
	struct { float course; float shown; const char* side; } cases[] = {
		{90, 0, "left"}, {135, 45, "right"}, {10, 80, "left"}, {300, 90, "right"}, {270, 90, "right"}};
	state(3000, 10000);  // far below nominal: no bank command
	for (auto c : cases) {
		nav.gps_crnt_course_true = c.course;
		draw();
		bool found = false;
		for (const auto& q : recs)
			if (q.kind == OLD_NUMBER && q.x[0] - ox == -18 && q.y[0] - oy == 45) {
				EXPECT_FLOAT_EQ(q.value, c.shown) << c.course;
				found = true;
			}
		EXPECT_TRUE(found);
		EXPECT_TRUE(text(c.side)) << c.course;
	}
	// The pointer moves two thirds of a unit per degree against the bank, from x = -23: 30 degrees
	// gives -43. The bank is held at 60, so 100 degrees gives -63.
	struct { float phi, x; } pointer[] = {{0, -23}, {100, -63}, {-100, 17}, {30, -43}};
	for (auto p : pointer) {
		flt[0].phi = p.phi;
		draw();
		const OLD_rec* v = text("v");
		ASSERT_TRUE(v);
		EXPECT_NEAR(v->x[0] - ox, p.x, 1e-3f) << p.phi;
		EXPECT_FLOAT_EQ(v->y[0] - oy, 82);
		EXPECT_EQ(v->color, 47);
	}
}

TEST_F(OldEntry, AngleOfAttackAndDecelerationSchedules)
{
	// The schedule has a small step at 14000 ft/s: the constant 40 applies from that speed up, and
	// the curve just below it ends at 40.199.
	struct { float v, alpha; } alphas[] = {{14000, 40}, {13999.9f, 40.199f}, {0, 4.177f}, {2500, 13.745f},
	                                       {10000, 34.27f}, {30000, 40}};
	for (auto a : alphas) EXPECT_NEAR(OLD_alpha_des(a.v), a.alpha, 2e-3f) << a.v;
	// Points on both sides of each bend and halfway along the slopes: 6500 lies midway between
	// 2500 and 10500, so it gives the mean of 20.5 and 33, which is 26.75.
	struct { float v, decel; } decels[] = {{0, 20.5f}, {2499, 20.5f}, {2500, 20.5f}, {6500, 26.75f},
	                                       {10500, 33}, {14999, 33}, {15000, 33}, {18500, 22},
	                                       {22000, 11}, {25000, 5.5f}, {25500, 5.25f}, {26000, 5}, {40000, 5}};
	for (auto d : decels) EXPECT_NEAR(OLD_decel_des(d.v), d.decel, 2e-3f) << d.v;
	// Pointers held on the scale: commanded first, present over it.
	state(3000, 20000);
	// Height on the scale is 3.5 times the value less 98, with values held between 0 and 50. An
	// angle of 70 therefore stops at 77, and both a negative angle and a forward acceleration rest
	// at -98.
	struct { float alpha, g_axil; float ya, yd; } cases[] = {
		{20, -0.5f, 3.5f * 20 - 98, 3.5f * (0.5f * 9.7982788f * 3.2808399f) - 98},
		{-10, 0.5f, -98, -98},
		{70, -5, 77, 77}};
	for (auto c : cases) {
		flt[0].alpha = c.alpha, flt[0].g_axil = c.g_axil;
		draw();
		std::vector<OLD_rec> gt, lt;
		for (const auto& q : recs) {
			if (q.kind == OLD_TEXT && std::string(q.text) == ">") gt.push_back(q);
			if (q.kind == OLD_TEXT && std::string(q.text) == "<") lt.push_back(q);
		}
		ASSERT_EQ(gt.size(), 2u);
		ASSERT_EQ(lt.size(), 2u);
		EXPECT_EQ(gt[0].color, 47);
		EXPECT_EQ(gt[1].color, 44);
		EXPECT_NEAR(gt[0].y[0] - oy, 3.5f * OLD_alpha_des(OLD_vel_fs) - 98, 1e-3f);
		EXPECT_NEAR(gt[1].y[0] - oy, c.ya, 1e-2f) << c.alpha;
		EXPECT_NEAR(lt[0].y[0] - oy, 3.5f * OLD_decel_des(OLD_vel_fs) - 98, 1e-3f);
		EXPECT_NEAR(lt[1].y[0] - oy, c.yd, 1e-2f) << c.g_axil;
		EXPECT_FLOAT_EQ(gt[0].x[0] - ox, -99);
		EXPECT_FLOAT_EQ(lt[0].x[0] - ox, -89);
	}
}

TEST_F(OldEntry, AltitudePagesShowTheEnergyScaleAlone)
{
	// With no speed the energy height is the height alone, so adding delta feet to the reference
	// moves the pointer by exactly that much energy.
	state(30, 0, 0);
	draw();
	float ref = OLD_vert_last.energy_ref;
	// The scale is uneven about its centre at -53: 200 ft a unit above nominal, so 2000 gives -43,
	// but 100 ft a unit below, so -1000 gives -63. It stops 40 units either way, at 8000 above and
	// 4000 below.
	struct { float delta, y; } cases[] = {{0, -53}, {2000, -43}, {-1000, -63}, {8000, -13}, {20000, -13},
	                                      {-4000, -93}, {-5000, -93}};
	for (auto c : cases) {
		state(30, 0, ref + c.delta);
		draw();
		ASSERT_EQ(OLD_EFIS_mode, 5);
		const OLD_rec* p = nullptr;
		for (const auto& q : recs)
			if (q.kind == OLD_TEXT && std::string(q.text) == ">") p = &q;
		ASSERT_TRUE(p);
		EXPECT_NEAR(p->y[0] - oy, c.y, 0.05f) << c.delta;
		EXPECT_FLOAT_EQ(p->x[0] - ox, 74);
		EXPECT_EQ(p->color, 44);
	}
	EXPECT_TRUE(text("-hi") && text("energy -nom") && text("-lo"));
	EXPECT_FALSE(text("delta roll") || text("alp dec") || text("Q:"));
	EXPECT_EQ(needles_of(43).size(), 1u);
	EXPECT_EQ(needles_of(41).size(), 0u);
	// And the entry pages show no energy scale.
	state(3000, 20000);
	draw();
	EXPECT_FALSE(text("energy -nom"));
	EXPECT_TRUE(text("delta roll") && text("alp dec"));
}
