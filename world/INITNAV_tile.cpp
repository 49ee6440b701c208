// The scenery tile reader.
#include "world/INITNAV_tile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "platform/sys_rand.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"
#include "world/INITNAV_lines.h"
#include "world/INITNAV_obs.h"

char tex_use_is_other_quadrant[REGION_IDIM][REGION_JDIM];
std::string TILE_refused_reason, TILE_refused_path;

#define TILE_END_GROUP 99  // ends the object section and the coded line lists

static int TILE_rev;  // 1 while reading an 'a' (big-endian) file

void TILE_set_reversed(int rev) { TILE_rev = rev; }

void rev_byte_order4(void* p)
{
	unsigned char* b = (unsigned char*)p;
	std::swap(b[0], b[3]);
	std::swap(b[1], b[2]);
}

int BIN_MAP_int_scan(const unsigned char* data, int* pos, int len)
{
	if (*pos < 0 || *pos > len - 4) return 0;
	int32_t v;
	memcpy(&v, data + *pos, 4);
	if (TILE_rev) rev_byte_order4(&v);
	*pos += 4;
	return v;
}

float BIN_MAP_flt_scan(const unsigned char* data, int* pos, int len)
{
	if (*pos < 0 || *pos > len - 4) return 0.0f;
	float v;
	memcpy(&v, data + *pos, 4);
	if (TILE_rev) rev_byte_order4(&v);
	*pos += 4;
	return v;
}

char BIN_MAP_chr_scan(const unsigned char* data, int* pos, int len)
{
	if (*pos < 0 || *pos >= len) return 0;
	char c;
	memcpy(&c, data + *pos, 1);
	*pos += 1;
	return c;
}

void code_to_lat_lon(int code, float* lat, float* lon, float south, float west)
{
	if (code < 0) code += 10000;
	*lat = (float)(south + (double)(code / 10000) / 9999.0);
	*lon = (float)(west + (double)(code % 10000) / 9999.0);
}

float fallout(float v, float lo, float hi)
{
	if (v < lo || v > hi) return v;
	return v < (lo + hi) * 0.5f ? lo : hi;
}

static int TILE_is_water(int i, int j) { return landuse[i][j] == 14 || landuse[i][j] == 15; }

int poly_is_wet(int i, int j)
{
	return TILE_is_water(i, j) || TILE_is_water(i, j + 1) || TILE_is_water(i + 1, j + 1) ||
	       TILE_is_water(i + 1, j);
}

// ------------------------------------------------------------------------- finding the file

