// Propeller and rotor shafts of the user's aircraft, one force sub-step at a time: clutches
// between engines and propellers, the common shaft of linked propellers, the rotor pre-rotator
// and the lift fans, the speed of every engine and propeller, and the reaction of each shaft's
// driving torque on the airframe. The blade elements of every disc follow (PROP_disc.cpp).
#include "flight/PROPEL.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/ENG_kind.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTWING.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

#define FAIL_DONE 6

namespace {

// Torque driving each thrust point's shaft on the propeller side this sub-step, N m.
float POINT_driv_TRQ[8];

// Clamp with the lower bound tested first.
inline float clamp_lo_first(float x, float lo, float hi)
{
	if (x < lo) return lo;
	if (x > hi) return hi;
	return x;
}

inline int thrustpoints() { return intlim(veh[0].num_thrustpoints, 0, 8); }
inline int engines() { return intlim(veh[0].num_engines, 0, 8); }

inline bool is_rotor_kind(int k) { return k == 3 || k == 7; }

// A lift fan, or a rotor on a design with a pre-rotator: driven by power handed over by the
// jets rather than by a shaft.
bool power_driven(int i)
{
	int k = veh[0].prop_type[i];
	return k == 6 || (veh[0].has_prerotate && is_rotor_kind(k));
}

inline bool present(int i) { return have_this_part(0, i, 6) != 0; }
inline bool drives_prop(int e) { return e < engines() && have_this_part(0, e, 1) != 0; }

float clutch_trq(int en, float rsc_prop_side, float shaft_mi, float aero);

// 2. Fans and pre-rotated rotors take their share of the diverted jet power as torque.
void power_driven_points(int num_fans, int num_gyrs)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float redline = v.RSC_redline_ENGN;
	for (int i = 0; i < thrustpoints(); i++) {
		if (!power_driven(i)) continue;
		if (v.prop_type[i] == 6) {
			if (num_fans > 0) f.ENGN_power[i] = f.lift_fan_total_power / (float)num_fans;
		} else if (num_gyrs > 0) {
			f.ENGN_power[i] = f.pre_rot_total_power / (float)num_gyrs;
		}
		f.ENGN_tacrad[i] = f.POINT_tac_rad[i];
		// Without a red-line speed there is no torque limit nor N1 to form: both stay as they were.
		if (redline == 0.0f) continue;
		float max_trq = 1.5f * v.thrust_max * v.lift_fan_rat * 340.0f / redline;
		float w = f.ENGN_tacrad[i] > 1.0f ? f.ENGN_tacrad[i] : 1.0f;
		f.ENGN_TRQ_nm[i] = clamp_lo_first(f.ENGN_power[i] / w, -max_trq, max_trq);
		f.ENGN_N1_[i] = f.ENGN_tacrad[i] / redline * 100.0f;
	}
}

// 4. All propellers on one common shaft.
void linked_shafts()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float dt = mnw.prd_FM;
	float system_engn_trq = 0.0f, system_drag_trq = 0.0f, system_mi = 0.01f;
	float system_omega = f.POINT_tac_rad[0] * v.prop_gear_rat[0];

	// A propeller without a gear ratio cannot be reflected onto the shaft: it adds nothing.
	for (int i = 0; i < thrustpoints(); i++) {
		if (!present(i) || power_driven(i)) continue;
		float g = v.prop_gear_rat[i];
		if (g == 0.0f) continue;
		system_drag_trq += f.POINT_drag_TRQ[i] / g;
		system_mi += v.mi_prop_rpm[i] / (g * g);
	}

	// Every clutch pulls on the one shaft: each is held to its share of the shaft's inertia.
	int driving = 0;
	for (int e = 0; e < engines(); e++)
		if (drives_prop(e)) driving++;
	for (int e = 0; e < engines(); e++)
		if (drives_prop(e)) system_engn_trq += clutch_trq(e, system_omega, system_mi / (float)driving, 0.0f);

	if (v.has_prerotate) {
		for (int i = 0; i < thrustpoints(); i++) {
			if (!present(i) || !is_rotor_kind(v.prop_type[i])) continue;
			float g = v.prop_gear_rat[i];
			float demand = 0.0f;
			if (stg.pre_rotating && g != 0.0f) {
				float d = system_omega / g + 0.85f - f.POINT_tac_rad[i];
				float lim = stg.pre_rotate_level == 0 ? 0.5f : 1.5f;
				demand = clamp_lo_first(d, -lim, lim);
			}
			float rotor_trq = v.trq_max_eng * demand;
			system_engn_trq -= rotor_trq;
			POINT_driv_TRQ[i] = rotor_trq * g;
		}
	}

	system_omega += (system_engn_trq - system_drag_trq) / system_mi * dt;

	for (int i = 0; i < thrustpoints(); i++) {
		if (!present(i) || power_driven(i)) continue;
		if (v.prop_type[i] == 5 && f.fail_stat[48] == FAIL_DONE) {
			f.POINT_tac_rad[i] = 0.0f;
			POINT_driv_TRQ[i] = 0.0f;
			continue;
		}
		float g = v.prop_gear_rat[i];
		// Without a gear ratio the propeller keeps its speed: its drag is just balanced.
		if (g == 0.0f || dt == 0.0f) {
			POINT_driv_TRQ[i] = f.POINT_drag_TRQ[i];
			continue;
		}
		float omega_des_prop = system_omega / g;
		POINT_driv_TRQ[i] = v.mi_prop_rpm[i] * (omega_des_prop - f.POINT_tac_rad[i]) / dt +
		                    f.POINT_drag_TRQ[i];
	}
}

