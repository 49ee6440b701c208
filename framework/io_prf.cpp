// Preferences files, written and read field by field with the primitives of the file layer.
#include "framework/io_prf.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_planet_limits.h"
#include "framework/hl_snap_check.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"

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
//
// Every value of the record has its range. A read passes over the file twice: the first pass
// reads every value aside and checks it (a number within its range, a text ended within its
// field, each snapshot through SNAP_values_sane); the second stores the values, and runs only
// when the first found none amiss. One bad value therefore changes nothing: a NaN wind layer
// breaks every speed, place and colour of the flight within a frame, and a NaN read into the
// preferences is written back at quit. A write holds each value within its range, one that is
// not a number taking its start value, so that nothing a read would refuse is written.

namespace {

struct record_pass {
	int mode = IO_READ;  // IO_READ or IO_WRITE
	int store = 0;       // read: 1 stores the applied fields, 0 only checks every value
	string bad;          // read: the first value refused; empty while every one is sane
};
record_pass P;

string last_refusal;  // why the last read of a general record was refused for a value

void ints(int apply, int* v, int n, int mode)
{
	for (int i = 0; i < n; i++) int_io(apply, &v[i], mode);
}

void flts(int apply, float* v, int n, int mode)
{
	for (int i = 0; i < n; i++) flt_io(apply, &v[i], mode);
}

const char* const NOT_A_NUMBER = " is not a number or lies outside its range";
const char* const OUT_OF_RANGE = " lies outside its range";
const char* const OUTSIDE_PLANET = " lies outside what the planet window allows";

void refuse(const char* name, int index, const string& what)
{
	if (!P.bad.empty()) return;
	P.bad = name;
	if (index >= 0) P.bad += "[" + std::to_string(index) + "]";
	P.bad += what;
}

// A text field of len bytes; read, its text must end within the field.
void text(int apply, char* s, int len, const char* name, int index = -1)
{
	if (P.mode == IO_WRITE) return str_io(1, s, IO_WRITE, len);
	char buf[500] = {};
	for (int i = 0; i < len; i++) chr_io(1, &buf[i], IO_READ);
	if (!std::memchr(buf, 0, (size_t)len)) return refuse(name, index, " is a text without its end");
	if (P.store && apply) std::memcpy(s, buf, std::strlen(buf) + 1);
}

// An int within lo..hi; written held within them.
void whole(int apply, int* v, int lo, int hi, const char* name, int index = -1)
{
	int x = *v;
	if (P.mode == IO_WRITE) {
		x = hold(x, lo, hi);
		return int_io(1, &x, IO_WRITE);
	}
	int_io(1, &x, IO_READ);
	if (x < lo || x > hi) return refuse(name, index, OUT_OF_RANGE);
	if (P.store && apply) *v = x;
}

void wholes(int apply, int* v, int n, int lo, int hi, const char* name)
{
	for (int i = 0; i < n; i++) whole(apply, &v[i], lo, hi, name, i);
}

// A switch: 0 or 1; written 1 for any value but 0.
void flag(int apply, int* v, const char* name, int index = -1)
{
	if (P.mode == IO_WRITE) {
		int x = *v != 0;
		return int_io(1, &x, IO_WRITE);
	}
	whole(apply, v, 0, 1, name, index);
}

void flags(int apply, int* v, int n, const char* name)
{
	for (int i = 0; i < n; i++) flag(apply, &v[i], name, i);
}

// A float, finite and within lo..hi; written held within them, one that is not a number as
// its start value.
void real(int apply, float* v, float lo, float hi, float start, const char* name, int index = -1)
{
	float x = *v;
	if (P.mode == IO_WRITE) {
		x = std::isnan(x) ? start : x < lo ? lo : x > hi ? hi : x;
		return flt_io(1, &x, IO_WRITE);
	}
	flt_io(1, &x, IO_READ);
	if (!(x >= lo && x <= hi)) return refuse(name, index, NOT_A_NUMBER);
	if (P.store && apply) *v = x;
}

void reals(int apply, float* v, int n, float lo, float hi, float start, const char* name)
{
	for (int i = 0; i < n; i++) real(apply, &v[i], lo, hi, start, name, i);
}

// A joystick assignment: any int, held within lo..hi after it was read or written (a stale
// code stands for no function; the file keeps what the user had).
void assignment(int apply, int* v, int lo, int hi)
{
	if (P.mode == IO_WRITE) {
		int_io(1, v, IO_WRITE);
		*v = hold(*v, lo, hi);
		return;
	}
	int x = *v;
	int_io(1, &x, IO_READ);
	if (!P.store) return;
	if (apply) *v = x;
	*v = hold(*v, lo, hi);
}

// The reserved ints: zeros written, values read and dropped.
void reserved(int n)
{
	for (int i = 0; i < n; i++) {
		int zero = 0;
		int_io(0, &zero, P.mode);
	}
}

// A physical constant of the planet. The general preferences apply it (o set) when it lies
// within what the planet window allows, lo..hi, and refuse the file for one beyond: a radius of
// 1 m (or the 97 m of one flipped bit of the Earth's) or a gravity constant of 1e22 throws a
// parked aircraft across the globe within seconds, every start. A zero (a zeroed file) keeps
// the one in use, but for the temperature, whose range holds it. A situation or a replay
// carries the constants of the session that saved it but never applies them, as its other
// settings of the preferences alone: its flight is flown on the planet of this session (the
// planet itself is never in it either), and a good file always brings the flight back whole.
// Such a file is refused only for a constant that is not a number or beyond cap, the bound
// earlier readers kept, so that every situation they took still loads.
void planet_constant(int o, float* v, float lo, float hi, float cap, float start, const char* name)
{
	float x = *v;
	if (P.mode == IO_WRITE) {
		x = !std::isfinite(x) ? start : x < lo ? lo : x > hi ? hi : x;
		if (*v == 0.0f) x = 0.0f;  // a zero stays one: it reads as the value in use
		return flt_io(1, &x, IO_WRITE);
	}
	flt_io(1, &x, IO_READ);
	if (!std::isfinite(x) || x > cap) return refuse(name, -1, NOT_A_NUMBER);
	if (!o) return;
	if (x == 0.0f && lo >= 0.0f) return;
	if (!(x >= lo && x <= hi)) return refuse(name, -1, OUTSIDE_PLANET);
	if (P.store) *v = x;
}

// The ranges take in what the settings windows, the keys, a peer's settings and the weather
// may set, and a zero where the start-up or the frame holds a stored value (a zeroed file
// reads): the movie size and rate, the field of view, the data rate, the aircraft count.
const float FEET_LO = -65000.0f, FEET_HI = 3.3e6f;  // altitudes: -20 km to 1000 km
const float WEATHER_TOP = 30500.0f;                 // metres: the weather's ceiling of 99999 ft

// a: apply flag of the fields a situation carries; o: of the fields of the general
// preferences alone. to_press: stop after con.metric_press (the part other programs read).
void general_record(int a, int o, int to_press)
{
	text(a, veh[0].name, 500, "veh[0].name");
	text(a, veh[0].path, 500, "veh[0].path");
	text(a, msc.apt_id_str, 5, "msc.apt_id_str");
	text(a, msc.log_pilot, 40, "msc.log_pilot");
	whole(a, &msc.lcl_rwy_ram, 0, 9999, "msc.lcl_rwy_ram");
	flag(a, &msc.backwards, "msc.backwards");
	flag(a, &msc.show_hotspots, "msc.show_hotspots");
	real(a, &mnw.zulu_time, 0.0f, 86400.0f, 57600.0f, "mnw.zulu_time");
	whole(a, &mnw.locl_date_jan1, 0, 365, "mnw.locl_date_jan1");
	flag(o, &mnw.use_sys_time, "mnw.use_sys_time");
	real(o, &mnw.sys_offset_hours, -24.0f, 24.0f, 0.0f, "mnw.sys_offset_hours");
	flag(o, &mnw.sound_on, "mnw.sound_on");
	flag(o, &mnw.voice_on, "mnw.voice_on");
	flag(o, &mnw.headset_on, "mnw.headset_on");
	flag(o, &mnw.radio_chatter_on, "mnw.radio_chatter_on");
	real(o, &mnw.vol_rat, 0.0f, 1.0f, 1.0f, "mnw.vol_rat");
	whole(o, &mnw.movie_dx, 0, 1024, "mnw.movie_dx");
	whole(o, &mnw.movie_dy, 0, 1024, "mnw.movie_dy");
	real(o, &mnw.movie_framerate, 0.0f, 99.0f, 20.0f, "mnw.movie_framerate");

	real(o, &ren.FOV, 0.0f, 179.0f, 45.0f, "ren.FOV");
	real(o, &ren.off_lat_rat, -9.9f, 9.9f, 0.0f, "ren.off_lat_rat");
	real(o, &ren.off_vrt_rat, -9.9f, 9.9f, 0.0f, "ren.off_vrt_rat");
	real(o, &ren.off_lat_deg, -180.0f, 180.0f, 0.0f, "ren.off_lat_deg");
	real(o, &ren.off_vrt_deg, -180.0f, 180.0f, 0.0f, "ren.off_vrt_deg");
	real(o, &ren.sel_cld_num_rat, 0.0f, 9.99f, 1.0f, "ren.sel_cld_num_rat");
	real(o, &ren.sel_cld_rad_rat, 0.0f, 9.99f, 1.0f, "ren.sel_cld_rad_rat");
	flag(o, &ren.sel_plot_shadows, "ren.sel_plot_shadows");
	whole(o, &ren.elum_renders, 0, 9, "ren.elum_renders");
	whole(o, &ren.elum_dx, 0, 1024, "ren.elum_dx");
	whole(o, &ren.elum_dy, 0, 1024, "ren.elum_dy");
	real(o, &ren.elum_ref_psi, -180.0f, 180.0f, 0.0f, "ren.elum_ref_psi");
	real(o, &ren.elum_ref_the, -180.0f, 180.0f, 0.0f, "ren.elum_ref_the");
	real(o, &ren.elum_ref_phi, -180.0f, 180.0f, 0.0f, "ren.elum_ref_phi");
	real(o, &ren.off_phi_deg, -180.0f, 180.0f, 0.0f, "ren.off_phi_deg");
	whole(o, &ren.aglevel, 0, 5, "ren.aglevel");
	whole(o, &ren.agdist, 0, 20, "ren.agdist");

	flags(o, mnw.Binet, 200, "mnw.Binet");
	flags(o, mnw.Bdisk, 200, "mnw.Bdisk");
	flags(o, mnw.Bgraf, 200, "mnw.Bgraf");
	flags(o, mnw.Breal, 200, "mnw.Breal");
	flags(o, mnw.Psumm, 3, "mnw.Psumm");
	// The serial console's lever limits start as an empty range, +-9999.9.
	reals(o, mnw.PFC_thro_min, 9, -1.0e6f, 1.0e6f, 9999.9f, "mnw.PFC_thro_min");
	reals(o, mnw.PFC_thro_max, 9, -1.0e6f, 1.0e6f, -9999.9f, "mnw.PFC_thro_max");
	for (int i = 0; i < 24; i++) assignment(o, &mnw.joy_AXIS_use[i], 0, 26);
	for (int i = 0; i < 120; i++) assignment(o, &mnw.joy_BUTN_use[i], 0, 118);
	flags(o, mnw.joy_rev_axis, 24, "mnw.joy_rev_axis");
	// The joysticks' raw calibration also starts as an empty range, +-9.9e9.
	reals(o, mnw.lo_raw_dat, 24, -1.0e10f, 1.0e10f, 9.9e9f, "mnw.lo_raw_dat");
	reals(o, mnw.hi_raw_dat, 24, -1.0e10f, 1.0e10f, -9.9e9f, "mnw.hi_raw_dat");
	reals(o, mnw.joy_null_rat, 3, -1.0f, 1.0f, 0.0f, "mnw.joy_null_rat");
	reals(o, mnw.joy_power_rat, 3, 0.0f, 1.0f, 1.0f, "mnw.joy_power_rat");
	reals(o, mnw.damp_rat, 3, 0.0f, 1.0f, 0.0f, "mnw.damp_rat");

	whole(o, &net.ser_com, 0, 1, "net.ser_com");
	real(o, &net.data_rate, 0.0f, 50.0f, 20.0f, "net.data_rate");
	flags(o, net.use_ip, 40, "net.use_ip");
	for (int i = 0; i < 40; i++) text(o, net.their_ip_str[i], 16, "net.their_ip_str", i);
	for (int i = 0; i < 40; i++) text(o, net.their_port_str[i], 6, "net.their_port_str", i);
	// Preferences of earlier versions hold a netmask as the address of every slot, ticked ones
	// too: read as empty, so that nothing is sent to it.
	if (P.mode == IO_READ && P.store && o)
		for (int i = 0; i < 40; i++)
			if (std::strncmp(net.their_ip_str[i], "255.255.255.0", 16) == 0) net.their_ip_str[i][0] = 0;

	wholes(a, atm.cld_type, 2, 0, 5, "atm.cld_type");
	reals(a, atm.tops_h_MSL, 2, 0.0f, WEATHER_TOP, 2590.8f, "atm.tops_h_MSL");
	reals(a, atm.base_h_MSL, 2, 0.0f, WEATHER_TOP, 2590.8f, "atm.base_h_MSL");
	reals(a, atm.set_wind_alt_mtrs, 3, 0.0f, WEATHER_TOP, 1524.0f, "atm.set_wind_alt_mtrs");
	reals(a, atm.set_wind_dir_mag, 3, -360.0f, 360.0f, 0.0f, "atm.set_wind_dir_mag");
	reals(a, atm.set_wind_spd_kts, 3, 0.0f, 200.0f, 0.0f, "atm.set_wind_spd_kts");
	reals(a, atm.set_shear_dir, 3, 0.0f, 180.0f, 0.0f, "atm.set_shear_dir");
	reals(a, atm.set_shear_spd_kts, 3, 0.0f, 50.0f, 0.0f, "atm.set_shear_spd_kts");
	reals(a, atm.set_turb_inc, 3, 0.0f, 9.0f, 0.0f, "atm.set_turb_inc");
	flag(o, &atm.download_wxd, "atm.download_wxd");
	flag(o, &atm.use_wxd, "atm.use_wxd");
	real(o, &atm.wxd_check_minutes, 0.0f, 60.0f, 30.0f, "atm.wxd_check_minutes");
	real(o, &atm.wxd_max_vis_nm, 0.0f, 25.0f, 15.0f, "atm.wxd_max_vis_nm");
	real(a, &atm.rain_set, 0.0f, 1.0f, 0.0f, "atm.rain_set");
	real(a, &atm.tstm_set, 0.0f, 1.0f, 0.0f, "atm.tstm_set");
	real(a, &atm.wind_tbl, 0.0f, 1.0f, 0.0f, "atm.wind_tbl");
	real(a, &atm.burst_prob, 0.0f, 1.0f, 0.0f, "atm.burst_prob");
	real(a, &atm.vis_rep, 0.0f, max_vis_ter_mtrs[1], 18520.0f, "atm.vis_rep");
	real(a, &atm.wave_height, 0.0f, 1000.0f, 1.2192f, "atm.wave_height");
	real(a, &atm.wave_length, 0.0f, 1.0e5f, 18.288f, "atm.wave_length");
	real(a, &atm.wave_speed, 0.0f, 1000.0f, 5.3397f, "atm.wave_speed");
	whole(a, &atm.wave_dir, -360, 360, "atm.wave_dir");
	real(a, &atm.wave_length_to_height, 0.0f, 100.0f, 15.0f, "atm.wave_length_to_height");
	whole(a, &atm.meteorite_code, 0, 4, "atm.meteorite_code");
	whole(a, &atm.rway_fric_code, 0, 2, "atm.rway_fric_code");
	flag(a, &atm.rway_patchy, "atm.rway_patchy");
	real(a, &atm.therm_prt, 0.0f, 1.0f, 0.0f, "atm.therm_prt");
	real(a, &atm.therm_vvi_fpm, 0.0f, 1.0e4f, 500.0f, "atm.therm_vvi_fpm");
	flag(a, &atm.plot_aurora, "atm.plot_aurora");

	// The Earth's constants are the start values; the caps are the bounds of earlier readers.
	planet_constant(o, &con.sl_P_pas, 0.0f, PLANET_P_MAX_PAS, 1.0e8f, 101325.0f, "con.sl_P_pas");
	planet_constant(o, &con.sl_T_cel, PLANET_T_MIN_CEL, PLANET_T_MAX_CEL, 1.0e4f, 15.0f, "con.sl_T_cel");
	planet_constant(o, &con.sl_r_met, PLANET_RHO_MIN, PLANET_RHO_MAX, 1.0e4f, 1.225f, "con.sl_r_met");
	planet_constant(o, &con.planet_rad, PLANET_RAD_MIN, PLANET_RAD_MAX, 1.0e9f, 6378145.0f, "con.planet_rad");
	planet_constant(o, &con.planet_mu_air, 0.0f, PLANET_MU_AIR_MAX, 1.0e3f, 1.7894e-5f, "con.planet_mu_air");
	planet_constant(o, &con.planet_rho_water, 0.0f, PLANET_RHO_WATER_MAX, 1.0e5f, 1000.0f, "con.planet_rho_water");
	planet_constant(o, &con.planet_mu, 0.0f, PLANET_MU_MAX, 1.0e22f, 3.986012e14f, "con.planet_mu");
	flag(a, &con.metric_temp, "con.metric_temp");
	flag(a, &con.metric_press, "con.metric_press");
	if (to_press) return;

	flag(o, &stg.text_out, "stg.text_out");
	flag(o, &stg.warn_frame, "stg.warn_frame");
	flag(o, &stg.warn_oV, "stg.warn_oV");
	flag(o, &stg.warn_oG, "stg.warn_oG");
	flag(o, &stg.warn_oVfe, "stg.warn_oVfe");
	flag(o, &stg.warn_oVle, "stg.warn_oVle");
	flag(o, &stg.warn_bb, "stg.warn_bb");
	flag(o, &stg.drawtexlites, "stg.drawtexlites");
	flag(o, &stg.draw_g_load, "stg.draw_g_load");
	whole(o, &stg.numacf, 0, ACF_MAX, "stg.numacf");
	flag(o, &stg.drawtlines, "stg.drawtlines");
	flag(o, &stg.drawfires, "stg.drawfires");
	flag(o, &stg.drawboats, "stg.drawboats");
	flag(o, &stg.drawobjects, "stg.drawobjects");
	flag(o, &stg.drawvectors, "stg.drawvectors");
	flag(o, &stg.drawcars, "stg.drawcars");
	flag(o, &stg.start_running, "stg.start_running");
	flag(o, &stg.auto_coord_helos, "stg.auto_coord_helos");
	flag(o, &stg.reset_on_crash, "stg.reset_on_crash");
	flag(o, &stg.start_ramp, "stg.start_ramp");
	flag(o, &stg.warn_text, "stg.warn_text");
	text(o, stg.acf_path_shuttle, 500, "stg.acf_path_shuttle");
	text(o, stg.acf_path_tow, 500, "stg.acf_path_tow");
	text(o, stg.acf_path_ref_airforce, 500, "stg.acf_path_ref_airforce");
	text(o, stg.acf_path_ref_navy, 500, "stg.acf_path_ref_navy");
	text(o, stg.acf_path_carry, 500, "stg.acf_path_carry");
	real(o, &stg.ref_v_ktas, 0.0f, 99999.0f, 400.0f, "stg.ref_v_ktas");
	real(o, &stg.ref_alt_ft, 0.0f, 999999.0f, 25000.0f, "stg.ref_alt_ft");
	real(o, &stg.ref_psi_true, 0.0f, 360.0f, 0.0f, "stg.ref_psi_true");
	real(o, &stg.car_v_ktas, 0.0f, 99999.0f, 500.0f, "stg.car_v_ktas");
	real(o, &stg.car_alt_ft, 0.0f, 999999.0f, 45000.0f, "stg.car_alt_ft");
	real(o, &stg.car_psi_true, 0.0f, 360.0f, 0.0f, "stg.car_psi_true");
	whole(o, &stg.mapW_tab, 0, 5, "stg.mapW_tab");
	flag(o, &stg.draw_apt_acf, "stg.draw_apt_acf");

	// Autopilot modes: 9 off, the engaged modes' key numbers up to 21.
	whole(a, &nav.mode_thro, 0, 99, "nav.mode_thro");
	whole(a, &nav.mode_hdng, 0, 99, "nav.mode_hdng");
	whole(a, &nav.mode_alt_, 0, 99, "nav.mode_alt_");
	whole(a, &nav.mode_hnav, 0, 99, "nav.mode_hnav");
	whole(a, &nav.mode_vnav, 0, 99, "nav.mode_vnav");
	flag(a, &nav.loc_is_back, "nav.loc_is_back");
	real(a, &nav.asi_hold_kts_mac, 0.0f, 5000.0f, 0.0f, "nav.asi_hold_kts_mac");
	real(a, &nav.hdg_hold_mag, -360.0f, 360.0f, 0.0f, "nav.hdg_hold_mag");
	real(a, &nav.vvi_hold_fpm, -1.0e5f, 1.0e5f, 0.0f, "nav.vvi_hold_fpm");
	real(a, &nav.alt_hold_ft_dial, FEET_LO, FEET_HI, 0.0f, "nav.alt_hold_ft_dial");
	real(a, &nav.alt_hold_ft_use, FEET_LO, FEET_HI, 0.0f, "nav.alt_hold_ft_use");
	real(a, &nav.syn_hold_deg, -180.0f, 180.0f, 0.0f, "nav.syn_hold_deg");
	flag(a, &stg.battery, "stg.battery");
	flag(a, &stg.avionics, "stg.avionics");
	whole(a, &stg.fuel_tank_sel, 0, 4, "stg.fuel_tank_sel");
	// Frequencies in hundredths of a megahertz, the ADFs' in kilohertz.
	wholes(a, nav.Nfreq, 6, 0, 99999, "nav.Nfreq");
	wholes(a, nav.NfreqSTDBY, 6, 0, 99999, "nav.NfreqSTDBY");
	wholes(a, nav.Cfreq, 6, 0, 99999, "nav.Cfreq");
	wholes(a, nav.CfreqSTDBY, 6, 0, 99999, "nav.CfreqSTDBY");
	reals(a, nav.OBS_mag, 6, -360.0f, 360.0f, 0.0f, "nav.OBS_mag");
	whole(a, &nav.transponder, 0, 7777, "nav.transponder");
	whole(a, &nav.gps_type, 0, 11, "nav.gps_type");
	// Positions in the navigation lists; the lists' loading holds them within their sizes.
	whole(a, &nav.gps_use_index, 0, 9999999, "nav.gps_use_index");
	whole(a, &nav.gps_apt_index, 0, 9999999, "nav.gps_apt_index");
	whole(a, &nav.gps_vor_index, 0, 9999999, "nav.gps_vor_index");
	whole(a, &nav.gps_ndb_index, 0, 9999999, "nav.gps_ndb_index");
	whole(a, &nav.gps_fix_index, 0, 9999999, "nav.gps_fix_index");
	real(a, &nav.baro_setting_HG, 0.0f, 100.0f, 29.92f, "nav.baro_setting_HG");
	flag(a, &nav.km_is_mach, "nav.km_is_mach");

	real(o, &mnw.prd_max, 0.0f, 1.0f, 0.08f, "mnw.prd_max");
	flag(o, &mnw.eq_ped_nobrk, "mnw.eq_ped_nobrk");
	flag(o, &mnw.eq_ped_wibrk, "mnw.eq_ped_wibrk");
	flag(o, &mnw.eq_FLcollec, "mnw.eq_FLcollec");
	flag(o, &mnw.eq_FLradios, "mnw.eq_FLradios");
	flag(o, &mnw.eq_FLthroquad, "mnw.eq_FLthroquad");
	flag(o, &mnw.eq_VRFseat, "mnw.eq_VRFseat");
	flag(o, &mnw.eq_rcjoy, "mnw.eq_rcjoy");
	flag(o, &mnw.eq_eDimensional, "mnw.eq_eDimensional");
	flag(o, &mnw.eq_pfc_yoke, "mnw.eq_pfc_yoke");
	flag(o, &mnw.eq_pfc_pedals, "mnw.eq_pfc_pedals");
	whole(o, &mnw.eq_pfc_throt, 0, 11, "mnw.eq_pfc_throt");
	flag(o, &mnw.eq_pfc_centercon, "mnw.eq_pfc_centercon");
	flag(o, &mnw.eq_pfc_switches, "mnw.eq_pfc_switches");
	flag(o, &mnw.eq_pfc_brake_tog, "mnw.eq_pfc_brake_tog");
	reserved(1);
	flag(o, &mnw.start_qfl, "mnw.start_qfl");
	flag(o, &mnw.track_net, "mnw.track_net");
	flag(o, &mnw.track_cpu, "mnw.track_cpu");
	whole(o, &mnw.tex_res, -100000, 100000, "mnw.tex_res");
	whole(o, &env.planet, 0, 1, "env.planet");
	real(o, &rel.real_MTBF_hours, 0.0f, 1.0e9f, 1000.0f, "rel.real_MTBF_hours");
	flag(o, &net.auto_set_mp, "net.auto_set_mp");
	wholes(o, net.mp_dig, 4, 0, 255, "net.mp_dig");
	reserved(95);
}

void snap_io(snap_struct* s, int mode)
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

// Snapshot n: written as it stands; read aside, checked, and stored in *s by the storing pass.
void snapshot(snap_struct* s, int n)
{
	if (P.mode == IO_WRITE) return snap_io(s, IO_WRITE);
	snap_struct x{};
	snap_io(&x, IO_READ);
	const char* why = nullptr;
	if (!SNAP_values_sane(x, &why)) return refuse("snapshot", n, string(" holds ") + (why ? why : "a bad value"));
	if (P.store) *s = x;
}

// A replay read: the clock never runs past the earliest used snapshot.
void replay_time_check(const snap_struct* s)
{
	if (s->chr_dat[0] != 0 && s->lcl_tot_time[1] < mnw.totl_time) mnw.totl_time = s->lcl_tot_time[1];
}

// Bytes left to read on the active input stream from where it stands.
long long bytes_left()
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
int body_is_whole(int type)
{
	const long long record = PRF_GENERAL_SIZE - 5;
	long long n = bytes_left();
	if (n < record) return 0;
	if (type == 2) return n == record || n >= record + PRF_SNAP_SIZE;
	if (type == 3) return n >= record + (long long)PRF_SNAP_SIZE * PATH_SNAPS;
	return 1;
}

string kept_replay_record;    // see PRF_keep_replay_record
string loaded_replay_record;  // see PRF_loaded_replay_record

// The body of a file of the type, in the pass's mode: the general record (types 2 and 3 apply
// only the fields a situation carries; a replay written while a loaded one's record is kept
// writes that instead), then no snapshot, one, or all of them.
void sim_body(int type, int to_press)
{
	if (type == 3 && P.mode == IO_WRITE && kept_replay_record.size() == (size_t)(PRF_GENERAL_SIZE - 5)) {
		for (char c : kept_replay_record) chr_io(1, &c, IO_WRITE);
	} else {
		general_record(1, type == 1, to_press);
	}
	if (to_press) return;
	if (type == 2) {
		if (P.mode == IO_WRITE) {
			if (pat.cntr_record >= 0 && pat.cntr_record < PATH_SNAPS) snapshot(&pat.snap[pat.cntr_record], 0);
		} else if (bytes_left() >= PRF_SNAP_SIZE) {
			snapshot(&pat.snap[0], 0);
		}
	}
	if (type == 3) {
		for (int i = 0; i < PATH_SNAPS; i++) {
			snapshot(&pat.snap[i], i);
			if (P.mode == IO_READ && P.store) replay_time_check(&pat.snap[i]);
		}
	}
}

// Reads the opened file's body: checked whole first, stored only when every value is sane.
// A refused file is logged, closed and changes nothing.
int read_checked(int type, int to_press, const string& path)
{
	std::ifstream& f = inf[inf_use];
	// A file cut short is refused whole, before any field changes: a half-written situation
	// must not load as a mixture of two flights.
	if (!body_is_whole(to_press ? 1 : type)) {
		prf_close(IO_READ);
		return 0;
	}
	const std::streampos body = f.tellg();
	P = record_pass{};
	sim_body(type, to_press);
	if (P.bad.empty() && !f.good()) P.bad = "the file could not be read whole";
	if (!P.bad.empty()) {
		last_refusal = P.bad;
		// The path as the system names it: the program's folder paths end in ':'-separated
		// parts, which mixed with the '/' of the folder above read as no path at all.
		xer << "Refused the file " << SYS_ResolvePath(path) << ": " << P.bad << "; nothing of it was applied.\n";
		xer.flush();
		prf_close(IO_READ);
		return 0;
	}
	f.seekg(body);
	P.store = 1;
	sim_body(type, to_press);
	if (type == 3) {
		loaded_replay_record.clear();
		if (!rev_inf_bin) {
			string record((size_t)(PRF_GENERAL_SIZE - 5), '\0');
			f.clear();
			f.seekg(body);
			if (f.read(record.data(), (std::streamsize)record.size())) loaded_replay_record = record;
		}
	}
	return prf_close(IO_READ);
}

// The last part of a path: the file's name.
string file_name(const string& path)
{
	size_t slash = path.find_last_of("/\\:");
	return slash == string::npos ? path : path.substr(slash + 1);
}

// The name beside a damaged file that no file holds yet: "Name (damaged).prf", then
// "Name (damaged 2).prf" and on; empty when all are taken.
string damaged_name(const string& native)
{
	size_t slash = native.find_last_of('/');
	size_t dot = native.find_last_of('.');
	if (dot == string::npos || (slash != string::npos && dot < slash)) dot = native.size();
	for (int n = 1; n < 100; n++) {
		string tag = n == 1 ? " (damaged)" : " (damaged " + std::to_string(n) + ")";
		string name = native.substr(0, dot) + tag + native.substr(dot);
		if (SYS_PathKind(name) == 0) return name;
	}
	return "";
}

}  // namespace

