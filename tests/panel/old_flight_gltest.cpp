// The legacy flight and engine instruments in a real window (Xvfb, software renderer) with the
// default legacy bitmaps: both horizon styles at pitch 10 and bank 30, the trainer's and the
// airliner's instruments by day and by night against reviewed pictures, and mouse events pushed
// through the window system drag the throttle, set a flap detent and click the baro knob.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_eng.h"
#include "panel/old_flight.h"
#include "panel/old_panel.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture_flight.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

class LegacyFlightPanel : public LegacyPanelWindow {
protected:
	void open()
	{
		open_legacy("legacy flight instruments test", true);
		if (IsSkipped() || HasFatalFailure()) return;
		veh[0].old_cus_layers = 1;
		ren.view_bmp_avail[0] = 0;  // no panel picture: the gauges print their own scales
		stg.battery = 1, stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
		mnw.tex_res = 2;
		nav.baro_setting_HG = 29.92f;
		// What earlier tests of the run may have left: the director, the symbol's height, the
		// panel's see-through and night-vision modes.
		nav.ah_adjust = 0, nav.mode_fdir = 0, nav.HSIsel = 0;
		nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
		net.getting_FD = 0;
		ren.trans_panel = 0, ren.night_vision_on = 0, ren.cockpit_lite_on = 0;
		msc.show_hotspots = 0;
		OLD_eng_reset();
		OLD_flight_reset();
		OLD_trims_reset();
	}
	// The trainer's instruments in a steady climbing turn.
	void trainer()
	{
		LEGACY_FIX_trainer_flight_layout();
		veh[0].num_engines = 1;
		flt[0].v_ind_kts = 95, flt[0].h_ind_ft = 3270, flt[0].vvi_ind_fpm = 700;
		flt[0].the_ind[0] = flt[0].the_ind[1] = 10, flt[0].phi_ind[0] = flt[0].phi_ind[1] = 30;
		flt[0].ENGN_tacrad[0] = 2350 / con.rsctorpm;
		flt[0].CONT_thro_ref[0] = 0.2f, flt[0].CONT_prop_mode[0] = 1;
		flt[0].CONT_mixt[0] = 1, flt[0].CONT_heat[0] = 0;
		flt[0].flap_rqst = flt[0].flap_rat = 1.0f / 3, flt[0].elev_trim = 0.1f;
	}
	// The airliner's instruments in the cruise, its director commanding a turn.
	void airliner()
	{
		LEGACY_FIX_airliner_layout();
		flt[0].v_ind_kts = 280, flt[0].Mach = 0.78f, flt[0].h_ind_ft = 35000, flt[0].vvi_ind_fpm = -3500;
		flt[0].the_ind[1] = 2, flt[0].phi_ind[1] = -15;
		nav.mode_fdir = 1, nav.mode_hdng = 1, nav.mode_alt_ = 1, nav.fd_roll = -25, nav.fd_ptch = 4;
		for (int e = 0; e < 4; e++) {
			flt[0].ENGN_N1_[e] = 88 + e, flt[0].ENGN_EPR[e] = 1.6f + 0.05f * e;
			flt[0].ENGN_FF_kgs[e] = 0.8f, flt[0].CONT_thro_ref[e] = 0.8f, flt[0].CONT_prop_mode[e] = 1;
		}
		flt[0].sbrk_rqst = 0, flt[0].flap_rqst = 0;
	}
	// Window pixel of a panel point (x, y up) offset from the slot of kind k.
	static int px(int k, float dx) { return (int)std::lround(veh[0].ins_x[LEGACY_FIX_slot_of_kind(k)] + dx); }
	static int py(int k, float dy) { return (int)std::lround(PANEL_H - (veh[0].ins_y[LEGACY_FIX_slot_of_kind(k)] + dy)); }
};

}  // namespace

TEST_F(LegacyFlightPanel, BothHorizonsAtPitch10Bank30)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
	const legacy_fixture_slot two[] = {{91, 330, 400, 1}, {90, 650, 400, 1}};
	LEGACY_FIX_add_slots(two, 2);
	veh[0].has_DC_fd = 1;
	flt[0].the_ind[0] = flt[0].the_ind[1] = 10, flt[0].phi_ind[0] = flt[0].phi_ind[1] = 30;
	frame();
	REF_expect_picture(LEGACY_WIN_reference("legacy_horizons.png"), GL_read_picture(200, 260, 580, 280));
	EXPECT_TRUE(alerts().empty());
}

