// Cost of one flight-model sub-step of the user's aircraft: the force build-up set_vel_flight
// plus one attitude and position integration, for a light single and a twin-jet airliner in
// steady flight, with the ratio to the reference cost of a coefficient-table flight model on
// machines of this kind (9 us and 12 us per integration step). Below 1 is faster.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "flight/FLTCALC.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "tests/flight/support/flight_harness.h"

namespace {

// The attitude and position integration of one sub-step, as the motion step does it.
void integrate(float dt)
{
	flt_struct& f = flt[0];
	float dq[4];
	init_quaternion(f.Rrad * dt * con.radtodeg, f.Qrad * dt * con.radtodeg, f.Prad * dt * con.radtodeg, dq);
	mul_quat(f.q, dq, f.q);
	quat_to_euler(f.q, &f.psi, &f.the, &f.phi);
	f.dob_x += (double)(f.vx * dt);
	f.dob_y += (double)(f.vy * dt);
	f.dob_z += (double)(f.vz * dt);
}

void sub_steps(benchmark::State& state, void (*make)(veh_struct*), float speed, float ref_us)
{
	fh::reset_world();
	make(&veh[0]);
	fh::place(0, 0, 3000, 0, 90, 2, 0, speed, 0);
	fh::run_seconds(1.0f);  // settled into the frame loop's state
	float dt = mnw.prd_FM * 0.5f;
	int s = 0;
	auto t0 = std::chrono::steady_clock::now();
	for (auto _ : state) {
		mnw.prd_FM = dt;
		set_vel_flight(s);
		integrate(dt);
		s ^= 1;
		// Steady flight: the level state comes back after each step, so every step does the
		// same work however long the benchmark runs.
		flt[0].dob_y = 3000.0;
		flt[0].vy = 0.0f;
		benchmark::DoNotOptimize(flt[0].vx);
	}
	double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
	mnw.prd_FM = 2.0f * dt;
	double per_step = state.iterations() > 0 ? us / (double)state.iterations() : 0.0;
	state.counters["us_per_step"] = per_step;
	state.counters["reference_us"] = ref_us;
	state.counters["ratio"] = per_step / ref_us;
}

void BM_FlightSubStepLightSingle(benchmark::State& state) { sub_steps(state, fh::make_trainer, 55.0f, 9.0f); }
void BM_FlightSubStepTwinJet(benchmark::State& state) { sub_steps(state, fh::make_airliner, 130.0f, 12.0f); }

}  // namespace

BENCHMARK(BM_FlightSubStepLightSingle);
BENCHMARK(BM_FlightSubStepTwinJet);
