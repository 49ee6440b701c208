// The legacy panel fonts as laid out: glyph cells of the font table, string pens, wraps and
// line feeds, number rows with signs, points and the overflow form, and the atlas choice.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_text.h"

namespace {

class OldText : public ::testing::Test {
protected:
	void SetUp() override
	{
		mnw.win_x = mnw.win_y = 0;
		ins_size = 1.0f;
	}
	void TearDown() override { ins_size = 1.0f; }
	std::vector<old_glyph> string_of(float x, float y, const std::string& text, float width, int font)
	{
		std::vector<old_glyph> g(256);
		int n = OLD_OGL_string_layout(x, y, text.c_str(), width, font, g.data(), 256);
		g.resize((size_t)n);
		return g;
	}
	std::vector<old_glyph> number_of(float value, int digits, int decimals, int sign, int font = 110)
	{
		std::vector<old_glyph> g(32);
		int n = OLD_OGL_number_layout(100, 2, value, digits, decimals, sign, font, g.data(), 32);
		g.resize((size_t)n);
		return g;
	}
	// The characters of a layout and their x positions relative to 100.
	std::string row(const std::vector<old_glyph>& g)
	{
		std::string s;
		for (const auto& q : g) s += std::string(1, (char)q.code) + "@" + std::to_string((int)(q.x - 100) * 2) + " ";
		return s;
	}
};

}  // namespace

TEST_F(OldText, GlyphCells)
{
	struct {
		const char* proves;
		int font, c;
		float s, t, w, h;
	} cases[] = {
	    {"font 110 'b': cell 14", 110, 'b', 85, 387, 6, 11},
	    {"font 110 'z': cell 62, row 2", 110, 'z', 121, 409, 6, 11},
	    {"font 118 '5': cell 6", 118, '5', 72, 0, 12, 22},
	    {"font 115 space: the cell of '0'", 115, ' ', 1, 138, 6, 11},
	    {"font 115 'F'", 115, 'F', 73, 138, 6, 11},
	    {"font 112 ':'", 112, ':', 85, 178, 6, 11},
	    {"font 116 '.'", 116, '.', 85.5f, 148, 6, 11},
	    {"font 103 code 131: row 3, column 11", 103, 131, 143, 39, 13, 13},
	    {"font 103 cell 39 reaches past the atlas", 103, 39, 507, 0, 13, 13},
	    {"font 109 the double quote: cell 0", 109, '"', 1, 450, 6, 11},
	};
	for (const auto& c : cases) {
		float s, t, w, h;
		ASSERT_EQ(OLD_glyph_cell(c.font, c.c, &s, &t, &w, &h), 1) << c.proves;
		EXPECT_FLOAT_EQ(s, c.s) << c.proves;
		EXPECT_FLOAT_EQ(t, c.t) << c.proves;
		EXPECT_FLOAT_EQ(w, c.w) << c.proves;
		EXPECT_FLOAT_EQ(h, c.h) << c.proves;
	}
	float s;
	for (int f : {102, 104, 108, 119, 0})
		EXPECT_EQ(OLD_glyph_cell(f, 'A', &s, &s, &s, &s), 0) << f << " is no legacy font";
}

// Fonts 100 and 101 live on the interface atlas beside the 2-D kit's fonts of the same numbers
// and are cut exactly as the kit cuts them.
TEST_F(OldText, Fonts100And101AreTheKitsCells)
{
	for (int font : {100, 101}) {
		int tex, pitch;
		float s1, t1, ds, dt;
		ASSERT_EQ(OGL_font_cell(font, &tex, &s1, &t1, &ds, &dt, &pitch), 1);
		for (int c : {'0', '7', 'A', 'W', 'z', '.', '?'}) {
			int i = OGL_glyph_index(c);
			ASSERT_GE(i, 0) << c;
			float s, t, w, h;
			ASSERT_EQ(OLD_glyph_cell(font, c, &s, &t, &w, &h), 1);
			EXPECT_FLOAT_EQ(s, s1 + (float)(i % 21) * ds) << font << " " << (char)c;
			EXPECT_FLOAT_EQ(t, t1 + (float)(i / 21) * dt) << font << " " << (char)c;
			EXPECT_FLOAT_EQ(w, ds);
			EXPECT_FLOAT_EQ(h, dt);
		}
	}
	auto g = string_of(0, 0, "iW", 9999, 100);
	EXPECT_EQ(g[1].x, (float)chr_dx('i')) << "font 100 advances by the kit's widths";
}

