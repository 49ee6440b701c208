// Draws the interface atlas: glyphs rasterised from our own stroke font, flat-shaded widget
// art and the interface colour swatches. Everything here is authored for this installation.
#include "tools/interface_art/atlas_art.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- Colours --------------------------------------------------------------------------

struct rgba {
	unsigned char r, g, b, a;
};

const rgba CLEAR = {0, 0, 0, 0};
const rgba WHITE = {255, 255, 255, 255};
const rgba INK = {24, 28, 36, 255};        // outlines
const rgba BODY = {112, 122, 140, 255};    // raised surfaces (tinted by the colour index); dark enough for white text
const rgba LIGHT = {236, 240, 246, 255};   // highlights
const rgba SHADE = {126, 134, 148, 255};   // shadows
const rgba WELL = {44, 50, 62, 255};       // sunken fields
// Grounds of texts: dark enough that the titles (colour 34) and the labels of the tabs not
// shown (colour 36) read at least 3 : 1 on them.
const rgba TITLE_BAND = {72, 80, 98, 255};
const rgba TAB_OTHER = {80, 88, 104, 255};
// The pop-up button's body under its choice (colour 32): darker than the push buttons', so the
// choice reads well even where the picture is shown small.
const rgba POPUP_BODY = {84, 94, 112, 255};
const rgba ACCENT = {78, 146, 226, 255};   // fills and marks
const rgba PANEL = {58, 66, 80, 235};      // panel insides
const rgba PANEL2 = {40, 46, 58, 240};     // second panel style

// Interface colours 28 to 41 as the swatches give them (33 is derived from 29 and 32).
const unsigned char palette[14][3] = {
    {40, 46, 56},    // 28 the bars beside the interface area
    {150, 160, 175}, // 29 light divider
    {90, 140, 220},  // 30 hover shading
    {20, 24, 30},    // 31 dark divider
    {235, 238, 242}, // 32 menu text
    {0, 0, 0},       // 33 derived
    {255, 230, 150}, // 34 window titles
    {255, 255, 255}, // 35 text of the current tab
    {176, 190, 206}, // 36 text of the other tabs
    {232, 234, 238}, // 37 window text
    {255, 255, 255}, // 38 widget text
    {255, 128, 104}, // 39 warnings
    {255, 214, 90},  // 40 help text and highlights
    {140, 230, 140}, // 41 confirmations
};

// ---- Canvas ---------------------------------------------------------------------------

unsigned char* cv;

void put(int s, int t, rgba c)
{
	if (s < 0 || t < 0 || s >= ATLAS_SIZE || t >= ATLAS_SIZE) return;
	unsigned char* p = cv + 4 * (t * ATLAS_SIZE + s);
	p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void fill(int s0, int t0, int s1, int t1, rgba c)
{
	for (int t = t0; t < t1; t++)
		for (int s = s0; s < s1; s++) put(s, t, c);
}

void frame(int s0, int t0, int s1, int t1, rgba c)
{
	for (int s = s0; s < s1; s++) put(s, t0, c), put(s, t1 - 1, c);
	for (int t = t0; t < t1; t++) put(s0, t, c), put(s1 - 1, t, c);
}

void line(int x0, int y0, int x1, int y1, rgba c)
{
	int dx = abs(x1 - x0), dy = -abs(y1 - y0);
	int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
	for (;;) {
		put(x0, y0, c);
		if (x0 == x1 && y0 == y1) return;
		int e2 = 2 * err;
		if (e2 >= dy) err += dy, x0 += sx;
		if (e2 <= dx) err += dx, y0 += sy;
	}
}

// A filled disc (or ring when inner > 0) centred between texel centres.
void disc(float cs, float ct, float outer, float inner, rgba c)
{
	for (int t = (int)(ct - outer) - 1; t <= (int)(ct + outer) + 1; t++)
		for (int s = (int)(cs - outer) - 1; s <= (int)(cs + outer) + 1; s++) {
			float d = hypotf(s + 0.5f - cs, t + 0.5f - ct);
			if (d <= outer && d >= inner) put(s, t, c);
		}
}

// A filled triangle by its three corners.
void triangle(float ax, float ay, float bx, float by, float cx, float cy, rgba c)
{
	int s0 = (int)floorf(fminf(ax, fminf(bx, cx))), s1 = (int)ceilf(fmaxf(ax, fmaxf(bx, cx)));
	int t0 = (int)floorf(fminf(ay, fminf(by, cy))), t1 = (int)ceilf(fmaxf(ay, fmaxf(by, cy)));
	for (int t = t0; t <= t1; t++)
		for (int s = s0; s <= s1; s++) {
			float px = s + 0.5f, py = t + 0.5f;
			float d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by);
			float d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy);
			float d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay);
			int neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
			if (!(neg && pos)) put(s, t, c);
		}
}

// A raised box: body, light top-left edge, dark bottom-right edge, ink outline, cut corners.
void bevel_box(int s0, int t0, int s1, int t1, rgba body, int pressed)
{
	fill(s0 + 1, t0 + 1, s1 - 1, t1 - 1, body);
	rgba hi = pressed ? SHADE : LIGHT, lo = pressed ? LIGHT : SHADE;
	for (int s = s0 + 2; s < s1 - 2; s++) put(s, t1 - 2, hi), put(s, t0 + 1, lo);
	for (int t = t0 + 2; t < t1 - 2; t++) put(s0 + 1, t, hi), put(s1 - 2, t, lo);
	for (int s = s0 + 1; s < s1 - 1; s++) put(s, t0, INK), put(s, t1 - 1, INK);
	for (int t = t0 + 1; t < t1 - 1; t++) put(s0, t, INK), put(s1 - 1, t, INK);
}

// ---- Stroke font ----------------------------------------------------------------------
// Each glyph is a set of polylines on a grid 0..4 wide and 0..8 high; row 2 is the baseline,
// 6 the height of small letters, 8 of capitals, rows 0 and 1 take descenders.

