// Tape and drum drawers, through the recording layer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"

namespace {

std::vector<std::string> fatal;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) fatal.push_back(lines[0]);
}

class Tapes : public ::testing::Test {
protected:
	void SetUp() override
	{
		ins_index = 3;
		ins_size = 1.0f;
		mnw.win_x = 100.0f;
		mnw.win_y = 200.0f;
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&nav, 0, sizeof(nav));
		fatal.clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
	}
	// Size of layer (1-4) of the slot: visible and texture size.
	void layer(int l, float w, float h)
	{
		int tex = 7942 + 300 * (l - 1) + ins_index;
		ren.tex_dx_vis[tex] = w;
		ren.tex_dy_vis[tex] = h;
		ren.tex_dx_tot[tex] = w;
		ren.tex_dy_tot[tex] = h;
	}
	// The picture row at the middle of a quad, in pixels of a texture h high.
	static float mid_row(const PANEL_quad& q, float h) { return (q.t[0] + q.t[1]) * 0.5f * h; }
	std::vector<PANEL_quad> quads;
};

// The drum positions a counter's quads show, column by column from the left, on a strip of
// fourteen cells `cell` high: the digit whose part stands at the window's foot, plus the share of
// the window the next one has rolled into from the top.
std::vector<float> drum_positions(const std::vector<PANEL_quad>& qs, float strip_h, float cell)
{
	std::map<float, std::vector<PANEL_quad>> columns;
	for (const PANEL_quad& q : qs) columns[q.x[0]].push_back(q);
	std::vector<float> out;
	for (auto& c : columns) {
		float pitch = 0;
		const PANEL_quad* foot = &c.second[0];
		for (const PANEL_quad& q : c.second) {
			pitch += q.y[1] - q.y[0];
			if (q.y[0] < foot->y[0]) foot = &q;
		}
		// The foot's part ends half a pitch above its digit's middle.
		float middle = foot->t[1] * strip_h - 0.5f * pitch;
		out.push_back(middle / cell - 1.5f + (pitch - (foot->y[1] - foot->y[0])) / pitch);
	}
	return out;
}

TEST_F(Tapes, DrumPositionsCarryAndZeroAsTen)
{
	ins_type = 300;  // no drum file: equal columns over the strip
	layer(1, 42, 224);
	layer(3, 60, 20);
	// While the value moves the ones drum rests on the nearest whole digit and rolls over the
	// middle tenth between two; held, it stands on the nearest whole digit.
	struct { float value; int digits; std::vector<float> moving, held; } cases[] = {
	    {19.5f, 3, {0, 1.5f, 9.5f}, {0, 2, 10}}, {19.52f, 3, {0, 1.7f, 9.7f}, {0, 2, 10}},
	    {20, 3, {0, 2, 10}, {0, 2, 10}},         {9.7f, 3, {0, 1, 10}, {0, 1, 10}},
	    {-1234, 4, {1, 2, 3, 4}, {1, 2, 3, 4}},  {100, 3, {1, 10, 10}, {1, 10, 10}},
	    {5, 1, {5}, {5}},                        {15.3f, 2, {1, 5}, {1, 5}},
	    {15.47f, 2, {1, 5.2f}, {1, 5}},
	};
	for (auto& c : cases) {
		plot_solid_0_10_vert(0, 0, c.value - 0.01f, c.digits, -1, 1, 0);
		for (bool held : {false, true}) {
			if (held) mnw.totl_time += 1.0f;
			quads.clear();
			plot_solid_0_10_vert(0, 0, c.value, c.digits, -1, 1, 0);
			std::vector<float> pos = drum_positions(quads, 224, 16), want = held ? c.held : c.moving;
			ASSERT_EQ(pos.size(), want.size()) << c.value;
			for (size_t i = 0; i < pos.size(); i++)
				EXPECT_NEAR(pos[i], want[i], 1e-3f) << c.value << (held ? " held" : " moving") << ", drum " << i;
			float colw = 42.0f / c.digits;
			for (const PANEL_quad& q : quads) {
				int col = (int)std::lround(q.s[0] * 42.0f / colw);
				EXPECT_NEAR(q.s[0] * 42.0f, colw * col, 1e-3f);
			}
		}
	}
	quads.clear();
	plot_solid_0_10_vert(0, 0, 12, 7, -1, 1, 0);  // more drums than there are: nothing drawn
	plot_solid_0_10_vert(0, 0, 12, 0, -1, 1, 0);
	EXPECT_TRUE(quads.empty());
}

