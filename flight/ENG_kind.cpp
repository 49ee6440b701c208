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
