// The per-frame world work around the flight: the replay frame over a full flight record, the
// world checks of one frame, and one pass of computer-flown traffic, in microseconds per frame.
#include <benchmark/benchmark.h>

#include "control/SNAP.h"
#include "flight/INTEG_acf.h"
#include "flight/REPLAY.h"
#include "flight/WORLD_CHECKS.h"
#include "flight/WORLD_WORK.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

// A replay frame: the whole 6,000-snapshot ring scanned for the snapshots around the clock.
static void BM_ReplayFrameFullRecord(benchmark::State& state)
{
	fh::reset_world();
	fh::make_trainer(&veh[0]);
	fh::place(0, 0.0, 300.0, 0.0, 0.0f, 0.0f, 0.0f, 40.0f, 1);
	zero_path();
	for (int k = 0; k < PATH_SNAPS; k++) {
		mnw.totl_time = 0.2f * k;
		flt[0].dob_z = -8.0 * k;
		snap_save(&pat.snap[k], 0);
	}
	REPLAY_reset();
	mnw.replay_mode = 7;
	mnw.prd_FM = 0.02f;
	float clock = 100.0f;
	for (auto _ : state) {
		mnw.totl_time = clock;
		mnw.replay_mode = 7;
		update_with_replay();
		benchmark::DoNotOptimize(flt[0].dob_z);
	}
	zero_path();
	fh::reset_world();
}
BENCHMARK(BM_ReplayFrameFullRecord)->Unit(benchmark::kMicrosecond);

// The world checks of one frame of the trainer in flight.
static void BM_WorldChecksFrame(benchmark::State& state)
{
	fh::reset_world();
	fh::make_trainer(&veh[0]);
	fh::place(0, 0.0, 300.0, 0.0, 0.0f, 0.0f, 0.0f, 40.0f, 1);
	fh::instruments_ready();
	WORLD_checks_reset();
	mnw.prd_FM = 0.02f;
	for (auto _ : state) {
		mnw.totl_time += mnw.prd_FM;
		WORLD_math_in_flight();
		benchmark::DoNotOptimize(mnw.zulu_time);
	}
	WORLD_checks_reset();
	fh::reset_world();
}
BENCHMARK(BM_WorldChecksFrame)->Unit(benchmark::kMicrosecond);

// The world work's clock, date and recorder steps of one frame.
static void BM_WorldWorkClockAndRecorder(benchmark::State& state)
{
	fh::reset_world();
	WORLD_work_reset();
	zero_path();
	mnw.use_sys_time = 1;
	int k = 0;
	for (auto _ : state) {
		mnw.puff5 = (++k % 10) == 0;
		WORLD_clock_and_date();
		WORLD_record_path();
		benchmark::DoNotOptimize(pat.cntr_record);
	}
	WORLD_work_reset();
	zero_path();
	fh::reset_world();
}
BENCHMARK(BM_WorldWorkClockAndRecorder)->Unit(benchmark::kMicrosecond);
