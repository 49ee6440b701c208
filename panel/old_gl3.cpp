// The legacy synthetic views' 3-D calls: OpenGL, or the recording tests read.
#include "panel/old_gl3.h"

#include <GL/gl.h>

#include "graphics/HL_GRAPH.h"

// Sends each 3-D call of the panel one of two ways, chosen by OLD_recorder3 at the moment of the
// call. While it points at a vector, the call appends one OLD_rec3 and returns before any drawing;
// while it is null, the call goes on to OpenGL, the OGL_ kit or the runway hook. The vector
// belongs to whoever sets the pointer: nothing here creates, clears or frees it.
std::vector<OLD_rec3>* OLD_recorder3 = nullptr;
void (*OLD_runway_plot)(int, int, int, int) = nullptr;

namespace {

// The new record starts zeroed, so slots an operation does not fill read as 0. The reference
// points into the vector and may dangle after the next push_back, so fill it before recording
// again.
OLD_rec3& rec(int op)
{
	OLD_recorder3->push_back(OLD_rec3{});
	OLD_rec3& r = OLD_recorder3->back();
	r.op = op;
	return r;
}

void rec_v(int op, float a, float b, float c, float d = 0)
{
	OLD_rec3& r = rec(op);
	r.v[0] = a, r.v[1] = b, r.v[2] = c, r.v[3] = d;
}

}  // namespace

void OLD3_begin(int prim)
{
	if (OLD_recorder3) {
		rec(OLD3_BEGIN).n[0] = prim;
		return;
	}
	// Any value other than the first two draws a triangle strip, while a recording keeps the
	// number as passed.
	glBegin(prim == OLD3_LINES ? GL_LINES : prim == OLD3_QUAD_STRIP ? GL_QUAD_STRIP : GL_TRIANGLE_STRIP);
}

void OLD3_end()
{
	if (OLD_recorder3) {
		rec(OLD3_END);
		return;
	}
	glEnd();
}

void OLD3_vertex(float x, float y, float z)
{
	if (OLD_recorder3) return rec_v(OLD3_VERTEX, x, y, z);
	glVertex3f(x, y, z);
}

void OLD3_normal(const float n[3])
{
	if (OLD_recorder3) return rec_v(OLD3_NORMAL, n[0], n[1], n[2]);
	glNormal3fv(n);
}

void OLD3_texcoord(float s, float t)
{
	if (OLD_recorder3) return rec_v(OLD3_TEXCOORD, s, t, 0);
	glTexCoord2f(s, t);
}

void OLD3_rotate(float deg, float x, float y, float z)
{
	if (OLD_recorder3) return rec_v(OLD3_ROTATE, deg, x, y, z);
	// Selecting the matrix first keeps the rotation off the projection; modelview stays selected
	// afterwards.
	glMatrixMode(GL_MODELVIEW);
	glRotatef(deg, x, y, z);
}

void OLD3_translate(float x, float y, float z)
{
	if (OLD_recorder3) return rec_v(OLD3_TRANSLATE, x, y, z);
	glMatrixMode(GL_MODELVIEW);
	glTranslatef(x, y, z);
}

void OLD3_depth_func(int func)
{
	if (OLD_recorder3) {
		rec(OLD3_DEPTH_FUNC).n[0] = func;
		return;
	}
	glDepthFunc(func == OLD3_ALWAYS ? GL_ALWAYS : GL_LEQUAL);
}

void OLD3_fog(const float rgba[4], float start, float end)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_FOG);
		for (int k = 0; k < 4; k++) r.v[k] = rgba[k];
		r.v[4] = start, r.v[5] = end;
		return;
	}
	glFogfv(GL_FOG_COLOR, rgba);
	glFogf(GL_FOG_START, start);
	glFogf(GL_FOG_END, end);
}

void OLD3_light0(const float amb[4], const float dif[4], const float pos[4])
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_LIGHT0);
		// Ambient takes v[0..3], diffuse v[4..7] and position v[8..11], which fills v exactly.
		for (int k = 0; k < 4; k++) r.v[k] = amb[k], r.v[4 + k] = dif[k], r.v[8 + k] = pos[k];
		return;
	}
	glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
	glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
	// OpenGL transforms the position by the modelview matrix current now, so only rotations and
	// translations issued earlier move the light.
	glLightfv(GL_LIGHT0, GL_POSITION, pos);
}

void OLD3_setstate(int fog, int tex, int lit, int al, int deR, int deW)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_STATE);
		r.n[0] = fog, r.n[1] = tex, r.n[2] = lit, r.n[3] = al, r.n[4] = deR, r.n[5] = deW;
		return;
	}
	OGL_setstate(fog, tex, lit, al, deR, deW);
}

void OLD3_viewport(int dims, float rx1, float ry1, float rx2, float ry2, float px1, float py1, float px2,
                   float py2, float near_clip, float far_clip, float aspect)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_VIEWPORT);
		r.n[0] = dims;
		const float v[11] = {rx1, ry1, rx2, ry2, px1, py1, px2, py2, near_clip, far_clip, aspect};
		for (int k = 0; k < 11; k++) r.v[k] = v[k];
		return;
	}
	OGL_viewport(dims, rx1, ry1, rx2, ry2, px1, py1, px2, py2, near_clip, far_clip, aspect);
}

void OLD3_bind(int tex, int unit)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_BIND);
		r.n[0] = tex, r.n[1] = unit;
		return;
	}
	OGL_bind(tex, unit);
}

void OLD3_poly_offset(int amount)
{
	if (OLD_recorder3) {
		rec(OLD3_OFFSET).n[0] = amount;
		return;
	}
	OGL_poly_offset(amount);
}

void OLD3_color_index(int index, float a)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_COLOR);
		r.n[0] = index;
		OGL_index_rgba(index, a, r.v);
		// Set after the kit call, in the slot behind the four colour components.
		r.v[4] = a;
		return;
	}
	OGL_setcolorINDEX(index, a);
}

void OLD3_color_rgba(float r, float g, float b, float a, int is_light)
{
	if (OLD_recorder3) {
		OLD_rec3& q = rec(OLD3_COLOR);
		// Both colour calls record OLD3_COLOR; -1 here marks one given by components instead of an
		// index.
		q.n[0] = -1;
		OGL_rgba_color(r, g, b, a, is_light, q.v);
		return;
	}
	OGL_setcolorRGBA(r, g, b, a, is_light);
}

void OLD3_runway(int apt_wrl, int rwy_wrl, int rwy_geo, int real)
{
	if (OLD_recorder3) {
		OLD_rec3& r = rec(OLD3_RUNWAY);
		r.n[0] = apt_wrl, r.n[1] = rwy_wrl, r.n[2] = rwy_geo, r.n[3] = real;
		return;
	}
	// With no hook set, nothing is drawn, though a recording still notes the call.
	if (OLD_runway_plot) OLD_runway_plot(apt_wrl, rwy_wrl, rwy_geo, real);
}
