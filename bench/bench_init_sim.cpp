// Start-up time of the simulator: init_sim and the first frame, in process, on a copy of the
// assembled installation (read-only folders linked, written folders copied) that is removed at
// exit. The simulator finds its installation beside its executable, so the benchmark copies
// itself into the copy and runs there as a child process. Each start-up step is timed on its own. The first flying frame (start-up and the first
// frame driver call) is printed beside the reference of 2 s as a ratio from the same run, with
// the processor time of the process and of its main thread.
// Needs a display: run it under Xvfb.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <time.h>
#include <unistd.h>

#include "bench/private_install_main.h"
#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "shell/hl_shell.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

namespace {

std::string SYS_folder_of_self()
{
	return fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

using clock_type = std::chrono::steady_clock;
std::map<std::string, double> g_step_ms, g_step_cpu_ms;
SIM_startup_calls g_real;

double ms_since(clock_type::time_point t0)
{
	return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

// Processor time of the whole process and of the calling thread, ms: on a shared machine they
// show the work done, which the wall times above mix with waiting for a processor.
double cpu_ms(clockid_t which)
{
	timespec t{};
	clock_gettime(which, &t);
	return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1.0e6;
}

// Each step's wall time, and the main thread's processor time in it ("<step>_cpu_ms"): on a
// loaded machine the second shows what the step costs.
template <typename F> void timed(const char* name, F&& f)
{
	auto t0 = clock_type::now();
	double cpu0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
	f();
	g_step_ms[name] += ms_since(t0);
	g_step_cpu_ms[name] += cpu_ms(CLOCK_THREAD_CPUTIME_ID) - cpu0;
}

// Each start-up step through its timing wrapper.
void t_platform() { timed("platform", [] { g_real.platform_init(); }); }
void t_gen() { timed("gen", [] { g_real.init_gen(); }); }
void t_render(int m) { timed("rendering", [m] { g_real.init_world_rendering(m); }); }
void t_hardware() { timed("hardware", [] { g_real.init_hardware_out(); }); }
void t_logbook() { timed("logbook", [] { g_real.logbook_read(); }); }
void t_load(int p) { timed("load_plane", [p] { g_real.load_plane(p); }); }
void t_nav() { timed("navigation", [] { g_real.read_planet_nav(); }); }
void t_flight(int c, int k) { timed("flight_start", [c, k] { g_real.init_flt_0(c, k); }); }
void t_random(int p) { timed("other_aircraft", [p] { g_real.get_random_plane(p); }); }
void t_place(int p) { timed("other_aircraft", [p] { g_real.init_flt_p_other_ai(p); }); }
void t_net() { timed("network", [] { g_real.net_re_init(); }); }
void t_vessels() { timed("vessels", [] { g_real.vessel_lists(); }); }

void BM_FirstFlyingFrame(benchmark::State& state)
{
	for (auto _ : state) {
		app_kind = APP_VOLARIN;
		HL_set_paths(SYS_folder_of_self());
		// The language is known, so that the first start does not wait in the language chooser.
		mnw.lang = 0;
		mnw.x_res_req = 1024;
		mnw.y_res_req = 768;
		PRF_resolution(IO_WRITE, res_path);
		SIM_connect_services();
		g_real = sim_calls;
		sim_calls = {t_platform, t_gen,    t_render, t_hardware, t_logbook, t_load,          t_nav,
		             t_flight,   t_random, t_place,  t_net,      t_vessels, g_real.prefs, g_real.showinit};

		double process_cpu0 = cpu_ms(CLOCK_PROCESS_CPUTIME_ID), main_cpu0 = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
		auto t0 = clock_type::now();
		init_sim();
		double init_ms = ms_since(t0);
		auto t1 = clock_type::now();
		APPLICATION_update();
		double frame_ms = ms_since(t1);
		double total_ms = init_ms + frame_ms;
		state.counters["process_cpu_ms"] = cpu_ms(CLOCK_PROCESS_CPUTIME_ID) - process_cpu0;
		state.counters["main_cpu_ms"] = cpu_ms(CLOCK_THREAD_CPUTIME_ID) - main_cpu0;
		state.SetIterationTime(total_ms / 1000.0);

		for (const auto& [name, ms] : g_step_ms) state.counters[name + "_ms"] = ms;
		for (const auto& [name, ms] : g_step_cpu_ms) state.counters[name + "_cpu_ms"] = ms;
		state.counters["init_sim_ms"] = init_ms;
		state.counters["first_frame_ms"] = frame_ms;
		state.counters["flying_ms"] = total_ms;
		state.counters["reference_ms"] = 2000.0;
		state.counters["x_reference"] = total_ms / 2000.0;
	}
}

}  // namespace

// One start per process: the window and the subsystems come up once.
BENCHMARK(BM_FirstFlyingFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The parent makes the installation, copies this program into it and runs the copy, which
// times the start; the parent then removes the copy.
int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_init_sim", argc, argv); }
