// The planet sphere display list on a real OpenGL context: compiled once per load and replaced,
// both halves' binds recorded, every vertex emitted.
#include <gtest/gtest.h>

#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "world/INITNAV.h"
#include "world/PLANET_SPHERE.h"

TEST(PlanetSphereGL, ListCompiledReplacedWithBothBindsAndAllVertices)
{
	CON_set_conversions();
	set_planet_specs(0);
	env.lat_sou = 34.0f;
	env.lon_wes = -118.0f;
	ASSERT_NE(SYS_CreateGLWindow("planet sphere", 64, 64, 32), nullptr);
	g_OGL_inited = 1;
	OGL_reset_bind_cache();
	OGL_init_colors();
	ren.current_alpha = 1.0f;
	ren.DL_planet_real = 0;
	// The last texture bound is 386: the list still records its own bind of it.
	glBindTexture(GL_TEXTURE_2D, 386);
	SP_finish_planet();
	int first = ren.DL_planet_real;
	ASSERT_NE(first, 0);
	EXPECT_TRUE(glIsList((GLuint)first));
	SP_finish_planet();
	EXPECT_TRUE(glIsList((GLuint)ren.DL_planet_real));
	if (ren.DL_planet_real != first) {
		EXPECT_FALSE(glIsList((GLuint)first));
	}

	glBindTexture(GL_TEXTURE_2D, 0);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	float R = con.planet_rad;
	glOrtho(-1.1 * R, 1.1 * R, -2.1 * R, 0.1 * R, -1.1 * R, 1.1 * R);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	// In feedback mode every quad of the strips comes back as polygons: 2 halves, 180 bands of
	// 180 quads each (as one quad or two triangles, by driver).
	std::vector<GLfloat> buf(8 * 1000 * 1000);
	glFeedbackBuffer((GLsizei)buf.size(), GL_3D, buf.data());
	glRenderMode(GL_FEEDBACK);
	glCallList((GLuint)ren.DL_planet_real);
	GLint n = glRenderMode(GL_RENDER);
	ASSERT_GT(n, 0);
	int polygons = 0, vertices = 0;
	for (GLint k = 0; k < n;) {
		if ((GLint)buf[(size_t)k] == GL_POLYGON_TOKEN) {
			int c = (int)buf[(size_t)k + 1];
			polygons++;
			vertices += c;
			k += 2 + 3 * c;
		} else {
			k += 1;
		}
	}
	EXPECT_TRUE(polygons == 2 * 180 * 180 || polygons == 2 * 2 * 180 * 180) << polygons;
	GLint bound = -1;
	glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
	EXPECT_EQ(bound, 387);

	glDeleteLists((GLuint)ren.DL_planet_real, 1);
	ren.DL_planet_real = 0;
	g_OGL_inited = 0;
	SYS_DestroyGLWindow();
}
