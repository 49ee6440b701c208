/*
 * Opens a context on a reset drawing state, then sets matrices, fog and a cleared window on it, so
 * the context call must come first.
 */
#include "tests/scenery/gl_support/scenery_gl.h"

#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "tests/graphics/support/gfx_support.h"

void SCNGL_open_context(const char* folder, std::string* tmp)
{
	*tmp = GFXT_reset_drawing_state(folder);
	mnw.x_res_now = 1024, mnw.y_res_now = 768, mnw.xy_scale = 1.0f;
	mnw.col_res_now = 32;
	ASSERT_EQ(MACIBM_getcontext(), 1);
	OGL_reset_bind_cache();
}

void SCNGL_top_view(float grey)
{
	glViewport(0, 0, 1024, 768);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(-100, 100, -75, 75, -2000, 2000);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	// World (x, y, z) becomes eye (x, -z, y), so z = 75 lands on the window's bottom edge.
	glRotatef(90, 1, 0, 0);
	// Fog as far away as the scene's fog would be for a clear day.
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glFogf(GL_FOG_START, 50000.0f);
	glFogf(GL_FOG_END, 100000.0f);
	glClearColor(grey, grey, grey, 1);
	// glClear leaves the depth buffer untouched while depth writes are masked off.
	glDepthMask(GL_TRUE);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
