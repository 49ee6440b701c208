// The switches and buttons of the panel: one routine for every switch kind, called by the
// panel loop for its slots and by keys, joystick, console and autopilot to press a kind.
#include <cmath>

#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_mouse.h"
#include "panel/p_selectors.h"
#include "panel/p_update.h"
#include "flight/ELEC_bus.h"

namespace {

struct call_state {
	bool panel_call;
	int val, val_max;
	int en;
};

// A hit of a box: the mouse test in a panel call, always for a press.
bool hit(const call_state& cs, float s, int hold)
{
	return cs.panel_call ? but_mouse_region(-s, -s, s, s, hold) != 0 : true;
}

int toggle(int v) { return v == 0 ? 1 : 0; }

// The int field a two-state switch kind toggles; nullptr when the kind is not one.
int* two_state_field(int k, int en)
{
	int e = intlim(en, 0, 7);
	switch (k) {
	case 387: return &flt[0].nav_lite;
	case 388: return &flt[0].bea_lite;
	case 436: return &flt[0].str_lite;
	case 1: return &flt[0].lan_lite;
	case 456: return &flt[0].tax_lite;
	case 2: return &stg.HUD_on;
	case 4: return &stg.ice_all;
	case 3: return &stg.ice_pitot_heat;
	case 466: return &stg.ice_auto_ignite;
	case 467: return &stg.ice_inert_sep;
	case 468: return &stg.ice_inlet_heat;
	case 469: return &stg.ice_prop_heat;
	case 470: return &stg.ice_surf_heat;
	case 471: return &stg.ice_surf_boot;
	case 472: return &stg.ice_window_heat;
	case 7: return &stg.yaw_damper_on;
	case 8: return &stg.prop_sync_on;
	case 9: return &stg.fadec_on[e];
	case 411: return &stg.idle_speed[e];
	case 10: return &stg.arrest_gear;
	case 13: return &stg.chute_on;
	case 15: return &stg.pre_rotating;
	case 16: return &stg.pre_rotate_level;
	case 29: return &stg.battery;
	case 30: return &stg.avionics;
	case 31: return &stg.generator[e];
	case 33: return &stg.fuel_pump[e];
	case 447: return &stg.igniter[e];
	case 389: return &stg.art_stab_on;
	case 450: return &stg.puffers_on;
	case 459: return &stg.water_scoop;
	case 446: return &stg.clutch_trq_engag;
	case 533: return &stg.tot_ener_audio;
	case 140: return &stg.HSI_is_arc;
	}
	return nullptr;
}

// Momentary buttons: the action done on every hit; false when the kind is not one.
bool momentary(int k, int en, float* box)
{
	float until = mnw.totl_time + 2.0f * mnw.prd_FM;
	int e = intlim(en, 0, 7);
	*box = 12.0f;
	switch (k) {
	case 417: stg.press_test_timeout = until; return true;
	case 455: case 492: case 493: nav.auto_test_timeout = until; return true;
	case 413: stg.amm_is_volt_timeout[e] = until; return true;
	case 36: *box = 10.0f; stg.start_time[e] = until; return true;
	case 414: *box = 10.0f; flt[0].prop_ospeed_test_timeout = until; return true;
	case 377: nav.marker_audio_working = 0; return true;
	case 379: nav.gear_audio_working = 0; return true;
	case 17: flt[0].rudd_trim = 0.0f; return true;
	case 18: flt[0].ailn_trim = 0.0f; return true;
	}
	return false;
}
bool is_momentary(int k)
{
	switch (k) {
	case 417: case 455: case 492: case 493: case 413: case 36: case 414: case 377: case 379:
	case 17: case 18: return true;
	}
	return false;
}

// Highest weapon slot 0..23 holding a drop tank not yet released; -1 for none.
int tank_we_have()
{
	int found = -1;
	for (int i = 0; i < 24; i++) {
		const wpn_struct& w = veh[0].wpn[i];
		if (w.type == 23 && !(w.free_flyer && w.action_mode)) found = i;
	}
	return found;
}

void gear_handle(call_state& cs, int k)
{
	if (veh[0].gear_retract == 0) return;  // fixed gear: no handle to move
	float bx = 15, by = 30;
	if (k == 486) bx = 10, by = 20;
	if (k == 21) bx = 20, by = 70;
	bool over = cs.panel_call && in_ins_box(-bx, -by, bx, by);
	if (over) mnw.cursor_type = 10;
	if ((over && mnw.mouse_clicked) || !cs.panel_call) {
		flt[0].gear_handle = toggle(flt[0].gear_handle);
		SOUND_play_buffer(39, 1.0f, 1.0f);
	}
	cs.val = flt[0].gear_handle;
	cs.val_max = k == 21 ? 2 : 1;
}

void gear_lamp(call_state& cs, int k)
{
	if (!cs.panel_call || tot_volt_avail() <= 0.1f) return;
	int part = intlim(cs.en, 67, 72);
	float d = veh[0].gear_deploy[part];
	bool ext = d > 0.99f, ret = d < 0.01f, down = flt[0].gear_handle != 0;
	if (k == 530 || k == 531) {
		cs.val = k == 530 ? (!down && ret) : (down && ext);
		cs.val_max = 1;
		return;
	}
	cs.val_max = 2;
	if (down) cs.val = ext ? 2 : 1;
	else if (!ret) cs.val = 1;
	else if (but_mouse_region(-6, -6, 6, 6, 1)) cs.val = 2;  // lamp test
}

void clutch_lamp(call_state& cs)
{
	if (!cs.panel_call || !veh[0].has_clutchswitch) return;
	for (int e = 0; e < 8; e++) {
		if (!veh[0].prop_clutch_EQ[e]) continue;
		if (veh[0].engn_type[e] != 0 && veh[0].engn_type[e] != 1) continue;
		float r = stg.clutch_rat[e];
		cs.val = (r >= 0.01f && r <= 0.99f) ? 1 : 0;
		cs.val_max = 1;
	}
}

void knots_mach(call_state& cs)
{
	cs.val = cs.panel_call ? but_mouse_region(-10, -10, 10, 10, 1) : 0;
	cs.val_max = 1;
	if (!hit(cs, 10, 0)) return;
	float sigma = fltlim(sqrtf(fmaxf(con.lcl_sig, 0.0f)), 0.01f, 1.0f);
	float f = con.lcl_a * con.msctokts * sigma;
	if (nav.km_is_mach == 0) {
		nav.km_is_mach = 1;
		if (f > 0.0f) nav.asi_hold_kts_mac /= f;  // no air data: keep the number as it is
	} else {
		nav.km_is_mach = 0;
		nav.asi_hold_kts_mac *= f;
	}
}

// Runs the branch of kind k; false when no branch handles it.
bool run_branch(call_state& cs, int k)
{
	if (k == 32) {
		// Two inverters only: a further inverter slot has no switch to work.
		if (cs.en < 0 || cs.en > 1) return true;
		if (hit(cs, 12, 0)) stg.inverter[cs.en] = toggle(stg.inverter[cs.en]);
		cs.val = stg.inverter[cs.en];
		cs.val_max = 1;
		return true;
	}
	if (int* f = two_state_field(k, cs.en)) {
		if (hit(cs, 12, 0)) *f = toggle(*f);
		cs.val = *f;
		cs.val_max = 1;
		return true;
	}
	if (is_momentary(k)) {
		float box = 12.0f;
		bool held = hit(cs, k == 36 || k == 414 ? 10.0f : 12.0f, 1);
		if (held) momentary(k, cs.en, &box);
		cs.val = cs.panel_call && held ? 1 : 0;
		cs.val_max = 1;
		return true;
	}
	switch (k) {
	case 12:
		if (hit(cs, 12, 0)) stg.dumping_fuel = toggle(stg.dumping_fuel);
		cs.val = stg.dumping_fuel ? 2 : 0;
		cs.val_max = 2;
		return true;
	case 14:
		if (hit(cs, 12, 0)) stg.jato_on = flt[0].jato_left > 0.01f ? 1 : 0;
		cs.val = flt[0].jato_left < veh[0].jato_dur ? 2 : 0;
		cs.val_max = 2;
		return true;
	case 11:
		if (hit(cs, 12, 0)) {
			if (veh[0].jett_is_water) flt[0].is_dumping_water = flt[0].m_jettison > 0.0f ? 1 : 0;
			else flt[0].m_jettison = 0.0f;
		}
		cs.val = veh[0].jett_is_water ? flt[0].is_dumping_water : (flt[0].m_jettison == 0.0f);
		cs.val_max = 2;
		return true;
	case 473: {
		int t = tank_we_have();
		if (hit(cs, 12, 1) && t >= 0) veh[0].wpn[t].action_mode = 1;
		cs.val = tank_we_have() >= 0 ? 0 : 1;
		cs.val_max = 1;
		return true;
	}
	case 476: knots_mach(cs); return true;
	case 19:
		if (cs.panel_call) {
			if (in_ins_box(-24, -8, 24, 8)) {
				mnw.cursor_type = 10;
				if (mnw.mouse_clicked) flt[0].parkbrake = flt[0].parkbrake < 0.1f ? 1.0f : 0.0f;
			}
		}
		cs.val = (flt[0].parkbrake > 0.01f || flt[0].l_brake_add > 0.5f ||
		          flt[0].r_brake_add > 0.5f) ? 1 : 0;
		cs.val_max = 1;
		return true;
	case 20: case 21: case 486: gear_handle(cs, k); return true;
	case 22: case 23: case 487: case 530: case 531: gear_lamp(cs, k); return true;
	case 457: clutch_lamp(cs); return true;
	}
	if (SEL_is_selector(k)) {
		// Selectors and keys take the mouse only: a press by kind does nothing for them.
		if (cs.panel_call) SEL_update(k, cs.en, &cs.val, &cs.val_max);
		return true;
	}
	return false;
}

}  // namespace

void update_dashbool(int manual_type, int en)
{
	call_state cs{manual_type == -1, -1, -1, en};
	if (!cs.panel_call) ins_type = manual_type;
	if (!run_branch(cs, ins_type)) {
		string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad update_dashbool type!", "", "", path, 17, "p_update", __LINE__);
		return;
	}
	if (cs.panel_call && cs.val >= 0 && cs.val_max >= 0)
		plot_ins_overlay(0, 0, 0, cs.val, (float)(cs.val_max + 1), 0, 0, 1);
}
