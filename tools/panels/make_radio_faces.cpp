// Faces of the radio heads, transponders, audio panels, marker lamps and GPS heads: plates with
// knob pairs (an inner disc in a ring), readout windows and legends at the positions the
// routines use, the switch and button cells in the order they are drawn, lamp cells dark and
// lit, and digit and text strips of the rows they read.
#include <string>

#include "tools/panels/instrument_art.h"

namespace {

const unsigned char R_WHITE[4] = {240, 240, 236, 255}, R_BLACK[4] = {8, 8, 10, 255},
                    R_DARK[4] = {40, 40, 42, 255}, R_GREY[4] = {150, 150, 146, 255},
                    R_AMBER[4] = {255, 176, 40, 255}, R_GREEN[4] = {90, 255, 110, 255},
                    R_BLUE[4] = {70, 120, 255, 255}, R_DIM[4] = {70, 64, 50, 255},
                    R_CLEAR[4] = {0, 0, 0, 0};
// The plates' lesser legends ("NAV2", "ADF", "DME"): a light grey, so that under the night
// flood's red they keep 3:1 to the plate (the knobs' grey fell to 2.1:1 there).
const unsigned char R_LEGEND[4] = {205, 205, 200, 255};

// A plate of w x h in the bezel colour; positions on it are from its centre, y up.
struct plate {
	ART_canvas c;
	float cx, cy;
	plate(int w, int h, const unsigned char bezel[4]) : c(w, h), cx(w * 0.5f), cy(h * 0.5f)
	{
		c.rect(0, 0, w, h, bezel);
		c.rect(1, 1, w - 1, 2, R_DARK);
	}
	// The tuning knob pair at (x, y): an outer ring (of 15 where there is room) and an inner
	// disc of 5.
	void knob(float x, float y, float r = 14.5f)
	{
		c.ring(cx + x, cy + y, 0, r, R_DARK);
		c.ring(cx + x, cy + y, r - 2.5f, r, R_BLACK);
		for (int a = 0; a < 360; a += 30) ART_radial(c, cx + x, cy + y, (float)a, 6, r - 2.5f, 0.6f, R_GREY);
		c.ring(cx + x, cy + y, 0, 5, R_GREY);
		c.ring(cx + x, cy + y, 0, 1.5f, R_DARK);
	}
	// A readout window of `cells` digit cells of 6 from its left edge x, centred on y.
	// A black window about `cells` digits of 6 units whose left edges stand `pitch` apart.
	void window(float x, float y, int cells, int pitch = 6)
	{
		c.rect((int)(cx + x) - 2, (int)(cy + y) - 7, (int)(cx + x) + pitch * (cells - 1) + 6 + 2, (int)(cy + y) + 7,
		       R_BLACK);
	}
	void box(float x1, float y1, float x2, float y2, const unsigned char col[4])
	{
		c.rect((int)(cx + x1), (int)(cy + y1), (int)(cx + x2), (int)(cy + y2), col);
	}
	void legend(float x, float y, const std::string& t, const unsigned char col[4] = R_WHITE)
	{
		ART_centred(c, cx + x, cy + y, t, col);
	}
};

// A strip of `n` square cells of `s`; cell i is drawn by f(canvas, centre x, centre y, i).
template <class F>
ART_canvas cells(int n, int s, F f)
{
	ART_canvas c(n * s, s);
	for (int i = 0; i < n; i++) f(c, i * s + s * 0.5f, s * 0.5f, i);
	return c;
}

// A rotary switch at position p of 3 (OFF, ON, the third), pointer left, up, right.
void rotary(ART_canvas& c, float x, float y, int p, float r)
{
	c.ring(x, y, 0, r, R_DARK);
	c.ring(x, y, r - 1.2f, r, R_GREY);
	ART_radial(c, x, y, -60.0f + 60.0f * p, 0, r - 1, 1.2f, R_WHITE);
}

// A push button with a legend, pressed (darker, sunk) or up.
void button(ART_canvas& c, float x, float y, float h, bool pressed, const std::string& t)
{
	c.rect((int)(x - h), (int)(y - h), (int)(x + h), (int)(y + h), pressed ? R_BLACK : R_GREY);
	c.rect((int)(x - h + 1), (int)(y - h + (pressed ? 1 : 2)), (int)(x + h - 1), (int)(y + h - 1),
	       pressed ? R_DARK : R_DIM);
	if (!t.empty()) ART_centred(c, x, y, t, R_WHITE);
}

// The transfer button: a double arrow.
void transfer(ART_canvas& c, float x, float y, float h, bool pressed)
{
	button(c, x, y, h, pressed, "");
	c.line(x - h + 3, y, x + h - 3, y, 0.7f, R_WHITE);
	c.line(x - h + 3, y, x - h + 6, y + 3, 0.7f, R_WHITE);
	c.line(x + h - 3, y, x + h - 6, y - 3, 0.7f, R_WHITE);
}

// Layer 1 of the flip-flop heads: mode switch OFF, ON, third; transfer pressed, up; STO/TST up,
// pressed. The ADF head has a spare cell 3, transfer pressed (4), up (5), STO/TST up (6), pressed (7).
ART_canvas flip_flop_cells(bool adf)
{
	return cells(adf ? 8 : 7, 24, [adf](ART_canvas& c, float x, float y, int i) {
		int t = adf ? 4 : 3;
		if (i <= 2) rotary(c, x, y, i, 10);
		else if (i < t) rotary(c, x, y, 1, 10);  // the ADF's unused cell repeats the ON position
		else if (i == t) transfer(c, x, y, 6, true);
		else if (i == t + 1) transfer(c, x, y, 6, false);
		else if (i >= t + 2) button(c, x, y, 6, i == t + 3, "");
	});
}

// The flip-flop section with its knob pair at (X, Y), its readouts at (rx, ry) and 10 lower.
void flip_flop_section(plate& p, float X, float Y, float rx, float ry, int readout_cells, const char* name)
{
	p.knob(X, Y);
	p.window(rx, ry, readout_cells);
	p.window(rx, ry - 10, readout_cells);
	p.legend(X - 35, Y - 13, "PWR");
	p.legend(rx + 3.0f * readout_cells, ry + 11, name, R_LEGEND);
}

// A digit strip of 6-unit cells with `rows` rows (the underscore is cell 11).
ART_canvas digits(int rows) { return ART_digit_strip(rows, 6, R_GREEN); }

// A glyph four dots wide, for cells of 5 units.
void narrow_char(ART_canvas& c, int x, int y, char ch, const unsigned char col[4])
{
	ART_narrow_char(c, x, y, ch, col);
}

// A digit strip of 5-unit cells (narrow glyphs), for heads whose labels sit close to their digits.
ART_canvas narrow_digits(int rows)
{
	ART_canvas c(80, 12 * rows);
	static const char cells[] = "0123456789._-:";
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 14; i++) narrow_char(c, 5 * i, 12 * r + 2, cells[i], R_GREEN);
	return c;
}

