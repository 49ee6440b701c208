// The cloud field's change test: what the field was last built from, and the single entry of
// the cloud code that rebuilds only what changed and advances the shading by one stage.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "render/cloud_field.h"
#include "render/hl_clouds.h"

// What the field was last built from (the first call always differs: the seed is a byte).
static int ren_inited = 0;
static float ren_sel_cld_num_rat = -1.0f, ren_sel_cld_rad_rat = -1.0f;
static float ren_cld_typ[2] = {0, 0};
static float ren_cld_bas[2] = {0, 0};
static float ren_rain_set = -1.0f, ren_tstm_set = -1.0f;
static int ren_seed = -1;
static float ren_cld_drk[3] = {0, 0, 0}, ren_cld_lgt[3] = {0, 0, 0};
static int ren_sha_tex = 0;

static const float RAT_MAX = 9.99f;  // the weather window's range for the amount and size ratios

// A ratio held within the window's range; a NaN stays NaN so that it compares as no change.
static float held_ratio(float v) { return std::isnan(v) ? v : fltlim(v, 0.0f, RAT_MAX); }

static int is_3d(int t) { return t >= 3 && t <= 5; }
static int is_2d(int t) { return t == 1 || t == 2; }

void CLD_reset_applied()
{
	ren_inited = 0;
	ren_sel_cld_num_rat = ren_sel_cld_rad_rat = -1.0f;
	ren_cld_typ[0] = ren_cld_typ[1] = 0.0f;
	ren_cld_bas[0] = ren_cld_bas[1] = 0.0f;
	ren_rain_set = ren_tstm_set = -1.0f;
	ren_seed = -1;
	for (int c = 0; c < 3; c++) ren_cld_drk[c] = ren_cld_lgt[c] = 0.0f;
	ren_sha_tex = 0;
}

static int differs(float now, float last, float by) { return std::fabs(now - last) > by; }

void cloud_update_vars()
{
	float num = held_ratio(ren.sel_cld_num_rat), rad = held_ratio(ren.sel_cld_rad_rat);
	if (!std::isnan(num)) ren.sel_cld_num_rat = num;
	if (!std::isnan(rad)) ren.sel_cld_rad_rat = rad;
	int t0 = CLD_layer_type(0), t1 = CLD_layer_type(1);
	int has_2d = is_2d(t0) || is_2d(t1), has_3d = is_3d(t0) || is_3d(t1);

	int geo = differs(num, ren_sel_cld_num_rat, 0.001f) || differs(rad, ren_sel_cld_rad_rat, 0.001f) ||
	          (float)t0 != ren_cld_typ[0] || (float)t1 != ren_cld_typ[1] ||
	          differs(atm.base_h_MSL[0], ren_cld_bas[0], 100.0f) ||
	          differs(atm.base_h_MSL[1], ren_cld_bas[1], 100.0f) || differs(atm.rain_set, ren_rain_set, 0.1f) ||
	          differs(atm.tstm_set, ren_tstm_set, 0.1f) || (int)atm.weather_seed != ren_seed;
	int col = 0;
	for (int c = 0; c < 3; c++)
		col |= differs(ren.cld_drk[c], ren_cld_drk[c], 0.1f) || differs(ren.cld_lgt[c], ren_cld_lgt[c], 0.1f);
	int sha = ren.shadow_build_tex != ren_sha_tex;
	int redo = (has_2d || has_3d) && (geo || col || sha);

	int was_inited = ren_inited;
	ren_inited = 1;
	if (geo) {
		// A value that is not a number keeps the one last applied, so that it never stops the
		// comparisons above from seeing a later real change.
		if (!std::isnan(num)) ren_sel_cld_num_rat = num;
		if (!std::isnan(rad)) ren_sel_cld_rad_rat = rad;
		ren_cld_typ[0] = (float)t0, ren_cld_typ[1] = (float)t1;
		for (int l = 0; l < 2; l++)
			if (std::isfinite(atm.base_h_MSL[l])) ren_cld_bas[l] = atm.base_h_MSL[l];
		if (std::isfinite(atm.rain_set)) ren_rain_set = atm.rain_set;
		if (std::isfinite(atm.tstm_set)) ren_tstm_set = atm.tstm_set;
		ren_seed = atm.weather_seed;
	}
	if (col)
		for (int c = 0; c < 3; c++) ren_cld_drk[c] = ren.cld_drk[c], ren_cld_lgt[c] = ren.cld_lgt[c];
	ren_sha_tex = ren.shadow_build_tex;
	if (was_inited != 1) cloud_init_once();
	if (geo) cloud_reset_geo();
	if (redo) cloud_reset_colors(has_3d, 1);
	cloud_reset_colors(has_3d, 0);
}

