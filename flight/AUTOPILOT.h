// The control step of the user's aircraft: controls, autopilot, stability augmentation,
// touchdown automation and engine automation.
#pragma once

// Control and systems step of the user's aircraft (p must be 0), before the moving parts.
void update_with_fullsim1(int p);

// Values one autopilot pass hands from its laws to the augmentation and surface commands.
struct ap_pass {
	float AP_ptch = 0.0f, AP_roll = 0.0f, AP_hdng = 0.0f;  // servo commands, control units
	float alph_use = 0.0f, beta_use = 0.0f;  // angle of attack and sideslip faded in over 10 kt, deg
	float alp_dot = 0.0f, Glo_dot = 0.0f;    // their rates: deg/s and g/s
	float c_rat_artstab = 1.0f;              // augmentation scale, 1 / q_rat
	int getting_pitch_auto = 0;              // the pitch servo flew this pass: trim follows it
	int getting_roll_auto = 0;               // the roll servo flew this pass
};

// One autopilot pass for aircraft p (0): modes, director, laws, autothrottle, then the
// augmentation and surface commands, the touchdown automation and the engine automation.
void update_autopilot(int p);
// 1 when the servos are engaged (mode_fdir 2) and some mode is on.
int otto_running();
// Indicated airspeed, knots, that flies the given Mach number in the present air.
float kias_with_mach(float mach);
// The autopilot's own stages of one pass (director to vertical law), filling the pass values.
void AP_laws(int p, ap_pass& ap);
// The heading change (degrees, right positive) that brings the aircraft onto a course under
// lateral navigation: the shorter way round to the course, and the intercept angle (within
// 30 degrees) added to it, so the intercept never turns the aircraft the long way round (from
// 311 onto 105 with a 30-degree intercept: right 184, not left 176).
float AP_course_turn(float course_mag, float heading_mag, float intercept);
// Autopilot power: electrical ratio above 0.1, an inverter on and working, autopilot not failed.
int AP_powered();
// 1 when an inverter is switched on and not failed.
int AP_inverter_ok();
// The module state of the control step, the autopilot and the touchdown automation back to
// its values at program start (the harness uses it to start each run alike).
void AP_reset_state();
// The autopilot's memory between passes (the modes last seen, the last readings its rates are
// taken from, its integrators), taken and put back whole, so that a flight kept at one moment
// flies on from it alike when put back (tests trying many inputs on one kept flight).
struct ap_memory {
	int i[6];
	float f[12];
};
ap_memory AP_memory();
void AP_set_memory(const ap_memory& m);
// The computer pilot's heading and altitude timers back to zero.
void CTL_reset_state();
