// The legacy small gauges (digital engine read-outs, square engine gauges, fuel gauges,
// thermometers) and the digital timer and chronometer.
#include <cmath>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_gauges.h"

// Digital thermometers: 0 Fahrenheit, 1 Celsius (a name of its own beside the standard panel's).
namespace old_thermo {
int metric_units = 0;
}

namespace {

int timer_mode = 0;    // timers and chronometers: 0 the timer, 1 the local time

bool power_on() { return tot_volt_avail() > 0.1f; }

// Custom dial entry n, when the aircraft uses it.
bool custom(int n) { return n >= 0 && n < 50 && veh[0].cus_rnd_use[n]; }

// Draws a needle of type 55 in the square window, turning about a hub below it.
void window_needle(float angle)
{
	float s = ins_size;
	OLD_clip(-33 * s, -15 * s, 66 * s, 30 * s);
	OLD_plot_INS_needle(0, -40, angle, 55);
	OLD_clip_end();
}

void digital_readout(int k, int en)
{
	const flt_struct& f = flt[0];
	const char* label;
	float v;
	int dig, dec = 0;
	switch (k) {
	case 404: label = "RPM:", v = f.POINT_tac_rad[en] * con.rsctorpm, dig = 4; break;
	case 465: label = "RPM:", v = f.ENGN_tacrad[en] * con.rsctorpm, dig = 4; break;
	case 405: label = " N1:", v = f.ENGN_N1_[en], dig = 3; break;
	case 406: label = "MPR:", v = f.ENGN_MPR[en], dig = 4, dec = 2; break;
	case 407: label = "EPR:", v = f.ENGN_EPR[en], dig = 3, dec = 2; break;
	case 408:
		label = "TRQ:", dig = 3;
		v = veh[0].trq_max_eng != 0.0f ? f.ENGN_TRQ_nm[en] / veh[0].trq_max_eng * 100.0f : 0.0f;
		break;
	case 409: label = " FF:", v = f.ENGN_FF_kgs[en] * con.kgstolbs * 3600.0f, dig = 4; break;
	default: label = "ITT:", v = f.ENGN_ITT[en], dig = 4; break;
	}
	OLD_text(44, -24, -4, label, 9999, 110);
	OLD_number(44, 0, -4, v, dig, dec, 0, 110);
}

void square_gauge(int k, int en)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float val, lo = 0.0f, hi = 1.0f;
	int cus = -1;
	switch (k) {
	case 324: val = f.ENGN_EGT[en], hi = v.max_EGT, cus = 12; break;
	case 325: val = f.ENGN_OILQ[en]; break;
	case 326: val = f.ENGN_OILP[en], hi = v.max_OILP, cus = 14; break;
	case 327: val = f.ENGN_OILT[en], hi = v.max_OILT, cus = 15; break;
	case 328:
		lo = -1.0f, cus = 24;
		val = stg.amm_is_volt_timeout[en] > mnw.totl_time ? f.ENGN_bat_volt[en] : f.ENGN_bat_amp[en];
		break;
	case 412: val = f.ENGN_bat_volt[en], cus = 25; break;
	default: val = crt_fuel_rat, cus = crt_fuel_en; break;
	}
	if (!power_on()) val = lo;  // an unpowered gauge rests at its low stop
	if (!std::isfinite(val)) val = lo;
	if (custom(cus)) {
		float a1 = v.cus_rnd_lo_ang[cus], a2 = v.cus_rnd_hi_ang[cus];
		if (v.cus_rnd_mirror[cus] && en % 2 == 1) a1 = 360.0f - a1, a2 = 360.0f - a2;
		float a = interp(v.cus_rnd_lo_val[cus], a1, v.cus_rnd_hi_val[cus], a2, val, 0);
		OLD_plot_INS_needle(0, 0, a, 55);
		return;
	}
	window_needle(interp(lo, -30.0f, hi, 30.0f, val, 0));
}

void linear_thermometer(int k)
{
	float t = k == 352 ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
	float a = (t + 40.0f) * 0.5f - 30.0f;
	window_needle(std::isfinite(a) ? fltlim(a, -30.0f, 30.0f) : -30.0f);
}

// The tank counter *fen names: its contents and capacity; sets the gauge's custom entry and
// moves the counter back to the first tank when past the last tank and there are no drop tanks.
void select_tank(int* fen, float* now, float* max)
{
	const veh_struct& v = veh[0];
	*now = 0.0f, *max = 1.0f;
	int tanks = intlim(v.num_tanks, 0, 3);
	if (*fen < 0) *fen = 0;
	bool drop = false;
	if (*fen >= tanks) {
		int want = *fen - tanks, seen = 0;
		for (int i = 0; i < 24; i++) {
			const auto& w = v.wpn[i];
			if (w.type != 23) continue;
			if (seen++ != want) continue;
			*max = w.fuel_warhead_mass_max;
			*now = w.free_flyer && w.action_mode ? 0.0f : w.fuel_warhead_mass_now;
		}
		if (seen == 0) *fen = 0;
		drop = seen > 0;
	}
	if (!drop && *fen < tanks) {
		*max = v.m_fuel_tot * v.tank_rat[*fen];
		*now = flt[0].m_fuel[*fen];
	}
	crt_fuel_en = drop ? 21 : 18 + intlim(*fen, 0, 2);
}

