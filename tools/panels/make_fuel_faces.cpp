// Faces of the twin fuel gauge and the two linear outside-air thermometers, drawn with the
// gauges' own laws from panel/ so that a needle at a value stands on its printed mark.
#include <cmath>
#include <string>

#include "panel/p_gauge_law.h"
#include "tools/panels/instrument_art.h"
#include "tools/panels/instrument_geometry.h"

namespace {

const unsigned char T_WHITE[4] = {240, 240, 236, 255}, T_BLACK[4] = {8, 8, 10, 255},
                    T_RED[4] = {220, 40, 30, 255}, T_GREY[4] = {120, 122, 128, 255}, T_GREEN[4] = {90, 255, 110, 255},
                    T_CLEAR[4] = {0, 0, 0, 0};
const float T_D2R = 3.14159265f / 180.0f;

// One needle per cell, each turning about its cell's centre and pointing up at angle 0.
ART_canvas needle_cells(int cells, float len)
{
	int nh = 2 * (int)std::ceil(len) + 2;
	ART_canvas c(8 * cells, nh);
	for (int i = 0; i < cells; i++) {
		c.line(8 * i + 4, nh * 0.5f, 8 * i + 4, nh * 0.5f + len, 1.2f, T_WHITE);
		c.ring(8 * i + 4, nh * 0.5f, 0, 2.5f, T_WHITE);
	}
	return c;
}

// The glass of a square window: a bezel about a clear pane; the panel clips the needles to it.
ART_canvas glass(int w, int h, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(3, 3, w - 3, h - 3, T_CLEAR);
	return c;
}

ART_canvas plate(int w, int h, const unsigned char bezel[4])
{
	ART_canvas c(w, h);
	c.rect(0, 0, w, h, bezel);
	c.rect(3, 3, w - 3, h - 3, T_BLACK);
	return c;
}

// Twin fuel gauge: tank 1's needle turns about a pivot at the left edge, tank 2's about one at
// the right edge, both towards the middle; empty at the bottom, full at the top.
const float TWIN_LEN = 20.0f;

void twin_fuel(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l2, ART_canvas& l3)
{
	GEO_gauge g = GEO_gauge_numbers(349);
	base = plate(64, 64, bezel);
	float cy = 32.0f + (float)g.v[1];
	for (int side = 0; side < 2; side++) {
		// The spec numbers place the left needle; the right one mirrors it.
		float cx = 32.0f + (side ? -(float)g.v[0] : (float)g.v[0]);
		for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
			float a = GAUGE_twin_fuel_ang(side, f, 1.0f);
			bool big = f == 0.0f || f == 0.5f || f == 1.0f;
			ART_radial(base, cx, cy, a, TWIN_LEN - (big ? 5.0f : 3.0f), TWIN_LEN + 1.5f, big ? 1.0f : 0.6f,
			       f == 0.0f ? T_RED : T_WHITE);
		}
		ART_centred(base, cx + (side ? -2.0f : 2.0f), cy + 18.0f, side ? "R" : "L", T_WHITE);
	}
	ART_centred(base, 32, cy + 17.0f, "F", T_WHITE);
	ART_centred(base, 32, cy - 17.0f, "E", T_RED);
	l2 = needle_cells(2, TWIN_LEN);
	l3 = glass(64, 64, bezel);
}

// Text in the narrow glyphs at twice their size (8 x 14, two pixels a stroke, two between
// characters, a space 6 wide), centred on (x, y). The zero is the open one: at the panels' 0.6
// the slashed zero's stroke across its middle read as a 9.
void big_text(ART_canvas& c, float x, float y, const std::string& t)
{
	int w = 0;
	for (char ch : t) w += ch == ' ' ? 6 : 10;
	int px = (int)std::lround(x - (w - 2) * 0.5f), py = (int)std::lround(y - 7.0f);
	for (char ch : t) {
		const char* g = ART_narrow_glyph(ch == '0' ? 'O' : ch);
		for (int row = 0; g && row < 7; row++)
			for (int k = 0; k < 4; k++)
				if (g[row * 4 + k] == '#') c.rect(px + 2 * k, py + 2 * (6 - row), px + 2 * k + 2, py + 2 * (7 - row), T_WHITE);
		px += ch == ' ' ? 6 : 10;
	}
}

