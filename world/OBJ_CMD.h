// Appending commands to a model's level while it is built: single commands (with the merging
// of consecutive light, line, triangle and quad groups), whole light points, lines and boxes,
// and the default object kinds built in code.
#pragma once
#include <string>

// Command codes of a model's level (vec_act_struct.act).
enum {
	OBJ_light = 1, OBJ_line, OBJ_tri, OBJ_quad, OBJ_quad_hard, OBJ_smoke_black, OBJ_smoke_white,
	OBJ_quad_movie, OBJ_polygon, OBJ_quad_strip, OBJ_tri_strip, OBJ_tri_fan, OBJ_normal,
	OBJ_light_vertex, OBJ_line_vertex, OBJ_movie_vertex, OBJ_vertex, OBJ_end_light, OBJ_end_line,
	OBJ_end_movie, OBJ_end_poly, OBJ_shade_flat, OBJ_shade_smooth, OBJ_ATTR_ambient_rgb,
	OBJ_ATTR_difuse_rgb, OBJ_ATTR_specular_rgb, OBJ_ATTR_emission_rgb, OBJ_ATTR_shiny_rat,
	OBJ_ATTR_no_depth, OBJ_ATTR_depth, OBJ_ATTR_no_cull, OBJ_ATTR_cull, OBJ_ATTR_poly_os,
	OBJ_ATTR_LOD, OBJ_ATTR_reset, OBJ_attr_other, OBJ_end = 99
};

// Appends one command of code cmd to level L of model M and sets C to its index; a light,
// line, tri or quad right after a group of the same code (same model and level) reopens that
// group instead by dropping its end command.
void build_cmd(int M, int L, int* C, int cmd);
// Forgets the remembered group (after a half-built model has been taken back).
void build_cmd_forget();
// One light point (x, y, z) with colour (r, g, b).
void build_obs_point(int M, int L, int* C, float x, float y, float z, float r, float g, float b);
// One line from point 1 to point 2 in one colour.
void build_obs_line(int M, int L, int* C, float x1, float y1, float z1, float x2, float y2,
                    float z2, float r, float g, float b);
// Four textured walls from the bottom outline (half-sizes dx1, dz1 at dy1) to the top one
// (dx2, dz2 at dy2), shifted osx along x; roof adds a flat top aircraft can stand on. type and
// seg pick the texture region; sets the model's mod_type (3 for type 105, else 2).
void build_obs_cube(int M, int L, int* C, float dx1, float dy1, float dz1, float dx2, float dy2,
                    float dz2, float osx, int type, int seg, int roof);
// Fills level L of model M with the generated geometry of a default object kind of height dh.
void build_default_object(int object_type, float dh, std::string path, int M, int L, int* C);
