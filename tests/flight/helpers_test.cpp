// Body force coefficients, ground-effect heights, the tow, winch and sling line helpers and
// the blade samples' angle function.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTUTIL.h"
#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Helpers : ::testing::Test {
	void SetUp() override
	{
		fh::reset_world();
		con.lcl_a = 340.0f;
		con.lcl_r_met = 1.2f;
	}
};

TEST_F(Helpers, BodyAtZeroAnglesHasOnlyItsSkinDrag)
{
	float l, s, d;
	get_body_coeffs(2, 8, 10, 0.1f, 50, 0, &l, 0, &s, 0, &d);
	EXPECT_EQ(l, 0.0f);
	EXPECT_EQ(s, 0.0f);
	EXPECT_FLOAT_EQ(d, 0.1f * 2 * 0.5f * 1.2f * 2500);
}

TEST_F(Helpers, BodyCompressibilityFactorByMach)
{
	struct {
		float mach, machfac;
	} cases[] = {{0.5f, 1.0f / sqrtf(0.75f)}, {0.9f, 1.0f / 0.6f + 2.5f * 0.01f}, {-0.3f, 1.0f}};
	for (auto c : cases) {
		float v = c.mach * con.lcl_a, l, s, d;
		// Square to the flow the drag coefficient is cd_0 plus the cross-flow coefficient.
		get_body_coeffs(1, 1, 1, 0, v, 0, &l, 0, &s, (float)M_PI / 2, &d);
		float q = 0.5f * 1.2f * v * v;
		EXPECT_NEAR(d / q, 0.27f * c.machfac, 1e-5) << c.mach;
	}
}

TEST_F(Helpers, BodySquareToTheFlowUsesTheMeanOfSideAndTopArea)
{
	float l, s, d;
	get_body_coeffs(2, 8, 10, 0.1f, 50, 0.3f, &l, 0.2f, &s, (float)M_PI / 2, &d);
	float q = 0.5f * 1.2f * 2500;
	float cyl = 0.27f / sqrtf(1 - sqr(50 / 340.0f));
	EXPECT_NEAR(d, (0.1f + cyl) * 9 * q, 1e-2);
	EXPECT_NEAR(l, cyl * sinf(0.3f) * 10 * q, 1e-2);
	EXPECT_NEAR(s, cyl * sinf(0.2f) * 8 * q, 1e-2);
}

// A wing part whose mid-span point lies 1 m below the aircraft's origin.
void low_wing(int n, float dihed)
{
	veh[0].part_eq[n] = 1;
	veh[0].dihednow[n] = dihed;
	veh[0].els[n] = 4;
	veh[0].element_len[n] = 1.0f;
	veh[0].lat_sign[n] = 1.0f;
	veh[0].Yarm[n] = -1.0f;
	flt[0].cos_act_sweep[n] = 1.0f;
	flt[0].cos_act_dihed[n] = cosf(dihed * con.degtorad);
	flt[0].sin_act_dihed[n] = sinf(dihed * con.degtorad);
}

TEST_F(Helpers, GroundEffectHeightOfWingsAndDiscs)
{
	flt_struct& f = flt[0];
	f.cos_phi = f.cos_the = 1.0f;
	f.dob_y = 110.0;
	f.terrain_y_cg = 100.0f;
	low_wing(8, 0.0f);
	EXPECT_FLOAT_EQ(ret_ge_hgt_mtrs(8), 9.0f);
	low_wing(18, 90.0f);
	EXPECT_EQ(ret_ge_hgt_mtrs(18), 0.0f);
	low_wing(20, 45.0f);
	EXPECT_EQ(ret_ge_hgt_mtrs(20), 0.0f);

	veh[0].Yarm[0] = 2.0f;
	f.vert_disc_cant_cyclic[0] = 90.0f;
	EXPECT_FLOAT_EQ(ret_ge_hgt_mtrs(0), 12.0f);  // a rotor: its hub's height
	f.vert_disc_cant_cyclic[0] = 0.0f;
	EXPECT_EQ(ret_ge_hgt_mtrs(0), 0.0f);  // a propeller facing forward

	// Rolled 90 degrees right, the right wing's mid-span point (2 m out) goes 2 m down.
	f.cos_phi = 0.0f;
	f.sin_phi = 1.0f;
	EXPECT_NEAR(ret_ge_hgt_mtrs(8), 8.0f, 1e-5);
}

