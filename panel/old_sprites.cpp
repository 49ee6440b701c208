// The legacy kit's emitters and sprite primitives. Every sprite is one quad cut from the
// legacy atlases at the rectangles of the tables below (the layout of the legacy bitmaps).
#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_text.h"

std::vector<OLD_rec>* OLD_recorder = nullptr;

namespace {

constexpr float kTex = 1.0f / 512.0f;

void keep(int kind, int tex, int col, float alpha)
{
	OLD_rec r{};
	r.kind = kind;
	r.tex = tex;
	r.color = col;
	r.alpha = alpha;
	OLD_recorder->push_back(r);
}

float sprite_alpha() { return ren.trans_panel ? 0.4f : 1.0f; }

// Needle table: s1, s2, t1 (tail), t2 (tip), hub ratio, colour.
constexpr old_needle kNeedles[69] = {
    {88, 99, 0, 98, 0.3333f, 0},     {101, 110, 0, 98, 0.3333f, 0},  {112, 121, 0, 98, 0.3333f, 0},
    {123, 132, 0, 98, 0.3333f, 0},   {134, 145, 0, 98, 0.3333f, 0},  {147, 158, 0, 98, 0.3333f, 0},
    {160, 169, 0, 98, 0.3333f, 0},   {171, 180, 0, 98, 0.3333f, 0},  {182, 191, 0, 98, 0.3333f, 0},
    {193, 220, 0, 88, 0.5f, 0},      {193, 204, 90, 133, 0, 0},      {222, 233, 0, 98, 0.3333f, 0},
    {235, 244, 0, 98, 0.3333f, 0},   {246, 255, 0, 98, 0.3333f, 0},  {257, 266, 0, 98, 0.3333f, 0},
    {367, 373, 84, 135, 0, 43},      {268, 283, 0, 98, 0.5f, 0},     {285, 300, 0, 98, 0.5f, 0},
    {302, 317, 0, 98, 0.5f, 0},      {438, 451, 146, 161, 0.5f, 0},  {438, 451, 129, 144, 0.5f, 43},
    {453, 466, 146, 161, 0.5f, 0},   {453, 466, 129, 144, 0.5f, 43}, {468, 481, 146, 161, 0.5f, 0},
    {468, 481, 129, 144, 0.5f, 43},  {483, 496, 146, 161, 0.5f, 0},  {484, 497, 129, 144, 0.5f, 43},
    {498, 511, 146, 161, 0.5f, 0},   {499, 512, 129, 144, 0.5f, 43}, {381, 438, 0, 121, 0.5f, 0},
    {447, 504, 0, 121, 0.5f, 43},    {440, 445, 0, 121, 0.5f, 0},    {506, 512, 0, 121, 0.5f, 43},
    {410, 420, 169, 241, 0.5f, 0},   {421, 430, 169, 241, 0.5f, 43}, {319, 326, 0, 47, 0.3333f, 0},
    {328, 335, 0, 47, 0.3333f, 0},   {337, 343, 0, 47, 0.3333f, 0},  {175, 183, 187, 196, 0.5f, 43},
    {375, 379, 84, 135, 0.3333f, 43}, {6, 22, 1, 16, 0.5f, 43},      {6, 22, 19, 34, 0.5f, 43},
    {6, 22, 37, 52, 0.5f, 43},       {6, 22, 55, 70, 0.5f, 43},      {402, 421, 129, 161, 0.5f, 43},
    {381, 400, 129, 161, 0.5f, 43},  {50, 66, 97, 113, 0.5f, 43},    {66, 78, 97, 113, 0.5f, 43},
    {319, 326, 84, 152, 0, 0},       {423, 436, 128, 144, 0.5f, 43}, {175, 183, 199, 208, 0.5f, 43},
    {352, 357, 84, 117, 0.3333f, 0}, {359, 365, 84, 117, 0.3333f, 0}, {206, 213, 90, 133, 0.3333f, 0},
    {213, 220, 90, 133, 0.3333f, 0}, {344, 350, 84, 135, 0, 0},      {345, 352, 0, 47, 0, 0},
    {354, 360, 0, 47, 0, 0},         {362, 369, 0, 47, 0, 0},        {371, 378, 0, 47, 0.3333f, 0},
    {431, 450, 177, 233, 0, 0},      {24, 40, 0, 36, 1, 0},          {40, 56, 0, 36, 0, 0},
    {56, 72, 0, 36, 1, 0},           {72, 88, 0, 36, 0, 0},          {24, 40, 44, 80, 1, 0},
    {40, 56, 44, 80, 0, 0},          {56, 72, 44, 80, 1, 0},         {72, 88, 44, 80, 0, 0},
};

struct face {
	int kind;
	float s, t;
};
// Square faces of switches, buttons and lamps, 30 by 30 texels.
constexpr face kFaces[] = {
    {1, 15, 59},    {456, 15, 59},  {2, 47, 59},    {3, 79, 59},    {466, 79, 59},  {467, 79, 59},
    {468, 79, 59},  {469, 79, 59},  {470, 79, 59},  {471, 79, 59},  {472, 79, 59},  {4, 111, 59},
    {7, 143, 59},   {8, 175, 59},   {9, 207, 59},   {10, 239, 59},  {11, 271, 59},  {12, 303, 59},
    {13, 335, 59},  {14, 367, 59},  {15, 399, 59},  {16, 431, 59},  {29, 15, 15},   {30, 47, 15},
    {31, 79, 15},   {32, 111, 15},  {33, 143, 15},  {337, 175, 15}, {397, 175, 15}, {387, 271, 15},
    {388, 303, 15}, {389, 335, 15}, {411, 367, 15}, {436, 399, 15}, {446, 431, 15}, {17, 463, 15},
    {447, 463, 15}, {18, 495, 15},  {450, 495, 15}, {459, 495, 15},
};

struct lever {
	int kind;
	float s, t, ds, dt;
};
constexpr lever kLevers[] = {
    {47, 203, 218, 16, 16}, {48, 203, 182, 16, 13}, {49, 235, 218, 16, 16}, {50, 235, 182, 16, 13},
    {51, 267, 218, 16, 16}, {52, 267, 182, 16, 13}, {53, 299, 218, 16, 16}, {54, 299, 182, 16, 13},
    {55, 331, 218, 16, 16}, {56, 363, 218, 16, 16}, {57, 363, 218, 16, 16}, {60, 331, 182, 16, 13},
    {61, 363, 182, 16, 13}, {62, 395, 182, 15, 13}, {63, 395, 182, 15, 13}, {64, 395, 182, 15, 13},
    {65, 180, 226, 5, 4},
};

// Autopilot engage triples: first kind and centre s.
constexpr face kOttoButtons[] = {{242, 112, 0}, {245, 176, 0}, {248, 208, 0}, {251, 240, 0},
                                 {254, 272, 0}, {257, 304, 0}, {260, 336, 0}, {263, 368, 0},
                                 {266, 208, 0}, {269, 400, 0}, {399, 496, 0}, {441, 144, 0}};
constexpr face kOttoStrips[] = {{272, 112, 0}, {273, 176, 0}, {274, 208, 0}, {280, 208, 0},
                                {275, 240, 0}, {276, 272, 0}, {277, 304, 0}, {278, 336, 0},
                                {279, 368, 0}, {281, 400, 0}, {402, 496, 0}, {444, 144, 0}};

old_handle H(int lin, int col, float s, float t, float ds, float dt)
{
	return old_handle{lin, col, s, t, ds, dt, 0, 0};
}

// The rotary selector centre s of a kind and state; -1 when the pair draws nothing.
float rotary_s(int k, int st)
{
	if (k == 5 || k == 6 || k == 37 || k == 403 || (k >= 423 && k <= 428)) return 221.0f + 21.0f * (float)st;
	if (k >= 24 && k <= 27) return 242.0f + 21.0f * (float)st;
	if (k == 28) return 179.0f + 21.0f * (float)st;
	if ((k >= 429 && k <= 433) || k == 438 || k == 439) return 200.0f + 21.0f * (float)st;
	if (k == 415 || k == 416 || k == 422) return 221.0f + 42.0f * (float)st;
	if (k == 38) return st == 0 ? 221.0f : st == 4 ? 263.0f : 200.0f;
	if (k == 393) return st == 1 ? 221.0f : st == 2 ? 263.0f : 200.0f;
	if (k == 394) return st == 1 ? 221.0f : st == 2 ? 263.0f : st == 4 ? 242.0f : 200.0f;
	if (k == 395 || k == 398) return st >= 0 && st <= 3 ? 200.0f + 21.0f * (float)st : 200.0f;
	if (k == 396) return st >= 0 && st <= 4 ? 200.0f + 21.0f * (float)st : 200.0f;
	return -1.0f;
}

int otto_handle(int k, int st, old_handle* h)
{
	for (const face& f : kOttoButtons) {
		if (k < f.kind || k > f.kind + 2) continue;
		int style = k - f.kind + 1;
		if (st == 0) {
			static const float t0[3] = {180, 147, 107}, dt0[3] = {9, 8, 15}, sh0[3] = {-3, 1, 1};
			*h = H(0, 0, f.s, t0[style - 1], 15, dt0[style - 1]);
			h->shift = sh0[style - 1];
			return 1;
		}
		if (st == 1 || st == 2) {
			static const float t1[3] = {192, 161, 132}, dt1[3] = {4, 8, 9}, sh1[3] = {9, 0, 1};
			*h = H(0, st == 1 ? 45 : 44, f.s, t1[style - 1], 15, dt1[style - 1]);
			h->shift = sh1[style - 1];
			return 1;
		}
		return 0;
	}
	for (const face& f : kOttoStrips)
		if (k == f.kind) return *h = H(0, 43, f.s, 201, 15, 4), 1;
	return -1;  // not an autopilot kind
}

int listed_handle(int k, int st, old_handle* h)
{
	float fs = (float)st;
	switch (k) {
	case 19: *h = H(0, 0, 470, 226, 22, 5); return 1;
	case 20: *h = H(0, 0, 145, 338, 15, 30); return 1;
	case 21: *h = H(0, 0, 149, 441, 19, 72); return 1;
	case 22: case 457: *h = H(0, 43, 164, 364 - 7 * fs, 4, 4); return 1;
	case 23: *h = H(0, 43, 164, 349 - 7 * fs, 4, 4); return 1;
	case 34: case 35: *h = H(0, 0, 8 + 15 * fs, 205, 8, 8); return 1;
	case 66: case 72: *h = H(0, 0, 507, 413 + 64 * fs, 5, 30); return 1;
	case 67: case 73: *h = H(1, 0, 180, 220, 5, 4); return 1;
	case 68: case 70: *h = H(0, 0, 482, 368 + 10 * fs, 30, 5); return 1;
	case 69: case 71: *h = H(1, 0, 180, 213, 5, 4); return 1;
	case 91: case 92: case 93: case 101: case 102: case 103: case 104: case 105:
		*h = H(1, 0, 15, 81, 7, 7); return 1;
	case 131: case 132: case 480: case 481: case 482: case 483: {
		static const float s[5] = {69, 69, 81, 90, 85}, t[5] = {123, 114, 125, 125, 111};
		static const float ds[5] = {6, 6, 4, 4, 8}, dt[5] = {5, 5, 10, 10, 4};
		if (st < 0 || st > 4) return 0;
		*h = H(0, 0, s[st], t[st], ds[st], dt[st]);
		return 1;
	}
	case 173: *h = H(0, 43, 464, 357, 44, 6); return 1;
	case 174: *h = H(0, 43, 502, 307, 6, 44); return 1;
	case 176: *h = H(0, 0, 15 + 33 * fs, 112, 14, 6); return 1;
	case 177: *h = H(0, 0, 15 + 33 * fs, 101, 14, 6); return 1;
	case 184: *h = H(0, 43, 12 + 27 * fs, 124, 12, 5); return 1;
	case 185: case 186: case 187: case 371: case 372: case 373:
		if (st != 1) return 0;
		*h = H(0, 43, 419, 267, 29, 10); h->atlas_size = 1; return 1;
	case 191:
		*h = st == 1 ? H(0, 43, 419, 267, 29, 10) : H(0, 43, 400, 232, 15, 10);
		h->atlas_size = 1;
		return 1;
	case 192: *h = H(0, 43, 400, 232, 15, 10); return 1;
	case 211: *h = H(0, 43, 145 + 32 * fs, 238, 15, 8); return 1;
	case 212: *h = H(0, 43, 145 + 32 * fs, 217, 15, 8); return 1;
	case 213: case 214: *h = H(0, 43, 399 + 18 * fs, 214, 9, 6); return 1;
	case 231: case 474:
		*h = st <= 9 ? H(0, 0, 145 + 32 * fs, 265, 15, 8) : H(0, 43, 145 + 32 * (fs - 10), 274, 15, 3);
		return 1;
	case 232: *h = H(0, 43, 144 + 32 * fs, 292, 15, 8); return 1;
	case 233: *h = H(0, 43, 273 + 32 * fs, 292, 15, 8); return 1;
	case 234: *h = H(0, 43, 369, 279 - 8 * fs, 15, 4); return 1;
	case 235: case 237: case 454:
		*h = st == 0 ? H(0, 0, 436, 233, 10, 8) : H(0, 43, 9, 250 - 8 * fs, 8, 4);
		return 1;
	case 236: case 238:
		if (st < 1) return 0;
		*h = H(0, 43, 29, 250 - 8 * fs, 8, 4); return 1;
	case 239: *h = H(0, 0, 241 + 16 * fs, 338, 8, 8); return 1;
	case 240: *h = H(0, 0, 306 + 19 * fs, 337, 9, 9); return 1;
	case 241: *h = H(0, 0, 176 + 16 * fs, 338, 8, 8); return 1;
	case 339: *h = H(0, 43, 461, 214, 12, 7); return 1;
	case 437: {
		static const float t[3] = {247, 229, 211}, dt[3] = {7, 10, 7};
		if (st < 0 || st > 2) return 0;
		*h = H(0, 43, 112, t[st], 13, dt[st]);
		return 1;
	}
	case 475: *h = H(0, 0, 320 + 10 * fs, 322, 5, 5); return 1;
	default: return -1;
	}
}

}  // namespace

