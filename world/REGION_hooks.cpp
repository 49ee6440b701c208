// Empty bodies of the load steps that other modules own (see REGION_hooks.h): the region
// loader, the world rendering, simulation control, the map and Terraforge fill them here.
#include "world/REGION_hooks.h"

#include "control/INITFLT.h"

// The region loader fills this.
void load_region(int typeshift)
{
	(void)typeshift;
}

// The world rendering fills this with init_world_rendering(3).
void NAV_reload_sky_colours() {}

// The start airport of the loaded database, found by simulation control.
void NAV_place_user_at_start_airport() { get_basic_specs_with_apt_ID(); }

// The map fills this: the two textured half spheres compiled into ren.DL_planet_map.
void NAV_build_planet_map_list() {}

// Terraforge fills this with move_to_right_file(lat, lon).
void NAV_editor_load_tile(float lat, float lon)
{
	(void)lat;
	(void)lon;
}
