// The view volume: how far the viewer sees and which part of the region can be in view.
#include "render/view_volume.h"

#include <cmath>

#include "framework/hl_atmo.h"
#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "plugins/VLPluginGlue.h"
#include "platform/sys_gl.h"
#include "render/scene_vals.h"

render_vals rv;

static const float DEG = (float)(M_PI / 180.0);
static const float MARGIN = 182.88f;  // 600 ft around overcast layers

float ramp(float x, float x1, float y1, float x2, float y2) { return interp(x1, y1, x2, y2, x, 0); }
float wrap180(float a) { return fltwrap(a, -180.0f, 180.0f); }
float wrap360(float a) { return fltwrap(a, 0.0f, 360.0f); }

static int planet() { return env.planet == 1 ? 1 : 0; }

void VV_deg_per_mtr()
{
	float c = cosf((env.lat_sou + lat_secs_os[planet()]) * DEG);
	ren.deg_per_mtr_x = (con.planet_deg_mtrs * c) != 0.0f ? 1.0f / (con.planet_deg_mtrs * c) : 0.0f;
	ren.deg_per_mtr_z = con.planet_deg_mtrs != 0.0f ? 1.0f / con.planet_deg_mtrs : 0.0f;
}

void VV_density_and_height()
{
	float rho = find_standard_rho(env.planet, ren.view_ele);
	rv.d = fltlim(sqrtf(fltmax2(rho / 1.225f, 0.0f)), 0.0f, 1.0f);
	rv.d0 = con.sl_r_met > 0.0f ? fltlim(sqrtf(fltmax2(rho / con.sl_r_met, 0.0f)), 0.0f, 1.0f) : 0.0f;
	float M = max_vis_ter_mtrs[planet()];
	float g = ren.view_xyz[1] - ren.local_y_vp;
	rv.h = ramp(ren.view_ele, 0.3f * M, g, 3.0f * M, ren.view_ele);
}

// Visibility v blended to 100 m inside and within the margin of overcast layer i.
static float overcast_vis(float V, int i)
{
	float b = atm.base_h_MSL[i], t = atm.tops_h_MSL[i], e = ren.view_ele;
	if (b - MARGIN <= e && e <= b) V = ramp(e, b - MARGIN, V, b, 100.0f);
	if (b <= e && e <= t) V = 100.0f;
	if (t <= e && e <= t + MARGIN) V = ramp(e, t + MARGIN, V, t, 100.0f);
	return V;
}

void VV_visibility()
{
	float M = max_vis_ter_mtrs[planet()];
	int p = intlim(atm.prim_layer, 0, 1);
	atm.vis_ground = atm.vis_rep * atm.vis_frmult;
	atm.vis_sky = atm.vis_frmult * ramp(ren.view_ele, atm.base_h_MSL[p] - MARGIN, atm.vis_rep,
	                                    atm.tops_h_MSL[p] + MARGIN, M);
	for (int i = 0; i < 2; i++) {
		if (atm.cld_type[i] != 5) continue;
		atm.vis_ground = overcast_vis(atm.vis_ground, i);
		atm.vis_sky = overcast_vis(atm.vis_sky, i);
	}
	ren.ground_is_vis = rv.h < atm.vis_ground;
	ren.stars_are_vis = 1;
	for (int i = 0; i < 2; i++)
		if (atm.cld_type[i] == 5 && ren.view_ele < atm.tops_h_MSL[i]) ren.stars_are_vis = 0;
}

static float dist3(float x, float y, float z)
{
	return sqrtf(sqr(ren.view_xyz[0] - x) + sqr(ren.view_xyz[1] - y) + sqr(ren.view_xyz[2] - z));
}

void VV_distances()
{
	float M = max_vis_ter_mtrs[planet()], R = con.planet_rad, h = rv.h;
	float u = sqr(ramp(h, 0.3f * M, 0.0f, 3.0f * M, 1.0f));
	float H = sqrtf(sqr(R + h) + sqr(R));
	rv.E = ramp(u, 0.0f, atm.vis_ground, 1.0f, H) * cosf(0.25f * ren.off_lat_rat);
	rv.F = fltmax2(fltmax2(atm.vis_ground, atm.vis_sky), rv.E);
	float N = 0.25f * h;
	int n = VLPGetNumberPlanesToHandle(stg.numacf, 0);
	if (n > ACF_MAX) n = ACF_MAX;
	for (int i = ren.view_is_external ? 0 : 1; i < n; i++)
		N = fltmin2(N, dist3((float)flt[i].dob_x, (float)flt[i].dob_y, (float)flt[i].dob_z) - 1.25f * veh[0].size_tot);
	if (ren.wpn_to_track >= 0 && ren.wpn_to_track < 25) {
		const wpn_struct& w = veh[0].wpn[ren.wpn_to_track];
		N = fltmin2(N, dist3(w.x, w.y, w.z) - 10.0f);
	}
	float N_max = ramp(ren.view_ele, 0.3f * M, 50.0f, 3.0f * M, 500.0f);
	rv.N = !(N >= 1.0f) ? 1.0f : fltmin2(N, N_max);
}

