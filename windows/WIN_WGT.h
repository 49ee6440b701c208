// The weight and balance window (window 6): loading of the user's aircraft on the first tab,
// its weapons with a turning preview on the second, and the fuel endurance that the flight
// plan filing also shows.
#pragma once

// Draws the window and applies this frame's click or drag.
void manage_wgt();

// Hours that the fuel on board lasts at a planning estimate of the user aircraft's fuel flow (a
// fixed share of each engine's rated power or thrust); 999.9 when that flow is negligible. The
// flight plan files it.
float util_hours_fuel();
// The endurance the window shows: the hours the fuel on board lasts at the fuel flow the
// engines burn now (as the systems display's fuel page gives it), or the estimate above while
// no engine burns fuel.
float WGT_endurance_hours();

// The colour of the total and maximum weight sliders: 51 above the maximum mass, else 44.
int WGT_weight_colour();
// The colour of the centre-of-gravity slider: 51 outside the limits, 52 aft of the reference,
// else 44.
int WGT_cg_colour();
// A slider's value text: the whole number cut toward zero, held within the int's range.
int WGT_cut(float value);
