/*
 * Steps the systems of the user's aircraft, slot 0, from engine speeds, air data and switches to
 * the levels and lights the cockpit shows. SYSTEMS_check works out each engine's power ratio once
 * and hands the array to hydraulics, vacuum and annunciators. The annunciators come last because
 * they read the fuel total, hydraulic level and vacuum of the same frame. Icing is a separate
 * entry point with its own gate, and the statics carry the autopilot state and the hydraulic
 * failure time between frames.
 */
#include "flight/SYSTEMS.h"

#include <algorithm>
#include <cmath>

#include "flight/AUTOPILOT.h"
#include "flight/FAILED.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

static int o_otto_running;
static float otto_discon_timeout = -9999.9f;
static float hyd_fail_time;

// Starting the failure clock at the current time gives a system that is already failed its full
// bleed-down period.
void SYSTEMS_reset()
{
	o_otto_running = 0;
	otto_discon_timeout = -9999.9f;
	hyd_fail_time = mnw.totl_time;
}

static int engines() { return intlim(veh[0].num_engines, 0, 8); }
static bool drives_prop(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 8; }

// With the battery on, only battery volts count; otherwise generators contribute N1 / 15, so a
// single engine needs N1 above 1.5 to pass the 0.1 threshold. An aircraft without engines is
// treated as having one, so its battery can still power the bus.
int bus_powered()
{
	float sum = 0.0f;
	if (!failed(44)) {
		int n = intlim(std::max(veh[0].num_engines, 1), 1, 8);
		for (int e = 0; e < n; e++) {
			int k = veh[0].engn_type[e];
			if (stg.battery) sum += flt[0].ENGN_bat_volt[e];
			else if (stg.generator[e] && (k == 2 || k == 8 || k == 4 || k == 5)) sum += flt[0].ENGN_N1_[e] / 15.0f;
		}
	}
	return fltlim(sum, 0.0f, 1.0f) > 0.1f;
}

void SYSTEMS_icing()
{
	if (!mnw.puff1) return;
	flt_struct& f = flt[0];
	float T = con.lcl_T_cel_total;
	float del_ice = 0.0f;
	// Growth is strongest at 0 degrees and fades to nothing at -15: at -7.5 the factor is 0.5. The
	// amounts are per pass, not scaled by frame time, so the pace depends on how often puff1 is
	// set.
	if (T >= -15.0f && T <= 0.0f) del_ice += sqrtf(std::max(atm.level_rat_amb, 0.0f)) * 0.004f * fltlim(1.0f + T / 15.0f, 0.0f, 1.0f);
	del_ice -= T <= 0.0f ? 0.0001f : 0.0001f * T;
	bool heat = !failed(42);
	float* ice[5] = {&f.pitot_ice, &f.frame_ice, &f.prop_ice, &f.window_ice, &f.inlet_ice};
	bool on[5] = {stg.ice_all || stg.ice_pitot_heat, stg.ice_all || stg.ice_surf_heat || stg.ice_surf_boot,
	              stg.ice_all || stg.ice_prop_heat, stg.ice_all || stg.ice_window_heat, stg.ice_all || stg.ice_inlet_heat};
	for (int i = 0; i < 5; i++) {
		*ice[i] += del_ice - (heat && on[i] ? 0.01f : 0.0f);
		if (*ice[i] <= 0.0f) *ice[i] = 0.0f;
	}
	// Outside this band, or with the whole gear on the ground, carburettor ice keeps its last
	// value; it neither grows nor melts.
	if (T < -5.0f || T > 20.0f || f.onground_all) return;
	for (int e = 0; e < engines(); e++) {
		if (veh[0].engn_type[e] != 0) continue;
		float& carb = f.ENGN_carb_ice[e];
		// Without heat, ice builds between idle and the bottom of the green range, sheds above it
		// and holds below idle. Heat removes 0.2 a pass, so a full load of 1 is gone in five.
		if (f.CONT_heat[e] < 0.5f) {
			float w = f.ENGN_tacrad[e];
			if (w >= veh[0].RSC_idlespeed_ENGN && w <= veh[0].RSC_mingreen_ENGN) carb += 0.005f;
			else if (w > veh[0].RSC_mingreen_ENGN) carb -= 0.01f;
		} else if (f.CONT_heat[e] > 0.5f) {
			carb -= 0.2f;
		}
		carb = fltlim(carb, 0.0f, 1.0f);
	}
}