// 5. Each engine drives its own propeller through its clutch; the others turn freely.
void separate_shafts()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	for (int e = 0; e < engines(); e++) {
		if (!present(e) || v.prop_type[e] == 6) continue;
		if (v.engn_type[e] == 7) {
			POINT_driv_TRQ[e] = 0.0f;
			continue;
		}
		float g = v.prop_gear_rat[e];
		POINT_driv_TRQ[e] = get_clutch_trq(e, f.POINT_tac_rad[e] * g) * g;
	}
}

// 7. Speed of every present disc, and the reaction of its driving torque on the airframe.
void integrate_and_react()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float d2r = con.degtorad;
	for (int i = 0; i < thrustpoints(); i++) {
		if (!present(i)) continue;
		float mi = v.mi_prop_rpm[i];
		// A disc without inertia cannot be accelerated: it keeps its speed.
		if (mi != 0.0f) {
			f.POINT_omega_dot[i] = (POINT_driv_TRQ[i] - f.POINT_drag_TRQ[i]) / mi;
			f.POINT_tac_rad[i] += f.POINT_omega_dot[i] * mnw.prd_FM;
		} else {
			f.POINT_omega_dot[i] = 0.0f;
		}
		float vc = f.vert_disc_cant_cyclic[i] * d2r, sc = f.side_disc_cant_cyclic[i] * d2r;
		float T = v.prop_dir[i] * POINT_driv_TRQ[i];
		f.L -= T * cosf(vc) * cosf(sc);
		f.N += T * sinf(vc) * cosf(sc);
		f.M += T * sinf(sc);
	}
}

// Share of the clutch spring's torque that one sub-step can pass. The explicit step of engine
// and shaft speeds changes their difference by -dt k (1/I_engine + 1/I_shaft) of itself: past
// -1 it overshoots, past -2 it swings ever wider, which a light propeller or engine reaches;
// the propeller's own drag torque, which grows with its speed, pushes the same way by
// aero_step. Where the step would pass MAX_SPRING_STEP less aero_step, the spring passes only
// the torque that takes that much, so the difference still dies away; short of it, as for any
// ordinary design, the spring is untouched. An inertia of 0 keeps its speed and adds nothing.
const float MAX_SPRING_STEP = 1.8f;
const float MIN_SPRING_STEP = 0.5f;

float spring_share(float k, float engine_mi, float shaft_mi, float aero_step)
{
	float s = 0.0f;
	if (engine_mi > 0.0f) s += k / engine_mi;
	if (shaft_mi > 0.0f) s += k / shaft_mi;
	s *= mnw.prd_FM;
	float most = MAX_SPRING_STEP - aero_step;
	if (!(most > MIN_SPRING_STEP)) most = MIN_SPRING_STEP;
	return s > most ? most / s : 1.0f;
}

// Part of a sub-step's speed change of thrust point en that its drag torque takes back, as a
// drag growing with the square of the speed would: dt 2 D / (w I).
float aero_step(int en)
{
	float w = fabsf(flt[0].POINT_tac_rad[en]), mi = veh[0].mi_prop_rpm[en];
	if (!(w > 1.0f) || !(mi > 0.0f)) return 0.0f;
	float a = mnw.prd_FM * 2.0f * fabsf(flt[0].POINT_drag_TRQ[en]) / (w * mi);
	return std::isfinite(a) ? a : 0.0f;
}

// Inertia of thrust point en's propeller as the engine feels it through the gear ratio, kg m^2.
float reflected_prop_mi(int en)
{
	float g = veh[0].prop_gear_rat[en];
	return g != 0.0f ? veh[0].mi_prop_rpm[en] / (g * g) : 0.0f;
}