int OLD_needle_rect(int type, old_needle* out)
{
	if (type < 0 || type > 68) return 0;
	*out = kNeedles[type];
	return 1;
}

int OLD_handle_rect(int k, int st, old_handle* h)
{
	for (const face& f : kFaces)
		if (f.kind == k) return *h = H(0, 0, f.s, f.t, 15, 15), 1;
	if (k == 369 || k == 370) return *h = H(0, 0, 207 + 32 * (float)st, 15, 15, 15), 1;
	if (k >= 154 && k <= 156) {
		static const float s[6] = {401, 433, 487, 487, 487, 487}, t[6] = {323, 323, 433, 400, 495, 465};
		if (st < 0 || st > 5) return 0;
		return *h = H(0, 0, s[st], t[st], 15, 15), 1;
	}
	float rs = rotary_s(k, st);
	if (rs >= 0.0f) return *h = H(0, 0, rs, 318, 11, 11), 1;
	for (const lever& l : kLevers)
		if (l.kind == k) return *h = H(1, 0, l.s, l.t, l.ds, l.dt), h->atlas_size = 1, 1;
	if (k == 58 || k == 59 || k == 458) {
		if (st == 0) *h = H(1, 0, 395, 218, 15, 16);
		else if (st == 1) *h = H(1, 0, 430, 153, 6, 6);
		else return 0;
		h->atlas_size = k != 458;
		return 1;
	}
	if (k >= 355 && k <= 366) return *h = H(0, 43, 469, 346 - 10 * (float)(k - 355), 20, 5), 1;
	if (k == 367) return *h = H(0, 43, 399, 355, 20, 5), 1;
	if (k == 376) return *h = H(0, 43, 399, 365, 20, 5), 1;
	if (k == 386) return *h = H(0, 43, 399, 375, 20, 5), 1;
	int r = otto_handle(k, st, h);
	if (r >= 0) return r;
	r = listed_handle(k, st, h);
	return r > 0 ? 1 : 0;
}

