// The panel benchmarks' drawing window: a 1024 x 768 window with the simulator's fixed drawing
// state and colours, or a skip saying why there is none.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "framework/hl_types.h"
#include "framework/mnw_struct.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_window.h"

inline bool BENCH_open_panel_window(benchmark::State& state, const char* title)
{
	if (!std::getenv("DISPLAY")) {
		state.SkipWithError("no display");
		return false;
	}
	MNW_set_startup_values(&mnw);
	MNW_set_geometry(&mnw, 1024, 768);
	if (!SYS_CreateGLWindow(title, 1024, 768, 32)) {
		state.SkipWithError("no OpenGL window");
		return false;
	}
	OGL_fixed_state();
	OGL_init_colors();
	g_OGL_inited = 1;
	return true;
}

inline void BENCH_close_panel_window()
{
	g_OGL_inited = 0;
	SYS_DestroyGLWindow();
}
