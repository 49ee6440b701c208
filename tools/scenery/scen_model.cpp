// The default scenery's terrain model: authored basins, ranges, coast and lakes, value noise
// from an integer hash (the same on every run and machine), the airports' runway ground
// blended into the land, and the land-use classes and line features of each tile.
#include "tools/scenery/scen_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/scenery/scen_tables.h"

static const double SCN_FT = 0.3048;
static const double SCN_PI = 3.14159265358979323846;

double SCN_deg_len(int planet)
{
	return planet == 1 ? 111120.0 * 3396200.0 / 6378145.0 : 111120.0;
}

// ------------------------------------------------------------------ airports

// Splits a line into blank-separated words.
static std::vector<std::string> SCN_words(const std::string& line)
{
	std::vector<std::string> w;
	std::istringstream in(line);
	std::string s;
	while (in >> s) w.push_back(s);
	return w;
}

// One end of a runway: dist metres from its centre along the true heading.
static void SCN_runway_end(int planet, double lat, double lon, double hdg, double dist,
                           double* olat, double* olon)
{
	double deg = SCN_deg_len(planet);
	double h = hdg * SCN_PI / 180.0;
	*olat = lat + dist * cos(h) / deg;
	*olon = lon + dist * sin(h) / (deg * cos(lat * SCN_PI / 180.0));
}

bool SCN_read_airports(const std::string& path, int planet, std::vector<SCN_airport>* out,
                       std::string* why)
{
	out->clear();
	std::ifstream in(path);
	if (!in) {
		*why = "cannot open " + path;
		return false;
	}
	std::string line;
	int n = 0;
	while (std::getline(in, line)) {
		if (++n <= 2) continue;  // byte-order letter and version line
		std::vector<std::string> w = SCN_words(line);
		if (w.empty()) continue;
		if (w[0] == "99") break;
		if (w[0] == "1" && w.size() >= 5) {
			SCN_airport a;
			a.elev = atof(w[1].c_str()) * SCN_FT;
			a.id = w[4];
			out->push_back(a);
		} else if (w[0] == "10" && w.size() >= 9 && !out->empty()) {
			double lat = atof(w[1].c_str()), lon = atof(w[2].c_str());
			double hdg = atof(w[4].c_str()), len = atof(w[5].c_str()) * SCN_FT;
			SCN_runway r;
			r.half_width = atof(w[8].c_str()) * SCN_FT * 0.5;
			SCN_runway_end(planet, lat, lon, hdg, -len * 0.5, &r.lat0, &r.lon0);
			SCN_runway_end(planet, lat, lon, hdg, len * 0.5, &r.lat1, &r.lon1);
			out->back().rwy.push_back(r);
		}
	}
	if (out->empty()) {
		*why = "no airport in " + path;
		return false;
	}
	// The ground eases from a field to the land no steeper than about 1 in 12.
	for (SCN_airport& a : *out) {
		if (a.rwy.empty()) continue;
		const SCN_runway& r = a.rwy[0];
		double land = SCN_elevation(planet, {}, (r.lat0 + r.lat1) * 0.5, (r.lon0 + r.lon1) * 0.5,
		                            nullptr);
		a.blend = (planet == 1 ? 6.0 : 2.5) + fabs(land - a.elev) / 80.0;
	}
	return true;
}

// ------------------------------------------------------------------ geometry

// Smooth step from 0 at t <= 0 to 1 at t >= 1.
static double SCN_smooth(double t)
{
	if (t <= 0.0) return 0.0;
	if (t >= 1.0) return 1.0;
	return t * t * (3.0 - 2.0 * t);
}

// Distance, km, of point (px, py) from the segment a-b, and where along it (0..1).
static double SCN_seg_dist(double px, double py, double ax, double ay, double bx, double by,
                           double* along)
{
	double dx = bx - ax, dy = by - ay;
	double l2 = dx * dx + dy * dy;
	double t = l2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
	t = std::clamp(t, 0.0, 1.0);
	if (along) *along = t;
	double ex = ax + t * dx - px, ey = ay + t * dy - py;
	return sqrt(ex * ex + ey * ey);
}

