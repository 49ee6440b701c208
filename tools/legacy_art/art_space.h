// The space displays' symbols among the legacy atlas needles: the approach predictor marks,
// the trail marks and the craft seen from above and from the side.
#pragma once
#include "tools/panels/instrument_art.h"

// Draws needle type inside texels s1..s2 (across) by t1..t2 (tail to tip) when it is one of
// the space symbols (40 to 43); 0 for any other type.
int LEGACY_space_needle(ART_canvas& c, float s1, float s2, float t1, float t2, int type);
