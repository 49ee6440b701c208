// Region following and reloading.
#include "world/REGION.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "world/INITNAV_finish.h"
#include "world/INITNAV_local.h"
#include "world/INITNAV_obs.h"
#include "world/INITNAV_shift.h"
#include "world/INITNAV_tile.h"
#include "world/PLANET_SPHERE.h"

void (*REGION_render_setup)(int mode) = nullptr;

float REGION_worker_timeout = 60.0f;

static int REGION_planet() { return env.planet == 1 ? 1 : 0; }

void REGION_set_bounds()
{
	int p = REGION_planet();
	float k = con.planet_rad / 6378145.0f;
	float phi = fminf(fabsf(env.lat_sou), fabsf(env.lat_sou + lat_secs[p]));
	float cphi = (float)cos(phi * con.degtorad);
	float s_half = (float)sin(lon_secs[p] * 0.5f * con.degtorad);
	float x = lon_secs_os[p] * 60.0f * k * con.nmtomtrs * cphi;
	x *= 1.01f;
	float zn = lat_secs_os[p] * 60.0f * k * con.nmtomtrs * (1.0f + s_half);
	zn *= 1.01f;
	float zs = lat_secs_os[p] * 60.0f * k * con.nmtomtrs;
	zs *= 1.01f;
	env.lo_x = -x;
	env.hi_x = x;
	env.lo_z = -zn;
	env.hi_z = zs;
}

// ------------------------------------------------------------------------- following

// A place off the globe (or not a number) leaves the aircraft's place and the region as they
// are, with a line in the log, at most one a minute: it may come from outside (a snapshot, a
// situation, a peer) and is asked for again on every frame.
static int refuse_off_globe(double lat, double lon)
{
	if (lat >= -90.0 && lat <= 90.0 && lon >= -180.0 && lon <= 180.0) return 0;
	static float logged_at = 0.0f;
	static bool logged = false;
	if (!logged || !(mnw.real_time >= logged_at && mnw.real_time - logged_at < 60.0f)) {
		logged = true;
		logged_at = mnw.real_time;
		xer << "Refused to move the scenery to latitude " << lat << ", longitude " << lon
		    << ": the place lies off the globe; the aircraft and the scenery stay where they are"
		    << " (further such refusals are not logged for a minute)\n";
		xer.flush();
	}
	return 1;
}

void check_for_shift(double lat, double lon)
{
	// Compared as given: a latitude of 90.5 is off the globe, whatever it truncates to.
	if (refuse_off_globe(lat, lon)) return;
	flt[0].dob_lat = lat;
	flt[0].dob_lon = lon;

	int p = REGION_planet();
	float h = (float)(lat - env.lat_sou);
	float m = fltwrap((float)(lon - env.lon_wes), -180.0f, 180.0f);
	int code = 0;
	if (h < lat_buff[p] - 1.0f || h > lat_secs[p] - lat_buff[p] + 1.0f ||
	    m < lon_buff[p] - 1.0f || m > lon_secs[p] - lon_buff[p] + 1.0f) {
		float old_sou = env.lat_sou, old_wes = env.lon_wes;
		env.lat_sou = (float)intround((float)(lat - lat_secs_os[p]));
		env.lon_wes = (float)intround((float)(lon - lon_secs_os[p]));
		// The reload itself carries nothing; an aircraft left with its local position of the
		// old frame would stand elsewhere on the planet, and the region would chase it on
		// every frame. Callers that place the aircraft afresh simply overwrite this.
		REGION_carry_aircraft(old_sou, old_wes);
		code = 1;
	} else if (h < lat_buff[p]) {
		// Near a pole the corner may pass -90 (a south edge of -91): the tile reader holds the
		// tiles' latitudes within the planet, and the region stays around the aircraft.
		env.lat_sou = (float)intround(env.lat_sou - 1.0f);
		code = 5;
	} else if (h > lat_secs[p] - lat_buff[p]) {
		env.lat_sou = (float)intround(env.lat_sou + 1.0f);
		code = 4;
	} else if (m < lon_buff[p]) {
		env.lon_wes = fltwrap((float)intround(env.lon_wes - 1.0f), -180.0f, 180.0f);
		code = 2;
	} else if (m > lon_secs[p] - lon_buff[p]) {
		env.lon_wes = fltwrap((float)intround(env.lon_wes + 1.0f), -180.0f, 180.0f);
		code = 3;
	}
	if (code) load_region(code);
}

