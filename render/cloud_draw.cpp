// Cloud drawing: the flat layers as one sheet per bucket and the puffs as camera-facing squares,
// bucket by bucket from back to front, each bucket lowered by the planet's curvature; distance
// fading up to the sky visibility, the lightning's glow on the puffs and its bolts. The puffs
// hidden behind nearer solid ones are left out, and the others go into a half-size buffer
// laid over the scene where one can be had, the far ones first into a quarter-size one laid
// into it (render/cloud_half.cpp).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/cloud_field.h"
#include "render/cloud_half.h"
#include "render/fx_draw.h"
#include "render/hl_clouds.h"

static const float DEG = (float)(M_PI / 180.0);

namespace {

struct plot_vals {
	float off[4][3];        // billboard corner offsets for a unit radius
	float right[3], up[3];  // the billboard's unit axes
	float vis2;             // squared sky visibility
	float hx, hh, hz, r;    // bucket half sizes and bounding radius
	int strike_on;
	float strike_r2;        // squared radius the strike lights
	int near_layer, far_layer;
	int inside;  // the broken or overcast layer the eye is in, -1 when none
	// The view as the window shows it, when it is known (sized 0 without a drawing context):
	// pixels per metre at a metre's distance, and the planes that bound what is seen in the
	// world's frame (the sides, and the lowest row the scissor leaves open above the panel).
	float px_per_m;
	int cull;
	float plane[6][4];
	float m[16];     // projection times model-view, column-major
	float vpw, vph;  // the viewport's size, pixels
	float scale;     // pixels drawn per pixel of the window (0.5 into the half-size buffer)
	float far2;      // the squared distance beyond which puffs go into the far puffs' buffer
};

// One bucket placed in the view: its store bucket, its corner, and each puff's half-size on
// the screen (pixels): 0 for a puff left out (beyond the visibility, outside the view, hidden
// behind nearer puffs), -1 for all when the view is not known (every puff drawn whole).
struct placement {
	int si, sk;
	float x, yc, z;
	std::vector<float> px;
};

// Measured from the puff picture once it is loaded (cloud_check_puff_texture). Its alpha is 0
// beyond tex_clear_r of the square's half-size from its centre (1: the picture reaches its
// edge): a puff is drawn only out to that circle, as the octagon round it when it is large on
// the screen (the corners would add no colour yet cost as many pixels as the rest), as the
// square round it when small. tex_solid[n] is the least alpha within n / SOLID_N of the
// half-size: a puff's core hides the puffs behind it out to where the picture, faded by the
// puff's distance, is still SOLID_ALPHA opaque (see puff_cores and hidden_puffs).
const int SOLID_N = 64;
float tex_clear_r = 1.0f;
float tex_solid[SOLID_N + 1] = {0};
int puff_edge_clear = 0, puff_core_solid = 0;
const float SOLID_ALPHA = 0.99f;
const float OCT_T = 0.41421356f;  // tan(22.5 degrees): the octagon's corner over its apothem
// A puff smaller on the screen than this (pixels, its half-size) is drawn as a plain square;
// one smaller than MIN_PX adds less than a pixel and is left out.
const float OCTAGON_PX = 16.0f;
const float MIN_PX = 0.5f;
// A puff's core hides what lies behind it from this size on (pixels, the core's radius).
const float CORE_PX = 4.0f;
// The coverage grid's cells (pixels), and the share of its cells a puff must show to be drawn.
const int CELL_PX = 16;
const float SHOWING_MIN = 0.01f;

// Inside a broken or overcast layer the puffs round the eye hide the layer's far side: its
// puffs beyond this distance (m) are left out.
const float INSIDE_FAR = 10000.0f;

// The far puffs, beyond the distance at which a puff of the field's mean radius is this large
// on the screen (pixels, its half-size), are drawn into a buffer of a quarter of the view's
// size (render/cloud_half.cpp): along the far side of the layer they stand many deep, each a
// soft picture that a quarter of the pixels still draws as seen (a mean one 40 of that
// buffer's pixels across its radius at that distance; the shipped picture is 64 texels across
// its radius and has no sharp edge). Split by distance, they all lie behind the nearer puffs
// and are laid in first; a puff that crosses the distance changes by a few levels at most.
const float FAR_PX = 160.0f;

const float corner_xy[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
const float corner_st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// The height of the sea-level surface under (x, z) relative to the flat frame: the planet's
// curvature drop, or the height of a point at elevation h when h is given.
float surface_y(float x, float z, float h)
{
	double lat, lon, ele, X, Y, Z;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, x, h, z);
	xdob_xyz_with_latlonel(&X, &Y, &Z, lat, lon, h);
	return (float)Y;
}

void billboard(plot_vals& v)
{
	float st = sinf(ren.final_the * DEG), ct = cosf(ren.final_the * DEG);
	float sp = sinf(ren.final_psi * DEG), cp = cosf(ren.final_psi * DEG);
	for (int c = 0; c < 4; c++) {
		float x = corner_xy[c][0], y = corner_xy[c][1];
		v.off[c][0] = x * cp - y * st * sp;
		v.off[c][1] = y * ct;
		v.off[c][2] = y * st * cp + x * sp;
	}
	for (int a = 0; a < 3; a++) v.right[a] = (v.off[3][a] - v.off[0][a]) * 0.5f, v.up[a] = (v.off[1][a] - v.off[0][a]) * 0.5f;
}

float layer_mid(int l) { return (atm.base_h_MSL[l] + atm.tops_h_MSL[l]) * 0.5f; }

// The broken or overcast layer whose base and tops hold elevation e, -1 when none.
int dense_layer_at(float e)
{
	for (int l = 0; l < 2; l++) {
		int t = CLD_layer_type(l);
		if ((t == 4 || t == 5) && atm.base_h_MSL[l] <= e && e <= atm.tops_h_MSL[l]) return l;
	}
	return -1;
}

// 1 when puff p, d2 from the eye, lies on the far side of the layer the eye is in.
int far_side(const puff_struct& p, float d2, const plot_vals& v)
{
	if (v.inside < 0 || !(d2 > INSIDE_FAR * INSIDE_FAR)) return 0;
	return atm.base_h_MSL[v.inside] <= p.xyzr[1] && p.xyzr[1] <= atm.tops_h_MSL[v.inside];
}

// Draws flat layer l's sheet over the bucket at corner (x, z) lowered by yc.
void flat_sheet(int l, float x, float yc, float z, const plot_vals& v)
{
	int t = CLD_layer_type(l);
	if (!(t == 1 || t == 2 || (t == 5 && ren.view_ele > atm.tops_h_MSL[l]))) return;
	OGL_setstate(1, 1, 3, 5, 8, 10);
	float h = t == 5 ? atm.tops_h_MSL[l] : layer_mid(l);
	OGL_bind(t == 1 ? 203 : t == 2 ? 204 : 205, 0);
	const float cx[4] = {0, 0, ren.cld_buc_dx, ren.cld_buc_dx};
	const float cz[4] = {0, -ren.cld_buc_dz, -ren.cld_buc_dz, 0};
	GLR_Begin(GL_QUADS);
	for (int c = 0; c < 4; c++) {
		float wx = x + cx[c], wz = z + cz[c];
		float y = surface_y(wx, wz, h) - yc;
		float dx = wx - ren.view_xyz[0], dy = yc + y - ren.view_xyz[1], dz = wz - ren.view_xyz[2];
		float d2 = dx * dx + dy * dy + dz * dz;
		FX_color_rgba(1, 1, 1, fltlim(1.0f - d2 / v.vis2, 0.0f, 1.0f), 0);
		GLR_TexCoord2f(corner_st[c][0], corner_st[c][1]);
		GLR_Vertex3f(cx[c], y, cz[c]);
	}
	GLR_End();
}

// The puff's half-size on the screen in pixels: 0 when it lies outside the view, -1 when the
// view is not known (every puff is then drawn whole, as a square).
float puff_px(const puff_struct& p, float wx, float wy, float wz, float d2, const plot_vals& v)
{
	if (!v.cull) return -1.0f;
	float r = p.xyzr[3];
	for (const float* q : v.plane)
		if (q[0] * wx + q[1] * wy + q[2] * wz + q[3] < -r) return 0.0f;
	return r * v.px_per_m / sqrtf(fltmax2(d2, 1.0f));
}

// One puff's quads: a square of half-size k (k 1: the whole texture) or the octagon of
// apothem k as three quads (its middle band and the two trapezoids above and below it).
void puff_shape(const puff_struct& p, float k, int octagon, const plot_vals& v)
{
	static const float oc[12][2] = {{-1, -OCT_T}, {-1, OCT_T},  {1, OCT_T},  {1, -OCT_T},
	                                {-1, OCT_T},  {-OCT_T, 1},  {OCT_T, 1},  {1, OCT_T},
	                                {-1, -OCT_T}, {-OCT_T, -1}, {OCT_T, -1}, {1, -OCT_T}};
	const float(*xy)[2] = octagon ? oc : corner_xy;
	int n = octagon ? 12 : 4;
	float r = p.xyzr[3] * k;
	for (int c = 0; c < n; c++) {
		float x = xy[c][0], y = xy[c][1];
		GLR_TexCoord2f(0.5f + 0.5f * k * x, 0.5f + 0.5f * k * y);
		GLR_Vertex3f(p.xyzr[0] + (x * v.right[0] + y * v.up[0]) * r, p.xyzr[1] + (x * v.right[1] + y * v.up[1]) * r,
		             p.xyzr[2] + (x * v.right[2] + y * v.up[2]) * r);
	}
}

// The fraction of a puff's picture a core covers, for a puff faded to alpha fade: the radius
// within which the picture times fade is still SOLID_ALPHA opaque; 0 when none is. (A core of
// a puff that lets a tenth through shows as a hard-edged octagon over lighter puffs behind.)
float core_radius(float fade)
{
	if (!puff_core_solid) return 0.0f;
	int n = 0;
	while (n < SOLID_N && tex_solid[n + 1] * fade >= SOLID_ALPHA) n++;
	return n > 0 ? (float)n / (float)SOLID_N : 0.0f;
}

// The drawn puff's half-size k (of its radius) for a puff px pixels in half-size on the
// screen: out to where the picture turns clear, and a little beyond, as filtering spreads the
// clear edge inward by about a texel of the level the renderer picks (two of the base level
// per pixel drawn of the puff's size).
float drawn_k(float px, const plot_vals& v)
{
	if (!(px > 0.0f)) return 1.0f;
	return fltmin2(tex_clear_r + 2.0f / fltmax2(px * v.scale, 1.0f), 1.0f);
}

// Draws the puffs of placement pl, farthest first: part 0 all of them, 1 the far ones (beyond
// v.far2), 2 the others. Their drawing order is sorted again after all or the others.
void puff_squares(placement& pl, const plot_vals& v, int part)
{
	puff_buck_struct& b = puff_buck[pl.si][pl.sk];
	float x = pl.x, yc = pl.yc, z = pl.z;
	OGL_setstate(1, 1, 3, 5, 8, 11);
	OGL_bind(206, 0);
	float vx = ren.view_xyz[0] - x, vy = ren.view_xyz[1] - yc, vz = ren.view_xyz[2] - z;
	float sx = atm.strike_xyz[0][0][0] - x, sz = atm.strike_xyz[0][0][2] - z;
	GLR_Begin(GL_QUADS);
	for (int n : b.view_index) {
		puff_struct& p = b.puff[n];
		float dx = p.xyzr[0] - vx, dy = p.xyzr[1] - vy, dz = p.xyzr[2] - vz;
		float d2 = dx * dx + dy * dy + dz * dz;
		p.dis_sqr_view = d2;
		float px = pl.px[n];
		if (px == 0.0f || (part == 1 && !(d2 > v.far2)) || (part == 2 && d2 > v.far2)) continue;
		p.rgba[3] = 1.0f - d2 / v.vis2;
		float c[4] = {p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]};
		if (v.strike_on) {
			float s = (p.xyzr[0] - sx) * (p.xyzr[0] - sx) + (p.xyzr[2] - sz) * (p.xyzr[2] - sz);
			if (s < v.strike_r2)
				for (int k = 0; k < 3; k++)
					c[k] = fltlim(c[k] + atm.strike_alpha * (1.0f - s / v.strike_r2), 0.0f, 1.0f);
		}
		FX_color_raw(c);
		float k = drawn_k(px, v);
		puff_shape(p, k, k < 1.0f && px * v.scale >= OCTAGON_PX, v);
	}
	GLR_End();
	if (part != 1) cloud_sort_puff(1, pl.si, pl.sk);
}