const char* const strokes[91] = {
    "",                                                              // space
    "0 3 0 7 1 8 3 8 4 7 4 3 3 2 1 2 0 3|1 3 3 7",                   // 0
    "1 7 2 8 2 2|1 2 3 2",                                           // 1
    "0 7 1 8 3 8 4 7 4 6 0 2 4 2",                                   // 2
    "0 8 4 8 2 5 3 5 4 4 4 3 3 2 1 2 0 3",                           // 3
    "3 2 3 8 0 4 4 4",                                               // 4
    "4 8 0 8 0 6 3 6 4 5 4 3 3 2 1 2 0 3",                           // 5
    "3 8 1 8 0 7 0 3 1 2 3 2 4 3 4 4 3 5 0 5",                       // 6
    "0 8 4 8 4 7 1 2",                                               // 7
    "1 5 0 6 0 7 1 8 3 8 4 7 4 6 3 5 1 5 0 4 0 3 1 2 3 2 4 3 4 4 3 5", // 8
    "4 5 1 5 0 6 0 7 1 8 3 8 4 7 4 3 3 2 1 2",                       // 9
    "0 2 0 6 2 8 4 6 4 2|0 5 4 5",                                   // A
    "1 6 3 6 4 5 4 2|4 4 1 4 0 3 1 2 4 2",                           // a
    "0 2 0 8 3 8 4 7 4 6 3 5 0 5|3 5 4 4 4 3 3 2 0 2",               // B
    "0 8 0 2 3 2 4 3 4 5 3 6 0 6",                                   // b
    "4 7 3 8 1 8 0 7 0 3 1 2 3 2 4 3",                               // C
    "4 6 1 6 0 5 0 3 1 2 4 2",                                       // c
    "0 2 0 8 2 8 4 6 4 4 2 2 0 2",                                   // D
    "4 8 4 2 1 2 0 3 0 5 1 6 4 6",                                   // d
    "4 8 0 8 0 2 4 2|0 5 3 5",                                       // E
    "0 4 4 4 4 5 3 6 1 6 0 5 0 3 1 2 4 2",                           // e
    "4 8 0 8 0 2|0 5 3 5",                                           // F
    "4 8 3 8 2 7 2 2|0 6 4 6",                                       // f
    "4 7 3 8 1 8 0 7 0 3 1 2 3 2 4 3 4 5 2 5",                       // G
    "4 6 4 1 3 0 0 0|4 6 1 6 0 5 0 3 1 2 4 2",                       // g
    "0 2 0 8|4 2 4 8|0 5 4 5",                                       // H
    "0 8 0 2|0 5 1 6 3 6 4 5 4 2",                                   // h
    "0 8 4 8|2 8 2 2|0 2 4 2",                                       // I
    "2 8|2 6 2 2",                                                   // i
    "4 8 4 3 3 2 1 2 0 3",                                           // J
    "3 8|3 6 3 1 2 0 0 0",                                           // j
    "0 2 0 8|4 8 0 4|1 5 4 2",                                       // K
    "0 8 0 2|4 6 0 4|1 4 4 2",                                       // k
    "0 8 0 2 4 2",                                                   // L
    "2 8 2 2",                                                       // l
    "0 2 0 8 2 5 4 8 4 2",                                           // M
    "0 2 0 6|0 5 1 6 2 5 2 2|2 5 3 6 4 5 4 2",                       // m
    "0 2 0 8 4 2 4 8",                                               // N
    "0 2 0 6|0 5 1 6 3 6 4 5 4 2",                                   // n
    "1 2 0 3 0 7 1 8 3 8 4 7 4 3 3 2 1 2",                           // O
    "1 2 0 3 0 5 1 6 3 6 4 5 4 3 3 2 1 2",                           // o
    "0 2 0 8 3 8 4 7 4 6 3 5 0 5",                                   // P
    "0 0 0 6 3 6 4 5 4 3 3 2 0 2",                                   // p
    "1 2 0 3 0 7 1 8 3 8 4 7 4 3 3 2 1 2|2 4 4 1",                   // Q
    "4 0 4 6 1 6 0 5 0 3 1 2 4 2",                                   // q
    "0 2 0 8 3 8 4 7 4 6 3 5 0 5|2 5 4 2",                           // R
    "0 2 0 6|0 5 1 6 4 6",                                           // r
    "4 7 3 8 1 8 0 7 0 6 1 5 3 5 4 4 4 3 3 2 1 2 0 3",               // S
    "4 6 1 6 0 5 1 4 3 4 4 3 3 2 0 2",                               // s
    "0 8 4 8|2 8 2 2",                                               // T
    "2 8 2 3 3 2 4 2|0 6 4 6",                                       // t
    "0 8 0 3 1 2 3 2 4 3 4 8",                                       // U
    "0 6 0 3 1 2 3 2 4 3|4 6 4 2",                                   // u
    "0 8 0 5 2 2 4 5 4 8",                                           // V
    "0 6 2 2 4 6",                                                   // v
    "0 8 0 2 2 5 4 2 4 8",                                           // W
    "0 6 1 2 2 5 3 2 4 6",                                           // w
    "0 8 4 2|0 2 4 8",                                               // X
    "0 6 4 2|0 2 4 6",                                               // x
    "0 8 2 5 4 8|2 5 2 2",                                           // Y
    "0 6 2 2|4 6 2 2 1 0 0 0",                                       // y
    "0 8 4 8 0 2 4 2",                                               // Z
    "0 6 4 6 0 2 4 2",                                               // z
    "2 8 2 4|2 2",                                                   // !
    "3 4 2 4 2 5 3 5 3 4 4 4 4 7 3 8 1 8 0 7 0 3 1 2 4 2",           // @
    "1 2 1 8|3 2 3 8|0 4 4 4|0 6 4 6",                               // #
    "4 7 1 7 0 6 1 5 3 5 4 4 3 3 0 3|2 8 2 2",                       // $
    "0 2 4 8|0 8 1 8 1 7 0 7 0 8|3 3 4 3 4 2 3 2 3 3",               // %
    "0 6 2 8 4 6",                                                   // ^
    "4 2 1 6 1 7 2 8 3 7 0 4 0 3 1 2 2 2 4 4",                       // &
    "0 6 4 4|0 4 4 6|2 7 2 3",                                       // *
    "3 8 1 6 1 4 3 2",                                               // (
    "1 8 3 6 3 4 1 2",                                               // )
    "0 5 4 5",                                                       // -
    "0 1 4 1",                                                       // _
    "0 5 4 5|2 7 2 3",                                               // +
    "0 4 4 4|0 6 4 6",                                               // =
    "3 8 1 8 1 1 3 1",                                               // [
    "1 8 3 8 3 1 1 1",                                               // ]
    "2 8 2 0",                                                       // |
    "0 8 4 2",                                                       // backslash
    "2 8 2 6",                                                       // '
    "2 6|2 3",                                                       // :
    "2 6|2 3 1 1",                                                   // ;
    "4 7 0 5 4 3",                                                   // <
    "2 2",                                                           // .
    "0 7 4 5 0 3",                                                   // >
    "2 3 2 2 1 1",                                                   // ,
    "0 7 1 8 3 8 4 7 4 6 2 5 2 4|2 2",                               // ?
    "4 8 0 2",                                                       // /
    "1 8 2 7",                                                       // `
};

// Glyph index of the full stop.
const int FULL_STOP = 85;
// Cell of the number routine's own point in the mono-spaced sheet, the first after the glyphs.
const int NUMBER_POINT = 91;

// Width in the proportional font of glyph index i (the same table the text code keeps).
int proportional_width(int i)
{
	static const char chars[] = " 0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz"
	                            "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
	char c = chars[i];
	const char* w2 = ",";
	const char* w3 = "!.':;Iil`";
	const char* w4 = " ()*[]frt|";
	const char* w5 = "$/?EFJLScjks";
	const char* w7 = "<>ACDGHNTUVXY";
	const char* w8 = "#%&OQmw";
	const char* w9 = "@MW";
	if (strchr(w2, c)) return 2;
	if (strchr(w3, c)) return 3;
	if (strchr(w4, c)) return 4;
	if (strchr(w5, c)) return 5;
	if (strchr(w7, c)) return 7;
	if (strchr(w8, c)) return 8;
	if (strchr(w9, c)) return 9;
	return 6;
}

