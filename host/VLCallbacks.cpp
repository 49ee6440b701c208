// The host callback table, the aircraft, command, system, menu and flight callbacks, and the
// callbacks whose services are not built yet: each of those answers "nothing found, nothing
// done" and writes nothing, so a manager that calls them sees an empty simulator rather than
// stale memory. A plug-in's arguments are checked before they index, size or reach an alert.
#include "host/VLCallbacks.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "aircraft/ACF_paint.h"
#include "aircraft/INITPLN.h"
#include "control/INITFLT.h"
#include "control/SIM_MENU.h"
#include "devices/HL_JOY.h"
#include "devices/HL_SPEECH.h"
#include "flight/DEF_angles.h"
#include "framework/hl_alert.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "host/VLDataRefs.h"
#include "panel/old_text.h"
#include "render/plane_draw.h"
#include "platform/sys_gl.h"
#include "shell/hl_shell.h"
#include "world/REGION.h"

// The layout the manager relies on: a header of two 32-bit words, then slot n at byte 8n.
static_assert(sizeof(void (*)()) == 8, "the table layout assumes 64-bit function addresses");
static_assert(sizeof(VLHMHooks) == 8 + 8 * VLHM_HOOKS_SLOTS);
#define VL_SLOT_AT(field, n) static_assert(offsetof(VLHMHooks, field) == 8 * (n), #field)
VL_SLOT_AT(VLHMGetScreenSize_f, 1);
VL_SLOT_AT(VLHMGetMouseLocation_f, 2);
VL_SLOT_AT(VLHMSetGraphicsState_f, 3);
VL_SLOT_AT(VLHMBindTexture2d_f, 4);
VL_SLOT_AT(VLHMGenerateTextureIDs_f, 5);
VL_SLOT_AT(VLHMGetTexture_f, 6);
VL_SLOT_AT(VLHMWorldToLocal_f, 7);
VL_SLOT_AT(VLHMLocalToWorld_f, 8);
VL_SLOT_AT(VLHMDrawTranslucentDarkBox_f, 9);
VL_SLOT_AT(VLHMDrawString_f, 10);
VL_SLOT_AT(VLHMDrawNumber_f, 11);
VL_SLOT_AT(VLHMGetFontDimensions_f, 12);
VL_SLOT_AT(VLHMGetElapsedTime_f, 13);
VL_SLOT_AT(VLHMReadCameraPosition_f, 14);
VL_SLOT_AT(VLHMDrawPlane_f, 15);
VL_SLOT_AT(VLHMLoadPlane_f, 16);
VL_SLOT_AT(VLHMGetPlaneName_f, 17);
VL_SLOT_AT(VLHMCountPlanes_f, 18);
VL_SLOT_AT(VLHMLoadAirport_f, 19);
VL_SLOT_AT(VLHMSimulateKeyPress_f, 20);
VL_SLOT_AT(VLHMSpeakString_f, 21);
VL_SLOT_AT(VLHMCommandKeyStroke_f, 22);
VL_SLOT_AT(VLHMCommandButtonPress_f, 23);
VL_SLOT_AT(VLHMGetSystemPath_f, 24);
VL_SLOT_AT(VLHMGetPrefsPath_f, 25);
VL_SLOT_AT(VLHMGetVersions_f, 26);
VL_SLOT_AT(VLHMGetLanguage_f, 27);
VL_SLOT_AT(VLHMDebugString_f, 28);
VL_SLOT_AT(VLHMCreateMenu_f, 29);
VL_SLOT_AT(VLHMAppendMenu_f, 30);
VL_SLOT_AT(VLHMSetMenuTitle_f, 31);
VL_SLOT_AT(VLHMDestroyMenu_f, 32);
VL_SLOT_AT(VLHMReinitFlight_f, 33);
VL_SLOT_AT(VLHMShiftScenery_f, 34);
VL_SLOT_AT(VLHMGetFirstNavAid_f, 35);
VL_SLOT_AT(VLHMGetNextNavAid_f, 36);
VL_SLOT_AT(VLHMFindFirstNavAidOfType_f, 37);
VL_SLOT_AT(VLHMFindLastNavAidOfType_f, 38);
VL_SLOT_AT(VLHMFindNavAid_f, 39);
VL_SLOT_AT(VLHMGetNavAidInfo_f, 40);
VL_SLOT_AT(VLHMCountFMSEntries_f, 41);
VL_SLOT_AT(VLHMGetDisplayedFMSEntry_f, 42);
VL_SLOT_AT(VLHMGetDestinationFMSEntry_f, 43);
VL_SLOT_AT(VLHMSetDisplayedFMSEntry_f, 44);
VL_SLOT_AT(VLHMSetDestinationFMSEntry_f, 45);
VL_SLOT_AT(VLHMGetFMSEntryInfo_f, 46);
VL_SLOT_AT(VLHMSetFMSEntryInfo_f, 47);
VL_SLOT_AT(VLHMSetFMSEntryLatLon_f, 48);
VL_SLOT_AT(VLHMClearFMSEntry_f, 49);
VL_SLOT_AT(VLHMGetGPSDestinationType_f, 50);
VL_SLOT_AT(VLHMGetGPSDestination_f, 51);
#undef VL_SLOT_AT

