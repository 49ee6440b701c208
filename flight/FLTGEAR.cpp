// Contact points on ground and deck: the spring and damper along the surface normal, friction
// with the tyre's slide gain, rolling resistance and wheel torque, a standing tyre's hold on its
// spot, the wheel's spin, dragged distance and tyre failure, puffs and the touchdown thump.
// Hull and float panels in water.
#include "flight/FLTGEAR.h"

#include <cmath>
#include <iomanip>

#include "devices/HL_SOUND.h"
#include "flight/FLTSTAGE.h"
#include "flight/MATH_utils.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "world/PUFFS.h"

#define FAIL_DONE 6

namespace {

// Per tyre (gear 0..5): slide gain and the slide speeds of the previous call.
float gain[6] = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
float o_slide_x_vel_tir[6];
float o_slide_z_vel_tir[6];
// Per part: a thump has sounded for the present separation.
int thumped[73];

// Tyres at a standstill (user's aircraft): the brake ratio and the brake's greatest force
// given for the present call, and the place on the surface where a held tyre stands. A held
// tyre grips as a stopped tyre does: it resists being pushed off its spot sideways (and, while
// braked, along its rolling direction up to what the brake holds) by a stiff spring and damper
// up to its static friction, and slides on, dragging its spot, beyond that. The sliding-speed
// friction of a rolling tyre only damps a motion, so a steady push (the weather-vane moment of
// a crosswind) would otherwise turn a parked aircraft round its brakes.
float hold_brake[6], hold_force[6];
int held[6];                   // 1 while tyre k holds its spot
float spot_x[6], spot_z[6];    // world x and z of that spot, m
// The last contact call's depth under the surface (m) and rate of going deeper (m/s), for the
// caller's impact judgement.
float last_depth, last_closing;
const float HOLD_MIN_BRAKE = 0.1f;   // brake ratio from which a stopped wheel holds
const float HOLD_ENTER_SPEED = 0.3f; // m/s of the tyre over the surface below which it stops
const float HOLD_LEAVE_SPEED = 1.0f; // m/s above which it rolls or slides freely again
const float HOLD_GRIP_DIST = 0.05f;  // m off its spot at which a held tyre pushes its full grip
const float HOLD_DAMP_TIME = 0.02f;  // s: the damper against the spring
const float HOLD_MAX_DIST = 1.0f;    // m: a spot farther off was left by a placement

inline float sgn1(float v) { return v < 0.0f ? -1.0f : 1.0f; }
inline float signed_sqrt(float v) { return v >= 0.0f ? sqrtf(v) : -sqrtf(-v); }

// Grip factor of the weather: runway contamination (in 2 m rings when patchy) and freezing air.
float ambient_wxr_fric_mod(float x_glo, float z_glo)
{
	int apply_slick = 1;
	if (atm.rway_patchy) {
		float r = sqrtf(x_glo * x_glo + z_glo * z_glo);
		long idx = (long)(0.5f * r) % 10000;
		if (idx < 0) idx = 0;
		if (randrat[idx] < 0.5f) apply_slick = 0;
	}
	int freezing = !(con.lcl_T_cel > 0.0f);
	switch (atm.rway_fric_code) {
	case 0: return freezing ? 0.8f : 1.0f;
	case 1: return apply_slick ? (freezing ? 0.45f : 0.75f) : 1.0f;
	case 2: return apply_slick ? (freezing ? 0.1f : 0.5f) : 1.0f;
	default: return 1.0f;  // a code outside the table: a clear runway in any weather
	}
}

// Slide gain of tyre k: up 10 % a step while the sliding keeps its direction, down 10 % when
// it reverses (damps the chatter at small slide speeds).
float tyre_gain(int k, float slide_x, float slide_z)
{
	int flutter = sgn1(slide_x) != sgn1(o_slide_x_vel_tir[k]) ||
	              sgn1(slide_z) != sgn1(o_slide_z_vel_tir[k]);
	o_slide_x_vel_tir[k] = slide_x;
	o_slide_z_vel_tir[k] = slide_z;
	gain[k] = fltlim(gain[k] * (flutter ? 0.9f : 1.1f), 0.2f, 20.0f);
	return gain[k];
}

void value_line(const char* label, float v, int w, int p, const char* unit)
{
	cyc.unsetf(std::ios::floatfield);  // general notation, as every line of the report
	cyc << label << std::setw(w) << std::setprecision(p) << v << unit;
}

// What the contact computed, for the report and the wheel.
struct contact_out {
	float F = 0.0f, def = 0.0f, def_dot = 0.0f;
	float nrm_veh[3] = {0.0f, 1.0f, 0.0f};
	float total_fric_rat = 0.0f, fx_fric_veh = 0.0f, fz_fric_veh = 0.0f;
	float total_z_vel_tir = 0.0f, frc_max = 0.0f, total_skid_vel = 0.0f;
	float v_road = 0.0f, beta_road = 0.0f, fco_max = 0.0f, fx_tir = 0.0f, fz_tir = 0.0f;
	float fspring[3] = {0.0f, 0.0f, 0.0f};
	float vrel_glo[3] = {0.0f, 0.0f, 0.0f};
};

void report_contact(int en, float y_glo, const contact_out& c)
{
	cyc << "\xA5\xA5\xA5" << "GROUND-CONTACT ON " << stl.text[820 + en] << ":"
	    << std::string(67, '\xA5') << "\n";
	value_line("vertical location=", y_glo, 7, 2, " m.\n");
	value_line("     v_road      =", c.v_road, 7, 2, " m/s.\n");
	value_line("  beta_road      =", c.beta_road, 7, 2, " deg.\n");
	value_line("  fco_max        =", c.fco_max, 10, 5, ".\n");
	value_line("  frc_max        =", c.frc_max, 10, 5, ".\n");
	value_line("  fx_friction_tir=", c.fx_tir, 10, 2, " N.\n");
	value_line("  fz_friction_tir=", c.fz_tir, 10, 2, " N.\n");
	value_line("  fx_friction_veh=", c.fx_fric_veh, 10, 2, " N.\n");
	value_line("  fz_friction_veh=", c.fz_fric_veh, 10, 2, " N.\n");
	value_line("  fx_spring_veh  =", c.fspring[0], 10, 2, " N.\n");
	value_line("  fy_spring_veh  =", c.fspring[1], 10, 2, " N.\n");
	value_line("  fz_spring_veh  =", c.fspring[2], 10, 2, " N.\n\n");
}

// The wheel of tyre en: skid ratio, outputs, spin, settling, angle, flat spot and failure.
void update_wheel(int w, int en, int touching, const contact_out& c)
{
	flt_struct& f = flt[w];
	const veh_struct& v = veh[w];
	int k = en - 67;
	float dt = mnw.prd_FM;
	float skid = fltlim((c.total_fric_rat - 0.8f) / 0.2f, 0.0f, 1.0f) *
	             fltlim(sqr(0.5f * c.total_skid_vel), 0.0f, 1.0f);
	f.tire_skid_rat[en] = skid < 0.1f ? 0.0f : skid;
	f.tire_vrt_frc_veh[en] = c.F * c.nrm_veh[1];
	f.tire_vrt_def_veh[en] = c.def * c.nrm_veh[1];
	f.tire_net_thrust[en] = -c.fz_fric_veh;
	f.tire_net_power[en] = c.total_z_vel_tir * c.fz_fric_veh;

	float old_omega = f.tire_omega[en];
	float r = v.tire_radius[en];
	if (v.gear_type[en] == 1) {
		f.term_omega[en] = 0.0f;
		f.tire_omega[en] = 0.0f;
	} else {
		float I = v.tire_mi[en], Q = f.tire_trq[en];
		f.term_omega[en] = c.total_z_vel_tir / fltmax2(r, 0.01f);
		float lim = c.frc_max * fltmax2(r, 0.0f);
		float held = dt > 0.0f ? (f.tire_omega[en] - f.term_omega[en]) * I / dt : 0.0f;
		float ground = fltlim(Q + held, -lim, lim);
		f.tire_omega[en] += (Q - ground) / fltmax2(I, 0.01f) * dt;
	}
	float t = f.term_omega[en], now = f.tire_omega[en];
	if ((old_omega < t - 0.01f && now > t + 0.01f) || (old_omega > t + 0.01f && now < t - 0.01f))
		f.tire_omega[en] = t;
	now = f.tire_omega[en];
	if ((old_omega < -0.01f && now > 0.01f) || (old_omega > 0.01f && now < -0.01f))
		f.tire_omega[en] = 0.0f;
	f.tire_rotation[en] = fltwrap(f.tire_rotation[en] + con.radtodeg * f.tire_omega[en] * dt, 0.0f, 360.0f);

	if (touching) {
		float term_v = f.term_omega[en] * r, tyre_v = f.tire_omega[en] * r;
		if (fabsf(tyre_v) < 0.5f && fabsf(term_v - tyre_v) > 0.5f) {
			f.tire_drag_dis[en] += fabsf(term_v - tyre_v) * dt;
			if (f.tire_drag_dis[en] > 100.0f && k >= 0 && k <= 4) f.fail_stat[37 + k] = FAIL_DONE;
		}
	}
	f.tire_drag_dis[en] *= 1.0f - 0.05f * dt;
}

// A tyre at a standstill holds its spot (see hold_brake): sideways always, along its rolling
// direction only while braked (an unbraked wheel rolls on, its spot going with it). Its friction
// in aircraft x and z is then the spot's spring and damper within the grip, in place of the
// sliding-speed friction of a rolling tyre along the directions it holds.
void hold_on_spot(int en, float x_glo, float z_glo, float svx, float svz, float fco_stat, float steer,
                  contact_out& c, float sp, float cp, float st, float ct, float sf, float cf)
{
	int k = en - 67;
	float speed = sqrtf(c.vrel_glo[0] * c.vrel_glo[0] + c.vrel_glo[2] * c.vrel_glo[2]);
	int braked = hold_brake[k] >= HOLD_MIN_BRAKE && hold_force[k] > 0.0f;
	if (!(c.F > 0.0f) || speed > HOLD_LEAVE_SPEED || (!held[k] && speed > HOLD_ENTER_SPEED)) {
		held[k] = 0;
		return;
	}
	// The spot goes with the surface (a ship's deck moves under a parked aircraft).
	if (held[k]) {
		spot_x[k] += svx * mnw.prd_FM;
		spot_z[k] += svz * mnw.prd_FM;
	}
	if (held[k] && hypotf(x_glo - spot_x[k], z_glo - spot_z[k]) > HOLD_MAX_DIST) held[k] = 0;
	if (!held[k]) {
		held[k] = 1;
		spot_x[k] = x_glo;
		spot_z[k] = z_glo;
	}
	// The spot's offset and the tyre's motion in tyre axes (x across, z along its rolling).
	float dx, dy, dz, vx, vy, vz;
	wrl_to_any(x_glo - spot_x[k], 0.0f, z_glo - spot_z[k], &dx, &dy, &dz, sp, cp, st, ct, sf, cf);
	wrl_to_any(c.vrel_glo[0], c.vrel_glo[1], c.vrel_glo[2], &vx, &vy, &vz, sp, cp, st, ct, sf, cf);
	float s = steer * con.degtorad, cs = cosf(s), ss = sinf(s);
	float d_lat = dx * cs + dz * ss, d_roll = dz * cs - dx * ss;
	float v_lat = vx * cs + vz * ss, v_roll = vz * cs - vx * ss;
	if (!braked) d_roll = 0.0f;
	float grip = c.F * fco_stat;
	float stiff = grip / HOLD_GRIP_DIST;
	float f_lat = -stiff * (d_lat + HOLD_DAMP_TIME * v_lat);
	float f_roll = braked ? -stiff * (d_roll + HOLD_DAMP_TIME * v_roll) : 0.0f;
	float scale = 1.0f;
	float mag = sqrtf(f_lat * f_lat + f_roll * f_roll);
	if (mag > grip && mag > 0.0f) scale = grip / mag;
	if (fabsf(f_roll) * scale > hold_force[k]) scale = hold_force[k] / fabsf(f_roll);
	if (scale < 1.0f) {
		// Pushed past its grip (or past its brake): the tyre slides, its spot dragged along so
		// that the spring gives what the tyre holds.
		f_lat *= scale;
		f_roll *= scale;
		d_lat *= scale;
		d_roll *= scale;
	}
	// The spot where the held offsets put it (an unbraked wheel's goes along with it).
	float ox = d_lat * cs - d_roll * ss, oz = d_roll * cs + d_lat * ss;
	float mx, my, mz;
	any_to_wrl(ox, 0.0f, oz, &mx, &my, &mz, sp, cp, st, ct, sf, cf);
	spot_x[k] = x_glo - mx;
	spot_z[k] = z_glo - mz;
	c.fx_tir = f_lat;
	if (braked) c.fz_tir = f_roll;  // else the rolling resistance stays
	c.fx_fric_veh = c.fx_tir * cs - c.fz_tir * ss;
	c.fz_fric_veh = c.fz_tir * cs + c.fx_tir * ss;
	c.fco_max = fco_stat;
	c.frc_max = grip;
}

// Dust, smoke or spray from a touching point, 20 times a second.
void contact_puffs(int w, int en, int is_tire, float x_glo, float y_glo, float z_glo, float steer,
                   const contact_out& c)
{
	const flt_struct& f = flt[w];
	float puff_rat = 0.3f * (signed_sqrt(c.total_skid_vel) - 0.8f);
	int puff_col = 7;
	if (atm.rway_fric_code > 0) {
		puff_rat = 0.3f * signed_sqrt(c.total_z_vel_tir);
		puff_col = 22;
	}
	if (env.surf_tex <= 49) puff_rat = 0.3f * signed_sqrt(c.total_z_vel_tir);
	if (!(puff_rat > 0.01f)) return;
	float r = is_tire ? veh[w].tire_radius[en] : 0.0f;
	float om = is_tire ? f.tire_omega[en] : 0.0f;
	float s = steer * con.degtorad;
	float tx, ty, tz;
	any_to_wrl(-om * r * sinf(s), 0.0f, om * r * cosf(s), &tx, &ty, &tz, f.sin_psi, f.cos_psi,
	           f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
	float source_rad = is_tire ? veh[w].tire_radius[en] : 0.25f;
	spawn_puff(x_glo, y_glo, z_glo, c.vrel_glo[0] + tx, c.vrel_glo[1] + ty, c.vrel_glo[2] + tz,
	           source_rad * puff_rat, puff_col, puff_rat);
}

}  // namespace

void GEAR_reset_gains()
{
	for (int k = 0; k < 6; k++) {
		gain[k] = 2.0f;
		o_slide_x_vel_tir[k] = o_slide_z_vel_tir[k] = 0.0f;
	}
	for (int n = 0; n < 73; n++) thumped[n] = 0;
	for (int k = 0; k < 6; k++) {
		held[k] = 0;
		hold_brake[k] = hold_force[k] = 0.0f;
	}
}

void GEAR_brake_hold(int en, float brake, float force)
{
	if (en < 67 || en > 72) return;
	hold_brake[en - 67] = brake;
	hold_force[en - 67] = force;
}

int GEAR_held(int k) { return (k >= 0 && k < 6) ? held[k] : 0; }

float GEAR_last_depth() { return last_depth; }
float GEAR_last_closing() { return last_closing; }

float GEAR_gain(int k) { return (k >= 0 && k < 6) ? gain[k] : 0.0f; }

int GEAR_thump_slot(int en, float tot_def_dot)
{
	int slot = 0;
	if (tot_def_dot < -4.0f) slot = 44;
	else if (tot_def_dot < -3.0f) slot = 43;
	else if (tot_def_dot < -2.0f) slot = 42;
	else if (tot_def_dot < -1.0f) slot = 41;
	if (en < 0 || en > 72) return slot;
	// One thump per separation: the point must slow below 1 m/s of separation (or leave the
	// surface) before it can thump again.
	if (slot == 0) {
		thumped[en] = 0;
		return 0;
	}
	if (thumped[en]) return 0;
	thumped[en] = 1;
	return slot;
}

int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh,
                         float vx_veh, float fco_roll, float y_glo_ctr, float vy_glo_ctr,
                         float y_veh, float vy_veh, float fco_stat, float spr_con,
                         float* tire_steer, float z_glo_ctr, float vz_glo_ctr, float z_veh,
                         float vz_veh, float fco_kine, float spr_dmp)
{
	flt_struct& f = flt[w];
	const veh_struct& v = veh[w];
	int is_tire = en >= 67 && en <= 72;
	int is_cat = (stg.cat_waiting || stg.cat_inprog) && is_tire && z_veh < 0.0f;
	int castors = en >= 0 && en <= 72 && v.gear_steers[en] && v.nw_steerdeg1 < 0.01f;
	int steers = en >= 0 && en <= 72 && v.gear_steers[en];

	// 2, 3. World position of the point.
	float sp = f.sin_psi, cp = f.cos_psi, st = f.sin_the, ct = f.cos_the, sf = f.sin_phi, cf = f.cos_phi;
	float px, py, pz;
	any_to_wrl(x_veh, y_veh, z_veh, &px, &py, &pz, sp, cp, st, ct, sf, cf);
	float x_glo = px + x_glo_ctr, y_glo = py + y_glo_ctr, z_glo = pz + z_glo_ctr;

	// 4, 5. Surface and compression.
	float svx, svy, svz;
	float y_grnd = find_local_y_under(x_glo, z_glo, y_glo, &svx, &svy, &svz, &f.i, &f.j, 1);
	contact_out c;
	c.def = y_grnd - y_glo;
	if (!(c.def > 0.0f)) c.def = 0.0f;

	// The point's velocity with the rotation, relative to the surface, and the compression's
	// rate: needed only where the point touches (or a catapult holds it).
	if (c.def > 0.0f || is_cat) {
		vx_veh += y_veh * f.Prad - z_veh * f.Rrad;
		vy_veh += -x_veh * f.Prad - z_veh * f.Qrad;
		vz_veh += y_veh * f.Qrad + x_veh * f.Rrad;
		float wvx, wvy, wvz;
		any_to_wrl(vx_veh, vy_veh, vz_veh, &wvx, &wvy, &wvz, sp, cp, st, ct, sf, cf);
		c.vrel_glo[0] = wvx + vx_glo_ctr - svx;
		c.vrel_glo[1] = wvy + vy_glo_ctr - svy;
		c.vrel_glo[2] = wvz + vz_glo_ctr - svz;
	}
	const float* n = env.terrain_nrm;
	c.def_dot = c.def > 0.0f ? -(c.vrel_glo[0] * n[0] + c.vrel_glo[1] * n[1] + c.vrel_glo[2] * n[2]) : 0.0f;

	// 6. Spring and damper, never pulling, capped at four times the heaviest weight.
	c.F = fltlim(c.def * spr_con + c.def_dot * spr_dmp, 0.0f, 4.0f * con.g * v.m_max);

	last_depth = c.def;
	last_closing = c.def_dot;

	int ret_val = 0;
	float steer_now = tire_steer ? *tire_steer : 0.0f;
	if (c.F > 0.0f || is_cat) {
		ret_val = 1;
		// 8. Spring force along the normal in aircraft axes.
		wrl_to_any(n[0], n[1], n[2], &c.nrm_veh[0], &c.nrm_veh[1], &c.nrm_veh[2], sp, cp, st, ct, sf, cf);
		for (int a = 0; a < 3; a++) c.fspring[a] = c.F * c.nrm_veh[a];

		// 9, 10. Road velocity and the wheel's angle to it.
		float vxb, vyb, vzb;
		wrl_to_any(c.vrel_glo[0], c.vrel_glo[1], c.vrel_glo[2], &vxb, &vyb, &vzb, sp, cp, st, ct, sf, cf);
		c.v_road = sqrtf(vxb * vxb + vyb * vyb + vzb * vzb);
		c.beta_road = atan2f(-vxb, -vzb) * con.radtodeg;
		if (castors) {
			float h = sqrtf(vxb * vxb + vzb * vzb);
			steer_now = -c.beta_road * fltlim(10.0f * h, 0.0f, 1.0f);
			if (tire_steer) *tire_steer = steer_now;
			c.beta_road = 0.0f;
		} else {
			c.beta_road += steer_now;
		}

		// 11. Weather on grip.
		float wx = ambient_wxr_fric_mod(x_glo, z_glo);
		fco_kine *= wx;
		fco_stat *= wx;

		// 12 to 15. Slide speeds, gain, friction ratios and the friction limit.
		float b = c.beta_road * con.degtorad;
		c.total_z_vel_tir = c.v_road * cosf(b);
		float r = is_tire ? v.tire_radius[en] : 0.0f;
		float om = is_tire ? f.tire_omega[en] : 0.0f;
		float slide_z = c.total_z_vel_tir - om * r;
		float slide_x = c.v_road * sinf(b);
		float this_gain = is_tire ? tyre_gain(en - 67, slide_x, slide_z) : 2.0f;
		float total_z_rat = fltlim(c.total_z_vel_tir * this_gain, -1.0f, 1.0f);
		float slide_z_rat = fltlim(slide_z * this_gain, -1.0f, 1.0f);
		float slide_x_rat = fltlim(slide_x * this_gain, -1.0f, 1.0f);
		c.total_skid_vel = sqrtf(slide_x * slide_x + slide_z * slide_z);
		c.total_fric_rat = fltlim(sqrtf(slide_z_rat * slide_z_rat + slide_x_rat * slide_x_rat), 0.0f, 1.0f);
		c.fco_max = c.total_fric_rat > 0.999f ? fco_kine : fco_stat;
		c.frc_max = c.F * c.fco_max;
		float lim = fabsf(c.frc_max);

		// 16. Tyre forces, turned by the steering angle into aircraft axes.
		float trq = is_tire ? f.tire_trq[en] : 0.0f;
		c.fx_tir = fltlim(c.F * c.fco_max * slide_x_rat, -lim, lim);
		c.fz_tir = fltlim(c.F * fco_roll * total_z_rat - trq / fltmax2(r, 0.01f), -lim, lim);
		float s = steer_now * con.degtorad;
		c.fx_fric_veh = c.fx_tir * cosf(s) - c.fz_tir * sinf(s);
		c.fz_fric_veh = c.fz_tir * cosf(s) + c.fx_tir * sinf(s);
		if (steers && v.nw_side_k > 0.01f) {
			float k = v.nw_side_k * fabsf(c.beta_road);
			c.fx_fric_veh = fltlim(c.fx_fric_veh, -k, k);
		}
		// A standing tyre holds its spot (a castoring wheel swivels, a skid has no wheel).
		if (is_tire && w == 0 && !castors && v.gear_type[en] != 1)
			hold_on_spot(en, x_glo, z_glo, svx, svz, fco_stat, steer_now, c, sp, cp, st, ct, sf, cf);

		// 17. Side and axial forces act where the surface is: their arm is raised by the
		// compression.
		float side = c.fspring[0] + c.fx_fric_veh;
		float axial = c.fspring[2] + c.fz_fric_veh;
		addFsgear(w, side, y_veh + c.def, z_veh);
		addFngear(w, c.fspring[1], x_veh, z_veh);
		addFagear(w, axial, x_veh, y_veh + c.def);

		if (mnw.cyc_out && cyc.is_open() && en >= 0 && 820 + en < STL_TEXT_MAX) {
			report_contact(en, y_glo, c);
			gear_forcerep("After landing gear:");
		}
	}

	if (is_tire && w == 0) {
		int k = en - 67;
		if (!ret_val) held[k] = 0;
		// The brake given is for this call only.
		hold_brake[k] = hold_force[k] = 0.0f;
	}
	if (is_tire) update_wheel(w, en, ret_val, c);
	if (ret_val && mnw.puff20) contact_puffs(w, en, is_tire, x_glo, y_glo, z_glo, steer_now, c);
	if (ret_val && w == 0) {
		int slot = GEAR_thump_slot(en, c.def_dot);
		if (slot) SOUND_play_buffer(slot, 1.0f, 1.0f);
	} else if (en >= 0 && en <= 72) {
		thumped[en] = 0;
	}
	return ret_val;
}

