// The installed trainer at take-off power at the speed of an early take-off roll. Its fin stands
// in the propeller's slipstream, whose swirl turns the nose left; how much of the fin the
// slipstream covers must not change in large steps when the slipstream's path moves a few
// centimetres, or the take-off roll's heading turns on where the tail happens to sit.
#include <gtest/gtest.h>

#include <cmath>

#include "flight/FLTGRND.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* TRAINER = "Aircraft:General Aviation:172SP:172SP.acf";

struct TrainerTakeOffPower : ::testing::Test {
	flt_struct& f = flt[0];
	void TearDown() override { ia::unload_installed(); }

	// Yaw moment (N m, + nose right) at full throttle, held well above the ground at the pitch
	// attitude `the` (degrees) while the air comes level from ahead at `v_ms`: the same air on
	// the aircraft as on the runway, without the tyres.
	float yaw_moment(float the, float v_ms)
	{
		fh::place(0, 0.0, 500.0, 0.0, 0.0f, the, 0.0f, v_ms, 1);
		GRND_reset();
		fh::engines_running();
		float sum = 0.0f;
		int n = 0;
		for (int k = 0; k < 200; k++) {
			fh::place(0, 0.0, 500.0, 0.0, 0.0f, the, 0.0f, v_ms, 1);
			f.vx = 0.0f;
			f.vy = 0.0f;
			f.vz = -v_ms;
			f.P = f.Q = f.R = 0.0f;
			f.Prad = f.Qrad = f.Rrad = 0.0f;
			for (int e = 0; e < 8; e++) f.CONT_thro_use[e] = f.CONT_thro_ref[e] = 1.0f;
			fh::run_frame();
			if (k >= 150) {
				sum += f.N;
				n++;
			}
		}
		return sum / (float)n;
	}
};

// Pitch attitudes a rolling trainer passes through (the nose a little down on its struts, up
// as the wing starts to lift) move the slipstream's path at the fin by a few centimetres per
// step here. With the fin in four elements one of them, at the slipstream's edge where the swirl
// is strongest, dropped out between two neighbouring steps and the yaw moment stepped by about
// 180 N m, half the swirl's whole moment on the fin.
TEST_F(TrainerTakeOffPower, YawMomentHasNoLargeStepAsTheSlipstreamMovesOnTheFin)
{
	if (!ia::load_installed(TRAINER)) GTEST_SKIP() << "trainer not installed";
	float widest_step = 0.0f, at = 0.0f;
	float before = yaw_moment(-1.5f, 10.0f);
	ASSERT_TRUE(std::isfinite(before));
	for (int i = 1; i <= 24; i++) {
		float the = -1.5f + 0.125f * (float)i;
		float now = yaw_moment(the, 10.0f);
		ASSERT_TRUE(std::isfinite(now)) << the;
		if (std::fabs(now - before) > widest_step) {
			widest_step = std::fabs(now - before);
			at = the;
		}
		before = now;
	}
	EXPECT_LT(widest_step, 100.0f) << "at a pitch of " << at << " degrees";
}

}  // namespace
