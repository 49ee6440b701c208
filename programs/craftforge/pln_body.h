// The body editor: station view, top and side view, front and back view of one body part;
// body and station copies; the body volume; smoothing. Main thread only.
#pragma once

// One frame of the body editor for part, with its station and point counts.
void BODY_update(int part, int stations, int points);
// Copies part from onto part to (radius and every point; locks stay), as one undo command.
void copy_body(int from, int to);
// Copies station from onto station to of part, moved along Z to to's place, as one command.
void copy_station(int part, int from, int to, int points);
// Exchanges two floats.
void flt_switch(float* a, float* b);
// The part's volume by the trapezoid rule over its stations' cross-section areas.
float BODY_volume(int part, int stations, int points);
// The lock byte of part q, station s, point p (the record's flat layout of 12 x 18 per part).
char* BODY_lock(int q, int s, int p);
// Holds every point within the part's radius, each half on its own side.
void BODY_hold_points(int part, int stations, int points);
// Makes the left half the mirror of the right half, locks too; centre points get X = 0.
void BODY_mirror_station(int part, int s, int points);
// One drag step in the station view: point r of station s to (mx, my) in body units, the top
// and bottom kept in order and end stations collapsed onto the centre line.
void BODY_station_drag(int part, int s, int r, int stations, int points, float mx, float my);
// The right-half point nearest (mx, my); ties keep the lower index; -1 when none is near.
int BODY_nearest_point(int part, int s, int points, float mx, float my);
// Moves every point of station s along Z so that point 0's Z is z.
void BODY_set_station_z(int part, int s, int points, float z);
// Every point of station s (or every station when s is -1) gets the Z of its point 0, as one
// undo command.
void BODY_reset_station_z(int part, int s, int stations, int points);
// Pastes the station on the clipboard onto station s of part; 0 when the clipboard is empty or
// names a station the part does not have.
int BODY_paste(int part, int s, int stations, int points);
// Extents of the part for the outline views: zmin, zmax (0 included), rmax.
void BODY_extents(int part, int stations, int points, float* zmin, float* zmax, float* rmax);
// One drag step in the outline views: tab 1 panels 1..3 or tab 2 panels 1..2; h and v in
// body units, already held.
void BODY_outline_drag(int part, int tab, int panel, int s, int r, int points, float h, float v);

// Smoothing (weapon 1: the part is a weapon slot with a weapon body's counts).
void smoothit_main(int part, int along, int weapon);
float smoothit_ret_y_center(int part, int station, int points);
float smoothit_ret_ave_rad(int part, int stations, int points);

// Editor state shared by the body windows.
extern int s_os, copied, did_start_in_station, did_edit, v_sel, s_sel, r_sel;
extern int r_use[20];
