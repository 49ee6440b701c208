// The region finishing task.
#include "world/INITNAV_finish.h"

#include <cmath>
#include <cstdlib>

#include "framework/hl_math_fun.h"
#include "platform/sys_rand.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_tile.h"
#include "world/RWY_OBJ.h"

// Places the finishing objects of a loaded region and picks its fire site and boat positions.
// MP_finish_planet needs the local airport list and inreg flags that MP_make_airports_and_menus
// fills, and the region's vertices in place. Airport and navaid positions go from latitude and
// longitude to local x (east) and z (south), then to MPSP_manage_obs_lis. The fire and boat
// searches scan the vertex grid and write to the shared scn and env.
static void FINISH_hangars(int apt, float S, float N, float W, float E)
{
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	const vec_rwy_struct& r = a.rwy[0];
	float s = sinf(r.psi_true * con.degtorad), c = cosf(r.psi_true * con.degtorad);
	// The row stands at least 80 m to the side: a 45 m wide runway gives 189 m, a 15 m one gives
	// 63, raised to 80.
	float across = 4.2f * r.width;
	if (across < 80.0f) across = 80.0f;
	float along = 0.35f * r.len;
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, r.lat, r.lon, a.h);
	// (c, s) points right of the heading and (s, -c) along it, so the row starts 0.35 of the
	// length behind the centre and steps forward.
	float x0 = (float)x + across * c - along * s, z0 = (float)z + across * s + along * c;
	float dx = 45.0f * s, dz = -45.0f * c;
	for (int k = 1; k <= 4; k++) {
		float hx = x0 + k * dx, hz = z0 + k * dz;
		double lat, lon, ele;
		xdob_latlonel_with_xyz(&lat, &lon, &ele, hx, y, hz);
		if (lat < S + 0.01 || lat > N - 0.01 || lon < W + 0.01 || lon > E - 0.01) continue;
		if (in_runway(apt, -1, 0, hx, hz)) continue;
		MPSP_manage_obs_lis(hx, hz, 0.0f, 0.0f, "hangar", 94, 1);
	}
}

static void FINISH_tower(int apt)
{
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	// A tower with both values within 0.01 degree of zero counts as having no position.
	if (fabsf(a.twr_lat) <= 0.01f && fabsf(a.twr_lon) <= 0.01f) return;
	if (!ret_latlon_inreg(a.twr_lat, a.twr_lon)) return;
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, a.twr_lat, a.twr_lon, a.h);
	MPSP_manage_obs_lis((float)x, (float)z, 0.0f, a.twr_hgt, a.apt_name, 1, 1);
}

int FINISH_first_navaid() { return env.planet == 0 && app_kind == APP_VOLARIN ? 6 : 0; }

static void FINISH_navaids(float S, float N, float W, float E)
{
	for (int k = FINISH_first_navaid(); k < (int)vec_nav.size(); k++) {
		const vec_nav_struct& n = vec_nav[(size_t)k];
		if (!n.inreg || !(S < n.lat && n.lat < N && W < n.lon && n.lon < E)) continue;
		const char* name = nullptr;
		int kind = 0;
		float psi = 0.0f;
		switch (n.type) {
		case 2: case 12: name = "NAVAID: NDB"; kind = 9; break;
		case 3: name = "NAVAID: VOR"; kind = 10; break;
		case 4: name = "NAVAID: ILS"; kind = 11; psi = n.psi_true; break;
		case 5: name = "NAVAID: LOC"; kind = 11; psi = n.psi_true; break;
		case 6: name = "NAVAID: SLO"; kind = 12; break;
		case 7: case 8: case 9: name = "NAVAID: MAR"; kind = 13; break;
		default: continue;
		}
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, n.lat, n.lon, n.h);
		MPSP_manage_obs_lis((float)x, (float)z, psi, 0.0f, name, kind, 1);
	}
}