// Writes the depth of the solid cores of the puffs of placement pl, no colour: the parts of
// farther puffs behind a core then fail the depth test unshaded, where they would have been
// drawn and then covered (a core is where the picture, faded by the puff's distance, is at
// least SOLID_ALPHA opaque). The core is set half its radius behind its puff, so that the
// puff's own fragments pass.
void puff_cores(placement& pl, const plot_vals& v)
{
	puff_buck_struct& b = puff_buck[pl.si][pl.sk];
	float vx = ren.view_xyz[0] - pl.x, vy = ren.view_xyz[1] - pl.yc, vz = ren.view_xyz[2] - pl.z;
	GLR_Begin(GL_QUADS);
	for (int n = 0; n < (int)b.puff.size(); n++) {
		const puff_struct& p = b.puff[n];
		float px = pl.px[n];
		if (!(px > 0.0f)) continue;
		float dx = p.xyzr[0] - vx, dy = p.xyzr[1] - vy, dz = p.xyzr[2] - vz;
		float d2 = dx * dx + dy * dy + dz * dz;
		// Filtering softens the core's rim by about a texel of the level drawn.
		float rc = core_radius(1.0f - d2 / v.vis2) - 2.0f / fltmax2(px * v.scale, 1.0f);
		if (rc * px * v.scale < CORE_PX) continue;
		// Moved half its radius away from the viewer: a far puff's depth is too finely spaced for
		// the core drawn in its plane to lie behind the puff's own fragments everywhere.
		puff_struct c = p;
		float back = 0.5f * p.xyzr[3] / sqrtf(fltmax2(d2, 1.0f));
		c.xyzr[0] += dx * back, c.xyzr[1] += dy * back, c.xyzr[2] += dz * back;
		puff_shape(c, rc * 0.9239f, 1, v);  // the octagon within the solid circle
	}
	GLR_End();
}

