// Contact points on the ground: the spring and damper, its cap, friction with the weather and
// the slide gain, the castoring wheel, the wheel's spin and dragged distance, the thump.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "flight/FLTSTAGE.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/ground_support.h"

namespace {

struct Contact : ::testing::Test {
	void SetUp() override
	{
		fh::reset_world();
		gs::make_trainer_on_wheels(&veh[0]);
		fh::place(0, 0, 10, 0, 0, 0, 0, 0, 1);
		GEAR_reset_gains();
		flt[0].m_total = 1000.0f;
	}
	flt_struct& f = flt[0];
	void clear() { f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = f.L = f.M = f.N = 0.0f; }
	// Point (x, y, z) of part en of an aircraft whose centre is at height h moving at (vx, vy, vz).
	int touch(int en, float y, float h, float vx, float vy, float vz, float roll, float stat,
	          float kine, float spr, float dmp, float* steer = nullptr)
	{
		float s0 = 0.0f;
		clear();
		return handle_contact_point(0, en, 0.0f, vx, 0.0f, 0.0f, roll, h, vy, y, 0.0f, stat, spr,
		                            steer ? steer : &s0, 0.0f, vz, 0.0f, 0.0f, kine, dmp);
	}
};

TEST_F(Contact, NothingAboveOrExactlyOnTheSurface)
{
	f.tire_omega[68] = 12.0f;
	// 1 cm above, and exactly on the surface while moving into it.
	EXPECT_EQ(touch(68, -1.0f, 1.01f, 0, -2, 0, 0.02f, 0.5f, 0.4f, 3e4f, 3e3f), 0);
	EXPECT_EQ(f.fnrml_gear_acf, 0.0f);
	EXPECT_EQ(touch(68, -1.0f, 1.0f, 0, -2, 0, 0.02f, 0.5f, 0.4f, 3e4f, 3e3f), 0);
	EXPECT_EQ(f.fnrml_gear_acf, 0.0f);
	EXPECT_EQ(f.M, 0.0f);
	EXPECT_FLOAT_EQ(f.tire_omega[68], 12.0f);  // no torque: the wheel spins on unchanged
	// A nose gear on the catapult is held even in the air, without force.
	stg.cat_waiting = 1;
	float s0 = 0.0f;
	clear();
	EXPECT_EQ(handle_contact_point(0, 67, 0, 0, 0, 0, 0.02f, 5.0f, 0, -1.0f, 0, 0.5f, 3e4f, &s0, 0,
	                               0, -1.7f, 0, 0.4f, 3e3f),
	          1);
	EXPECT_EQ(f.fnrml_gear_acf, 0.0f);
}

TEST_F(Contact, SpringAndDamperCappedAtFourTimesTheHeaviestWeight)
{
	EXPECT_EQ(touch(30, -1.0f, 0.9f, 0, -0.5f, 0, 0.4f, 0.4f, 0.4f, 3e4f, 2e3f), 1);
	EXPECT_NEAR(f.fnrml_gear_acf, 0.1f * 3e4f + 0.5f * 2e3f, 1.0f);
	EXPECT_NEAR(f.L, 0.0f, 1e-3);  // at the centre line
	EXPECT_EQ(touch(30, -1.0f, 0.0f, 0, -30.0f, 0, 0.4f, 0.4f, 0.4f, 3e6f, 2e5f), 1);
	EXPECT_FLOAT_EQ(f.fnrml_gear_acf, 4.0f * con.g * veh[0].m_max);
}

TEST_F(Contact, CastoringNoseWheelTrailsTheMotionWithoutSideForce)
{
	veh[0].nw_steerdeg1 = 0.0f;
	veh[0].nw_side_k = 50.0f;
	float steer = 0.0f;
	// Forward (-z) at 20 m/s drifting right at 2 m/s.
	ASSERT_EQ(touch(67, -1.0f, 0.95f, 2.0f, 0, -20.0f, 0.02f, 0.5f, 0.4f, 3e4f, 0, &steer), 1);
	float beta_road = atan2f(-2.0f, 20.0f) * con.radtodeg;
	EXPECT_NEAR(steer, -beta_road, 1e-3);
	EXPECT_NEAR(f.fside_gear_acf, 0.0f, 1e-3);
}

// A plain point sliding sideways fast: the kinetic coefficient, times the weather's factor.
TEST_F(Contact, WeatherFactorOnGrip)
{
	struct Case {
		int code, patchy;
		float temp, x, factor;
	};
	// Patchy rings are 2 m wide: find one clear and one slick ring.
	float clear_x = -1, slick_x = -1;
	for (int k = 0; k < 200 && (clear_x < 0 || slick_x < 0); k++) {
		float x = 2.0f * k + 1.0f;
		if (randrat[k] < 0.5f) { if (clear_x < 0) clear_x = x; }
		else if (slick_x < 0) slick_x = x;
	}
	const Case cases[] = {{0, 0, 15, 1, 1.0f},     {0, 0, -5, 1, 0.8f},     {1, 0, 15, 1, 0.75f},
	                      {1, 0, -5, 1, 0.45f},    {2, 0, 15, 1, 0.5f},     {2, 0, -5, 1, 0.1f},
	                      {2, 1, -5, clear_x, 1.0f}, {2, 1, -5, slick_x, 0.1f}, {7, 0, -5, 1, 1.0f}};
	for (const Case& c : cases) {
		atm.rway_fric_code = c.code;
		atm.rway_patchy = c.patchy;
		con.lcl_T_cel = c.temp;
		f.dob_x = c.x;
		float s0 = 0.0f;
		clear();
		ASSERT_EQ(handle_contact_point(0, 30, c.x, 10.0f, 0, 0, 0.4f, 0.9f, 0, -1.0f, 0, 0.6f, 1e4f,
		                               &s0, 0, 0, 0, 0, 0.5f, 0),
		          1);
		EXPECT_NEAR(f.fside_gear_acf, -1000.0f * 0.5f * c.factor, 0.5f) << c.code << " " << c.temp << " " << c.x;
	}
}

TEST_F(Contact, SlideGainFallsWhenTheSlidingAlternatesAndClimbsWhenSteady)
{
	for (int k = 0; k < 100; k++) touch(68, -1.0f, 0.95f, (k % 2) ? 0.05f : -0.05f, 0, 0, 0.02f, 0.5f, 0.4f, 3e4f, 0);
	EXPECT_FLOAT_EQ(GEAR_gain(1), 0.2f);
	for (int k = 0; k < 100; k++) touch(68, -1.0f, 0.95f, 0.05f, 0, 0, 0.02f, 0.5f, 0.4f, 3e4f, 0);
	EXPECT_FLOAT_EQ(GEAR_gain(1), 20.0f);
}

// A locked wheel dragged at a steady speed: the dragged distance tends to 20 times the speed.
TEST_F(Contact, LockedWheelFailsItsTyreAfterAbout14Seconds)
{
	struct Case {
		int en;
		float speed, fails_after;  // < 0: never
	};
	const Case cases[] = {{68, 10.0f, 13.9f}, {69, 5.0f, -1}, {72, 10.0f, -1}};
	for (const Case& c : cases) {
		veh[0].part_eq[c.en] = 1;
		veh[0].tire_radius[c.en] = 0.25f;
		veh[0].tire_mi[c.en] = 1e9f;  // a wheel that cannot turn
		int k = c.en - 67;
		float t = 0.0f, failed_at = -1.0f;
		mnw.prd_FM = 0.025f;
		for (int s = 0; s < 2400; s++) {  // 60 s
			touch(c.en, -1.0f, 0.95f, 0, 0, -c.speed, 0.02f, 0.5f, 0.4f, 3e4f, 0);
			t += mnw.prd_FM;
			if (failed_at < 0 && k <= 4 && f.fail_stat[37 + k] == 6) failed_at = t;
		}
		if (c.fails_after > 0) {
			EXPECT_NEAR(failed_at, c.fails_after, 0.3f) << c.en;
		} else if (k <= 4) {
			EXPECT_NE(f.fail_stat[37 + k], 6) << c.en;
		}
		if (c.en == 72) {
			EXPECT_GT(f.tire_drag_dis[72], 100.0f);  // dragged far, yet no tyre to fail
		}
	}
}

TEST_F(Contact, WheelSpinsUpToRollingAndItsAngleStaysInRange)
{
	veh[0].tire_mi[68] = 0.3f;
	for (int s = 0; s < 200; s++) {
		touch(68, -1.0f, 0.95f, 0, 0, -37.3f, 0.02f, 0.5f, 0.4f, 3e4f, 0);
		ASSERT_GE(f.tire_rotation[68], 0.0f);
		ASSERT_LE(f.tire_rotation[68], 360.0f);
	}
	EXPECT_NEAR(f.tire_omega[68], f.term_omega[68], 1e-3);
	EXPECT_NEAR(f.term_omega[68], 37.3f / 0.25f, 1e-2);
	// Rolling freely: the force along the rolling direction is the rolling resistance alone.
	EXPECT_NEAR(f.faxil_gear_acf, 0.05f * 3e4f * 0.02f, 0.5f);
}

// The thump sounds once per separation, by how fast the point leaves the surface.
TEST_F(Contact, ThumpOncePerSeparation)
{
	struct Case {
		float rate;
		int slot;
	};
	const Case cases[] = {{-0.5f, 0}, {-1.5f, 41}, {-2.5f, 42}, {-3.5f, 43}, {-4.5f, 44}};
	for (const Case& c : cases) {
		GEAR_reset_gains();
		EXPECT_EQ(GEAR_thump_slot(68, c.rate), c.slot);
		EXPECT_EQ(GEAR_thump_slot(68, c.rate), 0);  // the same separation: silent
	}
	GEAR_reset_gains();
	EXPECT_EQ(GEAR_thump_slot(68, -1.5f), 41);
	EXPECT_EQ(GEAR_thump_slot(68, 0.0f), 0);  // settled
	EXPECT_EQ(GEAR_thump_slot(68, -1.5f), 41);  // a new separation
	EXPECT_EQ(GEAR_thump_slot(68, 3.0f), 0);  // compressing never thumps
}

}  // namespace
