// The scene driver: the fixed order of everything drawn in one render.
#include "render/hl_scene.h"

#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "devices/net_struct.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "plugins/VLPluginGlue.h"
#include "render/camera.h"
#include "render/hl_clouds.h"
#include "render/hl_effects.h"
#include "render/hl_puffs.h"
#include "render/hl_terrain.h"
#include "render/light.h"
#include "render/fx_draw.h"
#include "render/overlay.h"
#include "render/scene_vals.h"
#include "render/sky.h"
#include "render/view_volume.h"

scn_stage_calls scn_calls;

int SCN_background_applies(int v) { return v == 1500 || (v >= 1505 && v <= 1511) || v == 1520; }
int SCN_panel_applies(int v) { return v == 1500 || v == 1520; }

void SCN_prepare_render()
{
	WORLD_view_per_frame();
	VV_compute();
	rv.v = atm.vis_sky * con.mtrstonm;
	SKY_place_bodies();
	SKY_lightning();
	LGT_blend_colors();
	LGT_brightness();
	cloud_update_vars();
	LGT_light_maps();
	LGT_glare();
}

void SCN_projection()
{
	rv.Rs = fltmax2(sqrtf(3.0f) * rv.F, 1852.0f);
	OGL_viewport(3, mnw.x1_rat, mnw.y1_rat, mnw.x2_rat, mnw.y2_rat, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix, mnw.y2_pix,
	             rv.N, 1.05f * rv.Rs, ren.zoom_act);
	glRotatef(ren.elum_ref_the, -1, 0, 0);
	glRotatef(ren.elum_ref_psi, 0, 1, 0);
	glRotatef(ren.elum_ref_phi, 0, 0, 1);
	glRotatef(ren.cock_the, -1, 0, 0);
	glRotatef(ren.cock_psi, 0, 1, 0);
	glRotatef(ren.cock_phi, 0, 0, 1);
	if (ren.vert1) glRotatef(-90.0f, 0, 0, 1);
	if (ren.vert2) glRotatef(90.0f, 0, 0, 1);
	glRotatef(ren.basic_phi, 0, 0, 1);
	glRotatef(ren.basic_the, -1, 0, 0);
	glRotatef(ren.basic_psi, 0, 1, 0);
}

int SCN_rows_hidden(int opaque_rows, float osy_lo, float osy_hi, float y1_pix, float y2_pix, int y_res)
{
	if (opaque_rows <= 0 || y_res <= 0 || !(y2_pix > y1_pix)) return 0;
	if (!std::isfinite(osy_lo) || !std::isfinite(osy_hi)) return 0;
	if (-osy_lo > y1_pix) return 0;  // the picture's foot stands above the window's: rows uncovered
	// A pixel row's centre u (2-D units) samples texel rows up to u + osy + 0.5 (filtering);
	// all of them opaque while u < opaque_rows - osy - 0.5. Rounded down: one row to spare.
	float s = (y2_pix - y1_pix) / (float)y_res;
	float x = ((float)opaque_rows - osy_hi - 0.5f - y1_pix) / s - 0.5f;
	if (!(x > 0.0f)) return 0;
	return x >= (float)y_res ? y_res : (int)x;
}

static int hidden_cut = 1;

void SCN_set_hidden_cut(int on) { hidden_cut = on; }

int SCN_rows_hidden_by_panel()
{
	int v = ren.view_type_act;
	if (!hidden_cut || mnw.top_win != 0 || ren.wpn_to_track >= 0 || !SCN_background_applies(v) || ren.trans_panel) return 0;
	if (VLPDrawsStages()) return 0;  // a plug-in may draw in place of the background
	if (mnw.x1_pix < 0.0f || mnw.x2_pix > 1024.0f) return 0;  // the picture spans 1024 units across
	// The background moves from where it stands towards its look-up target in this frame.
	float a = mnw.look_up, b = OGL_background_look_up();
	return SCN_rows_hidden(MACIBM_back_opaque_rows(), fltmin2(a, b), fltmax2(a, b), mnw.y1_pix, mnw.y2_pix,
	                       mnw.y_res_now);
}

// Cuts the sky and the world off the window rows that the opaque cockpit background drawn at
// the end of the render covers anyway: a software renderer pays for every hidden pixel.
static void clip_hidden_rows(int rows)
{
	if (rows <= 0) return;
	glScissor(0, rows, mnw.x_res_now, mnw.y_res_now - rows);
	glEnable(GL_SCISSOR_TEST);
}

static void unclip_hidden_rows(int rows)
{
	if (rows > 0) glDisable(GL_SCISSOR_TEST);
}

