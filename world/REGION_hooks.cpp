// Empty bodies of the load steps that other modules own (see REGION_hooks.h): the region
// loader, the world rendering, simulation control, the map and Terraforge fill them here.
#include "world/REGION_hooks.h"

// The region loader fills this.
void load_region(int typeshift)
{
	(void)typeshift;
}

// The world rendering fills this with init_world_rendering(3).
void NAV_reload_sky_colours() {}

// Simulation control's flight start defines the real one (get_basic_specs_with_apt_ID) beside
// init_flt_0, so it is linked into every program that starts a flight; the world tests and the
// companion programs keep this empty one.
__attribute__((weak)) void NAV_place_user_at_start_airport() {}

// The map fills this: the two textured half spheres compiled into ren.DL_planet_map.
void NAV_build_planet_map_list() {}

// Terraforge fills this with move_to_right_file(lat, lon).
void NAV_editor_load_tile(float lat, float lon)
{
	(void)lat;
	(void)lon;
}
