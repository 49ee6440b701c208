// Generates the terrain textures that the land-use table names: for each distinct texture a
// folder "<name>-90+90 -180+180" under the terrain folder with the base image 0_000 and the four
// corner-mask images 0_000_C1 to 0_000_C4, each as a 24-bit BMP (what the start-up check opens)
// and a PNG of the same name (what the image loader prefers), and for forest, farm and town
// textures the spec file 0_000.txt of their automatic scenery.
//
// The base images are ground seen from the air at about 2.3 m a pixel (256 pixels span one
// region cell of some 600 m); every image tiles seamlessly. A land image is a strip of four
// cells along the grid rows, each cell painted differently, and the mesh shifts each column of
// cells by whole cells at random, so that from the air the repeat does not show as a grid.
// Since neighbouring columns meet at different cells of the strip, the strip's top and bottom
// rows repeat every cell: the noise lattices repeat per cell on their rows at the strip's edges
// only, and everything inside a cell is free to differ.
//
// Usage: vl_make_terrain_tex <land_use.txt> <terrain output folder>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/HL_BMPFILE.h"

namespace fs = std::filesystem;

#define TEX_SIZE 256
#define MASK_SIZE 256
#define STRIP_CELLS 4  // cells a land image spans along the grid rows (1,024 pixels, the widest image loaded)

struct rgb {
	float r, g, b;
};

struct image {
	int w, h;
	std::vector<uint8_t> px;  // rows bottom first, 3 bytes a pixel
	uint8_t* at(int x, int y) { return &px[((size_t)y * w + x) * 3]; }
};

