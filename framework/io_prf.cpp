// Preferences files, written and read field by field with the primitives of the file layer.
#include "framework/io_prf.h"

#include <cmath>
#include <cstring>

#include "framework/io_utils.h"
#include "framework/hl_types.h"

// Opens the file for the mode; 1 when open.
static int prf_open(int mode, const string& path, int kind, int version)
{
	if (mode == IO_READ) return inf_open(path, kind, version, 0);
	if (mode == IO_WRITE) return ouf_open(path, kind, version);
	return 0;
}

// Closes the stream of the mode; 0 when a write failed on the way.
static int prf_close(int mode)
{
	if (mode == IO_READ) {
		inf[inf_use].close();
		inf[inf_use].clear();
		return 1;
	}
	return ouf_close();
}

static int hold(int v, int lo, int hi)
{
	return v < lo ? lo : v > hi ? hi : v;
}

// Reads the six int and two float fields of the resolution record; 0 when the file ends early
// or holds something else than a number (the stream is then closed quietly).
static int read_resolution(int ints[6], float flts[2])
{
	for (int i = 0; i < 6; i++) {
		ints[i] = int_scan("prefs");
		if (!inf[inf_use].is_open()) return 0;
	}
	for (int i = 0; i < 2; i++) {
		flts[i] = flt_scan("prefs");
		if (!inf[inf_use].is_open()) return 0;
	}
	return 1;
}

int PRF_resolution(int mode, string path)
{
	int opened = prf_open(mode, path, 0, PRF_VERSION);
	int ok = opened;
	if (opened && mode == IO_READ) {
		// Read aside and taken only whole: a file cut short leaves the start values, so that a
		// damaged file never stops every later start.
		int v[6];
		float p[2];
		ok = read_resolution(v, p);
		if (ok) {
			mnw.x_res_req = v[0];
			mnw.y_res_req = v[1];
			mnw.col_res_req = v[2];
			mnw.set_res_req = v[3];
			mnw.lang = v[4];
			mnw.keylist_up = v[5];
			mnw.prd_FM = p[0];
			mnw.prd_UI = p[1];
		}
		prf_close(mode);
	} else if (opened) {
		int_io(1, &mnw.x_res_req, mode);
		int_io(1, &mnw.y_res_req, mode);
		int_io(1, &mnw.col_res_req, mode);
		int_io(1, &mnw.set_res_req, mode);
		int_io(1, &mnw.lang, mode);
		int_io(1, &mnw.keylist_up, mode);
		flt_io(1, &mnw.prd_FM, mode);
		flt_io(1, &mnw.prd_UI, mode);
		ok = prf_close(mode);
	}
	if (opened) {
		if (mnw.x_res_req < 1024 || mnw.x_res_req > 9999) mnw.x_res_req = 1024;
		if (mnw.y_res_req < 768 || mnw.y_res_req > 9999) mnw.y_res_req = 768;
	}
	mnw.x_res_now = mnw.x_res_req;
	mnw.y_res_now = mnw.y_res_req;
	mnw.col_res_now = mnw.col_res_req;
	mnw.set_res_now = mnw.set_res_req;
	return ok;
}

int PRF_marker(int mode, string path)
{
	if (!prf_open(mode, path, 0, PRF_MARKER_VERSION)) return 0;
	return prf_close(mode);
}

void PRF_reset_resolution(string path)
{
	if (ouf_open(path, 21, -999)) prf_close(IO_WRITE);
}

// ---- the simulator's general record ----

static void ints(int apply, int* v, int n, int mode)
{
	for (int i = 0; i < n; i++) int_io(apply, &v[i], mode);
}

static void flts(int apply, float* v, int n, int mode)
{
	for (int i = 0; i < n; i++) flt_io(apply, &v[i], mode);
}

// The reserved ints: zeros written, values read and dropped.
static void reserved(int n, int mode)
{
	for (int i = 0; i < n; i++) {
		int zero = 0;
		int_io(0, &zero, mode);
	}
}

