// The body of a weather server's reply: the check that it reads as reports and, when it does,
// the report file it becomes, decoded for a point near each of a few stations.
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/hl_types.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "world/IO_apt.h"
#include "world/IO_wxd.h"

static void add_station(const char* id, float lat, float lon, float h)
{
	vec_apt.push_back(zero_apt);
	std::snprintf(vec_apt.back().apt_id, sizeof vec_apt.back().apt_id, "%s", id);
	vec_apt.back().h = h;
	vec_apt.back().rwy.push_back(zero_rwy);
	vec_apt.back().rwy[0].lat = lat;
	vec_apt.back().rwy[0].lon = lon;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::string folder = FZ_program_folder();
	static bool stations = false;
	if (!stations) {
		CON_set_conversions();
		add_station("WXAA", 34.0f, -117.0f, 300.0f);
		add_station("KXYZ", 34.5f, -117.5f, 0.0f);
		add_station("EGLL", 51.5f, -0.5f, 25.0f);
		APT_rebuild_hash();
		stations = true;
	}
	FZ_catch_alerts();
	if (!WXD_reads_as_reports(data, size)) return 0;
	FZ_write(folder + "METAR.wxd", data, size);
	const float at[3][2] = {{34.1f, -117.2f}, {51.4f, -0.4f}, {0.0f, 0.0f}};
	for (const auto& p : at) {
		float z_time = 0, cld_base[2], cld_tops[2], vis = 0, temp = 0, dewp = 0, dir = 0, spd = 0, gus = 0, baro = 0;
		int cld_type[2], obs_vis = 0, obs_den = 0;
		get_METAR(p[0], p[1], &z_time, cld_type, cld_base, cld_tops, &vis, &obs_vis, &obs_den, &temp, &dewp, &dir,
		          &spd, &gus, &baro);
	}
	return 0;
}
