// Aircraft build-up steps on records built in code, in SI units: blades and engines, fuel and
// fixed mass, reference speed, wing geometry and joining, span efficiency, body areas,
// inertia and downwash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "aircraft/SPAN_eff.h"
#include "framework/hl_atmo.h"
#include "flight/ENG_kind.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/initpln_support.h"

class BuildUp : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_VOLARIN;
		CON_set_conversions();
		initpln_clear(1);
	}
	veh_struct& v = veh[1];
	flt_struct& f = flt[1];
};

// A blade part in metres: semi-length, chords, thickness ratios, elements.
static void blade(veh_struct& v, int e, float semi, float chord, float trat, int els)
{
	v.semilen_SEG[e] = semi;
	v.Croot[e] = v.Ctip[e] = chord;
	v.afl[e].t_rat[0] = v.afl[e].t_rat[1] = trat;
	v.els[e] = els;
}

TEST_F(BuildUp, BladeMassAndHubInertiaFollowTheSolidBlade)
{
	v.num_engines = v.num_thrustpoints = 1;
	v.num_blades[0] = 2.0f;
	v.rotor_mi_rat = 1.0f;
	blade(v, 0, 1.0f, 0.2f, 0.1f, 2);
	INITPLN_build_foils(1);
	INITPLN_build_propulsion(1);
	EXPECT_NEAR(v.prop_mass[0], 12.96f, 1e-4);
	EXPECT_NEAR(v.mi_prop_rpm[0], 12.96f * 0.707f * 0.707f, 1e-4);
	EXPECT_NEAR(v.mi_prop_rpm[0], 6.48f, 0.01);
}

TEST_F(BuildUp, RotorTipWeightsAndLiftFansChangeTheHubInertia)
{
	v.num_thrustpoints = 1;  // a thrust point without an engine still has its disc
	v.num_blades[0] = 3.0f;
	v.rotor_mi_rat = 1.0f;
	v.tip_weight = 10.0f;
	blade(v, 0, 5.0f, 0.3f, 0.12f, 5);
	INITPLN_build_foils(1);
	INITPLN_build_propulsion(1);
	float bare = v.mi_prop_rpm[0];
	v.prop_type[0] = 7;
	INITPLN_build_propulsion(1);
	EXPECT_NEAR(v.mi_prop_rpm[0] - bare, 541.875f, 1e-3);
	v.prop_type[0] = 6;
	INITPLN_build_propulsion(1);
	EXPECT_NEAR(v.mi_prop_rpm[0], 2.0f * bare, 1e-3);
}

TEST_F(BuildUp, DiscsAreCutIntoRingsAlongTheBlade)
{
	v.num_thrustpoints = 2;
	blade(v, 0, 4.0f, 0.2f, 0.1f, 4);
	blade(v, 1, 4.0f, 0.2f, 0.1f, 0);
	INITPLN_build_foils(1);
	INITPLN_build_propulsion(1);
	for (int k = 0; k < 4; k++)
		EXPECT_NEAR(v.ringarea[0][k], con.pi * ((k + 1) * (k + 1) - k * k), 1e-4) << k;
	EXPECT_NEAR(v.discarea[0], con.pi * 16.0f, 1e-4);
	EXPECT_EQ(v.element_len[1], 0.0f);  // no elements: no length, no rings, no area
	EXPECT_EQ(v.discarea[1], 0.0f);
}

TEST_F(BuildUp, BladePointsRunAlongTheBladeFromTheHub)
{
	blade(v, 0, 4.0f, 0.2f, 0.1f, 4);
	v.element_len[0] = 1.0f;
	EXPECT_NEAR(get_el_base_loc(1, 0, 2.5f, 'X'), 2.5f, 1e-6);
	EXPECT_NEAR(get_el_base_loc(1, 0, 7.0f, 'X'), 4.0f, 1e-6);
	EXPECT_NEAR(get_el_base_loc(1, 0, -1.0f, 'X'), 0.0f, 1e-6);
	EXPECT_EQ(get_el_base_loc(1, 0, 2.5f, 'Y'), 0.0f);
	v.bladesweep[0][0] = 90.0f;  // a swept first element moves the rest back, not out
	EXPECT_NEAR(get_el_base_loc(1, 0, 2.0f, 'Z'), 1.0f, 1e-5);
	EXPECT_NEAR(get_el_base_loc(1, 0, 2.0f, 'X'), 1.0f, 1e-5);
}

