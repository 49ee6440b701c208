// Test doubles for what the device modules call in other folders, and the alert recorder.
#pragma once
#include <string>
#include <vector>

struct recorded_alert {
	std::string line[4];
	int type;
};

// Thrown by the alert hook for a fatal alert, as the program would end there.
struct fatal_alert_thrown {
	std::string line1;
};

// Alerts raised since the last clear; the hook is installed by the first call.
std::vector<recorded_alert>& DEV_alerts();

// Calls made to the other folders' routines, as "name(a,b)" texts.
std::vector<std::string>& DEV_calls();
