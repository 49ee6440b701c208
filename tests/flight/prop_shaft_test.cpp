// Propeller and rotor shafts: clutches, the common shaft of linked propellers, free rotors, the
// pre-rotator, lift fans, the reaction of the driving torque, and records that would divide
// by zero. The engine's own torque and speed are set here as the engine step leaves them.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/PROPEL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/prop_support.h"

namespace {

struct Shafts : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	// One piston engine on thrust point 0 with no blades: the shaft alone.
	void SetUp() override
	{
		fh::reset_world();
		v.num_engines = v.num_thrustpoints = 1;
		engine(0, 0);
		ps::hold_still();
	}
	void engine(int e, int kind)
	{
		v.engn_type[e] = kind;
		v.prop_type[e] = 0;
		v.prop_gear_rat[e] = 1.0f;
		v.prop_dir[e] = 1.0f;
		v.mi_prop_rpm[e] = 2.0f;
		v.mi_engn_rpm[e] = 0.5f;
		v.inertia_rat_prop = 1.0f;
		v.trq_max_eng = 400.0f;
		v.RSC_idlespeed_ENGN = 70.0f;
		v.RSC_redline_ENGN = 280.0f;
	}
};

// Without a clutch switch a piston clutch engages above twice the idle speed and passes at
// most 1.5 times the maximum torque; below it nothing reaches the propeller.
TEST_F(Shafts, PistonClutchEngagesAboveTwiceIdle)
{
	v.prop_clutch_EQ[0] = 1;
	const struct {
		float tacrad, trq, shaft, want;
	} cases[] = {
	    {139.0f, 300.0f, 139.0f, 0.0f},    // below 2 x 70 rad/s: disengaged
	    {141.0f, 300.0f, 141.0f, 300.0f},  // engaged, no slip: the engine's torque
	    {200.0f, 700.0f, 200.0f, 600.0f},  // held at 1.5 x 400
	    {200.0f, 100.0f, 172.0f, 500.0f},  // a tenth of the red line of slip adds 400
	};
	for (auto c : cases) {
		ps::set_engine(0, c.trq, c.tacrad);
		EXPECT_NEAR(get_clutch_trq(0, c.shaft), c.want, 0.01f) << c.tacrad << " " << c.trq;
	}
}

// A switched clutch takes 50 s to engage fully; the engine speed snaps to the shaft only once
// the clutch ratio passes 0.99.
TEST_F(Shafts, SwitchedClutchTakesFiftySecondsAndLocksUpAtTheEnd)
{
	v.prop_clutch_EQ[0] = 1;
	v.has_clutchswitch = 1;
	stg.clutch_trq_engag = 1;
	stg.clutch_rat[0] = 0.0f;
	int steps = (int)lroundf(49.0f / mnw.prd_FM);
	for (int k = 0; k < steps; k++) {
		ps::set_engine(0, 50.0f, 150.0f);
		get_clutch_trq(0, 100.0f);
		ASSERT_NE(f.ENGN_tacrad[0], 100.0f) << "locked up at ratio " << stg.clutch_rat[0];
	}
	EXPECT_NEAR(stg.clutch_rat[0], 0.98f, 1e-3f);
	for (int k = 0; k < (int)lroundf(1.0f / mnw.prd_FM); k++) get_clutch_trq(0, 100.0f);
	EXPECT_NEAR(stg.clutch_rat[0], 1.0f, 1e-4f) << "50 s";
	get_clutch_trq(0, 100.0f);
	EXPECT_FLOAT_EQ(stg.clutch_rat[0], 1.0f) << "held at full";
	// Engine faster than the shaft and accelerating: it turns with the shaft now.
	ps::set_engine(0, 2000.0f, 150.0f);
	get_clutch_trq(0, 100.0f);
	EXPECT_FLOAT_EQ(f.ENGN_tacrad[0], 100.0f);
	// Switched off, it slips out again at the same pace.
	stg.clutch_trq_engag = 0;
	get_clutch_trq(0, 100.0f);
	EXPECT_NEAR(stg.clutch_rat[0], 1.0f - 0.02f * mnw.prd_FM, 1e-6f);
}

