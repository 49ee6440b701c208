// The region's terrain set-up without drawing: border patterns, land bridges, the layers of
// border cells, vertex normals, the choice of a region-tagged texture folder, the in-range test
// of the mesh, the water placement and the surface layers' sea state and coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "render/hl_terrain.h"
#include "render/terrain_layers.h"
#include "tests/render/support/render_support.h"
#include "tests/support/temp_folders.h"

namespace {

// ---------------------------------------------------------------- patterns

TEST(TerrainBorder, PatternOfEveryCornerSet)
{
	// Corner sets as bits A 1, B 2, C 4, D 8, and the pattern that covers exactly those corners.
	const int expected[16] = {0, 7, 8, 2, 5, 14, 3, 10, 6, 1, 13, 9, 4, 12, 11, 0};
	for (int bits = 0; bits < 16; bits++) {
		int a = bits & 1 ? 5 : 2, b = bits & 2 ? 5 : 2, c = bits & 4 ? 5 : 2, d = bits & 8 ? 5 : 2;
		EXPECT_EQ(border_which_index(a, b, c, d, 5), expected[bits]) << "corner set " << bits;
	}
}

// A 3 x 3 block of vertices around vertex (10, 10) with n of them water.
void water_around(int n)
{
	memset(landuse, 0, sizeof(landuse));
	int k = 0;
	for (int i = 9; i <= 11; i++)
		for (int j = 9; j <= 11; j++)
			if (k++ < n) landuse[i][j] = k % 2 ? 15 : 14;
}

TEST(TerrainBorder, LandBridgeByBodyAndWater)
{
	RT_reset_records();
	struct row {
		int pattern, body, water, bridge;
	} rows[] = {
	    {12, 2, 9, 0},  // only the diagonals can be bridges
	    {13, 2, 0, 1}, {13, 6, 0, 1}, {14, 1, 0, 1}, {14, 5, 0, 1},
	    {13, 1, 9, 0}, {14, 2, 9, 0}, {13, 3, 9, 0},   // other bodies never
	    {13, 0, 5, 1}, {13, 0, 4, 0}, {14, 4, 5, 1}, {14, 4, 4, 0},
	};
	for (const row& r : rows) {
		water_around(r.water);
		ter_body_id[10][10] = (char)r.body;
		EXPECT_EQ(border_is_land_bridge(10, 10, r.pattern), r.bridge)
		    << "pattern " << r.pattern << " body " << r.body << " water " << r.water;
	}
	// At the region's corner only four vertices exist, and each still counts a ninth.
	memset(landuse, 0, sizeof(landuse));
	ter_body_id[0][0] = 0;
	landuse[0][0] = landuse[0][1] = landuse[1][0] = landuse[1][1] = 15;
	EXPECT_EQ(border_is_land_bridge(0, 0, 13), 0);
}

// ---------------------------------------------------------------- border cells

// Land-use codes of a small table: 14 and 15 the two waters (textures 0 and 1), then land
// codes 2 to 5 as textures 2 to 5.
class BorderCells : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		ren.num_land_texes = 6;
		ren.tex_of_use[14] = 0, ren.tex_of_use[15] = 1;
		for (int c = 2; c <= 5; c++) ren.tex_of_use[c] = c;
		ren.tex_is_water[0] = ren.tex_is_water[1] = 1;
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) landuse[i][j] = 2, ter_body_id[i][j] = 0;
		memset(planexyz, 0, sizeof(planexyz));
	}
	// Corner codes of cell (I, J): A, B, C, D.
	void corners(int a, int b, int c, int d)
	{
		landuse[I][J] = (unsigned short)a, landuse[I][J + 1] = (unsigned short)b;
		landuse[I + 1][J + 1] = (unsigned short)c, landuse[I + 1][J] = (unsigned short)d;
	}
	void build()
	{
		char used[49] = {};
		TERRAIN_normals_and_codes(used);
		TERRAIN_border_cells(nullptr);
	}
	void expect_layers(std::vector<int> tex, std::vector<int> alpha)
	{
		for (int n = 0; n < 4; n++) {
			EXPECT_EQ(BORD_planetex[I][J][n], tex[(size_t)n]) << "layer " << n;
			if (n > 0) EXPECT_EQ(BORD_alphatex[I][J][n], alpha[(size_t)n - 1]) << "layer " << n;
		}
	}
	static int mask(int t, int pattern) { return 7000 + 14 * t + pattern - 1; }
	const int I = 20, J = 30;
};

