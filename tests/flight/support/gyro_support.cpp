// The region-curvature turn the gyro tests need, as the world rendering defines it; weak, so
// the rendering library's own definition wins once it is linked.
#include <cmath>

#include "framework/hl_types.h"
#include "render/pan_zoom.h"

__attribute__((weak)) void axis_shift_to_quat(float dlat, float dlon, float q[4])
{
	const double d2r = M_PI / 180.0;
	double lat_c = env.planet == 1 ? env.lat_sou + 2.5 : env.lat_sou + 1.0;
	double lat = lat_c - dlat;
	double hl = dlon * 0.5 * d2r, ht = dlat * 0.5 * d2r, hs = (lat_c + lat) * 0.5 * d2r;
	q[0] = (float)(cos(hl) * cos(ht));
	q[1] = (float)(-sin(hl) * cos(hs));
	q[2] = (float)(cos(hl) * sin(ht));
	q[3] = (float)(sin(hl) * sin(hs));
}
