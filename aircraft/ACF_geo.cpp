// The aircraft geometry build. From the definition in veh[p] and the current sweep, dihedral
// and failures in flt[p] it writes the part grids (a_xyz), the hinge points and axes of the
// control surfaces (co_xyz, ca_xyz), the normals of parts and weapons (n_xyz, wpn_n_xyz), the
// texture coordinates of the paint layout (st, wpn_st) and the aircraft's extent. Only present
// parts and occupied weapon slots are written; everything else keeps what it held, so a part
// that is lost later keeps the grid of its last build.
#include "aircraft/ACF_geo.h"

#include <cmath>
#include <cstring>

#include "aircraft/ACF_parts.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "aircraft/ACF_paint.h"

#define PRESENT 6  // presence question of the build: the part is there and has not come off

int f_body_s_DIM(int p, int en, int is_wpn)
{
	if (is_wpn) return 12;
	if (en < 0) return 0;
	if (en <= 43) return (p >= 0 && p < ACF_MAX) ? 2 * intlim(veh[p].els[en], 0, 10) : 0;
	if (en == 44) return 20;
	if (en <= 60) return 12;
	if (en <= 66) return 8;
	return 0;
}

int f_body_r_DIM(int en, int is_wpn)
{
	if (is_wpn) return 18;
	if (en < 0) return 0;
	if (en <= 43) return 14;
	if (en <= 60) return 18;
	if (en <= 66) return 10;
	return 0;
}

// ---------------------------------------------------------------- control-surface chord

float control_crat(int p, int en, float el, int control)
{
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 72) return 0.0f;
	const veh_struct& v = veh[p];
	float elR = 0, elT = 0, cratR = 0, cratT = 0;
	switch (control) {
	case 0: elR = v.ail1_elR[en]; elT = v.ail1_elT[en]; cratR = v.ail1_cratR; cratT = v.ail1_cratT; break;
	case 1: elR = v.ail2_elR[en]; elT = v.ail2_elT[en]; cratR = v.ail2_cratR; cratT = v.ail2_cratT; break;
	case 2: elR = v.spo1_elR[en]; elT = v.spo1_elT[en]; cratR = v.spo1_cratR; cratT = v.spo1_cratT; break;
	case 3: elR = v.spo2_elR[en]; elT = v.spo2_elT[en]; cratR = v.spo2_cratR; cratT = v.spo2_cratT; break;
	case 4: elR = v.yawb_elR[en]; elT = v.yawb_elT[en]; cratR = v.yawb_cratR; cratT = v.yawb_cratT; break;
	case 5: elR = v.elev_elR[en]; elT = v.elev_elT[en]; cratR = v.elev_cratR; cratT = v.elev_cratT; break;
	case 6: elR = v.rudd_elR[en]; elT = v.rudd_elT[en]; cratR = v.rudd_cratR; cratT = v.rudd_cratT; break;
	case 7: elR = v.flap_elR[en]; elT = v.flap_elT[en]; cratR = v.flap_cratR; cratT = v.flap_cratT; break;
	case 8: elR = v.sbrk_elR[en]; elT = v.sbrk_elT[en]; cratR = v.sbrk_cratR; cratT = v.sbrk_cratT; break;
	default: break;
	}
	float els = (float)v.els[en];
	float chord_root = interp(0.0f, v.Croot[en], els, v.Ctip[en], elR, 1);
	float chord_tip = interp(0.0f, v.Croot[en], els, v.Ctip[en], elT, 1);
	float chord_here = interp(0.0f, v.Croot[en], els, v.Ctip[en], el, 1);
	float surface = interp(elR, chord_root * cratR, elT, chord_tip * cratT, el, 1);
	// Where the part has no chord the surface has no share of it: the start of the range.
	if (chord_here == 0.0f) return 0.0f;
	return surface / chord_here;
}

// ---------------------------------------------------------------- foil parts

