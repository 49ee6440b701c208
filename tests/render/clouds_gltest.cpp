// The cloud pictures on a real OpenGL context: a puff's shadow and a flat layer's pattern read
// back from the shadow textures, a puff's square on the screen, and the radar texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/cloud_field.h"
#include "render/cloud_half.h"
#include "render/hl_clouds.h"
#include "render/hl_radar.h"
#include "render/tex_set.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/render/support/render_support.h"

namespace {

class CloudsGl : public ::testing::Test {
protected:
	std::string folder;
	void SetUp() override
	{
		RT_reset_records();
		folder = GFXT_reset_drawing_state("clouds_gl");
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		OGL_reset_bind_cache();
		cloud_init_once();
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		ren.sin_azi_any = 0.0f, ren.cos_azi_any = 1.0f, ren.sin_dec_any = 0.0f, ren.cos_dec_any = 1.0f;
		for (int c = 0; c < 3; c++) ren.cld_lgt[c] = 1.0f, ren.cld_drk[c] = 0.5f;
	}
	void TearDown() override
	{
		GLR_record_stop();
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		memset(parcel_rho, 0, sizeof(parcel_rho));
		MACIBM_releasecontext();
		std::filesystem::remove_all(folder);
	}
	// A size x size texture id of white texels whose alpha is a(s, t) (s and t 0 to 1).
	template <class F>
	static void alpha_texture(int id, int size, F a)
	{
		std::vector<unsigned char> px((size_t)size * size * 4);
		for (int y = 0; y < size; y++)
			for (int x = 0; x < size; x++) {
				unsigned char* p = &px[((size_t)y * size + x) * 4];
				p[0] = p[1] = p[2] = 255;
				p[3] = (unsigned char)(255.0f * a((x + 0.5f) / size, (y + 0.5f) / size));
			}
		OGL_bind(id, 0);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	}
	static void disc_puff_texture()
	{
		alpha_texture(206, 64, [](float s, float t) {
			return std::hypot(s - 0.5f, t - 0.5f) < 0.45f ? 1.0f : 0.0f;
		});
	}
	// A full pass and the calls after it that build its shadow image (four in all).
	static void build_shadow_at_once()
	{
		cloud_reset_colors(1, 1);
		for (int n = 1; n < 4; n++) cloud_reset_colors(1, 0);
	}
	static std::vector<unsigned char> read_texture(int id, GLenum format, int bytes, int size)
	{
		std::vector<unsigned char> px((size_t)size * size * bytes);
		OGL_bind(id, 0);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, px.data());
		return px;
	}
	static void add_puff(int i, int k, float x, float y, float z, float r)
	{
		puff_buck_struct& b = puff_buck[i][k];
		puff_struct p = zero_puff;
		p.xyzr[0] = x, p.xyzr[1] = y, p.xyzr[2] = z, p.xyzr[3] = r;
		p.rgba[0] = p.rgba[1] = p.rgba[2] = 1.0f;
		b.puff.push_back(p);
		b.puff_number = (int)b.puff.size();
		b.view_index.push_back(b.puff_number - 1);
		b.shad_index.push_back(b.puff_number - 1);
	}
	// The shipped pictures' shape: solid within 0.5 of the half-size, clear beyond 0.8.
	static void soft_puff_texture()
	{
		alpha_texture(206, 64, [](float s, float t) {
			float r = 2.0f * std::hypot(s - 0.5f, t - 0.5f);
			return fltlim((0.8f - r) / 0.3f, 0.0f, 1.0f);
		});
	}
	// Where bucket (0, 0)'s frame puts a puff: the bucket's corner and its curvature drop, read
	// from a recorded drawing of one puff at local (0, 3000, 0) with the view unknown.
	static void bucket00_offset(float off[3])
	{
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		add_puff(0, 0, 0.0f, 3000.0f, 0.0f, 10.0f);
		atm.vis_sky = 1e6f;
		for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -20000.0f, ren.xyz_hi_cone_sky[a] = 20000.0f;
		ren.view_oct = 1;
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		auto v = GLR_vertices();
		off[0] = off[1] = off[2] = 0.0f;
		for (auto& it : v)
			for (int a = 0; a < 3; a++) off[a] += it.at[a] / (float)v.size();
		off[1] -= 3000.0f;
		puff_buck[0][0] = puff_buck_struct();
	}
	// The view from eye looking north (-z), 512 pixels per unit at a unit's distance.
	static void look_north_from(const float eye[3])
	{
		for (int a = 0; a < 3; a++) ren.view_xyz[a] = eye[a];
		ren.final_the = ren.final_psi = 0.0f;
		glViewport(0, 0, 1024, 768);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		glFrustum(-1, 1, -0.75, 0.75, 1, 1e5);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glTranslatef(-eye[0], -eye[1], -eye[2]);
	}
	static std::vector<unsigned char> read_window()
	{
		std::vector<unsigned char> px(1024 * 768 * 4);
		glFinish();
		glReadBuffer(GL_BACK);
		glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		return px;
	}
};

