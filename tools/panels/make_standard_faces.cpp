// Faces of the standard flight instruments drawn with the instruments' own laws: the attitude
// card at the cards' pixels per degree, the altimeter's numerals at 0.36 degrees a foot, and
// the vertical speed dials' marks where their needle laws point.
#include <cmath>
#include <cstdio>
#include <string>

#include "panel/p_std_laws.h"
#include "tools/panels/instrument_art.h"

namespace {

const unsigned char WHITE[4] = {240, 240, 236, 255}, BLACK[4] = {8, 8, 10, 255},
                    CLEAR[4] = {0, 0, 0, 0}, AMBER[4] = {255, 176, 40, 255},
                    SKY[4] = {48, 112, 196, 255}, EARTH[4] = {120, 78, 40, 255},
                    MAGENTA[4] = {230, 60, 210, 255}, RED[4] = {220, 40, 30, 255};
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
// the cards' pixels per degree, long and numbered every 10.
ART_canvas horizon_card()
{
	const float k = ADI_card_px_per_deg;
	ART_canvas c(128, 1024);
	float mid = 512.0f;
	c.rect(0, 512, 128, 1024, SKY);
	c.rect(0, 0, 128, 512, EARTH);
	c.rect(0, 511, 128, 513, WHITE);
	for (int p = -90; p <= 90; p += 5) {
		if (p == 0) continue;
		float y = mid + p * k;
		float half = p % 10 == 0 ? 18.0f : 9.0f;
		c.line(64 - half, y, 64 + half, y, 0.7f, WHITE);
		if (p % 10 == 0 && std::abs(p) <= 30) {
			std::string n = std::to_string(std::abs(p));
			centred(c, 64 - half - 9, y, n, 1, WHITE);
			centred(c, 64 + half + 9, y, n, 1, WHITE);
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

// Bezel over everything, with the fixed roll index at the top: opaque outside radius 58.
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
	for (int d = 50; d <= 76; d++)
		for (int s = -7; s <= 7; s++) {
			float a = -45.0f * PI / 180.0f;
			float x = 640 + 64 + d * std::sin(a) + s * std::cos(a), y = cy + d * std::cos(a) - s * std::sin(a);
			c.put((int)x, (int)y, (d / 6) % 2 ? RED : WHITE);
		}
	return c;
}

// The ball of the all-attitude indicator, longitude across and colatitude up: sky, horizon,
// earth and a ladder every 30 degrees.
ART_canvas ball_texture()
{
	ART_canvas c(256, 128);
	c.rect(0, 0, 256, 64, SKY);
	c.rect(0, 64, 256, 128, EARTH);
	c.rect(0, 63, 256, 65, WHITE);
	for (int p = 1; p < 6; p++) c.rect(0, p * 128 / 6, 256, p * 128 / 6 + 1, WHITE);
	for (int l = 0; l < 12; l++) c.rect(l * 256 / 12, 0, l * 256 / 12 + 1, 128, WHITE);
	return c;
}

// ---- altimeter ------------------------------------------------------------------------

bool is_round_altimeter(int k) { return (k >= 94 && k <= 99) || k == 525 || k == 526; }

// Numerals 0 to 9 where the long needle points at each hundred feet, ticks every 20 ft.
ART_canvas altimeter_face(const unsigned char bezel[4])
{
	ART_canvas c = face(bezel);
	for (int ft = 0; ft < 1000; ft += 20) {
		float a = ALT_default_angle((float)ft, 0);
		bool hundred = ft % 100 == 0;
		tick(c, hundred ? 49 : 53, 59, a, hundred ? 1.2f : 0.6f, WHITE);
		if (hundred) {
			float x, y;
			polar(c, 40, a, &x, &y);
			centred(c, x, y, std::to_string(ft / 100), 1, WHITE);
		}
	}
	centred(c, 64, 88, "ALT", 1, WHITE);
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
ART_canvas vsi_face(int k, const unsigned char bezel[4])
{
	ART_canvas c = face(bezel);
	int top = (k == 122 || k == 124 || k == 127) ? 2000 : (k == 123 ? 3000 : (k == 125 || k == 128 ? 5000 : 6000));
	for (int sign : {1, -1})
		for (int fpm = 0; fpm <= top; fpm += 100) {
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
				float x, y;
				polar(c, 40, screen, &x, &y);
				centred(c, x, y, buf, 1, WHITE);
			}
		}
	centred(c, 80, 64, "UP", 1, WHITE);
	centred(c, 80, 52, "DN", 1, WHITE);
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
	if (k == 532 || k == 477) {
		base = face(bezel);
		l1 = ball_texture();
		l2 = horizon_cells();
		l3 = roll_scale();
		l4 = horizon_bezel(bezel);
		return true;
	}
	if (is_round_altimeter(k)) {
		base = altimeter_face(bezel);
		l2 = altimeter_needles();
		if (k == 94) {  // the setting windows: a thin slit for each tape
			l3 = ART_canvas(80, 20);
			l3.rect(0, 0, 80, 20, bezel);
			l3.rect(3, 3, 37, 17, CLEAR);
			l3.rect(43, 3, 77, 17, CLEAR);
		}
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
