#include "flight/WORLD_WXR.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "flight/MAGVAR.h"
#include "flight/atm_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_http.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "world/IO_wxd.h"

static int o_lat, o_lon;
static bool wxr_taken;  // the report values below were seeded from the record
static float wxr_baseMSL[2], wxr_topsMSL[2], wxr_vis, wxr_rain, wxr_tstm;

// The running transfer: where it goes, when it started, and when it last moved a byte.
static std::string wxr_where;
static float wxr_started_at, wxr_moved_at;
static long wxr_moved;

// The ways a transfer fails; each is written to the error log once per run, so a server that
// fails at every check does not fill the log.
enum wxr_failure {
	wxr_no_name,
	wxr_no_connection,
	wxr_no_reply,
	wxr_garbage,
	wxr_redirect,
	wxr_client_error,
	wxr_server_error,
	wxr_odd_status,
	wxr_too_large,
	wxr_cut_short,
	wxr_stalled,
	wxr_overdue,
	wxr_not_reports,
	wxr_failure_kinds
};
static bool wxr_unreadable_told = false;  // the file with no readable report was told
static bool wxr_logged[wxr_failure_kinds];

void WORLD_wxr_reset()
{
	delete atm.wxd_download_object;
	atm.wxd_download_object = nullptr;
	o_lat = o_lon = 0;
	wxr_taken = false;
	wxr_unreadable_told = false;
	for (bool& l : wxr_logged) l = false;
}

wxr_server WORLD_wxr_server()
{
	wxr_server s;
	std::ifstream in(SYS_ResolvePath(app_path + "Resources:settings:weather server.txt"));
	std::string line;
	while (std::getline(in, line)) {
		std::istringstream w(line);
		std::string key, value;
		if (!(w >> key >> value) || key[0] == '#') continue;
		if (key == "host" && value.size() < 256) s.host = value;
		if (key == "port") {
			int p = std::atoi(value.c_str());
			if (p > 0 && p < 65536) s.port = p;
		}
		if (key == "path" && value[0] == '/' && value.size() < 500) s.path = value;
	}
	return s;
}

// The transfer writes beside the report and replaces it only once a whole 2xx body is in,
// so a cut or failed download never spoils the report already there.
static std::string report_file() { return SYS_ResolvePath(app_path + "METAR.wxd"); }
static std::string partial_file() { return SYS_ResolvePath(app_path + "METAR.wxd.part"); }

static void drop_transfer()
{
	delete atm.wxd_download_object;
	atm.wxd_download_object = nullptr;
	std::remove(partial_file().c_str());
}

static void log_failure(wxr_failure kind, const HTTPClient* c, const char* reason)
{
	if (wxr_logged[kind]) return;
	wxr_logged[kind] = true;
	xer << "Weather download from " << wxr_where << " failed: " << reason << " (status " << c->GetResponseNum()
	    << ", " << c->BytesReceived() << " bytes received).\n";
	xer.flush();
}

// Why a finished transfer failed, or false when it did not: a 2xx with its whole body, or a
// reply without a body that keeps the report there (304, and 300 as the success range has it).
static bool transfer_failed(HTTPClient* c, wxr_failure* kind, const char** reason)
{
	int n = c->GetResponseNum();
	if (c->WasAbandoned()) {
		*kind = std::strcmp(c->AbandonReason(), HTTP_TOO_LARGE) == 0 ? wxr_too_large : wxr_garbage;
		*reason = c->AbandonReason();
	} else if (n == 0) {
		*kind = wxr_no_name, *reason = "the server name did not resolve";
	} else if (!c->WasConnected()) {
		*kind = wxr_no_connection, *reason = "no connection";
	} else if (n < 0 && c->BytesReceived() == 0) {
		*kind = wxr_no_reply, *reason = "closed without a reply";
	} else if (n < 0) {
		*kind = wxr_garbage, *reason = "not an HTTP reply";
	} else if ((n >= 200 && n <= 300) || n == 304) {
		if (n >= 300 || c->IsComplete()) return false;
		*kind = wxr_cut_short, *reason = "the body was cut short";
	} else if (n >= 300 && n < 400) {
		*kind = wxr_redirect, *reason = "redirected; redirects are not followed";
	} else if (n >= 400 && n < 500) {
		*kind = wxr_client_error, *reason = "the server refused the request";
	} else if (n >= 500 && n < 600) {
		*kind = wxr_server_error, *reason = "server error";
	} else {
		*kind = wxr_odd_status, *reason = "unexpected status";
	}
	return true;
}

