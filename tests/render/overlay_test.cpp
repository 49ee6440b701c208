// The overlay's replay bar mapping, mark stacking and transport buttons, checklist clicks and
// the screen tints.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_types.h"
#include "render/overlay.h"
#include "tests/render/support/render_support.h"

namespace {

// Checks the overlay's layout, hit-test and tint functions by their return values and by the
// shared globals they read or change, with nothing drawn. The fixture resets that state before
// each test and sets a replay span of 100 to 200 seconds, which the bar mapping test relies on.
class Overlay : public ::testing::Test {
protected:
	void SetUp() override
	{
		RT_reset_records();
		OVL_reset_state();
		pat.lotime = 100.0f;
		pat.hitime = 200.0f;
	}
};

TEST_F(Overlay, ReplayBarMapping)
{
	EXPECT_NEAR(OVL_replay_x(100.0f), 10.0f, 1e-4f);
	EXPECT_NEAR(OVL_replay_x(200.0f), 1013.0f, 1e-4f);
	EXPECT_NEAR(OVL_replay_x(150.0f), 511.5f, 1e-3f);
	EXPECT_EQ(OVL_replay_x(50.0f), 10.0f);
	EXPECT_EQ(OVL_replay_x(900.0f), 1013.0f);
	// An empty time span leaves nothing to divide by, so any time maps to the bar's middle, (10 +
	// 1013) / 2 = 511.5.
	pat.hitime = pat.lotime;
	EXPECT_EQ(OVL_replay_x(123.0f), 511.5f);
}

TEST_F(Overlay, MarksStackDownwardAndStayOnTheBar)
{
	float sh = 768.0f;
	// Neighbours 10 apart with widths of 40 overlap, so each label sits 15 below the one before:
	// 688, 673, 658.
	std::vector<ovl_label> l = OVL_layout_marks({500, 510, 520}, {40, 40, 40}, sh);
	ASSERT_EQ(l.size(), 3u);
	EXPECT_EQ(l[0].y, 688);
	EXPECT_EQ(l[1].y, 673);
	EXPECT_EQ(l[2].y, 658);
	l = OVL_layout_marks({500, 900}, {40, 40}, sh);
	EXPECT_EQ(l[1].y, 688) << "apart: no stacking";
	// Labels keep their width of 60 at the ends and shift inward to stay within 8 and 1016.
	l = OVL_layout_marks({10, 1013}, {60, 60}, sh);
	EXPECT_EQ(l[0].a, 8);
	EXPECT_EQ(l[0].b, 68);
	EXPECT_EQ(l[1].b, 1016);
	EXPECT_EQ(l[1].a, 956);
}

TEST_F(Overlay, TransportButtons)
{
	float sh = 768.0f;
	EXPECT_EQ(OVL_transport_at(512, sh - 35, sh), 5);
	// Buttons lie 21 apart, from 428 for 1 to 596 for 9; 9 pixels off centre still hits.
	EXPECT_EQ(OVL_transport_at(428 + 9, sh - 35 + 9, sh), 1);
	EXPECT_EQ(OVL_transport_at(596, sh - 35, sh), 9);
	EXPECT_EQ(OVL_transport_at(700, sh - 35, sh), 0);
	EXPECT_EQ(OVL_transport_at(512, sh - 60, sh), 0);
}

TEST_F(Overlay, ChecklistClicksStayWithinTheList)
{
	mnw.y_off = 0.0f;
	stl.buff_checklist[0] = "Parking brake set";
	stl.buff_checklist[1] = "Flaps up";
	// This is the last line's index, not the number of lines.
	msc.checklist_max = 1;
	msc.checklist_now = 0;
	float y = 560 + 60 - 7;  // the buttons' row
	EXPECT_EQ(OVL_checklist_click(213, y), 1);  // "<" on the first line: stays
	EXPECT_EQ(msc.checklist_now, 0);
	EXPECT_EQ(stl.verbal_string, "Parking brake set");
	EXPECT_EQ(OVL_checklist_click(224, y), 1);  // ">"
	EXPECT_EQ(msc.checklist_now, 1);
	EXPECT_EQ(stl.verbal_string, "Flaps up");
	EXPECT_EQ(OVL_checklist_click(224, y), 1);  // ">" on the last line: stays
	EXPECT_EQ(msc.checklist_now, 1);
	EXPECT_EQ(OVL_checklist_click(260, y), 0);
	EXPECT_EQ(OVL_checklist_click(213, y + 20), 0);
}

TEST_F(Overlay, TintsFollowLoadAndGlare)
{
	stg.draw_g_load = 1;
	flt[0].g_nrml = 12.0f;
	mnw.prd_FM = 0.1f;
	float c[3], T = 0;
	for (int i = 0; i < 100; i++) T = OVL_tint_step(c);
	EXPECT_GT(T, 0.99f) << "blackout approaches full strength";
	EXPECT_EQ(c[0], 0.0f);
	EXPECT_EQ(c[1], 0.0f);
	stg.draw_g_load = 0;
	ren.glare_rat = 0.4f;
	// One step is enough here: the blackout built up above no longer counts.
	T = OVL_tint_step(c);
	EXPECT_NEAR(T, 0.3f, 1e-6f) << "only the sun glare with the g-load display off";
	EXPECT_EQ(c[0], 1.0f);
	EXPECT_EQ(c[2], 1.0f);
	flt[0].g_nrml = -4.0f;
	stg.draw_g_load = 1;
	ren.glare_rat = 0.0f;
	for (int i = 0; i < 100; i++) T = OVL_tint_step(c);
	EXPECT_EQ(c[0], 1.0f) << "redout";
	EXPECT_EQ(c[1], 0.0f);
}

}  // namespace
