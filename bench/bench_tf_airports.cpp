// One frame of Terraforge's airports mode under Xvfb: with a world-sized airport database of
// 40,000 airports (written by this benchmark through the airport writer into a temporary
// installation folder, read back by the reader, the folder removed at exit), and the same
// frame with the shipped database as its reference. The frame re-establishes the selected
// airport's runway order and draws the airport list around the selection; the world-sized row
// prints "x_shipped", how many times longer its frame takes than the shipped one in this run.
// Needs a display (xvfb-run) and the assembled installation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "framework/con_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "shell/hl_shell.h"
#include "world/INITNAV.h"
#include "world/IO_apt.h"

namespace fs = std::filesystem;

namespace {

const int world_airports = 40000;
// The written database holds about 230 bytes an airport: far above that, the writer ran away.
const uintmax_t database_limit = 64u << 20;

std::string g_root;
double g_shipped_ns;  // the shipped database's frame, for the ratio

// Removes the temporary installation folder when the run ends.
struct BenchFolder {
	~BenchFolder()
	{
		if (g_root.empty()) return;
		std::error_code ec;
		fs::remove_all(g_root, ec);
	}
} g_folder;

// Alerts are counted, never shown: a benchmark has nobody to click them away.
int g_alerts;
void count_alert(int, const string*, int, const char*, int) { g_alerts++; }

bool set_up()
{
	static int ready = -1;
	if (ready >= 0) return ready == 1;
	ready = 0;
	app_kind = APP_TERRAFORGE;
	ALERT_SetTestHook(count_alert);
	g_root = (fs::temp_directory_path() / ("vl_bench_tf_apt_" + std::to_string(std::random_device{}()))).string() + "/";
	for (const char* d : {"Resources/Preferences", "Resources/Earth nav data", "Resources/Mars nav data", "Custom Scenery"})
		fs::create_directories(g_root + d);
	HL_set_paths(g_root);
	bmp_path = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	CON_set_conversions();
	set_planet_specs(0);
	OGL_init_scratch();
	OGL_init_colors();
	for (int i = 0; i <= 360; i++) {
		lookup_sin[i] = (float)sin(i * M_PI / 180.0);
		lookup_cos[i] = (float)cos(i * M_PI / 180.0);
	}
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;
	mnw.xy_scale = 1.0f, mnw.x_off = mnw.y_off = 0;
	mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
	mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.col_res_now = 32;
	mnw.tex_res = 4;
	ren.current_alpha = 1.0f;
	if (MACIBM_getcontext() != 1) return false;
	OGL_probe_and_report();
	OGL_reset_bind_cache();
	g_OGL_inited = 0;  // the tile switch of the first frame loads no textures
	std::memset((void*)&terraforge::stg, 0, sizeof terraforge::stg);
	WRL_defaults();
	WRL_forget_point();
	env.planet = 0, env.lat_sou = 33, env.lon_wes = -119;
	WRL_flat_tile();
	mnw.top_win = 0, mnw.menu_up = -1, mnw.entry_field = 0;
	mnw.map_x1_pix = 336, mnw.map_y1_pix = 25, mnw.map_x2_pix = 1009, mnw.map_y2_pix = 701;
	mnw.map_zoom = 1, mnw.map_os_x = -119, mnw.map_os_z = 33;
	WRL_project_tile();
	ready = 1;
	return true;
}

// A 4-letter id from a number, so that ids are distinct.
void make_id(int n, char* out)
{
	for (int k = 3; k >= 0; k--, n /= 26) out[k] = (char)('A' + n % 26);
	out[4] = 0;
}

// Writes the world-sized database through the airport writer and reads it back; 0 with the
// reason when the file is not what was written.
int world_database(std::string* why)
{
	std::mt19937 rng(11);
	std::uniform_real_distribution<float> lat(-70.0f, 70.0f), lon(-180.0f, 180.0f), hdg(0.0f, 180.0f);
	vec_apt.clear();
	vec_apt.reserve(world_airports);
	for (int a = 0; a < world_airports; a++) {
		vec_apt_struct ap = zero_apt;
		ap.apt_type = 1;
		make_id(a, ap.apt_id);
		ap.apt_name = "Generated airport " + std::to_string(a);
		ap.h = (float)(a % 5000);
		float la = lat(rng), lo = lon(rng);
		for (int r = 0; r < 3; r++) {
			vec_rwy_struct rw = zero_rwy;
			// Three distinct runways: their numbers 6 apart.
			float h = std::fmod(hdg(rng) * (1.0f / 3.0f) + 60.0f * r, 180.0f);
			std::snprintf(rw.num_str, sizeof rw.num_str, "%02d", (int)(h / 10.0f) % 18 + 1);
			rw.lat = la + 0.005f * r, rw.lon = lo;
			rw.psi_true = h;
			rw.len = 2000.0f + 500.0f * ((a + r) % 7);
			rw.width = 45.0f + 15.0f * (r % 3);
			rw.code = 111111;
			rw.surf_tex = APT_surf_tex_of_code(1);
			rw.roughness = 0.25f;
			ap.rwy.push_back(rw);
		}
		vec_apt.push_back(std::move(ap));
	}
	if (!IO_apt(1, "")) return *why = "the airport writer failed", 0;
	const uintmax_t size = fs::file_size(g_root + "Resources/Earth nav data/apt.dat");
	if (size > database_limit) return *why = "the written database is " + std::to_string(size) + " bytes", 0;
	vec_apt.clear();
	const int alerts = g_alerts;
	IO_apt(0, "");
	if (g_alerts != alerts) return *why = "the reader raised an alert", 0;
	if ((int)vec_apt.size() != world_airports)
		return *why = "read back " + std::to_string(vec_apt.size()) + " airports", 0;
	return 1;
}

// The frames of the airports mode, the mouse over the map and not pressed.
void frames(benchmark::State& st)
{
	terraforge::stg.mainW_tab = 3;
	terraforge::stg.apt_index = (int)vec_apt.size() / 2;
	terraforge::stg.rwy_index = 0;
	mnw.mx = 600, mnw.my = 400, mnw.mouse_clicked = mnw.now_dragging = 0;
	handle_apt();  // the tile switch of the first frame is not timed
	for (auto _ : st) {
		glClear(GL_COLOR_BUFFER_BIT);
		handle_apt();
		glFinish();
	}
}

void BM_AirportsFrameShipped(benchmark::State& st)
{
	if (!set_up()) return st.SkipWithError("no OpenGL context (run under xvfb-run)");
	vec_apt.clear();
	IO_apt(0, std::string(VL_INSTALL_DIR) + "/Resources/Earth nav data/apt.dat");
	if (vec_apt.empty()) return st.SkipWithError("the shipped airport database did not load");
	auto t0 = std::chrono::steady_clock::now();
	frames(st);
	g_shipped_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / (double)st.iterations();
	st.counters["airports"] = (double)vec_apt.size();
}
BENCHMARK(BM_AirportsFrameShipped)->Unit(benchmark::kMicrosecond);

void BM_AirportsFrameWorld(benchmark::State& st)
{
	if (!set_up()) return st.SkipWithError("no OpenGL context (run under xvfb-run)");
	std::string why;
	if (!world_database(&why)) return st.SkipWithError(why.c_str());
	auto t0 = std::chrono::steady_clock::now();
	frames(st);
	double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / (double)st.iterations();
	st.counters["airports"] = (double)vec_apt.size();
	if (g_shipped_ns > 0.0) st.counters["x_shipped"] = ns / g_shipped_ns;
	vec_apt.clear();
	std::error_code ec;
	fs::remove(g_root + "Resources/Earth nav data/apt.dat", ec);
}
BENCHMARK(BM_AirportsFrameWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
