// The planet sphere's points and normals in the region's local frame.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "support/region_support.h"
#include "world/INITNAV.h"
#include "world/PLANET_SPHERE.h"

namespace {

class Sphere : public RegionTest {};

TEST_F(Sphere, PointsFollowTheRegionAndNormalsPointOut)
{
	env.lat_sou = 34.0f;
	env.lon_wes = -118.0f;
	SP_compute_points();
	float R = con.planet_rad;
	// The region centre (35 N, 116.5 W) is the frame's origin; the nearest whole degree point
	// (35 N, 117 W) lies a little west of it on the surface.
	const float* p = planet_xyz[180 - 117][90 + 35];
	EXPECT_LT(p[0], 0.0f);
	EXPECT_NEAR(std::hypot(p[0], p[1] + R, p[2]), R, 2.0f);
	// Near the pole the edges are tiny but not zero: still a unit normal.
	float n[3];
	SP_normal(10, 0, n);
	EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0f, 1e-4f);
	// Edges of no length at all give (0, 1, 0).
	for (int k = 0; k < 3; k++) planet_xyz[11][0][k] = planet_xyz[10][1][k] = planet_xyz[10][0][k];
	SP_normal(10, 0, n);
	EXPECT_EQ(n[0], 0.0f);
	EXPECT_EQ(n[1], 1.0f);
	EXPECT_EQ(n[2], 0.0f);
	SP_compute_points();
	// Elsewhere the normal is a unit vector pointing away from the planet's centre.
	SP_normal(63, 125, n);
	EXPECT_NEAR(std::hypot(n[0], n[1], n[2]), 1.0f, 1e-5f);
	const float* q = planet_xyz[63][125];
	float out = n[0] * q[0] + n[1] * (q[1] + R) + n[2] * q[2];
	EXPECT_GT(out, 0.99f * R);
	// The last column of the eastern half takes its normal towards column 1, across the seam,
	// and so matches the first column of the western half.
	float seam[3], first[3];
	for (int j : {30, 90, 150}) {
		SP_normal(360, j, seam);
		SP_normal(0, j, first);
		for (int k = 0; k < 3; k++) EXPECT_NEAR(seam[k], first[k], 1e-4f) << j;
	}
}

// The points are computed a row and a column at a time; each must still be the per-point
// conversion's value, on both planets and with the region across the 180th meridian.
TEST_F(Sphere, PointsAreThePointConversionsValues)
{
	struct { int planet; float lat_sou, lon_wes; } cases[] = {{0, 34, -118}, {0, 9, 176.5f}, {1, -10, -20}};
	for (auto& c : cases) {
		set_planet_specs(c.planet);
		env.lat_sou = c.lat_sou;
		env.lon_wes = c.lon_wes;
		SP_compute_points();
		int wrong = 0;
		for (int i = 0; i <= 360; i++)
			for (int j = 0; j <= 180; j++) {
				double x, y, z;
				xdob_xyz_with_latlonel(&x, &y, &z, j - 90.0, i - 180.0, 0.0);
				const float* p = planet_xyz[i][j];
				if (p[0] != (float)x || p[1] != (float)y || p[2] != (float)z) wrong++;
			}
		EXPECT_EQ(wrong, 0) << c.planet << " " << c.lat_sou << " " << c.lon_wes;
	}
	set_planet_specs(0);
}

}  // namespace