// ---------------------------------------------------------------- NAV, COM, ADF heads

bool single_head(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l4)
{
	if (k < 215 || k > 230) return false;
	bool ff = k % 2 == 0;
	int kind = (k - 215) / 2;  // 0 NAV1, 1 NAV2, 2 COM1, 3 COM2, 4 NAV/COM1, 5 NAV/COM2, 6 ADF1, 7 ADF2
	bool nav = kind <= 1 || kind == 4 || kind == 5, com = (kind >= 2 && kind <= 5), adf = kind >= 6;
	float F = ff ? 1.0f : 0.0f, nc = nav && com ? 1.0f : 0.0f;
	int w = nav && com ? 160 : (adf && !ff ? 64 : 90), h = ff ? 88 : (adf ? 48 : 64);
	if (nav && com && !ff) w = 140;
	plate p(w, h, bezel);
	std::string n = std::to_string(kind % 2 + 1);
	if (nav) {
		float X = 9 + 6 * F + 40 * nc, Y = -14 - 8 * F, rx = -13 - 10 * F + 40 * nc, ry = 14 + 12 * F;
		if (ff) flip_flop_section(p, X, Y, rx, ry, 6, ("NAV" + n).c_str());
		else p.knob(X, Y), p.window(rx, ry, 6), p.legend(rx + 18, ry - 13, "NAV" + n, R_LEGEND);
	}
	if (com) {
		float X = 9 + 6 * F - 39 * nc, Y = -14 - 8 * F, rx = -13 - 10 * F - 39 * nc, ry = 14 + 12 * F;
		if (ff) flip_flop_section(p, X, Y, rx, ry, 6, ("COM" + n).c_str());
		else p.knob(X, Y), p.window(rx, ry, 6), p.legend(rx + 18, ry - 13, "COM" + n, R_LEGEND);
	}
	if (adf) {
		float X = 15 * F, Y = -10 - 12 * F, rx = -6 - 4 * F, ry = 8 + 17 * F;
		if (ff) {
			flip_flop_section(p, X, Y, rx, ry, 3, ("ADF" + n).c_str());
		} else {
			p.window(rx, ry, 3);
			for (int d = 0; d < 3; d++) {
				float bx = X + 18 * (d - 1);
				p.box(bx - 8, Y - 8, bx + 8, Y + 8, R_DARK);
				p.c.line(p.cx + bx - 7, p.cy + Y + 7, p.cx + bx + 7, p.cy + Y - 7, 0.5f, R_GREY);
				p.legend(bx + 4, Y + 3, "+", R_LEGEND);
				p.legend(bx - 4, Y - 3, "-", R_LEGEND);
			}
			p.legend(rx - 16, ry, "ADF", R_LEGEND);
		}
	}
	base = p.c;
	l1 = ff ? flip_flop_cells(adf) : ART_canvas(8, 8);
	l4 = digits(adf ? 3 : 5);
	return true;
}

