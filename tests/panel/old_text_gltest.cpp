// The legacy panel fonts drawn in a real window (Xvfb, software renderer) and read back: over a
// white atlas each glyph is a solid cell of its colour, green of the summed brightness under
// night vision, blended at the scene's alpha, and the fonts that draw from the lit atlas take
// its texels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_text.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/panel/support/legacy_window.h"

namespace {

const int COLOUR = 50;  // a light colour: panel lighting leaves it as it is

struct rgb {
	int r, g, b;
};

class OldTextGL : public ::testing::Test {
public:
	void SetUp() override
	{
		LEGACY_WIN_open_bare("legacy fonts test");
		if (HasFatalFailure()) return;
		mnw.win_x = mnw.win_y = 0;
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ren.cockpit_lite_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.5f;
		ins_size = 1.0f;
		OGL_assigncolor(COLOUR, 0.8f, 0.4f, 0.2f);
		// The plain atlas white and opaque, the lit one opaque blue: a glyph shows its cell's texels.
		upload(470, 255, 255, 255);
		upload(471, 0, 0, 255);
		upload(472, 255, 255, 255);
		upload(473, 0, 0, 255);
	}
	void TearDown() override
	{
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ren.cockpit_lite_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		LEGACY_WIN_close_bare();
	}
	static void upload(int tex, unsigned char r, unsigned char g, unsigned char b)
	{
		std::vector<unsigned char> p(512 * 512 * 4);
		for (size_t i = 0; i < p.size(); i += 4) p[i] = r, p[i + 1] = g, p[i + 2] = b, p[i + 3] = 255;
		ren.tex_dx_tot[tex] = ren.tex_dy_tot[tex] = 512.0f;
		ren.tex_dx_vis[tex] = ren.tex_dy_vis[tex] = 512.0f;
		OGL_load_tex("legacy fonts test", tex, 0, -107, GL_RGBA, p.data());
	}
	// Draws "8" in a font over a black window and answers the pixel in the middle of its
	// glyph and one beside it.
	static void draw_eight(int font, rgb* inside, rgb* beside)
	{
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		old_glyph g[4];
		ASSERT_EQ(OLD_OGL_string_layout(300, 300, "8", 9999, font, g, 4), 1);
		OLD_OGL_string(COLOUR, 300, 300, "8", 9999, font);
		glFinish();
		*inside = at((int)(g[0].x + g[0].w / 2), (int)(g[0].y + g[0].h / 2));
		*beside = at((int)(g[0].x + g[0].w + 20), (int)(g[0].y + g[0].h / 2));
	}
	static rgb at(int x, int y)
	{
		unsigned char px[3] = {0, 0, 0};
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
		return {px[0], px[1], px[2]};
	}
};

}  // namespace

TEST_F(OldTextGL, GlyphColourUnderNightVisionAlphaAndTheLitAtlas)
{
	struct {
		const char* proves;
		int font, night, lit, tex_res;
		float alpha;
		rgb want;
	} cases[] = {
	    {"the colour as it stands on the plain atlas", 110, 0, 0, 2, 1.0f, {204, 102, 51}},
	    {"linear-sampled font: the same colour", 118, 0, 0, 2, 1.0f, {204, 102, 51}},
	    {"night vision: green of the summed brightness, held at full", 110, 1, 0, 2, 1.0f, {0, 255, 0}},
	    {"a see-through panel blends the glyph at its alpha", 110, 0, 0, 2, 0.4f, {82, 41, 20}},
	    {"night vision and alpha together", 110, 1, 0, 2, 0.4f, {0, 102, 0}},
	    {"cockpit lights: the lit atlas's texels", 110, 0, 1, 2, 1.0f, {0, 0, 51}},
	    {"cockpit lights at a low texture resolution keep the plain atlas", 110, 0, 1, 1, 1.0f, {204, 102, 51}},
	};
	for (const auto& c : cases) {
		ren.night_vision_on = c.night;
		ren.cockpit_lite_on = c.lit;
		mnw.tex_res = c.tex_res;
		ren.current_alpha = c.alpha;
		rgb in{}, out{};
		draw_eight(c.font, &in, &out);
		EXPECT_NEAR(in.r, c.want.r, 3) << c.proves;
		EXPECT_NEAR(in.g, c.want.g, 3) << c.proves;
		EXPECT_NEAR(in.b, c.want.b, 3) << c.proves;
		EXPECT_EQ(out.r + out.g + out.b, 0) << c.proves << ": nothing beside the glyph";
	}
}

