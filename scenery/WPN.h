// Weapons of the aircraft: the drawing of those in flight and of their explosions.
#pragma once

// Draws the beams of beam weapons and every gun bullet and rocket in flight.
void plot_weapons();
// Draws the mark and sends up the smoke of each of the user's weapons that has ended.
void plot_explosions();
// The radius (m) of the mark a warhead of warhead_kg leaves; 0 for none.
float WPN_mark_radius(float warhead_kg);
