// The planet sphere of the scene.
#include "world/PLANET_SPHERE.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

float planet_xyz[361][181][3];

void SP_compute_points()
{
	// Every column shares its longitude and every row its latitude: the grid form takes the
	// 542 sines and cosines once each instead of per point, with the same values.
	double lat[181], lon[361];
	for (int j = 0; j <= 180; j++) lat[j] = j - 90.0;
	for (int i = 0; i <= 360; i++) lon[i] = i - 180.0;
	xdob_xyz_grid(lat, 181, lon, 361, &planet_xyz[0][0], 181);
}

void SP_normal(int i, int j, float n[3])
{
	int i2 = i + 1;
	if (i2 > 360) i2 -= 360;
	const float* P = planet_xyz[i][j];
	float a[3], b[3];
	for (int k = 0; k < 3; k++) {
		a[k] = planet_xyz[i2][j][k] - P[k];
		b[k] = planet_xyz[i][j + 1][k] - P[k];
	}
	n[0] = a[1] * b[2] - a[2] * b[1];
	n[1] = a[2] * b[0] - a[0] * b[2];
	n[2] = a[0] * b[1] - a[1] * b[0];
	float len = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
	if (len == 0.0f) {
		n[0] = 0.0f;
		n[1] = 1.0f;
		n[2] = 0.0f;
		return;
	}
	n[0] /= len;
	n[1] /= len;
	n[2] /= len;
}

int SP_finish_planet()
{
	SP_compute_points();
	if (!g_OGL_inited) return 1;
	// Fog on, one texture unit, lighting with light 0, no blending, depth test and writes.
	OGL_setstate(0, 1, 2, 4, 8, 10);
	OGL_setcolorINDEX(43, 1.0f);
	if (ren.DL_planet_real != 0) glDeleteLists((GLuint)ren.DL_planet_real, 1);
	ren.DL_planet_real = (int)glGenLists(1);
	glNewList((GLuint)ren.DL_planet_real, GL_COMPILE);
	const float step = 0.0055555557f;  // 1/180
	for (int half = 0; half < 2; half++) {
		// Bound straight, so the bind is recorded in the list whatever the bind cache holds.
		glBindTexture(GL_TEXTURE_2D, (GLuint)(386 + half));
		int i_lo = half * 180, i_hi = i_lo + 180;
		float u_os = (float)half;
		for (int j = 0; j < 180; j++) {
			glBegin(GL_QUAD_STRIP);
			for (int i = i_lo; i <= i_hi; i++) {
				float n[3];
				SP_normal(i, j, n);
				float s = (float)i * step - u_os;
				glNormal3fv(n);
				glTexCoord2f(s, (float)j * step);
				glVertex3fv(planet_xyz[i][j]);
				glTexCoord2f(s, (float)(j + 1) * step);
				glVertex3fv(planet_xyz[i][j + 1]);
			}
			glEnd();
		}
	}
	glEndList();
	return 1;
}
