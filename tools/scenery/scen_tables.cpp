// The authored geography of southern California for the default scenery. Every number here was
// written by hand from general public geographic knowledge (where the coast runs, which ranges
// stand where and about how high, the level of the valleys and deserts) and rounded; none comes
// from a measured data set.
#include "tools/scenery/scen_tables.h"

// Holds the hand-written coordinates and heights behind the southern California terrain and Gale
// crater, and hands them out through small read-only functions at the end. Point lists come first;
// they are then gathered with their lengths into tables of outlines, lakes, ranges, zones and
// routes. A caller asks for a count and fetches entries by index from zero, so a list missing from
// its table stays invisible to callers. Nothing here changes at run time, so calls may come in any
// order. SCN_N needs a real array: given a pointer it still compiles but gives a wrong count.
#define SCN_N(a) (int)(sizeof(a) / sizeof((a)[0]))

// ------------------------------------------------------------------ coast and islands

// The mainland outline, north-west to south-east along the Pacific shore, then closed far
// inland through the desert. Santa Monica Bay, Palos Verdes, the harbours, the Orange County
// and San Diego coast with San Diego Bay and the Silver Strand, and Baja California's shore.
static const SCN_ll mainland_pt[] = {
	{36.60, -121.95}, {36.30, -121.90}, {35.90, -121.47}, {35.67, -121.28}, {35.56, -121.10},
	{35.45, -120.95}, {35.37, -120.87}, {35.27, -120.89}, {35.17, -120.74}, {35.05, -120.63},
	{34.90, -120.67}, {34.75, -120.62}, {34.58, -120.65}, {34.52, -120.60}, {34.45, -120.47},
	{34.47, -120.23}, {34.46, -120.00}, {34.41, -119.87}, {34.40, -119.70}, {34.39, -119.52},
	{34.35, -119.42}, {34.28, -119.30}, {34.23, -119.26}, {34.16, -119.22}, {34.10, -119.10},
	{34.05, -118.93}, {34.02, -118.81}, {34.035, -118.68}, {34.04, -118.57}, {34.01, -118.50},
	{33.98, -118.47}, {33.96, -118.458}, {33.93, -118.446}, {33.86, -118.403}, {33.80, -118.395},
	{33.77, -118.425}, {33.74, -118.412}, {33.71, -118.35}, {33.705, -118.293}, {33.72, -118.26},
	{33.74, -118.22}, {33.76, -118.17}, {33.74, -118.10}, {33.66, -118.01}, {33.60, -117.90},
	{33.54, -117.79}, {33.46, -117.71}, {33.41, -117.62}, {33.30, -117.47}, {33.19, -117.38},
	{33.10, -117.32}, {33.03, -117.29}, {32.93, -117.26}, {32.85, -117.275}, {32.80, -117.26},
	{32.76, -117.255}, {32.73, -117.255}, {32.665, -117.243}, {32.70, -117.226}, {32.72, -117.205},
	{32.727, -117.18}, {32.715, -117.165}, {32.69, -117.14}, {32.63, -117.10}, {32.59, -117.11},
	{32.605, -117.125}, {32.65, -117.15}, {32.675, -117.17}, {32.69, -117.19}, {32.705, -117.205},
	{32.705, -117.235}, {32.685, -117.195}, {32.63, -117.143}, {32.58, -117.13}, {32.53, -117.125},
	{32.40, -117.09}, {32.30, -117.05}, {32.10, -116.90}, {31.85, -116.66}, {31.50, -116.60},
	{31.50, -113.50}, {36.60, -113.50},
};

// Runs clockwise from the north-west end, while the mainland list runs counterclockwise, so code
// that reads outlines must not depend on the winding. The first point is not repeated at the end:
// the closing edge, here from {33.440, -118.600} back to {33.478, -118.605}, is implied.
static const SCN_ll catalina_pt[] = {
	{33.478, -118.605}, {33.455, -118.530}, {33.445, -118.490}, {33.432, -118.440},
	{33.410, -118.380}, {33.370, -118.340}, {33.345, -118.322}, {33.305, -118.302},
	{33.300, -118.330}, {33.330, -118.400}, {33.355, -118.460}, {33.385, -118.500},
	{33.420, -118.560}, {33.440, -118.600},
};
// Goes down the east shore and back up the west one. The island is only about 5 km across near
// latitude 32.9, which limits how wide its ridge further down may be.
static const SCN_ll san_clemente_pt[] = {
	{33.035, -118.600}, {33.000, -118.545}, {32.920, -118.450}, {32.830, -118.360},
	{32.810, -118.350}, {32.820, -118.400}, {32.900, -118.500}, {32.980, -118.580},
	{33.020, -118.612},
};
static const SCN_ll santa_cruz_pt[] = {
	{34.060, -119.920}, {34.070, -119.800}, {34.060, -119.650}, {34.050, -119.550},
	{34.010, -119.525}, {33.970, -119.600}, {33.960, -119.750}, {33.980, -119.880},
	{34.020, -119.925},
};
static const SCN_ll santa_rosa_pt[] = {
	{34.030, -120.230}, {34.020, -120.050}, {33.950, -119.970}, {33.900, -120.050},
	{33.920, -120.200}, {33.980, -120.250},
};
// Neither a ridge nor a base point of the tables below lies inside this outline, nor inside those
// of Anacapa and Santa Barbara Island. The five other islands have both.
static const SCN_ll san_miguel_pt[] = {
	{34.065, -120.450}, {34.065, -120.330}, {34.020, -120.330}, {34.020, -120.420},
};
// A plain box, 0.018 by 0.08 degrees. At the 200 rows and 150 columns per degree that the preview
// uses for an Earth tile, that is 3.6 rows by 12 columns of the lattice.
static const SCN_ll anacapa_pt[] = {
	{34.022, -119.440}, {34.022, -119.360}, {34.004, -119.360}, {34.004, -119.440},
};
static const SCN_ll san_nicolas_pt[] = {
	{33.280, -119.570}, {33.270, -119.450}, {33.220, -119.430}, {33.230, -119.550},
};
// Close to the smallest outline the lattice can show: 0.018 by 0.02 degrees is about 3.6 rows by 3
// columns. Shrunk below one cell, it could fall between the vertices and vanish from the land.
static const SCN_ll santa_barbara_isl_pt[] = {
	{33.488, -119.045}, {33.488, -119.025}, {33.470, -119.025}, {33.470, -119.045},
};

// Kept apart from the island table because it has its own accessor. A test for land has to ask
// both this outline and the islands.
static const SCN_path mainland = {mainland_pt, SCN_N(mainland_pt)};
// The path entries point at the static arrays above and take their lengths from them, so points
// can be added to an outline without touching this table.
static const SCN_path islands[] = {
	{catalina_pt, SCN_N(catalina_pt)},       {san_clemente_pt, SCN_N(san_clemente_pt)},
	{santa_cruz_pt, SCN_N(santa_cruz_pt)},   {santa_rosa_pt, SCN_N(santa_rosa_pt)},
	{san_miguel_pt, SCN_N(san_miguel_pt)},   {anacapa_pt, SCN_N(anacapa_pt)},
	{san_nicolas_pt, SCN_N(san_nicolas_pt)}, {santa_barbara_isl_pt, SCN_N(santa_barbara_isl_pt)},
};

// ------------------------------------------------------------------ lakes

