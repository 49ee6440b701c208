// Touchdown automation, brakes, configuration couplings and slats of the user's aircraft. The
// touchdown's reversers and autopilot disconnect run as key commands through the key hook.
#pragma once

// Touchdown actions, the brake at idle, differential-brake steering, flap and sweep
// couplings and the slat schedule: one pass for aircraft p (0).
void TD_touchdown_and_interlocks(int p);
// The touchdown and idle-brake memory back to its program-start values.
void TD_reset_state();
