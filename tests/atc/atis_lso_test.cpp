// The weather broadcast, the calls to other traffic and the landing signal officer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "atc/DO_ATC.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "world/IO_apt.h"
#include "support/atc_fixture.h"

using std::string;

// Sets the weather, traffic and carrier state in globals, calls get_ATIS, make_random_call or
// LSO_respond directly, and checks the text captured in spoken. Broadcast tests draw on either the
// weather set by hand or a report file written to a temporary program folder. Tests of random
// calls fix the seed and count outcomes over many draws. Landing signal tests write the eye
// point's offset from the deck straight into atc, and the car_in_groove flag carries from one call
// to the next, so the order of calls matters there.
static const string us = "Trainer one seven two sierra papa ";

// The broadcast's weather: the example's set weather at a sea-level field.
static void example_weather()
{
	// Call this after reset, since it overwrites only part of the state. With the suffix R the
	// first end is 09R, so the 270 wind gives runway 27 left. Clearing vec_nav leaves no ILS to
	// sway the choice. The time 14:59 and the dewpoint 8.9 are both spoken cut down, as 14 hundred
	// and 8.
	vec_apt[APT_TOWERED].apt_name = "Some Field";
	vec_apt[APT_TOWERED].h = 0;
	vec_apt[APT_TOWERED].rwy[0].num_str[2] = 'R';
	vec_nav.clear();
	mnw.zulu_time = 14 * 3600 + 59 * 60;
	atm.vis_rep = 10 * con.nmtomtrs;
	atm.dewp_sea_C = 8.9f;
	atm.set_wind_dir_mag[0] = 270;
	atm.set_wind_spd_kts[0] = 12;
}

// The phonetic word the broadcast draws from this seed.
static string letter_of(unsigned s)
{
	// The generator's state is saved and put back, so looking up the word does not use up a draw
	// the broadcast is about to make. The draw is scaled to 0 to 25 and then offset by 11: a draw
	// of 16384 gives 13, hence code 24.
	uint32_t keep = SYS_rand_state();
	SYS_rand_restore(s);
	string w;
	get_phonetic(code_to_char(SYS_rand() * 26 / 32768 + 11), &w);
	SYS_rand_restore(keep);
	return w;
}

TEST_F(AtcTest, BroadcastOfTheExample)
{
	example_weather();
	// Must come before get_ATIS and use the same number as letter_of, or the two would draw
	// different words.
	seed(99);
	string w = letter_of(99);
	get_ATIS(APT_TOWERED);
	EXPECT_EQ(last(), "Some Field information " + w + ". 14 hundred zooloo weather. Sky clear visibility 10. Temperature 15 dewpoint 8. Wind 2 7 0 at 12, altimeter 2992. Arriving and departing runway 2 7 left. Advise on initial contact you have " + w + ".");
}

TEST_F(AtcTest, BroadcastSkyVisibilityAndPrecipitation)
{
	// Heights are rounded to the nearest 500 ft in the 12340 row, giving 12500, and to the nearest
	// 100 in the lower ones, where 1234 gives 1200 and 875 gives 900. At 0.9 nautical mile, 1666.8
	// m is about 5469 ft and is spoken as 5500. A base at 3000 ft over a field at 1000 ft is
	// spoken as 2000.
	struct Case {
		const char* what;
		int cld0, cld1;
		float base0_ft, base1_ft, vis_m, field_ft;
		string want;  // the part between the time and the temperature
	} cases[] = {
		{"second layer with the first clear", 0, 4, 0, 12340, 18520, 0, "Sky conditions 12500 broken visibility 10. "},
		{"two layers, rounding by height", 2, 5, 1234, 875, 18520, 0, "Sky conditions 1200 scattered 900 overcast visibility 10. "},
		{"RVR at exactly 0.9 nm", 0, 0, 0, 0, 0.9f * 1852.0f, 0, "Sky clear R V R 5500. "},
		{"above 0.9 nm", 0, 0, 0, 0, 0.91f * 1852.0f, 0, "Sky clear visibility 1. "},
		{"layer heights above the field", 1, 0, 3000, 0, 18520, 1000, "Sky conditions 2000 scattered visibility 10. "},
	};
	for (const Case& c : cases) {
		reset();
		example_weather();
		vec_apt[APT_TOWERED].h = c.field_ft * 0.3048f;
		atm.cld_type[0] = c.cld0;
		atm.cld_type[1] = c.cld1;
		atm.base_h_MSL[0] = c.base0_ft * 0.3048f;
		atm.base_h_MSL[1] = c.base1_ft * 0.3048f;
		atm.vis_rep = c.vis_m;
		get_ATIS(APT_TOWERED);
		string t = last();
		// The 16 is the length of the search text, so the slice starts just after it and runs up
		// to the temperature.
		size_t a = t.find("zooloo weather. ") + 16, b = t.find("Temperature");
		EXPECT_EQ(t.substr(a, b - a), c.want) << c.what;
	}
}