// Glyphs drawn pixel by pixel where the stroke grid, squeezed or stretched to the glyph's
// width, gives a shape a reader takes for another character. Rows from `top` down ('/'
// between rows, '#' ink; rows left out are blank); row 2 is the baseline, 8 the cap height.
struct pixel_glyph {
	int glyph, top;
	const char* rows;
};

// Glyph indices of the characters redrawn below.
const int GLYPH_A = 11, GLYPH_G = 23, GLYPH_I = 27, GLYPH_i = 28, GLYPH_l = 34, GLYPH_M = 35, GLYPH_O = 39, GLYPH_Q = 43,
          GLYPH_V = 53, GLYPH_W = 55;

// The proportional font; each redrawn glyph stands across its advance with one blank column
// after it (the A, an odd width in an even cell, one before it too), so that no gap opens inside
// a word ("W ind"). The I has two columns: serifs cut to one side read as a bracket, so
// it is a plain stem, and the l, as narrow, rises a row above the capitals to stand apart
// from it. The W's middle rises to near the cap height (a short middle reads as M), the M's
// middle comes down below half height, the A's and V's sides slant to a centred point, and
// the O and Q are round at every corner with the Q's tail crossing out of the bowl.
const pixel_glyph proportional_pixels[] = {
    {GLYPH_A, 8, "...#../..#.#./..#.#./.#...#/.#####/.#...#/.#...#"},
    {GLYPH_I, 8, ".#/.#/.#/.#/.#/.#/.#"},
    {GLYPH_l, 9, ".#/.#/.#/.#/.#/.#/.#/.#"},
    {GLYPH_M, 8, "#......#/##....##/#.#..#.#/#..##..#/#..##..#/#......#/#......#"},
    {GLYPH_O, 8, ".#####./#.....#/#.....#/#.....#/#.....#/#.....#/.#####."},
    {GLYPH_Q, 8, ".#####./#.....#/#.....#/#.....#/#.....#/#...#.#/.#####./.....##"},
    {GLYPH_V, 8, "#....#/#....#/.#..#./.#..#./.#..#./..##../..##.."},
    {GLYPH_W, 8, "#......#/#..##..#/#..##..#/#..##..#/#.#..#.#/.#....#./.#....#."},
    {0, 0, nullptr},
};

// The mono-spaced font, five columns: the W ends in two points at the baseline, the A's legs
// spread from a pointed apex to a low bar, the G's bar stays clear of the middle where the
// zero has its slash, and the i and l have a serif and a foot (a bare stem reads as the
// exclamation mark or the bar).
const pixel_glyph mono_pixels[] = {
    {GLYPH_A, 8, "..#../.#.#./.#.#./#...#/#####/#...#/#...#"},
    {GLYPH_G, 8, ".###./#...#/#..../#..../#.###/#...#/.####"},
    {GLYPH_i, 8, "..#../...../.##../..#../..#../..#../.###."},
    {GLYPH_l, 8, ".##../..#../..#../..#../..#../..#../...##"},
    {GLYPH_W, 8, "#...#/#...#/#...#/#.#.#/#.#.#/.#.#./.#.#."},
    {0, 0, nullptr},
};

const pixel_glyph* pixel_glyph_of(const pixel_glyph* table, int i)
{
	for (const pixel_glyph* g = table; g->rows; g++)
		if (g->glyph == i) return g;
	return nullptr;
}

void draw_pixels(const pixel_glyph& g, int s, int t)
{
	int row = g.top, col = 0;
	for (const char* p = g.rows; *p && row >= 0; p++) {
		if (*p == '/') {
			row--, col = 0;
			continue;
		}
		if (*p == '#') put(s + col, t + row, WHITE);
		col++;
	}
}

// Rasterises glyph i into the 8 x 11 cell at (s, t), px_wide pixels wide.
void draw_glyph(int i, int s, int t, int px_wide)
{
	// The full stop is a square dot of two by two pixels on the baseline, the weight of a
	// stroke doubled, so that it is seen at 1:1 (a single column vanished beside the digits).
	// In the proportional font it fills the first two of its three columns and leaves the
	// third blank, so that points in a row ("...") stay apart; in the mono-spaced font it
	// stands in columns 1 and 2, with blank columns to each side before the next glyph.
	if (i == FULL_STOP) {
		int c0 = px_wide >= 5 ? s + 1 : s;
		for (int dy = 2; dy <= 3; dy++)
			for (int dx = 0; dx <= 1; dx++) put(c0 + dx, t + dy, WHITE);
		return;
	}
	const char* p = strokes[i];
	int span = px_wide > 1 ? px_wide - 1 : 0;
	while (*p) {
		std::vector<int> pts;
		while (*p && *p != '|') {
			if (*p >= '0' && *p <= '9') pts.push_back(*p - '0');
			p++;
		}
		if (*p == '|') p++;
		auto px = [&](int x) { return s + (int)lroundf((float)x * (float)span / 4.0f); };
		if (pts.size() == 2) put(px(pts[0]), t + pts[1], WHITE);
		for (size_t k = 2; k + 1 < pts.size(); k += 2)
			line(px(pts[k - 2]), t + pts[k - 1], px(pts[k]), t + pts[k + 1], WHITE);
	}
}

// Glyph i of the mono-spaced font, five pixels wide, into the cell at (s, t).
void draw_mono_glyph(int i, int s, int t)
{
	// The number point: a square of two by two pixels in columns 2 and 3, on the digits'
	// baseline (rows 2 and 3). The number routine gives it blank columns of its own between
	// the digits' cells, so that it touches neither digit and reads as a point at 1:1.
	if (i == NUMBER_POINT) {
		for (int dy = 2; dy <= 3; dy++)
			for (int dx = 2; dx <= 3; dx++) put(s + dx, t + dy, WHITE);
		return;
	}
	if (const pixel_glyph* g = pixel_glyph_of(mono_pixels, i)) draw_pixels(*g, s, t);
	else draw_glyph(i, s, t, 5);
}

// ---- Element table --------------------------------------------------------------------

enum elem_kind {
	E_GLYPH_PROP,  // arg: glyph index
	E_GLYPH_MONO,  // arg: glyph index
	E_SWATCH,      // arg: palette entry
	E_CURSOR,      // arg: cursor cell cx + 10 * cy
	E_BAR,         // arg: frame1 kind (0 for frame0's strip: 100)
	E_PANEL,       // arg: frame2 kind
	E_ARROW,       // arg: 0 up, 1 down, 2 right
	E_ZAP,         // arg: pressed
	E_TICK,        // arg: ticked
	E_RADIO_BOX, E_RADIO_MARK, E_CHECK_BOX, E_CHECK_MARK,
	E_VSLIDER_UP, E_VSLIDER_HANDLE, E_VSLIDER_DOWN, E_HSLIDER_HANDLE,
	E_MAP_DISC, E_ZOOM_OUT, E_ZOOM_IN, E_FOLDER_BIG,
	E_TAB,         // arg: current
	E_FILE_ICON,   // arg: file kind
	E_MAP_SPRITE,  // arg: the map's symbol (see draw_map_sprite)
	E_PANEL_ICON,  // arg: the panel editor's icon (see draw_panel_icon)
};

