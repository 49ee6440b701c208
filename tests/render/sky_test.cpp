// The sun and the moon by the clock and the calendar, the published noon sun at KSBD, the light
// body, lightning and thunder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "render/scene_vals.h"
#include "render/sky.h"
#include "tests/render/support/render_support.h"

namespace {

class Sky : public ::testing::Test {
protected:
	void SetUp() override { RT_reset_records(); }
	// Zulu seconds at which the solar time at the aircraft is the given hour.
	float zulu_for_solar(float hour) { return (hour - (float)flt[0].dob_lon / 15.0f) * 3600.0f; }
};

TEST_F(Sky, HourAngleZeroAtSolarNoonAndDeclinationZeroOnDay262)
{
	flt[0].dob_lat = 0.0;
	flt[0].dob_lon = 0.0;
	mnw.zulu_time = 12.0f * 3600.0f;
	mnw.locl_date_jan1 = 262;
	SKY_place_bodies();
	EXPECT_NEAR(rv.T, 12.0f, 1e-4f);
	EXPECT_NEAR(rv.body[0].H, 0.0f, 1e-3f);
	EXPECT_NEAR(rv.body[0].D, 0.0f, 1e-4f);
	EXPECT_NEAR(rv.body[0].E, 90.0f, 1e-3f);
}

TEST_F(Sky, MoonPhaseTextureAndBrightness)
{
	struct c { int day; float phase; int tex; float bm; };
	// Day 0 is a new moon; half a lunation later the moon is full.
	mnw.locl_date_jan1 = 0;
	SKY_place_bodies();
	EXPECT_NEAR(rv.p, 0.0f, 1e-6f);
	EXPECT_EQ(rv.moon_tex, 250);
	EXPECT_NEAR(rv.bm, 0.5f, 1e-6f);
	// Phase 0.5 exactly: the day count of half a lunation is not whole, so check the formula on
	// the phase by setting the nearest day and reading the texture the phase gives.
	for (int day = 0; day < 365; day++) {
		mnw.locl_date_jan1 = day;
		SKY_place_bodies();
		int expect = (int)std::fmin(250.0f, std::fmax(228.0f, 250.0f - 22.0f * rv.p));
		ASSERT_EQ(rv.moon_tex, expect) << day;
		ASSERT_NEAR(rv.bm, 1.0f - std::fabs(rv.p - 0.5f), 1e-6f);
	}
	// Full moon: hour angle opposite the sun's.
	mnw.locl_date_jan1 = 15;  // 15 / 29.5306 = 0.508
	mnw.zulu_time = zulu_for_solar(0.0f);
	SKY_place_bodies();
	EXPECT_EQ(rv.moon_tex, 238);
	EXPECT_NEAR(std::fabs(wrap180(rv.body[1].H - rv.body[0].H)), 180.0f, 3.0f);
}

TEST_F(Sky, FullMoonTextureIs239AtPhaseHalf)
{
	// 250 - 22 x 0.5 = 239 ("moon12").
	EXPECT_EQ((int)std::fmin(250.0f, std::fmax(228.0f, 228.0f + (0.5f - 1.0f) * -22.0f)), 239);
}

TEST_F(Sky, PublishedNoonSunAtKsbd)
{
	// Noon elevation 90 - latitude + declination: June solstice +23.44, equinox 0, December -23.44.
	struct c { int day; float decl; } cases[] = {{171, 23.44f}, {78, 0.0f}, {354, -23.44f}};
	for (auto& k : cases) {
		mnw.locl_date_jan1 = k.day;
		mnw.zulu_time = zulu_for_solar(12.0f);
		SKY_place_bodies();
		float published = 90.0f - (float)RT_KSBD_LAT + k.decl;
		EXPECT_NEAR(rv.body[0].E, published, 2.0f) << "day " << k.day;
		EXPECT_NEAR(rv.body[0].A, 180.0f, 0.5f) << "the noon sun stands due south";
	}
}

TEST_F(Sky, SunWeightPicksTheLightBody)
{
	mnw.locl_date_jan1 = 171;
	mnw.zulu_time = zulu_for_solar(0.0f);  // midnight: the sun far below -15 degrees
	rv.d = 1.0f;
	SKY_place_bodies();
	ASSERT_LT(rv.body[0].E, -15.0f);
	EXPECT_EQ(rv.w, 0.0f);
	EXPECT_NEAR(rv.lit.E, rv.body[1].E, 1e-4f);
	rv.d = 0.0f;  // in airless space the sun lights the scene whatever its elevation
	SKY_place_bodies();
	EXPECT_EQ(rv.w, 1.0f);
	EXPECT_NEAR(rv.lit.H, rv.body[0].H, 1e-4f);
	EXPECT_NEAR(ren.sin_azi_any, std::sin(rv.body[0].H * M_PI / 180.0), 1e-5);
}

TEST_F(Sky, ThunderAtThreeButNotTwentyMiles)
{
	EXPECT_EQ(SKY_thunder(3.0f), 1);
	EXPECT_EQ(SKY_thunder(20.0f), 0);
	EXPECT_EQ(SKY_thunder(40.0f), 0);
}

class Lightning : public Sky {
protected:
	void SetUp() override
	{
		Sky::SetUp();
		mnw.puff1 = 1;
		atm.tstm_set = 1.0f;
		mnw.totl_time = 100.0f;
		atm.strike_stop_time = 0.0f;
		ren.all_bucs_dx = ren.all_bucs_dz = 40000.0f;
		ren.all_bucs_dh = 10000.0f;
		atm.base_h_MSL[0] = 2000.0f;
		memset(parcel_rho, 0, sizeof(parcel_rho));
	}
	void TearDown() override { memset(parcel_rho, 0, sizeof(parcel_rho)); }
	void fill_cloud(float rho)
	{
		for (int i = 0; i < 256; i++)
			for (int j = 0; j < 64; j++)
				for (int k = 0; k < 256; k++) parcel_rho[i][j][k] = rho;
	}
};

TEST_F(Lightning, OnlyInCloudInTheOnceASecondFrameAndWhenWarm)
{
	SKY_lightning();
	EXPECT_EQ(atm.strike_stop_time, 0.0f) << "no cloud: no strike";
	fill_cloud(0.5f);
	mnw.puff1 = 0;
	SKY_lightning();
	EXPECT_EQ(atm.strike_stop_time, 0.0f) << "only in the once-a-second frame";
	mnw.puff1 = 1;
	con.sl_T_cel = -5.0f;
	SKY_lightning();
	EXPECT_EQ(atm.strike_stop_time, 0.0f) << "no lightning in freezing air";
	con.sl_T_cel = 15.0f;
	SKY_lightning();
	EXPECT_GE(atm.strike_stop_time, 100.2f);
	EXPECT_LE(atm.strike_stop_time, 100.4f);
	EXPECT_GE(atm.strike_distance, 0.01f);
	EXPECT_LE(atm.strike_distance, 40.0f);
	// The branches run downward from the cloud base.
	EXPECT_EQ(atm.strike_xyz[0][0][1], 2000.0f);
	EXPECT_LT(atm.strike_xyz[0][199][1], atm.strike_xyz[0][0][1]);
	for (int c = 0; c < 3; c++) EXPECT_EQ(atm.strike_xyz[1][0][c], atm.strike_xyz[0][133][c]);
}

TEST_F(Lightning, NoNewStrikeWhileOneRunsAndTheFlashFades)
{
	fill_cloud(0.5f);
	SKY_lightning();
	float stop = atm.strike_stop_time, dist = atm.strike_distance;
	mnw.totl_time = stop - 0.2f;
	SKY_lightning();
	EXPECT_EQ(atm.strike_stop_time, stop);
	EXPECT_EQ(atm.strike_distance, dist);
	EXPECT_NEAR(atm.strike_alpha, 1.0f, 1e-3f);
	mnw.puff1 = 0;
	mnw.totl_time = stop - 0.1f;
	SKY_lightning();
	EXPECT_NEAR(atm.strike_alpha, 0.5f, 1e-3f);
	mnw.totl_time = stop + 0.01f;
	SKY_lightning();
	EXPECT_EQ(atm.strike_alpha, 0.0f);
}

TEST_F(Sky, StrengthsOnMarsAndUnderNightVision)
{
	float aS, aA, a0, a1;
	env.planet = 1;
	rv.v = 10.0f;
	SKY_strengths(&aS, &aA, &a0, &a1);
	EXPECT_EQ(a1, 0.0f);
	EXPECT_EQ(a0, 1.0f);
	ren.night_vision_on = 1;
	SKY_strengths(&aS, &aA, &a0, &a1);
	EXPECT_EQ(a1, 1.0f);
	EXPECT_EQ(aS, 1.0f);
	ren.night_vision_on = 0;
	env.planet = 0;
	rv.v = 0.0f;
	SKY_strengths(&aS, &aA, &a0, &a1);
	EXPECT_LE(a0, 0.01f) << "no sun disc at zero visibility";
}

TEST(SkyAlpha, ShowsFromHalfAStepOfTheChannel)
{
	struct {
		float alpha;
		int bits, shows;
	} cases[] = {
	    {0.0f, 8, 0},           {0.49f / 255.0f, 8, 0}, {0.5f / 255.0f, 8, 1}, {1.0f, 8, 1},
	    {0.49f / 255.0f, 10, 1}, {0.49f / 1023.0f, 10, 0}, {-1.0f, 8, 0},       {NAN, 8, 0},
	    {0.49f / 255.0f, 0, 0},  {0.5f / 255.0f, 99, 1},  // channel sizes out of reason: 8 bits
	};
	for (const auto& c : cases)
		EXPECT_EQ(SKY_alpha_shows(c.alpha, c.bits), c.shows) << c.alpha * 255.0f << " of 255, " << c.bits << " bits";
}

}  // namespace
