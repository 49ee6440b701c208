// Our own art for the legacy atlases: pointers with counterweights, hands, bugs, switch faces in
// their on state, rotary knobs, lever knobs, keys, lamps, drums, cards and roses, and the glyph
// cells of the legacy charsets, each drawn inside its rectangle.
#include "tools/legacy_art/legacy_art.h"

#include <cmath>
#include <cstring>

#include "panel/old_atlas.h"
#include "tools/legacy_art/art_core.h"
#include "tools/legacy_art/art_glass.h"
#include "tools/legacy_art/art_space.h"
#include "tools/legacy_art/art_symbols.h"
#include "tools/legacy_art/art_flight.h"
#include "tools/panels/instrument_art.h"
#include "tools/legacy_art/art_radio.h"

namespace {

struct bitmap {
	const char* name;
	int side, atlas, lit;
};
const bitmap kBitmaps[7] = {
    {"panel_test_nearest", 512, OLD_AT_NEAREST, 0}, {"panel_test_nearest_LIT", 512, OLD_AT_NEAREST, 1},
    {"panel_test_linear", 512, OLD_AT_LINEAR, 0},   {"panel_test_linear_LIT", 512, OLD_AT_LINEAR, 1},
    {"panel_blend_linear", 512, OLD_AT_BLEND, 0},   {"panel_compass_rose", 256, OLD_AT_COMPASS, 0},
    {"panel_HSI_rose", 128, OLD_AT_HSI, 0},
};

typedef unsigned char col4[4];
const col4 WHITE = {240, 240, 236, 255}, INK = {16, 16, 18, 255}, GREY = {120, 124, 130, 255},
           DARK = {46, 48, 54, 255}, RED = {230, 40, 30, 255}, GREEN = {40, 220, 60, 255},
           AMBER = {250, 170, 20, 255}, BLUE = {60, 110, 240, 255}, BLACK = {8, 8, 8, 255},
           CLEAR = {0, 0, 0, 0}, ORANGE = {240, 120, 30, 255};

// The character a grid cell of a charset holds (0: none).
char cell_char(int charset, int k)
{
	static const char punct[] = "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
	switch (charset) {
	case 112: case 113: return k < 15 ? "0123456789._- :"[k] : 0;
	case 115: return k < 14 ? "0123456789:CF-"[k] : 0;
	case 116: case 117: return k < 11 ? "0123456789."[k] : 0;
	default:
		if (k >= 1 && k <= 10) return (char)('0' + k - 1);
		if (k >= 11 && k <= 62) return (char)('A' + (k - 11) / 2);  // both cases drawn as capitals
		if (k >= 63 && k <= 90) return punct[k - 63];
		return 0;
	}
}

struct box {
	float s1, s2, t1, t2;
	float w() const { return s2 - s1; }
	float h() const { return t2 - t1; }
	float cs() const { return (s1 + s2) / 2; }
	float ct() const { return (t1 + t2) / 2; }
};

void clear_box(ART_canvas& c, const box& b)
{
	c.rect((int)std::floor(b.s1), (int)std::floor(b.t1), (int)std::ceil(b.s2), (int)std::ceil(b.t2), CLEAR);
}

// A pointer from the hub to the tip, a counterweight behind the hub, the hub itself.
void draw_needle(ART_canvas& c, const box& b, int type)
{
	old_needle n;
	if (!OLD_needle_rect(type, &n) || LEGACY_symbol_needle(c, b.s1, b.s2, b.t1, b.t2, type) ||
	    LEGACY_space_needle(c, b.s1, b.s2, b.t1, b.t2, type))
		return;
	float x = b.cs(), len = b.h(), hub = b.t1 + n.rat * len, half = b.w() * 0.5f;
	if (len < 20) {  // bugs and small symbols: a notched block
		c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, WHITE);
		c.line(x, b.t2 - 1, x, b.ct(), 1.2f, INK);
		return;
	}
	float body = std::fmax(1.0f, half * 0.35f);
	c.line(x, hub, x, b.t2 - body - 1, body + 0.8f, INK);
	c.line(x, hub, x, b.t2 - body - 1, body, WHITE);
	if (n.rat > 0.05f && n.rat < 0.95f) {  // a grey counterweight: only the pointer reads white
		float w = std::fmin(half - 1, body * 1.8f);
		c.line(x, hub, x, b.t1 + w + 1, body, GREY);
		c.ring(x, b.t1 + w + 1, 0, w, GREY);
	}
	if (n.rat >= 0.95f) c.line(x, hub, x, b.t1 + 2, body, WHITE);                  // hangs below its hub
	c.ring(x, hub, 0, std::fmin(half - 0.5f, body * 2 + 1), DARK);
}

