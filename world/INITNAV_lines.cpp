// Tile runway ground and line features.
#include "world/INITNAV_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "world/GROUND_Y.h"
#include "framework/hl_clear.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_wrap.h"
#include "platform/sys_rand.h"
#include "framework/hl_types.h"
#include "world/RWY_CORNERS.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_tile.h"

const float LIN_width[6] = {18.0f, 4.0f, 3.0f, 0.0f, 0.2f, 50.0f};

#define LIN_END -999.0f  // mark of the last point of a chain piece

std::vector<vec_lin_struct>& LIN_list(int i, int j, int k)
{
	buc_struct& b = buc[i][j];
	switch (k) {
	case 0: return b.vec_roads;
	case 1: return b.vec_trail;
	case 2: return b.vec_rails;
	case 3: return b.vec_power;
	case 4: return b.vec_taxis;
	default: return b.vec_river;
	}
}

// A value inside [-1, 1] pushed out to -1 or 1, so that it can divide.
static float LIN_push(float q)
{
	if (q < -1.0f || q > 1.0f) return q;
	return q < 0.0f ? -1.0f : 1.0f;
}

static float LIN_ground(float x, float z, int* i, int* j)
{
	float vx, vy, vz;
	*i = 0;
	*j = 0;
	return find_local_y(x, z, &vx, &vy, &vz, i, j, 0);
}

static const float* V(int i, int j) { return planexyz[i][j]; }

// ------------------------------------------------------------------------- runway ground

// Sets a vertex to the field elevation (or keeps the lower of the two on ground an airport has
// flattened already).
static void LIN_flatten_vertex(int i, int j, float h, bool lower)
{
	double lat, lon, ele, x, y, z;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
	double e = lower ? std::min((double)h, ele) : (double)h;
	xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, e);
	planexyz[i][j][0] = (float)x;
	planexyz[i][j][1] = (float)y;
	planexyz[i][j][2] = (float)z;
}

static void LIN_flatten_one(int apt, int r, int i0, int j0, int fi, int fj)
{
	vec_apt_struct& a = vec_apt[(size_t)apt];
	const vec_rwy_struct& rw = a.rwy[(size_t)r];
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, rw.lat, rw.lon, a.h);
	int ic, jc;
	float g = LIN_ground((float)x, (float)z, &ic, &jc);
	// A helipad well above the ground stands on a platform of its own height.
	if ((a.apt_type == 17 || a.apt_type == 20) && (float)y > g + 25.0f) {
		a.apt_type = 20;
		MPSP_manage_obs_lis((float)x, (float)z, 0.0f, (float)y - g, "HELIPAD SO GIVE EXACT HEIGHT!", 105, 1);
		return;
	}
	float clat[4], clon[4], cele[4];
	plot_build_rwy(apt, r, clat, clon, cele, 0);
	double xA, yA, zA, xB, yB, zB;
	xdob_xyz_with_latlonel(&xA, &yA, &zA, (clat[0] + clat[1]) * 0.5f, (clon[0] + clon[1]) * 0.5f, a.h);
	xdob_xyz_with_latlonel(&xB, &yB, &zB, (clat[2] + clat[3]) * 0.5f, (clon[2] + clon[3]) * 0.5f, a.h);

	int n = (int)(rw.len / 400.0f);
	if (n < 1) n = 1;
	int ilo = std::max(ic - n, i0), ihi = std::min(ic + n, i0 + fi - 1);
	int jlo = std::max(jc - n, j0), jhi = std::min(jc + n, j0 + fj - 1);
	if (ilo > 0) ilo--;
	if (jlo > 0) jlo--;

	float fxA = (float)xA, fzA = (float)zA;
	float dx = LIN_push((float)(xB - xA)), dz = LIN_push((float)(zB - zA));
	float w = rw.width * 0.5f;
	bool marks = a.apt_type == 1 || a.apt_type == 17;
	for (int i = ilo; i <= ihi; i++)
		for (int j = jlo; j <= jhi; j++) {
			float tx0 = (std::min(V(i, j)[0], V(i, j + 1)[0]) - w - fxA) / dx;
			float tx1 = (std::max(V(i + 1, j)[0], V(i + 1, j + 1)[0]) + w - fxA) / dx;
			float tz0 = (std::min(V(i + 1, j + 1)[2], V(i, j + 1)[2]) - w - fzA) / dz;
			float tz1 = (std::max(V(i + 1, j)[2], V(i, j)[2]) + w - fzA) / dz;
			float xmin = std::min(tx0, tx1), xmax = std::max(tx0, tx1);
			float zmin = std::min(tz0, tz1), zmax = std::max(tz0, tz1);
			if (!(xmin < 1.0f && xmax > 0.0f && zmin < 1.0f && zmax > 0.0f &&
			      std::min(xmax, zmax) > std::max(xmin, zmin)))
				continue;
			bool lower = is_apt[i][j] == 1;
			const int ci[4] = {i, i, i + 1, i + 1}, cj[4] = {j, j + 1, j, j + 1};
			for (int c = 0; c < 4; c++) LIN_flatten_vertex(ci[c], cj[c], a.h, lower);
			if (marks) {
				is_apt[i][j] = 1;
				for (int c = 0; c < 4; c++) {
					unsigned short& lu = landuse[ci[c]][cj[c]];
					if (lu >= 80 && lu <= 83) lu = 84;
				}
			}
		}
}

