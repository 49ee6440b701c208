// The puffs' half-size buffer: a framebuffer of half the view's size with a colour texture and
// a depth buffer of the window's depth format. The scene's depth is copied in (each buffer
// pixel takes one of the four window pixels it stands for), the puffs are drawn there with
// their colour premultiplied by the alpha they add up to, and the result is laid over the
// window in one textured quad over the box the puffs cover.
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

// A texture name above the ids and past the runway means' names (graphics/HL_BITMAP.h).
const GLuint HALF_TEX = TEX_NAME_RWY_MEANS + 127;

struct half_buffer : OGL_fb_calls {
	int probed;  // entry points looked for
	int usable;  // framebuffer objects, blits and separate blending offered
	int broken;  // the driver refused the buffer or the copy once: not tried again
	GLuint fbo, depth;
	int w, h;          // the buffer's size
	GLenum depth_fmt;  // its depth format, the window's
	// While drawing into it: the window's viewport, the box (viewport pixels, even corners),
	// and the scissor as it was.
	int on;
	GLint vp[4];
	int box[4];
	GLboolean scissor_on;
	GLint scissor[4];
};
half_buffer hb;
int enabled = 1;
int used = 0;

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

// Makes (or re-sizes) the buffer for a w x h view; 0 when the driver refuses it.
int make(int w, int h, GLenum fmt)
{
	// A new context holds no framebuffer of ours: nothing else makes one.
	if (!hb.fbo || !hb.is_fb(hb.fbo)) {
		hb.gen_fb(1, &hb.fbo);
		hb.gen_rb(1, &hb.depth);
		hb.w = hb.h = 0;
	}
	if (hb.w == w && hb.h == h && hb.depth_fmt == fmt) return 1;
	hb.bind_fb(GL_FRAMEBUFFER, hb.fbo);
	OGL_bind((int)HALF_TEX, 0);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
	hb.attach_tex(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, HALF_TEX, 0);
	hb.bind_rb(GL_RENDERBUFFER, hb.depth);
	hb.storage(GL_RENDERBUFFER, fmt, w, h);
	hb.bind_rb(GL_RENDERBUFFER, 0);
	hb.attach_rb(GL_FRAMEBUFFER, fmt == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
	             GL_RENDERBUFFER, hb.depth);
	int ok = hb.status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
	hb.bind_fb(GL_FRAMEBUFFER, 0);
	if (!ok) return 0;
	hb.w = w, hb.h = h, hb.depth_fmt = fmt;
	return 1;
}

}  // namespace

void CLH_set_enabled(int on) { enabled = on != 0; }
int CLH_enabled() { return enabled; }
int CLH_used() { return used; }
float CLH_scale() { return hb.on ? 0.5f : 1.0f; }

int CLH_begin(int x0, int y0, int x1, int y1)
{
	hb.on = 0;
	used = 0;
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
	if (!make(w, h, fmt)) {
		hb.broken = 1;
		return 0;
	}
	int hx0 = x0 / 2, hy0 = y0 / 2, hx1 = (x1 + 1) / 2, hy1 = (y1 + 1) / 2;
	hb.box[0] = x0, hb.box[1] = y0, hb.box[2] = x1, hb.box[3] = y1;
	glDisable(GL_SCISSOR_TEST);
	hb.bind_fb(GL_DRAW_FRAMEBUFFER, hb.fbo);
	hb.blit(vp[0] + x0, vp[1] + y0, vp[0] + 2 * hx1, vp[1] + 2 * hy1, hx0, hy0, hx1, hy1, GL_DEPTH_BUFFER_BIT,
	        GL_NEAREST);
	if (glGetError() != GL_NO_ERROR) {
		// The driver will not copy the window's depth: the puffs go whole-size from now on.
		hb.bind_fb(GL_FRAMEBUFFER, 0);
		if (hb.scissor_on) glEnable(GL_SCISSOR_TEST);
		hb.broken = 1;
		return 0;
	}
	hb.bind_fb(GL_FRAMEBUFFER, hb.fbo);
	glViewport(0, 0, w, h);
	glEnable(GL_SCISSOR_TEST);
	glScissor(hx0, hy0, hx1 - hx0, hy1 - hy0);
	GLfloat clear[4];
	glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
	glClearColor(0, 0, 0, 0);
	glClear(GL_COLOR_BUFFER_BIT);
	glClearColor(clear[0], clear[1], clear[2], clear[3]);
	// Colour over colour as usual; the alpha adds up as coverage, so that the buffer holds the
	// puffs' colour times their coverage, ready to be laid over.
	hb.blend_sep(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	hb.on = used = 1;
	return 1;
}

void CLH_end()
{
	if (!hb.on) return;
	hb.on = 0;
	hb.bind_fb(GL_FRAMEBUFFER, 0);
	const GLint* vp = hb.vp;
	glViewport(vp[0], vp[1], vp[2], vp[3]);
	glScissor(hb.scissor[0], hb.scissor[1], hb.scissor[2], hb.scissor[3]);
	if (!hb.scissor_on) glDisable(GL_SCISSOR_TEST);
	glMatrixMode(GL_PROJECTION);
	glPushMatrix();
	glLoadIdentity();
	glOrtho(0.0, (double)vp[2], 0.0, (double)vp[3], -1.0, 1.0);
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glLoadIdentity();
	OGL_setstate(1, 1, 3, 5, 9, 11);
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	OGL_bind((int)HALF_TEX, 0);
	const float white[4] = {1, 1, 1, 1};
	FX_color_raw(white);
	// The buffer's w pixels stand for the viewport's width whole (an odd width rounds up).
	float sw = (float)vp[2], sh = (float)vp[3];
	float x0 = (float)hb.box[0], y0 = (float)hb.box[1], x1 = (float)hb.box[2], y1 = (float)hb.box[3];
	glBegin(GL_QUADS);
	glTexCoord2f(x0 / sw, y0 / sh), glVertex2f(x0, y0);
	glTexCoord2f(x0 / sw, y1 / sh), glVertex2f(x0, y1);
	glTexCoord2f(x1 / sw, y1 / sh), glVertex2f(x1, y1);
	glTexCoord2f(x1 / sw, y0 / sh), glVertex2f(x1, y0);
	glEnd();
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glMatrixMode(GL_PROJECTION);
	glPopMatrix();
	glMatrixMode(GL_MODELVIEW);
	glPopMatrix();
}
