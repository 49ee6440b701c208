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

}  // namespace
