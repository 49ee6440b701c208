// The scenery tile reader: one 1-by-1-degree tile file into its place in the region grids,
// with its objects, runway ground, line features and custom texture names.
#pragma once
#include <string>

#include "framework/hl_types.h"

// 1 where a tile read has already renumbered the vertex's custom land use (cleared per load).
extern char tex_use_is_other_quadrant[REGION_IDIM][REGION_JDIM];

// Reads the tile (tile_lat, tile_lon) into region row and column; force reads it while the
// ground is not drawn. A missing tile leaves open water; a malformed one (cut short, or a file
// there that opens as no tile at all, random bytes) is refused with a notice naming the file
// and the reason, and leaves open water too: no other file of its name stands in for it.
void read_a_quadrant(int tile_lat, int row, int tile_lon, int column, int force);

// Scanners of the mapped tile: the value at *pos (32-bit fields reversed for 'a' files, see
// TILE_set_reversed), *pos advanced; 0 without moving when the field does not fit.
int BIN_MAP_int_scan(const unsigned char* data, int* pos, int len);
float BIN_MAP_flt_scan(const unsigned char* data, int* pos, int len);
char BIN_MAP_chr_scan(const unsigned char* data, int* pos, int len);
// The byte order the 32-bit scanners read: 1 big-endian ('a'), 0 little-endian ('i').
void TILE_set_reversed(int rev);
// Reverses four bytes in place.
void rev_byte_order4(void* p);

// Latitude and longitude of a location code in the tile whose south and west edges are given.
void code_to_lat_lon(int code, float* lat, float* lon, float south, float west);
// A value inside [lo, hi] pushed to the nearer end; outside, unchanged.
float fallout(float v, float lo, float hi);
// 1 when a corner of cell (i, j) has land use 14 or 15.
int poly_is_wet(int i, int j);

// The shape a tile file must have: its corner, version (650, 631, 61) and vertex count; with
// ended_names a name field without its zero byte is refused too (the simulator cuts it at 149
// characters, the scenery editor would write it back changed).
struct TILE_shape {
	int tile_lat, tile_lon, version, vertices;
	int ended_names = 0;
};
// Walks a whole mapped tile file from the first vertex at pos, so that a bad file is refused
// whole: the reason (a file cut short, a vertex or line point off the tile, a land use or
// object kind out of range, an unsafe name), or "" when sound.
std::string TILE_check(const unsigned char* d, int pos, int len, const TILE_shape& s);
// A 150-byte name field at pos (only what remains of it), up to its first zero byte; cut at
// 149 characters when the field holds none.
std::string TILE_name(const unsigned char* d, int pos, int len);
// A name that could reach outside its package: a parent step or an absolute path.
bool TILE_name_unsafe(const std::string& s);
// Corner texture coordinates of a rotation (4 none, 3, 2, 1) for patch column I, row J and
// patch size S (cells S + 1 each way).
void TILE_corner_st(int rot, int I, int J, int S, float st[4][2]);

// The notices of the last refused tile (for the load's caller): reason and file.
extern std::string TILE_refused_reason, TILE_refused_path;
