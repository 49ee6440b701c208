// The flight plan filing window (window 24).
#pragma once
#include <string>

// Draws and edits one frame of the window.
void manage_pln();
// The filing request as the pilot says it, from the plan, the aircraft and the clocks.
std::string PLN_request_text();
// True airspeed estimate from the never-exceed speed and the engine kind, knots.
float PLN_true_airspeed();
// Whole hours of fuel on board, rounded up from the half hour.
int PLN_fuel_hours();
// Stores a typed airport identifier: at most four characters, letters in capitals.
void PLN_set_id(char* id, std::string typed);
