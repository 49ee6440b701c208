// The simulator's own steps that the shell runs at fixed points.
#pragma once
#include <string>

// The closing actions of a window switch that need the simulator (data output, replay start,
// airport and region starts, flight plan filing).
void SIM_window_closing(int prev, int window, const std::string& reason);
// A language change: step 0 before the texts load (reload the user's aircraft), step 1 after
// (reload the scenery region and start on the runway again).
void SIM_language_reload(int step);