// A physical constant of the planet: a value read that is not a number or not above its
// floor (a zeroed or damaged file) keeps the one in use. A planet radius of 0 would put every
// local position at another latitude and longitude, and the region would move every frame.
static void planet_constant(int apply, float* v, float floor, int mode)
{
	if (mode != IO_READ) {
		flt_io(apply, v, mode);
		return;
	}
	float read = *v;
	flt_io(apply, &read, mode);
	if (std::isfinite(read) && read > floor) *v = read;
}

// a: apply flag of the fields a situation carries; o: of the fields of the general
// preferences alone. to_press: stop after con.metric_press (the part other programs read).
static void general_record(int a, int o, int mode, int to_press)
{
	str_io(a, veh[0].name, mode, 500);
	str_io(a, veh[0].path, mode, 500);
	str_io(a, msc.apt_id_str, mode, 5);
	str_io(a, msc.log_pilot, mode, 40);
	int_io(a, &msc.lcl_rwy_ram, mode);
	int_io(a, &msc.backwards, mode);
	int_io(a, &msc.show_hotspots, mode);
	flt_io(a, &mnw.zulu_time, mode);
	int_io(a, &mnw.locl_date_jan1, mode);
	int_io(o, &mnw.use_sys_time, mode);
	flt_io(o, &mnw.sys_offset_hours, mode);
	int_io(o, &mnw.sound_on, mode);
	int_io(o, &mnw.voice_on, mode);
	int_io(o, &mnw.headset_on, mode);
	int_io(o, &mnw.radio_chatter_on, mode);
	flt_io(o, &mnw.vol_rat, mode);
	int_io(o, &mnw.movie_dx, mode);
	int_io(o, &mnw.movie_dy, mode);
	flt_io(o, &mnw.movie_framerate, mode);

	flt_io(o, &ren.FOV, mode);
	flt_io(o, &ren.off_lat_rat, mode);
	flt_io(o, &ren.off_vrt_rat, mode);
	flt_io(o, &ren.off_lat_deg, mode);
	flt_io(o, &ren.off_vrt_deg, mode);
	flt_io(o, &ren.sel_cld_num_rat, mode);
	flt_io(o, &ren.sel_cld_rad_rat, mode);
	int_io(o, &ren.sel_plot_shadows, mode);
	int_io(o, &ren.elum_renders, mode);
	int_io(o, &ren.elum_dx, mode);
	int_io(o, &ren.elum_dy, mode);
	flt_io(o, &ren.elum_ref_psi, mode);
	flt_io(o, &ren.elum_ref_the, mode);
	flt_io(o, &ren.elum_ref_phi, mode);
	flt_io(o, &ren.off_phi_deg, mode);
	int_io(o, &ren.aglevel, mode);
	int_io(o, &ren.agdist, mode);

	ints(o, mnw.Binet, 200, mode);
	ints(o, mnw.Bdisk, 200, mode);
	ints(o, mnw.Bgraf, 200, mode);
	ints(o, mnw.Breal, 200, mode);
	ints(o, mnw.Psumm, 3, mode);
	flts(o, mnw.PFC_thro_min, 9, mode);
	flts(o, mnw.PFC_thro_max, 9, mode);
	for (int i = 0; i < 24; i++) {
		int_io(o, &mnw.joy_AXIS_use[i], mode);
		mnw.joy_AXIS_use[i] = hold(mnw.joy_AXIS_use[i], 0, 26);
	}
	for (int i = 0; i < 120; i++) {
		int_io(o, &mnw.joy_BUTN_use[i], mode);
		mnw.joy_BUTN_use[i] = hold(mnw.joy_BUTN_use[i], 0, 118);
	}
	ints(o, mnw.joy_rev_axis, 24, mode);
	flts(o, mnw.lo_raw_dat, 24, mode);
	flts(o, mnw.hi_raw_dat, 24, mode);
	flts(o, mnw.joy_null_rat, 3, mode);
	flts(o, mnw.joy_power_rat, 3, mode);
	flts(o, mnw.damp_rat, 3, mode);

	int_io(o, &net.ser_com, mode);
	flt_io(o, &net.data_rate, mode);
	ints(o, net.use_ip, 40, mode);
	for (int i = 0; i < 40; i++) str_io(o, net.their_ip_str[i], mode, 16);
	for (int i = 0; i < 40; i++) str_io(o, net.their_port_str[i], mode, 6);
	// Preferences of earlier versions hold a netmask as the address of every slot, ticked ones
	// too: read as empty, so that nothing is sent to it.
	if (mode == IO_READ && o)
		for (int i = 0; i < 40; i++)
			if (std::strncmp(net.their_ip_str[i], "255.255.255.0", 16) == 0) net.their_ip_str[i][0] = 0;

	ints(a, atm.cld_type, 2, mode);
	flts(a, atm.tops_h_MSL, 2, mode);
	flts(a, atm.base_h_MSL, 2, mode);
	flts(a, atm.set_wind_alt_mtrs, 3, mode);
	flts(a, atm.set_wind_dir_mag, 3, mode);
	flts(a, atm.set_wind_spd_kts, 3, mode);
	flts(a, atm.set_shear_dir, 3, mode);
	flts(a, atm.set_shear_spd_kts, 3, mode);
	flts(a, atm.set_turb_inc, 3, mode);
	int_io(o, &atm.download_wxd, mode);
	int_io(o, &atm.use_wxd, mode);
	flt_io(o, &atm.wxd_check_minutes, mode);
	flt_io(o, &atm.wxd_max_vis_nm, mode);
	flt_io(a, &atm.rain_set, mode);
	flt_io(a, &atm.tstm_set, mode);
	flt_io(a, &atm.wind_tbl, mode);
	flt_io(a, &atm.burst_prob, mode);
	flt_io(a, &atm.vis_rep, mode);
	flt_io(a, &atm.wave_height, mode);
	flt_io(a, &atm.wave_length, mode);
	flt_io(a, &atm.wave_speed, mode);
	int_io(a, &atm.wave_dir, mode);
	flt_io(a, &atm.wave_length_to_height, mode);
	int_io(a, &atm.meteorite_code, mode);
	int_io(a, &atm.rway_fric_code, mode);
	int_io(a, &atm.rway_patchy, mode);
	flt_io(a, &atm.therm_prt, mode);
	flt_io(a, &atm.therm_vvi_fpm, mode);
	int_io(a, &atm.plot_aurora, mode);

	planet_constant(a, &con.sl_P_pas, 0.0f, mode);
	planet_constant(a, &con.sl_T_cel, -273.15f, mode);
	planet_constant(a, &con.sl_r_met, 0.0f, mode);
	planet_constant(a, &con.planet_rad, 0.0f, mode);
	planet_constant(a, &con.planet_mu_air, 0.0f, mode);
	planet_constant(a, &con.planet_rho_water, 0.0f, mode);
	planet_constant(a, &con.planet_mu, 0.0f, mode);
	int_io(a, &con.metric_temp, mode);
	int_io(a, &con.metric_press, mode);
	if (to_press) return;

	int_io(o, &stg.text_out, mode);
	int_io(o, &stg.warn_frame, mode);
	int_io(o, &stg.warn_oV, mode);
	int_io(o, &stg.warn_oG, mode);
	int_io(o, &stg.warn_oVfe, mode);
	int_io(o, &stg.warn_oVle, mode);
	int_io(o, &stg.warn_bb, mode);
	int_io(o, &stg.drawtexlites, mode);
	int_io(o, &stg.draw_g_load, mode);
	int_io(o, &stg.numacf, mode);
	int_io(o, &stg.drawtlines, mode);
	int_io(o, &stg.drawfires, mode);
	int_io(o, &stg.drawboats, mode);
	int_io(o, &stg.drawobjects, mode);
	int_io(o, &stg.drawvectors, mode);
	int_io(o, &stg.drawcars, mode);
	int_io(o, &stg.start_running, mode);
	int_io(o, &stg.auto_coord_helos, mode);
	int_io(o, &stg.reset_on_crash, mode);
	int_io(o, &stg.start_ramp, mode);
	int_io(o, &stg.warn_text, mode);
	str_io(o, stg.acf_path_shuttle, mode, 500);
	str_io(o, stg.acf_path_tow, mode, 500);
	str_io(o, stg.acf_path_ref_airforce, mode, 500);
	str_io(o, stg.acf_path_ref_navy, mode, 500);
	str_io(o, stg.acf_path_carry, mode, 500);
	flt_io(o, &stg.ref_v_ktas, mode);
	flt_io(o, &stg.ref_alt_ft, mode);
	flt_io(o, &stg.ref_psi_true, mode);
	flt_io(o, &stg.car_v_ktas, mode);
	flt_io(o, &stg.car_alt_ft, mode);
	flt_io(o, &stg.car_psi_true, mode);
	int_io(o, &stg.mapW_tab, mode);
	int_io(o, &stg.draw_apt_acf, mode);

	int_io(a, &nav.mode_thro, mode);
	int_io(a, &nav.mode_hdng, mode);
	int_io(a, &nav.mode_alt_, mode);
	int_io(a, &nav.mode_hnav, mode);
	int_io(a, &nav.mode_vnav, mode);
	int_io(a, &nav.loc_is_back, mode);
	flt_io(a, &nav.asi_hold_kts_mac, mode);
	flt_io(a, &nav.hdg_hold_mag, mode);
	flt_io(a, &nav.vvi_hold_fpm, mode);
	flt_io(a, &nav.alt_hold_ft_dial, mode);
	flt_io(a, &nav.alt_hold_ft_use, mode);
	flt_io(a, &nav.syn_hold_deg, mode);
	int_io(a, &stg.battery, mode);
	int_io(a, &stg.avionics, mode);
	int_io(a, &stg.fuel_tank_sel, mode);
	ints(a, nav.Nfreq, 6, mode);
	ints(a, nav.NfreqSTDBY, 6, mode);
	ints(a, nav.Cfreq, 6, mode);
	ints(a, nav.CfreqSTDBY, 6, mode);
	flts(a, nav.OBS_mag, 6, mode);
	int_io(a, &nav.transponder, mode);
	int_io(a, &nav.gps_type, mode);
	int_io(a, &nav.gps_use_index, mode);
	int_io(a, &nav.gps_apt_index, mode);
	int_io(a, &nav.gps_vor_index, mode);
	int_io(a, &nav.gps_ndb_index, mode);
	int_io(a, &nav.gps_fix_index, mode);
	flt_io(a, &nav.baro_setting_HG, mode);
	int_io(a, &nav.km_is_mach, mode);

	flt_io(o, &mnw.prd_max, mode);
	int_io(o, &mnw.eq_ped_nobrk, mode);
	int_io(o, &mnw.eq_ped_wibrk, mode);
	int_io(o, &mnw.eq_FLcollec, mode);
	int_io(o, &mnw.eq_FLradios, mode);
	int_io(o, &mnw.eq_FLthroquad, mode);
	int_io(o, &mnw.eq_VRFseat, mode);
	int_io(o, &mnw.eq_rcjoy, mode);
	int_io(o, &mnw.eq_eDimensional, mode);
	int_io(o, &mnw.eq_pfc_yoke, mode);
	int_io(o, &mnw.eq_pfc_pedals, mode);
	int_io(o, &mnw.eq_pfc_throt, mode);
	int_io(o, &mnw.eq_pfc_centercon, mode);
	int_io(o, &mnw.eq_pfc_switches, mode);
	int_io(o, &mnw.eq_pfc_brake_tog, mode);
	reserved(1, mode);
	int_io(o, &mnw.start_qfl, mode);
	int_io(o, &mnw.track_net, mode);
	int_io(o, &mnw.track_cpu, mode);
	int_io(o, &mnw.tex_res, mode);
	int_io(o, &env.planet, mode);
	flt_io(o, &rel.real_MTBF_hours, mode);
	int_io(o, &net.auto_set_mp, mode);
	ints(o, net.mp_dig, 4, mode);
	reserved(95, mode);
}

