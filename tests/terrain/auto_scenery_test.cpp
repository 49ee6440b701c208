// Automatic scenery on a small test grid and rule table: which rules are used at each level,
// the chance draw, the cells that stay bare, the heights under the scenery, the lights that
// night brings and the forest layers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "render/auto_scenery.h"
#include "render/hl_cus_spec.h"
#include "render/tex_specs.h"
#include "tests/render/support/render_support.h"
#include "tests/terrain/support/auto_grid.h"

namespace {

const int TEX = AG_TEX;  // the texture of the grid's land use, which has the rules

// The test grid by day, in clear air, with no airport near.
class AutoScenery : public ::testing::Test {
protected:
	void SetUp() override
	{
		AG_set_up_grid();
		ren.lite_rat_on = 0.0f;
		atm.vis_rep = 1e6f;
		msc.loc_apt_wrl = -1;
	}
	void TearDown() override
	{
		AG_tear_down_grid();
	}
	// Adds n rules to list kind, rule k with tree kind k.
	static void rules(int kind, int n, float chance = 1.0f)
	{
		for (int k = 0; k < n; k++) {
			ag_obj_struct o{};
			o.rat_x = o.rat_z = 0.5f, o.ran_xz = 0.3f, o.chance = chance, o.tre_type = k;
			o.r = o.g = o.b = 1.0f;
			ag[TEX][kind].obj.push_back(o);
		}
	}
	static std::vector<glr_item> draw()
	{
		GLR_record_start();
		plot_cus_spec();
		GLR_record_stop();
		return GLR_vertices();
	}
	// The vertices of quads drawn with the tree atlas: eight per tree.
	static std::vector<glr_item> trees(const std::vector<glr_item>& v)
	{
		std::vector<glr_item> t;
		for (const glr_item& g : v)
			if (g.prim == GL_QUADS && fabsf(g.xyz[1] - g.at[1]) < 1e-3f && g.st[0][1] >= 0.0f &&
			    fmodf(g.st[0][1] + 1e-4f, 0.125f) < 0.121f && g.n[1] == 0.0f)
				t.push_back(g);
		return t;
	}
	// The rules used in one cell: the tree kind read back from the atlas cell of each tree.
	static std::set<int> kinds(const std::vector<glr_item>& t)
	{
		std::set<int> s;
		for (size_t n = 0; n < t.size(); n += 8)
			s.insert((int)lroundf(t[n].st[0][0] / 0.125f) + 8 * (int)lroundf(t[n].st[0][1] / 0.125f));
		return s;
	}
};

TEST_F(AutoScenery, LevelChoosesTheRulesAndIsHeldWithinItsRange)
{
	rules(1, 12);
	ren.agdist = 0;  // the camera's cell alone
	struct level_case {
		int level;
		std::set<int> used;
	} cases[] = {
	    {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
	    {2, {0, 4, 8}},
	    {1, {0, 5, 10}},
	    {0, {}},
	    {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // from a datagram: held at 5, never a step of 0
	    {-4, {}},
	};
	for (const level_case& c : cases) {
		ren.aglevel = c.level;
		EXPECT_EQ(kinds(trees(draw())), c.used) << "level " << c.level;
	}
}

TEST_F(AutoScenery, ChanceWindowAndAirportCells)
{
	ren.agdist = 1;  // cells 13 to 15 each way: nine of the hundred drawn cells
	is_apt[14][15] = 1;
	rules(1, 1, 0.0f);
	EXPECT_TRUE(trees(draw()).empty());
	init_tex_specs();
	rules(1, 1, 1.0f);
	std::vector<glr_item> t = trees(draw());
	ASSERT_EQ(t.size(), 8u * 8u);  // one tree in each cell of the window but the airport's
	for (size_t n = 0; n < t.size(); n += 8) {
		int i = (int)floorf((t[n].xyz[0] + 7.0f) / 1000.0f), j = (int)floorf(-t[n].xyz[2] / 1000.0f) ;
		EXPECT_GE(i, 13);
		EXPECT_LE(i, 15);
		EXPECT_GE(j, 13);
		EXPECT_LE(j, 15);
		EXPECT_FALSE(i == 14 && j == 15);
	}
	ren.agdist = 50;  // far beyond the grid: held at 20 cells, within the view window
	EXPECT_EQ(trees(draw()).size(), 8u * 99u);
}

TEST_F(AutoScenery, SamePlacesEveryFrameAndAfterReadingTheRulesAgain)
{
	rules(1, 6);
	rules(2, 2);
	std::vector<glr_item> a = draw(), b = draw();
	init_tex_specs();
	rules(1, 6);
	rules(2, 2);
	std::vector<glr_item> c = draw();
	ASSERT_FALSE(a.empty());
	ASSERT_EQ(a.size(), b.size());
	ASSERT_EQ(a.size(), c.size());
	for (size_t n = 0; n < a.size(); n++)
		for (int k = 0; k < 3; k++) {
			EXPECT_EQ(a[n].at[k], b[n].at[k]);
			EXPECT_EQ(a[n].at[k], c[n].at[k]);
		}
}

TEST_F(AutoScenery, HeightFromTheTriangleOnThePointsSideOfTheDiagonal)
{
	// Cell (14, 14): corner heights 420 (i, j), 430 (i+1, j), 440 (i, j+1) and, raised, 650 at
	// (i+1, j+1), so the two triangles differ.
	planexyz[15][15][1] = 650.0f;
	struct h_case {
		float u, v;  // fraction of the cell east and north of corner (i, j)
		float h;
	} cases[] = {
	    {0.1f, 0.1f, 420.0f + 1.0f + 2.0f},                  // the (i, j) triangle
	    {0.9f, 0.9f, 650.0f - 0.1f * 210.0f - 0.1f * 220.0f},  // the (i+1, j+1) triangle
	    {0.5f, 0.5f, 435.0f},                                // on the diagonal: both agree
	    {-0.5f, -0.5f, 420.0f - 5.0f - 10.0f},               // beyond corner (i, j): its plane
	    {1.5f, 1.5f, 650.0f + 0.5f * 210.0f + 0.5f * 220.0f},  // beyond (i+1, j+1): its plane
	};
	for (const h_case& c : cases)
		EXPECT_NEAR(hs_h(14, 14, 14000.0f + 1000.0f * c.u, -14000.0f - 1000.0f * c.v), c.h, 0.01f)
		    << c.u << ", " << c.v;
}

TEST_F(AutoScenery, ForestOverhangFollowsItsOwnCellsPlane)
{
	planexyz[15][15][1] = 650.0f;
	ag_obj_struct o{};
	o.rat_x = o.rat_z = 0.95f, o.chance = 1.0f;  // centre near the raised corner
	ag[TEX][2].obj.push_back(o);
	ren.agdist = 0;
	std::vector<glr_item> v = draw();
	ASSERT_EQ(v.size(), 6u * 4u);  // six layers of one patch
	for (int layer = 0; layer < 6; layer++)
		for (int c = 0; c < 4; c++) {
			const glr_item& g = v[(size_t)(layer * 4 + c)];
			float lift = 3.0f * (float)(layer + 1);
			EXPECT_NEAR(g.xyz[1], hs_h(14, 14, g.xyz[0], g.xyz[2]), 0.01f);
			EXPECT_NEAR(g.at[1] - g.xyz[1], layer == 0 ? 3.0f : lift, 1e-3f);
		}
	// The corner past (i+1, j+1) lies in the neighbouring cells yet keeps this cell's slope.
	const glr_item& ne = v[2];
	EXPECT_NEAR(ne.xyz[0], 14950.0f + 100.0f, 0.01f);
	EXPECT_NEAR(ne.xyz[1], 650.0f + 0.05f * 210.0f + 0.05f * 220.0f, 0.05f);
}

TEST_F(AutoScenery, LightsOnlyAtNightAndTheSameHalfAtHalfRatio)
{
	rules(3, 1);
	ren.agdist = 20;
	EXPECT_TRUE(draw().empty());  // day
	ren.lite_rat_on = 0.5f;
	std::vector<glr_item> a = draw(), b = draw();
	EXPECT_GT(a.size(), 30u);
	EXPECT_LT(a.size(), 70u);
	ASSERT_EQ(a.size(), b.size());
	for (size_t n = 0; n < a.size(); n++) {
		EXPECT_EQ(a[n].prim, GL_POINTS);
		EXPECT_EQ(a[n].xyz[0], b[n].xyz[0]);
		EXPECT_EQ(a[n].xyz[2], b[n].xyz[2]);
	}
	ren.lite_rat_on = 1.0f;
	EXPECT_EQ(draw().size(), 100u);
}

TEST_F(AutoScenery, LevelZeroKeepsThePlacedInstancesAndDrawsNoAutomaticScenery)
{
	rules(0, 3);
	rules(1, 3);
	rules(2, 3);
	ren.lite_rat_on = 1.0f;
	rules(3, 3);
	ren.aglevel = 0;
	EXPECT_TRUE(draw().empty());
	ren.aglevel = 5;
	GLR_record_start();
	plot_cus_spec();
	GLR_record_stop();
	int marks = 0;
	for (const glr_item& g : GLR_items()) marks += g.kind == GLR_MARK;
	EXPECT_EQ(marks, 100 * 3);  // every automatic object is placed
}

}  // namespace
