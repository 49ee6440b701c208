// Engine state of the user's aircraft, one force sub-step at a time: fuel supply from the tanks,
// ignition and combustion, the air the engine breathes, manifold pressure, mixture, the
// temperatures, the starter and the bus, the spools and shaft torque, fuel flow, oil, and the
// battery loads; and the share of each generator's output that is available.
#include <cmath>

#include "flight/ENG_levers.h"
#include "flight/PROPEL.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

const int FAILED = 6;

// Quantities one call works with, passed from step to step.
struct eng_work {
	int en, kind;
	float r;             // engine speed over its red line
	int got_milk;        // fuel reaches the engine
	float flow_rat, powr_rat, temp_rat;
	float eff_throttle;
	float star_torque_rat;
	int starter_on;
};

inline bool is_prop_kind(int t) { return (t >= 0 && t <= 3) || t == 8; }
inline bool is_recip(int t) { return t == 0 || t == 1; }
inline bool is_turbine(int t) { return t == 2 || t == 8 || t == 4 || t == 5; }
inline bool is_jet(int t) { return t == 4 || t == 5; }
inline bool is_rocket(int t) { return t == 6 || t == 7; }

// Powers of signed quantities keep the sign; 0 stays 0.
float spow(float x, float e)
{
	if (x > 0.0f) return powf(x, e);
	if (x < 0.0f) return -powf(-x, e);
	return 0.0f;
}
float ssqrt(float x) { return spow(x, 0.5f); }
float scube(float x) { return x * x * x; }
float sgn(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// First-order lag of rate k (per second) over this sub-step.
float lag(float old, float target, float k)
{
	float kdt = k * mnw.prd_FM;
	return (1.0f - kdt) * old + kdt * target;
}

// 3. The fullest loaded external fuel tank (lowest slot on a tie), or -1.
int external_tank()
{
	const veh_struct& v = veh[0];
	int best = -1;
	float most = 0.0f;
	for (int s = 0; s < 24; s++) {
		const wpn_struct& w = v.wpn[s];
		if (w.type != 23) continue;                   // loaded external fuel tanks only
		if (w.free_flyer && w.action_mode) continue;  // released
		if (w.fuel_warhead_mass_now > most) {
			most = w.fuel_warhead_mass_now;
			best = s;
		}
	}
	return best;
}

// 3. The internal tank the selector names (4: the fullest, lower index on a tie), or -1 when it
// names none or the tank is empty. Only 1 to 4 name a tank.
int selected_tank()
{
	const flt_struct& f = flt[0];
	int sel = stg.fuel_tank_sel, t = -1;
	if (sel >= 1 && sel <= 3) t = sel - 1;
	if (sel == 4) {
		t = 0;
		for (int k = 1; k < 3; k++)
			if (f.m_fuel[k] > f.m_fuel[t]) t = k;
	}
	if (t < 0 || !(f.m_fuel[t] > 0.0f)) return -1;
	return t;
}

void fuel_supply(eng_work& w, int burn_fuel)
{
	flt_struct& f = flt[0];
	veh_struct& v = veh[0];
	int en = w.en;
	if (w.kind == 3) {
		w.got_milk = 1;  // electric: no fuel needed
		return;
	}
	int drop = external_tank();
	int tank = drop < 0 ? selected_tank() : -1;
	int source = drop >= 0 || tank >= 0;
	int pumped = f.fail_stat[110 + en] != FAILED || stg.fuel_pump[en];
	w.got_milk = f.CONT_mixt[en] > 0.025f && pumped && source;
	if (!(source && burn_fuel && mnw.puff1)) return;

	// One second's flow, taken once a second in the first sub-step; a negative flow takes nothing.
	float take = fltmax2(f.ENGN_FF_kgs[en], 0.0f);
	if (drop >= 0) {
		wpn_struct& x = v.wpn[drop];
		x.fuel_warhead_mass_now = fltmax2(x.fuel_warhead_mass_now - take, 0.0f);
		x.total_weapon_mass_now = x.total_weapon_mass_max - x.fuel_warhead_mass_max + x.fuel_warhead_mass_now;
	} else {
		f.m_fuel[tank] = fltmax2(f.m_fuel[tank] - take, 0.0f);
	}
}

void combustion(eng_work& w)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en, t = w.kind;
	int& on = f.ENGN_burning_fuel[en];
	if (t == 3 || is_rocket(t)) on = w.got_milk;
	if (is_recip(t)) {
		on = w.got_milk;
		if (f.CONT_ignition[en] == 0) on = 0;
		if (t == 0 && f.ENGN_carb_ice[en] > 0.5f) on = 0;  // only a carburettor ices
		if (f.ENGN_tacrad[en] < 0.25f * v.RSC_idlespeed_ENGN) on = 0;
		if (f.CONT_mixt[en] < f.ENGN_sigma[en] - 0.5f) on = 0;  // too lean for the air
	}
	if (is_turbine(t)) {
		if (stg.igniter[en]) on = 1;  // a lit turbine keeps burning without its igniter
		if (!w.got_milk || f.ENGN_N2_[en] < 1.0f) on = 0;
	}
	if (f.fail_stat[54 + en] == FAILED || f.fail_stat[62 + en] == FAILED) on = 0;

	float& b = f.ENGN_burning_rat[en];
	if (!on) {
		b = 0.0f;
		return;
	}
	float intro = is_prop_kind(t) ? v.fuel_intro_time_prop : v.fuel_intro_time_jet;
	if (intro > 0.0f) b = fltlim(b + mnw.prd_FM / intro, 0.0f, 1.0f);
	else b = 1.0f;  // no build-up time: combustion is up at once
}

