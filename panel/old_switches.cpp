// Legacy hit tests and the panel's switches, buttons, rotary selectors and lamps. Controls are
// tested while they are drawn, in slot order, and act in the frame of the press.
#include <cmath>

#include "devices/HL_JOY.h"
#include "devices/HL_SOUND.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

// Runs the legacy panel's controls: each drawing tests the mouse, writes the aircraft's state in
// stg, flt[0], nav or veh[0] and draws the handle or lamp from it. OLD_update_dashbool chooses by
// kind: on/off switches go through switch_field and toggle, selectors of one field through
// simple_rotary, and the rest have routines of their own. Hit boxes are given in unscaled units
// around the instrument's centre and scaled by ins_size. OLD_arm_sel is the position shared by the
// arming selectors and kept between frames.
int OLD_arm_sel = 0;

// Needs x1 <= x2 and y1 <= y2, unscaled; the edges count as inside. Nothing is hit while a menu is
// up, that is, while menu_up is not -1.
int OLD_in_ins_box(float x1, float y1, float x2, float y2)
{
	float s = ins_size;
	if (msc.show_hotspots) OLD_frame(52, 0.5f, x1 * s, y1 * s, (x2 - x1) * s, (y2 - y1) * s);
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	int in = mnw.menu_up == -1 && x1 * s <= mx && mx <= x2 * s && y1 * s <= my && my <= y2 * s;
	if (in && mnw.mouse_clicked) JOY_click_on_panel = 1;  // the press is this control's
	return in;
}

// With constant_drag the answer stays true while the button is held, otherwise it is true in the
// press frame only; a toggle tested with constant_drag would flip at every frame. The cursor
// changes on hovering alone.
int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag)
{
	int in_box = OLD_in_ins_box(x1, y1, x2, y2);
	if (in_box) mnw.cursor_type = ins_type >= 47 && ins_type <= 64 ? 11 : 10;
	return in_box && (constant_drag ? mnw.now_dragging : mnw.mouse_clicked);
}

namespace {

// The step of a rotary selector under the mouse (-1, 0, +1), in a press frame only.
int rotary_step(float x1, float y1, float x2, float y2, float cx, float cy)
{
	if (!OLD_in_ins_box(x1, y1, x2, y2)) return 0;
	float s = ins_size;
	// The sum of both offsets splits the box along a diagonal: up and right turns forward, down
	// and left turns back. A mouse 5 right of and 3 below the centre gives 2, so +1; exactly on
	// the diagonal there is no step.
	float d = (mnw.mx - (mnw.win_x + cx * s)) + (mnw.my - (mnw.win_y + cy * s));
	int step = 0;
	if (d < 0) mnw.cursor_type = 4, step = -1;
	if (d > 0) mnw.cursor_type = 5, step = 1;
	return mnw.mouse_clicked ? step : 0;
}
int rotary_step(float cx = 0, float cy = 0) { return rotary_step(-12, -12, 12, 12, cx, cy); }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
// The remainder of a negative number is negative in C++, hence the second step: wrap(-1, 3) is (-1
// + 3) % 3 = 2.
int wrap(int v, int n) { return ((v % n) + n) % n; }

// Any value but 0 counts as on and is switched to 0. The handle is drawn after the change, so it
// shows in the press frame; off draws none.
void toggle(int* field)
{
	if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) *field = *field == 0 ? 1 : 0;
	if (*field) OLD_plot_INS_handle(0, 0, 0);
}