static rgb mix(rgb a, rgb b, float k)
{
	k = std::clamp(k, 0.0f, 1.0f);
	return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
}
static rgb scale(rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
static float smooth(float e0, float e1, float x)
{
	float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
	return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------- files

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
		raw.append((const char*)&im.px[(size_t)y * im.w * 3], (size_t)im.w * 3);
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

static bool write_image(const fs::path& stem, const image& im)
{
	fs::path b = stem, p = stem;
	b += ".bmp";
	p += ".png";
	return BMP_write_rgb(b.string(), im.px.data(), im.w, im.h) && write_file(p, png_bytes(im));
}

// ---------------------------------------------------------------- tileable noise

static uint32_t hash3(int x, int y, uint32_t seed)
{
	uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	return h ^ (h >> 16);
}
static float lattice(int x, int y, uint32_t seed) { return (float)(hash3(x, y, seed) & 0xffff) / 65535.0f; }
static int wrap(int i, int n) { return ((i % n) + n) % n; }

// Cells of the grid the image being painted spans along u (its width over its height).
static int g_aspect = 1;

// Lattice columns after which a lattice row repeats: on the row at the image's top and bottom
// edge every cell's worth, so that columns of cells shifted against each other meet without a
// seam; elsewhere the whole width.
static int row_period(int row, int rows, int columns, int below, int above)
{
	int r = wrap(row, rows);
	bool edge = r < below || r >= rows - above;
	return edge && columns % g_aspect == 0 ? columns / g_aspect : columns;
}

// Value noise over the unit square with px x py lattice cells, wrapping at its edges.
static float noise(float u, float v, int px, int py, uint32_t seed)
{
	float x = u * (float)px, y = v * (float)py;
	int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
	float fx = x - (float)x0, fy = y - (float)y0;
	fx = fx * fx * (3 - 2 * fx);
	fy = fy * fy * (3 - 2 * fy);
	auto L = [&](int i, int j) { return lattice(wrap(i, row_period(j, py, px, 1, 0)), wrap(j, py), seed); };
	float a = L(x0, y0), b = L(x0 + 1, y0), c = L(x0, y0 + 1), d = L(x0 + 1, y0 + 1);
	return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Fractal noise 0..1 of a few octaves from base x base cells (aspect widens as g_aspect).
static float fractal(float u, float v, int base, int octaves, uint32_t seed, int aspect = 1)
{
	aspect *= g_aspect;
	float sum = 0, amp = 0.5f, norm = 0;
	for (int o = 0; o < octaves; o++) {
		int p = base << o;
		sum += amp * noise(u, v, p * aspect, p, seed + (uint32_t)o * 101u);
		norm += amp;
		amp *= 0.5f;
	}
	return sum / norm;
}

// Distance to the nearest of jittered points, one in each of n x m cells (wrapping), in cell
// units; id is the point's cell hash.
static float cells(float u, float v, int n, int m, uint32_t seed, uint32_t* id, float* second = nullptr)
{
	n *= g_aspect;
	float x = u * (float)n, y = v * (float)m;
	int cx = (int)std::floor(x), cy = (int)std::floor(y);
	float best = 9, next = 9;
	uint32_t bid = 0;
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++) {
			int gx = cx + dx, gy = cy + dy;
			// Two rows on each side of the edge, all that the pixels next to it look at.
			uint32_t h = hash3(wrap(gx, row_period(gy, m, n, 2, 2)), wrap(gy, m), seed);
			float jx = (float)(h & 1023) / 1023.0f, jy = (float)((h >> 10) & 1023) / 1023.0f;
			float ddx = (float)gx + 0.15f + 0.7f * jx - x, ddy = (float)gy + 0.15f + 0.7f * jy - y;
			float d = std::sqrt(ddx * ddx + ddy * ddy);
			if (d < best) {
				next = best, best = d, bid = h;
			} else if (d < next) {
				next = d;
			}
		}
	if (id) *id = bid;
	if (second) *second = next;
	return best;
}

// ---------------------------------------------------------------- painters

typedef std::function<rgb(float u, float v, int x, int y)> painter;

static image paint(int w, int h, const painter& f)
{
	image im{w, h, std::vector<uint8_t>((size_t)w * h * 3)};
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			rgb c = f(((float)x + 0.5f) / (float)w, ((float)y + 0.5f) / (float)h, x, y);
			uint8_t* p = im.at(x, y);
			p[0] = (uint8_t)std::clamp(c.r, 0.0f, 255.0f);
			p[1] = (uint8_t)std::clamp(c.g, 0.0f, 255.0f);
			p[2] = (uint8_t)std::clamp(c.b, 0.0f, 255.0f);
		}
	return im;
}

// Changes of tone over hundreds of metres (soil, moisture, the lie of the land), different in
// every cell of the strip: a little lighter or darker, a little warmer or greener.
static rgb broad(rgb c, float u, float v, uint32_t seed)
{
	float tone = fractal(u, v, 2, 3, seed + 17);
	float warm = fractal(u, v, 2, 2, seed + 19);
	c = scale(c, 0.8f + 0.4f * smooth(0.15f, 0.85f, tone));
	return {c.r * (0.94f + 0.12f * warm), c.g, c.b * (1.06f - 0.12f * warm)};
}

// Ground of one colour with mottled patches of a second and a fine grain.
static rgb mottled(float u, float v, rgb a, rgb b, uint32_t seed, int aspect = 1)
{
	float patch = fractal(u, v, 3, 4, seed, aspect);
	float grain = fractal(u, v, 32, 2, seed + 7, aspect);
	rgb c = mix(a, b, 0.8f * smooth(0.3f, 0.75f, patch));
	return broad(scale(c, 0.9f + 0.2f * grain), u, v, seed);
}

// Position along u in cells of the grid, for patterns that repeat a whole number of times a cell.
static float cell_x(float u) { return u * (float)g_aspect; }

// Tree crowns on a ground: round crowns lit from one side with dark gaps between them.
static rgb canopy(float u, float v, rgb ground, rgb leaf_a, rgb leaf_b, int per_side, float fill, uint32_t seed)
{
	uint32_t id;
	float second;
	float d = cells(u, v, per_side, per_side, seed, &id, &second);
	float density = fractal(u, v, 3, 3, seed + 3);
	float r = 0.42f + 0.15f * (float)((id >> 20) & 255) / 255.0f;
	bool tree = ((id >> 8) & 255) / 255.0f < fill * (0.6f + 0.8f * density);
	rgb crown = broad(mix(leaf_a, leaf_b, (float)((id >> 4) & 255) / 255.0f), u, v, seed);
	if (tree && d < r) {
		// Light from the upper left: brighter on that side of each crown.
		float shade = 1.05f - 0.45f * (d / r);
		return scale(crown, shade * (0.9f + 0.2f * fractal(u, v, 64, 1, seed + 9)));
	}
	ground = broad(ground, u, v, seed + 1);
	float gap = tree ? smooth(r, r + 0.25f, d) : 1.0f;
	return scale(ground, 0.55f + 0.45f * gap);
}

static rgb grass_green(float u, float v, int, int)
{
	return mottled(u, v, {72, 108, 46}, {98, 122, 58}, 11);
}

static rgb grass_dry(float u, float v, int, int)
{
	rgb c = mottled(u, v, {176, 158, 104}, {150, 136, 86}, 21);
	float green = fractal(u, v, 5, 3, 23);
	return mix(c, {128, 128, 74}, smooth(0.62f, 0.8f, green) * 0.6f);
}

// Chaparral: shrubs in clumps over pale dry ground, dense in some places and open in others;
// seen from a few kilometres the clumps blend into an olive-brown mottle.
static rgb shrub_chaparral(float u, float v, int, int)
{
	rgb ground = mottled(u, v, {164, 148, 110}, {146, 132, 98}, 31);
	uint32_t id;
	float d = cells(u, v, 48, 48, 33, &id);
	float clump = fractal(u, v, 5, 4, 35);
	bool bush = (float)(id & 255) / 255.0f < 0.15f + 0.8f * smooth(0.3f, 0.7f, clump);
	rgb leaf = mix(rgb{96, 100, 66}, rgb{118, 116, 78}, (float)((id >> 8) & 255) / 255.0f);
	if (bush && d < 0.6f) return mix(ground, scale(leaf, 1.0f - 0.25f * d), 0.75f);
	return mix(ground, leaf, 0.25f * clump);
}

// Sand with wind ripples that wander a little.
static rgb desert_sand(float u, float v, int, int)
{
	rgb c = mottled(u, v, {218, 192, 146}, {204, 174, 128}, 41);
	float warp = fractal(u, v, 4, 3, 43);
	float ripple = std::sin(6.2831853f * (7.0f * cell_x(u) + 9.0f * v + 2.0f * warp));
	return scale(c, 0.95f + 0.06f * ripple);
}

// Bare reddish-brown rock with cracks and loose darker stones.
static rgb desert_rock(float u, float v, int, int)
{
	rgb c = mottled(u, v, {170, 126, 94}, {140, 104, 80}, 51);
	float r = std::fabs(fractal(u, v, 6, 4, 53) - 0.5f);
	c = scale(c, 0.7f + 0.3f * smooth(0.0f, 0.06f, r));
	uint32_t id;
	float d = cells(u, v, 48, 48, 55, &id);
	if ((id & 7) == 0 && d < 0.3f) c = scale(c, 0.75f);
	return c;
}

static rgb rock(float u, float v, int, int)
{
	rgb c = mottled(u, v, {128, 122, 116}, {100, 98, 96}, 61);
	float ridge = std::fabs(fractal(u, v, 5, 5, 63) - 0.5f);
	return scale(c, 0.65f + 0.45f * smooth(0.0f, 0.12f, ridge));
}

static rgb beach(float u, float v, int, int)
{
	rgb c = mottled(u, v, {226, 212, 172}, {206, 190, 150}, 71);
	float ripple = std::sin(6.2831853f * (2.0f * cell_x(u) + 22.0f * v + fractal(u, v, 3, 2, 73)));
	return scale(c, 0.97f + 0.03f * ripple);
}

static rgb wetland(float u, float v, int, int)
{
	rgb c = mottled(u, v, {84, 100, 62}, {110, 112, 70}, 81);
	float pool = fractal(u, v, 5, 4, 83);
	return mix(c, {46, 66, 70}, smooth(0.58f, 0.64f, pool));
}

static rgb snow(float u, float v, int, int)
{
	return mottled(u, v, {242, 244, 248}, {222, 228, 240}, 91);
}

static rgb glacier(float u, float v, int, int)
{
	rgb c = mottled(u, v, {222, 232, 242}, {196, 212, 232}, 101);
	float crack = std::fabs(std::sin(6.2831853f * (5.0f * cell_x(u) + 2.0f * fractal(u, v, 3, 3, 103))));
	return scale(c, crack < 0.05f ? 0.7f : 1.0f);
}

static rgb tundra(float u, float v, int, int)
{
	return mottled(u, v, {126, 124, 98}, {104, 110, 84}, 111);
}

static rgb lava(float u, float v, int, int)
{
	return mottled(u, v, {58, 50, 48}, {40, 36, 36}, 121);
}

static rgb savanna(float u, float v, int, int)
{
	rgb ground = mottled(u, v, {186, 166, 104}, {164, 150, 90}, 131);
	return canopy(u, v, ground, {74, 88, 48}, {96, 104, 58}, 24, 0.12f, 133);
}

static rgb forest_conifer(float u, float v, int, int)
{
	return canopy(u, v, {38, 50, 34}, {44, 76, 46}, {62, 94, 54}, 64, 0.95f, 141);
}

static rgb forest_broadleaf(float u, float v, int, int)
{
	return canopy(u, v, {42, 56, 32}, {62, 98, 44}, {88, 118, 56}, 44, 0.95f, 151);
}

static rgb forest_mixed(float u, float v, int x, int y)
{
	return fractal(u, v, 4, 3, 161) > 0.5f ? forest_conifer(u, v, x, y) : forest_broadleaf(u, v, x, y);
}

static rgb orchard(float u, float v, int, int)
{
	rgb ground = mottled(u, v, {132, 120, 80}, {112, 118, 70}, 171);
	// Trees in straight rows, 24 rows to a repeat.
	float rows = 24.0f * (float)g_aspect;
	float fx = u * rows - std::floor(u * rows) - 0.5f, fy = v * 32.0f - std::floor(v * 32.0f) - 0.5f;
	float d = std::sqrt(fx * fx + fy * fy * 0.56f);
	if (d < 0.3f) return scale(rgb{58, 90, 42}, 1.05f - d);
	return ground;
}

// Fields: a grid of parcels of different crops, each with its furrows, and a track between
// parcels; three by three parcels a cell, tracks along the cell's edges.
static rgb fields(float u, float v, uint32_t seed, const rgb* crops, int ncrops)
{
	const int cols = 3 * g_aspect, rows = 3;
	const float width = 256.0f * (float)g_aspect;  // pixels
	float x = u * cols, y = v * rows;
	int cx = (int)x, cy = (int)y;
	// Parcels split once more along one axis by their own hash.
	uint32_t h = hash3(cx, cy, seed);
	float fx = x - (float)cx, fy = y - (float)cy;
	int sub = (h & 1) ? (fx < 0.35f + 0.3f * (float)((h >> 3) & 15) / 15.0f) : (fy < 0.5f);
	uint32_t parcel = hash3(cx * 2 + sub, cy, seed + 1);
	rgb c = crops[parcel % (uint32_t)ncrops];
	float along = (parcel & 16) ? u * width : v * 256.0f;
	c = scale(c, 0.93f + 0.07f * std::sin(along * 1.6f));
	c = scale(c, 0.92f + 0.16f * fractal(u, v, 8, 3, seed + 2));
	// Each parcel a shade of its own: the same crop ripens unevenly from farm to farm.
	c = scale(c, 0.88f + 0.24f * (float)((parcel >> 8) & 255) / 255.0f);
	float edge = std::min(std::min(fx, 1 - fx) * width / cols, std::min(fy, 1 - fy) * 256.0f / rows);
	if (edge < 1.5f) c = mix(c, rgb{150, 136, 104}, 0.7f);
	return c;
}

static rgb farm_green(float u, float v, int, int)
{
	static const rgb crops[] = {{86, 126, 52}, {110, 140, 62}, {70, 110, 46}, {150, 150, 86}, {128, 104, 72}};
	return fields(u, v, 181, crops, 5);
}

static rgb farm_brown(float u, float v, int, int)
{
	static const rgb crops[] = {{140, 110, 78}, {162, 132, 92}, {120, 96, 70}, {176, 160, 100}, {104, 124, 60}};
	return fields(u, v, 191, crops, 5);
}

// Town blocks: a street grid of n x n blocks, each block built up as the kind asks.
// kind 0 outlying (scattered houses in yards), 1 residential, 2 commercial, 3 industrial.
static rgb town(float u, float v, int kind, uint32_t seed)
{
	const int n = kind == 0 ? 4 : kind == 1 ? 6 : kind == 2 ? 4 : 3;
	float x = cell_x(u) * n, y = v * n;
	int bx = (int)x, by = (int)y;
	float fx = x - (float)bx, fy = y - (float)by;
	float px = 256.0f / (float)n;  // pixels a block
	float street = (kind <= 1 ? 2.2f : 4.0f) / px;
	float ex = std::min(fx, 1 - fx), ey = std::min(fy, 1 - fy);
	// Streets of houses are narrow and half hidden by the trees along them.
	rgb asphalt = scale(kind <= 1 ? rgb{112, 114, 108} : rgb{96, 96, 98}, 0.92f + 0.16f * fractal(u, v, 32, 2, seed));
	if (ex < street || ey < street) {
		// A centre line on the wider streets.
		if (kind >= 2 && (std::fabs(ex) < 0.25f / px || std::fabs(ey) < 0.25f / px)) return {170, 168, 150};
		return asphalt;
	}
	if (kind >= 2 && (ex < street + 1.0f / px || ey < street + 1.0f / px)) return {150, 148, 140};  // pavement
	uint32_t block = hash3(bx, by, seed);
	float edge = street + (kind >= 2 ? 1.0f / px : 0.0f);
	float lx = (fx - edge) / (1 - 2 * edge), ly = (fy - edge) / (1 - 2 * edge);
	rgb yard = mottled(u, v, {92, 118, 62}, {118, 126, 72}, seed + 5);
	if (kind <= 2 && (block >> 24) % 9 == 0) {
		// A park: lawn under trees, a path across it.
		uint32_t id;
		float d = cells(u, v, 96, 96, seed + 15, &id);
		if (std::fabs(lx - ly) < 0.03f) return {168, 160, 140};
		if ((id % 3) != 0 && d < 0.55f) return scale(rgb{52, 86, 42}, 1.1f - 0.5f * d);
		return yard;
	}
	if (kind <= 1) {
		// Houses in two rows facing the streets, trees in the yards behind.
		int lots = kind == 0 ? 3 : 5;
		int lot = (int)(lx * lots);
		float lxx = lx * lots - (float)lot;
		int side = ly < 0.5f ? 0 : 1;
		float depth = side ? 1 - ly : ly;
		uint32_t hh = hash3(bx * 16 + lot, by * 2 + side, seed + 2);
		bool built = kind == 1 || (hh & 3) != 0;
		if (built && depth > 0.06f && depth < 0.36f && lxx > 0.18f && lxx < 0.82f) {
			static const rgb roofs[] = {{150, 82, 66}, {120, 110, 104}, {170, 100, 70}, {90, 88, 92}, {186, 170, 150}};
			// Neighbourhoods of different ages: each block leans to one or two roof colours.
			rgb roof = roofs[(hh & 4) ? (block >> 4) % 5 : hh % 5];
			// A ridge line shades one half of the roof.
			return scale(roof, lxx < 0.5f ? 0.85f : 1.0f);
		}
		if (depth < 0.06f && lxx > 0.3f && lxx < 0.45f) return {160, 158, 150};  // driveway
		uint32_t id;
		float d = cells(u, v, 72, 72, seed + 9, &id);
		if ((id % 5) < 2 && d < 0.5f) return scale(rgb{58, 90, 44}, 1.05f - d);
		if (kind == 1 && (hh & 7) == 0 && depth > 0.42f && lxx > 0.25f && lxx < 0.65f) return {90, 160, 190};
		return yard;
	}
	if (kind == 2) {
		// Large flat-roofed buildings around a parking lot.
		uint32_t h2 = hash3(bx, by, seed + 4);
		bool lot_here = (h2 & 3) == 0;
		float split = 0.4f + 0.2f * (float)((h2 >> 4) & 7) / 7.0f;
		if (lot_here || (lx > split && ly > 0.55f)) {
			float stripe = lx * 40.0f - std::floor(lx * 40.0f);
			rgb c = {78, 78, 80};
			if (stripe < 0.08f) c = {190, 190, 184};
			uint32_t car = hash3((int)(lx * 40.0f), (int)(ly * 12.0f), seed + 6);
			if (stripe > 0.2f && stripe < 0.8f && (car & 3) == 0) {
				static const rgb cars[] = {{180, 40, 40}, {220, 220, 220}, {30, 30, 40}, {60, 80, 150}};
				c = cars[(car >> 2) & 3];
			}
			return c;
		}
		rgb roof = mix(rgb{176, 176, 172}, rgb{140, 142, 146}, (float)((block >> 8) & 255) / 255.0f);
		float rim = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly));
		if (rim < 0.02f) return scale(roof, 0.7f);
		// Roof plant: small boxes on the roof.
		uint32_t box = hash3((int)(lx * 10), (int)(ly * 10), seed + 8);
		if ((box & 7) == 0) return scale(roof, 0.8f);
		return roof;
	}
	// Industrial: long warehouses, yards of gravel and round storage tanks.
	uint32_t h3 = hash3(bx, by, seed + 10);
	float d = std::sqrt((lx - 0.75f) * (lx - 0.75f) + (ly - 0.25f) * (ly - 0.25f));
	if ((h3 & 1) && d < 0.16f) return scale(rgb{206, 206, 200}, d < 0.14f ? 1.0f - d : 0.6f);
	if (ly > 0.45f) {
		int shed = (int)(lx * 2.0f);
		float sx = lx * 2.0f - (float)shed;
		if (sx > 0.06f && sx < 0.94f && ly < 0.95f) {
			static const rgb roofs[] = {{196, 198, 200}, {150, 92, 72}, {120, 140, 150}, {170, 170, 164}};
			rgb roof = roofs[hash3(bx * 2 + shed, by, seed + 12) & 3];
			float ribs = lx * 60.0f - std::floor(lx * 60.0f);
			return scale(roof, ribs < 0.2f ? 0.88f : 1.0f);
		}
	}
	return mottled(u, v, {140, 134, 120}, {120, 116, 106}, seed + 14);
}

