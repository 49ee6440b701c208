// The installed airliner on its autopilot, flown with the keyboard as a new user flies it: a
// stall under pitch hold (the autopilot has no stall protection: the mode stays and the servo
// holds the nose up), then altitude hold at a dialled altitude, which captures it; the release
// with the autopilot's disconnect after the stall; and speed on pitch and level change holding
// the selected speed in a climb and a descent.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/INITPLN.h"
#include "flight/AP_read.h"
#include "flight/FLTGRND.h"
#include "framework/hl_types.h"
#include "tests/flight/support/control_support.h"
#include "tests/flight/support/flight_harness.h"
#include "tests/flight/support/installed_aircraft.h"

namespace {

const char* AIRLINER = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

struct AirlinerAutopilot : ::testing::Test {
	flt_struct& f = flt[0];
	void TearDown() override
	{
		ctl::leave_at_rest();
		stg.art_stab_on = stg.yaw_damper_on = 0;
		ia::unload_installed();
	}
	void throttles(float t)
	{
		for (int e = 0; e < 8; e++) f.CONT_thro_ref[e] = t;
	}
	// In the air at the height (ft) and indicated speed (kt) with the flight start's load, no
	// stick (the keyboard flies the yoke), then two minutes of altitude hold, heading hold and
	// the autothrottle there, so that the autopilot has trimmed it level.
	bool on_autopilot_at(float ft, float kias)
	{
		if (!ia::load_installed(AIRLINER)) return false;
		ctl::level_under_autopilot(ft, kias);
		fh::run_seconds(120.0f);
		return true;
	}
	// Pitch hold at 15 degrees with the throttles closed, until the wing is 20 degrees into the
	// air and 5 s more. The autopilot has no stall protection: through the stall its mode stays
	// and the elevator stands at its nose-up stop.
	void stall_in_pitch_hold()
	{
		nav.mode_thro = 9;
		nav.mode_alt_ = 17;
		fh::run_frame();
		nav.syn_hold_deg = 15.0f;
		float most_up = 0.0f;
		int k = 0;
		for (; k < 120 * 20 && f.alpha < 20.0f; k++) {
			throttles(0.0f);
			fh::run_frame();
		}
		ASSERT_GE(f.alpha, 20.0f) << "no stall within 120 s";
		for (k = 0; k < 5 * 20; k++) {
			throttles(0.0f);
			fh::run_frame();
			most_up = fmaxf(most_up, f.FC_ptch);
		}
		EXPECT_EQ(nav.mode_alt_, 17) << "the mode stays through the stall";
		EXPECT_GE(most_up, 0.999f) << "the servo holds the nose up";
	}
	// The autopilot's disconnect: every mode off.
	void disconnect() { nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9; }
};

// After the stall the throttles go to 90 % (left high after the recovery, as a new user leaves them) or
// 60 %, and altitude hold takes the dialled altitude, above the recovery and far below it:
// the aircraft climbs or descends to it (at about 500 ft/min, the law's limit) and captures
// it, passing it by at most 300 ft and within 100 ft over the last minute. Its flight-path
// integrator, held at the limit with the value the stall had left, flew it away for good:
// climbing at 1,000 to 1,800 ft/min through 19,000 ft, or holding 300 ft above the altitude.
TEST_F(AirlinerAutopilot, AfterAStallInPitchHoldAltitudeHoldCapturesTheDialledAltitude)
{
	const struct {
		float dial, thro;
	} cases[] = {{8800.0f, 0.9f}, {5000.0f, 0.6f}};
	for (const auto& c : cases) {
		const float dial = c.dial;
		SCOPED_TRACE(testing::Message() << "dialled " << dial << " ft");
		if (!on_autopilot_at(10000.0f, 250.0f)) GTEST_SKIP() << "the airliner is not installed";
		stall_in_pitch_hold();
		nav.alt_hold_ft_dial = dial;
		nav.mode_alt_ = 15;
		bool reached = false;
		float passed_by = 0.0f, last_minute = 0.0f;
		const int frames = 600 * 20;
		for (int k = 0; k < frames; k++) {
			throttles(c.thro);
			fh::run_frame();
			const float off = AP_alt_ft() - dial;
			// The dive out of the stall may pass through the altitude first.
			reached = reached || (k >= 60 * 20 && fabsf(off) < 150.0f);
			if (reached) passed_by = fmaxf(passed_by, fabsf(off));
			if (k >= frames - 60 * 20) last_minute = fmaxf(last_minute, fabsf(off));
		}
		EXPECT_TRUE(reached) << "at " << AP_alt_ft() << " ft";
		EXPECT_LE(passed_by, 300.0f);
		EXPECT_LE(last_minute, 100.0f) << "at " << AP_alt_ft() << " ft";
		EXPECT_EQ(nav.mode_alt_, 15);
		ia::unload_installed();
	}
}

// Released in the stall by the disconnect, no key having moved the yoke: the keyboard's yoke
// stays centred, as the keys left it (it took the servo's full nose-up command, 21 presses to
// take off), and the trim stays where the servo's follow-up had it.
TEST_F(AirlinerAutopilot, ReleasedInTheStallTheKeyboardYokeIsAsTheKeysLeftIt)
{
	if (!on_autopilot_at(10000.0f, 250.0f)) GTEST_SKIP() << "the airliner is not installed";
	stall_in_pitch_hold();
	const float trim = f.elev_trim;
	disconnect();
	fh::run_frame();
	EXPECT_EQ(mnw.YK_ptch, 0.0f);
	EXPECT_EQ(mnw.YK_roll, 0.0f);
	EXPECT_LT(f.FC_ptch, 0.5f) << "the elevator leaves the stop with the servo";
	EXPECT_FLOAT_EQ(f.elev_trim, trim);
}

// Speed on pitch at full thrust in a climb and at idle in a descent, and level change with the
// throttles where they stood (it turns the autothrottle off) to an altitude 8,000 ft above or
// 4,000 ft below: from a minute after engaging until the capture (or two and a half minutes)
// the selected speed is held within a few knots. The law is proportional, its integrator
// leaking: it settles fast by about a knot per 1.8 degrees of pitch it needs (6 to 7 kt in the
// full-thrust climb at 12 degrees). Level change takes the present speed as it engages; the
// selector is set afterwards. It captures its altitude as altitude hold with the autothrottle.
TEST_F(AirlinerAutopilot, SpeedOnPitchAndLevelChangeHoldTheSelectedSpeed)
{
	const struct {
		const char* what;
		int mode;
		float thro, kias, alt_change_ft;
		float slow, fast;  // the band about the selected speed, kt
	} cases[] = {
	    {"speed on pitch, full thrust climb", 13, 1.0f, 243.0f, 0.0f, -2.0f, 10.0f},
	    {"speed on pitch, idle descent", 13, 0.0f, 243.0f, 0.0f, -5.0f, 5.0f},
	    {"level change, climb", 16, 0.9f, 235.0f, 8000.0f, -5.0f, 8.0f},
	    {"level change, descent", 16, 0.3f, 260.0f, -4000.0f, -5.0f, 5.0f},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		if (!on_autopilot_at(8000.0f, 250.0f)) GTEST_SKIP() << "the airliner is not installed";
		nav.alt_hold_ft_dial = 8000.0f + c.alt_change_ft;
		throttles(c.thro);
		nav.mode_alt_ = c.mode;
		fh::run_frame();
		nav.asi_hold_kts_mac = c.kias;
		float lo = 1e9f, hi = -1e9f;
		int measured = 0;
		for (int k = 0; k < 150 * 20 && nav.mode_alt_ == c.mode; k++) {
			if (c.mode == 13) throttles(c.thro);
			fh::run_frame();
			if (k >= 60 * 20 && nav.mode_alt_ == c.mode) {
				lo = fminf(lo, AP_kias());
				hi = fmaxf(hi, AP_kias());
				measured++;
			}
		}
		EXPECT_GE(measured, 30 * 20) << "seconds measured before the capture";
		EXPECT_GE(lo - c.kias, c.slow);
		EXPECT_LE(hi - c.kias, c.fast);
		if (c.mode == 16) {
			for (int k = 0; k < 600 * 20 && nav.mode_alt_ == 16; k++) fh::run_frame();
			EXPECT_EQ(nav.mode_alt_, 15) << "captured";
			EXPECT_EQ(nav.mode_thro, 10) << "with the autothrottle";
		}
		ia::unload_installed();
	}
}

}  // namespace
