// The terrain mesh and its region-dependent set-up.
#pragma once
#include "framework/hl_types.h"

// Draws the terrain grid of the region window.
void terrain_grid_2d_3d(float xyz[REGION_IDIM][REGION_JDIM][3], int kind, int full, int lit);
// Land-use and border textures and the automatic-scenery rules of the loaded region.
void init_region_textures();
// Reads the custom texture spec files.
void init_tex_specs();
