// The terrain and flight-path view: the region's terrain mesh in perspective over a sky-coloured
// box, seen from a quarter of the view distance away, with the recorded path drawn into it.
#include "windows/WIN_THR.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/hl_path3d.h"
#include "render/hl_terrain.h"

// The distance also serves manage_thr as far plane and fog end. A region of 30000 by 40000 has a
// diagonal of 50000, so the distance is 75000, the near plane 7.5 and the fog start 15000.
void THR_view(float* d, float* near_plane, float* fog_start)
{
	float W = env.hi_x - env.lo_x, D = env.hi_z - env.lo_z;
	*d = (W > 0.0f && D > 0.0f) ? 1.5f * sqrtf(D * D + W * W) : 0.0f;
	*near_plane = *d * 0.0001f;
	*fog_start = *d * 0.2f;
}

void THR_whole_region(int planet, int cells[4])
{
	// The planet indexes the size tables, so it is held to 0 or 1 first.
	planet = intlim(planet, 0, 1);
	cells[0] = 0, cells[1] = regn_imax[planet] - 1;
	cells[2] = 0, cells[3] = regn_jmax[planet] - 1;
}

static void sky_box(const float rgb[3], float l, float b, float r, float t)
{
	OGL_setstate(1, 0, 3, 4, 9, 11);
	// Night vision shows the sum of the three parts as green, cut at 1: 0.3, 0.4 and 0.5 give full
	// green.
	if (ren.night_vision_on) glColor4f(0, fltlim(rgb[0] + rgb[1] + rgb[2], 0, 1), 0, ren.current_alpha);
	else glColor4f(rgb[0], rgb[1], rgb[2], ren.current_alpha);
	glBegin(GL_QUADS);
	glVertex2f(l, b);
	glVertex2f(l, t);
	glVertex2f(r, t);
	glVertex2f(r, b);
	glEnd();
}

static void view_fog_light(const float rgb[3], float d)
{
	// The fog has the sky box's colour, so far terrain fades into the background before the far
	// plane cuts it.
	const float fog[4] = {rgb[0], rgb[1], rgb[2], 1.0f};
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glFogfv(GL_FOG_COLOR, fog);
	glFogf(GL_FOG_START, d * 0.2f);
	glFogf(GL_FOG_END, d);
	const float amb[4] = {0.5f, 0.5f, 0.5f, 1.0f}, dif[4] = {0.5f, 0.5f, 0.5f, 1.0f};
	// The last 0 makes this a direction. OpenGL turns it by the matrix in force, here after the
	// view's rotations, so the light turns with the terrain.
	const float pos[4] = {-0.55f, 0.55f, -0.55f, 0.0f};
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
}

static void whole_terrain()
{
	// The plot range is shared state: it is widened for this one drawing and then put back.
	int keep[4] = {ren.i1_plot, ren.i2_plot, ren.j1_plot, ren.j2_plot}, c[4];
	THR_whole_region(env.planet, c);
	ren.i1_plot = c[0], ren.i2_plot = c[1], ren.j1_plot = c[2], ren.j2_plot = c[3];
	terrain_grid_2d_3d(planexyz, 3, 1, 0);
	ren.i1_plot = keep[0], ren.i2_plot = keep[1], ren.j1_plot = keep[2], ren.j2_plot = keep[3];
}

void manage_thr()
{
	BTN_fillwin(1, 15);
	float d, near_plane, fog_start;
	THR_view(&d, &near_plane, &fog_start);
	// A region of no extent has no view: the caption alone.
	if (d > 0.0f) {
		float l = 10 + mnw.win_x, b = 10 + mnw.win_y;
		float r = mnw.win_dx - 10 + mnw.win_x, t = mnw.win_dy - 30 + mnw.win_y;
		const unsigned char* s = ren.raw_sky_256[0][8][32][8];
		const float rgb[3] = {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f};
		sky_box(rgb, l, b, r, t);
		OGL_viewport(3, -1, -1, 1, 1, l, b, r, t, near_plane, d, 1.0f);
		glTranslatef(0, 0, -0.25f * d);
		glRotatef(-ren.circ_the_rad * con.radtodeg, -1, 0, 0);
		glRotatef(ren.circ_psi_rad * con.radtodeg, 0, 1, 0);
		view_fog_light(rgb, d);
		// glClear skips the depth buffer while depth writes are off, so the mask comes first.
		glDepthMask(GL_TRUE);
		glClear(GL_DEPTH_BUFFER_BIT);
		whole_terrain();
		plot_flight_path_3d();
		OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
	}
	OGL_string(40, 20, 20, stl.text[288], 9999, 100);
}
