// The ATC menu: row states and texts, picks on the laid-out rows, the list pages and the
// selection by mouse and arrows. Runs without drawing: the pick acts on the last layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/ATC_MENU.h"
#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"

using std::string;

class MenuTest : public AtcTest {
protected:
	void reset() override
	{
		AtcTest::reset();
		atc.menu_up = 1;
		atc.menu_level = 0;
		mnw.top_win = 0;
		mnw.y_off = 0;
		// Park the mouse so that it does not move the selection.
		mnw.mx = mnw.my = -500;
		// Let the menu see the parked mouse once (a pick on the blank last row).
		atc.sel_j = 29;
		plot_atc_options(1);
		atc.menu_up = 1;
	}
	// Picks main-page row r as the keys would: the arrows put the selection there.
	static void plot_atc_options_pick_row(int r)
	{
		atc.sel_j = r;
		plot_atc_options(1);
	}
	static std::vector<int> states()
	{
		ATC_menu_layout();
		std::vector<int> s;
		for (int r = 0; r < 30; r++) s.push_back(ATC_menu_state(r));
		return s;
	}
};

TEST_F(MenuTest, RowStatesFollowGroundAirTowerPlanAndPhase)
{
	//                       row: 0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
	const std::vector<int> ground_no_plan = {2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0};
	EXPECT_EQ(states(), ground_no_plan);

	struct Case {
		const char* what;
		bool ground, tower;
		int onfile, activated, phase, waiting;
		bool has_text;
		std::vector<std::pair<int, int>> rows;  // (row, state) that differ from the ground case
	} cases[] = {
		{"airborne", false, true, 0, 0, 0, 0, false, {{10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {20, 1}, {21, 1}}},
		{"untowered ground", true, false, 0, 0, 0, 0, false, {{10, 0}, {11, 0}}},
		{"filed", true, true, 1, 0, 0, 0, false, {{0, 0}, {1, 1}, {5, 2}}},
		{"active in phase 3", true, true, 1, 1, 3, 0, false, {{0, 0}, {1, 1}, {6, 1}, {10, 2}, {11, 2}}},
		{"waiting with a plan", false, true, 1, 1, 5, 1, false, {{0, 0}, {1, 1}, {6, 1}, {7, 2}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {20, 1}, {21, 1}}},
		{"waiting without a plan", false, true, 0, 0, 7, 1, false, {{7, 1}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {20, 1}, {21, 1}}},
		{"a text to repeat", true, true, 0, 0, 0, 0, true, {{8, 1}}},
	};
	for (const Case& c : cases) {
		reset();
		place(34.5, -117.5, c.ground ? 304.8 : 2000, c.ground);
		vec_apt[APT_TOWERED].atc_twr = c.tower;
		fpl.onfile = c.onfile;
		fpl.activated = c.activated;
		atc.plan_phase = c.phase;
		atc.waiting_new_frq = c.waiting;
		if (c.has_text) stl.verbal_string = "something";
		std::vector<int> want = ground_no_plan;
		for (auto [r, s] : c.rows) want[r] = s;
		EXPECT_EQ(states(), want) << c.what;
	}
}

TEST_F(MenuTest, RowAndCheckInTexts)
{
	atc.plan_apt_wrl = APT_UNTOWERED;
	ATC_menu_layout();
	EXPECT_EQ(ATC_menu_text(0), "File flight plan");
	EXPECT_EQ(ATC_menu_text(5), "N172SP would like to pick up my flight plan.");
	EXPECT_EQ(ATC_menu_text(10), "N172SP request taxi to active Alpha Field");
	EXPECT_EQ(ATC_menu_text(11), "N172SP request take off Alpha Field");
	EXPECT_EQ(ATC_menu_text(16), "N172SP request precision approach radar approach...");
	EXPECT_EQ(ATC_menu_text(21), "N172SP DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!");
	EXPECT_EQ(ATC_menu_text(27), "N172SP request you bring the lites down please!");
	EXPECT_EQ(ATC_menu_text(29), "");
	struct Case {
		int phase;
		const char* want;
	} cases[] = {{4, "Alpha Field departure N172SP with you."}, {5, "Center, N172SP with you."},
	             {6, "Bravo Strip approach N172SP with you inbound."}, {7, "Bravo Strip tower N172SP with you inbound."},
	             {9, "Bravo Strip ground N172SP clear active."}, {0, "N172SP with you."}, {8, "N172SP with you."}};
	for (const Case& c : cases) {
		atc.plan_phase = c.phase;
		ATC_menu_layout();
		EXPECT_EQ(ATC_menu_text(7), c.want) << c.phase;
	}
}

TEST_F(MenuTest, BlankAndHiddenRowsCloseAndChangeNothing)
{
	for (int r : {4, 9, 17, 22, 28, 29, 5, 6, 7, 12, 20}) {
		reset();
		fpl.onfile = 0;
		ATC_menu_layout();
		plot_atc_options_pick_row(r);
		EXPECT_EQ(atc.menu_up, 0) << r;
		EXPECT_EQ(atc.menu_level, 0) << r;
		EXPECT_TRUE(spoken.empty()) << r;
		EXPECT_EQ(fpl.activated, 0) << r;
	}
	// Out-of-range selections are held in range before a row is read.
	for (int r : {-5, 99}) {
		reset();
		ATC_menu_layout();
		plot_atc_options_pick_row(r);
		EXPECT_EQ(atc.menu_up, 0) << r;
		EXPECT_EQ(mnw.top_win, r < 0 ? 24 : 0) << "row 0 files a plan, row 29 is blank";
	}
}

TEST_F(MenuTest, PicksUseTheStatesOfTheLastLayout)
{
	fpl.onfile = 1;
	ATC_menu_layout();  // row 5 is shown
	fpl.onfile = 0;     // changed since: a fresh layout would hide it
	plot_atc_options_pick_row(5);
	EXPECT_EQ(fpl.activated, 1);
	EXPECT_EQ(atc.plan_phase, 0);

	reset();
	ATC_menu_layout();  // on the ground: row 12 hidden
	place(34.5, -117.5, 2000, false);
	plot_atc_options_pick_row(12);
	EXPECT_EQ(atc.menu_level, 0);
	EXPECT_EQ(atc.menu_up, 0);
}

TEST_F(MenuTest, MainRowsActAndRequestPagesClearThePlan)
{
	struct Case {
		int row;
		int level;  // the page it opens, -1 when it closes the menu
		const char* said;
	} cases[] = {
		{2, 1, ""}, {3, 2, ""},
		{18, -1, "Trainer one seven two sierra papa Wind calm."},
		{19, -1, "Trainer one seven two sierra papa altimeter 2992."},
		{26, -1, "Trainer one seven two sierra papa we are not running the lights right now."},
		{10, -1, "Trainer one seven two sierra papa taxi runway 0 9 left."},
		{11, -1, "Trainer one seven two sierra papa fly runway heading cleared for take off runway 0 9 left."},
	};
	for (const Case& c : cases) {
		reset();
		atc.vectors_in_progress = c.row >= 10 && c.row <= 11;
		ATC_menu_layout();
		plot_atc_options_pick_row(c.row);
		EXPECT_EQ(atc.menu_up, c.level >= 0 ? 1 : 0) << c.row;
		if (c.level >= 0) EXPECT_EQ(atc.menu_level, c.level) << c.row;
		EXPECT_EQ(last(), c.said) << c.row;
		EXPECT_EQ(atc.vectors_in_progress, 0) << c.row;
	}
	for (int r = 12; r <= 16; r++) {
		reset();
		place(34.5, -117.5, 2000, false);
		fpl.onfile = fpl.activated = atc.vectors_in_progress = 1;
		ATC_menu_layout();
		plot_atc_options_pick_row(r);
		EXPECT_EQ(atc.menu_level, r - 9);
		EXPECT_EQ(atc.menu_up, 1);
		EXPECT_EQ(fpl.onfile + fpl.activated + atc.vectors_in_progress, 0) << r;
	}
	// Closing the plan, checking in and saying again.
	reset();
	fpl.onfile = fpl.activated = 1;
	ATC_menu_layout();
	plot_atc_options_pick_row(6);
	EXPECT_EQ(last(), "N172SP flight plan closed. Squawk 1 2 0 0. Good day.");
	EXPECT_EQ(fpl.onfile, 0);
	reset();
	stl.verbal_string = "repeat me";
	ATC_menu_layout();
	plot_atc_options_pick_row(8);
	EXPECT_EQ(last(), "repeat me");
	reset();
	fpl.onfile = fpl.activated = 1;
	atc.plan_phase = 9;
	atc.waiting_new_frq = 1;
	atc.plan_apt_wrl = APT_TOWERED;
	ATC_menu_layout();
	plot_atc_options_pick_row(7);
	EXPECT_EQ(last(), "Trainer one seven two sierra papa taxi to the ramp.");
	EXPECT_EQ(atc.waiting_new_frq, 0);
}

TEST_F(MenuTest, ListPagesWalkTheirEntriesInColumnsOfThirty)
{
	// 65 towered airports in the region with long names, and a radar glide slope.
	vec_apt.resize(4);
	for (int i = 0; i < 65; i++) {
		vec_apt.push_back(vec_apt[APT_TOWERED]);
		vec_apt.back().apt_name = "Airport number " + std::to_string(i) + " with a very long name indeed";
	}
	struct Case {
		int level;
		size_t count;
	} cases[] = {{1, 66}, {2, 2}, {3, 68}, {4, 66}, {5, 1}, {6, 1}, {7, 1}};
	for (const Case& c : cases) {
		atc.menu_level = c.level;
		EXPECT_EQ(ATC_menu_entries().size(), c.count) << c.level;
	}
	atc.menu_level = 1;
	EXPECT_EQ(ATC_menu_entry_label(10), "Airport number 6 with a ver");
	atc.menu_level = 7;
	EXPECT_EQ(ATC_menu_entry_label(NAV_GS), "Alpha Gl");

	// Column 2, row 5 is entry 65: the last long-named airport; the request carries the full name.
	place(34.6, -117.2, 2000, false);
	atc.menu_up = 1;
	atc.menu_level = 3;
	atc.sel_i = 2;
	atc.sel_j = 5;
	plot_atc_options(1);
	EXPECT_EQ(atc.menu_up, 0);
	EXPECT_NE(last().find("vectors Airport number 62 with a very long name indeed."), string::npos) << last();
	// An empty cell only closes the menu; a column beyond 5 is held at 5.
	spoken.clear();
	for (auto [i, j] : {std::pair{2, 29}, std::pair{9, 0}}) {
		atc.menu_up = 1;
		atc.sel_i = i;
		atc.sel_j = j;
		plot_atc_options(1);
		EXPECT_EQ(atc.menu_up, 0);
		EXPECT_TRUE(spoken.empty());
	}
	// Pages 1, 5 and 7 pick the broadcast, the ILS and the radar approach.
	struct Pick {
		int level;
		const char* starts;
	} picks[] = {{1, "Alpha Field information "}, {5, "Trainer one seven two sierra papa turn"}, {7, "Trainer one seven two sierra papa turn"}};
	for (const Pick& p : picks) {
		atc.menu_up = 1;
		atc.menu_level = p.level;
		atc.sel_i = atc.sel_j = 0;
		atc.vectors_in_progress = 0;
		plot_atc_options(1);
		EXPECT_EQ(last().substr(0, string(p.starts).size()), p.starts) << p.level;
	}
	EXPECT_STREQ(atc.command_string, "request PARAlpha Glide Slope 09L");
}

TEST_F(MenuTest, MouseMovesTheSelection)
{
	atc.menu_level = 3;
	atc.sel_i = atc.sel_j = 0;
	// y of row 4 in column 1; the first call of the run fixes row 0 at 737.
	mnw.mx = 5 + 170 * 1 + 20;
	mnw.my = 737 - 40 + 3;
	plot_atc_options(1);
	EXPECT_EQ(atc.sel_i, 1);
	EXPECT_EQ(atc.sel_j, 4);
	// The mouse at rest leaves the arrows' selection alone.
	atc.menu_up = 1;
	atc.sel_j = 2;
	plot_atc_options(1);
	EXPECT_EQ(atc.sel_j, 2);
}