void VLHOST_fill_table(VLHMHooks* t)
{
	*t = VLHMHooks{VLHM_HOOKS_VERSION, (int32_t)sizeof(VLHMHooks),
	               VLGetScreenSize, VLGetMouseLocation, VLSetGraphicsState, VLBindTexture2d,
	               VLGenerateTextureIDs, VLGetTexture, VLWorldToLocal, VLLocalToWorld,
	               VLDrawTranslucentDarkBox, VLDrawString, VLDrawNumber, VLGetFontDimensions,
	               VLGetElapsedTime, VLReadCameraPosition, VLDrawPlane, VLLoadPlane,
	               VLGetPlaneName, VLCountPlanes, VLLoadAirport, VLSimulateKeyPress,
	               VLSpeakString, VLCommandKeyStroke, VLCommandButtonPress, VLGetSystemPath,
	               VLGetPrefsPath, VLGetVersions, VLGetLanguage, VLDebugString, VLCreateMenu,
	               VLAppendMenu, VLSetMenuTitle, VLDestroyMenu, VLReinitFlight, VLShiftScenery,
	               VLGetFirstNavAid, VLGetNextNavAid, VLFindFirstNavAidOfType,
	               VLFindLastNavAidOfType, VLFindNavAid, VLGetNavAidInfo, VLCountFMSEntries,
	               VLGetDisplayedFMSEntry, VLGetDestinationFMSEntry, VLSetDisplayedFMSEntry,
	               VLSetDestinationFMSEntry, VLGetFMSEntryInfo, VLSetFMSEntryInfo,
	               VLSetFMSEntryLatLon, VLClearFMSEntry, VLGetGPSDestinationType,
	               VLGetGPSDestination};
}

// ---------------------------------------------------------------- screen, mouse, textures

// A float held within int before truncation toward zero.
static int truncated(float v)
{
	if (!(v > -2147483648.0f)) return std::isnan(v) ? 0 : std::numeric_limits<int>::min();
	if (!(v < 2147483648.0f)) return std::numeric_limits<int>::max();
	return (int)v;
}

void VLGetScreenSize(int* w, int* h) noexcept
{
	if (w) *w = truncated(mnw.win_dx);
	if (h) *h = truncated(mnw.win_dy);
}

void VLGetMouseLocation(int* x, int* y, int into_menu_bar) noexcept
{
	float my = mnw.my;
	float strip = mnw.y_off + 750.0f;
	if (!into_menu_bar && my > strip) my = strip;
	if (x) *x = truncated(mnw.mx);
	if (y) *y = truncated(my);
}

// Makes texture unit u the active one (no call where the driver offers no unit selection).
static void select_unit(int u)
{
	if (glActiveTextureARB_ptr) glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
}

// Switches an OpenGL capability only when it differs from the wish.
static void set_cap(GLenum cap, int now, int want)
{
	if (!now == !want) return;
	if (want) glEnable(cap);
	else glDisable(cap);
}

