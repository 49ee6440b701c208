// Analog clock hands, the chronometer's rows and buttons, and the timers' modes and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_types.h"
#include "panel/p_clocks.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "tests/panel/support/gauge_slot.h"

namespace {

constexpr int LZ = 14, COLON = 13;

class PanelClocks : public ::testing::Test {
protected:
	void SetUp() override
	{
		GSLOT_clear(160.0f);
		mnw.mx = mnw.my = -1000.0f;
		mnw.menu_up = -1;
		mnw.mouse_clicked = mnw.now_dragging = mnw.delay_dragging = 0;
		mnw.totl_time = 50.0f;
		mnw.locl_time = mnw.zulu_time = mnw.timr_time = 0.0f;
		mnw.timer_running = 0;
		mnw.locl_date_jan1 = 0;
		CLOCK_reset();
		PANEL_recorder = &quads;
	}
	void TearDown() override { PANEL_recorder = nullptr; }
	void draw(int kind)
	{
		ins_type = kind;
		quads.clear();
		if (kind == 340 || kind == 341) update_clock();
		else if (kind == 342) update_HM_chrono();
		else update_timer();
	}
	// A click (press frame) at slot point (x, y), then release.
	void click(int kind, float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
		mnw.mouse_clicked = mnw.now_dragging = 1;
		draw(kind);
		mnw.mouse_clicked = mnw.now_dragging = 0;
		mnw.mx = mnw.my = -1000.0f;
	}
	// The digit cells of the row at slot height y, left to right.
	std::vector<int> row(float y) const
	{
		std::vector<const PANEL_quad*> d;
		for (const PANEL_quad& q : quads)
			if (q.tex == 8842 && std::fabs(q.y[0] + 6.0f - (300.0f + y)) < 0.01f) d.push_back(&q);
		std::sort(d.begin(), d.end(), [](auto a, auto b) { return a->x[0] < b->x[0]; });
		std::vector<int> g;
		for (auto q : d) g.push_back((int)std::lround(q->s[0] * 16));
		return g;
	}
	// Cells of the button pictures (layer 1) drawn, in order.
	std::vector<int> buttons(int cells) const
	{
		std::vector<int> c;
		for (const PANEL_quad& q : quads)
			if (q.tex == 7942) c.push_back((int)std::lround(q.s[0] * cells));
		return c;
	}
	std::vector<PANEL_quad> quads;
};

TEST_F(PanelClocks, HandsAt134530)
{
	mnw.locl_time = 49530.0f;
	draw(340);
	ASSERT_EQ(quads.size(), 3u);
	struct { int cell; float ang; } hands[] = {{2, 412.75f - 360.0f}, {1, 273.0f - 360.0f}, {0, 180.0f}};
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ((int)std::lround(quads[i].s[0] * 3), hands[i].cell);
		float a = GSLOT_angle(quads[i]);
		if (hands[i].ang == 180.0f) a = std::fabs(a);
		EXPECT_NEAR(a, hands[i].ang, 0.02f) << i;
	}
}

TEST_F(PanelClocks, CalendarMonthsAndDays)
{
	struct { int d, month, day; } cases[] = {
	    {0, 1, 1}, {30, 1, 31}, {31, 2, 1}, {45, 2, 15}, {59, 3, 1}, {359, 12, 26}, {364, 12, 31},
	    {400, 12, 31}, {-3, 1, 1},
	};
	for (auto c : cases) {
		int m, d;
		CLOCK_month_day(c.d, &m, &d);
		EXPECT_EQ(m, c.month) << c.d;
		EXPECT_EQ(d, c.day) << c.d;
	}
}

