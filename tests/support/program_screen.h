// The companion programs' screen tests: interface positions in window pixels of the open
// window, and a fresh 1024 x 768 window on the shell's start-up values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_window.h"
#include "shell/hl_shell.h"

// Window pixel column of an interface x position.
inline int PROG_px(float x)
{
	return (int)((x + mnw.win_x + mnw.x_off) * mnw.xy_scale);
}

// Window pixel row (from the top) of an interface y position (from the bottom).
inline int PROG_py(float y)
{
	return (int)(mnw.y_res_now - (y + mnw.win_y) * mnw.xy_scale);
}

// The window record on the start-up values at 1024 x 768 with no menu placed, the frame loop
// reset, the window open with its colours, drawing on and the program not ending.
inline void PROG_open_window(const char* title)
{
	std::memset((void*)&mnw, 0, sizeof(mnw));
	MNW_set_startup_values(&mnw);
	MNW_set_geometry(&mnw, 1024, 768);
	MNW_reset_loop();
	for (int m = 0; m < MENU_MAX; m++) {
		mnw.menu_prnt[m] = -1;
		mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999;
	}
	ASSERT_NE(SYS_CreateGLWindow(title, 1024, 768, 32), nullptr);
	OGL_init_colors();
	g_OGL_inited = 1;
	g_done = 0;
}
