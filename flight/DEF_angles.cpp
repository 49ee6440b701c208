// The moving parts of an aircraft per frame, in twelve stages whose order carries meaning:
// wing geometry and element incidence see the ratios and deflections of the previous call.
#include "flight/DEF_angles.h"

#include <cmath>
#include <iomanip>

#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "flight/MATH_utils.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"

namespace {

// The fail_stat value at which the stages below treat an item as failed.
#define FAIL_DONE 6

// Zero counts as positive, so a part exactly on an axis is treated like one on the positive side.
// Callers that want no effect there must test for it, as throttle_lag does.
inline float sgn(float x) { return x < 0.0f ? -1.0f : 1.0f; }

// Values one call hands from stage to stage.
struct def_call {
	// Degrees of nacelle cant due to the vector ratio, set in stage 4 and added to the flagged
	// elements in stage 8.
	float vert_nace_cant_add;
	float wing_tilt_roll;
};

// The whole seconds of a time as an int, for a random seed: 0 for a time that is not a number
// or lies beyond an int, where the conversion is undefined.
int whole_seconds(float t)
{
	return std::isfinite(t) && std::fabs(t) < 2.0e9f ? (int)t : 0;
}

// Stage 1. Retractable legs move towards the handle, each at its own random pace.
void gear_ramp(int p)
{
	veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	if (!v.gear_retract) return;
	for (int n = 67; n <= 72; n++) {
		// Legs 67 to 72 use failure entries 32 to 37. A failed leg is skipped and freezes at its
		// present deployment.
		if (!have_this_part(p, n, 6) || f.fail_stat[n - 35] == FAIL_DONE) continue;
		// The seed changes once a second and differs between legs, so a leg keeps one pace for a
		// second at a time.
		int seed = whole_seconds((float)n + mnw.totl_time);
		// With a 10 s cycle and a 0.02 s frame the step lies between 0.001 and 0.003. A cycle time
		// of 0 gives an infinite step, and the clamp then puts the leg at its end at once.
		float step = mnw.prd_FM / v.gear_cyctim[n] * flt_seedrand(0.5f, 1.5f, seed);
		float d = f.gear_handle ? v.gear_deploy[n] + step : v.gear_deploy[n] - step;
		if (d != d) d = v.gear_deploy[n];  // 0 / 0: a leg with no travel stays where it is
		v.gear_deploy[n] = fltlim(d, 0.0f, 1.0f);
	}
}

// Stage 2. Leg angles, wheel node and leg direction from the deployment.
void gear_place(int p)
{
	veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	float d2r = con.degtorad, r2d = con.radtodeg;
	for (int n = 67; n <= 72; n++) {
		if (!have_this_part(p, n, 6)) continue;
		float d = v.gear_deploy[n];
		// Deployment 0 gives the R angle and 1 the E angle, with a straight blend between them.
		v.gear_latN[n] = v.gear_latR[n] + (v.gear_latE[n] - v.gear_latR[n]) * d;
		v.gear_lonN[n] = v.gear_lonR[n] + (v.gear_lonE[n] - v.gear_lonR[n]) * d;
		v.gear_axiN[n] = v.gear_axiR[n] + (v.gear_axiE[n] - v.gear_axiR[n]) * d;
		// The strut is shortened while stowed: a leg of 2 m with strut_comp 0.3 measures 1.7
		// retracted, 1.85 halfway and 2 fully out.
		float L = v.gear_leglen[n] - (1.0f - d) * v.strut_comp[n];
		float slat = sinf(v.gear_latN[n] * d2r), clat = cosf(v.gear_latN[n] * d2r);
		float slon = sinf(v.gear_lonN[n] * d2r), clon = cosf(v.gear_lonN[n] * d2r);
		v.gear_xnodef[n] = v.Xarm[n] + L * slat * clon;
		// The static deflection lowers the wheel further in proportion to deployment, so a stowed
		// leg gets none of it.
		v.gear_ynodef[n] = v.Yarm[n] - L * clat * clon - v.gearstatdef[n] * d * cosf(v.the_eqlbm * d2r);
		v.gear_znodef[n] = v.Zarm[n] - L * slon;
		// Direction is taken from the finished wheel position, so the static deflection is
		// included. A leg hanging straight down has gear_the at -90.
		float dx = v.gear_xnodef[n] - v.Xarm[n];
		float dy = v.gear_ynodef[n] - v.Yarm[n];
		float dz = v.gear_znodef[n] - v.Zarm[n];
		f.gear_psi[n] = atan2f(dx, -dz) * r2d;
		f.gear_the[n] = atan2f(dy, sqrtf(dx * dx + dz * dz)) * r2d;
		f.gear_phi[n] = 0.0f;
	}
}

// Stage 3. Each door opens with the nearest leg, by its kind.
void gear_doors(int p)
{
	veh_struct& v = veh[p];
	for (int k = 0; k < 10; k++) {
		int kind = v.gear_door_typ[k];
		if (kind == 0) continue;
		// Leg 67 stands in when no leg is present. Distance ignores height, and on a tie the
		// lower-numbered leg is kept.
		int gear_use = 67;
		float min_dis = 9.9e9f;
		for (int n = 67; n <= 72; n++) {
			if (!have_this_part(p, n, 6)) continue;
			float ddx = v.Xarm[n] - v.gear_door_loc[k][0], ddz = v.Zarm[n] - v.gear_door_loc[k][2];
			float dis = sqrtf(ddx * ddx + ddz * ddz);
			if (dis < min_dis) {
				min_dis = dis;
				gear_use = n;
			}
		}
		float d = v.gear_deploy[gear_use];
		float ret = v.gear_door_ret_ang[k], ext = v.gear_door_ext_ang[k];
		// Kind 1 reaches its extended angle at a fifth of the leg's travel, while kind 2 needs the
		// whole travel.
		if (kind == 1) v.gear_door_ang_now[k] = interp(0.0f, ret, 0.2f, ext, d, 0);
		else if (kind == 2) v.gear_door_ang_now[k] = interp(0.0f, ret, 1.0f, ext, d, 0);
		else if (kind == 3) {
			// Kind 3 opens over the first fifth of the travel and closes again over the last: at
			// 0.1 and at 0.9 the door is halfway. The split at 0.5 only selects which of the two
			// ramps applies.
			if (d <= 0.5f) v.gear_door_ang_now[k] = interp(0.0f, ret, 0.2f, ext, d, 0);
			if (d >= 0.5f) v.gear_door_ang_now[k] = interp(0.8f, ext, 1.0f, ret, d, 0);
		}
	}
}

// Stage 4. Nacelle and disc cant from the vector ratio, the thrust point, and the disc cant
// with cyclic and thrust-vector control.
void vector_cant(int p, def_call* c)
{
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	// The ratio comes from the previous call, since powered_motion moves it later. Limits of 0 and
	// 90 at a ratio of 0.5 add 45 degrees.
	c->vert_nace_cant_add = interp(0.0f, v.vect_min_nace, 1.0f, v.vect_max_nace, f.vect_rat, 0);
	float disc_add = interp(0.0f, v.vect_min_disc, 1.0f, v.vect_max_disc, f.vect_rat, 0);
	float d2r = con.degtorad;
	for (int e = 0; e < 8; e++) {
		if (!have_this_part(p, e, 5)) continue;
		if (v.inc_vect[e][0]) {
			f.vert_nace_cant_vector[e] = v.vert_cant_init[e] + c->vert_nace_cant_add;
			f.vert_disc_cant_vector[e] = v.vert_cant_init[e] + disc_add;
		} else {
			f.vert_nace_cant_vector[e] = f.vert_disc_cant_vector[e] = v.vert_cant_init[e];
		}
		float a = f.vert_nace_cant_vector[e] * d2r;
		float x = v.Xarm[e];
		// Swings the vector arm about the part's own position by the nacelle cant. At 0 the
		// offsets are vectarmY up and vectarmZ along z; at 90 they become -vectarmZ and vectarmY.
		float y = v.Yarm[e] + v.vectarmY * cosf(a) - v.vectarmZ * sinf(a);
		float z = v.Zarm[e] + v.vectarmZ * cosf(a) + v.vectarmY * sinf(a);
		f.POINT_XYZ[e][0] = x;
		f.POINT_XYZ[e][1] = y;
		f.POINT_XYZ[e][2] = z;

		float vert_add = 0.0f, side_add = 0.0f;
		if (v.prop_type[e] != 6) {
			float s = sinf(f.vert_disc_cant_vector[e] * d2r), co = cosf(f.vert_disc_cant_vector[e] * d2r);
			// The "at_00" terms fade with the cosine of the disc cant and the "at_90" terms grow
			// with its sine, so control passes smoothly between the two attitudes. At cant 0,
			// tvec_ptch 10 and half pitch, a point with negative z gains 5 degrees and one with
			// positive z loses 5.
			if (v.phase_ptch_tvect_in_at_00) vert_add -= sgn(z) * v.tvec_ptch * f.FC_ptch * co;
			if (v.phase_roll_tvect_in_at_00) vert_add -= sgn(x) * v.tvec_roll * f.FC_roll * co;
			if (v.phase_hdng_tvect_in_at_00) side_add -= sgn(z) * v.tvec_hdng * f.FC_hdng * co;
			if (v.phase_ptch_tvect_in_at_90) vert_add += sgn(y) * v.tvec_ptch * f.FC_ptch * s;
			if (v.phase_roll_tvect_in_at_90) side_add += sgn(y) * v.tvec_roll * f.FC_roll * s;
			if (v.phase_hdng_tvect_in_at_90) vert_add += sgn(x) * v.tvec_hdng * f.FC_hdng * s;
		}
		f.vert_disc_cant_cyclic[e] = vert_add + f.vert_disc_cant_vector[e] + f.cyclic_elev_disc_tilt[e];
		f.side_disc_cant_cyclic[e] = side_add + v.side_cant_init[e] + f.cyclic_ailn_disc_tilt[e];
	}
}

// Stage 5. Differential throttle for control, then a limited rise and an instant drop.
void throttle_lag(int p)
{
	// With throttle coming over the network, CONT_thro_use is left untouched here.
	if (net.getting_thro) return;
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	int ne = intlim(v.num_engines, 0, 8);
	for (int e = 0; e < ne; e++) {
		float s = sinf(f.vert_disc_cant_vector[e] * con.degtorad);
		float co = cosf(f.vert_disc_cant_vector[e] * con.degtorad);
		float del_thro = 0.0f;
		// Pitch and roll use the sine of the disc cant and yaw the cosine. Engines within 0.01 of
		// the axis are left out, because sgn would otherwise give them a side.
		if (fabsf(v.Zarm[e]) > 0.01f) del_thro -= sgn(v.Zarm[e]) * v.diff_thro_ptch * f.FC_ptch * s;
		if (fabsf(v.Xarm[e]) > 0.01f) {
			del_thro -= sgn(v.Xarm[e]) * v.diff_thro_roll * f.FC_roll * s;
			del_thro -= sgn(v.Xarm[e]) * v.diff_thro_hdng * f.FC_hdng * co;
		}
		float term = fltlim(f.CONT_thro_ref[e] + del_thro, 0.0f, v.throt_max_FWD);
		int jet = ACF_type_is_jet(v.engn_type[e]);
		// The throttle time is for a rise of 1.0: 5 s at a 0.02 s frame allows 0.004 per call.
		float max_del = mnw.prd_FM / (jet ? v.throt_time_jet : v.throt_time_prop);
		float rise = f.CONT_thro_use[e] + max_del;
		if (rise != rise) rise = term;  // no throttle time: no rate limit
		// Taking the smaller value limits only the rise; a lower target is reached in this same
		// call.
		f.CONT_thro_use[e] = fltmin2(rise, term);
	}
}

// Stage 6. Afterburners light up and die down over 2 s.
void afterburner_ramp(int p)
{
	flt_struct& f = flt[p];
	int ne = intlim(veh[p].num_engines, 0, 8);
	for (int e = 0; e < ne; e++) {
		float step = 0.5f * mnw.prd_FM;
		f.ENGN_burner_rat[e] = fltlim(f.ENGN_burner_rat[e] + (f.ENGN_burner_on[e] ? step : -step), 0.0f, 1.0f);
	}
}

// Stage 7. Variable sweep, dihedral and incidence, and the roll-control wing tilt.
void wing_geometry(int p, def_call* c)
{
	veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	c->wing_tilt_roll = v.wing_tilt_roll * f.FC_roll;
	for (int n = 8; n <= 43; n++) {
		if (!have_this_part(p, n, 6)) continue;
		// Each call starts again from the built geometry, so the additions below do not pile up
		// from frame to frame.
		v.sweepnow[n] = v.sweep1[n];
		v.dihednow[n] = v.dihed1[n];
		v.incnow[n] = 0.0f;
		// The difference is wrapped so the part moves the shorter way: from 170 to -170 is 20
		// degrees, not -340.
		if (v.varsweep[n]) v.sweepnow[n] = v.sweep1[n] + f.swdi_rat * fltwrap(v.sweep2[n] - v.sweep1[n], -180.0f, 180.0f);
		if (v.vardihed[n]) v.dihednow[n] = v.dihed1[n] + f.swdi_rat * fltwrap(v.dihed2[n] - v.dihed1[n], -180.0f, 180.0f);
		if (v.varinc[n]) v.incnow[n] = v.inc2[n] * f.swdi_rat;
		// Only parts 8 to 15 tilt for roll. It comes before foil_dih_inc is taken, so that
		// increment includes the tilt.
		if (n <= 15) v.dihednow[n] -= c->wing_tilt_roll * v.lat_sign[n];
		f.foil_swe_inc[n] = v.sweepnow[n] - v.sweep1[n];
		f.foil_dih_inc[n] = v.dihednow[n] - v.dihed1[n];
	}
}

// One line of the element report while the one-cycle report runs for the user's aircraft.
void element_line(int p, int n, int e, float amount, const char* ending)
{
	if (!mnw.cyc_out || p != 0) return;
	cyc << stl.text[820 + n] << "element #" << std::setw(2) << std::setprecision(0) << std::fixed
	    << e << " incidence is being increased by " << std::setw(7) << std::setprecision(2)
	    << amount << ending;
	// std::fixed stays set on the stream, so it is removed here to keep it from changing the
	// format of later output.
	cyc.unsetf(std::ios::floatfield);
}

// Stage 8. Incidence change of every element, from the previous call's deflections.
void element_incidence(int p, const def_call* c)
{
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	// A Vne of zero gives no speed effect instead of a division by zero. With stab_delinc_to_Vne
	// at 2, half of Vne adds 1 degree.
	float vne_rat = v.Vne_kts != 0.0f ? fltlim(f.v_ind_kts / v.Vne_kts, 0.0f, 1.0f) : 0.0f;
	float stab_delinc = v.stab_delinc_to_Vne * vne_rat;
	// Contributions are summed into this table, so it must be cleared first. Parts that are absent
	// then stay at zero.
	for (int n = 0; n < 73; n++)
		for (int e = 0; e < 10; e++) f.elem_inc_inc[n][e] = 0.0f;

	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(p, n, 6)) continue;
		float tilt_ptch = v.wing_tilt_ptch * f.FC_ptch;
		// A surface whose reference point along the root chord has negative z takes the stabilizer
		// trim with the opposite sign and the other travel limit.
		int rev_elev = v.Zarm[n] + v.Croot[n] * (0.25f + 0.25f * v.delta_fac[n]) < 0.0f;
		float stab_def = 0.0f;
		// Trim is scaled by its own end of the range, and a zero limit leaves the deflection at 0.
		// Half of the minimum trim with hstb_trim_dn at 4 gives -2 on an ordinary tail.
		if (f.elev_trim < 0.0f && v.min_trim_elev != 0.0f)
			stab_def = f.elev_trim / v.min_trim_elev * (rev_elev ? v.hstb_trim_up : -v.hstb_trim_dn);
		if (f.elev_trim > 0.0f && v.max_trim_elev != 0.0f)
			stab_def = f.elev_trim / v.max_trim_elev * (rev_elev ? v.hstb_trim_dn : -v.hstb_trim_up);
		f.stab_def = stab_def;