// An on/off switch's field for kind k and engine en; null when the kind is no such switch or
// the entry does not exist (an inverter past the two inverters).
int* switch_field(int k, int en)
{
	bool eng_ok = en >= 0 && en < 8;
	switch (k) {
	case 1: return &flt[0].lan_lite;
	case 2: return &stg.HUD_on;
	case 3: return &stg.ice_pitot_heat;
	case 4: return &stg.ice_all;
	case 7: return &stg.yaw_damper_on;
	case 8: return &stg.prop_sync_on;
	case 9: return eng_ok ? &stg.fadec_on[en] : nullptr;
	case 10: return &stg.arrest_gear;
	case 12: return &stg.dumping_fuel;
	case 13: return &stg.chute_on;
	case 15: return &stg.pre_rotating;
	case 16: return &stg.pre_rotate_level;
	case 29: return &stg.battery;
	case 30: return &stg.avionics;
	case 31: return eng_ok ? &stg.generator[en] : nullptr;
	case 32: return en >= 0 && en < 2 ? &stg.inverter[en] : nullptr;
	case 33: return eng_ok ? &stg.fuel_pump[en] : nullptr;
	case 387: return &flt[0].nav_lite;
	case 388: return &flt[0].bea_lite;
	case 389: return &stg.art_stab_on;
	case 411: return eng_ok ? &stg.idle_speed[en] : nullptr;
	case 436: return &flt[0].str_lite;
	case 446: return &stg.clutch_trq_engag;
	case 447: return eng_ok ? &stg.igniter[en] : nullptr;
	case 450: return &stg.puffers_on;
	case 456: return &flt[0].tax_lite;
	case 459: return &stg.water_scoop;
	case 466: return &stg.ice_auto_ignite;
	case 467: return &stg.ice_inert_sep;
	case 468: return &stg.ice_inlet_heat;
	case 469: return &stg.ice_prop_heat;
	case 470: return &stg.ice_surf_heat;
	case 471: return &stg.ice_surf_boot;
	case 472: return &stg.ice_window_heat;
	default: return nullptr;
	}
}

// Kept apart from switch_field so that a switch with a bad engine number is still known as one. A
// new switch kind must go into both lists: missing here it is never toggled, missing there its box
// does nothing.
bool is_switch(int k)
{
	static const int kinds[] = {1, 2, 3, 4, 7, 8, 9, 10, 12, 13, 15, 16, 29, 30, 31, 32, 33,
	                            387, 388, 389, 411, 436, 446, 447, 450, 456, 459, 466, 467, 468,
	                            469, 470, 471, 472};
	for (int x : kinds)
		if (x == k) return true;
	return false;
}

// Rotary selectors of one field each: field, positions lo..hi, wrap or clamp.
bool simple_rotary(int k)
{
	int* f = nullptr;
	int lo = 0, hi = 0, wraps = 0;
	switch (k) {
	case 5: f = &stg.auto_brake_lvl, lo = -1, hi = 4; break;
	case 6: f = &stg.feather_mode, hi = 2; break;
	case 24: f = &nav.HSIsel, hi = 1, wraps = 1; break;
	case 25: f = &nav.HSIsel, hi = 2, wraps = 1; break;
	case 26: f = &nav.RMIsel, hi = 1, wraps = 1; break;
	case 27: f = &nav.RMIsel, hi = 2, wraps = 1; break;
	case 28: f = &nav.map_range_sel, hi = 6; break;
	case 37: case 403: f = &nav.mode_fdir, hi = 2, wraps = 1; break;
	case 398: f = &stg.fuel_tank_xfr, hi = 3; break;
	case 416: f = &stg.bleed_air_on, hi = 1; break;
	case 438: f = &stg.fire_mode, hi = 3; break;
	default: return false;
	}
	// The field is written at every drawing, press or not, so a value out of the kind's range is
	// brought into it: kind 24 turns an HSIsel of 2 into 0. Wrapping kinds go round, so kind 25
	// steps from 2 to 0; the others stop at their ends.
	int v = *f + rotary_step();
	*f = wraps ? lo + wrap(v - lo, hi - lo + 1) : clamp(v, lo, hi);
	OLD_plot_INS_handle(0, 0, *f);
	return true;
}

