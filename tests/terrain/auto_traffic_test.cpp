// Automatic traffic: road cars on a square loop of four rules, the car list and its distance
// limits, the police and fire kinds, and the vehicles and people at airport edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "render/auto_traffic.h"
#include "render/fx_draw.h"
#include "render/tex_specs.h"
#include "tests/render/support/render_support.h"

namespace {

const int TEX = 7;

class AutoTraffic : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		init_tex_specs();
		for (int n = 0; n < 10000; n++) randrat[n] = fmodf(0.6180339f * (float)n, 1.0f);
		vec_any_car.clear();
		ren.car_size = 0;
		mnw.prd_FM = 0.05f;
	}
	void TearDown() override
	{
		GLR_record_stop();
		init_tex_specs();
		vec_any_car.clear();
		memset(randrat, 0, sizeof(randrat));
		memset(is_apt, 0, sizeof(is_apt));
		memset(ter_inrange, 0, sizeof(ter_inrange));
	}
	// A square loop 0.6 of a cell (300 m) a side, run one way or the other; the car of rule 0
	// starts on the segment from rule 0 heading along it.
	static ag_obj_struct& square(int reverse)
	{
		const float c[4][2] = {{0.2f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.2f}};
		for (int k = 0; k < 4; k++) {
			ag_obj_struct o{};
			int p = reverse ? (4 - k) % 4 : k;
			o.rat_x = c[p][0], o.rat_z = c[p][1], o.chance = 1.0f;
			o.nex_road = (k + 1) % 4, o.act_road = k, o.act_blink = 1;
			ag[TEX][5].obj.push_back(o);
		}
		ag_obj_struct& car = ag[TEX][5].obj[0];
		car.psi = reverse ? 90.0f : 0.0f;
		return car;
	}
	static void frame()
	{
		FX_frame_begin();
		AUTO_move_cars();
	}
};

TEST_F(AutoTraffic, SpeedBrakesAndBlinkerAlongTheSegment)
{
	struct seg_case {
		int reverse;
		float ratio;
		float speed;  // m/s
		int brake, blink;
	} cases[] = {
	    {0, 0.5f, 15.0f, 0, 1},
	    {0, 0.0f, 1.5f, 0, 1},    // starting at a tenth
	    {0, 0.1f, 6.9f, 0, 1},
	    {0, 0.8f, 12.3f, 1, 1},   // braking over the last quarter
	    {0, 0.9f, 6.9f, 1, 2},    // the blinker over the last 15 %, turning to the positive side
	    {0, 0.999f, 1.55f, 1, 2},  // a tenth at the corner
	    {1, 0.9f, 6.9f, 1, 0},    // the loop run the other way turns to the negative side
	};
	for (const seg_case& c : cases) {
		init_tex_specs();
		ag_obj_struct& car = square(c.reverse);
		car.act_ratio = c.ratio;
		frame();
		EXPECT_NEAR((car.act_ratio - c.ratio) * 300.0f / 0.05f, c.speed, 0.05f) << c.reverse << " " << c.ratio;
		EXPECT_EQ(car.act_brake, c.brake) << c.ratio;
		EXPECT_EQ(car.act_blink, c.blink) << c.reverse << " " << c.ratio;
	}
}

TEST_F(AutoTraffic, GoesRoundTheLoopTurningNinetyDegreesInTwoSeconds)
{
	ag_obj_struct& car = square(0);
	car.act_ratio = 0.99999f;
	frame();  // over the corner onto the segment from rule 1, heading 90
	EXPECT_EQ(car.act_road, 1);
	for (int n = 0; n < 20; n++) frame();
	EXPECT_NEAR(car.psi, 45.0f, 0.01f);
	for (int n = 0; n < 20; n++) frame();
	EXPECT_NEAR(car.psi, 90.0f, 0.01f);
	// Several renders of one frame move it once.
	float r = car.act_ratio;
	AUTO_move_cars();
	AUTO_move_cars();
	EXPECT_EQ(car.act_ratio, r);
	for (int n = 0; n < 2000; n++) frame();  // whole laps: it stays on its loop
	EXPECT_GE(car.act_road, 0);
	EXPECT_LT(car.act_road, 4);
	EXPECT_GE(car.act_rat_x, 0.2f - 1e-4f);
	EXPECT_LE(car.act_rat_x, 0.8f + 1e-4f);
}

TEST_F(AutoTraffic, BrokenLoopsStopTheirCar)
{
	struct broken_case {
		const char* what;
		int rule, nex_road, act_road;
		float x, z;  // rule 1 moved
	} cases[] = {
	    {"next rule past the list", 0, 9, 0, 0.2f, 0.8f},
	    {"negative next rule", 0, -3, 0, 0.2f, 0.8f},
	    {"segment start past the list", 0, 1, 12, 0.2f, 0.8f},
	    {"segment of no length", 0, 1, 0, 0.2f, 0.2f},
	};
	for (const broken_case& c : cases) {
		init_tex_specs();
		ag_obj_struct& car = square(0);
		car.act_ratio = 0.5f;
		ag[TEX][5].obj[(size_t)c.rule].nex_road = c.nex_road;
		car.act_road = c.act_road;
		ag[TEX][5].obj[1].rat_x = c.x, ag[TEX][5].obj[1].rat_z = c.z;
		frame();
		EXPECT_EQ(car.act_ratio, 0.5f) << c.what;
		EXPECT_TRUE(std::isfinite(car.psi)) << c.what;
	}
}

