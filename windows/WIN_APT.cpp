// The airport, date and time and quick-flight windows share one body whose sections are drawn
// by window: the clock and calendar, the weather (also the weather window's first tab), the
// airport list with its picture, and the turning aircraft preview. Each widget applies this
// frame's click to the field it is given; the rules after the widgets keep the fields
// consistent. The clock update of every frame and the flight start read what is set here.
#include "windows/WIN_APT.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_user_path.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "render/hl_map.h"
#include "render/plane_draw.h"
#include "shell/hl_shell.h"
#include "world/RWY_CORNERS.h"
#include "world/WXR_layers.h"

static int hilight = 0;  // the airport list's highlighted row, kept for the run

// ---------------------------------------------------------------- clock rules

void APT_hour_minute(float seconds, int* hour, int* minute)
{
	if (!(seconds >= 0.0f)) seconds = 0.0f;
	if (seconds > 86400.0f) seconds = 86400.0f;
	int h = intlim((int)(seconds / 3600.0f), 0, 24);
	*hour = h;
	*minute = intlim((int)(seconds / 60.0f) - 60 * h, 0, 60);
}

void APT_month_day(int day_of_year, int* month, int* day)
{
	int d = intlim(day_of_year, 0, 365);
	int m = 0, before = 0;
	while (m < 12 && before + days_in_month[m] <= d) before += days_in_month[m++];
	*month = m;
	*day = d - before + 1;
}

int APT_zone(double lon)
{
	double hours = lon / 15.0;
	if (!std::isfinite(hours)) return 0;
	return (int)(hours >= 0.0 ? std::floor(hours + 0.5) : -std::floor(-hours + 0.5));
}

float APT_zulu(float locl_time, float offset_hours, double lon)
{
	float z = locl_time + 3600.0f * offset_hours - 3600.0f * (float)APT_zone(lon);
	if (!std::isfinite(z)) return 0.0f;
	// A whole day of offset plus a zone is more than one day: wrap as often as it takes.
	return fltwrap(z, 0.0f, 86400.0f);
}

std::string APT_clock_text(float seconds)
{
	int h, m;
	APT_hour_minute(seconds, &h, &m);
	char s[16];
	snprintf(s, sizeof s, "%02d:%02d", h, m);
	return s;
}

// ---------------------------------------------------------------- weather words

std::string APT_vis_text(float vis_nm)
{
	float tenths = vis_nm * 10.0f;
	if (!(tenths >= 0.0f)) tenths = 0.0f;
	if (tenths > 1e9f) tenths = 1e9f;
	std::string s = std::to_string((long)tenths);
	return s.substr(0, s.size() - 1) + "." + s.substr(s.size() - 1);
}

int APT_vis_word(float v)
{
	const float below[7] = {0.5f, 1, 2, 3, 5, 7, 10};
	for (int i = 0; i < 7; i++)
		if (v < below[i]) return 217 + i;
	return 224;
}

int APT_ratio_word(float r, int first)
{
	const float above[4] = {0.8f, 0.6f, 0.4f, 0.2f};
	for (int i = 0; i < 4; i++)
		if (r > above[i]) return first + i;
	return first + 4;
}

int APT_change_word(float rate)
{
	const float above[4] = {0.5f, 0.1f, -0.1f, -0.5f};
	for (int i = 0; i < 4; i++)
		if (rate > above[i]) return 235 + i;
	return 239;
}

// ---------------------------------------------------------------- cloud and rain rules

float APT_airport_elev_ft()
{
	int a = msc.loc_apt_wrl;
	if (a < 0 || a >= (int)vec_apt.size()) return 0.0f;
	return vec_apt[a].h * con.mtrstoft;
}

