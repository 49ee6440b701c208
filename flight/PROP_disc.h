// Pieces of the blade-element model of a propeller or rotor disc (do_a_prop, flight/PROPEL.h)
// that stand on their own: the air the blades meet and the cyclic feathering of a steered disc.
#pragma once

// Factor on the induced velocity at the blades from the airflow through the disc and sideways
// into it (knots) and the disc's height above the ground in diameters (0 or less: no ground
// effect).
float prop_dirty_fac(float clear_v_kts, float side_v_kts, float hgt_rat);
// Share 0..1 of vortex-ring state at a descent rate through the disc (m/s, positive down)
// against the induced velocity below it (m/s): full from 1.1 to 1.9 times, ramps on either side.
float prop_settle_rat(float descent_rate, float dv_below_rotor);
// Cyclic blade pitch (deg) of the feathering still needed, de for pitch and da for roll (deg),
// with the flapping hinge's delta-3 angle (deg) coupling each into the other.
void prop_cyclic_feather(float de, float da, float delta3, float* elev_blad, float* ailn_blad);
// Share of cyclic and disc-tilt authority of thrust point en: 1, or on a design that vectors
// its thrust the signed square root of the sine of the vectoring angle.
float prop_cyclic_control_rat(int en);
