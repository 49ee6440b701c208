// Pictures of the glass displays: the moving maps (screen, frames, rose, pointer cells, the
// symbol atlas with its quarter-turned glyphs and heading digits, bezel), the map option
// buttons, the systems display and the airliner's glass elements (flaps, gear, speeds and
// wind, DME lines, waypoint).
#include <cmath>
#include <string>

#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char G_WHITE[4] = {240, 240, 236, 255}, G_BLACK[4] = {6, 8, 12, 255},
                    G_GREEN[4] = {90, 255, 110, 255}, G_CYAN[4] = {80, 210, 240, 255},
                    G_MAGENTA[4] = {240, 90, 230, 255}, G_AMBER[4] = {255, 176, 40, 255},
                    G_YELLOW[4] = {250, 230, 60, 255}, G_GREY[4] = {120, 122, 126, 255},
                    G_DARK[4] = {36, 38, 42, 255}, G_RED[4] = {230, 40, 30, 255},
                    G_LIGHT[4] = {176, 178, 182, 255};  // labels of short letters, lighter to be read

const int MAP_CELL = 140;    // the standard maps' box: one frame cell, at size 1 on the panels
const int ROSE_CELL = 128;   // rose cells of the multi-function display
const int MAP_ROSE_CELL = 256;  // rose cells of the standard maps
const int ATLAS_W = 512, ATLAS_H = 512;  // square, so atlas texels read the same on both axes
const float PTR_W = ATLAS_W / 36.0f;  // pointer cells across the atlas
const float RING_NORMAL = 56.0f, RING_HSI = 34.0f;
// The standard maps' rose: the arc stands just inside the box's top edge over an aircraft a
// quarter of the box above its bottom; the HSI-style ring fills the box about its centre.
const float MAP_RING = 95.0f, MAP_RING_HSI = 56.0f;

int map_origin_move(int k)
{
	switch (k) {
	case 185: return 47;
	case 186: return -27;
	case 187: return -7;
	case 371: return 12;
	case 372: return 7;
	case 373: return -5;
	}
	return 0;
}

// A glyph of `rows` (w across, h down, top row first) whose pixel (u, v) (v up) lands where
// put() says: the atlas keeps its glyphs a quarter turn, so the caller maps each pixel to its texel.
template <class F>
void glyph_pixels(const char* rows, int w, int h, F put)
{
	if (!rows) return;
	int n = (int)std::string(rows).size();
	for (int r = 0; r < h; r++)
		for (int u = 0; u < w; u++)
			if (r * w + u < n && rows[r * w + u] == '#') put(u, h - 1 - r);
}

// One pointer cell: a picture drawn about the cell's centre (the aircraft symbol).
struct pointer_cell {
	ART_canvas& c;
	int cell;
	float cx() const { return (cell + 0.5f) * PTR_W; }
	float cy() const { return ATLAS_H * 0.5f; }
	void line(float y1, float y2, float half, const unsigned char col[4]) { c.line(cx(), cy() + y1, cx(), cy() + y2, half, col); }
	void head(float y, float size, bool up, const unsigned char col[4])
	{
		float d = up ? -size : size;
		for (float t = 0; t <= size; t += 0.5f) c.line(cx() - (size - t) * 0.45f, cy() + y + d + (up ? t : -t), cx() + (size - t) * 0.45f, cy() + y + d + (up ? t : -t), 0.5f, col);
	}
	void dot(float y, float r, const unsigned char col[4]) { c.ring(cx(), cy() + y, r - 1.0f, r, col); }
};

// Pointer cells 0-12 from `base` at the rose radius r.
void pointers(ART_canvas& c, int base, float r)
{
	for (int i = 0; i < 13; i++) {
		pointer_cell p{c, base + i};
		switch (i) {
		case 0: p.line(-r + 4, r - 8, 0.8f, G_MAGENTA), p.head(r - 2, 7, true, G_MAGENTA); break;
		case 1: p.line(-r * 0.4f, r * 0.4f, 1.0f, G_MAGENTA); break;
		case 2: for (int d = -2; d <= 2; d++) if (d) p.dot(14.0f * d, 2.0f, G_WHITE); break;  // 14 units a dot
		case 3: p.head(r * 0.55f, 4, true, G_WHITE); break;
		case 4: p.head(-r * 0.55f, 4, false, G_WHITE); break;
		case 5: case 6: p.line(-r + 4, r - 6, i == 5 ? 0.5f : 1.0f, G_GREEN), p.head(r - 2, 5, true, G_GREEN); break;
		case 7: case 8: p.line(-r + 4, r - 6, i == 7 ? 0.5f : 1.0f, G_CYAN), p.head(r - 2, 5, true, G_CYAN); break;
		case 9: p.c.rect((int)(p.cx() - 5), (int)(p.cy() + r), (int)(p.cx() - 1), (int)(p.cy() + r + 4), G_MAGENTA); break;
		case 10: p.c.rect((int)(p.cx() + 1), (int)(p.cy() + r), (int)(p.cx() + 5), (int)(p.cy() + r + 4), G_MAGENTA); break;
		case 11: p.head(r + 5, 5, false, G_WHITE); break;
		case 12: p.line(r - 8, r - 2, 0.8f, G_WHITE), p.dot(r - 10, 2.0f, G_WHITE); break;
		}
	}
}

