// The world rendering's drawing of one frame.
#pragma once
#include "render/hl_world_render.h"

struct back_rect;

// The stages of a render that the subsystems above the rendering draw, and the overlay's
// pieces they supply. The simulator fills them in at start-up (SIM_connect_subsystems); an
// empty one draws nothing.
struct scn_stage_calls {
	void (*cover_terrain)();                         // what lies on the ground: roads, airports, objects, cars
	void (*net_objects)();                           // the objects network peers placed
	void (*fill_sky)();                              // what flies: other aircraft, weapons, effects
	void (*fill_screen)();                           // the user's aircraft in its own viewport
	void (*panel)();                                 // the cockpit panel, drawn and operated
	void (*hud_slot)(int slot);                      // one head-up display instrument slot
	void (*atc_options)(int select);                 // the ATC menu; 1 acts on the highlighted item
	void (*data_row)(int mode, int group, int row);  // one on-screen data output row
	void (*part_report)(int k, float* y);            // element report k from height *y down
};
extern scn_stage_calls scn_calls;

// The panel-lighting factors left for what is drawn after the scene (windows, menus): the
// interface's own light by day and by night.
constexpr float SCN_INTERFACE_LIGHT = 0.75f;
// Draws the world, the cockpit panel and the 2-D overlay of one frame (ren.elum_renders renders).
void WORLD_scene_all_cases();
// One complete render of the view, in the fixed stage order.
void WORLD_scene_per_dome();
// The computations of a render before anything is drawn: camera, view volume, sky bodies,
// lightning, colours, brightness, clouds, light maps and glare.
void SCN_prepare_render();
// The 3-D projection (sky radius from the far distance) and the turns of the view, around the eye.
void SCN_projection();
// 1 when the screen background stage applies to the view, 1 when the panel stage does.
int SCN_background_applies(int view);
int SCN_panel_applies(int view);
// The cockpit's flood light on the panel: with the cockpit light on, each channel of the light
// the panel is drawn in is raised to the panel brightness (in red when the panel has no lit
// picture of its own, bright enough that its legends keep 3:1 to their ground). The caller puts
// the scene's light back after the panel.
void SCN_flood_panel_light();
// Channel c (0 red, 1 green, 2 blue) of the scene's own light: while the panel is drawn, the
// light as it stood before the cockpit's flood raised it, so what the panel shows of the world
// outside keeps the scene's hour.
float SCN_scene_light(int c);
// Window rows, from the foot, that the cockpit background drawn later in the render covers
// with opaque texels whatever its look-up offset between osy_lo and osy_hi: opaque_rows texel
// rows of the 1024-unit picture, the 2-D window spanning y1_pix to y2_pix over y_res rows.
int SCN_rows_hidden(int opaque_rows, float osy_lo, float osy_hi, float y1_pix, float y2_pix, int y_res);
// The window rows the cockpit background will hide in this render (0 when it hides none).
int SCN_rows_hidden_by_panel();
// Whether renders cut off the rows the cockpit background hides (on at start; tests compare).
void SCN_set_hidden_cut(int on);
// The window pixels (columns px0 to px1 - 1, rows py0 to py1 - 1) whose every sample of the
// cockpit background falls in texel rectangle t, its look-up offset anywhere from osy_lo to
// osy_hi, filtering included; 0 when none.
int SCN_pixels_hidden(const back_rect& t, float osy_lo, float osy_hi, float x1_pix, float y1_pix,
                      float x2_pix, float y2_pix, int x_res, int y_res, int* px0, int* py0, int* px1,
                      int* py1);
// Whether renders write the near plane's depth where the opaque cockpit background will cover
// the window (on at start; tests compare), and the boxes the last render so covered.
void SCN_set_near_cover(int on);
int SCN_near_cover_boxes();
// Turns off (0) or on (1, the default) the clip of the sky under the opaque haze, for tests.
void SCN_set_haze_clip(int on);
// Whether renders draw the sky after the ground, where the ground left the far plane's depth
// (on at start), or before it as a backdrop (0; tests compare the two).
void SCN_set_sky_after_ground(int on);
// The sky's stages alone, in the projection set: drawn first (0) or after the ground (1), over
// the depth buffer as it stands.
void SCN_sky_stages(int after_ground);
