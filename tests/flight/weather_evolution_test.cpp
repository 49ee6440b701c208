// The weather of every frame: wind at the aircraft, microbursts, drift and limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "flight/INTEG_acf.h"
#include "flight/WORLD_WEATHER.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "world/INITNAV.h"

class WeatherEvolution : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		set_planet_specs(0);
		atm = atm_struct{};
		ren.all_bucs_dx = ren.all_bucs_dz = 25600.0f;
		ren.all_bucs_dh = 6400.0f;
		ren.cld_buc_dx = ren.cld_buc_dz = 100.0f;
		ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
		std::memset(parcel_rho, 0, sizeof parcel_rho);
		env.mag_var = 0.0f;
		flt[0] = flt_struct{};
		flt[0].y_agl_mtr = 1000.0f;
		flt[0].dob_ele = 1000.0;
		atm.vis_rep = 20000.0f;
		for (int l = 0; l < 3; l++) atm.set_wind_alt_mtrs[l] = 1000.0f * (l + 1);
		mnw.prd_FM = 0.02f;
		mnw.totl_time = 0.0f;
		mnw.puff1 = 0;
		rand_state_ = SYS_rand_state();
		WORLD_weather_reset();
	}
	void TearDown() override
	{
		atm = atm_struct{};
		std::memset(parcel_rho, 0, sizeof parcel_rho);
		WORLD_weather_reset();
		SYS_rand_restore(rand_state_);
	}
	uint32_t rand_state_ = 0;
	void frames(int n)
	{
		for (int i = 0; i < n; i++) {
			mnw.totl_time += mnw.prd_FM;
			WORLD_weather_evolution();
		}
	}
	void steady(float dir, float kts)
	{
		for (int l = 0; l < 3; l++) atm.set_wind_dir_mag[l] = dir, atm.set_wind_spd_kts[l] = kts;
	}
};

TEST_F(WeatherEvolution, SteadyWindBlowsTheAirDownwind)
{
	steady(270.0f, 20.0f);
	frames(500);
	EXPECT_NEAR(atm.wind_X_msc, 10.29f, 0.02f) << "air from the west moves east";
	EXPECT_NEAR(atm.wind_Z_msc, 0.0f, 0.01f);
	EXPECT_NEAR(atm.wind_dir_true, 270.0f, 0.1f);
	EXPECT_NEAR(atm.wind_spd_msc, 10.29f, 0.02f);
	// Variation turns the magnetic direction into the true one.
	env.mag_var = 10.0f;
	frames(500);
	EXPECT_NEAR(atm.wind_dir_true, 260.0f, 0.1f);
}

TEST_F(WeatherEvolution, MicroburstsStartNearTheGroundAboutOnceAMinute)
{
	atm.burst_prob = 1.0f;
	struct Case {
		float agl;
		int lo, hi;
	} cases[] = {{200.0f, 55, 110}, {400.0f, 0, 0}};
	for (const auto& c : cases) {
		WORLD_weather_reset();
		atm.wind_X_msc = atm.wind_Y_msc = atm.wind_Z_msc = 0.0f;
		flt[0].y_agl_mtr = c.agl;
		int starts = 0;
		bool armed = true;  // calm since the last start
		for (int i = 0; i < 50 * 6000; i++) {  // 100 minutes at 50 frames a second
			frames(1);
			float w = std::fabs(atm.wind_X_msc) + std::fabs(atm.wind_Y_msc) + std::fabs(atm.wind_Z_msc);
			if (armed && w > 0.5f) starts++, armed = false;
			if (w < 0.05f) armed = true;
		}
		// Each lives 10 to 20 s and none starts meanwhile: about 80 in 100 minutes.
		EXPECT_GE(starts, c.lo) << c.agl;
		EXPECT_LE(starts, c.hi) << c.agl;
	}
}

TEST_F(WeatherEvolution, LimitsKeepTheLayersAndRatiosConsistent)
{
	atm.cld_type[0] = 2, atm.cld_type[1] = 5;
	atm.base_h_MSL[0] = 1000.0f, atm.tops_h_MSL[0] = 1500.0f;
	atm.base_h_MSL[1] = 1600.0f, atm.tops_h_MSL[1] = 5000.0f;
	atm.rain_set = 0.2f, atm.tstm_set = 0.6f;
	atm.vis_rep = 10.0f;
	frames(1);
	EXPECT_FLOAT_EQ(atm.tops_h_MSL[0], 1000.0f) << "a thin kind has no thickness";
	EXPECT_FLOAT_EQ(atm.base_h_MSL[1], 1500.0f + 914.4f) << "3,000 ft above the lower top as it stood";
	EXPECT_FLOAT_EQ(atm.rain_set, 0.6f) << "never less rain than storm";
	EXPECT_FLOAT_EQ(atm.vis_rep, 100.0f);
	EXPECT_EQ(atm.prim_layer, 1);
}

TEST_F(WeatherEvolution, WorseningAtAnExtremeBecomesARandomWalk)
{
	atm.rate_change = -1.0f;
	atm.cld_type[0] = 4;
	atm.rain_set = 0.9f;
	atm.tstm_set = 0.1f;
	float start = atm.rain_set;
	frames(5000);  // 100 s: growing steadily it would have reached 1
	EXPECT_LT(std::fabs(atm.rain_set - start), 0.05f);
}

TEST_F(WeatherEvolution, CloudAroundTheAircraftIsSampledAcrossTheFieldsEdge)
{
	// A dense cloud filling the last columns of the field; the aircraft just past its east edge
	// samples the first column (wrapped) and the edge cells.
	for (int i : {0, 1, 254, 255})
		for (int j = 0; j < 64; j++)
			for (int k = 0; k < 256; k++) parcel_rho[i][j][k] = 1.0f;
	flt[0].dob_x = 25600.0 * 255.5 / 255.0;
	flt[0].dob_z = -12800.0;
	con.lcl_T_cel = 10.0f;
	atm.cld_type[0] = 4;
	frames(1000);
	EXPECT_NEAR(atm.level_rat_amb, 1.0f, 0.01f);
	EXPECT_NEAR(atm.rain_rat_amb, 1.0f, 0.01f) << "warm air: rain";
	EXPECT_NEAR(atm.snow_rat_amb, 0.0f, 0.01f);
}

// Nothing else sets the air and the gravity at the aircraft in the running simulator: without
// this step of the frame's world work an aircraft weighs nothing and floats off its runway.
TEST_F(WeatherEvolution, TheFramesWorldWorkSetsGravityAndAirAtTheAircraft)
{
	con.lcl_g = 0.0f;
	con.lcl_r_met = 0.0f;
	flt[0].dob_y = 1000.0;
	WORLD_math_all_cases();
	EXPECT_NEAR(con.lcl_g, 9.80f * 6378145.0f * 6378145.0f / (6379145.0f * 6379145.0f), 0.01f);
	EXPECT_NEAR(con.lcl_r_met, 1.112f, 0.01f);  // standard air at 1,000 m
	EXPECT_NEAR(con.lcl_sig, con.lcl_r_met / 1.225f, 1e-5f);
}
