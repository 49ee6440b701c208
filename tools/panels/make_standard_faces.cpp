// Faces of the standard flight instruments drawn with the instruments' own laws: the attitude
// card at the cards' pixels per degree, the altimeter's numerals at 0.36 degrees a foot, and
// the vertical speed dials' marks where their needle laws point.
#include <cmath>
#include <cstdio>
#include <string>

#include "panel/p_std_laws.h"
#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"
#include "tools/world_tex/world_tex.h"

namespace {

const unsigned char WHITE[4] = {240, 240, 236, 255}, BLACK[4] = {8, 8, 10, 255},
                    CLEAR[4] = {0, 0, 0, 0}, AMBER[4] = {255, 176, 40, 255},
                    SKY[4] = {48, 112, 196, 255}, EARTH[4] = {120, 78, 40, 255},
                    MAGENTA[4] = {230, 60, 210, 255}, RED[4] = {220, 40, 30, 255},
                    GREEN_[4] = {90, 255, 110, 255}, DARK_[4] = {30, 30, 32, 255};
const float PI = 3.14159265358979f;

// Text centred on (x, y).
void centred(ART_canvas& c, float x, float y, const std::string& s, int scale, const unsigned char col[4])
{
	int w = (int)s.size() * 6 * scale - scale, h = 7 * scale;
	ART_text(c, (int)std::lround(x - w * 0.5f), (int)std::lround(y - h * 0.5f), s, scale, col);
}

// A point at radius r and angle a (degrees clockwise from up) about the canvas centre.
void polar(const ART_canvas& c, float r, float a, float* x, float* y)
{
	*x = c.w * 0.5f + r * std::sin(a * PI / 180.0f);
	*y = c.h * 0.5f + r * std::cos(a * PI / 180.0f);
}

void tick(ART_canvas& c, float r1, float r2, float a, float half, const unsigned char col[4])
{
	float x1, y1, x2, y2;
	polar(c, r1, a, &x1, &y1);
	polar(c, r2, a, &x2, &y2);
	c.line(x1, y1, x2, y2, half, col);
}

// A face of the standard size with its bezel ring.
ART_canvas face(const unsigned char bezel[4])
{
	ART_canvas c(128, 128);
	c.ring(64, 64, 0, 60, BLACK);
	c.ring(64, 64, 60, 64, bezel);
	return c;
}

// Needle cells pointing up from the centre of 128 x 128 cells: (length, half width, colour).
struct needle {
	float len, half;
	const unsigned char* col;
	bool tip;  // a triangle at the tip
};

ART_canvas needles(const needle* n, int count)
{
	ART_canvas c(128 * count, 128);
	for (int i = 0; i < count; i++) {
		float cx = 128 * i + 64;
		if (n[i].len <= 0) {  // a hub
			c.ring(cx, 64, 0, n[i].half, n[i].col);
			continue;
		}
		c.line(cx, 64, cx, 64 + n[i].len, n[i].half, n[i].col);
		if (n[i].tip)
			for (int k = 0; k < 6; k++) c.line(cx - 6 + k, 64 + n[i].len - 8 + k, cx + 6 - k, 64 + n[i].len - 8 + k, 0.6f, n[i].col);
		c.ring(cx, 64, 0, 3, n[i].col);
	}
	return c;
}

// ---- attitude -------------------------------------------------------------------------

bool is_flat_horizon(int k)
{
	switch (k) {
	case 520: case 90: case 521: case 460: case 522: case 448: case 91: case 92: case 93: case 523: case 524:
		return true;
	}
	return false;
}

// The horizon card: sky over earth about the centre row, the pitch ladder every 5 degrees at
// the cards' pixels per degree, long and numbered every 10; w wide, the ladder in the middle.
ART_canvas horizon_card(int w = 128)
{
	const float k = ADI_card_px_per_deg;
	ART_canvas c(w, 1024);
	float mid = 512.0f, m = w * 0.5f;
	c.rect(0, 512, w, 1024, SKY);
	c.rect(0, 0, w, 512, EARTH);
	c.rect(0, 511, w, 513, WHITE);
	for (int p = -90; p <= 90; p += 5) {
		if (p == 0) continue;
		float y = mid + p * k;
		float half = p % 10 == 0 ? 18.0f : 9.0f;
		c.line(m - half, y, m + half, y, 0.7f, WHITE);
		if (p % 10 == 0 && std::abs(p) <= 30) {
			std::string n = std::to_string(std::abs(p));
			centred(c, m - half - 9, y, n, 1, WHITE);
			centred(c, m + half + 9, y, n, 1, WHITE);
		}
	}
	return c;
}

// Roll scale turned with the card: marks at 10, 20, 30 and 60 degrees, triangles at 45.
ART_canvas roll_scale()
{
	ART_canvas c(128, 128);
	for (int a : {-60, -30, -20, -10, 10, 20, 30, 60}) tick(c, 50, (a % 30 == 0) ? 58 : 55, (float)a, 1.0f, WHITE);
	for (int a : {-45, 45}) {
		float x, y;
		polar(c, 54, (float)a, &x, &y);
		c.ring(x, y, 0, 2.2f, WHITE);
	}
	// The zero mark, a triangle pointing down at the top.
	for (int i = 0; i < 6; i++) c.line(64 - 6 + i, 58 - i, 64 + 6 - i, 58 - i, 0.6f, WHITE);
	return c;
}

// Bezel over everything (the card slides in a square clip), with the fixed roll index at the
// top: opaque outside radius 58.
ART_canvas horizon_bezel(const unsigned char bezel[4])
{
	ART_canvas c(128, 128);
	c.rect(0, 0, 128, 128, bezel);
	c.ring(64, 64, 0, 58, CLEAR);
	for (int i = 0; i < 5; i++) c.line(64 - 5 + i, 50 + i, 64 + 5 - i, 50 + i, 0.6f, AMBER);
	return c;
}

// Six cells: the miniature aircraft, the one for a single-cue director, the single-cue bars,
// the roll and the pitch bars of the double cue, and the gyro-off flag (pivot at the centre,
// lying 45 degrees left of up so that it stands upright when swung in).
ART_canvas horizon_cells()
{
	ART_canvas c(6 * 128, 256);
	float cy = 128;
	// 0: wings and a dot.
	c.line(64 - 40, cy, 64 - 12, cy, 1.6f, AMBER);
	c.line(64 + 12, cy, 64 + 40, cy, 1.6f, AMBER);
	c.ring(64, cy, 0, 3, AMBER);
	// 1: a delta for the single cue.
	for (int i = 0; i < 12; i++) c.line(128 + 64 - 36 + 3 * i, cy - i, 128 + 64 + 36 - 3 * i, cy - i, 0.6f, AMBER);
	// 2: the single-cue bars, a wide V above the centre.
	c.line(256 + 64 - 44, cy - 10, 256 + 64, cy + 4, 1.4f, MAGENTA);
	c.line(256 + 64 + 44, cy - 10, 256 + 64, cy + 4, 1.4f, MAGENTA);
	// 3 and 4: the double-cue bars.
	c.line(384 + 64, cy - 40, 384 + 64, cy + 40, 1.2f, MAGENTA);
	c.line(512 + 64 - 40, cy, 512 + 64 + 40, cy, 1.2f, MAGENTA);
	// 5: the flag.
	for (int d = 56; d <= 80; d++)
		for (int s = -7; s <= 7; s++) {
			float a = -45.0f * PI / 180.0f;
			float x = 640 + 64 + d * std::sin(a) + s * std::cos(a), y = cy + d * std::cos(a) - s * std::sin(a);
			c.put((int)x, (int)y, (d / 6) % 2 ? RED : WHITE);
		}
	return c;
}

// The glass attitude element's window, 108 by 112: it fits between the primary display's tapes
// and below their labels.
const int GLASS_AH_W = 108, GLASS_AH_H = 112;

// The glass attitude element's roll scale, turned with the card: marks at 10, 20, 30, 45 and 60
// degrees each side and a triangle pointing down at zero, inside the window's height.
ART_canvas glass_roll_scale()
{
	ART_canvas c(128, 128);
	for (int a : {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60}) tick(c, 44, (a % 30 == 0) ? 52 : 49, (float)a, 0.8f, WHITE);
	for (int i = 0; i < 6; i++) c.line(64 - 6 + i, 64 + 50 - i, 64 + 6 - i, 64 + 50 - i, 0.6f, WHITE);
	return c;
}

// The glass attitude element's seven cells: the six of the round horizons and, last, the slip
// brick standing under the fixed roll pointer, moved sideways by the slip.
ART_canvas glass_horizon_cells()
{
	ART_canvas six = horizon_cells(), c(7 * 128, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 6 * 128; x++) c.put(x, y, six.px.data() + ((size_t)y * six.w + x) * 4);
	c.rect(768 + 64 - 7, 128 + 31, 768 + 64 + 7, 128 + 35, WHITE);
	return c;
}

// The glass attitude element's frame, drawn over everything and setting the clip: clear inside
// a thin grey outline, with the fixed roll pointer pointing up at the scale.
ART_canvas glass_horizon_frame()
{
	const unsigned char GREY[4] = {150, 150, 156, 255};
	const int w = GLASS_AH_W, h = GLASS_AH_H, x = w / 2, y = h / 2;
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, GREY);
	c.rect(1, 1, w - 1, h - 1, CLEAR);
	for (int i = 0; i < 6; i++) c.line(x - 6 + i, y + 37 + i, x + 6 - i, y + 37 + i, 0.6f, WHITE);
	return c;
}

