// Radio heads (NAV, COM, ADF, DME and the combined unit), the transponder, the audio panel and
// marker lamps, and the GPS heads: the shared button test and knob pair, and the heads' memory.
#pragma once

// True for a click (constant_drag 0) or a hold (1) inside the square of half-size s at (x, y).
int but_bool(float x, float y, float s, int constant_drag);
// The tuning knob pair at (x, y): +-2 from the inner disc, +-1 from the outer ring, 0 otherwise.
int RADIO_knob(float x, float y);
// Step of a square of half-size s split by its diagonal: -1 lower left, +1 upper right on a click.
int RADIO_diagonal(float x, float y, float s);
// Every radio, transponder, audio and GPS head's run-long memory back to its start (tests).
void RADIO_reset_memory();
// The combined heads' selected radio (0 NAV1 .. 5 ADF2), for the tests.
int RADIO_combined_mode();
int XPNDR_keypad_position();  // the transponder keypad's entry position (0 thousands..3 units)
int XPNDR_knob_digit();       // the code digit kind 240's knob changes (0 thousands..3 units)
// The GPS cursor: 0 list mode, 1 to 5 the character being entered.
int GPS_scroll_mode();
void XPNDR_reset_memory();  // transponder selector, knob digit and keypad position back to 0
void AUDIO_reset_memory();  // the audio panel's VOL and ALL latches back to 0
void GPS_reset_memory();    // the GPS cursor back to list mode
