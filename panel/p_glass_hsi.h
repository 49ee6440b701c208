// Glass heading displays and the airspeed trend: the laws the drawers use, for tests.
#pragma once

// Track marker heading: slides from the heading to the magnetic track as speed reaches 1 m/s.
float HSI_track_shown();
// Advances the shared trend filter once a frame and gives the trend length (-60..60 pixels).
float HSI_trend_length();
void HSI_trend_reset();  // trend filter back to rest (tests)