void VLSetGraphicsState(int fog, int tex_units, int lighting, int alpha_test, int blend,
                        int depth_test, int depth_write) noexcept
{
	int fog_now = glIsEnabled(GL_FOG), tex_now = glIsEnabled(GL_TEXTURE_2D);
	int lit_now = glIsEnabled(GL_LIGHTING), depth_now = glIsEnabled(GL_DEPTH_TEST);
	int blend_now = glIsEnabled(GL_BLEND), alpha_now = glIsEnabled(GL_ALPHA_TEST);
	int units_now = tex_now ? num_texes : 0;
	int hw = std::clamp(ren.num_tex_units, 1, 4);
	int units = std::clamp(tex_units, 0, 4);
	set_cap(GL_FOG, fog_now, fog);
	if (units != units_now) set_cap(GL_TEXTURE_2D, tex_now, units > 0);
	if (!lit_now != !lighting) {
		set_cap(GL_LIGHTING, lit_now, lighting);
		set_cap(GL_LIGHT0, !lighting, lighting);
	}
	set_cap(GL_DEPTH_TEST, depth_now, depth_test);
	glDepthMask(depth_write ? GL_TRUE : GL_FALSE);
	set_cap(GL_BLEND, blend_now, blend);
	set_cap(GL_ALPHA_TEST, alpha_now, alpha_test);
	if (units != units_now) {
		num_texes = std::min(units, hw);
		if (units > 1 || units_now > 1) {
			for (int k = 1; k <= 4 && k <= hw; k++) {
				if (units >= k) {
					select_unit(k - 1);
					glEnable(GL_TEXTURE_2D);
				} else if (units_now >= k) {
					select_unit(k - 1);
					glDisable(GL_TEXTURE_2D);
				}
			}
			select_unit(0);
		}
	}
	OGL_setcolorINDEX(43, 1.0f);
}

void VLBindTexture2d(int id, int unit) noexcept
{
	if (unit < 0 || unit > 3) return VLHOST_refuse("VLBindTexture2d", "texture unit out of 0 to 3");
	OGL_bind(id, unit);
}

// The first id plug-in textures are numbered from; ids once handed out are never repeated,
// so two plug-ins that have not yet created their textures never share an id.
static int next_texture_id = 9142;

void VLGenerateTextureIDs(int* ids, int count) noexcept
{
	if (!ids) return VLHOST_refuse("VLGenerateTextureIDs", "null id array");
	if (count <= 0) return;
	if (count > 65536) return VLHOST_refuse("VLGenerateTextureIDs", "count above 65536");
	for (int i = 0; i < count; i++) {
		while (next_texture_id < std::numeric_limits<int>::max() &&
		       glIsTexture((GLuint)next_texture_id))
			next_texture_id++;
		ids[i] = next_texture_id++;
	}
}

int VLGetTexture(int kind) noexcept
{
	static const int32_t vl_Textures[3] = {468, 424, 425};
	if (kind < 0 || kind > 2) VLHOST_refuse("VLGetTexture", "kind out of 0 to 2");
	return vl_Textures[kind >= 0 && kind <= 2 ? kind : 0];
}
// ---------------------------------------------------------------- coordinates, text, time, camera

// The local frame's origin: the region's south-west corner plus the planet's offset to its
// centre, in degrees.
static void reference_point(double* lat0, double* lon0)
{
	int mars = env.planet == 1;
	*lat0 = (double)env.lat_sou + (mars ? 2.5 : 1.0);
	*lon0 = (double)env.lon_wes + (mars ? 3.0 : 1.5);
}

static const double kDegToRad = 3.14159265358979323846 / 180.0;

void VLWorldToLocal(double lat, double lon, double ele, double* x, double* y, double* z) noexcept
{
	double lat0, lon0, R = (double)con.planet_rad;
	reference_point(&lat0, &lon0);
	double r = R + ele, phi = lat * kDegToRad, phi0 = lat0 * kDegToRad;
	double dl = (lon - lon0) * kDegToRad;
	const double pi = 3.14159265358979323846;
	if (dl < -pi) dl += 2 * pi;
	if (dl > pi) dl -= 2 * pi;
	double A = r * std::cos(phi) * std::cos(dl) - R * std::cos(phi0);
	double B = R * std::sin(phi0) - r * std::sin(phi);
	if (x) *x = r * std::cos(phi) * std::sin(dl);
	if (y) *y = A * std::cos(phi0) - B * std::sin(phi0);
	if (z) *z = B * std::cos(phi0) + A * std::sin(phi0);
}

