/*
 * Advances the weather record atm by one frame. The settings drift first, then the wind at
 * aircraft 0 is sampled and smoothed with its gust and microburst, and only then are the settings
 * clamped, so the cloud sampling and cloud movement that follow work on bounded layers. Gust and
 * burst state persists in the file's statics and the smoothed results in atm, so a frame builds on
 * the one before, scaled by mnw.prd_FM.
 */
#include "flight/WORLD_WEATHER.h"

#include <cmath>

#include "devices/HL_SOUND.h"
#include "framework/hl_atmo.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "platform/sys_rand.h"
#include "world/WXR_layers.h"

// The term pair is the gust's random target; the crnt pair eases towards it.
static float shr_term_spd_msc, shr_term_dir_true, shr_crnt_spd_msc, shr_crnt_dir_true;
// A burst_type of 0 means no burst is running; 1 to 4 pick the horizontal direction it blows.
static int burst_type, burst_on_top;
static float burst_strt_time, burst_stop_time, burst_speed, burst_vertv;

// Clears only this file's statics. The smoothed wind and precipitation in atm keep their values
// and ease away from them.
void WORLD_weather_reset()
{
	shr_term_spd_msc = shr_term_dir_true = shr_crnt_spd_msc = shr_crnt_dir_true = 0.0f;
	burst_type = burst_on_top = 0;
	burst_strt_time = burst_stop_time = burst_speed = burst_vertv = 0.0f;
}

static float draw() { return (float)SYS_rand() / 32767.0f; }

// Better or worse at the user's rate; at an extreme the direction turns into a random walk.
static void drift()
{
	if (std::fabs(atm.rate_change) <= 0.01f) return;
	float c = atm.rate_change * mnw.prd_FM;
	// A negative c worsens the weather. Each extreme redraws c only while it is still negative, so
	// with two extremes at once worsening needs two negative draws, about one frame in four.
	if (c < 0.0f && atm.rain_set > 0.8f) c = mnw.prd_FM * (2.0f * draw() - 1.0f);
	if (c < 0.0f && atm.tstm_set > 0.8f) c = mnw.prd_FM * (2.0f * draw() - 1.0f);
	if (c < 0.0f && atm.wind_tbl > 0.8f) c = mnw.prd_FM * (2.0f * draw() - 1.0f);
	if (c < 0.0f && atm.burst_prob > 0.8f) c = mnw.prd_FM * (2.0f * draw() - 1.0f);
	if (c < 0.0f && atm.vis_rep < 3000.0f) c = mnw.prd_FM * (2.0f * draw() - 1.0f);
	// Heights and visibility scale by a factor while the ratios below move by a fixed step: at a
	// rate of -1, 100 seconds add 0.1 to rain but 0.05 to storms.
	atm.tops_h_MSL[0] *= 1.0f - 0.001f * c;
	atm.base_h_MSL[0] *= 1.0f + 0.001f * c;
	atm.vis_rep *= 1.0f + 0.001f * c;
	atm.rain_set = fltlim(atm.rain_set - 0.001f * c, 0.0f, 1.0f);
	atm.tstm_set = fltlim(atm.tstm_set - 0.0005f * c, 0.0f, 1.0f);
	atm.wind_tbl = fltlim(atm.wind_tbl - 0.0005f * c, 0.0f, 1.0f);
	atm.burst_prob = fltlim(atm.burst_prob - 0.0005f * c, 0.0f, 1.0f);
	assign_wind_tbl(mnw.prd_FM);
}