struct engine_case {
	int type;
	float hp, lbf, mp, pounds;
};

TEST_F(BuildUp, EngineMassFollowsItsKind)
{
	const engine_case cases[] = {{0, 200, 0, 29.92f, 350}, {1, 200, 0, 29.92f, 350}, {3, 200, 0, 0, 350},
	                             {2, 200, 0, 0, 100},      {8, 200, 0, 0, 100},      {4, 0, 1000, 0, 180},
	                             {5, 0, 1000, 0, 180},     {6, 0, 1000, 0, 10},      {7, 0, 1000, 0, 10},
	                             {9, 200, 1000, 29.92f, 0}, {0, 200, 0, 29.92f * 4.0f, 350.0f / 8.0f}};
	for (const engine_case& c : cases) {
		initpln_clear(1);
		v.num_engines = 1;
		v.m_empty = 100000.0f;
		v.engn_type[0] = c.type;
		v.power_max = c.hp * con.hptowatt;
		v.thrust_max = c.lbf * con.lbstontn;
		v.MP_max = c.mp;
		acf_engine_sums s = INITPLN_build_propulsion(1);
		EXPECT_NEAR(v.engn_mass[0], c.pounds * con.lbstokgs, 0.01) << c.type;
		EXPECT_NEAR(s.me, v.engn_mass[0], 1e-3) << c.type;
	}
}

TEST_F(BuildUp, EngineMassesCountAtMostHalfTheEmptyMassButTheirInertiaInFull)
{
	v.num_engines = 2;
	v.m_empty = 200.0f;
	v.power_max = 200.0f * con.hptowatt;
	v.MP_max = 29.92f;
	v.Xarm[0] = -2.0f, v.Xarm[1] = 2.0f;
	acf_engine_sums s = INITPLN_build_propulsion(1);
	EXPECT_FLOAT_EQ(s.me, 100.0f);
	EXPECT_NEAR(s.Ir, 2.0f * 4.0f * v.engn_mass[0], 1e-2);
	EXPECT_NEAR(s.Iy, 2.0f * 4.0f * v.engn_mass[0], 1e-2);
	EXPECT_EQ(s.Ip, 0.0f);
}

TEST_F(BuildUp, BoostRestoresSeaLevelPressureLostUpToTheCriticalAltitude)
{
	v.crit_alt_prop = 0.0f;
	v.crit_alt_jet = 3000.0f;
	INITPLN_build_propulsion(1);
	EXPECT_NEAR(v.max_boost_pas_prop, 0.0f, 150.0f);  // the table's sea level is within 0.1%
	EXPECT_NEAR(v.max_boost_pas_jet, (1.0f - find_standard_rho(0, 3000.0f) / 1.225f) * 101325.0f, 1.0f);
	EXPECT_GT(v.max_boost_pas_jet, 20000.0f);
}

struct fuel_case {
	int tanks;
	float rat[3], share[3];
};

TEST_F(BuildUp, StartingFuelIsHalfTheTotalSplitByTankLimits)
{
	const fuel_case cases[] = {{1, {1, 0, 0}, {0.5f, 0, 0}},
	                           {3, {0.1f, 0.45f, 0.45f}, {0.1f, 1.0f / 6.0f, 1.0f / 6.0f}},
	                           {2, {0.5f, 0.5f}, {0.25f, 0.25f, 0}},
	                           {0, {1, 1, 1}, {0, 0, 0}}};
	for (const fuel_case& c : cases) {
		v.m_fuel_tot = 600.0f;
		v.num_tanks = c.tanks;
		f.m_fuel[2] = 99.0f;
		for (int t = 0; t < 3; t++) v.tank_rat[t] = c.rat[t];
		INITPLN_fuel_and_fixed_mass(1);
		for (int t = 0; t < 3; t++) EXPECT_NEAR(f.m_fuel[t], 600.0f * c.share[t], 1e-3) << c.tanks << " " << t;
	}
}

