// The ground under a point: triangles of the region grid found from a hint, by walking or from
// the position; the plane extended beyond the grid; object tops, decks and undulations.
#include <gtest/gtest.h>

#include <cmath>

#include "world/GROUND_Y.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// Height of the grid at (x, z) found the slow way: the triangle that holds the point by an
// exact barycentric test over every cell, and its plane.
float brute_height(float x, float z)
{
	for (int i = 0; i < regn_imax[0]; i++)
		for (int j = 0; j < regn_jmax[0]; j++) {
			const float* t[2][3] = {{planexyz[i][j], planexyz[i + 1][j], planexyz[i][j + 1]},
			                        {planexyz[i + 1][j + 1], planexyz[i][j + 1], planexyz[i + 1][j]}};
			for (auto& v : t) {
				double x1 = v[0][0], z1 = v[0][2];
				double a = v[1][0] - x1, b = v[2][0] - x1, c = v[1][2] - z1, d = v[2][2] - z1;
				double det = a * d - b * c;
				double u = ((x - x1) * d - b * (z - z1)) / det, w = (a * (z - z1) - c * (x - x1)) / det;
				if (u >= 0 && w >= 0 && u + w <= 1)
					return (float)(v[0][1] + u * (v[1][1] - v[0][1]) + w * (v[2][1] - v[0][1]));
			}
		}
	return NAN;
}

struct Ground : ::testing::Test {
	void SetUp() override { fh::reset_world(); }
	float vx, vy, vz;
	float at(float x, float z, int* i, int* j, int full = 0)
	{
		return find_local_y(x, z, &vx, &vy, &vz, i, j, full);
	}
};

// Points over each grid kind, found without a hint, from a far hint and from their own cell.
TEST_F(Ground, HeightOfFlatSlopedAndWarpedGrids)
{
	fh::grid_spec specs[3];
	specs[0].y0 = 120.0f;
	specs[1].shape = fh::GRID_SLOPED;
	specs[1].y0 = 300.0f;
	specs[1].slope_x = 0.02f;
	specs[1].slope_z = -0.01f;
	specs[2].shape = fh::GRID_WARPED;
	specs[2].y0 = 50.0f;
	// Off the grid lines: a point on a shared edge or vertex may belong to either cell.
	const float pts[][2] = {{10.3f, 20.7f}, {1234.5f, -8765.4f}, {-50321, 33333}, {99020.5f, 90011}, {-109963, -94959}};
	for (auto& g : specs) {
		fh::build_grid(g);
		for (auto& p : pts) {
			int i = 0, j = 0;
			float y = at(p[0], p[1], &i, &j);
			EXPECT_NEAR(y, brute_height(p[0], p[1]), 0.01f) << g.shape << " " << p[0];
			if (g.shape != fh::GRID_WARPED) {
				EXPECT_NEAR(y, fh::grid_height(g, p[0], p[1]), 0.01f);
			}
			int fi = 3, fj = 390;  // a far hint walks to the same cell
			EXPECT_FLOAT_EQ(at(p[0], p[1], &fi, &fj), y);
			EXPECT_EQ(fi, i);
			EXPECT_EQ(fj, j);
			int hi = i, hj = j;  // the right hint stays
			EXPECT_FLOAT_EQ(at(p[0], p[1], &hi, &hj), y);
			EXPECT_EQ(hi, i);
			EXPECT_EQ(hj, j);
		}
	}
}

TEST_F(Ground, HintInsideTheCellIsKeptWithoutWalking)
{
	fh::grid_spec g;
	g.shape = fh::GRID_SLOPED;
	g.slope_x = 0.1f;
	fh::build_grid(g);
	int i = 225, j = 200;  // cell from x 0..500, z 0..-500
	float y = at(100, -100, &i, &j, 1);
	EXPECT_EQ(i, 225);
	EXPECT_EQ(j, 200);
	EXPECT_NEAR(y, 10.0f, 1e-3);
	EXPECT_NEAR(env.terrain_nrm[0], -0.1f, 1e-6);
	EXPECT_NEAR(env.terrain_nrm[1], sqrtf(1 - 0.01f), 1e-6);
}

