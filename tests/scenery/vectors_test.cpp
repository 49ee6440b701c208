// Roads, bridges, pylons and wires, and highway traffic on small chains of a test grid, read
// back through the recording layer; records and links that point nowhere.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "render/fx_draw.h"
#include "scenery/SCN_VECTORS.h"

namespace {

const int CI = 200, CJ = 200;  // the chain's first cell; the second is [CI + 1][CJ]

// Points left of the origin map to the column before the chain and others to two past it, so the
// two answers span the four columns that SetUp clears and puts in range.
int fixed_cell(float x, float, int* i, int* j)
{
	*i = x < 0.0f ? CI - 1 : CI + 2;
	*j = CJ;
	return 1;
}

// A cross-section of an east-running line at x, 18 m wide to the south.
vec_lin_struct rec(float x, float flag, float len, float y = 0.0f)
{
	vec_lin_struct r = zero_lin;
	r.data[0] = x;
	r.data[1] = y;
	r.data[3] = x;
	r.data[4] = y;
	r.data[5] = 18.0f;
	r.data[6] = 90.0f;
	r.data[7] = len;
	// The flag describes the stretch that starts at this record: the road chains here use 1 for
	// ground, 2 for a bridge and -999 for the record that ends the chain.
	r.data[8] = flag;
	r.data[10] = 1.0f;
	return r;
}

// The last three arguments link to the next pylon by cell and by index in that cell's vec_power,
// so (CI, CJ, 1) means the second record of the first cell. They are stored as floats, like the
// rest of the record.
vec_lin_struct pylon_at(float x, float psi, float flag, int li, int lj, int lk)
{
	vec_lin_struct r = zero_lin;
	r.data[0] = x;
	r.data[6] = psi;
	r.data[8] = flag;
	r.data[9] = (float)li;
	r.data[10] = (float)lj;
	r.data[11] = (float)lk;
	return r;
}

// Fixture that lays short chains into global grid cells, runs plot_vectors1 under the recorder and
// hands back what was drawn. TearDown empties the same cells, because they outlive the test and
// their records would still be there for the next one in the program.
class Vectors : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		VEC_set_cell_finder(fixed_cell);
		for (int i = CI - 1; i <= CI + 2; i++) {
			buc[i][CJ] = buc_struct{};
			ter_inrange[i][CJ] = 1;
		}
		ren.i1_plot = CI - 1;
		ren.i2_plot = CI + 2;
		ren.j1_plot = ren.j2_plot = CJ;
		ren.shadow_final_tex = 0;
		ren.view_xyz[0] = 50.0f;
		ren.view_xyz[1] = 100.0f;
		ren.view_xyz[2] = 0.0f;
		ren.car_size = 0;
		ren.current_alpha = 1.0f;
		stg.drawvectors = 1;
		stg.drawcars = 0;
		stg.drawtlines = 0;
		flt[0].i = flt[0].j = 0;
		// The user starts far off the chains, so no pavement is found under the wheels until a
		// test moves the aircraft onto one.
		flt[0].dob_x = flt[0].dob_z = -5.0e5;
		net.getting_terrain = 0;
		env.surf_tex = 49;
		scn.sqr_max_dis_moving = 1.0e12f;
		mnw.prd_FM = 0.1f;
		// Cars advance once per frame however often Draw runs, so a test that wants them to move
		// again must begin another frame first.
		FX_frame_begin();
	}
	void TearDown() override
	{
		VEC_set_cell_finder(nullptr);
		for (int i = CI - 1; i <= CI + 2; i++) {
			buc[i][CJ] = buc_struct{};
			ter_inrange[i][CJ] = 0;
		}
	}
	std::vector<glr_item> Draw()
	{
		GLR_record_start();
		plot_vectors1();
		GLR_record_stop();
		return GLR_items();
	}
	// Splits the vertices of one primitive type into runs that share a batch number. Items of
	// other types are passed over without ending a run, and the -1 start makes the first match
	// open a new one.
	static std::vector<std::vector<glr_item>> Batches(const std::vector<glr_item>& items, int prim)
	{
		std::vector<std::vector<glr_item>> out;
		int cur = -1;
		for (const glr_item& it : items) {
			if (it.kind != GLR_VERTEX || it.prim != prim) continue;
			if (it.batch != cur) out.emplace_back();
			cur = it.batch;
			out.back().push_back(it);
		}
		return out;
	}
};

