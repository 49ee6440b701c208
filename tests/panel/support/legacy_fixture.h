// The legacy panel layout of the fixture aircraft: tail number, turn coordinator and ball,
// wet compass, suction gauge, clocks, hour meter, marker lamps, g-meter and g tape, stall lamp,
// ignition key and starter, fuel selector, switches, gear handle and lamps, parking brake and
// the airspeed trend line, laid out on the 1024 x 768 panel of the user's aircraft.
#pragma once
#include <cstring>

#include "framework/hl_types.h"

struct legacy_fixture_slot {
	int kind;
	float x, y, size;
};

// A bomb the aircraft carries: its weapon slot (0 to 23), the name of its file (written in the
// "weapons" folder beside the aircraft) and its kind (14 or 21, the steerable ones). Every bomb
// hangs 2.5 ft under the centre of gravity, 8 ft long with a steering fin cross at its tail.
struct legacy_fixture_weapon {
	int slot;
	const char* file;
	int type;
};

inline const legacy_fixture_slot* LEGACY_FIX_slots(int* count)
{
	static const legacy_fixture_slot slots[] = {
	    {0, 60, 740, 1},    {101, 200, 600, 1},  {103, 200, 560, 1},  {106, 512, 730, 1.5f},
	    {338, 340, 600, 1}, {340, 480, 600, 1},  {342, 620, 600, 1},  {354, 780, 600, 1.5f},
	    {213, 900, 660, 1}, {329, 340, 450, 1},  {330, 430, 450, 1},  {339, 520, 450, 1},
	    {34, 100, 300, 1},  {36, 150, 300, 1},   {394, 230, 300, 1},  {29, 320, 300, 1},
	    {30, 352, 300, 1},  {31, 384, 300, 1},   {33, 416, 300, 1},   {1, 448, 300, 1},
	    {387, 480, 300, 1}, {388, 512, 300, 1},  {436, 544, 300, 1},  {456, 576, 300, 1},
	    {3, 608, 300, 1},   {20, 700, 300, 1},   {22, 760, 330, 1},   {22, 760, 300, 1},
	    {22, 760, 270, 1},  {19, 860, 300, 1},   {445, 950, 450, 1},
	};
	*count = (int)(sizeof slots / sizeof slots[0]);
	return slots;
}

// Gives aircraft p a legacy layout: the slots of the table in order, every other slot empty,
// the gear retractable and the tail number (within its 40 characters).
inline void LEGACY_FIX_apply(int p, const legacy_fixture_slot* s, int n, const char* tail)
{
	std::memset(&veh[p].ins_type, 0xff, sizeof veh[p].ins_type);
	for (int i = 0; i < n && i < 200; i++) {
		veh[p].ins_type[i] = s[i].kind;
		veh[p].ins_x[i] = s[i].x;
		veh[p].ins_y[i] = s[i].y;
		veh[p].ins_size[i] = s[i].size;
	}
	veh[p].gear_retract = 1;
	std::memset(veh[p].tailnum, 0, sizeof veh[p].tailnum);
	std::strncpy(veh[p].tailnum, tail, sizeof veh[p].tailnum - 1);
}

// The fixture's tail number.
inline const char* LEGACY_FIX_tail() { return "N172LG"; }

// Gives the user's aircraft the fixture's legacy layout (every other slot empty).
inline void LEGACY_FIX_layout()
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_slots(&n);
	LEGACY_FIX_apply(0, s, n, LEGACY_FIX_tail());
}

// The slot of the fixture that holds kind k first, -1 when none.
inline int LEGACY_FIX_slot_of(int k)
{
	int n = 0;
	const legacy_fixture_slot* s = LEGACY_FIX_slots(&n);
	for (int i = 0; i < n; i++)
		if (s[i].kind == k) return i;
	return -1;
}

// The slot that holds kind k first on the user's aircraft, -1 when none.
inline int LEGACY_FIX_slot_of_kind(int k)
{
	for (int i = 0; i < 200; i++)
		if (veh[0].ins_type[i] == k) return i;
	return -1;
}
