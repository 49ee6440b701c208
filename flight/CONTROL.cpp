// Control step of the user's aircraft: the computer pilot or the pilot's joystick axes set this
// frame's controls, the yoke is held to its range, then the autopilot pass runs.
#include <cmath>

#include "flight/FLT_calls.h"
#include "devices/net_struct.h"
#include "flight/AP_read.h"
#include "flight/AUTOPILOT.h"
#include "flight/ENG_auto.h"
#include "flight/ENG_kind.h"
#include "flight/ENG_levers.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_rand.h"

namespace {

// Clock times, compared with mnw.totl_time, after which ai_in_flight draws the next heading and
// altitude. At zero, both are drawn on the first airborne pass.
float time_hdg_change = 0.0f, time_alt_change = 0.0f;

float draw() { return (float)SYS_rand() / 32767.0f; }

// An index out of range leaves psi at 0 instead of reading past the tables. The sum is wrapped
// into one circle: 350 true plus a mag_var of 15 gives 5.
float runway_heading_mag()
{
	float psi = 0.0f;
	if (msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size()) {
		const vec_apt_struct& a = vec_apt[msc.loc_apt_wrl];
		if (msc.lcl_rwy_ram >= 0 && msc.lcl_rwy_ram < (int)a.rwy.size()) psi = a.rwy[msc.lcl_rwy_ram].psi_true;
	}
	return fltwrap(psi + env.mag_var + (msc.backwards ? 180.0f : 0.0f), 0.0f, 360.0f);
}

// Runs on each computer-flown pass below 10 m, so both timers keep moving to 15 s ahead. The
// runway heading is therefore held for about 15 s after the climb through 10 m.
void ai_take_off()
{
	flt_struct& f = flt[0];
	nav.mode_thro = 10;
	nav.asi_hold_kts_mac = veh[0].Vne_kts;
	nav.mode_alt_ = 17;
	nav.syn_hold_deg = 10.0f;
	nav.mode_hdng = 11;
	nav.hdg_hold_mag = runway_heading_mag();
	nav.vvi_hold_fpm = f.Vh_fpm;
	nav.alt_hold_ft_use = f.terrain_y_cg * con.mtrstoft + 1000.0f;
	time_hdg_change = time_alt_change = mnw.totl_time + 15.0f;
	// Wrapped to the shorter way round: holding 5 on a heading of 355 gives +10, not -350.
	float d = fltwrap(nav.hdg_hold_mag - f.psi_mag_act, -180.0f, 180.0f);
	// Two degrees of error with no R already asks for full pedal. Larger results are cut to the
	// control range in update_with_fullsim1.
	mnw.YK_hdng = 0.5f * (d - 0.1f * f.R);
	f.elev_trim = 0.0f;
	f.parkbrake = 0.0f;
	f.flap_rqst = 0.33f;
	f.gear_handle = 1;
}

void ai_in_flight()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	nav.mode_thro = 10;
	nav.asi_hold_kts_mac = v.Vno_kts;
	nav.mode_alt_ = 15;
	nav.mode_hdng = 11;
	float ground_ft = f.terrain_y_cg * con.mtrstoft;
	if (mnw.totl_time > time_hdg_change) {
		nav.hdg_hold_mag = 360.0f * draw();
		// The next change comes 30 to 120 s later, depending on the draw.
		time_hdg_change = mnw.totl_time + 30.0f + 90.0f * draw();
	}
	if (mnw.totl_time > time_alt_change) {
		nav.alt_hold_ft_use = ground_ft + 2000.0f + 3000.0f * draw();
		time_alt_change = mnw.totl_time + 30.0f + 90.0f * draw();
	}
	// Applied on each pass, so rising ground lifts the target with it. A draw of 2400 ft above
	// ground becomes 3000, and so does the 1000 ft left over from the take-off.
	nav.alt_hold_ft_use = fmaxf(nav.alt_hold_ft_use, ground_ft + 3000.0f);
	// A quarter of the speed as climb rate: the speed is in m/s already.
	nav.vvi_hold_fpm = 0.25f * f.V_msc * con.msctofpm;
	// A slow climb at full throttle gives up climb rate to regain speed. With V_ref at 60 kt the
	// full rate needs 90 kt, so 45 kt leaves half of it.
	if (nav.alt_hold_ft_use > AP_alt_ft() && f.y_agl_mtr > 50.0f &&
	    f.AV_sig_kts * con.ktstomsc < 1.5f * v.V_ref_ms && f.CONT_thro_ref[0] > 0.99f) {
		float vr = v.V_ref_ms * con.msctokts;
		float k = vr != 0.0f ? fltlim(interp(vr, 0.0f, 1.5f * vr, 1.0f, f.AV_sig_kts, 0), 0.0f, 1.0f) : 0.5f;
		nav.vvi_hold_fpm *= k;
	}
	mnw.YK_hdng = -0.05f * (f.beta + f.R);
	f.flap_rqst = 0.0f;
	f.gear_handle = 0;
}

