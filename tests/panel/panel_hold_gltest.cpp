// Held panel quads drawn in a real window (Xvfb, software renderer) and read back: sent grouped
// by texture, from the first copy of a picture drawn in the pass, they give the very pixels of
// the quads drawn one by one, where they overlap, with digit batches between them, where
// culling changes between them and where a texture's picture is replaced.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_crop.h"
#include "panel/p_hold.h"
#include "panel/p_inline.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

namespace {

const int W = 1024, H = 768;
const int COPY_A = 7942, COPY_B = 7943, OTHER = 8242;  // two copies of one picture, another
const int MANY = 8300, MANY_COUNT = 40;  // pictures of their own, more than a run lists by hand
const int HALF = 8400, HALF_FRESH = 8401;  // pictures opaque in one half, clear in the other

class HeldQuads : public ::testing::Test {
public:
	void SetUp() override
	{
		std::memset((void*)&mnw, 0, sizeof(mnw));
		MNW_set_startup_values(&mnw);
		MNW_set_geometry(&mnw, W, H);
		app_kind = APP_VOLARIN;
		ASSERT_NE(SYS_CreateGLWindow("held quads test", W, H, 32), nullptr);
		OGL_fixed_state();
		OGL_init_colors();
		OGL_reset_bind_cache();
		g_OGL_inited = 1;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.75f;
		ins_size = 1.0f;
		upload(COPY_A, 0);
		upload(COPY_B, 0);
		upload(OTHER, 1);
		for (int k = 0; k < MANY_COUNT; k++) upload(MANY + k, k % 2, k);
	}
	void TearDown() override
	{
		g_OGL_inited = 0;
		SYS_DestroyGLWindow();
	}
	// A 32 x 32 picture: translucent diagonal bands over a clear field, by pattern.
	static void upload(int tex, int pattern, int shade = 0)
	{
		std::vector<unsigned char> p(32 * 32 * 4);
		for (int j = 0; j < 32; j++)
			for (int i = 0; i < 32; i++) {
				unsigned char* q = &p[(size_t)(j * 32 + i) * 4];
				int band = ((i + (pattern ? 32 - j : j)) / 4) % 3;
				q[0] = (unsigned char)(80 * band + 40 * pattern);
				q[1] = (unsigned char)(200 - 60 * band);
				q[2] = (unsigned char)(30 + 90 * pattern + 2 * shade);
				q[3] = (unsigned char)(band == 0 ? 0 : (band == 1 ? 128 : 255));
			}
		ren.tex_dx_tot[tex] = ren.tex_dy_tot[tex] = 32.0f;
		ren.tex_dx_vis[tex] = ren.tex_dy_vis[tex] = 32.0f;
		OGL_load_tex("held quads test", tex, 0, -107, GL_RGBA, p.data());
	}
	// A 32 x 32 picture opaque in its left or right half and clear in the other.
	static void upload_half(int tex, bool right)
	{
		std::vector<unsigned char> p(32 * 32 * 4);
		for (int j = 0; j < 32; j++)
			for (int i = 0; i < 32; i++) {
				unsigned char* q = &p[(size_t)(j * 32 + i) * 4];
				q[0] = (unsigned char)(8 * i), q[1] = (unsigned char)(8 * j), q[2] = 200;
				q[3] = (i >= 16) == right ? 255 : 0;
			}
		ren.tex_dx_tot[tex] = ren.tex_dy_tot[tex] = 32.0f;
		ren.tex_dx_vis[tex] = ren.tex_dy_vis[tex] = 32.0f;
		OGL_load_tex("held quads test", tex, 0, -107, GL_RGBA, p.data());
	}
	// One quad of a picture, trimmed and drawn alone, read back.
	static std::vector<unsigned char> draw_one(int tex)
	{
		PANEL_set_hold(0);
		glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		PANEL_crop_pass(1);
		PANEL_hold_pass(1);
		quad(tex, 0, 200, 200, 128, 128);
		return end_passes();
	}
	// Ends the crop and hold passes, reads the window and holds quads again.
	static std::vector<unsigned char> end_passes()
	{
		PANEL_hold_pass(0);
		PANEL_crop_pass(0);
		glFinish();
		std::vector<unsigned char> px((size_t)W * H * 3);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, px.data());
		PANEL_set_hold(1);
		return px;
	}
	static void quad(int tex, int col, float x, float y, float w, float h, bool mirrored = false)
	{
		float px[4] = {x, x, x + w, x + w}, py[4] = {y, y + h, y + h, y};
		float s[4] = {0, 0, 1, 1}, t[4] = {0, 1, 1, 0};
		if (mirrored) std::swap(px[0], px[3]), std::swap(px[1], px[2]);
		PANEL_quad_win(tex, col, px, py, s, t);
	}
	// One pass of quads, read back.
	static std::vector<unsigned char> draw(int hold)
	{
		PANEL_set_hold(hold);
		glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		PANEL_crop_pass(1);
		PANEL_hold_pass(1);
		// Rows of gauges: a face from one of the two copies, a needle of the other picture over
		// it, and the next face touching the needle.
		for (int g = 0; g < 6; g++) {
			float x = 100.0f + 70.0f * g;
			quad(g % 2 ? COPY_B : COPY_A, 0, x, 100, 64, 64);
			quad(OTHER, 42, x + 40, 120, 40, 24);
		}
		// A pile of alternating textures and colours.
		for (int k = 0; k < 6; k++) quad(k % 2 ? OTHER : COPY_B, k % 3 ? 0 : 42, 100.0f + 9 * k, 300.0f + 7 * k, 48, 48);
		// Culling turned on for two quads, one of them mirrored, then off again.
		glEnable(GL_CULL_FACE);
		quad(COPY_A, 0, 600, 300, 40, 40);
		quad(COPY_A, 0, 650, 300, 40, 40, true);
		glDisable(GL_CULL_FACE);
		quad(COPY_A, 0, 700, 300, 40, 40, true);
		// Culling off and on between overlapping quads of one picture: each is drawn under
		// its own, in its place.
		quad(COPY_A, 42, 620, 320, 40, 40, true);
		glEnable(GL_CULL_FACE);
		quad(COPY_A, 0, 630, 330, 40, 40);
		quad(COPY_B, 42, 640, 310, 40, 40, true);
		glDisable(GL_CULL_FACE);
		quad(COPY_B, 0, 645, 335, 40, 40, true);
		// A batch of digit-strip quads between quads of other textures, over and under them.
		quad(COPY_B, 0, 400, 300, 64, 64);
		ins_size = 8.0f;
		PANEL_digits_begin(OTHER, 42);
		for (int d = 0; d < 4; d++) NUM_plot_dig_INLOOP(410.0f + 14 * d, 320, 3 + d, d % 4, OTHER, 4);
		PANEL_digits_end();
		ins_size = 1.0f;
		quad(COPY_A, 0, 440, 330, 64, 64);
		// Something else drawn between quads goes between them, and finds the state the
		// last quad before it leaves.
		quad(OTHER, 0, 100, 500, 64, 64);
		OGL_fillrect(1, 0.5f, 120, 520, 64, 20);
		quad(COPY_B, 0, 150, 510, 64, 64);
		// Many pictures in a row of overlapping quads, then again shifted by one over them: keys
		// found again once the run holds more than it lists by hand.
		for (int round = 0; round < 2; round++)
			for (int k = 0; k < MANY_COUNT; k++)
				quad(MANY + (k + round) % MANY_COUNT, 0, 20.0f * k, 620.0f + 12 * round, 24, 24);
		return end_passes();
	}
};

long differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
	long n = 0;
	for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
	return n;
}

TEST_F(HeldQuads, GivesThePixelsOfQuadsDrawnOneByOne)
{
	std::vector<unsigned char> one_by_one = draw(0), held = draw(1);
	EXPECT_EQ(differing(one_by_one, held), 0);
	// The picture shows something: the quads drew.
	std::vector<unsigned char> bare((size_t)W * H * 3);
	glClear(GL_COLOR_BUFFER_BIT);
	glReadPixels(0, 0, W, H, GL_RGB, GL_UNSIGNED_BYTE, bare.data());
	EXPECT_GT(differing(one_by_one, bare), 10000);
}

// A copy whose picture is replaced is no longer sampled for the other: the pass after the
// upload draws each quad from its own picture again.
TEST_F(HeldQuads, AReplacedCopyIsNoLongerShared)
{
	draw(1);
	upload(COPY_B, 1);
	EXPECT_EQ(differing(draw(0), draw(1)), 0);
}

// A picture replaced by one whose texels with alpha lie elsewhere is trimmed by its new
// texels: drawn as a texture never drawn before with the same picture is.
TEST_F(HeldQuads, AReplacedPictureIsTrimmedByItsNewTexels)
{
	upload_half(HALF, false);
	draw_one(HALF);
	draw_one(HALF);
	upload_half(HALF, true);
	upload_half(HALF_FRESH, true);
	std::vector<unsigned char> replaced = draw_one(HALF), fresh = draw_one(HALF_FRESH);
	EXPECT_EQ(differing(replaced, fresh), 0);
	upload_half(HALF_FRESH, false);
	EXPECT_GT(differing(replaced, draw_one(HALF_FRESH)), 1000);  // the halves differ
}

}  // namespace
