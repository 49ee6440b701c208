// Autopilot modes, flight director, lateral and vertical laws and the autothrottle of the
// user's aircraft; the pass then hands on to the augmentation, touchdown and engine automation.
#include "flight/AUTOPILOT.h"

#include <cmath>

#include "devices/net_struct.h"
#include "flight/AP_read.h"
#include "flight/AUGMENT.h"
#include "flight/ENG_auto.h"
#include "flight/RADIOS.h"
#include "flight/TOUCHDOWN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/FLT_calls.h"
#include "flight/ELEC_bus.h"

namespace {

// Mode values seen at the end of the previous pass's edge detection.
int mode_thro = 9, mode_hdng = 9, mode_alt_ = 9;
float hdef_old = 0.0f, vdef_old = 0.0f, the_old = 0.0f, kts_old = 0.0f, alp_old = 0.0f, Glo_old = 0.0f;
float vvi_old = 0.0f;  // previous indicated vertical speed, ft/min
float hdng_tune = 0.0f, roll_tune = 0.0f, FDIR_tune = 0.0f, OTTO_tune = 0.0f;
float psi_dot_des_rad = 0.0f;
int psi_dot_set = 0;
// Whether the last pass's servos drove the pitch and the roll (the keyboard yoke's hand-over
// when a servo takes or leaves its axis).
int ptch_servo_old = 0, roll_servo_old = 0;

// The yoke axes the keys move: no joystick axis drives them and the network does not send them.
// A key deflection stays where the keys left it, as a held column would.
bool keyboard_pitch() { return !mnw.assigned[1] && !net.getting_ptch && !net.getting_rawjoy; }
bool keyboard_roll() { return !mnw.assigned[2] && !net.getting_roll && !net.getting_rawjoy; }

// a / b, or 0 when b is 0 (a custom tuning value of 0 leaves that output 0).
float safe_div(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Gyro sets and the receiver the pass reads, with out-of-range settings brought back.
int ah_set() { return intlim(nav.otto_ah_vac_ele, 0, 1); }
int dg_set() { return intlim(nav.otto_dg_vac_ele, 0, 1); }
int nav_source()
{
	if (nav.HSIsel == 2) return 4;
	if (nav.HSIsel == 1) return 1;
	return 0;  // 0 and anything out of range: receiver 0
}

struct edges {
	int grab_asi = 0, grab_hdg = 0, grab_vvi = 0, grab_alt = 0, grab_the = 0, dial_to_use = 0;
	int spd_with_thro = 0, spd_with_ptch = 0, hnav_off = 0, vnav_off = 0, alt_to_lca = 0, lca_to_alt = 0;
};

// The flight director switch follows engagement of any mode other than the autothrottle.
void director_follows(const veh_struct& v)
{
	if (nav.mode_hdng == 9 && nav.mode_alt_ == 9 && nav.mode_hnav == 9 && nav.mode_vnav == 9) return;
	int has_fd = v.has_SC_fd || v.has_DC_fd;
	if (has_fd && nav.mode_fdir < 1) nav.mode_fdir = 1;
	if (mnw.eq_pfc_switches == 0 && !has_fd && nav.mode_fdir < 2) nav.mode_fdir = 2;
}

edges detect_edges(const veh_struct& v)
{
	edges e;
	auto became = [](int now, int old, int x) { return now == x && old != x; };
	if (became(nav.mode_thro, mode_thro, 10)) {
		if (!v.has_asi_set) e.grab_asi = 1;
		e.spd_with_thro = 1;
	}
	if (became(nav.mode_hdng, mode_hdng, 11)) {
		if (!v.has_hdg_set) e.grab_hdg = 1;
		e.hnav_off = 1;
	}
	if (became(nav.mode_alt_, mode_alt_, 13)) {
		if (!v.has_asi_set) e.grab_asi = 1;
		e.spd_with_ptch = e.vnav_off = 1;
	}
	if (became(nav.mode_alt_, mode_alt_, 14)) {
		if (!v.has_vvi_set) e.grab_vvi = 1;
		e.vnav_off = 1;
	}
	if (became(nav.mode_alt_, mode_alt_, 15)) {
		if (!v.has_alt_set) e.grab_alt = 1;
		if (!v.has_vvi_set) e.grab_vvi = 1;
		e.vnav_off = 1;
		if (mode_alt_ == 16) e.lca_to_alt = 1;
		if (mnw.eq_pfc_switches == 0) e.dial_to_use = 1;
	}
	if (became(nav.mode_alt_, mode_alt_, 16)) {
		e.grab_asi = e.spd_with_ptch = e.vnav_off = 1;
		if (mode_alt_ == 15) e.alt_to_lca = 1;
		e.dial_to_use = 1;
	}
	if (became(nav.mode_alt_, mode_alt_, 17)) e.grab_the = e.vnav_off = 1;
	mode_thro = nav.mode_thro;
	mode_hdng = nav.mode_hdng;
	mode_alt_ = nav.mode_alt_;
	return e;
}

void captures(int p, const edges& e)
{
	if (e.dial_to_use) nav.alt_hold_ft_use = nav.alt_hold_ft_dial;
	if (e.grab_asi) nav.asi_hold_kts_mac = nav.km_is_mach ? flt[p].Mach : AP_kias();
	// Heading hold engaging without a selector takes the heading the law will fly against.
	if (e.grab_hdg) nav.hdg_hold_mag = AP_psi_ind_mag(dg_set());
	if (e.grab_vvi) nav.vvi_hold_fpm = AP_vvi_fpm();
	if (e.grab_alt) nav.alt_hold_ft_use = AP_alt_ft();
	if (e.grab_the) nav.syn_hold_deg = AP_the_ind(ah_set());
}

void interlocks(int p, const edges& e)
{
	const veh_struct& v = veh[p];
	if (e.spd_with_thro && (nav.mode_alt_ == 13 || nav.mode_alt_ == 16)) nav.mode_alt_ = 9;
	if (e.spd_with_ptch && nav.mode_thro == 10) nav.mode_thro = 9;
	// A small thrust change in the direction of the new altitude when switching between
	// altitude hold and level change.
	if (e.alt_to_lca || e.lca_to_alt) {
		float step = nav.alt_hold_ft_use >= AP_alt_ft() ? 0.05f : -0.05f;
		if (e.lca_to_alt) step = -step;
		for (int k = 0; k < intlim(v.num_engines, 0, 8); k++)
			flt[p].CONT_thro_ref[k] = fltlim(flt[p].CONT_thro_ref[k] + step, 0.0f, v.throt_max_FWD);
	}
	if (e.hnav_off && nav.mode_hnav == 19) nav.mode_hnav = 9;
	if (e.vnav_off && nav.mode_vnav == 21) nav.mode_vnav = 9;
}

void capture_transitions(int p, int w_nav)
{
	if (net.getting_auto_mode) return;
	// On the GPS, lateral navigation has a course only while the GPS has a destination: without
	// one it waits armed rather than fly on along the last course as if engaged.
	bool course_given = w_nav != 4 || RADIO_gps_has_destination();
	if (nav.mode_hnav == 19 && !course_given) nav.mode_hnav = 18;
	if (nav.mode_hnav == 18 && course_given && (fabsf(nav.hdef_dots[w_nav]) < 2.25f || w_nav == 4)) {
		nav.mode_hnav = 19;
		nav.mode_hdng = 9;
	}
	if (nav.mode_vnav == 20 && fabsf(nav.vdef_dots[w_nav]) < 0.05f) {
		nav.mode_vnav = 21;
		nav.mode_alt_ = 9;
	}
	if (nav.mode_alt_ == 16 && fabsf(nav.alt_hold_ft_use - AP_alt_ft()) < 150.0f) {
		nav.mode_alt_ = 15;
		nav.mode_thro = 10;
	}
	(void)p;
}

// Aircraft without a knots/Mach button change unit at 28,000 ft of elevation, strictly.
void knots_mach_changeover(int p)
{
	if (veh[p].has_knots_mach) return;
	double limit = 28000.0 * (double)con.fttomtrs;
	double ele = flt[p].dob_ele;
	if (!nav.km_is_mach && ele > limit) if (flt_calls.panel_switch) flt_calls.panel_switch(476, 0);
	if (nav.km_is_mach && ele < limit) if (flt_calls.panel_switch) flt_calls.panel_switch(476, 0);
}

float rate_of(float now, float& old, float dt)
{
	float r = dt > 0.0f ? (now - old) / dt : 0.0f;
	old = now;
	return r;
}

struct derived {
	float v_req_kts, hdef_rate, vdef_rate, the_dot, kts_dot, vvi_dot, q_rat, del_v_kts;
};

derived derive(int p, int w_nav, float dt, ap_pass& ap)
{
	const flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	derived d{};
	float kias = AP_kias();
	float fade = fltlim(kias * 0.1f, 0.0f, 1.0f);
	ap.alph_use = f.alpha * fade;
	ap.beta_use = f.beta * fade;
	d.v_req_kts = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
	d.hdef_rate = rate_of(nav.hdef_dots[w_nav], hdef_old, dt);
	d.vdef_rate = rate_of(nav.vdef_dots[w_nav], vdef_old, dt);
	d.the_dot = rate_of(AP_the_ind(ah_set()), the_old, dt);
	ap.Glo_dot = rate_of(f.g_nrml, Glo_old, dt);
	ap.alp_dot = rate_of(ap.alph_use, alp_old, dt);
	d.kts_dot = rate_of(kias, kts_old, dt);
	d.vvi_dot = rate_of(AP_vvi_fpm(), vvi_old, dt);
	if (v.has_collective) {
		d.q_rat = 1.0f;
	} else {
		float r = safe_div(con.ktstomsc * kias, 1.5f * v.V_ref_ms);
		d.q_rat = fltlim(r * r, 1.0f, 100.0f);
	}
	ap.c_rat_artstab = 1.0f / d.q_rat;
	d.del_v_kts = kias + d.kts_dot * v.ott_asi_sec_into_future - d.v_req_kts;
	return d;
}

void autothrottle(int p, const derived& d, float dt)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float des_thro = fltlim(0.5f - safe_div(d.del_v_kts, v.ott_asi_kts_off_for_full_def), 0.0f, v.throt_max_FWD);
	if (nav.mode_vnav == 21 && f.y_agl_mtr < 15.0f) des_thro = 0.0f;  // retard for the flare
	float lim = dt * v.ott_asi_ratio;
	float t = f.CONT_thro_ref[0] + fltlim(des_thro - f.CONT_thro_ref[0], -lim, lim);
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = t;
}

void lateral_law(int p, int w_nav, const derived& d, int servo_on, float dt, ap_pass& ap)
{
	const flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float trim_power = fltlim(1.0f - fabsf(nav.fd_roll) / 15.0f, 0.0f, 1.0f);
	float trim_wash = fltlim((fabsf(nav.fd_roll) - 15.0f) / 15.0f, 0.0f, 1.0f);
	int g = dg_set();
	float des_psi_mag = 0.0f;
	bool on_course = false;
	float course_mag = 0.0f, intercept = 0.0f;
	if (nav.mode_hdng == 12) {
		des_psi_mag = AP_psi_ind_mag(g) - AP_phi_ind(g) - f.P;
	} else if (nav.mode_hdng == 11) {
		des_psi_mag = nav.hdg_hold_mag;
	} else if (nav.mode_hnav == 19) {
		float s = nav.loc_is_back ? -1.0f : 1.0f;
		float nav_error = fltlim((nav.hdef_dots[w_nav] + d.hdef_rate * v.ott_def_sec_into_future) *
		                             v.ott_def_dot_off_for_full_def * s, -30.0f, 30.0f);
		hdng_tune = fltlim(hdng_tune + safe_div(nav_error * dt * trim_power, v.ott_def_sec_to_tune), -30.0f, 30.0f);
		course_mag = fltwrap(nav.course_true[w_nav] + env.mag_var + (nav.loc_is_back ? 180.0f : 0.0f), 0.0f, 360.0f);
		intercept = fltlim(nav_error + hdng_tune, -30.0f, 30.0f);
		des_psi_mag = fltwrap(course_mag + intercept, 0.0f, 360.0f);
		on_course = true;
	}
	if (!psi_dot_set) {
		psi_dot_des_rad = con.degtorad * 3.0f;
		psi_dot_set = 1;
	}
	float phi_max = fltlim(atanf(safe_div(f.V_msc * psi_dot_des_rad, con.g)) * con.radtodeg, 0.0f, 30.0f);
	if (nav.hdg_roll_mode >= 1 && nav.hdg_roll_mode <= 6) phi_max = 5.0f * (float)nav.hdg_roll_mode;
	float del_psi = on_course ? AP_course_turn(course_mag, AP_psi_ind_mag(g), intercept)
	                          : fltwrap(des_psi_mag - AP_psi_ind_mag(g), -180.0f, 180.0f);
	if (!net.getting_FD) nav.fd_roll = fltlim(del_psi, -phi_max, phi_max);
	if (!servo_on) return;
	roll_tune = fltlim((1.0f - dt * trim_wash) *
	                       (roll_tune + safe_div((nav.fd_roll - f.phi) * dt * trim_power, v.ott_phi_sec_to_tune)),
	                   -0.5f, 0.5f);
	float c_rat_hdng = v.ott_phi_ratio / d.q_rat;
	ap.AP_roll = safe_div(nav.fd_roll - f.phi - f.P * v.ott_phi_sec_into_future + roll_tune,
	                      v.ott_phi_deg_off_for_full_def) * c_rat_hdng;
	ap.getting_roll_auto = 1;
}

// Altitude hold far from its altitude asks the vertical-speed limit. While the vertical speed
// builds towards the limit (it would reach it within the pitch channel's look-ahead), the
// flight-path integrator is held as it was: integrating there winds it up into an overshoot of
// the limit. It works on the error when the aircraft goes faster than the limit, moves away
// from its altitude, or falls short of the limit with nothing building: a value held from
// another speed (the level attitude changes by degrees between 250 and 400 kt) or from a stall
// flew the aircraft at a steady rate away from its altitude.
bool climb_builds_to_limit(const veh_struct& v, float des_vvi, float vvi_lim, float vvi_dot_fpm)
{
	if (nav.mode_alt_ != 15 || fabsf(des_vvi) < vvi_lim) return false;
	float s = des_vvi > 0.0f ? 1.0f : -1.0f;
	float toward = s * AP_vvi_fpm() * con.fpmtomsc;
	float ahead = toward + s * vvi_dot_fpm * con.fpmtomsc * v.ott_the_sec_into_future;
	return toward >= 0.0f && toward <= vvi_lim && ahead >= vvi_lim;
}

// +1 or -1 when the pitch servo flew the last pass and the elevator command stood at its
// nose-up or nose-down stop; else 0.
int elevator_stop(const flt_struct& f)
{
	if (!ptch_servo_old) return 0;
	if (f.FC_ptch >= 0.999f) return 1;
	if (f.FC_ptch <= -0.999f) return -1;
	return 0;
}

// An integrator does not wind further the way the elevator can give no more: in a stall the
// pitch error grows while the elevator is at its stop, and what it gathered there held the
// nose up long after the recovery.
bool winds_into(int stop, float err) { return (stop > 0 && err > 0.0f) || (stop < 0 && err < 0.0f); }

void vertical_law(int p, int w_nav, const derived& d, float dt, ap_pass& ap)
{
	const flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float vvi_lim = fmaxf(fabsf(nav.vvi_hold_fpm), 500.0f) * con.fpmtomsc;
	float des_vvi = 0.0f;
	if (nav.mode_alt_ == 14) des_vvi = nav.vvi_hold_fpm * con.fpmtomsc;
	if (nav.mode_alt_ == 15)
		des_vvi = fltlim((nav.alt_hold_ft_use - AP_alt_ft()) * con.fttomtrs * 0.04f, -vvi_lim, vvi_lim);
	float err_vvi = des_vvi - AP_vvi_fpm() * con.fpmtomsc;
	float tot_spd = fmaxf(fmaxf(1.1f * fabsf(err_vvi), 1.0f), fmaxf(1.1f * fabsf(des_vvi), f.V_msc));
	float targ = 0.0f, corr = 0.0f;
	int m = nav.mode_alt_;
	if (m == 17) {
		targ = nav.syn_hold_deg;
	} else if (m == 13 || m == 16) {
		targ = d.del_v_kts * v.ott_the_deg_per_kt;
		corr = d.del_v_kts * 0.2f;
	} else if (m == 14 || m == 15) {
		targ = asinf(des_vvi / tot_spd) * con.radtodeg;
		corr = asinf(err_vvi / tot_spd) * con.radtodeg;
	} else if (nav.mode_vnav == 21) {
		float flare_rat = fltlim(f.y_agl_mtr / 50.0f, 0.0f, 1.0f);
		float drate_rat = fltlim(f.y_agl_mtr / 500.0f, 0.0f, 1.0f);
		float s = nav.loc_is_back ? 1.0f : -1.0f;
		targ = nav.slope[w_nav] * s * flare_rat;
		corr = -(nav.vdef_dots[w_nav] + d.vdef_rate * v.ott_def_sec_into_future * drate_rat) * flare_rat;
	}
	float tt = v.ott_the_sec_to_tune;
	// The integrator carries the attitude that holds the flight path (it starts from the present
	// pitch when the mode engages). Holding a vertical speed or an altitude it keeps it: a leak
	// towards 0 would let the aircraft settle below its altitude by an amount growing with its
	// level attitude (a hundred feet and more for an airliner).
	bool holds = m == 14 || m == 15;
	float leak = holds ? 0.0f : safe_div(0.25f * dt, tt);
	bool held = climb_builds_to_limit(v, des_vvi, vvi_lim, d.vvi_dot);
	int stop = elevator_stop(f);
	if (!held && !winds_into(stop, corr)) FDIR_tune = fltlim(FDIR_tune + safe_div(corr * dt, tt), -10.0f, 10.0f);
	FDIR_tune *= 1.0f - leak;
	if (!net.getting_FD) nav.fd_ptch = fltlim(targ + corr + FDIR_tune, -20.0f, 20.0f);
	float OTTO_corr = nav.fd_ptch - (AP_the_ind(ah_set()) + d.the_dot * v.ott_the_sec_into_future);
	if (!winds_into(stop, OTTO_corr)) OTTO_tune = fltlim(OTTO_tune + safe_div(OTTO_corr * dt, tt), -10.0f, 10.0f);
	OTTO_tune *= 1.0f - safe_div(0.25f * dt, tt);
	if (nav.mode_fdir == 2) {
		float c_rat_ptch = v.ott_the_ratio / d.q_rat;
		// The servo takes the pitch from the keyboard yoke: the deflection the keys held moves
		// into the servo's integrator and the yoke is centred, so the elevator does not jump
		// now, and a held deflection is not left fighting the servo (and taking the elevator
		// back when the servo lets go).
		if (!ptch_servo_old && keyboard_pitch() && mnw.YK_ptch != 0.0f) {
			float held = safe_div(mnw.YK_ptch * v.ott_the_deg_off_for_full_def, c_rat_ptch);
			OTTO_tune = fltlim(OTTO_tune + held, -10.0f, 10.0f);
			mnw.YK_ptch = 0.0f;
		}
		ap.AP_ptch = fltlim(safe_div(nav.fd_ptch + OTTO_corr + OTTO_tune, v.ott_the_deg_off_for_full_def) * c_rat_ptch,
		                    -1.0f, 1.0f);
		ap.getting_pitch_auto = 1;
	}
}

}  // namespace

