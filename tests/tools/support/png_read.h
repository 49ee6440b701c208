// Reading the generated PNGs in the tool tests.
#pragma once
#include <string>
#include <vector>

// A PNG as RGBA with row 0 at the bottom, as the image loader holds it.
struct TT_image {
	int w = 0, h = 0;
	std::vector<unsigned char> px;
	const unsigned char* at(int x, int y) const { return &px[((size_t)y * w + x) * 4]; }
	// Mean of red, green and blue, 0 to 1.
	float lum(int x, int y) const
	{
		const unsigned char* p = at(x, y);
		return (p[0] + p[1] + p[2]) / (3 * 255.0f);
	}
};

// False when the file is missing or not a PNG.
bool TT_read_png(const std::string& path, TT_image& im);

// The installed picture of instrument kind `kind`: its base image (layer 0) or layer 1 to 4.
std::string TT_installed_layer(int kind, int layer);
