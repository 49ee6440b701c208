// The land-use table "terrain:land_use.txt" under the bitmaps folder: which terrain texture
// each land-use code 0 to 96 draws with (ren.tex_of_use), the textures' base paths
// (stl.tex_path) and which of them are water (ren.tex_is_water). Water textures come first.
#pragma once
#include <string>

using std::string;

// Five image paths of texture t relative to the bitmaps folder: its own image and its four
// border-transition images (the terrain renderer's border_get_tex_paths has this form).
typedef void (*border_paths_fn)(int t, string* image, string* c1, string* c2, string* c3, string* c4,
                                float lat, float lon);

// Reads the table at a stored path into ren and stl; every fault is a fatal alert.
void LANDUSE_read(string path);

// Pre-flight check: every border image of every non-water texture must open (fatal alert
// otherwise). paths gives the image paths; null uses LANDUSE_default_border_paths.
void LANDUSE_check_textures(border_paths_fn paths);

// The image paths of the world-wide texture folders: stl.tex_path[t] + ".bmp", "_C1.bmp" ...
void LANDUSE_default_border_paths(int t, string* image, string* c1, string* c2, string* c3,
                                  string* c4, float lat, float lon);

// Start-up step: reads bmp_path + "terrain:land_use.txt" and checks the textures with the
// terrain renderer's folder choice (the world-wide folders when it is not linked).
// The terrain renderer's choice of texture folder, which the simulator hands over before its
// start-up; empty, the default folders are checked.
extern border_paths_fn LANDUSE_border_paths;
void LANDUSE_read_and_check();
