// Runway rows and their textures, the runway area test, and the runway lights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "region_support.h"
#include "world/RWY_CORNERS.h"
#include "world/INITNAV.h"
#include "world/RWY_OBJ.h"

namespace {

class RwyTest : public WorldTest {
protected:
	void SetUp() override
	{
		WorldTest::SetUp();
		set_planet_specs(0);
		env.lat_sou = 34.0f;
		env.lon_wes = -118.0f;
		ren.ground_is_vis = 1;
		vec_rwy_geo.clear();
	}
	void TearDown() override
	{
		vec_rwy_geo.clear();
		WorldTest::TearDown();
	}
	// Adds a runway to airport 0 (made on first use, elevation 300 m) and builds its rows.
	vec_rwy_struct& Runway(const char* num, int surf, int markings, float len, float width,
	                       float psi = 90.0f, float lat = 34.5f, float lon = -117.5f)
	{
		if (vec_apt.empty()) AddAirport("KTST", 1, 300.0f, num, lat, lon, psi, len, width);
		else {
			vec_rwy_struct r = vec_apt[0].rwy[0];
			memcpy(r.num_str, num, 3);
			r.lat = lat, r.lon = lon, r.psi_true = psi, r.len = len, r.width = width;
			vec_apt[0].rwy.push_back(r);
		}
		vec_rwy_struct& r = vec_apt[0].rwy.back();
		r.surf_tex = surf;
		r.markings = markings;
		r.disp = r.blast = 0.0f;
		r.code = 0;
		return r;
	}
	// Builds the rows of the last runway added; returns its entry.
	const vec_rwy_geo_struct& Build()
	{
		int rwy = (int)vec_apt[0].rwy.size() - 1;
		vec_apt[0].rwy.back().geo_ind = (int)vec_rwy_geo.size();
		set_up_runway_geo(0, rwy, vec_apt[0].rwy.back().geo_ind);
		return vec_rwy_geo.back();
	}
	// Builds rows, then lights, of the last runway added; returns its lights.
	const std::vector<vec_apt_lit_struct>& Lights()
	{
		Build();
		int rwy = (int)vec_apt[0].rwy.size() - 1;
		set_up_runway_lit(0, rwy, vec_apt[0].rwy.back().geo_ind);
		return vec_rwy_geo.back().vec_apt_lit;
	}
	static std::vector<int> Textures(const vec_rwy_geo_struct& g)
	{
		std::vector<int> t;
		for (const vec_rwy_pol_struct& p : g.vec_rwy_pol) t.push_back(p.tex);
		return t;
	}
	static int Count(const std::vector<vec_apt_lit_struct>& v, int color)
	{
		int n = 0;
		for (const vec_apt_lit_struct& l : v) n += l.color == color;
		return n;
	}
};

using V = std::vector<int>;

TEST_F(RwyTest, RowsEndOnTheCornersWhateverTheMarkings)
{
	struct rows_case {
		int markings;
		size_t rows;
	} cases[] = {{0, 34}, {1, 37}, {2, 38}, {3, 38}};
	for (const rows_case& c : cases) {
		vec_apt.clear();
		Runway("09x", 162, c.markings, 1000.0f, 30.0f);
		const vec_rwy_geo_struct& g = Build();
		ASSERT_EQ(g.vec_rwy_pol.size(), c.rows) << c.markings;
		float lat[4], lon[4], ele[4];
		plot_build_rwy(0, 0, lat, lon, ele, 0);
		for (int k = 0; k < 4; k++) {
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, lat[k], lon[k], 300.0);
			const float* p = (k < 2 ? g.vec_rwy_pol.front() : g.vec_rwy_pol.back()).xyz[k % 2];
			EXPECT_NEAR(p[0], x, 0.05) << c.markings << " corner " << k;
			EXPECT_NEAR(p[1], y, 0.05) << c.markings << " corner " << k;
			EXPECT_NEAR(p[2], z, 0.05) << c.markings << " corner " << k;
		}
		if (c.markings == 0) {
			EXPECT_EQ(Textures(g), V(34, 156));
		}
	}
	// Markings 3 on a 30 m runway: threshold, letter, number, half step, touchdown zone.
	vec_apt.clear();
	Runway("09x", 162, 3, 1000.0f, 30.0f);
	V want(38, 162);
	const std::map<int, int> marked = {{0, 60},   {1, 70},   {2, 88},   {3, 144},  {4, 152},
	                                   {6, 146},  {8, 150},  {10, 150}, {12, 148}, {14, 148},
	                                   {22, 148}, {24, 148}, {26, 150}, {28, 150}, {30, 146},
	                                   {32, 152}, {33, 144}, {34, 124}, {35, 70},  {36, 60}, {37, 50}};
	for (auto& m : marked) want[(size_t)m.first] = m.second;
	EXPECT_EQ(Textures(Build()), want);
}