// The combined heads: six radio-select buttons, the transfer button, knob and two windows.
bool combined_head(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l4)
{
	if (k != 231 && k != 474) return false;
	bool big = k == 231;
	float s = big ? 10 : 7, sx[3] = {big ? -45.f : -35.f, big ? -18.f : -13.f, 9}, sy[2] = {big ? -6.f : 1.f, big ? -26.f : -11.f};
	float fy = big ? 19 : 13, fx1 = big ? -54 : -46, fx2 = big ? 24 : 10, kx = big ? 54 : 37, ky = big ? -18 : 0;
	plate p(big ? 150 : 110, big ? 80 : 50, bezel);
	p.knob(kx, ky);
	p.window(fx1, fy, 6);
	p.window(fx2, fy, 6);
	static const char* names[6] = {"N1", "N2", "C1", "C2", "A1", "A2"};
	if (!big)  // the small head has its buttons printed; the large one draws them as cells
		for (int i = 0; i < 6; i++) button(p.c, p.cx + sx[i / 2], p.cy + sy[i % 2], s, false, names[i]);
	if (!big) transfer(p.c, p.cx, p.cy + 14, 6, false);
	base = p.c;
	l1 = big ? cells(14, 24, [&](ART_canvas& c, float x, float y, int i) {
		if (i < 12) button(c, x, y, 10, i % 2 == 1, names[i / 2]);
		else if (i < 14) transfer(c, x, y, 8, i == 13);
	}) : ART_canvas(8, 8);
	l2 = ART_canvas(6, 6);  // the select lamp: a green dot
	l2.ring(3, 3, 0, 2.5f, R_GREEN);
	l4 = digits(5);
	return true;
}

// ---------------------------------------------------------------- DME heads

