// Reading a flight data recorder file of 6,000 DATA lines (the most the record stores), the
// whole read the recorder window does in one frame, written once into a temporary program
// folder that is removed at exit. In the same run the same bytes are read and their line ends
// counted (the memory-speed reference); the read's row prints "x_lines", how many times longer
// the read takes than that count (best run of each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "flight/SNAP.h"
#include "framework/con_struct.h"
#include "framework/hl_types.h"
#include "windows/FDR_READ.h"

static std::string g_root, g_fdr_file;

// Removes the generated folder when the run ends.
static struct BenchFolder {
	~BenchFolder()
	{
		if (g_root.empty()) return;
		std::error_code ec;
		std::filesystem::remove_all(g_root, ec);
	}
} g_folder;

static void no_plane(int) {}
static void no_sound(int, std::string, std::string) {}

// A header and 6,000 DATA lines of 95 values in the widths a recorder writes.
static void bench_generate()
{
	if (!g_fdr_file.empty()) return;
	g_root = (std::filesystem::temp_directory_path() / ("vl_bench_fdr_" + std::to_string(::getpid()))).string() + "/";
	std::filesystem::create_directories(g_root);
	g_fdr_file = g_root + "long.FDR";
	std::ofstream f(g_fdr_file, std::ios::binary);
	f << "A\n1 version\nTAIL,N172SP,\nTIME,14:30:00,\nTEXT,1,Start,\n";
	char v[64];
	for (int i = 0; i < 6000; i++) {
		f << "DATA";
		for (int c = 0; c < 95; c++) {
			double x = c == 2 ? -117.25 + i * 1e-5 : c == 3 ? 34.09 + i * 1e-5 : c * 10.0 + i * 0.01;
			std::snprintf(v, sizeof v, c == 2 || c == 3 ? ",%.8f" : ",%.3f", x);
			f << v;
		}
		f << "\n";
	}
	CON_set_conversions();
	app_path = g_root;
	fdr_calls = {no_plane, no_sound};
}

static double seconds_since(std::chrono::steady_clock::time_point t0)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The line ends of the file, read whole the way the reader reads it.
static long count_lines()
{
	std::ifstream f(g_fdr_file, std::ios::binary);
	std::ostringstream all;
	all << f.rdbuf();
	const std::string& s = all.str();
	return (long)std::count(s.begin(), s.end(), '\n');
}

static void BM_ReadRecorderFile(benchmark::State& state)
{
	bench_generate();
	double best_read = 1e9, best_count = 1e9;
	benchmark::DoNotOptimize(count_lines());  // warm the file cache
	for (auto _ : state) {
		auto t0 = std::chrono::steady_clock::now();
		FDR_read(g_fdr_file);
		best_read = std::min(best_read, seconds_since(t0));
		t0 = std::chrono::steady_clock::now();
		benchmark::DoNotOptimize(count_lines());
		best_count = std::min(best_count, seconds_since(t0));
	}
	double mb = (double)std::filesystem::file_size(g_fdr_file) / 1e6;
	state.counters["snapshots"] = fdr.f_max + 1;
	state.counters["MB"] = mb;
	state.counters["read_ms_best"] = best_read * 1e3;
	state.counters["lines_ms_best"] = best_count * 1e3;
	state.counters["x_lines"] = best_read / best_count;
}
BENCHMARK(BM_ReadRecorderFile)->Unit(benchmark::kMillisecond)->UseRealTime();