void efis_source(int k)
{
	// The box is off centre, so the middle that splits its halves is passed as (4, -1).
	int* f = k == 369 ? &nav.EFIS_1_sel : &nav.EFIS_2_sel;
	*f = wrap(*f + rotary_step(-8, -13, 16, 11, 4, -1), 3);
	float s = ins_size;
	// Source 0 draws no handle; 1 and 2 are the handle's states 0 and 1.
	if (*f > 0) OLD_plot_INS_handle(4 * s, -1 * s, *f - 1);
}

void map_mode()
{
	// The step is subtracted because the handle's states run opposite to the field: a back step
	// sets 1, which is drawn as state 0.
	nav.map_mode_is_HSI = clamp(nav.map_mode_is_HSI - rotary_step(), 0, 1);
	OLD_plot_INS_handle(0, 0, nav.map_mode_is_HSI ? 0 : 1);
}

// Pressing zeroes the trim at once; the handle shows in the press frame only.
void momentary(float* field)
{
	if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) *field = 0.0f;
	if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) OLD_plot_INS_handle(0, 0, 0);
}

void jettison()
{
	if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) {
		// Water is let out over time, so only the dumping flag is set, and only with some left;
		// another press does not stop it. Any other load goes at once.
		if (veh[0].jett_is_water) flt[0].is_dumping_water = flt[0].m_jettison > 0.0f ? 1 : 0;
		else flt[0].m_jettison = 0.0f;
	}
	// The handle also stays drawn when there is nothing left to drop.
	if ((veh[0].jett_is_water && flt[0].is_dumping_water) || flt[0].m_jettison == 0.0f)
		OLD_plot_INS_handle(0, 0, 0);
}

void jato()
{
	if (OLD_but_mouse_region(-12, -12, 12, 12, 0)) stg.jato_on = flt[0].jato_left > 0.01f ? 1 : 0;
	// Shown once more than 0.01 of the burn time is used, and it stays shown after the burn.
	if (veh[0].jato_dur - flt[0].jato_left > 0.01f) OLD_plot_INS_handle(0, 0, 0);
}

void parking_brake()
{
	if (OLD_in_ins_box(-24, -8, 24, 8)) {
		mnw.cursor_type = 10;
		// Any setting from 0.1 up counts as set and is released fully; less than that goes to
		// full.
		if (mnw.mouse_clicked) flt[0].parkbrake = flt[0].parkbrake < 0.1f ? 1.0f : 0.0f;
	}
	// Either added wheel brake above 0.5 shows the handle too, even with parkbrake at 0.
	if (flt[0].parkbrake > 0.01f || flt[0].l_brake_add > 0.5f || flt[0].r_brake_add > 0.5f)
		OLD_plot_INS_handle(0, 0, 0);
}

void gear_handle(int k)
{
	// Fixed gear has no handle: nothing is drawn and no press is taken.
	if (!veh[0].gear_retract) return;
	bool in = k == 20 ? OLD_in_ins_box(-15, -30, 15, 30) : OLD_in_ins_box(-20, -70, 20, 70);
	if (in) {
		mnw.cursor_type = 10;
		if (mnw.mouse_clicked) {
			flt[0].gear_handle = flt[0].gear_handle ? 0 : 1;
			SOUND_play_buffer(39, 1.0f, 1.0f);
		}
	}
	if (flt[0].gear_handle) OLD_plot_INS_handle(0, 0, 0);
}

void gear_lamp(int en)
{
	if (tot_volt_avail() <= 0.1f) return;
	// The bound comes from the array itself, so it follows a change of the array's size.
	if (en < 0 || en >= (int)(sizeof veh[0].gear_deploy / sizeof veh[0].gear_deploy[0])) return;
	float g = veh[0].gear_deploy[en];
	// With gear_handle set the lamp is lit at any extension, in state 1 above 0.99 and state 0
	// below. With it clear, a leg at 0.5 still shows state 0 and one under 0.01 is dark.
	if (flt[0].gear_handle) {
		OLD_plot_INS_handle(0, 0, g > 0.99f ? 1 : 0);
		return;
	}
	if (OLD_but_mouse_region(-6, -6, 6, 6, 1)) OLD_plot_INS_handle(0, 0, 1);  // lamp test
	else if (g >= 0.01f) OLD_plot_INS_handle(0, 0, 0);
}