// The label strip: cells 2 KT, 3 NM, 4 MIN, 5 MHZ (0 and 1 unused but not empty).
ART_canvas dme_labels()
{
	// "KT" and "MIN" stand two units right of their cells' middle: the heads set them close
	// after the figures, which they touched ("120KT", "6MIN").
	static const char* t[6] = {"-", "-", "KT", "NM", "MIN", "MHZ"};
	return cells(6, 20, [](ART_canvas& c, float x, float y, int i) {
		ART_centred(c, x + (i == 2 || i == 4 ? 2.0f : 0.0f), y, t[i], R_AMBER);
	});
}

bool dme_head(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l4)
{
	if (k != 235 && k != 236 && k != 237 && k != 238 && k != 454) return false;
	l2 = dme_labels();
	l4 = narrow_digits(5);
	if (k == 236 || k == 238) {
		plate p(90, 88, bezel);
		p.knob(15, -22);
		// Each window holds its figures and the unit the head writes after them (the
		// frequency's "MHZ" 42 units on, the distance's "NM" 40, the speed's "KT" 22, the time's
		// "MIN" 24): windows of five cells left "NM" on the plate and "MIN" across the edge.
		p.box(-34, 24 - 7, 20, 24 + 7, R_BLACK);
		p.box(-34, 12 - 7, 20, 12 + 7, R_BLACK);
		p.legend(-20, -35, "PWR");
		p.legend(-14, 35, "DME", R_LEGEND);
		base = p.c;
		l1 = flip_flop_cells(false);
		return true;
	}
	plate p(170, 44, bezel);
	if (k == 235) {
		p.knob(64, -7);
		p.window(-76, 4, 5), p.window(-22, 4, 5);
		l1 = cells(2, 24, [](ART_canvas& c, float x, float y, int i) {
			button(c, x - 6, y, 5, i == 0, "");
			button(c, x + 6, y, 5, i == 1, "");
		});
		p.legend(32, 12, "FRQ"), p.legend(44, -12, "GS");
	} else if (k == 237) {
		p.window(-76, 4, 5), p.window(-28, 4, 3), p.window(2, 4, 3);
		l1 = cells(2, 32, [](ART_canvas& c, float x, float y, int i) {
			button(c, x - 8, y, 7, i == 0, "1");
			button(c, x + 8, y, 7, i == 1, "2");
		});
	} else {
		p.knob(64, -5);
		// Each window holds its figures and the unit the head writes after them (the distance's
		// "NM" 40 units on, the speed's "KT" 22, the time's "MIN" 24), up to the mode buttons.
		p.window(-76, -4, 8), p.window(-76, 10, 8);
		p.box(-24, 3, 12, 17, R_BLACK);
		// Cells 0-2 the mode buttons with one pressed, 3-4 the NAV select with one pressed.
		l1 = cells(5, 36, [](ART_canvas& c, float x, float y, int i) {
			if (i < 3)
				for (int m = 0; m < 3; m++) button(c, x - 12 + 12 * m, y, 5, m == i, "");
			else
				for (int m = 0; m < 2; m++) button(c, x - 6 + 12 * m, y, 5, m == i - 3, "");
		});
	}
	base = p.c;
	return true;
}

// ---------------------------------------------------------------- transponders

