// The instrument drawing kit through its recording layer: cells, placement, colours, text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"

namespace {

std::vector<std::string> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0]);
}

class PanelKit : public ::testing::Test {
protected:
	void SetUp() override
	{
		OGL_init_colors();
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		mnw.win_x = 100.0f;
		mnw.win_y = 200.0f;
		ins_index = 3;
		ins_type = 1;
		ins_size = 1.0f;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
		ren.current_alpha = 1.0f;
		ren.night_vision_on = 0;
		ins_size = 1.0f;
	}
	void image(int tex, float dx, float dy, float tot_x, float tot_y)
	{
		ren.tex_dx_vis[tex] = dx;
		ren.tex_dy_vis[tex] = dy;
		ren.tex_dx_tot[tex] = tot_x;
		ren.tex_dy_tot[tex] = tot_y;
	}
	std::vector<PANEL_quad> quads;
};

TEST_F(PanelKit, OverlayCellsAreClamped)
{
	image(7942 + 3, 30, 10, 32, 16);
	struct { int val; float num_vals; float s1; } cases[] = {
	    {5, 3, 20.0f / 32.0f}, {-1, 3, 0.0f}, {1, 3, 10.0f / 32.0f}, {4, 1, 0.0f}};
	for (auto c : cases) {
		quads.clear();
		plot_ins_overlay(0, 0, 0, c.val, c.num_vals, 0, 0, 1);
		ASSERT_EQ(quads.size(), 1u);
		EXPECT_FLOAT_EQ(quads[0].s[0], c.s1) << c.val << " of " << c.num_vals;
		EXPECT_EQ(quads[0].tex, 7942 + 3);
	}
	EXPECT_FLOAT_EQ(quads[0].s[2], 30.0f / 32.0f);  // one cell: the whole layer
	EXPECT_FLOAT_EQ(quads[0].t[1], 10.0f / 16.0f);
}

TEST_F(PanelKit, UnrotatedOverlaySitsOnWholePixelsRotatedOneDoesNot)
{
	image(8242 + 3, 13, 13, 16, 16);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 2);
	EXPECT_FLOAT_EQ(quads[0].x[0], 100.0f - 7.0f);
	EXPECT_FLOAT_EQ(quads[0].x[2], 100.0f + 6.0f);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 1, 2);
	EXPECT_NEAR(quads[1].x[0], 100.0f - 6.5f, 1e-4);
	EXPECT_NEAR(quads[1].x[2], 100.0f + 6.5f, 1e-4);
	// A quarter turn clockwise: the top-left corner goes to the top right.
	plot_ins_overlay(0, 0, 90, 0, 1, 0, 1, 2);
	EXPECT_NEAR(quads[2].x[1], 100.0f + 6.5f, 1e-4);
	EXPECT_NEAR(quads[2].y[1], 200.0f + 6.5f, 1e-4);
	// ang is ignored unrotated; the scale multiplies the place and size.
	ins_size = 2.0f;
	plot_ins_overlay(3, 0, 90, 0, 1, 0, 0, 2);
	EXPECT_FLOAT_EQ(quads[3].x[0], 106.0f - 13.0f);
	EXPECT_FLOAT_EQ(quads[3].y[0], 200.0f - 13.0f);
}

// A needle whose reading is no number, or a huge one, rests on its pivot as its picture is
// painted (the quad of angle 0) or stays on the window: never a corner that is no number, which
// a renderer draws as a wedge out to the window's edge.
TEST_F(PanelKit, NeedleOfAReadingThatIsNoNumberRestsOnItsPivot)
{
	image(8242 + 3, 8, 60, 16, 64);
	const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
	plot_ins_overlay(10, -20, 0, 0, 1, 0, 1, 2);
	const PANEL_quad rest = quads[0];
	struct Case {
		float x, y, ang;
		bool at_rest;
	} cases[] = {{10, -20, nan, true}, {10, -20, inf, true}, {10, -20, -inf, true},
	             {nan, -20, 0, false}, {10, inf, 0, false}, {10, -20, 3e38f, false}, {1e30f, -20, 0, false}};
	for (const Case& c : cases) {
		quads.clear();
		plot_ins_overlay(c.x, c.y, c.ang, 0, 1, 0, 1, 2);
		ASSERT_EQ(quads.size(), 1u) << c.x << " " << c.y << " " << c.ang;
		for (int k = 0; k < 4; k++) {
			EXPECT_TRUE(std::isfinite(quads[0].x[k]) && std::isfinite(quads[0].y[k])) << c.x << " " << c.y << " " << c.ang;
			EXPECT_LT(std::fabs(quads[0].x[k]), 1e6f);
			EXPECT_LT(std::fabs(quads[0].y[k]), 1e6f);
			if (!c.at_rest) continue;
			EXPECT_FLOAT_EQ(quads[0].x[k], rest.x[k]);
			EXPECT_FLOAT_EQ(quads[0].y[k], rest.y[k]);
		}
	}
	// A quad whose corners the caller made of no number is not sent at all.
	quads.clear();
	float x[4] = {0, 0, nan, 1}, y[4] = {0, 1, 1, 0}, st[4] = {0, 0, 1, 1};
	PANEL_quad_win(8242 + 3, 0, x, y, st, st);
	EXPECT_TRUE(quads.empty());
}

