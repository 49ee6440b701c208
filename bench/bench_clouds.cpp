// Drawing speed of the weather at the default start ("KSBD") at 1024 x 768: broken cumulus at
// 1,500 m and cirrus at 9,000 m, from the runway, from inside the puffs and from above them,
// against the same views without clouds (x_clear is the frame time with clouds over the time
// without, from the same run, x_clear_cpu the same in processor time; the target of 30 frames per second on 2 cores is tracked, not a
// bar). Also the rebuild of the cloud field, one shading stage, the whole shading of a rebuild
// and 10,000 smoke puffs. Needs a display: run it under Xvfb (LIBGL_ALWAYS_SOFTWARE=1 for
// Mesa's software renderer). With BENCH_CLOUDS_SHOTS naming a folder, each view's frame is
// written there (PPM) after its run, to look at what the timed frames drew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/cloud_field.h"
#include "render/cloud_half.h"
#include "render/fx_draw.h"
#include "render/hl_clouds.h"
#include "render/hl_puffs.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"
#include "world/PUFFS.h"

namespace {

using clock_type = std::chrono::steady_clock;

void start_once()
{
	static int started = 0;
	if (!started) DS_start(), DS_solar_time(12.0f), started = 1;
}

void set_clouds(int on)
{
	atm.cld_type[0] = on ? 4 : 0, atm.cld_type[1] = on ? 1 : 0;
	atm.base_h_MSL[0] = 1500.0f, atm.tops_h_MSL[0] = 3000.0f;
	atm.base_h_MSL[1] = 9000.0f, atm.tops_h_MSL[1] = 9500.0f;
}

// The frame of the view as drawn once more, into BENCH_CLOUDS_SHOTS/name.ppm.
void shot(const std::string& name)
{
	const char* d = getenv("BENCH_CLOUDS_SHOTS");
	if (!d) return;
	mnw.prd_FM = 1.0f / 30.0f;
	APPLICATION_update();
	glFinish();
	int w = mnw.x_res_now, h = mnw.y_res_now;
	std::vector<unsigned char> p((size_t)w * h * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, p.data());
	std::ofstream f(std::string(d) + "/" + name + ".ppm", std::ios::binary);
	f << "P6 " << w << " " << h << " 255\n";
	for (int y = h - 1; y >= 0; y--) f.write((const char*)&p[(size_t)y * w * 3], (std::streamsize)w * 3);
}

// Processor seconds of the whole process (every thread: the software renderer draws on its
// own), which a machine busy with other work disturbs far less than the time on the clock.
double process_cpu_s()
{
	timespec t{};
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
	return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

// Frame milliseconds by view, without clouds, for the ratio of the run with clouds (on the
// clock and in processor time).
std::map<int, double> clear_ms, clear_cpu_ms;

// range(0): 0 without clouds, 1 with; range(1): 0 on the runway, 1 held above the puffs, 2
// held inside the broken layer, halfway between its base and its tops; range(2): 1 with the
// puffs drawn at half size (the far ones at a quarter), 0 with them all drawn whole (its ratio
// to the clear frame is printed as x_half_off).
void BM_WeatherFrame(benchmark::State& state)
{
	start_once();
	int clouds = (int)state.range(0), above = (int)state.range(1), half = (int)state.range(2);
	CLH_set_enabled(half);
	set_clouds(clouds);
	double lift = above == 1 ? 4000.0 : above == 2 ? 2250.0 - flt[0].dob_y : 0.0;
	mnw.paused = above != 0;
	flt[0].dob_y += lift;
	ren.view_menu_TYPE = 1525;
	DS_frames(5, 1.0f / 30.0f);
	CLD_count_samples(1);
	long frames = 0;
	double total = 0.0, cpu0 = process_cpu_s();
	for (auto _ : state) {
		auto t0 = clock_type::now();
		mnw.prd_FM = 1.0f / 30.0f;
		APPLICATION_update();
		OGL_sbuf();
		glFinish();
		double s = std::chrono::duration<double>(clock_type::now() - t0).count();
		state.SetIterationTime(s);
		total += s;
		frames++;
	}
	static const char* const views[3] = {"runway", "above", "inside"};
	shot(std::string(clouds ? (half ? "clouds_" : "clouds_whole_") : "clear_") + views[above]);
	flt[0].dob_y -= lift;
	mnw.paused = 0;
	CLH_set_enabled(1);
	double ms = frames ? 1000.0 * total / (double)frames : 0.0;
	double cpu_ms = frames ? 1000.0 * (process_cpu_s() - cpu0) / (double)frames : 0.0;
	state.counters["frame_ms"] = ms;
	state.counters["cpu_ms"] = cpu_ms;
	// The samples the clouds wrote in the last frame (thousands): the drawing's work, which the
	// machine's load does not move.
	state.counters["cloud_ksamples"] = (double)CLD_samples_drawn() / 1000.0;
	CLD_count_samples(0);
	state.counters["fps"] = ms > 0.0 ? 1000.0 / ms : 0.0;
	state.counters["target_fps"] = 30.0;
	if (!clouds) clear_ms[above] = ms, clear_cpu_ms[above] = cpu_ms;
	else if (clear_ms.count(above) && clear_ms[above] > 0.0 && clear_cpu_ms[above] > 0.0) {
		state.counters[half ? "x_clear" : "x_half_off"] = ms / clear_ms[above];
		state.counters[half ? "x_clear_cpu" : "x_half_off_cpu"] = cpu_ms / clear_cpu_ms[above];
	}
}

template <class Work>
void timed(benchmark::State& state, Work work)
{
	for (auto _ : state) {
		auto t0 = clock_type::now();
		work();
		glFinish();
		state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - t0).count());
	}
}

