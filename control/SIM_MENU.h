// The simulator's menu commands that place the flight.
#pragma once

// Finds the start airport msc.apt_id_str, puts the user's aircraft there and sets the origin
// of the scenery region from it.
void get_basic_specs_with_apt_ID();