float AP_course_turn(float course_mag, float heading_mag, float intercept)
{
	return fltwrap(course_mag - heading_mag, -180.0f, 180.0f) + intercept;
}

int AP_inverter_ok()
{
	const flt_struct& f = flt[0];
	return (stg.inverter[0] && f.fail_stat[50] != 6) || (stg.inverter[1] && f.fail_stat[51] != 6);
}

int AP_powered()
{
	return tot_volt_avail() > 0.1f && AP_inverter_ok() && flt[0].fail_stat[47] != 6;
}

int otto_running()
{
	if (nav.mode_fdir != 2) return 0;
	return (nav.mode_thro != 9 || nav.mode_hdng != 9 || nav.mode_alt_ != 9 || nav.mode_hnav != 9 ||
	        nav.mode_vnav != 9) ? 1 : 0;
}

float kias_with_mach(float mach)
{
	return sqrtf(fmaxf(con.lcl_sig, 0.0f)) * mach * con.lcl_a * con.msctokts;
}

void AP_laws(int p, ap_pass& ap)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float dt = mnw.prd_FM;
	int w_nav = nav_source();

	director_follows(v);
	edges e = detect_edges(v);
	captures(p, e);
	interlocks(p, e);
	capture_transitions(p, w_nav);
	knots_mach_changeover(p);
	derived d = derive(p, w_nav, dt, ap);

	int powered = AP_powered();
	int auto_on = powered && nav.mode_fdir >= 1;
	int servo_on = powered && nav.mode_fdir == 2;

	if (!net.getting_FD) nav.fd_ptch = nav.fd_roll = 0.0f;

	if (auto_on && nav.mode_thro == 10) autothrottle(p, d, dt);

	if (v.has_tailrotor && (stg.auto_coord_helos || (servo_on && nav.mode_hdng != 9))) {
		float c_rat_antitrq = 0.5f / d.q_rat + 0.5f;
		ap.AP_hdng = -(ap.beta_use * 0.1f + f.R * 0.05f) * c_rat_antitrq;
	}

	if (auto_on && (nav.mode_hdng == 11 || nav.mode_hdng == 12 || nav.mode_hnav == 19)) {
		lateral_law(p, w_nav, d, servo_on, dt, ap);
	} else {
		hdng_tune = roll_tune = 0.0f;
	}

	int m = nav.mode_alt_;
	if (auto_on && ((m >= 13 && m <= 17) || nav.mode_vnav == 21)) {
		vertical_law(p, w_nav, d, dt, ap);
	} else {
		FDIR_tune = AP_the_ind(ah_set());
		OTTO_tune = f.elev_trim;
	}
}

