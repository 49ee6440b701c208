// One frame's plug-in hook traffic (the scene's 18 phases, the camera, the count queries of
// the aircraft loops and two menu items) without a manager and with the scripted test
// manager loaded from a temporary installation.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "framework/hl_types.h"
#include "host/VLPHost.h"
#include "plugins/VLPluginGlue.h"

namespace fs = std::filesystem;

static void one_frame()
{
	for (int phase = 1; phase <= 18; phase++) benchmark::DoNotOptimize(VLPDoDrawingHook(phase));
	float x = 0, y = 0, z = 0, a = 0, b = 0, c = 0, zoom = 1;
	benchmark::DoNotOptimize(VLPCameraHook(&x, &y, &z, &a, &b, &c, &zoom));
	for (int loop = 0; loop < 12; loop++)
		benchmark::DoNotOptimize(VLPGetNumberPlanesToHandle(10, loop == 0));
	int st = -1;
	benchmark::DoNotOptimize(VLPMenuItemEnabled(3, 1));
	benchmark::DoNotOptimize(VLPCheckMenu(3, 1, &st));
}

static void BM_HookFrameWithoutManager(benchmark::State& state)
{
	mnw.top_win = 0;
	for (auto _ : state) one_frame();
}
BENCHMARK(BM_HookFrameWithoutManager);

static void BM_HookFrameWithTestManager(benchmark::State& state)
{
	fs::path root = fs::temp_directory_path() / ("vl_bench_hooks_" + std::to_string(::getpid()));
	fs::create_directories(root / "Resources" / "plugins");
	fs::copy_file(std::string(VLHM_TEST_DIR) + "/vlhm_full.so",
	              root / "Resources" / "plugins" / "VLHM.so", fs::copy_options::overwrite_existing);
	VLP_install_host(VLHOST_start, VLHOST_shutdown);
	std::string folder = root.string() + "/";
	VLPInitializePlugins(folder.data());
	auto logging = (void (*)(int))dlsym(VLHOST_manager_handle(), "vlhm_test_set_logging");
	if (logging) {
		logging(0);
		mnw.top_win = 0;
		for (auto _ : state) one_frame();
	} else {
		state.SkipWithError("the test manager did not load");
	}
	VLPShutdownPlugins();
	VLP_install_host(nullptr, nullptr);
	fs::remove_all(root);
}
BENCHMARK(BM_HookFrameWithTestManager);
