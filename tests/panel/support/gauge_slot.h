// One instrument slot drawn on its own, its quads recorded: a cleared user aircraft with the
// battery up, the slot at (200, 300) on scale 1, and the angle a recorded overlay is turned to.
#pragma once
#include "panel/p_inline.h"

void GSLOT_clear(float layer_w);             // cleared aircraft, flight and settings; slot 0's four layers layer_w x 40
float GSLOT_angle(const PANEL_quad& q);      // clockwise angle, degrees, of a recorded overlay drawn rotated
