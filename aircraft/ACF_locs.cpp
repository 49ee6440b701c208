// Points of the aircraft geometry that several subsystems share: the reference line of a foil
// part and the wheel centre of a landing-gear leg.
#include <cmath>

#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// A blade is a chain of elements, each turned by its own sweep; the point is the sum of the
// whole elements inside el and the fraction of the one el ends in.
static float blade_loc(const veh_struct& v, int en, float el, char axis)
{
	if (axis == 'Y') return 0.0f;
	int last = intlim(v.els[en], 0, 10) - 1;
	int m = intlim((int)el, 0, last < 0 ? 0 : last);
	if (last < 0) return 0.0f;
	float sum = 0.0f;
	for (int k = 0; k <= m; k++) {
		float f = fltlim(el - (float)k, 0.0f, 1.0f);
		float sweep = v.bladesweep[en][k] * con.degtorad;
		sum += v.element_len[en] * f * (axis == 'X' ? cosf(sweep) : sinf(sweep));
	}
	return sum;
}

float get_el_base_loc(int p, int en, float el, const char& axis)
{
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 72) return 0.0f;
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	if (en < 8) return blade_loc(v, en, el, axis);
	float r = el * v.element_len[en];
	if (axis == 'X') return r * f.cos_act_sweep[en] * f.cos_act_dihed[en] * v.lat_sign[en] + v.Xarm[en];
	if (axis == 'Y') return r * f.cos_act_sweep[en] * f.sin_act_dihed[en] + v.Yarm[en];
	return r * f.sin_act_sweep[en] + v.Zarm[en];
}

// Leg length less what it gives up while retracted, and the leg's current angles in radians.
static void gear_leg(int p, int g, float* len, float* lat, float* lon)
{
	const veh_struct& v = veh[p];
	*len = v.gear_leglen[g] - (1.0f - v.gear_deploy[g]) * v.strut_comp[g];
	*lat = v.gear_latN[g] * con.degtorad;
	*lon = v.gear_lonN[g] * con.degtorad;
}

float ret_gear_xnodef(int p, int g)
{
	if (p < 0 || p >= ACF_MAX || g < 0 || g > 72) return 0.0f;
	float l, lat, lon;
	gear_leg(p, g, &l, &lat, &lon);
	return veh[p].Xarm[g] + sinf(lat) * l * cosf(lon);
}

float ret_gear_ynodef(int p, int g)
{
	if (p < 0 || p >= ACF_MAX || g < 0 || g > 72) return 0.0f;
	float l, lat, lon;
	gear_leg(p, g, &l, &lat, &lon);
	return veh[p].Yarm[g] - cosf(lat) * l * cosf(lon);
}

float ret_gear_znodef(int p, int g)
{
	if (p < 0 || p >= ACF_MAX || g < 0 || g > 72) return 0.0f;
	float l, lat, lon;
	gear_leg(p, g, &l, &lat, &lon);
	return veh[p].Zarm[g] - sinf(lon) * l;
}
