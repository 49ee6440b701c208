// The force and moment build-up of one sub-step: its stages in their fixed order, the mass and
// inertia of the moment, the load factors and accelerations, and one explicit integration step.
#include "flight/FLTCALC.h"

#include <cmath>

#include "aircraft/ACF_parts.h"
#include "flight/MATH_utils.h"
#include "flight/FLTREPORT.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/PROPEL.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/WPN_pose.h"

#define FAIL_DONE 6

namespace {

// Angles (deg) and rates (rad/s) seen at the start of the previous sub-step.
float o_A, o_B, o_P, o_Q, o_R;

// Writes num / den to out only when that is a finite number: a degenerate aircraft (no mass,
// no inertia, no reference wing) or a standstill leaves the value as it was.
inline void put_quotient(float num, float den, float* out)
{
	if (den == 0.0f) return;
	float q = num / den;
	if (std::isfinite(q)) *out = q;
}

// 1. x + 0.75 (x - o) ahead of the sub-step; o takes x.
float predict(float x, float* o)
{
	float p = x + 0.75f * (x - *o);
	*o = x;
	return p;
}

// 4. Lift and induced-drag factors of the lifting parts near the ground.
void ground_effect_ratios()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	for (int n = 0; n < 73; n++) f.CL_grndeffect[n] = f.CD_grndeffect[n] = 1.0f;
	for (int n = 0; n <= 27; n++) {
		if (!have_this_part(0, n, 6)) continue;
		float h = ret_ge_hgt_mtrs(n);
		if (!(h > 0.0f)) continue;
		// A part clearly higher than its chord (span) feels no ground: the fourth root is then
		// above 1 and both factors hold at 1, as set, without taking it.
		float c = fltmax2(v.average_MAC[n], 0.1f * h);
		float hc = h / c;
		if (!(hc >= 1.001f)) f.CL_grndeffect[n] = fltlim(2.0f - powf(hc, 0.25f), 1.0f, 2.0f);
		float c2 = fltmax2(2.0f * v.semilen_JND[n], 0.1f * h);
		float hc2 = h / c2;
		if (!(hc2 >= 1.001f)) f.CD_grndeffect[n] = fltlim(powf(hc2, 0.25f), 0.0f, 1.0f);
	}
}

void clear_totals()
{
	flt_struct& f = flt[0];
	f.faxil_aero_acf = f.fside_aero_acf = f.fnrml_aero_acf = 0.0f;
	f.faxil_gear_acf = f.fside_gear_acf = f.fnrml_gear_acf = 0.0f;
	f.faxil_prop_acf = f.fside_prop_acf = f.fnrml_prop_acf = 0.0f;
	f.L = f.M = f.N = 0.0f;
}

// 7. Engines in index order: state, jets, rocket thrust along the canted thrust line.
void engine_stage(int i)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int ne = intlim(v.num_engines, 0, 8);
	for (int n = 0; n < ne; n++) {
		init_engine_specs(n, i == 0);
		int t = v.engn_type[n];
		if (t == 4 || t == 5) do_a_jet(n);
		if (t != 6) continue;
		float T = get_rocket_thrust(n);
		f.POINT_thrust[n] = T;
		float ff = f.ENGN_FF_kgs[n];
		if (fabsf(ff) < 0.01f) ff = ff < 0.0f ? -0.01f : 0.01f;
		f.POINT_DVinc[n] = T / ff;
		f.ENGN_power[n] = T * f.POINT_DVinc[n];
		float s = f.side_disc_cant_cyclic[n] * con.degtorad;
		float vc = f.vert_disc_cant_cyclic[n] * con.degtorad;
		float Fx = T * sinf(s), Fy = T * cosf(s) * sinf(vc), Fz = -T * cosf(s) * cosf(vc);
		f.force_XYZ[n][0][0] = Fx;
		f.force_XYZ[n][0][1] = Fy;
		f.force_XYZ[n][0][2] = Fz;
		const float* P = f.POINT_XYZ[n];
		addFsprop(0, Fx, P[1], P[2]);
		addFnprop(0, Fy, P[0], P[2]);
		addFaprop(0, Fz, P[0], P[1]);
		if (mnw.cyc_out) cyc_rocket_block(n);
	}
}

// 9. Manoeuvring rockets, by the reaction-control command in force; no moment.
void manoeuvring_rockets()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (!(mnw.totl_time < f.rocket_timeout)) return;
	switch (f.rocket_mode) {
	case 380: addFaprop(0, v.puff_xyz[2], 0, 0); break;
	case 381: addFaprop(0, -v.puff_xyz[2], 0, 0); break;
	case 382: addFsprop(0, v.puff_xyz[0], 0, 0); break;
	case 383: addFsprop(0, -v.puff_xyz[0], 0, 0); break;
	case 384: addFnprop(0, v.puff_xyz[1], 0, 0); break;
	case 385: addFnprop(0, -v.puff_xyz[1], 0, 0); break;
	default: break;
	}
	if (mnw.cyc_out) prop_forcerep("After manuevering rockets:");
}

