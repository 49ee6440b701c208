// Powered take-offs in whole frames with the installed aircraft: the trainer at full throttle
// from the runway, and the default airliner at its maximum weight on four jets with take-off
// flaps. Each runs on the runway, is rotated by a held pitch input and climbs away.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTGEAR.h"
#include "flight/FLTGRND.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";
const char* AIRLINER = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

struct PoweredFlight : ::testing::Test {
	flt_struct& f = flt[0];

	void TearDown() override
	{
		net.getting_flightcons = 0;
		ia::unload_installed();
	}
	// The installed aircraft as the user's, standing on the runway with its engines running
	// at idle and its parking brake set; false when it is not installed.
	bool on_runway(const char* file)
	{
		if (!ia::load_installed(file)) return false;
		EXPECT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
		const veh_struct& v = veh[0];
		fh::place(0, 0, v.h_eqlbm + 0.05, 0, 0, v.the_eqlbm, 0, 0, 1);
		GRND_reset();
		fh::engines_running();
		f.parkbrake = 1.0f;
		fh::run_seconds(3.0f);
		return true;
	}
	void throttles(float t)
	{
		for (int e = 0; e < 8; e++) f.CONT_thro_use[e] = f.CONT_thro_ref[e] = t;
	}
	double run_from(double x0, double z0) const
	{
		return sqrt((f.dob_x - x0) * (f.dob_x - x0) + (f.dob_z - z0) * (f.dob_z - z0));
	}
	// Take-off run: brakes off, throttles up, the pitch input held from the rotation speed on
	// (given as the flight controls from outside: the yoke's own input would overwrite it).
	// Returns the distance run when no wheel has touched for a whole second, or -1.
	double take_off(float rotate_kts, float pitch, float max_s)
	{
		double x0 = f.dob_x, z0 = f.dob_z;
		f.parkbrake = 0.0f;
		throttles(1.0f);
		float dt = mnw.prd_FM;
		float airborne = 0.0f;
		double lift_off = -1.0;
		for (int k = 0; k < (int)(max_s / dt); k++) {
			if (f.AV_msc * con.msctokts >= rotate_kts) {
				net.getting_flightcons = 1;
				f.FC_ptch = pitch;
			}
			fh::run_frame();
			if (!std::isfinite(f.dob_y)) return -1.0;
			airborne = f.onground_any ? 0.0f : airborne + dt;
			if (airborne == dt) lift_off = run_from(x0, z0);
			if (airborne >= 1.0f) return lift_off;
		}
		return -1.0;
	}
};

// Full throttle from the runway, a held pitch input at 55 kt: off within 450 m, then climbing.
TEST_F(PoweredFlight, TrainerLiftsOffWithin450mAndClimbs)
{
	if (!on_runway(TRAINER)) GTEST_SKIP() << "trainer not installed";
	double run = take_off(55.0f, 0.1f, 60.0f);
	ASSERT_GT(run, 0.0) << "it never left the runway";
	EXPECT_LT(run, 450.0);
	// With the stick held it climbs away; nobody trims it, so the test stops before the climb
	// turns into the long-period oscillation. Lifted off below its best-climb speed, it rises
	// at least at half the type's published best rate of 730 ft/min (3.7 m/s) on average
	// over the 5 s, and at that best rate at the end.
	double y = f.dob_y;
	fh::run_seconds(5.0f);
	EXPECT_GT(f.dob_y - y, 9.3) << "climbing away";
	EXPECT_GT(f.vy, 3.7f) << "climbing away";
	EXPECT_EQ(f.onground_any, 0);
}

// Four jets, maximum weight, take-off flaps: off within 3,000 m.
TEST_F(PoweredFlight, AirlinerAtMaximumWeightLiftsOffWithin3000m)
{
	if (!on_runway(AIRLINER)) GTEST_SKIP() << "airliner not installed";
	const veh_struct& v = veh[0];
	ASSERT_EQ(v.num_engines, 4);
	for (int e = 0; e < 4; e++) ASSERT_EQ(v.engn_type[e], 5) << "a high-bypass jet";
	// Fuel and payload up to the maximum weight.
	float fuel = 0.0f;
	for (int t = 0; t < 3; t++) fuel += f.m_fuel[t];
	f.m_fixed = fmaxf(v.m_max - v.m_empty - fuel - f.m_jettison, 0.0f);
	// Take-off flaps: the second detent.
	float takeoff = v.flap_detents > 0 ? 2.0f / (float)v.flap_detents : 0.0f;
	f.flap_rqst = f.flap_rat = fminf(takeoff, 1.0f);
	fh::run_seconds(2.0f);
	EXPECT_NEAR(f.m_total, v.m_max, 0.01f * v.m_max);
	double run = take_off(150.0f, 0.3f, 120.0f);
	ASSERT_GT(run, 0.0) << "it never left the runway";
	EXPECT_LT(run, 3000.0);
	double y = f.dob_y;
	fh::run_seconds(10.0f);
	EXPECT_GT(f.dob_y - y, 20.0) << "climbing away";
}

}  // namespace
