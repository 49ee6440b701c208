// The installed default aircraft loaded as the user's, as the flight start loads them: for the
// flight tests that fly the shipped aircraft files rather than records built in code.
#pragma once

#include <string>
#include <vector>

namespace ia {

// Loads the aircraft file `rel` (below the installation folder, '/' or ':' separated) into
// slot 0 as the user's aircraft after fh::reset_world: sound on a loopback device, alerts kept
// instead of shown, the program paths set, no stick, pedals or toe brakes, one aircraft in the
// world and the tyre slide gains at rest. False (nothing loaded) when the file is not installed.
bool load_installed(const char* rel);
// load_installed, then the aircraft standing on the runway as a running start leaves it: at its
// resting height and pitch, fuelled and loaded, engines running, instruments ready, the parking
// brake set. False when the file is not installed.
bool standing_installed(const char* rel);
// The first line of each alert raised since the last load_installed.
const std::vector<std::string>& alerts();
// Closes the sound load_installed opened and removes the alert hook; safe to call twice.
void unload_installed();

}  // namespace ia
