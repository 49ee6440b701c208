#include "world/WXR_layers.h"

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

float ret_min_layer_thick_mtrs(int layer)
{
	if (layer < 0 || layer > 1) return 0.0f;
	int t = atm.cld_type[layer];
	return (t == 3 || t == 4 || t == 5) ? 914.4f : 0.0f;
}

void limit_cloud_typ_rat(int flag)
{
	int top = intmax2(atm.cld_type[0], atm.cld_type[1]);
	float allowed = (top == 3 || top == 4 || top == 5) ? 1.0f : 0.0f;
	if (flag == 1) {
		atm.rain_set = fltmin2(atm.rain_set, allowed);
		atm.tstm_set = fltmin2(atm.tstm_set, allowed);
		return;
	}
	if (atm.rain_set > allowed) atm.cld_type[0]++;
	if (atm.tstm_set > allowed) atm.cld_type[0]++;
	atm.cld_type[0] = intlim(atm.cld_type[0], 0, 5);
}
