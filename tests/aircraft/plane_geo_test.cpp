// The aircraft geometry build: hinge points and axes, edge incidence, normals and their
// neighbours, the paint layout's texture coordinates, chord fractions, panel picture paths,
// the extent, and what the build leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/ACF_paint.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_types.h"
#include "aircraft/ACF_geo.h"

namespace {

const float SENTINEL = 12345.0f;

class PlaneGeo : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_CRAFTFORGE;
		CON_set_conversions();
		memset(&veh[P], 0, sizeof(veh_struct));
		memset(&flt[P], 0, sizeof(flt_struct));
		for (int i = 0; i < 73; i++) {
			flt[P].cos_act_sweep[i] = flt[P].cos_act_dihed[i] = 1.0f;
			v.lat_sign[i] = 1.0f;
		}
	}
	void TearDown() override { app_kind = APP_VOLARIN; }

	// A straight, untwisted foil part along +x from (0, 1, 2): chord c, 10 percent thick.
	void straight_wing(int en, int els, float semilen, float c)
	{
		v.part_eq[en] = 1;
		v.els[en] = els;
		v.semilen_SEG[en] = semilen;
		v.element_len[en] = semilen / (float)els;
		v.Croot[en] = v.Ctip[en] = c;
		v.afl[en].t_rat[0] = v.afl[en].t_rat[1] = 0.1f;
		v.Yarm[en] = 1.0f;
		v.Zarm[en] = 2.0f;
	}
	// A round body of radius r around the part's arm, stations 1 apart, through its grid size;
	// its width grows by `grow` of r per station.
	void round_body(int en, float r, float grow = 0.1f)
	{
		v.part_eq[en] = 1;
		int sdim = f_body_s_DIM(P, en, 0), rdim = f_body_r_DIM(en, 0);
		for (int s = 0; s < sdim; s++)
			for (int i = 0; i < rdim; i++) {
				float a = (float)(i < rdim / 2 ? i : i - 1) / (float)(rdim - 2) * 2.0f * con.pi;
				v.body_X[en][s][i] = sinf(a) * r * (1.0f + grow * (float)s);
				v.body_Y[en][s][i] = cosf(a) * r;
				v.body_Z[en][s][i] = (float)s;
			}
	}
	static const int P = 2;
	veh_struct& v = veh[P];
};

// Height of hinge point r (5 or 8) of station k of part en above the reference line, in
// local thicknesses (the wing is flat, so y carries the thickness offset alone).
float hinge_vrat(int en, int k, int r)
{
	const veh_struct& v = veh[2];
	float thick = v.Croot[en] * v.afl[en].t_rat[0];
	return (v.a_xyz[en][k][r][1] - v.Yarm[en]) / thick;
}

TEST_F(PlaneGeo, HingePointsFollowTheControlSurfaceChord)
{
	struct {
		float fraction;
		float crat, vrat;
	} cases[] = {
	    {-1.0f, 0.5f, 0.22727f},  // no surface: half way along the line to the trailing edge
	    {0.0f, 0.75f, 0.0f},      // a surface of no chord: at the trailing edge
	    {0.25f, 0.5f, 0.22727f},
	    {1.0f, -0.25f, 0.90909f},  // the whole chord: past the section, the line continued
	};
	for (auto c : cases) {
		SetUp();
		straight_wing(9, 2, 4.0f, 2.0f);
		if (c.fraction >= 0.0f) {
			v.ail1[9][0] = v.ail1[9][1] = 1;
			v.ail1_elR[9] = 0.0f;
			v.ail1_elT[9] = 2.0f;
			v.ail1_cratR = v.ail1_cratT = c.fraction;
		}
		load_plane_geo(0, 0, 0, P);
		for (int k = 0; k < 4; k++) {
			EXPECT_NEAR(hinge_vrat(9, k, 5), c.vrat, 1e-4) << c.fraction;
			EXPECT_NEAR(hinge_vrat(9, k, 8), -c.vrat, 1e-4) << c.fraction;
			EXPECT_NEAR(v.a_xyz[9][k][5][2] - v.Zarm[9], c.crat * 2.0f, 1e-5) << c.fraction;
			EXPECT_NEAR(v.co_xyz[9][k][1], v.Yarm[9], 1e-5);
		}
	}
}

