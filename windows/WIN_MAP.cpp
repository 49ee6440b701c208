// The local map windows. Window 16 is the plain map with the placement fields; window 19 adds
// the instructor's column (reference airport, runway starts, commands) and passes every start
// to the master machine on peer slot 17; window 23 is centred on one airport with its
// frequencies. Windows 19 and 23 show the approach profile below the map.
#include "windows/WIN_MAP.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/HL_NET.h"
#include "flight/FLT_calls.h"
#include "flight/PLACE.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_map.h"
#include "shell/hl_shell.h"

#define PROFILE_WIND_Y 200  // height of the approach profile panel
#define PEER_MASTER 17      // the master machine's peer slot

// Kept for the whole run.
static char ref_apt_str[500];
static int ref_apt_wrl = -1;
static int reset_to_acf = 0;
static int old_win = -999;

// ---- rules ------------------------------------------------------------------------------

float MAPW_speed_cap(float alt)
{
	float v_orbit = sqrtf(con.planet_mu / fltmax2(con.planet_rad + alt, 1.0f)) * con.msctokts;
	float r = fltlim(find_standard_rho(env.planet, alt) / 1.225f, 0.01f, 1.0f);
	if (r > 0.01f) return fltmin2(v_orbit, 1.5f * veh[0].Vne_kts / sqrtf(r));
	return v_orbit;
}

// 1 when format holds exactly one integer conversion (besides "%%").
static int one_int_format(const std::string& f)
{
	int found = 0;
	for (size_t i = 0; i < f.size(); i++) {
		if (f[i] != '%') continue;
		if (++i < f.size() && f[i] == '%') continue;
		while (i < f.size() && std::strchr("-+ #0", f[i])) i++;
		int digits = 0;
		while (i < f.size() && f[i] >= '0' && f[i] <= '9') i++, digits++;
		if (digits > 3 || i >= f.size() || !std::strchr("di", f[i])) return 0;
		found++;
	}
	return found == 1;
}

std::string MAPW_acf_label(const std::string& format, int i)
{
	char buf[500];
	if (one_int_format(format) && format.size() < 400) {
		snprintf(buf, sizeof buf, format.c_str(), i);
		return buf;
	}
	return format.substr(0, 400) + " " + std::to_string(i);
}

// A value for `width` decimal columns, held within 0 and the largest they show.
static long long column_value(double v, int width)
{
	long long top = 1;
	for (int k = 0; k < width; k++) top *= 10;
	if (!(v > 0.0)) return 0;
	return v >= (double)(top - 1) ? top - 1 : llround(v);
}

std::string MAPW_pmap_text(float lon, float lat, float psi, float alt, float v, int p)
{
	char buf[64];
	snprintf(buf, sizeof buf, "%07lld%07lld%03lld%06lld%05lld%02lld",
	         column_value((lon + 500.0) * 10000.0, 7), column_value((lat + 500.0) * 10000.0, 7),
	         column_value(psi, 3), column_value(alt, 6), column_value(v, 5), column_value(p, 2));
	return buf;
}

int MAPW_touchdown(int apt, float psi, float* H, double T[3])
{
	*H = psi;
	T[0] = T[1] = T[2] = 0.0;
	if (apt < 0 || apt >= (int)vec_apt.size()) return 0;
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	float best = 99999.0f;
	int found = -1;
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		if (a.rwy[(size_t)r].num_str[0] == 'x') continue;
		for (int end = 0; end < 2; end++) {
			float h = a.rwy[(size_t)r].psi_true + 180.0f * end;
			float d = flt_abs(fltwrap(h - psi, -180.0f, 180.0f));
			if (d < best) best = d, *H = h, found = r;
		}
	}
	if (found < 0) return 0;
	const vec_rwy_struct& r = a.rwy[(size_t)found];
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
	float d = r.len * 0.5f - 900.0f * con.fttomtrs;
	T[0] = x - sinf(*H * con.degtorad) * d;
	T[1] = y;
	T[2] = z + cosf(*H * con.degtorad) * d;
	return 1;
}