TEST_F(Vectors, AOneRecordChainDrawsNothing)
{
	// Neither chain has a stretch to draw: the road is an end record alone, and the trail's first
	// record carries flag 0.
	buc[CI][CJ].vec_roads = {rec(0, -999.0f, 1.0f)};
	buc[CI][CJ].vec_trail = {rec(0, 0.0f, 1.0f), rec(50, -999.0f, 1.0f)};
	Draw();
	EXPECT_TRUE(GLR_vertices().empty());
}

TEST_F(Vectors, TheStripClosesOnTheFirstBridgeRecordAndTheTextureRunsOn)
{
	// The texture coordinate t adds up the record lengths: 0 at the first record, 2 at the
	// bridge's start and 2 + 3 = 5 at its end.
	buc[CI][CJ].vec_roads = {rec(0, 1.0f, 2.0f), rec(100, 2.0f, 3.0f, 15.0f), rec(200, -999.0f, 1.0f, 15.0f)};
	auto items = Draw();
	auto strips = Batches(items, GL_QUAD_STRIP);
	auto quads = Batches(items, GL_QUADS);
	ASSERT_EQ(strips.size(), 1u);
	ASSERT_EQ(quads.size(), 1u);
	// The ground strip: the first cross-section, then the closing pair at the bridge's start.
	ASSERT_EQ(strips[0].size(), 4u);
	EXPECT_FLOAT_EQ(strips[0][2].at[0], 100.0f);
	EXPECT_FLOAT_EQ(strips[0][3].at[0], 100.0f);
	EXPECT_FLOAT_EQ(strips[0][3].st[0][1], 2.0f);
	// Deck and two 3 m sides, from t 2 to 5; no closing pair after the bridge.
	ASSERT_EQ(quads[0].size(), 12u);
	EXPECT_FLOAT_EQ(quads[0][0].at[0], 100.0f);
	EXPECT_FLOAT_EQ(quads[0][0].st[0][1], 2.0f);
	EXPECT_FLOAT_EQ(quads[0][1].st[0][1], 5.0f);
	EXPECT_FLOAT_EQ(quads[0][0].st[0][0], 0.25f);
	EXPECT_FLOAT_EQ(quads[0][2].st[0][0], 0.75f);
	// The deck lies at 15 m and its sides hang 3 m below it, so the lowest vertex is at 12 m.
	float lowest = 1e9f;
	for (const glr_item& v : quads[0]) lowest = std::min(lowest, v.at[1]);
	EXPECT_FLOAT_EQ(lowest, 12.0f);
	for (int k = 4; k < 12; k++) EXPECT_TRUE(quads[0][k].st[0][0] <= 0.25f || quads[0][k].st[0][0] >= 0.75f);
}

TEST_F(Vectors, TheUsersCellBreaksTheStripForItsDepthTestAndReportsPavement)
{
	for (int c = CI; c <= CI + 1; c++)
		buc[c][CJ].vec_roads = {rec(0, 1.0f, 1.0f), rec(100, 1.0f, 1.0f), rec(200, -999.0f, 1.0f)};
	EXPECT_EQ(Batches(Draw(), GL_QUAD_STRIP).size(), 2u);
	// Placing the user in the first cell must leave one strip per chain, and with the aircraft
	// still far from the road the surface must stay at 49.
	flt[0].i = CI;
	flt[0].j = CJ;
	EXPECT_EQ(Batches(Draw(), GL_QUAD_STRIP).size(), 2u);
	EXPECT_EQ(env.surf_tex, 49);
	// Halfway between the records at 100 and 200, and in the middle of the 18 m width that runs
	// from z 0 to 18.
	flt[0].dob_x = 150.0;
	flt[0].dob_z = 9.0;
	// Looking away from the user's cell keeps the surface under the wheels.
	struct view_case {
		int inrange, i1;
	} views[] = {{1, CI - 1}, {0, CI - 1}, {1, CI + 1}};
	// In turn: the cell drawn normally, the cell marked out of range, and a plotted span that
	// starts one column past it. The surface is set back to 49 before each draw, so 156 has to
	// come from that draw.
	for (const view_case& v : views) {
		ter_inrange[CI][CJ] = (char)v.inrange;
		ren.i1_plot = v.i1;
		env.surf_tex = 49;
		Draw();
		EXPECT_EQ(env.surf_tex, 156) << v.inrange << " " << v.i1;
	}
	// The last view case is still in force and has just given 156, so this flag alone is what
	// keeps the surface at 49.
	net.getting_terrain = 1;
	env.surf_tex = 49;
	Draw();
	EXPECT_EQ(env.surf_tex, 49);
}

