// The controllers' phrase builders: spoken words, call signs, numbers, wind and runways.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>
#include <string>

#include "atc/DO_ATC.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"
#include "support/atc_fixture.h"

using std::string;

TEST_F(AtcTest, PhoneticTableSpellsDigitsAndCapitalsOnly)
{
	// Nine is spelled niner, and X is two words, which a test that splits a phrase at its blanks
	// has to allow for.
	const char* digits[10] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "niner"};
	const char* letters[26] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india",
	                           "juliet", "kilo", "leema", "mike", "november", "oscar", "papa", "quebec", "romeo",
	                           "sierra", "tango", "uniform", "victor", "whiskey", "x ray", "yankee", "zooloo"};
	for (int d = 0; d < 10; d++) {
		string w = "?";
		get_phonetic((char)('0' + d), &w);
		EXPECT_EQ(w, digits[d]);
	}
	for (int l = 0; l < 26; l++) {
		string w = "?";
		get_phonetic((char)('A' + l), &w);
		EXPECT_EQ(w, letters[l]);
	}
	// Characters outside the table leave the string as it was, while the hits above replace the ?.
	// \xe9 is negative where char is signed, so it also covers an index below the table.
	for (char c : {'a', '-', ' ', '\xe9'}) {
		string w = "kept";
		get_phonetic(c, &w);
		EXPECT_EQ(w, "kept") << c;
	}
}

TEST_F(AtcTest, OurCallSignSpellsTheTailFromItsSecondCharacter)
{
	// The N of N172SP is dropped and the rest spoken. A blank in the tail adds nothing, but a
	// lower-case letter or a dash still adds its separator: Nab-9 gives the blank after Trainer
	// plus one each for a, b and -, hence four before niner.
	struct Case {
		const char* tail;
		const char* want;
	} cases[] = {
		{"N172SP", "Trainer one seven two sierra papa "},
		{"N", "Trainer "},
		{"N1 2", "Trainer one two "},
		{"Nab-9", "Trainer    niner "},
	};
	for (const Case& c : cases) {
		// strcpy writes only up to its terminator: N after N172SP would leave 72SP behind it, so
		// the field is zeroed first.
		std::memset(veh[0].tailnum, 0, sizeof veh[0].tailnum);
		std::strcpy(veh[0].tailnum, c.tail);
		string t = "replaced";
		start_command_string(&t, 1);
		EXPECT_EQ(t, c.want) << c.tail;
	}
}

TEST_F(AtcTest, RandomCallSignIsTwoDigitsADigitOrLetterAndALetterAppended)
{
	seed(4321);
	for (int n = 0; n < 40; n++) {
		string t = "X ";
		start_command_string(&t, 0);
		ASSERT_EQ(t.substr(0, 2), "X ");
		// Four spelled words, each followed by a blank.
		string words[4];
		size_t p = 2;
		for (int w = 0; w < 4; w++) {
			size_t n = t.find(' ', p);
			// x ray holds a blank of its own at p + 1, so the search for the closing blank starts
			// at p + 2.
			if (t.compare(p, 5, "x ray") == 0) n = t.find(' ', p + 2);
			ASSERT_NE(n, string::npos) << t;
			words[w] = t.substr(p, n - p);
			p = n + 1;
		}
		EXPECT_EQ(p, t.size()) << t;
		auto is_digit_word = [](const string& w) {
			for (const char* d : {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "niner"})
				if (w == d) return true;
			return false;
		};
		EXPECT_TRUE(is_digit_word(words[0]) && is_digit_word(words[1])) << t;
		// The third word is left unchecked because it may be a digit or a letter; the last must be
		// a letter.
		EXPECT_FALSE(is_digit_word(words[3])) << t;
	}
}

TEST_F(AtcTest, FrequencySquawkAndHeadingDigits)
{
	string f;
	app_freq(&f, 121, 90);
	EXPECT_EQ(f, "1 2 1 point 9 0");
	string g;
	app_freq(&g, 118, 5);
	EXPECT_EQ(g, "1 1 8 point 0 5");

	// Headings are rounded to the step and wrapped into 1 to 360, so north is 3 6 0 and not 0 0 0.
	// 247 at step 5 is 49.4 steps and goes down to 245, 248 is 49.6 and goes up to 250; 725 loses
	// two full turns and leaves 5.
	struct H {
		int h, step;
		const char* want;
	} headings[] = {{2, 10, "3 6 0"}, {355, 10, "3 6 0"}, {-90, 5, "2 7 0"}, {90, 1, "0 9 0"},
	                {725, 1, "0 0 5"}, {0, 1, "3 6 0"}, {247, 5, "2 4 5"}, {248, 5, "2 5 0"}};
	for (const H& c : headings) {
		string t;
		app_heading_string(&t, c.h, c.step);
		EXPECT_EQ(t, c.want) << c.h << " step " << c.step;
	}
}