TEST_F(BorderCells, HigherTextureOverOneEdge)
{
	corners(2, 2, 4, 4);
	build();
	EXPECT_EQ(PLOT_planetex[I][J], 7000);
	expect_layers({2, 4, 9999, 9999}, {mask(4, 4), 9999, 9999});
	for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(planest[I][J][k][0] + planest[I][J][k][1], k == 0 ? 0 : k == 2 ? 2 : 1);
	// A cell with one texture at every corner stays a plain cell.
	EXPECT_EQ(PLOT_planetex[I + 5][J], 2);
}

TEST_F(BorderCells, LandOnTheDiagonalOfWater)
{
	struct row {
		int body, extra_water;
		std::vector<int> tex, alpha;
	} rows[] = {
	    {0, 3, {0, 2, 9999, 9999}, {mask(2, 13), 9999, 9999}},  // five waters around: a land bridge
	    {0, 0, {0, 2, 2, 9999}, {mask(2, 8), mask(2, 6), 9999}},
	    {2, 0, {0, 2, 9999, 9999}, {mask(2, 13), 9999, 9999}},
	    {1, 0, {0, 2, 2, 9999}, {mask(2, 8), mask(2, 6), 9999}},
	    {3, 0, {0, 2, 2, 9999}, {mask(2, 13), mask(2, 6), 9999}},
	};
	for (const row& r : rows) {
		SetUp();
		corners(14, 2, 14, 2);
		// Water at three more of the vertices around corner A.
		if (r.extra_water) landuse[I - 1][J - 1] = landuse[I - 1][J] = landuse[I][J - 1] = 14;
		ter_body_id[I][J] = (char)r.body;
		build();
		SCOPED_TRACE("body " + std::to_string(r.body) + " extra water " + std::to_string(r.extra_water));
		EXPECT_EQ(PLOT_planetex[I][J], 7000);
		expect_layers(r.tex, r.alpha);
	}
}

TEST_F(BorderCells, FourTexturesGiveThreeSingleCorners)
{
	corners(2, 3, 4, 5);
	build();
	expect_layers({2, 3, 4, 5}, {mask(3, 8), mask(4, 5), mask(5, 6)});
}

TEST_F(BorderCells, TwoWatersMeetingDrawTheLowest)
{
	corners(14, 14, 15, 15);
	build();
	EXPECT_EQ(PLOT_planetex[I][J], 0);
	EXPECT_EQ(BORD_planetex[I][J][1], 9999);
}

TEST_F(BorderCells, CustomTexturesAndMissingImagesTakeNoPart)
{
	corners(2, 1005, 4, 4);
	build();
	EXPECT_EQ(PLOT_planetex[I][J], landuse[I][J] == 2 ? 2 : 0);
	EXPECT_EQ(PLOT_planetex[I][J + 1], 1005);  // custom textures pass through

	// Texture 4 has no image: its cells draw with texture 0 and blend as texture 0.
	SetUp();
	corners(2, 2, 4, 4);
	landuse[I + 5][J + 5] = landuse[I + 5][J + 6] = landuse[I + 6][J + 6] = landuse[I + 6][J + 5] = 4;
	char used[49] = {};
	TERRAIN_normals_and_codes(used);
	EXPECT_TRUE(used[2] && used[4] && !used[3]);
	int stand_in[49];
	for (int t = 0; t < 49; t++) stand_in[t] = t == 4 ? 0 : t;
	TERRAIN_border_cells(stand_in);
	EXPECT_EQ(PLOT_planetex[I + 5][J + 5], 0);
	EXPECT_EQ(PLOT_planetex[I][J], 7000);
	expect_layers({0, 2, 9999, 9999}, {mask(2, 2), 9999, 9999});
}