// Arcsine of a value held to -1 to 1, so that rounding never gives NaN near the poles.
static double held_asin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }

void VLLocalToWorld(double x, double y, double z, double* lat, double* lon, double* ele) noexcept
{
	double lat0, lon0, R = (double)con.planet_rad;
	reference_point(&lat0, &lon0);
	double phi0 = lat0 * kDegToRad;
	double X = (R + y) * std::cos(phi0) + z * std::sin(phi0);
	double N = (R + y) * std::sin(phi0) - z * std::cos(phi0);
	double r = std::sqrt(X * X + x * x + N * N);
	double la = r > 0 ? held_asin(N / r) / kDegToRad : 0.0;
	double c = r * std::cos(la * kDegToRad);
	double lo = lon0 + (c > 0 ? held_asin(x / c) / kDegToRad : 0.0);
	if (std::isfinite(lo)) lo = std::remainder(lo, 360.0);
	if (lo == -180.0) lo = 180.0;
	if (lat) *lat = la;
	if (lon) *lon = lo;
	if (ele) *ele = r - R;
}

void VLDrawTranslucentDarkBox(int l, int t, int r, int b) noexcept
{
	OGL_grayrect((float)l, (float)b, (float)r, (float)t, 0.5f);
}

struct VLFontInfo {
	int32_t width, height, digitsOnly;
};
static const VLFontInfo vl_FontProperties[18] = {
    {6, 10, 0}, {7, 10, 0}, {6, 10, 0}, {6, 10, 0}, {10, 10, 0}, {6, 11, 0},
    {6, 11, 0}, {6, 11, 0}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1},
    {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {14, 11, 0}};
static const int32_t vl_Charsets[18] = {101, 101, 101, 101, 102, 109, 110, 111, 112,
                                        113, 114, 112, 113, 114, 115, 116, 117, 103};
static const int32_t vl_CharsetsProportional[18] = {100, 100, 100, 100, 100, 109, 110, 111, 112,
                                                    113, 114, 112, 113, 114, 115, 116, 117, 103};

// The checks every text call makes: a font of the table, a colour. Copies the colour into
// entry 93 and answers 1 when the call may draw.
static int text_call_ok(const char* callback, const float* rgb, int font)
{
	if (font < 0 || font > 17) return VLHOST_refuse(callback, "font out of 0 to 17"), 0;
	if (!rgb) return VLHOST_refuse(callback, "null colour"), 0;
	for (int i = 0; i < 3; i++) col_rgb[93][i] = std::isfinite(rgb[i]) ? rgb[i] : 0.0f;
	// Plug-in font 17 is the two-byte font, whose atlas exists only with that interface language.
	if (font == 17 && !glIsTexture(469))
		return VLHOST_refuse(callback, "font 17 needs the two-byte font atlas, not loaded"), 0;
	return 1;
}

// Plug-in fonts 5 to 16 are cut from the legacy panel atlases (textures 470 to 473), which the
// aircraft loads only when it has legacy panel pictures of its own: without them the glyphs
// come from an empty texture and show as solid boxes. The stock atlases stand in until an
// aircraft brings its own.
static void legacy_atlases_ready()
{
	for (int k = 0; k < 4; k++)
		if (ren.tex_dx_tot[470 + k] <= 0.0f) OGL_texbmp(-100, 470 + k, PTEX_legacy_stock_code[k], PTEX_legacy_stock[k]);
}

void VLDrawString(float* rgb, int x, int y, char* text, int* wrap, int font) noexcept
{
	if (!text) return VLHOST_refuse("VLDrawString", "null text");
	if (!text_call_ok("VLDrawString", rgb, font)) return;
	int charset = gPropFontsSDK ? vl_CharsetsProportional[font] : vl_Charsets[font];
	float dx = wrap ? (float)*wrap : 10000.0f;
	try {
		if (font >= 5) legacy_atlases_ready(), OLD_OGL_string(93, (float)x, (float)y, text, dx, charset);
		else OGL_string(93, (float)x, (float)y, text, dx, charset);
	} catch (...) {
	}
}

