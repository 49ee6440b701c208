// The automatic scenery that the land textures' rules put on the cells around the camera:
// objects, night lights, single trees and forest patches.
#pragma once

// The automatic window and thinning step of one pass.
struct auto_window {
	int i1, i2, j1, j2;  // cells, bounds included
	int level;           // the scenery level held within 0 to 5
	int step;            // rules 0, step, 2 step ... of each list are used
	// The planes that bound the pass's view (a x + b y + c z + d >= 0 inside, with |(a, b, c)|
	// in plane_len): a tree, light, patch or object wholly outside one of them is passed over.
	// None (planes 0) draws everything.
	int planes;
	float plane[6][4];
	float plane_len[6];
};

// The window and step from the view window, the cell under the camera and the settings, the
// level held within 0 to 5 and the distance within 0 to 20 cells; the planes of the view that
// OpenGL holds now, unless culling is off. Starts the count of what the pass passes over.
auto_window AUTO_window();
// Sets the window's planes from a clip transform (projection times modelview, column-major).
void AUTO_set_planes(auto_window* w, const double m[16]);
// 1: scenery wholly outside the view is passed over (the default); 0: all of it is drawn.
void AUTO_set_cull(int on);
// Trees, lights, forest patches and objects passed over since the pass's window was taken.
long AUTO_culled();
// Terrain height at (x, z) from the plane of the triangle of cell (i, j) on the point's side
// of the diagonal from vertex (i, j+1) to vertex (i+1, j); extended beyond the cell.
float hs_h(int i, int j, float x, float z);
// 1 when cell (i, j) carries automatic scenery: in range, no airport, a land texture with rules.
int AUTO_cell_ok(int i, int j);
// Places rule k of list kind for cell (i, j): 0 when its chance draw fails, else 1 with the
// point (x, y, z) and the chance draw r.
int AUTO_place(int i, int j, int kind, int k, float xyz[3], float* r);
// The automatic objects of list 0 (through plot_build_obj, each marked as tag 0 when recording).
void AUTO_objects(const auto_window& w, int nite);
// The night lights of list 3, those whose fixed draw lies within the light ratio.
void AUTO_lights(const auto_window& w);
// The single trees of list 1 in one batch.
void AUTO_trees(const auto_window& w);
// The forest patches of list 2 in six layers.
void AUTO_forests(const auto_window& w);
