// Force and moment accumulators: where each force puts its moments, the path-axis turning of
// aerodynamic forces, point masses and the air velocity of the rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/MATH_utils.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Accumulators : ::testing::Test {
	void SetUp() override { fh::reset_world(); }
	flt_struct& f = flt[0];
};

// Which total and which moments one force adds.
struct axis_case {
	const char* what;
	void (*add)(float F, float a, float b);
	float F, a, b;  // force and the two arms in the function's order
	float* total;
	float L, M, N;
};

TEST_F(Accumulators, EachAxisForceAddsItsTotalAndTheMomentsOfItsArms)
{
	const axis_case cases[] = {
	    // An upward force right of the centre rolls left; forward thrust above it pitches down;
	    // forward thrust on the right yaws left.
	    {"normal up, right", [](float F, float a, float b) { addFngear(0, F, a, b); }, 100, 2, 0,
	     &f.fnrml_gear_acf, -200, 0, 0},
	    {"normal up, aft", [](float F, float a, float b) { addFnprop(0, F, a, b); }, 100, 0, 3,
	     &f.fnrml_prop_acf, 0, -300, 0},
	    {"axial forward, above", [](float F, float a, float b) { addFaprop(0, F, a, b); }, -50, 0, 2,
	     &f.faxil_prop_acf, 0, -100, 0},
	    {"axial forward, right", [](float F, float a, float b) { addFagear(0, F, a, b); }, -50, 4, 0,
	     &f.faxil_gear_acf, 0, 0, -200},
	    {"side right, above", [](float F, float a, float b) { addFsgear(0, F, a, b); }, 10, 1, 0,
	     &f.fside_gear_acf, 10, 0, 0},
	    {"side right, aft", [](float F, float a, float b) { addFsprop(0, F, a, b); }, 10, 0, 5,
	     &f.fside_prop_acf, 0, 0, -50},
	    {"at the centre of gravity", [](float F, float a, float b) { addFnprop(0, F, a, b); }, 7, 0, 0,
	     &f.fnrml_prop_acf, 0, 0, 0},
	};
	for (const axis_case& c : cases) {
		fh::reset_world();
		c.add(c.F, c.a, c.b);
		EXPECT_FLOAT_EQ(*c.total, c.F) << c.what;
		EXPECT_FLOAT_EQ(f.L, c.L) << c.what;
		EXPECT_FLOAT_EQ(f.M, c.M) << c.what;
		EXPECT_FLOAT_EQ(f.N, c.N) << c.what;
	}
}

TEST_F(Accumulators, MomentOnlyFormsAddIntoTheCallersSums)
{
	float L = 1, M = 2, N = 3;
	addFaprop_MOMENT_ONLY(10, 2, 3, &M, &N);
	addFsprop_MOMENT_ONLY(10, 2, 3, &L, &N);
	addFnprop_MOMENT_ONLY(10, 2, 3, &L, &M);
	EXPECT_FLOAT_EQ(M, 2 + 30 - 30);
	EXPECT_FLOAT_EQ(N, 3 + 20 - 30);
	EXPECT_FLOAT_EQ(L, 1 + 20 - 20);
	EXPECT_EQ(f.L, 0.0f);
	EXPECT_EQ(f.faxil_prop_acf, 0.0f);
}

TEST_F(Accumulators, AeroForceAtZeroAnglesPassesThroughAndIsKeptPerElement)
{
	f.cos_alph = f.cos_beta = 1.0f;
	f.sin_alph = f.sin_beta = 0.0f;
	addFaero(30, 20, 1000, 1, 2, 3, 8, 4);
	EXPECT_FLOAT_EQ(f.faxil_aero_acf, 30);
	EXPECT_FLOAT_EQ(f.fside_aero_acf, 20);
	EXPECT_FLOAT_EQ(f.fnrml_aero_acf, 1000);
	EXPECT_FLOAT_EQ(f.L, 20 * 2 - 1000 * 1);
	EXPECT_FLOAT_EQ(f.M, 30 * 2 - 1000 * 3);
	EXPECT_FLOAT_EQ(f.N, 30 * 1 - 20 * 3);
	EXPECT_FLOAT_EQ(f.force_XYZ[8][4][0], 20);
	EXPECT_FLOAT_EQ(f.force_XYZ[8][4][1], 1000);
	EXPECT_FLOAT_EQ(f.force_XYZ[8][4][2], 30);
}

