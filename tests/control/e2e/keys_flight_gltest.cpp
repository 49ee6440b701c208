// End to end: the keyboard alone flies the shipped light trainer off the runway at "KSBD".
// Every key goes through the window system's queue (SDL) into the shell and the simulator's
// own key and menu hooks: F2 sets full power, "b" releases the brakes, "f" sets flaps, the
// keypad flies the keyboard yoke (and steers on the ground), Shift+"f" raises the flaps and
// Ctrl+"." takes a screenshot through the menu handler.
//
// The simulator runs in a copy of this program inside a private installation (it finds its
// data beside its executable). A first copy chooses the trainer and writes the preferences, as
// a user who picks it and quits; the second starts from those preferences and flies. Frames
// run with a fixed period, faster than real time, and every phase has a cap on its frames: a
// flight that goes wrong ends at once with the state it reached.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "control/EVENT.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_events.h"
#include "tests/control/e2e/support/key_flight.h"
#include "tests/render/start/default_start.h"

namespace {

const float kDt = 0.05f;  // seconds of flight per frame

// The world is drawn on every 20th frame of the flight (once a simulated second): under the
// software renderer of a loaded build machine the airports at "KSBD" cost between 0.1 and 4 s a
// frame, and the flight takes some 2,000 frames. The runway under the wheels stays the one the
// last drawing found.
// The whole keyboard flight must end within this many seconds of wall time; past it the flight
// stops and reports the state it reached (and the cost of its frames) instead of running on.
const double kWallBudget = 200.0;

// ---------------------------------------------------------------- the pilot

// Taps the keys of one yoke axis, at most ten taps, towards the wanted value.
void move_axis(const float* axis, float want, int vk_down, int vk_up)
{
	KF_move_axis(axis, want, vk_down, vk_up, 10);
}

// Flies with the keypad alone, ten times a second. It steers for the runway's centre line:
// the heading it wants turns toward the line by the distance off it. On the ground the roll
// keys steer the nose wheel and the rudder keys hold that heading; in the air the roll keys
// bank toward it, the rudder keys hold the propeller's slip away, and the pitch keys hold an
// attitude that gives the climb speed.
struct Pilot {
	float heading = 0.0f;  // the runway's true heading
	double x0 = 0.0, z0 = 0.0;  // a point of the centre line: where the roll starts
	bool climbing = false;
	float clock = 0.0f;
	float next_trace = 0.0f;
	std::chrono::steady_clock::time_point wall_start = std::chrono::steady_clock::now();

	// Metres right of the centre line (x east, z south).
	float off_line() const
	{
		float r = heading * (float)M_PI / 180.0f;
		return (float)((flt[0].dob_x - x0) * std::cos(r) + (flt[0].dob_z - z0) * std::sin(r));
	}
	float heading_wanted() const { return heading - fltlim(1.0f * off_line(), -10.0f, 10.0f); }

	void hand()
	{
		const flt_struct& f = flt[0];
		float dpsi = fltwrap(heading_wanted() - f.psi, -180.0f, 180.0f);
		if (f.onground_any) {
			move_axis(&mnw.YK_roll, fltlim(0.1f * dpsi - 0.05f * f.R, -0.5f, 0.5f), VK_PAD4, VK_PAD6);
			move_axis(&mnw.YK_hdng, fltlim(0.5f * (dpsi - 0.1f * f.R), -1.0f, 1.0f), VK_PAD1, VK_PAD3);
		} else {
			float want_phi = fltlim(2.0f * dpsi, -10.0f, 10.0f);
			move_axis(&mnw.YK_roll, fltlim(0.04f * (want_phi - f.phi) - 0.02f * f.P, -0.4f, 0.4f), VK_PAD4, VK_PAD6);
			move_axis(&mnw.YK_hdng, fltlim(-0.05f * (f.beta + f.R), -0.5f, 0.5f), VK_PAD1, VK_PAD3);
		}
		if (climbing) {
			float want_the = fltlim(8.0f + 0.3f * (f.v_ind_kts - 70.0f), 2.0f, 12.0f);
			move_axis(&mnw.YK_ptch, fltlim(0.08f * (want_the - f.the) - 0.03f * f.Q, -0.5f, 0.8f), VK_PAD8, VK_PAD2);
		}
	}

	void trace(const char* what = "")
	{
		const flt_struct& f = flt[0];
		std::printf("  t %5.1f (%5.0f s)  %5.1f kt  %6.1f ft  pitch %5.1f roll %5.1f off %5.1f deg %6.1f m  yoke %5.2f %5.2f %5.2f"
		            "  ground %d  brake %.2f  throttle %.2f  %s\n",
		            clock, wall(), f.v_ind_kts, f.y_agl_mtr * con.mtrstoft, f.the, f.phi,
		            fltwrap(f.psi - heading, -180.0f, 180.0f), off_line(), mnw.YK_ptch, mnw.YK_roll,
		            mnw.YK_hdng, f.onground_any, f.parkbrake, f.CONT_thro_ref[0], what);
		std::fflush(stdout);
	}

