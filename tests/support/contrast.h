// How well a text reads on what lies under it, measured on drawn pixels: the luminance
// contrast ratio (L1 + 0.05) / (L2 + 0.05) of the text's colour and its ground, with the
// relative luminance of sRGB colours. The ground is the commonest colour in the text's box;
// the text is the pixel farthest from it in luminance (a glyph's core, not its soft edge).
#pragma once
#include <cmath>
#include <map>

#include "tests/support/rgb_png.h"

inline double CONTRAST_luminance(const unsigned char* c)
{
	auto lin = [](unsigned char v) {
		double s = v / 255.0;
		return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
	};
	return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2]);
}

inline double CONTRAST_ratio(double la, double lb)
{
	return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// The contrast of the text inside the box x0..x1, y0..y1 (picture pixels, rows from the top,
// edges included); 1 where the box holds one colour only.
inline double CONTRAST_of_text(const rgb_picture& p, int x0, int y0, int x1, int y1)
{
	std::map<int, int> count;
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++) {
			if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
			const unsigned char* c = p.at(x, y);
			count[c[0] << 16 | c[1] << 8 | c[2]]++;
		}
	int ground = -1, most = 0;
	for (const auto& [rgb, n] : count)
		if (n > most) most = n, ground = rgb;
	if (ground < 0) return 1.0;
	const unsigned char g[3] = {(unsigned char)(ground >> 16), (unsigned char)(ground >> 8), (unsigned char)ground};
	double lg = CONTRAST_luminance(g), best = 1.0;
	for (const auto& [rgb, n] : count) {
		const unsigned char c[3] = {(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb};
		best = std::fmax(best, CONTRAST_ratio(CONTRAST_luminance(c), lg));
	}
	return best;
}