static void snap_io(snap_struct* s, int mode)
{
	flts(1, s->lcl_tot_time, 2, mode);
	// The record keeps its doubles on 4-byte boundaries: each goes through an aligned copy.
	for (int i = 0; i < 3; i++) {
		double d = s->lat_lon_ele[i];
		dob_io(1, &d, mode);
		s->lat_lon_ele[i] = d;
	}
	flts(1, s->pln_vel_angs, 9, mode);
	flts(1, s->hi_defs, 10, mode);
	ints(1, s->radio_frqs, 2, mode);
	uin_io(1, &s->int_sit, mode);
	flts(1, s->boat_loc, 4, mode);
	for (int i = 0; i < 122; i++) chr_io(1, &s->chr_dat[i], mode);
}

// A replay read: the clock never runs past the earliest used snapshot.
static void replay_time_check(const snap_struct* s)
{
	if (s->chr_dat[0] != 0 && s->lcl_tot_time[1] < mnw.totl_time) mnw.totl_time = s->lcl_tot_time[1];
}

// Bytes left to read on the active input stream from where it stands.
static long long bytes_left()
{
	std::ifstream& f = inf[inf_use];
	std::streampos here = f.tellg();
	f.seekg(0, std::ios::end);
	std::streampos end = f.tellg();
	f.seekg(here);
	if (here < 0 || end < 0) return -1;
	return (long long)(end - here);
}

