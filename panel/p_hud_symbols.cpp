// The head-up display's conformal symbology: every symbol is placed by projecting an angle
// with the 3-D view's scale, so that at slot scale 1 it lies over what it marks outside.
#include "panel/p_hud_symbols.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_hud.h"
#include "panel/p_inline.h"
#include "panel/p_numbers.h"

namespace {

constexpr float DEG = 0.0174532925f;
constexpr float RAD = 57.2957795f;

float S = 512.0f;  // projection scale of this call

// S tan(a), the angle held within -89..89 degrees so that every offset stays finite.
float T(float a)
{
	if (!std::isfinite(a)) a = 0.0f;
	return S * std::tan(fltlim(a, -89.0f, 89.0f) * DEG);
}

float wrap180(float a)
{
	if (!std::isfinite(a)) return 0.0f;
	a = std::fmod(a, 360.0f);
	if (a > 180.0f) a -= 360.0f;
	if (a < -180.0f) a += 360.0f;
	return a;
}

struct view_angles {
	float LD, P, H, r, sr, cr;
};

view_angles angles()
{
	const flt_struct& f = flt[0];
	view_angles v;
	v.LD = std::isfinite(mnw.look_down_deg_act) ? mnw.look_down_deg_act : 0.0f;
	v.P = f.the_ind[1] + v.LD * f.cos_phi;
	v.H = f.psi_ind_mag[1] + v.LD * f.sin_phi;
	v.r = std::isfinite(f.phi_ind[1]) ? f.phi_ind[1] : 0.0f;
	v.sr = std::sin(v.r * DEG);
	v.cr = std::cos(v.r * DEG);
	return v;
}

// The window corners of a digit-strip glyph at (gx, gy) of a frame turned counterclockwise by r
// about (ox, oy), and its texture corners for `cell` of `row`.
void glyph_corners(int tex, float ox, float oy, float gx, float gy, int cell, int row, const view_angles& v,
                   float x[4], float y[4], float s[4], float t[4])
{
	float k = ins_size;
	float tw = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float th = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float dx = ren.tex_dx_vis[tex] / 16.0f, dy = ren.tex_dy_vis[tex] / 2.0f;
	float w = dx * k, h = dy * k;
	gy -= 6.0f * k;
	float lx[4] = {gx, gx, gx + w, gx + w}, ly[4] = {gy, gy + h, gy + h, gy};
	float s1 = cell * dx / tw, s2 = s1 + dx / tw, t1 = row * dy / th, t2 = t1 + dy / th;
	const float S4[4] = {s1, s1, s2, s2}, T4[4] = {t1, t2, t2, t1};
	for (int c = 0; c < 4; c++) {
		x[c] = ox + lx[c] * v.cr - ly[c] * v.sr;
		y[c] = oy + lx[c] * v.sr + ly[c] * v.cr;
		s[c] = S4[c], t[c] = T4[c];
	}
}

// True when the glyph's box, a pixel round it, touches one of the `m` shut boxes (slot units).
bool touches(const float x[4], const float y[4], const HUD_rect* shut, int m)
{
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	float x0 = fltmin2(fltmin2(x[0], x[1]), fltmin2(x[2], x[3])), x1 = fltmax2(fltmax2(x[0], x[1]), fltmax2(x[2], x[3]));
	float y0 = fltmin2(fltmin2(y[0], y[1]), fltmin2(y[2], y[3])), y1 = fltmax2(fltmax2(y[0], y[1]), fltmax2(y[2], y[3]));
	x0 = (x0 - mnw.win_x) / k - 1.0f, x1 = (x1 - mnw.win_x) / k + 1.0f;
	y0 = (y0 - mnw.win_y) / k - 1.0f, y1 = (y1 - mnw.win_y) / k + 1.0f;
	for (int i = 0; i < m; i++)
		if (x1 > shut[i].x0 && x0 < shut[i].x1 && y1 > shut[i].y0 && y0 < shut[i].y1) return true;
	return false;
}

// A straight stroke of a rung, from (a, p) to (b, q): along the rung and across it, in picture
// pixels from the rung's middle.
struct stroke {
	float a, p, b, q;
};

// The strokes of rung `deg` (either side of the middle gap, ends bent towards the horizon,
// dashed below it), as the ladder's picture draws them.
int rung_strokes(int deg, stroke out[12])
{
	if (deg == 0) {
		out[0] = {-78.0f, 0.0f, 78.0f, 0.0f};
		return 1;
	}
	int n = 0;
	float tip = deg > 0 ? -5.0f : 5.0f;
	for (float side : {-1.0f, 1.0f}) {
		float a = 20.0f * side, b = 60.0f * side;
		if (deg > 0) {
			out[n++] = {a, 0.0f, b, 0.0f};
		} else {
			for (float f = 0.0f; f < 1.0f; f += 0.25f) out[n++] = {a + (b - a) * f, 0.0f, a + (b - a) * (f + 0.15f), 0.0f};
		}
		out[n++] = {b, 0.0f, b, tip};
	}
	return n;
}

// The part of the segment (x0, y0)-(x1, y1) inside box r, as fractions t0..t1 of its way;
// false when none of it is inside.
bool seg_in_box(float x0, float y0, float x1, float y1, const HUD_rect& r, float* t0, float* t1)
{
	float lo = 0.0f, hi = 1.0f;
	const float d[2] = {x1 - x0, y1 - y0}, o[2] = {x0, y0}, mn[2] = {r.x0, r.y0}, mx[2] = {r.x1, r.y1};
	for (int k = 0; k < 2; k++) {
		if (std::fabs(d[k]) < 1e-6f) {
			if (o[k] < mn[k] || o[k] > mx[k]) return false;
			continue;
		}
		float a = (mn[k] - o[k]) / d[k], b = (mx[k] - o[k]) / d[k];
		if (a > b) std::swap(a, b);
		lo = fltmax2(lo, a), hi = fltmin2(hi, b);
	}
	*t0 = lo, *t1 = hi;
	return hi > lo;
}

// The clip box shrunk so that no stroke of the rung centred at (cx, cy) is left as a stub at
// its edge: a piece shorter than `least` (slot units) where the box cuts a stroke would read as
// a point or a tick beside a readout, so the edge is moved past it.
HUD_rect without_stubs(HUD_rect r, int deg, float cx, float cy, const view_angles& v, float least,
                       const HUD_rect* open, int n_open)
{
	stroke st[12];
	int n = rung_strokes(deg, st);
	// Each stroke's ink runs past its ends by its half width and the filter's blur, and along
	// either side of its middle line: three lines a stroke, in slot units.
	struct line {
		float x0, y0, x1, y1;
	};
	line ln[36];
	int nl = 0;
	for (int i = 0; i < n; i++) {
		float da = st[i].b - st[i].a, dp = st[i].q - st[i].p, dl = std::hypot(da, dp);
		if (dl <= 0.0f) continue;
		const float CAP = 1.5f, SIDE = 1.0f;
		for (int side = -1; side <= 1; side++) {
			float na = -dp / dl * SIDE * side, np = da / dl * SIDE * side;
			float a0 = st[i].a - da / dl * CAP + na, p0 = st[i].p - dp / dl * CAP + np;
			float a1 = st[i].b + da / dl * CAP + na, p1 = st[i].q + dp / dl * CAP + np;
			ln[nl++] = {cx + a0 * v.cr - p0 * v.sr, cy + a0 * v.sr + p0 * v.cr, cx + a1 * v.cr - p1 * v.sr,
			            cy + a1 * v.sr + p1 * v.cr};
		}
	}
	// Whether the piece of line `l` inside box `b` is a stub: shorter than `least` over the run
	// it makes with the open boxes it goes on into (they draw the rest of it), and not whole.
	auto stub = [&](const line& l, const HUD_rect& b, float* t0, float* t1) {
		if (!seg_in_box(l.x0, l.y0, l.x1, l.y1, b, t0, t1)) return false;
		if (*t0 <= 0.0f && *t1 >= 1.0f) return false;
		float T0 = *t0, T1 = *t1;
		for (bool grew = true; grew;) {
			grew = false;
			for (int j = 0; j < n_open; j++) {
				float u0, u1;
				if (!seg_in_box(l.x0, l.y0, l.x1, l.y1, open[j], &u0, &u1)) continue;
				if (u0 <= T1 + 1e-4f && u1 >= T0 - 1e-4f && (u0 < T0 - 1e-6f || u1 > T1 + 1e-6f)) {
					T0 = fltmin2(T0, u0), T1 = fltmax2(T1, u1);
					grew = true;
				}
			}
		}
		return !(T0 <= 0.0f && T1 >= 1.0f) && (T1 - T0) * std::hypot(l.x1 - l.x0, l.y1 - l.y0) < least;
	};
	for (int pass = 0; pass < 3; pass++) {
		bool moved = false;
		for (int i = 0; i < nl; i++) {
			float t0, t1;
			if (!stub(ln[i], r, &t0, &t1)) continue;
			const line& l = ln[i];
			// The piece's ends; the box edge it was cut at moves just past its far end.
			float ax = l.x0 + (l.x1 - l.x0) * t0, ay = l.y0 + (l.y1 - l.y0) * t0;
			float bx = l.x0 + (l.x1 - l.x0) * t1, by = l.y0 + (l.y1 - l.y0) * t1;
			const float e = 0.01f;
			HUD_rect to = r;
			if (std::fabs(ax - r.x0) < e || std::fabs(bx - r.x0) < e) to.x0 = fltmax2(ax, bx) + 1.0f;
			else if (std::fabs(ax - r.x1) < e || std::fabs(bx - r.x1) < e) to.x1 = fltmin2(ax, bx) - 1.0f;
			else if (std::fabs(ay - r.y0) < e || std::fabs(by - r.y0) < e) to.y0 = fltmax2(ay, by) + 1.0f;
			else if (std::fabs(ay - r.y1) < e || std::fabs(by - r.y1) < e) to.y1 = fltmin2(ay, by) - 1.0f;
			else continue;
			r = to;
			moved = true;
		}
		if (!moved) break;
	}
	return r;
}

// The rungs within the open box `part` (slot units, already held to the window, its clip set):
// a rung that the box cuts leaving a stub shorter than 3 pixels is drawn under a clip of its
// own, shrunk past the stub.
void ladder(const view_angles& v, const HUD_rect& part, const HUD_rect* open, int n_open)
{
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	for (int i = 0; i < 25; i++) {
		float R = T((60.0f - 5.0f * i) - v.P);
		float cx = -R * v.sr, cy = R * v.cr;
		HUD_rect r = without_stubs(part, 60 - 5 * i, cx, cy, v, 3.0f / k, open, n_open);
		bool own = r.x0 != part.x0 || r.y0 != part.y0 || r.x1 != part.x1 || r.y1 != part.y1;
		if (own) {
			if (!(r.x1 > r.x0 && r.y1 > r.y0)) continue;
			PANEL_clip(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
		}
		plot_ins_overlay(cx, cy, 90.0f - v.r, i, 25, 1, 1, 1);
		if (own) PANEL_clip(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
	}
}

// The heading marks along the horizon, each label (both its digits) or tick drawn whole unless
// it touches a shut box.
void heading_scale(const view_angles& v, const HUD_rect* shut, int m)
{
	int tex = NUM_layer_tex(4);
	float k = ins_size;
	float w = ren.tex_dx_vis[tex] / 16.0f * k;
	float B = T(-v.P) + 5.0f;
	PANEL_batch_begin();
	for (float e = 5.0f; e <= 360.1f; e += 5.0f) {
		float A = 0.5f * T(wrap180(e - v.H));
		float X = A * v.cr - B * v.sr, Y = A * v.sr + B * v.cr;
		float ox = mnw.win_x + X * k, oy = mnw.win_y + Y * k;
		int n = (int)e;
		float x[3][4], y[3][4], s[3][4], t[3][4];
		int glyphs = 0;
		if (n % 10 == 0) {
			int label = n / 10;
			int tens = label / 10 % 10, units = label % 10;
			float lx = (float)intround(-3.0f * k);
			glyph_corners(tex, ox, oy, lx, 0.0f, tens == 0 ? (int)NUM_lead_zero : tens, 1, v, x[0], y[0], s[0], t[0]);
			glyph_corners(tex, ox, oy, lx + w, 0.0f, units, 0, v, x[1], y[1], s[1], t[1]);
			glyphs = 2;
			if (touches(x[0], y[0], shut, m) || touches(x[1], y[1], shut, m)) glyphs = 0;
		}
		glyph_corners(tex, ox, oy, (float)intround(-1.0f * k), 0.0f, (int)NUM_tick, 0, v, x[glyphs], y[glyphs],
		              s[glyphs], t[glyphs]);
		int all = glyphs + (touches(x[glyphs], y[glyphs], shut, m) ? 0 : 1);
		for (int g = 0; g < all; g++) PANEL_quad_win(tex, 42, x[g], y[g], s[g], t[g]);
	}
	PANEL_batch_end();
}

void markers(const view_angles& v)
{
	const flt_struct& f = flt[0];
	plot_ins_overlay(0, T(-v.LD), 90, 0, 9, 1, 1, 2);
	float fwd = fltmax2(1.0f - f.vz_acf_axis, 0.0f);
	plot_ins_overlay(T(std::atan2(f.vx_acf_axis, fwd) * RAD), T(std::atan2(f.vy_acf_axis, fwd) * RAD - v.LD), 90,
	                 1, 9, 1, 1, 2);
	float back = fltmax2(f.vz_acf_axis - 1.0f, 0.0f);
	plot_ins_overlay(-T(std::atan2(f.vx_acf_axis, back) * RAD), T(std::atan2(-f.vy_acf_axis, back) * RAD - v.LD),
	                 90, 2, 9, 1, 1, 2);
	int sel = nav.HSIsel >= 0 && nav.HSIsel <= 2 ? nav.HSIsel : -1;
	if (sel == 2 || (sel >= 0 && nav.nav_type[sel] != 0))
		plot_ins_overlay(10.0f * nav.hdef_dots[sel == 2 ? 4 : sel], 0, 0, 3, 9, 1, 1, 2);
	if (sel >= 0 && sel != 2 && nav.nav_type[sel] == 4)
		plot_ins_overlay(0, -10.0f * nav.vdef_dots[sel], 90, 4, 9, 1, 1, 2);
	float c1 = cus_dat_1[554], c2 = cus_dat_2[554];
	plot_ins_overlay(c1, c2, -v.r, 5, 9, 1, 1, 2);
	float G = T(f.slip_ind_deg);
	plot_ins_overlay(c1 - G * v.cr, c2 - G * v.sr, -v.r, 6, 9, 1, 1, 2);
	float a = veh[0].stall_warn_aoa - f.alpha * fltlim(f.AV_msc, 0.0f, 1.0f) - v.LD;
	float Q = T(a);
	plot_ins_overlay(-Q * v.sr, Q * v.cr, 90.0f - v.r, 7, 9, 1, 1, 2);
}

}  // namespace

float HUD_proj_scale()
{
	// A field of view of no number, or none, would put every symbol at infinity.
	float fov = std::isfinite(ren.FOV) ? fltlim(ren.FOV, 1.0f, 179.0f) : 90.0f;
	float zoom = std::isfinite(ren.zoom_act) && ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f;
	return (512.0f + mnw.x_off) * zoom * 90.0f / fov;
}

namespace {

// The window's part of each open box, as a clip; false when nothing of it is left.
bool clip_to(const HUD_rect& r, float hw, float hh)
{
	float x0 = fltmax2(r.x0, -hw), x1 = fltmin2(r.x1, hw);
	float y0 = fltmax2(r.y0, -hh), y1 = fltmin2(r.y1, hh);
	if (!(x1 > x0 && y1 > y0)) return false;
	PANEL_clip(x0, y0, x1 - x0, y1 - y0);
	return true;
}

}  // namespace

void HUD_symbology(const HUD_rect* open, int n, const HUD_rect* shut, int m)
{
	if (flt[0].fail_stat[2] == 6) {
		plot_ins_overlay(0, 0, 0, 8, 9, 1, 0, 2);
		return;
	}
	S = HUD_proj_scale();
	view_angles v = angles();
	int t3 = NUM_layer_tex(3);
	float hw = std::trunc(0.5f * ren.tex_dx_vis[t3]), hh = std::trunc(0.5f * ren.tex_dy_vis[t3]);
	HUD_rect whole = {-hw, -hh, hw, hh};
	if (!open || n <= 0) open = &whole, n = 1;
	if (!shut) m = 0;
	// The open boxes held to the window: where a rung cut at one box's edge goes on in another.
	std::vector<HUD_rect> parts;
	for (int i = 0; i < n; i++)
		parts.push_back({fltmax2(open[i].x0, -hw), fltmax2(open[i].y0, -hh), fltmin2(open[i].x1, hw), fltmin2(open[i].y1, hh)});
	for (int i = 0; i < n; i++) {
		if (!clip_to(open[i], hw, hh)) continue;
		HUD_rect part = {fltmax2(open[i].x0, -hw), fltmax2(open[i].y0, -hh), fltmin2(open[i].x1, hw),
		                 fltmin2(open[i].y1, hh)};
		ladder(v, part, parts.data(), (int)parts.size());
		plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
		markers(v);
		PANEL_clip_end();
	}
	clip_to(whole, hw, hh);
	heading_scale(v, shut, m);
	PANEL_clip_end();
}