void APT_cloud_layer_edit(int i, float top_ft, float base_ft, float above_ft, float elev_ft,
                          int type_changed, int top_changed, int above_changed)
{
	if (i < 0 || i > 1) return;
	atm.cld_type[i] = intlim(atm.cld_type[i], 0, 5);
	if (type_changed) limit_cloud_typ_rat(1);
	// Stored only when the field moved: converting back and forth every frame would creep.
	if (top_ft != atm.tops_h_MSL[i] * con.mtrstoft) atm.tops_h_MSL[i] = top_ft * con.fttomtrs;
	if (base_ft != atm.base_h_MSL[i] * con.mtrstoft) atm.base_h_MSL[i] = base_ft * con.fttomtrs;
	float thick = ret_min_layer_thick_mtrs(i);
	if (top_changed) {
		if (atm.base_h_MSL[i] + thick > atm.tops_h_MSL[i]) atm.base_h_MSL[i] = atm.tops_h_MSL[i] - thick;
		// Only the towering type keeps a base of its own when its top moves.
		if (atm.cld_type[i] != 5) atm.base_h_MSL[i] = atm.tops_h_MSL[i] - thick;
	}
	if (above_changed) atm.base_h_MSL[i] = (above_ft + elev_ft) * con.fttomtrs;
}

void APT_rain_storm(int rain_moved, int storm_moved)
{
	if (rain_moved && atm.tstm_set > atm.rain_set) atm.tstm_set = atm.rain_set;
	if (storm_moved && atm.tstm_set > atm.rain_set) atm.rain_set = atm.tstm_set;
}

// ---------------------------------------------------------------- sections

static void sub_frames(int mode)
{
	float x = -1, y = -1;
	BTN_subwin(0, 13, -1, -1, 325, 310, "", &x, &y);
	BTN_subwin(0, 13, -1, y, 325, 100, "", nullptr, &y);
	BTN_subwin(mode == 4 ? 34.0f : 0.0f, 13, -1, y, 325, -1, "", nullptr, nullptr);
	if (mode != 9) return;
	BTN_subwin(0, 13, x, -1, -1, 110, "", nullptr, &y);
	BTN_subwin(0, 13, x, y, -1, -1, "", nullptr, nullptr);
}

static void time_section(int mode)
{
	float sx = mode == 9 ? 370.0f : 0.0f, sy = mode == 9 ? -120.0f : 0.0f;
	// Stored or received values outside the day and the year are held.
	if (!(mnw.locl_time >= 0.0f)) mnw.locl_time = 0.0f;
	if (mnw.locl_time > 86400.0f) mnw.locl_time = 86400.0f;
	mnw.locl_date_jan1 = intlim(mnw.locl_date_jan1, 0, 365);
	std::string locl = APT_clock_text(mnw.locl_time) + " locl";
	std::string zulu = APT_clock_text(mnw.zulu_time) + " zulu";
	int month, day;
	APT_month_day(mnw.locl_date_jan1, &month, &day);
	float date = (float)mnw.locl_date_jan1;

	BTN_horz_slider(36 + sx, 200 + sy, 500, 1, 0, 86400, &mnw.locl_time, 15, "", "");
	if (mode == 5) BTN_horz_slider(36, 80, 500, 1, 0, 365, &date, 15, "", "");
	// The hour and month scales stand just under their sliders' troughs: at the troughs' foot
	// the border line would strike them through and the handle's pointer cover one of them.
	for (int h = 0; h <= 24; h += 2)
		OGL_number(37, (h - 12) * 500.0f / 24.0f + 286 - 6 + sx, 181 + sy, (float)h, 2, 0, 101);
	if (mode == 5)
		for (int i = 0; i <= 12; i++)
			OGL_string(37, (i - 6) * 500.0f / 12.0f + 286 - 12, 61, stl.text[710 + i], 9999, 101);
	BTN_frame1(9, 105 + sx, 158 + sy, 150, 0);
	if (mode == 5) BTN_frame1(9, 105, 38, 150, 0);
	BTN_flt_range(330 + sx, 155 + sy, &mnw.sys_offset_hours, 2, 0, -24, 24, stl.text[629]);
	BTN_bool(430 + sx, 155 + sy, &mnw.use_sys_time, stl.text[95], 0);
	if (mode == 5) BTN_bool(430, 35, &mnw.use_sys_time, stl.text[169], 0);
	OGL_string(38, 40 + sx, 155 + sy, locl, 9999, 100);
	OGL_string(38, 120 + sx, 155 + sy, zulu, 9999, 100);
	if (mode == 5) {
		OGL_string(38, 40, 35, stl.text[710 + month], 9999, 100);
		OGL_number(38, 60, 35, (float)day, 2, 0, 101);
		mnw.locl_date_jan1 = intlim((int)date, 0, 365);
	}
	mnw.locl_time = fltlim(mnw.locl_time, 0.0f, 86400.0f);
	mnw.zulu_time = APT_zulu(mnw.locl_time, mnw.sys_offset_hours, flt[0].dob_lon);
}

