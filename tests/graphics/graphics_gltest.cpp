// The drawing kit on a real OpenGL context (Xvfb with the software renderer): window and
// probe, pixels of lines, boxes, text, numbers and images at interface scales 1 and 2, the
// state cache, texture parameters, the screenshot and the interface atlas as texture 468.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_MOVIE.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"
#include "tools/interface_art/atlas_art.h"

namespace {

struct pixel {
	int r, g, b;
};

class GL : public ::testing::Test {
protected:
	std::string tmp;
	void SetUp() override
	{
		tmp = GFXT_reset_drawing_state("gl");
		app_path = tmp;
		// The error file in this test's own folder, which each test starts afresh.
		if (xer.is_open()) xer.close();
		xer.open(tmp + "Error.out", std::ios::trunc);
		MNW_geometry(1024, 768);
		mnw.col_res_now = 32;
		mnw.set_res_now = 0;
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		start_frame();
	}
	void TearDown() override
	{
		MACIBM_releasecontext();
		xer.close();
	}

	// The interface geometry of a display of this size (the window stays 1024 x 768).
	void MNW_geometry(int w, int h)
	{
		float s = std::fmin(w / 1024.0f, h / 768.0f);
		mnw.xy_scale = s > 1.0f ? s : 1.0f;
		mnw.x_off = (w / mnw.xy_scale - 1024.0f) * 0.5f;
		mnw.y_off = h / mnw.xy_scale - 768.0f;
		mnw.x1_pix = -mnw.x_off, mnw.y1_pix = 0, mnw.x2_pix = mnw.x_off + 1024, mnw.y2_pix = mnw.y_off + 768;
		mnw.x_res_now = w, mnw.y_res_now = h;
	}
	void start_frame()
	{
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	}
	pixel at(int x, int y)
	{
		unsigned char p[4] = {};
		glReadBuffer(GL_BACK);
		glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
		return {p[0], p[1], p[2]};
	}
	bool white(int x, int y) { pixel p = at(x, y); return p.r > 250 && p.g > 250 && p.b > 250; }
	bool black(int x, int y) { pixel p = at(x, y); return p.r < 5 && p.g < 5 && p.b < 5; }
	void load_atlas() { ASSERT_EQ(OGL_texbmp(-100, 468, -110, "interface.png"), 1); }
};

std::string read_text(const std::string& path)
{
	std::ifstream f(path);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

TEST_F(GL, WindowOpensAndTheProbeWritesItsReport)
{
	int w, h;
	SYS_GetDrawableSize(&w, &h);
	EXPECT_EQ(w, 1024);
	EXPECT_EQ(h, 768);
	EXPECT_GE(SYS_GetDepthBits(), 24);
	EXPECT_EQ(tex_clamp_avail, 1);  // a modern version string counts as 1.2 or later
	EXPECT_GE(ren.num_tex_units, 2);
	EXPECT_NE(glActiveTextureARB_ptr, nullptr);
	EXPECT_NE(glMultiTexCoord2fARB_ptr, nullptr);
	xer.flush();
	std::string rep = read_text(tmp + "Error.out");
	const char* labels[] = {"OpenGL Situation:\n", "OpenGL Vendor    :", "OpenGL Render    :", "OpenGL Version   :",
	                        "OpenGL Extensions:", "found_opengl_12  :1\n", "found_clamp_SGI  :", "found_clamp_ARB  :",
	                        "found_mul_tex    :1\n", "found_env_add    :", "found_dis_fog    :", "num_tex_units    :",
	                        "max_iso_filtering:", "max texture size :"};
	size_t at_pos = 0;
	for (const char* l : labels) {
		size_t p = rep.find(l, at_pos);
		ASSERT_NE(p, std::string::npos) << l;
		at_pos = p;
	}
	size_t iso = rep.find("max_iso_filtering:");
	std::string iso_line = rep.substr(iso, rep.find('\n', iso) - iso);
	EXPECT_EQ(iso_line.size() - iso_line.find('.') - 1, 6u) << iso_line;  // six decimals
	// On a software renderer one line says that the filtered textures are held at anisotropy 1.
	const char* r = (const char*)glGetString(GL_RENDERER);
	bool held = r && OGL_is_software_renderer(r) && ren.max_iso > 1.0f;
	EXPECT_EQ(rep.find("Software renderer: runways, roads and rails filtered at anisotropy 1, not the driver's") !=
	              std::string::npos,
	          held)
	    << rep;
	// The fixed state.
	EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
	EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
	GLint v;
	glGetIntegerv(GL_BLEND_SRC, &v);
	EXPECT_EQ(v, GL_SRC_ALPHA);
	glGetIntegerv(GL_UNPACK_ALIGNMENT, &v);
	EXPECT_EQ(v, 1);
}

TEST_F(GL, DisplayModeWithNothingToChangeOrNoMatchKeepsTheDesktop)
{
	mnw.set_res_now = 0;
	EXPECT_EQ(MACIBM_setres(1), 1);
	EXPECT_EQ(MACIBM_setres(0), 1);
	mnw.set_res_now = 1;
	int w, h, b;
	ASSERT_TRUE(SYS_GetCurrentMode(&w, &h, &b));
	mnw.x_res_now = w, mnw.y_res_now = h, mnw.col_res_now = b;
	EXPECT_EQ(MACIBM_setres(1), 1);  // the mode in force: no switch
	mnw.x_res_now = 1000, mnw.y_res_now = 700;
	EXPECT_EQ(MACIBM_setres(1), 1);  // no such mode: run windowed
	EXPECT_EQ(MACIBM_setres(0), 1);
	mnw.set_res_now = 0;
}

class Scaled : public GL, public ::testing::WithParamInterface<int> {};

TEST_P(Scaled, LinesAndBoxesLandOnTheirPixels)
{
	int s = GetParam();
	MNW_geometry(1024 * s, 768 * s);  // the lower-left part of the interface fills the window
	start_frame();
	OGL_fillrect(43, 1.0f, 10, 10, 20, 5);
	OGL_line(43, 1.0f, 50, 20, 60, 20);
	OGL_framerect(43, 1.0f, 100, 100, 10, 10);
	OGL_grayrect(200, 200, 220, 210, 1.0f);
	EXPECT_TRUE(white(10 * s, 10 * s));
	EXPECT_TRUE(white(30 * s - 1, 15 * s - 1));
	EXPECT_TRUE(black(30 * s, 10 * s));
	EXPECT_TRUE(black(10 * s, 15 * s));
	// Lines run through the centres of the units they name: one pixel at scale 1, on the
	// border of the unit's two pixel rows at scale 2.
	auto on_unit = [&](int ux, int uy, int vertical) {
		int x = ux * s, y = uy * s;
		if (s == 1) return white(x, y);
		return vertical ? (white(x, y) || white(x + 1, y)) : (white(x, y) || white(x, y + 1));
	};
	EXPECT_TRUE(on_unit(55, 20, 0));
	EXPECT_TRUE(black(55 * s, 22 * s));
	// The outline runs through the centres of the box's edge units.
	EXPECT_TRUE(on_unit(100, 105, 1));
	EXPECT_TRUE(on_unit(105, 109, 0));
	EXPECT_TRUE(black(105 * s, 105 * s));
	// The drawing origin moves everything.
	mnw.win_x = 300, mnw.win_y = 300;
	OGL_fillrect(43, 1.0f, 0, 0, 4, 4);
	mnw.win_x = mnw.win_y = 0;
	EXPECT_TRUE(white(301 * s, 301 * s));
}

TEST_P(Scaled, TextAndNumbersLandOnTheirGlyphPixels)
{
	int s = GetParam();
	MNW_geometry(1024 * s, 768 * s);
	load_atlas();
	start_frame();
	// "H" in font 100 at (100, 100): the cell's lower-left is at (100, 98); the glyph's
	// stems are cell columns 0 and 5 (it is 7 units wide), rows 2 to 8, the bar row 5.
	OGL_string(43, 100, 100, "H", 9999, 100);
	EXPECT_TRUE(white(100 * s, 100 * s));
	EXPECT_TRUE(white(105 * s + s - 1, 106 * s + s - 1));
	EXPECT_TRUE(black(106 * s, 106 * s));
	EXPECT_TRUE(white(102 * s, 103 * s));
	EXPECT_TRUE(black(102 * s, 101 * s));
	EXPECT_TRUE(black(102 * s, 106 * s));
	// "7" in font 101 at (200, 100): the top bar on row 8, the foot at column 1 of row 2.
	OGL_number(43, 200, 100, 7, 1, 0, 101);
	EXPECT_TRUE(white(202 * s, 106 * s));
	EXPECT_TRUE(white(201 * s, 100 * s));
	EXPECT_TRUE(black(203 * s, 101 * s));
	// Two digits: the second cell starts 6 units on.
	OGL_number(43, 300, 100, 11, 2, 0, 101);
	EXPECT_TRUE(white(302 * s, 104 * s));  // stem of the first 1
	EXPECT_TRUE(white(308 * s, 104 * s));  // stem of the second 1
	// The two-byte font draws nothing while its sheet is not loaded, and says nothing.
	ren.tex_vram[469] = 0;
	OGL_string(43, 440, 100, "\x01\x02\x01\x03", 9999, 103);
	for (int y = 95; y < 115; y++)
		for (int x = 440; x < 475; x += 3) ASSERT_TRUE(black(x * s, y * s));
	EXPECT_TRUE(GFXT_alerts().empty());
	// With a sheet loaded the glyph quads show it: 13 x 13 cells, 15 units apart.
	png_fixture sheet{64, 16, 8, 6 /* RGBA */, 0, std::vector<unsigned char>(64 * 16 * 4, 255), {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(tmp + "korean.png", sheet));
	ASSERT_EQ(OGL_texbmp(-100, 469, -110, tmp + "korean.png"), 1);
	OGL_string(43, 440, 100, "\x01\x02\x01\x03", 9999, 103);
	EXPECT_TRUE(white(446 * s, 104 * s));
	EXPECT_TRUE(white(461 * s, 104 * s));
	EXPECT_TRUE(black(454 * s, 104 * s));  // the gap between the two cells
	// Colour follows the index.
	OGL_string(51, 400, 100, "I", 9999, 100);
	pixel p = at(401 * s, 104 * s);
	EXPECT_GT(p.r, 250);
	EXPECT_LT(p.g, 60);
}

INSTANTIATE_TEST_SUITE_P(InterfaceScale, Scaled, ::testing::Values(1, 2));

// The size of the glyph quads OpenGL receives for one character at the instrument scale.
static void glyph_quad_size(float* w, float* h)
{
	GLfloat buf[256];
	glFeedbackBuffer(256, GL_2D, buf);
	glRenderMode(GL_FEEDBACK);
	glBegin(GL_QUADS);
	OGL_char(100, 100, 168, 0, 8, 11, 'H', 100);
	glEnd();
	int n = glRenderMode(GL_RENDER);
	float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
	for (int i = 0; i < n;) {
		if ((int)buf[i++] != GL_POLYGON_TOKEN) break;
		int count = (int)buf[i++];
		for (int v = 0; v < count; v++, i += 2) {
			x0 = std::fmin(x0, buf[i]), x1 = std::fmax(x1, buf[i]);
			y0 = std::fmin(y0, buf[i + 1]), y1 = std::fmax(y1, buf[i + 1]);
		}
	}
	*w = x1 - x0;
	*h = y1 - y0;
}

// An instrument drawn at 1.5 times its size draws its text quads 1.5 times larger; at 1 and
// below they keep the font's cell.
TEST_F(GL, InstrumentScaleEnlargesTheGlyphQuads)
{
	const struct {
		float scale, w, h;
	} cases[] = {{1.0f, 8, 11}, {0.5f, 8, 11}, {1.5f, 12, 16.5f}, {2.0f, 16, 22}};
	for (const auto& c : cases) {
		ins_size = c.scale;
		float w = 0, h = 0;
		glyph_quad_size(&w, &h);
		EXPECT_NEAR(w, c.w, 0.01f) << c.scale;
		EXPECT_NEAR(h, c.h, 0.01f) << c.scale;
	}
	ins_size = 1;
}

// Every glyph of fonts 100 and 101, drawn at scale 1 over black, shows its atlas cell texel
// for texel: opaque strokes lit, the clear rest of the cell left black. A text quad that
// ignores the alpha (blend function, texture format, upload) shows solid blocks; a wrong cell
// origin, row order or orientation shows the wrong texels.
TEST_F(GL, EveryGlyphCellShowsItsAtlasTexelsOverBlack)
{
	static const char chars[] = " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"
	                            "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
	std::vector<unsigned char> atlas((size_t)ATLAS_SIZE * ATLAS_SIZE * 4);
	ATLAS_draw(atlas.data());
	load_atlas();
	GLint blend_dst = 0;
	glGetIntegerv(GL_BLEND_DST, &blend_dst);
	EXPECT_EQ(blend_dst, GL_ONE_MINUS_SRC_ALPHA);  // the probe's fixed state, which text needs
	const struct {
		int charset, sheet_s, y0;
	} fonts[] = {{100, 0, 100}, {101, 168, 300}};
	for (const auto& f : fonts) {
		start_frame();
		// Glyph i at (10 + 12 col, y0 + 16 row): its cell's lower-left pixel is 2 rows lower.
		for (int i = 0; i < 91; i++)
			OGL_string(43, (float)(10 + 12 * (i % 21)), (float)(f.y0 + 16 * (i / 21)), std::string(1, chars[i]), 9999,
			           f.charset);
		const int w = 12 * 21, h = 16 * 5;
		std::vector<unsigned char> px((size_t)w * h * 4);
		glReadBuffer(GL_BACK);
		glReadPixels(10, f.y0 - 2, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		for (int i = 0; i < 91; i++) {
			int lit = 0, unlit = 0, wrong = 0;
			for (int row = 0; row < 11; row++)
				for (int col = 0; col < 8; col++) {
					int s = f.sheet_s + 8 * (i % 21) + col, t = 11 * (i / 21) + row;
					const unsigned char* tx = &atlas[4 * ((size_t)t * ATLAS_SIZE + s)];
					const unsigned char* p = &px[4 * ((size_t)(16 * (i / 21) + row) * w + 12 * (i % 21) + col)];
					for (int c = 0; c < 3; c++)
						if (std::abs(p[c] - tx[c] * tx[3] / 255) > 3) wrong++;
					(tx[3] > 0 ? lit : unlit)++;
				}
			SCOPED_TRACE(testing::Message() << "font " << f.charset << " glyph " << i << " '" << chars[i] << "'");
			EXPECT_EQ(wrong, 0);
			EXPECT_GT(unlit, 40);  // strokes take well under half of the 88 texels
			EXPECT_EQ(lit > 0, i != 0);  // only the space is blank
		}
	}
}

// A status line ("PAUSED") in the pulsing grey of colour 69 reads over a bright sky and over a
// dark windscreen post alike, at the pulse's dim end too: every pixel of its letters stands
// well above every pixel of its box. Its box at half alpha over the sky was lighter than the
// dim letters.
TEST_F(GL, AStatusLineReadsOverABrightSkyAndADarkPost)
{
	load_atlas();
	OGL_colors_from_interface(scratch_array);
	const float half = str_dx("PAUSED") * 0.5f;
	const int x0 = (int)(512 - half - 1), x1 = (int)(512 + half + 1), y0 = 647, y1 = 657;
	// The line over the sky and the post with its letters in grey `g`, read back.
	auto drawn = [&](float g) {
		start_frame();
		OGL_fillrect(43, 1.0f, 400, 600, 224, 100);  // the sky, white
		OGL_fillrect(28, 1.0f, 506, 600, 12, 100);   // a post through the middle
		OGL_assigncolor(69, g, g, g);
		gray_string(69, 512, 650, "PAUSED");
		std::vector<int> v;
		for (int y = y0; y < y1; y++)
			for (int x = x0; x < x1; x++) {
				pixel p = at(x, y);
				v.push_back(std::max({(int)p.r, (int)p.g, (int)p.b}));
			}
		return v;
	};
	const std::vector<int> unlit = drawn(0.0f);  // the box alone where the letters stand
	for (float pulse : {0.4f, 1.0f}) {
		SCOPED_TRACE(pulse);
		const std::vector<int> lit = drawn(pulse);
		int box_max = 0, ink_min = 255, inked = 0;
		for (size_t i = 0; i < lit.size(); i++) {
			if (lit[i] != unlit[i]) ink_min = std::min(ink_min, lit[i]), inked++;
			else box_max = std::max(box_max, lit[i]);
		}
		EXPECT_GT(inked, 30) << "the letters show";
		EXPECT_GE(ink_min - box_max, (int)(0.25f * 255.0f)) << "letters from " << ink_min << ", box up to " << box_max;
	}
}

TEST_F(GL, AnImageDrawnAsATexturedQuadShowsItsPixels)
{
	// A 2 x 2 picture: red green (top), blue white (bottom), as moon texture 230 (clamped).
	png_fixture f{2, 2, 8, 2 /* RGB */, 0, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}, {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(tmp + "quad.png", f));
	ASSERT_EQ(OGL_texbmp(-100, 230, -107, tmp + "quad.png"), 1);
	start_frame();
	OGL_2dquad(230, 43, 1.0f, 100, 100, 0, 0, 100, 140, 0, 1, 140, 140, 1, 1, 140, 100, 1, 0, 1, 5);
	pixel bl = at(102, 102), tl = at(102, 137), tr = at(137, 137), br = at(137, 102);
	EXPECT_GT(bl.b, 250);
	EXPECT_LT(bl.r, 5);
	EXPECT_GT(tl.r, 250);
	EXPECT_LT(tl.g, 5);
	EXPECT_GT(tr.g, 250);
	EXPECT_LT(tr.r, 5);
	EXPECT_GT(br.r, 250);
	EXPECT_GT(br.g, 250);
	// Text, a number and a box beside it, all in one frame.
	load_atlas();
	OGL_fillrect(13, 1.0f, 200, 100, 30, 30);
	OGL_string(43, 300, 100, "H", 9999, 100);
	OGL_number(43, 400, 100, 7, 1, 0, 102);
	pixel g = at(215, 115);
	EXPECT_GT(g.g, 200);
	EXPECT_LT(g.r, 5);
	EXPECT_TRUE(white(300, 100));
	EXPECT_TRUE(white(402, 106));
	EXPECT_TRUE(black(215, 135));
}

TEST_F(GL, StateCacheAgreesWithOpenGL)
{
	const struct {
		int fog, tex, lit, al, deR, deW;
	} calls[] = {{1, 0, 3, 5, 9, 11}, {0, 1, 2, 7, 8, 10}, {1, 1, 3, 6, 9, 11}, {0, 0, 2, 4, 8, 10}, {1, 0, 3, 5, 9, 11}};
	for (const auto& c : calls) {
		SCOPED_TRACE(c.al);
		OGL_setstate(c.fog, c.tex, c.lit, c.al, c.deR, c.deW);
		EXPECT_EQ(glIsEnabled(GL_FOG), c.fog == 0);
		EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), c.tex > 0);
		EXPECT_EQ(glIsEnabled(GL_LIGHTING), c.lit == 2);
		EXPECT_EQ(glIsEnabled(GL_LIGHT0), c.lit == 2);
		EXPECT_EQ(glIsEnabled(GL_BLEND), c.al == 5 || c.al == 7);
		EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST), c.al == 6 || c.al == 7);
		EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), c.deR == 8);
		GLboolean mask;
		glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
		EXPECT_EQ(mask, c.deW == 10);
		if (c.tex > 0) { EXPECT_EQ(num_texes, c.tex); }  // a count that does not change is kept
	}
	// Four units asked for: as many as the driver has (at most four) come on, then all go off.
	OGL_setstate(1, 4, 3, 5, 9, 11);
	int units = ren.num_tex_units < 4 ? ren.num_tex_units : 4;
	EXPECT_EQ(num_texes, units);
	for (int u = 0; u < 4; u++) {
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
		EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), u < units) << u;
	}
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	OGL_setstate(1, 0, 3, 5, 9, 11);
	GLint active;
	glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
	EXPECT_EQ(active, GL_TEXTURE0);
	for (int u = 0; u < 4; u++) {
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
		EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << u;
	}
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	// The bind cache binds once and skips the same id on the same unit.
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(5, 0);
	GLint bound;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 5);
	glBindTexture(GL_TEXTURE_2D, 9);  // behind the cache's back
	OGL_bind(5, 0);
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 9);
	OGL_bind(6, 0);
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 6);
	// A driver that cannot say its unit count (0) still has unit 0: texturing turned on is
	// counted, so the next call that asks it off turns it off.
	const int probed = ren.num_tex_units;
	ren.num_tex_units = 0;
	OGL_setstate(1, 0, 3, 5, 9, 11);
	OGL_setstate(1, 1, 3, 5, 9, 11);
	EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
	EXPECT_EQ(num_texes, 1);
	OGL_setstate(1, 0, 3, 5, 9, 11);
	EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
	ren.num_tex_units = probed;
}

