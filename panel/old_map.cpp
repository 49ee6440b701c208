// The legacy moving map (tall and short display maps, the pathway display's map page, the small
// three-page map and the weather radar) and the strip of buttons that switches its layers.
#include <cmath>
#include <cstring>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_glass.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_text.h"
#include "panel/p_map.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_radar.h"

float lat_ref = 0.0f, lon_ref = 0.0f, psi_rotation = 0.0f;

namespace {

const float kTex = 1.0f / 512.0f;
const float kCell = 0.02734375f;  // 14 texels of the 512-texel atlas

// The traffic alert of the last pass that ran the traffic step: the alert sounds once when an
// encounter begins, whichever legacy map draws traffic first.
int o_tcas_alert = 0;

bool display_map(int k) { return (k >= 185 && k <= 187) || (k >= 371 && k <= 373); }
bool powered() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

// A text of a fixed record field, never read past the field.
size_t field_len(const char* s, size_t n) { return strnlen(s, n); }

struct map_geom {
	float s = 1.0f;
	float range = 10.0f;
	float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
	int mode = 6;
	float off_x = 0, off_y1 = 0, off_y2 = 0, psi_map = 0, psi_acf = 0;
	float xp = 0, yp = 0, ppm = 0;
	int color = 43;
};

// Window of the kind in slot units (before scaling): left, bottom, width, height.
void window_of(int k, float w[4])
{
	static const struct {
		int kind;
		float x, y, dx, dy;
	} tab[] = {{185, -95, -115, 190, 230}, {186, -95, -120, 190, 230}, {187, -95, -135, 190, 230},
	           {371, -95, -75, 190, 160},  {372, -95, -80, 190, 160},  {373, -95, -95, 190, 160},
	           {191, -111, -118, 222, 256}, {331, -40, -40, 63, 80},   {333, -43, -45, 86, 89}};
	w[0] = -95, w[1] = -115, w[2] = 190, w[3] = 230;
	for (const auto& e : tab)
		if (e.kind == k) w[0] = e.x, w[1] = e.y, w[2] = e.dx, w[3] = e.dy;
}

map_geom geometry(int k)
{
	map_geom g;
	g.s = ins_size;
	g.range = MAP_range_nm(nav.map_range_sel);
	float w[4];
	window_of(k, w);
	g.x1 = w[0] * g.s, g.y1 = w[1] * g.s, g.x2 = g.x1 + w[2] * g.s, g.y2 = g.y1 + w[3] * g.s;
	g.mode = k == 331 ? nav.arg_mode : 6;
	// A page number from nowhere (saved preferences, a datagram) shows the "EN" page's layout.
	if (g.mode < 6 || g.mode > 9) g.mode = 8;
	float H = g.y2 - g.y1;
	g.off_x = (g.x2 - g.x1) * 0.5f;
	float lo = g.mode == 8 ? 0.25f : (g.mode == 6 ? 0.15f : 0.5f);
	g.off_y1 = lo * H, g.off_y2 = (1.0f - lo) * H;
	g.psi_map = g.mode == 9 ? 0.0f : flt[0].psi;
	g.psi_acf = g.mode == 9 ? flt[0].psi : 0.0f;
	g.xp = g.x1 + g.off_x, g.yp = g.y1 + g.off_y1;
	g.ppm = g.off_y2 / (g.range * con.nmtomtrs);
	g.color = k == 331 ? 44 : 43;
	return g;
}

// A ground offset (metres east and south of the aircraft) on the map.
void project(const map_geom& g, double dx, double dz, float* X, float* Y)
{
	float r = 360.0f - g.psi_map;
	*X = g.xp + g.ppm * rx3d((float)dx, (float)dz, r);
	*Y = g.yp - g.ppm * rz3d((float)dx, (float)dz, r);
}

// A plan point or runway end: its position at the aircraft's elevation.
void project_plan(const map_geom& g, double lat, double lon, float* X, float* Y, double* px = nullptr,
                  double* pz = nullptr)
{
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, flt[0].dob_ele);
	if (px) *px = x, *pz = z;
	project(g, x - flt[0].dob_x, z - flt[0].dob_z, X, Y);
}

// ---- kind 331's page and range buttons ----

