// The world checks of a flight, every frame the user's aircraft flies (not while paused or
// replaying): clocks and logbook, magnetic variation, radio reception, automatic views,
// launches, limits and structural failures, slow frames and crashes, with the ice and the
// aircraft systems.
#include "flight/WORLD_CHECKS.h"

#include <cmath>
#include <cstring>

#include "flight/FLT_calls.h"
#include "devices/HL_SOUND.h"
#include "flight/FLTGRND.h"
#include "flight/INTEG_acf.h"
#include "flight/MAGVAR.h"
#include "flight/RADIOS.h"
#include "flight/SYSTEMS.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "shell/hl_shell.h"
#include "world/INITNAV_tile.h"

#define VY_CRASH -15.0f  // m/s: a touchdown faster than this is a crash
#define CRASH_PAUSE 4.0f // s between the crash and the restart of the flight
#define BODY_DEPTH_CRASH 2.0f  // m of a wing tip or the body in the ground: buried, deeper than a belly slides
// s of flown frames after a placement in which a change of ground contact is the aircraft
// settling onto its gear (or the flight model's first step over a cleared or recalled state),
// not a landing
#define SETTLE_TIME 1.0f
// A touchdown is a landing when the aircraft flew before it: it rose this high (m) over its
// height standing on its gear, or stayed off the ground this long (s). The wheels touching
// again for a moment as it lifts off, skipping along in the lift-off, end no flight.
#define FLOWN_HEIGHT 3.0f
#define FLOWN_TIME 10.0f

static int was_onground = -1;  // -1 until the run's first frame gives the ground state
static float last_touchdown_time = -1e9f;
static int last_loc_apt_wrl = -1;
static int touched_down;  // 1 once the run has had a touchdown
static float trip_time;
static float settle_left;  // s of SETTLE_TIME still to run after the last placement
static float left_ground_at;  // mnw.totl_time when the aircraft last left the ground (or was placed)
static float highest_since;   // m: the greatest height over its standing height since then
// The landing counted last, while a crash may still take it back: its entry, -1 none, and the
// destination the entry had before it.
static int landed_entry = -1;
static char landed_dest_before[5];
static float time_vew_change;
static int slowcounter, warned;
static float crash_restart_at = -1.0f;  // time_sec() of the restart after a crash; -1 none

void WORLD_checks_reset()
{
	was_onground = -1;
	last_touchdown_time = -1e9f;
	last_loc_apt_wrl = -1;
	touched_down = 0;
	trip_time = time_vew_change = 0.0f;
	settle_left = 0.0f;
	left_ground_at = highest_since = 0.0f;
	landed_entry = -1;
	slowcounter = warned = 0;
	crash_restart_at = -1.0f;
}

void WORLD_flight_placed()
{
	was_onground = -1;
	last_touchdown_time = -1e9f;
	last_loc_apt_wrl = -1;
	touched_down = 0;
	trip_time = 0.0f;
	settle_left = SETTLE_TIME;
	left_ground_at = mnw.totl_time;
	highest_since = 0.0f;
	landed_entry = -1;
}

int WORLD_crash_restart_pending() { return crash_restart_at >= 0.0f; }

static void clocks()
{
	float dt = mnw.prd_FM;
	mnw.miss_time += dt;
	mnw.totl_time += dt;
	mnw.zulu_time = fltwrap(mnw.zulu_time + dt, 0.0f, 86400.0f);
	float lon = (float)flt[0].dob_lon;
	mnw.locl_time = fltwrap(mnw.zulu_time - 3600.0f * mnw.sys_offset_hours + 3600.0f * (float)intround(lon / 15.0f), 0.0f, 86400.0f);
	if (mnw.timer_running) mnw.timr_time = fltwrap(mnw.timr_time + dt, 0.0f, 3600.0f);
	mnw.hobs_time += dt;
}

static bool log_entry_ok() { return msc.log_index >= 0 && msc.log_index < 5000; }

static void logbook_times()
{
	if (!flt[0].onground_any) trip_time += mnw.prd_FM / 3600.0f;
	if (!log_entry_ok()) return;
	float h = mnw.prd_FM / 3600.0f;
	int e = msc.log_index;
	if (atm.vis_sky < 3.0f * con.nmtomtrs) msc.log_inst_time[e] += h;
	float hour = mnw.locl_time / 3600.0f;
	if (hour < 5.0f || hour > 19.0f) msc.log_nigt_time[e] += h;
	msc.log_flit_time[e] += h;
}