TEST_F(OldTextGL, TexturingTheTextTurnsOnIsTurnedOffByTheNextUntexturedDraw)
{
	// 0: a driver that cannot say how many texture units it has.
	const int units_were = ren.num_tex_units;
	for (int units : {0, 1, 4}) {
		ren.num_tex_units = units;
		OGL_setstate(1, 0, 3, 5, 9, 11);
		rgb in{}, out{};
		draw_eight(110, &in, &out);
		OGL_setstate(1, 0, 3, 4, 9, 11);
		EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << units << " units";
	}
	ren.num_tex_units = units_were;
}

// While texts are recorded, a legacy string or number is kept as drawn: its characters, the cell
// of each glyph where the layout put it, its font, the viewport as its window and the scissor
// box it was cut to; nothing is kept with the recording off.
TEST_F(OldTextGL, TextsAndNumbersAreKeptForTheLayoutCheck)
{
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	mnw.win_x = 200, mnw.win_y = 100;  // an instrument's centre: not the window's corner
	GLR_text_record_start();
	OLD_OGL_string(COLOUR, 10, 20, "ALT", 9999, 110);
	glEnable(GL_SCISSOR_TEST);
	glScissor(205, 100, 40, 30);
	OLD_OGL_number(COLOUR, 12, 5, -25.7f, 3, 1, 1, 110);
	glDisable(GL_SCISSOR_TEST);
	ins_size = 2.0f;
	OLD_OGL_string(COLOUR, 0, 0, "7", 9999, 118);
	ins_size = 1.0f;
	GLR_text_record_stop();
	OLD_OGL_string(COLOUR, 10, 20, "late", 9999, 110);
	const std::vector<glr_text>& t = GLR_texts();
	ASSERT_EQ(t.size(), 3u);
	struct { const char* text; float x, y; int font, glyphs; } want[] = {
		{"ALT", 210, 118, 110, 3}, {"-25.7", 212, 103, 110, 5}, {"7", 200, 98, 118, 1}};
	int view[4];
	glGetIntegerv(GL_VIEWPORT, view);
	for (int i = 0; i < 3; i++) {
		old_glyph g[8];
		int n = i == 1 ? OLD_OGL_number_layout(12, 5, -25.7f, 3, 1, 1, 110, g, 8) : 0;
		EXPECT_EQ(t[i].charset, want[i].font) << i;
		ASSERT_EQ((int)t[i].codes.size(), want[i].glyphs) << i;
		ASSERT_EQ(t[i].cells.size(), 4u * want[i].glyphs) << i;
		for (int k = 0; k < 4; k++) EXPECT_FLOAT_EQ(t[i].win[k], (float)view[k]) << i;
		EXPECT_EQ(t[i].text, want[i].text);
		if (i == 1) {
			// The number left to right as it reads, each glyph where the layout put it.
			for (int k = 0; k < n; k++)
				for (int j = 0; j < (int)t[i].codes.size(); j++)
					if (t[i].codes[j] == g[k].code) EXPECT_FLOAT_EQ(t[i].cells[4 * j], g[k].x) << k;
			for (int j = 1; j < (int)t[i].codes.size(); j++) EXPECT_LT(t[i].cells[4 * j - 4], t[i].cells[4 * j]) << j;
			EXPECT_EQ(t[i].scissor, 1);
			EXPECT_FLOAT_EQ(t[i].clip[0], 205);
			EXPECT_FLOAT_EQ(t[i].clip[2], 40);
		} else {
			EXPECT_EQ(t[i].scissor, 0);
		}
		EXPECT_FLOAT_EQ(t[i].cells[0], i == 1 ? g[0].x : want[i].x) << i;
		EXPECT_FLOAT_EQ(t[i].cells[1], want[i].y) << i;
	}
	// Font 110's cells are 6 x 11; font 118's 12 x 22, drawn twice as large at size 2.
	EXPECT_FLOAT_EQ(t[0].cells[2], 6);
	EXPECT_FLOAT_EQ(t[0].cells[3], 11);
	EXPECT_FLOAT_EQ(t[0].cells[4], 216);
	EXPECT_FLOAT_EQ(t[2].cells[2], 24);
	EXPECT_FLOAT_EQ(t[2].cells[3], 44);
}