// Two engines on linked shafts: when the engines slow, the clutches free-wheel and the linked
// propellers keep turning together, slowed only by their own drag.
TEST_F(Shafts, LinkedShaftsFreeWheelWhenTheEnginesSlow)
{
	v.num_engines = v.num_thrustpoints = 2;
	engine(1, 0);
	v.props_linked = 1;
	stg.clutch_trq_engag = 1;
	f.POINT_tac_rad[0] = f.POINT_tac_rad[1] = 200.0f;
	float mi_sys = 0.01f + 2.0f + 2.0f;
	for (int k = 0; k < 20; k++) {
		// Engines well below the shaft with no torque of their own: a clutch that passed
		// torque back would spin them up from the propellers.
		ps::set_engine(0, 0.0f, 100.0f);
		ps::set_engine(1, 0.0f, 100.0f);
		f.POINT_drag_TRQ[0] = f.POINT_drag_TRQ[1] = 10.0f;
		float before = f.POINT_tac_rad[0];
		ps::prop_sub_step();
		float want = before - 20.0f / mi_sys * mnw.prd_FM;
		ASSERT_NEAR(f.POINT_tac_rad[0], want, 1e-3f) << k;
		ASSERT_FLOAT_EQ(f.POINT_tac_rad[1], f.POINT_tac_rad[0]);
	}
	EXPECT_FLOAT_EQ(f.ENGN_omegadot[0], 0.0f);  // no torque came back to the engine
}

// Gear ratios 2 and 4 on the common shaft: every sub-step ends with the propellers at exactly
// a half and a quarter of the shaft speed.
TEST_F(Shafts, LinkedGearRatiosEndAtTheirShareOfTheShaftSpeed)
{
	v.num_engines = 1;
	v.num_thrustpoints = 2;
	engine(1, 0);
	v.prop_gear_rat[0] = 2.0f;
	v.prop_gear_rat[1] = 4.0f;
	v.props_linked = 1;
	stg.clutch_trq_engag = 1;
	f.POINT_tac_rad[0] = 90.0f;
	f.POINT_tac_rad[1] = 10.0f;
	for (int k = 0; k < 10; k++) {
		ps::set_engine(0, 350.0f, f.ENGN_tacrad[0] > 0.0f ? f.ENGN_tacrad[0] : 180.0f);
		ps::prop_sub_step();
		EXPECT_NEAR(f.POINT_tac_rad[1] * 4.0f, f.POINT_tac_rad[0] * 2.0f, 1e-3f) << k;
	}
}

// A rotor without an engine of its own turns only under its own aerodynamic torque.
TEST_F(Shafts, FreeRotorTurnsOnItsOwnAerodynamicTorque)
{
	v.num_thrustpoints = 2;
	v.prop_type[1] = 3;
	v.mi_prop_rpm[1] = 40.0f;
	v.prop_dir[1] = 1.0f;
	v.vect_EQ = 0;
	f.vert_disc_cant_cyclic[1] = 90.0f;
	f.POINT_tac_rad[1] = 10.0f;
	f.POINT_drag_TRQ[1] = -80.0f;  // autorotation drives it
	ps::prop_sub_step();
	EXPECT_FLOAT_EQ(f.POINT_omega_dot[1], 2.0f);
	EXPECT_FLOAT_EQ(f.POINT_tac_rad[1], 10.0f + 2.0f * mnw.prd_FM);
	EXPECT_FLOAT_EQ(f.N, 0.0f) << "no shaft drives it: no reaction";
}

