// The per-frame world work around the flight, at the default start: the simulator starts in a
// private installation with the shipped Earth database and the default aircraft on the runway
// of "KSBD" (see tests/render/start/default_start.h), then one frame's world work (rendering
// check, clock and date, sound upkeep, joysticks, weather, air at the aircraft, recorder, data
// output), one frame's world checks (clocks, logbook, magnetic variation, radios and systems,
// limits and crash checks), and a replay frame over a full 6,000-snapshot flight record are
// timed in microseconds per frame. Needs a display: run it under Xvfb.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/private_install_main.h"
#include "flight/SNAP.h"
#include "flight/INTEG_acf.h"
#include "flight/REPLAY.h"
#include "framework/hl_types.h"
#include "tests/render/start/default_start.h"

namespace {

void started()
{
	static int done = 0;
	if (done) return;
	DS_start();
	DS_frames(5, 1.0f / 60.0f);  // the first frames load what the world work keeps
	done = 1;
}

void BM_WorldWorkAtKSBD(benchmark::State& state)
{
	started();
	mnw.prd_FM = 1.0f / 60.0f;
	for (auto _ : state) {
		WORLD_math_all_cases();
		benchmark::DoNotOptimize(mnw.zulu_time);
	}
}

void BM_WorldChecksAtKSBD(benchmark::State& state)
{
	started();
	mnw.prd_FM = 1.0f / 60.0f;
	for (auto _ : state) {
		mnw.totl_time += mnw.prd_FM;
		WORLD_math_in_flight();
		benchmark::DoNotOptimize(mnw.zulu_time);
	}
}

// The whole ring filled with the aircraft flying north from the runway, then each frame finds
// the snapshots around the replay clock and sets the aircraft between them. Runs last: it
// leaves the aircraft where the record puts it.
void BM_ReplayFrameFullRecord(benchmark::State& state)
{
	started();
	double z0 = flt[0].dob_z;
	zero_path();
	for (int k = 0; k < PATH_SNAPS; k++) {
		mnw.totl_time = 0.2f * k;
		flt[0].dob_z = z0 - 8.0 * k;
		snap_save(&pat.snap[k], 0);
	}
	REPLAY_reset();
	mnw.prd_FM = 0.02f;
	for (auto _ : state) {
		mnw.totl_time = 100.0f;
		mnw.replay_mode = 7;
		update_with_replay();
		benchmark::DoNotOptimize(flt[0].dob_z);
	}
	mnw.replay_mode = 0;
	zero_path();
}

}  // namespace

BENCHMARK(BM_WorldWorkAtKSBD)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldChecksAtKSBD)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplayFrameFullRecord)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_world", argc, argv); }
