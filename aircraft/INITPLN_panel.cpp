// The user's aircraft's cockpit: panel pictures of the nine views, the shift and look-up range
// of panels taller than the screen, instrument base images on the default panel, instrument
// layer textures, the visual scale and the sound slots.
#include <cstdlib>
#include <cstring>

#include "aircraft/INITPLN.h"
#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "devices/HL_SOUND.h"
#include "framework/hl_alert.h"
#include "framework/hl_clear.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "aircraft/ACF_geo.h"

#define PANEL_BYTES (1024 * 1024 * 4)  // one panel buffer: the scratch image's 4 megabytes
#define INS_TEX_BASE 7942              // texture of instrument slot s, layer 1; +300 per layer
#define SCREEN_UNITS 768.0f            // height of the screen the panels are laid out for

// The aircraft's folder: its path up to and including the last separator.
static string aircraft_folder()
{
	string path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
	for (size_t i = path.size(); i-- > 1;)
		if (is_a_dir_char(path[i])) return path.substr(0, i + 1);
	return path.empty() ? path : path.substr(0, 1);
}

// Instrument kinds that are drawn without a base image on the panel picture.
static int kind_has_base_image(int k)
{
	static const int ranges[][2] = {{166, 184}, {196, 205}, {404, 410}, {445, 445}, {451, 452},
	                                {465, 465}, {484, 484}, {553, 582}, {584, 584}, {586, 588},
	                                {590, 596}, {600, 600}};
	for (const auto& r : ranges)
		if (k >= r[0] && k <= r[1]) return 0;
	return 1;
}

static int used_kind(int s)
{
	int k = veh[0].ins_type[s];
	return (k >= 0 && k < INS_KIND_MAX) ? k : -1;
}

// A path with its last four characters (the extension) replaced.
static string swap_ext(string path, const char* ext)
{
	if (path.size() > 4) path.resize(path.size() - 4);
	return path + ext;
}

static unsigned char* panel_buffer(int v)
{
	if (!cockpit_array[v]) cockpit_array[v] = (unsigned char*)std::aligned_alloc(16, PANEL_BYTES);
	return cockpit_array[v];
}

// Loads the picture of view v into the cleared scratch image; the forward view falls back to
// the aircraft's single panel picture, then to the default picture of its cockpit kind. Gives
// the height of what was loaded (0 when nothing was) and the path last tried.
static float load_view_picture(int v, string* last)
{
	OGL_init_scratch();
	memset(scratch_array, 0, PANEL_BYTES);
	string path;
	panel_path(0, v, &path);
	*last = path;
	int got = OGL_texbmp(BMP_KIND_FULL, 0, -109, path);
	ren.view_bmp_avail[v] = got;
	if (v == 0 && !got) {
		panel_path(1, 0, &path);
		*last = path;
		got = ren.view_bmp_avail[0] = OGL_texbmp(BMP_KIND_FULL, 0, -109, path);
		if (!got) {
			panel_path(2, 0, &path);
			*last = path;
			got = OGL_texbmp(BMP_KIND_FULL, 0, -109, path);
		}
	}
	return got ? ren.tex_dy_vis[0] : 0.0f;
}

// A panel taller than the screen moves the layout up by what exceeds 768 units and lets the
// view look up over its hidden part.
static float set_look_up(int v, float H)
{
	float f1 = H - SCREEN_UNITS > 0.0f ? H - SCREEN_UNITS : 0.0f;
	float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
	float hidden = H - (float)mnw.y_res_now / scale;
	float f2 = hidden > 0.0f ? hidden : 0.0f;
	float ctr = f2 - veh[0].big_panel_pix_default;
	mnw.look_up_DN[v] = 0.0f;
	mnw.look_up_CTR[v] = ctr < 0.0f ? 0.0f : (ctr > f2 ? f2 : ctr);
	mnw.look_up_UP[v] = f2;
	veh[0].HUD_ctr_y[v] += f1;
	return f1;
}

