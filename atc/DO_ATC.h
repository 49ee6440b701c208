// Air traffic control: flight-plan phases, controller answers and the landing signal officer.
#pragma once
#include <string>

// Advances the phases of aircraft p's filed and activated flight plan.
void handle_plan(int p);
// The controller answers the pilot's current request.
void controller_respond(std::string request);
// The landing signal officer's calls.
void LSO_respond();
// Begins a spoken controller call in out: the user's call sign when ours is set, else a random
// one, each followed by a blank, so that the message follows directly.
void start_command_string(std::string* out, int ours);
