// The world checks of a flight, every frame the user's aircraft flies (not while paused or
// replaying): plug-in event, clocks, magnetic variation and radio reception. The logbook,
// systems, limits and crash steps join here as they are built.
#include "flight/INTEG_acf.h"
#include "flight/MAGVAR.h"
#include "flight/RADIOS.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "plugins/VLPluginGlue.h"

// Into 0..period by whole periods.
static float wrap_period(float t, float period)
{
	while (t >= period) t -= period;
	while (t < 0.0f) t += period;
	return t;
}

static void clocks()
{
	float dt = mnw.prd_FM;
	mnw.miss_time += dt;
	mnw.totl_time += dt;
	mnw.zulu_time = wrap_period(mnw.zulu_time + dt, 86400.0f);
	float lon = (float)flt[0].dob_lon;
	mnw.locl_time = wrap_period(mnw.zulu_time - 3600.0f * mnw.sys_offset_hours + 3600.0f * (float)intround(lon / 15.0f), 86400.0f);
	if (mnw.timer_running) mnw.timr_time = wrap_period(mnw.timr_time + dt, 3600.0f);
	mnw.hobs_time += dt;
}

void WORLD_math_in_flight()
{
	VLPEventHook(0, mnw.real_time, 0.0f, 0, 0);
	clocks();
	env.mag_var = mag_var_at((float)flt[0].dob_lat, (float)flt[0].dob_lon, env.planet);
	RADIO_reception();
}