static void start_transfer()
{
	if (!g_SOC_inited) {
		QuorlSocket::StartupNetworking(true);
		g_OT_inited = g_SOC_inited = 1;
	}
	wxr_server s = WORLD_wxr_server();
	wxr_where = s.host + ":" + std::to_string(s.port) + s.path;
	wxr_started_at = wxr_moved_at = mnw.real_time;
	wxr_moved = 0;
	std::map<std::string, std::string> fields{{"Host", s.host}};
	atm.wxd_download_object = new HTTPClient(s.host.c_str(), (unsigned short)s.port, s.path.c_str(), false, fields,
	                                         nullptr, 0, partial_file().c_str());
}

// A transfer that has moved no byte for this long, or is older than the check interval
// (never less than this), is dropped so that the next check can start afresh.
static bool transfer_stalled(HTTPClient* c, wxr_failure* kind, const char** reason)
{
	if (c->BytesMoved() != wxr_moved) {
		wxr_moved = c->BytesMoved();
		wxr_moved_at = mnw.real_time;
	}
	float age_limit = 60.0f * atm.wxd_check_minutes;
	if (!(age_limit >= WXR_STALL_SECONDS)) age_limit = WXR_STALL_SECONDS;
	if (mnw.real_time - wxr_moved_at > WXR_STALL_SECONDS) {
		*kind = wxr_stalled, *reason = "no progress for 30 seconds";
		return true;
	}
	if (mnw.real_time - wxr_started_at > age_limit) {
		*kind = wxr_overdue, *reason = "still running at the next check";
		return true;
	}
	return false;
}

// One poll of the transfer; true when it ended well and the report is to be read now.
static bool poll_transfer()
{
	HTTPClient* c = atm.wxd_download_object;
	atm.wxd_percent_downloaded = fltlim(c->GetPercentDone(), 0.0f, 100.0f);
	wxr_failure kind;
	const char* reason;
	if (!c->IsDone()) {
		c->DoProcessing();
		if (transfer_stalled(c, &kind, &reason)) {
			log_failure(kind, c, reason);
			drop_transfer();
		}
		return false;
	}
	c->DoProcessing();  // closes the destination once the connection is over
	bool ok = !transfer_failed(c, &kind, &reason);
	// A reply with a body replaces the report, once it reads as reports; one without (204,
	// 304) keeps it.
	if (ok && c->GetResponseNum() < 300) {
		unsigned char* first = nullptr;
		XMappedFile part(partial_file().c_str(), &first);
		if (part.ok() && !WXD_reads_as_reports(part.begin(), part.size())) {
			ok = false;
			kind = wxr_not_reports, reason = "the body does not read as weather reports";
		} else if (part.ok()) {
			std::rename(partial_file().c_str(), report_file().c_str());
		}
	}
	if (!ok) log_failure(kind, c, reason);
	// A failed transfer is dropped; the next due check tries again.
	drop_transfer();
	return ok;
}

// A report file in which nothing reads as a report (damaged, or cut to noise) is told once,
// and again only after it has once read well: the flight keeps the weather set by hand.
static void tell_unreadable_reports()
{
	bool& told = wxr_unreadable_told;
	int state = WXD_file_state();
	if (state > 0) told = false;
	if (state >= 0 || told) return;
	told = true;
	MACIBM_alert(0, "I found a weather report file, but", "no weather reports could be read from METAR.wxd",
	             "It may be damaged. The weather stays as it is set in the weather window.", "", 16);
}

int WXR_get_METAR(float lat, float lon, float* z_time, int* cld_type, float* cld_base, float* cld_tops,
                  float* vis, int* obs_vis, int* obs_den, float* temp_SL, float* dewp_SL, float* wnd_dir_mag,
                  float* wnd_spd_kts, float* wnd_gus, float* baro_inhg)
{
	// The direction comes back as a value only where the report has a wind group.
	float dir = std::numeric_limits<float>::quiet_NaN();
	int k = get_METAR(lat, lon, z_time, cld_type, cld_base, cld_tops, vis, obs_vis, obs_den, temp_SL, dewp_SL,
	                  &dir, wnd_spd_kts, wnd_gus, baro_inhg);
	if (k < 0 || !(dir == dir)) return k;
	const vec_rwy_struct& station = vec_apt[k].rwy[0];
	*wnd_dir_mag = fltwrap(dir + mag_var_at(station.lat, station.lon, env.planet), 0.0f, 360.0f);
	return k;
}

