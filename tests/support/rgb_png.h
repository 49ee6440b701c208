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
