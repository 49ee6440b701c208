// One pass of the panel loop over the default airliner's panel: recorded (no OpenGL), and drawn
// in a real window when a display is there (Xvfb).
#include <benchmark/benchmark.h>

#include "bench/panel_bench_aircraft.h"
#include "bench/panel_bench_window.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "aircraft/INITPLN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

// Both benchmarks time APPLICATION_update_panel on the same loaded aircraft and differ in where
// the output goes: a vector reached through the global PANEL_recorder, or an OpenGL window. Each
// skips when the aircraft cannot be loaded.
static void BM_PanelPassRecorded(benchmark::State& state)
{
	if (!BENCH_load_default_aircraft()) {
		state.SkipWithError("the default airliner is not installed");
		return;
	}
	std::vector<PANEL_quad> quads;
	quads.reserve(4096);
	PANEL_recorder = &quads;
	for (auto _ : state) {
		// Clearing keeps the capacity, so later passes reuse the storage, and the count reported
		// at the end is that of one pass.
		quads.clear();
		APPLICATION_update_panel();
		benchmark::DoNotOptimize(quads.data());
	}
	// The vector is local, so the global pointer must be reset before it goes away.
	PANEL_recorder = nullptr;
	state.counters["quads"] = (double)quads.size();
}
BENCHMARK(BM_PanelPassRecorded)->Unit(benchmark::kMicrosecond);

static void BM_PanelPassDrawn(benchmark::State& state)
{
	if (!BENCH_open_panel_window(state, "panel bench")) return;
	if (!BENCH_load_default_aircraft()) {
		state.SkipWithError("the default airliner is not installed");
		BENCH_close_panel_window();
		return;
	}
	for (auto _ : state) {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		APPLICATION_update_panel();
		// Waits for the drawing to complete, so its cost falls inside the pass.
		glFinish();
	}
	BENCH_close_panel_window();
}
BENCHMARK(BM_PanelPassDrawn)->Unit(benchmark::kMicrosecond);
