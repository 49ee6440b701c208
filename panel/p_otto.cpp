// The autopilot panel: engage buttons, mode annunciators, selector knobs, the bank-angle ring,
// and the windows that show the selected speed, heading, altitude and vertical speed.
#include "panel/p_otto.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"

namespace {

bool in3(int k, int a) { return k == a || k == a + 1 || k == a + 2; }
bool one_of(int k, std::initializer_list<int> l)
{
	for (int v : l)
		if (k == v) return true;
	return false;
}

// Engage buttons: three picture styles per function; f -1 is the back-course button.
struct engage_row {
	int first_kind, f;
};
const engage_row engage_rows[] = {
    {242, 10}, {245, 11}, {399, 12}, {441, 13}, {257, 14}, {254, 15},
    {266, 16}, {269, 17}, {251, 18}, {260, 20}, {263, -1},
};

// Cell of an engage button of function f: 2 captured, 1 on/armed or lamp test, else 0.
int engage_cell(int f, bool test)
{
	bool on = false, captured = false;
	switch (f) {
	case 10: on = nav.mode_thro == 10; break;
	case 11: on = nav.mode_hdng == 11; break;
	case 12: on = nav.mode_hdng == 12; break;
	case 13: case 14: case 15: case 16: case 17: on = nav.mode_alt_ == f; break;
	case 18: on = nav.mode_hnav == 18; captured = nav.mode_hnav == 19; break;
	case 20: on = nav.mode_vnav == 20; captured = nav.mode_vnav == 21; break;
	case -1: on = nav.loc_is_back != 0; break;
	}
	if (captured) return 2;
	return (on || test) ? 1 : 0;
}

// Annunciator of kind k: 1 lit, 0 dark, -1 when k is not one.
int annunciator_lit(int k)
{
	switch (k) {
	case 272: return nav.mode_thro == 10;
	case 273: return nav.mode_hdng == 11;
	case 402: return nav.mode_hdng == 12;
	case 444: return nav.mode_alt_ == 13;
	case 277: return nav.mode_alt_ == 14;
	case 276: return nav.mode_alt_ == 15;
	case 280: return nav.mode_alt_ == 16;
	case 281: return nav.mode_alt_ == 17;
	case 275: return nav.mode_hnav == 19;  // captured only: armed stays dark
	case 278: return nav.mode_vnav == 21;
	case 279: return nav.loc_is_back != 0;
	}
	return -1;
}

// Step 1: the engage buttons hand their function's key to the key handler.
void engage_buttons(int k, bool power, bool test)
{
	for (const engage_row& r : engage_rows) {
		if (!in3(k, r.first_kind)) continue;
		if (but_mouse_region(-12, -12, 12, 12, 0)) {
			if (r.f < 0) {
				nav.loc_is_back = nav.loc_is_back == 0 ? 1 : 0;
			} else {
				unsigned char key = (unsigned char)mnw.key[r.f];
				if (key != 0) APPLICATION_handlekey(2, key);  // an unbound function has no key
			}
		}
		int cell = engage_cell(r.f, test);
		if (power) plot_ins_overlay(0, 0, 0, cell, 3, cell > 0, 0, 1);
		return;
	}
}

// Step 2: the annunciators.
void annunciators(int k, bool power, bool test)
{
	int lit = annunciator_lit(k);
	if (lit < 0 || !power) return;
	int cell = (lit || test) ? 1 : 0;
	plot_ins_overlay(0, 0, 0, cell, 2, cell > 0, 0, 1);
}

// Step 4: the bank-angle ring around the heading knob of kind 495.
void bank_ring(int k)
{
	if (k != 495) return;
	if (but_scroll(0, 0, 0, 10, 1, 0, 0) == 0.0f) {
		float r = but_scroll(0, 0, 0, 25, 1, 0, 0);
		int step = r > 0.0f ? 1 : (r < 0.0f ? -1 : 0);
		nav.hdg_roll_mode = intlim(nav.hdg_roll_mode + step, 0, 6);
	}
	nav.hdg_roll_mode = intlim(nav.hdg_roll_mode, 0, 6);
	plot_ins_overlay(0, 0, 0, nav.hdg_roll_mode, 7, 0, 0, 1);
}

// Held within lo..hi; a value that is not a number takes the low end.
float hold(float v, float lo, float hi) { return v == v ? fltlim(v, lo, hi) : lo; }

// Degrees wrapped into 0..360 (360 itself stays); a value that is no finite number gives 0.
float wrap_hdg(float v) { return std::isfinite(v) ? fltwrap(v, 0.0f, 360.0f) : 0.0f; }

// Rounded half away from zero to a multiple of step; non-finite values give 0.
float snap(float v, float step)
{
	if (!std::isfinite(v)) return 0.0f;
	double q = (double)v / step;
	if (std::fabs(q) > 2e9) return v;
	return (float)((double)(long long)(q < 0.0 ? q - 0.5 : q + 0.5) * step);
}

// Step 5: the selector knobs, their limits kept every frame.
void knobs(int k)
{
	float x0 = (k >= 290 && k <= 293) ? 26.0f : 0.0f;
	if (one_of(k, {282, 494, 290})) {
		float& v = nav.asi_hold_kts_mac;
		if (nav.km_is_mach) v = hold(v + but_scroll(0, x0, 0, 15, 0.01f, 0.1f, 1), 0.0f, 9.99f);
		else v = hold(v + but_scroll(0, x0, 0, 15, 1, 50, 1), 0.0f, 999.0f);
	} else if (one_of(k, {283, 291, 495})) {
		float half = k == 495 ? 10.0f : 15.0f;
		float& v = nav.hdg_hold_mag;
		v = wrap_hdg(v + but_scroll(0, x0, 0, half, 1, 30, 1));
	} else if (one_of(k, {284, 496, 292})) {
		float& v = nav.alt_hold_ft_dial;
		v = hold(v + but_scroll(0, x0, 0, 15, 100, 2000, 1), 0.0f, 99900.0f);
	} else if (one_of(k, {285, 497, 293})) {
		float& v = nav.vvi_hold_fpm;
		v = hold(v + but_scroll(0, x0, 0, 15, 100, 1000, 1), -9999.0f, 9999.0f);
	}
}

// Step 6: with no mouse button held the selections rest on whole steps.
void snap_selections()
{
	if (mnw.now_dragging) return;
	nav.asi_hold_kts_mac = snap(nav.asi_hold_kts_mac, nav.km_is_mach ? 0.01f : 1.0f);
	nav.hdg_hold_mag = snap(nav.hdg_hold_mag, 1.0f);
	nav.alt_hold_ft_dial = snap(nav.alt_hold_ft_dial, 100.0f);
	// The snap would turn the knob's end 9999 into 10000, which four digits cannot show.
	nav.vvi_hold_fpm = fltlim(snap(nav.vvi_hold_fpm, 100.0f), -9900.0f, 9900.0f);
}

// Step 7: the digit windows, when lamp power is on.
void digit_windows(int k)
{
	bool efis = k >= 592 && k <= 595;
	if (!efis && !(k >= 290 && k <= 293)) return;
	if (efis) plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
	int which = efis ? k - 592 : k - 290;
	float y = efis ? 0.0f : 1.0f;
	switch (which) {
	case 0:
		if (nav.km_is_mach) OTTO_dig_window(efis ? -4 : -10, y, nav.asi_hold_kts_mac, 100, 3, 2, 3);
		else OTTO_dig_window(efis ? -4 : -10, y, nav.asi_hold_kts_mac, 1, 3, 0, 3);
		break;
	case 1: OTTO_dig_window(efis ? -4 : -10, y, nav.hdg_hold_mag, 1, 3, 0, 3); break;
	case 2: OTTO_dig_window(efis ? -14 : -20, y, nav.alt_hold_ft_dial, 1, 5, 0, 5); break;
	case 3: OTTO_dig_window(efis ? -9 : -15, y, nav.vvi_hold_fpm, 1, 4, 0, 4); break;
	}
}

// Step 9: the drum windows, turning with or without power.
void drum_windows(int k)
{
	float v = 0.0f;
	int drums = 0;
	switch (k) {
	case 286:
		v = nav.km_is_mach ? nav.asi_hold_kts_mac * 100.0f : nav.asi_hold_kts_mac;
		drums = 4;
		break;
	case 287: v = (float)intround(nav.hdg_hold_mag); drums = 3; break;
	case 288: v = nav.alt_hold_ft_dial * 0.01f; drums = 3; break;
	case 289: {
		float m = std::fabs(nav.vvi_hold_fpm);
		v = (float)(int)fltlim(m * 0.1f, 0.0f, 999.0f);  // the leftmost drum carries the sign
		if (nav.vvi_hold_fpm < 0.0f) v += 1000.0f;
		drums = 4;
		break;
	}
	default: return;
	}
	plot_solid_0_10_vert(0, 0, v, drums, 0, 1, 0);
}

// The quad batch of the slot's digit strip.
void begin_digits() { PANEL_digits_begin(8842 + ins_index, 42); }

void end_digits() { PANEL_digits_end(); }

}  // namespace

