// The filed flight from clearance to the ramp: every transmission of a seeded flight, the
// clearance forms, the initial altitude, the en-route reminders and the approach check-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"

using std::string;

static const string us = "Trainer one seven two sierra papa ";

// The pilot checks in on the new frequency, as the menu's check-in row does.
static void check_in()
{
	// The flag goes down before the call, so handle_plan(1) runs with the hand-off already
	// answered; tests read it as 1 after a call has sent the pilot to a new frequency.
	atc.waiting_new_frq = 0;
	handle_plan(1);
}

// The once-a-second driver of the flight step.
static void seconds(int n)
{
	// Each pass moves both clocks on by one second before the controller runs, so seconds(46)
	// gives 46 separate calls and not one jump of 46 seconds.
	for (int i = 0; i < n; i++) {
		mnw.totl_time += 1.0f;
		mnw.real_time += 1.0f;
		// Once a check-in has cleared onfile and activated, the plan is not driven at all; a
		// closed plan's silence in these tests rests on this guard.
		if (fpl.onfile && fpl.activated) handle_plan(0);
		// Runs after the plan, so vectors that handle_plan starts are already followed in the same
		// second. The string is a copy, so the request stays whole during the call even if the
		// command buffer is rewritten.
		if (atc.vectors_in_progress) controller_respond(string(atc.command_string));
	}
}

class AtcPlanTest : public AtcTest {
protected:
	// Tests call this again for each case, so the base reset has to come first: the lines after it
	// override the airports, position and plan it leaves.
	void reset() override
	{
		AtcTest::reset();
		// From Bravo Strip, towered for this flight, to Alpha Field with its ILS.
		vec_apt[APT_UNTOWERED].atc_twr = 1;
		msc.loc_apt_wrl = APT_UNTOWERED;
		place(34.7, -117.2, 0, true);
		fpl.onfile = fpl.activated = 1;
		// Deliberately not a round thousand: the seeded flight expects the clearance to turn 7800
		// into 8000.
		fpl.cruise_alt = 7800;
		atc.plan_apt_wrl = APT_TOWERED;
		atc.plan_phase = 0;
	}
};

TEST_F(AtcPlanTest, SeededInstrumentFlightFromClearanceToTheRamp)
{
	// The frequencies and the squawk in the expected texts belong to this seed. An extra or
	// missing random draw in the controller, or another order of calls here, changes those after
	// it.
	seed(2026);
	seconds(1);
	EXPECT_EQ(atc.plan_phase, 3);
	EXPECT_EQ(fpl.init_alt, 2000);
	EXPECT_EQ(fpl.cruise_alt, 8000);
	controller_respond("request TAXBravo Strip");
	controller_respond("request TAKBravo Strip");
	// Heights given to place are in metres: 500 is about 1640 ft, while the en-route legs convert
	// from feet with 0.3048.
	place(34.7, -117.19, 500, false);
	seconds(1);
	EXPECT_EQ(atc.plan_phase, 4);
	check_in();
	seconds(46);
	EXPECT_EQ(atc.plan_phase, 5);
	check_in();
	// En route 50 miles east of Alpha Field at the filed altitude.
	place(34.5, -116.5, 8000 * 0.3048, false);
	// Zero puts the end of the last text's display in the past, so it cannot hold back the calls
	// of the next 31 seconds.
	stl.verbal_timeout = 0;
	seconds(31);
	// This seed's traffic call moves us to another frequency: the centre waits for the check-in.
	EXPECT_EQ(atc.waiting_new_frq, 1);
	check_in();
	// Inside the descent distance.
	place(34.5, -117.0, 8000 * 0.3048, false);
	stl.verbal_timeout = 0;
	// The aircraft is now half a degree of longitude from Alpha Field, about 25 nautical miles at
	// this latitude, against about 50 on the leg before.
	seconds(31);
	EXPECT_EQ(atc.plan_phase, 6);
	check_in();
	// From here seconds() drives two things, the plan and the repeated approach request, until the
	// localizer clearance ends the vectors.
	EXPECT_EQ(atc.vectors_in_progress, 1);
	// Established on the localizer, 8 miles out.
	place(34.5, -117.7, 3000 * 0.3048, false);
	flt[0].AV_sig_kts = 100;
	seconds(41);
	EXPECT_EQ(atc.vectors_in_progress, 0);
	EXPECT_EQ(atc.plan_phase, 7);
	// A sum of 2 means both flags are still set: the hand-off to the tower ends the vectors but
	// not the plan.
	EXPECT_EQ(fpl.onfile + fpl.activated, 2);
	check_in();
	EXPECT_EQ(atc.plan_phase, 8);
	// 304.8 m is 1000 ft. Being on the ground moves the plan from 8 to 9, and the check-in after
	// it closes the plan.
	place(34.5, -117.5, 304.8, true);
	seconds(1);
	EXPECT_EQ(atc.plan_phase, 9);
	check_in();
	EXPECT_EQ(fpl.onfile + fpl.activated, 0);
	const std::vector<string> want = {
		us + "cleared as filed maintain at or below 2000 expect 8000 10 minutes after departure. Departure will be on 1 3 1 point 2 0 squawk 1 7 0 1, advise when ready to taxi.",
		us + "taxi runway 0 9 left.",
		us + "fly runway heading cleared for take off runway 0 9 left.",
		us + "contact departure.",
		us + "radar contact. Climb to 8000 approved, proceed on course to Alpha Field.",
		us + "contact center 1 2 1 point 9 5.",
		us + "roger proceed on course to Alpha Field altimeter 2992. ",
		us + "contact center on 1 2 6 point 7 0.",
		us + "roger proceed on course to Alpha Field altimeter 2992. ",
		us + "contact Alpha Field approach on 1 2 5 point 9 0",
		us + "turn left heading 2 7 5 descend and maintain 7000 feet vectors Alpha ILS 09L, if you would like another approach instead just tell me.",
		us + "intercept localizer altimeter 2992 cleared Alpha ILS 09L contact tower.",
		us + "Wind calm, cleared to land runway 0 9 left Alpha Field.",
		us + "make next turn-off contact ground 1 2 1 point 4 0 when clear.",
		us + "taxi to the ramp.",
	};
	// The whole list is compared, so an added, lost or reordered transmission fails as well as a
	// changed word.
	EXPECT_EQ(spoken, want);
}

