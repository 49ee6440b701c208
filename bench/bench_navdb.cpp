// Load speed of the navigation database on a world-sized generated set: 40,000 airports with
// runways, 25,000 navaids, 120,000 fixes and 70,000 airway segments (about 23 MB), written once
// into a temporary program folder that is removed at exit.
//
// Each file kind is read by its reader and, in the same run, counted line by line over the
// same bytes got the same way (the file opened as the readers open it, its line ends counted,
// the view released: the memory-speed reference). Both report bytes per second, and the
// reader's row prints "x_lines", how many times longer it takes than the line count (best
// run of each, the count warmed by a first run). The line count rows print their best run too. The readers run beside a pool of 2 workers, as in the simulator (the airport
// reader also once without it), and the whole load runs as the simulator runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "framework/hl_thread.h"
#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

static std::string g_root;

// Removes the generated folder when the run ends.
static struct BenchFolder {
	~BenchFolder()
	{
		if (g_root.empty()) return;
		std::error_code ec;
		std::filesystem::remove_all(g_root, ec);
	}
} g_folder;

static std::string bench_path(const char* name)
{
	return g_root + "Resources/Earth nav data/" + name;
}

static size_t bench_file_size(const char* name)
{
	return (size_t)std::filesystem::file_size(bench_path(name));
}

// A 4-character id from a number, letters only, so that ids are distinct.
static void bench_id(int n, char* out, int len)
{
	for (int k = len - 1; k >= 0; k--) {
		out[k] = (char)('A' + n % 26);
		n /= 26;
	}
	out[len] = 0;
}

static void bench_generate()
{
	if (!g_root.empty()) return;
	g_root = (std::filesystem::temp_directory_path() /
	          ("vl_bench_navdb_" + std::to_string(std::random_device{}())))
	             .string() + "/";
	std::string dir = g_root + "Resources/Earth nav data/";
	std::filesystem::create_directories(dir);
	std::mt19937 rng(7);
	std::uniform_real_distribution<float> lat(-70.0f, 70.0f), lon(-180.0f, 180.0f), hdg(0.0f, 360.0f);
	char id[8];

	FILE* f = fopen((dir + "apt.dat").c_str(), "wb");
	fprintf(f, "I\n715 Generated for the load benchmark.\n");
	for (int a = 0; a < 40000; a++) {
		bench_id(a, id, 4);
		float la = lat(rng), lo = lon(rng), h = hdg(rng);
		fprintf(f, "\n1 %6d 1 0 %s Generated airport number %d\n", a % 5000, id, a);
		for (int r = 0; r < 2; r++)
			fprintf(f, "10 %11.6f %12.6f %02d%c %7.3f %5d %9.4f %9.4f %4d %8d %2d 1 3 0.25 1\n", la + r * 0.01f,
			        lo, (int)(h / 10.0f) % 36 + 1, r ? 'R' : 'L', h, 3000 + a % 9000, 0.0, 0.0, 150, 302302, 1);
		fprintf(f, "15 %11.6f %12.6f %6.2f Ramp start\n", la, lo, h);
		fprintf(f, "54 %5d Tower\n", 11800 + a % 300);
	}
	fprintf(f, "99\n");
	fclose(f);

	f = fopen((dir + "nav.dat").c_str(), "wb");
	fprintf(f, "I\n740 Generated for the load benchmark.\n");
	for (int n = 0; n < 25000; n++) {
		bench_id(n, id, 3);
		fprintf(f, "%d %11.6f %12.6f %8.1f %8d %5d %7.2f %4s Generated navaid %d\n", n % 3 ? 3 : 2, lat(rng),
		        lon(rng), 1000.0f, 10800 + n % 1000, 130, hdg(rng), id, n);
	}
	fprintf(f, "99\n");
	fclose(f);

	f = fopen((dir + "fix.dat").c_str(), "wb");
	fprintf(f, "I\n600 Generated for the load benchmark.\n");
	for (int n = 0; n < 120000; n++) {
		bench_id(n, id, 5);
		fprintf(f, "%11.6f %12.6f %s\n", lat(rng), lon(rng), id);
	}
	fprintf(f, "99\n");
	fclose(f);

	f = fopen((dir + "awy.dat").c_str(), "wb");
	fprintf(f, "I\n640 Generated for the load benchmark.\n");
	for (int n = 0; n < 70000; n++) {
		bench_id(n, id, 5);
		fprintf(f, "%s %10.6f %11.6f %s %10.6f %11.6f %d 180 450 J%d\n", id, lat(rng), lon(rng), id, lat(rng),
		        lon(rng), 1 + n % 2, n % 500);
	}
	fprintf(f, "99\n");
	fclose(f);

	HL_set_paths(g_root);
	CON_set_conversions();
	env.planet = 0;
	app_kind = APP_VOLARIN;
	// The simulator's pool on 2 cores: the airport reader hands half its file to a worker.
	if (!THREAD_IsInited()) THREAD_InitCount(2);
}

