// Turning local-frame vectors with the region frame's quaternions.
#pragma once

// Turns the local vector (x, y, z) by q (scalar first, vector part along north, east and down
// = -z, x, -y) as q v q*; the outputs may be the inputs' own variables.
void rot_quat(const float* q, float x, float y, float z, float* out_x, float* out_y, float* out_z);
// rot_quat in double, for positions held in double.
void rot_quat_d(const double* q, double x, double y, double z, double* out_x, double* out_y, double* out_z);

// The quaternion that turns the old region frame into the new one after a move by code (2
// west, 3 east, 4 north, 5 south); env.lat_sou already holds the new corner. Code 1 gives none.
void REGION_shift_quat(int code, float Q[4]);
// REGION_shift_quat in double, for the aircraft's double positions.
void REGION_shift_quat_d(int code, double Q[4]);

// Carries every handled aircraft from the frame of the region whose corner was old_lat_sou,
// old_lon_wes into the frame of the corner env now holds, any distance away: a re-centre
// keeps each aircraft where it is on the planet, with its attitude and velocity.
void REGION_carry_aircraft(float old_lat_sou, float old_lon_wes);

// The region shift task of a region load (worker pool): carries aircraft, puffs, fires, view,
// boats, particles, projectiles, released weapons and the cloud origin into the new frame
// (codes 2 to 5), or sends boats 0, 1, 3 and 4 away (code 1); then resets the region grids to a
// sea-level sphere and empties every cell's lists. Returns 1.
int MP_shift_and_clear(int code);

// Turns every grid back to open sea at sea level and empties every cell's lists (storage kept).
void REGION_reset_grids();
