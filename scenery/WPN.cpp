// Weapons in the scene: the beams of beam weapons, gun bullets and rockets as camera-facing
// sprites, and the burnt mark and rising smoke where the user's weapons ended.
#include "scenery/WPN.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "world/PUFFS.h"

static const float size = 1.5f;  // half the side of a bullet sprite, m

static int is_carried(const wpn_struct& w)
{
	return w.type != 0 && (w.free_flyer == 0 || w.action_mode == 0);
}

// A beam weapon's beam runs las_range along its aircraft's nose, whether firing or not.
static void plot_beams()
{
	int n = VLPGetNumberPlanesToHandle(stg.numacf, 0);
	if (n > ACF_MAX) n = ACF_MAX;
	for (int p = 0; p < n; p++)
		for (int s = 0; s < 24; s++) {
			const wpn_struct& w = veh[p].wpn[s];
			if (!is_carried(w) || (w.type != 1 && w.type != 2)) continue;
			const flt_struct& f = flt[p];
			OGL_setstate(0, 0, 3, 5, 8, 11);
			OGL_setcolorINDEX(51, 0.5f);
			glBegin(GL_LINES);
			glVertex3f(w.x, w.y, w.z);
			glVertex3f(w.x + w.las_range * f.sin_psi * f.cos_the, w.y + w.las_range * f.sin_the,
			           w.z - w.las_range * f.cos_psi * f.cos_the);
			glEnd();
		}
}

// The sprite's image takes its alpha from its brightness, so its colour fades with its alpha:
// blended over the scene by that alpha once more, its faint rim would come out darker than
// what lies behind, a dark ring round every round. A tracer is light, added by its alpha: it
// only brightens, and the image's clear corners add nothing.
static void plot_rounds()
{
	OGL_setstate(0, 1, 3, 5, 8, 11);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(225, 0);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE);
	for (const vec_bro_struct& b : vec_bro) {
		if (b.type == 0) continue;
		glPushMatrix();
		glTranslatef(b.x, b.y, b.z);
		glRotatef(-ren.final_psi, 0, 1, 0);
		glRotatef(-ren.final_the, -1, 0, 0);
		glBegin(GL_QUADS);
		glTexCoord2f(0.0f, 0.0f), glVertex3f(-size, -size, 0);
		glTexCoord2f(0.0f, 0.5f), glVertex3f(-size, size, 0);
		glTexCoord2f(0.25f, 0.5f), glVertex3f(size, size, 0);
		glTexCoord2f(0.25f, 0.0f), glVertex3f(size, -size, 0);
		glEnd();
		glPopMatrix();
	}
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void plot_weapons()
{
	plot_beams();
	plot_rounds();
}

float WPN_mark_radius(float warhead_kg)
{
	return warhead_kg > 0.0f ? powf(warhead_kg, 0.33f) : 0.0f;
}

void plot_explosions()
{
	// Black set directly: the mark stays black under panel lighting and night vision.
	OGL_setstate(0, 1, 2, 5, 9, 11);
	glColor4f(0.0f, 0.0f, 0.0f, ren.current_alpha);
	OGL_poly_offset(3);
	OGL_bind(222, 0);
	glNormal3f(0, 1, 0);
	for (int s = 0; s < 24; s++) {
		const wpn_struct& w = veh[0].wpn[s];
		if (w.type == 0 || w.action_mode != 2) continue;
		float r = WPN_mark_radius(w.fuel_warhead_mass_max);
		glPushMatrix();
		glTranslatef(w.x, w.y, w.z);
		glBegin(GL_QUADS);
		glTexCoord2f(0, 0), glVertex3f(-r, 0, r);
		glTexCoord2f(0, 1), glVertex3f(-r, 0, -r);
		glTexCoord2f(1, 1), glVertex3f(r, 0, -r);
		glTexCoord2f(1, 0), glVertex3f(r, 0, r);
		glEnd();
		glPopMatrix();
		if (mnw.puff1) spawn_puff(w.x, w.y, w.z, 0.0f, 30.0f, 0.0f, 0.4f * r, 14, 1.5f);
	}
	OGL_poly_offset(0);
}
