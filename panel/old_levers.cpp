// The legacy panel's mouse controls: the picture-less knobs, the engine and airframe levers, the
// flap lever with its indicator and dial, and the trim wheels with their indicators.
#include <cmath>

#include "flight/ENG_levers.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_wrap.h"
#include "framework/hl_types.h"
#include "panel/old_flight.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

namespace {

// Turns the mouse into changes of the aircraft's controls and draws levers and wheels where they
// end up. The update routines pick their target from the global ins_type: knobs add a signed step,
// levers map the pointer's height to a setting, the flap lever snaps to a detent and trim wheels
// add a small change while pressed. The settings themselves live in the shared flight, navigation
// and render state; only the animation of the trim wheels is kept here.
float round_out(float v) { return (float)std::trunc(v < 0 ? (double)v - 0.5 : (double)v + 0.5); }

// A course or card angle wrapped into 0..360 (360 itself stays); a value that is not a
// number starts again at 0.
float wrap360(float v)
{
	if (!std::isfinite(v)) return 0.0f;
	// Brings far values close before the loops run. At 1e12 a step of 360 is smaller than the
	// spacing of floats, so subtracting it would change nothing and the loop would not end. A
	// value of -400 becomes -40 here and 320 below.
	if (v < -360.0f || v > 720.0f) v = std::fmod(v, 360.0f);
	while (v < 0.0f) v += 360.0f;
	while (v > 360.0f) v -= 360.0f;
	return v;
}

// The signed step of a knob whose box is (x1, y1, x2, y2) around the centre (cx, cy): the
// click step in a press frame, rate per second once held past the drag delay; the mouse's side
// of the falling diagonal gives the sign and the cursor.
float knob_step(float x1, float y1, float x2, float y2, float cx, float cy, float click, float rate)
{
	if (!OLD_in_ins_box(x1, y1, x2, y2)) return 0.0f;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = click;
	// Overrides the click step once the delay has passed: a rate of 30 in a frame of 0.02 s gives
	// 0.6.
	if (mnw.delay_dragging) step = rate * mnw.prd_FM;
	float s = ins_size;
	// The sum of the offsets is negative below and left of the diagonal: 3 left and 1 up gives -2,
	// a decrease. Exactly on the diagonal nothing changes.
	float d = (mnw.mx - (mnw.win_x + cx * s)) + (mnw.my - (mnw.win_y + cy * s));
	if (d < 0) return mnw.cursor_type = 2, -step;
	if (d > 0) return mnw.cursor_type = 3, step;
	return 0.0f;
}

// One trim wheel's animation.
struct wheel {
	// The phase change applied per frame, the time until which the wheel keeps turning, and the
	// current phase from 0 up to 3.
	float del_rot, time_rot, phase_rot;
};
wheel wheels[4];  // elevator, rotor, rudder, aileron

}  // namespace

float OLD_knob_step(float x1, float y1, float x2, float y2, float cx, float cy, float click, float rate)
{
	return knob_step(x1, y1, x2, y2, cx, cy, click, rate);
}

void OLD_update_rhe()
{
	int k = ins_type;
	float sign = k == 44 || k == 45 ? -1.0f : 1.0f;
	float click = 1, rate = 30;
	float* val = nullptr;
	float lo = 0, hi = 0;
	int wrap = 0;
	switch (k) {
	case 39: val = &ren.pan_brt, click = 0.05f, rate = 0.3f, lo = 0.1f, hi = 1; break;
	// A step of 100 far exceeds the range, so one click goes straight to 0.1 or 1.
	case 40: val = &ren.hud_brt, click = 100, rate = 100, lo = 0.1f, hi = 1; break;
	case 41: val = &nav.baro_setting_HG, click = 0.01f, rate = 0.1f, lo = 0, hi = 35; break;
	case 42: val = &nav.OBS_mag[0], wrap = 1; break;
	case 43: val = &nav.OBS_mag[1], wrap = 1; break;
	case 44: val = &nav.card_psi_mag[2], wrap = 1; break;
	case 45: val = &nav.card_psi_mag[3], wrap = 1; break;
	case 46:
		val = &nav.radalt_bug_ft, click = 10, rate = nav.radalt_bug_ft < 500 ? 100 : 500, lo = 0, hi = 2500;
		break;
	case 375:
		// Receiver 2 is the GPS entry; a selector outside 0..2 turns no course.
		if (nav.HSIsel < 0 || nav.HSIsel > 2) return;
		// Selector 2 maps to course entry 4, not 2.
		val = &nav.OBS_mag[nav.HSIsel == 2 ? 4 : nav.HSIsel], wrap = 1;
		break;
	default: return;
	}
	*val += sign * knob_step(-10, -10, 10, 10, 0, 0, click, rate);
	// Courses wrap around while other settings stop at their limits; a value that is not finite
	// restarts at lo.
	if (wrap) *val = wrap360(*val);
	else *val = std::isfinite(*val) ? fltlim(*val, lo, hi) : lo;
}

