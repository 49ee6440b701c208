// Shared set-up of the scenery region tests: a temporary program folder, a worker pool, empty
// region state, and tiles written with the tile writer into the default or a custom folder.
#pragma once
#include <string>
#include <vector>

#include "design/DSN_tile.h"
#include "world_fixture.h"

class RegionTest : public WorldTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Writes the tile's bytes under rel (a folder ending in '/', e.g. "Resources/Earth nav
	// data/") at its standard name; returns the bytes.
	std::vector<unsigned char> SaveTile(DSN_tile* t, const std::string& rel);
	// Writes raw bytes as the tile (lat, lon) under rel.
	void SaveBytes(const std::vector<unsigned char>& b, int lat, int lon, const std::string& rel);
	// Sets the corner and loads the region (full reload).
	void LoadAt(float lat_sou, float lon_wes);
};

// A tile of land use lu at elevation ele everywhere.
void FlatTile(DSN_tile* t, int planet, int lat, int lon, float ele, int lu);

// The same tile in the other byte order: every 32-bit field reversed and the letter 'a'.
std::vector<unsigned char> TileBigEndian(const std::vector<unsigned char>& b, int planet);

// Elevation of region vertex (i, j) from its local position.
double VertexElevation(int i, int j);

// A vec_apt airport with one runway (number, centre, heading, length and width in metres).
void AddAirport(const char* id, int type, float h, const char* num, float lat, float lon,
                float psi, float len, float width);
