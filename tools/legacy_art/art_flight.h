// Our own art for the legacy horizons, director symbols, engine lever knobs and trim wheels.
#pragma once
#include "panel/old_atlas.h"
#include "tools/panels/instrument_art.h"

// Draws rectangle r when it is one of these pictures; 0 leaves it to the general art.
int LEGACY_flight_art(ART_canvas& c, const old_atlas_rect& r);
