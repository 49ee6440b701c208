// The head-up display's pictures, in HUD green on transparent (the combiner glass a faint green
// pane), and the re-entry craft's three dark screens with their text and symbol strips.
#include <cmath>
#include <string>

#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char HUD[4] = {90, 255, 110, 255}, PANE[4] = {90, 255, 110, 34},
                    NONE[4] = {0, 0, 0, 0}, FACE[4] = {14, 16, 20, 255}, WHITE[4] = {240, 240, 236, 255},
                    AMBER[4] = {255, 176, 40, 255};

// Everything drawn light turns HUD green, everything dark clear: the combiner shows the view.
void to_green(ART_canvas& c)
{
	for (size_t i = 0; i + 3 < c.px.size(); i += 4) {
		unsigned char* p = &c.px[i];
		if (p[3] == 0) continue;
		bool light = p[0] + p[1] + p[2] > 240;
		const unsigned char* n = light ? HUD : NONE;
		unsigned char a = light ? p[3] : 0;
		for (int k = 0; k < 3; k++) p[k] = n[k];
		p[3] = a;
	}
}

// A line given in screen terms inside a cell that is drawn turned 90 degrees clockwise: the
// screen point (sx, sy) from the cell centre lies at (-sy, sx) in the cell.
void turned_line(ART_canvas& c, float cx, float cy, float sx1, float sy1, float sx2, float sy2, float half)
{
	c.line(cx - sy1, cy + sx1, cx - sy2, cy + sx2, half, HUD);
}

// Ladder: 25 standing cells of 16 x 160, rung i of 60 - 5i degrees; a gap for the symbols in
// the middle, ends bent towards the horizon, dashed below it, the horizon long and whole.
ART_canvas ladder()
{
	const int W = 16, H = 160;
	ART_canvas c(25 * W, H);
	for (int i = 0; i < 25; i++) {
		float cx = W * i + W * 0.5f, cy = H * 0.5f;
		int deg = 60 - 5 * i;
		if (deg == 0) {
			turned_line(c, cx, cy, -78, 0, 78, 0, 0.8f);
			continue;
		}
		float tip = deg > 0 ? -5.0f : 5.0f;
		for (int side : {-1, 1}) {
			float a = 20.0f * side, b = 60.0f * side;
			if (deg > 0) {
				turned_line(c, cx, cy, a, 0, b, 0, 0.8f);
			} else {
				for (float s = 0; s < 1.0f; s += 0.25f)  // dashes
					turned_line(c, cx, cy, a + (b - a) * s, 0, a + (b - a) * (s + 0.15f), 0, 0.8f);
			}
			turned_line(c, cx, cy, b, 0, b, tip, 0.8f);
		}
	}
	return c;
}

// The nine symbols, cells of 32 x 32 (see the symbology: boresight, flight path, reverse,
// lateral and vertical deviation, sideslip reference and indicator, pitch limit, failure flag).
ART_canvas symbols()
{
	ART_canvas c(9 * 32, 32);
	auto ctr = [](int cell) { return 32.0f * cell + 16.0f; };
	float y = 16.0f;
	// 0 boresight, a W, drawn turned.
	float x = ctr(0);
	turned_line(c, x, y, -12, 0, -6, 0, 0.7f);
	turned_line(c, x, y, -6, 0, -3, -5, 0.7f);
	turned_line(c, x, y, -3, -5, 0, 0, 0.7f);
	turned_line(c, x, y, 0, 0, 3, -5, 0.7f);
	turned_line(c, x, y, 3, -5, 6, 0, 0.7f);
	turned_line(c, x, y, 6, 0, 12, 0, 0.7f);
	// 1 flight path marker: a ring with wings and a fin.
	x = ctr(1);
	c.ring(x, y, 4, 5.4f, HUD);
	turned_line(c, x, y, -13, 0, -5, 0, 0.7f);
	turned_line(c, x, y, 5, 0, 13, 0, 0.7f);
	turned_line(c, x, y, 0, 5, 0, 10, 0.7f);
	// 2 reverse motion: a ring with a cross.
	x = ctr(2);
	c.ring(x, y, 4, 5.4f, HUD);
	c.line(x - 7, y - 7, x + 7, y + 7, 0.7f, HUD);
	c.line(x - 7, y + 7, x + 7, y - 7, 0.7f, HUD);
	// 3 lateral deviation: an upright bar; 4 vertical deviation: a bar lying on the screen.
	c.rect((int)ctr(3) - 1, 4, (int)ctr(3) + 2, 28, HUD);
	turned_line(c, ctr(4), y, -10, 0, 10, 0, 1.2f);
	// 5 sideslip reference: two posts; 6 the indicator between them.
	c.rect((int)ctr(5) - 9, 8, (int)ctr(5) - 7, 24, HUD);
	c.rect((int)ctr(5) + 7, 8, (int)ctr(5) + 9, 24, HUD);
	c.rect((int)ctr(6) - 5, 10, (int)ctr(6) + 5, 22, HUD);
	// 7 pitch limit: a bracket open downwards, on the screen.
	x = ctr(7);
	turned_line(c, x, y, -14, 0, -6, 0, 0.7f);
	turned_line(c, x, y, -6, 0, -6, -5, 0.7f);
	turned_line(c, x, y, 6, 0, 14, 0, 0.7f);
	turned_line(c, x, y, 6, 0, 6, -5, 0.7f);
	// 8 attitude failure flag.
	c.rect((int)ctr(8) - 15, 6, (int)ctr(8) + 15, 26, HUD);
	c.rect((int)ctr(8) - 13, 8, (int)ctr(8) + 13, 24, NONE);
	ART_text(c, (int)ctr(8) - 9, 12, "ATT", 1, HUD);
	return c;
}

