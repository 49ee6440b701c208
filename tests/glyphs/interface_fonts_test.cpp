// The letters of the interface fonts (the window text of every program) read as their own
// characters and not as the characters a person could take them for: an I that has serifs on
// one side only reads as a bracket, a W whose middle stops short as an M. Each glyph is judged
// against each such character where the two differ in a standard font: the proportional font
// against a proportional face, the mono-spaced font against a mono-spaced one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/HL_GRAPH.h"
#include "tests/glyphs/support/glyph_reader.h"

namespace {

// How far toward its own character a glyph must read, where 0 is halfway to the other.
const float MARGIN = 0.1f;
// Below this many pixels of difference between two characters of the standard font, at the
// glyph's size, their reading is not trusted; the two glyphs must then at least differ.
const float MIN_DIFFERENCE = 1.5f;

// Characters a person could take for one another, each group read pair by pair.
const char* const CONFUSABLE[] = {
    "Il1|[]!i", "ij!", "WVMNH", "OQ0DCG", "AHR4", "B8E3", "S5", "Z2", "G6C", "T7Y", "UVY", "PRF", "KX",
    "ceo", "ao", "nhr", "uvy", "gq9", "bh6", "pq", "mw",
};

struct sheet {
	const char* name;
	int charset;
	bool proportional;
};
const sheet SHEETS[] = {{"proportional font", 100, true}, {"mono-spaced font", 101, false}};

std::string atlas_path() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"; }

// The glyph cell of character c in the font's sheet, as the text routine cuts it.
GR_image glyph_of(const GR_image& atlas, int charset, char c)
{
	int tex = 0, pitch = 0;
	float s = 0, t = 0, ds = 0, dt = 0;
	OGL_font_cell(charset, &tex, &s, &t, &ds, &dt, &pitch);
	int i = OGL_glyph_index(c);
	return GR_crop(atlas, (int)s + (i % 21) * (int)ds, (int)t + (i / 21) * (int)dt, (int)ds, (int)dt);
}

bool same_picture(const GR_image& a, const GR_image& b)
{
	for (size_t k = 0; k < a.v.size() && k < b.v.size(); k++)
		if ((a.v[k] > 0.25f) != (b.v[k] > 0.25f)) return false;
	return true;
}

// A glyph drawn on an 8 x 11 cell from rows of '#' (ink) and '.', the first row at `top`.
GR_image drawn(int top, const std::vector<const char*>& rows)
{
	GR_image im = GR_blank(8, 11);
	for (size_t r = 0; r < rows.size(); r++)
		for (int k = 0; rows[r][k]; k++)
			if (rows[r][k] == '#') im.px(k, top - (int)r) = 1.0f;
	return im;
}

std::string figure(float v)
{
	char b[16];
	snprintf(b, sizeof b, "%+.2f", v);
	return b;
}

}  // namespace

TEST(InterfaceFonts, EachGlyphReadsAsItsCharacterRatherThanOnesItCouldBeTakenFor)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	std::string faults;
	int judged = 0;
	for (const sheet& sh : SHEETS) {
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(glyph_of(atlas, sh.charset, '0'), &f)) << sh.name;
		f.proportional = sh.proportional;
		for (const char* group : CONFUSABLE)
			for (const char* a = group; *a; a++)
				for (const char* b = group; *b; b++) {
					if (a == b) continue;
					GR_image glyph = glyph_of(atlas, sh.charset, *a);
					float differ = 0;
					float reads = GR_tell_apart(glyph, f, *a, *b, &differ);
					std::string pair = std::string(sh.name) + ": '" + *a + "' against '" + *b + "'";
					if (differ < MIN_DIFFERENCE) {
						if (same_picture(glyph, glyph_of(atlas, sh.charset, *b))) faults += pair + ": the same picture\n";
						continue;
					}
					judged++;
					if (reads < MARGIN) faults += pair + " reads " + figure(reads) + "\n";
				}
	}
	// Both fonts have well over a hundred pairs that the standard font tells apart.
	EXPECT_GT(judged, 200);
	EXPECT_TRUE(faults.empty()) << faults;
}