TEST_F(CloudsGl, APuffsShadowIsADarkDiscAtItsTexel)
{
	disc_puff_texture();
	ren.shadow_build_tex = 421, ren.shadow_final_tex = 422;
	// Bucket (3, 2), 5 km into it: texel of tile x = 3 x 11575 + 5000, z = -(2 x 11575 + 5000).
	add_puff(3, 2, 5000.0f, 2000.0f, -5000.0f, 2000.0f);
	int tu = (int)((3 * ren.cld_buc_dx + 5000.0f) * 512.0f / ren.all_bucs_dx);
	int tv = (int)((2 * ren.cld_buc_dz + 5000.0f) * 512.0f / ren.all_bucs_dz);
	struct c { float shadow_alpha; int centre_below, centre_above; } cases[] = {
	    {1.0f, 0, 40}, {0.5f, 100, 160}, {0.0f, 250, 256}};
	for (auto& k : cases) {
		ren.shadow_alpha = k.shadow_alpha;
		build_shadow_at_once();
		auto px = read_texture(422, GL_RGB, 3, 512);
		int centre = px[((size_t)tv * 512 + tu) * 3];
		EXPECT_GE(centre, k.centre_below) << k.shadow_alpha;
		EXPECT_LT(centre, k.centre_above) << k.shadow_alpha;
		EXPECT_EQ(px[((size_t)tv * 512 + tu + 60) * 3], 255) << "white beyond the disc";
		EXPECT_EQ(px[((size_t)(tv + 60) * 512 + tu) * 3], 255) << "white beyond the disc";
	}
}

// After a full pass the shadow image is built over the next calls: the final texture keeps the
// old image until the new one is whole, and then holds what the ordinary cycle of 100 stages
// builds, and what the window's corner builds where no framebuffer is had.
TEST_F(CloudsGl, TheShadowBuiltOverSeveralFramesEndsAsTheOneBuiltInStagesAndKeepsTheOldTillThen)
{
	soft_puff_texture();
	ren.shadow_build_tex = 421, ren.shadow_final_tex = 422, ren.shadow_alpha = 0.8f;
	// Puffs over the tile, overlapping, a few to a bucket and more in some.
	auto field = [](int seed) {
		for (auto& row : puff_buck)
			for (puff_buck_struct& b : row) b = puff_buck_struct();
		for (int n = 0; n < 300; n++) {
			int m = n * 7919 + seed * 104729;
			add_puff(m % 8, (m / 8) % 8, (float)(m % 9973) / 9973.0f * ren.cld_buc_dx, 2000.0f,
			         -(float)(m % 7919) / 7919.0f * ren.cld_buc_dz, 600.0f + (float)(m % 13) * 150.0f);
		}
	};
	auto final_image = [] { return read_texture(422, GL_RGB, 3, 512); };
	// The most two images differ by in a texel (the discs' darkening rounds in another order)
	// and in how many texels they differ at all.
	auto differ = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int* most) {
		int n = 0;
		*most = 0;
		for (size_t i = 0; i < a.size(); i++) {
			int d = std::abs((int)a[i] - (int)b[i]);
			*most = std::max(*most, d);
			n += d > 0;
		}
		return n;
	};
	field(1);
	cloud_reset_colors(1, 1);
	for (int n = 0; n < 200; n++) cloud_reset_colors(1, 0);  // an ordinary cycle after the spread one
	auto in_stages = final_image();
	build_shadow_at_once();
	auto spread = final_image();
	int most = 0;
	differ(in_stages, spread, &most);
	EXPECT_LE(most, 2) << "the spread build ends as the stages build it";
	int dark = 0;
	for (unsigned char c : spread) dark += c < 200;
	EXPECT_GT(dark, 3 * 512 * 512 / 20) << "the field casts shadows";

	CLD_shadow_offscreen(0);
	build_shadow_at_once();
	CLD_shadow_offscreen(1);
	differ(final_image(), spread, &most);
	EXPECT_LE(most, 2) << "the window's corner builds the same image";

	// Another field: while its image is built, the final texture keeps the last one whole.
	auto last = final_image();
	field(2);
	cloud_reset_colors(1, 1);
	for (int n = 1; n < 4; n++) {
		EXPECT_EQ(differ(final_image(), last, &most), 0) << "call " << n << " of the spread build";
		cloud_reset_colors(1, 0);
	}
	EXPECT_GT(differ(final_image(), last, &most), 512 * 512 / 20) << "the new field's image";
}

