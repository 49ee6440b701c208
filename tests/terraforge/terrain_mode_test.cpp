// The terrain and land-use mode without a display: painting with the brush and its reach,
// orienting custom patches, moving, copying and regularising vertices, and the elevation units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "support/tf_support.h"
#include "world/INITNAV.h"

using namespace terraforge;
static terraforge::stg_struct& ts = terraforge::stg;

namespace {

class TerrainMode : public ::testing::Test {
protected:
	void SetUp() override
	{
		app_kind = APP_TERRAFORGE;
		tf_record_alerts();
		tf_start_blank();
		for (int i = 0; i <= 150; i++)
			for (int j = 0; j <= 200; j++) landuse[i][j] = 8;
		mnw.win_x = mnw.win_y = 0;
		mnw.map_x1_pix = 256, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
		mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
		WRL_project_tile();
		tex_app_size = 1;
	}
	void TearDown() override { ALERT_SetTestHook(nullptr); }
	// The middle of cell (i, j) on the map, and vertex (i, j).
	static void cell_point(int i, int j, float* x, float* y)
	{
		*x = 0.25f * (plotxyz[i][j][0] + plotxyz[i + 1][j][0] + plotxyz[i][j + 1][0] + plotxyz[i + 1][j + 1][0]);
		*y = 0.25f * (plotxyz[i][j][1] + plotxyz[i + 1][j][1] + plotxyz[i][j + 1][1] + plotxyz[i + 1][j + 1][1]);
	}
	// A brush stroke of tool 5 or 6 in cell (i, j), the vertex (vi, vj) selected at the press.
	static void stroke(int tool, int vi, int vj, int i, int j, int clicked)
	{
		ts.map_i_elev = vi, ts.map_j_elev = vj;
		float x, y;
		cell_point(i, j, &x, &y);
		WRL_brush(tool, x, y, clicked);
	}
	static void vertex_point(int i, int j, float* x, float* y)
	{
		*x = plotxyz[i][j][0];
		*y = plotxyz[i][j][1];
	}
};

}  // namespace

TEST_F(TerrainMode, PaintCustomPatch)
{
	tex_app_size = 3;
	ts.map_tex_app = 7;
	stroke(6, 10, 20, 10, 20, 1);
	for (int a = 10; a <= 12; a++)
		for (int b = 20; b <= 22; b++) {
			EXPECT_EQ(landuse[a][b], 1007) << a << "," << b;
			EXPECT_EQ(tex_polys[a][b], 2);
			EXPECT_EQ(i_in[a][b], a - 10);
			EXPECT_EQ(j_in[a][b], b - 20);
		}
	EXPECT_EQ(landuse[13][20], 8);
	EXPECT_EQ(landuse[10][23], 8);
	const float expect[4][2] = {{1 / 3.f, 2 / 3.f}, {1 / 3.f, 1}, {2 / 3.f, 1}, {2 / 3.f, 2 / 3.f}};
	for (int c = 0; c < 4; c++)
		for (int k = 0; k < 2; k++) EXPECT_NEAR(planest[11][22][c][k], expect[c][k], 1e-6) << c;
	EXPECT_EQ(ts.show_tex, 1);

	// Sea water turns the textures off; any other class back on.
	tex_app_size = 1;
	ts.map_tex_app = 15 - 97;
	stroke(6, 30, 30, 30, 30, 1);
	EXPECT_EQ(landuse[30][30], 15);
	EXPECT_EQ(tex_polys[30][30], 0);
	EXPECT_EQ(ts.show_tex, 0);
	ts.map_tex_app = 8 - 97;
	stroke(6, 31, 30, 31, 30, 1);
	EXPECT_EQ(ts.show_tex, 1);
}