// The symbol pictures at s = 392 + 16 column, t = 144 + 16 row.
void symbols(ART_canvas& c)
{
	auto at = [](int col, int row, float* x, float* y) { *x = 392 + 16 * col + 8.0f, *y = 144 + 16 * row + 8.0f; };
	float x, y;
	at(1, 8, &x, &y);  // airport: a ring with a runway
	c.ring(x, y, 4.5f, 6.0f, G_CYAN), c.line(x - 3, y - 3, x + 3, y + 3, 1.0f, G_CYAN);
	at(0, 5, &x, &y);  // beacon: dotted ring
	c.ring(x, y, 0, 2.0f, G_CYAN);
	for (int a = 0; a < 360; a += 45) c.ring(x + 5.5f * std::sin(a * 0.01745f), y + 5.5f * std::cos(a * 0.01745f), 0, 1.0f, G_CYAN);
	at(1, 6, &x, &y);  // VOR: hexagon
	for (int a = 0; a < 360; a += 60) {
		float a1 = a * 0.01745f, a2 = (a + 60) * 0.01745f;
		c.line(x + 6 * std::cos(a1), y + 6 * std::sin(a1), x + 6 * std::cos(a2), y + 6 * std::sin(a2), 0.6f, G_CYAN);
	}
	c.ring(x, y, 0, 1.2f, G_CYAN);
	at(3, 5, &x, &y);  // fix: triangle
	c.line(x - 5, y - 4, x + 5, y - 4, 0.6f, G_CYAN), c.line(x - 5, y - 4, x, y + 5, 0.6f, G_CYAN);
	c.line(x + 5, y - 4, x, y + 5, 0.6f, G_CYAN);
	// Traffic: hollow and filled diamonds above; a filled circle and a filled square below.
	for (int i = 0; i < 4; i++) {
		at(i, 2, &x, &y);
		const unsigned char* col = (i == 1 || i == 3) ? G_AMBER : G_WHITE;
		for (int d = 0; d <= 5; d++) {
			bool ring = i == 0 || i == 2;
			if (ring && d < 5) continue;
			c.line(x - d, y, x, y + d, 0.6f, col), c.line(x, y + d, x + d, y, 0.6f, col);
			c.line(x + d, y, x, y - d, 0.6f, col), c.line(x, y - d, x - d, y, 0.6f, col);
		}
		c.line(x, y + (i < 2 ? 7 : -7), x, y + (i < 2 ? 5 : -5), 0.6f, col);  // climbing or not
	}
	at(0, 7, &x, &y);  // vessel: a hull from above
	c.line(x, y - 6, x, y + 6, 2.0f, G_WHITE);
}

// The 53 glyphs a quarter turn at s 456..462, t 4c..4c+4, and the heading digits a quarter
// turn at s 458 + 12i .. 470 + 12i, t 226 + 6d .. 232 + 6d.
void atlas_text(ART_canvas& c)
{
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	// Each label glyph stands in its cell's lower-left 3 x 5, a blank column and row beside it.
	for (int k = 0; k < 53; k++)
		glyph_pixels(ART_tiny_glyph(cells[k]), 3, 5, [&](int u, int v) { c.put(462 - 1 - (v + 1), 4 * k + u, G_WHITE); });
	// Heading digits: 5 x 7 glyphs drawn with their rows doubled where they fit, 6 x 12 cells.
	for (int i = 0; i < 3; i++)
		for (int d = 0; d < 10; d++)
			glyph_pixels(ART_glyph((char)('0' + d)), 5, 7, [&](int u, int v) {
				int y0 = 1 + v * 10 / 7, y1 = 1 + (v + 1) * 10 / 7;
				for (int y = y0; y < y1; y++) c.put(470 + 12 * i - 1 - y, 226 + 6 * d + u, G_WHITE);
			});
}

void standard_map(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                  ART_canvas& l3, ART_canvas& l4)
{
	GEO_gauge g = GEO_gauge_numbers(k);
	int move = map_origin_move(k), half = MAP_CELL / 2;
	int above = 17, side = 10;  // the rim above the screen carries the heading readout
	int w = MAP_CELL + 2 * side, h = 2 * (half + above + std::abs(move));
	base = ART_canvas(w, h);
	base.rect(0, 0, w, h, bezel);
	int sy = h / 2 + move;  // the screen's centre
	base.rect(side, sy - half, side + MAP_CELL, sy + half, G_BLACK);
	// Frames: normal, HSI style, plan; each shows the aircraft symbol where its spec line puts it.
	l1 = ART_canvas(3 * MAP_CELL, MAP_CELL);
	for (int cell = 0; cell < 3; cell++) {
		int x0 = cell * MAP_CELL;
		float ax = x0 + half + (float)(cell == 0 ? g.v[0] : g.v[2]), ay = half + (float)(cell == 0 ? g.v[1] : g.v[3]);
		l1.rect(x0, 0, x0 + MAP_CELL, 2, G_GREY), l1.rect(x0, MAP_CELL - 2, x0 + MAP_CELL, MAP_CELL, G_GREY);
		l1.rect(x0, 0, x0 + 2, MAP_CELL, G_GREY), l1.rect(x0 + MAP_CELL - 2, 0, x0 + MAP_CELL, MAP_CELL, G_GREY);
		l1.line(ax, ay + 7, ax - 5, ay - 6, 1.0f, G_WHITE), l1.line(ax, ay + 7, ax + 5, ay - 6, 1.0f, G_WHITE);
		l1.line(ax - 5, ay - 6, ax + 5, ay - 6, 1.0f, G_WHITE);
		if (cell == 2) l1.ring(ax, ay, half * 0.5f - 1, half * 0.5f, G_GREY);  // half the range
	}
	// Roses: normal (an arc ring) and HSI style, turned with the map; north marked.
	l2 = ART_canvas(2 * MAP_ROSE_CELL, MAP_ROSE_CELL);
	for (int cell = 0; cell < 2; cell++) {
		float cx = cell * MAP_ROSE_CELL + MAP_ROSE_CELL * 0.5f, cy = MAP_ROSE_CELL * 0.5f, r = cell ? MAP_RING_HSI : MAP_RING;
		l2.ring(cx, cy, r - 1, r, G_WHITE);
		for (int a = 0; a < 360; a += 10) ART_radial(l2, cx, cy, (float)a, r - (a % 30 ? 3 : 6), r, 0.5f, G_WHITE);
		ART_radial(l2, cx, cy, 0, r + 2, r + 8, 1.2f, G_GREEN);  // magnetic north
	}
	l3 = ART_canvas(ATLAS_W, ATLAS_H);
	pointers(l3, 0, MAP_RING);
	pointers(l3, 14, MAP_RING_HSI);
	symbols(l3);
	atlas_text(l3);
	// Bezels: a window for the heading digits 15 pixels below the cell's top, a lubber mark.
	int bh = 2 * (half - (int)g.v[1] + 18), bw = 60;
	l4 = ART_canvas(4 * bw, bh);
	for (int cell = 0; cell < 4; cell++) {
		int cx = cell * bw + bw / 2, top = bh - 15;
		l4.rect(cx - 11, top - 2, cx + 11, top + 14, G_GREY);
		l4.rect(cx - 10, top - 1, cx + 10, top + 13, G_BLACK);
		l4.line(cx, top - 4, cx, top - 10, 1.0f, G_WHITE);
	}
}

