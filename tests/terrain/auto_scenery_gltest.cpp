// Trees over forest land on a real OpenGL context (Xvfb): the installation's mixed-forest land
// texture laid on a flat square of cells and its own tree rules drawn by the scene's object
// pass, seen from low over the ground by day. The picture is kept against a reviewed
// reference (tests/terrain/reference; VL_WRITE_REFERENCES=1 writes it: look at it before
// committing), and each tree the rules place shows where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/auto_scenery.h"
#include "render/hl_cus_spec.h"
#include "render/tex_specs.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

const int W = 320, H = 240;   // the picture
const int N = 6;              // cells each way
const float S = 150.0f;       // cell size, m
const int LU = 3, TEX = 7;    // the land use of the cells and its texture
const float EYE[3] = {0.5f * N * S, 30.0f, 40.0f};  // south of the cells, 30 m up
const float PITCH = 8.0f;     // degrees down, looking north
const std::string FOREST = "terrain:forest_mixed-90+90 -180+180:0_000";

class TreesGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("auto_scenery_gl");
		GFXT_window_1024x768();
		app_path = tmp;  // the bitmaps come from the installation's folder, named relative to it
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		ren.num_tex_units = 1;
		ren.shadow_final_tex = 0;
		// The tree atlas, the six forest layers and the forest land texture with its rules.
		ASSERT_EQ(OGL_texbmp(-100, 379, -112, "world:trees:tree_side.bmp"), 1);
		ASSERT_EQ(OGL_texbmp(-100, 380, -112, "world:trees:tree1_0_0.bmp"), 1);
		for (int n = 1; n <= 5; n++)
			ASSERT_EQ(OGL_texbmp(-100, 380 + n, -111, "world:trees:tree1_" + std::to_string(n) + "_0.bmp"), 1);
		ASSERT_EQ(OGL_texbmp(-100, TEX, -108, FOREST + ".bmp"), 1);
		init_tex_specs();
		grab_tex_specs(bmp_path + FOREST + ".txt", TEX);
		ASSERT_FALSE(ag[TEX][1].obj.empty()) << "the forest texture has no tree rules";
		// The single trees alone: the forest patches' crowns, 200 m wide and up to 18 m up,
		// would hide them (the patches have tests of their own).
		ag[TEX][2].obj.clear();
		ASSERT_TRUE(GFXT_alerts().empty()) << GFXT_alerts()[0].lines[0];
		// A fixed, well spread table of draws in place of the random start-up one.
		for (int n = 0; n < 10000; n++) randrat[n] = fmodf(0.6180339f * (float)n, 1.0f);
		memset(ter_inrange, 0, sizeof(ter_inrange));
		memset(is_apt, 0, sizeof(is_apt));
		memset(PLOT_planetex, 0, sizeof(PLOT_planetex));
		for (int i = 0; i <= N; i++)
			for (int j = 0; j <= N; j++) {
				planexyz[i][j][0] = S * (float)i;
				planexyz[i][j][1] = 0.0f;
				planexyz[i][j][2] = -S * (float)j;
				landuse[i][j] = LU;
				buc[i][j] = buc_struct{};
				if (i < N && j < N) ter_inrange[i][j] = 1;
			}
		ren.tex_of_use[LU] = TEX;
		ren.i1_plot = ren.j1_plot = 0, ren.i2_plot = ren.j2_plot = N - 1;
		ren.ic_plot = N / 2, ren.jc_plot = 0;
		ren.aglevel = 5, ren.agdist = 20;
		ren.lite_rat_on = 0.0f;
		ren.lgt_dx_by_dy = 0.3f, ren.lgt_dz_by_dy = 0.2f;  // the sun high in the south-west
		atm.vis_rep = 1e6f;
		msc.loc_apt_wrl = -1;
		stg.drawobjects = 0;  // no airport here: no edge figures
		col_rgb[0][0] = col_rgb[0][1] = col_rgb[0][2] = 1.0f;
	}
	void TearDown() override
	{
		init_tex_specs();
		memset(randrat, 0, sizeof(randrat));
		memset(ter_inrange, 0, sizeof(ter_inrange));
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
	// The view's matrices: a 50-degree-high frustum from the eye, pitched down, looking north.
	static void view()
	{
		glViewport(0, 0, W, H);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		const float n = 2.0f, h = n * tanf(25.0f * 0.017453292f), w = h * (float)W / (float)H;
		glFrustum(-w, w, -h, h, n, 5000.0f);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glRotatef(PITCH, 1, 0, 0);
		glTranslatef(-EYE[0], -EYE[1], -EYE[2]);
	}
	// The forest land under the sky, then the scene's object pass over it.
	static rgb_picture draw()
	{
		view();
		glFogi(GL_FOG_MODE, GL_LINEAR);
		glFogf(GL_FOG_START, 1e5f);
		glFogf(GL_FOG_END, 2e5f);
		glClearColor(0.55f, 0.7f, 0.9f, 1);
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_setstate(1, 1, 3, 4, 8, 10);
		OGL_setcolorRGBA(1, 1, 1, 1, 0);
		OGL_bind(TEX, 0);
		glDisable(GL_CULL_FACE);
		glBegin(GL_QUADS);
		for (int i = 0; i < N; i++)
			for (int j = 0; j < N; j++) {
				const int c[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
				for (const auto& k : c) {
					// The texture spans four cells across, one along.
					glTexCoord2f(0.25f * (float)(i % 4 + k[0]), (float)k[1]);
					glVertex3fv(planexyz[i + k[0]][j + k[1]]);
				}
			}
		glEnd();
		glEnable(GL_CULL_FACE);
		plot_cus_spec();
		glFinish();
		return GL_read_picture(0, 0, W, H);
	}
	// The picture's pixel (column, row from the top) of a world point; false when off the picture
	// or behind the eye.
	static bool project(const float p[3], int* x, int* y)
	{
		GLfloat m[16], q[16];
		view();
		glGetFloatv(GL_MODELVIEW_MATRIX, m);
		glGetFloatv(GL_PROJECTION_MATRIX, q);
		float e[4], c[4];
		for (int r = 0; r < 4; r++) e[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
		for (int r = 0; r < 4; r++) c[r] = q[r] * e[0] + q[4 + r] * e[1] + q[8 + r] * e[2] + q[12 + r] * e[3];
		if (c[3] <= 0.0f) return false;
		*x = (int)floorf((c[0] / c[3] * 0.5f + 0.5f) * (float)W);
		*y = H - 1 - (int)floorf((c[1] / c[3] * 0.5f + 0.5f) * (float)H);
		return *x >= 0 && *x < W && *y >= 0 && *y < H;
	}
	static int difference(const rgb_picture& a, const rgb_picture& b, int x, int y)
	{
		size_t k = ((size_t)y * W + (size_t)x) * 3;
		return abs(a.rgb[k] - b.rgb[k]) + abs(a.rgb[k + 1] - b.rgb[k + 1]) + abs(a.rgb[k + 2] - b.rgb[k + 2]);
	}
};

TEST_F(TreesGL, TreesStandOnForestLandWhereTheirRulesPlaceThem)
{
	const rgb_picture with_trees = draw();
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/terrain/reference/trees_on_forest.png", with_trees);

	// The same ground and forest patches without the single trees.
	const std::vector<ag_obj_struct> tree_rules = ag[TEX][1].obj;
	ag[TEX][1].obj.clear();
	const rgb_picture without = draw();
	ag[TEX][1].obj = tree_rules;

	// Every tree the rules place in the nearer half of the cells shows at half its height over
	// its foot; from the next cell north the forest patches may hide it.
	int placed = 0, seen = 0;
	for (int i = 0; i < N; i++)
		for (int j = 0; j < N / 2; j++)
			for (int k = 0; k < (int)tree_rules.size(); k++) {
				float p[3], r;
				if (!AUTO_place(i, j, 1, k, p, &r)) continue;
				p[1] += 7.0f;
				int x, y;
				if (!project(p, &x, &y)) continue;
				placed++;
				int best = 0;
				for (int dx = -1; dx <= 1; dx++)
					for (int dy = -1; dy <= 1; dy++)
						if (x + dx >= 0 && x + dx < W && y + dy >= 0 && y + dy < H)
							best = std::max(best, difference(with_trees, without, x + dx, y + dy));
				seen += best > 30;
			}
	EXPECT_GE(placed, 6) << "too few trees in view to judge";
	EXPECT_GE(seen * 10, placed * 8) << seen << " of " << placed << " trees show where they stand";
}

}  // namespace