// The frame over the ladder: corner marks of the clip window.
ART_canvas symbology_frame()
{
	ART_canvas c(240, 220);
	for (int sx : {0, 1})
		for (int sy : {0, 1}) {
			int x = sx ? 239 - 12 : 0, y = sy ? 219 - 1 : 0;
			c.rect(x, y, x + 12, y + 2, HUD);
			int vx = sx ? 238 : 0, vy = sy ? 219 - 12 : 0;
			c.rect(vx, vy, vx + 2, vy + 12, HUD);
		}
	return c;
}

// A digit strip of `rows` rows of 16 cells of 8 x 12; the last cell a tick. The tapes are drawn
// at less than their strip's size, where the zero's slash blurs into a bar across the glyph's
// middle and the zero reads as an eight: their strips take a zero without the slash.
ART_canvas hud_digits(int rows, bool open_zero = false)
{
	ART_canvas c(128, 12 * rows);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < rows; r++) {
		for (int i = 0; i < 14; i++)
			ART_char(c, 8 * i + 1, 12 * r + 2, i == 0 && open_zero ? 'O' : cells[i], 1, HUD);
		c.rect(15 * 8, 12 * r + 5, 15 * 8 + (r == 0 ? 8 : 4), 12 * r + 7, HUD);
	}
	return c;
}

// A digit of the standard glyphs drawn 7 wide and 10 high, lower-left corner at (x, y): its
// outer columns and its top, middle and bottom rows doubled, so that its strokes stay two
// pixels wide where it is drawn at less than its size.
void bold_digit(ART_canvas& c, int x, int y, char ch)
{
	const char* g = ART_glyph(ch);
	if (!g) return;
	int n = (int)std::string(g).size();
	for (int r = 0, top = y + 10; r < 7; r++) {
		int rows = (r == 0 || r == 3 || r == 6) ? 2 : 1;
		top -= rows;
		for (int k = 0, left = x; k < 5; k++) {
			int cols = (k == 0 || k == 4) ? 2 : 1;
			if (r * 5 + k < n && g[r * 5 + k] == '#') c.rect(left, top, left + cols, top + rows, HUD);
			left += cols;
		}
	}
}

// The tapes' drum strip (drum file 13 the speed's, 12 the altitude's): every column holds
// fourteen cells, cell k showing position k - 1, as every drum strip does. The tapes are drawn
// at 0.7 of their size, where the standard glyphs came out 3 pixels wide and misread ("3" as
// "2", "8" as "6", the slashed zero as "8"): here the digits are the bold ones, 7 x 10 in the
// middle of their 16-row cells, the zero open.
ART_canvas hud_drum_strip(int drum, int columns)
{
	double right = 0;
	for (int k = 0; k < columns; k++) right = std::fmax(right, GEO_drum_column(drum, k).right);
	ART_canvas c((int)right, GEO_DRUM_H);
	for (int k = 0; k < columns; k++) {
		GEO_column col = GEO_drum_column(drum, k);
		int lead = (int)std::floor((col.right - col.left - 7.0) * 0.5);
		for (int cell = 0; cell < 14; cell++) {
			int digit = ((cell - 1) % 10 + 10) % 10;
			bold_digit(c, (int)col.left + lead, cell * GEO_DRUM_CELL + 3, digit == 0 ? 'O' : (char)('0' + digit));
		}
	}
	return c;
}

