// The value-to-angle rule with the designer's custom scales, and the self-drawn gauge scale:
// V-speed and RPM bands, ticks and numerals over a face that carries no printed scale.
#include "panel/p_gauges.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauge_law.h"
#include "panel/p_inline.h"

float val_to_ang(const int cus_sel, const float lo_val_ned, const float lo_ang_ned,
                 const float hi_val_ned, const float hi_ang_ned, const int en, const float val)
{
	bool valid = cus_sel >= 0 && cus_sel < 50;
	const veh_struct& v = veh[0];
	float ang;
	if (valid && v.cus_rnd_use[cus_sel] && v.cus_non_lin[cus_sel])
		ang = GAUGE_compressed_ang(v.cus_rnd_lo_val[cus_sel], v.cus_rnd_hi_val[cus_sel],
		                           v.cus_doub_val[cus_sel], lo_ang_ned, hi_ang_ned, val);
	else
		ang = GAUGE_line_ang(lo_val_ned, lo_ang_ned, hi_val_ned, hi_ang_ned, val);
	if (valid && v.cus_rnd_mirror[cus_sel] && (en & 1)) ang = 360.0f - ang;
	return ang;
}

void GAUGE_override(GAUGE_desc& g, int is_round)
{
	int c = g.cus_sel;
	if (c < 0 || c >= 50) return;
	const veh_struct& v = veh[0];
	if (v.cus_rnd_use[c]) {
		float f = is_round ? 1.0f : ins_size;  // tape offsets grow with the slot
		g.lo_val_ned = v.cus_rnd_lo_val[c];
		g.hi_val_ned = v.cus_rnd_hi_val[c];
		g.lo_ang_ned = v.cus_rnd_lo_ang[c] * f;
		g.hi_ang_ned = v.cus_rnd_hi_ang[c] * f;
	}
	if (v.cus_dig_use[c]) {
		g.dig_offset = v.cus_dig_offset[c];
		g.dig_scale = v.cus_dig_scale[c];
		g.dig_use = v.cus_dig_dig[c];
		g.dec_use = v.cus_dig_dec[c];
	}
}