// The bucket (ix, kz) placed in the view, with its puffs' sizes on the screen; 0 when it lies
// outside the view.
int place_bucket(int ix, int kz, const plot_vals& v, placement* pl)
{
	float x = ren.cld_buc00_origin_x + (float)ix * ren.cld_buc_dx;
	float z = ren.cld_buc00_origin_z - (float)kz * ren.cld_buc_dz;
	float yc = surface_y(x + v.hx, z - v.hz, 0.0f);
	float ctr[3] = {x + v.hx, yc + v.hh, z - v.hz};
	for (int a = 0; a < 3; a++)
		if (ctr[a] + v.r < ren.xyz_lo_cone_sky[a] || ctr[a] - v.r > ren.xyz_hi_cone_sky[a]) return 0;
	pl->si = intwrap(ix, 0, 7), pl->sk = intwrap(kz, 0, 7);
	pl->x = x, pl->yc = yc, pl->z = z;
	puff_buck_struct& b = puff_buck[pl->si][pl->sk];
	pl->px.assign(b.puff.size(), 0.0f);
	float vx = ren.view_xyz[0] - x, vy = ren.view_xyz[1] - yc, vz = ren.view_xyz[2] - z;
	for (int n = 0; n < (int)b.puff.size(); n++) {
		const puff_struct& p = b.puff[n];
		float dx = p.xyzr[0] - vx, dy = p.xyzr[1] - vy, dz = p.xyzr[2] - vz;
		float d2 = dx * dx + dy * dy + dz * dz;
		if (!(d2 < v.vis2) || far_side(p, d2, v)) continue;
		float px = puff_px(p, p.xyzr[0] + x, p.xyzr[1] + yc, p.xyzr[2] + z, d2, v);
		if (v.cull && px < MIN_PX) continue;
		pl->px[n] = px;
	}
	return 1;
}

