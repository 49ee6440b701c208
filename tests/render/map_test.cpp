// The flat map and its symbols, from the rules and from the drawing calls the map records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/hl_map.h"
#include "tests/render/support/render_support.h"

namespace {

// ---------------------------------------------------------------- rules by tab and zoom

struct switch_case {
	int tab;
	float zoom;
	// Expected results of MAP_switches, 0 or 1, in the order of its output arguments.
	int navaids, lines, objects;
};

TEST(MapRules, SwitchesFollowTabAndZoom)
{
	// The limits are strict: on tab 2 navaids need a zoom above 1.5 and objects one above 4, so
	// 1.5 and 4.0 themselves still leave them off. Tab 4 has the same limit for objects but shows
	// no navaids even at 4.5.
	const switch_case cases[] = {
	    {0, 1.0f, 1, 0, 0},  {1, 9.0f, 1, 0, 0},  {2, 1.5f, 0, 1, 0},  {2, 1.51f, 1, 1, 0},
	    {2, 4.0f, 1, 1, 0},  {2, 4.01f, 1, 1, 1}, {3, 9.0f, 0, 0, 0},  {4, 4.0f, 0, 1, 0},
	    {4, 4.5f, 0, 1, 1},  {5, 5.0f, 0, 0, 1},  {7, 5.0f, 0, 0, 1},  {0, 20.0f, 1, 0, 0}};
	for (const switch_case& c : cases) {
		int n, l, o;
		MAP_switches(c.tab, c.zoom, &n, &l, &o);
		EXPECT_EQ(n, c.navaids) << "tab " << c.tab << " zoom " << c.zoom;
		EXPECT_EQ(l, c.lines) << "tab " << c.tab << " zoom " << c.zoom;
		EXPECT_EQ(o, c.objects) << "tab " << c.tab << " zoom " << c.zoom;
	}
}

TEST(MapRules, ScaleStepAndTabColours)
{
	const float zooms[] = {0.5f, 1.0f, 2.0f, 3.0f, 9.9f, 10.0f, 50.0f};
	// These steps equal the whole part of 10 / zoom held between 1 and 10: zoom 3 gives 3, zoom
	// 0.5 would give 20 and is held at 10, and zoom 50 would give 0 and is held at 1.
	const int steps[] = {10, 10, 5, 3, 1, 1, 1};
	for (int k = 0; k < 7; k++) EXPECT_EQ(MAP_scale_step(zooms[k]), steps[k]) << zooms[k];

	const int colours[8][3] = {{59, 66, 66}, {59, 66, 66}, {60, 59, 64}, {61, 61, 61},
	                           {43, 55, 49}, {66, 66, 66}, {46, 46, 46}, {46, 46, 46}};
	// Tab 6 and the invalid tab -1 share the last two rows, so both get colour 46 three times.
	const int tabs[8] = {0, 1, 2, 3, 4, 5, 6, -1};
	for (int k = 0; k < 8; k++) {
		int a, n, o;
		MAP_tab_colours(tabs[k], &a, &n, &o);
		EXPECT_EQ(a, colours[k][0]) << tabs[k];
		EXPECT_EQ(n, colours[k][1]) << tabs[k];
		EXPECT_EQ(o, colours[k][2]) << tabs[k];
	}
}

TEST(MapRules, ElevationTintsChangeAtTheirThousandsOfFeet)
{
	CON_set_conversions();
	// Heights come in pairs just either side of 1000, 5000 and 7000 feet, so a band edge that
	// moves by more than a foot fails. They are turned into metres for the call, and the red
	// channel alone tells the bands apart here.
	const float feet[] = {-50, 999, 1001, 2500, 4999, 5001, 6999, 7001};
	const int red[] = {212, 212, 188, 239, 241, 233, 233, 223};
	for (int k = 0; k < 8; k++) {
		float rgb[3];
		MAP_tint_rgb(feet[k] * con.fttomtrs, rgb);
		EXPECT_NEAR(rgb[0] * 255.0f, red[k], 1e-3) << feet[k] << " ft";
	}
}

// ---------------------------------------------------------------- symbols

struct rect_case {
	int kind;
	// Same order as the array MAP_icon_rect fills: both s edges first, then both t edges.
	float s0, s1, t0, t1;
};

TEST(MapSymbols, EachKindHasItsAtlasRectangleAndOthersNone)
{
	const rect_case cases[] = {
	    {2, 432, 446, 256, 272},   {3, 396, 410, 220, 236},   {5, 414, 428, 238, 254},
	    {6, 432, 446, 220, 236},   {8, 432, 446, 238, 254},   {97, 378, 392, 220, 236},
	    {98, 378, 392, 238, 254},  {99, 414, 428, 256, 272},  {100, 485, 500, 238, 289},
	    {101, 467, 482, 238, 289}, {102, 450, 464, 256, 272}, {103, 450, 464, 238, 254},
	    {104, 450, 464, 220, 236}};
	for (const rect_case& c : cases) {
		float r[4];
		ASSERT_EQ(MAP_icon_rect(c.kind, r), 1) << c.kind;
		EXPECT_EQ(r[0], c.s0) << c.kind;
		EXPECT_EQ(r[1], c.s1) << c.kind;
		EXPECT_EQ(r[2], c.t0) << c.kind;
		EXPECT_EQ(r[3], c.t1) << c.kind;
	}
	// Kinds just outside the known ones, in the gaps between them and below zero must return 0,
	// which tells a caller there is no rectangle to use.
	for (int kind : {0, 1, 4, 7, 9, 96, 105, -3}) {
		float r[4];
		EXPECT_EQ(MAP_icon_rect(kind, r), 0) << kind;
	}
}

TEST(MapSymbols, NavaidSpritesTurnsAndUnknownTypes)
{
	CON_set_conversions();
	// A variation other than zero makes the turn of type 3 visible: in window 16 it is turned by
	// -12, in window 23 not at all. Types 7 and 9 take the 250 degrees passed in instead.
	env.mag_var = 12.0f;
	struct nav_case {
		int type, window, result;
		float s0, t0, rot;
	};
	const nav_case cases[] = {{2, 16, 1, 378, 256, 0},   {3, 16, 1, 306, 219, -12},
	                          {3, 23, 1, 378, 274, 0},   {4, 23, 0, 0, 0, 0},
	                          {5, 16, 0, 0, 0, 0},       {6, 16, 1, 396, 238, 0},
	                          {7, 19, 1, 396, 256, 250}, {9, 16, 1, 396, 256, 250},
	                          {12, 16, 1, 450, 274, 0},  {1, 16, -1, 0, 0, 0},
	                          {10, 16, -1, 0, 0, 0},     {13, 23, -1, 0, 0, 0}};
	for (const nav_case& c : cases) {
		float r[4] = {0, 0, 0, 0}, rot = 0;
		ASSERT_EQ(MAP_nav_rect(c.type, c.window, 250.0f, r, &rot), c.result) << c.type;
		// Results 0 and -1 come without a sprite, so the rectangle and the turn are compared only
		// after a 1.
		if (c.result != 1) continue;
		EXPECT_EQ(r[0], c.s0) << c.type;
		EXPECT_EQ(r[2], c.t0) << c.type;
		EXPECT_FLOAT_EQ(rot, c.rot) << c.type;
	}
	// The variation is a global, so it goes back to zero for the tests that follow.
	env.mag_var = 0.0f;
}

TEST(MapSymbols, AircraftSpriteKeepsItsAreaAndTurnsClockwise)
{
	CON_set_conversions();
	const float sizes[][2] = {{10, 10}, {36, 30}, {5, 40}, {0, 0}};
	for (const auto& s : sizes) {
		veh[2].size_x = s[0], veh[2].size_z = s[1];
		float w, h;
		MAP_aircraft_half(2, &w, &h);
		// The half sizes always span 900 square units while keeping the aircraft's proportions: 36
		// by 30 gives halves near 16.4 and 13.7. An aircraft of zero size must still get the full
		// area, though it has no ratio to compare.
		EXPECT_NEAR(4.0f * w * h, 900.0f, 0.01f) << s[0] << " x " << s[1];
		if (s[0] > 0) EXPECT_NEAR(w / h, s[0] / s[1], 1e-4);
	}
	// The nose (the middle of the top edge) goes east at 90 degrees and south at 180.
	const float turns[][3] = {{0, 0, 20}, {90, 20, 0}, {180, 0, -20}, {270, -20, 0}};
	for (const auto& t : turns) {
		float c[4][2];
		MAP_sprite_corners(100, 50, 10, 20, t[0], c);
		// Corners 1 and 2 are the ends of the top edge, so their midpoint is the nose; taking off
		// the centre (100, 50) leaves its direction, 20 units long.
		EXPECT_NEAR(0.5f * (c[1][0] + c[2][0]) - 100, t[1], 1e-3) << t[0];
		EXPECT_NEAR(0.5f * (c[1][1] + c[2][1]) - 50, t[2], 1e-3) << t[0];
	}
}

TEST(MapSymbols, FeatherPointsAndFrequencies)
{
	CON_set_conversions();
	mnw.map_zoom = 2.0f;
	struct feather_case {
		int window;
		float a, b;
	};
	for (const feather_case& c : {feather_case{16, 50, 60}, feather_case{23, 110, 120}}) {
		float p[3][2];
		MAP_feather(10, 20, 90.0f, c.window, p);
		// Course 90 lies along +x, so the first point is straight ahead of the station at distance
		// a. The other two lie at distance b, 4 degrees to either side: for b = 120 that is about
		// 8.4 units up and down.
		EXPECT_NEAR(p[0][0], 10 + c.a, 1e-3);
		EXPECT_NEAR(p[0][1], 20, 1e-3);
		EXPECT_NEAR(p[1][0], 10 + c.b * cosf(4 * con.degtorad), 1e-3);
		EXPECT_NEAR(p[1][1], 20 + c.b * sinf(4 * con.degtorad), 1e-3);
		EXPECT_NEAR(p[2][1], 20 - c.b * sinf(4 * con.degtorad), 1e-3);
	}
	// Types 3 and 12 store hundredths, so 11650 reads 116.50, while type 2 is passed through
	// unscaled.
	EXPECT_FLOAT_EQ(MAP_nav_freq(3, 11650), 116.50f);
	EXPECT_FLOAT_EQ(MAP_nav_freq(12, 11030), 110.30f);
	EXPECT_FLOAT_EQ(MAP_nav_freq(2, 382), 382.0f);
}

// ---------------------------------------------------------------- the recorded drawing

std::vector<std::vector<glr_item>> batches(int prim)
{
	// Splits the last recording into one list of vertices per begin call of the given primitive. A
	// begin with no vertices still yields an empty list, which callers must expect.
	std::vector<std::vector<glr_item>> out;
	for (const glr_item& it : GLR_items()) {
		if (it.kind == GLR_BEGIN && it.prim == prim) out.emplace_back();
		if (it.kind == GLR_VERTEX && it.prim == prim && !out.empty()) out.back().push_back(it);
	}
	return out;
}

TEST(MapPath, EveryThirdSlotShadedGapsBreakAndSlotZeroFollowsTheLast)
{
	CON_set_conversions();
	OGL_init_colors();
	ren.current_alpha = 1.0f;
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 0;
	// Two runs of used slots: one passes over the end of the ring from 5998 to 2, the other is 10
	// and 11.
	for (int i : {5998, 5999, 0, 1, 2, 10, 11}) pat.snap[i].chr_dat[0] = 1;
	GLR_record_start();
	GLR_Begin(GL_LINE_STRIP);
	// The slot number serves as x, so the recorded vertices tell which slots were drawn.
	for (int i = 0; i < PATH_SNAPS; i++) plot_path(i, (float)i, 0.0f);
	GLR_End();
	GLR_record_stop();
	std::vector<std::vector<float>> strips;
	for (const auto& b : batches(GL_LINE_STRIP)) {
		// Breaking the strip at a gap can leave batches with no vertices; they are not part of the
		// path.
		if (b.empty()) continue;
		strips.emplace_back();
		for (const glr_item& v : b) strips.back().push_back(v.xyz[0]);
	}
	// A slot is drawn only when the one before it is used too, so 10 and 5998, the first after a
	// gap, are missing. Slot 0 is drawn because its predecessor is 5999.
	const std::vector<std::vector<float>> want = {{0, 1, 2}, {11}, {5999}};
	EXPECT_EQ(strips, want);
	float c74[4], c73[4];
	OGL_index_rgba(74, 1, c74);
	OGL_index_rgba(73, 1, c73);
	for (const glr_item& v : GLR_vertices()) {
		// Slots divisible by three take colour 74 and the others 73: slot 0 is shaded, slots 11
		// and 5999 are not. Comparing green is enough to tell the two apart.
		const float* want_c = ((int)v.xyz[0]) % 3 == 0 ? c74 : c73;
		EXPECT_FLOAT_EQ(v.rgba[1], want_c[1]) << "slot " << v.xyz[0];
	}
	for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 0;
}

TEST(MapSymbols, RangeRingsOnlyForTheUsersAircraftInTheInstructorsMap)
{
	CON_set_conversions();
	OGL_init_colors();
	mnw.map_pix_per_meter = 0.01f;
	struct ring_case {
		int window, p;
		size_t spokes;
	};
	// Window 19 with aircraft 0 is the one pair that gets the twelve spokes; changing either the
	// window or the aircraft removes them.
	for (const ring_case& c : {ring_case{19, 0, 12}, ring_case{19, 1, 0}, ring_case{16, 0, 0}, ring_case{23, 0, 0}}) {
		mnw.top_win = c.window;
		GLR_record_start();
		plot_icon(200, 100, 70, 99, c.p);
		GLR_record_stop();
		auto spokes = batches(GL_LINES);
		ASSERT_EQ(spokes.size(), c.spokes) << "window " << c.window << " aircraft " << c.p;
		if (spokes.empty()) continue;
		// The first spoke runs straight along the map's vertical, 20 nm long; the fourth east.
		float R = 20.0f * con.nmtomtrs * 0.01f;
		EXPECT_NEAR(spokes[0][1].xyz[0] - spokes[0][0].xyz[0], 0.0f, 1e-3);
		EXPECT_NEAR(fabsf(spokes[0][1].xyz[1] - spokes[0][0].xyz[1]), R, 1e-2);
		// Twelve spokes stand 30 degrees apart, so index 3 is at 90 degrees, which is east.
		EXPECT_NEAR(spokes[3][1].xyz[0] - spokes[3][0].xyz[0], R, 1e-2);
	}
	mnw.top_win = 0;
}

// A region round KSBD whose grid is laid from latitude and longitude, every vertex at `feet`
// (the east half at `east_feet`), and a map rectangle of 400 by 300 units.
class MapGrid : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		OGL_init_colors();
		// The grid must be laid before the map's offsets are set below, because lay also works out
		// the region's edges that they are copied from.
		lay(999.0f, 1001.0f);
		memset(landuse, 0, sizeof landuse);
		mnw.map_x1_pix = 15, mnw.map_y1_pix = 15, mnw.map_x2_pix = 415, mnw.map_y2_pix = 315;
		mnw.map_zoom = 1.0f;
		mnw.map_os_x = env.lo_x, mnw.map_os_z = env.hi_z;
		stg.numacf = 1;
		stg.mapW_tab = 0;
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear(), vec_awy.clear();
		// This is the index of the last local airport, so -1 means there are none.
		apt_lcl_max = -1;
		for (int i = 0; i < PATH_SNAPS; i++) pat.snap[i].chr_dat[0] = 0;
	}
	void TearDown() override
	{
		vec_apt.clear();
		apt_lcl_max = -1;
		ren.night_vision_on = 0;
	}
	// Lays 451 by 401 vertices over 3 degrees of longitude and 2 of latitude. Columns below 225
	// take the first height and the rest the second, and the normals all point straight up.
	void lay(float feet, float east_feet)
	{
		for (int i = 0; i <= 450; i++)
			for (int j = 0; j <= 400; j++) {
				double lat = env.lat_sou + 2.0 * j / 400, lon = env.lon_wes + 3.0 * i / 450;
				double x, y, z;
				float ft = i < 225 ? feet : east_feet;
				xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ft * con.fttomtrs);
				planexyz[i][j][0] = (float)x, planexyz[i][j][1] = (float)y, planexyz[i][j][2] = (float)z;
				planenrml[i][j][0] = 0, planenrml[i][j][1] = 1, planenrml[i][j][2] = 0;
			}
		env.lo_x = planexyz[0][200][0], env.hi_x = planexyz[450][200][0];
		// North is -z, so the northernmost row, 400, gives the low z and row 0 the high one. The
		// edges are read along the middle row and column, since a grid laid by latitude and
		// longitude is not an exact rectangle.
		env.lo_z = planexyz[225][400][2], env.hi_z = planexyz[225][0][2];
	}
	// A plain rectangular grid, 100 m high: column x and row z alone.
	void lay_rect()
	{
		float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
		for (int i = 0; i <= 450; i++)
			for (int j = 0; j <= 400; j++) {
				planexyz[i][j][0] = env.lo_x + i * W / 450;
				// The height climbs from 100 m to 108.5 m at the far corner, so the elevation
				// range found depends on which vertices are visited.
				planexyz[i][j][1] = 100.0f + 0.01f * (i + j);
				planexyz[i][j][2] = env.hi_z - j * D / 400;
			}
	}
	void draw()
	{
		GLR_record_start();
		plot_2d_map(0);
		GLR_record_stop();
	}
};

