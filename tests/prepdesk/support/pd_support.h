// Support of Prepdesk's tests: a small installation folder in a temporary folder, a few
// airports, the weather report file and a record of the alerts raised.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct pd_alert {
	std::string lines[4];
	int type;
};
extern std::vector<pd_alert> pd_alerts;

// Records every alert in pd_alerts instead of showing it (fatal ones too: the caller goes on).
void pd_record_alerts();

// A fresh temporary installation folder named after the running test (removed first) with
// "Aircraft", "Resources/Earth nav data" and "Resources/Preferences"; sets app_path, the
// derived paths and the simulator's general preferences path gen_path. Prepdesk's state, the
// weather values and the airports are cleared; the unit conversions are set.
fs::path pd_make_install(const std::string& tag);

// Adds an airport with one runway at (lat, lon) and an elevation in feet, as Prepdesk holds
// the airport file's (no runway when with_runway is 0); the identifier lookup is laid anew.
int pd_add_airport(const char* id, const char* name, float lat, float lon, float h_ft,
                   int with_runway = 1);

// Writes the weather report file in the program folder (one report a line).
void pd_write_weather(const fs::path& dir, const std::string& lines);

// The whole file as bytes ("" when missing).
std::string pd_read_all(const fs::path& file);

// The texts of the tables as the briefing speaks them, word for word.
extern const char* const pd_dep_openers[6];
extern const char* const pd_enr_openers[6];
extern const char* const pd_arr_openers[6];
extern const char* const pd_temp_fillers[5];
extern const char* const pd_wind_fillers[5];
