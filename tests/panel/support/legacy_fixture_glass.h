// Legacy panel layouts of the glass pieces on the 1024 x 768 panel: the airliner's moving map
// with its layer buttons, map-mode and range selectors, flight display elements with their source
// selectors, annunciator panel (a row of engine lamps for each of two engines) with its test
// button, angle-of-attack dial and indexer, cabin controls and gauges and knots/Mach button; the
// trainer's small map and weather radar; the orbiter's six thruster buttons.
#pragma once
#include "legacy_fixture.h"

inline const legacy_fixture_slot* LEGACY_FIX_glass_airliner_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    // The map, its layer strip below it, the map-mode and range selectors beside the strip.
	    {185, 512, 420, 1}, {192, 512, 270, 1}, {415, 640, 270, 1}, {28, 690, 270, 1},
	    // Flight display elements and the two source selectors, in a column left of the map.
	    {175, 80, 720, 1},  {176, 80, 670, 1},  {177, 80, 630, 1},  {178, 80, 580, 1},
	    {179, 200, 720, 1}, {180, 200, 690, 1}, {181, 200, 650, 1}, {182, 200, 610, 1},
	    {183, 260, 580, 1}, {184, 200, 560, 1}, {451, 80, 520, 1},  {452, 200, 520, 1},
	    {369, 80, 470, 1},  {370, 200, 470, 1},
	    // The annunciator panel right of the map: the on/off lamps, two engine rows, the test.
	    {355, 700, 720, 1}, {376, 760, 720, 1}, {356, 820, 720, 1}, {357, 880, 720, 1},
	    {358, 940, 720, 1}, {359, 700, 700, 1}, {367, 760, 700, 1}, {368, 980, 700, 1},
	    {360, 700, 670, 1}, {361, 750, 670, 1}, {362, 800, 670, 1}, {363, 850, 670, 1},
	    {364, 900, 670, 1}, {365, 950, 670, 1}, {366, 700, 655, 1}, {386, 750, 655, 1},
	    {360, 700, 630, 1}, {361, 750, 630, 1}, {362, 800, 630, 1}, {363, 850, 630, 1},
	    {364, 900, 630, 1}, {365, 950, 630, 1}, {366, 700, 615, 1}, {386, 750, 615, 1},
	    // Angle of attack, cabin pressurisation and the knots/Mach button.
	    {378, 800, 520, 1}, {437, 900, 520, 1}, {418, 760, 380, 1}, {419, 840, 380, 1},
	    {420, 760, 290, 1}, {421, 840, 290, 1}, {476, 920, 380, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

inline const legacy_fixture_slot* LEGACY_FIX_glass_trainer_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {{331, 400, 420, 1}, {333, 600, 420, 1}};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

inline const legacy_fixture_slot* LEGACY_FIX_glass_orbiter_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {{380, 400, 400, 1}, {381, 440, 400, 1}, {382, 480, 400, 1},
	                                            {383, 520, 400, 1}, {384, 560, 400, 1}, {385, 600, 400, 1}};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}
