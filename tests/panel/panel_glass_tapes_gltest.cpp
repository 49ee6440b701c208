// The glass airspeed and altitude tapes with their drums and the three glass heading displays,
// on a test panel of the installed airliner, in a real window (Xvfb, software renderer): the
// spec files the panel reads as the aircraft loads give the drums, ticks, rose offset and dots,
// and the picture at a known state is checked against its reviewed reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_efis.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/reference_picture.h"

namespace {

const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

class GlassTapes : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "glass tape test");
		if (IsSkipped() || HasFatalFailure()) return;
		kept_env = env, kept_brt = ren.ins_brt;
		std::memset(&nav, 0, sizeof(nav));
		EFIS_reset_memory();
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1, veh[0].ins_size[s] = 1.0f;
		const struct { int kind; float x, y; } slots[5] = {
		    {170, 70, 400}, {171, 190, 400}, {167, 480, 620}, {168, 480, 420}, {169, 760, 420}};
		for (int i = 0; i < 5; i++)
			veh[0].ins_type[i] = slots[i].kind, veh[0].ins_x[i] = slots[i].x, veh[0].ins_y[i] = slots[i].y;
		INITPLN_panel_and_sounds();
		stg.battery = stg.avionics = 1;
		for (int& p : nav.power) p = 1;
		flt[0].ENGN_bat_volt[0] = 1.0f;
		mnw.prd_FM = 0.05f, mnw.totl_time = 100.0f;
		ren.ins_brt = 1.0f;
		env.mag_var = 0;
		// Speeds and heights between whole drum steps, so that the drums stand mid-roll.
		flt[0].v_ind_kts = 143.6f, flt[0].h_ind_ft = 4567.0f, flt[0].y_agl_mtr = 1300.0f;
		nav.asi_hold_kts_mac = 150.0f, nav.alt_hold_ft_dial = 4700.0f;
		flt[0].psi_ind_mag[1] = 30.0f, flt[0].h_path = 38.0f, flt[0].V_msc = 60.0f;
		nav.hdg_hold_mag = 52.0f, nav.HSIsel = 0, nav.nav_type[0] = 3, nav.OBS_mag[0] = 10.0f;
		nav.hdef_dots[0] = 1.0f, nav.ntf[0] = 1;
	}
	void TearDown() override
	{
		if (!IsSkipped()) {
			std::memset(&nav, 0, sizeof(nav));
			env = kept_env, ren.ins_brt = kept_brt;
		}
		InstalledPanelWindow::TearDown();
	}
	void frame()
	{
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		APPLICATION_update_panel();
		glFinish();
	}
	env_struct kept_env{};
	float kept_brt = 0.0f;
};

TEST_F(GlassTapes, SpecFilesReadAndTheDisplaysDrawn)
{
	// The numbers the panel read from the installed spec files as the aircraft loaded.
	EXPECT_FLOAT_EQ(s_rgt_scroll[11][2], 24.0f);   // three airspeed drum columns of 8
	EXPECT_FLOAT_EQ(s_rgt_scroll[10][3], 32.0f);   // four altitude drum columns of 8
	EXPECT_FLOAT_EQ(t_top_scroll[10][0], 224.0f);  // fourteen cells of 16
	EXPECT_FLOAT_EQ(sma_tic_scroll[11], 5.0f);
	EXPECT_EQ(num_mod_scroll[11], 20);
	EXPECT_FLOAT_EQ(scale_scroll[11], 2.0f);
	EXPECT_FLOAT_EQ(sma_tic_scroll[10], 100.0f);
	EXPECT_EQ(num_mod_scroll[10], 200);
	EXPECT_FLOAT_EQ(scale_scroll[10], 0.2f);
	EXPECT_FLOAT_EQ(cus_dat_2[168], -45.0f);       // the arc's rose centre below the slot's
	EXPECT_FLOAT_EQ(cus_dat_7[168], 20.0f);        // pixels per dot
	EXPECT_FLOAT_EQ(cus_dat_7[169], 16.0f);
	for (int i = 0; i < 3; i++) frame();
	rgb_picture shot = PWIN_grab(0, 300, 900, 360);
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/glass_tapes_and_hsi.png", shot);
	// Without power nothing is drawn.
	stg.avionics = 0;
	frame();
	EXPECT_GT(compare_pictures(shot, PWIN_grab(0, 300, 900, 360)).share, 0.01);
}

