// The ranges of the planet's physical constants of con: what the planet window lets a user set,
// and so what the general preferences may bring back. Beyond them the flight cannot be flown
// (a radius of metres puts every local position at another place of the globe, a gravity
// constant of 1e22 throws the aircraft into space, a temperature at absolute zero gives a
// negative pressure), so the preferences reader refuses a file holding one.
#pragma once

#define PLANET_MU_MAX 9.99999e14f       // gravitational parameter, m3/s2 (the field shows x10^14)
#define PLANET_RAD_MIN 1000.0f          // radius, metres (the field shows km, 1 at least)
#define PLANET_RAD_MAX 999999000.0f     // 999999 km
#define PLANET_MU_AIR_MAX 9.9999999f    // dynamic viscosity of the air
#define PLANET_RHO_WATER_MAX 9999.0f    // density of water, kg/m3
#define PLANET_T_MIN_CEL -272.0f        // sea-level temperature, degrees Celsius
#define PLANET_T_MAX_CEL 9999.0f
#define PLANET_P_MAX_PAS 99999999.0f    // sea-level pressure, pascals
#define PLANET_RHO_MIN 0.0001f          // sea-level air density, kg/m3
#define PLANET_RHO_MAX 9999.9999f