// 10. JATO; it runs out on the sub-step in which its time falls below 0.
void jato_stage()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (!stg.jato_on) return;
	float T = v.jato_thrust, th = v.jato_theta * con.degtorad;
	addFaprop(0, -T * cosf(th), 0, v.jato_Y);
	addFnprop(0, T * sinf(th), 0, v.jato_Z);
	f.jato_left -= mnw.prd_FM;
	if (f.jato_left < 0.0f) stg.jato_on = 0;
	if (mnw.cyc_out) prop_forcerep("After JATO:");
}

// 11. Reaction puffers follow the flight controls.
void puffer_stage()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (!stg.puffers_on) return;
	if (!(v.puff_LMN[0] > 0.0f || v.puff_LMN[1] > 0.0f || v.puff_LMN[2] > 0.0f)) return;
	f.L += v.puff_LMN[0] * f.FC_roll;
	f.M += v.puff_LMN[1] * f.FC_ptch;
	f.N += v.puff_LMN[2] * f.FC_hdng;
	if (mnw.cyc_out) prop_forcerep("After puffers:");
}

// 12. The generators share the batteries' charging load by what each can give.
void electrical_balance()
{
	flt_struct& f = flt[0];
	int ne = intlim(veh[0].num_engines, 0, 8);
	if (ne == 0) f.ENGN_bat_volt[0] = 1.0f;
	float needed = 0.0f, avail = 0.0f;
	for (int n = 0; n < ne; n++) needed += -f.ENGN_bat_amp[n];
	for (int n = 0; n < ne; n++) needed += 4.0f * (1.0f - f.ENGN_bat_volt[n]);
	for (int n = 0; n < ne; n++) avail += gen_avail(n);
	float load_rat = fltlim(needed / fltmax2(avail, 0.01f), 0.0f, 1.0f);
	for (int n = 0; n < ne; n++) {
		f.ENGN_gen_amp[n] = gen_avail(n) * load_rat;
		f.ENGN_bat_amp[n] += avail * load_rat / (float)ne;
		f.ENGN_bat_volt[n] = fltlim(f.ENGN_bat_volt[n] + f.ENGN_bat_amp[n] * mnw.prd_FM / 180.0f,
		                            0.0f, 1.0f);
	}
}

// 24. Mass and inertia of the moment: the empty aircraft with its ice, payload, load and JATO
// fuel, then weapons, fuel and separated engines as point masses.
void mass_and_inertia()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float m = (1.0f + f.frame_ice) * v.m_empty + f.m_fixed + (v.jett_is_slung ? 0.0f : f.m_jettison);
	if (con.g != 0.0f) m += f.jato_left * v.jato_thrust * v.jato_sfc / 3600.0f / con.g;
	f.m_total = m;
	f.Jxx_total = v.Jxx_unitmass * m;
	f.Jyy_total = v.Jyy_unitmass * m;
	f.Jzz_total = v.Jzz_unitmass * m;

	for (int s = 0; s < 24; s++) {
		if (v.wpn_name[s][0] == 0) continue;
		const wpn_struct& w = v.wpn[s];
		float wm = w.added_mass;
		if (wpn_can_exist(0, s) && !(w.free_flyer && w.action_mode)) wm += w.total_weapon_mass_now;
		inc_mass_mi(v.x_wpn_att[s] - w.x_wpn_att, v.y_wpn_att[s] - w.y_wpn_att,
		            v.z_wpn_att[s] - w.z_wpn_att, wm, "weapon");
	}
	int nt = intlim(v.num_tanks, 0, 3);
	for (int t = 0; t < nt; t++) inc_mass_mi(v.tank_X[t], v.tank_Y[t], v.tank_Z[t], f.m_fuel[t], "fuel");
	int np = intlim(v.num_thrustpoints, 0, 8);
	for (int n = 0; n < np; n++)
		if (f.fail_stat[62 + n] == FAIL_DONE)
			inc_mass_mi(v.Xarm[n], v.Yarm[n], v.Zarm[n], -v.engn_mass[n], "engine");
}