// A colour asked for without alpha is opaque whatever colour came before it. The driver keeps a
// translucent colour's alpha through a colour sent without one while the vertices drawn in the
// translucent colour are still unsent (nothing read back between): a box or a line meant solid
// came out see-through (Wingshaper's curves after its faint ticks). Each translucent draw is
// followed at once by the opaque ones; the pixels are read only at the end.
TEST_F(GL, AColourAfterATranslucentOneIsDrawnOpaque)
{
	auto quad = [](float x) {
		glBegin(GL_QUADS);
		glVertex2f(x, 10), glVertex2f(x, 30), glVertex2f(x + 20, 30), glVertex2f(x + 20, 10);
		glEnd();
	};
	const struct {
		const char* how;
		std::function<void(float)> faint;  // white at a quarter, over x to x + 20, y 10 to 30
	} before[] = {
	    {"a faint line", [](float x) { for (int k = 0; k < 20; k++) OGL_line(0, 0.25f, x + k, 10, x + k, 30); }},
	    {"an index", [&](float x) { OGL_setcolorINDEX(0, 0.25f), quad(x); }},
	    {"components", [&](float x) { OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 0.25f, 1), quad(x); }},
	    {"the raw call", [&](float x) { glColor4f(1.0f, 1.0f, 1.0f, 0.25f), quad(x); }},
	    {"a colour array", [](float x) {
		     const float xy[8] = {x, 10, x, 30, x + 20, 30, x + 20, 10};
		     static const float rgba[16] = {1, 1, 1, 0.25f, 1, 1, 1, 0.25f, 1, 1, 1, 0.25f, 1, 1, 1, 0.25f};
		     glEnableClientState(GL_VERTEX_ARRAY);
		     glEnableClientState(GL_COLOR_ARRAY);
		     glVertexPointer(2, GL_FLOAT, 0, xy);
		     glColorPointer(4, GL_FLOAT, 0, rgba);
		     glDrawArrays(GL_QUADS, 0, 4);
		     glDisableClientState(GL_COLOR_ARRAY);
		     glDisableClientState(GL_VERTEX_ARRAY);
	     }},
	};
	float green[4];
	OGL_index_rgba(50, 1.0f, green);
	auto solid = [&](pixel p) {
		return std::abs(p.r - (int)(green[0] * 255 + 0.5f)) <= 2 && std::abs(p.g - (int)(green[1] * 255 + 0.5f)) <= 2 &&
		       std::abs(p.b - (int)(green[2] * 255 + 0.5f)) <= 2;
	};
	for (const auto& b : before) {
		SCOPED_TRACE(b.how);
		start_frame();
		OGL_setstate(1, 0, 3, 5, 9, 11);  // blended: a kept alpha would show
		b.faint(10);
		OGL_setcolorINDEX(50, 1.0f);  // a box in a colour of its own
		quad(50);
		b.faint(200);
		OGL_setcolorINDEX(50, 1.0f);  // a strip, as a curve is drawn
		glBegin(GL_LINE_STRIP);
		glVertex2f(100.0f, 20.5f), glVertex2f(120.0f, 20.5f), glVertex2f(140.0f, 20.5f);
		glEnd();
		b.faint(250);
		OGL_fillrect(50, 1.0f, 160, 10, 20, 20);
		EXPECT_LT(at(20, 20).r, 100) << "the translucent colour drawn faint";
		EXPECT_TRUE(solid(at(60, 20))) << "a box reads " << at(60, 20).g;
		EXPECT_TRUE(solid(at(120, 20))) << "a strip reads " << at(120, 20).g;
		EXPECT_TRUE(solid(at(170, 20))) << "a filled box reads " << at(170, 20).g;
	}
}

