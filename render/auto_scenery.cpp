// Automatic scenery: every draw comes from the fixed table behind flt_seedrand, seeded by the
// cell's indices and the rule's number, so a cell shows the same scenery in every frame and
// after every re-read, and nothing is stored per cell.
#include "render/auto_scenery.h"

#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/terrain_layers.h"
#include "render/tex_specs.h"
#include "render/view_volume.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"

namespace {

enum { AG_OBJ = 0, AG_TREE = 1, AG_FOREST = 2, AG_LIGHT = 3 };

int cull_on = 1;  // scenery wholly outside the view is passed over
long culled;      // passed over since the pass's window was taken

// 1 when the sphere (x, y, z), radius r lies wholly outside one of the window's planes, so that
// drawing what it holds could change no pixel; counted.
int out_of_view(const auto_window& w, float x, float y, float z, float r)
{
	for (int k = 0; k < w.planes; k++) {
		const float* q = w.plane[k];
		if (q[0] * x + q[1] * y + q[2] * z + q[3] < -r * w.plane_len[k]) {
			culled++;
			return 1;
		}
	}
	return 0;
}

// The pass's reach of each model about its origin: 0 not yet found, -1 never passed over.
// Found again in each pass, as models may be read again between passes.
std::vector<float> reach_of;

// The farthest point from the origin among the commands' vertices, squared, into r2; 0 when
// a command does more than draw (smoke it sends up, a roof the aircraft may stand on).
int reach_of_commands(const std::vector<vec_act_struct>& v, float* r2)
{
	for (const vec_act_struct& a : v) {
		const float* d = a.dat;
		switch (a.act) {
		case OBJ_smoke_black:
		case OBJ_smoke_white:
		case OBJ_quad_hard: return 0;
		case OBJ_light_vertex:
		case OBJ_line_vertex:
		case OBJ_movie_vertex:
		case OBJ_vertex: *r2 = std::max(*r2, d[0] * d[0] + d[1] * d[1] + d[2] * d[2]); break;
		default: break;
		}
	}
	return 1;
}

// How far from its origin model m draws; -1 when that is not known (a level drawn only from
// its display list keeps no copy of its vertices) or its drawing does more than draw: such a
// model is drawn wherever it stands.
float model_reach(const vec_mod_struct& m)
{
	float r2 = 0.0f;
	for (const vec_lod_struct& l : m.vec_lod) {
		if (l.dis_use[0] == 0 && l.dis_use[1] == 0) return -1.0f;
		if (!reach_of_commands(l.vec_act, &r2) || !reach_of_commands(l.vec_dis, &r2)) return -1.0f;
	}
	return std::sqrt(r2);
}

// Model M's reach, found once a pass.
float reach(int M)
{
	if (M < 0 || M >= (int)vec_mod.size()) return -1.0f;
	if (reach_of.size() != vec_mod.size()) reach_of.assign(vec_mod.size(), 0.0f);
	float& r = reach_of[(size_t)M];
	if (r == 0.0f) r = model_reach(vec_mod[(size_t)M]);
	if (r == 0.0f) r = 1e-6f;  // a model of one point: found all the same
	return r;
}

// The two crossed quads of a tree, 14 m wide and high, in table order.
const float tree_shape[8][3] = {{-7, 0, 0}, {-7, 14, 0}, {7, 14, 0}, {7, 0, 0},
                                {0, 0, -7}, {0, 14, -7}, {0, 14, 7}, {0, 0, 7}};

const std::vector<ag_obj_struct>* cell_rules(int i, int j, int kind)
{
	int t = ren.tex_of_use[landuse[i][j]];
	if (t < 0 || t >= AG_TEX_MAX) return nullptr;  // a texture without a rule table
	return &ag[t][kind].obj;
}

// The height at (x, z) of the plane through vertices a, b and c (x, y, z each).
float plane_h(const float* a, const float* b, const float* c, float x, float z)
{
	float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
	float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
	float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
	if (ny == 0.0f) return a[1];  // a vertical plane: a degenerate cell keeps its corner
	return a[1] - (nx * (x - a[0]) + nz * (z - a[2])) / ny;
}

// Centre (x, z) of rule o for cell (i, j) and its chance draw; 0 when the draw fails.
int place_xz(int i, int j, int k, const ag_obj_struct& o, float* x, float* z, float* r)
{
	*r = flt_seedrand(0.0f, 1.0f, i * j + k);
	if (!(*r < o.chance)) return 0;
	float dx = flt_seedrand(-1.0f, 1.0f, i + j + k), dz = flt_seedrand(-1.0f, 1.0f, i + j + k + 1);
	float u = o.rat_x + o.ran_xz * dx, v = o.rat_z + o.ran_xz * dz;
	*x = planexyz[i][j][0] + (planexyz[i + 1][j + 1][0] - planexyz[i][j][0]) * u;
	*z = planexyz[i][j][2] + (planexyz[i + 1][j + 1][2] - planexyz[i][j][2]) * v;
	return 1;
}

}  // namespace