// Linear thermometer: a shallow curved tube far above the pivot, the scale from -40 to 80 in
// the gauge's unit along its inner side, and a red pointer sliding in the tube.
const float THERMO_R = 78.0f;  // the tube's centre line about the pivot
const int THERMO_W = 104, THERMO_H = 64;

void thermometer(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l2, ART_canvas& l3)
{
	GEO_gauge g = GEO_gauge_numbers(k);
	base = plate(THERMO_W, THERMO_H, bezel);
	float px = THERMO_W * 0.5f + (float)g.v[0], py = THERMO_H * 0.5f + (float)g.v[1];
	for (float a = -32.0f; a <= 32.0f; a += 0.25f) ART_radial(base, px, py, a, THERMO_R - 3.0f, THERMO_R + 3.0f, 0.6f, T_GREY);
	float bs = std::sin(-34.0f * T_D2R), bc = std::cos(-34.0f * T_D2R);
	base.ring(px + THERMO_R * bs, py + THERMO_R * bc, 0, 4.5f, T_RED);  // the bulb at the cold end
	for (int t = -40; t <= 80; t += 10) {
		float a = GAUGE_line_ang(-40, -30, 80, 30, (float)t);
		// Long ticks at the scale's ends; the labelled ones stay short, clear of their numerals.
		bool label = t == 0 || t == 60, big = t == -40 || t == 80;
		ART_radial(base, px, py, a, THERMO_R - (big ? 11.0f : 8.0f), THERMO_R - 3.5f, big ? 0.9f : 0.7f, T_WHITE);
		// Two numerals only, in glyphs twice the size: the panels draw the thermometer at 0.6,
		// where the standard glyphs blurred ("3J"), and four large numerals do not fit along the
		// arc beside the legend (the ends' numerals stand on it). The freezing point and 60, each
		// under a long tick: 0 and 40 stood 5 pixels apart there and read as one number ("040").
		if (label) {
			float r = THERMO_R - 21.0f;
			big_text(base, px + r * std::sin(a * T_D2R), py + r * std::cos(a * T_D2R), std::to_string(t));
		}
	}
	big_text(base, THERMO_W * 0.5f, 12.0f, k == 352 ? "TEMP C" : "TEMP F");
	// The pointer: only its head, across the tube, shows; the rest of the image is clear.
	int nh = 2 * (int)THERMO_R + 10;
	l2 = ART_canvas(8, nh);
	l2.line(4, nh * 0.5f + THERMO_R - 2.0f, 4, nh * 0.5f + THERMO_R + 3.0f, 1.6f, T_RED);
	l3 = glass(THERMO_W, THERMO_H, bezel);
}

// Fuel quantity read-out: six digit places from 20 units left of the slot origin, the glyphs
// standing 3 units up; the window frames them and a minus sign one cell to the left.
const int QTY_CELL = 8, QTY_X = -20, QTY_Y = 3;

void fuel_quantity(const unsigned char bezel[4], ART_canvas& base, ART_canvas& l4)
{
	const int W = 72, H = 40, cx = W / 2, cy = H / 2;
	base = ART_canvas(W, H);
	base.rect(0, 0, W, H, bezel);
	base.rect(cx + QTY_X - QTY_CELL - 2, cy + QTY_Y - 8, cx + QTY_X + 6 * QTY_CELL + 2, cy + QTY_Y + 8, T_BLACK);
	ART_centred(base, cx, 8, "FUEL LB", T_WHITE);
	l4 = ART_digit_strip(6, QTY_CELL, T_GREEN);
}

}  // namespace

// The faces of the kinds drawn here; false leaves the kind to the other drawings.
bool ART_fuel_faces(int k, const unsigned char bezel[4], ART_canvas& base, ART_canvas& l1, ART_canvas& l2,
                    ART_canvas& l3, ART_canvas& l4)
{
	if (k != 349 && k != 350 && k != 352 && k != 353) return false;
	l1 = ART_canvas(8, 8);  // no card on these faces
	if (k == 350) {
		l2 = ART_canvas(8, 8);
		l3 = ART_canvas(8, 8);
		fuel_quantity(bezel, base, l4);
		return true;
	}
	if (k == 349) {
		twin_fuel(bezel, base, l2, l3);
		return true;
	}
	if (k == 352 || k == 353) {
		thermometer(k, bezel, base, l2, l3);
		return true;
	}
	return false;
}
