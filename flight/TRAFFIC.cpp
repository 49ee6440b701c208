// Computer-flown traffic: aircraft 1 to 9 moved kinematically along a simple plan (a cruise
// 500 m above the terrain, a circuit and landing at the traffic airport, or a glider tow),
// with attitude lags, bounded speed changes, gear, flaps and lights by rule.
#include <cmath>

#include "flight/INITAI.h"
#include "flight/INTEG_acf.h"
#include "flight/MATH_utils.h"
#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "plugins/VLPluginGlue.h"

#define MODE_CRUISE 0
#define MODE_TO_ENTRY 1
#define MODE_FINAL 2
#define MODE_TOW 3

static float sind(float a) { return sinf(a * con.degtorad); }
static float cosd(float a) { return cosf(a * con.degtorad); }
static float tand(float a) { return tanf(a * con.degtorad); }
static float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }
static float lag(float value, float target, float k, float dt) { return (1.0f - k * dt) * value + k * dt * target; }

// The pass's targets for the attitude laws.
struct ai_targets {
	float psi_des, the_des, phi_des, psi_dot;
};

// Placed afresh when it strays outside the traffic box around the user's aircraft (its edges
// still inside) or stops.
static void relocate_if_lost(int p)
{
	double dx = flt[p].dob_x - flt[0].dob_x, dz = flt[p].dob_z - flt[0].dob_z;
	double box = max_dis_traff;
	if (dx < -box || dx > box || dz < -box || dz > box || flt[p].V_msc < 0.01f) init_flt_p_other_ai(p);
}

static float ground_height(int p)
{
	flt_struct& f = flt[p];
	if (!ret_xz_inreg((float)f.dob_x, (float)f.dob_z)) return 1000.0f;
	float vx, vy, vz;
	return find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 0);
}

// The tow aircraft runs up to 35 m/s, climbs, and circles while the glider is on the line;
// released, it dives away.
static void fly_tow(int p, float ymin, float dt)
{
	flt_struct& f = flt[p];
	float fly_rat = fltlim(f.V_msc - 25.0f, 0.0f, 1.0f);
	if (stg.tow_inprog) f.V_msc += dt * fltlim((35.0f - f.V_msc) * 0.4f, 0.0f, 2.0f);
	f.vx = atm.wind_X_msc * fly_rat + f.V_msc * f.sin_psi;
	f.vz = atm.wind_Z_msc * fly_rat - f.V_msc * f.cos_psi;
	if (f.V_msc < 25.0f) {
		f.dob_y = ymin + veh[p].h_eqlbm;
		f.vy = 0.0f;
	} else {
		f.vy = (f.V_msc - 25.0f) * 0.5f;
	}
	if (f.V_msc > 34.9f) {
		int minute = (int)(mnw.totl_time / 60.0f);
		float des_bank = (minute % 3 < 2) ? 15.0f : 0.0f;
		if (!stg.tow_inprog) des_bank = -45.0f;
		f.phi = lag(f.phi, des_bank, 0.2f, dt);
		f.psi = fltwrap(f.psi + con.g * sind(f.phi) * 360.0f / (2.0f * con.pi * f.V_msc) * dt, 0.0f, 360.0f);
	}
}

// The airport and runway of the circuit, when the chosen indices name them.
static const vec_rwy_struct* traffic_runway(const vec_apt_struct** apt)
{
	int a = msc.ai_apt_wrl_use, r = msc.ai_rwy_wrl_use;
	if (a < 0 || a >= (int)vec_apt.size()) return nullptr;
	if (r < 0 || r >= (int)vec_apt[a].rwy.size()) return nullptr;
	*apt = &vec_apt[a];
	return &vec_apt[a].rwy[r];
}

// Turn radius of a bank at a speed, kept off the zero bank and held at least at a floor.
static float turn_radius(float v, float bank, float floor_m)
{
	if (flt_abs(bank) <= 0.01f) bank = bank < 0.0f ? -0.01f : 0.01f;
	float r = v * v / (con.g * tand(bank));
	if (flt_abs(r) <= floor_m) r = r < 0.0f ? -floor_m : floor_m;
	return r;
}

