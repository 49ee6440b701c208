// Visual effects of every aircraft: exhaust smoke and contrails, wash and spray, JATO smoke and
// dumped water as particles for the renderer; the strobe flash, the beacon brightness and the
// drawn propeller discs.
#include <cmath>

#include "framework/hl_atmo.h"
#include "flight/FAILED.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "flight/ELEC_bus.h"
#include "world/PUFFS.h"

#define PI_F 3.14159265f

static int engine_count(int p) { return intlim(veh[p].num_engines, 0, 8); }
static int thrustpoint_count(int p) { return intlim(veh[p].num_thrustpoints, 0, 8); }

// Aircraft-axis vector of aircraft p in world axes.
static void to_world(int p, float x, float y, float z, float* w)
{
	const flt_struct& f = flt[p];
	any_to_wrl(x, y, z, &w[0], &w[1], &w[2], f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi,
	           f.cos_phi);
}

// An aircraft-axis vector turned by the sideways, then the vertical tilt of thrust point e's
// disc or nozzle.
static void disc_turn(int p, int e, const float* v, float* out)
{
	float s = flt[p].side_disc_cant_cyclic[e] * con.degtorad;
	float t = flt[p].vert_disc_cant_cyclic[e] * con.degtorad;
	float x1 = v[0] * cosf(s) - v[2] * sinf(s);
	float z1 = v[0] * sinf(s) + v[2] * cosf(s);
	out[0] = x1;
	out[1] = v[1] * cosf(t) - z1 * sinf(t);
	out[2] = v[1] * sinf(t) + z1 * cosf(t);
}

// World velocity of the air thrust point e throws back.
static void exhaust_velocity(int p, int e, float* w)
{
	float v[3] = {0.0f, 0.0f, flt[p].POINT_DVinc[e]}, b[3];
	disc_turn(p, e, v, b);
	to_world(p, b[0], b[1], b[2], w);
}

static void part_offset(int p, int e, float* w) { to_world(p, veh[p].Xarm[e], veh[p].Yarm[e], veh[p].Zarm[e], w); }

// A particle at aircraft p's position plus a world offset.
static void puff_at(int p, const float* off, const float* vel, float size, int kind, float density)
{
	spawn_puff((float)(flt[p].dob_x + off[0]), (float)(flt[p].dob_y + off[1]), (float)(flt[p].dob_z + off[2]),
	           vel[0], vel[1], vel[2], size, kind, density);
}

static float signed_pow(float x, float e) { return x < 0.0f ? -powf(-x, e) : powf(x, e); }

// Reverse thrust turns an exhaust kind into its reverse look.
static int reversed_kind(int p, int e, int kind)
{
	if (flt[p].CONT_prop_mode[e] != 3) return kind;
	if (kind >= 18 && kind <= 21) return kind + 5;
	return kind;
}

struct smoke { float size; int kind; float density; };

// Size, kind and density of engine e's exhaust by its engine type, before contrail and smoke.
static smoke exhaust_by_type(int p, int e, float P)
{
	const veh_struct& v = veh[p];
	float r = 1.0f;
	if (v.prop_type[e] == 3) r = 0.2f;
	if (v.prop_type[e] == 7) r = 0.4f;
	if (v.inc_vect[e][0] != 0) r = 0.4f;
	float X = v.exhaust_rat, sig = con.lcl_sig;
	float jet_size = sqrtf(fltmax2(v.face_jet, 0.0f) / PI_F);
	switch (v.engn_type[e]) {
	case 0:
	case 1: return {0.4f * v.semilen_SEG[e] * r, 19, X * sig * 0.04f * P};
	case 2:
	case 8: return {0.6f * v.semilen_SEG[e] * r, 19, X * sig * 0.06f * P};
	case 4: return {jet_size, 19, X * sig * 0.12f * P};
	case 5: return {jet_size, 19, X * sig * 0.06f * P};
	case 6: return {0.025f * signed_pow(flt[p].POINT_thrust[e], 0.25f), 20, X * 10.0f * P};
	default: return {-1.0f, -1, -1.0f};
	}
}

static void engine_smoke(int p, int e)
{
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	if (v.engn_type[e] == 3 || v.engn_type[e] == 7) return;
	if (v.prop_type[e] == 5 || v.prop_type[e] == 6) return;
	if (failed(p, 62 + e)) return;

	float P = (float)f.ENGN_burning_fuel[e] * (0.5f * f.CONT_thro_use[e] + 0.5f);
	smoke s = exhaust_by_type(p, e, P);
	if (v.engn_type[e] != 6) {
		// Cold air turns the exhaust into a contrail; a rocket's exhaust stays what it is.
		float T_K = find_temp_cel((float)f.dob_y) + 273.0f;
		float c = fltlim(0.1f * (240.0f - T_K), 0.0f, 2.0f);
		if (P * c > s.density) {
			s.kind = 21;
			s.density = P * c;
			s.size *= 1.0f + P * c;
		}
		if (f.smoking) {
			s.kind = 20;
			s.density = P;
		}
		if (failed(p, 54 + e)) {
			s.kind = 19;
			s.density = 0.5f;
		}
	}
	if (s.kind < 0 || !(s.size > 0.01f) || !(s.density > 0.001f)) return;

	float vel[3], off[3], arm[3];
	exhaust_velocity(p, e, vel);
	float os[3];
	disc_turn(p, e, v.exhaust_os_xyz, os);
	to_world(p, os[0], os[1], os[2], off);
	part_offset(p, e, arm);
	for (int k = 0; k < 3; k++) off[k] += arm[k];
	// A contrail forms a little behind the nozzle: 0.2 s of exhaust travel.
	if (s.kind == 21)
		for (int k = 0; k < 3; k++) off[k] += 0.2f * vel[k];
	if (s.kind >= 19 && s.kind <= 21) s.kind = reversed_kind(p, e, s.kind);
	puff_at(p, off, vel, s.size, s.kind, s.density);
}

