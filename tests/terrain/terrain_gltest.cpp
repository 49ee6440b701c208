// The terrain drawn on a real OpenGL context (Xvfb, software renderer): a 4 x 4 window of
// 100 m cells seen straight down, with solid-colour land-use textures loaded through the
// region set-up from a temporary bitmap folder. Pixel (100 i + 50, 100 j + 50) is the centre
// of cell (i, j).
#include <gtest/gtest.h>

#include <cmath>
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
#include "render/hl_terrain.h"
#include "render/hl_world_render.h"
#include "render/terrain_layers.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"

namespace {

struct pixel {
	int r, g, b;
};

const char* const NAMES[5] = {"sea", "red", "green", "blue", "yellow"};
const unsigned char COLOURS[5][3] = {{0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
// Grey level of each mask image's quadrants, in the order (0,0), (0,1), (1,1), (1,0); C4 uses
// the first two for its quadrants (0,0) and (1,0).
const int LEVELS[4][4] = {{60, 100, 140, 180}, {50, 90, 130, 170}, {40, 80, 160, 128}, {200, 220, 0, 0}};

// SetUp opens a context, writes the bitmaps and fills the region. A test that draws calls
// init_world_rendering first, because that fills PLOT_planetex from the land uses; only then can
// it overwrite the 4 x 4 window through plain() and single assignments, set the view, draw and
// read pixels back.
class TerrainGL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		RT_reset_records();
		tmp = GFXT_reset_drawing_state("terrain_gl");
		app_path = tmp;
		bmp_path = tmp;
		mnw.prd_FM = 0.05f;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		// The loader keeps textures it holds as loaded, but each test opens a context of its own.
		// Dropping that memory makes init_world_rendering read them into the new context.
		TERRAIN_reset_loaded();
		ren.num_land_texes = 5;
		ren.tex_of_use[15] = 0;
		// Codes run one ahead of the textures: code 2 draws red (texture 1) and code 5 yellow
		// (texture 4), while 15 stands apart for the sea (texture 0).
		for (int t = 1; t < 5; t++) ren.tex_of_use[t + 1] = t;  // codes 2 to 5
		ren.tex_is_water[0] = 1;
		for (int t = 0; t < 5; t++) {
			stl.tex_path[t] = std::string("terrain:") + NAMES[t] + "-90+90 -180+180:0_000";
			// Red alone is twice as wide as high, so the set-up test can tell a tile count of 2
			// from the 1 of the square images.
			write_texture(t, t == 1 ? 32 : 16);
		}
		// A flat region of 100 m cells: x = 100 i, z = -100 j.
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++) {
				planexyz[i][j][0] = 100.0f * (float)i;
				planexyz[i][j][1] = 0.0f;
				planexyz[i][j][2] = -100.0f * (float)j;
				landuse[i][j] = 2;
				ter_body_id[i][j] = 0;
			}
		// Every texture in use: a cell of each over a ground of texture 1.
		const int corner[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		// All four corners of a cell get the same code, so the cell is wholly of that land use:
		// cell (9, 9) has code 5 everywhere and must come out as texture 4.
		for (int k = 0; k < 4; k++) {
			landuse[20 + corner[k][0]][20 + corner[k][1]] = 15;
			landuse[30 + corner[k][0]][30 + corner[k][1]] = 3;
			landuse[40 + corner[k][0]][40 + corner[k][1]] = 4;
			landuse[9 + corner[k][0]][9 + corner[k][1]] = 5;
		}
		ren.current_alpha = 1.0f;
		ren.num_tex_units = ren.num_tex_units > 0 ? ren.num_tex_units : 2;
		ren.wat_rgb[0] = 0.2f, ren.wat_rgb[1] = 0.4f, ren.wat_rgb[2] = 0.6f;
		// White sea images leave the water colour as it is: 0.2, 0.4 and 0.6 of 255 give the 51,
		// 102 and 153 expected on screen.
		solid_texture("white", 255, 255, 255);
		for (int n = 251; n <= 362; n++) ASSERT_EQ(OGL_texbmp(-100, n, -108, "white.bmp"), 1);
	}
	void TearDown() override { MACIBM_releasecontext(); }

	std::string folder(int t) { return tmp + "terrain/" + NAMES[t] + "-90+90 -180+180/"; }
	static std::vector<unsigned char> solid(int w, int h, int r, int g, int b)
	{
		std::vector<unsigned char> rgb((size_t)w * h * 3);
		for (size_t k = 0; k < rgb.size(); k += 3) rgb[k] = (unsigned char)r, rgb[k + 1] = (unsigned char)g, rgb[k + 2] = (unsigned char)b;
		return rgb;
	}
	void solid_texture(const std::string& name, int r, int g, int b)
	{
		GFXT_write_bytes(tmp + name + ".bmp", GFXT_bmp_bytes(8, 8, solid(8, 8, r, g, b)));
	}
	// Writes texture t's plain colour image, w pixels wide, and its four grey mask images C1 to C4
	// from LEVELS. The set-up later turns those greys into alpha through win_gamma.
	void write_texture(int t, int w)
	{
		std::filesystem::create_directories(folder(t));
		const unsigned char* c = COLOURS[t];
		GFXT_write_bytes(folder(t) + "0_000.bmp", GFXT_bmp_bytes(w, 16, solid(w, 16, c[0], c[1], c[2])));
		for (int m = 0; m < 4; m++) {
			std::vector<unsigned char> rgb((size_t)16 * 16 * 3);
			const int qx[4] = {0, 0, 1, 1}, qy[4] = {0, 1, 1, 0};
			for (int q = 0; q < 4; q++) {
				// C1 to C3 hold four 8 x 8 squares: q = 2 fills x 8 to 15 and y 8 to 15. C4 holds
				// two side by side, q = 1 at x 8 to 15 and y 0 to 7, and the rest of it stays 0.
				int x0 = (m == 3 ? q : qx[q]) * 8, y0 = (m == 3 ? 0 : qy[q]) * 8;
				if (m == 3 && q > 1) break;
				for (int y = y0; y < y0 + 8; y++)
					for (int x = x0; x < x0 + 8; x++)
						for (int k = 0; k < 3; k++) rgb[((size_t)y * 16 + x) * 3 + k] = (unsigned char)LEVELS[m][q];
			}
			GFXT_write_bytes(folder(t) + "0_000_C" + std::to_string(m + 1) + ".bmp", GFXT_bmp_bytes(16, 16, rgb));
		}
	}
	// Straight down on the window of cells 0 to 3, one pixel a metre, daylight without fog.
	void view_from_above()
	{
		ren.i1_plot = ren.j1_plot = 0;
		ren.i2_plot = ren.j2_plot = 3;
		ren.ic_plot = 0;
		glViewport(0, 0, 400, 400);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glOrtho(0, 400, 0, 400, -1000, 1000);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		// Turning 90 degrees about x maps world -z to screen y and height to depth, so a point at
		// z = -150 lands on pixel row 150 and north is up.
		glRotatef(90, 1, 0, 0);
		light0(1.0f);
		glFogi(GL_FOG_MODE, GL_LINEAR);
		// Fog begins far beyond the 1000 m depth of the view, so it cannot tint the colours the
		// tests compare.
		glFogf(GL_FOG_START, 1e6f);
		glFogf(GL_FOG_END, 2e6f);
		glClearColor(1, 0, 1, 1);
		// glClear obeys the depth mask. With depth writes off, the old depths would stay and could
		// hide the ground drawn next.
		glDepthMask(GL_TRUE);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	}
	// Lights the ground evenly whatever its normals: no diffuse part, and the light model's own
	// ambient set to zero so it adds nothing. A white material then shows 255 times ambient, for
	// example about 25 at 0.1.
	static void light0(float ambient)
	{
		const float amb[4] = {ambient, ambient, ambient, 1}, none[4] = {0, 0, 0, 1};
		glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
		glLightfv(GL_LIGHT0, GL_DIFFUSE, none);
		glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
	}
	void draw()
	{
		terrain_grid_2d_3d(planexyz, 3, 1, 1);
		glFinish();
	}
	pixel at(int x, int y)
	{
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return {p[0], p[1], p[2]};
	}
	pixel cell(int i, int j) { return at(100 * i + 50, 100 * j + 50); }
	// Returns the alpha shared by all texels of a texture, or -1 when they differ. A texture
	// without an image leaves the one-byte buffer at its starting 7, so it is not mistaken for an
	// empty mask of alpha 0.
	static int alpha_of(int tex)
	{
		OGL_bind(tex, 0);
		GLint w = 0, h = 0;
		glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
		glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
		std::vector<unsigned char> a((size_t)(w > 0 ? w : 1) * (h > 0 ? h : 1), 7);
		glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, a.data());
		for (unsigned char v : a)
			if (v != a[0]) return -1;  // a mask quadrant is uniform here
		return a[0];
	}
	void plain(int t)
	{
		for (int i = 0; i < 4; i++)
			for (int j = 0; j < 4; j++) PLOT_planetex[i][j] = (unsigned short)t;
	}
};

