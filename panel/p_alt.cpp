// Barometric altimeters: three needles, altitude and pressure drums, the pressure tapes, the
// combined altitude and airspeed strip, and the knobs that set the altimeter setting.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_std_laws.h"

namespace {

const float NONE = 0.0f;  // a knob or drum at x 0 or y 0 is absent

struct alt_layout {
	int kind;
	float knob_l, knob_r, knob_y;
	float drum_x, drum_y;
	int digits;
	float press_y, mb_x, in_x, ctr_x;
	int drum_layer;
	float needle_y;
};

// Absent elements sit at 0 (knobs, drums) where the tests below look for |v| > 5.
const alt_layout layouts[] = {
    {94, -50, NONE, -55, 0, 0, 0, 0, 0, 0, 99, 2, 0},
    {95, NONE, 50, -53, 0, 0, 0, -27, 0, 0, 0, 1, 0},
    {96, NONE, NONE, 0, 0, 0, 0, 0, 0, 0, 99, 1, 0},
    {97, NONE, 50, -55, 1, 19, 3, -21, -18, 19, 99, 3, 0},
    {98, -50, 50, -53, 2, 20, 3, -23, -20, 20, 99, 3, 0},
    {99, -50, 48, -56, 1, 18, 4, -25, -20, 19, 99, 3, 0},
    {525, NONE, NONE, 0, 0, 0, 0, 0, 0, 0, 99, 1, 0},
    {526, -35, 35, -42, 0, 12, 3, -15, -15, 12, 99, 3, 0},
    {137, -32, NONE, -38, -1, 19, 3, -6, -26, 26, 99, 4, 13},
};

const alt_layout* layout_of(int k)
{
	for (const alt_layout& l : layouts)
		if (l.kind == k) return &l;
	return nullptr;
}

// A baro knob: a click steps 0.005 inHg, holding 0.05 inHg a second; both knobs of a kind turn
// the same setting.
void baro_knob(float x, float y)
{
	if (!in_ins_box(x - 10, y - 10, x + 10, y + 10)) return;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = 0.005f;
	else if (mnw.delay_dragging) step = 0.05f * mnw.prd_FM;
	float dx = mnw.mx - (x * ins_size + mnw.win_x), dy = mnw.my - (y * ins_size + mnw.win_y);
	if (dx + dy < 0.0f) {
		mnw.cursor_type = 2;
		nav.baro_setting_HG -= step;
	} else if (dx + dy > 0.0f) {
		mnw.cursor_type = 3;
		nav.baro_setting_HG += step;
	}
	nav.baro_setting_HG = fltlim(nav.baro_setting_HG, 0.0f, 35.0f);
}

// The combined kind's airspeed strip: image rows run across the window.
void airspeed_strip()
{
	float s = flt[0].v_ind_kts;
	if (!veh[0].asi_is_kts) s *= con.nm_to_sm;
	float P = fltlim(24.0f + 0.4f * s, 24.0f, 244.0f);
	int t1 = 7942 + ins_index, t3 = 8542 + ins_index;
	float W = (float)(int)(ren.tex_dx_vis[t3] / 4.0f * 0.5f);
	float H = (float)(int)((s_rgt_scroll[5][12] - s_lft_scroll[5][12]) * 0.5f);
	float tx = ren.tex_dx_tot[t1] > 0.0f ? ren.tex_dx_tot[t1] : 1.0f;
	float ty = ren.tex_dy_tot[t1] > 0.0f ? ren.tex_dy_tot[t1] : 1.0f;
	float sz = ins_size, ox = mnw.win_x, oy = mnw.win_y;
	float x[4] = {ox - W * sz, ox - W * sz, ox + W * sz, ox + W * sz};
	float y[4] = {oy + (-22 - H) * sz, oy + (-22 + H) * sz, oy + (-22 + H) * sz, oy + (-22 - H) * sz};
	// Screen x follows image rows, screen y image columns.
	float r0 = (P - W) / ty, r1 = (P + W) / ty;
	float cr = s_rgt_scroll[5][12] / tx, cl = s_lft_scroll[5][12] / tx;
	float st[4] = {cr, cl, cl, cr}, tt[4] = {r0, r0, r1, r1};
	PANEL_quad_win(t1, 0, x, y, st, tt);
	plot_ins_overlay(0, -22, 0, 3, 4, 0, 0, 3);
}

// The altitude drums roll the magnitude: below sea level (an altimeter setting at the knob's
// low end reads some -28,700 ft) a minus sign stands left of the altitude window, on the drums'
// row, once the drums read at least one below zero. The drum strip holds digits only: the sign
// is the dash of the drums' own 5 x 7 font (its three middle columns of its middle row) in the
// drums' white, two pixels clear of the window's frame (the round dials' 2-unit frame; on the
// plain counter, inside its clear window). Drawn smaller than its picture a dial keeps its drum
// glyphs at one strip pixel a screen pixel, and so does the sign.
const float ALT_FRAME = 2.0f;

void altitude_sign(int kind, float x, float y, int digits)
{
	static const int drum_kinds[6] = {100, 97, 98, 99, 526, 137};
	int di = 0;
	while (di < 6 && drum_kinds[di] != kind) di++;
	if (di == 6) return;
	float drums = s_rgt_scroll[di][digits - 1] - s_lft_scroll[di][0];
	if (!(drums > 0.0f) || !(drums < 200.0f)) drums = 14.0f * (float)digits;  // no drum file
	float k = ins_size, px = std::fmax(1.0f, std::round(k));
	float frame_left = std::round(mnw.win_x + (x - 0.5f * drums - ALT_FRAME) * k);
	float right = frame_left - 2.0f * px, row = std::round(mnw.win_y + y * k);
	PANEL_fill(0, 1.0f, (right - 3.0f * px - mnw.win_x) / k, (row - mnw.win_y) / k, 3.0f * px / k, px / k);
}

}  // namespace

