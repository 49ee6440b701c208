// Digit and character readouts from the current slot's layer-4 digit strip, and number texts.
#pragma once
#include <string>

// Digit readout: value with int_digits places before the point and decimals after it, left edge
// x and centre line y (slot units); place p comes from row base_row + p of a strip of `rows`.
void NUM_plot_value(float value, float x, float y, int int_digits, int decimals, int base_row,
                    int rows);
// Characters (blank, digits, "-", ".", ":", "_", "|") from row 0 of the strip, from x rightwards.
void NUM_plot_chars(const std::string& text, float x, float y, int rows);
// A compass card's twelve headings (N, 3, 6, E ... 33) every 30 degrees on a circle of radius r
// window pixels about (cx, cy), the card turned to `hdg` degrees: each written upright on whole
// pixels at the strip's own size (below full size), digits from row 0 of the layer-4 strip of
// `rows` rows and the letters N, E, S, W from cells 0-3 of its last row. Plain quads, no readout.
void NUM_plot_headings(float cx, float cy, float r, float hdg, int rows, int colour);
// Text of a number with exactly int_digits digits before the point and decimals after it.
std::string NUM_fixed_text(float value, int int_digits, int decimals);
// The strip cell of the place worth `place` (1, 10, 100 ... in units of the shown value `n`)
// when the units place is worth `units`: the digit, or the blank lead-zero cell for a zero left
// of every other digit. The units place and the places after the point always show their digit,
// so 0 reads "0" (not nothing) and 0.05 reads ".05" (not ". 5").
int NUM_place_cell(long long n, long long place, long long units);
// Texture number of overlay layer 1-4 of the current slot.
int NUM_layer_tex(int layer);
