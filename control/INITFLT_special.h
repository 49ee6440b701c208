// The special starts' steps inside the flight start (ship, fire, strips, tow, winch,
// formation, refuelling, drop, helipad, approaches, re-entries), in the order init_flt_0
// calls them.
#pragma once

// Scene switches of the ship and fire starts.
void SPECIAL_scene_switches(int command);
// Slot (0 or 1) whose aircraft a special start needs loaded, after showing its notice; -1: none.
int SPECIAL_aircraft_to_load(int command);
// Catapult, tow, winch and drop waiting states, after the flight start cleared them.
void SPECIAL_start_states(int command);
// Nearest strip or helipad: chooses airport and runway, re-centres the region, and turns the
// command into 608 with kind 601.
void SPECIAL_nearest_runway(int* command, int* kind);
// Companion aircraft of the formation, drop and refuelling starts, placed in slot 1.
void SPECIAL_place_companion(int command);
// Places the user's aircraft for the special starts; one that finds no place turns the command
// into 608 with kind 601 (the stand-in does so for every special start).
void SPECIAL_place_user(int* command, int* kind);
// The tow plane of the glider-tow start, 55 m ahead of the glider on the runway.
void SPECIAL_tow_plane(int command);
// Re-centres the scenery region for the starts that move far (check_for_shift; tests follow it).
extern void (*SPECIAL_shift)(double lat, double lon);
