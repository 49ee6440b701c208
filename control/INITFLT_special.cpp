// The ready-made scenarios of the flight start: nearest strips and helipads, ship approaches
// and the catapult, open water, glider tow and winch, formation, refuelling, the drop from a
// carrier aircraft, the forest fire, the building-top helipad and the shuttle re-entries.
// Each piece runs at its step of init_flt_0; one that finds no place shows its notice and
// turns the start into a runway start at the chosen airport.
#include "control/INITFLT_special.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "flight/PLACE.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "framework/hl_atmo.h"
#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "platform/sys_rand.h"
#include "world/INITNAV_tile.h"
#include "world/REGION.h"

void (*SPECIAL_shift)(double lat, double lon) = check_for_shift;

static void notice(const char* l1, const char* l2, const char* l3, const char* l4)
{
	__MACIBM_alert(0, l1, l2, l3, l4, 16, "INITFLT", __LINE__);
}

static float u(float a) { return a * (float)SYS_rand() / 32767.0f; }

static float deg_sin(float d) { return sinf(d * con.degtorad); }
static float deg_cos(float d) { return cosf(d * con.degtorad); }

// Into 0 .. 360 by whole turns.
static float wrap360(float a)
{
	a = fltwrap(a, 0.0f, 360.0f);
	return a;
}

static void to_runway_start(int* command, int* kind)
{
	*command = 608;
	*kind = 601;
}

// ---------------------------------------------------------------- steps 2 to 6

void SPECIAL_scene_switches(int command)
{
	if (command == 4204 || (command >= 4801 && command <= 4804)) stg.drawboats = 1;
	if (command == 4805) stg.drawfires = 1;
}

static void copy_path(const char* src, char* dst)
{
	C_to_C(src, dst);
}

int SPECIAL_aircraft_to_load(int command)
{
	int slot = -1;
	if (command >= 4807 && command <= 4810) {
		slot = 0;
		copy_path(stg.acf_path_shuttle, veh[0].path);
	}
	if (has_multiplayer()) return slot;
	if (command == 4206) {
		slot = 1;
		copy_path(stg.acf_path_tow, veh[1].path);
		notice("You will now be towed aloft by another plane.",
		       "Your goal is to hold formation behind the towplane, not pulling to either side.",
		       "Drop the cable when you are ready to glide on your own.",
		       "You may try this with any glider, including ones you design in Craftforge.");
	}
	if (command == 4501 || command == 4502) {
		slot = 1;
		copy_path(command == 4501 ? stg.acf_path_ref_airforce : stg.acf_path_ref_navy, veh[1].path);
		notice("You will now try to fly the refueling probe of your airplane to within a few feet of the probe on the refueler craft and hold it there.",
		       "You will recieve fuel as you do this.",
		       "You should probably try this in a nimble aircraft; the tanker ahead of you is the KC-10 of the 'Reviv Azoro' folder.",
		       "You can try this in any plane with a refueling probe, including ones you design in Craftforge.");
	}
	if (command == 4503) {
		slot = 1;
		copy_path(stg.acf_path_carry, veh[1].path);
		notice("You will now be dropped from the wing of another airplane. (The B-52G in cruise configuration is the default).",
		       "If you are in a rocket plane, you can then proceed to fly at full throttle to the edge of space.",
		       "This will burn the paint off the aircraft in only one flight.",
		       "Rocket planes sometimes blew up or crashed. Presumably your life insurance is up to date.");
	}
	if (command == 4500) {
		slot = 1;
		copy_path(veh[0].path, veh[1].path);
	}
	return slot;
}

void SPECIAL_start_states(int command)
{
	if (command == 4206) stg.tow_waiting = 1;
	if (command == 4207) stg.win_waiting = 1;
	if (command == 4503) stg.car_inprog = 1;
}

static int surface_wanted(int command, int surf)
{
	if (command == 4200) return surf == 164;
	if (command == 4201) return surf == 165;
	if (command == 4202) return surf == 166;
	return surf >= 168 && surf <= 171;
}