void option_buttons(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	base = ART_canvas(124, 34);
	base.rect(0, 0, 124, 34, bezel);
	static const char* const names[6] = {"WXR", "TFC", "APT", "FIX", "VOR", "NDB"};
	for (int i = 0; i < 6; i++) {
		int cx = 62 - 50 + 20 * i;
		for (int c = 0; c < 3; c++) ART_char(base, cx - 9 + 6 * c, 25, names[i][c], 1, G_WHITE);
		base.rect(cx - 8, 16 - 1 - 8, cx + 8, 16 - 1 + 8, G_DARK);
	}
	l1 = ART_canvas(28, 14);
	l1.rect(1, 1, 13, 13, G_GREY);
	l1.rect(3, 3, 11, 11, G_DARK);
	l1.rect(15, 1, 27, 13, G_GREY);
	l1.rect(17, 3, 25, 11, G_GREEN);
}

// A text strip of `rows` rows in the given colours: 53 cells of 5 x 8 with the 4 x 7 glyphs,
// for displays whose texts stand 5 units a character apart.
ART_canvas narrow_text_rows(int rows, const unsigned char* const cols[])
{
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	ART_canvas c(265, 8 * rows);
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 53; i++) ART_narrow_char(c, 5 * i, 8 * r + 1, cells[i], cols[r]);
	return c;
}

// A text strip of `rows` rows in the given colours: 53 cells of 6 x 8.
ART_canvas text_rows(int rows, const unsigned char* const cols[])
{
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	ART_canvas c(318, 8 * rows);
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 53; i++) ART_char(c, 6 * i + 1, 8 * r + 1, cells[i], 1, cols[r]);  // clear of the cell's left edge
	return c;
}

// The systems display's pointers: cell 0 the control pointer under each control scale, cell 1
// the pressure pointer under the pump bands. Both point up at the scale above them; each cell
// is centred on the point the page gives, so the tip stands 4 units above it.
ART_canvas ecam_pointers()
{
	ART_canvas c(16, 8);
	for (int cell = 0; cell < 2; cell++) {
		float x = 8.0f * cell + 4.0f;
		for (int y = 0; y < 8; y++) {
			float half = 3.5f * (8 - y) / 8.0f;
			for (int px = 0; px < 8; px++) {
				float d = std::fabs(8.0f * cell + px + 0.5f - x);
				if (d <= half + 0.01f) c.put(8 * cell + px, y, cell == 0 ? G_WHITE : G_GREEN);
			}
		}
	}
	return c;
}

// The screen of the display alone: black where the pages draw, their lines from 58 units above
// the centre down to 62 below it (the last line 8 units high), with a margin.
ART_canvas systems_screen(const unsigned char bezel[4])
{
	ART_canvas c(160, 150);
	c.rect(0, 0, 160, 150, bezel);
	c.rect(4, 4, 156, 146, G_BLACK);
	return c;
}

void systems_display(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                     ART_canvas& l4)
{
	// The screen is wider than the pages' text: the engine page's gauges stand four across it
	// at a size whose numbers can be read. The page buttons stand inside the screen's lower
	// edge, below the pages' last line, so that line is not drawn over by the buttons.
	const int W = 252, H = 176, cx = W / 2;
	base = ART_canvas(W, H);
	base.rect(0, 0, W, H, bezel);
	base.rect(4, 2, W - 4, 172, G_BLACK);
	static const char* const pages[5] = {"ENG", "FUEL", "FCON", "HYD", "FAIL"};
	const int xs[5] = {-58, -30, -2, 26, 54};
	for (int p = 0; p < 5; p++) {  // 4 x 7 legends a column apart, centred in their buttons
		int n = (int)std::string(pages[p]).size(), x = cx + xs[p] - (5 * n - 1) / 2;
		for (int c = 0; c < n; c++) ART_narrow_char(base, x + 5 * c, 13, pages[p][c], G_WHITE);
	}
	l1 = ecam_pointers();
	// Page buttons: a bar above and below the legend (sides open, so the legend's outer
	// columns stay clear), grey, or cyan and thicker when the page is selected. The bars
	// stand two units inside the box, clear of the pages' last line just above it.
	l2 = ART_canvas(40, 20);
	for (int cell = 0; cell < 2; cell++) {
		const unsigned char* col = cell ? G_CYAN : G_GREY;
		int x0 = 20 * cell, t = cell ? 2 : 1;
		l2.rect(x0 + 1, 2, x0 + 19, 2 + t, col), l2.rect(x0 + 1, 18 - t, x0 + 19, 18, col);
	}
	const unsigned char* const cols[3] = {G_GREEN, G_WHITE, G_AMBER};  // normal, running, failed
	l4 = text_rows(3, cols);
}

