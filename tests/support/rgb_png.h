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
