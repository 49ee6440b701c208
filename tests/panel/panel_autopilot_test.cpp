// The autopilot panel: engage buttons through the key handler, lamps, knobs with their limits
// and snap, the bank ring, and the digit and drum windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "support/panel_hooks.h"

namespace {

// The autopilot's own handling of its keys, as the key handler does it.
void autopilot_keys(int kind, int code)
{
	if (kind != 2) return;
	for (int f = 10; f <= 20; f++) {
		if (mnw.key[f] != (char)code) continue;
		int* m = nullptr;
		int on = f, off_too = f;
		if (f == 10) m = &nav.mode_thro;
		if (f == 11 || f == 12) m = &nav.mode_hdng;
		if (f >= 13 && f <= 17) m = &nav.mode_alt_;
		if (f == 18) m = &nav.mode_hnav, off_too = 19;
		if (f == 20) m = &nav.mode_vnav, off_too = 21;
		if (m) *m = (*m == on || *m == off_too) ? 9 : on;
	}
}

class PanelOtto : public ::testing::Test {
protected:
	void SetUp() override
	{
		memset(&veh[0], 0, sizeof(veh_struct));
		memset(&flt[0], 0, sizeof(flt_struct));
		memset(&stg, 0, sizeof(stg));
		memset(&nav, 0, sizeof(nav));
		nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		stg.battery = stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.win_x = 200.0f;
		mnw.win_y = 300.0f;
		mnw.mx = mnw.my = -1000.0f;  // pointer away from the slot
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.prd_FM = 1.0f / 30.0f;
		mnw.totl_time = 100.0f;
		for (int f = 0; f < 97; f++) mnw.key[f] = 0;
		for (int f = 10; f <= 20; f++) mnw.key[f] = (char)('a' + f - 10);
		msc.show_hotspots = 0;
		ins_index = 0;
		ins_size = 1.0f;
		// Pictures whose texture coordinates read back as cells and rows directly.
		for (int tex : {7942, 8242, 8542, 8842}) {
			ren.tex_dx_vis[tex] = ren.tex_dx_tot[tex] = 160.0f;
			ren.tex_dy_vis[tex] = ren.tex_dy_tot[tex] = 40.0f;
		}
		panel_keys.clear();
		panel_key_action = autopilot_keys;
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		panel_key_action = nullptr;
		ins_size = 1.0f;
	}
	void mouse(float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
	}
	// One frame of kind k; the click flag is cleared afterwards.
	void frame(int k, bool click = false)
	{
		ins_type = k;
		quads.clear();
		mnw.mouse_clicked = click;
		update_otto();
		mnw.mouse_clicked = 0;
	}
	// Cell of a recorded overlay quad of `cells` cells.
	static int cell(const PANEL_quad& q, int cells) { return (int)std::lround(q.s[0] * cells); }
	// The digit-strip cells drawn, left to right, and their rows.
	std::vector<int> glyphs(std::vector<int>* rows = nullptr) const
	{
		std::vector<const PANEL_quad*> d;
		for (const PANEL_quad& q : quads)
			if (q.tex == 8842) d.push_back(&q);
		std::sort(d.begin(), d.end(), [](auto a, auto b) { return a->x[0] < b->x[0]; });
		std::vector<int> g;
		for (auto q : d) {
			g.push_back((int)std::lround(q->s[0] * 16));
			if (rows) rows->push_back((int)std::lround(q->t[0] * 100));
		}
		return g;
	}
	std::vector<PANEL_quad> quads;
};

constexpr int LZ = 14, DASH = 12, DOT = 10;

TEST_F(PanelOtto, EngageButtonsHandTheirFunctionsKeyAndTheLampFollowsInTheSameCall)
{
	struct { int kind, f; } rows[] = {{242, 10}, {246, 11}, {401, 12}, {441, 13}, {258, 14},
	                                  {256, 15}, {266, 16}, {270, 17}, {253, 18}, {260, 20}};
	mouse(5, -5);
	for (auto r : rows) {
		panel_keys.clear();
		frame(r.kind, true);
		ASSERT_EQ(panel_keys.size(), 1u) << r.kind;
		EXPECT_EQ(panel_keys[0].kind, 2);
		EXPECT_EQ(panel_keys[0].code, 'a' + r.f - 10) << r.kind;
		ASSERT_EQ(quads.size(), 1u);
		EXPECT_EQ(cell(quads[0], 3), 1) << "the mode the key set is lit at once: " << r.kind;
		EXPECT_EQ(quads[0].color, 42);
	}
	// A second click turns autothrottle off; heading over the wing leveller; NAV off again.
	frame(243, true);
	EXPECT_EQ(nav.mode_thro, 9);
	EXPECT_EQ(cell(quads[0], 3), 0);
	EXPECT_EQ(quads[0].color, 0);
	nav.mode_hdng = 12;
	frame(245, true);
	EXPECT_EQ(nav.mode_hdng, 11);
	nav.mode_hnav = 19;
	frame(251, true);
	EXPECT_EQ(nav.mode_hnav, 9);
	// Without a click, or with the pointer elsewhere, no key.
	panel_keys.clear();
	frame(242, false);
	mouse(13, 0);
	frame(242, true);
	EXPECT_TRUE(panel_keys.empty());
	// The back-course button toggles its field itself.
	mouse(0, 0);
	frame(263, true);
	EXPECT_EQ(nav.loc_is_back, 1);
	frame(264, true);
	EXPECT_EQ(nav.loc_is_back, 0);
	EXPECT_TRUE(panel_keys.empty());
}

TEST_F(PanelOtto, KeyBoundTwiceActsAsTheKeyWould)
{
	mnw.key[14] = mnw.key[10];  // the vertical-speed function shares the autothrottle's key
	mouse(0, 0);
	frame(242, true);
	EXPECT_EQ(nav.mode_thro, 10);
	EXPECT_EQ(nav.mode_alt_, 14);
}

TEST_F(PanelOtto, LampsOnModeAndDuringTheLampTest)
{
	struct { int kind, cells; int expect_off, expect_test; } lamps[] = {
	    {242, 3, 0, 1}, {251, 3, 0, 1}, {272, 2, 0, 1}, {275, 2, 0, 1}, {278, 2, 0, 1}, {279, 2, 0, 1},
	};
	for (auto l : lamps) {
		frame(l.kind);
		ASSERT_EQ(quads.size(), 1u) << l.kind;
		EXPECT_EQ(cell(quads[0], l.cells), l.expect_off) << l.kind;
	}
	nav.auto_test_timeout = mnw.totl_time + 0.1f;
	for (auto l : lamps) {
		frame(l.kind);
		EXPECT_EQ(cell(quads[0], l.cells), l.expect_test) << l.kind;
	}
	// Captured navigation keeps cell 2 during the test.
	nav.mode_hnav = 19;
	nav.mode_vnav = 21;
	frame(252);
	EXPECT_EQ(cell(quads[0], 3), 2);
	frame(262);
	EXPECT_EQ(cell(quads[0], 3), 2);
	nav.auto_test_timeout = 0;
	// Armed navigation: button on, annunciator dark; captured: annunciator lit.
	nav.mode_hnav = 18;
	nav.mode_vnav = 20;
	struct { int kind, cells, cell; } armed[] = {{251, 3, 1}, {260, 3, 1}, {275, 2, 0}, {278, 2, 0}};
	for (auto a : armed) {
		frame(a.kind);
		EXPECT_EQ(cell(quads[0], a.cells), a.cell) << a.kind;
	}
	nav.mode_hnav = 19;
	frame(275);
	EXPECT_EQ(cell(quads[0], 2), 1);
	// Without lamp power nothing is drawn, but the click still acts.
	stg.avionics = 0;
	mouse(0, 0);
	frame(242, true);
	EXPECT_TRUE(quads.empty());
	EXPECT_EQ(nav.mode_thro, 10);
	frame(272);
	EXPECT_TRUE(quads.empty());
}

TEST_F(PanelOtto, KnobsStepWrapLimitAndSnap)
{
	struct { int kind; float* field; float start; float mx, my; int mach; float expect; } cases[] = {
	    {282, &nav.asi_hold_kts_mac, 250, 5, 5, 0, 251},
	    {282, &nav.asi_hold_kts_mac, 250, -5, -5, 0, 249},
	    {290, &nav.asi_hold_kts_mac, 0.5f, 31, 5, 1, 0.51f},  // the knob beside the window
	    {494, &nav.asi_hold_kts_mac, 999, 5, 5, 0, 999},
	    {283, &nav.hdg_hold_mag, 360, 5, 5, 0, 1},
	    {291, &nav.hdg_hold_mag, 0, 21, -5, 0, 359},
	    {284, &nav.alt_hold_ft_dial, 99900, 5, 5, 0, 99900},
	    {496, &nav.alt_hold_ft_dial, 0, -5, -5, 0, 0},
	    {285, &nav.vvi_hold_fpm, -9900, -5, -5, 0, -9900},
	    {497, &nav.vvi_hold_fpm, 0, -5, -5, 0, -100},
	};
	for (auto c : cases) {
		nav.km_is_mach = c.mach;
		*c.field = c.start;
		mouse(c.mx, c.my);
		frame(c.kind, true);
		EXPECT_NEAR(*c.field, c.expect, 1e-4) << c.kind << " from " << c.start;
	}
	// Wrap, then snap half away from zero.
	struct { float in, out; } hdg[] = {{360, 360}, {360.5f, 1}, {-0.5f, 360}, {720.4f, 0}};
	mouse(-1000, -1000);
	for (auto h : hdg) {
		nav.hdg_hold_mag = h.in;
		frame(283);
		EXPECT_FLOAT_EQ(nav.hdg_hold_mag, h.out) << h.in;
	}
	// Every kind snaps all four selections when no button is held.
	nav.km_is_mach = 0;
	nav.asi_hold_kts_mac = 250.5f;
	nav.alt_hold_ft_dial = 12349;
	nav.vvi_hold_fpm = -750;
	frame(272);
	EXPECT_FLOAT_EQ(nav.asi_hold_kts_mac, 251);
	EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 12300);
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, -800);
}