// The microburst's outflow and downdraft this frame, starting one now and then near the ground.
static void microburst(float* vx, float* vy, float* vz)
{
	*vx = *vy = *vz = 0.0f;
	if (burst_type == 0) {
		// The chance per frame is the frame time over this many seconds, so the mean wait hardly
		// depends on the frame rate: 60 s at a burst_prob of 1, 330 s at 0.5.
		float sec_to_shear = 600.0f - 540.0f * atm.burst_prob;
		if (atm.burst_prob > 0.01f && flt[0].y_agl_mtr < 300.0f && draw() * sec_to_shear < mnw.prd_FM) {
			burst_type = (SYS_rand() * 4) / 32768 + 1;
			burst_on_top = draw() < 0.5f;
			burst_strt_time = mnw.totl_time;
			burst_stop_time = mnw.totl_time + 10.0f + 10.0f * draw();
			burst_speed = (30.0f + 60.0f * draw()) * con.ktstomsc;
			burst_vertv = (-2000.0f - 6000.0f * draw()) * con.fpmtomsc;
			if ((veh[0].warn1_EQ || veh[0].warn2_EQ) && stg.warn_bb) SOUND_play_buffer(51, 1.0f, 1.0f);
		}
		// The frame that starts a burst still returns zero wind; the outflow begins on the next
		// one.
		return;
	}
	float span = burst_stop_time - burst_strt_time;
	float part = span != 0.0f ? (mnw.totl_time - burst_strt_time) / span : 0.5f;
	// Half a sine wave: the burst swells from nothing, peaks midway and fades out, so neither end
	// jolts the aircraft.
	float s = sinf(con.pi * part);
	float xrat = 0.0f, yrat = 0.0f, zrat = 0.0f;
	if (burst_type == 1) zrat = s;
	if (burst_type == 2) zrat = -s;
	if (burst_type == 3) xrat = -s;
	if (burst_type == 4) xrat = s;
	if (burst_on_top) yrat = s;
	*vx = -burst_speed * xrat;
	*vy = burst_vertv * yrat;
	*vz = burst_speed * zrat;
	if (mnw.totl_time > burst_stop_time) burst_type = 0;
}

static void wind_at_aircraft()
{
	get_wind((float)flt[0].dob_ele, &atm.now_wind_spd_kts, &atm.now_wind_dir_mag, &atm.now_shear_spd_kts,
	         &atm.now_shear_dir_deg, &atm.now_turb_inc);
	if (mnw.puff1) {
		shr_term_spd_msc = (2.0f * draw() - 1.0f) * atm.now_shear_spd_kts * con.ktstomsc;
		shr_term_dir_true = (2.0f * draw() - 1.0f) * atm.now_shear_dir_deg;
	}
	// Blend weight of a lag of about half a second; it must stay at or below 1, so the frame time
	// may not exceed 0.5 s.
	float k = 2.0f * mnw.prd_FM;
	shr_crnt_spd_msc = (1.0f - k) * shr_crnt_spd_msc + k * shr_term_spd_msc;
	shr_crnt_dir_true = (1.0f - k) * shr_crnt_dir_true + k * shr_term_dir_true;

	float spd = atm.now_wind_spd_kts * con.ktstomsc + shr_crnt_spd_msc;
	float dir = atm.now_wind_dir_mag - env.mag_var + shr_crnt_dir_true;
	// Converting a NaN or a huge float to int is undefined, hence the test and the clamp before
	// the cast.
	int d = std::isfinite(dir) ? (int)fltlim(dir, -1e6f, 1e6f) : 0;
	d = ((d % 360) + 360) % 360;
	// The direction is where the wind comes from: 90 gives a negative X, 0 a positive Z. The
	// atan2f below inverts this same convention.
	float tx = -spd * lookup_sin[d], ty = 0.0f, tz = spd * lookup_cos[d];

	float bx, by, bz;
	microburst(&bx, &by, &bz);
	// Gusts are smoothed a second time here, while the burst is smoothed only here.
	atm.wind_X_msc = (1.0f - k) * atm.wind_X_msc + k * (tx + bx);
	atm.wind_Y_msc = (1.0f - k) * atm.wind_Y_msc + k * (ty + by);
	atm.wind_Z_msc = (1.0f - k) * atm.wind_Z_msc + k * (tz + bz);
	atm.wind_dir_true = fltwrap(con.radtodeg * atan2f(-atm.wind_X_msc, atm.wind_Z_msc), 0.0f, 360.0f);
	atm.wind_spd_msc = fltlim(pythag(atm.wind_X_msc, atm.wind_Z_msc), 0.0f, 999.0f);
}

