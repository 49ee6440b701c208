// The planet map display list on a real OpenGL context: compiled only, replaced at every
// build, both texture binds inside it, and it draws the sphere.
#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "world/PLANET_MAP.h"

TEST(PlanetMapGL, ListIsCompiledReplacedAndBindsBothHalves)
{
	CON_set_conversions();
	ASSERT_NE(SYS_CreateGLWindow("planet map", 64, 64, 32), nullptr);
	OGL_reset_bind_cache();
	OGL_init_colors();  // entry 43 is white
	ren.current_alpha = 1.0f;
	ren.DL_planet_map = 0;
	glBindTexture(GL_TEXTURE_2D, 0);
	glClearColor(0, 0, 0, 1);
	glClear(GL_COLOR_BUFFER_BIT);

	PLANET_MAP_build_list();
	int first = ren.DL_planet_map;
	ASSERT_NE(first, 0);
	EXPECT_TRUE(glIsList((GLuint)first));
	PLANET_MAP_build_list();
	EXPECT_NE(ren.DL_planet_map, 0);
	EXPECT_TRUE(glIsList((GLuint)ren.DL_planet_map));
	if (ren.DL_planet_map != first) {
		EXPECT_FALSE(glIsList((GLuint)first));
	}

	// Compiling drew nothing and bound nothing.
	GLint bound = -1;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 0);
	unsigned char px[4] = {9, 9, 9, 9};
	glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
	EXPECT_EQ(px[0] + px[1] + px[2], 0);

	// Drawn in a view of the unit square, the sphere covers the centre and not the corners.
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(-1.5, 1.5, -1.5, 1.5, -2, 2);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glViewport(0, 0, 64, 64);
	glCallList((GLuint)ren.DL_planet_map);
	glFinish();
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 387);  // the second half's bind is in the list
	glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
	EXPECT_GT(px[0] + px[1] + px[2], 0);
	glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
	EXPECT_EQ(px[0] + px[1] + px[2], 0);

	glDeleteLists((GLuint)ren.DL_planet_map, 1);
	ren.DL_planet_map = 0;
	SYS_DestroyGLWindow();
}
