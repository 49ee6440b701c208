// Roads, trails, railways, rivers, power lines and taxiway lines of the region cells, and the
// road traffic that drives on the highways. One primitive per chain: strips end only at chain
// ends, at a change between dry land and bridge, and where the depth test changes.
#include "scenery/SCN_VECTORS.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "devices/net_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/fx_draw.h"
#include "render/terrain_layers.h"

namespace {

const float LIN_END = -999.0f;
// Pylon shape (m): leg spread at the foot and at the top, cross-arm half-length, foot depth
// below the ground point and height.
const float W1 = 18.0f, W2 = 8.0f, W3 = 22.0f, FOOT = -10.0f, TOWER_H = 60.0f;
// Lanes (m from the first edge point): two reverse lanes on the strip, two forward beyond it.
const float LANE_REV_SLOW = 8.5f, LANE_REV_FAST = 11.7f, LANE_FWD_FAST = 24.3f, LANE_FWD_SLOW = 27.5f;

const int TEX_DRY[3] = {364, 366, 368};
const int TEX_BRIDGE[3] = {365, 367, 369};

// Sends a colour and keeps it for the recording layer.
void colour(float r, float g, float b, float a, int is_light)
{
	float c[4];
	OGL_rgba_color(r, g, b, a, is_light, c);
	OGL_setcolorRGBA(r, g, b, a, is_light);
	GLR_Color4fv(c);
}

int has_shadow() { return ren.shadow_final_tex > 0; }

void shadow_st(const float* p, float st[2])
{
	float h = ren.shad_yc - p[1];
	st[0] = (h * ren.lgt_dx_by_dy + p[0] - ren.shad_x1) * ren.shad_dspm;
	st[1] = (h * ren.lgt_dz_by_dy + p[2] - ren.shad_z1) * ren.shad_dtpm;
}

// Clamps the plot window to the grid: a window set from a bad view never reads outside it.
void plot_window(int* i1, int* i2, int* j1, int* j2)
{
	*i1 = intlim(ren.i1_plot, 0, REGION_IDIM - 1);
	*i2 = intlim(ren.i2_plot, 0, REGION_IDIM - 1);
	*j1 = intlim(ren.j1_plot, 0, REGION_JDIM - 1);
	*j2 = intlim(ren.j2_plot, 0, REGION_JDIM - 1);
}

std::vector<vec_lin_struct>& kind_list(buc_struct& b, int k)
{
	switch (k) {
	case 0: return b.vec_roads;
	case 1: return b.vec_trail;
	default: return b.vec_rails;
	}
}

// ---------------------------------------------------------------- rivers

void river_vertex(const float* p, float t_along, float t_across)
{
	float dx = p[0] - ren.wave_osx_units, dz = p[2] - ren.wave_osz_units;
	float w[2] = {dx * ren.cos_wave_psi_tpu - dz * ren.sin_wave_psi_tpu,
	              dx * ren.sin_wave_psi_tpu + dz * ren.cos_wave_psi_tpu};
	float bank[2] = {t_along, t_across};
	GLR_MultiTexCoord2fv(0, w);
	GLR_MultiTexCoord2fv(1, bank);
	if (has_shadow()) {
		float sh[2];
		shadow_st(p, sh);
		GLR_MultiTexCoord2fv(2, sh);
	}
	GLR_Vertex3fv(p);
}

void rivers_pass()
{
	int shad = has_shadow();
	OGL_setstate(0, shad ? 3 : 2, 3, 5, 8, 11);
	colour(ren.wat_rgb[0], ren.wat_rgb[1], ren.wat_rgb[2], 1.0f, 1);
	OGL_poly_offset(2);
	OGL_bind(water_tex(), 0);
	OGL_bind(371, 1);
	if (shad) OGL_bind(ren.shadow_final_tex, 2);
	// The bank image modulates the water on the second unit.
	if (glActiveTextureARB_ptr) {
		glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
		glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
	}
	int i1, i2, j1, j2;
	plot_window(&i1, &i2, &j1, &j2);
	bool open = false;
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++) {
			if (!ter_inrange[i][j]) continue;
			for (const vec_lin_struct& r : buc[i][j].vec_river) {
				if (!open) GLR_Begin(GL_QUAD_STRIP);
				open = true;
				river_vertex(&r.data[3], r.data[7], 0.0f);
				river_vertex(&r.data[0], r.data[7], 1.0f);
				if (r.data[8] == LIN_END) {
					GLR_End();
					open = false;
				}
			}
		}
	if (open) GLR_End();
}

