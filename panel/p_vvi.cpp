// Vertical speed indicators: the dials with their break and exponent laws, the linear tape and
// the electronic element, each with the autopilot's target vertical speed as a marker.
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

// Knob kinds set the autopilot's target vertical speed.
bool has_knob(int k) { return k == 124 || k == 125 || k == 126; }

// The electronic element's angle of u: the aircraft's custom dial when it has one, else the
// compressed default scale.
float element_angle(float u)
{
	const veh_struct& v = veh[0];
	float lo_val = v.cus_rnd_lo_val[2], hi_val = v.cus_rnd_hi_val[2];
	float lo_ang = v.cus_rnd_lo_ang[2], hi_ang = v.cus_rnd_hi_ang[2];
	if (v.cus_rnd_use[2]) {
		if (!v.cus_non_lin[2]) return interp(lo_val, lo_ang, hi_val, hi_ang, u, 0);
		float d = v.cus_doub_val[2];
		float hi_in = fltmin2(d, hi_val), lo_in = fltmax2(-d, lo_val);
		float inner = hi_in - lo_in, outer = (hi_val - lo_val) - inner;
		float span = inner + outer * 0.5f;
		// An empty or inverted scale gives no finite gain: the needle rests at the mean angle.
		if (!(span > 0.0f) || !std::isfinite(span)) return (lo_ang + hi_ang) * 0.5f;
		float k = (hi_ang - lo_ang) / span;
		float a_hi = hi_ang - (hi_val - hi_in) * k * 0.5f;
		float a_lo = lo_ang + (lo_in - lo_val) * k * 0.5f;
		if (u < lo_in) return interp(lo_val, lo_ang, lo_in, a_lo, u, 0);
		if (u < hi_in) return interp(lo_in, a_lo, hi_in, a_hi, u, 0);
		return interp(hi_in, a_hi, hi_val, hi_ang, u, 0);
	}
	return VVI_element_law(u);
}

void update_element()
{
	float n = element_angle(flt[0].vvi_ind_fpm), m = element_angle(nav.vvi_hold_fpm);
	float c1 = cus_dat_1[172], c2 = cus_dat_2[172], c3 = cus_dat_3[172], c4 = cus_dat_4[172];
	bool separate = fabsf(c1 - c3) > 0.5f || fabsf(c2 - c4) > 0.5f;
	if (separate) {
		int tex = 8542 + ins_index;
		float w = ren.tex_dx_vis[tex], h = ren.tex_dy_vis[tex];
		PANEL_clip(-w * 0.5f, -h * 0.5f, w, h);
	}
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
	plot_ins_overlay(c1, c2, n - 90.0f, 0, 2, 1, 1, 2);
	if (separate) plot_ins_overlay(c3, c4 + (c1 - c3) * tanf(m * 3.14159265358979f / 180.0f), 0, 1, 2, 1, 1, 2);
	else plot_ins_overlay(c3, c4, m - 90.0f, 1, 2, 1, 1, 2);
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	if (separate) PANEL_clip_end();
}

// The target knob below right: a click steps 100 ft/min, holding 1,000 ft/min a second.
void target_knob()
{
	if (!in_ins_box(35, -68, 65, -38)) return;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = 100.0f;
	else if (mnw.delay_dragging) step = 1000.0f * mnw.prd_FM;
	float dx = mnw.mx - (50.0f * ins_size + mnw.win_x), dy = mnw.my - (-53.0f * ins_size + mnw.win_y);
	if (dx + dy < 0.0f) {
		mnw.cursor_type = 4;
		nav.vvi_hold_fpm -= step;
	} else if (dx + dy > 0.0f) {
		mnw.cursor_type = 5;
		nav.vvi_hold_fpm += step;
	}
	nav.vvi_hold_fpm = fltlim(nav.vvi_hold_fpm, -9999.0f, 9900.0f);
}

}  // namespace

float VVI_dial_angle(int kind, float fpm)
{
	float a = 0.0f;
	if (VVI_dial_law(kind, fpm, &a)) return a;
	return kind == 172 ? element_angle(fpm) : 0.0f;
}

void update_VVI()
{
	int k = ins_type;
	float n = 0.0f, m = 0.0f;
	if (VVI_dial_law(k, flt[0].vvi_ind_fpm, &n)) {
		VVI_dial_law(k, nav.vvi_hold_fpm, &m);
		plot_ins_overlay(0, 0, n - 90.0f, 0, 3, 0, 1, 2);
		plot_ins_overlay(0, 0, m - 90.0f, 2, 3, 0, 1, 2);
		plot_ins_overlay(0, 0, -90.0f, 1, 3, 0, 1, 2);
		if (has_knob(k)) target_knob();
		return;
	}
	if (k == 130) return plot_solid_tape_vert(0, 0, flt[0].vvi_ind_fpm, 0, 1);
	if (k == 172) return update_element();
	__MACIBM_alert(0, "Bad VVI type!", "", "", "", 17, "p_standard_8", 696);
}
