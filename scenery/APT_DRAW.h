// Airports of the loaded region: the rolling view sweep with the closest airport, and the
// per-frame drawing of buoys, pavement, snow, signs, parked aircraft and their lights.
#pragma once
#include <vector>

#include "world/navdb_struct.h"

// 1 per local airport while any of its runways lies in the view (kept by the sweep).
extern char apt_inrange[300];

// Draws the airports of the region (once per scene pass) and reports the ground under the user's
// aircraft when it stands on pavement.
void plot_airports();
// One vertex of the snow layer with its texture (and landing-light) coordinates.
void snow_vert(float* run_xyz, int has_litemap);

// One step of the view sweep: the window of local airports visited, their in-view flags, the
// closest airport, and its publication in msc at the end of the list.
void APT_sweep();
// 1 when the runway record's centre passes the ground footprint test of the view.
int APT_record_in_view(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol);
// The box (lowest x, highest x, lowest z, highest z) round the view's ground area widened by
// buf metres, held within the region.
void APT_view_box(float buf, float box[4]);
// 1 when the ground point (cx, cz) lies within buf metres of the view's ground area (and within
// the ground visibility plus buf when distance fog is on).
int APT_point_in_view(float cx, float cz, float buf);
// 1 when any part of the record's pavement, shoulders or signs may lie in the view.
int APT_surface_may_show(const vec_rwy_struct& r, const std::vector<vec_rwy_pol_struct>& pol);
// The three texture cells (tens, units, side letter) of the designator sign of record num_str
// seen at end j (0 shows the reciprocal runway).
void APT_sign_cells(const char num_str[3], int j, int cells[3]);
// Signs drawn in two passes over a record's signs, faces then box sides (the start), or each
// sign whole in turn (0): tests compare the two drawings.
void APT_set_sign_passes(int on);
// Forgets the sweep (a new run): the window, the minimum and the closest airport.
void APT_reset();