// The display alone: the same screen and text rows without the buttons.
void systems_display_alone(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l4)
{
	base = systems_screen(bezel);
	l1 = ecam_pointers();
	const unsigned char* const cols[3] = {G_GREEN, G_WHITE, G_AMBER};
	l4 = text_rows(3, cols);
}

// A page-select button, 20 units wide to stand beside its neighbours 21 apart: cell 0 dark
// with a grey legend, cell 1 lit, its legend cyan over a cyan bar.
void page_select_button(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1)
{
	static const char* const pages[5] = {"ENG", "FUEL", "FCON", "HYD", "FAIL"};
	const std::string name = pages[k - 206];
	base = ART_canvas(20, 14);
	base.rect(0, 0, 20, 14, bezel);
	l1 = ART_canvas(40, 12);
	for (int cell = 0; cell < 2; cell++) {
		int x0 = 20 * cell;
		const unsigned char* ink = cell ? G_CYAN : G_GREY;
		l1.rect(x0, 0, x0 + 20, 12, G_BLACK);
		if (cell) l1.rect(x0 + 1, 0, x0 + 19, 1, ink);
		int x = x0 + 10 - (5 * (int)name.size() - 1) / 2;
		for (char ch : name) ART_narrow_char(l1, x, 3, ch, ink), x += 5;
	}
}

// Short capitals for labels that have only five rows to stand in, 5 x 5, top row first.
const char* short_glyph(char ch)
{
	switch (ch) {
	case 'A': return "..#...#.#.#...#######...#";
	case 'G': return ".#####....#..###...#.####";
	case 'S': return ".#####.....###.....#####.";
	case 'T': return "#####..#....#....#....#..";
	}
	return nullptr;
}

// A word of short capitals, its lower-left corner at (x, y), a column between letters.
void short_label(ART_canvas& c, int x, int y, const std::string& s, const unsigned char col[4])
{
	for (char ch : s) {
		glyph_pixels(short_glyph(ch), 5, 5, [&](int u, int v) { c.put(x + u, y + v, col); });
		x += 6;
	}
}

// A degree mark: a ring of 3 x 3 with its lower-left corner at (x, y).
void degree_mark(ART_canvas& c, int x, int y, const unsigned char col[4])
{
	for (int v = 0; v < 3; v++)
		for (int u = 0; u < 3; u++)
			if (u != 1 || v != 1) c.put(x + u, y + v, col);
}

// A digit strip of cells `cw` wide whose rows 0-4 (the wind's direction and speed places)
// are redrawn in cyan.
ART_canvas wind_rows_cyan(ART_canvas strip, int cw)
{
	ART_canvas cyan = ART_digit_strip(5, cw, G_CYAN);
	for (int y = 0; y < cyan.h; y++)
		for (int x = 0; x < cyan.w; x++) strip.put(x, y, &cyan.px[((size_t)y * cyan.w + x) * 4]);
	return strip;
}

// A small black element face with a label along its top.
ART_canvas element_face(int w, int h, const std::string& label, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(2, 2, w - 2, h - 2, G_BLACK);
	if (!label.empty()) ART_text(c, 4, h - 10, label, 1, G_GREY);
	return c;
}