// Another aircraft within 500 m sends this one back out of the approach: a traffic aircraft
// of a higher slot, or the user's aircraft airborne within 45 degrees of this one's heading.
static void keep_separation(int p)
{
	flt_struct& f = flt[p];
	for (int sp = 0; sp < VLPGetNumberPlanesToHandle(stg.numacf, 0) && sp < ACF_MAX; sp++) {
		if (sp == p) continue;
		double dx = flt[sp].dob_x - f.dob_x, dy = flt[sp].dob_y - f.dob_y, dz = flt[sp].dob_z - f.dob_z;
		if (!(sqrt(dx * dx + dy * dy + dz * dz) < 500.0)) continue;
		if (sp == 0) {
			float brg = atan2f((float)dx, (float)-dz) * con.radtodeg;
			if (flt[0].onground_all || flt_abs(wrap180(brg - f.psi)) > 45.0f) continue;
			f.ai_app_mode = MODE_TO_ENTRY;
		} else if (p < sp) {
			// Of two traffic aircraft the lower slot gives way; the other's own pass lets it be.
			f.ai_app_mode = MODE_TO_ENTRY;
		}
	}
}

// On its assigned runway: touching the ground while the user's aircraft is over that runway.
static int on_assigned_runway(int p) { return flt[p].onground_any && env.rwy_wrl_over == msc.ai_rwy_wrl_use; }

static void fly_circuit(int p, float ymin, float acf_v, ai_targets* t)
{
	flt_struct& f = flt[p];
	const veh_struct& v = veh[p];
	const vec_apt_struct* apt = nullptr;
	const vec_rwy_struct* rwy = traffic_runway(&apt);
	if (!rwy) return;  // no usable airport: the aircraft holds its heading as in a cruise
	float final_len = 6.0f * con.nmtomtrs;

	double apt_x, apt_y, apt_z;
	xdob_xyz_with_latlonel(&apt_x, &apt_y, &apt_z, rwy->lat, rwy->lon, apt->h);
	float rwy_psi = rwy->psi_true + (msc.ai_directn_use < 0 ? 180.0f : 0.0f);
	int do_low_app = on_assigned_runway(p);
	int in_takeoff = f.ai_app_mode == MODE_TO_ENTRY && (f.dob_ele - apt->h) < 200.0;

	float dis_from_r = 0.45f * rwy->len + (f.ai_app_mode == MODE_TO_ENTRY ? final_len : 0.0f);
	double aim_x = apt_x - dis_from_r * sind(rwy_psi);
	double aim_z = apt_z + dis_from_r * cosd(rwy_psi);
	if (do_low_app) {
		aim_x += 100.0f * cosd(rwy_psi);
		aim_z += 100.0f * sind(rwy_psi);
	}
	float dx = (float)(aim_x - f.dob_x), dz = (float)(f.dob_z - aim_z);
	float dis_to_targ = sqrtf(dx * dx + dz * dz);
	float psi_to_targ = wrap180(atan2f(dx, dz) * con.radtodeg);

	float target_h = fltlim(dis_to_targ * 0.052f, 0.0f, 3000.0f);
	if (f.ai_app_mode == MODE_TO_ENTRY) target_h = fltmax2(target_h, 400.0f);
	if (do_low_app && target_h < 50.0f) target_h = 100.0f;
	target_h += apt->h;
	if (dis_to_targ > 3.5f * con.nmtomtrs) target_h = fltmax2(target_h, ymin + 300.0f);
	if (dis_to_targ > 1.0f * con.nmtomtrs) target_h = fltmax2(target_h, ymin);

	if (f.ai_app_mode == MODE_TO_ENTRY) t->psi_des = psi_to_targ;
	else t->psi_des = wrap180(rwy_psi + fltlim(2.0f * wrap180(psi_to_targ - rwy_psi), -90.0f, 90.0f));

	float v_des = f.ai_app_mode == MODE_TO_ENTRY ? 1.5f * v.V_ref_ms : v.V_ref_ms;
	if (f.ai_app_mode == MODE_FINAL && dis_to_targ <= 0.1f * final_len) v_des = 0.7f * v.V_ref_ms;
	float step = fltmin2(flt_abs(f.V_msc - v_des) * 0.1f, 0.5f) * mnw.prd_FM;
	f.V_msc += f.V_msc < v_des ? fltmin2(step, v_des - f.V_msc) : -fltmin2(step, f.V_msc - v_des);

	f.alpha = sqr(0.7f * v.V_ref_ms) / (acf_v * acf_v) * 18.0f - 2.5f;
	t->psi_dot = 360.0f * acf_v / (2.0f * con.pi * turn_radius(acf_v, f.phi, 500.0f));
	float ave_turn_rad = turn_radius(1.5f * v.V_ref_ms, 30.0f, 1500.0f);

	float del_psi = wrap180(t->psi_des - f.psi);
	t->the_des = f.alpha + fltlim(((float)(target_h - f.dob_ele)) / acf_v * 100.0f, -7.0f, 7.0f);
	t->phi_des = in_takeoff ? 0.0f : fltlim(2.0f * del_psi, -30.0f, 30.0f);

	f.gear_handle = (f.ai_app_mode == MODE_FINAL || in_takeoff || !v.gear_retract) ? 1 : 0;
	f.flap_rqst = f.ai_app_mode == MODE_FINAL ? 1.0f : 0.0f;

	// Plan changes: the aim point passed, the runway behind, a jet's runway too short.
	if (flt_abs(wrap180(psi_to_targ - f.psi)) > 90.0f && dis_to_targ < 2.0f * ave_turn_rad)
		f.ai_app_mode = f.ai_app_mode == MODE_TO_ENTRY ? MODE_FINAL : MODE_TO_ENTRY;
	if (f.ai_app_mode == MODE_FINAL && flt_abs(wrap180(f.psi - rwy_psi)) > 135.0f) f.ai_app_mode = MODE_TO_ENTRY;
	int twin_jet = v.num_engines > 1 && (v.engn_type[0] == 4 || v.engn_type[0] == 5);
	if (f.ai_app_mode == MODE_FINAL && twin_jet && rwy->len < 2000.0f) f.ai_app_mode = MODE_TO_ENTRY;
	keep_separation(p);
}

