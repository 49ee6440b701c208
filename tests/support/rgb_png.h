// RGB pictures of the drawing tests, kept as PNG files (reference pictures and shots for review).
#pragma once
#include <png.h>

#include <string>
#include <vector>

struct rgb_picture {
	int w = 0, h = 0;
	std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel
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
