// Turning local-frame vectors with the region frame's quaternions.
#pragma once

// Turns the local vector (x, y, z) by q (scalar first, vector part along north, east and down
// = -z, x, -y) as q v q*; the outputs may be the inputs' own variables.
void rot_quat(const float* q, float x, float y, float z, float* out_x, float* out_y, float* out_z);