// The section table: chord position (fraction aft of the quarter-chord line) and thickness
// fraction of the 14 points, upper run 0 to 6, lower run 7 to 13. Points 5 and 8 are the
// hinge points and are replaced per element.
static const float sec_crat[14] = {-0.25f, -0.22f, -0.15f, 0.0f, 0.2f, 0.5f, 0.75f,
                                   0.75f,  0.5f,   0.2f,   0.0f, -0.15f, -0.22f, -0.25f};
static const float sec_vrat[14] = {0.0f, 0.2f,  0.4f,  0.5f,  0.5f,  0.0f,  0.0f,
                                   0.0f, 0.0f, -0.5f, -0.5f, -0.4f, -0.2f, 0.0f};

// Chord position of the hinge at both edges of element s: the last surface that the element
// carries, in the order aileron 1, aileron 2, elevator, rudder, flap, decides.
static void hinge_crat(int p, int en, int s, float crat[2])
{
	const veh_struct& v = veh[p];
	crat[0] = crat[1] = 0.5f;
	const int32_t* flags[5] = {v.ail1[en], v.ail2[en], v.elev[en], v.rudd[en], v.flap[en]};
	const int codes[5] = {0, 1, 5, 6, 7};
	for (int k = 0; k < 5; k++) {
		if (!flags[k][s]) continue;
		crat[0] = 0.75f - control_crat(p, en, (float)s, codes[k]);
		crat[1] = 0.75f - control_crat(p, en, (float)(s + 1), codes[k]);
	}
}

// Incidence and blade sweep of the two edges of element s: each edge takes the mean with its
// neighbour; the root and tip continue the neighbour's slope.
static void edge_angles(int p, int en, int s, float angin[2], float sweep[2])
{
	const veh_struct& v = veh[p];
	int n = intlim(v.els[en], 0, 10);
	int lo = intlim(s - 1, 0, n - 1), hi = intlim(s + 1, 0, n - 1);
	float mid_a = v.incidence[en][s], lo_a = v.incidence[en][lo], hi_a = v.incidence[en][hi];
	float mid_w = 0, lo_w = 0, hi_w = 0;
	if (en < 8) {
		mid_w = v.bladesweep[en][s];
		lo_w = v.bladesweep[en][lo];
		hi_w = v.bladesweep[en][hi];
	}
	float da_lo = lo_a - mid_a, da_hi = hi_a - mid_a;
	float dw_lo = lo_w - mid_w, dw_hi = hi_w - mid_w;
	if (s == 0) {
		da_lo = -da_hi;
		dw_lo = -dw_hi;
	}
	if (s == n - 1) {
		da_hi = -da_lo;
		dw_hi = -dw_lo;
	}
	angin[0] = mid_a + 0.5f * da_lo;
	angin[1] = mid_a + 0.5f * da_hi;
	if (en < 8) {
		angin[0] *= v.prop_dir[en];
		angin[1] *= v.prop_dir[en];
	}
	sweep[0] = mid_w + 0.5f * dw_lo;
	sweep[1] = mid_w + 0.5f * dw_hi;
}