// ---------------------------------------------------------------- roads, trails, railways

enum { PRIM_NONE, PRIM_STRIP, PRIM_QUADS };

struct road_run {
	int prim = PRIM_NONE;
	float reps = 0.0f;
	int depth_testing = 1;
	int bridge_bound = 0;
	int shad = 0;
};

void road_vertex(const road_run& run, float s, const float* p)
{
	float st[2] = {s, run.reps};
	GLR_MultiTexCoord2fv(0, st);
	if (run.shad) {
		float sh[2];
		shadow_st(p, sh);
		GLR_MultiTexCoord2fv(1, sh);
	}
	GLR_Vertex3fv(p);
}

// Ends the open primitive; a strip first gets the cross-section of record r, so that it meets
// what follows at that cross-section.
void road_close(road_run& run, const vec_lin_struct& r)
{
	if (run.prim == PRIM_NONE) return;
	if (run.prim == PRIM_STRIP) {
		GLR_TexCoord2f(1.0f, run.reps);
		GLR_Vertex3fv(&r.data[3]);
		GLR_TexCoord2f(0.0f, run.reps);
		GLR_Vertex3fv(&r.data[0]);
	}
	GLR_End();
	run.prim = PRIM_NONE;
}

void road_open(road_run& run, int prim)
{
	if (run.prim == prim) return;
	if (run.prim != PRIM_NONE) GLR_End();
	GLR_Begin(prim == PRIM_STRIP ? GL_QUAD_STRIP : GL_QUADS);
	run.prim = prim;
}

void side_quad(const float* a, const float* b, float s1, float s2, float t1, float t2)
{
	float a_low[3] = {a[0], a[1] - 3.0f, a[2]}, b_low[3] = {b[0], b[1] - 3.0f, b[2]};
	float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {0.0f, -3.0f, 0.0f};
	float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
	float len = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
	if (len > 0.0f) GLR_Normal3f(n[0] / len, n[1] / len, n[2] / len);
	GLR_TexCoord2f(s1, t1);
	GLR_Vertex3fv(a);
	GLR_TexCoord2f(s1, t2);
	GLR_Vertex3fv(b);
	GLR_TexCoord2f(s2, t2);
	GLR_Vertex3fv(b_low);
	GLR_TexCoord2f(s2, t1);
	GLR_Vertex3fv(a_low);
}

void bridge_segment(road_run& run, const vec_lin_struct& r, const vec_lin_struct& n)
{
	road_open(run, PRIM_QUADS);
	float t1 = run.reps, t2 = run.reps + r.data[7];
	GLR_Normal3fv(&r.data[9]);
	GLR_TexCoord2f(0.25f, t1);
	GLR_Vertex3fv(&r.data[0]);
	GLR_TexCoord2f(0.25f, t2);
	GLR_Vertex3fv(&n.data[0]);
	GLR_TexCoord2f(0.75f, t2);
	GLR_Vertex3fv(&n.data[3]);
	GLR_TexCoord2f(0.75f, t1);
	GLR_Vertex3fv(&r.data[3]);
	side_quad(&r.data[0], &n.data[0], 0.0f, 0.25f, t1, t2);
	side_quad(&n.data[3], &r.data[3], 0.75f, 1.0f, t2, t1);
}

void ground_segment(road_run& run, const vec_lin_struct& r)
{
	road_open(run, PRIM_STRIP);
	GLR_Normal3fv(&r.data[9]);
	road_vertex(run, 1.0f, &r.data[3]);
	road_vertex(run, 0.0f, &r.data[0]);
}

// 1 when (x, z) lies inside the segment's quad from record r to record n.
int over_segment(const vec_lin_struct& r, const vec_lin_struct& n, float x, float z)
{
	const float* p[4] = {&r.data[0], &n.data[0], &n.data[3], &r.data[3]};
	for (int e = 0; e < 4; e++) {
		const float* a = p[e];
		const float* b = p[(e + 1) % 4];
		if (!inside_cw_reg(a[0], a[2], b[0], b[2], x, z, 0.0f)) return 0;
	}
	return 1;
}

