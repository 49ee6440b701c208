// Geometry of the default instrument pictures, in picture pixels (slot units at size 1): the
// single source of the numbers written to the spec files and of the pictures drawn from them.
#pragma once

// A vertical tape picture: pixel rows (from the bottom) and the values they show, per column.
struct GEO_tape {
	int width, height;        // picture size
	double row_bot[2], row_top[2], val_bot[2], val_top[2];
	double x_pos[2];          // where the altimeter draws each of its two tapes
};

inline const GEO_tape GEO_tapes[21] = {
    {40, 340, {20, 0}, {320, 0}, {-5, 0}, {25, 0}, {0, 0}},        // angle of attack, degrees
    {40, 840, {20, 0}, {820, 0}, {0, 0}, {400, 0}, {0, 0}},        // airspeed, knots
    {40, 520, {20, 0}, {500, 0}, {-4, 0}, {8, 0}, {0, 0}},         // load factor, g
    {40, 540, {20, 0}, {520, 0}, {0, 0}, {1, 0}, {0, 0}},          // Mach
    {40, 790, {20, 0}, {770, 0}, {0, 0}, {2500, 0}, {0, 0}},       // radio altitude, feet
    {40, 760, {20, 0}, {740, 0}, {-6000, 0}, {6000, 0}, {0, 0}},   // vertical speed, ft/min
    // The altimeter's setting windows: millibars and inches, a label every 8 rows (1 mb, 0.02
    // inHg), so that the window of 16 rows always shows one label whole about the setting.
    {80, 1000, {20, 20}, {820, 980}, {950, 28.6}, {1050, 31}, {-30, 30}},
    // Attitude pictures: 5 pixels per degree of pitch.
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
    {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}}, {0, 0, {0, 0}, {900, 0}, {-90, 0}, {90, 0}, {0, 0}},
};

// One digit column of a drum picture: pixel columns and the rows of its fourteen cells.
struct GEO_column {
	double left, right, bottom, top;
};

constexpr int GEO_DRUM_W = 14;        // width of one digit column
constexpr int GEO_DRUM_CELL = 16;     // height of one of the fourteen cells
constexpr int GEO_DRUM_H = 14 * GEO_DRUM_CELL;

// The altimeters' pressure drums: four columns of 8 each, so that the millibar and the inch
// windows, 40 units apart on the dial, each hold their four digits apart from the other's.
constexpr int GEO_PRESS_W = 8;

// Column k of drum file i. The altimeter drums hold three groups of four columns side by side
// (64 pixels apart: the altitude, then the millibar and the inch columns) and, in record 12,
// the columns of the combined altimeter's airspeed tape.
inline GEO_column GEO_drum_column(int i, int k)
{
	if (i <= 5) {
		if (k == 12) return {192, 232, 0, GEO_DRUM_H};
		double w = k < 4 ? GEO_DRUM_W : GEO_PRESS_W;
		double x = 64.0 * (k / 4) + w * (k % 4);
		return {x, x + w, 0, GEO_DRUM_H};
	}
	// The glass tapes' drums stand in their narrow readout boxes: columns of 8. The head-up
	// altitude drum's four columns of 10 (bold digits of 7 with a gap) fit inside its box,
	// which keeps to 128 wide.
	double w = (i == 10 || i == 11) ? 8.0 : i == 12 ? 10.0 : (double)GEO_DRUM_W;
	double x = w * k;
	return {x, x + w, 0, GEO_DRUM_H};
}

// Ticks of the electronic tapes (drum files 10 to 13).
struct GEO_ticks {
	double step;
	int big, label;
	double scale;  // units per unit of value
};

inline const GEO_ticks& GEO_drum_ticks(int i)
{
	// The glass altitude tape labels every 200 ft, 40 units apart; the head-up one every 500.
	static const GEO_ticks glass_alt = {100, 200, 200, 0.2}, alt = {100, 500, 500, 0.2}, spd = {5, 10, 20, 2};
	if (i == 10) return glass_alt;
	return i == 12 ? alt : spd;
}

// The numbers of a gauge spec file, record r in v[2r], v[2r+1].
struct GEO_gauge {
	double v[8];
};

inline GEO_gauge GEO_gauge_numbers(int kind)
{
	if ((kind >= 47 && kind <= 57) || kind == 60 || kind == 61 || (kind >= 62 && kind <= 64))
		return {{-60, 60}};                           // lever travel: bottom, top
	if (kind == 58 || kind == 59 || kind == 458) return {{-60, 60, 50, -50}};  // + indicator
	if (kind == 65) return {{40, -40}};               // flap pointer with the flaps up, fully down
	if (kind == 101 || kind == 102) return {{60, -25}};  // ball arc radius, lowest point
	if (kind >= 110 && kind <= 118)  // mechanical: no arc card, the pointers inside the bezel
		return {{0, 0, 0, 0, 56, 0, 20, 20}};
	// The glass arc's rose centre stands 45 below the slot's, so that its top shows in the
	// window; the glass rose's dots are 16 apart, inside its heading labels.
	if (kind == 168) return {{0, -45, 0, -60, 70, 0, 20, 20}};
	if (kind == 169) return {{0, 0, 0, -60, 70, 0, 16, 16}};
	if ((kind >= 119 && kind <= 121) || kind == 583 || kind == 557)
		return {{0, 0, 0, -60, 70, 0, 20, 20}};       // card, arc card, glide-slope scale, px/dot
	if ((kind >= 185 && kind <= 187) || (kind >= 371 && kind <= 373))
		return {{0, -35, 0, 0}};  // aircraft symbol: arc modes a quarter up the box; plan and HSI style centred
	if (kind == 482 || kind == 483) return {{0, 80, -80, 0}};  // wiper pivots
	if (kind == 544 || kind == 545) return {{0, 80}};
	if (kind == 172) return {{40, 0, 10, 0}};         // needle pivot, target marker
	if (kind == 554) return {{0, -100}};              // sideslip reference
	if (kind == 349) return {{-24, 0}};               // left needle pivot; the right mirrors it
	if (kind == 347) return {{0, -30}};
	if (kind == 352 || kind == 353) return {{0, -56}};  // thermometer pivot, under the tube
	if (kind == 453) return {{0, 90}};            // needle at flaps up, at fully down
	if ((kind >= 324 && kind <= 328) || kind == 412 || kind == 585 || kind == 606) return {{0, -30}};
	// The engine page dials and the small engine dials: short ticks at the rim, and numerals of
	// narrow digits on a circle wide enough that two-digit labels 54 degrees apart stand a
	// word's gap apart, yet clear of the ticks and above the counter.
	if ((kind >= 196 && kind <= 205) || (kind >= 294 && kind <= 307) || kind == 310 || kind == 461 ||
	    kind == 462 || (kind >= 538 && kind <= 542) || kind == 598 || kind == 599)
		return {{0, 0, 29, 17}};
	if ((kind >= 80 && kind <= 86) || kind == 440 || kind == 584 || kind == 322 || kind == 323)
		return {{0, 0, 46, 36}};  // the large dials: centre, tick radius, numeral radius
	// The other small dials: ticks near the rim, numerals (6 x 12 digit cells) inside them on a
	// circle small enough that the scale keeps to a label every fifth of its range.
	return {{0, 0, 26, 16}};
}

inline const char* GEO_gauge_note(int kind)
{
	if (kind >= 47 && kind <= 64) return "lever: bottom and top of the travel";
	if (kind == 58 || kind == 59 || kind == 458) return "lever: travel, indicator heights";
	if (kind == 101 || kind == 102) return "ball: arc radius, lowest point";
	return "dial: centre, then radii or positions";
}
