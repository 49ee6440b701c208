// The radio stacks of the legacy fixture aircraft: on the trainer a GA stack (audio selector,
// NAV/COM, ADF, GPS, DME and transponder) in the free band under its other instruments; on the
// airliner a BC and HM stack (audio selector, two NAV/COMs, the combined selector head, GPS, the
// three-position DME and two transponders), laid out on the 1024 x 768 panel; and the faces of
// the heads as the fixture's panel picture draws them, at the places their routines test.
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

// One part of a radio head's face, slot units from the slot origin, y up. Bezels, windows and
// lever slots are rectangles from (x, y) of size w by h; keys are squares of half-size w about
// (x, y); knobs are discs of radius w about (x, y), a knob pair an outer ring of radius 15 about
// an inner knob of radius 5; a lever slot has `positions` evenly spaced stops.
enum { FACE_BEZEL, FACE_WINDOW, FACE_KEY, FACE_KNOB, FACE_KNOB_PAIR, FACE_SLOT };
struct legacy_face_part {
	int kind, shape;
	float x, y, w, h;
	const char* legend;
	int positions;
};

inline const legacy_face_part* LEGACY_FIX_radio_faces(int* count)
{
	static const legacy_face_part parts[] = {
	    // audio selectors: the bezels leave four units above and below the legends over and
	    // under the keys
	    {211, FACE_BEZEL, -32, -24, 112, 48, "", 0},
	    {211, FACE_KEY, -17, 6, 5, 0, "COM1", 0}, {211, FACE_KEY, -17, -6, 5, 0, "COM2", 0},
	    {211, FACE_KEY, 10, 6, 5, 0, "NAV1", 0},  {211, FACE_KEY, 10, -6, 5, 0, "NAV2", 0},
	    {211, FACE_KEY, 37, 6, 5, 0, "ADF1", 0},  {211, FACE_KEY, 37, -6, 5, 0, "ADF2", 0},
	    {211, FACE_KEY, 64, 6, 5, 0, "DME", 0},   {211, FACE_KEY, 64, -6, 5, 0, "MKR", 0},
	    {212, FACE_BEZEL, -92, -10, 184, 33, "", 0},
	    {212, FACE_KEY, -78, 2, 8, 0, "COM1", 0}, {212, FACE_KEY, -56, 2, 8, 0, "COM2", 0},
	    {212, FACE_KEY, -34, 2, 8, 0, "NAV1", 0}, {212, FACE_KEY, -12, 2, 8, 0, "NAV2", 0},
	    {212, FACE_KEY, 10, 2, 8, 0, "ADF1", 0},  {212, FACE_KEY, 32, 2, 8, 0, "ADF2", 0},
	    {212, FACE_KEY, 54, 2, 8, 0, "DME", 0},   {212, FACE_KEY, 76, 2, 8, 0, "MKR", 0},
	    // NAV/COM heads: GA tunes the active window, BC the standby under it and swaps
	    {223, FACE_BEZEL, -80, -34, 160, 60, "", 0},
	    {223, FACE_WINDOW, -59, 6, 34, 14, "COM", 0}, {223, FACE_WINDOW, 23, 6, 34, 14, "NAV", 0},
	    {223, FACE_KNOB_PAIR, -31, -15, 15, 0, "COM", 0}, {223, FACE_KNOB_PAIR, 51, -15, 15, 0, "NAV", 0},
	    {224, FACE_BEZEL, -80, -40, 160, 72, "", 0},
	    {224, FACE_WINDOW, -72, 11, 34, 24, "COM", 0}, {224, FACE_WINDOW, 8, 11, 34, 24, "NAV", 0},
	    {224, FACE_KNOB_PAIR, -24, -22, 15, 0, "COM", 0}, {224, FACE_KNOB_PAIR, 56, -22, 15, 0, "NAV", 0},
	    {224, FACE_KEY, -15, 20, 6, 0, "<>", 0}, {224, FACE_KEY, 65, 20, 6, 0, "<>", 0},
	    {226, FACE_BEZEL, -80, -40, 160, 72, "", 0},
	    {226, FACE_WINDOW, -72, 11, 34, 24, "COM2", 0}, {226, FACE_WINDOW, 8, 11, 34, 24, "NAV2", 0},
	    {226, FACE_KNOB_PAIR, -24, -22, 15, 0, "COM", 0}, {226, FACE_KNOB_PAIR, 56, -22, 15, 0, "NAV", 0},
	    {226, FACE_KEY, -15, 20, 6, 0, "<>", 0}, {226, FACE_KEY, 65, 20, 6, 0, "<>", 0},
	    // GA ADF: a small knob under each digit
	    {227, FACE_BEZEL, -40, -26, 80, 44, "", 0},
	    {227, FACE_WINDOW, -12, 0, 22, 14, "ADF", 0},
	    {227, FACE_KNOB, -18, -10, 7, 0, "100", 0}, {227, FACE_KNOB, 0, -10, 7, 0, "10", 0},
	    {227, FACE_KNOB, 18, -10, 7, 0, "1", 0},
	    // combined selector head
	    {231, FACE_BEZEL, -80, -40, 160, 72, "", 0},
	    {231, FACE_WINDOW, -66, 13, 34, 14, "ACT", 0}, {231, FACE_WINDOW, 18, 13, 34, 14, "STBY", 0},
	    {231, FACE_KEY, -45, -7, 8, 0, "NAV1", 0}, {231, FACE_KEY, -45, -27, 8, 0, "NAV2", 0},
	    {231, FACE_KEY, -18, -7, 8, 0, "COM1", 0}, {231, FACE_KEY, -18, -27, 8, 0, "COM2", 0},
	    {231, FACE_KEY, 9, -7, 8, 0, "ADF1", 0},   {231, FACE_KEY, 9, -27, 8, 0, "ADF2", 0},
	    {231, FACE_KNOB_PAIR, 54, -18, 15, 0, "", 0}, {231, FACE_KEY, 0, 18, 6, 0, "<>", 0},
	    // GPS heads
	    {232, FACE_BEZEL, -82, -44, 164, 92, "", 0},
	    {232, FACE_WINDOW, -75, -16, 113, 42, "", 0},
	    {232, FACE_KEY, 64, 11, 5, 0, "APT", 0}, {232, FACE_KEY, 64, -4, 5, 0, "VOR", 0},
	    {232, FACE_KEY, 64, -19, 5, 0, "NDB", 0}, {232, FACE_KEY, 64, -34, 5, 0, "FIX", 0},
	    {232, FACE_KEY, 53, 30, 4, 0, "<", 0},   {232, FACE_KEY, 73, 30, 4, 0, ">", 0},
	    {232, FACE_KEY, 63, 40, 4, 0, "UP", 0},  {232, FACE_KEY, 63, 20, 4, 0, "DN", 0},
	    {233, FACE_BEZEL, -74, -54, 150, 98, "", 0},
	    {233, FACE_WINDOW, -51, -18, 113, 42, "", 0},
	    {233, FACE_KEY, -64, 25, 6, 0, "APT", 0}, {233, FACE_KEY, -64, 10, 6, 0, "VOR", 0},
	    {233, FACE_KEY, -64, -5, 6, 0, "NDB", 0}, {233, FACE_KEY, -64, -20, 6, 0, "FIX", 0},
	    {233, FACE_KEY, 15, -45, 6, 0, "<", 0},   {233, FACE_KEY, 35, -45, 6, 0, ">", 0},
	    {233, FACE_KEY, -25, -45, 6, 0, "UP", 0}, {233, FACE_KEY, -5, -45, 6, 0, "DN", 0},
	    // DME heads
	    {235, FACE_BEZEL, -80, -24, 160, 36, "", 0},
	    {235, FACE_WINDOW, -78, -3, 98, 14, "", 0},
	    {235, FACE_SLOT, 24, -7, 25, 12, "FRQ GS", 2},
	    {235, FACE_KNOB_PAIR, 63, -8, 15, 0, "", 0},
	    {454, FACE_BEZEL, -82, -18, 164, 36, "", 0},
	    {454, FACE_WINDOW, -78, -10, 90, 24, "", 0},
	    {454, FACE_SLOT, 12, -2, 36, 12, "N DME N", 3},
	    {454, FACE_SLOT, 24, -12, 24, 12, "1 2", 2},
	    {454, FACE_KNOB_PAIR, 63, -1, 15, 0, "", 0},
	    // transponders
	    {239, FACE_BEZEL, -80, -24, 160, 40, "", 0},
	    {239, FACE_WINDOW, -40, 3, 76, 14, "", 0},
	    {239, FACE_KEY, -68, 8, 6, 0, "ID", 0},
	    {239, FACE_KNOB, 62, -2, 9, 0, "OFF SBY ON ALT TST", 0},
	    {239, FACE_KNOB, -37, -11, 8, 0, "", 0}, {239, FACE_KNOB, -14, -11, 8, 0, "", 0},
	    {239, FACE_KNOB, 9, -11, 8, 0, "", 0},   {239, FACE_KNOB, 32, -11, 8, 0, "", 0},
	    {240, FACE_BEZEL, -50, -40, 90, 72, "", 0},
	    {240, FACE_WINDOW, -27, 15, 44, 14, "", 0},
	    {240, FACE_KEY, -3, -12, 5, 0, "ID", 0},
	    {240, FACE_KNOB, -19, -20, 9, 0, "OFF SBY ON ALT TST", 0},
	    {240, FACE_KNOB_PAIR, 16, -21, 15, 0, "", 0},
	    {475, FACE_BEZEL, -50, -18, 94, 36, "", 0},
	    {475, FACE_WINDOW, 12, 2, 30, 14, "", 0},
	    {475, FACE_KEY, -41, 10, 4, 0, "1", 0}, {475, FACE_KEY, -27, 10, 4, 0, "2", 0},
	    {475, FACE_KEY, -13, 10, 4, 0, "3", 0}, {475, FACE_KEY, -41, 0, 4, 0, "4", 0},
	    {475, FACE_KEY, -27, 0, 4, 0, "5", 0},  {475, FACE_KEY, -13, 0, 4, 0, "6", 0},
	    {475, FACE_KEY, -41, -10, 4, 0, "7", 0}, {475, FACE_KEY, -27, -10, 4, 0, "0", 0},
	    {475, FACE_KEY, -13, -10, 4, 0, "R", 0},
	    {475, FACE_KEY, 4, -9, 4, 0, "ID", 0},
	    {475, FACE_KNOB, 27, -5, 8, 0, "OFF SBY ON ALT TST", 0},
	};
	*count = (int)(sizeof parts / sizeof parts[0]);
	return parts;
}