TEST_F(AtcPlanTest, ClearanceFormsAndInitialAltitude)
{
	// The head and tail leave out the drawn frequency and squawk between them; an empty tail
	// matches any ending. In the void-time row, 23:55 plus ten minutes is 24:05, which must be
	// spoken as 0 5.
	struct Case {
		const char* what;
		bool ground, tower, ifr;
		float field_ft, zulu;
		int cruise, init, phase, waiting;
		string head, tail;
	} cases[] = {
		{"picked up in flight", false, true, true, 0, 0, 8000, 2000, 5, 1, us + "cleared as filed squawk ", "."},
		{"cruise 3000 at a 1500 ft field", true, true, true, 1500, 0, 3000, 2500, 3, 0, us + "cleared as filed maintain at or below 2500 expect 3000 ", ""},
		{"cruise 1000 holds 1000", true, true, true, 0, 0, 1000, 1000, 3, 0, us + "cleared as filed maintain at or below 1000 expect 1000 ", ""},
		{"visual rules at a tower", true, true, false, 0, 0, 8000, 2000, 3, 0, us + "you are cleared as filed maintain at or below 2000 initially, expect higher after that. Departure will be on ", ", advise when ready to taxi."},
		{"untowered at 23:55 wraps the void time", true, false, true, 0, 23 * 3600 + 55 * 60 + 30, 8000, 2000, 5, 1,
		 us + "cleared as filed maintain at or below 2000 expect 8000 10 minutes after that. Contact center on ", ", time now 23 55 Z, clearance void if not off by 0 5 Z."},
		{"untowered visual rules", true, false, false, 0, 0, 8000, 2000, 5, 1, us + "cleared as filed. Contact center on ", "."},
	};
	for (const Case& c : cases) {
		reset();
		vec_apt[APT_UNTOWERED].atc_twr = c.tower;
		vec_apt[APT_UNTOWERED].h = c.field_ft * 0.3048f;
		place(34.7, -117.2, 0, c.ground);
		fpl.ifr = c.ifr;
		fpl.vfr = !c.ifr;
		fpl.cruise_alt = c.cruise;
		mnw.zulu_time = c.zulu;
		// One call with the clocks standing still must give the whole clearance, and the phase and
		// waiting flag checked below come from that same call.
		handle_plan(0);
		ASSERT_EQ(spoken.size(), 1u) << c.what;
		EXPECT_EQ(spoken[0].substr(0, c.head.size()), c.head) << c.what;
		// Stops the test before the subtraction below can wrap round on a text shorter than the
		// tail, which would make substr throw.
		ASSERT_GE(spoken[0].size(), c.tail.size()) << c.what;
		EXPECT_EQ(spoken[0].substr(spoken[0].size() - c.tail.size()), c.tail) << c.what << ": " << spoken[0];
		EXPECT_EQ(fpl.init_alt, c.init) << c.what;
		EXPECT_EQ(atc.plan_phase, c.phase) << c.what;
		EXPECT_EQ(atc.waiting_new_frq, c.waiting) << c.what;
	}
}