// A value caught mid-roll when the flight's clock stops (the flight paused, the replay stopped
// or wound to an end) holds there: its drums stand on whole digits at once, as the head-up
// display's speed drums draw them. While the replay plays, the clock runs and the drum rolls.
TEST_F(Tapes, ClockStoppedMidRollStandsOnWholeDigits)
{
	ins_type = 300;
	layer(1, 42, 224);
	layer(3, 60, 20);
	struct { int paused, replay; std::vector<float> want; } cases[] = {
	    {1, 0, {1, 5, 2}}, {0, 5, {1, 5, 2}}, {0, 1, {1, 5, 2}}, {0, 9, {1, 5, 2}}, {0, 7, {1, 5, 1.5f}},
	};
	for (auto& c : cases) {
		mnw.paused = 0, mnw.replay_mode = 0;
		mnw.totl_time += 10.0f;
		plot_solid_0_10_vert(24, 0, 151.3f, 3, -1, -1, 1);  // flying: the speed moves
		mnw.totl_time += 0.05f;
		plot_solid_0_10_vert(24, 0, 151.5f, 3, -1, -1, 1);
		mnw.paused = c.paused, mnw.replay_mode = c.replay;
		for (int frame = 0; frame < 3; frame++) {  // the clock no further on, frame after frame
			quads.clear();
			plot_solid_0_10_vert(24, 0, 151.5f, 3, -1, -1, 1);
			std::vector<float> pos = drum_positions(quads, 224, 16);
			ASSERT_EQ(pos.size(), c.want.size());
			for (size_t i = 0; i < pos.size(); i++)
				EXPECT_NEAR(pos[i], c.want[i], 1e-3f) << "paused " << c.paused << ", replay " << c.replay << ", drum " << i;
		}
	}
	mnw.paused = 0, mnw.replay_mode = 0;
}

TEST_F(Tapes, AltimeterDrumGroupsByPlace)
{
	ins_type = 100;
	layer(1, 256, 224);
	layer(3, 60, 20);
	for (int r = 0; r < 13; r++) {
		s_lft_scroll[0][r] = 10.0f * r;
		s_rgt_scroll[0][r] = 10.0f * r + 10.0f;
		t_bot_scroll[0][r] = 0.0f;
		t_top_scroll[0][r] = 224.0f;
	}
	struct { float x, y; int first; } cases[] = {{0, 10, 0}, {-10, -10, 4}, {10, -10, 8}};
	for (auto c : cases) {
		quads.clear();
		plot_solid_0_10_vert(c.x, c.y, 1234, 4, 0, 2, 1);
		ASSERT_EQ(quads.size(), 5u);  // four drums and the frame
		EXPECT_NEAR(quads[0].s[0] * 256.0f, 10.0f * c.first, 1e-3f) << c.x << " " << c.y;
		EXPECT_EQ(quads[0].color, 42);
		// The block of columns is centred on x.
		float left = quads[0].x[0], right = quads[3].x[2];
		EXPECT_NEAR((left + right) / 2, 100.0f + c.x, 0.51f);
	}
}

TEST_F(Tapes, VerticalTapeRowsPinnedAndMiddleForEqualValues)
{
	ins_type = 87;
	layer(1, 40, 840);
	layer(3, 50, 100);
	t_bot_tape[1][0] = 20;
	t_top_tape[1][0] = 820;
	v_bot_tape[1][0] = 0;
	v_top_tape[1][0] = 400;
	struct { float value, row; } cases[] = {{100, 220}, {0, 20}, {-50, 20}, {900, 820}};
	for (auto c : cases) {
		quads.clear();
		plot_solid_tape_vert(0, 0, c.value, 0, 1);
		ASSERT_EQ(quads.size(), 2u);
		EXPECT_NEAR(mid_row(quads[0], 840), c.row, 1e-3f) << c.value;
		EXPECT_FLOAT_EQ(quads[0].y[1] - quads[0].y[0], 100.0f);  // the frame's height
	}
	v_top_tape[1][0] = 0;
	quads.clear();
	plot_solid_tape_vert(0, 0, 250, 0, 1);
	EXPECT_NEAR(mid_row(quads[0], 840), 420, 1e-3f);
	EXPECT_TRUE(fatal.empty());
	ins_type = 90;
	plot_solid_tape_vert(0, 0, 250, 0, 1);
	ASSERT_EQ(fatal.size(), 1u);
	EXPECT_EQ(fatal[0], "Bad plot_solid_tape_vert type!");
}