static rgb urban_outlay(float u, float v, int, int) { return town(u, v, 0, 201); }
static rgb urban_residential(float u, float v, int, int) { return town(u, v, 1, 211); }
static rgb urban_commercial(float u, float v, int, int) { return town(u, v, 2, 221); }
static rgb urban_industrial(float u, float v, int, int) { return town(u, v, 3, 231); }

// Airport ground: mown grass in broad stripes (the runways and aprons are drawn on top).
static rgb airport_premises(float u, float v, int, int)
{
	rgb c = mottled(u, v, {96, 126, 60}, {110, 134, 66}, 241);
	float stripe = cell_x(u) * 8.0f - std::floor(cell_x(u) * 8.0f);
	return scale(c, stripe < 0.5f ? 1.0f : 0.94f);
}

static rgb mars_dust(float u, float v, int, int)
{
	return mottled(u, v, {196, 118, 74}, {176, 100, 62}, 251);
}

static rgb mars_rock(float u, float v, int, int)
{
	rgb c = mottled(u, v, {146, 86, 62}, {118, 70, 52}, 261);
	float ridge = std::fabs(fractal(u, v, 6, 4, 263) - 0.5f);
	return scale(c, 0.7f + 0.4f * smooth(0.0f, 0.1f, ridge));
}

