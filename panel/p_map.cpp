// Moving maps: the area around the aircraft with airports, beacons, VORs, fixes, the GPS target,
// traffic, vessels, weather and the route, under a frame and a compass rose that carry course,
// bearing and heading pointers. The standard maps, the GPS-style map, the weather display and
// the multi-function display all draw here; the option buttons switch the standard maps' layers.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "devices/HL_SOUND.h"
#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_map.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_map.h"
#include "render/hl_radar.h"

void (*MAP_play_sound)(int, float, float) = SOUND_play_buffer;
void (*MAP_radar_plot)(float, float, float, float, float, float, float, float, int, float, float) =
    radar_tex_plot;

namespace {

const float ATLAS = 512.0f;  // atlas positions are texels on a 512-texel scale
const int LIT = 42;

// Whether traffic was alerting when the traffic layer was last drawn: the alert sounds once
// when an alert begins, whichever map draws traffic first.
int o_tcas_alert = 0;

bool powered() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

float round_half_out(float v) { return (float)(long)(v < 0.0f ? v - 0.5f : v + 0.5f); }

float vis_w(int layer) { return ren.tex_dx_vis[NUM_layer_tex(layer)]; }
float vis_h(int layer) { return ren.tex_dy_vis[NUM_layer_tex(layer)]; }

bool gps_style() { return ins_type == 331; }

// A text from a fixed record field, read within the field.
std::string field(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

// Degrees brought into 0..360; exactly 360 stays, and values that are no number read 0.
float wrap360(float a)
{
	if (!std::isfinite(a)) return 0.0f;
	if (a >= 0.0f && a <= 360.0f) return a;
	a = std::fmod(a, 360.0f);
	return a < 0.0f ? a + 360.0f : a;
}

// One quad of the atlas with its corners in drawing order (lower-left, upper-left, upper-right,
// lower-right), positions in window pixels and texture positions in atlas texels.
void atlas_quad(const float x[4], const float y[4], const float s_tx[4], const float t[4])
{
	float s[4];
	for (int i = 0; i < 4; i++) s[i] = s_tx[i] / ATLAS;
	PANEL_quad_win(NUM_layer_tex(3), LIT, x, y, s, t);
}

// Standard layout: glyphs stored a quarter turn in one column; GPS style: upright in a row.
void glyph(float x, float y, int cell, int row)
{
	float px[4] = {x, x, x + 4, x + 4};
	if (gps_style()) {
		int tex = NUM_layer_tex(3);
		float top = ren.tex_dy_tot[tex] > 0.0f ? 0.375f * ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 0.375f;
		float py[4] = {y, y + 12, y + 12, y}, s[4] = {4.0f * cell, 4.0f * cell, 4.0f * cell + 4, 4.0f * cell + 4};
		float t[4] = {0, top, top, 0};
		return atlas_quad(px, py, s, t);
	}
	float a = 456.0f + 6 * row, b = 462.0f + 6 * row, c0 = 4.0f * cell / ATLAS, c1 = (4.0f * cell + 4) / ATLAS;
	float py[4] = {y, y + 6, y + 6, y}, s[4] = {b, a, a, b}, t[4] = {c0, c0, c1, c1};
	atlas_quad(px, py, s, t);
}

struct symbol_cell {
	int kind, col, row;
};

// Standard atlas cells (16 texels square) by column and row; GPS-style cells by number (row -1).
const symbol_cell STANDARD[9] = {{1, 1, 8},  {2, 0, 5},  {3, 1, 6},  {11, 3, 5}, {21, 0, 2},
                                 {22, 1, 2}, {23, 2, 2}, {24, 3, 2}, {25, 0, 7}};
const symbol_cell GPS[5] = {{21, 0, -1}, {1, 2, -1}, {3, 3, -1}, {2, 4, -1}, {11, 9, -1}};

const symbol_cell* find_cell(int kind)
{
	const symbol_cell* table = gps_style() ? GPS : STANDARD;
	int n = gps_style() ? 5 : 9;
	for (int i = 0; i < n; i++)
		if (table[i].kind == kind) return &table[i];
	return nullptr;
}

void symbol_quad(const symbol_cell& c, float px, float py)
{
	if (gps_style()) {
		int tex = NUM_layer_tex(3);
		float top = ren.tex_dy_tot[tex] > 0.0f ? 24.0f / ren.tex_dy_tot[tex] : 0.0f;
		float s0 = 212.0f + 12 * c.col, s1 = s0 + 12;
		float x[4] = {px - 6, px - 6, px + 6, px + 6}, y[4] = {py - 12, py + 12, py + 12, py - 12};
		float s[4] = {s0, s0, s1, s1}, t[4] = {0, top, top, 0};
		return atlas_quad(x, y, s, t);
	}
	float s0 = 392.0f + 16 * c.col, t0 = (144.0f + 16 * c.row) / ATLAS, t1 = t0 + 16.0f / ATLAS;
	float x[4] = {px - 8, px - 8, px + 8, px + 8}, y[4] = {py - 8, py + 8, py + 8, py - 8};
	float s[4] = {s0, s0, s0 + 16, s0 + 16}, t[4] = {t0, t1, t1, t0};
	atlas_quad(x, y, s, t);
}

// The label of a symbol: names by range (every range on the GPS-style map), traffic's height
// in hundreds of feet; records outside their lists have none.
std::string label_of(int kind, int index, float range_nm)
{
	bool all = gps_style();
	switch (kind) {
	case 1:
		if (index >= 0 && index < (int)vec_apt.size())
			return field(vec_apt[index].apt_id, sizeof vec_apt[index].apt_id);
		return "";
	case 2: case 3:
		if ((all || range_nm < 80.0f) && index >= 0 && index < (int)vec_nav.size())
			return field(vec_nav[index].nav_id, sizeof vec_nav[index].nav_id);
		return "";
	case 11:
		if ((all || range_nm < 40.0f) && index >= 0 && index < (int)vec_fix.size())
			return field(vec_fix[index].fix_name, sizeof vec_fix[index].fix_name);
		return "";
	case 21: case 22: case 23: case 24:
		if (all) return "";  // the GPS-style map's kind 21 is the aircraft itself
		return std::to_string(index / 100);
	}
	return "";
}

// ---- The map's geometry of one slot --------------------------------------------------------

struct map_frame {
	int mode = 0;
	bool hsi = false;                 // the HSI style holds
	float L = 0, R = 0, B = 0, T = 0;  // the box in units, before the offset
	float range = 10.0f;
	float ox = 0, oy = 0;             // aircraft offset, units
	int frame_cell = -1, rose_cell = -1;
	float left = 0, right = 0, bottom = 0, top = 0, k = 0;  // pixels from the aircraft; px per m
	float U = 0, M = 0, track = 0;   // map-up true and magnetic, blended track
	bool wxr = false, tcas = false, apt = false, fix = false, vor = false, ndb = false;
};

bool standard_kind(int k) { return (k >= 185 && k <= 187) || (k >= 371 && k <= 373); }

int origin_move(int k)
{
	switch (k) {
	case 185: return 47;
	case 186: return -27;
	case 187: return -7;
	case 371: return 12;
	case 372: return 7;
	case 373: return -5;
	}
	return 0;
}

// Mode, box, range and layers of the slot's kind; false for a kind that is no map.
bool set_up(map_frame& f)
{
	int k = ins_type;
	if (standard_kind(k)) {
		float w = vis_w(1) / 6.0f, h = vis_h(1) / 2.0f;
		f.mode = nav.map_mode;
		f.L = -w, f.R = w, f.B = -h, f.T = h;
		f.range = MAP_range_nm(nav.map_range_sel);
		f.hsi = nav.map_mode_is_HSI != 0 && f.mode != 2 && f.mode != 4;
		bool on = !f.hsi;
		f.wxr = on && nav.EFIS_wxr, f.tcas = on && nav.EFIS_tcas, f.apt = on && nav.EFIS_apt;
		f.fix = on && nav.EFIS_fix, f.vor = on && nav.EFIS_vor, f.ndb = on && nav.EFIS_ndb;
	} else if (k == 331) {
		f.mode = nav.arg_mode;
		f.L = -45, f.R = 20, f.B = -43, f.T = 43, f.range = 10.0f;
		f.apt = f.fix = f.vor = f.ndb = true;
	} else if (k == 333) {
		f.mode = 10;
		f.L = -41, f.R = 41, f.B = -43, f.T = 43, f.range = 40.0f;
		f.wxr = true;
	} else if (k == 612) {
		float w = vis_w(1) / 2.0f, h = vis_h(1) / 2.0f;
		f.mode = 2;
		f.L = -w, f.R = w, f.B = -h, f.T = h, f.range = 40.0f;
		f.wxr = f.tcas = f.apt = true;
	} else {
		return false;
	}
	return true;
}

// Aircraft offset, frame and rose cells of the mode (or the HSI style).
void offsets(map_frame& f)
{
	int k = ins_type, m = f.mode;
	if (k == 612) {
		f.frame_cell = f.rose_cell = 0;
	} else if (f.hsi) {
		f.ox = cus_dat_3[k], f.oy = cus_dat_4[k], f.frame_cell = 1, f.rose_cell = 1;
	} else if (m >= 0 && m <= 3) {
		f.ox = cus_dat_1[k], f.oy = cus_dat_2[k], f.frame_cell = 0, f.rose_cell = 0;
	} else if (m == 4) {
		f.ox = cus_dat_3[k], f.oy = cus_dat_4[k], f.frame_cell = 2;
	} else if (m == 7 || m == 9) {
		f.ox = -13, f.oy = -5;
	} else if (m == 8) {
		f.ox = -13, f.oy = -30;
	} else if (m == 10) {
		f.ox = 0, f.oy = -30;
	}
	if (!std::isfinite(f.ox)) f.ox = 0.0f;
	if (!std::isfinite(f.oy)) f.oy = 0.0f;
}

// Map-up: heading, north in plan mode, and in the track modes the heading blended into the
// flight-path track from 1 to 2 m/s (the shorter way round).
void map_up(map_frame& f)
{
	float psi = flt[0].psi, d = flt[0].h_path - psi;
	if (!std::isfinite(d)) d = 0.0f;
	d = std::fmod(d, 360.0f);
	if (d > 180.0f) d -= 360.0f;
	if (d < -180.0f) d += 360.0f;
	f.track = psi + fltlim(flt[0].V_msc - 1.0f, 0.0f, 1.0f) * d;
	f.U = f.mode == 4 ? 0.0f : ((f.mode == 2 || f.mode == 3) ? f.track : psi);
	f.M = wrap360(f.U + env.mag_var);
}

// ---- Symbols --------------------------------------------------------------------------------

struct symbol_pass {
	const map_frame& f;
	double ax, az;
	void at(int kind, int index, double x, double z) const
	{
		HS_plot_ico(kind, index, (float)x, (float)z, f.left, f.bottom, f.right, f.top, f.range, f.k, f.U);
	}
	// A database position by the flat conversion about the centre of the loaded region.
	void at_latlon(int kind, int index, double lat, double lon) const
	{
		int p = intlim(env.planet, 0, 1);
		double lat0 = env.lat_sou + lat_secs_os[p], lon0 = env.lon_wes + lon_secs_os[p];
		double P = con.planet_deg_mtrs;
		at(kind, index, (lon - lon0) * P * std::cos(lat * con.degtorad) - ax, (lat0 - lat) * P - az);
	}
	void airport(int i) const
	{
		if (i < 0 || i >= (int)vec_apt.size() || vec_apt[i].rwy.empty()) return;
		at_latlon(1, i, vec_apt[i].rwy[0].lat, vec_apt[i].rwy[0].lon);
	}
	void navaid(int kind, int i) const
	{
		if (i >= 0 && i < (int)vec_nav.size()) at_latlon(kind, i, vec_nav[i].lat, vec_nav[i].lon);
	}
	void fix(int i) const
	{
		if (i >= 0 && i < (int)vec_fix.size()) at_latlon(11, i, vec_fix[i].lat, vec_fix[i].lon);
	}
};

bool in_list(int i, size_t n) { return i >= 0 && (size_t)i < n; }

// Other aircraft with their proximity pictures and the alert, then the vessels.
void traffic(const symbol_pass& p)
{
	bool alert = false;
	const flt_struct& me = flt[0];
	for (int i = 1;; i++) {
		int n = intlim(VLPGetNumberPlanesToHandle(stg.numacf, 0), 0, intlim(stg.numacf, 0, ACF_MAX));
		if (i >= n) break;
		double dx = flt[i].dob_x - me.dob_x, dz = flt[i].dob_z - me.dob_z;
		double dh = (flt[i].dob_y - me.dob_y) * con.mtrstoft;
		double d = std::sqrt(dx * dx + dz * dz) * con.mtrstonm;
		if (!std::isfinite(dh) || !std::isfinite(d)) continue;
		bool prox = std::fabs(dh) < 500.0 && d < 4.0;
		if (std::fabs(dh) < 100.0 && d < 1.0 && me.onground_any == 0) alert = true;
		int kind = prox ? 22 : 21;
		if (dh <= 0.0) kind = prox ? 24 : 23;
		p.at(kind, (int)fltlim((float)dh, -1e9f, 1e9f), dx, dz);
	}
	if (alert && o_tcas_alert == 0) MAP_play_sound(70, 1.0f, 1.0f);
	o_tcas_alert = alert;
	for (int j = 0; j < 2; j++) p.at(25, 0, env.boat_x[j] - p.ax, env.boat_z[j] - p.az);
}

// The labels give way as on the map windows: held while the symbols are drawn, then placed
// inside the box clear of each other and of the aircraft symbol at the origin (its triangle
// in the frame art, or the GPS-style map's own symbol), the nearer to the aircraft first.
void labels_begin(const map_frame& f)
{
	float s = ins_size > 0.0f ? ins_size : 1.0f, ax = mnw.win_x, ay = mnw.win_y;
	// The GPS-style map's readouts cover the top 10 units of its box.
	float top = f.top - (ins_type == 331 ? 11.0f * s : 0.0f);
	MAP_labels_begin({ax + f.left, ay + f.bottom, ax + f.right, ay + top}, ax, ay);
	// The GPS-style map's cross is inked in the middle 13 by 15 texels of its 12 by 24 cell.
	float hw = gps_style() ? 7.0f : 6.0f * s, hh = gps_style() ? 8.0f : 8.0f * s;
	MAP_label_keep_clear({ax - hw, ay - hh, ax + hw, ay + hh});
}

void symbols(const map_frame& f)
{
	symbol_pass p{f, flt[0].dob_x, flt[0].dob_z};
	PANEL_batch_begin();
	labels_begin(f);
	bool gps_apt = f.apt && nav.gps_type == 1 && in_list(nav.gps_apt_index, vec_apt.size());
	if (f.apt)
		for (int i = 0; i <= apt_lcl_max && i < 300; i++) {
			int w = apt_lcl_to_wrl[i];
			if (!in_list(w, vec_apt.size()) || vec_apt[w].apt_type != 1) continue;
			if (gps_apt && w == nav.gps_apt_index) continue;
			p.airport(w);
		}
	if (ins_type == 331) p.at_latlon(21, 0, flt[0].dob_lat, flt[0].dob_lon);
	bool nav_target = in_list(nav.gps_use_index, vec_nav.size());
	if (f.ndb && nav.gps_type == 2 && nav_target) p.navaid(2, nav.gps_ndb_index);
	if (f.vor && nav.gps_type == 3 && nav_target) p.navaid(3, nav.gps_vor_index);
	if (f.fix && nav.gps_type == 11 && in_list(nav.gps_use_index, vec_fix.size())) p.fix(nav.gps_fix_index);
	if (gps_apt) p.airport(nav.gps_apt_index);
	if (f.ndb)
		for (int i = 0; i <= ndb_lcl_max && i < 300; i++) p.navaid(2, ndb_lcl_to_wrl[i]);
	if (f.vor)
		for (int i = 0; i <= vor_lcl_max && i < 300; i++) p.navaid(3, vor_lcl_to_wrl[i]);
	if (f.fix)
		for (int i = 0; i <= fix_lcl_max && i < 1200; i++) p.fix(fix_lcl_to_wrl[i]);
	if (f.tcas) traffic(p);
	MAP_labels_end();
	PANEL_batch_end();
}

// ---- Route, weather, pointers and readouts --------------------------------------------------

bool empty_entry(int i) { return std::fabs(nav.fms_lat[i]) < 0.01f && std::fabs(nav.fms_lon[i]) < 0.01f; }

// A route point in pixels from the aircraft symbol on the turned map.
void route_point(const map_frame& f, double lat, double lon, float* px, float* py)
{
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, flt[0].dob_ele);
	x -= flt[0].dob_x, z -= flt[0].dob_z;
	double u = f.U * con.degtorad, rx = x * std::cos(u) + z * std::sin(u), rz = z * std::cos(u) - x * std::sin(u);
	*px = (float)(rx * f.k), *py = (float)(-rz * f.k);
}

// Legs from the active entry on; each leg starts at the last filled entry before its end, or
// at the aircraft when there is none.
void route(const map_frame& f)
{
	int from = intlim(nav.fms_disp_index, 0, 99);
	for (int i = from; i < 100; i++) {
		if (empty_entry(i)) continue;
		int a = i - 1;
		while (a >= 0 && empty_entry(a)) a--;
		float x1, y1, x2, y2;
		if (a < 0) route_point(f, flt[0].dob_lat, flt[0].dob_lon, &x1, &y1);
		else route_point(f, nav.fms_lat[a], nav.fms_lon[a], &x1, &y1);
		route_point(f, nav.fms_lat[i], nav.fms_lon[i], &x2, &y2);
		PANEL_line(51, 1.0f, x1, y1, x2, y2);
	}
}

void weather(const map_frame& f)
{
	float ax = (float)flt[0].dob_x, az = (float)flt[0].dob_z, k = f.k;
	float gx = ren.cld_buc00_origin_x, gz = ren.cld_buc00_origin_z;
	float DX = ren.all_bucs_dx, DZ = ren.all_bucs_dz;
	// Without a recorder of its own a test draws no radar picture: there is no GL to draw on.
	if (PANEL_recorder && MAP_radar_plot == radar_tex_plot) return;
	MAP_radar_plot(f.left, f.bottom, f.right, f.top, (gx - ax) * k, (az - gz) * k, (gx + DX - ax) * k,
	               (az - gz + DZ) * k, LIT, 1.0f, -f.U);
}

// The receiver entry of the course source, or -1 when the source is none of NAV1, NAV2, GPS.
int course_entry()
{
	int s = nav.HSIsel;
	if (s < 0 || s > 2) return -1;
	return s == 2 ? 4 : s;
}

void pointer(int cell, float ang, float x = 0.0f, float y = 0.0f) { plot_ins_overlay(x, y, ang, cell, 36, 1, 1, 3); }

void course(int b, float M)
{
	int e = course_entry();
	if (e < 0) return;
	float rel = M - nav.OBS_mag[e], dev = nav.hdef_dots[e] * 14.0f;
	pointer(b + 2, 90.0f - rel);
	if (nav.ntf[e] == 1) pointer(b + 3, -rel);
	if (nav.ntf[e] == 2) pointer(b + 4, -rel);
	pointer(b, -rel);
	if (nav.HSIsel == 2 || nav.nav_type[nav.HSIsel] != 0) {
		float r = rel * con.degtorad;
		pointer(b + 1, -rel, std::cos(r) * dev, std::sin(r) * dev);
	}
}

void pointers(const map_frame& f, int b)
{
	float ax = (float)flt[0].dob_x, az = (float)flt[0].dob_z, psi = flt[0].psi;
	// Pointer 1 follows NAV1 or ADF1, pointer 2 NAV2 or ADF2, by the two source selectors.
	const int sel[4] = {nav.EFIS_1_sel, nav.EFIS_2_sel, nav.EFIS_1_sel, nav.EFIS_2_sel};
	for (int r = 0; r < 4; r++) {
		if (nav.nav_type[r] == 0 || sel[r] != (r < 2 ? 2 : 0)) continue;
		float brg = std::atan2(nav.X_nav[r] - ax, az - nav.Z_nav[r]) * con.radtodeg;
		pointer(b + 5 + r, brg - psi);
	}
	pointer(b + 9, nav.hdg_hold_mag - f.M);
	pointer(b + 10, nav.hdg_hold_mag - f.M);
	if (f.mode == 2 || f.mode == 3) pointer(b + 11, psi - f.U);
	else pointer(b + 12, f.track - f.U);
}

// One readout of the GPS-style map: `places` digits, each with its row and the least value n
// may have for a 0 in that place to show; the period before the last place when `tenth`.
void readout(float x0, float y0, float value, int places, const int rows[], const int shown_from[], bool tenth)
{
	int tex = NUM_layer_tex(4);
	float s = ins_size, w = vis_w(4) / 16.0f * s;
	float pen = round_half_out(mnw.win_x + x0 * s), y = round_half_out(mnw.win_y + y0 * s);
	if (!std::isfinite(value)) value = 0.0f;
	long n = (long)fltlim(std::fabs(value) * (tenth ? 10.0f : 1.0f), 0.0f, 1e9f);
	PANEL_digits_begin(tex, LIT);
	if (value < 0.0f && n > 0) NUM_plot_dig_INLOOP(pen - w, y, (int)NUM_dash, 0, tex, 3);
	long place = 1;
	for (int i = 1; i < places; i++) place *= 10;
	for (int i = 0; i < places; i++, place /= 10) {
		if (tenth && i == places - 1) {
			NUM_plot_dig_INLOOP(pen, y, (int)NUM_period, 0, tex, 3);
			pen += w;
		}
		int d = (int)(n / place % 10);
		bool blank = d == 0 && n < shown_from[i];
		NUM_plot_dig_INLOOP(pen, y, blank ? (int)NUM_lead_zero : d, rows[i], tex, 3);
		pen += w;
	}
	PANEL_digits_end();
}

void gps_readouts(const map_frame& f)
{
	float y0 = (f.T - f.oy) - 4.0f;
	const int dist_rows[4] = {3, 2, 1, 0}, dist_from[4] = {10000, 1000, 100, 10};
	const int rows[3] = {2, 1, 0}, from[3] = {1000, 100, 10};
	readout(-35, y0, nav.dme_dist_nm[4], 4, dist_rows, dist_from, true);
	readout(-6, y0, wrap360(nav.gps_crnt_course_true + env.mag_var), 3, rows, from, false);
	readout(12, y0, flt[0].V_msc * con.msctokts, 3, rows, from, false);
}

// The magnetic map-up in three digits from the atlas, stored a quarter turn.
void heading_digits(float M)
{
	float s = ins_size;
	int h = (int)M;
	const int digit[3] = {h / 100 % 10, h / 10 % 10, h % 10};
	float x0 = round_half_out(mnw.win_x - 9.0f * s), y0 = round_half_out(mnw.win_y + vis_h(4) / 2.0f - 15.0f * s);
	PANEL_batch_begin();
	for (int i = 0; i < 3; i++) {
		float x = x0 + 6.0f * s * i, a = 458.0f + 12 * i, b = 470.0f + 12 * i;
		float t0 = (226.0f + 6 * digit[i]) / ATLAS, t1 = (232.0f + 6 * digit[i]) / ATLAS;
		float px[4] = {x, x, x + 6 * s, x + 6 * s}, py[4] = {y0, y0 + 12 * s, y0 + 12 * s, y0};
		float st[4] = {b, a, a, b}, t[4] = {t0, t0, t1, t1};
		atlas_quad(px, py, st, t);
	}
	PANEL_batch_end();
}

void mode_buttons()
{
	const float ys[3] = {24, 7, -10};
	for (int i = 0; i < 3; i++) {
		if (but_mouse_region(42 - 7, ys[i] - 7, 42 + 7, ys[i] + 7, 0)) nav.arg_mode = 7 + i;
		plot_ins_overlay(42, ys[i], 0, nav.arg_mode == 7 + i ? 1 : 0, 2, 1, 0, 1);
	}
}

// Everything inside the map box, clipped to it.
void clipped(const map_frame& f)
{
	float s = ins_size > 0.0f ? ins_size : 1.0f;
	PANEL_clip(f.left / s, f.bottom / s, (f.right - f.left) / s, (f.top - f.bottom) / s);
	if (ins_type == 333) {
		plot_ins_overlay(0, 0, flt[0].psi - f.U, 0, 1, 1, 1, 2);
		return PANEL_clip_end();
	}
	symbols(f);
	if (f.mode != 10 && !(f.hsi && (f.mode == 1 || f.mode == 3))) route(f);
	bool mfd = ins_type == 612;
	if (ins_type == 331) plot_ins_overlay(0, (f.T - f.oy) - 5.0f, 0, 0, 1, 1, 0, 2);
	if (f.frame_cell >= 0) plot_ins_overlay(-f.ox, -f.oy, 0, f.frame_cell, mfd ? 1 : 3, 1, 0, 1);
	if (f.rose_cell >= 0) plot_ins_overlay(0, 0, -f.M, f.rose_cell, mfd ? 1 : 2, 1, 1, 2);
	if (ins_type == 331) gps_readouts(f);
	int b = f.hsi ? 14 : 0;
	if (f.mode == 0 || f.mode == 1) course(b, f.M);
	if (f.mode >= 0 && f.mode <= 3) pointers(f, b);
	PANEL_clip_end();
}

}  // namespace

