// Touchdown automation, brakes, configuration couplings and slats of the user's aircraft,
// and the two key actions the touchdown uses.
#pragma once

// Touchdown actions, the brake at idle, differential-brake steering, flap and sweep
// couplings and the slat schedule: one pass for aircraft p (0).
void TD_touchdown_and_interlocks(int p);
// Key action: thrust reversers of the user's aircraft into reverse, or back to forward when
// engine 0 is already reversed; those engines' throttles to 0.01. Acts only with no window open.
void KEY_reverser_toggle();
// Key action: autopilot disconnect, every mode off and the back course cleared (the
// director switch stays). Acts only with no window open.
void KEY_autopilot_disconnect();
// The touchdown and idle-brake memory back to its program-start values.
void TD_reset_state();