bool transponder(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2, ART_canvas& l4)
{
	if (k != 239 && k != 240 && k != 241 && k != 475) return false;
	// The code digits: a 0 is drawn with the blank cell, which here shows a 0.
	l4 = digits(4);
	for (int r = 0; r < 4; r++) ART_char(l4, 6 * 14, 12 * r + 2, '0', 1, R_GREEN);
	// The reply light in the left half of layer 2; the right half stays dark.
	l2 = ART_canvas(16, 8);
	l2.ring(4, 4, 0, 3.5f, R_AMBER);
	// The mode knob's cells: the positions the art has, pointer stepping clockwise.
	auto mode_cells = [](int n, const int* names) {
		return [n, names](ART_canvas& c, float x, float y, int i) {
			c.ring(x, y, 0, 9, R_DARK);
			ART_radial(c, x, y, -90.0f + 180.0f * i / (n - 1), 0, 9, 1.2f, names[i] == 4 ? R_AMBER : R_WHITE);
		};
	};
	if (k == 239 || k == 475) {
		static const int names[4] = {0, 1, 2, 4};
		l1 = cells(4, 24, mode_cells(4, names));
	} else if (k == 241) {
		static const int names[5] = {0, 1, 2, 3, 4};
		l1 = cells(5, 24, mode_cells(5, names));
	} else {
		// 0-3 the mode knob OFF, SBY, ON, ALT; 4-5 the 1/2 selector; 6-7 IDENT and TEST up, pressed.
		static const int names[4] = {0, 1, 2, 3};
		auto knob = mode_cells(4, names);
		l1 = cells(8, 24, [knob](ART_canvas& c, float x, float y, int i) {
			if (i < 4) knob(c, x, y, i);
			else if (i < 6) c.ring(x, y, 0, 6, R_DARK), ART_radial(c, x, y, i == 4 ? -45.f : 45.f, 0, 6, 1, R_WHITE);
			else button(c, x, y, 7, i == 7, "");
		});
	}
	if (k == 239) {
		plate p(150, 50, bezel);
		button(p.c, p.cx - 68, p.cy + 8, 7, false, "ID");
		for (float x : {-37.f, -14.f, 9.f, 32.f}) p.box(x - 10, -21, x + 10, -1, R_DARK), p.window(x - 1, 10, 1);
		base = p.c;
	} else if (k == 240) {
		plate p(100, 80, bezel);
		p.knob(16, -21, 8.5f);  // the IDENT and TEST buttons stand inside its outer square
		p.window(-25, 17, 4, 10);  // the code's digits 10 apart, as the head sets them
		p.legend(28, 33, "1 2", R_LEGEND);
		base = p.c;
	} else {
		bool big = k == 241;
		float s = big ? 7 : 5, xs[3] = {big ? -30.f : -41.f, big ? -16.f : -27.f, big ? -2.f : -13.f};
		float ys[3] = {big ? 11.f : 10.f, big ? -4.f : 0.f, big ? -19.f : -10.f};
		plate p(big ? 130 : 100, big ? 64 : 40, bezel);
		static const char* keys[9] = {"1", "2", "3", "4", "5", "6", "7", "0", "C"};
		for (int i = 0; i < 9; i++) button(p.c, p.cx + xs[i % 3], p.cy + ys[i / 3], s, false, keys[i]);
		p.window(big ? 27 : 12, big ? 12 : 8, 4, 8);  // the code's digits 8 apart, as the keypad sets them
		float ix = big ? 17 : 4, iy = big ? -15 : -9;
		button(p.c, p.cx + ix, p.cy + iy, big ? 7 : 5, false, big ? "ID" : "I");
		base = p.c;
	}
	return true;
}

// ---------------------------------------------------------------- audio panel and markers

bool audio(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2)
{
	if (k < 211 || k > 214) return false;
	if (k >= 213) {
		// Marker lamps: outer blue, middle amber, inner white.
		plate p(40, 16, bezel);
		for (float x : {-11.f, 0.f, 11.f}) p.c.ring(p.cx + x, p.cy, 0, 5, R_BLACK);
		base = p.c;
		const unsigned char* col[3] = {R_BLUE, R_AMBER, R_WHITE};
		l2 = cells(3, 10, [col](ART_canvas& c, float x, float y, int i) { c.ring(x, y, 0, 4.5f, col[i]); });
		return true;
	}
	static const char* names[8] = {"C1", "C2", "N1", "N2", "A1", "A2", "DM", "MK"};
	bool ga = k == 211;
	base = plate(ga ? 150 : 170, ga ? 32 : 24, bezel).c;
	// Cells 2i dark and 2i + 1 lit of each source; then VOL, the power lamp and ALL on kind 211.
	l1 = cells(ga ? 22 : 16, 16, [](ART_canvas& c, float x, float y, int i) {
		if (i < 16) {
			c.rect((int)x - 7, (int)y - 7, (int)x + 7, (int)y + 7, i % 2 ? R_AMBER : R_DARK);
			ART_centred(c, x, y, names[i / 2], i % 2 ? R_BLACK : R_GREY);
		} else if (i == 18 || i == 19) {
			c.ring(x, y, 0, 4, i == 19 ? R_GREEN : R_DARK);
		} else {
			button(c, x, y, 7, i % 2 == 1, i < 18 ? "V" : "A");
		}
	});
	return true;
}

