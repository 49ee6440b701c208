// Steps of the navigation database load that belong to other modules: the scenery region
// loader, the world rendering, simulation control and the map fill these bodies in
// world/REGION_hooks.cpp; until then they do nothing.
#pragma once

// (Re)loads the scenery region around env.lat_sou, env.lon_wes; 1 reloads it whole and marks
// the fixes, airways and airports that lie in it. Filled by the region loader.
void load_region(int typeshift);

// Reloads the sky and light colour tables of the current planet (the world rendering's
// init_world_rendering(3)).
void NAV_reload_sky_colours();

// Places the user at the start airport msc.apt_id_str and sets the scenery origin from it
// (simulation control's get_basic_specs_with_apt_ID()).
void NAV_place_user_at_start_airport();

// Builds the planet map display list ren.DL_planet_map from textures 386 and 387 (the map).
void NAV_build_planet_map_list();

// Terraforge: loads the scenery tile that holds the given point (its move_to_right_file).
void NAV_editor_load_tile(float lat, float lon);