void VV_footprint()
{
	float xr = (float)mnw.x_res_now, yr = (float)mnw.y_res_now;
	if (xr <= 0.0f) xr = 1.0f;
	float diag = sqrtf(xr * xr + yr * yr) / xr;
	rv.A = fltlim(ren.FOV * diag, 0.0f, 180.0f);
	float psi = ren.final_psi;
	ren.view_oct = psi < 45 ? 1 : psi < 90 ? 2 : psi < 135 ? 3 : psi < 180 ? 4 : psi < 225 ? 5 : psi < 270 ? 6 : psi < 315 ? 7 : 8;

	float half = 0.5f * rv.A * DEG;
	float pl = (psi - 0.5f * rv.A) * DEG, pr = (psi + 0.5f * rv.A) * DEG;
	float s = sqrtf(cosf(fltlim(ren.final_the, -89.9f, 0.0f) * DEG));
	float Rf = atm.vis_ground / cosf(half);
	float cone[4][2] = {{s * sinf(pl), -s * cosf(pl)},
	                    {Rf * s * sinf(pl), -Rf * s * cosf(pl)},
	                    {Rf * s * sinf(pr), -Rf * s * cosf(pr)},
	                    {s * sinf(pr), -s * cosf(pr)}};
	float q = sqr(sinf(fltlim(-ren.final_the, 0.0f, 89.9f) * DEG));
	float V = fltlim(atm.vis_ground, 0.0f, rv.h + 100.0f);
	float e = diag * tanf(half) * V, c = e * yr / xr;
	float S = ren.sin_final_psi, C = ren.cos_final_psi;
	float look[4][2] = {{q * (-c * S - e * C), q * (c * C - e * S)},
	                    {q * (c * S - e * C), q * (-e * S - c * C)},
	                    {q * (e * C + c * S), q * (e * S - c * C)},
	                    {q * (e * C - c * S), q * (c * C + e * S)}};
	float L = dis_fog_avail ? atm.vis_ground + 1000.0f : atm.vis_ground / cosf(half) + 1000.0f;
	static const float a[4] = {-135.0f, -45.0f, 45.0f, 135.0f};
	float out[4][2];
	for (int k = 0; k < 4; k++) {
		for (int m = 0; m < 2; m++)
			out[k][m] = fabsf(cone[k][m]) > fabsf(look[k][m]) ? cone[k][m] : look[k][m];
		float h = (psi + a[k]) * DEG;
		out[k][0] = fltlim(out[k][0] + 1000.0f * sinf(h), -L, L) + ren.view_xyz[0];
		out[k][1] = fltlim(out[k][1] - 1000.0f * cosf(h), -L, L) + ren.view_xyz[2];
	}
	ren.x0_cone_ground = out[0][0], ren.z0_cone_ground = out[0][1];
	ren.x1_cone_ground = out[1][0], ren.z1_cone_ground = out[1][1];
	ren.x2_cone_ground = out[2][0], ren.z2_cone_ground = out[2][1];
	ren.x3_cone_ground = out[3][0], ren.z3_cone_ground = out[3][1];
}

// Latitude and longitude held inside the region by 0.1 degree, converted back to local x, z
// held within the region's extent.
static void held_local(double lat, double lon, double ele, double* x, double* y, double* z)
{
	int p = planet();
	lat = fltlim((float)lat, env.lat_sou + 0.1f, env.lat_sou + lat_secs[p] - 0.1f);
	lon = fltlim((float)lon, env.lon_wes + 0.1f, env.lon_wes + lon_secs[p] - 0.1f);
	xdob_xyz_with_latlonel(x, y, z, lat, lon, ele);
	*x = fltlim((float)*x, env.lo_x, env.hi_x);
	*z = fltlim((float)*z, env.lo_z, env.hi_z);
}

