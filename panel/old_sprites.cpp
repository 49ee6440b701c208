// The legacy kit's emitters and sprite primitives. Every sprite is one quad cut from the
// legacy atlases at the rectangles of the tables below (the layout of the legacy bitmaps).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_text.h"

// Draws the legacy panel's primitives, or, while OLD_recorder points at a vector, appends a record
// of each to it and draws nothing. The emitters from OLD_quad to OLD_number make that choice; the
// sprite routines after them only work out corners and atlas rectangles and pass them on, so they
// can be recorded without a test of their own. Positions are relative to the window origin in mnw,
// which the records add in. The sprite routines also depend on the ins_size and ins_type current
// at the call.
std::vector<OLD_rec>* OLD_recorder = nullptr;

namespace {

constexpr float kTex = 1.0f / 512.0f;

// Callers test OLD_recorder first, since it is dereferenced here unchecked. They fill in the rest
// through back(), which is this record until the next push.
void keep(int kind, int tex, int col, float alpha)
{
	// Value-initialised so that fields a kind does not set hold no garbage; OLD_text relies on it
	// for its terminator.
	OLD_rec r{};
	r.kind = kind;
	r.tex = tex;
	r.color = col;
	r.alpha = alpha;
	OLD_recorder->push_back(r);
}

float sprite_alpha() { return ren.trans_panel ? 0.4f : 1.0f; }

}  // namespace

// ---------------------------------------------------------------- emitters

void OLD_quad(int tex, int col, float alpha, const float x[4], const float y[4], const float s[4],
              const float t[4], float cx, float cy, float angle)
{
	if (OLD_recorder) {
		keep(OLD_QUAD, tex, col, alpha);
		OLD_rec& r = OLD_recorder->back();
		// Does in numbers what the matrix does below, so records hold final corners. At angle 90 a
		// corner at (cx, cy + 10) is recorded at (cx + 10, cy).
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
	// The calls apply to a corner in reverse order: it is turned about the pivot first and moved
	// to its place afterwards. Swapping them would swing the sprite around the window's origin.
	GLR_Translatef(mnw.win_x + cx, mnw.win_y + cy, 0.0f);
	GLR_Rotatef(-angle, 0.0f, 0.0f, 1.0f);
	float ox = mnw.win_x, oy = mnw.win_y;
	float X[4], Y[4];
	for (int i = 0; i < 4; i++) X[i] = x[i] - cx - ox, Y[i] = y[i] - cy - oy;
	OGL_2dquad(tex, col, alpha, X[0], Y[0], s[0], t[0], X[1], Y[1], s[1], t[1], X[2], Y[2], s[2],
	           t[2], X[3], Y[3], s[3], t[3], 1, 5);
	GLR_PopMatrix();
}

// Takes two corners, not a corner and a size, so the callers that have dx and dy add them to x and
// y first.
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

// The record keeps neither width nor any text beyond its buffer; the drawn string gets both in
// full.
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
		// The characters as printed, left to right (sign cell, zeros, point), so a test sees
		// what shows; the point is laid out after the digit it precedes.
		old_glyph g[16];
		// The count is capped at the 16 entries of g, so the sort and the copy stay inside the
		// array even if the layout reports more.
		int n = std::min(OLD_OGL_number_layout(x, y, value, digits, decimals, sign, font, g, 16), 16);
		for (int i = 1; i < n; i++)  // in place, stable: the pass allocates nothing
			for (int k = i; k > 0 && g[k].x < g[k - 1].x; k--) std::swap(g[k], g[k - 1]);
		for (int i = 0; i < n; i++) r.text[i] = (char)g[i].code;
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
	// The pivot divides the needle's length by rat: with 100 texels, rat 0.3 and scale 1 it
	// reaches from 30 below the pivot to 70 above it.
	float l1 = -(n.t2 - n.t1) * n.rat * k, l2 = (n.t2 - n.t1) * (1.0f - n.rat) * k;
	float cx = x * k, cy = y * k;
	float X[4] = {cx - w, cx - w, cx + w, cx + w}, Y[4] = {cy + l1, cy + l2, cy + l2, cy + l1};
	float S[4] = {n.s1 * kTex, n.s1 * kTex, n.s2 * kTex, n.s2 * kTex};
	float T[4] = {n.t1 * kTex, n.t2 * kTex, n.t2 * kTex, n.t1 * kTex};
	OLD_quad(lin_tex(), n.col, sprite_alpha(), X, Y, S, T, cx, cy, std::isfinite(angle) ? angle : 0.0f);
}

// Only the sprite's size is scaled here; x and y must already be multiplied by ins_size, as
// efis_source does. A state without a rectangle draws nothing.
void OLD_plot_INS_handle(float x, float y, int state)
{
	old_handle h;
	if (!OLD_handle_rect(ins_type, state, &h)) return;
	// Handles flagged atlas_size keep their size in the atlas whatever the instrument's scale.
	float k = h.atlas_size ? 1.0f : ins_size;
	y += h.shift;
	float X[4] = {x - h.ds * k, x - h.ds * k, x + h.ds * k, x + h.ds * k};
	float Y[4] = {y - h.dt * k, y + h.dt * k, y + h.dt * k, y - h.dt * k};
	float S[4] = {(h.s - h.ds) * kTex, (h.s - h.ds) * kTex, (h.s + h.ds) * kTex, (h.s + h.ds) * kTex};
	float T[4] = {(h.t - h.dt) * kTex, (h.t + h.dt) * kTex, (h.t + h.dt) * kTex, (h.t - h.dt) * kTex};
	OLD_quad(h.lin ? lin_tex() : near_tex(), h.col, sprite_alpha(), X, Y, S, T, 0, 0, 0);
}