void SPECIAL_nearest_runway(int* command, int* kind)
{
	if (*command < 4200 || *command > 4203) return;
	double best = 9.9e9;
	const vec_rwy_struct* found = nullptr;
	for (int a = 0; a < (int)vec_apt.size(); a++)
		for (int r = 0; r < (int)vec_apt[a].rwy.size(); r++) {
			const vec_rwy_struct& w = vec_apt[a].rwy[r];
			if (w.num_str[0] == 'x' || !surface_wanted(*command, w.surf_tex)) continue;
			double d = std::sqrt((w.lat - flt[0].dob_lat) * (w.lat - flt[0].dob_lat) +
			                     (w.lon - flt[0].dob_lon) * (w.lon - flt[0].dob_lon));
			if (d < best) {
				best = d;
				msc.loc_apt_wrl = a;
				msc.lcl_rwy_ram = r;
				found = &w;
			}
		}
	if (found) SPECIAL_shift(found->lat, found->lon);
	to_runway_start(command, kind);
}

void SPECIAL_place_companion(int command)
{
	float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
	if (command == 4500) {
		float y = flt[0].terrain_y_cg;
		int type = veh[1].engn_type[0];
		if (veh[1].num_engines == 0) y += u(2000.0f) + 2000.0f;
		if (type == 0 || type == 1 || type == 7) y += u(2000.0f) + 2000.0f;
		if (type == 2 || type == 8) y += u(4000.0f) + 4000.0f;
		if (type == 4 || type == 5 || type == 6 || type == 3) y += u(4000.0f) + 8000.0f;
		float sigma = find_standard_rho(0, y) / 1.225f;
		float psi = u(360.0f) + 0.0f;
		float v = veh[1].V_ref_ms * 2.0f / sqrtf(sigma > 0.0f ? sigma : 1.0f);
		init_flt_p(1, 0.0f, psi, 0.0f, x, y, z, v, 0);
	}
	if (stg.car_inprog)
		init_flt_p(1, 0.0f, stg.car_psi_true, 0.0f, x, stg.car_alt_ft * con.fttomtrs, z,
		           stg.car_v_ktas * con.ktstomsc, 0);
	if (command == 4501 || command == 4502)
		init_flt_p(1, 0.0f, stg.ref_psi_true, 0.0f, x, stg.ref_alt_ft * con.fttomtrs, z,
		           stg.ref_v_ktas * con.ktstomsc, 0);
}

// ---------------------------------------------------------------- step 10: placements

static const char* const notice_S[2] = {"I can't find one in the area!", "Try going to a coastal area!"};

// Centres the region on vessel b, as an airport start centres it on the airport, and takes the
// vessel's height afresh from the sea of the region now loaded. Left to the first frame, the
// region would move under an aircraft already standing on the deck, and the deck, its height
// then taken from the new region's sea, no longer met the wheels: on a catapult start far from
// the field the aircraft sat half a metre into the deck, the propeller struck it and the engine
// stopped before the launch.
static void centre_region_on_vessel(int b)
{
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, env.boat_x[b], env.boat_y[b], env.boat_z[b]);
	if (SPECIAL_shift) SPECIAL_shift(lat, lon);
	float vx, vy, vz;
	int i = 0, j = 0;
	env.boat_y[b] = find_local_y(env.boat_x[b], env.boat_z[b], &vx, &vy, &vz, &i, &j, 0);
}

// Approaches to the carrier, frigate, oil rig and platform (4801 to 4804) and the catapult
// (4204); 0 when the vessel is not in the loaded region.
static int place_at_ship(int command)
{
	int b = (command == 4801 || command == 4204) ? 0 : command == 4802 ? 1 : command == 4803 ? 3 : 4;
	if (!ret_xz_inreg(env.boat_x[b], env.boat_z[b])) return 0;
	flt_struct& f = flt[0];
	if (command == 4204) {
		centre_region_on_vessel(b);
		float P = env.boat_psi[b] * con.degtorad, T = env.boat_the[b] * con.degtorad,
		      R = env.boat_phi[b] * con.degtorad;
		f.the = veh[0].the_eqlbm + env.boat_the[b];
		f.V_msc = 15.0f;
		f.psi = env.boat_psi[b] + 2.0f;
		env.over_carr = 1;
		stg.cat_waiting = 1;
		// The catapult: 60 m ahead of the reference point, 12.5 m to its left, on the deck.
		f.dob_x = env.boat_x[b] + (-12.5f) * cosf(P) - (-60.0f) * sinf(P) +
		          21.0f * (sinf(R) * cosf(P) - sinf(T) * sinf(P));
		f.dob_y = env.boat_y[b];
		f.dob_z = env.boat_z[b] + (-60.0f) * cosf(P) + (-12.5f) * sinf(P) +
		          21.0f * (sinf(R) * sinf(P) + sinf(T) * cosf(P));
		return 1;
	}
	float d = veh[0].V_ref_ms * 90.0f;
	float vx, vy, vz;
	int i = 0, j = 0;
	float y_b = find_local_y(env.boat_x[b], env.boat_z[b], &vx, &vy, &vz, &i, &j, 0);
	// Slot 3 is the crane platform (helideck at 97 m), slot 4 the three-legged one (60 m).
	static const float deck[5] = {21.0f, 7.0f, 0.0f, 97.0f, 60.0f};
	float psi = b == 0 ? env.boat_psi[b] - 8.0f : b == 1 ? env.boat_psi[b] : 0.0f;
	f.dob_x = env.boat_x[b] - d * deg_sin(psi);
	f.dob_y = y_b + d * deg_sin(3.5f) + deck[b];
	f.dob_z = env.boat_z[b] + d * deg_cos(psi);
	f.psi = psi;
	f.the = 0.0f;
	f.V_msc = veh[0].V_ref_ms;
	return 1;
}

