// The air velocity at a point: steady wind, drift, turbulence strength and thermals.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTUTIL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Wind : ::testing::Test {
	void SetUp() override
	{
		fh::reset_world();
		mnw.puff1 = 0;
	}
	// One advance without time passing: the strengths follow the state, the field stays.
	void advance_in_place()
	{
		float save = mnw.prd_FM, x, y, z;
		mnw.prd_FM = 0.0f;
		ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1);
		mnw.prd_FM = save;
	}
};

TEST_F(Wind, WithoutWeatherTheAirIsTheAircraftsOwnVelocityReversed)
{
	fh::place(0, 100, 500, -200, 30, 5, 10, 60, 0);
	flt[0].y_agl_mtr = 500;
	advance_in_place();
	float x, y, z;
	ret_wind_spds_wrl(123, 456, 789, &x, &y, &z, 0);
	EXPECT_EQ(x, 0.0f);
	EXPECT_EQ(y, 0.0f);
	EXPECT_EQ(z, 0.0f);
	ret_wind_spds_acf(3, -1, 7, &x, &y, &z, 0);
	EXPECT_NEAR(x, flt[0].vx_air_on_acf, 1e-4);
	EXPECT_NEAR(y, flt[0].vy_air_on_acf, 1e-4);
	EXPECT_NEAR(z, flt[0].vz_air_on_acf, 1e-4);
	EXPECT_NEAR(z, 60.0f, 1e-3);
}

TEST_F(Wind, DriftWrapsWithinAThousandMetres)
{
	float dx, dy, dz, x, y, z;
	ret_wind_drift(&dx, &dy, &dz);
	atm.wind_X_msc = (999.0f - dx) / mnw.prd_FM;
	ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1);
	ret_wind_drift(&dx, &dy, &dz);
	ASSERT_NEAR(dx, 999.0f, 1e-3);
	atm.wind_X_msc = 5.0f / mnw.prd_FM;
	ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1);
	ret_wind_drift(&dx, &dy, &dz);
	EXPECT_NEAR(dx, -996.0f, 1e-3);
}

// A wind no weather holds (a damaged file, a plug-in, a peer) moves the drift further than a
// step of 2000 m can bring back in single precision: the drift still lands within its range.
TEST_F(Wind, DriftEndsWithinRangeForAnyWind)
{
	const float huge[] = {1e30f, -1e30f, 3.4028235e38f, -3.4028235e38f, 1e12f, -7.5e9f};
	for (float v : huge) {
		SCOPED_TRACE(v);
		FLTUTIL_reset_air();
		atm.wind_X_msc = v, atm.wind_Y_msc = -v, atm.wind_Z_msc = v * 0.5f;
		float x, y, z, dx, dy, dz;
		ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 1);
		ret_wind_drift(&dx, &dy, &dz);
		for (float d : {dx, dy, dz}) EXPECT_TRUE(d >= -1000.0f && d <= 1000.0f) << d;
	}
	atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
}

TEST_F(Wind, CallsWithoutAdvanceChangeNothing)
{
	atm.level_rat_amb = 1.0f;
	atm.wind_X_msc = 7.0f;
	flt[0].y_agl_mtr = 50;
	float x1, y1, z1, x2, y2, z2, a, b, c;
	ret_wind_spds_wrl(10, 20, 30, &x1, &y1, &z1, 1);
	ret_wind_spds_wrl(10, 20, 30, &x1, &y1, &z1, 0);
	ret_wind_spds_wrl(-500, 80, 4000, &a, &b, &c, 0);
	ret_wind_spds_wrl(10, 20, 30, &x2, &y2, &z2, 0);
	EXPECT_EQ(x1, x2);
	EXPECT_EQ(y1, y2);
	EXPECT_EQ(z1, z2);
	EXPECT_NE(x1, 7.0f);  // the turbulence is there
}

TEST_F(Wind, TurbulenceIsHalvedNearTheGround)
{
	atm.level_rat_amb = 1.0f;
	atm.now_turb_inc = 3.0f;
	float x, y, z;
	flt[0].y_agl_mtr = 20;
	advance_in_place();
	ret_wind_spds_wrl(33, 44, 55, &x, &y, &z, 0);
	float at20 = x;
	flt[0].y_agl_mtr = 5;
	advance_in_place();
	ret_wind_spds_wrl(33, 44, 55, &x, &y, &z, 0);
	ASSERT_NE(at20, 0.0f);
	EXPECT_NEAR(x, 0.5f * at20, 1e-5);
}

TEST_F(Wind, ThermalsInNoCellOrEveryCell)
{
	atm.therm_vvi_fpm = 500.0f;
	atm.therm_alt_ft = 10000.0f;
	flt[0].y_agl_mtr = 100.0f;  // full strength from 100 m up
	flt[0].i = 37;
	flt[0].j = 91;
	float x, y, z;
	atm.therm_prt = 0.0f;
	advance_in_place();
	ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 0);
	EXPECT_EQ(y, 0.0f);
	atm.therm_prt = 1.0f;
	advance_in_place();
	ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 0);
	EXPECT_FLOAT_EQ(y, (randrat[(37 + 91) % 10000] + 0.5f) * 500.0f * con.fpmtomsc);
}

TEST_F(Wind, WindAgainstARisingSlopeLifts)
{
	atm.wind_X_msc = 10.0f;  // blowing east
	env.terrain_nrm[0] = -0.1f;  // ground rising to the east
	env.terrain_nrm[1] = 0.995f;
	flt[0].y_agl_mtr = 500.0f;
	advance_in_place();
	float x, y, z;
	ret_wind_spds_wrl(0, 0, 0, &x, &y, &z, 0);
	EXPECT_FLOAT_EQ(y, 10.0f * 0.1f * 0.5f);
}

}  // namespace