// Height of the aircraft's centre over where it is standing on its gear, m.
static float height_over_standing()
{
	float h = (float)(flt[0].dob_y - (double)flt[0].terrain_y_cg) - veh[0].h_eqlbm;
	return std::isfinite(h) ? h : 0.0f;
}

// A landing counts once a minute at most; touching down at another airport than the last one
// books the trip as cross-country time. A flight placed standing at an airport departs from it; one
// placed in the air has no departure, and its first touchdown only names the airport the next is
// compared with. After a placement the ground state the flight settles into is where it starts from.
static void touchdown()
{
	if (settle_left > 0.0f) {
		settle_left -= mnw.prd_FM;
		was_onground = flt[0].onground_any != 0;
		// A flight that settles standing at an airport departs from it: a landing elsewhere is
		// then a trip, and one back at the same field is not.
		if (settle_left <= 0.0f && was_onground && msc.loc_apt_wrl >= 0) {
			last_loc_apt_wrl = msc.loc_apt_wrl;
			touched_down = 1;
		}
		return;
	}
	if (was_onground < 0) {
		was_onground = flt[0].onground_any != 0;
		left_ground_at = mnw.totl_time;
		highest_since = 0.0f;
	}
	if (!flt[0].onground_any && was_onground) {
		left_ground_at = mnw.totl_time;
		highest_since = 0.0f;
	}
	if (!flt[0].onground_any) highest_since = fltmax2(highest_since, height_over_standing());
	// After a crash the flight is over: what the wreck does until the restart is no landing.
	if (flt[0].onground_any && !was_onground && crash_restart_at < 0.0f) {
		int apt = msc.loc_apt_wrl;
		if (!touched_down) last_loc_apt_wrl = apt;
		touched_down = 1;
		// A landing ends a flight: a touch after a moment off the ground (in the lift-off)
		// is none, and within a minute of a landing it is a bounce of that one.
		int flown = highest_since >= FLOWN_HEIGHT || mnw.totl_time - left_ground_at >= FLOWN_TIME;
		if (flown && last_touchdown_time < mnw.totl_time - 60.0f) {
			if (log_entry_ok()) {
				int e = msc.log_index;
				landed_entry = e;
				std::memcpy(landed_dest_before, msc.log_dest[e], sizeof landed_dest_before);
				msc.log_numb_land[e]++;
				if (apt >= 0 && apt < (int)vec_apt.size()) C_to_C(vec_apt[apt].apt_id, msc.log_dest[e]);
			}
			last_touchdown_time = mnw.totl_time;
		}
		if (apt != last_loc_apt_wrl) {
			if (log_entry_ok()) msc.log_xcnt_time[msc.log_index] += trip_time;
			trip_time = 0.0f;
			last_loc_apt_wrl = apt;
		}
	}
	was_onground = flt[0].onground_any != 0;
}

static void automatic_views()
{
	if (!msc.ai_views || mnw.totl_time <= time_vew_change) return;
	int r = (int)(((long)SYS_rand() * 26) / 32768);
	APPLICATION_handlemenu(1500 + r);
	if (ren.view_type_act < 1515) APPLICATION_handlemenu(1500);
	time_vew_change = mnw.totl_time + 10.0f + 20.0f * (float)SYS_rand() / 32767.0f;
}

static void wire_and_launches()
{
	if (stg.wired && (flt[0].V_msc < 2.0f || std::fabs(fltwrap(flt[0].psi - flt[0].h_path, -180.0f, 180.0f)) > 60.0f))
		stg.wired = 0;
	if (flt[0].parkbrake < 0.01f) {
		if (stg.cat_waiting) stg.cat_waiting = 0, stg.cat_inprog = 1, stg.cat_start_time = mnw.totl_time;
		if (stg.tow_waiting) stg.tow_waiting = 0, stg.tow_inprog = 1;
		if (stg.win_waiting) stg.win_waiting = 0, stg.win_inprog = 1;
	}
}