// The computer pilot starts over after a crash on its back, any failure or an empty tank.
void ai_restarts()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (f.V_msc < 1.0f && fabsf(f.phi) > 135.0f) {
		if (flt_calls.restart_flight) flt_calls.restart_flight(608, 601);
		return;
	}
	for (int i = 0; i < 170; i++) {
		if (f.fail_stat[i] == 6) {
			if (flt_calls.restart_flight) flt_calls.restart_flight(608, 601);
			return;
		}
	}
	if (v.num_engines > 0 && f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2] < 0.01f) {
		// The refill happens before the restart call. Each of the first three tanks gets its share
		// of the total, capped at half an equal share: two tanks with tank_rat 0.5 and a total of
		// 100 get 25 each.
		int n = v.num_tanks;
		for (int t = 0; t < 3 && t < n; t++)
			f.m_fuel[t] = fmaxf(0.0f, v.m_fuel_tot * fminf(v.tank_rat[t], 0.5f / (float)n));
		if (flt_calls.restart_flight) flt_calls.restart_flight(608, 601);
	}
}

void computer_pilot()
{
	if (flt[0].y_agl_mtr < 10.0f) ai_take_off();
	else ai_in_flight();
	// The dial follows the altitude the computer pilot has just chosen.
	nav.alt_hold_ft_dial = nav.alt_hold_ft_use;
	ai_restarts();
}

// Searches the joystick's own axis mapping, not mnw.assigned, because pilot_axes rewrites the
// latter while rerouting the throttle lever.
int axis_raw_assigned(int f)
{
	for (int i = 0; i < 24; i++)
		if (mnw.joy_AXIS_use[i] == f) return 1;
	return 0;
}

