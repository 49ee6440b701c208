// Engine smoke, contrails, wash and spray, the strobe and beacon, and the drawn propeller discs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flight/INTEG_acf.h"
#include "framework/hl_types.h"
#include "world/PUFFS.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct puff {
	float x, y, z, vx, vy, vz, size;
	int kind;
	float density;
};
std::vector<puff> g_puffs;
int g_vis_wash = 0;

}  // namespace

// The particle list and the visible wash are not built yet: the particles land here.
void spawn_puff(float x, float y, float z, float vx, float vy, float vz, float size, int kind, float density)
{
	g_puffs.push_back({x, y, z, vx, vy, vz, size, kind, density});
}
void spawn_vis_wash(float, float, float, float, float, float, float size1, float, float, int)
{
	if (size1 >= 0.01f) g_vis_wash++;
}

class Effects : public ::testing::Test {
protected:
	void SetUp() override
	{
		fh::reset_world();
		g_puffs.clear();
		g_vis_wash = 0;
		con.lcl_sig = 1.0f;
		con.lcl_a = 340.0f;
		mnw.puff40 = 1;
		app_kind = APP_VOLARIN;
		scn.vis_math_level = 0;
	}
	void TearDown() override
	{
		fh::reset_world();
		g_puffs.clear();
		scn.vis_math_level = 0;
	}
	// Aircraft 1 level, heading north at the origin, with one engine of a type burning fuel at
	// full throttle, its exhaust blowing 50 m/s aft.
	void one_engine(int type, float air_cel)
	{
		con.sl_T_cel = air_cel;
		veh_struct& v = veh[1];
		flt_struct& f = flt[1];
		v.num_engines = 1;
		v.engn_type[0] = type;
		v.semilen_SEG[0] = 1.0f;
		v.face_jet = (float)M_PI;  // a jet of radius 1 m
		v.exhaust_rat = 1.0f;
		f.cos_psi = f.cos_the = f.cos_phi = 1.0f;
		f.ENGN_burning_fuel[0] = 1;
		f.CONT_thro_use[0] = 1.0f;
		f.CONT_prop_mode[0] = 1;
		f.POINT_DVinc[0] = 50.0f;
		f.POINT_thrust[0] = 10000.0f;
	}
};

TEST_F(Effects, SmokeKindByEngineAirAndFailures)
{
	struct smoke_case {
		const char* what;
		int type;
		float air_cel;  // sea-level temperature; the aircraft flies at sea level
		int smoking, engine_failed, separated, burning, reverse;
		int kind;  // -1: no particle
		float density, size;
	};
	const smoke_case cases[] = {
	    {"jet in warm air", 5, 15, 0, 0, 0, 1, 0, 19, 0.06f, 1.0f},
	    {"jet at 220 K: contrail", 5, -53, 0, 0, 0, 1, 0, 21, 2.0f, 3.0f},
	    {"low-bypass jet", 4, 15, 0, 0, 0, 1, 0, 19, 0.12f, 1.0f},
	    {"piston, smoke system on", 0, 15, 1, 0, 0, 1, 0, 20, 1.0f, 0.4f},
	    {"turboprop", 2, 15, 0, 0, 0, 1, 0, 19, 0.06f, 0.6f},
	    {"failed engine smokes", 5, 15, 0, 1, 0, 1, 0, 19, 0.5f, 1.0f},
	    {"rocket never a contrail", 6, -53, 0, 0, 0, 1, 0, 20, 10.0f, 0.25f},
	    {"rocket keeps its smoke", 6, 15, 1, 1, 0, 1, 0, 20, 10.0f, 0.25f},
	    {"engine not burning", 5, -53, 0, 0, 0, 0, 0, -1, 0, 0},
	    {"electric motor, smoke on", 3, 15, 1, 0, 0, 1, 0, -1, 0, 0},
	    {"separated engine, smoke on", 5, 15, 1, 0, 1, 1, 0, -1, 0, 0},
	    {"jet in reverse", 5, 15, 0, 0, 0, 1, 1, 24, 0.06f, 1.0f},
	    {"contrail in reverse", 5, -53, 0, 0, 0, 1, 1, 26, 2.0f, 3.0f},
	};
	for (const smoke_case& c : cases) {
		SetUp();
		one_engine(c.type, c.air_cel);
		flt[1].smoking = c.smoking;
		flt[1].fail_stat[54] = c.engine_failed ? 6 : 0;
		flt[1].fail_stat[62] = c.separated ? 6 : 0;
		flt[1].ENGN_burning_fuel[0] = c.burning;
		if (c.reverse) flt[1].CONT_prop_mode[0] = 3;
		PLANE_smoke_and_wash(1);
		if (c.kind < 0) {
			EXPECT_TRUE(g_puffs.empty()) << c.what;
			continue;
		}
		ASSERT_EQ(g_puffs.size(), 1u) << c.what;
		EXPECT_EQ(g_puffs[0].kind, c.kind) << c.what;
		EXPECT_NEAR(g_puffs[0].density, c.density, 1e-4f) << c.what;
		EXPECT_NEAR(g_puffs[0].size, c.size, 1e-4f) << c.what;
		EXPECT_NEAR(g_puffs[0].vz, 50.0f, 1e-4f) << c.what << ": the exhaust blows aft";
	}
}

