// The airliner's glass displays in a real window (Xvfb, software renderer), at a known state:
// its glass elements, its systems display on the engine, fuel and failure pages and its moving map at
// 10 and 40 nm, each against its reviewed picture. Mouse events pushed through the window
// system step the display's pages and switch the map's airports off; the joystick's page
// command steps the pages too; the map draws nothing outside its box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_JOY.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_efis.h"
#include "panel/p_gauges.h"
#include "panel/p_instruments.h"
#include "panel/p_map.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/reference_picture.h"

namespace {

const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

void no_sound(int, float, float) {}

class GlassAirliner : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "glass display test");
		if (IsSkipped() || HasFatalFailure()) return;
		kept_env = env, kept_con = con, kept_atm = atm, kept_brt = ren.ins_brt;
		std::memset(&nav, 0, sizeof(nav));
		GAUGE_reset_memory();
		EFIS_reset_memory();
		MAP_reset_memory();
		MAP_play_sound = no_sound;
		PWIN_powered_avionics();
		known_state();
	}
	void TearDown() override
	{
		if (!IsSkipped()) {
			vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
			apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
			std::memset(&nav, 0, sizeof(nav));
			MAP_play_sound = SOUND_play_buffer;
			env = kept_env, con = kept_con, atm = kept_atm, ren.ins_brt = kept_brt;  // for the tests after
		}
		InstalledPanelWindow::TearDown();
	}
	// A place of known lat and lon in the local lists, north-east of the aircraft.
	static void navaid(int type, float dlat, float dlon, const char* id)
	{
		vec_nav_struct n{};
		n.type = type, n.lat = 34.0f + dlat, n.lon = -116.5f + dlon;
		std::strncpy(n.nav_id, id, 4);
		vec_nav.push_back(n);
		int* list = type == 2 ? ndb_lcl_to_wrl : vor_lcl_to_wrl;
		int& max = type == 2 ? ndb_lcl_max : vor_lcl_max;
		list[++max] = (int)vec_nav.size() - 1;
	}
	static void airport(float dlat, float dlon, const char* id)
	{
		vec_apt_struct a{};
		a.apt_type = 1;
		std::strncpy(a.apt_id, id, 5);
		vec_rwy_struct r{};
		r.lat = 34.0f + dlat, r.lon = -116.5f + dlon;
		a.rwy.push_back(r);
		vec_apt.push_back(a);
		apt_lcl_to_wrl[++apt_lcl_max] = (int)vec_apt.size() - 1;
	}
	void known_state()
	{
		env.lat_sou = 33, env.lon_wes = -118, env.planet = 0, env.mag_var = 0;
		con.planet_rad = 6378145.0f;  // the Earth
		con.planet_deg_mtrs = 60.0f * con.nmtomtrs;
		ren.ins_brt = 1.0f;  // the glass elements at full brightness
		flt[0].dob_x = flt[0].dob_z = 0, flt[0].dob_y = 3000;
		flt[0].dob_lat = 34, flt[0].dob_lon = -116.5, flt[0].dob_ele = 3000;
		flt[0].psi = 30, flt[0].h_path = 30, flt[0].V_msc = 120.0f;
		flt[0].AV_msc = 125.0f, flt[0].vx = 60.0f, flt[0].vz = -104.0f;
		vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
		apt_lcl_max = ndb_lcl_max = vor_lcl_max = fix_lcl_max = -1;
		airport(0.06f, 0.05f, "KSBD");
		airport(-0.05f, -0.09f, "L67");
		navaid(3, 0.1f, 0.0f, "PDZ");
		navaid(2, -0.02f, 0.1f, "RAL");
		for (float& x : env.boat_x) x = 1e7f;  // vessels far off
		stg.numacf = 1;
		nav.map_mode = 0, nav.map_range_sel = 0;
		nav.EFIS_apt = nav.EFIS_vor = nav.EFIS_ndb = nav.EFIS_fix = 1;
		nav.HSIsel = 0, nav.nav_type[0] = 3, nav.OBS_mag[0] = 60, nav.hdef_dots[0] = 0.5f, nav.ntf[0] = 1;
		nav.EFIS_1_sel = 2, nav.X_nav[0] = 0, nav.Z_nav[0] = -11000;
		nav.hdg_hold_mag = 45;
		nav.fms_lat[0] = 34.08f, nav.fms_lon[0] = -116.45f;
		nav.fms_lat[1] = 34.12f, nav.fms_lon[1] = -116.48f;
		// The elements: flaps moving out, gear in transit, two DME stations, the waypoint.
		flt[0].flap_rat = 0.4f, flt[0].flap_rqst = 0.6f;
		for (int g = 67; g < 70; g++) veh[0].gear_deploy[g] = 0.5f;
		nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 5.37f, std::strcpy(nav.nav_id[0], "PDZ");
		nav.nav_type[1] = 3, nav.has_dme[1] = 0, std::strcpy(nav.nav_id[1], "RAL");
		nav.EFIS_2_sel = 2;
		std::strcpy(nav.nav_id[4], "KSBD"), nav.dme_dist_nm[4] = 12.3f;
		mnw.zulu_time = 23 * 3600 + 50 * 60;
		atm.wind_dir_true = 270, atm.wind_spd_msc = 10;
		// The fuel page's numbers.
		veh[0].num_tanks = 2;
		flt[0].m_fuel[0] = 20000, flt[0].m_fuel[1] = 18000;
		for (int e = 0; e < 4; e++) flt[0].ENGN_FF_kgs[e] = 1.2f, flt[0].ENGN_N1_[e] = 60.0f;
		flt[0].m_total = 300000;
	}
	env_struct kept_env{};
	con_struct kept_con{};
	atm_struct kept_atm{};
	float kept_brt = 0.0f;
	bool differ(const rgb_picture& a, const rgb_picture& b) { return compare_pictures(a, b).share > 0.0005; }
};

