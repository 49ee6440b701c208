// The world texture set: planet, trees, overlays, moon phases, light sprites, clouds, sky, sea
// states, runway markings, buildings, vehicles, fire and roads, each at its fixed number.
#include "render/tex_set.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "aircraft/INITPLN.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "plugins/VLPluginGlue.h"
#include "render/hl_clouds.h"
#include "render/hl_world_render.h"
#include "world/REGION.h"

tex_loader_fn tex_set_loader = OGL_texbmp;
sky_tex_fn tex_set_make_sky = TEX_make_sky_texture;

static int o_planet = -99, o_ogl_res = -99, o_ogl_res_INI = 0, first_call = 1;

// The sky texture's content as last uploaded: the colours move slowly, and an upload into a
// texture the renderer may still be drawing with can make it wait for that drawing.
static unsigned char sky_uploaded[16][64][3];
static int sky_known = 0;

void TEX_forget_loaded()
{
	o_planet = o_ogl_res = -99;
	first_call = 1;
	sky_known = 0;
}

// The loads of one reload, gathered first so that their files can be decoded ahead while the
// earlier ones upload; a sky entry stands for the sky texture built between them.
struct planned_load {
	int tex, code;
	std::string path;
	bool sky;
};
static std::vector<planned_load>* plan;
// Set while the fixed part of the set is listed ahead: the clouds, drawn at random when the
// set loads, are left out, and the generator is not drawn.
static bool listing_ahead;

static void load(int tex, int code, const std::string& path)
{
	if (plan) plan->push_back({tex, code, path, false});
	else tex_set_loader(-100, tex, code, path);
}

static void make_sky()
{
	if (plan) plan->push_back({0, 0, "", true});
	else tex_set_make_sky();
}

// The image loads among gathered loads, as the decoding ahead takes them.
static std::vector<tex_request> requests_of(const std::vector<planned_load>& loads)
{
	std::vector<tex_request> ahead;
	for (const planned_load& l : loads)
		if (!l.sky) ahead.push_back({-100, l.code, l.path});
	return ahead;
}

// Runs the gathered loads in their order; with the system's loader other threads read and
// decode the files ahead of the uploads.
static void run_plan(const std::vector<planned_load>& loads)
{
	OGL_texbmp_prefetch_scope guard;
	// A decoding ahead already running (the fixed part of the set, started before the window
	// opened) serves these loads; the others read their files themselves.
	if (tex_set_loader == OGL_texbmp && !OGL_texbmp_prefetch_active()) OGL_texbmp_prefetch(requests_of(loads));
	for (const planned_load& l : loads) {
		if (l.sky) tex_set_make_sky();
		else tex_set_loader(-100, l.tex, l.code, l.path);
	}
}

// One draw of the generator scaled to 1 .. n.
static int pick(int n) { return 1 + (int)((long)SYS_rand() * n / 32768); }

void TEX_refresh_sky_texture()
{
	OGL_bind(481, 0);
	if (sky_known && memcmp(sky_uploaded, ren.sky_256, sizeof sky_uploaded) == 0) return;
	glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 16, GL_RGB, GL_UNSIGNED_BYTE, ren.sky_256);
	memcpy(sky_uploaded, ren.sky_256, sizeof sky_uploaded);
	sky_known = 1;
}

// One of n cloud pictures, chosen by a draw.
static void load_cloud(int tex, int code, const char* stem, int n)
{
	if (listing_ahead) return;
	load(tex, code, stem + std::to_string(pick(n)) + ".bmp");
}

void TEX_make_sky_texture()
{
	ren.tex_vram[481] = 3072;
	OGL_setstate(1, 1, 3, 4, 9, 11);
	OGL_setcolorINDEX(43, 1.0f);
	OGL_bind(481, 0);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, ren.sky_256);
	memcpy(sky_uploaded, ren.sky_256, sizeof sky_uploaded);
	sky_known = 1;
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

static std::string num2(int n)
{
	char b[8];
	snprintf(b, sizeof b, "%02d", n);
	return b;
}

static void load_runway_markings()
{
	static const char* const names[] = {"rway_blas.bmp", "rway_dis1.bmp", "rway_dis2.bmp", "rway_dis3.bmp",
	                                    "rway_thr0.bmp", "rway_thr1.bmp", "rway_thr2.bmp",
	                                    "numbers:rway_L.bmp", "numbers:rway_C.bmp", "numbers:rway_R.bmp",
	                                    "numbers:rway_space.bmp"};
	auto pair = [](int n, const std::string& name) {
		load(n, -107, "runways:asphalt:" + name);
		load(n + 1, -107, "runways:concrete:" + name);
	};
	for (int i = 0; i < 11; i++) pair(50 + 2 * i, names[i]);
	for (int n = 1; n <= 36; n++) pair(70 + 2 * n, "numbers:rway_" + std::to_string(n) + ".bmp");
	pair(144, "numbers:rway_semi.bmp");
	pair(146, "rway_fdmk.bmp");
	pair(148, "rway_tdz1.bmp");
	pair(150, "rway_tdz2.bmp");
	pair(152, "rway_tdz3.bmp");
	pair(154, "rway_turn.bmp");
	pair(156, "rway_pave.bmp");
	pair(162, "rway_line.bmp");
	pair(158, "rway_Lat_L_Blast.bmp");
	pair(160, "rway_Lat_R_Blast.bmp");
}

