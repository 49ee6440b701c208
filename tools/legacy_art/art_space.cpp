#include "tools/legacy_art/art_space.h"

#include <cmath>

namespace {

const unsigned char WHITE[4] = {240, 240, 236, 255}, INK[4] = {16, 16, 18, 255};

// (Line widths are given as half widths.) A hollow ring: where the craft will be on the approach chart.
void ring_mark(ART_canvas& c, float cs, float ct)
{
	c.ring(cs, ct, 2.0f, 2.5f, INK);
	c.ring(cs, ct, 2.8f, 2.1f, WHITE);
}

// A small plus: a trail or predictor point on the entry plot.
void plus_mark(ART_canvas& c, float cs, float ct)
{
	c.line(cs - 4, ct, cs + 4, ct, 1.3f, INK);
	c.line(cs, ct - 4, cs, ct + 4, 1.3f, INK);
	c.line(cs - 3.5f, ct, cs + 3.5f, ct, 0.6f, WHITE);
	c.line(cs, ct - 3.5f, cs, ct + 3.5f, 0.6f, WHITE);
}

// The craft from above, nose toward the tip: a delta wing about a long body.
void delta_from_above(ART_canvas& c, float cs, float ct)
{
	c.line(cs, ct - 6, cs, ct + 6.5f, 1.5f, INK);
	c.line(cs - 6, ct - 4, cs, ct + 3, 1.3f, INK);
	c.line(cs + 6, ct - 4, cs, ct + 3, 1.3f, INK);
	c.line(cs - 5.5f, ct - 4, cs + 5.5f, ct - 4, 1.3f, INK);
	c.line(cs, ct - 5.5f, cs, ct + 6, 0.8f, WHITE);
	c.line(cs - 5.5f, ct - 3.6f, cs, ct + 2.5f, 0.6f, WHITE);
	c.line(cs + 5.5f, ct - 3.6f, cs, ct + 2.5f, 0.6f, WHITE);
	c.line(cs - 5, ct - 4, cs + 5, ct - 4, 0.6f, WHITE);
}

// The craft from the side, nose toward low s (the plot runs right to left), fin up: turned
// clockwise by the pitch, the nose rises.
void body_from_side(ART_canvas& c, float cs, float ct)
{
	c.line(cs - 7, ct, cs + 6, ct, 1.7f, INK);
	c.line(cs + 3, ct, cs + 6, ct + 5, 1.3f, INK);
	c.line(cs - 6.5f, ct, cs + 5.5f, ct, 0.9f, WHITE);  // the body
	c.line(cs + 3.5f, ct + 0.5f, cs + 5.5f, ct + 4.5f, 0.6f, WHITE);  // the fin
}

}  // namespace

int LEGACY_space_needle(ART_canvas& c, float s1, float s2, float t1, float t2, int type)
{
	float cs = (s1 + s2) * 0.5f, ct = (t1 + t2) * 0.5f;
	switch (type) {
	case 40: ring_mark(c, cs, ct); return 1;
	case 41: plus_mark(c, cs, ct); return 1;
	case 42: delta_from_above(c, cs, ct); return 1;
	case 43: body_from_side(c, cs, ct); return 1;
	default: return 0;
	}
}
