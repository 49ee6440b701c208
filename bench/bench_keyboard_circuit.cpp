// Frame times of the keyboard circuit: the shipped trainer flown from the runway at "KSBD" round
// a left-hand circuit and landed, with the keys alone, as the keyboard circuit test flies it
// (tests/control/e2e/support/circuit_pilot.h), in calm air at 1024 x 768. Every 5th frame of
// 1/20 s is drawn whole (world, panel, buffer swap, finished) and timed: a user's frame at 4 a
// second of flight. Printed: the longest frame, the 50th, 90th and 99th percentiles, frames over
// 1 s, and the anisotropy the runway, road and rail textures had, in two runs: with the
// renderer's rule (arg 1: 1 on a software renderer, the driver's largest elsewhere) and at the
// driver's largest (arg 0); beside the second, the rule's longest frame and the ratios of the
// rule's longest and 99th-percentile frames over its own (x_rule_longest, x_rule_p99).
//
// Each run flies in a copy of this program of its own, as a user's start would (a renderer
// compiles its shaders for a texture's filtering once a process); a first copy chooses the
// trainer and writes the preferences, as the test's does. Needs a display: run it under Xvfb
// (LIBGL_ALWAYS_SOFTWARE=1 for Mesa's software renderer), pinned to the cores to measure
// (taskset -c 0,1). Some minutes of wall time under the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "tests/control/e2e/support/circuit_pilot.h"
#include "tests/control/e2e/support/key_flight.h"
#include "tests/render/start/default_start.h"
#include "tests/support/private_install.h"

namespace {

using clock_type = std::chrono::steady_clock;

const char* kTrainer = "Aircraft:General Aviation:172SP:172SP.acf";
const char* kStepVariable = "KEY_CIRCUIT_BENCH_STEP";
const int kDrawEvery = 5;  // frames of flight per drawn frame

std::vector<double> frame_s;  // every drawn frame's seconds
int frame_no = 0;

bool never() { return false; }

// One frame of the circuit: the flight's frame work, drawn and timed on every kDrawEvery-th.
void circuit_frame(float dt)
{
	bool drawn = frame_no++ % kDrawEvery == 0;
	if (!drawn) {
		DS_frames(1, dt);
		return;
	}
	KF_draw_next();
	auto t0 = clock_type::now();
	mnw.prd_FM = dt;
	APPLICATION_update();
	OGL_sbuf();
	glFinish();
	frame_s.push_back(std::chrono::duration<double>(clock_type::now() - t0).count());
}

// Sets the anisotropy of the runway, road and rail textures already loaded to what the texture
// rule now gives (those loaded later get it from the loader).
void reapply_anisotropy()
{
	if (ren.max_iso < 1.0f) return;
	for (int id = 50; id <= 376; id++) {
		if ((id > 176 && id < 364) || !glIsTexture((GLuint)id)) continue;
		OGL_bind(id, 0);
		glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, OGL_tex_aniso(id));
	}
}

double percentile(std::vector<double> v, double p)
{
	if (v.empty()) return 0.0;
	std::sort(v.begin(), v.end());
	size_t i = (size_t)(p * (double)(v.size() - 1) + 0.5);
	return v[std::min(i, v.size() - 1)];
}

// The rule's run leaves its longest and 99th-percentile frames in this file of the copies'
// working folder (the installation), for the ratios the driver's run prints beside its own.
const char* kRuleFile = "circuit_rule_frames.txt";