static void transponder()
{
	stg.tran_wink_time_left -= mnw.prd_FM;
	if (stg.tran_mode == 0) stg.tran_wink_time_left = 0.0f;
	if (stg.tran_wink_time_left < 0.0f) {
		stg.tran_ID = 0;
		// Comparing the draw with the frame time makes a new wink about equally likely per second
		// at any frame rate.
		if ((float)SYS_rand() / 32767.0f < mnw.prd_FM) stg.tran_wink_time_left = 0.5f * (float)SYS_rand() / 32767.0f;
	}
	float k = 4.0f * mnw.prd_FM;
	stg.tran_alpha = (1.0f - k) * stg.tran_alpha + k * (stg.tran_wink_time_left > 0.0f ? 1.0f : 0.0f);
}

static void fuel()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int tanks = intlim(v.num_tanks, 0, 3);
	// An aircraft without tanks has nothing to dump (no division by zero).
	if (stg.dumping_fuel && v.num_tanks > 0)
		for (int t = 0; t < 3; t++) f.m_fuel[t] -= v.m_fuel_tot / (float)v.num_tanks * mnw.prd_FM / 300.0f;
	// Dumping subtracts without looking at what is left, so this clamp is what stops a tank at
	// empty.
	for (int t = 0; t < 3; t++) f.m_fuel[t] = fltlim(f.m_fuel[t], 0.0f, std::max(v.m_fuel_tot * v.tank_rat[t], 0.0f));
	// The selector counts from 1, with 0 meaning off: 2 fills tank index 1.
	int target = stg.fuel_tank_xfr - 1;
	if (stg.fuel_tank_xfr != 0 && bus_powered() && target >= 0 && target < 3 && tanks > target &&
	    f.m_fuel[target] < v.m_fuel_tot * v.tank_rat[target]) {
		// Donors are counted before any fuel moves so that their equal shares add up to the amount
		// the target gains.
		int donors = 0;
		for (int t = 0; t < tanks; t++)
			if (t != target && f.m_fuel[t] > 0.0f) donors++;
		if (donors > 0) {
			float kg = v.m_fuel_tot * 0.001f * mnw.prd_FM;
			f.m_fuel[target] += kg;
			for (int t = 0; t < tanks; t++)
				if (t != target && f.m_fuel[t] > 0.0f) f.m_fuel[t] -= kg / (float)donors;
		}
	}
	f.m_fuel_total = 0.0f;
	for (int t = 0; t < tanks; t++) f.m_fuel_total += f.m_fuel[t];
}

// Each engine's power ratio; a zero red line gives 0 rather than a division by zero.
static void power_ratios(float rpm_rat[8])
{
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	auto ratio = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
	for (int e = 0; e < 8; e++) rpm_rat[e] = 0.0f;
	for (int e = 0; e < engines(); e++) {
		int k = v.engn_type[e];
		// With a collective, every engine reports the speed of the one shared rotor.
		if (v.has_collective) rpm_rat[e] = ratio(f.POINT_tac_rad[intlim(v.collective_en, 0, 7)], v.RSC_redline_PROP);
		else if (drives_prop(k)) rpm_rat[e] = ratio(f.ENGN_tacrad[e], v.RSC_redline_ENGN);
		else if (k == 4 || k == 5) rpm_rat[e] = f.ENGN_N1_[e] / 100.0f;
		else if (k == 6 || k == 7) rpm_rat[e] = 1.0f;
	}
}