// Folders of the custom scenery folder, by name; each a stored path ending in ':'.
static std::vector<std::string> TILE_packages()
{
	std::vector<std::string> names;
	std::error_code ec;
	std::filesystem::directory_iterator it(SYS_ResolvePath(cus_path), ec), done;
	for (; !ec && it != done; it.increment(ec)) {
		std::string name = it->path().filename().string();
		std::error_code ec2;
		if (name.empty() || name[0] == '.' || !it->is_directory(ec2)) continue;
		names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	for (auto& n : names) n = cus_path + n + ":";
	return names;
}

// Maps the file at a stored path and checks its header for kind 17 and the version; on success
// *pos is the first record's offset.
static bool TILE_map(XMappedFile* f, std::string path, const char* version, int* pos, int* len)
{
	set_dir_chars(&path);
	unsigned char* first = f->retry(path.c_str());
	if (!first) return false;
	return MAP_check_file(17, f, first, pos, len, version) == 1;
}

// A file at a stored path that is there but opens as no tile version (random bytes, another
// kind of file, a version never written, too short for a header): the reason it is refused;
// "" when there is no file, or a tile of one of the versions read (a package passes over one
// of an older version without a word).
static std::string TILE_unreadable(const std::string& stored)
{
	std::string native = stored;
	set_dir_chars(&native);
	if (native.empty() || SYS_PathKind(native) != 1) return "";
	XMappedFile f(nullptr, nullptr);
	int pos = 0, len = 0;
	for (const char* v : {"650", "631", "61"})
		if (TILE_map(&f, stored, v, &pos, &len)) return "";
	std::error_code ec;
	const auto size = std::filesystem::file_size(native, ec);
	if (!ec && size < 5) return "The file is cut short!";  // not even its header
	return "This is not a scenery file I can read!";
}

// ------------------------------------------------------------------------- checking the file

std::string TILE_name(const unsigned char* d, int pos, int len)
{
	int n = len - pos < 150 ? len - pos : 150;
	if (n <= 0) return std::string();
	const unsigned char* z = (const unsigned char*)memchr(d + pos, 0, (size_t)n);
	size_t k = z ? (size_t)(z - (d + pos)) : (size_t)n;
	if (k > 149) k = 149;
	return std::string((const char*)d + pos, k);
}

bool TILE_name_unsafe(const std::string& s)
{
	if (s.find("..") != std::string::npos) return true;
	if (!s.empty() && (s[0] == '/' || s[0] == '\\' || s[0] == ':')) return true;
	return s.size() > 1 && s[1] == ':' && isalpha((unsigned char)s[0]);
}

static bool TILE_in(float lat, float lon, int tile_lat, int tile_lon)
{
	return flt_box(lon, lat, (float)tile_lon, (float)tile_lat, (float)tile_lon + 1.0f,
	               (float)tile_lat + 1.0f) == 1;
}

// A 150-byte name field that ends without a zero byte (or with the file).
static bool TILE_name_unended(const unsigned char* d, int pos, int len)
{
	return len - pos < 150 || !memchr(d + pos, 0, 150);
}

std::string TILE_check(const unsigned char* d, int pos, int len, const TILE_shape& s)
{
	if ((int64_t)pos + 10LL * s.vertices > len) return "The file is cut short!";
	float lo_lon = (float)(s.tile_lon - 0.001), hi_lon = (float)(s.tile_lon + 1.001);
	float lo_lat = (float)(s.tile_lat - 0.001), hi_lat = (float)(s.tile_lat + 1.001);
	for (int v = 0; v < s.vertices; v++) {
		int code = BIN_MAP_int_scan(d, &pos, len);
		pos += 2;
		int c = BIN_MAP_int_scan(d, &pos, len);
		if (code < 0) code += 10000;
		float lat = (float)(s.tile_lat + (double)(code / 10000) / 9999.0);
		float lon = (float)(s.tile_lon + (double)(code % 10000) / 9999.0);
		if (!(lo_lon <= lon && lon <= hi_lon && lo_lat <= lat && lat <= hi_lat))
			return "Terrain lat/lon out of range!";
		// Land uses beyond the tile's 500 texture names have no texture to draw.
		int R = c % 1000000;
		int rot = R / 100000 > 4 ? 4 : R / 100000;
		if (c < 0 || R - rot * 100000 >= 1500) return "Bad land use!";
	}
	for (;;) {
		if (pos > len - 4) return "The file is cut short!";
		int kind = BIN_MAP_int_scan(d, &pos, len);
		if (kind == TILE_END_GROUP) break;
		if (pos > len - 12) return "The file is cut short!";
		float lat = BIN_MAP_flt_scan(d, &pos, len);
		float lon = BIN_MAP_flt_scan(d, &pos, len);
		BIN_MAP_flt_scan(d, &pos, len);
		if (!TILE_in(lat, lon, s.tile_lat, s.tile_lon)) return "Found an object outside of the ENV file!";
		if (kind < 1 || kind > 8 || kind == 7) return "Bad object type!";
		if (kind == 8) {
			if (pos > len - 150) return "The file is cut short!";
			if ((s.ended_names && TILE_name_unended(d, pos, len)) || TILE_name_unsafe(TILE_name(d, pos, len)))
				return "Bad object name!";
			pos += 150;
		}
	}
	int lists = s.version == 61 ? 4 : (s.version == 631 ? 5 : 6);
	for (int k = 0; k < lists && pos < len; k++) {
		for (;;) {
			if (pos >= len) break;  // the end of the data ends every list
			if (k == 4) {
				if (pos > len - 9) return "The file is cut short!";
				float lat = BIN_MAP_flt_scan(d, &pos, len);
				float lon = BIN_MAP_flt_scan(d, &pos, len);
				char c = BIN_MAP_chr_scan(d, &pos, len);
				if (c == 'g') break;
				if (!TILE_in(lat, lon, s.tile_lat, s.tile_lon))
					return "Lat lon out of range for linear segment!";
			} else {
				if (pos > len - 4) return "The file is cut short!";
				int code = BIN_MAP_int_scan(d, &pos, len);
				if (code == TILE_END_GROUP) break;
				if (code < 0) code = code == INT32_MIN ? INT32_MAX : -code;
				float lat, lon;
				code_to_lat_lon(code, &lat, &lon, (float)s.tile_lat, (float)s.tile_lon);
				if (!TILE_in(lat, lon, s.tile_lat, s.tile_lon))
					return "Lat lon out of range for linear segment!";
			}
		}
	}
	for (int n = 0; n < 500 && len - pos >= 150; n++, pos += 150)
		if ((s.ended_names && TILE_name_unended(d, pos, len)) || TILE_name_unsafe(TILE_name(d, pos, len)))
			return "Bad texture name!";
	return std::string();
}

// ------------------------------------------------------------------------- reading the file

void TILE_corner_st(int rot, int I, int J, int S, float st[4][2])
{
	float d = 1.0f / (float)(S + 1);
	float a = I * d, b = J * d, a2 = (S - I) * d, b2 = (S - J) * d;
	float c[4][4][2] = {
	    {{b, a2 + d}, {b + d, a2 + d}, {b + d, a2}, {b, a2}},          // 1
	    {{a2 + d, b2 + d}, {a2 + d, b2}, {a2, b2}, {a2, b2 + d}},      // 2
	    {{b2 + d, a}, {b2, a}, {b2, a + d}, {b2 + d, a + d}},          // 3
	    {{a, b}, {a, b + d}, {a + d, b + d}, {a + d, b}}};             // 4
	memcpy(st, c[rot - 1], sizeof(float) * 8);
}

static void TILE_read_vertices(const unsigned char* d, int* pos, int len, const TILE_shape& s,
                               int i0, int j0, int fi, int fj)
{
	for (int j = j0; j <= j0 + fj; j++)
		for (int i = i0; i <= i0 + fi; i++) {
			int code = BIN_MAP_int_scan(d, pos, len);
			if (code < 0) code += 10000;
			float lat = (float)(s.tile_lat + (double)(code / 10000) / 9999.0);
			float lon = (float)(s.tile_lon + (double)(code % 10000) / 9999.0);
			int hi = (unsigned char)BIN_MAP_chr_scan(d, pos, len);
			int lo = (unsigned char)BIN_MAP_chr_scan(d, pos, len);
			float ele = (float)(hi * 256 + lo - 10000);
			int c = BIN_MAP_int_scan(d, pos, len);
			int I = c / 100000000, J = (c % 100000000) / 10000000, S = (c % 10000000) / 1000000;
			int R = c % 1000000;
			ter_body_id[i][j] = (char)(I * 100 + J * 10 + S);
			int rot = R >= 100000 ? R / 100000 : 0;
			if (rot > 4) rot = 4;
			int lu = R - rot * 100000;
			if (rot) TILE_corner_st(rot, I, J, S, planest[i][j]);
			landuse[i][j] = (unsigned short)lu;
			// A fresh custom land use awaits this tile's texture names, even on a line of
			// vertices an earlier tile renumbered.
			tex_use_is_other_quadrant[i][j] = 0;
			if (lu >= 1000) ter_body_id[i][j] = 0;
			double x, y, z;
			xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, ele);
			planexyz[i][j][0] = (float)x;
			planexyz[i][j][1] = (float)y;
			planexyz[i][j][2] = (float)z;
		}
}