auto_window AUTO_window()
{
	auto_window w;
	w.level = intlim(ren.aglevel, 0, 5);  // a datagram may set any level; above 5 the step is 0
	int d = intlim(ren.agdist, 0, 20);
	w.step = 6 - w.level;
	// Cells use vertex (i+1, j+1), so the last row and column of vertices start no cell.
	w.i1 = intlim(std::max(ren.i1_plot, ren.ic_plot - d), 0, REGION_IDIM - 2);
	w.i2 = intlim(std::min(ren.i2_plot, ren.ic_plot + d), -1, REGION_IDIM - 2);
	w.j1 = intlim(std::max(ren.j1_plot, ren.jc_plot - d), 0, REGION_JDIM - 2);
	w.j2 = intlim(std::min(ren.j2_plot, ren.jc_plot + d), -1, REGION_JDIM - 2);
	w.planes = 0;
	if (cull_on) {
		double m[16];
		VV_clip_matrix(m);
		AUTO_set_planes(&w, m);
	}
	culled = 0;
	reach_of.assign(vec_mod.size(), 0.0f);
	return w;
}

void AUTO_set_planes(auto_window* w, const double m[16])
{
	float p[6][4];
	int n = VV_clip_planes(m, 3, p);
	w->planes = 0;
	for (int k = 0; k < n; k++) {
		float len = std::sqrt(p[k][0] * p[k][0] + p[k][1] * p[k][1] + p[k][2] * p[k][2]);
		if (!(len > 0.0f) || !std::isfinite(len) || !std::isfinite(p[k][3])) continue;  // no plane there
		std::copy(p[k], p[k] + 4, w->plane[w->planes]);
		w->plane_len[w->planes++] = len;
	}
}

void AUTO_set_cull(int on) { cull_on = on; }

long AUTO_culled() { return culled; }

float hs_h(int i, int j, float x, float z)
{
	i = intlim(i, 0, REGION_IDIM - 2), j = intlim(j, 0, REGION_JDIM - 2);
	const float *a = planexyz[i][j], *b = planexyz[i + 1][j], *c = planexyz[i][j + 1];
	const float* d = planexyz[i + 1][j + 1];
	if (inside_cw_reg(c[0], c[2], b[0], b[2], x, z, 0.0f)) return plane_h(a, b, c, x, z);
	return plane_h(d, c, b, x, z);
}

int AUTO_cell_ok(int i, int j)
{
	return ter_inrange[i][j] && !is_apt[i][j] && PLOT_planetex[i][j] < 7000 && landuse[i][j] < 97;
}

int AUTO_place(int i, int j, int kind, int k, float xyz[3], float* r)
{
	const std::vector<ag_obj_struct>* l = cell_rules(i, j, kind);
	if (!l || k < 0 || k >= (int)l->size()) return 0;
	if (!place_xz(i, j, k, (*l)[k], &xyz[0], &xyz[2], r)) return 0;
	xyz[1] = hs_h(i, j, xyz[0], xyz[2]);
	return 1;
}

namespace {

// What a light sprite at p may spread beyond its point: its size grows with distance (as
// light_at and the objects' lights draw it), held generous for a zoomed view.
float light_margin(const float p[3])
{
	float dx = p[0] - ren.view_xyz[0], dy = p[1] - ren.view_xyz[1], dz = p[2] - ren.view_xyz[2];
	float zoom = ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f;
	return 1.0f + 0.2f * powf(dx * dx + dy * dy + dz * dz, 0.35f) / std::min(zoom, 1.0f);
}

}  // namespace

void AUTO_objects(const auto_window& w, int nite)
{
	for (int i = w.i1; i <= w.i2; i++)
		for (int j = w.j1; j <= w.j2; j++) {
			if (!AUTO_cell_ok(i, j)) continue;
			const std::vector<ag_obj_struct>& l = *cell_rules(i, j, AG_OBJ);
			for (int k = 0; k < (int)l.size(); k += w.step) {
				float p[3], r;
				if (!AUTO_place(i, j, AG_OBJ, k, p, &r)) continue;
				int m = l[k].index1 + (int)((float)(l[k].index2 - l[k].index1 + 1) * r);
				float e = reach(m);
				if (e >= 0.0f && out_of_view(w, p[0], p[1], p[2], e + light_margin(p))) continue;
				GLR_Mark(m, p[0], p[1], p[2]);
				plot_build_obj(m, 0, p[0], p[1], p[2], l[k].psi, 0.0f, 0.0f, nite, 1, 1);
			}
		}
}

