// Flap handles, flap indicators and lamps; trim wheels and trim indicators, moved by the mouse,
// the keys and the joystick; the reaction-thruster buttons.
#include <cmath>

#include "flight/ENG_levers.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_levers.h"
#include "panel/p_mouse.h"

namespace {

// The trim wheels' animation, one set per wheel (elevator, rudder, aileron, rotor) for the run.
struct wheel {
	// time_rot is the clock time the wheel turns until, del_rot the picture cells it moves per
	// call, and phase_rot its present cell, kept within 0 to 9.99.
	float time_rot, del_rot, phase_rot;
};
wheel wheels[4];

int wheel_of(int kind) { return (kind - 66) / 2; }  // 66, 68, 70, 72 -> 0..3

// The flap request snapped to the nearest detent; ties keep the lower one.
float snap_to_detent(float rqst)
{
	const veh_struct& v = veh[0];
	// Detents are numbered 0 to n, and the clamp keeps n inside the eight entries read here.
	int n = intlim(v.flap_detents, 0, 7);
	float span = v.flap_dn[n] - v.flap_dn[0];
	float flp_req = rqst, del_min = 9.9f;
	for (int e = 0; e <= n; e++) {
		// Detent angles become fractions of the travel. With 0, 10, 20 and 40 degrees they are 0,
		// 0.25, 0.5 and 1, so a request of 0.4 snaps to 0.5. Equal end angles would divide by
		// zero, hence 0.5.
		float rat = span != 0.0f ? (v.flap_dn[e] - v.flap_dn[0]) / span : 0.5f;
		float del = fabsf(rat - rqst);
		if (del < del_min) {
			flp_req = rat;
			del_min = del;
		}
	}
	return flp_req;
}

// Lamp 601 lights while the flaps are away from the request, 602 when up, 603 at the first detent
// and 604 fully down. The tolerance is needed because the ratios are floats.
bool flap_lamp_lit(int kind)
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	switch (kind) {
	case 601: return fabsf(f.flap_rat - f.flap_rqst) > 0.001f;
	case 602: return fabsf(f.flap_rat) < 0.001f;
	case 603: {
		float full = v.flap_dn[intlim(v.flap_detents, 0, 7)];
		// The first detent as a fraction of full travel: 10 of 40 degrees gives 0.25. Without a
		// full setting the lamp stays dark.
		return full != 0.0f && fabsf(f.flap_rat - v.flap_dn[1] / full) < 0.001f;
	}
	case 604: return fabsf(f.flap_rat - 1.0f) < 0.001f;
	}
	return false;
}

// A trim hot spot centred at (x, y): hit by a click, or while held past the first quarter second.
bool trim_spot(float x, float y)
{
	if (!in_ins_box(x - 10, y - 10, x + 10, y + 10)) return false;
	mnw.cursor_type = 10;
	return mnw.delay_dragging ? mnw.now_dragging != 0 : mnw.mouse_clicked != 0;
}

// Scales trim by the limit on its own side. The sign survives only when min is a positive
// magnitude: -0.3 with a min of 0.6 gives -0.5.
float trim_lim(float trim, float max, float min)
{
	float lim = trim > 0.0f ? max : min;
	return lim != 0.0f ? trim / lim : 0.0f;  // no limit set: the pointer stays centred
}

}  // namespace

void update_flaps()
{
	flt_struct& f = flt[0];
	int k = ins_type;
	float y1 = cus_dat_1[k], y2 = cus_dat_2[k];
	if (k >= 62 && k <= 64) {
		plot_eng_slider(0, 0, 1, y2, y1, 15, 0, &f.flap_rqst, 0, 2);
		// The slider writes the request through its pointer, so snapping must follow it for the
		// handle to rest in a detent.
		f.flap_rqst = snap_to_detent(f.flap_rqst);
	} else if (k == 65) {
		// Follows the actual flap position, not the request, and so lags behind the handle.
		plot_ins_overlay(0, y1 + (y2 - y1) * f.flap_rat, 0, 0, 1, 0, 0, 1);
	} else if (k == 453) {
		const veh_struct& v = veh[0];
		float lo = 0, hi = 1, a_lo = y1, a_hi = y2;
		// Custom slot 22 replaces both the value range and the end angles.
		if (v.cus_rnd_use[22]) {
			lo = v.cus_rnd_lo_val[22];
			hi = v.cus_rnd_hi_val[22];
			a_lo = v.cus_rnd_lo_ang[22];
			a_hi = v.cus_rnd_hi_ang[22];
		}
		plot_ins_overlay(0, 0, val_to_ang(-1, lo, a_lo, hi, a_hi, 0, f.flap_rat), 0, 1, 0, 1, 1);
	} else if (k >= 601 && k <= 604) {
		plot_ins_overlay(-29, 0, 0, flap_lamp_lit(k) ? 1 : 0, 2, 0, 0, 1);
	}
}

