// The legacy atlases' rectangles. The layout is the format of the legacy panel bitmaps.
#include "panel/old_atlas.h"
#include "panel/old_atlas_core.h"
#include "panel/old_atlas_flight.h"
#include "panel/old_atlas_radio.h"
#include "panel/old_atlas_glass.h"

#include <cmath>

namespace {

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

// The centre of a picture in texels. The autopilot tables reuse the type with t left at 0, because
// their rows are fixed in otto_handle.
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

// Centre and half sizes: ds 16 means a picture 32 texels wide.
struct lever {
	int kind;
	float s, t, ds, dt;
};
// These kinds are cut from the linear atlas with atlas_size 1, and their rectangle is the same in
// every state.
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
// Unlike the buttons, each entry here stands for one kind, and only its s differs; the row, size
// and colour are shared.
constexpr face kOttoStrips[] = {{272, 112, 0}, {273, 176, 0}, {274, 208, 0}, {280, 208, 0},
                                {275, 240, 0}, {276, 272, 0}, {277, 304, 0}, {278, 336, 0},
                                {279, 368, 0}, {281, 400, 0}, {402, 496, 0}, {444, 144, 0}};

// Builds a handle from its centre and half sizes with atlas_size and shift at 0; callers that need
// another value set it after this assignment, since assigning the whole handle would wipe it.
old_handle H(int lin, int col, float s, float t, float ds, float dt)
{
	return old_handle{lin, col, s, t, ds, dt, 0, 0};
}

// The rotary selector centre s of a kind and state; -1 when the pair draws nothing.
float rotary_s(int k, int st)
{
	// Neighbouring states lie 21 texels apart, so state 2 gives 263. The state is not limited
	// here: state 11 gives 452.
	if (k == 5 || k == 6 || k == 37 || k == 403 || (k >= 423 && k <= 428)) return 221.0f + 21.0f * (float)st;
	if (k >= 24 && k <= 27) return 242.0f + 21.0f * (float)st;
	if (k == 28) return 179.0f + 21.0f * (float)st;
	if ((k >= 429 && k <= 433) || k == 438 || k == 439) return 200.0f + 21.0f * (float)st;
	if (k == 415 || k == 416 || k == 422) return 221.0f + 42.0f * (float)st;
	// From here on the states do not follow the order of the pictures, so they are mapped one by
	// one, and a state not named falls back to the picture at 200.
	if (k == 38) return st == 0 ? 221.0f : st == 4 ? 263.0f : 200.0f;
	if (k == 393) return st == 1 ? 221.0f : st == 2 ? 263.0f : 200.0f;
	if (k == 394) return st == 1 ? 221.0f : st == 2 ? 263.0f : st == 4 ? 242.0f : 200.0f;
	if (k == 395 || k == 398) return st >= 0 && st <= 3 ? 200.0f + 21.0f * (float)st : 200.0f;
	if (k == 396) return st >= 0 && st <= 4 ? 200.0f + 21.0f * (float)st : 200.0f;
	return -1.0f;
}

// Three results: 1 with the handle filled, 0 for an autopilot button in a state that draws
// nothing, and -1 for a kind that is not in these tables, which tells the caller to look further.
int otto_handle(int k, int st, old_handle* h)
{
	for (const face& f : kOttoButtons) {
		// Each entry covers three kinds in a row, one for each button style: kind 246 falls under
		// the entry of 245, so it is style 2 at s 176.
		if (k < f.kind || k > f.kind + 2) continue;
		int style = k - f.kind + 1;
		if (st == 0) {
			static const float t0[3] = {180, 147, 107}, dt0[3] = {9, 8, 15}, sh0[3] = {-3, 1, 1};
			*h = H(0, 0, f.s, t0[style - 1], 15, dt0[style - 1]);
			h->shift = sh0[style - 1];
			return 1;
		}
		// Both lit states cut the same rectangle and differ only in colour, 45 for state 1 and 44
		// for state 2.
		if (st == 1 || st == 2) {
			static const float t1[3] = {192, 161, 132}, dt1[3] = {4, 8, 9}, sh1[3] = {9, 0, 1};
			*h = H(0, st == 1 ? 45 : 44, f.s, t1[style - 1], 15, dt1[style - 1]);
			h->shift = sh1[style - 1];
			return 1;
		}
		// Returning 0 rather than -1 ends the search here, so the kind is not looked up in the
		// later list.
		return 0;
	}
	for (const face& f : kOttoStrips)
		if (k == f.kind) return *h = H(0, 43, f.s, 201, 15, 4), 1;
	return -1;  // not an autopilot kind
}

// Kinds whose pictures follow no common layout. The result has the same three values as
// otto_handle: filled, known but not drawn in this state, or not listed.
int listed_handle(int k, int st, old_handle* h)
{
	float fs = (float)st;
	switch (k) {
	case 19: *h = H(0, 0, 470, 226, 22, 5); return 1;
	case 20: *h = H(0, 0, 145, 338, 15, 30); return 1;
	case 21: *h = H(0, 0, 149, 441, 19, 72); return 1;
	// Some rows are stepped by the state: here each one moves 7 texels toward lower t, so state 2
	// is centred at t 350.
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
		// The state is checked before it indexes the five-entry tables; build() asks for states up
		// to 11, which would read past their end.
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
		if (st < 0 || st > 4) return 0;  // the lever, then the four unit labels
		*h = st == 0 ? H(0, 0, 436, 233, 10, 8) : H(0, 43, 9, 250 - 8 * fs, 8, 4);
		return 1;
	case 236: case 238:
		if (st < 1 || st > 4) return 0;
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

// Returns 0 and leaves the output untouched for a type outside the 69 entries of the table.
int OLD_needle_rect(int type, old_needle* out)
{
	if (type < 0 || type > 68) return 0;
	*out = kNeedles[type];
	return 1;
}

// Finds the rectangle of a kind in a state, returning 1 when there is one and 0 when nothing is
// drawn. The tables are tried in a fixed order and the first that knows the kind decides, so a
// kind added to an early table hides its entry in a later one.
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
	// A centre is never negative for the states 0 and up, so -1 can stand for a kind that is no
	// rotary selector.
	float rs = rotary_s(k, st);
	if (rs >= 0.0f) return *h = H(0, 0, rs, 318, 11, 11), 1;
	for (const lever& l : kLevers)
		if (l.kind == k) return *h = H(1, 0, l.s, l.t, l.ds, l.dt), h->atlas_size = 1, 1;
	if (k == 58 || k == 59 || k == 458) {
		if (st == 0) *h = H(1, 0, 395, 218, 15, 16);
		else if (st == 1) *h = H(1, 0, 430, 153, 6, 6);
		else return 0;
		// Kind 458 shares both rectangles with 58 and 59 but keeps atlas_size 0.
		h->atlas_size = k != 458;
		return 1;
	}
	// Twelve labels stacked 10 texels apart, picked by kind and not by state: kind 360 is centred
	// at t 296.
	if (k >= 355 && k <= 366) return *h = H(0, 43, 469, 346 - 10 * (float)(k - 355), 20, 5), 1;
	if (k == 367) return *h = H(0, 43, 399, 355, 20, 5), 1;
	if (k == 376) return *h = H(0, 43, 399, 365, 20, 5), 1;
	if (k == 386) return *h = H(0, 43, 399, 375, 20, 5), 1;
	if (OLD_core_handle(k, st, h)) return 1;
	int r = otto_handle(k, st, h);
	// A 0 is passed on as the final answer; only -1 goes on to the list.
	if (r >= 0) return r;
	r = listed_handle(k, st, h);
	// The caller needs no difference between an unknown kind and a state without a picture, so
	// both become 0.
	return r > 0 ? 1 : 0;
}


// ---------------------------------------------------------------- the whole table

namespace {

// Room for the whole table; put() ignores rectangles once it is full.
constexpr int kMax = 4096;
old_atlas_rect rects[kMax];
// The value -1 means the table has not been built yet, which differs from a table built with no
// entries.
int count = -1;

// Adds one rectangle unless it is empty, reversed or already present. Only the atlas and the four
// edges are compared, so the first caller's art, owner and state stay: kinds 466 to 472 repeat the
// face of kind 3 and add nothing.
void put(int atlas, int art, float s1, float s2, float t1, float t2, int owner, int state)
{
	if (count >= kMax || s2 <= s1 || t2 <= t1) return;
	for (int k = 0; k < count; k++) {
		const old_atlas_rect& r = rects[k];
		if (r.atlas == atlas && r.s1 == s1 && r.s2 == s2 && r.t1 == t1 && r.t2 == t2) return;
	}
	rects[count++] = old_atlas_rect{atlas, art, s1, s2, t1, t2, owner, state};
}

// Glyph grids of the legacy charsets on the nearest (or linear) atlas: origin, cell, rows.
void glyph_grids()
{
	struct grid {
		int charset, atlas;
		float s0, t0, w, h;
		int cells;
	};
	static const grid g[] = {{118, OLD_AT_NEAREST, 0, 0, 12, 22, 91},  {109, OLD_AT_NEAREST, 1, 450, 6, 11, 91},
	                         {110, OLD_AT_NEAREST, 1, 387, 6, 11, 91}, {111, OLD_AT_NEAREST, 1, 324, 6, 11, 91},
	                         {114, OLD_AT_NEAREST, 1, 261, 6, 11, 91}, {112, OLD_AT_NEAREST, 1, 178, 6, 11, 15},
	                         {113, OLD_AT_NEAREST, 1, 158, 6, 11, 15}, {115, OLD_AT_NEAREST, 1, 138, 6, 11, 14},
	                         {116, OLD_AT_LINEAR, 25.5f, 148, 6, 11, 11}, {117, OLD_AT_LINEAR, 25.5f, 130, 6, 11, 11}};
	for (const grid& x : g)
		for (int k = 0; k < x.cells; k++) {
			// Cells run 21 to a row: cell 22 of charset 109 is column 1, row 1, so its corner is s
			// 7, t 461. A set of 91 cells fills four rows and seven cells of a fifth.
			float s = x.s0 + (float)(k % 21) * x.w, t = x.t0 + (float)(k / 21) * x.h;
			put(x.atlas, OLD_ART_GLYPHS, s, s + x.w, t, t + x.h, x.charset, k);
		}
}

// Gathers the rectangles from all the tables. The order matters, because where two sources give
// the same rectangle the earlier one is recorded as its owner.
void build()
{
	// This must come before the first put(), which writes at rects[count] and would otherwise
	// index with -1.
	count = 0;
	glyph_grids();
	for (int n = 0; n <= 68; n++)
		put(OLD_AT_LINEAR, OLD_ART_NEEDLE, kNeedles[n].s1, kNeedles[n].s2, kNeedles[n].t1, kNeedles[n].t2, n, 0);
	// Tries each kind with twelve states instead of keeping a list of valid pairs; the pairs that
	// draw nothing are skipped, and states sharing a picture collapse into one entry in put().
	for (int k = 0; k <= 612; k++)
		for (int st = 0; st <= 11; st++) {
			old_handle h;
			if (!OLD_handle_rect(k, st, &h)) continue;
			// Turns centre and half sizes into edges: kind 1, centred at 15, 59 with halves of 15,
			// becomes s 0 to 30 and t 44 to 74.
			put(h.lin ? OLD_AT_LINEAR : OLD_AT_NEAREST, OLD_ART_HANDLE, h.s - h.ds, h.s + h.ds, h.t - h.dt,
			    h.t + h.dt, k, st);
		}
	put(OLD_AT_LINEAR, OLD_ART_DRUM, 246, 252, 266, 366, 0, 0);
	put(OLD_AT_LINEAR, OLD_ART_CARD, 0, 184, 231, 241, 1, 0);
	put(OLD_AT_LINEAR, OLD_ART_STRIP, 0, 512, 242, 256, 2, 0);
	put(OLD_AT_LINEAR, OLD_ART_ROSE, 1, 119, 258, 376, 1, 0);
	put(OLD_AT_LINEAR, OLD_ART_ROSE, 122, 240, 258, 376, 2, 0);
	put(OLD_AT_LINEAR, OLD_ART_MINUS, 81, 84, 124, 129, 0, 0);
	put(OLD_AT_BLEND, OLD_ART_GLASS, 176, 336, 0, 40, 0, 0);
	put(OLD_AT_COMPASS, OLD_ART_ROSE, 0, 256, 0, 256, 3, 0);
	put(OLD_AT_HSI, OLD_ART_ROSE, 0, 128, 0, 128, 4, 0);
	for (int k = 0; k < OLD_flight_rect_count(); k++) { const old_atlas_rect& r = *OLD_flight_rect(k); put(r.atlas, r.art, r.s1, r.s2, r.t1, r.t2, r.owner, r.state); }
	// The radio and glass tables receive put itself, so their rectangles pass the same tests for
	// size, duplicates and room.
	OLD_atlas_radio(put);
	OLD_atlas_glass(put);
}

}  // namespace

int OLD_atlas_count()
{
	// The table is built on the first request and kept from then on.
	if (count < 0) build();
	return count;
}

const old_atlas_rect* OLD_atlas_at(int k)
{
	// Asking for the count also builds the table, so an entry can be fetched without an earlier
	// call. The pointer returned leads into the static table and stays valid; an index out of
	// range gives null.
	if (k < 0 || k >= OLD_atlas_count()) return nullptr;
	return &rects[k];
}