void road_cell(road_run& run, buc_struct& b, int k, int is_close)
{
	std::vector<vec_lin_struct>& l = kind_list(b, k);
	for (size_t e = 0; e < l.size(); e++) {
		const vec_lin_struct& r = l[e];
		if (!(r.data[8] > 0.0f) || e + 1 >= l.size()) {
			// The chain ends here (a segment flag on the list's last record has nothing to join).
			if (run.prim != PRIM_NONE) {
				road_close(run, r);
				run.reps = 0.0f;
			}
			continue;
		}
		const vec_lin_struct& n = l[e + 1];
		int is_bridge = r.data[8] > 1.0f;
		if (is_bridge != run.bridge_bound) {
			road_close(run, r);
			OGL_bind(is_bridge ? TEX_BRIDGE[k] : TEX_DRY[k], 0);
			run.bridge_bound = is_bridge;
		}
		if (is_close == run.depth_testing) {
			road_close(run, r);
			run.depth_testing = is_close ? 0 : 1;
			OGL_setstate(0, run.shad ? 2 : 1, 2, 5, run.depth_testing ? 8 : 9, 11);
		}
		if (is_bridge)
			bridge_segment(run, r, n);
		else
			ground_segment(run, r);
		run.reps += r.data[7];
	}
}

void roads_pass()
{
	road_run run;
	run.shad = has_shadow();
	OGL_setstate(0, run.shad ? 2 : 1, 2, 5, 8, 11);
	int i1, i2, j1, j2;
	plot_window(&i1, &i2, &j1, &j2);
	for (int k = 0; k < 3; k++) {
		OGL_bind(TEX_DRY[k], 0);
		if (run.shad) OGL_bind(ren.shadow_final_tex, 1);
		run.reps = 0.0f;
		run.bridge_bound = 0;
		for (int i = i1; i <= i2; i++)
			for (int j = j1; j <= j2; j++) {
				if (!ter_inrange[i][j]) continue;
				road_cell(run, buc[i][j], k, i == flt[0].i && j == flt[0].j);
			}
		if (run.prim != PRIM_NONE) {
			GLR_End();
			run.prim = PRIM_NONE;
		}
	}
}

// The surface under the wheels: paved over a road, trail or railway of the user's cell. It is
// found from the cell's records whether or not the cell is drawn, so that looking away does
// not change the ground under the aircraft.
void paved_report()
{
	if (net.getting_terrain) return;
	int i = flt[0].i, j = flt[0].j;
	if (i < 0 || j < 0 || i >= REGION_IDIM || j >= REGION_JDIM) return;
	float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
	for (int k = 0; k < 3; k++) {
		const std::vector<vec_lin_struct>& l = kind_list(buc[i][j], k);
		for (size_t e = 0; e + 1 < l.size(); e++)
			if (l[e].data[8] > 0.0f && over_segment(l[e], l[e + 1], x, z)) {
				env.surf_tex = 156;
				return;
			}
	}
}

// ---------------------------------------------------------------- power lines

// One square-section member from (xa, ya) to (xb, yb) in the pylon's plane, t thick.
void member(float xa, float ya, float xb, float yb, float t, int arm)
{
	float ox = arm ? 0.0f : t, oy = arm ? t : 0.0f;
	float a[4][3] = {{xa - ox, ya - oy, -t}, {xa + ox, ya + oy, -t}, {xa + ox, ya + oy, t}, {xa - ox, ya - oy, t}};
	float b[4][3] = {{xb - ox, yb - oy, -t}, {xb + ox, yb + oy, -t}, {xb + ox, yb + oy, t}, {xb - ox, yb - oy, t}};
	// Side faces: -z, the +x (or +y) side, +z, the -x (or -y) side.
	const float nrm[4][3] = {{0, 0, -1}, {arm ? 0.0f : 1.0f, arm ? 1.0f : 0.0f, 0}, {0, 0, 1},
	                         {arm ? 0.0f : -1.0f, arm ? -1.0f : 0.0f, 0}};
	for (int f = 0; f < 4; f++) {
		int c = f, d = (f + 1) % 4;
		GLR_Normal3fv(nrm[f]);
		GLR_TexCoord2f(0.0f, 0.5f);
		GLR_Vertex3fv(a[c]);
		GLR_TexCoord2f(0.0f, 1.0f);
		GLR_Vertex3fv(b[c]);
		GLR_TexCoord2f(0.25f, 1.0f);
		GLR_Vertex3fv(b[d]);
		GLR_TexCoord2f(0.25f, 0.5f);
		GLR_Vertex3fv(a[d]);
	}
}

void pylon(const vec_lin_struct& p, float t)
{
	GLR_PushMatrix();
	GLR_Translatef(p.data[0], p.data[1], p.data[2]);
	GLR_Rotatef(p.data[6], 0.0f, -1.0f, 0.0f);
	GLR_Begin(GL_QUADS);
	member(-W1, FOOT, -W2, TOWER_H, t, 0);
	member(W1, FOOT, W2, TOWER_H, t, 0);
	member(-W3, TOWER_H, W3, TOWER_H, t, 1);
	member(-W1, FOOT, W2, TOWER_H, t, 0);
	member(W1, FOOT, -W2, TOWER_H, t, 0);
	GLR_End();
	GLR_PopMatrix();
}