// Leaves out the puffs hidden behind nearer ones. The puffs are taken nearest first over a
// grid of CELL_PX screen cells, each keeping the share of what lies behind that still shows
// through the puffs drawn over it (each lets through at most one less its picture's least
// alpha over the cell, faded): a cell is covered once less than SHOWING_MIN shows, and a puff
// is drawn when at least SHOWING_MIN of the cells its picture covers (by their centres) are not
// covered. The box of what is drawn (viewport pixels) is returned in box, that of the far puffs
// drawn (beyond v.far2) in far_box.
void hidden_puffs(std::vector<placement>& pls, const plot_vals& v, int box[4], int far_box[4])
{
	box[0] = box[1] = far_box[0] = far_box[1] = 1 << 30, box[2] = box[3] = far_box[2] = far_box[3] = -(1 << 30);
	// A puff on the screen: its centre, the half-size of its drawn square's box (pixels), its
	// size at the narrower side (pixels for the whole radius), its fade.
	struct cand {
		float d2, sx, sy, rv, px, fade;
		int pl, n;
	};
	std::vector<cand> cs;
	for (int i = 0; i < (int)pls.size(); i++) {
		placement& pl = pls[i];
		const puff_buck_struct& b = puff_buck[pl.si][pl.sk];
		for (int n = 0; n < (int)b.puff.size(); n++) {
			if (!(pl.px[n] > 0.0f)) continue;
			const puff_struct& p = b.puff[n];
			float w[3] = {p.xyzr[0] + pl.x, p.xyzr[1] + pl.yc, p.xyzr[2] + pl.z};
			float dx = w[0] - ren.view_xyz[0], dy = w[1] - ren.view_xyz[1], dz = w[2] - ren.view_xyz[2];
			float d2 = dx * dx + dy * dy + dz * dz;
			// The square drawn, projected: off the view's axis it spreads wider than its size at
			// the centre. Its box's middle and half-size stand for it on the screen.
			float k = drawn_k(pl.px[n], v) * p.xyzr[3], lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
			int behind = 0;
			for (int c = 0; c < 4; c++) {
				float q[3], cl[4];
				for (int a = 0; a < 3; a++) q[a] = w[a] + (corner_xy[c][0] * v.right[a] + corner_xy[c][1] * v.up[a]) * k;
				for (int r = 0; r < 4; r++) cl[r] = v.m[r] * q[0] + v.m[4 + r] * q[1] + v.m[8 + r] * q[2] + v.m[12 + r];
				if (!(cl[3] > 1e-3f)) {
					behind = 1;
					break;
				}
				float sx = (cl[0] / cl[3] * 0.5f + 0.5f) * v.vpw, sy = (cl[1] / cl[3] * 0.5f + 0.5f) * v.vph;
				lo[0] = fltmin2(lo[0], sx), lo[1] = fltmin2(lo[1], sy), hi[0] = fltmax2(hi[0], sx), hi[1] = fltmax2(hi[1], sy);
			}
			if (behind || !std::isfinite(lo[0] + lo[1] + hi[0] + hi[1])) {
				// Reaching behind the eye: drawn, covering nothing.
				cs.push_back({-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, i, n});
				continue;
			}
			float ex = 0.5f * (hi[0] - lo[0]), ey = 0.5f * (hi[1] - lo[1]);
			cs.push_back({d2, 0.5f * (lo[0] + hi[0]), 0.5f * (lo[1] + hi[1]), fltmax2(ex, ey), fltmin2(ex, ey) / k * p.xyzr[3],
			              1.0f - d2 / v.vis2, i, n});
		}
	}
	std::sort(cs.begin(), cs.end(), [](const cand& a, const cand& b) { return a.d2 < b.d2; });
	int gw = (int)std::ceil(v.vpw / CELL_PX), gh = (int)std::ceil(v.vph / CELL_PX);
	if (gw <= 0 || gh <= 0 || gw > 4096 || gh > 4096) return;
	std::vector<unsigned char> covered((size_t)gw * gh, 0);
	std::vector<float> through((size_t)gw * gh, 1.0f);  // the share of what lies behind that shows
	for (const cand& c : cs) {
		float rv = c.rv;
		if (c.d2 < 0.0f) {
			box[0] = 0, box[1] = 0, box[2] = (int)v.vpw, box[3] = (int)v.vph;
			continue;
		}
		int x0 = intlim((int)std::floor((c.sx - rv) / CELL_PX), 0, gw - 1), x1 = intlim((int)std::floor((c.sx + rv) / CELL_PX), 0, gw - 1);
		int y0 = intlim((int)std::floor((c.sy - rv) / CELL_PX), 0, gh - 1), y1 = intlim((int)std::floor((c.sy + rv) / CELL_PX), 0, gh - 1);
		int total = 0, open = 0;
		for (int y = y0; y <= y1; y++)
			for (int x = x0; x <= x1; x++) {
				float ex = ((float)x + 0.5f) * CELL_PX - c.sx, ey = ((float)y + 0.5f) * CELL_PX - c.sy;
				if (ex * ex + ey * ey > rv * rv) continue;
				total++;
				open += !covered[(size_t)y * gw + x];
			}
		if (total == 0) {  // smaller than a cell: the cell of its centre
			int x = (int)std::floor(c.sx / CELL_PX), y = (int)std::floor(c.sy / CELL_PX);
			if (x >= 0 && x < gw && y >= 0 && y < gh) total = 1, open = !covered[(size_t)y * gw + x];
		}
		if (total > 0 && (float)open < SHOWING_MIN * (float)total) {
			pls[c.pl].px[c.n] = 0.0f;
			continue;
		}
		// Four pixels more: drawn at half size, the filtering's margin is two pixels wider; eight
		// for a far puff, drawn at a quarter.
		int far = c.d2 > v.far2, m = far ? 8 : 4;
		int b[4] = {(int)std::floor(c.sx - rv) - m, (int)std::floor(c.sy - rv) - m, (int)std::ceil(c.sx + rv) + m,
		            (int)std::ceil(c.sy + rv) + m};
		for (int* bx : {box, far ? far_box : box}) {
			bx[0] = std::min(bx[0], b[0]), bx[1] = std::min(bx[1], b[1]);
			bx[2] = std::max(bx[2], b[2]), bx[3] = std::max(bx[3], b[3]);
		}
		// What the puff lets through of what lies behind each of its cells: at most one less the
		// least alpha over the cell (the picture's least within the cell's farthest corner, and
		// the filtering's margin, drawn at half size or a quarter), times its fade. A picture not
		// measured has no least alpha: it hides nothing.
		if (!(c.px > 0.0f) || !(c.fade > 0.0f)) continue;
		float margin = (float)m / fltmax2(c.px, 1.0f);
		for (int y = y0; y <= y1; y++)
			for (int x = x0; x <= x1; x++) {
				float ex = std::fmax(std::fabs((float)x * CELL_PX - c.sx), std::fabs((float)(x + 1) * CELL_PX - c.sx));
				float ey = std::fmax(std::fabs((float)y * CELL_PX - c.sy), std::fabs((float)(y + 1) * CELL_PX - c.sy));
				float r = sqrtf(ex * ex + ey * ey) / c.px + margin;
				if (r >= 1.0f) continue;
				float a = tex_solid[intlim((int)std::ceil(r * SOLID_N), 0, SOLID_N)] * fltmin2(c.fade, 1.0f);
				float& t = through[(size_t)y * gw + x];
				t *= 1.0f - a;
				if (t < SHOWING_MIN) covered[(size_t)y * gw + x] = 1;
			}
	}
	for (int* bx : {box, far_box}) {
		bx[0] = std::max(bx[0], 0), bx[1] = std::max(bx[1], 0);
		bx[2] = std::min(bx[2], (int)v.vpw), bx[3] = std::min(bx[3], (int)v.vph);
	}
}

