// The default trainer's panel in a real window (Xvfb, software renderer): the picture against a
// reviewed reference, and mouse events pushed through the window system working the battery
// switch and the throttle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_instruments.h"
#include "panel/p_std_laws.h"
#include "panel/p_update.h"
#include "platform/sys_events.h"
#include "platform/sys_gl.h"
#include "platform/sys_sound.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"
#include "tests/panel/support/panel_frames.h"
#include "tests/panel/support/panel_window.h"

namespace {

const int W = PANEL_W, H = PANEL_H;
const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";

class PanelScreen : public InstalledPanelWindow {
protected:
	void SetUp() override
	{
		open_with(TRAINER, "panel test");
		if (IsSkipped() || HasFatalFailure()) return;
		stg.battery = 0;
		flt[0].CONT_thro_ref[0] = 0.0f;
	}
	// A known flight state for the instruments: climbing right turn at 100 kt through
	// 1,500 ft on a heading of 120, left of the localizer and below the glideslope, engine at
	// cruise power. The lags start from rest and the frame period is fixed.
	void known_state()
	{
		mnw.prd_FM = 0.05f;
		ADI_reset();
		RMI_reset();
		flt_struct& f = flt[0];
		f.v_ind_kts = 100.0f;
		f.h_ind_ft = 1500.0f;
		f.vvi_ind_fpm = 500.0f;
		for (int g = 0; g < 2; g++) {
			f.the_ind[g] = 5.0f;
			f.phi_ind[g] = 15.0f;
			f.psi_ind_mag[g] = 120.0f;
			f.gyro_force[g] = 1.0f;
		}
		f.slip_ind_deg = 3.0f;
		f.TR_roll_ind_deg = 10.0f;
		nav.hdg_hold_mag = 150.0f;
		nav.baro_setting_HG = 29.92f;
		nav.OBS_mag[0] = 90.0f;
		nav.nav_type[0] = 4;
		nav.ntf[0] = 1;
		nav.hdef_dots[0] = 1.0f;
		nav.vdef_dots[0] = -0.5f;
		nav.power[2] = 1;
		nav.nav_type[2] = 2;
		nav.rel_bearing[2] = 45.0f;
		nav.card_psi_mag[2] = 0.0f;
		nav.vvi_hold_fpm = 0.0f;
		f.ENGN_tacrad[0] = 2400.0f * 3.14159265f / 30.0f;
		f.ENGN_OILP[0] = 60.0f;
		f.ENGN_OILT[0] = 80.0f;
		f.ENGN_EGT[0] = 600.0f;
	}
	// Window pixel of a point at radius r and angle a (degrees clockwise from up) about a
	// slot's centre.
	static void at_polar(int slot, float r, float a, int* x, int* y)
	{
		float s = veh[0].ins_size[slot];
		*x = (int)std::lround(veh[0].ins_x[slot] + r * s * std::sin(a * 3.14159265f / 180.0f));
		*y = (int)std::lround(veh[0].ins_y[slot] + r * s * std::cos(a * 3.14159265f / 180.0f));
	}
	static float lum(const std::vector<unsigned char>& p, int x, int y)
	{
		const unsigned char* c = &p[((size_t)y * W + x) * 4];
		return (c[0] + c[1] + c[2]) / (3.0f * 255.0f);
	}
	// Window pixels of an interface point (scale 1, no offsets).
	static void move(float x, float y) { SYS_InjectMouseMove((int)x, (int)(H - y)); }
	static void button(float x, float y, int down) { SYS_InjectMouseButton((int)x, (int)(H - y), down, 0); }
};

TEST_F(PanelScreen, TrainerPanelMatchesTheReviewedPicture)
{
	known_state();
	for (int i = 0; i < 100; i++) PWIN_frame();  // the lags settle from rest over five seconds
	std::vector<unsigned char> shot = PWIN_grab_window();
	PWIN_expect_blocks("trainer_panel", shot, {0, 0, W, H}, 8, 12);  // the reference: 8 x 8 blocks averaged
}

// At sampled values the needle's tip lies on the printed mark: the shaft shows just inside
// the mark's ring along the mark's angle and not beside it, and the mark itself is printed
// there on the face whether or not the needle stands on it.
TEST_F(PanelScreen, NeedleTipsLieOnTheirPrintedMarks)
{
	int alt = PWIN_slot_of({94}), vsi = PWIN_slot_of({122});
	ASSERT_GE(alt, 0) << "the trainer's panel has no altimeter";
	ASSERT_GE(vsi, 0) << "the trainer's panel has no vertical speed indicator";
	struct sample {
		int slot;
		float value;
		float angle;  // of the mark, degrees clockwise from up
	};
	float v1000 = 0, v1500 = 0;
	VVI_dial_law(122, 1000.0f, &v1000);
	VVI_dial_law(122, -1500.0f, &v1500);
	const sample samples[] = {
	    {alt, 500.0f, ALT_default_angle(500.0f, 0)},  {alt, 900.0f, ALT_default_angle(900.0f, 0)},
	    {vsi, 1000.0f, v1000 - 90.0f},                {vsi, -1500.0f, v1500 - 90.0f},
	};
	known_state();
	for (const sample& s : samples) {
		bool is_alt = s.slot == alt;
		flt[0].h_ind_ft = is_alt ? s.value : 0.0f;
		flt[0].vvi_ind_fpm = is_alt ? 0.0f : s.value;
		nav.vvi_hold_fpm = is_alt ? 0.0f : -9999.0f;  // the target marker out of the way
		PWIN_frame();
		std::vector<unsigned char> shot = PWIN_grab_window();
		int x, y;
		at_polar(s.slot, 46.0f, s.angle, &x, &y);
		EXPECT_GT(lum(shot, x, y), 0.4f) << "no needle along the mark at " << s.value;
		for (float off : {-9.0f, 9.0f}) {
			at_polar(s.slot, 46.0f, s.angle + off, &x, &y);
			EXPECT_LT(lum(shot, x, y), 0.3f) << "needle beside the mark at " << s.value;
		}
		at_polar(s.slot, 56.0f, s.angle, &x, &y);
		EXPECT_GT(lum(shot, x, y), 0.4f) << "no printed mark at " << s.value;
		// The printed mark stays when the needle points elsewhere.
		flt[0].h_ind_ft = is_alt ? s.value + 250.0f : 0.0f;
		flt[0].vvi_ind_fpm = is_alt ? 0.0f : -s.value;
		PWIN_frame();
		shot = PWIN_grab_window();
		at_polar(s.slot, 56.0f, s.angle, &x, &y);
		EXPECT_GT(lum(shot, x, y), 0.4f) << "the mark at " << s.value << " moved with the needle";
		at_polar(s.slot, 46.0f, s.angle, &x, &y);
		EXPECT_LT(lum(shot, x, y), 0.3f) << "the needle did not move off " << s.value;
	}
}

TEST_F(PanelScreen, TheMouseWorksTheBatterySwitchAndTheThrottle)
{
	int bat = PWIN_slot_of({29});
	ASSERT_GE(bat, 0) << "the trainer's panel has no battery switch";
	float bx = veh[0].ins_x[bat], by = veh[0].ins_y[bat];
	PWIN_frame();
	std::vector<unsigned char> before = PWIN_grab_window();
	move(bx, by);
	button(bx, by, 1);
	PWIN_frame();
	button(bx, by, 0);
	PWIN_frame();
	EXPECT_EQ(stg.battery, 1);
	PWIN_frame();
	std::vector<unsigned char> after = PWIN_grab_window();
	// The switch shows its other cell: the pixels of its slot changed.
	int changed = 0;
	for (int y = (int)by - 10; y <= (int)by + 10; y++)
		for (int x = (int)bx - 10; x <= (int)bx + 10; x++)
			for (int c = 0; c < 3; c++) changed += before[((size_t)y * W + x) * 4 + c] != after[((size_t)y * W + x) * 4 + c];
	EXPECT_GT(changed, 0);

	int thr = PWIN_slot_of({47, 48});
	ASSERT_GE(thr, 0) << "the trainer's panel has no throttle";
	float tx = veh[0].ins_x[thr], ty = veh[0].ins_y[thr], s = veh[0].ins_size[thr];
	float bot = ty + s * -60.0f, top = ty + s * 60.0f;  // the default lever travel
	move(tx, bot);
	button(tx, bot, 1);
	PWIN_frame();
	float y34 = ty + (-60.0f + 120.0f * 0.75f);  // the lever maps the unscaled travel
	for (int i = 0; i < 5; i++) {
		move(tx, y34);
		PWIN_frame();
	}
	float at34 = flt[0].CONT_thro_ref[0];
	move(tx, top);
	PWIN_frame();
	float at_top = flt[0].CONT_thro_ref[0];
	button(tx, top, 0);
	PWIN_frame();
	EXPECT_NEAR(at34, 0.75f * veh[0].throt_max_FWD, 0.02f);
	EXPECT_NEAR(at_top, veh[0].throt_max_FWD, 0.02f);
	(void)top;
}

}  // namespace
