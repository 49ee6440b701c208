// The surface under a point of the region: the terrain grid's triangles, objects, ship decks
// and the undulations of rough ground.
#include "world/GROUND_Y.h"

#include <cmath>
#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

namespace {

const float EDGE_TOL = 1.0f;  // metres a point may lie beyond a triangle's edge

int planet_index() { return env.planet == 1 ? 1 : 0; }

inline const float* vtx(int i, int j) { return planexyz[i][j]; }

// The point passes the directed edge P1 -> P2 when it lies on the side the edge turns to from
// +x towards +z, or within the tolerance beyond it (along x for mostly-z edges, else along z).
inline bool edge_pass(const float* p1, const float* p2, float x, float z)
{
	float x1 = p1[0], z1 = p1[2];
	float dx = p2[0] - x1, dz = p2[2] - z1;
	if (dx > 0.0f) {
		if (dz > dx) return x - EDGE_TOL < x1 + (z - z1) * dx / dz;
		if (dz < -dx) return x1 + (z - z1) * dx / dz < x + EDGE_TOL;
		return z1 + (x - x1) * dz / dx < z + EDGE_TOL;
	}
	if (dx < 0.0f) {
		if (dz > -dx) return x - EDGE_TOL < x1 + (z - z1) * dx / dz;
		if (dz < dx) return x1 + (z - z1) * dx / dz < x + EDGE_TOL;
		return z - EDGE_TOL < z1 + (x - x1) * dz / dx;
	}
	if (dz > 0.0f) return x - EDGE_TOL < x1;
	if (dz < 0.0f) return x1 < x + EDGE_TOL;
	return false;
}

// First triangle of cell (i, j): (i,j) -> (i,j+1) -> (i+1,j). On the grid's boundary the
// neighbourhood search leaves out the edges that lie on the boundary.
bool in_first(int i, int j, float x, float z, bool skip_w, bool skip_s)
{
	if (!skip_w && !edge_pass(vtx(i, j), vtx(i, j + 1), x, z)) return false;
	if (!edge_pass(vtx(i, j + 1), vtx(i + 1, j), x, z)) return false;
	if (!skip_s && !edge_pass(vtx(i + 1, j), vtx(i, j), x, z)) return false;
	return true;
}

// Second triangle: (i,j+1) -> (i+1,j+1) -> (i+1,j).
bool in_second(int i, int j, float x, float z, bool skip_n, bool skip_e)
{
	if (!skip_n && !edge_pass(vtx(i, j + 1), vtx(i + 1, j + 1), x, z)) return false;
	if (!skip_e && !edge_pass(vtx(i + 1, j + 1), vtx(i + 1, j), x, z)) return false;
	if (!edge_pass(vtx(i + 1, j), vtx(i, j + 1), x, z)) return false;
	return true;
}

// Start cell from the position; a region of no width along an axis starts in its middle,
// and a position that is not a number too.
int start_index(float pos, float lo, float hi, int cells)
{
	if (lo == hi) return cells / 2;
	float r = (float)cells * (pos - lo) / (hi - lo);
	if (!std::isfinite(r)) return cells / 2;
	return (int)fltlim(r, 0.0f, (float)(cells - 1));
}

// One pass of the monotone walk towards the point.
void walk_pass(int* i, int* j, float x, float z, int imax, int jmax)
{
	while (vtx(*i, *j)[0] <= x && *i < imax - 1) (*i)++;
	while (vtx(*i, *j)[0] >= x && *i > 0) (*i)--;
	while (vtx(*i, *j)[2] >= z && *j < jmax - 1) (*j)++;
	while (vtx(*i, *j)[2] <= z && *j > 0) (*j)--;
}

// Walks until a pass ends where the previous one started (settled, or alternating between
// two cells). Bounded, so a grid folded on itself cannot keep it going.
void walk(int* i, int* j, float x, float z, int imax, int jmax)
{
	int prev_i = -999, prev_j = -999;
	for (int pass = 0; pass < 2 * (imax + jmax) + 4; pass++) {
		int si = *i, sj = *j;
		walk_pass(i, j, x, z, imax, jmax);
		if (*i == prev_i && *j == prev_j) return;
		prev_i = si;
		prev_j = sj;
	}
}

// The nine cells round the walk's cell; the first triangle that holds the point. Without one,
// the walk's cell and its first triangle.
void search_nine(int* i, int* j, int* tri, float x, float z, int imax, int jmax)
{
	int i0 = *i > 0 ? *i - 1 : 0, i1 = *i + 1 < imax - 1 ? *i + 1 : imax - 1;
	int j0 = *j > 0 ? *j - 1 : 0, j1 = *j + 1 < jmax - 1 ? *j + 1 : jmax - 1;
	for (int si = i0; si <= i1; si++) {
		for (int sj = j0; sj <= j1; sj++) {
			if (in_first(si, sj, x, z, si == 0, sj == 0)) {
				*i = si;
				*j = sj;
				*tri = 0;
				return;
			}
			if (in_second(si, sj, x, z, sj == jmax - 1, si == imax - 1)) {
				*i = si;
				*j = sj;
				*tri = 1;
				return;
			}
		}
	}
	*tri = 0;
}

// Square root that keeps the sign of its argument.
inline float signed_sqrt(float v) { return v < 0.0f ? -sqrtf(-v) : sqrtf(v); }

// Deck plane of ship b (0 carrier, 1 frigate) and the deck's velocity at (x, z).
void deck_plane(int b, float x, float z, float* vx, float* vy, float* vz)
{
	const float deck_h[2] = {21.0f, 7.0f};
	const float ship_v[2] = {15.0f, 10.0f};
	float h = deck_h[b], v = ship_v[b];
	float the = env.boat_the[b] * con.degtorad;
	float psi = env.boat_psi[b] * con.degtorad;
	float phi = env.boat_phi[b] * con.degtorad;
	float sthe = sinf(the), cthe = cosf(the), spsi = sinf(psi), cpsi = cosf(psi);
	float sphi = sinf(phi), cphi = cosf(phi);

	env.terrain_nrm[0] = sphi * cpsi - sthe * spsi;
	env.terrain_nrm[1] = cphi * cthe;
	env.terrain_nrm[2] = sphi * spsi + sthe * cpsi;
	env.terrain_ctr[0] = env.boat_x[b] + h * env.terrain_nrm[0];
	env.terrain_ctr[1] = env.boat_y[b] + h * env.terrain_nrm[1];
	env.terrain_ctr[2] = env.boat_z[b] + h * env.terrain_nrm[2];

	float dx = x - env.terrain_ctr[0], dz = z - env.terrain_ctr[2];
	float dst = sqrtf(dx * dx + dz * dz);
	float ang = atan2f(dx, -dz);
	float lat = dst * sinf(ang - psi);
	float lon = -dst * cosf(ang - psi);
	float w_psi = env.boat_vpsi[b] * con.degtorad;
	float w_the = env.boat_vthe[b] * con.degtorad;
	float w_phi = env.boat_vphi[b] * con.degtorad;
	*vx = v * spsi + w_psi * dst * cosf(ang) + h * (w_phi * cpsi - w_the * spsi);
	*vz = -v * cpsi + w_psi * dst * sinf(ang) + h * (w_the * cpsi + w_phi * spsi);
	*vy = -(lat * w_phi + lon * w_the);
}

inline float sq_signed(float v) { return v * fabsf(v); }

// Fixed undulations of the surface under the aircraft, by roughness and surface kind.
float undulation(float x, float z)
{
	float y = env.roughness *
	          (0.025f * sq_signed(cosf(0.2f * z)) + 0.025f * sq_signed(sinf(0.2f * x)) +
	           0.01f * sq_signed(sinf(x)) + 0.01f * sq_signed(cosf(z)) +
	           0.005f * sq_signed(sinf(5.0f * x)) + 0.005f * sq_signed(cosf(5.0f * z)));
	int s = env.surf_tex;
	if (s <= 49) return y + 0.025f * (cosf(z) + sinf(x) + sinf(4 * x) + cosf(4 * z));
	if (s == 164 || s == 170) return y + 0.01f * (cosf(z) + sinf(x) + sinf(4 * x) + cosf(4 * z));
	if (s == 165 || s == 171)
		return y + 0.02f * (cosf(2 * z) + sinf(2 * x) + sinf(4 * x) + cosf(4 * z));
	if (s == 166) return y + 0.02f * (cosf(4 * z) + sinf(4 * x));
	if (s == 167) return y + 0.005f * (cosf(4 * z) + sinf(4 * x));
	return y;
}

}  // namespace