TEST_F(PanelOtto, HeldKnobRunsAtItsRateAndSnapsOnRelease)
{
	nav.alt_hold_ft_dial = 10000;
	mouse(5, 5);
	mnw.now_dragging = 1;
	mnw.delay_dragging = 1;  // held past the delay (pressed elsewhere and moved on: same)
	for (int i = 0; i < 60; i++) frame(284);
	EXPECT_NEAR(nav.alt_hold_ft_dial, 14000, 1.0f);
	mnw.now_dragging = mnw.delay_dragging = 0;
	nav.alt_hold_ft_dial = 14033;
	frame(284);
	EXPECT_FLOAT_EQ(nav.alt_hold_ft_dial, 14000);
	// The vertical-speed knob's end stays showable after the snap.
	nav.vvi_hold_fpm = 9990;
	mnw.now_dragging = mnw.delay_dragging = 1;
	for (int i = 0; i < 30; i++) frame(285);
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 9999);
	mnw.now_dragging = mnw.delay_dragging = 0;
	frame(285);
	EXPECT_FLOAT_EQ(nav.vvi_hold_fpm, 9900);
}

TEST_F(PanelOtto, BankRingStepsOnlyOutsideTheHeadingKnob)
{
	nav.hdg_hold_mag = 90;
	nav.hdg_roll_mode = 3;
	mouse(5, 5);  // on the inner knob
	frame(495, true);
	EXPECT_EQ(nav.hdg_roll_mode, 3);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 91);
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_EQ(cell(quads[0], 7), 3);
	mouse(20, 0);  // on the ring
	frame(495, true);
	EXPECT_EQ(nav.hdg_roll_mode, 4);
	nav.hdg_roll_mode = 6;
	frame(495, true);
	EXPECT_EQ(nav.hdg_roll_mode, 6);
	nav.hdg_roll_mode = 0;
	mouse(-20, 0);
	frame(495, true);
	EXPECT_EQ(nav.hdg_roll_mode, 0);
}