void update_trims(int joy_button, int continuous_press)
{
	// A joystick button picks a wheel by overwriting the shared ins_type and clears is_panel, so
	// that call tests no mouse spots and draws nothing.
	int dir = 0, is_panel = 1;
	switch (joy_button) {
	case 24: ins_type = 66, dir = 1, is_panel = 0; break;
	case 26: ins_type = 66, dir = -1, is_panel = 0; break;
	case 27: ins_type = 72, dir = 1, is_panel = 0; break;
	case 28: ins_type = 72, dir = -1, is_panel = 0; break;
	case 29: ins_type = 68, dir = -1, is_panel = 0; break;
	case 31: ins_type = 68, dir = 1, is_panel = 0; break;
	case 32: ins_type = 70, dir = -1, is_panel = 0; break;
	case 34: ins_type = 70, dir = 1, is_panel = 0; break;
	}
	int k = ins_type;
	// Also keeps wheel_of within the four wheels.
	if (k < 66 || k > 73) return;
	bool is_wheel = (k & 1) == 0;
	if (is_panel && is_wheel) {
		float dx = (k == 66 || k == 72) ? 0.0f : 15.0f, dy = (k == 66 || k == 72) ? 15.0f : 0.0f;
		if (trim_spot(-dx, dy)) dir = -1;
		if (trim_spot(dx, -dy)) dir = 1;
	}
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (is_wheel && dir != 0) {
		// A held control moves by elapsed time, a single press by a fixed small step. Rotor trim
		// ignores this and runs at 0.2 per second, clamped to 0 to 1.
		float del = continuous_press ? 0.05f * mnw.prd_FM : 0.0005f;
		switch (k) {
		case 66: f.elev_trim += dir * del * v.elev_trim_speedrat; break;
		case 68: f.rudd_trim += dir * del * v.rudd_trim_speedrat; break;
		case 70: f.ailn_trim += dir * del * v.ailn_trim_speedrat; break;
		case 72: f.rotr_trim = fltlim(f.rotr_trim + dir * 0.2f * mnw.prd_FM, 0.0f, 1.0f); break;
		}
		wheel& w = wheels[wheel_of(k)];
		// Set one frame ahead so the test below passes in this call; without renewed input the
		// wheel stops as the clock catches up.
		w.time_rot = mnw.totl_time + mnw.prd_FM;
		w.del_rot = -20.0f * mnw.prd_FM * dir;  // 20 picture cells per second of movement
	}
	if (is_wheel) {
		wheel& w = wheels[wheel_of(k)];
		if (mnw.totl_time < w.time_rot) {
			w.phase_rot += w.del_rot;
			// Wraps the phase round the ten cells: 0.2 - 0.5 = -0.3 becomes 9.69, cell 9. The
			// count bounds the loop after an extreme step.
			for (int i = 0; w.phase_rot < 0.0f && i < 100; i++) w.phase_rot += 9.99f;
			for (int i = 0; w.phase_rot > 9.99f && i < 100; i++) w.phase_rot -= 9.99f;
		}
		if (is_panel) plot_ins_overlay(0, 0, 0, (int)w.phase_rot, 10, 0, 0, 1);
		return;
	}
	switch (k) {
	case 67: plot_ins_overlay(0, -25.0f * trim_lim(f.elev_trim, v.max_trim_elev, v.min_trim_elev), 0, 0, 1, 0, 0, 1); break;
	case 69: plot_ins_overlay(15.0f * trim_lim(f.rudd_trim, v.max_trim_rudd, v.min_trim_rudd), 0, 0, 0, 1, 0, 0, 1); break;
	case 71: plot_ins_overlay(15.0f * trim_lim(f.ailn_trim, v.max_trim_ailn, v.min_trim_ailn), 0, 0, 0, 1, 0, 0, 1); break;
	// Rotor trim runs from 0 to 1 without a centre, so 0 maps to 20, 0.25 to 10 and 1 to -20.
	case 73: plot_ins_overlay(0, 20.0f - 40.0f * f.rotr_trim, 0, 0, 1, 0, 0, 1); break;
	}
}

// A positive joy_sel names the thruster mode directly and skips both mouse and drawing; otherwise
// the panel button is tested and drawn.
void update_rocket(int p, int joy_sel, float dt)
{
	if (joy_sel > 0) ins_type = joy_sel;
	p = intlim(p, 0, ACF_MAX - 1);
	bool pressed = false;
	if (joy_sel <= 0) {
		if (in_ins_box(-12, -12, 12, 12)) {
			mnw.cursor_type = 10;
			pressed = mnw.now_dragging != 0;
		}
	}
	if (pressed || joy_sel > 0) {
		flt[p].rocket_mode = ins_type;
		// Each call while held pushes the timeout on to dt past the present time.
		flt[p].rocket_timeout = mnw.totl_time + dt;
	}
	if (joy_sel <= 0) plot_ins_overlay(0, 0, 0, pressed ? 1 : 0, 2, 0, 0, 1);
}

void GAUGE_reset_memory()
{
	// A time_rot left from a later clock time would keep its wheel turning after the clock
	// restarts.
	for (wheel& w : wheels) w = {0, 0, 0};
	crt_fuel_en = 18;
	crt_fuel_rat = 0.0f;
	metric_units = 0;
}
