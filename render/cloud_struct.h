// The cloud field's records: one puff of a puff layer and one bucket of the 8 by 8 tile.
#pragma once

#include <vector>

struct puff_struct {
	float xyzr[4];       // centre in the bucket's frame (x 0..dx, y above sea level, z -dz..0), radius, m
	float rgba[4];       // colour from the shading; alpha from the drawing
	float dis_sqr_shad;  // squared distance to the far light point (shading order key)
	float dis_sqr_view;  // squared distance to the viewer (drawing order key)
};

struct puff_buck_struct {
	int puff_number;              // puffs in puff
	int p1, p2;                   // slice of shad_index shaded at the current stage
	std::vector<puff_struct> puff;
	std::vector<int> view_index;  // drawing order, farthest first
	std::vector<int> shad_index;  // shading order, nearest the light first
};
