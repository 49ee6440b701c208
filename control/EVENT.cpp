// The frame driver: one call is one frame of the simulator. Failures, announcements, loading
// of computer-flown aircraft, world math, the flight step, region keeping, then either the
// world or the open setting window.
#include "control/EVENT.h"

#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "flight/INTEG_acf.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_scene.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "world/REGION.h"

#define FAIL_SLOTS 170

int (*EVENT_draw)() = SYS_rand;

static float fail_rand(float lo, float hi)
{
	return lo + (float)EVENT_draw() * (hi - lo) / 32767.0f;
}

// ---------------------------------------------------------------- failure clock

// Engine groups of eight slots each: only the slots of engines the aircraft has may fail at
// random; the structure slots 134 and up never do.
static int can_rand_fail(int s)
{
	static const int groups[8] = {54, 62, 70, 78, 102, 110, 118, 126};
	for (int g = 0; g < 8; g++)
		if (s >= groups[g] && s < groups[g] + 8) return s - groups[g] < veh[0].num_engines;
	return s < 134;
}

// Slots whose new failure switches the ECAM display to its failure page.
static int fails_to_ecam(int s)
{
	if ((s >= 17 && s <= 22) || s == 26 || s == 27 || (s >= 30 && s <= 34) || s == 42) return 1;
	if (s >= 45 && s <= 48) return 1;
	return (s >= 54 && s <= 69) || (s >= 78 && s <= 85) || (s >= 102 && s <= 109);
}

// One slot's tests on the one-second pass; 1 when it failed now.
static int test_slot(int s, int may)
{
	char& code = flt[0].fail_stat[s];
	float v = flt[0].fail_tm_v[s];
	int fails = 0;
	if (code == 0) {
		// Three draws that stop at the first that misses; taken also for slots that may not fail.
		fails = fail_rand(0.0f, 60.0f) <= 1.0f && fail_rand(0.0f, 60.0f) <= 1.0f &&
		        fail_rand(0.0f, rel.real_MTBF_hours) <= 1.0f && may;
	} else if (code == 1) {
		fails = fail_rand(0.0f, v * 60.0f) < 1.0f && may;
	} else if (code == 2) {
		fails = v < 0.0f;
	} else if (code == 3) {
		fails = flt[0].v_ind_kts > v;
	} else if (code == 4) {
		fails = (float)(con.mtrstoft * flt[0].dob_ele) > v;
	} else if (code == 5) {
		fails = rel.fail_key_hit != 0;
	}
	if (fails) code = 6;
	return fails;
}

static void pack_failures()
{
	for (int w = 0; w < 8; w++) {
		unsigned int word = 0;
		for (int i = 0; i < 32; i++) {
			int s = 32 * w + i;
			if (s < FAIL_SLOTS && flt[0].fail_stat[s] == 6) word |= 1u << i;
		}
		flt[0].comp_fail_stat[w] = (int)word;
	}
}

void EVENT_failure_clock()
{
	for (int s = 0; s < FAIL_SLOTS; s++)
		if (flt[0].fail_stat[s] == 2) flt[0].fail_tm_v[s] -= mnw.prd_FM / 60.0f;
	if (!mnw.puff1) return;
	for (int s = 0; s < FAIL_SLOTS; s++) {
		int may = can_rand_fail(s);
		int new_failure = test_slot(s, may);
		if (new_failure && fails_to_ecam(s)) nav.mode_ecam = 4;
	}
	rel.fail_key_hit = 0;
	pack_failures();
}

// ---------------------------------------------------------------- window table

void (*EVENT_window_proc[25])() = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, manage_mov, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int EVENT_window_of_item(int code)
{
	static const int items[20][2] = {{900, 3},   {902, 4},   {903, 5},   {905, 6},   {906, 7},
	                                 {908, 8},   {909, 9},   {911, 10},  {912, 11},  {913, 12},
	                                 {914, 13},  {916, 14},  {917, 15},  {1200, 16}, {1201, 17},
	                                 {1202, 18}, {1203, 19}, {1205, 20}, {1800, 21}, {1821, 22}};
	for (const auto& it : items)
		if (it[0] == code) return it[1];
	return 0;
}

