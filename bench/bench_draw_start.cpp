// Drawing speed of the default start ("KSBD", the trainer on the runway) at 1024 x 768, by day
// and by night: the simulator's frame work (flight, world scene, panel, overlay) and the buffer
// swap, the airports and placed objects alone and the map view of the map windows per tab at
// zoom 1 and 10, in a private installation (see tests/render/start/default_start.h). Frames per second
// are printed beside the target of 60 as a ratio from the same run, the noon frame and panel
// beside the same with the windscreen-corner displays off (x_insets_off) and with the roads and
// their traffic off (x_roads_off), and by day and night with the slower displays drawn in every
// frame (KeepOff), with the processor
// time of all threads per frame (cpu_ms). Needs a display: run it under Xvfb (LIBGL_ALWAYS_SOFTWARE=1
// for Mesa's software renderer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>

#include "bench/private_install_main.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_keep.h"
#include "panel/p_update.h"
#include "platform/sys_gl.h"
#include "render/hl_cus_spec.h"
#include "render/hl_map.h"
#include "render/hl_scene.h"
#include "scenery/APT_DRAW.h"
#include "shell/hl_shell.h"
#include "tests/render/start/default_start.h"

namespace {

// Processor time of the whole process (the renderer's threads included), in seconds: on a
// shared machine a steadier measure of the drawing work than the wall clock.
double process_cpu_s() { return (double)std::clock() / CLOCKS_PER_SEC; }

using clock_type = std::chrono::steady_clock;

// The simulator starts once per process, for every benchmark of the run.
void start_once()
{
	static int started = 0;
	if (!started) DS_start(), started = 1;
}

void draw_at(benchmark::State& state, float hour)
{
	start_once();
	DS_solar_time(hour);
	DS_frames(5, 1.0f / 60.0f);  // the smoothed camera and colours settle
	long frames = 0, foot_copies = 0;
	double frame_s = 0.0, work_s = 0.0;
	double c0 = process_cpu_s();
	for (auto _ : state) {
		auto t0 = clock_type::now();
		mnw.prd_FM = 1.0f / 60.0f;
		APPLICATION_update();
		glFinish();
		foot_copies += OGL_background_foot_copied();
		auto t1 = clock_type::now();
		OGL_sbuf();
		glFinish();
		auto t2 = clock_type::now();
		double s = std::chrono::duration<double>(t2 - t0).count();
		state.SetIterationTime(s);
		frame_s += s;
		work_s += std::chrono::duration<double>(t1 - t0).count();
		frames++;
	}
	state.counters["cpu_ms"] = frames ? 1000.0 * (process_cpu_s() - c0) / (double)frames : 0.0;
	double fps = frame_s > 0.0 ? (double)frames / frame_s : 0.0;
	state.counters["fps"] = fps;
	state.counters["target_fps"] = 60.0;
	state.counters["x_target"] = fps / 60.0;
	state.counters["frame_work_ms"] = frames ? 1000.0 * work_s / (double)frames : 0.0;
	// Frames whose cockpit background copied its opaque foot in rather than drawing it.
	state.counters["foot_copied_share"] = frames ? (double)foot_copies / (double)frames : 0.0;
}

// The displays standing in the windscreen's lower corners of the airliner (the flight
// management computer and the pathway display), taken off the panel while a reference runs
// and put back after it: their cost is each figure over its reference from the same run.
struct insets_off {
	int kept[300];
	insets_off()
	{
		for (int s = 0; s < 300; s++) {
			kept[s] = veh[0].ins_type[s];
			if (kept[s] == 374 || kept[s] == 191) veh[0].ins_type[s] = -1;
		}
	}
	~insets_off()
	{
		for (int s = 0; s < 300; s++) veh[0].ins_type[s] = kept[s];
	}
};

// Frame and panel milliseconds of the references, by name, for the ratios printed beside.
std::map<std::string, double> reference_ms;

void set_reference(benchmark::State& state, const char* name, const char* counter)
{
	reference_ms[name] = state.counters[counter];
}

void print_ratio(benchmark::State& state, const char* name, const char* counter, const char* ratio)
{
	if (reference_ms.count(name) && reference_ms[name] > 0.0)
		state.counters[ratio] = state.counters[counter] / reference_ms[name];
}

void BM_DefaultStartNoonInsetsOff(benchmark::State& state)
{
	start_once();
	insets_off off;
	draw_at(state, 12.0f);
	state.counters["frame_ms"] = state.counters["fps"] > 0.0 ? 1000.0 / state.counters["fps"] : 0.0;
	set_reference(state, "noon_insets_off", "frame_ms");
}

// The same with roads, railways, power lines, rivers and their traffic off, as the start was
// before they were drawn from the start: their cost is the noon frame over it (x_roads_off).
void BM_DefaultStartNoonRoadsOff(benchmark::State& state)
{
	start_once();
	int vectors = stg.drawvectors, cars = stg.drawcars;
	stg.drawvectors = stg.drawcars = 0;
	draw_at(state, 12.0f);
	stg.drawvectors = vectors, stg.drawcars = cars;
	state.counters["frame_ms"] = state.counters["fps"] > 0.0 ? 1000.0 / state.counters["fps"] : 0.0;
	set_reference(state, "noon_roads_off", "frame_ms");
}

void BM_DefaultStartNoon(benchmark::State& state)
{
	draw_at(state, 12.0f);
	state.counters["frame_ms"] = state.counters["fps"] > 0.0 ? 1000.0 / state.counters["fps"] : 0.0;
	print_ratio(state, "noon_insets_off", "frame_ms", "x_insets_off");
	print_ratio(state, "noon_roads_off", "frame_ms", "x_roads_off");
}
void BM_DefaultStartNight(benchmark::State& state) { draw_at(state, 0.0f); }

// The same with every slower display (pathway display, systems display and engine page) drawn
// in every frame rather than put back from its kept picture in between: what keeping saves.
void BM_DefaultStartNoonKeepOff(benchmark::State& state)
{
	PANEL_set_keep(0);
	draw_at(state, 12.0f);
	PANEL_set_keep(1);
	state.counters["frame_ms"] = state.counters["fps"] > 0.0 ? 1000.0 / state.counters["fps"] : 0.0;
}
void BM_DefaultStartNightKeepOff(benchmark::State& state)
{
	PANEL_set_keep(0);
	draw_at(state, 0.0f);
	PANEL_set_keep(1);
}

// The whole frame with (1) and without (0) the near plane's depth over the window pixels that
// the opaque cockpit background covers (the world's fragments there rejected unshaded), the
// two registered in turn so that the machine's load falls on both alike.
void near_cover_at(benchmark::State& state, float hour)
{
	SCN_set_near_cover((int)state.range(0));
	draw_at(state, hour);
	state.counters["near_boxes"] = SCN_near_cover_boxes();
	SCN_set_near_cover(1);
}
void BM_NearCoverNoon(benchmark::State& state) { near_cover_at(state, 12.0f); }
void BM_NearCoverNight(benchmark::State& state) { near_cover_at(state, 0.0f); }

// One stage of the frame alone, in the default start's view: its share of the 60 fps frame
// budget. A stage of the world (world 1) is cut off the rows under the panel as the frame cuts it.
// With advance 1 a simulated frame (not timed) comes before each timed pass, so the pass is
// timed over the aircraft's small movements on the ground rather than in one still state; the
// slowest pass is given as worst_ms.
template <class Stage>
void stage_at(benchmark::State& state, float hour, int world, Stage stage, int advance = 0)
{
	start_once();
	DS_solar_time(hour);
	DS_frames(5, 1.0f / 60.0f);
	long frames = 0;
	double stage_s = 0.0, worst_s = 0.0;
	double cpu_s = 0.0;
	// As in the frame, the world is not drawn in the window rows the opaque cockpit background
	// covers (the panel stage draws over them itself).
	int hidden = world ? SCN_rows_hidden_by_panel() : 0;
	for (auto _ : state) {
		if (advance) DS_frames(1, 1.0f / 60.0f);
		double c0 = process_cpu_s();
		auto t0 = clock_type::now();
		if (hidden > 0) {
			glScissor(0, hidden, mnw.x_res_now, mnw.y_res_now - hidden);
			glEnable(GL_SCISSOR_TEST);
		}
		stage();
		if (hidden > 0) glDisable(GL_SCISSOR_TEST);
		glFinish();
		double s = std::chrono::duration<double>(clock_type::now() - t0).count();
		state.SetIterationTime(s);
		cpu_s += process_cpu_s() - c0;
		stage_s += s;
		worst_s = s > worst_s ? s : worst_s;
		frames++;
	}
	state.counters["cpu_ms"] = frames ? 1000.0 * cpu_s / (double)frames : 0.0;
	double ms = frames ? 1000.0 * stage_s / (double)frames : 0.0;
	state.counters["stage_ms"] = ms;
	state.counters["budget_ms_at_60fps"] = 1000.0 / 60.0;
	state.counters["stage_share_of_budget"] = ms / (1000.0 / 60.0);
	if (advance) state.counters["worst_ms"] = 1000.0 * worst_s;
}

// The airports (pavement, signs, lights, beacons, windsocks) and the placed objects.
void airports_at(benchmark::State& state, float hour, int advance = 0)
{
	stage_at(
	    state, hour, 1,
	    [] {
		    SCN_projection();
		    glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
		    plot_airports();
		    plot_cus_spec();
	    },
	    advance);
}

void BM_AirportsAndObjectsNoon(benchmark::State& state) { airports_at(state, 12.0f); }
void BM_AirportsAndObjectsNight(benchmark::State& state) { airports_at(state, 0.0f); }
// The same over successive frames: a state in which the far pavement happens to cross pixel
// centres costs more than the average, which one still state may or may not show.
void BM_AirportsAndObjectsNightMoving(benchmark::State& state) { airports_at(state, 0.0f, 1); }

// The cockpit panel (background picture and instruments).
void panel_at(benchmark::State& state, float hour)
{
	stage_at(state, hour, 0, [] {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		ren.current_alpha = 1.0f;
		OGL_plot_background();
		APPLICATION_update_panel();
	});
}

void BM_PanelNoonInsetsOff(benchmark::State& state)
{
	start_once();
	insets_off off;
	panel_at(state, 12.0f);
	set_reference(state, "panel_insets_off", "stage_ms");
}

void BM_PanelNoon(benchmark::State& state)
{
	panel_at(state, 12.0f);
	print_ratio(state, "panel_insets_off", "stage_ms", "x_insets_off");
	print_ratio(state, "panel_keep_off", "stage_ms", "x_keep_off");
}
void BM_PanelNight(benchmark::State& state) { panel_at(state, 0.0f); }

// The panel with its slower displays drawn in every pass rather than put back in between.
void BM_PanelNoonKeepOff(benchmark::State& state)
{
	PANEL_set_keep(0);
	panel_at(state, 12.0f);
	PANEL_set_keep(1);
	set_reference(state, "panel_keep_off", "stage_ms");
}

// The panel's two parts alone: the cockpit background picture, and the instruments over it.
void BM_PanelBackgroundNoon(benchmark::State& state)
{
	stage_at(state, 12.0f, 0, [] {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		ren.current_alpha = 1.0f;
		OGL_plot_background();
	});
}

// The same with the picture's opaque foot drawn in every frame rather than copied in from the
// pixels kept: what the copy saves.
void BM_PanelBackgroundNoonFootDrawn(benchmark::State& state)
{
	OGL_set_background_copy(0);
	stage_at(state, 12.0f, 0, [] {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		ren.current_alpha = 1.0f;
		OGL_plot_background();
	});
	OGL_set_background_copy(1);
}

void BM_PanelInstrumentsNoon(benchmark::State& state)
{
	stage_at(state, 12.0f, 0, [] {
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
		ren.current_alpha = 1.0f;
		APPLICATION_update_panel();
	});
}

// The sky's stages (band, stars, sun and moon, aurora, haze) in the default start's view, drawn
// first as a backdrop (arg 0) or after the ground, over the depth the last frame left (arg 1).
// The haze's rows below the horizon, drawn after the ground in both orders, are left out of 0.
void sky_at(benchmark::State& state, float hour)
{
	int after_ground = (int)state.range(0);
	stage_at(state, hour, 1, [after_ground] {
		SCN_projection();
		SCN_sky_stages(after_ground);
	});
}

void BM_SkyNoon(benchmark::State& state) { sky_at(state, 12.0f); }
void BM_SkyNight(benchmark::State& state) { sky_at(state, 0.0f); }

// The map view of the local map (a 1024 x 768 window less its borders) over the default start's
// region: one tab (range 0) at zoom 1 or 10 (range 1), centred on the aircraft.
void BM_MapView(benchmark::State& state)
{
	start_once();
	DS_frames(2, 1.0f / 60.0f);
	int keep_tab = stg.mapW_tab;
	float keep[7] = {mnw.map_zoom, mnw.map_os_x, mnw.map_os_z, mnw.map_x1_pix, mnw.map_y1_pix,
	                 mnw.map_x2_pix, mnw.map_y2_pix};
	stg.mapW_tab = (int)state.range(0);
	mnw.map_zoom = (float)state.range(1);
	mnw.map_x1_pix = 15, mnw.map_y1_pix = 15, mnw.map_x2_pix = 1024 - 119, mnw.map_y2_pix = 768 - 67;
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	plot_2d_map(0);  // the scale for the centring
	float p = mnw.map_pix_per_meter;
	mnw.map_os_x = (float)flt[0].dob_x - (mnw.map_x2_pix - mnw.map_x1_pix) * 0.5f / p;
	mnw.map_os_z = (float)flt[0].dob_z + (mnw.map_y2_pix - mnw.map_y1_pix) * 0.5f / p;
	for (auto _ : state) {
		auto t0 = clock_type::now();
		plot_2d_map(0);
		glFinish();
		state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - t0).count());
	}
	stg.mapW_tab = keep_tab;
	mnw.map_zoom = keep[0], mnw.map_os_x = keep[1], mnw.map_os_z = keep[2];
	mnw.map_x1_pix = keep[3], mnw.map_y1_pix = keep[4], mnw.map_x2_pix = keep[5], mnw.map_y2_pix = keep[6];
}

}  // namespace

BENCHMARK(BM_DefaultStartNoonInsetsOff)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultStartNoonRoadsOff)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultStartNoon)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultStartNight)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultStartNoonKeepOff)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultStartNightKeepOff)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearCoverNoon)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearCoverNight)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->UseManualTime()->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyNoon)->Arg(0)->Arg(1)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkyNight)->Arg(0)->Arg(1)->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirportsAndObjectsNoon)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirportsAndObjectsNight)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirportsAndObjectsNightMoving)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelNoonInsetsOff)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelNoonKeepOff)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelNoon)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelNight)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelBackgroundNoon)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelBackgroundNoonFootDrawn)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelInstrumentsNoon)->UseManualTime()->MeasureProcessCPUTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MapView)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 10}})->UseManualTime()->MinTime(1.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BENCH_main_in_private_installation("bench_draw_start", argc, argv); }
