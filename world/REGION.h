// The scenery region around the origin env.lat_sou, env.lon_wes.
#pragma once

// (Re)loads the region; 1 reloads it whole and marks the fixes, airways and airports that lie
// in it, 2 to 5 shift it one degree west, east, north or south.
void load_region(int typeshift);
// Moves the region by a degree, or re-centres and reloads it, when the point lies outside it
// or near its edge; returns after any reload it starts is complete.
void check_for_shift(double lat, double lon);
