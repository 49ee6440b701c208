// The puffs' half-size buffer: a framebuffer of half the view's size with a colour texture and
// a depth buffer of the window's depth format. The scene's depth is copied in (each buffer
// pixel takes one of the four window pixels it stands for), the puffs are drawn there with
// their colour premultiplied by the alpha they add up to, and the result is laid over the
// window in one textured quad over the box the puffs cover. The far puffs go first into a
// buffer of a quarter of the view's size alike (its depth taken from the half-size one), which
// is then laid into the half-size buffer before the nearer puffs are drawn over it.
#include "render/cloud_half.h"

#include <cstdlib>
#include <string>

#include "graphics/HL_BITMAP.h"
#include "graphics/HL_FBO.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"
#include "render/fx_draw.h"

namespace {

// Texture names above the ids and past the runway means' names (graphics/HL_BITMAP.h).
const GLuint HALF_TEX = TEX_NAME_RWY_MEANS + 127;
const GLuint FAR_TEX = TEX_NAME_RWY_MEANS + 128;

// One buffer: a framebuffer with a colour texture and a depth buffer.
struct buffer {
	GLuint tex;
	GLuint fbo, depth;
	int w, h;          // its size
	GLenum depth_fmt;  // its depth format, the window's
};

struct half_buffer : OGL_fb_calls {
	int probed;  // entry points looked for
	int usable;  // framebuffer objects, blits and separate blending offered
	int broken;  // the driver refused the buffer or the copy once: not tried again
	buffer half{HALF_TEX, 0, 0, 0, 0, 0}, far{FAR_TEX, 0, 0, 0, 0, 0};
	// While drawing into it: the window's viewport, the box (viewport pixels, even corners),
	// and the scissor as it was; while drawing into the quarter-size one, its box (viewport
	// pixels, corners a multiple of four).
	int on, far_on;
	GLint vp[4];
	int box[4], far_box[4];
	GLboolean scissor_on;
	GLint scissor[4];
	int far_broken;  // the quarter-size buffer was refused once
};
half_buffer hb;
int enabled = 1, far_enabled = 1;
int used = 0, far_used = 0;

void probe()
{
	hb.probed = 1;
	static_cast<OGL_fb_calls&>(hb) = OGL_framebuffer_calls();
	int fbo = hb.offered;
	hb.usable = fbo && hb.gen_fb && hb.is_fb && hb.bind_fb && hb.attach_tex && hb.gen_rb && hb.bind_rb && hb.storage &&
	            hb.attach_rb && hb.status && hb.blit && hb.blend_sep;
}

// The window's depth format, for a copy of its depth (the copy asks for the same format); 0 for
// one without a matching sized format.
GLenum window_depth_format()
{
	GLint d = 0, s = 0;
	glGetIntegerv(GL_DEPTH_BITS, &d);
	glGetIntegerv(GL_STENCIL_BITS, &s);
	if (d == 24 && s == 8) return GL_DEPTH24_STENCIL8;
	if (s != 0) return 0;
	if (d == 16) return GL_DEPTH_COMPONENT16;
	if (d == 24) return GL_DEPTH_COMPONENT24;
	if (d == 32) return GL_DEPTH_COMPONENT32;
	return 0;
}

// The window as the puffs find it: its back buffer drawn and read, one sample a pixel.
int window_plain()
{
	GLint draw_fb = -1, read_fb = -1, samples = -1;
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fb);
	glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fb);
	glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
	return draw_fb == 0 && read_fb == 0 && samples == 0;
}

// Makes (or re-sizes) buffer b at w x h; 0 when the driver refuses it.
int make(buffer& b, int w, int h, GLenum fmt)
{
	// A new context holds no framebuffer of ours: nothing else makes one.
	if (!b.fbo || !hb.is_fb(b.fbo)) {
		hb.gen_fb(1, &b.fbo);
		hb.gen_rb(1, &b.depth);
		b.w = b.h = 0;
	}
	if (b.w == w && b.h == h && b.depth_fmt == fmt) return 1;
	hb.bind_fb(GL_FRAMEBUFFER, b.fbo);
	OGL_bind((int)b.tex, 0);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
	hb.attach_tex(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.tex, 0);
	hb.bind_rb(GL_RENDERBUFFER, b.depth);
	hb.storage(GL_RENDERBUFFER, fmt, w, h);
	hb.bind_rb(GL_RENDERBUFFER, 0);
	hb.attach_rb(GL_FRAMEBUFFER, fmt == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
	             GL_RENDERBUFFER, b.depth);
	int ok = hb.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	hb.bind_fb(GL_FRAMEBUFFER, 0);
	if (!ok) return 0;
	b.w = w, b.h = h, b.depth_fmt = fmt;
	return 1;
}