enum map_sprite {
	M_FIX, M_AIRPORT, M_NDB, M_VOR, M_OBJECT, M_GLIDE, M_MARKER, M_KIND2, M_KIND5, M_KIND6,
	M_KIND8, M_AIRCRAFT, M_FIRE, M_PLATFORM, M_STRUCTURE, M_DME, M_ROSE, M_CARRIER, M_FRIGATE
};

struct element {
	atlas_rect r;
	elem_kind kind;
	int arg;
};

std::vector<element> table;
std::vector<std::string> names;

void add(const std::string& name, int s0, int s1, int t0, int t1, elem_kind kind, int arg, int shared = 0)
{
	names.push_back(name);
	table.push_back({{nullptr, s0, s1, t0, t1, shared}, kind, arg});
}

void build_table()
{
	if (!table.empty()) return;
	names.reserve(400);
	// Font sheets: 21 cells of 8 x 11 a row, from the bottom row up.
	for (int i = 0; i < 91; i++) {
		int s = (i % 21) * 8, t = (i / 21) * 11;
		add("font100 glyph " + std::to_string(i), s, s + 8, t, t + 11, E_GLYPH_PROP, i);
		add("font101 glyph " + std::to_string(i), 168 + s, 168 + s + 8, t, t + 11, E_GLYPH_MONO, i);
	}
	add("font101 number point", 168 + (NUMBER_POINT % 21) * 8, 168 + (NUMBER_POINT % 21) * 8 + 8, (NUMBER_POINT / 21) * 11,
	    (NUMBER_POINT / 21) * 11 + 11, E_GLYPH_MONO, NUMBER_POINT);
	// Interface colour swatches around the sampled pixels.
	static const int col319[12] = {28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40};
	static const int row319[12] = {155, 147, 139, 131, 123, 115, 107, 99, 91, 83, 75, 67};
	for (int k = 0; k < 12; k++)
		add("colour " + std::to_string(col319[k]), 316, 323, row319[k] - 3, row319[k] + 4, E_SWATCH, col319[k]);
	add("colour 41", 392, 399, 112, 119, E_SWATCH, 41);
	add("colour 33 sample", 392, 399, 104, 111, E_SWATCH, 33);
	// Cursor cells of 30 x 30 texels.
	for (int cy = 0; cy < 2; cy++)
		for (int cx = 0; cx < 6; cx++) {
			int s = 32 * cx + 200, t = 32 * cy + 293;
			add("cursor " + std::to_string(cx) + "," + std::to_string(cy), s, s + 30, t, t + 30, E_CURSOR, cx + 10 * cy);
		}
	// Three-slice bars: kind, s0, t0, length, height.
	static const int bars[][5] = {{0, 1, 487, 100, 25},  {1, 102, 487, 100, 25}, {2, 304, 486, 52, 26},
	                              {3, 304, 459, 52, 26}, {4, 112, 161, 28, 16},  {5, 83, 161, 28, 16},
	                              {7, 240, 242, 65, 24}, {8, 289, 219, 16, 16},  {9, 262, 133, 51, 26},
	                              {10, 357, 487, 68, 25}, {11, 339, 0, 100, 56}};
	for (const auto& b : bars)
		add("bar " + std::to_string(b[0]), b[1], b[1] + b[3], b[2], b[2] + b[4], E_BAR, b[0]);
	add("vertical bar", 102, 122, 248, 288, E_BAR, 100);
	// Nine-slice panels: kind, s0, t0, size.
	static const int panels[][4] = {{11, 1, 358, 100}, {12, 102, 358, 100}, {13, 203, 358, 100},
	                                {14, 304, 358, 100}, {15, 405, 358, 100}, {16, 1, 289, 68},
	                                {17, 70, 315, 42},  {18, 440, 12, 44}};
	for (const auto& p : panels)
		add("panel " + std::to_string(p[0]), p[1], p[1] + p[3], p[2], p[2] + p[3], E_PANEL, p[0]);
	add("arrow down", 83, 97, 178, 196, E_ARROW, 1);
	add("arrow up", 83, 97, 197, 215, E_ARROW, 0);
	add("close box", 120, 138, 178, 196, E_ZAP, 0);
	add("close box pressed", 120, 138, 197, 215, E_ZAP, 1);
	add("menu tick off", 100, 118, 178, 196, E_TICK, 0);
	add("menu tick on", 100, 118, 197, 215, E_TICK, 1);
	add("submenu arrow", 158, 176, 178, 196, E_ARROW, 2);
	add("tab current", 204, 302, 486, 512, E_TAB, 1);
	add("tab other", 204, 302, 459, 485, E_TAB, 0);
	add("radio box", 83, 101, 123, 141, E_RADIO_BOX, 0);
	add("radio mark", 83, 101, 142, 160, E_RADIO_MARK, 0);
	add("check box", 139, 157, 178, 196, E_CHECK_BOX, 0);
	add("check mark", 139, 157, 197, 215, E_CHECK_MARK, 0);
	add("slider up", 83, 101, 266, 288, E_VSLIDER_UP, 0);
	add("slider handle", 83, 101, 239, 265, E_VSLIDER_HANDLE, 0);
	add("slider down", 83, 101, 216, 238, E_VSLIDER_DOWN, 0);
	add("hslider handle", 262, 282, 267, 289, E_HSLIDER_HANDLE, 0);
	add("map disc", 178, 234, 161, 217, E_MAP_DISC, 0);
	add("zoom out", 210, 240, 106, 124, E_ZOOM_OUT, 0);
	add("zoom in", 241, 271, 106, 124, E_ZOOM_IN, 0);
	add("folder button", 208, 234, 133, 159, E_FOLDER_BIG, 0);
	// File-kind icons, one column. The folder's stands at the column's foot: the column's first
	// place (t 34) lies under the glyph cells of '(' and ')', which would cover it.
	static const int icons[][2] = {{4, 48}, {2, 62}, {17, 76}, {3, 90}, {6, 104},
	                               {7, 118}, {9, 132}, {5, 146}, {1, 160}};
	for (const auto& ic : icons)
		add("file icon " + std::to_string(ic[0]), 57, 69, ic[1], ic[1] + 12, E_FILE_ICON, ic[0]);
	// The map's symbols, white on clear for the colour index to tint, in the free area beside the
	// widgets: a grid of 14 x 16 cells at an 18-texel pitch, the compass rose and the two ships.
	static const struct {
		const char* name;
		int c, r, kind;
	} cells[] = {{"map fix", 0, 0, M_FIX},           {"map airport dot", 0, 1, M_AIRPORT},
	             {"map NDB", 0, 2, M_NDB},           {"map small VOR", 0, 3, M_VOR},
	             {"map object", 1, 0, M_OBJECT},     {"map glide slope", 1, 1, M_GLIDE},
	             {"map marker", 1, 2, M_MARKER},     {"map object kind 5", 2, 1, M_KIND5},
	             {"map aircraft", 2, 2, M_AIRCRAFT}, {"map object kind 6", 3, 0, M_KIND6},
	             {"map object kind 8", 3, 1, M_KIND8}, {"map object kind 2", 3, 2, M_KIND2},
	             {"map fire", 4, 0, M_FIRE},         {"map platform", 4, 1, M_PLATFORM},
	             {"map sea structure", 4, 2, M_STRUCTURE}, {"map DME", 4, 3, M_DME}};
	for (const auto& c : cells)
		add(c.name, 378 + 18 * c.c, 392 + 18 * c.c, 220 + 18 * c.r, 236 + 18 * c.r, E_MAP_SPRITE, c.kind);
	add("map compass rose", 306, 377, 219, 290, E_MAP_SPRITE, M_ROSE);
	add("map carrier", 467, 482, 238, 289, E_MAP_SPRITE, M_CARRIER);
	add("map frigate", 485, 500, 238, 289, E_MAP_SPRITE, M_FRIGATE);
	// The panel editor's icons, 18 x 20 each: chooser box closed and open, panel picture hidden
	// and shown, folder up, pressed and greyed.
	static const struct {
		const char* name;
		int s, t, kind;
	} panel_icons[] = {{"editor box closed", 166, 143, 0}, {"editor box open", 166, 166, 1},
	                   {"panel hidden", 477, 138, 2},      {"panel shown", 477, 161, 3},
	                   {"folder up", 477, 92, 4},          {"folder up pressed", 477, 115, 5},
	                   {"folder up greyed", 477, 69, 6}};
	for (const auto& ic : panel_icons)
		add(ic.name, ic.s - 9, ic.s + 9, ic.t - 10, ic.t + 10, E_PANEL_ICON, ic.kind);
	for (size_t k = 0; k < table.size(); k++) table[k].r.name = names[k].c_str();
}

