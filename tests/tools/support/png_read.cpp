// Reading the generated PNGs in the tool tests.
#include "tests/tools/support/png_read.h"

#include <png.h>

#include <cstdio>

#include "framework/hl_types.h"

// Loads a PNG of any colour type through libpng as 8-bit RGBA with the bottom row first, and
// builds the path of an installed instrument picture for the tests to load.
bool TT_read_png(const std::string& path, TT_image& im)
{
	FILE* f = fopen(path.c_str(), "rb");
	if (!f) return false;
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	// libpng reports errors by jumping back here, so a damaged file ends in cleanup and false.
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_read_struct(&png, &info, nullptr);
		fclose(f);
		return false;
	}
	png_init_io(png, f);
	png_read_info(png, info);
	png_set_expand(png);
	png_set_strip_16(png);
	int ct = png_get_color_type(png, info);
	if (ct == PNG_COLOR_TYPE_GRAY || ct == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
	if (!(ct & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 255, PNG_FILLER_AFTER);
	png_read_update_info(png, info);
	im.w = (int)png_get_image_width(png, info);
	im.h = (int)png_get_image_height(png, info);
	im.px.resize((size_t)im.w * im.h * 4);
	std::vector<png_bytep> rows((size_t)im.h);
	// Flips the picture: with 4 rows, file row 0 lands in memory row 3.
	for (int y = 0; y < im.h; y++) rows[(size_t)y] = &im.px[(size_t)(im.h - 1 - y) * im.w * 4];
	png_read_image(png, rows.data());
	png_destroy_read_struct(&png, &info, nullptr);
	fclose(f);
	return true;
}

std::string TT_installed_layer(int kind, int layer)
{
	std::string p = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	for (char c : ins_path[kind]) p += c == ':' ? '/' : c;
	// Layers put their number before the extension: x.png becomes x-2.png.
	return layer ? p.substr(0, p.size() - 4) + "-" + std::to_string(layer) + ".png" : p;
}
