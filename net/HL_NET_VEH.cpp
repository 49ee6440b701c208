// Networked aircraft and objects: aircraft files, positions, status and snapshots from
// partners, stations and outside programs; the partner map and the placed objects.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "flight/FLT_calls.h"
#include "flight/SNAP.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "devices/HL_NET_WIRE.h"
#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_snap_check.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "world/PUFFS.h"
#include "shell/hl_shell.h"
#include "world/OBJ_BUILD.h"
#include "windows/DATA_IO.h"

// ------------------------------------------------------------------ partners and aircraft

int p_them_to_p_us(int index, int sender, int p_default)
{
	int p = p_default;
	if (index >= 0 && index <= 8) {
		p = -1;
		for (int k = 1; k < ACF_MAX && p < 0; k++)
			if (flt[k].ip_from_int == sender) p = k;
		for (int k = 1; k < ACF_MAX && p < 0; k++)
			if (flt[k].ip_from_int == 0) {
				flt[k].ip_from_int = sender;
				p = k;
			}
		if (p >= 0) flt[p].last_time_rcvd = mnw.real_time;
	}
	// An aircraft number from outside indexes the ten aircraft records only.
	if (p < 0 || p >= ACF_MAX) return -1;
	stg.numacf = intlim(std::max(stg.numacf, p + 1), 0, ACF_MAX);
	if ((index >= 0 && index <= 13) || index == 18) flt[p].update_type = 2;
	else if (index == 17) flt[p].update_type = p == 0 ? 0 : 1;
	return p;
}

int has_multiplayer()
{
	int any_slot = 0;
	for (int s = 0; s <= 8; s++)
		if (net.use_ip[s]) any_slot = 1;
	if (!any_slot) return 0;
	// A partner takes part while its datagrams keep arriving.
	for (int p = 1; p < ACF_MAX; p++)
		if (flt[p].ip_from_int != 0 && mnw.real_time - flt[p].last_time_rcvd < 30.0f) return 1;
	return 0;
}

static void place_from_latlon(int p, const double lle[3], const float ptp[3])
{
	flt_struct& f = flt[p];
	xdob_xyz_with_latlonel(&f.dob_x, &f.dob_y, &f.dob_z, lle[0], lle[1], lle[2]);
	f.psi = ptp[0];
	f.the = ptp[1];
	f.phi = ptp[2];
	// The network step turns the aircraft by its quaternion: the attitude given is its own.
	init_quaternion(f.psi, f.the, f.phi, f.q);
	f.vx = f.vy = f.vz = 0.0f;
	f.P = f.Q = f.R = 0.0f;
	f.Prad = f.Qrad = f.Rrad = 0.0f;
	f.update_type = 2;
}

// 1 for a place on the planet: latitude -90..90, longitude -180..180, elevation -20 km to
// 1000 km, finite angles within a turn either way.
static int finite_place(const double lle[3], const float ptp[3])
{
	auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
	return in(lle[0], -90.0, 90.0) && in(lle[1], -180.0, 180.0) && in(lle[2], -2.0e4, 1.0e6) &&
	       in(ptp[0], -360.0, 360.0) && in(ptp[1], -360.0, 360.0) && in(ptp[2], -360.0, 360.0);
}

// How much deeper than parked at rest a wheel or the body of the user's aircraft may lie in the
// ground it is put on: a slope or a bump under one wheel.
const float GROUND_GIVE_M = 0.25f;

// 1 when the user's aircraft put at the place, with the attitude, would have a wheel, a wing
// tip or the body under the ground there. The user's aircraft is handed to the peer, and the
// flight takes it from where it is put: under the ground it would be thrown out of the terrain
// (or stay inside it). The ground is the terrain plane while a peer supplies it; near where
// the aircraft is, the ground it stands on (runway and object tops); elsewhere the scenery's
// terrain.
static int below_the_ground(const double lle[3], const float ptp[3])
{
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], lle[2]);
	const flt_struct& f = flt[0];
	int near = std::hypot(x - f.dob_x, z - f.dob_z) < 100.0;
	int surface = net.getting_terrain ? 1 : near ? 0 : 2;
	float depth = DATA_deepest_contact(x, y, z, ptp[0], ptp[1], ptp[2], surface);
	return std::isfinite(depth) && depth > DATA_parked_depth() + GROUND_GIVE_M;
}