void ALT_needle_angles(float h, float a[3])
{
	const veh_struct& v = veh[0];
	if (v.cus_rnd_use[3]) {
		float span = v.cus_rnd_hi_val[3] - v.cus_rnd_lo_val[3];
		float lo = v.cus_rnd_lo_ang[3], hi = v.cus_rnd_hi_ang[3];
		// An empty span has no finite gain: the needles rest at the mean angle.
		if (span == 0.0f || !std::isfinite(span)) {
			a[0] = a[1] = a[2] = (lo + hi) * 0.5f;
			return;
		}
		a[0] = lo + (hi - lo) * h / span;
		a[1] = lo + (hi - lo) * h * 0.1f / span;
		a[2] = lo + (hi - lo) * h * 0.01f / span;
		return;
	}
	for (int n = 0; n < 3; n++) a[n] = ALT_default_angle(h, n);
}

void update_altitude()
{
	float h = flt[0].h_ind_ft;
	if (ins_type == 100) {
		plot_solid_0_10_vert(0, 0, h * 0.01f, 3, 0, 1, 0);
		if (h * 0.01f <= -0.5f) altitude_sign(100, 0, 0, 3);
		return;
	}
	const alt_layout* L = layout_of(ins_type);
	if (!L) {
		__MACIBM_alert(0, "Bad altimeter type!", "", "", "", 17, "p_standard_8", 240);
		return;
	}
	float a[3];
	ALT_needle_angles(h, a);
	if (L->drum_y > 5.0f) {
		float shown = L->digits == 4 ? h * 0.1f : h * 0.01f;
		plot_solid_0_10_vert(L->drum_x, L->drum_y, shown, L->digits, 0, L->drum_layer, 0);
		if (shown <= -0.5f) altitude_sign(ins_type, L->drum_x, L->drum_y, L->digits);
	}
	if (L->press_y < -5.0f) {
		float hg = nav.baro_setting_HG;
		if (fabsf(L->ctr_x) <= 5.0f)
			plot_solid_0_10_vert(L->ctr_x, L->press_y, con.metric_press ? hg * con.hg_tomil : hg * 100.0f,
			                     4, 0, L->drum_layer, 0);
		if (L->mb_x < -5.0f)
			plot_solid_0_10_vert(L->mb_x, L->press_y, hg * con.hg_tomil, 4, 1, L->drum_layer, 0);
		if (L->in_x > 5.0f) plot_solid_0_10_vert(L->in_x, L->press_y, hg * 100.0f, 4, 2, L->drum_layer, 0);
	}
	if (ins_type == 94) {
		plot_solid_tape_vert(misc1_tape[6][0], 0, nav.baro_setting_HG * con.hg_tomil, 0, 2);
		plot_solid_tape_vert(misc1_tape[6][1], 0, nav.baro_setting_HG, 1, 2);
	}
	if (ins_type == 137) airspeed_strip();
	plot_ins_overlay(0, L->needle_y, a[2], 2, 4, 0, 1, 2);
	plot_ins_overlay(0, L->needle_y, a[1], 1, 4, 0, 1, 2);
	plot_ins_overlay(0, L->needle_y, a[0], 0, 4, 0, 1, 2);
	if (L->knob_l != 0.0f) baro_knob(L->knob_l, L->knob_y);
	if (L->knob_r != 0.0f) baro_knob(L->knob_r, L->knob_y);
}
