// Stormscope, barometric and DME distance displays, and the small systems gauges: cabin
// pressurisation selectors and gauges, the water-load bar, suction and the synchroscope.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_systems.h"

namespace {

const int STRIKES = 30;
float strike_X[STRIKES], strike_Z[STRIKES], strike_t_exp[STRIKES];
int next_strike = 0, o_inprog = 0;
float sync_ang = 0.0f;  // synchroscope disc, degrees in 0 to 360

bool instrument_power() { return tot_volt_avail() > 0.1f; }

}  // namespace

void update_stormscope()
{
	if (stg.avionics && instrument_power()) {
		int n_inprog = atm.strike_stop_time > mnw.totl_time;
		if (n_inprog && !o_inprog) {
			next_strike = (next_strike + 1) % STRIKES;
			strike_X[next_strike] = atm.strike_xyz[0][0][0];
			strike_Z[next_strike] = atm.strike_xyz[0][0][2];
			strike_t_exp[next_strike] = mnw.totl_time + 120.0f;
		}
		o_inprog = n_inprog;
		for (int i = 0; i < STRIKES; i++) {
			if (!(strike_t_exp[i] > mnw.totl_time)) continue;
			float dx = (float)(strike_X[i] - flt[0].dob_x);
			float dy = (float)(flt[0].dob_z - strike_Z[i]);
			float dis = std::sqrt(dx * dx + dy * dy) * con.mtrstonm;
			if (!(dis < 44.0f)) continue;
			float c = std::atan2(dx, dy) - flt[0].psi * con.degtorad;
			plot_ins_overlay(dis * std::sin(c), dis * std::cos(c), 0, 0, 1, 1, 0, 1);
		}
	}
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}

void update_baro_pressdig()
{
	if (!instrument_power()) return;
	float v = nav.baro_setting_HG * (con.metric_press ? con.hg_tomil : 100.0f);
	NUM_plot_value(v, -10, -1, 4, 0, 0, 4);
}

void update_dme_dig_disp()
{
	int w = (ins_type == 547 || ins_type == 549) ? 1 : 0;
	float d = nav.dme_dist_nm[w];
	if (!std::isfinite(d)) d = 0.0f;
	if (ins_type == 546 || ins_type == 547) NUM_plot_value(d, -13, 0, 3, 1, 0, 4);
	else plot_solid_0_10_vert(0, 0, d * 10.0f, 4, 0, 1, 0);
}

// ---------------------------------------------------------------- cabin pressurisation

namespace {

// One relaxation step of the highest aircraft altitude at which the selected cabin altitude
// can still be held with the design's pressure differential.
void max_altitude_step()
{
	float rho_set = find_standard_rho(env.planet, stg.cabin_alt_set_ft * con.fttomtrs);
	float p_in = rho_set / con.sl_r_met * 101325.0f;
	float p_out = p_in - veh[0].max_press_diff;
	float rho_out = con.sl_r_met * p_out / 101325.0f;
	float found = find_standard_rho(env.planet, stg.max_allowable_alt_ft * con.fttomtrs);
	float next = stg.max_allowable_alt_ft + (found - rho_out) * 5000.0f;
	stg.max_allowable_alt_ft = std::isfinite(next) ? fltlim(next, 0.0f, 100000.0f) : 0.0f;
}

float held(float v, float lo, float hi) { return std::isfinite(v) ? fltlim(v, lo, hi) : lo; }

}  // namespace