// The sender of the datagram being handled, for the refusal lines of the record handlers.
static int current_sender;

// 1 when the file name ends in the extension (".acf", ".obj"), in either case.
static int has_extension(const string& path, const char* ext)
{
	size_t n = std::strlen(ext);
	if (path.size() <= n) return 0;
	for (size_t i = 0; i < n; i++)
		if (std::tolower((unsigned char)path[path.size() - n + i]) != ext[i]) return 0;
	return 1;
}

void NET_take_VEHN(unsigned char* pay, int len, int idx, int sender)
{
	current_sender = sender;
	if (util_load_struct("VEHN", len, 156, &net_vehN, pay)) handle_VEHN(idx, sender);
}

// 1 when the file opens with the header of an aircraft file (its kind's first letter): an empty
// or scrambled file is no aircraft, and the reader would take the default airliner in its place.
static int opens_as_aircraft(const string& full)
{
	const int acf_kind = 4;
	int keep_use = inf_use;
	inf_use = 0;
	int ok = inf_open(full, acf_kind, 0, 0);
	inf[0].close();
	inf[0].clear();
	inf_use = keep_use;
	return ok;
}

void handle_VEHN(int index, int sender)
{
	if (net_vehN.p < 0 || net_vehN.p > 9)
		return NET_log_refused("VEHN", sender, "aircraft number outside 0-9");
	string rel = net_vehN.path;
	if (!NET_path_inside(app_path, rel) || SYS_PathKind(SYS_ResolvePath(app_path + rel)) != 1)
		return NET_log_refused("VEHN", sender, "aircraft file missing or outside the program folder");
	// Any other file of the folder (the weather, the program itself) is no aircraft to load.
	if (!has_extension(rel, ".acf")) return NET_log_refused("VEHN", sender, "a file that is no aircraft (.acf)");
	int p = p_them_to_p_us(index, sender, net_vehN.p);
	if (p < 0) return;
	// The file name: after the last separator, looking back to the second character.
	size_t cut = 0;
	for (size_t i = rel.size(); i-- > 1;)
		if (is_a_dir_char(rel[i])) {
			cut = i + 1;
			break;
		}
	string name = rel.substr(cut);
	if (name == veh[p].name) return;
	if (!opens_as_aircraft(app_path + rel))
		return NET_log_refused("VEHN", sender, "the file " + rel + " is no aircraft file (empty or scrambled); the aircraft flown stays");
	std::snprintf(veh[p].name, 500, "%s", name.c_str());
	std::snprintf(veh[p].path, 500, "%s", (app_path + rel).c_str());
	const string wanted = veh[p].path;
	string alert;
	{
		// The reader's notice of a damaged file goes to the line below: nobody may be at this
		// screen to click it away, and the flight must not wait for it.
		NET_alerts_kept alerts;
		load_plane(p);
		if (alerts.raised()) alert = alerts.text();
	}
	// A file refused gives back the aircraft that was loaded (or, for a slot that held none,
	// the default one): the flight goes on as it was.
	if (ACF_read_refused() || wanted != veh[p].path)
		return NET_log_refused("VEHN", sender, "the aircraft file " + rel + " was not read" +
		                                           (alert.empty() ? string() : ": " + alert) +
		                                           "; the aircraft flown stays");
	if (!alert.empty()) {
		char from[16];
		ip_int_to_str(sender, from);
		xer << "An alert of the aircraft " << rel << " that a VEHN datagram from " << from
		    << " loaded was logged, not shown: " << alert << "\n";
		xer.flush();
	}
	if (p == 0) {
		if (flt_calls.restart_flight) flt_calls.restart_flight(608, 601);
		MACIBM_startwind(0, "from new plane found in net");
	}
}

void NET_take_VEH1(unsigned char* pay, int len, int, int sender)
{
	current_sender = sender;
	if (util_load_struct("VEH1", len, 40, &net_veh1, pay)) handle_VEH1();
}

