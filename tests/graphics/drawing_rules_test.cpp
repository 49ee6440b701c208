// Drawing rules that need no display: colour effects, the spectrum ramp, text and number
// layout, the capability scan, texture parameters by id, and the generated interface atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "tests/graphics/support/gfx_support.h"
#include "tools/interface_art/atlas_art.h"

namespace {

struct colour_state {
	float tint, alpha;
	int night;
};

class Colours : public ::testing::Test {
protected:
	void SetUp() override
	{
		OGL_init_colors();
		OGL_assigncolor(38, 0, 0, 0);
		set({1.0f, 1.0f, 0});
	}
	void TearDown() override { set({1.0f, 1.0f, 0}); }
	void set(colour_state s)
	{
		r_manual_lighting = g_manual_lighting = b_manual_lighting = s.tint;
		ren.current_alpha = s.alpha;
		ren.night_vision_on = s.night;
	}
};

TEST_F(Colours, IndexColoursApplyTintGlobalAlphaAndNightVision)
{
	const struct {
		colour_state st;
		int index;
		float a;
		float want[4];
	} cases[] = {
	    {{1, 1, 0}, 43, 1.0f, {1, 1, 1, 1}},
	    {{1, 1, 0}, 43, 0.95f, {1, 1, 1, 0.95f}},
	    {{1, 0.5f, 0}, 43, 1.0f, {1, 1, 1, 0.5f}},
	    {{0.5f, 1, 0}, 4, 1.0f, {0.35f, 0.35f, 0.35f, 1}},
	    {{0.5f, 1, 0}, 43, 1.0f, {1, 1, 1, 1}},
	    {{0.5f, 1, 0}, 38, 1.0f, {0, 0, 0, 1}},  // tinted, but black
	    {{1, 1, 1}, 43, 1.0f, {0, 1, 0, 1}},
	    {{1, 1, 1}, 8, 1.0f, {0, 0.9f, 0, 1}},
	    {{1, 1, 1}, 15, 1.0f, {0, 0, 0, 1}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.index);
		set(c.st);
		float out[4];
		OGL_index_rgba(c.index, c.a, out);
		for (int k = 0; k < 4; k++) EXPECT_NEAR(out[k], c.want[k], 1e-5f);
	}
	// Entry 39 is past the panel colours: not tinted.
	OGL_assigncolor(39, 0.8f, 0.8f, 0.8f);
	OGL_assigncolor(38, 0.8f, 0.8f, 0.8f);
	set({0.5f, 1, 0});
	float a[4], b[4];
	OGL_index_rgba(38, 1, a);
	OGL_index_rgba(39, 1, b);
	EXPECT_NEAR(a[0], 0.4f, 1e-6f);
	EXPECT_NEAR(b[0], 0.8f, 1e-6f);
}

TEST(Spectrum, RampRunsFromBlackThroughTheBandsToViolet)
{
	const struct {
		float rat, r, g, b;
	} cases[] = {{-1, 0, 0, 0}, {0, 0, 0, 0}, {1.0f / 12.0f, 0.5f, 0, 0}, {0.5f, 1, 1, 0}, {1, 0.8f, 0, 0.8f},
	             {2, 0.8f, 0, 0.8f}, {NAN, 0, 0, 0}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.rat);
		float out[3];
		OGL_spectrum_color(c.rat, out);
		EXPECT_NEAR(out[0], c.r, 1e-5f);
		EXPECT_NEAR(out[1], c.g, 1e-5f);
		EXPECT_NEAR(out[2], c.b, 1e-5f);
	}
}

TEST(QuadNormal, IsTheUnitCrossProductOrUpWhenDegenerate)
{
	const float a[3] = {0, 0, 0}, b[3] = {0, 0, 1}, c[3] = {1, 0, 1}, far_c[3] = {0, 0, 5};
	float n[3];
	OGL_quad_normal(a, b, c, n);
	EXPECT_FLOAT_EQ(n[0], 0);
	EXPECT_FLOAT_EQ(std::fabs(n[1]), 1);
	EXPECT_FLOAT_EQ(n[2], 0);
	OGL_quad_normal(a, b, far_c, n);  // three points on one line
	EXPECT_EQ(n[0], 0);
	EXPECT_EQ(n[1], 1);
	EXPECT_EQ(n[2], 0);
}