TEST_F(GlassAirliner, ElementsAndSystemsPages)
{
	for (int k : {183, 184, 175, 176, 177, 178, 194, 371, 192})
		ASSERT_GE(PWIN_slot_of(k), 0) << "no kind " << k << " on the airliner";
	nav.mode_ecam = 1;
	for (int i = 0; i < 3; i++) PWIN_frame();
	PWIN_expect_reviewed("airliner_elements", PWIN_grab(0, 60, 384, 60));
	PWIN_expect_reviewed("airliner_fuel_page", PWIN_grab_slot(194, 126, 88));
	// The page buttons step the pages: FAIL, then the joystick's command back to ENG.
	PWIN_click(PWIN_slot_of(194), 54, -72);
	EXPECT_EQ(nav.mode_ecam, 4);
	PWIN_frame();
	PWIN_expect_reviewed("airliner_fail_page", PWIN_grab_slot(194, 126, 88));
	JOY_press_one(104);
	EXPECT_EQ(nav.mode_ecam, 0);
	PWIN_frame();
	PWIN_expect_reviewed("airliner_eng_page", PWIN_grab_slot(194, 126, 88));
	JOY_press_one(104);
	EXPECT_EQ(nav.mode_ecam, 1);
}

TEST_F(GlassAirliner, MapAtTwoRangesAndItsAirportButton)
{
	for (int i = 0; i < 3; i++) PWIN_frame();
	PWIN_expect_reviewed("airliner_map_10nm", PWIN_grab_slot(371, 80, 99));
	nav.map_range_sel = 2;
	PWIN_frame();
	rgb_picture at40 = PWIN_grab_slot(371, 80, 99);
	PWIN_expect_reviewed("airliner_map_40nm", at40);
	// The airports button (the third) switches the airports off: the picture changes.
	PWIN_click(PWIN_slot_of(192), -10, -1);
	EXPECT_EQ(nav.EFIS_apt, 0);
	EXPECT_EQ(nav.EFIS_vor, 1);
	PWIN_frame();
	EXPECT_TRUE(differ(at40, PWIN_grab_slot(371, 80, 99)));
}

TEST_F(GlassAirliner, NothingOfTheMapLeavesItsBox)
{
	// The map turned so that its rose, pointers and route run past the box's edges.
	nav.map_range_sel = 0;
	flt[0].psi = 75;
	flt[0].fail_stat[8] = 6;
	PWIN_frame();
	rgb_picture dark = PWIN_grab_slot(371, 82, 110);
	flt[0].fail_stat[8] = 0;
	PWIN_frame();
	rgb_picture lit = PWIN_grab_slot(371, 82, 110);
	// The box: 70 pixels about the screen's centre, 12 above the slot's; the heading window
	// (unclipped, with the bezel) stands over its top edge.
	int changed_outside = 0, changed_inside = 0;
	for (int y = 0; y < lit.h; y++)
		for (int x = 0; x < lit.w; x++) {
			int px = x - 82, py = (lit.h - 1 - y) - 110;  // from the slot centre, y up
			bool box = px >= -71 && px <= 71 && py >= 12 - 71 && py <= 12 + 71;
			bool window = px >= -13 && px <= 13 && py >= 12 + 64 && py <= 12 + 92;
			bool moved = std::memcmp(lit.at(x, y), dark.at(x, y), 3) != 0;
			if (box) changed_inside += moved;
			else if (!window) changed_outside += moved;
		}
	EXPECT_GT(changed_inside, 200);
	EXPECT_EQ(changed_outside, 0);
}

