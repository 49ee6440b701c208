// Our art for the legacy radio heads: the audio selector's lamps, the combined heads' selector
// lamps and indicators, the GPS type lamps, the DME lever handle and unit labels, the
// transponder mode knobs in their five positions and the amber reply lamp.
#include "tools/legacy_art/art_radio.h"

#include <cmath>
#include <string>

namespace {

typedef unsigned char col4[4];
const col4 WHITE = {240, 240, 236, 255}, GREY = {120, 124, 130, 255}, DARK = {46, 48, 54, 255},
           GREEN = {60, 220, 90, 255}, AMBER = {250, 170, 20, 255}, BLACK = {8, 8, 8, 255},
           CLEAR = {0, 0, 0, 0};

struct area {
	int s1, s2, t1, t2;
	float cs() const { return (float)(s1 + s2) / 2; }
	float ct() const { return (float)(t1 + t2) / 2; }
};

area area_of(const old_atlas_rect& r)
{
	return area{(int)std::floor(r.s1), (int)std::ceil(r.s2), (int)std::floor(r.t1), (int)std::ceil(r.t2)};
}

void disc(ART_canvas& c, const area& a, float r, const unsigned char* col)
{
	for (int t = a.t1; t < a.t2; t++)
		for (int s = a.s1; s < a.s2; s++)
			if (std::hypot((float)s + 0.5f - a.cs(), (float)t + 0.5f - a.ct()) <= r) c.put(s, t, col);
}

// A lit lamp: a coloured plate with a dark rim and its legend.
void lamp(ART_canvas& c, const area& a, const unsigned char* col, const char* legend)
{
	c.rect(a.s1, a.t1, a.s2, a.t2, DARK);
	c.rect(a.s1 + 1, a.t1 + 1, a.s2 - 1, a.t2 - 1, col);
	if (a.t2 - a.t1 >= 9) ART_centred(c, a.cs(), a.ct(), legend, BLACK);
}

// Our 3 x 5 letters for the unit labels, top row first.
const char* small_glyph(char ch)
{
	switch (ch) {
	case 'M': return "#.#" "###" "###" "#.#" "#.#";
	case 'H': return "#.#" "#.#" "###" "#.#" "#.#";
	case 'Z': return "###" "..#" ".#." "#.." "###";
	case 'N': return "##." "#.#" "#.#" "#.#" "#.#";
	case 'K': return "#.#" "#.#" "##." "#.#" "#.#";
	case 'T': return "###" ".#." ".#." ".#." ".#.";
	case 'I': return "###" ".#." ".#." ".#." "###";
	default: return "";
	}
}

void small_text(ART_canvas& c, const area& a, const char* text)
{
	int n = (int)std::string(text).size();
	int x = (int)std::lround(a.cs() - (4.0f * (float)n - 1.0f) / 2), y = (int)std::lround(a.ct() - 2.5f);
	for (int k = 0; text[k]; k++, x += 4) {
		std::string g = small_glyph(text[k]);
		for (int i = 0; i < (int)g.size(); i++)
			if (g[i] == '#') c.put(x + i % 3, y + 4 - i / 3, WHITE);
	}
}

// A mode knob: a grey disc with a white pointer, turned from -60 degrees (OFF) in steps of 30.
void mode_knob(ART_canvas& c, const area& a, int state)
{
	float r = (float)(a.s2 - a.s1) / 2 - 0.5f;
	disc(c, a, r, GREY);
	disc(c, a, r * 0.45f, DARK);
	float ang = (-60.0f + 30.0f * (float)state) * 3.14159265f / 180.0f;
	c.line(a.cs(), a.ct(), a.cs() + r * std::sin(ang), a.ct() + r * std::cos(ang), std::fmax(0.6f, r * 0.12f), WHITE);
}

// Meaningless states of the radio kinds cover texels the format gives to other sprites: they
// only fill what nothing has drawn yet, so that they never hide another sprite's art.
void fill_untouched(ART_canvas& c, const area& a)
{
	for (int t = a.t1; t < a.t2; t++)
		for (int s = a.s1; s < a.s2; s++) {
			if (s < 0 || t < 0 || s >= c.w || t >= c.h) continue;
			const unsigned char* p = &c.px[((size_t)t * c.w + s) * 4];
			if (p[0] == 255 && p[1] == 0 && p[2] == 255 && p[3] == 0) c.put(s, t, DARK);  // never drawn
		}
}

bool is_reply_lamp(const old_atlas_rect& r) { return r.s1 == 160 && r.s2 == 168 && r.t1 == 325 && r.t2 == 333; }

}  // namespace

bool ART_radio_rect(ART_canvas& c, const old_atlas_rect& r)
{
	if (r.art != OLD_ART_HANDLE) return false;
	area a = area_of(r);
	int k = r.owner, st = r.state;
	auto fresh = [&]() { c.rect(a.s1, a.t1, a.s2, a.t2, CLEAR); };
	if (is_reply_lamp(r)) {
		fresh();
		disc(c, a, 3.8f, AMBER);
		return true;
	}
	static const char* const audio[8] = {"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2", "DME", "MKR"};
	static const char* const radios[6] = {"NAV1", "NAV2", "COM1", "COM2", "ADF1", "ADF2"};
	static const char* const gps[4] = {"APT", "VOR", "NDB", "FIX"};
	static const char* const units[5] = {"", "MHZ", "NM", "KT", "MIN"};
	switch (k) {
	case 211: case 212:
		if (st > 7) break;
		return fresh(), lamp(c, a, GREEN, audio[st]), true;
	case 231: case 474:
		if (st <= 5) return fresh(), lamp(c, a, GREEN, radios[st]), true;
		if (st >= 10 && st <= 15) return fresh(), lamp(c, a, AMBER, ""), true;
		break;
	case 232: case 233: case 234:
		if (st > 3) break;
		return fresh(), lamp(c, a, GREEN, gps[st]), true;
	case 235: case 237: case 454: case 236: case 238:
		if (st == 0 && k != 236 && k != 238) {  // the lever handle: a knob with a grip line
			fresh();
			c.rect(a.s1 + 1, a.t1 + 1, a.s2 - 1, a.t2 - 1, GREY);
			c.rect(a.s1 + 2, (int)a.ct() - 1, a.s2 - 2, (int)a.ct() + 1, WHITE);
			return true;
		}
		if (st < 1 || st > 4) break;
		return fresh(), small_text(c, a, units[st]), true;
	case 22: case 23: case 457:  // gear and clutch lamps: states 0 and 1; the reply lamp shares a later state
		if (st <= 1) return false;
		break;
	case 239: case 240: case 241: case 475:
		if (st > 4) break;
		return fresh(), mode_knob(c, a, st), true;
	default: return false;
	}
	fill_untouched(c, a);
	return true;
}