// ---------------------------------------------------------------- GPS heads

bool gps(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l4)
{
	if (k < 232 || k > 234) return false;
	struct pt { float x, y; };
	const pt b232[4] = {{64, 12}, {64, -3}, {64, -18}, {64, -33}}, b233[4] = {{-65, 25}, {-65, 10}, {-65, -5}, {-65, -20}};
	const pt k232[4] = {{53, 30}, {73, 30}, {63, 20}, {63, 40}}, k233[4] = {{15, -45}, {35, -45}, {-5, -45}, {-25, -45}};
	const pt k234[4] = {{0, -16}, {50, -16}, {25, -33}, {25, -16}};
	const pt t[3] = {{-7, -4}, {17, -6}, {10, -4}};
	static const char* types[4] = {"APT", "VOR", "NDB", "FIX"};
	int i = k - 232;
	plate p(170, i == 2 ? 90 : 100, bezel);
	// The screen behind the text rows, from the name line down to the deviation line.
	p.box(t[i].x - 70, t[i].y - 14, t[i].x + 56, t[i].y + 28, R_BLACK);
	const pt* kn = i == 0 ? k232 : (i == 1 ? k233 : k234);
	static const char* arrows[4] = {"<", ">", "+", "-"};
	for (int r = 0; r < 4; r++) {
		p.c.ring(p.cx + kn[r].x, p.cy + kn[r].y, 0, 5.5f, R_DARK);
		p.legend(kn[r].x, kn[r].y, arrows[r], R_LEGEND);
	}
	if (i < 2) {
		const pt* b = i == 0 ? b232 : b233;
		for (int r = 0; r < 4; r++) button(p.c, p.cx + b[r].x, p.cy + b[r].y, 7, false, "");
		l1 = cells(2, 12, [](ART_canvas& c, float x, float y, int n) { c.ring(x, y, 0, 3.5f, n ? R_GREEN : R_DARK); });
	} else {
		const pt b[4] = {{-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}};
		for (int r = 0; r < 4; r++) button(p.c, p.cx + b[r].x, p.cy + b[r].y, 7, false, types[r]);
		l1 = cells(4, 24, [](ART_canvas& c, float x, float y, int n) { ART_centred(c, x, y, types[n], R_GREEN); });
	}
	base = p.c;
	// The text strip: 53 cells of 5 in two rows (row 0 green, row 1 amber), narrow glyphs, so
	// that the fields fit between their fixed positions.
	l4 = ART_canvas(265, 16);
	static const char chars[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%()-_+=|:<.>,/`*";
	for (int r = 0; r < 2; r++)
		for (int n = 0; n < 53; n++) narrow_char(l4, 5 * n, 8 * r + 1, chars[n], r == 0 ? R_GREEN : R_AMBER);
	return true;
}

}  // namespace

// The faces of the radio stack's kinds; false for other kinds.
bool ART_radio_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                     ART_canvas& l3, ART_canvas& l4)
{
	ART_canvas n1(8, 8), n2(8, 8), n4(8, 8);
	bool done = single_head(k, bezel, base, n1, n4) || combined_head(k, bezel, base, n1, n2, n4) ||
	            dme_head(k, bezel, base, n1, n2, n4) || transponder(k, bezel, base, n1, n2, n4) ||
	            audio(k, bezel, base, n1, n2) || gps(k, bezel, base, n1, n4);
	if (!done) return false;
	l1 = n1, l2 = n2, l4 = n4;
	l3 = ART_canvas(8, 8);
	return true;
}
