// What stands on the terrain cells besides airports, roads, ships and aircraft.
#pragma once

// Draws the placed object instances of the cells in view (once per scene pass).
void plot_cus_spec();
// 1 when the world's night lighting applies: night, poor visibility or a low overcast.
int CUS_night_flag();
