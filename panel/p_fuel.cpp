// Fuel gauges (each slot shows the next tank: the internal tanks, then the drop tanks) and the
// outside-air thermometers.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauge_law.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "flight/ELEC_bus.h"

int crt_fuel_en = 18;
float crt_fuel_rat = 0.0f;
int metric_units = 0;

namespace {

// Fuel over capacity; a tank without capacity reads mid-scale, as the twin gauge does.
float fuel_ratio(float now, float max)
{
	if (!(max > 0.0f) || !std::isfinite(now)) return 0.5f;
	return now / max;
}

// The tank that counter *fen names: its fuel and capacity, and its custom index.
void select_tank(int* fen, float* fuel_now, float* fuel_max)
{
	const veh_struct& v = veh[0];
	*fuel_now = 0.0f;
	*fuel_max = 1.0f;
	bool drop = false;
	int tanks = intlim(v.num_tanks, 0, 3);
	if (*fen < 0) *fen = 0;
	if (*fen >= tanks) {
		int k = *fen - tanks, seen = 0;
		for (int i = 0; i < 24; i++) {
			const auto& w = v.wpn[i];
			if (w.type != 23) continue;
			if (seen++ != k) continue;
			bool carried = !(w.free_flyer && w.action_mode);
			*fuel_max = w.fuel_warhead_mass_max;
			*fuel_now = carried ? w.fuel_warhead_mass_now : 0.0f;
		}
		if (seen == 0) *fen = 0;  // no drop tanks: round again to the first internal tank
		drop = seen > 0;
	}
	if (!drop && *fen < tanks) {
		*fuel_max = v.m_fuel_tot * v.tank_rat[*fen];
		*fuel_now = flt[0].m_fuel[*fen];
	}
	if (*fen <= 2) crt_fuel_en = 18 + *fen;
	if (drop) crt_fuel_en = 21;
}

// The twin gauge's needle for internal tank 0 (left) or 1 (right).
float twin_angle(int tank)
{
	const veh_struct& v = veh[0];
	return GAUGE_twin_fuel_ang(tank, flt[0].m_fuel[tank], v.m_fuel_tot * v.tank_rat[tank]);
}

}  // namespace

void update_fuel(int* fen)
{
	int k = ins_type;
	float fuel_now, fuel_max;
	select_tank(fen, &fuel_now, &fuel_max);
	crt_fuel_rat = fuel_ratio(fuel_now, fuel_max);
	const veh_struct& v = veh[0];
	if (k == 347) {
		update_sqr_eng(0);
	} else if (k == 350) {
		if (tot_volt_avail() > 0.1f) {
			float x0 = (float)intround(mnw.win_x - 20.0f * ins_size);
			float y0 = (float)intround(mnw.win_y + 3.0f * ins_size);
			GAUGE_readout(x0, y0, fuel_now * con.kgstolbs, 6, 0, 8842 + ins_index, 6);
		}
	} else if (k == 348) {
		float lo = 0, hi = 1, a_lo = -135, a_hi = 135;
		int c = crt_fuel_en;
		if (v.cus_rnd_use[c]) {
			a_lo = v.cus_rnd_lo_ang[c];
			a_hi = v.cus_rnd_hi_ang[c];
			lo = v.cus_rnd_lo_val[c];
			hi = v.cus_rnd_hi_val[c];
		}
		plot_ins_overlay(0, 0, val_to_ang(-1, lo, a_lo, hi, a_hi, 0, crt_fuel_rat), 0, 1, 0, 1, 2);
	} else if (k == 349) {
		int glass = 8542 + ins_index;
		float dx = ren.tex_dx_vis[glass], dy = ren.tex_dy_vis[glass];
		PANEL_clip(-dx / 2, -dy / 2, dx, dy);
		plot_ins_overlay(cus_dat_1[349], cus_dat_2[349], twin_angle(0), 0, 2, 0, 1, 2);
		plot_ins_overlay(-cus_dat_1[349], cus_dat_2[349], twin_angle(1), 1, 2, 0, 1, 2);
		PANEL_clip_end();
		plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	}
	*fen += k == 349 ? 2 : 1;
}

void update_thermo()
{
	int k = ins_type;
	if (k == 352 || k == 353) return update_sqr_eng(0);
	if (k != 351) return;
	int pressed = but_mouse_region(20, -10, 40, 10, 1);
	if (but_mouse_region(20, -10, 40, 10, 0)) metric_units = !metric_units;
	plot_ins_overlay(30, 0, 0, pressed ? 3 : 2, 4, 0, 0, 1);
	if (!(tot_volt_avail() > 0.1f)) return;
	float t = metric_units ? con.lcl_T_cel : con.lcl_T_cel * 1.8f + 32.0f;
	float x0 = (float)intround(mnw.win_x - 15.0f * ins_size), y0 = (float)intround(mnw.win_y);
	GAUGE_readout(x0, y0, t, 3, 0, 8842 + ins_index, 3);
	plot_ins_overlay(10, 0, 0, metric_units ? 0 : 1, 4, 1, 0, 1);
}