static void limits()
{
	flt_struct& f = flt[0];
	const veh_struct& v = veh[0];
	if (mnw.miss_time > 5.0f) {
		if (!f.over_vne && !f.over_g && stg.warn_oG && (f.g_nrml > v.Gpos || f.g_nrml < -v.Gneg)) f.over_g = 1;
		if (!f.over_vne && !f.over_g && stg.warn_oV && f.AV_sig_kts > 1.1f * v.Vne_kts) f.over_vne = 1;
		if (!f.over_vle && stg.warn_oVle && f.AV_sig_kts > 1.1f * v.Vle_kts && v.gear_retract && f.gear_handle)
			f.over_vle = 1;
		if (!f.over_vfe && stg.warn_oVfe && f.AV_sig_kts > 1.1f * v.Vfe_kts && f.flap_rqst > 0.01f) {
			f.over_vfe = 1;
			int k = (int)(((long)SYS_rand() * 3) / 32768);
			if (k == 0 || k == 2) f.fail_stat[28] = 6;
			if (k == 1 || k == 2) f.fail_stat[29] = 6;
		}
	}
	if (f.over_g) f.fail_stat[62] = f.fail_stat[63] = 6;
	if (f.over_g || f.over_vne) f.fail_stat[134] = f.fail_stat[136] = f.fail_stat[138] = f.fail_stat[140] = 6;
}

static bool peers_idle(int last) { return !net.use_ip[14] && !net.use_ip[15] && !net.use_ip[16] && (last < 17 || !net.use_ip[17]); }

static void slow_frames()
{
	if (mnw.puff1 && mnw.menu_up == -1) {
		bool in_cloud = false;
		for (int k = 0; k < 2 && !in_cloud; k++)
			in_cloud = atm.cld_type[k] == 5 && atm.base_h_MSL[k] <= flt[0].dob_y && flt[0].dob_y <= atm.tops_h_MSL[k];
		if (!in_cloud) {
			float P = 0.85f * mnw.prd_max;
			if (mnw.prd_FM > P) {
				slowcounter++;
				if (atm.vis_frmult > 0.1f && peers_idle(16)) atm.vis_frmult *= 0.96f;
			} else {
				slowcounter = 0;
			}
			if (mnw.prd_FM < 0.85f * P) {
				slowcounter = 0;
				if (atm.vis_frmult < 0.99f && peers_idle(16)) atm.vis_frmult *= 1.02f;
			}
		}
	}
	if (slowcounter > 10 && peers_idle(17) && !warned && stg.warn_frame) {
		warned = 1;
		MACIBM_alert(0, stl.text[408], stl.text[512], stl.text[517], stl.text[521], 16);
	}
}

static bool over_water()
{
	int i = intlim(flt[0].i, 0, REGION_IDIM - 2), j = intlim(flt[0].j, 0, REGION_JDIM - 2);
	return poly_is_wet(i, j) && !env.over_carr && !env.over_frig && !env.over_obs;
}

// A peer drives the flight: a peer slot is in use (the network's output or input set up, the
// automatic multiplayer addressing included), a peer takes over the controls, or a datagram
// came in the last seconds. Nobody may then be at the screen to click a notice away.
static bool peer_drives()
{
	for (int i = 0; i < 40; i++)
		if (net.use_ip[i]) return true;
	// A peer takes over the controls, the aircraft's place or the ground under it.
	if (net.getting_rawjoy || net.getting_astab || net.getting_flightcons || net.getting_loc_0 || net.getting_terrain)
		return true;
	// A sender's time is the real time its datagram came (never, or before the clock ran: 0 or
	// below).
	const float recent = 10.0f;  // s
	for (int i = 0; i < 40; i++) {
		float t = net.con_time[i];
		if (t > 0.0f && t > mnw.real_time - recent && t <= mnw.real_time) return true;
	}
	return false;
}

// A cause notice of the crash: shown and waited for, or, while a peer drives the flight, one
// line in "Error.out" so that the restarted flight goes on at once.
static void crash_notice(const char* l1, const char* l2, const char* l3, const char* l4)
{
	if (!peer_drives()) {
		MACIBM_alert(0, l1, l2, l3, l4, 16);
		return;
	}
	xer << "Crash notice, not waited for: " << l1;
	for (const char* l : {l2, l3, l4})
		if (*l) xer << " / " << l;
	xer << "\n";
	xer.flush();
}

