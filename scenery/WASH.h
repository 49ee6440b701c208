// Wash, wake and fire effects of the scenery: the visible wash behind propellers and jets, and
// the region's forest fire.
#pragma once

void plot_fires();     // the burning fire slots with their smoke
void plot_vis_wash();  // the wash particles of the user's engines: moved once a frame, drawn
// Sets how the fires find the ground under a point (nullptr: the region's ground).
void WASH_set_fire_ground(float (*fn)(float x, float z, int* i, int* j));
