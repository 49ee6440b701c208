// Every digit and letter of the shipped glyph strips and of the interface fonts reads as its own
// character, at the size the program draws it: each glyph looks more like its character of a
// standard font than like any other character, and the point carries enough ink to be seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/glyphs/support/glyph_reader.h"

namespace fs = std::filesystem;

namespace {

const std::string DIGITS = "0123456789";
const std::string LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The cells of a text strip, and of a digit strip (a space where a cell holds no character
// that is read: the underscore, the blank and the tick).
const std::string TEXT_CELLS = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
const std::string DIGIT_CELLS = "0123456789. -   ";

std::string bitmaps() { return std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/"; }

bool inked(const GR_image& im)
{
	for (float a : im.v)
		if (a > 0.25f) return true;
	return false;
}

// Reads the cells of one strip row (cells of cw x rh from x 0); `wanted` holds the characters
// that must read as themselves. Misreadings are added to `faults`.
// A row without a zero is read by the frame `given` (the zero of another row, cells alike).
void read_row(const GR_image& pic, int y, int cells, int cw, int rh, const std::string& chars,
              const std::string& wanted, const std::string& candidates, const std::string& name,
              std::vector<std::string>* faults, const GR_frame* given = nullptr)
{
	GR_frame f;
	size_t zero = chars.find('0');
	if (given) {
		f = *given;
	} else if (!GR_frame_of_zero(GR_crop(pic, (int)zero * cw, y, cw, rh), &f)) {
		faults->push_back(name + ": no zero to read by");
		return;
	}
	for (int i = 0; i < cells && i < (int)chars.size(); i++) {
		char want = chars[(size_t)i];
		if (wanted.find(want) == std::string::npos) continue;
		GR_image cell = GR_crop(pic, i * cw, y, cw, rh);
		char got = GR_read(cell, f, candidates);
		std::string where;
		if (GR_lacks_stroke(cell, f, want, &where))
			faults->push_back(name + ": '" + std::string(1, want) + "' lacks a stroke of its character (" + where + ")");
		else if (got != want) faults->push_back(name + ": '" + std::string(1, want) + "' reads '" + got + "'");
		else if (want == '.' && GR_ink_ratio(cell, f, '.') < 0.75f)
			faults->push_back(name + ": the point is too faint to see");
	}
}

// The strip rows each reader takes from its picture, where it is not one row per 12 pixels;
// 0 for a picture of no such rows.
int reader_rows(const std::string& rel, int h)
{
	struct { const char* pic; int rows; } readers[] = {
	    {"cockpit/HUD/HUD_airspeed-4.png", 3},  // the speed tape's labels
	    {"cockpit/HUD/HUD_altitude-4.png", 5},  // the altitude tape's labels
	    {"cockpit/HUD/HUD_horizon-4.png", 2},   // the heading scale, 16-pixel rows
	};
	for (auto r : readers)
		if (rel == r.pic) return r.rows;
	return h % 12 == 0 ? h / 12 : 0;
}

// A digit strip: 16 cells across, each row one digit place; a text strip: 53 cells across.
void read_strip(const fs::path& p, std::vector<std::string>* faults, int* strips)
{
	GR_image pic;
	if (!GR_load(p.string(), &pic)) return;
	std::string rel = fs::relative(p, bitmaps()).generic_string();
	int rows = reader_rows(rel, pic.h);
	if (pic.w % 16 == 0 && rows > 0 && pic.h % rows == 0 && pic.h / rows >= 12 && pic.w / 16 >= 5 &&
	    pic.w / 16 <= 10) {
		int cw = pic.w / 16, rh = pic.h / rows;
		bool digits = !inked(GR_crop(pic, 14 * cw, 0, cw, rh));
		for (int i = 0; digits && i < 10; i++) digits = inked(GR_crop(pic, i * cw, 0, cw, rh));
		if (digits) {
			// The mechanical HSIs' strips and the glass full rose's end in a row of the card's
			// letters N, E, S and W, read by the first row's zero.
			bool card = (rows == 7 && rel.find("/HSIs/HSI_") != std::string::npos) ||
			            (rows == 4 && rel.find("/el_hsi_full_Circle-4.png") != std::string::npos);
			for (int r = 0; r < rows - (card ? 1 : 0); r++)
				read_row(pic, r * rh, 16, cw, rh, DIGIT_CELLS, DIGITS + ".", DIGITS + ".",
				         rel + " row " + std::to_string(r), faults);
			GR_frame f;
			if (card && GR_frame_of_zero(GR_crop(pic, 0, 0, cw, rh), &f))
				read_row(pic, (rows - 1) * rh, 4, cw, rh, "NESW", "NESW", DIGITS + LETTERS,
				         rel + " row " + std::to_string(rows - 1), faults, &f);
			++*strips;
			return;
		}
	}
	if (pic.w % 53 == 0 && pic.h % 8 == 0 && (pic.w / 53 == 5 || pic.w / 53 == 6)) {
		int cw = pic.w / 53;
		bool text = !inked(GR_crop(pic, 0, 0, cw, 8));
		for (int i = 1; text && i <= 10; i++) text = inked(GR_crop(pic, i * cw, 0, cw, 8));
		if (!text) return;
		for (int r = 0; r < pic.h / 8; r++)
			read_row(pic, r * 8, 53, cw, 8, TEXT_CELLS, DIGITS + LETTERS + ".", DIGITS + LETTERS + ".",
			         rel + " row " + std::to_string(r), faults);
		++*strips;
	}
}

std::string listed(const std::vector<std::string>& faults)
{
	std::string s;
	for (const auto& f : faults) s += f + "\n";
	return s;
}

}  // namespace

TEST(GlyphStrips, EveryShippedDigitAndTextStripReadsAsItsCharacters)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	std::vector<std::string> faults;
	int strips = 0;
	for (const auto& e : fs::recursive_directory_iterator(bitmaps() + "cockpit")) {
		std::string n = e.path().filename().string();
		if (e.is_regular_file() && n.size() > 6 && n.compare(n.size() - 6, 6, "-4.png") == 0)
			read_strip(e.path(), &faults, &strips);
	}
	// The default panels use well over a hundred strips; far fewer means they were not found.
	EXPECT_GT(strips, 100);
	EXPECT_TRUE(faults.empty()) << faults.size() << " misreadings in " << strips << " strips:\n" << listed(faults);
}

// The numbers of the graph legends, the recorder's table and the logbook are drawn in the
// interface fonts: their digits and the point read as drawn.
TEST(GlyphStrips, TheInterfaceFontsDigitsAndPointReadAsTheirCharacters)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	GR_image atlas;
	ASSERT_TRUE(GR_load(bitmaps() + "interface.png", &atlas));
	// The proportional font's sheet starts at s 0, the mono-spaced one's at 168: 21 cells of
	// 8 x 11 a row, glyph 0 the space, 1 to 10 the digits, 85 the full stop.
	const std::string candidates = DIGITS + ".,";
	std::vector<std::string> faults;
	for (int sheet : {0, 168}) {
		auto cell = [&atlas, sheet](int i) { return GR_crop(atlas, sheet + (i % 21) * 8, (i / 21) * 11, 8, 11); };
		GR_frame f;
		ASSERT_TRUE(GR_frame_of_zero(cell(1), &f));
		std::string name = sheet == 0 ? "proportional font" : "mono-spaced font";
		auto check = [&](int i, char want) {
			char got = GR_read(cell(i), f, candidates);
			if (got != want) faults.push_back(name + ": '" + std::string(1, want) + "' reads '" + got + "'");
		};
		for (int d = 0; d < 10; d++) check(1 + d, (char)('0' + d));
		check(85, '.');
		if (GR_ink_ratio(cell(85), f, '.') < 0.75f) faults.push_back(name + ": the point is too faint to see");
	}
	EXPECT_TRUE(faults.empty()) << listed(faults);
}