		int els = intlim(v.els[n], 0, 10);
		for (int e = 0; e < els; e++) {
			float& inc = f.elem_inc_inc[n][e];
			// Adds and reports in one step, so the report lines sum to the incidence actually
			// stored.
			auto add = [&](float amount, const char* ending) {
				inc += amount;
				element_line(p, n, e, amount, ending);
			};
			if (tilt_ptch != 0.0f) add(tilt_ptch, " deg thanks to wing tilt for pitch control.\n");
			// Surface deflections enter with reversed sign, and they are those of the previous
			// call because surface_deflections runs two stages later.
			if (v.inc_ail1[n][e]) add(-f.ail1_def[n], " deg thanks to aileron-1.\n");
			if (v.inc_ail2[n][e]) add(-f.ail2_def[n], " deg thanks to aileron-2.\n");
			if (v.inc_elev[n][e]) add(-f.elev_def[n], " deg thanks to elevator.\n");
			if (v.inc_rudd[n][e]) add(-f.rudd_def[n], " deg thanks to rudder.\n");
			if (v.inc_vect[n][e]) add(c->vert_nace_cant_add, " deg thanks to thrust vector.\n");
			if (v.inc_trim[n][e]) add(stab_def, " deg thanks to stab trim.\n");
			if (v.varinc[n]) add(v.incnow[n], " deg thanks to variable incidence.\n");
			if (n == 16 || n == 17) add(stab_delinc, " deg thanks to incidence change with speed.\n");
		}
	}
	if (mnw.cyc_out && p == 0) cyc.flush();
}

