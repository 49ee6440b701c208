// Looks at an image file before a load, so that a caller with a stand-in can refuse an image
// that the loader would stop the program over; and writes the scratch image as a PNG.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BITMAP_read.h"
#include "platform/sys_files.h"

namespace {

std::string lower_of(std::string s)
{
	for (char& c : s)
		if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
	return s;
}

// The first n bytes of a file (fewer when it is shorter); empty when it cannot be read.
std::vector<unsigned char> head_of(const std::string& native, size_t n, long long* size)
{
	std::vector<unsigned char> b;
	*size = 0;
	if (SYS_PathKind(native) != 1) return b;
	std::ifstream f(native, std::ios::binary | std::ios::ate);
	if (!f) return b;
	*size = (long long)f.tellg();
	f.seekg(0);
	b.resize(n);
	f.read((char*)b.data(), (std::streamsize)n);
	b.resize((size_t)f.gcount());
	return b;
}

uint32_t le(const std::vector<unsigned char>& b, size_t at, int w)
{
	uint32_t v = 0;
	for (int k = w - 1; k >= 0; k--) v = (v << 8) | (at + (size_t)k < b.size() ? b[at + (size_t)k] : 0);
	return v;
}

uint32_t be(const std::vector<unsigned char>& b, size_t at)
{
	uint32_t v = 0;
	for (int k = 0; k < 4; k++) v = (v << 8) | (at + (size_t)k < b.size() ? b[at + (size_t)k] : 0);
	return v;
}

int side_ok(long long v)
{
	return v >= 1 && v <= 1024;
}

// A PNG the reader takes: its signature, a header chunk and a size of 1 to 1024 each way.
int png_usable(const std::vector<unsigned char>& b)
{
	static const unsigned char sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
	if (b.size() < 33) return 0;
	for (int k = 0; k < 8; k++)
		if (b[(size_t)k] != sig[k]) return 0;
	if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return 0;
	return side_ok(be(b, 16)) && side_ok(be(b, 20));
}

// An uncompressed 24-bit bitmap of 1 to 1024 pixels each way, with all its rows present.
int bmp_usable(const std::vector<unsigned char>& b, long long size)
{
	if (le(b, 0, 2) != 0x4D42) return 0;
	long long w = (int32_t)le(b, 18, 4), h = (int32_t)le(b, 22, 4);
	if (!side_ok(w) || !side_ok(h)) return 0;
	if (le(b, 28, 2) != 24 || le(b, 30, 4) != 0) return 0;
	long long stride = (w * 3 + 3) & ~3LL;
	return size >= 54 + stride * h;
}

}  // namespace

// The path of an image without its extension, as the loader finds it ("" for none).
static string image_stem(const string& hard_path)
{
	string path = hard_path;
	if (lower_of(hard_path.substr(0, app_path.size())) != lower_of(app_path)) path = bmp_path + hard_path;
	if (path.size() <= 4) return "";
	return path.substr(0, path.size() - 4);
}

int OGL_image_probe(const string& hard_path)
{
	string stem = image_stem(hard_path);
	if (stem.empty()) return IMG_NONE;
	long long size = 0;
	std::vector<unsigned char> b = head_of(SYS_ResolvePath(stem + ".png"), 64, &size);
	if (size >= 8) return png_usable(b) ? IMG_PNG : IMG_BAD;
	b = head_of(SYS_ResolvePath(stem + ".bmp"), 64, &size);
	if (size <= 0) return IMG_NONE;
	return bmp_usable(b, size) ? IMG_BMP : IMG_BAD;
}

int OGL_image_loads(const string& hard_path)
{
	int kind = OGL_image_probe(hard_path);
	if (kind != IMG_PNG) return kind == IMG_BMP;
	// A PNG's header can be sound and its pixel data broken: only a whole decode tells.
	file_bytes file = BMP_read_file(SYS_ResolvePath(image_stem(hard_path) + ".png"));
	if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return 0;
	png_reader r;
	int w = 0, h = 0;
	size_t rowbytes = 0;
	if (PNG_begin(&r, file, &w, &h) != PNG_STEP_OK || w < 1 || h < 1 || w > 1024 || h > 1024) return 0;
	if (PNG_setup(&r, 4, &rowbytes) != PNG_STEP_OK || rowbytes != (size_t)w * 4) return 0;
	std::vector<unsigned char> pixels(rowbytes * (size_t)h);
	std::vector<unsigned char*> rows((size_t)h);
	for (int y = 0; y < h; y++) rows[(size_t)y] = pixels.data() + rowbytes * (size_t)y;
	return PNG_rows(&r, rows.data()) == PNG_STEP_OK;
}

// libpng's output on a stream: a failed write shows in the stream's state.
static void png_to_stream(png_structp png, png_bytep data, png_size_t n)
{
	static_cast<std::ofstream*>(png_get_io_ptr(png))->write((const char*)data, (std::streamsize)n);
}

static void png_flush_stream(png_structp) {}

int OGL_make_png(string path, int dx, int dy)
{
	if (dx < 1 || dy < 1 || dx > 1024 || dy > 1024) return 0;
	OGL_init_scratch();
	// Written beside and put in place only when whole: a picture cut short keeps the old one.
	const string sys = SYS_ResolvePath(path);
	std::ofstream f;
	if (!kept_open(f, sys)) return 0;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	if (!png || !info || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, info ? &info : nullptr);
		f.setstate(std::ios::badbit);
		kept_close(f, sys, 0);
		return 0;
	}
	png_set_write_fn(png, &f, png_to_stream, png_flush_stream);
	png_set_IHDR(png, info, (png_uint_32)dx, (png_uint_32)dy, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	for (int y = dy - 1; y >= 0; y--) png_write_row(png, (png_const_bytep)(scratch_array + (size_t)y * dx * 3));
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return kept_close(f, sys, 0);  // the caller tells a failure
}
