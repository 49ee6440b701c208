// The terrain mesh: the cells of the terrain window, in range of the view, drawn in three
// passes (base textures as strips along the grid columns, custom textures over their cells,
// blended border overlays), with an optional extra layer (landing light, sun reflection or
// cloud shadow) on a second texture unit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/hl_terrain.h"
#include "render/terrain_layers.h"
#include "render/view_volume.h"
#include "render/vtx_batch.h"

#define EMPTY_LAYER 9999

static int screen_cull = 1;
static int empty_layer_skip = 1;
static int passes = 7;

void TERRAIN_set_screen_cull(int on) { screen_cull = on; }
void TERRAIN_set_empty_layer_skip(int on) { empty_layer_skip = on; }
void TERRAIN_set_passes(int bits) { passes = bits & 7; }

namespace {

// What one call draws with, fixed at its start.
struct mesh_call {
	float (*xyz)[REGION_JDIM][3];
	int dim;
	int fog_off, depth, depth_write;
};

void unit_modulate(int unit)
{
	if (!glActiveTextureARB_ptr || ren.num_tex_units <= unit) return;
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB + (unsigned)unit);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
	glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
}

// The extra layer's coordinates of a point: shadow, then landing light, then reflection (a
// later one replaces an earlier one; the scene sets at most one).
void extra_st(const float* p, float st[2], int with_reflect)
{
	st[0] = st[1] = 0.0f;
	if (ren.shadow_final_tex) ret_shadow_st(p, st);
	if (ren.plot_lan_litemap) ret_lite_st(p, st);
	if (with_reflect && ren.plot_sun_reflect) ret_reflect_st(p, st);
}

// The mesh's vertices go out through one batch: a run of one drawing state in one draw.
vtx_batch batch;

// Normal and point of grid vertex (i, j) into the batch's next vertex, which is then sent.
void vertex(const mesh_call& c, int i, int j)
{
	batch_vtx& v = batch.next();
	for (int k = 0; k < 3; k++) v.n[k] = planenrml[i][j][k], v.p[k] = c.xyz[i][j][k];
	batch.put();
}

// ---------------------------------------------------------------- cells in range

}  // namespace

void TERRAIN_cells_in_range(int all)
{
	if (all) {
		for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
			for (int j = ren.j1_plot; j <= ren.j2_plot; j++) ter_inrange[i][j] = 1;
		return;
	}
	int p = env.planet == 1 ? 1 : 0;
	float dx = (env.hi_x - env.lo_x) / (float)file_imax[p], dz = (env.hi_z - env.lo_z) / (float)file_jmax[p];
	float buf = sqrtf(dx * dx + dz * dz);
	ren.cone_buffer_ground = buf;
	ren.cone_dissqr_ground = (buf + atm.vis_ground) * (buf + atm.vis_ground);
	float x0 = ren.x0_cone_ground, x1 = ren.x1_cone_ground, x2 = ren.x2_cone_ground, x3 = ren.x3_cone_ground;
	float z0 = ren.z0_cone_ground, z1 = ren.z1_cone_ground, z2 = ren.z2_cone_ground, z3 = ren.z3_cone_ground;
	ren.xyz_lo_cone_ground[0] = fltlim(fltmin4(x0, x1, x2, x3) - buf, env.lo_x, env.hi_x);
	ren.xyz_hi_cone_ground[0] = fltlim(fltmax4(x0, x1, x2, x3) + buf, env.lo_x, env.hi_x);
	ren.xyz_lo_cone_ground[2] = fltlim(fltmin4(z0, z1, z2, z3) - buf, env.lo_z, env.hi_z);
	ren.xyz_hi_cone_ground[2] = fltlim(fltmax4(z0, z1, z2, z3) + buf, env.lo_z, env.hi_z);
	float lx = ren.xyz_lo_cone_ground[0], hx = ren.xyz_hi_cone_ground[0];
	float lz = ren.xyz_lo_cone_ground[2], hz = ren.xyz_hi_cone_ground[2];
	float vx = ren.view_xyz[0], vz = ren.view_xyz[2];
	for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
		for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
			// The cell is judged by its corner B.
			float x = planexyz[i][j + 1][0], z = planexyz[i][j + 1][2];
			int in = x >= lx && x <= hx && z >= lz && z <= hz && inside_cw_reg(x0, z0, x1, z1, x, z, buf) &&
			         inside_cw_reg(x2, z2, x3, z3, x, z, buf);
			if (in) {
				if (dis_fog_avail)
					in = (vx - x) * (vx - x) + (vz - z) * (vz - z) <= ren.cone_dissqr_ground;
				else
					in = inside_cw_reg(x1, z1, x2, z2, x, z, buf) && inside_cw_reg(x3, z3, x0, z0, x, z, buf);
			}
			ter_inrange[i][j] = (char)in;
		}
}

