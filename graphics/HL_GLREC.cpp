// The recording layer of the aircraft drawing's immediate-mode calls.
#include "graphics/HL_GLREC.h"

#include <cmath>
#include <cstring>

#include "framework/hl_types.h"
#include "platform/sys_gl.h"

namespace {

// Element (row, column) is m[column * 4 + row], which puts the translation in m[12], m[13] and
// m[14].
struct mat4 {
	float m[16];  // column-major, as OpenGL keeps it
};

// The starting normal and colour are OpenGL's own initial ones, and front_cw 1 matches
// OGL_fixed_state. The stack is empty until GLR_record_start, so its top may be read only after
// that.
struct rec_state {
	int on = 0;
	int prim = 0;
	int batch = 0;
	float n[3] = {0, 0, 1};
	float st[4][2] = {};
	float rgba[4] = {1, 1, 1, 1};
	int front_cw = 1;
	std::vector<mat4> stack;
	std::vector<glr_item> items;
};

rec_state rec;

mat4 identity()
{
	mat4 r;
	memset(r.m, 0, sizeof r.m);
	r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
	return r;
}

// a = a * b: b applies first to the vertices, as glMultMatrix does.
void mult(mat4& a, const mat4& b)
{
	// Built in a separate matrix because each element needs the old values of a.
	mat4 r;
	for (int c = 0; c < 4; c++)
		for (int row = 0; row < 4; row++) {
			float s = 0.0f;
			for (int k = 0; k < 4; k++) s += a.m[k * 4 + row] * b.m[c * 4 + k];
			r.m[c * 4 + row] = s;
		}
	a = r;
}

// Takes a snapshot of the current attributes, so later changes leave kept items alone. The
// positions stay zero until place fills them.
void keep(int kind)
{
	glr_item it;
	memset(&it, 0, sizeof it);
	it.kind = kind;
	it.prim = rec.prim;
	it.batch = rec.batch;
	memcpy(it.n, rec.n, sizeof it.n);
	memcpy(it.st, rec.st, sizeof it.st);
	memcpy(it.rgba, rec.rgba, sizeof it.rgba);
	it.front_cw = rec.front_cw;
	rec.items.push_back(it);
}

}  // namespace

static void place(glr_item& it, float x, float y, float z);

void GLR_record_start()
{
	// Replacing the whole state also resets the normal, colour and texture coordinates, while
	// OpenGL keeps its own. Values set before the start are therefore not in the recording and
	// must be sent again.
	rec = rec_state();
	rec.on = 1;
	rec.stack.push_back(identity());
}

void GLR_record_stop()
{
	rec.on = 0;
}

const std::vector<glr_item>& GLR_items()
{
	return rec.items;
}

std::vector<glr_item> GLR_vertices()
{
	std::vector<glr_item> v;
	for (const glr_item& it : rec.items)
		if (it.kind == GLR_VERTEX) v.push_back(it);
	return v;
}

void GLR_Begin(int prim)
{
	glBegin((GLenum)prim);
	if (!rec.on) return;
	rec.prim = prim;
	// Raised before the item is kept, so the first batch is number 1.
	rec.batch++;
	keep(GLR_BEGIN);
}

void GLR_End()
{
	glEnd();
	if (!rec.on) return;
	// Kept before prim is cleared, so the end item still carries its primitive.
	keep(GLR_END);
	rec.prim = 0;
}

void GLR_Vertex3f(float x, float y, float z)
{
	glVertex3f(x, y, z);
	if (!rec.on) return;
	keep(GLR_VERTEX);
	place(rec.items.back(), x, y, z);
}

static void place(glr_item& it, float x, float y, float z)
{
	it.xyz[0] = x;
	it.xyz[1] = y;
	it.xyz[2] = z;
	const mat4& m = rec.stack.back();
	// Affine transform with no division by w: after GLR_Translatef(1, 2, 3) on the identity, the
	// vertex (1, 0, 0) lands on (2, 2, 3).
	for (int r = 0; r < 3; r++) it.at[r] = m.m[r] * x + m.m[4 + r] * y + m.m[8 + r] * z + m.m[12 + r];
}

void GLR_Mark(int tag, float x, float y, float z)
{
	if (!rec.on) return;
	keep(GLR_MARK);
	// The tag replaces the primitive that keep stored; batch remains that of the latest GLR_Begin.
	rec.items.back().prim = tag;
	place(rec.items.back(), x, y, z);
}

void GLR_Vertex3fv(const float* v)
{
	GLR_Vertex3f(v[0], v[1], v[2]);
}

void GLR_Normal3f(float x, float y, float z)
{
	glNormal3f(x, y, z);
	rec.n[0] = x;
	rec.n[1] = y;
	rec.n[2] = z;
}

void GLR_Normal3fv(const float* n)
{
	GLR_Normal3f(n[0], n[1], n[2]);
}

void GLR_TexCoord2f(float s, float t)
{
	glTexCoord2f(s, t);
	rec.st[0][0] = s;
	rec.st[0][1] = t;
}

