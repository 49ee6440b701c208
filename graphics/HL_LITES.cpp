// Point lights: the lamps of aircraft, objects and airports, drawn as textured sprites that
// face the viewer or as plain GL points, batched between an init and a close.
#include "graphics/HL_LITES.h"

#include <cmath>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

// Picks sprites or points for the whole batch. In point mode a GL_POINTS sequence stays open until
// util_point_lite_close, so no GL state may change in between.
void util_point_lite_init(int force_textured)
{
	ren.tex_lites = force_textured ? 1 : stg.drawtexlites;
	if (ren.tex_lites) {
		OGL_setstate(0, 1, 3, 5, 8, 11);
		OGL_bind(225, 0);
	} else {
		OGL_setstate(0, 0, 3, 5, 8, 11);
		GLR_Begin(GL_POINTS);
	}
	// No real size matches this, so the first point sets its own.
	ren.size_prv = -999.0f;
	ren.size_mult = ren.zoom_act != 0.0f ? 0.02f / ren.zoom_act : 0.02f;
}

void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi)
{
	// Reads the mode, so the init must come first.
	if (!ren.tex_lites) return;
	ren.x_matrix = x - ren.view_xyz[0];
	ren.y_matrix = y - ren.view_xyz[1];
	ren.z_matrix = z - ren.view_xyz[2];
	ren.the_matrix = the;
	ren.psi_matrix = psi;
	ren.phi_matrix = phi;
	ren.matrix_is_tilted = fabsf(the) > 0.0f || fabsf(psi) > 0.0f || fabsf(phi) > 0.0f;
}

void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size, int kind)
{
	float c[4];
	OGL_rgba_color(r, g, b, a, 1, c);
	GLR_Color4fv(c);
	if (!ren.tex_lites) {
		// A new point size closes and reopens the batch.
		if (size != ren.size_prv) {
			ren.size_prv = size;
			GLR_End();
			glPointSize(size);
			GLR_Begin(GL_POINTS);
		}
		GLR_Vertex3f(x, y, z);
		return;
	}
	float dx = ren.x_matrix + x, dy = ren.y_matrix + y, dz = ren.z_matrix + z;
	float d2 = dx * dx + dy * dy + dz * dz;
	// The half-width grows with distance to the power 0.7: from 100 to 1000 units the factor goes
	// from about 25 to 126, so a lamp ten times as far looks about half as large.
	float h = size * ren.size_mult * powf(d2, 0.35f);
	GLR_PushMatrix();
	GLR_Translatef(x, y, z);
	if (ren.matrix_is_tilted) {
		// This order is the inverse of turning by -psi, the and -phi about y, x and z.
		GLR_Rotatef(ren.phi_matrix, 0.0f, 0.0f, 1.0f);
		GLR_Rotatef(ren.the_matrix, -1.0f, 0.0f, 0.0f);
		GLR_Rotatef(ren.psi_matrix, 0.0f, 1.0f, 0.0f);
	}
	// Within about 387 units, and before the turn to the viewer below, so this quad keeps the
	// lamp's own orientation.
	if (kind == 109 && d2 < 150000.0f) {
		glDisable(GL_DEPTH_TEST);
		GLR_Begin(GL_QUADS);
		for (int k = 0; k < 4; k++) {
			GLR_TexCoord2fv(sha_st[k]);
			GLR_Vertex3fv(sha_geo[k]);
		}
		GLR_End();
		glEnable(GL_DEPTH_TEST);
	}
	GLR_Rotatef(-ren.final_psi, 0.0f, 1.0f, 0.0f);
	GLR_Rotatef(-ren.final_the, -1.0f, 0.0f, 0.0f);
	const float(*st)[2] = kind == 108 ? str_st : reg_st;
	const float corner[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
	GLR_Begin(GL_QUADS);
	for (int k = 0; k < 4; k++) {
		GLR_TexCoord2fv(st[k]);
		GLR_Vertex3f(corner[k][0], corner[k][1], 0.0f);
	}
	GLR_End();
	GLR_PopMatrix();
}

void util_point_lite_close()
{
	// Each sprite has already closed its own sequence.
	if (ren.tex_lites) return;
	GLR_End();
	glPointSize(1.0f);
}