// The narrow glyphs the radio heads once cut from the 5 x 7 glyphs by dropping a column: the 9
// lost the left side of its loop (a 3 to a person, though it still looked a little more like
// the 9 than like anything else) and the 6 the right side of its bowl. They must not read as
// themselves; the glyphs drawn for four columns must.
TEST(GlyphReader, AGlyphThatLacksAStrokeOfItsCharacterDoesNotReadAsIt)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	// 4 x 7 glyphs, top row first, '#' ink, drawn from row 2 of a 6 x 12 cell.
	auto glyph = [](const char* rows) {
		GR_image im = GR_blank(6, 12);
		for (int r = 0; r < 7; r++)
			for (int k = 0; k < 4; k++)
				if (rows[r * 4 + k] == '#') im.px(1 + k, 2 + 6 - r) = 1.0f;
		return im;
	};
	GR_frame f;
	ASSERT_TRUE(GR_frame_of_zero(glyph(".##.#..##..##..##..##..#.##."), &f));
	struct { const char* name; const char* rows; char c; bool reads; } cases[] = {
	    {"the column-dropped 9", "###....#...#####...#..#.##..", '9', false},
	    {"the column-dropped 6", "..##.#..#...#####...#....###", '6', false},
	    {"the 9 drawn for four columns", ".##.#..##..#.###...#...#.##.", '9', true},
	    {"the 6 drawn for four columns", ".##.#...#...###.#..##..#.##.", '6', true},
	    {"the 3", "###....#...#.##....#...####.", '3', true},
	};
	for (auto c : cases) {
		char got = GR_read(glyph(c.rows), f, DIGITS + ".");
		if (c.reads) EXPECT_EQ(got, c.c) << c.name;
		else EXPECT_NE(got, c.c) << c.name;
		EXPECT_EQ(GR_lacks_stroke(glyph(c.rows), f, c.c), !c.reads) << c.name;
	}
}

