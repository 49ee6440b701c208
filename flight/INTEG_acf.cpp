// Per-aircraft update by kind and the motion step of the user's aircraft.
#include "flight/INTEG_acf.h"

#include <cmath>

#include "flight/FLT_calls.h"
#include "flight/SNAP.h"
#include "devices/HL_NET.h"
#include "flight/MATH_utils.h"
#include "world/GROUND_Y.h"
#include "flight/FLTCALC.h"
#include "flight/FLTUTIL.h"
#include "flight/AUTOPILOT.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "flight/ELEC_bus.h"
#include "flight/DEF_angles.h"
#include "flight/WPN_pose.h"
#include "world/INITNAV_shift.h"

namespace {

const double PI_D = 3.14159265358979;
const double DTR = PI_D / 180.0;
const double RTD = 180.0 / PI_D;

int planet_index() { return env.planet == 1 ? 1 : 0; }
double ref_lat() { return (double)env.lat_sou + lat_secs_os[planet_index()]; }
double ref_lon() { return (double)env.lon_wes + lon_secs_os[planet_index()]; }

// asin(q) as atan(q / sqrt(1 - q^2)), the argument held within -1..1 so rounding past the
// poles cannot give a number that is not one.
double held_asin(double q)
{
	if (!(q >= -1.0)) q = -1.0;
	if (q > 1.0) q = 1.0;
	return atan(q / sqrt(1.0 - q * q));
}

// 3. "SNAP" to the peers that want this aircraft: the user's to the other simulators, every
// aircraft to the visual stations and the instructor.
void send_snaps(int p)
{
	int due = p == 0 ? mnw.puff20 : mnw.puff1;
	if (!due) return;
	for (int i = 0; i <= 18; i++) {
		if (!net.use_ip[i] || !net.got_ip[i]) continue;
		int wants = (i <= 8 && p == 0) || (i >= 9 && i <= 13) || i == 18;
		if (!wants) continue;
		snap_save(&net_snap, p);
		NET_send("SNAP", &net_snap, 260, i);
	}
}

// 9. ATC timing of the user's aircraft.
void atc_timing()
{
	if (mnw.puff1) {
		if (fpl.onfile && fpl.activated && flt_calls.atc_plan) flt_calls.atc_plan(0);
		if (atc.vectors_in_progress && flt_calls.atc_respond)
			flt_calls.atc_respond(std::string(atc.command_string));
	}
	if (mnw.puff02 && flt_calls.lso_respond) flt_calls.lso_respond();
}

// --- motion step

// 2.3. Attitude: the sub-step's yaw, pitch and roll increments in aircraft axes.
void integrate_attitude(float dt)
{
	flt_struct& f = flt[0];
	float dq[4];
	init_quaternion(f.Rrad * dt * con.radtodeg, f.Qrad * dt * con.radtodeg,
	                f.Prad * dt * con.radtodeg, dq);
	mul_quat(f.q, dq, f.q);
	quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
}

// 2.4. The stability tests' one-degree offsets, applied once.
void stability_offsets()
{
	flt_struct& f = flt[0];
	if (msc.stab_ptch_test == 2) {
		msc.stab_ptch_test = 1;
		f.the += 1.0f;
		init_quaternion(f.psi, f.the, f.phi, f.q);
	}
	if (msc.stab_hdng_test == 2) {
		msc.stab_hdng_test = 1;
		f.psi -= 1.0f;
		init_quaternion(f.psi, f.the, f.phi, f.q);
	}
}

// 2.5. Position: on the carrier aircraft's attachment point, or by the velocity; in the very
// first frame raised to stand on the ground at least.
void integrate_position(float dt)
{
	flt_struct& f = flt[0];
	if (stg.car_inprog) {
		const flt_struct& c = flt[1];
		float wx, wy, wz;
		any_to_wrl(veh[1].jett_xyz[0] - veh[0].jett_xyz[0], veh[1].jett_xyz[1] - veh[0].jett_xyz[1],
		           veh[1].jett_xyz[2] - veh[0].jett_xyz[2], &wx, &wy, &wz, c.sin_psi, c.cos_psi,
		           c.sin_the, c.cos_the, c.sin_phi, c.cos_phi);
		f.dob_x = c.dob_x + wx;
		f.dob_y = c.dob_y + wy;
		f.dob_z = c.dob_z + wz;
		return;
	}
	f.dob_x += (double)(f.vx * dt);
	f.dob_y += (double)(f.vy * dt);
	f.dob_z += (double)(f.vz * dt);
	if (mnw.first_miss_cycle) {
		float vx, vy, vz;
		float gy = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 1);
		double lowest = (double)gy + veh[0].h_eqlbm;
		if (f.dob_y < lowest) f.dob_y = lowest;
	}
}

