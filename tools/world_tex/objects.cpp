// Trees and forests, buildings and their lit twin, the object surfaces atlas (towers, buoys,
// airport signs, windsocks, platforms), the carrier deck, vehicles, the person figure, the map
// display textures, parachute and balloons, fire and engine flames, the film and the roads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/world_tex/world_tex.h"

namespace {

const float PI = 3.14159265f;
const ART_rgb MAGENTA = {1, 0, 1};

// ---- Glyphs ------------------------------------------------------------------------------

// 5 x 7 glyphs, top row first: the digits, then L and R.
const char* glyph_rows(char ch)
{
	switch (ch) {
	case '0': return " ### #   ##  ### # ###  ##   # ### ";
	case '1': return "  #   ##    #    #    #    #   ### ";
	case '2': return " ### #   #    #   #   #   #   #####";
	case '3': return "#####   #   #     #     ##   # ### ";
	case '4': return "   #   ##  # # #  # #####   #    # ";
	case '5': return "######    ####     #    ##   # ### ";
	case '6': return "  ##  #   #    #### #   ##   # ### ";
	case '7': return "#####    #   #   #   #    #    #   ";
	case '8': return " ### #   ##   # ### #   ##   # ### ";
	case '9': return " ### #   ##   # ####    #   #  ##  ";
	case 'L': return "#    #    #    #    #    #    #####";
	case 'R': return "#### #   ##   ##### # #  #  # #   #";
	}
	return "";
}

// Draws a glyph into the box [x0, x1) x [y0, y1) of the image (y0 the bottom).
void draw_glyph(ART_image& im, char ch, int x0, int y0, int x1, int y1, ART_rgb c)
{
	const char* g = glyph_rows(ch);
	if (!g[0]) return;
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++) {
			int gx = (x - x0) * 5 / (x1 - x0), gy = 6 - (y - y0) * 7 / (y1 - y0);
			if (g[gy * 5 + gx] == '#') im.set(x, y, c);
		}
}

// ---- Trees ---------------------------------------------------------------------------------

// Whether cell-relative point (u, v) lies in a tree of shape `kind`; v is height, 0 to 1.
bool in_tree(int kind, float u, float v, float n)
{
	float du = u - 0.5f;
	switch (kind) {
	case 0:  // conifer, tiered
	{
		if (v < 0.12f) return std::fabs(du) < 0.04f;
		float w = 0.42f * (1 - (v - 0.1f) / 0.88f) * (0.72f + 0.28f * (1 - std::fmod(v * 6, 1.0f)));
		return std::fabs(du) < w + 0.03f * (n - 0.5f) && v < 0.98f;
	}
	case 1:  // broadleaf
	{
		if (v < 0.35f && std::fabs(du) < 0.05f) return true;
		float q = (du / 0.44f) * (du / 0.44f) + ((v - 0.6f) / 0.37f) * ((v - 0.6f) / 0.37f);
		return q < 1.0f - 0.35f * (n - 0.5f);
	}
	case 2:  // poplar
	{
		if (v < 0.1f) return std::fabs(du) < 0.04f;
		float q = (du / 0.2f) * (du / 0.2f) + ((v - 0.54f) / 0.44f) * ((v - 0.54f) / 0.44f);
		return q < 1.0f - 0.3f * (n - 0.5f);
	}
	case 3:  // palm: a leaning trunk and drooping fronds
	{
		float tx = 0.5f + 0.08f * v;
		if (v < 0.75f) return std::fabs(u - tx) < 0.035f;
		for (int f = 0; f < 7; f++) {
			float a = PI * (0.05f + 0.9f * f / 6.0f);
			float dx = std::cos(a), dy = std::sin(a);
			for (float r = 0; r < 0.4f; r += 0.01f) {
				// Each frond rises from the crown and droops towards its tip.
				float px = 0.56f + dx * r, py = 0.8f + dy * r * 0.9f - 1.8f * r * r;
				float half = 0.045f * (1 - r / 0.45f);
				if (std::fabs(u - px) < half + 0.01f && std::fabs(v - py) < half + 0.015f) return true;
			}
		}
		return false;
	}
	default:  // bush
	{
		float q = (du / 0.46f) * (du / 0.46f) + ((v - 0.3f) / 0.3f) * ((v - 0.3f) / 0.3f);
		return q < 1.0f - 0.4f * (n - 0.5f);
	}
	}
}

