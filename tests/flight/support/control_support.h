// Support of the control-step and autopilot tests: systems switched on as a running flight
// start leaves them, the autopilot tuning defaults on a harness aircraft, and the autopilot
// state brought to rest.
#pragma once

struct veh_struct;

namespace ctl {

// Battery, avionics and both inverters on, vacuum 1, hydraulics at the ratio an aircraft
// without hydraulics gets (0.75), both gyro sets spun up.
void systems_on();
// The aircraft defaults of the autopilot tuning, trim travel and reference speed (m/s).
void autopilot_tuning(veh_struct* v, float v_ref_ms);
// Every mode off, director off, targets zero, no network input, and one pass so that the
// autopilot has seen the modes off (no edge on the next pass).
void autopilot_at_rest();
// The instruments read the flight state as healthy instruments with spun-up gyros would:
// indicated airspeed, altitude, vertical speed and both gyro sets' attitude and heading.
void instruments_show_truth();
// Joystick axes: nothing assigned.
void axes_clear();

// What these tests changed outside the records the harness resets, put back: the avionics
// record zeroed, hydraulics 0, pilot equipment flags off, the computer pilot off, no axes.
void leave_at_rest();
// The autopilot fixture: the trainer tuned for 30 m/s, placed at 1,000 m heading psi at
// 50 m/s (on_ground as fh::place takes it), systems on, instruments reading that state,
// axes clear, autopilot at rest.
void trainer_for_autopilot(float psi, int on_ground);
// The loaded aircraft in the air at ft feet and kias knots indicated, level, heading north,
// engines running, systems on, stability aids on, axes clear, and one frame flown under altitude
// hold at ft, heading hold on the heading it shows and the autothrottle at kias.
void level_under_autopilot(float ft, float kias);

}  // namespace ctl