TEST(Glyphs, IndexesAndWidthsFollowTheFontTables)
{
	const struct {
		int c, index, width;
	} cases[] = {{' ', 0, 4}, {'0', 1, 6}, {'9', 10, 6}, {'A', 11, 7}, {'a', 12, 6}, {'Z', 61, 6}, {'z', 62, 6},
	             {'!', 63, 3}, {'@', 64, 9}, {'-', 73, 6}, {'|', 79, 4}, {'\\', 80, 6}, {'.', 85, 3},
	             {'?', 88, 5}, {'/', 89, 5}, {'`', 90, 3}, {'"', -1, 0}, {'{', -1, 0}, {'~', -1, 0},
	             {'M', 35, 9}, {'m', 36, 8}, {'i', 28, 3}};
	for (const auto& c : cases) {
		SCOPED_TRACE((char)c.c);
		EXPECT_EQ(OGL_glyph_index(c.c), c.index);
		EXPECT_EQ(chr_dx((char)c.c), c.width);
	}
	EXPECT_EQ(str_dx("Hello"), 25.0f);
}

// A text cut to a width: whole when it fits, else its start (or its end) with "..." where it was
// cut, the dots included in the width; no room for the dots gives nothing.
TEST(Glyphs, TextCutToAWidthKeepsWithinIt)
{
	const struct {
		const char* text;
		float dx;
		int keep_end;
		const char* fitted;
	} cases[] = {{"Hello", 25, 0, "Hello"},       {"Hello", 24, 0, "He..."},   {"Hello", 24, 1, "...llo"},
	             {"Hello world", 40, 0, "Hello ..."}, {"Hello", 8, 0, ""},        {"Hello", 9, 0, "..."},
	             {"", 0, 0, ""}};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.dx));
		const std::string got = str_fit(c.text, c.dx, c.keep_end);
		EXPECT_EQ(got, c.fitted);
		EXPECT_LE(str_dx(got), c.dx);
	}
	// A text of megabytes costs what is shown.
	EXPECT_EQ(str_fit(std::string(50000000, 'i'), 12), "i...");
}

// A font outside the table is a programming error: the fatal alert names the drawing module.
TEST(Glyphs, UnknownFontsRaiseTheFatalAlertOfTheDrawingModule)
{
	GFXT_capture_alerts();
	GFXT_reset_alerts();
	float s1, t1, ds, dt;
	EXPECT_EQ(OGL_strtex(104, 43, &s1, &t1, &ds, &dt), 0);
	OGL_number(43, 0, 0, 1.0f, 3, 0, 100);  // numbers only in the mono-spaced fonts
	ASSERT_EQ(GFXT_alerts().size(), 2u);
	const char* want[2][2] = {{"String proc with bad charset!", ""},
	                          {"Numbers must be mono-spaced!",
	                           "This is because we increment by a constant step size for each digit."}};
	for (int k = 0; k < 2; k++) {
		const seen_alert& a = GFXT_alerts()[(size_t)k];
		EXPECT_EQ(a.type, 17);
		EXPECT_EQ(a.source, "HL_GRAPH");
		EXPECT_EQ(a.line, k == 0 ? 306 : 366);
		EXPECT_EQ(a.lines[0], want[k][0]);
		EXPECT_EQ(a.lines[1], want[k][1]);
		EXPECT_EQ(a.lines[2], "");
		EXPECT_EQ(a.lines[3], "");
	}
}

std::vector<ogl_glyph> layout(float x, float y, const std::string& s, float dx, int charset, int pitch)
{
	std::vector<ogl_glyph> g(s.size() + 1);
	int n = OGL_string_layout(x, y, s, dx, charset, pitch, g.data(), (int)g.size());
	g.resize((size_t)n);
	return g;
}