static rgb water_inland(float u, float v, int, int) { return mottled(u, v, {40, 74, 92}, {46, 84, 100}, 271); }
static rgb water_sea(float u, float v, int, int) { return mottled(u, v, {24, 56, 88}, {30, 64, 96}, 281); }

struct texture_kind {
	const char* name;
	int w, h;
	rgb (*paint)(float, float, int, int);
	const char* spec;  // the automatic-scenery rules, or null
};

static const char* const SPEC_FOREST =
    "com trees along the cell and forest patches within it\n"
    "for 0.30 0.30 0.25 0.9 0\n"
    "for 0.70 0.65 0.25 0.8 1\n"
    "tre 0.10 0.85 0.08 0.6 3 single trees at the edge\n"
    "tre 0.90 0.15 0.08 0.6 5\n";
static const char* const SPEC_FARM =
    "com a farmstead with trees around it, a yard light and the farm truck\n"
    "tre 0.40 0.40 0.05 0.5 2\n"
    "tre 0.45 0.36 0.05 0.5 4\n"
    "lit 0.42 0.42 0.03 0.4 6 10 9 7\n"
    "car 0.44 0.40 0.02 0.3 90\n"
    "obj 0.34 0.47 0.02 0.6 90 barn\n"
    "obj 0.47 0.50 0.02 0.4 0 silo\n"
    "obj 0.80 0.20 0.02 0.05 0 petrol_station\n";