TEST_F(AtcTest, RandomFrequenciesAndSquawksStayInTheirRanges)
{
	seed(777);
	for (int n = 0; n < 500; n++) {
		string f;
		app_rand_freq(&f);
		// The fixed length guards the indexing below: in 1 2 1 point 9 0 the megahertz digits sit
		// at 0, 2 and 4 and the hundredths at 12 and 14.
		ASSERT_EQ(f.size(), 15u) << f;
		int mhz = (f[0] - '0') * 100 + (f[2] - '0') * 10 + (f[4] - '0');
		int hund = (f[12] - '0') * 10 + (f[14] - '0');
		EXPECT_GE(mhz, 118);
		EXPECT_LE(mhz, 134);
		EXPECT_EQ(hund % 5, 0) << f;
		string q;
		app_squawk(&q);
		ASSERT_EQ(q.size(), 7u) << q;
		string code = {q[0], q[2], q[4], q[6]};
		for (char c : code) EXPECT_TRUE(c >= '0' && c <= '7') << q;
		for (const char* reserved : {"1200", "7500", "7600", "7700"}) EXPECT_NE(code, reserved);
	}
}

TEST_F(AtcTest, ReservedSquawkDrawIsMadeAgain)
{
	// Find a seed whose first four octal draws spell 7700, then check that it is not spoken.
	for (unsigned s = 1; s < 2000000; s++) {
		SYS_rand_restore(s);
		int d[4];
		// Scales a draw of 0 to 32767 to an octal digit. app_squawk has to scale the same way for
		// the seed found here to lead it to 7700.
		for (int& v : d) v = SYS_rand() * 8 / 32768;
		if (d[0] == 7 && d[1] == 7 && d[2] == 0 && d[3] == 0) {
			// The search has used up four draws, so the state is set back before app_squawk makes
			// its own.
			seed(s);
			string q;
			app_squawk(&q);
			EXPECT_NE(q, "7 7 0 0");
			return;
		}
	}
	GTEST_SKIP() << "no seed draws 7700 in the searched range";
}

TEST_F(AtcTest, AltimeterInInchesOrMillibars)
{
	string t;
	app_altimeter_string(&t, 29.92f);
	EXPECT_EQ(t, "altimeter 2992");
	con.metric_press = 1;
	string m;
	app_altimeter_string(&m, 29.92f);
	EXPECT_EQ(m, "area QNH 1013");
}

TEST_F(AtcTest, WindPhraseForms)
{
	// gust is an amount on top of the speed: 10 with 6 is spoken as gust 16 and raises the shear
	// alert, 5 does not. var goes to both sides, so 270 with 20 gives 250 to 290, and 10 is too
	// little to mention.
	struct W {
		int dir, speed, var, gust;
		const char* want;
	} cases[] = {
		{270, 0, 0, 0, "Wind calm"},
		{270, 3, 0, 1, "Wind light and variable"},
		{270, 12, 0, 0, "Wind 2 7 0 at 12"},
		{270, 10, 0, 6, "Wind shear alert. Wind 2 7 0 at 10 gust 16"},
		{270, 10, 0, 5, "Wind 2 7 0 at 10"},
		{270, 10, 20, 0, "Wind 2 7 0 at 10 variable 2 5 0 to 2 9 0"},
		{270, 10, 10, 0, "Wind 2 7 0 at 10"},
	};
	for (const W& c : cases) {
		string t;
		app_wind_string(&t, c.dir, c.speed, c.var, c.gust);
		EXPECT_EQ(t, c.want);
	}
}

TEST_F(AtcTest, RunwayPhraseReadsTheReciprocalWithTheSideSwapped)
{
	// Wind from the west: 09L is used the other way.
	atm.set_wind_dir_mag[0] = 270;
	atm.set_wind_spd_kts[0] = 15;
	// The fixture's ILS for 09L would outrank the wind, so the navaids are removed.
	vec_nav.clear();
	string t;
	app_current_rway_string(&t, APT_TOWERED, 0);
	EXPECT_EQ(t, "runway 2 7 right");
	atm.set_wind_dir_mag[0] = 90;
	string u;
	app_current_rway_string(&u, APT_TOWERED, 0);
	EXPECT_EQ(u, "runway 0 9 left");
}

