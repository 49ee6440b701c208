/*
 * Hands five fixed 14-texel squares to the caller's callback and keeps no state.
 */
#include "panel/old_atlas_glass.h"

#include "panel/old_atlas.h"

void OLD_atlas_glass(void (*put)(int, int, float, float, float, float, int, int))
{
	// Row order sets the owner passed on: row 2 becomes owner 2, s 41-55, t 231-245.
	static const float corner[4][2] = {{56, 231}, {41, 215}, {41, 231}, {56, 215}};
	for (int i = 0; i < 4; i++)
		put(OLD_AT_NEAREST, OLD_ART_MAP_SYMBOL, corner[i][0], corner[i][0] + 14, corner[i][1], corner[i][1] + 14, i, 0);
	put(OLD_AT_LINEAR, OLD_ART_SHIP, 7, 21, 91, 105, 0, 0);
}