	double wall() const
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
	}
	bool out_of_time() const { return wall() > kWallBudget; }

	void fly(float seconds)
	{
		for (float t = 0.0f; t < seconds && !out_of_time(); t += kDt) {
			if (std::fmod(clock + 0.001f, 0.1f) < kDt) hand();
			if (clock >= next_trace) {
				trace();
				next_trace += 5.0f;
			}
			DS_frames(1, kDt);
			clock += kDt;
		}
	}

	// Flies until the condition holds, at most max_seconds; the state is printed either way.
	template <class Until>
	bool fly_until(const char* goal, float max_seconds, Until until)
	{
		for (float t = 0.0f; t < max_seconds && !until() && !out_of_time(); t += 1.0f) fly(1.0f);
		bool reached = until();
		std::string note = reached ? goal : std::string("NOT REACHED: ") + goal;
		if (!reached && out_of_time())
			note += " (wall-time budget spent: " + std::to_string(wall() / (KF_frame_count() + 1)) + " s a frame)";
		trace(note.c_str());
		return reached;
	}
};

// ---------------------------------------------------------------- the flying copy

#define CHECK(cond)                                                    \
	do {                                                               \
		if (!(cond)) {                                                 \
			std::printf("failed: %s (line %d)\n", #cond, __LINE__); \
			return 1;                                                  \
		}                                                              \
	} while (0)

// The first screenshot of the run, a Windows bitmap.
bool screenshot_written()
{
	std::string name = app_path + "screenshot_0.bmp";
	std::ifstream in(name, std::ios::binary);
	char magic[2] = {0, 0};
	in.read(magic, 2);
	return in && magic[0] == 'B' && magic[1] == 'M' && std::filesystem::file_size(name) > 1000;
}

// Second copy: starts from the preferences and flies with the keyboard. Returns 0 when every
// step held.
int fly_the_trainer()
{
	DS_start();
	flt_struct& f = flt[0];
	CHECK(std::string(veh[0].path).find("172SP.acf") != std::string::npos);
	CHECK(std::string(msc.apt_id_str) == "KSBD");
	DS_frames(80, kDt);  // settle on the gear; the first pass takes the world view
	std::printf("%s at %s: on the ground %d, brake %.2f\n", veh[0].path, msc.apt_id_str, f.onground_any,
	            f.parkbrake);
	CHECK(mnw.top_win == 0);
	CHECK(f.onground_any && f.parkbrake > 0.5f);

	KF_thin_drawing(nullptr);
	Pilot pilot;
	pilot.heading = f.psi;
	pilot.x0 = f.dob_x;
	pilot.z0 = f.dob_z;

	for (int i = 0; i < 25 && f.CONT_thro_ref[0] < 0.999f; i++) KF_tap(VK_F2);
	CHECK(f.CONT_thro_ref[0] > 0.99f);
	KF_tap(VK_F);  // flaps one notch down for the take-off
	float flaps_set = f.flap_rqst;
	CHECK(flaps_set > 0.1f && flaps_set < 0.5f);
	KF_tap(VK_B);
	CHECK(f.parkbrake == 0.0f);

	CHECK(pilot.fly_until("rotation speed", 45.0f, [&] { return f.v_ind_kts > 55.0f; }));
	for (int i = 0; i < 6; i++) KF_tap(VK_PAD2);  // rotate
	CHECK(mnw.YK_ptch > 0.25f);
	pilot.climbing = true;
	CHECK(pilot.fly_until("lift-off", 20.0f, [&] { return !f.onground_any && f.y_agl_mtr > 3.0f; }));
	CHECK(pilot.fly_until("550 ft", 90.0f, [&] { return f.y_agl_mtr * con.mtrstoft > 550.0f; }));
	CHECK(!f.onground_any);

	KF_with(SYS_VK_SHIFT, VK_F);  // flaps up
	CHECK(f.flap_rqst == 0.0f);
	pilot.fly(5.0f);
	CHECK(f.y_agl_mtr * con.mtrstoft > 500.0f);

	KF_whole_drawing();
	DS_frames(1, kDt);  // a whole frame for the picture
	KF_with(SYS_VK_CONTROL, VK_PERIOD);
	CHECK(screenshot_written());
	return 0;
}

}  // namespace

TEST(KeyboardFlight, TrainerTakesOffAndClimbsOnKeysAlone)
{
	KF_choose_then_fly("keys_flight", "KeyboardFlight.*", "the keyboard flight", fly_the_trainer);
}