TEST_F(BuildUp, FixedMassAndJettisonFollowTheLoadingRules)
{
	v.m_empty = 500.0f;
	v.m_fuel_tot = 100.0f;
	v.m_max = 600.0f;
	v.m_displaced = 0.0f;
	INITPLN_fuel_and_fixed_mass(1);
	EXPECT_EQ(f.m_fixed, 0.0f);
	v.m_max = 800.0f;
	v.m_jettison = 40.0f;
	INITPLN_fuel_and_fixed_mass(1);
	EXPECT_FLOAT_EQ(f.m_fixed, (800.0f - 100.0f - 40.0f - 500.0f) * 0.5f);
	EXPECT_FLOAT_EQ(f.m_jettison, 20.0f);
	v.jett_is_slung = 1;
	v.m_displaced = 700.0f;  // a hull displacing more than half the maximum: the displacement rules
	strcpy(v.wpn_name[3], "bomb.wpn");
	v.wpn[3].added_mass = 10.0f;
	v.wpn[3].total_weapon_mass_now = 5.0f;
	v.wpn[4].added_mass = 1000.0f;  // a slot without a name carries nothing
	INITPLN_fuel_and_fixed_mass(1);
	EXPECT_FLOAT_EQ(f.m_fixed, 700.0f - 100.0f - 40.0f - 500.0f - 15.0f);
	EXPECT_EQ(f.m_jettison, 0.0f);
}

TEST_F(BuildUp, ReferenceSpeedIsThirtyPercentOverStallWithin50And250Knots)
{
	const float cases[][2] = {{20.0f, 50.0f}, {300.0f, 250.0f}, {100.0f, 130.0f}};
	for (auto& c : cases) {
		v.Vso_kts = c[0];
		INITPLN_derived_values(1);
		EXPECT_NEAR(v.V_ref_ms, c[1] * con.ktstomsc, 1e-4) << c[0];
	}
}

TEST_F(BuildUp, VectoringRateIsPerTravelAndUnchangedWithoutTravel)
{
	v.vect_rate = 10.0f;
	INITPLN_derived_values(1);
	EXPECT_EQ(v.vect_rate, 10.0f);
	v.vect_min_disc = 0.0f, v.vect_max_disc = 90.0f;
	INITPLN_derived_values(1);
	EXPECT_NEAR(v.vect_rate, 10.0f / 90.0f, 1e-7);
}

// A present wing part in metres.
static void wing(veh_struct& v, int n, float x, float y, float z, float semi, float cr, float ct, int els,
                 float dihed, float lat)
{
	v.part_eq[n] = 1;
	v.Xarm[n] = x, v.Yarm[n] = y, v.Zarm[n] = z;
	v.semilen_SEG[n] = semi;
	v.Croot[n] = cr, v.Ctip[n] = ct;
	v.els[n] = els;
	v.dihed1[n] = dihed;
	v.lat_sign[n] = lat;
	for (int e = 0; e < els; e++) {
		v.mac[n][e] = cr + (ct - cr) * ((float)e + 0.5f) / (float)els;
		v.s[n][e] = v.mac[n][e] * semi / (float)els;
	}
}

