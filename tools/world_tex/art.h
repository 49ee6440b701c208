// Drawing helpers of the world-texture generator: an RGBA picture with rows bottom first (as the
// image loader holds them), repeatable noise, and small shape and colour tools.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ART_rgb {
	float r, g, b;
};

struct ART_image {
	int w = 0, h = 0;
	std::vector<uint8_t> px;  // w x h x 4, row 0 at the bottom
	ART_image() = default;
	ART_image(int width, int height, ART_rgb fill = {0, 0, 0}, float alpha = 1.0f);
	uint8_t* at(int x, int y) { return &px[((size_t)y * w + x) * 4]; }
	const uint8_t* at(int x, int y) const { return &px[((size_t)y * w + x) * 4]; }
	// Colour channels 0 to 1; out-of-range pixels are ignored.
	void set(int x, int y, ART_rgb c, float a = 1.0f);
	// Mixes c over the pixel by k (0 keeps, 1 replaces); alpha is left alone.
	void blend(int x, int y, ART_rgb c, float k);
	ART_rgb get(int x, int y) const;
	// Fills the rectangle [x0, x1) x [y0, y1).
	void rect(int x0, int y0, int x1, int y1, ART_rgb c, float a = 1.0f);
};

// The installation-relative folders the generator writes below.
std::string ART_join(const std::string& dir, const std::string& rel);
// Writes the picture as PNG at dir/rel (".bmp" names become ".png": the loader prefers the PNG
// of a name); makes the folders. False on failure, with a message on stderr.
bool ART_save(const std::string& dir, const std::string& rel, const ART_image& im);
// Sets alpha to the mean of red, green and blue: what the loader derives for the "alpha from
// brightness" filters, so the PNG carries the same alpha.
void ART_alpha_from_mean(ART_image& im);
// Sets alpha 0 on pure magenta pixels and 1 elsewhere, as the "magenta transparent" filters do.
void ART_alpha_from_magenta(ART_image& im);

// Repeatable noise: hash of integers to 0..1, smooth value noise, and fractal sums, each
// periodic in x and y with the given period (in lattice cells) so textures tile.
float ART_hash(int x, int y, uint32_t seed);
float ART_noise(float x, float y, int period_x, int period_y, uint32_t seed);
float ART_fbm(float x, float y, int period_x, int period_y, int octaves, uint32_t seed);

float ART_clamp(float v, float lo, float hi);
float ART_smooth(float e0, float e1, float x);
ART_rgb ART_mix(ART_rgb a, ART_rgb b, float k);
ART_rgb ART_scale(ART_rgb a, float k);
// Piecewise-linear colour through (keys[i], cols[i]), held at the ends.
ART_rgb ART_ramp(const float* keys, const ART_rgb* cols, int n, float x);
