// Pictures of the glass airspeed and altitude tapes with their drums, and of the glass heading
// displays (tape, arc and rose). The drum columns, tick steps and scales come from the drum
// files' geometry; the rose offset and pixels per dot from the heading displays' spec files.
#include <cmath>
#include <string>

#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char T_WHITE[4] = {240, 240, 236, 255}, T_BACK[4] = {20, 24, 34, 210},
                    T_BLACK[4] = {4, 6, 10, 255}, T_MAGENTA[4] = {240, 90, 230, 255},
                    T_CYAN[4] = {80, 210, 240, 255}, T_AMBER[4] = {255, 176, 40, 255},
                    T_RED[4] = {230, 40, 30, 255}, T_GREEN[4] = {90, 255, 110, 255},
                    T_GREY[4] = {120, 122, 126, 255}, ART_CLEAR[4] = {0, 0, 0, 0};

const int CW = 6;  // digit cell width: the tapes' label and tick columns are set by it

// The digit strip of a tape: `rows` rows of 16 cells of 6 x 12, the digits in every row; cell
// 15 holds the ticks, long in row 0 and short in row 1, standing on the side `right` or left.
ART_canvas tape_digits(int rows, bool right)
{
	ART_canvas c = ART_digit_strip(rows, CW, T_WHITE);
	int x = 15 * CW;
	c.rect(x, 5, x + CW, 7, T_WHITE);
	if (rows > 1) c.rect(right ? x + CW - 3 : x, 12 + 5, right ? x + CW : x + 3, 12 + 7, T_WHITE);
	return c;
}

// A readout box of the cells of layer 2: the box, its outline (with the fixed digits that
// follow the drums), and a notch towards the tick side.
void readout_cells(ART_canvas& c, int cell_w, int x1, int x2, int notch, const char* fixed)
{
	int h = c.h, cx = cell_w / 2;
	c.rect(cx + x1, 0, cx + x2, h, T_BLACK);
	int tip = notch > 0 ? x2 + 6 : x1 - 6, base = notch > 0 ? x2 : x1;
	for (int d = 0; d <= 6; d++) {
		int x = base + (notch > 0 ? d : -d);
		c.rect(cx + x, h / 2 - (6 - d), cx + x + 1, h / 2 + (6 - d), T_BLACK);
	}
	int o = cell_w;  // cell 1: the outline and the fixed digits
	c.rect(o + cx + x1, 0, o + cx + x2, 1, T_WHITE), c.rect(o + cx + x1, h - 1, o + cx + x2, h, T_WHITE);
	c.rect(o + cx + x1, 0, o + cx + x1 + 1, h, T_WHITE);
	if (notch > 0) c.rect(o + cx + x2 - 1, 0, o + cx + x2, h / 2 - 6, T_WHITE), c.rect(o + cx + x2 - 1, h / 2 + 6, o + cx + x2, h, T_WHITE);
	else c.rect(o + cx + x2 - 1, 0, o + cx + x2, h, T_WHITE);
	c.line(o + cx + base, h / 2 - 6.5f, o + cx + tip, h / 2, 0.5f, T_WHITE);
	c.line(o + cx + base, h / 2 + 6.5f, o + cx + tip, h / 2, 0.5f, T_WHITE);
	(void)tip;
	if (fixed) ART_text(c, o + cx + x2 - 2 - 6 * (int)std::string(fixed).size(), h / 2 - 3, fixed, 1, T_WHITE);
}

// The airspeed tape: labels right-aligned at x 1, ticks from x 7, the drum of three columns at
// (-9, 0), the bug and the speed limits beside the ticks; the backdrop 64 wide (its texture
// width is the tape's half-length) and 128 high.
void airspeed(ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	l3 = ART_canvas(64, 128);
	l3.rect(0, 0, 64, 128, T_BACK);
	l4 = tape_digits(4, false);
	const int cw = 48;
	l2 = ART_canvas(5 * cw, 20);
	GEO_column first = GEO_drum_column(11, 0), last = GEO_drum_column(11, 2);
	int half = (int)(last.right - first.left) / 2;
	readout_cells(l2, cw, -9 - half - 2, -9 + half + 2, 1, nullptr);
	int cx = 2 * cw + cw / 2;  // cell 2: the bug, a notch beside the ticks
	l2.rect(cx + 14, 4, cx + 16, 16, T_MAGENTA), l2.rect(cx + 16, 4, cx + 20, 7, T_MAGENTA), l2.rect(cx + 16, 13, cx + 20, 16, T_MAGENTA);
	l2.rect(3 * cw + cw / 2 + 14, 0, 3 * cw + cw / 2 + 17, 20, T_RED);    // cell 3: above the never-exceed speed
	l2.rect(4 * cw + cw / 2 + 14, 0, 4 * cw + cw / 2 + 17, 20, T_AMBER);  // cell 4: below the stall speed
}