// Boost over the local density ratio held to lo..hi, faded out in thin air below 0.1.
float boost(float lo, float hi)
{
	float s = con.lcl_sig;
	float b = fltlim(1.0f - s, lo, hi);
	if (s < 0.1f) b *= fltlim((s - 0.1f) * 10.0f + 1.0f, 0.0f, 1.0f);
	return b;
}

void manifold_pressure(const eng_work& w, float sigma)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en;
	float run;
	if (v.RSC_idlespeed_ENGN != 0.0f) run = fltlim(f.ENGN_tacrad[en] / v.RSC_idlespeed_ENGN, 0.0f, 1.0f);
	else run = f.ENGN_tacrad[en] > 0.0f ? 1.0f : 0.0f;  // no idle speed: running once it turns
	float running = (1.05f - 0.1f * w.r) * (0.7f * f.CONT_thro_use[en] + 0.3f) * v.MP_max * sigma *
	                (con.sl_T_cel + 273.15f) / 288.15f;
	float shut = con.lcl_P_pas * con.pasto_hg;
	f.ENGN_MPR[en] = lag(f.ENGN_MPR[en], shut + run * (running - shut), 1.0f);
}

void air_density(const eng_work& w)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en, t = w.kind;
	float& sigma = f.ENGN_sigma[en];
	if (t == 3 || is_rocket(t)) sigma = 1.0f;
	if (is_jet(t)) {
		float s = con.lcl_sig, M = f.Mach;
		sigma = s + boost(0.0f, v.max_boost_pas_jet / 101325.0f);
		if (t == 5) sigma -= M * 0.5f * s * s;
		else sigma += fltlim(M, 0.0f, 1.0f) * 0.2f * s;
		if (M > 1.0f) sigma *= 2.4f * M * M / (0.4f * M * M + 2.0f);  // behind a normal shock
		float d = M - v.max_mach_eff;
		if (d > 0.0f) sigma /= 5.0f * d + 1.0f;
	}
	if (is_recip(t) || t == 2 || t == 8) {
		float ram = f.Qstatic * 0.75f / 101325.0f;
		float turbo = v.max_boost_pas_prop / 101325.0f + ram;
		sigma = con.lcl_sig + boost(ram, turbo);
		if (t == 0) sigma *= (1.0f - 0.1f * f.CONT_heat[en]) * (1.0f - f.ENGN_carb_ice[en]);
		if (is_recip(t) && (f.CONT_ignition[en] == 1 || f.CONT_ignition[en] == 2)) sigma *= 0.85f;
		sigma *= fltlim(1.0f - f.inlet_ice, 0.0f, 1.0f);
	}
	if (is_recip(t)) manifold_pressure(w, sigma);
	if (sigma < 0.0f) sigma = 0.0f;
}

