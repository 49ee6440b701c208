// Rotary, tank, weapon and fire-rate selectors, the map-mode button and the ignition keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_selectors.h"
#include "panel/p_update.h"
#include "tests/panel/support/panel_unit.h"

namespace {

class PanelSelectors : public ::testing::Test {
protected:
	void SetUp() override
	{
		PNLU_rest_state();
		ren.tex_dx_vis[7942] = ren.tex_dx_tot[7942] = 120.0f;
		SEL_reset();
		PANEL_recorder = &quads;
	}
	void TearDown() override { PANEL_recorder = nullptr; }
	void mouse(float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
	}
	// One panel call of kind k with a click at (x, y); returns the cell drawn of `cells`.
	int click(int k, float x, float y, int en = 0)
	{
		mouse(x, y);
		mnw.mouse_clicked = 1;
		int c = draw(k, en);
		mnw.mouse_clicked = 0;
		return c;
	}
	int draw(int k, int en = 0)
	{
		quads.clear();
		ins_type = k;
		update_dashbool(-1, en);
		if (quads.size() != 1) return -99;
		const PANEL_quad& q = quads[0];
		float w = q.s[2] - q.s[0];  // one cell of the picture
		return (int)std::lround(q.s[0] / w);
	}
	int cells_drawn() const { return (int)std::lround(1.0f / (quads[0].s[2] - quads[0].s[0])); }
	std::vector<PANEL_quad> quads;
};

const float UP = 4, DN = -4;  // upper-right and lower-left halves

TEST_F(PanelSelectors, RotarySelectorsStepOnceByTheHalfUnderTheMouseAndStopAtTheirEnds)
{
	struct { int kind; int* field; int start; float x, y; int expect, cursor; } cases[] = {
	    {5, &stg.auto_brake_lvl, 2, UP, UP, 3, 5},
	    {5, &stg.auto_brake_lvl, 5, UP, UP, 5, 5},
	    {5, &stg.auto_brake_lvl, 0, DN, DN, 0, 4},
	    {5, &stg.auto_brake_lvl, 2, 3, -3, 2, 0},    // on the diagonal: nothing
	    {369, &nav.EFIS_1_sel, 1, -6, 3, 2, 7},      // vertical rule: above the origin
	    {370, &nav.EFIS_2_sel, 1, 6, -3, 0, 6},
	    {369, &nav.EFIS_1_sel, 1, 6, 0, 1, 0},       // level with the origin
	    {28, &nav.map_range_sel, 6, UP, UP, 6, 5},
	    {488, &nav.map_mode, 3, UP, UP, 4, 5},
	    {24, &nav.HSIsel, 2, -20, -20, 1, 0},        // outside: held into the twin's range
	};
	for (auto c : cases) {
		*c.field = c.start;
		mnw.cursor_type = 0;
		int cell = click(c.kind, c.x, c.y);
		EXPECT_EQ(*c.field, c.expect) << c.kind << " from " << c.start;
		EXPECT_EQ(cell, c.expect) << c.kind;
		EXPECT_EQ(mnw.cursor_type, c.cursor) << c.kind;
	}
	// Held without a new click: no repeat; a press by kind does nothing.
	stg.auto_brake_lvl = 2;
	mouse(UP, UP);
	mnw.now_dragging = mnw.delay_dragging = 1;
	draw(5);
	EXPECT_EQ(stg.auto_brake_lvl, 2);
	update_dashbool(5, 0);
	EXPECT_EQ(stg.auto_brake_lvl, 2);
	// Fuel transfer: position 2 of a two-tank aircraft draws cell 3.
	veh[0].num_tanks = 2;
	stg.fuel_tank_xfr = 2;
	EXPECT_EQ(draw(398), 3);
}

TEST_F(PanelSelectors, FuelTankSelectorsRunTheirOrders)
{
	struct { int kind; std::vector<float> clicks; std::vector<int> values, cells; } cases[] = {
	    {38, {UP, DN}, {4, 0}, {1, 0}},
	    {394, {UP, UP, UP, UP}, {1, 4, 2, 2}, {1, 2, 3, 3}},
	    {394, {DN, DN, DN}, {4, 1, 0}, {2, 1, 0}},
	    {396, {UP, UP, UP, UP, UP}, {1, 2, 3, 4, 4}, {1, 2, 3, 4, 4}},
	};
	for (auto& c : cases) {
		stg.fuel_tank_sel = c.clicks[0] > 0 ? 0 : 2;
		for (size_t i = 0; i < c.clicks.size(); i++) {
			int cell = click(c.kind, c.clicks[i], c.clicks[i]);
			EXPECT_EQ(stg.fuel_tank_sel, c.values[i]) << c.kind << " click " << i;
			EXPECT_EQ(cell, c.cells[i]) << c.kind << " click " << i;
		}
	}
	// A tank selector leaves an outside value alone until clicked.
	stg.fuel_tank_sel = 4;
	draw(393);
	EXPECT_EQ(stg.fuel_tank_sel, 4);
	click(393, DN, DN);
	EXPECT_EQ(stg.fuel_tank_sel, 2);
}

TEST_F(PanelSelectors, WeaponSelectorsShareOnePositionAndArmItsClasses)
{
	for (int i = 0; i < 4; i++) click(433, UP, UP);
	EXPECT_EQ(stg.bom_armed, 1);
	EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed, 0);
	EXPECT_EQ(draw(422), 1);  // the shared position held into 422's range: all four
	EXPECT_EQ(stg.gun_armed + stg.roc_armed + stg.mis_armed + stg.bom_armed, 4);
	struct { int kind, pos; int gun, roc, mis, bom; } rows[] = {
	    {428, 2, 0, 0, 0, 1}, {426, 1, 0, 1, 0, 0}, {431, 2, 0, 0, 1, 0}, {431, 0, 0, 0, 0, 0},
	};
	for (auto r : rows) {
		mouse(-20, -20);
		draw(r.kind);
		for (int guard = 0; guard < 8; guard++) {
			int now = draw(r.kind);
			if (now == r.pos) break;
			click(r.kind, now < r.pos ? UP : DN, now < r.pos ? UP : DN);
		}
		EXPECT_EQ(stg.gun_armed, r.gun) << r.kind;
		EXPECT_EQ(stg.roc_armed, r.roc) << r.kind;
		EXPECT_EQ(stg.mis_armed, r.mis) << r.kind;
		EXPECT_EQ(stg.bom_armed, r.bom) << r.kind;
	}
}