void VLDrawNumber(float* rgb, int x, int y, double v, int digits, int decimals, int sign, int font) noexcept
{
	if (!text_call_ok("VLDrawNumber", rgb, font)) return;
	if (digits < 0 || digits > 20 || decimals < 0 || decimals > 20)
		return VLHOST_refuse("VLDrawNumber", "digits or decimals out of 0 to 20");
	// Numbers need a mono-spaced font: the proportional switch keeps the normal table's font.
	try {
		if (font >= 5) legacy_atlases_ready(), OLD_OGL_number(93, (float)x, (float)y, (float)v, digits, decimals, sign, vl_Charsets[font]);
		else OGL_number(93, (float)x, (float)y, (float)v, digits, decimals, vl_Charsets[font]);
	} catch (...) {
	}
}

void VLGetFontDimensions(int font, int* w, int* h, int* digits_only) noexcept
{
	if (font < 0 || font > 17) return VLHOST_refuse("VLGetFontDimensions", "font out of 0 to 17");
	if (w) *w = vl_FontProperties[font].width;
	if (h) *h = vl_FontProperties[font].height;
	if (digits_only) *digits_only = vl_FontProperties[font].digitsOnly;
}

float VLGetElapsedTime() noexcept { return mnw.real_time; }

void VLReadCameraPosition(float* x, float* y, float* z, float* the, float* psi, float* phi,
                          float* zoom) noexcept
{
	if (x) *x = ren.view_xyz[0];
	if (y) *y = ren.view_xyz[1];
	if (z) *z = ren.view_xyz[2];
	if (the) *the = ren.final_the;
	if (psi) *psi = ren.final_psi;
	if (phi) *phi = ren.final_phi;
	if (zoom) *zoom = ren.zoom_act;
}

// ---------------------------------------------------------------- aircraft drawing

// Saves a variable and puts a new value in it for the life of the object; the destructor
// puts the saved value back, so every exit of the caller restores it (last swapped first).
template <class T> struct StSwapValue {
	T* mVar;
	T mData;
	StSwapValue(T* var, T value) : mVar(var), mData(*var) { *var = value; }
	~StSwapValue() { *mVar = mData; }
	StSwapValue(const StSwapValue&) = delete;
	StSwapValue& operator=(const StSwapValue&) = delete;
};

// Swaps in one value for each of n consecutive elements; restores them all on the way out.
template <class T, int N> struct StSwapArray {
	T* mVar;
	T mData[N];
	StSwapArray(T* var, T value) : mVar(var)
	{
		for (int i = 0; i < N; i++) mData[i] = var[i], var[i] = value;
	}
	~StSwapArray()
	{
		for (int i = N - 1; i >= 0; i--) mVar[i] = mData[i];
	}
	StSwapArray(const StSwapArray&) = delete;
	StSwapArray& operator=(const StSwapArray&) = delete;
};

static const VLHMPlaneDrawState_t kDefaultDrawState = {44, 0, 0, 0, 0, 0, 0, 0.3f, 0, 0, 0};

// The caller's record over the defaults: at most 44 bytes, none for a size of 0 or less.
static VLHMPlaneDrawState_t effective_state(const VLHMPlaneDrawState_t* state)
{
	VLHMPlaneDrawState_t s = kDefaultDrawState;
	if (!state || state->structSize <= 0) return s;
	size_t n = std::min<size_t>((size_t)state->structSize, sizeof(VLHMPlaneDrawState_t));
	std::memcpy(&s, state, n);
	return s;
}

