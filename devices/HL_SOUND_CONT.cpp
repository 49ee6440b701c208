// The continuous sounds of the user's aircraft: engines, propellers, starters, afterburner,
// reverse thrust, wind, rain, hail, rolling, tyre skid and flap motion. Started and stopped as
// a set; every frame their pitch and level follow the flight state.
#include <algorithm>
#include <cmath>

#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

// Keeps a set of looping slots running and reshapes them each frame. SOUND_start_stop starts the
// loops at volume 0, and SOUND_maintain then turns flight state into a pitch and a volume ratio
// per slot for SOUND_set_frq_vol, which ignores slots that are not playing, so the start has to
// come first. SOUND_maintain sets the outside-view factors before its helpers run, because
// SOUND_set_frq_vol multiplies them in. The statics here carry values from one call to the next,
// for rates of change, drift and on/off edges.
static float o_dis;
static float mod_time;
static float rev_frq_rat = 1.0f, rev_vol_rat = 1.0f;
static float rev_frq_rat_del, rev_vol_rat_del;
static int star_in_prog_old[8];
static float flap_old, slat_old;
static int o_rain, o_hail, o_dry, o_wet;

// Engine-type codes that turn a propeller or rotor, and the jets.
static int SOUND_type_is_prop(int t)
{
	return t == 0 || t == 1 || t == 2 || t == 3 || t == 8;
}

static int SOUND_type_is_jet(int t)
{
	return t == 4 || t == 5;
}

static int SOUND_engine_type(int i)
{
	// -1 matches no engine type, so an index outside the eight entries fails the type tests.
	return (i >= 0 && i < 8) ? veh[0].engn_type[i] : -1;
}

// Failure of the engine, or a disc hidden by tilting it to the vertical.
static int SOUND_excluded(int i)
{
	if (flt[0].fail_stat[62 + i] == 6) return 1;
	return veh[0].hide_prop_at_90_vect && flt[0].vert_disc_cant_vector[i] >= 90.0f;
}

static int SOUND_engine_present(int i)
{
	return !SOUND_excluded(i) && i < veh[0].num_engines;
}

static int SOUND_prop_present(int i)
{
	if (SOUND_excluded(i)) return 0;
	if (i < veh[0].num_engines) return SOUND_type_is_prop(SOUND_engine_type(i)) || SOUND_engine_type(i) == 7;
	// Past the engine count, a thrust point still gets a propeller sound without an engine sound
	// of its own.
	return i < veh[0].num_thrustpoints;
}

static int SOUND_jet_present(int i)
{
	return !SOUND_excluded(i) && i < veh[0].num_engines && SOUND_type_is_jet(SOUND_engine_type(i));
}

void SOUND_start_stop(int start)
{
	if (!start) {
		for (int s = 0; s < SND_SLOTS; s++) SOUND_stop_buffer(s);
		return;
	}
	for (int i = 0; i < 8; i++) {
		// Volume 0 marks the loop as playing without being heard; only then can later
		// SOUND_set_frq_vol calls act on it.
		if (SOUND_engine_present(i)) SOUND_play_buffer(i, 1, 0);
		if (SOUND_prop_present(i)) SOUND_play_buffer(8 + i, 1, 0);
	}
	SOUND_play_buffer(25, 1, 0);
	SOUND_play_buffer(24, 1, 0);
	SOUND_play_buffer(36, 1, 0);
	SOUND_play_buffer(26, 1, 0);
	if (atm.rain_rat_amb > 0.01f) SOUND_play_buffer(27, 1, 0);
	if (atm.hail_rat_amb > 0.01f) SOUND_play_buffer(28, 1, 0);
	SOUND_play_buffer(30, 1, 0);
	SOUND_play_buffer(31, 1, 0);
	SOUND_play_buffer(atm.rway_fric_code == 0 ? 32 : 33, 1, 0);
}

