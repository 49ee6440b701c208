// Pan and zoom: the map's offset and scale, the orbit angles and distance, the free and runway
// cameras, the view zoom and the panel scroll.
#include "render/pan_zoom.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// Turns one key code into one step of the view on top. handle_pan_zoom picks the branch from
// mnw.top_win and, for window 0, from ren.view_type_act; map and orbit branches return at once,
// while the other world views may move a camera and then change the zoom or look-up mode. The
// state lives in mnw and ren. Camera and orbit moves are scaled by mnw.prd_FM, map steps by the
// world's depth and the map zoom.
enum {
	K_LEFT = 31488, K_RIGHT = 31744, K_UP = 32256, K_DOWN = 32000,
	K_FUP = 50000, K_FLEFT = 50001, K_FDOWN = 50002, K_FRIGHT = 50003,
	K_ZIN = 31745, K_ZOUT = 31746
};

static int is_left(int c) { return c == K_LEFT || c == K_FLEFT; }
static int is_right(int c) { return c == K_RIGHT || c == K_FRIGHT; }
static int is_up(int c) { return c == K_UP || c == K_FUP; }
static int is_down(int c) { return c == K_DOWN || c == K_FDOWN; }
// Relies on the four Shift codes being consecutive, with K_FUP lowest and K_FRIGHT highest.
static int is_fine(int c) { return c >= K_FUP && c <= K_FRIGHT; }

static void map_case(int code)
{
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float Wp = mnw.map_x2_pix - mnw.map_x1_pix, Hp = mnw.map_y2_pix - mnw.map_y1_pix;
	float p = mnw.map_pix_per_meter;
	// Without a stored scale, take the one that fits the whole world into the window, or 1 if the
	// world has no extent.
	if (!(p > 0.0f)) p = (W > 0.0f && D > 0.0f) ? fltmin2(Wp / W, Hp / D) : 1.0f;
	// The offset is the corner with the lowest x and highest z. The centre is worked out before
	// the zoom changes, so that zooming can keep it in place.
	float cx = mnw.map_os_x + 0.5f * Wp / p, cz = mnw.map_os_z - 0.5f * Hp / p;
	float z0 = mnw.map_zoom;
	if (code == K_ZIN && mnw.map_zoom <= 5000.0f) mnw.map_zoom *= 1.1f;
	if (code == K_ZOUT && mnw.map_zoom >= 1.0f) mnw.map_zoom /= 1.1f;
	if (mnw.map_zoom != z0 && W > 0.0f && D > 0.0f) {
		p = mnw.map_zoom * fltmin2(Wp / W, Hp / D);
		if (p > 0.0f) {
			mnw.map_pix_per_meter = p;
			mnw.map_os_x = cx - 0.5f * Wp / p;
			mnw.map_os_z = cz + 0.5f * Hp / p;
		}
	}
	float zoom = mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f;
	// With D 100000 and zoom 4, an arrow moves 2500 and a Shift arrow 250. Sideways steps use the
	// depth D too.
	float step = (is_fine(code) ? 0.01f : 0.1f) * D / zoom;
	if (is_left(code)) mnw.map_os_x -= step;
	if (is_right(code)) mnw.map_os_x += step;
	if (is_up(code)) mnw.map_os_z -= step;
	if (is_down(code)) mnw.map_os_z += step;
	if (!(mnw.map_zoom >= 1.0f)) {
		mnw.map_zoom = 1.0f;
		mnw.map_os_x = env.lo_x;
		mnw.map_os_z = env.hi_z;
	}
	mnw.map_os_x = fltlim(mnw.map_os_x, env.lo_x - W, env.hi_x + W);
	mnw.map_os_z = fltlim(mnw.map_os_z, env.lo_z - D, env.hi_z + D);
}

