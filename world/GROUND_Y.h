// The surface under a point of the region.
#pragma once

// Height of the surface under world (x, z): terrain of the region grid, or with fullcheck the
// network plane, object tops, ship decks and surface undulations. Writes the surface velocity,
// the plane into env.terrain_ctr/terrain_nrm, and the cell found into the hint (i, j).
float find_local_y(float x, float z, float* vx, float* vy, float* vz, int* i, int* j,
                   int fullcheck);
// The same, for a point at height y_top: where even the highest undulation would stay below
// y_top, the plane's height is returned without them (still below y_top); cell, plane and
// surface velocity are written alike.
float find_local_y_under(float x, float z, float y_top, float* vx, float* vy, float* vz, int* i,
                         int* j, int fullcheck);