TEST_F(TerrainMode, BrushEdgesAndReach)
{
	tex_app_size = 10;
	ts.map_tex_app = 40 - 97;
	stroke(6, 147, 60, 147, 60, 1);
	int columns = 0;
	for (int a = 140; a <= 150; a++) columns += landuse[a][60] == 40;
	EXPECT_EQ(columns, 3);
	EXPECT_EQ(landuse[150][60], 8);  // the last column of vertices is never painted

	// Cells beyond the grid's last row still anchor the brush at the row below it.
	tex_app_size = 1;
	ts.map_tex_app = 41 - 97;
	ts.map_i_elev = 20, ts.map_j_elev = 199;
	WRL_brush(6, plotxyz[20][200][0] + 1.0f, plotxyz[20][200][1] + 3.0f, 1);
	EXPECT_EQ(landuse[20][199], 8);
	EXPECT_EQ(landuse[20][200], 8);

	// The brush reaches only cells within 2 of the vertex selected at the press.
	ts.map_tex_app = 42 - 97;
	stroke(6, 10, 20, 30, 20, 1);
	EXPECT_EQ(landuse[30][20], 8);
	stroke(6, 10, 20, 12, 22, 1);
	EXPECT_EQ(landuse[12][22], 42);
}

TEST_F(TerrainMode, FourTurnsReturnThePatch)
{
	tex_app_size = 3;
	ts.map_tex_app = 2;
	stroke(6, 50, 50, 50, 50, 1);
	float start[3][3][4][2];
	for (int a = 0; a < 3; a++)
		for (int b = 0; b < 3; b++) std::memcpy(start[a][b], planest[50 + a][50 + b], sizeof start[a][b]);
	stroke(5, 50, 50, 50, 50, 1);
	EXPECT_GT(std::fabs(planest[50][50][0][0] - start[0][0][0][0]) + std::fabs(planest[50][50][0][1] - start[0][0][0][1]), 0.1f);
	stroke(5, 50, 50, 50, 50, 0);  // a drag without a click only re-anchors
	for (int turn = 0; turn < 3; turn++) stroke(5, 50, 50, 50, 50, 1);
	for (int a = 0; a < 3; a++)
		for (int b = 0; b < 3; b++)
			for (int c = 0; c < 4; c++)
				for (int k = 0; k < 2; k++) EXPECT_NEAR(planest[50 + a][50 + b][c][k], start[a][b][c][k], 1e-6);
}

TEST_F(TerrainMode, MoveCopyAndRegularise)
{
	// Moving vertex (0, 57) keeps it on the west edge.
	ts.map_mode = 1;
	float x, y;
	vertex_point(0, 57, &x, &y);
	WRL_map_press(x, y, 1, 1);
	ASSERT_EQ(ts.map_i_elev, 0);
	ASSERT_EQ(ts.map_j_elev, 57);
	WRL_map_press(x + 30.0f, y + 2.0f, 0, 0);
	EXPECT_EQ(planelon[0][57], -119.0f);
	EXPECT_NEAR(planelat[0][57], ret_lat(y + 2.0f), 1e-5);
	EXPECT_EQ(ts.env_dirty, 1);

	// Copying gives the vertices passed over the first vertex's elevation.
	ts.map_mode = 3;
	planexyz[20][20][1] = 345;
	vertex_point(20, 20, &x, &y);
	WRL_map_press(x, y, 1, 1);
	vertex_point(22, 21, &x, &y);
	WRL_map_press(x, y, 0, 0);
	EXPECT_EQ(planexyz[22][21][1], 345.0f);

	// Regularising from (10, 10) puts (12, 13) on its lattice place.
	ts.map_mode = 4;
	planelat[10][10] += 0.001f;
	planelon[12][13] += 0.002f;
	WRL_project_tile();
	vertex_point(10, 10, &x, &y);
	WRL_map_press(x, y, 1, 1);
	float lat_ref = planelat[10][10], lon_ref = planelon[10][10];
	vertex_point(12, 13, &x, &y);
	WRL_map_press(x, y, 0, 0);
	EXPECT_NEAR(planelat[12][13], lat_ref + 3.0f / 200, 1e-5);
	EXPECT_NEAR(planelon[12][13], lon_ref + 2.0f / 150, 1e-5);
}

TEST_F(TerrainMode, ElevationUnits)
{
	ts.units = 625;
	EXPECT_NEAR(WRL_ele_shown(100), 328.08f, 0.01f);
	EXPECT_NEAR(WRL_ele_metres(1000), 304.8f, 1e-3);
	ts.units = 626;
	EXPECT_EQ(WRL_ele_shown(100), 100.0f);
	EXPECT_EQ(WRL_ele_metres(1000), 1000.0f);
}