// The pre-rotator drives a linked rotor toward the shaft speed plus 0.85 rad/s with at most
// half the maximum engine torque at level 0 and 1.5 times at level 1; off, not at all.
TEST_F(Shafts, PreRotatorLevels)
{
	v.num_thrustpoints = 2;
	v.prop_type[1] = 3;
	v.prop_gear_rat[1] = 8.0f;
	v.mi_prop_rpm[1] = 40.0f;
	v.prop_dir[1] = 1.0f;
	v.props_linked = 1;
	v.has_prerotate = 1;
	stg.clutch_trq_engag = 1;
	const struct {
		int on, level;
		float rotor_speed, want_trq;  // engine-side torque share of trq_max_eng
	} cases[] = {
	    {0, 0, 0.0f, 0.0f},
	    {1, 0, 0.0f, 0.5f},
	    {1, 1, 0.0f, 1.5f},
	    {1, 1, 200.0f / 8.0f + 0.85f - 0.4f, 0.4f},  // close to the target: the difference
	};
	for (auto c : cases) {
		stg.pre_rotating = c.on;
		stg.pre_rotate_level = c.level;
		f.POINT_tac_rad[0] = 200.0f;
		f.POINT_tac_rad[1] = c.rotor_speed;
		f.POINT_drag_TRQ[0] = f.POINT_drag_TRQ[1] = 0.0f;
		ps::set_engine(0, 0.0f, 200.0f);
		ps::prop_sub_step();
		float driv = c.want_trq * 400.0f * 8.0f;
		EXPECT_NEAR(f.POINT_omega_dot[1], driv / 40.0f, 1e-3f) << c.on << " " << c.level;
	}
}

// A lift fan takes its share of the jets' diverted power as torque at its own speed (at
// least 1 rad/s), within 1.5 thrust_max lift_fan_rat 340 / red line.
TEST_F(Shafts, LiftFansShareTheDivertedPower)
{
	v.num_engines = 1;
	v.num_thrustpoints = 3;
	v.engn_type[0] = 5;  // the jet
	for (int i = 1; i <= 2; i++) {
		v.prop_type[i] = 6;
		v.mi_prop_rpm[i] = 4.0f;
		v.prop_dir[i] = 1.0f;
	}
	v.thrust_max = 50000.0f;
	v.lift_fan_rat = 0.3f;
	f.lift_fan_total_power = 200000.0f;
	f.POINT_tac_rad[1] = 500.0f;
	f.POINT_tac_rad[2] = 0.5f;
	ps::prop_sub_step();
	float max_trq = 1.5f * 50000.0f * 0.3f * 340.0f / 280.0f;
	EXPECT_FLOAT_EQ(f.ENGN_power[1], 100000.0f);
	EXPECT_FLOAT_EQ(f.ENGN_TRQ_nm[1], 100000.0f / 500.0f);
	EXPECT_FLOAT_EQ(f.ENGN_TRQ_nm[2], max_trq) << "at rest: power over 1 rad/s, held";
	EXPECT_FLOAT_EQ(f.ENGN_N1_[1], 500.0f / 280.0f * 100.0f);
	EXPECT_FLOAT_EQ(f.POINT_omega_dot[1], 200.0f / 4.0f);
}

// The driving torque's reaction rolls the airframe against a forward propeller's turning and
// yaws it under an upright rotor; a tip rocket drives no shaft and gives no reaction at all.
TEST_F(Shafts, ReactionOfTheDrivingTorque)
{
	stg.clutch_trq_engag = 1;
	const struct {
		int kind;
		float vert, dir;
		float want_L, want_N;  // per N m of driving torque
	} cases[] = {
	    {0, 0.0f, 1.0f, -1.0f, 0.0f},
	    {0, 0.0f, -1.0f, 1.0f, 0.0f},
	    {0, 90.0f, 1.0f, 0.0f, 1.0f},
	    {7, 90.0f, 1.0f, 0.0f, 0.0f},
	};
	for (auto c : cases) {
		v.engn_type[0] = c.kind;
		v.prop_type[0] = c.kind == 7 ? 3 : 0;
		v.prop_dir[0] = c.dir;
		f.vert_disc_cant_cyclic[0] = c.vert;
		f.POINT_tac_rad[0] = 200.0f;
		f.POINT_drag_TRQ[0] = 0.0f;
		ps::set_engine(0, 300.0f, 200.0f);
		ps::prop_sub_step();
		float driv = c.kind == 7 ? 0.0f : 300.0f;
		EXPECT_NEAR(f.L, c.want_L * driv, 0.05f) << c.kind << " " << c.vert << " " << c.dir;
		EXPECT_NEAR(f.N, c.want_N * driv, 0.05f) << c.kind << " " << c.vert << " " << c.dir;
		if (c.kind == 7) {
			EXPECT_FLOAT_EQ(f.POINT_omega_dot[0], 0.0f);
			EXPECT_FLOAT_EQ(f.ENGN_tacrad[0], 200.0f) << "the engine is not integrated";
		}
	}
}

