// The two-dimensional overlay: head-up display, sunglasses, control crosses, the replay bar,
// the status lines, chat entry, text display, checklist, ATC menu, data output and tints.
#pragma once
#include <string>
#include <vector>

// Draws the overlay of one render (last stage of the scene driver) and takes its clicks.
void WORLD_scene_2d_overlay();
// Bar position (interface units) of a replay time t.
float OVL_replay_x(float t);
// A mark label placed on the bar: its ends a, b and bottom y.
struct ovl_label {
	int a, b, y;
};
// Places the labels of marks at bar positions xs with widths ws (window height sh).
std::vector<ovl_label> OVL_layout_marks(const std::vector<float>& xs, const std::vector<float>& ws, float sh);
// The replay transport mode (1 to 9) of a click at (x, y), 0 for none.
int OVL_transport_at(float x, float y, float sh);
// A checklist click at (x, y): moves msc.checklist_now and speaks the line; 1 when taken.
int OVL_checklist_click(float x, float y);
// Moves the screen tints one step and returns the tint colour and strength.
float OVL_tint_step(float rgb[3]);
// Set by the head-up display when it draws an element in this render's overlay pass.
extern int OVL_hud_on_screen;
// How dark the overlay's grey boxes (the data rows, the replay bar and its marks) are laid:
// half dark, or nearly opaque while the head-up display shows, so that its green symbols do
// not read through them into the rows' text ("fpm" over its speed box).
float OVL_box_darkness();
// Resets the tint strengths and the checklist box (tests).
void OVL_reset_state();