static void fly_attitude(int p, const ai_targets& t, float dt)
{
	flt_struct& f = flt[p];
	float P_des = fltlim(1.5f * (t.phi_des - f.phi), -15.0f, 15.0f);
	float Q_des = fltlim(1.5f * (t.the_des - f.the), -15.0f, 15.0f);
	f.P = lag(f.P, P_des, 0.5f, dt);
	f.Q = lag(f.Q, Q_des, 5.0f, dt);
	f.phi += f.P * dt;
	f.the += f.Q * dt;
	f.psi = fltwrap(f.psi + t.psi_dot * dt, 0.0f, 360.0f);
	float path = f.the - f.alpha;
	f.vx = f.V_msc * sind(f.psi) * cosd(path);
	f.vy = f.V_msc * sind(path);
	f.vz = -f.V_msc * cosd(f.psi) * cosd(path);
}

static void set_quaternion(flt_struct& f)
{
	float hp = 0.5f * f.phi * con.degtorad, ht = 0.5f * f.the * con.degtorad, hs = 0.5f * f.psi * con.degtorad;
	float cf = cosf(hp), sf = sinf(hp), ct = cosf(ht), st = sinf(ht), cs = cosf(hs), ss = sinf(hs);
	f.q[0] = cf * ct * cs + sf * st * ss;
	f.q[1] = sf * ct * cs - cf * st * ss;
	f.q[2] = cf * st * cs + sf * ct * ss;
	f.q[3] = cf * ct * ss - sf * st * cs;
}

// Every light on at night; by day only a jet below 3000 m shows its lights.
static void set_lights(int p)
{
	flt_struct& f = flt[p];
	int jet = veh[p].engn_type[0] == 4 || veh[p].engn_type[0] == 5;
	int on = ren.lite_rat_on > 0.25f || (jet && f.dob_y < 3000.0);
	f.nav_lite = f.bea_lite = f.str_lite = f.lan_lite = f.tax_lite = on;
}

void update_with_AI(int p)
{
	if (p == 0) {
		MACIBM_alert(0, "I cannot do aupdate_with_AI with p==0!", "", "", "", 17);
		return;
	}
	if (p < 1 || p >= ACF_MAX) return;
	flt_struct& f = flt[p];
	float dt = mnw.prd_FM;

	if (f.ai_app_mode != MODE_TOW) relocate_if_lost(p);
	float ymin = ground_height(p);

	if (f.ai_app_mode == MODE_TOW) {
		fly_tow(p, ymin, dt);
	} else {
		ai_targets t = {f.psi, 0.0f, 0.0f, 0.0f};
		float acf_v = fltlim(f.V_msc, 1.0f, 9999.9f);
		if (f.dob_y < ymin + veh[p].h_eqlbm) {
			f.dob_y = ymin + veh[p].h_eqlbm;
			f.vy = 0.0f;
		}
		if (f.ai_app_mode == MODE_CRUISE && f.dob_y < ymin + 500.0f)
			t.the_des = fltmin2((float)(ymin + 500.0 - f.dob_y) / acf_v * 50.0f, 7.0f);
		if (f.ai_app_mode == MODE_TO_ENTRY || f.ai_app_mode == MODE_FINAL) fly_circuit(p, ymin, acf_v, &t);
		fly_attitude(p, t, dt);
	}

	f.dob_x += f.vx * dt;
	f.dob_y += f.vy * dt;
	f.dob_z += f.vz * dt;
	set_quaternion(f);
	set_lights(p);
}