TEST_F(Tapes, CompassAndHeadingStripColumns)
{
	layer(1, 928, 30);
	layer(3, 100, 30);
	struct { int kind; float heading, column; } cases[] = {
	    {106, 0, 824}, {106, 360, 104}, {106, 500, 0},  // 52 degrees beyond each end
	    {167, -35, 0}, {167, 395, 928}, {558, 180, 464},  // 35 degrees beyond each end
	};
	for (auto c : cases) {
		quads.clear();
		ins_type = c.kind;
		plot_solid_tape_horz(0, 0, c.heading, -1, 1, 0);
		ASSERT_EQ(quads.size(), 1u);
		// The column at the window's centre, held within the strip.
		float mid = (quads[0].s[0] + quads[0].s[2]) * 0.5f * 928.0f;
		EXPECT_NEAR(mid, c.column, 1e-2f) << c.kind << " " << c.heading;
	}
}

struct glyph {
	int col, row;
	float x, y;
};

// The glyphs of a clear tape: column and row of the 16-column glyph picture, and the position.
std::vector<glyph> glyphs(const std::vector<PANEL_quad>& q, int rows)
{
	std::vector<glyph> out;
	for (const PANEL_quad& p : q) {
		if (p.tex == 0) continue;
		out.push_back({(int)std::lround(p.s[0] * 16.0f), (int)std::lround(p.t[0] * rows),
		               p.x[0], p.y[0]});
	}
	return out;
}

TEST_F(Tapes, ClearTapeTicksAndLabels)
{
	ins_type = 188;
	layer(4, 96, 36);  // glyphs of 6 x 6 pixels, six rows
	// Mode 1: nothing below 0.
	plot_clear_tape(-20, 10, 0, 30, 5, 4, 10, 50, 0, 1, 1, 6);
	for (auto& g : glyphs(quads, 6)) EXPECT_GE(g.y, 200.0f - 6.0f - 5.0f - 0.01f);
	std::vector<glyph> g = glyphs(quads, 6);
	ASSERT_FALSE(g.empty());
	EXPECT_EQ(g[0].col, 15);
	EXPECT_EQ(g[0].row, 0);  // 0 is a multiple of the big-tick step
	EXPECT_EQ(g[1].row, 1);

	// Labels in four cells: 120 in cells 2 to 4; 12000 puts two digits in cell 1.
	struct { float value; std::vector<int> cells, digits; } cases[] = {
	    {120, {1, 2, 3}, {1, 2, 0}}, {12000, {0, 0, 1, 2, 3}, {1, 2, 0, 0, 0}}};
	for (auto& c : cases) {
		quads.clear();
		plot_clear_tape(-20, 10, 0, 5, c.value, 4, c.value, 0, 1, 1, 2, 6);  // one tick
		std::vector<glyph> l;
		for (auto& x : glyphs(quads, 6))
			if (x.col != 15) l.push_back(x);
		ASSERT_EQ(l.size(), c.cells.size()) << c.value;
		for (size_t i = 0; i < l.size(); i++) {
			EXPECT_FLOAT_EQ(l[i].x, 100.0f - 20.0f - 6.0f + 6.0f * c.cells[i]) << c.value << " " << i;
			EXPECT_EQ(l[i].col, c.digits[i]) << c.value << " " << i;
		}
	}

	// Mode 0 wraps the labels into 0..360.
	struct { float value; int shown; } wraps[] = {{-10, 350}, {370, 10}};
	for (auto w : wraps) {
		quads.clear();
		plot_clear_tape(0, 0, 0, 2, w.value, 3, 10, 0, 10, 10, 0, 6);  // one tick
		std::vector<glyph> l;
		for (auto& x : glyphs(quads, 6))
			if (x.col != 15) l.push_back(x);
		int n = 0;
		for (auto& x : l) n = n * 10 + x.col;
		EXPECT_EQ(n, w.shown) << w.value;
	}

	// A step or a glyph grid of nothing draws nothing rather than looping or dividing.
	quads.clear();
	plot_clear_tape(0, 0, 0, 50, 100, 3, 0, 0, 10, 1, 2, 6);
	plot_clear_tape(0, 0, 0, 50, 100, 3, -5, 0, 10, 1, 2, 6);
	plot_clear_tape(0, 0, 0, 50, 100, 3, 10, 0, 10, 1, 2, 0);
	EXPECT_TRUE(quads.empty());
}

