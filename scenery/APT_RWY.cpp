// Runway static geometry: shoulders, marking strips with the mirror flip at mid-runway, skid
// marks that fade in and out along the runway, the landing-light pool and the shadow map on
// extra texture units, taxiways with a world-anchored texture; and the airport fence.
#include "scenery/APT_RWY.h"

#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/terrain_layers.h"
#include "render/view_volume.h"
#include "render/vtx_batch.h"

unsigned TU_pave = GL_TEXTURE0_ARB, TU_skid = GL_TEXTURE0_ARB, TU_lite = GL_TEXTURE0_ARB,
         TU_shad = GL_TEXTURE0_ARB;
float taxi_dx = 0.0f, taxi_dz = 0.0f;

namespace {

const float zero_st[2] = {0.0f, 0.0f};

// The transform from local coordinates to the window (projection times model view) and the
// viewport, read once per drawn record: rows that project too thin to show are left out.
double win_m[16];
double win_vp[4];
int thin_cull = 1;
int t_scale_on = 1;
int mean_rows_on = 1;

void select_unit(unsigned unit)
{
	if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(unit);
}

void unit_modulate(unsigned unit)
{
	select_unit(unit);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The flags of one call.
struct pave_call {
	int has_skid, has_litemap, has_shadows;
};

// One vertex of a pavement strip: its unit-0 and skid coordinates and its point.
struct pave_vtx {
	float st[2];
	float skid[2];
	const float* p;
};

// A quad strip that leaves out the rows too thin to show. Each cross-section's two vertices are
// held until the next cross-section tells whether the row between them is drawn; a left-out row
// ends the running strip and the next row that shows begins a new one. The rows that are drawn
// give the same triangles as in one strip.
struct row_strip {
	int skid;  // the vertices carry skid-mark coordinates
	int open, have;
	pave_vtx prev[2];
	float tex_w, tex_h;  // size of the unit-0 image, texels (0 when not known)
	int tex;             // the unit-0 image
	unsigned mean;       // its image averaged along the rows (0: none), see RWY_mean_image
	int on_mean;         // the averaged image is bound on unit 0
};

// The strips' vertices go out through one batch, a draw per run of one texture.
vtx_batch batch;

// A vertex's coordinates on each unit (the pavement, the skid marks, the landing-light pool,
// the shadows: the units in that order from 0), then the vertex.
void strip_vertex(const pave_call& c, const row_strip& r, const pave_vtx& v)
{
	batch_vtx& b = batch.next();
	int u = 0;
	b.st[u][0] = v.st[0], b.st[u][1] = v.st[1], u++;
	if (r.skid) b.st[u][0] = v.skid[0], b.st[u][1] = v.skid[1], u++;
	if (c.has_litemap) ret_lite_st(v.p, b.st[u++]);
	if (c.has_shadows) ret_shadow_st(v.p, b.st[u++]);
	for (int k = 0; k < 3; k++) b.p[k] = v.p[k];
	batch.put();
}

void strip_begin(const pave_call& c, row_strip* r, int skid)
{
	r->skid = skid;
	r->open = r->have = 0;
	r->tex_w = r->tex_h = 0.0f;
	r->tex = -1, r->mean = 0, r->on_mean = 0;
	batch.start(GL_QUAD_STRIP, 1 + skid + c.has_litemap + c.has_shadows, 0, 0);
}

// Binds image tex on unit 0 for the rows that follow and keeps its size.
void strip_texture(row_strip* r, int tex)
{
	batch.flush();
	OGL_bind(tex, 0);
	int ok = tex >= 0 && tex < (int)(sizeof(ren.tex_dx_tot) / sizeof(ren.tex_dx_tot[0]));
	r->tex_w = ok ? ren.tex_dx_tot[tex] : 0.0f;
	r->tex_h = ok ? ren.tex_dy_tot[tex] : 0.0f;
	r->tex = tex;
	r->mean = mean_rows_on ? RWY_mean_image(tex) : 0;
	r->on_mean = 0;
}

// Binds the averaged image (mean 1) or the image itself on unit 0; no strip may be open.
void strip_bind(row_strip* r, int mean)
{
	if (r->on_mean == mean) return;
	batch.flush();
	OGL_bind(mean ? (int)r->mean : r->tex, 0);
	r->on_mean = mean;
}

// A row alone with the image averaged along the rows: any one t reads the same colours.
void mean_row(const pave_call& c, row_strip* r, const pave_vtx& v0, const pave_vtx& v1)
{
	if (r->open) {
		batch.end();
		r->open = 0;
	}
	strip_bind(r, 1);
	pave_vtx f[4] = {r->prev[0], r->prev[1], v0, v1};
	batch.begin();
	for (pave_vtx& v : f) {
		v.st[1] = 0.5f;
		strip_vertex(c, *r, v);
	}
	batch.end();
}

// A row alone, its far cross-section's unit-0 coordinates moved to fraction k of the step
// from the near one (the other units keep theirs).
void shortened_row(const pave_call& c, row_strip* r, const pave_vtx& v0, const pave_vtx& v1, float k)
{
	if (r->open) {
		batch.end();
		r->open = 0;
	}
	pave_vtx f0 = v0, f1 = v1;
	for (int a = 0; a < 2; a++) {
		f0.st[a] = r->prev[0].st[a] + k * (v0.st[a] - r->prev[0].st[a]);
		f1.st[a] = r->prev[1].st[a] + k * (v1.st[a] - r->prev[1].st[a]);
	}
	batch.begin();
	strip_vertex(c, *r, r->prev[0]);
	strip_vertex(c, *r, r->prev[1]);
	strip_vertex(c, *r, f0);
	strip_vertex(c, *r, f1);
	batch.end();
}

// The next cross-section, its two vertices in strip order.
void strip_pair(const pave_call& c, row_strip* r, const pave_vtx& v0, const pave_vtx& v1)
{
	if (r->have) {
		float k = 1.0f;
		int shows = RWY_row_shows(r->prev[0].p, r->prev[1].p, v1.p, v0.p);
		int mean = shows && r->mean &&
		           RWY_row_averages(r->prev[0].p, r->prev[1].p, v1.p, v0.p, r->prev[0].st, r->prev[1].st, v1.st, v0.st,
		                            r->tex_w, r->tex_h);
		if (mean) {
			mean_row(c, r, v0, v1);
			r->prev[0] = v0;
			r->prev[1] = v1;
			return;
		}
		if (shows && r->on_mean) {
			if (r->open) batch.end(), r->open = 0;
			strip_bind(r, 0);
		}
		if (shows)
			k = RWY_t_scale(r->prev[0].p, r->prev[1].p, v1.p, v0.p, r->prev[0].st, r->prev[1].st, v1.st, v0.st,
			                r->tex_w, r->tex_h);
		if (shows && k < 1.0f) {
			shortened_row(c, r, v0, v1, k);
		} else if (shows) {
			if (!r->open) {
				batch.begin();
				strip_vertex(c, *r, r->prev[0]);
				strip_vertex(c, *r, r->prev[1]);
				r->open = 1;
			}
			strip_vertex(c, *r, v0);
			strip_vertex(c, *r, v1);
		} else if (r->open) {
			batch.end();
			r->open = 0;
		}
	}
	r->prev[0] = v0;
	r->prev[1] = v1;
	r->have = 1;
}

void strip_end(row_strip* r)
{
	if (r->open) batch.end();
	r->open = r->have = 0;
	batch.flush();
	if (r->on_mean) strip_bind(r, 0);
}

// The pavement's drawing state: the pavement on unit 0, then the skid marks (when asked), the
// landing-light pool and the shadows on the next units, each modulating the one before.
void pave_units(const pave_call& c, int skid, int ablnd)
{
	glNormal3f(0, 1, 0);
	OGL_setstate(0, skid + 1 + c.has_litemap + c.has_shadows, 2, ablnd ? 5 : 4, 8, 11);
	OGL_setcolorINDEX(43, 1.0f);
	TU_pave = GL_TEXTURE0_ARB;
	unsigned next = GL_TEXTURE1_ARB;
	if (skid) {
		TU_skid = next++;
		OGL_bind(176, (int)(TU_skid - GL_TEXTURE0_ARB));
		unit_modulate(TU_skid);
	}
	if (c.has_litemap) {
		TU_lite = next++;
		OGL_bind(224, (int)(TU_lite - GL_TEXTURE0_ARB));
		unit_modulate(TU_lite);
	}
	if (c.has_shadows) {
		TU_shad = next++;
		OGL_bind(ren.shadow_final_tex, (int)(TU_shad - GL_TEXTURE0_ARB));
		unit_modulate(TU_shad);
	}
	unit_modulate(GL_TEXTURE0_ARB);
}

void shoulders(const pave_call& c, const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol, int ablnd)
{
	pave_units(c, 0, ablnd);  // the shoulders carry no skid marks
	const float* L0 = pol[0].xyz[0];
	const float* R0 = pol[0].xyz[1];
	float d[3] = {(L0[0] - R0[0]) * 0.25f, (L0[1] - R0[1]) * 0.25f, (L0[2] - R0[2]) * 0.25f};
	for (int side = 0; side < 2; side++) {
		// Two cross-sections' corners: the strip holds the previous one's points.
		static std::vector<float> pts;
		pts.resize(pol.size() * 6);
		row_strip rs;
		strip_begin(c, &rs, 0);
		if (r.shoulder == 1) strip_texture(&rs, side == 0 ? 158 : 160);
		if (r.shoulder == 2) strip_texture(&rs, side == 0 ? 159 : 161);
		float t = 0.0f;
		for (size_t i = 0; i < pol.size(); i++) {
			const vec_rwy_pol_struct& p = pol[i];
			float* a = &pts[i * 6];
			float* b = a + 3;
			for (int k = 0; k < 3; k++) {
				a[k] = side == 0 ? p.xyz[0][k] : p.xyz[1][k] - d[k];
				b[k] = side == 0 ? p.xyz[0][k] + d[k] : p.xyz[1][k];
			}
			strip_pair(c, &rs, pave_vtx{{0.0f, t}, {0.0f, 0.0f}, a}, pave_vtx{{1.0f, t}, {0.0f, 0.0f}, b});
			t += 1.0f;
		}
		strip_end(&rs);
	}
}

// The runway branch, drawn from its plan.
void runway_strips(const pave_call& c, const std::vector<vec_rwy_pol_struct>& pol, int ablnd)
{
	const std::vector<rwy_emit>& plan = RWY_plan(pol, c.has_skid, ablnd);
	row_strip rs;
	strip_begin(c, &rs, c.has_skid);
	// The plan gives each cross-section as two vertices in a row, right point first.
	for (size_t i = 0; i < plan.size(); i++) {
		const rwy_emit& e = plan[i];
		if (e.begin) {
			strip_end(&rs);
			strip_texture(&rs, e.tex);
			continue;
		}
		if (i + 1 >= plan.size() || plan[i + 1].begin) continue;  // a lone vertex draws nothing
		const rwy_emit& f = plan[++i];
		strip_pair(c, &rs, pave_vtx{{e.st[0], e.st[1]}, {e.skid[0], e.skid[1]}, pol[e.s].xyz[e.side]},
		           pave_vtx{{f.st[0], f.st[1]}, {f.skid[0], f.skid[1]}, pol[f.s].xyz[f.side]});
	}
	strip_end(&rs);
}

void taxiway_strip(const pave_call& c, const std::vector<vec_rwy_pol_struct>& pol)
{
	row_strip rs;
	strip_begin(c, &rs, 0);
	strip_texture(&rs, pol[0].tex);
	for (const vec_rwy_pol_struct& p : pol) {
		pave_vtx v[2];
		for (int side = 1; side >= 0; side--) {
			const float* q = p.xyz[side];
			v[1 - side] = pave_vtx{{(q[0] - taxi_dx) * 0.05f, (q[2] - taxi_dz) * 0.05f}, {0.0f, 0.0f}, q};
		}
		strip_pair(c, &rs, v[0], v[1]);
	}
	strip_end(&rs);
}

}  // namespace

void RWY_window_read()
{
	GLint vp[4];
	glGetIntegerv(GL_VIEWPORT, vp);
	VV_clip_matrix(win_m);
	for (int k = 0; k < 4; k++) win_vp[k] = vp[k];
}

namespace {

// Window position of local point p with the transform last read; 0 when it lies at or behind
// the eye.
int window_xy(const float* p, double* x, double* y)
{
	double c[4];
	for (int row = 0; row < 4; row++)
		c[row] = win_m[row] * p[0] + win_m[4 + row] * p[1] + win_m[8 + row] * p[2] + win_m[12 + row];
	if (!(c[3] > 1.0e-6)) return 0;
	*x = win_vp[0] + win_vp[2] * 0.5 * (c[0] / c[3] + 1.0);
	*y = win_vp[1] + win_vp[3] * 0.5 * (c[1] / c[3] + 1.0);
	return 1;
}

}  // namespace

float RWY_quad_thickness(const float* p0, const float* p1, const float* p2, const float* p3)
{
	const float* p[4] = {p0, p1, p2, p3};
	double x[4], y[4];
	for (int k = 0; k < 4; k++)
		// A corner at or behind the eye: the row reaches the viewer and is never thin.
		if (!window_xy(p[k], &x[k], &y[k])) return 1.0e9f;
	double area2 = 0.0, longest = 0.0;
	for (int k = 0; k < 4; k++) {
		int n = (k + 1) % 4;
		area2 += x[k] * y[n] - x[n] * y[k];
		longest = std::max(longest, std::hypot(x[n] - x[k], y[n] - y[k]));
	}
	if (!std::isfinite(area2) || !std::isfinite(longest)) return 1.0e9f;
	if (!(longest > 0.0)) return 0.0f;
	return (float)(0.5 * std::fabs(area2) / longest);
}

int RWY_row_shows(const float* p0, const float* p1, const float* p2, const float* p3)
{
	return !thin_cull || RWY_quad_thickness(p0, p1, p2, p3) >= RWY_THIN_PX;
}

void RWY_set_thin_cull(int on) { thin_cull = on; }

void RWY_set_t_scale(int on) { t_scale_on = on; }

namespace {

// One triangle of a row: its window-space texel steps along window axis w, u[w] on the texture
// axis across the row's step and p[w] + k q[w] on the axis of the step, and the repeats of the
// image per pixel along the steepest window direction for the full step.
struct tri_steps {
	double u[2], p[2], q[2];
	double repeats;
};

// The steps of the triangle with corners i[0..2] of the row (far corners 2 and 3); 0 when it
// has no area in the window.
int triangle_steps(const int* i, const double* x, const double* y, const float* const* st, int ax,
                   const double* texels, tri_steps* t)
{
	double m00 = x[i[1]] - x[i[0]], m01 = x[i[2]] - x[i[0]];
	double m10 = y[i[1]] - y[i[0]], m11 = y[i[2]] - y[i[0]];
	double det = m00 * m11 - m01 * m10;
	if (!(std::fabs(det) > 1.0e-12)) return 0;
	// Barycentric steps per window pixel: (a, b) along the edges from corner i[0].
	double ax_ = m11 / det, ay_ = -m01 / det, bx_ = -m10 / det, by_ = m00 / det;
	// Each corner's coordinates as fixed + k * step; a far corner's fixed part is its near
	// partner's coordinates (3 with 0, 2 with 1).
	double fix[3][2], stp[3][2];
	for (int v = 0; v < 3; v++) {
		int c = i[v], near = c == 3 ? 0 : c == 2 ? 1 : c;
		for (int a = 0; a < 2; a++) {
			fix[v][a] = st[near][a];
			stp[v][a] = st[c][a] - st[near][a];
		}
	}
	int other = 1 - ax;
	double f1 = fix[1][other] - fix[0][other], f2 = fix[2][other] - fix[0][other];
	double g1 = stp[1][other] - stp[0][other], g2 = stp[2][other] - stp[0][other];
	t->u[0] = ((f1 + g1) * ax_ + (f2 + g2) * bx_) * texels[other];
	t->u[1] = ((f1 + g1) * ay_ + (f2 + g2) * by_) * texels[other];
	double h1 = fix[1][ax] - fix[0][ax], h2 = fix[2][ax] - fix[0][ax];
	double s1 = stp[1][ax] - stp[0][ax], s2 = stp[2][ax] - stp[0][ax];
	t->p[0] = (h1 * ax_ + h2 * bx_) * texels[ax];
	t->p[1] = (h1 * ay_ + h2 * by_) * texels[ax];
	t->q[0] = (s1 * ax_ + s2 * bx_) * texels[ax];
	t->q[1] = (s1 * ay_ + s2 * by_) * texels[ax];
	t->repeats = std::hypot(t->q[0], t->q[1]) / texels[ax];
	return std::isfinite(t->repeats);
}

// The two measures a filter may take its level of detail from, with the step scaled by k: the
// smaller of the window axes' texel steps, and the minor axis of the pixel's footprint ellipse
// (the smaller singular value of the derivatives).
void lod_measures(const tri_steps& t, double k, double* axes, double* minor)
{
	double v0 = t.p[0] + k * t.q[0], v1 = t.p[1] + k * t.q[1];
	*axes = std::min(std::hypot(t.u[0], v0), std::hypot(t.u[1], v1));
	double det = t.u[0] * v1 - t.u[1] * v0;
	double ss = t.u[0] * t.u[0] + t.u[1] * t.u[1] + v0 * v0 + v1 * v1;
	double big = std::sqrt(0.5 * (ss + std::sqrt(std::max(0.0, ss * ss - 4.0 * det * det))));
	*minor = big > 0.0 ? std::fabs(det) / big : 0.0;
}

// 1 when a measure now gives the level of detail the full step gave.
int same_level(double full, double now)
{
	// At one texel per pixel or less the filter reads the full-size image either way.
	if (full <= 1.0) return now <= 1.0;
	return now >= RWY_LOD_KEEP * full && now <= full / RWY_LOD_KEEP;
}

// 1 when the triangle drawn with fraction k of its step keeps its level of detail: by both
// measures, or by the window axes alone for a pixel that sweeps across the whole image (across),
// whose footprint's width then picks no particular columns.
int keeps_level(const tri_steps& t, double k, int across)
{
	double a1, m1, ak, mk;
	lod_measures(t, 1.0, &a1, &m1);
	lod_measures(t, k, &ak, &mk);
	return same_level(a1, ak) && (across || same_level(m1, mk));
}

// How far the pixel's footprint reaches across the image (along the texture axis that is not
// shortened), in image widths: that axis's texel steps along both window axes.
double cross_sweep(const tri_steps& t, double texels_across)
{
	return (std::fabs(t.u[0]) + std::fabs(t.u[1])) / texels_across;
}

// The texture axis (0 s, 1 t) along which the step from each near corner to its far partner
// runs; -1 for a slanted step (world-anchored taxiways).
int step_axis(const float* st0, const float* st1, const float* st2, const float* st3)
{
	float d[2][2] = {{st3[0] - st0[0], st3[1] - st0[1]}, {st2[0] - st1[0], st2[1] - st1[1]}};
	for (int a = 0; a < 2; a++)
		if (std::fabs(d[0][1 - a]) <= 1.0e-6f * std::fabs(d[0][a]) && std::fabs(d[1][1 - a]) <= 1.0e-6f * std::fabs(d[1][a]))
			return a;
	return -1;
}

// The two triangles the renderer splits row p0 p1 p2 p3 into (its strip's diagonal), their
// texel steps along axis ax; 0 when a corner lies at or behind the eye or a triangle has no area.
int row_steps(const float* p0, const float* p1, const float* p2, const float* p3, const float* const* st, int ax,
              const double* texels, tri_steps* t)
{
	const float* p[4] = {p0, p1, p2, p3};
	double x[4], y[4];
	for (int k = 0; k < 4; k++)
		if (!window_xy(p[k], &x[k], &y[k])) return 0;
	static const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
	for (int n = 0; n < 2; n++)
		if (!triangle_steps(tri[n], x, y, st, ax, texels, &t[n])) return 0;
	return 1;
}

}  // namespace

float RWY_t_scale(const float* p0, const float* p1, const float* p2, const float* p3, const float* st0,
                  const float* st1, const float* st2, const float* st3, float tex_w, float tex_h)
{
	// Without the image's size the level of detail cannot be kept.
	if (!t_scale_on || !(tex_w >= 1.0f) || !(tex_h >= 1.0f)) return 1.0f;
	const float* st[4] = {st0, st1, st2, st3};
	// The step from each near corner to its far partner must run along one texture axis (the
	// runway's rows: t); a slanted step (world-anchored taxiways) keeps its coordinates.
	int ax = step_axis(st0, st1, st2, st3);
	if (ax < 0) return 1.0f;
	double texels[2] = {tex_w, tex_h};
	tri_steps t[2];
	if (!row_steps(p0, p1, p2, p3, st, ax, texels, t)) return 1.0f;
	double repeats = std::min(t[0].repeats, t[1].repeats);
	double sweep = std::max(cross_sweep(t[0], texels[1 - ax]), cross_sweep(t[1], texels[1 - ax]));
	int across = sweep >= RWY_ACROSS_WIDTHS;
	double least = across ? std::max((double)RWY_MIN_REPEATS, RWY_SWEEP_MARGIN * sweep) : RWY_MIN_REPEATS;
	if (!(repeats > least)) return 1.0f;
	// The shortest step, doubling from the one that leaves the least repeats, that keeps the
	// level of detail; a small saving is not worth ending the strip for.
	for (double k = least / repeats; k <= 0.75; k *= 2.0)
		if (keeps_level(t[0], k, across) && keeps_level(t[1], k, across)) return (float)k;
	return 1.0f;
}

int RWY_row_averages(const float* p0, const float* p1, const float* p2, const float* p3, const float* st0,
                     const float* st1, const float* st2, const float* st3, float tex_w, float tex_h)
{
	if (!(tex_w >= 1.0f) || !(tex_h >= 1.0f)) return 0;
	const float* st[4] = {st0, st1, st2, st3};
	// The step must run along t alone: the averaged image keeps the columns (s).
	if (step_axis(st0, st1, st2, st3) != 1) return 0;
	double texels[2] = {tex_w, tex_h};
	tri_steps t[2];
	if (!row_steps(p0, p1, p2, p3, st, 1, texels, t)) return 0;
	return t[0].repeats >= RWY_MEAN_REPEATS && t[1].repeats >= RWY_MEAN_REPEATS;
}

void RWY_set_mean_rows(int on) { mean_rows_on = on; }

namespace {

// Each runway image averaged along its rows: one row of column means with its own box-filtered
// levels, in texture names above the fixed ones. Made when first asked and again when the
// image is loaded anew.
struct mean_image {
	int made;
	unsigned stamp;
	int w, h;
	int ok;  // 0: none (see-through texels would move the alpha-test edge; an unfiltered image
	         // does not average its repeats)
};
mean_image means[RWY_MEAN_LAST - RWY_MEAN_FIRST + 1];

int make_mean_image(int src, GLuint name)
{
	GLint w = 0, h = 0;
	OGL_bind(src, 0);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
	if (w < 1 || h < 1 || w > 4096 || h > 4096) return 0;
	GLint min_filter = 0, wrap_s = GL_REPEAT;
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap_s);
	if (min_filter != GL_LINEAR_MIPMAP_LINEAR && min_filter != GL_LINEAR) return 0;
	std::vector<unsigned char> img((size_t)w * h * 4);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
	std::vector<unsigned> sum((size_t)w * 4, 0u);
	for (int j = 0; j < h; j++)
		for (int i = 0; i < w; i++)
			for (int c = 0; c < 4; c++) {
				unsigned char v = img[((size_t)j * w + i) * 4 + c];
				if (c == 3 && v != 255) return 0;
				sum[(size_t)i * 4 + c] += v;
			}
	std::vector<unsigned char> row((size_t)w * 4);
	for (size_t k = 0; k < row.size(); k++) row[k] = (unsigned char)((sum[k] + (unsigned)h / 2) / (unsigned)h);
	glBindTexture(GL_TEXTURE_2D, name);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	int level = 0;
	// Each level halves the row with rounded means (the loader's own reduction truncates, which
	// darkens the far rows against a driver's levels).
	for (int n = w;; level++) {
		glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, n, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
		if (n == 1) break;
		n /= 2;
		for (int i = 0; i < n; i++)
			for (int c = 0; c < 4; c++)
				row[(size_t)i * 4 + c] = (unsigned char)((row[(size_t)(2 * i) * 4 + c] + row[(size_t)(2 * i + 1) * 4 + c] + 1) / 2);
	}
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap_s);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
	glBindTexture(GL_TEXTURE_2D, (GLuint)src);  // what the bind cache holds for unit 0
	return 1;
}

}  // namespace

