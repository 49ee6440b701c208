// Drawing time of the legacy pathway display's synthetic view over the default scenery at the
// default start, against the scene's own terrain pass over the same region, the two registered
// in turn in one run so that the machine's load falls on both alike; the second prints the
// ratio of their times. Recorded for comparison, no target. Needs a display: run it under Xvfb
// (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_fms.h"
#include "panel/old_panel.h"
#include "platform/sys_gl.h"
#include "render/hl_scene.h"
#include "render/hl_terrain.h"
#include "render/light.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

using clock_type = std::chrono::steady_clock;

double ms_of[2] = {0.0, 0.0};  // last mean time: pathway view (0), scene terrain pass (1)

void start()
{
	static int started = 0;
	if (started) return;
	DS_start();
	DS_solar_time(12.0f);
	DS_frames(5, 1.0f / 60.0f);
	started = 1;
}

void pathway_view()
{
	stg.avionics = 1;
	OLD_hits_reset();
	ins_type = 191, ins_size = 1.0f;
	float wx = mnw.win_x, wy = mnw.win_y;
	mnw.win_x = 512, mnw.win_y = 300;
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	OLD_update_HITS(0);
	mnw.win_x = wx, mnw.win_y = wy;
}

void scene_terrain()
{
	SCN_prepare_render();
	SCN_projection();
	glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
	LGT_light0_and_fog();
	terrain_grid_2d_3d(planexyz, 3, 0, 1);
}

void BM_LegacyPathwayAgainstSceneTerrain(benchmark::State& state)
{
	start();
	int which = (int)state.range(0);
	double total = 0.0;
	long n = 0;
	for (auto _ : state) {
		auto t0 = clock_type::now();
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		if (which == 0) pathway_view();
		else scene_terrain();
		glFinish();
		double s = std::chrono::duration<double>(clock_type::now() - t0).count();
		state.SetIterationTime(s);
		total += s, n++;
	}
	ms_of[which] = n ? 1000.0 * total / (double)n : 0.0;
	state.counters["ms"] = ms_of[which];
	if (which == 1 && ms_of[0] > 0.0) state.counters["pathway_to_terrain"] = ms_of[0] / ms_of[1];
	state.SetLabel(which == 0 ? "legacy pathway view" : "scene terrain pass");
}

}  // namespace

BENCHMARK(BM_LegacyPathwayAgainstSceneTerrain)->Arg(0)->Arg(1)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_legacy_pathway", argc, argv); }
