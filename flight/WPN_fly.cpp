// The weapons step of the user's aircraft: which weapons fire, the forces of every weapon
// (carried ones load aircraft 0), rocket motors and their trails, gun bullets and rockets, and
// the once-a-frame motion of released weapons.
#include <cmath>
#include <string>

#include "aircraft/IO_ACF.h"
#include "devices/HL_JOY.h"
#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/MATH_utils.h"
#include "flight/WPN_pose.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "plugins/VLPluginGlue.h"
#include "world/GROUND_Y.h"
#include "world/PUFFS.h"

static float next_fire_time = 0.0f;  // simulator time of the next ripple release

static int is_carried(const wpn_struct& w)
{
	return w.type != 0 && (w.free_flyer == 0 || w.action_mode == 0);
}

static int is_in_flight(const wpn_struct& w)
{
	return w.type != 0 && w.free_flyer != 0 && w.action_mode == 1;
}

static int is_air_to_ground(int t)
{
	return t == 14 || t == 15 || t == 19 || t == 20 || t == 21 || t == 22;
}

float WPN_ripple_interval(int fire_rate)
{
	switch (fire_rate) {
	case 0: return 1.0f;
	case 1: return 0.5f;
	case 2: return 0.2f;
	case 3: return 0.1f;
	default: return 0.0f;
	}
}

// A weapon whose design is unsound never leaves its mount: it would fly as NaN.
static void release(wpn_struct& w)
{
	if (WPN_design_sound(w)) w.action_mode = 1;
}

// Twin mode: the slot after w goes too when it is w's mirror image on the aircraft.
static void release_twin(int w)
{
	int t = w + 1;
	if (t >= 24) return;
	const wpn_struct& a = veh[0].wpn[w];
	wpn_struct& b = veh[0].wpn[t];
	if (!is_carried(b) || b.type != a.type) return;
	const veh_struct& v = veh[0];
	if (fabsf(v.x_wpn_att[w] + v.x_wpn_att[t]) < 0.01f && fabsf(v.y_wpn_att[w] - v.y_wpn_att[t]) < 0.01f &&
	    fabsf(v.z_wpn_att[w] - v.z_wpn_att[t]) < 0.01f)
		release(b);
}

static void fire_decisions(int press, int held)
{
	if (!press && !held) return;
	int aa_fired = 0, mis_tv_fired = 0, bom_tv_fired = 0, ag_fired = 0;
	for (int s = 0; s < 24; s++) {
		wpn_struct& w = veh[0].wpn[s];
		if (!is_carried(w)) continue;
		int t = w.type;
		if (stg.gun_armed && held && (t == 1 || t == 2 || (t == 3 && w.bul_rounds > 0))) release(w);
		if (stg.roc_armed && held && t == 4 && w.bul_rounds > 0) release(w);
		if (stg.mis_armed && press && (t == 8 || t == 9 || t == 10) && !aa_fired) {
			release(w);
			aa_fired = 1;
		}
		if (stg.bom_armed && press && t == 14 && !mis_tv_fired) {
			release(w);
			mis_tv_fired = 1;
		}
		if (stg.bom_armed && press && t == 21 && !bom_tv_fired) {
			release(w);
			bom_tv_fired = 1;
		}
		if (!stg.bom_armed || !is_air_to_ground(t)) continue;
		if (stg.fire_mode == 2) {
			if (held && !ag_fired) {
				if (press) {
					release(w);
					ag_fired = 1;
					next_fire_time = mnw.totl_time + WPN_ripple_interval(stg.fire_rate);
				} else if (mnw.totl_time > next_fire_time) {
					release(w);
					ag_fired = 1;
					next_fire_time = mnw.totl_time + WPN_ripple_interval(stg.fire_rate);
				}
			}
		} else if (stg.fire_mode == 0) {
			if (press && !ag_fired) {
				release(w);
				ag_fired = 1;
			}
		} else if (stg.fire_mode == 3) {
			if (press) release(w);
		} else if (stg.fire_mode == 1) {
			if (press && !ag_fired) {
				release(w);
				ag_fired = 1;
				release_twin(s);
			}
		}
	}
}

static float wrap180(float a)
{
	a = fltwrap(a, -180.0f, 180.0f);
	return a;
}

