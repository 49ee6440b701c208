// Part presence by kind: whether an aircraft has a part slot, of a wanted kind and still
// attached. Used by the aircraft file reader, the automatic settings, the design checks, the
// build-up, the flight model and the data output.
#pragma once

// 1 when part slot en (0 to 72) of aircraft p counts as present for the question type_search
// (0 any engine, 1 propeller engine, 2 reciprocating, 3 jet, 4 rocket, 5 any thrust point,
// 6 a disc that turns; slots from 8 up answer by part_eq whatever the question). In the
// simulator a separated engine or wing section and a disc tilted away to 90 degrees are absent.
int have_this_part(int p, int en, int type_search);

// Engine-type groups by code: 0, 1, 2, 3, 8 turn a propeller; 4, 5 jets; 6, 7 rockets.
inline int ACF_type_is_prop(int t) { return (t >= 0 && t <= 3) || t == 8; }
inline int ACF_type_is_jet(int t) { return t == 4 || t == 5; }
inline int ACF_type_is_roc(int t) { return t == 6 || t == 7; }

// Coordinate on axis ('X', 'Y', anything else Z) of the point at fractional element position
// el (0 root, els tip) along foil part en of aircraft p. Parts 8 and up: aircraft axes, at the
// current sweep and dihedral of flt[p]; propeller parts 0 to 7: the swept blade's own frame
// from the hub (y always 0).
float get_el_base_loc(int p, int en, float el, const char& axis);

// Wheel centre of landing gear part g (67 to 72) of aircraft p, in aircraft axes from the
// reference point: the leg swung by its current angles, shortened while it retracts.
float ret_gear_xnodef(int p, int g);
float ret_gear_ynodef(int p, int g);
float ret_gear_znodef(int p, int g);
