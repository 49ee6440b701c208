// The shipped region's highways near "KSBD", drawn by the whole simulator as a fresh
// installation has it, with the road vectors and cars on from the start: over the I-10 east of
// the I-215 at 60 m by day and over the I-215 north of the field at 300 m at dusk, looking along
// the road the data puts there, the strip and its traffic are drawn from under the aircraft to
// the horizon. With VL_HIGHWAY_SHOT set to a folder the pictures are kept there for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/INITFLT.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"
#include "world/GROUND_Y.h"

namespace {

struct highway_shot {
	const char* name;
	double lat, lon;  // near the road; the aircraft is put over the nearest road record
	float agl, hour;
};

const highway_shot shots[] = {
    {"highway_i10_60m_noon", 34.0594, -117.2635, 60.0f, 12.0f},
    {"highway_i215_300m_dusk", 34.15, -117.35, 300.0f, 17.9f},
};

// The middle of the nearest road record to (x, z) that starts a segment, and its heading;
// false when the region holds none within 1 km.
bool over_road(double* x, double* z, float* psi)
{
	float best = 1000.0f * 1000.0f;
	bool found = false;
	for (int i = 0; i < REGION_IDIM; i++)
		for (int j = 0; j < REGION_JDIM; j++)
			for (const vec_lin_struct& r : buc[i][j].vec_roads) {
				float dx = r.data[0] - (float)*x, dz = r.data[2] - (float)*z;
				if (!(r.data[8] > 0.0f) || !(dx * dx + dz * dz < best)) continue;
				best = dx * dx + dz * dz;
				found = true;
				*psi = r.data[6];
				*x = 0.5 * (r.data[0] + r.data[3]);
				*z = 0.5 * (r.data[2] + r.data[5]);
			}
	return found;
}

// Pixels that differ by more than 30 levels between two pictures.
int differing(const rgb_picture& a, const rgb_picture& b)
{
	int n = 0;
	for (size_t k = 0; k + 2 < a.rgb.size() && k + 2 < b.rgb.size(); k += 3)
		n += std::abs(a.rgb[k] - b.rgb[k]) + std::abs(a.rgb[k + 1] - b.rgb[k + 1]) + std::abs(a.rgb[k + 2] - b.rgb[k + 2]) > 30;
	return n;
}

void shots_in_child()
{
	DS_start();
	ren.view_menu_TYPE = 1525;  // the forward view without the panel
	// A fresh installation draws the roads and their traffic: the pictures are a new user's.
	EXPECT_EQ(stg.drawvectors, 1) << "roads are not drawn at the start values";
	EXPECT_EQ(stg.drawcars, 1) << "no traffic at the start values";
	mnw.paused = 1;             // held where it is put
	for (const highway_shot& s : shots) {
		DS_solar_time(s.hour);
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, s.lat, s.lon, 0.0);
		float psi = 0.0f;
		ASSERT_TRUE(over_road(&x, &z, &psi)) << s.name << ": road records near the highway";
		float vx, vy, vz;
		int ci, cj;
		float ground = find_local_y((float)x, (float)z, &vx, &vy, &vz, &ci, &cj, 1);
		DS_put_aircraft(DS_place{x, ground + s.agl, z, psi});
		flt[0].the = -15.0f;  // looking down the road
		INITFLT_quaternion_from_angles();
		DS_frames(30, 0.05f);
		rgb_picture with;
		with.rgb = DS_read_rgb(&with.w, &with.h);
		int cars = ren.car_size;
		stg.drawvectors = stg.drawcars = 0;
		DS_frames(2, 0.05f);
		rgb_picture without;
		without.rgb = DS_read_rgb(&without.w, &without.h);
		stg.drawvectors = stg.drawcars = 1;
		ASSERT_TRUE(write_png(std::string(s.name) + ".png", with));
		// The strip runs from the bottom of the view to the horizon, down its middle.
		int n = differing(with, without);
		std::printf("%s: %d pixels are the road's, %d cars\n", s.name, n, cars);
		EXPECT_GT(n, with.w * with.h / 40) << s.name << ": the highway strip";
		int middle_rows = 0;
		for (int row : {with.h - 20, with.h * 3 / 4, with.h / 2})
			for (int col = with.w / 2 - 8; col <= with.w / 2 + 8; col++) {
				const unsigned char *a = with.at(col, row), *b = without.at(col, row);
				middle_rows += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
			}
		EXPECT_GT(middle_rows, 30) << s.name << ": the strip under the middle of the view";
		EXPECT_GT(cars, 0) << s.name << ": traffic on the highways in view";
	}
}

}  // namespace

TEST(Highways, DrawnWhereTheRoadDataPutsThemByDayAndAtDusk)
{
	if (DS_is_child()) {
		shots_in_child();
		return;
	}
	std::string dir = DS_make_installation("highways");
	EXPECT_EQ(DS_run_test_copy(dir, "Highways.DrawnWhereTheRoadDataPutsThemByDayAndAtDusk"), 0) << dir;
	if (const char* to = std::getenv("VL_HIGHWAY_SHOT"))
		for (const highway_shot& s : shots) {
			rgb_picture p;
			if (read_png(dir + s.name + ".png", &p)) write_png(std::string(to) + "/" + s.name + ".png", p);
		}
	DS_remove_installation(dir);
}