TEST_F(OldText, AtlasChoice)
{
	struct {
		int lit, res, near, lin;
	} cases[] = {{0, 3, 470, 472}, {1, 1, 470, 472}, {1, 2, 471, 473}};
	for (auto c : cases) {
		ren.cockpit_lite_on = c.lit;
		mnw.tex_res = c.res;
		EXPECT_EQ(near_tex(), c.near);
		EXPECT_EQ(lin_tex(), c.lin);
	}
	ren.cockpit_lite_on = 0;
	EXPECT_EQ(OLD_font_texture(116), 472);
	EXPECT_EQ(OLD_font_texture(103), 469);
}

TEST_F(OldText, StringsPensWrapsAndLineFeeds)
{
	auto g = string_of(10.4f, 20.6f, "AB", 9999, 110);
	ASSERT_EQ(g.size(), 2u);
	EXPECT_EQ(g[0].x, 10);
	EXPECT_EQ(g[1].x, 16);
	EXPECT_EQ(g[0].y, 19);
	EXPECT_EQ(string_of(-3.5f, 0, "A", 9999, 110)[0].x, -4) << "half away from zero";

	ins_size = 2.0f;
	g = string_of(0, 0, "AB", 9999, 101);
	EXPECT_EQ(g[1].x, 6) << "font 101 advances 6 whatever the size";
	int tex, pitch;
	float s1, t1, ds, dt;
	OGL_font_cell(101, &tex, &s1, &t1, &ds, &dt, &pitch);
	EXPECT_EQ(g[1].w, 2 * ds) << "its glyphs grow, overlapping";
	ins_size = 1.5f;
	g = string_of(0, 0, "AB", 9999, 110);
	EXPECT_EQ(g[1].x, 9);
	EXPECT_FLOAT_EQ(g[1].h, 16.5f);
	ins_size = 1.0f;

	struct {
		const char* proves;
		std::string text;
		float width;
		int glyph;
		float x, y;
	} cases[] = {
	    {"no wrapping: a line feed is dropped", "A\nB", 9999, 1, 6, -2},
	    {"the word after the space moves down whole", "AAAAAAAA BBBBBBBB", 100, 9, 0, -12},
	    {"the space stays on the first line", "AAAAAAAA BBBBBBBB", 100, 8, 48, -2},
	    {"a short word stays", "A-B", 100, 2, 12, -2},
	    {"a leading line feed starts no line", "\nA", 100, 0, 0, -2},
	    {"two line feeds: two lines", "A\n\nB", 100, 1, 0, -22},
	};
	for (const auto& c : cases) {
		g = string_of(0, 0, c.text, c.width, 110);
		ASSERT_GT((int)g.size(), c.glyph) << c.proves;
		EXPECT_EQ(g[(size_t)c.glyph].x, c.x) << c.proves;
		EXPECT_EQ(g[(size_t)c.glyph].y, c.y) << c.proves;
	}
	g = string_of(0, 0, "12", 9999, 116);
	EXPECT_EQ(g[0].x, -1);
	EXPECT_EQ(g[1].x, 5);
	g = string_of(0, 0, "12", 9999, 117);
	EXPECT_EQ(g[0].x, 1);
	EXPECT_EQ(g[1].x, 7);
	g = string_of(0, 0, std::string("\x02\x05\x02", 3), 9999, 103);
	ASSERT_EQ(g.size(), 1u) << "a pair cut by the end is not read";
	EXPECT_EQ(g[0].code, 131);
	EXPECT_TRUE(string_of(0, 0, "", 9999, 104).empty());
}