TEST_F(RwyTest, MarkTexturesByNumberSuffixWidthAndSurface)
{
	struct mark_case {
		const char* num;
		int surf, markings;
		float width;
		int row, tex;
	} cases[] = {
	    {"09L", 163, 1, 30, 1, 65},  {"09L", 163, 1, 30, 2, 89},  {"09L", 163, 1, 30, 34, 69},
	    {"09L", 163, 1, 30, 33, 125}, {"36x", 162, 1, 30, 2, 142}, {"36x", 162, 1, 30, 33, 106},
	    {"36x", 162, 1, 30, 1, 70},  {"36x", 162, 1, 30, 34, 70},  {"00x", 162, 1, 30, 2, 142},
	    {"27C", 162, 2, 30, 1, 66},  {"27R", 162, 2, 30, 1, 68},  {"27R", 162, 2, 30, 35, 64},
	    {"09x", 162, 3, 60, 0, 62},  {"09x", 162, 3, 50, 0, 60},  {"09x", 162, 1, 30, 0, 58},
	};
	for (const mark_case& c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		Runway(c.num, c.surf, c.markings, c.width == 30 ? 1000.0f : 2000.0f, c.width);
		const vec_rwy_geo_struct& g = Build();
		ASSERT_GT(g.vec_rwy_pol.size(), (size_t)c.row);
		EXPECT_EQ(g.vec_rwy_pol[(size_t)c.row].tex, c.tex) << c.num << " row " << c.row;
	}
}

TEST_F(RwyTest, UnpavedTaxiwaysAndHelipads)
{
	struct surf_case {
		const char* num;
		int surf, markings;
		float len, width;
		V tex;
		int markings_after;
	} cases[] = {
	    {"09x", 164, 2, 40, 30, {172, 164, 172, 164}, 0},
	    {"09x", 167, 0, 100, 30, {175, 167, 175, 167}, 0},
	    {"xxx", 155, 2, 200, 20, V(11, 155), 0},
	    {"xxx", 155, 0, 15, 20, {155, 155}, 0},
	    {"H1x", 168, 0, 20, 20, {168, 168}, 0},
	    {"H1x", 170, 0, 20, 20, {170, 170, 170, 170}, 0},
	    {"09x", 177, 0, 1000, 30, V(34, 177), 0},
	};
	for (const surf_case& c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		vec_rwy_struct& r = Runway(c.num, c.surf, c.markings, c.len, c.width);
		EXPECT_EQ(Textures(Build()), c.tex) << c.num << " " << c.surf;
		EXPECT_EQ(vec_apt[0].rwy[0].markings, c.markings_after) << c.num;
		(void)r;
	}
	// Without the ground drawn the entry exists without rows; the markings are still cleared.
	vec_apt.clear();
	vec_rwy_geo.clear();
	ren.ground_is_vis = 0;
	Runway("09x", 164, 2, 1000, 30);
	EXPECT_TRUE(Build().vec_rwy_pol.empty());
	EXPECT_EQ(vec_rwy_geo.size(), 1u);
	EXPECT_EQ(vec_apt[0].rwy[0].markings, 0);
	EXPECT_TRUE(Lights().empty());
}

