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
#include "tests/panel/support/panel_hooks.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

const int H = PANEL_H;
const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";

// The heading-hold key as the key handler runs it.
void heading_key(int kind, int code)
{
	if (kind == 2 && code == (unsigned char)mnw.key[11]) nav.mode_hdng = nav.mode_hdng == 11 ? 9 : 11;
}

class LegacyCorePanel : public InstalledPanelWindow {
protected:
	void open(bool airliner)
	{
		open_with(TRAINER, "legacy core instruments test");
		if (IsSkipped() || HasFatalFailure()) return;
		static const char* const stock[7] = {
		    "legacy custom panels:panel_test_nearest.bmp", "legacy custom panels:panel_test_nearest_LIT.bmp",
		    "legacy custom panels:panel_test_linear.bmp",  "legacy custom panels:panel_test_linear_LIT.bmp",
		    "legacy custom panels:panel_blend_linear.bmp", "legacy custom panels:panel_compass_rose.bmp",
		    "legacy custom panels:panel_HSI_rose.bmp"};
		static const int code[7] = {-109, -109, -109, -109, -110, -109, -109};
		for (int k = 0; k < 7; k++) ASSERT_TRUE(OGL_texbmp(-100, 470 + k, code[k], stock[k])) << stock[k];
		int n = 0;
		slots = airliner ? LEGACY_FIX_core_airliner_slots(&n) : LEGACY_FIX_core_trainer_slots(&n);
		count = n;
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
		InstalledPanelWindow::TearDown();
	}
	void frame()
	{
		mnw.mouse_clicked = mnw.mouse_lifted = 0;
		MACIBM_pump_messages();
		mnw.real_time += 1.0f / 30.0f;
		mnw.totl_time += mnw.prd_FM;
		MNW_mouse_timing();
		glClearColor(0.18f, 0.2f, 0.22f, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		APPLICATION_update_panel();
		glFinish();
	}
	void click(int kind, float dx, float dy)
	{
		int s = -1;
		for (int i = 0; i < count && s < 0; i++)
			if (slots[i].kind == kind) s = i;
		ASSERT_GE(s, 0) << kind;
		float x = veh[0].ins_x[s] + dx, y = veh[0].ins_y[s] + dy;
		SYS_InjectMouseMove((int)std::lround(x), (int)std::lround(H - y));
		SYS_InjectMouseButton((int)std::lround(x), (int)std::lround(H - y), 1, 0);
		frame();
		SYS_InjectMouseButton((int)std::lround(x), (int)std::lround(H - y), 0, 0);
		frame();
	}
	void day_and_night(const char* day, const char* night)
	{
		ren.cockpit_lite_on = 0;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
		frame();
		frame();
		REF_expect_picture(ref(day), GL_read_picture(0, 0, PANEL_W, PANEL_H));
		ren.cockpit_lite_on = 1;
		r_manual_lighting = g_manual_lighting = b_manual_lighting = 0.45f;
		frame();
		REF_expect_picture(ref(night), GL_read_picture(0, 0, PANEL_W, PANEL_H));
		EXPECT_TRUE(alerts().empty());
	}
	static std::string ref(const char* name) { return std::string(VL_SOURCE_DIR) + "/tests/panel/references/" + name; }
	const legacy_fixture_slot* slots = nullptr;
	int count = 0;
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
	click(246, 0, 0);
	EXPECT_EQ(nav.mode_hdng, 11);
	click(116, 58, -56);  // the upper-right half of the bug knob
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 76);
	click(116, 52, -62);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 75);
	click(209, 0, 0);
	EXPECT_EQ(nav.mode_ecam, 3);
	click(199, 0, 0);  // the ECAM face itself has no buttons
	EXPECT_EQ(nav.mode_ecam, 3);
}
