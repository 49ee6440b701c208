// The world's share of every frame, in every state (paused, a window open, replaying): the
// rendering check, clock and date, sounds, joysticks, weather, the air at the aircraft, the
// flight-path recorder and data output.
#include "flight/WORLD_WORK.h"

#include "flight/SNAP.h"
#include "devices/HL_JOY.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_atmo.h"
#include "flight/INTEG_acf.h"
#include "flight/FLT_calls.h"
#include "flight/WORLD_WEATHER.h"
#include "flight/WORLD_WXR.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "world/REGION.h"

static float prev_locl_time;
static int prev_locl_known;
static int old_sound_avail;
static int sound_known;

void WORLD_work_reset()
{
	prev_locl_time = 0.0f;
	prev_locl_known = 0;
	old_sound_avail = 0;
	sound_known = 0;
}

void WORLD_clock_from(const std::tm& local)
{
	mnw.locl_time = (float)(local.tm_sec + 60 * local.tm_min + 3600 * local.tm_hour);
	int month = intlim(local.tm_mon, 0, 11), day = 0;
	for (int m = 0; m < month; m++) day += days_in_month[m];
	// 31 December of a leap year would be day 365: the year here has 365 days.
	mnw.locl_date_jan1 = intlim(day + local.tm_mday - 1, 0, 364);
	float zulu = 3600.0f * mnw.sys_offset_hours + mnw.locl_time - 3600.0f * (float)intround((float)flt[0].dob_lon / 15.0f);
	mnw.zulu_time = fltwrap(zulu, 0.0f, 86400.0f);
}

void WORLD_clock_and_date()
{
	if (mnw.use_sys_time) {
		std::time_t now = std::time(nullptr);
		const std::tm* local = std::localtime(&now);
		if (local) WORLD_clock_from(*local);
	}
	if (!prev_locl_known) {
		prev_locl_time = mnw.locl_time;
		prev_locl_known = 1;
	}
	if (prev_locl_time > 86399.0f && mnw.locl_time < 1.0f) mnw.locl_date_jan1 = intwrap(mnw.locl_date_jan1 + 1, 0, 364);
	if (prev_locl_time < 1.0f && mnw.locl_time > 86399.0f) mnw.locl_date_jan1 = intwrap(mnw.locl_date_jan1 - 1, 0, 364);
	prev_locl_time = mnw.locl_time;
}

void WORLD_sound_upkeep()
{
	int running = !mnw.paused && mnw.top_win == 0;
	int avail = mnw.sound_on && running ? 1 : 0;
	// The first call always switches, so the sounds start in the state the frame asks for.
	if (!sound_known || avail != old_sound_avail) {
		SOUND_start_stop(avail);
		old_sound_avail = avail;
		sound_known = 1;
	}
	if (running) SOUND_maintain();
}

void WORLD_record_path()
{
	int master = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
	int may_record = mnw.replay_mode == 0 && !mnw.paused && (mnw.top_win <= 0 || master);
	if (may_record && mnw.puff5) snap_record();
}

void WORLD_math_all_cases()
{
	if (mnw.top_win == 0 && REGION_render_setup) REGION_render_setup(2);
	WORLD_clock_and_date();
	WORLD_sound_upkeep();
	JOY_get();
	WORLD_real_weather();
	WORLD_weather_evolution();
	// Air, gravity and sea waves at the user's aircraft: the force build-up of every sub-step
	// reads them.
	ATMO_air_at_aircraft();
	// The vessels sail and their decks carry the aircraft whatever the scene draws; with a
	// window open the flight stands, and they with it.
	if (mnw.top_win == 0 && flt_calls.vessels) flt_calls.vessels();
	WORLD_record_path();
	if (flt_calls.data_output) flt_calls.data_output();
}