static int near_cover = 1;
static int near_cover_boxes;  // boxes the last render covered at the near plane

void SCN_set_near_cover(int on) { near_cover = on; }
int SCN_near_cover_boxes() { return near_cover_boxes; }

int SCN_pixels_hidden(const back_rect& t, float osy_lo, float osy_hi, float x1_pix, float y1_pix,
                      float x2_pix, float y2_pix, int x_res, int y_res, int* px0, int* py0, int* px1,
                      int* py1)
{
	if (x_res <= 0 || y_res <= 0 || !(x2_pix > x1_pix) || !(y2_pix > y1_pix)) return 0;
	if (!std::isfinite(osy_lo) || !std::isfinite(osy_hi) || osy_lo > osy_hi) return 0;
	// A pixel's centre at u (2-D units) samples texels u - 0.5 to u + 0.5 (plus the look-up
	// offset across rows): every one inside the rectangle while c0 + 0.5 <= u < c1 - 0.5.
	float sx = (float)x_res / (x2_pix - x1_pix), sy = (float)y_res / (y2_pix - y1_pix);
	float x0 = ceilf(((float)t.c0 + 0.5f - x1_pix) * sx - 0.5f);
	float x1 = ceilf(((float)t.c1 - 0.5f - x1_pix) * sx - 0.5f);
	float y0 = ceilf(((float)t.r0 + 0.5f - osy_lo - y1_pix) * sy - 0.5f);
	float y1 = ceilf(((float)t.r1 - 0.5f - osy_hi - y1_pix) * sy - 0.5f);
	x0 = fltmax2(x0, 0.0f), y0 = fltmax2(y0, 0.0f);
	x1 = fltmin2(x1, (float)x_res), y1 = fltmin2(y1, (float)y_res);
	if (!(x1 > x0) || !(y1 > y0)) return 0;
	*px0 = (int)x0, *py0 = (int)y0, *px1 = (int)x1, *py1 = (int)y1;
	return 1;
}

// Writes the near plane's depth (no colour) over the window pixels that the opaque cockpit
// background drawn at the end of the render covers wholly: the world's fragments there then fail
// the depth test before they are shaded. Nothing that reads the depth comes after the world but
// the pixels the background covers. Drawn right after the depth clear, before any scissor box.
static void cover_hidden_boxes(int rows_hidden)
{
	near_cover_boxes = 0;
	if (!near_cover || rows_hidden <= 0) return;  // the background's conditions hold (see there)
	const std::vector<back_rect>& boxes = MACIBM_back_opaque_boxes();
	if (boxes.empty()) return;
	GLint depth_bits = 0;
	glGetIntegerv(GL_DEPTH_BITS, &depth_bits);
	if (depth_bits <= 0) return;
	float a = mnw.look_up, b = OGL_background_look_up();
	glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_VIEWPORT_BIT);
	glMatrixMode(GL_PROJECTION);
	glPushMatrix();
	glLoadIdentity();
	glOrtho(0.0, mnw.x_res_now, 0.0, mnw.y_res_now, -1.0, 1.0);
	glMatrixMode(GL_MODELVIEW);
	glPushMatrix();
	glLoadIdentity();
	glViewport(0, 0, mnw.x_res_now, mnw.y_res_now);
	glDisable(GL_TEXTURE_2D), glDisable(GL_ALPHA_TEST), glDisable(GL_BLEND), glDisable(GL_FOG);
	glDisable(GL_LIGHTING), glDisable(GL_CULL_FACE), glDisable(GL_SCISSOR_TEST);
	glDisable(GL_STENCIL_TEST);
	glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_ALWAYS);
	glDepthMask(GL_TRUE);
	glDepthRange(0.0, 0.0);
	glBegin(GL_QUADS);
	for (const back_rect& t : boxes) {
		int x0, y0, x1, y1;
		if (!SCN_pixels_hidden(t, fltmin2(a, b), fltmax2(a, b), mnw.x1_pix, mnw.y1_pix, mnw.x2_pix,
		                       mnw.y2_pix, mnw.x_res_now, mnw.y_res_now, &x0, &y0, &x1, &y1))
			continue;
		if (y1 <= rows_hidden) continue;  // wholly in the rows cut off anyway
		glVertex2i(x0, y0), glVertex2i(x0, y1), glVertex2i(x1, y1), glVertex2i(x1, y0);
		near_cover_boxes++;
	}
	glEnd();
	glPopMatrix();
	glMatrixMode(GL_PROJECTION);
	glPopMatrix();
	glMatrixMode(GL_MODELVIEW);
	glPopAttrib();
}

static int haze_clip = 1;

