// Engine and propeller automation: what the engine and propeller systems of the user's aircraft
// do by themselves each frame, and the single-lever schedule.
#include "flight/ENG_auto.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "devices/net_struct.h"
#include "flight/ENG_kind.h"
#include "flight/ENG_levers.h"
#include "flight/FAILED.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

// Runs before fadecs and propeller, so a propeller mode changed here already shapes this frame's
// pitch.
void per_engine(int p, int e)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	int t = v.engn_type[e];
	if (failed(p, 78 + e)) f.CONT_prop_mode[e] = 3;  // the reverser deploys when its lock fails
	// Throttle sets blade angle in reverse, so it is closed on the way back to mode 1 rather than
	// carried over as forward power. With a 200 rad/s redline this happens below a 150 rad/s
	// command.
	if (ACF_type_is_prop(t) && v.prop_type[e] == 1 && f.CONT_prop_mode[e] == 3 &&
	    f.CONT_prop_rsc[e] < 0.75f * v.RSC_redline_PROP) {
		f.CONT_prop_mode[e] = 1;
		f.CONT_thro_ref[e] = 0.0f;
	}
	// Without an idle lever the mixture picks the idle: above 0.25 selects entry 1 of idle_rat.
	if (!v.has_idlespeed && (t == 2 || t == 8)) stg.idle_speed[e] = f.CONT_mixt[e] > 0.25f ? 1 : 0;
	int burner = (t == 4 || t == 5) && v.burner_inc > 1.0f && f.ENGN_burning_fuel[e] &&
	             f.CONT_thro_use[e] > 0.99f && f.ENGN_N1_[e] > 95.0f && f.CONT_prop_mode[e] != 3 &&
	             nav.mode_thro != 10 && !(f.vect_rat > 0.01f && v.lift_fan_rat > 0.01f);
	f.ENGN_burner_on[e] = burner ? 1 : 0;
}

// Engine computers drive each engine toward its redline speed and draw their throttles together.
void fadecs(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	int n = intlim(v.num_engines, 0, 8);
	float dt = mnw.prd_FM;
	int used[8] = {};
	float tot = 0.0f;
	int num = 0;
	for (int e = 0; e < n; e++) {
		// Engines that are not burning stay out of the mean, so a dead one cannot drag the others'
		// throttles.
		if (eng_has_fadec(p, e) && fadec_is_running(p, e) && f.ENGN_burning_fuel[e]) {
			used[e] = 1;
			tot += f.CONT_thro_ref[e];
			num++;
		}
	}
	if (num == 0) return;
	float mean = tot / (float)num;
	for (int e = 0; e < n; e++) {
		if (!used[e]) continue;
		int rocket_prop = v.engn_type[e] == 7;
		float act = rocket_prop ? f.POINT_tac_rad[e] : f.ENGN_tacrad[e];
		float dot = rocket_prop ? f.POINT_omega_dot[e] : f.ENGN_omegadot[e];
		float des = rocket_prop ? v.RSC_redline_PROP : v.RSC_redline_ENGN;
		// 10 rad/s too slow opens the throttle by 1.0 per second; already accelerating at 5 rad/s²
		// cancels that, which damps overshoot.
		float th = fltlim(f.CONT_thro_ref[e] + ((des - act) * 0.1f - dot * 0.2f) * dt, 0.0f, v.throt_max_FWD);
		// The mean was taken before any throttle moved, so the engines' order does not matter;
		// each closes on it with a time constant of about 1 s.
		f.CONT_thro_ref[e] = (1.0f - dt) * th + mean * dt;
	}
}

float mean_pitch(int p)
{
	float tot = 0.0f;
	int num = 0;
	for (int i = 0; i < intlim(veh[p].num_thrustpoints, 0, 8); i++) {
		if (!have_this_part(p, i, 6)) continue;
		tot += flt[p].POINT_pitch_deg_ref[i];
		num++;
	}
	return num > 0 ? tot / (float)num : 0.0f;
}

// Settles the mode first, then sets pitch for that mode.
void governed(int p, int i)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float dt = mnw.prd_FM;
	float target = f.CONT_prop_rsc[i];
	// The others follow propeller 0's actual speed, not its lever.
	if (stg.prop_sync_on && i > 0) target = f.POINT_tac_rad[0];
	if (mnw.totl_time < f.prop_ospeed_test_timeout) target *= 0.875f;

	// A lever within 2.5% of max green from min green asks for feather: 5 rad/s either side when
	// max green is 200.
	int manual = v.feather_with_prop_EQ && v.RSC_maxgreen_PROP != 0.0f &&
	             fabsf(f.CONT_prop_rsc[i] - v.RSC_mingreen_PROP) / v.RSC_maxgreen_PROP < 0.025f;
	// Waiting for start_time to pass keeps an engine still on its starter from being feathered.
	int autof = !f.ENGN_burning_fuel[i] && v.auto_feather_EQ && stg.feather_mode == 1 && !failed(p, 49) &&
	            mnw.totl_time > stg.start_time[i];
	// Once feathered, a propeller stays so until neither condition holds and it turns above 120
	// rpm.
	if (manual || autof) f.CONT_prop_mode[i] = 0;
	else if (f.CONT_prop_mode[i] == 0 && con.rsctorpm * f.POINT_tac_rad[i] > 120.0f) f.CONT_prop_mode[i] = 1;
	if (f.CONT_prop_mode[i] == 2 && f.CONT_thro_ref[i] > 0.0f) f.CONT_prop_mode[i] = 1;

	switch (f.CONT_prop_mode[i]) {
	case 0: set_ptch(i, v.feathered_pitch); break;
	case 1: {
		int t = v.engn_type[i];
		float advance = (t == 2 || t == 8) ? 2.0f : 1.5f;
		float predict = f.POINT_tac_rad[i] + advance * f.POINT_omega_dot[i];
		// Percent of redline becomes degrees per second: predicted 210 against target 200 with
		// redline 200 coarsens pitch by 5 degrees a second. A zero redline holds pitch.
		float del = v.RSC_redline_PROP != 0.0f ? (predict - target) / v.RSC_redline_PROP * 100.0f : 0.0f;
		del = fltlim(del, -30.0f, 30.0f);
		set_ptch(i, f.POINT_pitch_deg_ref[i] + dt * del);
		break;
	}
	case 2: set_ptch(i, 0.0f); break;
	case 3:
		set_ptch(i, v.throt_max_REV != 0.0f ? v.reversed_pitch * f.CONT_thro_ref[i] / v.throt_max_REV : 0.0f);
		break;
	default: break;
	}
}