void update_cabin_press()
{
	switch (ins_type) {
	case 418:
		stg.cabin_alt_set_ft = held(stg.cabin_alt_set_ft + but_scroll(0, 0, -19, 15, 50, 500, 1), 0, 12500);
		// One step a frame; a redraw of the same moment (no frame period) leaves it.
		if (mnw.prd_FM > 0.0f) max_altitude_step();
		plot_solid_0_10_vert(4, 20, stg.cabin_alt_set_ft * 0.01f, 3, 0, 2, 0);
		plot_solid_0_10_vert(4, 2, stg.max_allowable_alt_ft * 0.01f, 3, 1, 2, 0);
		break;
	case 419: {
		// A single click does nothing: the rate selector moves only while held.
		float step = mnw.delay_dragging ? but_scroll(0, 0, 0, 25, 0, 1000, 1) : but_scroll(0, 0, 0, 25, 0, 0, 0);
		stg.cabin_vvi_set_fpm = held(stg.cabin_vvi_set_fpm + step, 250, 2500);
		plot_ins_overlay(0, 0, (stg.cabin_vvi_set_fpm - 250.0f) * 0.12f - 135.0f, 0, 1, 0, 1, 2);
		break;
	}
	case 420: {
		float alt = std::isfinite(stg.cabin_alt_act_ft) ? stg.cabin_alt_act_ft : 0.0f;
		plot_ins_overlay(0, 0, alt * 0.036f, 1, 2, 0, 1, 2);
		plot_ins_overlay(0, 0, alt * 0.36f, 0, 2, 0, 1, 2);
		plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
		break;
	}
	case 421: {
		float r = std::isfinite(stg.cabin_vvi_act_fpm) ? stg.cabin_vvi_act_fpm / 4000.0f : 0.0f;
		float a = (r < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(r), 0.6f) * 170.0f;
		plot_ins_overlay(0, 0, fltlim(a, -155, 155) - 90.0f, 0, 1, 0, 1, 2);
		plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
		break;
	}
	case 499: {
		// Below 0 ft the power law has no real value: the needle rests at 0 degrees.
		float k = std::isfinite(stg.cabin_alt_act_ft) ? std::fmax(stg.cabin_alt_act_ft / 1000.0f, 0.0f) : 0.0f;
		plot_ins_overlay(0, 0, 10.0f * std::pow(k, 1.1f - 0.004f * k), 0, 2, 0, 1, 2);
		plot_ins_overlay(0, 0, held(0.033f * stg.cabin_alt_set_ft, 0, 330), 1, 2, 0, 1, 2);
		break;
	}
	}
}

void update_water_quan()
{
	for (int i = 0; i < 10; i++) plot_ins_overlay(6.0f * i - 26, 0, 0, 0, 2, 0, 0, 1);
	// Without jettisonable load there is nothing to show: no segment, and no division by zero.
	if (instrument_power() && veh[0].m_jettison > 0.0f) {
		float r = flt[0].m_jettison / veh[0].m_jettison;
		int n = std::isfinite(r) ? intlim(intround(10.0f * fltlim(r, 0.0f, 1.0f)), 0, 10) : 0;
		for (int i = 0; i < n; i++) plot_ins_overlay(6.0f * i - 26, 0, 0, 1, 2, 1, 0, 1);
	}
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
}

void update_suction()
{
	float v = std::isfinite(flt[0].vacuum) ? flt[0].vacuum : 0.0f;
	plot_ins_overlay(0, 0, v * 225.0f - 180.0f, 0, 1, 0, 1, 2);
}

void update_engine_sync()
{
	// The difference is added once a frame; a redraw of the same moment turns nothing.
	float d = flt[0].POINT_tac_rad[1] - flt[0].POINT_tac_rad[0];
	if (std::isfinite(d) && mnw.prd_FM > 0.0f) sync_ang = std::fmod(sync_ang + d, 360.0f);
	if (sync_ang < 0.0f) sync_ang += 360.0f;
	plot_ins_overlay(0, 0, sync_ang, 0, 1, 0, 1, 2);
}

void SYSTEMS_gauges_reset_memory()
{
	for (int i = 0; i < STRIKES; i++) strike_X[i] = strike_Z[i] = strike_t_exp[i] = 0.0f;
	next_strike = o_inprog = 0;
	sync_ang = 0.0f;
}

float SYNC_angle() { return sync_ang; }
