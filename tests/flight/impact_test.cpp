// Impacts of the installed aircraft, flown by the flight model onto flat and rising ground and
// judged by the world checks: what the gear and the body hold is a touchdown, what they do not
// (the ground met faster than the crash descent speed along its normal, however slowly the
// aircraft sinks) is a crash as a hard touchdown is. Before, only the descent speed and the centre of gravity
// under the terrain made a crash: the airliner flown at 276 kt into a hillside pressed its
// gear with millions of pounds, bounced and slid on 5 ft under the ground, never crashed.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/INTEG_acf.h"
#include "flight/WORLD_CHECKS.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* const kTrainer = "Aircraft/General Aviation/172SP/172SP.acf";
const char* const kAirliner = "Aircraft/Reviv Azoro/B747-400/B747-400.acf";

struct impact_case {
	const char* what;
	const char* aircraft;
	float rise_deg;  // the ground rising ahead, degrees
	float kts;       // speed along the nose, level
	float sink;      // m/s down
	float pitch;     // degrees
	int gear_down;
	bool crash;
};

const impact_case kImpacts[] = {
    {"trainer, a normal landing", kTrainer, 0.0f, 55.0f, 1.0f, 4.0f, 1, false},
    {"trainer, a firm landing at 590 ft/min", kTrainer, 0.0f, 55.0f, 3.0f, 4.0f, 1, false},
    {"airliner, a normal landing", kAirliner, 0.0f, 145.0f, 1.0f, 3.0f, 1, false},
    {"airliner, a firm landing at 590 ft/min", kAirliner, 0.0f, 145.0f, 3.0f, 3.0f, 1, false},
    {"airliner, on its belly, gear up", kAirliner, 0.0f, 150.0f, 2.0f, 2.0f, 0, false},
    {"airliner, a touchdown beyond the crash descent speed", kAirliner, 0.0f, 145.0f, 16.0f, 3.0f, 1, true},
    {"airliner, a hard touchdown within the crash descent speed", kAirliner, 0.0f, 145.0f, 11.0f, 3.0f, 1, false},
    {"airliner at 276 kt into ground rising 8 degrees", kAirliner, 8.0f, 276.0f, 2.5f, 0.0f, 1, true},
    {"airliner at 276 kt into ground rising 8 degrees, gear up", kAirliner, 8.0f, 276.0f, 2.5f, 0.0f, 0, true},
    {"trainer at 100 kt into ground rising 20 degrees", kTrainer, 20.0f, 100.0f, 1.0f, 0.0f, 1, true},
    {"airliner at 276 kt onto ground rising 2 degrees", kAirliner, 2.0f, 276.0f, 1.0f, 0.0f, 1, false},
};

struct Impacts : ::testing::Test {
	void TearDown() override
	{
		ia::unload_installed();
		WORLD_checks_reset();
		stg.reset_on_crash = 0;
		msc.crash_damp_timeout = 0.0f;
		msc.log_index = -1;
	}
};

TEST_F(Impacts, WhatTheGearAndBodyDoNotHoldIsACrash)
{
	int flown = 0;
	for (const impact_case& c : kImpacts) {
		if (!ia::load_installed(c.aircraft)) continue;
		flown++;
		fh::grid_spec g;
		g.shape = fh::GRID_SLOPED;
		g.y0 = 100.0f;
		g.slope_z = -tanf(c.rise_deg * con.degtorad);  // heading north (-z), the ground rises
		fh::build_grid(g);
		const veh_struct& v = veh[0];
		flt_struct& f = flt[0];
		// 2 m over the ground (centre over its standing height), 0.3 s before the wheels meet it
		// along the flight path in still air.
		const float speed = c.kts * con.ktstomsc;
		fh::place(0, 0.0, fh::grid_height(g, 0.0f, 0.0f) + v.h_eqlbm + 2.0, 0.0, 0.0f, c.pitch, 0.0f, speed,
		          c.gear_down);
		fh::engines_running();
		f.vx = 0.0f;
		f.vz = -speed;
		f.vy = -c.sink;
		WORLD_checks_reset();
		WORLD_flight_placed();
		stg.reset_on_crash = 0;  // a crash damps the flight: it shows in the damping period
		msc.crash_damp_timeout = 0.0f;
		mnw.miss_time = 10.0f;
		bool crashed = false, touched = false;
		for (int k = 0; k < (int)(3.0f / mnw.prd_FM) && !crashed; k++) {
			fh::run_frame();
			WORLD_math_in_flight();
			touched = touched || f.onground_any || f.fnrml_gear_acf > 0.0f;  // the body's points too
			crashed = msc.crash_damp_timeout > 0.0f;
		}
		EXPECT_TRUE(touched || crashed) << c.what << ": never met the ground";
		EXPECT_EQ(crashed, c.crash) << c.what;
		ia::unload_installed();
	}
	if (!flown) GTEST_SKIP() << "no shipped aircraft installed";
}

}  // namespace