TEST_F(BorderCells, NormalsLeanAwayFromTheSlope)
{
	// The ground rises 10 m a cell towards the east (i along x); j runs north.
	for (int i = 0; i < REGION_IDIM; i++)
		for (int j = 0; j < REGION_JDIM; j++) {
			planexyz[i][j][0] = 100.0f * (float)i;
			planexyz[i][j][1] = 10.0f * (float)i;
			planexyz[i][j][2] = -100.0f * (float)j;
		}
	build();
	// Heights count four times: the normal of a 40-in-100 slope.
	float len = sqrtf(40.0f * 40.0f + 100.0f * 100.0f);
	EXPECT_NEAR(planenrml[5][5][0], -40.0f / len, 1e-5);
	EXPECT_NEAR(planenrml[5][5][1], 100.0f / len, 1e-5);
	EXPECT_NEAR(planenrml[5][5][2], 0.0f, 1e-6);
	// The last row has no neighbour beyond it: straight up.
	EXPECT_FLOAT_EQ(planenrml[450][5][1], 1.0f);
}

// ---------------------------------------------------------------- folder choice

class TerrainFolders : public ::testing::Test {
protected:
	std::string kept_bmp;
	std::filesystem::path dir;
	void SetUp() override
	{
		RT_reset_records();
		kept_bmp = bmp_path;
		dir = vl_test::make_temp_folder("vl_terrain_folders");
		bmp_path = dir.string() + "/";
		stl.tex_path[3] = "terrain:grass-90+90 -180+180:0_000";
	}
	void TearDown() override { bmp_path = kept_bmp; }
	void folder(const std::string& name) { std::filesystem::create_directories(dir / "terrain" / name); }
	std::string chosen(float lat, float lon)
	{
		std::string b = "none", c1 = "none", c2, c3, c4;
		border_get_tex_paths(3, &b, &c1, &c2, &c3, &c4, lat, lon);
		return b;
	}
};

TEST_F(TerrainFolders, SmallestFittingFolderWins)
{
	folder("grass-90+90 -180+180");
	folder("grass+30+60 -010+040");
	folder("grass_dry+40+50 +000+010");  // another texture's folder
	folder("grass+4x+50 +000+010");      // a tag that does not read
	folder("grass+40+50 +000+010 old");  // more than a tag
	EXPECT_EQ(chosen(45, 5), "terrain:grass+30+60 -010+040:0_000.bmp");
	EXPECT_EQ(chosen(45, 45), "terrain:grass-90+90 -180+180:0_000.bmp");
	std::string b, c1, c2, c3, c4;
	border_get_tex_paths(3, &b, &c1, &c2, &c3, &c4, 45, 5);
	EXPECT_EQ(c3, "terrain:grass+30+60 -010+040:0_000_C3.bmp");
	EXPECT_EQ(c4, "terrain:grass+30+60 -010+040:0_000_C4.bmp");
}

TEST_F(TerrainFolders, EqualAreasGoByNameAndNoFitLeavesThePaths)
{
	folder("grass+40+50 +000+010");
	folder("grass+40+50 -005+005");
	EXPECT_EQ(chosen(45, 3), "terrain:grass+40+50 +000+010:0_000.bmp");  // '+' sorts before '-'
	EXPECT_EQ(chosen(-45, 3), "none");
}

// ---------------------------------------------------------------- in range and water

class TerrainRange : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		// A square grid of 100 m cells around the origin: x = 100 (i - 200), z = -100 (j - 200).
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) {
				planexyz[i][j][0] = 100.0f * (float)(i - 200);
				planexyz[i][j][2] = -100.0f * (float)(j - 200);
			}
		env.lo_x = -20000, env.hi_x = 25000, env.lo_z = -20000, env.hi_z = 20000;
		// Cone corners clockwise seen from above (x east, z south): a 4 km square north-east.
		ren.x0_cone_ground = 0, ren.z0_cone_ground = 0;
		ren.x1_cone_ground = 0, ren.z1_cone_ground = -4000;
		ren.x2_cone_ground = 4000, ren.z2_cone_ground = -4000;
		ren.x3_cone_ground = 4000, ren.z3_cone_ground = 0;
		ren.i1_plot = 150, ren.i2_plot = 260, ren.j1_plot = 150, ren.j2_plot = 260;
		atm.vis_ground = 100000.0f;
		dis_fog_avail = 0;
		memset(ter_inrange, 7, sizeof(ter_inrange));
	}
	// The cell whose corner B lies at (x, z).
	static int at(float x, float z) { return ter_inrange[(int)lroundf(x / 100.0f) + 200][(int)lroundf(-z / 100.0f) + 199]; }
};

