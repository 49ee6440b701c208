// Cost of one flight-model sub-step of the user's aircraft: the force build-up set_vel_flight
// plus one attitude and position integration, for a light single and a twin-jet airliner in
// steady flight, with the ratio to the reference cost of a coefficient-table flight model on
// machines of this kind (9 us and 12 us per integration step). Below 1 is faster. The
// installed trainer climbing at full throttle and the installed airliner cruising run every
// stage, engines and propellers included, and show the shares of the propeller, wing and
// ground stages in the step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "aircraft/INITPLN.h"
#include "flight/FLTCALC.h"
#include "flight/FLTSTAGE.h"
#include "flight/PROPEL.h"
#include "framework/hl_alert.h"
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

void ignore_alert(int, const std::string*, int, const char*, int) {}

// ---------------------------------------------------------------- every stage, installed aircraft

// The installed aircraft as the user's, engines running; false when it is not installed.
bool load_installed(const char* file)
{
	std::string folder = std::string(VL_INSTALL_DIR) + "/";
	std::string native = folder + file;
	for (char& c : native)
		if (c == ':') c = '/';
	if (!std::filesystem::exists(native)) return false;
	fh::reset_world();
	ALERT_SetTestHook(ignore_alert);
	app_kind = APP_VOLARIN;
	HL_set_paths(folder);
	std::string path = folder + file;
	std::memset(veh[0].path, 0, sizeof veh[0].path);
	std::strncpy(veh[0].path, path.c_str(), sizeof veh[0].path - 1);
	load_plane(0);
	ALERT_SetTestHook(nullptr);
	stg.numacf = 1;
	return true;
}

// Microseconds per call of one stage, over n calls.
template <class F>
double stage_us(F stage, int n)
{
	auto t0 = std::chrono::steady_clock::now();
	for (int k = 0; k < n; k++) stage();
	return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n;
}

// Sub-steps of the installed aircraft in a steady state that each step restores: the whole
// build-up with every stage and the integration, then the propeller, wing and ground stages
// alone for their shares of the step.
void all_stage_steps(benchmark::State& state, const char* file, float speed, float climb_deg,
                     float throttle, float ref_us)
{
	if (!load_installed(file)) {
		state.SkipWithError("aircraft not installed");
		return;
	}
	fh::place(0, 0, 1500, 0, 90, climb_deg, 0, speed, 0);
	fh::engines_running();
	for (int e = 0; e < 8; e++) flt[0].CONT_thro_use[e] = flt[0].CONT_thro_ref[e] = throttle;
	fh::run_seconds(1.0f);
	flt_struct keep = flt[0];
	float dt = mnw.prd_FM * 0.5f;
	int s = 0;
	auto restore = [&]() {
		flt[0].dob_x = keep.dob_x;
		flt[0].dob_y = keep.dob_y;
		flt[0].dob_z = keep.dob_z;
		flt[0].vx = keep.vx;
		flt[0].vy = keep.vy;
		flt[0].vz = keep.vz;
		flt[0].P = keep.P;
		flt[0].Q = keep.Q;
		flt[0].R = keep.R;
	};
	auto t0 = std::chrono::steady_clock::now();
	for (auto _ : state) {
		mnw.prd_FM = dt;
		set_vel_flight(s);
		integrate(dt);
		s ^= 1;
		restore();
		benchmark::DoNotOptimize(flt[0].vx);
	}
	double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
	double per_step = state.iterations() > 0 ? us / (double)state.iterations() : 0.0;
	int n = (int)std::min<int64_t>(state.iterations(), 20000) + 1;
	double prop = stage_us(do_all_props, n);
	double wing = stage_us(wing_element_stage, n);
	double ground = stage_us(surface_contact_stage, n);
	mnw.prd_FM = 2.0f * dt;
	state.counters["us_per_step"] = per_step;
	state.counters["reference_us"] = ref_us;
	state.counters["ratio"] = per_step / ref_us;
	if (per_step > 0.0) {
		state.counters["share_prop"] = prop / per_step;
		state.counters["share_wing"] = wing / per_step;
		state.counters["share_ground"] = ground / per_step;
	}
}

// The trainer climbing at full throttle: 40 blade samples on its propeller, its wings.
void BM_SubStepTrainerClimbing(benchmark::State& state)
{
	all_stage_steps(state, "Aircraft:General Aviation:172SP:172SP.acf", 36.0f, 5.0f, 1.0f, 9.0f);
}
// The default airliner cruising on four jets.
void BM_SubStepAirlinerCruising(benchmark::State& state)
{
	all_stage_steps(state, "Aircraft:Reviv Azoro:B747-400:B747-400.acf", 240.0f, 2.0f, 0.8f, 12.0f);
}

}  // namespace

BENCHMARK(BM_FlightSubStepLightSingle);
BENCHMARK(BM_FlightSubStepTwinJet);
BENCHMARK(BM_SubStepTrainerClimbing);
BENCHMARK(BM_SubStepAirlinerCruising);