namespace {

// Kind families that the scale treats apart.
bool is_prop_rpm(int k) { return k == 294 || k == 301 || k == 196; }
bool is_engine_rpm(int k) { return k == 461 || k == 462 || k == 197 || k == 322 || k == 323; }
bool unit_labels(int k)  // N1, N2, manifold pressure, EPR and torque label in whole units
{
	static const int kinds[] = {295, 302, 309, 198, 575, 539, 541, 543, 199, 576, 296, 303, 200,
	                            577, 297, 304, 311, 201, 578, 298, 305, 312, 202, 579};
	for (int x : kinds)
		if (x == k) return true;
	return false;
}

struct scale_geo {
	float xc, yc;      // scale centre, window units
	float tic, num;    // tick and numeral radii
	int tex;           // the slot's glyph strip
	float cw, rh;      // glyph cell width and row height, pixels
	float sw, th;      // one cell across and one row down, in texture units
};

// One untextured quad of a band, recorded like the kit's quads when recording.
void band_quad(int col, const float x[4], const float y[4])
{
	if (PANEL_recorder) {
		PANEL_quad q{};
		q.color = col;
		OGL_index_rgba(col, 0.6f, q.rgba);
		for (int i = 0; i < 4; i++) {
			q.x[i] = x[i];
			q.y[i] = y[i];
		}
		PANEL_recorder->push_back(q);
		return;
	}
	float ox = mnw.win_x, oy = mnw.win_y;
	OGL_2dquad(0, col, 0.6f, x[0] - ox, y[0] - oy, 0, 0, x[1] - ox, y[1] - oy, 0, 0, x[2] - ox,
	           y[2] - oy, 0, 0, x[3] - ox, y[3] - oy, 0, 0, 0, 1);
}

// A band from start to end (radians) between two radii, in steps of 0.1 rad that stop at the
// last step not past the end. The strip is sent as one quad per step.
void band(const scale_geo& s, int col, float start, float end, float r_in, float r_out)
{
	if (!(start <= end)) return;
	float prev = start;
	int n = 0;
	for (float a = start + 0.1f; a <= end && n < 100; a += 0.1f, n++) {
		float x[4] = {s.xc + r_in * sinf(prev), s.xc + r_out * sinf(prev), s.xc + r_out * sinf(a),
		              s.xc + r_in * sinf(a)};
		float y[4] = {s.yc + r_in * cosf(prev), s.yc + r_out * cosf(prev), s.yc + r_out * cosf(a),
		              s.yc + r_in * cosf(a)};
		band_quad(col, x, y);
		prev = a;
	}
}

// The glyph quad of cell `cell`, row `row` (of four) at (x, y) in window units, turned
// clockwise by ang degrees about (x, y), `S` window pixels a strip pixel.
void glyph(const scale_geo& s, int col, float x, float y, float ang, float cell, int row, float S = ins_size)
{
	float w = s.cw * S, h = s.rh * S;
	float lx[4] = {0, 0, w, w}, ly[4] = {-6 * S, -6 * S + h, -6 * S + h, -6 * S};
	float a = ang * con.degtorad, ca = cosf(a), sa = sinf(a);
	float px[4], py[4];
	for (int i = 0; i < 4; i++) {
		px[i] = x + lx[i] * ca + ly[i] * sa;
		py[i] = y - lx[i] * sa + ly[i] * ca;
	}
	float s1 = cell * s.sw, s2 = s1 + s.sw, t1 = row * s.th, t2 = t1 + s.th;
	float st[4] = {s1, s1, s2, s2}, tt[4] = {t1, t2, t2, t1};
	PANEL_quad_win(s.tex, col, px, py, st, tt);
}

float unit_speed(float kts) { return veh[0].asi_is_kts ? kts : kts * con.nm_to_sm; }

void asi_bands(const scale_geo& s, const GAUGE_desc& g)
{
	const veh_struct& v = veh[0];
	auto rad = [&](float kts, float add) {
		return val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, 0,
		                  unit_speed(kts)) * con.degtorad + add;
	};
	float t = s.tic;
	if (v.Vno_kts > 0 && v.Vne_kts > 0) band(s, 2, rad(v.Vno_kts, 0), rad(v.Vne_kts, 0), t - 3, t);
	if (v.Vs_kts > 0 && v.Vno_kts > 0) band(s, 13, rad(v.Vs_kts, 0), rad(v.Vno_kts, 0), t - 3, t);
	if (v.Vso_kts > 0 && v.Vfe_kts > 0) band(s, 0, rad(v.Vso_kts, 0), rad(v.Vfe_kts, 0), t, t + 3);
	if (v.Vne_kts > 0) band(s, 1, rad(v.Vne_kts, -0.06f), rad(v.Vne_kts, 0.06f), t - 3, t + 3);
	if (v.Vmca_kts > 0) band(s, 1, rad(v.Vmca_kts, -0.06f), rad(v.Vmca_kts, 0.06f), t - 3, t + 3);
	if (v.Vyse_kts > 0) band(s, 16, rad(v.Vyse_kts, -0.06f), rad(v.Vyse_kts, 0.06f), t - 3, t + 3);
}

void rpm_bands(const scale_geo& s, const GAUGE_desc& g, int en, bool engine)
{
	const veh_struct& v = veh[0];
	auto rad = [&](float rsc, float add) {
		return val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, en,
		                  rsc * con.rsctorpm) * con.degtorad + add;
	};
	float lo = rad(engine ? v.RSC_mingreen_ENGN : v.RSC_mingreen_PROP, 0);
	float hi = rad(engine ? v.RSC_maxgreen_ENGN : v.RSC_maxgreen_PROP, 0);
	// A mirrored gauge turns the other way: the band is drawn between its ends either way.
	if (lo > hi) {
		float t = lo;
		lo = hi;
		hi = t;
	}
	band(s, 13, lo, hi, s.tic - 2, s.tic);
	float red = rad(engine ? v.RSC_redline_ENGN : v.RSC_redline_PROP, 0);
	band(s, 1, red - 0.1f, red + 0.1f, s.tic - 8, s.tic);
}