TEST_F(RwyTest, BlastPadsAndDisplacedAreas)
{
	// 298 ft displaced at both ends: three strips each, read from the outside in.
	vec_rwy_struct& r = Runway("09x", 162, 1, 1000.0f, 30.0f);
	r.disp = 298.0298f;
	V t = Textures(Build());
	ASSERT_EQ(t.size(), 37u);
	EXPECT_EQ(V(t.begin(), t.begin() + 4), (V{52, 54, 56, 58}));
	EXPECT_EQ(V(t.end() - 5, t.end() - 1), (V{58, 56, 54, 52}));
	// A single displaced strip reads 56; a 10 ft blast pad still gets its strip, and a displaced
	// area that rounds to the pad's count gets one strip more.
	vec_apt.clear();
	vec_rwy_geo.clear();
	vec_rwy_struct& s = Runway("09x", 163, 1, 3000.0f, 45.0f);
	s.blast = 10.0f;
	s.disp = 80.0f;
	t = Textures(Build());
	EXPECT_EQ(V(t.begin(), t.begin() + 3), (V{51, 57, 59}));
}

TEST_F(RwyTest, PointsWithinFiveMetresOfARunway)
{
	Runway("36x", 162, 0, 1000.0f, 30.0f, 0.0f);
	Build();
	Runway("xxx", 155, 0, 300.0f, 20.0f, 90.0f, 34.52f, -117.5f);
	Build();
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, 34.5, -117.5, 300.0);
	float ox = (float)x + z_north_os(34.5f, -117.5f) * 0.0f;
	struct in_case {
		float dx, dz;
		int skip, tways, in;
	} cases[] = {
	    {19.0f, 0, -1, 0, 1}, {21.0f, 0, -1, 0, 0}, {-19.0f, 0, -1, 0, 1}, {0, 503.0f, -1, 0, 1},
	    {0, 506.0f, -1, 0, 0}, {19.0f, 0, 0, 0, 0},
	};
	for (const in_case& c : cases)
		EXPECT_EQ(in_runway(0, c.skip, c.tways, ox + c.dx, (float)z + c.dz), c.in) << c.dx << " " << c.dz;
	// The taxiway, 0.02 degrees north, counts only when taxiways are asked for.
	xdob_xyz_with_latlonel(&x, &y, &z, 34.52, -117.5, 300.0);
	EXPECT_EQ(in_runway(0, 0, 0, (float)x + 100.0f, (float)z), 0);
	EXPECT_EQ(in_runway(0, 0, 1, (float)x + 100.0f, (float)z), 1);
	EXPECT_EQ(in_runway(0, 1, 1, (float)x + 100.0f, (float)z), 0);
}

TEST_F(RwyTest, EdgeLightCountsSpacingAndCautionZones)
{
	struct edge_case {
		float len;
		int per_side;   // positions along each edge
		float spacing;  // metres between them
		int caution0, caution1;  // positions per edge in the caution colour, by landing end
	} cases[] = {{60, 21, 3, 10, 10}, {1000, 34, 1000.0f / 33, 17, 16}, {3000, 101, 30, 20, 20},
	             {4000, 101, 40, 15, 15}};
	for (const edge_case& c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		vec_rwy_struct& r = Runway("09x", 162, 0, c.len, 30.0f);
		r.code = 121121;  // edge lights only, both ends
		const auto& v = Lights();
		EXPECT_EQ(Count(v, 1089) + Count(v, 1057), 2 * c.per_side) << c.len;
		EXPECT_EQ(Count(v, 2089) + Count(v, 2057), 2 * c.per_side) << c.len;
		EXPECT_EQ(Count(v, 1057), 2 * c.caution0) << c.len;
		EXPECT_EQ(Count(v, 2057), 2 * c.caution1) << c.len;
		float d = std::hypot(v[2].xyz[0] - v[0].xyz[0], v[2].xyz[2] - v[0].xyz[2]);
		EXPECT_NEAR(d, c.spacing, 0.05f) << c.len;
		// Edge lights stand 1 m above the field, following the planet's curve.
		for (size_t k : {(size_t)0, v.size() - 1}) {
			double lat, lon, ele;
			xdob_latlonel_with_xyz(&lat, &lon, &ele, v[k].xyz[0], v[k].xyz[1], v[k].xyz[2]);
			EXPECT_NEAR(ele, 301.0, 0.05) << c.len;
		}
	}
}