TEST_F(AtcTest, ActiveRunwayChoice)
{
	auto rwy = [](const char* num, float psi, float len_ft) {
		vec_rwy_struct r{};
		r.lat = 34.5f;
		r.lon = -117.5f;
		std::memcpy(r.num_str, num, 3);
		r.psi_true = psi;
		r.len = len_ft * 0.3048f;
		return r;
	};
	// dir is 1 for the listed end and -1 for the reciprocal: wind from 0 at 20 kt picks runway 18
	// used as 36. With wind 95, headings 90 and 100 are both 5 degrees off, so length decides, and
	// with equal lengths the first stays.
	struct Case {
		const char* what;
		std::vector<vec_rwy_struct> rwys;
		bool with_ils;
		float wind_dir, wind_spd;
		int idx, dir, ils;
	} cases[] = {
		{"all x keeps runway 0 end 1", {rwy("xxx", 270, 5000), rwy("xxx", 90, 5000)}, false, 270, 20, 0, 1, 0},
		{"no ILS at 5 kt keeps the first end", {rwy("09 ", 90, 5000), rwy("18 ", 180, 5000)}, false, 180, 5, 0, 1, 0},
		{"into the wind", {rwy("09 ", 90, 5000), rwy("18 ", 180, 5000)}, false, 0, 20, 1, -1, 0},
		{"ILS over the wind", {rwy("18 ", 180, 5000), rwy("09 ", 90, 5000)}, true, 180, 30, 1, 1, 1},
		{"1000 ft longer wins by 10", {rwy("09 ", 90, 5000), rwy("10 ", 100, 6000)}, false, 95, 20, 1, 1, 0},
		{"tie keeps the earlier runway", {rwy("09 ", 90, 5000), rwy("10 ", 100, 5000)}, false, 95, 20, 0, 1, 0},
	};
	for (const Case& c : cases) {
		vec_apt[APT_TOWERED].rwy = c.rwys;
		vec_nav.resize(1);
		vec_nav[0].type = c.with_ils ? 4 : 6;
		vec_nav[0].lat = 34.5f;
		vec_nav[0].lon = -117.52f;
		vec_nav[0].psi_true = 90;
		atm.set_wind_dir_mag[0] = c.wind_dir;
		atm.set_wind_spd_kts[0] = c.wind_spd;
		// Start values that no case expects, so an output left unwritten fails.
		int idx = -1, dir = 0, ils = -1, nav = -1;
		get_active_rway(APT_TOWERED, &idx, &dir, &ils, &nav, 0);
		EXPECT_EQ(idx, c.idx) << c.what;
		EXPECT_EQ(dir, c.dir) << c.what;
		EXPECT_EQ(ils, c.ils) << c.what;
	}
	int idx = -1, dir = 0, ils = -1, nav = -1;
	vec_apt[APT_TOWERED].rwy.clear();
	get_active_rway(APT_TOWERED, &idx, &dir, &ils, &nav, 1);
	EXPECT_EQ(idx, 0);
	get_active_rway(99, &idx, &dir, &ils, &nav, 1);
	EXPECT_EQ(idx, 0);
}

TEST_F(AtcTest, TurnZeroGoesLeftAndTheShortWayRound)
{
	// The turn follows the sign of the shorter difference: 350 to 10 is +20 and right, 10 to 350
	// is -20 and left. The edges are 0, which goes left, and 180, which goes right.
	struct T {
		float now;
		int want_h;
		const char* want;
	} cases[] = {{90, 90, "turn left heading 0 9 0"}, {90, 95, "turn right heading 0 9 5"},
	             {350, 10, "turn right heading 0 1 0"}, {10, 350, "turn left heading 3 5 0"},
	             {0, 180, "turn right heading 1 8 0"}};
	for (const T& c : cases) {
		flt[0].psi_mag_act = c.now;
		string t;
		app_turn_string(&t, c.want_h, 5);
		EXPECT_EQ(t, c.want) << c.now << " to " << c.want_h;
	}
}

TEST_F(AtcTest, TrafficTypesBelowAndAboveTenThousandFeet)
{
	const std::vector<string> low = {"Cessna 152", "Cessna 172", "Piper Warrior", "Piper Archer", "Piper Arrow",
	                                 "Beech Duke", "Tobago", "Trinidad", "Mooney", "Glasair", "Lancair",
	                                 "Beech Duchess", "Beech Baron", "Cessna 310", "Cessna 414", "Pilatus PC 12",
	                                 "Beech Starship", "Piaggio Avanti"};
	const std::vector<string> high = {"Beech Duchess", "Beech Baron", "Cessna 310", "Cessna 414", "Pilatus PC 12",
	                                  "Beech Starship", "Piaggio Avanti", "Lear 35", "Lear 55", "Cessna Citation",
	                                  "Boeing 727", "Boeing 737", "Boeing 757", "Boeing 767", "Airbus A-300"};
	std::set<string> seen_low, seen_high;
	seed(12345);
	// Comparing whole sets finds missing and extra names alike, but it needs enough draws for each
	// of the 18 low types to turn up.
	for (int n = 0; n < 2000; n++) {
		string a, b;
		app_rand_plane(&a, 9999);
		app_rand_plane(&b, 10000);
		seen_low.insert(a);
		seen_high.insert(b);
	}
	EXPECT_EQ(seen_low, std::set<string>(low.begin(), low.end()));
	EXPECT_EQ(seen_high, std::set<string>(high.begin(), high.end()));
}