TEST_F(GL, BackgroundBarsFillTheSidesOnlyWhileAWindowIsOpen)
{
	load_atlas();
	OGL_colors_from_interface(scratch_array);
	for (int k = 0; k < 1024 * 1024; k++) {
		unsigned char* p = scratch_array + 4 * k;
		p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
	}
	mnw.top_win = 2;
	MACIBM_update_back_texes();  // with a window open the scratch image becomes texture 480
	EXPECT_EQ(mnw.look_up_mode, 1);
	MNW_geometry(1280, 768);     // 128 units beside the screen on each side
	start_frame();
	OGL_plot_background();
	pixel bar = at(50, 300), pic = at(400, 300);
	EXPECT_EQ(bar.r, ATLAS_palette(28)[0]);
	EXPECT_EQ(bar.b, ATLAS_palette(28)[2]);
	EXPECT_GT(pic.b, 250);
	EXPECT_LT(pic.r, 5);
	mnw.top_win = 0;
	mnw.look_up_mode = 1;
	mnw.look_up = 0;
	start_frame();
	OGL_plot_background();
	EXPECT_TRUE(black(50, 300));
	EXPECT_GT(at(400, 300).b, 250);
}

// A cockpit picture of 1024 x 1024: the lowest foot rows opaque in colours that change from
// texel to texel (a copy that slips a pixel or a row shows), clear above but for a translucent
// box; seed changes every colour.
void fill_cockpit_picture(unsigned char* rgba, int foot, unsigned seed)
{
	for (int r = 0; r < 1024; r++)
		for (int c = 0; c < 1024; c++) {
			unsigned char* p = rgba + 4 * ((size_t)r * 1024 + c);
			unsigned h = (unsigned)(r * 1024 + c) * 2654435761u + seed * 40503u;
			p[0] = (unsigned char)(h >> 24), p[1] = (unsigned char)(h >> 16), p[2] = (unsigned char)(h >> 8);
			p[3] = r < foot ? 255 : (r < foot + 40 && c > 300 && c < 700) ? 128 : 0;
		}
}