TEST_F(Ground, DiagonalAndItsToleranceBelongToTheFirstTriangle)
{
	// Heights differ only at vertex (i+1, j+1), the second triangle's anchor: the first
	// triangle is flat.
	fh::build_grid(fh::grid_spec{});
	planexyz[226][201][1] = 100.0f;
	for (float d : {0.0f, 0.4f}) {  // on the diagonal, and 0.8 m past it along z
		int i = 225, j = 200;
		float x = 250 + d, z = -250 - d;
		EXPECT_EQ(at(x, z, &i, &j), 0.0f) << d;
	}
	int i = 225, j = 200;
	EXPECT_GT(at(300, -300, &i, &j), 0.0f);  // well inside the second triangle
}

TEST_F(Ground, PointsOffTheGridExtendTheBoundaryPlane)
{
	fh::grid_spec g;
	g.shape = fh::GRID_SLOPED;
	g.slope_x = 0.01f;
	g.slope_z = 0.02f;
	fh::build_grid(g);
	const float pts[][2] = {{env.hi_x + 3000, 0}, {env.lo_x - 500, env.hi_z + 800}, {0, env.lo_z - 2000}};
	for (auto& p : pts) {
		int i = 0, j = 0;
		EXPECT_NEAR(at(p[0], p[1], &i, &j), fh::grid_height(g, p[0], p[1]), 0.05f) << p[0];
		EXPECT_GE(i, 0);
		EXPECT_LE(i, regn_imax[0] - 1);
		EXPECT_GE(j, 0);
		EXPECT_LE(j, regn_jmax[0] - 1);
	}
}

TEST_F(Ground, HintsAreHeldWithinTheGridAndAZeroWidthRegionStartsInTheMiddle)
{
	int i = 5000, j = -7;
	at(100, -100, &i, &j);
	EXPECT_EQ(i, 225);
	EXPECT_EQ(j, 200);
	// No hint, a region of no width: the search starts in the middle and still finds the point.
	env.lo_x = env.hi_x = 0.0f;
	i = j = 0;
	at(1100, -1100, &i, &j);
	EXPECT_EQ(i, 227);
	EXPECT_EQ(j, 202);
	i = j = 0;
	at(NAN, 0, &i, &j);  // a position that is not a number searches from the middle too
	EXPECT_GE(i, 0);
	EXPECT_LT(i, 450);
}

TEST_F(Ground, DegenerateTriangleGivesItsAnchorAndKeepsThePlane)
{
	fh::build_grid(fh::grid_spec{});
	// The first triangle of cell (100, 100) collapsed onto one line along x; anchor at 42 m.
	float x0 = planexyz[100][100][0], z0 = planexyz[100][100][2];
	planexyz[100][101][0] = x0 + 250;
	planexyz[100][101][2] = z0;
	planexyz[100][100][1] = 42.0f;
	env.terrain_ctr[1] = -5.0f;
	env.terrain_nrm[1] = 0.5f;
	int i = 100, j = 100;
	EXPECT_EQ(at(x0 + 100, z0, &i, &j, 1), 42.0f);
	EXPECT_EQ(env.terrain_ctr[1], -5.0f);
	EXPECT_EQ(env.terrain_nrm[1], 0.5f);
}

TEST_F(Ground, ObjectsDecksAndNetworkPlanesOnlyWithTheFullCheck)
{
	fh::build_grid(fh::grid_spec{});
	env.over_obs = 1;
	env.obj_y_top = 17.25f;
	net.getting_terrain = 1;
	int i = 0, j = 0;
	EXPECT_EQ(at(10, 10, &i, &j, 0), 0.0f);
	EXPECT_EQ(vx, 0.0f);
	net.getting_terrain = 0;
	EXPECT_EQ(at(10, 10, &i, &j, 1), 17.25f);
	EXPECT_EQ(env.terrain_nrm[1], 1.0f);

	// Received plane: kept as it came.
	net.getting_terrain = 1;
	env.over_obs = 0;
	env.terrain_ctr[0] = env.terrain_ctr[2] = 0.0f;
	env.terrain_ctr[1] = 9.0f;
	env.terrain_nrm[0] = env.terrain_nrm[2] = 0.0f;
	env.surf_tex = 156;
	EXPECT_EQ(at(10, 10, &i, &j, 1), 9.0f);
}

