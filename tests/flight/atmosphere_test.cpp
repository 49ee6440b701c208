// The standard atmosphere of the Earth and Mars and the air at the user's aircraft.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_planet_limits.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

struct Atmosphere : ::testing::Test {
	void SetUp() override { fh::reset_world(); }
};

// The 1976 standard atmosphere up to 20 km (geometric height): temperature K and density.
double std_T(double h)
{
	double H = 6356766.0 * h / (6356766.0 + h);  // geopotential height
	return H < 11000.0 ? 288.15 - 0.0065 * H : 216.65;
}
double std_rho(double h)
{
	double H = 6356766.0 * h / (6356766.0 + h);
	const double g0 = 9.80665, R = 287.053;
	double p = H < 11000.0 ? 101325.0 * pow(std_T(h) / 288.15, g0 / (0.0065 * R))
	                       : 22632.1 * exp(-g0 * (H - 11000.0) / (R * 216.65));
	return p / (R * std_T(h));
}

TEST_F(Atmosphere, EarthTablePointsAreExactAfterConversion)
{
	const float ft[] = {0, 10000, 30000, 60000, 100000, 212000, 300000};
	const float slug[] = {0.0023769f, 0.001756f, 0.0008907f, 0.0002256f, 3.211e-05f, 4e-07f, 2e-08f};
	for (int k = 0; k < 7; k++)
		EXPECT_FLOAT_EQ(find_standard_rho(0, ft[k] * con.fttomtrs), slug[k] * con.endtomed) << ft[k];
	EXPECT_EQ(find_standard_rho(0, 395000 * con.fttomtrs + 1), 0.0f);
	// 5000 ft: halfway between the 0 and 10000 ft entries.
	EXPECT_FLOAT_EQ(find_standard_rho(0, 5000 * con.fttomtrs),
	                0.5f * (0.0023769f + 0.001756f) * con.endtomed);
}

TEST_F(Atmosphere, EarthAgreesWithTheStandardUpTo20km)
{
	for (int k = 0; k <= 6; k++) {  // the table's points up to 60000 ft
		float h = 10000.0f * k * con.fttomtrs;
		EXPECT_NEAR(find_standard_rho(0, h) / std_rho(h), 1.0, 0.01) << h;
	}
	for (float h = 0; h <= 20000; h += 500) {
		flt[0].dob_ele = h;
		ATMO_air_at_aircraft();
		EXPECT_NEAR(con.lcl_T_cel + 273.15, std_T(h), 0.5) << h;
		EXPECT_NEAR(con.lcl_a / sqrt(1.4 * 287.053 * std_T(h)), 1.0, 0.003) << h;
	}
}

// Between the table's points the density is interpolated: it stays within 3 % of the standard
// every 250 m up to 20 km. The straight-line interpolation runs above the curve between
// entries; the largest departure, 2.8 %, is at 20 km, between the 60,000 and 100,000 ft entries.
TEST_F(Atmosphere, EarthDensityBetweenTheTablePointsFollowsTheStandard)
{
	float worst = 0.0f, worst_h = 0.0f;
	for (float h = 250.0f; h <= 20000.0f; h += 250.0f) {
		float off = (float)fabs(find_standard_rho(0, h) / std_rho(h) - 1.0);
		EXPECT_LT(off, 0.03f) << h << " m";
		if (off > worst) worst = off, worst_h = h;
	}
	EXPECT_GT(worst, 0.02f) << "the interpolation departs most at " << worst_h << " m";
}

TEST_F(Atmosphere, TemperatureFollowsTheDay)
{
	EXPECT_FLOAT_EQ(find_temp_cel(11019), -56.5f);
	EXPECT_FLOAT_EQ(find_temp_cel(25000), -56.5f);
	EXPECT_FLOAT_EQ(find_temp_cel(100000), -92.5f);
	EXPECT_GT(find_temp_cel(-500), 15.0f);
	con.sl_T_cel = 25.0f;
	EXPECT_FLOAT_EQ(find_temp_cel(20000), -46.5f);
	env.planet = 7;
	EXPECT_EQ(find_temp_cel(0), 0.0f);
	EXPECT_EQ(find_current_rho_rat(), 1.0f);
}

TEST_F(Atmosphere, Mars)
{
	fh::reset_world(1);
	EXPECT_FLOAT_EQ(find_standard_rho(1, 0), 0.01505f);
	EXPECT_FLOAT_EQ(find_standard_rho(1, -30000), 0.074f);
	EXPECT_EQ(find_standard_rho(1, 60000), 0.0f);
	con.sl_T_cel = -60.15f;
	EXPECT_FLOAT_EQ(find_temp_cel(4999), -60.15f);
	EXPECT_FLOAT_EQ(find_temp_cel(50000), -131.15f);
}

TEST_F(Atmosphere, AirAtTheAircraft)
{
	flt_struct& f = flt[0];
	f.dob_y = 1000.0;
	f.dob_ele = 0.0;
	ATMO_air_at_aircraft();
	EXPECT_FLOAT_EQ(con.lcl_g, con.planet_mu / sqr(con.planet_rad + 1000.0f));
	EXPECT_NEAR(con.lcl_r_met, 1.225f, 0.002f);
	EXPECT_NEAR(con.lcl_sig, 1.0f, 0.002f);
	EXPECT_NEAR(con.lcl_P_pas, 101325.0f, 150.0f);
	EXPECT_FLOAT_EQ(con.lcl_T_cel_total, con.lcl_T_cel);

	f.AV_msc = con.lcl_a;  // Mach 1
	ATMO_air_at_aircraft();
	EXPECT_FLOAT_EQ(con.lcl_T_cel_total + 273.15f, 1.2f * (con.lcl_T_cel + 273.15f));

	// A colder, higher-pressure day is denser.
	con.sl_T_cel = 5.0f;
	ATMO_air_at_aircraft();
	EXPECT_GT(con.lcl_sig, 1.03f);
}

// On the coldest sea-level day the planet window allows, the air aloft stays above absolute zero:
// never a negative pressure, and a sound speed, on the Earth and on Mars.
TEST_F(Atmosphere, TheColdestDayKeepsTheAirAboveAbsoluteZeroAtEveryHeight)
{
	for (int planet : {0, 1}) {
		fh::reset_world();
		env.planet = planet;
		con.sl_T_cel = PLANET_T_MIN_CEL;
		for (float h : {-400.0f, 0.0f, 5000.0f, 11019.0f, 20000.0f, 40000.0f, 80000.0f}) {
			flt[0].dob_ele = h;
			flt[0].dob_y = h;
			flt[0].AV_msc = 100.0f;
			ATMO_air_at_aircraft();
			EXPECT_GT(con.lcl_T_cel + 273.15f, 0.0f) << "planet " << planet << " at " << h << " m";
			EXPECT_GE(con.lcl_P_pas, 0.0f) << "planet " << planet << " at " << h << " m";
			EXPECT_GT(con.lcl_a, 0.0f) << "planet " << planet << " at " << h << " m";
			EXPECT_TRUE(std::isfinite(con.lcl_T_cel_total)) << "planet " << planet << " at " << h << " m";
		}
	}
}

TEST_F(Atmosphere, SeaWaves)
{
	atm.wave_height = 1.0f;
	atm.wave_length_to_height = 10.0f;
	ATMO_air_at_aircraft();
	EXPECT_FLOAT_EQ(atm.wave_length, 10.0f);
	EXPECT_NEAR(atm.wave_speed * con.msctokts, 7.68f, 0.01f);
}

}  // namespace