static void draw_swapped(int p, float x, float y, float z, float the, float phi, float psi,
                         int full, const VLHMPlaneDrawState_t& st)
{
	flt_struct& f = flt[p];
	veh_struct& v = veh[p];
	StSwapValue<float> sx(&f.dat_x, x), sy(&f.dat_y, y), sz(&f.dat_z, z);
	StSwapValue<double> dx(&f.dob_x, x), dy(&f.dob_y, y), dz(&f.dob_z, z);
	StSwapValue<float> s_the(&f.the, the), s_phi(&f.phi, phi), s_psi(&f.psi, psi);
	StSwapArray<float, 6> gear(&v.gear_deploy[67], st.gearPosition);
	StSwapValue<float> flap(&f.flap_rat, st.flapRatio);
	StSwapValue<float> spoiler(&v.spo1_up, st.spoilerRatio);
	StSwapValue<float> sbrk(&f.sbrk_rat, st.speedBrakeRatio), slat(&f.slat_rat, st.slatRatio),
	    sweep(&f.swdi_rat, st.wingSweep);
	StSwapValue<float> pitch(&f.FC_ptch, st.yolkPitch), roll(&f.FC_roll, st.yolkRoll),
	    yaw(&f.FC_hdng, st.yolkHeading);
	StSwapArray<float, 8> thro(f.CONT_thro_ref, st.thrust);
	StSwapArray<float, 8> props(f.POINT_tac_rad, 20.0f);
	StSwapValue<int> nav_l(&f.nav_lite, 1), bea_l(&f.bea_lite, 1), str_l(&f.str_lite, 1),
	    lan_l(&f.lan_lite, 1), tax_l(&f.tax_lite, 1);
	update_def_angles(p);
	if (!full) {
		// The inverse of the placement the distant-aircraft drawing applies itself, so the
		// model lands at the origin of the caller's frame.
		glMatrixMode(GL_MODELVIEW);
		glPushMatrix();
		glRotatef(phi, 0, 0, 1);
		glRotatef(the, -1, 0, 0);
		glRotatef(psi, 0, 1, 0);
		glTranslatef(-x, -y, -z);
	}
	plot_plane_3D(p, full ? 2 : 0);
	if (!full) {
		glMatrixMode(GL_MODELVIEW);
		glPopMatrix();
	}
}

void VLDrawPlane(int32_t plane, float x, float y, float z, float the, float phi, float psi,
                 int full, VLHMPlaneDrawState_t* state) noexcept
{
	if (plane < 0 || plane >= ACF_MAX) return VLHOST_refuse("VLDrawPlane", "aircraft out of 0 to 9");
	if (state && state->structSize > 44) VLHOST_refuse("VLDrawPlane", "state size above 44 read as 44");
	try {
		draw_swapped(plane, x, y, z, the, phi, psi, full, effective_state(state));
	} catch (...) {
	}
}

// ---------------------------------------------------------------- refusals

// The refusals already logged: one line per callback and fault, however often a plug-in
// repeats the call.
static std::set<std::string> logged_refusals;

void VLHOST_forget_refusals() { logged_refusals.clear(); }

void VLHOST_refuse(const char* callback, const char* fault) noexcept
{
	std::set<std::string>& logged = logged_refusals;
	try {
		std::string key = std::string(callback) + ": " + fault;
		if (!logged.insert(key).second) return;
		xer << "A plug-in's call was refused: " << key << std::endl;
	} catch (...) {
	}
}

// Copies text into a field of size bytes, cut to fit and terminated.
static void copy_cut(char* field, size_t size, const char* text)
{
	size_t n = std::min(std::strlen(text), size - 1);
	std::memcpy(field, text, n);
	field[n] = 0;
}

// ---------------------------------------------------------------- aircraft

void VLLoadPlane(int plane, const char* path, const char* name) noexcept
{
	if (plane < 0 || plane >= ACF_MAX) return VLHOST_refuse("VLLoadPlane", "aircraft out of 0 to 9");
	if (!path || !name) return VLHOST_refuse("VLLoadPlane", "null path or name");
	std::string rel = path;
	if (rel.compare(0, app_path.size(), app_path) == 0) rel = rel.substr(app_path.size());
	if (!MENU_path_stays_inside(rel.c_str()))
		return VLHOST_refuse("VLLoadPlane", "path outside the program folder");
	copy_cut(veh[plane].path, sizeof(veh[plane].path), path);
	copy_cut(veh[plane].name, sizeof(veh[plane].name), name);
	load_plane(plane);
}

