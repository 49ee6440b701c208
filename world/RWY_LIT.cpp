// Runway lights: perimeter, edge, centreline, bars, touchdown zone, approach systems, slope
// indicators and the sequenced flasher of each runway, as coloured points.
#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "world/RWY_OBJ.h"

namespace {

struct xz {
	float x, z;
};
xz operator+(xz a, xz b) { return {a.x + b.x, a.z + b.z}; }
xz operator-(xz a, xz b) { return {a.x - b.x, a.z - b.z}; }
xz operator*(float k, xz a) { return {k * a.x, k * a.z}; }
xz lerp(xz a, xz b, float t) { return a + t * (b - a); }

// Everything one runway's lights are laid out from.
struct lit_frame {
	int apt, geo;
	float L;                    // displaced thresholds plus length, m
	int nL, nW;                 // edge light intervals along and across
	xz F;                       // along the rows, first end toward the far end
	xz PAVE0, PAVE1, PAVE2, PAVE3, frnt, back;
	xz blas, blasr, disp, dispr;
	int gls[2], rwy[2], app[2]; // slope-indicator, runway-light and approach kinds per end

	void light(xz p, float h, int code, int end, int nuke) const
	{
		as_light_xyz(p.x, h, p.z, code, apt, geo, (char)end, nuke);
	}
};

int held(int n) { return n < 3 ? 3 : (n > 100 ? 100 : n); }

void perimeter(const lit_frame& f)
{
	for (int i = 0; i <= f.nL; i++) {
		float t = (float)i / (float)f.nL;
		f.light(lerp(f.PAVE3, f.PAVE0, t), 1.0f, 64, 2, 1);
		f.light(lerp(f.PAVE2, f.PAVE1, t), 1.0f, 64, 2, 1);
	}
	for (int i = 0; i <= f.nW; i++) {
		float t = (float)i / (float)f.nW;
		f.light(lerp(f.PAVE0, f.PAVE1, t), 1.0f, 64, 2, 1);
		f.light(lerp(f.PAVE3, f.PAVE2, t), 1.0f, 64, 2, 1);
	}
}

// Edge lights; the last 600 m before the far pavement end show the caution colour.
void edge_lights(const lit_frame& f, int end)
{
	float L = f.L;
	float m = end == 0 ? std::max(L / 2, L - 600.0f) : std::min(L / 2, 600.0f);
	int c_switch = (int)std::trunc((float)f.nL * m / L);
	for (int i = 0; i <= f.nL; i++) {
		int caution = (end == 0 && i > c_switch) || (end == 1 && i < c_switch);
		float t = (float)i / (float)f.nL;
		f.light(lerp(f.PAVE3 + f.blas, f.PAVE0 + f.blasr, t), 1.0f, caution ? 57 : 89, end, 1);
		f.light(lerp(f.PAVE2 + f.blas, f.PAVE1 + f.blasr, t), 1.0f, caution ? 57 : 89, end, 1);
	}
}

void centreline(const lit_frame& f, int end)
{
	float L = f.L, m1, m2;
	if (end == 0) m1 = std::max(L / 2, L - 1000.0f), m2 = std::max(0.75f * L, L - 500.0f);
	else m1 = std::min(L / 2, 1000.0f), m2 = std::min(L / 4, 500.0f);
	int altred = (int)std::trunc((float)f.nL * m1 / L), solred = (int)std::trunc((float)f.nL * m2 / L);
	for (int i = 1; i <= f.nL - 1; i++) {
		int red = (end == 0 && i > altred && i % 2 == 0) || (end == 1 && i < altred && i % 2 == 0) ||
		          (end == 0 && i > solred) || (end == 1 && i < solred);
		f.light(lerp(f.frnt + f.blas, f.back + f.blasr, (float)i / (float)f.nL), 0.5f, red ? 88 : 87, end, 0);
	}
}

// The green bar outside this end's threshold and the red bar outside the opposite one.
void bars(const lit_frame& f, int end, xz O)
{
	int fill = f.app[end] >= 1 && f.app[end] <= 4;
	for (int pass = 0; pass < 2; pass++) {
		xz a = pass == 0 ? f.PAVE3 + f.disp : f.PAVE0 + f.dispr;
		xz b = pass == 0 ? f.PAVE2 + f.disp : f.PAVE1 + f.dispr;
		xz move = pass == 0 ? 2.0f * O - 4.0f * f.F : 2.0f * O + 4.0f * f.F;
		int green = (pass == 0) == (end == 0);
		for (int c = -2; c <= 13; c++) {
			if (!fill && c > 1 && c < 10) continue;
			xz p = lerp(a, b, (float)c / 11.0f) + move;
			f.light(p, 1.0f, green ? 56 : 51, end, 0);
			if (green && (c == -2 || c == 13)) f.light(p, 1.0f, 86, end, 1);
		}
	}
}

void touchdown_zone(const lit_frame& f, int end)
{
	float L = f.L;
	float len1 = end == 0 ? L / 2 - 510.0f : -L / 2 + 10.0f;
	float len2 = end == 0 ? L / 2 - 10.0f : -L / 2 + 510.0f;
	for (float lat_rat : {-0.24f, -0.20f, -0.16f, 0.16f, 0.20f, 0.24f}) {
		xz frnt = lerp(f.PAVE3 + f.disp, f.PAVE2 + f.disp, lat_rat + 0.5f);
		xz back = lerp(f.PAVE0 + f.dispr, f.PAVE1 + f.dispr, lat_rat + 0.5f);
		for (float len = len1; len <= len2; len += 20.0f)
			f.light(frnt + ((L / 2 - len) / L) * (back - frnt), 0.5f, 87, end, 0);
	}
}

void approach(const lit_frame& f, int end, xz APP, xz O, xz Lv)
{
	int k = f.app[end];
	int yellow = k >= 1 && k != 5, n = k >= 3 ? 40 : 20;
	int crosses = k == 6 || k == 7, red = k == 4 || k == 7;
	auto P = [&](float d, float a) { return APP + d * O + a * Lv; };
	auto pair = [&](float d, float a) {
		f.light(P(d, a), 2.0f, 90, end, 1);
		f.light(P(d, -a), 2.0f, 90, end, 1);
	};
	auto crossbar = [&](float d, int c1, int c2, int skip1, int skip2) {
		for (int c = c1; c <= c2; c++)
			if (c < skip1 || c > skip2) f.light(P(d, 2.5f - 5.0f * (float)c), 2.0f, 90, end, 1);
	};
	if (yellow)
		for (int i = 0; i <= n; i++) pair(25.0f + 25.0f * (float)i, 2.5f);
	if (yellow && crosses)
		for (int i = 24; i <= n; i++) pair(25.0f + 25.0f * (float)i, 7.5f);
	if (yellow && crosses) crossbar(150, -2, 3, 0, 1);
	if (yellow) crossbar(300, -4, 5, 0, 1);
	if (yellow && crosses) {
		crossbar(450, -4, 5, 0, 1);
		crossbar(600, -8, 9, -3, 4);
		crossbar(750, -8, 9, -3, 4);
	}
	if (red)
		for (int i = 0; i <= 10; i++) {
			float d = 25.0f + 25.0f * (float)i;
			for (float a : {17.5f, 12.5f, -12.5f, -17.5f}) f.light(P(d, a), 2.0f, 51, end, 1);
		}
}

void slope_indicator(const lit_frame& f, int end, xz K, xz D, xz Lv)
{
	struct unit {
		float d, a;
		int code;
	};
	static const unit vasi[] = {{250, 20, 76}, {100, 20, 75}, {250, 18, 76}, {100, 18, 75}};
	static const unit papi[] = {{200, 34, 77}, {200, 26, 78}, {200, 18, 79}, {200, 10, 80}};
	static const unit steep[] = {{200, 240, 86}, {200, 200, 81}, {200, 160, 82},
	                             {200, 120, 83}, {200, 80, 84},  {200, 40, 86}};
	const unit* u = nullptr;
	int n = 0;
	switch (f.gls[end]) {
	case 1: u = vasi, n = 4; break;
	case 2: u = papi, n = 4; break;
	case 3: u = steep, n = 6; break;
	default: break;
	}
	for (int k = 0; k < n; k++) f.light(K + u[k].d * D + u[k].a * Lv, 2.0f, u[k].code, end, 0);
}

xz row_point(const vec_rwy_pol_struct& p, int side) { return {p.xyz[side][0], p.xyz[side][2]}; }

}  // namespace

