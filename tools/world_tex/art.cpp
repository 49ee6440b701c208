// Drawing helpers of the world-texture generator.
#include "tools/world_tex/art.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/common/png_write.h"

namespace fs = std::filesystem;

// Callers work in float colours from 0 to 1 while the picture stores bytes; drawing goes through
// to_byte, which clamps before rounding so that a shade above 1 saturates instead of wrapping.
// Noise is layered: ART_fbm sums ART_noise, which blends ART_hash values at lattice corners, and
// no state is kept, so equal arguments give equal pictures. The alpha functions derive alpha from
// the stored colours, so they run after drawing and before ART_save.
static uint8_t to_byte(float v)
{
	v = v < 0 ? 0 : (v > 1 ? 1 : v);
	return (uint8_t)(v * 255.0f + 0.5f);
}

ART_image::ART_image(int width, int height, ART_rgb fill, float alpha) : w(width), h(height)
{
	px.resize((size_t)w * h * 4);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) set(x, y, fill, alpha);
}

void ART_image::set(int x, int y, ART_rgb c, float a)
{
	if (x < 0 || y < 0 || x >= w || y >= h) return;
	uint8_t* p = at(x, y);
	p[0] = to_byte(c.r), p[1] = to_byte(c.g), p[2] = to_byte(c.b), p[3] = to_byte(a);
}

void ART_image::blend(int x, int y, ART_rgb c, float k)
{
	if (x < 0 || y < 0 || x >= w || y >= h) return;
	ART_rgb o = get(x, y);
	uint8_t* p = at(x, y);
	// ART_mix extrapolates outside 0 to 1, so k is limited here.
	ART_rgb n = ART_mix(o, c, ART_clamp(k, 0, 1));
	p[0] = to_byte(n.r), p[1] = to_byte(n.g), p[2] = to_byte(n.b);
}

// Unlike set, this has no bounds test: x and y must lie inside the picture.
ART_rgb ART_image::get(int x, int y) const
{
	const uint8_t* p = at(x, y);
	return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

void ART_image::rect(int x0, int y0, int x1, int y1, ART_rgb c, float a)
{
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++) set(x, y, c, a);
}

std::string ART_join(const std::string& dir, const std::string& rel)
{
	return (fs::path(dir) / rel).string();
}

bool ART_save(const std::string& dir, const std::string& rel, const ART_image& im)
{
	fs::path p = fs::path(dir) / rel;
	if (p.extension() == ".bmp") p.replace_extension(".png");
	std::error_code ec;
	// The error code keeps this from throwing; if the folder is missing afterwards, the PNG write
	// below fails and reports it.
	fs::create_directories(p.parent_path(), ec);
	// A light compression keeps the generator quick; the files stay small enough.
	if (!TOOL_write_png(p.string(), im.px.data(), im.w, im.h, 2)) {
		fprintf(stderr, "cannot write %s\n", p.string().c_str());
		return false;
	}
	return true;
}

void ART_alpha_from_mean(ART_image& im)
{
	for (size_t i = 0; i < im.px.size(); i += 4)
		im.px[i + 3] = (uint8_t)((im.px[i] + im.px[i + 1] + im.px[i + 2]) / 3);
}

void ART_alpha_from_magenta(ART_image& im)
{
	// The match is exact, so a key pixel shaded even to 254 becomes opaque.
	for (size_t i = 0; i < im.px.size(); i += 4)
		im.px[i + 3] = (im.px[i] == 255 && im.px[i + 1] == 0 && im.px[i + 2] == 255) ? 0 : 255;
}

float ART_hash(int x, int y, uint32_t seed)
{
	uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
	h = (h ^ (h >> 13)) * 1274126177u;
	h ^= h >> 16;
	// 24 bits fit a float exactly; both 0 and 1 can occur.
	return (float)(h & 0xFFFFFF) / (float)0xFFFFFF;
}

static int wrap(int v, int p)
{
	if (p <= 0) return v;
	// The remainder keeps the sign of v: with p = 8, -1 stays -1 and becomes 7 below.
	v %= p;
	return v < 0 ? v + p : v;
}

float ART_noise(float x, float y, int px, int py, uint32_t seed)
{
	int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
	float fx = x - (float)x0, fy = y - (float)y0;
	fx = fx * fx * (3 - 2 * fx);
	fy = fy * fy * (3 - 2 * fy);
	// Wrapping the far corner too closes the seam: with px = 8, x = 7.5 blends columns 7 and 0.
	int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
	float a = ART_hash(xa, ya, seed), b = ART_hash(xb, ya, seed);
	float c = ART_hash(xa, yb, seed), d = ART_hash(xb, yb, seed);
	return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float ART_fbm(float x, float y, int px, int py, int octaves, uint32_t seed)
{
	float sum = 0, amp = 0.5f, norm = 0;
	for (int o = 0; o < octaves; o++) {
		sum += amp * ART_noise(x, y, px, py, seed + (uint32_t)o * 101u);
		norm += amp;
		// Periods double with the coordinates, so each octave still repeats over the caller's
		// original span.
		x *= 2, y *= 2, px *= 2, py *= 2, amp *= 0.5f;
	}
	// Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing restores the 0 to 1 range. At least
	// one octave is required.
	return sum / norm;
}

float ART_clamp(float v, float lo, float hi)
{
	return v < lo ? lo : (v > hi ? hi : v);
}

float ART_smooth(float e0, float e1, float x)
{
	float t = ART_clamp((x - e0) / (e1 - e0), 0, 1);
	return t * t * (3 - 2 * t);
}

ART_rgb ART_mix(ART_rgb a, ART_rgb b, float k)
{
	return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
}

ART_rgb ART_scale(ART_rgb a, float k)
{
	return {a.r * k, a.g * k, a.b * k};
}

ART_rgb ART_ramp(const float* keys, const ART_rgb* cols, int n, float x)
{
	if (x <= keys[0]) return cols[0];
	// Keys must ascend. Reaching segment i means x is above keys[i - 1], so the divisor is
	// positive even with duplicate keys.
	for (int i = 1; i < n; i++)
		if (x <= keys[i]) return ART_mix(cols[i - 1], cols[i], (x - keys[i - 1]) / (keys[i] - keys[i - 1]));
	return cols[n - 1];
}