void BM_CloudResetGeo(benchmark::State& state)
{
	start_once();
	set_clouds(1);
	cloud_update_vars();
	timed(state, [] { cloud_reset_geo(); });
}

void BM_CloudShadingStage(benchmark::State& state)
{
	start_once();
	set_clouds(1);
	cloud_update_vars();
	timed(state, [] { cloud_reset_colors(1, 0); });
}

// The whole shading at once, as a rebuild of the field asks for it (here outside a frame).
void BM_CloudShadingFull(benchmark::State& state)
{
	start_once();
	set_clouds(1);
	cloud_update_vars();
	timed(state, [] { cloud_reset_colors(1, 1); });
}

void BM_Puffs10000(benchmark::State& state)
{
	start_once();
	vec_puf.clear();
	for (int n = 0; n < 10000; n++)
		spawn_puff((float)flt[0].dob_x + (float)(n % 100) * 5.0f, (float)flt[0].dob_y + 50.0f,
		           (float)flt[0].dob_z - (float)(n / 100) * 5.0f, 0.0f, 1.0f, 0.0f, 3.0f, 11, 100.0f);
	timed(state, [] {
		FX_frame_begin();
		plot_puffs();
	});
	vec_puf.clear();
}

// Forty frames on the runway with clouds; the weather's seed changes before the twentieth, so
// the field is rebuilt within the run. Prints the worst frame over the median ("x_median",
// to be at most 2), which frame it was, and the frame that held the rebuild over the median.
void BM_FramesThroughARebuild(benchmark::State& state)
{
	start_once();
	set_clouds(1);
	ren.view_menu_TYPE = 1525;
	DS_frames(5, 1.0f / 30.0f);
	for (auto _ : state) {
		std::vector<double> ms;
		for (int f = 0; f < 40; f++) {
			if (f == 20) atm.weather_seed = (unsigned char)((atm.weather_seed + 1) % 128);
			auto t0 = clock_type::now();
			mnw.prd_FM = 1.0f / 30.0f;
			APPLICATION_update();
			OGL_sbuf();
			glFinish();
			ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
		}
		double rebuild = ms[20], worst = *std::max_element(ms.begin(), ms.end());
		std::vector<double> sorted = ms;
		std::sort(sorted.begin(), sorted.end());
		double median = sorted[sorted.size() / 2];
		state.SetIterationTime(worst / 1000.0);
		state.counters["median_ms"] = median;
		state.counters["rebuild_frame_ms"] = rebuild;
		state.counters["worst_ms"] = worst;
		state.counters["x_median"] = median > 0.0 ? worst / median : 0.0;
		state.counters["rebuild_x_median"] = median > 0.0 ? rebuild / median : 0.0;
		state.counters["worst_frame"] = (double)(std::max_element(ms.begin(), ms.end()) - ms.begin());
	}
}

}  // namespace

BENCHMARK(BM_WeatherFrame)->ArgsProduct({{0, 1}, {0, 1, 2}, {1}})->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeatherFrame)->ArgsProduct({{1}, {0, 1, 2}, {0}})->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudResetGeo)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudShadingStage)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloudShadingFull)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesThroughARebuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Puffs10000)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_clouds", argc, argv); }
