// Road-traffic vehicle models.
#pragma once

// Records the drawing calls of vehicle model n (0 to 11) into the display list being compiled;
// any other n records nothing.
void init_a_car_geo(int n);
// Draws the cars collected this scene pass: bodies within 1852 m, and lights at night.
void plot_cars();