TEST_F(TerrainRange, CellsInsideTheConeAndItsMargin)
{
	TERRAIN_cells_in_range(0);
	float buf = ren.cone_buffer_ground;
	EXPECT_NEAR(buf, sqrtf(300.0f * 300.0f + 200.0f * 200.0f), 0.01f);  // one tile cell: 45 km / 150, 40 km / 200
	EXPECT_EQ(at(2000, -2000), 1);
	EXPECT_EQ(at(-300, -2000), 1);   // within the margin west of the cone
	EXPECT_EQ(at(-500, -2000), 0);   // beyond it
	EXPECT_EQ(at(2000, 300), 1);
	EXPECT_EQ(at(2000, 500), 0);
	EXPECT_EQ(at(6000, -2000), 0);   // outside the box
	// The box is held within the region.
	EXPECT_FLOAT_EQ(ren.xyz_lo_cone_ground[0], -buf);
	EXPECT_FLOAT_EQ(ren.xyz_hi_cone_ground[2], buf);
	// Cells outside the window keep what they had.
	EXPECT_EQ(ter_inrange[100][100], 7);
}

TEST_F(TerrainRange, CellIsJudgedByCornerB)
{
	TERRAIN_cells_in_range(0);
	// Cell (i, j) with corner A just inside the cone's south edge but corner B one cell north:
	// the cell north of the far edge (z = -4000) has A inside, B beyond the margin.
	int i = 220, j = 240;  // A at z = -4000, B at z = -4100
	EXPECT_EQ(ter_inrange[i][j], 1);  // B lies within the margin
	EXPECT_EQ(ter_inrange[i][243], 0);  // A at -4300 inside the box, B at -4400 beyond it
}

TEST_F(TerrainRange, FogRadiusReplacesTheNearAndFarEdges)
{
	dis_fog_avail = 1;
	atm.vis_ground = 1000.0f;
	ren.view_xyz[0] = 2000, ren.view_xyz[2] = -2000;
	TERRAIN_cells_in_range(0);
	float reach = ren.cone_buffer_ground + 1000.0f;
	EXPECT_FLOAT_EQ(ren.cone_dissqr_ground, reach * reach);
	EXPECT_EQ(at(2000, -2000), 1);
	EXPECT_EQ(at(2000, -2000 - 1300), 1);
	EXPECT_EQ(at(2000, -2000 - 1400), 0);
	EXPECT_EQ(at(3300, -2000), 1);
	EXPECT_EQ(at(3500, -2000), 0);
}

TEST_F(TerrainRange, AllMarksTheWholeWindow)
{
	TERRAIN_cells_in_range(1);
	EXPECT_EQ(ter_inrange[150][150], 1);
	EXPECT_EQ(ter_inrange[260][260], 1);
	EXPECT_EQ(ter_inrange[261][260], 7);
}

TEST(TerrainWater, DriftWrapsAndMapPlacementFollowsTheMap)
{
	RT_reset_records();
	atm.wave_speed = 10.0f;
	atm.wave_dir = 90;  // towards the east
	mnw.prd_FM = 0.5f;
	ren.wave_osx_units = 998.0f;
	TERRAIN_place_water(3);
	EXPECT_NEAR(ren.wave_osx_units, -997.0f, 1e-3);
	EXPECT_NEAR(ren.wave_osz_units, 0.0f, 1e-3);
	EXPECT_NEAR(ren.sin_wave_psi_tpu, 0.01f, 1e-6);
	EXPECT_NEAR(ren.cos_wave_psi_tpu, 0.0f, 1e-6);
	float p[3] = {ren.wave_osx_units, 55.0f, ren.wave_osz_units}, st[2];
	ret_water_st(p, st);
	EXPECT_FLOAT_EQ(st[0], 0.0f);
	EXPECT_FLOAT_EQ(st[1], 0.0f);

	mnw.map_pix_per_meter = 0.01f, mnw.map_os_x = 500.0f, mnw.map_os_z = 300.0f;
	TERRAIN_place_water(2);
	EXPECT_FLOAT_EQ(ren.wave_osx_units, -5.0f);
	EXPECT_FLOAT_EQ(ren.wave_osz_units, 3.0f);
	EXPECT_NEAR(ren.sin_wave_psi_tpu, 1.0f, 1e-6);  // one repeat a map pixel at this scale
}