// The pylon that p's wire span leads to, or none when its link leaves the grid or the list.
const vec_lin_struct* linked_pylon(const vec_lin_struct& p)
{
	float fi = p.data[9], fj = p.data[10], fk = p.data[11];
	if (!(fi >= 0.0f && fi < REGION_IDIM && fj >= 0.0f && fj < REGION_JDIM && fk >= 0.0f && fk < 2.0e9f))
		return nullptr;
	const std::vector<vec_lin_struct>& l = buc[(int)fi][(int)fj].vec_power;
	size_t k = (size_t)fk;
	return k < l.size() ? &l[k] : nullptr;
}

void wires(const vec_lin_struct& p, const vec_lin_struct& q, float dis, float range)
{
	float a2 = fltlim(range > 0.0f ? 1.0f - dis / range : 0.5f, 0.0f, 1.0f);
	const float* c = col_rgb[15];
	float deg = con.degtorad != 0.0f ? con.degtorad : 0.017453292f;
	float psi1 = p.data[6] * deg, psi2 = q.data[6] * deg;
	// Past 90 degrees the far pylon's arm ends swap, so each wire meets the nearer end.
	if (fabsf(psi2 - psi1) > 90.0f * deg) psi2 += 180.0f * deg;
	const float side[4] = {-1.0f, -0.7f, 0.7f, 1.0f};
	OGL_setstate(0, 0, 3, 5, 8, 10);
	colour(c[0], c[1], c[2], a2 * a2 * 0.3f, 0);
	for (float f : side) {
		float x1 = p.data[0] + f * W3 * cosf(psi1), z1 = p.data[2] + f * W3 * sinf(psi1);
		float x2 = q.data[0] + f * W3 * cosf(psi2), z2 = q.data[2] + f * W3 * sinf(psi2);
		GLR_Begin(GL_LINE_STRIP);
		for (int s = 0; s <= 20; s++) {
			float u = s * 0.05f, w = 2.0f * u - 1.0f;
			GLR_Vertex3f(x1 + (x2 - x1) * u, p.data[1] + (q.data[1] - p.data[1]) * u + TOWER_H * (0.6f + 0.4f * w * w),
			             z1 + (z2 - z1) * u);
		}
		GLR_End();
	}
	OGL_setstate(0, 1, 2, 5, 8, 10);
	OGL_bind(193, 0);
}

void power_pass()
{
	float nm = con.nmtomtrs > 0.0f ? con.nmtomtrs : 1852.0f;
	float tower_range = nm * 8.0f, line_range = nm * 2.0f;
	OGL_setstate(0, 1, 2, 5, 8, 10);
	OGL_bind(193, 0);
	float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
	int ia, ja, ib, jb;
	VEC_cell_under(vx - tower_range, vz + tower_range, &ia, &ja);
	VEC_cell_under(vx + tower_range, vz - tower_range, &ib, &jb);
	int i1 = intlim(std::min(ia, ib), ren.i1_plot, ren.i2_plot), i2 = intlim(std::max(ia, ib), ren.i1_plot, ren.i2_plot);
	int j1 = intlim(std::min(ja, jb), ren.j1_plot, ren.j2_plot), j2 = intlim(std::max(ja, jb), ren.j1_plot, ren.j2_plot);
	i1 = intlim(i1, 0, REGION_IDIM - 1);
	i2 = intlim(i2, 0, REGION_IDIM - 1);
	j1 = intlim(j1, 0, REGION_JDIM - 1);
	j2 = intlim(j2, 0, REGION_JDIM - 1);
	const float* c = col_rgb[0];
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++)
			for (const vec_lin_struct& p : buc[i][j].vec_power) {
				float dx = p.data[0] - vx, dz = p.data[2] - vz;
				float dis = sqrtf(dx * dx + dz * dz);
				float a = fltlim(tower_range > 0.0f ? 1.0f - dis / tower_range : 0.5f, 0.0f, 1.0f);
				float alpha = a * a;
				colour(c[0], c[1], c[2], alpha, 0);
				pylon(p, 0.5f + 2.5f * (1.0f - alpha));
				if (!(p.data[8] > 0.0f) || !(fabsf(dx) < line_range && fabsf(dz) < line_range)) continue;
				const vec_lin_struct* q = linked_pylon(p);
				if (q) wires(p, *q, dis, line_range);
			}
}

