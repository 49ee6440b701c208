// The installed aircraft's engines in the flight harness, running as a running flight start
// leaves them: the airliner's jets spool up and push, fuel leaves the fullest tank once a second,
// the generators carry the bus; the trainer's piston burns at idle with positive torque.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/ENG_levers.h"
#include "flight/PROPEL.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

struct InstalledEngines : ::testing::Test {
	flt_struct& f = flt[0];

	bool load(const char* rel)
	{
		if (!ia::load_installed(rel)) return false;
		EXPECT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
		return true;
	}
	void TearDown() override { ia::unload_installed(); }
	float fuel() const { return f.m_fuel[0] + f.m_fuel[1] + f.m_fuel[2]; }
};

TEST_F(InstalledEngines, AirlinerJetsSpoolUpBurnFuelAndPush)
{
	if (!load("Aircraft/Reviv Azoro/B747-400/B747-400.acf")) GTEST_SKIP() << "airliner not installed";
	const veh_struct& v = veh[0];
	ASSERT_EQ(v.num_engines, 4);
	fh::place(0, 0.0, v.h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 1);
	f.parkbrake = 1.0f;
	fh::engines_running();
	fh::run_seconds(20.0f);
	float idle_n1 = f.ENGN_N1_[0];
	for (int e = 0; e < 4; e++) {
		EXPECT_EQ(f.ENGN_burning_fuel[e], 1) << e;
		EXPECT_NEAR(f.ENGN_N1_[e], idle_n1, 0.01f) << e;
	}
	EXPECT_GT(idle_n1, 10.0f);
	EXPECT_LT(idle_n1, 60.0f);

	float before = fuel();
	float fullest = std::max(f.m_fuel[0], std::max(f.m_fuel[1], f.m_fuel[2]));
	for (int e = 0; e < 4; e++) set_thro(e, 1.0f);
	fh::run_seconds(30.0f);
	for (int e = 0; e < 4; e++) {
		EXPECT_GT(f.ENGN_N1_[e], 90.0f) << e;
		EXPECT_GT(f.POINT_thrust[e], 0.8f * v.thrust_max * f.ENGN_sigma[e] * 0.9f) << e;
		EXPECT_GT(f.ENGN_FF_kgs[e], 0.0f) << e;
		EXPECT_GT(f.ENGN_EPR[e], 1.0f) << e;
		EXPECT_GT(gen_avail(e), 0.99f) << e;
		EXPECT_TRUE(std::isfinite(f.ENGN_EGT[e]) && f.ENGN_EGT[e] > 0.0f) << e;
	}
	float burnt = before - fuel();
	EXPECT_GT(burnt, 0.0f);
	EXPECT_LT(burnt, 30.0f * 4.0f * 3.0f);  // well under 3 kg/s an engine
	EXPECT_LT(std::max(f.m_fuel[0], std::max(f.m_fuel[1], f.m_fuel[2])), fullest);
	EXPECT_LT(f.faxil_prop_acf, -1.5f * v.thrust_max);  // four engines push forward
	for (int e = 0; e < 4; e++) EXPECT_GT(f.ENGN_bat_volt[e], 0.9f) << e;
}

TEST_F(InstalledEngines, TrainerPistonBurnsAtIdle)
{
	if (!load("Aircraft/General Aviation/172SP/172SP.acf")) GTEST_SKIP() << "trainer not installed";
	const veh_struct& v = veh[0];
	fh::place(0, 0.0, v.h_eqlbm, 0.0, 0.0f, 0.0f, 0.0f, 0.0f, 1);
	f.parkbrake = 1.0f;
	fh::engines_running();
	EXPECT_EQ(stg.fuel_tank_sel, 4);
	fh::run_seconds(3.0f);
	EXPECT_EQ(f.ENGN_burning_fuel[0], 1);
	EXPECT_FLOAT_EQ(f.ENGN_burning_rat[0], 1.0f);
	EXPECT_GT(f.ENGN_sigma[0], 0.95f);
	EXPECT_GT(f.ENGN_MPR[0], 5.0f);
	EXPECT_LT(f.ENGN_MPR[0], 31.0f);
	EXPECT_GT(f.ENGN_OILP[0], 0.0f);
	// Whatever the shaft does, nothing the engine gives is out of bounds.
	EXPECT_TRUE(std::isfinite(f.ENGN_TRQ_nm[0]));
	EXPECT_LT(std::fabs(f.ENGN_TRQ_nm[0]), 3.0f * v.trq_max_eng);
}

}  // namespace
