// Faces of the small flight instruments, clocks and autopilot panel, each drawn with the law
// its instrument routine turns the needle by, so that a needle at a value points at its mark:
// G-meter 17 degrees per g from -90 at 0 g; angle-of-attack dial 90 - 6 x alpha; variometer
// -90 + 0.16 degrees per ft/min; clock hands 30 degrees an hour, 6 a minute. Also the
// multi-cell pictures the autopilot panel, selectors and clocks step through.
#include <cmath>
#include <string>

#include "tools/panels/instrument_art.h"

namespace {

const unsigned char W_[4] = {240, 240, 236, 255}, K_[4] = {8, 8, 10, 255}, C_[4] = {0, 0, 0, 0},
                    A_[4] = {255, 176, 40, 255}, G_[4] = {90, 255, 110, 255},
                    D_[4] = {40, 40, 42, 255}, R_[4] = {220, 40, 30, 255};

const float PI_F = 3.14159265f;

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Text centred on (x, y).
void text_at(ART_canvas& c, float x, float y, const std::string& t, int scale, const unsigned char col[4])
{
	int w = (int)t.size() * 6 * scale - scale;
	ART_text(c, (int)std::lround(x - w * 0.5f), (int)std::lround(y - 3.5f * scale), t, scale, col);
}

// A round face with a bezel; marks are added by the caller.
ART_canvas round_face(int size, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	float m = size * 0.5f;
	c.ring(m, m, 0, m - size / 32.0f, K_);
	c.ring(m, m, m - size / 32.0f, m, bezel);
	return c;
}

// A mark at clockwise angle a (degrees from straight up) from radius r1 to r2.
void mark(ART_canvas& c, float a, float r1, float r2, float half, const unsigned char col[4])
{
	float m = c.w * 0.5f, s = std::sin(a * PI_F / 180.0f), k = std::cos(a * PI_F / 180.0f);
	c.line(m + r1 * s, m + r1 * k, m + r2 * s, m + r2 * k, half, col);
}

void label(ART_canvas& c, float a, float r, const std::string& t, const unsigned char col[4])
{
	float m = c.w * 0.5f;
	text_at(c, m + r * std::sin(a * PI_F / 180.0f), m + r * std::cos(a * PI_F / 180.0f), t, 1, col);
}

// The clock's hour numerals, laid out for the size the panels show the clock (0.7, the
// trainer's and the airliners'): drawn there in our glyphs pixel for pixel (ART_put_design),
// where glyphs drawn at full size lost rows and columns to the panel's nearest-pixel scaling
// (12 read "13", 1 "L", 10 ".0", 9 "S"). Each numeral stands as far out as its box keeps within
// radius `inside` (full-picture pixels, clear of the minute ticks) at its hour's angle;
// neighbours that come within five shown pixels (a word's gap) are moved apart along the circle.
void clock_numerals(ART_canvas& c, float inside, float sz)
{
	ART_canvas d((int)(c.w * sz), (int)(c.h * sz));
	const float m = c.w * 0.5f * sz, in = inside * sz, hh = 3.5f, apart = 5.0f;
	float ang[13], hw[13], x[13], y[13];
	auto place = [&](int h) {
		float sa = std::sin(ang[h] * PI_F / 180.0f), ca = std::cos(ang[h] * PI_F / 180.0f), r = in;
		while (r > 5.0f && std::hypot(std::fabs(r * sa) + hw[h], std::fabs(r * ca) + hh) > in) r -= 0.25f;
		x[h] = m + r * sa, y[h] = m + r * ca;
	};
	auto gap = [&](int a, int b) {
		float across = std::fabs(x[a] - x[b]) - hw[a] - hw[b], up = std::fabs(y[a] - y[b]) - 2 * hh;
		return across > 0 && up > 0 ? std::hypot(across, up) : std::fmax(across, up);
	};
	for (int h = 1; h <= 12; h++) {
		ang[h] = h * 30.0f;
		hw[h] = (6.0f * std::to_string(h).size() - 1.0f) * 0.5f;
		place(h);
	}
	for (int pass = 0; pass < 40; pass++)
		for (int h = 1; h <= 12; h++) {
			int n = h % 12 + 1;  // the next hour clockwise
			if (gap(h, n) >= apart) continue;
			ang[h] -= 0.5f, ang[n] += 0.5f;
			place(h), place(n);
		}
	for (int h = 1; h <= 12; h++)
		ART_text(d, (int)std::lround(x[h] - hw[h]), (int)std::lround(y[h] - hh), std::to_string(h), 1, W_);
	ART_put_design(c, d, sz);
}

// Needles side by side, cell i of `lens.size()`, pivot at each cell's centre, pointing up.
ART_canvas needles(int h, const float* len, const float* half, const unsigned char* const* col, int n)
{
	ART_canvas c(12 * n, h);
	for (int i = 0; i < n; i++) {
		c.line(12 * i + 6, h * 0.5f, 12 * i + 6, h * 0.5f + len[i], half[i], col[i]);
		c.ring(12 * i + 6, h * 0.5f, 0, 2.5f, W_);
	}
	return c;
}

ART_canvas one_needle(float len)
{
	float l[1] = {len}, h[1] = {1.4f};
	const unsigned char* c[1] = {W_};
	return needles((int)(2 * len + 4), l, h, c, 1);
}

ART_canvas cover(int size, const unsigned char bezel[4])
{
	ART_canvas c(size, size);
	c.ring(size * 0.5f, size * 0.5f, size * 0.5f - size / 32.0f, size * 0.5f, bezel);
	c.ring(size * 0.5f, size * 0.5f, 0, 3, D_);  // the needle's hub
	return c;
}

// Buttons or lamps of n cells, each 32 x 32 with a short label: dark, amber, then green.
ART_canvas labelled_cells(int n, const std::string& t, bool round)
{
	ART_canvas c(32 * n, 32);
	for (int i = 0; i < n; i++) {
		const unsigned char* fill = i == 0 ? D_ : (i == 1 ? A_ : G_);
		if (round) c.ring(32 * i + 16, 16, 0, 14, fill);
		else c.rect(32 * i + 2, 4, 32 * i + 30, 28, fill);
		text_at(c, 32 * i + 16, 16, t, 1, i == 0 ? W_ : K_);
	}
	return c;
}

// A selector knob of n positions: the pointer of cell i at -60 + 120 i / (n - 1) degrees.
ART_canvas selector_cells(int n)
{
	ART_canvas c(32 * n, 32);
	for (int i = 0; i < n; i++) {
		float a = n > 1 ? (-60.0f + 120.0f * i / (n - 1)) * PI_F / 180.0f : 0.0f;
		c.ring(32 * i + 16, 16, 0, 10, D_);
		c.line(32 * i + 16, 16, 32 * i + 16 + 13 * std::sin(a), 16 + 13 * std::cos(a), 1.6f, W_);
	}
	return c;
}

// The chronometer's strip: 16 cells of 10 x 16 in two rows (the tens place in row 1, the units
// in row 0), the digits bold ones, 7 x 10, from the cell's second column and its fourth row.
// The panels show the chronometer at 0.7 and 0.9, where the standard glyphs of 8-unit cells
// came out 3 pixels wide and blurred: the slashed zero read "8". Here every zero is open, and
// the leading-zero cell (14) shows one too, so a time reads "00:05". The colon is two 2 x 2
// dots in its cell's first two columns: the chronometer sets it a word's gap from the digits
// on either side (hours at -23, the colon at -1, minutes at 3).
ART_canvas chrono_digits()
{
	const int CW = 10, RH = 16;
	ART_canvas c(16 * CW, 2 * RH);
	// Digits drawn on the 7 x 10 grid itself, top row first, where the bold standard glyph
	// blurred at 0.9: the bold O's round corners (its top and foot 3 of 7 columns) faded to
	// half ink and the zero thinned to a diamond that read "4"; the bold 5's one-row stem and
	// the 8's narrow waist ran into zeros. Here the zero's top and foot span 5 columns, the
	// 5's stem and its bowl's side are two rows or more and its foot stays open at the left,
	// and the 8's lower bowl is the wider.
	static const struct { char ch; const char* rows; } own[] = {
	    {'0', ".#####."
	          ".#####."
	          "##...##"
	          "##...##"
	          "##...##"
	          "##...##"
	          "##...##"
	          "##...##"
	          ".#####."
	          ".#####."},
	    {'5', "#######"
	          "#######"
	          "##....."
	          "##....."
	          "######."
	          ".....##"
	          ".....##"
	          ".....##"
	          "######."
	          "#####.."},
	    {'8', ".#####."
	          "##...##"
	          "##...##"
	          "##...##"
	          ".#####."
	          "#######"
	          "##...##"
	          "##...##"
	          "#######"
	          ".#####."},
	};
	static const char cells[] = "0123456789._-:0";
	for (int r = 0; r < 2; r++)
		for (int i = 0; i < 15; i++) {
			int x = CW * i, y = RH * r + 3;
			const char* rows = nullptr;
			for (const auto& o : own)
				if (o.ch == cells[i]) rows = o.rows;
			if (cells[i] == ':') {
				c.rect(x, y + 2, x + 2, y + 4, G_);
				c.rect(x, y + 6, x + 2, y + 8, G_);
			} else if (rows) {
				for (int k = 0; k < 70; k++)
					if (rows[k] == '#') c.rect(x + 1 + k % 7, y + 9 - k / 7, x + 2 + k % 7, y + 10 - k / 7, G_);
			} else {
				ART_bold_char(c, x + 1, y, cells[i], G_);
			}
		}
	return c;
}

// The timers' strip: 16 cells of 5 x 12 in two rows, narrow digits. The timers set their two
// number pairs and the colon between them 2 and 5 units apart (hours at -14, the colon at -2,
// minutes at 3), where 8-unit cells ran the colon into the digits ("8= 1"). The colon stands in
// its cell's left columns, three blank columns from the digits on either side; the leading-zero
// cell (14) shows a zero, so a time reads "08:01", not "8: 1".
ART_canvas timer_digits()
{
	const int cw = 5;
	ART_canvas c(16 * cw, 24);
	static const char cells[] = "0123456789._-";
	for (int r = 0; r < 2; r++) {
		for (int i = 0; i < 13; i++) ART_narrow_char(c, cw * i, 12 * r + 2, cells[i], G_);
		ART_narrow_char(c, cw * 14, 12 * r + 2, '0', G_);
		c.rect(cw * 13, 12 * r + 2, cw * 13 + 2, 12 * r + 4, G_);  // the colon's dots, 2 x 2
		c.rect(cw * 13, 12 * r + 6, cw * 13 + 2, 12 * r + 8, G_);
	}
	return c;
}

// The autopilot's digit windows (speed, heading, altitude, vertical speed): where their digits
// start, how many digit places (strip rows) each has, and the width of one digit cell.
const int AP_WINDOW_X[4] = {-10, -10, -20, -15}, AP_ROWS[4] = {3, 3, 5, 4}, AP_CELL = 6;

// The engage button's label from its picture name: "ott_ATR_eng_GA" gives "ATR".
std::string ap_label(const std::string& path)
{
	size_t a = path.find("ott_");
	if (a == std::string::npos) return "";
	a += 4;
	if (path.compare(a, 4, "ann_") == 0) a += 4;
	size_t b = path.find_first_of("_.", a);
	std::string t = path.substr(a, b - a);
	for (char& ch : t) ch = (char)toupper((unsigned char)ch);
	if (t == "WINGLEV") t = "LVL";
	return t.size() > 4 ? t.substr(0, 4) : t;
}

int selector_positions(int k)
{
	switch (k) {
	case 5: return 6;
	case 24: case 26: case 416: return 2;
	case 25: case 27: case 37: case 403: case 369: case 370: case 6: case 393: return 3;
	case 438: case 398: case 394: case 395: case 439: case 415: return 4;
	case 28: return 7;
	case 488: case 396: return 5;
	case 38: case 422: return 2;
	case 34: case 35: return 5;
	}
	if (k >= 423 && k <= 428) return 3;
	if (k >= 429 && k <= 432) return 4;
	if (k == 433) return 5;
	return 0;
}

}  // namespace

