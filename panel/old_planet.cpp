// The legacy planet map: the planet's globe in a small perspective box, turned so that the
// point under the user's craft faces the viewer with north up, and the craft's silhouette over
// it turned to its heading. Also the outline circle of the space displays.
#include <cstring>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"
#include "platform/sys_gl.h"

// Near and far clipping of the globe view; the globe's centre sits on the far plane, so only
// the hemisphere facing the viewer is drawn.
const float nearDIM = 1.0f, clipDIM = 10.0f;

void OLD_update_planet()
{
	const float s = ins_size * 95.0f;
	OGL_viewport(3, -1, -1, 1, 1, mnw.win_x - s, mnw.win_y - s, mnw.win_x + s, mnw.win_y + s, nearDIM,
	             clipDIM, 6.0f);
	glTranslatef(0.0f, 0.0f, -clipDIM);
	glRotatef((float)flt[0].dob_lat, 1.0f, 0.0f, 0.0f);
	glRotatef((float)(-flt[0].dob_lon - 90.0), 0.0f, 1.0f, 0.0f);
	OGL_setstate(0, 1, 2, 4, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	glCallList((GLuint)ren.DL_planet_map);

	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	OGL_setstate(0, 1, 2, 5, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	// The planet list binds its textures past the cache: the silhouette is bound afresh.
	o_tex[0] = -1;
	OGL_bind(180, 0);
	OGL_setcolorINDEX(10, 1.0f);
	glPushMatrix();
	glTranslatef(mnw.win_x, mnw.win_y, 0.0f);
	glRotatef(-flt[0].psi, 0.0f, 0.0f, 1.0f);
	glBegin(GL_QUADS);
	glTexCoord2f(0, 0), glVertex2f(-10, -10);
	glTexCoord2f(0, 1), glVertex2f(-10, 10);
	glTexCoord2f(1, 1), glVertex2f(10, 10);
	glTexCoord2f(1, 0), glVertex2f(10, -10);
	glEnd();
	glPopMatrix();
}

void OLD_circle(int col, float x, float y, float r)
{
	if (OLD_recorder) {
		OLD_rec c{};
		c.kind = OLD_CALL, c.color = col, c.alpha = 1.0f;
		c.x[0] = x + mnw.win_x, c.y[0] = y + mnw.win_y, c.value = r;
		std::strncpy(c.text, "framecircle", sizeof c.text - 1);
		OLD_recorder->push_back(c);
		return;
	}
	OGL_framecircle(col, x, y, r);
}