void handle_VEH1()
{
	int p = net_veh1.p;
	if (p < 0 || p >= stg.numacf || p >= ACF_MAX)
		return NET_log_refused("VEH1", current_sender, "aircraft number outside the aircraft flying");
	if (!finite_place(net_veh1.lat_lon_ele, net_veh1.psi_the_phi))
		return NET_log_refused("VEH1", current_sender, "a place or angle that is not a number or lies off the planet");
	if (p == 0 && below_the_ground(net_veh1.lat_lon_ele, net_veh1.psi_the_phi))
		return NET_log_refused("VEH1", current_sender, "a place of the user's aircraft below the ground there");
	place_from_latlon(p, net_veh1.lat_lon_ele, net_veh1.psi_the_phi);
}

void NET_take_VEHA(unsigned char* pay, int len, int, int sender)
{
	current_sender = sender;
	if (util_load_struct("VEHA", len, 400, &net_vehA, pay)) handle_VEHA();
}

void handle_VEHA()
{
	const vehA_struct& a = net_vehA;
	// The record holds ten places: a count beyond them names places it does not carry.
	if (a.num_p < 0 || a.num_p > 10)
		return NET_log_refused("VEHA", current_sender, "aircraft count " + std::to_string(a.num_p) + " outside 0-10");
	int refused = 0, underground = 0;
	for (int p = 0; p < a.num_p && p < stg.numacf && p < ACF_MAX; p++) {
		if (!finite_place(a.lat_lon_ele[p], a.psi_the_phi[p])) refused = 1;
		else if (p == 0 && below_the_ground(a.lat_lon_ele[p], a.psi_the_phi[p])) underground = 1;
		else place_from_latlon(p, a.lat_lon_ele[p], a.psi_the_phi[p]);
	}
	if (refused)
		NET_log_refused("VEHA", current_sender, "a place or angle that is not a number or lies off the planet");
	if (underground)
		NET_log_refused("VEHA", current_sender, "a place of the user's aircraft below the ground there");
	const double view[3] = {a.lat_view, a.lon_view, a.ele_view};
	const float view_angles[3] = {a.psi_view, a.the_view, a.phi_view};
	if (a.lat_view != 0.0 && a.lon_view != 0.0 && !finite_place(view, view_angles))
		return NET_log_refused("VEHA", current_sender, "a camera place or angle that is not a number or lies off the planet");
	if (a.lat_view != 0.0 && a.lon_view != 0.0) {
		net.getting_camera = 1;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, a.lat_view, a.lon_view, a.ele_view);
		ren.view_xyz[0] = (float)x;
		ren.view_xyz[1] = (float)y;
		ren.view_xyz[2] = (float)z;
		ren.basic_psi = a.psi_view;
		ren.basic_the = a.the_view;
		ren.basic_phi = a.phi_view;
	}
}

// ------------------------------------------------------------------ objects

void NET_take_OBJN(unsigned char* pay, int len, int, int sender)
{
	current_sender = sender;
	if (util_load_struct("OBJN", len, 504, &net_objN, pay)) handle_OBJN();
}

void handle_OBJN()
{
	int k = net_objN.index;
	if (k < 0 || k >= 200) {
		if (mnw.track_net)
			xer << "We made it to handle_OBJN but cant do anything since the index sent in is " << k
			    << ", which is at or above the maximum of " << 200 << "!\n";
		return NET_log_refused("OBJN", current_sender, "object number " + std::to_string(k) + " outside 0-199");
	}
	string path = net_objN.path;
	if (!NET_path_inside(app_path, path) || SYS_PathKind(SYS_ResolvePath(app_path + path)) != 1) {
		xer << "Refused the object file " << path << ": missing or outside the program folder.\n";
		return;
	}
	if (!has_extension(path, ".obj")) {
		xer << "Refused the object file " << path << ": a file that is no object (.obj).\n";
		return;
	}
	// The file checked above is the one loaded, wherever the program was started from. The
	// reader's notice of a damaged file goes to the line below, and the object keeps the model
	// it had: nobody may be at this screen to click the notice away.
	int model;
	string alert;
	{
		NET_alerts_kept alerts;
		model = build_obs(0, 0, 0, 0, app_path + path, 8, 12);
		if (alerts.raised()) alert = alerts.text();
	}
	if (model < 0)
		return NET_log_refused("OBJN", current_sender, "the object file " + path + " was not read" +
		                                                   (alert.empty() ? string(" (no object file of a version read here)") : ": " + alert));
	arr_obj7[k].model_index = model;
	if (mnw.track_net)
		xer << "OK we will now read object #" << k << " with path " << path
		    << " to Volarin object index " << arr_obj7[k].model_index << "\n";
}