void small_map_buttons()
{
	float s = ins_size;
	if (OLD_but_mouse_region(31, 22, 45, 36, 0)) nav.arg_mode = 7;
	if (OLD_but_mouse_region(31, 7, 45, 21, 0)) nav.arg_mode = 8;
	if (OLD_but_mouse_region(31, -8, 45, 6, 0)) nav.arg_mode = 9;
	if (OLD_but_mouse_region(31, -25, 45, -11, 0)) nav.map_range_sel = intlim(nav.map_range_sel - 1, 0, 6);
	if (OLD_but_mouse_region(31, -39, 45, -25, 0)) nav.map_range_sel = intlim(nav.map_range_sel + 1, 0, 6);
	static const char* label[3] = {"DP", "EN", "AR"};
	for (int p = 7; p <= 9; p++) {
		float y = (23.0f - 15.0f * (p - 7)) * s;
		bool on = nav.arg_mode == p;
		OLD_fill(on ? 56 : 67, 1.0f, 32 * s, y, 13 * s, 12 * s);
		OLD_text(on ? 44 : 56, 34 * s, y + 2, label[p - 7], 9999, 110);
	}
}

// ---- weather, rose and pointers ----

// Runs f with the drawing origin moved to the aircraft point.
template <class F> void at_aircraft(const map_geom& g, F f)
{
	float wx = mnw.win_x, wy = mnw.win_y;
	mnw.win_x += g.xp, mnw.win_y += g.yp;
	f();
	mnw.win_x = wx, mnw.win_y = wy;
}

void weather(const map_geom& g)
{
	// Without a recorder of its own a test draws no radar picture: there is no GL to draw on.
	if (OLD_recorder && MAP_radar_plot == radar_tex_plot) return;
	float ax = flt[0].dob_x - ren.cld_buc00_origin_x, az = flt[0].dob_z - ren.cld_buc00_origin_z;
	float k = g.ppm;
	at_aircraft(g, [&] {
		MAP_radar_plot(g.x1 - g.xp, g.y1 - g.yp, g.x2 - g.xp, g.y2 - g.yp, -ax * k, az * k,
		               (ren.all_bucs_dx - ax) * k, (az + ren.all_bucs_dz) * k, 42, 1.0f, -g.psi_map);
	});
}

void rose_and_pointers(const map_geom& g)
{
	float s = g.s, top = g.off_y2;
	if (mnw.tex_res >= 3) OLD_plot_DG(g.psi_map + env.mag_var, 3, 1);
	OLD_line(43, 1.0f, 0, 0, 0, top);
	OLD_text(g.color, -2, 0.75f * top - 3, "-", 9999, 110);
	OLD_text(g.color, -2, 0.5f * top - 3, "-   nm", 9999, 110);
	OLD_text(g.color, -2, 0.25f * top - 3, "-", 9999, 110);
	OLD_number(g.color, 4, 0.5f * top - 3, g.range * 0.5f, 3, 0, 0, 110);
	float b = (nav.hdg_hold_mag - flt[0].psi_ind_mag[1]) * con.degtorad;
	OLD_line(45, 0.75f, 0, 0, top * std::sin(b), top * std::cos(b));
	static const struct {
		int entry, sel, head, tail;
	} ptr[4] = {{0, 2, 61, 62}, {1, 2, 63, 64}, {2, 0, 65, 66}, {3, 0, 67, 68}};
	for (const auto& p : ptr) {
		int sel = p.entry == 0 || p.entry == 2 ? nav.EFIS_1_sel : nav.EFIS_2_sel;
		if (nav.nav_type[p.entry] == 0 || sel != p.sel) continue;
		float a = std::atan2(nav.X_nav[p.entry] - (float)flt[0].dob_x, (float)flt[0].dob_z - nav.Z_nav[p.entry]) -
		          flt[0].psi * con.degtorad;
		float x = top * std::sin(a), y = top * std::cos(a), deg = a / con.degtorad;
		OLD_plot_INS_needle(x / s, y / s, deg, p.head);
		OLD_plot_INS_needle(-x / s, -y / s, deg, p.tail);
	}
}

bool empty_entry(int i) { return !(std::fabs(nav.fms_lat[i]) > 0.01f || std::fabs(nav.fms_lon[i]) > 0.01f); }

