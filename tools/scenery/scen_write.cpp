// Writing the default scenery's tiles through the shared tile writer.
#include "tools/scenery/scen_write.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/hl_math_fun.h"

// Turns modelled scenery tiles into files on disk. For each tile the model is built, open sea is
// skipped, the rest is copied into the tile writer's form, encoded in memory and written under a
// name derived from its latitude and longitude. The first failure ends the run with -1, and files
// written before it stay in place.
void SCN_to_dsn(int planet, const SCN_tile& t, DSN_tile* out)
{
	DSN_tile_init(out, planet, t.tile_lat, t.tile_lon);
	for (int j = 0; j <= t.jmax; j++) {
		for (int i = 0; i <= t.imax; i++) {
			size_t v = (size_t)j * (t.imax + 1) + i;
			DSN_tile_vertex& d = DSN_tile_at(out, i, j);
			// The file keeps whole metres cut toward zero: round first so a field elevation
			// comes back within half a metre.
			d.ele = (float)std::floor(t.elev[v] + 0.5);
			d.landuse = t.landuse[v];
		}
	}
	for (int k = 0; k < 6; k++) {
		for (const SCN_chain& c : t.lines[k]) {
			for (size_t p = 0; p < c.lat.size(); p++) {
				DSN_tile_point pt;
				pt.lat = (float)c.lat[p];
				pt.lon = (float)c.lon[p];
				// The last point of a chain carries -999, which is what separates chains sharing
				// one list: three points give 1, 1, -999.
				pt.mark = p + 1 == c.lat.size() ? -999.0f : 1.0f;
				out->lines[k].push_back(pt);
			}
		}
	}
}

int SCN_write_tiles(int planet, const std::vector<SCN_airport>& apts, const std::string& folder,
                    const std::vector<std::pair<int, int>>& tiles, std::string* why)
{
	std::vector<std::pair<int, int>> list = tiles.empty() ? SCN_tile_list(planet) : tiles;
	int written = 0;
	for (const auto& tl : list) {
		SCN_tile t;
		SCN_make_tile(planet, apts, tl.first, tl.second, &t);
		if (SCN_tile_is_open_sea(t)) continue;
		DSN_tile d;
		SCN_to_dsn(planet, t, &d);
		std::vector<unsigned char> bytes;
		DSN_tile_result res;
		if (!DSN_tile_encode(&d, &bytes, &res)) {
			*why = res.error;
			return -1;
		}
		std::string name;
		return_latlon_str_ENV(tl.first, tl.second, &name);
		std::filesystem::path p = std::filesystem::path(folder) / name;
		std::error_code ec;
		// An error here is not reported by itself: without the folder the stream fails to open,
		// and the check after the write returns the reason.
		std::filesystem::create_directories(p.parent_path(), ec);
		std::ofstream out(p, std::ios::binary | std::ios::trunc);
		out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
		if (!out) {
			*why = "cannot write " + p.string();
			return -1;
		}
		written++;
	}
	return written;
}
