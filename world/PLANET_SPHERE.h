// The planet sphere of the scene: the whole planet at sea level in the region's local frame,
// two textured halves (textures 386 and 387) compiled into ren.DL_planet_real on every load.
#pragma once

// Local x, y, z of every whole-degree point: [i] longitude i - 180, [j] latitude j - 90.
extern float planet_xyz[361][181][3];

// Recomputes planet_xyz for the loaded region and, with OpenGL running, compiles the list
// anew. Main thread. Returns 1.
int SP_finish_planet();

// Recomputes planet_xyz alone.
void SP_compute_points();

// The normal of column i (0 to 360) in latitude band j (0 to 179): towards the next column
// (past 360 the seam's neighbour, column 1) and the next latitude, unit length, or (0, 1, 0).
void SP_normal(int i, int j, float n[3]);
