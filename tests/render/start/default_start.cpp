#include "tests/render/start/default_start.h"

#include <algorithm>
#include <cstdlib>

#include "control/SIM_MAIN.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"

void DS_start()
{
	app_kind = APP_VOLARIN;
	HL_set_paths(SYS_ProgramFolder());
	mnw.lang = 0;
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	PRF_resolution(IO_WRITE, res_path);
	SIM_connect_services();
	init_sim();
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
