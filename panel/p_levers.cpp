// Engine and other levers of the panel: the shared slider, the lever kinds with their group
// strip, and the labelled number lines of the engine pages.
#include "panel/p_levers.h"

#include <cmath>

#include "flight/ENG_auto.h"
#include "flight/ENG_levers.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "platform/sys_gl.h"

namespace {

float lo_of(float a, float b) { return a < b ? a : b; }
float hi_of(float a, float b) { return a > b ? a : b; }

void outline(float x1, float y1, float x2, float y2)
{
	if (!msc.show_hotspots) return;
	OGL_framerect(52, 0.5f, x1 * ins_size, y1 * ins_size, (x2 - x1) * ins_size,
	              (y2 - y1) * ins_size);
}

// Mouse inside a slot-relative box (scaled by the slot size), no menu open.
bool mouse_in(float x1, float y1, float x2, float y2)
{
	if (mnw.menu_up != -1) return false;
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	return x1 * ins_size <= mx && mx <= x2 * ins_size && y1 * ins_size <= my &&
	       my <= y2 * ins_size;
}

// The fill bar of a slider: one texel row of the bar's colour column, from halfway between the
// travel's centre and the handle up or down to the handle.
void slider_bar(float x, float y_a, float y_b, float h, int cell, float cells)
{
	int tex = 7942 + ins_index;
	float s = ins_size;
	float vis_x = ren.tex_dx_vis[tex], vis_y = ren.tex_dy_vis[tex];
	float tot_x = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float tot_y = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float c = (float)cell + (cells == 6.0f ? 3.0f : 1.0f);
	float u1 = c / cells * vis_x / tot_x, u2 = (c + 1.0f) / cells * vis_x / tot_x;
	float v = vis_y * 0.5f / tot_y;
	float hw = vis_x / cells * s * 0.5f;
	float X = mnw.win_x + x * s;
	float y1 = mnw.win_y + s * ((y_a + y_b) * 0.5f + h) * 0.5f, y2 = mnw.win_y + h * s;
	float px[4] = {X - hw, X - hw, X + hw, X + hw}, py[4] = {y1, y2, y2, y1};
	float st[4] = {u1, u1, u2, u2}, tt[4] = {v, v, v, v};
	// The bar is drawn whatever its winding; culling is restored for the rest of the scene.
	GLboolean culling = PANEL_recorder ? GL_FALSE : glIsEnabled(GL_CULL_FACE);
	if (culling) glDisable(GL_CULL_FACE);
	PANEL_quad_win(tex, 0, px, py, st, tt);
	if (culling) glEnable(GL_CULL_FACE);
}

// The engine slot of a counter handed in from outside, within the eight engine slots.
int eng_slot(int en) { return (en >= 0 && en < 8) ? en : 0; }

// A two- or three-digit whole number from the digit strip, hundreds to units from rows 2 to 0,
// with a minus cell one glyph to the left (the vector handle's disc limits).
void disc_limit(float height, float num)
{
	int tex = 8842 + ins_index;
	float glyph = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
	float x0 = (float)intround(mnw.win_x - 22.0f * ins_size);
	float y0 = (float)intround(mnw.win_y + height * ins_size);
	int k = (int)flt_abs(num);
	if (!PANEL_recorder) {
		OGL_setstate(0, 1, 0, 1, 0, 0);
		OGL_bind(tex, 0);
		OGL_setcolorINDEX(4, 1.0f);
		glBegin(GL_QUADS);
	}
	NUM_plot_dig_INLOOP(x0, y0, k >= 100 ? (k / 100) % 10 : (int)NUM_lead_zero, 2, tex, 3);
	NUM_plot_dig_INLOOP(x0 + glyph, y0, k >= 10 ? (k / 10) % 10 : (int)NUM_lead_zero, 1, tex, 3);
	NUM_plot_dig_INLOOP(x0 + 2.0f * glyph, y0, k % 10, 0, tex, 3);  // 0 reads "0"
	if (num < 0.0f) NUM_plot_dig_INLOOP(x0 - glyph, y0, (int)NUM_dash, 0, tex, 3);
	if (!PANEL_recorder) glEnd();
}

// The group centre of a lever kind, 0 when it has none.
int group_centre(int kind)
{
	float c = 0.0f;
	if (kind == 47 || kind == 48) c = stg.thro_x_ctr;
	else if (kind == 49 || kind == 50) c = stg.prop_x_ctr;
	else if (kind == 51 || kind == 52) c = stg.mixt_x_ctr;
	else if (kind == 53 || kind == 54) c = stg.heat_x_ctr;
	else if (kind == 55) c = stg.cowl_x_ctr;
	return (int)c;
}

// Throttle handle ratio of the single-lever automatic-RPM design from the propeller request.
float auto_rpm_handle(float r)
{
	float i = veh[0].auto_omega_idle, o = veh[0].auto_omega_open, f = veh[0].auto_omega_fire;
	float div = (f - i <= 1.0f) ? 1.0f : (f - i);
	float h = (o - i) / div;
	if (r <= o) {
		if (o == i) return h * 0.5f;
		return fltlim((r - i) * h / (o - i), lo_of(0.0f, h), hi_of(0.0f, h));
	}
	if (f == o) return (h + 1.0f) * 0.5f;
	return fltlim(1.0f + (r - f) * (h - 1.0f) / (o - f), lo_of(h, 1.0f), hi_of(h, 1.0f));
}

void throttle(int kind, int en, float y1, float y2, int graball)
{
	outline(-15, y1, 15, y2);
	bool over = mouse_in(-15, y1, 15, y2);
	if (over) mnw.cursor_type = 11;
	int dragging = (over && mnw.now_dragging) || graball;
	float mouse_ratio = (y1 == y2) ? 0.5f : fltlim((mnw.my - mnw.win_y - y1) / (y2 - y1), 0, 1);
	int n = veh[0].num_engines;
	float handle_ratio;
	if (veh[0].auto_rpm_EQ && veh[0].prop_type[en] == 1) {
		if (dragging) {
			float thro_01 = 0.0f, prop_01 = 0.0f;
			auto_set_thro_prop(mouse_ratio, &thro_01, &prop_01);
			flt[0].CONT_thro_ref[en] = veh[0].throt_max_FWD * thro_01;
			flt[0].CONT_prop_rsc[en] = veh[0].RSC_mingreen_PROP +
			                           (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP) * prop_01;
		}
		handle_ratio = auto_rpm_handle(flt[0].CONT_prop_rsc[en]);
	} else {
		int old_mode = flt[0].CONT_prop_mode[en];
		handle_ratio = set_thro_prop(mouse_ratio, en, dragging);
		// A quick drag below the forward range stops at idle: beta and reverse need the button
		// held for a moment first.
		if (old_mode == 1 && flt[0].CONT_prop_mode[en] != 1 && !mnw.delay_dragging) {
			flt[0].CONT_prop_mode[en] = 1;
			flt[0].CONT_thro_ref[en] = 0.0f;
			handle_ratio = set_thro_prop(0.0f, en, 0);
		}
	}
	int all = n < 8 ? n : 8;
	if (veh[0].vect_EQ)
		for (int e = 0; e < all; e++) flt[0].CONT_thro_ref[e] = flt[0].CONT_thro_ref[en];
	if (graball)
		for (int e = 0; e < all; e++) {
			flt[0].CONT_prop_mode[e] = flt[0].CONT_prop_mode[en];
			if (veh[0].auto_rpm_EQ) flt[0].CONT_prop_rsc[e] = flt[0].CONT_prop_rsc[en];
		}
	int han = 0, num_hans = 1;
	if (kind == 48) {
		num_hans = 6;
		han = ECONS_thro_cell(en, n);
	}
	plot_eng_slider(0, 1, 0, y2, y1, 0, 0, &handle_ratio, han, (float)num_hans);
}

}  // namespace