// The ball of the all-attitude indicator, longitude across and colatitude up from the lowest
// point (the ball's first row wraps its bottom): earth below the horizon, sky above it, and a
// ladder every 30 degrees.
ART_canvas ball_texture()
{
	ART_canvas c(256, 128);
	c.rect(0, 0, 256, 64, EARTH);
	c.rect(0, 64, 256, 128, SKY);
	c.rect(0, 63, 256, 65, WHITE);
	for (int p = 1; p < 6; p++) c.rect(0, p * 128 / 6, 256, p * 128 / 6 + 1, WHITE);
	for (int l = 0; l < 12; l++) c.rect(l * 256 / 12, 0, l * 256 / 12 + 1, 128, WHITE);
	return c;
}

// The globe's map: the Earth as the world textures draw it, longitude 0 at the middle column.
ART_canvas globe_texture()
{
	ART_image map = WT_earth_map(128);
	ART_canvas c(map.w, map.h);
	for (int y = 0; y < map.h; y++)
		for (int x = 0; x < map.w; x++) {
			const uint8_t* p = map.at(x, y);
			unsigned char px[4] = {p[0], p[1], p[2], 255};
			c.put(x, y, px);
		}
	return c;
}

// ---- altimeter ------------------------------------------------------------------------

bool is_round_altimeter(int k) { return (k >= 94 && k <= 99) || k == 525 || k == 526; }