// A local flat frame around a point: km east and north per degree.
struct SCN_frame {
	double kx, ky;
};
static SCN_frame SCN_frame_at(int planet, double lat)
{
	double k = SCN_deg_len(planet) / 1000.0;
	return {k * cos(lat * SCN_PI / 180.0), k};
}

// Distance, km, from a point to a polyline (closed when asked), looking only at segments within
// cap km; cap when none is nearer.
static double SCN_path_dist(const SCN_path& p, bool closed, double lat, double lon,
                            const SCN_frame& f, double cap)
{
	double best = cap;
	double clat = cap / f.ky, clon = cap / f.kx;
	int segs = closed ? p.n : p.n - 1;
	for (int s = 0; s < segs; s++) {
		const SCN_ll& a = p.pt[s];
		const SCN_ll& b = p.pt[(s + 1) % p.n];
		if (lat < std::min(a.lat, b.lat) - clat || lat > std::max(a.lat, b.lat) + clat) continue;
		if (lon < std::min(a.lon, b.lon) - clon || lon > std::max(a.lon, b.lon) + clon) continue;
		double d = SCN_seg_dist(0.0, 0.0, (a.lon - lon) * f.kx, (a.lat - lat) * f.ky,
		                        (b.lon - lon) * f.kx, (b.lat - lat) * f.ky, nullptr);
		best = std::min(best, d);
	}
	return best;
}

// Even-odd test of a point against a closed polygon.
static bool SCN_inside(const SCN_path& p, double lat, double lon)
{
	bool in = false;
	for (int s = 0, t = p.n - 1; s < p.n; t = s++) {
		const SCN_ll& a = p.pt[s];
		const SCN_ll& b = p.pt[t];
		if ((a.lat > lat) != (b.lat > lat)) {
			double x = a.lon + (lat - a.lat) / (b.lat - a.lat) * (b.lon - a.lon);
			if (lon < x) in = !in;
		}
	}
	return in;
}

// ------------------------------------------------------------------ noise

