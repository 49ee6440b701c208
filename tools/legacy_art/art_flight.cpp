// The horizons' pictures: sky over ground with a pitch ladder (the glass one every 5 degrees,
// numbered at 10, 1.6 texels a degree; the mechanical one 0.9 a degree), the turning bank
// scales, the bezels with their fixed bank index, the aircraft symbols and single-cue bars; the
// throttle and flap lever knobs; the trim wheels in two phases and their indicators.
#include "tools/legacy_art/art_flight.h"

#include <cmath>
#include <string>

namespace {

typedef unsigned char col4[4];
const col4 SKY = {46, 112, 200, 255}, GROUND = {132, 84, 36, 255}, WHITE = {240, 240, 236, 255},
           FRAME = {38, 40, 44, 255}, RIM = {96, 98, 104, 255}, YELLOW = {250, 210, 40, 255},
           ORANGE = {240, 130, 30, 255}, MAGENTA = {220, 60, 220, 255}, BLACK = {10, 10, 10, 255},
           GREY = {120, 124, 130, 255}, DARK = {52, 54, 58, 255}, RIDGE = {150, 152, 156, 255};

// Sky over ground about row t0 at k texels a degree, a ladder line every 5 (glass) or 10 degrees.
void pitch(ART_canvas& c, const old_atlas_rect& r, float k, int glass)
{
	int s1 = (int)r.s1, s2 = (int)r.s2, t1 = (int)r.t1, t2 = (int)r.t2;
	float sc = (r.s1 + r.s2) / 2, t0 = 384;
	for (int t = t1; t < t2; t++) c.rect(s1, t, s2, t + 1, (float)t + 0.5f >= t0 ? SKY : GROUND);
	c.line((float)s1, t0, (float)s2, t0, 0.6f, WHITE);
	int step = glass ? 5 : 10;
	for (int d = -90; d <= 90; d += step) {
		if (d == 0) continue;
		float t = t0 + k * (float)d;
		if (t < (float)t1 + 1 || t > (float)t2 - 1) continue;
		float half = d % 10 == 0 ? (glass ? 16.0f : 12.0f) : 8.0f;
		c.line(sc - half, t, sc + half, t, 0.5f, WHITE);
		if (glass && d % 10 == 0 && t > (float)t1 + 4 && t < (float)t2 - 4) {
			std::string n = std::to_string(std::abs(d));
			ART_text(c, (int)(sc - half - 2 - 6 * (float)n.size()), (int)std::lround(t - 3.5f), n, 1, WHITE);
			ART_text(c, (int)(sc + half + 3), (int)std::lround(t - 3.5f), n, 1, WHITE);
		}
	}
}

// The bank graduations on a transparent card: 10, 20, 30, 45 and 60 degrees either side of a
// triangle at the top; the card turns with the bank under the bezel's fixed index.
void bank(ART_canvas& c, const old_atlas_rect& r)
{
	float cx = (r.s1 + r.s2) / 2, cy = (r.t1 + r.t2) / 2, R = 60;
	static const int marks[] = {-60, -45, -30, -20, -10, 10, 20, 30, 45, 60};
	for (int a : marks) {
		float len = a % 30 == 0 ? 9.0f : 5.0f;
		ART_radial(c, cx, cy, (float)a, R - len, R, 0.7f, WHITE);
	}
	for (int i = 0; i < 6; i++)  // the zero triangle, point down
		c.line(cx - 4 + (float)i * 0.66f, cy + R - (float)i, cx + 4 - (float)i * 0.66f, cy + R - (float)i, 0.5f, WHITE);
}

// A frame around a round window, with the fixed bank index at the top of the window.
void bezel(ART_canvas& c, const old_atlas_rect& r, float cx, float cy, float R)
{
	for (int t = (int)r.t1; t < (int)r.t2; t++)
		for (int s = (int)r.s1; s < (int)r.s2; s++) {
			float d = std::hypot((float)s + 0.5f - cx, (float)t + 0.5f - cy);
			if (d > R + 3) c.put(s, t, FRAME);
			else if (d > R) c.put(s, t, RIM);
		}
	for (int i = 0; i < 6; i++)  // the index, point up, just inside the window's top
		c.line(cx - (float)i * 0.8f, cy + R - 12 + (float)i, cx + (float)i * 0.8f, cy + R - 12 + (float)i, 0.5f, YELLOW);
}

// Aircraft symbols (wings with a centre dot, or a delta) and the single-cue command bar.
void symbol(ART_canvas& c, const old_atlas_rect& r)
{
	float sc = (r.s1 + r.s2) / 2;
	int glass = r.owner == 0 || r.owner == 2 || r.owner == 3;
	const unsigned char* col = glass ? YELLOW : ORANGE;
	switch (r.owner) {
	case 0:
	case 1: {
		float yc = r.owner == 0 ? 180.5f : 222.5f;
		c.line(r.s1 + 3, yc, sc - 10, yc, 1.2f, BLACK);
		c.line(sc + 10, yc, r.s2 - 3, yc, 1.2f, BLACK);
		c.line(r.s1 + 3, yc, sc - 10, yc, 0.8f, col);
		c.line(sc + 10, yc, r.s2 - 3, yc, 0.8f, col);
		c.line(sc - 10, yc, sc - 10, yc - 4, 0.8f, col);
		c.line(sc + 10, yc, sc + 10, yc - 4, 0.8f, col);
		c.line(sc - 1, yc, sc + 1, yc, 1.2f, col);
		if (r.owner == 1) c.line(sc, yc - 2, sc, r.t1 + 3, 0.8f, col);  // the mechanical symbol's post
		return;
	}
	case 2:
	case 4: {
		float yc = r.owner == 2 ? 179.5f : 210.5f;
		c.line(sc, yc, r.s1 + 4, r.t1 + 1.5f, 1.0f, col);
		c.line(sc, yc, r.s2 - 4, r.t1 + 1.5f, 1.0f, col);
		return;
	}
	default: {
		float yc = r.owner == 3 ? 190.0f : 222.0f;
		c.line(r.s1 + 4, r.t1 + 2, sc, yc - 1, 1.2f, glass ? MAGENTA : ORANGE);
		c.line(sc, yc - 1, r.s2 - 4, r.t1 + 2, 1.2f, glass ? MAGENTA : ORANGE);
		return;
	}
	}
}

void knob(ART_canvas& c, const old_atlas_rect& r, const unsigned char* body, const unsigned char* rim)
{
	float cx = (r.s1 + r.s2) / 2, cy = (r.t1 + r.t2) / 2, R = std::fmin(r.s2 - r.s1, r.t2 - r.t1) * 0.5f - 0.5f;
	for (int t = (int)r.t1; t < (int)r.t2; t++)
		for (int s = (int)r.s1; s < (int)r.s2; s++) {
			float d = std::hypot((float)s + 0.5f - cx, (float)t + 0.5f - cy);
			if (d <= R) c.put(s, t, d > R - 1.5f ? rim : body);
		}
}

// A trim wheel seen edge-on: ridges across it, moved half a pitch in the second phase.
void wheel(ART_canvas& c, const old_atlas_rect& r, int vertical)
{
	c.rect((int)r.s1, (int)r.t1, (int)r.s2, (int)r.t2, DARK);
	int off = r.state == 1 ? 3 : 0;
	if (vertical)
		for (int t = (int)r.t1 + off; t < (int)r.t2; t += 6) c.rect((int)r.s1 + 1, t, (int)r.s2 - 1, t + 2, RIDGE);
	else
		for (int s = (int)r.s1 + off; s < (int)r.s2; s += 6) c.rect(s, (int)r.t1 + 1, s + 2, (int)r.t2 - 1, RIDGE);
}

// A small pointer: right-pointing for the elevator and rotor indicators, up for the others.
void pointer(ART_canvas& c, const old_atlas_rect& r, int right)
{
	int w = (int)(r.s2 - r.s1), h = (int)(r.t2 - r.t1);
	for (int t = 0; t < h; t++)
		for (int s = 0; s < w; s++) {
			float u = ((float)s + 0.5f) / (float)w, v = ((float)t + 0.5f) / (float)h;
			int in = right ? std::fabs(v - 0.5f) <= 0.5f * (1 - u) + 0.05f : std::fabs(u - 0.5f) <= 0.5f * (1 - v) + 0.05f;
			if (in) c.put((int)r.s1 + s, (int)r.t1 + t, WHITE);
		}
}

}  // namespace