// Reverse-thrust wander: new drift rates every 0.1-0.2 s, each pulling its factor back toward 1.
static void SOUND_reverse_modulation()
{
	if (mnw.totl_time > mod_time) {
		float r1 = SYS_rand() / 32767.0f;
		float r2 = SYS_rand() / 32767.0f;
		float r3 = SYS_rand() / 32767.0f;
		mod_time = mnw.totl_time + 0.1f + 0.1f * r1;
		// The range leans toward 1: a factor of 0.9 draws from -0.02 to 0.2, so a middle draw
		// gives +0.09. At exactly 1 the range is even, -0.2 to 0.2.
		float lo = rev_frq_rat < 1.0f ? -0.02f : -0.2f, hi = rev_frq_rat > 1.0f ? 0.02f : 0.2f;
		rev_frq_rat_del = lo + r2 * (hi - lo);
		lo = rev_vol_rat < 1.0f ? -0.02f : -0.2f;
		hi = rev_vol_rat > 1.0f ? 0.02f : 0.2f;
		rev_vol_rat_del = lo + r3 * (hi - lo);
	}
	float p = mnw.prd_FM;
	// Blends the drifted factor with 1, using p as the weight of 1: with p 0.02, factor 1 and
	// drift 0.1 the result is 0.02 + 1.1 * 0.98 = 1.098.
	rev_frq_rat = std::clamp(p * 1.0f + (rev_frq_rat + rev_frq_rat_del) * (1.0f - p), 0.5f, 2.0f);
	rev_vol_rat = std::clamp(p * 1.0f + (rev_vol_rat + rev_vol_rat_del) * (1.0f - p), 0.5f, 2.0f);
}

static void SOUND_starters()
{
	if (flt[0].fail_stat[44] == 6) return;
	float R = 0.0f;
	int i = 0;
	do {
		int t = SOUND_engine_type(i);
		// R only decides whether the starters have power; it does not set their volume. With the
		// battery off, N1 of 3 on one turbine generator gives 0.2, which passes the 0.1 limit
		// below.
		if (stg.battery) R += flt[0].ENGN_bat_volt[i];
		else if (stg.generator[i] && (t == 2 || t == 8 || t == 4 || t == 5)) R += flt[0].ENGN_N1_[i] / 15.0f;
		i++;
	} while (i < veh[0].num_engines && i < 8);
	R = std::clamp(R, 0.0f, 1.0f);
	if (R <= 0.1f) return;
	for (i = 0; i < veh[0].num_engines && i < 8; i++) {
		int t = SOUND_engine_type(i);
		int starting = stg.start_time[i] > mnw.totl_time;
		if (starting) {
			// Slots 16 to 23 are one-shots. Types 0 and 1 ask again on puff10 frames while
			// starting, and a busy channel refuses the request; the turbine types ask once, on the
			// frame the start begins.
			if ((t == 0 || t == 1) && mnw.puff10) SOUND_play_buffer(16 + i, 1, 1);
			if ((t == 2 || t == 8 || t == 4 || t == 5) && !star_in_prog_old[i]) SOUND_play_buffer(16 + i, 1, 1);
		}
		star_in_prog_old[i] = starting;
	}
}

// Spreads the pitch of up to four engines over the first five seconds of a flight.
static float SOUND_detune(int i)
{
	float t = mnw.miss_time;
	if (t >= 5.0f) return 0.0f;
	// At t = 0 the offsets are -0.4, -0.2, 0.2 and 0.4; at 2.5 s they have halved, and at 5 s they
	// are gone. Engines 4 to 7 repeat the pattern.
	switch (i % 4) {
	case 0: return std::clamp(0.08f * t - 0.4f, -0.4f, 0.0f);
	case 1: return std::clamp(0.04f * t - 0.2f, -0.2f, 0.0f);
	case 2: return std::clamp(0.2f - 0.04f * t, 0.0f, 0.2f);
	default: return std::clamp(0.4f - 0.08f * t, 0.0f, 0.4f);
	}
}