// The side-view atlas: 8 x 8 cells of 32 pixels; each picture fills the lower 0.12 / 0.125 of
// its cell. Rows by kind: conifers, broadleaf, poplars, palms, bushes, autumn trees.
ART_image tree_side()
{
	ART_image im(256, 256, {0, 0, 0}, 0);
	static const int row_kind[8] = {0, 0, 1, 1, 2, 3, 4, 1};
	for (int c = 0; c < 64; c++) {
		int col = c % 8, row = c / 8, kind = row_kind[row];
		float hue = ART_hash(c, 0, 400);
		ART_rgb leaf = kind == 0 ? ART_rgb{0.10f, 0.25f + 0.08f * hue, 0.12f} : ART_rgb{0.2f + 0.1f * hue, 0.38f + 0.1f * hue, 0.12f};
		if (row == 7) leaf = ART_mix({0.75f, 0.45f, 0.1f}, {0.6f, 0.2f, 0.08f}, hue);  // autumn
		if (kind == 3) leaf = {0.25f, 0.45f, 0.15f};
		const ART_rgb bark = {0.3f, 0.2f, 0.12f};
		for (int y = 0; y < 31; y++)
			for (int x = 0; x < 32; x++) {
				float u = (x + 0.5f) / 32, v = (y + 0.5f) / 30.72f;
				float n = ART_noise(u * 8 + c * 3.0f, v * 8, 0, 0, 401);
				if (v > 1 || !in_tree(kind, u, v, n)) continue;
				bool trunk = (kind != 3 && kind != 4 && std::fabs(u - 0.5f) < 0.05f && v < (kind == 1 ? 0.3f : 0.11f)) ||
				             (kind == 3 && v < 0.75f);
				float shade = 0.75f + 0.35f * (0.5f - u + 0.5f * v) + 0.2f * (ART_hash(x + col * 32, y + row * 32, 402) - 0.5f);
				im.set(col * 32 + x, row * 32 + y, ART_scale(trunk ? bark : leaf, shade), 1.0f);
			}
	}
	return im;
}

struct forest_tree {
	float x, y, r, h;  // metres in the 200 m patch; crown radius and height
	bool conifer;
};

// Trees of forest kind k (0 dense conifers, 1 broadleaf, 2 mixed, 3 open woodland).
std::vector<forest_tree> forest(int k)
{
	std::vector<forest_tree> t;
	float spacing = k == 3 ? 14.0f : (k == 0 ? 7.0f : 9.0f);
	int n = (int)(200 / spacing);
	for (int j = 0; j < n; j++)
		for (int i = 0; i < n; i++) {
			float hx = ART_hash(i, j, 410 + k), hy = ART_hash(i, j, 420 + k), hs = ART_hash(i, j, 430 + k);
			if (k == 3 && ART_hash(i, j, 440) < 0.35f) continue;
			bool con = k == 0 || (k == 2 && hs < 0.5f);
			float h = 10 + 10 * hs;
			t.push_back({(i + hx) * spacing, (j + hy) * spacing, con ? 2.5f + 1.5f * hs : 3.5f + 2.5f * hs, h, con});
		}
	return t;
}

// Crown radius of a tree at height z above the ground.
float crown_at(const forest_tree& t, float z)
{
	if (z >= t.h) return 0;
	if (t.conifer) return z < 2 ? 0 : t.r * (t.h - z) / (t.h - 2);
	// A broadleaf crown is full from 3 m to half the height and rounds off above, so that each
	// higher slice shows less of it.
	if (z < 3) return 0;
	float half = 0.5f * t.h, d = (z - half) / half;
	return d <= 0 ? t.r : t.r * std::sqrt(1 - d * d);
}

// Forest layer p: 0 the shadow sheet, 1 to 5 canopy slices at 6 to 18 m; a 2 x 2 atlas of the
// four kinds, 200 m each. Canopy layers are magenta where clear.
ART_image forest_layer(int p)
{
	const int S = 512, H = S / 2;
	ART_image im(S, S, p == 0 ? ART_rgb{0, 0, 0} : MAGENTA, p == 0 ? 0.0f : 1.0f);
	float z = p == 0 ? -1 : 3.0f * (p + 1);
	for (int k = 0; k < 4; k++) {
		std::vector<forest_tree> trees = forest(k);
		int ox = (k % 2) * H, oy = (k / 2) * H;
		for (const forest_tree& t : trees) {
			float r = p == 0 ? t.r * 1.1f : crown_at(t, z);
			if (r <= 0) continue;
			float cx = t.x / 200 * H, cy = t.y / 200 * H, rp = r / 200 * H;
			for (int y = (int)(cy - rp - 1); y <= (int)(cy + rp + 1); y++)
				for (int x = (int)(cx - rp - 1); x <= (int)(cx + rp + 1); x++) {
					if (x < 0 || y < 0 || x >= H || y >= H) continue;
					float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
					if (d > rp) continue;
					if (p == 0) {
						im.set(ox + x, oy + y, {0.03f, 0.05f, 0.02f}, 0.6f);
					} else {
						float lit = 0.7f + 0.3f * ((x + 0.5f - cx) - (y + 0.5f - cy)) / (2 * rp + 1) + 0.06f * p;
						ART_rgb leaf = t.conifer ? ART_rgb{0.09f, 0.24f, 0.11f} : ART_rgb{0.2f, 0.36f, 0.12f};
						leaf = ART_scale(leaf, lit * (0.9f + 0.2f * ART_hash(x + ox, y + oy, 450 + p)));
						// Never pure magenta: keep the red channel off the key colour.
						im.set(ox + x, oy + y, leaf, 1.0f);
					}
				}
		}
	}
	if (p > 0) ART_alpha_from_magenta(im);
	return im;
}