static void FINISH_fire(int code)
{
	int im = regn_imax[0], jm = regn_jmax[0];
	scn.fire_avail = 0;
	const float* a = planexyz[20][20];
	const float* b = planexyz[im - 20][jm - 20];
	float xlo = fminf(a[0], b[0]), xhi = fmaxf(a[0], b[0]);
	float zlo = fminf(a[2], b[2]), zhi = fmaxf(a[2], b[2]);
	// A full reload (code 1) picks anew; otherwise one old fire point inside the box keeps the
	// site.
	if (code != 1)
		for (auto& f : scn.firexyz)
			if (fltrange(f[0], xlo, xhi) && fltrange(f[2], zlo, zhi)) scn.fire_avail = 1;
	if (scn.fire_avail) return;
	float best = 0.0f;
	for (int i = 20; i <= im - 20; i += 10)
		for (int j = 20; j <= jm - 20; j += 10) {
			if (poly_is_wet(i, j)) continue;
			float steep = sqrtf(planenrml[i][j][0] * planenrml[i][j][0] + planenrml[i][j][2] * planenrml[i][j][2]);
			// best rises only when a cell also wins the draw below, so the site is the steepest
			// winner, not the steepest cell. Flat ground gives 0 and never qualifies.
			if (!(steep > best)) continue;
			float r = SYS_rand() * 1.0f / 32767.0f;
			// Draws 0 to 3276 pass, about one in ten.
			if (r >= 0.1f) continue;
			best = steep;
			scn.fire_avail = 1;
			for (int f = 0; f < 10; f++) {
				scn.firexyz[f][0] = planexyz[i][j][0];
				scn.firexyz[f][2] = planexyz[i][j][2];
				scn.fire_on[f] = 1;
			}
		}
}

static bool FINISH_far_from_fixed_boats(float x, float z)
{
	const int fixed[4] = {0, 1, 3, 4};
	// When one of these four is itself being placed, its current position counts too.
	for (int b : fixed) {
		float dx = x - env.boat_x[b], dz = z - env.boat_z[b];
		if (!(sqrtf(dx * dx + dz * dz) > 10000.0f)) return false;
	}
	return true;
}

static void FINISH_boats()
{
	int im = regn_imax[0], jm = regn_jmax[0];
	for (int b = 0; b < 6; b++) {
		if (ret_xz_inreg(env.boat_x[b], env.boat_z[b])) continue;
		for (int i = 50; i <= im - 50; i += 5)
			for (int j = 50; j <= jm - 50; j += 5) {
				if (!poly_is_wet(i, j)) continue;
				int dry = 0;
				// Samples 11 by 11 cells: 1 to 20 dry of 121 means a shore is near but most is
				// water. The scan's margin of 50 keeps these indices inside the grid.
				for (int di = -10; di <= 10; di += 2)
					for (int dj = -10; dj <= 10; dj += 2)
						if (!poly_is_wet(i + di, j + dj)) dry++;
				if (dry < 1 || dry > 20) continue;
				float px = (planexyz[i][j][0] + planexyz[i + 1][j + 1][0]) * 0.5f;
				float py = (planexyz[i][j][1] + planexyz[i + 1][j + 1][1]) * 0.5f;
				float pz = (planexyz[i][j][2] + planexyz[i + 1][j + 1][2]) * 0.5f;
				if (!FINISH_far_from_fixed_boats(px, pz)) continue;
				double lat, lon, ele;
				xdob_latlonel_with_xyz(&lat, &lon, &ele, px, py, pz);
				if (!(fabs(ele) < 100.0)) continue;
				// The scan goes on, so a later cell that passes replaces this one.
				env.boat_x[b] = px;
				env.boat_y[b] = py;
				env.boat_z[b] = pz;
			}
	}
}

int MP_finish_planet(int code)
{
	int p = env.planet == 1 ? 1 : 0;
	float S = env.lat_sou, N = S + lat_secs[p], W = env.lon_wes, E = W + lon_secs[p];
	for (int j = 0; j <= apt_lcl_max; j++) {
		int apt = apt_lcl_to_wrl[j];
		// FINISH_hangars reads rwy[0], so an airport without runways must be skipped here.
		if (apt < 0 || apt >= (int)vec_apt.size() || vec_apt[(size_t)apt].rwy.empty()) continue;
		if (vec_apt[(size_t)apt].def_bld) FINISH_hangars(apt, S, N, W, E);
		if (vec_apt[(size_t)apt].twr_vis) FINISH_tower(apt);
	}
	FINISH_navaids(S, N, W, E);
	if (p == 0) {
		FINISH_fire(code);
		FINISH_boats();
	}
	return 1;
}