TEST_F(PlaneGeo, FlapHingeDropsBelowTheSectionExceptForKindsZeroAndFive)
{
	struct {
		int flap_type, has_flap;
		float drop;  // in hinge thicknesses below the mid-point
	} cases[] = {{0, 1, 0.0f}, {5, 1, 0.0f}, {2, 1, 2.0f}, {3, 0, 0.0f}};
	for (auto c : cases) {
		SetUp();
		straight_wing(9, 1, 3.0f, 2.0f);
		v.flap_type = c.flap_type;
		v.flap[9][0] = c.has_flap;
		v.flap_elR[9] = 0.0f;
		v.flap_elT[9] = 1.0f;
		v.flap_cratR = v.flap_cratT = 0.3f;
		load_plane_geo(0, 0, 0, P);
		float up = v.a_xyz[9][0][5][1], dn = v.a_xyz[9][0][8][1];
		EXPECT_NEAR(v.co_xyz[9][0][1], (up + dn) / 2.0f - c.drop * (up - dn), 1e-5) << c.flap_type;
		EXPECT_NEAR(v.co_xyz[9][0][2], (v.a_xyz[9][0][5][2] + v.a_xyz[9][0][8][2]) / 2.0f, 1e-5);
	}
}

TEST_F(PlaneGeo, HingeAxisRunsAlongTheElementPerNominalSpan)
{
	straight_wing(9, 2, 4.0f, 2.0f);
	load_plane_geo(0, 0, 0, P);
	for (int s = 0; s < 2; s++) {
		EXPECT_NEAR(v.ca_xyz[9][2 * s][0], 1.0f, 1e-5);
		EXPECT_NEAR(v.ca_xyz[9][2 * s][1], 0.0f, 1e-5);
		EXPECT_NEAR(v.ca_xyz[9][2 * s][2], 0.0f, 1e-5);
	}
}

// The leading edge (point 0) of an untwisted-chord section lies a quarter chord ahead of the
// reference line, raised by sin(incidence).
float edge_incidence(int en, int k)
{
	const veh_struct& v = veh[2];
	float rise = v.a_xyz[en][k][0][1] - v.Yarm[en];
	return asinf(rise / (0.25f * v.Croot[en])) * con.radtodeg;
}

TEST_F(PlaneGeo, EdgeIncidenceIsTheMeanWithTheNeighbourAndContinuesAtRootAndTip)
{
	straight_wing(9, 3, 6.0f, 2.0f);
	v.incidence[9][0] = 2.0f;
	v.incidence[9][1] = 4.0f;
	v.incidence[9][2] = 8.0f;
	load_plane_geo(0, 0, 0, P);
	const float want[6] = {1.0f, 3.0f, 3.0f, 6.0f, 6.0f, 10.0f};
	for (int k = 0; k < 6; k++) EXPECT_NEAR(edge_incidence(9, k), want[k], 1e-3) << k;

	SetUp();
	straight_wing(9, 1, 2.0f, 2.0f);
	v.incidence[9][0] = 5.0f;
	load_plane_geo(0, 0, 0, P);
	EXPECT_NEAR(edge_incidence(9, 0), 5.0f, 1e-3);
	EXPECT_NEAR(edge_incidence(9, 1), 5.0f, 1e-3);
}

TEST_F(PlaneGeo, PropellerIncidenceFollowsItsTurningSense)
{
	v.num_engines = v.num_thrustpoints = 1;
	v.engn_type[0] = 0;
	straight_wing(0, 1, 1.0f, 0.2f);
	v.prop_dir[0] = -1.0f;
	v.incidence[0][0] = 20.0f;
	v.Yarm[0] = v.Zarm[0] = 0.0f;
	load_plane_geo(0, 0, 0, P);
	EXPECT_NEAR(edge_incidence(0, 0), -20.0f, 1e-3);
}

