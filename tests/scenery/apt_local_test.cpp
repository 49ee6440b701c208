// Local coordinates of the region and the four-cornered area test of the airport module.
#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "scenery/APT_LOCAL.h"

namespace {

class Local : public ::testing::Test {
protected:
	void SetUp() override
	{
		con.planet_rad = 6378145.0f;
		con.degtorad = 0.017453292519943278f;
		con.radtodeg = 57.29577951308238f;
		env.planet = 0;
		env.lat_sou = 33.0f;  // region centre 34 N, 116.5 W
		env.lon_wes = -118.0f;
	}
};

TEST_F(Local, CentreAndHeightsAboveIt)
{
	float x, y, z;
	xyz_with_latlonel(&x, &y, &z, 34.0, -116.5, 0.0);
	EXPECT_NEAR(x, 0.0f, 1e-3f);
	EXPECT_NEAR(y, 0.0f, 1e-3f);
	EXPECT_NEAR(z, 0.0f, 1e-3f);
	xyz_with_latlonel(&x, &y, &z, 34.0, -116.5, 100.0);
	EXPECT_NEAR(y, 100.0f, 1e-3f);
}

TEST_F(Local, NorthIsMinusZAndTheGroundDropsWithCurvature)
{
	float x, y, z;
	xyz_with_latlonel(&x, &y, &z, 34.01, -116.5, 0.0);
	EXPECT_NEAR(x, 0.0f, 1e-3f);
	EXPECT_NEAR(z, -1113.20f, 0.01f);
	EXPECT_NEAR(y, -0.097f, 0.001f);
}

TEST_F(Local, EastOnTheParallelBendsDownAndTowardsThePole)
{
	env.lat_sou = 40.0f;  // centre at 41 N
	float x, y, z;
	xyz_with_latlonel(&x, &y, &z, 41.0, -116.49, 0.0);
	EXPECT_NEAR(x, 840.1f, 0.1f);
	EXPECT_NEAR(y, -0.055f, 0.001f);
	EXPECT_NEAR(z, -0.048f, 0.001f);
}

TEST_F(Local, InverseReturnsThePointIncludingAcrossTheDateLine)
{
	struct {
		double lat, lon, ele;
		float lon_lo, lon_hi;
	} cases[] = {{34.3, -116.9, 450.0, -180, 180}, {33.2, -117.7, -20.0, -180, 180}};
	for (auto& c : cases) {
		float x, y, z, lat, lon, ele;
		xyz_with_latlonel(&x, &y, &z, c.lat, c.lon, c.ele);
		latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
		EXPECT_NEAR(lat, c.lat, 1e-4);
		EXPECT_NEAR(lon, c.lon, 1e-4);
		EXPECT_NEAR(ele, c.ele, 0.05);
	}
	env.lon_wes = 178.0f;  // centre at 179.5 E: a point at 179.8 W lies east of it
	float x, y, z, lat, lon, ele;
	xyz_with_latlonel(&x, &y, &z, 34.0, -179.8, 0.0);
	EXPECT_GT(x, 0.0f);
	latlonel_with_xyz(&lat, &lon, &ele, x, y, z);
	EXPECT_GE(lon, -180.0f);
	EXPECT_LE(lon, 180.0f);
	EXPECT_NEAR(lon, -179.8f, 1e-4f);
}

TEST(InsideCwRegVecs, TheSquareClockwiseCounterClockwiseAndDegenerate)
{
	// (x, y, z) corners of the square 0..10 in x and z, clockwise on a north-up map (z south).
	const float a[3] = {0, 0, 10}, b[3] = {0, 0, 0}, c[3] = {10, 0, 0}, d[3] = {10, 0, 10};
	struct {
		float x, z, dis;
		char in;
	} cases[] = {{5, 5, 0, 1}, {10.5f, 5, 0, 0}, {10.5f, 5, 1, 1}, {5, -0.5f, 0, 0}, {5, -0.5f, 1, 1},
	             {-3, 5, 1, 0}, {5, 10, 0, 0}, {9.9f, 9.9f, 0, 1}};
	for (auto& k : cases)
		EXPECT_EQ(inside_cw_reg_vecs(a, b, c, d, k.x, k.z, k.dis), k.in) << k.x << "," << k.z << " dis " << k.dis;
	// Counter-clockwise corners make every interior point fail.
	EXPECT_EQ(inside_cw_reg_vecs(d, c, b, a, 5, 5, 0), 0);
	// A repeated corner (an edge of no length) contains nothing.
	EXPECT_EQ(inside_cw_reg_vecs(a, a, c, d, 5, 5, 0), 0);
}

}  // namespace
