// Runway corners of the navigation database: the map view's runway outlines and airport labels.
#include "world/RWY_CORNERS.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_gl.h"

// Where an airport's runways fall on the map, for its name label.
static float map_ymin, map_xsum, map_vrts;

void plot_rwy_anchor_reset(float ymin, float xsum, float vrts)
{
	map_ymin = ymin;
	map_xsum = xsum;
	map_vrts = vrts;
}

void plot_rwy_anchor(float* ymin, float* xsum, float* vrts)
{
	*ymin = map_ymin;
	*xsum = map_xsum;
	*vrts = map_vrts;
}

void plot_build_rwy(int apt, int rwy, float lat[4], float lon[4], float ele[4], int draw)
{
	const vec_apt_struct& a = vec_apt[(size_t)apt];
	const vec_rwy_struct& r = a.rwy[(size_t)rwy];
	double X, Y, Z;
	xdob_xyz_with_latlonel(&X, &Y, &Z, r.lat, r.lon, a.h);
	float H = (r.psi_true + z_north_os(r.lat, r.lon)) * con.degtorad;
	// Blast pads in feet: near end before the decimal point, far end in four decimal places.
	float b1 = truncf(r.blast);
	float b2 = (r.blast - b1) * 10000.0f;
	b1 *= con.fttomtrs;
	b2 *= con.fttomtrs;
	// The simulator's airport reader turns length and width into metres; the scenery editor
	// keeps the file's feet, so that what it writes back is what it read.
	const float unit = app_kind == APP_VOLARIN ? 1.0f : con.fttomtrs;
	float w = r.width * unit * 0.5f;
	float L1 = r.len * unit * 0.5f + b1, L2 = r.len * unit * 0.5f + b2;
	const float dx[4] = {-w, w, -w, w};
	const float dz[4] = {L1, L1, -L2, -L2};
	float c = cosf(H), s = sinf(H);
	float mx[4], my[4];
	for (int k = 0; k < 4; k++) {
		double x = X + dx[k] * c - dz[k] * s;
		double z = Z + dx[k] * s + dz[k] * c;
		double la, lo, el;
		xdob_latlonel_with_xyz(&la, &lo, &el, x, Y, z);
		lat[k] = (float)la;
		lon[k] = (float)lo;
		ele[k] = (float)el;
		mx[k] = ((float)x - mnw.map_os_x) * mnw.map_pix_per_meter + mnw.map_x1_pix;
		my[k] = mnw.map_y1_pix - ((float)z - mnw.map_os_z) * mnw.map_pix_per_meter;
		if (my[k] < map_ymin) map_ymin = my[k];
		map_xsum += mx[k];
	}
	map_vrts += 4.0f;
	if (draw) {
		const int order[4] = {2, 3, 1, 0};
		for (int k : order) glVertex2f(mx[k] + mnw.win_x, my[k] + mnw.win_y);
	}
}
