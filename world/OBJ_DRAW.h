// Object drawing: the render state classes of object primitives, which commands go into the
// display lists and which run every frame, and the per-frame pass (lights, films, smoke,
// surfaces aircraft stand on). plot_build_obj itself is declared in OBJ_BUILD.h.
#pragma once

// Puts OpenGL into the class of a primitive code (0 the unlit reset, 2 lines, others textured
// when the model's texture is in use); a repeated code issues nothing.
void OBJ_setstate(int new_state);
// Forgets the last state code (a new OpenGL context starts from nothing).
void OBJ_forget_state();
// 1 when entry C of level L of model M belongs in the day and night display lists.
int cmd_is_DIS(int M, int L, int C);
// 1 when it is kept for the per-frame pass.
int cmd_is_ACT(int M, int L, int C);

// The colour a light point of colour rgb shows at time (s) on an instance at (x, z): 1 and
// the colour in out when it is lit, 0 while a blink hides it.
int OBJ_light_colour(const float rgb[3], float x, float z, float time, float out[3]);
// The film frame (0 to 34) shown at time (s).
int OBJ_film_frame(float time);

// Releases one puff of the smoke command at entry C for an instance at (x, y, z), heading psi.
void poly_puff(int M, int L, int C, float x, float y, float z, float psi);
// Tests the user's aircraft against the hard quad at entry C of an instance at (x, y, z) with
// heading psi (the aircraft is turned into the instance's frame); inside, it sets env.over_obs,
// env.obj_y_top and env.surf_tex.
void poly_hard(int M, int L, int C, float x, float y, float z, float psi);

// Small levels sent from a copy of their display commands (1, the start) or always from their
// display lists (0): tests compare the two drawings.
void OBJ_set_direct(int on);
// The levels sent from their copies since the last call.
int OBJ_direct_sent();