void knob_pointer(ART_canvas& c, const box& b, float angle)
{
	float r = std::fmin(b.w(), b.h()) * 0.5f - 1;
	c.ring(b.cs(), b.ct(), 0, r, DARK);
	c.ring(b.cs(), b.ct(), r - 1, r, GREY);
	ART_radial(c, b.cs(), b.ct(), angle, 0, r - 1, 1.0f, WHITE);
}

void draw_face(ART_canvas& c, const box& b)
{
	c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, DARK);
	c.line(b.cs(), b.ct(), b.cs(), b.t2 - 4, 2.5f, WHITE);  // the lever stands up: on
	c.ring(b.cs(), b.ct(), 0, 4, GREY);
	ART_text(c, (int)b.cs() - 6, (int)b.t1 + 2, "ON", 1, WHITE);
}

void draw_lamp(ART_canvas& c, const box& b, const unsigned char* col, const char* legend = "")
{
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, col);
	ART_centred(c, b.cs(), b.ct(), legend, BLACK);
}

void draw_handle(ART_canvas& c, const box& b, int kind, int state)
{
	if (LEGACY_core_art(c, b.s1, b.s2, b.t1, b.t2, kind, state)) return;
	if (kind == 34 || kind == 35) return knob_pointer(c, b, -90.0f + 45.0f * (float)state);  // key
	if (b.w() == 22 && b.h() == 22 && b.t1 == 307) return knob_pointer(c, b, -90.0f + 45.0f * (float)state);
	if (b.w() == 30 && b.h() == 30 && (b.t1 == 0 || b.t1 == 44)) return draw_face(c, b);
	if (kind == 22 || kind == 23 || kind == 457) return draw_lamp(c, b, state == 1 ? GREEN : RED);
	if (kind == 213 || kind == 214) return draw_lamp(c, b, state == 0 ? BLUE : state == 1 ? AMBER : WHITE);
	if (kind == 339) return draw_lamp(c, b, RED, "ST");
	if ((kind >= 355 && kind <= 367) || kind == 376 || kind == 386) return draw_lamp(c, b, AMBER);
	if (kind >= 91 && kind <= 105) return c.ring(b.cs(), b.ct(), 0, b.w() * 0.5f - 0.5f, BLACK);  // ball
	if (kind == 20 || kind == 21) {  // gear handle: a bar with a wheel knob
		c.rect((int)b.cs() - 2, (int)b.t1 + 2, (int)b.cs() + 2, (int)b.t2 - 8, GREY);
		c.ring(b.cs(), b.t2 - 7, 0, std::fmin(b.w() * 0.5f, 7.0f), WHITE);
		return;
	}
	if (kind == 19) {  // parking brake: a T handle
		c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, RED);
		ART_centred(c, b.cs(), b.ct(), "PARK", WHITE);
		return;
	}
	if (kind >= 47 && kind <= 65) {  // lever knobs by role
		const unsigned char* col = kind <= 48 ? DARK : kind <= 50 ? BLUE : kind <= 52 ? RED : kind <= 54 ? ORANGE : GREY;
		c.ring(b.cs(), b.ct(), 0, std::fmin(b.w(), b.h()) * 0.5f - 0.5f, col);
		c.ring(b.cs(), b.ct(), 0, std::fmin(b.w(), b.h()) * 0.2f, WHITE);
		return;
	}
	// Sprites of later instruments: a plate with a border, so that they are seen where they sit.
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, GREY);
	c.rect((int)b.s1 + 1, (int)b.t1 + 1, (int)b.s2 - 1, (int)b.t2 - 1, DARK);
}