// Window pixels a strip pixel of the numerals: below full size the digits keep the strip's own
// size, on whole pixels, as the strip's one-pixel strokes scaled by nearest pixels lost a row or
// a column ("140" read "1H0" at 0.7).
float numeral_scale() { return ins_size < 1.0f ? 1.0f : ins_size; }

// The ink box of a numeral (window pixels, inclusive) and the blank pixels a reader needs between
// two numerals to take them for two: a word's gap of three beyond the column between two digits.
struct numeral_box {
	float x0, y0, x1, y1;
};
const float NUMERAL_APART = 4.0f;

bool stands_apart(const numeral_box& a, const numeral_box& b)
{
	float across = fmaxf(b.x0 - a.x1, a.x0 - b.x1) - 1.0f, up = fmaxf(b.y0 - a.y1, a.y0 - b.y1) - 1.0f;
	float gap = across > 0.0f && up > 0.0f ? sqrtf(across * across + up * up) : fmaxf(across, up);
	return gap >= NUMERAL_APART;
}

// The digits of a major tick's numeral: up to three, with the hundredths' point below 10.
int numeral_digits(float val, float units, float hi_val_lab, int* inum)
{
	float m = fabsf(val / units);
	if (hi_val_lab < 10.0f) m *= 100.0f;
	*inum = intround(m);
	return *inum > 99 ? 3 : (*inum > 9 ? 2 : 1);
}

// The numeral of a major tick at (x, y): up to three digits, centred on round gauges.
void numeral(const scale_geo& s, int col, float x, float y, float val, float units,
             float hi_val_lab, int is_round)
{
	bool point = hi_val_lab < 10.0f;
	int inum = 0, digits = numeral_digits(val, units, hi_val_lab, &inum);
	float S = numeral_scale(), dx = s.cw * S;
	if (is_round) {
		if (digits == 3) x -= dx;
		if (digits == 2) x -= (float)intround(dx / 2.0f);
	}
	int place[3] = {(inum / 100) % 10, (inum / 10) % 10, inum % 10};
	for (int d = 3 - digits; d < 3; d++) {
		glyph(s, col, x, y, 0, (float)place[d], 2 - d, S);
		x += dx;
	}
	if (point) glyph(s, col, x - 2.5f * dx, y - 2.0f, 0, NUM_period, 0, S);
}

// Where a round gauge drawn below full size sets a numeral of `digits` at angle (sa, ca): its
// place on the numeral circle, moved in until its box keeps a blank pixel inside the major
// ticks' inner end (the strips' ticks reach 3 strip pixels in; the digits keep their full size,
// the circle shrinks with the gauge); its ink box.
numeral_box place_small_numeral(const scale_geo& s, float sa, float ca, int digits, float* x, float* y)
{
	const float S = numeral_scale(), hw = 0.5f * s.cw * S * (float)digits, hh = 4.0f * S;
	const float inside = s.tic - 3.0f * ins_size - 1.0f;
	float r = s.num;
	while (r > 0.0f && hypotf(fabsf(r * sa) + hw, fabsf(r * ca) + hh) > inside) r -= 0.5f;
	*x = (float)intround(s.xc + r * sa);
	*y = (float)intround(s.yc + r * ca);
	float left = *x - (digits == 3 ? s.cw * S : (digits == 2 ? (float)intround(s.cw * S / 2.0f) : 0.0f));
	return {left, *y - 4.0f * S, left + s.cw * S * (float)digits - 2.0f, *y + 3.0f * S - 1.0f};
}

}  // namespace