// Aim point ahead of the target aircraft and the weapon's bearing to it; the fins go neutral.
static void aiming_data(wpn_struct& w)
{
	int t = stg.p_targ;
	if (t < 0 || t >= ACF_MAX) return;
	const flt_struct& f = flt[t];
	float ax = (float)f.dob_x + f.vx * w.time_point, ay = (float)f.dob_y + f.vy * w.time_point,
	      az = (float)f.dob_z + f.vz * w.time_point;
	float dx = ax - w.x, dy = ay - w.y, dz = az - w.z;
	w.dist_point = sqrtf(dx * dx + dy * dy + dz * dz);
	w.time_point = w.V_msc > 1.0f ? fltlim(w.dist_point / w.V_msc, 0.0f, 10.0f) : 1.0f;
	float psi_to = atan2f(dx, -dz) * con.radtodeg;
	float the_to = atanf(dy / fltmax2(sqrtf(dx * dx + dz * dz), 0.001f)) * con.radtodeg;
	w.del_psi = wrap180(psi_to - w.psi_wrl);
	w.del_the = wrap180(the_to - w.the_wrl);
	w.elev_rat = 0.0f;
	w.rudd_rat = 0.0f;
	float tx = (float)f.dob_x - w.x, ty = (float)f.dob_y - w.y, tz = (float)f.dob_z - w.z;
	w.dist_targ = sqrtf(tx * tx + ty * ty + tz * tz);
}

// Ends a weapon that left the region or went below the surface; 1 when it ended.
static int end_of_flight(wpn_struct& w)
{
	if (w.x < env.lo_x || w.x > env.hi_x || w.z < env.lo_z || w.z > env.hi_z) {
		w.action_mode = 2;
		return 1;
	}
	float vx, vy, vz;
	int i = w.i, j = w.j;
	float y_gnd = find_local_y(w.x, w.z, &vx, &vy, &vz, &i, &j, 0);
	w.i = i;
	w.j = j;
	if (w.y < y_gnd) {
		w.action_mode = 2;
		w.y = y_gnd;
		w.impact_time = mnw.totl_time;
		return 1;
	}
	return 0;
}

// Forces of one fin's two halves on the weapon's path sums and moments. alph_rad and beta_rad
// are the weapon's own angles; the pitch and yaw damping are the fin's, shared by its halves.
static void fin_forces(wpn_struct& w, int f, float u, float rho, float alph_rad, float beta_rad, float sa, float ca,
                       float sb, float cb)
{
	float cos_sweep = cosf(w.mis_fin_sweep[f] * con.degtorad);
	float z = w.mis_fin_z[f] + 0.5f * w.mis_fin_semilen[f] * cos_sweep;
	float S = cos_sweep * 0.5f * (w.mis_fin_cr[f] + w.mis_fin_ct[f]) * w.mis_fin_semilen[f];
	float Q = (cos_sweep * u) * (cos_sweep * u) * rho * 0.5f;
	float v = u;
	if (v > -1.0f && v < 1.0f) v = v < 0.0f ? -1.0f : 1.0f;
	float alph_sum = atanf(z * w.Qrad / v) + alph_rad, beta_sum = atanf(z * w.Rrad / v) + beta_rad;
	float h = z < 0.0f ? -1.0f : 1.0f;
	for (int half = 0; half < 2; half++) {
		float sin_dihed, cos_dihed;
		sincosf(w.mis_fin_dihed[f][half] * con.degtorad, &sin_dihed, &cos_dihed);
		float g = half == 0 ? 1.0f : -1.0f;
		float alph_deg = (g * beta_sum * sin_dihed + alph_sum * cos_dihed) * con.radtodeg;
		float con_def = (h * g * (-sin_dihed * w.rudd_rat) - cos_dihed * w.elev_rat * h) * w.mis_fin_steer[f];
		float cl = 0.025f * con_def + 0.05f * alph_deg, cd = 0.001f * alph_deg * alph_deg;
		float lift = cl * S * Q, drag = cd * Q * S;
		addFaero_BOMB(sa, ca, sb, cb, drag, 0.0f, g * lift * sin_dihed, 0.0f, lift * cos_dihed, z, &w.fx_axis,
		              &w.L, &w.fy_axis, &w.M, &w.fz_axis, &w.N);
	}
}