// ---------------------------------------------------------------- surface layers

TEST(TerrainLayers, SeaStateAndFrame)
{
	RT_reset_records();
	struct row {
		float wind, waves, phase, dt;
		int tex;
		float phase_after;
	} rows[] = {
	    {0, 0, 0.0f, 0.0f, 251, 0.0f},      // calm: state 0, frame 0
	    {20, 0, 0.0f, 0.0f, 347, 0.0f},     // sea 2: the roughest state
	    {0, 0.4f, 0.0f, 0.0f, 251 + 16 * 2, 0.0f},  // 1.5 x 0.4 = 0.6, x 3 = 1.8: state 2
	    {5, 0, 0.5f, 0.0f, 251 + 16 * 2 + 8, 0.5f},  // half way through the frames (7.5 rounds up)
	    {0, 0, 0.99f, 0.05f, 251, 0.015f},  // the phase wraps
	};
	for (const row& r : rows) {
		atm.set_wind_spd_kts[0] = r.wind;
		atm.wave_height = r.waves;
		water_phase = r.phase;
		mnw.prd_FM = r.dt;
		EXPECT_EQ(water_tex(), r.tex) << "wind " << r.wind << " waves " << r.waves << " phase " << r.phase;
		EXPECT_NEAR(water_phase, r.phase_after, 1e-5);
	}
}

TEST(TerrainLayers, CoordinateRules)
{
	RT_reset_records();
	ren.view_xyz[0] = 100, ren.view_xyz[2] = 200;
	ren.reflect_ds_dx = 0.01f, ren.reflect_ds_dz = 0.002f, ren.reflect_dt_dx = -0.003f, ren.reflect_dt_dz = 0.02f;
	ren.light_x_cen = -50, ren.light_z_cen = 10;
	ren.light_ds_dx = 0.05f, ren.light_ds_dz = 0.0f, ren.light_dt_dx = 0.0f, ren.light_dt_dz = 0.05f;
	ren.shad_yc = 1000, ren.lgt_dx_by_dy = 0.5f, ren.lgt_dz_by_dy = -0.25f;
	ren.shad_x1 = -1000, ren.shad_z1 = -2000, ren.shad_dspm = 0.001f, ren.shad_dtpm = 0.0005f;
	ren.wave_osx_units = 10, ren.wave_osz_units = 20;
	ren.sin_wave_psi_tpu = 0.006f, ren.cos_wave_psi_tpu = 0.008f;
	const float p[3] = {110, 400, 230};
	float st[2];
	ret_reflect_st(p, st);
	EXPECT_FLOAT_EQ(st[0], 0.5f + 10 * 0.01f + 30 * 0.002f);
	EXPECT_FLOAT_EQ(st[1], 0.5f - 10 * 0.003f + 30 * 0.02f);
	ret_lite_st(p, st);
	EXPECT_FLOAT_EQ(st[0], 0.5f + 160 * 0.05f);
	EXPECT_FLOAT_EQ(st[1], 0.5f + 220 * 0.05f);
	ret_shadow_st(p, st);  // 600 m below the shadow plane: moved along the light first
	EXPECT_FLOAT_EQ(st[0], (600 * 0.5f + 1110) * 0.001f);
	EXPECT_FLOAT_EQ(st[1], (-600 * 0.25f + 2230) * 0.0005f);
	ret_water_st(p, st);
	EXPECT_FLOAT_EQ(st[0], 100 * 0.008f - 210 * 0.006f);
	EXPECT_FLOAT_EQ(st[1], 100 * 0.006f + 210 * 0.008f);
}

}  // namespace
