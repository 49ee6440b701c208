// The view volume of a render: visibilities, far and near distances, the ground footprint and
// the terrain window.
#pragma once

// Steps 1 to 10 of the view volume, right after the camera is placed.
void VV_compute();
// Metres-to-degrees factors of the region (step 1).
void VV_deg_per_mtr();
// Density factors and effective height (steps 2 and 3).
void VV_density_and_height();
// Ground and sky visibility with overcast layers, the ground and stars flags (steps 4 and 5).
void VV_visibility();
// Far distance, fog end and near distance (steps 6 and 7).
void VV_distances();
// Diagonal field of view, octant and the ground footprint (steps 8 and 9).
void VV_footprint();
// Viewpoint latitude, longitude and elevation, and the terrain window (step 10).
void VV_terrain_window();
// The transform from local coordinates to clip coordinates as OpenGL holds it now: projection
// times modelview, column-major. Drawing code uses it to tell what cannot reach the window.
void VV_clip_matrix(double m[16]);
// The planes that bound the view under clip transform m (as VV_clip_matrix gives it), for the
// first `axes` window axes (2: the four sides; 3: the near and far planes too), written to
// planes in the order left, right, bottom, top, near, far: a point is inside where
// a x + b y + c z + d >= 0. Returns how many were written (2 * axes).
int VV_clip_planes(const double m[16], int axes, float (*planes)[4]);
// Whether a sphere (centre c, radius r, local coordinates) may reach the window under clip
// transform m (as VV_clip_matrix gives it): 0 only when it lies wholly outside one of the six
// planes that bound the view, so that drawing it could change no pixel.
int VV_sphere_may_show(const double m[16], const float c[3], float r);
