// Craftforge's vectoring window (thrust vectoring, rotor controls, reaction puffers, stabiliser
// incidence) and stability window (artificial stability with its summary, autopilot constants),
// drawn on veh[0] with the plain widgets. Main thread only.
#pragma once
#include <string>

using std::string;

// Draws window win's contents when it is the vectoring or the stability window; 1 when it was.
int CF_rotor_stability_window(int win);
// Line 0, 1 or 2 of the stability summary from the stored values: whole numbers cut toward
// zero (held within the int range first), gains as percentages.
string CF_stability_line(int line);
// A value as the summary writes it: held within the int range, cut toward zero (0 for NaN).
int CF_summary_number(float value);
