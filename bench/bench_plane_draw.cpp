// Drawing aircraft under Xvfb and Mesa: the default airliner in full (mode 1), and ten parked
// aircraft of the installation; the time is reported per aircraft drawn. Needs a display
// (xvfb-run) and the assembled installation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>

#include "aircraft/INITPLN.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/plane_draw.h"

namespace {

// Both benchmarks share one prepared scene: the first successful call to set_up creates the
// context, fills the lookup tables and loads nine aircraft, and later calls return at once. The
// flag is set only at the end, so a failed attempt is tried again by the next benchmark.
bool ready = false;

// A context, the installation's paths and the default aircraft in slots 1 to 9.
bool set_up()
{
	if (ready) return true;
	app_kind = APP_VOLARIN;
	CON_set_conversions();
	HL_set_paths(std::string(VL_INSTALL_DIR) + "/");
	OGL_init_scratch();
	OGL_init_colors();
	// One entry per whole degree, with 360 included, hence 361 entries.
	for (int i = 0; i <= 360; i++) {
		lookup_sin[i] = (float)sin(i * M_PI / 180.0);
		lookup_cos[i] = (float)cos(i * M_PI / 180.0);
	}
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)i;
	mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
	mnw.tex_res = 4;
	ren.current_alpha = 1.0f;
	ren.zoom_act = 1.0f;
	ren.view_is_external = 1;
	// The OpenGL calls below need a current context, so this comes before the probe and the
	// texture load.
	if (MACIBM_getcontext() != 1) return false;
	OGL_probe_and_report();
	OGL_reset_bind_cache();
	OGL_texbmp(-100, 225, -110, "world:lites:lights.bmp");
	INITPLN_default_paths();
	const char* paths[5] = {veh[0].path, stg.acf_path_tow, stg.acf_path_ref_airforce, stg.acf_path_carry, stg.acf_path_shuttle};
	std::string list[5];
	for (int k = 0; k < 5; k++) list[k] = paths[k];
	for (int p = 1; p <= 9; p++) {
		// Five paths serve nine slots: slot 6 wraps to index 0 and repeats the aircraft of slot 1.
		strcpy(veh[p].path, list[(p - 1) % 5].c_str());
		load_plane(p);
		// Slots stand 40 apart in a row centred on slot 5, from -160 to 160.
		flt[p].dob_x = 40.0 * (p - 5);
		flt[p].dob_z = -200.0;
		flt[p].psi = 30.0f * p;
		flt[p].cos_the = flt[p].cos_phi = 1.0f;
		flt[p].nav_lite = flt[p].bea_lite = 1;
	}
	glViewport(0, 0, 1024, 768);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glFrustum(-0.49, 0.49, -0.36, 0.36, 1.0, 20000.0);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	ready = true;
	return true;
}

void BM_AirlinerFull(benchmark::State& st)
{
	if (!set_up()) {
		st.SkipWithError("no OpenGL context (run under xvfb-run)");
		return;
	}
	for (auto _ : st) {
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		plot_plane_3D(1, 1);
		glFinish();
	}
	// The rate divides the count by the elapsed seconds and the inversion turns it over: 500
	// passes in 2 s give 0.0005 / 2, inverted to 4000 microseconds.
	st.counters["us_per_aircraft"] = benchmark::Counter((double)st.iterations() / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AirlinerFull)->Unit(benchmark::kMicrosecond);

void BM_TenParkedAircraft(benchmark::State& st)
{
	if (!set_up()) {
		st.SkipWithError("no OpenGL context (run under xvfb-run)");
		return;
	}
	for (auto _ : st) {
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		// Ten draws come from nine slots, so k = 9 draws slot 1 a second time.
		for (int k = 0; k < 10; k++) plot_plane_3D(1 + k % 9, 1);
		glFinish();
	}
	st.counters["us_per_aircraft"] =
	    benchmark::Counter(10.0 * (double)st.iterations() / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenParkedAircraft)->Unit(benchmark::kMicrosecond);

}  // namespace