static const SCN_ll salton_pt[] = {
	{33.520, -116.070}, {33.500, -115.970}, {33.420, -115.850}, {33.350, -115.730},
	{33.250, -115.630}, {33.160, -115.580}, {33.100, -115.620}, {33.120, -115.720},
	{33.200, -115.830}, {33.280, -115.920}, {33.370, -116.000}, {33.450, -116.060},
};
// Narrows from 0.020 degrees of latitude at the west end to 0.014 at the east end, which is about
// 4 rows of the lattice down to 2.8.
static const SCN_ll big_bear_pt[] = {
	{34.256, -116.965}, {34.252, -116.890}, {34.238, -116.890}, {34.236, -116.965},
};
// A slanted four-sided shape and not a box, so a test against its smallest and largest coordinates
// would take in dry land at the corners.
static const SCN_ll elsinore_pt[] = {
	{33.682, -117.385}, {33.668, -117.330}, {33.645, -117.338}, {33.658, -117.392},
};
static const SCN_ll perris_pt[] = {
	{33.870, -117.195}, {33.868, -117.160}, {33.852, -117.160}, {33.852, -117.195},
};
static const SCN_ll diamond_valley_pt[] = {
	{33.700, -117.080}, {33.700, -117.020}, {33.680, -117.020}, {33.680, -117.080},
};
static const SCN_ll cachuma_pt[] = {
	{34.590, -119.990}, {34.590, -119.910}, {34.572, -119.910}, {34.572, -119.990},
};
static const SCN_ll castaic_pt[] = {
	{34.545, -118.625}, {34.545, -118.595}, {34.515, -118.595}, {34.515, -118.625},
};
static const SCN_ll silverwood_pt[] = {
	{34.300, -117.340}, {34.300, -117.310}, {34.282, -117.310}, {34.282, -117.340},
};
// The smallest lake: 0.014 degrees of latitude is 2.8 lattice rows and 0.025 degrees of longitude
// 3.75 columns, so there is little room to trim it.
static const SCN_ll arrowhead_pt[] = {
	{34.272, -117.200}, {34.272, -117.175}, {34.258, -117.175}, {34.258, -117.200},
};

// The number after each outline is the water level in metres. It can be negative: the first entry
// lies at -69, so a height below zero does not by itself mean sea. Levels should agree with the
// base points around them; {33.30, -115.85, -69} lies inside the first outline at the same level,
// and {34.25, -116.95, 2060} inside the second, 5 m above its water.
static const SCN_lake lakes[] = {
	{{salton_pt, SCN_N(salton_pt)}, -69.0},
	{{big_bear_pt, SCN_N(big_bear_pt)}, 2055.0},
	{{elsinore_pt, SCN_N(elsinore_pt)}, 378.0},
	{{perris_pt, SCN_N(perris_pt)}, 480.0},
	{{diamond_valley_pt, SCN_N(diamond_valley_pt)}, 530.0},
	{{cachuma_pt, SCN_N(cachuma_pt)}, 230.0},
	{{castaic_pt, SCN_N(castaic_pt)}, 460.0},
	{{silverwood_pt, SCN_N(silverwood_pt)}, 1010.0},
	{{arrowhead_pt, SCN_N(arrowhead_pt)}, 1560.0},
};

// ------------------------------------------------------------------ mountain ranges

// Each range: crest points with their heights (m) and the half-width of its foot (km).
#define SCN_RANGE(name, hw, ...)                                                            \
	static const SCN_ll name##_pt[] = {__VA_ARGS__};                                        \
	static const double name##_hw = hw
// The crest has to arrive through the variable arguments, because the preprocessor does not treat
// braces as grouping: {34.40, -118.42} reaches the macro as two arguments, and __VA_ARGS__ puts
// the comma back. The call defines san_gabriel_pt and san_gabriel_hw; the heights must follow by
// hand under the name san_gabriel_h, which the later macros paste together.
SCN_RANGE(san_gabriel, 11.0, {34.40, -118.42}, {34.36, -118.25}, {34.33, -118.10},
          {34.35, -117.95}, {34.36, -117.85}, {34.289, -117.646}, {34.25, -117.52},
          {34.27, -117.43});
// One height per crest point, in the same order: the sixth value, 3070, belongs to the sixth
// point, {34.289, -117.646}. Inserting a crest point in the middle means inserting its height at
// the same place, or all later heights shift by one point.
static const double san_gabriel_h[] = {1300, 1800, 2200, 2450, 2860, 3070, 2700, 1250};
// A second, lower crest south of the main one. Near longitude -118.1 the two are about 12 km
// apart, less than their half-widths of 11 and 6 km together, so their feet overlap and no flat
// ground is left between them.
SCN_RANGE(san_gabriel_front, 6.0, {34.24, -118.22}, {34.225, -118.06}, {34.22, -117.90},
          {34.20, -117.75});
static const double san_gabriel_front_h[] = {1200, 1740, 1600, 1500};
// Starts about 2.8 km east of where the San Gabriel crest ends, and both ends are low, 1300 and
// 1250 m. This gap is the pass that hwy_15 and rail_cajon use; raising either end would put a wall
// across them.
SCN_RANGE(san_bernardino, 11.0, {34.27, -117.40}, {34.24, -117.25}, {34.20, -117.10},
          {34.17, -116.95}, {34.099, -116.825}, {34.05, -116.72}, {34.02, -116.60});
// The fifth value is the summit, 3500 m at {34.099, -116.825}; the crest climbs to it from the
// pass in the west and drops to 1700 m at the east end.
static const double san_bernardino_h[] = {1300, 1900, 2300, 2800, 3500, 2800, 1700};
// Stands north of Big Bear lake while the San Bernardino crest passes south of it, so the lake
// lies in a high basin. The base points of 2058 and 2060 m give that basin its floor.
SCN_RANGE(big_bear_rim, 8.0, {34.30, -117.05}, {34.33, -116.90}, {34.30, -116.75});
static const double big_bear_rim_h[] = {2300, 2400, 2200};
// The steep side faces the Coachella valley. The 9 km half-width ends short of the base point
// {33.83, -116.51, 145}, which is about 14 km from the crest, so the valley floor stays clear of
// the slope.
SCN_RANGE(san_jacinto, 9.0, {33.95, -116.75}, {33.814, -116.679}, {33.70, -116.60},
          {33.60, -116.50}, {33.52, -116.43}, {33.45, -116.35}, {33.35, -116.20});
// Not a single hump: from 3300 m at the second point the crest sinks to 2300 at the fourth and
// rises again to 2650 at the fifth.
static const double san_jacinto_h[] = {1200, 3300, 2500, 2300, 2650, 1800, 800};
SCN_RANGE(santa_ana, 9.0, {33.86, -117.66}, {33.711, -117.534}, {33.60, -117.43},
          {33.48, -117.33}, {33.40, -117.25});