int ECONS_thro_cell(int en, int num_engines)
{
	if (num_engines > 1 && en == 0) return 0;
	if (num_engines > 1 && en == num_engines - 1) return 2;
	return 1;
}

void plot_eng_slider(float x, float value_a, float value_b, float y_a, float y_b,
                     float half_width, int follow, float* value, int cell, float cells)
{
	float s = ins_size;
	float dx = mnw.mx - mnw.win_x, dy = mnw.my - mnw.win_y;
	bool over = half_width > 0.0f && -half_width * s <= dx && dx <= half_width * s && y_b * s - 10.0f <= dy &&
	            dy <= y_a * s + 10.0f;
	if (over) {
		mnw.cursor_type = 11;
		if (mnw.now_dragging || follow) {
			float v = (y_a == y_b) ? (value_a + value_b) * 0.5f
			                       : value_a + (value_b - value_a) * (dy / s - y_a) / (y_b - y_a);
			*value = fltlim(v, lo_of(value_a, value_b), hi_of(value_a, value_b));
		}
	}
	float h = (value_a == value_b)
	              ? (y_a + y_b) * 0.5f
	              : fltlim(y_a + (y_b - y_a) * (*value - value_a) / (value_b - value_a),
	                       lo_of(y_a, y_b), hi_of(y_a, y_b));
	if (cells > 1.0f) slider_bar(x, y_a, y_b, h, cell, cells);
	plot_ins_overlay(x, h, 0, cell, cells, 0, 1, 1);
}

