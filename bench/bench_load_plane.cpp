// Loading a computer-flown aircraft slot: file read, airfoils, conversion and the whole
// build-up, as done when traffic or a network aircraft is chosen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "framework/hl_types.h"
#include "tests/aircraft/support/acf_support.h"
#include "tests/aircraft/support/initpln_support.h"

static void BM_LoadPlaneOther(benchmark::State& state)
{
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	std::string folder = acf_make_program_folder();
	initpln_write_airfoil(folder, "test.afl");
	initpln_trainer(1, folder, "Trainer.acf");
	IO_acf(1, 1, 0);
	std::string path = folder + "Aircraft/Trainer.acf";
	for (auto _ : state) {
		strcpy(veh[1].path, path.c_str());
		load_plane(1);
		benchmark::DoNotOptimize(veh[1].Jxx_unitmass);
	}
	std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadPlaneOther)->Unit(benchmark::kMillisecond);

// The default airliner as the build installs it (read only).
static void BM_LoadPlaneAirliner(benchmark::State& state)
{
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	HL_set_paths(string(VL_INSTALL_DIR) + "/");
	INITPLN_default_paths();
	std::string path = veh[0].path;
	std::string file = path;
	for (char& c : file)
		if (c == ':') c = '/';
	if (!std::filesystem::exists(file)) {
		state.SkipWithError("the default airliner is not installed");
		return;
	}
	for (auto _ : state) {
		strcpy(veh[1].path, path.c_str());
		load_plane(1);
		benchmark::DoNotOptimize(veh[1].Jxx_unitmass);
	}
}
BENCHMARK(BM_LoadPlaneAirliner)->Unit(benchmark::kMillisecond);