void VLGetPlaneName(int plane, char* path, char* name) noexcept
{
	if (plane < 0 || plane >= ACF_MAX) return VLHOST_refuse("VLGetPlaneName", "aircraft out of 0 to 9");
	if (path) copy_cut(path, VLHM_PATH_BUFFER, veh[plane].path);
	if (name) copy_cut(name, VLHM_PATH_BUFFER, veh[plane].name);
}

int VLCountPlanes() noexcept { return stg.numacf; }

// The airport with the identifier nearest the user's aircraft, or -1.
static int airport_by_id(const char* id)
{
	int best = -1;
	double best_d = 0;
	for (size_t a = 0; a < vec_apt.size(); a++) {
		if (std::strncmp(vec_apt[a].apt_id, id, sizeof(vec_apt[a].apt_id)) != 0) continue;
		double d = 1e30;  // an airport without runways has no position: any other comes first
		if (!vec_apt[a].rwy.empty()) {
			double dy = vec_apt[a].rwy[0].lat - flt[0].dob_lat;
			double dx = (vec_apt[a].rwy[0].lon - flt[0].dob_lon) * std::cos(flt[0].dob_lat * 3.14159265358979 / 180.0);
			d = dx * dx + dy * dy;
		}
		if (best < 0 || d < best_d) best = (int)a, best_d = d;
	}
	return best;
}

void VLLoadAirport(const char* id) noexcept
{
	if (!id) return VLHOST_refuse("VLLoadAirport", "null identifier");
	int a = airport_by_id(id);
	if (a >= 0) msc.loc_apt_wrl = a;
	mnw.top_win = 2;
	try {
		MACIBM_startwind(0, "select airport");
	} catch (...) {
	}
}

// ---------------------------------------------------------------- keys and commands

// The key-map slot of each plug-in command, -1 for a command without a key.
static const int32_t vl_CommandKeys[94] = {
    0,  1,  2,  3,  4,  5,  7,  8,  -1, 9,  10, 13, 11, 18, 12, 18, 15, 14, 20, -1, -1, 22, 23, 24,
    25, -1, -1, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
    73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, -1, 89, 90, -1, 92, 6};
// The joystick button command of each plug-in button command.
static const int32_t vl_JoyButtons[94] = {
    0,   2,   3,   4,   5,   6,   7,   8,  9,  10,  13,  14,  15,  16,  17,  18,  21,  19, 20,
    22,  24,  26,  27,  28,  29,  30,  31, 32, 33,  34,  35,  37,  43,  44,  41,  42,  39, 40,
    45,  46,  54,  47,  48,  49,  50,  51, 52, 57,  58,  62,  63,  68,  66,  67,  72,  73, 69,
    70,  61,  74,  75,  76,  80,  78,  77, 102, 103, 104, 105, 106, 107, 108, 111, 101, 110, 97,
    98,  109, 112, 113, 114, 12,  23,  117, 116, 115, 90, 91,  92,  93,  94,  95,  11,  85};
// The simulator language of each plug-in language code.
static const int32_t vl_Language_Table[7] = {-1, 0, 1, 2, 3, 4, 5};

void VLSimulateKeyPress(int kind, int key) noexcept { APPLICATION_handlekey(kind, key); }

void VLSpeakString(char* text) noexcept
{
	if (!text) return VLHOST_refuse("VLSpeakString", "null text");
	char cut[500];
	copy_cut(cut, sizeof(cut), text);
	try {
		SPEECH_speakstring(cut, 1);
	} catch (...) {
	}
}

void VLCommandKeyStroke(int command) noexcept
{
	if (command < 0 || command > 93 || vl_CommandKeys[command] < 0) return;
	APPLICATION_handlekey(0, (unsigned char)mnw.key[vl_CommandKeys[command]]);
}

