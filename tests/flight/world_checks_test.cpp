// The world checks of a flight: clocks, logbook, limits, slow frames and crashes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flight/INTEG_acf.h"
#include "flight/WORLD_CHECKS.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"

static std::vector<std::string> g_alerts;
static void record_alert(int, const std::string lines[4], int, const char*, int) { g_alerts.push_back(lines[0]); }

class WorldChecks : public ::testing::Test {
protected:
	void SetUp() override
	{
		CON_set_conversions();
		set_planet_specs(0);
		flt[0] = flt_struct{};
		atm = atm_struct{};
		mnw.miss_time = mnw.totl_time = mnw.zulu_time = 0.0f;
		mnw.prd_FM = 0.02f;
		mnw.prd_max = 0.05f;
		mnw.menu_up = -1;
		mnw.sys_offset_hours = 0.0f;
		msc.log_index = 0;
		msc.log_numb_land[0] = 0;
		msc.log_xcnt_time[0] = 0.0f;
		msc.loc_apt_wrl = -1;
		msc.crash_damp_timeout = 0.0f;
		stg.reset_on_crash = 0;
		stg.warn_oG = stg.warn_oV = stg.warn_oVfe = stg.warn_oVle = 1;
		stg.warn_frame = 1;
		veh[0].Gpos = 3.8f, veh[0].Gneg = 1.5f, veh[0].Vne_kts = 160.0f, veh[0].Vfe_kts = 85.0f;
		flt[0].dob_y = 100.0, flt[0].terrain_y_cg = 0.0f;
		atm.vis_frmult = 1.0f;
		WORLD_checks_reset();
		g_alerts.clear();
		ALERT_SetTestHook(record_alert);
	}
	void TearDown() override
	{
		ALERT_SetTestHook(nullptr);
		WORLD_checks_reset();
		flt[0] = flt_struct{};
		atm = atm_struct{};
		msc.log_index = -1;
	}
	void frames(int n)
	{
		for (int i = 0; i < n; i++) WORLD_math_in_flight();
	}
	void land(float vy)
	{
		flt[0].onground_any = 1;
		flt[0].vy = vy;
		frames(1);
	}
	void lift_off()
	{
		flt[0].onground_any = 0;
		flt[0].vy = 0.0f;
		frames(1);
	}
};

TEST_F(WorldChecks, ClocksWrapAtMidnight)
{
	mnw.zulu_time = 86399.99f;
	frames(1);
	EXPECT_NEAR(mnw.zulu_time, 0.01f, 0.008f);  // float seconds near a day step by 1/128
	EXPECT_NEAR(mnw.locl_time, 0.01f, 0.008f);
	// Local time follows the longitude in whole hours.
	flt[0].dob_lon = -117.0;
	frames(1);
	EXPECT_NEAR(mnw.locl_time, 86400.0f - 8.0f * 3600.0f + 0.03f, 0.01f);
}

// Frames of a run, each a minute of total time after the one before: G on the ground, A in
// the air. The run begins from the ground state of its first frame.
TEST_F(WorldChecks, LandingsCountFromTheFirstFramesGroundState)
{
	struct Case {
		const char* frames;
		int landings;
	} cases[] = {
	    {"G", 0},     // standing on the runway at the first frame
	    {"GGGG", 0},  // a run that never moved
	    {"AG", 1},    // starting in the air and landing
	    {"GAG", 1},   // a take-off and a landing
	    {"AGAGG", 2},
	};
	mnw.miss_time = 0.0f;  // no crash judged in the first seconds
	for (const Case& c : cases) {
		WORLD_checks_reset();
		msc.log_numb_land[0] = 0;
		for (const char* f = c.frames; *f; f++) {
			mnw.totl_time += 61.0f;
			if (*f == 'G') land(-1.0f);
			else lift_off();
		}
		EXPECT_EQ(msc.log_numb_land[0], c.landings) << c.frames;
	}
}