TEST_F(CloudsGl, AFlatLayersPatternIsItsShadow)
{
	// The build image of a cirrus layer: opaque on the left half, clear on the right.
	alpha_texture(203, 64, [](float s, float) { return s < 0.5f ? 1.0f : 0.0f; });
	ren.shadow_build_tex = 203, ren.shadow_final_tex = 423, ren.shadow_alpha = 1.0f;
	cloud_reset_colors(0, 0);
	auto px = read_texture(423, GL_RGB, 3, 512);
	EXPECT_LT(px[((size_t)256 * 512 + 100) * 3], 30);
	EXPECT_EQ(px[((size_t)256 * 512 + 400) * 3], 255);
}

// A puff picture with colour out to its corners (a user's own) is checked at load and drawn whole,
// not cut to the octagon that fits the shipped pictures' clear edge.
TEST_F(CloudsGl, APuffCoversItsProjectedSquare)
{
	alpha_texture(206, 64, [](float, float) { return 1.0f; });
	cloud_check_puff_texture();
	add_puff(0, 0, 5000.0f, 3000.0f, -5000.0f, 100.0f);
	atm.vis_sky = 1e6f;
	for (int a = 0; a < 3; a++) ren.xyz_lo_cone_sky[a] = -20000.0f, ren.xyz_hi_cone_sky[a] = 20000.0f;
	ren.view_oct = 1;
	// Where the puff lands in the world (its bucket is lowered by the curvature).
	GLR_record_start();
	cloud_plot();
	GLR_record_stop();
	auto v = GLR_vertices();
	ASSERT_EQ(v.size(), 4u);
	float c[3] = {0, 0, 0};
	for (auto& it : v)
		for (int a = 0; a < 3; a++) c[a] += it.at[a] / 4.0f;
	// Looking north at it from 1000 m south, through a frustum of 512 pixels per unit.
	const float eye[3] = {c[0], c[1], c[2] + 1000.0f};
	look_north_from(eye);
	glClearColor(0, 0, 0, 1);
	glDepthMask(GL_TRUE);  // the clear below respects the mask the drawing left
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	cloud_plot();
	std::vector<unsigned char> px = read_window();
	auto red = [&px](int x, int y) { return (int)px[((size_t)y * 1024 + x) * 4]; };
	const float half = 100.0f / 1000.0f * 512.0f;  // 51 pixels
	for (float f : {-0.9f, 0.0f, 0.9f}) {
		EXPECT_GT(red(512 + (int)(f * half), 384), 240) << f;
		EXPECT_GT(red(512, 384 + (int)(f * half)), 240) << f;
	}
	for (float f : {-1.15f, 1.15f}) {
		EXPECT_EQ(red(512 + (int)(f * half), 384), 0) << f;
		EXPECT_EQ(red(512, 384 + (int)(f * half)), 0) << f;
	}
}

