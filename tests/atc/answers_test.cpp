// The controller's answer to each request key, the emergency and vessel vectors, the tanker,
// the runway lights and the requests that match nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "atc/DO_ATC.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "support/atc_fixture.h"

using std::string;
namespace fs = std::filesystem;

// Feeds request strings to controller_respond and compares the last line captured in spoken with
// the full expected answer. Each test first sets the shared globals the answers are built from,
// such as the wind, the airport list, the vessels and the lights, and then checks the side effects
// on the flight plan and vectors flags. Those globals carry over from one table row to the next,
// so the loops set again whatever a request can change. A request is a key, with the name of a
// field or an aid joined straight onto its end where it needs one.
static const string us = "Trainer one seven two sierra papa ";

// Puts vessel n at a latitude and longitude, heading 90.
static void put_boat(int n, double lat, double lon)
{
	// The position is worked out in double and then narrowed to float, since env holds vessel
	// positions as floats. The height passed is 0, and the y that comes back is not used.
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0);
	env.boat_x[n] = (float)x;
	env.boat_z[n] = (float)z;
	env.boat_psi[n] = 90;
}

TEST_F(AtcTest, EveryKeyAnswers)
{
	// A direction of 270 with a shear of 20 either side gives the "variable 2 5 0 to 2 9 0"
	// expected in the table.
	atm.set_wind_dir_mag[0] = 270;
	atm.set_wind_spd_kts[0] = 12;
	atm.set_shear_dir[0] = 20;
	place(34.6, -117.2, 1500, false);
	struct Case {
		string request, want;
	} cases[] = {
		{"WIN", us + "Wind 2 7 0 at 12 variable 2 5 0 to 2 9 0."},
		{"ALT", us + "altimeter 2992."},
		{"request VECBravo Strip", us + "turn left heading 3 6 0 vectors Bravo Strip. They are about 6 miles from your current position."},
		// An ILS serves Alpha Field's 09L, but 12 kt from behind is more tailwind than its end
		// is given with: the runway into the wind.
		{"request LANAlpha Field", us + "Wind 2 7 0 at 12 variable 2 5 0 to 2 9 0, cleared to land runway 2 7 right Alpha Field."},
		{"request TAXAlpha Field", us + "taxi runway 2 7 right."},
		{"request TAKAlpha Field", us + "fly runway heading cleared for take off runway 2 7 right."},
		// A localizer alone serves Bravo Strip too, held to the same tailwind.
		{"request TAXBravo Strip", us + "taxi runway 2 7 right."},
		{"MIS", us + "understand missed approach. Hold as published. Say intentions when able."},
		{"HELLO", us + "say again please"},
		{"", us + "say again please"},
		{"request VECNowhere", us + "say again please"},
		{"request VEC", us + "say again please"},
		{"request ILSNowhere", us + "say again please"},
		{"request PARAlpha Field", us + "say again please"},
	};
	for (const Case& c : cases) {
		// The plan is filed again for every row because MIS closes it. Without this, the rows
		// after MIS would find both flags at 0 instead of the sum of 2 they expect.
		fpl.onfile = fpl.activated = 1;
		spoken.clear();
		controller_respond(c.request);
		ASSERT_EQ(spoken.size(), 1u) << c.request;
		EXPECT_EQ(spoken[0], c.want) << c.request;
		EXPECT_EQ(fpl.onfile + fpl.activated, c.request == "MIS" ? 0 : 2) << "only a missed approach closes the plan: " << c.request;
	}
}

TEST_F(AtcTest, DuplicateNamesAnswerWithTheLowerIndex)
{
	// The towered and untowered fields now share one name, as do the two aids below, so the name
	// alone no longer tells which entry is meant.
	vec_apt[APT_UNTOWERED].apt_name = "Alpha Field";
	vec_nav[NAV_LOC].nav_name = vec_nav[NAV_ILS].nav_name;
	vec_nav[NAV_LOC].lat = 34.9f;
	place(34.6, -117.2, 1500, false);
	controller_respond("request VECAlpha Field");
	// Comparing the find result with 0 requires the answer to start with this text. The distance
	// that follows is left unchecked.
	EXPECT_EQ(last().find(us + "turn right heading 2 5 0 vectors Alpha Field."), 0u) << last();
	controller_respond("request ILS" + vec_nav[NAV_ILS].nav_name);
	EXPECT_EQ(atc.vectors_in_progress, 1);
	EXPECT_NE(last().find("vectors Alpha ILS 09L,"), string::npos) << last();
}