TEST_F(MapGrid, ZoomOneFillsTheTighterSide)
{
	draw();
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	float p = mnw.map_pix_per_meter;
	// The smaller of the two scales wins, because the larger would push the other side of the
	// region out of the rectangle.
	EXPECT_FLOAT_EQ(p, std::fmin(400.0f / W, 300.0f / D));
	// One side fills exactly, the other fits.
	EXPECT_NEAR(std::fmax(W * p / 400.0f, D * p / 300.0f), 1.0f, 1e-5);
	EXPECT_LE(std::fmin(W * p / 400.0f, D * p / 300.0f), 1.0f + 1e-5);
	mnw.map_zoom = 3.0f;
	draw();
	EXPECT_FLOAT_EQ(mnw.map_pix_per_meter, 3.0f * p);
}

TEST_F(MapGrid, TheVisibleWindowKeepsOneVertexBelowAndTwoAbove)
{
	lay_rect();
	mnw.win_x = 40, mnw.win_y = 25;
	// MAP_project is called directly here, so the test sets the scale itself, at four times the
	// one that fits the whole region.
	mnw.map_pix_per_meter = 4.0f * std::fmin(400.0f / (env.hi_x - env.lo_x), 300.0f / (env.hi_z - env.lo_z));
	float cx = planexyz[200][150][0], cz = planexyz[200][150][2];
	// The offset is the world position of the rectangle's lower left corner. Going back 200 units
	// in x, and 150 in z with the sign turned, puts vertex (200, 150) in the middle of the 400 by
	// 300 rectangle.
	mnw.map_os_x = cx - 200.0f / mnw.map_pix_per_meter;
	mnw.map_os_z = cz + 150.0f / mnw.map_pix_per_meter;
	int i1, j1, i2, j2;
	float lo, hi;
	MAP_project(&i1, &j1, &i2, &j2, &lo, &hi);
	float X1 = 15 + 40, X2 = 415 + 40, Y1 = 15 + 25, Y2 = 315 + 25;
	int iL = -1, iR = -1, jB = -1, jT = -1;
	// Finds the window the slow way for comparison: the last column left of the rectangle and the
	// first one right of it. One row is enough, because x depends on the column alone in this
	// grid.
	for (int i = 0; i <= 450; i++) {
		float x = (planexyz[i][150][0] - mnw.map_os_x) * mnw.map_pix_per_meter + X1;
		if (x < X1) iL = i;
		if (x > X2 && iR < 0) iR = i;
	}
	for (int j = 0; j <= 400; j++) {
		float y = Y1 - (planexyz[200][j][2] - mnw.map_os_z) * mnw.map_pix_per_meter;
		if (y < Y1) jB = j;
		if (y > Y2 && jT < 0) jT = j;
	}
	EXPECT_EQ(i1, iL - 1);
	EXPECT_EQ(i2, iR + 2);
	EXPECT_EQ(j1, jB - 1);
	EXPECT_EQ(j2, jT + 2);
	// Confirms that the window was not cut off at the grid's edge, where the margins checked above
	// would mean nothing.
	EXPECT_GT(i1, 0);
	EXPECT_LT(i2, 449);
	// The projected vertices carry the window origin.
	EXPECT_NEAR(plotxyz[200][150][0], X1 + 200, 0.5f);
	EXPECT_NEAR(plotxyz[200][150][1], Y1 + 150, 0.5f);
	EXPECT_EQ(plotxyz[200][150][2], 0.0f);
	// The elevation range covers every visited vertex, one metre wider on each side.
	float ylo = 1e9f, yhi = -1e9f;
	// Columns are taken from 0 and not from i1, so the range must also cover the columns left of
	// the window.
	for (int i = 0; i <= i2 + 1; i++)
		for (int j = j1; j <= j2 + 1; j++) ylo = std::fmin(ylo, planexyz[i][j][1]), yhi = std::fmax(yhi, planexyz[i][j][1]);
	EXPECT_LE(lo, ylo - 1.0f + 1e-3f);
	EXPECT_GE(hi, yhi + 1.0f - 1e-3f);
	mnw.win_x = mnw.win_y = 0;
}

