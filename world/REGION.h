// The scenery region around the origin env.lat_sou, env.lon_wes.
#pragma once

// (Re)loads the region; 1 reloads it whole and marks the fixes, airways and airports that lie
// in it, 2 to 5 shift it one degree west, east, north or south.
void load_region(int typeshift);