// ---- Buildings -----------------------------------------------------------------------------

struct facade {
	float s0, s1, t0, t1;
	ART_rgb wall, glass;
	int cols, rows;        // windows across and up the region
	float win_w, win_h;    // window share of its bay
};

// Day and night atlases of the buildings (512 x 512): walls with window grids in the regions
// the box builder uses, roofs in the upper half.
void buildings(ART_image& day, ART_image& night)
{
	const int S = 512;
	day = ART_image(S, S, {0.5f, 0.5f, 0.5f});
	night = ART_image(S, S, {0, 0, 0});
	const facade f[] = {
		{0.0f, 0.25f, 0.0f, 0.39f, {0.55f, 0.55f, 0.58f}, {0.18f, 0.25f, 0.32f}, 8, 24, 0.6f, 0.55f},   // tower body
		{0.0f, 0.25f, 0.39f, 0.48f, {0.5f, 0.5f, 0.53f}, {0.2f, 0.27f, 0.34f}, 8, 6, 0.6f, 0.55f},     // upper floors
		{0.0f, 0.25f, 0.48f, 0.5f, {0.35f, 0.35f, 0.37f}, {0.35f, 0.35f, 0.37f}, 1, 1, 0, 0},          // parapet
		{0.25f, 0.5f, 0.0f, 0.5f, {0.3f, 0.38f, 0.45f}, {0.12f, 0.2f, 0.3f}, 10, 30, 0.85f, 0.7f},     // glass tower
		{0.5f, 0.625f, 0.0f, 0.5f, {0.72f, 0.62f, 0.5f}, {0.2f, 0.22f, 0.25f}, 4, 10, 0.5f, 0.5f},     // apartments
		{0.625f, 0.75f, 0.0f, 0.5f, {0.62f, 0.38f, 0.3f}, {0.2f, 0.2f, 0.22f}, 4, 12, 0.45f, 0.5f},    // brick block
		{0.75f, 0.875f, 0.0f, 0.5f, {0.78f, 0.76f, 0.7f}, {0.22f, 0.26f, 0.3f}, 5, 16, 0.55f, 0.45f},  // offices
		{0.875f, 1.0f, 0.0f, 0.5f, {0.6f, 0.6f, 0.56f}, {0.3f, 0.32f, 0.33f}, 3, 4, 0.7f, 0.3f},       // industrial
	};
	for (const facade& q : f) {
		int x0 = (int)(q.s0 * S), x1 = (int)(q.s1 * S), y0 = (int)(q.t0 * S), y1 = (int)(q.t1 * S);
		for (int y = y0; y < y1; y++)
			for (int x = x0; x < x1; x++) {
				float u = (x - x0 + 0.5f) / (x1 - x0) * q.cols, v = (y - y0 + 0.5f) / (y1 - y0) * q.rows;
				int bi = (int)u, bj = (int)v;
				float fu = u - bi, fv = v - bj;
				bool win = q.cols > 1 && std::fabs(fu - 0.5f) < q.win_w / 2 && std::fabs(fv - 0.5f) < q.win_h / 2;
				float grain = 0.92f + 0.08f * ART_hash(x, y, 500);
				day.set(x, y, ART_scale(win ? q.glass : q.wall, grain));
				if (win && ART_hash(bi + x0, bj + y0, 501) < 0.45f) {
					float k = 0.7f + 0.3f * ART_hash(bi + x0, bj + y0, 502);
					night.set(x, y, {k, k * 0.85f, k * 0.55f});
				}
			}
	}
	// Roofs: the tall roof (s 0-0.5) with its helipad (a ring and an H), the low roof (s 0.5-1)
	// gravel and vents.
	for (int y = S / 2; y < S; y++)
		for (int x = 0; x < S; x++) {
			bool tall = x < S / 2;
			float g = 0.4f + 0.12f * ART_fbm(x / 8.0f, y / 8.0f, 64, 64, 3, 510) + 0.05f * ART_hash(x, y, 511);
			ART_rgb c = tall ? ART_rgb{g, g, g * 1.02f} : ART_rgb{g * 0.9f, g * 0.85f, g * 0.8f};
			int lx = x % (S / 2), ly = y - S / 2;
			bool edge = lx < 6 || lx >= S / 2 - 6 || ly < 6 || ly >= S / 2 - 6;
			float pr = std::hypot(lx - 127.5f, ly - 127.5f);
			bool ring = tall && pr > 70 && pr < 78;
			bool aitch = tall && ly > 88 && ly < 168 &&
			             ((lx > 98 && lx < 112) || (lx > 143 && lx < 157) || (lx >= 112 && lx <= 143 && ly > 121 && ly < 135));
			bool vent = !tall && ((lx / 40) % 2 == 1) && ((ly / 40) % 2 == 1) && lx % 40 < 14 && ly % 40 < 14;
			if (edge) c = {0.55f, 0.55f, 0.55f};
			if (ring) c = {0.95f, 0.8f, 0.1f};
			if (aitch) c = {0.93f, 0.93f, 0.9f};
			if (vent) c = {0.3f, 0.3f, 0.32f};
			day.set(x, y, c);
			// Warning lamps on the corners of the tall roof at night.
			if (tall && (lx < 10 || lx > S / 2 - 11) && (ly < 10 || ly > S / 2 - 11)) night.set(x, y, {0.9f, 0.1f, 0.05f});
		}
}

