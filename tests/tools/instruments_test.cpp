// The installed instrument pictures and spec files: every kind's files present and within
// limits, cells and rows where the instrument routines read them, the spec numbers matching the
// pixels, and the generator writing the same bytes again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <set>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauge_law.h"
#include "tests/tools/support/png_read.h"
#include "tools/aircraft/acf_panels.h"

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

// The kinds on the shipped panels: the trainer's, the airliners' (up to eight engines) and the
// orbiter's, as the aircraft generator lays them out.
std::set<int> shipped_kinds()
{
	struct { int cockpit, engines, engine_type; } panels[] = {{0, 1, 0}, {1, 4, 2}, {1, 8, 2}, {2, 2, 6}};
	std::set<int> kinds;
	for (auto p : panels) {
		std::memset((void*)&veh[0], 0, sizeof(veh_struct));
		veh[0].cockpit_type = p.cockpit;
		veh[0].num_engines = p.engines;
		veh[0].engn_type[0] = p.engine_type;
		ACFGEN_panel();
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] >= 0) kinds.insert(veh[0].ins_type[s]);
	}
	std::memset((void*)&veh[0], 0, sizeof(veh_struct));
	return kinds;
}

// Whether any pixel of the box (x1..x2, y1..y2 inclusive, clipped) is drawn on.
bool any_opaque(const TT_image& im, int x1, int y1, int x2, int y2)
{
	for (int y = std::max(y1, 0); y <= std::min(y2, im.h - 1); y++)
		for (int x = std::max(x1, 0); x <= std::min(x2, im.w - 1); x++)
			if (opaque(im, x, y)) return true;
	return false;
}

// What the routine of each kind on the shipped panels reads from its pictures: the cells of
// layer 1 (a row of equal cells) and, for the read-outs, scales and windows, the rows of the
// digit strip of layer 4 (16 cells a row).
struct read_by_routine {
	int kind, cells, rows;
};
const read_by_routine SHIPPED[] = {
    // Switches, selectors, lamps, engage buttons and annunciators: one cell per state.
    {1, 2, 0}, {3, 2, 0}, {13, 2, 0}, {29, 2, 0}, {30, 2, 0}, {31, 2, 0}, {33, 2, 0}, {387, 2, 0},
    {388, 2, 0}, {456, 2, 0}, {450, 2, 0}, {34, 5, 0}, {38, 2, 0}, {403, 3, 0}, {487, 3, 0},
    {380, 2, 0}, {381, 2, 0}, {382, 2, 0}, {383, 2, 0}, {384, 2, 0}, {385, 2, 0},
    {243, 3, 0}, {246, 3, 0}, {252, 3, 0}, {255, 3, 0}, {258, 3, 0}, {261, 3, 0}, {264, 3, 0},
    {267, 3, 0}, {272, 2, 0}, {273, 2, 0}, {275, 2, 0}, {276, 2, 0}, {277, 2, 0}, {278, 2, 0},
    {279, 2, 0}, {280, 2, 0},
    // Levers, the flap indicator's pointer, the trim wheel's ten turning cells and its pointer.
    {47, 1, 0}, {48, 6, 0}, {51, 1, 0}, {53, 1, 0}, {56, 2, 0}, {65, 1, 0}, {66, 10, 0}, {67, 1, 0},
    // Read-outs: the fuel quantity's six places, the autopilot windows' places, the clocks.
    {350, 0, 6}, {290, 0, 3}, {291, 0, 3}, {292, 0, 5}, {293, 0, 4}, {342, 0, 2}, {343, 0, 2},
    // Dials whose scales the panel draws: ticks and numerals from four rows.
    {86, 0, 4}, {294, 0, 4}, {295, 0, 4}, {297, 0, 4}, {299, 0, 4}, {538, 0, 4}, {539, 0, 4},
    {598, 0, 4}, {599, 0, 4},
    // The radio stacks: mode switches, transfer, STO and TST buttons, select and lamp buttons,
    // transponder mode knobs and the digit rows of their readouts; the GPS type lamps.
    {224, 7, 5}, {226, 7, 5}, {228, 8, 3}, {238, 7, 5}, {231, 14, 5}, {454, 5, 5}, {240, 8, 4},
    {241, 5, 4}, {211, 22, 0}, {212, 16, 0}, {232, 2, 0},
    // Lamps dark and lit, the lamp test button, the radio altimeter's DH lamp, the stormscope's
    // dot, and the digital DME distances.
    {355, 2, 0}, {138, 2, 0}, {368, 2, 0}, {360, 2, 0}, {357, 2, 0}, {358, 2, 0}, {334, 1, 0},
    {332, 1, 0}, {546, 0, 4}, {547, 0, 4},
};