TEST_F(Helpers, LineLengthAndAngle)
{
	float dx, dy, dz, len, ang;
	line_getlenang(1, 1, 2, 2, 3, 3, &dx, &dy, &dz, &len, &ang);
	EXPECT_EQ(dx, 0.0f);
	EXPECT_EQ(dy, 0.0f);
	EXPECT_EQ(len, 0.0f);
	line_getlenang(0, 0, 0, -10, 0, 0, &dx, &dy, &dz, &len, &ang);
	EXPECT_FLOAT_EQ(ang, 90.0f);
	line_getlenang(0, 0, 0, 10, 0, 0, &dx, &dy, &dz, &len, &ang);
	EXPECT_FLOAT_EQ(ang, -90.0f);
	line_getlenang(0, 3, 0, -4, 0, 0, &dx, &dy, &dz, &len, &ang);
	EXPECT_FLOAT_EQ(len, 5.0f);
	EXPECT_NEAR(ang, atanf(4.0f / 3.0f) * con.radtodeg, 1e-4);
}

TEST_F(Helpers, LineForcesInAircraftAxes)
{
	flt_struct& f = flt[0];
	f.cos_phi = f.cos_the = f.cos_psi = 1.0f;
	float fx, fy, fz;
	line_getforces(100, 0.5f, 0, 0, 0, 0, 0, 1, &fx, &fy, &fz);  // short line counts as 1 m
	EXPECT_FLOAT_EQ(fz, 100);
	EXPECT_FLOAT_EQ(f.faxil_prop_acf, 100);

	fh::reset_world();
	f.cos_phi = f.cos_the = f.cos_psi = 1.0f;
	line_getforces(500, 20, 0, -1, 2, 0, -20, 0, &fx, &fy, &fz);  // straight down
	EXPECT_FLOAT_EQ(fy, -500);
	EXPECT_EQ(fx, 0.0f);
	EXPECT_EQ(fz, 0.0f);
	EXPECT_FLOAT_EQ(f.fnrml_prop_acf, -500);
	EXPECT_FLOAT_EQ(f.M, 500 * 2);  // pulled down aft of the centre: nose up
}

// The blade samples' angle against the exact angle in every quadrant, at the octant
// boundaries where the reduction switches and at magnitudes from a millimetre a second to
// the speed of a rotor tip; the edges (signed zeros, infinities, NaN) as the library gives them.
TEST(BladeAngle, Atan2NearFollowsTheExactAngle)
{
	float worst = 0.0f;
	for (int k = 0; k < 3600; k++) {
		double ang = -M_PI + (k + 0.37) * (2.0 * M_PI / 3600.0);
		for (double r : {1e-3, 0.7, 40.0, 310.0}) {
			float x = (float)(r * cos(ang)), y = (float)(r * sin(ang));
			float exact = (float)atan2((double)y, (double)x);
			worst = fmaxf(worst, fabsf(atan2_near(y, x) - exact));
		}
	}
	for (float t : {0.41421354f, 0.41421357f, 2.4142134f, 2.4142137f, 1.0f})
		for (float sx : {1.0f, -1.0f})
			for (float sy : {1.0f, -1.0f})
				worst = fmaxf(worst, fabsf(atan2_near(sy * t, sx) - (float)atan2((double)(sy * t), (double)sx)));
	EXPECT_LT(worst, 5e-7f);

	const float inf = INFINITY;
	const float edge[][2] = {{0.0f, 1.0f}, {-0.0f, 1.0f}, {0.0f, -1.0f}, {-0.0f, -1.0f}, {1.0f, 0.0f},
	                         {-1.0f, -0.0f}, {inf, 2.0f}, {2.0f, -inf}, {-inf, inf}, {0.0f, 0.0f}};
	for (auto& e : edge) {
		float got = atan2_near(e[0], e[1]), want = atan2f(e[0], e[1]);
		EXPECT_EQ(got, want) << e[0] << ", " << e[1];
		EXPECT_EQ(std::signbit(got), std::signbit(want)) << e[0] << ", " << e[1];
	}
	EXPECT_TRUE(std::isnan(atan2_near(NAN, 1.0f)));
	EXPECT_TRUE(std::isnan(atan2_near(1.0f, NAN)));
}

}  // namespace
