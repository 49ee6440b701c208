#include "framework/hl_snap_check.h"

#include <cmath>

static int within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

static int fail(const char** why, const char* what)
{
	if (why) *why = what;
	return 0;
}

int SNAP_values_sane(const snap_struct& s, const char** why)
{
	if (!within(s.lcl_tot_time[0], 0, 86400) || !within(s.lcl_tot_time[1], 0, SNAP_MAX_TOTAL_TIME))
		return fail(why, "a time that is not a number or out of range");
	if (!within(s.lat_lon_ele[0], -90, 90) || !within(s.lat_lon_ele[1], -180, 180) ||
	    !within(s.lat_lon_ele[2], SNAP_MIN_ELEVATION, 9999999))
		return fail(why, "a place that is not a number or off the globe");
	for (int i = 0; i < 3; i++)
		if (!within(s.pln_vel_angs[i], -1.0e4, 1.0e4) || !within(s.pln_vel_angs[3 + i], -3600, 3600))
			return fail(why, "a speed or turn rate that is not a number or out of range");
	for (int i = 6; i < 9; i++)
		if (!within(s.pln_vel_angs[i], -360, 360)) return fail(why, "an angle that is not a number or out of range");
	// Loads (kg) up to what the data rows take, 10 million pounds; the indicated speed and the
	// height above the ground within the data rows' ranges; the autopilot targets within a
	// billion.
	static const double lo[10] = {0, 0, 0, 0, 0, -5000, -2.0e4, -1.0e9, -1.0e9, -1.0e9};
	static const double hi[10] = {4.5e6, 4.5e6, 4.5e6, 4.5e6, 4.5e6, 5000, 1.0e6, 1.0e9, 1.0e9, 1.0e9};
	for (int i = 0; i < 10; i++)
		if (!within(s.hi_defs[i], lo[i], hi[i]))
			return fail(why, "a mass, speed or setting that is not a number or out of range");
	for (float v : s.boat_loc)
		if (!within(v, -1.0e6, 1.0e6)) return fail(why, "a ship's place that is not a number or out of range");
	return 1;
}
