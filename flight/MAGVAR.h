// Magnetic variation at the aircraft, from the table of the Earth's field that the build
// makes (one value every 5 degrees).
#pragma once

// Degrees positive west; row 0 at 90° south, column 0 at 180° west (column 72 the same meridian).
extern float raw_mag_var[37][73];

// Magnetic variation at a latitude and longitude (degrees), positive west: magnetic bearing =
// true bearing + variation. Bilinear within the table's cell, extrapolated past its edges;
// 0 on Mars (planet 1).
float mag_var_at(float lat, float lon, int planet);