TEST_F(Vectors, WiresSagTo36MetresAndMeetTheNearerArmEnds)
{
	// The far pylon's heading decides which of its arm ends is nearer. At 45 degrees its arm
	// reaches 22 cos 45 = 15.6 m along x, 6.4 m less than the first pylon's 22 m, hence the bound
	// of 7 m below. At 180 degrees the ends have changed places, and a wire tied to the wrong one
	// would be 44 m out.
	struct wire_case {
		float psi2;
	} cases[] = {{0.0f}, {45.0f}, {180.0f}, {170.0f}};
	for (const wire_case& c : cases) {
		buc[CI][CJ].vec_power = {pylon_at(0, 0, 1.0f, CI, CJ, 1), pylon_at(300, c.psi2, -999.0f, 0, 0, 0)};
		auto lines = Batches(Draw(), GL_LINE_STRIP);
		ASSERT_EQ(lines.size(), 4u) << c.psi2;
		for (const auto& w : lines) {
			ASSERT_EQ(w.size(), 21u);
			// Point 10 of 21 is the middle of the span, 24 m below the 60 m at which the wire
			// leaves the pylon.
			EXPECT_NEAR(w[10].at[1], 36.0f, 1e-3f);
			EXPECT_NEAR(w[0].at[1], 60.0f, 1e-3f);
			// Each wire runs to the far pylon's arm end on its own side: about 300 m along x,
			// not 300 m plus or minus a whole arm.
			EXPECT_LT(std::fabs(w[20].at[0] - w[0].at[0] - 300.0f), 7.0f) << c.psi2;
		}
		// Both arm ends at -1 and +1 of 22 m on the first pylon.
		EXPECT_NEAR(std::fabs(lines[0][0].at[0]), 22.0f, 1e-3f);
	}
}

TEST_F(Vectors, APylonLinkThatPointsNowhereDrawsNoWire)
{
	// In turn: a negative column, a column past the grid, the first row past the grid, and an
	// index beyond and one before the two records of a valid cell.
	const int links[][3] = {{-1, CJ, 0}, {REGION_IDIM + 3, CJ, 0}, {CI, REGION_JDIM, 0}, {CI, CJ, 7}, {CI, CJ, -4}};
	for (const auto& l : links) {
		buc[CI][CJ].vec_power = {pylon_at(0, 0, 1.0f, l[0], l[1], l[2]), pylon_at(300, 0, -999.0f, 0, 0, 0)};
		auto items = Draw();
		EXPECT_TRUE(Batches(items, GL_LINE_STRIP).empty()) << l[0] << " " << l[1] << " " << l[2];
		// A bad link costs the wire alone; both pylons are still drawn, the end record's included.
		EXPECT_EQ(Batches(items, GL_QUADS).size(), 2u);
	}
}

TEST_F(Vectors, CarsKeepTheirLanesAndTurnAtTheChainEnds)
{
	stg.drawcars = 1;
	// The sign of dir picks the direction of travel and its size the lane. The offsets mirror
	// about 18 m: 27.5 and 8.5 lie 9.5 m either side of it, 24.3 and 11.7 lie 6.3 m either side.
	struct lane_case {
		float dir, off, psi, off_back;
	} cases[] = {{0.9f, 27.5f, 90.0f, 8.5f}, {1.1f, 24.3f, 90.0f, 11.7f}, {-0.9f, 8.5f, 270.0f, 27.5f},
	             {-1.1f, 11.7f, 270.0f, 24.3f}};
	for (const lane_case& c : cases) {
		buc[CI][CJ].vec_roads = {rec(0, 1.0f, 1.0f), rec(100, -999.0f, 1.0f)};
		buc[CI][CJ].vec_hwy_car = {vec_hwy_car_struct{0, 0.5f, c.dir}};
		ren.car_size = 0;
		// With no time passing the car stays at s 0.5, which is x 50 on the 100 m segment.
		mnw.prd_FM = 0.0f;
		Draw();
		ASSERT_EQ(ren.car_size, 1);
		const any_car_struct& a = vec_any_car[0];
		EXPECT_NEAR(a.xyzpsidissqr[0], 50.0f, 1e-3f);
		EXPECT_NEAR(a.xyzpsidissqr[2], c.off, 1e-3f);
		EXPECT_FLOAT_EQ(a.xyzpsidissqr[3], c.psi);
		EXPECT_EQ(a.lites, 1);
		EXPECT_EQ(a.blinker, 1);
		// Far past the end of a one-segment chain: it turns into the opposite lane.
		mnw.prd_FM = 100.0f;
		FX_frame_begin();
		Draw();
		const vec_hwy_car_struct& car = buc[CI][CJ].vec_hwy_car[0];
		EXPECT_FLOAT_EQ(car.dir, -c.dir);
		// The car is held at the end it ran into, 1 going forward and 0 going back, and only its
		// direction flips.
		EXPECT_FLOAT_EQ(car.s, c.dir > 0 ? 1.0f : 0.0f);
		// The vehicle count is cleared so that entry 0 read below belongs to this draw.
		ren.car_size = 0;
		mnw.prd_FM = 0.0f;
		FX_frame_begin();
		Draw();
		EXPECT_NEAR(vec_any_car[0].xyzpsidissqr[2], c.off_back, 1e-3f) << c.dir;
	}
}

