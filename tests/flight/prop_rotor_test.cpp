// Steered rotor discs: cyclic commands with delta-3, flapping within the stops, disc tilt, the
// authority of a tilt rotor, yaw by differential cyclic, and a rotor without cyclic that is
// an ordinary disc.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/PROPEL.h"
#include "flight/PROP_disc.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/prop_support.h"

namespace {

struct Rotors : ::testing::Test {
	veh_struct& v = veh[0];
	flt_struct& f = flt[0];

	// A 10 m two-blade rotor over the centre of gravity turning at 30 rad/s, 8 degrees of
	// collective, the aircraft held still.
	void SetUp() override
	{
		fh::reset_world();
		v.num_engines = v.num_thrustpoints = 1;
		rotor(0);
		ps::hold_still();
	}
	void rotor(int en)
	{
		ps::blade_spec b;
		b.radius = 5.0f;
		b.chord = 0.3f;
		b.advance = 0.0f;
		b.mass = 50.0f;
		b.inertia = 500.0f;
		ps::fit_blades(&v, en, b);
		v.prop_type[en] = 3;
		f.vert_disc_cant_cyclic[en] = 90.0f;
		f.POINT_tac_rad[en] = 30.0f;
		f.POINT_pitch_deg_use[en] = 8.0f;
	}
	// Moments of one call on their own.
	void one_call(int en)
	{
		f.L = f.M = f.N = 0.0f;
		do_a_prop(en);
	}
};

// Zero cyclic and disc-tilt design values: a rotor is an ordinary disc in every output.
TEST_F(Rotors, WithoutCyclicARotorIsAnOrdinaryDisc)
{
	f.vz = -20.0f;  // forward flight, pitching and rolling
	f.vz_air_on_acf = 20.0f;
	f.Qrad = 0.2f;
	f.Prad = -0.1f;
	v.Zarm[0] = f.POINT_XYZ[0][2] = -1.0f;
	one_call(0);
	float T = f.POINT_thrust[0], Q = f.POINT_drag_TRQ[0], L = f.L, M = f.M, N = f.N;
	float vel = f.v_el[0][3][1];
	v.prop_type[0] = 0;
	f.POINT_DVinc[0] = 0.0f;
	for (int el = 0; el < 10; el++) f.RING_DVinc[0][el] = 0.0f;
	one_call(0);
	EXPECT_FLOAT_EQ(f.POINT_thrust[0], T);
	EXPECT_FLOAT_EQ(f.POINT_drag_TRQ[0], Q);
	EXPECT_FLOAT_EQ(f.v_el[0][3][1], vel) << "no phase shift, no flapping";
	EXPECT_FLOAT_EQ(f.L, L);
	EXPECT_FLOAT_EQ(f.M, M);
	EXPECT_FLOAT_EQ(f.N, N);
	EXPECT_EQ(f.Q_rotor_rad[0], 0.0f);
	EXPECT_EQ(f.cyclic_elev_disc_tilt[0], 0.0f);
	EXPECT_NE(M, 0.0f);
}

// Delta-3 couples the feathering: at 0 the pitch and roll cyclic are independent; at 45
// degrees 10 degrees of lateral feathering takes about 7 degrees of pitch feathering.
TEST_F(Rotors, DeltaThreeCouplesPitchAndRollFeathering)
{
	const struct {
		float de, da, delta3, want_e, want_a;
	} cases[] = {
	    {0.0f, 10.0f, 0.0f, 0.0f, 10.0f},
	    {5.0f, 0.0f, 0.0f, 5.0f, 0.0f},
	    {0.0f, 10.0f, 45.0f, -7.1f, 10.0f},
	    {10.0f, 0.0f, 45.0f, 10.0f, 7.1f},
	};
	for (auto c : cases) {
		float e, a;
		prop_cyclic_feather(c.de, c.da, c.delta3, &e, &a);
		EXPECT_NEAR(e, c.want_e, 0.05f) << c.de << " " << c.da << " " << c.delta3;
		EXPECT_NEAR(a, c.want_a, 0.05f) << c.de << " " << c.da << " " << c.delta3;
	}
	// Through the disc: full roll control on 10 degrees of lateral cyclic.
	v.cyclic_def_ailn = 10.0f;
	v.delta3 = 45.0f;
	f.FC_roll = 1.0f;
	one_call(0);
	EXPECT_FLOAT_EQ(f.cyclic_ailn_command[0], 10.0f);
	EXPECT_NEAR(f.cyclic_elev_blad_alph[0], -7.1f, 0.05f);
	EXPECT_NEAR(f.cyclic_ailn_blad_alph[0], 10.0f, 1e-4f);
}

// Within its flapping stops a cyclic rotor's hub moment only tilts the disc; with the hub at
// the centre of gravity and no hinge offset nothing at all reaches the airframe. At a stop
// the hub moment pushing further passes.
TEST_F(Rotors, WithinTheStopsTheHubMomentStaysOffTheAirframe)
{
	v.cyclic_def_elev = v.cyclic_def_ailn = 5.0f;
	v.flap_arm = 0.0f;
	f.FC_ptch = 0.5f;
	f.FC_roll = -0.3f;
	for (int k = 0; k < 20; k++) {
		one_call(0);
		ASSERT_EQ(f.L, 0.0f) << k;
		ASSERT_EQ(f.M, 0.0f) << k;
		ASSERT_EQ(f.N, 0.0f) << k;
		ASSERT_LE(fabsf(f.cyclic_elev_disc_tilt[0]), 10.0f);
	}
	EXPECT_NE(f.cyclic_elev_disc_tilt[0], 0.0f) << "the disc flapped";
	// Beyond the +10 degree stop with the aircraft pitching down fast: the gyroscopic hub
	// moment pushes the disc further up and reaches the airframe; the stop holds the disc.
	f.cyclic_elev_disc_tilt[0] = 12.0f;
	f.Q_rotor_rad[0] = 0.0f;
	f.Qrad = -3.0f;
	one_call(0);
	EXPECT_GT(f.M, 0.0f);
	EXPECT_FLOAT_EQ(f.cyclic_elev_disc_tilt[0], 10.0f);
}

// A disc-tilt rotor sits at its commanded tilt after every sub-step and always passes its hub
// moment.
TEST_F(Rotors, DiscTiltFollowsItsCommandExactly)
{
	v.disc_tilt_elev = 6.0f;
	v.disc_tilt_ailn = 4.0f;
	v.flap_arm = 0.0f;
	const struct {
		float ptch, roll;
	} steps[] = {{0.5f, -0.25f}, {0.5f, -0.25f}, {-1.0f, 1.0f}, {0.0f, 0.0f}};
	for (auto s : steps) {
		f.FC_ptch = s.ptch;
		f.FC_roll = s.roll;
		f.Qrad = 0.3f;  // a pitch rate gives a gyroscopic hub moment
		one_call(0);
		EXPECT_NEAR(f.cyclic_elev_disc_tilt[0], 6.0f * s.ptch, 1e-4f);
		EXPECT_NEAR(f.cyclic_ailn_disc_tilt[0], 4.0f * s.roll, 1e-4f);
		EXPECT_NE(f.M, 0.0f);
	}
}

// A tilt rotor's cyclic and disc-tilt authority fades with the nacelle: none with it
// horizontal, the square root of 0.5 at 30 degrees, full upright.
TEST_F(Rotors, TiltRotorAuthority)
{
	const struct {
		int vect;
		float angle, want;
	} cases[] = {{1, 0.0f, 0.0f}, {1, 30.0f, sqrtf(0.5f)}, {1, 90.0f, 1.0f}, {0, 0.0f, 1.0f}};
	v.cyclic_def_elev = 5.0f;
	f.FC_ptch = 1.0f;
	for (auto c : cases) {
		v.vect_EQ = c.vect;
		f.vert_disc_cant_vector[0] = c.angle;
		EXPECT_NEAR(prop_cyclic_control_rat(0), c.want, 1e-6f) << c.vect << " " << c.angle;
		one_call(0);
		EXPECT_NEAR(f.cyclic_elev_command[0], 5.0f * c.want, 1e-5f) << c.vect << " " << c.angle;
	}
}

// Yaw control of twin rotors: tandem rotors take opposite lateral cyclic front and rear,
// side-by-side rotors opposite longitudinal cyclic left and right.
TEST_F(Rotors, TwinRotorYawBySides)
{
	v.num_thrustpoints = 2;
	rotor(1);
	v.cyclic_def_elev = 1.0f;
	v.diff_cycl_with_hdng_lat = 3.0f;
	v.diff_cycl_with_hdng_lon = 2.0f;
	f.FC_hdng = 1.0f;
	// Tandem: front (z -5) and rear (z +5).
	v.Zarm[0] = f.POINT_XYZ[0][2] = -5.0f;
	v.Zarm[1] = f.POINT_XYZ[1][2] = 5.0f;
	one_call(0);
	one_call(1);
	EXPECT_FLOAT_EQ(f.cyclic_ailn_command[0], 3.0f);
	EXPECT_FLOAT_EQ(f.cyclic_ailn_command[1], -3.0f);
	// Side by side: left (x -4) and right (x +4).
	v.Xarm[0] = f.POINT_XYZ[0][0] = -4.0f;
	v.Xarm[1] = f.POINT_XYZ[1][0] = 4.0f;
	one_call(0);
	one_call(1);
	EXPECT_FLOAT_EQ(f.cyclic_elev_command[0], -2.0f);
	EXPECT_FLOAT_EQ(f.cyclic_elev_command[1], 2.0f);
}

// A stopped rotor does not flap and feels no gyroscopic moment.
TEST_F(Rotors, AStoppedRotorNeitherFlapsNorPrecesses)
{
	v.cyclic_def_elev = v.cyclic_def_ailn = 5.0f;
	v.flap_arm = 0.2f;
	f.POINT_tac_rad[0] = 0.0f;
	f.FC_ptch = 1.0f;
	f.Qrad = 0.5f;
	one_call(0);
	for (int bld = 0; bld < 4; bld++)
		for (int el = 0; el < 5; el++)
			EXPECT_EQ(f.v_el[0][el][bld], 0.0f) << "no flapping velocity at " << el << "," << bld;
	EXPECT_EQ(f.Q_rotor_rad[0], 0.0f) << "nothing to precess";
	EXPECT_TRUE(std::isfinite(f.M));
}

// Each blade's force acts a quarter turn after the place where it arises: pitch cyclic tilts
// the disc in pitch and roll cyclic in roll, toward the commanded tilt, in either turning
// sense.
TEST_F(Rotors, CyclicTiltsTheDiscOnItsOwnAxis)
{
	const struct {
		float dir, ptch, roll;
	} cases[] = {{1.0f, 0.5f, 0.0f}, {-1.0f, 0.5f, 0.0f}, {1.0f, 0.0f, -0.5f}, {-1.0f, 0.0f, -0.5f}};
	for (auto c : cases) {
		SetUp();
		v.prop_dir[0] = c.dir;
		v.cyclic_def_elev = v.cyclic_def_ailn = 5.0f;
		f.FC_ptch = c.ptch;
		f.FC_roll = c.roll;
		for (int k = 0; k < 60; k++) one_call(0);
		float want_e = 5.0f * c.ptch, want_a = 5.0f * c.roll;
		EXPECT_NEAR(f.cyclic_elev_disc_tilt[0], want_e, 1.0f) << c.dir << " " << c.ptch << " " << c.roll;
		EXPECT_NEAR(f.cyclic_ailn_disc_tilt[0], want_a, 1.0f) << c.dir << " " << c.ptch << " " << c.roll;
	}
}

}  // namespace
