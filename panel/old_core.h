// The legacy panel's heading and navigation indicators, ECAM, autopilot panel, small gauges,
// clock and timer, radio altimeter, stormscope and variometer: the state they keep between
// frames, its resets for tests, and the sound calls they make. Main thread, inside the panel
// stage; the routines themselves are declared with the loop in panel/old_panel.h.
#pragma once

// The course pointer, deviation bar, to/from arrow and glideslope pointers of the heading
// indicator of the current kind, drawn over a card turned to heading H.
void OLD_update_loc_gls(float H);

// The engine gauge the ECAM's engine page draws through; tests point it at a recorder.
extern void (*OLD_ecam_gauge)(int type, float x_ofs, float y_ofs, int en, int ecam);

// Sound calls of the alert and variometer tones; tests point them at a recorder.
extern void (*OLD_sound_play)(int slot, float frq_rat, float vol_rat);
extern void (*OLD_sound_stop)(int slot);
extern void (*OLD_sound_tune)(int slot, float frq_rat, float vol_rat);

// Puts the smoothed RMI and ADF bearings back to 0, as at start-up.
void OLD_nav_reset();
// Puts the digital thermometer back to Fahrenheit and the timers back to timer mode.
void OLD_small_reset();
// Puts the radio altimeter's alert, the stormscope's strikes and the variometer's energy,
// audio switch and tones back to their start-up state.
void OLD_alerts_reset();
