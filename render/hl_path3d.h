// Small drawing services of the world rendering used by the scenery hooks.
#pragma once

// Draws the recorded flight path in the 3-D world in the mode of ren.show_path.
void plot_flight_path_3d();
// Draws a small person at local (x, y, z) facing heading (degrees), the arm's wave shifted by
// 2 x phase seconds.
void OGL_person(float x, float y, float z, float heading, float phase);
// Opacity factor of the path wall seen at view heading view_psi across a segment of heading
// path_psi: 0.64 along the path, 0.04 across it.
float PATH_wall_alpha(float view_psi, float path_psi);
