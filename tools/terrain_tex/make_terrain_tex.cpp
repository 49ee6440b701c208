// Generates the terrain textures that the land-use table names: for each distinct texture a
// folder "<name>-90+90 -180+180" under the terrain folder with the base image 0_000 and the four
// corner-mask images 0_000_C1 to 0_000_C4, each as a 24-bit BMP (what the start-up check opens)
// and a PNG of the same name (what the image loader prefers).
//
// Usage: vl_make_terrain_tex <land_use.txt> <terrain output folder>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/HL_BMPFILE.h"

namespace fs = std::filesystem;

#define TEX_SIZE 256

struct image {
	int w, h;
	std::vector<uint8_t> rgb;  // rows bottom first, 3 bytes a pixel
	uint8_t* at(int x, int y) { return &rgb[((size_t)y * w + x) * 3]; }
};

static void putbe32(std::string& s, uint32_t v)
{
	for (int i = 3; i >= 0; i--) s += (char)((v >> (8 * i)) & 255);
}

static bool write_file(const fs::path& p, const std::string& bytes)
{
	std::ofstream f(p, std::ios::binary | std::ios::trunc);
	f.write(bytes.data(), (std::streamsize)bytes.size());
	return (bool)f;
}

static void png_chunk(std::string& s, const char* type, const std::string& data)
{
	putbe32(s, (uint32_t)data.size());
	std::string body = std::string(type, 4) + data;
	s += body;
	putbe32(s, (uint32_t)crc32(0, (const Bytef*)body.data(), (uInt)body.size()));
}

// RGB PNG, rows top first.
static std::string png_bytes(const image& im)
{
	std::string raw;
	for (int y = im.h - 1; y >= 0; y--) {
		raw += (char)0;
		raw.append((const char*)&im.rgb[(size_t)y * im.w * 3], (size_t)im.w * 3);
	}
	uLongf zlen = compressBound((uLong)raw.size());
	std::string z(zlen, 0);
	compress2((Bytef*)z.data(), &zlen, (const Bytef*)raw.data(), (uLong)raw.size(), 9);
	z.resize(zlen);

	std::string s = "\x89PNG\r\n\x1a\n";
	std::string ihdr;
	putbe32(ihdr, (uint32_t)im.w);
	putbe32(ihdr, (uint32_t)im.h);
	ihdr += (char)8;  // bit depth
	ihdr += (char)2;  // RGB
	ihdr += std::string(3, '\0');
	png_chunk(s, "IHDR", ihdr);
	png_chunk(s, "IDAT", z);
	png_chunk(s, "IEND", "");
	return s;
}