void route(const map_geom& g)
{
	for (int i = intlim(nav.fms_next_index, 0, 99); i <= 99; i++) {
		if (empty_entry(i)) continue;
		float X1, Y1, X2, Y2;
		if (i == 0) project_plan(g, flt[0].dob_lat, flt[0].dob_lon, &X1, &Y1);
		else project_plan(g, nav.fms_lat[i - 1], nav.fms_lon[i - 1], &X1, &Y1);
		project_plan(g, nav.fms_lat[i], nav.fms_lon[i], &X2, &Y2);
		OLD_line(51, 1.0f, X1, Y1, X2, Y2);
	}
}

// ---- the symbol batch ----

struct batch {
	const map_geom& g;
	int tex;
	// One 14-texel symbol cell centred on window point (u, v).
	void quad(float u, float v, float s0, float t0) const
	{
		float X[4] = {u - 7, u - 7, u + 7, u + 7}, Y[4] = {v - 7, v + 7, v + 7, v - 7};
		float S[4] = {s0, s0, s0 + kCell, s0 + kCell}, T[4] = {t0, t0 + kCell, t0 + kCell, t0};
		if (OLD_recorder) {
			OLD_rec r{};
			r.kind = OLD_QUAD, r.tex = tex, r.color = g.color, r.alpha = 1.0f;
			for (int i = 0; i < 4; i++) r.x[i] = X[i], r.y[i] = Y[i], r.s[i] = S[i], r.t[i] = T[i];
			OLD_recorder->push_back(r);
			return;
		}
		for (int i = 0; i < 4; i++) {
			glTexCoord2f(S[i], T[i]);
			glVertex2f(X[i], Y[i]);
		}
	}
	// A database symbol at lat/lon, with its identifier (of at most n characters) when given.
	void symbol(double lat, double lon, float s0, float t0, const char* id, size_t n) const
	{
		double P = con.planet_deg_mtrs;
		double dx = (lon - lon_ref) * P * std::cos(lat * con.degtorad) - flt[0].dob_x;
		double dz = (lat_ref - lat) * P - flt[0].dob_z;
		float r = psi_rotation;
		float X = g.xp + g.ppm * rx3d((float)dx, (float)dz, r);
		if (!fltrange(X, g.x1, g.x2)) return;  // culled on X before Y is worked out
		float Y = g.yp - g.ppm * rz3d((float)dx, (float)dz, r);
		if (!OLD_in_efis(g.x1, g.y1, g.x2, g.y2, X, Y)) return;
		float u = (float)intround(X + mnw.win_x), v = (float)intround(Y + mnw.win_y);
		quad(u, v, s0, t0);
		if (!id) return;
		size_t len = field_len(id, n);
		float x = u - 3.0f * (float)len;
		for (size_t c = 0; c < len; c++, x += 6) OLD_OGL_char(x, v - 15, (unsigned char)id[c], 110);
	}
};

const float NDB_S = 0.109375f, NDB_T = 0.451171875f, VOR_S = 0.080078125f, VOR_T = 0.419921875f;
const float FIX_S = 0.080078125f, FIX_T = 0.451171875f, APT_S = 0.109375f, APT_T = 0.419921875f;

bool in_list(int i, size_t n) { return i >= 0 && (size_t)i < n; }

// The destination airport, when the GPS points at one that the airport list holds.
int destination_airport()
{
	if (nav.gps_type != 1 || !in_list(nav.gps_apt_index, vec_apt.size())) return -1;
	return nav.gps_apt_index;
}

void navaid(const batch& b, int w, float s0, float t0, bool ids)
{
	if (!in_list(w, vec_nav.size())) return;
	const vec_nav_struct& n = vec_nav[w];
	b.symbol(n.lat, n.lon, s0, t0, ids ? n.nav_id : nullptr, sizeof n.nav_id);
}

void fix(const batch& b, int w, bool ids)
{
	if (!in_list(w, vec_fix.size())) return;
	const vec_fix_struct& f = vec_fix[w];
	b.symbol(f.lat, f.lon, FIX_S, FIX_T, ids ? f.fix_name : nullptr, sizeof f.fix_name);
}

