// Leaving the flight-plan window files the plan: the destination is looked up near the
// aircraft; an active plan is amended aloud, an inactive one goes on file, an unknown airport
// gets the controller's refusal. Other windows file nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "world/IO_apt.h"

void CON_set_conversions();

namespace {

struct Case {
	const char* what;
	int prev;
	const char* arr;
	int activated;
	int plan_apt;      // expected atc.plan_apt_wrl (-5: untouched)
	int onfile;        // expected fpl.onfile
	int vectors;       // expected atc.vectors_in_progress
	const char* said;  // end of the spoken text, "" for none
};

TEST(FlightPlanWindow, ClosingFilesThePlan)
{
	CON_set_conversions();
	vec_apt.clear();
	for (const char* id : {"KSBD", "KLAX"}) {
		vec_apt.emplace_back();
		std::strcpy(vec_apt.back().apt_id, id);
		vec_apt.back().rwy.push_back(zero_rwy);
	}
	vec_apt[0].rwy[0].lat = 34.09f;
	vec_apt[0].rwy[0].lon = -117.24f;
	vec_apt[1].rwy[0].lat = 33.94f;
	vec_apt[1].rwy[0].lon = -118.41f;
	APT_rebuild_hash();
	flt[0].dob_lat = 34.0;
	flt[0].dob_lon = -117.5;

	const Case cases[] = {
	    {"inactive plan goes on file", 24, "KLAX", 0, 1, 1, 0, ""},
	    {"active plan is amended", 24, "KLAX", 1, 1, 0, 0, "flight plan amended as requested."},
	    {"unknown destination", 24, "ZZZZ", 0, -5, 0, 1,
	     "You will need to file to an airport that I have in my computer."},
	    {"another window files nothing", 23, "KLAX", 0, -5, 0, 1, ""},
	};
	for (const Case& c : cases) {
		std::memset(fpl.arr_id_str, 0, sizeof fpl.arr_id_str);
		std::strncpy(fpl.arr_id_str, c.arr, sizeof fpl.arr_id_str - 1);
		fpl.activated = c.activated;
		fpl.onfile = 0;
		atc.plan_apt_wrl = -5;
		atc.vectors_in_progress = 1;
		stl.verbal_string.clear();

		SIM_window_closing(c.prev, 0, "from close box");

		EXPECT_EQ(atc.plan_apt_wrl, c.plan_apt) << c.what;
		EXPECT_EQ(fpl.onfile, c.onfile) << c.what;
		EXPECT_EQ(atc.vectors_in_progress, c.vectors) << c.what;
		std::string said = c.said;
		if (said.empty())
			EXPECT_TRUE(stl.verbal_string.empty()) << c.what << ": " << stl.verbal_string;
		else
			EXPECT_EQ(stl.verbal_string.substr(stl.verbal_string.size() - std::min(said.size(), stl.verbal_string.size())),
			          said)
			    << c.what;
	}
	vec_apt.clear();
	APT_rebuild_hash();
}

}  // namespace