void mixture(eng_work& w)
{
	flt_struct& f = flt[0];
	int en = w.en, t = w.kind;
	w.flow_rat = w.powr_rat = w.temp_rat = 0.0f;
	if (!f.ENGN_burning_fuel[en]) return;
	float thro = f.CONT_thro_use[en];
	if (t == 3 || is_rocket(t)) w.flow_rat = w.powr_rat = w.temp_rat = 1.0f;
	if (is_recip(t)) {
		float best = f.ENGN_sigma[en] - 0.4f + 0.2f * w.r;
		if (veh[0].drive_by_wire_EQ) f.CONT_mixt[en] = best;
		float m = f.CONT_mixt[en], dm = m - best;
		float loss = m <= best ? 2.0f * dm * dm : 0.1f * fabsf(dm);
		w.flow_rat = fltlim(m + 1.0f - best, 0.0f, 2.0f);
		w.powr_rat = fltlim(1.0f - loss, 0.0f, 2.0f);
		w.temp_rat = fltlim((0.85f - 0.4f * fabsf(dm)) * sqrtf(fltmax2(0.5f * thro + 0.5f, 0.0f)), 0.0f, 2.0f);
	}
	if (is_turbine(t)) {
		w.flow_rat = w.powr_rat = 1.0f;
		float min_N2 = t == 8 ? 8.0f : 10.0f, N2 = f.ENGN_N2_[en];
		float start = N2 > 0.0f ? fltlim(min_N2 / N2, 0.0f, 2.0f) : (N2 == 0.0f ? 2.0f : 0.0f);
		float n = N2 / 100.0f;
		float run = 0.36f * thro + 0.12f - 0.15f * n * n;
		if (thro > 0.9f) run += 3.4f * (thro - 0.9f);
		run = fltlim(run, 0.0f, fltlim(1.0f - start, 0.0f, 1.0f));
		w.temp_rat = start + run;
	}
}

void temperatures(const eng_work& w)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en;
	float TF = con.lcl_T_cel * 1.8f + 32.0f;
	float egt0 = f.ENGN_EGT[en], cht0 = f.ENGN_CHT[en];
	f.ENGN_EGT[en] = lag(egt0, w.temp_rat * v.max_EGT + TF - 59.0f, 1.0f);
	f.ENGN_ITT[en] = lag(f.ENGN_ITT[en], w.temp_rat * v.max_ITT + TF - 59.0f, 1.0f);

	// The heads follow the exhaust, cooled by the air through the cowl; a design without an
	// exhaust or head limit gives no heating share.
	float cht = v.max_EGT != 0.0f ? egt0 / v.max_EGT * v.max_CHT : 0.0f;
	if (is_prop_kind(w.kind)) cht -= (f.AV_sig_kts + f.POINT_DVinc[en]) - v.V_ref_ms * con.msctokts;
	cht += con.sl_T_cel - 15.0f;
	cht -= (f.CONT_cowl[en] - 0.5f) * 50.0f;
	cht += TF - 59.0f;
	f.ENGN_CHT[en] = lag(cht0, cht, 0.01f);

	float oil = v.max_CHT != 0.0f ? v.max_OILT * cht0 / (v.max_CHT * fltmax2(0.01f, con.lcl_sig)) : 0.0f;
	f.ENGN_OILT[en] = lag(f.ENGN_OILT[en], oil + TF - 59.0f, 0.02f);
}

float kind_idle(int t)
{
	if (is_recip(t)) return 0.23f;
	if (t == 8) return 0.19f;
	if (t == 2) return 0.22f;
	if (is_jet(t)) return 0.27f;
	return 0.0f;
}

float kind_starter_torque(int t)
{
	float loss = veh[0].trans_loss;
	if (is_recip(t)) return loss + 0.35f;
	if (t == 8) return loss + 0.1f;
	if (t == 2) return 0.05f;
	if (is_jet(t)) return 0.1f;
	return 0.0f;
}

void effective_throttle(eng_work& w)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en;
	float idle = kind_idle(w.kind) * v.idle_rat[stg.idle_speed[en] ? 1 : 0];
	w.eff_throttle = (1.0f - idle) * f.CONT_thro_use[en] + idle;
	// Drive by wire governs the engine between idle speed and red line (no red line: no governor).
	if (v.drive_by_wire_EQ && is_prop_kind(w.kind) && v.RSC_redline_ENGN != 0.0f) {
		float tac = f.ENGN_tacrad[en];
		if (tac < v.RSC_idlespeed_ENGN) w.eff_throttle += 5.0f * (v.RSC_idlespeed_ENGN - tac) / v.RSC_redline_ENGN;
		if (tac > v.RSC_redline_ENGN) w.eff_throttle += 5.0f * (v.RSC_redline_ENGN - tac) / v.RSC_redline_ENGN;
	}
}

// Bus voltage 0..1: the batteries, or with the battery off the turbines' generators.
float bus_volts()
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (f.fail_stat[44] == FAILED) return 0.0f;
	int n = intlim(intmax2(v.num_engines, 1), 1, 8);
	float sum = 0.0f;
	for (int i = 0; i < n; i++) {
		if (stg.battery) sum += f.ENGN_bat_volt[i];
		else if (is_turbine(v.engn_type[i]) && stg.generator[i]) sum += f.ENGN_N1_[i] / 15.0f;
	}
	return fltlim(sum, 0.0f, 1.0f);
}

