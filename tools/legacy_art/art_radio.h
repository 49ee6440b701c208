// Our art for the legacy radio heads' sprites in the default legacy bitmaps.
#pragma once
#include "panel/old_atlas.h"
#include "tools/panels/instrument_art.h"

// Draws rectangle r when it belongs to a radio head (lamps, labels, knobs, the reply lamp); false
// for any other rectangle, which the generator draws itself.
bool ART_radio_rect(ART_canvas& c, const old_atlas_rect& r);
