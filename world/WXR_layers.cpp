/*
 * Works on the two cloud layers held in the shared atm state; only limit_cloud_typ_rat writes
 * there, and the overcast queries see its new kinds on their next call.
 */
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
	// Rain alone over kinds 0 and 0 needs three calls to reach kind 3.
	if (atm.rain_set > allowed) atm.cld_type[0]++;
	if (atm.tstm_set > allowed) atm.cld_type[0]++;
	atm.cld_type[0] = intlim(atm.cld_type[0], 0, 5);
}

int WXR_overcast_at(float y)
{
	int found = -1;
	float found_base = 0.0f;
	for (int l = 0; l < 2; l++) {
		int t = atm.cld_type[l];
		float b = atm.base_h_MSL[l];
		if (t < 3 || t > 5 || !(b <= y)) continue;
		// On equal bases layer 1 wins.
		if (found < 0 || b >= found_base) found = l, found_base = b;
	}
	// A broken layer based above an overcast, yet below y, gives -1.
	return found >= 0 && atm.cld_type[found] == 5 ? found : -1;
}

float WXR_overcast_ratio(float y)
{
	const float margin = 182.88f;
	float r = 0.0f;
	for (int l = 0; l < 2; l++) {
		if (atm.cld_type[l] != 5) continue;
		float b = atm.base_h_MSL[l], t = atm.tops_h_MSL[l], in = 0.0f;
		// With b = 1000, y = 908.56 gives 0.5.
		if (y >= b && y <= t) in = 1.0f;
		else if (y < b && y > b - margin) in = (y - (b - margin)) / margin;
		else if (y > t && y < t + margin) in = (t + margin - y) / margin;
		// Taking the larger, not the sum, keeps overlapping layers within 1.
		if (in > r) r = in;
	}
	return r;
}