TEST_F(TerrainGL, SetUpLoadsTexturesAndCutsTheirMasks)
{
	// Only blue's C2 goes, so its patterns 5 to 8 must be empty while pattern 1, cut from C3,
	// keeps its level; no alert is expected.
	std::filesystem::remove(folder(3) + "0_000_C2.bmp");
	init_world_rendering(4);
	EXPECT_TRUE(GFXT_alerts().empty());
	for (int t = 1; t < 5; t++) EXPECT_GT(ren.tex_vram[t], 0) << "texture " << t;
	EXPECT_EQ(ren.tex_vram[0], 0);  // water draws with the sea textures
	EXPECT_FLOAT_EQ(ren.tex_tiles[0], 1.0f);
	EXPECT_FLOAT_EQ(ren.tex_tiles[1], 2.0f);  // 32 wide, 16 high
	EXPECT_FLOAT_EQ(ren.tex_tiles[2], 1.0f);
	// Pattern p of texture 2 comes from the quadrant the pattern table names.
	const int image_of[15] = {0, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 3, 3};
	// Patterns count from 1, so entry 0 is padding. Pattern 6 of texture 2 is texture 7000 + 28 +
	// 5 = 7033, cut from image 1 (C2), quadrant 1: grey 90 before the gamma.
	const int quad_of[15] = {0, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
	for (int p = 1; p <= 14; p++)
		EXPECT_EQ(alpha_of(7000 + 14 * 2 + p - 1), win_gamma[LEVELS[image_of[p]][quad_of[p]]]) << "pattern " << p;
	// A missing mask image gives empty masks.
	for (int p = 5; p <= 8; p++) EXPECT_EQ(alpha_of(7000 + 14 * 3 + p - 1), 0) << "pattern " << p;
	EXPECT_EQ(alpha_of(7000 + 14 * 3 + 0), win_gamma[LEVELS[2][0]]);
}

TEST_F(TerrainGL, TexturesReloadOnlyWhenNeededAndMissingImagesDrawAsTextureZero)
{
	init_world_rendering(4);
	// With yellow's folder gone, any attempt to read it again would raise an alert, so silence on
	// the next call proves that the loaded texture was kept.
	std::filesystem::remove_all(folder(4));
	init_world_rendering(4);  // kept: nothing is read
	EXPECT_TRUE(GFXT_alerts().empty());
	EXPECT_EQ(PLOT_planetex[9][9], 4);
	mnw.tex_res += 1;  // another resolution: everything used is read again
	init_world_rendering(4);
	ASSERT_EQ(GFXT_alerts().size(), 1u);
	EXPECT_EQ(GFXT_alerts()[0].lines[0], "Could not open land-use texture!");
	EXPECT_EQ(GFXT_alerts()[0].type, 16);
	EXPECT_EQ(PLOT_planetex[9][9], 0);
	EXPECT_EQ(ren.tex_vram[4], 0);
}

TEST_F(TerrainGL, PassesDrawBaseCustomBorderAndWater)
{
	init_world_rendering(4);
	solid_texture("custom", 255, 0, 255);
	ASSERT_EQ(OGL_texbmp(-100, 1000, -108, "custom.bmp"), 1);
	plain(2);
	for (int i = 0; i < 4; i++) PLOT_planetex[i][0] = (unsigned short)(i + 1);  // red green blue yellow
	PLOT_planetex[0][1] = 1000;
	const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	memcpy(planest[0][1], st, sizeof(st));
	PLOT_planetex[1][1] = 0;  // water
	PLOT_planetex[2][1] = 7000;
	// Each overlay is paired with the mask in the same slot, and 9999 fills the unused slots. Mask
	// 7000 + 42 + 3 = 7045 is pattern 4 of texture 3, from quadrant 3 of C3, whose grey is 128.
	const unsigned short layers[4] = {1, 3, 9999, 9999}, alphas[4] = {1, 7000 + 14 * 3 + 3, 9999, 9999};
	memcpy(BORD_planetex[2][1], layers, sizeof(layers));
	memcpy(BORD_alphatex[2][1], alphas, sizeof(alphas));
	view_from_above();
	draw();
	const pixel want[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
	for (int i = 0; i < 4; i++) {
		pixel p = cell(i, 0);
		EXPECT_NEAR(p.r, want[i].r, 3) << "cell " << i;
		EXPECT_NEAR(p.g, want[i].g, 3) << "cell " << i;
		EXPECT_NEAR(p.b, want[i].b, 3) << "cell " << i;
	}
	pixel custom = cell(0, 1), water = cell(1, 1), border = cell(2, 1), rest = cell(3, 3);
	EXPECT_NEAR(custom.r, 255, 3);
	EXPECT_NEAR(custom.g, 0, 3);
	EXPECT_NEAR(custom.b, 255, 3);
	// Unlit water in the water colour times the (white) sea texture.
	EXPECT_NEAR(water.r, 51, 3);
	EXPECT_NEAR(water.g, 102, 3);
	EXPECT_NEAR(water.b, 153, 3);
	// The blue overlay over the red base, mixed by its mask's alpha (128 before the gamma).
	int a = win_gamma[128];
	// Blending leaves 255 - a of the red base and adds a of blue. Green is in neither layer and
	// stays near 0.
	EXPECT_NEAR(border.r, 255 - a, 6);
	EXPECT_NEAR(border.b, a, 6);
	EXPECT_NEAR(border.g, 0, 3);
	EXPECT_NEAR(rest.g, 255, 3);
	for (int i = 0; i < 4; i++)
		for (int j = 0; j < 4; j++) EXPECT_EQ(ter_inrange[i][j], 1);
}

// Border cells are drawn grouped by their textures; each cell's layers still go on in their
// own order: the layer drawn last shows the most.
TEST_F(TerrainGL, BorderLayersKeepTheirOrderInEachCell)
{
	init_world_rendering(4);
	plain(1);  // red
	const unsigned short mask = 7000 + 14 * 3 + 3;
	const unsigned short alphas[4] = {1, mask, mask, 9999};
	struct Case {
		int i, j;
		unsigned short first, second;  // the two layers, in order
	} cases[] = {{1, 1, 3, 2}, {2, 1, 2, 3}, {1, 2, 2, 3}, {2, 2, 3, 2}};
	for (const Case& c : cases) {
		PLOT_planetex[c.i][c.j] = 7000;
		const unsigned short layers[4] = {1, c.first, c.second, 9999};
		memcpy(BORD_planetex[c.i][c.j], layers, sizeof(layers));
		memcpy(BORD_alphatex[c.i][c.j], alphas, sizeof(alphas));
	}
	view_from_above();
	draw();
	for (const Case& c : cases) {
		pixel p = cell(c.i, c.j);
		bool green_last = c.second == 2;
		// With mask share a, the last layer keeps a and the one under it a(1 - a). At a = 0.5 that
		// is about 128 against 64, with 64 left of the red, well over the margin of 20.
		EXPECT_GT(green_last ? p.g : p.b, (green_last ? p.b : p.g) + 20) << "cell " << c.i << ", " << c.j;
		EXPECT_GT(p.r, 10) << "the red base shows through both";
	}
}

TEST_F(TerrainGL, LandingLightBrightensAroundItsSpotAtNight)
{
	init_world_rendering(4);
	ASSERT_EQ(OGL_texbmp(-100, 224, -108, "white.bmp"), 1);
	plain(1);
	view_from_above();
	// This must follow view_from_above, which sets full ambient light; at full brightness the red
	// ground could not get any brighter under the lamp.
	light0(0.1f);
	draw();
	pixel dark = cell(1, 1);
	EXPECT_NEAR(dark.r, 25, 4);
	ren.plot_lan_litemap = 1;
	ren.sha_or_lit_or_sun = 1;
	// The lamp hangs 20 m over the corner shared by cells (0, 0) and (1, 1), at pixel (100, 100).
	// The spot is read about 14 m from there, and the far cell's centre about 350 m away.
	ren.light_xyz[0] = 100, ren.light_xyz[1] = 20, ren.light_xyz[2] = -100;
	ren.light_x_cen = 100, ren.light_z_cen = -100;
	ren.light_ds_dx = ren.light_dt_dz = 0.002f;
	veh[0].lan_lite_power = 10.0f;
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	draw();
	pixel spot = at(110, 110), far = cell(3, 3);
	EXPECT_GT(spot.r, dark.r + 40) << "the ground under the light";
	EXPECT_LT(far.r, spot.r - 30);
	EXPECT_FALSE(glIsEnabled(GL_LIGHT1)) << "the light is off after the terrain";
}

TEST_F(TerrainGL, LandingLightAttenuationIsHeld)
{
	struct row {
		float power, quadratic;
	} rows[] = {{-5.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.01f}, {10.0f, 0.001f}, {50.0f, 0.001f}};
	for (const row& r : rows) {
		veh[0].lan_lite_power = r.power;
		turn_lite_on();
		float q = 0;
		glGetLightfv(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, &q);
		EXPECT_NEAR(q, r.quadratic, 1e-6) << "power " << r.power;
		turn_lite_off();
	}
}

TEST_F(TerrainGL, ShadowLayerDarkens)
{
	init_world_rendering(4);
	solid_texture("shadow", 128, 128, 128);
	ASSERT_EQ(OGL_texbmp(-100, 422, -108, "shadow.bmp"), 1);
	plain(1);
	view_from_above();
	ren.shadow_final_tex = 422;
	ren.sha_or_lit_or_sun = 1;
	ren.shad_dspm = ren.shad_dtpm = 0.001f;
	draw();
	// The shadow image multiplies the full red of the ground, so what remains is its own grey
	// after the loading gamma.
	EXPECT_NEAR(cell(2, 2).r, win_gamma[128], 6);
	// The second draw, without the shadow, must return to full red: the layer may leave no
	// blending or texture state behind that darkens later frames.
	ren.shadow_final_tex = 0;
	ren.sha_or_lit_or_sun = 0;
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	draw();
	EXPECT_NEAR(cell(2, 2).r, 255, 3);
}

}  // namespace
