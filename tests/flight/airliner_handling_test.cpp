// The installed airliner against its type: on a final at its reference speed it flies the
// type's body attitude without a stall warning, and slowing clean under altitude hold with the
// thrust at idle its stall warning (lamp and horn) comes on before the wing stalls while the
// autopilot holds on, as it has no stall protection.
#include <gtest/gtest.h>

#include "aircraft/INITPLN.h"
#include "flight/FLTGRND.h"
#include "flight/FLT_trim.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* AIRLINER = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

struct AirlinerHandling : ::testing::Test {
	flt_struct& f = flt[0];
	void TearDown() override
	{
		nav.mode_fdir = 0;  // the autopilot a case engaged is off for the tests after it
		nav.mode_alt_ = 9;
		ia::unload_installed();
	}
	// In the air at the given height and true airspeed (its reference speed when none is
	// given), level, with the flight start's load (half fuel and half the payload), flaps and
	// slats set, engines running.
	bool in_the_air(double y, float speed, float flaps, int gear_down)
	{
		if (!ia::load_installed(AIRLINER)) return false;
		if (speed <= 0.0f) speed = veh[0].V_ref_ms;
		fh::place(0, 0, y, 0, 0, 3.0f, 0, speed, gear_down);
		INITPLN_fuel_and_fixed_mass(0);
		GRND_reset();
		fh::engines_running();
		fh::instruments_ready();
		f.flap_rat = f.flap_rqst = flaps;
		f.slat_rat = f.slat_rqst = flaps > 0.0f ? 1.0f : 0.0f;
		return true;
	}
};

// The type flies its finals at flaps 25 to 30 with the body 2.5 to 5 degrees nose up at its
// reference speed; the flight start's finals use the second detent (20).
TEST_F(AirlinerHandling, OnAFinalAtItsReferenceSpeedItFliesTheTypesAttitudeWithoutAWarning)
{
	const struct {
		const char* what;
		float flaps;
	} cases[] = {{"flaps 20", 2.0f / 3.0f}, {"flaps 30", 1.0f}};
	for (const auto& c : cases) {
		if (!in_the_air(600.0, 0.0f, c.flaps, 1)) GTEST_SKIP() << "the airliner is not installed";
		ASSERT_EQ(FLT_trim_on_path(-3.0f), 1) << c.what;
		EXPECT_GE(f.the, 2.5f) << c.what;
		EXPECT_LE(f.the, 5.0f) << c.what;
		EXPECT_LT(f.alpha, veh[0].stall_warn_aoa - 2.0f) << c.what << ": a margin below the warning";
		int warned = 0;
		for (int k = 0; k < 200; k++) {
			fh::run_frame();
			warned |= f.stall_warning;
		}
		EXPECT_EQ(warned, 0) << c.what;
		ia::unload_installed();
	}
}

TEST_F(AirlinerHandling, SlowingUnderAltitudeHoldItsStallWarningShowsBeforeTheStall)
{
	if (!in_the_air(3000.0, 230.0f * 0.514444f, 0.0f, 0)) GTEST_SKIP() << "the airliner is not installed";
	EXPECT_EQ(veh[0].has_stallwarn, 1) << "the panel's stall lamp fits the warning, lamp and horn";
	ASSERT_EQ(FLT_trim_on_path(0.0f), 1);
	nav.alt_hold_ft_dial = nav.alt_hold_ft_use = f.h_ind_ft;
	nav.mode_fdir = 2;
	nav.mode_alt_ = 15;
	int k = 0;
	for (; k < 2400 && !f.stall_warning; k++) {
		for (int e = 0; e < 4; e++) f.CONT_thro_ref[e] = 0.0f;
		fh::run_frame();
	}
	ASSERT_EQ(f.stall_warning, 1) << "no warning within 120 s";
	EXPECT_EQ(f.stalled[9], 0) << "the warning comes before the wing stalls";
	EXPECT_GT(f.v_ind_kts, 150.0f);
	// The autopilot has no stall protection: it keeps its altitude hold into the warning.
	fh::run_seconds(5.0f);
	EXPECT_EQ(f.stall_warning, 1);
	EXPECT_EQ(nav.mode_fdir, 2);
	EXPECT_EQ(nav.mode_alt_, 15);
}

}  // namespace
