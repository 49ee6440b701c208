// The flight plan filing request: greeting, rules, airspeed by engine kind, departure time,
// fuel and identifiers, word for word.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/hl_types.h"
#include "windows/WIN_PLN.h"

using std::string;

// SetUp rebuilds the aircraft, the plan and both clocks before each test, because they are globals
// that the tests overwrite in place. Other fields of flt[0] and mnw keep whatever they held.
class PlnRequest : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::memset(&veh[0], 0, sizeof veh[0]);
		std::strcpy(veh[0].tailnum, "N123AB");
		std::strcpy(veh[0].name, "Trainer.acf");
		veh[0].Vne_kts = 160;
		veh[0].engn_type[0] = 0;
		// One engine burning 1 kg an hour: the hours of fuel are the kilograms on board.
		veh[0].num_engines = 1;
		veh[0].power_max = 1;
		veh[0].SFC[0] = 1.0f / (0.65f * 3600.0f);
		flt[0].m_fuel[0] = 3.2f;
		flt[0].m_fuel[1] = flt[0].m_fuel[2] = 0;
		std::memset(&fpl, 0, sizeof fpl);
		fpl.ifr = 1;
		std::strcpy(fpl.dep_id_str, "KAAA");
		std::strcpy(fpl.arr_id_str, "KBBB");
		fpl.cruise_alt = 8000;
		mnw.locl_time = 9 * 3600 + 30 * 60;
		mnw.zulu_time = 14 * 3600 + 5 * 60;
	}
};

TEST_F(PlnRequest, TheExampleWordForWord)
{
	EXPECT_EQ(PLN_request_text(),
	          "Good morning flight service! I would like to file an IFR plan please. This is N123AB, a Trainer. True "
	          "airspeed 117 knots, departing KAAA. Proposed departure time is 14 5 Zulu, cruising at 8000 feet, flying "
	          "direct to KBBB, no remarks. We have 4 hours fuel on board, no alternate airport filed.");
}

TEST_F(PlnRequest, GreetingRulesAirspeedFuelAndName)
{
	// Gives the text between the end of a and the next b. Without a it gives a marker that matches
	// no wanted value; without b, substr runs to the end of the text.
	auto between = [](const string& t, const string& a, const string& b) {
		size_t p = t.find(a);
		if (p == string::npos) return string("<none>");
		p += a.size();
		return t.substr(p, t.find(b, p) - p);
	};
	struct G {
		float hours;
		const char* want;
	} greetings[] = {{11 + 59 / 60.0f, "Good morning"}, {12, "Good afternoon"}, {17.99f, "Good afternoon"}, {18, "Good evening"}};
	// The boundary hours belong to the later greeting: 11:59 is 43140 s and still morning, while
	// 12 and 18 are already afternoon and evening.
	for (const G& g : greetings) {
		mnw.locl_time = g.hours * 3600;
		EXPECT_EQ(PLN_request_text().substr(0, string(g.want).size()), g.want) << g.hours;
	}
	fpl.ifr = 0;
	fpl.vfr = 1;
	EXPECT_NE(PLN_request_text().find("! I would like to file an VFR plan please. This is"), string::npos);
	fpl.vfr = 0;
	EXPECT_NE(PLN_request_text().find("service! This is N123AB"), string::npos) << "no rules sentence";

	struct A {
		int kind;
		const char* want;
	} speeds[] = {{0, "117"}, {1, "117"}, {2, "160"}, {8, "160"}, {4, "214"}, {5, "214"}, {3, "107"}, {6, "107"}};
	// Vne_kts stays 160, so the engine kind alone moves the speed; kinds 2 and 8 give 160 itself.
	for (const A& a : speeds) {
		veh[0].engn_type[0] = a.kind;
		EXPECT_EQ(between(PLN_request_text(), "True airspeed ", " knots"), a.want) << a.kind;
	}
	veh[0].engn_type[0] = 0;

	// The wanted figure is one above the whole hours on board: 3.0 gives 4, 2.49 gives 3 and empty
	// tanks give 1.
	struct F {
		float hours;
		const char* want;
	} fuel[] = {{3.0f, "4"}, {2.4f, "3"}, {2.49f, "3"}, {0.0f, "1"}};
	for (const F& f : fuel) {
		flt[0].m_fuel[0] = f.hours;
		EXPECT_EQ(between(PLN_request_text(), "We have ", " hours"), f.want) << f.hours;
	}

	// Dropping four characters removes ".acf" from a usual name, but turns ", a B.a" into ", a".
	std::strcpy(veh[0].name, "B.a");
	EXPECT_NE(PLN_request_text().find("This is N123AB, a. True"), string::npos) << "a short name eats into \", a \"";
	mnw.zulu_time = 9 * 3600 + 9 * 60 + 59;
	EXPECT_NE(PLN_request_text().find("departure time is 9 9 Zulu"), string::npos);
}

TEST_F(PlnRequest, TypedIdentifiersAreCutToFourCapitals)
{
	struct Case {
		const char* typed;
		const char* want;
	} cases[] = {{"kbbb", "KBBB"}, {"ksbd1", "KSBD"}, {"a1-b", "A1-B"}, {"", ""}, {"x", "X"}, {"lOng name of six hundred characters", "LONG"}};
	for (const Case& c : cases) {
		// Filled with question marks so that a missing terminator shows: "KSBD" must be ended at
		// id[4], the empty identifier at id[0].
		char id[5] = {'?', '?', '?', '?', '?'};
		PLN_set_id(id, c.typed);
		EXPECT_STREQ(id, c.want) << c.typed;
	}
}