static const double santa_ana_h[] = {600, 1730, 1200, 900, 600};
SCN_RANGE(puente_chino, 4.0, {34.02, -118.05}, {33.97, -117.85}, {33.93, -117.70});
static const double puente_chino_h[] = {300, 420, 450};
// The crest points stand about 4.4 and 5 km from the shoreline of mainland_pt, so a 4 km
// half-width lets the hills run out just before the sea.
SCN_RANGE(san_joaquin_hills, 4.0, {33.62, -117.85}, {33.55, -117.73});
static const double san_joaquin_hills_h[] = {250, 330};
// A short range on the peninsula that bulges out of the coast outline. Its highest point is the
// middle one, 444 m, with lower shoulders on both sides.
SCN_RANGE(palos_verdes, 3.5, {33.78, -118.40}, {33.746, -118.335}, {33.735, -118.30});
static const double palos_verdes_h[] = {300, 444, 250};
// The western end {34.10, -119.05} is only about 1.5 km from the shoreline, much less than the 6
// km half-width, so the full slope has no room on land there. Further east the crest keeps about 7
// km from the sea.
SCN_RANGE(santa_monica_mts, 6.0, {34.10, -119.05}, {34.12, -118.93}, {34.09, -118.75},
          {34.10, -118.60}, {34.12, -118.45}, {34.125, -118.30}, {34.11, -118.25});
static const double santa_monica_mts_h[] = {500, 948, 750, 650, 500, 450, 250};
SCN_RANGE(santa_susana, 5.0, {34.34, -118.72}, {34.33, -118.58}, {34.33, -118.50});
static const double santa_susana_h[] = {900, 1140, 600};
// At longitude -118.70 this crest and the Santa Susana one are about 13 km apart. Half-widths of 4
// and 5 km leave some 4 km of valley floor between them, where the base point {34.27, -118.75,
// 270} lies. Widening either range eats into that floor.
SCN_RANGE(simi_hills, 4.0, {34.22, -118.78}, {34.22, -118.65});
static const double simi_hills_h[] = {600, 550};
// With San Clemente's ridge, the narrowest foot in the table, 2.5 km, since these hills rise
// between the valley floor and the much larger San Gabriel front.
SCN_RANGE(verdugo, 2.5, {34.25, -118.32}, {34.21, -118.25}, {34.18, -118.18});
static const double verdugo_h[] = {700, 900, 400};
// The base point {34.43, -119.84, 4} on the coastal plain is about 6.3 km from the crest, just
// beyond the 6 km foot. Even a slightly larger half-width would place that low ground on the
// mountainside.
SCN_RANGE(santa_ynez, 6.0, {34.47, -120.40}, {34.50, -120.00}, {34.48, -119.75},
          {34.47, -119.55}, {34.45, -119.40});
static const double santa_ynez_h[] = {700, 1100, 1200, 1300, 1000};
SCN_RANGE(topatopa, 9.0, {34.50, -119.30}, {34.50, -119.10}, {34.45, -118.90});
static const double topatopa_h[] = {1800, 2000, 1200};
SCN_RANGE(south_mountain, 4.0, {34.36, -119.10}, {34.33, -118.98});
static const double south_mountain_h[] = {900, 800};
SCN_RANGE(pine_mountain, 12.0, {34.60, -119.60}, {34.70, -119.35}, {34.813, -119.145},
          {34.84, -118.98});
// The third value is the summit, 2690 m at {34.813, -119.145}. The last point, 1800 m, leads
// towards the Tehachapi crest, which begins further east at 1500 m.
static const double pine_mountain_h[] = {1800, 2200, 2690, 1800};
SCN_RANGE(tehachapi, 10.0, {34.85, -118.80}, {34.92, -118.60}, {35.02, -118.45},
          {35.15, -118.30});
static const double tehachapi_h[] = {1500, 2000, 2400, 1800};
SCN_RANGE(sierra_pelona, 6.0, {34.58, -118.50}, {34.60, -118.30});
static const double sierra_pelona_h[] = {1500, 1400};
SCN_RANGE(liebre, 7.0, {34.72, -118.80}, {34.70, -118.60});
static const double liebre_h[] = {1700, 1600};
SCN_RANGE(san_rafael, 12.0, {34.75, -120.15}, {34.72, -119.85}, {34.70, -119.60});
static const double san_rafael_h[] = {1200, 2080, 1900};
SCN_RANGE(sierra_madre, 10.0, {34.95, -120.10}, {35.05, -119.80});
static const double sierra_madre_h[] = {1400, 1700};
// Runs north-west to latitude 36.00, across several one-degree tiles. Crest points are plain
// latitudes and longitudes, so a range needs no split where it crosses a tile edge.
SCN_RANGE(santa_lucia, 10.0, {35.20, -120.50}, {35.60, -121.00}, {36.00, -121.40});
static const double santa_lucia_h[] = {800, 1100, 1500};
SCN_RANGE(temblor, 8.0, {35.30, -119.90}, {35.00, -119.55});
static const double temblor_h[] = {1200, 1300};
// The widest foot in the table, 18 km. The heights rise all the way north, and the list ends at
// its highest value, 3300 m, so the range does not taper off at that end.
SCN_RANGE(sierra_nevada, 18.0, {35.30, -118.45}, {35.70, -118.30}, {36.10, -118.20});
static const double sierra_nevada_h[] = {2200, 2800, 3300};
// The longest crest here, ten points from latitude 33.50 down to 31.90 in Baja California. The 15
// km half-width is applied to the whole chain, as a range has just one; a stretch that needs
// another width must become a range of its own.
SCN_RANGE(peninsular, 15.0, {33.50, -117.00}, {33.36, -116.86}, {33.31, -116.62},
          {33.10, -116.60}, {32.946, -116.606}, {32.85, -116.45}, {32.70, -116.35},
          {32.55, -116.20}, {32.30, -115.95}, {31.90, -115.80});
// The crest has two high parts, about 1870 to 1880 m at the second and third points and 1990 m at
// the fifth, {32.946, -116.606}, before it sinks to 1300 m at the eighth.
static const double peninsular_h[] = {1000, 1870, 1880, 1700, 1990, 1900, 1500, 1300, 1600, 1750};
SCN_RANGE(little_san_bernardino, 8.0, {34.00, -116.55}, {33.98, -116.25}, {33.85, -116.00},
          {33.75, -115.80});
static const double little_san_bernardino_h[] = {1300, 1650, 1300, 1000};
SCN_RANGE(chocolate, 7.0, {33.60, -115.85}, {33.40, -115.60}, {33.15, -115.20});
static const double chocolate_h[] = {1000, 800, 600};
SCN_RANGE(eagle, 6.0, {33.95, -115.60}, {33.80, -115.45});
static const double eagle_h[] = {1100, 1000};
// Two points make the shortest crest, a single straight segment. This is the usual form for the
// small desert ranges that follow.
SCN_RANGE(ord, 5.0, {34.70, -116.90}, {34.62, -116.78});
static const double ord_h[] = {1900, 1700};
SCN_RANGE(calico, 4.0, {34.97, -116.90}, {34.95, -116.78});
static const double calico_h[] = {1100, 1000};
SCN_RANGE(cady, 6.0, {34.98, -116.40}, {34.90, -116.25});
static const double cady_h[] = {1400, 1300};
SCN_RANGE(bullion, 6.0, {34.50, -116.20}, {34.35, -116.05});
// Equal heights at both ends describe a level crest, not a missing value.
static const double bullion_h[] = {1100, 1100};
SCN_RANGE(old_woman, 6.0, {34.60, -115.40}, {34.35, -115.30});
static const double old_woman_h[] = {1500, 1200};
SCN_RANGE(el_paso_rand, 5.0, {35.45, -117.90}, {35.38, -117.65});
static const double el_paso_rand_h[] = {1500, 1400};
SCN_RANGE(granite, 6.0, {35.45, -116.80}, {35.30, -116.50});
static const double granite_h[] = {1600, 1400};
SCN_RANGE(box_springs, 3.0, {34.00, -117.30}, {33.95, -117.27});
static const double box_springs_h[] = {900, 800};
SCN_RANGE(otay, 6.0, {32.65, -116.90}, {32.58, -116.82});
static const double otay_h[] = {1100, 1000};
// Island ridges must be kept inside their outlines above: a crest moved past the shoreline would
// stand in the sea.
SCN_RANGE(catalina_ridge, 3.5, {33.46, -118.56}, {33.38, -118.42}, {33.32, -118.33});
static const double catalina_ridge_h[] = {450, 640, 400};
// 2.5 km to each side fills the island's width of about 5 km, so the slopes reach their foot near
// the shore on both sides.
SCN_RANGE(san_clemente_ridge, 2.5, {33.00, -118.56}, {32.85, -118.40});
static const double san_clemente_ridge_h[] = {400, 500};
SCN_RANGE(santa_cruz_ridge, 3.0, {34.03, -119.85}, {34.02, -119.65});
static const double santa_cruz_ridge_h[] = {700, 500};
SCN_RANGE(santa_rosa_ridge, 4.0, {33.99, -120.18}, {33.96, -120.05});
static const double santa_rosa_ridge_h[] = {480, 400};
SCN_RANGE(san_nicolas_ridge, 3.0, {33.26, -119.53}, {33.24, -119.47});
static const double san_nicolas_ridge_h[] = {250, 250};
SCN_RANGE(baja_coast, 10.0, {32.45, -116.75}, {32.20, -116.60}, {31.90, -116.45});
static const double baja_coast_h[] = {900, 1100, 1000};
#undef SCN_RANGE