static void SOUND_engines_and_props()
{
	for (int i = 0; i < 8; i++) {
		float f = 1.0f + SOUND_detune(i);
		if (SOUND_engine_present(i)) {
			int t = SOUND_engine_type(i);
			float s = 0.0f;
			if (t == 0 || t == 1 || t == 3) s = std::fabs(flt[0].ENGN_tacrad[i] / (veh[0].snd_rpm_eng * con.rpmtorsc));
			else s = std::fabs(flt[0].ENGN_N1_[i] / veh[0].snd_n1);
			float th = std::fabs(flt[0].CONT_thro_use[i] * flt[0].ENGN_burning_rat[i]);
			float a = 0, b = 0, c = 0;
			// The weights sum to 1, so full throttle at reference speed gives volume 1. For type
			// 0, th 0.5 and s 0.81 give pitch 0.9 and volume 0.6 + 0.1 + 0.162 = 0.862, before
			// detune.
			if (t == 0 || t == 1 || t == 2 || t == 8) a = 0.6f, b = 0.2f, c = 0.2f;
			else if (t == 4 || t == 5) a = 0.8f, b = 0.1f, c = 0.1f;
			else if (t == 3 || t == 6 || t == 7) a = 0.0f, b = 1.0f, c = 0.0f;
			SOUND_set_frq_vol(i, f * std::sqrt(s), a + b * th + c * s);
		}
		if (SOUND_prop_present(i)) {
			// Gear ratios count relative to propeller 0, so one reference speed serves them all.
			float p = std::fabs(flt[0].POINT_tac_rad[i] * veh[0].prop_gear_rat[i] / veh[0].prop_gear_rat[0] /
			                    (veh[0].snd_rpm_prp * con.rpmtorsc));
			SOUND_set_frq_vol(8 + i, f * p, p);
		}
	}
}

static void SOUND_reverse_and_burner()
{
	float rev_frq = 0, rev_vol = 0, ab_frq = 0, ab_vol = 0;
	int n_eng = veh[0].num_engines;
	for (int i = 0; i < n_eng && i < 8; i++) {
		if (!SOUND_jet_present(i) || !flt[0].ENGN_burning_fuel[i]) continue;
		if (flt[0].CONT_prop_mode[i] == 3) {
			float n = flt[0].ENGN_N1_[i] * 0.01f;
			float th = std::fabs(flt[0].CONT_thro_use[i] * flt[0].ENGN_burning_rat[i]);
			// Dividing by the engine count makes each engine a share: one of two jets in reverse
			// gives half the sum.
			rev_frq += rev_frq_rat * std::sqrt(n) / n_eng;
			rev_vol += ((0.5f * n + 0.5f * th) * 0.9f + 0.1f) * rev_vol_rat / n_eng;
		}
		if (flt[0].ENGN_burner_on[i]) {
			ab_frq += 1.0f / n_eng;
			ab_vol += 1.0f / n_eng;
		}
	}
	if (stg.jato_on || flt[0].rocket_timeout > mnw.totl_time) ab_frq = ab_vol = 1.0f;
	SOUND_set_frq_vol(25, rev_frq, rev_vol);
	SOUND_set_frq_vol(24, ab_frq, ab_vol);
}

static void SOUND_flaps()
{
	// Movement is the change since the last call. The old values begin at 0, so flaps already
	// extended on the first call sound for that one frame.
	int moving = std::fabs(flt[0].flap_rat - flap_old) > 0.0001f || std::fabs(flt[0].slat_rat - slat_old) > 0.0001f;
	flap_old = flt[0].flap_rat;
	slat_old = flt[0].slat_rat;
	SOUND_set_frq_vol(36, moving ? 1.0f : 0.0f, moving ? 1.0f : 0.0f);
}

static void SOUND_switch(int slot, int now, int* old)
{
	// Acts on changes only. A loop started here is silent until a later helper in the same frame
	// sets its level, so the switches must run before the wind and skid helpers.
	if (now != *old) {
		if (now) SOUND_play_buffer(slot, 1, 0);
		else SOUND_stop_buffer(slot);
	}
	*old = now;
}

static void SOUND_weather_switches()
{
	if (!mnw.puff10) return;
	int dry = atm.rway_fric_code == 0;
	SOUND_switch(27, atm.rain_rat_amb > 0.01f, &o_rain);
	SOUND_switch(28, atm.hail_rat_amb > 0.01f, &o_hail);
	SOUND_switch(32, dry, &o_dry);
	SOUND_switch(33, !dry, &o_wet);
}

