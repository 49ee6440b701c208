// The joystick and equipment window (window 14): axis functions and button commands, the
// response of the flight axes with the calibration view, and the outside equipment with the
// serial console port and the dome projection.
#pragma once
#include <string>

using std::string;

// Draws and runs the window for one frame (its tab from stg.joyW_tab).
void manage_joy();
// Draws and runs the axes and buttons tab: axis functions, reverse flags, calibration reset,
// the button chosen and its command.
void JOY_assign_axis();
// A calibration display in colour 40: type 0 the null-zone box (a across, b up), type 1 the
// horizontal bar (a across), type 2 the vertical level bar standing on y (b the level 0..1);
// a non-empty label is centred under it.
void util_cal_scale(int type, float x, float y, float a, float b, string label);

// The serial console port the equipment tab cycles once a second. Set to the console link's
// own routines; tests put counters in their place.
struct joy_win_port_calls {
	void (*close_port)(int how);
	void (*open_port)();
	int (*port_state)(std::string* why);  // 1 open; else the reason it is not
};
extern joy_win_port_calls joy_win_port;

// The state line shown under the console's port list: the port and whether it is open, or
// why not.
string JOY_port_line();

// The button whose command the command list edits (0-119); for the tests.
int JOY_selected_button();