// Pastes the names together: SCN_R(san_gabriel) gives its points, its heights, the count 8 and the
// half-width 11.0. The one count comes from the points and serves for the heights too, which is
// why the two arrays must have equal length.
#define SCN_R(name) {name##_pt, name##_h, SCN_N(name##_pt), name##_hw}
// Every crest point has its height.
#define SCN_CHECK(name) static_assert(SCN_N(name##_pt) == SCN_N(name##_h), #name)
// Compares the two lengths while compiling. Without this, a height list one value short would be
// read past its end, since the table entry carries only the number of points. The check sees
// lengths, not order, so two swapped heights pass. The name of the range is the message of a
// failed check.
SCN_CHECK(san_gabriel); SCN_CHECK(san_gabriel_front); SCN_CHECK(san_bernardino);
SCN_CHECK(big_bear_rim); SCN_CHECK(san_jacinto); SCN_CHECK(santa_ana); SCN_CHECK(puente_chino);
SCN_CHECK(san_joaquin_hills); SCN_CHECK(palos_verdes); SCN_CHECK(santa_monica_mts);
SCN_CHECK(santa_susana); SCN_CHECK(simi_hills); SCN_CHECK(verdugo); SCN_CHECK(santa_ynez);
SCN_CHECK(topatopa); SCN_CHECK(south_mountain); SCN_CHECK(pine_mountain); SCN_CHECK(tehachapi);
SCN_CHECK(sierra_pelona); SCN_CHECK(liebre); SCN_CHECK(san_rafael); SCN_CHECK(sierra_madre);
SCN_CHECK(santa_lucia); SCN_CHECK(temblor); SCN_CHECK(sierra_nevada); SCN_CHECK(peninsular);
SCN_CHECK(little_san_bernardino); SCN_CHECK(chocolate); SCN_CHECK(eagle); SCN_CHECK(ord);
SCN_CHECK(calico); SCN_CHECK(cady); SCN_CHECK(bullion); SCN_CHECK(old_woman);
SCN_CHECK(el_paso_rand); SCN_CHECK(granite); SCN_CHECK(box_springs); SCN_CHECK(otay);
SCN_CHECK(catalina_ridge); SCN_CHECK(san_clemente_ridge); SCN_CHECK(santa_cruz_ridge);
SCN_CHECK(santa_rosa_ridge); SCN_CHECK(san_nicolas_ridge); SCN_CHECK(baja_coast);
#undef SCN_CHECK
// A new range needs four steps: its SCN_RANGE, its _h array, a line among the checks and an entry
// here. Forgetting the check still compiles and loses the length guard; forgetting this entry
// leaves the range out of the terrain.
static const SCN_range ranges[] = {
	SCN_R(san_gabriel),   SCN_R(san_gabriel_front),   SCN_R(san_bernardino),
	SCN_R(big_bear_rim),  SCN_R(san_jacinto),         SCN_R(santa_ana),
	SCN_R(puente_chino),  SCN_R(san_joaquin_hills),   SCN_R(palos_verdes),
	SCN_R(santa_monica_mts), SCN_R(santa_susana),     SCN_R(simi_hills),
	SCN_R(verdugo),       SCN_R(santa_ynez),          SCN_R(topatopa),
	SCN_R(south_mountain), SCN_R(pine_mountain),      SCN_R(tehachapi),
	SCN_R(sierra_pelona), SCN_R(liebre),              SCN_R(san_rafael),
	SCN_R(sierra_madre),  SCN_R(santa_lucia),         SCN_R(temblor),
	SCN_R(sierra_nevada), SCN_R(peninsular),          SCN_R(little_san_bernardino),
	SCN_R(chocolate),     SCN_R(eagle),               SCN_R(ord),
	SCN_R(calico),        SCN_R(cady),                SCN_R(bullion),
	SCN_R(old_woman),     SCN_R(el_paso_rand),        SCN_R(granite),
	SCN_R(box_springs),   SCN_R(otay),                SCN_R(catalina_ridge),
	SCN_R(san_clemente_ridge), SCN_R(santa_cruz_ridge), SCN_R(santa_rosa_ridge),
	SCN_R(san_nicolas_ridge), SCN_R(baja_coast),
};
#undef SCN_R

// ------------------------------------------------------------------ basins and plateaus