// ---------------------------------------------------------------- water placement

void TERRAIN_place_water(int dim)
{
	float e = dim == 3 ? 100.0f : 100.0f * mnw.map_pix_per_meter;
	float psi = (float)atm.wave_dir * con.degtorad;
	float s = sinf(psi), c = cosf(psi);
	if (dim == 3) {
		ren.wave_osx_units += atm.wave_speed * s * mnw.prd_FM;
		ren.wave_osz_units -= atm.wave_speed * c * mnw.prd_FM;
		for (float* w : {&ren.wave_osx_units, &ren.wave_osz_units}) {
			*w = fltwrap(*w, -1000.0f, 1000.0f);
		}
	} else {
		ren.wave_osx_units = -mnw.map_os_x * mnw.map_pix_per_meter;
		ren.wave_osz_units = mnw.map_os_z * mnw.map_pix_per_meter;
	}
	if (e == 0.0f) e = 100.0f;
	ren.sin_wave_psi_tpu = s / e;
	ren.cos_wave_psi_tpu = c / e;
}

namespace {

// ---------------------------------------------------------------- cells on the window

// The half-spaces of clip coordinates outside which nothing reaches the window: the view
// volume's sides and near plane, and the scissor box when one is set. They are linear in clip
// coordinates, so a polygon whose corners all lie outside one of them gives no pixel.
struct screen_box {
	float m[16];  // projection times modelview, column-major
	float lo[2], hi[2];  // the drawn part of the window in normalized device coordinates
	int on;
};

screen_box window_box()
{
	screen_box b{};
	b.on = screen_cull;
	if (!b.on) return b;
	double m[16];
	VV_clip_matrix(m);
	for (int k = 0; k < 16; k++) b.m[k] = (float)m[k];
	b.lo[0] = b.lo[1] = -1.0f, b.hi[0] = b.hi[1] = 1.0f;
	if (glIsEnabled(GL_SCISSOR_TEST)) {
		GLint vp[4], sc[4];
		glGetIntegerv(GL_VIEWPORT, vp);
		glGetIntegerv(GL_SCISSOR_BOX, sc);
		if (vp[2] <= 0 || vp[3] <= 0) return b.on = 0, b;
		for (int a = 0; a < 2; a++) {
			b.lo[a] = fltmax2(b.lo[a], 2.0f * (float)(sc[a] - vp[a]) / (float)vp[a + 2] - 1.0f);
			b.hi[a] = fltmin2(b.hi[a], 2.0f * (float)(sc[a] + sc[a + 2] - vp[a]) / (float)vp[a + 2] - 1.0f);
		}
	}
	return b;
}

// Which side of the drawn box each vertex of the window lies outside, as bits.
unsigned char outside[REGION_IDIM][REGION_JDIM];

void mark_outside(const screen_box& b, float (*xyz)[REGION_JDIM][3])
{
	int i2 = ren.i2_plot + 1 < REGION_IDIM ? ren.i2_plot + 1 : REGION_IDIM - 1;
	int j2 = ren.j2_plot + 1 < REGION_JDIM ? ren.j2_plot + 1 : REGION_JDIM - 1;
	for (int i = ren.i1_plot; i <= i2; i++)
		for (int j = ren.j1_plot; j <= j2; j++) {
			if (!b.on) {
				outside[i][j] = 0;
				continue;
			}
			const float* q = xyz[i][j];
			float c[4];
			for (int r = 0; r < 4; r++) c[r] = b.m[r] * q[0] + b.m[4 + r] * q[1] + b.m[8 + r] * q[2] + b.m[12 + r];
			outside[i][j] = (unsigned char)((c[0] < b.lo[0] * c[3] ? 1 : 0) | (c[0] > b.hi[0] * c[3] ? 2 : 0) |
			                                (c[1] < b.lo[1] * c[3] ? 4 : 0) | (c[1] > b.hi[1] * c[3] ? 8 : 0) |
			                                (c[2] < -c[3] ? 16 : 0));
		}
}

// Whether cell (i, j) is drawn: in range, and able to give a pixel of the window (not when its
// four corners lie outside one side of the drawn box). Each vertex and each draw group costs
// the renderer its work, so cells beside the view or under the panel cost time for no pixel.
int cell_drawn(int i, int j)
{
	return ter_inrange[i][j] && !(outside[i][j] & outside[i][j + 1] & outside[i + 1][j + 1] & outside[i + 1][j]);
}

// ---------------------------------------------------------------- pass 1: base textures

const unsigned char NO_BASE = 255;

// The base texture each cell of the window shows (its own, a border cell's lowest, texture 0
// under a custom one), or NO_BASE when it shows none or is not drawn: found in one sweep, so
// that each texture's strip walk reads one byte a cell.
unsigned char base_at[REGION_IDIM][REGION_JDIM];

int base_of(int i, int j)
{
	int code = PLOT_planetex[i][j];
	if (code < 49) return code;
	if (code >= 7000) return BORD_planetex[i][j][0] < 49 ? BORD_planetex[i][j][0] : NO_BASE;
	return code >= 1000 ? 0 : NO_BASE;
}

// The cells each base texture covers, as a box of rows and columns (empty: lo above hi).
struct cell_box {
	int ilo, ihi, jlo, jhi;
};

void row_pair(const mesh_call& c, int k, int j, int water, float s, int extra)
{
	for (int v = 0; v < 2; v++) {
		const float* p = c.xyz[k][j + v];
		float st0[2] = {s, (float)v}, st1[2];
		if (water) {
			if (c.dim == 3) {
				ret_water_st(p, st0);
			} else {
				const float q[3] = {p[0], 0.0f, p[1]};
				ret_water_st(q, st0);
			}
		}
		batch_vtx& b = batch.next();
		b.st[0][0] = st0[0], b.st[0][1] = st0[1];
		if (extra) {
			extra_st(planexyz[k][j + v], st1, 1);
			b.st[1][0] = st1[0], b.st[1][1] = st1[1];
		}
		vertex(c, k, j + v);
	}
}

void base_pass(const mesh_call& c)
{
	int period = env.planet == 0 ? 200 : 64;
	int count = ren.num_land_texes < 49 ? ren.num_land_texes : 49;
	// Which textures the window shows at all, so that the others cost no strip walk, and the
	// box of the drawn cells of each.
	char shows[49] = {};
	cell_box box[49];
	for (cell_box& b : box) b = {ren.i2_plot + 1, ren.i1_plot - 1, ren.j2_plot + 1, ren.j1_plot - 1};
	for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
		for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
			int t = base_of(i, j);
			base_at[i][j] = NO_BASE;
			if (t == NO_BASE) continue;
			shows[t] = 1;
			if (!cell_drawn(i, j)) continue;
			base_at[i][j] = (unsigned char)t;
			cell_box& b = box[t];
			b.ilo = std::min(b.ilo, i), b.ihi = std::max(b.ihi, i);
			b.jlo = std::min(b.jlo, j), b.jhi = std::max(b.jhi, j);
		}

