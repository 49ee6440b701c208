#include "tools/legacy_art/art_symbols.h"

#include <cmath>

namespace {

const unsigned char WHITE[4] = {240, 240, 236, 255}, INK[4] = {16, 16, 18, 255};

// The turn coordinator's aircraft seen from behind. The needle turns a quarter turn past the
// bank, so its length is the wing span and the fin stands off its low-s side: level wings show
// the fin up.
void wings_from_behind(ART_canvas& c, float s1, float s2, float t1, float t2)
{
	float cs = (s1 + s2) * 0.5f, ct = (t1 + t2) * 0.5f;
	float span = (t2 - t1) * 0.5f - 2.0f, across = (s2 - s1) * 0.5f;
	float fin = std::fmin(across - 2.0f, 10.0f), body = std::fmin(across * 0.35f, 5.0f);
	// Ink first, a pixel wider, so that the white shape keeps an edge on a light face.
	c.line(cs, ct - span, cs, ct + span, 2.5f, INK);
	c.line(cs, ct, cs - fin, ct, 2.0f, INK);
	c.ring(cs, ct, 0, body + 1.0f, INK);
	c.line(cs, ct - span + 1, cs, ct + span - 1, 1.5f, WHITE);  // the wings
	c.line(cs, ct, cs - fin + 1, ct, 1.0f, WHITE);              // the fin
	c.ring(cs, ct, 0, body, WHITE);                             // the fuselage
	c.ring(cs, ct, 0, 1.2f, INK);                               // its centre
}

}  // namespace

int LEGACY_symbol_needle(ART_canvas& c, float s1, float s2, float t1, float t2, int type)
{
	switch (type) {
	case 9: wings_from_behind(c, s1, s2, t1, t2); return 1;
	default: return 0;
	}
}
