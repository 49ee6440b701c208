// The OpenGL capability probe, its report and the fixed state.
#include "graphics/HL_GLCAPS.h"

#include <cctype>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

// A null or empty name gives 0; without that test, find would report an empty name at position 0
// of any text.
int OGL_has_extension(const string& extensions, const char* name)
{
	// A plain search of the whole text, at every position up to the last: a name that begins
	// a longer extension name also counts (no regard to word boundaries).
	if (!name || !*name) return 0;
	return extensions.find(name) != string::npos;
}

// "major.minor" at the start of the text, vendor words after it ignored.
int OGL_version_at_least_12(const string& version)
{
	// At most six digits are read for each number, so neither can pass 999999 and overflow an int.
	size_t p = 0;
	int major = 0, minor = 0, digits = 0;
	while (p < version.size() && version[p] >= '0' && version[p] <= '9' && digits < 6)
		major = major * 10 + (version[p++] - '0'), digits++;
	// A text with no leading digit, or with no dot right after the major number, counts as older:
	// "4" alone gives 0.
	if (digits == 0 || p >= version.size() || version[p] != '.') return 0;
	p++;
	digits = 0;
	// The minor number is read whole, not as one digit: "1.10" gives 10 and passes, "1.1.0" gives
	// 1 and fails.
	while (p < version.size() && version[p] >= '0' && version[p] <= '9' && digits < 6)
		minor = minor * 10 + (version[p++] - '0'), digits++;
	if (digits == 0) return 0;
	return major > 1 || (major == 1 && minor >= 2);
}

// Works on the texts alone, without calling OpenGL, so it needs no context and can be run on any
// pair of strings. Where two extension names feed one flag, either is enough.
ogl_caps OGL_scan_caps(const string& version, const string& ext)
{
	ogl_caps c{};
	c.found_opengl_12 = OGL_version_at_least_12(version);
	c.found_clamp_SGI = OGL_has_extension(ext, "GL_SGI_texture_edge_clamp") ||
	                    OGL_has_extension(ext, "GL_SGIS_texture_edge_clamp");
	c.found_clamp_ARB = OGL_has_extension(ext, "GL_ARB_texture_edge_clamp") ||
	                    OGL_has_extension(ext, "GL_EXT_texture_edge_clamp");
	c.found_mul_tex = OGL_has_extension(ext, "GL_ARB_multitexture");
	c.found_env_add = OGL_has_extension(ext, "GL_ARB_texture_env_add") ||
	                  OGL_has_extension(ext, "GL_EXT_texture_env_add");
	c.found_dis_fog = OGL_has_extension(ext, "GL_NV_fog_distance");
	c.found_compress = OGL_has_extension(ext, "GL_ARB_texture_compression") ||
	                   OGL_has_extension(ext, "GL_EXT_texture_compression_s3tc");
	return c;
}

int OGL_is_software_renderer(const string& renderer)
{
	// Lowers a copy, as the names searched for are in lower case. The cast to unsigned char
	// matters: tolower is undefined for negative values, which a plain char above 127 may hold.
	string low(renderer);
	for (char& ch : low) ch = (char)std::tolower((unsigned char)ch);
	for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
		if (low.find(name) != string::npos) return 1;
	return 0;
}

float OGL_iso_cap_of_renderer(const string& renderer) { return OGL_is_software_renderer(renderer) ? 1.0f : 0.0f; }

// A driver text kept within the 500-character buffers of the report.
static string driver_text(GLenum which)
{
	// glGetString returns null when there is no context or on an error; that becomes an empty
	// text. strnlen reads no further than 499 characters.
	const char* s = (const char*)glGetString(which);
	if (!s) return "";
	return string(s, strnlen(s, 499));
}

void OGL_fixed_state()
{
	// OpenGL starts with a global ambient light of 0.2, which would brighten every lit surface;
	// zero leaves only the light the sources give.
	const GLfloat none[4] = {0, 0, 0, 0};
	glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
	// Rows of pixels are taken as tightly packed. With the default alignment of 4, an RGB row 3
	// pixels wide (9 bytes) would be read as 12 and the picture would skew.
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	// Sets the comparison only; the alpha test itself is not enabled here. Where it is on,
	// fragments with alpha 0 are dropped.
	glAlphaFunc(GL_GREATER, 0.0f);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	glDepthFunc(GL_LEQUAL);
	glFogi(GL_FOG_MODE, GL_LINEAR);
	glHint(GL_FOG_HINT, GL_FASTEST);
	// The reverse of OpenGL's default, so with back faces culled, shapes must be wound clockwise
	// as seen. Code that changes this through GLR_FrontFace has to put it back.
	glFrontFace(GL_CW);
	glCullFace(GL_BACK);
	glEnable(GL_CULL_FACE);
	glShadeModel(GL_SMOOTH);
	glEnable(GL_DITHER);
	glDisable(GL_INDEX_LOGIC_OP);
	glDisable(GL_STENCIL_TEST);
	glDisable(GL_TEXTURE_1D);
	glDisable(GL_NORMALIZE);
	glDisable(GL_SCISSOR_TEST);
	// The tracked properties are chosen before tracking is enabled; in the other order, the
	// current colour would at once be copied to the back material too, under the default mode.
	glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
	glEnable(GL_COLOR_MATERIAL);
}