void draw_glyph(ART_canvas& c, const box& b, int charset, int k)
{
	char ch = cell_char(charset, k);
	if (!ch) return;
	int scale = charset == 118 ? 2 : 1, x = (int)std::floor(b.s1 + 0.5f), t = (int)b.t1;
	if (ch == '.') {
		// A number sets its point half a cell into the next digit's cell, so the point's third
		// column is the one blank column between two digits. One dot there, a blank row under
		// the baseline, touches neither digit, not even at a corner (a corner joins pixels into
		// a stroke).
		c.rect(x + 2 * scale, t, x + 3 * scale, t + scale, WHITE);
		return;
	}
	ART_char(c, x, t + 2 * scale, ch, scale, WHITE);
}

void draw_drum(ART_canvas& c, const box& b)
{
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, BLACK);
	for (int d = 0; d <= 10; d++) {
		int t = 271 + 9 * d;
		ART_char(c, (int)b.s1, t - 4, (char)('0' + d % 10), 1, WHITE);
	}
}

// The wet compass card seen from behind: heading h at s = 164 - 0.4 h.
void draw_card(ART_canvas& c, const box& b)
{
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, WHITE);
	for (int h = 0; h <= 360; h += 10) {
		float s = 164.0f - 0.4f * (float)h;
		int major = h % 90 == 0;
		if (major) ART_char(c, (int)s - 2, (int)b.t1 + 2, "NESWN"[h / 90], 1, BLACK);
		else c.line(s, b.t2 - 1, s, b.t2 - 4, 0.5f, BLACK);
	}
}

// The heading strip: heading h at s = 41 + 1.2 h.
void draw_strip(ART_canvas& c, const box& b)
{
	c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, BLACK);
	for (int h = -30; h <= 390; h += 5) {
		float s = 41.0f + 1.2f * (float)h;
		c.line(s, b.t2 - 1, s, b.t2 - (h % 10 == 0 ? 5 : 3), 0.5f, WHITE);
		int hh = ((h % 360) + 360) % 360;
		if (h % 30 == 0) {
			std::string t = hh % 90 == 0 ? std::string(1, "NESW"[hh / 90]) : std::to_string(hh / 10);
			ART_text(c, (int)(s - 3 * t.size()), (int)b.t1 + 1, t, 1, WHITE);
		}
	}
}

void draw_rose(ART_canvas& c, const box& b)
{
	float r = b.w() * 0.5f - 1, cx = b.cs(), cy = b.ct();
	c.ring(cx, cy, r - 1.5f, r, WHITE);
	for (int a = 0; a < 360; a += 5) ART_radial(c, cx, cy, (float)a, r * (a % 10 == 0 ? 0.84f : 0.9f), r - 1, 0.5f, WHITE);
	for (int a = 0; a < 360; a += 30) {
		std::string t = a % 90 == 0 ? std::string(1, "NESW"[a / 90]) : std::to_string(a / 10);
		float d2r = 3.14159265f / 180.0f, rr = r * 0.68f;
		ART_centred(c, cx + rr * std::sin(a * d2r), cy + rr * std::cos(a * d2r), t, a == 0 ? AMBER : WHITE);
	}
}

