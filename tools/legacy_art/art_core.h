// Art of the navigation flags, RMI source switches, autopilot buttons, lamps and annunciators
// and the ECAM page lamp, drawn into the handle rectangles of the legacy atlases.
#pragma once
#include "tools/panels/instrument_art.h"

// Draws handle (kind, state) into the texel box s1..s2, t1..t2; 0 when the pair is not one of
// these (the caller draws it).
int LEGACY_core_art(ART_canvas& c, float s1, float s2, float t1, float t2, int kind, int state);