void TILE_flatten_runways(int tile_lat, int tile_lon, int row, int column)
{
	int p = env.planet == 1 ? 1 : 0;
	int fi = file_imax[p], fj = file_jmax[p];
	float lat_lo = row == 0 ? (float)tile_lat : tile_lat - 0.05f;
	float lon_lo = column == 0 ? (float)tile_lon : tile_lon - 0.05f;
	float lat_hi = (float)(tile_lat + 1), lon_hi = (float)(tile_lon + 1);
	for (int l = 0; l <= apt_lcl_max && l < 300; l++) {
		int apt = apt_lcl_to_wrl[l];
		if (apt < 0 || apt >= (int)vec_apt.size()) continue;
		for (int r = 0; r < (int)vec_apt[(size_t)apt].rwy.size(); r++) {
			const vec_rwy_struct& rw = vec_apt[(size_t)apt].rwy[(size_t)r];
			if (!(rw.lat > lat_lo && rw.lat < lat_hi && rw.lon > lon_lo && rw.lon < lon_hi)) continue;
			LIN_flatten_one(apt, r, column * fi, row * fj, fi, fj);
		}
	}
}

// ------------------------------------------------------------------------- line features

// Kept between points and tiles: the chain's previous point, and the last pylon placed.
static float x_old1, z_old1;
static int i_prev, j_prev, r_prev;

struct LIN_tile {
	int k;           // the list
	int i0, j0;      // the tile's first cell
	int imax, jmax;  // its last cell
};

static vec_lin_struct LIN_point(float x, float y, float z, float mark)
{
	vec_lin_struct e = zero_lin;
	e.data[0] = x;
	e.data[1] = y;
	e.data[2] = z;
	e.data[8] = mark;
	return e;
}

// Appends an end of a segment to the cell under it (held within the tile's cells).
static void LIN_end_point(const LIN_tile& t, float x, float z, bool last, int* ic, int* jc)
{
	float g = LIN_ground(x, z, ic, jc);
	*ic = intlim(*ic, t.i0, t.imax);
	*jc = intlim(*jc, t.j0, t.jmax);
	bool wet = poly_is_wet(*ic, *jc) && t.k < 3;
	float mark = last ? LIN_END : (wet ? 2.0f : 1.0f);
	LIN_list(*ic, *jc, t.k).push_back(LIN_point(x, wet ? g + 15.0f : g, z, mark));
}