TEST_F(BuildUp, TouchingSegmentsJoinIntoOneWing)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 5.0f, 2.0f, 1.5f, 5, 0.0f, -1.0f);
	wing(v, 20, -5.02f, 0.0f, 0.01f, 3.0f, 1.5f, 1.0f, 3, 0.0f, -1.0f);
	INITPLN_build_foils(1);
	for (int n : {8, 20}) {
		EXPECT_NEAR(v.semilen_JND[n], 8.02f, 1e-3) << n;
		EXPECT_NEAR(v.TR[n], 0.5f, 1e-5) << n;
		EXPECT_NEAR(v.AR[n], 2.0f * 8.02f / 1.5f, 1e-3) << n;
	}
}

TEST_F(BuildUp, NearHorizontalWingsAreMeasuredFromTheCentreLineFinsFromTheirRoot)
{
	wing(v, 8, 1.0f, 0.0f, 0.0f, 4.0f, 1.0f, 1.0f, 4, 5.0f, 1.0f);
	wing(v, 10, 1.0f, 0.0f, 0.0f, 4.0f, 1.0f, 1.0f, 4, 60.0f, 1.0f);
	v.Yarm[10] = 5.0f;  // apart, so that the two do not join
	INITPLN_build_foils(1);
	float d = 5.0f * con.degtorad;
	EXPECT_NEAR(v.semilen_JND[8], hypotf(1.0f + 4.0f * cosf(d), 4.0f * sinf(d)), 1e-4);
	EXPECT_NEAR(v.semilen_JND[10], 4.0f, 1e-4);
}

TEST_F(BuildUp, StackedWingsGetTheBiplaneEfficiency)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 5.0f, 1.0f, 1.0f, 5, 0.0f, 1.0f);
	wing(v, 10, 0.0f, 1.5f, 0.0f, 5.0f, 1.0f, 1.0f, 5, 0.0f, 1.0f);
	INITPLN_build_foils(1);
	float g = 1.5f / 10.0f, r = 1.0f;
	float sigma = 0.9962f - 4.896f * g + 17.98f * g * g - 37.8f * g * g * g + 31.0f * g * g * g * g;
	float e = 2.0f * r * r / (1.0f + 2.0f * sigma * r + r * r);
	EXPECT_NEAR(v.e[8], e, 1e-5);
	EXPECT_NEAR(v.e[10], e, 1e-5);

	// 1 m apart with 0.5 m tips is twice the tip chord: no interference.
	initpln_clear(1);
	wing(v, 8, 0.0f, 0.0f, 0.0f, 5.0f, 0.5f, 0.5f, 5, 0.0f, 1.0f);
	wing(v, 10, 0.0f, 1.0f, 0.0f, 5.0f, 0.5f, 0.5f, 5, 0.0f, 1.0f);
	INITPLN_build_foils(1);
	EXPECT_NEAR(v.e[8], ret_e(v.AR[8], 0.0f, 0.0f, 1.0f), 1e-6);
}

TEST_F(BuildUp, DuctedRotorHasFullEfficiencyAndTenfoldAspectRatio)
{
	v.num_thrustpoints = 2;
	blade(v, 0, 1.0f, 0.2f, 0.1f, 4);
	blade(v, 1, 1.0f, 0.2f, 0.1f, 4);
	v.is_ducted[1] = 1;
	INITPLN_build_foils(1);
	EXPECT_EQ(v.e[1], 1.0f);
	EXPECT_NEAR(v.AR[1], 10.0f * v.AR[0], 1e-4);
	float Ls = 1.0f / ((18.0f / con.pi) / (con.pi * v.AR[1]) + 1.0f);
	EXPECT_NEAR(v.cl_D_cl0[1], (sqrtf(8.0f * Ls + 1.0f) + 1.0f) / 4.0f, 1e-6);
	EXPECT_NEAR(v.al_D_al0[1] * v.cl_D_cl0[1], Ls, 1e-6);
}