// The object surfaces atlas (512 x 512).
ART_image surfaces()
{
	const int S = 512;
	ART_image im(S, S, {0.5f, 0.5f, 0.5f});
	// Towers and masts (s 0-0.25, t 0-0.5): a lattice in red and white bands.
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 128; x++) {
			bool red = (y / 32) % 2 == 0;
			int a = (x + y) % 32, b = (x - y + 256) % 32;
			bool strut = a < 3 || b < 3 || x < 6 || x >= 122;
			ART_rgb c = red ? ART_rgb{0.8f, 0.15f, 0.1f} : ART_rgb{0.92f, 0.92f, 0.9f};
			im.set(x, y, strut ? c : ART_scale(c, 0.45f));
		}
	// Concrete and corrugated metal (s 0-0.25, t 0.5-1): cooling towers, stacks, hangars, pylons.
	for (int y = 256; y < 512; y++)
		for (int x = 0; x < 128; x++) {
			float g = 0.62f + 0.06f * std::sin(x * 1.6f) + 0.06f * ART_fbm(x / 8.0f, y / 8.0f, 16, 32, 3, 520);
			if (y % 64 < 2) g *= 0.8f;
			im.set(x, y, {g, g, g * 0.98f});
		}
	// Buoy paint and platform columns (s 0.25-0.5, t 0-0.5): red with a white band.
	for (int y = 0; y < 256; y++)
		for (int x = 128; x < 256; x++) {
			bool band = y > 150 && y < 200;
			float w = 0.9f + 0.1f * ART_hash(x, y, 521);
			im.set(x, y, band ? ART_rgb{0.92f * w, 0.92f * w, 0.9f * w} : ART_rgb{0.8f * w, 0.12f * w, 0.08f * w});
		}
	// Platform decks and blocks (s 0.25-0.5, t 0.5-1): yellow-grey steel plates.
	for (int y = 256; y < 512; y++)
		for (int x = 128; x < 256; x++) {
			bool seam = x % 32 == 0 || y % 32 == 0;
			float w = 0.85f + 0.15f * ART_fbm(x / 16.0f, y / 16.0f, 16, 32, 2, 522);
			im.set(x, y, seam ? ART_rgb{0.3f, 0.3f, 0.28f} : ART_rgb{0.72f * w, 0.66f * w, 0.42f * w});
		}
	// Airport sign faces (s 0.5-0.75, t 0-0.5): 4 x 4 cells. Cells 0-9 digits and 10 L, 11 R on
	// the runway-designator red; 12-14 the distance-remaining numerals 1-3 on black; 15 blank red.
	for (int c = 0; c < 16; c++) {
		int x0 = 256 + (c % 4) * 32, y0 = (c / 4) * 64;
		bool distance = c >= 12 && c <= 14;
		ART_rgb bg = distance ? ART_rgb{0.05f, 0.05f, 0.05f} : ART_rgb{0.75f, 0.08f, 0.06f};
		im.rect(x0, y0, x0 + 32, y0 + 64, bg);
		char ch = c < 10 ? (char)('0' + c) : (c == 10 ? 'L' : (c == 11 ? 'R' : (distance ? (char)('1' + c - 12) : 0)));
		if (ch) draw_glyph(im, ch, x0 + 5, y0 + 12, x0 + 27, y0 + 52, {0.95f, 0.95f, 0.92f});
	}
	// Sign backs and frames (s 0.75-1, t 0-0.25).
	im.rect(384, 0, 512, 128, {0.12f, 0.12f, 0.12f});
	// Windsock (s 0.75-1, t 0.25-0.5): orange and white bands from the mouth to the tail.
	for (int y = 128; y < 256; y++)
		for (int x = 384; x < 512; x++) {
			bool orange = ((x - 384) * 5 / 128) % 2 == 0;
			float w = 0.9f + 0.1f * ART_hash(x, y, 523);
			im.set(x, y, orange ? ART_rgb{0.95f * w, 0.45f * w, 0.08f * w} : ART_rgb{0.95f * w, 0.95f * w, 0.93f * w});
		}
	// Ship hulls (s 0.5-0.75, t 0.5-1) and superstructure (s 0.75-1): navy grey with ports. The
	// hull runs from the keel at t 0.5 to the hull top at t 1 with the waterline at its middle
	// row, so red antifouling below it.
	for (int y = 256; y < 512; y++)
		for (int x = 256; x < 512; x++) {
			float g = 0.45f + 0.05f * ART_fbm(x / 16.0f, y / 16.0f, 16, 16, 2, 524);
			ART_rgb c = {g, g * 1.02f, g * 1.06f};
			if (x < 384 && y < 384) c = {0.55f * g + 0.25f, 0.1f, 0.08f};
			if (x % 24 < 5 && y % 48 > 30 && y % 48 < 36 && y > 300) c = {0.12f, 0.12f, 0.14f};
			im.set(x, y, c);
		}
	return im;
}

