// Trim on a straight flight path with the installed aircraft: once trimmed on a 3-degree descent
// at its approach speed, each flies it hands-off; an aircraft given no speed (or none that is a
// number) is not trimmed and keeps its state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "flight/FLTGRND.h"
#include "flight/FLT_trim.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

struct PathTrim : ::testing::Test {
	flt_struct& f = flt[0];
	void TearDown() override { ia::unload_installed(); }
	// The aircraft 300 m up at its reference speed, level, half flaps, engines at the flight
	// start's 75 %.
	bool in_the_air(const char* file)
	{
		if (!ia::load_installed(file)) return false;
		const veh_struct& v = veh[0];
		fh::place(0, 0, 300.0, 0, 0, 0, 0, v.V_ref_ms, v.gear_retract ? 0 : 1);
		GRND_reset();
		fh::engines_running();
		fh::instruments_ready();
		f.flap_rat = f.flap_rqst = 0.5f;
		return true;
	}
};

TEST_F(PathTrim, TrimmedOnTheGlidePathItFliesItHandsOff)
{
	struct {
		const char* file;
		float band_m;  // off the path after 30 s
	} cases[] = {{"Aircraft:General Aviation:172SP:172SP.acf", 5.0f},
	             {"Aircraft:Reviv Azoro:B747-400:B747-400.acf", 15.0f}};
	for (const auto& c : cases) {
		if (!in_the_air(c.file)) continue;
		ASSERT_EQ(FLT_trim_on_path(-3.0f), 1) << c.file;
		EXPECT_NEAR(f.v_path, -3.0f, 0.01f) << c.file;  // left on the path it was trimmed for
		float the0 = f.the, v0 = f.V_msc;
		double y0 = f.dob_y, z0 = f.dob_z;
		fh::run_seconds(30.0f);
		double path_y = y0 - (z0 - f.dob_z) * std::tan(3.0 * M_PI / 180.0);  // flying north
		EXPECT_NEAR(f.the, the0, 1.0f) << c.file;
		EXPECT_NEAR(f.V_msc, v0, 1.0f) << c.file;
		EXPECT_NEAR(f.dob_y, path_y, c.band_m) << c.file;
		ia::unload_installed();
	}
}

// The trim gives back the fuel its held frames burnt, the three tanks and their total, and
// keeps the mass and inertia those frames worked out: nothing past the tanks comes from the
// start (the start's mass here is one no frame would work out).
TEST_F(PathTrim, ATrimGivesBackTheFuelAndKeepsTheMassItFlewWith)
{
	if (!in_the_air("Aircraft:General Aviation:172SP:172SP.acf")) GTEST_SKIP() << "trainer not installed";
	const float fuel[3] = {30.0f, 20.0f, 0.0f};
	for (int t = 0; t < 3; t++) f.m_fuel[t] = fuel[t];
	f.m_fuel_total = fuel[0] + fuel[1] + fuel[2];
	f.m_total = f.Jxx_total = f.Jyy_total = f.Jzz_total = 1.0f;
	ASSERT_EQ(FLT_trim_on_path(-3.0f), 1);
	for (int t = 0; t < 3; t++) EXPECT_EQ(f.m_fuel[t], fuel[t]) << t;
	EXPECT_EQ(f.m_fuel_total, 50.0f);
	const veh_struct& v = veh[0];
	EXPECT_GT(f.m_total, v.m_empty);
	EXPECT_GT(f.Jxx_total, v.Jxx_unitmass * v.m_empty);  // the fuel's point masses come on top
	EXPECT_GT(f.Jyy_total, v.Jyy_unitmass * v.m_empty);
}

TEST_F(PathTrim, WithoutASpeedNothingIsTrimmedOrChanged)
{
	if (!in_the_air("Aircraft:General Aviation:172SP:172SP.acf")) GTEST_SKIP() << "trainer not installed";
	for (float speed : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
		f.vx = f.vy = 0.0f;
		f.vz = -speed;
		static flt_struct before;
		before = f;
		EXPECT_EQ(FLT_trim_on_path(-3.0f), 0) << speed;
		EXPECT_EQ(std::memcmp(&before, &f, sizeof f), 0) << speed;
	}
}

}  // namespace