void OLD_update_econs(int en, float ins_dely)
{
	int k = ins_type;
	float s = ins_size;
	int e = intlim(en, 0, 7);
	float sdim = ins_dely * s / 2 - 5, yos = 0, w = 10;
	// These kinds use only the lower half of the slot. With ins_dely 100 and scale 1 the travel is
	// -45 to -5, where the other kinds get -45 to 45.
	if (k == 47 || k == 49 || k == 51 || k == 53) sdim = ins_dely * s / 4 - 5, yos = -ins_dely * s / 4, w = 16;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int graball = 0;
	if (k >= 47 && k <= 55) {
		float ctr = k <= 48 ? stg.thro_x_ctr : k <= 50 ? stg.prop_x_ctr : k <= 52 ? stg.mixt_x_ctr
		          : k <= 54 ? stg.heat_x_ctr : stg.cowl_x_ctr;
		// The shared grab strip is placed in window coordinates, so it is converted to slot units
		// below. A centre of 0 or less means there is no strip.
		float x0 = std::isfinite(ctr) ? std::trunc(fltlim(ctr, -1.0e6f, 1.0e6f)) : 0.0f;
		if (x0 > 0)
			graball = OLD_but_mouse_region((x0 - mnw.win_x) / s - w, (yos - sdim) / s - 10,
			                               (x0 - mnw.win_x) / s + w, (yos + sdim) / s + 10, 1);
	}
	float top = yos + sdim, bot = yos - sdim;
	switch (k) {
	case 47:
	case 48: {
		// Remembered before set_thro_prop can change the mode, so that the gate below can tell
		// whether this call left mode 1.
		int m0 = f.CONT_prop_mode[e];
		int dragging = OLD_but_mouse_region(-w, bot / s - 10, w, top / s + 10, 1) || graball;
		// Pointer height as a share of the travel, 0 at the bottom and 1 at the top. Zero travel
		// gives the middle, which avoids dividing by zero.
		float r = sdim == 0 ? 0.5f : fltlim(((mnw.my - mnw.win_y) - bot) / (2 * sdim), 0, 1);
		if (r != r) r = 0.5f;
		float h = set_thro_prop(r, e, dragging);
		// The idle gate: beta and reverse need a press held past the drag delay.
		if (m0 == 1 && f.CONT_prop_mode[e] != 1 && !mnw.delay_dragging) {
			f.CONT_prop_mode[e] = 1;
			f.CONT_thro_ref[e] = 0;
			h = set_thro_prop(0, e, 0);
		}
		// A very short slot can make sdim negative and swap top and bottom, so the limits are
		// sorted first.
		OLD_plot_INS_handle(0, fltlim(bot + 2 * sdim * h, fmin(bot, top), fmax(bot, top)), 0);
		int n = intlim(v.num_engines, 0, 8);
		for (int i = 0; i < n; i++) {
			// Runs in every frame, dragged or not, so with vect_EQ the engines follow whichever
			// lever was updated last.
			if (v.vect_EQ) f.CONT_thro_ref[i] = f.CONT_thro_ref[e];
			if (graball) f.CONT_prop_mode[i] = f.CONT_prop_mode[e];
		}
		return;
	}
	case 49:
	case 50: OLD_plot_econ(v.RSC_redline_PROP, v.RSC_mingreen_PROP, &f.CONT_prop_rsc[e], top, bot, w, graball); return;
	case 51:
	case 52: OLD_plot_econ(1, 0, &f.CONT_mixt[e], top, bot, w, graball); return;
	case 53:
	case 54: OLD_plot_econ(0, 1, &f.CONT_heat[e], top, bot, w, graball); return;
	case 55: OLD_plot_econ(0, 1, &f.CONT_cowl[e], sdim, -sdim, w, graball); return;
	case 56:
	case 57:
		OLD_plot_econ(-0.5f, 1, &f.sbrk_rqst, sdim - 8, 28 - sdim, w, 0);
		if (!std::isfinite(f.sbrk_rqst)) f.sbrk_rqst = 0;
		// With engines the lever rests only at multiples of a half: 0.3 becomes 0.6, rounds to 1
		// and gives 0.5. The limit comes afterwards, because rounding can land on -0.5, which is
		// allowed only with sbrk_on_td_EQ.
		if (v.num_engines > 0) f.sbrk_rqst = round_out(f.sbrk_rqst / 0.5f) * 0.5f;
		f.sbrk_rqst = fltlim(f.sbrk_rqst, v.sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
		return;
	case 58:
	case 458:
	case 59: {
		float act = k == 59 ? f.vect_rat : f.swdi_rat;
		if (!std::isfinite(act)) act = 0;
		// This handle shows the actual position while the lever drawn next sets the request, so
		// the two part while the mechanism moves. Both run from sdim - 2 at 0 to 12 - sdim at 1.
		OLD_plot_INS_handle(k == 458 ? 11 : 19, (sdim - 2) + (14 - 2 * sdim) * act, 1);
		OLD_plot_econ(0, 1, k == 59 ? &f.vect_rqst : &f.swdi_rqst, sdim - 2, 12 - sdim, w, 0);
		return;
	}
	case 60: {
		int n = intlim(v.num_thrustpoints, 0, 8);
		// One slot serves all points of type 3, each mapping the same travel onto its own pitch
		// range.
		for (int i = 0; i < n; i++)
			if (v.prop_type[i] == 3)
				OLD_plot_econ(v.min_pitch[i], v.max_pitch[i], &f.POINT_pitch_deg_ref[i], sdim, -sdim, w, 0);
		return;
	}
	case 61: OLD_plot_econ(1, 0, &f.disp_rat, sdim, -sdim, w, 0); return;
	default: return;
	}
}

float OLD_flap_detent(float rqst)
{
	const veh_struct& v = veh[0];
	int n = intlim(v.flap_detents, 0, 7);
	float lo = v.flap_dn[0], hi = v.flap_dn[n];
	// The result is a share of the full range, not an angle. Stops at 0, 10 and 30 give 0, 0.33
	// and 1, so a request of 0.6 returns 0.33. On a tie the earlier stop stays, because only a
	// smaller distance replaces it.
	float best = 0.0f, dist = 9.9f;
	for (int i = 0; i <= n; i++) {
		float r = lo == hi ? 0.5f : (v.flap_dn[i] - lo) / (hi - lo);
		if (!std::isfinite(r)) r = 0.5f;
		if (std::fabs(r - rqst) < dist) dist = std::fabs(r - rqst), best = r;
	}
	return best;
}

void OLD_update_flaps()
{
	int k = ins_type;
	float s = ins_size;
	flt_struct& f = flt[0];
	if (k >= 62 && k <= 64) {
		float sdim = 28 * s;
		// Dragged, or pressed and let go within one frame: a click on a detent moves the lever.
		if (OLD_but_mouse_region(-12, -28, 12, 28, 1) || OLD_but_mouse_region(-12, -28, 12, 28, 0))
			f.flap_rqst = fltlim((sdim - (mnw.my - mnw.win_y)) / (2 * sdim), 0, 1);
		if (!std::isfinite(f.flap_rqst)) f.flap_rqst = 0;
		f.flap_rqst = OLD_flap_detent(f.flap_rqst);
		OLD_plot_INS_handle(0, fltlim(sdim - 2 * sdim * f.flap_rqst, -sdim, sdim), 0);
	} else if (k == 65) {
		OLD_plot_INS_handle(0, 30 * s - 56 * s * (std::isfinite(f.flap_rat) ? f.flap_rat : 0.0f), 0);
	} else if (k == 453) {
		const veh_struct& v = veh[0];
		// The default dial runs from 0 to 135 degrees for ratios 0 to 1, unless a custom range
		// replaces it.
		float lv = 0, hv = 1, la = 0, ha = 135;
		if (v.cus_rnd_use[22]) lv = v.cus_rnd_lo_val[22], hv = v.cus_rnd_hi_val[22], la = v.cus_rnd_lo_ang[22], ha = v.cus_rnd_hi_ang[22];
		float a = interp(lv, la, hv, ha, f.flap_rat, 0);
		OLD_plot_INS_needle(0, 0, std::isfinite(a) ? a : 0.0f, 51);
	}
}

void OLD_trims_reset()
{
	for (wheel& w : wheels) w = wheel{};
}

void OLD_update_trims(int joy_button, int continuous_press)
{
	int k = ins_type;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float s = ins_size;
	// Trim indicators: a zero limit leaves the picture at its centre.
	auto share = [](float t, float mx, float mn) {
		// Each direction is measured against its own limit, so unequal limits still use the full
		// travel on both sides.
		float L = t > 0 ? mx : mn;
		float r = L != 0 ? t / L : 0.0f;
		return std::isfinite(r) ? r : 0.0f;
	};
	if (k == 67) return OLD_plot_INS_handle(7, -share(f.elev_trim, v.max_trim_elev, v.min_trim_elev) * 25 * s, 0);
	if (k == 69) return OLD_plot_INS_handle(share(f.rudd_trim, v.max_trim_rudd, v.min_trim_rudd) * 15 * s, -6, 0);
	if (k == 71) return OLD_plot_INS_handle(share(f.ailn_trim, v.max_trim_ailn, v.min_trim_ailn) * 15 * s, -6, 0);
	if (k == 73) return OLD_plot_INS_handle(6, 20 - 40 * s * (std::isfinite(f.rotr_trim) ? f.rotr_trim : 0.0f), 0);
	int i = k == 66 ? 0 : k == 72 ? 1 : k == 68 ? 2 : k == 70 ? 3 : -1;
	if (i < 0) return;
	wheel& wl = wheels[i];
	// The wheel turns on for half a second after the last press, by the step stored then.
	if (mnw.totl_time < wl.time_rot) {
		wl.phase_rot += wl.del_rot;
		if (!std::isfinite(wl.phase_rot)) wl.phase_rot = 0;
		wl.phase_rot = fltwrap_below(wl.phase_rot, 0.0f, 3.0f);
	}
	// A continuous press scales with frame time, 0.001 for a frame of 0.02 s; otherwise each call
	// adds a fixed amount. The rotor trim ignores both and uses its own rate.
	float d = continuous_press ? 0.05f * mnw.prd_FM : 0.0005f;
	float* val = k == 66 ? &f.elev_trim : k == 72 ? &f.rotr_trim : k == 68 ? &f.rudd_trim : &f.ailn_trim;
	float change = k == 66 ? d * v.elev_trim_speedrat : k == 72 ? 0.2f * mnw.prd_FM
	             : k == 68 ? d * v.rudd_trim_speedrat : d * v.ailn_trim_speedrat;
	int vertical = k == 66 || k == 72;
	// Passing delay_dragging lets a held press repeat only after the drag delay. The upper or left
	// half decreases the trim, and the other half is tested only when this one was not hit.
	int dec = vertical ? OLD_but_mouse_region(-10, 5, 10, 25, mnw.delay_dragging)
	                   : OLD_but_mouse_region(-25, -10, -5, 10, mnw.delay_dragging);
	int inc = 0;
	if (!dec) inc = vertical ? OLD_but_mouse_region(-10, -25, 10, -5, mnw.delay_dragging)
	                         : OLD_but_mouse_region(5, -10, 25, 10, mnw.delay_dragging);
	if (dec || inc) {
		*val += dec ? -change : change;
		if (k == 72) *val = fltlim(*val, 0, 1);
		wl.time_rot = mnw.totl_time + 0.5f;
		// Five phases per second, so a full cycle of three takes 0.6 s.
		wl.del_rot = (dec ? 5.0f : -5.0f) * mnw.prd_FM;
	}
	// Phases below 2 draw picture 0 or 1 and the last third of the cycle draws none. A joy_button
	// of 0 or more changes the trim without drawing.
	if (joy_button < 0 && wl.phase_rot < 2)
		OLD_plot_INS_handle(vertical ? -2.0f : 0.0f, vertical ? 0.0f : 2.0f, (int)wl.phase_rot);
}
