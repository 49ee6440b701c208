// The 3-D drawing calls of the legacy panel's synthetic views: each goes to OpenGL, or into a
// recording while tests record (they run without OpenGL). Main thread, inside the panel stage.
#pragma once
#include <vector>

// One recorded 3-D call: its operation, whole-number arguments and values.
enum {
	OLD3_BEGIN = 1, OLD3_END, OLD3_VERTEX, OLD3_NORMAL, OLD3_TEXCOORD, OLD3_ROTATE, OLD3_TRANSLATE,
	OLD3_DEPTH_FUNC, OLD3_FOG, OLD3_LIGHT0, OLD3_STATE, OLD3_VIEWPORT, OLD3_BIND, OLD3_OFFSET,
	OLD3_COLOR, OLD3_RUNWAY
};
// Primitives of OLD3_begin.
enum { OLD3_LINES = 0, OLD3_QUAD_STRIP, OLD3_TRIANGLE_STRIP };
// Depth functions of OLD3_depth_func.
enum { OLD3_ALWAYS = 0, OLD3_LEQUAL };
struct OLD_rec3 {
	int op;
	int n[6];
	float v[12];
};
// While set, the calls below append here instead of drawing.
extern std::vector<OLD_rec3>* OLD_recorder3;

// The runway surface drawing the views use; the scenery sets it at start-up.
extern void (*OLD_runway_plot)(int apt_wrl, int rwy_wrl, int rwy_geo, int real);

// Begins a primitive (OLD3_LINES, OLD3_QUAD_STRIP, OLD3_TRIANGLE_STRIP); ends it.
void OLD3_begin(int prim);
void OLD3_end();
// Vertex, normal and texture coordinate of the primitive being built.
void OLD3_vertex(float x, float y, float z);
void OLD3_normal(const float n[3]);
void OLD3_texcoord(float s, float t);
// Modelview rotation (degrees about an axis) and translation.
void OLD3_rotate(float deg, float x, float y, float z);
void OLD3_translate(float x, float y, float z);
// Depth function OLD3_ALWAYS or OLD3_LEQUAL.
void OLD3_depth_func(int func);
// Fog colour, start and end (metres).
void OLD3_fog(const float rgba[4], float start, float end);
// Light 0's ambient, diffuse and position.
void OLD3_light0(const float amb[4], const float dif[4], const float pos[4]);
// The graphics kit's state, viewport, texture bind and polygon offset, recorded as asked.
void OLD3_setstate(int fog, int tex, int lit, int al, int deR, int deW);
void OLD3_viewport(int dims, float rx1, float ry1, float rx2, float ry2, float px1, float py1, float px2,
                   float py2, float near_clip, float far_clip, float aspect);
void OLD3_bind(int tex, int unit);
void OLD3_poly_offset(int amount);
// Colour by index at alpha, or by components (is_light: not tinted); recorded as sent, an
// index's asked alpha kept apart.
void OLD3_color_index(int index, float a);
void OLD3_color_rgba(float r, float g, float b, float a, int is_light);
// One runway surface through OLD_runway_plot.
void OLD3_runway(int apt_wrl, int rwy_wrl, int rwy_geo, int real);