float MAPW_profile_x0(float H, float* sign)
{
	float h = fltwrap(H, 0.0f, 360.0f);
	int left = h >= 180.0f && h <= 360.0f;
	*sign = left ? 1.0f : -1.0f;
	return left ? mnw.map_x1_pix + 15 : mnw.map_x2_pix - 15;
}

int MAPW_height_step()
{
	static const int steps[6] = {100, 200, 500, 1000, 2000, 5000};
	static const float limits[5] = {150, 350, 750, 1500, 3000};
	float need = 20.0f / (con.fttomtrs * 0.15f);
	int k = 0;
	while (k < 5 && !(limits[k] > need)) k++;
	return steps[k];
}

// ---- the frame and the placement fields -------------------------------------------------

static float left_col() { return mnw.top_win == 19 ? 148.0f : 0.0f; }
static float profile_h() { return mnw.top_win == 19 || mnw.top_win == 23 ? PROFILE_WIND_Y + 10.0f : 0.0f; }

static void map_frame(float L, float B)
{
	mnw.map_x1_pix = L + 15, mnw.map_y1_pix = B + 15;
	mnw.map_x2_pix = mnw.win_dx - 119, mnw.map_y2_pix = mnw.win_dy - 67;
	BTN_fillwin(1, 1);
	BTN_frame2(15, 10 + L, 10 + B, mnw.win_dx - 124 - L, mnw.win_dy - 72 - B, "");
	if (B > 0) BTN_frame2(15, 10 + L, 10, mnw.win_dx - 124 - L, PROFILE_WIND_Y, "");
	for (int i = 0; i < 6; i++) BTN_tab(i, 0, &stg.mapW_tab, stl.text[800 + i]);
}

// The side column beside the map is too narrow for a name, a field and a unit on one line: the
// name with its unit goes above the field's arrows and the field starts just right of the map's
// frame, 10 lower than before so the top name clears the tab strip.
static std::string name_above(float x, float y, const std::string& label)
{
	std::string left, right, help;
	label0to12h(label, &left, &right, &help);
	OGL_string(37, x - 4.0f, y + 26.0f, right.empty() ? left : left + " (" + right + ")", 9999.0f, 100);
	return help.empty() ? "" : "|{ " + help;
}

static void placement_fields()
{
	float v_max = MAPW_speed_cap(stg.cus_alt);
	float dx = mnw.win_dx, dy = mnw.win_dy, x = dx - 100;
	BTN_flt_range(x, dy - 95, &stg.cus_psi, 3, 0, 0, 360, name_above(x, dy - 95, stl.text[0]));
	float alt_ft = stg.cus_alt * con.mtrstoft;
	BTN_flt(x, dy - 145, &alt_ft, 6, 0, 1, name_above(x, dy - 145, stl.text[1]));
	stg.cus_alt = alt_ft * con.fttomtrs;
	float v_kts = stg.cus_v * con.msctokts;
	BTN_flt_range(x, dy - 195, &v_kts, 5, 0, 0, v_max, name_above(x, dy - 195, stl.text[2]));
	stg.cus_v = v_kts * con.ktstomsc;
	int n = VLPGetNumberPlanesToHandle(stg.numacf, 0);
	for (int i = 0; i < n && i < ACF_MAX; i++) {
		std::string label = i == 0 ? stl.text[530] : MAPW_acf_label(stl.text[626], i);
		BTN_is_int(dx - 101, dy - 225 - 20.0f * i, &stg.cus_acf_to_place, i, label);
	}
}

// ---- window 19: reference airport, runway starts and commands --------------------------

