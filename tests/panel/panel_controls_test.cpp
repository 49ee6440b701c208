// Hot spots, knobs, switches and buttons of the panel, through the mouse and by kind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_update.h"
#include "tests/panel/support/panel_unit.h"

namespace {

std::vector<std::string> alerts;

void record_alert(int, const std::string lines[4], int type, const char*, int)
{
	if (type == 17) alerts.push_back(lines[0]);
}

class PanelControls : public ::testing::Test {
protected:
	void SetUp() override
	{
		PNLU_rest_state();
		msc.show_hotspots = 0;
		alerts.clear();
		ALERT_SetTestHook(record_alert);
		PANEL_recorder = &quads;
	}
	void TearDown() override
	{
		PANEL_recorder = nullptr;
		ALERT_SetTestHook(nullptr);
		ins_size = 1.0f;
		mnw.menu_up = -1;
	}
	// Mouse at a slot-relative point.
	void mouse(float x, float y)
	{
		mnw.mx = mnw.win_x + x;
		mnw.my = mnw.win_y + y;
	}
	std::vector<PANEL_quad> quads;
};

TEST_F(PanelControls, BoxEdgesScaleWithTheSlotAndAMenuDisablesThem)
{
	ins_size = 2.0f;
	mouse(24, -24);
	EXPECT_TRUE(in_ins_box(-12, -12, 12, 12));
	mouse(24.5f, 0);
	EXPECT_FALSE(in_ins_box(-12, -12, 12, 12));
	mouse(0, 0);
	mnw.menu_up = 3;
	EXPECT_FALSE(in_ins_box(-12, -12, 12, 12));
}

TEST_F(PanelControls, ClickVersusHoldAndTheCursors)
{
	mouse(0, 0);
	ins_type = 29;
	mnw.now_dragging = 1;
	EXPECT_FALSE(but_mouse_region(-12, -12, 12, 12, 0));
	EXPECT_TRUE(but_mouse_region(-12, -12, 12, 12, 1));
	EXPECT_EQ(mnw.cursor_type, 10);
	ins_type = 48;
	mnw.mouse_clicked = 1;
	EXPECT_TRUE(but_mouse_region(-12, -12, 12, 12, 0));
	EXPECT_EQ(mnw.cursor_type, 11);
}

TEST_F(PanelControls, ScrollHalvesAndCursors)
{
	mnw.mouse_clicked = 1;
	struct { int typ; float s, mx, my, result; int cursor; } cases[] = {
	    {0, 10, 3, 5, 2, 3},     {0, 10, -3, -5, -2, 2},   {0, 10.5f, 3, 5, 2, 5},
	    {0, 10.5f, -3, -5, -2, 4}, {0, 10, 4, -4, 0, 0},   {1, 10, 0, -1, -2, 6},
	    {1, 10, 0, 1, 2, 7},     {2, 10, -1, 0, -2, 8},    {2, 10, 1, 0, 2, 9},
	};
	for (auto c : cases) {
		mnw.cursor_type = 0;
		mouse(c.mx, c.my);
		EXPECT_FLOAT_EQ(but_scroll(c.typ, 0, 0, c.s, 2, 60, 1), c.result) << c.typ << " " << c.s;
		EXPECT_EQ(mnw.cursor_type, c.cursor) << c.typ << " " << c.s;
	}
	// Held past the delay: the rate per second times the frame period.
	mnw.delay_dragging = 1;
	mouse(3, 5);
	EXPECT_FLOAT_EQ(but_scroll(0, 0, 0, 10, 2, 60, 1), 1.0f);
	EXPECT_FLOAT_EQ(but_scroll(0, 0, 0, 10, 2, 60, 0), 2.0f);
}

TEST_F(PanelControls, KnobTable)
{
	mnw.mouse_clicked = 1;
	mouse(5, 5);  // upper-right half: a + row increases
	nav.OBS_mag[0] = 359.0f;
	update_rhe(0, 0, 42);
	update_rhe(0, 0, 503);
	EXPECT_FLOAT_EQ(nav.OBS_mag[0], 1.0f);
	nav.card_psi_mag[2] = 10.0f;  // the ADF card turns the other way
	update_rhe(0, 0, 44);
	EXPECT_FLOAT_EQ(nav.card_psi_mag[2], 9.0f);
	nav.radalt_bug_ft = 2495.0f;
	update_rhe(0, 0, 46);
	EXPECT_FLOAT_EQ(nav.radalt_bug_ft, 2500.0f);
	nav.HSIsel = 2;
	nav.OBS_mag[4] = 90.0f;
	update_rhe(0, 0, 375);
	EXPECT_FLOAT_EQ(nav.OBS_mag[4], 91.0f);
	nav.HSIsel = 1;
	update_rhe(0, 0, 375);
	EXPECT_FLOAT_EQ(nav.OBS_mag[1], 1.0f);
	// Held for one second at 60 frames per second: the rate, one frame at a time.
	mnw.mouse_clicked = 0;
	mnw.delay_dragging = 1;
	nav.OBS_mag[0] = 0.0f;
	for (int i = 0; i < 60; i++) update_rhe(0, 0, 42);
	EXPECT_NEAR(nav.OBS_mag[0], 30.0f, 1e-3);
	nav.radalt_bug_ft = 0.0f;
	for (int i = 0; i < 60; i++) update_rhe(0, 0, 46);
	EXPECT_NEAR(nav.radalt_bug_ft, 100.0f, 1e-2);
	// Out of the box nothing turns, but out-of-range values are held in range.
	mouse(50, 50);
	ren.pan_brt = 3.0f;
	update_rhe(0, 0, 39);
	EXPECT_FLOAT_EQ(ren.pan_brt, 1.0f);
	update_rhe(0, 0, 47);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Bad update_rhe type!");
}

TEST_F(PanelControls, TogglesByMouseAndByPress)
{
	ins_type = 29;
	mouse(0, 0);
	mnw.mouse_clicked = 1;
	update_dashbool(-1, 0);
	EXPECT_EQ(stg.battery, 1);
	ASSERT_EQ(quads.size(), 1u);
	update_dashbool(29, 0);
	EXPECT_EQ(stg.battery, 0);
	EXPECT_EQ(quads.size(), 1u);  // a press draws nothing
	EXPECT_EQ(ins_type, 29);
	// The joystick toggles every engine's FADEC.
	for (int e = 0; e < 4; e++) update_dashbool(9, e);
	EXPECT_EQ((std::vector<int>{stg.fadec_on[0], stg.fadec_on[1], stg.fadec_on[2],
	                            stg.fadec_on[3], stg.fadec_on[4]}),
	          (std::vector<int>{1, 1, 1, 1, 0}));
	// An inverter past the two inverters does nothing.
	update_dashbool(32, 2);
	update_dashbool(32, 1);
	EXPECT_EQ(stg.inverter[1], 1);
}

TEST_F(PanelControls, MomentaryButtonsLastTwoPeriods)
{
	update_dashbool(417, 0);
	EXPECT_FLOAT_EQ(stg.press_test_timeout, 100.0f + 2.0f / 60.0f);
	update_dashbool(36, 1);
	EXPECT_FLOAT_EQ(stg.start_time[1], 100.0f + 2.0f / 60.0f);
}

TEST_F(PanelControls, GearHandleAndLamps)
{
	update_dashbool(20, 0);
	EXPECT_EQ(flt[0].gear_handle, 0);  // fixed gear ignores the press
	veh[0].gear_retract = 1;
	update_dashbool(20, 0);
	EXPECT_EQ(flt[0].gear_handle, 1);
	// Lamps: no power draws nothing, even with the lamp test held.
	ins_type = 22;
	ren.tex_dx_vis[7942] = ren.tex_dx_tot[7942] = 30.0f;  // three lamp cells of 10 pixels
	ren.tex_dy_vis[7942] = ren.tex_dy_tot[7942] = 10.0f;
	mouse(0, 0);
	mnw.now_dragging = 1;
	flt[0].gear_handle = 0;
	update_dashbool(-1, 67);
	EXPECT_TRUE(quads.empty());
	stg.battery = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	update_dashbool(-1, 67);  // handle up, gear retracted: the lamp test shows cell 2
	ASSERT_EQ(quads.size(), 1u);
	EXPECT_FLOAT_EQ(quads[0].s[0], 20.0f / 30.0f);
	mnw.now_dragging = 0;
	veh[0].gear_deploy[68] = 0.5f;
	update_dashbool(-1, 68);  // in transit: cell 1
	ASSERT_EQ(quads.size(), 2u);
	EXPECT_FLOAT_EQ(quads[1].s[0], 10.0f / 30.0f);
	update_dashbool(-1, 67);  // up and retracted without the test: nothing
	EXPECT_EQ(quads.size(), 2u);
}

TEST_F(PanelControls, JatoDropTanksAndKnotsMach)
{
	flt[0].jato_left = 0.005f;
	stg.jato_on = 1;
	update_dashbool(14, 0);
	EXPECT_EQ(stg.jato_on, 0);
	veh[0].wpn[3].type = 23;
	veh[0].wpn[7].type = 23;
	update_dashbool(473, 0);
	EXPECT_EQ(veh[0].wpn[7].action_mode, 1);
	EXPECT_EQ(veh[0].wpn[3].action_mode, 0);
	con.lcl_sig = 0.5f;
	con.lcl_a = 340.0f;
	con.msctokts = 1.9438f;
	nav.asi_hold_kts_mac = 250.0f;
	update_dashbool(476, 0);
	EXPECT_EQ(nav.km_is_mach, 1);
	update_dashbool(476, 0);
	EXPECT_NEAR(nav.asi_hold_kts_mac, 250.0f, 1e-3);
}

TEST_F(PanelControls, EverySwitchKindOfTheLoopHasABranch)
{
	PANEL_counters c;
	PANEL_reset_counters(c);
	for (int k = 0; k <= 612; k++) {
		ins_type = k;
		PANEL_call call = PANEL_plan(k, c);
		if (call.r != PR_dashbool) continue;
		ins_type = k;
		update_dashbool(-1, call.i[1]);
	}
	EXPECT_TRUE(alerts.empty());
	update_dashbool(48, 0);
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "Bad update_dashbool type!");
}

}  // namespace