void propeller(int p, int i, float mean)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	float dt = mnw.prd_FM;
	int k = v.prop_type[i];
	if (k == 4 && f.CONT_prop_mode[i] != 3) {
		float mach = interp(v.power_max, v.tip_mach_des_100, 0.5f * v.power_max, v.tip_mach_des_50,
		                    f.ENGN_power[i], 0);
		float tot_spd = mach * con.lcl_a;
		// Tip speed combines rotation and forward speed at right angles: 250 m/s total at 150 m/s
		// forward leaves 200 for rotation, or 100 rad/s on a 2 m blade.
		float rot = sqrtf(fmaxf(0.0f, tot_spd * tot_spd - f.AV_msc * f.AV_msc));
		float w = v.semilen_SEG[i] > 0.0f ? rot / v.semilen_SEG[i] : 0.0f;
		w = fltlim(w, 1.05f * v.RSC_mingreen_PROP, v.RSC_redline_PROP);
		f.CONT_prop_rsc[i] = (1.0f - 0.1f * dt) * f.CONT_prop_rsc[i] + 0.1f * dt * w;
	}
	// Replaces any command worked out above: vect_rat 0 gives min green, 1 gives redline.
	if (v.auto_rpm_with_tvec)
		f.CONT_prop_rsc[i] = fltlim(v.RSC_mingreen_PROP + f.vect_rat * (v.RSC_redline_PROP - v.RSC_mingreen_PROP),
		                            v.RSC_mingreen_PROP, v.RSC_redline_PROP);
	if (k == 0) {
		f.CONT_prop_mode[i] = 1;
		set_ptch(i, 0.0f);
	} else if (k == 2) {
		// Pitch follows the lever directly, finest at redline and coarsest at min green, with no
		// speed feedback.
		f.CONT_prop_mode[i] = 1;
		set_ptch(i, interp(v.RSC_redline_PROP, v.min_pitch[i], v.RSC_mingreen_PROP, v.max_pitch[i],
		                   f.CONT_prop_rsc[i], 1));
	} else if (k == 1 || k == 7 || k == 4) {
		governed(p, i);
		if (v.props_linked) set_ptch(i, (1.0f - 0.1f * dt) * f.POINT_pitch_deg_ref[i] + 0.1f * dt * mean);
	}
}

}  // namespace

// The mean pitch is taken before any propeller moves, so linked ones share one target. The failure
// check comes last so its closed throttles override fadecs.
void EAUTO_engines_and_props(int p)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	for (int e = 0; e < intlim(v.num_engines, 0, 8); e++) per_engine(p, e);
	fadecs(p);
	float mean = mean_pitch(p);
	if (!net.getting_prop) {
		for (int i = 0; i < intlim(v.num_thrustpoints, 0, 8); i++)
			if (have_this_part(p, i, 6)) propeller(p, i, mean);
	}
	if (failed(p, 31))
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.0f;
}

void auto_set_thro_prop(float in_rat, float* thro_rat, float* prop_rat)
{
	const veh_struct& v = veh[0];
	float span = v.auto_omega_fire - v.auto_omega_idle;
	if (span <= 1.0f) span = 1.0f;
	// h is the lever position where the throttle is fully open. With idle 100, open 200 and fire
	// 300, h is 0.5: lever 0.25 gives half throttle and speed 150, and beyond 0.5 only speed
	// rises.
	float h = (v.auto_omega_open - v.auto_omega_idle) / span;
	*thro_rat = h != 0.0f ? fltlim(in_rat / h, 0.0f, 1.0f) : 0.5f;
	float rpm = 0.0f;
	if (in_rat < h) rpm = interp(0.0f, v.auto_omega_idle, h, v.auto_omega_open, in_rat, 0);
	else rpm = interp(h, v.auto_omega_open, 1.0f, v.auto_omega_fire, in_rat, 0);
	*prop_rat = interp(v.RSC_mingreen_ENGN, 0.0f, v.RSC_redline_PROP, 1.0f, rpm, 0);
}