// The heading tape's strip, 2 pixels a degree from -35 to 395: a tick every 5 degrees (long at
// every 10) along the top, a label every 30 degrees below them (N, E, S and W at the cardinal
// points, tens of degrees elsewhere) in letters of twice the standard size: at the HUD's size
// the standard letters were 3 pixels wide, and the two digits ran together.
ART_canvas heading_tape_strip()
{
	const int W = 860;
	ART_canvas c(W, 30);
	for (int h = -35; h <= 395; h += 5) {
		int s = (int)std::lround(W + (h - 395.0) * W / 430.0);
		int len = h % 10 == 0 ? 10 : 5;
		c.rect(s, 30 - len, s + 1, 30, WHITE);
		if (h % 30 == 0) {
			int v = ((h % 360) + 360) % 360 / 10;
			std::string t = v == 0 ? "N" : v == 9 ? "E" : v == 18 ? "S" : v == 27 ? "W" : std::to_string(v);
			ART_text(c, s - 6 * (int)t.size(), 4, t, 2, WHITE);
		}
	}
	return c;
}

// The heading scale's strip: 2 rows of 16 cells of 8 x 16. The scale draws its tick at every
// mark in the same place as the label, so the tick stands above the digits with two blank rows
// between them, over the mark's own column, instead of across the label. The digits keep their
// place a little above the horizon line.
ART_canvas heading_digits()
{
	ART_canvas c(128, 32);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < 2; r++) {
		for (int i = 0; i < 14; i++) ART_char(c, 8 * i + 1, 16 * r + 6, cells[i], 1, HUD);
		c.rect(15 * 8, 16 * r + 1, 15 * 8 + 2, 16 * r + (r == 0 ? 4 : 3), HUD);
	}
	return c;
}

// The re-entry display's 3 x 7 digits, top row first ('#' is ink). Drawn for three columns
// rather than stretched from the 3 x 5 glyphs: a stretched box zero read as a 6, the square 2
// as a Z, the 6 as an E and the 9 as a 5. Round tops and bottoms keep the 0, 6, 8 and 9 apart
// from the square letters, and the point is two by two, as heavy as a stroke.
const char* reentry_digit(char ch)
{
	static const struct { char c; const char* rows; } font[] = {
	    {'0', ".#.#.##.##.##.##.#.#."}, {'1', ".#.##..#..#..#..#.###"}, {'2', ".#.#.#..#..#.#.#..###"},
	    {'3', "##...#..#.##..#..###."}, {'4', "#.##.##.####..#..#..#"}, {'5', "####..##...#..#..###."},
	    {'6', ".###..#..##.#.##.#.#."}, {'7', "###..#..#.#..#.#..#.."}, {'8', ".#.#.##.#.#.#.##.#.#."},
	    {'9', ".#.#.##.#.##..#..###."}, {'.', "...............##.##."}, {'-', ".........###........."},
	    {':', "...##.......##......."},
	};
	for (const auto& g : font)
		if (g.c == ch) return g.rows;
	return nullptr;
}

// The re-entry display's strip: cells 4 units wide, so that a tape's labels end a unit short of
// its ticks at the columns the display gives them, with the 3 x 7 digits above. Cell 15 holds
// the ticks.
ART_canvas narrow_digits(int rows)
{
	ART_canvas c(64, 12 * rows);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < rows; r++) {
		for (int i = 0; i < 14; i++) {
			const char* g = reentry_digit(cells[i]);
			if (!g) continue;
			for (int row = 0; row < 7; row++)
				for (int k = 0; k < 3; k++)
					if (g[row * 3 + k] == '#') c.put(4 * i + k, 12 * r + 8 - row, HUD);
		}
		c.rect(15 * 4, 12 * r + 5, 15 * 4 + (r == 0 ? 4 : 2), 12 * r + 7, HUD);
	}
	return c;
}

