// Wash, wake and fire effects of the scenery: the visible wash behind propellers and jets, and
// the region's forest fire.
#pragma once

// Adds visible wash particles for engine or thrust point e of the user's aircraft at a world
// point (local metres) moving at (vx, vy, vz) m/s; nothing when size1 is below 0.01.
void spawn_vis_wash(float x, float y, float z, float vx, float vy, float vz, float size1,
                    float size2, float size3, int e);
void plot_fires();     // the burning fire slots with their smoke
void plot_vis_wash();  // the wash particles of the user's engines