// Aerodynamics of a carried or flying weapon: the path sums are kept in fx/fy/fz_axis while
// they build, then turned into body axes for a flyer or added to aircraft 0 for a carried one.
static void weapon_aero(int p, int s, wpn_struct& w, float el, int flying)
{
	w.sin_the = sinf(w.the_wrl * con.degtorad), w.cos_the = cosf(w.the_wrl * con.degtorad);
	w.sin_psi = sinf(w.psi_wrl * con.degtorad), w.cos_psi = cosf(w.psi_wrl * con.degtorad);
	w.sin_phi = sinf(w.phi_wrl * con.degtorad), w.cos_phi = cosf(w.phi_wrl * con.degtorad);
	w.L = w.M = w.N = 0.0f;
	w.fx_axis = w.fy_axis = w.fz_axis = 0.0f;  // the path sums: axial, side, normal

	float vxa = w.vx - atm.wind_X_msc, vya = w.vy - atm.wind_Y_msc, vza = w.vz - atm.wind_Z_msc;
	float a = vxa * w.sin_psi - vza * w.cos_psi, b = -vxa * w.cos_psi - vza * w.sin_psi;
	float u = a * w.cos_the + vya * w.sin_the, r = a * w.sin_the - vya * w.cos_the;
	float y1 = b * w.cos_phi - r * w.sin_phi, y2 = b * w.sin_phi + r * w.cos_phi;
	float alph_rad = atan2f(y2, u), beta_rad = atan2f(y1, u), angl_rad = atan2f(sqrtf(y1 * y1 + y2 * y2), fabsf(u));
	w.V_msc = sqrtf(w.vx * w.vx + w.vy * w.vy + w.vz * w.vz);
	w.AV_msc = sqrtf(vxa * vxa + vya * vya + vza * vza);
	float rho = find_standard_rho(env.planet, el) * find_current_rho_rat();

	float lift = 0, side = 0, drag = 0;
	get_body_coeffs(w.s_frn, w.s_sid, w.s_top, w.mis_drag_co, w.AV_msc, alph_rad, &lift, beta_rad, &side, angl_rad,
	                &drag);
	if (flying) {
		float d = w.AV_msc > 1.0f ? w.AV_msc : 1.0f;
		w.chute_vector_wrl[0] = -vxa / d, w.chute_vector_wrl[1] = -vya / d, w.chute_vector_wrl[2] = -vza / d;
		drag += w.AV_msc * w.AV_msc * w.mis_drag_chute_S * con.lcl_r_met * 0.5f;
	}
	float sa = sinf(alph_rad), ca = cosf(alph_rad), sb = sinf(beta_rad), cb = cosf(beta_rad);
	addFaero_BOMB(sa, ca, sb, cb, drag, w.X_body_aero, side, w.Y_body_aero, lift, w.Z_body_aero, &w.fx_axis, &w.L,
	              &w.fy_axis, &w.M, &w.fz_axis, &w.N);
	for (int f = 0; f < 4; f++) {
		if (w.mis_fin_semilen[f] <= 0.01f || (w.mis_fin_cr[f] <= 0.01f && w.mis_fin_ct[f] <= 0.01f)) continue;
		fin_forces(w, f, u, rho, alph_rad, beta_rad, sa, ca, sb, cb);
	}
	float faxil = w.fx_axis, fside = w.fy_axis, fnrml = w.fz_axis;
	if (!flying) {
		w.fx_axis = w.fy_axis = w.fz_axis = 0.0f;
		if (p != 0) return;
		const veh_struct& v = veh[0];
		addFaero(faxil, fside, fnrml, v.x_wpn_att[s] - w.x_wpn_att, v.y_wpn_att[s] - w.y_wpn_att,
		         v.z_wpn_att[s] - w.z_wpn_att, -1, -1);
		if (mnw.cyc_out) WPN_cycle_lines(faxil, fside, fnrml);
		return;
	}
	float c = faxil * ca - fnrml * sa;
	w.fx_axis = c * sb + fside * cb;
	w.fy_axis = faxil * sa + fnrml * ca;
	w.fz_axis = c * cb - fside * sb;
}