// The dials with digit windows: an altitude window above the pivot and the millibar and inch
// windows below it, 40 units apart.
bool has_drums(int k) { return (k >= 97 && k <= 99) || k == 526; }

// Numerals 0 to 9 where the long needle points at each hundred feet, ticks every 20 ft. On the
// dials with digit windows the numerals stand further out (43), so that the 3, 4, 6 and 7 keep
// clear of the pressure windows' frames, and the "ALT" the altitude window would cover is left
// out.
// The numerals are laid out at the size the shipped panels show the dial (ART_shown_size): the
// big jets' and the orbiter's drum altimeter drawn at full size and scaled by nearest pixels
// read 3 as "=", 6 as "F", 7 as "/" and 9 as "s".
ART_canvas altimeter_face(int k, const unsigned char bezel[4])
{
	ART_canvas c = face(bezel);
	ART_design text(c, ART_shown_size(k));
	float r = has_drums(k) ? 43.0f : 40.0f;
	for (int ft = 0; ft < 1000; ft += 20) {
		float a = ALT_default_angle((float)ft, 0);
		bool hundred = ft % 100 == 0;
		// On the dials with windows the hundreds' ticks are a little shorter: the numerals keep
		// a blank pixel from them at the shown size and still clear the windows' frames.
		const float inner = has_drums(k) ? 51.0f : 49.0f;
		tick(c, hundred ? inner : 53, 59, a, hundred ? 1.2f : 0.6f, WHITE);
		if (hundred) text.on_circle(a, r, inner, 3, std::to_string(ft / 100), WHITE);
	}
	if (!has_drums(k)) text.centred(64, 88, "ALT", WHITE);
	text.lay_over(c);
	return c;
}

