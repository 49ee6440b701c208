// Rectangles of the legacy radio heads' sprites that the handle states of the table's walk do
// not reach.
#pragma once

// Hands each extra rectangle to put (atlas, art, s1, s2, t1, t2, owner, state).
void OLD_atlas_radio(void (*put)(int, int, float, float, float, float, int, int));