// 25. Load factors, world accelerations with gravity towards the planet's centre, buoyancy
// and the moments of mass shift and centre-of-gravity offset.
void loads_and_accelerations()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float g = con.g;
	float mg = f.m_total * g;
	if (!(f.m_total > 0.0f) || !std::isfinite(mg) || mg == 0.0f) return;  // no mass: as it was

	f.g_nrml = fltlim((f.fnrml_aero_acf + f.fnrml_gear_acf + f.fnrml_prop_acf) / f.m_total / g, -1000.0f, 1000.0f);
	f.g_axil = fltlim((f.faxil_aero_acf + f.faxil_gear_acf + f.faxil_prop_acf) / f.m_total / g, -1000.0f, 1000.0f);
	f.g_side = fltlim((f.fside_aero_acf + f.fside_gear_acf + f.fside_prop_acf) / f.m_total / g, -1000.0f, 1000.0f);
	any_to_wrl(f.g_side * g, f.g_nrml * g, f.g_axil * g, &f.ax, &f.ay, &f.az, f.sin_psi, f.cos_psi,
	           f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);

	float px = (float)f.dob_x, pz = (float)f.dob_z, py = con.planet_rad + (float)f.dob_y;
	float R = sqrtf(px * px + pz * pz + py * py);
	if (R > 0.0f) {
		f.ax -= con.lcl_g * px / R;
		f.ay -= con.lcl_g * py / R;
		f.az -= con.lcl_g * pz / R;
	}

	float B = v.m_displaced * g * f.disp_rat * con.lcl_sig;
	f.ay += B / f.m_total;
	f.M -= B * f.sin_the * v.m_displaced_y;
	f.L -= B * f.sin_phi * v.m_displaced_y;
	float k = v.mass_shift;
	f.N -= f.g_axil * g * v.mass_shift_dx * f.FC_roll * k;
	f.N += f.g_side * g * v.mass_shift_dz * f.FC_ptch * k;
	f.L += f.g_nrml * g * v.mass_shift_dx * f.FC_roll * k;
	f.M += f.g_nrml * g * v.mass_shift_dz * f.FC_ptch * k;
	f.N += f.g_side * g * f.cgz_ref_to_default * f.m_total;
	f.M += f.g_nrml * g * f.cgz_ref_to_default * f.m_total;
	float ayg = f.ay + con.lcl_g;
	f.g_total = sqrtf(ayg * ayg + f.ax * f.ax + f.az * f.az) / g;
}

// 26. Angular accelerations with the user's artificial damping; an axis without inertia keeps
// its value.
void angular_accelerations()
{
	flt_struct& f = flt[0];
	float phi_h = fltlim(f.phi, -10.0f, 10.0f), the_h = fltlim(f.the, -10.0f, 10.0f);
	float r2d = con.radtodeg;
	float q;
	if (f.Jzz_total != 0.0f && std::isfinite(q = f.L / f.Jzz_total))
		f.Pdot = fltlim(q * r2d - (4.0f * phi_h + f.P) * mnw.damp_rat[1], -10000.0f, 10000.0f);
	if (f.Jxx_total != 0.0f && std::isfinite(q = f.M / f.Jxx_total))
		f.Qdot = fltlim(q * r2d - (6.0f * the_h + f.Q) * mnw.damp_rat[0], -10000.0f, 10000.0f);
	if (f.Jyy_total != 0.0f && std::isfinite(q = f.N / f.Jyy_total))
		f.Rdot = fltlim(q * r2d - mnw.damp_rat[2] * f.R, -10000.0f, 10000.0f);
}

// 27. Carried by aircraft 1: no rates of its own, aircraft 1's velocity.
void carried_stage()
{
	flt_struct& f = flt[0];
	if (!stg.car_inprog) return;
	f.ax = f.ay = f.az = 0.0f;
	f.P = f.Q = f.R = 0.0f;
	f.Prad = f.Qrad = f.Rrad = 0.0f;
	f.Pdot = f.Qdot = f.Rdot = 0.0f;
	f.vx = flt[1].vx;
	f.vy = flt[1].vy;
	f.vz = flt[1].vz;
}

// 28. Standing on skids, or pre-rotating with the brake set, it cannot turn about the vertical.
void ground_yaw_lock()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (!(f.V_msc < 5.0f && f.fnrml_gear_acf > 0.5f * f.m_total * con.g)) return;
	int skids = v.gear_type[67] == 1 && v.gear_type[68] == 1 && v.gear_type[69] == 1 &&
	            v.gear_type[70] == 1;
	if (skids || (stg.pre_rotating && f.parkbrake > 0.5f)) f.Rdot = f.R = 0.0f;
}

// 29 to 31. One explicit step, the crash and chute damping, the rates in radians.
void integrate()
{
	flt_struct& f = flt[0];
	float dt = mnw.prd_FM;
	f.P += f.Pdot * dt;
	f.Q += f.Qdot * dt;
	f.R += f.Rdot * dt;
	f.vx += f.ax * dt;
	f.vy += f.ay * dt;
	f.vz += f.az * dt;
	if (mnw.totl_time < msc.crash_damp_timeout) {
		float k = 1.0f - 5.0f * dt;
		f.P *= k;
		f.Q *= k;
		f.R *= k;
		f.vx *= k;
		f.vy *= k;
		f.vz *= k;
	}
	if (veh[0].chute_area > 0.0f && stg.chute_on) {
		float k = 1.0f - 0.1f * stg.chute_deploy_rat * dt;
		f.P *= k;
		f.Q *= k;
		f.R *= k;
	}
	f.Prad = f.P * con.degtorad;
	f.Qrad = f.Q * con.degtorad;
	f.Rrad = f.R * con.degtorad;
}