// Distance in metres from (x, z) to the segment (x1, z1)-(x2, z2).
float seg_dist(float x, float z, float x1, float z1, float x2, float z2)
{
	float dx = x2 - x1, dz = z2 - z1;
	float u = ART_clamp(((x - x1) * dx + (z - z1) * dz) / (dx * dx + dz * dz), 0, 1);
	return std::hypot(x - x1 - u * dx, z - z1 - u * dz);
}

// The carrier's flight deck in model metres through s = (x + 35) / 71, t = (160 - z) / 314: the
// angled deck's edge and centre lines along the deck lights, four wires across the landing
// area, the catapult track through the catapult spot to the bow, and the deck number.
ART_image deck()
{
	const int W = 256, H = 1024;
	ART_image im(W, H);
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float xm = -35 + 71.0f * (x + 0.5f) / W, zm = 160 - 314.0f * (y + 0.5f) / H;
			float g = 0.22f + 0.04f * ART_fbm(x / 8.0f, y / 8.0f, 32, 128, 3, 530);
			ART_rgb c = {g, g, g * 1.03f};
			if (x < 3 || x >= W - 3) c = {0.85f, 0.85f, 0.8f};
			if (seg_dist(xm, zm, -10.5f, 158.73f, -35, -46) < 0.35f || seg_dist(xm, zm, 13, 154.94f, -18.39f, -71) < 0.35f)
				c = {0.95f, 0.85f, 0.1f};
			if (seg_dist(xm, zm, 1.25f, 156.835f, -26.695f, -58.5f) < 0.3f && ((int)std::floor(zm / 5) % 2 == 0))
				c = {0.95f, 0.95f, 0.9f};
			for (int w = 0; w < 4; w++) {
				float z0 = 90 + 12 * w;  // across the wire area, square to the angled deck
				if (seg_dist(xm, zm, -20, z0 + 3, 8, z0 - 1) < 0.3f) c = {0.1f, 0.1f, 0.1f};
			}
			if (std::fabs(xm + 12.5f) < 0.4f && zm < -51 && zm > -150) c = {0.5f, 0.5f, 0.52f};
			im.set(x, y, c);
		}
	// The deck number near the bow, read from astern.
	auto px = [&](float xm) { return (int)((xm + 35) / 71 * W); };
	auto py = [&](float zm) { return (int)((160 - zm) / 314 * H); };
	draw_glyph(im, '6', px(2), py(-110), px(8), py(-125), {0.92f, 0.92f, 0.88f});
	draw_glyph(im, '2', px(9), py(-110), px(15), py(-125), {0.92f, 0.92f, 0.88f});
	return im;
}

// Cars atlas: bands of 34 texels; 0 to 3 sports cars, 4 police, 5 fire truck, 6 tractor. In
// each band s runs from the nose (0) to the tail (1) and t up the side: wheels low, windows high,
// headlamps at the nose and red lamps at the tail.
ART_image cars()
{
	ART_image im(64, 256, {0.4f, 0.4f, 0.42f});
	const ART_rgb paint[7] = {{0.75f, 0.08f, 0.08f}, {0.1f, 0.2f, 0.65f}, {0.9f, 0.75f, 0.1f}, {0.7f, 0.72f, 0.75f},
	                          {0.08f, 0.08f, 0.1f}, {0.8f, 0.1f, 0.06f}, {0.15f, 0.5f, 0.15f}};
	for (int c = 0; c < 7; c++)
		for (int r = 0; r < 34; r++)
			for (int x = 0; x < 64; x++) {
				int y = 34 * c + r;
				float v = r / 33.0f;
				ART_rgb col = paint[c];
				if (c == 4 && x >= 20 && x < 44) col = {0.92f, 0.92f, 0.92f};  // police doors
				if (c == 5 && r > 12 && r < 15) col = {0.9f, 0.9f, 0.85f};     // fire-truck stripe
				if (v > 0.6f && v < 0.85f && x > 8 && x < 56 && c != 6) col = {0.12f, 0.15f, 0.2f};  // glass
				col = ART_scale(col, 0.85f + 0.25f * v);
				float s = (x + 0.5f) / 64;
				if (r >= 11 && r <= 17 && s < 0.05f) col = {0.95f, 0.95f, 0.85f};                     // headlamps
				if (r >= 11 && r <= 17 && s > 0.95f) col = {0.85f, 0.05f, 0.05f};                     // tail lamps
				if (r < 9 && (std::fabs(s - 0.19f) < 0.07f || std::fabs(s - 0.81f) < 0.07f)) col = {0.05f, 0.05f, 0.05f};  // wheels
				im.set(x, y, col);
			}
	return im;
}