// The reference: the file mapped as the readers map it, and its line ends counted.
static int bench_count_lines(const char* name)
{
	std::string path = bench_path(name);
	unsigned char* data = nullptr;
	XMappedFile map(path.c_str(), &data);
	if (!data) return 0;
	const unsigned char* p = map.begin();
	const unsigned char* end = map.end();
	int lines = 0;
	while (p < end) {
		const void* hit = memchr(p, '\n', (size_t)(end - p));
		if (!hit) break;
		lines++;
		p = (const unsigned char*)hit + 1;
	}
	return lines;
}

static double bench_seconds(const std::function<void()>& f)
{
	auto t0 = std::chrono::steady_clock::now();
	f();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Reads a file kind in the timed loop; the best read beside the best of as many line counts.
static void bench_reader(benchmark::State& state, const char* name, const std::function<int()>& read)
{
	bench_generate();
	double best_read = 1e9;
	for (auto _ : state) {
		double t = bench_seconds([&] { benchmark::DoNotOptimize(read()); });
		best_read = std::min(best_read, t);
	}
	double best_count = 1e9;
	benchmark::DoNotOptimize(bench_count_lines(name));  // warm
	for (int k = 0; k < std::max<int>(5, (int)state.iterations()); k++)
		best_count = std::min(best_count, bench_seconds([&] { benchmark::DoNotOptimize(bench_count_lines(name)); }));
	double mb = bench_file_size(name) / 1e6;
	state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bench_file_size(name));
	state.counters["MB/s_best"] = mb / best_read;
	state.counters["lines_MB/s"] = mb / best_count;
	state.counters["x_lines"] = best_read / best_count;
}

static void BM_ReadAirports(benchmark::State& state)
{
	bench_reader(state, "apt.dat", [] { return IO_apt(0, ""); });
	state.counters["airports"] = (double)vec_apt.size();
}
BENCHMARK(BM_ReadAirports)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file in one pass, without the pool, for the reader's own speed.
static void BM_ReadAirportsOnePass(benchmark::State& state)
{
	bench_generate();
	THREAD_Cleanup();
	bench_reader(state, "apt.dat", [] { return IO_apt(0, ""); });
	THREAD_InitCount(2);
	state.counters["airports"] = (double)vec_apt.size();
}
BENCHMARK(BM_ReadAirportsOnePass)->Unit(benchmark::kMillisecond);

static void BM_ReadNavaids(benchmark::State& state)
{
	bench_reader(state, "nav.dat", [] { return IO_nav(0); });
	state.counters["navaids"] = (double)vec_nav.size();
}
BENCHMARK(BM_ReadNavaids)->Unit(benchmark::kMillisecond);

static void BM_ReadFixes(benchmark::State& state)
{
	bench_reader(state, "fix.dat", [] { return IO_fix(0); });
	state.counters["fixes"] = (double)vec_fix.size();
}
BENCHMARK(BM_ReadFixes)->Unit(benchmark::kMillisecond);

static void BM_ReadAirways(benchmark::State& state)
{
	bench_reader(state, "awy.dat", [] { return IO_awy(0); });
	state.counters["segments"] = (double)vec_awy.size();
}
BENCHMARK(BM_ReadAirways)->Unit(benchmark::kMillisecond);

// The line count alone over each file, for its own row of bytes per second.
static void BM_CountLines(benchmark::State& state, const char* name)
{
	bench_generate();
	double best = 1e9;
	for (auto _ : state)
		best = std::min(best, bench_seconds([&] { benchmark::DoNotOptimize(bench_count_lines(name)); }));
	state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bench_file_size(name));
	state.counters["MB/s_best"] = bench_file_size(name) / 1e6 / best;
}
BENCHMARK_CAPTURE(BM_CountLines, apt, "apt.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountLines, nav, "nav.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountLines, fix, "fix.dat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CountLines, awy, "awy.dat")->Unit(benchmark::kMillisecond);

// The whole load with its two parallel phases on a pool of 2 workers.
static void BM_ReadPlanetNav(benchmark::State& state)
{
	bench_generate();
	double best = 1e9;
	for (auto _ : state) best = std::min(best, bench_seconds([] { read_planet_nav(); }));
	size_t bytes = bench_file_size("apt.dat") + bench_file_size("nav.dat") + bench_file_size("fix.dat") +
	               bench_file_size("awy.dat");
	state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
	state.counters["best_ms"] = best * 1e3;
	state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_ReadPlanetNav)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole load as the simulator's start-up meets it: no records of an earlier load to refill,
// so every record and name is allocated afresh. The emptying is outside the timed part.
static void BM_ReadPlanetNavFirst(benchmark::State& state)
{
	bench_generate();
	double best = 1e9;
	for (auto _ : state) {
		std::vector<vec_apt_struct>().swap(vec_apt);
		std::vector<vec_nav_struct>().swap(vec_nav);
		std::vector<vec_fix_struct>().swap(vec_fix);
		std::vector<vec_awy_struct>().swap(vec_awy);
		best = std::min(best, bench_seconds([] { read_planet_nav(); }));
	}
	state.counters["best_ms"] = best * 1e3;
}
BENCHMARK(BM_ReadPlanetNavFirst)->Unit(benchmark::kMillisecond)->UseRealTime();