static void build_foil_element(int p, int en, int s)
{
	veh_struct& v = veh[p];
	int n = intlim(v.els[en], 0, 10);
	float hinge[2], angin[2], sweep[2];
	hinge_crat(p, en, s, hinge);
	edge_angles(p, en, s, angin, sweep);
	float d = v.dihed1[en] * v.lat_sign[en] * con.degtorad;
	float sin_d = sinf(d), cos_d = cosf(d);

	for (int edge = 0; edge < 2; edge++) {
		int e = s + edge;
		float frac = (float)e / (float)n;
		float chord = v.Croot[en] + (v.Ctip[en] - v.Croot[en]) * frac;
		float thick = v.Croot[en] * v.afl[en].t_rat[0] +
		              (v.Ctip[en] * v.afl[en].t_rat[1] - v.Croot[en] * v.afl[en].t_rat[0]) * frac;
		float i = angin[edge] * con.degtorad, w = sweep[edge] * con.degtorad;
		float X = get_el_base_loc(p, en, (float)e, 'X');
		float Y = get_el_base_loc(p, en, (float)e, 'Y');
		float Z = get_el_base_loc(p, en, (float)e, 'Z');
		float* pts = &v.a_xyz[en][2 * s + edge][0][0];
		for (int r = 0; r < 14; r++) {
			float crat = sec_crat[r], vrat = sec_vrat[r];
			if (r == 5 || r == 8) {
				// On the line from point 4 (or 9) to the trailing edge, continued past both.
				crat = hinge[edge];
				vrat = (r == 5 ? 0.5f : -0.5f) * (0.75f - crat) / 0.55f;
			}
			float chrd = crat * chord, vert = vrat * thick;
			float z_inc = vert * sinf(i) + chrd * cosf(i);
			float y_inc = vert * cosf(i) - chrd * sinf(i);
			pts[3 * r + 0] = X - z_inc * sinf(w) - y_inc * sin_d;
			pts[3 * r + 1] = Y + y_inc * cos_d;
			pts[3 * r + 2] = Z + z_inc * cosf(w);
		}
	}

	// Hinge points: between the upper and the lower hinge point; a slotted or hinged-below
	// flap turns about a point two hinge thicknesses below that.
	int drops = v.flap[en][s] && v.flap_type != 0 && v.flap_type != 5;
	for (int k = 2 * s; k <= 2 * s + 1; k++)
		for (int c = 0; c < 3; c++) {
			float up = v.a_xyz[en][k][5][c], dn = v.a_xyz[en][k][8][c];
			v.co_xyz[en][k][c] = (up + dn) / 2.0f;
			if (drops) v.co_xyz[en][k][c] -= 2.0f * (up - dn);
		}

	// Hinge axis per element span; a part of no span has no axis (the start of the scale).
	float scale = v.semilen_SEG[en] != 0.0f ? (float)v.els[en] / v.semilen_SEG[en] : 0.0f;
	for (int c = 0; c < 3; c++)
		v.ca_xyz[en][2 * s][c] = (v.co_xyz[en][2 * s + 1][c] - v.co_xyz[en][2 * s][c]) * scale;
}

static void build_foils(int p)
{
	for (int en = 0; en <= 43; en++) {
		if (!have_this_part(p, en, PRESENT)) continue;
		int n = f_body_s_DIM(p, en, 0) / 2;
		for (int s = 0; s < n; s++) build_foil_element(p, en, s);
	}
}

// ---------------------------------------------------------------- bodies and normals

static void copy_bodies(int p)
{
	veh_struct& v = veh[p];
	for (int en = 44; en <= 66; en++) {
		if (!have_this_part(p, en, PRESENT)) continue;
		int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
		for (int s = 0; s < sdim; s++)
			for (int r = 0; r < rdim; r++) {
				v.a_xyz[en][s][r][0] = v.body_X[en][s][r];
				v.a_xyz[en][s][r][1] = v.body_Y[en][s][r];
				v.a_xyz[en][s][r][2] = v.body_Z[en][s][r];
			}
	}
}

void find_normal_vects(const float a[3], const float b[3], float n[3])
{
	n[0] = a[1] * b[2] - b[1] * a[2];
	n[1] = b[0] * a[2] - a[0] * b[2];
	n[2] = a[0] * b[1] - b[0] * a[1];
	long double sum = (long double)n[0] * n[0] + (long double)n[1] * n[1] +
	                  (long double)n[2] * n[2];
	float len = (float)sqrtl(sum);
	if (len == 0.0f) {
		n[0] = 0.0f;
		n[1] = 1.0f;
		n[2] = 0.0f;
		return;
	}
	float inv = 1.0f / len;
	n[0] *= inv;
	n[1] *= inv;
	n[2] *= inv;
}

// Neighbours of point r on station s: the around pair (lo, hi) and the along pairs for z and
// for x and y.
struct neighbours {
	int r_lo, r_hi, s_lo_z, s_hi_z, s_lo_xy, s_hi_xy;
};

