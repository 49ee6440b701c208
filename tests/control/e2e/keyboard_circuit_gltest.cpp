// End to end: a whole circuit in the shipped light trainer flown from the keyboard alone, as a
// new user who reads the key list would fly it. From the start on the runway at "KSBD": full
// power with F2, a notch of flaps with "f", the brakes off with "b", a take-off roll steered with
// the keypad, a climb, a left-hand circuit (crosswind, downwind, base and final legs, each set
// by its heading), a descent on a 3-degree path, a flare, and the landing roll braked with "b"
// to a stop on the same runway. Flaps come up with "F" and down with "f", the power moves with
// F1/F2 and the pitch is trimmed with "e"/"E", held down as a person holds them.
//
// Every key goes through the window system's queue into the shell and the simulator's own key
// hooks. The pilot reads what the instruments show (speed, height, attitude, heading and its
// place relative to the runway) ten times a second and presses a few keys at a time: each tap
// of the keypad moves the keyboard yoke by a twentieth of its travel, held where it was left.
//
// The circuit is flown three times, the flight restarted on the runway in between: in the
// weather the start drew, in calm air, and with a 15 kt wind straight across the runway from
// the right, the wind in which a new user's trainer left the runway. Each must end upright and
// stopped on the runway, its wheels never beside or beyond it, with no crash and no limit
// broken.
//
// The simulator runs in a copy of this program inside a private installation. A first copy
// chooses the trainer and writes the preferences; the second starts from them and flies. The
// frames run with a fixed period and the world is drawn only where the flight needs it, so the
// three flights of some five minutes each take well under a minute of wall time; every leg has
// a cap on its seconds, and a flight that goes wrong ends at once with the state it reached.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "tests/control/e2e/support/circuit_pilot.h"
#include "tests/control/e2e/support/key_flight.h"
#include "tests/render/start/default_start.h"

namespace {

const float kDt = KC_dt;

// Second copy: starts from the preferences and flies a circuit in each weather, the flight
// restarted at the runway between them. Returns 0 when every circuit held.
int fly_the_circuits()
{
	DS_start();
	stg.reset_on_crash = 1;  // a crash shows as the restart it waits for
	if (std::string(veh[0].path).find("172SP.acf") == std::string::npos || std::string(msc.apt_id_str) != "KSBD") {
		std::printf("failed: the start is %s at %s, not the trainer at KSBD\n", veh[0].path, msc.apt_id_str);
		return 1;
	}
	KF_thin_drawing(KC_drawing_wanted);
	DS_frames(80, kDt);  // settle on the gear
	const KC_weather cases[] = {
	    {"the start's weather", true, 0.0f, 0.0f, 0.0f},
	    {"calm air", false, 0.0f, 0.0f, 0.0f},
	    {"15 kt from the right", false, 15.0f, 90.0f, 0.5f},
	};
	auto wall_start = std::chrono::steady_clock::now();
	std::string failures;
	for (const KC_weather& c : cases) {
		if (&c != cases) {
			init_flt_0(608, 601);  // back on the runway, as Location > the runway does
			KF_draw_next();
			DS_frames(80, kDt);
		}
		failures += KC_fly_circuit(c, wall_start);
	}
	KF_whole_drawing();
	if (!failures.empty()) std::printf("failed:\n%s", failures.c_str());
	return failures.empty() ? 0 : 1;
}

// The frame of the circuit with a lift-off that skips: the first moment the trainer is off the
// runway after its roll, a gust's downdraft puts it back on its wheels, once; it lifts off again
// and flies the circuit. Its one touchdown at the end is its one landing: before, the touch in
// the lift-off was counted too, so the circuit logged two.
bool skipped = false;
void skipping_frame(float dt)
{
	DS_frames(1, dt);
	flt_struct& f = flt[0];
	if (!skipped && !f.onground_any && f.V_msc > 20.0f && f.y_agl_mtr > 0.05f && f.y_agl_mtr < 1.0f) {
		f.vy = -1.5f;
		skipped = true;
	}
}

int fly_a_skipping_circuit()
{
	DS_start();
	stg.reset_on_crash = 1;
	KF_thin_drawing(KC_drawing_wanted);
	DS_frames(80, kDt);
	KC_frame = skipping_frame;
	std::string failures = KC_fly_circuit({"calm air, a lift-off that skips", false, 0.0f, 0.0f, 0.0f},
	                                      std::chrono::steady_clock::now());
	if (!skipped) failures += "the lift-off never skipped\n";
	KF_whole_drawing();
	if (!failures.empty()) std::printf("failed:\n%s", failures.c_str());
	return failures.empty() ? 0 : 1;
}

}  // namespace

TEST(SkippingCircuit, ALiftOffThatSkipsEndsNoFlight)
{
	KF_choose_then_fly("keyboard_circuit_skip", "SkippingCircuit.*", "the skipping circuit",
	                   fly_a_skipping_circuit);
}

TEST(KeyboardCircuit, TrainerFliesACircuitAndLandsOnKeysAlone)
{
	KF_choose_then_fly("keyboard_circuit", "KeyboardCircuit.*", "the keyboard circuit", fly_the_circuits);
}
