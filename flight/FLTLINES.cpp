// Lines and launch aids of the user's aircraft: the tow and winch line, the slung load and its
// rope, the arresting wire, the carrier catapult, and the buffeting of a tug's wake.
#include <cmath>

#include "flight/FLTSTAGE.h"
#include "flight/FLTUTIL.h"
#include "flight/MATH_utils.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_wrap.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

namespace {

// Winch spin-up, 0..1; the slung rope's length of the previous sub-step (0: no rate yet).
float ramp_up = 0.0f;
float prev_len = 0.0f;
// The catapult shuttle's offset from the hook in aircraft axes at its previous sub-step.
// The time starts far back, so that the first catapult sub-step has no rate from a made-up
// previous offset.
float dx_acf_old = 0.0f, dy_acf_old = 0.0f, dz_acf_old = 0.0f, t_acf_old = -1.0e9f;
// Phases of the wake buffeting in roll, pitch and yaw, radians.
float btime1 = 0.0f, btime2 = 0.0f, btime3 = 0.0f;

// Rest length of a tow line behind the tug, m.
const float TOW_LEN = 55.0f;
// Winch reel speed, kt; the line angles that halve it and release the glider, degrees.
const float WINCH_KTS = 45.0f;
const float WINCH_SLOW_ANG = 45.0f;
const float WINCH_RELEASE_ANG = 60.0f;

float fltclamp(float v, float lo, float hi)
{
	if (v < lo) return lo;
	if (v > hi) return hi;
	return v;
}

// Reel speed of the winch for this sub-step, m/s; releases the glider when the line is steep.
float winch_rate(float ang)
{
	if (!stg.win_inprog) {
		ramp_up = 0.0f;
		return 0.0f;
	}
	const flt_struct& f = flt[0];
	float rate = WINCH_KTS * con.ktstomsc -
	             atm.wind_spd_msc * cosf((atm.wind_dir_true - f.psi) * con.degtorad);
	ramp_up = fltclamp(ramp_up + 0.2f * mnw.prd_FM, 0.0f, 1.0f);
	rate *= ramp_up;
	if (fabsf(ang) > WINCH_SLOW_ANG) rate *= 0.5f;
	if (fabsf(ang) > WINCH_RELEASE_ANG) stg.win_inprog = 0;
	stg.win_len -= rate * mnw.prd_FM;
	return rate;
}

// Pull of the rope on a slung load along its length, N; keeps the stretch rate.
float sling_tension(float len)
{
	const flt_struct& f = flt[0];
	float len_del = len - f.jett_len;
	float len_rate = 0.0f;
	if (prev_len != 0.0f && len_del >= 0.0f && mnw.prd_FM > 0.0f)
		len_rate = (len - prev_len) / mnw.prd_FM;
	prev_len = len;
	float weight = f.m_jettison * con.g;
	float ten = (len_del + len_rate) * weight * 5.0f;
	return fltclamp(ten, 1.0f, 5.0f * weight);
}

// Moves the slung load under the rope's pull, its drag and, on the ground, friction.
void move_slung_load(float fx, float fy, float fz)
{
	flt_struct& f = flt[0];
	float kg = 2000.0f * con.lbstokgs;
	f.jett_size = kg > 0.0f ? sqrtf(1.5f * f.m_jettison / kg) : 0.75f;
	float s = f.jett_size * f.jett_size;
	const float cd = 1.0f;
	float pull[3] = {fx, fy, fz};
	float a[3];
	for (int c = 0; c < 3; c++) {
		float v = env.jet_vel[c];
		a[c] = (-pull[c] - cd * s * v * fabsf(v) * con.lcl_r_met * 0.5f) / f.m_jettison;
	}
	float rest_y = f.terrain_y_cg + 0.5f * f.jett_size;
	if (env.jet_line[1][1] < rest_y) {
		env.jet_line[1][1] = rest_y;
		env.jet_vel[1] = 0.0f;
		a[1] = con.lcl_g;  // the ground carries the load's weight
		for (int c = 0; c < 3; c += 2) {
			float v = env.jet_vel[c];
			float fric = con.lcl_g * fminf(fabsf(v), 1.0f);
			a[c] -= v > 0.0f ? fric : (v < 0.0f ? -fric : 0.0f);
		}
	}
	env.jet_vel[0] += a[0] * mnw.prd_FM;
	env.jet_vel[1] += (a[1] - con.lcl_g) * mnw.prd_FM;
	env.jet_vel[2] += a[2] * mnw.prd_FM;
}

// World position of a point given in the axes of a body at (x, y, z) with the given attitude.
void body_point_to_wrl(float bx, float by, float bz, double x, double y, double z, float psi,
                       float the, float phi, float out[3])
{
	float d2r = con.degtorad;
	any_to_wrl(bx, by, bz, &out[0], &out[1], &out[2], sinf(psi * d2r), cosf(psi * d2r),
	           sinf(the * d2r), cosf(the * d2r), sinf(phi * d2r), cosf(phi * d2r));
	out[0] += (float)x;
	out[1] += (float)y;
	out[2] += (float)z;
}

// Fraction 0..1 of the catapult stroke run so far.
float catapult_fraction(float stroke_len)
{
	float v = 1.5f * veh[0].Vso_kts * con.ktstomsc;
	// No stall speed gives no stroke speed: the shuttle stays at the start of the track.
	if (v <= 0.0f) return 0.0f;
	float t0 = stg.cat_start_time;
	float t1 = t0 + 2.0f * stroke_len / v;
	if (t1 == t0) return 0.5f;
	return fltclamp((mnw.totl_time - t0) / (t1 - t0), 0.0f, 1.0f);
}

void catapult()
{
	const flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (stg.cat_waiting) stg.cat_start_time = mnw.totl_time;

	float start[3], end[3], hook[3];
	body_point_to_wrl(-12.5f, 21.0f, -60.0f, env.boat_x[0], env.boat_y[0], env.boat_z[0],
	                  env.boat_psi[0], env.boat_the[0], env.boat_phi[0], start);
	body_point_to_wrl(-9.1f, 21.0f, -152.0f, env.boat_x[0], env.boat_y[0], env.boat_z[0],
	                  env.boat_psi[0], env.boat_the[0], env.boat_phi[0], end);
	any_to_wrl(v.gear_xnodef[67], v.gear_ynodef[67] - v.tire_radius[67], v.gear_znodef[67],
	           &hook[0], &hook[1], &hook[2], f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
	           f.sin_phi, f.cos_phi);
	hook[0] += (float)f.dob_x;
	hook[1] += (float)f.dob_y;
	hook[2] += (float)f.dob_z;

	float tx = end[0] - start[0], ty = end[1] - start[1], tz = end[2] - start[2];
	float rat = catapult_fraction(sqrtf(tx * tx + ty * ty + tz * tz));
	float des_x = start[0] + rat * tx, des_y = start[1] + rat * ty, des_z = start[2] + rat * tz;

	float dx_acf, dy_acf, dz_acf;
	wrl_to_any(des_x - hook[0], des_y - hook[1], des_z - hook[2], &dx_acf, &dy_acf, &dz_acf,
	           f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
	// The rates start over after a pause of more than 1 s, and when the clock was set back.
	float rx = 0.0f, ry = 0.0f, rz = 0.0f;
	float since = mnw.totl_time - t_acf_old;
	if (since >= 0.0f && since <= 1.0f && mnw.prd_FM > 0.0f) {
		rx = (dx_acf - dx_acf_old) / mnw.prd_FM;
		ry = (dy_acf - dy_acf_old) / mnw.prd_FM;
		rz = (dz_acf - dz_acf_old) / mnw.prd_FM;
	}
	dx_acf_old = dx_acf;
	dy_acf_old = dy_acf;
	dz_acf_old = dz_acf;
	t_acf_old = mnw.totl_time;

	float fx = (0.1f * rx + dx_acf) * f.m_total;
	float fy = (0.1f * ry + dy_acf) * f.m_total * 5.0f;
	if (fy > 0.0f) fy = 0.0f;  // the shuttle holds the aircraft down, never lifts it
	float fz = (0.1f * rz + dz_acf) * f.m_total;
	// Launched, the shuttle pushes the launch bar forward (-z) and never holds it back: an
	// aircraft running ahead of the shuttle under its own thrust goes on at its own speed.
	if (stg.cat_inprog && fz > 0.0f) fz = 0.0f;
	float X = v.gear_xnodef[67], Y = v.gear_ynodef[67], Z = v.gear_znodef[67];
	addFsgear(0, fx, Y, Z);
	addFngear(0, fy, X, Z);
	addFagear(0, fz, X, Y);
}

// One axis of the wake buffeting: advances the phase and returns the angular acceleration.
float buffet(float* phase)
{
	*phase += mnw.prd_FM * (1.0f + 3.0f * (float)SYS_rand() / 32767.0f);
	*phase = fltwrap_below(*phase, 0.0f, con.pim2);
	float amp = 50.0f + 50.0f * (float)SYS_rand() / 32767.0f;
	return sinf(10.0f * *phase) * amp;
}

}  // namespace

void tow_winch_stage()
{
	int towing = stg.tow_waiting || stg.tow_inprog;
	if (!towing && !stg.win_waiting && !stg.win_inprog) return;
	const flt_struct& f = flt[0];
	const float(*l)[3] = env.tow_line;
	float dx, dy, dz, len, ang;
	line_getlenang(l[0][0], l[1][0], l[0][1], l[1][1], l[0][2], l[1][2], &dx, &dy, &dz, &len, &ang);

	float win_rate = winch_rate(ang);
	int winching = stg.win_waiting || stg.win_inprog;
	float l_des = 0.0f, v_des = 0.0f;
	if (towing) {
		l_des = TOW_LEN;
		v_des = flt[1].V_msc;
	}
	if (winching) {
		l_des = stg.win_len;
		v_des = win_rate;
	}
	float ten = fmaxf(((len - l_des) - (f.V_msc - v_des)) * f.m_total, 1.0f);

	float fxt = 0.0f, fyt = 0.0f, fzt = 0.0f;
	int pulled = 0;
	if (towing) {
		line_getforces(ten, len, 0.0f, veh[0].tow_hook_Y, veh[0].tow_hook_Z, dx, dy, dz, &fxt, &fyt,
		               &fzt);
		pulled = 1;
	}
	if (winching) {
		line_getforces(ten, len, 0.0f, veh[0].win_hook_Y, veh[0].win_hook_Z, dx, dy, dz, &fxt, &fyt,
		               &fzt);
		pulled = 1;
	}
	// Without an axial pull the direction is not defined: the last angles stand.
	if (pulled && fzt != 0.0f) {
		env.tow_line_alph = atanf(fyt / fzt) * con.radtodeg;
		env.tow_line_beta = atanf(fxt / fzt) * con.radtodeg;
	}
}

void slung_load_stage()
{
	flt_struct& f = flt[0];
	if (!veh[0].jett_is_slung || f.m_jettison <= 0.01f) {
		prev_len = 0.0f;
		return;
	}
	const float(*l)[3] = env.jet_line;
	float dx, dy, dz, len, ang;
	line_getlenang(l[0][0], l[1][0], l[0][1], l[1][1], l[0][2], l[1][2], &dx, &dy, &dz, &len, &ang);
	float ten = sling_tension(len);
	// A load right at the hook pulls in no direction.
	float fx = 0.0f, fy = 0.0f, fz = 0.0f;
	if (len > 0.0f) {
		fx = ten * dx / len;
		fy = ten * dy / len;
		fz = ten * dz / len;
	}
	float fxt, fyt, fzt;
	const float* hook = veh[0].jett_xyz;
	line_getforces(ten, len, hook[0], hook[1], hook[2], dx, dy, dz, &fxt, &fyt, &fzt);
	move_slung_load(fx, fy, fz);
}

void wire_catapult_stage()
{
	flt_struct& f = flt[0];
	if (stg.wired) {
		float pull = f.m_total * stg.trap_accel;
		f.faxil_aero_acf = pull;
		f.M -= 3.0f * pull * f.sin_alph;
		f.N -= 3.0f * pull * f.sin_beta;
	}
	if (stg.cat_waiting || stg.cat_inprog) catapult();
}

void tow_wake_stage()
{
	flt_struct& f = flt[0];
	if (!stg.tow_inprog || f.onground_all) return;
	if (fabsf(env.tow_line_alph - f.the + flt[1].the) >= 4.0f) return;
	if (fabsf(-env.tow_line_beta - f.psi + flt[1].psi) >= 4.0f) return;
	f.Pdot += buffet(&btime1);
	f.Qdot += buffet(&btime2);
	f.Rdot += buffet(&btime3);
}

void LINES_reset()
{
	ramp_up = prev_len = 0.0f;
	dx_acf_old = dy_acf_old = dz_acf_old = 0.0f;
	t_acf_old = -1.0e9f;
	btime1 = btime2 = btime3 = 0.0f;
}
