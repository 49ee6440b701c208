// The airliner's panel drawn by the whole simulator after what a flight went through must come
// out as a fresh start drew it: a drawing state left behind on the way would show in the
// instruments' needles and faces. Two ways there: two crashes, each restarting the flight
// through the frame work after its notice, then an approach start; and the clock moved 120 steps ahead in flight
// with the sun in view (its glare whitening the screen meanwhile), then an approach start. The
// simulator runs in a copy of this program inside a private installation, as the default-start
// pictures do. A third: a flight whose state went to no number, a restart and a crash, then an
// approach start. VL_KEEP_PICTURES=1 keeps the pictures beside the installation for review.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "flight/WORLD_CHECKS.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_events.h"
#include "render/scene_vals.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";
const float kDt = 0.05f;

void start_airliner()
{
	DS_start();
	C_to_C((app_path + kAirliner).c_str(), veh[0].path);
	load_plane(0);
	init_flt_0(608, 601);
	DS_frames(3, kDt);
}

// An approach start on the 3 nm final, drawn at noon after a few frames.
rgb_picture approach_start()
{
	init_flt_0(608, 602);
	// The master lamps flash with the run time: acknowledged, they stay dark in both pictures.
	stg.master_caution_working = stg.master_warning_working = stg.master_accept__working = 0;
	DS_solar_time(12.0f);
	DS_frames(3, kDt);
	rgb_picture p;
	p.rgb = DS_read_rgb(&p.w, &p.h);
	return p;
}

// The alerts shown on screen, counted on their way to the shell's alert window.
int (*shell_alert)(int, const string&, const string&, const string&, const string&, int) = nullptr;
int alerts_shown = 0;
int counted_alert(int window, const string& l1, const string& l2, const string& l3, const string& l4, int kind)
{
	alerts_shown++;
	return shell_alert(window, l1, l2, l3, l4, kind);
}

