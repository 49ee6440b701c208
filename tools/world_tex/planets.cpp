// The planet map halves (western and eastern 180 degrees of longitude, south pole on the bottom
// row) of the Earth and Mars, and the 23 moon phases.
//
// The Earth's land is an authored outline: a few dozen coarse polygons of longitude and latitude
// drawn from public maps, with the coastline roughened by noise. Land is coloured by climate band
// with dry regions marked by hand; the sea darkens away from the coast; ice covers the polar caps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/world_tex/world_tex.h"

namespace {

const float PI = 3.14159265f;

struct pt {
	float lon, lat;
};

// Land outlines, (longitude, latitude) in degrees, each closed implicitly.
const std::vector<std::vector<pt>> land = {
	// North America with Alaska, Hudson Bay as a notch, the Gulf of California and Baja
	{{-168, 66}, {-162, 70}, {-156, 71.3}, {-141, 70}, {-128, 70}, {-115, 68.5}, {-95, 68}, {-94, 60},
	 {-92, 57}, {-85, 55}, {-80, 52}, {-79, 56}, {-77, 60}, {-78, 62}, {-72, 61}, {-65, 60}, {-61, 56},
	 {-56, 52}, {-60, 47}, {-66, 45}, {-70, 43}, {-70, 41.5}, {-74, 40.5}, {-76, 35}, {-81, 31}, {-80, 27},
	 {-80.5, 25}, {-82, 26.5}, {-83, 29}, {-85, 30}, {-89, 30}, {-94, 29.5}, {-97, 27}, {-97.5, 22},
	 {-95.5, 18.8}, {-91, 18.8}, {-90.5, 21}, {-87, 21.5}, {-88, 16}, {-84, 15.5}, {-83.5, 10.5},
	 {-80, 9}, {-77.5, 8.5}, {-77.5, 7.5}, {-80, 7.3}, {-83, 8.3}, {-86, 11}, {-88, 13}, {-92, 14.5},
	 {-96, 15.7}, {-100, 17}, {-105, 20}, {-106, 23}, {-109, 26}, {-113, 30.5}, {-114.5, 31.6},
	 {-113, 29}, {-111, 25}, {-110, 23}, {-112, 24.5}, {-114, 27.5}, {-116, 30}, {-117, 32.5},
	 {-120.5, 34.5}, {-124, 40}, {-124, 47}, {-125, 50}, {-130, 55}, {-136, 58}, {-140, 60}, {-148, 61},
	 {-153, 59}, {-158, 57}, {-163, 55}, {-160, 58.5}, {-162, 60}, {-165, 62}, {-166, 65}},
	// Arctic islands of Canada
	{{-125, 71}, {-118, 77}, {-100, 79}, {-90, 82}, {-65, 83}, {-62, 81}, {-75, 78}, {-78, 74},
	 {-62, 67}, {-65, 63}, {-73, 62.5}, {-80, 64}, {-86, 68}, {-95, 69.5}, {-110, 69.5}, {-120, 69}},
	// Greenland
	{{-73, 78}, {-60, 82}, {-35, 83.5}, {-20, 82}, {-18, 77}, {-22, 70}, {-32, 68}, {-40, 65},
	 {-43, 60}, {-48, 61}, {-52, 65}, {-54, 69}, {-58, 75}, {-68, 77}},
	// Iceland
	{{-24, 65.5}, {-22, 66.4}, {-15, 66.4}, {-13.5, 65}, {-18, 63.4}, {-22, 63.8}},
	// Cuba and Hispaniola
	{{-85, 22}, {-82, 23.1}, {-77, 21.8}, {-74.2, 20.2}, {-77.5, 19.9}, {-83, 21.8}},
	{{-74.4, 19.9}, {-69, 19.8}, {-68.4, 18.5}, {-74.4, 18.2}},
	// South America
	{{-77, 8.5}, {-72, 12}, {-64, 10.7}, {-60, 8.3}, {-52, 5}, {-50, 0}, {-44, -2.3}, {-35, -5},
	 {-35, -9}, {-39, -14}, {-40, -20}, {-42, -23}, {-48, -26}, {-49, -29}, {-53, -34}, {-58, -34.8},
	 {-57, -38}, {-62, -39}, {-65, -42}, {-65.5, -45}, {-68, -47}, {-69, -51}, {-68.5, -54.5},
	 {-72, -54}, {-75, -50}, {-74, -44}, {-73, -38}, {-71.5, -30}, {-70.3, -20}, {-71, -17.5},
	 {-76, -14}, {-80, -7}, {-81, -4}, {-80, 0}, {-78.5, 2}, {-77.3, 4}, {-78, 7}},
	// Eurasia, from Iberia along the northern Mediterranean, the Levant, Arabia, India, China,
	// Siberia and back along the Arctic and Atlantic coasts
	{{-9, 43}, {-9, 37}, {-6, 36}, {-2, 36.8}, {0, 39}, {3, 42}, {4, 43.3}, {8, 44}, {10, 44},
	 {12, 42}, {16, 38}, {16.5, 40}, {18.5, 40}, {13, 45.5}, {14, 45.2}, {19.5, 42}, {20, 39.5},
	 {22, 37}, {24, 38}, {23, 40.8}, {26, 40.8}, {27, 37}, {36, 36}, {35.6, 33}, {34.5, 31.5},
	 {32.5, 31}, {32.5, 29.8}, {34, 28}, {35, 28}, {39, 22}, {43, 13}, {45, 13}, {52, 16}, {57, 18.5},
	 {59.5, 22.5}, {56.3, 25.5}, {56.5, 27}, {52, 24}, {48, 29.5}, {50, 30}, {56, 27}, {58, 25.5},
	 {62, 25.2}, {67, 24.8}, {70, 22}, {73, 19}, {76, 11}, {77.5, 8}, {80, 10}, {80, 15.5}, {86, 20},
	 {90, 22}, {92, 21}, {94, 18}, {98, 16}, {98.5, 10}, {100.5, 6}, {103.5, 1.3}, {104.2, 2},
	 {103, 6}, {100, 13}, {105, 8.8}, {109, 12}, {108, 16}, {106, 19.5}, {108, 21.5}, {111, 21},
	 {117, 23}, {121, 28}, {122, 31}, {120, 35}, {122.5, 37}, {118, 38}, {121, 40}, {122, 40},
	 {126, 38}, {126.5, 35}, {129.3, 35.3}, {129.5, 38}, {130.5, 42.5}, {135, 44}, {140, 48},
	 {141, 53}, {137, 54}, {135, 55}, {142, 59}, {150, 59.5}, {156, 61.5}, {163, 60}, {156, 51},
	 {158, 51}, {163, 56}, {163.5, 60}, {171, 63}, {180, 65}, {180, 69}, {170, 70}, {160, 70},
	 {150, 72}, {140, 73}, {130, 71}, {113, 74}, {105, 78}, {95, 76}, {80, 73}, {72, 73}, {70, 67},
	 {60, 69}, {45, 68}, {40, 66}, {35, 67}, {42, 68.5}, {33, 69.5}, {28, 71}, {20, 70}, {15, 68},
	 {10, 63.5}, {5, 62}, {5.5, 58}, {8, 58}, {11, 58.5}, {12, 56}, {10, 55}, {9, 55}, {8.5, 54},
	 {4.5, 52.5}, {2, 51}, {-1.5, 49.5}, {-5, 48.5}, {-1.5, 46}, {-1.5, 44}},
	// The tip of Chukotka, beyond the date line in west longitudes
	{{-180, 65}, {-174, 64.5}, {-170, 66}, {-175, 67.5}, {-180, 69}},
	// Africa
	{{-17, 21}, {-16, 24}, {-13, 28}, {-10, 30}, {-9, 33}, {-6, 35.8}, {0, 35.8}, {10, 37}, {11, 34},
	 {15, 32}, {20, 30.5}, {20, 32}, {25, 31.8}, {30, 31.2}, {32.5, 31}, {32.5, 30}, {33, 28}, {37, 22},
	 {39, 16}, {43, 12}, {51, 12}, {51, 10}, {48, 5}, {40, -3}, {39, -7}, {40, -11}, {40.5, -16},
	 {35, -22}, {35.5, -25}, {32.5, -29}, {28, -33}, {20, -34.8}, {18, -33}, {15, -27}, {12, -18},
	 {13, -12}, {12, -5}, {9, -1}, {9.5, 4}, {6, 4.3}, {2, 6.3}, {-4, 5.2}, {-8, 4.4}, {-13, 8},
	 {-15, 11}, {-17, 14.7}},
	{{44, -25}, {47, -25.3}, {50.3, -15.5}, {49.3, -12}, {44, -17}},  // Madagascar
	// Britain and Ireland
	{{-5.5, 50}, {1.4, 51.2}, {1.8, 52.8}, {0, 54}, {-2, 56}, {-1.8, 57.6}, {-5, 58.6}, {-6, 57},
	 {-5, 55}, {-3, 54.2}, {-4.7, 52.8}, {-5, 51.6}},
	{{-10, 51.8}, {-6, 52}, {-6, 55.2}, {-8, 55.3}, {-10, 54}},
	{{11, 78}, {17, 80}, {27, 80}, {22, 77}, {16, 76.5}},               // Svalbard
	{{52, 71}, {56, 75}, {68, 77}, {60, 74}, {55, 71}},                 // Novaya Zemlya
	// Japan
	{{130, 31}, {132, 33.8}, {135, 33.8}, {140, 35}, {141.5, 38}, {142, 42}, {145.5, 43.3}, {145, 44.5},
	 {142, 45.5}, {140, 42}, {139.8, 38}, {136, 36.5}, {133, 35.5}, {130, 33.8}},
	{{120.5, 18.5}, {122.5, 18.5}, {126.5, 7.3}, {125.3, 5.8}, {122, 7}, {120, 14}},  // Philippines
	{{109, 1.5}, {110, -3}, {116, -4}, {119, 1}, {117, 7}, {115.5, 5}, {111, 2}},    // Borneo
	{{95.2, 5.6}, {98, 4}, {104, -2}, {106, -6}, {102, -4}, {96.2, 3}},              // Sumatra
	{{105, -6}, {114.5, -7}, {114.5, -8.7}, {106, -7.3}},                            // Java
	{{119.5, -5.5}, {121, -5}, {121, 1}, {124.8, 1.3}, {120, 0}},                    // Sulawesi
	{{131, -1}, {138, -1.8}, {146, -6}, {150.5, -10.5}, {143, -9.3}, {138, -8}, {133, -4}},  // New Guinea
	{{79.8, 6}, {81.8, 7}, {80.5, 9.7}, {79.8, 8}},                                  // Sri Lanka
	{{120.2, 22}, {122, 25}, {121.5, 22.5}},                                          // Taiwan
	// Australia with the Gulf of Carpentaria
	{{113, -22}, {114, -26}, {115, -34}, {118, -35}, {123, -34}, {129, -31.5}, {135, -35}, {138, -35},
	 {140, -38}, {146, -39}, {150, -37.5}, {153.5, -32}, {153, -25}, {149, -21}, {146, -19}, {145, -15},
	 {142.5, -10.7}, {141.5, -13}, {140.5, -17.5}, {136.5, -15.5}, {136.5, -12}, {131, -11.2},
	 {130, -13}, {127, -14}, {124, -16}, {122, -18}, {118, -20.3}},
	{{144.7, -40.8}, {148.3, -40.9}, {148, -43.5}, {146, -43.6}},                    // Tasmania
	{{173, -34.5}, {178.5, -37.5}, {177, -39.5}, {175, -41.6}, {174.5, -39}, {173, -36}},  // NZ north
	{{172.7, -40.5}, {174.3, -41.6}, {171, -44}, {169, -46.6}, {166.5, -46}, {168, -44}, {171.5, -41.5}},
	{{-160, 22.2}, {-155, 20}, {-155, 19}, {-160, 21.8}},                           // Hawaii
	// Antarctica with its peninsula
	{{-180, -90}, {180, -90}, {180, -78}, {170, -72}, {160, -70}, {140, -66.5}, {110, -66}, {90, -66.5},
	 {70, -68}, {50, -66}, {30, -69.5}, {10, -70}, {-10, -71}, {-30, -76}, {-45, -78}, {-60, -74},
	 {-63, -65}, {-57.5, -63.3}, {-65, -69}, {-75, -72.5}, {-100, -73}, {-130, -74}, {-150, -77},
	 {-165, -78}, {-180, -78}},
};

// Inland seas cut back out of the land.
const std::vector<std::vector<pt>> inland_sea = {
	{{28, 42}, {28, 46}, {33, 46}, {38, 47}, {41.5, 42}, {36, 41.3}, {30, 41.2}},                    // Black Sea
	{{47, 45}, {51, 47}, {54, 45}, {53, 40}, {54, 37}, {50, 37}, {49, 40}},                          // Caspian
	{{10, 54}, {14, 54}, {21, 55}, {21.5, 57.5}, {24, 58}, {30, 60}, {22, 60.5}, {21, 64}, {25, 65.8},
	 {21, 66}, {17, 62}, {19, 60}, {18, 59}, {16, 56}, {12.5, 56}},                                   // Baltic
	{{-92.1f, 46.7f}, {-89, 48.3f}, {-85, 47.9f}, {-84.6f, 46.5f}, {-87.5f, 46.5f}, {-90.5f, 46.6f}},  // Superior
	{{-87.9f, 41.7f}, {-86.5f, 41.8f}, {-86, 44.5f}, {-85, 45.8f}, {-87, 45.9f}, {-88, 44.5f}},         // Michigan
	{{-84.6f, 45.9f}, {-81.6f, 45.4f}, {-80.2f, 44.5f}, {-81.7f, 43.1f}, {-82.5f, 43.2f}, {-84, 44}},   // Huron
	{{31.8f, -0.3f}, {34, 0.3f}, {34.8f, -1}, {33.5f, -3}, {31.7f, -2}},                               // Victoria
};

bool inside(const std::vector<pt>& poly, float lon, float lat)
{
	bool in = false;
	size_t n = poly.size();
	for (size_t i = 0, j = n - 1; i < n; j = i++) {
		const pt &a = poly[i], &b = poly[j];
		if ((a.lat > lat) != (b.lat > lat) && lon < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon)
			in = !in;
	}
	return in;
}

struct box {
	float lon0, lon1, lat0, lat1;
};

std::vector<box> bounds(const std::vector<std::vector<pt>>& polys)
{
	std::vector<box> out;
	for (const auto& p : polys) {
		box b{999, -999, 999, -999};
		for (const pt& q : p)
			b.lon0 = std::fmin(b.lon0, q.lon), b.lon1 = std::fmax(b.lon1, q.lon), b.lat0 = std::fmin(b.lat0, q.lat),
			b.lat1 = std::fmax(b.lat1, q.lat);
		out.push_back(b);
	}
	return out;
}

int in_any(const std::vector<std::vector<pt>>& polys, const std::vector<box>& bb, float lon, float lat)
{
	for (size_t i = 0; i < polys.size(); i++)
		if (lon >= bb[i].lon0 && lon <= bb[i].lon1 && lat >= bb[i].lat0 && lat <= bb[i].lat1 &&
		    inside(polys[i], lon, lat))
			return (int)i;
	return -1;
}

// Soft membership of the hand-marked dry regions (deserts and steppes).
float dryness(float lon, float lat)
{
	struct dry {
		float lon, lat, rx, ry, k;
	};
	static const dry regions[] = {
		{10, 24, 28, 9, 1.0f},    {45, 24, 14, 9, 1.0f},   {62, 30, 10, 6, 0.8f},   {75, 40, 22, 6, 0.8f},
		{100, 42, 14, 5, 0.9f},   {133, -25, 14, 7, 0.9f}, {-110, 32, 8, 6, 0.8f},  {-104, 27, 5, 5, 0.6f},
		{20, -24, 7, 6, 0.8f},    {-70, -25, 3, 10, 0.9f}, {-68, -44, 4, 6, 0.6f},  {50, 45, 8, 4, 0.6f},
		{-115, 40, 5, 4, 0.6f},   {70, 27, 4, 3, 0.6f},    {40, 8, 6, 4, 0.4f},
	};
	float d = 0;
	for (const dry& r : regions) {
		float dx = (lon - r.lon) / r.rx, dy = (lat - r.lat) / r.ry;
		float q = dx * dx + dy * dy;
		// Ragged edges: the distance is bent by large-scale noise.
		q += (ART_fbm((lon + 180) / 10, (lat + 90) / 10, 36, 0, 4, 17) - 0.5f) * 1.6f;
		d = std::fmax(d, r.k * (1.0f - ART_smooth(0.4f, 1.1f, q)));
	}
	return d;
}

ART_rgb land_colour(float lon, float lat, float n, bool icy)
{
	float a = std::fabs(lat);
	const ART_rgb rain = {0.10f, 0.28f, 0.09f}, savanna = {0.45f, 0.46f, 0.22f}, temperate = {0.25f, 0.38f, 0.17f},
	              boreal = {0.16f, 0.26f, 0.14f}, tundra = {0.42f, 0.40f, 0.32f}, desert = {0.80f, 0.68f, 0.47f},
	              ice = {0.93f, 0.95f, 0.98f};
	const float k[] = {0, 8, 18, 30, 48, 62, 72};
	const ART_rgb c[] = {rain, rain, savanna, temperate, temperate, boreal, tundra};
	ART_rgb col = ART_ramp(k, c, 7, a + (n - 0.5f) * 6.0f);
	col = ART_mix(col, ART_scale(desert, 0.9f + 0.2f * n), dryness(lon, lat));
	col = ART_scale(col, 0.85f + 0.3f * n);
	float snow = icy ? 1.0f : ART_smooth(70, 78, a + (n - 0.5f) * 8.0f);
	return ART_mix(col, ice, snow);
}

// The whole Earth map, 2w x w, west edge at -180.
ART_image earth_map(int w)
{
	int W = 2 * w, H = w;
	std::vector<box> lb = bounds(land), sb = bounds(inland_sea);
	std::vector<float> mask((size_t)W * H);
	std::vector<uint8_t> icy((size_t)W * H);
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float lon = -180.0f + 360.0f * (x + 0.5f) / W, lat = -90.0f + 180.0f * (y + 0.5f) / H;
			// Ragged coasts: the outline is sampled at a point shifted by noise.
			float u = (x + 0.5f) / W * 64, v = (y + 0.5f) / H * 32;
			float jx = (ART_fbm(u, v, 64, 0, 4, 11) - 0.5f) * 2.4f, jy = (ART_fbm(u, v, 64, 0, 4, 12) - 0.5f) * 2.4f;
			float sl = lon + jx, sa = lat + jy;
			if (sl > 180) sl -= 360;
			if (sl < -180) sl += 360;
			int id = in_any(land, lb, sl, sa);
			bool is_land = id >= 0 && in_any(inland_sea, sb, sl, sa) < 0;
			mask[(size_t)y * W + x] = is_land ? 1.0f : 0.0f;
			// Greenland and Antarctica are ice sheets.
			icy[(size_t)y * W + x] = (id == 2 || id == (int)land.size() - 1) ? 1 : 0;
		}
	// Distance-like coast blur for the shallow seas: two box blurs.
	std::vector<float> blur = mask, tmp((size_t)W * H);
	const int R = w / 64 + 2;
	for (int pass = 0; pass < 2; pass++) {
		for (int y = 0; y < H; y++)
			for (int x = 0; x < W; x++) {
				float s = 0;
				for (int k = -R; k <= R; k++) s += blur[(size_t)y * W + ((x + k + W) % W)];
				tmp[(size_t)y * W + x] = s / (2 * R + 1);
			}
		for (int y = 0; y < H; y++)
			for (int x = 0; x < W; x++) {
				float s = 0;
				for (int k = -R; k <= R; k++) s += tmp[(size_t)std::min(std::max(y + k, 0), H - 1) * W + x];
				blur[(size_t)y * W + x] = s / (2 * R + 1);
			}
	}
	ART_image im(W, H);
	const ART_rgb deep = {0.04f, 0.10f, 0.30f}, shallow = {0.09f, 0.24f, 0.42f}, pack = {0.85f, 0.89f, 0.94f};
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float lon = -180.0f + 360.0f * (x + 0.5f) / W, lat = -90.0f + 180.0f * (y + 0.5f) / H;
			float n = ART_fbm((x + 0.5f) / W * 128, (y + 0.5f) / H * 64, 128, 0, 5, 21);
			size_t i = (size_t)y * W + x;
			ART_rgb c;
			if (mask[i] > 0.5f) {
				c = land_colour(lon, lat, n, icy[i] != 0);
			} else {
				c = ART_mix(deep, shallow, ART_smooth(0.0f, 0.5f, blur[i]));
				c = ART_scale(c, 0.92f + 0.16f * n);
				// Sea ice around the poles, thicker in the north's Arctic basin.
				float ice = lat > 0 ? ART_smooth(76, 82, lat + (n - 0.5f) * 8) : ART_smooth(-66, -71, lat + (n - 0.5f) * 6);
				c = ART_mix(c, pack, ice);
			}
			im.set(x, y, c);
		}
	return im;
}