// The frames of the digit windows, one cell each, 60 wide: cell 0 about the altitude drums
// (`digits` columns of 14, a 2-unit frame), cells 1 and 2 about the four pressure columns of
// 8 (a 1-unit frame), each centred in its cell and clear outside its frame. The picture's
// height (16) sets the rows of the drums the windows show: the glyph's seven rows and a
// blank row above and below.
ART_canvas altimeter_windows(int digits, const unsigned char bezel[4])
{
	const int CW = 60, H = 16;
	ART_canvas c(3 * CW, H);
	auto window = [&](int cell, int inner_w, int edge) {
		int x0 = CW * cell + (CW - inner_w) / 2 - edge, x1 = x0 + inner_w + 2 * edge;
		int y0 = edge == 2 ? 0 : 1, y1 = H - y0;
		c.rect(x0, y0, x1, y1, bezel);
		c.rect(x0 + edge, y0 + edge, x1 - edge, y1 - edge, CLEAR);
	};
	window(0, 14 * digits, 2);
	window(1, 4 * GEO_PRESS_W, 1);
	window(2, 4 * GEO_PRESS_W, 1);
	return c;
}

ART_canvas altimeter_needles()
{
	const needle n[4] = {{54, 1.2f, WHITE, false}, {34, 2.6f, WHITE, false}, {58, 0.6f, WHITE, true}, {0, 4, WHITE, false}};
	return needles(n, 4);
}

// ---- vertical speed -------------------------------------------------------------------

// The dial's marks: zero at the left, climb above, descent below, each where the needle law
// points; numerals in thousands of feet a minute.
// The numerals and legends are laid out at the size the shipped panels show the dial: at the
// orbiter's size the 1 read ":" and "UP" "LΓ".
ART_canvas vsi_face(int k, const unsigned char bezel[4])
{
	ART_canvas c = face(bezel);
	ART_design text(c, ART_shown_size(k));
	// The legends first, a word's gap apart; a numeral that would come within a word's gap of
	// another or of them is left out (the 6000 ft/min dials close their scale up at the top).
	text.centred(80, 70, "UP", WHITE);
	text.centred(80, 46, "DN", WHITE);
	int top = (k == 122 || k == 124 || k == 127) ? 2000 : (k == 123 ? 3000 : (k == 125 || k == 128 ? 5000 : 6000));
	for (int fpm = 0; fpm <= top; fpm += 100)
		for (int sign : {1, -1}) {
			if (sign < 0 && fpm == 0) continue;
			float a = 0;
			VVI_dial_law(k, (float)(sign * fpm), &a);
			float screen = a - 90.0f;  // the needle adds -90 so that zero points left
			bool big = fpm % 1000 == 0 || (top <= 3000 && fpm % 500 == 0);
			if (!big && top > 3000 && fpm > 1000 && fpm % 500 != 0) continue;
			tick(c, big ? 49 : 54, 59, screen, big ? 1.1f : 0.6f, WHITE);
			bool label = fpm % 1000 == 0 || (top <= 2000 && fpm == 500) || (top > 3000 && fpm == 500);
			if (label && (fpm > 0 || sign > 0)) {
				char buf[8];
				if (fpm % 1000 == 0) std::snprintf(buf, sizeof buf, "%d", fpm / 1000);
				else std::snprintf(buf, sizeof buf, ".%d", (fpm % 1000) / 100);
				text.on_circle(screen, 40, 49, 2, buf, WHITE, 5);
			}
		}
	text.lay_over(c);
	return c;
}