// Cuts the segment P-B at the edges (and, but for taxiway lines, the diagonal) of every cell
// between the cells of its ends, so that each cell holds the piece that lies in it.
static void LIN_segment(const LIN_tile& t, float Px, float Pz, float Bx, float Bz, bool last)
{
	int iP, jP, iB, jB;
	LIN_end_point(t, Px, Pz, false, &iP, &jP);
	LIN_end_point(t, Bx, Bz, last, &iB, &jB);
	float dx = Bx - Px, dz = Bz - Pz;
	float q = dx / LIN_push(dz);
	float sx = fallout(-dx, -1.0f, 1.0f);
	int ilim = t.imax + 1, jlim = t.jmax + 1;
	for (int i = std::min(iP, iB); i <= std::max(iP, iB); i++)
		for (int j = std::min(jP, jB); j <= std::max(jP, jB); j++) {
			std::vector<vec_lin_struct>& l = LIN_list(i, j, t.k);
			int i2 = intlim(i + 1, 0, ilim), j2 = intlim(j + 1, 0, jlim);
			int m = (int)l.size() - (i == iP && j == jP ? 1 : 0) - (i == iB && j == jB ? 1 : 0);
			const float* edges[5][2] = {{V(i, j), V(i, j2)},
			                            {V(i, j2), V(i2, j2)},
			                            {V(i2, j2), V(i2, j)},
			                            {V(i2, j), V(i, j)},
			                            {V(i, j2), V(i2, j)}};
			int n_edges = t.k == 4 ? 4 : 5;
			bool wet = poly_is_wet(i, j) && t.k < 3;
			for (int e = 0; e < n_edges; e++) {
				const float* E = edges[e][0];
				const float* F = edges[e][1];
				float px = E[0] - Bx, pz = E[2] - Bz, ex = F[0] - E[0], ez = F[2] - E[2];
				float tt = (pz * q - px) / (ex - q * ez);
				if (!fltrange(tt, 0.0f, 1.0f)) continue;
				float u = tt * ex + px;
				if (!fltrange(u / sx, 0.0f, 1.0f)) continue;
				float cx = Bx + u, cz = Bz + tt * ez + pz;
				int ci, cj;
				float g = LIN_ground(cx, cz, &ci, &cj);
				l.push_back(LIN_point(cx, wet ? g + 15.0f : g, cz, wet ? 2.0f : 1.0f));
			}
			if (m < 0) m = 0;
			// Order this segment's entries from P outwards; a piece's end sorts last.
			auto key = [&](const vec_lin_struct& a) {
				float d2 = (a.data[0] - Px) * (a.data[0] - Px) + (a.data[2] - Pz) * (a.data[2] - Pz);
				return a.data[8] == LIN_END ? d2 + 999998000000.0f : d2;
			};
			std::stable_sort(l.begin() + m, l.end(), [&](const vec_lin_struct& a, const vec_lin_struct& b) {
				return key(a) < key(b);
			});
			// The piece leaves the cell at its last crossing. A cell the segment only passes
			// near gets nothing, and the last entry of another line there keeps its mark.
			if (!(i == iB && j == jB) && m < (int)l.size()) l.back().data[8] = LIN_END;
		}
}

