// The number routine draws its point with a glyph of its own. The text recording that the
// layout checks read must keep that glyph as a point, and the ink the layout helper measures
// for it must be the dot the window shows: one pixel under the digits' baseline in the gap
// between two digits, with a blank ring around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/text_layout.h"

namespace {

class NumberPointDrawn : public ::testing::Test {
protected:
	std::string tmp;
	float colour[3] = {0, 0, 0};
	void SetUp() override
	{
		std::copy(col_rgb[40], col_rgb[40] + 3, colour);
		tmp = GFXT_reset_drawing_state("vlnpoint");
		app_path = tmp;
		if (!xer.is_open()) xer.open(tmp + "Error.out", std::ios::trunc);
		GFXT_window_1024x768();
		ASSERT_EQ(MACIBM_getcontext(), 1);
		OGL_probe_and_report();
		ASSERT_EQ(OGL_texbmp(-100, 468, -110, "interface.png"), 1);
		ASSERT_TRUE(TL_read_font_ink(bmp_path + "interface.png"));
	}
	void TearDown() override
	{
		std::copy(colour, colour + 3, col_rgb[40]);
		MACIBM_releasecontext();
		std::filesystem::remove_all(tmp);
	}
};

// Whether the window pixel (x, y), counted from the lower left, shows ink.
bool lit(const std::vector<unsigned char>& px, int x, int y)
{
	if (x < 0 || y < 0 || x >= 1024 || y >= 768) return false;
	const unsigned char* p = &px[4 * ((size_t)y * 1024 + x)];
	return std::max({p[0], p[1], p[2]}) > 60;
}

}  // namespace

TEST_F(NumberPointDrawn, TheRecordedPointReadsAsAPointAndItsInkIsTheDotShown)
{
	const struct {
		float value;
		int dig, dec, charset;
		const char* shown;
	} cases[] = {
	    {97.631f, 5, 3, 101, "97.631"},   {34.90783f, 8, 5, 101, "034.90783"},
	    {97.631f, 5, 3, 102, "97.631"},   {12345, 3, 0, 101, "1.23x4"},
	    {12345, 3, 0, 102, "1.23x4"},
	};
	// The numbers in white on black, whatever palette an earlier test left.
	for (int c = 0; c < 3; c++) col_rgb[40][c] = 1.0f;
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	GLR_text_record_start();
	int row = 0;
	for (const auto& c : cases) OGL_number(40, 100.0f, 100.0f + 40.0f * (float)row++, c.value, c.dig, c.dec, c.charset);
	GLR_text_record_stop();
	std::vector<unsigned char> px((size_t)1024 * 768 * 4);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, px.data());

	const std::vector<glr_text>& texts = GLR_texts();
	ASSERT_EQ(texts.size(), std::size(cases));
	for (size_t n = 0; n < texts.size(); n++) {
		const glr_text& t = texts[n];
		SCOPED_TRACE(std::string(cases[n].shown) + " in font " + std::to_string(cases[n].charset));
		// The recording keeps the characters in drawing order, the point first.
		std::string sorted = t.text, want = cases[n].shown;
		std::sort(sorted.begin(), sorted.end()), std::sort(want.begin(), want.end());
		EXPECT_EQ(sorted, want) << t.text;
		std::vector<tl_box> ink = TL_ink_of(t);
		ASSERT_EQ(ink.size(), t.codes.size());
		int point = -1;
		for (size_t k = 0; k < t.codes.size(); k++)
			if (t.text[k] == '.') point = (int)k;
		ASSERT_GE(point, 0);
		const tl_box& p = ink[(size_t)point];
		// One pixel of ink.
		EXPECT_EQ(p.x0, p.x1);
		EXPECT_EQ(p.y0, p.y1);
		const int x = (int)p.x0, y = (int)p.y0;
		// Outside every digit's columns, and a blank row below the digits' foot.
		for (size_t k = 0; k < ink.size(); k++) {
			if ((int)k == point) continue;
			EXPECT_TRUE(x < ink[k].x0 || x > ink[k].x1) << "stands under '" << t.text[k] << "'";
			EXPECT_LT(y, ink[k].y0 - 1.0f) << "touches the foot of '" << t.text[k] << "'";
		}
		// The window shows the dot there, alone.
		std::string around;
		for (int yy = y + 12; yy >= y - 4; yy--, around += '\n')
			for (int xx = x - 20; xx <= x + 20; xx++) around += xx == x && yy == y ? (lit(px, xx, yy) ? '@' : 'o') : lit(px, xx, yy) ? '#' : '.';
		EXPECT_TRUE(lit(px, x, y)) << "\n" << around;
		for (int dy = -1; dy <= 1; dy++)
			for (int dx = -1; dx <= 1; dx++)
				if (dx || dy) { EXPECT_FALSE(lit(px, x + dx, y + dy)) << dx << "," << dy; }
	}
}