// Moves a vertex that folds over its west-south or east-north neighbours back out of the fold;
// its height is kept.
static void TILE_repair_folds(int i0, int j0, int i1, int j1)
{
	for (int j = j0 + 1; j <= j1 - 2; j++)
		for (int i = i0 + 1; i <= i1 - 2; i++) {
			float* P = planexyz[i][j];
			const float* W = planexyz[i - 1][j];
			const float* S = planexyz[i][j - 1];
			while (inside_cw_reg(W[0], W[2], S[0], S[2], P[0], P[2], 10.0f) && P[0] < S[0] &&
			       P[2] > W[2]) {
				P[0] += 10.0f;
				P[2] -= 10.0f;
			}
			const float* E = planexyz[i + 1][j];
			const float* N = planexyz[i][j + 1];
			while (inside_cw_reg(E[0], E[2], N[0], N[2], P[0], P[2], 10.0f) && P[0] > N[0] &&
			       P[2] < E[2]) {
				P[0] -= 10.0f;
				P[2] += 10.0f;
			}
		}
}

// Generic urban land (1) becomes outlay (80), and outlay surrounded by urban land residential
// (81), with commercial (82) and industrial (83) blocks on a fixed pattern of region indices.
static void TILE_urban_classes(int i0, int j0, int i1, int j1)
{
	int im = regn_imax[0], jm = regn_jmax[0];
	for (int j = j0; j <= j1; j++)
		for (int i = i0; i <= i1; i++)
			if (landuse[i][j] == 1) landuse[i][j] = 80;
	for (int j = j0; j <= j1; j++)
		for (int i = i0; i <= i1; i++) {
			if (landuse[i][j] != 80) continue;
			int is[3] = {intlim(i - 2, 0, im), i, intlim(i + 2, 0, im)};
			int js[3] = {intlim(j - 2, 0, jm), j, intlim(j + 2, 0, jm)};
			bool all = true;
			for (int a = 0; a < 3 && all; a++)
				for (int b = 0; b < 3; b++)
					if (landuse[is[a]][js[b]] < 80) {
						all = false;
						break;
					}
			if (all) landuse[i][j] = 81;
			if (i % 10 < 4 && j % 10 < 4) landuse[i][j] = 82;
			if (i % 8 < 2 && j % 8 < 2) landuse[i][j] = 83;
		}
}