// The background's opaque foot copied in from the pixels kept of an earlier frame gives the very
// window the foot drawn gives. A change of what it is drawn from (picture, look-up, colour,
// context) is drawn afresh, never shown stale; the copy is taken in the second frame without a
// change, and never while the colour changes in every frame. A look-up between pixels, where no
// pixel shows one texel, is always drawn and leaves the kept foot as it was.
TEST_F(GL, BackgroundFootCopiedGivesTheFootDrawn)
{
	auto upload = [](unsigned seed) {
		fill_cockpit_picture(scratch_array, 300, seed);
		mnw.top_win = 2;  // with a window open the scratch image becomes texture 480
		MACIBM_update_back_texes();
		mnw.top_win = 0;
		mnw.look_up_mode = 3;  // the look-up stays where it is put
		mnw.look_up = 0.0f;
	};
	auto frame = [&](int copy, int* copied) {
		OGL_set_background_copy(copy);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
		glClearColor(1, 0, 1, 1);  // what the foot must cover
		glClear(GL_COLOR_BUFFER_BIT);
		OGL_plot_background();
		*copied = OGL_background_foot_copied();
		std::vector<unsigned char> px((size_t)1024 * 768 * 4);
		glReadBuffer(GL_BACK);
		glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
		return px;
	};
	const struct {
		const char* change;
		std::function<void()> apply;  // once, before the three frames
		std::function<void()> each;   // before each frame
		int copies[3];                // which of the three frames copy the foot in
	} cases[] = {
	    {"first picture", [&] { upload(1); }, [] {}, {0, 0, 1}},
	    {"nothing", [] {}, [] {}, {1, 1, 1}},
	    {"new picture", [&] { upload(2); }, [] {}, {0, 0, 1}},
	    {"look-up of 20 units", [] { mnw.look_up = 20.0f; }, [] {}, {0, 0, 1}},
	    {"look-up between pixels", [] { mnw.look_up = 20.5f; }, [] {}, {0, 0, 0}},
	    {"look-up back on the kept foot", [] { mnw.look_up = 20.0f; }, [] {}, {1, 1, 1}},
	    {"tint", [] { r_manual_lighting = 0.6f, g_manual_lighting = 0.8f; }, [] {}, {0, 0, 1}},
	    {"tint in every frame", [] {}, [] { b_manual_lighting -= 0.01f; }, {0, 0, 0}},
	    {"new context", [&] {
		     MACIBM_releasecontext();
		     ASSERT_EQ(MACIBM_getcontext(), 1);
		     OGL_probe_and_report();
		     OGL_reset_bind_cache();
		     upload(2);
		     r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	     }, [] {}, {0, 0, 1}},
	};
	for (const auto& c : cases) {
		c.apply();
		for (int f = 0; f < 3; f++) {
			c.each();
			int copied = 0, drawn_copied = 0;
			std::vector<unsigned char> got = frame(1, &copied);
			std::vector<unsigned char> drawn = frame(0, &drawn_copied);
			EXPECT_EQ(copied, c.copies[f]) << c.change << ", frame " << f;
			EXPECT_EQ(drawn_copied, 0) << c.change;
			EXPECT_TRUE(got == drawn) << c.change << ", frame " << f;
			// The foot is the picture's, not what was there before.
			EXPECT_FALSE(drawn[0] == 255 && drawn[1] == 0 && drawn[2] == 255) << c.change;
		}
	}
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	OGL_set_background_copy(1);
}