// The altitude tape: ticks at x -29, labels of six places to x 13, the drum of four columns
// of tens of feet at (6, 0) with its fixed 0, the altitude bug and the ground marker.
void altitude(ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	l3 = ART_canvas(64, 128);
	l3.rect(0, 0, 64, 128, T_BACK);
	l4 = tape_digits(6, true);
	const int cw = 72;
	l2 = ART_canvas(6 * cw, 20);
	GEO_column first = GEO_drum_column(10, 0), last = GEO_drum_column(10, 3);
	int half = (int)(last.right - first.left) / 2;
	readout_cells(l2, cw, 6 - half - 2, 6 + half + 9, -1, "0");
	int cx = 2 * cw + cw / 2;  // cell 2: the altitude bug, left of the ticks
	l2.rect(cx - 31, 4, cx - 29, 16, T_MAGENTA), l2.rect(cx - 35, 4, cx - 29, 7, T_MAGENTA), l2.rect(cx - 35, 13, cx - 29, 16, T_MAGENTA);
	cx = 3 * cw + cw / 2;  // cell 3: the ground, a line with hatching below
	l2.rect(cx - 30, 9, cx + 30, 11, T_AMBER);
	for (int x = -30; x < 30; x += 5) l2.line(cx + x, 9, cx + x - 5, 0, 0.5f, T_AMBER);
}

// A glyph turned a degrees clockwise about (cx, cy): each canvas pixel near it reads the glyph.
void turned_char(ART_canvas& c, float cx, float cy, float a, char ch, const unsigned char col[4])
{
	const char* g = ART_glyph(ch);
	if (!g) return;
	float r = a * 3.14159265f / 180.0f, s = std::sin(r), co = std::cos(r);
	for (int y = (int)cy - 6; y <= (int)cy + 6; y++)
		for (int x = (int)cx - 6; x <= (int)cx + 6; x++) {
			float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
			float u = dx * co - dy * s + 2.5f, v = dx * s + dy * co + 3.5f;  // back to the glyph
			int gu = (int)std::floor(u), gv = (int)std::floor(v);
			if (gu < 0 || gu > 4 || gv < 0 || gv > 6) continue;
			if (g[(6 - gv) * 5 + gu] == '#') c.put(x, y, col);
		}
}

// A compass card of ring radius r in a square of side n: ticks every 5 degrees, long every 10,
// the headings every 30 turned with the card.
ART_canvas card(int n, float r, bool headings = true)
{
	ART_canvas c(n, n);
	float m = n * 0.5f;
	c.ring(m, m, r - 1, r, T_WHITE);
	for (int a = 0; a < 360; a += 5) ART_radial(c, m, m, (float)a, r - (a % 10 ? 4 : 8), r, 0.5f, T_WHITE);
	for (int a = 0; headings && a < 360; a += 30) {
		int v = a / 10;
		std::string t = v == 0 ? "N" : v == 9 ? "E" : v == 18 ? "S" : v == 27 ? "W" : std::to_string(v);
		float rr = r - 16, s = std::sin(a * 0.0174533f), co = std::cos(a * 0.0174533f);
		float w = 6.0f * (float)t.size() - 1;
		for (size_t i = 0; i < t.size(); i++) {
			float off = -w / 2 + 2.5f + 6.0f * i;  // along the tangent
			turned_char(c, m + rr * s + off * co, m + rr * co - off * s, (float)a, t[i], T_WHITE);
		}
	}
	return c;
}

// The nine pointer cells, each 14 wide and as high as the card, drawn about their centres:
// course arrow and bar (NAV cyan, GPS magenta), the deviation dots `dot` apart, to and from
// flags, the track diamond and the heading bug on the ring.
ART_canvas pointer_cells(int n, float r, float dot)
{
	const int w = 14;
	ART_canvas c(9 * w, n);
	float cy = n * 0.5f, bar = 1.4f * dot;
	auto cx = [&](int i) { return i * w + w * 0.5f; };
	for (int i : {0, 5}) {
		const unsigned char* col = i ? T_MAGENTA : T_CYAN;
		c.line(cx(i), cy + bar + 3, cx(i), cy + r - 12, 1.0f, col);
		c.line(cx(i), cy - bar - 3, cx(i), cy - r + 4, 1.0f, col);
		for (int d = 0; d <= 5; d++) c.line(cx(i) - 5 + d, cy + r - 17 + d, cx(i) + 5 - d, cy + r - 17 + d, 0.5f, col);
	}
	for (int i : {1, 6}) c.line(cx(i), cy - bar, cx(i), cy + bar, 1.0f, i == 6 ? T_MAGENTA : T_CYAN);
	for (int d = -2; d <= 2; d++)
		if (d) c.ring(cx(2), cy + dot * d, 1.2f, 2.6f, T_WHITE);
	for (int d = 0; d <= 4; d++) {
		c.line(cx(3) - 4 + d, cy + 0.5f * r + d, cx(3) + 4 - d, cy + 0.5f * r + d, 0.5f, T_WHITE);  // to
		c.line(cx(4) - 4 + d, cy - 0.5f * r - d, cx(4) + 4 - d, cy - 0.5f * r - d, 0.5f, T_WHITE);  // from
	}
	for (int d = 0; d <= 3; d++)  // track: a diamond just inside the ring
		c.line(cx(7) - d, cy + r - 9 + (3 - d), cx(7) + d, cy + r - 9 + (3 - d), 0.5f, T_GREEN),
		    c.line(cx(7) - d, cy + r - 9 - (3 - d), cx(7) + d, cy + r - 9 - (3 - d), 0.5f, T_GREEN);
	c.rect((int)cx(8) - 5, (int)(cy + r), (int)cx(8) - 1, (int)(cy + r + 5), T_MAGENTA);  // bug: a notch on the ring
	c.rect((int)cx(8) + 1, (int)(cy + r), (int)cx(8) + 5, (int)(cy + r + 5), T_MAGENTA);
	return c;
}

