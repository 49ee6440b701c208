// Scenery tile writer shared by the default-scenery generator and the scenery editor: a plain
// in-memory description of one 1-by-1-degree tile, turned into the bytes of a tile file
// (byte order 'i', version 650) and saved.
#pragma once
#include <string>
#include <vector>

// One terrain vertex of the tile grid.
struct DSN_tile_vertex {
	double lat = 0.0, lon = 0.0;  // degrees; its own position, near the nominal lattice point
	float ele = 0.0f;             // elevation, metres
	int landuse = 15;             // land-use class; 1000 + n uses texture name n of the tile
	int i_in = 0, j_in = 0, tex_polys = 0;  // custom texture block placement
	int ter_body_id = 0;          // shore-border id (written only without a texture placement)
	// Texture coordinates of the vertex's cell corners (south-west, north-west, north-east,
	// south-east); the written rotation (1 to 4) is derived from them.
	float st[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
};

// One object standing on the tile.
struct DSN_tile_object {
	int kind = 2;        // 2 block, 3 radio tower, 5 cooling tower, 6 stacks, 8 custom object
	float lat = 0.0f, lon = 0.0f;
	float value = 0.0f;  // height in feet (kinds 2, 3, 5, 6) or heading (kind 8)
	std::string name;    // kind 8: object file relative to "custom objects:", no extension
};

// One point of a linear feature; mark 1.0 continues the chain, -999.0 ends it.
struct DSN_tile_point {
	float lat = 0.0f, lon = 0.0f;
	float mark = 1.0f;
};

// Line lists, in file order.
#define DSN_ROADS 0
#define DSN_TRAIL 1
#define DSN_RAILS 2
#define DSN_POWER 3
#define DSN_TAXIS 4
#define DSN_RIVER 5

struct DSN_tile {
	int planet = 0;                    // 0 Earth (151 x 201 vertices), 1 Mars (65 x 65)
	int tile_lat = 0, tile_lon = 0;    // south-west corner, whole degrees
	std::vector<DSN_tile_vertex> vtx;  // file order: index j * (imax + 1) + i
	std::vector<DSN_tile_object> obj;
	std::vector<DSN_tile_point> lines[6];
	std::vector<std::string> tex;      // texture names, at most 500 (relative, no extension)
};

// What a write found besides its bytes.
struct DSN_tile_result {
	int moved = 0;               // vertices moved to restore the order (0: none)
	int last_i = 0, last_j = 0;  // the last vertex moved
	int objects_far = 0;         // objects more than 0.1 degree outside the tile (written anyway)
	int points_moved = 0;        // line points nudged off the codes 99 and chain-end 0
	std::string error;           // non-empty: nothing was written (the fatal line texts)
};

// Grid steps of the planet: 150 x 200 (Earth), 64 x 64 (Mars).
int DSN_tile_imax(int planet);
int DSN_tile_jmax(int planet);

// Makes a tile of open sea at sea level on the nominal lattice, unit texture squares.
void DSN_tile_init(DSN_tile* t, int planet, int tile_lat, int tile_lon);

// The vertex (i, j) of the tile.
DSN_tile_vertex& DSN_tile_at(DSN_tile* t, int i, int j);

// Location code of a point in the tile (rows and columns of 1/9999 degree, held within 0..9999).
int DSN_tile_loc_code(double lat, double lon, int tile_lat, int tile_lon);

// The two height bytes (high first) of an elevation in metres.
void DSN_tile_height_bytes(float ele, unsigned char out[2]);

// The texture rotation 1 to 4 of a cell from its corner coordinates.
int DSN_tile_rotation(const float st[4][2]);

// The state code of a vertex (rotation derived from its cell coordinates).
int DSN_tile_state_code(const DSN_tile_vertex& v);

// Keeps latitude growing with j and longitude with i, then pins the borders to the tile edges;
// returns the number of moves (and the last moved vertex in *last_i, *last_j).
int DSN_tile_check_order(DSN_tile* t, int* last_i, int* last_j);

// The bytes of the tile file: header 'i' 650, vertices, objects of kinds 2 to 8, six line lists
// and texture names (unused entries written "Untitled", up to the last one in use). The vertex
// order is restored first (in *t). Returns 0 with res->error set when a line point has no
// chain mark or lies outside the tile; then out is empty.
int DSN_tile_encode(DSN_tile* t, std::vector<unsigned char>* out, DSN_tile_result* res);

// Encodes and saves the tile at a stored path (folders must exist), showing the editor's
// notices: vertices out of order, objects beyond the tile, a file that cannot be made, and the
// fatal alerts of bad line data. Returns 1 when the file was written.
int DSN_tile_save(DSN_tile* t, const std::string& path);