// Clears the colour of buffer b (bound) over the box x0, y0 to x1, y1 of its pixels and one
// pixel round it: the buffer is laid over with filtering, which reads half a pixel beyond the box.
void clear_colour(const buffer& b, int x0, int y0, int x1, int y1)
{
	x0 = x0 > 0 ? x0 - 1 : 0, y0 = y0 > 0 ? y0 - 1 : 0;
	x1 = x1 < b.w ? x1 + 1 : b.w, y1 = y1 < b.h ? y1 + 1 : b.h;
	glScissor(x0, y0, x1 - x0, y1 - y0);
	GLfloat clear[4];
	glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
	glClearColor(0, 0, 0, 0);
	glClear(GL_COLOR_BUFFER_BIT);
	glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

// Draws texture tex over the box x0, y0 to x1, y1 of the view, vw x vh pixels, the texture
// standing for tw x th of them from its corner; the blending as set.
void lay_over(GLuint tex, float vw, float vh, float tw, float th, float x0, float y0, float x1, float y1)
{
	glMatrixMode(GL_PROJECTION);
	glPushMatrix();
	glLoadIdentity();
	glOrtho(0.0, (double)vw, 0.0, (double)vh, -1.0, 1.0);
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glLoadIdentity();
	OGL_bind((int)tex, 0);
	const float white[4] = {1, 1, 1, 1};
	FX_color_raw(white);
	glBegin(GL_QUADS);
	glTexCoord2f(x0 / tw, y0 / th), glVertex2f(x0, y0);
	glTexCoord2f(x0 / tw, y1 / th), glVertex2f(x0, y1);
	glTexCoord2f(x1 / tw, y1 / th), glVertex2f(x1, y1);
	glTexCoord2f(x1 / tw, y0 / th), glVertex2f(x1, y0);
	glEnd();
	glMatrixMode(GL_PROJECTION);
	glPopMatrix();
	glMatrixMode(GL_MODELVIEW);
	glPopMatrix();
}

}  // namespace

void CLH_set_enabled(int on) { enabled = on != 0; }
int CLH_enabled() { return enabled; }
void CLH_set_far_enabled(int on) { far_enabled = on != 0; }
int CLH_used() { return used; }
int CLH_far_used() { return far_used; }
float CLH_scale() { return hb.far_on ? 0.25f : hb.on ? 0.5f : 1.0f; }

