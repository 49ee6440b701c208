// Runway geometry: the rows laid across each runway with the textures of its strips, and the
// test whether a ground point lies on one of an airport's runways.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "world/RWY_CORNERS.h"
#include "world/RWY_OBJ.h"

namespace {

// Row numbers of the painted marks, first end and far end; -999 where a mark has no row.
enum { THR0, THR1, THR2, LCRX, RNUM, SEMI, TDZ1, FDMK, TDZ2, TDZ3, TDZ4, TDZ5, MARKS };
const int mark_offset[MARKS] = {0, 0, 0, 1, 2, 3, 4, 6, 8, 10, 12, 14};

struct rwy_marks {
	int first[MARKS];
	int far[MARKS];
	int is(int mark, int s) const { return first[mark] == s || far[mark] == s; }
};

// Which marks a markings code paints (for code 3 the threshold by the runway's width).
int paints(int mark, int markings, float width)
{
	switch (mark) {
	case THR0: return markings == 1;
	case THR1: return markings == 2 || (markings == 3 && width <= 50.0f);
	case THR2: return markings == 3 && width > 50.0f;
	case LCRX: case RNUM: return markings >= 1;
	case SEMI: case FDMK: return markings >= 2;
	default: return markings == 3;  // touchdown zone
	}
}

// The fraction part of a packed length (feet): far end = (value - whole part) * 10000.
float far_part(float packed) { return (packed - std::trunc(packed)) * 10000.0f; }

int letter_tex(char suffix, int far_end)
{
	switch (suffix) {
	case 'L': return far_end ? 68 : 64;
	case 'C': return 66;
	case 'R': return far_end ? 64 : 68;
	case 'x': return 70;
	default: return -1;
	}
}

// The texture of the strip that begins at row s, before the displaced areas are refined.
int strip_tex(const vec_rwy_struct& r, int s, int smax, int blasS, int blasSR, int dispS,
              int dispSR, const rwy_marks& mk, int num_, int numR, int os)
{
	int surf = r.surf_tex, tex = surf;
	if (surf == 162) tex = 156;
	else if (surf == 163) tex = 157;
	else if (surf >= 164 && surf <= 167 && (s == 0 || s == smax - 1)) tex = surf + 8;
	if (r.markings <= 0) return tex;
	if (s < blasS || s >= smax - blasSR) return 50 + os;
	if (s < dispS || s >= smax - dispSR) return 54 + os;
	if (mk.is(THR0, s)) return 58 + os;
	if (mk.is(THR1, s)) return 60 + os;
	if (mk.is(THR2, s)) return 62 + os;
	char suffix = r.num_str[2];
	if (mk.first[LCRX] == s && letter_tex(suffix, 0) > 0) return letter_tex(suffix, 0) + os;
	if (mk.far[LCRX] == s && letter_tex(suffix, 1) > 0) return letter_tex(suffix, 1) + os;
	if (mk.first[RNUM] == s) return 70 + 2 * num_ + os;
	if (mk.far[RNUM] == s) return 70 + 2 * numR + os;
	if (mk.is(SEMI, s)) return 144 + os;
	if (mk.is(FDMK, s)) return 146 + os;
	if (mk.is(TDZ1, s)) return 152 + os;
	if (mk.is(TDZ2, s) || mk.is(TDZ3, s)) return 150 + os;
	if (mk.is(TDZ4, s) || mk.is(TDZ5, s)) return 148 + os;
	return 162 + os;
}

// The strips of a displaced threshold area: 52 at the outside, 56 next to the threshold.
void refine_displaced(std::vector<vec_rwy_pol_struct>& rows, int smax, int os)
{
	int H = smax / 2;
	auto tex = [&](int s) { return rows[(size_t)s].tex; };
	for (int s = 0; s <= smax; s++) {
		if (tex(s) != 54 + os) continue;
		int t = tex(s);
		// The outermost strip at either end; at the far end that is the strip before the last
		// row (the last row begins no strip), so both ends read the same from the outside in.
		if (s == 0 || s >= smax - 1) t = 52 + os;
		if (s > 0 && s < H && tex(s - 1) == 50 + os) t = 52 + os;
		if (s > H && s < smax && tex(s + 1) == 50 + os) t = 52 + os;
		if (s < H && tex(s + 1) != 54 + os && tex(s + 1) != 56 + os) t = 56 + os;
		if (s > H && tex(s - 1) != 54 + os && tex(s - 1) != 56 + os) t = 56 + os;
		rows[(size_t)s].tex = t;
	}
}

}  // namespace

