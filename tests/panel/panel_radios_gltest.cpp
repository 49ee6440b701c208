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
#include "tests/panel/support/panel_window.h"
#include "tools/common/png_write.h"

namespace {

const int W = PANEL_W, H = PANEL_H;
const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";
const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

// A part of the window reduced to 4 x 4 block means, RGB, as the references keep it.
struct region {
	int x, y, w, h;  // window pixels, y up; multiples of 4
};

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
		stg.battery = stg.avionics = 1;
		for (int& p : nav.power) p = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.prd_FM = 0.05f;
		mnw.totl_time = 100.0f;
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
	void frame()
	{
		mnw.mouse_clicked = mnw.mouse_lifted = 0;
		MACIBM_pump_messages();
		mnw.real_time += 1.0f / 30.0f;
		MNW_mouse_timing();
		mnw.cursor_type = 0;
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		OGL_plot_background();
		APPLICATION_update_panel();
		glFinish();
	}
	static int slot_of(int kind)
	{
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] == kind) return s;
		return -1;
	}
	// Window point of an offset from a slot's centre.
	static void point(int slot, float dx, float dy, float* x, float* y)
	{
		*x = veh[0].ins_x[slot] + dx * veh[0].ins_size[slot];
		*y = veh[0].ins_y[slot] + dy * veh[0].ins_size[slot];
	}
	void click(int slot, float dx, float dy)
	{
		float x, y;
		point(slot, dx, dy, &x, &y);
		SYS_InjectMouseMove((int)std::lround(x), (int)std::lround(H - y));
		SYS_InjectMouseButton((int)std::lround(x), (int)std::lround(H - y), 1, 0);
		frame();
		SYS_InjectMouseButton((int)std::lround(x), (int)std::lround(H - y), 0, 0);
		frame();
	}
	std::vector<unsigned char> grab()
	{
		std::vector<unsigned char> p((size_t)W * H * 4);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		return p;
	}
	// The region against the reviewed reference of that name, within a small tolerance. With
	// VL_PANEL_SHOT set to a folder, the whole window and a new reference are written there.
	void expect_reviewed(const std::string& name, const region& r)
	{
		std::vector<unsigned char> shot = grab();
		int rw = r.w / 4, rh = r.h / 4;
		std::vector<unsigned char> small((size_t)rw * rh * 3);
		for (int by = 0; by < rh; by++)
			for (int bx = 0; bx < rw; bx++)
				for (int c = 0; c < 3; c++) {
					int sum = 0;
					for (int y = 0; y < 4; y++)
						for (int x = 0; x < 4; x++) sum += shot[((size_t)(r.y + by * 4 + y) * W + r.x + bx * 4 + x) * 4 + c];
					small[((size_t)by * rw + bx) * 3 + c] = (unsigned char)(sum / 16);
				}
		std::string ref = std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/" + name + ".ppm";
		if (const char* to = std::getenv("VL_PANEL_SHOT")) {
			TOOL_write_png(std::string(to) + "/" + name + ".png", shot.data(), W, H);
			std::ofstream out(std::string(to) + "/" + name + ".ppm", std::ios::binary);
			out << "P6\n" << rw << " " << rh << "\n255\n";
			out.write((const char*)small.data(), (std::streamsize)small.size());
		}
		std::ifstream in(ref, std::ios::binary);
		ASSERT_TRUE(in.good()) << ref;
		std::string magic;
		int w = 0, h = 0, maxv = 0;
		in >> magic >> w >> h >> maxv;
		in.get();
		ASSERT_EQ(magic, "P6");
		ASSERT_EQ(w, rw);
		ASSERT_EQ(h, rh);
		std::vector<unsigned char> want(small.size());
		in.read((char*)want.data(), (std::streamsize)want.size());
		ASSERT_EQ(in.gcount(), (std::streamsize)want.size());
		double total = 0.0;
		int far_off = 0;
		for (size_t i = 0; i < want.size(); i++) {
			int d = std::abs((int)want[i] - (int)small[i]);
			total += d;
			far_off += d > 48;
		}
		EXPECT_LT(total / (double)want.size(), 3.0) << name;
		EXPECT_LT(far_off, 24) << name;
	}
};

TEST_F(RadioStacks, TrainerTunesNav1WithTheMouseAndShowsItsStack)
{
	open(TRAINER);
	if (IsSkipped() || HasFatalFailure()) return;
	int navcom = slot_of(224);
	ASSERT_GE(navcom, 0) << "the trainer has no NAV/COM 1";
	for (int k : {226, 228, 238, 241, 212, 213, 232}) EXPECT_GE(slot_of(k), 0) << "no kind " << k << " on the trainer";
	for (int i = 0; i < 5; i++) frame();
	expect_reviewed("trainer_radios", {672, 0, 192, 496});
	// 113.90 standby: the inner disc's upper half twice gives 113.95, the outer ring's lower
	// half once 112.95; the transfer button makes it active.
	click(navcom, 55 + 2, -22 + 2);
	click(navcom, 55 + 2, -22 + 2);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11395);
	click(navcom, 55 - 9, -22 - 9);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11295);
	click(navcom, 55 + 11, -22 + 41);
	EXPECT_EQ(nav.Nfreq[0], 11295);
	EXPECT_EQ(nav.NfreqSTDBY[0], 11030);
}

TEST_F(RadioStacks, AirlinerShowsItsStackAndAcknowledgesTheMasterCaution)
{
	open(AIRLINER);
	if (IsSkipped() || HasFatalFailure()) return;
	for (int k : {231, 240, 454, 211, 214, 334, 355, 138, 368, 360, 418, 419, 420, 421, 546, 547})
		EXPECT_GE(slot_of(k), 0) << "no kind " << k << " on the airliner";
	nav.DME_mode = 0;
	nav.dme_dist_nm[1] = 7.5f;
	stg.ann_code[0] = 1;
	stg.master_caution_working = 1;
	mnw.totl_time = 100.3f;  // the flash's lit phase
	for (int i = 0; i < 5; i++) frame();
	expect_reviewed("airliner_radios", {0, 0, 624, 496});
	int caution = slot_of(355);
	click(caution, 0, 0);
	EXPECT_EQ(stg.master_caution_working, 0);
}

}  // namespace