TEST_F(OldText, NumberRows)
{
	// Characters in drawing order with twice their x offset from 100 (so half units stay
	// whole); the point is drawn before the digit whose cell it starts in.
	struct {
		const char* proves;
		float value;
		int digits, decimals, sign;
		const char* row;
	} cases[] = {
	    {"leading zeros", 85, 3, 0, 0, "0@0 8@12 5@24 "},
	    {"the point between cells", 12.3f, 3, 1, 0, "1@0 .@18 2@12 3@24 "},
	    {"two decimals", 29.92f, 4, 2, 0, "2@0 .@18 9@12 9@24 2@36 "},
	    {"sign cell", -5, 2, 0, 1, "-@-10 0@0 5@12 "},
	    {"no sign cell", -5, 2, 0, 0, "0@0 5@12 "},
	    {"a small negative shows its sign", -0.04f, 2, 1, 1, "-@-10 .@6 0@0 0@12 "},
	    {"a tiny negative shows a space", -0.004f, 2, 1, 1, " @-10 .@6 0@0 0@12 "},
	    {"overflow 123456", 123456, 4, 0, 0, ".@10 1@0 2@12 3@24 x@36 5@48 "},
	    {"overflow 500", 500, 2, 0, 0, ".@10 5@0 0@12 0@24 x@36 2@48 "},
	    {"overflow 998.7", 998.7f, 2, 0, 0, ".@10 9@0 9@12 9@24 x@36 2@48 "},
	    {"overflow 999.2", 999.2f, 2, 0, 0, ".@10 1@0 0@12 0@24 x@36 3@48 "},
	    {"decimals push past the row", 5, 3, 3, 0, ".@10 0@0 0@12 5@24 x@36 2@48 "},
	    {"no digits: the overflow form", 7, 0, 0, 0, ".@10 0@0 0@12 7@24 x@36 2@48 "},
	};
	for (const auto& c : cases)
		EXPECT_EQ(row(number_of(c.value, c.digits, c.decimals, c.sign)), c.row) << c.proves;
	EXPECT_EQ(number_of(1, 12, 0, 0).size(), 11u) << "12 digits draw 11 cells";
	EXPECT_EQ(row(number_of(2e10f, 10, 0, 0)), "0@0 0@12 0@24 0@36 0@48 0@60 0@72 0@84 0@96 0@108 ");
	ins_size = 0.5f;
	auto g = number_of(12, 2, 0, 0);
	EXPECT_EQ(g[1].x - g[0].x, 3);
	EXPECT_EQ(g[0].w, 6) << "small instruments overlap their cells";
	ins_size = 1.0f;
	g = number_of(7, 1, 0, 0, 103);
	EXPECT_EQ(g[0].s, 15 * 13);
	EXPECT_EQ(g[0].t, 13);
}

namespace {

// The wrapping layout as it was before it kept the next break: at every character it walked on
// to the next break, 10 units a character. Kept here as the reference the layout's pens must
// still match; `advance` is the pen step of a glyph of the font laid out.
std::vector<old_glyph> reference_layout(float x, float y, const std::string& text, float width, int font,
                                        float (*advance)(int c))
{
	auto rounded = [](float v) { return (float)(v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f)); };
	auto is_break = [](unsigned char b) { return b == 0 || b == ' ' || b == '-' || b == '/' || b == ':'; };
	std::vector<old_glyph> out;
	const unsigned char* b = reinterpret_cast<const unsigned char*>(text.c_str());
	float x0 = rounded(x + mnw.win_x), y0 = rounded(y + mnw.win_y) - 2.0f, px = x0, py = y0;
	bool wrap = width < 9999.0f, pairs = font == 103;
	size_t i = 0;
	while (b[i] != 0) {
		if (b[i] != '\n') {
			int c = b[i];
			if (pairs) {
				if (b[i + 1] == 0) break;
				c = (b[i] - 1) * 127 + (b[i + 1] - 1);
			}
			old_glyph g{};
			g.code = c, g.x = px, g.y = py;
			out.push_back(g);
			px += advance(c);
		}
		i += pairs && b[i] != '\n' ? 2 : 1;
		if (!wrap) continue;
		float estimate = px;
		for (size_t j = i; !is_break(b[j]); j++) estimate += 10.0f;
		if (is_break(b[i - 1]) && x0 + width < estimate) px = x0, py -= 10.0f;
		if (b[i] == '\n') px = x0, py -= 10.0f;
	}
	return out;
}