// A ratio's step towards its request: at most the remaining difference.
inline float ramp_step(float rate, float del) { return fltlim(rate, 0.0f, fabsf(del)); }

// Stage 9. Powered ratios move only while the user's aircraft has electrical power.
void powered_motion(int p)
{
	if (!(tot_volt_avail() > 0.1f)) return;
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	float dt = mnw.prd_FM;
	float del_swdi = f.swdi_rqst - f.swdi_rat;
	// Full travel takes 10 s, and ramp_step caps the last step so the ratio lands on the request
	// without overshooting.
	float rate_swdi = ramp_step(0.1f * dt, del_swdi);
	float del_vect = f.vect_rqst - f.vect_rat;
	float rate_vect = ramp_step(v.vect_rate * dt, del_vect);
	float del_flap = f.flap_rqst - f.flap_rat;
	// A flap time of zero moves the flaps to the request in one call.
	float rate_flap = v.flapEQ && v.flap_deftime != 0.0f ? ramp_step(dt / v.flap_deftime, del_flap)
	                  : v.flapEQ ? fabsf(del_flap) : 0.0f;
	float del_slat = f.slat_rqst - f.slat_rat;
	// Slats share the flap time but run four times as fast: 8 s for the flaps means 2 s for the
	// slats.
	float rate_slat = v.slatEQ && v.flap_deftime != 0.0f ? ramp_step(4.0f * dt / v.flap_deftime, del_slat)
	                  : v.slatEQ ? fabsf(del_slat) : 0.0f;

	if ((v.varsweepEQ || v.vardihedEQ || v.varincEQ) && fabsf(del_swdi) > 0.0001f)
		f.swdi_rat += rate_swdi * sgn(del_swdi);
	if (v.vect_EQ && fabsf(del_vect) > 0.0001f) f.vect_rat += rate_vect * sgn(del_vect);
	if (v.flapEQ && fabsf(del_flap) > 0.0001f) f.flap_rat += rate_flap * sgn(del_flap);
	if (v.slatEQ && f.fail_stat[30] != FAIL_DONE && fabsf(del_slat) > 0.0001f)
		f.slat_rat += rate_slat * sgn(del_slat);
	// The speed brakes follow with a lag of about a third of a second: at a 0.02 s frame k is
	// 0.06, so a full request gives 0.06, then 0.116. A frame longer than a third of a second
	// would overshoot, which the clamp stops.
	float k = 3.0f * dt;
	f.sbrk_rat = fltlim(f.sbrk_rqst * k + f.sbrk_rat * (1.0f - k), 0.0f, 1.0f);
}

