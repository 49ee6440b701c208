// Rendering settings and state. Fields are added by the modules that fill them.
#pragma once

struct ren_struct {
	int tex_of_use[97];   // terrain texture of each land-use code 0 to 96
	float current_alpha;  // every drawn alpha is multiplied by it in the simulator
	int DL_planet_map;     // display list of the planet map sphere, 0 when none
};