void VLCommandButtonPress(int* commands, int release, int continuous) noexcept
{
	if (!commands) return VLHOST_refuse("VLCommandButtonPress", "null list");
	// The list ends at its 0, or after as many entries as there are commands.
	for (int i = 0; i < 94 && commands[i] != 0; i++) {
		int c = commands[i];
		if (c < 1 || c > 93) continue;
		int b = vl_JoyButtons[c];
		if (!release && !continuous) JOY_press_one(b);
		else if (!release) JOY_press_always(b);
		else if (!continuous) JOY_release_one(b);
		else JOY_release_always(b);
	}
}

// ---------------------------------------------------------------- system queries

void VLGetSystemPath(char* buf) noexcept
{
	if (buf) copy_cut(buf, VLHM_PATH_BUFFER, app_path.c_str());
}

void VLGetPrefsPath(char* buf) noexcept
{
	if (buf) copy_cut(buf, VLHM_PATH_BUFFER, gen_path.c_str());
}

void VLGetVersions(int* sim, int* vlhm) noexcept
{
	if (sim) {
		int major = 0, minor = 0;
		std::string banner = "Volarin 7.61";
		size_t d = banner.find_first_of("0123456789");
		if (d != std::string::npos) std::sscanf(banner.c_str() + d, "%d.%d", &major, &minor);
		*sim = major * 100 + minor;
	}
	if (vlhm) *vlhm = 1;
}

int VLGetLanguage() noexcept
{
	for (int i = 0; i < 7; i++)
		if (vl_Language_Table[i] == mnw.lang) return i;
	return 0;
}

void VLDebugString(const char* text) noexcept
{
	if (!text) return VLHOST_refuse("VLDebugString", "null text");
	xer << text << std::flush;
}

// ---------------------------------------------------------------- menus

// Plug-in menus take the shell's menus 1220 to 1519; item codes -(menu * 100 + item + 2)
// are unique while items stay below 100.
static int menu_args_ok(const char* callback, int menu, int item, const char* name)
{
	if (menu < 0 || menu >= MENU_MAX) return VLHOST_refuse(callback, "menu out of 0 to 1519"), 0;
	if (item < 0 || item > 99) return VLHOST_refuse(callback, "item out of 0 to 99"), 0;
	if (!name) return VLHOST_refuse(callback, "null name"), 0;
	return 1;
}

int VLCreateMenu(int parent_menu, int parent_item, const char* title) noexcept
{
	if (!title) return VLHOST_refuse("VLCreateMenu", "null title"), -1;
	if (parent_menu > 0 && (parent_menu >= MENU_MAX || parent_item < 0 || parent_item >= 300))
		return VLHOST_refuse("VLCreateMenu", "parent out of the menu tables"), -1;
	for (int m = 1220; m < MENU_MAX; m++) {
		if (!stl.menu_name[m].empty()) continue;
		try {
			MACIBM_create_menu(m, parent_menu > 0 ? parent_menu * 300 + parent_item : 0, title);
		} catch (...) {
			return -1;
		}
		return m;
	}
	return -1;
}

int VLAppendMenu(int menu, int item, const char* name, int plain) noexcept
{
	if (!menu_args_ok("VLAppendMenu", menu, item, name)) return 0;
	int code = -(menu * 100 + item + 2);
	try {
		MACIBM_append_menu(menu, item, code, std::string(name).substr(0, 39), plain);
	} catch (...) {
	}
	return code;
}

void VLSetMenuTitle(int menu, int item, const char* name, int plain) noexcept
{
	VLAppendMenu(menu, item, name, plain);
}

void VLDestroyMenu(int menu) noexcept
{
	if (menu < 0 || menu >= MENU_MAX) return VLHOST_refuse("VLDestroyMenu", "menu out of 0 to 1519");
	stl.menu_name[menu].clear();
}

// ---------------------------------------------------------------- flight and world

void VLReinitFlight(int command, int position_kind) noexcept
{
	int known_command = command == 608 || command == 1200 || (command >= 4200 && command <= 4810);
	int known_kind = position_kind == 0 || (position_kind >= 600 && position_kind <= 603);
	if (!known_command) return VLHOST_refuse("VLReinitFlight", "unknown start command");
	if (!known_kind) return VLHOST_refuse("VLReinitFlight", "unknown position kind");
	init_flt_0(command, position_kind);
}

void VLShiftScenery() noexcept { load_region(1); }