// A 5-by-5 block of wet cells away from the region's edges; the last in scan order wins.
static int place_on_open_water()
{
	int pl = env.planet == 1 ? 1 : 0;
	int mi = (int)(regn_imax[pl] * lon_buff[pl] / lon_secs[pl] * 1.25f);
	int mj = (int)(regn_jmax[pl] * lat_buff[pl] / lat_secs[pl] * 1.25f);
	int found = 0;
	for (int i = mi; i <= regn_imax[pl] - mi; i += 5)
		for (int j = mj; j <= regn_jmax[pl] - mj; j += 5) {
			int wet = 1;
			for (int a = -2; a <= 2 && wet; a++)
				for (int b = -2; b <= 2 && wet; b++) wet = poly_is_wet(i + a, j + b);
			if (!wet) continue;
			found = 1;
			flt[0].dob_x = planexyz[i][j][0];
			flt[0].dob_y = planexyz[i][j][1];
			flt[0].dob_z = planexyz[i][j][2];
			flt[0].psi = 0.0f;
			flt[0].the = 0.0f;
			flt[0].V_msc = 0.1f;
		}
	return found;
}

// Fuel of tanks 0 to 2: share of the whole capacity, capped by each tank's own share.
static void fuel_share(float share)
{
	for (int t = 0; t < 3; t++) {
		if (veh[0].num_tanks <= t) continue;
		float s = fminf(share, veh[0].tank_rat[t]);
		flt[0].m_fuel[t] = veh[0].m_fuel_tot * (s > 0.0f ? s : 0.0f);
	}
}

static void place_behind_companion(int command)
{
	const flt_struct& c = flt[1];
	float k = truncf(c.psi - 10.0f);
	float r = con.nmtomtrs * 0.2f;
	flt[0].dob_x = c.dob_x - r * deg_sin(k);
	flt[0].dob_z = c.dob_z + r * deg_cos(k);
	flt[0].dob_y = c.dob_y;
	flt[0].psi = c.psi;
	flt[0].the = c.the;
	flt[0].V_msc = c.V_msc;
	if ((command == 4501 || command == 4502) && veh[0].num_tanks > 0)
		fuel_share(0.15f / (float)veh[0].num_tanks);
}

static void place_for_drop()
{
	flt[0].the = flt[0].psi = flt[0].phi = 0.0f;
	if (veh[0].num_tanks > 0) fuel_share(1.0f / (float)veh[0].num_tanks);
	flt[0].dob_y = flt[1].dob_y;
}

