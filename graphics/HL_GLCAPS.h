// What the OpenGL driver offers: the capability probe and its report in "Error.out", and the
// fixed state every drawing call assumes. Called once, right after the context exists.
#pragma once
#include <string>

using std::string;

struct ogl_caps {
	int found_opengl_12, found_clamp_SGI, found_clamp_ARB, found_mul_tex, found_env_add,
	    found_dis_fog, found_compress;
};

// 1 when the name occurs anywhere in the whole extension text (a prefix of a longer name counts).
int OGL_has_extension(const string& extensions, const char* name);
// 1 when the version text names OpenGL 1.2 or later ("1.2" ... "4.6 (Compatibility ...)").
int OGL_version_at_least_12(const string& version);
// The probe flags from the driver's version and extension texts.
ogl_caps OGL_scan_caps(const string& version, const string& extensions);
// 1 when the renderer text names one of the software renderers (llvmpipe, softpipe, swrast, the
// "Software Rasterizer"), in any case: they draw on the processor's cores.
int OGL_is_software_renderer(const string& renderer);
// The anisotropy the runway, road and rail textures are held to on that renderer: 1 on a
// software renderer, where filtering them at the driver's largest degree holds frames for
// seconds when they fill the view; 0 (no hold: the driver's largest) on every other.
float OGL_iso_cap_of_renderer(const string& renderer);
// Probes the driver, sets the capability globals, writes the report to xer, sets the fixed
// state and fetches the multitexture entry points.
void OGL_probe_and_report();
// The fixed OpenGL state (blend function, alpha test, fog mode, culling ...).
void OGL_fixed_state();
