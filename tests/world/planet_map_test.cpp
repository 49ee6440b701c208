// The planet map sphere: its vertex pairs, halves, texture coordinates and poles.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_types.h"
#include "world/PLANET_MAP.h"

TEST(PlanetMap, TwoHalvesOfUnitSphereStripsWithTheirTextureColumns)
{
	CON_set_conversions();
	for (int half = 0; half < 2; half++)
		for (int i = 0; i < 180; i++)
			for (int k = 0; k < PLANET_MAP_PAIRS; k++) {
				float p[13];
				PLANET_MAP_pair(half, i, k, p);
				for (int v = 0; v < 2; v++) {
					const float* o = p + 3 + 5 * v;
					ASSERT_NEAR(o[0], k / 180.0f, 1e-6f) << half << " " << i << " " << k;
					ASSERT_NEAR(o[1], (i + v) / 180.0f, 1e-6f);
					ASSERT_NEAR(std::sqrt(o[2] * o[2] + o[3] * o[3] + o[4] * o[4]), 1.0f, 1e-5f);
				}
				ASSERT_EQ(p[0], p[5]);  // the normal is the first vertex
				ASSERT_EQ(p[1], p[6]);
				ASSERT_EQ(p[2], p[7]);
			}
	float p[13];
	// The south pole starts every strip at y -1, the north pole ends the last band at +1.
	PLANET_MAP_pair(0, 0, 37, p);
	EXPECT_FLOAT_EQ(p[6], -1.0f);
	PLANET_MAP_pair(1, 179, 12, p);
	EXPECT_FLOAT_EQ(p[11], 1.0f);
	// On the equator, longitude 90 lies on +z, 180 on +x (where the halves meet), 270 on -z.
	PLANET_MAP_pair(0, 90, 90, p);
	EXPECT_NEAR(p[5], 0.0f, 1e-6f);
	EXPECT_NEAR(p[7], 1.0f, 1e-6f);
	PLANET_MAP_pair(0, 90, 180, p);
	float end0[3] = {p[5], p[6], p[7]};
	EXPECT_NEAR(p[5], 1.0f, 1e-6f);
	EXPECT_FLOAT_EQ(p[3], 1.0f);  // last column of texture 386
	PLANET_MAP_pair(1, 90, 0, p);
	EXPECT_EQ(p[5], end0[0]);
	EXPECT_EQ(p[7], end0[2]);
	EXPECT_FLOAT_EQ(p[3], 0.0f);  // first column of texture 387
	PLANET_MAP_pair(1, 90, 90, p);
	EXPECT_NEAR(p[7], -1.0f, 1e-6f);
}
