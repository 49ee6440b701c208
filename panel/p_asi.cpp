// Airspeed and Mach indicators: the preset dials' curves, the adaptive dials' range from the
// aircraft's own speeds, the Mach meter, the tapes, the rolling counters and the barber pole.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauge_law.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"

float asi_to_ang(float u)
{
	float ang = 0.0f;
	if (!GAUGE_preset_asi_ang(ins_type, u, &ang)) {
		string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad asi_to_ang ins_type!", "", "", path, 17, "p_inline", 114);
	}
	return ang;
}

namespace {

bool is_preset(int k) { return (k >= 74 && k <= 79) || k == 527; }

// A speed in knots in the indicator's unit (statute miles per hour unless it reads knots).
float in_unit(float kts) { return veh[0].asi_is_kts ? kts : kts * con.nm_to_sm; }

// The maximum operating speed at the present air density, in the indicator's unit.
float max_operating_speed()
{
	const veh_struct& v = veh[0];
	float sig = con.lcl_sig > 0.0f ? con.lcl_sig : 0.0f;
	float kts = sqrtf(sig) * v.Mmo * con.lcl_a * con.msctokts;
	return in_unit(fltlim(kts, 0.0f, v.Vne_kts));
}

int counter_y(int k)
{
	switch (k) {
	case 77: case 83: return -23;
	case 79: case 81: return -20;
	case 85: return -21;
	}
	return 0;
}

}  // namespace

void ASI_fill(GAUGE_desc& g, float* v)
{
	const veh_struct& a = veh[0];
	int k = ins_type;
	*v = in_unit(flt[0].v_ind_kts);
	if (k >= 80 && k <= 85) {
		g.cus_sel = 0;
		g.lo_val_ned = a.vect_EQ ? 0.0f : (float)intlim(10 * intround((in_unit(a.Vso_kts) - 20.0f) / 10.0f), 0, 9999);
		g.hi_val_ned = (float)intlim(10 * intround((in_unit(a.Vne_kts) + 20.0f) / 10.0f), 0, 9999);
		g.lo_ang_ned = 0.0f;
		g.hi_ang_ned = 330.0f;
	} else if (k == 86) {
		g.cus_sel = 1;
		g.lo_val_ned = 0.0f;
		g.hi_val_ned = (float)intround((a.Mmo + 0.1f) / 0.1f) * 0.1f;
		g.lo_ang_ned = 0.0f;
		g.hi_ang_ned = 330.0f;
	}
}

void ASI_draw(const GAUGE_desc& g, float v, int lit_all)
{
	const veh_struct& a = veh[0];
	int k = ins_type;
	float needle, barber;
	if (k == 86) {
		needle = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, 0, flt[0].Mach);
		barber = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, 0, a.Mmo);
	} else if (is_preset(k)) {
		needle = asi_to_ang(v);
		barber = asi_to_ang(max_operating_speed());
	} else {
		needle = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, 0, v);
		barber = val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, 0,
		                    max_operating_speed());
	}
	int y = counter_y(k);
	if (y != 0) plot_solid_0_10_vert(0, (float)y, v, 3, 0, 1, 0);
	if (a.Mmo > 0.0f) plot_ins_overlay(g.xc, g.yc, barber, 1, 3, lit_all, 1, 2);
	plot_ins_overlay(g.xc, g.yc, needle, 0, 3, lit_all, 1, 2);
}