void update_econs(int en)
{
	int kind = ins_type;
	en = eng_slot(en);
	float y1 = cus_dat_1[kind], y2 = cus_dat_2[kind], y3 = cus_dat_3[kind], y4 = cus_dat_4[kind];

	int graball = 0;
	int centerx = group_centre(kind);
	if (centerx > 0) {
		float cx = (float)centerx - mnw.win_x;
		float x1 = cx / ins_size - 15.0f, x2 = cx / ins_size + 15.0f;
		// The strip's centre is a panel x; its width and travel scale with the slot.
		outline(x1, y1 - 10, x2, y2 + 10);
		if (mouse_in(x1, y1 - 10, x2, y2 + 10)) {
			mnw.cursor_type = 11;
			graball = mnw.now_dragging != 0;
		}
	}

	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	switch (kind) {
	case 47: case 48: throttle(kind, en, y1, y2, graball); return;
	case 49: case 50:
		plot_eng_slider(0, v.RSC_redline_PROP, v.RSC_mingreen_PROP, y2, y1, 15, graball,
		                &f.CONT_prop_rsc[en], 0, kind == 49 ? 1 : 2);
		return;
	case 51: case 52:
		plot_eng_slider(0, 1, 0, y2, y1, 15, graball, &f.CONT_mixt[en], 0, kind == 51 ? 1 : 2);
		return;
	case 53: case 54:
		plot_eng_slider(0, 0, 1, y2, y1, 15, graball, &f.CONT_heat[en], 0, kind == 53 ? 1 : 2);
		return;
	case 55: plot_eng_slider(0, 0, 1, y2, y1, 15, graball, &f.CONT_cowl[en], 0, 2); return;
	case 56: case 57:
		plot_eng_slider(0, -0.5f, 1, y2, y1, 15, 0, &f.sbrk_rqst, 0, 2);
		if (v.num_engines >= 1) {
			float q = f.sbrk_rqst / 0.5f;
			f.sbrk_rqst = 0.5f * (float)(int)(q < 0.0f ? q - 0.5f : q + 0.5f);
		}
		f.sbrk_rqst = fltlim(f.sbrk_rqst, v.sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
		return;
	case 58: case 59: case 458: {
		if (kind == 59) {
			disc_limit(y4, v.vect_min_disc);
			disc_limit(y3, v.vect_max_disc);
		}
		float ratio = kind == 59 ? f.vect_rat : f.swdi_rat;
		float xi = kind == 458 ? 11.0f : 19.0f;
		plot_ins_overlay(xi, y4 + (y3 - y4) * ratio, 0, 2, 3, 0, 0, 1);
		float xh = kind == 458 ? -10.0f : -1.0f;
		plot_eng_slider(xh, 0, 1, y2, y1, 15, 0, kind == 59 ? &f.vect_rqst : &f.swdi_rqst, 0, 3);
		return;
	}
	case 60: {
		int n = v.num_thrustpoints < 8 ? v.num_thrustpoints : 8;
		for (int i = 0; i < n; i++)
			if (v.prop_type[i] == 3)
				plot_eng_slider(0, v.min_pitch[i], v.max_pitch[i], y2, y1, 15, 0,
				                &f.POINT_pitch_deg_ref[i], 0, 2);
		return;
	}
	case 61: plot_eng_slider(0, 1, 0, y2, y1, 15, 0, &f.disp_rat, 0, 2); return;
	}
}

void plot_CC_ecam(float x, float y, std::string label, float value, int digits, int decimals)
{
	TEXT_plot_string(x, y, label, 0, 1);
	float xn = x + 6.0f * (float)label.size() + 6.0f + 6.0f * (float)(4 - digits);
	double scaled = (double)value * std::pow(10.0, decimals);
	// Far beyond six digits the number would not fit an int; only its low digits are shown.
	scaled = std::fmod(scaled, 1e9);
	int n = (int)scaled;
	auto dig = [n](int place) { return int_to_chr((n / place) % 10); };
	std::string t;
	if (digits >= 6) t += dig(100000);
	if (digits >= 5) t += dig(10000);
	if (digits >= 4) t += dig(1000);
	if (decimals == 3) t += '.';
	if (digits >= 3) t += dig(100);
	if (decimals == 2) t += '.';
	if (digits >= 2) t += dig(10);
	if (decimals == 1) t += '.';
	if (digits >= 1) t += dig(1);
	TEXT_plot_string(xn, y, t, 0, 1);
}