static const char* const SPEC_OUTLAY =
    "com scattered houses with garden trees, street lights and a loop of road\n"
    "tre 0.25 0.25 0.15 0.7 6\n"
    "tre 0.75 0.70 0.15 0.7 7\n"
    "lit 0.50 0.02 0.0 1 8 10 8 5\n"
    "lit 0.02 0.50 0.0 1 8 10 8 5\n"
    "car 0.30 0.10 0.05 0.4 90\n"
    "obj 0.20 0.15 0.05 0.7 0 house\n"
    "ran house_small\n"
    "obj 0.60 0.40 0.08 0.5 90 house\n"
    "ran house_small\n"
    "obj 0.40 0.80 0.08 0.5 0 house\n"
    "ran house_small\n"
    "roa 0.02 0.02 0 1\n"
    "roa 0.98 0.02 0 1\n"
    "roa 0.98 0.98 0 1\n"
    "ret 0.02 0.98 0 1\n";
static const char* const SPEC_RESIDENTIAL =
    "com streets of houses: garden trees, street lights, parked cars and two road loops\n"
    "tre 0.20 0.30 0.15 0.8 6\n"
    "tre 0.70 0.60 0.15 0.8 7\n"
    "tre 0.45 0.80 0.15 0.6 8\n"
    "lit 0.50 0.02 0.0 1 8 10 8 5\n"
    "lit 0.02 0.50 0.0 1 8 10 8 5\n"
    "lit 0.50 0.50 0.0 1 8 10 8 5\n"
    "car 0.25 0.05 0.05 0.6 90\n"
    "car 0.75 0.05 0.05 0.6 270\n"
    "car 0.05 0.60 0.05 0.5 0\n"
    "com houses in rows between the streets, terraces beyond them\n"
    "obj 0.15 0.12 0.03 0.9 0 house\n"
    "ran house_small\n"
    "obj 0.38 0.12 0.03 0.9 0 house\n"
    "ran house_small\n"
    "obj 0.62 0.12 0.03 0.9 0 house\n"
    "ran house_small\n"
    "obj 0.85 0.12 0.03 0.9 0 house\n"
    "ran house_small\n"
    "obj 0.15 0.38 0.03 0.9 180 house\n"
    "ran house_small\n"
    "obj 0.38 0.38 0.03 0.9 180 house\n"
    "ran house_small\n"
    "obj 0.62 0.38 0.03 0.9 180 house\n"
    "ran house_small\n"
    "obj 0.85 0.38 0.03 0.9 180 house\n"
    "ran house_small\n"
    "obj 0.15 0.65 0.03 0.8 90 house\n"
    "ran house_small\n"
    "obj 0.35 0.85 0.03 0.8 0 house\n"
    "ran house_small\n"
    "obj 0.75 0.66 0.04 0.8 0 terrace\n"
    "obj 0.75 0.86 0.04 0.8 0 terrace\n"
    "roa 0.02 0.02 0 1\n"
    "roa 0.98 0.02 0 1\n"
    "roa 0.98 0.50 0 1\n"
    "ret 0.02 0.50 0 1\n"
    "roa 0.02 0.50 0 0.8\n"
    "roa 0.50 0.50 0 0.8\n"
    "roa 0.50 0.98 0 0.8\n"
    "ret 0.02 0.98 0 0.8\n";