// The glyphs of the strips a person misread, each judged against the character it was taken for
// where the two differ in the standard font: the re-entry display's digits (a square zero read as
// a 6, the 2 as a Z, the 6 as an E, the 9 as a 5) and the R of the label strips of the systems
// display and the re-entry situation display, whose legs both stood upright (an A).
TEST(GlyphStrips, StripGlyphsReadAsThemselvesRatherThanTheCharactersTheyWereTakenFor)
{
	if (!GR_font_ready()) GTEST_SKIP() << "the standard font (fonts-dejavu-core) is not installed";
	const float MARGIN = 0.1f, MIN_DIFFERENCE = 1.5f;
	struct strip_case {
		std::string pic;
		int cw, rh, rows;
		std::string cells;
		const char* pairs;  // pairs of (glyph, character it was taken for)
	};
	std::vector<strip_case> cases = {
	    {"cockpit/EFIS/orbiter/ORBITER_prim-4.png", 4, 12, 4, DIGIT_CELLS, "062Z6E9538"},
	    {"cockpit/EFIS/orbiter/ORBITER_horz-4.png", 6, 8, 1, TEXT_CELLS, "RAR8"},
	};
	// The systems display's label strips, each of the text strips of its folder.
	for (const auto& e : fs::recursive_directory_iterator(bitmaps() + "cockpit/ECAM")) {
		GR_image pic;
		std::string n = e.path().filename().string();
		if (n.size() < 6 || n.compare(n.size() - 6, 6, "-4.png") != 0 || !GR_load(e.path().string(), &pic)) continue;
		if (pic.w == 318 && pic.h == 8) cases.push_back({fs::relative(e.path(), bitmaps()).generic_string(), 6, 8, 1, TEXT_CELLS, "RAR8"});
	}
	EXPECT_GE(cases.size(), 3u) << "the systems display's label strips were not found";
	std::vector<std::string> faults;
	for (const strip_case& c : cases) {
		GR_image pic;
		ASSERT_TRUE(GR_load(bitmaps() + c.pic, &pic)) << c.pic;
		for (int r = 0; r < c.rows; r++) {
			auto cell = [&](char ch) { return GR_crop(pic, (int)c.cells.find(ch) * c.cw, r * c.rh, c.cw, c.rh); };
			GR_frame f;
			ASSERT_TRUE(GR_frame_of_zero(cell('0'), &f)) << c.pic;
			std::string name = c.pic + " row " + std::to_string(r);
			// Against both faces of the standard font: plain stems and serifed ones.
			for (bool prop : {false, true})
				for (const char* p = c.pairs; p[0] && p[1]; p += 2) {
					f.proportional = prop;
					float differ = 0, reads = GR_tell_apart(cell(p[0]), f, p[0], p[1], &differ);
					if (differ >= MIN_DIFFERENCE && reads < MARGIN)
						faults.push_back(name + (prop ? " (proportional)" : " (mono-spaced)") + ": '" + p[0] +
						                 "' reads toward '" + p[1] + "' (" + std::to_string(reads) + ")\n" + GR_art(cell(p[0])));
				}
			f.proportional = false;
			// A point to be seen: two strokes' width each way, not a single pixel.
			if (c.cells == DIGIT_CELLS) {
				int inked = 0;
				for (float v : cell('.').v) inked += v > 0.5f;
				if (inked < 4) faults.push_back(name + ": the point is too small to see\n" + GR_art(cell('.')));
			}
		}
	}
	EXPECT_TRUE(faults.empty()) << listed(faults);
}