ART_canvas vsi_cells()
{
	const needle n[3] = {{56, 1.2f, WHITE, true}, {0, 5, WHITE, false}, {0, 0, AMBER, false}};
	ART_canvas c = needles(n, 3);
	// The target marker: a notch at the rim of cell 2.
	for (int i = 0; i < 6; i++) c.line(256 + 64 - 5 + i, 64 + 52 + i, 256 + 64 + 5 - i, 64 + 52 + i, 0.7f, AMBER);
	return c;
}

// ---- heading cards and navigation indicators -------------------------------------------

// A compass card of radius r on a 128 x 128 canvas: ticks every 5 degrees, long every 10,
// headings every 30 (N, E, S, W and tens of degrees), upright; without the headings where the
// instrument writes them itself.
ART_canvas compass_card(float r, bool headings = true)
{
	ART_canvas c(128, 128);
	for (int a = 0; a < 360; a += 5) tick(c, r - (a % 10 ? 4 : 7), r, (float)a, a % 10 ? 0.5f : 0.9f, WHITE);
	for (int a = 0; a < 360 && headings; a += 30) {
		std::string t = a == 0 ? "N" : a == 90 ? "E" : a == 180 ? "S" : a == 270 ? "W" : std::to_string(a / 10);
		float x, y;
		polar(c, r - 15, (float)a, &x, &y);
		centred(c, x, y, t, 1, WHITE);
	}
	return c;
}

// The fixed cover of heading instruments: the lubber mark at the top and the aircraft.
ART_canvas heading_cover(float r)
{
	ART_canvas c(128, 128);
	for (int i = 0; i < 6; i++) c.line(64 - 5 + i, 64 + r + 2 - i, 64 + 5 - i, 64 + r + 2 - i, 0.6f, AMBER);
	c.line(64, 52, 64, 76, 1.2f, AMBER);
	c.line(52, 68, 76, 68, 1.2f, AMBER);
	c.line(58, 55, 70, 55, 1.0f, AMBER);
	return c;
}

// n cells of w x h.
ART_canvas cells(int n, int w, int h) { return ART_canvas(n * w, h); }

// A triangle of half base b pointing along (dx, dy) with its tip at (x, y).
void arrow_head(ART_canvas& c, float x, float y, float dx, float dy, float len, float b, const unsigned char col[4])
{
	for (float t = 0; t <= len; t += 0.5f) {
		float w = b * t / len, cx = x - dx * t, cy = y - dy * t;
		c.line(cx - dy * w, cy + dx * w, cx + dy * w, cy - dx * w, 0.5f, col);
	}
}

// A digit strip of `rows` rows like the read-outs use: 16 cells of 8 x 12 per row.
ART_canvas digits(int rows)
{
	ART_canvas c(128, 12 * rows);
	static const char glyphs[] = "0123456789._-:";
	for (int r = 0; r < rows; r++)
		for (int i = 0; i < 14; i++) ART_char(c, 8 * i + 1, 12 * r + 2, glyphs[i], 1, WHITE);
	return c;
}

