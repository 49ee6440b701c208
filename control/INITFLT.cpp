// The flight start of the user's aircraft: the fixed order of steps, the placement at an
// airport or at the custom point, the common tail of every start, and the start airport of a
// navigation database load.
#include "control/INITFLT.h"

#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "control/INITFLT_special.h"
#include "control/INITFLT_state.h"
#include "flight/FLT_start.h"
#include "flight/FLT_trim.h"
#include "flight/INTEG_acf.h"
#include "flight/SNAP.h"
#include "flight/WORLD_CHECKS.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "plugins/VLPluginGlue.h"
#include "flight/DEF_angles.h"
#include "shell/hl_shell.h"

// ---------------------------------------------------------------- placement

// The airport of the start, or null when the list is empty or the airport has no runway.
static const vec_apt_struct* start_airport()
{
	int n = (int)vec_apt.size();
	if (n == 0) return nullptr;
	msc.loc_apt_wrl = intlim(msc.loc_apt_wrl, 0, n - 1);
	const vec_apt_struct* a = &vec_apt[msc.loc_apt_wrl];
	return a->rwy.empty() ? nullptr : a;
}

// Step 1: the chosen airport and runway or start location held within their lists. A ramp
// start at an airport without start locations becomes a runway start.
static void clamp_start_choice(int* kind)
{
	const vec_apt_struct* a = start_airport();
	if (!a) {
		msc.lcl_rwy_ram = 0;
		return;
	}
	if (*kind == 600 && a->sta.empty()) *kind = 601;
	int last = (*kind == 600 ? (int)a->sta.size() : (int)a->rwy.size()) - 1;
	msc.lcl_rwy_ram = intlim(msc.lcl_rwy_ram, 0, last);
}

// Local x, y, z of a latitude, longitude and elevation, straight into flt[0].
static void place_at_latlon(double lat, double lon, double ele)
{
	xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, lat, lon, ele);
}

// The ground starts stand on the airport's level, which the ground queries take as flat
// while env.over_obs is set.
static void put_on_airport_level(const vec_apt_struct& a)
{
	flt_struct& f = flt[0];
	xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, f.dob_lat, f.dob_lon, a.h);
	f.dob_x = x;
	f.dob_z = z;
	env.obj_y_top = (float)y;
	env.over_obs = 1;
	f.dob_y = env.obj_y_top + veh[0].h_eqlbm;
	f.the = veh[0].the_eqlbm;
	f.V_msc = 0.0f;
}

// With neither airport nor runway to stand on, the start is at the region's centre, on the
// ground, heading north.
static void place_at_region_centre()
{
	flt_struct& f = flt[0];
	f.dob_x = 0.0;
	f.dob_y = -9999.0;  // raised onto the ground by the common tail
	f.dob_z = 0.0;
	f.psi = 0.0f;
	f.the = veh[0].the_eqlbm;
	f.V_msc = 0.0f;
}

void INITFLT_place_at_airport(int* kind)
{
	const vec_apt_struct* a = start_airport();
	if (!a) {
		place_at_region_centre();
		return;
	}
	if (*kind == 600 && a->sta.empty()) *kind = 601;
	flt_struct& f = flt[0];
	if (*kind == 600) {
		const vec_sta_struct& s = a->sta[intlim(msc.lcl_rwy_ram, 0, (int)a->sta.size() - 1)];
		f.psi = s.psi;
		place_at_latlon(s.lat, s.lon, a->h + veh[0].h_eqlbm);
	} else {
		const vec_rwy_struct& r = a->rwy[intlim(msc.lcl_rwy_ram, 0, (int)a->rwy.size() - 1)];
		place_at_latlon(r.lat, r.lon, a->h + veh[0].h_eqlbm);
		float psi = r.psi_true;
		if (msc.backwards) {
			psi += 180.0f;
			psi = fltwrap(psi, 0.0f, 360.0f);
		}
		f.psi = psi + z_north_os(r.lat, r.lon);
		float sp = sinf(f.psi * con.degtorad), cp = cosf(f.psi * con.degtorad);
		// Back from the centre to 10 m inside the threshold; a heliport stays at its centre.
		if (a->apt_type != 17 && a->apt_type != 20) {
			float s = (r.len - 20.0f) * 0.5f;
			f.dob_x -= s * sp;
			f.dob_z += s * cp;
		}
		if (*kind == 602 || *kind == 603) {
			float d = (*kind == 602 ? 3.0f : 10.0f) * con.nmtomtrs;
			float g = (veh[0].num_engines == 0 ? 6.0f : 3.0f) * con.degtorad;
			f.dob_x -= d * sp;
			f.dob_y += d * sinf(g);
			f.dob_z += d * cp;
			f.the = 0.0f;
			f.V_msc = veh[0].V_ref_ms * sqrtf(1.225f / con.sl_r_met) *
			          sqrtf((con.planet_mu / (con.planet_rad * con.planet_rad)) / con.g);
		}
	}
	if (*kind == 600 || *kind == 601) put_on_airport_level(*a);
}