// ---- Element drawing ------------------------------------------------------------------

void draw_bar(const atlas_rect& r, int kind)
{
	int pressed = kind == 3;
	rgba body = BODY;
	if (kind == 4 || kind == 7 || kind == 9) body = WELL;
	if (kind == 5 || kind == 8) body = ACCENT;
	if (kind == 10) body = POPUP_BODY;
	if (kind == 100) {  // the vertical trough
		bevel_box(r.s0 + 4, r.t0, r.s1 - 4, r.t1, WELL, 1);
		return;
	}
	bevel_box(r.s0, r.t0, r.s1, r.t1, body, pressed || kind == 4 || kind == 7 || kind == 9);
	if (kind == 10) {  // the pop-up list shows its arrow in the end cap
		int cs = r.s1 - 13, ct = (r.t0 + r.t1) / 2;
		triangle(cs - 5, ct + 3, cs + 5, ct + 3, cs, ct - 3, INK);
	}
}

void draw_panel(const atlas_rect& r, int kind)
{
	int size = r.s1 - r.s0;
	int edge = size >= 100 ? 4 : 3;
	rgba inside = (kind == 12 || kind == 16) ? PANEL2 : PANEL;
	fill(r.s0 + 1, r.t0 + 1, r.s1 - 1, r.t1 - 1, inside);
	for (int k = 0; k < edge; k++) {
		rgba c = k == 0 ? INK : (k == 1 ? LIGHT : BODY);
		frame(r.s0 + k, r.t0 + k, r.s1 - k, r.t1 - k, c);
	}
	// Round the four corners.
	put(r.s0, r.t0, CLEAR), put(r.s1 - 1, r.t0, CLEAR), put(r.s0, r.t1 - 1, CLEAR), put(r.s1 - 1, r.t1 - 1, CLEAR);
	if (kind == 11 || kind == 12) {
		// The title band along the top; it repeats along the top edge when the panel stretches.
		fill(r.s0 + edge, r.t1 - edge - 14, r.s1 - edge, r.t1 - edge, kind == 11 ? TITLE_BAND : WELL);
	}
}

void draw_arrow(const atlas_rect& r, int dir)
{
	float cs = (r.s0 + r.s1) * 0.5f, ct = (r.t0 + r.t1) * 0.5f;
	if (dir == 2) triangle(cs - 3, ct - 4.5f, cs - 3, ct + 4.5f, cs + 4, ct, WHITE);
	if (dir != 0 && dir != 1) return;
	// A number field's digit arrow. The field sets its digits' arrows 10 units apart, so the
	// arrow is 7 texels wide and leaves 3 blank columns to its neighbour: arrows as wide as
	// the pitch touched and merged into one shape. Its axis is the texel column right of the
	// cell's middle, where the field's digit stands, so that the tip is one texel. Eight rows,
	// narrowing by two every second row: 7, 7, 5, 5, 3, 3, 1, 1 from the base. The field
	// centres the up arrow's cell 15 units above its box's middle and the down arrow's 13 below:
	// the bases lie 4 and 6 rows below and above the cells' middles, so that each arrow's base
	// covers the box's border line and the row inside it.
	const int axis = (r.s0 + r.s1) / 2, mid = (r.t0 + r.t1) / 2;
	for (int k = 0; k < 8; k++) {
		const int half = 3 - k / 2, t = dir == 0 ? mid - 4 + k : mid + 1 - k;
		for (int s = axis - half; s <= axis + half; s++) put(s, t, WHITE);
	}
}

void draw_cursor(const atlas_rect& r, int cell)
{
	float cs = r.s0 + 15.0f, ct = r.t0 + 15.0f;
	int cx = cell % 10, cy = cell / 10;
	auto arrow = [&](float dx, float dy, rgba c) {
		// An arrow from the centre pointing along (dx, dy).
		float nx = -dy, ny = dx;
		triangle(cs + dx * 13, ct + dy * 13, cs + dx * 4 + nx * 8, ct + dy * 4 + ny * 8,
		         cs + dx * 4 - nx * 8, ct + dy * 4 - ny * 8, c);
		for (int w = -2; w <= 2; w++)
			line((int)(cs + nx * w), (int)(ct + ny * w), (int)(cs + dx * 5 + nx * w), (int)(ct + dy * 5 + ny * w), c);
	};
	if (cy == 1 && cx == 0) arrow(-1, 0, WHITE);
	if (cy == 1 && cx == 1) arrow(1, 0, WHITE);
	if (cy == 1 && cx == 2) arrow(0, 1, WHITE), arrow(0, -1, WHITE);
	if (cy == 1 && cx == 3) arrow(1, 0, WHITE), arrow(-1, 0, WHITE);
	if (cy == 0 && cx == 0) disc(cs, ct, 11, 7, WHITE), triangle(cs - 14, ct, cs - 4, ct, cs - 9, ct - 6, WHITE);
	if (cy == 0 && cx == 1) disc(cs, ct, 11, 7, WHITE), triangle(cs + 14, ct, cs + 4, ct, cs + 9, ct - 6, WHITE);
	if (cy == 0 && cx == 2) arrow(0, 1, WHITE);
	if (cy == 0 && cx == 3) arrow(0, -1, WHITE);
	if (cx == 4) {  // an open hand: palm and four fingers
		fill((int)cs - 7, (int)ct - 10, (int)cs + 7, (int)ct + 2, WHITE);
		for (int f = 0; f < 4; f++) fill((int)cs - 7 + 4 * f, (int)ct + 2, (int)cs - 4 + 4 * f, (int)ct + 12 - (f == 0 || f == 3 ? 2 : 0), WHITE);
		if (cy == 1) fill((int)cs - 12, (int)ct - 6, (int)cs - 7, (int)ct - 2, WHITE);
	}
	if (cx == 5) {  // a closed hand: fist
		fill((int)cs - 8, (int)ct - 9, (int)cs + 8, (int)ct + 5, WHITE);
		for (int f = 0; f < 4; f++) put((int)cs - 6 + 4 * f, (int)ct + 4, INK);
		if (cy == 1) line((int)cs - 8, (int)ct - 2, (int)cs + 8, (int)ct - 2, INK);
	}
	// Dark rim around every white shape so the cursor reads on light and dark ground.
	std::vector<int> rim;
	for (int t = r.t0; t < r.t1; t++)
		for (int s = r.s0; s < r.s1; s++) {
			unsigned char* p = cv + 4 * (t * ATLAS_SIZE + s);
			if (p[3] != 0) continue;
			int near = 0;
			for (int k = 0; k < 4 && !near; k++) {
				int ss = s + (k == 0) - (k == 1), tt = t + (k == 2) - (k == 3);
				if (ss < r.s0 || tt < r.t0 || ss >= r.s1 || tt >= r.t1) continue;
				const unsigned char* q = cv + 4 * (tt * ATLAS_SIZE + ss);
				near = q[3] != 0 && q[0] == 255;
			}
			if (near) rim.push_back(t * ATLAS_SIZE + s);
		}
	for (int at : rim) put(at % ATLAS_SIZE, at / ATLAS_SIZE, INK);
}

