// Drawing speed of the forward view at the default start ("KSBD") at 1024 x 768 with the head-up
// display's synthetic vision (terrain wireframe, runway outlines, hoops) and without it, the two
// registered in turn in one run so that the machine's load falls on both alike; the second of
// each pair prints the ratio of the frame rates (target 0.9 or more, tracked, not a bar). Needs
// a display: run it under Xvfb (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

using clock_type = std::chrono::steady_clock;

double fps_with[2] = {0.0, 0.0};  // last frame rate without (0) and with (1) synthetic vision

void BM_ForwardViewSyntheticVision(benchmark::State& state)
{
	static int started = 0;
	if (!started) DS_start(), started = 1;
	int on = (int)state.range(0);
	// The start's aircraft carries a head-up display in front of the pilot, switched on.
	veh[0].has_HOOPS_HUD = on;
	veh[0].HUD_ctr_x = 512.0f;
	for (int i = 0; i < 9; i++) veh[0].HUD_ctr_y[i] = 384.0f;
	veh[0].HUD_del_x = 130.0f, veh[0].HUD_del_y = 115.0f;
	stg.HUD_on = stg.avionics = 1;
	DS_solar_time(12.0f);
	DS_frames(5, 1.0f / 60.0f);
	long frames = 0;
	double frame_s = 0.0;
	for (auto _ : state) {
		auto t0 = clock_type::now();
		mnw.prd_FM = 1.0f / 60.0f;
		APPLICATION_update();
		OGL_sbuf();
		glFinish();
		double s = std::chrono::duration<double>(clock_type::now() - t0).count();
		state.SetIterationTime(s);
		frame_s += s;
		frames++;
	}
	double fps = frame_s > 0.0 ? (double)frames / frame_s : 0.0;
	fps_with[on] = fps;
	state.counters["fps"] = fps;
	if (on && fps_with[0] > 0.0) {
		state.counters["ratio_with_to_without"] = fps / fps_with[0];
		state.counters["target_ratio"] = 0.9;
	}
	veh[0].has_HOOPS_HUD = 0;
}

}  // namespace

BENCHMARK(BM_ForwardViewSyntheticVision)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_hud", argc, argv); }
