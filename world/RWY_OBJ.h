// Objects, runways and airports of the region: the services the region load calls. Built with
// the object and runway geometry builders.
#pragma once
#include <string>

// Finds or builds the model of a name and kind (1 to 106) and, in build mode 10, places one
// instance at local (x, z) with the heading on the terrain; dh enters generated models' size.
void build_obs(float x, float z, float psi, float dh, const std::string& name, int kind,
               int build_mode);

// 1 when local (x, z) lies inside the outline of one of the airport's runways: records whose
// number begins with 'x' count only with include_x 1; the record whose geometry index is
// skip_geo is skipped (-1 skips none).
int in_runway(int apt, int skip_geo, int include_x, float x, float z);

// Appends the geometry record (pavement) of one runway at index geo of vec_rwy_geo.
void set_up_runway_geo(int apt, int rwy, int geo);

// Fills the light points of the runway's geometry record geo.
void set_up_runway_lit(int apt, int rwy, int geo);