namespace {

// Highest the undulations can raise the surface above its plane, with room for rounding.
float undulation_bound()
{
	return 0.081f * fabsf(env.roughness) + 0.11f;
}

// The slopes and normal of the plane through the last triangle asked about, kept because
// the contact points of a sub-step mostly fall in the same triangle one after another.
struct plane_memo {
	bool have = false, flat = false;  // flat: a degenerate triangle, no plane
	float corners[9];
	float nrm[3];
};
thread_local plane_memo last_plane;

// The plane through p1, p2, p3 into env.terrain_ctr and terrain_nrm; false (nothing written)
// for a degenerate triangle.
bool triangle_plane(const float* p1, const float* p2, const float* p3)
{
	float corners[9] = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], p3[0], p3[1], p3[2]};
	plane_memo& m = last_plane;
	if (!m.have || std::memcmp(corners, m.corners, sizeof corners) != 0) {
		std::memcpy(m.corners, corners, sizeof corners);
		m.have = true;
		float dx12 = p2[0] - p1[0], dz12 = p2[2] - p1[2];
		float dx13 = p3[0] - p1[0], dz13 = p3[2] - p1[2];
		float E = dx12 * dz13 - dx13 * dz12;
		m.flat = fabsf(E) < 1.0f;
		if (!m.flat) {
			float a = ((p2[1] - p1[1]) * dz13 - (p3[1] - p1[1]) * dz12) / E;
			float b = ((p3[1] - p1[1]) * dx12 - (p2[1] - p1[1]) * dx13) / E;
			m.nrm[0] = -a;
			m.nrm[2] = -b;
			m.nrm[1] = signed_sqrt(1.0f - a * a - b * b);
		}
	}
	if (m.flat) return false;
	env.terrain_ctr[0] = p1[0];
	env.terrain_ctr[1] = p1[1];
	env.terrain_ctr[2] = p1[2];
	for (int k = 0; k < 3; k++) env.terrain_nrm[k] = m.nrm[k];
	return true;
}

}  // namespace