void draw_icon(const atlas_rect& r, int kind)
{
	int s = r.s0, t = r.t0;  // 12 x 12
	switch (kind) {
	case 1:  // folder
		fill(s + 1, t + 1, s + 11, t + 8, WHITE);
		fill(s + 1, t + 8, s + 6, t + 10, WHITE);
		break;
	case 4:  // aircraft: fuselage, wings, tail
		fill(s + 5, t + 1, s + 7, t + 11, WHITE);
		fill(s + 1, t + 6, s + 11, t + 8, WHITE);
		fill(s + 3, t + 1, s + 9, t + 2, WHITE);
		break;
	case 2: {  // airfoil section: round nose on the left, sharp tail on the right
		static const char* rows[6] = {"............", "..####......", ".########...",
		                              "############", ".#######....", "............"};
		for (int r = 0; r < 6; r++)
			for (int x = 0; x < 12; x++)
				if (rows[r][x] == '#') put(s + x, t + 8 - r, WHITE);
		break;
	}
	case 17:  // scenery tile: a grid
		frame(s + 1, t + 1, s + 11, t + 11, WHITE);
		line(s + 6, t + 1, s + 6, t + 10, WHITE);
		line(s + 1, t + 6, s + 10, t + 6, WHITE);
		break;
	case 3:  // weapon: a bomb
		disc(s + 6.0f, t + 5.0f, 4.0f, 0.0f, WHITE);
		fill(s + 5, t + 8, s + 7, t + 11, WHITE);
		break;
	case 6:  // situation: a clock face
		disc(s + 6.0f, t + 6.0f, 5.5f, 4.2f, WHITE);
		line(s + 6, t + 6, s + 6, t + 9, WHITE);
		line(s + 6, t + 6, s + 8, t + 6, WHITE);
		break;
	case 7:  // replay: a play triangle
		triangle(s + 2.0f, t + 1.0f, s + 2.0f, t + 11.0f, s + 11.0f, t + 6.0f, WHITE);
		break;
	case 9:  // flight plan: a route through waypoints
		line(s + 1, t + 2, s + 5, t + 9, WHITE);
		line(s + 5, t + 9, s + 10, t + 4, WHITE);
		fill(s + 0, t + 1, s + 3, t + 4, WHITE);
		fill(s + 4, t + 8, s + 7, t + 11, WHITE);
		fill(s + 9, t + 3, s + 12, t + 6, WHITE);
		break;
	case 5:  // object: a cube
		frame(s + 1, t + 1, s + 9, t + 9, WHITE);
		line(s + 1, t + 8, s + 4, t + 11, WHITE);
		line(s + 8, t + 8, s + 11, t + 11, WHITE);
		line(s + 4, t + 11, s + 11, t + 11, WHITE);
		line(s + 11, t + 11, s + 11, t + 4, WHITE);
		line(s + 8, t + 1, s + 11, t + 4, WHITE);
		break;
	}
}

// The panel editor's icons on a raised button: 0 and 1 a box with a bar (closed: plus, open:
// minus); 2 and 3 a panel outline (shown: with two dials); 4 to 6 a folder with an up arrow
// (5 pressed, 6 greyed).
void draw_panel_icon(const atlas_rect& r, int kind)
{
	const int pressed = kind == 5;
	bevel_box(r.s0, r.t0, r.s1, r.t1, kind == 6 ? SHADE : BODY, pressed);
	const rgba ink = kind == 6 ? BODY : INK;
	const int s = r.s0, t = r.t0;
	switch (kind) {
	case 0:
	case 1:
		frame(s + 4, t + 4, s + 14, t + 15, ink);
		fill(s + 4, t + 13, s + 14, t + 15, ink);
		fill(s + 6, t + 8, s + 12, t + 10, ink);
		if (kind == 0) fill(s + 8, t + 6, s + 10, t + 12, ink);
		break;
	case 2:
	case 3:
		frame(s + 3, t + 5, s + 15, t + 14, ink);
		if (kind == 3) {
			disc(s + 6.5f, t + 9.5f, 2.5f, 0.0f, WHITE);
			disc(s + 11.5f, t + 9.5f, 2.5f, 0.0f, WHITE);
		}
		break;
	default:
		fill(s + 3, t + 4, s + 15, t + 12, kind == 6 ? ink : rgba{232, 190, 90, 255});
		fill(s + 3, t + 12, s + 8, t + 14, kind == 6 ? ink : rgba{232, 190, 90, 255});
		triangle(s + 9.0f, t + 17.0f, s + 5.0f, t + 12.0f, s + 13.0f, t + 12.0f, kind == 6 ? SHADE : INK);
		fill(s + 8, t + 6, s + 10, t + 12, kind == 6 ? SHADE : INK);
		break;
	}
}

// A ship's hull seen from above: pointed bow up, square stern, `deck` a flat-topped carrier.
void draw_hull(const atlas_rect& r, int deck)
{
	float cs = (r.s0 + r.s1) * 0.5f;
	int w = r.s1 - r.s0;
	triangle((float)r.s0 + 1, r.t1 - 12.0f, (float)r.s1 - 1, r.t1 - 12.0f, cs, (float)r.t1 - 1, WHITE);
	fill(r.s0 + 1, r.t0 + 1, r.s1 - 1, r.t1 - 12, WHITE);
	if (deck) {
		fill(r.s1 - 4, r.t0 + 20, r.s1 - 1, r.t0 + 30, CLEAR);  // the island's notch
		line(r.s0 + 3, r.t0 + 4, r.s1 - 5, r.t1 - 16, CLEAR);    // the angled deck's line
	} else {
		fill(r.s0 + w / 2 - 1, r.t0 + 14, r.s0 + w / 2 + 1, r.t0 + 30, CLEAR);
	}
}

