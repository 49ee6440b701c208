// The airliner's legacy glass layout in a real window (Xvfb, software renderer) with the default
// legacy bitmaps: the moving map at 10 and 40 nm with a traffic aircraft, beacons, fixes and
// airports, its flight display elements and its annunciator panel during a lamp test, by day and
// by night against reviewed pictures; mouse events pushed through the window system switch the
// VOR layer off and hold the lamp-test button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_core.h"
#include "panel/old_glass.h"
#include "panel/old_panel.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture_core.h"
#include "tests/panel/support/legacy_fixture_glass.h"
#include "tests/panel/support/legacy_layout.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/panel/support/panel_hooks.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

void no_sound(int, float, float) {}

class LegacyGlassPanel : public LegacyPanelWindow {
protected:
	void open()
	{
		clock = true;
		open_legacy("legacy glass test", false);
		if (IsSkipped() || HasFatalFailure()) return;
		int n = 0;
		const legacy_fixture_slot* slots = LEGACY_FIX_glass_airliner_slots(&n);
		LEGACY_FIX_core_layout(slots, n);
		OLD_map_reset();
		OLD_sound_play = no_sound;
		veh[0].old_cus_layers = 1;
		veh[0].num_engines = 2, veh[0].Vso_kts = 110, veh[0].stall_warn_aoa = 12, veh[0].max_press_diff = 50000;
		veh[0].gear_deploy[67] = veh[0].gear_deploy[68] = veh[0].gear_deploy[69] = 1;
		stg.battery = 1, stg.avionics = 1, stg.drawboats = 0, stg.numacf = 2;
		stg.cabin_alt_set_ft = 8000, stg.max_allowable_alt_ft = 30000, stg.cabin_vvi_set_fpm = 500;
		stg.cabin_alt_act_ft = 6000, stg.cabin_vvi_act_fpm = 300;
		flt[0].ENGN_bat_volt[0] = flt[0].ENGN_bat_volt[1] = 1.0f;
		flt[0].psi = 30, flt[0].psi_ind_mag[0] = flt[0].psi_ind_mag[1] = 30, flt[0].h_path = 32;
		flt[0].V_msc = 120, flt[0].AV_msc = 125, flt[0].vx = 60, flt[0].vz = -104, flt[0].Mach = 0.372f;
		flt[0].alpha = 5, flt[0].v_ind_kts = 180, flt[0].flap_rat = 0.3f, flt[0].dob_y = 3000;
		flt[0].dob_x = 0, flt[0].dob_z = 0, flt[0].onground_any = 0;
		// Traffic 3 nm ahead, 400 ft above.
		flt[1].dob_x = 2800, flt[1].dob_z = -4800, flt[1].dob_y = 3000 + 122;
		atm.wind_dir_true = 270, atm.wind_spd_msc = 10;
		env.lat_sou = 0, env.lon_wes = 0, env.mag_var = 0, env.planet = 0;
		con.planet_deg_mtrs = 111120.0f;  // what the region load sets for the Earth
		env.boat_x[0] = env.boat_x[1] = 1e7f;
		nav.EFIS_wxr = 0, nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
		nav.EFIS_1_sel = 2, nav.EFIS_2_sel = 0, nav.map_mode_is_HSI = 0, nav.map_range_sel = 0;
		nav.hdg_hold_mag = 60, nav.nav_type[0] = 3, nav.X_nav[0] = 9000, nav.Z_nav[0] = -9000;
		nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 6.9f, std::strcpy(nav.nav_id[0], "VLA");
		nav.dme_dist_nm[4] = 42, std::strcpy(nav.nav_id[4], "KDST"), nav.radalt_bug_ft = 200;
		nav.OBS_mag[0] = 45, nav.OBS_mag[1] = 300, nav.gps_use_index = -1, nav.km_is_mach = 0;
		mnw.zulu_time = 14 * 3600 + 5 * 60;
		for (int w = 0; w < 18; w++) stg.ann_code[w] = 511;  // as during the lamp test
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f, mnw.tex_res = 3;
		lists();
	}
	// A VOR, an NDB, a fix and an airport ahead of the aircraft.
	void lists()
	{
		vec_nav.assign(2, vec_nav_struct{});
		vec_nav[0].type = 3, vec_nav[0].lat = 1.05f, vec_nav[0].lon = 1.52f, std::strcpy(vec_nav[0].nav_id, "VLA");
		vec_nav[1].type = 2, vec_nav[1].lat = 1.08f, vec_nav[1].lon = 1.46f, std::strcpy(vec_nav[1].nav_id, "NB");
		vec_fix.assign(1, vec_fix_struct{});
		vec_fix[0].lat = 1.03f, vec_fix[0].lon = 1.55f, std::strcpy(vec_fix[0].fix_name, "FIXER");
		vec_apt.assign(1, vec_apt_struct{});
		vec_apt[0].apt_type = 1, std::strcpy(vec_apt[0].apt_id, "KAPT");
		vec_rwy_struct r{};
		r.lat = 1.11f, r.lon = 1.53f, r.psi_true = 90;
		vec_apt[0].rwy.push_back(r);
		vor_lcl_to_wrl[0] = 0, ndb_lcl_to_wrl[0] = 1, fix_lcl_to_wrl[0] = 0, apt_lcl_to_wrl[0] = 0;
		vor_lcl_max = ndb_lcl_max = fix_lcl_max = apt_lcl_max = 0;
	}
	void TearDown() override
	{
		vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
		vor_lcl_max = ndb_lcl_max = fix_lcl_max = apt_lcl_max = -1;
		LegacyPanelWindow::TearDown();
	}
};

}  // namespace

TEST_F(LegacyGlassPanel, AirlinerMapElementsAndLampTestDayAndNight)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	day_and_night("legacy_glass_10nm_day.png", "legacy_glass_10nm_night.png");
	nav.map_range_sel = 2;
	day_and_night("legacy_glass_40nm_day.png", "");
}

TEST_F(LegacyGlassPanel, VorLayerButtonAndLampTestButtonUnderTheMouse)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	click_on(192, 29, -2);  // the fifth button: VORs
	EXPECT_EQ(nav.EFIS_vor, 0);
	EXPECT_EQ(nav.EFIS_ndb, 1);
	click_on(192, 29, -2);
	EXPECT_EQ(nav.EFIS_vor, 1);
	stg.annunciator_test_timeout = 0;
	click_on(368, 0, 0, true);
	frame();
	EXPECT_GT(stg.annunciator_test_timeout, mnw.totl_time - 0.2f);
	float held = stg.annunciator_test_timeout;
	frame();
	EXPECT_GT(stg.annunciator_test_timeout, held) << "held, the test goes on";
	release_on(368);
	held = stg.annunciator_test_timeout;
	frame();
	EXPECT_EQ(stg.annunciator_test_timeout, held);
}

// Every text and number of the glass airliner's panel, at both map ranges: none covers another
// or leaves the window.
TEST_F(LegacyGlassPanel, TextsStandApart)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	for (int range : {0, 2}) {
		nav.map_range_sel = range;
		frame();
		LEGACY_LAYOUT_expect_clear([&] { frame(); }, "map range " + std::to_string(range) + ": ");
	}
}