// 2.6. Climb rate in the local vertical at the aircraft's position (last frame's latitude and
// longitude), not in the region frame's vertical.
float local_vertical_speed()
{
	const flt_struct& f = flt[0];
	double phi0 = ref_lat();
	double dphi = dobwrap(f.dob_lat - phi0, -90.0, 90.0);
	double dlam = dobwrap(f.dob_lon - ref_lon(), -180.0, 180.0);
	float hl = (float)(dlam * 0.5 * DTR), hp = (float)(dphi * 0.5 * DTR);
	float m = (float)((phi0 - dphi * 0.5) * DTR);
	float Q[4] = {cosf(hl) * cosf(hp), -sinf(hl) * cosf(m), cosf(hl) * sinf(hp), sinf(hl) * sinf(m)};
	float x, u, z;
	rot_quat(Q, f.vx, f.vy, f.vz, &x, &u, &z);
	return u * con.msctofpm;
}

// 2.7. Air data from the previous sub-step's airspeed, and the ground under the aircraft.
void air_data()
{
	flt_struct& f = flt[0];
	f.V_msc = sqrtf(f.vx * f.vx + f.vy * f.vy + f.vz * f.vz);
	f.Qstatic = 0.5f * con.lcl_r_met * f.AV_msc * f.AV_msc;
	if (con.lcl_a > 0.0f) f.Mach = f.AV_msc / con.lcl_a;
	f.AV_sig_kts = f.Mach * con.lcl_a * con.msctokts * sqrtf(fmaxf(con.lcl_sig, 0.0f));
	f.Vh_fpm = local_vertical_speed();
	f.psi_mag_act = fltwrap(f.psi + env.mag_var, 0.0f, 360.0f);
	float vx, vy, vz;
	f.terrain_y_cg = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 1);
	f.y_agl_mtr = (float)(f.dob_y - (double)veh[0].h_eqlbm - (double)f.terrain_y_cg);
}

// 2.9 to 2.11. Path angles, attitude sines, body-axis velocity, relative wind.
void path_and_wind()
{
	flt_struct& f = flt[0];
	float H = fltlim(sqrtf(f.vx * f.vx + f.vz * f.vz), 0.01f, 9.9e9f);
	f.v_path = atanf(f.vy / H) * con.radtodeg;
	f.h_path = fltwrap(atan2f(f.vx, -f.vz) * con.radtodeg, 0.0f, 360.0f);
	if (f.h_path >= 360.0f) f.h_path -= 360.0f;

	float d2r = con.degtorad;
	FLT_attitude_trig(f);
	wrl_to_any(f.vx, f.vy, f.vz, &f.vx_acf_axis, &f.vy_acf_axis, &f.vz_acf_axis, f.sin_psi,
	           f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);

	ret_wind_spds_acf(0, 0, 0, &f.vx_air_on_acf, &f.vy_air_on_acf, &f.vz_air_on_acf, 1);
	f.alpha = atan2f(f.vy_air_on_acf, f.vz_air_on_acf) * con.radtodeg;
	f.beta = atan2f(f.vx_air_on_acf, fabsf(f.vz_air_on_acf)) * con.radtodeg;
	f.sin_alph = sinf(f.alpha * d2r);
	f.cos_alph = cosf(f.alpha * d2r);
	f.sin_beta = sinf(f.beta * d2r);
	f.cos_beta = cosf(f.beta * d2r);
	f.AV_msc = sqrtf(f.vx_air_on_acf * f.vx_air_on_acf + f.vy_air_on_acf * f.vy_air_on_acf +
	                 f.vz_air_on_acf * f.vz_air_on_acf);
}

void one_sub_step(int s, float dt)
{
	flt_struct& f = flt[0];
	set_vel_flight(s);
	if (stg.car_inprog) init_quaternion(flt[1].psi, flt[1].the, flt[1].phi, f.q);
	if (!net.getting_loc_0) integrate_attitude(dt);
	stability_offsets();
	if (!net.getting_loc_0) integrate_position(dt);
	air_data();
	update_instruments(dt);
	path_and_wind();
	mnw.cyc_out = 0;
}