// A zero gear ratio, propeller or engine inertia, inertia multiplier or red line leaves what
// it would divide unchanged for the sub-step: nothing becomes infinite or not a number.
TEST_F(Shafts, ZeroDivisorsLeaveTheQuantityUnchanged)
{
	struct field {
		const char* what;
		float* at;
		int linked;
		float* kept;  // the quantity that must stay as it was
	};
	const field cases[] = {
	    {"prop_gear_rat", &v.prop_gear_rat[1], 1, &f.POINT_tac_rad[1]},
	    {"mi_prop_rpm", &v.mi_prop_rpm[0], 0, &f.POINT_tac_rad[0]},
	    {"mi_prop_rpm linked", &v.mi_prop_rpm[0], 1, &f.POINT_tac_rad[0]},
	    {"mi_engn_rpm", &v.mi_engn_rpm[0], 0, &f.ENGN_tacrad[0]},
	    {"inertia_rat_prop", &v.inertia_rat_prop, 0, &f.ENGN_tacrad[0]},
	};
	for (const auto& c : cases) {
		SetUp();
		v.num_thrustpoints = 2;
		engine(1, 0);
		v.props_linked = c.linked;
		stg.clutch_trq_engag = 1;
		f.POINT_tac_rad[0] = 150.0f;
		f.POINT_tac_rad[1] = 120.0f;
		f.POINT_drag_TRQ[0] = f.POINT_drag_TRQ[1] = 40.0f;
		ps::set_engine(0, 300.0f, 160.0f);
		*c.at = 0.0f;
		float before = *c.kept;
		ps::prop_sub_step();
		EXPECT_FLOAT_EQ(*c.kept, before) << c.what;
		for (float x : {f.POINT_tac_rad[0], f.POINT_tac_rad[1], f.ENGN_tacrad[0], f.ENGN_omegadot[0],
		                f.POINT_omega_dot[0], f.POINT_omega_dot[1], f.L, f.M, f.N})
			EXPECT_TRUE(std::isfinite(x)) << c.what;
	}
	// Without a red line the fan torque and N1 stay as they were, and the clutch has no spring.
	SetUp();
	v.num_thrustpoints = 2;
	v.prop_type[1] = 6;
	v.mi_prop_rpm[1] = 4.0f;
	f.lift_fan_total_power = 1000.0f;
	f.ENGN_TRQ_nm[1] = 7.0f;
	f.ENGN_N1_[1] = 33.0f;
	v.RSC_redline_ENGN = 0.0f;
	stg.clutch_trq_engag = 1;
	ps::set_engine(0, 100.0f, 150.0f);
	ps::prop_sub_step();
	EXPECT_FLOAT_EQ(f.ENGN_TRQ_nm[1], 7.0f);
	EXPECT_FLOAT_EQ(f.ENGN_N1_[1], 33.0f);
	EXPECT_TRUE(std::isfinite(f.ENGN_tacrad[0]));
	EXPECT_TRUE(std::isfinite(f.POINT_tac_rad[0]));
}

// A thrust point vectored to 90 degrees on a design that hides it there is skipped entirely.
TEST_F(Shafts, APropellerHiddenByVectoringIsSkipped)
{
	int was = app_kind;
	app_kind = APP_VOLARIN;
	v.hide_prop_at_90_vect = 1;
	f.vert_disc_cant_vector[0] = 90.0f;
	stg.clutch_trq_engag = 1;
	f.POINT_tac_rad[0] = 100.0f;
	f.POINT_drag_TRQ[0] = 30.0f;
	ps::set_engine(0, 300.0f, 100.0f);
	ps::prop_sub_step();
	EXPECT_FLOAT_EQ(f.POINT_tac_rad[0], 100.0f);
	EXPECT_FLOAT_EQ(f.POINT_drag_TRQ[0], 30.0f) << "no blade elements ran";
	EXPECT_FLOAT_EQ(f.L, 0.0f);
	app_kind = was;
}

}  // namespace
