// Load speed of the navigation database on a world-sized generated set: 40,000 airports with
// runways, 25,000 navaids, 120,000 fixes and 70,000 airway segments, written once into a
// temporary program folder. Each benchmark reports its throughput in bytes per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "framework/hl_thread.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"
#include "world/IO_navdb.h"

static std::string g_root;

static size_t bench_file_size(const char* name)
{
	return (size_t)std::filesystem::file_size(g_root + "Resources/Earth nav data/" + name);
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
	g_root = (std::filesystem::temp_directory_path() / "vl_bench_navdb").string() + "/";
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
		fprintf(f, "%d %11.6f %12.6f %8.1f %8d %5d %7.2f %4s GENERATED NAVAID %d\n", n % 3 ? 3 : 2, lat(rng),
		        lon(rng), 1000.0f, 10800 + n % 1000, 130, hdg(rng), id, n);
	}
	fprintf(f, "99\n");
	fclose(f);

	f = fopen((dir + "fix.dat").c_str(), "wb");
	fprintf(f, "I\n600 Version\n");
	for (int n = 0; n < 120000; n++) {
		bench_id(n, id, 5);
		fprintf(f, "%11.6f %12.6f %s\n", lat(rng), lon(rng), id);
	}
	fprintf(f, "99\n");
	fclose(f);

	f = fopen((dir + "awy.dat").c_str(), "wb");
	fprintf(f, "I\n640 Version\n");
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
}

static void BM_ReadAirports(benchmark::State& state)
{
	bench_generate();
	for (auto _ : state) benchmark::DoNotOptimize(IO_apt(0, ""));
	state.SetBytesProcessed((int64_t)state.iterations() * bench_file_size("apt.dat"));
	state.counters["airports"] = (double)vec_apt.size();
}
BENCHMARK(BM_ReadAirports)->Unit(benchmark::kMillisecond);

static void BM_ReadNavaids(benchmark::State& state)
{
	bench_generate();
	for (auto _ : state) benchmark::DoNotOptimize(IO_nav(0));
	state.SetBytesProcessed((int64_t)state.iterations() * bench_file_size("nav.dat"));
	state.counters["navaids"] = (double)vec_nav.size();
}
BENCHMARK(BM_ReadNavaids)->Unit(benchmark::kMillisecond);

static void BM_ReadFixes(benchmark::State& state)
{
	bench_generate();
	for (auto _ : state) benchmark::DoNotOptimize(IO_fix(0));
	state.SetBytesProcessed((int64_t)state.iterations() * bench_file_size("fix.dat"));
	state.counters["fixes"] = (double)vec_fix.size();
}
BENCHMARK(BM_ReadFixes)->Unit(benchmark::kMillisecond);

static void BM_ReadAirways(benchmark::State& state)
{
	bench_generate();
	for (auto _ : state) benchmark::DoNotOptimize(IO_awy(0));
	state.SetBytesProcessed((int64_t)state.iterations() * bench_file_size("awy.dat"));
	state.counters["segments"] = (double)vec_awy.size();
}
BENCHMARK(BM_ReadAirways)->Unit(benchmark::kMillisecond);

// The whole load with its two parallel phases on the worker pool.
static void BM_ReadPlanetNav(benchmark::State& state)
{
	bench_generate();
	if (!THREAD_IsInited()) THREAD_InitCount(2);
	for (auto _ : state) read_planet_nav();
	size_t bytes = bench_file_size("apt.dat") + bench_file_size("nav.dat") + bench_file_size("fix.dat") +
	               bench_file_size("awy.dat");
	state.SetBytesProcessed((int64_t)state.iterations() * bytes);
}
BENCHMARK(BM_ReadPlanetNav)->Unit(benchmark::kMillisecond);