// Draws pass 0 (the farther flat layer), 1 (the nearer), 2 (the puffs' solid cores, depth
// alone), 3 (the puffs), 4 (the far puffs) or 5 (the others) over placement pl.
void bucket_pass(int pass, placement& pl, const plot_vals& v)
{
	GLR_PushMatrix();
	GLR_Translatef(pl.x, pl.yc, pl.z);
	if (pass < 2) flat_sheet(pass == 0 ? v.far_layer : v.near_layer, pl.x, pl.yc, pl.z, v);
	else if (pass == 2) puff_cores(pl, v);
	else puff_squares(pl, v, pass - 3);
	GLR_PopMatrix();
}

int near_int(float f) { return std::isfinite(f) ? (int)fltlim(std::round(f), -1e6f, 1e6f) : 0; }

void strike_bolts()
{
	const float* p0 = atm.strike_xyz[0][0];
	for (int a = 0; a < 3; a++)
		if (p0[a] < ren.xyz_lo_cone_sky[a] - 1000.0f || p0[a] > ren.xyz_hi_cone_sky[a] + 1000.0f) return;
	OGL_setstate(1, 0, 3, 5, 9, 11);
	const float width[4] = {12, 6, 3, 1}, alpha[4] = {0.05f, 0.15f, 0.3f, 0.6f};
	for (int s = 0; s < 4; s++) {
		glLineWidth(width[s]);
		FX_color_index(91, atm.strike_alpha * alpha[s]);
		GLR_Begin(GL_LINES);
		for (int b = 0; b < 3; b++)
			for (int n = 0; n < 199; n++) {
				GLR_Vertex3fv(atm.strike_xyz[b][n]);
				GLR_Vertex3fv(atm.strike_xyz[b][n + 1]);
			}
		GLR_End();
	}
	glLineWidth(1.0f);
}

