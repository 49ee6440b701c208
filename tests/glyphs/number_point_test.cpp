// The numbers of the graph legends, the recorder's table, the logbook and the scenery editor's
// position strip are drawn by the number routine from the interface atlas. Its point stands in
// blank columns between two digits' cells: it must show there at 1:1 as a dot of its own, two
// by two pixels on the baseline with a blank column to each side, touching neither digit (not
// even at a corner, which at 1:1 reads as part of the stroke), whichever digits stand beside
// it, in the narrow cells and in the wide ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "tests/glyphs/support/glyph_reader.h"

namespace {

std::string atlas_path() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png"; }

// A number laid out by the number routine with its origin at (20, y_at), painted 1:1 into pic
// from the atlas as the text quads sample it. Rows count upward, as the atlas's own rows do
// (row 2 of a cell is the digits' baseline).
void paint(GR_image& pic, const GR_image& atlas, int charset, float value, int dig, int dec, int y_at)
{
	int tex = 0, pitch = 0;
	float s1 = 0, t1 = 0, ds = 0, dt = 0;
	EXPECT_TRUE(OGL_font_cell(charset, &tex, &s1, &t1, &ds, &dt, &pitch));
	mnw.win_x = mnw.win_y = 0;
	ogl_glyph g[24];
	int n = std::min(OGL_number_layout(20.0f, (float)y_at, value, dig, dec, pitch, g, 24), 24);
	for (int k = 0; k < n; k++) {
		int i = OGL_glyph_index(g[k].code);
		if (i < 0) continue;
		int s = (int)s1 + (i % 21) * (int)ds, t = (int)t1 + (i / 21) * (int)dt;
		for (int r = 0; r < (int)dt; r++)
			for (int c = 0; c < (int)ds; c++) {
				int px = (int)g[k].x + c, py = (int)g[k].y + r;
				if (px < 0 || py < 0 || px >= pic.w || py >= pic.h) continue;
				pic.px(px, py) = std::max(pic.at(px, py), atlas.at(s + c, t + r));
			}
	}
}

// One number alone on a picture wide enough for twelve cells.
GR_image painted(const GR_image& atlas, int charset, float value, int dig, int dec)
{
	GR_image pic = GR_blank(20 + 12 * 10 + 20, 32);
	paint(pic, atlas, charset, value, dig, dec, 10);
	return pic;
}

const struct {
	const char* name;
	int charset;
} FONTS[] = {{"narrow cells", 101}, {"wide cells", 102}};

// The reading frame of a charset's digits, taken from its zero's cell in the sheet.
bool frame_of(const GR_image& atlas, int charset, GR_frame* f)
{
	int tex = 0, pitch = 0;
	float s = 0, t = 0, ds = 0, dt = 0;
	if (!OGL_font_cell(charset, &tex, &s, &t, &ds, &dt, &pitch)) return false;
	int zero = OGL_glyph_index('0');
	return GR_frame_of_zero(GR_crop(atlas, (int)s + zero * (int)ds, (int)t, (int)ds, (int)dt), f);
}

// Every digit before the point and every digit after it, and a run of digits on both sides as
// the scenery editor's position strip shows them.
TEST(NumberPoint, EveryDigitBesideThePointReadsWithAPointOfItsOwn)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	const struct {
		float value;
		int dig, dec;
		const char* shown;
	} cases[] = {
	    {0.1f, 2, 1, "0.1"}, {1.2f, 2, 1, "1.2"}, {2.3f, 2, 1, "2.3"}, {3.4f, 2, 1, "3.4"},
	    {4.5f, 2, 1, "4.5"}, {5.6f, 2, 1, "5.6"}, {6.7f, 2, 1, "6.7"}, {7.8f, 2, 1, "7.8"},
	    {8.9f, 2, 1, "8.9"}, {9.0f, 2, 1, "9.0"}, {97.631f, 5, 3, "97.631"},
	    {34.90783f, 8, 5, "034.90783"}, {22.2f, 3, 1, "22.2"},
	};
	for (const auto& font : FONTS) {
		GR_frame f;
		ASSERT_TRUE(frame_of(atlas, font.charset, &f)) << font.name;
		for (const auto& c : cases) {
			GR_image pic = painted(atlas, font.charset, c.value, c.dig, c.dec);
			EXPECT_EQ(GR_read_number(pic, f, "0123456789", true), c.shown) << font.name << ": " << c.shown << "\n" << GR_art(pic);
		}
	}
}