// Wash radius of thrust point e: its disc or jet, shrunk while it moves little air.
static float wash_radius(int p, int e)
{
	const veh_struct& v = veh[p];
	float R = -1.0f, T = flt[p].POINT_thrust[e];
	switch (v.engn_type[e]) {
	case 0:
	case 1:
	case 2:
	case 8: R = v.semilen_SEG[e]; break;
	case 4:
	case 5: R = sqrtf(fltmax2(v.face_jet, 0.0f) / PI_F); break;
	case 6: R = 0.02f * signed_pow(T, 0.5f); break;
	default: break;
	}
	return R * fltmin2(1.0f, 0.05f * flt_abs(flt[p].POINT_DVinc[e]));
}

static int is_water(int code) { return code == 14 || code == 15; }

// Water in any of the four land-use cells around the aircraft, unless it is over a deck or
// an object; or a runway wet enough to throw spray.
static int spray_surface(int p)
{
	int i = flt[p].i, j = flt[p].j;
	int water = 0;
	if (i >= 0 && j >= 0 && i + 1 < REGION_IDIM && j + 1 < REGION_JDIM)
		water = is_water(landuse[i][j]) || is_water(landuse[i][j + 1]) || is_water(landuse[i + 1][j + 1]) ||
		        is_water(landuse[i + 1][j]);
	if (water && !env.over_carr && !env.over_frig && !env.over_obs) return 1;
	return atm.rway_fric_code > 0;
}

static void wash_and_spray(int p, int e)
{
	float R = wash_radius(p, e);
	if (!(R > 0.1f)) return;
	float off[3], vel[3];
	part_offset(p, e, off);
	exhaust_velocity(p, e, vel);
	if (p == 0 && scn.vis_math_level == 5)
		spawn_vis_wash((float)(flt[p].dob_x + off[0]), (float)(flt[p].dob_y + off[1]),
		               (float)(flt[p].dob_z + off[2]), vel[0], vel[1], vel[2], R, R, sqrtf(R), e);
	if (spray_surface(p)) puff_at(p, off, vel, R, flt[p].CONT_prop_mode[e] == 3 ? 23 : 18, 1.0f);
}

static void jato_smoke()
{
	const veh_struct& v = veh[0];
	float off[3], vel[3];
	to_world(0, 0.0f, v.jato_Y, v.jato_Z, off);
	float a = con.lcl_a, th = v.jato_theta * con.degtorad;
	to_world(0, 0.0f, -a * sinf(th), a * cosf(th), vel);
	puff_at(0, off, vel, 0.005f * sqrtf(fltmax2(v.jato_thrust, 0.0f)), 11, 2.0f);
}

static void dumped_water(int p)
{
	float off[3];
	to_world(p, 0.0f, veh[p].body_Y[44][10][8], 0.0f, off);
	float vel[3] = {flt[p].vx, flt[p].vy, flt[p].vz};
	puff_at(p, off, vel, 1.0f, 3, 2.0f);
}

// Runs in the frames of the 40-a-second flag (the per-aircraft update tests it).
void PLANE_smoke_and_wash(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	for (int e = 0; e < engine_count(p); e++) engine_smoke(p, e);
	for (int e = 0; e < thrustpoint_count(p); e++) wash_and_spray(p, e);
	if (p == 0 && stg.jato_on) jato_smoke();
	if (veh[p].jett_is_water && flt[p].is_dumping_water) dumped_water(p);
}

// Power for the lights: the user's aircraft needs its electrical bus; other aircraft carry
// their own power, so their lights never follow the user's battery.
static int lights_powered(int p) { return p != 0 || tot_volt_avail() > 0.1f; }

static int spins_a_disc(int type) { return type == 0 || type == 1 || type == 2 || type == 3 || type == 7 || type == 8; }

void PLANE_lights_and_discs(int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	flt_struct& f = flt[p];
	int powered = lights_powered(p);

	// One flash of 1/15 s a second, aircraft p a p/15 s ahead of aircraft 0.
	int n = intround((float)p + 15.0f * mnw.totl_time);
	f.str_inflash = (f.str_lite && powered && intwrap(n, 0, 14) == 0) ? 1 : 0;
	f.bea_alpha = (f.bea_lite && powered) ? pulse(1.5f * (float)p) : 0.0f;

	// Above 15 rad/s a disc is drawn turning slowly: the eye sees a blur, not the true speed.
	for (int c = 0; c < 8; c++) {
		if (!spins_a_disc(veh[p].engn_type[c])) continue;
		float w = f.POINT_tac_rad[c];
		float rate = w < 15.0f ? w * con.radtodeg : 180.0f;
		f.tire_rotation[c] = fltwrap(f.tire_rotation[c] - mnw.prd_FM * rate * veh[p].prop_dir[c], 0.0f, 360.0f);
	}
}
