// Terrain drawing speed: the default region round KSBD drawn at 1024 x 768 (under Mesa's
// software renderer when run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1) from the runway and from
// 3,000 m looking north at the mountains, and the region's texture set-up (mode 4) on first
// load and with its textures kept. Each row reports frames per second beside the target of 60.
//
// The simulator starts in process on a copy of the assembled installation (read-only folders
// linked, written folders copied) that is removed at exit; the benchmark copies itself into
// the copy and runs there as a child process. With VL_TERRAIN_SHOTS naming a folder, the two
// views are also written there as PPM pictures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/private_install_main.h"
#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "platform/sys_gl.h"
#include "render/hl_scene.h"
#include "render/hl_terrain.h"
#include "render/hl_world_render.h"
#include "render/light.h"
#include "shell/hl_shell.h"
#include "tests/support/private_install.h"

namespace fs = std::filesystem;

namespace {

// Processor time of the whole process (the renderer's threads included), in seconds: on a
// shared machine a steadier measure of the drawing work than the wall clock.
double process_cpu_s() { return (double)std::clock() / CLOCKS_PER_SEC; }

bool g_started = false;
double g_start_x, g_start_y, g_start_z;
float g_start_psi, g_start_the;

// Starts the simulator once, at its default start on the runway of KSBD, in daylight.
void start()
{
	if (g_started) return;
	g_started = true;
	app_kind = APP_VOLARIN;
	HL_set_paths(fs::read_symlink("/proc/self/exe").parent_path().string() + "/");
	mnw.lang = 0;
	mnw.x_res_req = 1024;
	mnw.y_res_req = 768;
	PRF_resolution(IO_WRITE, res_path);
	SIM_connect_services();
	init_sim();
	mnw.top_win = 0;  // out of the start-up screen, as the frame loop's first pass does
	for (int k = 0; k < 3; k++) APPLICATION_update();
	g_start_x = flt[0].dob_x, g_start_y = flt[0].dob_y, g_start_z = flt[0].dob_z;
	g_start_psi = flt[0].psi, g_start_the = flt[0].the;
}

// Places the aircraft (and so the forward view) for a view: 0 on the runway, 1 at 3,000 m
// above it looking north at the mountains.
void place(int view)
{
	flt[0].dob_x = g_start_x, flt[0].dob_y = g_start_y, flt[0].dob_z = g_start_z;
	flt[0].psi = g_start_psi, flt[0].the = g_start_the;
	if (view == 1) {
		flt[0].dob_y = g_start_y + 3000.0;
		flt[0].psi = 10.0f;
		flt[0].the = -12.0f;
	}
	flt[0].sin_psi = sinf(flt[0].psi * (float)M_PI / 180.0f);
	flt[0].cos_psi = cosf(flt[0].psi * (float)M_PI / 180.0f);
}

void draw()
{
	WORLD_scene_all_cases();
	glFinish();
}

void shot(const char* name)
{
	const char* d = getenv("VL_TERRAIN_SHOTS");
	if (!d) return;
	std::vector<unsigned char> p((size_t)1024 * 768 * 3);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadBuffer(GL_BACK);
	glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, p.data());
	std::ofstream f(std::string(d) + "/" + name + ".ppm", std::ios::binary);
	f << "P6 1024 768 255\n";
	for (int y = 767; y >= 0; y--) f.write((const char*)&p[(size_t)y * 1024 * 3], 1024 * 3);
}

void BM_DrawDefaultRegion(benchmark::State& state)
{
	start();
	int view = (int)state.range(0);
	place(view);
	draw();
	shot(view == 0 ? "terrain_runway" : "terrain_3000m");
	double c0 = process_cpu_s();
	for (auto _ : state) draw();
	state.counters["cpu_ms"] = 1000.0 * (process_cpu_s() - c0) / (double)state.iterations();
	state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
	state.counters["target_fps"] = 60;
	state.SetLabel(view == 0 ? "from the runway of KSBD" : "from 3,000 m towards the mountains");
}

// The terrain mesh alone, in the projection of the full render before it.
void BM_TerrainOnly(benchmark::State& state)
{
	start();
	int view = (int)state.range(0);
	place(view);
	draw();
	double c0 = process_cpu_s();
	for (auto _ : state) {
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		SCN_prepare_render();
		SCN_projection();
		glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
		LGT_light0_and_fog();
		terrain_grid_2d_3d(planexyz, 3, 0, 1);
		glFinish();
	}
	state.counters["cpu_ms"] = 1000.0 * (process_cpu_s() - c0) / (double)state.iterations();
	state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
	// What the mesh drew: cells in range, and blended overlays on border cells.
	int cells = 0, overlays = 0;
	for (int i = ren.i1_plot; i <= ren.i2_plot; i++)
		for (int j = ren.j1_plot; j <= ren.j2_plot; j++) {
			if (!ter_inrange[i][j]) continue;
			cells++;
			if (PLOT_planetex[i][j] >= 7000)
				for (int n = 1; n <= 3; n++) overlays += BORD_planetex[i][j][n] < 49;
		}
	state.counters["cells"] = cells;
	state.counters["overlays"] = overlays;
	state.SetLabel(view == 0 ? "terrain only, runway" : "terrain only, 3,000 m");
}

// The whole render from the runway with the terrain mesh's passes given as bits (1 base
// textures, 2 custom textures, 4 border overlays; 0 leaves the mesh out): the share of each
// inside the real frame, where the panel covers the window below the top rows and the sky
// fills what the ground leaves open. The settings are registered in turn, twice, so that the
// machine's load falls on all alike.
void BM_TerrainPassesInRender(benchmark::State& state)
{
	start();
	place(0);
	TERRAIN_set_passes((int)state.range(0));
	draw();
	double c0 = process_cpu_s();
	for (auto _ : state) draw();
	state.counters["cpu_ms"] = 1000.0 * (process_cpu_s() - c0) / (double)state.iterations();
	TERRAIN_set_passes(7);
}

void BM_RegionTextures(benchmark::State& state)
{
	start();
	bool first = state.range(0) == 0;
	for (auto _ : state) {
		if (first) TERRAIN_reset_loaded();
		init_world_rendering(4);
	}
	state.SetLabel(first ? "first load" : "textures kept");
}

}  // namespace

BENCHMARK(BM_DrawDefaultRegion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_TerrainOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_TerrainPassesInRender)->Arg(7)->Arg(3)->Arg(0)->Arg(7)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_RegionTextures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_terrain", argc, argv); }