void VV_terrain_window()
{
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, ren.view_xyz[0], ren.view_xyz[1], ren.view_xyz[2]);
	ren.view_lat = (float)lat, ren.view_lon = (float)lon, ren.view_ele = (float)ele;
	float xs[4] = {ren.x0_cone_ground, ren.x1_cone_ground, ren.x2_cone_ground, ren.x3_cone_ground};
	float zs[4] = {ren.z0_cone_ground, ren.z1_cone_ground, ren.z2_cone_ground, ren.z3_cone_ground};
	float xlo = fltmin4(xs[0], xs[1], xs[2], xs[3]), xhi = fltmax4(xs[0], xs[1], xs[2], xs[3]);
	float zlo = fltmin4(zs[0], zs[1], zs[2], zs[3]), zhi = fltmax4(zs[0], zs[1], zs[2], zs[3]);
	double sw[3], ne[3], vp[3], la, lo, el;
	xdob_latlonel_with_xyz(&la, &lo, &el, xlo, ren.view_xyz[1], zhi);
	held_local(la, lo, el, &sw[0], &sw[1], &sw[2]);
	xdob_latlonel_with_xyz(&la, &lo, &el, xhi, ren.view_xyz[1], zlo);
	held_local(la, lo, el, &ne[0], &ne[1], &ne[2]);
	held_local(lat, lon, ren.view_ele, &vp[0], &vp[1], &vp[2]);
	float vx, vy, vz;
	int ic = 0, jc = 0, i1 = 0, j1 = 0, i2 = 0, j2 = 0;
	ren.local_y_vp = find_local_y((float)vp[0], (float)vp[2], &vx, &vy, &vz, &ic, &jc, 1);
	find_local_y((float)sw[0], (float)sw[2], &vx, &vy, &vz, &i1, &j1, 0);
	find_local_y((float)ne[0], (float)ne[2], &vx, &vy, &vz, &i2, &j2, 0);
	int t = ren.view_type_act;
	if ((t == 1519 || t == 1520 || t == 1539) && ren.circ_dist > con.planet_rad) ren.local_y_vp = -ren.circ_dist;
	int p = planet();
	ren.ic_plot = ic, ren.jc_plot = jc;
	ren.i1_plot = intlim(ic < i1 ? ic : i1, 0, regn_imax[p] - 1);
	ren.i2_plot = intlim(ic > i2 ? ic : i2, 0, regn_imax[p] - 1);
	ren.j1_plot = intlim(jc < j1 ? jc : j1, 0, regn_jmax[p] - 1);
	ren.j2_plot = intlim(jc > j2 ? jc : j2, 0, regn_jmax[p] - 1);
}

void VV_compute()
{
	VV_deg_per_mtr();
	VV_density_and_height();
	VV_visibility();
	VV_distances();
	VV_footprint();
	VV_terrain_window();
}

void VV_clip_matrix(double m[16])
{
	// Zeros where no context answers: no plane then, and nothing is taken as out of view.
	double pr[16] = {}, mv[16] = {};
	glGetDoublev(GL_PROJECTION_MATRIX, pr);
	glGetDoublev(GL_MODELVIEW_MATRIX, mv);
	for (int col = 0; col < 4; col++)
		for (int row = 0; row < 4; row++) {
			double v = 0.0;
			for (int k = 0; k < 4; k++) v += pr[k * 4 + row] * mv[col * 4 + k];
			m[col * 4 + row] = v;
		}
}

int VV_clip_planes(const double m[16], int axes, float (*planes)[4])
{
	// Each plane is the fourth row of the transform plus or minus the row of a window axis.
	int n = 0;
	for (int axis = 0; axis < axes; axis++)
		for (double sign : {1.0, -1.0}) {
			for (int col = 0; col < 4; col++) planes[n][col] = (float)(m[col * 4 + 3] + sign * m[col * 4 + axis]);
			n++;
		}
	return n;
}

int VV_sphere_may_show(const double m[16], const float c[3], float r)
{
	float planes[6][4];
	int n = VV_clip_planes(m, 3, planes);
	for (int p = 0; p < n; p++) {
		const float* q = planes[p];
		float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
		if (!(len > 0.0f)) continue;
		if (q[0] * c[0] + q[1] * c[1] + q[2] * c[2] + q[3] < -r * len) return 0;
	}
	return 1;
}
