// The head-up display of the glass displays: its elements over the outside view and the
// synthetic terrain, runway outlines and approach hoops it adds to the 3-D scene.
#pragma once
#include <vector>

// Draws the head-up display element of panel slot slot of the user's aircraft.
void HUD_reg_plot(int slot);
// Draws the head-up display's synthetic terrain, runway outlines and hoops in the 3-D world.
void HUD_HOOPS_plot();
// The terrain-grid cells and the world extent ahead of grid cell (i, j), local (x, z), for a
// heading (degrees) and a range (metres); cells held within the region grid.
void HUD_view_dims(int i, int j, int x, int z, int* i_lo, int* j_lo, int* i_hi, int* j_hi,
                   float* x_lo, float* z_lo, float* x_hi, float* z_hi, float heading, float range);

// The deploy ratio of the combiner, 0 retracted to 1 deployed.
float HUD_deploy_ratio();
// Retracts the combiner and forgets the frame it last moved in (tests and a new run).
void HUD_reset_memory();
// Index into HUD_ctr_y of the panel picture shown in view code v.
int HUD_ctr_variant(int v);
// Projection scale of the symbology: interface units per unit of tangent.
float HUD_proj_scale();

// One line of the synthetic-vision overlay: two local points and the colour.
struct HUD_line {
	float a[3], b[3];
	float rgba[4];
};
// The overlay's lines for this frame, and whether (and where, slot units) it is clipped.
struct HUD_hoops_batch {
	std::vector<HUD_line> lines;
	bool clipped = false;
	float clip[4] = {0, 0, 0, 0};
};
void HUD_HOOPS_lines(HUD_hoops_batch* out);