TEST_F(AutoTraffic, DistanceLimitsByKind)
{
	scn.sqr_max_dis_parked = 1852.0f * 1852.0f;
	struct dist_case {
		float moving_limit;  // m
		int lit;
		float d;  // m from the camera
		int added;
	} cases[] = {
	    {1852.0f, 1, 1800.0f, 1}, {1852.0f, 1, 1900.0f, 0},   {46300.0f, 1, 40000.0f, 1},
	    {46300.0f, 1, 47000.0f, 0}, {46300.0f, 0, 1900.0f, 0}, {46300.0f, 0, 1800.0f, 1},
	};
	for (const dist_case& c : cases) {
		scn.sqr_max_dis_moving = c.moving_limit * c.moving_limit;
		ren.car_size = 0;
		AUTO_add_car(3, 0.6f * c.d, 500.0f, 0.8f * c.d, 90.0f, c.lit, 1, 2);
		ASSERT_EQ(ren.car_size, c.added) << c.d;
		if (!c.added) continue;
		const any_car_struct& a = vec_any_car[0];
		EXPECT_EQ(a.type, 3);
		EXPECT_NEAR(a.xyzpsidissqr[4], c.d * c.d, c.d * c.d * 1e-5f);  // height plays no part
		EXPECT_EQ(a.lites, c.lit);
		EXPECT_EQ(a.brakes, 1);
		EXPECT_EQ(a.blinker, 2);
	}
	// The list grows only to the largest count of a frame.
	ren.car_size = 0;
	for (int n = 0; n < 5; n++) AUTO_add_car(1, 0, 0, 0, 0, 0, 0, 1);
	ren.car_size = 0;
	for (int n = 0; n < 3; n++) AUTO_add_car(1, 0, 0, 0, 0, 0, 0, 1);
	EXPECT_EQ(vec_any_car.size(), 5u);
}

TEST_F(AutoTraffic, PoliceAndFireKindsAtFortyPercent)
{
	int special = 0, kept = 0;
	for (int n = 0; n < 10000; n++) {
		int t = AUTO_car_type(n);
		ASSERT_GE(t, 0);
		ASSERT_LE(t, 9);
		if (n % 10 < 8) EXPECT_EQ(t, n % 10);
		else special++, kept += t == n % 10;
	}
	EXPECT_NEAR((double)kept / special, 0.4, 0.03);
}

TEST_F(AutoTraffic, AirportEdgeFiguresStandOutsideTheAirport)
{
	// A 1 km grid, i eastward and j northward; airport cells 20 to 22 each way, the camera over
	// (21, 21), every cell of the grid drawn.
	for (int i = 0; i < 40; i++)
		for (int j = 0; j < 40; j++) {
			planexyz[i][j][0] = 1000.0f * (float)i, planexyz[i][j][1] = 100.0f;
			planexyz[i][j][2] = -1000.0f * (float)j;
			landuse[i][j] = 3, ter_inrange[i][j] = 1;
		}
	for (int i = 20; i <= 22; i++)
		for (int j = 20; j <= 22; j++) is_apt[i][j] = 1;
	is_apt[30][21] = 1;  // beyond four cells of the camera
	landuse[20][20] = 14;  // cell (20, 20) touches water at a corner
	ren.i1_plot = ren.j1_plot = 0, ren.i2_plot = ren.j2_plot = 38;
	ren.ic_plot = ren.jc_plot = 21;
	scn.sqr_max_dis_parked = 1e12f;
	GLR_record_start();
	AUTO_airport_edges();
	GLR_record_stop();
	// The outer sides of the ring of eight dry cells: three cells a side less the water cell's two.
	ASSERT_EQ(ren.car_size, 10);
	std::vector<glr_item> bodies;
	for (const glr_item& g : GLR_items())
		if (g.kind == GLR_MARK && g.prim == 2) bodies.push_back(g);
	ASSERT_EQ(bodies.size(), 10u);
	for (int n = 0; n < 10; n++) {
		const any_car_struct& c = vec_any_car[(size_t)n];
		float x = c.xyzpsidissqr[0], z = c.xyzpsidissqr[2];
		// Outside the airport's square, 5 m from its edge, with the person 1 m out on the same line.
		float ex = x < 20000.0f ? 20000.0f - x : (x > 23000.0f ? x - 23000.0f : 0.0f);
		float ez = -z < 20000.0f ? 20000.0f + z : (-z > 23000.0f ? -z - 23000.0f : 0.0f);
		EXPECT_NEAR(ex + ez, 5.0f, 0.01f) << n;
		float px = bodies[(size_t)n].at[0], pz = bodies[(size_t)n].at[2];
		EXPECT_NEAR(fabsf(px - x) + fabsf(pz - z), 4.0f, 0.01f) << n;
		EXPECT_EQ(c.blinker, 1);
	}
	// An airport cell on the grid's border: its outer side has no neighbour and borders nothing.
	memset(is_apt, 0, sizeof(is_apt));
	is_apt[0][5] = 1;
	ren.ic_plot = 2, ren.jc_plot = 5;
	ren.car_size = 0;
	AUTO_airport_edges();
	EXPECT_EQ(ren.car_size, 3);
}

}  // namespace
