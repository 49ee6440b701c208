// The airliner's stall lamp under the whole simulator: slowing clean at idle in the air with
// the yoke drawn back, the panel's "STALL" lamp (beside the autopilot-disconnect lamp) stays
// dark below the warning angle of attack and lights, red with its word in white, beyond it.
// The simulator runs in a copy of this program inside a private installation, on the test's
// clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"
#include "tests/support/rgb_png.h"

namespace {

const float kDt = 0.05f;
// The stall lamp's place on the airliner's panel (panel units from the bottom left, which the
// 1024 x 768 window shows one to a pixel) and the half sides of its lit face.
const int kLampX = 172, kLampY = 222, kHalfW = 17, kHalfH = 9;

int frame_count = 0;
bool draw_next = false;
void (*draw_world)() = nullptr;
// The scene with its panel drawn on every 50th frame, and on the frame whose picture is read.
void thinned_drawing()
{
	if (frame_count++ % 50 == 0 || draw_next) draw_world();
	draw_next = false;
}

// One frame more, drawn, so that the panel shows the state just flown.
void drawn_frame()
{
	draw_next = true;
	DS_frames(1, kDt);
}

// The lamp's face in the frame just drawn: its pixels that are red (the lit lamp) and those
// that are white (its word).
struct lamp_face {
	int red = 0, white = 0, all = 0;
};

lamp_face read_lamp()
{
	int w = 0, h = 0;
	std::vector<unsigned char> rgb = DS_read_rgb(&w, &h);
	lamp_face f;
	for (int y = h - kLampY - kHalfH; y < h - kLampY + kHalfH; y++)
		for (int x = kLampX - kHalfW; x < kLampX + kHalfW; x++) {
			if (x < 0 || y < 0 || x >= w || y >= h) continue;
			const unsigned char* p = &rgb[((size_t)y * w + x) * 3];
			f.all++;
			if (p[0] > 150 && p[1] < 90 && p[2] < 90) f.red++;
			if (p[0] > 190 && p[1] > 190 && p[2] > 190) f.white++;
		}
	if (std::getenv("VL_KEEP_PICTURES")) {
		rgb_picture pic;
		pic.w = w, pic.h = h, pic.rgb = rgb;
		static int kept = 0;
		write_png(app_path + "../stall_lamp_" + std::to_string(kept++) + ".png", pic);
	}
	return f;
}

int fly()
{
	DS_start();
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	C_to_C((app_path + "Aircraft:Reviv Azoro:B747-400:B747-400.acf").c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 603);  // on the 10 nm final, in the air
	DS_solar_time(12.0f);
	flt_struct& f = flt[0];
	// Clean, at idle, the autopilot off, the buses up.
	stg.battery = 1, stg.avionics = 1;
	nav.mode_fdir = 0;
	f.flap_rqst = 0.0f;
	f.gear_handle = 0;
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 0.0f;
	DS_frames(20, kDt);
	const float warn = veh[0].stall_warn_aoa;
	std::printf("warning angle %.1f degrees, alpha %.1f at %.0f kt, %.0f ft above the ground\n", warn, f.alpha,
	            f.v_ind_kts, f.y_agl_mtr * con.mtrstoft);

	// The nose held a little higher each second: the speed bleeds off and the angle of attack
	// climbs through the warning angle.
	int ok = 1;
	bool seen_quiet = false, seen_lit = false;
	const float the0 = f.the;
	for (int s = 0; s < 3000 && !seen_lit; s++) {
		float want_the = fltlim(the0 + 0.2f * (float)s * kDt, -5.0f, 25.0f);
		mnw.YK_ptch = fltlim(0.08f * (want_the - f.the) - 0.03f * f.Q, -0.5f, 1.0f);
		mnw.YK_roll = fltlim(-0.04f * f.phi - 0.02f * f.P, -0.3f, 0.3f);
		f.flap_rqst = 0.0f;
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 0.0f;
		DS_frames(1, kDt);
		if (f.onground_any) break;
		if (!seen_quiet && f.alpha > warn - 2.0f && f.alpha < warn - 0.5f) {
			drawn_frame();
			lamp_face l = read_lamp();
			std::printf("below the warning angle: alpha %.1f at %.0f kt, warning %d, lamp red %d white %d of %d\n",
			            f.alpha, f.v_ind_kts, f.stall_warning, l.red, l.white, l.all);
			if (f.stall_warning || l.red > l.all / 20) ok = 0;
			seen_quiet = true;
		}
		if (f.alpha > warn + 0.5f) {
			drawn_frame();
			if (f.alpha <= warn) continue;
			lamp_face l = read_lamp();
			std::printf("beyond the warning angle: alpha %.1f at %.0f kt, warning %d, lamp red %d white %d of %d\n",
			            f.alpha, f.v_ind_kts, f.stall_warning, l.red, l.white, l.all);
			// The face lit red, with the white strokes of its word across it.
			if (!f.stall_warning || l.red < l.all / 2 || l.white < 12) ok = 0;
			seen_lit = true;
		}
	}
	if (!seen_quiet || !seen_lit) {
		std::printf("never flown %s the warning angle\n", seen_quiet ? "beyond" : "just below");
		ok = 0;
	}
	event_calls.world_scene_all_cases = draw_world;
	return ok ? 0 : 1;
}

}  // namespace

TEST(StallLamp, SlowingCleanAtIdleTheAirlinersLampLightsWithItsWordBeyondTheWarningAngle)
{
	if (DS_is_child()) {
		EXPECT_EQ(fly(), 0);
		return;
	}
	std::string dir = DS_make_installation("stall_lamp");
	EXPECT_EQ(DS_run_test_copy(dir, "StallLamp.SlowingCleanAtIdleTheAirlinersLampLightsWithItsWordBeyondTheWarningAngle"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
