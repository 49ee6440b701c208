// Automatic scenery outside the view: on a small grid seen through a box-shaped view, every
// tree, forest patch, light and object that reaches into the box is drawn, what lies wholly
// and well outside it is passed over, and objects whose drawing does more than draw (a roof the
// aircraft stands on, smoke) or whose size is not known are drawn wherever they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "platform/sys_gl.h"
#include "render/auto_scenery.h"
#include "render/tex_specs.h"
#include "world/OBJ_CMD.h"
#include "tests/render/support/render_support.h"
#include "tests/terrain/support/auto_grid.h"

namespace {

const int TEX = AG_TEX;  // the texture of the grid's land use, which has the rules
// The view: x, y and z ranges; its floor cuts the slope, so that trees, masts and patches rise into it.
const float BOX[3][2] = {{14300.0f, 15700.0f}, {450.0f, 1e5f}, {-15700.0f, -14300.0f}};

// The test grid with the night lights on and long shadows, the camera 2 km up over cell (15, 15).
class AutoCull : public ::testing::Test {
protected:
	size_t models_before = 0;
	void SetUp() override
	{
		AG_set_up_grid();
		ren.lite_rat_on = 1.0f;
		ren.view_xyz[0] = 15000.0f, ren.view_xyz[1] = 2000.0f, ren.view_xyz[2] = -15000.0f;
		ren.zoom_act = 1.0f;
		ren.lgt_dx_by_dy = 12.0f, ren.lgt_dz_by_dy = 0.0f;  // a low sun: the crowns' shadows 180 m east
		models_before = vec_mod.size();
	}
	void TearDown() override
	{
		AG_tear_down_grid();
		vec_mod.resize(models_before);
		ren.lgt_dx_by_dy = 0.0f;
	}
	// Rules of list kind at a spread of places in every cell, each for model m (objects).
	static void rules(int kind, int m = 0)
	{
		for (int k = 0; k < 8; k++) {
			ag_obj_struct o{};
			o.rat_x = 0.1f + 0.1f * (float)k, o.rat_z = 0.9f - 0.1f * (float)k, o.ran_xz = 0.1f;
			o.chance = 1.0f, o.index1 = o.index2 = m;
			o.r = o.g = o.b = 1.0f;
			ag[TEX][kind].obj.push_back(o);
		}
	}
	// A model of one level sent from its copy, a mast 60 m up, with one more command.
	static int mast(int extra)
	{
		vec_mod_struct m{};
		vec_lod_struct l{};
		l.dis_far_sqr = 1e12f;
		l.dis_use[0] = 2;
		l.vec_dis = {{OBJ_quad, {}}, {OBJ_vertex, {0, 0, 0}}, {OBJ_vertex, {0, 60, 0}}, {OBJ_vertex, {1, 60, 0}},
		             {OBJ_vertex, {1, 0, 0}}, {OBJ_end_poly, {}}};
		if (extra == OBJ_quad_hard) l.vec_act = {{OBJ_quad_hard, {}}};
		if (extra == OBJ_smoke_white) l.vec_act = {{OBJ_smoke_white, {0, 60, 0, 5}}};
		if (extra == -1) l.dis_use[0] = 0, l.vec_dis.clear();  // drawn from its list alone
		m.vec_lod.push_back(l);
		vec_mod.push_back(m);
		return (int)vec_mod.size() - 1;
	}
	static auto_window box_window(int cull)
	{
		auto_window w = AUTO_window();
		if (!cull) return w;
		// Clip coordinates running -1 to 1 across the box on each axis.
		double m[16] = {};
		for (int a = 0; a < 3; a++) {
			m[a * 5] = 2.0 / (BOX[a][1] - BOX[a][0]);
			m[12 + a] = -(BOX[a][0] + BOX[a][1]) / (BOX[a][1] - BOX[a][0]);
		}
		m[15] = 1.0;
		AUTO_set_planes(&w, m);
		return w;
	}
	// What one kind's pass draws: each item's points under the matrices (a mark: its place).
	static std::vector<std::vector<std::array<float, 3>>> items(int kind, const auto_window& w, int per_item)
	{
		GLR_record_start();
		if (kind == 0) AUTO_objects(w, 0);
		if (kind == 1) AUTO_trees(w);
		if (kind == 2) AUTO_forests(w);
		if (kind == 3) AUTO_lights(w);
		GLR_record_stop();
		std::vector<std::vector<std::array<float, 3>>> out;
		std::vector<std::array<float, 3>> cur;
		for (const glr_item& g : GLR_items()) {
			if (g.kind != (kind == 0 ? GLR_MARK : GLR_VERTEX)) continue;
			cur.push_back({g.at[0], g.at[1], g.at[2]});
			if ((int)cur.size() == per_item) out.push_back(cur), cur.clear();
		}
		return out;
	}
	// How far the point lies outside the box (0 inside).
	static float outside(const std::array<float, 3>& p)
	{
		float d = 0.0f;
		for (int a = 0; a < 3; a++) d = std::max({d, BOX[a][0] - p[(size_t)a], p[(size_t)a] - BOX[a][1]});
		return d;
	}
};

TEST_F(AutoCull, WhatReachesIntoTheViewIsDrawnAndWhatLiesWellOutsideIsNot)
{
	int m = mast(0);
	struct kind_case {
		const char* what;
		int kind, per_item;
		float extent;  // added to an object's place: the mast's top
		float well_outside;  // beyond this from the box it must be passed over
	} cases[] = {
	    {"objects", 0, 1, 60.0f, 200.0f},
	    {"trees", 1, 8, 0.0f, 30.0f},
	    {"forest patches, the ground layer moved with the sun", 2, 4, 0.0f, 300.0f},
	    {"lights", 3, 1, 0.0f, 200.0f},
	};
	for (const kind_case& c : cases) {
		init_tex_specs();
		rules(c.kind, m);
		auto all = items(c.kind, box_window(0), c.per_item);
		auto shown = items(c.kind, box_window(1), c.per_item);
		long culled = AUTO_culled();
		ASSERT_GT(all.size(), 100u) << c.what;
		EXPECT_EQ((long)all.size() - (long)shown.size(), culled) << c.what;
		size_t next = 0, reaching = 0, far_out = 0;
		for (const auto& it : all) {
			float nearest = 1e9f;
			for (const auto& p : it) {
				nearest = std::min(nearest, outside(p));
				if (c.extent > 0.0f) nearest = std::min(nearest, outside({p[0], p[1] + c.extent, p[2]}));
			}
			// Both draws keep the grid's order: the shown items are the first ones that match.
			bool drawn = next < shown.size() && shown[next] == it;
			if (drawn) next++;
			if (nearest == 0.0f) {
				reaching++;
				EXPECT_TRUE(drawn) << c.what << " at " << it[0][0] << ", " << it[0][2] << " reaches into the view";
			}
			if (nearest > c.well_outside) {
				far_out++;
				EXPECT_FALSE(drawn) << c.what << " at " << it[0][0] << ", " << it[0][2] << " lies "
				                    << nearest << " m outside";
			}
		}
		EXPECT_EQ(next, shown.size()) << c.what << ": drawn items not in the full drawing";
		EXPECT_GT(reaching, 10u) << c.what;
		EXPECT_GT(far_out, 50u) << c.what;
	}
}

TEST_F(AutoCull, ObjectsThatDoMoreThanDrawOrOfUnknownSizeAreDrawnWhereverTheyStand)
{
	struct model_case {
		const char* what;
		int extra;
		bool passed_over;
	} cases[] = {
	    {"a plain mast", 0, true},
	    {"a roof the aircraft may stand on", OBJ_quad_hard, false},
	    {"smoke it sends up", OBJ_smoke_white, false},
	    {"drawn from its list alone", -1, false},
	};
	for (const model_case& c : cases) {
		init_tex_specs();
		rules(0, mast(c.extra));
		size_t all = items(0, box_window(0), 1).size(), shown = items(0, box_window(1), 1).size();
		ASSERT_EQ(all, 100u * 8u) << c.what;
		if (c.passed_over) EXPECT_LT(shown, all / 2) << c.what;
		else EXPECT_EQ(shown, all) << c.what;
	}
}

}  // namespace
