// The 97 key commands of the key map: simulation and views, aircraft controls, radios and the
// autopilot modes. Each acts once on the user's aircraft and the global records.
#include <cmath>

#include "control/KEYS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_radio.h"

// ---------------------------------------------------------------- helpers

static int engines()
{
	return intlim(veh[0].num_engines, 0, 8);
}

static int flap_top()
{
	return intlim(veh[0].flap_detents, 0, 7);
}

float KEY_flap_ratio(int d)
{
	const float* dn = veh[0].flap_dn;
	float span = dn[flap_top()] - dn[0];
	if (span == 0.0f) return 0.5f;
	return (dn[intlim(d, 0, flap_top())] - dn[0]) / span;
}

int KEY_flap_detent_now()
{
	float best = 9.9f;
	int c = 0;
	for (int d = 0; d <= flap_top(); d++) {
		float dist = std::fabs(KEY_flap_ratio(d) - flt[0].flap_rqst);
		if (dist < best) {  // strictly nearer: a tie keeps the lower detent
			best = dist;
			c = d;
		}
	}
	return c;
}

// The eight views of the ring, in circular order.
static const int view_ring[8] = {1500, 1505, 1507, 1509, 1511, 1510, 1508, 1506};

int KEY_view_ring(int dir)
{
	for (int i = 0; i < 8; i++)
		if (view_ring[i] == ren.view_type_act) return view_ring[(i + (dir > 0 ? 1 : 7)) % 8];
	return dir > 0 ? 1505 : 1506;
}

// The weapons target steps among the other aircraft 1 to N - 1. With no other aircraft there
// is no valid target to step to: the target stays as it is.
static void step_target(int step)
{
	int n = key_calls.planes_to_handle(stg.numacf, 0);
	if (n < 2) return;
	stg.p_targ = intwrap(stg.p_targ + step, 1, n - 1);
}

static void reverse_thrust()
{
	if (!veh[0].rev_thrust_EQ) return;
	flt_struct& f = flt[0];
	int mode = f.CONT_prop_mode[0] == 3 ? 1 : 3;
	for (int e = 0; e < engines(); e++) {
		if (f.fail_stat[78 + e] == 6) continue;  // a failed reverser lock keeps the engine as it is
		f.CONT_thro_ref[e] = 0.01f;
		f.CONT_prop_mode[e] = mode;
	}
}

static void speed_brakes(float step)
{
	float low = veh[0].sbrk_on_td_EQ ? -0.5f : 0.0f;
	flt[0].sbrk_rqst = fltlim(flt[0].sbrk_rqst + step, low, 1.0f);
}

static void carb_heat(float v)
{
	for (int e = 0; e < engines(); e++) flt[0].CONT_heat[e] = v;
}

static float angle_step(float a, float step)
{
	return fltwrap(a + step, 0.0f, 360.0f);
}

// Radio commands 32 to 61: (step, part) of each, by its offset from the first of its radio.
static void radio_command(int n)
{
	static const int band_step[4] = {-1, 1, -5, 5}, band_part[4] = {1, 1, 2, 2};
	if (n >= 32 && n <= 35) COMinc(&nav.Cfreq[0], band_step[n - 32], band_part[n - 32]);
	if (n >= 36 && n <= 39) NAVinc(&nav.Nfreq[0], band_step[n - 36], band_part[n - 36]);
	if (n >= 40 && n <= 43) COMinc(&nav.Cfreq[1], band_step[n - 40], band_part[n - 40]);
	if (n >= 44 && n <= 47) NAVinc(&nav.Nfreq[1], band_step[n - 44], band_part[n - 44]);
	// Digit commands come in pairs, down then up, from the leftmost digit.
	if (n >= 48 && n <= 53) ADFinc(&nav.Nfreq[2], (n - 48) % 2 ? 1 : -1, (n - 48) / 2 + 1);
	if (n >= 54 && n <= 61) XPNinc(&nav.transponder, (n - 54) % 2 ? 1 : -1, (n - 54) / 2 + 1);
}

// Autopilot mode commands 9 to 20: each switches its channel's mode on, or off when it is on
// (armed or captured alike).
static int toggled(int mode, int on, int captured)
{
	return (mode == on || mode == captured) ? 9 : on;
}

static void autopilot_command(int n)
{
	if (n == 9) {
		nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		nav.loc_is_back = 0;
	}
	if (n == 10) nav.mode_thro = toggled(nav.mode_thro, 10, 10);
	if (n == 11 || n == 12) nav.mode_hdng = toggled(nav.mode_hdng, n, n);
	if (n >= 13 && n <= 17) nav.mode_alt_ = toggled(nav.mode_alt_, n, n);
	if (n == 18) nav.mode_hnav = toggled(nav.mode_hnav, 18, 19);
	if (n == 20) nav.mode_vnav = toggled(nav.mode_vnav, 20, 21);
}