TEST_F(RwyTest, BarsTouchdownZoneAndEndVisibility)
{
	struct bar_case {
		int code;
		int green, red, flashers, edge, tdz_and_centre;
	} cases[] = {
	    {131131, 8, 8, 2, 2 * 34, 0},                 // bars only with runway lights of kind 2
	    {114114, 16, 16, 2, 0, 0},                    // approach kind 3: full bars, no edge lights
	    {141141, 8, 8, 2, 2 * 34, 32},                // centreline: 32 lights
	    {151151, 8, 8, 2, 2 * 34, 32 + 6 * 26},       // touchdown zone: six rows of 26
	};
	for (const bar_case& c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		Runway("09x", 162, 0, 1000.0f, 30.0f).code = c.code;
		const auto& v = Lights();
		EXPECT_EQ(Count(v, 1056), c.green) << c.code;
		EXPECT_EQ(Count(v, 1051), c.red) << c.code;
		EXPECT_EQ(Count(v, 1086), c.flashers) << c.code;
		EXPECT_EQ(Count(v, 1089) + Count(v, 1057), c.edge) << c.code;
		EXPECT_EQ(Count(v, 1087) + Count(v, 1088), c.tdz_and_centre) << c.code;
		EXPECT_EQ(Count(v, 2056), c.green) << c.code;
		for (const vec_apt_lit_struct& l : v) EXPECT_GE(l.color, 1000) << c.code;
	}
	// One end's group alone lights only that end.
	vec_apt.clear();
	vec_rwy_geo.clear();
	Runway("09x", 162, 0, 1000.0f, 30.0f).code = 111161;
	const auto& v = Lights();
	EXPECT_EQ(Count(v, 64), 2 * 34 + 2 * 4);  // the blue perimeter, seen from everywhere
	EXPECT_EQ(Count(v, 1089) + Count(v, 1057), 0);
	EXPECT_EQ(Count(v, 2089) + Count(v, 2057), 2 * 34);
}