// A test aircraft whose panel carries the GPS-style map, the weather display and the
// multi-function display, at the airliner's known state.
class GlassTestAircraft : public GlassAirliner {
protected:
	void SetUp() override
	{
		GlassAirliner::SetUp();
		if (IsSkipped() || HasFatalFailure()) return;
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1, veh[0].ins_size[s] = 1.0f;
		const struct { int kind; float x, y; } slots[4] = {{331, 120, 600}, {333, 260, 600}, {612, 600, 560}, {611, 512, 200}};
		for (int i = 0; i < 4; i++)
			veh[0].ins_type[i] = slots[i].kind, veh[0].ins_x[i] = slots[i].x, veh[0].ins_y[i] = slots[i].y;
		INITPLN_panel_and_sounds();
		stg.numacf = 2;
		flt[1].dob_x = 2000, flt[1].dob_z = -6000, flt[1].dob_y = flt[0].dob_y + 150;  // traffic ahead
		ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0, ren.all_bucs_dx = ren.all_bucs_dz = 0;
	}
};

TEST_F(GlassTestAircraft, GpsMapWeatherDisplayAndMultiFunctionDisplay)
{
	nav.arg_mode = 7;
	nav.dme_dist_nm[4] = 12.3f, nav.gps_crnt_course_true = 87;
	for (int i = 0; i < 3; i++) PWIN_frame();
	PWIN_expect_reviewed("test_gps_map", PWIN_grab_slot(331, 56, 50));
	PWIN_expect_reviewed("test_mfd", PWIN_grab_slot(612, 160, 120));
	// The GPS-style map's second mode button, through the event pump: the aircraft moves down.
	PWIN_click(PWIN_slot_of(331), 42, 7);
	EXPECT_EQ(nav.arg_mode, 8);
	// Without power neither map draws: their screens are the bare pictures.
	rgb_picture lit = PWIN_grab_slot(612, 160, 120);
	stg.avionics = 0;
	PWIN_frame();
	EXPECT_TRUE(differ(lit, PWIN_grab_slot(612, 160, 120)));
}

TEST_F(GlassTestAircraft, PrimaryFlightDisplayAndItsKeysAndKnobs)
{
	flt[0].the_ind[1] = 5, flt[0].phi_ind[1] = 10, flt[0].psi_ind_mag[1] = 30;
	flt[0].vvi_ind_fpm = 1200, flt[0].slip_ind_deg = 1;
	nav.avi_src[0] = 2, nav.avi_src[1] = 4, nav.rel_bearing[1] = 40, nav.course_true[0] = 62;
	nav.alt_hold_ft_dial = 8000, nav.baro_setting_HG = 29.92f, nav.vvi_hold_fpm = 500;
	nav.avi_map_range_sel = 2;
	for (int i = 0; i < 3; i++) PWIN_frame();
	PWIN_expect_reviewed("test_pfd", PWIN_grab_slot(611, 200, 150));
	// The first left key steps source 1 from NAV-1 to GPS-2; the right knob's upper half turns
	// the heading bug on by a degree a click.
	int pfd = PWIN_slot_of(611);
	PWIN_click(pfd, -180, -17);
	EXPECT_EQ(nav.avi_src[0], 3);
	PWIN_click(pfd, 145, -137);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 46.0f);
	PWIN_click(pfd, 135, -147);
	EXPECT_FLOAT_EQ(nav.hdg_hold_mag, 45.0f);
}

// The remaining glass elements on the test aircraft in one column, at the known state.
TEST_F(GlassTestAircraft, ReadoutDeviationAndTrendElements)
{
	const int kinds[12] = {179, 180, 181, 182, 596, 586, 451, 587, 588, 173, 174, 445};
	for (int i = 0; i < 12; i++) {
		int slot = 10 + i;
		veh[0].ins_type[slot] = kinds[i], veh[0].ins_size[slot] = 1.0f;
		veh[0].ins_x[slot] = i < 9 ? 60.0f : 160.0f, veh[0].ins_y[slot] = i < 9 ? 480.0f - 34.0f * i : 440.0f - 90.0f * (i - 9);
	}
	INITPLN_panel_and_sounds();
	flt[0].Mach = 0.8f, flt[0].vvi_ind_fpm = -2345, nav.radalt_bug_ft = 200, flt[0].psi_ind_mag[1] = 30;
	nav.baro_setting_HG = 29.92f, nav.OBS_mag[0] = 60, nav.hdef_dots[0] = 1, nav.vdef_dots[0] = -1, nav.nav_type[0] = 4;
	veh[0].cus_rnd_lo_val[2] = -2000;
	for (int i = 0; i < 3; i++) {
		flt[0].v_ind_kts = 150.0f + 4.0f * i;  // speeding up: the trend points up
		mnw.totl_time += 0.2f;
		PWIN_frame();
	}
	PWIN_expect_reviewed("test_elements", PWIN_grab(0, 160, 220, 340));
}

}  // namespace
