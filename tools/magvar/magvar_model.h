// The geomagnetic main field by spherical harmonics, enough to tell the magnetic variation
// (declination) at the Earth's surface for the simulator's table.
#pragma once

#define MAGVAR_DEGREE 10
#define MAGVAR_COEFFS 120  // g and h to degree 10

extern const double igrf_1995[MAGVAR_COEFFS];
extern const double igrf_2000[MAGVAR_COEFFS];

// The date of the shipped table, in years.
#define MAGVAR_EPOCH 1998.0

// Declination in degrees, east positive, on the WGS-84 ellipsoid at `lat`, `lon` (degrees) at
// `year` (between the two models, linearly).
double magvar_declination(double lat, double lon, double year);

// The table as the simulator holds it: 37 rows of 73 values, row 0 at 90° south, column 0 at
// 180° west, every 5°, in degrees positive west, rounded to tenths.
void magvar_table(float table[37][73], double year);