// The reference wing of step 33: area, mean chord and span (m^2, m).
struct ref_wing {
	float S = 0.0f, C = 0.0f, B = 0.0f;
};

// 33. Overall lift, drag and moment coefficients on the reference wing of the lifting parts.
ref_wing overall_coefficients()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	int n_ref = 0;
	float B_ref = 0.0f, C_ref = 0.0f, S_ref = 0.0f;
	for (int n = 8; n <= 27; n++) {
		if (!have_this_part(0, n, 6) || !(fabsf(v.dihednow[n]) < 45.0f)) continue;
		n_ref++;
		B_ref = fltmax2(B_ref, 2.0f * (v.semilen_SEG[n] * f.cos_act_sweep[n] * f.cos_act_dihed[n] + v.Xarm[n]));
		float c = (v.Croot[n] + v.Ctip[n]) / 2.0f;
		C_ref += c;
		S_ref += c * v.semilen_SEG[n] * f.cos_act_sweep[n];
	}
	f.lift_path_axis = f.fnrml_aero_acf * f.cos_alph - f.faxil_aero_acf * f.sin_alph;
	f.side_path_axis = f.fside_aero_acf * f.cos_beta - f.faxil_aero_acf * f.sin_beta;
	f.drag_path_axis = f.fside_aero_acf * f.sin_beta + f.faxil_aero_acf * f.cos_alph +
	                   f.fnrml_aero_acf * f.sin_alph;
	float chord = 0.0f;
	if (n_ref > 0) chord = C_ref / (float)n_ref;
	float sq = S_ref * f.Qstatic;
	put_quotient(f.M, sq * chord, &f.C_m);
	put_quotient(f.N, sq * B_ref, &f.C_n);
	put_quotient(f.lift_path_axis, sq, &f.cl_overall);
	put_quotient(f.drag_path_axis, sq, &f.cd_overall);
	put_quotient(f.lift_path_axis, f.drag_path_axis, &f.l_o_d);
	ref_wing r;
	r.S = S_ref;
	r.C = chord;
	r.B = B_ref;
	return r;
}

}  // namespace

void set_vel_flight(int i)
{
	flt_struct& f = flt[0];

	// 1 to 3. Prediction, per-part clears, report header.
	float A_use = predict(f.alpha, &o_A);
	float B_use = predict(f.beta, &o_B);
	float P_use = predict(f.Prad, &o_P);
	float Q_use = predict(f.Qrad, &o_Q);
	float R_use = predict(f.Rrad, &o_R);
	for (int n = 0; n < 73; n++) f.nrml_force_path[n] = f.axil_force_path[n] = f.tire_trq[n] = 0.0f;
	if (mnw.cyc_out) cyc_report_header(A_use, B_use, P_use, Q_use, R_use);

	// 4 to 6.
	ground_effect_ratios();
	clear_totals();
	float min = veh[0].blown_flap_min_engag;
	if (min == 1.0f) f.blown_flap_engage_rat = 0.5f;
	else f.blown_flap_engage_rat = fltlim((f.flap_rat - min) / (1.0f - min), 0.0f, 1.0f);
	f.lift_fan_total_power = f.pre_rot_total_power = 0.0f;

	// 7 to 23. The force stages.
	engine_stage(i);
	do_all_props();
	manoeuvring_rockets();
	jato_stage();
	puffer_stage();
	electrical_balance();
	tow_winch_stage();
	slung_load_stage();
	wing_element_stage();
	body_stage();
	gear_drag_stage();
	if (mnw.cyc_out) aero_forcerep("After gear forces:");
	speedbrake_chute_stage();
	steering_stage();
	surface_contact_stage();
	scoop_dump_stage();
	wire_catapult_stage();
	force_weapons();

	// 24 to 31. Mass, accelerations, integration.
	mass_and_inertia();
	loads_and_accelerations();
	angular_accelerations();
	carried_stage();
	tow_wake_stage();
	ground_yaw_lock();
	integrate();
	if (mnw.cyc_out) cyc_report_totals();

	// 33, 34. Coefficients and the stability test.
	ref_wing ref = overall_coefficients();
	if (msc.stab_ptch_test == 1 || msc.stab_hdng_test == 1) {
		stab_deriv_report(ref.S, ref.C, ref.B);
		msc.stab_ptch_test = 0;
		msc.stab_hdng_test = 0;
	}
}
