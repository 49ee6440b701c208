// The installed airliner against its type: on a final at its reference speed it flies the
// type's body attitude without a stall warning, and slowing clean under altitude hold with the
// thrust at idle its stall warning (lamp and horn) comes on before the wing stalls while the
// autopilot holds on, as it has no stall protection. With the yoke held still, as the keyboard
// leaves it, it takes off and climbs at the type's attitude, and a tenth of the yoke moves its
// pitch by a few degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
		mnw.YK_ptch = 0.0f;  // nor the yoke a case held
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
	// Standing on the runway with the start's load, flaps and slats set, the parking brake on.
	bool on_the_runway(float flaps)
	{
		if (!ia::standing_installed(AIRLINER)) return false;
		f.flap_rat = f.flap_rqst = flaps;
		f.slat_rat = f.slat_rqst = 1.0f;
		fh::run_seconds(3.0f);
		return true;
	}
};

// What a take-off with the column held fixed shows: the lift-off, then the pitch swings of the
// climb (the long speed-height swing, about 40 s a cycle for this aircraft).
struct take_off_record {
	float liftoff_kias = -1.0f, liftoff_pitch = 0.0f;
	int back_on_ground = 0, warned = 0, stalled = 0;
	float max_alpha = -90.0f;
	std::vector<float> peaks;     // pitch at each swing's top, in order
	float mean_pitch = 0.0f;      // over the whole swings from the first top to the last
};

// Brake release at full thrust; the yoke held at the given deflection from 145 KIAS on, as the
// keyboard's two presses leave it; the pitch read each frame for the given seconds.
take_off_record take_off_holding(float yoke, float seconds)
{
	flt_struct& f = flt[0];
	take_off_record r;
	f.parkbrake = 0.0f;
	for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = 1.0f;
	std::vector<float> pitch;
	const int frames = (int)(seconds / mnw.prd_FM);
	for (int k = 0; k < frames; k++) {
		if (f.v_ind_kts >= 145.0f) mnw.YK_ptch = yoke;
		fh::run_frame();
		if (r.liftoff_kias < 0.0f) {
			if (!f.onground_any) r.liftoff_kias = f.v_ind_kts, r.liftoff_pitch = f.the;
			continue;
		}
		r.back_on_ground |= f.onground_any;
		r.warned |= f.stall_warning;
		for (int e = 8; e < 28; e++) r.stalled |= f.stalled[e];
		if (f.alpha > r.max_alpha) r.max_alpha = f.alpha;
		pitch.push_back(f.the);
	}
	mnw.YK_ptch = 0.0f;
	// A top is the highest pitch within 10 s either side; the last 10 s cannot show one whole.
	const int half = (int)(10.0f / mnw.prd_FM);
	int first = -1, last = -1;
	for (int k = half; k + half < (int)pitch.size(); k++) {
		bool top = true;
		for (int j = k - half; j <= k + half && top; j++) top = pitch[j] < pitch[k] || j == k;
		if (!top) continue;
		r.peaks.push_back(pitch[k]);
		if (first < 0) first = k;
		last = k;
	}
	if (last > first) {
		double sum = 0.0;
		for (int k = first; k < last; k++) sum += pitch[k];
		r.mean_pitch = (float)(sum / (last - first));
	}
	return r;
}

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

// The type at about this weight leaves the runway near 160 kt below its tail-strike attitude
// (about 11 degrees) and, at full thrust, climbs with the body 15 to 20 degrees nose up (its
// crews' take-off and climb figures for light weights). Held still, the column leaves the long
// speed-height swing running about that attitude: in a steep full-thrust climb it is damped
// only a little, but it must not grow, and its tops stay far below the stall.
TEST_F(AirlinerHandling, FromTheRunwayAtFullThrustTheHeldYokeClimbsAtTheTypesAttitude)
{
	const struct {
		const char* what;
		float yoke;
		float liftoff_min, liftoff_max;  // KIAS
	} cases[] = {
	    {"yoke +0.10 from 145 KIAS", 0.10f, 155.0f, 170.0f},
	    {"hands off", 0.0f, 160.0f, 175.0f},  // it does not leave the ground early by itself
	};
	for (const auto& c : cases) {
		if (!on_the_runway(2.0f / 3.0f)) GTEST_SKIP() << "the airliner is not installed";
		const take_off_record r = take_off_holding(c.yoke, 220.0f);
		ASSERT_GT(r.liftoff_kias, 0.0f) << c.what << ": no lift-off";
		EXPECT_GE(r.liftoff_kias, c.liftoff_min) << c.what;
		EXPECT_LE(r.liftoff_kias, c.liftoff_max) << c.what;
		EXPECT_LT(r.liftoff_pitch, 12.0f) << c.what << ": the tail stays clear";
		EXPECT_EQ(r.back_on_ground, 0) << c.what;
		EXPECT_EQ(r.warned, 0) << c.what;
		EXPECT_EQ(r.stalled, 0) << c.what;
		EXPECT_LT(r.max_alpha, veh[0].stall_warn_aoa) << c.what;
		ASSERT_GE(r.peaks.size(), 3u) << c.what << ": the swing's tops";
		for (size_t k = 1; k < r.peaks.size(); k++)
			EXPECT_LE(r.peaks[k], r.peaks[0]) << c.what << ": top " << k << " above the first";
		EXPECT_GE(r.mean_pitch, 15.0f) << c.what;
		EXPECT_LE(r.mean_pitch, 21.0f) << c.what;
		ia::unload_installed();
	}
}

// Trimmed level, a tenth of the column held: the type's wing takes 1 to 2.5 degrees more angle
// of attack within a few seconds, and the nose comes up a few degrees, not tens of degrees.
TEST_F(AirlinerHandling, ATenthOfTheYokeInTrimmedFlightMovesThePitchAFewDegrees)
{
	const struct {
		const char* what;
		float knots;  // true airspeed at 300 m: about 214 and 154 KIAS
		float flaps;
		int gear_down;
	} cases[] = {
	    {"clean", 218.0f, 0.0f, 0},
	    {"flaps 20", 157.0f, 2.0f / 3.0f, 1},
	};
	for (const auto& c : cases) {
		if (!in_the_air(300.0, c.knots * 0.514444f, c.flaps, c.gear_down))
			GTEST_SKIP() << "the airliner is not installed";
		ASSERT_EQ(FLT_trim_on_path(0.0f), 1) << c.what;
		const float alpha0 = f.alpha, pitch0 = f.the;
		mnw.YK_ptch = 0.10f;
		fh::run_seconds(5.0f);
		const float alpha5 = f.alpha;
		EXPECT_GE(alpha5 - alpha0, 1.0f) << c.what;
		EXPECT_LE(alpha5 - alpha0, 2.5f) << c.what;
		float lo = alpha5, hi = alpha5;
		for (int k = 0; k < (int)(7.0f / mnw.prd_FM); k++) {
			fh::run_frame();
			lo = std::min(lo, f.alpha);
			hi = std::max(hi, f.alpha);
		}
		EXPECT_LT(hi - lo, 0.6f) << c.what << ": the angle of attack has settled";
		EXPECT_GE(f.the - pitch0, 2.0f) << c.what << " after 12 s";
		EXPECT_LE(f.the - pitch0, 8.0f) << c.what << " after 12 s";
		mnw.YK_ptch = 0.0f;
		ia::unload_installed();
	}
}

}  // namespace