void starter(eng_work& w)
{
	w.star_torque_rat = 0.0f;
	if (bus_volts() > 0.1f && w.starter_on)
		w.star_torque_rat = kind_starter_torque(w.kind) * flt[0].ENGN_bat_volt[w.en] * veh[0].starter_rat;
}

// Gas-generator spool: the fuel control drives toward the N it aims at, the air windmills it,
// the bearings drag, the starter turns it. Returns the new speed, percent.
float spool(const eng_work& w, float N, float N1_for_glide, float gliding_k)
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en;
	float sigma = f.ENGN_sigma[en];
	if (!(v.spool_time_jet != 0.0f)) return N;  // no spool time: the spool keeps its speed
	float fadec_N = spow(w.eff_throttle * f.ENGN_burning_rat[en], 0.33f) * 100.0f;
	float n = N / 100.0f;
	float Q = sigma * n * n;
	float glide = fltmax2((f.AV_msc * gliding_k - N1_for_glide) * 0.015f * sigma, 0.0f);
	float bearing = fltlim((f.ENGN_oil_lube_rat[en] - 1.0f) * -1.995f + 0.005f, 0.005f, 2.0f) *
	                fltlim(N, -1.0f, 1.0f);
	float drive = fltlim(((fadec_N - N) + 10.0f * w.eff_throttle) / 10.0f, 0.0f, 2.0f);
	return N + ((Q * drive + glide) - (Q + bearing) + w.star_torque_rat) / v.spool_time_jet * mnw.prd_FM * 75.0f;
}

void spools_and_torque(const eng_work& w)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int en = w.en, t = w.kind;
	float r = w.r, sigma = f.ENGN_sigma[en];
	float thro = f.CONT_thro_use[en];
	if (is_rocket(t)) {
		f.ENGN_N2_[en] = f.ENGN_N1_[en] = w.powr_rat * ssqrt(thro) * 100.0f;
		return;
	}
	if (is_jet(t)) {
		float N2 = spool(w, f.ENGN_N2_[en], f.ENGN_N1_[en], t == 5 ? 0.15f : 0.05f);
		f.ENGN_N2_[en] = N2;
		f.ENGN_N1_[en] = scube(N2 / 100.0f) * 100.0f;
		return;
	}
	if (t == 2) {
		// Free turbine: the gas generator spools on its own; the power turbine turns with the shaft.
		float N1 = spool(w, f.ENGN_N1_[en], f.ENGN_N1_[en], 0.25f);
		f.ENGN_N1_[en] = N1;
		f.ENGN_N2_[en] = 100.0f * r;
		f.ENGN_TRQ_nm[en] = (1.51f * scube(N1 / 100.0f) - 0.5f * scube(r) -
		                     0.01f * fltlim(100.0f * r, -1.0f, 1.0f)) * v.trq_max_eng * sigma;
		return;
	}
	if (!(is_recip(t) || t == 8 || t == 3)) return;  // no such kind: nothing turns
	float rpm_driv = 1.0f - fabsf(r - 1.0f);
	float turn = fltlim(100.0f * r, -1.0f, 1.0f);
	float driv, drag;
	if (t == 3) {
		driv = w.eff_throttle * 1.01f * w.powr_rat;
		drag = turn * 0.01f;
	} else if (t == 8) {
		driv = spow(rpm_driv, 0.2f) * 1.25f * w.eff_throttle * w.powr_rat;
		drag = turn * 0.01f + sgn(r) * r * r * 0.24f * sigma;
	} else {
		driv = spow(rpm_driv, 0.2f) * 1.3f * w.eff_throttle * w.powr_rat;
		drag = turn * 0.15f + sgn(r) * r * r * 0.15f * sigma;
	}
	f.ENGN_N1_[en] = f.ENGN_N2_[en] = fltmax2(100.0f * r, 0.0f);
	float dry = (1.0f - f.ENGN_oil_lube_rat[en]) * fltlim(100.0f * r, -10.0f, 10.0f);
	f.ENGN_TRQ_nm[en] = (driv - (dry + drag) + w.star_torque_rat) * v.trq_max_eng;
}

