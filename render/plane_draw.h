// Drawing aircraft and their weapons in 3-D: parts with their moving surfaces, the whole
// aircraft with shadow, lights, discs, flames and force arrows, weapons, and a lit preview
// inside a window rectangle.
// Main thread only, with the OpenGL context current; every immediate-mode call goes through
// the recording layer of graphics/HL_GLREC.h.
#pragma once

// One engine flame: a textured cone with a closing disc at (x, y, z), canted by vert and side;
// en the engine (-1 none), proprot the blade angle of a tip-rocket rotor.
void draw_flame(int tex, int p, int en, float x, float y, float z, float vert, float side, float proprot,
                float len, float rad, float brt);
// One hinged panel of element s / 2 of foil part en: hinged at fractional point fr_1, reaching
// towards dir (+1 or -1), opened by ang degrees (mirrored on the left).
void draw_sbrk(int p, int en, int s, float fr_1, int dir, float ang);
// One part (0 to 72) of aircraft p with its motion of this frame, in the aircraft's frame.
void plot_plane_part(int p, int part);
// Aircraft p for one frame: mode 0 lights only, 1 everything (world frame), 2 everything in a
// frame the caller placed, 3 wireframe parts.
void plot_plane_3D(int p, int mode);
// The visible-force arrow (or lift, drag and side-force triad) of part en, element el.
void draw_force(float x, float y, float z, float fx, float fy, float fz, int en, int el, char is_velocity);
// Weapon slot w of aircraft p where its record places it in the world.
void plot_weapon(int p, int w);
// Aircraft p with its loaded weapons, lit, filling the window rectangle (x1, y1)-(x2, y2).
void plot_plane_2D(float x1, float y1, float x2, float y2, int p);

// The largest of three floats; a value that is not a number never wins.
float fltmax3(const float a, const float b, const float c);
// The length of (a, b, c), squares summed in extended precision.
float pythag(const float a, const float b, const float c);
// A parachute on a line from chute_xyz along the unit vector chute_vec: canopy area S (m²),
// deployed by rat (0 packed to 1 open).
void plot_chute(const float chute_xyz[3], const float chute_vec[3], float S, float rat);