// Places pylons about every 500 m from P towards B and links each to the one before it.
void LIN_power_span(float Px, float Pz, float Bx, float Bz, int last)
{
	float L = sqrtf((Bx - Px) * (Bx - Px) + (Bz - Pz) * (Bz - Pz));
	int n = (int)(L / 500.0f + 0.5f);
	if (n < 1) n = 1;
	int lmax = last ? n : n - 1;
	for (int l = 0; l <= lmax; l++) {
		float f = (float)l / (float)n;
		float x = fltlim(Px + (Bx - Px) * f, std::min(Px, Bx), std::max(Px, Bx));
		float z = fltlim(Pz + (Bz - Pz) * f, std::min(Pz, Bz), std::max(Pz, Bz));
		int i, j;
		float g = LIN_ground(x, z, &i, &j);
		if (is_apt[i][j] == 1) continue;
		std::vector<vec_lin_struct>& pw = buc[i][j].vec_power;
		pw.push_back(LIN_point(x, g, z, (last && l == lmax) ? LIN_END : 1.0f));
		std::vector<vec_lin_struct>& prev = buc[i_prev][j_prev].vec_power;
		if (r_prev >= 0 && r_prev < (int)prev.size()) {
			vec_lin_struct& e = prev[(size_t)r_prev];
			e.data[9] = (float)i;
			e.data[10] = (float)j;
			e.data[11] = (float)(pw.size() - 1);
			e.data[6] = atan2f(x - e.data[0], e.data[2] - z) * con.radtodeg;
		}
		i_prev = i;
		j_prev = j;
		r_prev = (int)pw.size() - 1;
	}
}

// Cells holding pylons, gathered before a tile's power-line cell pass so that the link repair
// after a merge looks only at them; empty outside that pass (the whole grid is searched).
static std::vector<std::pair<int, int>> LIN_pcells;
static bool LIN_pcells_valid;

// Cells on pages never touched hold empty lists: they are not read, which in a fresh process
// spares a page fault for every 4 kilobytes of the grid (35 megabytes).
static void LIN_gather_power_cells()
{
	LIN_pcells.clear();
	const size_t cells = (size_t)REGION_IDIM * REGION_JDIM;
	std::vector<unsigned char> fresh(cells);
	MEM_untouched_elements(&buc[0][0], sizeof(buc_struct), cells, fresh.data());
	const buc_struct* cell = &buc[0][0];
	for (size_t c = 0; c < cells; c++)
		if (!fresh[c] && !cell[c].vec_power.empty()) LIN_pcells.emplace_back((int)(c / REGION_JDIM), (int)(c % REGION_JDIM));
	LIN_pcells_valid = true;
}

static void LIN_relink_one(std::vector<vec_lin_struct>& pw, int ci, int cj, const std::vector<int>& to)
{
	for (vec_lin_struct& p : pw) {
		int r = (int)p.data[11];
		if ((int)p.data[9] == ci && (int)p.data[10] == cj && r >= 0 && r < (int)to.size())
			p.data[11] = (float)to[(size_t)r];
	}
}

// After close pylons of cell (ci, cj) were merged, every link into that cell takes the new
// index of the pylon it pointed to (to[old] = pylons kept before it).
static void LIN_relink(int ci, int cj, const std::vector<int>& to)
{
	if (LIN_pcells_valid) {
		for (auto& c : LIN_pcells) LIN_relink_one(buc[c.first][c.second].vec_power, ci, cj, to);
	} else {
		for (int i = 0; i < REGION_IDIM; i++)
			for (int j = 0; j < REGION_JDIM; j++)
				if (!buc[i][j].vec_power.empty()) LIN_relink_one(buc[i][j].vec_power, ci, cj, to);
	}
	if (i_prev == ci && j_prev == cj && r_prev >= 0 && r_prev < (int)to.size()) r_prev = to[(size_t)r_prev];
}

// Merges each point with the next one when they lie closer than 1.4 m (squared 2.0), unless it
// ends a piece; the point after a merged one is not compared again with its follower. Power
// lines keep their links.
static void LIN_merge(std::vector<vec_lin_struct>& l, int i, int j, int k)
{
	int C = (int)l.size() - 1;
	std::vector<char> gone(l.size(), 0);
	bool any = false;
	for (int x = 0; x < C;) {
		const vec_lin_struct &a = l[(size_t)x], &b = l[(size_t)x + 1];
		float ddx = b.data[0] - a.data[0], ddz = b.data[2] - a.data[2];
		if (a.data[8] != LIN_END && ddx * ddx + ddz * ddz < 2.0f) {
			gone[(size_t)x] = 1;
			any = true;
			x += 2;
		} else {
			x += 1;
		}
	}
	if (!any) return;
	std::vector<int> to(l.size());
	size_t w = 0;
	for (size_t r = 0; r < l.size(); r++) {
		to[r] = (int)w;
		if (!gone[r]) l[w++] = l[r];
	}
	l.resize(w);
	if (k == 3) LIN_relink(i, j, to);
}