namespace {

// One light: a camera-facing sprite from the light texture, or a point of size 2.
void light_at(const float p[3])
{
	if (ren.tex_lites) {
		float dx = p[0] - ren.view_xyz[0], dy = p[1] - ren.view_xyz[1], dz = p[2] - ren.view_xyz[2];
		float h = 2.0f * ren.size_mult * powf(dx * dx + dy * dy + dz * dz, 0.35f);
		GLR_PushMatrix();
		GLR_Translatef(p[0], p[1], p[2]);
		GLR_Rotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
		GLR_Rotatef(-ren.final_the, -1.0f, 0.0f, 0.0f);
		GLR_Begin(GL_QUADS);
		GLR_TexCoord2f(0.0f, 0.0f), GLR_Vertex3f(-h, -h, 0.0f);
		GLR_TexCoord2f(0.0f, 0.5f), GLR_Vertex3f(-h, h, 0.0f);
		GLR_TexCoord2f(0.25f, 0.5f), GLR_Vertex3f(h, h, 0.0f);
		GLR_TexCoord2f(0.25f, 0.0f), GLR_Vertex3f(h, -h, 0.0f);
		GLR_End();
		GLR_PopMatrix();
		return;
	}
	const float size = 2.0f;
	if (size != ren.size_prv) {
		GLR_End();
		glPointSize(size);
		ren.size_prv = size;
		GLR_Begin(GL_POINTS);
	}
	GLR_Vertex3f(p[0], p[1], p[2]);
}

}  // namespace

void AUTO_lights(const auto_window& w)
{
	ren.tex_lites = stg.drawtexlites;
	OGL_setstate(0, ren.tex_lites ? 1 : 0, 3, 5, 8, 11);
	if (ren.tex_lites) OGL_bind(225, 0);
	else GLR_Begin(GL_POINTS);
	ren.size_prv = -999.0f;
	ren.size_mult = 0.02f / (ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f);
	if (ren.tex_lites) {
		ren.x_matrix = -ren.view_xyz[0], ren.y_matrix = -ren.view_xyz[1], ren.z_matrix = -ren.view_xyz[2];
		ren.the_matrix = ren.psi_matrix = ren.phi_matrix = 0.0f;
		ren.matrix_is_tilted = 0;
	}
	float lift = 1.0f + 0.02f * (ren.view_xyz[1] - ren.local_y_vp);
	for (int i = w.i1; i <= w.i2; i++)
		for (int j = w.j1; j <= w.j2; j++) {
			if (!AUTO_cell_ok(i, j)) continue;
			const std::vector<ag_obj_struct>& l = *cell_rules(i, j, AG_LIGHT);
			for (int k = 0; k < (int)l.size(); k += w.step) {
				float p[3], r;
				if (!AUTO_place(i, j, AG_LIGHT, k, p, &r)) continue;
				// The same lights come on first as night falls.
				if (flt_seedrand(0.0f, 1.0f, i + j + k) > ren.lite_rat_on) continue;
				p[1] += l[k].y + lift;
				if (out_of_view(w, p[0], p[1], p[2], light_margin(p))) continue;
				OGL_setcolorRGBA(l[k].r, l[k].g, l[k].b, flt_seedrand(0.35f, 1.0f, i + j + k), 1);
				light_at(p);
			}
		}
	if (!ren.tex_lites) {
		GLR_End();
		glPointSize(1.0f);
	}
}

