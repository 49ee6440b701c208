// Gyro instruments: spin-up and spin-down, the lag of a slow gyro, the tumble offsets, the
// heading wrap, the true attitude over the curved planet, and failures that freeze.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/GYROS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "tests/flight/support/flight_harness.h"

namespace {

const float DT = 0.025f;  // one sub-step of a 0.05 s frame

float heading_gap(float a, float b) { return fabsf(fltwrap(a - b, -180.0f, 180.0f)); }

struct Gyros : ::testing::Test {
	flt_struct& f = flt[0];

	void SetUp() override
	{
		fh::reset_world();
		fh::make_trainer(&veh[0]);
		fh::place(0, 0.0, 1000.0, 0.0, 0.0f, 0.0f, 0.0f, 50.0f, 0);
		fh::instruments_ready();
		mnw.prd_FM = DT;
		mnw.first_miss_cycle = 0;
		for (int s = 0; s < 2; s++) f.gyro_force[s] = 1.0f;
	}
	void TearDown() override
	{
		for (int s = 0; s < 170; s++) f.fail_stat[s] = 0;
	}
	void attitude(float psi, float the, float phi) { init_quaternion(psi, the, phi, f.q); }
	void both(int n = 1)
	{
		for (int k = 0; k < n; k++) {
			manage_gyro(0);
			manage_gyro(1);
		}
	}
};

TEST_F(Gyros, FullSpinShowsTheTrueAttitudeAtOnce)
{
	struct Case {
		float psi, the, phi, mag_var, drift;
		float psi_shown, the_shown;
	} cases[] = {
		{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
		{120.0f, 10.0f, -30.0f, 0.0f, 0.0f, 120.0f, 10.0f},
		{250.0f, -20.0f, 45.0f, 12.0f, 0.0f, 262.0f, -20.0f},
		{350.0f, 5.0f, 10.0f, 15.0f, 3.0f, 8.0f, 5.0f},
		{90.0f, 70.0f, 0.0f, 0.0f, 0.0f, 90.0f, 55.0f},  // pitch held at the stop
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.psi);
		attitude(c.psi, c.the, c.phi);
		env.mag_var = c.mag_var;
		f.dg_drift[0] = f.dg_drift[1] = c.drift;
		both();
		for (int s = 0; s < 2; s++) {
			EXPECT_NEAR(f.the_ind[s], c.the_shown, 0.02f);
			EXPECT_NEAR(f.phi_ind[s], c.phi, 0.02f);
			EXPECT_LT(heading_gap(f.psi_ind_mag[s], c.psi_shown), 0.02f) << f.psi_ind_mag[s];
			EXPECT_GE(f.psi_ind_mag[s], 0.0f);
			EXPECT_LE(f.psi_ind_mag[s], 360.0f);
		}
	}
	// Friction holds a fully driven gyro just below full spin.
	EXPECT_LT(f.gyro_spin[0], 1.0f);
	EXPECT_GT(f.gyro_spin[0], 0.99f);
}

TEST_F(Gyros, HeadingReadingWrapsThroughNorth)
{
	attitude(1.0f, 0.0f, 0.0f);
	f.psi_ind_mag[0] = 359.0f;
	manage_gyro(0);
	EXPECT_NEAR(f.psi_ind_mag[0], 1.0f, 1e-3f);
}

TEST_F(Gyros, UnpoweredGyroSpinsDownAndLagsBelowHalfSpin)
{
	f.gyro_force[0] = 0.0f;
	float psi = 0.0f, half_time = -1.0f, lag_time = -1.0f, spin_60 = -1.0f;
	int n = (int)lroundf(60.0f / DT);
	for (int k = 1; k <= n; k++) {
		psi = fltwrap(psi + 30.0f * DT, 0.0f, 360.0f);  // a fast turn shows any lag
		attitude(psi, 0.0f, 0.0f);
		manage_gyro(0);
		float t = k * DT;
		if (half_time < 0.0f && f.gyro_spin[0] < 0.5f) half_time = t;
		if (lag_time < 0.0f && heading_gap(f.psi_ind_mag[0], psi) > 0.002f) lag_time = t;
	}
	spin_60 = f.gyro_spin[0];
	EXPECT_NEAR(spin_60, 0.273f, 0.01f);  // not 0.37: friction takes the rest
	EXPECT_NEAR(half_time, 34.2f, 1.0f);
	EXPECT_NEAR(lag_time, half_time, 0.5f);
	// Spinning up again: a 5 s time constant.
	f.gyro_force[0] = 1.0f;
	for (int k = 0; k < (int)lroundf(5.0f / DT); k++) manage_gyro(0);
	EXPECT_NEAR(f.gyro_spin[0], 1.0f - (1.0f - spin_60) * expf(-1.0f), 0.03f);
}

// The tumbled attitude is not observable directly; a barely spinning gyro moves by
// k (1 - sqrt k) offset in one step from a level reading of a level aircraft.
TEST_F(Gyros, TumbleOffsetsLieOutsideFifteenDegrees)
{
	attitude(0.0f, 0.0f, 0.0f);
	mnw.first_miss_cycle = 1;
	int positive_pitch = 0, draws = 0;
	for (int i = 0; i < 300; i++) {
		for (int s = 0; s < 2; s++) {
			f.the_ind[s] = f.phi_ind[s] = 0.0f;
			f.gyro_spin[s] = f.gyro_force[s] = 0.02f;
			manage_gyro(s);
			float k = 2.0f * f.gyro_spin[s], w = k * (1.0f - sqrtf(k));
			float the_err = f.the_ind[s] / w, phi_err = f.phi_ind[s] / w;
			EXPECT_GE(fabsf(the_err), 14.9f);
			EXPECT_LE(fabsf(the_err), 45.1f);
			EXPECT_GE(fabsf(phi_err), 14.9f);
			EXPECT_LE(fabsf(phi_err), 30.1f);
			if (the_err > 0.0f) positive_pitch++;
			draws++;
		}
	}
	// One redraw of a negative pitch: positive three times in four.
	EXPECT_NEAR((float)positive_pitch / draws, 0.75f, 0.08f);
	// Drawn once per flight: after the first frame they hold.
	mnw.first_miss_cycle = 0;
	f.the_ind[0] = 0.0f;
	f.gyro_spin[0] = 0.02f;
	manage_gyro(0);
	float first = f.the_ind[0];
	f.the_ind[0] = 0.0f;
	f.gyro_spin[0] = 0.02f;
	manage_gyro(0);
	EXPECT_NEAR(f.the_ind[0], first, 1e-4f);
}

TEST_F(Gyros, StoppedGyroStandsStill)
{
	mnw.first_miss_cycle = 1;
	both();
	mnw.first_miss_cycle = 0;
	for (int s = 0; s < 2; s++) f.gyro_force[s] = f.gyro_spin[s] = 0.0f;
	float the0 = f.the_ind[0], phi0 = f.phi_ind[0];
	attitude(0.0f, 5.0f, 5.0f);
	both(100);
	// No spin: the readings stand still.
	EXPECT_EQ(f.the_ind[0], the0);
	EXPECT_EQ(f.phi_ind[0], phi0);
}

TEST_F(Gyros, FailuresFreezeTheirInstrument)
{
	struct Case {
		const char* name;
		int slot;
		int battery;
		bool ai_frozen[2], dg_frozen;
	} cases[] = {
		{"attitude indicator failed", 2, 1, {true, true}, false},
		{"directional gyro failed", 5, 1, {false, false}, true},
		{"no electric power", -1, 0, {false, true}, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SetUp();
		attitude(10.0f, 3.0f, 4.0f);
		both();
		if (c.slot >= 0) f.fail_stat[c.slot] = 6;
		stg.battery = c.battery;  // the trainer's piston engine has no generator to fall back on
		attitude(80.0f, 12.0f, -20.0f);
		both(4);
		for (int s = 0; s < 2; s++) {
			EXPECT_NEAR(f.the_ind[s], c.ai_frozen[s] ? 3.0f : 12.0f, 0.02f) << s;
			EXPECT_NEAR(f.phi_ind[s], c.ai_frozen[s] ? 4.0f : -20.0f, 0.02f) << s;
			EXPECT_NEAR(f.psi_ind_mag[s], c.dg_frozen ? 10.0f : 80.0f, 0.02f) << s;
		}
		f.fail_stat[2] = f.fail_stat[5] = 0;
	}
}

// Over the curved planet a level attitude in the flat region's axes is not level at a point
// away from the region's centre: flying north a degree north of it, the nose stands a degree
// above the local horizon; a degree east of it on the equator, the wings bank by a degree.
TEST_F(Gyros, TrueAttitudeIsAgainstTheLocalHorizon)
{
	double lat_c = f.dob_lat, lon_c = f.dob_lon;
	struct Case {
		const char* name;
		double dlat, dlon;
		float psi;
	} cases[] = {{"north of the centre", 1.0, 0.0, 0.0f}, {"east of the centre", 0.0, 1.0, 0.0f}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		f.dob_lat = lat_c + c.dlat;
		f.dob_lon = lon_c + c.dlon;
		attitude(c.psi, 0.0f, 0.0f);
		both();
		EXPECT_NEAR(f.the_ind[0], (float)c.dlat, 0.02f);
		EXPECT_NEAR(fabsf(f.phi_ind[0]), (float)c.dlon, 0.02f);
		EXPECT_LT(heading_gap(f.psi_ind_mag[0], 0.0f), 0.05f);
	}
}

}  // namespace