// The view as drawn: the matrices of the world's frame, the viewport and the scissor box that
// keeps the world above the panel. Without a drawing context they read as 0 and nothing is
// culled.
void view_bounds(plot_vals& v)
{
	float mv[16] = {0}, pr[16] = {0};
	GLint vp[4] = {0, 0, 0, 0}, sc[4] = {0, 0, 0, 0};
	glGetFloatv(GL_MODELVIEW_MATRIX, mv);
	glGetFloatv(GL_PROJECTION_MATRIX, pr);
	glGetIntegerv(GL_VIEWPORT, vp);
	v.cull = 0;
	v.px_per_m = pr[5] * 0.5f * (float)vp[3];
	if (!(v.px_per_m > 0.0f) || !std::isfinite(v.px_per_m) || pr[15] != 0.0f) return;  // perspective only
	float m[16];  // projection times model-view, column-major
	for (int c = 0; c < 4; c++)
		for (int r = 0; r < 4; r++) {
			float t = 0.0f;
			for (int k = 0; k < 4; k++) t += pr[k * 4 + r] * mv[c * 4 + k];
			m[c * 4 + r] = t;
		}
	auto row = [&m](int r, float out[4]) {
		for (int c = 0; c < 4; c++) out[c] = m[c * 4 + r];
	};
	float r0[4], r1[4], r2[4], r3[4];
	row(0, r0), row(1, r1), row(2, r2), row(3, r3);
	for (int c = 0; c < 16; c++) v.m[c] = m[c];
	v.vpw = (float)vp[2], v.vph = (float)vp[3];
	// The lowest row drawn, in the view's -1..1: the scissor's foot when it cuts the panel off.
	float foot = -1.0f;
	if (glIsEnabled(GL_SCISSOR_TEST) && vp[3] > 0) {
		glGetIntegerv(GL_SCISSOR_BOX, sc);
		foot = fltlim(2.0f * (float)(sc[1] - vp[1]) / (float)vp[3] - 1.0f, -1.0f, 1.0f);
	}
	for (int c = 0; c < 4; c++) {
		v.plane[0][c] = r3[c] + r0[c];         // left
		v.plane[1][c] = r3[c] - r0[c];         // right
		v.plane[2][c] = r1[c] - foot * r3[c];  // bottom (or the panel's top)
		v.plane[3][c] = r3[c] - r1[c];         // top
		v.plane[4][c] = r3[c] + r2[c];         // near
		v.plane[5][c] = r3[c] - r2[c];         // far
	}
	for (float* q : v.plane) {
		float n = sqrtf(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
		if (!(n > 0.0f) || !std::isfinite(n)) return;
		for (int c = 0; c < 4; c++) q[c] /= n;
	}
	v.cull = 1;
}

// The state of the cores' pass (see puff_cores): depth alone, pushed a little farther.
void cores_state(int on)
{
	if (on) {
		OGL_setstate(1, 0, 3, 4, 8, 10);
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glEnable(GL_POLYGON_OFFSET_FILL);
		glPolygonOffset(1.0f, 16.0f);
	} else {
		glPolygonOffset(0.0f, 0.0f);
		glDisable(GL_POLYGON_OFFSET_FILL);
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
	}
}

// The samples the clouds' drawing wrote, counted by an occlusion query while counting is on.
struct sample_count {
	int on, probed;
	PFNGLGENQUERIESPROC gen;
	PFNGLBEGINQUERYPROC begin;
	PFNGLENDQUERYPROC end;
	PFNGLGETQUERYOBJECTUIVPROC get;
	GLuint query;
	long long last;
};
sample_count samples;

int samples_begin()
{
	if (!samples.on) return 0;
	if (!samples.probed) {
		samples.probed = 1;
		samples.gen = (PFNGLGENQUERIESPROC)SYS_GLProcAddress("glGenQueries");
		samples.begin = (PFNGLBEGINQUERYPROC)SYS_GLProcAddress("glBeginQuery");
		samples.end = (PFNGLENDQUERYPROC)SYS_GLProcAddress("glEndQuery");
		samples.get = (PFNGLGETQUERYOBJECTUIVPROC)SYS_GLProcAddress("glGetQueryObjectuiv");
		if (samples.gen && samples.begin && samples.end && samples.get) samples.gen(1, &samples.query);
	}
	if (!samples.query) return 0;
	samples.begin(GL_SAMPLES_PASSED, samples.query);
	return 1;
}

void samples_end(int counting)
{
	if (!counting) return;
	samples.end(GL_SAMPLES_PASSED);
	GLuint n = 0;
	samples.get(samples.query, GL_QUERY_RESULT, &n);
	samples.last = (long long)n;
}

}  // namespace

