// The legacy sprites drawn in a real window (Xvfb, software renderer) from marker atlases, in
// which every rectangle is filled with a colour of its own: each needle, handle, tape, rose and
// glyph drawn alone must read back the colour of the rectangle it was meant to cut.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/support/gl_picture.h"
#include "tools/legacy_art/legacy_art.h"

namespace {

class LegacyMarkers : public ::testing::Test {
public:
	void SetUp() override
	{
		LEGACY_WIN_open_bare("legacy markers test");
		if (HasFatalFailure()) return;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ren.cockpit_lite_on = 0;
		ren.trans_panel = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		ins_size = 1.0f;
		for (int k = 0; k < LEGACY_count(); k++) {
			std::vector<unsigned char> px = LEGACY_draw(k, 1);
			float side = (float)LEGACY_side(k);
			ren.tex_dx_tot[470 + k] = ren.tex_dy_tot[470 + k] = side;
			ren.tex_dx_vis[470 + k] = ren.tex_dy_vis[470 + k] = side;
			OGL_load_tex("legacy markers test", 470 + k, 0, -109, GL_RGBA, px.data());
		}
	}
	void TearDown() override
	{
		LEGACY_WIN_close_bare();
	}
	void frame()
	{
		glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		mnw.win_x = 512, mnw.win_y = 384;
	}
	// The marker of the table's rectangle on atlas at these texels; -1 when it is not listed.
	static int marker_of(int atlas, float s1, float s2, float t1, float t2, unsigned char rgb[3])
	{
		for (int i = 0; i < OLD_atlas_count(); i++) {
			const old_atlas_rect& r = *OLD_atlas_at(i);
			if (r.atlas == atlas && r.s1 == s1 && r.s2 == s2 && r.t1 == t1 && r.t2 == t2) {
				LEGACY_marker(i, rgb);
				return i;
			}
		}
		return -1;
	}
	static void expect_pixel(int x, int y, const unsigned char m[3], const char* what)
	{
		rgb_picture p = GL_read_picture(x, y, 1, 1);
		EXPECT_NEAR(p.rgb[0], m[0], 2) << what;
		EXPECT_NEAR(p.rgb[1], m[1], 2) << what;
		EXPECT_NEAR(p.rgb[2], m[2], 2) << what;
	}
};

}  // namespace

TEST_F(LegacyMarkers, NeedlesReadTheirOwnRectangles)
{
	for (int type : {0, 9, 10, 15, 29, 35, 52, 59, 61, 62, 68}) {
		old_needle n;
		ASSERT_TRUE(OLD_needle_rect(type, &n));
		unsigned char m[3];
		ASSERT_GE(marker_of(OLD_AT_LINEAR, n.s1, n.s2, n.t1, n.t2, m), 0) << type;
		for (float angle : {0.0f, 90.0f}) {
			frame();
			OLD_plot_INS_needle(0, 0, angle, type);
			// The middle of the needle's length, turned with it.
			float len = n.t2 - n.t1, along = -len * n.rat + len / 2;
			float x = 512 + (angle == 0 ? 0 : along), y = 384 + (angle == 0 ? along : 0);
			std::string what = "needle " + std::to_string(type) + " at " + std::to_string((int)angle);
			expect_pixel((int)x, (int)y, m, what.c_str());
		}
	}
}

TEST_F(LegacyMarkers, HandlesTapesRosesAndGlyphs)
{
	struct {
		int kind, state;
	} handles[] = {{5, 2}, {29, 0}, {47, 0}, {58, 1}, {242, 1}, {22, 1}, {34, 4}, {20, 0}, {19, 0}, {339, 0}};
	for (const auto& h : handles) {
		old_handle r;
		ASSERT_TRUE(OLD_handle_rect(h.kind, h.state, &r));
		unsigned char m[3];
		ASSERT_GE(marker_of(r.lin ? OLD_AT_LINEAR : OLD_AT_NEAREST, r.s - r.ds, r.s + r.ds, r.t - r.dt, r.t + r.dt, m), 0) << h.kind;
		frame();
		ins_type = h.kind;
		OLD_plot_INS_handle(0, 0, h.state);
		std::string what = "handle " + std::to_string(h.kind) + " state " + std::to_string(h.state);
		float tint[4];
		OGL_index_rgba(r.col, 1.0f, tint);  // colour 45 is light red: the marker comes through tinted
		for (int c = 0; c < 3; c++) m[c] = (unsigned char)std::lround(m[c] * tint[c]);
		expect_pixel(512, (int)(384 + r.shift), m, what.c_str());
	}
	unsigned char m[3];
	frame();
	OLD_plot_solid_tape(0, 0, 0, 4);
	ASSERT_GE(marker_of(OLD_AT_LINEAR, 246, 252, 266, 366, m), 0);
	expect_pixel(515, 384, m, "drum");
	frame();
	OLD_plot_solid_tape(1, 0, 0, 90);
	ASSERT_GE(marker_of(OLD_AT_LINEAR, 0, 184, 231, 241, m), 0);
	expect_pixel(512, 384, m, "compass card");
	frame();
	OLD_plot_DG(30, 2, 0);
	ASSERT_GE(marker_of(OLD_AT_LINEAR, 122, 240, 258, 376, m), 0);
	expect_pixel(512, 384, m, "rose 2");
	frame();
	OLD_plot_DG(0, 3, 0);
	ASSERT_GE(marker_of(OLD_AT_COMPASS, 0, 256, 0, 256, m), 0);
	expect_pixel(512, 384, m, "compass rose");
	frame();
	OLD_char_begin(470, 0, 1);
	OLD_OGL_char(300, 300, 'A', 110);
	OLD_char_end();
	ASSERT_GE(marker_of(OLD_AT_NEAREST, 67, 73, 387, 398, m), 0);
	expect_pixel(303, 305, m, "glyph 110 A");
}

// The clear tape clips to its window about the slot origin, in window pixels at either scale of
// the interface, and draws its ticks inside it only.
TEST_F(LegacyMarkers, ClearTapeScissors)
{
	unsigned char tick[3];
	ASSERT_GE(marker_of(OLD_AT_NEAREST, 67, 73, 420, 431, tick), 0);  // charset 110 '_'
	for (float scale : {1.0f, 2.0f}) {
		frame();
		mnw.xy_scale = scale;
		mnw.win_x = 200, mnw.win_y = 150;
		OLD_plot_clear_tape(0, -1, -13, 9, 0, 20, -999, 0, 1, 1, 10, 2, 0, 110);
		GLint box[4];
		glGetIntegerv(GL_SCISSOR_BOX, box);
		EXPECT_EQ(box[0], (int)((mnw.x_off + 200 + 9 - 100) * scale)) << scale;
		EXPECT_EQ(box[1], (int)((150 - 20) * scale)) << scale;
		EXPECT_EQ(box[2], (int)(200 * scale)) << scale;
		EXPECT_EQ(box[3], (int)(40 * scale)) << scale;
		EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the clip ends with the tape";
		if (scale == 1.0f) {
			expect_pixel(200 + 9 - 3 + 3, 150 - 2 + 5, tick, "the tick at the value, inside the window");
			rgb_picture p = GL_read_picture(200 + 9 - 3 + 3, 150 + 30 - 2 + 5, 1, 1);
			EXPECT_EQ(p.rgb[0] + p.rgb[1] + p.rgb[2], 0) << "the tick 30 units up lies outside the window";
		}
	}
	mnw.xy_scale = 1.0f;
}
