// Test tool, not installed: draws the default scenery's model as two PNG maps, shaded
// elevation beside land use, so that a person can judge the coast, ranges and basins.
//   vl_scenery_preview <apt.dat> <planet 0|1> <out.png> [step [lat_lo lat_hi lon_lo lon_hi]]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/common/png_write.h"
#include "tools/scenery/scen_model.h"

// Colour of an elevation, metres: sea blue, then green through tan to white.
static void PRV_elev_rgb(float e, int water, unsigned char* c)
{
	if (water == 15) { c[0] = 30; c[1] = 60; c[2] = 140; return; }
	if (water == 14) { c[0] = 60; c[1] = 110; c[2] = 200; return; }
	static const float stop[][4] = {{-100, 40, 90, 40},   {0, 60, 130, 60},    {300, 140, 170, 90},
	                                {900, 190, 170, 110}, {1800, 150, 110, 80}, {3000, 240, 240, 240},
	                                {6000, 255, 255, 255}};
	int n = (int)(sizeof(stop) / sizeof(stop[0]));
	for (int k = 0; k + 1 < n; k++) {
		if (e <= stop[k + 1][0] || k + 2 == n) {
			float t = (e - stop[k][0]) / (stop[k + 1][0] - stop[k][0]);
			t = t < 0 ? 0 : (t > 1 ? 1 : t);
			for (int m = 0; m < 3; m++) c[m] = (unsigned char)(stop[k][m + 1] + t * (stop[k + 1][m + 1] - stop[k][m + 1]));
			return;
		}
	}
}

static void PRV_lu_rgb(int lu, unsigned char* c)
{
	int r = 255, g = 0, b = 255;
	switch (lu) {
	case 15: r = 30; g = 60; b = 140; break;
	case 14: r = 60; g = 110; b = 200; break;
	case 1: r = 130; g = 130; b = 130; break;
	case 2: r = 200; g = 190; b = 120; break;
	case 3: r = 60; g = 170; b = 60; break;
	case 4: r = 150; g = 120; b = 70; break;
	case 6: r = 20; g = 90; b = 40; break;
	case 8: r = 110; g = 130; b = 70; break;
	case 10: r = 230; g = 210; b = 160; break;
	case 11: r = 170; g = 140; b = 110; break;
	case 12: r = 120; g = 110; b = 100; break;
	case 17: r = 250; g = 240; b = 190; break;
	case 28: r = 200; g = 120; b = 70; break;
	case 29: r = 120; g = 70; b = 50; break;
	}
	c[0] = (unsigned char)r; c[1] = (unsigned char)g; c[2] = (unsigned char)b;
}