static const char* const SPEC_COMMERCIAL =
    "com shops and offices: bright street lights, parking lots and busy road loops\n"
    "lit 0.50 0.02 0.0 1 10 10 10 10\n"
    "lit 0.02 0.50 0.0 1 10 10 10 10\n"
    "lit 0.50 0.50 0.0 1 10 10 10 10\n"
    "lit 0.25 0.75 0.05 0.8 6 10 9 6\n"
    "car 0.70 0.70 0.10 0.9 0\n"
    "car 0.80 0.65 0.10 0.9 180\n"
    "car 0.65 0.80 0.10 0.9 0\n"
    "tre 0.10 0.90 0.05 0.5 6\n"
    "com apartment and office blocks between the streets\n"
    "obj 0.25 0.30 0.04 0.9 0 offices\n"
    "obj 0.28 0.75 0.04 0.9 90 apartments\n"
    "obj 0.75 0.30 0.04 0.9 0 offices\n"
    "roa 0.02 0.02 0 1\n"
    "roa 0.98 0.02 0 1\n"
    "roa 0.98 0.98 0 1\n"
    "ret 0.02 0.98 0 1\n"
    "roa 0.50 0.02 0 1\n"
    "roa 0.50 0.98 0 1\n"
    "roa 0.02 0.98 0 1\n"
    "ret 0.02 0.02 0 1\n";