static void crash_notices()
{
	const flt_struct& f = flt[0];
	const char* again = "(To avoid this occurrence again, you can fly more carefully or select the 'Warnings' item in the 'Settings' menu).";
	if (f.frame_ice > 0.0f || f.prop_ice > 0.0f || f.window_ice > 0.0f || f.inlet_ice > 0.0f)
		crash_notice("The aircraft was carrying ice at time of impact.", "You have to keep out of the clouds between 0 and 32 deg F.",
		             "There is a thermometer in the upper-right hand corner of the screen.", "");
	bool carb = f.ENGN_carb_ice[7] != 0.0f;
	for (int e = 0; e < 7; e++) carb = carb || f.ENGN_carb_ice[e] > 0.01f;
	if (carb)
		crash_notice("The aircraft was carrying carb ice at time of impact.",
		             "You have to use carb heat when at low power in these weather conditions.",
		             "Use carb heat on carbureted engines when operating with engine RPM below the green arc.", "");
	if (f.fail_stat[0] == 6)
		crash_notice("Your vacuum system had failed before impact.", "You have to keep a cross-check going.",
		             "The rest of the airplane was in one piece until you buried it.",
		             "Volarin features realistic gyro spin-down effects, including gyro sluggishness and tumble.");
	if (f.over_g) crash_notice("You busted the airframe G-limit.", again, "", "");
	if (f.over_vne) crash_notice("You busted the redline speed.", again, "", "");
	if (f.over_vfe) crash_notice("You extended the flaps above Vfe_kts.", again, "", "");
}

// A crash is no landing: the landing counted at the touchdown of this crash, or at one the
// crash came soon after (a bounce, an impact the aircraft skidded on from), is taken back with
// the destination it wrote.
static void take_back_landing()
{
	int e = landed_entry;
	landed_entry = -1;
	if (e < 0 || e >= 5000 || e != msc.log_index || !(mnw.totl_time - last_touchdown_time <= 60.0f)) return;
	if (msc.log_numb_land[e] > 0) msc.log_numb_land[e]--;
	std::memcpy(msc.log_dest[e], landed_dest_before, sizeof landed_dest_before);
}

// An impact beyond what the gear or the body holds: any point of the aircraft meeting the
// ground faster than the crash descent speed along the ground's normal (a descent into rising
// ground closes on the slope much faster than the aircraft sinks, and the gear's loads follow
// that speed), or a wing tip or the body buried in the ground.
static bool impact_crash(const grnd_impact& im)
{
	return im.body_depth > BODY_DEPTH_CRASH || im.closing > -VY_CRASH;
}

// A crash restarts the flight four seconds later; the frames go on meanwhile (the crash sound
// plays and the window answers) instead of the whole loop being held.
static void crash_check()
{
	// The hardest contact of this frame's steps, taken every frame so that none is judged late.
	const grnd_impact im = GRND_take_impact();
	if (crash_restart_at >= 0.0f) {
		if (time_sec() < crash_restart_at) return;
		crash_restart_at = -1.0f;
		if (peer_drives()) {
			xer << "The flight crashed while a network peer drives it: it restarts without a notice that waits for a click.\n";
			xer.flush();
		}
		crash_notices();
		if (flt_calls.restart_flight) flt_calls.restart_flight(608, 601);
		SOUND_start_stop(1);
		return;
	}
	const flt_struct& f = flt[0];
	if (!(mnw.miss_time > 5.0f) || f.update_type != 0 || !(f.onground_any || im.body_depth > 0.0f)) return;
	if (!(f.vy < VY_CRASH) && !impact_crash(im)) {
		if (over_water()) return;
		if (!(f.terrain_y_cg > f.dob_y)) return;
	}
	VLPEventHook(2, mnw.real_time, 0.0f, 0, 0);
	take_back_landing();
	if (!stg.reset_on_crash) {
		if (mnw.totl_time > msc.crash_damp_timeout) msc.crash_damp_timeout = mnw.totl_time + 1.0f;
		return;
	}
	SOUND_start_stop(0);
	SOUND_play_buffer(44, 1.0f, 1.0f);
	crash_restart_at = time_sec() + CRASH_PAUSE;
}

void WORLD_math_in_flight()
{
	VLPEventHook(0, mnw.real_time, 0.0f, 0, 0);
	clocks();
	logbook_times();
	touchdown();
	env.mag_var = mag_var_at((float)flt[0].dob_lat, (float)flt[0].dob_lon, env.planet);
	SYSTEMS_icing();
	RADIO_reception();
	SYSTEMS_check();
	automatic_views();
	wire_and_launches();
	limits();
	slow_frames();
	crash_check();
}
