// Joysticks: up to four game controllers read once a frame into 24 raw axes and 120 buttons,
// calibrated from the extremes seen, mapped onto the 26 axis functions with the null zone and
// response curve on the flight axes; the mouse may stand in for the stick; each button carries
// one of the numbered button commands.
#pragma once

#define JOY_DEVICES 4
#define JOY_AXES 24
#define JOY_BUTTONS 120
#define JOY_FUNCTIONS 27  // function codes 1 to 26
#define JOY_COMMANDS 118  // button commands 1 to 118

// Objects of each device: 0-7 the axes X, Y, Z, X rotation, Y rotation, Z rotation, slider 1,
// slider 2; 8-11 the four hats.
extern int has_function[JOY_DEVICES][12];
extern int g_JOY_inited;

// Finds and prepares the controllers; at start-up.
void JOY_init();

// Enumeration steps of JOY_init: takes device `index` into the next slot; marks one object
// (kind 0 an axis, 1 a slider, 2 a hat, 3 a button) of the device being set up. Each returns
// 1 to go on.
int EnumJoysticksCallback(int index, void* context);
int EnumObjectsCallback(int kind, int number, void* context);

// The per-frame read: calibration, axis functions, the mouse stick, the serial console
// exchange and the button commands.
void JOY_get();

// Set by the cockpit panel when a press lands on one of its controls: the mouse stick then
// leaves that press alone (it decides a frame later, after the panel has seen the press).
extern int JOY_click_on_panel;

// Null zone and response curve of flight axis n (0 pitch, 1 roll, 2 yaw) applied to x in -1..1.
float JOY_curve(float x, int n);

// Releases the controllers; at shutdown.
void JOY_close();

// Button commands: on the press edge, on the release edge, every frame while down, every
// frame while up. A number without an action does nothing.
void JOY_press_one(int command);
void JOY_release_one(int command);
void JOY_press_always(int command);
void JOY_release_always(int command);

// The fire trigger: start_fire / stop_fire from the keys; in_single_fire is 1 once per pull,
// in_contin_fire while it is held.
void start_fire();
void stop_fire();
int in_single_fire();
int in_contin_fire();

// The controls the joysticks' axes and buttons act on, in the flight model and the panel above
// them. The simulator fills these in at start-up (SIM_connect_subsystems); an empty one is
// skipped.
struct joy_upward_calls {
	void (*set_thro)(int e, float ratio);                  // engine e's throttle request
	void (*set_prop)(int e, float v);                      // engine e's propeller-speed request
	void (*set_mixt)(int e, float v);                      // engine e's mixture lever
	void (*update_trims)(int command, int held);           // moves the trims by a trim command
	void (*update_rocket)(int p, int kind, float duration);  // fires aircraft p's rockets
	void (*update_dashbool)(int kind, int index);          // operates a panel control by kind
};
extern joy_upward_calls joy_calls;
// Engine e's throttle request through joy_calls (nothing while it is empty).
void JOY_set_thro(int e, float ratio);