TEST(TextLayout, PlacesCharactersByPitchOrWidthAndRoundsTheOrigin)
{
	mnw.win_x = mnw.win_y = 0;
	auto g = layout(10.5f, 20.0f, "AB", 9999, 100, 0);
	ASSERT_EQ(g.size(), 2u);
	EXPECT_EQ(g[0].x, 11);
	EXPECT_EQ(g[0].y, 18);
	EXPECT_EQ(g[1].x, 18);  // after the 7 units of A
	g = layout(-10.5f, 0, "AB", 9999, 101, 6);
	EXPECT_EQ(g[0].x, -11);
	EXPECT_EQ(g[1].x, -5);
	EXPECT_TRUE(layout(0, 0, "", 9999, 100, 0).empty());

	mnw.win_x = 100, mnw.win_y = 50;
	g = layout(1, 1, "x", 9999, 100, 0);
	EXPECT_EQ(g[0].x, 101);
	EXPECT_EQ(g[0].y, 49);
	mnw.win_x = mnw.win_y = 0;

	g = layout(0, 0, "a\nb", 9999, 100, 0);  // without wrapping a line feed is skipped
	ASSERT_EQ(g.size(), 2u);
	EXPECT_EQ(g[1].y, g[0].y);
	g = layout(0, 0, "a\nb", 500, 100, 0);
	EXPECT_EQ(g[1].y, g[0].y - 10);
	EXPECT_EQ(g[1].x, 0);
}

TEST(TextLayout, WrapsAfterABreakWhenTheNextWordWouldPassTheWidth)
{
	std::string s = std::string(16, 'a') + " " + std::string(20, 'b');
	auto g = layout(0, 0, s, 100, 100, 0);
	ASSERT_EQ(g.size(), s.size());
	EXPECT_EQ(g[16].y, -2);  // the space stays on the first line
	EXPECT_EQ(g[17].x, 0);   // the second word starts the next line
	EXPECT_EQ(g[17].y, -12);
	// A word longer than the width is never split.
	g = layout(0, 0, std::string(40, 'w'), 50, 100, 0);
	EXPECT_EQ(g.back().y, -2);
}

// A wrapped text is read a few times over, not once for each of its characters: a name of
// one unbroken run (megabytes in a user's airport file) took the layout a pass to its end
// for every character. The run stays on its line; the word after it wraps.
TEST(TextLayout, WrappingTestsEachPlaceAFewTimesHoweverLongTheRun)
{
	mnw.win_x = mnw.win_y = 0;
	const std::string run(20000, 'N');
	const struct {
		std::string text;
		int charset, pitch;
	} cases[] = {{run + " after", 100, 0},
	             {"before " + run, 100, 0},
	             {"12345678901234567890 " + run + "-" + run, 101, 6},
	             {run + "N after", 103, 0}};  // two bytes a character: the blank is a second byte
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text.substr(0, 24));
		const long long before = OGL_layout_break_tests();
		auto g = layout(0, 0, c.text, 275, c.charset, c.pitch);
		EXPECT_LE(OGL_layout_break_tests() - before, 3 * (long long)c.text.size());
		ASSERT_FALSE(g.empty());
		EXPECT_LT(g.back().y, g.front().y) << "the text wraps";
	}
	auto g = layout(0, 0, run, 275, 100, 0);
	EXPECT_EQ(g.back().y, g.front().y) << "a word longer than the width is never split";
}

// The lines a wrapped text falls into, each without its trailing blanks.
std::vector<std::string> wrapped_lines(const std::string& s, float dx)
{
	std::vector<std::string> lines;
	float y = 1e9f;
	for (const ogl_glyph& g : layout(0, 0, s, dx, 101, 6)) {
		if (g.y != y) lines.emplace_back(), y = g.y;
		lines.back() += (char)g.code;
	}
	for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
	return lines;
}