TEST_F(AtcPlanTest, EnRouteRemindersOfAltitudeAndSpeed)
{
	// In the pressure row, 30.92 is one inch above 29.92 and raises the altitude asked for by 1000
	// ft, so an aircraft at 8000 ft is told to climb to 9000. The last two rows bracket the
	// vertical speed: 400 ft/min towards the altitude silences that reminder, leaving the speed
	// one to come first, and 399 does not.
	struct Case {
		const char* what;
		float ft, vh_fpm, kts, inhg;
		int mrs;
		string want;
	} cases[] = {
		{"low, Sir", 7000, 0, 120, 29.92f, 0, us + "your flight plan calls for 8000 feet while enroute, Sir. I will need you to climb and maintain that altitude. You may amend your plan if you want a different altitude."},
		{"high, Madam", 9000, 0, 120, 29.92f, 1, us + "your flight plan calls for 8000 feet while enroute, Madam. I will need you to descend and maintain that altitude. You may amend your plan if you want a different altitude."},
		{"pressure raises the assigned altitude", 8000, 0, 120, 30.92f, 0, us + "your flight plan calls for 9000 feet while enroute, Sir. I will need you to climb and maintain that altitude. You may amend your plan if you want a different altitude."},
		{"too fast below ten thousand", 8000, 0, 251, 29.92f, 0, us + "I will need you to stay below 2 5 0 knots while below ten thousand feet."},
		{"descending at 400 ft/min: no reminder", 9000, -400, 251, 29.92f, 0, us + "I will need you to stay below 2 5 0 knots while below ten thousand feet."},
		{"climbing at 399 ft/min still reminded", 7000, 399, 120, 29.92f, 0, us + "your flight plan calls for 8000 feet while enroute, Sir. I will need you to climb and maintain that altitude. You may amend your plan if you want a different altitude."},
	};
	for (const Case& c : cases) {
		reset();
		fpl.cruise_alt = 8000;
		fpl.mr = !c.mrs;
		fpl.mrs = c.mrs;
		// Dividing by pasto_hg turns inches of mercury into the pascals that con.sl_P_pas holds.
		con.sl_P_pas = c.inhg / con.pasto_hg;
		atc.plan_phase = 5;
		place(34.5, -116.5, c.ft * 0.3048, false);
		flt[0].Vh_fpm = c.vh_fpm;
		flt[0].AV_sig_kts = c.kts;
		check_in();
		// Drops the reply to the check-in, so that spoken[0] is the first reminder.
		spoken.clear();
		seconds(46);
		ASSERT_FALSE(spoken.empty()) << c.what;
		EXPECT_EQ(spoken[0], c.want) << c.what;
	}
}

TEST_F(AtcPlanTest, ApproachCheckInWithoutAnIlsOrUnderVisualRulesClosesThePlan)
{
	struct Case {
		const char* what;
		bool ifr;
		float lat;
		string want;
		int phase;
	} cases[] = {
		{"no ILS, far out", true, 34.0f, us + "cleared full approach of your choice.", 6},
		{"visual rules, far out", false, 34.0f, us + "cleared visual approach of your choice.", 6},
	};
	for (const Case& c : cases) {
		reset();
		// Without navaids there is no ILS to vector to, so the check-in gives a full or visual
		// approach and closes the plan at once.
		vec_nav.clear();
		fpl.ifr = c.ifr;
		fpl.vfr = !c.ifr;
		atc.plan_phase = 6;
		// Latitude 34.0 is half a degree from the field at 34.5, outside the 0.2 degrees of the
		// tower hand-off, so the phase stays 6.
		place(c.lat, -117.5, 1000, false);
		check_in();
		EXPECT_EQ(spoken, std::vector<string>{c.want}) << c.what;
		EXPECT_EQ(fpl.onfile + fpl.activated, 0) << c.what;
		EXPECT_EQ(atc.plan_phase, c.phase) << c.what;
		seconds(5);
		EXPECT_EQ(spoken.size(), 1u) << "the closed plan stays silent: " << c.what;
	}
	// Within 0.2 degrees the tower hand-off follows in the same call.
	reset();
	vec_nav.clear();
	atc.plan_phase = 6;
	// Only 0.1 degrees from the field, so one check-in gives both the approach clearance and the
	// hand-off.
	place(34.4, -117.5, 1000, false);
	seed(7);
	check_in();
	ASSERT_EQ(spoken.size(), 2u);
	// The 28 characters end at "on", so the frequency that follows is not compared.
	EXPECT_EQ(spoken[1].substr(0, us.size() + 28), us + "contact Alpha Field tower on");
	EXPECT_EQ(atc.plan_phase, 7);
}