int LEGACY_flight_art(ART_canvas& c, const old_atlas_rect& r)
{
	switch (r.art) {
	case OLD_ART_PITCH: return pitch(c, r, r.owner == 0 ? 1.6f : 0.9f, r.owner == 0), 1;
	case OLD_ART_BANK: return bank(c, r), 1;
	case OLD_ART_BEZEL:
		if (r.owner == 0) bezel(c, r, 406, 449, 60);
		else bezel(c, r, 254, 430, 62);  // inside the octagon's flats at 64
		return 1;
	case OLD_ART_SYMBOL: return symbol(c, r), 1;
	case OLD_ART_HANDLE: break;
	default: return 0;
	}
	int k = r.owner;
	if (k == 47 || k == 48) return knob(c, r, BLACK, GREY), 1;        // throttle
	if (k >= 62 && k <= 64) return knob(c, r, WHITE, GREY), 1;        // flap handle
	if (k == 66 || k == 72) return wheel(c, r, 1), 1;                 // elevator and rotor trim
	if (k == 68 || k == 70) return wheel(c, r, 0), 1;                 // rudder and aileron trim
	if (k == 67 || k == 73) return pointer(c, r, 1), 1;
	if (k == 69 || k == 71) return pointer(c, r, 0), 1;
	return 0;
}
