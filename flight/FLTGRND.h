// Ground and water stage of the user's aircraft (the stage entry points are in FLTSTAGE.h):
// the surface questions it asks and its module state.
#pragma once

// Speed (m/s) from which tyres aquaplane on a flooded paved runway, from the weight over the
// tyre contact area; none (a huge speed) without a contact area.
float GRND_hydroplane_v();
// 1 when any of the four land-use corners of the aircraft's grid cell is water (14 or 15).
int GRND_cell_is_water();
// 1 when the water path runs: water under the aircraft and no deck, object or outside terrain.
int GRND_over_water();
// Contact results, auto-brake release, wheel angles, water-sound time to 0; the anchor point
// to the aircraft's present position.
void GRND_reset();
// Static, rolling and braking friction coefficients of the surface under the aircraft.
void GRND_surface_friction(float* mco, float* rco, float* bco);
// Brake ratio of gear part n this sub-step (advances the auto-brake release).
float GRND_part_brake(int n);
// The auto-brake's present release.
float GRND_braking_red();

// The hardest contact of the user's aircraft with the ground or a deck over some sub-steps:
// the deepest wing-tip or body point under the surface (m), and the fastest rate at which any
// touching point went deeper (m/s along the surface normal: a descent into rising ground
// closes on the slope much faster than the aircraft sinks).
struct grnd_impact {
	float body_depth = 0.0f;
	float closing = 0.0f;
};
// The hardest contact since the last call (or the last reset), which starts a new record.
grnd_impact GRND_take_impact();
