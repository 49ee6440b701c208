// Following the user's aircraft with the scenery region.
#pragma once

// Moves the scenery region by a degree, or re-centres and reloads it, when the point lies
// outside it or near its edge; returns after any reload it starts is complete.
void check_for_shift(double lat, double lon);