void draw_map_sprite(const atlas_rect& r, int kind)
{
	float cs = (r.s0 + r.s1) * 0.5f, ct = (r.t0 + r.t1) * 0.5f;
	int s0 = r.s0, t0 = r.t0, s1 = r.s1, t1 = r.t1;
	switch (kind) {
	case M_FIX: triangle(cs - 6, ct - 5, cs + 6, ct - 5, cs, ct + 6, WHITE), triangle(cs - 3, ct - 3, cs + 3, ct - 3, cs, ct + 2.5f, CLEAR); break;
	case M_AIRPORT: disc(cs, ct, 6.5f, 4.5f, WHITE), disc(cs, ct, 2.0f, 0.0f, WHITE); break;
	case M_NDB:
		for (int a = 0; a < 360; a += 30) disc(cs + 5.5f * cosf(a * 0.01745f), ct + 5.5f * sinf(a * 0.01745f), 1.0f, 0.0f, WHITE);
		disc(cs, ct, 2.0f, 0.0f, WHITE);
		break;
	case M_VOR:
		for (int k = 0; k < 6; k++) {
			float a = k * 1.0472f, b = (k + 1) * 1.0472f;
			line((int)(cs + 6 * cosf(a)), (int)(ct + 6 * sinf(a)), (int)(cs + 6 * cosf(b)), (int)(ct + 6 * sinf(b)), WHITE);
		}
		disc(cs, ct, 1.5f, 0.0f, WHITE);
		break;
	case M_OBJECT: triangle(cs - 4, (float)t0 + 2, cs + 4, (float)t0 + 2, cs, (float)t1 - 2, WHITE); break;
	case M_GLIDE: for (int k = 0; k < 2; k++) line(s0 + 2, t0 + 4 + 4 * k, (int)cs, t0 + 10 + 4 * k, WHITE), line((int)cs, t0 + 10 + 4 * k, s1 - 3, t0 + 4 + 4 * k, WHITE); break;
	case M_MARKER:
		for (int t = t0 + 2; t < t1 - 2; t++) {
			float u = (t + 0.5f - ct) / 6.0f, h = 1.0f - u * u;
			int half = h > 0 ? (int)(3.0f * sqrtf(h)) : 0;
			for (int s = (int)cs - half; s < (int)cs + half; s++) put(s, t, WHITE);
		}
		break;
	case M_KIND2: frame(s0 + 2, t0 + 3, s1 - 2, t1 - 3, WHITE), line(s0 + 2, t0 + 3, s1 - 3, t1 - 4, WHITE); break;
	case M_KIND5: disc(cs, ct, 5.5f, 0.0f, WHITE), disc(cs, ct, 2.5f, 0.0f, CLEAR); break;
	case M_KIND6: fill(s0 + 3, t0 + 4, s1 - 3, t1 - 4, WHITE); break;
	case M_KIND8: fill((int)cs - 1, t0 + 2, (int)cs + 1, t1 - 2, WHITE), fill(s0 + 2, (int)ct - 1, s1 - 2, (int)ct + 1, WHITE); break;
	case M_AIRCRAFT:
		fill((int)cs - 1, t0 + 1, (int)cs + 1, t1 - 1, WHITE);
		fill(s0 + 1, (int)ct, s1 - 1, (int)ct + 2, WHITE);
		fill((int)cs - 3, t0 + 1, (int)cs + 3, t0 + 3, WHITE);
		break;
	case M_FIRE:
		triangle(cs - 5, (float)t0 + 2, cs + 5, (float)t0 + 2, cs, (float)t1 - 1, WHITE);
		triangle(cs - 2, (float)t0 + 2, cs + 2, (float)t0 + 2, cs, (float)t0 + 8, CLEAR);
		break;
	case M_PLATFORM: frame(s0 + 2, t0 + 3, s1 - 2, t1 - 3, WHITE), fill(s0 + 4, t0 + 5, s1 - 4, t1 - 5, WHITE); break;
	case M_STRUCTURE: frame(s0 + 2, t0 + 3, s1 - 2, t1 - 3, WHITE), line(s0 + 2, t0 + 3, s1 - 3, t1 - 4, WHITE), line(s0 + 2, t1 - 4, s1 - 3, t0 + 3, WHITE); break;
	case M_DME: frame(s0 + 2, t0 + 3, s1 - 2, t1 - 3, WHITE), disc(cs, ct, 1.5f, 0.0f, WHITE); break;
	case M_ROSE:
		disc(cs, ct, 34.5f, 33.0f, WHITE);
		for (int a = 0; a < 360; a += 10) {
			float c = cosf(a * 0.01745f), s = sinf(a * 0.01745f), in = a % 30 ? 30.0f : 26.0f;
			line((int)(cs + in * s), (int)(ct + in * c), (int)(cs + 33 * s), (int)(ct + 33 * c), WHITE);
		}
		triangle(cs - 4, ct + 24, cs + 4, ct + 24, cs, ct + 31, WHITE);  // north
		disc(cs, ct, 2.0f, 0.0f, WHITE);
		break;
	case M_CARRIER: draw_hull(r, 1); break;
	case M_FRIGATE: draw_hull(r, 0); break;
	}
}