void NET_take_OBJL(unsigned char* pay, int len, int, int sender)
{
	current_sender = sender;
	if (util_load_struct("OBJL", len, 48, &net_objL, pay)) handle_OBJL();
}

void handle_OBJL()
{
	int k = net_objL.index;
	if (k < 0 || k >= 200) {
		if (mnw.track_net)
			xer << "We made it to handle_OBJL but cant do anything since the index sent in is " << k
			    << ", which is at or above the maximum of " << 200 << "!\n";
		return;
	}
	const double* lle = net_objL.lat_lon_ele;
	if (!finite_place(lle, net_objL.psi_the_phi) || !(std::fabs(net_objL.smoke_size) <= 1000.0f))
		return NET_log_refused("OBJL", current_sender, "a place, angle or smoke size that is not a number or out of range");
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lle[0], lle[1], lle[2]);
	obj7_struct& o = arr_obj7[k];
	o.x = (float)x;
	o.y = (float)y;
	o.z = (float)z;
	o.psi = net_objL.psi_the_phi[0];
	o.the = net_objL.psi_the_phi[1];
	o.phi = net_objL.psi_the_phi[2];
	o.on_ground = net_objL.on_ground;
	o.smoke_size = net_objL.smoke_size;
	if (mnw.track_net) {
		xer << "OK we will now set the object location of object #" << k << "\n";
		xer << "   lat=" << lle[0] << " deg\n" << "   lon=" << lle[1] << " deg\n"
		    << "   ele=" << lle[2] << " deg\n";
		xer << "     x=" << o.x << "\n" << "     y=" << o.y << "\n" << "     z=" << o.z << "\n";
	}
}

void plot_OBJ7()
{
	for (int k = 0; k < 200; k++) {
		obj7_struct& o = arr_obj7[k];
		// Model 0 is the first model built; only -1 (or a refused file) means none.
		if (o.model_index < 0 || o.model_index >= (int)vec_mod.size()) continue;
		if (o.on_ground) {
			float vx, vy, vz;
			int i = 0, j = 0;
			o.y = find_local_y(o.x, o.z, &vx, &vy, &vz, &i, &j, 0);
		}
		if (o.smoke_size > 0.0f) spawn_puff(o.x, o.y, o.z, 0, 0, 0, o.smoke_size, 14, 1.0f);
		plot_build_obj(o.model_index, 0, o.x, o.y, o.z, o.psi, o.the, o.phi, ren.lite_rat_on > 0.0f, 1, 1);
		if (mnw.track_net)
			xer << "PLOT object #" << k << " which is Volarin index " << o.model_index << " at location:\n"
			    << "     x=" << o.x << "\n" << "     y=" << o.y << "\n" << "     z=" << o.z << "\n";
	}
}

// ------------------------------------------------------------------ status

void NET_take_STAT(unsigned char* pay, int len, int idx, int sender)
{
	current_sender = sender;
	if (util_load_struct("STAT", len, 108, &net_stat, pay)) handle_STAT(idx);
}

static float unbyte(unsigned char b) { return (float)b / 255.0f; }

// A received value into a field: held within lo..hi; one that is not a number is dropped and
// the field keeps what it had.
static void take_held(float* field, float v, float lo, float hi)
{
	if (!std::isfinite(v)) return;
	*field = fltlim(v, lo, std::max(lo, hi));
}

// Cloud layers and wind layers: metres above sea level, up to the weather's ceiling of
// 99999 feet.
static const float STAT_top_mtrs = 99999.0f * 0.3048f;

// Fuel of each tank up to its share of the aircraft's fuel, the fixed load up to what the
// maximum mass leaves over the empty mass, the jettisonable load up to the aircraft's.
static void take_masses()
{
	for (int i = 0; i < 3; i++)
		take_held(&flt[0].m_fuel[i], net_stat.m_payloads[i], 0.0f, DATA_load_limit_kg(DATA_LOAD_TANK + i));
	take_held(&flt[0].m_fixed, net_stat.m_payloads[3], 0.0f, DATA_load_limit_kg(DATA_LOAD_FIXED));
	take_held(&flt[0].m_jettison, net_stat.m_payloads[4], 0.0f, DATA_load_limit_kg(DATA_LOAD_JETTISON));
}