void PRF_set_aside_damaged(string path, const string& why)
{
	if (path.size() >= 500) return;
	set_dir_chars(&path);
	if (SYS_PathKind(path) != 1) return;  // none there: the defaults, without a word
	string aside = damaged_name(path);
	int moved = !aside.empty() && std::rename(path.c_str(), aside.c_str()) == 0;
	xer << "The preferences file " << path << " could not be read (" << (why.empty() ? "damaged, cut short or of another version" : why)
	    << "); the defaults are used, " << (moved ? "the file kept as " + aside : string("the file could not be set aside"))
	    << ".\n";
	xer.flush();
	MACIBM_alert(0, "The preferences file \"" + file_name(path) + "\" cannot be read: " +
	                    (why.empty() ? "it is damaged, cut short or of another version" : why) + ".",
	             "The defaults are used.",
	             moved ? "The damaged file is kept beside it as \"" + file_name(aside) + "\"."
	                   : "The file could not be set aside; it is kept as it is.",
	             "", 16);
}

namespace {

// General preferences that are there but could not be read: the user is told, and the file
// is set aside under a name of its own, so that the next quit writes a fresh one beside it.
void keep_damaged_prefs(const string& path)
{
	PRF_set_aside_damaged(path, last_refusal);
}

}  // namespace

