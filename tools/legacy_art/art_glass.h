// Art of the legacy moving map's symbols, ship and track box, the layer-button lamp, the display
// elements' lamps, the annunciator legends and the angle-of-attack indexer.
#pragma once
#include "panel/old_atlas.h"
#include "tools/panels/instrument_art.h"

// Draws rectangle r when it is one of these; 0 when the caller draws it.
int LEGACY_glass_art(ART_canvas& c, const old_atlas_rect& r);