void glass_elements(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l4)
{
	const unsigned char* const dme_cols[3] = {G_GREEN, G_CYAN, G_WHITE};  // VOR, ADF, other
	switch (k) {
	case 183: {  // flaps: travel frame, band and markers, settled and moving digits
		base = element_face(56, 76, "FLAP", bezel);
		l1 = ART_canvas(14, 56);
		l1.rect(0, 0, 14, 1, G_GREY), l1.rect(0, 55, 14, 56, G_GREY);
		l1.rect(0, 0, 1, 56, G_GREY), l1.rect(13, 0, 14, 56, G_GREY);
		l2 = ART_canvas(36, 6);
		l2.rect(0, 0, 12, 6, G_WHITE), l2.rect(12, 2, 24, 4, G_YELLOW), l2.rect(24, 2, 36, 4, G_GREEN);
		// The angle's strip: 16 cells of 9 x 12, rows 0 and 1 green (settled), 2 and 3 yellow
		// (moving). The airliner shows the element at 0.6, where the standard glyphs in cells of
		// 7 came out 3 pixels wide and blurred past reading: the digits are the bold ones, 7 x 10,
		// the zero open.
		ART_canvas d(16 * 9, 48);
		static const char cells[] = "0123456789._-";
		for (int r = 0; r < 4; r++)
			for (int i = 0; i < 13; i++) ART_bold_char(d, 9 * i + 1, 12 * r + 1, cells[i] == '0' ? 'O' : cells[i], r < 2 ? G_GREEN : G_YELLOW);
		l4 = d;
		break;
	}
	case 184: {  // gear: down, moving, up
		base = element_face(48, 28, "", bezel);
		l1 = ART_canvas(132, 24);
		const char* const words[3] = {"DN", "", "UP"};
		const unsigned char* cols[3] = {G_GREEN, G_AMBER, G_WHITE};
		for (int i = 0; i < 3; i++) {
			for (int w = 0; w < 3; w++) l1.rect(44 * i + 6 + 12 * w, 12, 44 * i + 14 + 12 * w, 20, cols[i]);
			if (i == 1) ART_text(l1, 44 * i + 7, 2, "TRNS", 1, G_AMBER);
			else ART_text(l1, 44 * i + 16, 2, words[i], 1, cols[i]);
		}
		break;
	}
	case 175: {  // ground speed, true airspeed, wind direction and speed with its arrow
		// The speeds stand 15 units above the centre with the wind's row just under them and
		// the arrow below that, so each speed's name heads its own figures (short letters, to
		// keep clear of what stands above the element) and the wind's direction carries a
		// degree mark between its figures and the wind's speed; the wind's figures are drawn
		// in the arrow's colour, apart from the speeds' green.
		base = element_face(84, 56, "", bezel);
		l1 = ART_canvas(80, 52);  // centred: x + 40, y + 26 in slot units
		short_label(l1, 40 - 4, 26 + 20, "GS", G_LIGHT);    // over the ground speed's last three places
		short_label(l1, 40 + 22, 26 + 20, "TAS", G_LIGHT);  // over the true airspeed's
		degree_mark(l1, 40 - 3, 26 + 6, G_CYAN);            // after the wind direction's last place
		l2 = ART_canvas(12, 20);
		l2.line(6, 2, 6, 17, 1.0f, G_CYAN), l2.line(6, 2, 2, 8, 1.0f, G_CYAN), l2.line(6, 2, 10, 8, 1.0f, G_CYAN);
		l4 = wind_rows_cyan(ART_digit_strip(9, 7, G_GREEN), 7);
		break;
	}
	case 176: case 177: {  // DME line: VOR, ADF or other station, identifier and distance
		base = element_face(64, 40, "", bezel);
		l1 = ART_canvas(180, 34);
		// The station's name on its identifier's row (7 units under the centre, the
		// distance under that), left of it: centred, x + 30 and y + 17 in slot units.
		const char* const names[3] = {"VOR", "ADF", "DME"};
		for (int i = 0; i < 3; i++) ART_text(l1, 60 * i + 2, 17 - 6, std::string(names[i]) + (k == 176 ? "1" : "2"), 1, dme_cols[i]);
		l4 = text_rows(3, dme_cols);
		break;
	}
	case 178: {  // waypoint: identifier, arrival time, distance
		base = element_face(64, 40, "", bezel);
		// Rows 8 units apart: identifier, arrival time (hours, then minutes 10 units on),
		// distance. The name stands left of the identifier on its row (centred: x + 30 and
		// y + 18 in slot units); a unit after the time or the distance would stand as near
		// the row above it as its own, the rows being a unit apart.
		l1 = ART_canvas(120, 36);
		for (int i = 0; i < 2; i++) ART_text(l1, 60 * i + 30 - 25, 18 + 3, "WPT", 1, G_MAGENTA);
		// The characters stand 5 units apart (the minutes 10 units after the hours), so the
		// glyphs are the 4-wide ones: 5-wide ones ran the hours into the minutes.
		const unsigned char* const cols[3] = {G_MAGENTA, G_CYAN, G_WHITE};
		l4 = narrow_text_rows(3, cols);
		break;
	}
	}
}

// The multi-function display: a screen whose whole frame cell is the map box, one rose and
// two bezel cells (the heading window just inside the box's top edge).
void multi_function(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4)
{
	const int w = 300, h = 220;
	base = ART_canvas(w + 20, h + 20);
	base.rect(0, 0, w + 20, h + 20, bezel);
	base.rect(10, 10, 10 + w, 10 + h, G_BLACK);
	l1 = ART_canvas(w, h);
	l1.rect(0, 0, w, 2, G_GREY), l1.rect(0, h - 2, w, h, G_GREY), l1.rect(0, 0, 2, h, G_GREY), l1.rect(w - 2, 0, w, h, G_GREY);
	float ax = w * 0.5f, ay = h * 0.5f;
	l1.line(ax, ay + 7, ax - 5, ay - 6, 1.0f, G_WHITE), l1.line(ax, ay + 7, ax + 5, ay - 6, 1.0f, G_WHITE);
	l1.line(ax - 5, ay - 6, ax + 5, ay - 6, 1.0f, G_WHITE);
	l2 = ART_canvas(ROSE_CELL, ROSE_CELL);
	float c = ROSE_CELL * 0.5f;
	l2.ring(c, c, RING_NORMAL - 1, RING_NORMAL, G_WHITE);
	for (int a = 0; a < 360; a += 10) ART_radial(l2, c, c, (float)a, RING_NORMAL - (a % 30 ? 3 : 6), RING_NORMAL, 0.5f, G_WHITE);
	ART_radial(l2, c, c, 0, RING_NORMAL + 2, RING_NORMAL + 8, 1.2f, G_GREEN);
	l3 = ART_canvas(ATLAS_W, ATLAS_H);
	pointers(l3, 0, RING_NORMAL);
	pointers(l3, 14, RING_HSI);
	symbols(l3);
	atlas_text(l3);
	l4 = ART_canvas(2 * 60, h);
	for (int cell = 0; cell < 2; cell++) {
		int cx = cell * 60 + 30, top = h - 15;
		l4.rect(cx - 11, top - 2, cx + 11, top + 14, G_GREY);
		l4.rect(cx - 10, top - 1, cx + 10, top + 13, G_BLACK);
	}
}