// The person figure: head, neck, torso and legs in s 0-0.75, the arms in s 0.75-1.
ART_image person()
{
	ART_image im(64, 128);
	const ART_rgb skin = {0.85f, 0.65f, 0.5f}, hair = {0.3f, 0.2f, 0.1f}, shirt = {0.2f, 0.35f, 0.7f},
	              trousers = {0.22f, 0.22f, 0.28f}, shoe = {0.1f, 0.08f, 0.06f};
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 64; x++) {
			float s = (x + 0.5f) / 64, t = (y + 0.5f) / 128;
			ART_rgb c;
			if (s < 0.75f) {
				if (t >= 0.8f) c = t > 0.95f ? hair : skin;
				else if (t >= 0.75f) c = skin;
				else if (t >= 0.35f) c = shirt;
				else c = t < 0.03f ? shoe : (t >= 0.31f ? ART_rgb{0.15f, 0.1f, 0.05f} : trousers);  // belt at the top
				// A face on the front quarter of the head.
				if (t > 0.85f && t < 0.87f && (std::fabs(s - 0.08f) < 0.015f || std::fabs(s - 0.16f) < 0.015f)) c = {0.1f, 0.1f, 0.1f};
			} else {
				c = (t > 0.35f && t < 0.4f) ? skin : shirt;  // hand at the lower end
			}
			im.set(x, y, ART_scale(c, 0.92f + 0.08f * ART_hash(x, y, 540)));
		}
	return im;
}

// The legacy moving map's land and water tiles.
ART_image map_tile(bool water)
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			float n = ART_fbm(x / 16.0f, y / 16.0f, 8, 8, 4, water ? 551 : 550);
			ART_rgb c = water ? ART_mix({0.1f, 0.25f, 0.45f}, {0.15f, 0.35f, 0.55f}, n)
			                  : ART_mix({0.25f, 0.4f, 0.18f}, {0.55f, 0.5f, 0.3f}, ART_smooth(0.35f, 0.7f, n));
			// The tile repeats once per terrain cell: its light border draws the cell grid.
			if (x < 2 || y < 2) c = water ? ART_rgb{0.55f, 0.75f, 0.95f} : ART_rgb{0.75f, 0.9f, 0.6f};
			im.set(x, y, c);
		}
	return im;
}

ART_image chute()
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			bool orange = ((x / 16) + (y / 64)) % 2 == 0;
			float w = 0.9f + 0.1f * ART_hash(x, y, 560);
			im.set(x, y, orange ? ART_rgb{0.95f * w, 0.4f * w, 0.05f * w} : ART_rgb{0.95f * w, 0.95f * w, 0.92f * w});
		}
	return im;
}

// Balloon envelopes: gores around s, bands along t, four colour schemes.
ART_image balloon(int n)
{
	static const ART_rgb schemes[4][3] = {
		{{0.9f, 0.1f, 0.1f}, {0.95f, 0.85f, 0.1f}, {0.1f, 0.3f, 0.8f}},
		{{0.1f, 0.6f, 0.2f}, {0.95f, 0.95f, 0.9f}, {0.9f, 0.5f, 0.1f}},
		{{0.5f, 0.1f, 0.6f}, {0.95f, 0.6f, 0.8f}, {0.2f, 0.7f, 0.9f}},
		{{0.95f, 0.5f, 0.05f}, {0.15f, 0.15f, 0.2f}, {0.95f, 0.9f, 0.2f}},
	};
	ART_image im(256, 256);
	for (int y = 0; y < 256; y++)
		for (int x = 0; x < 256; x++) {
			int gore = x / 16;
			float t = (y + 0.5f) / 256;
			int pick = (gore + (t > 0.6f && t < 0.75f ? 1 : 0) + (n == 3 && t > 0.4f ? gore : 0)) % 3;
			if (n == 2 && std::fabs(t - 0.5f) < 0.08f) pick = 2;
			ART_rgb c = schemes[n][pick];
			if (x % 16 == 0) c = ART_scale(c, 0.7f);  // seams
			im.set(x, y, ART_scale(c, 0.9f + 0.1f * ART_hash(x, y, 570 + n)));
		}
	return im;
}

// Ground fire: 12 frames stacked along t, flames rising from the bottom of each frame.
ART_image fire()
{
	const int W = 128, H = 1024;
	ART_image im(W, H);
	for (int y = 0; y < H; y++) {
		float ft = y * 12.0f / H;
		int frame = (int)ft;
		float v = ft - frame;  // 0 bottom of the frame, 1 top
		for (int x = 0; x < W; x++) {
			float u = (x + 0.5f) / W;
			// Tongues of flame: each column burns to its own height, which flickers from frame to
			// frame; the noise repeats after 12 frames, so the loop is seamless.
			float tongue = ART_fbm(u * 6, frame * 0.5f, 6, 6, 3, 580);
			// The tallest tongue stops short of the frame's top, which stays clear.
			float height = std::min(0.9f, (0.3f + 0.75f * tongue) * (1 - 1.7f * std::fabs(u - 0.5f)));
			float rise = ART_fbm(u * 10, v * 3 - frame * 0.5f, 10, 6, 3, 581);
			float k = v < height ? std::sqrt(1 - v / height) * (0.55f + 0.7f * rise) : 0.0f;
			k = ART_clamp(k, 0, 1);
			ART_rgb c = ART_mix({0.8f, 0.15f, 0.02f}, {1.0f, 0.85f, 0.4f}, k);
			im.set(x, y, ART_scale(c, k));
		}
	}
	ART_alpha_from_mean(im);
	return im;
}

