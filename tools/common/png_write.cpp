// The generators' PNG writer.
#include "tools/common/png_write.h"

#include <png.h>

#include <cstdio>

// RGBA rows bottom-up in memory, written top row first as PNG stores them, unfiltered. The gAMA chunk
// says the pixels are already display values, so the loader leaves them as drawn.
bool TOOL_write_png(const std::string& path, const unsigned char* rgba, int w, int h, int level)
{
	FILE* f = fopen(path.c_str(), "wb");
	if (!f) return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	if (!png || !info || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		fclose(f);
		return false;
	}
	png_init_io(png, f);
	png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_set_gAMA(png, info, 1.0 / 2.2);
	if (level >= 0 && level <= 9) png_set_compression_level(png, level);
	// Rows stored unfiltered decode about twice as fast as adaptively filtered ones, and the
	// drawn pictures, noise or flat colour, come out no larger for it.
	png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
	png_write_info(png, info);
	for (int y = h - 1; y >= 0; y--) png_write_row(png, (png_const_bytep)(rgba + (size_t)y * w * 4));
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return fclose(f) == 0;
}
