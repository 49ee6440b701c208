// Propeller and jet wash made visible, and the region's forest fire.
#pragma once

void plot_fires();     // the burning fire slots with their smoke
void plot_vis_wash();  // the wash particles of the user's engines
