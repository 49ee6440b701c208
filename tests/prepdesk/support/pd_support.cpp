// Support of Prepdesk's tests.
#include "pd_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "programs/prepdesk/PDK_MAIN.h"
#include "world/IO_apt.h"

// Gives Prepdesk's tests a throwaway installation and a way to look at what the program did. A
// test first installs the alert recorder, then builds the folder, which also resets the globals
// shared with the program, and then adds airports and a weather report. The order matters, as
// building the folder empties the airport list and deletes an earlier folder of the same name.
std::vector<pd_alert> pd_alerts;

const char* const pd_dep_openers[6] = {
    "OK then, for your departure, ", "All right, for your departure, ",
    "OK, for your departure airport, ", "Let's see, for your departure area, ",
    "Stand by, for your departure, ", "Well, for your departure region, "};
const char* const pd_enr_openers[6] = {
    "Enroute, ", "On the way, ", "Enroute lets look look at this one, ",
    "On the way there we have, ", "Enroute let's look at this one... ",
    "Lemme also give you this one... "};
const char* const pd_arr_openers[6] = {
    "For your destination, ah, ", "For your destination, hmmm, ",
    "For your destination, let's see what I can find here, ",
    "For your destination, let's see what we've got here, ",
    "For your destination, hold on, ", "For your destination, well, "};
const char* const pd_temp_fillers[5] = {"Ah, ", "Let's see, ", "Let's see here, ", "OK... ",
                                        "Lemme see here... "};
const char* const pd_wind_fillers[5] = {"Now for the winds... ", "Let's check the winds... ", "OK, ",
                                        "For the winds... ", "Let's see what the wind is doing... "};

// Copies the four lines, so a record outlives the caller's strings.
static void record(int, const std::string lines[4], int type, const char*, int)
{
	pd_alerts.push_back({{lines[0], lines[1], lines[2], lines[3]}, type});
}

void pd_record_alerts()
{
	// The hook stays installed until ALERT_SetTestHook(nullptr), which a fixture calls in its
	// TearDown.
	pd_alerts.clear();
	ALERT_SetTestHook(record);
}

fs::path pd_make_install(const std::string& tag)
{
	// GoogleTest has a current test only while one runs, so call this from SetUp or a test body;
	// elsewhere the pointer is null.
	const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
	// Named by the process too: runs of the same test side by side each have their own.
	fs::path dir = fs::temp_directory_path() / ("vl_pd_" + tag + "_" + test + "_" + std::to_string(getpid()));
	fs::remove_all(dir);
	fs::create_directories(dir / "Aircraft");
	fs::create_directories(dir / "Resources" / "Earth nav data");
	fs::create_directories(dir / "Resources" / "Preferences");
	app_kind = APP_PREPDESK;
	HL_set_paths(dir.string() + "/");
	// Built from app_path, so it must follow HL_set_paths.
	gen_path = app_path + "Resources:Preferences:Corvane 7 Volarin.prf";
	CON_set_conversions();
	PDK_reset();
	std::memset((void*)&atm, 0, sizeof atm);
	con.sl_T_cel = 0.0f;
	con.sl_P_pas = 0.0f;
	std::memset((void*)&veh[0], 0, sizeof veh[0]);
	vec_apt.clear();
	APT_rebuild_hash();
	return dir;
}

int pd_add_airport(const char* id, const char* name, float lat, float lon, float h_ft, int with_runway)
{
	vec_apt_struct a{};
	std::snprintf(a.apt_id, sizeof a.apt_id, "%s", id);
	a.apt_name = name;
	a.h = h_ft;
	if (with_runway) {
		// Fields other than the position stay zero.
		vec_rwy_struct r{};
		r.lat = lat;
		r.lon = lon;
		a.rwy.push_back(r);
	}
	vec_apt.push_back(a);
	APT_rebuild_hash();
	// The index in vec_apt: 0 for the first airport after pd_make_install.
	return (int)vec_apt.size() - 1;
}

void pd_write_weather(const fs::path& dir, const std::string& lines)
{
	// The temporary stream closes at the end of the statement, so the text is written out before
	// the caller goes on.
	std::ofstream(dir / "METAR.wxd", std::ios::binary) << lines;
}

std::string pd_read_all(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream s;
	// A missing file and an empty one both insert nothing and give "".
	s << in.rdbuf();
	return s.str();
}
