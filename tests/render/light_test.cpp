// Weather-state weights, the light rows of the sun's elevation, the colour shift, the colour
// blend under the moon, glare and the colour tables read from bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "render/hl_instr_light.h"
#include "render/light.h"
#include "render/scene_vals.h"
#include "render/sky_colors.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"
#include "tests/support/temp_folders.h"

namespace {

class Light : public ::testing::Test {
protected:
	void SetUp() override { RT_reset_records(); }
	float sum(const float W[5]) { return W[0] + W[1] + W[2] + W[3] + W[4]; }
};

TEST_F(Light, WeightsOfTheWeatherStates)
{
	float W[5];
	LGT_weights(W);  // day, clear air, sea level, no clouds, 20 nm
	EXPECT_EQ(W[0], 1.0f);
	EXPECT_EQ(W[1] + W[2] + W[3] + W[4], 0.0f);

	rv.v = 7.5f;
	LGT_weights(W);
	EXPECT_NEAR(W[2], 0.5f, 1e-6f);
	EXPECT_NEAR(sum(W), 1.0f, 1e-6f);

	atm.cld_type[1] = 5;
	atm.base_h_MSL[1] = 1000.0f;
	atm.tops_h_MSL[1] = 2000.0f;
	ren.view_ele = 500.0f;  // under the overcast
	LGT_weights(W);
	EXPECT_EQ(W[4], 1.0f);
	ren.view_ele = 2000.0f + 182.88f * 0.5f;
	LGT_weights(W);
	EXPECT_NEAR(W[4], 0.5f, 1e-4f);
	ren.view_ele = 2000.0f + 182.88f;
	LGT_weights(W);
	EXPECT_NEAR(W[4], 0.0f, 1e-6f);

	atm.cld_type[1] = 0;
	rv.v = 20.0f;
	rv.d = 0.25f;  // thin air: high-altitude colours
	LGT_weights(W);
	EXPECT_EQ(W[3], 1.0f);
	EXPECT_NEAR(sum(W), 1.0f, 1e-6f);
}

TEST_F(Light, TimePixelsJumpAtNoon)
{
	int lo, hi;
	float wl, wh;
	mnw.locl_time = 11.0f * 3600.0f + 59.0f * 60.0f;
	get_time_pixels(&lo, &hi, &wl, &wh, 0.0f);
	EXPECT_EQ(lo, 159);
	EXPECT_EQ(hi, 160);
	EXPECT_NEAR(wl, 0.006f, 2e-3f);
	EXPECT_NEAR(wh, 0.994f, 2e-3f);
	mnw.locl_time = 12.0f * 3600.0f;
	get_time_pixels(&lo, &hi, &wl, &wh, 0.0f);
	EXPECT_EQ(lo, 350);
	EXPECT_EQ(hi, 351);
	// Above 6 degrees both halves give the day blend; below -10 the ends of the table.
	for (float t : {8.0f, 16.0f}) {
		mnw.locl_time = t * 3600.0f;
		get_time_pixels(&lo, &hi, &wl, &wh, 30.0f);
		EXPECT_EQ(lo, 255);
		EXPECT_NEAR(wl, 0.5f, 1e-6f);
		get_time_frames(&lo, &hi, &wl, &wh, 20.0f);
		EXPECT_EQ(lo, 7);
		EXPECT_EQ(hi, 8);
		EXPECT_NEAR(wh, 0.5f, 1e-6f);
	}
	mnw.locl_time = 6.0f * 3600.0f;
	get_time_pixels(&lo, &hi, &wl, &wh, -30.0f);
	EXPECT_EQ(lo, 0);
	EXPECT_NEAR(wl, 1.0f, 1e-6f);
	mnw.locl_time = 20.0f * 3600.0f;
	get_time_pixels(&lo, &hi, &wl, &wh, -30.0f);
	EXPECT_EQ(hi, 511);
	get_time_frames(&lo, &hi, &wl, &wh, -30.0f);
	EXPECT_EQ(hi, 15);
}

TEST_F(Light, ColourShift)
{
	for (float* c : {ren.lgt_amb, ren.lgt_dir, ren.sun_rgb, ren.mon_rgb, ren.wat_rgb, ren.cld_drk, ren.cld_lgt})
		c[0] = c[1] = c[2] = 0.5f;
	ren.fog_rgb[0] = ren.fog_rgb[1] = ren.fog_rgb[2] = 0.5f;
	memset(ren.sky_256, 100, sizeof(ren.sky_256));
	atm.vis_sky = 7.0f * con.nmtomtrs;
	inc_colors(0.1f, 0.1f, 0.1f, 0);
	EXPECT_NEAR(ren.lgt_amb[0], 0.6f, 1e-6f);
	EXPECT_NEAR(ren.wat_rgb[2], 0.6f, 1e-6f);
	EXPECT_EQ(ren.sun_rgb[0], 0.5f) << "flag 0 leaves sun, moon and clouds";
	EXPECT_EQ(ren.cld_lgt[0], 0.5f);
	EXPECT_EQ(ren.fog_rgb[0], 0.5f) << "seven nm of visibility: no haze to shift";
	EXPECT_EQ(ren.sky_256[3][5][1], 100);
	inc_colors(-10.0f, 10.0f, -10.0f, 1);
	for (float* c : {ren.lgt_amb, ren.lgt_dir, ren.sun_rgb, ren.mon_rgb, ren.wat_rgb, ren.cld_drk, ren.cld_lgt}) {
		EXPECT_EQ(c[0], 0.0f);
		EXPECT_EQ(c[1], 1.0f);
		EXPECT_EQ(c[2], 0.0f);
	}
	atm.vis_sky = 0.0f;  // thick haze: the fog and the sky take the whole shift
	inc_colors(0.2f, 0.0f, 0.0f, 0);
	EXPECT_NEAR(ren.fog_rgb[0], 0.7f, 1e-6f);
	EXPECT_EQ(ren.sky_256[0][0][0], (unsigned char)(255.0f * (100.0f / 255.0f + 0.2f)));
}

// The sky texture blends the images of every weather state and time frame that has weight (the
// others add nothing): the same bytes as the sum over all ten, in one state and one frame, at
// a boundary of two states and between two time frames, and with three states and the haze.
TEST_F(Light, SkyTextureBlendsEveryImageOfWeight)
{
	unsigned x = 12345;
	for (size_t k = 0; k < sizeof ren.raw_sky_256; k++) {
		x = x * 1103515245u + 12345u;
		(&ren.raw_sky_256[0][0][0][0][0])[k] = (unsigned char)(x >> 16);
	}
	const struct {
		float v, d, elevation, d0;
	} cases[] = {{20.0f, 1.0f, 40.0f, 0.0f}, {7.5f, 1.0f, 2.0f, 0.1f}, {7.5f, 0.4f, -4.0f, 0.2f}, {3.0f, 1.0f, 10.0f, 0.0f}};
	for (const auto& t : cases) {
		rv.v = t.v, rv.d = t.d, rv.d0 = t.d0, rv.body[0].E = t.elevation;
		LGT_blend_colors();
		float W[5], g[2];
		int f[2];
		LGT_weights(W);
		get_time_frames(&f[0], &f[1], &g[0], &g[1], t.elevation);
		float wfog = ramp(t.v, 1.0f, 1.0f, 5.0f, 0.0f);
		float rz = ramp(t.d0, 0.0f, 0.0f, 0.35f, 1.0f), rh = ramp(t.d0, 0.0f, 0.0f, 0.15f, 1.0f);
		int differ = 0;
		for (int r = 0; r < 16; r++)
			for (int col = 0; col < 64; col++)
				for (int c = 0; c < 3; c++) {
					float s = 0.0f;
					for (int st = 0; st < 5; st++)
						for (int k = 0; k < 2; k++) s += W[st] * g[k] * (1 - wfog) * ren.raw_sky_256[st][f[k]][col][r][c];
					float dark = rz + (rh - rz) * (float)(15 - r) / 15.0f;
					float v = fltlim((s + ren.fog_rgb[c] * wfog * 255.0f) * dark, 0.0f, 255.0f);
					differ += ren.sky_256[r][col][c] != (unsigned char)v;
				}
		EXPECT_EQ(differ, 0) << "visibility " << t.v << ", elevation " << t.elevation;
	}
}

TEST_F(Light, MoonlightIsHalfTheAmbientRowsAtNewMoon)
{
	for (int w = 0; w < 5; w++)
		for (int t = 0; t < 512; t++)
			for (int c = 0; c < 3; c++) ren.raw_sun_amb[w][t][c] = 0.4f, ren.raw_sun_dir[w][t][c] = 0.9f;
	rv.w = 0.0f;
	rv.bm = 0.5f;
	rv.body[0].E = -40.0f;
	mnw.locl_time = 0.0f;
	LGT_blend_colors();
	EXPECT_NEAR(ren.lgt_amb[0], 0.2f, 1e-5f);
	EXPECT_NEAR(ren.lgt_dir[2], 0.2f, 1e-5f);
}

TEST_F(Light, GlareIsHalvedBySunglassesAndOffWithRenders)
{
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	rv.body[0].E = rv.lit.E = 10.0f;
	rv.lit.A = 90.0f;
	ren.final_psi = 90.0f, ren.final_the = 10.0f;
	rv.v = 20.0f;
	LGT_glare();
	float full = ren.glare_rat;
	EXPECT_NEAR(full, 0.99f, 1e-5f);
	ren.sunglasses_on = 1;
	LGT_glare();
	EXPECT_NEAR(ren.glare_rat, 0.5f * full, 1e-6f);
	ren.elum_renders = 1;
	LGT_glare();
	EXPECT_EQ(ren.glare_rat, 0.0f);
}

// The colour bitmaps: a light bitmap whose seven columns carry known colours by row, and a sky
// bitmap whose pixel (c, f x 16 + r) encodes its own place.
class SkyBitmaps : public Light {
protected:
	std::string dir;
	void SetUp() override
	{
		Light::SetUp();
		dir = GFXT_reset_drawing_state("render_sky");
		for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;  // plain bytes
		bmp_path = dir;
		app_path = "/nonexistent/";
		std::filesystem::create_directories(dir + "skycolors/Earth");
	}
	void write(const std::string& rel, int w, int h, unsigned char (*pix)(int c, int r, int ch))
	{
		std::vector<unsigned char> rgb((size_t)w * h * 3);
		for (int r = 0; r < h; r++)
			for (int c = 0; c < w; c++)
				for (int ch = 0; ch < 3; ch++) rgb[((size_t)r * w + c) * 3 + ch] = pix(c, r, ch);
		GFXT_write_bytes(dir + rel, GFXT_bmp_bytes(w, h, rgb));
	}
};

unsigned char sky_pix(int c, int r, int ch) { return (unsigned char)(ch == 0 ? c : ch == 1 ? r : 7); }
unsigned char light_pix(int c, int r, int ch) { return (unsigned char)(ch == 0 ? c * 7 : ch == 1 ? r / 2 : 255); }

TEST_F(SkyBitmaps, TablesReadFromTheBitmapsAndShortBitmapsKeepThePrevious)
{
	write("skycolors/Earth/sky_colors_earth_clean.bmp", 64, 256, sky_pix);
	write("skycolors/Earth/light_colors_earth_clean.bmp", 40, 512, light_pix);
	write("skycolors/Earth/sky_colors_earth_misty.bmp", 64, 100, sky_pix);     // too short
	write("skycolors/Earth/light_colors_earth_misty.bmp", 20, 512, light_pix);  // too narrow
	memset(ren.raw_sky_256[1], 33, sizeof(ren.raw_sky_256[1]));
	ren.raw_sun_amb[1][10][0] = 0.123f;
	init_sky_colors();
	EXPECT_EQ(ren.raw_sky_256[0][3][17][5][0], 17);
	EXPECT_EQ(ren.raw_sky_256[0][3][17][5][1], 3 * 16 + 5);
	EXPECT_EQ(ren.raw_sky_256[0][15][63][15][2], 7);
	EXPECT_NEAR(ren.raw_sun_amb[0][100][0], 3 * 7 / 255.0f, 1e-6f);
	EXPECT_NEAR(ren.raw_sun_dir[0][100][0], 8 * 7 / 255.0f, 1e-6f);
	EXPECT_NEAR(ren.raw_cld_lgt[0][511][0], 33 * 7 / 255.0f, 1e-6f);
	EXPECT_NEAR(ren.raw_wat_rgb[0][301][1], 150 / 255.0f, 1e-6f);
	EXPECT_EQ(ren.raw_sky_256[1][3][17][5][0], 33) << "a short sky bitmap keeps the previous table";
	EXPECT_EQ(ren.raw_sun_amb[1][10][0], 0.123f) << "a narrow light bitmap keeps the previous table";
	EXPECT_EQ(ren.raw_sky_256[2][0][0][0][0], 0) << "a missing bitmap keeps the previous table";
}

TEST_F(SkyBitmaps, MarsStatesReadTheCleanPairExceptHighAltitude)
{
	const char *sky, *light;
	for (int w : {0, 1, 2, 4}) {
		sky_color_paths(1, w, &sky, &light);
		EXPECT_STREQ(sky, "skycolors:Mars:sky_colors_mars_clean.bmp");
		EXPECT_STREQ(light, "skycolors:Mars:light_colors_mars_clean.bmp");
	}
	sky_color_paths(1, 3, &sky, &light);
	EXPECT_STREQ(sky, "skycolors:Mars:sky_colors_mars_hialt.bmp");
	sky_color_paths(2, 0, &sky, &light);
	EXPECT_STREQ(sky, "");
	sky_color_paths(0, 4, &sky, &light);
	EXPECT_STREQ(light, "skycolors:Earth:light_colors_earth_ocast.bmp");
}

}  // namespace

