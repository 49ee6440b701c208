// The default scenery as installed, read back through the tile reader: every shipped tile of
// both planets loads without a notice and holds land of plausible heights, and the runways of
// the shipped airports lie on flat ground at their field elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "framework/hl_types.h"
#include "support/region_support.h"
#include "world/INITNAV.h"
#include "world/INITNAV_tile.h"
#include "world/IO_apt.h"
#include "world/REGION.h"

namespace fs = std::filesystem;

namespace {

using Tile = std::pair<int, int>;  // south edge, west edge

// The tiles the installation ships for the planet, by their file names ("+34-118.env").
std::set<Tile> ShippedTiles(const fs::path& folder)
{
	std::set<Tile> tiles;
	std::error_code ec;
	for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
		if (it->path().extension() != ".env") continue;
		int lat = 0, lon = 0;
		char tail = 0;
		if (std::sscanf(it->path().filename().c_str(), "%d%d.en%c", &lat, &lon, &tail) == 3)
			tiles.insert({lat, lon});
	}
	return tiles;
}

struct Band {
	int planet;
	const char* folder;
	size_t tiles;        // how many the generator ships
	double lo, hi;       // heights the terrain keeps to, metres
	double min_land;     // share of land vertices every tile holds at least
};

void PrintTo(const Band& b, std::ostream* os) { *os << b.folder; }

// The land-use codes the installed table names (lines after its five header lines: a word, the
// code, the texture folder).
std::set<int> TableCodes(const fs::path& table)
{
	std::set<int> codes;
	std::ifstream in(table);
	std::string line;
	for (int n = 0; std::getline(in, line); n++) {
		if (n < 5) continue;
		std::istringstream words(line);
		std::string word;
		int code = -1;
		if (words >> word >> code) codes.insert(code);
	}
	return codes;
}

class InstalledTiles : public RegionTest, public ::testing::WithParamInterface<Band> {
protected:
	void SetUp() override
	{
		RegionTest::SetUp();
		inst_ = std::string(VL_INSTALL_DIR) + "/";
		HL_set_paths(inst_);
		// Left by the tests that refuse tiles on purpose.
		TILE_refused_reason.clear();
		TILE_refused_path.clear();
	}
	std::string inst_;
};

// Loads regions until every shipped tile has been read once, checking each tile in its region.
TEST_P(InstalledTiles, EveryTileLoadsWithoutANoticeWithPlausibleGround)
{
	const Band& b = GetParam();
	std::set<Tile> left = ShippedTiles(fs::path(inst_) / "Resources" / b.folder);
	if (left.empty()) GTEST_SKIP() << "no assembled installation";
	EXPECT_EQ(left.size(), b.tiles);

	set_planet_specs(b.planet);
	ASSERT_EQ(IO_apt(0, ""), 1);
	const int p = b.planet;
	int loads = 0, runways = 0;
	std::set<int> used;  // land-use codes of the shipped tiles (custom textures aside)
	while (!left.empty()) {
		Tile corner = *left.begin();
		LoadAt((float)corner.first, (float)corner.second);
		ASSERT_LT(++loads, 40) << "regions do not cover the tiles";
		EXPECT_EQ(g_alert_count, 0) << g_last_alert.lines[0] << " " << g_last_alert.lines[1];
		EXPECT_EQ(TILE_refused_reason, "") << TILE_refused_path;

		for (int r = 0; r < lat_secs[p]; r++)
			for (int c = 0; c < lon_secs[p]; c++) {
				Tile t{corner.first + r, corner.second + c};
				if (!left.erase(t)) continue;
				SCOPED_TRACE(std::to_string(t.first) + " " + std::to_string(t.second));
				int land = 0, count = 0;
				double lo = 1e9, hi = -1e9;
				for (int i = c * file_imax[p]; i <= (c + 1) * file_imax[p]; i++)
					for (int j = r * file_jmax[p]; j <= (r + 1) * file_jmax[p]; j++) {
						double e = VertexElevation(i, j);
						ASSERT_TRUE(std::isfinite(e)) << i << " " << j;
						lo = std::fmin(lo, e);
						hi = std::fmax(hi, e);
						land += landuse[i][j] != 14 && landuse[i][j] != 15;
						if (landuse[i][j] < 1000) used.insert(landuse[i][j]);
						count++;
					}
				EXPECT_GE(lo, b.lo);
				EXPECT_LE(hi, b.hi);
				EXPECT_GT(hi - lo, 10.0) << "flat as the sea reset: the tile was not read";
				EXPECT_GE((double)land / count, b.min_land);
			}

		// Every land runway of the region, at its centre and its four corners: the vertex
		// nearest lies at the field elevation, and the cell holding the point is airport ground
		// (a runway end out over the land around would be drawn hanging or buried).
		for (const vec_apt_struct& a : vec_apt) {
			if (a.apt_type != 1) continue;
			for (const vec_rwy_struct& w : a.rwy) {
				if (w.num_str[0] == 'x' || w.num_str[0] == 'H') continue;
				const double m_lat = 1.0 / 111120.0, m_lon = m_lat / std::cos(w.lat * M_PI / 180.0);
				const double along[2] = {std::sin(w.psi_true * M_PI / 180.0), std::cos(w.psi_true * M_PI / 180.0)};
				const double points[5][2] = {{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};  // along, across
				for (const auto& q : points) {
					double east = q[0] * 0.5 * w.len * along[0] + q[1] * 0.5 * w.width * along[1];
					double north = q[0] * 0.5 * w.len * along[1] - q[1] * 0.5 * w.width * along[0];
					double fi = (w.lon + east * m_lon - env.lon_wes) * file_imax[p];
					double fj = (w.lat + north * m_lat - env.lat_sou) * file_jmax[p];
					if (fi < 1 || fj < 1 || fi > regn_imax[p] - 1 || fj > regn_jmax[p] - 1) continue;
					SCOPED_TRACE(std::string(a.apt_id) + " runway " + std::string(w.num_str, 3) + " point " +
					             std::to_string(q[0]) + " " + std::to_string(q[1]));
					int i = (int)std::lround(fi), j = (int)std::lround(fj);
					EXPECT_NEAR(VertexElevation(i, j), a.h, 1.0);
					EXPECT_NE(landuse[i][j], 15);
					EXPECT_EQ(is_apt[(int)fi][(int)fj], 1) << "the cell of the point";
				}
				runways++;
			}
		}
	}
	EXPECT_GT(runways, 0);

	// Every land use of the tiles is named in the land-use table: an unnamed one would be drawn
	// with the table's first texture (water) instead of its own.
	std::set<int> named = TableCodes(fs::path(inst_) / "Resources" / "bitmaps" / "terrain" / "land_use.txt");
	ASSERT_FALSE(named.empty());
	for (int code : used) EXPECT_TRUE(named.count(code)) << "land use " << code << " is not in the table";
}

// Earth: from the Coachella valley and the Salton Sea below sea level to the high ranges, with
// coast tiles that are part sea and island tiles that are nearly all sea. Mars: dust and rock everywhere, from a deep basin to a high
// volcano's flank.
INSTANTIATE_TEST_SUITE_P(BothPlanets, InstalledTiles,
                         ::testing::Values(Band{0, "Earth nav data", 26, -90.0, 3600.0, 0.005},
                                           Band{1, "Mars nav data", 64, -9000.0, 22000.0, 0.99}),
                         [](const ::testing::TestParamInfo<Band>& i) {
	                         return std::string(i.param.planet ? "Mars" : "Earth");
                         });

}  // namespace
