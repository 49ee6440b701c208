// The magnetic variation table the build makes and its look-up at the aircraft.
#include <cmath>
#include <gtest/gtest.h>

#include "flight/MAGVAR.h"
#include "magvar_model.h"

TEST(MagneticVariation, TableHoldsTheKnownValues)
{
	struct Known {
		int lat, lon;
		float west;
	} known[] = {{40, -75, 12.5f}, {40, -120, -15.9f}, {50, 0, 3.1f}, {35, 140, 6.7f}, {0, 0, 7.5f}};
	for (const auto& k : known) {
		float entry = raw_mag_var[(k.lat + 90) / 5][(k.lon + 180) / 5];
		EXPECT_NEAR(entry, k.west, 0.5f) << k.lat << " " << k.lon;
		EXPECT_EQ(mag_var_at((float)k.lat, (float)k.lon, 0), entry) << "grid points read the table as it is";
	}
	// At the poles the variation turns with the meridian, 5° a column, opposite ways.
	const float south[3] = {-152.3f, -147.3f, -142.3f}, north[3] = {-152.0f, -157.0f, -162.0f};
	for (int c = 0; c < 3; c++) {
		EXPECT_NEAR(raw_mag_var[0][c], south[c], 0.5f) << c;
		EXPECT_NEAR(raw_mag_var[36][c], north[c], 0.5f) << c;
	}
	for (int r = 0; r < 37; r++) {
		EXPECT_NEAR(raw_mag_var[r][0], raw_mag_var[r][72], r == 0 || r == 36 ? 0.0f : 0.05f) << "180° W is 180° E, row " << r;
		for (int c = 0; c < 73; c++) ASSERT_LE(std::fabs(raw_mag_var[r][c]), 180.0f) << r << " " << c;
	}
}

TEST(MagneticVariation, LookUpInterpolatesWithinItsCell)
{
	// Halfway between four grid values is their mean; past the last row it extrapolates.
	float mid = (raw_mag_var[26][21] + raw_mag_var[27][21] + raw_mag_var[26][22] + raw_mag_var[27][22]) / 4.0f;
	EXPECT_NEAR(mag_var_at(42.5f, -72.5f, 0), mid, 1e-4f);
	EXPECT_NEAR(mag_var_at(90.0f, -180.0f, 0), raw_mag_var[36][0], 1e-3f);
	EXPECT_NEAR(mag_var_at(-90.0f, 175.0f, 0), raw_mag_var[0][71], 1e-3f);
	EXPECT_NEAR(mag_var_at(10.0f, 180.0f, 0), raw_mag_var[20][72], 1e-3f);
	EXPECT_EQ(mag_var_at(40.0f, -75.0f, 1), 0.0f) << "Mars has no variation";
}

TEST(MagneticVariation, LookUpFollowsTheFieldModelBetweenGridLines)
{
	// Scattered points over the inhabited latitudes, against the model the table was made from.
	unsigned s = 12345;
	auto next = [&s] { return (s = s * 1103515245u + 12345u) / 65536u % 32768u / 32768.0; };
	for (int i = 0; i < 400; i++) {
		double lat = -55.0 + 115.0 * next(), lon = -180.0 + 360.0 * next();
		double model = -magvar_declination(lat, lon, MAGVAR_EPOCH);
		EXPECT_NEAR(mag_var_at((float)lat, (float)lon, 0), model, 2.0) << lat << " " << lon;
	}
}
