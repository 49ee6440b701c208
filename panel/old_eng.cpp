// The legacy engine gauges, combined tachometers, dial airspeed and Mach faces and the drawn
// vertical speed dial: the dial model's scale (arcs, marks, ticks, numbers) under the needles.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_dial.h"
#include "panel/old_eng.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_text.h"
#include "platform/sys_gl.h"

namespace {

// Draws one gauge per call of OLD_update_eng_asi: the kind decides the quantity, style and dial,
// then come caption, scale and finally needles, drum digits or a bar on top. An old_dial filled at
// the start is the shared law, so arcs, ticks and needles all ask it for positions. Setting up the
// scale can change that dial, so it has to come before anything is placed. While OLD_recorder is
// set, the drawing helpers here append records with the same geometry instead of calling OpenGL.
constexpr float kTex = 1.0f / 512.0f;
constexpr float kDeg = (float)M_PI / 180.0f;
const float t1 = 98.0f / 512.0f, t2 = 108.0f / 512.0f;

// The airspeed kind's working values, rewritten before each use.
float n_vel_ind, n_ang_asi, n_ang_bar;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The sum is done in double because in
// single precision a value just under 0.5 plus 0.5 could round up to 1.
float round_out(float v) { return (float)std::trunc(v < 0 ? (double)v - 0.5 : (double)v + 0.5); }

// One arc or mark as a strip of quads between radii r1 and r2 from angle a to b (degrees),
// stepping 0.1 radian; the centre is relative to the origin.
void arc(int col, float cx, float cy, float r1, float r2, float a, float b)
{
	// A position that is not a number, or an end before the start, draws nothing.
	if (!std::isfinite(a) || !std::isfinite(b) || b < a) return;
	const float step = 0.1f / kDeg;
	// n counts edges, not quads: 60 degrees at about 5.73 per step gives 11 edges and 10 quads,
	// ending at the last whole step.
	int n = (int)((b - a) / step) + 1;
	// 80 edges already cover about 453 degrees, more than a full turn, so the cap bounds the work
	// on extreme ranges.
	if (n > 80) n = 80;
	float ox = mnw.win_x + cx, oy = mnw.win_y + cy;
	if (OLD_recorder) {
		// Adjacent edges are paired into separate quads, n - 1 of them, matching what the strip
		// below covers.
		for (int i = 0; i + 1 < n; i++) {
			float p = (a + step * (float)i) * kDeg, q = (a + step * (float)(i + 1)) * kDeg;
			OLD_rec r{};
			r.kind = OLD_QUAD, r.color = col, r.alpha = 1.0f;
			// Angles run clockwise from up, so the sine gives x and the cosine gives y.
			float X[4] = {r1 * std::sin(p), r2 * std::sin(p), r2 * std::sin(q), r1 * std::sin(q)};
			float Y[4] = {r1 * std::cos(p), r2 * std::cos(p), r2 * std::cos(q), r1 * std::cos(q)};
			for (int k = 0; k < 4; k++) r.x[k] = ox + X[k], r.y[k] = oy + Y[k];
			OLD_recorder->push_back(r);
		}
		return;
	}
	OGL_setstate(1, 0, 3, 4, 9, 11);
	OGL_setcolorINDEX(col, 1.0f);
	glBegin(GL_QUAD_STRIP);
	for (int i = 0; i < n; i++) {
		float p = (a + step * (float)i) * kDeg;
		glVertex2f(ox + r1 * std::sin(p), oy + r1 * std::cos(p));
		glVertex2f(ox + r2 * std::sin(p), oy + r2 * std::cos(p));
	}
	glEnd();
}

// A mark is a short arc; at is in degrees but the half width m is in radians. With m = 0.06 the
// arc gets two edges and so one quad, while an m below 0.05 would leave a single edge and draw
// nothing.
void mark(int col, float cx, float cy, float r1, float r2, float at, float m)
{
	arc(col, cx, cy, r1, r2, at - m / kDeg, at + m / kDeg);
}

// One tick quad inside the glyph batch, corners absolute.
void tick_quad(const float X[4], const float Y[4], int major)
{
	// Major and minor ticks use different columns of the atlas. The texture corners follow the
	// order of X and Y: inner, outer, outer, inner.
	float s1 = (major ? 330.0f : 338.0f) * kTex, s2 = (major ? 333.0f : 341.0f) * kTex;
	float S[4] = {s1, s1, s2, s2}, T[4] = {t1, t2, t2, t1};
	if (OLD_recorder) {
		OLD_rec r{};
		r.kind = OLD_QUAD, r.tex = lin_tex(), r.alpha = 1.0f, r.value = major ? 1.0f : 0.0f;
		r.font = -1;  // a tick, not a glyph
		for (int i = 0; i < 4; i++) r.x[i] = X[i], r.y[i] = Y[i], r.s[i] = S[i], r.t[i] = T[i];
		OLD_recorder->push_back(r);
		return;
	}
	// Emits bare vertices, so the caller must already have the batch open through OLD_char_begin.
	for (int i = 0; i < 4; i++) {
		glTexCoord2f(S[i], T[i]);
		glVertex2f(X[i], Y[i]);
	}
}

// Coloured arcs and limit marks of the airspeed and RPM dials.
void draw_arcs(int kind, const old_dial* d, float cx, float cy, float s)
{
	const veh_struct& v = veh[0];
	if (kind >= 80 && kind <= 85) {
		// The airspeed arcs read the unmirrored law: their gauges always show engine 0.
		auto at = [&](float kts) { return OLD_dial_pos_en(d, kts, 0); };
		// An arc needs both of its speeds above zero, so a limit left at 0 is omitted rather than
		// drawn from the low end. Marks follow the arcs and span 49 to 54, crossing both bands.
		if (v.Vno_kts > 0 && v.Vne_kts > 0) arc(2, cx, cy, 49 * s, 52 * s, at(v.Vno_kts), at(v.Vne_kts));
		if (v.Vs_kts > 0 && v.Vno_kts > 0) arc(13, cx, cy, 49 * s, 52 * s, at(v.Vs_kts), at(v.Vno_kts));
		if (v.Vso_kts > 0 && v.Vfe_kts > 0) arc(0, cx, cy, 51 * s, 54 * s, at(v.Vso_kts), at(v.Vfe_kts));
		if (v.Vne_kts > 0) mark(1, cx, cy, 49 * s, 54 * s, at(v.Vne_kts), 0.06f);
		if (v.Vmca_kts > 0) mark(1, cx, cy, 49 * s, 54 * s, at(v.Vmca_kts), 0.06f);
		if (v.Vyse_kts > 0) mark(16, cx, cy, 49 * s, 54 * s, at(v.Vyse_kts), 0.06f);
		return;
	}
	// Engine kinds take the engine limits; 294 and 301 take the propeller limits. Other kinds, the
	// Mach face 86 among them, have no arcs.
	int eng = kind == 322 || kind == 323 || kind == 461 || kind == 462;
	if (!eng && kind != 294 && kind != 301) return;
	float lo = (eng ? v.RSC_mingreen_ENGN : v.RSC_mingreen_PROP) * con.rsctorpm;
	float hi = (eng ? v.RSC_maxgreen_ENGN : v.RSC_maxgreen_PROP) * con.rsctorpm;
	float red = (eng ? v.RSC_redline_ENGN : v.RSC_redline_PROP) * con.rsctorpm;
	float a = OLD_dial_pos(d, lo), b = OLD_dial_pos(d, hi);
	if (a <= b) arc(13, cx, cy, 19 * s, 22 * s, a, b);  // mirrored past each other: no arc
	mark(1, cx, cy, 16 * s, 22 * s, OLD_dial_pos(d, red), 0.1f);
}

// Ticks and numbers of the scale, in one batch of quads on the linear atlas.
void draw_ticks(const old_dial* d, const old_scale* sc, int large, int colour, float cx, float cy, float s)
{
	// Static storage keeps the 500 entries off the stack. The array is refilled on each call, and
	// the first n entries are the valid ones.
	static old_tick ticks[500];
	int n = OLD_dial_ticks(d, sc, ticks, 500);
	// Large ticks run from radius 42 to 57 with numbers inside at 35; small ones run from 15 to 25
	// with numbers outside at 27, all before scaling.
	float R1 = (large ? 42 : 15) * s, L = (large ? 15 : 10) * s, w = (large ? 1.5f : 1.0f) * s;
	float Rn = (large ? 35 : 27) * s;
	int font = large ? 116 : 117;
	float ox = mnw.win_x + cx, oy = mnw.win_y + cy;
	if (!OLD_recorder) OGL_setstate(1, 1, 3, 5, 9, 11);  // textured, blended, unlit, no depth
	// The state must be set before this, as OpenGL does not accept state changes inside an open
	// batch.
	OLD_char_begin(lin_tex(), colour, 1.0f);
	for (int i = 0; i < n; i++) {
		const old_tick& t = ticks[i];
		float p = t.pos;
		float X[4], Y[4], ax, ay;
		if (d->circular) {
			float sn = std::sin(p * kDeg), cs = std::cos(p * kDeg);
			float ix = ox + R1 * sn, iy = oy + R1 * cs, Ox = ox + (R1 + L) * sn, Oy = oy + (R1 + L) * cs;
			// (cs, -sn) is at right angles to the tick, so w is its half width on either side. At
			// p = 0 the tick stands upright and w acts along x alone.
			X[0] = ix - w * cs, Y[0] = iy + w * sn;
			X[1] = Ox - w * cs, Y[1] = Oy + w * sn;
			X[2] = Ox + w * cs, Y[2] = Oy - w * sn;
			X[3] = ix + w * cs, Y[3] = iy - w * sn;
			ax = Rn * sn, ay = Rn * cs;
		} else {
			X[0] = X[1] = ox + s, X[2] = X[3] = ox + s + L;
			// A tape position is already in panel units, so p is added unscaled while the half
			// thickness w carries the size.
			Y[0] = Y[3] = oy + p - w, Y[1] = Y[2] = oy + p + w;
			ax = 16 * s, ay = p;
		}
		tick_quad(X, Y, t.major);
		if (!t.major) continue;
		// Rounding to whole units keeps glyphs from landing between pixels; the shifts below
		// roughly centre one, two or three characters of 5 units each.
		float x = ox + round_out(ax), y = oy + round_out(ay) - 5.0f;
		x -= t.digits == 3 ? 8.0f : t.digits == 2 ? 5.0f : 2.0f;
		// The point is tucked in after the first digit and takes no advance, so 1.5 is as wide as
		// 15.
		if (t.point) OLD_OGL_char(x + 2, y - 2, '.', font);
		for (int k = 0; k < t.digits; k++, x += 5.0f) OLD_OGL_char(x, y, t.text[k], font);
	}
	OLD_char_end();
}

// factor lifts the value to suit whole-digit drums: a manifold pressure of 29.9 with factor 10 is
// handed over as 299.
struct quantity {
	float value;
	int digits, decimals;
	float factor;
	const char* caption;
};

quantity quantity_of(int q, int en)
{
	const flt_struct& f = flt[0];
	int e = intlim(en, 0, 7);
	switch (q) {
	case 0: return {f.POINT_tac_rad[e] * con.rsctorpm, 4, 0, 1, "RPM"};
	case 1: return {f.ENGN_tacrad[e] * con.rsctorpm, 4, 0, 1, "RPM"};
	case 2: return {f.ENGN_N1_[e], 3, 0, 1, "N1"};
	case 3: return {f.ENGN_MPR[e], 3, 1, 10, "MPR"};
	case 4: return {f.ENGN_EPR[e], 3, 2, 10, "EPR"};
	case 5: {
		// A rated torque of 1 or less, zero included, is replaced by 1 to keep the division
		// defined. Torque shows as a percentage: 300 of 400 reads 75.
		float T = veh[0].trq_max_eng > 1.0f ? veh[0].trq_max_eng : 1.0f;
		return {f.ENGN_TRQ_nm[e] / T * 100.0f, 3, 0, 1, "TRQ"};
	}
	case 6: return {f.ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f, 4, 0, 1, "FF"};
	default: return {f.ENGN_ITT[e], 4, 0, 1, nullptr};
	}
}

// Kinds that carry an ECAM caption.
int has_caption(int kind)
{
	static const int k[] = {294, 308, 461, 463, 295, 309, 296, 297, 311, 298, 312, 299, 313};
	for (int x : k)
		if (x == kind) return 1;
	return 0;
}

void bad_kind() { __MACIBM_alert(0, "Bad OLD_update_eng_asi argument!", "", "", "", 17, "OLD_panel", 1600); }

void airspeed_needles(int kind, const old_dial* d, float dx, float dy)
{
	const veh_struct& v = veh[0];
	n_vel_ind = flt[0].v_ind_kts;
	float bar = OLD_asi_barber();
	if (kind == 86) {
		n_ang_asi = OLD_dial_pos(d, flt[0].Mach);
		n_ang_bar = OLD_dial_pos(d, v.Mmo);
	} else if (kind >= 80) {
		n_ang_asi = OLD_dial_pos(d, n_vel_ind);
		n_ang_bar = OLD_dial_pos(d, bar);
	} else {
		int keep = ins_type;
		// The swap is temporary; without restoring ins_type afterwards, the rest of the drawing
		// would act for the wrong instrument.
		ins_type = kind;  // the fixed-scale law reads its face from the current kind
		n_ang_asi = OLD_a_of_v(n_vel_ind);
		n_ang_bar = OLD_a_of_v(bar);
		ins_type = keep;
	}
	if (kind == 77 || kind == 79 || kind == 81 || kind == 83 || kind == 85)
		OLD_plot_solid_tape_group(dx - 10, dy - 21, n_vel_ind, 3);
	// Drawn first, so the airspeed needle lies on top where they cross; without an Mmo there is no
	// barber pole.
	if (v.Mmo > 0) OLD_plot_INS_needle(dx, dy, n_ang_bar, 2);
	int n = (kind >= 76 && kind <= 79) || (kind >= 82 && kind <= 85) ? 1 : 0;
	OLD_plot_INS_needle(dx, dy, n_ang_asi, n);
}

}  // namespace