// Foil sections are two open runs (forward differences, the last point of a run taking the
// pair before it); body and weapon sections are closed rings whose two pairs of coinciding
// points are skipped, and their x and y never come from the first or last station.
static neighbours pick_neighbours(int is_foil, int s, int r, int sdim, int rdim)
{
	int rsem = rdim / 2;
	neighbours nb;
	nb.r_lo = intlim(r - 1, 0, rdim - 1);
	nb.r_hi = intlim(r + 1, 0, rdim - 1);
	nb.s_lo_z = nb.s_lo_xy = intlim(s - 1, 0, sdim - 1);
	nb.s_hi_z = nb.s_hi_xy = intlim(s + 1, 0, sdim - 1);
	if (is_foil) {
		nb.r_lo = intlim(r, 0, rdim - 1);
		nb.r_hi = intlim(r + 1, 0, rdim - 1);
		if (r == rsem - 1) {
			nb.r_lo = rsem - 2;
			nb.r_hi = rsem - 1;
		}
		if (r == rdim - 1) {
			nb.r_lo = rdim - 2;
			nb.r_hi = rdim - 1;
		}
		return nb;
	}
	if (r == rsem - 1) nb.r_hi++;
	if (r == rsem) nb.r_lo--;
	if (r == 0) nb.r_lo = rdim - 2;
	if (r == rdim - 1) nb.r_hi = 1;
	nb.s_lo_xy = intlim(nb.s_lo_xy, 1, sdim - 2);
	nb.s_hi_xy = intlim(nb.s_hi_xy, 1, sdim - 2);
	return nb;
}

// The normal at one point of a grid whose point (s, r) is pt(s, r)[0..2].
template <typename Grid>
static void grid_normal(const Grid& pt, const neighbours& nb, float rfac, float out[3])
{
	float v1[3], v2[3];
	v1[0] = pt(nb.s_hi_xy, nb.r_lo, 0) - pt(nb.s_lo_xy, nb.r_lo, 0);
	v1[1] = pt(nb.s_hi_xy, nb.r_lo, 1) - pt(nb.s_lo_xy, nb.r_lo, 1);
	v1[2] = pt(nb.s_hi_z, nb.r_lo, 2) - pt(nb.s_lo_z, nb.r_lo, 2);
	v2[0] = rfac * (pt(nb.s_lo_xy, nb.r_hi, 0) - pt(nb.s_lo_xy, nb.r_lo, 0));
	v2[1] = rfac * (pt(nb.s_lo_xy, nb.r_hi, 1) - pt(nb.s_lo_xy, nb.r_lo, 1));
	v2[2] = rfac * (pt(nb.s_lo_z, nb.r_hi, 2) - pt(nb.s_lo_z, nb.r_lo, 2));
	find_normal_vects(v1, v2, out);
}

static void part_normals(int p)
{
	veh_struct& v = veh[p];
	for (int en = 0; en <= 72; en++) {
		if (!have_this_part(p, en, PRESENT)) continue;
		int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
		if (sdim == 0 || rdim == 0) continue;
		int is_foil = en <= 43;
		float rfac = en <= 7 ? -1.0f : (en <= 43 ? -v.lat_sign[en] : 1.0f);
		auto pt = [&](int s, int r, int c) { return v.a_xyz[en][s][r][c]; };
		for (int s = 0; s < sdim; s++)
			for (int r = 0; r < rdim; r++)
				grid_normal(pt, pick_neighbours(is_foil, s, r, sdim, rdim), rfac, v.n_xyz[en][s][r]);
	}
}

// A weapon's outline is read straight from the definition at its slot index.
static void weapon_normals(int p)
{
	veh_struct& v = veh[p];
	for (int w = 0; w <= 23; w++) {
		if (!wpn_can_exist(p, w)) continue;
		auto pt = [&](int s, int r, int c) {
			return c == 0 ? v.body_X[w][s][r] : (c == 1 ? v.body_Y[w][s][r] : v.body_Z[w][s][r]);
		};
		for (int s = 0; s < 12; s++)
			for (int r = 0; r < 18; r++)
				grid_normal(pt, pick_neighbours(0, s, r, 12, 18), 1.0f, v.wpn_n_xyz[w][s][r]);
	}
}

