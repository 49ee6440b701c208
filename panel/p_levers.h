// Lever sliders and the labelled number lines of the engine pages.
#pragma once
#include <string>

// One vertical slider of the current slot: value_a at height y_a (upper end), value_b at y_b;
// the mouse sets *value inside a box of half_width (0: display only), while dragging or, with
// follow, whenever inside. Draws the fill bar and handle cell `cell` of `cells` of layer 1.
void plot_eng_slider(float x, float value_a, float value_b, float y_a, float y_b,
                     float half_width, int follow, float* value, int cell, float cells);
// A label at (x, y) and behind it value with `digits` digits (1-6), `decimals` after a point.
void plot_CC_ecam(float x, float y, std::string label, float value, int digits, int decimals);
// The handle cell of a long throttle: left, middle and right knobs by engine.
int ECONS_thro_cell(int en, int num_engines);