// A body whose half outline is a square of side 1 m at every station, stations 1 m apart.
static void square_body(veh_struct& v, int n, int stations, int points, int backwards)
{
	v.part_eq[n] = 1;
	int h = points / 2 < 9 ? points / 2 : 9;
	for (int i = 0; i < stations; i++)
		for (int j = 0; j < h; j++) {
			// Around the right half from the top centre to the bottom centre, corners included.
			static const float x[9] = {0.0f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.0f};
			static const float y[9] = {0.5f, 0.5f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f, -0.5f, -0.5f};
			v.body_X[n][i][j] = x[j];
			v.body_Y[n][i][j] = y[j];
			v.body_Z[n][i][j] = backwards ? -(float)i : (float)i;
		}
}

TEST_F(BuildUp, SquareBodyHasUnitFrontalAreaAndSideAreaPerMetre)
{
	square_body(v, 44, 20, 18, 0);
	square_body(v, 45, 12, 18, 1);
	v.Yarm[44] = 1.0f, v.Zarm[44] = -2.0f;
	v.m_empty = 100.0f;
	INITPLN_build_inertia(1, acf_engine_sums{0, 0, 0, 0});
	EXPECT_NEAR(v.s[44][0], 1.0f, 1e-5);
	EXPECT_NEAR(v.s[44][1], 19.0f, 1e-4);
	EXPECT_NEAR(v.s[44][2], 19.0f, 1e-4);  // top and bottom edges, each half the width
	EXPECT_EQ(v.X_body_aero[44], 0.0f);
	EXPECT_NEAR(v.Y_body_aero[44], 1.0f, 1e-4);
	EXPECT_NEAR(v.Z_body_aero[44], -2.0f + 9.5f, 1e-4);
	// Running backwards: the side terms are dropped, the top terms count by their size.
	EXPECT_NEAR(v.s[45][0], 1.0f, 1e-5);
	EXPECT_EQ(v.s[45][1], 0.0f);
	EXPECT_NEAR(v.s[45][2], 11.0f, 1e-4);
}

TEST_F(BuildUp, RadiiOfGyrationComeFromTheShellAndEnginesOrFromTheDesigner)
{
	// One engine of 100 kg 2 m ahead and no surface: the inertia is the engine's alone.
	v.m_empty = 400.0f;
	acf_engine_sums eng = {100.0f, 4.0f * 100.0f, 4.0f * 100.0f, 0.0f};
	INITPLN_build_inertia(1, eng);
	EXPECT_NEAR(v.Jxx_unitmass, 1.0f, 1e-6);
	EXPECT_NEAR(v.Jyy_unitmass, 1.0f, 1e-6);
	EXPECT_EQ(v.Jzz_unitmass, 0.0f);

	// A square tube carries the rest of the mass over its shell.
	square_body(v, 44, 20, 18, 0);
	INITPLN_build_inertia(1, eng);
	EXPECT_GT(v.Jzz_unitmass, 0.0f);
	EXPECT_GT(v.Jxx_unitmass, v.Jzz_unitmass);  // a long tube resists pitch more than roll

	v.manual_rad_gyr = 1;
	v.Jxx_unitmass = v.Jyy_unitmass = v.Jzz_unitmass = 10.0f;
	INITPLN_build_inertia(1, eng);
	for (float J : {v.Jxx_unitmass, v.Jyy_unitmass, v.Jzz_unitmass}) EXPECT_NEAR(J, 3.048f * 3.048f, 1e-4);
}

// A washer of aspect ratio 6 and taper 1, 0.6 semi-spans ahead of the washee at its height.
static void downwash_pair(veh_struct& v, float washee_root_chord)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 6.0f, 2.0f, 2.0f, 4, 0.0f, -1.0f);
	wing(v, 16, 0.0f, 0.0f, 3.6f, 2.0f, washee_root_chord, 1.0f, 2, 0.0f, -1.0f);
}