// Mars: rust plains with the dark albedo regions, the bright Hellas basin, the great canyon, a
// few volcanoes, craters and the polar caps.
ART_image mars_map(int w)
{
	int W = 2 * w, H = w;
	struct spot {
		float lon, lat, rx, ry, k;
	};
	static const spot dark[] = {
		{70, 8, 12, 14, 0.9f},     {-30, 45, 20, 10, 0.8f},  {-40, -25, 30, 10, 0.8f}, {0, -4, 15, 5, 0.9f},
		{145, -22, 25, 9, 0.8f},   {-150, -32, 25, 9, 0.8f}, {110, 40, 20, 8, 0.4f},   {20, -10, 20, 6, 0.6f},
		{-90, -25, 10, 6, 0.5f},   {170, 15, 15, 8, 0.4f},   {95, -5, 20, 6, 0.6f},    {-60, -50, 30, 5, 0.5f},
	};
	static const spot bright[] = {{70, -42, 14, 9, 0.7f}, {-120, 15, 25, 15, 0.3f}, {-160, 20, 15, 10, 0.3f}};
	ART_image im(W, H);
	const ART_rgb plain = {0.74f, 0.44f, 0.26f}, dusk = {0.42f, 0.26f, 0.18f}, light = {0.86f, 0.62f, 0.42f},
	              cap = {0.95f, 0.94f, 0.92f};
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float lon = -180.0f + 360.0f * (x + 0.5f) / W, lat = -90.0f + 180.0f * (y + 0.5f) / H;
			float u = (x + 0.5f) / W * 64, v = (y + 0.5f) / H * 32;
			float n = ART_fbm(u, v, 64, 0, 6, 31), m = ART_fbm(u * 0.5f, v * 0.5f, 32, 0, 3, 37);
			float d = 0, b = 0;
			for (const spot& s : dark) {
				float dl = std::remainder(lon - s.lon, 360.0f);
				float q = (dl / s.rx) * (dl / s.rx) + ((lat - s.lat) / s.ry) * ((lat - s.lat) / s.ry);
				d = std::fmax(d, s.k * (1.0f - ART_smooth(0.3f, 1.3f, q + (m - 0.5f) * 2.2f)));
			}
			for (const spot& s : bright) {
				float dl = std::remainder(lon - s.lon, 360.0f);
				float q = (dl / s.rx) * (dl / s.rx) + ((lat - s.lat) / s.ry) * ((lat - s.lat) / s.ry);
				b = std::fmax(b, s.k * (1.0f - ART_smooth(0.4f, 1.2f, q)));
			}
			// The canyon: a dark scar along 10 degrees south.
			if (lon > -95 && lon < -40) {
				float mid = -9 + 2.5f * (ART_fbm(lon / 6, 0.5f, 60, 0, 3, 39) - 0.5f);
				float reach = ART_smooth(-95, -88, lon) * ART_smooth(-40, -48, lon);
				d = std::fmax(d, 0.8f * reach * (1.0f - ART_smooth(0.4f, 1.6f, std::fabs(lat - mid))));
			}
			ART_rgb c = ART_mix(plain, dusk, d);
			c = ART_mix(c, light, b);
			float wide = ART_fbm(u / 4, v / 4, 16, 0, 3, 45);
			c = ART_scale(c, (0.8f + 0.4f * n) * (0.85f + 0.3f * wide));
			// Craters: small rings on a hashed grid.
			float cu = (x + 0.5f) / W * 180, cv = (y + 0.5f) / H * 90;
			int ci = (int)std::floor(cu), cj = (int)std::floor(cv);
			if (ART_hash(ci, cj, 41) > 0.7f) {
				float cx = ci + 0.5f, cy = cj + 0.5f, rr = 0.15f + 0.3f * ART_hash(ci, cj, 43);
				float dd = std::sqrt((cu - cx) * (cu - cx) + (cv - cy) * (cv - cy));
				if (dd < rr) c = ART_scale(c, dd > rr * 0.75f ? 1.12f : 0.88f);
			}
			float polar = lat > 0 ? ART_smooth(78, 84, lat + (n - 0.5f) * 6) : ART_smooth(-80, -86, lat + (n - 0.5f) * 6);
			im.set(x, y, ART_mix(c, cap, polar));
		}
	return im;
}

