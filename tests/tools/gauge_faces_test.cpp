// The installed faces of the engine, airspeed, square and fuel gauges: a needle turned to a
// value by the panel's own law ends on the mark printed for that value, and the faces under
// self-drawn scales carry no marks of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/hl_types.h"
#include "panel/p_gauge_law.h"
#include "tests/tools/support/png_read.h"

namespace {

TT_image face(int kind, int l = 0)
{
	TT_image im;
	EXPECT_TRUE(TT_read_png(TT_installed_layer(kind, l), im)) << ins_path[kind] << " layer " << l;
	return im;
}

bool ink(const TT_image& im, float x, float y)
{
	int ix = (int)std::floor(x), iy = (int)std::floor(y);
	if (ix < 0 || iy < 0 || ix >= im.w || iy >= im.h) return false;
	return im.at(ix, iy)[3] > 0 && im.lum(ix, iy) > 0.2f;  // white or red on the black face
}

// Some ink within a pixel of the point at angle a, radius r from (cx, cy).
bool ink_at(const TT_image& im, float cx, float cy, float a, float r)
{
	float x = cx + r * std::sin(a * 0.01745329f), y = cy + r * std::cos(a * 0.01745329f);
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
			if (ink(im, x + dx, y + dy)) return true;
	return false;
}

// The needle of cell 0 (8 pixels wide) reaches radius r above its pivot at the picture's centre.
bool needle_reaches(int kind, float r)
{
	TT_image n = face(kind, 2);
	return ink(n, 4, n.h * 0.5f + r - 1);
}

TEST(GaugeFaces, PresetAirspeedNeedleEndsOnItsMark)
{
	struct {
		int kind;
		float kts;
	} cases[] = {{74, 40}, {74, 120}, {74, 200}, {75, 90}, {76, 250}, {78, 100}, {527, 400}};
	for (auto c : cases) {
		TT_image im = face(c.kind);
		float a = 0;
		ASSERT_TRUE(GAUGE_preset_asi_ang(c.kind, c.kts, &a));
		EXPECT_TRUE(ink_at(im, im.w * 0.5f, im.h * 0.5f, a, 48)) << c.kind << " at " << c.kts;
		// Between two marks of 10 units there is none, where the curve leaves room between them.
		float b = 0;
		GAUGE_preset_asi_ang(c.kind, c.kts + 5, &b);
		if (50.0f * (b - a) * 0.01745329f > 4.0f)
			EXPECT_FALSE(ink_at(im, im.w * 0.5f, im.h * 0.5f, b, 50)) << c.kind << " at " << c.kts + 5;
		EXPECT_TRUE(needle_reaches(c.kind, 48)) << c.kind;
	}
}

TEST(GaugeFaces, SquareAndFuelNeedlesEndOnTheirMarks)
{
	for (int kind : {324, 328, 347}) {
		TT_image im = face(kind);
		for (float f : {0.0f, 0.5f, 1.0f}) {
			float a = GAUGE_line_ang(0, -30, 1, 30, f);
			EXPECT_TRUE(ink_at(im, 32, 2, a, 42)) << kind << " at " << f;
		}
		EXPECT_FALSE(ink_at(im, 32, 2, 15, 42)) << kind << " between marks";
		EXPECT_TRUE(needle_reaches(kind, 42)) << kind;
	}
	TT_image fuel = face(348);
	for (float f : {0.0f, 0.5f, 1.0f})
		EXPECT_TRUE(ink_at(fuel, 32, 32, GAUGE_line_ang(0, -135, 1, 135, f), 22)) << "fuel at " << f;
	EXPECT_TRUE(needle_reaches(348, 22));
	// The twin gauge: each needle turns about its pivot 24 units in from the edge, towards the
	// middle, and ends on the marks of its own scale.
	TT_image twin = face(349);
	for (float f : {0.0f, 0.5f, 1.0f}) {
		EXPECT_TRUE(ink_at(twin, 8, 32, GAUGE_twin_fuel_ang(0, f, 1.0f), 18)) << "left tank at " << f;
		EXPECT_TRUE(ink_at(twin, 56, 32, GAUGE_twin_fuel_ang(1, f, 1.0f), 18)) << "right tank at " << f;
	}
	EXPECT_FALSE(ink_at(twin, 8, 32, 101, 18)) << "left scale between marks";
	EXPECT_TRUE(needle_reaches(349, 20));
}

// The linear thermometers: a scale mark every 10 degrees from -40 to 80 along the tube 78
// units about the pivot 56 units below the centre, and a pointer that reaches into the tube.
TEST(GaugeFaces, ThermometerMarksLieUnderItsPointer)
{
	for (int kind : {352, 353}) {
		TT_image im = face(kind);
		float px = im.w * 0.5f, py = im.h * 0.5f - 56.0f;
		for (int t = -40; t <= 80; t += 10)
			EXPECT_TRUE(ink_at(im, px, py, GAUGE_line_ang(-40, -30, 80, 30, (float)t), 72)) << kind << " at " << t;
		EXPECT_FALSE(ink_at(im, px, py, GAUGE_line_ang(-40, -30, 80, 30, 15.0f), 72)) << kind << " between marks";
		EXPECT_TRUE(needle_reaches(kind, 78)) << kind;
	}
}

TEST(GaugeFaces, SelfScaledFacesAreBlankWithAFourRowStrip)
{
	for (int kind : {80, 294, 461, 440, 599}) {
		TT_image im = face(kind);
		float m = im.w * 0.5f, r = im.w > 64 ? 48.0f : 22.0f;
		for (float a = -180; a < 180; a += 10) EXPECT_FALSE(ink_at(im, m, m, a, r)) << kind << " at " << a;
		TT_image strip = face(kind, 4);
		EXPECT_EQ(strip.w % 16, 0);  // 16 cells, narrower on the small dials
		EXPECT_EQ(strip.h, 48);  // units, tens and hundreds rows, and the minor ticks' row
		int cw = strip.w / 16;
		// The major tick (row 0) is longer than the minor one (row 1).
		int major = 0, minor = 0;
		for (int y = 0; y < 12; y++) major += ink(strip, 15 * cw + 1, y), minor += ink(strip, 15 * cw + 1, 12 + y);
		EXPECT_GT(minor, 0) << kind;
		EXPECT_GT(major, minor) << kind;
	}
	// Engine needles are one cell; the airspeed family's three.
	EXPECT_EQ(face(294, 2).w, 8);
	EXPECT_EQ(face(80, 2).w, 24);
}

TEST(GaugeFaces, TapesCountersAndEnginePageStrips)
{
	// A tape's readout strip holds one row per digit place; its numerals strip four rows.
	struct {
		int kind, places;
	} tapes[] = {{308, 4}, {311, 3}, {313, 4}, {543, 3}, {575, 3}, {582, 4}};
	for (auto t : tapes) {
		EXPECT_EQ(face(t.kind, 3).h, 12 * t.places) << t.kind;
		EXPECT_EQ(face(t.kind, 4).h, 48) << t.kind;
	}
	// Counters roll one drum column per digit (narrow ones on the small dials, under their
	// numerals); the engine page's dials read the scale strip.
	EXPECT_EQ(face(301, 1).w, 4 * 7);
	EXPECT_EQ(face(198, 1).w, 3 * 7);
	EXPECT_EQ(face(77, 1).w, 3 * 14);
	EXPECT_EQ(face(198, 4).h, 48);
	// The round flap indicator's needle (layer 1) ends on its up and down marks.
	TT_image flap = face(453);
	for (float a : {0.0f, 90.0f}) EXPECT_TRUE(ink_at(flap, 32, 32, a, 22)) << a;
	TT_image n = face(453, 1);
	EXPECT_TRUE(ink(n, 4, n.h * 0.5f + 21));
}

}  // namespace