void as_light_xyz(float x, float y, float z, int color, int apt, int geo, char endvis, int can_nuke)
{
	if (can_nuke && in_runway(apt, geo, 1, x, z)) return;
	vec_rwy_geo_struct& g = vec_rwy_geo[(size_t)geo];
	double h = vec_apt[(size_t)apt].h;
	// The ground point at the field's elevation under local (x, z): starting from the height of
	// the runway's first row, a few steps along the local vertical find it. (One fixed height
	// for the whole runway would move lights far from the region's centre sideways, since the
	// local vertical leans there.)
	double Y = g.vec_rwy_pol.empty() ? 0.0 : g.vec_rwy_pol[0].xyz[0][1];
	double lat = 0.0, lon = 0.0, ele = 0.0;
	for (int k = 0; k < 4; k++) {
		xdob_latlonel_with_xyz(&lat, &lon, &ele, x, Y, z);
		Y += h - ele;
	}
	g.vec_apt_lit.push_back(zero_apt_lit);
	vec_apt_lit_struct& l = g.vec_apt_lit.back();
	// Latitude and longitude stay in double: in single precision they would move the light by
	// up to half a metre off the runway's edge.
	double X, Yl, Z;
	xdob_xyz_with_latlonel(&X, &Yl, &Z, lat, lon, y + h);
	l.xyz[0] = (float)X, l.xyz[1] = (float)Yl, l.xyz[2] = (float)Z;
	l.color = color + (endvis == 0 ? 1000 : (endvis == 1 ? 2000 : 0));
}

