// The head-up display's conformal flight symbology (its kind-554 element).
#pragma once

// Draws the ladder, heading scale and markers of the current slot; origin and scale already set.
void HUD_symbology();