// The GPS-style map: its screen left of three mode buttons, the label bar over the readouts,
// the upright atlas (53 glyphs then symbol cells 12 texels wide) and the readout digits.
void gps_map(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l3,
             ART_canvas& l4)
{
	base = ART_canvas(112, 100);
	base.rect(0, 0, 112, 100, bezel);
	base.rect(56 - 45, 50 - 43, 56 + 20, 50 + 43, G_BLACK);
	static const char* const modes[3] = {"MAP", "NAV", "ARC"};
	const int ys[3] = {24, 7, -10};
	for (int i = 0; i < 3; i++) ART_char(base, 56 + 50, 50 + ys[i] - 3, modes[i][0], 1, G_WHITE);  // beside its button
	l1 = ART_canvas(28, 14);
	l1.rect(1, 1, 13, 13, G_GREY), l1.rect(3, 3, 11, 11, G_DARK);
	l1.rect(15, 1, 27, 13, G_GREY), l1.rect(17, 3, 25, 11, G_GREEN);
	l2 = ART_canvas(64, 10);
	l2.rect(0, 0, 64, 10, G_DARK);  // the readouts stand on it
	l3 = ART_canvas(ATLAS_W, 32);
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	for (int k = 0; k < 53; k++)
		glyph_pixels(ART_tiny_glyph(cells[k]), 3, 5, [&](int u, int v) {
			for (int y = 2 * v; y < 2 * v + 2; y++) l3.put(4 * k + u, 1 + y, G_WHITE);  // 12 high, doubled rows
		});
	auto cell = [](int c) { return 212.0f + 12 * c + 6; };
	l3.line(cell(0), 6, cell(0), 18, 1.0f, G_WHITE), l3.line(cell(0) - 5, 10, cell(0) + 5, 10, 1.0f, G_WHITE);  // own aircraft
	l3.ring(cell(2), 12, 3.5f, 5.0f, G_CYAN);                    // airport
	l3.ring(cell(3), 12, 4.0f, 5.0f, G_GREEN), l3.ring(cell(3), 12, 0, 1.0f, G_GREEN);  // VOR
	l3.ring(cell(4), 12, 0, 2.5f, G_AMBER);                      // beacon
	l3.line(cell(9) - 4, 9, cell(9) + 4, 9, 0.6f, G_WHITE), l3.line(cell(9) - 4, 9, cell(9), 16, 0.6f, G_WHITE);
	l3.line(cell(9) + 4, 9, cell(9), 16, 0.6f, G_WHITE);         // fix
	l4 = ART_digit_strip(3, 6, G_GREEN);
}

// The weather display: range rings about the aircraft, 73 units ahead at 40 nm.
void weather_face(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l2)
{
	base = ART_canvas(96, 100);
	base.rect(0, 0, 96, 100, bezel);
	base.rect(48 - 41, 50 - 43, 48 + 41, 50 + 43, G_BLACK);
	l2 = ART_canvas(160, 160);
	for (int r = 1; r <= 3; r++) l2.ring(80, 80, 24.0f * r - 0.7f, 24.0f * r, G_GREEN);
	l2.line(80, 80, 80, 156, 0.5f, G_GREEN);
}

// ---- The primary flight display: its design units are pixels at size 1 ----------------------

const unsigned char G_SKY[4] = {40, 110, 200, 255}, G_GROUND[4] = {130, 84, 40, 255};
const int PFD_CELL_W = 32, PFD_CELL_H = 128;  // symbol strip: 32 cells, 1024 across (the textures' limit)

// Keys either side, the two knobs below and the brightness knob at the upper right.
ART_canvas pfd_base(const unsigned char bezel[4])
{
	ART_canvas c(400, 300);
	c.rect(0, 0, 400, 300, bezel);
	c.rect(200 - 157, 25, 200 + 157, 275, G_BLACK);
	// The vertical speed needle pivots right of the screen (176, 56): its own black window,
	// clear of the keys below and the brightness knob above, keeps it off the bezel.
	c.rect(200 + 157, 150 + 14, 200 + 190, 150 + 98, G_BLACK);
	const int rows[4] = {-17, -43, -69, -95};
	for (int side = -1; side <= 1; side += 2)
		for (int y : rows) c.rect(200 + side * 180 - 10, 150 + y - 6, 200 + side * 180 + 10, 150 + y + 6, G_DARK);
	c.ring(200 - 140, 150 - 138, 0, 10, G_DARK), c.ring(200 + 140, 150 - 138, 0, 10, G_DARK);
	c.ring(200 + 180, 150 + 112, 0, 7, G_DARK);
	return c;
}

// The horizon: sky over ground, 2 units a degree of pitch, ladder every 5 degrees.
ART_canvas pfd_horizon()
{
	ART_canvas c(400, 600);
	c.rect(0, 300, 400, 600, G_SKY);
	c.rect(0, 0, 400, 300, G_GROUND);
	c.rect(0, 299, 400, 301, G_WHITE);
	for (int d = -80; d <= 80; d += 5) {
		if (d == 0) continue;
		int y = 300 + 2 * d, half = d % 10 == 0 ? 20 : 10;
		c.rect(200 - half, y, 200 + half, y + 1, G_WHITE);
		if (d % 10 == 0) {
			std::string n = std::to_string(d < 0 ? -d : d);
			ART_text(c, 200 + half + 3, y - 3, n, 1, G_WHITE);
		}
	}
	return c;
}