TEST_F(PanelOtto, DigitWindows)
{
	struct { int kind; int mach; float* field; float v; std::vector<int> g, rows; float x0; } cases[] = {
	    {293, 0, &nav.vvi_hold_fpm, -700, {DASH, LZ, 7, 0, 0}, {0, 3, 2, 1, 0}, -15},
	    {291, 0, &nav.hdg_hold_mag, 360, {3, 6, 0}, {2, 1, 0}, -10},
	    {290, 0, &nav.asi_hold_kts_mac, 0, {LZ, LZ, 0}, {2, 1, 0}, -10},
	    {290, 1, &nav.asi_hold_kts_mac, 0.5f, {0, DOT, 5, 0}, {2, 0, 1, 0}, -10},
	    {592, 1, &nav.asi_hold_kts_mac, 0.8f, {0, DOT, 8, 0}, {2, 0, 1, 0}, -4},
	    {594, 0, &nav.alt_hold_ft_dial, 12300, {1, 2, 3, 0, 0}, {4, 3, 2, 1, 0}, -14},
	};
	for (auto& c : cases) {
		nav.km_is_mach = c.mach;
		*c.field = c.v;
		frame(c.kind);
		std::vector<int> rows;
		EXPECT_EQ(glyphs(&rows), c.g) << c.kind << " " << c.v;
		int R = (int)c.g.size() - (c.v < 0 ? 1 : 0) - (c.mach ? 1 : 0);
		for (int& r : rows) r = (int)std::lround(r * R / 100.0);
		EXPECT_EQ(rows, c.rows) << c.kind;
		// The first digit sits at the window's origin, the minus one glyph to its left.
		float first = 200 + c.x0 - (c.v < 0 ? 10 : 0);
		float minx = 1e9f;
		for (auto& q : quads)
			if (q.tex == 8842) minx = std::min(minx, q.x[0]);
		EXPECT_FLOAT_EQ(minx, first) << c.kind;
	}
	// The EFIS windows draw their lit background first; no power, no window.
	frame(595);
	EXPECT_EQ(quads[0].tex, 7942);
	EXPECT_EQ(quads[0].color, 42);
	stg.avionics = 0;
	frame(595);
	EXPECT_TRUE(quads.empty());
}

TEST_F(PanelOtto, DrumWindowsTurnWithoutPower)
{
	stg.avionics = 0;
	// Drum geometry: four drums 10 px wide, 14 rows of 10 px: row centre (D + 1.5) x 10.
	int di = 8;  // the vertical-speed drum file
	for (int i = 0; i < 13; i++) {
		s_lft_scroll[di][i] = 10.0f * i;
		s_rgt_scroll[di][i] = 10.0f * (i + 1);
		t_bot_scroll[di][i] = 0;
		t_top_scroll[di][i] = 140;
	}
	ren.tex_dy_vis[8542] = 20;  // the window: each drum shows the middle of its digit's cell
	ren.tex_dx_tot[7942] = ren.tex_dy_tot[7942] = 1.0f;
	nav.vvi_hold_fpm = -700;
	frame(289);
	std::vector<int> d;
	for (auto& q : quads)
		if (q.tex == 7942) d.push_back((int)std::lround((q.t[0] + q.t[1]) / 20.0f - 1.5f) % 10);
	EXPECT_EQ(d, (std::vector<int>{1, 0, 7, 0}));
	EXPECT_EQ(quads.back().tex, 8542) << "the window frame is laid over the drums";
}

}  // namespace