GLint tex_param(int id, GLenum p)
{
	GLint v = 0;
	OGL_bind(id, 0);
	glGetTexParameteriv(GL_TEXTURE_2D, p, &v);
	return v;
}

TEST_F(GL, TextureParametersMipLevelsAndMemoryById)
{
	png_fixture f{8, 4, 8, 2 /* RGB */, 0, std::vector<unsigned char>(8 * 4 * 3, 90), {}, {}, 1.0 / 2.2};
	ASSERT_TRUE(GFXT_write_png(tmp + "t.png", f));
	ASSERT_EQ(OGL_texbmp(-100, 100, -108, tmp + "t.png"), 1);  // runway: repeats, mipmapped
	ASSERT_EQ(OGL_texbmp(-100, 230, -107, tmp + "t.png"), 1);  // moon: clamps
	ASSERT_EQ(OGL_texbmp(-100, 470, -110, tmp + "t.png"), 1);  // legacy panel sheet: nearest
	EXPECT_EQ(tex_param(100, GL_TEXTURE_WRAP_S), GL_REPEAT);
	EXPECT_EQ(tex_param(100, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
	EXPECT_EQ(tex_param(230, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
	EXPECT_EQ(tex_param(230, GL_TEXTURE_MIN_FILTER), GL_LINEAR);
	EXPECT_EQ(tex_param(470, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
	if (ren.max_iso >= 1.0f) {
		GLfloat iso = 0;
		OGL_bind(100, 0);
		glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
		// The driver's largest degree, or 1 on a software renderer.
		const char* r = (const char*)glGetString(GL_RENDERER);
		EXPECT_EQ(iso, OGL_is_software_renderer(r ? r : "") ? 1.0f : ren.max_iso) << (r ? r : "");
		OGL_bind(230, 0);
		glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
		EXPECT_EQ(iso, 1.0f);
	}
	// At tex_res 4 the 8 x 4 runway picture is halved once more: 4 x 2, then 2 x 1 and 1 x 1.
	EXPECT_EQ(ren.tex_dx_tot[100], 4);
	EXPECT_EQ(ren.tex_vram[100], (4 * 2 + 2 * 1 + 1 * 1) * 3);
	GLint w2 = 0;
	OGL_bind(100, 0);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 2, GL_TEXTURE_WIDTH, &w2);
	EXPECT_EQ(w2, 1);
	// A size that is not a power of two is refused.
	ren.tex_dx_tot[300] = 96, ren.tex_dy_tot[300] = 64;
	OGL_load_tex("odd", 300, 0, -107, GL_RGB, scratch_array);
	ASSERT_FALSE(GFXT_alerts().empty());
	EXPECT_EQ(GFXT_alerts().back().lines[0], "OGL_load_tex: Trying to read a texture that is not a power of 2!");
	EXPECT_EQ(GFXT_alerts().back().source, "HL_BITMAP");
}

// The pictures of earlier runs stay: each screenshot takes the first number not in the folder.
TEST_F(GL, ScreenshotsTakeTheNextFreeNumber)
{
	for (const char* earlier : {"screenshot_0.bmp", "screenshot_1.bmp", "screenshot_2.bmp", "screenshot_3.bmp",
	                            "screenshot_4.bmp", "screenshot_6.bmp"})
		std::ofstream(tmp + earlier) << "an earlier run's picture";
	OGL_screenshot();
	OGL_screenshot();
	OGL_screenshot();
	for (int n : {0, 1, 2, 3, 4, 6})
		EXPECT_EQ(GFXT_read_bytes(tmp + "screenshot_" + std::to_string(n) + ".bmp").size(), 24u) << n;
	for (int n : {5, 7, 8})
		EXPECT_EQ(GFXT_read_bytes(tmp + "screenshot_" + std::to_string(n) + ".bmp").size(), 54u + 3u * 1024u * 768u)
		    << n;
}

TEST_F(GL, UploadBleedsColourIntoClearPixels)
{
	unsigned char img[4 * 4] = {255, 0, 0, 255};  // 4 x 1: opaque red, then clear black
	memcpy(scratch_array, img, sizeof img);
	ren.tex_dx_tot[301] = 4, ren.tex_dy_tot[301] = 1;
	OGL_load_tex("bleed", 301, 0, -110, GL_RGBA, scratch_array);
	unsigned char back[16] = {};
	OGL_bind(301, 0);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
	EXPECT_EQ(back[4], 255);
	EXPECT_EQ(back[8], 255);
	EXPECT_EQ(back[12], 0);
	EXPECT_EQ(back[7], 0);
}

TEST_F(GL, ScreenshotSavesTheCentreOfTheWindow)
{
	OGL_fillrect(51, 1.0f, 0, 0, 4, 4);
	OGL_screenshot();
	OGL_screenshot();
	std::vector<unsigned char> b = GFXT_read_bytes(tmp + "screenshot_0.bmp");
	ASSERT_EQ(b.size(), 54u + 3u * 1024u * 768u);
	EXPECT_EQ(GFXT_read_bytes(tmp + "screenshot_1.bmp").size(), b.size());
	auto le = [&b](size_t at, int n) {
		unsigned v = 0;
		for (int k = n - 1; k >= 0; k--) v = v << 8 | b[at + (size_t)k];
		return v;
	};
	EXPECT_EQ(le(0, 2), 0x4D42u);
	EXPECT_EQ(le(2, 4), 54u + 3u * 1024u * 768u);
	EXPECT_EQ(le(10, 4), 54u);
	EXPECT_EQ(le(14, 4), 40u);
	EXPECT_EQ(le(18, 4), 1024u);
	EXPECT_EQ(le(22, 4), 768u);
	EXPECT_EQ(le(28, 2), 24u);
	EXPECT_EQ(b[54 + 2], 255);  // bottom-left pixel red, stored B G R
	EXPECT_LT(b[54 + 1], 60);
}

TEST_F(GL, InterfaceAtlasLoadsAsTexture468WithItsColours)
{
	load_atlas();
	EXPECT_EQ(ren.tex_dx_tot[468], 512);
	EXPECT_EQ(ren.tex_dy_tot[468], 512);
	GLint w = 0;
	OGL_bind(468, 0);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
	EXPECT_EQ(w, 512);
	EXPECT_EQ(tex_param(468, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
	OGL_colors_from_interface(scratch_array);
	for (int e = 28; e <= 41; e++) {
		if (e == 33) continue;
		const unsigned char* want = ATLAS_palette(e);
		for (int c = 0; c < 3; c++) EXPECT_FLOAT_EQ(col_rgb[e][c], want[c] / 255.0f) << e;
	}
	// The colour reaches the screen.
	start_frame();
	OGL_fillrect(28, 1.0f, 0, 0, 10, 10);
	pixel p = at(5, 5);
	EXPECT_EQ(p.r, ATLAS_palette(28)[0]);
	EXPECT_EQ(p.g, ATLAS_palette(28)[1]);
	EXPECT_EQ(p.b, ATLAS_palette(28)[2]);
	// The splash draws a frame from the atlas and the texts without complaint.
	plot_init_lights = 1;
	mnw.top_win = 2;
	MACIBM_showinit("Will init sound.");
	EXPECT_TRUE(GFXT_alerts().empty());
}

// A number field's digit arrows at 1:1: one arrow above and one below each digit, 10 units
// apart. Each must read as an arrow of its own, standing in its digit's click column with a
// blank column between it and its neighbour (arrows as wide as the pitch ran together, and a
// two-digit field such as the time zone showed one shape where two arrows were meant).
TEST_F(GL, EachDigitArrowOfANumberFieldStandsApartWithItsArrowShape)
{
	load_atlas();
	OGL_colors_from_interface(scratch_array);
	mnw.menu_up = -1;
	mnw.mouse_clicked = mnw.now_dragging = 0;
	mnw.mx = mnw.my = -100;
	const float x = 300, y = 300;
	char letters[8] = "ABCD";
	struct field {
		const char* what;
		int digits;
		std::function<void()> draw;
	};
	const field fields[] = {
	    {"a two-digit field (the time zone's)", 2,
	     [&] {
		     int v = -5;
		     BTN_int_range(x, y, &v, 2, -12, 12, "");
	     }},
	    {"a five-digit field", 5,
	     [&] {
		     float v = 12345;
		     BTN_flt_range(x, y, &v, 5, 0, 0, 99999, "");
	     }},
	    {"a character field of the companions", 4, [&] { BTN_chars(x, y, letters, 4, ""); }},
	};
	// Pure white is the arrows' ink; the box's highlight lines are a little darker. The digits
	// lie between the two bands searched.
	auto ink = [&](int px, int py) { return white(px, py); };
	for (const field& f : fields) {
		SCOPED_TRACE(f.what);
		start_frame();
		f.draw();
		for (int up = 0; up < 2; up++) {
			SCOPED_TRACE(up ? "up arrows" : "down arrows");
			const int y0 = up ? (int)y + 10 : (int)y - 24, y1 = up ? (int)y + 30 : (int)y - 3;
			// The columns holding ink, grouped into runs of neighbouring columns.
			std::vector<std::pair<int, int>> runs;
			for (int px = (int)x - 12; px < (int)x + 10 * f.digits + 12; px++) {
				bool any = false;
				for (int py = y0; py <= y1 && !any; py++) any = ink(px, py);
				if (!any) continue;
				if (!runs.empty() && runs.back().second == px - 1) runs.back().second = px;
				else runs.push_back({px, px});
			}
			ASSERT_EQ((int)runs.size(), f.digits) << "one arrow for each digit, with blank columns between";
			for (int k = 0; k < f.digits; k++) {
				SCOPED_TRACE("digit " + std::to_string(k));
				const int left = runs[k].first, right = runs[k].second;
				// Inside the digit's click column.
				EXPECT_GE(left, (int)x + 10 * k);
				EXPECT_LT(right, (int)x + 10 * k + 10);
				// Its rows, from the base to the tip: one span each, about one axis, never
				// wider than the row before, from a broad base to a point.
				std::vector<std::pair<int, int>> rows;
				for (int i = 0; i <= y1 - y0; i++) {
					const int py = up ? y0 + i : y1 - i;
					int a = -1, b = -1, spans = 0;
					for (int px = left; px <= right; px++) {
						if (!ink(px, py)) continue;
						if (b != px - 1) spans++;
						if (a < 0) a = px;
						b = px;
					}
					if (a < 0) {
						if (!rows.empty()) break;
						continue;
					}
					EXPECT_EQ(spans, 1) << "row " << py;
					rows.push_back({a, b});
				}
				ASSERT_GE(rows.size(), 5u) << "an arrow of some height";
				const int base = rows.front().second - rows.front().first + 1;
				const int tip = rows.back().second - rows.back().first + 1;
				EXPECT_GE(base, 5);
				EXPECT_LE(tip, 2);
				for (size_t i = 1; i < rows.size(); i++) {
					EXPECT_EQ(rows[i].first + rows[i].second, rows[0].first + rows[0].second) << "row " << i << " off the axis";
					EXPECT_LE(rows[i].second - rows[i].first, rows[i - 1].second - rows[i - 1].first) << "row " << i;
				}
			}
		}
	}
}

// Number fields stacked in one column: between one field's box and the box of the field under it
// the column through their first digit's arrows must show a row without ink, or the upper
// field's down arrow and the lower one's up arrow read as one shape. Plain fields need 39 units
// between rows; tight ones (BTN_tight_fields) keep two clear rows at 30, and a click on a tight
// field's arrow steps that field alone, where the plain fields' click areas overlapped.
TEST_F(GL, FieldsStackedInAColumnKeepAClearRowBetweenTheirArrows)
{
	load_atlas();
	OGL_colors_from_interface(scratch_array);
	mnw.menu_up = -1;
	mnw.mouse_clicked = mnw.now_dragging = 0;
	const struct {
		int tight, pitch, clear;  // clear: the fewest rows without ink between the boxes
		float box;                // half the box's ink rows about the digits' middle (y + 3)
	} cases[] = {{1, 30, 2, 7.0f}, {0, 39, 1, 12.0f}, {0, 30, 0, 12.0f}};
	const float x = 300, y = 400;
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.tight ? "tight" : "plain") + " fields " + std::to_string(c.pitch) + " apart");
		start_frame();
		mnw.mx = mnw.my = -100;
		float upper = 500, lower = 500;
		BTN_tight_fields(c.tight);
		BTN_flt_range(x, y, &upper, 3, 0, 0, 999, "");
		BTN_flt_range(x, y - c.pitch, &lower, 3, 0, 0, 999, "");
		// The rows strictly between the lower box's top and the upper box's foot.
		const int from = (int)(y - c.pitch + 3 + c.box), to = (int)(y + 3 - c.box);
		int clear = 0;
		for (int py = from + 1; py < to - 1; py++) clear += !white((int)x + 6, py);
		if (c.clear == 0) EXPECT_EQ(clear, 0) << "the arrows overlap";
		else EXPECT_GE(clear, c.clear);
		if (c.tight) {
			// A click at the tip of the lower field's first up arrow, the nearest point to the
			// upper field.
			mnw.mouse_clicked = 1;
			mnw.mx = x + 6, mnw.my = y - c.pitch + 16;
			BTN_flt_range(x, y, &upper, 3, 0, 0, 999, "");
			BTN_flt_range(x, y - c.pitch, &lower, 3, 0, 0, 999, "");
			mnw.mouse_clicked = 0;
			EXPECT_EQ(upper, 500.0f) << "the upper field took the click";
			EXPECT_EQ(lower, 600.0f);
		}
		BTN_tight_fields(0);
	}
}

// The movie settings window: the file field's label stays inside the window, and a click on
// the name box (not only on the folder icon) opens the save form to type a new name in.
struct dialog_call {
	int window = 0, kind = -1, calls = 0;
};
dialog_call movie_dialog;
int record_movie_dialog(int window, int kind, std::string* name, std::string* path)
{
	movie_dialog.window = window, movie_dialog.kind = kind, movie_dialog.calls++;
	*name = "flight1";
	*path = "/somewhere/flight1";
	return 1;
}

TEST_F(GL, MovieWindowKeepsTheFileLabelInsideAndItsNameBoxOpensTheSaveForm)
{
	load_atlas();
	OGL_colors_from_interface(scratch_array);
	stl.text[527] = "frame rate|fps{ Frames a second.";
	stl.text[528] = "size|x{ Width.";
	stl.text[529] = "|pixels{ Height.";
	stl.text[599] = "movie file{ Choose the name of the movie file.";
	stl.movie_entered_name = "untitled";
	mnw.win_dx = 720, mnw.win_dy = 520;
	mnw.win_x = 150, mnw.win_y = 120;
	mnw.mouse_clicked = 0;
	mnw.menu_up = -1;
	start_frame();
	manage_mov();
	int outside = 0;  // pixels drawn left of the window's edge along the file field
	for (int y = 120 + 311; y <= 120 + 335; y++)
		for (int x = 0; x < 140; x++) outside += !black(x, y);
	EXPECT_EQ(outside, 0);

	int (*saved)(int, int, std::string*, std::string*) = BTN_file_dialog;
	BTN_file_dialog = record_movie_dialog;
	movie_dialog = dialog_call();
	mnw.movie_take = 3;
	mnw.mx = 250, mnw.my = 322;  // on the name box, well right of the icon
	mnw.mouse_clicked = 1;
	manage_mov();
	mnw.mouse_clicked = 0;
	BTN_file_dialog = saved;
	EXPECT_EQ(movie_dialog.calls, 1);
	EXPECT_EQ(movie_dialog.window, 999);
	EXPECT_EQ(movie_dialog.kind, 0);
	EXPECT_EQ(stl.movie_entered_name, "flight1");
	EXPECT_EQ(mnw.movie_take, 0);
	mnw.win_x = mnw.win_y = 0;
}

}  // namespace