// ---------------------------------------------------------------- texture coordinates

// Where each part lies on its paint bitmap, in pixels: columns s1 -> s2, rows t1 -> t2.
struct paint_rect {
	float s1, s2, t1, t2;
};

static paint_rect part_rect(int en)
{
	if (en <= 7) return {16, 0, 261, 389};
	if (en <= 9) return {774, 1024, 0, 393};
	if (en <= 11) return {522, 772, 0, 259};
	if (en <= 13) return {522, 646, 261, 393};
	if (en <= 15) return {648, 772, 261, 393};
	if (en <= 17) return {774, 1024, 522, 772};
	if (en == 18) return {18, 268, 0, 259};
	if (en == 19) return {18, 268, 261, 520};
	if (en <= 27) {
		float s1 = en == 20 ? 0.0f : 127.0f + 128.0f * (float)(en - 21);
		return {s1, 128.0f * (float)(en - 19), 129, 256};
	}
	if (en <= 35) return {774, 1024, 458, 520};
	if (en <= 43) return {774, 1024, 395, 456};
	if (en == 44) return {0, 772, 774, 1024};
	if (en <= 46) return {522, 772, 395, 520};
	if (en <= 52) return {255.0f + 128.0f * (float)(en - 47), 384.0f + 128.0f * (float)(en - 47), 0, 127};
	if (en <= 60) return {774, 1024, 900, 1024};
	if (en <= 65) return {392, 520, 16, 0};
	return {0, 0, 0, 0};
}

void plane_paint_rect(int en, float* s1, float* s2, float* t1, float* t2)
{
	paint_rect q = part_rect(en);
	*s1 = q.s1;
	*s2 = q.s2;
	*t1 = q.t1;
	*t2 = q.t2;
}

// Parts 20 to 27 and 47 to 52 are painted on the second, 256-row bitmap.
static float part_texdy(int en)
{
	return ((en >= 20 && en <= 27) || (en >= 47 && en <= 52)) ? 256.0f : 1024.0f;
}

// s along the chord between the foremost leading edge and the rearmost trailing edge, t along
// the span in equal steps per element.
static void foil_tex(int p, int en)
{
	veh_struct& v = veh[p];
	int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0), rsem = rdim / 2;
	paint_rect q = part_rect(en);
	float texdx = 1024.0f, texdy = part_texdy(en);
	float z_root = get_el_base_loc(p, en, 0.0f, 'Z');
	float z_tip = get_el_base_loc(p, en, (float)v.els[en], 'Z');
	float z_lo = fltmin2(z_root - 0.25f * v.Croot[en], z_tip - 0.25f * v.Ctip[en]);
	float z_hi = fltmax2(z_root + 0.75f * v.Croot[en], z_tip + 0.75f * v.Ctip[en]);
	float span = v.semilen_SEG[en];
	for (int s = 0; s < sdim; s++) {
		int s_use = (s + 1) / 2;
		float s_rat = 2.0f * (float)s_use / (float)sdim;
		float t = interp(0.0f, q.t1 / texdy, span, q.t2 / texdy, s_rat * span, 1);
		for (int r = 0; r < rdim; r++) {
			float st_s = interp(z_lo, q.s1 / texdx, z_hi, q.s2 / texdx, v.a_xyz[en][s][r][2], 1);
			if ((en == 18 || en == 19) && r >= rsem) st_s += 252.0f / texdx;
			v.st[en][s][r][0] = st_s;
			v.st[en][s][r][1] = t;
		}
	}
}

