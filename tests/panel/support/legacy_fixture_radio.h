// The radio stacks of the legacy fixture aircraft: on the trainer a GA stack (audio selector,
// NAV/COM, ADF, GPS, DME and transponder) in the free band under its other instruments; on the
// airliner a BC and HM stack (audio selector, two NAV/COMs, the combined selector head, GPS, the
// three-position DME and two transponders), laid out on the 1024 x 768 panel.
#pragma once

#include "framework/hl_types.h"
#include "tests/panel/support/legacy_fixture.h"

enum { LEGACY_FIX_TRAINER, LEGACY_FIX_AIRLINER };

inline const legacy_fixture_slot* LEGACY_FIX_radio_slots(int stack, int* count)
{
	static const legacy_fixture_slot trainer[] = {
	    {211, 130, 200, 1}, {223, 330, 200, 1}, {227, 520, 200, 1},
	    {232, 760, 160, 1}, {235, 130, 80, 1},  {239, 400, 80, 1},
	};
	static const legacy_fixture_slot airliner[] = {
	    {212, 140, 230, 1}, {224, 360, 230, 1}, {226, 560, 230, 1}, {231, 800, 230, 1},
	    {233, 140, 90, 1},  {454, 380, 90, 1},  {240, 580, 90, 1},  {475, 800, 90, 1},
	};
	if (stack == LEGACY_FIX_AIRLINER) {
		*count = (int)(sizeof airliner / sizeof airliner[0]);
		return airliner;
	}
	*count = (int)(sizeof trainer / sizeof trainer[0]);
	return trainer;
}

// Writes a radio stack into the user's aircraft's legacy slots from slot first on.
inline void LEGACY_FIX_radio_layout(int stack, int first)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_radio_slots(stack, &n);
	for (int i = 0; i < n && first + i < 200; i++) {
		veh[0].ins_type[first + i] = s[i].kind;
		veh[0].ins_x[first + i] = s[i].x;
		veh[0].ins_y[first + i] = s[i].y;
		veh[0].ins_size[first + i] = s[i].size;
	}
}