void CLD_count_samples(int on) { samples.on = on != 0; }
long long CLD_samples_drawn() { return samples.last; }

void cloud_plot()
{
	if (ren.cld_buc_dx <= 0.0f || ren.cld_buc_dz <= 0.0f) return;  // before the first cloud update
	plot_vals v;
	billboard(v);
	float ox = ren.cld_buc00_origin_x, oz = ren.cld_buc00_origin_z;
	int i_lo = near_int((ren.xyz_lo_cone_sky[0] - ox) / ren.cld_buc_dx - 1.0f);
	int i_hi = near_int((ren.xyz_hi_cone_sky[0] - ox) / ren.cld_buc_dx + 1.0f);
	int k_lo = near_int(-(ren.xyz_lo_cone_sky[2] - oz) / ren.cld_buc_dz + 1.0f);
	int k_hi = near_int(-(ren.xyz_hi_cone_sky[2] - oz) / ren.cld_buc_dz - 1.0f);
	int oct = ren.view_oct;
	if (oct >= 1 && oct <= 4) std::swap(i_lo, i_hi);
	if (oct >= 3 && oct <= 6) std::swap(k_lo, k_hi);
	int k_outer = oct == 8 || oct == 1 || oct == 4 || oct == 5;
	int a_lo = i_lo, a_hi = i_hi, b_lo = k_lo, b_hi = k_hi;  // outer a, inner b
	if (k_outer) a_lo = k_lo, a_hi = k_hi, b_lo = i_lo, b_hi = i_hi;
	float d0 = ren.view_ele - layer_mid(0), d1 = ren.view_ele - layer_mid(1);
	v.near_layer = std::fabs(d0) < std::fabs(d1) ? 0 : 1;
	v.far_layer = 1 - v.near_layer;
	v.inside = dense_layer_at(ren.view_ele);
	v.r = 0.5f * sqrtf(ren.cld_buc_dx * ren.cld_buc_dx + ren.cld_buc_dh * ren.cld_buc_dh + ren.cld_buc_dz * ren.cld_buc_dz);
	v.hx = ren.cld_buc_dx * 0.5f, v.hh = ren.cld_buc_dh * 0.5f, v.hz = ren.cld_buc_dz * 0.5f;
	v.vis2 = atm.vis_sky * atm.vis_sky;
	v.strike_on = atm.strike_alpha > 0.01f;
	float sr = 8000.0f * sqrtf(fltmax2(atm.strike_alpha, 0.0f));
	v.strike_r2 = sr * sr;
	GLR_Cull(0);
	// A view box far beyond the tile's scale (bad camera input) is held to 64 buckets a side.
	a_hi = a_lo + intlim(a_hi - a_lo, -64, 64), b_hi = b_lo + intlim(b_hi - b_lo, -64, 64);
	int a_step = a_hi < a_lo ? -1 : 1, b_step = b_hi < b_lo ? -1 : 1;
	v.scale = 1.0f;
	view_bounds(v);
	float d_far = v.cull ? ren.act_puf_rad * v.px_per_m / FAR_PX : 0.0f;
	v.far2 = d_far > 0.0f && std::isfinite(d_far) ? d_far * d_far : INFINITY;
	std::vector<placement> pls;
	for (int a = a_lo;; a += a_step) {
		for (int b = b_lo;; b += b_step) {
			placement pl;
			if (k_outer ? place_bucket(b, a, v, &pl) : place_bucket(a, b, v, &pl)) pls.push_back(std::move(pl));
			if (b == b_hi) break;
		}
		if (a == a_hi) break;
	}
	int box[4] = {0, 0, 0, 0}, far_box[4] = {0, 0, 0, 0};
	if (v.cull) hidden_puffs(pls, v, box, far_box);
	int counting = samples_begin();
	for (int pass = 0; pass < 2; pass++)
		for (placement& pl : pls) bucket_pass(pass, pl, v);
	// The puffs go into the half-size buffer where it can be had, over the box they cover.
	int half = v.cull && box[2] > box[0] && box[3] > box[1] && CLH_begin(box[0], box[1], box[2], box[3]);
	v.scale = CLH_scale();
	if (v.cull && puff_core_solid) {
		cores_state(1);
		for (placement& pl : pls) bucket_pass(2, pl, v);
		cores_state(0);
	}
	// The far puffs first, into the quarter-size buffer where it can be had.
	int far = half && far_box[2] > far_box[0] && far_box[3] > far_box[1] &&
	          CLH_far_begin(far_box[0], far_box[1], far_box[2], far_box[3]);
	if (far) {
		v.scale = CLH_scale();
		for (placement& pl : pls) bucket_pass(4, pl, v);
		CLH_far_end();
		v.scale = CLH_scale();
	}
	for (placement& pl : pls) bucket_pass(far ? 5 : 3, pl, v);
	if (half) CLH_end();
	v.scale = 1.0f;
	samples_end(counting);
	GLR_Cull(1);
	if (atm.strike_alpha > 0.0f) strike_bolts();
}