void symbols(const map_geom& g, int detail_apt)
{
	int planet = intlim(env.planet, 0, 1);
	lat_ref = env.lat_sou + lat_secs_os[planet];
	lon_ref = env.lon_wes + lon_secs_os[planet];
	psi_rotation = 360.0f - g.psi_map;
	batch b{g, near_tex()};
	bool nav_ids = g.range < 80.0f, fix_ids = g.range < 40.0f;
	OLD_char_begin(b.tex, g.color, 1.0f);
	if (in_list(nav.gps_use_index, vec_nav.size())) {
		if (nav.gps_type == 2) navaid(b, nav.gps_ndb_index, NDB_S, NDB_T, nav_ids);
		if (nav.gps_type == 3) navaid(b, nav.gps_vor_index, VOR_S, VOR_T, nav_ids);
	}
	if (nav.gps_type == 11 && in_list(nav.gps_use_index, vec_fix.size())) fix(b, nav.gps_fix_index, fix_ids);
	if (nav.EFIS_ndb)
		for (int k = 0; k <= ndb_lcl_max && k < 300; k++) navaid(b, ndb_lcl_to_wrl[k], NDB_S, NDB_T, nav_ids);
	if (nav.EFIS_vor)
		for (int k = 0; k <= vor_lcl_max && k < 300; k++) navaid(b, vor_lcl_to_wrl[k], VOR_S, VOR_T, nav_ids);
	if (nav.EFIS_fix)
		for (int k = 0; k <= fix_lcl_max && k < 1200; k++) fix(b, fix_lcl_to_wrl[k], fix_ids);
	if (nav.EFIS_apt)
		for (int k = 0; k <= apt_lcl_max && k < 300; k++) {
			int w = apt_lcl_to_wrl[k];
			// An airport without runways has no place on the map.
			if (!in_list(w, vec_apt.size()) || w == detail_apt || vec_apt[w].rwy.empty()) continue;
			const vec_apt_struct& a = vec_apt[w];
			b.symbol(a.rwy[0].lat, a.rwy[0].lon, APT_S, APT_T, a.apt_id, sizeof a.apt_id);
		}
	OLD_char_end();
}

void destination_runway(const map_geom& g, int w)
{
	if (!nav.EFIS_apt || w < 0 || vec_apt[w].rwy.empty()) return;
	const vec_apt_struct& a = vec_apt[w];
	const vec_rwy_struct& r = a.rwy[0];
	float psi = r.psi_true + 180.0f * atc.plan_rwy_dir;
	float PX, PY, QX, QY;
	double px, pz;
	project_plan(g, r.lat, r.lon, &PX, &PY, &px, &pz);
	double qx = px - 20000.0 * std::sin(psi * con.degtorad), qz = pz + 20000.0 * std::cos(psi * con.degtorad);
	project(g, qx - flt[0].dob_x, qz - flt[0].dob_z, &QX, &QY);
	OLD_plot_INS_needle(PX / g.s, PY / g.s, psi - g.psi_map, 47);
	OLD_line(43, 0.5f, PX, PY, QX, QY);
	char id[sizeof a.apt_id + 1] = {};
	std::memcpy(id, a.apt_id, field_len(a.apt_id, sizeof a.apt_id));
	OLD_text(43, PX - 11, PY - 15, id, 9999, 110);
}

void ships(const map_geom& g)
{
	if (!nav.EFIS_apt || !stg.drawboats) return;
	static const char* label[2] = {"CARRIER", "FRIGATE"};
	for (int i = 0; i < 2; i++) {
		float X, Y;
		project(g, env.boat_x[i] - flt[0].dob_x, env.boat_z[i] - flt[0].dob_z, &X, &Y);
		X = (float)intround(X), Y = (float)intround(Y);
		if (!OLD_in_efis(g.x1, g.y1, g.x2, g.y2, X, Y)) continue;
		OLD_text(56, X - 21, Y - 13, label[i], 9999, 110);
		float XS[4] = {X - 7, X - 7, X + 7, X + 7}, YS[4] = {Y - 7, Y + 7, Y + 7, Y - 7};
		float S[4] = {0.013671875f, 0.013671875f, 0.041015625f, 0.041015625f};
		float T[4] = {0.177734375f, 0.205078125f, 0.205078125f, 0.177734375f};
		OLD_quad(lin_tex(), 43, 1.0f, XS, YS, S, T, 0, 0, 0);
	}
}

