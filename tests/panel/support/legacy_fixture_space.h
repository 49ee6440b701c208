// The legacy layout of the orbiter fixture, in the form of the first one (legacy_fixture.h):
// the primary display, the horizontal situation display in a slot before the entry display
// (so the entry display reads this frame's distance to go), the planet map, and the battery
// and avionics switches, laid out on the 1024 x 768 panel.
#pragma once

#include "legacy_fixture.h"

inline const legacy_fixture_slot* LEGACY_FIX_orbiter_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    {188, 135, 420, 1}, {189, 390, 420, 1}, {190, 650, 420, 1}, {477, 900, 450, 1},
	    {29, 880, 200, 1},  {30, 912, 200, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

// The screen a space display's picture prints under its drawing (slot units, size 1): x from
// x1 to x2 and y from y1 to y2; false for other kinds.
inline bool LEGACY_FIX_space_screen(int kind, float* x1, float* y1, float* x2, float* y2)
{
	switch (kind) {
	case 477: *x1 = -95, *y1 = -95, *x2 = 95, *y2 = 95; return true;     // the globe's box
	case 188: *x1 = -115, *y1 = -135, *x2 = 115, *y2 = 149; return true;  // tapes and titles
	case 189: *x1 = -115, *y1 = -115, *x2 = 115, *y2 = 142; return true;  // chart and title
	case 190: *x1 = -115, *y1 = -115, *x2 = 115, *y2 = 142; return true;  // frame, tabs, title
	default: return false;
	}
}