void OLD_eng_reset()
{
	n_vel_ind = n_ang_asi = n_ang_bar = 0.0f;
}

// Entry point for engine, tachometer, airspeed and vertical-speed dial kinds. dx and dy are
// unscaled offsets, ec_type 0 means a panel gauge, 1 an ECAM gauge with scale and any other value
// one without. Unknown kinds raise an alert and draw nothing.
void OLD_update_eng_asi(int kind, float dx, float dy, int en, int ec_type)
{
	int style = -1;
	int q = OLD_eng_quantity(kind, &style);
	int asi = kind >= 74 && kind <= 86;
	int tach = kind == 322 || kind == 323;
	if (q < 0 && !asi && !tach && kind != 440) return bad_kind();
	float s = ins_size;
	int e = intlim(en, 0, 7);
	int circular = asi || tach || kind == 440 || style == 0 || style == 1;
	// The digital style has no scale. On the panel a scale is drawn for round gauges when
	// view_bmp_avail[0] is 0, and kinds 74-79 are excluded because their law is fixed.
	int scale = style == 3 ? 0 : ec_type != 0 ? ec_type == 1 : (ren.view_bmp_avail[0] == 0 && circular && !(kind >= 74 && kind <= 79));
	int large = asi || kind == 440;
	int colour = ec_type == 0 ? 0 : 43;
	old_dial d{};
	int dial = !(kind >= 74 && kind <= 79) && OLD_gauge_dial(kind, en, ec_type, s, &d);
	float cx = dx * s, cy = dy * s;

	if (ec_type != 0 && scale && has_caption(kind)) {
		quantity qq = quantity_of(q < 0 ? 1 : q, e);
		if (qq.caption) {
			// Two-letter captions (N1, FF) shift left by 6 and three-letter ones by 9, which keeps
			// both centred.
			float x = dx - (qq.caption[1] == '1' || qq.caption[0] == 'F' ? 6.0f : 9.0f);
			OLD_text(43, x, dy - (circular ? 20.0f : 49.0f) * s, qq.caption, 9999, 110);
		}
	}
	if (kind >= 74 && kind <= 85) {
		float X[4] = {-10, -10, 10, 10}, Y[4] = {21, 29, 29, 21};
		float S[4] = {26 * kTex, 26 * kTex, 46 * kTex, 46 * kTex}, T[4] = {114 * kTex, 122 * kTex, 122 * kTex, 114 * kTex};
		OLD_quad(lin_tex(), 0, 1.0f, X, Y, S, T, 0, 0, 0);
	}
	if (scale && dial) {
		old_scale sc;
		// This snaps the low value of d, so it must run before arcs, ticks and needles read
		// positions, or they would disagree.
		OLD_dial_scale(&d, OLD_gauge_undivided(kind), s, &sc);
		if (d.circular) draw_arcs(kind, &d, cx, cy, s);
		draw_ticks(&d, &sc, large, colour, cx, cy, s);
	}
	if (asi) return airspeed_needles(kind, &d, dx, dy);
	if (kind == 440) return OLD_plot_INS_needle(dx, dy, OLD_dial_pos(&d, flt[0].vvi_ind_fpm), 11);
	if (tach) {
		const veh_struct& v = veh[0];
		if (kind == 322) {
			OLD_plot_INS_needle(dx, dy, OLD_dial_pos(&d, flt[0].POINT_tac_rad[e] * con.rsctorpm), 53);
			int n = intlim(v.num_engines, 0, 8);
			// Engine speeds are divided by the gear ratio to share the rotor scale: 2400 rpm at a
			// ratio of 6 points at 400.
			for (int i = 0; i < n; i++)
				OLD_plot_INS_needle(dx, dy, OLD_dial_pos(&d, flt[0].ENGN_tacrad[i] * con.rsctorpm / v.prop_gear_rat[e]), 53);
			return;
		}
		OLD_plot_INS_needle(dx, dy, OLD_dial_pos(&d, flt[0].ENGN_tacrad[e] * con.rsctorpm), 54);
		int n = intlim(v.num_thrustpoints, 0, 8);
		// The index i selects which points qualify and how the needle is mirrored; the speed
		// itself comes from point 1, times ten, so 300 rpm points at 3000.
		for (int i = 0; i < n; i++)
			if (have_this_part(0, i, 6) && (v.prop_type[i] == 3 || v.prop_type[i] == 7))
				OLD_plot_INS_needle(dx, dy, OLD_dial_pos_en(&d, flt[0].POINT_tac_rad[1] * con.rsctorpm * 10.0f, i), 53);
		return;
	}
	quantity qq = quantity_of(q, e);
	float p = OLD_dial_pos(&d, qq.value);
	// The digits need their own guard against a value that is not a number; the needle position
	// already has one in the dial law.
	float val = std::isfinite(qq.value) ? qq.value : 0.0f;
	if (style == 2 && ec_type == 0) OLD_plot_solid_tape_group(dx - 3.0f * qq.digits, dy + 43, val * qq.factor, qq.digits);
	if (style == 1) OLD_plot_solid_tape_group(dx - 3.0f * qq.digits, dy - 22, val * qq.factor, qq.digits);
	if (style == 3) {
		if (tot_volt_avail() > 0.1f)
			OLD_number(colour, dx - 3.0f * qq.digits * s + 3, dy - 4 * s, val, qq.digits, qq.decimals, 1, 115);
		return;
	}
	if (style == 0) OLD_plot_INS_needle(dx, dy, p, ec_type != 0 ? 39 : 53);
	if (style == 1) OLD_plot_INS_needle(dx, dy, p, 54);
	if (style == 2) {
		// The bar runs from the low end of the tape to the value. All four texture corners are the
		// same texel, which gives a plain colour.
		float X[4] = {(dx - 2) * s, (dx - 2) * s, (dx + 2) * s, (dx + 2) * s};
		float Y[4] = {cy + d.lo_pos, cy + p, cy + p, cy + d.lo_pos};
		float S[4] = {85 * kTex, 85 * kTex, 85 * kTex, 85 * kTex}, T[4] = {103 * kTex, 103 * kTex, 103 * kTex, 103 * kTex};
		OLD_quad(near_tex(), 43, 1.0f, X, Y, S, T, 0, 0, 0);
	}
}
