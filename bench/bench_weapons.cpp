// Cost of the weapons in the flight model: one force sub-step of the trainer carrying eight
// stores (a gun, a rocket pod, missiles, bombs and a drop tank) against the same trainer with
// none, timed alternately in one run, with the ratio (tracked target: at most 1.2); and one
// weapons step moving 1,000 bullets in flight.
#include <benchmark/benchmark.h>

#include <chrono>

#include "design/acf_design.h"
#include "flight/FLTCALC.h"
#include "flight/WPN_pose.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

void arm(int on)
{
	static const int types[] = {3, 4, 8, 14, 15, 15, 21, 22};
	for (int s = 0; s < 8; s++) {
		setup_base_wpn(s);
		wpn_struct& w = veh[0].wpn[s];
		if (!on) continue;
		w.type = types[s];
		w.free_flyer = (w.type >= 1 && w.type <= 4) ? 0 : 1;
		w.total_weapon_mass_max = w.total_weapon_mass_now = 200.0f;
		w.Jxx_unitmass = w.Jyy_unitmass = w.Jzz_unitmass = 0.5f;
		w.s_frn = 0.05f, w.s_sid = w.s_top = 1.0f, w.mis_drag_co = 0.2f;
		w.mis_fin_semilen[0] = 0.3f, w.mis_fin_cr[0] = 0.2f, w.mis_fin_steer[0] = 1.0f;
		w.q[0] = 1.0f;
		veh[0].x_wpn_att[s] = (float)(s - 4), veh[0].y_wpn_att[s] = -1.0f, veh[0].z_wpn_att[s] = 0.0f;
	}
}

double time_sub_step(int s)
{
	auto t0 = std::chrono::steady_clock::now();
	set_vel_flight(s);
	double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
	flt[0].dob_y = 3000.0;
	flt[0].vy = 0.0f;
	return us;
}

void BM_ArmedOverUnarmedSubStep(benchmark::State& state)
{
	fh::reset_world();
	fh::make_trainer(&veh[0]);
	stg.numacf = 1;
	fh::place(0, 0, 3000, 0, 90, 2, 0, 55.0f, 0);
	fh::run_seconds(1.0f);
	mnw.prd_FM *= 0.5f;
	double armed = 0.0, bare = 0.0;
	int s = 0;
	for (auto _ : state) {
		arm(1);
		integ_weapons(0);
		armed += time_sub_step(s);
		arm(0);
		bare += time_sub_step(s);
		s ^= 1;
		benchmark::DoNotOptimize(flt[0].faxil_aero_acf);
	}
	mnw.prd_FM *= 2.0f;
	double n = state.iterations() > 0 ? (double)state.iterations() : 1.0;
	state.counters["armed_us"] = armed / n;
	state.counters["unarmed_us"] = bare / n;
	state.counters["ratio"] = bare > 0.0 ? armed / bare : 0.0;
}

void BM_ThousandRoundsInFlight(benchmark::State& state)
{
	fh::reset_world();
	stg.numacf = 1;
	for (int s = 0; s < 25; s++) veh[0].wpn[s].type = 0;
	mnw.prd_FM = 0.025f;
	auto refill = [] {
		vec_bro.assign(1000, zero_bro);
		for (int k = 0; k < 1000; k++) {
			vec_bro_struct& b = vec_bro[k];
			b.type = 3, b.mass = 0.1f, b.S = 0.001f;
			b.x = (float)(k % 40) * 10.0f, b.y = 2000.0f, b.z = (float)(k / 40) * 10.0f;
			b.vx = 800.0f;
		}
	};
	refill();
	int steps = 0;
	for (auto _ : state) {
		force_weapons();
		if (++steps == 200) {
			state.PauseTiming();
			refill();
			steps = 0;
			state.ResumeTiming();
		}
		benchmark::DoNotOptimize(vec_bro[0].x);
	}
	vec_bro.clear();
}

BENCHMARK(BM_ArmedOverUnarmedSubStep);
BENCHMARK(BM_ThousandRoundsInFlight);

}  // namespace
