// Tile runway ground and line features: the tile reader's steps that flatten the ground under
// the region's runways and cut the tile's roads, trails, railways, power lines, taxiway lines
// and rivers into the region's cells.
#pragma once

// Half-width (and texture scale) of line list 0 to 5, metres.
extern const float LIN_width[6];

// Flattens the cells under every runway of the region's airports whose centre lies in the
// tile's window (cells i0.., j0.. of the tile at region row and column).
void TILE_flatten_runways(int tile_lat, int tile_lon, int row, int column);

// Reads nlists line lists from data at *pos (to len) and cuts them into the tile's cells; the
// data has been checked to hold only points inside the tile.
void TILE_read_lines(const unsigned char* data, int* pos, int len, int nlists, int tile_lat,
                     int tile_lon, int row, int column);

// The cell list of line list k (0 to 5) of cell (i, j).
#include <vector>
#include "world/navdb_struct.h"
std::vector<vec_lin_struct>& LIN_list(int i, int j, int k);

// The pass over one cell's list k after a tile's points are cut in: close points merged,
// bridge approaches marked, ribbon edges, headings, normals and texture coordinates, the road
// cars, and the drawing marks.
void LIN_cell_pass(int i, int j, int k);

// Places the pylons of one power-line span from P to B (local x, z); last: B ends its chain.
void LIN_power_span(float Px, float Pz, float Bx, float Bz, int last);