static void load_world_set()
{
	load(379, -112, "world:trees:tree_side.bmp");
	for (int k = 1; k <= 4; k++) load(211 + k, -110, "world:overlays:aurora_" + std::to_string(k) + ".bmp");
	load(222, -112, "world:overlays:win_damage.bmp");
	load(223, -110, "world:overlays:static.bmp");
	load(220, -112, "world:overlays:snow.bmp");
	load(219, -110, "world:overlays:scratches.bmp");
	load(217, -110, "world:overlays:ice.bmp");
	for (int n = 1; n <= 23; n++) load(227 + n, -110, "world:moon:moon" + num2(n) + ".bmp");
	load(227, -112, "world:lites:sun_reflection.bmp");
	load(226, -112, "world:lites:sun_glow.bmp");
	load(225, -110, "world:lites:lights.bmp");
	load(224, -108, "world:lites:landing_light.bmp");
	load_cloud(203, -110, "world:clouds:cld_cirrus_", 9);
	load_cloud(204, -110, "world:clouds:cld_stratus_", 2);
	load_cloud(205, -107, "world:clouds:cld_ocast_", 1);
	load_cloud(206, -112, "world:clouds:cld_puff_", 2);
	make_sky();
	static const char* const sea[7] = {"1 Calm:", "2 Smooth:", "3 Slight:", "4 Moderate:",
	                                   "5 Rough:", "6 Very Rough:", "7 High:"};
	for (int s = 1; s <= 7; s++)
		for (int f = 1; f <= 16; f++)
			load(251 + (s - 1) * 16 + (f - 1), -108,
			     std::string("terrain:water -90+90 -180+180:") + sea[s - 1] + "sea" + num2(f) + ".bmp");
	load(380, -112, "world:trees:tree1_0_0.bmp");
	for (int n = 1; n <= 5; n++) load(380 + n, -111, "world:trees:tree1_" + std::to_string(n) + "_0.bmp");
	load_runway_markings();
	static const char* const grounds[4] = {"grass", "dirt", "grav", "lakebed"};
	for (int i = 0; i < 4; i++) load(164 + i, -111, std::string("runways:") + grounds[i] + ":rway_line.bmp");
	for (int i = 0; i < 4; i++) load(172 + i, -111, std::string("runways:") + grounds[i] + ":rway_thr1.bmp");
	load(168, -107, "runways:asphalt:helipad.bmp");
	load(169, -107, "runways:concrete:helipad.bmp");
	load(170, -109, "runways:grass:helipad.bmp");
	load(171, -109, "runways:dirt:helipad.bmp");
	load(176, -110, "runways:skids.bmp");
	load(190, -108, "world:buildings:buildings.bmp");
	load(191, -108, "world:buildings:buildings_LIT.bmp");
	load(192, -107, "world:buildings:deck.bmp");
	load(193, -107, "world:buildings:surfaces.bmp");
	load(194, -107, "world:roads:cars.bmp");
	load(195, -107, "world:person.bmp");
	load(196, -108, "world:HITS1.bmp");
	load(197, -108, "world:HITS2.bmp");
	load(198, -108, "world:chute.bmp");
	for (int n = 1; n <= 4; n++) load(198 + n, -108, "world:balloons:balloon" + std::to_string(n) + ".bmp");
	load(207, -110, "world:fire:fire.bmp");
	load(208, -110, "world:fire:flame_burner_fast.bmp");
	load(209, -110, "world:fire:flame_burner_slow.bmp");
	load(210, -110, "world:fire:flame_rocket_liq.bmp");
	load(211, -110, "world:fire:flame_rocket_sol.bmp");
	load(216, -112, "world:overlays:fence.bmp");
	load(221, -110, "world:overlays:wake.bmp");
	load(363, -108, "world:movie.bmp");
	static const char* const roads[6] = {"highway", "highway_bridge", "trail", "trail_bridge", "railroad", "railroad_bridge"};
	for (int i = 0; i < 6; i++) load(364 + i, -111, std::string("world:roads:") + roads[i] + ".bmp");
	load(370, -107, "runways:taxiline.bmp");
	load(371, -113, "world:roads:riverbank.bmp");
}

void TEX_prefetch_world_set()
{
	if (tex_set_loader != OGL_texbmp || !first_call) return;
	std::vector<planned_load> loads;
	plan = &loads;
	listing_ahead = true;
	load_world_set();
	listing_ahead = false;
	plan = nullptr;
	OGL_texbmp_prefetch(requests_of(loads));
}

void init_world_textures()
{
	if (first_call) {
		o_ogl_res_INI = mnw.tex_res;
		first_call = 0;
	}
	if (mnw.tex_res != o_ogl_res_INI) {
		for (int i = 0; i < VLPGetNumberPlanesToHandle(stg.numacf, 0); i++) load_plane(i);
		load_region(1);
		if (ren_calls.restart_flight) ren_calls.restart_flight(608, 601);
	}
	std::vector<planned_load> loads;
	plan = &loads;
	if (mnw.tex_res != o_ogl_res || env.planet != o_planet) {
		load(386, -107, env.planet == 1 ? "mars1.bmp" : "earth1.bmp");
		load(387, -107, env.planet == 1 ? "mars2.bmp" : "earth2.bmp");
	}
	int world_set = mnw.tex_res != o_ogl_res;
	if (world_set) load_world_set();
	plan = nullptr;
	run_plan(loads);
	// The puff picture is read once it is in its texture: the loads above were only listed.
	if (world_set) cloud_check_puff_texture();
	o_planet = env.planet;
	o_ogl_res = o_ogl_res_INI = mnw.tex_res;
}