// ---------------------------------------------------------------- water

int GEAR_body_stations(int n)
{
	if (n == 44) return 20;
	if (n >= 45 && n <= 60) return 12;
	return 8;
}

int GEAR_body_radials(int n) { return (n >= 44 && n <= 60) ? 18 : 10; }

float wave_h(float x, float y, float z)
{
	if (atm.wave_height * con.mtrstoft <= 0.1f) return y;
	if (atm.wave_length == 0.0f) return y;  // no crest distance: no wave shape to follow
	int dir = intlim(atm.wave_dir, 0, 360);
	float sD = lookup_sin[dir], cD = lookup_cos[dir];
	float c = atm.wave_speed * mnw.totl_time;
	float d = ((z - c * cD) * cD - (x + c * sD) * sD) / atm.wave_length;
	return (float)(y + 0.5f * atm.wave_height * sinf(2.0f * con.pi * d));
}

int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (en < 0 || en > 72 || s < 0 || s > 18 || r < 1 || r > 16) return 0;
	float sp = f.sin_psi, cp = f.cos_psi, st = f.sin_the, ct = f.cos_the, sf = f.sin_phi, cf = f.cos_phi;

	// 1, 2. The point's velocity from the rotation; world position and velocity.
	float vx_acf = y_acf * f.Prad - z_acf * f.Rrad;
	float vy_acf = -x_acf * f.Prad - z_acf * f.Qrad;
	float vz_acf = y_acf * f.Qrad + x_acf * f.Rrad;
	float px, py, pz, vgx, vgy, vgz;
	any_to_wrl(x_acf, y_acf, z_acf, &px, &py, &pz, sp, cp, st, ct, sf, cf);
	any_to_wrl(vx_acf, vy_acf, vz_acf, &vgx, &vgy, &vgz, sp, cp, st, ct, sf, cf);
	float x_glo = (float)(px + f.dob_x), y_glo = (float)(py + f.dob_y), z_glo = (float)(pz + f.dob_z);
	vgx += f.vx;
	vgy += f.vy;
	vgz += f.vz;

	// 3. Depth under the waves.
	float depth = wave_h(x_glo, f.terrain_y_cg, z_glo) - y_glo;
	if (depth < 0.0f) return 0;

	// 4. Track over the water.
	float hpath = fltwrap(atan2f(vgx, -vgz) * con.radtodeg, 0.0f, 360.0f);
	float beta_w = fltwrap(f.psi - hpath, -180.0f, 180.0f) * con.degtorad;
	float v_glo = sqrtf(vgx * vgx + vgy * vgy + vgz * vgz);
	float sh = sinf(hpath * con.degtorad), ch = cosf(hpath * con.degtorad);

	// 5. The panel, pitched with the aircraft.
	const float (*X)[18] = v.body_X[en];
	const float (*Y)[18] = v.body_Y[en];
	const float (*Z)[18] = v.body_Z[en];
	float dX = (X[s][r - 1] - X[s][r + 1]) / 2.0f;
	float dYf = Y[s + 1][r] - Y[s][r], dZf = Z[s + 1][r] - Z[s][r];
	float dY = dYf * ct - dZf * st;
	float dZ = dYf * st + dZf * ct;
	float dZs = dZ;
	if (dZs > -0.01f && dZs < 0.01f) dZs = dZs < 0.0f ? -0.01f : 0.01f;
	float slope = fltlim(dY / dZs, -2.0f, 0.0f);
	float wet_area = fabsf(dZf * dX);
	float cap_area = fltmax2(-dX * dY, 0.0f);
	float sid_area = fabsf(dZ * dY);

	// 6. Buoyancy, damping, planing lift, drag and side force.
	float rho = con.planet_rho_water;
	float Q = 0.5f * rho * v_glo * v_glo;
	float B = depth * wet_area * rho * con.g;
	float D = -vgy * wet_area * fabsf(vgy) * rho;
	float P = -v_glo * slope * cap_area * fabsf(v_glo) * rho;
	float drag = (0.0016f * wet_area + 0.025f * cap_area + 0.25f * sid_area * fabsf(sinf(beta_w))) * Q;
	float side = 0.1f * sid_area * sinf(beta_w) * Q * cosf(beta_w);
	float up = B + D + P;

	// 7, 8. World components, each capped at the weight, into aircraft axes.
	float cap = f.m_total * con.g;
	float fxw = fltlim(side * ch - drag * sh, -cap, cap);
	float fzw = fltlim(drag * ch + side * sh, -cap, cap);
	float fyw = fltlim(up, -cap, cap);
	float fx, fy, fz;
	wrl_to_any(fxw, fyw, fzw, &fx, &fy, &fz, sp, cp, st, ct, sf, cf);
	addFsgear(0, fx, y_acf, z_acf);
	addFngear(0, fy, x_acf, z_acf);
	addFagear(0, fz, x_acf, y_acf);

	// 9. Spray from panels large against the aircraft.
	if (mnw.puff10) {
		float size = 0.5f * sqrtf(dY * dY + dX * dX + dZ * dZ) * sqrtf(0.006f * v_glo);
		if (size > 0.01f * v.size_tot) spawn_puff(x_glo, y_glo, z_glo, vgx, vgy, vgz, size, 22, 1.0f);
	}
	return 1;
}