static void cloud_layers()
{
	float elev = APT_airport_elev_ft();
	for (int i = 0; i < 2; i++) {
		float y = 110.0f * i;
		float top = atm.tops_h_MSL[i] * con.mtrstoft, base = atm.base_h_MSL[i] * con.mtrstoft;
		float above = base - elev;
		int top_changed = BTN_flt(125, 550 + y, &top, 5, 0, 0, stl.text[102]);
		BTN_flt(125, 500 + y, &base, 5, 0, 0, stl.text[103]);
		int above_changed = BTN_flt(235, 500 + y, &above, 5, 0, 1, stl.text[104]);
		// The list offers what the language text holds; the field keeps the six types.
		atm.cld_type[i] = intlim(atm.cld_type[i], 0, 5);
		int type_changed = BTN_textlist(262, 550 + y, &atm.cld_type[i], stl.text[101], "");
		APT_cloud_layer_edit(i, top, base, above, elev, type_changed, top_changed, above_changed);
	}
}

static void air_fields()
{
	if (con.metric_temp == 0) {
		float f = con.sl_T_cel * 1.8f + 32.0f, shown = f;
		BTN_flt_range(160, 400, &shown, 3, 0, -450, 450, stl.text[105]);
		if (shown != f) con.sl_T_cel = (shown - 32.0f) / 1.8f;
	} else {
		BTN_flt_range(160, 400, &con.sl_T_cel, 3, 0, -250, 250, stl.text[106]);
	}
	if (con.metric_press == 0) {
		float hg = con.sl_P_pas * con.pasto_hg, shown = hg;
		BTN_flt_range(150, 350, &shown, 4, 2, 0, 250, stl.text[107]);
		if (shown != hg) con.sl_P_pas = shown * con.hg_topas;
	} else {
		float hpa = con.sl_P_pas * 0.01f, shown = hpa;
		BTN_flt_range(150, 350, &shown, 4, 0, 0, 8000, stl.text[108]);
		if (shown != hpa) con.sl_P_pas = shown * 100.0f;
	}
	// The unit choices stand at 244, clear of the fields' units ("deg F", "inHg") on their left.
	BTN_is_int(244, 410, &con.metric_temp, 0, stl.text[109]);
	BTN_is_int(244, 390, &con.metric_temp, 1, stl.text[110]);
	BTN_is_int(244, 360, &con.metric_press, 0, stl.text[111]);
	BTN_is_int(244, 340, &con.metric_press, 1, stl.text[112]);
}

// The sliders start at 90 so that the unit after the visibility slider ("nm") ends inside
// the panel.
static void weather_sliders()
{
	float vis = atm.vis_rep * con.mtrstonm, shown = vis;
	float vis_max = max_vis_ter_nm[intlim(env.planet, 0, 1)];
	BTN_horz_slider(90, 290, 220, 1, 0, vis_max, &shown, 44, stl.text[240],
	                APT_vis_text(vis) + " " + stl.text[APT_vis_word(vis)]);
	if (shown != vis) atm.vis_rep = shown * con.nmtomtrs;

	float was = atm.rain_set;
	BTN_horz_slider(90, 240, 220, 1, 0, 1, &atm.rain_set, 44, stl.text[241],
	                stl.text[APT_ratio_word(atm.rain_set, 225)]);
	APT_rain_storm(atm.rain_set != was, 0);
	was = atm.tstm_set;
	BTN_horz_slider(90, 190, 220, 1, 0, 1, &atm.tstm_set, 44, stl.text[242],
	                stl.text[APT_ratio_word(atm.tstm_set, 225)]);
	APT_rain_storm(0, atm.tstm_set != was);
	was = atm.wind_tbl;
	BTN_horz_slider(90, 140, 220, 1, 0, 1, &atm.wind_tbl, 44, stl.text[243],
	                stl.text[APT_ratio_word(atm.wind_tbl, 225)]);
	if (atm.wind_tbl != was) assign_wind_tbl(0.5f);
	BTN_horz_slider(90, 90, 220, 1, 0, 1, &atm.burst_prob, 44, stl.text[244],
	                stl.text[APT_ratio_word(atm.burst_prob, 230)]);
	BTN_horz_slider(90, 40, 220, 1, -1, 1, &atm.rate_change, atm.rate_change >= 0.0f ? 44 : 51,
	                stl.text[245], stl.text[APT_change_word(atm.rate_change)]);
}

