// Synthetic vision of the head-up display: a terrain wireframe of the 10 nm ahead, the outlines
// of the runways near it and rows of approach hoops before the runway ends, drawn as lines in
// the 3-D scene in the HUD's green.
#include <cmath>

#include "flight/env_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_hud.h"
#include "platform/sys_gl.h"

namespace {

constexpr float DEG = 0.0174532925f;

// Any planet code other than 1 counts as 0, so the result can index the two-entry choice of
// regn_imax and regn_jmax.
int planet() { return env.planet == 1 ? 1 : 0; }

// Cells spanned by range metres across a region side of `span` metres with `cells` cells.
int cells_for(float range, float span, int cells)
{
	// Written as a negated test so that a span that is no number also gives zero cells, as an
	// empty one does.
	if (!(span > 0.0f) || !std::isfinite(range)) return 0;
	// Part cells are dropped: 18520 m over a 111000 m side of 600 cells is 100.1, so 100. The
	// limit comes before the cast, which is undefined for a float beyond int.
	float d = std::trunc((float)cells * range / span);
	return (int)fltlim(d, -100000.0f, 100000.0f);
}

void add(HUD_hoops_batch* out, const float* a, const float* b, const float rgba[4])
{
	HUD_line l;
	for (int k = 0; k < 3; k++) l.a[k] = a[k], l.b[k] = b[k];
	for (int k = 0; k < 4; k++) l.rgba[k] = rgba[k];
	out->lines.push_back(l);
}

void green(float g, float a, float rgba[4])
{
	if (ren.night_vision_on) g = fltlim(g, 0.0f, 1.0f);
	rgba[0] = 0.0f, rgba[1] = g, rgba[2] = 0.0f, rgba[3] = a * ren.current_alpha;
}

// The extent ahead in two forms: grid cells, which terrain() walks, and metres, which inside()
// tests runways against.
struct window {
	int i_lo, j_lo, i_hi, j_hi;
	float x_lo, z_lo, x_hi, z_hi;
};

// Each cell adds only its edges towards j + 1 and i + 1; its neighbours supply the other two. The
// high bounds are exclusive but the point after is read, so planexyz needs points up to index
// regn_imax and regn_jmax.
void terrain(HUD_hoops_batch* out, const window& w, float b)
{
	float rgba[4];
	for (int i = w.i_lo; i < w.i_hi; i++)
		for (int j = w.j_lo; j < w.j_hi; j++) {
			bool nearby = std::abs(i - ren.ic_plot) < 20 && std::abs(j - ren.jc_plot) < 20;
			green(nearby ? 0.5f * b : 0.25f * b, 0.5f, rgba);
			add(out, planexyz[i][j], planexyz[i][j + 1], rgba);
			add(out, planexyz[i][j], planexyz[i + 1][j], rgba);
		}
}

bool inside(const float* p, const window& w)
{
	return p[0] >= w.x_lo - 2000.0f && p[0] <= w.x_hi + 2000.0f && p[2] >= w.z_lo - 2000.0f &&
	       p[2] <= w.z_hi + 2000.0f;
}

void hoops(HUD_hoops_batch* out, const vec_rwy_pol_struct& s, float psi, float b)
{
	float C[3];
	for (int k = 0; k < 3; k++) C[k] = 0.5f * (s.xyz[0][k] + s.xyz[1][k]);
	float dx = C[0] - ren.view_xyz[0], dz = C[2] - ren.view_xyz[2];
	// Distance is measured over the ground from the viewpoint; the negated test also drops a
	// runway end whose distance is no number.
	if (!(std::sqrt(dx * dx + dz * dz) < 6.0f * con.nmtomtrs)) return;
	float sp = std::sin(psi * DEG), cp = std::cos(psi * DEG);
	for (float nm = 0.1f; nm < 3.0f; nm += 0.2f) {
		float d = nm * con.nmtomtrs;
		float h = fltmax2(0.01f * d, 10.0f);
		// North is towards negative z, so heading 0 puts the hoops at larger z, before the runway
		// end. At d = 2000 m the centre is 100 m up, h is 20 m, and the hoop is 80 m wide and 40 m
		// tall.
		float P[3] = {C[0] - d * sp, C[1] + 0.05f * d, C[2] + d * cp};
		float rgba[4];
		// Opacity fades with distance, from about 0.48 at 0.1 nm to 0.02 at 2.9 nm.
		green(0.75f * b, fltlim(0.5f - nm / 6.0f, 0.0f, 0.5f), rgba);
		float U[3] = {2.0f * h * cp, 0.0f, 2.0f * h * sp};
		float lt[3], lb[3], rt[3], rb[3];
		for (int k = 0; k < 3; k++) {
			float V = k == 1 ? h : 0.0f;
			lt[k] = P[k] - U[k] + V, lb[k] = P[k] - U[k] - V;
			rt[k] = P[k] + U[k] + V, rb[k] = P[k] + U[k] - V;
		}
		// Two sides and the bottom; the top stays open.
		add(out, lt, lb, rgba);
		add(out, rt, rb, rgba);
		add(out, lb, rb, rgba);
	}
}

void runways(HUD_hoops_batch* out, const window& w, float b)
{
	// With -1 the loop does not run at all.
	int last = intlim(apt_lcl_max, -1, 299);
	for (int a = 0; a <= last; a++) {
		int ai = apt_lcl_to_wrl[a];
		if (ai < 0 || ai >= (int)vec_apt.size()) continue;
		for (const vec_rwy_struct& r : vec_apt[ai].rwy) {
			if (r.num_str[0] == 'x') continue;
			if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) continue;
			const auto& pol = vec_rwy_geo[r.geo_ind].vec_rwy_pol;
			if (pol.empty()) continue;
			const vec_rwy_pol_struct &f = pol.front(), &l = pol.back();
			if (!inside(f.xyz[0], w) && !inside(l.xyz[1], w)) continue;
			float rgba[4];
			green(b, 1.0f, rgba);
			// The outline joins the outer corners of the first and last pieces, so pieces between
			// them add no lines.
			add(out, l.xyz[0], l.xyz[1], rgba);
			add(out, l.xyz[1], f.xyz[1], rgba);
			add(out, f.xyz[1], f.xyz[0], rgba);
			add(out, f.xyz[0], l.xyz[0], rgba);
			hoops(out, f, r.psi_true, b);
			// Turning the heading by 180 degrees lays this row out from the opposite end.
			hoops(out, l, r.psi_true + 180.0f, b);
		}
	}
}

}  // namespace