static void hydraulics(const float rpm_rat[8])
{
	// The time follows the clock while the system is healthy and freezes at the failure, so the
	// difference below is the time since then.
	if (!failed(45)) hyd_fail_time = mnw.totl_time;
	rel.hyd_rat = 0.75f;
	// These cases keep the fixed 0.75 set above; the negated comparison also catches a NaN height.
	if (!veh[0].ff_hydraulic || engines() == 0 || !(flt[0].dob_y < 20000.0)) return;
	float hyd = 0.0f;
	for (int e = 0; e < engines(); e++) hyd = std::max(hyd, 3.0f * rpm_rat[e]);
	rel.RAT_on = 0;
	if (hyd < 0.5f) {
		rel.RAT_on = 1;
		// A zero never-exceed speed gives the turbine nothing rather than a division by zero.
		if (veh[0].Vne_kts > 0.0f) hyd = std::max(hyd, flt[0].AV_sig_kts / veh[0].Vne_kts);
	}
	// A failed system bleeds down over three minutes.
	hyd *= fltlim(1.0f - (mnw.totl_time - hyd_fail_time) / 180.0f, 0.0f, 1.0f);
	// The cap comes after the bleed-down. At full red line hyd starts at 3, so a failure shows
	// only after 126 seconds, when 3 x (1 - 126 / 180) falls to 0.9.
	rel.hyd_rat = fltlim(hyd, 0.0f, 0.9f);
}

static void vacuum(const float rpm_rat[8])
{
	flt_struct& f = flt[0];
	f.vacuum = 1.0f;
	if (engines() > 0 && drives_prop(veh[0].engn_type[0])) {
		f.vacuum = 0.0f;
		float sig = sqrtf(std::max(con.lcl_sig, 0.0f));
		for (int e = 0; e < engines(); e++)
			if (drives_prop(veh[0].engn_type[e])) f.vacuum = std::max(sqrtf(std::max(2.0f * rpm_rat[e], 0.0f)), f.vacuum) * sig;
		f.vacuum = fltlim(f.vacuum, 0.0f, 1.0f);
	}
	// Tested last so that the failure overrides whatever the engines supply.
	if (failed(0)) f.vacuum = 0.0f;
}

static void cabin()
{
	float pressure_alt_ft = con.mtrstoft * (float)flt[0].dob_ele + (29.92f - con.sl_P_pas * con.pasto_hg) * 1000.0f;
	if (veh[0].max_press_diff <= 0.01f) {
		stg.cabin_vvi_act_fpm = flt[0].Vh_fpm;
		stg.cabin_alt_act_ft = pressure_alt_ft;
		return;
	}
	float alt_des = stg.cabin_alt_set_ft;
	// An override lifts the climb limit only; cabin descent still obeys the selected rate. The
	// cases run in rising priority, so bleed air off wins over all the others.
	int override = 0;
	if (stg.cabin_alt_set_ft > pressure_alt_ft) alt_des = pressure_alt_ft, override = 1;
	// The cabin rises by the excess: set 8000, allowed 30000 and flying at 32000 gives 10000 ft.
	if (pressure_alt_ft > stg.max_allowable_alt_ft)
		alt_des = stg.cabin_alt_set_ft + pressure_alt_ft - stg.max_allowable_alt_ft, override = 1;
	if (mnw.totl_time < stg.press_test_timeout) alt_des = con.mtrstoft * (float)flt[0].dob_ele - 100.0f, override = 1;
	if (!stg.bleed_air_on) alt_des = pressure_alt_ft, override = 1;
	float max_descent = -stg.cabin_vvi_set_fpm, max_climb = override ? 9.9e9f : stg.cabin_vvi_set_fpm;
	// The rate is proportional to the error: 100 ft off asks for 600 ft per minute before the
	// limits.
	float rate = fltlim(6.0f * (alt_des - stg.cabin_alt_act_ft), max_descent, max_climb);
	stg.cabin_vvi_act_fpm = rate;
	stg.cabin_alt_act_ft += rate / 60.0f * mnw.prd_FM;
}