TEST_F(WorldChecks, LandingsAndCrossCountryTime)
{
	vec_apt.resize(2);
	mnw.miss_time = 0.0f;
	msc.loc_apt_wrl = 1;
	lift_off();
	frames(3600 * 50);  // an hour in the air
	land(-1.0f);
	EXPECT_EQ(msc.log_numb_land[0], 1);
	EXPECT_EQ(msc.log_xcnt_time[0], 0.0f) << "the run's first touchdown credits no cross-country time";
	lift_off();
	mnw.totl_time += 30.0f;
	land(-1.0f);
	EXPECT_EQ(msc.log_numb_land[0], 1) << "two touchdowns 30 s apart are one landing";
	lift_off();
	frames(3600 * 50);
	mnw.totl_time += 60.0f;
	msc.loc_apt_wrl = 0;
	land(-1.0f);
	EXPECT_EQ(msc.log_numb_land[0], 2);
	EXPECT_NEAR(msc.log_xcnt_time[0], 2.0f, 0.01f) << "all airborne time since the last credit";
	vec_apt.clear();
}

TEST_F(WorldChecks, LimitsBreakTheAirframeOnce)
{
	mnw.miss_time = 10.0f;
	flt[0].g_nrml = 4.0f;
	frames(1);
	EXPECT_EQ(flt[0].over_g, 1);
	for (int slot : {62, 63, 134, 136, 138, 140}) EXPECT_EQ(flt[0].fail_stat[slot], 6) << slot;
	flt[0].AV_sig_kts = 200.0f;
	frames(1);
	EXPECT_EQ(flt[0].over_vne, 0) << "the load flag already stands";
	// A flap overspeed fails one flap or both.
	flt[0].flap_rqst = 0.5f;
	frames(1);
	EXPECT_EQ(flt[0].over_vfe, 1);
	EXPECT_TRUE(flt[0].fail_stat[28] == 6 || flt[0].fail_stat[29] == 6);
	// Nothing is judged in the first five seconds of a flight.
	SetUp();
	mnw.miss_time = 0.0f;
	flt[0].g_nrml = 9.0f;
	frames(10);
	EXPECT_EQ(flt[0].over_g, 0);
}

TEST_F(WorldChecks, SlowFramesThinTheVisibilityAndWarnOnce)
{
	mnw.puff1 = 1;
	mnw.prd_FM = 0.05f;  // every frame a slow second
	frames(200);
	EXPECT_GE(atm.vis_frmult, 0.096f);
	EXPECT_LT(atm.vis_frmult, 0.1f);
	EXPECT_EQ(g_alerts.size(), 1u) << "the notice shows once per run";
	mnw.prd_FM = 0.02f;  // fast again
	frames(200);
	EXPECT_GE(atm.vis_frmult, 0.99f);
}

TEST_F(WorldChecks, CrashesByDescentSpeedOrBelowTheGround)
{
	struct Case {
		const char* what;
		float vy, miss_time, terrain;
		bool crash;
	} cases[] = {
	    {"hard landing", -16.0f, 10.0f, 0.0f, true},
	    {"firm landing", -14.0f, 10.0f, 0.0f, false},
	    {"below the terrain", -1.0f, 10.0f, 200.0f, true},
	    {"first seconds", -30.0f, 2.0f, 0.0f, false},
	};
	for (const auto& c : cases) {
		SetUp();
		mnw.miss_time = c.miss_time;
		mnw.totl_time = 100.0f;
		flt[0].terrain_y_cg = c.terrain;
		land(c.vy);
		EXPECT_EQ(msc.crash_damp_timeout > 100.0f, c.crash) << c.what;
		EXPECT_EQ(WORLD_crash_restart_pending(), 0) << c.what;
	}
	// With restarts on, the flight goes on for a few seconds with the crash sound first.
	SetUp();
	stg.reset_on_crash = 1;
	mnw.miss_time = 10.0f;
	land(-20.0f);
	EXPECT_EQ(WORLD_crash_restart_pending(), 1);
	frames(5);  // frames keep running while the restart waits
	EXPECT_EQ(WORLD_crash_restart_pending(), 1);
	stg.reset_on_crash = 0;
}

