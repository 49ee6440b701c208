// The panel's note to the mouse stick, in a file of its own: the panel sets it without taking in
// the joystick code and what that calls.
#include "devices/HL_JOY.h"

int JOY_click_on_panel;