// Forward view: the layout moves with the picture, and on the default picture every
// instrument's base image is painted at its slot.
static void lay_out_forward_panel(float f1, const string& folder)
{
	veh_struct& a = veh[0];
	a.yawstring_y += f1;
	for (int s = 0; s < 300; s++) {
		int k = used_kind(s);
		if (a.ins_type[s] == -1) continue;
		a.ins_y[s] += f1;
		if (k < 0 || ren.view_bmp_avail[0] != 0 || !kind_has_base_image(k)) continue;
		if (!OGL_texbmp(BMP_KIND_INSTRUMENT, INS_TEX_BASE + s, -109, folder + ins_path[k]))
			OGL_texbmp(BMP_KIND_INSTRUMENT, INS_TEX_BASE + s, -109, bmp_path + ins_path[k]);
	}
}

static void load_panel_views(const string& folder)
{
	for (int v = 0; v < 9; v++) {
		string last;
		float H = load_view_picture(v, &last);
		float f1 = set_look_up(v, H);
		if (v == 0) {
			lay_out_forward_panel(f1, folder);
			OGL_texbmp(BMP_KIND_OVERLAY, INS_TEX_BASE, -109, swap_ext(last, "-1.png"));
		}
		// Most views have no picture: their buffer is cleared only where it is not clear
		// already, so the untouched static blocks cost the start nothing.
		unsigned char* dst = panel_buffer(v);
		if (!dst) continue;
		if (MEM_is_clear(scratch_array, PANEL_BYTES)) MEM_clear(dst, PANEL_BYTES);
		else memcpy(dst, scratch_array, PANEL_BYTES);
	}
}

// The aircraft's own image of layer L of instrument kind k, and the default one.
static void layer_paths(const string& folder, int k, int L, string* own, string* dflt)
{
	static const char* layer_ext[4] = {"-1.png", "-2.png", "-3.png", "-4.png"};
	*own = swap_ext(folder + ins_path[k], layer_ext[L - 1]);
	*dflt = swap_ext(bmp_path + ins_path[k], layer_ext[L - 1]);
}

// Up to four layer textures per instrument: the aircraft's own images first, then the defaults.
// The workers decode the images ahead of the uploads, which keep their order.
static void load_instrument_layers(const string& folder)
{
	std::vector<tex_request> ahead;
	string own, dflt;
	for (int s = 0; s < 300; s++) {
		int k = used_kind(s);
		if (k < 0) continue;
		for (int L = 1; L <= 4; L++) {
			layer_paths(folder, k, L, &own, &dflt);
			ahead.push_back({BMP_KIND_TEXTURE, -110, own});
			ahead.push_back({BMP_KIND_TEXTURE, -110, dflt, (int)ahead.size() - 1, 0});
		}
	}
	OGL_texbmp_prefetch_scope guard;
	OGL_texbmp_prefetch(ahead);
	for (int s = 0; s < 300; s++) {
		int k = used_kind(s);
		if (k < 0) continue;
		for (int L = 1; L <= 4; L++) {
			int id = INS_TEX_BASE + 300 * (L - 1) + s;
			layer_paths(folder, k, L, &own, &dflt);
			if (!OGL_texbmp(BMP_KIND_TEXTURE, id, -110, own)) OGL_texbmp(BMP_KIND_TEXTURE, id, -110, dflt);
		}
	}
}

static const char* engine_sound(int t)
{
	switch (t) {
	case 0:
	case 1: return "ENGINE_RECIPROCATING.wav";
	case 2:
	case 8: return "ENGINE_TURBOPROP.wav";
	case 3: return "ENGINE_ELECTRIC.wav";
	case 4: return "ENGINE_LO_BYPASS_JET.wav";
	case 5: return "ENGINE_HI_BYPASS_JET.wav";
	case 6:
	case 7: return "ENGINE_ROCKET.wav";
	default: return "";
	}
}

static const char* starter_sound(int t)
{
	switch (t) {
	case 0:
	case 1: return "STARTER_RECIP.WAV";
	case 2:
	case 8: return "STARTER_TURBOPROP.WAV";
	case 4:
	case 5: return "STARTER_JET.WAV";
	default: return "";
	}
}