ART_canvas pfd_symbols()
{
	ART_canvas c(32 * PFD_CELL_W, PFD_CELL_H);
	auto cx = [](int i) { return i * PFD_CELL_W + PFD_CELL_W * 0.5f; };
	const float cy = PFD_CELL_H * 0.5f;
	auto vline = [&](int i, float y1, float y2, float half, const unsigned char* col) { c.line(cx(i), cy + y1, cx(i), cy + y2, half, col); };
	auto head = [&](int i, float y, float size, const unsigned char* col) {
		for (float t = 0; t <= size; t += 0.5f) c.line(cx(i) - (size - t) * 0.5f, cy + y - size + t, cx(i) + (size - t) * 0.5f, cy + y - size + t, 0.5f, col);
	};
	vline(0, 50, 54, 0.6f, G_WHITE);                 // bank marks 10 and 20
	vline(1, 50, 57, 0.8f, G_WHITE);                 // 30 and 60
	head(2, 58, 6, G_WHITE);                         // 0 and 45
	c.rect((int)cx(3) - 15, (int)cy - 1, (int)cx(3) - 5, (int)cy + 2, G_YELLOW);  // attitude aircraft
	c.rect((int)cx(3) + 5, (int)cy - 1, (int)cx(3) + 15, (int)cy + 2, G_YELLOW);
	c.ring(cx(3), cy, 0, 2.5f, G_YELLOW);
	c.rect((int)cx(4) - 5, (int)cy + 42, (int)cx(4) + 5, (int)cy + 45, G_WHITE);  // slip
	for (int d = -2; d <= 2; d++)
		if (d) c.ring(cx(5), cy + 11.5f * d, 1.2f, 2.5f, G_WHITE);  // deviation scale
	for (int d = 0; d <= 4; d++) c.line(cx(6) - d, cy, cx(6), cy + 4 - d, 0.6f, G_MAGENTA), c.line(cx(6) + d, cy, cx(6), cy - 4 + d, 0.6f, G_MAGENTA);
	c.line(cx(7) - 4, cy - 4, cx(7) + 4, cy + 4, 0.8f, G_AMBER), c.line(cx(7) - 4, cy + 4, cx(7) + 4, cy - 4, 0.8f, G_AMBER);
	vline(8, 0, 40, 1.0f, G_WHITE);                  // vertical speed needle
	head(9, 44, 5, G_CYAN), head(10, 44, 5, G_MAGENTA);
	vline(11, -8, 6, 0.7f, G_CYAN), head(11, 9, 5, G_CYAN);  // wind arrow
	vline(12, 36, 39, 0.5f, G_WHITE), vline(13, 34, 40, 0.7f, G_WHITE);  // full rose ticks
	vline(14, 56, 59, 0.5f, G_WHITE), vline(15, 54, 60, 0.7f, G_WHITE);  // arc ticks
	for (int d = -2; d <= 2; d++)
		if (d) c.ring(cx(16), cy + 11.5f * d, 1.2f, 2.2f, G_WHITE);
	head(17, 22, 5, G_WHITE);                        // to/from
	vline(18, 14, 30, 0.9f, G_MAGENTA), vline(18, -34, -14, 0.9f, G_MAGENTA), head(18, 36, 6, G_MAGENTA);
	vline(19, -12, 12, 0.9f, G_MAGENTA);
	vline(20, -34, 28, 0.5f, G_CYAN), head(20, 34, 5, G_CYAN);
	for (int d = 0; d <= 3; d++) c.line(cx(21) - d, cy + 38, cx(21), cy + 41 - d, 0.5f, G_WHITE), c.line(cx(21) + d, cy + 38, cx(21), cy + 41 - d, 0.5f, G_WHITE);
	c.rect((int)cx(22) - 4, (int)cy + 38, (int)cx(22) + 4, (int)cy + 42, G_CYAN);
	c.rect((int)cx(23) - 4, (int)cy + 38, (int)cx(23) + 4, (int)cy + 42, G_MAGENTA);
	vline(24, -6, 6, 0.8f, G_WHITE), c.line(cx(24) - 6, cy + 1, cx(24) + 6, cy + 1, 0.8f, G_WHITE);
	for (int i : {25, 26}) {  // readout highlights, stored upright: drawn a quarter turn
		c.rect((int)cx(i) - 6, (int)cy - 16, (int)cx(i) + 6, (int)cy - 15, G_CYAN), c.rect((int)cx(i) - 6, (int)cy + 15, (int)cx(i) + 6, (int)cy + 16, G_CYAN);
		c.rect((int)cx(i) - 6, (int)cy - 16, (int)cx(i) - 5, (int)cy + 16, G_CYAN), c.rect((int)cx(i) + 5, (int)cy - 16, (int)cx(i) + 6, (int)cy + 16, G_CYAN);
	}
	// Key highlight: cell 15 of 16, a bar turned a quarter about the key row's height. It
	// stands above that height, so the source name and the reference readout under it
	// (their tops 2 units below the row) stay clear, and ends below the attitude's edge.
	float kx = 31 * PFD_CELL_W;
	c.rect((int)kx - 12, (int)cy - 2, (int)kx - 3, (int)cy + 2, G_CYAN);
	return c;
}

void primary_flight(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4)
{
	base = pfd_base(bezel);
	l1 = pfd_horizon();
	l2 = pfd_symbols();
	l3 = ART_canvas(314, 250);  // the frame: an outline and the line under the attitude
	l3.rect(0, 0, 314, 1, G_GREY), l3.rect(0, 249, 314, 250, G_GREY);
	l3.rect(0, 0, 1, 250, G_GREY), l3.rect(313, 0, 314, 250, G_GREY);
	l3.rect(0, 120, 314, 121, G_GREY);
	// Text bands: plain, source 1, labels and source 2, compass, highlighted, altitude bug.
	// The readouts stand 5 units a character apart (the wind's direction, degree mark and
	// speed one after another), so the glyphs are the 4-wide ones.
	const unsigned char* const cols[6] = {G_WHITE, G_MAGENTA, G_CYAN, G_WHITE, G_YELLOW, G_CYAN};
	l4 = narrow_text_rows(6, cols);
}

