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
// While the half-size drawing is on, starts the drawing of the far puffs into a buffer of a
// quarter of the view's size over the box x0, y0 to x1, y1 (viewport pixels): the half-size
// buffer's depth is copied in (with the solid cores written so far), the box cleared. 0 when it
// cannot be had: the far puffs then go with the others.
int CLH_far_begin(int x0, int y0, int x1, int y1);
// Ends it: the far puffs are laid into the half-size buffer, which is drawn to again, the
// nearer puffs to go over them. Drawn before any puff of the half-size buffer.
void CLH_far_end();
// 0 leaves the quarter-size drawing out (tests compare it with the far puffs at half size).
void CLH_set_far_enabled(int on);
// 0 turns the half-size drawing off (benches and tests compare it with the whole-size one).
void CLH_set_enabled(int on);
int CLH_enabled();
// 1 when the last puffs drawn went through the half-size buffer, and their far ones through
// the quarter-size one.
int CLH_used();
int CLH_far_used();
// The pixels of the drawing buffer per pixel of the window: 0.5 while the half-size drawing is
// on, 0.25 while the far puffs' is, 1 otherwise.
float CLH_scale();
