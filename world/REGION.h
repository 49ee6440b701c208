// The scenery region around the origin env.lat_sou, env.lon_wes: following the aircraft and
// loading the region.
#pragma once

// (Re)loads the region whose corner env holds: 1 a full reload, 2 to 5 after a move one degree
// west, east, north or south (moving things are carried into the new frame). Main thread.
void load_region(int typeshift);
// Moves the region by a degree, or re-centres and reloads it, when the point lies outside it
// or near its edge; returns after any reload it starts is complete.
void check_for_shift(double lat, double lon);

// The rendering's set-up by mode (render/hl_world_render.h): a region load asks for mode 4, a
// navigation database load for mode 3 and the world work for mode 2. The simulator sets it at
// start-up; left empty, nothing is set up.
extern void (*REGION_render_setup)(int mode);

// Sets env.lo_x, hi_x, lo_z, hi_z for the current corner and planet.
void REGION_set_bounds();

// Seconds each worker phase of a load may take before the fatal time-out alert (60; tests
// shorten it).
extern float REGION_worker_timeout;

// Custom textures loaded by one region load before the rest are refused.
#define REGION_MAX_NEW_TEXTURES 3000