TEST_F(MapGrid, AFlatRegionStillHasAnElevationRange)
{
	lay_rect();
	for (int i = 0; i <= 450; i++)
		for (int j = 0; j <= 400; j++) planexyz[i][j][1] = 100.0f;
	mnw.map_pix_per_meter = std::fmin(400.0f / (env.hi_x - env.lo_x), 300.0f / (env.hi_z - env.lo_z));
	int i1, j1, i2, j2;
	float lo, hi;
	MAP_project(&i1, &j1, &i2, &j2, &lo, &hi);
	// Widening by a metre each way gives a flat region a span of 2 m instead of zero.
	EXPECT_FLOAT_EQ(lo, 99.0f);
	EXPECT_FLOAT_EQ(hi, 101.0f);
	EXPECT_EQ(i1, 0);
	EXPECT_EQ(j1, 0);
	// With the whole region in view the window stops at the last cell, 449 by 399, one short of
	// the last vertex.
	EXPECT_EQ(i2, 449);
	EXPECT_EQ(j2, 399);
}

TEST_F(MapGrid, CoastCellsByTheirNeighboursWithinTheWindow)
{
	// Vertex columns up to 9 are land, the rest water: cell 8 is land, cell 9 the first water.
	for (int i = 10; i <= 450; i++)
		for (int j = 0; j <= 400; j++) landuse[i][j] = (j % 2) ? 14 : 15;
	struct cell_case {
		int i, i1, want;
	};
	const cell_case cases[] = {{8, 0, 49}, {9, 0, 56},  {9, 8, 56},   {9, 9, 44},
	                           {10, 0, 44}, {11, 9, 44}, {449, 0, 44}, {450, 0, 44}};
	// A water cell is coast, 56, when a neighbour inside the window is land. Cell 9 is coast
	// because of cell 8, but with the window starting at 9 that neighbour no longer counts and it
	// becomes open water, 44. Cell 450, past the window's last column, is open water too.
	for (const cell_case& c : cases)
		EXPECT_EQ(MAP_cell_index(c.i, 20, c.i1, 0, 449, 399), c.want) << "cell " << c.i << " window from " << c.i1;
}