void AP_reset_state()
{
	mode_thro = mode_hdng = mode_alt_ = 9;
	hdef_old = vdef_old = the_old = kts_old = alp_old = Glo_old = vvi_old = 0.0f;
	hdng_tune = roll_tune = FDIR_tune = OTTO_tune = 0.0f;
	psi_dot_des_rad = 0.0f;
	psi_dot_set = 0;
	ptch_servo_old = roll_servo_old = 0;
	TD_reset_state();
	CTL_reset_state();
}

ap_memory AP_memory()
{
	return {{mode_thro, mode_hdng, mode_alt_, psi_dot_set, ptch_servo_old, roll_servo_old},
	        {hdef_old, vdef_old, the_old, kts_old, alp_old, Glo_old, vvi_old, hdng_tune, roll_tune, FDIR_tune,
	         OTTO_tune, psi_dot_des_rad}};
}

void AP_set_memory(const ap_memory& m)
{
	mode_thro = m.i[0], mode_hdng = m.i[1], mode_alt_ = m.i[2], psi_dot_set = m.i[3];
	ptch_servo_old = m.i[4], roll_servo_old = m.i[5];
	hdef_old = m.f[0], vdef_old = m.f[1], the_old = m.f[2], kts_old = m.f[3], alp_old = m.f[4];
	Glo_old = m.f[5], vvi_old = m.f[6], hdng_tune = m.f[7], roll_tune = m.f[8], FDIR_tune = m.f[9];
	OTTO_tune = m.f[10], psi_dot_des_rad = m.f[11];
}

// The keyboard yoke and the servos hand the controls over. A servo that takes its axis centres
// the keys' roll (the pitch is taken over in the vertical law). One that lets go, for whatever
// reason, leaves the keys' yoke as the keys last set it, centred when they were not pressed
// since: the servo's last command is not put into it (after a stall that was full nose-up,
// 21 presses of the keys to take off). The pitch trim stays where the servo's follow-up left
// it, balancing the flight it held: put back to where the servo found it, a release hands-off
// pitched the aircraft by the whole trim the cruise had needed. A joystick's axis is where the
// pilot's hand holds it and is left alone.
static void keyboard_yoke_hand_over(const ap_pass& ap)
{
	if (ap.getting_roll_auto && !roll_servo_old && keyboard_roll()) mnw.YK_roll = 0.0f;
	ptch_servo_old = ap.getting_pitch_auto;
	roll_servo_old = ap.getting_roll_auto;
}

void update_autopilot(int p)
{
	ap_pass ap;
	AP_laws(p, ap);
	keyboard_yoke_hand_over(ap);
	AUG_surface_commands(p, ap);
	TD_touchdown_and_interlocks(p);
	EAUTO_engines_and_props(p);
}