// The ground level of valleys, basins, mesas and desert plains.
static const SCN_base_pt base_pts[] = {
	// Los Angeles basin and its coastal plain
	{33.95, -118.30, 40}, {34.05, -118.25, 90}, {33.85, -118.15, 15}, {33.80, -118.22, 6},
	{34.00, -118.40, 40}, {33.93, -118.40, 38}, {33.87, -117.95, 35}, {33.75, -117.90, 30},
	{33.68, -117.85, 15}, {33.82, -118.32, 25}, {33.92, -118.10, 30}, {33.72, -118.00, 8},
	{34.03, -118.45, 60}, {33.65, -117.72, 90}, {33.55, -117.65, 120},
	// San Gabriel and San Fernando valleys
	{34.08, -118.03, 90}, {34.15, -118.13, 260}, {34.10, -117.80, 300}, {34.12, -117.95, 150},
	{34.20, -118.47, 240}, {34.20, -118.60, 280}, {34.27, -118.42, 310}, {34.20, -118.35, 235},
	{34.26, -118.52, 330},
	// Inland Empire
	{34.06, -117.60, 290}, {33.97, -117.64, 200}, {34.11, -117.69, 440}, {33.95, -117.44, 250},
	{34.08, -117.35, 320}, {34.10, -117.23, 353}, {33.88, -117.26, 468}, {34.04, -117.12, 450},
	{33.73, -117.02, 462}, {33.57, -117.13, 411}, {33.72, -117.22, 440}, {33.92, -116.85, 677},
	{33.87, -117.55, 180}, {33.95, -117.05, 560}, {34.12, -117.50, 420}, {33.80, -117.40, 350},
	{33.62, -117.25, 400},
	// Coachella valley, the Salton trough, the Imperial and Mexicali valleys
	{33.83, -116.51, 145}, {33.96, -116.50, 330}, {33.92, -116.65, 400}, {33.72, -116.30, 20},
	{33.63, -116.16, -35}, {33.56, -116.08, -60}, {33.30, -115.85, -69}, {33.05, -115.60, -40},
	{32.80, -115.55, -12}, {32.62, -115.45, 5}, {32.40, -115.30, 10}, {33.20, -115.40, -30},
	{33.45, -115.70, -40}, {33.35, -116.05, -40},
	// Mojave desert
	{34.58, -117.38, 879}, {34.57, -117.19, 933}, {34.85, -116.79, 588}, {34.92, -117.85, 702},
	{34.74, -118.22, 717}, {34.63, -118.08, 775}, {34.45, -117.30, 1000}, {34.90, -117.05, 650},
	{35.00, -117.60, 750}, {34.45, -116.95, 900}, {34.80, -117.30, 820}, {35.05, -118.17, 840},
	{34.26, -116.86, 2058}, {34.25, -116.95, 2060},
	{35.20, -117.90, 800}, {35.60, -117.75, 700}, {35.40, -117.20, 900}, {35.30, -116.50, 600},
	{34.72, -116.16, 540}, {34.56, -115.74, 190}, {34.12, -116.43, 1000}, {34.13, -116.05, 600},
	{34.75, -118.55, 880}, {34.60, -117.70, 880}, {34.35, -117.10, 1050}, {34.30, -116.50, 900},
	{35.00, -116.60, 560}, {34.25, -115.60, 350}, {35.20, -115.50, 600}, {35.50, -116.20, 500},
	// Colorado desert north of the Salton Sea and Anza-Borrego
	{33.70, -115.40, 200}, {33.65, -115.20, 150}, {33.25, -116.38, 180}, {32.74, -116.00, 110},
	{33.00, -116.10, 100}, {33.65, -115.80, 500}, {33.10, -116.25, 150},
	// San Diego
	{32.73, -117.17, 15}, {32.87, -117.14, 145}, {32.82, -117.14, 130}, {32.83, -116.97, 118},
	{33.04, -116.92, 425}, {33.12, -117.10, 200}, {33.13, -117.28, 100}, {32.60, -117.00, 150},
	{32.95, -117.20, 100}, {33.30, -117.30, 150}, {32.70, -116.80, 500}, {33.20, -116.95, 450},
	// Ventura, Santa Clarita and Santa Barbara
	{34.20, -119.20, 14}, {34.21, -119.09, 23}, {34.40, -118.90, 150}, {34.40, -118.55, 370},
	{34.27, -118.75, 270}, {34.19, -118.87, 270}, {34.43, -119.84, 4}, {34.42, -119.70, 20},
	{34.60, -120.15, 180}, {34.65, -120.45, 30}, {34.95, -120.43, 70}, {34.28, -119.25, 15},
	// San Joaquin valley, Carrizo plain and the Tehachapi valley
	{35.35, -119.05, 120}, {35.15, -119.20, 100}, {35.50, -119.50, 80}, {35.20, -119.80, 600},
	{35.13, -118.45, 1200}, {35.40, -120.60, 150}, {35.60, -120.70, 250},
	// Baja California
	{32.50, -117.00, 50}, {32.57, -116.63, 520}, {32.40, -115.70, 0}, {32.00, -116.30, 600},
	{32.20, -115.50, 10},
	// the islands
	{33.38, -118.43, 150}, {32.92, -118.48, 150}, {34.00, -119.75, 100}, {33.96, -120.10, 100},
	{33.25, -119.50, 100},
};

// ------------------------------------------------------------------ land use zones

static const SCN_ll urban_la_pt[] = {
	{34.32, -118.60}, {34.30, -118.35}, {34.22, -118.22}, {34.18, -118.00}, {34.16, -117.70},
	{34.17, -117.40}, {34.16, -117.15}, {34.07, -117.03}, {33.95, -117.13}, {33.85, -117.13},
	{33.75, -117.15}, {33.70, -117.30}, {33.82, -117.48}, {33.88, -117.65}, {33.70, -117.62},
	{33.45, -117.58}, {33.40, -117.62}, {33.60, -117.92}, {33.70, -118.02}, {33.75, -118.22},
	{33.80, -118.42}, {34.01, -118.52}, {34.05, -118.56}, {34.15, -118.68}, {34.25, -118.70},
};
// Reaches south across the border to latitude 32.40. Its west side lies about 2 km out to sea at
// latitude 32.90, so the outline says nothing about where land ends: water has to be settled
// before the zone is used.
static const SCN_ll urban_sd_pt[] = {
	{33.25, -117.40}, {33.22, -117.20}, {33.15, -117.02}, {33.00, -117.02}, {32.90, -116.90},
	{32.85, -116.88}, {32.75, -116.90}, {32.65, -116.95}, {32.55, -116.95}, {32.45, -116.85},
	{32.40, -117.10}, {32.55, -117.15}, {32.70, -117.27}, {32.90, -117.29}, {33.10, -117.35},
};
// Overlaps the Oxnard farm zone below: {34.20, -119.18} lies inside both. Zones are not cut to fit
// each other, so the answer for such a point depends on which list is asked first.
static const SCN_ll urban_ventura_pt[] = {
	{34.31, -119.33}, {34.29, -119.20}, {34.21, -119.13}, {34.15, -119.13}, {34.14, -119.24},
	{34.23, -119.29},
};
static const SCN_ll urban_conejo_pt[] = {
	{34.24, -119.08}, {34.22, -118.80}, {34.14, -118.80}, {34.18, -119.08},
};
static const SCN_ll urban_simi_pt[] = {
	{34.29, -118.83}, {34.29, -118.65}, {34.25, -118.65}, {34.25, -118.83},
};
static const SCN_ll urban_clarita_pt[] = {
	{34.46, -118.62}, {34.45, -118.45}, {34.36, -118.45}, {34.36, -118.60},
};
static const SCN_ll urban_sb_pt[] = {
	{34.46, -119.88}, {34.45, -119.60}, {34.40, -119.60}, {34.41, -119.88},
};
// A bent strip along the valley from north-west to south-east. It lies inside the desert outline
// too, as do the other desert towns.
static const SCN_ll urban_psp_pt[] = {
	{33.87, -116.56}, {33.80, -116.40}, {33.72, -116.18}, {33.68, -116.20}, {33.76, -116.45},
	{33.82, -116.56},
};
static const SCN_ll urban_av_pt[] = {
	{34.74, -118.22}, {34.72, -118.05}, {34.55, -118.03}, {34.55, -118.15}, {34.62, -118.22},
};
static const SCN_ll urban_vv_pt[] = {
	{34.60, -117.42}, {34.58, -117.15}, {34.40, -117.25}, {34.42, -117.40},
};
// The corner {33.72, -117.25} lies just inside the edge of the Los Angeles outline, so the two
// built-up areas touch there; further east a gap opens between them.
static const SCN_ll urban_temecula_pt[] = {
	{33.72, -117.25}, {33.68, -117.10}, {33.47, -117.08}, {33.50, -117.22},
};
static const SCN_ll urban_bakersfield_pt[] = {
	{35.45, -119.15}, {35.42, -118.92}, {35.30, -118.92}, {35.30, -119.15},
};
static const SCN_ll urban_el_centro_pt[] = {
	{32.82, -115.60}, {32.82, -115.52}, {32.76, -115.52}, {32.76, -115.60},
};
static const SCN_ll urban_mexicali_pt[] = {
	{32.68, -115.55}, {32.68, -115.35}, {32.58, -115.35}, {32.58, -115.55},
};
// Lies wholly inside farm_santa_maria_pt, which spans latitudes 34.85 to 35.00 and longitudes
// -120.55 to -120.30. If farms took precedence over towns, this town would disappear.
static const SCN_ll urban_santa_maria_pt[] = {
	{34.98, -120.48}, {34.98, -120.38}, {34.90, -120.38}, {34.90, -120.48},
};
// A town at a junction: the ends of hwy_40 and hwy_58 and points of hwy_15 and rail_cajon all come
// to within a short distance of its box.
static const SCN_ll urban_barstow_pt[] = {
	{34.91, -117.08}, {34.91, -116.98}, {34.87, -116.98}, {34.87, -117.08},
};
// Sixteen outlines. They may overlap without harm, since all of them mean the same kind of ground.
static const SCN_path urbans[] = {
	{urban_la_pt, SCN_N(urban_la_pt)},         {urban_sd_pt, SCN_N(urban_sd_pt)},
	{urban_ventura_pt, SCN_N(urban_ventura_pt)}, {urban_conejo_pt, SCN_N(urban_conejo_pt)},
	{urban_simi_pt, SCN_N(urban_simi_pt)},     {urban_clarita_pt, SCN_N(urban_clarita_pt)},
	{urban_sb_pt, SCN_N(urban_sb_pt)},         {urban_psp_pt, SCN_N(urban_psp_pt)},
	{urban_av_pt, SCN_N(urban_av_pt)},         {urban_vv_pt, SCN_N(urban_vv_pt)},
	{urban_temecula_pt, SCN_N(urban_temecula_pt)}, {urban_bakersfield_pt, SCN_N(urban_bakersfield_pt)},
	{urban_el_centro_pt, SCN_N(urban_el_centro_pt)}, {urban_mexicali_pt, SCN_N(urban_mexicali_pt)},
	{urban_santa_maria_pt, SCN_N(urban_santa_maria_pt)}, {urban_barstow_pt, SCN_N(urban_barstow_pt)},
};