static void TILE_read_objects(const unsigned char* d, int* pos, int len)
{
	for (;;) {
		int kind = BIN_MAP_int_scan(d, pos, len);
		if (kind == TILE_END_GROUP) break;
		float lat = BIN_MAP_flt_scan(d, pos, len);
		float lon = BIN_MAP_flt_scan(d, pos, len);
		float value = BIN_MAP_flt_scan(d, pos, len);
		std::string path;
		if (kind == 8) {
			std::string name = TILE_name(d, *pos, len);
			memcpy(C_s, name.c_str(), name.size() + 1);
			*pos += 150;
			rel_abs_custom_file_path(5, &name, &path, 1);
		}
		double x, y, z;
		xdob_xyz_with_latlonel(&x, &y, &z, lat, lon, 0.0);
		float h = value * con.fttomtrs;
		switch (kind) {
		case 2:
			MPSP_manage_obs_lis((float)x, (float)z, 0.0f, h, "block",
			                    value < 300.0f ? 2 : 90 + SYS_rand() * 4 / 32768, 1);
			break;
		case 3: MPSP_manage_obs_lis((float)x, (float)z, 0.0f, h, "radio tower", 3, 1); break;
		case 5: MPSP_manage_obs_lis((float)x, (float)z, 0.0f, h, "cooling tower", 5, 1); break;
		case 6: MPSP_manage_obs_lis((float)x, (float)z, 0.0f, h, "stacks", 6, 1); break;
		case 8: MPSP_manage_obs_lis((float)x, (float)z, value, 0.0f, path, 8, 1); break;
		default: break;  // kinds 1 and 4 carry nothing to build
		}
	}
}

// The slot of a texture path: the one holding it, else the first free one; -1 when full.
static int TILE_tex_slot(const std::string& path)
{
	int free_slot = -1;
	for (int n = 0; n < CUS_TEX_MAX; n++) {
		if (cus_tex_path[n].size() == path.size() && cus_tex_path[n] == path) return n;
		if (free_slot < 0 && cus_tex_path[n].empty()) free_slot = n;
	}
	if (free_slot >= 0) cus_tex_path[free_slot] = path;
	return free_slot;
}