void OGL_probe_and_report()
{
	string vendor = driver_text(GL_VENDOR);
	string renderer = driver_text(GL_RENDERER);
	string version = driver_text(GL_VERSION);
	// Read directly and not through driver_text, whose cut at 499 characters would lose most of a
	// long extension list and make the searches miss names.
	const char* e = (const char*)glGetString(GL_EXTENSIONS);
	string ext = e ? e : "";

	ogl_caps c = OGL_scan_caps(version, ext);
	// Any one of the three is enough for edge clamping, while additive texturing below needs both
	// of its extensions.
	tex_clamp_avail = c.found_opengl_12 || c.found_clamp_SGI || c.found_clamp_ARB;
	add_env_avail = c.found_mul_tex && c.found_env_add;
	dis_fog_avail = c.found_dis_fog;
	tex_comp_avail = c.found_compress;

	GLint units = 0;
	ren.num_tex_units = 0;
	glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
	ren.num_tex_units = units;
	// max_iso is written only when one of the extensions is present; otherwise it keeps the value
	// it had before.
	if (OGL_has_extension(ext, "GL_EXT_texture_filter_anisotropic") ||
	    OGL_has_extension(ext, "GL_ARB_texture_filter_anisotropic")) {
		GLfloat iso = 0.0f;
		glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &iso);
		ren.max_iso = iso;
	}
	ren.iso_cap = OGL_iso_cap_of_renderer(renderer);
	GLint max_size = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);

	xer << "OpenGL Situation:\n";
	xer << "OpenGL Vendor    :" << vendor << "\n";
	xer << "OpenGL Render    :" << renderer << "\n";
	xer << "OpenGL Version   :" << version << "\n";
	xer << "OpenGL Extensions:" << ext << "\n";
	xer << "found_opengl_12  :" << c.found_opengl_12 << "\n";
	xer << "found_clamp_SGI  :" << c.found_clamp_SGI << "\n";
	xer << "found_clamp_ARB  :" << c.found_clamp_ARB << "\n";
	xer << "found_mul_tex    :" << c.found_mul_tex << "\n";
	xer << "found_env_add    :" << c.found_env_add << "\n";
	xer << "found_dis_fog    :" << c.found_dis_fog << "\n";
	xer << "num_tex_units    :" << ren.num_tex_units << "\n";
	// The stream is shared, so its number format is saved and put back. In between, a max_iso of
	// 16 prints as 16.000000.
	std::ios::fmtflags f = xer.flags();
	std::streamsize prec = xer.precision();
	xer.setf(std::ios::fixed, std::ios::floatfield);
	xer.precision(6);
	xer << "max_iso_filtering:" << ren.max_iso << "\n";
	xer.flags(f);
	// Reported only when the cap really lowers something: cap 1 with a driver maximum of 16 prints
	// the line, while a cap of 0 or a maximum of 1 stays silent.
	if (ren.iso_cap > 0.0f && ren.iso_cap < ren.max_iso)
		xer << "Software renderer: runways, roads and rails filtered at anisotropy " << (int)ren.iso_cap
		    << ", not the driver's " << (int)ren.max_iso << "\n";
	xer.precision(prec);
	xer << "max texture size :" << max_size << "\n";
	xer.flush();

	// Compares the whole text, case included. The report has been flushed by now, so it is written
	// out before the alert appears.
	if (renderer == "GENERIC")
		MACIBM_alert(0,
		             "I can not find a 3-D accelerator card that can handle OpenGL that has correctly "
		             "installed drivers.",
		             "I will still let you run the simulator, but the frame rate will NOT allow for a "
		             "good simulation.",
		             "For you to fly realistically, you must use Volarin version Trevane, or get a 3-D "
		             "accelerator card that can handle OpenGL.",
		             "", 16);

	OGL_fixed_state();
	// A pointer is null when the driver lacks the call, so callers must test it first, as
	// GLR_MultiTexCoord2fv does.
	glMultiTexCoord2fARB_ptr = (vl_MultiTexCoord2f_fn)SYS_GLProcAddress("glMultiTexCoord2fARB");
	glMultiTexCoord2fvARB_ptr = (vl_MultiTexCoord2fv_fn)SYS_GLProcAddress("glMultiTexCoord2fvARB");
	glActiveTextureARB_ptr = (vl_ActiveTexture_fn)SYS_GLProcAddress("glActiveTextureARB");
}
