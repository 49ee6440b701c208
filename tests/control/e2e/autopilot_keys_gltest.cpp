// The airliner's autopilot from the keys, in the whole simulator: heading hold and vertical
// speed engaged in a climb, the heading bug moved 30 degrees with "." as a user moves it; both
// modes stay engaged and the aircraft turns to the bug. Then the same after a take-off flown
// with the keyboard yoke held, the autopilot engaged with the deflection still held, and its
// release with "a": the keys' yoke stays as the keys left it (centred as the servo took the
// held deflection), not where the servo had the elevator, the trim stays where the servo left
// it, and the pitch moves little. The simulator runs in a copy of this program inside a
// private installation, on the test's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "aircraft/INITPLN.h"
#include "control/EVENT.h"
#include "control/INITFLT.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"

namespace {

const float kDt = 0.05f;
const int VK_H = 0x48, VK_U = 0x55, VK_A = 0x41, VK_PERIOD = 0xBE, VK_PAD2 = 0x62;

int frame_count = 0;
void (*draw_world)() = nullptr;
void thinned_drawing()
{
	if (frame_count++ % 100 == 0) draw_world();
}

void tap(int vk, int modifier = 0)
{
	if (modifier) SYS_InjectKey(modifier, 1);
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
	MACIBM_pump_messages();
	if (modifier) SYS_InjectKey(modifier, 0);
	MACIBM_pump_messages();
	DS_frames(1, kDt);
}

void tap_at(int vk, float dt)
{
	SYS_InjectKey(vk, 1);
	SYS_InjectKey(vk, 0);
	MACIBM_pump_messages();
	DS_frames(1, dt);
}

void trace(const char* what)
{
	const flt_struct& f = flt[0];
	std::printf("%-22s hdg mode %d alt mode %d servo %d heading %.1f bug %.1f roll %.1f climb %.0f ft/min %.0f kt\n",
	            what, nav.mode_hdng, nav.mode_alt_, nav.mode_fdir, f.psi_mag_act, nav.hdg_hold_mag, f.phi,
	            f.vy * con.mtrstoft * 60.0f, f.v_ind_kts);
}

int fly()
{
	DS_start();
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	C_to_C((app_path + "Aircraft:Reviv Azoro:B747-400:B747-400.acf").c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 603);
	flt_struct& f = flt[0];
	DS_frames(20, kDt);
	nav.vvi_hold_fpm = 2000.0f;
	nav.hdg_hold_mag = std::round(f.psi_mag_act);
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = f.CONT_thro_use[e] = 0.95f;
	tap(VK_H, SYS_VK_SHIFT);
	tap(VK_U, SYS_VK_SHIFT);
	DS_frames(200, kDt);
	trace("climbing");
	int ok = nav.mode_hdng == 11 && nav.mode_alt_ == 14;
	float bug = fltwrap(nav.hdg_hold_mag + 30.0f, 0.0f, 360.0f);
	for (int i = 0; i < 30; i++) tap(VK_PERIOD);
	trace("bug moved");
	ok = ok && std::fabs(fltwrap(nav.hdg_hold_mag - bug, -180.0f, 180.0f)) < 0.5f;
	for (int s = 0; s < 60; s++) {
		DS_frames(20, kDt);
		if (s % 5 == 4) trace("turning");
		if (nav.mode_hdng != 11 || nav.mode_alt_ != 14) ok = 0;
	}
	ok = ok && std::fabs(fltwrap(f.psi_mag_act - bug, -180.0f, 180.0f)) < 3.0f;
	event_calls.world_scene_all_cases = draw_world;
	return ok ? 0 : 1;
}

// Runs frames until done() holds or the simulated seconds run out; false when they ran out.
bool fly_until(bool (*done)(), float seconds)
{
	for (float t = 0.0f; t < seconds; t += kDt) {
		if (done()) return true;
		DS_frames(1, kDt);
	}
	return done();
}

// The pitch's largest departure from its value at the start, over the given seconds.
float pitch_swing(float seconds)
{
	float the0 = flt[0].the, most = 0.0f;
	for (float t = 0.0f; t < seconds; t += kDt) {
		DS_frames(1, kDt);
		most = std::fmax(most, std::fabs(flt[0].the - the0));
	}
	return most;
}

// From the runway at full thrust with the keyboard yoke tapped to +0.15 at 145 kt and left
// there, the climb to 5,000 ft, the thrust at half, then heading hold and vertical speed on
// with the yoke still held; thirty presses of "." at 40 ms a press; then "a".
int fly_with_the_yoke_held()
{
	DS_start();
	draw_world = event_calls.world_scene_all_cases;
	event_calls.world_scene_all_cases = thinned_drawing;
	C_to_C((app_path + "Aircraft:Reviv Azoro:B747-400:B747-400.acf").c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	flt_struct& f = flt[0];
	DS_frames(20, kDt);
	f.parkbrake = 0.0f;
	f.flap_rqst = 2.0f / 3.0f;
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 1.0f;
	int ok = fly_until([] { return flt[0].v_ind_kts >= 145.0f; }, 120.0f);
	for (int i = 0; i < 3; i++) tap(VK_PAD2);
	std::printf("yoke held at %.2f\n", mnw.YK_ptch);
	ok = ok && fly_until([] { return flt[0].y_agl_mtr > 300.0f; }, 120.0f);
	f.gear_handle = 0;
	f.flap_rqst = 0.0f;
	ok = ok && fly_until([] { return flt[0].h_ind_ft >= 5000.0f; }, 300.0f);
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 0.5f;
	trace("at 5,000 ft");
	// The climb out of runway 06 heads for the mountains north and east of the field, whose
	// slopes reach this height: the bug to the right, away from them, the vertical speed level.
	// A contact with the ground is a touchdown, which releases the autopilot as it should.
	nav.vvi_hold_fpm = 0.0f;
	nav.hdg_hold_mag = fltwrap(std::round(f.psi_mag_act) + 120.0f, 0.0f, 360.0f);
	tap(VK_H, SYS_VK_SHIFT);
	tap(VK_U, SYS_VK_SHIFT);
	DS_frames(100, kDt);
	trace("engaged");
	if (nav.mode_hdng != 11 || nav.mode_alt_ != 14) ok = 0;
	float bug = fltwrap(nav.hdg_hold_mag + 30.0f, 0.0f, 360.0f);
	float the0 = f.the, most = 0.0f;
	for (int i = 0; i < 30; i++) {
		tap_at(VK_PERIOD, 0.04f);
		most = std::fmax(most, std::fabs(f.the - the0));
		if (nav.mode_hdng != 11 || nav.mode_alt_ != 14) {
			std::printf("modes dropped after %d presses\n", i + 1);
			ok = 0;
			break;
		}
	}
	trace("bug moved");
	ok = ok && std::fabs(fltwrap(nav.hdg_hold_mag - bug, -180.0f, 180.0f)) < 0.5f;
	float lowest = f.y_agl_mtr;
	for (int s = 0; s < 30 && ok; s++) {
		most = std::fmax(most, pitch_swing(1.0f));
		lowest = std::fmin(lowest, f.y_agl_mtr);
		if (nav.mode_hdng != 11 || nav.mode_alt_ != 14) ok = 0;
	}
	std::printf("lowest %.0f ft above the ground\n", lowest * con.mtrstoft);
	if (lowest < 150.0f) ok = 0;
	trace("turned");
	std::printf("pitch moved at most %.1f degrees under the autopilot\n", most);
	if (most > 6.0f) ok = 0;
	// The release: the disconnect warning shows, the keys' yoke is as the keys left it, the trim
	// where the servo left it, and the aircraft holds its pitch within a few degrees.
	float elev = f.FC_ptch, trim = f.elev_trim;
	tap(VK_A);
	float step = std::fabs(f.FC_ptch - elev);
	int lamp = stg.ann_code[3];
	float yoke = mnw.YK_ptch, trim_step = std::fabs(f.elev_trim - trim);
	float swing = pitch_swing(3.0f);
	trace("released");
	std::printf("elevator step %.3f, keys' yoke %.2f, trim step %.4f, pitch swing %.1f degrees in 3 s, "
	            "disconnect lamp %d\n", step, yoke, trim_step, swing, lamp);
	if (yoke != 0.0f || trim_step > 0.001f || swing > 4.0f || !lamp) ok = 0;
	event_calls.world_scene_all_cases = draw_world;
	return ok ? 0 : 1;
}

}  // namespace

TEST(AutopilotKeys, HeadingBugMovedInAClimbKeepsTheModesAndTurnsToIt)
{
	if (DS_is_child()) {
		EXPECT_EQ(fly(), 0);
		return;
	}
	std::string dir = DS_make_installation("autopilot_keys");
	EXPECT_EQ(DS_run_test_copy(dir, "AutopilotKeys.HeadingBugMovedInAClimbKeepsTheModesAndTurnsToIt"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

TEST(AutopilotKeys, WithTheKeyboardYokeHeldTheBugKeepsTheModesAndTheReleaseLeavesTheControls)
{
	if (DS_is_child()) {
		EXPECT_EQ(fly_with_the_yoke_held(), 0);
		return;
	}
	std::string dir = DS_make_installation("autopilot_keys_held");
	EXPECT_EQ(DS_run_test_copy(dir, "AutopilotKeys.WithTheKeyboardYokeHeldTheBugKeepsTheModesAndTheReleaseLeavesTheControls"), 0)
	    << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}
