// Touchdown automation, brakes and configuration interlocks of the user's aircraft.
#include "flight/TOUCHDOWN.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/ENG_levers.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "shell/hl_shell.h"

namespace {

int old_onground_any = 1;  // so the first pass of the program never counts as a touchdown
float old_atidle = 1.0f;

void touchdown(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	if (f.onground_any && !old_onground_any && f.V_msc > 1.0f) {
		if (v.sbrk_on_td_EQ && f.sbrk_rqst < 0.0f) f.sbrk_rqst = 1.0f;
		// Through the key hook, so that the reversers and the disconnect act as the keys bound
		// to them do (and not at all while a window is open).
		if (v.revt_on_td_EQ) APPLICATION_handlekey(0, mnw.key[1]);
		if (otto_running() == 1) APPLICATION_handlekey(2, mnw.key[9]);
		int lvl = stg.auto_brake_lvl;
		if (v.fbrk_on_td_EQ && lvl >= 2 && lvl <= 5) f.parkbrake = 1.0f;
	}
	old_onground_any = f.onground_any;
}

// The brake sets once when the last throttle comes back below 0.1 with autobrake level 0.
void brake_at_idle(int p)
{
	flt_struct& f = flt[p];
	float lo_thro = 1.0f;
	for (int e = 0; e < intlim(veh[p].num_engines, 0, 8); e++) lo_thro = fminf(lo_thro, f.CONT_thro_ref[e]);
	if (old_atidle == 0.0f && lo_thro < 0.1f && stg.auto_brake_lvl == 0) f.parkbrake = 1.0f;
	old_atidle = lo_thro < 0.1f ? 1.0f : 0.0f;
}

void differential_braking(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	int sg = intlim(v.steer_gear, 0, 72);
	if (v.nw_steerdeg1 < 0.01f && !mnw.eq_ped_wibrk && f.tire_omega[sg] < v.nw_cutoff_omega) {
		float in = mnw.eq_ped_nobrk ? mnw.YK_hdng : mnw.YK_roll;
		f.l_brake_add = fltlim(-in, 0.0f, 1.0f);
		f.r_brake_add = fltlim(in, 0.0f, 1.0f);
	} else if (f.l_brake_add > 0.9f || f.r_brake_add > 0.9f) {
		f.parkbrake = 0.0f;
	}
}

void couplings(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	if (v.flaps_with_gear_EQ) f.flap_rqst = (float)f.gear_handle;
	if (v.flaps_with_vec_EQ) f.flap_rqst = f.vect_rat * f.vect_rat;
	if (v.sweep_with_vect_EQ) f.swdi_rqst = 1.0f - f.vect_rat;
	if (v.sweep_with_flaps_EQ) f.swdi_rqst = 1.0f - sqrtf(fmaxf(f.flap_rat, 0.0f));
}

void slats(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	f.slat_rqst = f.flap_rqst > 0.01f ? 1.0f : 0.0f;
	if (!v.slatEQ || f.fail_stat[30] == 6 || !v.slat_with_stall_EQ) return;
	if (!(AP_kias() > 0.25f * v.Vs_kts)) return;
	for (int i = 8; i <= 27; i++) {
		if (fabsf(v.dihednow[i]) < 45.0f && have_this_part(p, i, 6) &&
		    f.alpha_el[i][0][0] > v.alpha_max[i] - 5.0f)
			f.slat_rqst = 1.0f;
	}
}

}  // namespace

void TD_reset_state()
{
	old_onground_any = 1;
	old_atidle = 1.0f;
}

void TD_touchdown_and_interlocks(int p)
{
	touchdown(p);
	brake_at_idle(p);
	differential_braking(p);
	couplings(p);
	slats(p);
}