static int listed_in_region(int apt)
{
	if (apt < 0 || apt >= (int)vec_apt.size() || !vec_apt[(size_t)apt].inreg) return 0;
	for (int k = 0; k <= apt_lcl_max && k < 300; k++)
		if (apt_lcl_to_wrl[k] == apt) return 1;
	return 0;
}

static void runway_start(int r, int position, int backwards)
{
	msc.loc_apt_wrl = ref_apt_wrl;
	msc.lcl_rwy_ram = r;
	msc.backwards = backwards;
	// The datagram holds an id of four characters: a longer one is not sent cut short, which
	// would start the master machine at another airport.
	const char* id = vec_apt[(size_t)ref_apt_wrl].apt_id;
	const size_t id_len = std::strlen(id);
	const int to_master = net.use_ip[PEER_MASTER] && net.got_ip[PEER_MASTER];
	if (to_master && id_len >= sizeof net_papt.apt_ID)
		xer << "Airport " << id << " not sent to the master machine: its id is longer than a PAPT datagram holds.\n";
	else if (to_master) {
		std::memset(net_papt.apt_ID, 0, sizeof net_papt.apt_ID);
		std::memcpy(net_papt.apt_ID, id, id_len);
		net_papt.type_start = position;
		net_papt.lcl_rwy_ram = r;
		net_papt.backwards = backwards;
		NET_send("PAPT", &net_papt, 20, PEER_MASTER);
	}
	if (flt_calls.restart_flight) flt_calls.restart_flight(608, position);
}

// The column is 148 wide beside the map's frame: three full push buttons ("RWY 2 7 L", "short",
// "long") do not fit in it side by side, and a full button (26 tall) would cover the column's
// labels above the first row. The rows use the small button, "long" stands at 128 so that it
// ends before the map's frame.

static void runway_rows()
{
	if (!listed_in_region(ref_apt_wrl)) return;
	msc.plt_apt_wrl = ref_apt_wrl;
	const vec_apt_struct& a = vec_apt[(size_t)ref_apt_wrl];
	float y = mnw.map_y2_pix - 37;
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		if (a.rwy[(size_t)r].num_str[0] == 'x') continue;  // taxiway records
		std::string ends[2], labels[2];
		get_rway_strings(ref_apt_wrl, r, &ends[0], &ends[1]);
		for (int b = 0; b < 2; b++) {
			rway_to_cs(ends[b], &labels[b]);
			if (BTN_small_action(36, y, 0, labels[b])) return runway_start(r, 601, b);
			if (BTN_small_action(91, y, 0, "short")) return runway_start(r, 602, b);
			if (BTN_small_action(128, y, 0, "long")) return runway_start(r, 603, b);
			y -= 25;
		}
	}
}

static void command_buttons()
{
	static const int texts[11] = {573, 574, 575, 576, 577, 578, 580, 581, 585, 586, 587};
	static const int items[11] = {900, 300, 303, 608, 903, 902, 905, 906, 0, 1537, 308};
	for (int k = 0; k < 11; k++) {
		float y = 238.0f - 20.0f * k;
		int pressed = texts[k] == 585 ? mnw.paused : 0;
		if (!BTN_action(79, y, pressed, 0, stl.text[texts[k]])) continue;
		if (texts[k] == 585) {
			APPLICATION_handlekey(2, mnw.key[0]);
		} else {
			if (texts[k] == 587) NET_send("QUIT", (void*)"", 0, PEER_MASTER);
			APPLICATION_handlemenu(items[k]);
		}
		return;
	}
}