static const char* const SPEC_INDUSTRIAL =
    "com works and warehouses: yard lights, lorries and one road loop\n"
    "lit 0.30 0.30 0.10 0.8 10 10 8 4\n"
    "lit 0.70 0.70 0.10 0.8 10 10 8 4\n"
    "car 0.60 0.20 0.10 0.5 90\n"
    "obj 0.30 0.62 0.04 0.9 0 warehouse\n"
    "ran factory\n"
    "obj 0.70 0.45 0.04 0.7 90 warehouse\n"
    "ran factory\n"
    "roa 0.02 0.02 0 1\n"
    "roa 0.98 0.02 0 1\n"
    "roa 0.98 0.98 0 1\n"
    "ret 0.02 0.98 0 1\n";

static const texture_kind kinds[] = {
    {"water_inland", 256, 256, water_inland, nullptr},
    {"water_sea", 256, 256, water_sea, nullptr},
    {"beach", STRIP_CELLS * TEX_SIZE, TEX_SIZE, beach, nullptr},
    {"desert_sand", STRIP_CELLS * TEX_SIZE, TEX_SIZE, desert_sand, nullptr},
    {"desert_rock", STRIP_CELLS * TEX_SIZE, TEX_SIZE, desert_rock, nullptr},
    {"grass_dry", STRIP_CELLS * TEX_SIZE, TEX_SIZE, grass_dry, nullptr},
    {"shrub_chaparral", STRIP_CELLS * TEX_SIZE, TEX_SIZE, shrub_chaparral, nullptr},
    {"grass_green", STRIP_CELLS * TEX_SIZE, TEX_SIZE, grass_green, nullptr},
    {"savanna", STRIP_CELLS * TEX_SIZE, TEX_SIZE, savanna, nullptr},
    {"farm_green", STRIP_CELLS * TEX_SIZE, TEX_SIZE, farm_green, SPEC_FARM},
    {"farm_brown", STRIP_CELLS * TEX_SIZE, TEX_SIZE, farm_brown, SPEC_FARM},
    {"orchard", STRIP_CELLS * TEX_SIZE, TEX_SIZE, orchard, SPEC_FARM},
    {"wetland", STRIP_CELLS * TEX_SIZE, TEX_SIZE, wetland, nullptr},
    {"forest_broadleaf", STRIP_CELLS * TEX_SIZE, TEX_SIZE, forest_broadleaf, SPEC_FOREST},
    {"forest_conifer", STRIP_CELLS * TEX_SIZE, TEX_SIZE, forest_conifer, SPEC_FOREST},
    {"forest_mixed", STRIP_CELLS * TEX_SIZE, TEX_SIZE, forest_mixed, SPEC_FOREST},
    {"tundra", STRIP_CELLS * TEX_SIZE, TEX_SIZE, tundra, nullptr},
    {"rock", STRIP_CELLS * TEX_SIZE, TEX_SIZE, rock, nullptr},
    {"snow", STRIP_CELLS * TEX_SIZE, TEX_SIZE, snow, nullptr},
    {"glacier", STRIP_CELLS * TEX_SIZE, TEX_SIZE, glacier, nullptr},
    {"lava", STRIP_CELLS * TEX_SIZE, TEX_SIZE, lava, nullptr},
    {"urban_outlay", STRIP_CELLS * TEX_SIZE, TEX_SIZE, urban_outlay, SPEC_OUTLAY},
    {"urban_residential", STRIP_CELLS * TEX_SIZE, TEX_SIZE, urban_residential, SPEC_RESIDENTIAL},
    {"urban_commercial", STRIP_CELLS * TEX_SIZE, TEX_SIZE, urban_commercial, SPEC_COMMERCIAL},
    {"urban_industrial", STRIP_CELLS * TEX_SIZE, TEX_SIZE, urban_industrial, SPEC_INDUSTRIAL},
    {"airport_premises", STRIP_CELLS * TEX_SIZE, TEX_SIZE, airport_premises, nullptr},
    {"mars_dust", STRIP_CELLS * TEX_SIZE, TEX_SIZE, mars_dust, nullptr},
    {"mars_rock", STRIP_CELLS * TEX_SIZE, TEX_SIZE, mars_rock, nullptr},
};