// Engine flames: s along the flame (0 at the nozzle), t around it.
ART_image flame(int kind)
{
	ART_image im(128, 64);
	for (int y = 0; y < 64; y++)
		for (int x = 0; x < 128; x++) {
			float s = (x + 0.5f) / 128, t = (y + 0.5f) / 64;
			float n = ART_fbm(s * 8, t * 4, 8, 4, 3, 590 + kind);
			float fade = std::pow(1 - s, kind == 1 ? 1.4f : 0.8f);
			ART_rgb core, tail;
			switch (kind) {
			case 0:  // afterburner, fast: blue-white with shock diamonds
				core = {0.75f, 0.8f, 1.0f}, tail = {1.0f, 0.55f, 0.2f};
				fade *= 0.75f + 0.25f * std::pow(std::fabs(std::cos(s * 7 * PI)), 4.0f);
				break;
			case 1: core = {1.0f, 0.75f, 0.35f}, tail = {0.9f, 0.35f, 0.1f}; break;  // afterburner, slow
			case 2: core = {1.0f, 0.97f, 0.85f}, tail = {1.0f, 0.7f, 0.3f}; break;   // liquid rocket
			default: core = {1.0f, 0.8f, 0.5f}, tail = {0.9f, 0.4f, 0.15f}; break;   // solid rocket
			}
			float k = ART_clamp(fade * (0.8f + 0.4f * n), 0, 1);
			im.set(x, y, ART_scale(ART_mix(tail, core, fade), k));
		}
	ART_alpha_from_mean(im);
	return im;
}

// The film: 35 frames of 204 x 146 in 5 columns and 7 rows from the bottom left; an aircraft
// crossing a sky over hills, frame numbers counting in the corner.
ART_image movie()
{
	ART_image im(1024, 1024, {0.05f, 0.05f, 0.05f});
	for (int f = 0; f < 35; f++) {
		int x0 = (f % 5) * 204, y0 = (f / 5) * 146;
		float px = 20 + f * 5.0f, py = 70 + 20 * std::sin(f * 0.25f);
		for (int y = 0; y < 146; y++)
			for (int x = 0; x < 204; x++) {
				float hill = 35 + 12 * std::sin(x * 0.04f + 1) + 6 * std::sin(x * 0.11f);
				ART_rgb c = y < hill ? ART_rgb{0.25f, 0.45f, 0.2f} : ART_mix({0.6f, 0.75f, 0.95f}, {0.25f, 0.45f, 0.85f}, y / 146.0f);
				float cloud = ART_fbm((x + f * 2.0f) / 24.0f, y / 16.0f, 0, 0, 3, 600);
				if (y > hill + 40) c = ART_mix(c, {1, 1, 1}, ART_smooth(0.55f, 0.75f, cloud));
				// The aircraft: a fuselage, wings and tail.
				float dx = x - px, dy = y - py;
				bool body = std::fabs(dy) < 3 && dx > -22 && dx < 18;
				bool wing = std::fabs(dx + 2) < 4 - dy * 0.1f && dy > -14 && dy < 14;
				bool tail = dx > -22 && dx < -16 && dy > 0 && dy < 10;
				if (body || wing || tail) c = {0.85f, 0.85f, 0.88f};
				im.set(x0 + x, y0 + y, c);
			}
		int n = f + 1;
		draw_glyph(im, (char)('0' + n / 10), x0 + 172, y0 + 124, x0 + 182, y0 + 140, {1, 1, 0.6f});
		draw_glyph(im, (char)('0' + n % 10), x0 + 186, y0 + 124, x0 + 196, y0 + 140, {1, 1, 0.6f});
	}
	return im;
}

// ---- Roads ---------------------------------------------------------------------------------

enum road_kind { HIGHWAY, TRAIL, RAILROAD };

