// Needles of the legacy atlases that are symbols rather than pointers, drawn in their own
// shapes inside their rectangles.
#pragma once
#include "tools/panels/instrument_art.h"

// Draws needle type inside texels s1..s2 (across) by t1..t2 (tail to tip) when it is one of
// the symbols; 0 when the type is a plain pointer, drawn by the caller.
int LEGACY_symbol_needle(ART_canvas& c, float s1, float s2, float t1, float t2, int type);
