// The weight and balance window (window 6): loading of the user's aircraft on the first tab,
// its weapons with a turning preview on the second, and the fuel endurance that the flight
// plan filing also shows.
#pragma once

// Draws the window and applies this frame's click or drag.
void manage_wgt();

// Hours that the fuel on board lasts at the user aircraft's full-power fuel flow; 999.9 when
// that flow is negligible.
float util_hours_fuel();

// The colour of the total and maximum weight sliders: 51 above the maximum mass, else 44.
int WGT_weight_colour();
// The colour of the centre-of-gravity slider: 51 outside the limits, 52 aft of the reference,
// else 44.
int WGT_cg_colour();
// A slider's value text: the whole number cut toward zero, held within the int's range.
int WGT_cut(float value);
