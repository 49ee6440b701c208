// Weapons of the aircraft: firing, flight and their forces on the carrying aircraft.
#pragma once

// Once per sub-step of the user's aircraft: fires, flies the released weapons and adds the
// forces of the carried ones to the aerodynamic totals of aircraft 0.
void force_weapons();
// Moves aircraft p's released weapons over the frame period.
void integ_weapons(int p);
// Places weapon station w of aircraft p, still on its mount, at the aircraft's position and
// attitude.
void attach_weapon(int p, int w);
// A parachute trailing from chute_xyz along the unit vector chute_vec: canopy area S, deploy
// ratio rat (1 fully open).
void plot_chute(const float chute_xyz[3], const float chute_vec[3], float S, float rat);
// Draws the released weapons in flight.
void plot_weapons();
// Draws the explosions of the weapons.
void plot_explosions();