static void instructor_column()
{
	BTN_enterstring(17, mnw.map_y2_pix - 6, ref_apt_str, 5, 0, "reference field");
	OGL_string(37, 6, mnw.map_y2_pix - 27, "TAKEOFF   FINAL APPROACH", 9999, 100);
	for (int k = 0; k < 4 && ref_apt_str[k]; k++) xchr_to_upper(&ref_apt_str[k]);
	if (mnw.puff1)
		get_index_from_id(ref_apt_str, 1, &ref_apt_wrl, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
	runway_rows();
	command_buttons();
}

// ---- centring, pan and zoom -------------------------------------------------------------

// Puts local (x, z) at the centre of the map for the next frame.
static void centre_on(double x, double z)
{
	if (!(mnw.map_pix_per_meter > 0.0f)) return;
	mnw.map_os_x = (float)x - (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5f / mnw.map_pix_per_meter;
	mnw.map_os_z = (float)z + (mnw.map_y2_pix - mnw.map_y1_pix) * 0.5f / mnw.map_pix_per_meter;
}

static int window_key_changed(int w23)
{
	if (mnw.top_win != 19) reset_to_acf = 0;
	int key = mnw.top_win + (w23 ? msc.plt_apt_wrl : 0);
	if (key == old_win) return 0;
	old_win = key;
	if (w23) reset_to_acf = 0;
	else reset_to_acf = 1;
	return w23;
}

static void airport_centre(int apt)
{
	if (apt < 0 || apt >= (int)vec_apt.size() || vec_apt[(size_t)apt].rwy.empty()) return;
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, a.rwy[0].lat, a.rwy[0].lon, a.h);
	centre_on(x, z);
}

// ---- window 23's frequencies ------------------------------------------------------------

static void frequency_box()
{
	int apt = msc.plt_apt_wrl;
	if (apt < 0 || apt >= (int)vec_apt.size()) return;
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	float x2 = mnw.map_x2_pix, y2 = mnw.map_y2_pix;
	// Nearly opaque: a station's label under the box would otherwise show through between the
	// frequencies and read as one line with them.
	OGL_grayrect(x2 - MAP_FREQ_BOX_W, y2 - MAP_FREQ_BOX_H, x2, y2, 0.85f);
	GLR_frame_keep(GLR_FRAME_COVER, x2 - MAP_FREQ_BOX_W, y2 - MAP_FREQ_BOX_H, MAP_FREQ_BOX_W, MAP_FREQ_BOX_H, 0.0f);
	const int frq[7] = {a.int_AWOS, a.int_unicom, a.int_clearance, a.int_ground,
	                    a.int_tower, a.int_approach, a.int_departure};
	const std::string* names[7] = {&a.str_AWOS, &a.str_unicom, &a.str_clearance, &a.str_ground,
	                               &a.str_tower, &a.str_approach, &a.str_departure};
	for (int k = 1; k <= 7; k++) {
		float y = y2 - 10.0f * k;
		if (frq[k - 1] > 0) OGL_number(40, x2 - 136, y, frq[k - 1] / 100.0f, 5, 2, 101);
		OGL_string(40, x2 - 100, y, *names[k - 1], 9999, 100);
	}
}

// ---- placing by click -------------------------------------------------------------------

// 1 when the window closed.
static int click_place()
{
	if (!mnw.mouse_clicked || !(mnw.map_pix_per_meter > 0.0f)) return 0;
	if (!flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix))
		return 0;
	double x = mnw.map_os_x + (mnw.mx - mnw.map_x1_pix) / mnw.map_pix_per_meter;
	double z = mnw.map_os_z - (mnw.my - mnw.map_y1_pix) / mnw.map_pix_per_meter;
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, x, 0.0, z);
	stg.cus_lat = (float)lat, stg.cus_lon = (float)lon;
	if (mnw.top_win == 19) {
		std::string t = MAPW_pmap_text(stg.cus_lon, stg.cus_lat, stg.cus_psi, stg.cus_alt, stg.cus_v,
		                               stg.cus_acf_to_place);
		NET_send("PMAP", (void*)t.data(), (int)t.size(), PEER_MASTER);
	}
	int p = stg.cus_acf_to_place;
	if (p == 0) {
		if (flt_calls.restart_flight) flt_calls.restart_flight(1200, 0);
		if (mnw.top_win == 19) return 0;
		mnw.top_win = 16;
		MACIBM_startwind(0, "from map-click");
		return 1;
	}
	if (p < 0 || p >= ACF_MAX) return 0;
	double px, py, pz;
	xdob_xyz_with_latlonel(&px, &py, &pz, stg.cus_lat, stg.cus_lon, stg.cus_alt);
	init_flt_p(p, 0.0f, stg.cus_psi, 0.0f, (float)px, (float)py, (float)pz, stg.cus_v, 0);
	return 0;
}