void ignition_key(int en)
{
	if (en < 0 || en >= 8) return;
	int step = rotary_step();
	// While delay_dragging is set the button is being held for the starter, so it must not turn
	// the key as well.
	if (mnw.delay_dragging) step = 0;
	flt[0].CONT_ignition[en] = clamp(flt[0].CONT_ignition[en] + step, 0, 3);
	// Each held frame moves the start time's end two prd_FM ahead, so the starter stops by itself
	// soon after release. It needs voltage.
	if (OLD_but_mouse_region(-12, -12, 12, 12, 1) && mnw.delay_dragging && tot_volt_avail() > 0.1f)
		stg.start_time[en] = mnw.totl_time + 2 * mnw.prd_FM;
	int pos = flt[0].CONT_ignition[en];
	// While the starter runs the key is drawn one position further: position 3 shows as state 4.
	OLD_plot_INS_handle(0, 0, pos + (stg.start_time[en] > mnw.totl_time ? 1 : 0));
	int t = veh[0].engn_type[en];
	// A step from 0 gives 1, which becomes 3; a step back from 3 gives 2, which becomes 0. One
	// press therefore goes from end to end.
	if (t != 0 && t != 1) {  // turbines have only off and both
		if (pos == 1) flt[0].CONT_ignition[en] = 3;
		if (pos == 2) flt[0].CONT_ignition[en] = 0;
	}
}

void fuel_selector(int k)
{
	// The highest position for each kind; 38, 394 and 396 go to 4.
	int m = k == 393 ? 2 : k == 395 ? 3 : 4;
	int step = rotary_step();
	int v = clamp(stg.fuel_tank_sel + step, 0, m);
	// Kind 38 has two positions only, 0 and 4.
	if (k == 38 && step != 0) v = step < 0 ? 0 : 4;
	// For kind 394 the positions follow the order 0, 1, 4, 2, and v is already one step on. From 1
	// the step gives 2, which becomes 4; from 4 the clamp leaves 4, which becomes 2. The next line
	// walks the same order back.
	if (k == 394 && step > 0) v = v == 2 ? 4 : v == 4 || v == 3 ? 2 : v;
	if (k == 394 && step < 0) v = v == 1 ? 4 : v == 3 ? 1 : v;
	stg.fuel_tank_sel = v;
	OLD_plot_INS_handle(0, 0, v);
}

void arming(int k)
{
	// Positions per kind, and the position that arms gun, rockets, missiles, bombs (0: never).
	static const int tops[12] = {1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4};
	static const int arms[12][4] = {{1, 1, 1, 1}, {1, 2, 0, 0}, {1, 0, 2, 0}, {1, 0, 0, 2},
	                                {0, 1, 2, 0}, {0, 1, 0, 2}, {0, 0, 1, 2}, {1, 2, 3, 0},
	                                {1, 2, 0, 3}, {1, 0, 2, 3}, {0, 1, 2, 3}, {1, 2, 3, 4}};
	// Indexes both tables, so k must be 422 to 433; the dispatcher checks this.
	int i = k - 422;
	// All arming selectors share this position, so drawing one with fewer positions lowers it for
	// the others as well.
	OLD_arm_sel = clamp(OLD_arm_sel + rotary_step(), 0, tops[i]);
	OLD_plot_INS_handle(0, 0, OLD_arm_sel);
	int* flag[4] = {&stg.gun_armed, &stg.roc_armed, &stg.mis_armed, &stg.bom_armed};
	// The flags are rewritten at each drawing. Without the test for 0, position 0 would match the
	// "never" entries and arm those weapons. For kind 426, position 2 arms missiles alone, while
	// kind 422 arms all four at 1.
	for (int w = 0; w < 4; w++) *flag[w] = arms[i][w] != 0 && OLD_arm_sel == arms[i][w];
}

