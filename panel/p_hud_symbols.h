// The head-up display's conformal flight symbology (its kind-554 element).
#pragma once

// A box in slot units about the slot's origin.
struct HUD_rect {
	float x0, y0, x1, y1;
};

// Draws the ladder, heading scale and markers of the current slot; origin and scale already set.
// With `n` open boxes, they are drawn inside each box (within the symbology's own window) and
// nowhere else: the caller leaves out the places other symbols keep clear. A heading-scale mark
// (label or tick) touching any of the `m` boxes of `shut` is left out whole.
void HUD_symbology(const HUD_rect* open = nullptr, int n = 0, const HUD_rect* shut = nullptr, int m = 0);