static void read_report()
{
	// Items a report leaves out keep what the record holds; no precipitation, the present pressure.
	float ztime = 0.0f, baro = con.sl_P_pas * con.pasto_hg;
	int obsvis = 0, obsden = 0;
	atm.has_wxd = WXR_get_METAR((float)flt[0].dob_lat, (float)flt[0].dob_lon, &ztime, atm.cld_type, wxr_baseMSL,
	                            wxr_topsMSL, &wxr_vis, &obsvis, &obsden, &con.sl_T_cel, &atm.dewp_sea_C,
	                            &atm.set_wind_dir_mag[0], &atm.set_wind_spd_kts[0], &atm.set_shear_spd_kts[0],
	                            &baro) >= 0;
	if (!atm.has_wxd) tell_unreadable_reports();
	else wxr_unreadable_told = false;
	wxr_vis = fltlim(wxr_vis, 0.0f, atm.wxd_max_vis_nm * con.nmtomtrs);
	con.sl_P_pas = baro * con.hg_topas;
	atm.rate_change = 0.0f;
	if (atm.has_wxd) {
		static const float ratio[4] = {0.0f, 0.25f, 0.5f, 0.75f};
		float r = obsden >= 1 && obsden <= 3 ? ratio[obsden] : 0.0f;
		atm.rway_fric_code = 0;
		atm.burst_prob = wxr_tstm = wxr_rain = 0.0f;
		if (obsvis == 2) atm.burst_prob = wxr_tstm = r;
		if (obsvis == 1) wxr_rain = r;
		if (obsvis == 1 || obsvis == 2) atm.rway_fric_code = 2;
	}
	// Layers above the surface wind: doubled speeds, gusts fading with height.
	float terrain = flt[0].terrain_y_cg;
	float g0 = atm.set_shear_spd_kts[0], g1 = 0.5f * g0;
	atm.set_shear_dir[0] = g0;
	atm.set_turb_inc[0] = 0.05f * atm.set_wind_spd_kts[0];
	atm.set_wind_alt_mtrs[0] = terrain + 4000.0f;
	atm.set_wind_dir_mag[1] = atm.set_wind_dir_mag[0];
	atm.set_wind_spd_kts[1] = 2.0f * atm.set_wind_spd_kts[0];
	atm.set_shear_spd_kts[1] = g1;
	atm.set_shear_dir[1] = g1;
	atm.set_turb_inc[1] = 0.025f * g1;
	atm.set_wind_alt_mtrs[1] = terrain + 8000.0f;
	atm.set_wind_dir_mag[2] = atm.set_wind_dir_mag[1];
	atm.set_wind_spd_kts[2] = 2.0f * atm.set_wind_spd_kts[1];
	atm.set_shear_spd_kts[2] = atm.set_shear_dir[2] = atm.set_turb_inc[2] = 0.0f;
	atm.set_wind_alt_mtrs[2] = terrain + 12000.0f;
	atm.wind_tbl = 0.0f;
}

void WORLD_real_weather()
{
	if (!atm.use_wxd) return;
	if (!wxr_taken) {
		for (int l = 0; l < 2; l++) wxr_baseMSL[l] = atm.base_h_MSL[l], wxr_topsMSL[l] = atm.tops_h_MSL[l];
		wxr_vis = atm.vis_rep;
		wxr_rain = atm.rain_set;
		wxr_tstm = atm.tstm_set;
		wxr_taken = true;
	}
	int lat = (int)flt[0].dob_lat, lon = (int)flt[0].dob_lon;
	if (lat != o_lat || lon != o_lon) {
		o_lat = lat;
		o_lon = lon;
		atm.wxd_next_check_time = 0.0f;
	}
	bool running = atm.wxd_download_object != nullptr;
	bool due = mnw.real_time >= atm.wxd_next_check_time && !running;
	bool start_download = due && atm.download_wxd;
	// The file there is read at every due check, downloading or not: the broadcasts read it
	// whatever becomes of the download, so the weather flown must be the file's too.
	bool scan_download = due;
	if (due) atm.wxd_next_check_time = mnw.real_time + 60.0f * atm.wxd_check_minutes;
	if (start_download) start_transfer();
	if (atm.wxd_download_object && mnw.puff20 && poll_transfer()) scan_download = true;
	if (scan_download) read_report();
	if (atm.has_wxd) {
		float k = 0.005f * mnw.prd_FM;
		atm.vis_rep = (1.0f - k) * atm.vis_rep + k * wxr_vis;
		for (int l = 0; l < 2; l++) atm.base_h_MSL[l] = wxr_baseMSL[l], atm.tops_h_MSL[l] = wxr_topsMSL[l];
		atm.rain_set = wxr_rain;
		atm.tstm_set = wxr_tstm;
	}
}
