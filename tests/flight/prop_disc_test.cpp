// Blade-element model of a propeller or rotor disc: static thrust and its slipstream against
// momentum theory, the installed trainer's static thrust, dirty air near the ground, settling
// with power, cross-flow, blade strike, efficiency, coning and a disc without area.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTWING.h"
#include "flight/PROPEL.h"
#include "flight/PROP_disc.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/prop_support.h"

namespace {

struct BladeElements : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	ps::blade_spec spec;

	// A 3 m two-blade disc on thrust point 0 turning at 60 rad/s, the aircraft held still.
	void SetUp() override
	{
		fh::reset_world();
		v.num_engines = v.num_thrustpoints = 1;
		spec.radius = 1.5f;
		spec.chord = 0.1f;
		spec.advance = 0.5f;
		ps::fit_blades(&v, 0, spec);
		ps::hold_still();
		f.POINT_tac_rad[0] = 60.0f;
	}
	// Induced velocity at the blades at element el (m/s): what the sample at 12 o'clock met
	// through its disc while the aircraft is still.
	float dv_at(int el, int bld = 0) const
	{
		return -f.v_el[0][el][bld] * sinf(f.del_dir[0][el][bld] * (float)M_PI / 180.0f);
	}
	void rotor_up(int en)
	{
		v.prop_type[en] = 3;
		f.vert_disc_cant_cyclic[en] = 90.0f;
	}
};

// At rest a turning propeller pushes forward on its induced velocity alone; the slipstream
// starts at the first step from 1 m/s through the disc and rises with a one-second lag to the
// momentum value, and the speed induced at the blades lands within 10% of sqrt(T / 2 rho A).
TEST_F(BladeElements, StaticThrustRisesToItsMomentumValue)
{
	do_a_prop(0);
	float T1 = f.POINT_thrust[0];
	ASSERT_GT(T1, 0.0f);
	EXPECT_LT(f.faxil_prop_acf, 0.0f) << "forward is -z";
	float A = v.discarea[0], rho = 1.225f;
	EXPECT_NEAR(f.POINT_DVinc[0], mnw.prd_FM * T1 / (A * rho * 1.0f), 1e-4f);

	float prev = f.POINT_DVinc[0];
	for (int k = 1; k < 400; k++) {
		do_a_prop(0);
		if (k == 20) {
			// One step of the one-second lag toward t / (s rho |v|) at the new thrust.
			float dt = mnw.prd_FM, vt = fmaxf(prev, 1.0f);
			float want = (1.0f - dt) * prev + dt * f.POINT_thrust[0] / (A * rho * vt);
			EXPECT_NEAR(f.POINT_DVinc[0], want, 1e-4f);
		}
		ASSERT_GE(f.POINT_DVinc[0], prev - 1e-4f) << "rises without swinging back, step " << k;
		prev = f.POINT_DVinc[0];
	}
	float T = f.POINT_thrust[0];
	float full = sqrtf(T / (rho * A));
	EXPECT_NEAR(f.POINT_DVinc[0], full, 0.02f * full);

	// The induced speed met by the blades, averaged over the disc by ring area.
	float sum = 0.0f;
	for (int el = 0; el < spec.els; el++) sum += dv_at(el) * v.ringarea[0][el];
	float v_i = sqrtf(T / (2.0f * rho * A));
	EXPECT_NEAR(sum / A, v_i, 0.1f * v_i) << "thrust " << T;
	EXPECT_GE(f.POINT_side_wash[0], 0.0f);
	EXPECT_LE(f.POINT_side_wash[0], 0.5f * f.POINT_DVinc[0]);
}

