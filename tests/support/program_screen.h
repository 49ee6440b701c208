// The companion programs' screen tests: interface positions in window pixels of the open
// window (the window itself opens through app_window_gl).
#pragma once

#include "framework/hl_types.h"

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
