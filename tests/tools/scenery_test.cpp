// The default scenery generator: the terrain model's heights, water and land use, the runway
// ground of every shipped airport, and tiles that come out byte for byte the same on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <cstring>

#include "framework/hl_math_fun.h"
#include "tools/scenery/scen_model.h"
#include "tools/scenery/scen_write.h"

namespace fs = std::filesystem;

// Checks the scenery generator at two levels: the model's answers for height, water and land use
// at known places, and the tile files written from it. Each test loads the shipped airports
// through scn_airports and passes that list to the SCN calls. scn_cells_under works out
// independently which lattice cells a runway touches, and both the model check and the
// written-tile check walk those cells. Its lattice must therefore match the tiles' own: 150 by 200
// steps a degree on Earth, 64 by 64 on Mars. A failed airport read is recorded without stopping
// the test, so later failures may stem from it.
static std::vector<SCN_airport> scn_airports(int planet)
{
	std::string path = std::string(VL_SOURCE_DIR) + "/kit/Resources/" +
	                   (planet == 1 ? "Mars nav data" : "Earth nav data") + "/apt.dat";
	std::vector<SCN_airport> apts;
	std::string why;
	EXPECT_TRUE(SCN_read_airports(path, planet, &apts, &why)) << why;
	return apts;
}

static const SCN_airport* scn_find(const std::vector<SCN_airport>& apts, const std::string& id)
{
	for (const SCN_airport& a : apts)
		if (a.id == id) return &a;
	return nullptr;
}

// The highest point of the model in a small window around a summit.
static double scn_peak(const std::vector<SCN_airport>& apts, double lat, double lon)
{
	// The 25 by 25 samples reach 0.06 degrees of latitude and 0.072 of longitude from the centre,
	// so a modelled summit slightly off its listed position is still found.
	double best = -1e9;
	for (int a = -12; a <= 12; a++)
		for (int o = -12; o <= 12; o++)
			best = std::max(best, SCN_elevation(0, apts, lat + a * 0.005, lon + o * 0.006, nullptr));
	return best;
}

TEST(SceneryModel, HeightsOfBasinsPlateausRangesAndTheSaltonSea)
{
	std::vector<SCN_airport> apts = scn_airports(0);
	struct Case {
		const char* where;
		double lat, lon, lo, hi;
	} cases[] = {
		{"Los Angeles basin, south", 33.90, -118.25, 1.0, 80.0},
		{"Los Angeles basin, Long Beach", 33.85, -118.15, 1.0, 60.0},
		{"Los Angeles basin, downtown", 34.04, -118.25, 20.0, 160.0},
		{"Inland Empire, Fontana", 34.09, -117.45, 300.0, 500.0},
		{"Inland Empire, Moreno Valley", 33.93, -117.22, 300.0, 500.0},
		{"Inland Empire, Perris", 33.78, -117.23, 300.0, 500.0},
		{"Mojave, Victorville", 34.60, -117.30, 700.0, 1000.0},
		{"Mojave, Kramer", 34.80, -117.60, 700.0, 1000.0},
		{"Mojave, Rosamond", 34.85, -118.05, 700.0, 1000.0},
		{"Mojave, Helendale", 34.75, -117.25, 700.0, 1000.0},
		{"Coachella valley, Thermal", 33.60, -116.12, -80.0, -1.0},
		{"Salton Sea", 33.30, -115.85, -75.0, -60.0},
		{"Imperial valley", 33.00, -115.58, -60.0, -1.0},
	};
	// Both bounds matter: the Coachella and Imperial valley cases have negative upper limits, so
	// dry land clamped to sea level would fail.
	for (const Case& c : cases) {
		double e = SCN_elevation(0, apts, c.lat, c.lon, nullptr);
		EXPECT_GE(e, c.lo) << c.where;
		EXPECT_LE(e, c.hi) << c.where;
	}
	int water = 0;
	SCN_elevation(0, apts, 33.30, -115.85, &water);
	EXPECT_EQ(water, 14) << "the Salton Sea is a lake";

	struct Peak {
		const char* name;
		double lat, lon;
	} peaks[] = {{"San Gabriel range (Mt San Antonio)", 34.289, -117.646},
	             {"San Bernardino range (San Gorgonio)", 34.099, -116.825}};
	for (const Peak& p : peaks) {
		double top = scn_peak(apts, p.lat, p.lon);
		EXPECT_GE(top, 3000.0) << p.name;
		EXPECT_LE(top, 3600.0) << p.name;
	}
}

