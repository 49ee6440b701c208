// Local coordinates of the loaded region and the four-cornered area test of the airport module.
#pragma once

// Local x, y, z (metres) of a latitude, longitude (degrees) and elevation (metres).
void xyz_with_latlonel(float* x, float* y, float* z, double lat, double lon, double ele);
// Latitude, longitude (-180 .. 180) and elevation of a local point: the inverse of the above.
void latlonel_with_xyz(float* lat, float* lon, float* ele, double x, double y, double z);
// 1 when (x, z) lies inside the area of corners c1 .. c4 (x in element 0, z in element 2), given
// clockwise on a north-up map, widened by dis metres; a point on a widened edge is outside.
char inside_cw_reg_vecs(const float* c1, const float* c2, const float* c3, const float* c4, float x, float z,
                        float dis);
