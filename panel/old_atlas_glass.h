// The legacy moving map's rectangles that are not sprites of a kind: the four database symbol
// cells of the nearest atlas and the ship of the linear atlas.
#pragma once

// Hands each rectangle to put(atlas, art, s1, s2, t1, t2, owner, state); map symbols are art
// OLD_ART_MAP_SYMBOL with owner 0 NDB, 1 VOR, 2 fix, 3 airport; the ship is OLD_ART_SHIP.
void OLD_atlas_glass(void (*put)(int, int, float, float, float, float, int, int));
