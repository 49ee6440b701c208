/*
 * Gives region tests a known start and the pieces of a small world. The fixture resets globals
 * that would otherwise carry over from one test to the next, tiles are encoded and written under
 * root_, and airports are appended to vec_apt in memory. Tiles a load should find must be written
 * before LoadAt, which hands the position to load_region through env. TileBigEndian makes a
 * byte-swapped copy of an encoded tile, which SaveBytes can write instead.
 */
#include "region_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_thread.h"
#include "framework/hl_types.h"
#include "world/INITNAV.h"
#include "world/INITNAV_obs.h"
#include "world/REGION.h"

void RegionTest::SetUp()
{
	WorldTest::SetUp();
	set_planet_specs(0);
	THREAD_InitCount(2);
	REGION_worker_timeout = 60.0f;
	ren.ground_is_vis = 0;
	stg.numacf = 1;
	for (auto& p : cus_tex_path) p.clear();
	obs_lis.clear();
	stl.custom_scene_path.clear();
	memset(flt, 0, sizeof(flt));
	// Has to follow the memset, which leaves q[0] at 0.
	for (int p = 0; p < ACF_MAX; p++) flt[p].q[0] = 1.0f;
	memset(env.boat_x, 0, sizeof(env.boat_x));
	memset(env.boat_z, 0, sizeof(env.boat_z));
	apt_lcl_max = -1;
}

void RegionTest::TearDown()
{
	THREAD_Cleanup();
	vec_apt.clear();
	vec_nav.clear();
	WorldTest::TearDown();
}

std::vector<unsigned char> RegionTest::SaveTile(DSN_tile* t, const std::string& rel)
{
	std::vector<unsigned char> b;
	DSN_tile_result res;
	// EXPECT does not leave the function: after a failed encode, b is still written and returned
	// as it stands.
	EXPECT_EQ(DSN_tile_encode(t, &b, &res), 1) << res.error;
	SaveBytes(b, t->tile_lat, t->tile_lon, rel);
	return b;
}

void RegionTest::SaveBytes(const std::vector<unsigned char>& b, int lat, int lon, const std::string& rel)
{
	std::string name;
	return_latlon_str_ENV(lat, lon, &name);
	std::filesystem::path p(root_ + rel + name);
	// An ofstream does not create missing folders.
	std::filesystem::create_directories(p.parent_path());
	std::ofstream out(p, std::ios::binary);
	out.write((const char*)b.data(), (std::streamsize)b.size());
}

void RegionTest::LoadAt(float lat_sou, float lon_wes)
{
	env.lat_sou = lat_sou;
	env.lon_wes = lon_wes;
	load_region(1);
}

void FlatTile(DSN_tile* t, int planet, int lat, int lon, float ele, int lu)
{
	DSN_tile_init(t, planet, lat, lon);
	for (DSN_tile_vertex& v : t->vtx) {
		v.ele = ele;
		v.landuse = lu;
	}
}

static void swap4(std::vector<unsigned char>* b, size_t at)
{
	std::swap((*b)[at], (*b)[at + 3]);
	std::swap((*b)[at + 1], (*b)[at + 2]);
}

static int32_t le32(const std::vector<unsigned char>& b, size_t at)
{
	uint32_t u = 0;
	// Widened before the shift, as a high byte of 128 or more would not fit a signed int.
	for (int k = 0; k < 4; k++) u |= (uint32_t)b[at + k] << (8 * k);
	return (int32_t)u;
}

// Expects a complete little-endian tile, since end markers rather than the size stop the inner
// walks. Vertices start at byte 5 and take 10 bytes each, with the two middle bytes left alone;
// for planet 1 the records after them begin at 5 + 4225 * 10 = 42255.
std::vector<unsigned char> TileBigEndian(const std::vector<unsigned char>& in, int planet)
{
	std::vector<unsigned char> b = in;
	int version = le32(b, 1);
	b[0] = 'a';
	swap4(&b, 1);
	size_t n = planet == 1 ? 65 * 65 : 151 * 201;
	size_t at = 5;
	for (size_t v = 0; v < n; v++, at += 10) {
		swap4(&b, at);
		swap4(&b, at + 6);
	}
	for (;;) {
		// Read before the swap, because le32 only understands the original order.
		int kind = le32(b, at);
		swap4(&b, at);
		at += 4;
		if (kind == 99) break;
		for (int k = 0; k < 3; k++) swap4(&b, at + 4 * k);
		at += 12;
		// These 150 bytes are skipped unswapped.
		if (kind == 8) at += 150;
	}
	int lists = version == 61 ? 4 : (version == 631 ? 5 : 6);
	for (int k = 0; k < lists && at < b.size(); k++)
		for (;;) {
			// The fifth list has 9-byte entries, two swapped values and a char, and ends after the
			// entry with 'g'; the others are plain integers up to and including 99.
			if (k == 4) {
				char c = (char)b[at + 8];
				swap4(&b, at);
				swap4(&b, at + 4);
				at += 9;
				if (c == 'g') break;
			} else {
				int code = le32(b, at);
				swap4(&b, at);
				at += 4;
				if (code == 99) break;
			}
		}
	return b;
}

double VertexElevation(int i, int j)
{
	double lat, lon, ele;
	xdob_latlonel_with_xyz(&lat, &lon, &ele, planexyz[i][j][0], planexyz[i][j][1], planexyz[i][j][2]);
	return ele;
}

void AddAirport(const char* id, int type, float h, const char* num, float lat, float lon, float psi,
                float len, float width)
{
	vec_apt_struct a = zero_apt;
	a.apt_type = type;
	strncpy(a.apt_id, id, 5);
	a.apt_name = std::string("Field ") + id;
	a.h = h;
	vec_rwy_struct r = zero_rwy;
	memcpy(r.num_str, num, strlen(num) < 3 ? strlen(num) : 3);
	// Short numbers are filled with 'x' to three characters: "9" becomes "9xx".
	if (strlen(num) < 3) memset(r.num_str + strlen(num), 'x', 3 - strlen(num));
	r.lat = lat;
	r.lon = lon;
	r.psi_true = psi;
	r.len = len;
	r.width = width;
	r.surf_tex = 162;
	a.rwy.push_back(r);
	vec_apt.push_back(a);
}