// ---------------------------------------------------------------- emitters

void OLD_quad(int tex, int col, float alpha, const float x[4], const float y[4], const float s[4],
              const float t[4], float cx, float cy, float angle)
{
	if (OLD_recorder) {
		keep(OLD_QUAD, tex, col, alpha);
		OLD_rec& r = OLD_recorder->back();
		float a = angle * (float)M_PI / 180.0f, c = std::cos(a), sn = std::sin(a);
		for (int i = 0; i < 4; i++) {
			// The needle's frame turns clockwise by angle: its +y axis points along (sin, cos).
			float dx = x[i] - cx, dy = y[i] - cy;
			r.x[i] = mnw.win_x + cx + (angle != 0.0f ? dx * c + dy * sn : dx);
			r.y[i] = mnw.win_y + cy + (angle != 0.0f ? -dx * sn + dy * c : dy);
			r.s[i] = s[i];
			r.t[i] = t[i];
		}
		return;
	}
	if (angle == 0.0f) {
		OGL_2dquad(tex, col, alpha, x[0], y[0], s[0], t[0], x[1], y[1], s[1], t[1], x[2], y[2], s[2],
		           t[2], x[3], y[3], s[3], t[3], 1, 5);
		return;
	}
	// Turned sprites move the origin with the matrix; the quad then takes it off again so that
	// the origin counts once.
	GLR_PushMatrix();
	GLR_Translatef(mnw.win_x + cx, mnw.win_y + cy, 0.0f);
	GLR_Rotatef(-angle, 0.0f, 0.0f, 1.0f);
	float ox = mnw.win_x, oy = mnw.win_y;
	float X[4], Y[4];
	for (int i = 0; i < 4; i++) X[i] = x[i] - cx - ox, Y[i] = y[i] - cy - oy;
	OGL_2dquad(tex, col, alpha, X[0], Y[0], s[0], t[0], X[1], Y[1], s[1], t[1], X[2], Y[2], s[2],
	           t[2], X[3], Y[3], s[3], t[3], 1, 5);
	GLR_PopMatrix();
}