// A crash through the frame work (the aircraft driven into the ground after some seconds of
// flight, over its G limit), and the drawn frames that run on until the flight has restarted:
// the restart shows the G-limit notice in the alert window, which a Return accepts. The wait
// for the restart is the crash's own pause.
bool crash_and_restart()
{
	if (ALERT_window != counted_alert) shell_alert = ALERT_window, ALERT_window = counted_alert;
	stg.reset_on_crash = 1;
	mnw.miss_time = 10.0f;
	for (int i = 0; i < 20 && !WORLD_crash_restart_pending(); i++) {
		flt[0].dob_y = flt[0].terrain_y_cg - 2.0f;
		flt[0].vy = -20.0f;
		DS_frames(1, kDt);
	}
	if (!WORLD_crash_restart_pending()) return false;
	flt[0].over_g = 1;
	SYS_InjectKey(SYS_VK_RETURN, 1);
	SYS_InjectKey(SYS_VK_RETURN, 0);
	for (int i = 0; i < 2000 && WORLD_crash_restart_pending(); i++) {
		DS_frames(1, kDt);
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	DS_frames(2, kDt);
	return !WORLD_crash_restart_pending();
}

// 120 steps of the clock, four minutes each, one drawn frame a step, from 4 in the morning:
// the aircraft is turned to face the sun at every step, so that from sunrise on its glare
// lies over the screen.
void clock_steps_facing_the_sun()
{
	init_flt_0(608, 602);
	DS_solar_time(4.0f);
	for (int i = 0; i < 120; i++) {
		mnw.zulu_time = fltwrap(mnw.zulu_time + 240.0f, 0.0f, 86400.0f);
		flt[0].psi = rv.body[0].A;
		flt[0].the = fltlim(rv.body[0].E - 5.0f, -30.0f, 60.0f);
		flt[0].phi = 0.0f;
		INITFLT_quaternion_from_angles();
		DS_frames(1, kDt);
	}
}

// The rows of the panel: the lower half of the window, where the instruments are drawn.
rgb_picture panel_rows(const rgb_picture& p)
{
	rgb_picture o;
	int top = p.h / 2;
	o.w = p.w, o.h = p.h - top;
	o.rgb.assign(p.rgb.begin() + (size_t)top * p.w * 3, p.rgb.end());
	return o;
}

void expect_same_panel(const rgb_picture& fresh, const rgb_picture& after, const char* name)
{
	if (getenv("VL_KEEP_PICTURES")) {
		write_png(app_path + "../" + name + "_fresh.png", fresh);
		write_png(app_path + "../" + name + "_after.png", after);
	}
	ASSERT_EQ(fresh.w, after.w);
	ASSERT_EQ(fresh.h, after.h);
	picture_difference d = compare_pictures(panel_rows(fresh), panel_rows(after));
	// Needles and the map's symbols follow the flight state, which a start does not settle to
	// the last bit: the airliner's engine columns, its engine page's eight gauges and its map
	// move up to about 0.3 % of the rows; panel pictures broken by a restart change tens of
	// per cent.
	EXPECT_LE(d.share, 0.004) << d.share * 100 << " % of the panel's pixels differ";
	EXPECT_LT(d.mean, 1.0) << "mean difference " << d.mean;
}

void crashes_in_child()
{
	start_airliner();
	rgb_picture fresh = approach_start();
	ASSERT_TRUE(crash_and_restart()) << "the first crash";
	ASSERT_TRUE(crash_and_restart()) << "the second crash";
	EXPECT_EQ(alerts_shown, 2);
	expect_same_panel(fresh, approach_start(), "panel_crashes");
}

void clock_in_child()
{
	start_airliner();
	rgb_picture fresh = approach_start();
	clock_steps_facing_the_sun();
	EXPECT_GT(ren.glare_rat, 0.3f) << "the sun is not in view";
	expect_same_panel(fresh, approach_start(), "panel_clock");
}

// A flight whose state went to no number for a second of drawn frames (its panel fed readings
// that are none), a restart, a crash and an approach start: no lag keeps what that flight left.
void no_number_in_child()
{
	start_airliner();
	rgb_picture fresh = approach_start();
	init_flt_0(608, 601);
	DS_frames(3, kDt);
	const float nan = std::numeric_limits<float>::quiet_NaN();
	for (int i = 0; i < 20; i++) {
		flt[0].vx = flt[0].vy = flt[0].vz = nan;
		flt[0].P = flt[0].Q = flt[0].R = nan;
		for (float& q : flt[0].q) q = nan;
		DS_frames(1, kDt);
	}
	init_flt_0(608, 601);
	DS_frames(3, kDt);
	ASSERT_TRUE(crash_and_restart()) << "the crash";
	rgb_picture after = approach_start();
	for (int w = 0; w < 6; w++) EXPECT_TRUE(std::isfinite(nav.dme_dist_nm[w]) && std::isfinite(nav.hdef_dots[w])) << w;
	expect_same_panel(fresh, after, "panel_no_number");
}

// Runs the named test's body in the copy inside its own private installation.
void run_in_installation(const char* tag, const char* test)
{
	std::string dir = DS_make_installation(tag);
	EXPECT_EQ(DS_run_test_copy(dir, test), 0) << "the simulator's run in " << dir;
	DS_remove_installation(dir);
}

}  // namespace

TEST(RestartedPanel, AfterTwoCrashesAnApproachStartDrawsThePanelAsAFreshOne)
{
	if (DS_is_child()) return crashes_in_child();
	run_in_installation("panel_crashes", "RestartedPanel.AfterTwoCrashesAnApproachStartDrawsThePanelAsAFreshOne");
}

TEST(RestartedPanel, AfterAFlightOfNoNumberARestartACrashAndAnApproachStartDrawsThePanelAsAFreshOne)
{
	if (DS_is_child()) return no_number_in_child();
	run_in_installation("panel_no_number",
	                    "RestartedPanel.AfterAFlightOfNoNumberARestartACrashAndAnApproachStartDrawsThePanelAsAFreshOne");
}

TEST(RestartedPanel, AfterTheClockRanAheadFacingTheSunTheNextStartDrawsThePanelAsAFreshOne)
{
	if (DS_is_child()) return clock_in_child();
	run_in_installation("panel_clock", "RestartedPanel.AfterTheClockRanAheadFacingTheSunTheNextStartDrawsThePanelAsAFreshOne");
}
