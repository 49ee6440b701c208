// Atlas rectangles of the legacy horizons and director: the pitch pictures, bank scales,
// bezels and the aircraft symbols and command bars.
#pragma once
#include "panel/old_atlas.h"

// Number of the horizons' rectangles, and rectangle k of them.
int OLD_flight_rect_count();
const old_atlas_rect* OLD_flight_rect(int k);
