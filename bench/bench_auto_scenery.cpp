// Drawing cost of the land between the airports: the default region at 1024 x 768 from the
// runway of "KSBD" and from 3,000 m over the basin at dusk, with the automatic scenery at level
// 2 or 5, the roads, railways, rivers, pylons and wires and the traffic, against the same views
// with all of these off. Frames with and without alternate in one run, so the machine's load
// falls on both alike; the ratio of their mean frame times is printed beside its target of at
// most 1.3 at level 2 (tracked, not a bar), with the trees, lights, forest patches and objects
// passed over each frame as wholly outside the view. Needs a display: run it under Xvfb
// (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/auto_scenery.h"
#include "render/hl_scene.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {


// Where the default start put the aircraft, on the runway.
double runway_xyz[3];

void start_once()
{
	static int started = 0;
	if (started) return;
	DS_start();
	started = 1;
	runway_xyz[0] = flt[0].dob_x, runway_xyz[1] = flt[0].dob_y, runway_xyz[2] = flt[0].dob_z;
}

void scenery(int level)
{
	stg.drawvectors = level > 0;
	stg.drawcars = level > 0;
	stg.drawobjects = 1;
	ren.aglevel = level;
	ren.agdist = 10;
}

// Range 0: the automatic scenery level (2 or 5); range 1: 0 on the runway, 1 over the basin.
void BM_AutoScenery(benchmark::State& state)
{
	start_once();
	int level = (int)state.range(0);
	float hour = 18.4f;
	if (state.range(1)) {
		// 3,000 m over the start, looking west over the basin.
		mnw.paused = 1;
		flt[0].dob_x = runway_xyz[0], flt[0].dob_y = runway_xyz[1] + 3000.0, flt[0].dob_z = runway_xyz[2];
		flt[0].psi = 250.0f, flt[0].the = -15.0f;
	} else {
		hour = 12.0f;
		mnw.paused = 0;
		flt[0].dob_x = runway_xyz[0], flt[0].dob_y = runway_xyz[1], flt[0].dob_z = runway_xyz[2];
	}
	ren.view_menu_TYPE = 1525;
	DS_solar_time(hour);
	DS_frames(10, 1.0f / 60.0f);
	double on_s = 0.0, off_s = 0.0;
	long frames = 0, cars = 0, culled = 0;
	for (auto _ : state) {
		scenery(level);
		double on = DS_timed_frame();
		cars += ren.car_size;
		culled += AUTO_culled();
		scenery(0);
		double off = DS_timed_frame();
		state.SetIterationTime(on);
		on_s += on;
		off_s += off;
		frames++;
	}
	scenery(level);
	state.counters["on_ms"] = frames ? 1000.0 * on_s / (double)frames : 0.0;
	state.counters["off_ms"] = frames ? 1000.0 * off_s / (double)frames : 0.0;
	state.counters["ratio"] = off_s > 0.0 ? on_s / off_s : 0.0;
	state.counters["target_ratio"] = 1.3;
	state.counters["x_target"] = off_s > 0.0 ? on_s / off_s / 1.3 : 0.0;
	state.counters["cars"] = frames ? (double)cars / (double)frames : 0.0;  // vehicles collected per frame
	state.counters["culled"] = frames ? (double)culled / (double)frames : 0.0;
}

}  // namespace

BENCHMARK(BM_AutoScenery)->ArgsProduct({{2, 5}, {0, 1}})->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_auto_scenery", argc, argv); }