unsigned RWY_mean_image(int src)
{
	if (src < RWY_MEAN_FIRST || src > RWY_MEAN_LAST) return 0;
	int k = src - RWY_MEAN_FIRST;
	GLuint name = (GLuint)(TEX_NAME_RWY_MEANS + k);
	mean_image& m = means[k];
	unsigned stamp = OGL_tex_stamp(src);
	int w = (int)ren.tex_dx_tot[src], h = (int)ren.tex_dy_tot[src];
	if (!m.made || m.stamp != stamp || m.w != w || m.h != h) m = mean_image{1, stamp, w, h, make_mean_image(src, name)};
	return m.ok ? name : 0u;
}

void RWY_forget_mean_images()
{
	for (mean_image& m : means) m.made = 0;
}

int RWY_unpaved(int t) { return t == 164 || t == 165 || t == 166 || t == 167 || t == 170 || t == 171; }

void RWY_skid_start(const std::vector<vec_rwy_pol_struct>& pol, float* skid_dt, int* skid_fade)
{
	int pol_hi = (int)pol.size() - 1, pol_ctr = pol_hi / 2;
	float dt = 4.0f / (float)(pol_hi <= 1 ? 1 : pol_hi);
	if (dt < 0.025f) dt = 0.025f;
	int fade = (int)((float)pol_hi - 1.0f / dt - 2.0f);
	for (int s = pol_ctr; s <= pol_hi; s++)
		if (intrange(pol[s].tex, 50, 57)) fade--;
	*skid_dt = dt;
	*skid_fade = fade;
}