static void limits()
{
	const float H = 99999.0f * con.fttomtrs;
	// Going upward, each bound uses the height just clamped and leaves 914.4 m for each height
	// still to come, so the order of these four lines matters.
	atm.base_h_MSL[0] = fltlim(atm.base_h_MSL[0], 0.0f, H - 2743.2f);
	atm.tops_h_MSL[0] = fltlim(atm.tops_h_MSL[0], atm.base_h_MSL[0] + ret_min_layer_thick_mtrs(0), H - 1828.8f);
	atm.base_h_MSL[1] = fltlim(atm.base_h_MSL[1], atm.tops_h_MSL[0] + 914.4f, H - 914.4f);
	atm.tops_h_MSL[1] = fltlim(atm.tops_h_MSL[1], atm.base_h_MSL[1] + ret_min_layer_thick_mtrs(1), H);
	// Only type 5 keeps a thickness of its own; for other types a drifted top is replaced here.
	// Tops only come down to the minimum thickness, so the gap between the layers holds.
	for (int k = 0; k < 2; k++)
		if (atm.cld_type[k] != 5) atm.tops_h_MSL[k] = atm.base_h_MSL[k] + ret_min_layer_thick_mtrs(k);
	limit_cloud_typ_rat(0);

	atm.vis_rep = fltlim(atm.vis_rep, 100.0f, max_vis_ter_mtrs[intlim(env.planet, 0, 1)]);
	atm.tstm_set = fltlim(atm.tstm_set, 0.0f, 1.0f);
	// Storms bring rain: a tstm_set of 0.6 raises rain_set to at least 0.6, so tstm_set must be
	// clamped first.
	atm.rain_set = fltlim(atm.rain_set, atm.tstm_set, 1.0f);
	atm.wind_tbl = fltlim(atm.wind_tbl, 0.0f, 1.0f);
	atm.burst_prob = fltlim(atm.burst_prob, 0.0f, 1.0f);
	for (int l = 0; l < 3; l++) {
		atm.set_wind_dir_mag[l] = fltwrap(atm.set_wind_dir_mag[l], 0.0f, 360.0f);
		atm.set_shear_dir[l] = fltlim(atm.set_shear_dir[l], 0.0f, 180.0f);
		atm.set_wind_spd_kts[l] = fltlim(atm.set_wind_spd_kts[l], 0.0f, 200.0f);
		atm.set_shear_spd_kts[l] = fltlim(atm.set_shear_spd_kts[l], 0.0f, 50.0f);
		atm.set_turb_inc[l] = fltlim(atm.set_turb_inc[l], 0.0f, 9.0f);
	}
	atm.rate_change = fltlim(atm.rate_change, -1.0f, 1.0f);
}

// A centre index into the field, wrapped; 127.5 when the span is 0.
static int wrapped_index(float rel, float span)
{
	float c = span != 0.0f ? rel * 255.0f / span : 127.5f;
	if (!std::isfinite(c)) c = 127.5f;
	long i = (long)fltlim(c, -1e8f, 1e8f);
	// The remainder of a negative number is negative in C++, so 256 is added before the second
	// one: -1 becomes 255.
	return (int)(((i + 256000) % 256 + 256) % 256);
}

// Indices are held at the edge, not wrapped, so callers may step past the field.
static float rho(int i, int j, int k) { return parcel_rho[intlim(i, 0, 255)][intlim(j, 0, 63)][intlim(k, 0, 255)]; }

