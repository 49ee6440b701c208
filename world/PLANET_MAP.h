// The planet map: a unit sphere in two textured halves (textures 386 and 387, 180 degrees of
// longitude each), compiled into the display list ren.DL_planet_map that the map windows draw.
#pragma once

// Vertices in one quad strip of the map: longitudes 0 to 180 (or 180 to 360) in 1-degree steps,
// two vertices each.
#define PLANET_MAP_PAIRS 181

// One vertex pair of the map, for a latitude band i (0 to 179, degrees from the south pole),
// a half (0: texture 386, longitudes 0 to 180; 1: texture 387, 180 to 360) and a step k (0 to
// 180). out receives the normal (3), then for each vertex its texture coordinate (2) and its
// position (3): 13 floats.
void PLANET_MAP_pair(int half, int i, int k, float out[13]);

// Builds the list anew (compile only; the old list is deleted): drawing state and colour set
// first, both texture binds inside the list. Main thread, OpenGL context current. Drawing the
// list leaves texture 387 bound on unit 0 without the bind cache knowing: the map that calls
// it rebinds through OGL_reset_bind_cache or binds what it needs directly.
void PLANET_MAP_build_list();