// The reading tells the faults a person sees from the glyphs that mend them: the I whose
// serifs were cut to one side (a closing bracket) and the W whose middle rose only to half
// height (an M).
TEST(InterfaceFonts, TheReadingTellsAMisdrawnLetterFromItsMend)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	// The frame of a 5 x 7 zero standing on row 2, as both sheets draw it.
	GR_frame prop;
	ASSERT_TRUE(GR_frame_of_zero(drawn(8, {".###.", "#..##", "#..##", "#.#.#", "#.#.#", "##..#", ".###."}), &prop));
	prop.proportional = true;
	struct {
		const char* name;
		GR_image glyph;
		char is, not_;
		bool reads;
	} cases[] = {
	    {"the I with serifs to one side", drawn(8, {"##", ".#", ".#", ".#", ".#", ".#", "##"}), 'I', ']', false},
	    {"the I as a plain stem", drawn(8, {".#", ".#", ".#", ".#", ".#", ".#", ".#"}), 'I', ']', true},
	    {"the W with a short middle",
	     drawn(8, {"#......#", "#......#", "#......#", "#...#..#", "#.##.#.#", "##....##", "#......#"}), 'W', 'M', false},
	    {"the W with its middle near the top",
	     drawn(8, {"#.....#", "#..#..#", "#..#..#", "#..#..#", "#.#.#.#", ".#.#.#.", ".#...#."}), 'W', 'M', true},
	};
	for (const auto& c : cases) {
		float differ = 0;
		float reads = GR_tell_apart(c.glyph, prop, c.is, c.not_, &differ);
		EXPECT_GE(differ, MIN_DIFFERENCE) << c.name;
		if (c.reads) EXPECT_GE(reads, MARGIN) << c.name;
		else EXPECT_LT(reads, 0.0f) << c.name;
	}
}

// In the proportional font each glyph's ink ends a column before its advance, so that
// neighbours never touch: three full stops in a row, drawn across their whole advance of two,
// once ran together into a bar that read as an underscore.
TEST(InterfaceFonts, EachProportionalGlyphLeavesABlankColumnBeforeTheNext)
{
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	std::string faults;
	for (int c = 33; c < 127; c++) {
		if (OGL_glyph_index(c) < 0) continue;
		GR_image glyph = glyph_of(atlas, 100, (char)c);
		int last = -1;
		for (int y = 0; y < glyph.h; y++)
			for (int x = 0; x < glyph.w; x++)
				if (glyph.at(x, y) > 0.25f && x > last) last = x;
		if (last >= chr_dx((char)c) - 1)
			faults += std::string("'") + (char)c + "' inks column " + std::to_string(last) + " of an advance of " +
			          std::to_string(chr_dx((char)c)) + "\n";
	}
	EXPECT_TRUE(faults.empty()) << faults;
}

// A capital's ink reaches the column before its advance: one ending two columns short left a
// gap inside the word that read as a space ("W ind", "A ltimeter").
TEST(InterfaceFonts, EachProportionalCapitalFillsItsAdvance)
{
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	std::string faults;
	for (char c = 'A'; c <= 'Z'; c++) {
		GR_image glyph = glyph_of(atlas, 100, c);
		int last = -1;
		for (int y = 0; y < glyph.h; y++)
			for (int x = 0; x < glyph.w; x++)
				if (glyph.at(x, y) > 0.25f && x > last) last = x;
		if (last < chr_dx(c) - 2)
			faults += std::string("'") + c + "' ends at column " + std::to_string(last) + " of an advance of " +
			          std::to_string(chr_dx(c)) + "\n";
	}
	EXPECT_TRUE(faults.empty()) << faults;
}

// The full stop of the interface fonts (window text, file names, versions) is seen at 1:1: a
// square of two by two pixels standing on the digits' baseline. A dot one column wide was lost
// beside the letters around it.
TEST(InterfaceFonts, TheFullStopIsASquareDotOnTheBaseline)
{
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	const int charsets[] = {100, 101, 102};
	for (int charset : charsets) {
		SCOPED_TRACE("font " + std::to_string(charset));
		GR_image dot = glyph_of(atlas, charset, '.'), zero = glyph_of(atlas, charset, '0');
		int x0 = 99, x1 = -1, y0 = 99, y1 = -1, base = 99, inked = 0;
		for (int y = 0; y < dot.h; y++)
			for (int x = 0; x < dot.w; x++) {
				if (zero.at(x, y) > 0.25f) base = std::min(base, y);
				if (dot.at(x, y) <= 0.25f) continue;
				inked++;
				x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
			}
		EXPECT_EQ(x1 - x0 + 1, 2) << GR_art(dot);
		EXPECT_EQ(y1 - y0 + 1, 2) << GR_art(dot);
		EXPECT_EQ(inked, 4) << GR_art(dot);
		EXPECT_EQ(y0, base) << "the dot's foot on the digits' baseline\n" << GR_art(dot);
		// In the proportional font a blank column follows it within its advance.
		if (charset == 100) EXPECT_LT(x1, chr_dx('.') - 1);
	}
}
