// Part presence by kind: whether an aircraft has a part slot, of a wanted kind and still
// attached. Used by the aircraft file reader, the automatic settings, the design checks, the
// build-up, the flight model and the data output.
#pragma once

#include "framework/hl_types.h"

// 1 when part slot en (0 to 72) of aircraft p counts as present for the question type_search
// (0 any engine, 1 propeller engine, 2 reciprocating, 3 jet, 4 rocket, 5 any thrust point,
// 6 a disc that turns; slots from 8 up answer by part_eq whatever the question). In the
// simulator a separated engine or wing section and a disc tilted away to 90 degrees are absent.
// (Defined here: the build-up asks it for every part slot in every sub-step.)
inline int have_this_part(int p, int en, int type_search);

// Engine-type groups by code: 0, 1, 2, 3, 8 turn a propeller; 4, 5 jets; 6, 7 rockets.
inline int ACF_type_is_prop(int t) { return (t >= 0 && t <= 3) || t == 8; }
inline int ACF_type_is_jet(int t) { return t == 4 || t == 5; }
inline int ACF_type_is_roc(int t) { return t == 6 || t == 7; }

// In the simulator a separated engine takes its disc and nacelle with it, and a wing section
// that has come off is gone; the editors have no failures.
inline int ACF_part_has_separated(int p, int en)
{
	const int gone = 6;  // failure state of a part that has failed or come off
	if (app_kind != APP_VOLARIN) return 0;
	const flt_struct& f = flt[p];
	if (en >= 0 && en <= 7) return f.fail_stat[62 + en] == gone;
	if (en >= 53 && en <= 60) return f.fail_stat[en + 9] == gone;
	if (en >= 8 && en <= 43) return f.fail_stat[126 + en] == gone;
	return 0;
}

inline int have_this_part(int p, int en, int type_search)
{
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 72) return 0;
	if (ACF_part_has_separated(p, en)) return 0;
	const veh_struct& v = veh[p];
	if (en >= 8) return v.part_eq[en] != 0;

	if (app_kind == APP_VOLARIN && v.hide_prop_at_90_vect != 0 &&
	    flt[p].vert_disc_cant_vector[en] >= 90.0f)
		return 0;

	int has_engine = en < v.num_engines;
	int t = v.engn_type[en];
	switch (type_search) {
	case 0: return has_engine;
	case 1: return has_engine && ACF_type_is_prop(t);
	case 2: return has_engine && (t == 0 || t == 1);
	case 3: return has_engine && ACF_type_is_jet(t);
	case 4: return has_engine && ACF_type_is_roc(t);
	case 5: return en < v.num_thrustpoints;
	case 6:
		if (!has_engine) return en < v.num_thrustpoints;
		return ACF_type_is_prop(t) || t == 7;
	default: return 0;
	}
}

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