// Cells of 6 units: a line of dx units holds dx / 6 characters. A line never ends between a
// sign and its digits, inside a time or a pair of figures, or between a number and its unit;
// it still ends after a blank or a word's dash anywhere else.
TEST(TextLayout, WrappingKeepsANumberWithItsSignAndItsUnit)
{
	mnw.win_x = mnw.win_y = 0;
	const struct {
		const char* text;
		int chars;  // the line's width in characters
		std::vector<std::string> lines;
	} cases[] = {
	    {"Temperature 15 C, dewpoint -5 C.", 28, {"Temperature 15 C, dewpoint", "-5 C."}},
	    {"Temperature 15 C", 15, {"Temperature", "15 C"}},
	    {"Temperature -12 C", 14, {"Temperature", "-12 C"}},
	    {"Temperature -12 C", 16, {"Temperature", "-12 C"}},
	    {"estimating 1.4 hours enroute", 14, {"estimating", "1.4 hours", "enroute"}},
	    {"at 4500 feet, and", 9, {"at", "4500 feet,", "and"}},
	    {"visibility 10 miles in haze.", 13, {"visibility", "10 miles in", "haze."}},
	    {"departure at 12:30 zulu", 15, {"departure at", "12:30 zulu"}},
	    {"Wind 270/15 kt", 10, {"Wind", "270/15 kt"}},
	    {"trim 50 %", 8, {"trim", "50 %"}},
	    // Breaks that stay: after a word's dash, after a number the next word is no unit of,
	    // after a dash between two numbers.
	    {"visibility about a half-mile", 24, {"visibility about a half-", "mile"}},
	    {"Wind 270 at 15", 9, {"Wind 270", "at 15"}},
	    {"steps 10-20 ok", 9, {"steps 10-", "20 ok"}},
	    {"north/south", 7, {"north/", "south"}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(wrapped_lines(c.text, 6.0f * (float)c.chars), c.lines);
	}
}

struct number_case {
	float value;
	int dig, dec;
	const char* shown;   // characters in drawing order
	std::vector<float> x;  // their x, pitch 6 and origin 0
};

TEST(NumberLayout, FixedAndShortScientificForms)
{
	const number_case cases[] = {
	    // The point's dot (columns 2 and 3 of its cell) has a clear column on each side: the
	    // digits after it stand 3 columns further right.
	    {12.34f, 5, 2, ".01234", {16, 0, 6, 12, 21, 27}},
	    {1234567, 7, 0, "1234567", {0, 6, 12, 18, 24, 30, 36}},  // no room for commas in these cells
	    {-0.04f, 3, 0, "000", {0, 6, 12}},
	    {-0.04f, 3, 1, "-.000", {-6, 10, 0, 6, 15}},  // the minus a blank column before the digits
	    {12345, 3, 0, ".123x4", {4, 0, 9, 15, 21, 27}},
	    {50, 1, 0, ".050x2", {4, 0, 9, 15, 21, 27}},
	    {99.2f, 2, 0, ".099x2", {4, 0, 9, 15, 21, 27}},
	    {7, 2, 0, "07", {0, 6}},
	    {INFINITY, 3, 0, "000", {0, 6, 12}},  // not a number to show: zeros, and no endless loop
	    {NAN, 3, 0, "000", {0, 6, 12}},
	};
	mnw.win_x = mnw.win_y = 0;
	for (const number_case& c : cases) {
		SCOPED_TRACE(c.shown);
		ogl_glyph g[24];
		int n = OGL_number_layout(0, 0, c.value, c.dig, c.dec, 6, g, 24);
		std::string s;
		for (int i = 0; i < n; i++) s += (char)g[i].code;
		EXPECT_EQ(s, c.shown);
		for (int i = 0; i < n && i < (int)c.x.size(); i++) EXPECT_EQ(g[i].x, c.x[(size_t)i]) << i;
	}
	// In the wide cells (pitch 10) the point stands half a cell after its digit, its dot in the
	// middle of the blank columns, and the digits keep their cells.
	ogl_glyph g[24];
	ASSERT_EQ(OGL_number_layout(0, 0, 12345, 3, 0, 10, g, 24), 6);
	EXPECT_EQ(g[0].x, 5);
	EXPECT_EQ(g[2].x, 10);
	ASSERT_EQ(OGL_number_layout(0, 0, 12.34f, 5, 2, 10, g, 24), 6);
	EXPECT_EQ(g[0].x, 25);
	EXPECT_EQ(g[4].x, 30);
	// The wide cells have room for the thousands commas, between the digits.
	ASSERT_EQ(OGL_number_layout(0, 0, 1234567, 7, 0, 10, g, 24), 9);
	EXPECT_EQ(g[0].code, ',');
	EXPECT_EQ(g[0].x, 35);
	EXPECT_EQ(g[1].code, ',');
	EXPECT_EQ(g[1].x, 5);
}

// The number a laid-out row of glyphs reads as: the characters in their order across the
// row, commas skipped, "x" followed by the power of ten.
static double read_number(const ogl_glyph* g, int n)
{
	std::vector<ogl_glyph> row(g, g + n);
	std::stable_sort(row.begin(), row.end(), [](const ogl_glyph& a, const ogl_glyph& b) { return a.x < b.x; });
	std::string mantissa, power;
	bool after_x = false;
	for (const ogl_glyph& c : row) {
		if (c.code == ',') continue;
		if (c.code == 'x') after_x = true;
		else (after_x ? power : mantissa) += c.code == OGL_NUMBER_POINT ? '.' : (char)c.code;
	}
	return std::strtod(mantissa.c_str(), nullptr) * (after_x ? std::pow(10.0, std::atoi(power.c_str())) : 1.0);
}

TEST(NumberLayout, EveryValueOfANumberFieldReadsBackAsItself)
{
	// Each field's limits (its largest value either way), its smallest step and zero, in the
	// narrow and the wide cells: the fixed form to the last decimal, the short scientific one
	// to its three figures.
	mnw.win_x = mnw.win_y = 0;
	for (int pitch : {6, 10})
		for (int digits = 1; digits <= 10; digits++)
			for (int decimals = 0; decimals <= digits && decimals <= 4; decimals++) {
				const float top = BTN_flt_max(digits, decimals), step = std::pow(10.0f, (float)-decimals);
				for (float value : {top, -top, step, -step, 0.0f}) {
					ogl_glyph g[24];
					const int n = OGL_number_layout(0, 0, value, digits, decimals, pitch, g, 24);
					ASSERT_LE(n, 24);
					const double read = read_number(g, n);
					const bool scientific = std::any_of(g, g + n, [](const ogl_glyph& c) { return c.code == 'x'; });
					const double within = scientific ? 0.005 * std::fabs(value) : 0.5 * step;
					EXPECT_NEAR(read, value, within) << digits << " digits, " << decimals << " decimals, pitch " << pitch;
				}
			}
}

TEST(NumberLayout, TheShortScientificFormGivesTwoDigitExponents)
{
	const struct {
		float value;
		const char* shown;  // characters across the row
	} cases[] = {{1.5e10f, "1.50x10"}, {-2.5e11f, "-2.50x11"}, {3.4e38f, "3.40x38"}, {9.87e9f, "9.87x9"}};
	mnw.win_x = mnw.win_y = 0;
	for (const auto& c : cases) {
		ogl_glyph g[24];
		const int n = OGL_number_layout(0, 0, c.value, 3, 0, 6, g, 24);
		std::vector<ogl_glyph> row(g, g + n);
		std::stable_sort(row.begin(), row.end(), [](const ogl_glyph& a, const ogl_glyph& b) { return a.x < b.x; });
		std::string s;
		for (const ogl_glyph& r : row) s += r.code == OGL_NUMBER_POINT ? '.' : (char)r.code;
		EXPECT_EQ(s, c.shown);
		// The exponent's cells follow one another, a cell apart, after the x.
		for (size_t i = 1; i < row.size(); i++)
			if (row[i - 1].code != '-' && row[i - 1].code != OGL_NUMBER_POINT && row[i].code != OGL_NUMBER_POINT)
				EXPECT_GE(row[i].x - row[i - 1].x, 6.0f) << c.shown << " at " << i;
	}
}

TEST(Capabilities, VersionIsReadAsANumberAndExtensionsAreSearchedAnywhere)
{
	const struct {
		const char* version;
		const char* ext;
		int gl12, clamp_sgi, clamp_arb, mul, env, fog, comp;
	} cases[] = {
	    {"1.1.0", "GL_EXT_texture_edge_clamp", 0, 0, 1, 0, 0, 0, 0},
	    {"1.3.1", "", 1, 0, 0, 0, 0, 0, 0},
	    {"4.5 (Compatibility Profile) Mesa 22.3.6", "", 1, 0, 0, 0, 0, 0, 0},
	    {"2.1 Mesa 22.3.6", "", 1, 0, 0, 0, 0, 0, 0},
	    {"1.1", "GL_ARB_texture_env_add", 0, 0, 0, 0, 1, 0, 0},
	    {"1.1", "GL_ARB_multitexture GL_EXT_texture_env_add", 0, 0, 0, 1, 1, 0, 0},
	    {"1.1", "GL_A GL_NV_fog_distance", 0, 0, 0, 0, 0, 1, 0},
	    // A name that begins a longer extension name counts; so does a name at the very end.
	    {"1.1", "GL_ARB_multitexture_extra GL_SGIS_texture_edge_clamp", 0, 1, 0, 1, 0, 0, 0},
	    {"1.1", "GL_ARB_texture_compression_rgtc GL_NV_fog_distance", 0, 0, 0, 0, 0, 1, 1},
	    {"1.1", "XGL_EXT_texture_env_addY", 0, 0, 0, 0, 1, 0, 0},
	    {"1.1", "GL_EXT_texture_compression_s3tc", 0, 0, 0, 0, 0, 0, 1},
	    {"", "GL_NV_fog", 0, 0, 0, 0, 0, 0, 0},
	    {"X.2", "", 0, 0, 0, 0, 0, 0, 0},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.version) + " / " + c.ext);
		ogl_caps k = OGL_scan_caps(c.version, c.ext);
		EXPECT_EQ(k.found_opengl_12, c.gl12);
		EXPECT_EQ(k.found_clamp_SGI, c.clamp_sgi);
		EXPECT_EQ(k.found_clamp_ARB, c.clamp_arb);
		EXPECT_EQ(k.found_mul_tex, c.mul);
		EXPECT_EQ(k.found_env_add, c.env);
		EXPECT_EQ(k.found_dis_fog, c.fog);
		EXPECT_EQ(k.found_compress, c.comp);
	}
	// The whole text is searched, however far past 5000 characters the driver's list runs.
	std::string long_list(6000, 'x');
	long_list += " GL_NV_fog_distance";
	EXPECT_EQ(OGL_scan_caps("1.1", long_list).found_dis_fog, 1);
}

