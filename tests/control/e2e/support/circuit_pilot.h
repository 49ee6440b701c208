// The pilot of the keyboard circuit: from the start on the runway at "KSBD" the shipped trainer
// is flown round a left-hand circuit at 800 ft and landed on the same runway with the README's
// keys alone (keypad, F1/F2, "f"/"F", "b", the trim keys held), each key through the window
// system's queue. The pilot reads the flight state ten times a second.
#pragma once
#include <chrono>
#include <string>

// Seconds of flight per frame.
const float KC_dt = 0.05f;

// The weather of one circuit: the start's own, or a wind set across the runway.
struct KC_weather {
	const char* name;
	bool as_drawn;       // the weather the first start drew, as a new user meets it
	float kts;           // else a steady wind of this speed
	float from_runway;   // blowing from this many degrees right of the runway's heading
	float turbulence;    // 0 to 1
};

// Where a thinned drawing must draw (see KF_thin_drawing): where a touchdown may come.
bool KC_drawing_wanted();

// Flies the circuit from the start at the runway to a stop on it, printing the flight's state
// as it goes; gives the failure found, empty when the flight held (no crash or limit broken,
// stopped upright on the runway). The wall clock counts from wall_start, so that several
// circuits share one budget of KC_wall_budget seconds, past which the flight stops.
std::string KC_fly_circuit(const KC_weather& c, std::chrono::steady_clock::time_point wall_start);

// Wall-time budget of the circuits, seconds (300).
extern double KC_wall_budget;
// Runs one frame of dt seconds: the simulator's frame work (DS_frames) unless replaced.
extern void (*KC_frame)(float dt);