void fuel_flow(const eng_work& w)
{
	flt_struct& f = flt[0];
	int en = w.en, t = w.kind;
	if (net.getting_ff) return;
	float target = 0.0f;
	if (w.got_milk) {
		if (t == 7)  // one rocket per blade
			target = fuelburn_kgpersec(get_rocket_thrust(en), en) * w.flow_rat * veh[0].num_blades[en];
		else if (is_prop_kind(t))
			target = fuelburn_kgpersec(f.ENGN_power[en], en) * w.flow_rat;
		else
			target = fuelburn_kgpersec(f.POINT_thrust[en], en) * w.flow_rat;
	}
	f.ENGN_FF_kgs[en] = lag(f.ENGN_FF_kgs[en], target, 5.0f);
}

void oil(const eng_work& w)
{
	flt_struct& f = flt[0];
	int en = w.en, t = w.kind;
	float dt = mnw.prd_FM;
	float pump = is_rocket(t) ? 1.0f : (is_jet(t) ? f.ENGN_N2_[en] / 100.0f : w.r);
	if (f.fail_stat[102 + en] == FAILED) {
		f.ENGN_OILP[en] *= 1.0f - dt;
		f.ENGN_oil_lube_rat[en] = fltlim(f.ENGN_oil_lube_rat[en] - dt / 240.0f, 0.0f, 1.0f);
	} else {
		f.ENGN_OILP[en] = lag(f.ENGN_OILP[en], veh[0].max_OILP * 0.5f * ssqrt(pump), 1.0f);
		f.ENGN_oil_lube_rat[en] = 1.0f;
	}
}

// Electrical loads that are switched on, as shares of the battery's rating. The inverter
// share counts once while either inverter is on.
float switched_loads(const eng_work& w)
{
	const flt_struct& f = flt[0];
	float s = 0.001f;
	if (stg.avionics) s += 0.001f;
	if (stg.ice_all) s += 0.02f;
	if (stg.ice_pitot_heat) s += 0.02f;
	if (stg.ice_auto_ignite) s += 0.05f;
	if (stg.ice_inlet_heat) s += 0.05f;
	if (stg.ice_prop_heat) s += 0.05f;
	if (stg.ice_surf_heat) s += 0.05f;
	if (stg.ice_window_heat) s += 0.05f;
	if (stg.inverter[0] || stg.inverter[1]) s += 0.005f;
	if (f.nav_lite) s += 0.005f;
	if (f.bea_lite) s += 0.005f;
	if (f.str_lite) s += 0.05f;
	if (f.lan_lite) s += 0.05f;
	if (f.tax_lite) s += 0.05f;
	if (w.starter_on) s += 0.75f;
	return s;
}

void battery_loads(const eng_work& w)
{
	flt_struct& f = flt[0];
	int en = w.en;
	f.ENGN_bat_amp[en] = 0.0f;
	if (!(bus_volts() > 0.1f && f.ENGN_bat_volt[en] > 0.0f)) return;
	float u = 1.0f / fltmax2(veh[0].battery_rat, 0.01f);
	f.ENGN_bat_amp[en] -= u * switched_loads(w);
}

}  // namespace

void init_engine_specs(int en, int burn_fuel)
{
	if (en < 0 || en > 7) return;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	eng_work w{};
	w.en = en;
	w.kind = v.engn_type[en];

	// 1, 2. Speed ratio; the starter closes both magnetos.
	w.r = f.ENGN_tacrad[en] / (v.RSC_redline_ENGN > 1.0f ? v.RSC_redline_ENGN : 1.0f);
	w.starter_on = mnw.totl_time < stg.start_time[en];
	if (w.starter_on && f.CONT_ignition[en] == 0) f.CONT_ignition[en] = 3;

	fuel_supply(w, burn_fuel);    // 3
	combustion(w);                // 4, 5
	air_density(w);               // 6
	mixture(w);                   // 7
	temperatures(w);              // 8
	w.flow_rat *= f.ENGN_burning_rat[en];  // 9
	w.powr_rat = f.ENGN_burning_rat[en] * f.ENGN_sigma[en] * w.powr_rat;
	effective_throttle(w);        // 10
	starter(w);                   // 11
	spools_and_torque(w);         // 12
	fuel_flow(w);                 // 13
	oil(w);                       // 14
	battery_loads(w);             // 15
}

float gen_avail(int en)
{
	if (en < 0 || en > 7) return 0.0f;
	if (!stg.generator[en] || flt[0].fail_stat[118 + en] == FAILED) return 0.0f;
	if (is_rocket(veh[0].engn_type[en])) return 1.0f;
	return fltlim(flt[0].ENGN_N1_[en] * 0.05f, 0.0f, 1.0f);
}