float cell_advance(int) { return std::trunc(6.0f * (ins_size > 1.0f ? ins_size : 1.0f)); }
float pair_advance(int) { return 13.0f; }
float kit_advance(int c) { return std::trunc((float)chr_dx((char)c) * (ins_size > 1.0f ? ins_size : 1.0f)); }

}  // namespace

// The layout keeps the next break instead of looking for it at every character: on a table of
// texts (words, runs longer than the width, every kind of break, line feeds, two-byte pairs)
// and on seeded random ones, at several widths, fonts and sizes, every glyph stands where it
// stood.
TEST_F(OldText, WrappedPensAreThoseOfTheLookAheadAtEveryCharacter)
{
	std::vector<std::string> texts = {
	    "",
	    "A",
	    "AAAAAAAA BBBBBBBB",
	    "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN",
	    "A-B-C-D-EEEEEEEEEEEEEEEEEEEEEEEE-F",
	    "PATH/TO/A/FILE/NAMED/QUITE/LONGLONGLONGLONG.TXT",
	    "12:30:45 UTC  DOUBLE  BLANKS   AND  :  COLONS",
	    std::string(300, 'N'),
	    std::string(40, 'N') + " " + std::string(25, 'M') + "-" + std::string(60, 'W'),
	    "LINE ONE\nLINE TWO IS LONGER THAN THE FIRST\n\nAFTER A BLANK LINE",
	    "\nLEADING\n AND TRAILING \n",
	    " - / : ",
	    "WORD\n" + std::string(70, 'X') + "\nWORD",
	};
	std::mt19937 random(109);
	const char alphabet[] = "AB -/:\n";
	for (int n = 0; n < 40; n++) {
		std::string t;
		int len = (int)(random() % 200);
		for (int k = 0; k < len; k++) t += alphabet[random() % 7];
		texts.push_back(t);
	}
	struct {
		int font;
		float size;
		float (*advance)(int);
	} fonts[] = {{110, 1.0f, cell_advance}, {110, 1.5f, cell_advance}, {100, 1.0f, kit_advance}, {103, 1.0f, pair_advance}};
	for (const auto& f : fonts) {
		ins_size = f.size;
		for (float width : {40.0f, 100.0f, 250.0f, 9999.0f}) {
			for (const std::string& t : texts) {
				std::string text = t;
				if (f.font == 103)  // the two-byte sheet: each character as a pair, breaks kept
					for (char& c : text)
						if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 2);
				SCOPED_TRACE("font " + std::to_string(f.font) + " size " + std::to_string(f.size) + " width " +
				             std::to_string((int)width) + " text \"" + text.substr(0, 40) + "\"");
				std::vector<old_glyph> want = reference_layout(3.6f, 7.2f, text, width, f.font, f.advance);
				std::vector<old_glyph> got(text.size() + 1);
				int n = OLD_OGL_string_layout(3.6f, 7.2f, text.c_str(), width, f.font, got.data(), (int)got.size());
				ASSERT_EQ(n, (int)want.size());
				for (int k = 0; k < n; k++) {
					ASSERT_EQ(got[k].code, want[k].code) << k;
					ASSERT_EQ(got[k].x, want[k].x) << k;
					ASSERT_EQ(got[k].y, want[k].y) << k;
				}
			}
		}
	}
}

// A long text without a break (a plug-in's 40,000 characters took 30 s) is read a bounded
// number of times: the look-ahead is linear in its length, not quadratic.
TEST_F(OldText, LookAheadIsLinearInTheText)
{
	for (size_t n : {1000u, 40000u}) {
		const std::string run(n, 'N');
		std::vector<old_glyph> g(64);
		long long before = OLD_layout_break_tests();
		int count = OLD_OGL_string_layout(0, 0, run.c_str(), 100, 110, g.data(), (int)g.size());
		EXPECT_EQ(count, (int)n);
		EXPECT_LE(OLD_layout_break_tests() - before, 2 * (long long)n) << n << " characters";
	}
}