void heading_faces(int k, const std::string& path, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1,
                   ART_canvas& l2, ART_canvas& l3, ART_canvas& l4)
{
	bool hsi = k >= 110 && k <= 118;
	bool vor = k == 131 || k == 132 || k == 480 || k == 481;
	float r = hsi ? 52.0f : 56.0f;
	base = face(bezel);
	// The HSI writes its card's headings upright, from the seventh row of its digit strip: turned
	// with the card and scaled by nearest pixels, the numerals fell into fragments and W and E
	// read as other letters.
	l1 = compass_card(r, !hsi);
	l3 = heading_cover(r);
	if (k == 109 || k == 479 || k == 528) {
		l2 = ART_canvas(128, 128);  // the heading bug: a notch on the rim
		l2.rect(58, 64 + 53, 70, 64 + 60, AMBER);
		l2.rect(62, 64 + 53, 66, 64 + 60, CLEAR);
		return;
	}
	if (vor) {
		l3 = ART_canvas(128, 128);
		for (int d = -5; d <= 5; d++) {
			if (!d) continue;
			l3.ring(64 + 12.0f * d, 64, 0, 1.6f, WHITE);
			l3.ring(64, 64 + 12.0f * d, 0, 1.6f, WHITE);
		}
		for (int i = 0; i < 6; i++) l3.line(64 - 5 + i, 64 + r + 2 - i, 64 + 5 - i, 64 + r + 2 - i, 0.6f, AMBER);
		l2 = cells(6, 128, 128);
		l2.line(64, 64 - 40, 64, 64 + 40, 1.2f, WHITE);        // the localizer bar
		l2.line(192, 64 - 40, 192, 64 + 40, 1.2f, WHITE);      // the glideslope bar, turned to lie flat
		centred(l2, 256 + 64, 64, "TO", 1, WHITE);
		centred(l2, 384 + 64, 64, "FR", 1, WHITE);
		l2.rect(512 + 56, 58, 512 + 72, 70, RED);
		centred(l2, 512 + 64, 64, "GS", 1, WHITE);
		l2.rect(640 + 52, 58, 640 + 76, 70, RED);
		centred(l2, 640 + 64, 64, "NAV", 1, WHITE);
		return;
	}
	if (hsi) {
		// Ten cells of 100 x 128: the course arrow over the first two, the deviation bar, TO and
		// FROM, the bug, the two source lights, the glideslope pointer and its flag.
		l2 = cells(10, 100, 128);
		l2.line(100, 64 - 48, 100, 64 - 28, 1.3f, AMBER);
		l2.line(100, 64 + 28, 100, 64 + 40, 1.3f, AMBER);
		arrow_head(l2, 100, 64 + 52, 0, 1, 12, 5, AMBER);
		l2.line(250, 64 - 26, 250, 64 + 26, 1.3f, AMBER);
		arrow_head(l2, 350, 64 + 26, 0, 1, 8, 5, WHITE);
		arrow_head(l2, 450, 64 - 26, 0, -1, 8, 5, WHITE);
		l2.rect(544, 64 + 46, 556, 64 + 52, AMBER);
		l2.ring(650, 64, 0, 4, GREEN_);
		centred(l2, 750, 64, "2", 1, AMBER);
		arrow_head(l2, 856, 64, 1, 0, 8, 4, AMBER);
		l2.rect(894, 58, 906, 70, RED);
		// Six rows of digits for the read-outs, the seventh the card's letters N, E, S and W.
		l4 = digits(7);
		l4.rect(0, 12 * 6, l4.w, 12 * 7, CLEAR);
		for (int i = 0; i < 4; i++) ART_char(l4, 8 * i + 1, 12 * 6 + 2, "NESW"[i], 1, WHITE);
		return;
	}
	// ADF and RMI needles: a single bar and a double bar with arrow heads.
	l2 = cells(2, 128, 128);
	l2.line(64, 64 - 48, 64, 64 + 40, 1.3f, AMBER);
	arrow_head(l2, 64, 64 + 50, 0, 1, 10, 5, AMBER);
	l2.line(192 - 3, 64 - 48, 192 - 3, 64 + 40, 0.8f, GREEN_);
	l2.line(192 + 3, 64 - 48, 192 + 3, 64 + 40, 0.8f, GREEN_);
	arrow_head(l2, 192, 64 + 50, 0, 1, 10, 6, GREEN_);
	if (k >= 154 && k <= 156) {  // the source buttons: VOR and ADF for each needle
		l4 = cells(4, 28, 16);
		const char* t[4] = {"VOR", "ADF", "VOR", "ADF"};
		for (int i = 0; i < 4; i++) {
			l4.rect(28 * i, 0, 28 * i + 28, 16, bezel);
			centred(l4, 28 * i + 14, 8, t[i], 1, i % 2 ? AMBER : WHITE);
		}
	}
	(void)path;
}

