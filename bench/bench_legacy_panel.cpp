// One pass of the legacy panel loop over the fixture's legacy layout and one standard panel pass
// of the default aircraft, in the same run: recorded (no OpenGL), and drawn in a real window
// when a display is there (Xvfb). The legacy-to-standard ratio is the counter "ratio".
#include <benchmark/benchmark.h>

#include "bench/panel_bench_aircraft.h"
#include "bench/panel_bench_window.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "aircraft/INITPLN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/p_inline.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "tests/panel/support/legacy_fixture.h"

// Loads the default aircraft as the user's; false when it is not installed. Keeps its standard
// layout in std_layout for the standard pass.
static veh_struct* std_layout = nullptr;
static bool load_default()
{
	if (!BENCH_load_default_aircraft()) return false;
	if (!std_layout) std_layout = new veh_struct;
	std::memcpy((void*)std_layout, (const void*)&veh[0], sizeof(veh_struct));
	return true;
}

static void use_standard()
{
	std::memcpy((void*)&veh[0], (const void*)std_layout, sizeof(veh_struct));
	veh[0].old_cus_layers = 0;
}

static void use_legacy()
{
	LEGACY_FIX_layout();
	veh[0].old_cus_layers = 1;
}

// Times passes of each panel, alternating; reports the mean legacy and standard pass times.
template <class Pass>
static void both(benchmark::State& state, Pass pass)
{
	double legacy = 0, standard = 0;
	for (auto _ : state) {
		use_legacy();
		auto a = std::chrono::steady_clock::now();
		pass();
		auto b = std::chrono::steady_clock::now();
		use_standard();  // the copy of the layout is not timed
		auto b2 = std::chrono::steady_clock::now();
		pass();
		auto c = std::chrono::steady_clock::now();
		legacy += std::chrono::duration<double, std::micro>(b - a).count();
		standard += std::chrono::duration<double, std::micro>(c - b2).count();
	}
	state.counters["legacy_us"] = legacy / (double)state.iterations();
	state.counters["standard_us"] = standard / (double)state.iterations();
	state.counters["ratio"] = standard > 0 ? legacy / standard : 0;
}

static void BM_LegacyAndStandardRecorded(benchmark::State& state)
{
	if (!load_default()) {
		state.SkipWithError("the default aircraft is not installed");
		return;
	}
	std::vector<OLD_rec> recs;
	std::vector<PANEL_quad> quads;
	recs.reserve(8192);
	quads.reserve(8192);
	OLD_recorder = &recs;
	PANEL_recorder = &quads;
	both(state, [&] {
		recs.clear();
		quads.clear();
		APPLICATION_update_panel();
		benchmark::DoNotOptimize(recs.data());
	});
	OLD_recorder = nullptr;
	PANEL_recorder = nullptr;
}
BENCHMARK(BM_LegacyAndStandardRecorded)->Unit(benchmark::kMicrosecond);

static void BM_LegacyAndStandardDrawn(benchmark::State& state)
{
	if (!BENCH_open_panel_window(state, "legacy panel bench")) return;
	if (!load_default()) {
		state.SkipWithError("the default aircraft is not installed");
		BENCH_close_panel_window();
		return;
	}
	both(state, [] {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		APPLICATION_update_panel();
		glFinish();
	});
	BENCH_close_panel_window();
}
BENCHMARK(BM_LegacyAndStandardDrawn)->Unit(benchmark::kMicrosecond);