TEST(SceneryModel, CoastSeaAndIslands)
{
	std::vector<SCN_airport> apts = scn_airports(0);
	struct Case {
		const char* where;
		double lat, lon;
		int water;
	} cases[] = {
		{"west of KLAX, Santa Monica Bay", 33.94, -118.48, 15},
		{"Santa Monica Bay", 33.90, -118.55, 15},
		{"KLAX", 33.94, -118.41, 0},
		{"Palos Verdes hills", 33.76, -118.36, 0},
		{"off Palos Verdes", 33.74, -118.45, 15},
		{"Santa Catalina island", 33.40, -118.42, 0},
		{"between the mainland and Catalina", 33.55, -118.30, 15},
		{"San Clemente island", 32.92, -118.48, 0},
		{"Santa Cruz island", 34.01, -119.75, 0},
		{"Orange County coast, offshore", 33.55, -117.85, 15},
		{"Irvine", 33.68, -117.80, 0},
		{"San Diego Bay", 32.68, -117.15, 15},
		{"off Point Loma", 32.70, -117.30, 15},
		{"Mojave", 34.80, -117.60, 0},
	};
	for (const Case& c : cases) {
		// Starting from -1, which no case expects, makes the check fail if the model leaves the
		// water class unset.
		int water = -1;
		double e = SCN_elevation(0, apts, c.lat, c.lon, &water);
		EXPECT_EQ(water, c.water) << c.where;
		// Class 15 must be exactly at zero, while dry points in this table must reach at least 1,
		// so the two stay apart after rounding to whole metres.
		if (c.water == 15) EXPECT_EQ(e, 0.0) << c.where;
		if (c.water == 0) EXPECT_GE(e, 1.0) << c.where;
	}
	// The Palos Verdes hills rise well above the basin around them.
	EXPECT_GT(scn_peak(apts, 33.746, -118.335), 300.0);
}

// The cells that the runway-ground step of the reader flattens for a runway: the cell's box
// widened by half the runway's width overlaps the runway's axis in both coordinates.
struct scn_cell {
	int i, j;  // global lattice: vertex (i, j) at longitude i / imax, latitude j / jmax
};
// Works in a flat plane centred on the runway, x growing east and z growing south, and tests each
// nearby cell against the axis. Cells are returned by their south-west vertex.
static std::vector<scn_cell> scn_cells_under(int planet, const SCN_runway& r)
{
	int imax = planet == 1 ? 64 : 150, jmax = planet == 1 ? 64 : 200;
	double deg = SCN_deg_len(planet);
	double clat = (r.lat0 + r.lat1) * 0.5, clon = (r.lon0 + r.lon1) * 0.5;
	double kx = deg * cos(clat * M_PI / 180.0), kz = -deg;
	auto x_of = [&](double lon) { return (lon - clon) * kx; };
	auto z_of = [&](double lat) { return (lat - clat) * kz; };
	// Keeps the divisors below at least 1 in size with their sign: a due-north runway has an x
	// difference of 0, which becomes 1, and -0.4 becomes -1.
	auto push_out = [](double q) { return (q < -1.0 || q > 1.0) ? q : (q < 0.0 ? -1.0 : 1.0); };
	double xa = x_of(r.lon0), za = z_of(r.lat0), xb = x_of(r.lon1), zb = z_of(r.lat1);
	double dx = push_out(xb - xa), dz = push_out(zb - za), w = r.half_width;
	double len = std::hypot(xb - xa, zb - za);
	// The search radius in cells, measured in latitude steps: a runway 5.4 steps long gives 5 + 3
	// = 8 cells each way from its centre.
	int n = (int)(len / (deg / jmax)) + 3;
	// floor, not a plain cast, because western longitudes are negative: -17640.45 belongs to cell
	// -17641, and truncation would pick -17640.
	int ic = (int)floor(clon * imax), jc = (int)floor(clat * jmax);
	std::vector<scn_cell> out;
	for (int i = ic - n; i <= ic + n; i++) {
		for (int j = jc - n; j <= jc + n; j++) {
			double xw = x_of((double)i / imax), xe = x_of((double)(i + 1) / imax);
			double zs = z_of((double)j / jmax), zn = z_of((double)(j + 1) / jmax);
			// The fractions of the axis, 0 at one end and 1 at the other, where it crosses the
			// widened box's sides. Since z grows south, the northern side zn is the smaller value
			// and takes the minus w.
			double tx0 = (xw - w - xa) / dx, tx1 = (xe + w - xa) / dx;
			double tz0 = (zn - w - za) / dz, tz1 = (zs + w - za) / dz;
			// The x span, the z span and the runway's own 0 to 1 must overlap pairwise; three
			// intervals on a line that do so share a common point, so the axis really enters the
			// box. Touching alone does not count.
			bool under = std::min(tx0, tx1) < 1.0 && std::max(tx0, tx1) > 0.0 &&
			             std::min(tz0, tz1) < 1.0 && std::max(tz0, tz1) > 0.0 &&
			             std::min(std::max(tx0, tx1), std::max(tz0, tz1)) >
			                 std::max(std::min(tx0, tx1), std::min(tz0, tz1));
			if (under) out.push_back({i, j});
		}
	}
	return out;
}