TEST_F(AtcTest, BroadcastWithLiveWeatherAndNoReportUsesTheSetWeather)
{
	example_weather();
	// Live weather is on but the program folder does not exist, so there is no report to read and
	// the values set by hand must be spoken.
	atm.use_wxd = 1;
	string saved = app_path;
	app_path = "/nonexistent/";
	get_ATIS(APT_TOWERED);
	app_path = saved;
	EXPECT_NE(last().find("visibility 10. Temperature 15 dewpoint 8. Wind 2 7 0 at 12, altimeter 2992."), string::npos) << last();
}

TEST_F(AtcTest, RandomCallsStayQuietWhileATextShowsAndNeverAddressUsWithoutLeave)
{
	// A timeout one second ahead of the clock stands for a text still showing.
	stl.verbal_timeout = mnw.real_time + 1;
	EXPECT_EQ(make_random_call(1, 1), 0);
	EXPECT_TRUE(spoken.empty());

	place(34.5, -117.5, 5000 * 0.3048, false);
	seed(31337);
	int said = 0;
	for (int n = 0; n < 400; n++) {
		// The timeout is cleared before each draw, as one still running would silence the call.
		stl.verbal_timeout = 0;
		spoken.clear();
		atc.waiting_new_frq = 0;
		EXPECT_EQ(make_random_call(0, 0), 0);
		ASSERT_EQ(spoken.size(), 1u);
		EXPECT_NE(spoken[0].substr(0, us.size()), us) << spoken[0];
		EXPECT_EQ(atc.waiting_new_frq, 0);
		said++;
	}
	EXPECT_EQ(said, 400);
}

TEST_F(AtcTest, RandomCallsAtAndAboveTwentyThousandFeetSkipTheVectors)
{
	struct Case {
		float ft;
		int silent_min;
	} cases[] = {{19999, 0}, {20000, 1}};
	// One foot separates the two rows, which pins the limit as reached at exactly 20000 ft.
	for (const Case& c : cases) {
		place(34.5, -117.5, c.ft * 0.3048, false);
		flt[0].dob_y = c.ft * 0.3048;
		// Both altitudes start from the same seed, so the counts are the same on every run.
		seed(4242);
		int silent = 0, ours = 0, vectors = 0;
		for (int n = 0; n < 800; n++) {
			stl.verbal_timeout = 0;
			spoken.clear();
			ours += make_random_call(1, 1);
			if (spoken.empty()) silent++;
			else if (spoken[0].find("vectors around a") != string::npos) vectors++;
		}
		if (c.silent_min) {
			// Three in eight of 800 draws is 300 on average, so 200 leaves room for chance.
			EXPECT_GT(silent, 200) << "three draws in eight say nothing";
			EXPECT_EQ(vectors + ours, 0);
		} else {
			EXPECT_EQ(silent, 0);
			EXPECT_GT(vectors, 200);
			EXPECT_GT(ours, 0);
		}
	}
}

// ---------------------------------------------------------------- landing signal officer

class LsoTest : public AtcTest {
protected:
	// Puts the carrier at a known place with the aircraft on the landing heading at an angle of
	// attack of 8, which draws no speed call. Tests then change only what they are about.
	void reset() override
	{
		AtcTest::reset();
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, 34.0, -118.0, 0);
		env.boat_x[0] = (float)x;
		env.boat_z[0] = (float)z;
		env.boat_psi[0] = 98;  // landing area heading 90
		flt[0].psi = 90;
		flt[0].alpha = 8;
	}
	// Puts the eye point at a range (nm) behind the deck on the landing line, offset to the
	// right (metres, positive to the south for a landing to the east), at a glide angle.
	static void eye(double range_nm, double glide_deg, double right_m = 0)
	{
		// The landing is to the east, so being behind the deck is a negative x. The height follows
		// from the glide angle: 1 nautical mile at 3 degrees is 1852 m times 0.0524, about 97 m.
		double r = range_nm * con.nmtomtrs;
		atc.carr_dxyz[0] = (float)(-r);
		atc.carr_dxyz[2] = (float)right_m;
		atc.carr_dxyz[1] = (float)(r * std::tan(glide_deg * M_PI / 180.0));
	}
};