// 0 when no fire can burn (none, frost or rain).
static int place_at_fire()
{
	if (!scn.fire_avail || !(con.sl_T_cel > 0.0f) || atm.rain_set != 0.0f) {
		notice("I can't find any forest fires in the area!",
		       "Try moving to a mountainous area, where fires are more likely!",
		       "Also be sure there is no rain and the temperature is above 32 F!",
		       "You can set this stuff in the Set Weather window.");
		return 0;
	}
	float d = veh[0].V_ref_ms * 120.0f;
	float W = atm.set_wind_dir_mag[0];
	float a = wrap360(W + 120.0f), psi = wrap360(W + 270.0f);
	flt[0].dob_x = scn.firexyz[0][0] + d * deg_sin(a);
	flt[0].dob_y = scn.firexyz[0][1] + d * deg_sin(10.0f);
	flt[0].dob_z = scn.firexyz[0][2] - d * deg_cos(a);
	flt[0].psi = psi;
	flt[0].the = 0.0f;
	flt[0].V_msc = veh[0].V_ref_ms * 1.5f;
	for (int k = 0; k < 3; k++) atm.set_wind_spd_kts[k] = u(5.0f) + 15.0f;
	if (veh[0].m_jettison < 0.01f)
		notice("I could not help but notice that you are going after a forest fire with no water to drop on it.",
		       "You might consider opening an aircraft that carries a water load, which packs a lot of water to dump on the fire.",
		       "Skim the surface of any water to pick up a load of water. Then, fly your approach to the fire and if you jettison the water load right over the fire you will put part of the fire out!",
		       "I will let you go ahead and fly into the forest fire, but I suspect that what you are planning to put on the fire will not be enough to extinguish it.");
	return 1;
}

// The nearest building with a rooftop helipad, approached from 1 nm south.
static int place_at_helipad()
{
	int pl = env.planet == 1 ? 1 : 0;
	int imax = std::min(regn_imax[pl], REGION_IDIM - 1), jmax = std::min(regn_jmax[pl], REGION_JDIM - 1);
	float best = 9.9e9f;
	int found = 0;
	for (int i = 0; i <= imax; i++)
		for (int j = 0; j <= jmax; j++)
			for (const vec_ins_struct& ins : buc[i][j].vec_ins) {
				if (ins.mod < 0 || ins.mod >= (int)vec_mod.size() || vec_mod[ins.mod].mod_type != 3) continue;
				float d = hypotf((float)flt[0].dob_x - ins.xyzpsi[0], (float)flt[0].dob_z - ins.xyzpsi[2]);
				if (d >= best) continue;
				best = d;
				found = 1;
				flt[0].dob_x = ins.xyzpsi[0];
				flt[0].dob_y = ins.xyzpsi[1] + 0.05f * con.nmtomtrs;
				flt[0].dob_z = ins.xyzpsi[2] + con.nmtomtrs;
				flt[0].psi = 0.0f;
				flt[0].the = 0.0f;
				flt[0].V_msc = veh[0].V_ref_ms;
			}
	return found;
}

// The runway the re-entries land on, found by its number (04, the other end 22); -1 when the
// airport has none.
static int reentry_runway(const vec_apt_struct& a)
{
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		const char* n = a.rwy[r].num_str;
		if ((n[0] == '0' && n[1] == '4') || (n[0] == '2' && n[1] == '2')) return r;
	}
	return -1;
}

