// The trainer and airliner legacy layouts of the fixture aircraft in a real window (Xvfb,
// software renderer) with the default legacy bitmaps: by day and by night against reviewed
// pictures, and mouse events pushed through the window system engage heading hold, turn the
// HSI's bug and change the ECAM page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_core.h"
#include "panel/old_panel.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture_core.h"
#include "tests/panel/support/legacy_layout.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/panel/support/panel_hooks.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

// The heading-hold key as the key handler runs it.
void heading_key(int kind, int code)
{
	if (kind == 2 && code == (unsigned char)mnw.key[11]) nav.mode_hdng = nav.mode_hdng == 11 ? 9 : 11;
}

class LegacyCorePanel : public LegacyPanelWindow {
protected:
	void open(bool airliner)
	{
		clock = true;
		open_legacy("legacy core instruments test", false);
		if (IsSkipped() || HasFatalFailure()) return;
		int n = 0;
		const legacy_fixture_slot* slots = airliner ? LEGACY_FIX_core_airliner_slots(&n) : LEGACY_FIX_core_trainer_slots(&n);
		LEGACY_FIX_core_layout(slots, n);
		if (!airliner) LEGACY_FIX_trainer_dials();
		OLD_nav_reset();
		OLD_small_reset();
		OLD_alerts_reset();
		veh[0].old_cus_layers = 1;
		veh[0].num_engines = 2, veh[0].num_tanks = 2, veh[0].m_fuel_tot = 400;
		veh[0].tank_rat[0] = veh[0].tank_rat[1] = 0.5f;
		veh[0].max_EGT = 1000, veh[0].max_OILP = 100;
		stg.battery = 1, stg.avionics = 1, stg.inverter[0] = 1;
		flt[0].ENGN_bat_volt[0] = flt[0].ENGN_bat_volt[1] = 1.0f;
		flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 30;
		flt[0].ENGN_EGT[0] = 600, flt[0].ENGN_OILP[0] = 60, flt[0].ENGN_bat_amp[0] = 0.3f;
		flt[0].m_fuel[0] = 150, flt[0].m_fuel[1] = 60, flt[0].y_agl_mtr = 120, flt[0].dob_y = 500;
		flt[0].ENGN_FF_kgs[0] = flt[0].ENGN_FF_kgs[1] = 0.03f, flt[0].m_total = 1200, flt[0].V_msc = 60;
		nav.hdg_hold_mag = 75, nav.OBS_mag[0] = 120, nav.radalt_bug_ft = 200, nav.mode_ecam = 1;
		nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		nav.mode_alt_ = 15, nav.mode_hnav = 18;
		nav.alt_hold_ft_dial = 5000, nav.asi_hold_kts_mac = 250, nav.vvi_hold_fpm = -700;
		nav.rel_bearing[0] = nav.rel_bearing[2] = 300, nav.nav_type[0] = 3, nav.ntf[0] = 1;
		nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 12.5f, nav.RMI_R_adf = 1;
		nav.hdef_dots[0] = 1, nav.vdef_dots[0] = -0.5f;
		con.lcl_T_cel = 15;
		mnw.timr_time = 125, mnw.locl_time = 47130;
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
		mnw.tex_res = 2;
		for (int f = 10; f <= 20; f++) mnw.key[f] = (char)('a' + f - 10);
		panel_key_action = heading_key;
	}
	void TearDown() override
	{
		panel_key_action = nullptr;
		LegacyPanelWindow::TearDown();
	}
};

}  // namespace

TEST_F(LegacyCorePanel, TrainerDayAndNight)
{
	open(false);
	if (IsSkipped() || HasFatalFailure()) return;
	day_and_night("legacy_trainer_day.png", "legacy_trainer_night.png");
}

TEST_F(LegacyCorePanel, AirlinerDayAndNight)
{
	open(true);
	if (IsSkipped() || HasFatalFailure()) return;
	day_and_night("legacy_airliner_day.png", "legacy_airliner_night.png");
}

TEST_F(LegacyCorePanel, AirlinerHeadingHoldBugAndEcamPageUnderTheMouse)
{
	open(true);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	click_on(246, 0, 0);
	EXPECT_EQ(nav.mode_hdng, 11);
	click_on(116, 58, -56);  // the upper-right half of the bug knob
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 76);
	click_on(116, 52, -62);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 75);
	click_on(209, 0, 0);
	EXPECT_EQ(nav.mode_ecam, 3);
	click_on(199, 0, 0);  // the ECAM face itself has no buttons
	EXPECT_EQ(nav.mode_ecam, 3);
}

// Every text and number of the trainer's and the airliner's core panels: none covers another
// or leaves the window.
TEST_F(LegacyCorePanel, TrainerTextsStandApart)
{
	open(false);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	LEGACY_LAYOUT_expect_clear([&] { frame(); }, "trainer: ");
}

TEST_F(LegacyCorePanel, AirlinerTextsStandApart)
{
	open(true);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	LEGACY_LAYOUT_expect_clear([&] { frame(); }, "airliner: ");
}
