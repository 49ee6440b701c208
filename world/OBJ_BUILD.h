// Object models: making a model from an object file or a default kind (once per key),
// placing instances of it in the region grid, and drawing it.
#pragma once
#include <string>

#define OBJ_TEX_SLOTS 500  // object texture slots: slot k holds texture id 500 + k
#define OBJ_TEX_BLANK 478  // day texture of a model without one (the blank image)
#define OBJ_TEX_NONE 479   // night texture id of a model without one

// Which file went into each texture slot, by day and by night, and the next slot to fill.
extern std::string obj_tex_path_reg[OBJ_TEX_SLOTS];
extern std::string obj_tex_path_lit[OBJ_TEX_SLOTS];
extern int tex_ind;

// Loads an image file into a texture id with a loader code (-111 four channels, -108 three);
// 1 when it loaded. The texture service by default (nothing without an OpenGL context).
extern int (*obj_tex_loader)(int id, int code, const std::string& path);

// Finds or makes the model of an object file (object_type 8, or 106 for a cockpit) or of a
// default kind (1 to 106) of height dh, and in build type 10 places an instance at local
// (x_cent, z_cent) on the terrain with heading psi. Build types 10 to 13 choose the texture
// folder (region package, auto-generated, the file's own folder). Returns the model index, or
// -1 when the object file is missing or refused (a notice names it).
int build_obs(float x_cent, float z_cent, float psi, float dh, std::string basic_path,
              int object_type, int build_type);

// The cache key of a model: the path in the system's form, plus the height digits of a
// default kind (10 m steps; 0.1 m steps for the rooftop helipad building).
std::string OBJ_key(const std::string& basic_path, float dh);
// The model made under a key (the last one), or -1.
int OBJ_find_model(const std::string& key);
// The texture id of a day (lit 0) or night (lit 1) image path: a slot below tex_ind that holds
// it, else a new slot filled through obj_tex_loader; fallback when it does not load.
int OBJ_texture(const std::string& path, int lit, int fallback);
// Computes every normal of model M from the vertices around it.
void OBJ_normals(int M);
// 1 when every light and line colour of model M lies within its range; else 0 with the
// notice's four lines.
int OBJ_colors_ok(int M, std::string lines[4]);
// Keeps in each level of model M only the commands the per-frame pass needs.
void OBJ_reduce(int M);

// Compiles level L of model M into its day or night list (DL_type 0), or draws one instance
// at local (x, y, z) with heading, pitch and roll in degrees (DL_type 1): level by distance,
// the list, then lights, films, smoke and hard surfaces (check_elev) of that level.
void plot_build_obj(int M, int L, float x, float y, float z, float psi, float the, float phi,
                    int nite, int DL_type, int check_elev);
