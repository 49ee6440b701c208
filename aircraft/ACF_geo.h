// The drawable form of an aircraft, built from its record into the record's unstored tail:
// part grids, normals, texture coordinates, control-surface hinges and the aircraft's extent;
// the chord fraction of a control surface; the paths of cockpit panel pictures.
#pragma once
#include <string>

// Builds aircraft p's grids, normals, texture coordinates, hinges and extent; load_tex 1 also
// loads its paint, dump_start writes paint templates, touch_up touches up existing paint.
void load_plane_geo(int load_tex, int dump_start, int touch_up, int p);

// Stations of part en of aircraft p (of a weapon body when is_wpn): 2 els for foil parts, 20
// fuselage, 12 bodies and nacelles, 8 gear fairings, 0 landing gear.
int f_body_s_DIM(int p, int en, int is_wpn);
// Points around each station: 14 foil parts, 18 bodies and weapons, 10 fairings, 0 gear.
int f_body_r_DIM(int en, int is_wpn);

// The rectangle of part en on its paint bitmap, in pixels: columns s1 to s2, rows t1 to t2.
void plane_paint_rect(int en, float* s1, float* s2, float* t1, float* t2);

// Unit normal of the cross product a x b into n; (0, 1, 0) when that product has no length.
void find_normal_vects(const float a[3], const float b[3], float n[3]);

// Fraction of the local chord that control surface kind `control` (0 aileron 1, 1 aileron 2,
// 2 spoiler 1, 3 spoiler 2, 4 yaw brake, 5 elevator, 6 rudder, 7 flap, 8 speed brake) takes at
// element position el of part en; 0 where the part has no chord.
float control_crat(int p, int en, float el, int control);

// Path of a cockpit panel picture of the user's aircraft: t 0 its own picture of view view_sel
// (0 to 8), t 1 its own single picture, t 2 the default picture of its cockpit kind. Other
// kinds, views or cockpit kinds leave path as described by each kind.
void panel_path(int t, int view_sel, std::string* path);