TEST_F(Vectors, CarsMoveOncePerFrameAtTheirSpeed)
{
	stg.drawcars = 1;
	// 65 mph over a record 0.5 texture units long, 0.2 s a frame.
	buc[CI][CJ].vec_roads = {rec(0, 1.0f, 0.5f), rec(100, -999.0f, 1.0f)};
	buc[CI][CJ].vec_hwy_car = {vec_hwy_car_struct{0, 0.1f, 1.0f}};
	mnw.prd_FM = 0.2f;
	Draw();
	Draw();
	// 65 mph is 29.06 m/s, so 0.2 s covers 5.81 m. That is 0.0807 texture units, or 0.161 of a
	// record 0.5 units long, which takes s from 0.1 to 0.261 although Draw ran twice.
	float expected = 0.1f + 1852.0f / 1.1507795f * 65.0f / 3600.0f * 0.2f * 0.01389f / 0.5f;
	EXPECT_NEAR(buc[CI][CJ].vec_hwy_car[0].s, expected, 1e-3f);
	FX_frame_begin();
	Draw();
	EXPECT_NEAR(buc[CI][CJ].vec_hwy_car[0].s, 2 * expected - 0.1f, 1e-3f);
}

TEST_F(Vectors, CarsOnRecordsThatPointNowhereStandStill)
{
	stg.drawcars = 1;
	// Record 1 exists but ends the chain, so no segment follows it. The other cases are indices
	// outside the chain, headings outside 0 to 360 or not a number, and a zero length, which
	// cannot serve as a divisor for the car's progress.
	struct bad_case {
		int r;
		float heading, len;
	} cases[] = {{-1, 90, 1}, {1, 90, 1}, {7, 90, 1}, {0, 400, 1}, {0, -20, 1}, {0, NAN, 1}, {0, 90, 0}};
	for (const bad_case& c : cases) {
		buc[CI][CJ].vec_roads = {rec(0, 1.0f, c.len), rec(100, -999.0f, 1.0f)};
		buc[CI][CJ].vec_roads[0].data[6] = c.heading;
		buc[CI][CJ].vec_hwy_car = {vec_hwy_car_struct{c.r, 0.5f, 1.0f}};
		ren.car_size = 0;
		mnw.prd_FM = 1.0f;
		FX_frame_begin();
		Draw();
		EXPECT_EQ(ren.car_size, 0) << c.r << " " << c.heading << " " << c.len;
		// Exact equality is meant: a skipped car's position must not be touched at all.
		EXPECT_EQ(buc[CI][CJ].vec_hwy_car[0].s, 0.5f);
	}
}

TEST_F(Vectors, CarsStayBeyondTheMovingLimitOrWithTheCarsSwitchOff)
{
	buc[CI][CJ].vec_roads = {rec(0, 1.0f, 1.0f), rec(100, -999.0f, 1.0f)};
	buc[CI][CJ].vec_hwy_car = {vec_hwy_car_struct{0, 0.5f, 1.0f}};
	mnw.prd_FM = 1.0f;
	Draw();
	EXPECT_EQ(ren.car_size, 0);
	EXPECT_EQ(buc[CI][CJ].vec_hwy_car[0].s, 0.5f);
	stg.drawcars = 1;
	// The limit is a square, so 100 means 10 m. The view is 100 m up, which leaves the car too far
	// away to be listed, yet it still moves along its record.
	scn.sqr_max_dis_moving = 100.0f;
	FX_frame_begin();
	Draw();
	EXPECT_EQ(ren.car_size, 0);
	EXPECT_GT(buc[CI][CJ].vec_hwy_car[0].s, 0.5f);
}

}  // namespace
