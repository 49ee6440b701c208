// The cloud field: the 8 by 8 bucket tile of puffs that repeats over the world, the density
// field over it, and the progressive shading and shadow images of its puffs.
#pragma once

#include "render/cloud_struct.h"

extern puff_buck_struct puff_buck[8][8];
extern const puff_struct zero_puff;

// Sets the grid sizes and creates the three shadow textures (once).
void cloud_init_once();
// Rebuilds the density field and every bucket's puffs, then the radar picture.
void cloud_reset_geo();
// Sorts bucket [i][k]: mode 0 its shading order, mode 1 its drawing order; other modes nothing.
void cloud_sort_puff(int mode, int i, int k);
// Shades one stage (full 0) or every puff at once (full non-zero) and adds to the shadow image:
// a stage's discs, or after a full pass a quarter of them over each of its next calls (the one
// of the full pass the first), the final texture taking the image once it is whole.
void cloud_reset_colors(int has_3d, int full);
// Opens the shadow image of a stage in the lower-left 512 x 512 pixels of the back buffer.
void shadow_cap1(int first);
// Closes the shadow image and copies it into the build or the final shadow texture.
void shadow_cap2(int last);

// Cell of a world point in the density field (x east, height, z north), always within range.
int CLD_x_cell(float x);
int CLD_h_cell(float y);
int CLD_z_cell(float z);
// A layer's type, with anything outside 0 to 5 counted as no layer.
int CLD_layer_type(int l);
// The current shading stage, -1 right after a full pass.
int CLD_stage();
// Rebuilds done since start (tests watch the change test through it).
int CLD_rebuild_count();
// Forgets everything applied, as at start (tests).
void CLD_reset_applied();
// 1 when the window holds the 512 x 512 corner the shadow images are drawn in without a
// framebuffer of their own.
int CLD_window_fits();
// 0 draws the shadow images in the window's corner even where a framebuffer could be had (tests
// compare the two).
void CLD_shadow_offscreen(int on);