static void scn_check_runway_ground(int planet)
{
	std::vector<SCN_airport> apts = scn_airports(planet);
	int imax = planet == 1 ? 64 : 150, jmax = planet == 1 ? 64 : 200;
	std::vector<std::pair<int, int>> tiles = SCN_tile_list(planet);
	// Tiles are keyed by their south-west corner in whole degrees, hence the floor in the lookup
	// below.
	std::set<std::pair<int, int>> covered(tiles.begin(), tiles.end());
	int checked = 0;
	for (const SCN_airport& a : apts) {
		const SCN_runway& r0 = a.rwy.at(0);
		double clat = (r0.lat0 + r0.lat1) * 0.5, clon = (r0.lon0 + r0.lon1) * 0.5;
		if (!covered.count({(int)floor(clat), (int)floor(clon)})) {
			// Only the Mars airports far from the default region have no scenery.
			EXPECT_EQ(planet, 1) << a.id << " has no tile";
			continue;
		}
		int water = -1;
		SCN_elevation(planet, apts, clat, clon, &water);
		EXPECT_EQ(water, 0) << a.id << " stands on land";
		for (const SCN_runway& r : a.rwy) {
			std::vector<scn_cell> cells = scn_cells_under(planet, r);
			EXPECT_FALSE(cells.empty()) << a.id;
			for (const scn_cell& c : cells) {
				for (int k = 0; k < 4; k++) {
					// Bit 0 of k steps east and bit 1 steps north, so k = 3 is the north-east
					// corner. Corners shared by neighbouring cells are checked and counted again.
					int i = c.i + (k & 1), j = c.j + (k >> 1);
					double e = SCN_elevation(planet, apts, (double)j / jmax, (double)i / imax, &water);
					// What the tile keeps: whole metres after rounding.
					EXPECT_NEAR(floor(e + 0.5), a.elev, 1.0) << a.id << " vertex " << i << "," << j;
					EXPECT_EQ(water, 0) << a.id;
					checked++;
				}
			}
		}
	}
	// Guards against a pass in which nearly every airport or cell was skipped.
	EXPECT_GT(checked, planet == 1 ? 20 : 1000);
}

TEST(SceneryModel, RunwayGroundOfEveryShippedAirportLiesAtItsElevation)
{
	scn_check_runway_ground(0);
	scn_check_runway_ground(1);
}