// The colours of the terrain quads' vertices drawn.
std::set<std::vector<int>> quad_colours()
{
	// A set drops repeats, so the tests can compare which colours occur without knowing how many
	// cells have them. Channels are rounded to 0 to 255.
	std::set<std::vector<int>> out;
	for (const auto& b : batches(GL_QUADS))
		for (const glr_item& v : b)
			out.insert({(int)lroundf(v.rgba[0] * 255), (int)lroundf(v.rgba[1] * 255), (int)lroundf(v.rgba[2] * 255)});
	return out;
}

TEST_F(MapGrid, CellColoursPerTab)
{
	stg.mapW_tab = 2;
	draw();
	// The fixture's two heights, 999 and 1001 feet, fall either side of the 1000 foot limit, so
	// exactly two tints appear.
	std::set<std::vector<int>> tints = {{212, 226, 175}, {188, 205, 154}};
	EXPECT_EQ(quad_colours(), tints);

	ren.night_vision_on = 1;
	draw();
	std::set<std::vector<int>> green = {{0, 255, 0}};
	EXPECT_EQ(quad_colours(), green);
	ren.night_vision_on = 0;

	for (int i = 0; i <= 450; i++) landuse[i][0] = 14;  // the south row's cells are water
	stg.mapW_tab = 3;
	draw();
	// The weather radar's picture lies over the greys as one more quad, in its white tint.
	std::set<std::vector<int>> greys = {{26, 26, 26}, {179, 179, 179}, {255, 255, 255}};
	EXPECT_EQ(quad_colours(), greys);

	stg.mapW_tab = 5;
	draw();
	std::set<std::vector<int>> spectrum = quad_colours();
	EXPECT_TRUE(spectrum.count({128, 128, 128}));  // the water cells
	EXPECT_GE(spectrum.size(), 3u);                // and two heights, far apart in the ramp
}