static void TILE_read_textures(const unsigned char* d, int* pos, int len, int i0, int j0,
                               int i1, int j1, const std::string& tile_path)
{
	for (int n = 0; n < 500; n++) {
		if (len - *pos < 150) break;
		std::string name = TILE_name(d, *pos, len);
		*pos += 150;
		if (name.empty()) continue;
		char low[500];
		C_to_C(name.c_str(), low);
		for (char* c = low; *c; c++) *c = (char)tolower((unsigned char)*c);
		if (strcmp(low, "untitled") == 0) continue;
		std::string path;
		rel_abs_custom_file_path(18, &name, &path, 1);
		int slot = TILE_tex_slot(path);
		// With every slot taken the texture cannot be drawn: its vertices get plain ground
		// (land use 0) rather than another texture's number.
		unsigned short to = (unsigned short)(slot >= 0 ? 1000 + slot : 0);
		if (slot < 0)
			MACIBM_alert(0, "Too many custom textures!", "This texture gets no slot:", name, tile_path, 16);
		// The whole tile, edges included: a tile read later that shares an edge line reads
		// that line again and renumbers it with its own names.
		for (int j = j0; j <= j1; j++)
			for (int i = i0; i <= i1; i++)
				if (!tex_use_is_other_quadrant[i][j] && landuse[i][j] == 1000 + n) {
					tex_use_is_other_quadrant[i][j] = 1;
					landuse[i][j] = to;
				}
	}
}

void read_a_quadrant(int tile_lat, int row, int tile_lon, int column, int force)
{
	int p = env.planet == 1 ? 1 : 0;
	if (tile_lon < (int)env.lon_wes || tile_lon > (int)(env.lon_wes + lon_secs[p] - 1.0f) ||
	    tile_lat < (int)env.lat_sou || tile_lat > (int)(env.lat_sou + lat_secs[p] - 1.0f)) {
		MACIBM_alert(0, "Trying to read a lat/lon file that is out of range of the lat_sou/lon_wes region!",
		             "", "", "", 17);
		return;
	}
	tile_lat = intlim(tile_lat, -90, 90);
	tile_lon = intwrap(tile_lon, -179, 180);

	stl.custom_scene_path.clear();
	if (!ren.ground_is_vis && !force) return;

	std::string name;
	return_latlon_str_ENV(tile_lat, tile_lon, &name);
	const char* planet_folder = p == 1 ? "Mars nav data:" : "Earth nav data:";
	XMappedFile f(nullptr, nullptr);
	int pos = 0, len = 0, version = 0;
	std::string path, why;
	for (const std::string& pkg : TILE_packages()) {
		path = pkg + planet_folder + name;
		if (TILE_map(&f, path, "650", &pos, &len)) {
			version = 650;
			stl.custom_scene_path = pkg;
			break;
		}
		// A damaged tile is told as one cut short is: it is left out, and no other file of
		// its name stands in for it.
		why = TILE_unreadable(path);
		if (!why.empty()) break;
	}
	if (!version && why.empty()) {
		path = (p == 1 ? mar_path : ear_path) + name;
		static const char* const versions[3] = {"650", "631", "61"};
		for (const char* v : versions)
			if (TILE_map(&f, path, v, &pos, &len)) {
				version = atoi(v);
				break;
			}
		if (!version) why = TILE_unreadable(path);
	}
	if (!version && why.empty()) return;  // no tile: open water stays

	const unsigned char* d = f.begin();
	TILE_set_reversed(f.mRevBin);
	int fi = file_imax[p], fj = file_jmax[p];
	TILE_shape s{tile_lat, tile_lon, version, (fi + 1) * (fj + 1)};
	if (version) why = TILE_check(d, pos, len, s);
	if (!why.empty()) {
		TILE_refused_reason = why;
		TILE_refused_path = path;
		stl.custom_scene_path.clear();
		MACIBM_alert(0, why, "This scenery file is left out; its area stays open water.",
		             "The file is", path, 16);
		return;
	}

	int i0 = column * fi, i1 = i0 + fi, j0 = row * fj, j1 = j0 + fj;
	TILE_read_vertices(d, &pos, len, s, i0, j0, fi, fj);
	TILE_repair_folds(i0, j0, i1, j1);
	if (p == 0) TILE_urban_classes(i0, j0, i1, j1);
	TILE_flatten_runways(tile_lat, tile_lon, row, column);
	TILE_read_objects(d, &pos, len);
	int lists = version == 61 ? 4 : (version == 631 ? 5 : 6);
	TILE_read_lines(d, &pos, len, lists, tile_lat, tile_lon, row, column);
	TILE_read_textures(d, &pos, len, i0, j0, i1, j1, path);
}