// Dirty air: near 0.75 of the induced velocity as the disc comes down to the ground, 1.5 from
// one diameter up or without ground effect, 1.25 at 20 kt and once at 55 kt through the disc;
// sideways flow takes it down to 0.3 of that by 55 kt.
TEST_F(BladeElements, DirtyAirFactor)
{
	const struct {
		float clear, side, hgt, want;
	} cases[] = {
	    {5.0f, 0.0f, 0.05f, 0.7875f},  {5.0f, 0.0f, 1.0f, 1.5f},   {5.0f, 0.0f, 3.0f, 1.5f},
	    {5.0f, 0.0f, 0.0f, 1.5f},      {17.5f, 0.0f, 0.0f, 1.375f}, {20.0f, 0.0f, 0.05f, 1.25f},
	    {55.0f, 0.0f, 0.0f, 1.0f},     {90.0f, 0.0f, 0.0f, 1.0f},  {55.0f, 55.0f, 0.0f, 0.3f},
	    {30.0f, 25.0f, 0.0f, (1.25f - 10.0f / 140.0f) * 0.9f},
	};
	for (auto c : cases)
		EXPECT_NEAR(prop_dirty_fac(c.clear, c.side, c.hgt), c.want, 1e-5f)
		    << c.clear << " kt, " << c.side << " kt side, " << c.hgt << " diameters";

	// Through the disc: a rotor a twentieth of its diameter above the ground at rest.
	rotor_up(0);
	f.dob_y = 0.05 * 2.0 * spec.radius;
	for (int el = 0; el < spec.els; el++) f.RING_DVinc[0][el] = 4.0f;
	f.POINT_DVinc[0] = 0.0f;
	do_a_prop(0);
	EXPECT_NEAR(dv_at(2), 4.0f * 0.5f * 0.7875f, 1e-4f);
}

// Settling with power: a steered rotor sinking through its own downwash at 1.1 to 1.9 times
// the flow below it triples the dirty-air factor and stirs the inflow; at 2.2 times, or for
// a rotor without cyclic, nothing happens.
TEST_F(BladeElements, SettlingWithPower)
{
	const struct {
		float rat;  // descent rate over 0.6 POINT_DVinc
		int steered;
		float settle;
	} cases[] = {
	    {1.5f, 1, 1.0f}, {1.0f, 1, 0.5f}, {2.0f, 1, 0.5f}, {2.2f, 1, 0.0f}, {0.8f, 1, 0.0f}, {1.5f, 0, 0.0f},
	};
	for (auto c : cases) {
		SetUp();
		rotor_up(0);
		v.cyclic_def_elev = c.steered ? 8.0f : 0.0f;
		f.POINT_DVinc[0] = 5.0f;  // 3 m/s below the rotor; under 15 kt through the disc
		for (int el = 0; el < spec.els; el++) f.RING_DVinc[0][el] = 4.0f;
		float descent = c.rat * 3.0f;
		f.vy = -descent;
		f.vy_air_on_acf = descent;
		mnw.totl_time = 0.0f;
		do_a_prop(0);
		// The sample at the blade position whose random draw is randrat[bld].
		float dirty = 1.5f * (1.0f + 2.0f * c.settle);
		for (int bld = 0; bld < 4; bld++) {
			float want = -descent + 2.0f * dirty * (1.0f + 2.0f * c.settle * randrat[bld]);
			EXPECT_NEAR(dv_at(2, bld), want, 1e-3f) << c.rat << " steered " << c.steered << " bld " << bld;
		}
	}
	EXPECT_NEAR(prop_settle_rat(1.1f, 1.0f), 1.0f, 1e-6f);
	EXPECT_NEAR(prop_settle_rat(1.9f, 1.0f), 1.0f, 1e-6f);
}

// Air from the right meets a clockwise blade at 12 o'clock head on and overtakes it at 6;
// turning the other way swaps the two.
TEST_F(BladeElements, CrossFlowByTurningSense)
{
	for (float dir : {1.0f, -1.0f}) {
		v.prop_dir[0] = dir;
		f.vx = 10.0f;  // flying right: the air arrives from the right
		f.vx_air_on_acf = -10.0f;
		do_a_prop(0);
		float top = f.v_el[0][4][0], bottom = f.v_el[0][4][2];
		if (dir > 0.0f) EXPECT_GT(top, bottom + 15.0f) << "clockwise";
		else EXPECT_LT(top + 15.0f, bottom) << "counter-clockwise";
	}
}