const std::vector<rwy_emit>& RWY_plan(const std::vector<vec_rwy_pol_struct>& pol, int has_skid, int ablnd)
{
	static std::vector<rwy_emit> plan;
	plan.clear();
	if (pol.empty()) return plan;
	int pol_hi = (int)pol.size() - 1, pol_ctr = pol_hi / 2;
	float slo = 0.0f, shi = 1.0f, runw_t = 0.0f, runw_dt = 1.0f, skid_t = 0.0f, skid_dt = 0.025f;
	int skid_fade = 0, skid_seg = 0;
	if (!ablnd) RWY_skid_start(pol, &skid_dt, &skid_fade);
	auto vertex = [&](int s, int side, float sc) {
		rwy_emit e{};
		e.s = s;
		e.side = side;
		e.st[0] = sc;
		e.st[1] = runw_t;
		e.skid[0] = skid_seg ? (float)side : zero_st[0];
		e.skid[1] = skid_seg ? skid_t : zero_st[1];
		plan.push_back(e);
	};
	rwy_emit first{};
	first.begin = 1;
	first.tex = pol[0].tex;
	plan.push_back(first);
	int t_inuse = pol[0].tex;
	for (int s = 0; s <= pol_hi; s++) {
		runw_t += runw_dt;
		if (skid_seg) {
			int tx = pol[s].tex;
			float use = skid_dt * (intrange(tx, 64, 143) ? 0.25f : intrange(tx, 144, 145) ? 0.5f : 1.0f);
			skid_t += use;
			if (skid_t > 1.0f) skid_t -= 2.0f * use;
			if (skid_dt > 0.0f && s > skid_fade) skid_dt = -use;
		}
		if (pol[s].tex != t_inuse) {
			if (s > 0) {
				vertex(s, 1, shi);
				vertex(s, 0, slo);
			}
			if (s > pol_ctr && slo < shi) {
				float k = slo;
				slo = shi;
				shi = k;
				runw_dt = -runw_dt;
			}
			t_inuse = pol[s].tex;
			rwy_emit b{};
			b.begin = 1;
			b.tex = t_inuse;
			plan.push_back(b);
			if (has_skid) skid_seg = intrange(t_inuse, 60, 163);
		}
		vertex(s, 1, shi);
		vertex(s, 0, slo);
	}
	return plan;
}