// A roll spoiler's deflection past its engagement point; none where the point is full travel.
float roll_spoiler(float roll, float engage, float full)
{
	// Also prevents the division by zero below. With engagement at 0.2 and full travel 40, a roll
	// of 0.6 gives 20 and a roll of 0.1 gives none.
	if (engage == 1.0f) return 0.0f;
	return fltmax2(0.0f, (roll - engage) / (1.0f - engage) * full);
}

// Stage 10. Every control-surface deflection of the present parts 8 to 27.
void surface_deflections(int p)
{
	if (net.getting_indcons) return;
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	float roll = f.FC_roll, ptch = f.FC_ptch, hdng = f.FC_hdng;
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(p, n, 6)) continue;
		// The limits must leave room for flap and pitch duty: 15 down, 20 as flap and 5 for pitch
		// allow -25.
		float lodef1 = -fltmax2(v.ail1_dn, v.ail1_flaps) - fabsf(v.ail1_pitch);
		float hidef1 = fltmax2(v.ail1_up, v.ail1_flaps) + fabsf(v.ail1_pitch);
		float lodef2 = -fltmax2(v.ail2_dn, v.ail2_flaps) - fabsf(v.ail2_pitch);
		float hidef2 = fltmax2(v.ail2_up, v.ail2_flaps) + fabsf(v.ail2_pitch);
		int left = v.is_left[n] != 0;
		if (left) {
			// Up is positive. With 20 up and 10 down, a roll of 0.5 puts the left aileron at -5
			// and the right one at +10.
			f.ail1_def[n] = roll < 0.0f ? -roll * v.ail1_up : -roll * v.ail1_dn;
			f.ail2_def[n] = roll < 0.0f ? -roll * v.ail2_up : -roll * v.ail2_dn;
		} else {
			f.ail1_def[n] = roll < 0.0f ? roll * v.ail1_dn : roll * v.ail1_up;
			f.ail2_def[n] = roll < 0.0f ? roll * v.ail2_dn : roll * v.ail2_up;
		}
		f.ail1_def[n] += ptch * v.ail1_pitch - f.flap_rat * v.ail1_flaps;
		f.ail2_def[n] += ptch * v.ail2_pitch - f.flap_rat * v.ail2_flaps;
		f.ail1_def[n] = fltlim(f.ail1_def[n], lodef1, hidef1);
		f.ail2_def[n] = fltlim(f.ail2_def[n], lodef2, hidef2);
		// Above its speed limit the aileron is centred, which also removes its flap and pitch
		// share.
		if (f.v_ind_kts > v.ail1_vmax) f.ail1_def[n] = 0.0f;
		if (f.v_ind_kts > v.ail2_vmax) f.ail2_def[n] = 0.0f;

		// Positive only on the side the aircraft rolls towards, so just that side's spoilers rise.
		float side_roll = left ? -roll : roll;
		f.spo1_def[n] = roll_spoiler(side_roll, v.roll_to_eng_spo1, v.spo1_up);
		f.spo2_def[n] = roll_spoiler(side_roll, v.roll_to_eng_spo2, v.spo2_up);
		f.yawb_def[n] = fltmax2(0.0f, (left ? -hdng : hdng) * v.yawb_ud);
		if (f.v_ind_kts > v.spo1_vmax) f.spo1_def[n] = 0.0f;
		if (f.v_ind_kts > v.spo2_vmax) f.spo2_def[n] = 0.0f;

		float r = v.rev_con[n] == 1 ? -1.0f : 1.0f;
		f.elev_def[n] = ptch > 0.0f ? ptch * v.elev_up * r : ptch * v.elev_dn * r;
		f.elev_def[n] += roll * v.stab_roll * v.lat_sign[n] - hdng * v.stab_hdng * v.lat_sign[n];
		// The sign of the present dihedral, set in stage 7, reverses the rudder on a surface that
		// points downwards.
		f.rudd_def[n] = -hdng * v.rudd_lr * sgn(v.dihednow[n]) * r * v.lat_sign[n];

		int last = intlim(v.flap_detents, 0, 7);
		// The last detent is limited to the table's eight entries. Between 0 and 40 degrees, a
		// ratio of 0.5 gives 20.
		float fd = v.flap_dn[0] + (v.flap_dn[last] - v.flap_dn[0]) * f.flap_rat;
		fd -= v.flap_roll * roll * v.lat_sign[n];
		fd -= sgn(v.Zarm[n]) * v.flap_ptch * ptch;
		// Roll and pitch mixing cannot drive the flap outside its first and last detents, so with
		// flaps fully up one direction of mixing has no effect.
		f.flap_def[n] = fltlim(fd, v.flap_dn[0], v.flap_dn[last]);
		// Failure 26 zeroes the flaps on the negative lat_sign side and 27 those on the positive
		// side, after the mixing so that nothing is added back.
		if ((v.lat_sign[n] < 0.0f && f.fail_stat[26] == FAIL_DONE) ||
		    (v.lat_sign[n] > 0.0f && f.fail_stat[27] == FAIL_DONE))
			f.flap_def[n] = 0.0f;
	}
}