	for (int t = 0; t < count; t++) {
		int water = ren.tex_is_water[t];
		if (!(ren.tex_vram[t] > 0 || water)) continue;
		float tiles_f = ren.tex_tiles[t] > 0.0f ? ren.tex_tiles[t] : 1.0f;
		int tiles = (int)tiles_f;
		float step = 1.0f / tiles_f;
		int tex = t;
		if (water) {
			tex = water_tex();
		} else if (ren.plot_sun_reflect) {
			// The reflection is for water only; water textures come first.
			ren.plot_sun_reflect = 0;
			ren.sha_or_lit_or_sun = 0;
		}
		int extra = ren.sha_or_lit_or_sun;
		set_water_land_color_state(water, 0, extra ? 2 : 1, c.fog_off, c.depth, c.depth_write);
		OGL_bind(tex, 0);
		if (!shows[t]) continue;
		batch.start(GL_TRIANGLE_STRIP, extra ? 2 : 1, 1, 0);

		int n = tiles ? (int)lroundf((float)ren.ic_plot / (float)tiles) : 0;
		// Down each column, a strip runs over the drawn cells showing t and ends on the far
		// edge of the last one.
		const cell_box& b = box[t];
		for (int j = b.jlo; j <= b.jhi; j++) {
			float offset = floorf((float)(tiles + 1) * randrat[j % period]) - (float)(tiles * n);
			int open = 0;
			for (int k = b.ilo; k <= b.ihi + 1; k++) {
				int in = k <= b.ihi && base_at[k][j] == t;
				if (!in && !open) continue;
				if (!open) batch.begin();
				row_pair(c, k, j, water, ((float)k + offset) * step, extra);
				if (!in) batch.end();
				open = in;
			}
			if (open) batch.end();
		}
		batch.flush();
	}
}