// A readout's background: a box round its digits and a label at its left. The digits stand
// with their origin (x0, y0) from the slot's centre and their ink 4 rows below to 4 rows above
// it; the box keeps two blank rows and columns round that ink, whatever row the readout's
// digits take, and the picture stays centred on the slot, so it grows to hold the box.
ART_canvas readout_box(const char* label, float x0, float y0, int places)
{
	int w = 120, mid = 7 + (int)std::fabs(y0), h = 2 * mid;
	ART_canvas c(w, h);
	int bot = mid + (int)y0 - 7, top = bot + 14;
	int left = (int)(w * 0.5f + x0) - 3, right = left + 8 * places + 6;
	c.rect(left, bot, right, bot + 1, HUD);
	c.rect(left, top - 1, right, top, HUD);
	c.rect(left, bot, left + 1, top, HUD);
	c.rect(right - 1, bot, right, top, HUD);
	ART_text(c, left - 6 * (int)std::string(label).size() - 3, bot + 3, label, 1, HUD);
	return c;
}

// The deviation scales: dots every 0.208 of the picture, so 2.5 dots reach 0.52 of it.
void needle_art(bool lateral, ART_canvas& l1, ART_canvas& l2)
{
	const int L = 200, T = 24;
	l1 = lateral ? ART_canvas(L, T) : ART_canvas(T, L);
	for (int d = -2; d <= 2; d++) {
		float at = L * 0.5f + d * L * 0.52f / 2.5f;
		if (lateral) l1.ring(at, T * 0.5f, d == 0 ? 0 : 2, d == 0 ? 1.5f : 3.5f, HUD);
		else l1.ring(T * 0.5f, at, d == 0 ? 0 : 2, d == 0 ? 1.5f : 3.5f, HUD);
	}
	l2 = lateral ? ART_canvas(4, T) : ART_canvas(T, 4);
	l2.rect(0, 0, l2.w, l2.h, HUD);
}

// A text strip of `rows` equal rows of our glyphs, light on clear.
ART_canvas text_rows(int rows, const unsigned char col[4])
{
	ART_canvas c(318, 8 * rows);
	static const char cells[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 53; i++) ART_char(c, 6 * i, 8 * r + 1, cells[i], 1, col);
	return c;
}

ART_canvas dark_face(int w, int h, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(5, 5, w - 5, h - 5, FACE);
	return c;
}