// A value in -1..1 fixed by a lattice point and a seed.
static double SCN_lattice(int64_t ix, int64_t iy, uint32_t seed)
{
	uint64_t h = (uint64_t)ix * 0x9E3779B97F4A7C15ull;
	h ^= (uint64_t)iy * 0xC2B2AE3D27D4EB4Full;
	h ^= (uint64_t)seed * 0x165667B19E3779F9ull;
	h ^= h >> 31;
	h *= 0xBF58476D1CE4E5B9ull;
	h ^= h >> 27;
	h *= 0x94D049BB133111EBull;
	h ^= h >> 31;
	return (double)(h >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

// Smoothly interpolated value noise, -1..1.
static double SCN_vnoise(double x, double y, uint32_t seed)
{
	double fx = floor(x), fy = floor(y);
	int64_t ix = (int64_t)fx, iy = (int64_t)fy;
	double tx = x - fx, ty = y - fy;
	double sx = tx * tx * (3.0 - 2.0 * tx), sy = ty * ty * (3.0 - 2.0 * ty);
	double a = SCN_lattice(ix, iy, seed), b = SCN_lattice(ix + 1, iy, seed);
	double c = SCN_lattice(ix, iy + 1, seed), d = SCN_lattice(ix + 1, iy + 1, seed);
	return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Fractal sum of octaves of value noise, about -1..1.
static double SCN_fbm(double x, double y, int octaves, uint32_t seed)
{
	double sum = 0.0, amp = 1.0, norm = 0.0;
	for (int o = 0; o < octaves; o++) {
		sum += amp * SCN_vnoise(x, y, seed + (uint32_t)o * 101u);
		norm += amp;
		amp *= 0.5;
		x *= 2.0;
		y *= 2.0;
	}
	return sum / norm;
}

// Ridged noise: sharp crests and spurs, about -1..1.
static double SCN_ridged(double x, double y, int octaves, uint32_t seed)
{
	double sum = 0.0, amp = 1.0, norm = 0.0;
	for (int o = 0; o < octaves; o++) {
		sum += amp * (1.0 - 2.0 * fabs(SCN_vnoise(x, y, seed + (uint32_t)o * 131u)));
		norm += amp;
		amp *= 0.5;
		x *= 2.0;
		y *= 2.0;
	}
	return sum / norm;
}

// The noise plane: km east and north on a fixed scale, continuous over all tiles.
static void SCN_noise_xy(int planet, double lat, double lon, double* x, double* y)
{
	double k = SCN_deg_len(planet) / 1000.0;
	*x = lon * k * (planet == 1 ? 1.0 : cos(34.0 * SCN_PI / 180.0));
	*y = lat * k;
}

// ------------------------------------------------------------------ one sample of the model

struct SCN_sample {
	double e;       // elevation, metres
	double base;    // ground level of the basins and plateaus
	double relief;  // height that ranges and craters add above it
	double coast;   // distance from the sea shore, km (capped)
	int water;      // 0 land, 14 lake, 15 sea
	bool apt;       // inside an airport's flattened ground or close around it
};

// Ground level from the control points: inverse-distance weights with a soft core, so basins
// read as broad level areas with smooth slopes between them.
static double SCN_base_level(double lat, double lon, const SCN_frame& f)
{
	double sw = 0.0, sh = 0.0;
	const double core2 = 4.0 * 4.0;
	for (int n = 0; n < SCN_base_count(); n++) {
		const SCN_base_pt& b = SCN_base_at(n);
		double dx = (b.lon - lon) * f.kx, dy = (b.lat - lat) * f.ky;
		double q = dx * dx + dy * dy + core2;
		double w = 1.0 / (q * sqrt(q));
		sw += w;
		sh += w * b.h;
	}
	return sh / sw;
}

// The tallest range profile over the ground level: each crest falls to the ground level at its
// half-width with a rounded top and foot.
// The point is first displaced by a smooth warp (wx, wy: about -1..1, scaled by each range's
// width) so that crests and feet wander instead of running straight. A broad shoulder of
// foothills half as wide again as the range carries a quarter of the rise.
static double SCN_ranges(double lat, double lon, const SCN_frame& f, double base, double wx,
                         double wy, double* relief, double* top)
{
	double e = base;
	*relief = 0.0;
	*top = base;
	for (int r = 0; r < SCN_range_count(); r++) {
		const SCN_range& g = SCN_range_at(r);
		double hw = g.half_width * 1.2;
		double foot = hw * 1.5;
		double qlat = lat + wy * 0.3 * hw / f.ky, qlon = lon + wx * 0.3 * hw / f.kx;
		double clat = foot / f.ky, clon = foot / f.kx;
		for (int s = 0; s + 1 < g.n; s++) {
			const SCN_ll& a = g.pt[s];
			const SCN_ll& b = g.pt[s + 1];
			if (qlat < std::min(a.lat, b.lat) - clat || qlat > std::max(a.lat, b.lat) + clat) continue;
			if (qlon < std::min(a.lon, b.lon) - clon || qlon > std::max(a.lon, b.lon) + clon) continue;
			double along;
			double d = SCN_seg_dist(0.0, 0.0, (a.lon - qlon) * f.kx, (a.lat - qlat) * f.ky,
			                        (b.lon - qlon) * f.kx, (b.lat - qlat) * f.ky, &along);
			if (d >= foot) continue;
			double crest = g.h[s] + (g.h[s + 1] - g.h[s]) * along;
			double t = std::min(d / hw, 1.0), u = d / foot;
			double p = std::max(1.0 - t * t * (3.0 - 2.0 * t), 0.25 * (1.0 - u * u * (3.0 - 2.0 * u)));
			double rise = (crest - base) * p;
			if (rise > *relief) *relief = rise;
			if (base + rise > e) e = base + rise;
			if (crest > *top) *top = crest;
		}
	}
	return e;
}

// Water class of a point on the Earth and its distance from the sea shore.
static int SCN_earth_water(double lat, double lon, const SCN_frame& f, double* coast,
                           int* lake)
{
	*lake = -1;
	bool land = SCN_inside(SCN_mainland(), lat, lon);
	double d = SCN_path_dist(SCN_mainland(), true, lat, lon, f, 3.0);
	for (int n = 0; n < SCN_island_count(); n++) {
		const SCN_path& p = SCN_island(n);
		if (!land && SCN_inside(p, lat, lon)) land = true;
		d = std::min(d, SCN_path_dist(p, true, lat, lon, f, 3.0));
	}
	*coast = d;
	if (!land) return 15;
	for (int n = 0; n < SCN_lake_count(); n++) {
		if (SCN_inside(SCN_lake_at(n).outline, lat, lon)) {
			*lake = n;
			return 14;
		}
	}
	return 0;
}

// Blends the runway ground of the airports into e: level at the field elevation within the
// flattened core around each runway, eased into the land around it. Near several airports each
// pulls with a weight that grows without bound at its core, so a core is always exact.
static double SCN_airports(int planet, const std::vector<SCN_airport>& apts, double lat,
                           double lon, const SCN_frame& f, double e, bool* near)
{
	// The core covers every vertex of a grid cell that a runway crosses; the blend eases
	// the slope out to the land around.
	double core = planet == 1 ? 1.45 : 0.95;
	double sum_w = 1.0, sum_h = e, core_h = 0.0;
	bool in_core = false;
	*near = false;
	for (const SCN_airport& a : apts) {
		double blend = a.blend, reach = core + blend;
		double best = 1e9;
		for (const SCN_runway& r : a.rwy) {
			double hw = r.half_width / 1000.0;
			double clat = (reach + hw) / f.ky + 0.2, clon = (reach + hw) / f.kx + 0.2;
			if (lat < std::min(r.lat0, r.lat1) - clat || lat > std::max(r.lat0, r.lat1) + clat) continue;
			if (lon < std::min(r.lon0, r.lon1) - clon || lon > std::max(r.lon0, r.lon1) + clon) continue;
			double d = SCN_seg_dist(0.0, 0.0, (r.lon0 - lon) * f.kx, (r.lat0 - lat) * f.ky,
			                        (r.lon1 - lon) * f.kx, (r.lat1 - lat) * f.ky, nullptr);
			best = std::min(best, d - hw);
		}
		if (best >= reach) continue;
		if (best < core + 0.4) *near = true;
		if (best <= core) {
			core_h = in_core ? std::min(core_h, a.elev) : a.elev;
			in_core = true;
			continue;
		}
		double s = 1.0 - SCN_smooth((best - core) / blend);
		double w = s / (1.0 - s + 1e-12);
		sum_w += w;
		sum_h += w * a.elev;
	}
	if (in_core) return core_h;
	return sum_h / sum_w;
}

static SCN_sample SCN_earth_sample(const std::vector<SCN_airport>& apts, double lat, double lon)
{
	SCN_sample s;
	SCN_frame f = SCN_frame_at(0, lat);
	int lake;
	s.water = SCN_earth_water(lat, lon, f, &s.coast, &lake);
	s.base = SCN_base_level(lat, lon, f);
	double nx, ny;
	SCN_noise_xy(0, lat, lon, &nx, &ny);
	double wx = SCN_fbm(nx / 25.0, ny / 25.0, 3, 5u) * 2.0, wy = SCN_fbm(nx / 25.0, ny / 25.0, 3, 7u) * 2.0;
	double top;
	double e = SCN_ranges(lat, lon, f, s.base, wx, wy, &s.relief, &top);

	// Gentle swells on the plains, growing with the plateau's height; spurs and ravines on
	// the ranges in proportion to their rise.
	e += SCN_fbm(nx / 14.0, ny / 14.0, 4, 11u) * (4.0 + 0.03 * fabs(s.base));
	e += s.relief * (0.30 * SCN_fbm(nx / 7.0, ny / 7.0, 5, 23u) +
	                 0.18 * SCN_ridged(nx / 3.5, ny / 3.5, 5, 37u));
	// Scattered buttes and small ranges on the desert plains and the hill country.
	if (s.base > 0.0) {
		// Stretched along north-west to south-east, the grain of the desert ranges.
		double ax = (nx * 0.819 + ny * 0.574) / 30.0, ay = (-nx * 0.574 + ny * 0.819) / 11.0;
		double hill = SCN_fbm(ax, ay, 4, 51u) - 0.25;
		if (hill > 0.0) {
			double k = SCN_inside(SCN_desert(), lat, lon) ? 1400.0 : 600.0 * SCN_smooth((s.base - 150.0) / 200.0);
			e += k * pow(hill, 1.2) * (1.0 + 0.6 * SCN_ridged(nx / 2.5, ny / 2.5, 4, 53u));
		}
	}
	// No summit stands more than a few tens of metres above its range's authored crest.
	if (s.relief > 0.0 && e > top) e = top + 30.0 * (1.0 - exp(-(e - top) / 30.0));

	if (s.water == 0) {
		// The land falls to the shore over the last stretch; no land below the sea near it.
		if (s.coast < 1.2 && e > 1.0) e = 1.0 + (e - 1.0) * SCN_smooth(s.coast / 1.2);
		if (s.base >= 0.0 || s.coast < 3.0) e = std::max(e, 1.0);
		// The shore of each lake stands at least a metre above its water.
		for (int n = 0; n < SCN_lake_count(); n++) {
			const SCN_lake& k = SCN_lake_at(n);
			double dl = SCN_path_dist(k.outline, true, lat, lon, f, 2.0);
			if (dl >= 2.0) continue;
			double lift = k.level + 1.0 + 8.0 * dl - e;
			if (lift > 0.0) e += lift * (1.0 - SCN_smooth(dl - 1.0));
		}
	} else if (s.water == 14) {
		e = SCN_lake_at(lake).level;
	} else {
		e = 0.0;
	}

	bool near;
	double ea = SCN_airports(0, apts, lat, lon, f, e, &near);
	s.apt = near;
	if (near && s.water) {
		// An airport's ground is always land, level with its field.
		s.water = 0;
	}
	s.e = s.water ? e : ea;
	return s;
}

// ------------------------------------------------------------------ Mars

// Bowl-shaped craters scattered by the hash over a half-degree lattice: the depth they add.
static double SCN_mars_small_craters(double lat, double lon, const SCN_frame& f, double* rim)
{
	double add = 0.0;
	*rim = 0.0;
	int ia = (int)floor(lat * 2.0), io = (int)floor(lon * 2.0);
	for (int a = ia - 1; a <= ia + 1; a++) {
		for (int o = io - 1; o <= io + 1; o++) {
			for (int k = 0; k < 2; k++) {
				uint32_t seed = 500u + (uint32_t)k * 7u;
				double clat = (a + 0.5 + 0.5 * SCN_lattice(a, o, seed)) * 0.5;
				double clon = (o + 0.5 + 0.5 * SCN_lattice(a, o, seed + 1u)) * 0.5;
				double r = 3.0 + 5.0 * (0.5 + 0.5 * SCN_lattice(a, o, seed + 2u));
				double dx = (clon - lon) * f.kx, dy = (clat - lat) * f.ky;
				double d = sqrt(dx * dx + dy * dy) / r;
				double depth = r * 40.0;
				if (d < 1.0) {
					add += -depth * (1.0 - d * d) + depth * 0.25;
					*rim = std::max(*rim, d);
				} else if (d < 2.0) {
					double t = (d - 1.0);
					add += depth * 0.25 * (1.0 - t) * (1.0 - t);
					if (d < 1.3) *rim = std::max(*rim, 1.0);
				}
			}
		}
	}
	return add;
}

static SCN_sample SCN_mars_sample(const std::vector<SCN_airport>& apts, double lat, double lon)
{
	SCN_sample s;
	SCN_frame f = SCN_frame_at(1, lat);
	const SCN_mars_crater& g = SCN_gale();
	s.water = 0;
	s.coast = 99.0;
	// Highlands to the south, lowlands to the north.
	s.base = -2800.0 - 700.0 * (lat - g.lat);
	double dx = (lon - g.lon) * f.kx, dy = (lat - g.lat) * f.ky;
	double r = sqrt(dx * dx + dy * dy) / g.radius_km;
	double rim_top = s.base + g.rim_rise;
	double e;
	if (r < 1.0) {
		double t = r * r * r * r;
		e = g.floor + (rim_top - g.floor) * t;
	} else {
		double t = (r - 1.0) * g.radius_km / 25.0;
		e = s.base + g.rim_rise * exp(-t * t);
	}
	double mx = (lon - g.mound_lon) * f.kx, my = (lat - g.mound_lat) * f.ky;
	double m = sqrt(mx * mx + my * my) / g.mound_radius_km;
	double mound = m < 1.0 ? g.mound_rise * (1.0 - m * m * (3.0 - 2.0 * m)) : 0.0;
	e += mound;
	// Steep ground: the crater's wall and rim, and the mound.
	double wall = (r - 1.0) / 0.15;
	s.relief = g.rim_rise * exp(-wall * wall) + mound;
	double rim;
	e += SCN_mars_small_craters(lat, lon, f, &rim);
	if (rim > 0.85) s.relief = std::max(s.relief, 400.0);

	double nx, ny;
	SCN_noise_xy(1, lat, lon, &nx, &ny);
	e += 60.0 * SCN_fbm(nx / 10.0, ny / 10.0, 5, 71u);
	e += (s.relief * 0.08 + 20.0) * SCN_ridged(nx / 5.0, ny / 5.0, 4, 83u);

	bool near;
	s.e = SCN_airports(1, apts, lat, lon, f, e, &near);
	s.apt = near;
	return s;
}

static SCN_sample SCN_sample_at(int planet, const std::vector<SCN_airport>& apts, double lat,
                                double lon)
{
	return planet == 1 ? SCN_mars_sample(apts, lat, lon) : SCN_earth_sample(apts, lat, lon);
}

double SCN_elevation(int planet, const std::vector<SCN_airport>& apts, double lat, double lon,
                     int* water)
{
	SCN_sample s = SCN_sample_at(planet, apts, lat, lon);
	if (water) *water = s.water;
	return s.e;
}

// ------------------------------------------------------------------ land use

// Land-use classes of the land-use table.
enum {
	LU_URBAN = 1, LU_GRASS_DRY = 2, LU_FARM_GREEN = 3, LU_FARM_BROWN = 4, LU_CONIFER = 6,
	LU_SHRUB = 8, LU_SAND = 10, LU_DESERT_ROCK = 11, LU_ROCK = 12, LU_BEACH = 17,
	LU_MARS_DUST = 28, LU_MARS_ROCK = 29
};

static bool SCN_in_any(int (*count)(), const SCN_path& (*at)(int), double lat, double lon)
{
	for (int n = 0; n < count(); n++)
		if (SCN_inside(at(n), lat, lon)) return true;
	return false;
}

// The class of a land vertex on the Earth from its sample and the ground's slope.
static int SCN_earth_landuse(const SCN_sample& s, double slope, double lat, double lon)
{
	if (s.water) return s.water;
	double nx, ny;
	SCN_noise_xy(0, lat, lon, &nx, &ny);
	double patch = SCN_fbm(nx / 3.0, ny / 3.0, 3, 211u);
	double rise = s.e - s.base;
	if (s.coast < 0.45 && s.e < 15.0 && !s.apt) return LU_BEACH;
	if (s.e > 3050.0) return LU_ROCK;
	bool urban = SCN_in_any(SCN_urban_count, SCN_urban, lat, lon);
	if (urban && slope < 0.10 && rise < 120.0 && s.e < 1300.0) return LU_URBAN;
	bool desert = SCN_inside(SCN_desert(), lat, lon);
	if (s.e > (desert ? 1950.0 : 1600.0) + 150.0 * patch) return LU_CONIFER;
	if (slope < 0.04 && SCN_in_any(SCN_farm_count, SCN_farm, lat, lon)) {
		// Fields in blocks of about two kilometres, most of them green.
		double blk = SCN_lattice((int64_t)floor(nx / 1.8), (int64_t)floor(ny / 1.8), 307u);
		return blk > 0.4 ? LU_FARM_BROWN : LU_FARM_GREEN;
	}
	if (desert) {
		if (slope > 0.10 || rise > 150.0 || patch > 0.45) return LU_DESERT_ROCK;
		return LU_SAND;
	}
	if (slope > 0.07 || rise > 60.0) return patch > 0.5 ? LU_GRASS_DRY : LU_SHRUB;
	return patch > 0.35 ? LU_SHRUB : LU_GRASS_DRY;
}

static int SCN_mars_landuse(const SCN_sample& s, double slope, double lat, double lon)
{
	double nx, ny;
	SCN_noise_xy(1, lat, lon, &nx, &ny);
	double patch = SCN_fbm(nx / 6.0, ny / 6.0, 3, 401u);
	if (s.apt) return LU_MARS_DUST;
	if (slope > 0.06 || s.relief > 300.0 || patch > 0.45) return LU_MARS_ROCK;
	return LU_MARS_DUST;
}

// ------------------------------------------------------------------ lines

// Appends the parts of a route inside the tile as chains: a route that leaves the tile ends its
// chain on the tile's edge and starts a new one where it comes back.
static void SCN_clip_route(const SCN_path& r, int tile_lat, int tile_lon,
                           std::vector<SCN_chain>* out)
{
	double la0 = tile_lat, la1 = tile_lat + 1.0, lo0 = tile_lon, lo1 = tile_lon + 1.0;
	SCN_chain cur;
	auto flush = [&]() {
		if (cur.lat.size() >= 2) out->push_back(cur);
		cur = SCN_chain();
	};
	auto add = [&](double lat, double lon) {
		lat = std::clamp(lat, la0, la1);
		lon = std::clamp(lon, lo0, lo1);
		if (!cur.lat.empty() && fabs(cur.lat.back() - lat) < 1e-9 && fabs(cur.lon.back() - lon) < 1e-9)
			return;
		cur.lat.push_back(lat);
		cur.lon.push_back(lon);
	};
	for (int s = 0; s + 1 < r.n; s++) {
		const SCN_ll& a = r.pt[s];
		const SCN_ll& b = r.pt[s + 1];
		// Liang-Barsky clipping of the segment to the tile.
		double t0 = 0.0, t1 = 1.0;
		double dla = b.lat - a.lat, dlo = b.lon - a.lon;
		double p[4] = {-dlo, dlo, -dla, dla};
		double q[4] = {a.lon - lo0, lo1 - a.lon, a.lat - la0, la1 - a.lat};
		bool keep = true;
		for (int k = 0; k < 4 && keep; k++) {
			if (p[k] == 0.0) {
				if (q[k] < 0.0) keep = false;
			} else {
				double t = q[k] / p[k];
				if (p[k] < 0.0) t0 = std::max(t0, t);
				else t1 = std::min(t1, t);
			}
		}
		if (!keep || t0 > t1) {
			flush();
			continue;
		}
		if (t0 > 0.0) flush();
		add(a.lat + t0 * dla, a.lon + t0 * dlo);
		add(a.lat + t1 * dla, a.lon + t1 * dlo);
		if (t1 < 1.0) flush();
	}
	flush();
}

// ------------------------------------------------------------------ tiles

void SCN_make_tile(int planet, const std::vector<SCN_airport>& apts, int tile_lat, int tile_lon,
                   SCN_tile* out)
{
	int imax = planet == 1 ? 64 : 150, jmax = planet == 1 ? 64 : 200;
	out->tile_lat = tile_lat;
	out->tile_lon = tile_lon;
	out->imax = imax;
	out->jmax = jmax;
	// Samples with one vertex of margin all round, so the slope at the tile's edge is the
	// same as the neighbouring tile finds for the vertex they share.
	int ni = imax + 3, nj = jmax + 3;
	std::vector<SCN_sample> g((size_t)ni * nj);
	for (int j = 0; j < nj; j++)
		for (int i = 0; i < ni; i++)
			g[(size_t)j * ni + i] = SCN_sample_at(planet, apts, tile_lat + (double)(j - 1) / jmax,
			                                      tile_lon + (double)(i - 1) / imax);

	double deg = SCN_deg_len(planet);
	out->elev.assign((size_t)(imax + 1) * (jmax + 1), 0.0f);
	out->landuse.assign((size_t)(imax + 1) * (jmax + 1), 0);
	for (int j = 0; j <= jmax; j++) {
		double lat = tile_lat + (double)j / jmax;
		double step_x = 2.0 / imax * deg * cos(lat * SCN_PI / 180.0), step_y = 2.0 / jmax * deg;
		for (int i = 0; i <= imax; i++) {
			double lon = tile_lon + (double)i / imax;
			const SCN_sample& s = g[(size_t)(j + 1) * ni + (i + 1)];
			double gx = (g[(size_t)(j + 1) * ni + i + 2].e - g[(size_t)(j + 1) * ni + i].e) / step_x;
			double gy = (g[(size_t)(j + 2) * ni + i + 1].e - g[(size_t)j * ni + i + 1].e) / step_y;
			double slope = sqrt(gx * gx + gy * gy);
			size_t v = (size_t)j * (imax + 1) + i;
			out->elev[v] = (float)s.e;
			out->landuse[v] = planet == 1 ? SCN_mars_landuse(s, slope, lat, lon)
			                              : SCN_earth_landuse(s, slope, lat, lon);
		}
	}
	for (int k = 0; k < 6; k++) out->lines[k].clear();
	if (planet == 0) {
		for (int n = 0; n < SCN_route_count(); n++) {
			const SCN_route& r = SCN_route_at(n);
			SCN_clip_route(r.route, tile_lat, tile_lon, &out->lines[r.list]);
		}
	}
}

bool SCN_tile_is_open_sea(const SCN_tile& t)
{
	for (int k = 0; k < 6; k++)
		if (!t.lines[k].empty()) return false;
	for (int lu : t.landuse)
		if (lu != 15) return false;
	return true;
}

std::vector<std::pair<int, int>> SCN_tile_list(int planet)
{
	std::vector<std::pair<int, int>> v;
	if (planet == 1) {
		for (int lat = -9; lat <= -2; lat++)
			for (int lon = 134; lon <= 141; lon++) v.push_back({lat, lon});
	} else {
		for (int lat = 32; lat <= 35; lat++)
			for (int lon = -121; lon <= -115; lon++) v.push_back({lat, lon});
	}
	return v;
}