int HUD_ctr_variant(int v) { return OGL_view_slot_of(v); }

// The window reaches the full range ahead and to both sides, but only two cells behind. Index j
// grows northward while z grows southward, so facing north trims j_lo but z_hi. Heading 90 with i
// = 100 and di = 27 gives i from 98 to 127, and x from x to x + range.
void HUD_view_dims(int i, int j, int x, int z, int* i_lo, int* j_lo, int* i_hi, int* j_hi,
                   float* x_lo, float* z_lo, float* x_hi, float* z_hi, float heading, float range)
{
	int p = planet();
	if (!std::isfinite(range)) range = 0.0f;
	int di = cells_for(range, env.hi_x - env.lo_x, regn_imax[p]);
	int dj = cells_for(range, env.hi_z - env.lo_z, regn_jmax[p]);
	int w = 0;  // 0 north, 1 east, 2 south, 3 west; 315 and above, and no number, face north
	if (heading < 45.0f) w = 0;
	else if (heading < 135.0f) w = 1;
	else if (heading < 225.0f) w = 2;
	else if (heading < 315.0f) w = 3;
	*i_lo = intlim(w == 1 ? i - 2 : i - di, 0, regn_imax[p]);
	*i_hi = intlim(w == 3 ? i + 2 : i + di, 0, regn_imax[p]);
	*j_lo = intlim(w == 0 ? j - 2 : j - dj, 0, regn_jmax[p]);
	*j_hi = intlim(w == 2 ? j + 2 : j + dj, 0, regn_jmax[p]);
	*x_lo = w == 1 ? (float)x : (float)x - range;
	*x_hi = w == 3 ? (float)x : (float)x + range;
	*z_lo = w == 2 ? (float)z : (float)z - range;
	*z_hi = w == 0 ? (float)z : (float)z + range;
}

void HUD_HOOPS_lines(HUD_hoops_batch* out)
{
	out->lines.clear();
	window w;
	// Held to a range that int can represent, since the position is cast below.
	double dx = std::isfinite(flt[0].dob_x) ? fmax(fmin(flt[0].dob_x, 1e9), -1e9) : 0.0;
	double dz = std::isfinite(flt[0].dob_z) ? fmax(fmin(flt[0].dob_z, 1e9), -1e9) : 0.0;
	HUD_view_dims(ren.ic_plot, ren.jc_plot, (int)dx, (int)dz, &w.i_lo, &w.j_lo, &w.i_hi, &w.j_hi, &w.x_lo,
	              &w.z_lo, &w.x_hi, &w.z_hi, flt[0].psi, 10.0f * con.nmtomtrs);
	out->clipped = ren.view_type_act == 1500;
	if (out->clipped) {
		int v = HUD_ctr_variant(1500);
		float cx = veh[0].HUD_ctr_x, cy = veh[0].HUD_ctr_y[v] - mnw.look_up;
		float k = ins_size, dxh = veh[0].HUD_del_x, dyh = veh[0].HUD_del_y;
		// The clip is a corner followed by a full size: centre 100, half width 40 and scale 2 give
		// left 120 and width 160.
		out->clip[0] = (cx - dxh) * k, out->clip[1] = (cy - dyh) * k;
		out->clip[2] = 2.0f * dxh * k, out->clip[3] = 2.0f * dyh * k;
	}
	float b = ren.hud_brt;
	terrain(out, w, b);
	runways(out, w, b);
}

void HUD_HOOPS_plot()
{
	// Kept between frames so that clearing the lines reuses their storage.
	static HUD_hoops_batch batch;
	HUD_HOOPS_lines(&batch);
	if (batch.clipped) OGL_scissors(batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]);
	// State must be set before glBegin, as OpenGL rejects such changes inside the pair.
	OGL_setstate(1, 0, 3, 5, 9, 11);  // no fog, texture, lighting or depth; blended
	glBegin(GL_LINES);
	for (const HUD_line& l : batch.lines) {
		glColor4fv(l.rgba);
		glVertex3fv(l.a);
		glVertex3fv(l.b);
	}
	glEnd();
	if (batch.clipped) OGL_scissors_end();
}
