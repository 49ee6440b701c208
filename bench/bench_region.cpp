// Region load speed: a full reload and a one-degree shift, of a region of six dense synthetic
// tiles (every vertex custom-textured, 5,000 objects and 20,000 line points a tile), and of the
// shipped default region around KSBD when the installation holds it. The frame stalls for the
// whole load, so each row reports its time and the tile bytes read per second. The synthetic
// tiles are written once into a temporary program folder that is removed at exit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "design/DSN_tile.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"
#include "world/INITNAV_obs.h"
#include "world/REGION.h"

static std::string g_root;

static struct BenchFolder {
	~BenchFolder()
	{
		if (g_root.empty()) return;
		std::error_code ec;
		std::filesystem::remove_all(g_root, ec);
	}
} g_folder;

// A tile of rough ground, every vertex on one of its 500 custom textures, 5,000 objects and
// 20,000 line points in chains of short steps.
static std::vector<unsigned char> dense_tile(int lat, int lon, std::mt19937* rng)
{
	DSN_tile t;
	DSN_tile_init(&t, 0, lat, lon);
	std::uniform_real_distribution<float> u(0.0f, 1.0f);
	for (size_t v = 0; v < t.vtx.size(); v++) {
		t.vtx[v].ele = 300.0f + 200.0f * u(*rng);
		t.vtx[v].landuse = 1000 + (int)(v % 500);
	}
	for (int n = 0; n < 500; n++)
		t.tex.push_back("dense/" + std::to_string(lat) + "_" + std::to_string(lon) + "_" + std::to_string(n));
	for (int k = 0; k < 5000; k++) {
		DSN_tile_object o;
		o.kind = k % 3 == 0 ? 3 : 2;
		o.lat = lat + u(*rng);
		o.lon = lon + u(*rng);
		o.value = 50.0f + 200.0f * u(*rng);
		t.obj.push_back(o);
	}
	const int share[6] = {9000, 2000, 2000, 2000, 2000, 3000};
	for (int k = 0; k < 6; k++) {
		float la = 0.5f, lo = 0.5f;
		for (int p = 0; p < share[k]; p++) {
			if (p % 20 == 0) {
				la = 0.05f + 0.9f * u(*rng);
				lo = 0.05f + 0.9f * u(*rng);
			}
			la = fminf(fmaxf(la + (u(*rng) - 0.5f) * 0.006f, 0.0f), 1.0f);
			lo = fminf(fmaxf(lo + (u(*rng) - 0.5f) * 0.006f, 0.0f), 1.0f);
			t.lines[k].push_back({lat + la, lon + lo, p % 20 == 19 ? -999.0f : 1.0f});
		}
	}
	std::vector<unsigned char> b;
	DSN_tile_encode(&t, &b, nullptr);
	return b;
}

static double g_dense_bytes;

static void make_dense_folder()
{
	if (!g_root.empty()) return;
	g_root = (std::filesystem::temp_directory_path() / ("vl_bench_region_" + std::to_string(getpid())))
	             .string() + "/";
	std::filesystem::create_directories(g_root + "Custom Scenery");
	std::mt19937 rng(21);
	for (int lat = 34; lat <= 36; lat++)
		for (int lon = -118; lon <= -116; lon++) {
			std::vector<unsigned char> b = dense_tile(lat, lon, &rng);
			if (lat <= 35) g_dense_bytes += (double)b.size();
			std::string name;
			return_latlon_str_ENV(lat, lon, &name);
			std::filesystem::path p(g_root + "Resources/Earth nav data/" + name);
			std::filesystem::create_directories(p.parent_path());
			std::ofstream(p, std::ios::binary).write((const char*)b.data(), (std::streamsize)b.size());
		}
}

static void setup(const std::string& root)
{
	CON_set_conversions();
	HL_set_paths(root);
	app_kind = APP_VOLARIN;
	set_planet_specs(0);
	if (!THREAD_IsInited()) THREAD_InitCount(2);
	ren.ground_is_vis = 1;
	stg.numacf = 1;
}

// Bytes of the tiles of the region at the corner, from the default folder.
static double region_bytes(float lat_sou, float lon_wes)
{
	double n = 0;
	for (int r = 0; r < 2; r++)
		for (int c = 0; c < 3; c++) {
			std::string name;
			return_latlon_str_ENV((int)lat_sou + r, (int)lon_wes + c, &name);
			std::error_code ec;
			std::string p = ear_path;
			for (char& ch : p)
				if (ch == ':') ch = '/';
			auto s = std::filesystem::file_size(p + name, ec);
			if (!ec) n += (double)s;
		}
	return n;
}

static void run(benchmark::State& state, float lat_sou, float lon_wes, bool shift, double bytes)
{
	for (auto _ : state) {
		state.PauseTiming();
		for (auto& p : cus_tex_path) p.clear();
		env.lat_sou = lat_sou;
		env.lon_wes = lon_wes;
		if (shift) load_region(1);
		state.ResumeTiming();
		if (shift) {
			env.lat_sou = lat_sou + 1.0f;
			load_region(4);
		} else {
			load_region(1);
		}
	}
	state.SetBytesProcessed((int64_t)(state.iterations() * bytes));
}

static void BM_DenseReload(benchmark::State& state)
{
	make_dense_folder();
	setup(g_root);
	run(state, 34.0f, -118.0f, false, g_dense_bytes);
}
BENCHMARK(BM_DenseReload)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_DenseShift(benchmark::State& state)
{
	make_dense_folder();
	setup(g_root);
	run(state, 34.0f, -118.0f, true, g_dense_bytes);
}
BENCHMARK(BM_DenseShift)->Unit(benchmark::kMillisecond)->Iterations(5);

#ifdef VL_INSTALL_DIR
// The shipped scenery around KSBD (corner 33 N, 119 W); VL_BENCH_INSTALL names another
// installation folder to read it from.
static bool default_setup()
{
	const char* other = getenv("VL_BENCH_INSTALL");
	std::string inst = std::string(other && *other ? other : VL_INSTALL_DIR) + "/";
	setup(inst);
	return region_bytes(33.0f, -119.0f) > 0.0;
}

static void BM_DefaultReload(benchmark::State& state)
{
	if (!default_setup()) {
		state.SkipWithError("no default scenery installed");
		return;
	}
	run(state, 33.0f, -119.0f, false, region_bytes(33.0f, -119.0f));
}
BENCHMARK(BM_DefaultReload)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_DefaultShift(benchmark::State& state)
{
	if (!default_setup()) {
		state.SkipWithError("no default scenery installed");
		return;
	}
	run(state, 33.0f, -119.0f, true, region_bytes(34.0f, -119.0f));
}
BENCHMARK(BM_DefaultShift)->Unit(benchmark::kMillisecond)->Iterations(5);
#endif
