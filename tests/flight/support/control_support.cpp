// Support of the control-step and autopilot tests.
#include "tests/flight/support/control_support.h"

#include <cstring>

#include "aircraft/INITPLN.h"
#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/FLTGRND.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace ctl {

void systems_on()
{
	stg.battery = stg.avionics = 1;
	stg.inverter[0] = stg.inverter[1] = 1;
	flt[0].vacuum = 1.0f;
	rel.hyd_rat = 0.75f;
	flt[0].gyro_spin[0] = flt[0].gyro_spin[1] = 1.0f;
	flt[0].gyro_force[0] = flt[0].gyro_force[1] = 1.0f;
	for (int e = 0; e < 8; e++) flt[0].ENGN_bat_volt[e] = 1.0f;
}

void autopilot_tuning(veh_struct* v, float v_ref_ms)
{
	v->ott_asi_ratio = 0.04f;
	v->ott_asi_sec_into_future = 20.0f;
	v->ott_asi_kts_off_for_full_def = 10.0f;
	v->ott_phi_ratio = 1.0f;
	v->ott_phi_sec_into_future = 1.0f;
	v->ott_phi_deg_off_for_full_def = 60.0f;
	v->ott_phi_sec_to_tune = 20.0f;
	v->ott_def_sec_into_future = 60.0f;
	v->ott_def_dot_off_for_full_def = 4.0f;
	v->ott_def_sec_to_tune = 20.0f;
	v->ott_the_ratio = 1.0f;
	v->ott_the_sec_into_future = 5.0f;
	v->ott_the_deg_off_for_full_def = 30.0f;
	v->ott_the_sec_to_tune = 10.0f;
	v->ott_the_deg_per_kt = 0.5f;
	// Both stops are stored as positive travel: the nose-down stop is minus min_trim_elev, so the
	// elevator trim runs from -0.5 to 0.5.
	v->min_trim_elev = v->max_trim_elev = 0.5f;
	v->min_trim_ailn = v->max_trim_ailn = v->min_trim_rudd = v->max_trim_rudd = 0.25f;
	v->V_ref_ms = v_ref_ms;
}

void autopilot_at_rest()
{
	// Zero is not the off value of a mode, so the five modes are set to 9 after the clearing; the
	// altimeter setting is likewise put back to the standard 29.92 inches.
	std::memset(&nav, 0, sizeof nav);
	nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
	nav.baro_setting_HG = 29.92f;
	net.getting_FD = net.getting_auto_mode = net.getting_astab = net.getting_flightcons = 0;
	net.getting_ptch = net.getting_roll = net.getting_hdng = net.getting_rawjoy = net.getting_prop = 0;
	mnw.eq_pfc_switches = 0;
	mnw.top_win = 0;
	update_autopilot(0);
}

void instruments_show_truth()
{
	flt_struct& f = flt[0];
	f.v_ind_kts = f.AV_sig_kts * f.cos_alph;
	f.h_ind_ft = (float)f.dob_ele * con.mtrstoft;
	f.vvi_ind_fpm = f.Vh_fpm;
	for (int s = 0; s < 2; s++) {
		// Pitch stops at 55 degrees either way, so 70 reads 55, while bank is passed on unlimited.
		f.the_ind[s] = fltlim(f.the, -55.0f, 55.0f);
		f.phi_ind[s] = f.phi;
		// The sum can leave the compass range: a heading of 350 with 15 of variation gives 365 and
		// reads 5.
		f.psi_ind_mag[s] = fltwrap(f.psi + env.mag_var, 0.0f, 360.0f);
	}
}

void axes_clear()
{
	for (int f = 0; f < 27; f++) {
		mnw.assigned[f] = 0;
		mnw.axis[f] = 0.0f;
	}
	for (int i = 0; i < 24; i++) mnw.joy_AXIS_use[i] = 0;
	mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;
}

void leave_at_rest()
{
	// This leaves the modes at 0 rather than 9, so a test that flies next has to call
	// autopilot_at_rest first.
	std::memset(&nav, 0, sizeof nav);
	rel.hyd_rat = 0.0f;
	mnw.eq_ped_wibrk = mnw.eq_ped_nobrk = mnw.eq_pfc_switches = 0;
	mnw.top_win = 0;
	mnw.AS_ptch = mnw.AS_roll = mnw.AS_hdng = 0.0f;
	msc.ai_flys = 0;
	axes_clear();
	AP_reset_state();
}

void trainer_for_autopilot(float psi, int on_ground)
{
	fh::reset_world();
	fh::make_trainer(&veh[0]);
	autopilot_tuning(&veh[0], 30.0f);
	fh::place(0, 0.0, 1000.0, 0.0, psi, 0.0f, 0.0f, 50.0f, on_ground);
	// 50 m/s in knots, set by hand because no frame is flown here and instruments_show_truth reads
	// it next.
	flt[0].AV_sig_kts = 97.0f;
	systems_on();
	instruments_show_truth();
	axes_clear();
	autopilot_at_rest();
}

void level_under_autopilot(float ft, float kias)
{
	// True airspeed grows by 1.6 % of the indicated per 1,000 ft: 100 kt at 10,000 ft gives 116
	// kt, here in m/s.
	const float tas = kias * con.ktstomsc * (1.0f + 0.016f * ft / 1000.0f);
	fh::place(0, 0, ft * con.fttomtrs, 0, 0, 2.0f, 0, tas, 0);
	INITPLN_fuel_and_fixed_mass(0);
	GRND_reset();
	fh::engines_running();
	systems_on();
	stg.art_stab_on = stg.yaw_damper_on = 1;
	axes_clear();
	autopilot_at_rest();
	nav.mode_fdir = 2;
	nav.mode_thro = 10;
	nav.mode_hdng = 11;
	nav.mode_alt_ = 15;
	nav.alt_hold_ft_dial = ft;
	fh::run_frame();
	// The targets in use are written only after the frame that engages the modes, as engagement
	// takes the present values and would replace them.
	nav.alt_hold_ft_use = ft;
	nav.hdg_hold_mag = AP_psi_ind_mag(0);
	nav.asi_hold_kts_mac = kias;
}

}  // namespace ctl