// Returns 1 when a button closed the window: the body ends for this frame.
static int airport_section(int mode)
{
	float sx = mode == 9 ? 336.0f : 0.0f, sy = mode == 9 ? 428.0f : 0.0f;
	int last = (int)vec_apt.size() - 1;
	BTN_big_name_list(994, 20 + sx, 180 + sy, &msc.loc_apt_wrl, &hilight, 0, last, g_cs_input);
	if (BTN_action(43 + sx, 28 + sy, 0, 0, stl.text[582])) {
		MACIBM_startwind(0, "cancel airport");
		return 1;
	}
	if (BTN_action(247 + sx, 28 + sy, 0, 0, stl.text[246])) {
		MACIBM_startwind(0, "select airport");
		return 1;
	}
	BTN_frame2(15, 331 + sx, 10 + sy, 290, 290, "");
	int a = msc.loc_apt_wrl;
	if (a < 0 || a > last) return 0;  // an empty list: nothing to show
	// One line above the airport's picture: a long name is cut at the frame, never wrapped
	// over the runways.
	OGL_string(40, 341 + sx, 285 + sy, str_fit(vec_apt[a].apt_name, 275), 9999, 100);
	util_any_apt_plot(a, 331 + sx, 10 + sy, 621 + sx, 300 + sy);
	return 0;
}

static std::string veh_text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The lines a text takes in font 100 at the wrap width dx.
static int wrapped_lines(const std::string& text, float dx)
{
	std::vector<ogl_glyph> g(text.size() + 1);
	int n = OGL_string_layout(0, 0, text, dx, 100, 0, g.data(), (int)g.size());
	int lines = 1;
	for (int i = 1; i < n && i < (int)g.size(); i++)
		if (g[i].y < g[i - 1].y) lines++;
	return lines;
}

static void aircraft_preview()
{
	const float x1 = 667, x2 = 957, y1 = 166, y2 = 428;
	flt_struct& f = flt[0];
	double px = f.dob_x, py = f.dob_y, pz = f.dob_z;
	float the = f.the, psi = f.psi, phi = f.phi;
	f.dob_x = f.dob_y = f.dob_z = 0.0;
	f.the = 0.0f;
	ren.view_xyz[0] = ren.view_xyz[1] = ren.view_xyz[2] = 0.0f;
	ren.basic_the = ren.basic_psi = ren.basic_phi = 0.0f;
	float turn = std::fmod(30.0f * mnw.real_time, 360.0f);
	f.psi = f.phi = turn >= 0.0f ? turn : turn + 360.0f;

	BTN_frame2(15, x1, y1, x2 - x1, y2 - y1, "");
	plot_plane_2D(x1 + 5, y1 + 5, x2 - 5, y2 - 5, 0);
	int k = intround(mnw.real_time * 0.25f);
	int author = k & 1;
	OGL_string(40, x1 + 10, y2 - 15, stl.text[author ? 247 : 248], 275, 100);
	OGL_string(40, x1 + 10, y2 - 25,
	           author ? veh_text(veh[0].author, sizeof veh[0].author) : veh_text(veh[0].descrip, sizeof veh[0].descrip),
	           275, 100);
	// A long path wraps: its first line goes up by the lines that follow, so that the last one
	// sits above the ICAO line instead of on it.
	std::string path = path_for_user(veh_text(veh[0].path, sizeof veh[0].path));
	OGL_string(40, x1 + 10, y1 + 25 + 10.0f * (wrapped_lines(path, 275) - 1), path, 275, 100);
	OGL_string(40, x1 + 10, y1 + 15, veh_text(veh[0].ICAO, sizeof veh[0].ICAO), 275, 100);

	f.dob_x = px, f.dob_y = py, f.dob_z = pz;
	f.the = the, f.psi = psi, f.phi = phi;
	if (BTN_action((x1 + x2) * 0.5f, y1 - 17, 0, 0, stl.text[249])) APPLICATION_handlemenu(300);
}