TEST_F(LegacyFlightPanel, TrainerByDayAndNight)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	trainer();
	day_and_night("legacy_trainer_flight_day.png", "legacy_trainer_flight_night.png");
}

TEST_F(LegacyFlightPanel, AirlinerByDayAndNight)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	airliner();
	day_and_night("legacy_airliner_flight_day.png", "legacy_airliner_flight_night.png");
}

TEST_F(LegacyFlightPanel, ThrottleFlapsAndBaroUnderTheMouse)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	trainer();
	flt[0].CONT_thro_ref[0] = 0;
	flt[0].flap_rqst = 0;
	frame();
	// The throttle: pressed near the bottom of its travel and dragged to the top.
	SYS_InjectMouseMove(px(48, 0), py(48, -28));
	SYS_InjectMouseButton(px(48, 0), py(48, -28), 1, 0);
	frame();
	for (int i = 1; i <= 8; i++) {
		SYS_InjectMouseMove(px(48, 0), py(48, -28 + 7.5f * (float)i));
		frame();
	}
	SYS_InjectMouseButton(px(48, 0), py(48, 32), 0, 0);
	frame();
	EXPECT_GT(flt[0].CONT_thro_ref[0], 0.9f) << "dragged to full throttle";
	// The flap lever pressed two thirds down its travel lands on the third detent of four.
	click_on(62, 0, 28 - 56 * 2.0f / 3.0f);
	EXPECT_NEAR(flt[0].flap_rqst, 2.0f / 3.0f, 1e-4f);
	// The altimeter's knob: a click right of and above its diagonal raises the setting 0.01 inch.
	click_on(95, -42, -50);
	EXPECT_NEAR(nav.baro_setting_HG, 29.93f, 1e-4f);
	EXPECT_TRUE(alerts().empty());
}

// The glass altitude tape (171) below sea level, where the altimeter setting at its knob's low
// end puts it (some -28,700 ft), and above it: the readout over the tape's middle carries its
// minus sign in the cell left of its digits, clear of the tape's ticks; above, that cell is
// blank. The picture below sea level is kept for review.
TEST_F(LegacyFlightPanel, GlassAltitudeReadoutShowsItsSign)
{
	open();
	if (IsSkipped() || HasFatalFailure()) return;
	std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
	const legacy_fixture_slot one[] = {{171, 400, 400, 1}};
	LEGACY_FIX_add_slots(one, 1);
	flt[0].y_agl_mtr = 0;
	const int W = 64, H = 160;  // the slot's tape and its readouts, the slot's middle at (32, 80)
	const int slot = LEGACY_FIX_slot_of_kind(171);
	ASSERT_GE(slot, 0);
	const int left = (int)std::lround(veh[0].ins_x[slot]) - W / 2, bottom = (int)std::lround(veh[0].ins_y[slot]) - H / 2;
	struct {
		float ft;
		bool sign;
		const char* picture;
	} cases[] = {{-28740, true, "legacy_glass_altitude_below.png"}, {-1210, true, nullptr}, {1210, false, nullptr}};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft;
		frame();
		frame();
		rgb_picture shot = GL_read_picture(left, bottom, W, H);
		if (c.picture) REF_expect_picture(LEGACY_WIN_reference(c.picture), shot);
		auto green = [&](int x, int y) {
			const unsigned char* p = shot.at(x, y);
			return p[1] > 150 && p[0] < 100 && p[2] < 100;
		};
		// The readout's digits begin 11 units left of the slot's middle; its sign cell is the
		// font's step before them: a bar of three pixels there on the digits' middle row, and
		// nothing else green from the tape's tick column to the first digit.
		int bars = 0, other = 0;
		for (int y = H / 2 - 8; y <= H / 2 + 8; y++)
			for (int x = W / 2 - 21; x < W / 2 - 11; x++) {
				if (!green(x, y)) continue;
				bool bar = green(x + 1, y) && green(x + 2, y) && !green(x + 3, y) && !green(x - 1, y) &&
				           !green(x + 1, y - 1) && !green(x + 1, y + 1);
				if (bar) bars++, x += 2;
				else other++;
			}
		EXPECT_EQ(bars, c.sign ? 1 : 0) << c.ft << " ft";
		EXPECT_EQ(other, 0) << c.ft << " ft: more than a sign left of the digits";
	}
	EXPECT_TRUE(alerts().empty());
}
