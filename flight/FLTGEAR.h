// Contact of the user's aircraft with the surface: gear, wing-tip and body points on ground or
// deck (spring, damper, friction, tyre and wheel), and hull and float panels in water.
#pragma once

// One contact point of part en of aircraft w at (x_veh, y_veh, z_veh) in aircraft axes, the
// aircraft's centre at (x/y/z_glo_ctr) moving at (v*_glo_ctr), the point moving at (v*_veh)
// relative to it; rolling, static and kinetic friction coefficients, spring (N/m) and damper
// (N per m/s) along the surface normal, the wheel's steering angle (deg, written when it
// castors). Adds the contact force to the gear totals; 1 while the point touches (or a nose
// gear waits on the catapult).
int handle_contact_point(int w, int en, float x_glo_ctr, float vx_glo_ctr, float x_veh,
                         float vx_veh, float fco_roll, float y_glo_ctr, float vy_glo_ctr,
                         float y_veh, float vy_veh, float fco_stat, float spr_con,
                         float* tire_steer, float z_glo_ctr, float vz_glo_ctr, float z_veh,
                         float vz_veh, float fco_kine, float spr_dmp);
// Sound slot of the touchdown thump of part en separating at rate tot_def_dot (m/s, negative
// while moving away), 0 for none; a part thumps once per separation.
int GEAR_thump_slot(int en, float tot_def_dot);
// The brake of gear part en (67 to 72) of the user's aircraft for the next contact call of
// that gear: its ratio (0 to 1) and the greatest force (N) it holds the wheel with. A tyre
// braked from a ratio of 0.1 that stands (or creeps below 0.3 m/s) holds its spot on the
// surface up to its static friction, and up to that force along its rolling direction.
void GEAR_brake_hold(int en, float brake, float force);
// 1 while tyre k (0..5) of the user's aircraft holds its spot under its brake.
int GEAR_held(int k);
// The last contact call's point: how deep it lies under the surface (m, 0 above it) and how
// fast it goes deeper (m/s along the surface normal, negative while it comes out; 0 above it).
float GEAR_last_depth();
float GEAR_last_closing();
// Slide gains of the six tyres back to their start (2.0) and their last slide speeds to 0;
// no tyre holds a spot.
void GEAR_reset_gains();
// Slide gain of tyre k (0..5).
float GEAR_gain(int k);

// Water height at world (x, z) over the still-water level y, with the travelling waves.
float wave_h(float x, float y, float z);
// Buoyancy, damping, planing lift, drag and side force of the panel of body part en around
// station s and radial point r at (x_acf, y_acf, z_acf); 1 while it is wet.
int handle_float_point(int en, int s, int r, float x_acf, float y_acf, float z_acf);

// Stations and radial points of the surface grid of body part n (44 to 66).
int GEAR_body_stations(int n);
int GEAR_body_radials(int n);
