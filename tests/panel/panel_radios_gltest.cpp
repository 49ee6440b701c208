// The trainer's and the airliner's radio stacks in a real window (Xvfb, software renderer):
// powered and tuned, each against its reviewed picture; mouse events pushed through the window
// system tune NAV1's standby frequency and swap it, and acknowledge the master caution.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_gauges.h"
#include "panel/p_instruments.h"
#include "panel/p_radalt.h"
#include "panel/p_systems.h"
#include "panel/p_radios.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";
const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

class RadioStacks : public InstalledPanelWindow {
protected:
	void open(const char* aircraft)
	{
		open_with(aircraft, "radio stack test");
		if (IsSkipped() || HasFatalFailure()) return;
		// Every instrument's memory from its start: the pictures do not depend on what ran before.
		std::memset(&nav, 0, sizeof(nav));
		RADIO_reset_memory();
		RADALT_reset_memory();
		SYSTEMS_gauges_reset_memory();
		GAUGE_reset_memory();
		ADI_reset();
		RMI_reset();
		PWIN_powered_avionics();
		// A known radio state: NAV 1 on 110.30 with 113.90 standby, NAV 2, the COMs, the ADF,
		// a DME station 12.3 nm out at 120 kt, the transponder on 1200 in ALT, an airport as
		// the GPS destination 42.7 nm away.
		nav.Nfreq[0] = 11030, nav.NfreqSTDBY[0] = 11390;
		nav.Nfreq[1] = 10850, nav.NfreqSTDBY[1] = 11700;
		nav.Cfreq[0] = 12840, nav.CfreqSTDBY[0] = 11800;
		nav.Cfreq[1] = 13690, nav.CfreqSTDBY[1] = 12150;
		nav.Nfreq[2] = 350, nav.NfreqSTDBY[2] = 275;
		nav.Nfreq[5] = 11390;
		nav.has_dme[0] = 1, nav.dme_dist_nm[0] = 12.3f, nav.dme_sped[0] = 120, nav.dme_time[0] = 6;
		nav.DME_01 = 0, nav.DME_mode = 2;
		nav.transponder = 1200, stg.tran_mode = 3;
		nav.audio_sel = 0, nav.marker_aud = 1, nav.OM_lit = 1;
		nav.gps_type = 1, nav.gps_use_index = -1;
		std::strcpy(nav.nav_id[4], "KSBD");
		nav.dme_dist_nm[4] = 42.7f, nav.gps_crnt_course_true = 87.0f;
		flt[0].V_msc = 100.0f / con.msctokts;
		nav.radalt_bug_ft = 200.0f;
		flt[0].y_agl_mtr = 1000.0f / con.mtrstoft;
	}
	// Nothing of the radio state is left to the tests that follow.
	void TearDown() override
	{
		std::memset(&nav, 0, sizeof(nav));
		RADIO_reset_memory();
		RADALT_reset_memory();
		InstalledPanelWindow::TearDown();
	}
	// The region against the reviewed reference of that name, in 4 x 4 blocks.
	void expect_reviewed(const std::string& name, const PWIN_region& r)
	{
		PWIN_expect_blocks(name, PWIN_grab_window(), r, 4, 24);
	}
};

TEST_F(RadioStacks, TrainerTunesNav1WithTheMouseAndShowsItsStack)
{
	open(TRAINER);
	if (IsSkipped() || HasFatalFailure()) return;
	int navcom = PWIN_slot_of(224);
	ASSERT_GE(navcom, 0) << "the trainer has no NAV/COM 1";
	for (int k : {226, 228, 238, 241, 212, 213, 232}) EXPECT_GE(PWIN_slot_of(k), 0) << "no kind " << k << " on the trainer";
	for (int i = 0; i < 5; i++) PWIN_frame();
	expect_reviewed("trainer_radios", {672, 0, 192, 496});
	// 113.90 standby: the inner disc's upper half twice gives 113.95, the outer ring's lower
	// half once 112.95; the transfer button makes it active.
	PWIN_click(navcom, 55 + 2, -22 + 2);
	PWIN_click(navcom, 55 + 2, -22 + 2);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11395);
	PWIN_click(navcom, 55 - 9, -22 - 9);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11295);
	PWIN_click(navcom, 55 + 11, -22 + 41);
	EXPECT_EQ(nav.Nfreq[0], 11295);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11030);
}

TEST_F(RadioStacks, AirlinerShowsItsStackAndAcknowledgesTheMasterCaution)
{
	open(AIRLINER);
	if (IsSkipped() || HasFatalFailure()) return;
	for (int k : {231, 240, 454, 211, 214, 334, 355, 138, 368, 360, 418, 419, 420, 421, 546, 547})
		EXPECT_GE(PWIN_slot_of(k), 0) << "no kind " << k << " on the airliner";
	nav.DME_mode = 0;
	nav.dme_dist_nm[1] = 7.5f;
	stg.ann_code[0] = 1;
	stg.master_caution_working = 1;
	mnw.totl_time = 100.3f;  // the flash's lit phase
	for (int i = 0; i < 5; i++) PWIN_frame();
	expect_reviewed("airliner_radios", {0, 0, 624, 496});
	int caution = PWIN_slot_of(355);
	PWIN_click(caution, 0, 0);
	EXPECT_EQ(stg.master_caution_working, 0);
}

}  // namespace