static const char* propeller_sound(int t)
{
	switch (t) {
	case 0:
	case 1:
	case 2:
	case 4:
	case 5: return "PROPELLER_OF_AIRPLANE.wav";
	case 3: return "PROPELLER_OF_GYRO.wav";
	case 6: return "PROPELLER_OF_LIFTFAN.wav";
	case 7: return "PROPELLER_OF_HELO.wav";
	default: return "";
	}
}

std::vector<acf_sound_slot> INITPLN_sound_slots()
{
	std::vector<acf_sound_slot> out;
	const veh_struct& a = veh[0];
	for (int e = 0; e < 8; e++) {
		string eng, start, prop;
		if (have_this_part(0, e, 0)) {
			eng = engine_sound(a.engn_type[e]);
			start = starter_sound(a.engn_type[e]);
		}
		if (have_this_part(0, e, 6)) prop = propeller_sound(a.prop_type[e]);
		if (!eng.empty()) out.push_back({e, "engine:", eng});
		if (!start.empty()) out.push_back({e + 8, "engine:", start});
		if (!prop.empty()) out.push_back({e + 16, "engine:", prop});
	}
	static const acf_sound_slot fixed[] = {
	    {24, "engine:", "AFTERBURNER.WAV"},   {25, "engine:", "REVERSE_THRUST.WAV"},
	    {63, "alert:", "10ft.wav"},           {62, "alert:", "20ft.wav"},
	    {61, "alert:", "30ft.wav"},           {60, "alert:", "40ft.wav"},
	    {59, "alert:", "50ft.wav"},           {58, "alert:", "100ft.wav"},
	    {57, "alert:", "200ft.wav"},          {56, "alert:", "300ft.wav"},
	    {55, "alert:", "400ft.wav"},          {54, "alert:", "500ft.wav"},
	    {53, "alert:", "1000ft.wav"},         {52, "alert:", "caut.wav"},
	    {49, "alert:", "glid.wav"},           {48, "alert:", "gwrn.wav"},
	    {50, "alert:", "mini.wav"},           {47, "alert:", "pull.wav"},
	    {46, "alert:", "sink.wav"},           {70, "alert:", "tcas.wav"},
	    {51, "alert:", "wshr.wav"},           {41, "contact:", "BOOM1.WAV"},
	    {42, "contact:", "BOOM2.WAV"},        {43, "contact:", "BOOM3.WAV"},
	    {44, "contact:", "BOOM4.WAV"},        {40, "contact:", "LAND_WATER.WAV"},
	    {31, "contact:", "ROLL_GROUND.WAV"},  {30, "contact:", "ROLL_RUNWAY.WAV"},
	    {32, "contact:", "skid_dry.wav"},     {33, "contact:", "skid_wet.wav"},
	    {38, "systems:", "climb.wav"},        {37, "systems:", "descend.wav"},
	    {68, "systems:", "dash_MIDDLE.WAV"},  {66, "systems:", "dash_OUTER.WAV"},
	    {69, "systems:", "dot_INNER.WAV"},    {67, "systems:", "dot_MIDDLE.WAV"},
	    {64, "systems:", "mdot.wav"},         {65, "systems:", "mdas.wav"},
	    {34, "systems:", "stall.wav"},        {35, "systems:", "gear_warn.wav"},
	    {36, "systems:", "flap.wav"},         {39, "systems:", "gear.wav"},
	    {221, "systems:", "click.wav"},       {45, "weather:", "hail_impact.wav"},
	    {28, "weather:", "hail.wav"},         {27, "weather:", "rain.wav"},
	    {29, "weather:", "thunder.wav"},      {26, "weather:", "wind.wav"}};
	for (const acf_sound_slot& s : fixed) out.push_back(s);
	return out;
}

void INITPLN_panel_and_sounds()
{
	string folder = aircraft_folder();
	load_panel_views(folder);
	load_instrument_layers(folder);
	if (acf_panel_specs) acf_panel_specs();
	float weight = con.g * veh[0].m_max;
	scn.vis_scale = weight != 0.0f ? 2.0f * veh[0].size_tot / weight : 0.0f;

	SOUND_start_stop(0);
	for (const acf_sound_slot& s : INITPLN_sound_slots()) SOUND_fill_buffer(s.slot, s.folder, s.file);
	SOUND_start_stop(1);
}
