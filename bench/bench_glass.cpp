// Glass displays: one moving-map slot at 640 nm with full local lists (300 airports, 300 VORs,
// 300 beacons, 1200 fixes) and nine traffic aircraft, recorded; and the default airliner's
// panel pass with and without its glass kinds (elements, systems display, map), recorded and,
// with a display (Xvfb), drawn at 1024 x 768. Each prints its ratio to the pass without the
// glass kinds, the drawn one as the map's share of the pass: recorded for later comparison,
// the map's target (a tenth) tracked, not a bar.
#include <benchmark/benchmark.h>

#include "bench/panel_bench_aircraft.h"
#include "bench/panel_bench_window.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "aircraft/INITPLN.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_map.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

namespace {

void no_sound(int, float, float) {}

// Full local lists spread over the map, nine traffic aircraft about the user's, powered.
void busy_map_state()
{
	env.lat_sou = 33, env.lon_wes = -118, env.planet = 0;
	con.planet_rad = 6378145.0f;
	con.planet_deg_mtrs = 60.0f * con.nmtomtrs;
	flt[0].dob_lat = 34, flt[0].dob_lon = -116.5, flt[0].dob_x = flt[0].dob_z = 0;
	flt[0].psi = 30, flt[0].V_msc = 120;
	stg.battery = stg.avionics = 1;
	flt[0].ENGN_bat_volt[0] = 1.0f;
	nav.map_range_sel = 6, nav.map_mode = 0;
	nav.EFIS_wxr = 0;
	nav.EFIS_tcas = nav.EFIS_apt = nav.EFIS_fix = nav.EFIS_vor = nav.EFIS_ndb = 1;
	vec_apt.assign(300, vec_apt_struct{});
	vec_nav.assign(600, vec_nav_struct{});
	vec_fix.assign(1200, vec_fix_struct{});
	auto spread = [](int i, int n, float* lat, float* lon) {
		*lat = 34.0f + 8.0f * ((float)(i * 37 % n) / n - 0.5f);
		*lon = -116.5f + 8.0f * ((float)(i * 53 % n) / n - 0.5f);
	};
	for (int i = 0; i < 300; i++) {
		vec_apt[i].apt_type = 1;
		std::strcpy(vec_apt[i].apt_id, "KXYZ");
		vec_rwy_struct r{};
		spread(i, 300, &r.lat, &r.lon);
		vec_apt[i].rwy.assign(1, r);
		apt_lcl_to_wrl[i] = i;
	}
	for (int i = 0; i < 600; i++) {
		vec_nav[i].type = i < 300 ? 3 : 2;
		std::strcpy(vec_nav[i].nav_id, "ABC");
		spread(i, 600, &vec_nav[i].lat, &vec_nav[i].lon);
		(i < 300 ? vor_lcl_to_wrl[i] : ndb_lcl_to_wrl[i - 300]) = i;
	}
	for (int i = 0; i < 1200; i++) {
		std::strcpy(vec_fix[i].fix_name, "FIXAB");
		spread(i, 1200, &vec_fix[i].lat, &vec_fix[i].lon);
		fix_lcl_to_wrl[i] = i;
	}
	apt_lcl_max = vor_lcl_max = ndb_lcl_max = 299;
	fix_lcl_max = 1199;
	stg.numacf = 10;
	for (int i = 1; i < 10; i++) {
		flt[i].dob_x = 4000.0f * i, flt[i].dob_z = -3000.0f * i, flt[i].dob_y = 300.0f * i;
	}
	MAP_play_sound = no_sound;
}

void BM_MapSlotRecorded(benchmark::State& state)
{
	CON_set_conversions();
	busy_map_state();
	ins_index = 3, ins_type = 185, ins_size = 1.0f;
	for (int l = 0; l < 4; l++) {
		int t = 7942 + 300 * l + ins_index;
		ren.tex_dx_vis[t] = ren.tex_dx_tot[t] = 512;
		ren.tex_dy_vis[t] = ren.tex_dy_tot[t] = 512;
	}
	std::vector<PANEL_quad> quads;
	quads.reserve(16384);
	PANEL_recorder = &quads;
	for (auto _ : state) {
		quads.clear();
		mnw.win_x = 500, mnw.win_y = 400;
		update_EFIS_map();
		benchmark::DoNotOptimize(quads.data());
	}
	PANEL_recorder = nullptr;
	state.counters["quads"] = (double)quads.size();
}
BENCHMARK(BM_MapSlotRecorded)->Unit(benchmark::kMicrosecond);

bool glass_kind(int k) { return (k >= 175 && k <= 194) || k == 445 || k == 611 || k == 612; }

// Seconds per pass of `passes` panel passes.
template <class F>
double per_pass(int passes, F pass)
{
	auto t0 = std::chrono::steady_clock::now();
	for (int i = 0; i < passes; i++) pass();
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / passes;
}

// The airliner's pass against the same panel with its glass slots emptied, alternating.
void glass_ratio(benchmark::State& state, void (*pass)(), bool (*strip)(int) = glass_kind)
{
	int kinds[300];
	for (int s = 0; s < 300; s++) kinds[s] = veh[0].ins_type[s];
	busy_map_state();
	double with = 0, without = 0;
	for (auto _ : state) {
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = kinds[s];
		with = per_pass(5, pass);
		for (int s = 0; s < 300; s++)
			if (strip(kinds[s])) veh[0].ins_type[s] = -1;
		without = per_pass(5, pass);
		state.SetIterationTime(with);
	}
	for (int s = 0; s < 300; s++) veh[0].ins_type[s] = kinds[s];
	state.counters["ratio_with_glass"] = without > 0 ? with / without : 0;
	state.counters["glass_share"] = with > 0 ? (with - without) / with : 0;
	vec_apt.clear(), vec_nav.clear(), vec_fix.clear();
	apt_lcl_max = vor_lcl_max = ndb_lcl_max = fix_lcl_max = -1;
}

std::vector<PANEL_quad> recorded;
void recorded_pass()
{
	recorded.clear();
	APPLICATION_update_panel();
}

void BM_AirlinerGlassRecorded(benchmark::State& state)
{
	if (!BENCH_load_default_aircraft()) {
		state.SkipWithError("the default airliner is not installed");
		return;
	}
	recorded.reserve(16384);
	PANEL_recorder = &recorded;
	glass_ratio(state, recorded_pass);
	PANEL_recorder = nullptr;
}
BENCHMARK(BM_AirlinerGlassRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);

void drawn_pass()
{
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	APPLICATION_update_panel();
	glFinish();
}

void BM_AirlinerGlassDrawn(benchmark::State& state)
{
	if (!BENCH_open_panel_window(state, "glass bench")) return;
	if (BENCH_load_default_aircraft()) glass_ratio(state, drawn_pass);
	else state.SkipWithError("the default airliner is not installed");
	BENCH_close_panel_window();
}
BENCHMARK(BM_AirlinerGlassDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A test aircraft: the airliner's panel with a primary flight display in its last slot.
void add_primary_flight_display()
{
	veh[0].ins_type[299] = 611, veh[0].ins_x[299] = 512, veh[0].ins_y[299] = 600, veh[0].ins_size[299] = 1.0f;
	INITPLN_panel_and_sounds();
	nav.avi_src[0] = 1;
}

void BM_PfdPanelRecorded(benchmark::State& state)
{
	if (!BENCH_load_default_aircraft()) {
		state.SkipWithError("the default airliner is not installed");
		return;
	}
	add_primary_flight_display();
	recorded.reserve(16384);
	PANEL_recorder = &recorded;
	glass_ratio(state, recorded_pass, [](int k) { return k == 611; });
	PANEL_recorder = nullptr;
}
BENCHMARK(BM_PfdPanelRecorded)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
