// The puffs drawn into a buffer of half the view's size and laid over the scene: a puff costs a
// quarter of its pixels. The scene's depth goes with them (halved), so what stands in front of
// a puff still hides it.
#pragma once

// Starts the half-size drawing over the box x0, y0 to x1, y1 (pixels of the viewport, the
// puffs' extent): the scene's depth is copied in, the box cleared, and the view, scissor and
// blending set for it. 0 when it cannot be set up (no framebuffer objects, a multisampled or
// unusual window, a refused copy): the puffs are then drawn whole-size as before.
int CLH_begin(int x0, int y0, int x1, int y1);
// Ends it: the window is drawn to again and the puffs drawn are laid over the scene.
void CLH_end();
// 0 turns the half-size drawing off (benches and tests compare it with the whole-size one).
void CLH_set_enabled(int on);
int CLH_enabled();
// 1 when the last puffs drawn went through the half-size buffer.
int CLH_used();
// The pixels of the drawing buffer per pixel of the window while the half-size drawing is on:
// 0.5 then, 1 otherwise.
float CLH_scale();