void draw_element(const element& e)
{
	const atlas_rect& r = e.r;
	float cs = (r.s0 + r.s1) * 0.5f, ct = (r.t0 + r.t1) * 0.5f;
	switch (e.kind) {
	case E_GLYPH_PROP:
		if (const pixel_glyph* g = pixel_glyph_of(proportional_pixels, e.arg)) draw_pixels(*g, r.s0, r.t0);
		else draw_glyph(e.arg, r.s0, r.t0, proportional_width(e.arg) - 1 < 1 ? 1 : proportional_width(e.arg) - 1);
		break;
	case E_GLYPH_MONO: draw_mono_glyph(e.arg, r.s0, r.t0); break;
	case E_SWATCH: {
		const unsigned char* c = ATLAS_palette(e.arg);
		fill(r.s0, r.t0, r.s1, r.t1, {c[0], c[1], c[2], 255});
		break;
	}
	case E_CURSOR: draw_cursor(r, e.arg); break;
	case E_BAR: draw_bar(r, e.arg); break;
	case E_PANEL: draw_panel(r, e.arg); break;
	case E_ARROW: draw_arrow(r, e.arg); break;
	case E_ZAP:
		bevel_box(r.s0, r.t0, r.s1, r.t1, BODY, e.arg);
		line(r.s0 + 5, r.t0 + 5, r.s1 - 6, r.t1 - 6, INK);
		line(r.s0 + 5, r.t1 - 6, r.s1 - 6, r.t0 + 5, INK);
		break;
	case E_TICK:
		if (e.arg) {
			line(r.s0 + 4, r.t0 + 9, r.s0 + 8, r.t0 + 5, WHITE);
			line(r.s0 + 8, r.t0 + 5, r.s0 + 14, r.t0 + 13, WHITE);
			line(r.s0 + 4, r.t0 + 10, r.s0 + 8, r.t0 + 6, WHITE);
			line(r.s0 + 8, r.t0 + 6, r.s0 + 14, r.t0 + 14, WHITE);
		} else {
			disc(cs, ct, 2.0f, 0.0f, SHADE);
		}
		break;
	case E_RADIO_BOX: disc(cs, ct, 8.5f, 0.0f, INK), disc(cs, ct, 7.5f, 0.0f, WELL); break;
	case E_RADIO_MARK: disc(cs, ct, 4.0f, 0.0f, WHITE); break;
	case E_CHECK_BOX: bevel_box(r.s0 + 1, r.t0 + 1, r.s1 - 1, r.t1 - 1, WELL, 1); break;
	case E_CHECK_MARK:
		for (int k = 0; k < 2; k++) {
			line(r.s0 + 4, r.t0 + 9 + k, r.s0 + 8, r.t0 + 5 + k, WHITE);
			line(r.s0 + 8, r.t0 + 5 + k, r.s0 + 14, r.t0 + 13 + k, WHITE);
		}
		break;
	case E_VSLIDER_UP:
		bevel_box(r.s0, r.t0, r.s1, r.t1, BODY, 0);
		triangle(cs - 5, ct - 3, cs + 5, ct - 3, cs, ct + 4, INK);
		break;
	case E_VSLIDER_DOWN:
		bevel_box(r.s0, r.t0, r.s1, r.t1, BODY, 0);
		triangle(cs - 5, ct + 3, cs + 5, ct + 3, cs, ct - 4, INK);
		break;
	case E_VSLIDER_HANDLE:
		bevel_box(r.s0, r.t0, r.s1, r.t1, LIGHT, 0);
		for (int k = -1; k <= 1; k++) line(r.s0 + 4, (int)ct + 3 * k, r.s1 - 5, (int)ct + 3 * k, SHADE);
		break;
	case E_HSLIDER_HANDLE:
		bevel_box(r.s0 + 2, r.t0 + 6, r.s1 - 2, r.t1, LIGHT, 0);
		triangle(r.s0 + 2.0f, r.t0 + 6.0f, r.s1 - 2.0f, r.t0 + 6.0f, cs, (float)r.t0, LIGHT);
		break;
	case E_MAP_DISC:
		disc(cs, ct, 27.5f, 0.0f, INK);
		disc(cs, ct, 26.0f, 0.0f, BODY);
		triangle(cs, ct + 23, cs - 6, ct + 13, cs + 6, ct + 13, INK);
		triangle(cs, ct - 23, cs - 6, ct - 13, cs + 6, ct - 13, INK);
		triangle(cs + 23, ct, cs + 13, ct - 6, cs + 13, ct + 6, INK);
		triangle(cs - 23, ct, cs - 13, ct - 6, cs - 13, ct + 6, INK);
		disc(cs, ct, 4.0f, 0.0f, ACCENT);
		break;
	case E_ZOOM_OUT:
	case E_ZOOM_IN:
		bevel_box(r.s0, r.t0, r.s1, r.t1, BODY, 0);
		fill((int)cs - 6, (int)ct - 1, (int)cs + 6, (int)ct + 1, INK);
		if (e.kind == E_ZOOM_IN) fill((int)cs - 1, (int)ct - 6, (int)cs + 1, (int)ct + 6, INK);
		break;
	case E_FOLDER_BIG:
		bevel_box(r.s0, r.t0, r.s1, r.t1, BODY, 0);
		fill(r.s0 + 5, r.t0 + 6, r.s1 - 5, r.t1 - 9, {232, 190, 90, 255});
		fill(r.s0 + 5, r.t1 - 9, r.s0 + 12, r.t1 - 6, {232, 190, 90, 255});
		frame(r.s0 + 5, r.t0 + 6, r.s1 - 5, r.t1 - 9, INK);
		break;
	case E_TAB:
		bevel_box(r.s0, r.t0, r.s1, r.t1, e.arg ? BODY : TAB_OTHER, 0);
		if (e.arg) fill(r.s0 + 2, r.t0, r.s1 - 2, r.t0 + 2, BODY);
		break;
	case E_FILE_ICON: draw_icon(r, e.arg); break;
	case E_MAP_SPRITE: draw_map_sprite(r, e.arg); break;
	case E_PANEL_ICON: draw_panel_icon(r, e.arg); break;
	}
}

}  // namespace

int ATLAS_count()
{
	build_table();
	return (int)table.size();
}

const atlas_rect* ATLAS_rect(int k)
{
	build_table();
	return (k >= 0 && k < (int)table.size()) ? &table[(size_t)k].r : nullptr;
}

void ATLAS_draw_element(int k, unsigned char* canvas)
{
	build_table();
	if (k < 0 || k >= (int)table.size()) return;
	cv = canvas;
	draw_element(table[(size_t)k]);
}

void ATLAS_draw(unsigned char* canvas)
{
	build_table();
	memset(canvas, 0, (size_t)ATLAS_SIZE * ATLAS_SIZE * 4);
	cv = canvas;
	for (const element& e : table) draw_element(e);
}

const unsigned char* ATLAS_palette(int entry)
{
	static unsigned char mean33[3];
	if (entry == 33) {
		for (int c = 0; c < 3; c++) mean33[c] = (unsigned char)((palette[1][c] + palette[4][c]) / 2);
		return mean33;
	}
	if (entry < 28 || entry > 41) return palette[0];
	return palette[entry - 28];
}

// A dusk sky over a dark horizon with the product name drawn in the stroke font.
void ATLAS_draw_intro(unsigned char* rgb)
{
	const int N = 1024;
	for (int y = 0; y < N; y++) {
		float k = y < 300 ? 0.0f : (float)(y - 300) / 724.0f;
		unsigned char r, g, b;
		if (y < 300) {
			float d = (float)y / 300.0f;
			r = (unsigned char)(18 + 20 * d), g = (unsigned char)(24 + 26 * d), b = (unsigned char)(30 + 30 * d);
		} else {
			r = (unsigned char)(230 - 200 * k), g = (unsigned char)(150 - 110 * k), b = (unsigned char)(110 + 40 * k);
		}
		for (int x = 0; x < N; x++) {
			unsigned char* p = rgb + 3 * ((size_t)y * N + x);
			p[0] = r, p[1] = g, p[2] = b;
		}
	}
	// The name, eight times the glyph size, centred over the horizon.
	const int glyphs[7] = {11 + 2 * ('V' - 'A'), 11 + 2 * ('O' - 'A'), 11 + 2 * ('L' - 'A'), 11,
	                       11 + 2 * ('R' - 'A'), 11 + 2 * ('I' - 'A'), 11 + 2 * ('N' - 'A')};
	std::vector<unsigned char> cell((size_t)ATLAS_SIZE * ATLAS_SIZE * 4, 0);
	cv = cell.data();
	for (int i = 0; i < 7; i++) draw_mono_glyph(glyphs[i], 8 * i, 0);
	const int scale = 8, x0 = (N - 7 * 8 * scale) / 2, y0 = 420;
	for (int t = 0; t < 11; t++)
		for (int s = 0; s < 56; s++) {
			if (cell[4 * ((size_t)t * ATLAS_SIZE + s) + 3] == 0) continue;
			for (int dy = 0; dy < scale; dy++)
				for (int dx = 0; dx < scale; dx++) {
					unsigned char* p = rgb + 3 * ((size_t)(y0 + t * scale + dy) * N + x0 + s * scale + dx);
					p[0] = 250, p[1] = 246, p[2] = 236;
				}
		}
}