// Stage 11. Collective ratio of the main rotor, tail rotor pitch from the pedals, differential
// collective for control on the others.
void rotor_pitch(int p)
{
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	int np = intlim(v.num_thrustpoints, 0, 8);
	float coll_rat = 0.0f;
	for (int e = 0; e < np; e++) {
		if (v.prop_type[e] != 3) continue;
		// A rotor with no pitch range would divide by zero, so it counts as half collective.
		if (v.min_pitch[e] == v.max_pitch[e]) coll_rat = 0.5f;
		else coll_rat = fltlim((f.POINT_pitch_deg_ref[e] - v.min_pitch[e]) / (v.max_pitch[e] - v.min_pitch[e]), 0.0f, 1.0f);
	}
	for (int e = 0; e < np; e++) {
		if (v.prop_type[e] == 5) {
			// The rotation direction decides which pitch limit belongs to which pedal. With limits
			// -10 and 20 and a positive prop_dir, pedals at -1, 0 and 1 give 20, 5 and -10.
			float A = v.prop_dir[e] > 0.0f ? v.max_pitch[e] : v.min_pitch[e];
			float B = v.prop_dir[e] > 0.0f ? v.min_pitch[e] : v.max_pitch[e];
			float pitch = interp(-1.0f, A, 1.0f, B, f.FC_hdng, 0);
			// Pedals and collective own this rotor's pitch, so the reference itself is overwritten
			// on each call.
			f.POINT_pitch_deg_ref[e] = pitch + coll_rat * v.tail_with_coll;
			f.POINT_pitch_deg_use[e] = f.POINT_pitch_deg_ref[e];
		} else {
			float s = sinf(f.vert_disc_cant_vector[e] * con.degtorad);
			float c = cosf(f.vert_disc_cant_vector[e] * con.degtorad);
			// The reference is kept and only the used pitch carries the control share, so nothing
			// builds up over calls. At a disc cant of 90, diff_coll_with_roll 3 and half roll take
			// 1.5 off a point on the positive x side.
			f.POINT_pitch_deg_use[e] = f.POINT_pitch_deg_ref[e] -
			                           sgn(v.Xarm[e]) * s * v.diff_coll_with_roll * f.FC_roll -
			                           sgn(v.Xarm[e]) * c * v.diff_coll_with_hdng * f.FC_hdng -
			                           sgn(v.Zarm[e]) * s * v.diff_coll_with_ptch * f.FC_ptch;
		}
	}
}