void pilot_axes()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int n_eng = intlim(v.num_engines, 0, 8);
	int n_pts = intlim(v.num_thrustpoints, 0, 8);
	// Points into mnw itself, so clearing or moving an assignment below changes the shared state,
	// not a local copy.
	int* as = mnw.assigned;
	const float* ax = mnw.axis;

	int net_ptch = net.getting_ptch || net.getting_rawjoy;
	int net_roll = net.getting_roll || net.getting_rawjoy;
	int net_hdng = net.getting_hdng || net.getting_rawjoy;

	// With the autothrottle flying the levers the throttle axis does nothing.
	if (tot_volt_avail() > 0.1f && AP_inverter_ok() && f.fail_stat[47] != 6 && nav.mode_fdir > 0 &&
	    nav.mode_thro == 10)
		as[4] = 0;

	if (as[1] && !net_ptch) mnw.YK_ptch = ax[1];
	if (as[2] && !net_roll) mnw.YK_roll = ax[2];
	if (as[3] && !net_hdng) mnw.YK_hdng = ax[3];
	float thr = 0.0f, col = 0.0f, prp = 0.0f, sbr = 0.0f;
	if (as[4]) thr = ax[4];
	if (as[5]) col = ax[5];
	if (as[8]) prp = ax[8];
	if (as[6]) f.l_brake_add = ax[6];
	if (as[7]) f.r_brake_add = ax[7];
	for (int e = 0; e < n_eng; e++) {
		if (as[9]) f.CONT_mixt[e] = ax[9];
		if (as[10]) f.CONT_heat[e] = ax[10];
	}
	if (as[11]) f.vect_rqst = ax[11];
	if (as[12]) f.swdi_rqst = ax[12];
	if (as[14]) f.disp_rat = ax[14];
	if (as[13]) sbr = ax[13];
	// Separate levers for units 0 to 3: entries 15 to 18 throttle, 19 to 22 propeller, 23 to 26
	// mixture. Mixture here overrides the common axis 9 above, while the common propeller axis is
	// written later and wins.
	for (int i = 0; i < 4; i++) {
		if (as[15 + i])
			f.CONT_thro_ref[i] = ax[15 + i] * (f.CONT_prop_mode[i] == 3 ? v.throt_max_REV : v.throt_max_FWD);
		if (as[19 + i]) {
			// Sorted so that the limits stay valid when the green minimum lies above the redline.
			float lo = fminf(v.RSC_mingreen_PROP, v.RSC_redline_PROP), hi = fmaxf(v.RSC_mingreen_PROP, v.RSC_redline_PROP);
			f.CONT_prop_rsc[i] = fltlim(interp(0.0f, v.RSC_mingreen_PROP, 1.0f, v.RSC_redline_PROP, ax[19 + i], 1), lo, hi);
		}
		if (as[23 + i]) f.CONT_mixt[i] = ax[23 + i];
	}

	// One lever for throttle and propeller.
	if (v.auto_rpm_EQ) {
		// The propeller counts as assigned exactly when the throttle does, and thr is split into
		// both settings before any rerouting below.
		as[8] = as[4];
		if (as[4]) auto_set_thro_prop(thr, &thr, &prp);
	}
	// The throttle axis works the collective, or the speed brakes of an aircraft without power.
	int ce = intlim(v.collective_en, 0, 7);
	// The lever moves to the collective only if there is a pitch range to work and no axis of its
	// own. Clearing as[4] keeps the same lever from also setting the throttles.
	if (v.has_collective && v.max_pitch[ce] > v.min_pitch[ce] && !axis_raw_assigned(5)) {
		col = thr;
		as[5] = as[4];
		as[4] = 0;
	}
	int unpowered = v.num_engines == 0 || (v.engn_type[0] == 6 && v.m_fuel_tot < 0.01f);
	if (unpowered && v.sbrkEQ && !axis_raw_assigned(13)) {
		sbr = thr;
		as[13] = as[4];
		as[4] = 0;
	}

	if (as[13]) f.sbrk_rqst = 1.0f - sbr;  // full lever forward retracts the speed brakes
	if (as[4]) {
		for (int e = 0; e < n_eng; e++) {
			// An engine whose FADEC is running is skipped, so the common lever leaves its throttle
			// alone.
			if (eng_has_fadec(0, e) && fadec_is_running(0, e)) continue;
			set_thro(e, thr * (f.CONT_prop_mode[e] == 3 ? v.throt_max_REV : v.throt_max_FWD));
		}
	}
	if (as[5]) {
		for (int e = 0; e < n_pts; e++)
			if (v.prop_type[e] == 3) set_ptch(e, v.min_pitch[e] + (v.max_pitch[e] - v.min_pitch[e]) * col);
	}
	if (as[8]) {
		for (int e = 0; e < n_pts; e++)
			if (v.prop_type[e] == 1)
				f.CONT_prop_rsc[e] = v.RSC_mingreen_PROP + (v.RSC_redline_PROP - v.RSC_mingreen_PROP) * prp;
	}
}

}  // namespace

void CTL_reset_state() { time_hdg_change = time_alt_change = 0.0f; }

void update_with_fullsim1(int p)
{
	if (p != 0) {
		__MACIBM_alert(0, "I cannot do an update_with_fullsim1 with p!=0!", "", "", "", 17, "integ_acf", __LINE__);
		return;
	}
	if (msc.ai_flys) computer_pilot();
	else pilot_axes();
	// Clamped after both sources, since the computer pilot's pedal formula can exceed 1, and
	// before the autopilot pass runs.
	mnw.YK_ptch = fltlim(mnw.YK_ptch, -1.0f, 1.0f);
	mnw.YK_roll = fltlim(mnw.YK_roll, -1.0f, 1.0f);
	mnw.YK_hdng = fltlim(mnw.YK_hdng, -1.0f, 1.0f);
	update_autopilot(p);
}