// Readout elements: a label beside the digits, the digit strip with the rows the element reads.
struct readout_element {
	int kind, rows, cells;
	const char* labels[2];
};
const readout_element READOUTS[] = {
    {179, 3, 1, {"GS", ""}},   {180, 5, 1, {"M", ""}},     {181, 5, 1, {"VS", ""}},  {590, 5, 1, {"VS", ""}},
    {591, 5, 1, {"VS", ""}},   {182, 4, 1, {"DH", ""}},     {596, 3, 1, {"HDG", ""}}, {586, 4, 2, {"IN", "MB"}},
    {451, 3, 2, {"", "CRS1"}}, {452, 3, 2, {"", "CRS2"}}, {587, 9, 1, {"TAS", ""}}, {588, 9, 1, {"", ""}},
};

bool readout_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                   ART_canvas& l4)
{
	for (const readout_element& r : READOUTS) {
		if (r.kind != k) continue;
		// The wind's picture is a little taller, for the raised degree mark over its row.
		int tall = k == 588 ? 4 : 0;
		base = element_face(60, 28 + tall, "", bezel);
		l1 = ART_canvas(56 * r.cells, 24 + tall);
		if (k == 587) {
			// Each speed's name left of its figures, on its row: the true airspeed 4 units
			// above the centre, the ground speed 4 under it (centred: x + 28, y + 12).
			ART_text(l1, 28 - 19, 12 + 0, "TAS", 1, G_GREY), ART_text(l1, 28 - 13, 12 - 8, "GS", 1, G_GREY);
		} else {
			for (int c = 0; c < r.cells; c++) ART_text(l1, 56 * c + 2, 16, r.labels[c], 1, G_GREY);
		}
		l4 = ART_digit_strip(r.rows, 8, G_GREEN);
		if (k == 588) {
			l4 = wind_rows_cyan(l4, 8);
			// The direction's last place ends 3 units before the speed's first, too close for a
			// mark between them: the degree mark stands raised over that gap (centred: x + 28,
			// y + 14, the figures' top row 8 units above the centre), and the speed's unit
			// after it, so the pair reads as a wind.
			degree_mark(l1, 28 - 3, 14 + 10, G_CYAN);
			ART_text(l1, 28 + 16, 14 + 2, "KT", 1, G_GREY);
			// The wind arrow.
			l2 = ART_canvas(12, 20);
			l2.line(6, 2, 6, 17, 1.0f, G_CYAN), l2.line(6, 2, 2, 8, 1.0f, G_CYAN), l2.line(6, 2, 10, 8, 1.0f, G_CYAN);
		}
		return true;
	}
	return false;
}

// Deviation scales: dots 15 units apart with a diamond pointer (the localizer across, the
// glide slope upright), and the airspeed trend: base, shaft band and the two heads.
bool deviation_and_trend(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2)
{
	if (k == 173 || k == 174) {
		bool across = k == 173;
		base = element_face(across ? 76 : 16, across ? 16 : 76, "", bezel);
		l1 = ART_canvas(across ? 72 : 12, across ? 12 : 72);
		for (int d = -2; d <= 2; d++) {
			float x = across ? 36 + 15.0f * d : 6, y = across ? 6 : 36 + 15.0f * d;
			if (d == 0) l1.rect((int)x - (across ? 0 : 4), (int)y - (across ? 4 : 0), (int)x + (across ? 1 : 4), (int)y + (across ? 4 : 1), G_WHITE);
			else l1.ring(x, y, 1.2f, 2.4f, G_WHITE);
		}
		l2 = ART_canvas(12, 12);
		for (int d = 0; d <= 5; d++) l2.line(6 - d, 6, 6, 6 + 5 - d, 0.6f, G_MAGENTA), l2.line(6 + d, 6, 6, 6 - 5 + d, 0.6f, G_MAGENTA);
		return true;
	}
	if (k == 445) {
		base = element_face(16, 130, "", bezel);
		l1 = ART_canvas(48, 12);
		l1.rect(1, 5, 11, 7, G_WHITE);                 // base mark
		l1.rect(12, 0, 24, 12, G_MAGENTA);             // the shaft band (its middle row is read)
		for (int d = 0; d <= 4; d++) {
			l1.line(30 - d, 4 + d, 30 + d, 4 + d, 0.5f, G_MAGENTA);        // the head of a falling trend, tip down
			l1.line(42 - (4 - d), 4 + d, 42 + (4 - d), 4 + d, 0.5f, G_MAGENTA);  // of a rising one, tip up
		}
		return true;
	}
	return false;
}

}  // namespace

// Pictures of the glass display kinds drawn here; false for every other kind.
bool ART_glass_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                     ART_canvas& l3, ART_canvas& l4)
{
	if ((k >= 185 && k <= 187) || (k >= 371 && k <= 373)) {
		standard_map(k, bezel, base, l1, l2, l3, l4);
		return true;
	}
	if (k == 192) {
		option_buttons(bezel, base, l1);
		return true;
	}
	if (k == 611) {
		primary_flight(bezel, base, l1, l2, l3, l4);
		return true;
	}
	if (k == 612) {
		multi_function(bezel, base, l1, l2, l3, l4);
		return true;
	}
	if (k == 331) {
		gps_map(bezel, base, l1, l2, l3, l4);
		return true;
	}
	if (k == 333) {
		weather_face(bezel, base, l2);
		return true;
	}
	if (k == 194) {
		systems_display(bezel, base, l1, l2, l4);
		return true;
	}
	if (k == 193) {
		systems_display_alone(bezel, base, l1, l4);
		return true;
	}
	if (k >= 206 && k <= 210) {
		page_select_button(k, bezel, base, l1);
		return true;
	}
	if (readout_faces(k, bezel, base, l1, l2, l4) || deviation_and_trend(k, bezel, base, l1, l2)) return true;
	if (k == 175 || k == 176 || k == 177 || k == 178 || k == 183 || k == 184) {
		glass_elements(k, bezel, base, l1, l2, l4);
		return true;
	}
	return false;
}