static void orbit_case(int code)
{
	float dt = mnw.prd_FM;
	// Turning slows with distance: circ_dist 0.0005 gives 4 - 3.6 * 0.5 = 2.2, and from 0.002 on
	// the rate stays 0.4. Shift speeds the orbit up tenfold, whereas it slows the map.
	float w = fltlim(4.0f - 3.6f * sqrtf(fltmax2(500.0f * ren.circ_dist, 0.0f)), 0.4f, 4.0f);
	if (is_fine(code)) w *= 10.0f;
	if (is_up(code)) ren.circ_the_rad += w * dt;
	if (is_down(code)) ren.circ_the_rad -= w * dt;
	ren.circ_the_rad = fltlim(ren.circ_the_rad, -0.45f * (float)M_PI, 0.45f * (float)M_PI);
	if (is_left(code)) ren.circ_psi_rad += w * dt;
	if (is_right(code)) ren.circ_psi_rad -= w * dt;
	if (is_left(code) || is_right(code)) ren.circ_psi_rad = fltwrap(ren.circ_psi_rad, 0.0f, 2.0f * (float)M_PI);
}

static void free_camera(int code)
{
	// A steep view shrinks the step, vertical moves included. The tests below match plain arrows,
	// so Shift arrows leave this camera still.
	float s = mnw.prd_FM * 50.0f * ren.cos_final_the;
	if (code == K_LEFT) ren.spot_x -= s * ren.cos_final_psi, ren.spot_z -= s * ren.sin_final_psi;
	if (code == K_RIGHT) ren.spot_x += s * ren.cos_final_psi, ren.spot_z += s * ren.sin_final_psi;
	if (code == K_UP) ren.spot_y += s;
	if (code == K_DOWN) ren.spot_y -= s;
}

static void runway_camera(int code)
{
	float dt = mnw.prd_FM, S = ren.sin_final_psi, C = ren.cos_final_psi;
	// Up and down move along the view heading with spot_y unchanged; x and z have separate rates.
	float ax = is_fine(code) ? 10.0f : 4.0f, az = is_fine(code) ? 8.0f : 2.0f;
	if (is_left(code)) ren.spot_x -= ax * C * dt, ren.spot_z -= az * S * dt;
	if (is_right(code)) ren.spot_x += ax * C * dt, ren.spot_z += az * S * dt;
	if (is_up(code)) ren.spot_x += ax * S * dt, ren.spot_z -= az * C * dt;
	if (is_down(code)) ren.spot_x -= ax * S * dt, ren.spot_z += az * C * dt;
}

void handle_pan_zoom(int code)
{
	int w = mnw.top_win, v = ren.view_type_act;
	if (w == 16 || w == 19 || w == 23) {
		map_case(code);
		return;
	}
	if (w == 17 || w == 18) {
		orbit_case(code);
		if (code == K_ZIN) ren.plan_zoom = fltlim(ren.plan_zoom * 1.05f, 7.0f, 70.0f);
		if (code == K_ZOUT) ren.plan_zoom = fltlim(ren.plan_zoom / 1.05f, 7.0f, 70.0f);
		return;
	}
	if (w != 0) return;
	int orbit_view = v == 1518 || v == 1519 || v == 1520 || v == 1539;
	if (orbit_view) {
		orbit_case(code);
		if (code == K_ZIN) ren.circ_dist *= 1.0f - 4.0f * mnw.prd_FM;
		if (code == K_ZOUT) ren.circ_dist *= 1.0f + 4.0f * mnw.prd_FM;
		return;
	}
	if (v == 1521) free_camera(code);
	if (v == 1516) runway_camera(code);
	if (code == K_ZIN) ren.zoom_req *= 1.5f;
	if (code == K_ZOUT) ren.zoom_req *= 0.75f;
	if (v == 1500 || (v >= 1505 && v <= 1511)) {
		if (is_up(code)) mnw.look_up_mode = intlim(mnw.look_up_mode - 1, 0, 2);
		if (is_down(code)) mnw.look_up_mode = intlim(mnw.look_up_mode + 1, 0, 2);
	}
}
