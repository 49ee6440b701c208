// The special aircraft window (window 8): the aircraft files of the special flight starts and
// the speed, altitude and heading of the refuelling tanker and the carrier aircraft.
#pragma once
#include <string>

// Draws the window and applies this frame's click.
void manage_acf();

// The name shown for a stored path: the part after the last '\\', ':' or '/' past its first
// character; a path without one is shown whole.
std::string ACF_shown_name(const std::string& path);

// Stores a path the file dialog chose into a 500-character field, in the stored form: the
// program folder, then the path below it with ':' separators. A path outside the program
// folder, or one too long for the field, gets a notice and leaves the field as it was.
// Returns 1 when stored.
int ACF_store_path(const std::string& chosen, char* field);