// The lit-instrument colour: the panel takes the brighter of the instrument light and the panel
// lighting per channel, a self-lit display its own brightness, the head-up display its own.
TEST(InstrumentLight, ColourFortyTwoFollowsTheKindOfDisplay)
{
	float keep[5] = {ren.ins_brt, ren.hud_brt, r_manual_lighting, g_manual_lighting, b_manual_lighting};
	ren.ins_brt = 0.3f;
	ren.hud_brt = 0.8f;
	r_manual_lighting = 0.1f, g_manual_lighting = 0.5f, b_manual_lighting = 0.9f;
	const struct {
		int kind;
		float r, g, b;
	} cases[] = {{0, 0.3f, 0.5f, 0.9f}, {1, 0.3f, 0.3f, 0.3f}, {2, 0.8f, 0.8f, 0.8f}};
	for (auto c : cases) {
		OGL_assigncolor(42, 0.0f, 0.0f, 0.0f);
		set_lit_ins(c.kind);
		float rgba[4];
		OGL_index_rgba(42, 1.0f, rgba);
		EXPECT_NEAR(rgba[0], c.r, 1e-4f) << c.kind;
		EXPECT_NEAR(rgba[1], c.g, 1e-4f) << c.kind;
		EXPECT_NEAR(rgba[2], c.b, 1e-4f) << c.kind;
	}
	ren.ins_brt = keep[0], ren.hud_brt = keep[1];
	r_manual_lighting = keep[2], g_manual_lighting = keep[3], b_manual_lighting = keep[4];
}
