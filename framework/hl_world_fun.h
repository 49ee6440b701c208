// World utility functions shared by the simulation, the scenery and the shell: the clock,
// profile marks, the float sanity test, the wind layers, the blink value, region tests,
// land-use textures, runway lights codes and custom scenery file paths.
#pragma once
#include <string>

using std::string;

// Seconds of the program's clock.
float time_sec();
// Appends one profile mark (label and thousands of counter ticks since the last mark) to
// "Error.out" while no setting window is open; end_of_line closes the frame's line.
void profile_chart(string label, int end_of_line);
// 1 when x is NaN, infinite or of magnitude 1e10 or more.
int check_nan(float x);
// Moves the three wind layers of atm towards fresh random weather by blend (0 keeps, 1
// replaces); fifteen draws of the generator on every call.
void assign_wind_tbl(float blend);
// Wind at an altitude in metres, interpolated between the three layers of atm.
void get_wind(float alt, float* spd, float* dir, float* shear_spd, float* shear_dir, float* turb);
// Blink value 0..1 of the simulated time plus phase seconds; 1 in the companion programs.
float pulse(float phase);
// Degrees between true north at the point and the loaded region's north.
float z_north_os(float lat, float lon);
// 1 when the local point lies within the loaded region's bounds.
int ret_xz_inreg(float x, float z);
// 1 when the latitude and longitude lie within the loaded region.
int ret_latlon_inreg(float lat, float lon);
// Terrain texture of a land-use code; codes above 96 are custom textures and stay.
int landuse_to_tex(int code);
// Splits a runway lights code into the three light kinds of each end (two entries each).
void code_to_lgts(int* kind_a, int* kind_b, int* kind_c, int code);
// 1 when the user has chosen a custom scenery folder.
int has_cus_scene();
// Custom object (kind 5) or texture (kind 18) file: short name to full ':' path (to_path) or back.
void rel_abs_custom_file_path(int kind, string* name, string* path, int to_path);

// Quaternion (scalar first) between the level frame at a point and at the region centre;
// dlat, dlon: centre minus point, degrees.
void axis_shift_to_quat(float dlat, float dlon, float q[4]);