void AUTO_trees(const auto_window& w)
{
	int shadows = ren.shadow_final_tex != 0;
	OGL_setstate(0, 1 + shadows, 3, 6, 8, 10);
	OGL_setcolorINDEX(0, 1.0f);
	if (shadows) {
		if (glActiveTextureARB_ptr && ren.num_tex_units >= 2) {
			glActiveTextureARB_ptr(GL_TEXTURE1_ARB);
			glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
			glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
		}
		OGL_bind(ren.shadow_final_tex, 1);
	}
	OGL_bind(379, 0);
	GLR_Cull(0);
	GLR_Begin(GL_QUADS);
	for (int i = w.i1; i <= w.i2; i++)
		for (int j = w.j1; j <= w.j2; j++) {
			if (!AUTO_cell_ok(i, j)) continue;
			const std::vector<ag_obj_struct>& l = *cell_rules(i, j, AG_TREE);
			for (int k = 0; k < (int)l.size(); k += w.step) {
				float p[3], r;
				if (!AUTO_place(i, j, AG_TREE, k, p, &r)) continue;
				if (out_of_view(w, p[0], p[1] + 7.0f, p[2], 10.0f)) continue;  // 14 m crossed quads
				if (shadows) {
					float st[2];
					ret_shadow_st(p, st);
					GLR_MultiTexCoord2fv(1, st);
				}
				int c = l[k].tre_type % 64;
				float s0 = (float)(c % 8) * 0.125f, t0 = (float)(c / 8) * 0.125f;
				// The picture spans 0.12 upwards, short of the next row's trunk feet.
				const float st[4][2] = {{s0, t0}, {s0, t0 + 0.12f}, {s0 + 0.125f, t0 + 0.12f}, {s0 + 0.125f, t0}};
				for (int v = 0; v < 8; v++) {
					GLR_TexCoord2f(st[v % 4][0], st[v % 4][1]);
					GLR_Vertex3f(p[0] + tree_shape[v][0], p[1] + tree_shape[v][1], p[2] + tree_shape[v][2]);
				}
			}
		}
	GLR_End();
	GLR_Cull(1);
}

namespace {

// 1 when the patch of corners (cx, cy, cz), moved by the layer's offset, lies wholly outside
// the view: the sphere about its corners' mean through the farthest corner.
int patch_out_of_view(const auto_window& w, const float cx[4], const float cy[4], const float cz[4],
                      const float off[3])
{
	float m[3] = {0.25f * (cx[0] + cx[1] + cx[2] + cx[3]), 0.25f * (cy[0] + cy[1] + cy[2] + cy[3]),
	              0.25f * (cz[0] + cz[1] + cz[2] + cz[3])};
	float r2 = 0.0f;
	for (int v = 0; v < 4; v++) {
		float dx = cx[v] - m[0], dy = cy[v] - m[1], dz = cz[v] - m[2];
		r2 = std::max(r2, dx * dx + dy * dy + dz * dz);
	}
	return out_of_view(w, m[0] + off[0], m[1] + off[1], m[2] + off[2], std::sqrt(r2) + 1.0f);
}

}  // namespace

void AUTO_forests(const auto_window& w)
{
	for (int layer = 0; layer < 6; layer++) {
		if (layer == 0) OGL_setstate(0, 1, 3, 5, 8, 10);
		if (layer == 1) OGL_setstate(0, 1, 2, 5, 8, 10);
		OGL_bind(380 + layer, 0);
		// The ground layer lies where the shadow of a crown 15 m up falls.
		float off[3] = {0.0f, 3.0f * (float)(layer + 1), 0.0f};
		if (layer == 0) off[0] = -15.0f * ren.lgt_dx_by_dy, off[1] = 3.0f, off[2] = -15.0f * ren.lgt_dz_by_dy;
		GLR_PushMatrix();
		GLR_Translatef(off[0], off[1], off[2]);
		GLR_Begin(GL_QUADS);
		GLR_Normal3f(0.0f, 1.0f, 0.0f);
		for (int i = w.i1; i <= w.i2; i++)
			for (int j = w.j1; j <= w.j2; j++) {
				if (!AUTO_cell_ok(i, j)) continue;
				const std::vector<ag_obj_struct>& l = *cell_rules(i, j, AG_FOREST);
				for (int k = 0; k < (int)l.size(); k += w.step) {
					float x, z, r;
					if (!place_xz(i, j, k, l[k], &x, &z, &r)) continue;
					float s0 = (float)(l[k].tre_type % 2) * 0.5f, t0 = (float)(l[k].tre_type / 2) * 0.5f;
					const float cx[4] = {x - 100, x - 100, x + 100, x + 100}, cz[4] = {z + 100, z - 100, z - 100, z + 100};
					const float st[4][2] = {{s0, t0}, {s0, t0 + 0.5f}, {s0 + 0.5f, t0 + 0.5f}, {s0 + 0.5f, t0}};
					float cy[4];
					for (int v = 0; v < 4; v++) cy[v] = hs_h(i, j, cx[v], cz[v]);
					if (patch_out_of_view(w, cx, cy, cz, off)) continue;
					for (int v = 0; v < 4; v++) {
						GLR_TexCoord2f(st[v][0], st[v][1]);
						GLR_Vertex3f(cx[v], cy[v], cz[v]);
					}
				}
			}
		GLR_End();
		GLR_PopMatrix();
	}
}