int main(int argc, char** argv)
{
	if (argc < 4) {
		fprintf(stderr, "usage: vl_scenery_preview <apt.dat> <planet 0|1> <out.png> [step [lat_lo lat_hi lon_lo lon_hi]]\n");
		return 2;
	}
	int planet = atoi(argv[2]);
	int step = argc > 4 ? atoi(argv[4]) : 2;
	std::vector<SCN_airport> apts;
	std::string why;
	if (!SCN_read_airports(argv[1], planet, &apts, &why)) {
		fprintf(stderr, "%s\n", why.c_str());
		return 1;
	}
	// How far each airport's field lies from the land the model would have there.
	for (const SCN_airport& a : apts) {
		const SCN_runway& r = a.rwy[0];
		double lat = (r.lat0 + r.lat1) * 0.5, lon = (r.lon0 + r.lon1) * 0.5;
		int water;
		double e = SCN_elevation(planet, {}, lat, lon, &water);
		printf("%-5s field %7.1f land %7.1f water %d\n", a.id.c_str(), a.elev, e, water);
	}
	std::vector<std::pair<int, int>> tiles;
	for (auto& t : SCN_tile_list(planet)) {
		// Optional window: south and west tile corners, then north and east ones.
		if (argc > 8 && (t.first < atoi(argv[5]) || t.first > atoi(argv[6]) ||
		                 t.second < atoi(argv[7]) || t.second > atoi(argv[8])))
			continue;
		tiles.push_back(t);
	}
	int la0 = 999, la1 = -999, lo0 = 999, lo1 = -999;
	for (auto& t : tiles) {
		la0 = std::min(la0, t.first); la1 = std::max(la1, t.first);
		lo0 = std::min(lo0, t.second); lo1 = std::max(lo1, t.second);
	}
	int imax = planet == 1 ? 64 : 150, jmax = planet == 1 ? 64 : 200;
	int tw = imax / step, th = jmax / step;
	int cols = lo1 - lo0 + 1, rows = la1 - la0 + 1;
	int w = cols * tw * 2 + 8, h = rows * th;
	std::vector<unsigned char> px((size_t)w * h * 4, 255);
	for (auto& t : tiles) {
		SCN_tile tile;
		SCN_make_tile(planet, apts, t.first, t.second, &tile);
		int ox = (t.second - lo0) * tw, oy = (t.first - la0) * th;  // rows bottom-up
		for (int y = 0; y < th; y++) {
			for (int x = 0; x < tw; x++) {
				int i = x * step, j = y * step;
				size_t v = (size_t)j * (imax + 1) + i;
				float e = tile.elev[v];
				int lu = tile.landuse[v];
				// Light from the north-west on the elevation map.
				size_t vx = (size_t)j * (imax + 1) + std::min(i + 1, imax);
				size_t vy = (size_t)std::min(j + 1, jmax) * (imax + 1) + i;
				float shade = 1.0f + 0.004f * ((tile.elev[vy] - e) - (tile.elev[vx] - e)) * (planet ? 0.5f : 1.0f);
				shade = shade < 0.5f ? 0.5f : (shade > 1.5f ? 1.5f : shade);
				unsigned char* a = &px[((size_t)(oy + y) * w + ox + x) * 4];
				// Mars: the same colours over its deeper range of heights.
				PRV_elev_rgb(planet == 1 ? (e + 4600.0f) * 0.6f : e, lu == 15 || lu == 14 ? lu : 0, a);
				for (int m = 0; m < 3; m++) a[m] = (unsigned char)std::min(255.0f, a[m] * shade);
				unsigned char* b = &px[((size_t)(oy + y) * w + cols * tw + 8 + ox + x) * 4];
				PRV_lu_rgb(lu, b);
			}
		}
	}
	// The line features over the land-use map: roads black, railways purple, power lines red,
	// rivers blue.
	static const unsigned char line_rgb[6][3] = {{0, 0, 0}, {0, 0, 0}, {120, 0, 160},
	                                             {220, 0, 0}, {0, 0, 0}, {0, 90, 255}};
	for (auto& t : tiles) {
		SCN_tile tile;
		SCN_make_tile(planet, apts, t.first, t.second, &tile);
		for (int k = 0; k < 6; k++) {
			for (const SCN_chain& c : tile.lines[k]) {
				for (size_t p = 0; p + 1 < c.lat.size(); p++) {
					for (int q = 0; q <= 200; q++) {
						double la = c.lat[p] + (c.lat[p + 1] - c.lat[p]) * q / 200.0;
						double lo = c.lon[p] + (c.lon[p + 1] - c.lon[p]) * q / 200.0;
						int x = (int)((lo - lo0) * tw), y = (int)((la - la0) * th);
						if (x < 0 || x >= cols * tw || y < 0 || y >= h) continue;
						unsigned char* b = &px[((size_t)y * w + cols * tw + 8 + x) * 4];
						for (int m = 0; m < 3; m++) b[m] = line_rgb[k][m];
					}
				}
			}
		}
	}
	if (!TOOL_write_png(argv[3], px.data(), w, h)) {
		fprintf(stderr, "cannot write %s\n", argv[3]);
		return 1;
	}
	return 0;
}