int SIM_menu_enabled(int menu, int item)
{
	if (menu >= 0 && menu < MENU_MAX && item >= 0 && item < ITEM_MAX) {
		int w = EVENT_window_of_item(mnw.item_code[menu][item]);
		if (w > 0 && !EVENT_window_proc[w]) return 0;
		// The airport maps of the local-airport menu open window 23.
		int code = mnw.item_code[menu][item];
		if (code >= 2100 && code < 2400 && !EVENT_window_proc[23]) return 0;
		if (code == 608 && !EVENT_window_proc[2]) return 0;  // the airport window
	}
	return VLPMenuItemEnabled(menu, item);
}

// ---------------------------------------------------------------- the driver

static int old_vis_atmostuff = 1;
static int lat_sou_really_read, lon_wes_really_read;
static int corner_known;

void EVENT_reset()
{
	old_vis_atmostuff = 1;
	lat_sou_really_read = lon_wes_really_read = 0;
	corner_known = 0;
}

int EVENT_planes_to_handle(int flag)
{
	int n = event_calls.planes_to_handle(stg.numacf, flag);
	// The records hold ten aircraft, whatever a plug-in answers.
	return n < 0 ? 0 : (n > ACF_MAX ? ACF_MAX : n);
}

static void profile_mark(const char* name) { profile_chart(name, 0); }

EVENT_frame_calls event_calls = {
    SIM_net_announcements, VLPGetNumberPlanesToHandle, get_random_plane, init_flt_p_other_ai,
    WORLD_math_all_cases,  WORLD_math_in_flight,       PLANE_math_in_flight, check_for_shift,
    load_region,           WORLD_scene_all_cases,      update_with_net,  OGL_plot_background,
    profile_mark};

static void mark(const char* name)
{
	if (mnw.track_cpu) event_calls.profile_mark(name);
}

static void load_empty_slots()
{
	for (int p = 1; p < EVENT_planes_to_handle(1); p++)
		if (veh[p].name[0] == 0) {
			event_calls.get_random_plane(p);
			event_calls.init_flt_p_other_ai(p);
		}
}

static void flight_step()
{
	if (mnw.top_win != 0 || mnw.paused) return;
	if (mnw.replay_mode == 0) event_calls.world_math_in_flight();
	mark("world");
	int n = EVENT_planes_to_handle(0);
	for (int p = n - 1; p >= 0; p--) {
		event_calls.plane_math_in_flight(p);
		mark("plane");
	}
}

// A shift made while the ground was hidden left the new tiles unread: read the region whole
// when the ground shows again at another corner.
static void reload_when_visible()
{
	if (!corner_known) {
		lat_sou_really_read = (int)env.lat_sou;
		lon_wes_really_read = (int)env.lon_wes;
		corner_known = 1;
	}
	if (old_vis_atmostuff == 0 && ren.ground_is_vis &&
	    ((float)lat_sou_really_read != env.lat_sou || (float)lon_wes_really_read != env.lon_wes))
		event_calls.load_region(1);
	if (ren.ground_is_vis) {
		lat_sou_really_read = (int)env.lat_sou;
		lon_wes_really_read = (int)env.lon_wes;
	}
	old_vis_atmostuff = ren.ground_is_vis;
}

static void output()
{
	if (mnw.top_win == 0) {
		event_calls.world_scene_all_cases();
		return;
	}
	for (int p = 0; p < EVENT_planes_to_handle(0); p++)
		if (flt[p].update_type == 2) event_calls.update_with_net(p);
	event_calls.plot_background();
	int w = mnw.top_win;
	if (w >= 0 && w < 25 && EVENT_window_proc[w]) EVENT_window_proc[w]();
}

void APPLICATION_update()
{
	EVENT_failure_clock();
	event_calls.net_announcements();
	load_empty_slots();
	event_calls.world_math_all_cases();
	mark("math1");
	flight_step();
	event_calls.check_for_shift(flt[0].dob_lat, flt[0].dob_lon);
	reload_when_visible();
	output();
}