// Shuttle re-entries to Edwards (4807 to 4810); 0 without the airport or its runway.
static int place_for_reentry(int command)
{
	int apt = -1;
	if (!get_index_from_id("KEDW", 1, &apt, (float)flt[0].dob_lat, (float)flt[0].dob_lon) || apt < 0 ||
	    apt >= (int)vec_apt.size() || reentry_runway(vec_apt[apt]) < 0) {
		notice("I can't find Edwards (KEDW) with its runway 04/22 in the navigation data!",
		       "The re-entry lands there, so I will start you on the runway of the chosen airport instead.",
		       "", "");
		return 0;
	}
	msc.loc_apt_wrl = apt;
	nav.gps_type = 1;
	nav.gps_use_index = nav.gps_apt_index = msc.loc_apt_wrl;
	// The GPS line names the airport it now flies to, not whatever it named before.
	snprintf(nav.nav_id[4], sizeof nav.nav_id[4], "%s", vec_apt[apt].apt_id);
	nav.HSIsel = 2;
	msc.lcl_rwy_ram = reentry_runway(vec_apt[apt]);
	const vec_rwy_struct& rw = vec_apt[apt].rwy[msc.lcl_rwy_ram];

	struct scenario {
		float nm, fps, ft, psi;
	};
	static const scenario table[4] = {{5340.0f, 25750.0f, 450000.0f, 52.0f},
	                                  {591.0f, 14000.0f, 167270.0f, 86.0f},
	                                  {40.0f, 2500.0f, 83000.0f, 89.0f},
	                                  {8.0f, 600.0f, 18000.0f, 0.0f}};
	const scenario& s = table[command - 4807];
	const char* third = "Watch the right EFIS to fly the vertical part of the re-entry, and the middle EFIS for the horizontal guidance to Edwards.";
	const char* fourth = "If you have too much speed, pull up to a higher pitch for more drag, and do steep S-turns to descend!";
	if (command == 4807)
		notice("This will start you off 5,340 miles downrange at 450,000 feet and 15,400 mph!",
		       "The re-entry takes a long time and is an EXTREME challenge!", third, fourth);
	if (command == 4808)
		notice("This will start you off 591 miles downrange at 167,000 feet, Mach 10!",
		       "This will be the final 12-minute glide to Edwards, and is a moderate challenge.", third, fourth);
	if (command == 4809)
		notice("This will start you off 40 miles downrange at 83,000 feet, Mach 2.5.",
		       "Edwards will be the small circle on your moving map... the large circle is the final turn.",
		       "Fly OVER AND PAST Edwards at 60,000 feet, then do a left 230-degree turn to bring it BACK to Edwards for a landing on 22.",
		       "Near the end, your descent path should be about 20 degrees down, 240 knots indicated.");
	if (command == 4810)
		notice("This will start you off on an 8 mile final at 18,000 feet, 250 knots indicated.",
		       "Edwards will be right in front of you, and the glidelsope lighting will be a few miles short of Edwards.",
		       "Fly the approach at 240 knots, aiming for the lights a few miles SHORT of Edwards, then level out your descent over the lights.",
		       "After this 'Pre-Flare', where you level your descent, get the gear down and touch down smoothly.");

	float D = s.nm * con.nmtomtrs, e = -D, n = 0.0f;
	if (command == 4810) {
		e = -(D + 0.5f * rw.len) * deg_sin(rw.psi_true);
		n = -(D + 0.5f * rw.len) * deg_cos(rw.psi_true);
	}
	float lat = fltwrap(rw.lat + n * con.mtrstonm / 60.0f, -90.0f, 90.0f);
	float lon = fltwrap(rw.lon + e * con.mtrstonm / (deg_cos(rw.lat) * 60.0f), -180.0f, 180.0f);
	SPECIAL_shift(lat, lon);
	xdob_xyz_with_latlonel(&flt[0].dob_x, &flt[0].dob_y, &flt[0].dob_z, lat, lon, s.ft * con.fttomtrs);
	flt_struct& f = flt[0];
	f.psi = command == 4810 ? rw.psi_true : s.psi;
	f.the = f.phi = 0.0f;
	f.V_msc = s.fps * con.fpstokts * con.ktstomsc;
	if (command == 4807) f.vy = con.fttomtrs * -561.7f;
	f.m_fixed = 1000.0f;
	f.m_jettison = 0.0f;
	return 1;
}

void SPECIAL_place_user(int* command, int* kind)
{
	int c = *command;
	int placed = 1;
	if (c == 4204 || (c >= 4801 && c <= 4804)) {
		placed = place_at_ship(c);
		if (!placed) notice(notice_S[0], notice_S[1], "", "");
	} else if (c == 4205) {
		placed = place_on_open_water();
		if (!placed)
			notice("I can't find any signifigant amount of coastline in this area!",
			       "Try going to a coastal region to guarantee that I can find some coastline to put your plane near.",
			       "", "");
	} else if (c >= 4500 && c <= 4502) {
		place_behind_companion(c);
	} else if (c == 4503) {
		place_for_drop();
	} else if (c == 4805) {
		placed = place_at_fire();
	} else if (c == 4800) {
		placed = place_at_helipad();
		if (!placed)
			notice("I can't find any buildings with helipads in the area!",
			       "Try going to New York, Chicago, Los Angeles or some other major city.",
			       "There are likely to be building-top helipads there.", "");
	} else if (c >= 4807 && c <= 4810) {
		placed = place_for_reentry(c);
	} else if (c == 4206 || c == 4207) {
		placed = 0;  // tow and winch start on the runway
	}
	if (!placed) to_runway_start(command, kind);
}

void SPECIAL_tow_plane(int)
{
	if (has_multiplayer() || !stg.tow_waiting) return;
	const flt_struct& f = flt[0];
	float sp = deg_sin(f.psi), cp = deg_cos(f.psi);
	init_flt_p(1, veh[1].the_eqlbm, f.psi, 0.0f, (float)f.dob_x + 55.0f * sp,
	           (float)f.dob_y - veh[0].h_eqlbm + veh[1].h_eqlbm, (float)f.dob_z - 55.0f * cp, 0.0f, 3);
	flt[1].flap_rat = 0.5f;
}
