// Engine and propeller automation of the user's aircraft.
#pragma once

// Reversers, idle speed, afterburner, engine computers, propeller governors (feathering, beta,
// reverse, tip speed, vectoring speed, sync, overspeed test, linked pitch) and the throttle
// failure: one pass for aircraft p (0).
void EAUTO_engines_and_props(int p);
// Single-lever aircraft: lever in_rat 0..1 to a throttle ratio and a propeller-lever ratio.
void auto_set_thro_prop(float in_rat, float* thro_rat, float* prop_rat);