TEST_F(PanelSelectors, FireRateStoredAsRoundsAndHeldAtItsEnds)
{
	struct { int stored; float dir; int after; } cases[] = {
	    {10, UP, 10}, {1, DN, 1}, {2, UP, 5}, {5, DN, 2}, {0, 0, 1}, {3, 0, 10},
	};
	for (auto c : cases) {
		stg.fire_rate = c.stored;
		if (c.dir != 0) click(439, c.dir, c.dir);
		else draw(439);
		EXPECT_EQ(stg.fire_rate, c.after) << c.stored;
	}
}

TEST_F(PanelSelectors, MapModeButtonStepsTheModeOutsideAndTogglesTheHSIStyleInside)
{
	nav.map_mode = 0;
	std::vector<int> up, down;
	for (int i = 0; i < 4; i++) {
		click(415, 10, 3);
		up.push_back(nav.map_mode);
	}
	EXPECT_EQ(up, (std::vector<int>{1, 2, 4, 0}));
	for (int i = 0; i < 4; i++) {
		click(415, -10, -3);
		down.push_back(nav.map_mode);
	}
	EXPECT_EQ(down, (std::vector<int>{4, 2, 1, 0}));
	nav.map_mode = 2;
	EXPECT_EQ(click(415, 3, 1), 2);
	EXPECT_EQ(nav.map_mode_is_HSI, 1);
	EXPECT_EQ(click(415, 10, 3), 3);  // mode 4 draws cell 3
	EXPECT_EQ(nav.map_mode, 4);
	EXPECT_EQ(cells_drawn(), 4);
}

TEST_F(PanelSelectors, IgnitionKeysAndTheirStarters)
{
	veh[0].engn_type[1] = 0;  // piston
	EXPECT_EQ(click(34, UP, UP, 1), 1);
	click(34, UP, UP, 1);
	click(34, UP, UP, 1);
	click(34, UP, UP, 1);
	EXPECT_EQ(flt[0].CONT_ignition[1], 3);
	// Held past the quarter second: the starter turns, the key does not move.
	mouse(DN, DN);
	mnw.mouse_clicked = 1;
	mnw.now_dragging = mnw.delay_dragging = 1;
	EXPECT_EQ(draw(35, 1), 4);
	mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
	EXPECT_EQ(flt[0].CONT_ignition[1], 3);
	EXPECT_FLOAT_EQ(stg.start_time[1], 100.0f + 2.0f / 60.0f);
	EXPECT_EQ(cells_drawn(), 5);
	// A turbine's key has only off and on.
	veh[0].engn_type[2] = 2;
	click(34, UP, UP, 2);
	EXPECT_EQ(flt[0].CONT_ignition[2], 3);
	click(34, DN, DN, 2);
	EXPECT_EQ(flt[0].CONT_ignition[2], 0);
}

}  // namespace
