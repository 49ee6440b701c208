// Engine kinds by engine-type code.
#include "flight/ENG_kind.h"

#include "framework/hl_types.h"

// A slot outside the record answers "no kind"; the code itself comes from the aircraft record.
static int engine_code(int p, int e)
{
	if (p < 0 || p >= ACF_MAX || e < 0 || e > 7) return -1;
	return veh[p].engn_type[e];
}

int en_is_prop(int p, int e)
{
	int t = engine_code(p, e);
	return (t >= 0 && t <= 3) || t == 8;
}

int en_is_jet(int p, int e)
{
	int t = engine_code(p, e);
	return t == 4 || t == 5;
}

int en_is_roc(int p, int e)
{
	int t = engine_code(p, e);
	return t == 6 || t == 7;
}

// A FADEC comes with the switch, or with a collective that has no pre-rotator; it serves only
// an engine that is fitted, attached, not tilted out of sight, and that drives a propeller or
// turns a rotor through tip rockets.
int eng_has_fadec(int p, int e)
{
	if (p < 0 || p >= ACF_MAX || e < 0 || e > 7) return 0;
	const veh_struct& v = veh[p];
	const flt_struct& f = flt[p];
	int design = v.has_FADECswitch || (v.has_collective && !v.has_prerotate);
	int present = f.fail_stat[62 + e] != 6 &&
	              !(v.hide_prop_at_90_vect && f.vert_disc_cant_vector[e] >= 90.0f) &&
	              e < v.num_engines;
	int t = v.engn_type[e];
	int kind = ((t >= 0 && t <= 3) || t == 8) || t == 7;
	return design && present && kind ? 1 : 0;
}

int fadec_is_running(int p, int e)
{
	if (p < 0 || p >= ACF_MAX || e < 0 || e > 7) return 0;
	return stg.fadec_on[e] != 0 && flt[p].fail_stat[126 + e] != 6 ? 1 : 0;
}