// The aircraft symbol at (x, y) and a lubber mark at (x, top).
void aircraft_and_lubber(ART_canvas& c, float x, float y, float top)
{
	c.line(x, y - 8, x, y + 8, 1.0f, T_WHITE);
	c.line(x - 8, y + 2, x + 8, y + 2, 1.0f, T_WHITE);
	c.line(x - 3, y - 7, x + 3, y - 7, 0.8f, T_WHITE);
	c.line(x, top, x, top - 6, 1.2f, T_AMBER);
}

}  // namespace

// Pictures of the glass tapes and heading displays; false for every other kind.
bool ART_glass_tapes(int k, ART_canvas& l1, ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	if (k == 170) {
		airspeed(l2, l3, l4);  // the drum strip (layer 1) is drawn from the drum file as it stands
		return true;
	}
	if (k == 171) {
		altitude(l2, l3, l4);
		return true;
	}
	if (k == 167) {  // the heading tape keeps its strip; a frame whose lubber mark stands above
		// the labels; the three markers, 30 high
		l3 = ART_canvas(100, 34);
		l3.rect(0, 0, 100, 34, T_GREY);
		l3.rect(2, 2, 98, 32, ART_CLEAR);
		l3.rect(49, 22, 51, 34, T_RED);
		l2 = ART_canvas(3 * 12, 30);
		for (int d = 0; d <= 3; d++)
			l2.line(6 - d, 5 + (3 - d), 6 + d, 5 + (3 - d), 0.5f, T_GREEN), l2.line(6 - d, 5 - (3 - d), 6 + d, 5 - (3 - d), 0.5f, T_GREEN);
		l2.rect(12 + 1, 24, 12 + 5, 30, T_MAGENTA), l2.rect(12 + 7, 24, 12 + 11, 30, T_MAGENTA);
		l2.line(24 + 6, 2, 24 + 6, 28, 0.8f, T_CYAN);
		return true;
	}
	if (k == 168 || k == 169) {
		GEO_gauge g = GEO_gauge_numbers(k);
		float dot = (float)g.v[6];
		bool arc = k == 168;
		int n = arc ? 200 : 128;
		float r = arc ? 90.0f : 56.0f;
		// The full rose's headings are written upright by the display over a card of ticks, from
		// the digit strip and a fourth row of the letters N, E, S and W: printed on the card and
		// turned with it, those below its middle read upside down or as fragments at 1x.
		l1 = card(n, r, arc);
		l2 = pointer_cells(n, r, dot);
		l4 = ART_digit_strip(arc ? 3 : 4, 8, T_WHITE);
		if (!arc)
			for (int i = 0; i < 4; i++) {
				l4.rect(8 * i, 12 * 3, 8 * i + 8, 12 * 4, ART_CLEAR);
				ART_char(l4, 8 * i + (8 - 5) / 2, 12 * 3 + 2, "NESW"[i], 1, T_WHITE);
			}
		if (arc) {  // the window: a backdrop the rose's top shows in, its centre below it
			l3 = ART_canvas(200, 110);
			l3.rect(0, 0, 200, 110, T_BACK);
			float cy = 55 + (float)g.v[1];
			aircraft_and_lubber(l3, 100, cy, 109);
			l3.rect(0, 0, 200, 1, T_GREY), l3.rect(0, 109, 200, 110, T_GREY);
		} else {  // drawn over the rose: a lubber mark and the aircraft, clear elsewhere
			l3 = ART_canvas(128, 128);
			aircraft_and_lubber(l3, 64, 64, 127);
		}
		return true;
	}
	return false;
}
