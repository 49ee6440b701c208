// Airport lights, rotating beacons on their towers, and windsocks.
#pragma once

// Draws the beacons, windsocks and runway lights of the airports in view (after the surfaces).
void APT_lites();
// 1 when airport lights are switched on this frame: night, poor visibility or a low overcast.
int APT_lites_on();
// Splits a light code into its colour code k and the end it is seen from (0 along the runway
// heading, 1 the reciprocal, 2 both).
void LIT_decode(int code, int* k, int* end_vis);
// Transition angle (degrees) of slope-indicator code k (75 to 84).
float LIT_slope_angle(int k);
// Colour (rgb) and intensity of a beacon of kind typ at phase time (s); puff2 the frame flag.
void BCN_color(int typ, float time, int puff2, float rgb[3], float* intensity);
// Droop of a windsock (degrees below horizontal, negative) at wind speed windv (m/s).
float SOC_droop(float windv);
// The sequenced-flasher step (0 to 9) at time (s).
int LIT_flasher_step(float time);