void plot_runway_static(int apt_wrl, int rwy_wrl, int rwy_geo, int real)
{
	if (apt_wrl < 0 || apt_wrl >= (int)vec_apt.size()) return;
	const vec_apt_struct& a = vec_apt[apt_wrl];
	if (rwy_wrl < 0 || rwy_wrl >= (int)a.rwy.size()) return;
	if (rwy_geo < 0 || rwy_geo >= (int)vec_rwy_geo.size()) return;
	const vec_rwy_struct& r = a.rwy[rwy_wrl];
	const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[rwy_geo].vec_rwy_pol;
	if (pol.empty()) return;
	int is_rwy = r.num_str[0] != 'x';
	int ablnd = RWY_unpaved(r.surf_tex);
	pave_call c;
	c.has_skid = real && is_rwy && !ablnd;
	c.has_litemap = real && ren.plot_lan_litemap;
	c.has_shadows = real && ren.shadow_final_tex != 0;
	// Two texture units: the landing-light pool wins over the skid marks, shadows never fit.
	if (ren.num_tex_units == 2) {
		if (c.has_litemap) c.has_skid = 0;
		c.has_shadows = 0;
	}
	// One unit (or none reported): the pavement alone.
	if (ren.num_tex_units > 0 && ren.num_tex_units < 2) c.has_skid = c.has_litemap = c.has_shadows = 0;
	RWY_window_read();
	if (real && r.shoulder != 0) shoulders(c, r, pol, ablnd);

	pave_units(c, c.has_skid, ablnd);
	if (is_rwy || ablnd)
		runway_strips(c, pol, ablnd);
	else
		taxiway_strip(c, pol);
	BATCH_release();
}