float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j,
                   int fullcheck)
{
	return find_local_y_under(x, z, -INFINITY, vx, vy, vz, i, j, fullcheck);
}

float find_local_y_under(float x, float z, float y_top, float* vx, float* vy, float* vz, int* i,
                         int* j, int fullcheck)
{
	int pl = planet_index();
	int imax = regn_imax[pl], jmax = regn_jmax[pl];

	// 1. Start cell: from the position without a hint, else the hint held within the grid.
	if (*i == 0 && *j == 0) {
		*i = start_index(x, env.lo_x, env.hi_x, imax);
		*j = start_index(z, env.hi_z, env.lo_z, jmax);
	} else {
		*i = intlim(*i, 0, imax - 1);
		*j = intlim(*j, 0, jmax - 1);
	}

	// 2. The hinted cell first; 3, 4. else walk and search the nine cells round the walk.
	int tri;
	if (in_first(*i, *j, x, z, false, false)) {
		tri = 0;
	} else if (in_second(*i, *j, x, z, false, false)) {
		tri = 1;
	} else {
		walk(i, j, x, z, imax, jmax);
		search_nine(i, j, &tri, x, z, imax, jmax);
	}

	// 5. The surface.
	*vx = *vy = *vz = 0.0f;
	if (net.getting_terrain && fullcheck) {
		// the plane received from outside stays
	} else if (fullcheck && env.over_obs) {
		env.terrain_ctr[0] = x;
		env.terrain_ctr[1] = env.obj_y_top;
		env.terrain_ctr[2] = z;
		env.terrain_nrm[0] = 0.0f;
		env.terrain_nrm[1] = 1.0f;
		env.terrain_nrm[2] = 0.0f;
	} else if (fullcheck && (env.over_frig || env.over_carr)) {
		deck_plane(env.over_carr ? 0 : 1, x, z, vx, vy, vz);
	} else {
		const float *p1, *p2, *p3;
		if (tri == 0) {
			p1 = vtx(*i, *j);
			p2 = vtx(*i + 1, *j);
			p3 = vtx(*i, *j + 1);
		} else {
			p1 = vtx(*i + 1, *j + 1);
			p2 = vtx(*i, *j + 1);
			p3 = vtx(*i + 1, *j);
		}
		if (!triangle_plane(p1, p2, p3)) return p1[1];  // degenerate triangle: its anchor's height
	}

	// 6. Height on the plane; 7. undulations off objects and decks.
	float y = env.terrain_ctr[1] - (x - env.terrain_ctr[0]) * env.terrain_nrm[0] -
	          (z - env.terrain_ctr[2]) * env.terrain_nrm[2];
	if (fullcheck && !env.over_obs && !env.over_frig && !env.over_carr) {
		// Far below the point asked about, the undulations (many sines) cannot matter.
		if (y + undulation_bound() < y_top) return y;
		y += undulation(x, z);
	}
	return y;
}
