// Small drawing services of the world rendering used by the scenery hooks.
#pragma once

// Draws the recorded flight path in the 3-D world.
void plot_flight_path_3d();
// Draws a small person at local (x, y, z) facing heading (degrees), arm waving by phase.
void OGL_person(float x, float y, float z, float heading, int phase);
