// Craftforge's weapon mounts window (24 stations, 12 a tab) and weapon builder window (file
// commands, kind, data by kind, fins, rocket stages, guidance; the body tab is the body editor),
// drawn on veh[0] with the plain widgets. Main thread only.
#pragma once
#include <string>

using std::string;

// Draws window win's contents when it is the weapon mounts or the weapon builder window; 1 when it was.
int CF_weapon_window(int win);
// 1 when the builder offers weapon kind code among its buttons.
int CF_weapon_kind_offered(int kind);
// The second half of a fin's dihedral for a first half of value: its negative within half a
// degree of 90 (a vertical fin), else the same value.
float CF_fin_second_half(float value);
// Empties station j: no file, position 0, kind 0; the angles and the attachment stay.
void CF_clear_station(int j);
// Reads the weapon file chosen at path (name its file name) into slot (a station 0 to 23, or
// the builder's 24). A name too long, a file the aircraft's reader would not find again, or a
// file that cannot be read gets a notice naming it and the slot keeps what it held. A station
// then stores the name and rebuilds the drawing. 1 when read.
int CF_load_weapon(int slot, const string& name, const string& path);
// 1 when the builder's weapon can be written as every reader takes it. A kind that carries mass
// with a mass of 0 would be read by the simulator as a weapon that cannot fly: it gets one
// notice naming the mass field and what to set, and 0, so that nothing is written.
int CF_weapon_writable();