// Stage 12. Attitude sines and cosines, and each wing part's present sweep and dihedral.
void attitude_and_wing_angles(int p)
{
	const veh_struct& v = veh[p];
	flt_struct& f = flt[p];
	float d2r = con.degtorad;
	FLT_attitude_trig(f);
	for (int n = 8; n <= 43; n++) {
		if (!have_this_part(p, n, 6)) continue;
		// Taken from this call's stage 7 angles, so variable geometry and roll tilt are included.
		// Absent parts keep their old values.
		f.sin_act_dihed[n] = sinf(v.dihednow[n] * d2r);
		f.cos_act_dihed[n] = cosf(v.dihednow[n] * d2r);
		f.sin_act_sweep[n] = sinf(v.sweepnow[n] * d2r);
		f.cos_act_sweep[n] = cosf(v.sweepnow[n] * d2r);
	}
}

}  // namespace

void update_def_angles(int p)
{
	// p indexes both the aircraft and flight tables in the stages below, so a number out of range
	// must stop here.
	if (p < 0 || p >= ACF_MAX) return;
	def_call c = {};
	// The ramp runs before the wheel and door stages so both see this frame's deployment. The disc
	// cant must precede the throttle and rotor stages that read it, and the powered ratios must
	// move before the surfaces that use flap_rat.
	gear_ramp(p);
	gear_place(p);
	gear_doors(p);
	vector_cant(p, &c);
	throttle_lag(p);
	afterburner_ramp(p);
	wing_geometry(p, &c);
	element_incidence(p, &c);
	powered_motion(p);
	surface_deflections(p);
	rotor_pitch(p);
	attitude_and_wing_angles(p);
}