// ------------------------------------------------------------------------- loading

static int REGION_shift_call(int code) { return MP_shift_and_clear(code); }
static int REGION_finish_call(int code) { return MP_finish_planet(code); }

// Waits for a worker phase; one that overruns its time ends the program, since the region
// would be half built.
static void REGION_wait(int call, const char* timeout_line)
{
	if (!THREAD_IsDone(call, REGION_worker_timeout)) {
		MACIBM_alert(0, timeout_line, "", "", "", 17);
		return;
	}
	THREAD_DoneValue(call);
	THREAD_Cleanup(call);
}

// Frees the slots of custom textures no vertex of the region uses any more.
static void REGION_free_textures()
{
	int p = REGION_planet();
	std::vector<char> used(CUS_TEX_MAX, 0);
	for (int i = 0; i <= regn_imax[p]; i++)
		for (int j = 0; j <= regn_jmax[p]; j++) {
			int n = (int)landuse[i][j] - 1000;
			if (n >= 0 && n < CUS_TEX_MAX) used[(size_t)n] = 1;
		}
	for (int n = 0; n < CUS_TEX_MAX; n++) {
		if (cus_tex_path[n].empty() || used[(size_t)n]) continue;
		cus_tex_path[n].clear();
		ren.tex_vram[1000 + n] = 0;
		if (g_OGL_inited) {
			GLuint id = (GLuint)(1000 + n);
			glDeleteTextures(1, &id);
		}
	}
}

// Loads the images of slots not loaded yet. A region naming more new textures than a load may
// take keeps the first ones; the others get no slot and the user a notice.
static void REGION_load_textures()
{
	int count = 0, refused = 0;
	for (int n = 0; n < CUS_TEX_MAX; n++) {
		if (cus_tex_path[n].empty() || ren.tex_vram[1000 + n] != 0) continue;
		if (count >= REGION_MAX_NEW_TEXTURES) {
			cus_tex_path[n].clear();
			refused++;
			continue;
		}
		if (g_OGL_inited) OGL_texbmp(-100, 1000 + n, -111, cus_tex_path[n]);
		count++;
	}
	if (refused)
		MACIBM_alert(0, "Too many custom textures!",
		             "Only " + std::to_string(REGION_MAX_NEW_TEXTURES) + " were loaded; " +
		                 std::to_string(refused) + " were left out.",
		             "", "", 16);
}

void load_region(int code)
{
	int p = REGION_planet();
	REGION_set_bounds();
	mnw.map_zoom = 1.0f;
	mnw.map_os_x = env.lo_x;
	mnw.map_os_z = env.hi_z;
	MPSP_manage_obs_lis(0.0f, 0.0f, 0.0f, 0.0f, "", 0, 0);

	// First phase: the frame moves on a worker while the lists and menus are built here.
	int shift = THREAD_RunAsync(REGION_shift_call, code, 1);
	MP_make_airports_and_menus(code);
	REGION_wait(shift, "Timed out MP_shift_and_clear_call thread after 60 seconds.");

	memset(tex_use_is_other_quadrant, 0, sizeof(tex_use_is_other_quadrant));
	for (int r = 0; r < lat_secs[p]; r++)
		for (int c = 0; c < lon_secs[p]; c++)
			read_a_quadrant(intround(env.lat_sou + r), r, intround(env.lon_wes + c), c, code == 1);

	if (ren.ground_is_vis && REGION_render_setup) REGION_render_setup(4);

	// Second phase: airports and ships are finished on a worker while the sphere is built here.
	int finish = ren.ground_is_vis ? THREAD_RunAsync(REGION_finish_call, code, 1) : -1;
	SP_finish_planet();
	if (finish >= 0) REGION_wait(finish, "Timed out MP_finish_planet_call thread after 60 seconds.");

	MPSP_manage_obs_lis(0.0f, 0.0f, 0.0f, 0.0f, "", 0, 2);
	REGION_free_textures();
	REGION_load_textures();
	VLPEventHook(6, mnw.real_time, 0.0f, 0, 0);
}