static void annunciators(const float rpm_rat[8])
{
	if (net.getting_annuns) return;
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int running = otto_running();
	// Only the change from running to not running starts the three-second disconnect light.
	if (o_otto_running && !running) otto_discon_timeout = mnw.totl_time + 3.0f;
	o_otto_running = running;

	int* a = stg.ann_code;
	for (int k = 0; k < 18; k++) a[k] = 0;
	float t = mnw.totl_time;
	// The master lights use timeouts set at the end of an earlier pass, so they follow their cause
	// by a frame.
	a[0] = t < stg.master_caution_timeout && stg.master_caution_working;
	a[1] = t < stg.master_warning_timeout && stg.master_warning_working;
	a[2] = t < stg.master_accept__timeout && stg.master_accept__working;
	a[3] = t < otto_discon_timeout;
	a[4] = f.vacuum < 0.5f;
	for (int e = 0; e < engines(); e++)
		if (f.ENGN_gen_amp[e] == 0.0f) a[5] = 1;
	// An aircraft with no fuel capacity reads 0.5, which keeps the low-fuel light out.
	float fuel_rat = v.m_fuel_tot != 0.0f ? fltlim((f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]) / v.m_fuel_tot, 0.0f, 1.0f) : 0.5f;
	a[6] = fuel_rat < 0.1f;
	a[7] = rel.hyd_rat < 0.5f;
	a[8] = f.sbrk_rat > 0.01f;
	a[9] = stg.BB_pullup != 0;
	for (int e = 0; e < engines(); e++) {
		// Codes 10 to 17 hold one bit per engine: engines 0 and 2 together give 5. The lamp test's
		// 511 sets all nine low bits.
		int bit = 1 << e;
		bool lo_rpm = rpm_rat[e] < 0.1f;
		if (!stg.fuel_pump[e] && (lo_rpm || f.m_fuel_total < 0.001f)) a[10] |= bit;
		if (failed(102 + e) || f.ENGN_OILP[e] < 0.2f * v.max_OILP) a[11] |= bit;
		if (failed(102 + e)) a[12] |= bit;
		if (lo_rpm) a[13] |= bit;
		if (failed(118 + e) || !stg.generator[e] || lo_rpm) a[14] |= bit;
		if (failed(54 + e)) a[15] |= bit;
		if (failed(54 + e) && f.CONT_mixt[e] > 0.5f) a[16] |= bit;
		if (f.ENGN_N1_[e] < 10.0f && (v.engn_type[e] == 2 || v.engn_type[e] == 8)) a[17] |= bit;
	}
	if (t < stg.annunciator_test_timeout)
		for (int k = 0; k < 18; k++) a[k] = 511;
	// Each pass with an active cause renews the timeout, so the masters go out about two frames
	// after the last cause ends. Codes 0 to 2 renew nothing, so the masters cannot hold themselves
	// on.
	float until = t + 2.0f * mnw.prd_FM;
	for (int k = 0; k < 18; k++) {
		if (a[k] <= 0) continue;
		if (k == 3 || k == 17) stg.master_warning_timeout = stg.master_accept__timeout = until;
		if ((k >= 4 && k <= 7) || (k >= 10 && k <= 16)) stg.master_caution_timeout = stg.master_accept__timeout = until;
	}
	// A master whose working flag was cleared stays dark while its cause persists and is rearmed
	// only once the timeout has run out.
	if (stg.master_caution_timeout < t) stg.master_caution_working = 1;
	if (stg.master_warning_timeout < t) stg.master_warning_working = 1;
	if (stg.master_accept__timeout < t) stg.master_accept__working = 1;
}

void SYSTEMS_check()
{
	float rpm_rat[8];
	transponder();
	fuel();
	power_ratios(rpm_rat);
	hydraulics(rpm_rat);
	vacuum(rpm_rat);
	cabin();
	annunciators(rpm_rat);
}
