/*
 * Shared fixtures for the graphics tests: alerts caught in a list, image files made from raw
 * bytes, and drawing globals put into a known state. An alert reaches the list through the test
 * hook, so a test must install the hook before the code it watches runs; both state functions
 * below do this and then empty the list. The PNG writer goes through libpng, while the BMP bytes
 * are laid out by hand and returned in memory.
 */
#include <unistd.h>
#include "tests/graphics/support/gfx_support.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "tests/support/temp_folders.h"

static std::vector<seen_alert> alerts;

// The source name is cut at its last dot, so "a.cpp" is kept as "a"; a name whose only dot comes
// first stays whole.
static void hook(int, const string lines[4], int type, const char* file, int line)
{
	seen_alert a;
	for (int i = 0; i < 4; i++) a.lines[i] = lines[i];
	a.type = type;
	a.source = file ? file : "";
	a.line = line;
	size_t dot = a.source.rfind('.');
	if (dot != string::npos && dot > 0) a.source.erase(dot);
	alerts.push_back(a);
}

void GFXT_capture_alerts()
{
	ALERT_SetTestHook(hook);
}

void GFXT_reset_alerts()
{
	alerts.clear();
}

// This is the live list, not a copy: a later alert or a reset can invalidate a reference held to
// one of its elements.
const std::vector<seen_alert>& GFXT_alerts()
{
	return alerts;
}

std::string GFXT_temp_folder(const char* name)
{
	std::filesystem::path p = vl_test::make_temp_folder("vl_gfx_" + std::string(name));
	return p.string() + "/";
}

void GFXT_fill_gamma()
{
	// The ends stay at 0 and 255 while the middle is lifted: 128 becomes 145.
	for (int i = 0; i < 256; i++) win_gamma[i] = (unsigned char)(pow(i / 255.0, 9.0 / 11.0) * 255.0 + 0.5);
}

bool GFXT_write_png(const std::string& path, const png_fixture& f)
{
	FILE* fp = fopen(path.c_str(), "wb");
	if (!fp) return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	// libpng reports an error by jumping back here, so a failure in any png call below ends in
	// this cleanup and false.
	if (setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		fclose(fp);
		return false;
	}
	png_init_io(png, fp);
	png_set_IHDR(png, info, f.width, f.height, f.bit_depth, f.color_type, f.interlace,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	if (!f.palette.empty()) png_set_PLTE(png, info, (png_const_colorp)f.palette.data(), (int)f.palette.size() / 3);
	if (!f.trns.empty()) {
		if (f.color_type == PNG_COLOR_TYPE_PALETTE) {
			png_set_tRNS(png, info, f.trns.data(), (int)f.trns.size(), nullptr);
		} else {
			// Without a palette, trns holds 16-bit samples, high byte first: two bytes for grey,
			// six for RGB. Bytes 1, 2 give 258.
			png_color_16 key{};
			key.gray = key.red = (png_uint_16)(f.trns[0] << 8 | f.trns[1]);
			if (f.trns.size() >= 6) {
				key.green = (png_uint_16)(f.trns[2] << 8 | f.trns[3]);
				key.blue = (png_uint_16)(f.trns[4] << 8 | f.trns[5]);
			}
			png_set_tRNS(png, info, nullptr, 0, &key);
		}
	}
	if (f.gamma > 0) png_set_gAMA(png, info, f.gamma);
	png_write_info(png, info);
	// The row length comes from the data itself, so the data must be whole, unpadded rows: 24
	// bytes at height 2 give 12 a row.
	size_t row = f.data.size() / (size_t)f.height;
	std::vector<png_bytep> rows((size_t)f.height);
	for (int y = 0; y < f.height; y++) rows[(size_t)y] = (png_bytep)f.data.data() + row * (size_t)y;
	png_write_image(png, rows.data());
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	fclose(fp);
	return true;
}

std::vector<unsigned char> GFXT_read_bytes(const std::string& path)
{
	std::ifstream f(path, std::ios::binary);
	return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void GFXT_write_bytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
	std::ofstream f(path, std::ios::binary | std::ios::trunc);
	f.write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

std::vector<unsigned char> GFXT_bmp_bytes(int width, int height, const std::vector<unsigned char>& rgb)
{
	std::vector<unsigned char> b;
	auto le = [&b](unsigned v, int n) {
		for (int k = 0; k < n; k++) b.push_back((unsigned char)(v >> (8 * k)));
	};
	// BMP rows are padded to a multiple of 4 bytes: width 3 needs 9 and takes 12.
	unsigned stride = ((unsigned)width * 3 + 3) & ~3u;
	le(0x4D42, 2), le(54 + stride * height, 4), le(0, 4), le(54, 4), le(40, 4);
	le((unsigned)width, 4), le((unsigned)height, 4), le(1, 2), le(24, 2);
	for (int k = 0; k < 6; k++) le(0, 4);
	// A positive BMP height means the bottom row comes first, so the first row of rgb is the foot
	// of the picture.
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			const unsigned char* p = &rgb[3 * ((size_t)y * width + x)];
			b.push_back(p[2]), b.push_back(p[1]), b.push_back(p[0]);
		}
		for (unsigned k = (unsigned)width * 3; k < stride; k++) b.push_back(0);
	}
	return b;
}

std::string GFXT_reset_drawing_state(const char* folder)
{
	GFXT_capture_alerts();
	GFXT_reset_alerts();
	GFXT_fill_gamma();
	OGL_init_scratch();
	OGL_init_colors();
	// 360 has its own entry, so a full turn needs no wrapping.
	for (int i = 0; i <= 360; i++) {
		lookup_sin[i] = (float)sin(i * M_PI / 180.0);
		lookup_cos[i] = (float)cos(i * M_PI / 180.0);
	}
	ren.current_alpha = 1.0f;
	ren.night_vision_on = 0;
	r_manual_lighting = g_manual_lighting = b_manual_lighting = 1.0f;
	mnw.tex_res = 4;
	mnw.top_win = 0;
	mnw.win_x = mnw.win_y = 0;
	bmp_path = std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/";
	// Only the folder's name is returned; app_path is left for the caller to set.
	return GFXT_temp_folder(folder);
}

void GFXT_window_1024x768()
{
	mnw.xy_scale = 1.0f;
	mnw.x_off = mnw.y_off = 0;
	mnw.x1_pix = 0, mnw.y1_pix = 0, mnw.x2_pix = 1024, mnw.y2_pix = 768;
	mnw.x_res_now = 1024, mnw.y_res_now = 768;
	mnw.col_res_now = 32;
	mnw.set_res_now = 0;
}

std::string GFXT_image_loader_state(const char* folder)
{
	GFXT_capture_alerts();
	GFXT_reset_alerts();
	GFXT_fill_gamma();
	OGL_init_scratch();
	mnw.tex_res = 3;
	std::string dir = GFXT_temp_folder(folder);
	// Both paths lead to the temporary folder, so bitmaps are looked for among the test's own
	// files, not the installed ones.
	app_path = dir;
	bmp_path = dir;
	return dir;
}
