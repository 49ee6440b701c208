// Pictures of the flight management computer (the full-size and the small head), the pathway
// display and camera frames, and the rotorcraft systems display. Every key stands on the box
// its routine tests for clicks, so a key is hit where it is drawn.
#include <algorithm>
#include <string>

#include "tools/panels/instrument_art.h"

namespace {

const unsigned char F_WHITE[4] = {240, 240, 236, 255}, F_BLACK[4] = {6, 8, 12, 255},
                    F_GREEN[4] = {90, 255, 110, 255}, F_GREY[4] = {150, 152, 156, 255},
                    F_KEY[4] = {52, 54, 60, 255}, F_EDGE[4] = {110, 112, 118, 255},
                    F_AMBER[4] = {255, 176, 40, 255}, F_CLEAR[4] = {0, 0, 0, 0};

// The key boxes of one head, in slot units about the slot's centre (y up).
struct fms_keys {
	int w, h;                 // picture size
	float side_y[3][2];       // side-key rows; the columns are -81..-71 and 71..81
	float fn_x[5][2], fn_y[2][2];
	float sign[4];            // x1, x2, y1, y2
	float pad_x0, pad_y0, pad_dy, pad_half;
	float text_t;             // the page's text offset
};

const fms_keys kFull = {176, 196,
                        {{54, 64}, {44, 54}, {34, 44}},
                        {{-65, -47}, {-42, -24}, {-19, -1}, {4, 22}, {27, 45}},
                        {{3, 21}, {-15, 3}},
                        {52, 66, -14, 0},
                        -60, -26, 15, 7, 0};
const fms_keys kSmall = {176, 152,
                         {{41, 51}, {31, 41}, {21, 31}},
                         {{-62, -50}, {-39, -27}, {-16, -4}, {7, 19}, {30, 42}},
                         {{-4, 8}, {-16, -4}},
                         {55, 65, -16, -6},
                         -59, -25, 10, 5, -19};

// A key face over the box x1..x2, y1..y2 (slot units, both ends in the box), the picture's
// centre at (cx, cy) pixels.
void key_face(ART_canvas& c, float cx, float cy, float x1, float x2, float y1, float y2)
{
	int a = (int)(cx + x1), b = (int)(cx + x2), e = (int)(cy + y1), f = (int)(cy + y2);
	c.rect(a, e, b, f, F_EDGE);
	c.rect(a + 1, e + 1, b - 1, f - 1, F_KEY);
}

// Small text centred on (x, y) pixels.
void tiny_centred(ART_canvas& c, float x, float y, const std::string& s, const unsigned char col[4])
{
	int w = 4 * (int)s.size() - 1;
	ART_tiny_text(c, (int)(x - w * 0.5f + 0.5f), (int)(y - 2.0f), s, col);
}

// The function keys' legends, in glyphs of their own: the 3 x 5 glyphs are too small to draw
// an N or a V (they read "n" and "U": "PREU", "nEXT"). One-line legends take glyphs seven rows
// high: our 4 x 7 letters (which tell N from M), a V five columns wide, a one-stroke I, and for
// a four-letter word, which must fit the key's 18 pixels, three-column forms of E, P, R and T
// ('p', 'r' and 't' here). The two-line legends take five rows, with an N four columns wide.
// Every glyph is as wide as its rows; '#' is ink, top row first.
struct legend_glyph {
	char c;
	const char* rows[7];
};
const legend_glyph kLegend7[] = {
    {'A', {".##.", ".##.", "#..#", "#..#", "####", "#..#", "#..#"}},
    {'B', {"###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."}},
    {'C', {".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."}},
    {'D', {"###.", "#..#", "#..#", "#..#", "#..#", "#..#", "###."}},
    {'E', {"###", "#..", "#..", "##.", "#..", "#..", "###"}},
    {'F', {"####", "#...", "#...", "###.", "#...", "#...", "#..."}},
    {'I', {"#", "#", "#", "#", "#", "#", "#"}},
    {'L', {"#...", "#...", "#...", "#...", "#...", "#...", "####"}},
    {'N', {"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"}},
    {'O', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'P', {"###.", "#..#", "#..#", "###.", "#...", "#...", "#..."}},
    {'R', {"###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#"}},
    {'T', {"###.", ".#..", ".#..", ".#..", ".#..", ".#..", ".#.."}},
    {'V', {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."}},
    {'X', {"#..#", "#..#", ".##.", ".##.", ".##.", "#..#", "#..#"}},
    {'/', {"...#", "...#", "..#.", "..#.", ".#..", ".#..", "#..."}},
    {'p', {"##.", "#.#", "#.#", "##.", "#..", "#..", "#.."}},
    {'r', {"##.", "#.#", "#.#", "##.", "##.", "#.#", "#.#"}},
    {'t', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."}},
};
const legend_glyph kLegend5[] = {
    {'C', {"###", "#..", "#..", "#..", "###"}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'P', {"###", "#.#", "###", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
};

template <size_t N> const legend_glyph* legend_glyph_of(const legend_glyph (&font)[N], char c)
{
	for (const legend_glyph& g : font)
		if (g.c == c) return &g;
	return nullptr;
}

// A legend of `rows`-high glyphs centred on (x, y) pixels, a blank column between glyphs.
void legend_centred(ART_canvas& c, float x, float y, const std::string& s, int rows, const unsigned char col[4])
{
	const bool narrow = s.size() >= 4;
	auto glyph = [rows, narrow](char ch) {
		if (rows != 7) return legend_glyph_of(kLegend5, ch);
		if (narrow && (ch == 'P' || ch == 'R' || ch == 'T')) ch = (char)(ch - 'A' + 'a');
		return legend_glyph_of(kLegend7, ch);
	};
	int w = -1;
	for (char ch : s)
		if (const legend_glyph* g = glyph(ch)) w += (int)strlen(g->rows[0]) + 1;
	int px = (int)std::floor(x - w * 0.5f + 0.5f), py = (int)std::floor(y - rows * 0.5f + 0.5f);
	for (char ch : s) {
		const legend_glyph* g = glyph(ch);
		if (!g) continue;
		const int gw = (int)strlen(g->rows[0]);
		for (int r = 0; r < rows; r++)
			for (int k = 0; k < gw; k++)
				if (g->rows[r][k] == '#') c.put(px + k, py + rows - 1 - r, col);
		px += gw + 1;
	}
}

// The pad's legends, row by row: one character, or a short word for the keys that type none.
const char* const kPadLegend[5][8] = {{"1", "2", "3", "A", "B", "C", "D", "E"},
                                      {"4", "5", "6", "F", "G", "H", "I", "J"},
                                      {"7", "8", "9", "K", "L", "M", "N", "O"},
                                      {"<", "0", "END", "P", "Q", "R", "S", "T"},
                                      {"LD", "SV", "U", "V", "W", "X", "Y", "Z"}};

void fms_head(const fms_keys& d, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l4)
{
	base = ART_canvas(d.w, d.h);
	base.rect(0, 0, d.w, d.h, bezel);
	float cx = d.w * 0.5f, cy = d.h * 0.5f, T = d.text_t;
	// The screen holds the page's five text rows (T+25 to T+73) and its 25 columns from x = -60,
	// down to the function keys.
	float bottom = std::max(T + 22, d.fn_y[0][1]);
	base.rect((int)(cx - 66), (int)(cy + bottom), (int)(cx + 66), (int)(cy + T + 76), F_BLACK);
	// The title in the keys' white: grey on the grey bezel it stood at 2.5:1 by day and 1.3:1
	// under the night flood.
	if (cy + T + 80 + 7 < d.h) ART_text(base, (int)(cx - 33), (int)(cy + T + 80), "FLT PLAN", 1, F_WHITE);
	// Side keys: identifier rows, then the altitude row; a mark points at the field each selects.
	for (int r = 0; r < 3; r++) {
		const float* y = d.side_y[r];
		for (int s = -1; s <= 1; s += 2) {
			key_face(base, cx, cy, s < 0 ? -81 : 71, s < 0 ? -71 : 81, y[0], y[1]);
			float mx = cx + s * 76.0f, my = cy + (y[0] + y[1]) * 0.5f;
			base.rect((int)mx - 2, (int)my, (int)mx + 2, (int)my + 1, r == 2 ? F_AMBER : F_WHITE);
		}
	}
	static const char* const fn1[5][2] = {{"CLR", "PLN"}, {"PREV", ""}, {"NEXT", ""}, {"CLR", "ENT"}, {"ACT", ""}};
	static const char* const fn2[5] = {"APT", "VOR", "NDB", "FIX", "L/L"};
	for (int k = 0; k < 5; k++) {
		const float* x = d.fn_x[k];
		float mx = cx + (x[0] + x[1]) * 0.5f;
		for (int row = 0; row < 2; row++) {
			const float* y = d.fn_y[row];
			float my = cy + (y[0] + y[1]) * 0.5f;
			const char* one = row == 1 ? fn2[k] : fn1[k][1][0] ? nullptr : fn1[k][0];
			if (&d != &kFull) {
				// The small head's keys are 12 units: only the 3 x 5 glyphs fit them.
				key_face(base, cx, cy, x[0], x[1], y[0], y[1]);
				if (one) {
					tiny_centred(base, mx, my, one, F_WHITE);
				} else {
					tiny_centred(base, mx, my + 3, fn1[k][0], F_WHITE);
					tiny_centred(base, mx, my - 3, fn1[k][1], F_WHITE);
				}
				continue;
			}
			// A face one pixel wider than the key's box on each side (the keys stand 5 apart)
			// gives "PREV" and "NEXT" room inside the face's edge.
			key_face(base, cx, cy, x[0] - 1, x[1] + 1, y[0], y[1]);
			if (one) {
				legend_centred(base, mx, my, one, 7, F_WHITE);
			} else {
				legend_centred(base, mx, my + 3.5f, fn1[k][0], 5, F_WHITE);
				legend_centred(base, mx, my - 3.5f, fn1[k][1], 5, F_WHITE);
			}
		}
	}
	key_face(base, cx, cy, d.sign[0], d.sign[1], d.sign[2], d.sign[3]);
	tiny_centred(base, cx + (d.sign[0] + d.sign[1]) * 0.5f, cy + (d.sign[2] + d.sign[3]) * 0.5f, "+/-", F_WHITE);
	for (int r = 0; r < 5; r++)
		for (int k = 0; k < 8; k++) {
			float x = d.pad_x0 + 17.0f * k, y = d.pad_y0 - d.pad_dy * r, h = d.pad_half;
			key_face(base, cx, cy, x - h, x + h, y - h, y + h);
			std::string t = kPadLegend[r][k];
			const unsigned char* col = (r == 4 && k < 2) || (r == 3 && k != 1 && k < 3) ? F_AMBER : F_WHITE;
			if (t.size() == 1)
				ART_char(base, (int)(cx + x - 2), (int)(cy + y - 3), t[0], 1, col);
			else
				tiny_centred(base, cx + x, cy + y, t, col);
		}
	// The page's text: 53 cells 5 pixels apart, two bands of 8 rows, our 4 x 7 glyphs on rows
	// 1 to 7 (3 x 5 glyphs were too small to tell M, N, W and X apart); the cursor mark two
	// units below a row, on its band's row 1, stays a row clear of the line above it.
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	l4 = ART_canvas(53 * 5, 16);
	for (int band = 0; band < 2; band++)
		for (int i = 0; i < 53; i++) ART_narrow_char(l4, 5 * i, 8 * band + 1, cells[i], band ? F_WHITE : F_GREEN);
}

// A frame about a clear window of half sizes dx, dy whose centre stands yc above the picture's.
ART_canvas frame_around(int w, int h, float dx, float dy, float yc, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	float cx = w * 0.5f, cy = h * 0.5f + yc;
	c.rect((int)(cx - dx - 1), (int)(cy - dy - 1), (int)(cx + dx + 1), (int)(cy + dy + 1), F_BLACK);
	c.rect((int)(cx - dx), (int)(cy - dy), (int)(cx + dx), (int)(cy + dy), F_CLEAR);
	return c;
}

// The pathway display: its picture fills a window 166 units square about the centre.
void pathway(const unsigned char bezel[4], ART_canvas& base)
{
	base = frame_around(180, 180, 83, 83, 0, bezel);
}

// A camera: the picture 148 by 128 units, its centre 7 units above the slot's; the overlay
// marks the picture's edge, corners and centre over the picture noise. The weapon camera's
// steering box, 30 units square about (0, -62), takes the drags that steer the weapon.
void camera(bool weapon, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	base = frame_around(160, 168, 74, 64, 7, bezel);
	float cx = 80, cy = 84;
	if (weapon) {
		float bx = cx, by = cy - 62;
		base.rect((int)bx - 15, (int)by - 15, (int)bx + 15, (int)by + 15, F_WHITE);
		base.rect((int)bx - 14, (int)by - 14, (int)bx + 14, (int)by + 14, F_KEY);
		base.line(bx - 9, by, bx + 9, by, 0.5f, F_GREY);
		base.line(bx, by - 9, bx, by + 9, 0.5f, F_GREY);
		ART_tiny_text(base, (int)bx + 19, (int)by - 2, "STEER", F_GREY);
	} else {
		ART_text(base, (int)cx - 17, 6, "CAM", 1, F_GREY);
	}
	l1 = ART_canvas(148, 128);
	const unsigned char* col = F_WHITE;
	for (int sx = 0; sx < 2; sx++)
		for (int sy = 0; sy < 2; sy++) {
			int x = sx ? 147 : 0, y = sy ? 127 : 0, ox = sx ? -1 : 1, oy = sy ? -1 : 1;
			l1.rect(std::min(x, x + 14 * ox), y, std::max(x, x + 14 * ox) + 1, y + 1, col);
			l1.rect(x, std::min(y, y + 14 * oy), x + 1, std::max(y, y + 14 * oy) + 1, col);
		}
	l1.rect(74 - 10, 64, 74 - 3, 65, col), l1.rect(74 + 3, 64, 74 + 10, 65, col);
	l1.rect(74, 64 - 10, 75, 64 - 3, col), l1.rect(74, 64 + 3, 75, 64 + 10, col);
}

// The rotorcraft systems display: a screen for its warning line and eight readout rows from
// x = -70 (a label of 18 cells, then the value), and the one-band text strip.
void rotor_systems(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l4)
{
	base = ART_canvas(168, 130);
	base.rect(0, 0, 168, 130, bezel);
	base.rect(6, 65 - 42, 162, 65 + 54, F_BLACK);
	ART_text(base, 84 - 33, 6, "ROTOR", 1, F_GREY);
	ART_text(base, 84 + 3, 6, "SYS", 1, F_GREY);
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	l4 = ART_canvas(318, 8);
	for (int i = 0; i < 53; i++) ART_char(l4, 6 * i, 1, cells[i], 1, F_GREEN);
}

}  // namespace

// Pictures of the flight management heads, the pathway and camera displays and the rotorcraft
// systems display; false for every other kind.
bool ART_fms_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                   ART_canvas& l3, ART_canvas& l4)
{
	if (k != 374 && k != 390 && k != 191 && k != 435 && k != 589 && k != 195) return false;
	l1 = l2 = l3 = ART_canvas(8, 8);
	l4 = ART_canvas(8, 8);
	if (k == 374 || k == 390) fms_head(k == 374 ? kFull : kSmall, bezel, base, l4);
	if (k == 191) pathway(bezel, base);
	if (k == 435 || k == 589) camera(k == 435, bezel, base, l1);
	if (k == 195) rotor_systems(bezel, base, l4);
	return true;
}
