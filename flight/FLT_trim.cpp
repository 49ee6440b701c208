// Trim on a flight path. The aircraft is held at its place, speed, path and attitude while the
// control and motion steps run frame after frame from that held state; what each frame would
// have changed (the acceleration along and across the path, the pitch acceleration) moves the
// attitude, the elevator trim and the throttles towards the balance. Holding the state keeps
// the search free of the aircraft's own slow motions (the phugoid of a heavy aircraft lasts
// minutes), while the engines and the control surfaces settle as they do in flight.
#include "flight/FLT_trim.h"

#include <cmath>

#include "flight/AUTOPILOT.h"
#include "flight/DEF_angles.h"
#include "flight/INTEG_acf.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

// The state the search holds the aircraft in.
struct held_state {
	double x, y, z;
	float vx, vy, vz;
	float the, psi;
};

void hold(const held_state& h)
{
	flt_struct& f = flt[0];
	f.dob_x = h.x;
	f.dob_y = h.y;
	f.dob_z = h.z;
	f.vx = h.vx;
	f.vy = h.vy;
	f.vz = h.vz;
	f.the = h.the;
	f.psi = h.psi;
	f.phi = 0.0f;
	init_quaternion(f.psi, f.the, f.phi, f.q);
	f.P = f.Q = f.R = 0.0f;
	f.Prad = f.Qrad = f.Rrad = 0.0f;
}

struct residual {
	float along, across, pitch;  // m/s^2 along and across the path; rad/s^2 nose up
};

// One frame of the control, deflection and motion steps from the held state.
residual one_frame(const held_state& h, float path_rad)
{
	flt_struct& f = flt[0];
	hold(h);
	update_with_fullsim1(0);
	update_def_angles(0);
	update_with_fullsim2(0);
	float dt = mnw.prd_FM > 0.0f ? mnw.prd_FM : 0.05f;
	float ax = (f.vx - h.vx) / dt, ay = (f.vy - h.vy) / dt, az = (f.vz - h.vz) / dt;  // same in the air
	float sp = sinf(h.psi * con.degtorad), cp = cosf(h.psi * con.degtorad);
	float sg = sinf(path_rad), cg = cosf(path_rad);
	residual r;
	r.along = ax * cg * sp + ay * sg - az * cg * cp;
	r.across = -ax * sg * sp + ay * cg + az * sg * cp;
	r.pitch = f.Qrad / dt;
	return r;
}

void set_throttles(float t)
{
	for (int e = 0; e < 8; e++) flt[0].CONT_thro_ref[e] = flt[0].CONT_thro_use[e] = t;
}

float trim_limited(float t)
{
	const veh_struct& v = veh[0];
	return fltlim(t, -v.min_trim_elev, v.max_trim_elev);
}

}  // namespace

int FLT_trim_on_path(float path_deg)
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	float V = sqrtf(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
	if (!(V > 1.0f) || !std::isfinite(V)) return 0;
	float path = path_deg * con.degtorad;
	held_state h;
	h.x = f.dob_x;
	h.y = f.dob_y;
	h.z = f.dob_z;
	h.psi = f.psi;
	h.the = f.the;

	// What the frames would otherwise change besides the flight state.
	float period = mnw.prd_FM;
	if (!(mnw.prd_FM > 0.0f)) mnw.prd_FM = 0.05f;  // before the first frame of the program
	float travelled = mnw.dis_travelled;
	static flt_struct start;  // large: kept out of the stack
	start = f;
	float yoke[3] = {mnw.YK_ptch, mnw.YK_roll, mnw.YK_hdng};
	mnw.YK_ptch = mnw.YK_roll = mnw.YK_hdng = 0.0f;

	// The trim is of the steady air: gusts and thermals would only add noise to the search.
	float gusts[3] = {atm.level_rat_amb, atm.now_turb_inc, atm.therm_prt};
	atm.level_rat_amb = atm.now_turb_inc = atm.therm_prt = 0.0f;
	ATMO_air_at_aircraft();
	// The speed is through the air: the path is flown in the moving air mass, so the trim is
	// the same in any steady wind.
	float sp = sinf(h.psi * con.degtorad), cp = cosf(h.psi * con.degtorad);
	h.vx = V * cosf(path) * sp + atm.wind_X_msc;
	h.vy = V * sinf(path) + atm.wind_Y_msc;
	h.vz = -V * cosf(path) * cp + atm.wind_Z_msc;
	float g = con.g > 0.0f ? con.g : 9.8f;
	float thro = fltlim(f.CONT_thro_ref[0], 0.0f, 1.0f);
	set_throttles(thro);
	f.elev_trim = trim_limited(f.elev_trim);
	// Warm-up: the derived air data and the surfaces follow the held state.
	for (int k = 0; k < 5; k++) one_frame(h, path);

	// How the pitch acceleration answers the trim, measured on the held state.
	float base = f.elev_trim;
	float q0 = one_frame(h, path).pitch;
	float step = base > 0.0f ? -0.05f : 0.05f;
	f.elev_trim = base + step;
	float q1 = one_frame(h, path).pitch;
	f.elev_trim = base;
	float per_trim = (q1 - q0) / step;
	if (!(fabsf(per_trim) > 1e-4f) || !std::isfinite(per_trim)) per_trim = 0.0f;

	int settled = 0, ok = 0;
	for (int k = 0; k < 1600 && settled < 40; k++) {
		residual r = one_frame(h, path);
		if (!std::isfinite(r.along) || !std::isfinite(r.across) || !std::isfinite(r.pitch)) break;
		h.the = fltlim(h.the - fltlim(2.0f * r.across / g, -0.5f, 0.5f), -30.0f, 30.0f);
		if (per_trim != 0.0f) f.elev_trim = trim_limited(f.elev_trim - 0.5f * r.pitch / per_trim);
		thro = fltlim(thro - fltlim(0.1f * r.along / g, -0.02f, 0.02f), 0.0f, v.throt_max_FWD > 0.0f ? v.throt_max_FWD : 1.0f);
		set_throttles(thro);
		// At idle an aircraft may still gain speed on the path: the throttle can do no more.
		ok = fabsf(r.across) < 0.003f * g && fabsf(r.pitch) < 0.0005f &&
		     (fabsf(r.along) < 0.003f * g || (thro <= 0.0f && r.along > 0.0f));
		settled = ok ? settled + 1 : 0;
	}

	// A trim found keeps the state the held frames settled (engine and propeller speeds,
	// surfaces, air data) with the start's place, path and attitude; what the frames used up or
	// set as they ran (fuel, brakes, gyros, the flight's clocks) goes back to the start's. An
	// aircraft that cannot be trimmed keeps the start as it was.
	if (ok) {
		hold(h);
		for (int t = 0; t < 3; t++) f.m_fuel[t] = start.m_fuel[t];  // the three tanks
		f.m_fuel_total = start.m_fuel_total;
		f.parkbrake = start.parkbrake;
		f.gyro_spin[0] = start.gyro_spin[0];
		f.gyro_spin[1] = start.gyro_spin[1];
	} else {
		f = start;
	}
	mnw.dis_travelled = travelled;
	mnw.YK_ptch = yoke[0];
	mnw.YK_roll = yoke[1];
	mnw.YK_hdng = yoke[2];
	mnw.prd_FM = period;
	atm.level_rat_amb = gusts[0];
	atm.now_turb_inc = gusts[1];
	atm.therm_prt = gusts[2];
	return ok;
}
