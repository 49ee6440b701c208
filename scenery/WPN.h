// Weapons of the aircraft: the drawing of those in flight and of their explosions.
#pragma once

// Draws the released weapons in flight.
void plot_weapons();
// Draws the explosions of the weapons.
void plot_explosions();
