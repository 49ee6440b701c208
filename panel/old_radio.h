// The legacy panel's radio heads: audio selector, NAV, COM and ADF heads, GPS, DME and
// transponder (their routines are declared with the loop's other instruments in old_panel.h).
// Main thread, inside the panel stage, origin at the slot.
#pragma once

// The signed turn of a knob or split button of half-size s at (x, y) slot units in this frame:
// but_typ 0 split on the falling diagonal, 1 into lower and upper, 2 into left and right halves;
// rate1 on a press, rate2 per second while held when keep_going is set; sets the cursor.
float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going);

// Puts the selector statics of the NAV, COM, ADF and transponder heads back to their start values.
void OLD_radio_reset();
// Puts the GPS head's character position back to index mode.
void OLD_GPS_reset();
