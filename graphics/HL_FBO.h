// The driver's framebuffer object calls, looked up once for every drawing that keeps pixels of
// its own (the panel foot's copy, the kept displays, the half-size clouds).
#pragma once
#include "platform/sys_gl.h"

struct OGL_fb_calls {
	int offered;  // framebuffer objects given: OpenGL 3 or the extension
	int flip_y;   // a framebuffer can keep its rows top first, as the window's are
	PFNGLGENFRAMEBUFFERSPROC gen_fb;
	PFNGLDELETEFRAMEBUFFERSPROC del_fb;
	PFNGLISFRAMEBUFFERPROC is_fb;
	PFNGLBINDFRAMEBUFFERPROC bind_fb;
	PFNGLFRAMEBUFFERTEXTURE2DPROC attach_tex;
	PFNGLGENRENDERBUFFERSPROC gen_rb;
	PFNGLDELETERENDERBUFFERSPROC del_rb;
	PFNGLBINDRENDERBUFFERPROC bind_rb;
	PFNGLRENDERBUFFERSTORAGEPROC storage;
	PFNGLFRAMEBUFFERRENDERBUFFERPROC attach_rb;
	PFNGLCHECKFRAMEBUFFERSTATUSPROC status;
	PFNGLBLITFRAMEBUFFERPROC blit;
	PFNGLFRAMEBUFFERPARAMETERIPROC param;
	PFNGLBLENDFUNCSEPARATEPROC blend_sep;
};

// Looked up at the first call, which needs the drawing context current; a call the driver
// lacks is null.
const OGL_fb_calls& OGL_framebuffer_calls();
