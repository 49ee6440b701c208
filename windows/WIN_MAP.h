// The local map windows: the plain map (16), the instructor's map (19) and an airport's map (23).
#pragma once
#include <string>

// Draws the map window open in mnw.top_win and applies this frame's click.
void manage_map();

// The fastest speed the placement field takes at an altitude (metres): the orbital speed, and
// in air denser than 1 % of sea level's no more than 1.5 Vne as true airspeed; knots.
float MAPW_speed_cap(float alt);
// The label of aircraft i's placement button from the language format: used as a number format
// only when it holds exactly one integer conversion, else the text and the number.
std::string MAPW_acf_label(const std::string& format, int i);
// The 30-column placement text sent to the master machine; a value too wide for its columns is
// held at the largest they show.
std::string MAPW_pmap_text(float lon, float lat, float psi, float alt, float v, int p);
// The approach profile's reference for airport apt: the runway end heading H nearest the
// heading psi and its touchdown point (local x, y, z); 0 when the airport has no usable runway
// (H is psi and the point the local origin then).
int MAPW_touchdown(int apt, float psi, float* H, double T[3]);
// Where the profile puts the touchdown point for a reference heading H: at the map's left side
// for headings 180 to 360 (distances growing to the right, sign +1), else at its right side.
float MAPW_profile_x0(float H, float* sign);
// The profile's height-line step in feet.
int MAPW_height_step();