static const SCN_ll farm_oxnard_pt[] = {
	{34.28, -119.28}, {34.26, -118.95}, {34.12, -119.00}, {34.10, -119.20},
};
static const SCN_ll farm_clara_pt[] = {
	{34.42, -119.10}, {34.42, -118.80}, {34.36, -118.80}, {34.34, -119.10},
};
// Surrounds the El Centro town box completely, another place where town and farm compete for the
// same ground.
static const SCN_ll farm_imperial_pt[] = {
	{33.20, -115.65}, {33.20, -115.40}, {32.67, -115.30}, {32.67, -115.75}, {32.90, -115.75},
};
static const SCN_ll farm_mexicali_pt[] = {
	{32.66, -115.45}, {32.66, -115.00}, {32.30, -115.00}, {32.30, -115.40},
};
static const SCN_ll farm_coachella_pt[] = {
	{33.70, -116.25}, {33.66, -116.08}, {33.50, -116.00}, {33.55, -116.15},
};
static const SCN_ll farm_antelope_pt[] = {
	{34.85, -118.45}, {34.80, -118.20}, {34.70, -118.25}, {34.72, -118.45},
};
static const SCN_ll farm_san_joaquin_pt[] = {
	{35.60, -119.70}, {35.60, -118.95}, {35.05, -118.90}, {35.05, -119.45},
};
static const SCN_ll farm_santa_maria_pt[] = {
	{35.00, -120.55}, {35.00, -120.30}, {34.85, -120.30}, {34.85, -120.55},
};
static const SCN_ll farm_lompoc_pt[] = {
	{34.68, -120.50}, {34.65, -120.05}, {34.55, -120.05}, {34.60, -120.50},
};
// Nine outlines, in the same path form as the towns, so both tables can be searched by the same
// inside test.
static const SCN_path farms[] = {
	{farm_oxnard_pt, SCN_N(farm_oxnard_pt)},       {farm_clara_pt, SCN_N(farm_clara_pt)},
	{farm_imperial_pt, SCN_N(farm_imperial_pt)},   {farm_mexicali_pt, SCN_N(farm_mexicali_pt)},
	{farm_coachella_pt, SCN_N(farm_coachella_pt)}, {farm_antelope_pt, SCN_N(farm_antelope_pt)},
	{farm_san_joaquin_pt, SCN_N(farm_san_joaquin_pt)}, {farm_santa_maria_pt, SCN_N(farm_santa_maria_pt)},
	{farm_lompoc_pt, SCN_N(farm_lompoc_pt)},
};

// East of the mountain divide: the Mojave and the Colorado desert.
static const SCN_ll desert_pt[] = {
	{36.60, -117.95}, {35.70, -118.15}, {35.25, -118.25}, {35.00, -118.55}, {34.85, -118.80},
	{34.70, -118.70}, {34.55, -118.40}, {34.45, -118.10}, {34.38, -117.70}, {34.32, -117.45},
	{34.30, -117.10}, {34.22, -116.80}, {34.00, -116.65}, {33.85, -116.62}, {33.60, -116.50},
	{33.35, -116.55}, {33.05, -116.45}, {32.80, -116.25}, {32.50, -116.05}, {31.50, -115.90},
	{31.50, -113.50}, {36.60, -113.50},
};
// The east side at -113.50 and the limits 36.60 and 31.50 match those of the mainland outline, so
// both end together inland. It also covers farm and town zones such as Imperial and Palm Springs,
// which makes it the general background and those the exceptions.
static const SCN_path desert = {desert_pt, SCN_N(desert_pt)};

// ------------------------------------------------------------------ line features