// 7. Tow or winch line ends; 8. the sling line and its load.
void place_lines()
{
	flt_struct& f = flt[0];
	const flt_struct& t = flt[1];
	if (stg.tow_waiting || stg.tow_inprog || stg.win_waiting || stg.win_inprog) {
		int towing = stg.tow_waiting || stg.tow_inprog;
		float hy = towing ? veh[0].tow_hook_Y : veh[0].win_hook_Y;
		float hz = towing ? veh[0].tow_hook_Z : veh[0].win_hook_Z;
		float* a = env.tow_line[0];
		float* b = env.tow_line[1];
		any_to_wrl(0, hy, hz, &a[0], &a[1], &a[2], f.sin_psi, f.cos_psi, f.sin_the, f.cos_the,
		           f.sin_phi, f.cos_phi);
		if (towing)
			any_to_wrl(0, veh[1].win_hook_Y, veh[1].win_hook_Z, &b[0], &b[1], &b[2], t.sin_psi,
			           t.cos_psi, t.sin_the, t.cos_the, t.sin_phi, t.cos_phi);
		a[0] += (float)f.dob_x;
		a[1] += (float)f.dob_y;
		a[2] += (float)f.dob_z;
		b[0] += (float)t.dob_x;
		b[1] += (float)t.dob_y;
		b[2] += (float)t.dob_z;
		if (!towing)
			for (int k = 0; k < 3; k++) b[k] = stg.winxyz[k];
	}

	if (veh[0].jett_is_slung && f.m_jettison > 0.01f) {
		float hx, hy, hz;
		any_to_wrl(veh[0].jett_xyz[0], veh[0].jett_xyz[1], veh[0].jett_xyz[2], &hx, &hy, &hz,
		           f.sin_psi, f.cos_psi, f.sin_the, f.cos_the, f.sin_phi, f.cos_phi);
		env.jet_line[0][0] = (float)(f.dob_x + hx);
		env.jet_line[0][1] = (float)(f.dob_y + hy);
		env.jet_line[0][2] = (float)(f.dob_z + hz);
		for (int k = 0; k < 3; k++) env.jet_line[1][k] += env.jet_vel[k] * mnw.prd_FM;
	} else {
		env.jet_line[1][0] = (float)f.dob_x;
		env.jet_line[1][1] = (float)(f.dob_y - f.jett_len);
		env.jet_line[1][2] = (float)f.dob_z;
		env.jet_vel[0] = f.vx;
		env.jet_vel[1] = f.vy;
		env.jet_vel[2] = f.vz;
	}
}

}  // namespace

void PLANE_sphere_position(int p)
{
	flt_struct& f = flt[p];
	double x = f.dob_x, y = f.dob_y, z = f.dob_z, R = con.planet_rad;
	double phi0 = ref_lat() * DTR;
	double A = (R + y) * cos(phi0) + z * sin(phi0);
	double K = (R + y) * sin(phi0) - z * cos(phi0);
	double D = sqrt(A * A + x * x + K * K);
	f.dob_ele = D - R;
	if (D > 0.0 && std::isfinite(D)) {
		double lat = held_asin(K / D);
		f.dob_lat = lat * RTD;
		// At a pole every longitude is the same one: the reference longitude, not a quotient of 0.
		double ring = D * cos(lat);
		double d = ring > 0.0 ? held_asin(x / ring) : 0.0;
		f.dob_lon = dobwrap(ref_lon() + d * RTD, -180.0, 180.0);
	} else {
		f.dob_lat = ref_lat();
		f.dob_lon = dobwrap(ref_lon(), -180.0, 180.0);
	}
	PLANE_output_place(p);
}

void PLANE_output_place(int p)
{
	flt_struct& f = flt[p];
	f.dat_lat = (float)f.dob_lat;
	f.dat_lon = (float)f.dob_lon;
	f.dat_ele = (float)f.dob_ele;
	f.dat_x = (float)f.dob_x;
	f.dat_y = (float)f.dob_y;
	f.dat_z = (float)f.dob_z;
}

void PLANE_math_in_flight(int p)
{
	if (p < 0 || p >= ACF_MAX) return;

	// 1. Movement by kind, with the moving parts between the two columns.
	int live = mnw.replay_mode == 0;
	if (flt[p].update_type == 2) update_with_net(p);
	else if (flt[p].update_type == 0 && live) update_with_fullsim1(p);
	else if (flt[p].update_type == 0) update_with_replay();
	else if (flt[p].update_type == 1 && live) update_with_AI(p);
	update_def_angles(p);
	if (flt[p].update_type == 0 && live) update_with_fullsim2(p);

	// 2 to 5.
	PLANE_sphere_position(p);
	send_snaps(p);
	if (mnw.puff40) PLANE_smoke_and_wash(p);
	PLANE_lights_and_discs(p);

	// 6 to 10: the user's aircraft, while the avionics have power.
	if (p != 0) return;
	if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
	PLANE_morse_and_chatter();
	atc_timing();
	PLANE_alerts_and_tones();
}

void update_with_fullsim2(int p)
{
	if (p != 0) {
		__MACIBM_alert(0, "I cannot do a update_with_fullsim2 with p!=0!", "", "", "", 17, "integ_acf", __LINE__);
		return;
	}
	mnw.prd_FM *= 0.5f;
	float dt = mnw.prd_FM;
	one_sub_step(0, dt);
	one_sub_step(1, dt);
	mnw.prd_FM *= 2.0f;

	mnw.dis_travelled += mnw.prd_FM * flt[0].V_msc;
	integ_weapons(p);
	PLANE_stall_warning();
	place_lines();
	PLANE_gpws_flags();
}