void SCN_set_haze_clip(int on) { haze_clip = on; }

static int sky_late = 1;

void SCN_set_sky_after_ground(int on) { sky_late = on; }

// Everything beyond the world. It stands beyond all that the world draws (at the sky radius,
// further than the farthest visibility) and leaves the depth buffer as cleared, at the far
// plane.
// Drawn first (after_ground 0), without the depth buffer: the sky band and the haze's fade draw
// no depth, and the haze below the horizon waits for the ground (SKY_draw_haze).
// Drawn after the ground (after_ground 1), at the far plane's own depth, every layer passes the
// depth test only where the ground left the depth as cleared; the haze's opaque rows below the
// horizon then come at their own depth, as after the ground in the first order. Each pixel the
// ground leaves open gets the very layers, in their order, that it got when the sky came first;
// the pixels the ground covers cost no texture and no blending (at the default start much of the
// sky band and nearly all of the aurora's sheets lie behind the mountains).
static void sky_stages(int after_ground)
{
	// The sky's layers below the horizon would all be covered by the haze: a software renderer
	// pays for each of their hidden pixels (the aurora's sheets reach far below).
	int clipped = SKY_clip_under_haze(haze_clip);
	int depth = after_ground ? 8 : 9;
	if (after_ground) {
		glDepthRange(1.0, 1.0);
		glDepthFunc(GL_LEQUAL);
	}
	SKY_set_depth_test(after_ground);
	OGL_setstate(1, 1, 3, 4, depth, 11);
	OGL_setcolorINDEX(43, 1.0f);
	SKY_draw_band();
	OGL_setstate(1, 0, 3, 5, depth, 11);
	if (ren.stars_are_vis) SKY_draw_stars();
	SKY_draw_shooting_star();
	SKY_draw_sun_moon();
	SKY_draw_aurora();
	SKY_set_depth_test(0);
	if (clipped) SKY_clip_under_haze(0);
	OGL_setstate(1, 0, 3, 5, depth, 11);
	SKY_draw_haze(1);
	if (after_ground) {
		glDepthRange(0.0, 1.0);
		SKY_draw_haze_below();
	}
	glDepthFunc(GL_LEQUAL);  // what the world draws next tests against
}

void SCN_sky_stages(int after_ground) { sky_stages(after_ground ? 1 : 0); }

// The depth of the render's pixels starts at the far plane, where the sky leaves it; the haze
// below the horizon comes after the ground (see SKY_draw_haze). Cleared whole, before any
// scissor box: the renderer clears a whole buffer without drawing it.
static void clear_depth()
{
	glDepthMask(GL_TRUE);
	glClearDepth(1.0);
	glClear(GL_DEPTH_BUFFER_BIT);
}

static void surface_resets()
{
	env.roughness = 0.0f;
	env.rwy_wrl_over = -999;
	if (!net.getting_terrain) {
		env.surf_tex = 49;
		env.over_carr = env.over_frig = env.over_obs = 0;
	}
}

// The world's stages; sky_frame (when given) is the drawing frame of the sky, drawn after the
// ground (the planet seen from high up and the terrain, both opaque and writing their depth).
static void world_stages(const float* sky_frame)
{
	if (rv.h > 0.3f * max_vis_ter_mtrs[env.planet == 1 ? 1 : 0] && ren.DL_planet_real) {
		OGL_setstate(0, 1, 2, 4, 8, 10);
		OGL_setcolorINDEX(43, 1.0f);
		glCallList((GLuint)ren.DL_planet_real);
	}
	if (VLPDoDrawingHook(2) && ren.ground_is_vis) terrain_grid_2d_3d(planexyz, 3, 0, 1);
	if (sky_frame) {
		glMatrixMode(GL_MODELVIEW);
		glPushMatrix();
		glLoadMatrixf(sky_frame);
		sky_stages(1);
		glPopMatrix();
	} else {
		SKY_draw_haze_below();
	}
	VLPDoDrawingHook(3);
	if (scn_calls.cover_terrain) scn_calls.cover_terrain();
	cloud_plot();
	if (scn_calls.net_objects) scn_calls.net_objects();
	if (scn_calls.fill_sky) scn_calls.fill_sky();
	plot_puffs();
	if (atm.rain_rat_amb > 0.0f || atm.snow_rat_amb > 0.0f) OGL_rain();
	if (scn_calls.fill_screen) scn_calls.fill_screen();
	VLPDoDrawingHook(12);
}

namespace {
// The light as it stood before the flood last raised it, and as the flood left it: while the
// light is still the flood's, the scene's own is the one before.
float before_flood[3] = {-1, -1, -1}, after_flood[3] = {-1, -1, -1};
}  // namespace

