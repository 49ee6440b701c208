// The legacy autopilot panel: engage buttons that hand their mode's key to the key handler,
// their lamps and the mode annunciators, the four selector knobs and their drum and digital
// read-outs. The modes themselves belong to the autopilot.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "shell/hl_shell.h"

namespace {

bool in3(int k, int first) { return k >= first && k <= first + 2; }

// Engage buttons: first kind of the style triple, key-map function (-1: back course).
struct engage {
	int first, f;
};
constexpr engage kEngage[] = {{242, 10}, {245, 11}, {399, 12}, {441, 13}, {257, 14}, {254, 15},
                              {266, 16}, {269, 17}, {251, 18}, {260, 20}, {263, -1}};

// Whether the mode of key-map function f (or the back course) is on.
bool mode_on(int f)
{
	switch (f) {
	case 10: return nav.mode_thro == 10;
	case 11: case 12: return nav.mode_hdng == f;
	case 13: case 14: case 15: case 16: case 17: return nav.mode_alt_ == f;
	case 18: return nav.mode_hnav == 18 || nav.mode_hnav == 19;
	case 20: return nav.mode_vnav == 20 || nav.mode_vnav == 21;
	default: return nav.loc_is_back != 0;
	}
}

bool engage_button(int k, bool test)
{
	for (const engage& e : kEngage) {
		if (!in3(k, e.first)) continue;
		if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) {
			if (e.f < 0) nav.loc_is_back = nav.loc_is_back == 0 ? 1 : 0;
			else APPLICATION_handlekey(2, (unsigned char)mnw.key[e.f]);
		}
		// After the press, so that the lamp shows the new mode in this frame.
		if (mode_on(e.f) || test) {
			bool armed = (e.f == 18 && nav.mode_hnav == 18) || (e.f == 20 && nav.mode_vnav == 20);
			OLD_plot_INS_handle(0, 0, 0);
			OLD_plot_INS_handle(0, 0, armed ? 1 : 2);
		}
		return true;
	}
	return false;
}

bool annunciator(int k)
{
	static const int kinds[] = {272, 273, 402, 444, 277, 276, 280, 281, 275, 278, 279};
	static const int funcs[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 20, -1};
	for (int i = 0; i < 11; i++) {
		if (k != kinds[i]) continue;
		if (mode_on(funcs[i])) OLD_plot_INS_handle(0, 0, 1);
		return true;
	}
	return false;
}

// The held value of selector n (0 speed, 1 heading, 2 altitude, 3 vertical speed).
float* held(int n)
{
	switch (n) {
	case 0: return &nav.asi_hold_kts_mac;
	case 1: return &nav.hdg_hold_mag;
	case 2: return &nav.alt_hold_ft_dial;
	default: return &nav.vvi_hold_fpm;
	}
}

// Click step and rate a second while held.
void knob_steps(int n, float* click, float* rate)
{
	static const float C[4] = {1, 1, 100, 100}, R[4] = {50, 30, 2000, 1000};
	*click = C[n], *rate = R[n];
	if (n == 0 && nav.km_is_mach) *click = 0.01f, *rate = 0.05f;
}

float limit(int n, float v)
{
	if (!std::isfinite(v)) v = 0.0f;
	switch (n) {
	case 0: return fltlim(v, 0.0f, nav.km_is_mach ? 9.99f : 999.0f);
	case 1:
		if (v < -720.0f || v > 720.0f) v = std::fmod(v, 360.0f);
		while (v < 0.0f) v += 360.0f;
		while (v > 360.0f) v -= 360.0f;
		return v;
	case 2: return fltlim(v, 0.0f, 99900.0f);
	default: return fltlim(v, -9999.0f, 9900.0f);
	}
}

void selector_knob(int n, float cx)
{
	float step = 0.0f;
	if (OLD_in_ins_box(cx - 10, -12, cx + 10, 8)) {
		float click, rate;
		knob_steps(n, &click, &rate);
		if (mnw.mouse_clicked) step = click;
		if (mnw.delay_dragging) step = rate * mnw.prd_FM;
		float dx = mnw.mx - (cx * ins_size + mnw.win_x), dy = mnw.my - (-2 * ins_size + mnw.win_y);
		if (dx < -dy) mnw.cursor_type = 2, step = -step;
		else if (dx > -dy) mnw.cursor_type = 3;
		else step = 0.0f;
	}
	float* v = held(n);
	*v = limit(n, *v + step);
}

// Halves away from zero, to a multiple of step.
float snap(float v, float step)
{
	if (!std::isfinite(v)) return 0.0f;
	double q = (double)v / step;
	q = q >= 0 ? q + 0.5 : q - 0.5;
	return (float)(std::trunc(q) * step);
}

void round_on_release()
{
	if (mnw.now_dragging) return;
	nav.asi_hold_kts_mac = snap(nav.asi_hold_kts_mac, nav.km_is_mach ? 0.01f : 1.0f);
	nav.hdg_hold_mag = snap(nav.hdg_hold_mag, 1.0f);
	nav.alt_hold_ft_dial = snap(nav.alt_hold_ft_dial, 100.0f);
	nav.vvi_hold_fpm = snap(nav.vvi_hold_fpm, 100.0f);
}

void digital_readout(int n)
{
	float v = *held(n);
	if (n == 0 && nav.km_is_mach) return OLD_number(43, -10, -3, v, 3, 2, 0, 112);
	static const float X[4] = {-14, -8, -20, -14};
	static const int D[4] = {4, 3, 5, 4};
	OLD_number(43, X[n], -3, v, D[n], 0, n == 3, 112);
}

void drum_readout(int n)
{
	float v = *held(n);
	switch (n) {
	case 0:
		if (nav.km_is_mach) OLD_plot_solid_tape_group(-15, -4, v * 100.0f, 3);
		else OLD_plot_solid_tape_group(-15, -4, v, 4);
		return;
	case 1: OLD_plot_solid_tape_group(-12, -4, snap(v, 1.0f), 3); return;
	case 2: OLD_plot_solid_tape_group(-18, -4, v, 5); return;
	default: OLD_plot_solid_tape_group(-13, -4, v, 4); return;
	}
}

}  // namespace

void OLD_update_otto()
{
	if (!(tot_volt_avail() > 0.1f)) return;
	int k = ins_type;
	bool test = nav.auto_test_timeout > mnw.totl_time;
	if (!engage_button(k, test) && !annunciator(k)) {
		if (k >= 282 && k <= 285) selector_knob(k - 282, -2);
		if (k >= 290 && k <= 293) selector_knob(k - 290, 26);
	}
	round_on_release();
	if (k >= 290 && k <= 293) digital_readout(k - 290);
	if (k >= 286 && k <= 289) drum_readout(k - 286);
}