TEST_F(LsoTest, FirstCallInTheGrooveIsCallTheBallWithTheTrueHeading)
{
	// A variation of 12 degrees would shift a magnetic heading away from 090, so hearing 0 9 0
	// shows that the true one is spoken.
	env.mag_var = 12;
	eye(5.0, 9.0);
	LSO_respond();
	EXPECT_EQ(last(), "Call the ball, I L S 1 0 8 point 0 0, heading 0 9 0");
	EXPECT_EQ(atc.car_in_groove, 1);
}

TEST_F(LsoTest, GrooveLimitsAreInclusive)
{
	// The groove runs from 0.1 to 5 nautical miles and from 1 to 9 degrees. The rows stand just
	// inside and just outside each limit, and the outer corner itself, 5.0 at 9.0, is used by the
	// test of the first call.
	struct Case {
		double range, glide;
		bool in;
	} cases[] = {{0.1001, 5, true}, {4.999, 5, true}, {5.01, 5, false}, {0.09, 5, false},
	             {2, 1.0001, true}, {2, 8.999, true}, {2, 0.99, false}, {2, 9.01, false}};
	for (const Case& c : cases) {
		// Clears the groove flag as well. Left set by an earlier row, it would keep the ball call
		// from being made again.
		reset();
		eye(c.range, c.glide);
		LSO_respond();
		EXPECT_EQ(atc.car_in_groove, c.in ? 1 : 0) << c.range << " nm " << c.glide << " deg";
		EXPECT_EQ(spoken.size(), c.in ? 1u : 0u) << c.range << " nm " << c.glide << " deg";
	}
}

TEST_F(LsoTest, CallsAfterTheBall)
{
	// Glide path comes before speed: the high and slow row gets "Power Off" although slow alone
	// gets "Power". Close in, line up is no longer called, even 400 m off.
	struct Case {
		const char* what;
		double range, glide, right_m;
		float aoa;
		const char* want;  // "" for nothing
	} cases[] = {
		{"close in, high", 0.2, 6.5, 0, 8, "Wave Off!"},
		{"close in, low", 0.2, 1.5, 0, 8, "Wave Off!"},
		{"close in, flat", 0.2, 3, 0, 5, "Attitude!"},
		{"close in, good", 0.2, 3, 0, 6, ""},
		{"close in, off line not called", 0.2, 3, 400, 8, ""},
		{"high and slow: power off", 1, 6.5, 0, 13, "Power Off"},
		{"low", 1, 1.5, 0, 8, "Power"},
		{"fast", 1, 3, 0, 5, "Power Off"},
		{"slow", 1, 3, 0, 13, "Power"},
		{"left of the line", 1, 3, -300, 8, "Right for line up"},
		{"right of the line", 1, 3, 300, 8, "Come left"},
		{"on speed, on glide path", 1, 3, 0, 8, ""},
	};
	for (const Case& c : cases) {
		reset();
		// Marks the ball as already called, so the response goes on to judge the approach.
		atc.car_in_groove = 1;
		eye(c.range, c.glide, c.right_m);
		flt[0].alpha = c.aoa;
		LSO_respond();
		EXPECT_EQ(last(), c.want) << c.what;
	}
}