TEST_F(PanelKit, LayerOutsideOneToFourIsFatal)
{
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 5);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Trying to do an illegal overlay!");
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 0);
	EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(PanelKit, ColoursFollowLitAlphaAndNightVision)
{
	image(7942 + 3, 8, 8, 8, 8);
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 1);
	EXPECT_EQ(quads[0].color, 42);
	ren.current_alpha = 0.4f;
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1);
	EXPECT_EQ(quads[1].color, 0);
	EXPECT_NEAR(quads[1].rgba[3], 0.4f, 1e-5);
	ren.current_alpha = 1.0f;
	ren.night_vision_on = 1;
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 1);
	EXPECT_NEAR(quads[2].rgba[0], 0.0f, 1e-5);
	EXPECT_GT(quads[2].rgba[1], 0.0f);
	EXPECT_NEAR(quads[2].rgba[2], 0.0f, 1e-5);
}

TEST_F(PanelKit, TextCellsAndAdvance)
{
	image(8842 + 3, 53 * 6, 20, 512, 32);
	ins_size = 2.0f;
	TEXT_plot_string(1, 2, "Ab1", 1, 2);
	ASSERT_EQ(quads.size(), 3u);
	float ds = 6.0f / 512.0f;
	EXPECT_FLOAT_EQ(quads[0].s[0], 11 * ds);
	EXPECT_FLOAT_EQ(quads[1].s[0], 12 * ds);
	EXPECT_FLOAT_EQ(quads[2].s[0], 2 * ds);
	EXPECT_FLOAT_EQ(quads[0].x[0], 102.0f);
	EXPECT_FLOAT_EQ(quads[1].x[0], 114.0f);  // each glyph twice as wide, the next right after
	EXPECT_FLOAT_EQ(quads[0].t[0], 10.0f / 32.0f);
	EXPECT_FLOAT_EQ(quads[0].t[1], 20.0f / 32.0f);
	EXPECT_EQ(quads[0].color, 42);
	// Characters without a cell draw the blank cell and still advance.
	EXPECT_EQ(TEXT_cell('!'), 0);
	EXPECT_EQ(TEXT_cell((char)200), 0);
	EXPECT_EQ(TEXT_cell('*'), 52);
	EXPECT_EQ(TEXT_cell('|'), 44);
	EXPECT_EQ(TEXT_cell('`'), 51);
}

TEST_F(PanelKit, TailNumberIsWhiteAndKind188ReadsLayerThree)
{
	image(8842 + 3, 53, 8, 64, 8);
	image(8542 + 3, 53, 8, 64, 8);
	ins_type = 0;
	TEXT_plot_string(0, 0, "N", 0, 1);
	EXPECT_EQ(quads[0].color, 0);
	EXPECT_EQ(quads[0].tex, 8842 + 3);
	ins_type = 188;
	TEXT_plot_string(0, 0, "N", 0, 1);
	EXPECT_EQ(quads[1].tex, 8542 + 3);
}

TEST_F(PanelKit, TailNumberIsReadWithinItsFortyCharacters)
{
	memset(veh[0].tailnum, 'X', sizeof(veh[0].tailnum));  // no terminator
	EXPECT_EQ(PANEL_tailnum().size(), 40u);
}

TEST_F(PanelKit, DigitQuadIsLoweredAndPicksRowAndCell)
{
	image(500, 160, 40, 256, 64);
	NUM_plot_dig_INLOOP(10, 20, 12, 1, 500, 4);
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_FLOAT_EQ(quads[0].y[0], 14.0f);
	EXPECT_FLOAT_EQ(quads[0].s[0], 12 * 10.0f / 256.0f);
	EXPECT_FLOAT_EQ(quads[0].t[0], 10.0f / 64.0f);
	EXPECT_FLOAT_EQ(quads[0].x[2], 20.0f);
}

}  // namespace