void set_up_runway_geo(int apt, int rwy, int geo)
{
	vec_apt_struct& a = vec_apt[(size_t)apt];
	vec_rwy_struct& r = a.rwy[(size_t)rwy];
	if (r.surf_tex > 163 || r.num_str[0] == 'x') r.markings = 0;
	vec_rwy_geo.push_back(zero_rwy_geo);
	if (!ren.ground_is_vis) return;

	float clat[4], clon[4], cele[4];
	plot_build_rwy(apt, rwy, clat, clon, cele, 0);
	float D1 = std::trunc(r.disp) * con.fttomtrs, D2 = far_part(r.disp) * con.fttomtrs;
	float B1 = std::trunc(r.blast) * con.fttomtrs, B2 = far_part(r.blast) * con.fttomtrs;
	float L = B1 + r.len + B2;

	int smax = intround(L / r.width);
	if (smax <= 1) smax = 1;
	int blasS = intround((float)smax * B1 / L), blasSR = intround((float)smax * B2 / L);
	if (B1 > 0.0f && blasS == 0) blasS = 1;
	if (B2 > 0.0f && blasSR == 0) blasSR = 1;
	int dispS = intround((float)smax * (B1 + D1) / L), dispSR = intround((float)smax * (B2 + D2) / L);
	if (D1 > 0.0f && dispS == blasS) dispS = blasS + 1;
	if (D2 > 0.0f && dispSR == blasSR) dispSR = blasSR + 1;
	int s = r.surf_tex;
	if (s == 164 || s == 165 || s == 166 || s == 167 || s == 170 || s == 171 ||
	    (r.num_str[0] != 'x' && r.num_str[0] != 'H'))
		if (smax < 3) smax = 3;
	float sflt_max = (float)smax;
	int os = r.surf_tex == 163 ? 1 : 0;
	// The marking rows are shorter than a whole step: the runway gets more rows to fill them.
	if (r.markings == 1) smax += 3;
	else if (r.markings >= 2) smax += 4;

	rwy_marks mk;
	for (int m = 0; m < MARKS; m++) {
		mk.first[m] = mk.far[m] = -999;
		if (r.markings >= 1 && r.markings <= 3 && paints(m, r.markings, r.width)) {
			mk.first[m] = dispS + mark_offset[m];
			mk.far[m] = smax - dispSR - 1 - mark_offset[m];
		}
	}
	int num_ = intwrap(10 * chr_to_int(r.num_str[0]) + chr_to_int(r.num_str[1]), 1, 36);
	int numR = intwrap(num_ + 18, 1, 36);

	std::vector<vec_rwy_pol_struct>& rows = vec_rwy_geo[(size_t)geo].vec_rwy_pol;
	float sflt = 0.0f;
	for (int row = 0; row <= smax; row++) {
		rows.push_back(zero_rwy_pol);
		vec_rwy_pol_struct& p = rows.back();
		for (int j = 0; j < 2; j++) {
			double lat = clat[j] + (clat[j + 2] - clat[j]) * sflt / sflt_max;
			double lon = clon[j] + (clon[j + 2] - clon[j]) * sflt / sflt_max;
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, a.h);
			p.xyz[j][0] = (float)x, p.xyz[j][1] = (float)y, p.xyz[j][2] = (float)z;
		}
		if (mk.is(RNUM, row) || mk.is(LCRX, row)) sflt += 0.25f;
		else if (mk.is(SEMI, row)) sflt += 0.5f;
		else sflt += 1.0f;
		p.tex = strip_tex(r, row, smax, blasS, blasSR, dispS, dispSR, mk, num_, numR, os);
	}
	if (r.markings > 0) refine_displaced(rows, smax, os);
}