void util_atm_apt_tim(int mode)
{
	if (mode == 4 || mode == 9) sub_frames(mode);
	if (mode == 9) BTN_bool(447, 270, &mnw.start_qfl, stl.text[94], 0);
	if (mode == 5 || mode == 9) time_section(mode);
	if (mode == 4 || mode == 9) {
		cloud_layers();
		air_fields();
		weather_sliders();
	}
	if ((mode == 2 || mode == 9) && airport_section(mode)) return;
	if (mode == 9) aircraft_preview();
}

// ---------------------------------------------------------------- airport picture

void util_any_apt_plot(int apt, float x1, float y1, float x2, float y2)
{
	if (apt < 0 || apt >= (int)vec_apt.size() || vec_apt[apt].rwy.empty()) return;
	const vec_apt_struct& a = vec_apt[apt];
	float lat_sou = env.lat_sou, lon_wes = env.lon_wes;
	// The origin near the airport keeps its local coordinates small.
	env.lat_sou = (float)intround(a.rwy[0].lat);
	env.lon_wes = (float)intround(a.rwy[0].lon);
	double lo_x = 9.9e9, hi_x = -9.9e9, lo_z = 9.9e9, hi_z = -9.9e9;
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		float lat[4], lon[4], unused[4];
		plot_build_rwy(apt, r, lat, lon, unused, 0);
		for (int c = 0; c < 4; c++) {
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, lat[c], lon[c], a.h);
			lo_x = std::fmin(lo_x, x), hi_x = std::fmax(hi_x, x);
			lo_z = std::fmin(lo_z, z), hi_z = std::fmax(hi_z, z);
		}
	}
	mnw.map_zoom = 100;
	mnw.map_x1_pix = (x1 + x2) * 0.5f;
	mnw.map_y1_pix = (y1 + y2) * 0.5f;
	mnw.map_os_x = (float)((lo_x + hi_x) * 0.5);
	mnw.map_os_z = (float)((lo_z + hi_z) * 0.5);
	// A runway of no extent on a side leaves the other side to set the scale.
	double ex = hi_x - lo_x, ez = hi_z - lo_z;
	double sx = ex > 0.0 ? (x2 - x1) / ex : 1e9, sz = ez > 0.0 ? (y2 - y1) / ez : 1e9;
	double scale = std::fmin(sx, sz);
	mnw.map_pix_per_meter = scale < 1e9 ? (float)(0.9 * scale) : 1.0f;
	plot_build_apt(0, 0, 40, apt, 1, 0);
	mnw.map_zoom = 1;
	env.lat_sou = lat_sou, env.lon_wes = lon_wes;
}

// ---------------------------------------------------------------- windows

void manage_apt()
{
	BTN_fillwin(1, 19);
	util_atm_apt_tim(2);
}

void manage_tim()
{
	BTN_fillwin(1, 19);
	float y = -1;
	BTN_subwin(0, 13, -1, -1, -1, 110, stl.text[405], nullptr, &y);
	BTN_subwin(0, 13, -1, y, -1, -1, stl.text[404], nullptr, nullptr);
	util_atm_apt_tim(5);
}

void manage_qfl()
{
	BTN_fillwin(1, 19);
	util_atm_apt_tim(9);
}