TEST_F(AtcTest, EmergencyTakesTheNearestFieldThatIsNoHelipad)
{
	// The helipad lies nearest; Alpha Field, 3 miles north, is taken.
	place(34.45, -117.5, 1500, false);
	struct Case {
		const char* what;
		// The first entry of the region list. The list's limit is the last valid index, not a
		// count: 2 means three entries, 0 means one and -1 means none.
		int lcl_max;
		int lcl0;
	} cases[] = {{"region list", 2, 0}, {"region holds only the helipad: the whole database", 0, APT_HELI},
	             {"empty region list: the whole database", -1, 0}};
	for (const Case& c : cases) {
		apt_lcl_max = c.lcl_max;
		apt_lcl_to_wrl[0] = c.lcl0;
		// Everything the emergency must clear is set to nonzero first, so the zero sum at the end
		// of the pass shows that this request cleared it.
		fpl.onfile = fpl.activated = 1;
		atc.plan_phase = 5;
		atc.vectors_in_progress = 1;
		spoken.clear();
		controller_respond("DEC");
		EXPECT_EQ(last(), us + "squawk 7 7 0 0 turn left heading 3 6 0 vectors Alpha Field, they are about 3 miles from your current position.") << c.what;
		EXPECT_EQ(fpl.onfile + fpl.activated + atc.plan_phase + atc.vectors_in_progress, 0) << c.what;
	}
}

TEST_F(AtcTest, VesselVectorsInsideOutsideAndTooClose)
{
	// A vessel at 34.7 is 0.1 degree north, which is 6 nautical miles. One at 33.0 is 96 miles
	// south and is reported as not found. One at 34.605 is only 0.3 mile away: the answer is the
	// bare call sign and the plan stays open, yet drawboats is still set.
	place(34.6, -117.2, 1500, false);
	struct Case {
		const char* key;
		int boat;
		double lat, lon;
		string want;
		int drawboats, plan_closed;
	} cases[] = {
		{"CAR", 0, 34.7, -117.2, us + "turn left heading 3 6 0 vectors for the nearest carrier, he is 6 miles from your current position, heading 0 9 0 degrees at 29 knots.", 1, 1},
		{"FRI", 1, 34.7, -117.2, us + "turn left heading 3 6 0 vectors for the nearest frigate, he is 6 miles from your current position, heading 0 9 0 degrees at 19 knots.", 1, 1},
		{"CAR", 0, 33.0, -117.2, us + " I could not find any carriers in the area! You might head over to the ocean for this...", 0, 0},
		{"FRI", 1, 33.0, -117.2, us + " I could not find any frigates in the area! You might head over to the ocean for this...", 0, 0},
		{"CAR", 0, 34.605, -117.2, us, 1, 0},
	};
	for (const Case& c : cases) {
		put_boat(c.boat, c.lat, c.lon);
		// Cleared on each pass so that a 1 afterwards comes from this request and not from the row
		// before.
		stg.drawboats = 0;
		fpl.onfile = fpl.activated = 1;
		spoken.clear();
		controller_respond(c.key);
		EXPECT_EQ(last(), c.want) << c.key << " " << c.lat;
		EXPECT_EQ(stg.drawboats, c.drawboats) << c.key << " " << c.lat;
		EXPECT_EQ(fpl.onfile == 0, c.plan_closed == 1) << c.key << " " << c.lat;
	}
}

