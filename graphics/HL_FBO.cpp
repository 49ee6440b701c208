/*
 * Fills one static table of framebuffer entry points and hands the same reference to every caller.
 * The driver's version and extension texts decide the two capability flags, while each pointer
 * comes from a lookup by name.
 */
#include "graphics/HL_FBO.h"

#include <cstdlib>
#include <string>

#include "platform/sys_window.h"

const OGL_fb_calls& OGL_framebuffer_calls()
{
	static OGL_fb_calls f;
	static int looked = 0;
	if (looked) return f;
	// Set before the lookup and never cleared, so whatever the first call finds stays for the
	// whole run. Without a current context both texts would be null and offered would stay 0.
	looked = 1;
	const char* ext = (const char*)glGetString(GL_EXTENSIONS);
	const char* ver = (const char*)glGetString(GL_VERSION);
	std::string e = ext ? ext : "";
	// atoi stops at the dot: "4.6 ..." gives 4 and passes, "2.1 ..." needs the extension.
	f.offered = (ver && atoi(ver) >= 3) || e.find("GL_ARB_framebuffer_object") != std::string::npos;
	f.gen_fb = (PFNGLGENFRAMEBUFFERSPROC)SYS_GLProcAddress("glGenFramebuffers");
	f.del_fb = (PFNGLDELETEFRAMEBUFFERSPROC)SYS_GLProcAddress("glDeleteFramebuffers");
	f.is_fb = (PFNGLISFRAMEBUFFERPROC)SYS_GLProcAddress("glIsFramebuffer");
	f.bind_fb = (PFNGLBINDFRAMEBUFFERPROC)SYS_GLProcAddress("glBindFramebuffer");
	f.attach_tex = (PFNGLFRAMEBUFFERTEXTURE2DPROC)SYS_GLProcAddress("glFramebufferTexture2D");
	f.gen_rb = (PFNGLGENRENDERBUFFERSPROC)SYS_GLProcAddress("glGenRenderbuffers");
	f.del_rb = (PFNGLDELETERENDERBUFFERSPROC)SYS_GLProcAddress("glDeleteRenderbuffers");
	f.bind_rb = (PFNGLBINDRENDERBUFFERPROC)SYS_GLProcAddress("glBindRenderbuffer");
	f.storage = (PFNGLRENDERBUFFERSTORAGEPROC)SYS_GLProcAddress("glRenderbufferStorage");
	f.attach_rb = (PFNGLFRAMEBUFFERRENDERBUFFERPROC)SYS_GLProcAddress("glFramebufferRenderbuffer");
	f.status = (PFNGLCHECKFRAMEBUFFERSTATUSPROC)SYS_GLProcAddress("glCheckFramebufferStatus");
	f.blit = (PFNGLBLITFRAMEBUFFERPROC)SYS_GLProcAddress("glBlitFramebuffer");
	f.param = (PFNGLFRAMEBUFFERPARAMETERIPROC)SYS_GLProcAddress("glFramebufferParameteri");
	f.blend_sep = (PFNGLBLENDFUNCSEPARATEPROC)SYS_GLProcAddress("glBlendFuncSeparate");
	// Needs the entry point and the extension name together, since a driver may return an address
	// for a call it does not support.
	f.flip_y = f.param && e.find("GL_MESA_framebuffer_flip_y") != std::string::npos;
	return f;
}
