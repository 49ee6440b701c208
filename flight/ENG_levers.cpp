// Engine levers of the user's aircraft: throttle, propeller speed, mixture and blade pitch, the
// single power lever that folds reverse, beta and forward into one travel, and the fuel flow.
#include "flight/ENG_levers.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

inline bool engine_ok(int e) { return e >= 0 && e <= 7; }

// The four points of the single lever's travel.
struct lever_points {
	float t1, t2, t3, t4;
};

lever_points lever_points_of_design()
{
	const veh_struct& v = veh[0];
	lever_points l{0.0f, 0.2f, v.beta_prop_EQ ? 0.3f : 0.25f, 1.0f};
	if (!v.rev_thrust_EQ) l.t2 = l.t3 = 0.0f;  // the whole travel is forward
	return l;
}

void lever_to_request(float x, int e, const lever_points& l)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (x >= l.t3) {
		f.CONT_prop_mode[e] = 1;
		if (l.t3 == l.t4) f.CONT_thro_ref[e] = v.throt_max_FWD / 2.0f;
		else f.CONT_thro_ref[e] = fltlim((x - l.t3) * v.throt_max_FWD / (l.t4 - l.t3), 0.0f, v.throt_max_FWD);
	} else if (x >= l.t2) {
		f.CONT_prop_mode[e] = 2;
		f.CONT_thro_ref[e] = 0.0f;
	} else {
		if (v.rev_thrust_EQ) f.CONT_prop_mode[e] = 3;
		if (l.t2 == l.t1) f.CONT_thro_ref[e] = v.throt_max_REV / 2.0f;
		else f.CONT_thro_ref[e] = fltlim((x - l.t2) * v.throt_max_REV / (l.t1 - l.t2), 0.0f, v.throt_max_REV);
	}
}

// Lever position from a + r (b - a) / max, or the middle of a..b when max is 0.
float lever_from_request(float a, float b, float r, float max)
{
	if (max == 0.0f) return (a + b) / 2.0f;
	return a + r * (b - a) / max;
}

}  // namespace

void set_thro(int e, float ratio)
{
	if (!engine_ok(e)) return;
	const veh_struct& v = veh[0];
	float hi = flt[0].CONT_prop_mode[e] == 3 ? v.throt_max_REV : v.throt_max_FWD;
	flt[0].CONT_thro_ref[e] = fltlim(ratio, 0.0f, hi);
}

void set_prop(int e, float val)
{
	if (!engine_ok(e)) return;
	flt[0].CONT_prop_rsc[e] = fltlim(val, veh[0].RSC_mingreen_PROP, veh[0].RSC_redline_PROP);
}

void set_mixt(int e, float val)
{
	if (!engine_ok(e)) return;
	flt[0].CONT_mixt[e] = fltlim(val, 0.0f, 1.0f);
}

void set_ptch(int e, float deg)
{
	if (!engine_ok(e)) return;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float lo = 0.0f, hi = 0.0f;
	switch (f.CONT_prop_mode[e]) {
	case 0: lo = hi = v.feathered_pitch; break;
	case 1: lo = v.min_pitch[e]; hi = v.max_pitch[e]; break;
	case 3: lo = -90.0f; hi = v.min_pitch[e]; break;
	default: break;  // beta and anything else: flat blades
	}
	deg = fltlim(deg, lo, hi);
	int k = v.prop_type[e];
	if (k == 1 || k == 4 || k == 7) {
		// These blades are driven by an actuator of limited speed.
		float lim = mnw.prd_FM * 45.0f;
		f.POINT_pitch_deg_ref[e] += fltlim(deg - f.POINT_pitch_deg_ref[e], -lim, lim);
	} else {
		f.POINT_pitch_deg_ref[e] = deg;
	}
}

float set_thro_prop(float flt_dat, int e, int dragging)
{
	if (!engine_ok(e)) return 0.0f;
	lever_points l = lever_points_of_design();
	if (dragging) lever_to_request(flt_dat, e, l);
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float r = f.CONT_thro_ref[e];
	switch (f.CONT_prop_mode[e]) {
	case 0:
	case 1: return lever_from_request(l.t3, l.t4, r, v.throt_max_FWD);
	case 2: return lever_from_request(l.t2, l.t3, r, v.throt_max_REV);
	case 3: return lever_from_request(l.t2, l.t1, r, v.throt_max_REV);
	default: return 0.0f;
	}
}

float fuelburn_kgpersec(float pow_thr, int e)
{
	if (!engine_ok(e)) return 0.0f;
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int t = v.engn_type[e];
	if (t == 3) return 0.0f;  // electric: no fuel
	if (pow_thr < 0.0f) pow_thr = f.CONT_prop_mode[e] == 3 ? -pow_thr : 0.0f;

	float S = f.ENGN_sigma[e], B = f.ENGN_burning_rat[e], sfc = v.SFC[e];
	float idle = 0.0f, mod = 1.0f;
	switch (t) {
	case 0:
	case 1: idle = v.power_max * sfc * 0.1f * S * B; break;
	case 2: idle = v.power_max * sfc * 0.2f * S * B; mod = sqrtf(fltmax2(S, 0.0f)); break;
	case 8: idle = v.power_max * sfc * 0.18f * S * B; mod = sqrtf(fltmax2(S, 0.0f)); break;
	case 4:
	case 5: idle = v.thrust_max * sfc * 0.2f * S * B; mod = sqrtf(fltmax2(S, 0.0f)); break;
	default: break;  // rockets: no idle flow
	}
	// The idle share fades out as the throttle opens.
	float flow = (pow_thr * sfc - f.CONT_thro_use[e] * idle) * mod + idle;
	float tot = v.thrust_max + v.burner_inc;
	if (f.ENGN_burner_on[e] && tot != 0.0f)
		flow *= 2.0f * v.burner_inc / tot + v.thrust_max / tot;  // the afterburner's share burns twice
	return flow;
}
