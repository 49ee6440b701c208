// Two more legacy panel layouts for the fixture aircraft, in the form of the first one
// (legacy_fixture.h): a trainer that navigates by its directional gyro, course indicator and
// ADF with its small gauges, timer and variometer; and an airliner with its HSI and source
// selector, RMI, autopilot panel, ECAM and page buttons, radio altimeter, chronometer, digital
// fuel gauge and stormscope. Laid out on the 1024 x 768 panel.
#pragma once
#include <cstring>

#include "legacy_fixture.h"

inline const legacy_fixture_slot* LEGACY_FIX_core_trainer_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    {109, 300, 560, 1}, {131, 460, 560, 1}, {133, 620, 560, 1}, {343, 780, 600, 1},
	    {324, 120, 380, 1}, {326, 120, 340, 1}, {328, 120, 300, 1}, {349, 260, 360, 1},
	    {351, 780, 520, 1}, {337, 620, 400, 1}, {29, 320, 250, 1},  {30, 352, 250, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

inline const legacy_fixture_slot* LEGACY_FIX_core_airliner_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    // Autopilot panel, BC style: engage buttons, the mode strip and the four knobs.
	    {243, 200, 720, 1}, {246, 240, 720, 1}, {255, 280, 720, 1}, {258, 320, 720, 1},
	    {267, 360, 720, 1}, {252, 400, 720, 1}, {261, 440, 720, 1}, {264, 480, 720, 1},
	    {272, 200, 690, 1}, {273, 240, 690, 1}, {276, 280, 690, 1}, {277, 320, 690, 1},
	    {280, 360, 690, 1}, {275, 400, 690, 1}, {278, 440, 690, 1}, {279, 480, 690, 1},
	    {290, 560, 715, 1}, {291, 640, 715, 1}, {292, 720, 715, 1}, {293, 800, 715, 1},
	    // Flight deck: HSI and its source selector, RMI, radio altimeter, ECAM and its buttons.
	    {116, 300, 520, 1}, {25, 200, 440, 1},  {156, 480, 520, 1}, {334, 640, 520, 1},
	    {199, 820, 500, 1}, {206, 760, 380, 1}, {207, 790, 380, 1}, {208, 820, 380, 1},
	    {209, 850, 380, 1}, {210, 880, 380, 1}, {346, 120, 600, 1}, {350, 120, 520, 1},
	    {332, 480, 360, 1}, {29, 320, 250, 1},  {30, 352, 250, 1},  {32, 384, 250, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

// Gives the user's aircraft one of these layouts (every other slot empty).
inline void LEGACY_FIX_core_layout(const legacy_fixture_slot* s, int n)
{
	std::memset(&veh[0].ins_type, 0xff, sizeof veh[0].ins_type);
	for (int i = 0; i < n && i < 200; i++) {
		veh[0].ins_type[i] = s[i].kind;
		veh[0].ins_x[i] = s[i].x;
		veh[0].ins_y[i] = s[i].y;
		veh[0].ins_size[i] = s[i].size;
	}
}

// The trainer's variometer face: -800 to 800 ft/min over -218 to 38 degrees.
inline void LEGACY_FIX_trainer_dials()
{
	veh[0].cus_rnd_use[23] = 1;
	veh[0].cus_rnd_lo_val[23] = -800, veh[0].cus_rnd_hi_val[23] = 800;
	veh[0].cus_rnd_lo_ang[23] = -218, veh[0].cus_rnd_hi_ang[23] = 38;
}