TEST(SceneryModel, LandUseOfTheTiles)
{
	std::vector<SCN_airport> apts = scn_airports(0);
	struct Case {
		const char* where;
		double lat, lon;
		std::set<int> classes;
	} cases[] = {
		{"Los Angeles basin", 33.95, -118.25, {1}},
		{"Ontario", 34.03, -117.50, {1}},
		{"San Gorgonio's flank", 34.12, -116.90, {6, 12}},
		{"Mojave", 34.80, -117.60, {10, 11}},
		{"Imperial valley farms", 32.95, -115.50, {3, 4}},
		{"Santa Monica Bay", 33.90, -118.55, {15}},
		{"Salton Sea", 33.30, -115.85, {14}},
	};
	for (const Case& c : cases) {
		SCN_tile t;
		SCN_make_tile(0, apts, (int)floor(c.lat), (int)floor(c.lon), &t);
		// Nearest vertex within the tile: latitude 33.95 in tile 33 with jmax 200 gives j = 190.
		int i = (int)lround((c.lon - t.tile_lon) * t.imax), j = (int)lround((c.lat - t.tile_lat) * t.jmax);
		// Rows hold imax + 1 vertices because both the west and east edges are stored.
		int lu = t.landuse[(size_t)j * (t.imax + 1) + i];
		EXPECT_TRUE(c.classes.count(lu)) << c.where << " has class " << lu;
	}
	// A coastal tile has its beaches and lines; Mars is dust and rock only.
	SCN_tile t;
	SCN_make_tile(0, apts, 33, -119, &t);
	EXPECT_TRUE(std::count(t.landuse.begin(), t.landuse.end(), 17) > 0);
	EXPECT_FALSE(t.lines[0].empty());
	EXPECT_FALSE(t.lines[5].empty());
	std::vector<SCN_airport> mars = scn_airports(1);
	// The coastal tile object is reused, so the loop below also fails if any of its classes
	// survive the second call.
	SCN_make_tile(1, mars, -6, 137, &t);
	for (int lu : t.landuse) ASSERT_TRUE(lu == 28 || lu == 29) << lu;
}

TEST(SceneryModel, LinesStayInsideTheirTileAndEndOnItsEdge)
{
	std::vector<SCN_airport> apts = scn_airports(0);
	int chains = 0;
	for (auto tl : {std::make_pair(34, -118), std::make_pair(33, -117), std::make_pair(34, -117)}) {
		SCN_tile t;
		SCN_make_tile(0, apts, tl.first, tl.second, &t);
		for (int k = 0; k < 6; k++) {
			for (const SCN_chain& c : t.lines[k]) {
				ASSERT_GE(c.lat.size(), 2u);
				for (size_t p = 0; p < c.lat.size(); p++) {
					EXPECT_GE(c.lat[p], tl.first);
					// The limits are inclusive, as a chain may end exactly on the border with the
					// next tile.
					EXPECT_LE(c.lat[p], tl.first + 1.0);
					EXPECT_GE(c.lon[p], tl.second);
					EXPECT_LE(c.lon[p], tl.second + 1.0);
				}
				chains++;
			}
		}
	}
	EXPECT_GT(chains, 10);
}