void INITFLT_place_at_custom_point()
{
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, stg.cus_lat, stg.cus_lon, stg.cus_alt);
	flt[0].dob_x = (float)x;
	flt[0].dob_y = (float)y;
	flt[0].dob_z = (float)z;
	flt[0].psi = stg.cus_psi;
	flt[0].the = 0.0f;
	flt[0].V_msc = stg.cus_v;
}

void INITFLT_common_tail()
{
	flt_struct& f = flt[0];
	float vx, vy, vz;
	float y_g = find_local_y((float)f.dob_x, (float)f.dob_z, &vx, &vy, &vz, &f.i, &f.j, 1);
	ren.local_y_vp = f.terrain_y_cg = y_g;
	// No start puts the aircraft below its resting height.
	if (f.dob_y < y_g + veh[0].h_eqlbm) f.dob_y = y_g + veh[0].h_eqlbm;
	xdob_latlonel_with_xyz(&f.dob_lat, &f.dob_lon, &f.dob_ele, f.dob_x, f.dob_y, f.dob_z);
	f.h_ind_ft = (float)f.dob_ele * con.mtrstoft;

	float sp = sinf(f.psi * con.degtorad), cp = cosf(f.psi * con.degtorad);
	f.vx = f.V_msc * sp;
	f.vz = -f.V_msc * cp;

	float pt[3] = {(float)f.dob_x, (float)f.dob_y, (float)f.dob_z};
	for (int e = 0; e < 2; e++)
		for (int k = 0; k < 3; k++) env.jet_line[e][k] = env.tow_line[e][k] = pt[k];

	// The winch waits 2000 m ahead along the heading.
	stg.win_len = 2000.0f;
	stg.winxyz[0] = pt[0] + 2000.0f * sp;
	stg.winxyz[1] = pt[1];
	stg.winxyz[2] = pt[2] - 2000.0f * cp;
}

// The values the data output reports of the new flight's place and air speed, which the flight
// model otherwise first derives in its next step: while a window is open (the instructor's map
// among them) no step runs, and the output would send the cleared zeros.
static void output_values_of_the_start()
{
	flt_struct& f = flt[0];
	PLANE_output_place(0);
	float ax = f.vx - atm.wind_X_msc, ay = f.vy - atm.wind_Y_msc, az = f.vz - atm.wind_Z_msc;
	f.AV_msc = sqrtf(ax * ax + ay * ay + az * az);
	if (!std::isfinite(f.AV_msc)) f.AV_msc = 0.0f;
	if (con.lcl_a > 0.0f) f.Mach = f.AV_msc / con.lcl_a;
}

void INITFLT_quaternion_from_angles()
{
	flt_struct& f = flt[0];
	float p = f.phi * con.degtorad * 0.5f, t = f.the * con.degtorad * 0.5f,
	      h = f.psi * con.degtorad * 0.5f;
	float sp = sinf(p), cp = cosf(p), st = sinf(t), ct = cosf(t), sh = sinf(h), ch = cosf(h);
	f.q[0] = cp * ct * ch + sp * st * sh;
	f.q[1] = sp * ct * ch - cp * st * sh;
	f.q[2] = cp * st * ch + sp * ct * sh;
	f.q[3] = cp * ct * sh - sp * st * ch;
}

// ---------------------------------------------------------------- the start