TEST_F(Effects, ContrailFormsBehindTheNozzleAlongTheTiltedExhaust)
{
	one_engine(5, -53);
	veh[1].Zarm[0] = 4.0f;
	flt[1].dob_x = 100.0;
	flt[1].vert_disc_cant_cyclic[0] = 90.0f;  // the nozzle turned to blow straight down
	PLANE_smoke_and_wash(1);
	ASSERT_EQ(g_puffs.size(), 1u);
	const puff& p = g_puffs[0];
	EXPECT_NEAR(p.vy, -50.0f, 1e-3f);
	EXPECT_NEAR(p.vz, 0.0f, 1e-3f);
	// 0.2 s of exhaust travel below the engine, which sits 4 m aft of the centre of gravity.
	EXPECT_NEAR(p.x, 100.0f, 1e-3f);
	EXPECT_NEAR(p.y, -10.0f, 1e-3f);
	EXPECT_NEAR(p.z, 4.0f, 1e-3f);
}

TEST_F(Effects, WashThrowsSprayOverWaterEvenFromASeparatedEngine)
{
	fh::grid_spec water;
	water.water = 1;
	fh::build_grid(water);
	one_engine(0, 15);
	veh[1].num_thrustpoints = 1;
	veh[1].semilen_SEG[0] = 2.0f;
	flt[1].fail_stat[62] = 6;
	flt[1].i = 200;
	flt[1].j = 200;
	flt[1].dob_y = 3000.0;  // no height test: spray at any height
	PLANE_smoke_and_wash(1);
	ASSERT_EQ(g_puffs.size(), 1u) << "no smoke from the separated engine, only spray";
	EXPECT_EQ(g_puffs[0].kind, 18);
	EXPECT_NEAR(g_puffs[0].size, 2.0f, 1e-4f);

	// Over a deck there is no spray; slow air shrinks the wash below the 0.1 m floor.
	g_puffs.clear();
	env.over_carr = 1;
	PLANE_smoke_and_wash(1);
	EXPECT_TRUE(g_puffs.empty());
	env.over_carr = 0;
	flt[1].POINT_DVinc[0] = 0.9f;  // 2 m x 0.045 = 0.09 m
	PLANE_smoke_and_wash(1);
	EXPECT_TRUE(g_puffs.empty());

	// A wet runway throws spray too, reversed kind in reverse; the user's aircraft also gets
	// the visible wash at the top visualisation level.
	fh::build_grid(fh::grid_spec{});
	atm.rway_fric_code = 1;
	flt[1].POINT_DVinc[0] = 50.0f;
	flt[1].CONT_prop_mode[0] = 3;
	PLANE_smoke_and_wash(1);
	ASSERT_EQ(g_puffs.size(), 1u);
	EXPECT_EQ(g_puffs[0].kind, 23);
	EXPECT_EQ(g_vis_wash, 0) << "the visible wash is the user's aircraft's alone";
	veh[0] = veh[1];
	flt[0] = flt[1];
	scn.vis_math_level = 5;
	PLANE_smoke_and_wash(0);
	EXPECT_EQ(g_vis_wash, 1);
}

TEST_F(Effects, StrobeFlashesOncePerSecondAndEarlierForHigherSlots)
{
	// The user's aircraft without electrical power: its own lights stay dark, the others'
	// do not depend on it.
	stg.battery = 0;
	for (int p : {0, 3}) {
		flt[p].str_lite = 1;
		flt[p].bea_lite = 1;
	}
	std::vector<float> flash0, flash3;
	for (int k = 0; k <= 200; k++) {
		mnw.totl_time = 0.5f + 0.01f * k;
		for (int p : {0, 3}) PLANE_lights_and_discs(p);
		if (flt[3].str_inflash && (flash3.empty() || mnw.totl_time - flash3.back() > 0.5f)) flash3.push_back(mnw.totl_time);
		EXPECT_EQ(flt[0].str_inflash, 0);
		EXPECT_EQ(flt[0].bea_alpha, 0.0f);
	}
	ASSERT_EQ(flash3.size(), 2u);
	EXPECT_NEAR(flash3[1] - flash3[0], 1.0f, 0.011f);

	// Powered, aircraft 0 flashes 0.2 s after aircraft 3.
	stg.battery = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	for (int k = 0; k <= 100; k++) {
		mnw.totl_time = 0.5f + 0.01f * k;
		PLANE_lights_and_discs(0);
		if (flt[0].str_inflash && flash0.empty()) flash0.push_back(mnw.totl_time);
	}
	ASSERT_EQ(flash0.size(), 1u);
	EXPECT_NEAR(flash0[0] - flash3[0], 0.2f, 0.011f);
	PLANE_lights_and_discs(3);
	EXPECT_NEAR(flt[3].bea_alpha, 0.5f + 0.5f * sinf(4.0f * (mnw.totl_time + 4.5f)), 1e-5f);
}

TEST_F(Effects, PropellerDiscsTurnAtTheirSpeedOrAtAFixedBlurRate)
{
	struct disc_case {
		int type;
		float rad_s, dir;
		float expect_deg;  // after one 0.05 s frame from 10 degrees
	};
	const disc_case cases[] = {
	    {0, 10.0f, 1.0f, 10.0f - 0.05f * 10.0f * 57.29578f + 360.0f},
	    {0, 100.0f, 1.0f, 10.0f - 9.0f},    // 180 deg/s above 15 rad/s
	    {3, 100.0f, -1.0f, 10.0f + 9.0f},   // turning the other way
	    {4, 100.0f, 1.0f, 10.0f},           // a jet has no drawn disc
	};
	for (const disc_case& c : cases) {
		veh[2].engn_type[0] = c.type;
		veh[2].prop_dir[0] = c.dir;
		flt[2].POINT_tac_rad[0] = c.rad_s;
		flt[2].tire_rotation[0] = 10.0f;
		PLANE_lights_and_discs(2);
		EXPECT_NEAR(flt[2].tire_rotation[0], c.expect_deg, 1e-3f) << c.type << " " << c.rad_s;
	}
}