static float LIN_heading(float dx, float dz_north)
{
	float h = atan2f(dx, dz_north) * con.radtodeg;
	if (h < 0.0f) h += 360.0f;
	if (h >= 360.0f) h -= 360.0f;
	return h;
}

static bool LIN_inside_cell(int i, int j, float x, float z)
{
	const float *sw = V(i, j), *nw = V(i, j + 1), *ne = V(i + 1, j + 1), *se = V(i + 1, j);
	return inside_cw_reg(sw[0], sw[2], nw[0], nw[2], x, z, 200.0f) &&
	       inside_cw_reg(nw[0], nw[2], ne[0], ne[2], x, z, 200.0f) &&
	       inside_cw_reg(ne[0], ne[2], se[0], se[2], x, z, 200.0f) &&
	       inside_cw_reg(se[0], se[2], sw[0], sw[2], x, z, 200.0f);
}

// Ribbon geometry, bridges, cars and drawing marks of one cell's list.
void LIN_cell_pass(int i, int j, int k)
{
	std::vector<vec_lin_struct>& l = LIN_list(i, j, k);
	LIN_merge(l, i, j, k);
	int C = (int)l.size() - 1;
	if (k < 3)
		for (int e = 0; e < C; e++)
			if (l[(size_t)e].data[8] == 1.0f && l[(size_t)e + 1].data[8] == 2.0f) l[(size_t)e].data[8] = 3.0f;

	float width = LIN_width[k];
	std::vector<float> off((size_t)(C + 1) * 2);
	for (int e = 0; e <= C; e++) {
		int p = intlim(e - 1, 0, C), n = intlim(e + 1, 0, C);
		if (l[(size_t)p].data[8] == LIN_END) p = e;
		if (l[(size_t)e].data[8] == LIN_END) n = e;
		vec_lin_struct& E = l[(size_t)e];
		const vec_lin_struct& Q = l[(size_t)p];
		const vec_lin_struct& N = l[(size_t)n];
		float ndx = N.data[0] - E.data[0], ndz = N.data[2] - E.data[2];
		float dist = sqrtf(ndx * ndx + ndz * ndz);
		float L = fltlim(dist, 1.0f, 99999.9f);
		float hN = LIN_heading(ndx, E.data[2] - N.data[2]);
		float hP = LIN_heading(E.data[0] - Q.data[0], Q.data[2] - E.data[2]);
		if (p == e) hP = hN;
		if (n == e) hN = hP;
		float turn = fltlim(fltwrap(hN - hP, -180.0f, 180.0f), -135.0f, 135.0f);
		float mid = hP + turn * 0.5f;
		mid = fltwrap_below(mid, 0.0f, 360.0f);
		float miter = cosf(turn * 0.5f * con.degtorad);
		float ox = width * cosf(mid * con.degtorad) / miter;
		float oz = width * sinf(mid * con.degtorad) / miter;
		off[(size_t)e * 2] = ox;
		off[(size_t)e * 2 + 1] = oz;
		float nx = 0.0f, ny = 1.0f, nz = 0.0f;
		if (k <= 2 && L > 1.0f) {
			float a = atanf((N.data[1] - E.data[1]) / L);
			float h = hN * con.degtorad;
			nx = -sinf(h) * sinf(a);
			ny = cosf(a);
			nz = cosf(h) * sinf(a);
		}
		E.data[3] = E.data[0] + ox;
		E.data[4] = E.data[1];
		E.data[5] = E.data[2] + oz;
		// Power lines have no width: their texture coordinate stays 0 rather than infinite.
		E.data[7] = width > 0.0f ? dist / width * 0.25f : 0.0f;
		if (k != 3) {
			E.data[6] = hN;
			E.data[9] = nx;
			E.data[10] = ny;
			E.data[11] = nz;
		} else if (L > 750.0f) {
			E.data[8] = LIN_END;
		}
		if (k == 5) {
			float qdx = E.data[0] - Q.data[0], qdz = E.data[2] - Q.data[2];
			E.data[7] = sqrtf(qdx * qdx + qdz * qdz) / width * 0.25f + l[(size_t)p].data[7];
		}
	}
	if (k == 0)
		for (int e = 0; e < C; e++) {
			vec_hwy_car_struct car;
			car.r = e;
			static const float lanes[4] = {-1.1f, -0.9f, 0.9f, 1.1f};
			car.dir = lanes[SYS_rand() * 4 / 32768];
			car.s = (float)(SYS_rand() * 0.98 / 32767.0 + 0.01);
			buc[i][j].vec_hwy_car.push_back(car);
		}
	for (int e = 0; e <= C; e++) {
		vec_lin_struct& E = l[(size_t)e];
		float cx = E.data[0], cz = E.data[2];
		E.data[0] = cx - off[(size_t)e * 2];
		E.data[2] = cz - off[(size_t)e * 2 + 1];
		float m = E.data[8];
		bool known = k >= 3 ? (m == 1.0f || m == LIN_END)
		                    : (m == 1.0f || m == 2.0f || m == 3.0f || m == LIN_END);
		if (!known || !LIN_inside_cell(i, j, cx, cz)) E.data[8] = 0.0f;
	}
}

