// Rain, snow and windshield effects.
#pragma once

// Rain or snow as points streaming past the eye, in a short-range projection of its own.
void OGL_rain();
// Hail cracks, sun glare, window ice and the yaw string over the 3-D window; in_cockpit 1 in
// the forward views. Cracks accumulate (at most 50) until a new flight is placed.
void OGL_windshield_effects(int in_cockpit, float hail, float ice);

// The rain lattice (2000 points within 10 m of the eye), filled on first use.
float (*RAIN_lattice())[3];
// Fills the rain lattice if it is not filled yet.
void RAIN_init_lattice();
// The lattice's accumulated offset, and setting it (tests).
void RAIN_offsets(float* x, float* y, float* z);
void RAIN_set_offsets(float x, float y, float z);
// Hail cracks on the windshield now.
int WSH_crack_count();