// Signed outline length from the level y_ctr to point R of one station: positive above the
// level, negative below, with a vertical run for a station lying wholly on one side.
static float around_raw(const float Y[18], const float X[18], int R, int rsem, float y_ctr)
{
	auto seg = [&](int r) { return sqrtf(sqr(X[r + 1] - X[r]) + sqr(Y[r + 1] - Y[r])); };
	float v = 0.0f;
	if (Y[R] > y_ctr) {
		for (int r = R; r <= rsem - 1; r++) {
			if (Y[r] > y_ctr && Y[r + 1] > y_ctr)
				v += seg(r);
			else if (Y[r] != Y[r + 1] && Y[r] >= y_ctr && Y[r + 1] <= y_ctr)
				v += (Y[r] - y_ctr) * seg(r) / (Y[r] - Y[r + 1]);
		}
	} else {
		for (int r = 0; r <= R - 1; r++) {
			if (Y[r] < y_ctr && Y[r + 1] < y_ctr)
				v -= seg(r);
			else if (Y[r] != Y[r + 1] && Y[r] >= y_ctr && Y[r + 1] <= y_ctr)
				v -= (y_ctr - Y[r + 1]) * seg(r) / (Y[r] - Y[r + 1]);
		}
	}
	if (Y[rsem] >= y_ctr) v += Y[rsem] - y_ctr;
	if (Y[0] <= y_ctr) v += Y[0] - y_ctr;
	return v;
}

// (x - lo) / (hi - lo), or the start of the range, 0, when the span is empty.
static float span_ratio(float x, float lo, float hi)
{
	return hi != lo ? (x - lo) / (hi - lo) : 0.0f;
}

// Bodies and weapons: along from front to rear, around from the lowest to the highest point
// of the outline, the left half mirroring the right.
static void body_tex(int p, int en, int is_wpn)
{
	veh_struct& v = veh[p];
	const float(*X)[18] = v.body_X[en];
	const float(*Y)[18] = v.body_Y[en];
	const float(*Z)[18] = v.body_Z[en];
	int sdim = f_body_s_DIM(p, en, is_wpn), rdim = f_body_r_DIM(en, is_wpn), rsem = rdim / 2;
	int fairing = !is_wpn && en >= 61 && en <= 66;
	int tex_s = fairing ? 1 : 0, tex_t = fairing ? 0 : 1;
	static float st_vert[20][18][2];

	float y_ctr = 0.0f;
	for (int s = 0; s < (sdim < 12 ? sdim : 12); s++)
		for (int r = 0; r < rdim; r++) y_ctr += Y[s][r];
	y_ctr /= (float)(rdim * sdim);

	float lo_y = 999, hi_y = -999, lo_z = 999, hi_z = -999;
	for (int s = 0; s < sdim; s++)
		for (int R = 0; R < rsem; R++) {
			float a = around_raw(Y[s], X[s], R, rsem, y_ctr);
			st_vert[s][R][tex_t] = a;
			lo_y = fltmin2(lo_y, a);
			hi_y = fltmax2(hi_y, a);
			lo_z = fltmin2(lo_z, Z[s][R]);
			hi_z = fltmax2(hi_z, Z[s][R]);
		}
	for (int s = 0; s < sdim; s++) {
		for (int r = 0; r < rsem; r++) st_vert[s][r][tex_t] = span_ratio(st_vert[s][r][tex_t], lo_y, hi_y);
		for (int r = rsem; r < rdim; r++) st_vert[s][r][tex_t] = st_vert[s][rdim - 1 - r][tex_t];
	}

	// Weapons and jet nacelles follow the length of their top line, seen from the side.
	int by_line = is_wpn || (en >= 53 && en <= 60 && ACF_type_is_jet(v.engn_type[en - 53]));
	float line_tot = 0.0f;
	if (by_line)
		for (int s = 0; s < sdim - 1; s++) line_tot += sqrtf(sqr(Z[s + 1][0] - Z[s][0]) + sqr(Y[s + 1][0] - Y[s][0]));
	float line_now = 0.0f;
	for (int s = 0; s < sdim; s++) {
		if (by_line && s > 0) line_now += sqrtf(sqr(Z[s][0] - Z[s - 1][0]) + sqr(Y[s][0] - Y[s - 1][0]));
		for (int r = 0; r < rdim; r++)
			st_vert[s][r][tex_s] = by_line ? span_ratio(line_now, 0.0f, line_tot) : span_ratio(Z[s][r], lo_z, hi_z);
	}

	paint_rect q = part_rect(en);
	float texdx = 1024.0f, texdy = part_texdy(en);
	for (int s = 0; s < sdim; s++)
		for (int r = 0; r < rdim; r++) {
			float along = st_vert[s][r][tex_s], around = st_vert[s][r][tex_t];
			if (is_wpn) {
				float t = 0.515625f + 0.484375f * around;
				if (r >= rsem) t -= 0.515625f;
				v.wpn_st[en][s][r][0] = 0.5078125f * along;
				v.wpn_st[en][s][r][1] = t;
				continue;
			}
			float a = interp(0.0f, q.s1 / texdx, 1.0f, q.s2 / texdx, along, 1);
			float b = interp(0.0f, q.t1 / texdy, 1.0f, q.t2 / texdy, around, 1);
			if (r >= rsem && en == 44) b -= 252.0f / texdy;
			if (r >= rsem && en >= 53 && en <= 60) b -= 126.0f / texdy;
			v.st[en][s][r][tex_s] = a;
			v.st[en][s][r][tex_t] = b;
		}
}