// Roads: s across, t along (repeating). Ground roads have magenta margins; bridges have the
// deck in s 0.25-0.75 and the side walls outside it.
ART_image road(road_kind k, bool bridge)
{
	const int W = 128, H = 256;
	ART_image im(W, H);
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float s = (x + 0.5f) / W, t = (y + 0.5f) / H;
			float n = ART_hash(x, y, 610 + k);
			float d = bridge ? (s - 0.25f) / 0.5f : (s - 0.06f) / 0.88f;  // across the running surface
			ART_rgb c;
			if (d < 0 || d > 1) {
				if (!bridge) {
					im.set(x, y, MAGENTA);
					continue;
				}
				// Bridge sides: concrete, steel or timber with a rail line.
				c = k == TRAIL ? ART_rgb{0.45f, 0.32f, 0.2f} : (k == RAILROAD ? ART_rgb{0.35f, 0.3f, 0.28f} : ART_rgb{0.68f, 0.68f, 0.65f});
				if (y % 64 < 4) c = ART_scale(c, 0.7f);
				im.set(x, y, ART_scale(c, 0.9f + 0.1f * n));
				continue;
			}
			switch (k) {
			case HIGHWAY:
				c = {0.3f, 0.3f, 0.31f};
				if (d < 0.03f || d > 0.97f) c = {0.9f, 0.9f, 0.88f};                                // edge lines
				if (std::fabs(d - 0.5f) < 0.015f) c = {0.9f, 0.75f, 0.1f};                         // median
				if ((std::fabs(d - 0.25f) < 0.012f || std::fabs(d - 0.75f) < 0.012f) && t < 0.5f) c = {0.9f, 0.9f, 0.88f};
				break;
			case TRAIL:
				c = bridge ? ART_rgb{0.55f, 0.4f, 0.25f} : ART_rgb{0.5f, 0.4f, 0.28f};
				if (bridge && y % 16 < 2) c = {0.3f, 0.22f, 0.14f};                                 // planks
				if (!bridge && std::fabs(d - 0.5f) < 0.15f) c = ART_mix(c, {0.3f, 0.42f, 0.2f}, 0.6f);  // grass middle
				break;
			default:
				c = {0.45f, 0.42f, 0.38f};                                                           // ballast
				if (std::fabs(d - 0.5f) < 0.36f && y % 16 < 6) c = {0.35f, 0.25f, 0.18f};             // sleepers
				if (std::fabs(d - 0.3f) < 0.025f || std::fabs(d - 0.7f) < 0.025f) c = {0.6f, 0.6f, 0.62f};  // rails
				break;
			}
			im.set(x, y, ART_scale(c, 0.9f + 0.15f * n));
		}
	if (!bridge) ART_alpha_from_magenta(im);
	return im;
}

// River bank: white water across the middle rows, fading to clear at both banks (t 0 and 1),
// the edge wandering along s.
ART_image riverbank()
{
	ART_image im(128, 128);
	for (int y = 0; y < 128; y++)
		for (int x = 0; x < 128; x++) {
			float t = (y + 0.5f) / 128;
			float n = ART_fbm(x / 16.0f, t < 0.5f ? 0.5f : 2.5f, 8, 0, 4, 620);
			float a = ART_smooth(0.02f + 0.04f * n, 0.3f + 0.1f * n, std::min(t, 1 - t));
			im.set(x, y, {1, 1, 1}, a);
		}
	return im;
}

}  // namespace

bool WT_make_trees(const std::string& b)
{
	if (!ART_save(b, "world/trees/tree_side.png", tree_side())) return false;
	char name[64];
	for (int p = 0; p <= 5; p++) {
		snprintf(name, sizeof name, "world/trees/tree1_%d_0.png", p);
		if (!ART_save(b, name, forest_layer(p))) return false;
	}
	return true;
}

bool WT_make_objects(const std::string& b)
{
	ART_image day, night;
	buildings(day, night);
	bool ok = ART_save(b, "world/buildings/buildings.png", day) && ART_save(b, "world/buildings/buildings_LIT.png", night) &&
	          ART_save(b, "world/buildings/surfaces.png", surfaces()) && ART_save(b, "world/buildings/deck.png", deck()) &&
	          ART_save(b, "world/roads/cars.png", cars()) && ART_save(b, "world/person.png", person()) &&
	          ART_save(b, "world/HITS1.png", map_tile(false)) && ART_save(b, "world/HITS2.png", map_tile(true)) &&
	          ART_save(b, "world/chute.png", chute()) && ART_save(b, "world/fire/fire.png", fire()) &&
	          ART_save(b, "world/fire/flame_burner_fast.png", flame(0)) &&
	          ART_save(b, "world/fire/flame_burner_slow.png", flame(1)) &&
	          ART_save(b, "world/fire/flame_rocket_liq.png", flame(2)) &&
	          ART_save(b, "world/fire/flame_rocket_sol.png", flame(3)) && ART_save(b, "world/movie.png", movie()) &&
	          ART_save(b, "world/roads/highway.png", road(HIGHWAY, false)) &&
	          ART_save(b, "world/roads/highway_bridge.png", road(HIGHWAY, true)) &&
	          ART_save(b, "world/roads/trail.png", road(TRAIL, false)) &&
	          ART_save(b, "world/roads/trail_bridge.png", road(TRAIL, true)) &&
	          ART_save(b, "world/roads/railroad.png", road(RAILROAD, false)) &&
	          ART_save(b, "world/roads/railroad_bridge.png", road(RAILROAD, true)) &&
	          ART_save(b, "world/roads/riverbank.png", riverbank());
	char name[64];
	for (int n = 1; ok && n <= 4; n++) {
		snprintf(name, sizeof name, "world/balloons/balloon%d.png", n);
		ok = ART_save(b, name, balloon(n - 1));
	}
	return ok;
}
