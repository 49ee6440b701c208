#include "tests/render/start/default_start.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "control/INITFLT.h"
#include "control/SIM_MAIN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"

void DS_start(int w, int h)
{
	app_kind = APP_VOLARIN;
	HL_set_paths(SYS_ProgramFolder());
	mnw.lang = 0;
	mnw.x_res_req = w;
	mnw.y_res_req = h;
	PRF_resolution(IO_WRITE, res_path);
	SIM_connect_services();
	init_sim();
	// The frame rate asked for is the preferences' (12.5 frames a second as shipped): a test's
	// frames are slower on a loaded machine, and each second of slow frames thins the
	// visibility by 4 %, ten of them put up the modal frame-rate notice, which waits for a
	// click no test gives. So each picture and each run would hang on the machine's load. A
	// second a frame is the limit here, which no run falls behind.
	mnw.prd_max = 1.0f;
}

void DS_solar_time(float hour)
{
	float lon = (float)flt[0].dob_lon;
	mnw.zulu_time = fltwrap((hour - lon / 15.0f) * 3600.0f, 0.0f, 86400.0f);
	mnw.locl_time = fltwrap(mnw.zulu_time - mnw.sys_offset_hours * 3600.0f + intround(lon / 15.0f) * 3600.0f,
	                        0.0f, 86400.0f);
}

void DS_frames(int n, float dt)
{
	for (int i = 0; i < n; i++) {
		if (mnw.top_win == -1) mnw.top_win = 0;  // as the frame loop's first pass does
		mnw.prd_FM = dt;
		APPLICATION_update();
		mnw.first_miss_cycle = 0;
	}
	glFinish();
}

double DS_timed_frame()
{
	auto t0 = std::chrono::steady_clock::now();
	mnw.prd_FM = 1.0f / 60.0f;
	APPLICATION_update();
	OGL_sbuf();
	glFinish();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::vector<unsigned char> DS_read_rgb(int* w, int* h)
{
	*w = mnw.x_res_now, *h = mnw.y_res_now;
	std::vector<unsigned char> up((size_t)*w * *h * 3), out(up.size());
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, *w, *h, GL_RGB, GL_UNSIGNED_BYTE, up.data());
	size_t row = (size_t)*w * 3;
	for (int y = 0; y < *h; y++) std::copy_n(&up[(size_t)y * row], row, &out[(size_t)(*h - 1 - y) * row]);
	return out;
}

const vec_rwy_struct* DS_start_runway()
{
	int ai = msc.loc_apt_wrl;
	if (ai < 0 || ai >= (int)vec_apt.size()) return nullptr;
	const vec_apt_struct& a = vec_apt[(size_t)ai];
	if (env.rwy_wrl_over < 0 || env.rwy_wrl_over >= (int)a.rwy.size()) return nullptr;
	const vec_rwy_struct& r = a.rwy[(size_t)env.rwy_wrl_over];
	if (r.geo_ind < 0 || r.geo_ind >= (int)vec_rwy_geo.size()) return nullptr;
	return vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol.empty() ? nullptr : &r;
}

bool DS_final_of_start_runway(DS_place* at)
{
	const vec_rwy_struct* found = DS_start_runway();
	for (int f = 0; f < 200 && !found; f++) {
		DS_frames(1, 0.05f);
		found = DS_start_runway();
	}
	if (!found) return false;
	const vec_rwy_struct& r = *found;
	const vec_rwy_pol_struct& s = vec_rwy_geo[(size_t)r.geo_ind].vec_rwy_pol.front();
	float cx = 0.5f * (s.xyz[0][0] + s.xyz[1][0]), cy = 0.5f * (s.xyz[0][1] + s.xyz[1][1]),
	      cz = 0.5f * (s.xyz[0][2] + s.xyz[1][2]);
	float psi = r.psi_true * 0.0174532925f, d = 5.0f * con.nmtomtrs;
	*at = {cx - d * std::sin(psi), cy + 0.05f * d, cz + d * std::cos(psi), r.psi_true};
	return true;
}

void DS_put_aircraft(const DS_place& at)
{
	flt[0].dob_x = at.x;
	flt[0].dob_y = at.y;
	flt[0].dob_z = at.z;
	flt[0].psi = at.psi;
	flt[0].the = flt[0].phi = 0.0f;
	INITFLT_quaternion_from_angles();  // the attitude the camera follows
}
