// The default scenery's terrain model: elevation, land use and line features of southern
// California and of the region around the Gale crater landing field on Mars, designed from the
// authored tables of scen_tables.cpp (no measured elevation data). Everything is a pure
// function of its inputs, so every run gives the same tiles.
#pragma once
#include <string>
#include <vector>

// One runway of a shipped airport: its two ends and half its width, metres.
struct SCN_runway {
	double lat0, lon0, lat1, lon1;
	double half_width;
};

// A shipped airport: ident, field elevation in metres and runways.
struct SCN_airport {
	std::string id;
	double elev;
	std::vector<SCN_runway> rwy;
	// Width, km, of the ring in which the runway ground eases into the land around: wider
	// where the field stands further above or below the land the model has there.
	double blend = 2.5;
};

// One chain of a line feature in one tile: points as latitude, longitude pairs.
struct SCN_chain {
	std::vector<double> lat, lon;
};

// The terrain of one tile: (imax + 1) x (jmax + 1) vertices on the nominal lattice, row j
// (south to north) outer, column i (west to east) inner; the six line lists of the tile file
// (roads, trails, railways, power lines, taxiway lines, rivers), clipped to the tile.
struct SCN_tile {
	int tile_lat = 0, tile_lon = 0, imax = 0, jmax = 0;
	std::vector<float> elev;
	std::vector<int> landuse;
	std::vector<SCN_chain> lines[6];
};

// The airports of the database file at path on the planet (0 the Earth, 1 Mars): the airport
// lines (code 1) with their runway lines (code 10); false with a reason when unreadable.
bool SCN_read_airports(const std::string& path, int planet, std::vector<SCN_airport>* out,
                       std::string* why);

// Elevation in metres of the model at a latitude and longitude, and its water class:
// 0 land, 14 lake, 15 sea.
double SCN_elevation(int planet, const std::vector<SCN_airport>& apts, double lat, double lon,
                     int* water);

// Builds the tile with south-west corner (tile_lat, tile_lon) of the planet.
void SCN_make_tile(int planet, const std::vector<SCN_airport>& apts, int tile_lat, int tile_lon,
                   SCN_tile* out);

// True when a tile holds nothing but open sea and no line feature, so it may be left out.
bool SCN_tile_is_open_sea(const SCN_tile& t);

// The tiles that the default scenery of the planet covers, as (tile_lat, tile_lon) pairs.
std::vector<std::pair<int, int>> SCN_tile_list(int planet);

// The metres of one degree of latitude on the planet (60 nautical miles scaled by its radius).
double SCN_deg_len(int planet);
