// Atlas rectangles of the legacy instruments that were added with the ECAM page buttons: the
// page lamp. Read by the atlas's handle table; no globals.
#pragma once
#include "panel/old_atlas.h"

// The sprite of an ECAM page button's lamp (kinds 206 to 210, state 0); 0 for any other pair.
int OLD_core_handle(int kind, int state, old_handle* out);