static void cloud_sampling(int p)
{
	float x = (float)flt[0].dob_x, z = (float)flt[0].dob_z;
	int i0 = wrapped_index(x - ren.cld_buc00_origin_x, ren.all_bucs_dx);
	// The negated span makes k grow towards negative z.
	int k0 = wrapped_index(z - ren.cld_buc00_origin_z, -ren.all_bucs_dz);
	float jc = ren.all_bucs_dh != 0.0f ? (float)flt[0].dob_ele * 63.0f / ren.all_bucs_dh : 31.5f;
	int j0 = std::isfinite(jc) ? intlim((int)fltlim(jc, -1e6f, 1e6f), 0, 63) : 31;

	float wxr_lcl = 0.0f, rai_lcl = 0.0f;
	for (int i = i0 - 1; i <= i0 + 1; i++)
		for (int k = k0 - 1; k <= k0 + 1; k++) {
			for (int j = j0 - 1; j <= j0 + 1; j++) wxr_lcl += rho(i, j, k) / 27.0f;
			// Rain comes from the 20 levels from the aircraft upward. These 180 cells divided by
			// 18 give ten times their mean, so after the next scaling rain starts at a mean
			// density of 0.025 and is full at 0.1.
			for (int j = j0; j <= j0 + 19; j++) rai_lcl += rho(i, j, k) / 18.0f;
		}
	rai_lcl = fltlim((rai_lcl - 0.25f) / 0.75f, 0.0f, 1.0f);
	// An overcast is felt where it is seen: solid from its base to its top, thinning over the
	// margins in which the view clears, and nothing of it above its top, where its puffs end.
	// Its puffs' density cells start a puff radius above the base and grow on upward, so they
	// tell neither edge.
	float e = (float)flt[0].dob_ele;
	if (WXR_overcast_at(e) >= 0) wxr_lcl = 0.0f;
	wxr_lcl = fmaxf(wxr_lcl, WXR_overcast_ratio(e));

	float T = con.lcl_T_cel, T_cld = find_temp_cel(0.5f * (atm.base_h_MSL[p] + atm.tops_h_MSL[p]));
	// Liquid and solid share the precipitation between +1 and -1 degrees, half each at 0. Hail is
	// separate: full with the cloud's middle at 0 degrees, none from 10 degrees either side.
	float liquid = fltlim((T + 1.0f) * 0.5f, 0.0f, 1.0f);
	float solid = fltlim((T - 1.0f) * -0.5f, 0.0f, 1.0f);
	float hail = fltlim(1.0f - 0.1f * std::fabs(T_cld), 0.0f, 1.0f);
	float k = mnw.prd_FM;
	atm.level_rat_amb = (1.0f - k) * atm.level_rat_amb + k * wxr_lcl;
	atm.rain_rat_amb = (1.0f - k) * atm.rain_rat_amb + k * rai_lcl * liquid;
	atm.snow_rat_amb = (1.0f - k) * atm.snow_rat_amb + k * rai_lcl * solid;
	atm.hail_rat_amb = (1.0f - k) * atm.hail_rat_amb + k * rai_lcl * hail;
}

static void cloud_drift(int p)
{
	float spd, dir, gust, gust_dir, turb;
	get_wind(0.5f * (atm.base_h_MSL[p] + atm.tops_h_MSL[p]), &spd, &dir, &gust, &gust_dir, &turb);
	float th = (dir - env.mag_var) * con.degtorad;
	float hx = 0.5f * ren.all_bucs_dx, hz = 0.5f * ren.all_bucs_dz;
	// Same sign convention as the wind at the aircraft, but with the steady wind at mid-layer; the
	// gust outputs are ignored.
	ren.cld_buc00_origin_x -= spd * con.ktstomsc * sinf(th) * mnw.prd_FM;
	ren.cld_buc00_origin_z += spd * con.ktstomsc * cosf(th) * mnw.prd_FM;
	// Keeps the origin within half a field of zero however long the wind blows; a zero span has no
	// range to wrap into.
	if (hx != 0.0f) ren.cld_buc00_origin_x = fltwrap(ren.cld_buc00_origin_x, -std::fabs(hx), std::fabs(hx));
	if (hz != 0.0f) ren.cld_buc00_origin_z = fltwrap(ren.cld_buc00_origin_z, -std::fabs(hz), std::fabs(hz));
	ren.shad_x1 = ren.cld_buc00_origin_x;
	ren.shad_z1 = ren.cld_buc00_origin_z;
	float f = ren.shadow_final_tex == 423 ? 8.0f : 1.0f;
	ren.shad_dspm = ren.cld_buc_dx != 0.0f ? f / (8.0f * ren.cld_buc_dx) : 0.0f;
	ren.shad_dtpm = ren.cld_buc_dz != 0.0f ? -f / (8.0f * ren.cld_buc_dz) : 0.0f;
}

void WORLD_weather_evolution()
{
	drift();
	wind_at_aircraft();
	limits();
	// Equal cloud types select layer 1.
	atm.prim_layer = atm.cld_type[0] > atm.cld_type[1] ? 0 : 1;
	cloud_sampling(atm.prim_layer);
	cloud_drift(atm.prim_layer);
}