// Main highways.
static const SCN_ll hwy_5_pt[] = {
	{35.40, -119.20}, {35.05, -119.00}, {34.94, -118.92}, {34.80, -118.87}, {34.60, -118.72},
	{34.45, -118.60}, {34.39, -118.55}, {34.28, -118.46}, {34.17, -118.31}, {34.05, -118.22},
	{33.92, -118.07}, {33.75, -117.87}, {33.63, -117.72}, {33.50, -117.66}, {33.43, -117.61},
	{33.30, -117.48}, {33.20, -117.37}, {33.05, -117.28}, {32.90, -117.22}, {32.76, -117.20},
	{32.71, -117.15}, {32.60, -117.08}, {32.545, -117.03},
};
// Other roads hang on its points: hwy_60 starts at {34.03, -118.22} and hwy_86 at {33.72,
// -116.22}. Moving one of these here without its twin opens a gap at the junction.
static const SCN_ll hwy_10_pt[] = {
	{34.02, -118.49}, {34.03, -118.35}, {34.03, -118.22}, {34.07, -118.00}, {34.07, -117.75},
	{34.07, -117.55}, {34.07, -117.30}, {34.05, -117.15}, {33.99, -117.00}, {33.93, -116.88},
	{33.92, -116.65}, {33.90, -116.55}, {33.80, -116.40}, {33.72, -116.22}, {33.66, -115.95},
	{33.66, -115.72}, {33.71, -115.40}, {33.65, -115.00},
};
// Listed from San Diego northwards, unlike hwy_5, which runs south. The points near {34.31,
// -117.47} thread the low gap between the San Gabriel and San Bernardino crests.
static const SCN_ll hwy_15_pt[] = {
	{32.71, -117.12}, {32.87, -117.10}, {33.12, -117.08}, {33.30, -117.16}, {33.50, -117.15},
	{33.68, -117.33}, {33.87, -117.55}, {34.07, -117.48}, {34.20, -117.42}, {34.31, -117.47},
	{34.45, -117.35}, {34.53, -117.30}, {34.70, -117.20}, {34.87, -117.05}, {35.00, -116.80},
	{35.15, -116.45}, {35.27, -116.07},
};
static const SCN_ll hwy_40_pt[] = {
	{34.87, -117.03}, {34.83, -116.70}, {34.75, -116.40}, {34.72, -116.16}, {34.70, -115.70},
	{34.78, -115.00},
};
// Points mark bends, with straight runs between them that can be long: from {34.61, -120.19} to
// {34.95, -120.43} is about 44 km. A finer course needs more points here.
static const SCN_ll hwy_101_pt[] = {
	{34.06, -118.24}, {34.10, -118.33}, {34.15, -118.45}, {34.16, -118.60}, {34.18, -118.87},
	{34.22, -119.04}, {34.21, -119.17}, {34.28, -119.29}, {34.35, -119.41}, {34.40, -119.52},
	{34.42, -119.70}, {34.44, -119.88}, {34.47, -120.20}, {34.61, -120.19}, {34.95, -120.43},
	{35.27, -120.66}, {35.60, -120.69},
};
// Shares {35.05, -118.17} with hwy_58, so the two cross at exactly one place.
static const SCN_ll hwy_14_pt[] = {
	{34.39, -118.50}, {34.45, -118.35}, {34.50, -118.20}, {34.58, -118.12}, {34.70, -118.14},
	{35.05, -118.17}, {35.40, -117.95}, {35.63, -117.67},
};
static const SCN_ll hwy_405_pt[] = {
	{34.28, -118.47}, {34.15, -118.47}, {34.05, -118.45}, {33.93, -118.38}, {33.85, -118.28},
	{33.82, -118.16}, {33.75, -118.00}, {33.66, -117.77},
};
// Begins on the hwy_5 point {32.76, -117.20} and meets the end of hwy_86 at {32.79, -115.56}.
static const SCN_ll hwy_8_pt[] = {
	{32.76, -117.20}, {32.78, -117.10}, {32.80, -116.96}, {32.83, -116.77}, {32.85, -116.60},
	{32.75, -116.30}, {32.74, -116.00}, {32.79, -115.56}, {32.72, -115.00},
};
// Leaves hwy_15 at {34.45, -117.35} and crosses hwy_58 at {35.00, -117.55}; both pairs are written
// with identical numbers so that the lines really meet.
static const SCN_ll hwy_395_pt[] = {
	{34.45, -117.35}, {34.58, -117.41}, {35.00, -117.55}, {35.37, -117.64}, {35.70, -117.70},
};
static const SCN_ll hwy_58_pt[] = {
	{34.90, -117.02}, {35.00, -117.55}, {35.05, -118.17}, {35.13, -118.45}, {35.25, -118.70},
	{35.37, -119.00},
};
static const SCN_ll hwy_62_pt[] = {
	{33.93, -116.62}, {34.05, -116.55}, {34.12, -116.43}, {34.13, -116.05}, {34.15, -115.60},
};
static const SCN_ll hwy_86_pt[] = {
	{33.72, -116.22}, {33.55, -116.12}, {33.40, -116.08}, {33.25, -115.96}, {33.05, -115.62},
	{32.98, -115.53}, {32.79, -115.56},
};
static const SCN_ll hwy_60_pt[] = {
	{34.03, -118.22}, {34.02, -118.00}, {34.03, -117.80}, {34.02, -117.55}, {33.98, -117.38},
	{33.94, -117.22}, {33.93, -117.05}, {33.93, -116.90},
};
static const SCN_ll hwy_91_pt[] = {
	{33.87, -118.28}, {33.87, -118.05}, {33.86, -117.85}, {33.87, -117.65}, {33.88, -117.55},
	{33.95, -117.42},
};
static const SCN_ll hwy_215_pt[] = {
	{33.62, -117.18}, {33.75, -117.20}, {33.90, -117.25}, {34.00, -117.30}, {34.10, -117.30},
	{34.20, -117.40},
};

// Railways.
static const SCN_ll rail_cajon_pt[] = {
	{34.03, -118.23}, {34.07, -118.00}, {34.07, -117.75}, {34.06, -117.40}, {34.10, -117.30},
	{34.18, -117.38}, {34.31, -117.46}, {34.45, -117.35}, {34.53, -117.29}, {34.70, -117.15},
	{34.88, -117.02}, {34.85, -116.70}, {34.72, -116.16}, {34.62, -115.70}, {34.70, -115.00},
};
static const SCN_ll rail_coachella_pt[] = {
	{34.06, -117.32}, {33.99, -117.05}, {33.93, -116.88}, {33.92, -116.60}, {33.80, -116.40},
	{33.72, -116.21}, {33.50, -115.88}, {33.35, -115.66}, {33.13, -115.48}, {32.90, -115.40},
	{32.67, -115.40},
};
// Shares its start {34.05, -118.23} with rail_san_diego and its second point {34.18, -118.31} with
// the start of rail_antelope, which branches off there.
static const SCN_ll rail_coast_pt[] = {
	{34.05, -118.23}, {34.18, -118.31}, {34.25, -118.60}, {34.27, -118.80}, {34.22, -119.04},
	{34.20, -119.18}, {34.28, -119.30}, {34.39, -119.52}, {34.42, -119.70}, {34.44, -119.88},
	{34.47, -120.20}, {34.46, -120.45}, {34.58, -120.62}, {34.75, -120.60}, {35.05, -120.60},
	{35.28, -120.66},
};
static const SCN_ll rail_san_diego_pt[] = {
	{34.05, -118.23}, {33.95, -118.10}, {33.87, -117.93}, {33.75, -117.86}, {33.50, -117.66},
	{33.42, -117.62}, {33.20, -117.38}, {33.00, -117.28}, {32.90, -117.23}, {32.72, -117.17},
};
// From {34.58, -118.12} to {35.05, -118.17} it uses the same three points as hwy_14, so road and
// railway lie exactly on top of each other. In the preview, the railway colour covers the road
// there because list 2 is drawn after list 0.
static const SCN_ll rail_antelope_pt[] = {
	{34.18, -118.31}, {34.39, -118.54}, {34.50, -118.30}, {34.58, -118.12}, {34.70, -118.14},
	{35.05, -118.17}, {35.13, -118.45}, {35.22, -118.60}, {35.37, -119.00},
};

