// The standard atmosphere of the Earth and Mars, shifted by the day's sea-level temperature and
// pressure. Heights in metres above sea level, densities in kg/m^3, temperatures in deg C.
#pragma once

// Standard density at height h on planet 0 (Earth) or 1 (Mars); 0 above the table's top.
float find_standard_rho(int planet, float h);

// The day's temperature at height h on the current planet (env.planet); 0 on any other planet.
float find_temp_cel(float h);

// The day's sea-level density over the standard one; 1 on a planet other than Earth or Mars.
float find_current_rho_rat();

// The air at the user's aircraft for this frame, into con: gravity, temperature, density,
// pressure, density ratio, speed of sound and total temperature; and the sea waves' length
// and speed into atm. Run once per frame by the world work.
void ATMO_air_at_aircraft();