static void texture_coords(int p)
{
	for (int en = 0; en <= 72; en++) {
		if (!have_this_part(p, en, PRESENT)) continue;
		if (en <= 43)
			foil_tex(p, en);
		else if (en <= 66)
			body_tex(p, en, 0);
	}
	for (int w = 0; w <= 23; w++)
		if (wpn_can_exist(p, w)) body_tex(p, w, 1);
}

// ---------------------------------------------------------------- the build

void load_plane_geo(int load_tex, int dump_start, int touch_up, int p)
{
	if (p < 0 || p >= ACF_MAX) return;
	build_foils(p);
	copy_bodies(p);
	part_normals(p);
	weapon_normals(p);
	texture_coords(p);
	plane_tex_names names;
	PTEX_names(p, &names);
	PTEX_templates(p, dump_start, touch_up, names);
	if (load_tex) PTEX_load(p, names);
	// The aircraft editor only measures; the shadow image is the simulator's.
	PTEX_shadow(p, load_tex && app_kind == APP_VOLARIN);
}

// ---------------------------------------------------------------- panel pictures

static const char* const view_suffix[9] = {"_panel.bmp",    "_panel_RF.bmp", "_panel_R.bmp",
                                           "_panel_RB.bmp", "_panel_B.bmp",  "_panel_LB.bmp",
                                           "_panel_L.bmp",  "_panel_LF.bmp", "_panel_LIT.bmp"};
static const char* const default_panel[8] = {
    "cockpit:-panels-:Panel_General.png",   "cockpit:-panels-:Panel_Airliner.png",
    "cockpit:-panels-:Panel_Fighter.png",   "cockpit:-panels-:Panel_Glider.png",
    "cockpit:-panels-:Panel_Helo.png",      "cockpit:-panels-:Panel_Autogyro.png",
    "cockpit:-panels-:Panel_General_IFR.png", "cockpit:-panels-:Panel_Autogyro_Twin.png"};

// Everything up to and including the last separator, searched from the last character down
// to the second; without one only the first character remains.
static string folder_of(const string& path)
{
	if (path.empty()) return "";
	for (size_t i = path.size() - 1; i >= 1; i--)
		if (path[i] == ':' || path[i] == '/' || path[i] == '\\') return path.substr(0, i + 1);
	return path.substr(0, 1);
}

void panel_path(int t, int view_sel, std::string* path)
{
	const veh_struct& v = veh[0];
	string acf(v.path, strnlen(v.path, sizeof(v.path)));
	if (t == 0) {
		*path = acf;
		if (path->size() > 4) path->resize(path->size() - 4);
		if (view_sel >= 0 && view_sel <= 8) *path += view_suffix[view_sel];
	} else if (t == 1) {
		*path = folder_of(acf) + "cockpit:-PANELS-:panel.png";
	} else if (t == 2) {
		if (v.cockpit_type >= 0 && v.cockpit_type <= 7) *path = default_panel[v.cockpit_type];
	}
}