// ---------------------------------------------------------------- passes 2 and 3

// The corners A, B, C, D of cell (i, j) and the order of its two triangles B, D, A and B, C, D.
const int corner_di[4] = {0, 0, 1, 1}, corner_dj[4] = {0, 1, 1, 0};
const int tri_order[6] = {1, 3, 0, 1, 2, 3};

void custom_pass(const mesh_call& c)
{
	int extra = ren.sha_or_lit_or_sun;
	set_water_land_color_state(0, 1, extra ? 2 : 1, c.fog_off, c.depth, 11);
	OGL_poly_offset(1);
	batch.start(GL_TRIANGLES, extra ? 2 : 1, 1, 0);
	int bound = -1;
	for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
		for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
			int code = PLOT_planetex[i][j];
			if (!cell_drawn(i, j) || code < 1000 || code >= 7000) continue;
			// Cells of one texture in a row go out in one draw.
			if (code != bound) batch.flush();
			bound = code;
			OGL_bind(code, 0);
			batch.begin();
			for (int v : tri_order) {
				int ci = i + corner_di[v], cj = j + corner_dj[v];
				batch_vtx& b = batch.next();
				b.st[0][0] = planest[i][j][v][0], b.st[0][1] = planest[i][j][v][1];
				if (extra) extra_st(planexyz[ci][cj], b.st[1], 0);
				vertex(c, ci, cj);
			}
			batch.end();
		}
	batch.flush();
	glDepthMask(GL_TRUE);
	OGL_poly_offset(0);
}

// One blended layer of a border cell.
struct overlay {
	unsigned short layer, tex, alpha;
	short i, j;
};

// The border cells' layers in range and on the window, in the order they are drawn: by layer,
// then by their two textures, so that one binding serves many cells. A cell's layers keep
// their order, and a pixel takes the layers of the one cell it shows, so the blends come out
// the same (but for a few far pixels where the depth offset lets a hidden cell's layer
// through as well).
std::vector<overlay>& overlays_in_range()
{
	static std::vector<overlay> list;
	list.clear();
	for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
		for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
			if (!cell_drawn(i, j) || PLOT_planetex[i][j] < 7000) continue;
			for (int n = 1; n <= 3; n++) {
				int tex = BORD_planetex[i][j][n];
				if (n > 1 && tex >= EMPTY_LAYER) break;
				if (tex >= 49) break;
				list.push_back({(unsigned short)n, (unsigned short)tex, BORD_alphatex[i][j][n], (short)i, (short)j});
			}
		}
	std::stable_sort(list.begin(), list.end(), [](const overlay& a, const overlay& b) {
		if (a.layer != b.layer) return a.layer < b.layer;
		if (a.tex != b.tex) return a.tex < b.tex;
		return a.alpha < b.alpha;
	});
	return list;
}