// Steps of a run: "P" the aircraft placed (a start, a load, the end of a replay), then "G" or
// "A" with seconds of frames on the ground or in the air. A placement leaves the ground state
// the flight model has not stepped yet (a start clears it to "in the air", a snapshot brings
// its own): the landings counted are those of flown flight only.
TEST_F(WorldChecks, PlacementsAreNoTouchdowns)
{
	struct Case {
		const char* what;
		const char* steps;
		int landings;
	} cases[] = {
	    {"a start on the runway, its state cleared for a frame", "P A0.02 G120", 0},
	    {"the gear settling after the start", "P A0.5 G120", 0},
	    {"a replay left on the runway after flying", "A120 P G120", 0},
	    {"a situation in flight loaded on the runway", "G120 P A60", 0},
	    {"an approach start flown to a landing", "P A120 G60", 1},
	    {"a bounce after the landing", "P A120 G1 A2 G60", 1},
	    {"a landing soon after the last flight's", "P A120 G10 P A30 G10", 2},
	};
	for (const Case& c : cases) {
		WORLD_checks_reset();
		msc.log_numb_land[0] = 0;
		mnw.totl_time = 1000.0f;
		std::string s = c.steps;
		for (size_t at = 0; at < s.size();) {
			size_t end = s.find(' ', at);
			if (end == std::string::npos) end = s.size();
			std::string step = s.substr(at, end - at);
			at = end + 1;
			if (step == "P") {
				flt[0].onground_any = 0;  // as the start clears it
				WORLD_flight_placed();
				continue;
			}
			flt[0].onground_any = step[0] == 'G';
			flt[0].vy = -1.0f;
			frames((int)(std::stof(step.substr(1)) / mnw.prd_FM + 0.5f));
		}
		EXPECT_EQ(msc.log_numb_land[0], c.landings) << c.what;
	}
}

// Cross-country time is credited at a touchdown at another airport than the last one of the
// same flight: the airborne time of the flight before a placement is not this flight's.
TEST_F(WorldChecks, CrossCountryTimeIsTheFlightsOwn)
{
	vec_apt.resize(2);
	msc.loc_apt_wrl = 1;
	WORLD_flight_placed();
	lift_off();
	frames(100);
	land(-1.0f);  // the first touchdown names airport 1
	lift_off();
	frames(3600 * 50);  // an hour in the air, then placed elsewhere in the air
	WORLD_flight_placed();
	frames(100);
	mnw.totl_time += 61.0f;
	msc.loc_apt_wrl = 0;
	land(-1.0f);
	EXPECT_EQ(msc.log_numb_land[0], 2);
	EXPECT_EQ(msc.log_xcnt_time[0], 0.0f) << "the hour before the placement";
	lift_off();
	frames(1800 * 50);  // half an hour to airport 1
	mnw.totl_time += 61.0f;
	msc.loc_apt_wrl = 1;
	land(-1.0f);
	EXPECT_EQ(msc.log_numb_land[0], 3);
	EXPECT_NEAR(msc.log_xcnt_time[0], 0.5f, 0.01f) << "the trip from airport 0 to airport 1";
	vec_apt.clear();
}

// A flight started standing at an airport departs from it: landing at another is a trip, landing
// back at the same one is not.
TEST_F(WorldChecks, AFlightStartedOnTheGroundDepartsFromItsAirport)
{
	struct Case {
		const char* what;
		int start_apt, land_apt;
		float xcnt_h;
	} cases[] = {
	    {"to another airport", 0, 1, 0.5f},
	    {"back to the start airport", 0, 0, 0.0f},
	    {"from no known airport", -1, 1, 0.0f},
	};
	vec_apt.resize(2);
	for (const Case& c : cases) {
		WORLD_checks_reset();
		msc.log_numb_land[0] = 0;
		msc.log_xcnt_time[0] = 0.0f;
		mnw.totl_time = 1000.0f;
		msc.loc_apt_wrl = c.start_apt;
		flt[0].onground_any = 0;  // as the start clears it
		WORLD_flight_placed();
		flt[0].onground_any = 1;
		frames(50 * 30);  // settled and standing
		lift_off();
		frames(1800 * 50);  // half an hour in the air
		msc.loc_apt_wrl = c.land_apt;
		land(-1.0f);
		EXPECT_EQ(msc.log_numb_land[0], 1) << c.what;
		EXPECT_NEAR(msc.log_xcnt_time[0], c.xcnt_h, 0.01f) << c.what;
	}
	vec_apt.clear();
}