// Draws the kinds whose faces follow their own laws; false leaves the kind to the plain drawing.
bool ART_flight_faces(int k, const std::string& path, const unsigned char bezel[4], ART_canvas& base,
                      ART_canvas& l1, ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	// The G-meter's and the angle-of-attack dial's numerals and legends are laid out at the size
	// the orbiter shows them: drawn at full size and scaled by nearest pixels, the 8 read "0",
	// the 10 "1C", the 30 "D3" and the "AOA" three strokes.
	if (k == 329) {  // G-meter: 17 degrees per g, 0 g at -90
		base = round_face(128, bezel);
		ART_design text(base, ART_shown_size(k));  // the numerals and the legend at the shown size
		for (int g = -4; g <= 10; g++) {
			float a = 17.0f * g - 90.0f;
			// The ticks stand out near the rim: the negative numerals at the foot of the scale
			// need the room to stand a word's gap apart.
			mark(base, a, 50, g % 2 == 0 ? 57 : 54, g % 2 == 0 ? 1.6f : 0.8f, g == 1 ? A_ : W_);
			if (g % 2 == 0) text.on_circle(a, 42, 50, 3, std::to_string(g), W_);
		}
		text.centred(84, 42, "G", W_);  // a bold G read as a 6
		text.lay_over(base);
		l2 = one_needle(52);
		l3 = cover(128, bezel);
		return true;
	}
	if (k == 378) {  // angle of attack: 90 - 6 degrees per degree of attack
		base = round_face(128, bezel);
		ART_design text(base, ART_shown_size(k));
		for (int a = -10; a <= 30; a += 5) {
			float ang = 90.0f - 6.0f * a;
			mark(base, ang, 46, a % 10 == 0 ? 56 : 52, a % 10 == 0 ? 1.6f : 0.8f, W_);
			if (a % 10 == 0) text.on_circle(ang, 40, 46, 3, std::to_string(a), W_);
		}
		text.centred(44, 36, "AOA", W_);  // in the lower left, which the scale leaves free
		text.lay_over(base);
		l2 = one_needle(52);
		l3 = cover(128, bezel);
		return true;
	}
	if (k == 437) {  // approach indexer: high chevron, on-speed ring, low chevron
		base = ART_canvas(40, 64);
		base.rect(0, 0, 40, 64, bezel);
		base.rect(4, 4, 36, 60, K_);
		l2 = ART_canvas(60, 16);
		l2.line(4, 12, 10, 4, 1.5f, G_);  // low: chevron pointing up
		l2.line(10, 4, 16, 12, 1.5f, G_);
		l2.ring(30, 8, 4, 6.5f, A_);       // on speed
		l2.line(44, 4, 50, 12, 1.5f, R_);  // high: chevron pointing down
		l2.line(50, 12, 56, 4, 1.5f, R_);
		return true;
	}
	if (k == 337 || k == 397) {  // variometer: -90 + 0.16 degrees per ft/min, +-800
		base = round_face(128, bezel);
		for (int v = -800; v <= 800; v += 100) {
			float a = -90.0f + v * 256.0f / 1600.0f;
			mark(base, a, 46, v % 200 == 0 ? 56 : 52, v % 200 == 0 ? 1.6f : 0.8f, W_);
			if (v % 400 == 0) label(base, a, 36, std::to_string(std::abs(v) / 100), W_);
		}
		text_at(base, 64, 84, k == 337 ? "TE" : "TE-", 1, W_);
		l2 = one_needle(52);
		l3 = cover(128, bezel);
		return true;
	}
	if (k == 339) {  // stall lamp
		base = ART_canvas(40, 24);
		base.rect(0, 0, 40, 24, bezel);
		base.rect(3, 3, 37, 21, D_);
		l1 = ART_canvas(34, 18);
		l1.rect(0, 0, 34, 18, R_);
		text_at(l1, 17, 9, "STALL", 1, W_);
		return true;
	}
	if (k == 340 || k == 341) {  // clock: 30 degrees an hour, 6 a minute
		base = round_face(128, bezel);
		for (int m = 0; m < 60; m++) mark(base, m * 6.0f, 53, m % 5 == 0 ? 59 : 56, m % 5 == 0 ? 1.6f : 0.6f, W_);
		clock_numerals(base, 48.0f, 0.7f);  // clear of the hour ticks' round ends
		float len[3] = {54, 50, 32}, half[3] = {0.7f, 1.4f, 2.2f};
		const unsigned char* col[3] = {R_, W_, W_};
		l2 = needles(112, len, half, col, 3);  // cells: second, minute, hour
		l3 = cover(128, bezel);
		return true;
	}
	if (k == 342) {  // chronometer: two digit rows, four buttons, the timer's seconds hand
		base = round_face(128, bezel);
		// The two windows about their rows' digits (y 15 and -18, ink from 3 below to 7 above).
		base.rect(34, 64 + 8, 94, 64 + 26, D_);
		base.rect(34, 64 - 25, 94, 64 - 7, D_);
		for (int s = 0; s < 60; s += 5) mark(base, s * 6.0f, 56, 60, 0.8f, W_);
		static const char* names[4] = {"ST", "LU", "RS", "DT"};
		l1 = ART_canvas(24 * 8, 24);
		for (int i = 0; i < 8; i++) {
			l1.ring(24 * i + 12, 12, 0, i % 2 ? 9 : 11, i % 2 ? A_ : D_);
			text_at(l1, 24 * i + 12, 12, names[i / 2], 1, W_);
		}
		// The seconds hand is a pointer round the rim, outside the windows' corners (radius 40):
		// a hand from the pivot crossed the digits, and at rest (pointing up) hid the colon.
		l2 = ART_canvas(36, 120);
		l2.line(6, 60 + 42, 6, 60 + 58, 1.0f, R_);
		l4 = chrono_digits();
		return true;
	}
	if (k >= 343 && k <= 346) {  // timers: one digit row, two buttons, the mode annunciator
		base = ART_canvas(80, 64);
		base.rect(0, 0, 80, 64, bezel);
		base.rect(6, 30, 74, 56, K_);
		l1 = ART_canvas(20 * 4, 20);
		for (int i = 0; i < 4; i++) l1.ring(20 * i + 10, 10, 0, i % 2 ? 7 : 8, i % 2 ? A_ : D_);
		if (k >= 345) {
			static const char* modes[4] = {"UT", "LT", "DT", "ET"};
			int first = k == 345 ? 1 : 0, n = k == 345 ? 3 : 4;
			l3 = ART_canvas(16 * n, 10);
			for (int i = 0; i < n; i++) text_at(l3, 16 * i + 8, 5, modes[first + i], 1, A_);
		}
		l4 = timer_digits();
		return true;
	}
	if (has(path, "autopilot engage:")) {
		l1 = labelled_cells(3, ap_label(path), false);
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		return true;
	}
	if (has(path, "autopilot annunciators:")) {
		l1 = labelled_cells(2, ap_label(path), false);
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		return true;
	}
	if (k == 495) {  // bank-angle ring, one cell per setting
		base = ART_canvas(56, 56);
		base.rect(0, 0, 56, 56, bezel);
		l1 = ART_canvas(56 * 7, 56);
		for (int i = 0; i < 7; i++) {
			l1.ring(56 * i + 28, 28, 14, 26, D_);
			text_at(l1, 56 * i + 28, 48, i == 0 ? "A" : std::to_string(5 * i), 1, A_);
			l1.ring(56 * i + 28, 28, 0, 9, W_);
		}
		return true;
	}
	if ((k >= 290 && k <= 293) || (k >= 592 && k <= 595)) {  // digit windows: one row a place
		// The digits start at the window's origin (x0, y0) in cells 6 wide, one more cell for a
		// Mach point, a minus sign one cell to the left; the selector knob of 290-293 turns at 26.
		int i = k >= 592 ? k - 592 : k - 290;
		bool efis = k >= 592;
		int x0 = efis ? AP_WINDOW_X[i] + 6 : AP_WINDOW_X[i], y0 = efis ? 0 : 1;
		int W = 80, H = 32, cx = W / 2, cy = H / 2;
		base = ART_canvas(W, H);
		base.rect(0, 0, W, H, bezel);
		int lo = x0 - (i == 3 ? AP_CELL : 0) - 2, hi = x0 + AP_CELL * (AP_ROWS[i] + (i == 0)) + 2;
		base.rect(cx + lo, cy + y0 - 8, cx + hi, cy + y0 + 8, K_);
		if (efis) {
			l1 = ART_canvas(60, 24);
			l1.rect(0, 0, 60, 24, K_);
		} else {
			base.ring(cx + 26, cy, 0, 9, D_);  // the selector knob, clear of the digits
			base.ring(cx + 26, cy, 0, 6, bezel);
		}
		l4 = ART_digit_strip(AP_ROWS[i], AP_CELL, G_);
		return true;
	}
	if (k == 25) {  // course source: the knob's three positions named where its pointer stands
		l1 = selector_cells(3);
		base = ART_canvas(72, 44);
		base.rect(0, 0, 72, 44, bezel);
		const char* const names[3] = {"NAV1", "NAV2", "GPS"};  // pointer at -60, 0 and +60 degrees
		const int xs[3] = {2, 27, 56}, ys[3] = {28, 37, 28};
		for (int i = 0; i < 3; i++)
			for (int c = 0; names[i][c]; c++) ART_narrow_char(base, xs[i] + 5 * c, ys[i], names[i][c], W_);
		return true;
	}
	if (int n = selector_positions(k)) {
		l1 = selector_cells(n);
		base = ART_canvas(32, 32);
		base.rect(0, 0, 32, 32, bezel);
		return true;
	}
	(void)l3;
	return false;
}
