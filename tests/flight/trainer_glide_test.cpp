// The installed trainer without engine: released aloft it settles into its steady glide, and
// elevator, aileron and rudder turn it the right way.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft/General Aviation/172SP/172SP.acf";

struct TrainerGlide : ::testing::Test {
	flt_struct& f = flt[0];

	void SetUp() override
	{
		if (!ia::load_installed(TRAINER)) GTEST_SKIP() << "trainer not installed";
		ASSERT_TRUE(ia::alerts().empty()) << ia::alerts()[0];
		ASSERT_GT(veh[0].els[8], 0) << "the trainer has no wing";
		fh::place(0, 0.0, 1500.0, 0.0, 0.0f, 0.0f, 0.0f, 38.0f, 1);
		// Engine off: no fuel to the engine, no throttle.
		for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
		// The airframe alone: without its thrust point the propeller neither windmills nor
		// couples the lightly damped pitch oscillation into yaw through its spin.
		thrustpoints = veh[0].num_thrustpoints;
		veh[0].num_thrustpoints = 0;
		// Nor the fin's small offset against the propeller's pull, which without a propeller
		// turns the airframe gently right: the airframe alone is symmetric.
		for (int e = 0; e < 10; e++) {
			fin_offset[e] = veh[0].incidence[18][e];
			veh[0].incidence[18][e] = 0.0f;
		}
	}
	void TearDown() override { ia::unload_installed(); }
	// The trainer as loaded, propeller and fin rigging included.
	void whole_trainer()
	{
		veh[0].num_thrustpoints = thrustpoints;
		for (int e = 0; e < 10; e++) veh[0].incidence[18][e] = fin_offset[e];
	}
	int thrustpoints = 0;  // as loaded
	float fin_offset[10] = {};  // the fin's incidence as loaded, degrees
	// Flight-path angle of the aircraft (deg, negative descending).
	float path_angle() const
	{
		float h = sqrtf(f.vx * f.vx + f.vz * f.vz);
		return atan2f(f.vy, h) * 180.0f / (float)M_PI;
	}
};

// Without the body, propeller and gear-drag forces the long-period pitch oscillation of the
// glide hardly damps, so the glide is judged over whole cycles: the mean flight-path angle is
// the one the mean lift-to-drag ratio gives, and the wings stay level meanwhile.
TEST_F(TrainerGlide, GlidesAtItsLiftToDragAngle)
{
	fh::run_seconds(20.0f);
	double sum_path = 0.0, sum_lod = 0.0;
	int n = 0;
	float max_bank = 0.0f;
	for (int k = 0; k < 360; k++) {
		fh::run_seconds(0.5f);
		ASSERT_TRUE(std::isfinite(f.l_o_d));
		sum_path += path_angle();
		sum_lod += f.l_o_d;
		n++;
		max_bank = fmaxf(max_bank, fabsf(f.phi));
	}
	float lod = (float)(sum_lod / n);
	EXPECT_GT(lod, 5.0f);
	float want = -atanf(1.0f / lod) * 180.0f / (float)M_PI;
	EXPECT_NEAR((float)(sum_path / n), want, 0.5f) << "l/d " << lod;
	EXPECT_LT(max_bank, 1.0f);
	EXPECT_GT(f.V_msc, 25.0f);
	EXPECT_LT(f.V_msc, 50.0f);
}

// The whole trainer, its propeller windmilling, released hands-off near its gliding speed:
// once the long-period pitch oscillation has died away it glides steadily at the angle its
// lift-to-drag ratio gives, in every sample, and holds its bank instead of rolling off into a
// spiral (the windmilling propeller's swirl and the fin's offset against the propeller's pull
// leave it in a gentle steady turn, about 11 degrees of bank to the right).
TEST_F(TrainerGlide, SettlesIntoASteadyGlideHandsOff)
{
	whole_trainer();
	ASSERT_GT(thrustpoints, 0);
	fh::place(0, 0.0, 4000.0, 0.0, 0.0f, -1.0f, 0.0f, 44.0f, 1);
	for (int e = 0; e < 8; e++) f.CONT_mixt[e] = f.CONT_thro_use[e] = 0.0f;
	fh::run_seconds(420.0f);
	float bank_lo = 1e9f, bank_hi = -1e9f, v_lo = 1e9f, v_hi = -1e9f;
	for (int k = 0; k < 120; k++) {
		fh::run_seconds(0.5f);
		ASSERT_TRUE(std::isfinite(f.l_o_d));
		float want = -atanf(1.0f / f.l_o_d) * 180.0f / (float)M_PI;
		ASSERT_NEAR(path_angle(), want, 0.5f) << "at " << 420.0f + 0.5f * (float)(k + 1) << " s";
		bank_lo = fminf(bank_lo, f.phi);
		bank_hi = fmaxf(bank_hi, f.phi);
		v_lo = fminf(v_lo, f.V_msc);
		v_hi = fmaxf(v_hi, f.V_msc);
	}
	EXPECT_GT(f.l_o_d, 8.0f);
	EXPECT_LT(fmaxf(fabsf(bank_lo), fabsf(bank_hi)), 15.0f);
	EXPECT_LT(bank_hi - bank_lo, 1.0f) << "still rolling";
	EXPECT_LT(v_hi - v_lo, 1.5f) << "speed still swinging";
	EXPECT_GT(f.y_agl_mtr, 500.0f) << "the glide was judged in free air";
}

TEST_F(TrainerGlide, ControlsTurnItTheRightWay)
{
	fh::run_seconds(60.0f);
	const struct {
		const char* what;
		float ptch, roll, hdng;
		float* rate;
	} cases[] = {
	    {"elevator back pitches up", 0.5f, 0.0f, 0.0f, &f.Q},
	    {"right aileron rolls right", 0.0f, 0.5f, 0.0f, &f.P},
	    {"right rudder yaws right", 0.0f, 0.0f, 0.5f, &f.R},
	};
	// The surface commands are set here as from outside, so the control step leaves them.
	net.getting_flightcons = 1;
	for (auto c : cases) {
		float before = *c.rate;
		f.FC_ptch = c.ptch;
		f.FC_roll = c.roll;
		f.FC_hdng = c.hdng;
		fh::run_seconds(0.5f);
		EXPECT_GT(*c.rate - before, 1.0f) << c.what << ": " << before << " -> " << *c.rate;
		f.FC_ptch = f.FC_roll = f.FC_hdng = 0.0f;
		fh::run_seconds(20.0f);
	}
	net.getting_flightcons = 0;
}

}  // namespace
