// The installed airliner's head-up display in a real window (Xvfb, software renderer), drawn
// in the HUD view as the overlay's pass draws it: the picture against a reviewed reference,
// and the horizon rung on the horizon's row at two pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/HL_GRAPH.h"
#include "panel/p_hud.h"
#include "render/hl_instr_light.h"
#include "tests/panel/support/panel_window.h"
#include "tests/support/reference_picture.h"

namespace {

const char* AIRLINER = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

class HudScreen : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(AIRLINER, "hud test");
		if (IsSkipped() || HasFatalFailure()) return;
		HUD_reset_memory();
		ren.view_type_act = 1524;
		ren.hud_brt = 1.0f;
		ren.FOV = 90.0f;
		ren.zoom_act = 1.0f;
		mnw.x_off = 0.0f;
		mnw.look_down_deg_act = 0.0f;
		stg.avionics = stg.battery = 1;
		mnw.prd_FM = 0.05f;
	}
	// A steady approach: 140 kt at 1,200 ft, heading 090, on the localizer and a little high.
	void known_state(float pitch)
	{
		flt_struct& f = flt[0];
		f.v_ind_kts = 140.0f;
		f.h_ind_ft = 1200.0f;
		f.vvi_ind_fpm = -700.0f;
		f.y_agl_mtr = 366.0f;
		f.Mach = 0.21f;
		f.vx = 72.0f;
		f.AV_msc = 72.0f;
		f.cos_phi = 1.0f;
		for (int g = 0; g < 2; g++) {
			f.the_ind[g] = pitch;
			f.psi_ind_mag[g] = 90.0f;
			f.phi_ind[g] = 0.0f;
		}
		f.vz_acf_axis = -72.0f;
		nav.HSIsel = 0;
		nav.nav_type[0] = 4;
		nav.hdef_dots[0] = 0.5f;
		nav.vdef_dots[0] = -0.5f;
		nav.baro_setting_HG = 29.92f;
		nav.radalt_bug_ft = 200.0f;
		nav.OM_lit = 1;
	}
	// The overlay's HUD pass: combiners first, then every other element.
	void frame()
	{
		glClearColor(0, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		mnw.totl_time += mnw.prd_FM;
		set_lit_ins(2);
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] == 553) HUD_reg_plot(s);
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] >= 554 && veh[0].ins_type[s] <= 572) HUD_reg_plot(s);
		mnw.win_x = mnw.win_y = 0;
		ins_size = 1.0f;
		glFinish();
	}
	rgb_picture grab()
	{
		std::vector<unsigned char> p((size_t)PANEL_W * PANEL_H * 4);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, PANEL_W, PANEL_H, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
		rgb_picture r;
		r.w = PANEL_W, r.h = PANEL_H;
		r.rgb.resize((size_t)PANEL_W * PANEL_H * 3);
		for (int y = 0; y < PANEL_H; y++)  // top row first, as the picture files keep them
			for (int x = 0; x < PANEL_W; x++)
				for (int c = 0; c < 3; c++)
					r.rgb[((size_t)y * PANEL_W + x) * 3 + c] = p[((size_t)(PANEL_H - 1 - y) * PANEL_W + x) * 4 + c];
		return r;
	}
	// Green pixels of window row y (from the bottom) near the centre column.
	static int green_in_row(const rgb_picture& p, int y)
	{
		int n = 0;
		int row = PANEL_H - 1 - y;
		for (int x = 512 - 110; x <= 512 + 110; x++) {
			const unsigned char* c = &p.rgb[((size_t)row * PANEL_W + x) * 3];
			n += c[1] > 150 && c[0] < 150;
		}
		return n;
	}
};

TEST_F(HudScreen, HudViewMatchesTheReviewedPicture)
{
	known_state(2.5f);
	for (int i = 0; i < 3; i++) frame();
	// At the size the HUD is shown: at half size its tapes' digits could not be read.
	REF_expect_picture(std::string(VL_SOURCE_DIR) + "/tests/fixtures/panel/hud_view.png", grab());
}

TEST_F(HudScreen, HorizonRungOnTheHorizonRow)
{
	// Nose up short of the readouts' row: at 10 degrees the horizon runs behind the ground speed,
	// radio altitude and vertical speed boxes, which it leaves gaps in, and the boxes' edges
	// make the longest rows there.
	for (float pitch : {0.0f, 8.0f}) {
		known_state(pitch);
		frame();
		rgb_picture shot = grab();
		// The horizon lies S tan(pitch) below the centre, S = 512 at 90 degrees and zoom 1.
		float cy = PANEL_H * 0.5f - 512.0f * std::tan(pitch * 3.14159265f / 180.0f);
		int best = -1, most = 0;
		for (int y = (int)cy - 20; y <= (int)cy + 20; y++)
			if (green_in_row(shot, y) > most) most = green_in_row(shot, y), best = y;
		EXPECT_GT(most, 100) << pitch;  // a long line: the horizon rung
		EXPECT_LE(std::fabs(best - cy), 2.0f) << pitch;
	}
}

}  // namespace