static void SOUND_wind_rain_hail()
{
	float w = std::fabs(flt[0].AV_sig_kts / veh[0].snd_kias);
	// Volume is the square of w, so this 1.2 raises the wind's volume by 1.44.
	if (veh[0].gear_deploy[67] > 0.01f) w *= 1.2f;
	SOUND_set_frq_vol(26, w, w * w);
	float kts = flt[0].V_msc * con.msctokts;
	// Without a Vne the factor is fixed at 1.25, the value the formula gives at half of Vne; it
	// also avoids a division by zero.
	float f = veh[0].Vne_kts == 0.0f ? 1.25f : 0.5f + 1.5f * kts / veh[0].Vne_kts;
	float rain = atm.rain_rat_amb, hail = atm.hail_rat_amb;
	if (rain > 0.01f) SOUND_set_frq_vol(27, rain * (0.5f + 0.005f * flt[0].V_msc), rain * f);
	if (hail > 0.01f) SOUND_set_frq_vol(28, hail * (0.5f + 0.01f * flt[0].V_msc), hail * f);
}

static void SOUND_rolling()
{
	if (!flt[0].onground_any) {
		SOUND_set_frq_vol(30, 0, 0);
		SOUND_set_frq_vol(31, 0, 0);
		return;
	}
	// Reaches 1 at 90 knots and 0.5 at 22.5 knots.
	float g = std::sqrt(flt[0].V_msc * con.msctokts / 90.0f);
	int s = env.surf_tex;
	int rough = s <= 49 || s == 164 || s == 165 || s == 166 || s == 170 || s == 171;
	// Both loops keep running; the one that does not fit the surface is held at volume 0.
	SOUND_set_frq_vol(31, rough ? g : 0, rough ? g : 0);
	SOUND_set_frq_vol(30, rough ? 0 : g, rough ? 0 : g);
}

static void SOUND_skid()
{
	float contact = 0, skid = 0;
	for (int part = 67; part <= 71; part++) {
		if (!veh[0].part_eq[part] || veh[0].gear_type[part] == 1 || !(flt[0].tire_vrt_def_veh[part] > 0)) continue;
		contact = 1;
		skid = std::clamp(skid + flt[0].tire_skid_rat[part], 0.0f, 1.0f);
	}
	// Skid 0.5 gives pitch 0.9 and volume 0.5; rolling without skid is silent.
	SOUND_set_frq_vol(atm.rway_fric_code == 0 ? 32 : 33, contact * (0.8f + 0.2f * skid), skid * contact);
}

void SOUND_maintain()
{
	if (!mnw.sound_avail) return;
	float dx = ren.view_xyz[0] - (float)flt[0].dob_x;
	float dy = ren.view_xyz[1] - (float)flt[0].dob_y;
	float dz = ren.view_xyz[2] - (float)flt[0].dob_z;
	float dis = std::sqrt(dx * dx + dy * dy + dz * dz);
	// A frame of zero length gives rate 0 instead of dividing by zero. The distance is stored in
	// inside views too, so the rate is current when the view changes.
	float rate = mnw.prd_FM > 0 ? (dis - o_dis) / mnw.prd_FM : 0.0f;
	o_dis = dis;

	SOUND_reverse_modulation();

	// Outside the aircraft sounds fade over 1000 m and drop in pitch as the camera recedes.
	ext_fac_vol = ext_fac_frq = 1.0f;
	if (ren.view_is_external) {
		// Squared below: at 500 m the volume factor is 0.25.
		float v = std::clamp(1.0f - 0.001f * dis, 0.0f, 1.0f);
		ext_fac_vol = v * v;
		float a = con.lcl_a > 0 ? con.lcl_a : 340.0f;
		// A camera receding at a tenth of the speed of sound gives 0.9. The clamp keeps the factor
		// above 0 when a camera jump makes the rate huge.
		ext_fac_frq = 1.0f - std::clamp(rate / a, -0.999f, 0.999f);
	}

	SOUND_starters();
	SOUND_engines_and_props();
	SOUND_reverse_and_burner();
	SOUND_flaps();
	SOUND_weather_switches();
	SOUND_wind_rain_hail();
	SOUND_rolling();
	SOUND_skid();
}
