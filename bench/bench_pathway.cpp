// Drawing speed of a whole frame at "KSBD" at 1024 x 768 in the airliner, whose panel carries
// the pathway display, against the same frame without the display (its slot emptied), in one
// run: each pass draws one frame of each, in turn, so that the machine's load falls on both
// alike. Prints both frame rates and their ratio beside its target of 0.8 (tracked, not a bar).
// Runs the simulator in a private installation; needs a display: run it under Xvfb
// (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "aircraft/INITPLN.h"
#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

const char* kAirliner = "Aircraft:Reviv Azoro:B747-400:B747-400.acf";

// The simulator starts once, the airliner is loaded; the slot of its pathway display, or -1.
int start_with_airliner()
{
	static int slot = -2;
	if (slot == -2) {
		DS_start();
		C_to_C((app_path + kAirliner).c_str(), veh[0].path);
		load_plane(0);
		stg.battery = stg.avionics = 1;
		DS_solar_time(12.0f);
		DS_frames(10, 1.0f / 60.0f);
		slot = -1;
		for (int s = 0; s < 300; s++)
			if (veh[0].ins_type[s] == 191) slot = s;
	}
	return slot;
}

void BM_FrameWithAndWithoutPathway(benchmark::State& state)
{
	int slot = start_with_airliner();
	if (slot < 0) {
		state.SkipWithError("the airliner carries no pathway display");
		return;
	}
	double with_s = 0.0, without_s = 0.0;
	long frames = 0;
	for (auto _ : state) {
		veh[0].ins_type[slot] = 191;
		double a = DS_timed_frame();
		veh[0].ins_type[slot] = -1;
		double b = DS_timed_frame();
		state.SetIterationTime(a + b);
		with_s += a, without_s += b;
		frames++;
	}
	veh[0].ins_type[slot] = 191;
	double fps_with = with_s > 0.0 ? frames / with_s : 0.0, fps_without = without_s > 0.0 ? frames / without_s : 0.0;
	state.counters["fps_with"] = fps_with;
	state.counters["fps_without"] = fps_without;
	state.counters["ratio"] = fps_without > 0.0 ? fps_with / fps_without : 0.0;
	state.counters["target_ratio"] = 0.8;
}

}  // namespace

BENCHMARK(BM_FrameWithAndWithoutPathway)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_pathway", argc, argv); }