// The compass window glass: brightness is opacity, clear in the middle, a lubber line.
void draw_glass(ART_canvas& c, const box& b)
{
	for (int t = (int)b.t1; t < (int)b.t2; t++)
		for (int s = (int)b.s1; s < (int)b.s2; s++) {
			float u = std::fabs(((float)s + 0.5f - b.cs()) / (b.w() * 0.5f));
			float v = std::fabs(((float)t + 0.5f - b.ct()) / (b.h() * 0.5f));
			float e = std::fmax(u, v);
			unsigned char g = (unsigned char)std::lround(std::fmin(1.0f, e * e) * 200.0f);
			unsigned char px[4] = {g, g, g, g};  // brightness is opacity, whichever the loader reads
			c.put(s, t, px);
		}
	c.line(b.cs(), b.t1, b.cs(), b.t2, 0.6f, WHITE);  // the lubber line, opaque
}

void draw_rect(ART_canvas& c, const old_atlas_rect& r)
{
	if (ART_radio_rect(c, r)) return;
	box b{r.s1, r.s2, r.t1, r.t2};
	clear_box(c, b);
	if (LEGACY_flight_art(c, r)) return;
	if (LEGACY_glass_art(c, r)) return;
	switch (r.art) {
	case OLD_ART_NEEDLE: return draw_needle(c, b, r.owner);
	case OLD_ART_HANDLE: return draw_handle(c, b, r.owner, r.state);
	case OLD_ART_GLYPHS: return draw_glyph(c, b, r.owner, r.state);
	case OLD_ART_DRUM: return draw_drum(c, b);
	case OLD_ART_CARD: return draw_card(c, b);
	case OLD_ART_STRIP: return draw_strip(c, b);
	case OLD_ART_ROSE: return draw_rose(c, b);
	case OLD_ART_MINUS: return c.rect((int)b.s1, (int)b.t1, (int)b.s2, (int)b.t2, WHITE);
	case OLD_ART_GLASS: return draw_glass(c, b);
	default: return;
	}
}

// Night-lit art: the same shapes and alpha, lit warm.
void light_up(std::vector<unsigned char>& px)
{
	for (size_t i = 0; i + 3 < px.size(); i += 4) {
		if (px[i + 3] == 0) continue;
		px[i + 0] = (unsigned char)std::min(255, px[i + 0] * 9 / 8 + 10);
		px[i + 1] = (unsigned char)(px[i + 1] * 3 / 4);
		px[i + 2] = (unsigned char)(px[i + 2] / 2);
	}
}

}  // namespace

int LEGACY_count() { return 7; }
const char* LEGACY_name(int k) { return k >= 0 && k < 7 ? kBitmaps[k].name : ""; }
int LEGACY_side(int k) { return k >= 0 && k < 7 ? kBitmaps[k].side : 0; }

void LEGACY_marker(int i, unsigned char rgb[3])
{
	rgb[0] = (unsigned char)(i & 255);
	rgb[1] = (unsigned char)(64 + ((i >> 8) & 63));
	rgb[2] = 32;
}

std::vector<unsigned char> LEGACY_draw(int k, int marker)
{
	if (k < 0 || k >= 7) return {};
	const bitmap& bm = kBitmaps[k];
	ART_canvas c(bm.side, bm.side);
	for (size_t i = 0; i + 3 < c.px.size(); i += 4) c.px[i] = 255, c.px[i + 1] = 0, c.px[i + 2] = 255, c.px[i + 3] = 0;
	for (int i = 0; i < OLD_atlas_count(); i++) {
		const old_atlas_rect& r = *OLD_atlas_at(i);
		if (r.atlas != bm.atlas) continue;
		if (marker) {
			unsigned char m[3];
			LEGACY_marker(i, m);
			unsigned char px[4] = {m[0], m[1], m[2], 255};
			c.rect((int)std::floor(r.s1), (int)std::floor(r.t1), (int)std::ceil(r.s2), (int)std::ceil(r.t2), px);
			continue;
		}
		draw_rect(c, r);
	}
	if (bm.lit && !marker) light_up(c.px);
	return c.px;
}