// Contents over capacity; a tank without capacity reads mid-scale, as the standard gauges do.
float fuel_ratio(float now, float max)
{
	if (!(max > 0.0f) || !std::isfinite(now)) return 0.5f;
	return now / max;
}

void twin_fuel()
{
	float s = ins_size;
	const veh_struct& v = veh[0];
	OLD_clip(-20 * s, -40 * s, 42 * s, 80 * s);
	float c0 = v.m_fuel_tot * v.tank_rat[0], c1 = v.m_fuel_tot * v.tank_rat[1];
	float m0 = flt[0].m_fuel[0], m1 = flt[0].m_fuel[1];
	float a0 = c0 != 0.0f ? fltlim(135.0f - 90.0f * m0 / c0, 45.0f, 135.0f) : 90.0f;
	float a1 = c1 != 0.0f ? fltlim(-135.0f + 90.0f * m1 / c1, -135.0f, -45.0f) : -90.0f;
	if (!std::isfinite(a0)) a0 = 90.0f;
	if (!std::isfinite(a1)) a1 = -90.0f;
	OLD_plot_INS_needle(-34, 0, a0, 36);
	OLD_plot_INS_needle(34, 0, a1, 36);
	OLD_clip_end();
}

// Whole seconds of a time, held within what the text shows.
int whole(float t) { return std::isfinite(t) ? (int)fltlim(t, -1e8f, 1e8f) : 0; }

// At least two digits, a leading minus when negative.
std::string two_digits(int n)
{
	std::string d = std::to_string(n < 0 ? -(long long)n : (long long)n);
	if (d.size() < 2) d = "0" + d;
	return n < 0 ? "-" + d : d;
}

}  // namespace

void OLD_small_reset()
{
	old_thermo::metric_units = 0;
	timer_mode = 0;
}

void OLD_update_mini_eng(int en)
{
	int k = ins_type;
	en = intlim(en, 0, 7);
	if ((k >= 404 && k <= 410) || k == 465) return digital_readout(k, en);
	if (k == 352 || k == 353) return linear_thermometer(k);
	if ((k >= 324 && k <= 328) || k == 412 || k == 347) return square_gauge(k, en);
}

void OLD_update_fuel(int* fen)
{
	int k = ins_type;
	float now, max;
	select_tank(fen, &now, &max);
	crt_fuel_rat = fuel_ratio(now, max);
	const veh_struct& v = veh[0];
	if (k == 347) OLD_update_mini_eng(0);
	if (k == 348) {
		int c = crt_fuel_en;
		float a = custom(c) ? interp(v.cus_rnd_lo_val[c], v.cus_rnd_lo_ang[c], v.cus_rnd_hi_val[c], v.cus_rnd_hi_ang[c], crt_fuel_rat, 0)
		                    : interp(0.0f, -135.0f, 1.0f, 135.0f, crt_fuel_rat, 0);
		OLD_plot_INS_needle(0, 0, a, 51);
	}
	if (k == 350 && power_on()) OLD_number(43, -19, 0, now * con.kgstolbs, 6, 0, 0, 112);
	if (k == 349) twin_fuel();
	*fen += k == 349 ? 2 : 1;
}

void OLD_update_thermo()
{
	int k = ins_type;
	if (k == 352 || k == 353) return OLD_update_mini_eng(0);
	if (!power_on()) return;
	if (OLD_but_mouse_region(17, -8, 33, 8, 0)) old_thermo::metric_units = old_thermo::metric_units ? 0 : 1;
	float t = old_thermo::metric_units ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
	OLD_number(0, -10, -3, t, 3, 0, 1, 115);
	OLD_text(0, 10, -3, old_thermo::metric_units ? "C" : "F", 9999, 115);
}

void OLD_update_timer()
{
	if (!power_on()) return;
	int k = ins_type;
	bool chrono = k == 345 || k == 346;
	bool ga = k == 343 || k == 345;
	float yb = chrono ? -25.0f : -10.0f;
	if (OLD_but_mouse_region(-23, yb - 8, -7, yb + 8, 0)) timer_mode = (timer_mode + 1) % 2;
	if (OLD_but_mouse_region(7, yb - 8, 23, yb + 8, 0) && timer_mode == 0) {
		if (mnw.timer_running) mnw.timer_running = 0;
		else if (mnw.timr_time == 0.0f) mnw.timer_running = 1;
		else mnw.timr_time = 0.0f;
	}
	std::string text;
	if (timer_mode == 0) {
		int t = whole(mnw.timr_time);
		text = two_digits(t / 60) + ":" + two_digits(t % 60);
	} else {
		float lt = std::isfinite(mnw.locl_time) ? fltlim(mnw.locl_time, -1e8f, 1e8f) : 0.0f;
		int hours = (int)(lt / 3600.0f);
		int minutes = (int)(lt / 60.0f - (float)hours * 60.0f);
		text = two_digits(hours) + ":" + two_digits(minutes);
	}
	OLD_text(ga ? 0 : 43, -15, 4 * ins_size, text.c_str(), 9999, ga ? 115 : 113);
}