void set_up_runway_lit(int apt, int rwy, int geo)
{
	if (!ren.ground_is_vis) return;
	const vec_rwy_struct& r = vec_apt[(size_t)apt].rwy[(size_t)rwy];
	const std::vector<vec_rwy_pol_struct>& rows = vec_rwy_geo[(size_t)geo].vec_rwy_pol;
	if (rows.empty()) return;

	float disp = std::trunc(r.disp), dispr = (r.disp - disp) * 10000.0f;
	float blas = std::trunc(r.blast), blasr = (r.blast - blas) * 10000.0f;
	disp *= con.fttomtrs, dispr *= con.fttomtrs, blas *= con.fttomtrs, blasr *= con.fttomtrs;

	lit_frame f{};
	f.apt = apt, f.geo = geo;
	code_to_lgts(f.gls, f.rwy, f.app, r.code);
	f.L = disp + r.len + dispr;
	float spacing = (f.L < 100.0f && r.num_str[0] != 'x') ? 3.0f : 30.0f;
	f.nL = held(intround(f.L / spacing));
	f.nW = held(intround(r.width / spacing));
	// The heading of the rows: true heading plus the turn of the local grid at the runway, so
	// the lights stay on the pavement's edges anywhere in the region.
	float psi = (r.psi_true + z_north_os(r.lat, r.lon)) * con.degtorad;
	float sp = std::sin(psi), cp = std::cos(psi);
	f.F = {sp, -cp};
	f.PAVE3 = row_point(rows.front(), 0), f.PAVE2 = row_point(rows.front(), 1);
	f.PAVE0 = row_point(rows.back(), 0), f.PAVE1 = row_point(rows.back(), 1);
	f.frnt = 0.5f * (f.PAVE3 + f.PAVE2);
	f.back = 0.5f * (f.PAVE0 + f.PAVE1);
	f.blas = blas * f.F, f.blasr = -blasr * f.F;
	f.disp = (blas + disp) * f.F, f.dispr = -(blasr + dispr) * f.F;

	if (f.rwy[0] == 5 || f.rwy[1] == 5) perimeter(f);
	if (r.num_str[0] == 'x') return;

	for (int end = 0; end <= 1; end++) {
		float s = end == 0 ? 1.0f : -1.0f;
		xz D = {s * sp, -s * cp}, O = -1.0f * D, Lv = {-s * cp, -s * sp};
		int k = f.rwy[end];
		if (k > 0) edge_lights(f, end);
		if (k == 3 || k == 4) centreline(f, end);
		if ((k >= 2 && k <= 4) || (f.app[end] >= 1 && f.app[end] <= 4)) bars(f, end, O);
		if (k == 4) touchdown_zone(f, end);
		xz APP = end == 0 ? f.frnt + f.blas : f.back + f.blasr;
		xz K = end == 0 ? f.PAVE3 + f.disp : f.PAVE1 + f.dispr;
		approach(f, end, APP, O, Lv);
		slope_indicator(f, end, K, D, Lv);
		if (f.app[end] >= 1 && f.app[end] <= 7)
			f.light(APP + (f.app[end] == 5 ? 500.0f : 1000.0f) * O, 2.0f, 85, end, 1);
	}
}
