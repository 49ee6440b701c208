// The equipment failures window (window 7): the mean time between random failures, a mode and
// a value for each failure slot of the user's aircraft, and a button that repairs everything.
#pragma once
#include <string>

// Draws the window and applies this frame's click.
void manage_rel();

// Draws and runs the mode list and the value field of failure slot `slot` at (x, y).
void util_set_fail_sit(int slot, float x, float y, const std::string& label);

// The lowest value that picking `mode` lifts a slot's value to: 1 minute, 10 knots above the
// present speed, 100 feet above the present altitude; 0 for the modes without a value.
float REL_pick_floor(int mode);
