/*
 * Blends the four table values around a position, first along latitude on two neighbouring
 * meridians, then along longitude between them.
 */
#include "flight/MAGVAR.h"

#include "framework/hl_math_fun.h"

float mag_var_at(float lat, float lon, int planet)
{
	if (planet == 1) return 0.0f;
	// Lower cell edge: 47 gives 8.9, rounds to 9, so 45; capping at 85 keeps i + 1 within row 36.
	int lo_lat = intlim(5 * intround(lat / 5.0f - 0.5f), -90, 85);
	int lo_lon = intlim(5 * intround(lon / 5.0f - 0.5f), -180, 175);
	int i = intlim(intround((float)(lo_lat + 90) / 5.0f), 0, 35);
	int j = intlim(intround((float)(lo_lon + 180) / 5.0f), 0, 71);
	float a = interp((float)lo_lat, raw_mag_var[i][j], (float)(lo_lat + 5), raw_mag_var[i + 1][j], lat, 1);
	float b = interp((float)lo_lat, raw_mag_var[i][j + 1], (float)(lo_lat + 5), raw_mag_var[i + 1][j + 1], lat, 1);
	return interp((float)lo_lon, a, (float)(lo_lon + 5), b, lon, 1);
}