TEST_F(Accumulators, AeroForceWithoutElementStoresNothingPerElementButAddsTotals)
{
	f.cos_alph = f.cos_beta = 1.0f;
	addFaero(5, 0, 50, 0, 0, 0, 8, -1);
	addFaero(5, 0, 50, 0, 0, 0, -1, -1);
	for (int n = 0; n < 73; n++)
		for (int e = 0; e < 10; e++)
			for (int k = 0; k < 3; k++) ASSERT_EQ(f.force_XYZ[n][e][k], 0.0f);
	EXPECT_FLOAT_EQ(f.fnrml_aero_acf, 100);
	EXPECT_FLOAT_EQ(f.faxil_aero_acf, 10);
}

TEST_F(Accumulators, AeroForceTurnsByAngleOfAttackAndSideslip)
{
	float a = 10 * con.degtorad, b = 4 * con.degtorad;
	f.sin_alph = sinf(a);
	f.cos_alph = cosf(a);
	f.sin_beta = sinf(b);
	f.cos_beta = cosf(b);
	addFaero(100, 50, 1000, 0, 0, 0, -1, -1);
	float fa = 100 * cosf(a) - 1000 * sinf(a);
	EXPECT_FLOAT_EQ(f.fnrml_aero_acf, 1000 * cosf(a) + 100 * sinf(a));
	EXPECT_FLOAT_EQ(f.faxil_aero_acf, fa * cosf(b) - 50 * sinf(b));
	// The side force turns with the unturned axial force.
	EXPECT_FLOAT_EQ(f.fside_aero_acf, 50 * cosf(b) + 100 * sinf(b));

	// The weapon form: sums of the unturned forces, moments of the turned ones.
	float fx = 0, L = 0, fy = 0, M = 0, fz = 0, N = 0;
	addFaero_BOMB(sinf(a), cosf(a), sinf(b), cosf(b), 100, 1, 50, 2, 1000, 3, &fx, &L, &fy, &M, &fz, &N);
	EXPECT_FLOAT_EQ(fx, 100);
	EXPECT_FLOAT_EQ(fy, 50);
	EXPECT_FLOAT_EQ(fz, 1000);
	EXPECT_FLOAT_EQ(L, f.fside_aero_acf * 2 - f.fnrml_aero_acf * 1);
	EXPECT_FLOAT_EQ(M, f.faxil_aero_acf * 2 - f.fnrml_aero_acf * 3);
}

TEST_F(Accumulators, PointMassAddsInertiaAndLoadMoments)
{
	f.m_total = 1000;
	f.g_nrml = 1;
	inc_mass_mi(2, 0, -1, 50, "fuel");
	EXPECT_FLOAT_EQ(f.m_total, 1050);
	EXPECT_FLOAT_EQ(f.Jxx_total, 50 * 1);
	EXPECT_FLOAT_EQ(f.Jyy_total, 50 * 5);
	EXPECT_FLOAT_EQ(f.Jzz_total, 50 * 4);
	EXPECT_FLOAT_EQ(f.L, 50 * 2 * con.g);    // the weight on the right rolls right
	EXPECT_FLOAT_EQ(f.M, 50 * -1 * con.g);   // ahead of the centre pitches down

	inc_mass_mi(2, 0, -1, -50, "engine");
	EXPECT_FLOAT_EQ(f.m_total, 1000);
	EXPECT_FLOAT_EQ(f.Jxx_total, 0);
	EXPECT_FLOAT_EQ(f.Jyy_total, 0);
	EXPECT_NEAR(f.L, 0, 1e-3);
}

TEST_F(Accumulators, RotationAddsItsAirVelocityAtAPoint)
{
	f.Prad = 0.1f;
	f.Qrad = 0.2f;
	f.Rrad = 0.3f;
	float vx = 1, vy = 2, vz = 3;
	inc_v(&vx, &vy, &vz, 4, 5, 6);
	EXPECT_FLOAT_EQ(vx, 1 + 6 * 0.3f - 5 * 0.1f);
	EXPECT_FLOAT_EQ(vy, 2 + 4 * 0.1f + 6 * 0.2f);
	EXPECT_FLOAT_EQ(vz, 3 - (5 * 0.2f + 4 * 0.3f));
}

}  // namespace
