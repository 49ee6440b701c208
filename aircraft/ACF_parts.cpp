// Part presence by kind, from the aircraft record and, in the simulator, the flight state's
// failures and disc tilts.
#include "aircraft/ACF_parts.h"

#include "framework/hl_types.h"

#define FAIL_DONE 6  // failure state of a part that has failed or come off

// In the simulator a separated engine takes its disc and nacelle with it, and a wing section
// that has come off is gone; the editors have no failures.
static int part_has_separated(int p, int en)
{
	if (app_kind != APP_VOLARIN) return 0;
	const flt_struct& f = flt[p];
	if (en >= 0 && en <= 7) return f.fail_stat[62 + en] == FAIL_DONE;
	if (en >= 53 && en <= 60) return f.fail_stat[en + 9] == FAIL_DONE;
	if (en >= 8 && en <= 43) return f.fail_stat[126 + en] == FAIL_DONE;
	return 0;
}

int have_this_part(int p, int en, int type_search)
{
	if (p < 0 || p >= ACF_MAX || en < 0 || en > 72) return 0;
	if (part_has_separated(p, en)) return 0;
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
