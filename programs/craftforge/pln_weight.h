// Craftforge's weight window (centre of gravity and its limits, masses, jettisonable load, fuel
// tanks, radii of gyration) and special controls window (mass shift, wing tilt, rocket assist,
// augmentation and mixing, thrust vectoring by throttle, automatic functions, speed brake and
// drag chute), drawn on veh[0] with the plain widgets. Main thread only.
#pragma once

// Draws window win's contents when it is the weight or the special controls window; 1 when it was.
int CF_weight_window(int win);
// The rocket-assist fuel mass: thrust x duration x fuel use / 3600 (shown, never stored).
float CF_jato_fuel();
// The centre-of-gravity limits moved to the centre of gravity where it lies beyond them.
void CF_hold_cg_limits();