// Other aircraft coloured by proximity; true when one is close enough to alert.
bool traffic(const map_geom& g)
{
	bool alert = false;
	const flt_struct& me = flt[0];
	for (int i = 1;; i++) {
		int n = intlim(VLPGetNumberPlanesToHandle(stg.numacf, 0), 0, ACF_MAX);
		if (i >= n) break;
		double dx = flt[i].dob_x - me.dob_x, dz = flt[i].dob_z - me.dob_z;
		float X, Y;
		project(g, dx, dz, &X, &Y);
		if (!OLD_in_efis(g.x1, g.y1, g.x2, g.y2, X, Y)) continue;
		float delz = (float)((flt[i].dob_y - me.dob_y) * con.mtrstoft);
		float delxy = (float)(std::sqrt(dx * dx + dz * dz) * con.mtrstonm);
		int col = 43;
		if (std::fabs(delz) < 1000.0f && delxy < 8.0f) col = 52;
		if (std::fabs(delz) < 500.0f && delxy < 4.0f) col = 51;
		if (std::fabs(delz) < 100.0f && delxy < 1.0f && me.onground_any == 0) alert = true;
		OLD_text(col, X - 2, Y - 2, "o", 9999, 110);
		OLD_number(col, X - 8, Y - 10, delz * 0.01f, 3, 0, 1, 110);
	}
	return alert;
}

void map_content(const map_geom& g, int k)
{
	OLD_clip(g.x1, g.y1, g.x2 - g.x1, g.y2 - g.y1);
	if (g.mode == 6) {
		at_aircraft(g, [&] { rose_and_pointers(g); });
		route(g);
	}
	int detail = destination_airport();
	symbols(g, detail);
	destination_runway(g, detail);
	ships(g);
	// Only a pass that looks at traffic moves the alert latch, so that a later map without
	// traffic does not clear it and the alert sounds once an encounter.
	if (nav.EFIS_tcas && (display_map(k) || k == 191)) {
		int tcas_alert = traffic(g) ? 1 : 0;
		if (tcas_alert && !o_tcas_alert) OLD_sound_play(70, 1.0f, 1.0f);
		o_tcas_alert = tcas_alert;
	}
	OLD_clip_end();
}

void track_readout(const map_geom& g)
{
	OLD_plot_INS_handle(1, g.y2 + 6, 1);
	float t = interp(0, flt[0].psi, 10, flt[0].h_path, flt[0].V_msc, 0) + env.mag_var;
	OLD_number(g.color, -8, g.y2 + 4, fltwrap(t, 0, 360), 3, 0, 0, 110);
}

}  // namespace

int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y)
{
	if (!(x1 <= x && x <= x2 && y1 <= y && y <= y2)) return 0;
	if (ins_type != 331 && !(y - y1 > std::fabs(x))) return 0;
	return 1;
}

void OLD_map_reset() { o_tcas_alert = 0; }

void OLD_update_EFIS_map()
{
	int k = ins_type;
	if (nav.map_mode_is_HSI && display_map(k)) return OLD_update_DG_HSI();
	if (!powered()) return;
	if (display_map(k) && flt[0].fail_stat[8] == 6) return;
	if (k == 331) small_map_buttons();
	map_geom g = geometry(k);
	if (k == 333 || (k != 331 && nav.EFIS_wxr)) weather(g);
	if (k != 333) map_content(g, k);
	if (display_map(k) || k == 191) track_readout(g);
	OLD_plot_INS_needle(g.xp / g.s, g.yp / g.s, g.psi_acf, k == 331 ? 44 : 45);
}

void OLD_update_EFIS_mode()
{
	if (!powered()) return;
	int* field[6] = {&nav.EFIS_wxr, &nav.EFIS_tcas, &nav.EFIS_apt, &nav.EFIS_fix, &nav.EFIS_vor, &nav.EFIS_ndb};
	float s = ins_size;
	for (int i = 0; i < 6; i++) {
		float x0 = -58.0f + 20.0f * i;
		if (OLD_but_mouse_region(x0, -9, x0 + 14, 5, 0)) *field[i] = *field[i] == 0 ? 1 : 0;
		if (*field[i]) OLD_plot_INS_handle((x0 + 7) * s, -2 * s, 0);
	}
}
