// Computer-flown aircraft at start-up: choosing an aircraft file for a traffic slot from the
// aircraft folder tree, and placing it in the air around the user's aircraft.
#include "flight/INITAI.h"

#include <cmath>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "flight/PLACE.h"
#include "framework/hl_atmo.h"
#include "world/GROUND_Y.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_DISPLAY.h"
#include "platform/sys_rand.h"
#include "shell/hl_shell.h"

// The folder a slot enters from a listing of n folders: random, except that slots 2 to 4 are
// steered into general aviation and 5 to 7 into the heavy aircraft wherever those category
// folders stand (the last one listed wins). A single folder is entered without a draw.
static int AI_choose_folder(int p, int n)
{
	int k = n < 2 ? 0 : (int)((long long)SYS_rand() * n / 32768);
	for (int e = 0; e < n; e++) {
		if (p >= 2 && p <= 4 && g_file[e].compare(0, 16, "General Aviation") == 0) k = e;
		if (p >= 5 && p <= 7 && g_file[e].compare(0, 11, "Reviv Azoro") == 0) k = e;
	}
	return k;
}

// First aircraft file of the current listing, -1 when it holds none.
static int AI_first_aircraft(int n)
{
	for (int e = 0; e < n; e++)
		if (g_file_type[e] == 4) return e;
	return -1;
}

int INITAI_pick_aircraft_file(int p)
{
	wrk_path = acf_path;
	int restarts = 0;
	for (;;) {
		int n = opensave_getitems(4);
		int a = AI_first_aircraft(n);
		if (a >= 0) return a;
		if (n > 0) {
			wrk_path += g_file[AI_choose_folder(p, n)] + "/";
			continue;
		}
		// An empty folder on the chosen path: start again at the top.
		wrk_path = acf_path;
		if (++restarts > 10) {
			MACIBM_alert(0, "I Could not find planes to put in the sky with you!",
			             "I suspect that maybe you have moved Volarin out of the 'Corvane' folder?",
			             "Or maybe you have moved the 'Aircraft' folder out of the 'Corvane' folder?",
			             "You may need to delete your copy of Volarin and re-install since I cannot "
			             "seem to find the planes in their correct places.",
			             17);
			return -1;  // reached only when a test lets a fatal alert return
		}
	}
}

void get_random_plane(int p)
{
	if (p < 1 || p >= ACF_MAX) return;
	int a = INITAI_pick_aircraft_file(p);
	if (a < 0) return;
	C_to_C(g_path[a].c_str(), veh[p].path);
	C_to_C(g_file[a].c_str(), veh[p].name);
	MACIBM_showinit("Loading " + g_file[a] + " as other air traffic.");
	load_plane(p);
	// Parked far away until it is placed.
	flt[p].dob_x = 9.9e9;
	flt[p].dob_z = 9.9e9;
}

// Height above the ground of a free-flying aircraft by the kind of its first engine.
static float AI_free_height(int p)
{
	switch (veh[p].engn_type[0]) {
	case 2:
	case 8: return 3000.0f + flt_rand(0.0f, 3000.0f);
	case 3:
	case 4:
	case 5:
	case 6: return 9000.0f + flt_rand(0.0f, 3000.0f);
	default: return 1000.0f + flt_rand(0.0f, 2000.0f);
	}
}

void init_flt_p_other_ai(int p)
{
	if (p < 1 || p >= ACF_MAX) return;
	int a = (int)((long long)SYS_rand() * 360 / 32768);
	float d = max_dis_traff * (0.5f + flt_rand(0.0f, 0.5f));
	flt[p].i = 0;
	flt[p].j = 0;

	// Around a centre half the distance ahead of the user along the user's heading, held
	// within nine tenths of the loaded region.
	float x = (float)flt[0].dob_x + 0.5f * d * flt[0].sin_psi + d * lookup_sin[a];
	float z = (float)flt[0].dob_z - 0.5f * d * flt[0].cos_psi - d * lookup_cos[a];
	x = fltlim(x, 0.9f * env.lo_x, 0.9f * env.hi_x);
	z = fltlim(z, 0.9f * env.lo_z, 0.9f * env.hi_z);
	flt[p].dob_x = x;
	flt[p].dob_z = z;

	float vx, vy, vz;
	flt[p].dob_y = find_local_y(x, z, &vx, &vy, &vz, &flt[p].i, &flt[p].j, 0);

	float h;
	if (p % 3 == 2) {
		flt[p].ai_app_mode = 0;
		h = AI_free_height(p);
	} else {
		flt[p].ai_app_mode = 1;
		h = 400.0f + flt_rand(0.0f, 800.0f);
	}
	flt[p].dob_y += h;
	if (fabsf((float)flt[p].dob_y - (float)flt[0].dob_y) < 2000.0f)
		flt[p].dob_y = flt[0].dob_y + (flt_rand(0.0f, 1000.0f) - 500.0f);
	float y = (float)flt[p].dob_y;

	float sigma = find_standard_rho(0, y) / 1.225f;
	float psi = (float)a + 180.0f + (flt_rand(0.0f, 20.0f) - 10.0f);
	psi = fltwrap(psi, 0.0f, 360.0f);
	float v = 1.5f * veh[p].V_ref_ms / sqrtf(fltmax2(sigma, 0.1f));

	init_flt_p(p, 0.0f, psi, 0.0f, x, y, z, v, flt[p].ai_app_mode);
}