// The altitude tape below sea level (the altimeter setting at its knob's low end, some
// -28,700 ft; a field below the sea): the drums roll the magnitude and a minus sign stands on
// their row left of the drum box's notch, a short bar of the tape's white, with blank pixels
// all round it before the notch and the ticks. Above sea level nothing stands there.
TEST_F(GlassTapes, AltitudeBelowSeaLevelShowsItsSign)
{
	const int HW = 36, HH = 20;  // the drum box's row of the slot, its notch and the ticks
	struct {
		float ft;
		bool sign;
		const char* picture;
	} cases[] = {{-28740, true, "glass_altitude_28740_below.png"}, {-1210, true, nullptr}, {1210, false, nullptr}};
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft, flt[0].y_agl_mtr = 0.0f;
		for (int i = 0; i < 3; i++) frame();
		rgb_picture shot = PWIN_grab_slot(171, HW, HH);
		ASSERT_EQ(shot.w, 2 * HW);
		if (c.picture) REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/" + c.picture, shot);
		auto bright = [&](int x, int y) {
			const unsigned char* p = shot.at(x, y);
			return p[0] > 160 && p[1] > 160 && p[2] > 160;
		};
		// The sign's ink: 22 to 20 pixels left of the slot's middle (the notch's tip at 18, the
		// ticks' end at 23), on the drums' row.
		int rows = 0;
		for (int y = HH - 3; y <= HH + 3; y++) {
			bool bar = bright(HW - 22, y) && bright(HW - 21, y) && bright(HW - 20, y);
			if (!bar) continue;
			rows++;
			EXPECT_FALSE(bright(HW - 19, y)) << c.ft << " ft: the sign touches the notch";
			EXPECT_FALSE(bright(HW - 23, y)) << c.ft << " ft: the sign touches the ticks";
			EXPECT_FALSE(bright(HW - 21, y - 1) || bright(HW - 21, y + 1)) << c.ft << " ft: the sign is no bar";
		}
		EXPECT_EQ(rows, c.sign ? 1 : 0) << c.ft << " ft";
		if (c.ft != -28740) continue;
		// The label under the box, -28,800 ft 12 pixels below the middle, carries its sign
		// too: a bar in the cell left of its first digit (it read "28800").
		int label_rows = 0;
		for (int y = HH + 9; y <= HH + 15; y++)
			if (bright(HW - 22, y) && bright(HW - 21, y) && bright(HW - 20, y) && !bright(HW - 19, y) &&
			    !bright(HW - 23, y))
				label_rows++;
		EXPECT_EQ(label_rows, 1) << "the label below the box has no sign";
	}
}

// The altimeters with altitude drums, as the shipped panels show them (the round ones with
// windows at 0.8 and 0.85, the others at full size), below sea level and above it: below, a
// minus sign of the drums' white stands left of the altitude window on the drums' row, blank
// pixels round it (at heights whose needles pass clear of it); above, nothing stands there.
class AltimeterSigns : public GlassTapes {
protected:
	void SetUp() override
	{
		GlassTapes::SetUp();
		if (IsSkipped() || HasFatalFailure()) return;
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = -1, veh[0].ins_size[s] = 1.0f;
		for (int i = 0; i < 6; i++)
			veh[0].ins_type[i] = KINDS[i].kind, veh[0].ins_size[i] = KINDS[i].size, veh[0].ins_x[i] = 90.0f + 150.0f * i,
			veh[0].ins_y[i] = 400;
		INITPLN_panel_and_sounds();
		nav.baro_setting_HG = 29.92f;
	}
	struct shown {
		int kind;
		float size, drum_x, drum_y, drums;  // the window's middle and the drums' width, slot units
	};
	static constexpr shown KINDS[6] = {{97, 0.8f, 1, 19, 42},  {98, 0.85f, 2, 20, 42}, {99, 1, 1, 18, 56},
	                                   {526, 1, 0, 12, 42}, {100, 1, 0, 0, 42},     {137, 1, -1, 19, 42}};
};

TEST_F(AltimeterSigns, BelowSeaLevelTheDrumsHaveTheirSign)
{
	const int HW = 64, HH = 64;
	struct {
		float ft;
		bool sign;
	} cases[] = {{-28740, true}, {-4500, true}, {4500, false}, {-4, false}};  // needles clear of the sign
	for (auto c : cases) {
		flt[0].h_ind_ft = c.ft;
		for (int i = 0; i < 3; i++) frame();
		if (c.ft == -28740)
			REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/altimeters_28740_below.png",
			                   PWIN_grab(0, 330, 920, 140));
		for (const shown& k : KINDS) {
			rgb_picture shot = PWIN_grab_slot(k.kind, HW, HH);
			ASSERT_EQ(shot.w, 2 * HW);
			auto bright = [&](int x, int y) {
				if (x < 0 || y < 0 || x >= shot.w || y >= shot.h) return false;
				const unsigned char* p = shot.at(x, y);
				return p[0] > 150 && p[1] > 150 && p[2] > 150;
			};
			// The window's frame begins 2 units left of the drums; the sign's run of bright
			// pixels ends 2 pixels before it (a pixel either way for the picture's rounding).
			const float frame_left = HW + (k.drum_x - 0.5f * k.drums - 2.0f) * k.size;
			const int row = (int)std::lround(HH - k.drum_y * k.size);
			int signs = 0;
			for (int y = row - 4; y <= row + 4; y++)
				for (int x = (int)frame_left - 12; x < (int)frame_left + 1; x++) {
					if (!bright(x, y) || bright(x - 1, y)) continue;
					int n = 0;
					while (bright(x + n, y)) n++;
					bool bar = n == 3;
					for (int i = -1; i <= n && bar; i++) bar = !bright(x + i, y - 1) && !bright(x + i, y + 1);
					if (!bar) continue;
					signs++;
					EXPECT_NEAR(x + n, frame_left - 2.0f, 1.5f) << k.kind << " at " << c.ft << " ft: the sign off its place";
				}
			EXPECT_EQ(signs, c.sign ? 1 : 0) << k.kind << " at " << c.ft << " ft";
		}
	}
}

}  // namespace