// Power lines across the desert.
static const SCN_ll power_lugo_pt[] = {
	{35.00, -117.55}, {34.70, -117.45}, {34.37, -117.37}, {34.30, -117.48}, {34.10, -117.40},
};
// Starts at the same point as power_antelope and touches power_lugo at {34.37, -117.37}, so the
// three form one network.
static const SCN_ll power_vincent_pt[] = {
	{34.49, -118.12}, {34.45, -117.75}, {34.37, -117.37}, {34.50, -116.90}, {34.80, -116.40},
	{35.10, -115.80},
};
// Shares its first point with power_pass, which carries the line on westwards through the pass.
static const SCN_ll power_devers_pt[] = {
	{33.93, -116.57}, {33.80, -116.20}, {33.68, -115.90}, {33.71, -115.40}, {33.62, -115.00},
};
static const SCN_ll power_pass_pt[] = {
	{33.93, -116.57}, {33.93, -116.88}, {33.95, -117.10}, {34.00, -117.35},
};
static const SCN_ll power_imperial_pt[] = {
	{32.80, -115.50}, {32.70, -116.00}, {32.80, -116.40}, {32.85, -116.80},
};
static const SCN_ll power_antelope_pt[] = {
	{34.49, -118.12}, {34.80, -118.25}, {35.05, -118.30}, {35.25, -118.20},
};

// Rivers.
static const SCN_ll river_la_pt[] = {
	{34.19, -118.60}, {34.16, -118.45}, {34.15, -118.28}, {34.10, -118.26}, {34.05, -118.23},
	{33.95, -118.20}, {33.85, -118.20}, {33.77, -118.20},
};
// Stops at {33.75, -118.10}, about 1 km short of the shoreline at 33.74. The other rivers that
// head for the sea also end a little inland, so no river line runs out over the water.
static const SCN_ll river_san_gabriel_pt[] = {
	{34.14, -117.92}, {34.05, -118.02}, {33.95, -118.09}, {33.85, -118.09}, {33.75, -118.10},
};
static const SCN_ll river_santa_ana_pt[] = {
	{34.12, -117.10}, {34.07, -117.27}, {33.97, -117.42}, {33.88, -117.65}, {33.78, -117.88},
	{33.64, -117.96},
};
static const SCN_ll river_santa_clara_pt[] = {
	{34.43, -118.45}, {34.41, -118.65}, {34.39, -118.90}, {34.33, -119.10}, {34.235, -119.25},
};
// Flows away from the coast, north from the mountains and then east, and ends in the desert at
// {35.04, -116.38}.
static const SCN_ll river_mojave_pt[] = {
	{34.30, -117.25}, {34.38, -117.29}, {34.53, -117.29}, {34.70, -117.15}, {34.88, -117.00},
	{34.93, -116.70}, {35.04, -116.38},
};
static const SCN_ll river_whitewater_pt[] = {
	{34.00, -116.65}, {33.92, -116.60}, {33.80, -116.42}, {33.70, -116.22}, {33.53, -116.07},
};
// Runs north and ends about 1 km short of the Salton Sea outline, whose southern edge is near
// latitude 33.108 at that longitude. If the lake is redrawn, this end and that of river_whitewater
// need another look.
static const SCN_ll river_new_pt[] = {
	{32.60, -115.50}, {32.80, -115.58}, {33.00, -115.62}, {33.10, -115.66},
};
static const SCN_ll river_san_diego_pt[] = {
	{32.84, -116.97}, {32.80, -117.10}, {32.765, -117.22},
};
static const SCN_ll river_santa_margarita_pt[] = {
	{33.48, -117.14}, {33.40, -117.25}, {33.24, -117.41},
};
static const SCN_ll river_kern_pt[] = {
	{35.60, -118.50}, {35.45, -118.80}, {35.38, -119.02}, {35.28, -119.30},
};

// The first argument is the index of the line list in a tile: 0 roads, 2 railways, 3 power lines,
// 5 rivers. SCN_L(2, rail_cajon) gives list 2 with 15 points. Nothing checks the number, and a
// tile has six lists, so it must stay within 0 to 5.
#define SCN_L(list, name) {list, {name##_pt, SCN_N(name##_pt)}}
// 15 roads, 5 railways, 6 power lines and 10 rivers. Lists 1 and 4, trails and taxiway lines, get
// nothing from this table.
static const SCN_route routes[] = {
	SCN_L(0, hwy_5),  SCN_L(0, hwy_10),  SCN_L(0, hwy_15),  SCN_L(0, hwy_40),  SCN_L(0, hwy_101),
	SCN_L(0, hwy_14), SCN_L(0, hwy_405), SCN_L(0, hwy_8),   SCN_L(0, hwy_395), SCN_L(0, hwy_58),
	SCN_L(0, hwy_62), SCN_L(0, hwy_86),  SCN_L(0, hwy_60),  SCN_L(0, hwy_91),  SCN_L(0, hwy_215),
	SCN_L(2, rail_cajon), SCN_L(2, rail_coachella), SCN_L(2, rail_coast), SCN_L(2, rail_san_diego),
	SCN_L(2, rail_antelope),
	SCN_L(3, power_lugo), SCN_L(3, power_vincent), SCN_L(3, power_devers), SCN_L(3, power_pass),
	SCN_L(3, power_imperial), SCN_L(3, power_antelope),
	SCN_L(5, river_la), SCN_L(5, river_san_gabriel), SCN_L(5, river_santa_ana),
	SCN_L(5, river_santa_clara), SCN_L(5, river_mojave), SCN_L(5, river_whitewater),
	SCN_L(5, river_new), SCN_L(5, river_san_diego), SCN_L(5, river_santa_margarita),
	SCN_L(5, river_kern),
};
#undef SCN_L

// ------------------------------------------------------------------ Mars

// Gale crater around the landing field "MAR1": crater floor at the field's level, a rim about
// 1.5 km above the plains, and the layered mound standing north-west of the field.
static const SCN_mars_crater gale = {-5.40, 137.80, 77.0, -4480.0, 1500.0,
                                     -4.90, 137.45, 24.0, 3800.0};

// ------------------------------------------------------------------ accessors

const SCN_path& SCN_mainland() { return mainland; }
// Counts the eight islands without the mainland.
int SCN_island_count() { return SCN_N(islands); }
// No index is checked here or in the accessors below: n must be at least 0 and less than the
// matching count. The reference is to a static table, so it stays valid for the whole run and the
// caller frees nothing.
const SCN_path& SCN_island(int n) { return islands[n]; }
int SCN_lake_count() { return SCN_N(lakes); }
const SCN_lake& SCN_lake_at(int n) { return lakes[n]; }
int SCN_range_count() { return SCN_N(ranges); }
// The entry refers to separate point and height arrays, both as long as its one count; entry k of
// one belongs to entry k of the other.
const SCN_range& SCN_range_at(int n) { return ranges[n]; }
// The count follows from the table, so a level can be added there with no other edit. Several of
// these levels are negative around the Salton trough, down to -69 m.
int SCN_base_count() { return SCN_N(base_pts); }
const SCN_base_pt& SCN_base_at(int n) { return base_pts[n]; }
int SCN_urban_count() { return SCN_N(urbans); }
// Callers that also use the farm zones must settle which wins, because some of these outlines lie
// inside a farm.
const SCN_path& SCN_urban(int n) { return urbans[n]; }
int SCN_farm_count() { return SCN_N(farms); }
const SCN_path& SCN_farm(int n) { return farms[n]; }
// There is a single desert outline, so this takes no index and has no count.
const SCN_path& SCN_desert() { return desert; }
int SCN_route_count() { return SCN_N(routes); }
// Gives the whole route, not cut to any tile; the lines of a finished tile are the clipped ones.
const SCN_route& SCN_route_at(int n) { return routes[n]; }
// The floor height of -4480 m also suits the preview, which colours Mars by (e + 4600) * 0.6: the
// floor comes out at 72, in the green range. Ground below about -4767 m would all get the lowest
// colour.
const SCN_mars_crater& SCN_gale() { return gale; }