void GLR_TexCoord2fv(const float* st)
{
	GLR_TexCoord2f(st[0], st[1]);
}

void GLR_MultiTexCoord2fv(int unit, const float* st)
{
	// Keeps the index inside rec.st, which has four units. The coordinate is recorded even when
	// the driver has no multitexture call.
	if (unit < 0 || unit > 3) return;
	if (glMultiTexCoord2fvARB_ptr) glMultiTexCoord2fvARB_ptr(GL_TEXTURE0_ARB + (unsigned)unit, st);
	rec.st[unit][0] = st[0];
	rec.st[unit][1] = st[1];
}

void OGL_multi_stv(const float st[2])
{
	// One unit goes through plain glTexCoord2f, which works without the multitexture entry points.
	if (num_texes == 1) {
		GLR_TexCoord2fv(st);
		return;
	}
	if (num_texes < 2 || num_texes > 4) return;
	for (int u = 0; u < num_texes; u++) GLR_MultiTexCoord2fv(u, st);
}

void OGL_multi_st(float s, float t)
{
	const float st[2] = {s, t};
	OGL_multi_stv(st);
}

void GLR_PushMatrix()
{
	glPushMatrix();
	if (rec.on) rec.stack.push_back(rec.stack.back());
}

void GLR_PopMatrix()
{
	glPopMatrix();
	// The bottom matrix is never popped, so an extra pop during a recording cannot leave the stack
	// empty for place or mult.
	if (rec.on && rec.stack.size() > 1) rec.stack.pop_back();
}

void GLR_Translatef(float x, float y, float z)
{
	glTranslatef(x, y, z);
	if (!rec.on) return;
	mat4 t = identity();
	t.m[12] = x;
	t.m[13] = y;
	t.m[14] = z;
	// Multiplied on the right, so the latest call acts on the vertex first: translate then rotate
	// turns a shape about its own origin and then moves it.
	mult(rec.stack.back(), t);
}

void GLR_Rotatef(float deg, float x, float y, float z)
{
	glRotatef(deg, x, y, z);
	if (!rec.on) return;
	// The axis is brought to unit length, as glRotatef does. A zero axis has no direction and
	// leaves the recorded matrix unchanged.
	double len = std::sqrt((double)x * x + (double)y * y + (double)z * z);
	if (len == 0.0) return;
	double ux = x / len, uy = y / len, uz = z / len;
	double a = deg * M_PI / 180.0, c = std::cos(a), s = std::sin(a), C = 1.0 - c;
	// For 90 degrees about z, c is 0 and s is 1, so m[1] is 1 and m[4] is -1: (1, 0, 0) lands on
	// (0, 1, 0).
	mat4 r = identity();
	r.m[0] = (float)(ux * ux * C + c);
	r.m[1] = (float)(uy * ux * C + uz * s);
	r.m[2] = (float)(ux * uz * C - uy * s);
	r.m[4] = (float)(ux * uy * C - uz * s);
	r.m[5] = (float)(uy * uy * C + c);
	r.m[6] = (float)(uy * uz * C + ux * s);
	r.m[8] = (float)(ux * uz * C + uy * s);
	r.m[9] = (float)(uy * uz * C - ux * s);
	r.m[10] = (float)(uz * uz * C + c);
	mult(rec.stack.back(), r);
}

void GLR_FrontFace(int cw)
{
	glFrontFace(cw ? GL_CW : GL_CCW);
	rec.front_cw = cw;
}

void GLR_Cull(int on)
{
	if (on)
		glEnable(GL_CULL_FACE);
	else
		glDisable(GL_CULL_FACE);
}

void GLR_Color4fv(const float rgba[4])
{
	glColor4fv(rgba);
	memcpy(rec.rgba, rgba, sizeof rec.rgba);
}

// ---- Texts ------------------------------------------------------------------------------

static std::vector<glr_text> g_texts;
static std::vector<glr_frame> g_frames;
static int g_text_on = 0;

// Both lists are cleared together because each frame's texts_before counts entries of g_texts.
void GLR_text_record_start()
{
	g_texts.clear();
	g_frames.clear();
	g_text_on = 1;
}

void GLR_text_record_stop() { g_text_on = 0; }

int GLR_text_recording() { return g_text_on; }

void GLR_text_keep(const glr_text& t)
{
	if (g_text_on) g_texts.push_back(t);
}

const std::vector<glr_text>& GLR_texts() { return g_texts; }

// With win_x 200, an x of 10 is stored as 210. The current number of texts gives the drawing
// order: if 3 are kept, texts 0 to 2 came before this frame and text 3 onwards after it.
void GLR_frame_keep(int kind, float x, float y, float dx, float dy, float edge)
{
	if (!g_text_on) return;
	// The texts' cells are placed in window units shifted by the window's corner.
	g_frames.push_back({kind, {x + mnw.win_x, y + mnw.win_y, dx, dy}, edge, g_texts.size()});
}

const std::vector<glr_frame>& GLR_frames() { return g_frames; }
