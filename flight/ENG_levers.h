// The levers that keys, joysticks, the flight console, the panel and the autopilot move on the
// user's aircraft, the single power lever, the fuel-flow law, and the trim and rocket commands.
#pragma once

void set_thro(int e, float ratio);                 // engine e's throttle request, within its mode's limit
void set_prop(int e, float v);                     // engine e's propeller-speed request, green arc to red line
void set_mixt(int e, float v);                     // engine e's mixture lever, 0..1
void set_ptch(int e, float deg);                   // moves engine e's blade pitch toward deg within its mode
// Single lever 0 (full reverse) .. 1 (full forward): sets mode and throttle of engine e when
// dragging; always returns the lever position of the present mode and throttle.
float set_thro_prop(float flt_dat, int e, int dragging);
// Fuel flow, kg/s, of engine e delivering pow_thr (shaft W for propeller kinds, thrust N otherwise).
float fuelburn_kgpersec(float pow_thr, int e);
void update_trims(int command, int held);          // moves the trims by a trim command
void update_rocket(int p, int kind, float duration);  // fires aircraft p's rockets