// The turn coordinator: the aircraft symbol stored with its wings upright (the routine turns
// it a quarter turn), the ball, and the level and standard-rate marks.
void turn_face(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l2, ART_canvas& l3)
{
	base = face(bezel);
	for (int a : {90, 105, 270, 255}) tick(base, 46, 58, (float)a, 1.2f, WHITE);
	centred(base, 40, 40, "L", 1, WHITE);
	centred(base, 88, 40, "R", 1, WHITE);
	// The ball's tube along its arc (radius 60 about (0, 35), lowest at -25).
	for (float s = -20; s <= 20; s += 0.5f) {
		float x = 64 - 60 * std::sin(s * PI / 180.0f), y = 64 + 60 - 60 * std::cos(s * PI / 180.0f) - 25;
		base.ring(x, y, 0, 7, DARK_);
	}
	l2 = cells(2, 128, 128);
	l2.line(64, 64 - 44, 64, 64 + 44, 1.5f, WHITE);
	l2.line(64, 64, 64 - 10, 64, 1.5f, WHITE);
	l2.ring(64, 64, 0, 4, WHITE);
	l2.ring(192, 64, 0, 5.5f, BLACK);
	l2.ring(192, 64, 0, 4.8f, WHITE);
	l3 = ART_canvas(128, 128);
	l3.line(64 - 1, 64 - 25 - 8, 64 - 1, 64 - 25 + 8, 0.5f, WHITE);
	l3.line(64 + 7, 64 - 25 - 8, 64 + 7, 64 - 25 + 8, 0.5f, WHITE);
	l3.line(64 - 8, 64 - 25 - 8, 64 - 8, 64 - 25 + 8, 0.5f, WHITE);
}

}  // namespace

// The standard faces: replaces the pictures of the kinds drawn here, leaving the tape and drum
// layers of the altimeters as they are. False for a kind drawn elsewhere.
bool ART_standard_face(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                       ART_canvas& l3, ART_canvas& l4)
{
	if (is_flat_horizon(k)) {
		base = face(bezel);
		l1 = horizon_card();
		l2 = horizon_cells();
		l3 = roll_scale();
		l4 = horizon_bezel(bezel);
		return true;
	}
	// The glass attitude elements: no bezel, a frame over the clipped card. The one with the
	// deviation bars moves the double-cue bars' cells as its course and glideslope bars.
	if (k == 166 || k == 484) {
		base = ART_canvas(GLASS_AH_W, GLASS_AH_H);
		base.rect(0, 0, GLASS_AH_W, GLASS_AH_H, BLACK);
		l1 = horizon_card(192);  // wide enough to fill the square window's corners when banked
		l2 = glass_horizon_cells();
		l3 = glass_roll_scale();
		l4 = glass_horizon_frame();
		return true;
	}
	if (k == 532 || k == 477) {
		base = face(bezel);
		l1 = k == 477 ? globe_texture() : ball_texture();
		l2 = horizon_cells();
		l3 = roll_scale();
		l4 = horizon_bezel(bezel);
		return true;
	}
	if (is_round_altimeter(k)) {
		base = altimeter_face(k, bezel);
		l2 = altimeter_needles();
		if (has_drums(k)) l3 = altimeter_windows(k == 99 ? 4 : 3, bezel);
		if (k == 94) {  // the setting windows: a slit of 16 rows for each tape, index marks at its middle
			l3 = ART_canvas(80, 20);
			l3.rect(0, 0, 80, 20, bezel);
			for (int x : {0, 40}) {
				l3.rect(x + 3, 2, x + 37, 18, CLEAR);
				l3.rect(x + 1, 9, x + 3, 11, WHITE);
				l3.rect(x + 37, 9, x + 39, 11, WHITE);
			}
		}
		return true;
	}
	if ((k >= 109 && k <= 118) || k == 479 || k == 528 || k == 131 || k == 132 || k == 480 || k == 481 ||
	    k == 133 || k == 136 || k == 139 || (k >= 142 && k <= 156)) {
		heading_faces(k, "", bezel, base, l1, l2, l3, l4);
		return true;
	}
	if (k == 101) {
		turn_face(bezel, base, l2, l3);
		return true;
	}
	float a;
	if (VVI_dial_law(k, 0.0f, &a)) {
		base = vsi_face(k, bezel);
		l2 = vsi_cells();
		l1 = ART_canvas(8, 8);
		l3 = ART_canvas(8, 8);
		return true;
	}
	return false;
}