// View items of the key commands that only pass a fixed item to the menu handler; 0 for others.
static int view_item(int n)
{
	static const int views_78[7] = {1511, 1515, 1516, 1518, 1519, 1520, 1521};
	if (n >= 78 && n <= 84) return views_78[n - 78];
	switch (n) {
	case 74: return 1500;
	case 75: return 1501;
	case 85: return 1525;
	case 86: return 1524;
	case 87: return 1530;
	case 88: return 1531;
	case 93: return 1522;
	case 26: return 1533;
	case 92: return 1534;
	case 27: return 1535;
	case 91: return 1802;  // the next flight-model visualisation level
	default: return 0;
	}
}

// The brake keys toggle the brakes as the wheels have them, as the brake lamp shows them: the
// parking brake or a toe brake held down (one left from the aircraft before, or from the
// differential braking) is released, toe brakes included; released brakes are set.
static void toggle_brakes(float set)
{
	flt_struct& f = flt[0];
	if (f.parkbrake >= 0.01f || f.l_brake_add > 0.5f || f.r_brake_add > 0.5f) {
		f.parkbrake = f.l_brake_add = f.r_brake_add = 0.0f;
	} else {
		f.parkbrake = set;
	}
}

// Trim commands 68 to 73 and the trim each moves.
static const int trim_of[6] = {32, 34, 29, 31, 26, 24};

// ---------------------------------------------------------------- the commands

void KEY_command(int n)
{
	flt_struct& f = flt[0];
	if (int item = view_item(n)) {
		key_calls.handlemenu(item);
		return;
	}
	if (n >= 9 && n <= 20) autopilot_command(n);
	if (n >= 32 && n <= 61) radio_command(n);
	if (n >= 68 && n <= 73) key_calls.trims(trim_of[n - 68], mnw.any_key_is_down);
	switch (n) {
	case 0: mnw.paused = !mnw.paused; break;
	case 1: reverse_thrust(); break;
	case 2: key_calls.dashbool(11, 0); break;
	case 3: toggle_brakes(0.5f); break;
	case 4: toggle_brakes(1.0f); break;
	case 5: key_calls.dashbool(20, 0); break;
	case 6: key_calls.xpndr(1); break;
	case 7: mnw.zulu_time = fltwrap(mnw.zulu_time - 240.0f, 0.0f, 86400.0f); break;
	case 8: mnw.zulu_time = fltwrap(mnw.zulu_time + 240.0f, 0.0f, 86400.0f); break;
	case 22: step_target(-1); break;
	case 23: step_target(1); break;
	case 24: nav.hdg_hold_mag = angle_step(nav.hdg_hold_mag, -1.0f); break;
	case 25: nav.hdg_hold_mag = angle_step(nav.hdg_hold_mag, 1.0f); break;
	case 28: nav.OBS_mag[0] = angle_step(nav.OBS_mag[0], -1.0f); break;
	case 29: nav.OBS_mag[0] = angle_step(nav.OBS_mag[0], 1.0f); break;
	case 30: nav.OBS_mag[1] = angle_step(nav.OBS_mag[1], -1.0f); break;
	case 31: nav.OBS_mag[1] = angle_step(nav.OBS_mag[1], 1.0f); break;
	case 62: f.flap_rqst = KEY_flap_ratio(KEY_flap_detent_now() - 1); break;
	case 63: f.flap_rqst = KEY_flap_ratio(KEY_flap_detent_now() + 1); break;
	case 64: carb_heat(0.0f); break;
	case 65: carb_heat(1.0f); break;
	case 66: speed_brakes(-0.5f); break;
	case 67: speed_brakes(0.5f); break;
	case 76: key_calls.handlemenu(KEY_view_ring(1)); break;
	case 77: key_calls.handlemenu(KEY_view_ring(-1)); break;
	case 89: key_calls.pan_zoom(KEY_ZOOM_IN); break;
	case 90: key_calls.pan_zoom(KEY_ZOOM_OUT); break;
	case 94: ren.hud_brt = ren.hud_brt < 0.75f ? 1.0f : 0.5f; break;
	case 95: stg.tran_mode = intlim(stg.tran_mode - 1, 0, 4); break;
	case 96: stg.tran_mode = intlim(stg.tran_mode + 1, 0, 4); break;
	default: break;
	}
}
