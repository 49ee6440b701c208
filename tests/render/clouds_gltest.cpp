// The cloud pictures on a real OpenGL context: a puff's shadow and a flat layer's pattern read
// back from the shadow textures, a puff's square on the screen, and the radar texture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/cloud_field.h"
#include "render/hl_clouds.h"
#include "render/hl_radar.h"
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
		cloud_reset_colors(1, 1);
		auto px = read_texture(422, GL_RGB, 3, 512);
		int centre = px[((size_t)tv * 512 + tu) * 3];
		EXPECT_GE(centre, k.centre_below) << k.shadow_alpha;
		EXPECT_LT(centre, k.centre_above) << k.shadow_alpha;
		EXPECT_EQ(px[((size_t)tv * 512 + tu + 60) * 3], 255) << "white beyond the disc";
		EXPECT_EQ(px[((size_t)(tv + 60) * 512 + tu) * 3], 255) << "white beyond the disc";
	}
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
	ren.view_xyz[0] = c[0], ren.view_xyz[1] = c[1], ren.view_xyz[2] = c[2] + 1000.0f;
	glViewport(0, 0, 1024, 768);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glFrustum(-1, 1, -0.75, 0.75, 1, 1e5);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
	glClearColor(0, 0, 0, 1);
	glDepthMask(GL_TRUE);  // the clear below respects the mask the drawing left
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	cloud_plot();
	std::vector<unsigned char> px(1024 * 768 * 4);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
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
