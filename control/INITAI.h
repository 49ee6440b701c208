// Computer-flown aircraft at start-up and when a traffic slot is refilled.
#pragma once

// Loads an aircraft file for slot p (1 to 9), walking down the aircraft folder tree.
void get_random_plane(int p);
// Places slot p's loaded aircraft in the air at a random point around the user's aircraft.
void init_flt_p_other_ai(int p);
