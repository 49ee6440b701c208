// Support of the flight-start tests: the flight harness's world, the program hooks that record
// the start's view command and plug-in event, an alert hook, and a test airport.
#pragma once
#include <string>
#include <vector>

#include "tests/flight/support/flight_harness.h"

namespace ps {

// Calls seen in order: "menu <code>" and "event <code>".
extern std::vector<std::string> calls;
// Alerts seen (first lines) and their kinds; a fatal alert throws ps::Fatal.
extern std::vector<std::string> alert_lines;
struct Fatal {
	std::string line1;
};

// The harness world on Earth (region centre at latitude 0, longitude 0, flat ground at 0 m),
// the airliner in slot 0, no airports, the recorded calls and alerts cleared, the alert hook set.
void reset();
// Appends an airport with one runway through (lat, lon): heading psi_true, length len m,
// elevation h m, airport type type. Returns its index in vec_apt.
int add_airport(const char* id, float lat, float lon, float psi_true, float len, float h = 0.0f,
                int type = 1);

}  // namespace ps
