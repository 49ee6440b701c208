// Road-traffic vehicle models.
#pragma once

// Records the drawing calls of vehicle model n (0 to 11) into the display list being compiled.
void init_a_car_geo(int n);
// Draws the cars collected this scene pass.
void plot_cars();