// ---------------------------------------------------------------- fence

float FNC_alpha(float d) { return fltlim(1.0f - 0.0004f * d, 0.0f, 1.0f); }

int FNC_edge(int i, int j, int e)
{
	// Neighbours off the grid (first row or column) count as outside the airport: the fence
	// closes the airport there too.
	switch (e) {
	case 0: return j + 1 >= REGION_JDIM || !is_apt[i][j + 1];
	case 1: return i + 1 >= REGION_IDIM || !is_apt[i + 1][j];
	case 2: return j - 1 < 0 || !is_apt[i][j - 1];
	default: return i - 1 < 0 || !is_apt[i - 1][j];
	}
}

void plot_fence()
{
	OGL_setstate(0, 1, 3, 5, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(216, 0);
	glDisable(GL_CULL_FACE);
	glBegin(GL_QUADS);
	int i_lo = intmax2(ren.ic_plot - 5, ren.i1_plot), i_hi = std::min(ren.ic_plot + 5, ren.i2_plot);
	int j_lo = intmax2(ren.jc_plot - 5, ren.j1_plot), j_hi = std::min(ren.jc_plot + 5, ren.j2_plot);
	i_lo = intmax2(i_lo, 0);
	j_lo = intmax2(j_lo, 0);
	i_hi = std::min(i_hi, REGION_IDIM - 2);
	j_hi = std::min(j_hi, REGION_JDIM - 2);
	static const int ends[4][2][2] = {{{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}, {{1, 0}, {0, 0}}, {{0, 0}, {0, 1}}};
	for (int i = i_lo; i <= i_hi; i++)
		for (int j = j_lo; j <= j_hi; j++) {
			if (!ter_inrange[i][j] || !is_apt[i][j]) continue;
			int wet = 0;
			for (int c = 0; c < 4; c++) {
				int lu = landuse[i + (c == 2 || c == 3)][j + (c == 1 || c == 2)];
				if (lu == 14 || lu == 15) wet = 1;
			}
			if (wet) continue;
			for (int e = 0; e < 4; e++) {
				if (!FNC_edge(i, j, e)) continue;
				const float* A = planexyz[i + ends[e][0][0]][j + ends[e][0][1]];
				const float* B = planexyz[i + ends[e][1][0]][j + ends[e][1][1]];
				float dx = A[0] - ren.view_xyz[0], dz = A[2] - ren.view_xyz[2];
				float d = (float)std::sqrt((double)dx * dx + (double)dz * dz);
				OGL_setcolorINDEX(0, FNC_alpha(d));
				glTexCoord2f(0, 0);
				glVertex3f(A[0], A[1], A[2]);
				glTexCoord2f(0, 1);
				glVertex3f(A[0], A[1] + 4.0f, A[2]);
				glTexCoord2f(180, 1);
				glVertex3f(B[0], B[1] + 4.0f, B[2]);
				glTexCoord2f(180, 0);
				glVertex3f(B[0], B[1], B[2]);
			}
		}
	glEnd();
	glEnable(GL_CULL_FACE);
}