const string& PRF_refusal()
{
	return last_refusal;
}

int PRF_sim_record(int type, int mode, string path)
{
	if (type < 1 || type > 3) return 0;
	if (mode == IO_READ) last_refusal.clear();
	if (!prf_open(mode, path, 21, PRF_VERSION)) return 0;
	if (mode == IO_READ) return read_checked(type, 0, path);
	P = record_pass{};
	P.mode = mode;
	sim_body(type, 0);
	return prf_close(mode);
}

void PRF_keep_replay_record(const string& body)
{
	kept_replay_record = body.size() == (size_t)(PRF_GENERAL_SIZE - 5) ? body : string();
}

const string& PRF_loaded_replay_record() { return loaded_replay_record; }

int PRF_sim_record_to_press(int mode, string path)
{
	if (mode != IO_READ) return 0;  // the record is the simulator's: only it writes the file
	last_refusal.clear();
	if (!prf_open(mode, path, 21, PRF_VERSION)) return 0;
	return read_checked(1, 1, path);
}

int PRF_sim_prefs(int type, int mode, string path)
{
	if (type == 0) return PRF_resolution(mode, path);
	if (type == 4) return PRF_marker(mode, path);
	int ok = PRF_sim_record(type, mode, path);
	if (!ok && type == 1 && mode == IO_READ) keep_damaged_prefs(path);
	return ok;
}