// Whether the body after the header holds the whole record of the type: the general record,
// then for a situation no snapshot or one whole one, for a replay all of them.
static int body_is_whole(int type)
{
	const long long record = PRF_GENERAL_SIZE - 5;
	long long n = bytes_left();
	if (n < record) return 0;
	if (type == 2) return n == record || n >= record + PRF_SNAP_SIZE;
	if (type == 3) return n >= record + (long long)PRF_SNAP_SIZE * PATH_SNAPS;
	return 1;
}

int PRF_sim_record(int type, int mode, string path)
{
	if (type < 1 || type > 3) return 0;
	if (!prf_open(mode, path, 21, PRF_VERSION)) return 0;
	// A file cut short is refused whole, before any field changes: a half-written situation
	// must not load as a mixture of two flights.
	if (mode == IO_READ && !body_is_whole(type)) {
		prf_close(mode);
		return 0;
	}
	general_record(1, type == 1, mode, 0);
	if (type == 2) {
		if (mode == IO_WRITE) {
			if (pat.cntr_record >= 0 && pat.cntr_record < PATH_SNAPS) snap_io(&pat.snap[pat.cntr_record], mode);
		} else if (bytes_left() >= PRF_SNAP_SIZE) {
			snap_io(&pat.snap[0], mode);
		}
	}
	if (type == 3) {
		for (int i = 0; i < PATH_SNAPS; i++) {
			snap_io(&pat.snap[i], mode);
			if (mode == IO_READ) replay_time_check(&pat.snap[i]);
		}
	}
	return prf_close(mode);
}

int PRF_sim_record_to_press(int mode, string path)
{
	if (mode != IO_READ) return 0;  // the record is the simulator's: only it writes the file
	if (!prf_open(mode, path, 21, PRF_VERSION)) return 0;
	if (!body_is_whole(1)) {
		prf_close(mode);
		return 0;
	}
	general_record(1, 1, mode, 1);
	return prf_close(mode);
}

int PRF_sim_prefs(int type, int mode, string path)
{
	if (type == 0) return PRF_resolution(mode, path);
	if (type == 4) return PRF_marker(mode, path);
	return PRF_sim_record(type, mode, path);
}
