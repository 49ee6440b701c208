// Runway corners of the navigation database: the map view's runway outlines and airport labels.
#pragma once

// The four corners of runway rwy of airport apt (blast pads included): latitudes, longitudes and
// elevations into the arrays; corners 0 and 1 at the near end, 2 and 3 at the far end, 0 and 2
// on the left edge. Always updates the airport label anchor; with draw set also emits the
// corners as a quad (2, 3, 1, 0) of the quad list the caller has begun.
void plot_build_rwy(int apt, int rwy, float lat[4], float lon[4], float ele[4], int draw);

// The label anchor collected by plot_build_rwy since the last reset: lowest map y, the sum of
// the map x values and their count.
void plot_rwy_anchor_reset(float ymin, float xsum, float vrts);
void plot_rwy_anchor(float* ymin, float* xsum, float* vrts);