void GAUGE_draw_scale(GAUGE_desc& g, int en, int is_round, int is_asi, int is_mach, int is_vvi,
                      int lit_scale)
{
	int k = ins_type;
	scale_geo s;
	s.xc = g.xc * ins_size + mnw.win_x;
	s.yc = g.yc * ins_size + mnw.win_y;
	s.tic = ins_size * cus_dat_3[k];
	s.num = ins_size * cus_dat_4[k];
	float num_dx = (is_round ? 16.0f : 6.0f) * ins_size;
	s.tex = 8842 + ins_index;
	float tot_x = ren.tex_dx_tot[s.tex] > 0 ? ren.tex_dx_tot[s.tex] : 1.0f;
	float tot_y = ren.tex_dy_tot[s.tex] > 0 ? ren.tex_dy_tot[s.tex] : 1.0f;
	s.cw = ren.tex_dx_vis[s.tex] / 16.0f;
	s.rh = ren.tex_dy_vis[s.tex] / 4.0f;
	s.sw = ren.tex_dx_vis[s.tex] / tot_x / 16.0f;
	s.th = ren.tex_dy_vis[s.tex] / 4.0f / tot_y;

	// Label range: the value at the high angle, at most one turn from the low one.
	float hi = truncf(g.hi_ang_ned), a = truncf(g.lo_ang_ned - 360.0f), b = truncf(g.lo_ang_ned + 360.0f);
	float hi_lim = fltlim(hi, a, b);
	float lo_val_lab = g.lo_val_ned, hi_val_lab;
	if (g.lo_ang_ned == g.hi_ang_ned) hi_val_lab = (g.lo_val_ned + g.hi_val_ned) / 2.0f;
	else hi_val_lab = interp(g.lo_ang_ned, g.lo_val_ned, g.hi_ang_ned, g.hi_val_ned, hi_lim, 0);
	float range = hi_val_lab - lo_val_lab;

	// Larger dials get finer steps: a 330-degree scale of numeral radius 30 keeps its range.
	if (is_round) {
		float sweep = hi_lim - g.lo_ang_ned;
		for (int i = 0; sweep < 0.0f && i < 100; i++) sweep += 360.0f;
		for (int i = 0; sweep > 360.0f && i < 100; i++) sweep -= 360.0f;
		float f = (sweep / 330.0f) * s.num / 30.0f;
		if (f > 0.0f) range /= sqrtf(f);
	}
	float step, modnum, units;
	GAUGE_step(range, &step, &modnum, &units);
	if (is_asi || unit_labels(k)) units = 1.0f;
	if (!is_vvi) {
		g.lo_val_ned = (float)intround(g.lo_val_ned / modnum) * modnum;
		lo_val_lab = (float)intround(lo_val_lab / modnum) * modnum;
	}

	if (is_round && is_asi && !is_mach) asi_bands(s, g);
	if (is_round && (is_prop_rpm(k) || is_engine_rpm(k))) rpm_bands(s, g, en, is_engine_rpm(k));

	int col = lit_scale ? 42 : 0;
	float val = lo_val_lab;
	// Below full size a round gauge's numerals keep their digits whole: one that would stand
	// against a numeral already drawn is left out.
	const bool small_round = is_round && ins_size < 1.0f;
	numeral_box drawn[64];
	int n_drawn = 0;
	PANEL_batch_begin();  // ticks and numerals are quads of the slot's glyph strip
	// At most a few hundred marks, and none repeated where a step is lost against a huge value.
	for (int n = 0; val < hi_val_lab + step && n < 400 && (n == 0 || val != val - step); val += step, n++) {
		float q = val / modnum;
		float nn = truncf(q + (val < 0 ? -0.00001f : 0.00001f));
		bool major = fabsf(nn - q) < 0.00002f;
		float ang = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, en, val);
		float sa = sinf(ang * con.degtorad), ca = cosf(ang * con.degtorad);
		if (is_round) {
			float x = (float)intround(s.xc + s.tic * sa), y = (float)intround(s.yc + s.tic * ca);
			glyph(s, col, x, y, ang, NUM_tick, major ? 0 : 1);
		}
		if (!major) continue;
		float x, y;
		if (small_round) {
			int inum = 0;
			numeral_box b = place_small_numeral(s, sa, ca, numeral_digits(val, units, hi_val_lab, &inum), &x, &y);
			bool clear = true;
			for (int i = 0; i < n_drawn; i++) clear = clear && stands_apart(b, drawn[i]);
			if (!clear) continue;
			if (n_drawn < 64) drawn[n_drawn++] = b;
		} else if (is_round) {
			x = (float)intround(s.xc + s.num * sa);
			y = (float)intround(s.yc + s.num * ca);
		} else {
			x = (float)intround(s.xc + num_dx);
			y = (float)intround(s.yc + ang);
		}
		numeral(s, col, x, y, val, units, hi_val_lab, is_round);
	}
	PANEL_batch_end();
}