TEST_F(MapGrid, ExtendedCentreLinesOnlyForRealRunwaysOfTheChosenAirport)
{
	vec_apt_struct a = zero_apt;
	a.apt_name = "Test Field";
	a.h = 300;
	vec_rwy_struct r = zero_rwy;
	r.lat = 34.1f, r.lon = -117.2f, r.psi_true = 90, r.len = 3000, r.width = 45;
	memcpy(r.num_str, "09 ", 3);
	a.rwy.push_back(r);
	// The same runway under a number that is not one; it must not add a second line.
	memcpy(r.num_str, "xxx", 3);
	a.rwy.push_back(r);
	vec_apt.push_back(a);
	vec_apt.push_back(zero_apt);  // an airport without runways is left out
	apt_lcl_to_wrl[0] = 0, apt_lcl_to_wrl[1] = 1, apt_lcl_max = 1;
	msc.plt_apt_wrl = 0;
	auto centre_lines = [] {
		std::vector<std::vector<glr_item>> out;
		// Other lines on the map use the same primitive, so the centre lines are picked out by
		// their two vertices and half opacity.
		for (const auto& b : batches(GL_LINES))
			if (b.size() == 2 && fabsf(b[0].rgba[3] - 0.5f) < 1e-4f) out.push_back(b);
		return out;
	};
	for (int w : {16, 19, 23}) {
		mnw.top_win = w;
		draw();
		auto lines = centre_lines();
		ASSERT_EQ(lines.size(), w == 16 ? 0u : 1u) << "window " << w;
		if (lines.empty()) continue;
		// The runway heads 90 degrees, so its line runs along x and the difference in x is its
		// whole length.
		float len = fabsf(lines[0][1].xyz[0] - lines[0][0].xyz[0]);
		EXPECT_NEAR(len, 20.0f * con.nmtomtrs * mnw.map_pix_per_meter, 0.01f);
	}
	mnw.top_win = 0;
}