void cloud_check_puff_texture()
{
	puff_edge_clear = puff_core_solid = 0;
	tex_clear_r = 1.0f;
	for (float& a : tex_solid) a = 0.0f;
	OGL_bind(206, 0);
	int w = 0, h = 0;
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
	if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
	std::vector<unsigned char> a((size_t)w * h);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, a.data());
	// The farthest texel that shows (its far corner), and the least alpha by radius.
	float clear = 0.0f, texel = std::hypot(1.0f / (float)w, 1.0f / (float)h);
	float least[SOLID_N + 1];
	for (float& l : least) l = 1.0f;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			float dx = ((float)x + 0.5f) / (float)w * 2.0f - 1.0f, dy = ((float)y + 0.5f) / (float)h * 2.0f - 1.0f;
			float r = sqrtf(dx * dx + dy * dy);
			int al = a[(size_t)y * w + x];
			if (al > 2) clear = fltmax2(clear, r + texel);
			int bin = (int)std::ceil(r * SOLID_N);
			if (bin <= SOLID_N) least[bin] = fltmin2(least[bin], (float)al / 255.0f);
		}
	// Least alpha within each radius: the running minimum outward.
	float run = 1.0f;
	for (int n = 0; n <= SOLID_N; n++) tex_solid[n] = run = fltmin2(run, least[n]);
	tex_clear_r = fltmin2(clear, 1.0f);
	puff_edge_clear = tex_clear_r < 0.95f;
	puff_core_solid = tex_solid[SOLID_N / 16] >= SOLID_ALPHA;  // solid out to a sixteenth
	if (!puff_edge_clear) tex_clear_r = 1.0f;
}

int CLD_puff_picture_checked(float* clear_r, float* solid_r)
{
	if (clear_r) *clear_r = tex_clear_r;
	if (solid_r) *solid_r = core_radius(1.0f);
	return puff_edge_clear || puff_core_solid;
}