TEST_F(BuildUp, SpecificDownwashFollowsSeparationAspectAndTaperAndHalvesOnOverlap)
{
	initpln_clear(0);
	veh_struct& u = veh[0];
	downwash_pair(u, 1.0f);
	INITPLN_build_foils(0);
	ASSERT_NEAR(u.AR[8], 6.0f, 1e-5);
	INITPLN_build_downwash(0);
	EXPECT_NEAR(u.spec_wash[8], 6.0f, 1e-5);
	initpln_clear(0);
	downwash_pair(u, 2.0f);  // root chords 2 + 2 span the 3.6 m between them
	INITPLN_build_foils(0);
	INITPLN_build_downwash(0);
	EXPECT_NEAR(u.spec_wash[8], 3.0f, 1e-5);
	initpln_clear(0);
}

TEST_F(BuildUp, DownwashMarksElementsBehindAWingWithinItsSpan)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 5.0f, 1.5f, 1.5f, 5, 3.0f, -1.0f);
	wing(v, 9, 0.0f, 0.0f, 0.0f, 5.0f, 1.5f, 1.5f, 5, 3.0f, 1.0f);
	wing(v, 16, 0.0f, 0.5f, 5.0f, 2.0f, 1.0f, 1.0f, 2, 0.0f, -1.0f);
	wing(v, 17, 0.0f, 0.5f, 5.0f, 2.0f, 1.0f, 1.0f, 2, 0.0f, 1.0f);
	wing(v, 18, 0.0f, 0.5f, 5.0f, 2.0f, 1.0f, 1.0f, 2, 90.0f, 1.0f);
	wing(v, 10, 0.0f, 0.0f, -4.0f, 2.0f, 1.0f, 1.0f, 2, 0.0f, -1.0f);  // a canard on the left
	wing(v, 20, 0.0f, 0.0f, 8.0f, 5.5f, 1.0f, 1.0f, 10, 0.0f, -1.0f);
	INITPLN_build_foils(1);
	INITPLN_build_downwash(1);
	for (int e = 0; e < 2; e++) {
		EXPECT_EQ(v.in_downwash[16][8][e], 1) << e;
		EXPECT_EQ(v.in_downwash[17][9][e], 1) << e;
		EXPECT_EQ(v.in_downwash[17][8][e], 0) << e;  // the other side
		EXPECT_EQ(v.in_downwash[18][9][e], 0) << e;  // the fin
	}
	// The canard reaches 2 m: the main wing's inner two elements (0.5 and 1.5 m) only.
	EXPECT_EQ(v.in_downwash[8][10][0], 1);
	EXPECT_EQ(v.in_downwash[8][10][1], 1);
	EXPECT_EQ(v.in_downwash[8][10][2], 0);
	for (int e = 0; e < 2; e++) EXPECT_EQ(v.in_downwash[10][8][e], 0);
	// A wing behind with 0.55 m elements: marked out to the washer's tip at 4.99 m.
	EXPECT_EQ(v.in_downwash[20][8][8], 1);   // middle at 4.675 m
	EXPECT_EQ(v.in_downwash[20][8][9], 0);   // middle at 5.225 m
}

TEST_F(BuildUp, ElementAtTheWashersTipRadiusIsMarked)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 4.0f, 1.0f, 1.0f, 4, 0.0f, 1.0f);
	wing(v, 16, 0.0f, 0.0f, 5.0f, 4.0f, 1.0f, 1.0f, 1, 0.0f, 1.0f);
	v.Xarm[16] = 2.0f;  // its one element's middle lies at 2 + 2 = 4 m, the washer's tip
	INITPLN_build_foils(1);
	INITPLN_build_downwash(1);
	EXPECT_EQ(v.in_downwash[16][8][0], 1);
}

TEST_F(BuildUp, MeanChordsAndCentroidOfTheFoils)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 4.0f, 2.0f, 1.0f, 2, 0.0f, 1.0f);
	INITPLN_build_foils(1);
	INITPLN_build_downwash(1);
	EXPECT_NEAR(v.average_MAC[8], 1.5f, 1e-6);
	EXPECT_NEAR(v.average_MAC_acf, 1.5f, 1e-6);
	initpln_clear(1);
	INITPLN_build_downwash(1);
	EXPECT_EQ(v.average_MAC_acf, 0.0f);  // no wing elements
}