static void keep_box(int kind, int col, float alpha, float x1, float y1, float x2, float y2)
{
	keep(kind, 0, col, alpha);
	OLD_rec& r = OLD_recorder->back();
	r.x[0] = x1 + mnw.win_x, r.y[0] = y1 + mnw.win_y;
	r.x[1] = x2 + mnw.win_x, r.y[1] = y2 + mnw.win_y;
}

void OLD_line(int col, float alpha, float x1, float y1, float x2, float y2)
{
	if (OLD_recorder) return keep_box(OLD_LINE, col, alpha, x1, y1, x2, y2);
	OGL_line(col, alpha, x1, y1, x2, y2);
}

void OLD_frame(int col, float alpha, float x, float y, float dx, float dy)
{
	if (OLD_recorder) return keep_box(OLD_FRAME, col, alpha, x, y, x + dx, y + dy);
	OGL_framerect(col, alpha, x, y, dx, dy);
}

void OLD_fill(int col, float alpha, float x, float y, float dx, float dy)
{
	if (OLD_recorder) return keep_box(OLD_FILL, col, alpha, x, y, x + dx, y + dy);
	OGL_fillrect(col, alpha, x, y, dx, dy);
}

void OLD_clip(float x, float y, float dx, float dy)
{
	if (OLD_recorder) return keep_box(OLD_CLIP, 0, 1, x, y, x + dx, y + dy);
	OGL_scissors(x, y, dx, dy);
}

