// RGB pictures of the drawing tests, kept as PNG files (reference pictures and shots for review).
#pragma once
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

struct rgb_picture {
	int w = 0, h = 0;
	std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel
	const unsigned char* at(int x, int y) const { return &rgb[((size_t)y * w + x) * 3]; }
};

inline bool write_png(const std::string& path, const rgb_picture& p)
{
	png_image im{};
	im.version = PNG_IMAGE_VERSION;
	im.width = (png_uint_32)p.w, im.height = (png_uint_32)p.h;
	im.format = PNG_FORMAT_RGB;
	return png_image_write_to_file(&im, path.c_str(), 0, p.rgb.data(), 0, nullptr) != 0;
}

inline bool read_png(const std::string& path, rgb_picture* p)
{
	png_image im{};
	im.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&im, path.c_str())) return false;
	im.format = PNG_FORMAT_RGB;
	p->w = (int)im.width, p->h = (int)im.height;
	p->rgb.resize(PNG_IMAGE_SIZE(im));
	return png_image_finish_read(&im, nullptr, p->rgb.data(), 0, nullptr) != 0;
}

// The picture at half size, each pixel the rounded mean of a 2 x 2 block (hides single-pixel
// rasterisation differences between drivers).
inline rgb_picture half_size(const rgb_picture& p)
{
	rgb_picture o;
	o.w = p.w / 2, o.h = p.h / 2;
	o.rgb.resize((size_t)o.w * o.h * 3);
	for (int y = 0; y < o.h; y++)
		for (int x = 0; x < o.w; x++)
			for (int c = 0; c < 3; c++) {
				int s = 0;
				for (int dy = 0; dy < 2; dy++)
					for (int dx = 0; dx < 2; dx++) s += p.rgb[((size_t)(2 * y + dy) * p.w + 2 * x + dx) * 3 + c];
				o.rgb[((size_t)y * o.w + x) * 3 + c] = (unsigned char)((s + 2) / 4);
			}
	return o;
}

// How far a drawn picture lies from its reference of the same size: the share of pixels where
// some channel differs by more than 24, and the mean difference over all channels.
struct picture_difference {
	double share = 0.0, mean = 0.0;
};
inline picture_difference compare_pictures(const rgb_picture& ref, const rgb_picture& got)
{
	long differing = 0;
	double sum = 0;
	for (size_t i = 0; i < ref.rgb.size() && i + 2 < got.rgb.size(); i += 3) {
		int worst = 0;
		for (int c = 0; c < 3; c++) {
			int d = std::abs((int)ref.rgb[i + c] - (int)got.rgb[i + c]);
			worst = std::max(worst, d);
			sum += d;
		}
		differing += worst > 24;
	}
	picture_difference r;
	if (ref.w > 0 && ref.h > 0) r.share = (double)differing / (double)(ref.w * ref.h);
	if (!ref.rgb.empty()) r.mean = sum / (double)ref.rgb.size();
	return r;
}

// Whether pixel (x, y) is a light in the dark: the median of the eight pixels two away around it
// is dark, and the pixel stands more than 24 levels above it in some channel.
inline bool is_light(const rgb_picture& p, int x, int y)
{
	if (x < 2 || y < 2 || x >= p.w - 2 || y >= p.h - 2) return false;
	static const int ring[8][2] = {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0}, {-2, 2}, {0, 2}, {2, 2}};
	bool stands_out = false;
	for (int c = 0; c < 3; c++) {
		int v[8];
		for (int k = 0; k < 8; k++) v[k] = p.at(x + ring[k][0], y + ring[k][1])[c];
		std::nth_element(v, v + 4, v + 8);
		if (v[4] >= 48) return false;
		stands_out = stands_out || p.at(x, y)[c] > v[4] + 24;
	}
	return stands_out;
}

// The lights of a night picture, compared in tiles of 32 x 32 pixels: of the pixels that are
// lights in either picture, the largest share in one tile (of those with 8 or more) where some
// channel differs by more than 24. A few lights matter among many panel pixels: a light missing,
// added or moved shows in its tile however small a share of the whole picture it is.
inline double worst_light_share(const rgb_picture& ref, const rgb_picture& got)
{
	if (ref.w != got.w || ref.h != got.h) return 1.0;
	const int T = 32;
	double worst = 0.0;
	for (int ty = 0; ty < ref.h; ty += T)
		for (int tx = 0; tx < ref.w; tx += T) {
			int lit = 0, off = 0;
			for (int y = ty; y < std::min(ty + T, ref.h); y++)
				for (int x = tx; x < std::min(tx + T, ref.w); x++) {
					if (!is_light(ref, x, y) && !is_light(got, x, y)) continue;
					lit++;
					for (int c = 0, done = 0; c < 3 && !done; c++)
						if (std::abs((int)ref.at(x, y)[c] - (int)got.at(x, y)[c]) > 24) off++, done = 1;
				}
			if (lit >= 8) worst = std::max(worst, (double)off / lit);
		}
	return worst;
}

// Whether a drawn picture matches its reference: at most 1 % of the pixels differ, the mean
// difference stays under 3 levels, and at night no tile loses, gains or moves a quarter of its
// lights.
inline bool pictures_match(const rgb_picture& ref, const rgb_picture& got, bool night)
{
	if (ref.w != got.w || ref.h != got.h) return false;
	picture_difference d = compare_pictures(ref, got);
	if (d.share > 0.01 || d.mean >= 3.0) return false;
	return !night || worst_light_share(ref, got) <= 0.25;
}