TEST_F(LsoTest, RotorcraftHearsOnlyTheBallAndAnOutsideCarrierKeepsTheFlag)
{
	veh[0].has_collective = 1;
	eye(1, 6.5);
	LSO_respond();
	// The second call finds the flag set and an approach well above the glide path, yet a
	// rotorcraft hears nothing more.
	LSO_respond();
	EXPECT_EQ(spoken.size(), 1u);
	veh[0].has_collective = 0;
	// Out of the groove: the flag is cleared and the ball is called again on return.
	eye(1, 12);
	// 12 degrees is above the 9 degree limit, which clears the flag.
	LSO_respond();
	EXPECT_EQ(atc.car_in_groove, 0);
	eye(1, 3);
	LSO_respond();
	EXPECT_EQ(last().substr(0, 13), "Call the ball");
	// A carrier outside the loaded region: nothing changes.
	env.boat_x[0] = env.hi_x + 1000;
	// The same 12 degrees that cleared the flag before leaves it at 1 now, because the carrier is
	// outside the region.
	eye(1, 12);
	LSO_respond();
	EXPECT_EQ(atc.car_in_groove, 1);
}

// A report file in a program folder of the test's own, removed afterwards.
class AtcReportTest : public AtcTest {
protected:
	std::string folder, saved_app;
	void SetUp() override
	{
		// The base fixture is set up first and torn down last, so the redirected app_path lives
		// wholly within it.
		AtcTest::SetUp();
		folder = (std::filesystem::temp_directory_path() / ("vl_atc_wx_" + std::to_string(getpid()))).string() + "/";
		std::filesystem::create_directories(folder);
		saved_app = app_path;
		app_path = folder;
		APT_rebuild_hash();
	}
	void TearDown() override
	{
		app_path = saved_app;
		std::filesystem::remove_all(folder);
		AtcTest::TearDown();
	}
	// Opening the stream truncates the file, so each call replaces the previous report. The
	// temporary stream closes at the end of the statement, which leaves the line on disk before
	// the broadcast reads it.
	void report(const std::string& line) { std::ofstream(folder + "metar.wxd") << line << "\n"; }
};

TEST_F(AtcReportTest, PrecipitationIsSnowAtOrBelowZeroAtTheField)
{
	struct Case {
		const char* line;
		const char* want;
	} cases[] = {
		{"KAAA 121651Z 27015KT 10SM RA 00/M02 A2992", ", snow. Temperature 0 "},
		{"KAAA 121651Z 27015KT 10SM RA 02/M02 A2992", ", rain. Temperature 2 "},
		{"KAAA 121651Z 27015KT 10SM 02/M02 A2992", ". Temperature 2 "},
	};
	atm.use_wxd = 1;
	con.sl_T_cel = 15;
	vec_apt[APT_TOWERED].h = 0;  // a sea-level field: its temperature is the report's
	for (const Case& c : cases) {
		report(c.line);
		get_ATIS(APT_TOWERED);
		EXPECT_NE(last().find(c.want), string::npos) << c.line << "\n" << last();
		// The lines are stamped 1651Z, and the hour is cut down to 16, not rounded up to 17.
		EXPECT_NE(last().find("16 hundred zooloo"), string::npos) << last();
	}
}

// A report's temperature is brought to sea level by the reader and back to the field by the
// broadcast: the field's own figure comes out, whatever the elevation, with no float residue
// truncated into the next degree.
TEST_F(AtcReportTest, ReportedTemperatureIsSpokenAsReportedAtAnyFieldElevation)
{
	struct Case {
		const char* temps;
		float field_ft;
		const char* want;
	} cases[] = {
		{"M02/M04", 1000, "Temperature -2 dewpoint -4. "}, {"15/09", 1000, "Temperature 15 dewpoint 9. "},
		{"15/09", 1159, "Temperature 15 dewpoint 9. "},    {"00/M05", 5280, "Temperature 0 dewpoint -5. "},
		{"M12/M20", 9934, "Temperature -12 dewpoint -20. "}, {"31/05", 2500, "Temperature 31 dewpoint 5. "},
	};
	atm.use_wxd = 1;
	for (const Case& c : cases) {
		// Each row is tried at ten elevations a foot apart, since rounding differs with height. A
		// result of 14.99999 cut to a whole degree would be spoken as 14 instead of 15.
		for (float ft = c.field_ft; ft < c.field_ft + 10; ft += 1) {
			vec_apt[APT_TOWERED].h = ft * 0.3048f;
			report(std::string("KAAA 121651Z 27015KT 10SM ") + c.temps + " A2992");
			get_ATIS(APT_TOWERED);
			EXPECT_NE(last().find(c.want), string::npos) << c.temps << " at " << ft << " ft\n" << last();
		}
	}
}