TEST(TextureParameters, WrapFilterAndAnisotropyByIdAndCode)
{
	ren.max_iso = 8.0f;
	mnw.xy_scale = 1.0f;
	const struct {
		int id, filter, repeats, min_f, mag_f;
		float iso;
	} cases[] = {
	    {100, -108, 1, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 8.0f},
	    {230, -110, 0, GL_LINEAR, GL_LINEAR, 1.0f},
	    {468, -110, 0, GL_NEAREST, GL_NEAREST, 1.0f},
	    {480, -107, 0, GL_NEAREST, GL_NEAREST, 1.0f},
	    {365, -111, 1, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 8.0f},
	    {377, -107, 0, GL_LINEAR, GL_LINEAR, 1.0f},
	    {49, -107, 0, GL_LINEAR, GL_LINEAR, 1.0f},
	    {750, -113, 1, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, 1.0f},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.id);
		int mn, mg;
		OGL_tex_filters(c.id, c.filter, &mn, &mg);
		EXPECT_EQ(OGL_tex_repeats(c.id), c.repeats);
		EXPECT_EQ(mn, c.min_f);
		EXPECT_EQ(mg, c.mag_f);
		EXPECT_EQ(OGL_tex_aniso(c.id), c.iso);
	}
	mnw.xy_scale = 1.5f;
	int mn, mg;
	OGL_tex_filters(480, -107, &mn, &mg);
	EXPECT_EQ(mn, GL_LINEAR);
}