void WPN_cycle_lines(float faxil, float fside, float fnrml)
{
	char line[160];
	snprintf(line, sizeof line, "   carried-weapon aero drag force=%10.2f N.\n", faxil);
	cyc << line;
	snprintf(line, sizeof line, "   carried-weapon aero side force=%10.2f N.\n", fside);
	cyc << line;
	snprintf(line, sizeof line, "   carried-weapon aero lift force=%10.2f N.\n\n", fnrml);
	cyc << line;
	aero_forcerep("After weapon:");
}

// The first burning motor stage pushes along the nose and leaves a trail.
static void motor(wpn_struct& w)
{
	for (int k = 0; k < 3; k++) {
		if (w.mis_duration[k] <= 0.0f) continue;
		w.mis_duration[k] -= mnw.prd_FM;
		w.fz_axis -= w.mis_thrust[k];
		spawn_puff(w.x, w.y, w.z, w.vx, w.vy, w.vz, 0.04f * sqrtf(w.total_weapon_mass_max), 0, 2.0f);
		return;
	}
}

// Height above the sea of a point of the local frame: its distance from the planet's centre,
// less the radius (the latitude and longitude are not needed for the air density).
static double height_above_sea(double x, double y, double z)
{
	double R = con.planet_rad, pr = y + R;
	return sqrt(x * x + pr * pr + z * z) - R;
}

// One slot's free-flyer stage. An ended weapon ends only its own step.
static void free_flyer_step(int p, int s)
{
	veh_struct& v = veh[p];
	wpn_struct& w = v.wpn[s];
	int carried = is_carried(w), flying = is_in_flight(w);
	if (carried && v.wpn_att_con[s] >= 12 && v.wpn_att_con[s] <= 17 &&
	    v.gear_deploy[67 + (v.wpn_att_con[s] - 12)] < 0.01f)
		return;
	if (!carried && !flying) return;
	if (!WPN_design_sound(w)) return;  // its forces would be NaN
	double el = height_above_sea(w.x, w.y, w.z);
	int t = w.type;
	if (flying && (t == 8 || t == 9 || t == 10 || t == 15 || t == 19 || t == 20)) aiming_data(w);
	if (flying && end_of_flight(w)) return;
	weapon_aero(p, s, w, (float)el, flying);
	if (flying) motor(w);
}

// A gun or rocket pod that is firing puts out its next round when one is due.
static void fire_round(int p, wpn_struct& w)
{
	w.next_bull_time = mnw.totl_time + 1.0f / w.bul_rounds_per_sec;
	w.bul_rounds -= 1.0f;
	vec_bro_struct* br = nullptr;
	for (vec_bro_struct& b : vec_bro)
		if (b.type == 0) {
			br = &b;
			break;
		}
	if (!br) {
		vec_bro.push_back(zero_bro);
		br = &vec_bro.back();
	}
	vec_bro_struct& b = *br;
	b = zero_bro;
	b.type = w.type;
	b.i = flt[p].i;
	b.j = flt[p].j;
	b.S = w.bul_area;
	b.mass = w.total_weapon_mass_max;
	for (int k = 0; k < 3; k++) b.burn_duration[k] = w.mis_duration[k], b.burn_thrust[k] = w.mis_thrust[k];
	float ps = w.psi_acf * con.degtorad, th = w.the_acf * con.degtorad;
	veh_to_wrl(cosf(th) * sinf(ps), sinf(th), -cosf(th) * cosf(ps), &b.ratx, &b.raty, &b.ratz, p);
	b.vx = w.bul_muzzle_speed * b.ratx + w.vx;
	b.vy = w.bul_muzzle_speed * b.raty + w.vy;
	b.vz = w.bul_muzzle_speed * b.ratz + w.vz;
	b.x = w.x, b.y = w.y, b.z = w.z;
	if (w.type == 3)
		spawn_puff(b.x, b.y, b.z, 0.1f * b.vx, 0.1f * b.vy, 0.1f * b.vz, 4.0f * sqrtf(w.total_weapon_mass_max), 0,
		           2.0f);
}