int CLH_begin(int x0, int y0, int x1, int y1)
{
	hb.on = hb.far_on = 0;
	used = far_used = 0;
	if (!enabled || hb.broken) return 0;
	if (!hb.probed) probe();
	if (!hb.usable || !window_plain()) return 0;
	GLenum fmt = window_depth_format();
	if (!fmt) return 0;
	glGetIntegerv(GL_VIEWPORT, hb.vp);
	const GLint* vp = hb.vp;
	if (vp[2] < 2 || vp[3] < 2 || vp[2] > 16384 || vp[3] > 16384) return 0;
	// Even corners, so that each buffer pixel stands for two by two window pixels.
	x0 = x0 < 0 ? 0 : x0 & ~1, y0 = y0 < 0 ? 0 : y0 & ~1;
	x1 = x1 > vp[2] ? vp[2] : x1, y1 = y1 > vp[3] ? vp[3] : y1;
	hb.scissor_on = glIsEnabled(GL_SCISSOR_TEST);
	glGetIntegerv(GL_SCISSOR_BOX, hb.scissor);
	if (hb.scissor_on) {
		// The scissor keeps the world above the panel: nothing below it is drawn.
		int sx0 = hb.scissor[0] - vp[0], sy0 = hb.scissor[1] - vp[1];
		int sx1 = sx0 + hb.scissor[2], sy1 = sy0 + hb.scissor[3];
		if (x0 < (sx0 & ~1)) x0 = sx0 & ~1;
		if (y0 < (sy0 & ~1)) y0 = sy0 & ~1;
		if (x1 > sx1) x1 = sx1;
		if (y1 > sy1) y1 = sy1;
	}
	if (x1 <= x0 || y1 <= y0) return 0;
	while (glGetError() != GL_NO_ERROR) {
	}
	int w = (vp[2] + 1) / 2, h = (vp[3] + 1) / 2;
	if (!make(hb.half, w, h, fmt)) {
		hb.broken = 1;
		return 0;
	}
	int hx0 = x0 / 2, hy0 = y0 / 2, hx1 = (x1 + 1) / 2, hy1 = (y1 + 1) / 2;
	hb.box[0] = x0, hb.box[1] = y0, hb.box[2] = x1, hb.box[3] = y1;
	glDisable(GL_SCISSOR_TEST);
	hb.bind_fb(GL_DRAW_FRAMEBUFFER, hb.half.fbo);
	hb.blit(vp[0] + x0, vp[1] + y0, vp[0] + 2 * hx1, vp[1] + 2 * hy1, hx0, hy0, hx1, hy1, GL_DEPTH_BUFFER_BIT,
	        GL_NEAREST);
	if (glGetError() != GL_NO_ERROR) {
		// The driver will not copy the window's depth: the puffs go whole-size from now on.
		hb.bind_fb(GL_FRAMEBUFFER, 0);
		if (hb.scissor_on) glEnable(GL_SCISSOR_TEST);
		hb.broken = 1;
		return 0;
	}
	hb.bind_fb(GL_FRAMEBUFFER, hb.half.fbo);
	glViewport(0, 0, w, h);
	glEnable(GL_SCISSOR_TEST);
	clear_colour(hb.half, hx0, hy0, hx1, hy1);
	glScissor(hx0, hy0, hx1 - hx0, hy1 - hy0);
	// Colour over colour as usual; the alpha adds up as coverage, so that the buffer holds the
	// puffs' colour times their coverage, ready to be laid over.
	hb.blend_sep(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	hb.on = used = 1;
	return 1;
}

int CLH_far_begin(int x0, int y0, int x1, int y1)
{
	if (!hb.on || hb.far_on || !far_enabled || hb.far_broken) return 0;
	// Corners a multiple of four, so that each buffer pixel stands for two by two of the
	// half-size one; within the half-size box, where the puffs are drawn at all.
	x0 = x0 & ~3, y0 = y0 & ~3;
	if (x0 < hb.box[0]) x0 = hb.box[0] & ~3;
	if (y0 < hb.box[1]) y0 = hb.box[1] & ~3;
	if (x1 > hb.box[2]) x1 = hb.box[2];
	if (y1 > hb.box[3]) y1 = hb.box[3];
	if (x1 <= x0 || y1 <= y0) return 0;
	const GLint* vp = hb.vp;
	int w = (vp[2] + 3) / 4, h = (vp[3] + 3) / 4;
	while (glGetError() != GL_NO_ERROR) {
	}
	if (!make(hb.far, w, h, hb.half.depth_fmt)) {
		hb.far_broken = 1;
		hb.bind_fb(GL_FRAMEBUFFER, hb.half.fbo);
		return 0;
	}
	int qx0 = x0 / 4, qy0 = y0 / 4, qx1 = (x1 + 3) / 4, qy1 = (y1 + 3) / 4;
	if (qx1 > w) qx1 = w;
	if (qy1 > h) qy1 = h;
	// The half-size buffer's depth (the scene's and the solid cores'), one of each four.
	glDisable(GL_SCISSOR_TEST);
	hb.bind_fb(GL_READ_FRAMEBUFFER, hb.half.fbo);
	hb.bind_fb(GL_DRAW_FRAMEBUFFER, hb.far.fbo);
	hb.blit(2 * qx0, 2 * qy0, 2 * qx1, 2 * qy1, qx0, qy0, qx1, qy1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
	if (glGetError() != GL_NO_ERROR) {
		hb.far_broken = 1;
		hb.bind_fb(GL_FRAMEBUFFER, hb.half.fbo);
		glEnable(GL_SCISSOR_TEST);
		return 0;
	}
	hb.bind_fb(GL_FRAMEBUFFER, hb.far.fbo);
	glViewport(0, 0, w, h);
	glEnable(GL_SCISSOR_TEST);
	clear_colour(hb.far, qx0, qy0, qx1, qy1);
	glScissor(qx0, qy0, qx1 - qx0, qy1 - qy0);
	hb.far_box[0] = 4 * qx0, hb.far_box[1] = 4 * qy0, hb.far_box[2] = 4 * qx1, hb.far_box[3] = 4 * qy1;
	hb.far_on = far_used = 1;
	return 1;
}

void CLH_far_end()
{
	if (!hb.far_on) return;
	hb.far_on = 0;
	// Into the half-size buffer, as it is laid over the window: the half-size buffer holds
	// nothing yet, so it takes the far puffs as drawn, and the nearer ones go over them.
	hb.bind_fb(GL_FRAMEBUFFER, hb.half.fbo);
	int hx0 = hb.box[0] / 2, hy0 = hb.box[1] / 2, hx1 = (hb.box[2] + 1) / 2, hy1 = (hb.box[3] + 1) / 2;
	glViewport(0, 0, hb.half.w, hb.half.h);
	glScissor(hx0, hy0, hx1 - hx0, hy1 - hy0);
	OGL_setstate(1, 1, 3, 5, 9, 11);
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	// Each of its pixels stands for two by two of the half-size buffer's.
	lay_over(FAR_TEX, (float)hb.half.w, (float)hb.half.h, 2.0f * (float)hb.far.w, 2.0f * (float)hb.far.h,
	         0.5f * (float)hb.far_box[0], 0.5f * (float)hb.far_box[1], 0.5f * (float)hb.far_box[2],
	         0.5f * (float)hb.far_box[3]);
	hb.blend_sep(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void CLH_end()
{
	if (!hb.on) return;
	if (hb.far_on) CLH_far_end();
	hb.on = 0;
	hb.bind_fb(GL_FRAMEBUFFER, 0);
	const GLint* vp = hb.vp;
	glViewport(vp[0], vp[1], vp[2], vp[3]);
	glScissor(hb.scissor[0], hb.scissor[1], hb.scissor[2], hb.scissor[3]);
	if (!hb.scissor_on) glDisable(GL_SCISSOR_TEST);
	OGL_setstate(1, 1, 3, 5, 9, 11);
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	// The buffer's w pixels stand for the viewport's width whole (an odd width rounds up).
	lay_over(HALF_TEX, (float)vp[2], (float)vp[3], (float)vp[2], (float)vp[3], (float)hb.box[0], (float)hb.box[1],
	         (float)hb.box[2], (float)hb.box[3]);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
