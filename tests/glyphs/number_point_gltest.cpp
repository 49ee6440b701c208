// The number routine draws its point with a glyph of its own. The text recording that the
// layout checks read must keep that glyph as a point, and the ink the layout helper measures
// for it must be the dot the window shows: two by two pixels on the digits' baseline in blank
// columns between two digits, with a blank ring around it.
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
#include "shell/hl_shell.h"
#include "windows/DATA_IO.h"
#include "tests/graphics/support/gfx_support.h"
#include "tests/support/number_reader.h"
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
		ASSERT_TRUE(NR_read_font(bmp_path + "interface.png"));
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
		// Two by two pixels of ink.
		EXPECT_EQ(p.x1 - p.x0, 1.0f);
		EXPECT_EQ(p.y1 - p.y0, 1.0f);
		const int x = (int)p.x0, y = (int)p.y0;
		// A blank column between it and every digit's columns, its foot on the digits' baseline.
		for (size_t k = 0; k < ink.size(); k++) {
			if ((int)k == point) continue;
			EXPECT_TRUE(x + 1 < ink[k].x0 - 1 || x > ink[k].x1 + 1) << "no blank column beside '" << t.text[k] << "'";
			EXPECT_EQ(y, ink[k].y0) << "off the foot of '" << t.text[k] << "'";
		}
		// The window shows the dot there, alone.
		std::string around;
		for (int yy = y + 12; yy >= y - 4; yy--, around += '\n')
			for (int xx = x - 20; xx <= x + 20; xx++) {
				const bool in = xx >= x && xx <= x + 1 && yy >= y && yy <= y + 1;
				around += in ? (lit(px, xx, yy) ? '@' : 'o') : lit(px, xx, yy) ? '#' : '.';
			}
		for (int dy = -1; dy <= 2; dy++)
			for (int dx = -1; dx <= 2; dx++) {
				const bool in = dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
				EXPECT_EQ(lit(px, x + dx, y + dy), in) << dx << "," << dy << "\n" << around;
			}
	}
}

// The data output overlay at 1:1: rows of eight values 5 digits long with their sign and point,
// on the left of the screen and on the right, each value reading back as the number printed
// and none touching its neighbour or a label.
TEST_F(NumberPointDrawn, TheDataOutputOverlayReadsAsItsValues)
{
	if (!NR_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	ASSERT_EQ(MNW_read_lang_texts(std::string(VL_SOURCE_DIR) + "/kit/Resources/text/english/Volarin.txt", stl.text), 1);
	for (int c = 0; c < 3; c++) col_rgb[40][c] = 1.0f;
	const float kept[6] = {flt[0].the, flt[0].phi, flt[0].psi, flt[0].psi_mag_act, env.mag_var, nav.hdg_hold_mag};
	// Widest values in every column, negatives beside each other.
	flt[0].the = -12.345f, flt[0].phi = -123.45f, flt[0].psi = -1234.5f, flt[0].psi_mag_act = -0.2500f;
	env.mag_var = -49.267f, nav.hdg_hold_mag = -80.386f;
	mnw.x_off = mnw.y_off = 0;
	mnw.win_x = mnw.win_y = 0, mnw.win_dx = 1024, mnw.win_dy = 768;
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	glClearColor(0.2f, 0.3f, 0.5f, 1);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	GLR_text_record_start();
	const int groups[] = {16, 16};
	const int slots[] = {0, 8};
	for (int k = 0; k < 2; k++) {
		in_out_dat(7, groups[k], slots[k]);
		in_out_dat(6, groups[k], slots[k]);
	}
	GLR_text_record_stop();
	flt[0].the = kept[0], flt[0].phi = kept[1], flt[0].psi = kept[2], flt[0].psi_mag_act = kept[3];
	env.mag_var = kept[4], nav.hdg_hold_mag = kept[5];
	int read = 0;
	std::vector<std::string> problems = NR_number_problems(GLR_texts(), "overlay: ", &read);
	for (const std::string& p : TL_problems(GLR_texts(), "overlay: ", nullptr)) problems.push_back(p);
	std::string all;
	for (const std::string& p : problems) all += p + "\n";
	EXPECT_TRUE(problems.empty()) << all;
	EXPECT_EQ(read, 12) << "six values in each of the two rows";
}