void OLD_clip_end()
{
	if (OLD_recorder) return keep(OLD_CLIP_END, 0, 0, 1);
	OGL_scissors_end();
}

void OLD_text(int colour, float x, float y, const char* text, float width, int font)
{
	if (OLD_recorder) {
		keep(OLD_TEXT, 0, colour, 1);
		OLD_rec& r = OLD_recorder->back();
		r.x[0] = x + mnw.win_x, r.y[0] = y + mnw.win_y, r.font = font;
		std::strncpy(r.text, text, sizeof r.text - 1);
		return;
	}
	OLD_OGL_string(colour, x, y, text, width, font);
}

void OLD_number(int colour, float x, float y, float value, int digits, int decimals, int sign, int font)
{
	if (OLD_recorder) {
		keep(OLD_NUMBER, 0, colour, 1);
		OLD_rec& r = OLD_recorder->back();
		r.x[0] = x + mnw.win_x, r.y[0] = y + mnw.win_y, r.font = font, r.value = value;
		return;
	}
	OLD_OGL_number(colour, x, y, value, digits, decimals, sign, font);
}

// ---------------------------------------------------------------- sprites

void OLD_plot_INS_needle(float x, float y, float angle, int type)
{
	old_needle n;
	if (!OLD_needle_rect(type, &n)) return;  // no rectangle: nothing drawn
	float k = ins_size;
	float w = (n.s2 - n.s1) * 0.5f * k;
	float l1 = -(n.t2 - n.t1) * n.rat * k, l2 = (n.t2 - n.t1) * (1.0f - n.rat) * k;
	float cx = x * k, cy = y * k;
	float X[4] = {cx - w, cx - w, cx + w, cx + w}, Y[4] = {cy + l1, cy + l2, cy + l2, cy + l1};
	float S[4] = {n.s1 * kTex, n.s1 * kTex, n.s2 * kTex, n.s2 * kTex};
	float T[4] = {n.t1 * kTex, n.t2 * kTex, n.t2 * kTex, n.t1 * kTex};
	OLD_quad(lin_tex(), n.col, sprite_alpha(), X, Y, S, T, cx, cy, std::isfinite(angle) ? angle : 0.0f);
}