void TILE_read_lines(const unsigned char* d, int* pos, int len, int nlists, int tile_lat,
                     int tile_lon, int row, int column)
{
	int p = env.planet == 1 ? 1 : 0;
	int fi = file_imax[p], fj = file_jmax[p];
	int i0 = column * fi, j0 = row * fj;
	for (int k = 0; k < nlists; k++) {
		LIN_tile t{k, i0, j0, i0 + fi - 1, j0 + fj - 1};
		bool have_prev = false;
		for (;;) {
			if (*pos >= len) break;
			float lat, lon;
			bool last;
			if (k == 4) {
				lat = BIN_MAP_flt_scan(d, pos, len);
				lon = BIN_MAP_flt_scan(d, pos, len);
				char c = BIN_MAP_chr_scan(d, pos, len);
				if (c == 'g') break;
				last = c == 'e';
			} else {
				int code = BIN_MAP_int_scan(d, pos, len);
				if (code == 99) break;
				last = code < 0;
				if (last) code = -code;
				code_to_lat_lon(code, &lat, &lon, (float)tile_lat, (float)tile_lon);
			}
			// The ground height of the nearest region vertex is a good enough elevation for
			// placing the point on the sphere; its own height comes from the cell later.
			float fi_r = (lon - env.lon_wes) / lon_secs[p] * regn_imax[p];
			float fj_r = (lat - env.lat_sou) / lat_secs[p] * regn_jmax[p];
			int vi = (int)fltlim(fi_r, 0.0f, (float)regn_imax[p]);
			int vj = (int)fltlim(fj_r, 0.0f, (float)regn_jmax[p]);
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, planexyz[vi][vj][1]);
			if (have_prev) {
				if (k == 3)
					LIN_power_span(x_old1, z_old1, (float)x, (float)z, last);
				else
					LIN_segment(t, x_old1, z_old1, (float)x, (float)z, last);
			}
			x_old1 = (float)x;
			z_old1 = (float)z;
			have_prev = !last;
		}
		if (k == 3) LIN_gather_power_cells();
		for (int i = i0; i < i0 + fi; i++)
			for (int j = j0; j < j0 + fj; j++)
				if (!LIN_list(i, j, k).empty()) LIN_cell_pass(i, j, k);
		LIN_pcells_valid = false;
	}
}