TEST_F(RwyTest, ApproachKindsSlopeIndicatorsAndFlasher)
{
	struct app_case {
		int kind;
		int white, red;
		float flasher;
	} cases[] = {{0, 0, 0, 0}, {1, 50, 0, 1000}, {2, 50, 0, 1000}, {3, 90, 0, 1000},
	             {4, 90, 44, 1000}, {5, 0, 0, 500}, {6, 156, 0, 1000}, {7, 156, 44, 1000}};
	for (const app_case& c : cases) {
		vec_apt.clear();
		vec_rwy_geo.clear();
		// Approach lights at the first end only; no bars so the red count is the side rows'.
		Runway("09x", 162, 0, 2000.0f, 45.0f).code = (110 + c.kind + 1) * 1000 + 111;
		const auto& v = Lights();
		EXPECT_EQ(Count(v, 1090), c.white) << c.kind;
		EXPECT_EQ(Count(v, 1051) - (c.kind >= 1 && c.kind <= 4 ? 16 : 0), c.red) << c.kind;
		EXPECT_EQ(Count(v, 1085), c.flasher > 0 ? 1 : 0) << c.kind;
		if (c.flasher > 0) {
			// The runway runs east: the flasher stands west of the first pavement end.
			const vec_rwy_pol_struct& first = vec_rwy_geo[0].vec_rwy_pol.front();
			float ex = 0.5f * (first.xyz[0][0] + first.xyz[1][0]);
			for (const vec_apt_lit_struct& l : v)
				if (l.color == 1085) {
					EXPECT_NEAR(ex - l.xyz[0], c.flasher, 0.5f) << c.kind;
				}
		}
	}
	// PAPI at 200 m past the threshold, 10 to 34 m left of the left edge (north for an east
	// runway); the far end's VASI stands on its own left, the south side.
	vec_apt.clear();
	vec_rwy_geo.clear();
	Runway("09x", 162, 0, 2000.0f, 45.0f).code = 311211;
	const auto& v = Lights();
	const vec_rwy_pol_struct& first = vec_rwy_geo[0].vec_rwy_pol.front();
	const float* left = first.xyz[0];
	// The runway's own axes: along its rows and to the pilot's left.
	const float* end = vec_rwy_geo[0].vec_rwy_pol.back().xyz[0];
	float fx = end[0] - left[0], fz = end[2] - left[2], n = std::hypot(fx, fz);
	fx /= n, fz /= n;
	const int papi[4] = {1077, 1078, 1079, 1080};
	const float out[4] = {34, 26, 18, 10};
	for (int k = 0; k < 4; k++) {
		ASSERT_EQ(Count(v, papi[k]), 1);
		for (const vec_apt_lit_struct& l : v)
			if (l.color == papi[k]) {
				float dx = l.xyz[0] - left[0], dz = l.xyz[2] - left[2];
				EXPECT_NEAR(dx * fx + dz * fz, 200.0f, 0.3f);
				EXPECT_NEAR(dx * fz - dz * fx, out[k], 0.3f);
			}
	}
	EXPECT_EQ(Count(v, 2075), 2);
	EXPECT_EQ(Count(v, 2076), 2);
	for (const vec_apt_lit_struct& l : v)
		if (l.color == 2075) {
			EXPECT_GT(l.xyz[2], first.xyz[1][2] + 15.0f);
		}
}

TEST_F(RwyTest, LightsStayOnTheRowEdgesFarFromTheCentralMeridian)
{
	// 1.4 degrees of longitude east of the region's centre the local grid turns against north.
	Runway("09x", 162, 0, 3000.0f, 45.0f, 30.0f, 34.5f, -118.0f + 1.5f + 1.4f).code = 121121;
	const auto& v = Lights();
	const auto& rows = vec_rwy_geo[0].vec_rwy_pol;
	const float* a = rows.front().xyz[0];
	const float* b = rows.back().xyz[0];
	const float* c = rows.front().xyz[1];
	const float* d = rows.back().xyz[1];
	auto off_line = [](const float* p, const float* q, const float* l) {
		float ex = q[0] - p[0], ez = q[2] - p[2];
		return std::fabs(ex * (l[2] - p[2]) - ez * (l[0] - p[0])) / std::hypot(ex, ez);
	};
	int n = 0;
	for (const vec_apt_lit_struct& l : v) {
		if (l.color % 1000 != 89 && l.color % 1000 != 57) continue;
		float off = std::min(off_line(a, b, l.xyz), off_line(c, d, l.xyz));
		EXPECT_LT(off, 0.2f);
		n++;
	}
	EXPECT_EQ(n, 4 * 101);
}

TEST_F(RwyTest, LightsOnAnotherRunwayAreDropped)
{
	// A taxiway across the middle of the runway takes the edge lights where it crosses.
	Runway("09x", 162, 0, 1000.0f, 30.0f).code = 121121;
	Build();
	Runway("xxx", 155, 0, 200.0f, 60.0f, 0.0f);
	Build();
	vec_apt[0].rwy[0].geo_ind = 0;
	set_up_runway_lit(0, 0, 0);
	const auto& v = vec_rwy_geo[0].vec_apt_lit;
	int edge = Count(v, 1089) + Count(v, 1057);
	EXPECT_EQ(edge, 2 * 34 - 2 * 2);  // two positions per edge within 30 + 5 m of the middle
}

}  // namespace
