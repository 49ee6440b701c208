// Object models and runway lighting: reading an object file into a model, the default kinds,
// and the rows and lights of a region's runways as a region load builds them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/hl_types.h"
#include "world/INITNAV.h"
#include "world/OBJ_BUILD.h"
#include "world/OBJ_CMD.h"
#include "world/RWY_OBJ.h"

namespace {

// Each of the three benchmarks builds its input before the timed loop and empties the global
// vectors at the start of every pass, so a pass repeats the whole build. The first two drive
// build_obs, from a generated file and from bare kind numbers; the third fills vec_apt once and
// turns its runways into rows, then lights. The vectors are emptied again at the end because they
// outlive the benchmark.
void BM_ObjectFileModel(benchmark::State& st)
{
	CON_set_conversions();
	std::string path = (std::filesystem::temp_directory_path() / "vl_bench_obj.obj").string();
	{
		// The stream lives in its own scope so that it is flushed and closed before build_obs
		// reads the file.
		std::ofstream out(path);
		out << "I\n700\n\nbench\n";
		for (int k = 0; k < 2000; k++)
			out << "quad\n" << k << " 0 0 0 0\n" << k + 1 << " 0 0 1 0\n" << k + 1 << " 5 0 1 1\n" << k << " 5 0 0 1\n"
			    << "light\n" << k << " 6 0 10 10 10\n";
		out << "end\n";
	}
	for (auto _ : st) {
		vec_mod.clear();
		build_cmd_forget();
		benchmark::DoNotOptimize(build_obs(0, 0, 0, 0, path, 8, 12));
	}
	vec_mod.clear();
	std::filesystem::remove(path);
}
BENCHMARK(BM_ObjectFileModel)->Unit(benchmark::kMillisecond);

void BM_DefaultKinds(benchmark::State& st)
{
	CON_set_conversions();
	const int kinds[] = {1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 90, 94, 105};
	for (auto _ : st) {
		vec_mod.clear();
		build_cmd_forget();
		for (int k : kinds) benchmark::DoNotOptimize(build_obs(0, 0, 0, 60.0f, "kind" + std::to_string(k), k, 11));
	}
	vec_mod.clear();
}
BENCHMARK(BM_DefaultKinds)->Unit(benchmark::kMicrosecond);

// Twenty airports of three lit runways each, as the region load builds them.
void BM_RunwayRowsAndLights(benchmark::State& st)
{
	CON_set_conversions();
	set_planet_specs(0);
	env.lat_sou = 34.0f;
	env.lon_wes = -118.0f;
	ren.ground_is_vis = 1;
	vec_apt.clear();
	for (int a = 0; a < 20; a++) {
		vec_apt_struct apt = zero_apt;
		apt.h = 300.0f;
		for (int r = 0; r < 3; r++) {
			vec_rwy_struct rw = zero_rwy;
			// The numbers run 09, 15, 21, matching headings of 90, 150 and 210 degrees; the L
			// below then replaces the terminator.
			std::snprintf(rw.num_str, 3, "%02d", 9 + 6 * r);
			rw.num_str[2] = 'L';
			// Airports form a grid of four rows by five columns: a = 7 is row 1, column 2, at
			// latitude 34.32 and longitude -116.6.
			rw.lat = 34.2f + 0.12f * (float)(a / 5) + 0.01f * (float)r;
			rw.lon = -117.8f + 0.6f * (float)(a % 5);
			rw.psi_true = 90.0f + 60.0f * (float)r;
			rw.len = 3000.0f;
			rw.width = 45.0f;
			rw.surf_tex = 163;
			rw.markings = 3;
			rw.code = 358358;
			apt.rwy.push_back(rw);
		}
		vec_apt.push_back(apt);
	}
	for (auto _ : st) {
		vec_rwy_geo.clear();
		for (int a = 0; a < 20; a++) {
			for (int r = 0; r < 3; r++) {
				// The index is the vector's size before the call, so it must be stored first; the
				// lights loop below reads it back.
				vec_apt[(size_t)a].rwy[(size_t)r].geo_ind = (int)vec_rwy_geo.size();
				set_up_runway_geo(a, r, vec_apt[(size_t)a].rwy[(size_t)r].geo_ind);
			}
			for (int r = 0; r < 3; r++) set_up_runway_lit(a, r, vec_apt[(size_t)a].rwy[(size_t)r].geo_ind);
		}
	}
	vec_rwy_geo.clear();
	vec_apt.clear();
}
BENCHMARK(BM_RunwayRowsAndLights)->Unit(benchmark::kMillisecond);

}  // namespace