// range(0): 1 the renderer's rule, 0 the driver's largest anisotropy.
void BM_KeyboardCircuit(benchmark::State& state)
{
	DS_start();
	stg.reset_on_crash = 1;
	if (std::string(veh[0].path).find("172SP.acf") == std::string::npos) {
		state.SkipWithError("the start is not the trainer");
		return;
	}
	if (state.range(0) == 0) ren.iso_cap = 0.0f;
	reapply_anisotropy();
	float iso = ren.max_iso >= 1.0f ? OGL_tex_aniso(100) : 1.0f;
	const char* r = (const char*)glGetString(GL_RENDERER);
	std::printf("renderer %s, driver's largest anisotropy %.0f, runways, roads and rails at %.0f\n", r ? r : "?",
	            ren.max_iso, iso);
	KF_thin_drawing(never);
	DS_frames(80, KC_dt);  // settle on the gear
	KC_frame = circuit_frame;
	KC_wall_budget = 1800.0;
	frame_s.clear();
	frame_no = 0;
	std::string failure;
	for (auto _ : state) failure = KC_fly_circuit({"calm air", false, 0.0f, 0.0f, 0.0f}, clock_type::now());
	KF_whole_drawing();
	if (!failure.empty()) std::printf("the circuit did not hold: %s", failure.c_str());
	double longest = frame_s.empty() ? 0.0 : *std::max_element(frame_s.begin(), frame_s.end());
	state.counters["anisotropy"] = iso;
	state.counters["driver_max_anisotropy"] = ren.max_iso;
	state.counters["frames"] = (double)frame_s.size();
	state.counters["longest_ms"] = 1000.0 * longest;
	state.counters["p50_ms"] = 1000.0 * percentile(frame_s, 0.50);
	state.counters["p90_ms"] = 1000.0 * percentile(frame_s, 0.90);
	state.counters["p99_ms"] = 1000.0 * percentile(frame_s, 0.99);
	state.counters["over_1s"] = (double)std::count_if(frame_s.begin(), frame_s.end(), [](double s) { return s > 1.0; });
	state.counters["circuit_held"] = failure.empty() ? 1.0 : 0.0;
	if (state.range(0) == 1) {
		if (FILE* f = std::fopen(kRuleFile, "w")) {
			std::fprintf(f, "%f %f\n", state.counters["longest_ms"].value, state.counters["p99_ms"].value);
			std::fclose(f);
		}
	} else if (FILE* f = std::fopen(kRuleFile, "r")) {
		double rule_longest = 0.0, rule_p99 = 0.0;
		if (std::fscanf(f, "%lf %lf", &rule_longest, &rule_p99) == 2 && longest > 0.0) {
			state.counters["rule_longest_ms"] = rule_longest;
			state.counters["x_rule_longest"] = rule_longest / state.counters["longest_ms"].value;
			state.counters["x_rule_p99"] = rule_p99 / state.counters["p99_ms"].value;
		}
		std::fclose(f);
	}
}

// The first copy: the user picks the trainer and quits; the shell writes the preferences.
int choose_trainer()
{
	DS_start();
	C_to_C((app_path + kTrainer).c_str(), veh[0].path);
	return handle_prefs(1, 7, gen_path) == 1 ? 0 : 1;
}

}  // namespace

BENCHMARK(BM_KeyboardCircuit)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parent makes a private installation, chooses the trainer in a first copy, then flies each
// run in a copy of its own; each copy prints its own figures.
int main(int argc, char** argv)
{
	if (DS_is_child()) {
		const char* step = std::getenv(kStepVariable);
		if (step && std::string(step) == "choose") return choose_trainer();
		benchmark::Initialize(&argc, argv);
		benchmark::RunSpecifiedBenchmarks();
		benchmark::Shutdown();
		return 0;
	}
	std::string dir = DS_make_installation("bench_keyboard_circuit");
	setenv(kStepVariable, "choose", 1);
	int status = DS_run_copy(dir, argc, argv);
	unsetenv(kStepVariable);
	for (const char* run : {"BM_KeyboardCircuit/1", "BM_KeyboardCircuit/0"}) {
		if (status != 0) break;
		std::vector<std::string> args(argv, argv + argc);
		args.push_back(std::string("--benchmark_filter=^") + run + "/");
		std::vector<char*> av;
		for (std::string& a : args) av.push_back(a.data());
		status = DS_run_copy(dir, (int)av.size(), av.data());
	}
	DS_remove_installation(dir);
	return status;
}