void OLD_plot_INS_handle(float x, float y, int state)
{
	old_handle h;
	if (!OLD_handle_rect(ins_type, state, &h)) return;
	float k = h.atlas_size ? 1.0f : ins_size;
	y += h.shift;
	float X[4] = {x - h.ds * k, x - h.ds * k, x + h.ds * k, x + h.ds * k};
	float Y[4] = {y - h.dt * k, y + h.dt * k, y + h.dt * k, y - h.dt * k};
	float S[4] = {(h.s - h.ds) * kTex, (h.s - h.ds) * kTex, (h.s + h.ds) * kTex, (h.s + h.ds) * kTex};
	float T[4] = {(h.t - h.dt) * kTex, (h.t + h.dt) * kTex, (h.t + h.dt) * kTex, (h.t - h.dt) * kTex};
	OLD_quad(h.lin ? lin_tex() : near_tex(), h.col, sprite_alpha(), X, Y, S, T, 0, 0, 0);
}

void OLD_plot_solid_tape(int type, float x, float y, float val)
{
	float x1, x2, y1, y2, s1, s2, t1, t2;
	if (!std::isfinite(val)) val = 0.0f;
	if (type == 0) {
		float c = 271.0f + 9.0f * val;
		x1 = x, x2 = x + 6, y1 = y - 5, y2 = y + 5, s1 = 246, s2 = 252, t1 = c - 5, t2 = c + 5;
	} else if (type == 1) {
		float c = 164.0f - 0.4f * val;
		x1 = x - 20, x2 = x + 20, y1 = y - 5, y2 = y + 5, s1 = c - 20, s2 = c + 20, t1 = 231, t2 = 241;
	} else if (type == 2) {
		float c = 41.0f + 1.2f * val;
		x1 = x - 40, x2 = x + 40, y1 = y - 11, y2 = y + 3, s1 = c - 40, s2 = c + 40, t1 = 242, t2 = 256;
	} else {
		return;
	}
	float k = ins_size;
	x1 = x1 * k + 0.5f, x2 = x2 * k + 0.5f, y1 = y1 * k + 0.5f, y2 = y2 * k + 0.5f;
	float X[4] = {x1, x1, x2, x2}, Y[4] = {y1, y2, y2, y1};
	float S[4] = {s1 * kTex, s1 * kTex, s2 * kTex, s2 * kTex}, T[4] = {t1 * kTex, t2 * kTex, t2 * kTex, t1 * kTex};
	OLD_quad(lin_tex(), 0, 1.0f, X, Y, S, T, 0, 0, 0);
}

void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig)
{
	if (!std::isfinite(fnum)) fnum = 0.0f;
	int neg = fnum < 0.0f;
	// Held within the six drums' reach so that the whole parts below stay integers.
	double v = std::fmin(std::fabs((double)fnum), 9999999.0);
	double d[7];
	double rest = v;
	static const double place[6] = {100000, 10000, 1000, 100, 10, 1};
	for (int i = 0; i < 5; i++) {
		d[6 - i] = std::trunc(std::trunc(rest) / place[i]);
		rest -= d[6 - i] * place[i];
	}
	d[1] = rest;
	for (int k = 1; k < 6; k++)
		if (d[k] > 9) d[k + 1] += d[k] - 9;
	for (int k = 6; k >= 1; k--)
		if (dig >= k) OLD_plot_solid_tape(0, x + (float)(dig - k) * 7.0f, y, (float)d[k]);
	if (!neg) return;
	float s = ins_size;
	float X[4] = {(x - 4) * s, (x - 4) * s, (x - 1) * s, (x - 1) * s};
	float Y[4] = {(y - 3) * s, (y + 2) * s, (y + 2) * s, (y - 3) * s};
	float S[4] = {81 * kTex, 81 * kTex, 84 * kTex, 84 * kTex}, T[4] = {124 * kTex, 129 * kTex, 129 * kTex, 124 * kTex};
	OLD_quad(lin_tex(), 0, 1.0f, X, Y, S, T, 0, 0, 0);
}

