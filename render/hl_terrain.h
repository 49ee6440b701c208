// The terrain mesh and its region-dependent set-up.
#pragma once
#include <string>

#include "framework/hl_types.h"

// Draws the cells of the terrain window: xyz the vertices (planexyz in 3-D, plotxyz on the
// map), dim 3 or 2, all nonzero takes every cell of the window as in range, borders nonzero
// draws the blended border overlays. Leaves ter_inrange for the window's cells.
void terrain_grid_2d_3d(float xyz[REGION_IDIM][REGION_JDIM][3], int dim, int all, int borders);
// Land-use and border textures and the automatic-scenery rules of the loaded region (mode 4).
void init_region_textures();
// Reads the custom texture spec files (see render/tex_specs.h).
void init_tex_specs();

// The image paths of land-use texture t for a position: its base image and its four corner
// masks in the best-fitting region-tagged folder; unchanged when no folder fits.
void border_get_tex_paths(int t, std::string* base, std::string* c1, std::string* c2, std::string* c3,
                          std::string* c4, float lat, float lon);
// The border pattern (1 to 14) formed by the corners whose texture is value; 0 for none or all.
int border_which_index(int a, int b, int c, int d, int value);
// 1 when the diagonal pattern (13 or 14) of cell (i, j) is to stay joined as a land bridge.
int border_is_land_bridge(int i, int j, int pattern);
// Makes alpha texture tex from quadrant (qx, qy) of the mask image in the scratch image (rows
// w pixels long, alpha in the fourth byte).
void border_make_texture(int tex, int w, int qw, int qh, int qx, int qy, std::string path);
// Steps of the mesh: the in-range flags of the window's cells (every one with all; else the
// cells whose corner B lies in the ground view cone and within reach of the fog), and the
// water texture's drift with the waves (3-D) or its placement on the map (dim 2).
void TERRAIN_cells_in_range(int all);
void TERRAIN_place_water(int dim);
// Cells wholly outside the window's drawn box (the view and the scissor box) are passed over
// (1, the default) or drawn all the same (0, for tests).
void TERRAIN_set_screen_cull(int on);
// A cloud-shadow layer whose texture holds no image (so that it changes no pixel) is left out
// (1, the default) or drawn all the same (0, for tests).
void TERRAIN_set_empty_layer_skip(int on);
// The mesh's passes drawn, as bits: 1 base textures, 2 custom textures, 4 border overlays (7,
// the default, draws them all). For benchmarks that weigh each pass inside the whole render.
void TERRAIN_set_passes(int bits);
// Steps of mode 4: vertex normals and plain cell codes (marking the textures used), then the
// border cells; stand_in gives the texture each texture's cells draw with (null: itself).
void TERRAIN_normals_and_codes(char used[49]);
void TERRAIN_border_cells(const int* stand_in);
// Forgets which images the land-use textures hold (the next mode 4 loads every used one).
void TERRAIN_reset_loaded();