void OTTO_dig_window(float x, float y, float v, float scale, int places, int decimals, int rows)
{
	if (places < 1 || places > 9) return;
	int tex = 8842 + ins_index;
	float px = (float)intround(x * ins_size + mnw.win_x);
	float py = (float)intround(y * ins_size + mnw.win_y);
	float w = ren.tex_dx_vis[tex] * inv_num_NUM * ins_size;
	int top = 1;
	for (int i = 0; i < places; i++) top *= 10;
	// A hundredth kept in single precision can sit just below its whole number (0.80 x 100
	// reads 79.99...): a scaled value gets a small bias before it is cut.
	double a = std::isfinite(v) ? std::fabs((double)v) * scale : 0.0;
	if (scale != 1.0f) a += 1e-3;
	int n = a >= top ? top - 1 : (int)a;  // too large for the places: all nines, not its tail
	begin_digits();
	if (v < 0.0f) NUM_plot_dig_INLOOP(px - w, py, (int)NUM_dash, 0, tex, (float)rows);
	int p = 10;
	for (int k = 0; k < places - 1; k++) p *= 10;
	for (int k = places - 1; k >= 0; k--) {
		p /= 10;
		int units = 1;
		for (int i = 0; i < decimals; i++) units *= 10;
		NUM_plot_dig_INLOOP(px, py, NUM_place_cell(n, p, units), k, tex, (float)rows);
		px += w;
		if (decimals > 0 && k == decimals) {
			NUM_plot_dig_INLOOP(px, py, (int)NUM_period, 0, tex, (float)rows);
			px += w;
		}
	}
	end_digits();
}

void OTTO_dig_cell(float x, float y, int glyph, int row, int rows)
{
	float px = (float)intround(x * ins_size + mnw.win_x);
	float py = (float)intround(y * ins_size + mnw.win_y);
	begin_digits();
	NUM_plot_dig_INLOOP(px, py, glyph, row, 8842 + ins_index, (float)rows);
	end_digits();
}

void update_otto()
{
	int k = ins_type;
	bool power = stg.avionics != 0 && tot_volt_avail() > 0.1f;
	bool test = nav.auto_test_timeout > mnw.totl_time;
	engage_buttons(k, power, test);
	annunciators(k, power, test);
	bank_ring(k);
	knobs(k);
	snap_selections();
	if (power) digit_windows(k);
	drum_windows(k);
}