// A blade tip below the terrain under the centre of gravity stops the disc and fails the
// engine (the tail rotor for a tail rotor) over land or a deck; over open water it does not.
TEST_F(BladeElements, BladeStrikeOverLandOnly)
{
	const struct {
		int water, carrier, tail;
		int strikes;
	} cases[] = {{0, 0, 0, 1}, {1, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 1}};
	for (auto c : cases) {
		SetUp();
		fh::grid_spec g;
		g.water = c.water;
		fh::build_grid(g);
		env.over_carr = c.carrier;
		v.prop_type[0] = c.tail ? 5 : 0;
		f.terrain_y_cg = (float)f.dob_y - 1.0f;  // the lower tip, 1.5 m down, is 0.5 m under
		f.ENGN_tacrad[0] = 200.0f;
		do_a_prop(0);
		int failed = c.tail ? f.fail_stat[48] : f.fail_stat[54];
		EXPECT_EQ(failed == 6, c.strikes == 1) << c.water << c.carrier << c.tail;
		EXPECT_EQ(f.POINT_tac_rad[0] == 0.0f, c.strikes == 1);
		EXPECT_EQ(f.ENGN_tacrad[0] == 0.0f, c.strikes == 1);
		if (c.tail) {
			EXPECT_EQ(f.fail_stat[54], 0);
		}
	}
}

// With no engine power the efficiency is thrust times airspeed over 0.1 W.
TEST_F(BladeElements, EfficiencyAtZeroPower)
{
	f.AV_msc = 30.0f;
	f.ENGN_power[0] = 0.0f;
	do_a_prop(0);
	EXPECT_FLOAT_EQ(f.POINT_prop_eff[0], f.POINT_thrust[0] * 30.0f / 0.1f);
	f.ENGN_power[0] = -0.05f;
	do_a_prop(0);
	EXPECT_FLOAT_EQ(f.POINT_prop_eff[0], f.POINT_thrust[0] * 30.0f / -0.1f);
	EXPECT_TRUE(std::isfinite(f.POINT_side_wash[0]));
}

// Coning: the blades' lift against their weight, over their pull outward; the cone follows
// its target with the sub-step period as blend and never passes 8 degrees either way.
TEST_F(BladeElements, ConingFollowsLiftAgainstWeightWithinEightDegrees)
{
	rotor_up(0);
	const struct {
		float tac, mass;
	} cases[] = {{60.0f, 10.0f}, {60.0f, 200.0f}, {3.0f, 10.0f}, {0.0f, 10.0f}};
	for (auto c : cases) {
		v.prop_mass[0] = c.mass;
		f.POINT_tac_rad[0] = c.tac;
		f.POINT_cone_rad[0] = 0.0f;
		do_a_prop(0);
		float up = f.POINT_thrust[0] - c.mass * con.lcl_g;
		float out = c.tac * c.tac * (0.5f * spec.radius) * c.mass;
		if (fabsf(out) <= 0.01f) out = 0.01f;
		float lim = 8.0f * (float)M_PI / 180.0f;
		float target = fminf(fmaxf(atanf(up / out), -lim), lim);
		EXPECT_NEAR(f.POINT_cone_rad[0], mnw.prd_FM * target, 1e-6f) << c.tac << " " << c.mass;
		for (int k = 0; k < 400; k++) do_a_prop(0);
		EXPECT_LE(fabsf(f.POINT_cone_rad[0]), lim + 1e-6f);
	}
	// A stopped heavy rotor hangs down: its weight, not its mass in kilograms, is what counts.
	EXPECT_LT(f.POINT_cone_rad[0], 0.0f);
	v.prop_type[0] = 0;
	do_a_prop(0);
	EXPECT_EQ(f.POINT_cone_rad[0], 0.0f) << "a propeller does not cone";
}