int MAP_glyph_cell(char c)
{
	if (c >= '0' && c <= '9') return 1 + (c - '0');
	if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
	static const char marks[] = "%()-_+=|:<.>,/`*";
	for (int i = 0; marks[i]; i++)
		if (marks[i] == c) return 37 + i;
	return 0;
}

float MAP_range_nm(int sel)
{
	static const float ranges[7] = {10, 20, 40, 80, 160, 320, 640};
	return sel >= 0 && sel <= 6 ? ranges[sel] : 10.0f;
}

void MAP_reset_memory() { o_tcas_alert = 0; }

void HS_plot_str(float x, float y, const std::string& text, int row)
{
	for (char c : text) {
		glyph(x, y, MAP_glyph_cell(c), row);
		x += 4.0f;
	}
}

void HS_plot_ico(int kind, int index, float x, float z, float box_left, float box_bottom,
                 float box_right, float box_top, float range_nm, float scale, float map_up)
{
	float h = -map_up * con.degtorad;
	float sx = (x * std::cos(h) - z * std::sin(h)) * scale, sy = -(z * std::cos(h) + x * std::sin(h)) * scale;
	if (!(box_left <= sx && sx <= box_right && box_bottom <= sy && sy <= box_top)) return;
	float px = round_half_out(mnw.win_x + sx), py = round_half_out(mnw.win_y + sy);
	const symbol_cell* c = find_cell(kind);
	if (!c) {
		string path = ins_type >= 0 && ins_type < INS_KIND_MAX ? ins_path[ins_type] : "";
		__MACIBM_alert(0, "Bad nav type for map!", "", "", path, 17, "p_map", __LINE__);
		return;
	}
	symbol_quad(*c, px, py);
	std::string label = label_of(kind, index, range_nm);
	if (label.empty()) return;
	// Centred under the symbol by preference, else above it, on its right or on its left.
	float w = 4.0f * label.size(), tall = gps_style() ? 12.0f : 6.0f, half = gps_style() ? 6.0f : 8.0f;
	const float at[4][2] = {{px - 0.5f * w, py - 11.0f}, {px - 0.5f * w, py + half + 1.0f},
	                        {px + half + 1.0f, py - 0.5f * tall}, {px - half - 1.0f - w, py - 0.5f * tall}};
	std::vector<map_box> places;
	for (const auto& a : at) places.push_back({a[0], a[1], a[0] + w, a[1] + tall});
	int rank = kind == 1 ? MAP_RANK_AIRPORT : kind == 3 ? MAP_RANK_VOR : kind == 2 ? MAP_RANK_NDB
	                                        : kind == 11 ? MAP_RANK_FIX : MAP_RANK_STATION;
	MAP_label_hold(rank, px, py, places, [=](int k) { HS_plot_str(places[(size_t)k].x0, places[(size_t)k].y0, label, 0); });
}

