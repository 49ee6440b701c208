// Computer-flown aircraft at start-up and when a traffic slot is refilled.
#pragma once

// Loads an aircraft file for slot p (1 to 9), walking down the aircraft folder tree.
void get_random_plane(int p);
// Places slot p's loaded aircraft in the air at a random point around the user's aircraft.
void init_flt_p_other_ai(int p);
// The aircraft folder walk for slot p: leaves wrk_path at the folder found and returns the
// listing index (g_file, g_path) of its first aircraft file; eleven restarts are fatal.
int INITAI_pick_aircraft_file(int p);