// ---- the approach profile ---------------------------------------------------------------

static void height_lines(float y0)
{
	int step = MAPW_height_step();
	for (int h = step;; h += step) {
		float y = y0 + h * con.fttomtrs * 0.15f;
		if (!(y < 205.0f)) break;
		int digits = h < 1000 ? 3 : (h < 10000 ? 4 : 5);
		// The height right-aligned in five cells, "AGL" a space after the last cell's glyph, the
		// line after that.
		OGL_number(40, mnw.map_x1_pix + 3 + 6.0f * (5 - digits), y - 3, (float)h, digits, 0, 101);
		float ax = mnw.map_x1_pix + 3 + 6.0f * 4 + 8 + 3;
		OGL_string(40, ax, y - 3, "AGL", 9999, 100);
		OGL_line(40, 1.0f, ax + str_dx("AGL") + 3, y, mnw.map_x2_pix, y);
	}
}

static void approach_profile()
{
	OGL_scissors(mnw.map_x1_pix, 15, mnw.map_x2_pix - mnw.map_x1_pix, 190);
	float H;
	double T[3];
	MAPW_touchdown(msc.plt_apt_wrl, flt[0].psi, &H, T);
	float sign, x0 = MAPW_profile_x0(H, &sign), y0 = 15;
	OGL_line(40, 1.0f, x0, y0, x0 + sign * 1000.0f, y0 + sinf(3.0f * con.degtorad) * 1000.0f * 6.0f);
	height_lines(y0);
	float s = sinf(H * con.degtorad), c = cosf(H * con.degtorad);
	OGL_setstate(1, 0, 3, 4, 9, 11);
	glLineWidth(2);
	GLR_Begin(GL_LINE_STRIP);
	for (int i = 0; i < PATH_SNAPS; i++) {
		const double* p = pat.snap[i].lat_lon_ele;
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, p[0], p[1], p[2]);
		float px = x0 + sign * (float)((T[0] - x) * s - (T[2] - z) * c) * 0.025f;
		plot_path(i, px, y0 + (float)(y - T[1]) * 0.15f);
	}
	GLR_End();
	glLineWidth(1);
	OGL_scissors_end();
}

// ---- the window -------------------------------------------------------------------------

void manage_map()
{
	int w19 = mnw.top_win == 19, w23 = mnw.top_win == 23;
	float L = left_col(), B = profile_h();
	map_frame(L, B);
	placement_fields();
	if (w19) instructor_column();
	int centre_apt = window_key_changed(w23);
	BTN_pan_zoom(mnw.win_dx - 58, B + 85);
	if (BTN_action(mnw.win_dx - 60, B + 18, reset_to_acf, 0, stl.text[588])) reset_to_acf = !reset_to_acf;
	if (mnw.map_zoom <= 1.0f) reset_to_acf = 0;
	if (centre_apt) mnw.map_zoom = 5.0f;
	// A zoom below the whole region (never set, or read damaged) shows the whole region.
	if (!(mnw.map_zoom >= 1.0f)) mnw.map_zoom = 1.0f, mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
	plot_2d_map(0);
	if (centre_apt) airport_centre(msc.plt_apt_wrl);
	if (reset_to_acf) centre_on(flt[0].dob_x, flt[0].dob_z);
	if (w23) frequency_box();
	if (click_place()) return;
	if (w19 || w23) approach_profile();
}
