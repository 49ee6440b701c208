// Services of later subsystems that the navigation database load calls: the scenery region
// loader, the world rendering, simulation control and Terraforge's tile loader. Until their
// owners are built, each has a weak stand-in in framework/pending/hl_pending.cpp (library
// vl_pending) that does nothing; the owner's definition replaces it at link time.
#pragma once

// (Re)loads the scenery region around env.lat_sou, env.lon_wes; 1 reloads it whole and marks
// the fixes, airways and airports that lie in it (region loader).
void load_region(int typeshift);

// Rendering set-up by mode; the load calls mode 3, which reloads the sky and light colour
// tables of the current planet (world rendering).
void init_world_rendering(int mode);

// Places the user at the start airport msc.apt_id_str and sets the scenery origin from it
// (simulation control).
void get_basic_specs_with_apt_ID();

// Terraforge: makes the scenery tile that holds the point the tile in memory.
void move_to_right_file(float lat, float lon);
