// Writes the interface atlas "interface.png", the plain "blank.bmp" and the start picture
// "intro.bmp" into the given folder.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/HL_BMPFILE.h"
#include "tools/interface_art/atlas_art.h"

// RGBA rows bottom-up in memory, written top row first as PNG stores them. The gAMA chunk
// says the pixels are already display values, so the loader leaves them as drawn.
static bool write_png(const std::string& path, const unsigned char* rgba, int w, int h)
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
	png_write_info(png, info);
	for (int y = h - 1; y >= 0; y--) png_write_row(png, (png_const_bytep)(rgba + (size_t)y * w * 4));
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return fclose(f) == 0;
}

int main(int argc, char** argv)
{
	if (argc != 2) {
		fprintf(stderr, "usage: %s <bitmap folder>\n", argv[0]);
		return 2;
	}
	std::string dir = argv[1];
	if (!dir.empty() && dir.back() != '/') dir += '/';

	std::vector<unsigned char> atlas((size_t)ATLAS_SIZE * ATLAS_SIZE * 4);
	ATLAS_draw(atlas.data());
	if (!write_png(dir + "interface.png", atlas.data(), ATLAS_SIZE, ATLAS_SIZE)) return 1;

	std::vector<unsigned char> blank(16 * 16 * 3, 255);
	if (!BMP_write_rgb(dir + "blank.bmp", blank.data(), 16, 16)) return 1;

	std::vector<unsigned char> intro((size_t)1024 * 1024 * 3);
	ATLAS_draw_intro(intro.data());
	if (!BMP_write_rgb(dir + "intro.bmp", intro.data(), 1024, 1024)) return 1;
	return 0;
}