void handle_STAT(int index)
{
	const unsigned char* c = net_stat.stat_chr_dat;
	if (c[0] > 1 || c[1] > 10 || c[2] > 127 || c[3] > 5 || c[4] > 5)
		return NET_log_refused("STAT", current_sender, "a pause, aircraft count, weather seed or cloud type out of range");
	int mp = index >= 0 && index <= 8;
	int wx = mp && mnw.top_win == 4;
	int tm = mp && mnw.top_win == 5;
	if (!mp) {
		mnw.paused = c[0];
		stg.numacf = c[1];
	}
	if (!wx) {
		atm.weather_seed = (char)c[2];
		atm.cld_type[0] = c[3];
		atm.cld_type[1] = c[4];
		for (int i = 0; i < 3; i++) {
			atm.set_wind_dir_mag[i] = unbyte(c[5 + i]) * 360.0f;
			atm.set_wind_spd_kts[i] = unbyte(c[8 + i]) * 200.0f;
			atm.set_shear_dir[i] = unbyte(c[11 + i]) * 180.0f;
			atm.set_shear_spd_kts[i] = unbyte(c[14 + i]) * 50.0f;
			atm.set_turb_inc[i] = unbyte(c[17 + i]) * 9.0f;
		}
	}
	if (!tm) {
		mnw.zulu_time = unbyte(c[20]) * 24.0f * 3600.0f;
		mnw.locl_date_jan1 = (int)(unbyte(c[21]) * 365.0f);
	}
	if (!mp) atm.vis_rep = unbyte(c[22]) * max_vis_ter_mtrs[env.planet == 1 ? 1 : 0];
	if (!wx) {
		atm.rain_set = unbyte(c[23]);
		atm.tstm_set = unbyte(c[24]);
		con.sl_T_cel = (unbyte(c[25]) - 0.5f) * 2.0f * 50.0f + 15.0f;
		con.sl_P_pas = (unbyte(c[26]) - 0.5f) * 2.0f * 3000.0f + 101325.0f;
		atm.wave_height = unbyte(c[27]) * 20.0f;
		atm.wave_dir = (int)(unbyte(c[28]) * 360.0f);
	}
	if (!mp) {
		flt[0].cgz_ref_to_default = (unbyte(c[29]) * 2.0f - 1.0f) * veh[0].average_MAC_acf;
		for (int i = 0; i < 170; i++)
			flt[0].fail_stat[i] = (net_stat.fail_chr_dat[i / 8] >> (i % 8)) & 1 ? 6 : 0;
	}
	if (!wx) {
		for (int i = 0; i < 2; i++) {
			take_held(&atm.tops_h_MSL[i], net_stat.tops_h_MSL[i], 0.0f, STAT_top_mtrs);
			take_held(&atm.base_h_MSL[i], net_stat.base_h_MSL[i], 0.0f, STAT_top_mtrs);
		}
		for (int i = 0; i < 3; i++)
			take_held(&atm.set_wind_alt_mtrs[i], net_stat.wind_h_MSL[i], 0.0f, STAT_top_mtrs);
	}
	if (!mp) take_masses();
	if (!wx) {
		if (std::isfinite(net_stat.cld_buc00_origin_x)) ren.cld_buc00_origin_x = net_stat.cld_buc00_origin_x;
		if (std::isfinite(net_stat.cld_buc00_origin_z)) ren.cld_buc00_origin_z = net_stat.cld_buc00_origin_z;
	}
}

// ------------------------------------------------------------------ snapshots

void NET_take_SNAP(unsigned char* pay, int len, int idx, int sender)
{
	if (util_load_struct("SNAP", len, 260, &net_snap, pay)) handle_SNAP(idx, sender);
}

void handle_SNAP(int index, int sender)
{
	snap_struct& s = net_snap;
	int p = p_them_to_p_us(index, sender, (unsigned char)s.chr_dat[1]);
	if (p < 0) return;
	s.chr_dat[1] = (char)p;
	const char* why = nullptr;
	if (!SNAP_values_sane(s, &why)) return NET_log_refused("SNAP", sender, why);
	snap_recall(s, s, 0.5f);
}