// The world set lists its loads first and runs them after: the puff picture is read once the
// load has put it in its texture, so the octagon and the solid cores are used for it.
TEST_F(CloudsGl, ThePuffPictureOfTheWorldSetIsCheckedOnceLoaded)
{
	tex_set_loader = [](int, int tex, int, std::string) {
		if (tex == 206) soft_puff_texture();
		return 1;
	};
	tex_set_make_sky = [] {};
	TEX_forget_loaded();
	init_world_textures();
	tex_set_loader = OGL_texbmp;
	tex_set_make_sky = TEX_make_sky_texture;
	TEX_forget_loaded();
	float clear_r = 0.0f, solid_r = 0.0f;
	EXPECT_EQ(CLD_puff_picture_checked(&clear_r, &solid_r), 1);
	EXPECT_NEAR(clear_r, 0.8f, 0.06f) << "drawn out to where it turns clear";
	EXPECT_NEAR(solid_r, 0.5f, 0.06f) << "its core where it is 0.99 opaque";
}

// Nearest first over the coverage grid: a small puff straight behind a large solid one is left
// out (nothing of it drawn, its core neither), one beside the large one is drawn.
TEST_F(CloudsGl, APuffHiddenBehindASolidOneIsLeftOutAndOneBesideItIsDrawn)
{
	soft_puff_texture();
	cloud_check_puff_texture();
	float off[3];
	bucket00_offset(off);
	// Local positions in bucket (0, 0): the large puff 1000 m north of the eye, the small ones
	// 3000 m north, one straight behind it and one 700 m east (about 120 pixels off the centre,
	// outside the large puff's core of 77 pixels).
	const float big[4] = {5000.0f, 3000.0f, -5000.0f, 300.0f};
	const float behind[4] = {5000.0f, 3000.0f, -7000.0f, 100.0f};
	const float beside[4] = {5700.0f, 3000.0f, -7000.0f, 100.0f};
	for (const float* p : {big, behind, beside}) add_puff(0, 0, p[0], p[1], p[2], p[3]);
	float eye[3] = {off[0] + 5000.0f, off[1] + 3000.0f, off[2] - 4000.0f};
	look_north_from(eye);
	for (int half : {1, 0}) {
		CLH_set_enabled(half);
		GLR_record_start();
		cloud_plot();
		GLR_record_stop();
		auto near_count = [&off](const float* p) {
			int n = 0;
			for (auto& it : GLR_vertices()) {
				float d = std::hypot(it.at[0] - (off[0] + p[0]), it.at[1] - (off[1] + p[1]), it.at[2] - (off[2] + p[2]));
				n += d < 1.5f * p[3];
			}
			return n;
		};
		EXPECT_EQ(near_count(behind), 0) << "hidden behind the large puff's core, half " << half;
		EXPECT_GT(near_count(beside), 0) << "beside it, half " << half;
		EXPECT_GT(near_count(big), 0) << half;
	}
	CLH_set_enabled(1);
}

