// The planet map display list: two textured half spheres.
#include "world/PLANET_MAP.h"

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

// 1/180 as the single-precision constant of the texture coordinates.
static const float PLANET_MAP_inv180 = 0.0055555557f;

void PLANET_MAP_pair(int half, int i, int k, float out[13])
{
	int j = half * 180 + k;
	float s = (float)j * PLANET_MAP_inv180 - (float)half;
	// Latitude band edges i and i + 1 from the south pole: y runs from -1 to +1.
	for (int v = 0; v < 2; v++) {
		int lat = i + v;
		float* o = out + 3 + v * 5;
		o[0] = s;
		o[1] = (float)lat * PLANET_MAP_inv180;
		o[2] = -lookup_cos[j] * lookup_sin[lat];
		o[3] = -lookup_cos[lat];
		o[4] = lookup_sin[j] * lookup_sin[lat];
	}
	// The normal of a unit sphere is its position: that of the first vertex.
	out[0] = out[5];
	out[1] = out[6];
	out[2] = out[7];
}

void PLANET_MAP_build_list()
{
	// Fog off, one texture unit, lighting off, no blending or alpha test, no depth test or
	// depth writes.
	OGL_setstate(1, 1, 3, 4, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	if (ren.DL_planet_map != 0) glDeleteLists((GLuint)ren.DL_planet_map, 1);
	ren.DL_planet_map = (int)glGenLists(1);
	glNewList((GLuint)ren.DL_planet_map, GL_COMPILE);
	for (int half = 0; half < 2; half++) {
		// Bound straight, not through the bind cache: a cached bind would be left out of the
		// list whenever the cache already holds the texture.
		glBindTexture(GL_TEXTURE_2D, (GLuint)(386 + half));
		for (int i = 0; i < 180; i++) {
			glBegin(GL_QUAD_STRIP);
			for (int k = 0; k < PLANET_MAP_PAIRS; k++) {
				float p[13];
				PLANET_MAP_pair(half, i, k, p);
				glNormal3f(p[0], p[1], p[2]);
				glTexCoord2f(p[3], p[4]);
				glVertex3f(p[5], p[6], p[7]);
				glTexCoord2f(p[8], p[9]);
				glVertex3f(p[10], p[11], p[12]);
			}
			glEnd();
		}
	}
	glEndList();
}
