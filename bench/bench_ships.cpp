// Cost of the vessels in the drawing: the carrier approach start at night, 1024 x 768, drawn
// with the vessels on and off in turn in one run, and the ratio of the frame times (tracked
// target: at most 1.2). The simulator runs in a private installation (see
// tests/render/start/default_start.h). Needs a display: run it under Xvfb
// (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/private_install_main.h"
#include "control/INITFLT.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "tests/support/rgb_png.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The simulator starts once, on the carrier approach, at midnight.
void start_once()
{
	static int started = 0;
	if (started) return;
	started = 1;
	DS_start();
	init_flt_0(4801, 0);
	DS_solar_time(0.0f);
	DS_frames(10, 1.0f / 60.0f);  // the smoothed camera and colours settle
	std::printf("carrier at %.0f %.0f, aircraft at %.0f %.0f\n", env.boat_x[0], env.boat_z[0], (float)flt[0].dob_x,
	            (float)flt[0].dob_z);
	// The view timed, for a person to look at: BENCH_SHIPS_SHOT names the picture to write.
	if (const char* shot = std::getenv("BENCH_SHIPS_SHOT")) {
		rgb_picture pic;
		pic.rgb = DS_read_rgb(&pic.w, &pic.h);
		write_png(shot, pic);
	}
}

// One frame's work and swap, timed; the aircraft held at the start so each frame sees one view.
double frame_s()
{
	flt_struct kept = flt[0];
	auto t0 = clock_type::now();
	mnw.prd_FM = 1.0f / 60.0f;
	APPLICATION_update();
	OGL_sbuf();
	glFinish();
	double s = std::chrono::duration<double>(clock_type::now() - t0).count();
	flt[0] = kept;
	return s;
}

void BM_CarrierApproachNightVesselsOverNone(benchmark::State& state)
{
	start_once();
	double with = 0.0, without = 0.0;
	long n = 0;
	for (auto _ : state) {
		stg.drawboats = 1;
		with += frame_s();
		stg.drawboats = 0;
		without += frame_s();
		n++;
	}
	stg.drawboats = 1;
	state.counters["vessels_ms"] = n ? 1000.0 * with / (double)n : 0.0;
	state.counters["none_ms"] = n ? 1000.0 * without / (double)n : 0.0;
	state.counters["ratio"] = without > 0.0 ? with / without : 0.0;
	state.counters["target_ratio"] = 1.2;
}

BENCHMARK(BM_CarrierApproachNightVesselsOverNone)->MinTime(3.0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_ships", argc, argv); }
