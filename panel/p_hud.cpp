// The head-up display elements: the combiner's deploy animation and visibility gates, the
// placement of the slots for each view, and the tapes, needles, readouts and lamps it shows.
#include "panel/p_hud.h"

#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_hud_symbols.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"

namespace {

float deploy_rat = 0.0f;
float deploy_time = -1e30f;  // mnw.totl_time of the frame the ratio last moved in

float w_of(int layer) { return ren.tex_dx_vis[NUM_layer_tex(layer)]; }
float h_of(int layer) { return ren.tex_dy_vis[NUM_layer_tex(layer)]; }

bool panel_view(int v) { return (v >= 1500 && v <= 1513) || v == 1520; }

// Once per frame, however many HUD slots the aircraft has: each frame covers the frame
// period's share of the way to the switch's target.
void advance_deploy()
{
	if (mnw.totl_time == deploy_time) return;
	deploy_time = mnw.totl_time;
	float p = fltlim(std::isfinite(mnw.prd_FM) ? mnw.prd_FM : 0.0f, 0.0f, 1.0f);
	float target = stg.HUD_on ? 1.0f : 0.0f;
	deploy_rat = fltlim(p * target + (1.0f - p) * deploy_rat, 0.0f, 1.0f);
}

bool supply_ok() { return stg.avionics && tot_volt_avail() > 0.1f; }

bool visible(int kind)
{
	int v = ren.view_type_act;
	if (kind == 553) return v == 1500;
	if (v == 1524) return true;
	return v == 1500 && deploy_rat > 0.999f && supply_ok() && stg.HUD_on;
}

void place(int slot)
{
	ins_index = slot;
	ins_type = veh[0].ins_type[slot];
	ins_size = veh[0].ins_size[slot];
	int v = ren.view_type_act;
	int var = HUD_ctr_variant(v);
	float cx, cy;
	if (panel_view(v)) {
		cx = veh[0].HUD_ctr_x;
		cy = veh[0].HUD_ctr_y[var] - mnw.look_up;
	} else {
		cx = 512.0f;
		cy = mnw.xy_scale > 0.0f ? (float)mnw.y_res_now * 0.5f / mnw.xy_scale : (float)mnw.y_res_now * 0.5f;
	}
	mnw.win_x = veh[0].ins_x[slot] + cx - veh[0].HUD_ctr_x;
	mnw.win_y = veh[0].ins_y[slot] + cy - veh[0].HUD_ctr_y[var];
}

void background(int layer, int cell = 0, int cells = 1) { plot_ins_overlay(0, 0, 0, cell, (float)cells, 1, 0, layer); }

// The combiner glass, squeezed into the deployed height below its fixed top edge.
void combiner()
{
	int tex = NUM_layer_tex(1);
	float W = ren.tex_dx_vis[tex], H = ren.tex_dy_vis[tex], k = ins_size;
	float tw = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float th = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float l = mnw.win_x - 0.5f * W * k, r = mnw.win_x + 0.5f * W * k;
	float top = mnw.win_y + 0.5f * H * k, bot = mnw.win_y + (0.5f - deploy_rat) * H * k;
	float x[4] = {l, l, r, r}, y[4] = {bot, top, top, bot};
	float s[4] = {0, 0, W / tw, W / tw}, t[4] = {0, H / th, H / th, 0};
	PANEL_quad_win(tex, 0, x, y, s, t);
}

// A window box in pixels.
struct win_box {
	float x0, y0, x1, y1;
};

// The window box of layer `layer`'s picture of the first slot of `kind`, as it stands in this
// view. Placing that slot moves the drawing position, so the slot being drawn is placed again.
bool box_of(int kind, int layer, win_box* b)
{
	int self = ins_index, found = -1;
	for (int s = 0; s < 300 && found < 0; s++)
		if (veh[0].ins_type[s] == kind) found = s;
	if (found < 0) return false;
	place(found);
	float hw = 0.5f * w_of(layer) * ins_size, hh = 0.5f * h_of(layer) * ins_size;
	*b = {mnw.win_x - hw, mnw.win_y - hh, mnw.win_x + hw, mnw.win_y + hh};
	place(self);
	return true;
}

// How far the tape may run from its centre downwards (side -1) or upwards (side 1), in slot
// units: a readout box standing in the tape's column within its reach cuts the tape short a
// pixel before the box, so no label scrolls over the readout's digits.
float tape_reach(float half, float side)
{
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	float x0 = mnw.win_x - 0.5f * w_of(3) * k, x1 = mnw.win_x + 0.5f * w_of(3) * k;
	float reach = half;
	for (int kind = 562; kind <= 568; kind++) {
		win_box b;
		if (!box_of(kind, 1, &b) || b.x1 <= x0 || b.x0 >= x1) continue;
		float edge = side > 0.0f ? b.y0 - mnw.win_y : mnw.win_y - b.y1;  // centre to the box's near side
		float r = edge / k - 1.0f;
		if (r > 0.0f && r < reach) reach = r;
	}
	return reach;
}

// The clear tape in two parts, above and below the drum box: the HUD is see-through, so a
// label scrolling under the box would stand over the drum's digits. Each part is the tape's own
// call with its window moved off the centre: moving the centre and the value together keeps every
// mark where it was, so only the band of the box (`gap` either side of the centre) is left out.
// `below` and `above` are the tape's reach from its centre each way.
// The altitude tape places its ground marker by the height above ground below the value it is
// given, so that height moves with the value too: the marker stays at the ground's place.
void tape_around_box(float lab, float tic, float below, float above, float value, int cells, int t, float gap,
                     int mode, int rows)
{
	float scale = scale_scroll[t];
	float half = fltmax2(below, above);
	if (!(scale > 0.0f)) {  // no scale to move the value by: one window about the centre
		below = above = half;
		gap = 0.0f;
	}
	if (!(gap < half)) gap = 0.0f;
	float& agl = flt[0].y_agl_mtr;
	const float kept_agl = agl;
	for (float side : {1.0f, -1.0f}) {
		float end = side > 0.0f ? above : below;
		float ctr = 0.5f * (above - below), h = 0.5f * (above + below);
		if (gap > 0.0f) ctr = side * 0.5f * (end + gap), h = 0.5f * (end - gap);
		if (h > 0.0f) {
			float shift = scale > 0.0f ? ctr / scale : 0.0f;
			if (con.mtrstoft > 0.0f) agl = kept_agl + shift / con.mtrstoft;
			plot_clear_tape(lab, tic, ctr, h, value + shift, cells, sma_tic_scroll[t], big_tic_scroll[t],
			                num_mod_scroll[t], scale, mode, rows);
			agl = kept_agl;
		}
		if (gap <= 0.0f) break;
	}
}

void tape(bool speed)
{
	background(3);
	int t3 = NUM_layer_tex(3);
	float half = ren.tex_dx_tot[t3];
	float below = tape_reach(half, -1.0f), above = tape_reach(half, 1.0f);
	float k = ins_size, u = h_of(1) / 28.0f, gap = 0.5f * h_of(3);
	if (speed) {
		float v = flt[0].v_ind_kts * (veh[0].asi_is_kts ? 1.0f : con.nm_to_sm);
		tape_around_box(-7, 5, below, above, v, 4, 13, gap, 1, 3);
		PANEL_clip(-1024.0f, -u, 2048.0f, 2.0f * u);
		plot_solid_0_10_vert(24, 0, v, 3, -1, -1, 1);
	} else {
		float h = flt[0].h_ind_ft;
		tape_around_box(-12, -19, below, above, h, 6, 12, gap, 2, 5);
		PANEL_clip(-1024.0f, -u, 2048.0f, 2.0f * u);
		plot_solid_0_10_vert(-40, 0, h * 0.1f, 4, -1, -1, 1);
	}
	(void)k;
	PANEL_clip_end();
}

// The speed trend arc stands in the speed tape's column: it is drawn only outside the band of
// the drum box, so it starts at the box's edge and never crosses the drum's digits.
void trend()
{
	win_box b;
	float k = ins_size > 0.0f ? ins_size : 1.0f, hw = 0.5f * w_of(1) * k;
	if (!box_of(555, 3, &b) || mnw.win_x + hw <= b.x0 || mnw.win_x - hw >= b.x1) {
		update_glass_ASI_trend();
		return;
	}
	float top = (b.y1 - mnw.win_y) / k, bot = (b.y0 - mnw.win_y) / k;
	PANEL_clip(-1024.0f, top, 2048.0f, 2048.0f);
	update_glass_ASI_trend();
	PANEL_clip(-1024.0f, bot - 2048.0f, 2048.0f, 2048.0f);
	update_glass_ASI_trend();
	PANEL_clip_end();
}

// The course source, or -1 when nav.HSIsel (which situations and datagrams set) is none.
int source() { return nav.HSIsel >= 0 && nav.HSIsel <= 2 ? nav.HSIsel : -1; }

void needle(bool lateral)
{
	int sel = source();
	if (sel < 0) return;
	if (lateral) {
		if (sel != 2 && nav.nav_type[sel] == 0) return;
		int r = sel == 2 ? 4 : sel;
		background(1);
		plot_ins_overlay(nav.hdef_dots[r] * w_of(1) * 0.52f / 2.5f, 0, 0, 0, 1, 1, 1, 2);
	} else {
		if (sel == 2 || nav.nav_type[sel] != 4) return;
		background(1);
		plot_ins_overlay(0, -nav.vdef_dots[sel] * h_of(1) * 0.52f / 2.5f, 0, 0, 1, 1, 1, 2);
	}
}

struct readout_form {
	int kind, decimals;
	float X, Y;
	int rows;
	int top;  // weight of the leftmost position (10^top)
};

const readout_form FORMS[] = {
    {562, 0, -10, -4, 4, 3}, {563, 3, -20, 1, 5, 4}, {564, 0, -16, -1, 4, 3}, {565, 0, -16, 0, 4, 3},
    {566, 0, -14, -1, 4, 3}, {567, 0, -5, -8, 2, 1}, {568, 0, -12, -4, 4, 3},
};

float readout_value(int kind)
{
	switch (kind) {
	case 562: return std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts;
	case 563: return flt[0].Mach;
	case 564: return nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
	case 565: return flt[0].y_agl_mtr * con.mtrstoft;
	case 566: return flt[0].vvi_ind_fpm;
	case 567: return atm.wind_spd_msc * con.msctokts;
	}
	return nav.radalt_bug_ft;
}

void readout(const readout_form& f)
{
	background(1, f.kind == 564 ? (con.metric_press ? 1 : 0) : 0, f.kind == 564 ? 2 : 1);
	float value = readout_value(f.kind);
	if (f.kind == 565 && !(value < 2500.0f)) return;
	if (!std::isfinite(value)) value = 0.0f;
	float k = ins_size;
	float x0 = (float)intround(f.X * k + mnw.win_x), y0 = (float)intround(f.Y * k + mnw.win_y);
	int tex = NUM_layer_tex(4);
	float w = w_of(4) * inv_num_NUM * k;
	// Held far below the long-long range; digits above the leftmost position are not shown.
	long long n = (long long)std::trunc(fltmin2(std::fabs(value) * std::pow(10.0f, (float)f.decimals), 1e15f));
	PANEL_digits_begin(tex, 42);
	if (value < 0.0f) NUM_plot_dig_INLOOP(x0 - w, y0, (int)NUM_dash, 0, tex, (float)f.rows);
	float x = x0;
	long long pw = 1;
	for (int p = 0; p < f.top; p++) pw *= 10;
	for (int p = f.top; p >= 0; p--, pw /= 10) {
		int d = (int)((n / pw) % 10);
		int cell = d;
		// Leading zeros are left blank, but never right of the Mach point: blanked there,
		// Mach 0.05 would read ".5" and 0.007 ".7".
		bool after_point = f.kind == 563 && p < 3;
		if (!after_point && p >= 1 && d == 0 && n < pw * 10) cell = (int)NUM_lead_zero;
		if (!after_point && p == 0 && n == 0) cell = (int)NUM_lead_zero;
		NUM_plot_dig_INLOOP(x, y0, cell, p, tex, (float)f.rows);
		x += w;
		if (f.kind == 563 && p == 3) {
			NUM_plot_dig_INLOOP(x, y0, (int)NUM_period, 0, tex, (float)f.rows);
			x += w;
		}
	}
	PANEL_digits_end();
}

void wind_arrow()
{
	float ang = (atm.wind_dir_true - flt[0].psi) * fltlim(flt[0].AV_msc, 0.0f, 1.0f);
	plot_ins_overlay(0, 8, ang, 0, 1, 1, 1, 2);
}

void annunciator()
{
	int sel = source();
	const int* t = nav.nav_type;
	if (sel == 0 && t[0] != 4) plot_ins_overlay(0, 0, 0, 0, 5, 1, 0, 1);
	if (sel == 1 && t[1] != 4) plot_ins_overlay(0, 0, 0, 1, 5, 1, 0, 1);
	if (sel == 0 && t[0] == 4) plot_ins_overlay(0, 0, 0, 2, 5, 1, 0, 1);
	if (sel == 1 && t[1] == 4) plot_ins_overlay(0, 0, 0, 3, 5, 1, 0, 1);
	if (sel == 2) plot_ins_overlay(0, 0, 0, 4, 5, 1, 0, 1);
}

void draw_kind(int kind)
{
	if (kind >= 562 && kind <= 568) {
		readout(FORMS[kind - 562]);
		if (kind == 567) wind_arrow();
		return;
	}
	switch (kind) {
	case 553: combiner(); return;
	case 554: HUD_symbology(); return;
	case 555: tape(true); return;
	case 556: tape(false); return;
	case 557:
	case 558: update_glass_HSI(); return;
	case 559: needle(true); return;
	case 560: needle(false); return;
	case 561: trend(); return;
	case 569: if (nav.OM_lit) background(1); return;
	case 570: if (nav.MM_lit) background(1); return;
	case 571: if (nav.IM_lit) background(1); return;
	case 572: annunciator(); return;
	}
	MACIBM_alert(0, "Bad HUD element type!", "", "", "", 17);
}

}  // namespace

float HUD_deploy_ratio() { return deploy_rat; }

void HUD_reset_memory()
{
	deploy_rat = 0.0f;
	deploy_time = -1e30f;
}

void HUD_reg_plot(int slot)
{
	advance_deploy();
	if (slot < 0 || slot >= 300) return;
	int kind = veh[0].ins_type[slot];
	bool show = visible(kind);
	place(slot);
	if (show) draw_kind(kind);
}
