// Every installed aircraft standing on the runway with its parking brake set, in a wind across
// its nose: braked wheels hold it where it stands and as it stands. Before, the braked tyres
// only damped the motion (their grip grew with the speed of their sliding, and the brake's with
// the wheel's turning), so the weather-vane moment of a steady crosswind turned the trainer
// from 71 to 157 degrees in 75 s, its place hardly moving.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const struct {
	const char* what;
	const char* rel;
} kShipped[] = {
    {"trainer", "Aircraft/General Aviation/172SP/172SP.acf"},
    {"airliner", "Aircraft/Reviv Azoro/B747-400/B747-400.acf"},
    {"tanker", "Aircraft/Reviv Azoro/KC-10/KC-10.acf"},
    {"bomber", "Aircraft/Reviv Azoro/B-52G/B-52G.acf"},
    {"orbiter", "Aircraft/Space Ships/Space Shuttle/Shuttle Orbiter.acf"},
};

struct wind_case {
	const char* what;
	float kts, gust_kts;  // steady speed, and the peak of the gusts over it
	float off_nose;       // degrees right of the nose the wind comes from
};

const wind_case kWinds[] = {
    {"25 kt, 80 degrees right of the nose", 25.0f, 25.0f, 80.0f},
    {"25 kt gusting 35, 80 degrees left of the nose", 25.0f, 35.0f, -80.0f},
    {"25 kt gusting 35, from behind the right wing", 25.0f, 35.0f, 120.0f},
};

// The wind of case w at time t: from `off_nose` right of heading psi0 (degrees true), its speed
// swinging between the steady speed and the gust peak every 8 s.
void set_wind(const wind_case& w, float psi0, float t)
{
	float kts = w.kts + (w.gust_kts - w.kts) * 0.5f * (1.0f - cosf(2.0f * 3.14159265f * t / 8.0f));
	float from = (psi0 + w.off_nose) * con.degtorad;
	float spd = kts * con.ktstomsc;
	// Blowing towards the opposite direction: x east, z south.
	atm.wind_X_msc = -spd * sinf(from);
	atm.wind_Y_msc = 0.0f;
	atm.wind_Z_msc = spd * cosf(from);
}

struct ParkedBrake : ::testing::Test {
	void TearDown() override { ia::unload_installed(); }
};

TEST_F(ParkedBrake, EveryAircraftHoldsItsHeadingAndPlaceInACrosswind)
{
	int flown = 0;
	for (const auto& a : kShipped) {
		for (const wind_case& w : kWinds) {
			if (!ia::standing_installed(a.rel)) continue;
			flown++;
			flt_struct& f = flt[0];
			fh::run_seconds(5.0f);  // settled on the gear in still air
			const float psi0 = f.psi;
			const double x0 = f.dob_x, z0 = f.dob_z;
			float worst = 0.0f, t = 0.0f;
			for (int k = 0; k < (int)(75.0f / mnw.prd_FM); k++, t += mnw.prd_FM) {
				set_wind(w, psi0, t);
				fh::run_frame();
				worst = fmaxf(worst, fabsf(fltwrap(f.psi - psi0, -180.0f, 180.0f)));
			}
			double moved = std::hypot(f.dob_x - x0, f.dob_z - z0);
			std::printf("%s, %s: heading %.2f -> %.2f (worst %.2f), moved %.3f m\n", a.what, w.what, psi0, f.psi,
			            worst, moved);
			EXPECT_LT(worst, 2.0f) << a.what << ", " << w.what << ": heading " << psi0 << " -> " << f.psi;
			EXPECT_LT(moved, 0.5) << a.what << ", " << w.what;
			EXPECT_TRUE(f.onground_any) << a.what << ", " << w.what;
			EXPECT_GT(f.parkbrake, 0.99f) << a.what << ", " << w.what;
			ia::unload_installed();
		}
	}
	if (!flown) GTEST_SKIP() << "no shipped aircraft installed";
}

// With the brake off the same wind may turn and move it: the hold is the brake's, not a grip
// of every standing wheel.
TEST_F(ParkedBrake, ReleasedTheTrainerRollsBeforeTheWind)
{
	if (!ia::standing_installed(kShipped[0].rel)) GTEST_SKIP() << "trainer not installed";
	flt_struct& f = flt[0];
	fh::run_seconds(5.0f);
	f.parkbrake = 0.0f;
	const double x0 = f.dob_x, z0 = f.dob_z;
	const float psi0 = f.psi;
	// 25 kt straight from behind.
	const wind_case w = {"25 kt from behind", 25.0f, 25.0f, 180.0f};
	for (float t = 0.0f; t < 20.0f; t += mnw.prd_FM) {
		set_wind(w, psi0, t);
		fh::run_frame();
		f.parkbrake = 0.0f;  // held off, as a pilot who keeps the brake released
	}
	EXPECT_GT(std::hypot(f.dob_x - x0, f.dob_z - z0), 2.0);
}

}  // namespace
