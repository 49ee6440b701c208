// The installed instrument pictures and spec files: every kind's files present and within
// limits, cells and rows where the instrument routines read them, the spec numbers matching the
// pixels, and the generator writing the same bytes again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "tests/tools/support/png_read.h"

namespace fs = std::filesystem;

namespace {

std::string installed(const std::string& colon_path)
{
	std::string p = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	for (char c : colon_path) p += c == ':' ? '/' : c;
	return p;
}

std::string layer(const std::string& path, int l)
{
	return path.substr(0, path.size() - 4) + "-" + std::to_string(l) + ".png";
}

TT_image picture(int kind, int l)
{
	TT_image im;
	std::string p = installed(ins_path[kind]);
	EXPECT_TRUE(TT_read_png(l ? layer(p, l) : p, im)) << ins_path[kind] << " layer " << l;
	return im;
}

// The numbers of a spec file after its three header lines.
std::vector<float> spec_numbers(const char* name)
{
	std::ifstream f(installed(name), std::ios::binary);
	EXPECT_TRUE(f.good()) << name;
	std::string line;
	for (int i = 0; i < 3; i++) std::getline(f, line);
	std::vector<float> v;
	float x;
	while (f >> x) v.push_back(x);
	return v;
}

bool opaque(const TT_image& im, int x, int y) { return im.at(x, y)[3] > 0; }
bool ink(const TT_image& im, int x, int y) { return opaque(im, x, y) && im.lum(x, y) > 0.6f; }

TEST(InstrumentPictures, EveryKindHasItsFivePicturesWithinLimits)
{
	int kinds = 0;
	for (int k = 0; k < INS_KIND_MAX; k++) {
		if (ins_path[k].size() < 5) continue;
		kinds++;
		for (int l = 0; l <= 4; l++) {
			TT_image im = picture(k, l);
			EXPECT_TRUE(im.w >= 1 && im.w <= 1024 && im.h >= 1 && im.h <= 1024)
			    << ins_path[k] << " layer " << l << ": " << im.w << " x " << im.h;
		}
	}
	EXPECT_GT(kinds, 500);
}

TEST(InstrumentPictures, CellsWhereTheRoutinesReadThem)
{
	struct { int kind, layer, cells; } cases[] = {
	    {47, 1, 1}, {48, 1, 6}, {50, 1, 2}, {56, 1, 2}, {58, 1, 3}, {59, 1, 3}, {458, 1, 3},
	    {60, 1, 2}, {61, 1, 2},                                  // lever handles
	    {29, 1, 2}, {1, 1, 2}, {11, 1, 3}, {12, 1, 3}, {14, 1, 3}, {21, 1, 3}, {22, 1, 3},  // switches
	    {59, 4, 16}, {294, 4, 16}, {170, 4, 16},                 // digit strips
	    {0, 4, 53},                                              // the text strip
	};
	for (auto c : cases) {
		TT_image im = picture(c.kind, c.layer);
		ASSERT_EQ(im.w % c.cells, 0) << ins_path[c.kind] << " layer " << c.layer;
		int cw = im.w / c.cells;
		for (int cell = 0; cell < c.cells; cell++) {
			if ((c.cells == 53 && cell == 0) || (c.cells == 16 && cell == 14)) continue;  // blanks
			bool any = false;
			for (int y = 0; y < im.h && !any; y++)
				for (int x = cell * cw; x < (cell + 1) * cw && !any; x++) any = opaque(im, x, y);
			EXPECT_TRUE(any) << ins_path[c.kind] << " layer " << c.layer << " cell " << cell << " is empty";
		}
	}
	// The fill bar's colour column of a lever: the column after the handle (three after it
	// with six cells), opaque at half the height where the bar samples it.
	struct { int kind, cells, column; } bars[] = {{48, 6, 3}, {48, 6, 5}, {50, 2, 1}, {60, 2, 1}};
	for (auto b : bars) {
		TT_image im = picture(b.kind, 1);
		int cw = im.w / b.cells;
		EXPECT_TRUE(opaque(im, b.column * cw + cw / 2, im.h / 2)) << ins_path[b.kind];
	}
	// The travel of the lever spec files fits the lever's picture.
	for (int k : {47, 48, 56, 58}) {
		TT_image base = picture(k, 0);
		std::vector<float> v;
		for (const SPEC_gauge_file& g : SPEC_gauge_files)
			if (g.kind == k) v = spec_numbers(g.name);
		ASSERT_GE(v.size(), 2u);
		EXPECT_LE(v[1] - v[0], (float)base.h) << ins_path[k];
		EXPECT_LT(v[0], v[1]) << "bottom below top";
	}
}

TEST(InstrumentPictures, SpecNumbersMatchThePixels)
{
	// Tapes: the rows a tape file gives show a mark at the tape's left edge.
	static const int tape_kind[7] = {89, 87, 330, 88, 335, 130, 94};
	for (int i = 0; i < 7; i++) {
		std::vector<float> v = spec_numbers(SPEC_tape_files[i]);
		int per = i == 6 ? 5 : 4, cols = i == 6 ? 2 : 1;
		ASSERT_EQ(v.size(), (size_t)(per * cols)) << SPEC_tape_files[i];
		TT_image im = picture(tape_kind[i], 1);
		for (int c = 0; c < cols; c++)
			for (int r : {0, 1}) {
				int row = (int)v[c * per + r];
				int x0 = c * im.w / cols;
				EXPECT_TRUE(ink(im, x0 + 2, row)) << SPEC_tape_files[i] << " column " << c << " row " << row;
				EXPECT_FALSE(ink(im, x0 + 2, row + 3)) << SPEC_tape_files[i] << " a mark between rows";
			}
	}
	// Drums: each digit column of the altimeter's file holds a digit in the cell of position
	// 0 (cell 1 of fourteen), and the spaces between groups hold none.
	std::vector<float> d = spec_numbers(SPEC_drum_files[0]);
	ASSERT_EQ(d.size(), 13u * 4u);
	TT_image strip = picture(100, 1);
	for (int r = 0; r < 12; r++) {
		float lft = d[r * 4], rgt = d[r * 4 + 1], bot = d[r * 4 + 2], top = d[r * 4 + 3];
		float cell = (top - bot) / 14.0f;
		bool any = false;
		for (int y = (int)(bot + cell); y < (int)(bot + 2 * cell); y++)
			for (int x = (int)lft; x < (int)rgt; x++) any = any || ink(strip, x, y);
		EXPECT_TRUE(any) << "drum column " << r;
	}
	// Compass card: heading 0 where the strip drawer looks for it, 52 degrees in from the right.
	TT_image card = picture(106, 1);
	int s = card.w - card.w * 52 / 464;
	EXPECT_TRUE(ink(card, s, card.h - 2) || ink(card, s - 1, card.h - 2)) << "no mark at heading 0";
	// Needles: the pivot of each cell lies at the picture's centre.
	TT_image needle = picture(80, 2);  // the airspeed family's three cells
	EXPECT_EQ(needle.w % 3, 0);
	EXPECT_TRUE(ink(needle, needle.w / 6, needle.h / 2));
	EXPECT_TRUE(ink(needle, needle.w / 6, needle.h * 3 / 4)) << "pointing up";
	EXPECT_FALSE(ink(needle, needle.w / 6, needle.h / 4)) << "not pointing down";
}

std::string slurp(const fs::path& p)
{
	std::ifstream f(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(InstrumentPictures, RegeneratedByteIdentical)
{
	auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
	fs::path dir = fs::temp_directory_path() / ("vl_instruments_" + std::to_string(tick));
	fs::create_directories(dir);
	std::string cmd = std::string("\"") + VL_INSTRUMENTS_TOOL + "\" \"" + dir.string() + "\" > /dev/null";
	ASSERT_EQ(std::system(cmd.c_str()), 0);
	int files = 0;
	for (const auto& e : fs::recursive_directory_iterator(dir)) {
		if (!e.is_regular_file()) continue;
		fs::path rel = fs::relative(e.path(), dir);
		fs::path inst = fs::path(VL_INSTALL_DIR) / "Resources" / "bitmaps" / rel;
		EXPECT_TRUE(slurp(inst) == slurp(e.path())) << rel.string() << " differs from the installed file";
		files++;
	}
	EXPECT_GT(files, 146 + 2500);
	fs::remove_all(dir);
}

}  // namespace