// The puffs drawn at half size and laid over the scene look as those drawn whole (the mean
// and the share of pixels that differ), and so do the far ones drawn at a quarter and laid in
// under the nearer ones against them all drawn at half size; a wall standing in front of the
// puffs hides them all the same: the scene's depth goes with them into the smaller buffers.
TEST_F(CloudsGl, PuffsDrawnAtHalfOrAQuarterSizeMatchThemDrawnLargerAndStayBehindTheGround)
{
	soft_puff_texture();
	cloud_check_puff_texture();
	float off[3];
	bucket00_offset(off);
	// A field of coloured puffs 2 to 6 km north of the eye, over the whole view.
	for (int n = 0; n < 60; n++) {
		float x = 2000.0f + (float)(n % 10) * 600.0f, y = 2000.0f + (float)(n / 10 % 3) * 500.0f;
		add_puff(0, 0, x, y, -4000.0f - (float)(n % 7) * 600.0f, 250.0f + (float)(n % 5) * 60.0f);
		puff_struct& p = puff_buck[0][0].puff.back();
		p.rgba[0] = 0.4f + 0.1f * (float)(n % 6), p.rgba[1] = 0.9f - 0.1f * (float)(n % 4), p.rgba[2] = 0.7f;
	}
	float eye[3] = {off[0] + 4700.0f, off[1] + 2500.0f, off[2] - 1000.0f};
	struct c {
		const char* what;
		float mean_radius;  // the field's, which sets where the far puffs start
		int far;            // 1: with and without the far puffs' buffer, else with and without the half-size one
		int wall_rows;      // rows of the wall compared (the smaller buffer's filtering reaches over its edge)
	} cases[] = {
	    // 512 pixels per metre at a metre: no puff lies beyond a radius 0's distance.
	    {"at half size", 0.0f, 0, 320},
	    // A mean puff 160 pixels in half-size at 3.2 x 1250 m = 4 km: the far half of the field.
	    {"far ones at a quarter", 1250.0f, 1, 312},
	};
	for (auto& k : cases) {
		ren.act_puf_rad = k.mean_radius;
		look_north_from(eye);
		cloud_plot();  // sorts the puffs far to near, as the frames before would have
		std::vector<unsigned char> pic[2];
		int used[2] = {0, 0};
		for (int on : {0, 1}) {
			look_north_from(eye);
			glClearColor(0.2f, 0.3f, 0.8f, 1.0f);
			glDepthMask(GL_TRUE);
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
			// The wall: the lower part of the view, 500 m in front of the eye, a flat dark green,
			// up through the lower puffs.
			OGL_setstate(1, 0, 3, 4, 8, 10);
			glDisable(GL_CULL_FACE);
			glColor4f(0.1f, 0.4f, 0.1f, 1.0f);
			glBegin(GL_QUADS);
			glVertex3f(eye[0] - 2000.0f, eye[1] - 1000.0f, eye[2] - 500.0f);
			glVertex3f(eye[0] + 2000.0f, eye[1] - 1000.0f, eye[2] - 500.0f);
			glVertex3f(eye[0] + 2000.0f, eye[1] - 60.0f, eye[2] - 500.0f);
			glVertex3f(eye[0] - 2000.0f, eye[1] - 60.0f, eye[2] - 500.0f);
			glEnd();
			if (k.far) CLH_set_far_enabled(on);
			else CLH_set_enabled(on);
			cloud_plot();
			used[on] = k.far ? CLH_far_used() : CLH_used();
			pic[on] = read_window();
		}
		CLH_set_enabled(1), CLH_set_far_enabled(1);
		EXPECT_EQ(used[1], 1) << k.what << ": the buffer was set up";
		EXPECT_EQ(used[0], 0) << k.what;
		// The wall's top edge is 60 / 500 x 512 = 61 pixels under the centre, at row 322.
		int wall = 0, differ = 0, shown = 0;
		double sum = 0.0;
		for (int y = 0; y < 768; y++)
			for (int x = 0; x < 1024; x++) {
				const unsigned char* a = &pic[0][((size_t)y * 1024 + x) * 4];
				const unsigned char* b = &pic[1][((size_t)y * 1024 + x) * 4];
				if (y < 320) {
					if (y < k.wall_rows) wall += b[0] == a[0] && b[1] == a[1] && b[2] == a[2] && std::abs(b[1] - 102) <= 1;
					continue;
				}
				int d = std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
				sum += d;
				differ += d > 24;
				shown += std::abs(a[2] - 204) > 8;  // not the clear colour: a puff
			}
		EXPECT_EQ(wall, 1024 * k.wall_rows) << k.what << ": the wall hides every puff behind it";
		int above = 1024 * (768 - 320);
		EXPECT_GT(shown, above / 5) << k.what << ": the puffs over the wall";
		EXPECT_LT(sum / above, 3.0) << k.what << ": mean difference, levels";
		EXPECT_LT(differ, above / 100) << k.what << ": pixels differing by more than 24 levels";
	}
}

TEST_F(CloudsGl, TheRadarTextureHoldsThePictureBuilt)
{
	ren.act_puf_rad = 0.0f;
	atm.prim_layer = 0, atm.base_h_MSL[0] = 0.0f;
	for (int i = 0; i < 256; i++)
		for (int k = 0; k < 256; k++) parcel_rho[i][0][k] = (float)((i + k) % 100) / 100.0f;
	radar_tex_update();
	auto px = read_texture(477, GL_RGBA, 4, 256);
	EXPECT_EQ(0, memcmp(px.data(), RADAR_texels(), px.size()));
	int clear = 0;
	for (size_t n = 3; n < px.size(); n += 4) clear += px[n] == 0;
	EXPECT_GT(clear, 256 * 256 / 3);
}

}  // namespace
