// Runways and airports of the region: the services the region load calls (objects: OBJ_BUILD.h).
#pragma once
#include <string>

// 1 when local (x, z) lies inside the outline of one of the airport's runways: records whose
// number begins with 'x' count only with include_x 1; the record whose geometry index is
// skip_geo is skipped (-1 skips none).
int in_runway(int apt, int skip_geo, int include_x, float x, float z);

// Appends the geometry record (pavement) of one runway at index geo of vec_rwy_geo.
void set_up_runway_geo(int apt, int rwy, int geo);

// Fills the light points of the runway's geometry record geo.
void set_up_runway_lit(int apt, int rwy, int geo);

// Appends one light at local ground (x, z), y metres above the airport, with base colour code
// color: endvis 0 seen from the first end (+1000), 1 from the far end (+2000), 2 everywhere; with
// can_nuke a light falling on another runway or taxiway of the airport is dropped.
void as_light_xyz(float x, float y, float z, int color, int apt, int geo, char endvis, int can_nuke);
