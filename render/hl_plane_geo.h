// The drawable form of an aircraft, built from its record into the record's unstored tail.
#pragma once
#include <string>

using std::string;

// Builds aircraft p's grids, normals, texture coordinates, hinges and extent; load_tex 1 also
// loads its paint, dump_start writes paint templates, touch_up touches up existing paint.
void load_plane_geo(int load_tex, int dump_start, int touch_up, int p);

// The path of a panel picture of the user's aircraft: t 0 its own picture of view view_sel
// (0 to 8), t 1 its single "panel.png" in its folder, t 2 the default picture of its cockpit
// kind (relative to the bitmaps folder). Other kinds leave *path as it was.
void panel_path(int t, int view_sel, string* path);