float SCN_scene_light(int c)
{
	const float now[3] = {r_manual_lighting, g_manual_lighting, b_manual_lighting};
	c = intlim(c, 0, 2);
	bool flooded = now[0] == after_flood[0] && now[1] == after_flood[1] && now[2] == after_flood[2];
	return flooded ? before_flood[c] : now[c];
}

void SCN_flood_panel_light()
{
	if (!ren.cockpit_lite_on) return;
	before_flood[0] = r_manual_lighting, before_flood[1] = g_manual_lighting, before_flood[2] = b_manual_lighting;
	float p = ren.pan_brt;
	if (ren.view_bmp_avail[8]) {
		r_manual_lighting = fltmax2(r_manual_lighting, p);
		g_manual_lighting = fltmax2(g_manual_lighting, p);
		b_manual_lighting = fltmax2(b_manual_lighting, p);
	} else {
		// Red: full red from three quarters of the panel brightness (the simulator's start) up,
		// green and blue 0.4 of the brightness. At 0.8, 0.2 and 0.2 of it the legends and
		// dial numerals, lit no brighter than the panel round them, stood at 2:1 to their ground.
		r_manual_lighting = fltmax2(r_manual_lighting, fltmin2(1.0f, 4.0f / 3.0f * p));
		g_manual_lighting = fltmax2(g_manual_lighting, fltmin2(1.0f, 0.4f * p));
		b_manual_lighting = fltmax2(b_manual_lighting, fltmin2(1.0f, 0.4f * p));
	}
	after_flood[0] = r_manual_lighting, after_flood[1] = g_manual_lighting, after_flood[2] = b_manual_lighting;
}

static void panel_stages()
{
	int v = ren.view_type_act;
	if (ren.wpn_to_track >= 0) return;
	int bg = SCN_background_applies(v), pan = SCN_panel_applies(v);
	// The cockpit's flood light falls on the panel alone: what is drawn over the scene later
	// (the overlay, windows, menus) is not lit by it.
	const float scene_light[3] = {r_manual_lighting, g_manual_lighting, b_manual_lighting};
	SCN_flood_panel_light();
	ren.current_alpha = ren.trans_panel ? 0.4f : 1.0f;
	if (bg) {
		if (VLPDoDrawingHook(13)) OGL_plot_background();
		VLPDoDrawingHook(14);
	}
	if (pan) {
		if (VLPDoDrawingHook(15) && scn_calls.panel) scn_calls.panel();
		VLPDoDrawingHook(16);
	}
	ren.current_alpha = 1.0f;
	r_manual_lighting = scene_light[0];
	g_manual_lighting = scene_light[1];
	b_manual_lighting = scene_light[2];
}

void WORLD_scene_per_dome()
{
	SCN_prepare_render();
	VLPDoDrawingHook(1);
	int hidden = SCN_rows_hidden_by_panel();
	clear_depth();
	cover_hidden_boxes(hidden);
	clip_hidden_rows(hidden);
	SCN_projection();
	// A plug-in drawing at the ground's phase may count on the sky drawn before it.
	int sky_after_ground = sky_late && !VLPDrawsStages();
	float sky_frame[16];
	if (sky_after_ground) glGetFloatv(GL_MODELVIEW_MATRIX, sky_frame);
	else sky_stages(0);
	glTranslatef(-ren.view_xyz[0], -ren.view_xyz[1], -ren.view_xyz[2]);
	LGT_light0_and_fog();
	surface_resets();
	world_stages(sky_after_ground ? sky_frame : nullptr);
	unclip_hidden_rows(hidden);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	int v = ren.view_type_act;
	OGL_windshield_effects((v == 1500 || v == 1524 || v == 1525) ? 1 : 0, atm.hail_rat_amb, flt[0].window_ice);
	panel_stages();
	WORLD_scene_2d_overlay();
}

void WORLD_scene_all_cases()
{
	plot_init_lights = 0;
	REN_hold_options();  // preferences and settings datagrams may have set any value
	FX_frame_begin();  // the puffs, rain and hail advance once in the frame, not once per render
	int n = intlim(ren.elum_renders, 1, 9);
	for (int i = 0; i < n; i++) WORLD_scene_per_dome();
	// Windows and menus drawn after the scene keep their day colours whatever the hour: the
	// interface's fixed light, the one the scene's light is held to by day.
	r_manual_lighting = g_manual_lighting = b_manual_lighting = SCN_INTERFACE_LIGHT;
	if (mnw.track_cpu) profile_chart("scene_frame", 0);
}
