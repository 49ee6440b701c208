// The weather window (window 4): clouds and air, report download, wind layers, thermals,
// runway condition, radar, seed and randomising (tab 0), waves (tab 1), sky events (tab 2).
#pragma once

// Draws the chosen tab and applies this frame's click or drag.
void manage_wxr();

// Wind layer heights in feet put in order: the lowest at 1,000 ft or more, each 1,000 ft apart.
void WXR_wind_alt_order(float alt_ft[3]);
// The runway condition after the rain moved from old_rain to rain: crossing 0.4 and 0.8 moves
// the condition code up or down; a chosen code stays between crossings.
void WXR_runway_condition(float rain, float old_rain);
// The language list of runway conditions: wet choices above 0 degrees C, frozen ones else.
int WXR_runway_choices();
// The report switches after one changed: downloading needs the reports used, and not using
// them stops downloading; either change asks for a check at once.
void WXR_report_switches(int download_changed, int use_changed);
// The whole weather drawn anew from ratios of r01 (0 to 1, one per use, in a fixed order).
void WXR_randomise(float (*r01)());
// Mars has no clouds, rain, storms or weather reports.
void WXR_mars();
