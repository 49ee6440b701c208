// One pass of the legacy tall display map at 640 nm over full local lists (300 NDBs, 300 VORs,
// 1200 fixes, 300 airports) and one pass of the standard map of the same kind over the same
// lists, in the same run, drawn in a real window (Xvfb). The legacy-to-standard ratio is the
// counter "ratio".
#include <benchmark/benchmark.h>

#include "bench/panel_bench_window.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_panel.h"
#include "panel/p_instruments.h"
#include "panel/p_map.h"
#include "platform/sys_gl.h"

static void no_sound(int, float, float) {}

// Full local lists spread over the map's reach around the region centre, every layer shown.
static void fill_lists()
{
	vec_nav.assign(600, vec_nav_struct{});
	vec_fix.assign(1200, vec_fix_struct{});
	vec_apt.assign(300, vec_apt_struct{});
	unsigned seed = 12345;
	auto rnd = [&] {
		seed = seed * 1103515245u + 12345u;
		return (float)((seed >> 8) & 0xffff) / 65535.0f - 0.5f;
	};
	for (int i = 0; i < 600; i++) {
		vec_nav[i].type = i < 300 ? 2 : 3;
		vec_nav[i].lat = 1.0f + 16 * rnd(), vec_nav[i].lon = 1.5f + 16 * rnd();
		std::snprintf(vec_nav[i].nav_id, sizeof vec_nav[i].nav_id, "N%03d", i % 1000);
		(i < 300 ? ndb_lcl_to_wrl : vor_lcl_to_wrl)[i % 300] = i;
	}
	for (int i = 0; i < 1200; i++) {
		vec_fix[i].lat = 1.0f + 16 * rnd(), vec_fix[i].lon = 1.5f + 16 * rnd();
		std::snprintf(vec_fix[i].fix_name, sizeof vec_fix[i].fix_name, "F%04d", i);
		fix_lcl_to_wrl[i] = i;
	}
	for (int i = 0; i < 300; i++) {
		vec_apt[i].apt_type = 1;
		std::snprintf(vec_apt[i].apt_id, sizeof vec_apt[i].apt_id, "A%03d", i);
		vec_rwy_struct r{};
		r.lat = 1.0f + 16 * rnd(), r.lon = 1.5f + 16 * rnd();
		vec_apt[i].rwy.assign(1, r);
		apt_lcl_to_wrl[i] = i;
	}
	ndb_lcl_max = vor_lcl_max = apt_lcl_max = 299, fix_lcl_max = 1199;
	nav.EFIS_wxr = 0;
	nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
	nav.map_range_sel = 6, nav.map_mode = 2, nav.map_mode_is_HSI = 0;
	nav.gps_use_index = -1;
	stg.avionics = stg.battery = 1;
	veh[0].num_engines = 1;
	flt[0].ENGN_bat_volt[0] = 1;
	env.lat_sou = 0, env.lon_wes = 0;
}

static void BM_LegacyAndStandardMap640(benchmark::State& state)
{
	if (!BENCH_open_panel_window(state, "legacy map bench")) return;
	fill_lists();
	OLD_sound_play = no_sound, MAP_play_sound = no_sound;
	double legacy = 0, standard = 0;
	for (auto _ : state) {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		ins_type = 185, ins_size = 1, mnw.win_x = 512, mnw.win_y = 384;
		auto a = std::chrono::steady_clock::now();
		OLD_update_EFIS_map();
		glFinish();
		auto b = std::chrono::steady_clock::now();
		update_EFIS_map();
		glFinish();
		auto c = std::chrono::steady_clock::now();
		legacy += std::chrono::duration<double, std::micro>(b - a).count();
		standard += std::chrono::duration<double, std::micro>(c - b).count();
	}
	state.counters["legacy_us"] = legacy / (double)state.iterations();
	state.counters["standard_us"] = standard / (double)state.iterations();
	state.counters["ratio"] = standard > 0 ? legacy / standard : 0;
	mnw.win_x = mnw.win_y = 0;
	vec_nav.clear(), vec_fix.clear(), vec_apt.clear();
	ndb_lcl_max = vor_lcl_max = apt_lcl_max = fix_lcl_max = -1;
	BENCH_close_panel_window();
}
BENCHMARK(BM_LegacyAndStandardMap640)->Unit(benchmark::kMicrosecond);
