// The legacy angle-of-attack instruments, thruster buttons, cabin pressurisation controls and
// gauges, water column and knots/Mach button.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

namespace {

// A cabin knob: the change this frame, minus below-left of the diagonal through its centre.
float knob(float cx, float cy, float s, float r1, float r2)
{
	if (!OLD_in_ins_box(cx - s, cy - s, cx + s, cy + s)) return 0.0f;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = r1;
	if (mnw.delay_dragging) step = r2 * mnw.prd_FM;
	float dx = mnw.mx - (mnw.win_x + cx * ins_size), dy = mnw.my - (mnw.win_y + cy * ins_size);
	if (dx + dy < 0) return mnw.cursor_type = 4, -step;
	if (dx + dy > 0) return mnw.cursor_type = 5, step;
	return 0.0f;
}

// The outside density at which the cabin, at its selected altitude, holds the greatest
// differential; the highest allowable altitude is searched one step a frame toward it.
void max_altitude_step()
{
	float sigma_cabin = find_standard_rho(env.planet, stg.cabin_alt_set_ft * con.fttomtrs) / con.sl_r_met;
	float press_in_cabin = sigma_cabin * 101325.0f;
	float press_outside = press_in_cabin - veh[0].max_press_diff;
	float rho_outside = con.sl_r_met * (press_outside / 101325.0f);
	float rho_found = find_standard_rho(env.planet, stg.max_allowable_alt_ft * con.fttomtrs);
	float next = stg.max_allowable_alt_ft + 5000.0f * (rho_found - rho_outside);
	// A value from nowhere (a damaged preferences file) starts the search again from the ground.
	stg.max_allowable_alt_ft = std::isfinite(next) ? fltlim(next, 0, 100000) : 0.0f;
}

}  // namespace

void OLD_update_AOA()
{
	const flt_struct& f = flt[0];
	float alpha_use = f.alpha * fltlim(f.V_msc * f.V_msc, 0, 1);
	switch (ins_type) {
	case 89:
		OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, alpha_use * fltlim(f.V_msc, 0, 1), 1, 5, 10, 2, 0, 110);
		return;
	case 378: return OLD_plot_INS_needle(0, 0, 90.0f - 6.0f * fltlim(alpha_use, -30, 30), 35);
	case 437: {
		float vso = veh[0].Vso_kts;
		if (!(0.2f * vso <= f.v_ind_kts && f.v_ind_kts <= 2.0f * vso)) return;
		float opt = 0.6f * veh[0].stall_warn_aoa;
		if (alpha_use > opt + 1) OLD_plot_INS_handle(0, 19 * ins_size, 0);
		if (opt - 2 <= alpha_use && alpha_use <= opt + 2) OLD_plot_INS_handle(0, 0, 1);
		if (alpha_use < opt - 1) OLD_plot_INS_handle(0, -19 * ins_size, 2);
		return;
	}
	}
}

void OLD_update_rocket(int p, int joy_sel, float dt)
{
	if (joy_sel > 0) ins_type = joy_sel;
	int pressed = OLD_but_mouse_region(-12, -12, 12, 12, 1);
	if (!pressed && joy_sel <= 0) return;
	if (p < 0 || p >= ACF_MAX) return;
	flt[p].rocket_mode = ins_type;
	flt[p].rocket_timeout = mnw.totl_time + dt;
}

void OLD_update_cabin_press()
{
	switch (ins_type) {
	case 418: {
		float v = stg.cabin_alt_set_ft + knob(0, -19, 15, 10, 250);
		stg.cabin_alt_set_ft = std::isfinite(v) ? fltlim(v, 0, 12500) : 0.0f;
		max_altitude_step();
		OLD_plot_solid_tape_group(-15, 19, stg.cabin_alt_set_ft * 0.01f, 3);
		OLD_plot_solid_tape_group(-15, 1, stg.max_allowable_alt_ft * 0.01f, 3);
		return;
	}
	case 419: {
		float v = stg.cabin_vvi_set_fpm + knob(0, 0, 20, 0.1f, 2.5f);
		stg.cabin_vvi_set_fpm = std::isfinite(v) ? fltlim(v, 250, 2500) : 250.0f;
		OLD_plot_INS_needle(0, 0, (stg.cabin_vvi_set_fpm - 250.0f) * 0.12f - 135.0f, 52);
		return;
	}
	case 420: {
		float keep = flt[0].h_ind_ft;
		flt[0].h_ind_ft = stg.cabin_alt_act_ft;
		OLD_update_altitude();
		flt[0].h_ind_ft = keep;
		return;
	}
	case 421: {
		float keep = flt[0].vvi_ind_fpm;
		flt[0].vvi_ind_fpm = stg.cabin_vvi_act_fpm;
		OLD_update_VVI();
		flt[0].vvi_ind_fpm = keep;
		return;
	}
	}
}

void OLD_update_water_quan()
{
	if (tot_volt_avail() <= 0.1f) return;
	// No full load (no water tank) shows no lamp rather than a quotient without a value.
	float full = veh[0].m_jettison;
	int n = full > 0.0f ? intlim(intround(9.0f * flt[0].m_jettison / full), 0, 9) : 0;
	ins_type = 22;
	for (int j = 0; j < n; j++) OLD_plot_INS_handle(0, (-30.0f + 7.5f * j) * ins_size, 1);
}

void OLD_update_but_knots_mach(int auto_call)
{
	if (!auto_call && !OLD_but_mouse_region(-10, -10, 10, 10, 0)) return;
	float k = con.lcl_a * con.msctokts * fltlim(std::sqrt(fltlim(con.lcl_sig, 0, 1e30f)), 0.01f, 1.0f);
	if (!(k > 0.0f)) return;  // no speed of sound: the unit stays as it is
	if (nav.km_is_mach == 0) nav.km_is_mach = 1, nav.asi_hold_kts_mac /= k;
	else nav.km_is_mach = 0, nav.asi_hold_kts_mac *= k;
}
