// The navigation database of the current planet: planet constants, and the load of fixes,
// airways, navaids and airports (with the custom scenery airports merged over them).
#pragma once

// Makes a planet current (0 Earth, 1 Mars): env.planet, its constants in con and the
// standard barometer setting in nav. Other values only set env.planet.
void set_planet_specs(int planet);

// Loads the whole database of env.planet, fixes and navaids on the worker pool while airways
// and airports load here, merges the custom airports and brings the rest in line (sky
// colours, start airport, region, planet map, GPS indices). Main thread only.
void read_planet_nav();

// Terraforge's tile loader (its move_to_right_file), which its load calls for the point half a
// degree north-east of the region corner; set by Terraforge at start-up, null elsewhere.
extern void (*NAV_editor_load_tile)(float lat, float lon);

// Appends the airport file of every custom scenery folder (in reverse name order) and lets
// each custom airport replace the first earlier airport with its id; rebuilds apt_hash.
void NAV_merge_custom_airports();

// Keeps the GPS list indices of nav inside the current lists.
void NAV_clamp_gps_indices();

// Moves the scenery region a degree, or re-centres it, when the point nears the region's edge
// or leaves it (region following, built with the region loader).
void check_for_shift(double lat, double lon);

// Finds the start airport msc.apt_id_str, puts the user's aircraft there and sets the origin
// of the scenery region from it.
void get_basic_specs_with_apt_ID();