// Reads a whole file.
static std::vector<unsigned char> scn_bytes(const fs::path& p)
{
	// A file that cannot be opened yields an empty vector, so callers must check the size before
	// comparing or indexing.
	std::ifstream in(p, std::ios::binary);
	return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

TEST(SceneryGenerator, TwoRunsGiveEqualBytes)
{
	fs::path root = fs::temp_directory_path() / ("vl_scenery_" + std::to_string(getpid()));
	std::vector<SCN_airport> earth = scn_airports(0), mars = scn_airports(1);
	std::string why;
	for (const char* run : {"a", "b"}) {
		// The return value counts the tiles written: two are asked for here and one is expected.
		EXPECT_EQ(SCN_write_tiles(0, earth, (root / run / "Earth").string(), {{34, -118}, {32, -121}}, &why), 1)
		    << why << " (the open-sea tile is left out)";
		EXPECT_EQ(SCN_write_tiles(1, mars, (root / run / "Mars").string(), {{-6, 137}}, &why), 1) << why;
	}
	struct File {
		const char* rel;
		// A 5-byte header plus 10 bytes a vertex: 5 + 10 * 151 * 201 = 303515 on Earth and 5 + 10
		// * 65 * 65 = 42255 on Mars. This minimum also stops two missing files from passing as
		// equal.
		size_t min_size;
	} files[] = {{"Earth/+30-120/+34-118.env", 303515}, {"Mars/-10+130/-06+137.env", 42255}};
	for (const File& f : files) {
		std::vector<unsigned char> a = scn_bytes(root / "a" / f.rel), b = scn_bytes(root / "b" / f.rel);
		EXPECT_GE(a.size(), f.min_size) << f.rel;
		EXPECT_TRUE(a == b) << f.rel;
		if (a.size() >= 5) {
			EXPECT_EQ(a[0], 'i');
			// The number is stored low byte first: 138 + 2 * 256 = 650.
			EXPECT_EQ(a[1] | (a[2] << 8), 650);
		}
	}
	EXPECT_FALSE(fs::exists(root / "a" / "Earth/+30-130/+32-121.env"));
	fs::remove_all(root);
}

// The written tile itself: decoded by hand, the runway ground and the sea around KLAX are
// what the model says, in whole metres.
TEST(SceneryGenerator, WrittenTilesHoldTheRunwayGroundAndTheSea)
{
	// A different stem from the other generator test keeps their folders apart when both run in
	// one process.
	fs::path root = fs::temp_directory_path() / ("vl_scenery_rwy_" + std::to_string(getpid()));
	std::vector<SCN_airport> apts = scn_airports(0);
	std::string why;
	std::vector<std::pair<int, int>> tiles = {{34, -118}, {33, -119}};
	ASSERT_EQ(SCN_write_tiles(0, apts, root.string(), tiles, &why), 2) << why;
	int checked = 0;
	for (auto tl : tiles) {
		std::string name;
		return_latlon_str_ENV(tl.first, tl.second, &name);
		std::vector<unsigned char> b = scn_bytes(root / name);
		// The vertex lambda indexes without a bounds check; its last vertex, (150, 200), ends at
		// byte 303514, so this size is just enough.
		ASSERT_GE(b.size(), 303515u);
		// Vertex (i, j) of the tile: location code, height high and low byte, state code.
		auto vertex = [&](int i, int j, int* ele, int* lu) {
			// Rows run west to east, 151 records each. The height is stored high byte first with
			// 10000 added, so -70 is held as 9930, bytes 38 and 202.
			const unsigned char* r = &b[5 + 10 * ((size_t)j * 151 + i)];
			*ele = r[4] * 256 + r[5] - 10000;
			int state;
			// Copied because the four bytes are not aligned for an int; the land-use class is the
			// remainder below 100000.
			memcpy(&state, r + 6, 4);
			*lu = state % 100000;
		};
		for (const SCN_airport& a : apts) {
			for (const SCN_runway& r : a.rwy) {
				for (const scn_cell& c : scn_cells_under(0, r)) {
					for (int k = 0; k < 4; k++) {
						// Turns the global index into one local to the tile: at longitude -117.6,
						// -17640 less -118 * 150 gives 60.
						int i = c.i + (k & 1) - tl.second * 150, j = c.j + (k >> 1) - tl.first * 200;
						// Skips runways outside this tile; indices 150 and 200 are kept because
						// the edge vertices are stored too.
						if (i < 0 || i > 150 || j < 0 || j > 200) continue;
						int ele, lu;
						vertex(i, j, &ele, &lu);
						EXPECT_NEAR(ele, a.elev, 1.0) << a.id;
						EXPECT_NE(lu, 15) << a.id;
						EXPECT_NE(lu, 14) << a.id;
						checked++;
					}
				}
			}
		}
		if (tl.first == 33) {
			// West of KLAX's runways (33.94 N, 118.41 W) lies Santa Monica Bay.
			int ele, lu;
			// This is vertex (78, 188): 0.52 * 150 and 0.94 * 200.
			vertex((int)lround((-118.48 + 119.0) * 150), (int)lround((33.94 - 33.0) * 200), &ele, &lu);
			EXPECT_EQ(lu, 15);
			EXPECT_EQ(ele, 0);
		}
	}
	EXPECT_GT(checked, 500);
	fs::remove_all(root);
}