// A tip rocket pushes along the chord of the outermost element: at blade pitch 0 all of it
// drives the rotor (a negative drag torque), at 10 degrees its sine share adds thrust.
TEST_F(BladeElements, TipRocketsPushAlongTheChord)
{
	v.prop_type[0] = 3;
	v.rock_max_sl = v.rock_max_opt = v.rock_max_vac = 400.0f;
	f.ENGN_burning_fuel[0] = 1;
	f.CONT_thro_use[0] = 1.0f;
	float arm = ((float)spec.els - 0.5f) * spec.radius / (float)spec.els;
	for (float pitch : {0.0f, 10.0f}) {
		f.POINT_pitch_deg_use[0] = pitch;
		auto run = [&](int kind) {
			v.engn_type[0] = kind;
			f.POINT_DVinc[0] = 0.0f;
			for (int el = 0; el < 10; el++) f.RING_DVinc[0][el] = 0.0f;
			do_a_prop(0);
		};
		run(0);
		float T0 = f.POINT_thrust[0], Q0 = f.POINT_drag_TRQ[0];
		run(7);
		float R = get_rocket_thrust(0) * spec.blades;  // every blade tip
		float p = pitch * (float)M_PI / 180.0f;
		EXPECT_NEAR(f.POINT_drag_TRQ[0] - Q0, -R * cosf(p) * arm, 1e-3f * (1.0f + R)) << pitch;
		EXPECT_NEAR(f.POINT_thrust[0] - T0, R * sinf(p), 1e-3f * (1.0f + R)) << pitch;
	}
}

// A disc or ring without area keeps its induced velocity: nothing becomes infinite.
TEST_F(BladeElements, ADiscWithoutAreaKeepsItsSlipstream)
{
	v.discarea[0] = 0.0f;
	v.ringarea[0][1] = 0.0f;
	f.POINT_DVinc[0] = 3.0f;
	f.RING_DVinc[0][1] = 2.0f;
	do_a_prop(0);
	EXPECT_FLOAT_EQ(f.POINT_DVinc[0], 3.0f);
	EXPECT_FLOAT_EQ(f.RING_DVinc[0][1], 2.0f);
	EXPECT_NE(f.RING_DVinc[0][0], 0.0f);
	EXPECT_TRUE(std::isfinite(f.POINT_side_wash[0]));
}

// The installed trainer at full power, held still: the engine at its maximum torque turns
// the propeller up until the drag torque balances it, and the static thrust is a fixed-pitch
// light aircraft's share of the ideal (2 rho A P^2)^(1/3), which published figures put at 40
// to 55%.
TEST(InstalledTrainerProp, StaticThrustAtFullPower)
{
	fh::reset_world();
	int alerts = 0;
	if (!ps::load_installed("Aircraft/General Aviation/172SP/172SP.acf", &alerts))
		GTEST_SKIP() << "trainer not installed";
	ASSERT_EQ(alerts, 0);
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];
	ASSERT_GT(v.els[0], 0) << "the trainer has no propeller";
	ps::hold_still();
	stg.clutch_trq_engag = 1;
	f.POINT_tac_rad[0] = f.ENGN_tacrad[0] = v.RSC_idlespeed_ENGN;
	for (int k = 0; k < 600; k++) {
		f.ENGN_TRQ_nm[0] = v.trq_max_eng;
		ps::prop_sub_step();
		wing_element_stage();  // the pressure centroids of the blades, as in flight
	}
	float P = f.ENGN_TRQ_nm[0] * f.ENGN_tacrad[0];
	float T = f.POINT_thrust[0];
	float ideal = cbrtf(2.0f * 1.225f * v.discarea[0] * P * P);
	EXPECT_GT(T, 0.40f * ideal) << "T " << T << " N, P " << P << " W, rpm " << f.ENGN_tacrad[0] * 60.0f / 6.2832f;
	EXPECT_LT(T, 0.55f * ideal) << "T " << T << " N, P " << P << " W, rpm " << f.ENGN_tacrad[0] * 60.0f / 6.2832f;
	EXPECT_NEAR(f.POINT_drag_TRQ[0], v.trq_max_eng, 0.02f * v.trq_max_eng) << "balanced";
	ps::unload_installed();
}

}  // namespace