ART_image half(const ART_image& map, int which)
{
	int w = map.w / 2;
	ART_image out(w, map.h);
	for (int y = 0; y < map.h; y++)
		for (int x = 0; x < w; x++) {
			const uint8_t* p = map.at(x + which * w, y);
			uint8_t* q = out.at(x, y);
			q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = 255;
		}
	return out;
}

// Moon phase image k (1 to 23): texture 227 + k shows the moon at phase p = (22.5 - k) / 22
// (0 new, 0.5 full); waxing lit from the right. Alpha is the brightness, so the dark part is clear.
ART_image moon_phase(int k, int size)
{
	float p = (22.5f - (float)k) / 22.0f;
	if (p < 0) p += 1.0f;
	float a = 2 * PI * p;
	float lx = std::sin(a), lz = -std::cos(a);
	struct mare {
		float x, y, r, k;
	};
	static const mare maria[] = {
		{-0.35f, 0.42f, 0.25f, 0.45f}, {0.15f, 0.40f, 0.15f, 0.45f}, {0.30f, 0.12f, 0.18f, 0.45f},
		{0.65f, 0.30f, 0.10f, 0.5f},   {0.55f, -0.10f, 0.13f, 0.4f}, {-0.20f, -0.35f, 0.15f, 0.35f},
		{-0.62f, 0.05f, 0.33f, 0.35f}, {0.35f, -0.28f, 0.08f, 0.4f}, {-0.45f, -0.45f, 0.12f, 0.3f},
	};
	ART_image im(size, size, {0, 0, 0}, 0);
	float R = size * 0.47f;
	for (int y = 0; y < size; y++)
		for (int x = 0; x < size; x++) {
			float u = (x + 0.5f - size / 2.0f) / R, v = (y + 0.5f - size / 2.0f) / R;
			float rr = u * u + v * v;
			if (rr >= 1.0f) continue;
			float nz = std::sqrt(1 - rr);
			float albedo = 0.85f + 0.15f * ART_fbm(u * 6 + 8, v * 6 + 8, 0, 0, 4, 51);
			for (const mare& m : maria) {
				float dd = ((u - m.x) * (u - m.x) + (v - m.y) * (v - m.y)) / (m.r * m.r);
				float edge = ART_fbm(u * 2.5f + 3, v * 2.5f + 3, 0, 0, 3, 53) * 0.6f;
				albedo -= m.k * (1.0f - ART_smooth(0.2f, 1.5f, dd + 0.8f * (edge - 0.3f))) * 0.55f;
			}
			// The bright young crater in the south and its rays.
			float tx = u + 0.12f, ty = v + 0.68f;
			albedo += 0.25f * std::exp(-(tx * tx + ty * ty) * 600.0f);
			float lit = ART_smooth(-0.04f, 0.10f, u * lx + nz * lz);
			// A faint limb darkening and the earthshine on the night side.
			float bright = albedo * (0.8f + 0.2f * nz);
			float edge = ART_smooth(1.0f, 0.96f, std::sqrt(rr));
			float lvl = (0.05f + 0.95f * lit) * bright * edge;
			ART_rgb c = {0.96f * lvl, 0.95f * lvl, 0.90f * lvl};
			im.set(x, y, c);
		}
	ART_alpha_from_mean(im);
	return im;
}

}  // namespace

ART_image WT_earth_map(int w) { return earth_map(w); }

bool WT_make_planets(const std::string& bitmaps)
{
	ART_image e = earth_map(512), m = mars_map(512);
	return ART_save(bitmaps, "earth1.png", half(e, 0)) && ART_save(bitmaps, "earth2.png", half(e, 1)) &&
	       ART_save(bitmaps, "mars1.png", half(m, 0)) && ART_save(bitmaps, "mars2.png", half(m, 1));
}

bool WT_make_moon(const std::string& bitmaps)
{
	char name[64];
	for (int k = 1; k <= 23; k++) {
		snprintf(name, sizeof name, "world/moon/moon%02d.png", k);
		if (!ART_save(bitmaps, name, moon_phase(k, 128))) return false;
	}
	return true;
}