TEST(InstrumentPictures, ShippedPanelsCellsAndDigitRows)
{
	for (const read_by_routine& r : SHIPPED) {
		if (r.cells) {
			TT_image im = picture(r.kind, 1);
			if (im.w % r.cells != 0) {
				ADD_FAILURE() << ins_path[r.kind] << " layer 1 of width " << im.w << " in " << r.cells << " cells";
				continue;
			}
			int cw = im.w / r.cells;
			for (int cell = 0; cell < r.cells; cell++) {
				bool any = false;
				for (int y = 0; y < im.h && !any; y++)
					for (int x = cell * cw; x < (cell + 1) * cw && !any; x++) any = opaque(im, x, y);
				EXPECT_TRUE(any) << ins_path[r.kind] << " cell " << cell << " is empty";
			}
		}
		if (r.rows) {
			// Every digit of every row lies whole inside its cell: drawn within, nothing on the
			// band's first and last pixel rows nor in the cell's last column, where the
			// neighbouring row or cell begins.
			TT_image im = picture(r.kind, 4);
			if (im.w % 16 != 0 || im.h % r.rows != 0) {
				ADD_FAILURE() << ins_path[r.kind] << " strip of " << im.w << " x " << im.h << " in " << r.rows << " rows";
				continue;
			}
			int cw = im.w / 16, rh = im.h / r.rows;
			for (int row = 0; row < r.rows; row++)
				for (int d = 0; d < 10; d++) {
					int x = d * cw, y = row * rh;
					EXPECT_TRUE(any_opaque(im, x, y, x + cw - 1, y + rh - 1))
					    << ins_path[r.kind] << " digit " << d << " row " << row;
					EXPECT_FALSE(any_opaque(im, x, y, x + cw - 1, y) || any_opaque(im, x, y + rh - 1, x + cw - 1, y + rh - 1))
					    << ins_path[r.kind] << " digit " << d << " cut by row " << row << "'s edge";
					EXPECT_FALSE(any_opaque(im, x + cw - 1, y, x + cw - 1, y + rh - 1))
					    << ins_path[r.kind] << " digit " << d << " runs into the next cell";
				}
		}
	}
	// The table is of the shipped panels: each kind in it is on one of them.
	std::set<int> kinds = shipped_kinds();
	for (const read_by_routine& r : SHIPPED) EXPECT_TRUE(kinds.count(r.kind)) << r.kind << " on no shipped panel";
}

// The read-out windows printed on the faces hold every digit cell their routines draw: the
// fuel quantity's six places from 20 units left of the centre, glyphs 3 up; the autopilot's
// speed (four cells with a Mach point), heading, altitude and vertical speed windows from their
// origins, 1 up, the vertical speed's minus sign one cell further left. A cell is one
// sixteenth of the strip's width, as the routines take it.
TEST(InstrumentPictures, ReadoutWindowsHoldTheirDigits)
{
	struct { int kind; float x0, y0; int cells, minus; } cases[] = {
	    {350, -20, 3, 6, 1}, {290, -10, 1, 4, 0}, {291, -10, 1, 3, 0}, {292, -20, 1, 5, 0}, {293, -15, 1, 4, 1},
	};
	for (auto c : cases) {
		TT_image base = picture(c.kind, 0), strip = picture(c.kind, 4);
		float w = strip.w / 16.0f;
		float cx = base.w * 0.5f, cy = base.h * 0.5f;
		int x1 = (int)std::lround(cx + c.x0 - c.minus * w), x2 = (int)std::lround(cx + c.x0 + c.cells * w) - 1;
		int y1 = (int)std::lround(cy + c.y0 - 6), y2 = (int)std::lround(cy + c.y0 + 6) - 1;
		ASSERT_TRUE(x1 >= 0 && x2 < base.w && y1 >= 0 && y2 < base.h) << ins_path[c.kind] << " digits off the face";
		int lit = 0;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++) lit += base.lum(x, y) > 0.1f;
		EXPECT_EQ(lit, 0) << ins_path[c.kind] << ": digits from x " << x1 << " to " << x2
		                  << " straddle the window's edge";
	}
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