// Step 7: the user's flight state cleared, keeping the first three tanks, the payload and the
// jettisonable load of the previous flight.
static void clear_user_state()
{
	float fuel[3] = {flt[0].m_fuel[0], flt[0].m_fuel[1], flt[0].m_fuel[2]};
	float fixed = flt[0].m_fixed, jett = flt[0].m_jettison;
	memset(&flt[0], 0, sizeof flt[0]);
	for (int t = 0; t < 3; t++) flt[0].m_fuel[t] = fuel[t];
	flt[0].m_fixed = fixed;
	flt[0].m_jettison = veh[0].jett_is_slung ? 0.0f : jett;
}

// The flap ratio of the first detent at or beyond ratio r (r itself without detents).
static float detent_from(float r)
{
	const veh_struct& v = veh[0];
	int n = intlim(v.flap_detents, 0, 7);
	float span = v.flap_dn[n] - v.flap_dn[0];
	if (n == 0 || span == 0.0f) return r;
	for (int d = 0; d <= n; d++) {
		float at = (v.flap_dn[d] - v.flap_dn[0]) / span;
		if (at >= r - 0.001f) return at;
	}
	return 1.0f;
}

// A start on a final flies it hands-off: along the glide path at its speed, with the attitude,
// elevator trim and power that hold both (the flaps and gear stay as the start set them).
static void trim_on_final(int command, int kind)
{
	if (command != 608 || (kind != 602 && kind != 603) || veh[0].num_engines == 0) return;
	// Half flaps lie between two detents of most aircraft, and the flap lever would settle them
	// on the lower one after the start, with the trim found for half: the flaps go to the first
	// detent at or beyond half before the trim is found for them.
	float flaps = flt[0].flap_rqst;
	flt[0].flap_rat = flt[0].flap_rqst = detent_from(flaps);
	// An aircraft that cannot be trimmed on the path keeps the start as it was.
	if (!FLT_trim_on_path(-3.0f)) flt[0].flap_rat = flt[0].flap_rqst = flaps;
	FLT_reset_for_new_flight();  // nothing the trimming frames left behind flies on
}

static int is_special(int command) { return command >= 4200 && command <= 4810; }

void init_flt_0(int command, int kind)
{
	clamp_start_choice(&kind);                       // 1
	SPECIAL_scene_switches(command);                 // 2
	int load_slot = SPECIAL_aircraft_to_load(command);  // 3
	if (load_slot == 0 || load_slot == 1) load_plane(load_slot);

	env.obj_y_top = -9999.0f;  // 4
	env.over_obs = 0;
	stg.cat_inprog = stg.cat_waiting = 0;
	stg.tow_inprog = stg.tow_waiting = 0;
	stg.win_inprog = stg.win_waiting = 0;
	stg.car_inprog = 0;
	SPECIAL_start_states(command);

	SPECIAL_nearest_runway(&command, &kind);  // 5
	if (!has_multiplayer()) SPECIAL_place_companion(command);  // 6
	clear_user_state();                                        // 7
	FLT_reset_for_new_flight();  // nor anything the flight model kept of the last flight
	if (command == 1200) INITFLT_place_at_custom_point();      // 8
	stg.cat_waiting = stg.cat_inprog = 0;                      // 9
	stg.wired = 0;
	if (is_special(command)) {  // 10
		SPECIAL_place_user(&command, &kind);
		if (command == 608) clamp_start_choice(&kind);
	}
	if (command == 608) {  // 11
		INITFLT_place_at_airport(&kind);
		SPECIAL_tow_plane(command);
	}
	INITFLT_common_tail();                  // 12
	INITFLT_start_state(command, kind);     // 13 to 18
	trim_on_final(command, kind);
	output_values_of_the_start();
	zero_path();                            // 19
	WORLD_flight_placed();
	logbook_entry();
	set_dataoutput_params();
	INITFLT_quaternion_from_angles();       // 20
	update_def_angles(0);                   // 21
	APPLICATION_handlemenu(veh[0].m_max < con.lbstokgs * 100.0f ? 1516 : 1500);  // 22
	VLPEventHook(4, mnw.real_time, 0.0f, 0, 0);  // 23
}
