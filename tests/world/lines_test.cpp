// Runway ground and line features of a tile: flattening under runways, heliport platforms,
// roads cut at cell edges and diagonals, bridges, merged points, pylons and road cars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/GROUND_Y.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "support/region_support.h"
#include "world/INITNAV_lines.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_shift.h"
#include "world/REGION.h"
#include "world/RWY_OBJ.h"

namespace {

const char* kDefault = "Resources/Earth nav data/";

class TileGround : public RegionTest {
protected:
	// A flat tile at 34 N, 118 W (region corner there) of land use lu at ele metres.
	void Flat(float ele, int lu)
	{
		FlatTile(&tile_, 0, 34, -118, ele, lu);
	}
	void Load()
	{
		SaveTile(&tile_, kDefault);
		LoadAt(34.0f, -118.0f);
	}
	// The point at region cell (ci, cj) plus fractions of a cell.
	static DSN_tile_point At(float ci, float cj, float mark)
	{
		return {34.0f + cj / 200.0f, -118.0f + ci / 150.0f, mark};
	}
	DSN_tile tile_;
};

float CentreX(const vec_lin_struct& e) { return (e.data[0] + e.data[3]) * 0.5f; }
float CentreZ(const vec_lin_struct& e) { return (e.data[2] + e.data[5]) * 0.5f; }

// The local ground height under an entry's centre line.
float Ground(const vec_lin_struct& e)
{
	float vx, vy, vz;
	int i = 0, j = 0;
	return find_local_y(CentreX(e), CentreZ(e), &vx, &vy, &vz, &i, &j, 0);
}

TEST_F(TileGround, RunwayCellsLieAtFieldElevation)
{
	Flat(500.0f, 1);
	AddAirport("KAAA", 1, 300.0f, "09", 34.5f, -117.5f, 90.0f, 2000.0f, 45.0f);
	Load();
	EXPECT_NEAR(VertexElevation(75, 100), 300.0, 0.5);
	EXPECT_NEAR(VertexElevation(76, 100), 300.0, 0.5);
	EXPECT_EQ(is_apt[75][100], 1);
	EXPECT_EQ(landuse[75][100], 84);
	// Off the runway the ground and its urban class stay.
	EXPECT_NEAR(VertexElevation(75, 110), 500.0, 0.5);
	EXPECT_EQ(is_apt[75][110], 0);
	EXPECT_GE(landuse[75][110], 80);
	EXPECT_LE(landuse[75][110], 83);
}

// The pavement rows lie at the field elevation; the ground under them must too, on rough ground
// and for a runway turned off the grid's axes, blast pads and shoulders' edges included, so that
// the runway is drawn on the ground and the aircraft's pavement is its terrain.
TEST_F(TileGround, PavementRowsLieOnTheFlattenedGround)
{
	Flat(500.0f, 5);
	for (DSN_tile_vertex& v : tile_.vtx)
		v.ele = 500.0f + 40.0f * std::sin((float)(v.lon + 118.0) * 900.0f) + 30.0f * std::cos((float)(v.lat - 34.0) * 1100.0f);
	AddAirport("KAAA", 1, 480.0f, "06", 34.5f, -117.5f, 71.6f, 3048.0f, 61.0f);
	vec_apt[0].rwy[0].blast = 500.25f;  // 500 ft before the first end, 2,500 ft past the far one
	Load();
	// The pavement rows as the drawing has them (the region load here draws nothing).
	int vis = ren.ground_is_vis;
	ren.ground_is_vis = 1;
	vec_rwy_geo.clear();
	vec_apt[0].rwy[0].geo_ind = 0;
	set_up_runway_geo(0, 0, 0);
	ren.ground_is_vis = vis;
	const vec_rwy_struct& r = vec_apt[0].rwy[0];
	const std::vector<vec_rwy_pol_struct>& pol = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol;
	ASSERT_GT(pol.size(), 10u);
	float worst = 0.0f;
	for (size_t k = 0; k < pol.size(); k++)
		for (int s = 0; s < 2; s++) {
			const float* p = pol[k].xyz[s];
			float vx, vy, vz;
			int i = 0, j = 0;
			float g = find_local_y(p[0], p[2], &vx, &vy, &vz, &i, &j, 0);
			worst = std::fmax(worst, std::fabs(g - p[1]));
			EXPECT_NEAR(g, p[1], 0.05f) << "row " << k << " side " << s;
		}
	EXPECT_LT(worst, 0.05f);
}

TEST_F(TileGround, LowerAirportWinsWhereTwoOverlap)
{
	struct { float second_h, expect; } cases[] = {{200.0f, 200.0f}, {400.0f, 300.0f}};
	for (auto& c : cases) {
		vec_apt.clear();
		Flat(500.0f, 5);
		AddAirport("KAAA", 1, 300.0f, "09", 34.5f, -117.5f, 90.0f, 2000.0f, 45.0f);
		AddAirport("KBBB", 1, c.second_h, "18", 34.5f, -117.5f, 180.0f, 2000.0f, 45.0f);
		Load();
		EXPECT_NEAR(VertexElevation(75, 100), c.expect, 0.5) << c.second_h;
	}
}

TEST_F(TileGround, HeliportHighAboveGroundStandsOnAPlatform)
{
	struct { float above; bool platform; } cases[] = {{30.0f, true}, {20.0f, false}};
	for (auto& c : cases) {
		vec_apt.clear();
		Flat(500.0f, 5);
		AddAirport("H1", 17, 500.0f + c.above, "H1", 34.5f, -117.5f, 0.0f, 30.0f, 30.0f);
		Load();
		if (c.platform) {
			EXPECT_EQ(vec_apt[0].apt_type, 20);
			ASSERT_EQ(obs_lis.size(), 1u);
			EXPECT_EQ(obs_lis[0].typ, 105);
			EXPECT_EQ(obs_lis[0].basic_path, "HELIPAD SO GIVE EXACT HEIGHT!");
			EXPECT_NEAR(obs_lis[0].dh, 30.0f, 0.5f);
			EXPECT_NEAR(VertexElevation(75, 100), 500.0, 0.5);
			EXPECT_EQ(is_apt[75][100], 0);
		} else {
			EXPECT_EQ(vec_apt[0].apt_type, 17);
			EXPECT_TRUE(obs_lis.empty());
			EXPECT_NEAR(VertexElevation(75, 100), 520.0, 0.5);
			EXPECT_EQ(is_apt[75][100], 1);
		}
	}
}

TEST_F(TileGround, SeaplaneBaseFlattensButMarksNothing)
{
	Flat(50.0f, 1);
	AddAirport("S1", 16, 20.0f, "09", 34.5f, -117.5f, 90.0f, 1000.0f, 45.0f);
	Load();
	EXPECT_NEAR(VertexElevation(75, 100), 20.0, 0.5);
	EXPECT_EQ(is_apt[75][100], 0);
	EXPECT_NE(landuse[75][100], 84);
}

TEST_F(TileGround, RoadCutAtCellEdgeAndDiagonals)
{
	Flat(100.0f, 5);
	tile_.lines[DSN_ROADS] = {At(20.3f, 50.5f, 1.0f), At(21.6f, 50.5f, -999.0f)};
	tile_.lines[DSN_TAXIS] = {At(40.3f, 50.5f, 1.0f), At(41.6f, 50.5f, -999.0f)};
	Load();
	const auto& a = buc[20][50].vec_roads;
	const auto& b = buc[21][50].vec_roads;
	ASSERT_EQ(a.size(), 3u);  // start, diagonal, edge
	ASSERT_EQ(b.size(), 3u);  // edge, diagonal, end
	EXPECT_EQ(a[0].data[8], 1.0f);
	EXPECT_EQ(a[1].data[8], 1.0f);
	EXPECT_EQ(a[2].data[8], -999.0f);
	EXPECT_EQ(b[2].data[8], -999.0f);
	// The edge crossing is stored in both cells.
	EXPECT_NEAR(CentreX(a[2]), CentreX(b[0]), 0.01f);
	EXPECT_NEAR(CentreZ(a[2]), CentreZ(b[0]), 0.01f);
	EXPECT_NEAR(CentreX(a[2]), planexyz[21][50][0], 5.0f);
	EXPECT_NEAR(a[0].data[1], Ground(a[0]), 0.5f);
	// Roads are 18 m either side of the centre line, heading east.
	EXPECT_NEAR(a[0].data[3] - a[0].data[0], 0.0f, 1.0f);
	EXPECT_NEAR(a[0].data[2] - a[0].data[5], -36.0f, 1.0f);  // right edge to the south
	EXPECT_NEAR(a[0].data[6], 90.0f, 1.0f);
	// One car on each piece between two entries.
	EXPECT_EQ(buc[20][50].vec_hwy_car.size(), 2u);
	EXPECT_EQ(buc[21][50].vec_hwy_car.size(), 2u);
	for (const auto& car : buc[20][50].vec_hwy_car) {
		EXPECT_GE(car.s, 0.01f);
		EXPECT_LE(car.s, 0.99f);
		EXPECT_EQ(std::fabs(car.dir) == 1.1f || std::fabs(car.dir) == 0.9f, true);
	}
	// A taxiway line is not cut at the diagonal.
	EXPECT_EQ(buc[40][50].vec_taxis.size(), 2u);
	EXPECT_EQ(buc[41][50].vec_taxis.size(), 2u);
}

TEST_F(TileGround, RoadOverWaterIsABridge)
{
	Flat(100.0f, 5);
	for (int i = 60; i <= 90; i++)
		for (int j = 40; j <= 60; j++) DSN_tile_at(&tile_, i, j).landuse = 15;
	tile_.lines[DSN_ROADS] = {At(50.3f, 50.5f, 1.0f), At(75.5f, 50.5f, -999.0f)};
	tile_.lines[DSN_POWER] = {At(50.3f, 52.5f, 1.0f), At(75.5f, 52.5f, -999.0f)};
	Load();
	const auto& wet = buc[75][50].vec_roads;
	ASSERT_FALSE(wet.empty());
	EXPECT_EQ(wet[0].data[8], 2.0f);
	EXPECT_NEAR(wet[0].data[1], Ground(wet[0]) + 15.0f, 0.5f);
	const auto& dry = buc[50][50].vec_roads;
	ASSERT_FALSE(dry.empty());
	EXPECT_EQ(dry[0].data[8], 1.0f);
	EXPECT_NEAR(dry[0].data[1], Ground(dry[0]), 0.5f);
	// A power line over water is not raised.
	for (int i = 60; i < 90; i++)
		for (const auto& p : buc[i][52].vec_power) EXPECT_NEAR(p.data[1], Ground(p), 0.5f);
}

// A hand-built list in the cell at (30, 30), entries at east offsets from its south-west corner.
void CellList(int k, const std::vector<std::pair<float, float>>& pts)
{
	auto& l = LIN_list(30, 30, k);
	l.clear();
	const float* sw = planexyz[30][30];
	for (auto& p : pts) {
		vec_lin_struct e = zero_lin;
		e.data[0] = sw[0] + 100.0f + p.first;
		e.data[1] = sw[1];
		e.data[2] = sw[2] - 100.0f;
		e.data[8] = p.second;
		l.push_back(e);
	}
}

TEST_F(TileGround, CellPassMergesMarksAndShapes)
{
	Flat(100.0f, 5);
	Load();
	CellList(0, {{0.0f, 1.0f}, {1.0f, 1.0f}, {300.0f, -999.0f}});
	LIN_cell_pass(30, 30, 0);
	EXPECT_EQ(LIN_list(30, 30, 0).size(), 2u);  // 1 m apart: one point
	CellList(0, {{0.0f, 1.0f}, {1.5f, 1.0f}, {300.0f, -999.0f}});
	LIN_cell_pass(30, 30, 0);
	EXPECT_EQ(LIN_list(30, 30, 0).size(), 3u);  // 1.5 m apart: both stay
	// The ordinary point before a bridge point leads onto the bridge.
	CellList(1, {{0.0f, 1.0f}, {100.0f, 2.0f}, {300.0f, -999.0f}});
	LIN_cell_pass(30, 30, 1);
	EXPECT_EQ(LIN_list(30, 30, 1)[0].data[8], 3.0f);
	// Rivers run their texture on along the chain.
	CellList(5, {{0.0f, 1.0f}, {100.0f, 1.0f}, {300.0f, -999.0f}});
	LIN_cell_pass(30, 30, 5);
	const auto& r = LIN_list(30, 30, 5);
	EXPECT_NEAR(r[1].data[7], 100.0f / 50.0f * 0.25f + r[0].data[7], 0.01f);
	// Power lines: no width, so their texture value is 0, and a span beyond 750 m is not drawn.
	const float* sw = planexyz[30][30];
	const float* ne = planexyz[31][31];
	auto& pw = LIN_list(30, 30, 3);
	pw.clear();
	vec_lin_struct a = zero_lin, b = zero_lin;
	a.data[0] = sw[0] + 2.0f;
	a.data[2] = sw[2] - 2.0f;
	a.data[8] = 1.0f;
	b.data[0] = ne[0] - 2.0f;
	b.data[2] = ne[2] + 2.0f;
	b.data[8] = -999.0f;
	pw.push_back(a);
	pw.push_back(b);
	float span = std::hypot(b.data[0] - a.data[0], b.data[2] - a.data[2]);
	LIN_cell_pass(30, 30, 3);
	EXPECT_EQ(pw[0].data[8], span > 750.0f ? -999.0f : 1.0f);
	EXPECT_GT(span, 750.0f);
	EXPECT_EQ(pw[0].data[7], 0.0f);
}

int Pylons()
{
	int n = 0;
	for (int i = 0; i < 450; i++)
		for (int j = 0; j < 400; j++) n += (int)buc[i][j].vec_power.size();
	return n;
}

TEST_F(TileGround, PylonsAboutEvery500Metres)
{
	Flat(100.0f, 5);
	Load();
	const float* p = planexyz[40][40];
	struct { float len; int last, pylons; } cases[] = {
	    {1249.0f, 1, 3}, {1249.0f, 0, 2}, {200.0f, 1, 2}, {200.0f, 0, 1}};
	for (auto& c : cases) {
		REGION_reset_grids();
		LIN_power_span(p[0], p[2], p[0] + c.len, p[2], c.last);
		EXPECT_EQ(Pylons(), c.pylons) << c.len << " " << c.last;
	}
	// Each pylon links to the next: cell and index, and the wire's heading (east).
	REGION_reset_grids();
	LIN_power_span(p[0], p[2], p[0] + 1249.0f, p[2], 1);
	const vec_lin_struct* first = nullptr;
	for (int i = 0; i < 450 && !first; i++)
		for (int j = 0; j < 400; j++)
			if (!buc[i][j].vec_power.empty() && std::fabs(buc[i][j].vec_power[0].data[0] - p[0]) < 0.5f) {
				first = &buc[i][j].vec_power[0];
				break;
			}
	ASSERT_NE(first, nullptr);
	const auto& next = buc[(int)first->data[9]][(int)first->data[10]].vec_power;
	ASSERT_LT((size_t)first->data[11], next.size());
	EXPECT_NEAR(next[(size_t)first->data[11]].data[0] - p[0], 624.5f, 0.5f);
	EXPECT_NEAR(first->data[6], 90.0f, 0.1f);
}

}  // namespace

namespace {

TEST_F(TileGround, MergedPylonsKeepTheirLinks)
{
	Flat(100.0f, 5);
	Load();
	CellList(3, {{0.0f, 1.0f}, {1.0f, 1.0f}, {300.0f, -999.0f}});
	auto& other = LIN_list(60, 60, 3);
	vec_lin_struct link = zero_lin;
	link.data[0] = planexyz[60][60][0] + 50.0f;
	link.data[2] = planexyz[60][60][2] - 50.0f;
	link.data[8] = 1.0f;
	link.data[9] = 30.0f;
	link.data[10] = 30.0f;
	link.data[11] = 2.0f;
	other.push_back(link);
	LIN_cell_pass(30, 30, 3);
	EXPECT_EQ(LIN_list(30, 30, 3).size(), 2u);
	EXPECT_EQ(other[0].data[11], 1.0f);  // still the far pylon
	other.clear();
}

}  // namespace