// A vertical tape that runs below zero (mode 2: the altitude tapes) labels a value below zero
// with a minus sign, the strip's dash one cell left of its first digit in that digit's row
// (the altimeter setting at its knob's low end put -28,800 ft under a label reading 28800).
// Zero and the values above have none; the speed tapes (mode 1) start at zero and the heading
// tapes (mode 0) wrap: neither ever shows one.
TEST_F(Tapes, ClearTapeLabelsBelowZeroShowTheirSign)
{
	layer(4, 96, 36);  // glyphs of 6 x 6 pixels, six rows
	struct {
		int kind, mode;
		float value;
		int dash_cell, dash_row;  // -1: no dash
		std::vector<int> digits;
	} cases[] = {
	    {171, 2, -28800, 0, 4, {2, 8, 8, 0, 0}}, {556, 2, -28800, 0, 4, {2, 8, 8, 0, 0}},
	    {171, 2, -200, 2, 2, {2, 0, 0}},         {171, 2, -10, 3, 1, {1, 0}},
	    {171, 2, 0, -1, 0, {0}},                 {171, 2, 28800, -1, 0, {2, 8, 8, 0, 0}},
	    {170, 1, 200, -1, 0, {2, 0, 0}},         {170, 1, -200, -1, 0, {}},
	    {188, 0, -10, -1, 0, {3, 5, 0}},
	};
	for (auto& c : cases) {
		quads.clear();
		ins_type = c.kind;
		// One tick, at the value: a window of 8 either side, 10 units a step of 10.
		plot_clear_tape(-20, 10, 0, 8, c.value, 6, 10, 0, 10, 10, c.mode, 6);
		std::vector<PANEL_quad> strip;  // the glyph strip's quads, not the bugs and markers
		for (const PANEL_quad& q : quads)
			if (q.tex == 8842 + ins_index) strip.push_back(q);
		std::vector<glyph> digits, dashes;
		for (auto& g : glyphs(strip, 6)) {
			if (g.col == 12) dashes.push_back(g);
			else if (g.col != 15) digits.push_back(g);
		}
		std::vector<int> shown;
		for (auto& g : digits) shown.push_back(g.col);
		EXPECT_EQ(shown, c.digits) << c.kind << " " << c.value;
		ASSERT_EQ(dashes.size(), c.dash_cell >= 0 ? 1u : 0u) << c.kind << " " << c.value;
		if (c.dash_cell < 0) continue;
		// The label's cells begin a cell before the label column.
		EXPECT_FLOAT_EQ(dashes[0].x, 100.0f - 20.0f - 6.0f + 6.0f * c.dash_cell) << c.value;
		EXPECT_EQ(dashes[0].row, c.dash_row) << c.value;
		ASSERT_FALSE(digits.empty());
		EXPECT_FLOAT_EQ(dashes[0].y, digits[0].y) << c.value << ": the sign off the digits' line";
		EXPECT_FLOAT_EQ(digits[0].x - dashes[0].x, 6.0f) << c.value << ": the sign not next to the first digit";
		if (c.kind != 556) continue;
		// The head-up display's labels stand on a dark backing a pixel beyond their ink: the
		// sign's cell too.
		const PANEL_quad* backing = nullptr;
		for (const PANEL_quad& q : quads)
			if (q.tex == 0) backing = &q;
		ASSERT_NE(backing, nullptr);
		EXPECT_LE(std::fmin(backing->x[0], backing->x[2]), dashes[0].x - 1.0f) << "the sign off its backing";
		EXPECT_GE(std::fmax(backing->x[0], backing->x[2]), digits.back().x + 6.0f) << "the last digit off its backing";
	}
}

TEST_F(Tapes, AirspeedTapeBandsOrMarkers)
{
	ins_type = 170;
	layer(2, 20, 10);
	layer(4, 96, 36);
	veh[0].Vso_kts = 50;
	veh[0].Vs_kts = 55;
	veh[0].Vfe_kts = 85;
	veh[0].Vno_kts = 130;
	veh[0].Vne_kts = 160;
	nav.asi_hold_kts_mac = 100;
	struct { int engine_type; int fills; std::vector<int> cells; } cases[] = {
	    {0, 5, {2}}, {2, 5, {2}}, {4, 0, {4, 3, 2}}, {6, 0, {4, 3, 2}}};
	for (auto& c : cases) {
		quads.clear();
		veh[0].engn_type[0] = c.engine_type;
		plot_clear_tape(-20, 10, 0, 100, 100, 3, 10, 50, 20, 2, 1, 6);
		int fills = 0;
		std::vector<int> cells;
		for (auto& q : quads) {
			if (q.tex == 0) fills++;
			if (q.tex == 8242 + ins_index) cells.push_back((int)std::lround(q.s[0] * 5.0f));
		}
		EXPECT_EQ(fills, c.fills) << c.engine_type;
		EXPECT_EQ(cells, c.cells) << c.engine_type;
	}
	// The speed bug sits at the bug speed: 100 knots is the tape's centre.
	const PANEL_quad& bug = quads.back();
	EXPECT_NEAR((bug.y[0] + bug.y[1] + bug.y[2] + bug.y[3]) / 4, 200.0f, 1e-3f);
}

}  // namespace