TEST_F(AtcTest, TankerPathMustBeAFileInsideTheProgramFolder)
{
	// The process id in the names keeps test runs going on at the same time from sharing files.
	fs::path home = fs::temp_directory_path() / ("vl_atc_tanker_" + std::to_string(getpid()));
	fs::create_directories(home / "Aircraft");
	std::ofstream(home / "Aircraft" / "tanker.acf") << "x";
	fs::path outside = fs::temp_directory_path() / ("vl_atc_outside_" + std::to_string(getpid()) + ".acf");
	// This file really exists, so refusing it, directly or through the "../../" path, depends on
	// where it lies and not on its absence.
	std::ofstream(outside) << "x";
	string saved_app = app_path;
	app_path = home.string() + "/";
	// The path starts empty so that any load during the refusals would show in it.
	std::memset(veh[1].path, 0, sizeof veh[1].path);
	for (const string& p : {outside.string(), (home / "Aircraft" / "missing.acf").string(),
	                        home.string() + "/Aircraft/../../" + outside.filename().string(), string(600, 'a'), string()}) {
		std::memset(stg.acf_path_ref_airforce, 0, sizeof stg.acf_path_ref_airforce);
		// The copy stops one byte short of the buffer, and the memset before it leaves that byte
		// zero, so even the path of 600 characters ends in a terminator.
		std::memcpy(stg.acf_path_ref_airforce, p.data(), std::min(p.size(), sizeof stg.acf_path_ref_airforce - 1));
		spoken.clear();
		controller_respond("TAN");
		EXPECT_EQ(last(), us + "say again please") << p;
		EXPECT_STREQ(veh[1].path, "") << "nothing is loaded: " << p;
	}

	// Already loaded: the tanker is not placed again, the vectors lead to it.
	std::strcpy(stg.acf_path_ref_airforce, (home / "Aircraft" / "tanker.acf").c_str());
	std::strcpy(veh[1].path, stg.acf_path_ref_airforce);
	stg.ref_v_ktas = 300;
	stg.ref_alt_ft = 25000;
	place(34.6, -117.2, 1500, false);
	// The tanker is put 0.1 degree north, hence 6 miles, at 7620 m, which is 25000 ft or flight
	// level 250.
	xdob_xyz_with_latlonel(&flt[1].dob_x, &flt[1].dob_y, &flt[1].dob_z, 34.7, -117.2, 7620);
	flt[1].psi = 180;
	// Kept so that a second placing of the tanker would show as a changed position.
	double x1 = flt[1].dob_x;
	fpl.onfile = 1;
	controller_respond("TAN");
	EXPECT_EQ(last(), us + "turn left heading 3 6 0 vectors for the nearest tanker, he is 6 miles from your current position, heading 1 8 0 degrees at 300 knots true at flight level 250.");
	EXPECT_EQ(flt[1].dob_x, x1);
	EXPECT_EQ(fpl.onfile, 0);
	// The checks above are EXPECTs, which let the test run on after a failure, so the global path
	// is still put back and the files are removed.
	app_path = saved_app;
	fs::remove_all(home);
	fs::remove(outside);
}

TEST_F(AtcTest, RunwayLightsBrighterAndDimmer)
{
	// The brightness moves in steps of 0.25 and stays between 0.5 and 1.0. At either end the value
	// holds and the answer changes.
	struct Case {
		const char* key;
		float before, after;
		const char* want;
	} cases[] = {
		{"BRI", 0.75f, 1.0f, "OK how does this look?"},
		{"BRI", 1.0f, 1.0f, "the lights are already on at max!"},
		{"DIM", 0.75f, 0.5f, "OK how does this look?"},
		{"DIM", 0.5f, 0.5f, "they are as dim as they will go!"},
		{"DIM", 1.0f, 0.75f, "OK how does this look?"},
	};
	ren.lite_rat_on = 1;
	for (const Case& c : cases) {
		ren.apt_lite_rat = c.before;
		controller_respond(c.key);
		EXPECT_EQ(last(), us + c.want) << c.key << " " << c.before;
		EXPECT_FLOAT_EQ(ren.apt_lite_rat, c.after) << c.key << " " << c.before;
	}
	// Daylight, clear and far visibility: the lights are off.
	ren.lite_rat_on = 0;
	ren.apt_lite_rat = 0.75f;
	controller_respond("BRI");
	EXPECT_EQ(last(), us + "we are not running the lights right now.");
	EXPECT_FLOAT_EQ(ren.apt_lite_rat, 0.75f);
	// Poor visibility, or an overcast base below 2000 ft above the field, runs them.
	atm.vis_rep = 4.0f * con.nmtomtrs;
	// The refused request left the ratio at 0.75, so there is still a step up to take.
	controller_respond("BRI");
	EXPECT_EQ(last(), us + "OK how does this look?");
	// Visibility goes back to 10 miles so that only the cloud base can be what runs the lights.
	atm.vis_rep = 10.0f * con.nmtomtrs;
	atm.cld_type[0] = 5;
	// The field lies at 304.8 m, or 1000 ft, so this base is 1999 ft above it, one foot under the
	// limit.
	atm.base_h_MSL[0] = 304.8f + 1999 * 0.3048f;
	controller_respond("DIM");
	EXPECT_EQ(last(), us + "OK how does this look?");
}