TEST_F(BuildUp, SlatsStretchTheAirfoilDataByTheirAngle)
{
	wing(v, 8, 0.0f, 0.0f, 0.0f, 4.0f, 1.0f, 1.0f, 2, 0.0f, 1.0f);
	wing(v, 9, 0.0f, 3.0f, 0.0f, 4.0f, 1.0f, 1.0f, 2, 0.0f, 1.0f);
	v.slat[8][1] = 1;
	v.slat_inc = 5.0f;
	v.alpha_max[8] = v.alpha_max[9] = 10.0f;
	INITPLN_build_slats(1);
	EXPECT_FLOAT_EQ(v.slat_effect[8], 1.5f);
	EXPECT_EQ(v.slat_effect[9], 1.0f);
}

TEST_F(BuildUp, EngineKindsByTypeCode)
{
	const int kinds[9][3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0},
	                         {0, 1, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
	for (int t = 0; t < 9; t++) {
		v.engn_type[2] = t;
		EXPECT_EQ(en_is_prop(1, 2), kinds[t][0]) << t;
		EXPECT_EQ(en_is_jet(1, 2), kinds[t][1]) << t;
		EXPECT_EQ(en_is_roc(1, 2), kinds[t][2]) << t;
	}
	v.engn_type[2] = 9;
	EXPECT_EQ(en_is_prop(1, 2) + en_is_jet(1, 2) + en_is_roc(1, 2), 0);
	EXPECT_EQ(en_is_prop(1, 8) + en_is_prop(10, 0), 0);  // outside the records
}

TEST_F(BuildUp, WeaponBodiesUseTheirTwelveStationOutlineWithoutReport)
{
	// Weapon slot 3 keeps its outline in the body arrays of that slot number.
	square_body(v, 3, 12, 18, 0);
	float Sf = 0, Ss = 0, St = 0, cx, cy, cz, Sw = 0, Ip = 0, Iy = 0, Ir = 0;
	get_MI_S_body(1, 3, 1, 0.0f, 0.0f, 0.0f, &Sf, &Ss, &St, &cx, &cy, &cz, &Sw, &Ip, &Iy, &Ir);
	EXPECT_NEAR(Sf, 1.0f, 1e-5);
	EXPECT_NEAR(Ss, 11.0f, 1e-4);
	EXPECT_NEAR(cz, 5.5f, 1e-4);
	EXPECT_NEAR(Sw, 4.0f * 11.0f, 1e-3);  // the square's 4 m perimeter over 11 m
	INITPLN_init_hooks();
	EXPECT_EQ(acf_body_integrals, &get_MI_S_body);
	EXPECT_NE(acf_rebuild_geometry, nullptr);
}

TEST_F(BuildUp, DefaultAircraftPathsLieInTheProgramFolder)
{
	string saved = app_path;
	app_path = "/opt/vl/";
	INITPLN_default_paths();
	EXPECT_STREQ(stg.def_pln_path, "Aircraft:Reviv Azoro:B747-400:B747-400.acf");
	EXPECT_STREQ(stg.def_pln_file, "B747-400.acf");
	EXPECT_STREQ(veh[0].path, "/opt/vl/Aircraft:Reviv Azoro:B747-400:B747-400.acf");
	EXPECT_STREQ(veh[0].name, "B747-400.acf");
	EXPECT_STREQ(stg.acf_path_tow, "/opt/vl/Aircraft:General Aviation:172SP:172SP.acf");
	EXPECT_STREQ(stg.acf_path_ref_navy, stg.acf_path_ref_airforce);
	EXPECT_STREQ(stg.acf_path_carry, "/opt/vl/Aircraft:Reviv Azoro:B-52G:B-52G.acf");
	EXPECT_STREQ(stg.acf_path_shuttle, "/opt/vl/Aircraft:Space Ships:Space Shuttle:Shuttle Orbiter.acf");
	app_path = saved;
	initpln_clear(0);
}