// Smooth value noise in 0..1, tileable over the image.
static float lattice(int x, int y, uint32_t seed)
{
	uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	return (float)((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

static float noise(float x, float y, int period, uint32_t seed)
{
	int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
	float fx = x - (float)x0, fy = y - (float)y0;
	fx = fx * fx * (3 - 2 * fx);
	fy = fy * fy * (3 - 2 * fy);
	auto L = [&](int i, int j) { return lattice(((i % period) + period) % period, ((j % period) + period) % period, seed); };
	float a = L(x0, y0), b = L(x0 + 1, y0), c = L(x0, y0 + 1), d = L(x0 + 1, y0 + 1);
	return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

static float fractal(float u, float v, uint32_t seed)
{
	float sum = 0, amp = 0.5f;
	for (int o = 0; o < 4; o++) {
		int period = 4 << o;
		sum += amp * noise(u * (float)period, v * (float)period, period, seed + (uint32_t)o);
		amp *= 0.5f;
	}
	return sum / 0.9375f;
}

struct tint {
	const char* key;
	uint8_t r, g, b;
};

static const tint tints[] = {
    {"water_deep", 20, 50, 90},    {"water_shallow", 40, 90, 110}, {"grass_dry", 150, 140, 80},
    {"grass", 70, 120, 50},        {"farm_green", 90, 140, 60},    {"farm_brown", 130, 100, 70},
    {"forest_conifer", 30, 70, 40}, {"forest", 45, 90, 40},        {"shrub", 100, 110, 70},
    {"savanna", 160, 150, 90},     {"desert_sand", 210, 190, 140}, {"desert_rock", 170, 130, 100},
    {"rock", 120, 115, 110},       {"tundra", 130, 130, 110},      {"wetland", 70, 95, 70},
    {"beach", 220, 210, 170},      {"snow", 240, 240, 245},        {"glacier", 210, 225, 240},
    {"urban", 120, 120, 120},      {"suburban", 120, 130, 110},    {"industrial", 110, 105, 100},
    {"park", 80, 140, 60},         {"orchard", 90, 120, 60},       {"rice_paddy", 110, 150, 90},
    {"lava", 50, 40, 40},          {"mars_dust", 190, 110, 70},    {"mars_rock", 140, 80, 60},
};

static void colour_of(const std::string& name, uint8_t rgb[3])
{
	for (const tint& t : tints)
		if (name.compare(0, strlen(t.key), t.key) == 0) {
			rgb[0] = t.r;
			rgb[1] = t.g;
			rgb[2] = t.b;
			return;
		}
	rgb[0] = rgb[1] = rgb[2] = 128;
}

static image base_image(const std::string& name, uint32_t seed)
{
	image im{TEX_SIZE, TEX_SIZE, std::vector<uint8_t>((size_t)TEX_SIZE * TEX_SIZE * 3)};
	uint8_t c[3];
	colour_of(name, c);
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++) {
			float n = fractal((float)x / im.w, (float)y / im.h, seed);
			float k = 0.75f + 0.5f * n;
			uint8_t* p = im.at(x, y);
			for (int i = 0; i < 3; i++) p[i] = (uint8_t)std::fmin(255.0f, (float)c[i] * k);
		}
	return im;
}

// Corner coverage of the fourteen border patterns: A at s=0,t=0, D at s=1,t=0, B at s=0,t=1,
// C at s=1,t=1. Each mask image holds four quadrants (qx, qy).
struct quadrant {
	int qx, qy;
	int A, B, C, D;
};

static const std::vector<quadrant> mask_layout[4] = {
    // _C1: three corners
    {{0, 0, 1, 1, 0, 1}, {0, 1, 1, 1, 1, 0}, {1, 1, 0, 1, 1, 1}, {1, 0, 1, 0, 1, 1}},
    // _C2: one corner
    {{0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 0}, {1, 0, 0, 1, 0, 0}},
    // _C3: two corners along an edge
    {{0, 0, 1, 0, 0, 1}, {0, 1, 1, 1, 0, 0}, {1, 1, 0, 1, 1, 0}, {1, 0, 0, 0, 1, 1}},
    // _C4: two opposite corners
    {{0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0}},
};

static image mask_image(int which, uint32_t seed)
{
	image im{TEX_SIZE, TEX_SIZE, std::vector<uint8_t>((size_t)TEX_SIZE * TEX_SIZE * 3, 0)};
	int qw = im.w / 2, qh = im.h / 2;
	for (const quadrant& q : mask_layout[which])
		for (int y = 0; y < qh; y++)
			for (int x = 0; x < qw; x++) {
				float s = ((float)x + 0.5f) / qw, t = ((float)y + 0.5f) / qh;
				float f = q.A * (1 - s) * (1 - t) + q.D * s * (1 - t) + q.B * (1 - s) * t + q.C * s * t;
				f += 0.25f * (fractal(s, t, seed) - 0.5f);
				float a = (f - 0.3f) / 0.4f;
				a = a < 0 ? 0 : a > 1 ? 1 : a;
				a = a * a * (3 - 2 * a);
				uint8_t v = (uint8_t)(a * 255.0f + 0.5f);
				uint8_t* p = im.at(q.qx * qw + x, q.qy * qh + y);
				p[0] = p[1] = p[2] = v;
			}
	return im;
}

static bool write_image(const fs::path& stem, const image& im)
{
	fs::path b = stem, p = stem;
	b += ".bmp";
	p += ".png";
	return BMP_write_rgb(b.string(), im.rgb.data(), im.w, im.h) && write_file(p, png_bytes(im));
}

// The distinct texture names of the table, in file order (a name ends with its folder's ':').
static std::vector<std::string> table_names(const char* path)
{
	std::ifstream f(path, std::ios::binary);
	std::vector<std::string> names;
	std::string line;
	for (int i = 0; i < 7 && std::getline(f, line); i++) {
	}
	while (std::getline(f, line)) {
		while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
		std::istringstream in(line);
		std::string word;
		int code;
		if (!(in >> word >> code)) continue;
		std::string name;
		std::getline(in, name);
		size_t start = name.find_first_not_of(" \t");
		if (start == std::string::npos) continue;
		name = name.substr(start);
		bool seen = false;
		for (const std::string& n : names) seen = seen || n == name;
		if (!seen) names.push_back(name);
	}
	return names;
}

int main(int argc, char** argv)
{
	if (argc != 3) {
		fprintf(stderr, "usage: %s land_use.txt terrain_folder\n", argv[0]);
		return 2;
	}
	std::vector<std::string> names = table_names(argv[1]);
	if (names.empty()) {
		fprintf(stderr, "no textures in %s\n", argv[1]);
		return 1;
	}
	uint32_t seed = 1;
	for (std::string name : names) {
		while (!name.empty() && (name.back() == ':' || name.back() == '/' || name.back() == '\\')) name.pop_back();
		fs::path folder = fs::path(argv[2]) / name;
		fs::create_directories(folder);
		bool ok = write_image(folder / "0_000", base_image(name, seed));
		for (int c = 0; c < 4; c++)
			ok = ok && write_image(folder / ("0_000_C" + std::to_string(c + 1)), mask_image(c, seed + 100));
		if (!ok) {
			fprintf(stderr, "cannot write %s\n", folder.string().c_str());
			return 1;
		}
		seed++;
	}
	return 0;
}
