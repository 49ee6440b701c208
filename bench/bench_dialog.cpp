// The open/save dialog's folder listing on a folder of 5000 entries: what a folder change costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "shell/hl_shell.h"
#include "framework/hl_types.h"

static void BM_ListLargeFolder(benchmark::State& state)
{
	namespace fs = std::filesystem;
	fs::path dir = fs::temp_directory_path() / "vl_bench_dialog";
	fs::remove_all(dir);
	fs::create_directories(dir);
	for (int i = 0; i < 5000; i++) {
		char name[32];
		snprintf(name, sizeof name, "plane%05d.acf", (i * 7919) % 5000);
		std::ofstream(dir / name) << "I\n";
	}
	wrk_path = dir.string() + "/";
	for (auto _ : state) benchmark::DoNotOptimize(opensave_getitems(4));
	fs::remove_all(dir);
}
BENCHMARK(BM_ListLargeFolder)->Unit(benchmark::kMillisecond);