// A renderer that names itself a software one holds the runway, road and rail textures at
// anisotropy 1; every other keeps the driver's largest degree, and the other ids stay at 1.
TEST(TextureParameters, SoftwareRendererHoldsTheFilteredTexturesAtAnisotropyOne)
{
	const struct {
		const char* renderer;
		int software;
	} cases[] = {
	    {"llvmpipe (LLVM 15.0.7, 256 bits)", 1},
	    {"softpipe", 1},
	    {"Mesa DRI swrast", 1},
	    {"Software Rasterizer", 1},
	    {"LLVMPIPE", 1},
	    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0},
	    {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.7, DRM 3.49, 6.1.0-18-amd64)", 0},
	    {"NVIDIA GeForce GTX 1080/PCIe/SSE2", 0},
	    {"Apple M1", 0},
	    {"", 0},
	};
	float keep_max = ren.max_iso, keep_cap = ren.iso_cap;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.renderer);
		EXPECT_EQ(OGL_is_software_renderer(c.renderer), c.software);
		ren.max_iso = 16.0f;
		ren.iso_cap = OGL_iso_cap_of_renderer(c.renderer);
		for (int id : {50, 100, 176, 364, 376}) EXPECT_EQ(OGL_tex_aniso(id), c.software ? 1.0f : 16.0f) << id;
		for (int id : {49, 177, 230, 377}) EXPECT_EQ(OGL_tex_aniso(id), 1.0f) << id;
		// A driver without anisotropic filtering reports 0: nothing is set then.
		ren.max_iso = 0.0f;
		EXPECT_EQ(OGL_tex_aniso(100), 0.0f);
	}
	ren.max_iso = keep_max, ren.iso_cap = keep_cap;
}