TEST(FindNormal, UnitCrossProductOrUpWhenDegenerate)
{
	struct {
		float a[3], b[3], n[3];
	} cases[] = {
	    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
	    {{0, 0, 2}, {3, 0, 0}, {0, 1, 0}},
	    {{0, 0, 0}, {1, 2, 3}, {0, 1, 0}},   // no first vector
	    {{1, 2, 3}, {2, 4, 6}, {0, 1, 0}},   // parallel
	    {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
	};
	for (auto c : cases) {
		float n[3];
		find_normal_vects(c.a, c.b, n);
		for (int i = 0; i < 3; i++) EXPECT_NEAR(n[i], c.n[i], 1e-6);
	}
}

TEST_F(PlaneGeo, CoincidingRingPointsShareOneNormal)
{
	round_body(44, 2.0f);  // 18-point ring
	round_body(61, 1.0f);  // 10-point ring
	v.gear_type[67] = 2;
	load_plane_geo(0, 0, 0, P);
	const int pairs18[2][2] = {{8, 9}, {17, 0}};
	const int pairs10[2][2] = {{4, 5}, {9, 0}};
	for (int s = 0; s < 20; s++)
		for (auto& pr : pairs18)
			for (int c = 0; c < 3; c++)
				EXPECT_FLOAT_EQ(v.n_xyz[44][s][pr[0]][c], v.n_xyz[44][s][pr[1]][c]) << s;
	for (int s = 0; s < 8; s++)
		for (auto& pr : pairs10)
			for (int c = 0; c < 3; c++)
				EXPECT_FLOAT_EQ(v.n_xyz[61][s][pr[0]][c], v.n_xyz[61][s][pr[1]][c]) << s;
	// The top of a round body faces up, the bottom down, the right side right.
	EXPECT_NEAR(v.n_xyz[44][5][0][1], 1.0f, 0.05);
	EXPECT_NEAR(v.n_xyz[44][5][8][1], -1.0f, 0.05);
	EXPECT_NEAR(v.n_xyz[44][5][4][0], 1.0f, 0.1);
	// The first and the last station have no z part.
	EXPECT_FLOAT_EQ(v.n_xyz[44][0][3][2], 0.0f);
	EXPECT_FLOAT_EQ(v.n_xyz[44][19][3][2], 0.0f);
}

TEST_F(PlaneGeo, FoilRunsAreOpenAndTheUpperSurfaceFacesUp)
{
	straight_wing(9, 2, 4.0f, 2.0f);
	load_plane_geo(0, 0, 0, P);
	for (int s = 0; s < 4; s++) {
		for (int c = 0; c < 3; c++) {
			EXPECT_FLOAT_EQ(v.n_xyz[9][s][6][c], v.n_xyz[9][s][5][c]);
			EXPECT_FLOAT_EQ(v.n_xyz[9][s][13][c], v.n_xyz[9][s][12][c]);
		}
		EXPECT_GT(v.n_xyz[9][s][3][1], 0.9f);
		EXPECT_LT(v.n_xyz[9][s][10][1], -0.9f);
	}
}

TEST_F(PlaneGeo, LeftFoilNormalsMirrorTheRightOnes)
{
	straight_wing(9, 2, 4.0f, 2.0f);
	straight_wing(8, 2, 4.0f, 2.0f);
	v.lat_sign[8] = -1.0f;
	v.dihed1[8] = v.dihed1[9] = 6.0f;
	v.incidence[8][0] = v.incidence[9][0] = 3.0f;
	load_plane_geo(0, 0, 0, P);
	for (int s = 0; s < 4; s++)
		for (int r = 0; r < 14; r++) {
			EXPECT_NEAR(v.a_xyz[8][s][r][0], -v.a_xyz[9][s][r][0], 1e-5);
			EXPECT_NEAR(v.n_xyz[8][s][r][0], -v.n_xyz[9][s][r][0], 1e-5) << s << " " << r;
			EXPECT_NEAR(v.n_xyz[8][s][r][1], v.n_xyz[9][s][r][1], 1e-5);
			EXPECT_NEAR(v.n_xyz[8][s][r][2], v.n_xyz[9][s][r][2], 1e-5);
		}
}

TEST_F(PlaneGeo, WeaponOutlineOfZerosGetsUpNormalsAndSlot24IsNeverWritten)
{
	v.wpn[3].type = 1;
	v.wpn[24].type = 1;
	v.wpn_n_xyz[24][0][0][0] = SENTINEL;
	v.wpn_st[24][0][0][0] = SENTINEL;
	v.wpn_n_xyz[4][0][0][0] = SENTINEL;
	load_plane_geo(0, 0, 0, P);
	for (int s = 0; s < 12; s++)
		for (int r = 0; r < 18; r++) {
			EXPECT_FLOAT_EQ(v.wpn_n_xyz[3][s][r][1], 1.0f);
			EXPECT_TRUE(std::isfinite(v.wpn_st[3][s][r][0]) && std::isfinite(v.wpn_st[3][s][r][1]));
		}
	EXPECT_FLOAT_EQ(v.wpn_n_xyz[24][0][0][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.wpn_st[24][0][0][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.wpn_n_xyz[4][0][0][0], SENTINEL);
}

TEST_F(PlaneGeo, FoilPartsLandOnTheirPaintRectangles)
{
	struct {
		int en;
		float s_le, s_te, t_root, t_tip, texdy;
	} cases[] = {
	    {9, 774, 1024, 0, 393, 1024},   {8, 774, 1024, 0, 393, 1024},
	    {17, 774, 1024, 522, 772, 1024}, {20, 0, 128, 129, 256, 256},
	    {21, 127, 256, 129, 256, 256},  {27, 895, 1024, 129, 256, 256},
	    {36, 774, 1024, 395, 456, 1024},
	};
	for (auto c : cases) {
		SetUp();
		straight_wing(c.en, 4, 4.0f, 2.0f);
		load_plane_geo(0, 0, 0, P);
		const float(*st)[18][2] = v.st[c.en];
		EXPECT_NEAR(st[0][0][0], c.s_le / 1024.0f, 1e-5) << c.en;    // leading edge at the root
		EXPECT_NEAR(st[0][6][0], c.s_te / 1024.0f, 1e-5) << c.en;    // trailing edge
		EXPECT_NEAR(st[0][0][1], c.t_root / c.texdy, 1e-5) << c.en;
		EXPECT_NEAR(st[7][0][1], c.t_tip / c.texdy, 1e-5) << c.en;
		// Element edges at quarters of the way, both stations of a joint alike.
		EXPECT_NEAR(st[1][3][1], st[2][3][1], 1e-6);
		EXPECT_NEAR(st[3][3][1], c.t_root / c.texdy + (c.t_tip - c.t_root) / c.texdy * 0.5f, 1e-5);
		EXPECT_NEAR(st[0][10][0], st[0][3][0], 1e-6);  // lower surface on the same rectangle
	}
}

TEST_F(PlaneGeo, VerticalStabiliserLowerSurfaceSitsBesideTheUpper)
{
	straight_wing(18, 2, 3.0f, 2.0f);
	v.dihed1[18] = 90.0f;
	load_plane_geo(0, 0, 0, P);
	EXPECT_NEAR(v.st[18][0][13][0] - v.st[18][0][0][0], 252.0f / 1024.0f, 1e-5);
	EXPECT_NEAR(v.st[18][0][0][0], 18.0f / 1024.0f, 1e-5);
}

TEST_F(PlaneGeo, BodiesLandOnTheirPaintRectangles)
{
	round_body(44, 2.0f, 0.0f);
	round_body(53, 1.0f, 0.0f);
	round_body(66, 1.0f);
	v.gear_type[72] = 2;
	load_plane_geo(0, 0, 0, P);
	// Fuselage: front to rear across columns 0 to 772, lowest to highest point on rows 774
	// to 1024, the left half 252 rows lower.
	EXPECT_NEAR(v.st[44][0][0][0], 0.0f, 1e-5);
	EXPECT_NEAR(v.st[44][19][0][0], 772.0f / 1024.0f, 1e-5);
	EXPECT_NEAR(v.st[44][5][0][1], 1.0f, 1e-5);
	EXPECT_NEAR(v.st[44][5][8][1], 774.0f / 1024.0f, 1e-5);
	EXPECT_NEAR(v.st[44][5][17][1], 1.0f - 252.0f / 1024.0f, 1e-5);
	EXPECT_NEAR(v.st[53][5][0][1], 1.0f, 1e-5);
	EXPECT_NEAR(v.st[53][5][17][1], 1.0f - 126.0f / 1024.0f, 1e-5);
	for (int s = 0; s < 8; s++)
		for (int r = 0; r < 10; r++) {
			EXPECT_FLOAT_EQ(v.st[66][s][r][0], 0.0f);
			EXPECT_FLOAT_EQ(v.st[66][s][r][1], 0.0f);
		}
}

TEST_F(PlaneGeo, WeaponLayoutSpansItsOwnBitmap)
{
	v.wpn[5].type = 1;
	int w = 5;
	for (int s = 0; s < 12; s++)
		for (int i = 0; i < 18; i++) {
			float a = (float)(i < 9 ? i : i - 1) / 16.0f * 2.0f * con.pi;
			v.body_X[w][s][i] = sinf(a) * 0.2f;
			v.body_Y[w][s][i] = cosf(a) * 0.2f;
			v.body_Z[w][s][i] = (float)s * 0.3f;
		}
	load_plane_geo(0, 0, 0, P);
	EXPECT_NEAR(v.wpn_st[w][0][0][0], 0.0f, 1e-6);
	EXPECT_NEAR(v.wpn_st[w][11][0][0], 0.5078125f, 1e-6);
	EXPECT_NEAR(v.wpn_st[w][4][0][1], 1.0f, 1e-6);
	EXPECT_NEAR(v.wpn_st[w][4][8][1], 0.515625f, 1e-6);
	EXPECT_NEAR(v.wpn_st[w][4][17][1], 0.484375f, 1e-6);
}

TEST_F(PlaneGeo, ZeroDivisorsTakeTheStartOfTheirRange)
{
	straight_wing(9, 2, 0.0f, 2.0f);  // no span, but a taper that moves the hinge points
	v.Ctip[9] = 1.0f;
	v.part_eq[45] = 1;                 // a body flat at one height and one station place
	load_plane_geo(0, 0, 0, P);
	for (int c = 0; c < 3; c++) EXPECT_FLOAT_EQ(v.ca_xyz[9][0][c], 0.0f);
	EXPECT_NEAR(v.st[9][3][0][1], (0.0f + 393.0f) / 2.0f / 1024.0f, 1e-6);
	for (int s = 0; s < 12; s++)
		for (int r = 0; r < 18; r++) {
			EXPECT_NEAR(v.st[45][s][r][0], 522.0f / 1024.0f, 1e-6);
			EXPECT_NEAR(v.st[45][s][r][1], 395.0f / 1024.0f, 1e-6);
		}
	v.Croot[9] = v.Ctip[9] = 0.0f;
	EXPECT_FLOAT_EQ(control_crat(P, 9, 1.0f, 0), 0.0f);
}

TEST_F(PlaneGeo, ControlChordFractions)
{
	v.els[9] = 10;
	v.Croot[9] = 2.0f;
	v.Ctip[9] = 1.0f;
	v.flap_elR[9] = 0.0f;
	v.flap_elT[9] = 10.0f;
	v.flap_cratR = 0.2f;
	v.flap_cratT = 0.4f;
	EXPECT_NEAR(control_crat(P, 9, 0.0f, 7), 0.2f, 1e-6);
	EXPECT_NEAR(control_crat(P, 9, 5.0f, 7), 0.4f / 1.5f, 1e-6);
	EXPECT_NEAR(control_crat(P, 9, 10.0f, 7), 0.4f, 1e-6);
	EXPECT_FLOAT_EQ(control_crat(P, 9, 5.0f, 9), 0.0f);
	EXPECT_FLOAT_EQ(control_crat(P, 9, 5.0f, -1), 0.0f);
	// A surface of one place gives the mean of its two chords everywhere.
	v.rudd_elR[9] = v.rudd_elT[9] = 4.0f;
	v.rudd_cratR = 0.2f;
	v.rudd_cratT = 0.4f;
	EXPECT_NEAR(control_crat(P, 9, 8.0f, 6), 0.3f * 1.6f / 1.2f, 1e-6);
	// Beyond its ends the fraction is extrapolated, not held.
	v.Ctip[9] = 2.0f;
	v.ail1_elR[9] = 2.0f;
	v.ail1_elT[9] = 4.0f;
	v.ail1_cratR = 0.2f;
	v.ail1_cratT = 0.3f;
	EXPECT_NEAR(control_crat(P, 9, 6.0f, 0), 0.4f, 1e-6);
}

TEST_F(PlaneGeo, AbsentPartsAndOddAxisStationsKeepWhatTheyHeld)
{
	straight_wing(9, 2, 4.0f, 2.0f);
	v.a_xyz[11][0][0][0] = SENTINEL;      // wing 2: not in the design
	v.a_xyz[9][4][0][0] = SENTINEL;       // beyond the part's stations
	v.ca_xyz[9][1][0] = SENTINEL;         // an odd station
	v.a_xyz[67][0][0][0] = SENTINEL;      // landing gear never has a grid
	v.n_xyz[67][0][0][0] = SENTINEL;
	v.gear_type[67] = 2;
	v.part_eq[67] = 1;
	load_plane_geo(0, 0, 0, P);
	EXPECT_FLOAT_EQ(v.a_xyz[11][0][0][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.a_xyz[9][4][0][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.ca_xyz[9][1][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.a_xyz[67][0][0][0], SENTINEL);
	EXPECT_FLOAT_EQ(v.n_xyz[67][0][0][0], SENTINEL);
}

TEST_F(PlaneGeo, FailedWingKeepsItsGridButLeavesTheExtent)
{
	app_kind = APP_VOLARIN;
	straight_wing(9, 2, 10.0f, 2.0f);
	load_plane_geo(0, 0, 0, P);
	float tip_x = v.a_xyz[9][3][0][0];
	EXPECT_FLOAT_EQ(v.size_x, 10.0f);
	flt[P].fail_stat[126 + 9] = 6;
	v.Croot[9] = 5.0f;
	load_plane_geo(0, 0, 0, P);
	EXPECT_FLOAT_EQ(v.a_xyz[9][3][0][0], tip_x);
	EXPECT_FLOAT_EQ(v.size_x, 0.01f);
}

TEST_F(PlaneGeo, ExtentOfNothingAndOfAWingAndACantedNacelle)
{
	load_plane_geo(0, 0, 0, P);
	EXPECT_FLOAT_EQ(v.size_x, 0.01f);
	EXPECT_FLOAT_EQ(v.size_z, 0.01f);
	EXPECT_NEAR(v.size_tot, 0.0141421f, 1e-6);

	straight_wing(9, 2, 4.0f, 2.0f);
	load_plane_geo(1, 0, 0, P);
	EXPECT_FLOAT_EQ(v.size_x, 4.0f);
	EXPECT_FLOAT_EQ(v.size_z, 2.0f + 1.5f);  // trailing edge three quarters of a chord aft
	EXPECT_NEAR(v.size_tot, sqrtf(16.0f + 12.25f), 1e-5);

	// A nacelle point 1 ahead of its arm, canted by 90 degrees, lies 1 to the right.
	SetUp();
	v.part_eq[53] = 1;
	v.side_cant_init[0] = 90.0f;
	v.Zarm[53] = 0.0f;
	for (int s = 0; s < 12; s++)
		for (int r = 0; r < 18; r++) v.body_Z[53][s][r] = -3.0f;
	load_plane_geo(0, 0, 0, P);
	EXPECT_NEAR(v.size_x, 3.0f, 1e-5);
	EXPECT_NEAR(v.size_z, 0.01f, 1e-5);
}

TEST_F(PlaneGeo, GridSizesByPart)
{
	v.els[9] = 7;
	struct {
		int en, is_wpn, s, r;
	} cases[] = {{9, 0, 14, 14}, {44, 0, 20, 18}, {52, 0, 12, 18}, {60, 0, 12, 18},
	             {66, 0, 8, 10}, {67, 0, 0, 0},   {9, 1, 12, 18},  {-1, 0, 0, 0}};
	for (auto c : cases) {
		EXPECT_EQ(f_body_s_DIM(P, c.en, c.is_wpn), c.s) << c.en;
		EXPECT_EQ(f_body_r_DIM(c.en, c.is_wpn), c.r) << c.en;
	}
}

TEST(PanelPath, KindsViewsAndCockpits)
{
	struct {
		const char* acf;
		int cockpit, t, view;
		const char* want;
	} cases[] = {
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 0, 0, "/vl/Aircraft:Jet:Jet_panel.bmp"},
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 0, 7, "/vl/Aircraft:Jet:Jet_panel_LF.bmp"},
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 0, 8, "/vl/Aircraft:Jet:Jet_panel_LIT.bmp"},
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 0, 9, "/vl/Aircraft:Jet:Jet"},
	    {"a.cf", 0, 0, 0, "a.cf_panel.bmp"},
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 1, 3, "/vl/Aircraft:Jet:cockpit:-PANELS-:panel.png"},
	    {"Xabc", 0, 1, 0, "Xcockpit:-PANELS-:panel.png"},
	    {"", 0, 1, 0, "cockpit:-PANELS-:panel.png"},
	    {"/vl/Aircraft:Jet:Jet.acf", 4, 2, 0, "cockpit:-panels-:Panel_Helo.png"},
	    {"/vl/Aircraft:Jet:Jet.acf", 7, 2, 0, "cockpit:-panels-:Panel_Autogyro_Twin.png"},
	    {"/vl/Aircraft:Jet:Jet.acf", 8, 2, 0, "untouched"},
	    {"/vl/Aircraft:Jet:Jet.acf", 0, 3, 0, "untouched"},
	};
	veh_struct& v = veh[0];
	for (auto c : cases) {
		memset(v.path, 0, sizeof(v.path));
		strcpy(v.path, c.acf);
		v.cockpit_type = c.cockpit;
		std::string out = "untouched";
		panel_path(c.t, c.view, &out);
		EXPECT_EQ(out, c.want) << c.acf << " " << c.t << " " << c.view;
	}
}

// A copy saved under a new name takes the files named after the aircraft: every name the
// build reads (paint, night paint, propeller, legacy layers, panel pictures) has its ending in
// the list the copy works from.
TEST(OwnFiles, EveryNameTheBuildReadsIsCopiedWithTheAircraft)
{
	veh_struct& v = veh[0];
	memset(v.path, 0, sizeof(v.path));
	strcpy(v.path, "Aircraft:Jet:Jet.acf");
	plane_tex_names n;
	PTEX_names(0, &n);
	std::vector<std::string> names = {n.paint1_path, n.paint1_pathLIT, n.paint2_path, n.paint2_pathLIT,
	                                  n.panel_test_nearest_path, n.panel_test_nearest_path_LIT,
	                                  n.panel_test_linear_path, n.panel_test_linear_path_LIT,
	                                  n.panel_blend_linear_path, n.panel_compass_rose_path,
	                                  n.panel_HSI_rose_path, n.prop_path, "Aircraft:Jet:Jet_cockpit.obj"};
	for (int view = 0; view <= 8; view++) {
		std::string p;
		panel_path(0, view, &p);
		names.push_back(p);
	}
	for (const std::string& name : names) {
		bool listed = false;
		for (int k = 0; k < ACF_own_file_ending_count; k++)
			listed |= name == std::string("Aircraft:Jet:Jet") + ACF_own_file_endings[k];
		EXPECT_TRUE(listed) << name;
	}
}

}  // namespace