static void move_round(vec_bro_struct& b)
{
	float dt = mnw.prd_FM;
	float V = sqrtf(b.vx * b.vx + b.vy * b.vy + b.vz * b.vz);
	if (V < 1.0f) V = 1.0f;
	float D = V * V * (b.S * 0.1f) * con.lcl_sig * 0.5f;
	float T = 0.0f;
	int burning = 0;
	for (int k = 0; k < 3; k++)
		if (b.burn_duration[k] > 0.0f) {
			b.burn_duration[k] -= dt;
			T = b.burn_thrust[k];
			burning = 1;
			break;
		}
	b.vx += ((T * b.ratx - D * b.vx / V) / b.mass) * dt;
	b.x += dt * b.vx;
	b.vy += ((T * b.raty - D * b.vy / V) / b.mass) * dt - con.g * dt;
	b.y += dt * b.vy;
	b.vz += ((T * b.ratz - D * b.vz / V) / b.mass) * dt;
	b.z += dt * b.vz;
	float vx, vy, vz;
	if (find_local_y(b.x, b.z, &vx, &vy, &vz, &b.i, &b.j, 0) > b.y) {
		b.type = 0;
		return;
	}
	if (burning) spawn_puff(b.x, b.y, b.z, b.vx, b.vy, b.vz, 0.1f * sqrtf(b.mass), 8, 2.0f);
}

void force_weapons()
{
	for (int s = 0; s < 24; s++) {
		int t = veh[0].wpn[s].type;
		if (t >= 1 && t <= 4) veh[0].wpn[s].action_mode = 0;
	}
	int press = in_single_fire(), held = in_contin_fire();
	fire_decisions(press, held);

	int n = VLPGetNumberPlanesToHandle(stg.numacf, 0);
	if (n > ACF_MAX) n = ACF_MAX;
	for (int p = 0; p < n; p++)
		for (int s = 0; s < 24; s++)
			if (veh[p].wpn[s].type != 0 && veh[p].wpn[s].free_flyer != 0) free_flyer_step(p, s);

	for (int p = 0; p < n; p++)
		for (int s = 0; s < 24; s++) {
			wpn_struct& w = veh[p].wpn[s];
			if (!is_carried(w) && !is_in_flight(w)) continue;
			if ((w.type == 3 || w.type == 4) && w.action_mode == 1 && mnw.totl_time > w.next_bull_time &&
			    WPN_design_sound(w))
				fire_round(p, w);
		}
	for (vec_bro_struct& b : vec_bro)
		if (b.type != 0) move_round(b);
}

// One weapon's free flight over dt from the forces force_weapons left in it.
static void fly_weapon(wpn_struct& w, float dt)
{
	float m = w.total_weapon_mass_now;
	float fx = w.fx_axis, fy = w.fy_axis, fz = w.fz_axis;
	float x1 = fy * w.sin_phi + fx * w.cos_phi;
	float y1 = fy * w.cos_phi - fx * w.sin_phi;
	float z1 = y1 * w.sin_the + fz * w.cos_the;
	float X = x1 * w.cos_psi - z1 * w.sin_psi;
	float Y = y1 * w.cos_the - fz * w.sin_the;
	float Z = x1 * w.sin_psi + z1 * w.cos_psi;
	w.vx += X / m * dt;
	w.x += dt * w.vx;
	w.vy += (Y / m - con.g) * dt;
	w.y += dt * w.vy;
	w.vz += Z / m * dt;
	w.z += dt * w.vz;
	w.Qrad += w.M / (w.Jxx_unitmass * m) * dt;
	w.Rrad += w.N / (w.Jyy_unitmass * m) * dt;
	w.Prad = -0.01f * fltlim(w.phi_wrl, -30.0f, 30.0f);
	float dq[4];
	init_quaternion(w.Rrad * dt * con.radtodeg, w.Qrad * dt * con.radtodeg, w.Prad * dt * con.radtodeg, dq);
	mul_quat(w.q, dq, w.q);
	quat_to_euler(w.q, &w.psi_wrl, &w.the_wrl, &w.phi_wrl);
}

void integ_weapons(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	for (int s = 0; s < 24; s++)
		if (is_carried(veh[p].wpn[s])) attach_weapon(p, s);
	for (int s = 0; s < 24; s++) {
		wpn_struct& w = veh[p].wpn[s];
		if (is_in_flight(w) && WPN_design_sound(w) && w.total_weapon_mass_now > 0.0f) fly_weapon(w, mnw.prd_FM);
	}
}
