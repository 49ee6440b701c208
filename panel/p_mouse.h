// Panel hot spots: box, button and knob tests of the current slot, and the knobs' fields.
#pragma once

int in_ins_box(float x1, float y1, float x2, float y2);  // mouse inside a slot-relative box
// Box test with the button or lever cursor; click (constant_drag 0) or hold (non-zero).
int but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// Signed knob step of the half under the mouse: rate1 on the press, rate2 per second held.
float but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2,
                 int keep_going);
