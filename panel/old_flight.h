// The legacy flight instruments and controls beyond the loop's own list (old_panel.h): the
// director and course routines the horizons and heading indicators share, the knob step, the
// flap detent law and the statics' resets for tests.
#pragma once

// Filters the director commands and draws its bars and the fixed aircraft symbol; glass picks
// the self-lit pictures, vac_ele the gyro, pitch_k the bar's units per degree.
void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust);
// Course pointer, deviation bar, TO/FROM arrow and glideslope pointers of the current kind's
// receiver, turned against psi_mag degrees magnetic.
void OLD_update_loc_gls(float psi_mag);
// 1 while the avionics switch is on and the electrical power is above 0.1.
int OLD_panel_powered();
// The signed step of a knob with box (x1, y1, x2, y2) and centre (cx, cy), slot units: click in
// a press frame, rate per second held past the drag delay; sets the knob cursor.
float OLD_knob_step(float x1, float y1, float x2, float y2, float cx, float cy, float click, float rate);
// The flap detent ratio nearest to rqst (0.5 without detents).
float OLD_flap_detent(float rqst);
// Reset the trim wheels' animation and the director's and warning flag's filters (tests).
void OLD_trims_reset();
void OLD_flight_reset();
// The director's filtered roll and pitch bars, degrees (tests).
void OLD_flite_dir_state(float* phi_fd, float* the_fd);