// The generated atlas as the loader reads it: every element's centre texel holds that element.
TEST(InterfaceAtlas, EveryRectangleHoldsItsOwnElement)
{
	GFXT_capture_alerts();
	GFXT_reset_alerts();
	OGL_init_scratch();
	bmp_path = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	app_path = std::string(VL_INSTALL_DIR) + "/";
	int fw = 0;
	ASSERT_EQ(load_png_into_scratch(bmp_path + "interface.png", 468, -101, 4, &fw), 1);
	ASSERT_EQ(fw, 512);
	EXPECT_EQ(ren.tex_dy_tot[468], 512);

	std::vector<unsigned char> alone((size_t)ATLAS_SIZE * ATLAS_SIZE * 4);
	int checked = 0;
	for (int k = 0; k < ATLAS_count(); k++) {
		const atlas_rect* r = ATLAS_rect(k);
		SCOPED_TRACE(r->name);
		std::fill(alone.begin(), alone.end(), 0);
		ATLAS_draw_element(k, alone.data());
		// The element draws something, and only inside its rectangle.
		int inside = 0, outside = 0;
		for (int t = 0; t < ATLAS_SIZE; t++)
			for (int s = 0; s < ATLAS_SIZE; s++) {
				if (!alone[4 * ((size_t)t * ATLAS_SIZE + s) + 3]) continue;
				(s >= r->s0 && s < r->s1 && t >= r->t0 && t < r->t1 ? inside : outside)++;
			}
		EXPECT_EQ(outside, 0);
		if (std::string(r->name) != "font100 glyph 0" && std::string(r->name) != "font101 glyph 0") { EXPECT_GT(inside, 0); }
		if (r->shared) continue;
		int cs = (r->s0 + r->s1) / 2, ct = (r->t0 + r->t1) / 2;
		const unsigned char* want = &alone[4 * ((size_t)ct * ATLAS_SIZE + cs)];
		const unsigned char* got = scratch_array + 4 * ((size_t)ct * 512 + cs);
		for (int c = 0; c < 4; c++) EXPECT_EQ(got[c], want[c]) << "channel " << c;
		checked++;
	}
	EXPECT_GT(checked, 200);

	// No two elements overlap, except those marked as shared on purpose.
	for (int a = 0; a < ATLAS_count(); a++)
		for (int b = a + 1; b < ATLAS_count(); b++) {
			const atlas_rect *p = ATLAS_rect(a), *q = ATLAS_rect(b);
			bool overlap = p->s0 < q->s1 && q->s0 < p->s1 && p->t0 < q->t1 && q->t0 < p->t1;
			if (overlap) { EXPECT_TRUE(p->shared && q->shared) << p->name << " / " << q->name; }
		}

	// The sampled colour pixels give the palette.
	OGL_colors_from_interface(scratch_array);
	for (int e = 28; e <= 41; e++) {
		SCOPED_TRACE(e);
		const unsigned char* want = ATLAS_palette(e);
		for (int c = 0; c < 3; c++) EXPECT_NEAR(col_rgb[e][c], want[c] / 255.0f, e == 33 ? 0.003f : 1e-6f);
	}
}

}  // namespace