bool hud_kind(int k, ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	if (k < 553 || k > 572) return false;
	base = ART_canvas(8, 8);  // never drawn: the HUD draws its layers over the view
	switch (k) {
	case 553:
		l1 = ART_canvas(260, 230);
		l1.rect(0, 0, l1.w, l1.h, PANE);
		l1.rect(0, l1.h - 3, l1.w, l1.h, HUD);  // the combiner's top rail
		return true;
	case 554:
		l1 = ladder();
		l2 = symbols();
		l3 = symbology_frame();
		l4 = heading_digits();
		return true;
	case 559: needle_art(true, l1, l2); return true;
	case 560: needle_art(false, l1, l2); return true;
	case 562: l1 = readout_box("GS", -10, -4, 4); l4 = hud_digits(4); return true;
	case 563: l1 = readout_box("M", -20, 1, 6); l4 = hud_digits(5); return true;
	case 564: {
		ART_canvas a = readout_box("IN", -16, -1, 4), b = readout_box("MB", -16, -1, 4);
		l1 = ART_canvas(a.w * 2, a.h);
		for (int y = 0; y < a.h; y++)
			for (int x = 0; x < a.w; x++) {
				l1.put(x, y, &a.px[((size_t)y * a.w + x) * 4]);
				l1.put(a.w + x, y, &b.px[((size_t)y * a.w + x) * 4]);
			}
		l4 = hud_digits(4);
		return true;
	}
	case 565: l1 = readout_box("RA", -16, 0, 4); l4 = hud_digits(4); return true;
	case 566: l1 = readout_box("VS", -22, -1, 5); l4 = hud_digits(4); return true;
	case 567:
		l1 = readout_box("KT", -5, -8, 2);
		l4 = hud_digits(2);
		// The wind arrow, pointing down the page as the wind blows. It turns about its centre,
		// 8 above the digits' row, so it is kept short enough to clear the box below it at any
		// direction.
		l2 = ART_canvas(10, 28);
		l2.line(5, 21, 5, 7, 0.8f, HUD);
		l2.line(5, 7, 2, 11, 0.8f, HUD);
		l2.line(5, 7, 8, 11, 0.8f, HUD);
		return true;
	case 568: l1 = readout_box("DH", -12, -4, 4); l4 = hud_digits(4); return true;
	case 558: l1 = heading_tape_strip(); break;
	case 555: case 556:
		// The tapes keep their drawn layers, but each reads its labels from its own number of
		// strip rows: three on the speed tape, five on the altitude tape.
		l4 = hud_digits(k == 555 ? 3 : 5, true);
		l1 = hud_drum_strip(k == 555 ? 13 : 12, k == 555 ? 3 : 4);
		if (k == 555) {
			// The speed tape's labels stand across its tick column, at the long ticks: the
			// label marks those places, so the long tick is left blank instead of striking
			// through the label's digits.
			const unsigned char clear[4] = {0, 0, 0, 0};
			l4.rect(15 * 8, 0, 16 * 8, 12, clear);
		}
		// The speed box is drawn about the slot origin from the tape's tick column over the
		// whole drum (three 14-wide drums centred 24 right, 3 to 45), so no drum column reaches
		// its frame. Its height (20) sets the drum window and the band the tape leaves blank
		// under it; its picture stays within 128 wide, the texture width the tape takes its
		// half-length from.
		if (k == 555) {
			l3 = ART_canvas(98, 20);
			l3.rect(12, 0, 98, 20, HUD);
			l3.rect(15, 3, 95, 17, NONE);
		}
		// The altitude box likewise runs from over its drum (four columns of 10 centred 40 left,
		// -60 to -20) across the tick column to the labels' end (36), in a picture of 128.
		// Its drums count tens of feet, so the box carries the units' zero printed after the
		// last drum: 1,200 ft reads "01200", where the drums alone read "0120".
		if (k == 556) {
			l3 = ART_canvas(128, 20);
			l3.rect(1, 0, 100, 20, HUD);
			l3.rect(4, 3, 97, 17, NONE);
			bold_digit(l3, 45, 5, 'O');  // as the drums' open zero: at size 0.7 a slashed one reads 8
		}
		break;
	case 569: case 570: case 571:
		l1 = ART_canvas(20, 20);
		l1.rect(0, 0, 20, 2, HUD), l1.rect(0, 18, 20, 20, HUD), l1.rect(0, 0, 2, 20, HUD), l1.rect(18, 0, 20, 20, HUD);
		ART_char(l1, 8, 6, k == 569 ? 'O' : k == 570 ? 'M' : 'I', 1, HUD);
		return true;
	case 572: {
		static const char* cells[5] = {"NAV1", "NAV2", "ILS1", "ILS2", "GPS"};
		l1 = ART_canvas(5 * 30, 12);
		for (int i = 0; i < 5; i++) ART_text(l1, 30 * i + 15 - 3 * (int)std::string(cells[i]).size(), 2, cells[i], 1, HUD);
		return true;
	}
	}
	// Tapes, heading displays and the trend keep their drawn layers, turned to HUD green.
	to_green(l1), to_green(l2), to_green(l3), to_green(l4);
	return true;
}

}  // namespace

// The HUD and re-entry kinds' pictures over the defaults; false for any other kind.
bool ART_hud_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                   ART_canvas& l3, ART_canvas& l4)
{
	if (hud_kind(k, base, l1, l2, l3, l4)) return true;
	if (k < 188 || k > 190) return false;
	if (k == 188) {
		base = dark_face(270, 320, bezel);
		l1 = ART_canvas(8, 8);
		l2 = ART_canvas(8, 8);
		l3 = text_rows(4, WHITE);
		l4 = narrow_digits(4);  // tapes and readouts share it: every row holds the digits
		return true;
	}
	base = dark_face(250, 310, bezel);
	int cells = k == 189 ? 2 : 3;
	l1 = ART_canvas(12 * cells, 12);
	// Cell 0 the craft, a wedge pointing up; then the predictor dot; on 190 the trail dot.
	l1.line(6, 10, 2, 2, 0.8f, WHITE);
	l1.line(6, 10, 10, 2, 0.8f, WHITE);
	l1.line(2, 2, 10, 2, 0.8f, WHITE);
	l1.ring(18, 6, 0, 2.5f, AMBER);
	if (cells == 3) l1.ring(30, 6, 0, 1.8f, HUD);
	l2 = ART_canvas(8, 8);
	l3 = ART_canvas(8, 8);
	l4 = text_rows(1, WHITE);
	return true;
}
