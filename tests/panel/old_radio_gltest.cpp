// The legacy radio stacks in a real window (Xvfb, software renderer) with the default legacy
// bitmaps: the trainer's GA stack and the airliner's BC and HM stack by day and by night against
// reviewed pictures, and mouse events pushed through the window system tune COM1 and swap it,
// key a transponder code and press the GPS airport button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_panel.h"
#include "panel/old_radio.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/legacy_fixture.h"
#include "tests/panel/support/legacy_fixture_radio.h"
#include "tests/panel/support/legacy_layout.h"
#include "tests/panel/support/legacy_window.h"
#include "tests/support/gl_picture.h"
#include "tests/support/reference_picture.h"

namespace {

class LegacyRadioPanel : public LegacyPanelWindow {
protected:
	// Opens the trainer with the default legacy bitmaps and lays out one radio stack: the
	// trainer's under its other instruments, the airliner's on a panel of its own.
	void open(int stack)
	{
		open_legacy("legacy radio test", true);
		if (IsSkipped() || HasFatalFailure()) return;
		if (stack == LEGACY_FIX_TRAINER) {
			LEGACY_FIX_layout();
			LEGACY_FIX_radio_layout(stack, 40);
		} else {
			std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
			LEGACY_FIX_radio_layout(stack, 0);
		}
		veh[0].old_cus_layers = 1;
		veh[0].num_engines = 1;
		stg.battery = 1, stg.avionics = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		OLD_radio_reset();
		OLD_GPS_reset();
		nav.audio_sel = 10, nav.marker_aud = 1;
		nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 11390, nav.Nfreq[1] = 11460, nav.NfreqSTDBY[1] = 10800;
		nav.Cfreq[0] = 12345, nav.CfreqSTDBY[0] = 12190, nav.Cfreq[1] = 13290, nav.CfreqSTDBY[1] = 11880;
		nav.Nfreq[2] = 350, nav.NfreqSTDBY[2] = 271, nav.Nfreq[3] = 415, nav.NfreqSTDBY[3] = 1210;
		nav.Nfreq[5] = 11030, nav.DME_mode = 1, nav.DME_01 = 0;
		for (int e = 0; e < 6; e++) nav.has_dme[e] = 1, nav.dme_dist_nm[e] = 12.3f + (float)e, nav.dme_sped[e] = 121, nav.dme_time[e] = 6;
		nav.transponder = 1200, stg.tran_mode = 3, stg.tran_alpha = 1.0f;
		vec_apt.clear();
		vec_apt.resize(1);
		std::strcpy(vec_apt[0].apt_id, "KRAD");
		vec_apt[0].apt_name = "Radio Test Field";
		nav.gps_type = 1, nav.gps_use_index = 0, nav.gps_apt_index = 0;
		nav.gps_crnt_course_true = 42, env.mag_var = 0, nav.hdef_dots[4] = 0.5f;
		flt[0].V_msc = 60;
		mnw.puff1 = 0;
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
		mnw.tex_res = 2;
	}
	void TearDown() override
	{
		vec_apt.clear();
		LegacyPanelWindow::TearDown();
	}
	// A click at (dx, dy) from the slot of kind k of the stack.
	void click(int stack, int kind, float dx, float dy)
	{
		int n = 0;
		const legacy_fixture_slot* s = LEGACY_FIX_radio_slots(stack, &n);
		int i = 0;
		while (i < n && s[i].kind != kind) i++;
		ASSERT_LT(i, n) << kind;
		click_at(s[i].x + dx, s[i].y + dy);
	}
	// The stack's day and night pictures, reviewed as <name>_day.png and <name>_night.png.
	void stack_day_and_night(const char* name)
	{
		day_and_night(std::string(name) + "_day.png", std::string(name) + "_night.png");
	}
};

}  // namespace

TEST_F(LegacyRadioPanel, TrainerStackDayAndNight)
{
	open(LEGACY_FIX_TRAINER);
	if (IsSkipped() || HasFatalFailure()) return;
	stack_day_and_night("legacy_radio_trainer");
}

TEST_F(LegacyRadioPanel, AirlinerStackDayAndNight)
{
	open(LEGACY_FIX_AIRLINER);
	if (IsSkipped() || HasFatalFailure()) return;
	stack_day_and_night("legacy_radio_airliner");
}

TEST_F(LegacyRadioPanel, TuneSwapKeyAndPickUnderTheMouse)
{
	const int A = LEGACY_FIX_AIRLINER;
	open(A);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	click(A, 224, -24 + 8, -22 + 8);  // COM outer ring, upper right: the standby MHz up
	EXPECT_EQ(nav.CfreqSTDBY[0], 12290);
	click(A, 224, -15, 20);  // COM transfer
	EXPECT_EQ(nav.Cfreq[0], 12290);
	EXPECT_EQ(nav.CfreqSTDBY[0], 12345);
	static const float col[3] = {-41, -27, -13}, row[3] = {10, 0, -10};
	click(A, 475, col[2], row[2]);  // reset
	for (int b : {6, 6, 7, 7}) click(A, 475, col[b % 3], row[b / 3]);  // 7, 7, 0, 0
	EXPECT_EQ(nav.transponder, 7700);
	nav.gps_type = 3;
	click(A, 233, -64, 25);  // APT
	EXPECT_EQ(nav.gps_type, 1);
	EXPECT_STREQ(nav.nav_id[4], "KRAD");
	EXPECT_TRUE(alerts().empty());
}

// Every text and number of each radio stack: none covers another or leaves the window.
TEST_F(LegacyRadioPanel, TrainerStackTextsStandApart)
{
	open(LEGACY_FIX_TRAINER);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	LEGACY_LAYOUT_expect_clear([&] { frame(); }, "trainer stack: ");
}

TEST_F(LegacyRadioPanel, AirlinerStackTextsStandApart)
{
	open(LEGACY_FIX_AIRLINER);
	if (IsSkipped() || HasFatalFailure()) return;
	frame();
	LEGACY_LAYOUT_expect_clear([&] { frame(); }, "airliner stack: ");
}
