// The drawable form of an aircraft, built from its record into the record's unstored tail.
#pragma once

// Builds aircraft p's grids, normals, texture coordinates, hinges and extent; load_tex 1 also
// loads its paint, dump_start writes paint templates, touch_up touches up existing paint.
void load_plane_geo(int load_tex, int dump_start, int touch_up, int p);