// get_clutch_trq with the inertia of the driven shaft, engine side (kg m^2), and the part of its
// speed change its drag takes back given.
float clutch_trq(int en, float rsc_prop_side, float shaft_mi, float aero)
{
	if (en < 0 || en > 7) return 0.0f;
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int t = v.engn_type[en];
	int has_clutch = v.prop_clutch_EQ[en] != 0;

	// 1. Engagement: by itself without a clutch switch, for piston engines and turboprops.
	int engaged = stg.clutch_trq_engag != 0;
	if (has_clutch && !v.has_clutchswitch) {
		if (t == 0 || t == 1) engaged = f.ENGN_tacrad[en] > 2.0f * v.RSC_idlespeed_ENGN;
		else if (t == 2 || t == 8) engaged = f.ENGN_N1_[en] > 1.0f;
	}

	// 2. Limits; linked shafts free-wheel unless a pre-rotator must drive back through them.
	float clutch_trq_max = 1.5f * v.trq_max_eng, clutch_trq_min = -1.5f * v.trq_max_eng;
	if (!engaged && !v.has_prerotate) clutch_trq_max = clutch_trq_min = 0.0f;
	if (v.props_linked && !v.has_prerotate) clutch_trq_min = 0.0f;
	if (f.fail_stat[70 + en] == FAIL_DONE) clutch_trq_max = clutch_trq_min = 0.0f;

	// 3. A switched piston clutch slips in over 50 seconds.
	if (has_clutch && v.has_clutchswitch && (t == 0 || t == 1)) {
		float r = stg.clutch_rat[en] + (engaged ? 0.02f : -0.02f) * mnw.prd_FM;
		stg.clutch_rat[en] = clamp_lo_first(r, 0.0f, 1.0f);
		clutch_trq_max = 1.5f * v.trq_max_eng * stg.clutch_rat[en];
		if (!v.props_linked) clutch_trq_min = -clutch_trq_max;
	}

	// 4. A stiff spring on the speed difference; without a red line there is no spring.
	float mi = v.mi_engn_rpm[en] * v.inertia_rat_prop;
	float trq_clutch = f.ENGN_TRQ_nm[en];
	if (v.RSC_redline_ENGN != 0.0f) {
		float k = 10.0f * v.trq_max_eng / v.RSC_redline_ENGN;
		float share = spring_share(fabsf(k), mi, shaft_mi, aero);
		float spring = (f.ENGN_tacrad[en] - rsc_prop_side) / v.RSC_redline_ENGN * 10.0f * v.trq_max_eng;
		trq_clutch += spring * share;
	}
	trq_clutch = clamp_lo_first(trq_clutch, clutch_trq_min, clutch_trq_max);

	// 5. The engine's own speed; an engine without inertia keeps its speed.
	if (mi != 0.0f) {
		f.ENGN_omegadot[en] = (f.ENGN_TRQ_nm[en] - trq_clutch) / mi;
		f.ENGN_tacrad[en] += f.ENGN_omegadot[en] * mnw.prd_FM;
	} else {
		f.ENGN_omegadot[en] = 0.0f;
	}

	// 6. Locked up, the engine turns with the shaft.
	if (stg.clutch_rat[en] > 0.99f) {
		float w = f.ENGN_tacrad[en];
		if (f.ENGN_omegadot[en] > 0.0f && w > rsc_prop_side && clutch_trq_max > 0.0f)
			f.ENGN_tacrad[en] = rsc_prop_side;
		else if (f.ENGN_omegadot[en] < 0.0f && w < rsc_prop_side && clutch_trq_min < 0.0f)
			f.ENGN_tacrad[en] = rsc_prop_side;
	}

	// 7. The transmission loss works against the turning.
	float S = f.POINT_tac_rad[en] < 0.0f ? -1.0f : 1.0f;
	return trq_clutch - v.trans_loss * v.trq_max_eng * S;
}

}  // namespace

float get_clutch_trq(int en, float rsc_prop_side)
{
	if (en < 0 || en > 7) return 0.0f;
	return clutch_trq(en, rsc_prop_side, reflected_prop_mi(en), aero_step(en));
}

void do_all_props()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	for (int i = 0; i < 8; i++) POINT_driv_TRQ[i] = 0.0f;

	// 1. Counts.
	int num_fans = 0, num_gyrs = 0;
	for (int i = 0; i < thrustpoints(); i++) {
		if (v.prop_type[i] == 6) num_fans++;
		if (v.has_prerotate && is_rotor_kind(v.prop_type[i])) num_gyrs++;
	}

	// 2, 3.
	power_driven_points(num_fans, num_gyrs);
	for (int e = 0; e < engines(); e++)
		if (drives_prop(e)) f.ENGN_power[e] = f.ENGN_TRQ_nm[e] * f.ENGN_tacrad[e];

	// 4, 5.
	if (v.props_linked) linked_shafts();
	else separate_shafts();

	// 6. Lift fans run on their own torque.
	for (int i = 0; i < thrustpoints(); i++)
		if (present(i) && v.prop_type[i] == 6) POINT_driv_TRQ[i] = f.ENGN_TRQ_nm[i];

	// 7 to 9.
	integrate_and_react();
	if (mnw.cyc_out) cyc_engine_blocks();
	FLTWING_begin_parts();
	for (int i = 0; i < thrustpoints(); i++)
		if (present(i)) do_a_prop(i);
	FLTWING_end_parts();
}