// Steps of a flight started on the runway: "G" on the ground, "a" off it but low (the wheels a
// few inches up, as in the lift-off), "A" flying high, each with its seconds. A landing is the
// touchdown of flown flight: the wheels touching again for a moment as the aircraft lifts off
// end no flight. Before, the first touch of a skipping lift-off was counted, so one circuit
// with one touchdown logged two landings.
TEST_F(WorldChecks, OnlyTheTouchdownOfAFlightIsALanding)
{
	struct Case {
		const char* what;
		const char* steps;
		int landings;
	} cases[] = {
	    {"a circuit", "G30 a1 A200 a2 G60", 1},
	    {"a circuit whose lift-off skips once", "G30 a0.5 G0.2 a1 A200 a2 G60", 1},
	    {"a lift-off skipping along for seconds", "G30 a0.4 G0.1 a0.8 G0.1 a1.2 G0.1 a1 A200 a2 G60", 1},
	    {"a hop along the runway", "G30 a3 G60", 0},
	    {"a long float over the runway", "G30 a12 G60", 1},
	    {"two circuits, a touch and go", "G30 a1 A200 a2 G8 a1 A200 a2 G60", 2},
	    {"a bounce after the landing", "G30 a1 A200 a2 G1 a1.5 G60", 1},
	};
	veh[0].h_eqlbm = 1.2f;
	for (const Case& c : cases) {
		WORLD_checks_reset();
		msc.log_numb_land[0] = 0;
		mnw.totl_time = 1000.0f;
		mnw.miss_time = 0.0f;  // no crash judged: only the touchdowns
		flt[0].onground_any = 0;  // as the start clears it
		WORLD_flight_placed();
		std::string s = c.steps;
		for (size_t at = 0; at < s.size();) {
			size_t end = s.find(' ', at);
			if (end == std::string::npos) end = s.size();
			std::string step = s.substr(at, end - at);
			at = end + 1;
			flt[0].onground_any = step[0] == 'G';
			flt[0].terrain_y_cg = 300.0f;
			flt[0].dob_y = 300.0 + veh[0].h_eqlbm + (step[0] == 'A' ? 150.0 : step[0] == 'a' ? 0.3 : 0.0);
			flt[0].vy = -0.5f;
			frames((int)(std::stof(step.substr(1)) / mnw.prd_FM + 0.5f));
		}
		EXPECT_EQ(msc.log_numb_land[0], c.landings) << c.what;
	}
	veh[0].h_eqlbm = 0.0f;
}

// A crash is no landing: the landing its touchdown counted, or the one counted at a touchdown it
// came soon after, is taken back with the destination it named; one counted long before stays.
TEST_F(WorldChecks, ACrashIsNoLanding)
{
	vec_apt.resize(2);
	std::strcpy(vec_apt[0].apt_id, "KSBD");
	std::strcpy(vec_apt[1].apt_id, "KPOC");
	struct Case {
		const char* what;
		int restart;          // stg.reset_on_crash
		float after_landing;  // s from the counted touchdown to the crash; < 0: the crash is that touchdown
		int landings;
	} cases[] = {
	    {"flown into the ground, restarted", 1, -1.0f, 0},
	    {"flown into the ground, damped", 0, -1.0f, 0},
	    {"a crash five seconds after its first touchdown", 1, 5.0f, 0},
	    {"a crash two minutes after a landing", 0, 120.0f, 1},
	};
	for (const Case& c : cases) {
		SetUp();
		std::strcpy(msc.log_dest[0], "KSBD");
		stg.reset_on_crash = c.restart;
		mnw.totl_time = 1000.0f;
		mnw.miss_time = 10.0f;
		msc.loc_apt_wrl = 0;
		lift_off();
		frames(50 * 30);  // half a minute in the air
		msc.loc_apt_wrl = 1;
		if (c.after_landing < 0.0f) {
			land(-20.0f);
		} else {
			land(-1.0f);
			EXPECT_EQ(msc.log_numb_land[0], 1) << c.what;
			frames((int)(c.after_landing / mnw.prd_FM));
			flt[0].terrain_y_cg = 200.0f;  // the centre of gravity under the ground
			frames(1);
		}
		EXPECT_TRUE(c.restart ? WORLD_crash_restart_pending() : msc.crash_damp_timeout > 0.0f) << c.what << ": a crash";
		if (c.restart) {
			// The wreck bouncing along while the restart waits (the frames run on, a fast
			// machine's many of them past the minute of a bounce) lands nowhere.
			flt[0].terrain_y_cg = 0.0f;
			lift_off();
			mnw.totl_time += 61.0f;
			land(-1.0f);
			EXPECT_EQ(WORLD_crash_restart_pending(), 1) << c.what;
		}
		EXPECT_EQ(msc.log_numb_land[0], c.landings) << c.what;
		EXPECT_STREQ(msc.log_dest[0], c.landings ? "KPOC" : "KSBD") << c.what;
		WORLD_checks_reset();
	}
	vec_apt.clear();
	stg.reset_on_crash = 0;
}