TEST_F(Ground, CarrierDeckHeightAndMotion)
{
	fh::build_grid(fh::grid_spec{});
	env.over_carr = 1;
	env.boat_x[0] = 1000;
	env.boat_y[0] = 0;
	env.boat_z[0] = -2000;
	env.boat_psi[0] = 90;  // sailing east
	int i = 0, j = 0;
	EXPECT_NEAR(at(1000, -2000, &i, &j, 1), 21.0f, 1e-4);
	EXPECT_NEAR(vx, 15.0f, 1e-4);
	EXPECT_NEAR(vz, 0.0f, 1e-4);
	EXPECT_EQ(vy, 0.0f);

	env.over_carr = 0;
	env.over_frig = 1;
	env.boat_x[1] = 0;
	env.boat_z[1] = 0;
	env.boat_psi[1] = 0;
	env.boat_vpsi[1] = 2;  // turning
	EXPECT_NEAR(at(0, 0, &i, &j, 1), 7.0f, 1e-4);
	EXPECT_NEAR(vz, -10.0f, 1e-4);  // northwards at its centre
	at(100, 0, &i, &j, 1);
	EXPECT_NEAR(vz, -10.0f + 2 * con.degtorad * 100, 1e-3);
}

TEST_F(Ground, UndulationsStayWithinTheirBounds)
{
	fh::build_grid(fh::grid_spec{});
	struct {
		int surf;
		float bound;
	} cases[] = {{49, 0.1f}, {164, 0.04f}, {165, 0.08f}, {166, 0.04f}, {167, 0.01f}, {156, 0.0f}};
	for (auto c : cases) {
		env.surf_tex = c.surf;
		float lo = 1, hi = -1;
		int i = 0, j = 0;
		for (float x = -20; x < 20; x += 0.37f)
			for (float z = -20; z < 20; z += 0.41f) {
				float y = at(x, z, &i, &j, 1);
				lo = fminf(lo, y);
				hi = fmaxf(hi, y);
			}
		EXPECT_LE(hi, c.bound + 1e-6f) << c.surf;
		EXPECT_GE(lo, -c.bound - 1e-6f) << c.surf;
		if (c.bound > 0) {
			EXPECT_GT(hi, 0.5f * c.bound) << c.surf;
		}
	}
}

TEST_F(Ground, LookupUnderAPointTellsContactAsTheFullLookupDoes)
{
	// The undulations are left out only where they cannot reach the point asked about: the
	// surface must come out above the point exactly where the full surface does, with the same
	// cell, plane and surface velocity, on every surface kind and roughness.
	fh::grid_spec g;
	g.shape = fh::GRID_WARPED;
	fh::build_grid(g);
	struct {
		int surf;
		float roughness;
	} cases[] = {{20, 0.0f}, {20, 1.0f}, {164, 2.5f}, {165, 0.5f}, {166, 1.0f}, {167, 3.0f}, {156, 1.0f}};
	const float above[] = {-0.3f, -0.05f, -1e-4f, 0.0f, 1e-4f, 0.02f, 0.09f, 0.15f, 0.3f, 2.0f, 50.0f};
	for (auto c : cases) {
		env.surf_tex = c.surf;
		env.roughness = c.roughness;
		int i = 0, j = 0;
		for (float x = -700; x < 700; x += 37.3f)
			for (float z = -650; z < 650; z += 41.9f) {
				float y_full = at(x, z, &i, &j, 1);
				float nrm[3] = {env.terrain_nrm[0], env.terrain_nrm[1], env.terrain_nrm[2]};
				for (float d : above) {
					float y_top = y_full + d;
					int i2 = i, j2 = j;
					float wx, wy, wz;
					float y = find_local_y_under(x, z, y_top, &wx, &wy, &wz, &i2, &j2, 1);
					EXPECT_EQ(y > y_top, y_full > y_top) << c.surf << " " << x << " " << z << " " << d;
					if (y != y_full) EXPECT_LT(y, y_top);
					EXPECT_EQ(i2, i);
					EXPECT_EQ(j2, j);
					for (int k = 0; k < 3; k++) EXPECT_EQ(env.terrain_nrm[k], nrm[k]);
				}
			}
	}
}

}  // namespace