// ---------------------------------------------------------------- corner masks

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

// Coverage over a quadrant: the corners blended across the cell, with an irregular edge. Near
// the cell's sides the wander fades out, so that neighbouring cells meet without a seam.
static image mask_image(int which, uint32_t seed)
{
	image im{MASK_SIZE, MASK_SIZE, std::vector<uint8_t>((size_t)MASK_SIZE * MASK_SIZE * 3, 0)};
	int qw = im.w / 2, qh = im.h / 2;
	for (const quadrant& q : mask_layout[which])
		for (int y = 0; y < qh; y++)
			for (int x = 0; x < qw; x++) {
				float s = ((float)x + 0.5f) / qw, t = ((float)y + 0.5f) / qh;
				float f = q.A * (1 - s) * (1 - t) + q.D * s * (1 - t) + q.B * (1 - s) * t + q.C * s * t;
				// Two opposite corners: a ridge along their diagonal rather than a saddle.
				if (which == 3) {
					float diag = q.B ? std::fabs(s + t - 1) : std::fabs(s - t);
					f = 1.0f - diag * 1.4f;
				}
				float side = smooth(0.0f, 0.22f, std::min(std::min(s, 1 - s), std::min(t, 1 - t)));
				float wander = fractal(s, t, 3, 4, seed + (uint32_t)(q.qx * 2 + q.qy)) - 0.5f;
				f += 0.55f * wander * side;
				float a = smooth(0.38f, 0.62f, f);
				uint8_t v = (uint8_t)(a * 255.0f + 0.5f);
				uint8_t* p = im.at(q.qx * qw + x, q.qy * qh + y);
				p[0] = p[1] = p[2] = v;
			}
	return im;
}

// ---------------------------------------------------------------- table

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

static const texture_kind* kind_of(const std::string& folder)
{
	for (const texture_kind& k : kinds) {
		size_t n = strlen(k.name);
		if (folder.compare(0, n, k.name) == 0 && (folder.size() == n || folder[n] == '-' || folder[n] == '+')) return &k;
	}
	return nullptr;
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
		const texture_kind* k = kind_of(name);
		if (!k) {
			fprintf(stderr, "no painter for the texture %s\n", name.c_str());
			return 1;
		}
		fs::path folder = fs::path(argv[2]) / name;
		fs::create_directories(folder);
		// Farm fields place their parcels on the wide image themselves.
		g_aspect = k->w / k->h;
		bool ok = write_image(folder / "0_000", paint(k->w, k->h, k->paint));
		g_aspect = 1;
		for (int c = 0; c < 4; c++)
			ok = ok && write_image(folder / ("0_000_C" + std::to_string(c + 1)), mask_image(c, seed * 7 + 100));
		if (k->spec) ok = ok && write_file(folder / "0_000.txt", std::string("A\n1 version\n") + k->spec + "end\n");
		if (!ok) {
			fprintf(stderr, "cannot write %s\n", folder.string().c_str());
			return 1;
		}
		seed++;
	}
	return 0;
}
