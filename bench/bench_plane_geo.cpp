// Cost of the aircraft geometry build without textures, which the aircraft editor runs on
// every frame: the default airliner as the editor holds it.
#include <benchmark/benchmark.h>

#include "framework/hl_types.h"
#include "aircraft/ACF_geo.h"
#include "tools/aircraft/acf_designs.h"

static void BM_PlaneGeoAirliner(benchmark::State& state)
{
	app_kind = APP_CRAFTFORGE;
	CON_set_conversions();
	if (ACFGEN_build(acf_designs[0]) < 0) {
		state.SkipWithError("the airliner did not settle");
		return;
	}
	ACFGEN_design_angles();
	for (auto _ : state) {
		load_plane_geo(0, 0, 0, 0);
		benchmark::DoNotOptimize(veh[0].size_tot);
	}
}
BENCHMARK(BM_PlaneGeoAirliner)->Unit(benchmark::kMicrosecond);