// The short form of a number too long for its cells: three digits, the point after the
// first, 'x' and the power of ten.
TEST(NumberPoint, TheShortFormKeepsItsPointApartFromItsDigits)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	const struct {
		float value;
		int dig;
		const char* shown;
	} cases[] = {
	    {11000, 3, "1.10x4"}, {12345, 3, "1.23x4"}, {98765, 3, "9.88x4"}, {45000, 2, "4.50x4"},
	    {7060, 1, "7.06x3"}, {5300, 2, "5.30x3"},
	};
	for (const auto& font : FONTS) {
		GR_frame f;
		ASSERT_TRUE(frame_of(atlas, font.charset, &f)) << font.name;
		for (const auto& c : cases) {
			GR_image pic = painted(atlas, font.charset, c.value, c.dig, 0);
			EXPECT_EQ(GR_read_number(pic, f, "0123456789x", true), c.shown) << font.name << ": " << c.shown << "\n" << GR_art(pic);
		}
	}
}

// The values the windows show, read back at 1:1 in both number fonts: one to four decimals,
// negatives, zero-padded fields and thousands (the wide cells place commas among the whole
// digits, never among the decimals; the narrow ones have no room for them).
TEST(NumberPoint, EveryKindOfValueReadsBackAsItsNumber)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	const struct {
		float value;
		int dig, dec;
		const char *narrow, *wide;
	} cases[] = {
	    {45.0f, 4, 1, "045.0", "045.0"},                       // field of view
	    {12.5f, 5, 3, "12.500", "12.500"},                     // frame rate
	    {0.25f, 5, 4, "0.2500", "0.2500"},                     // lift at zero angle
	    {1.0f, 5, 4, "1.0000", "1.0000"},
	    {7.9f, 4, 2, "07.90", "07.90"},                        // endurance
	    {9.7983f, 8, 4, "0009.7983", "0,009.7983"},            // gravity
	    {398600.4f, 7, 1, "398600.4", "398,600.4"},            // planet
	    {1234567, 7, 0, "1234567", "1,234,567"},
	    {-0.25f, 3, 2, "-0.25", "-0.25"},
	    {-12.75f, 5, 2, "-012.75", "-012.75"},
	    {-5.0f, 3, 0, "-005", "-005"},                         // Craftforge's angles
	    {-118.52835f, 9, 5, "-0118.52835", "-0,118.52835"},    // a longitude
	    {7, 4, 0, "0007", "0,007"},                            // the comma among leading zeros too
	    {0.0f, 3, 1, "00.0", "00.0"},
	};
	for (const auto& font : FONTS) {
		GR_frame f;
		ASSERT_TRUE(frame_of(atlas, font.charset, &f)) << font.name;
		for (const auto& c : cases) {
			const std::string want = font.charset == 101 ? c.narrow : c.wide;
			GR_image pic = painted(atlas, font.charset, c.value, c.dig, c.dec);
			EXPECT_EQ(GR_read_number(pic, f, "0123456789-,", true), want) << font.name << "\n" << GR_art(pic);
		}
	}
}

// The logbook and the recorder stack their numbers in rows 10 pixels apart. A point must stay
// clear of the digits of the row below as well: drawn together, the two rows show exactly the
// patches of ink that each row shows alone, none joined into a mark that belongs to neither.
TEST(NumberPoint, ThePointStaysClearOfTheTableRowBelow)
{
	GR_image atlas;
	ASSERT_TRUE(GR_load(atlas_path(), &atlas));
	const struct {
		const char* name;
		float value;
		int dig, dec;
	} rows[] = {
	    {"97.631", 97.631f, 5, 3}, {"034.90783", 34.90783f, 8, 5}, {"0.1", 0.1f, 2, 1},
	    {"1.23x4", 12345, 3, 0},   {"9.88x4", 98765, 3, 0},
	};
	// Rows below whose digits reach the cell's top row across its width (7), at its middle
	// (0, 8) and at its sides (4).
	const float below[] = {7777777, 8888888, 4040404};
	for (const auto& font : FONTS)
		for (const auto& r : rows)
			for (float b : below) {
				GR_image top = GR_blank(160, 40), under = GR_blank(160, 40), both = GR_blank(160, 40);
				paint(top, atlas, font.charset, r.value, r.dig, r.dec, 24);
				paint(under, atlas, font.charset, b, 7, 0, 14);
				paint(both, atlas, font.charset, r.value, r.dig, r.dec, 24);
				paint(both, atlas, font.charset, b, 7, 0, 14);
				EXPECT_EQ(GR_patches(both).size(), GR_patches(top).size() + GR_patches(under).size())
				    << font.name << ": " << r.name << " over " << (long)b << "\n" << GR_art(both);
			}
}

}  // namespace