void fire_rate()
{
	static const int rates[4] = {1, 2, 5, 10};
	// The field holds the rate, not the position: a rate of 2 is found at position 1. A rate
	// missing from the table is itself taken as a position and clamped, so 7 becomes position 3
	// and is stored as 10.
	int r = stg.fire_rate, pos = r;
	for (int p = 0; p < 4; p++)
		if (rates[p] == r) pos = p;
	pos = clamp(pos + rotary_step(), 0, 3);
	OLD_plot_INS_handle(0, 0, pos);
	stg.fire_rate = rates[pos];
}

void clutch_lamp()
{
	if (!veh[0].has_clutchswitch) return;
	float s = ins_size;
	for (int e = 0; e < 8; e++) {
		float r = stg.clutch_rat[e];
		// Lit while a clutch is between its ends, for engine types 0 and 1 only. All engines share
		// one lamp, so one slipping clutch is enough.
		if (veh[0].prop_clutch_EQ[e] && (veh[0].engn_type[e] == 0 || veh[0].engn_type[e] == 1) &&
		    r >= 0.01f && r <= 0.99f)
			OLD_plot_INS_handle(1 * s, 3 * s, 0);
	}
}

void release_stores()
{
	if (!OLD_but_mouse_region(-12, -12, 12, 12, 1)) return;
	for (int w = 0; w < 24; w++) {
		auto& p = veh[0].wpn[w];
		// A store already flying free with a mode set is left alone, so holding the button does
		// not restart it.
		if (p.type == 23 && !(p.free_flyer && p.action_mode)) p.action_mode = 1;
	}
}

}  // namespace

void OLD_update_dashbool(int manual_type, int en)
{
	// -1 means the kind of the instrument being drawn; other values let a caller run a control
	// under another kind.
	int k = manual_type == -1 ? ins_type : manual_type;
	if (is_switch(k)) {
		int* f = switch_field(k, en);
		if (f) toggle(f);
		else OLD_but_mouse_region(-12, -12, 12, 12, 0);  // the box still answers; nothing to write
		return;
	}
	if (simple_rotary(k)) return;
	switch (k) {
	case 11: jettison(); return;
	case 14: jato(); return;
	case 17: momentary(&flt[0].rudd_trim); return;
	case 18: momentary(&flt[0].ailn_trim); return;
	case 19: parking_brake(); return;
	case 20: case 21: gear_handle(k); return;
	case 22: case 23: gear_lamp(en); return;
	case 34: case 35: ignition_key(en); return;
	case 38: case 393: case 394: case 395: case 396: fuel_selector(k); return;
	case 369: case 370: efis_source(k); return;
	case 413:
		if (OLD_but_mouse_region(-12, -12, 12, 12, 1) && en >= 0 && en < 8)
			stg.amm_is_volt_timeout[en] = mnw.totl_time + 0.1f;
		return;
	case 414:
		if (OLD_but_mouse_region(-10, -10, 10, 10, 1))
			flt[0].prop_ospeed_test_timeout = mnw.totl_time + 2 * mnw.prd_FM;
		return;
	case 415: map_mode(); return;
	case 417:
		if (OLD_but_mouse_region(-8, -13, 16, 11, 0)) stg.press_test_timeout = mnw.totl_time + 0.2f;
		return;
	case 439: fire_rate(); return;
	case 455:
		if (OLD_but_mouse_region(-8, -13, 16, 11, 1)) nav.auto_test_timeout = mnw.totl_time + 0.2f;
		return;
	case 457: clutch_lamp(); return;
	case 473: release_stores(); return;
	default:
		// This range keeps arming inside its tables; kinds unknown here do nothing.
		if (k >= 422 && k <= 433) arming(k);
		return;
	}
}