TEST_F(MapGrid, RunwaysFromZoomFifteenAndNamesAboveFour)
{
	vec_apt_struct a = zero_apt;
	a.apt_name = "Test Field";
	vec_rwy_struct r = zero_rwy;
	r.lat = 34.1f, r.lon = -117.2f, r.len = 3000, r.width = 45;
	a.rwy.push_back(r);
	a.rwy.push_back(r);
	vec_apt.push_back(a);
	// plot_build_apt is called without the map around it, so the scale that plot_2d_map would set
	// is given by hand.
	mnw.map_pix_per_meter = 0.01f;
	for (float zoom : {14.99f, 15.0f, 30.0f}) {
		mnw.map_zoom = zoom;
		rwy_wrl = 0;
		GLR_record_start();
		plot_build_apt(100, 100, 59, 0, 1, 1);
		GLR_record_stop();
		// Both runways share one batch of quads, so the count is one and not two.
		EXPECT_EQ(batches(GL_QUADS).size(), zoom >= 15.0f ? 1u : 0u) << zoom;
		// rwy_wrl counts the runways walked: both from zoom 15, and none at 14.99, where drawing
		// is asked for but the runways are too small to show.
		EXPECT_EQ(rwy_wrl, zoom >= 15.0f ? 2 : 0) << zoom;
	}
	// Without drawing the runways are still walked for the label.
	mnw.map_zoom = 2.0f;
	GLR_record_start();
	plot_build_apt(100, 100, 59, 0, 0, 0);
	GLR_record_stop();
	EXPECT_EQ(rwy_wrl, 2);
	EXPECT_TRUE(batches(GL_QUADS).empty());
	// An airport without runways, or none at all, draws nothing.
	vec_apt.push_back(zero_apt);
	mnw.map_zoom = 30.0f;
	// Airport 1 has no runways, 2 is one past the end of the list and -1 is none at all.
	for (int airport : {1, 2, -1}) {
		GLR_record_start();
		plot_build_apt(100, 100, 59, airport, 1, 1);
		GLR_record_stop();
		EXPECT_TRUE(GLR_items().empty()) << airport;
	}
}

}  // namespace