TEST_F(PanelClocks, ChronometerRowsAndButtons)
{
	mnw.locl_time = 9 * 3600 + 5 * 60;
	mnw.zulu_time = 17 * 3600 + 5 * 60;
	mnw.timr_time = 125.7f;
	mnw.locl_date_jan1 = 45;
	draw(342);
	EXPECT_EQ(row(15), (std::vector<int>{LZ, 9, COLON, LZ, 5}));
	EXPECT_EQ(row(-18), (std::vector<int>{LZ, 2, COLON, LZ, 5}));
	EXPECT_EQ(buttons(8), (std::vector<int>{4, 6, 0, 2}));
	// Universal time by its button.
	click(342, 34, -40);
	EXPECT_EQ(row(15), (std::vector<int>{1, 7, COLON, LZ, 5}));
	EXPECT_EQ(buttons(8)[3], 3);
	// The date while its button is held and for 3 s after release.
	mnw.mx = mnw.win_x + 37;
	mnw.my = mnw.win_y + 34;
	mnw.now_dragging = 1;
	draw(342);
	EXPECT_EQ(buttons(8)[1], 7);
	mnw.now_dragging = 0;
	mnw.mx = -1000;
	mnw.totl_time += 2.9f;
	draw(342);
	EXPECT_EQ(row(15), (std::vector<int>{LZ, 2, COLON, 1, 5}));
	mnw.totl_time += 0.2f;
	draw(342);
	EXPECT_EQ(row(15), (std::vector<int>{1, 7, COLON, LZ, 5}));
	// Start and stop by the lower-left button; reset held keeps the timer at 0.
	click(342, -34, -40);
	EXPECT_EQ(mnw.timer_running, 1);
	EXPECT_EQ(buttons(8)[2], 1);
	mnw.mx = mnw.win_x - 37;
	mnw.my = mnw.win_y + 34;
	mnw.now_dragging = 1;
	draw(342);
	EXPECT_EQ(mnw.timr_time, 0.0f);
	EXPECT_EQ(buttons(8)[0], 5);
	EXPECT_EQ(mnw.timer_running, 1) << "the timer runs on from 0";
	mnw.now_dragging = 0;
	click(342, -34, -40);
	EXPECT_EQ(mnw.timer_running, 0);
	// The seconds hand turns once a minute, with or without power.
	mnw.timr_time = 15;
	stg.battery = 0;
	draw(342);
	EXPECT_TRUE(row(15).empty());
	EXPECT_NEAR(GSLOT_angle(quads.back()), 90.0f, 0.02f);
	EXPECT_EQ(quads.size(), 5u) << "four buttons and the hand";
}

TEST_F(PanelClocks, TimerModesCycleByKind)
{
	mnw.locl_time = 13 * 3600 + 45 * 60;
	mnw.zulu_time = 21 * 3600 + 45 * 60;
	mnw.locl_date_jan1 = 45;
	mnw.timr_time = 125.7f;
	draw(343);
	EXPECT_EQ(row(6), (std::vector<int>{1, 3, COLON, 4, 5}));
	struct { int kind; float bx, by; std::vector<std::vector<int>> shown; } cases[] = {
	    {343, 16, -15, {{LZ, 2, COLON, 1, 5}, {LZ, 2, COLON, LZ, 5}, {1, 3, COLON, 4, 5}}},
	    {346, 12, -22,
	     {{LZ, 2, COLON, 1, 5}, {LZ, 2, COLON, LZ, 5}, {2, 1, COLON, 4, 5}, {1, 3, COLON, 4, 5}}},
	};
	for (auto& c : cases) {
		CLOCK_reset();
		float ny = c.kind == 343 ? 6 : 5;
		for (size_t i = 0; i < c.shown.size(); i++) {
			click(c.kind, -c.bx, c.by);
			EXPECT_EQ(row(ny), c.shown[i]) << c.kind << " click " << i;
		}
	}
	// Kind 346's annunciator shows the mode: after the cycle, local time is cell 1.
	draw(346);
	EXPECT_EQ((int)std::lround(quads[2].s[0] * 4), 1);
	EXPECT_EQ(quads[2].tex, 8542);
}

TEST_F(PanelClocks, TimerButtonStartsStopsResets)
{
	std::vector<int> running;
	std::vector<float> times;
	for (int i = 0; i < 4; i++) {
		click(344, 13, -11);
		running.push_back(mnw.timer_running);
		if (mnw.timer_running) mnw.timr_time += 5.0f;  // the flight update advances it
		times.push_back(mnw.timr_time);
	}
	EXPECT_EQ(running, (std::vector<int>{1, 0, 0, 1}));
	EXPECT_EQ(times, (std::vector<float>{5, 5, 0, 5}));
	EXPECT_EQ(row(6), (std::vector<int>{LZ, 0, COLON, LZ, 0})) << "the click shows the timer";
	// Held buttons show their pressed cells; without power only the two buttons are drawn.
	mnw.mx = mnw.win_x - 13;
	mnw.my = mnw.win_y - 11;
	mnw.now_dragging = 1;
	stg.battery = 0;
	draw(344);
	EXPECT_EQ(buttons(4), (std::vector<int>{1, 2}));
	EXPECT_EQ(quads.size(), 2u);
	// A 345 shows no annunciator for universal time set by a 346.
	stg.battery = 1;
	mnw.now_dragging = 0;
	CLOCK_reset();
	for (int i = 0; i < 3; i++) click(346, -12, -22);  // 2, 3, 0
	draw(345);
	for (auto& q : quads) EXPECT_NE(q.tex, 8542);
}

}  // namespace