void update_EFIS_map()
{
	if (!powered() || flt[0].fail_stat[8] == 6) return;
	mnw.win_y += origin_move(ins_type);
	if (ins_type == 331) mode_buttons();
	map_frame f;
	if (!set_up(f)) return;
	offsets(f);
	float s = ins_size;
	f.left = (f.L - f.ox) * s, f.right = (f.R - f.ox) * s;
	f.bottom = (f.B - f.oy) * s, f.top = (f.T - f.oy) * s;
	mnw.win_x += f.ox * s, mnw.win_y += f.oy * s;  // from here the origin is the aircraft symbol
	f.k = f.top / (f.range * con.nmtomtrs);
	map_up(f);
	if (f.wxr) weather(f);
	clipped(f);
	if (ins_type == 331 || ins_type == 333 || f.mode == 4) return;
	int rose = f.rose_cell == 1 ? 1 : 0;
	int bezel = (f.mode == 2 || f.mode == 3) ? (rose ? 2 : 0) : (rose ? 3 : 1);
	plot_ins_overlay(0, 0, 0, bezel, ins_type == 612 ? 2 : 4, 1, 0, 4);
	heading_digits(f.M);
}

void update_EFIS_mode()
{
	if (!powered()) return;
	int* sw[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
	for (int i = 0; i < 6; i++) {
		float x = -50.0f + 20.0f * i, y = -1.0f;
		if (but_mouse_region(x - 7, y - 7, x + 7, y + 7, 0)) *sw[i] = *sw[i] == 0 ? 1 : 0;
		plot_ins_overlay(x, y, 0, *sw[i], 2, 1, 0, 1);
	}
}

void update_glass_MFD()
{
	if (powered()) update_EFIS_map();
}