int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav,
                  float bot_trav, float w, int graball)
{
	float lo = std::fmin(top_trav, bot_trav), hi = std::fmax(top_trav, bot_trav);
	float p = top_setting == bot_setting
	              ? (top_trav + bot_trav) * 0.5f
	              : top_trav + (*val - top_setting) * (bot_trav - top_trav) / (bot_setting - top_setting);
	if (!std::isfinite(p)) p = (top_trav + bot_trav) * 0.5f;
	p = std::fmin(std::fmax(p, lo), hi);
	OLD_plot_INS_handle(0, p, 0);
	float s = ins_size;
	float bottom = (bot_trav / s - 10.0f) * s, top = (top_trav / s + 10.0f) * s;
	if (msc.show_hotspots) OLD_frame(52, 0.5f, -w * s, bottom, 2 * w * s, top - bottom);
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	int in = mnw.menu_up == -1 && mx >= -w * s && mx <= w * s && my >= bottom && my <= top;
	if (in) mnw.cursor_type = ins_type >= 47 && ins_type <= 64 ? 11 : 10;
	if (!((in && mnw.now_dragging) || graball)) return 0;
	float slo = std::fmin(top_setting, bot_setting), shi = std::fmax(top_setting, bot_setting);
	float v = top_trav == bot_trav ? (top_setting + bot_setting) * 0.5f
	                               : top_setting + (my - top_trav) * (bot_setting - top_setting) / (bot_trav - top_trav);
	*val = std::fmin(std::fmax(v, slo), shi);
	return 1;
}

float OLD_plot_DG(float angle, int type, int glass)
{
	int tex;
	float s1 = 0, s2 = 1, t1 = 0, t2 = 1;
	if (type == 3) tex = 475;
	else if (type == 4) tex = 476;
	else {
		tex = lin_tex();
		if (type == 2) s1 = 122, s2 = 240, t1 = 258, t2 = 376;
		else s1 = 1, s2 = 119, t1 = 258, t2 = 376;
		s1 *= kTex, s2 *= kTex, t1 *= kTex, t2 *= kTex;
	}
	float rad = (s2 - s1) * ren.tex_dx_tot[tex] * 0.5f * ins_size;
	float X[4] = {-rad, -rad, rad, rad}, Y[4] = {-rad, rad, rad, -rad};
	float S[4] = {s1, s1, s2, s2}, T[4] = {t1, t2, t2, t1};
	// A rose turns counter-clockwise by angle: the quad's own turn is clockwise.
	OLD_quad(tex, glass ? 43 : 0, 1.0f, X, Y, S, T, 0, 0, std::isfinite(angle) ? -angle : 0.0f);
	return rad;
}

float OLD_a_of_v(float vel)
{
	struct law {
		float v[4], p[3], g[3], base;
	};
	static const law kLaws[4] = {
	    {{0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0},
	    {{0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0},
	    {{0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
	    {{0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8},
	};
	int i = ins_type == 74 ? 0 : ins_type == 75 ? 1 : ins_type == 76 || ins_type == 77 ? 2
	      : ins_type == 78 || ins_type == 79 ? 3 : -1;
	if (i < 0) {
		__MACIBM_alert(0, "Bad OLD_a_of_v ins_type!", "", "", "", 17, "OLD_panel", 1206);
		return 0.0f;  // reached only when a test hook lets the alert return
	}
	const law& L = kLaws[i];
	float ang = L.base;
	if (!std::isfinite(vel)) vel = 0.0f;
	for (int k = 1; k <= 3; k++) {
		if (L.v[k - 1] > vel) continue;
		float f = (vel - L.v[k - 1]) / (L.v[k] - L.v[k - 1]);
		if (k < 3) f = std::fmin(std::fmax(f, 0.0f), 1.0f);
		if (f > 0.0f) ang += std::pow(f, L.p[k - 1]) * (L.v[k] - L.v[k - 1]) * L.g[k - 1];
	}
	return std::fmin(std::fmax(ang, 0.0f), 360.0f);
}
