// The authored geography of the default scenery: plain tables of latitudes, longitudes and
// heights, written by hand from general public geographic knowledge and rounded.
#pragma once

// A point of a polyline or polygon, degrees.
struct SCN_ll {
	double lat, lon;
};

// A polyline or closed polygon.
struct SCN_path {
	const SCN_ll* pt;
	int n;
};

// A crest line: points, the crest height at each point (metres) and the half-width of the
// range's foot on either side of the crest (km).
struct SCN_range {
	const SCN_ll* pt;
	const double* h;
	int n;
	double half_width;
};

// A ground-level control point of the basins and plateaus: position and height, metres.
struct SCN_base_pt {
	double lat, lon, h;
};

// A lake: outline and water level, metres.
struct SCN_lake {
	SCN_path outline;
	double level;
};

// A line feature: the tile file's list number (0 roads, 2 railways, 3 power lines, 5 rivers)
// and its route.
struct SCN_route {
	int list;
	SCN_path route;
};

// Earth: the mainland (closed through the desert far inland), the islands, the lakes.
const SCN_path& SCN_mainland();
int SCN_island_count();
const SCN_path& SCN_island(int n);
int SCN_lake_count();
const SCN_lake& SCN_lake_at(int n);

int SCN_range_count();
const SCN_range& SCN_range_at(int n);
int SCN_base_count();
const SCN_base_pt& SCN_base_at(int n);

// Land-use zones: built-up areas, farmland, and the desert east of the mountain divide.
int SCN_urban_count();
const SCN_path& SCN_urban(int n);
int SCN_farm_count();
const SCN_path& SCN_farm(int n);
const SCN_path& SCN_desert();

int SCN_route_count();
const SCN_route& SCN_route_at(int n);

// Mars: the Gale crater and the mound inside it.
struct SCN_mars_crater {
	double lat, lon, radius_km, floor, rim_rise;
	double mound_lat, mound_lon, mound_radius_km, mound_rise;
};
const SCN_mars_crater& SCN_gale();