void border_pass(const mesh_call& c)
{
	int three = ren.sha_or_lit_or_sun && ren.num_tex_units >= 3;
	set_water_land_color_state(0, 1, three ? 3 : 2, c.fog_off, c.depth, 11);
	unit_modulate(1);
	if (three) {
		unit_modulate(2);
		if (ren.shadow_final_tex) OGL_bind(ren.shadow_final_tex, 2);
		if (ren.plot_lan_litemap) OGL_bind(224, 2);
	}
	OGL_poly_offset(1);
	const std::vector<overlay>& list = overlays_in_range();
	for (size_t k = 0; k < list.size();) {
		int tex = list[k].tex, alpha = list[k].alpha;
		OGL_bind(tex, 0);
		OGL_bind(alpha, 1);
		float r = 1.0f / (ren.tex_tiles[tex] > 0.0f ? ren.tex_tiles[tex] : 1.0f);
		const float st0[4][2] = {{0, 0}, {0, 1}, {r, 1}, {r, 0}};
		const float st1[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		batch.start(GL_TRIANGLES, three ? 3 : 2, 1, 0);
		batch.begin();
		for (; k < list.size() && list[k].tex == tex && list[k].alpha == alpha; k++) {
			int i = list[k].i, j = list[k].j;
			for (int v : tri_order) {
				int ci = i + corner_di[v], cj = j + corner_dj[v];
				batch_vtx& b = batch.next();
				for (int a = 0; a < 2; a++) b.st[0][a] = st0[v][a], b.st[1][a] = st1[v][a];
				if (three) extra_st(planexyz[ci][cj], b.st[2], 0);
				vertex(c, ci, cj);
			}
		}
		batch.end();
		batch.flush();
	}
	glDepthMask(GL_TRUE);
	OGL_poly_offset(0);
}

// Whether texture tex holds an image. The renderer takes a unit whose texture holds none as
// switched off, so such a layer changes no pixel, yet its coordinates cost every vertex their
// work and its unit the state of every draw.
int holds_image(int tex)
{
	if (ren.tex_vram[tex] > 0) return 1;
	GLint was = 0, w = 0;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &was);
	glBindTexture(GL_TEXTURE_2D, (GLuint)tex);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
	glBindTexture(GL_TEXTURE_2D, (GLuint)was);
	return w > 0;
}

}  // namespace

void terrain_grid_2d_3d(float xyz[REGION_IDIM][REGION_JDIM][3], int dim, int all, int borders)
{
	map_dimensions = dim;
	for (int k = 0; k < 3; k++) wat_rgb_use[k] = ren.wat_rgb[k];
	if (dim == 3 && ren.plot_lan_litemap) turn_lite_on();
	mesh_call c{xyz, dim, dim == 2 ? 1 : 0, dim == 3 ? 8 : 9, dim == 3 ? 10 : 11};
	// A cloud-shadow layer whose texture holds no image is left out for this call. (Shadows
	// are a daytime layer: the sun's reflection and the landing light are never on with them.)
	int shadow = ren.shadow_final_tex, extra = ren.sha_or_lit_or_sun;
	int skip = empty_layer_skip && shadow && !ren.plot_sun_reflect && !ren.plot_lan_litemap && !holds_image(shadow);
	if (skip) ren.shadow_final_tex = ren.sha_or_lit_or_sun = 0;
	TERRAIN_place_water(dim);
	TERRAIN_cells_in_range(all);
	mark_outside(window_box(), xyz);

	if (ren.sha_or_lit_or_sun) {
		set_water_land_color_state(0, 0, 2, c.fog_off, c.depth, c.depth_write);
		unit_modulate(1);
		if (ren.shadow_final_tex)
			OGL_bind(ren.shadow_final_tex, 1);
		else if (ren.plot_sun_reflect)
			OGL_bind(227, 1);
		else if (ren.plot_lan_litemap)
			OGL_bind(224, 1);
	}
	if (passes & 1) base_pass(c);
	if (passes & 2) custom_pass(c);
	if (borders && (passes & 4)) border_pass(c);
	BATCH_release();
	if (dim == 3 && ren.plot_lan_litemap) turn_lite_off();
	if (skip) ren.shadow_final_tex = shadow, ren.sha_or_lit_or_sun = extra;
}