// The drawn window stays put while the cut from the atlas slides with val. Type 0 at val 3 centres
// on 298 and shows rows 293 to 303; type 1 at 100 centres on 124 and shows columns 104 to 144.
// Other types than 0 to 2 draw nothing.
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
	// The half unit is added after scaling, so it stays a half at every instrument size.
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
	// d[1] holds the ones and d[6] the hundred thousands. The ones keep their fraction, so that
	// drum rolls smoothly while the higher ones stand on whole digits until the carry below.
	double d[7];
	double rest = v;
	static const double place[6] = {100000, 10000, 1000, 100, 10, 1};
	for (int i = 0; i < 5; i++) {
		d[6 - i] = std::trunc(std::trunc(rest) / place[i]);
		rest -= d[6 - i] * place[i];
	}
	d[1] = rest;
	// A drum past 9 drags the next one along, and the pass must run from the ones upwards for that
	// to chain. For 1299.5 the ones are 9.5, which makes the tens 9.5 and the hundreds 2.5.
	for (int k = 1; k < 6; k++)
		if (d[k] > 9) d[k + 1] += d[k] - 9;
	// The leftmost of dig drums is at x, the others 7 apart: with dig 3 the hundreds are at x, the
	// tens at x + 7, the ones at x + 14. Higher places are not drawn.
	for (int k = 6; k >= 1; k--)
		if (dig >= k) OLD_plot_solid_tape(0, x + (float)(dig - k) * 7.0f, y, (float)d[k]);
	// The minus sign goes just left of the first drum. It is scaled here because OLD_quad, unlike
	// the tape routine, does not apply ins_size.
	if (!neg) return;
	float s = ins_size;
	float X[4] = {(x - 4) * s, (x - 4) * s, (x - 1) * s, (x - 1) * s};
	float Y[4] = {(y - 3) * s, (y + 2) * s, (y + 2) * s, (y - 3) * s};
	float S[4] = {81 * kTex, 81 * kTex, 84 * kTex, 84 * kTex}, T[4] = {124 * kTex, 129 * kTex, 129 * kTex, 124 * kTex};
	OLD_quad(lin_tex(), 0, 1.0f, X, Y, S, T, 0, 0, 0);
}

// Draws the lever at *val, then lets the mouse move it; returns 1 when *val was written. The lever
// is drawn first, so a drag shows at the next drawing. The travel ends are in scaled units, w is
// not.
int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav,
                  float bot_trav, float w, int graball)
{
	float lo = std::fmin(top_trav, bot_trav), hi = std::fmax(top_trav, bot_trav);
	// Linear from setting to position: settings 1 and 0 over travel 40 to -40 put 0.25 at -20.
	// Equal settings would divide by zero, so they take the middle.
	float p = top_setting == bot_setting
	              ? (top_trav + bot_trav) * 0.5f
	              : top_trav + (*val - top_setting) * (bot_trav - top_trav) / (bot_setting - top_setting);
	// A value that is not finite also shows at mid-travel.
	if (!std::isfinite(p)) p = (top_trav + bot_trav) * 0.5f;
	p = std::fmin(std::fmax(p, lo), hi);
	OLD_plot_INS_handle(0, p, 0);
	float s = ins_size;
	// The grab box reaches 10 unscaled units past each end, so the lever can still be caught at
	// its stops. This takes top_trav as the upper end.
	float bottom = (bot_trav / s - 10.0f) * s, top = (top_trav / s + 10.0f) * s;
	if (msc.show_hotspots) OLD_frame(52, 0.5f, -w * s, bottom, 2 * w * s, top - bottom);
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	int in = mnw.menu_up == -1 && mx >= -w * s && mx <= w * s && my >= bottom && my <= top;
	if (in) mnw.cursor_type = ins_type >= 47 && ins_type <= 64 ? 11 : 10;
	// With graball set the value follows the mouse even outside the box.
	if (!((in && mnw.now_dragging) || graball)) return 0;
	float slo = std::fmin(top_setting, bot_setting), shi = std::fmax(top_setting, bot_setting);
	// The inverse of the mapping above; the result is held between the settings, in whichever
	// order they come.
	float v = top_trav == bot_trav ? (top_setting + bot_setting) * 0.5f
	                               : top_setting + (my - top_trav) * (bot_setting - top_setting) / (bot_trav - top_trav);
	*val = std::fmin(std::fmax(v, slo), shi);
	return 1;
}

// Returns the drawn radius in scaled units. Types 3 and 4 use a whole texture, the others a square
// of 118 texels from the line atlas.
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
	// Half the width of the part shown: its share of the texture times the texture's tex_dx_tot
	// entry. An entry of 512 would give the atlas roses 59 units before ins_size.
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
	// The base of -8 cancels the first band's gain of about 8, so with the end clamp that dial
	// stays at 0 up to about speed 60.
	float ang = L.base;
	if (!std::isfinite(vel)) vel = 0.0f;
	for (int k = 1; k <= 3; k++) {
		if (L.v[k - 1] > vel) continue;
		float f = (vel - L.v[k - 1]) / (L.v[k] - L.v[k - 1]);
		// The last band is not capped, so the needle moves on past the top speed until the 360
		// limit.
		if (k < 3) f = std::fmin(std::fmax(f, 0.0f), 1.0f);
		if (f > 0.0f) ang += std::pow(f, L.p[k - 1]) * (L.v[k] - L.v[k - 1]) * L.g[k - 1];
	}
	return std::fmin(std::fmax(ang, 0.0f), 360.0f);
}