// ---------------------------------------------------------------- road traffic

void add_car(int kind, float x, float y, float z, float psi, float d2)
{
	if (ren.car_size < 0) ren.car_size = 0;
	ren.car_size++;
	if (ren.car_size > (int)vec_any_car.size()) vec_any_car.push_back(zero_any_car);
	any_car_struct& c = vec_any_car[(size_t)ren.car_size - 1];
	c.type = kind;
	c.xyzpsidissqr[0] = x;
	c.xyzpsidissqr[1] = y;
	c.xyzpsidissqr[2] = z;
	c.xyzpsidissqr[3] = psi;
	c.xyzpsidissqr[4] = d2;
	c.lites = 1;
	c.brakes = 0;
	c.blinker = 1;
}

int traffic_kind(int c)
{
	int kind = c % 10;
	if ((kind == 8 || kind == 9) && flt_seedrand(0.0f, 1.0f, c) > 0.4f) kind = c % 8;
	return kind;
}

// Moves one car along its chain, turning it round at either end.
void move_car(vec_hwy_car_struct& car, const std::vector<vec_lin_struct>& l, float car_v)
{
	car.s += car_v * car.dir / l[(size_t)car.r].data[7];
	if (car.s > 1.0f) {
		if (car.r + 1 < (int)l.size() && l[(size_t)car.r + 1].data[8] > 0.0f && car.r + 2 < (int)l.size()) {
			car.r++;
			car.s = 0.0f;
		} else {
			car.dir = -car.dir;
			car.s = 1.0f;
		}
	} else if (car.s < 0.0f) {
		if (car.r >= 1 && l[(size_t)car.r - 1].data[8] > 0.0f) {
			car.r--;
			car.s = 1.0f;
		} else {
			car.dir = -car.dir;
			car.s = 0.0f;
		}
	}
}

void traffic_cell(buc_struct& b, float car_v)
{
	const std::vector<vec_lin_struct>& l = b.vec_roads;
	for (size_t c = 0; c < b.vec_hwy_car.size(); c++) {
		vec_hwy_car_struct& car = b.vec_hwy_car[c];
		// A car on a record outside the list, on a record of no length or with a heading that
		// is no table index stands still and is not drawn.
		if (car.r < 0 || car.r + 1 >= (int)l.size()) continue;
		const vec_lin_struct& A = l[(size_t)car.r];
		const vec_lin_struct& B = l[(size_t)car.r + 1];
		if (!(A.data[7] > 0.0f) || !(A.data[6] >= 0.0f && A.data[6] <= 360.0f) || !std::isfinite(car.s) ||
		    !std::isfinite(car.dir))
			continue;
		int h = (int)A.data[6];
		float psi = A.data[6], off;
		if (car.dir < 0.0f) {
			psi += 180.0f;
			off = car.dir > -1.0f ? LANE_REV_SLOW : LANE_REV_FAST;
		} else {
			off = car.dir < 1.0f ? LANE_FWD_SLOW : LANE_FWD_FAST;
		}
		float x = A.data[0] + (B.data[0] - A.data[0]) * car.s + off * lookup_cos[h];
		float y = A.data[1] + (B.data[1] - A.data[1]) * car.s;
		float z = A.data[2] + (B.data[2] - A.data[2]) * car.s + off * lookup_sin[h];
		float dx = x - ren.view_xyz[0], dz = z - ren.view_xyz[2];
		float d2 = dx * dx + dz * dz;
		if (d2 <= scn.sqr_max_dis_moving) add_car(traffic_kind((int)c), x, y, z, psi, d2);
		move_car(car, l, car_v);
	}
}

void traffic_pass(float dt)
{
	float car_v = con.nmtomtrs * con.sm_to_nm * 65.0f / 3600.0f * dt * 0.01389f;
	int i1, i2, j1, j2;
	plot_window(&i1, &i2, &j1, &j2);
	for (int i = i1; i <= i2; i++)
		for (int j = j1; j <= j2; j++)
			if (ter_inrange[i][j]) traffic_cell(buc[i][j], car_v);
}

}  // namespace

void plot_vectors1()
{
	if (stg.drawvectors) {
		rivers_pass();
		roads_pass();
		OGL_poly_offset(0);
		paved_report();
		power_pass();
	}
	if (stg.drawvectors && stg.drawcars) {
		// A second render of the same frame collects the cars where they stand.
		traffic_pass(FX_frame_dt(FX_HWY));
	}
}

