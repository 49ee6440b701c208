// The fixture's legacy panel in a real window (Xvfb, software renderer): the trainer built as an
// older aircraft with its own legacy bitmaps and panel pictures in a temporary installation and
// loaded as the simulator loads it. By day and by night against reviewed pictures, and mouse
// events pushed through the window system work its battery switch and fuel selector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/IO_ACF.h"
#include "aircraft/OLD_IO_ACF.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_panel.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture.h"
#include "tests/panel/support/legacy_fixture_builder.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

class LegacyFixturePanel : public LegacyPanelWindow {
protected:
	void open()
	{
		if (!std::filesystem::exists(std::string(VL_INSTALL_DIR) + "/" + LEGACY_default_aircraft(LEGACY_TRAINER)))
			GTEST_SKIP() << "the trainer is not installed";
		panel_picture = true;  // the aircraft's panel picture, day or lit, under the panel
		install = LEGACY_make_installation("legacy_fixture");
		int n = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_slots(&n);
		legacy_fixture_request req{LEGACY_TRAINER, slots, n, LEGACY_FIX_tail(), "172SP_legacy", 626};
		legacy_fixture_built built;
		std::string why;
		ASSERT_EQ(LEGACY_build(req, install, &built, &why), 1) << why;
		acf_old_reader = OLD_IO_acf;  // as the simulator connects it
		open_with(built.acf.c_str(), "legacy panel test", install);
		if (IsSkipped() || HasFatalFailure()) return;
		ASSERT_EQ(veh[0].old_cus_layers, 1) << "the aircraft's own legacy bitmaps were taken";
		ASSERT_EQ(veh[0].ins_type[LEGACY_FIX_slot_of(29)], 29) << "the layout came with the file";
		ASSERT_TRUE(OGL_texbmp(-100, 468, -110, "interface.png"));  // the tail number's font
		veh[0].num_engines = 1;
		stg.battery = 0, stg.avionics = 1, stg.fuel_tank_sel = 0;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		flt[0].gear_handle = 1;
		veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = veh[0].gear_deploy[69] = 1.0f;
		flt[0].TR_roll_ind_deg = -80, flt[0].TR_hdng_ind_deg = 10, flt[0].slip_ind_deg = 3;
		flt[0].com_ind_mag = 45, flt[0].vacuum = 1.0f, flt[0].g_nrml = 1.0f;
		flt[0].v_ind_kts = 100, flt[0].stall_warning = 1;
		flt[0].CONT_ignition[0] = 3, flt[0].parkbrake = 1;
		flt[0].lan_lite = 1;
		nav.OM_lit = 1;
		mnw.locl_time = 47130, mnw.locl_date_jan1 = 45;
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
		mnw.tex_res = 2;
	}
	void TearDown() override
	{
		LegacyPanelWindow::TearDown();
		acf_old_reader = nullptr;
		LEGACY_remove_installation(install);
	}
	std::string install;
};

}  // namespace

TEST_F(LegacyFixturePanel, DayAndNight)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	stg.battery = 1;  // lamps lit, the on faces shown
	stg.generator[0] = 1;
	day_and_night("legacy_fixture_day.png", "legacy_fixture_night.png");  // two day frames: the trend line settles
}

TEST_F(LegacyFixturePanel, BatteryAndFuelSelectorUnderTheMouse)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	click_on(29, 0, 0);
	EXPECT_EQ(stg.battery, 1);
	click_on(394, 6, 6);
	EXPECT_EQ(stg.fuel_tank_sel, 1);
	click_on(394, 6, 6);
	EXPECT_EQ(stg.fuel_tank_sel, 4) << "the selector turns 0, 1, 4, 2";
	click_on(394, -6, -6);
	EXPECT_EQ(stg.fuel_tank_sel, 1);
	click_on(29, 11, -11);
	EXPECT_EQ(stg.battery, 0);
}
