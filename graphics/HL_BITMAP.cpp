// Image files into the scratch image: the PNG reader (libpng), the BMP reader and writer,
// sizing for textures, compositing onto the panel picture.
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BMPFILE.h"
#include "graphics/HL_BITMAP_read.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_DISPLAY.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

#define SCRATCH_RAW_BYTES 4194319  // 1024 x 1024 x 4 plus room to align to 16 bytes
#define SCRATCH_BYTES_USED (1024 * 1024 * 4)
#define IMAGE_FILE_MAX (128 * 1024 * 1024)  // larger files are no pictures of ours

static unsigned char scratch_array_raw[SCRATCH_RAW_BYTES];
static unsigned char scratch_temp_raw[SCRATCH_RAW_BYTES];
unsigned char* scratch_array_temp;

static unsigned char* align16(unsigned char* p)
{
	return (unsigned char*)(((uintptr_t)p + 15) & ~(uintptr_t)15);
}

void OGL_init_scratch()
{
	if (!scratch_array) scratch_array = align16(scratch_array_raw);
	if (!scratch_array_temp) scratch_array_temp = align16(scratch_temp_raw);
}

// ---- Argument checks: each raises its alert and answers 0 when the value is refused --------

static int fail(const char* l1, const string& l2, const string& l3, const string& l4)
{
	MACIBM_alert(0, l1, l2, l3, l4, 17);
	return 0;
}

// A file that cannot be used (damaged, another format, too large) is input from outside, such
// as a custom scenery package's texture: told with a notice and not loaded; the program goes
// on with the slot left as it was.
static int refuse(const char* l1, const string& l2, const string& l3, const string& l4)
{
	MACIBM_alert(0, l1, l2, l3, l4, 16);
	return -1;
}

// The sizes are the image file's own: one out of range is the file's fault, told as one.
static int check_dx(int v, const string& path)
{
	if (v >= 1 && v <= 1024) return 1;
	refuse("Trying to create a texture either less than 1 or greater than 1024!", path, "", "");
	return 0;
}

static int check_dy(int v, const string& path)
{
	return check_dx(v, path);
}

static int check_type(int v, const string& path)
{
	if (v >= -104 && v <= -100) return 1;
	return fail("Trying to creata an invalid texture type!", path, "", "");
}

static int check_index(int v, const string& path)
{
	if (v >= 0 && v <= TEX_ID_MAX) return 1;
	return fail("Trying to bind too low or high a texture index!", path, "", "");
}

static int check_filter_type(int v, const string& path)
{
	if (v >= -113 && v <= -107) return 1;
	return fail("Trying to bind an invalid filter type!", path, "", "");
}

static int check_bytes(int v, const string& path)
{
	if (v >= 1 && v <= 4) return 1;
	return fail("Trying to bind too low or high a number of bytes!", path, "", "");
}


// ---- Files ------------------------------------------------------------------------------

string BMP_with_ext(const string& path, const char* ext)
{
	string p = path.size() > 4 ? path.substr(0, path.size() - 4) + ext : path;
	return SYS_ResolvePath(p);
}

void BMP_read_file_into(const string& native, file_bytes* data)
{
	data->clear();
	if (SYS_PathKind(native) != 1) return;
	std::ifstream f(native, std::ios::binary | std::ios::ate);
	if (!f) return;
	std::streamoff n = f.tellg();
	if (n <= 0 || n > IMAGE_FILE_MAX) return;
	data->resize((size_t)n);
	f.seekg(0);
	if (!f.read((char*)data->data(), n)) data->clear();
}

file_bytes BMP_read_file(const string& native)
{
	file_bytes data;
	BMP_read_file_into(native, &data);
	return data;
}

// ---- Sizing -----------------------------------------------------------------------------

static int in_range(int v, int lo, int hi)
{
	return v >= lo && v <= hi;
}

static int pow2_at_least(int v)
{
	int p = 1;
	while (p < v && p < 1024) p *= 2;
	return p;
}

static int max_texture_size()
{
	if (!SYS_HasGLContext()) return 1024;
	GLint m = 0;
	glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m);
	return m > 0 ? m : 1024;
}

// Texture-resolution reduction by id and the preference.
static float texture_scale(int index, int width, int height)
{
	static const float by_res[5] = {1.0f / 16.0f, 1.0f / 8.0f, 1.0f / 4.0f, 1.0f / 2.0f, 1.0f};
	float scale = 1.0f;
	if (in_range(mnw.tex_res, 0, 4)) {
		scale = by_res[mnw.tex_res];
		if (in_range(index, 0, 177) || index == 386 || index == 387 || index >= 1000) scale *= 0.5f;
	}
	if (in_range(index, 203, 206) && scale < 1.0f) scale *= 2.0f;
	if (in_range(index, 428, 467)) scale *= 0.5f;
	if (index == 178 || index == 216 || in_range(index, 228, 250) || in_range(index, 468, 476) ||
	    in_range(index, 495, 498) || in_range(index, 7942, 9141))
		scale = 1.0f;
	if (scale < 1.0f / (float)width) scale = 1.0f / (float)width;
	if (scale < 1.0f / (float)height) scale = 1.0f / (float)height;
	if (scale > 1.0f) scale = 1.0f;
	int limit = max_texture_size();
	while ((float)width * scale > (float)limit || (float)height * scale > (float)limit) scale *= 0.5f;
	return scale;
}

static int terrain_shape_ok(int width, int height)
{
	for (int k = 1; k <= 512; k *= 2)
		if (width == height * k) return 1;
	return 0;
}

float get_scale(string path, int index, int type, int* dx, int* dy, int* os_x, int* os_y,
                int* full_width)
{
	int width = *dx, height = *dy;
	if (!check_index(index, path) || !check_type(type, path) || !check_dx(width, path) ||
	    !check_dy(height, path))
		return 0.0f;
	float scale = 1.0f;
	*full_width = 1024;
	int for_texture = (type == -100 || type == -101);
	// The companion programs load every picture at its own size: no reduction, no size limit
	// halving, no terrain shape rule, instrument pictures at the origin.
	int companion = app_kind != APP_VOLARIN;
	if (for_texture) {
		*full_width = width;
		if (!companion) scale = texture_scale(index, width, height);
		if (!companion && (in_range(index, 0, 48) || in_range(index, 7000, 7700)) && !terrain_shape_ok(width, height)) {
			fail("Wrong size terrain texture!",
			     "Texture must be power of 2 high, and some integer multipe (including 1) of that "
			     "wide. 1024 is the maximum dimension in either direction.",
			     path, "");
			return 0.0f;
		}
	}
	if (type == -103) {
		int slot = index - 7942;
		if (!in_range(slot, 0, 299)) {
			fail("Bad instrument index!", "", "", path);
			return 0.0f;
		}
		*os_x = *os_y = 0;
	}
	if (type == -103 && !companion) {
		int slot = index - 7942;
		// The picture is centred on the slot's point of the user's aircraft panel; a size read
		// from a file that could not place a picture leaves it at full size.
		float size = veh[0].ins_size[slot], cx = veh[0].ins_x[slot], cy = veh[0].ins_y[slot];
		if (!(size > 0.0f) || size > 1024.0f) size = 1.0f;
		if (!std::isfinite(cx) || !std::isfinite(cy)) cx = cy = 0.0f;
		cx = cx < -4096.0f ? -4096.0f : (cx > 4096.0f ? 4096.0f : cx);
		cy = cy < -4096.0f ? -4096.0f : (cy > 4096.0f ? 4096.0f : cy);
		scale = size;
		*os_x = (int)(cx - (float)width * scale * 0.5f);
		*os_y = (int)(cy - (float)height * scale * 0.5f);
	}
	if (for_texture) {
		*full_width = (int)((float)*full_width * scale);
		if (!check_dx(*full_width, path)) return 0.0f;
	}
	int w = (int)((float)width * scale), h = (int)((float)height * scale);
	if (!check_dx(w, path) || !check_dy(h, path)) return 0.0f;
	*dx = w;
	*dy = h;
	ren.tex_dx_vis[index] = ren.tex_dx_tot[index] = (float)w;
	ren.tex_dy_vis[index] = ren.tex_dy_tot[index] = (float)h;
	if (for_texture) {
		*full_width = pow2_at_least(w);
		ren.tex_dx_tot[index] = (float)*full_width;
		ren.tex_dy_tot[index] = (float)pow2_at_least(h);
	}
	return scale;
}

// Copies the staging image (row length src_w, src_bytes a pixel) into the scratch image at the
// scaled size, nearest neighbour; bytes of each pixel are the first of the staging pixel.
static void resample_into_scratch(int dx, int dy, float iscale, int src_w, int src_h, int src_bytes,
                                  int bytes, int full_width)
{
	for (int j = 0; j < dy; j++) {
		int sj = (int)((float)j * iscale);
		if (sj > src_h - 1) sj = src_h - 1;
		for (int i = 0; i < dx; i++) {
			int si = (int)((float)i * iscale);
			if (si > src_w - 1) si = src_w - 1;
			const unsigned char* s = scratch_array_temp + ((size_t)sj * src_w + si) * src_bytes;
			unsigned char* d = scratch_array + ((size_t)j * full_width + i) * bytes;
			memcpy(d, s, (size_t)bytes);
		}
	}
}

// Lays the staging image (row length 1024, RGBA) over the scratch image at (os_x, os_y).
static void composite_into_scratch(int dx, int dy, float iscale, int os_x, int os_y)
{
	auto clamp = [](int v) { return v < 0 ? 0 : (v > 1023 ? 1023 : v); };
	for (int j = 0; j < dy; j++) {
		for (int i = 0; i < dx; i++) {
			const unsigned char* s =
			    scratch_array_temp + ((size_t)clamp((int)(j * iscale)) * 1024 + clamp((int)(i * iscale))) * 4;
			unsigned char* d = scratch_array + ((size_t)clamp(os_y + j) * 1024 + clamp(os_x + i)) * 4;
			float a = s[3] / 255.0f;
			if (a > 0.0f)
				for (int c = 0; c < 3; c++) d[c] = (unsigned char)(s[c] * a + d[c] * (1.0f - a));
			int sum = s[3] + d[3];
			d[3] = (unsigned char)(sum > 255 ? 255 : sum);
		}
	}
}

// ---- PNG --------------------------------------------------------------------------------

static void png_buffered_read_func(png_structp png, png_bytep data, png_size_t length)
{
	png_reader* r = (png_reader*)png_get_io_ptr(png);
	if ((size_t)(r->end - r->pos) < length) {
		png_error(png, "PNG Read Error, overran end of buffer!");
		return;
	}
	memcpy(data, r->pos, length);
	r->pos += length;
}

// libpng errors come back to the recovery point of the step; the caller raises the alert.
static void my_error(png_structp png, png_const_charp msg)
{
	png_reader* r = (png_reader*)png_get_error_ptr(png);
	snprintf(r->error, sizeof r->error, "%s", msg ? msg : "");
	png_longjmp(png, 1);
}

static void my_warning(png_structp, png_const_charp) {}

png_reader::~png_reader()
{
	png_structp p = (png_structp)png;
	png_infop i = (png_infop)info;
	if (p) png_destroy_read_struct(&p, i ? &i : nullptr, nullptr);
}

// Transforms that make every decoded pixel carry the wanted channel count.
static void set_png_transforms(png_structp png, png_infop info, int channels)
{
	int color = png_get_color_type(png, info);
	int depth = png_get_bit_depth(png, info);
	int has_trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
	double file_gamma = 1.0 / 1.8;
	if (png_get_valid(png, info, PNG_INFO_gAMA)) png_get_gAMA(png, info, &file_gamma);
	png_set_gamma(png, 2.2, file_gamma);
	if ((color == PNG_COLOR_TYPE_PALETTE && depth <= 8) || (color == PNG_COLOR_TYPE_GRAY && depth < 8) ||
	    has_trns)
		png_set_expand(png);
	png_set_strip_16(png);
	png_set_packing(png);
	if (color == PNG_COLOR_TYPE_GRAY || color == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
	int has_alpha = (color & PNG_COLOR_MASK_ALPHA) || has_trns;
	if (channels == 4 && !has_alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
	if (channels == 3 && has_alpha) png_set_strip_alpha(png);
	png_read_update_info(png, info);
}

int PNG_begin(png_reader* r, const file_bytes& file, int* width, int* height)
{
	png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, r, my_error, my_warning);
	if (!png) return PNG_NO_STRUCT;
	r->png = png;
	png_infop info = png_create_info_struct(png);
	if (!info) return PNG_NO_INFO;
	r->info = info;
	r->pos = file.data();
	r->end = file.data() + file.size();
	r->error[0] = 0;
	if (setjmp(png_jmpbuf(png))) return PNG_STEP_FAILED;
	png_set_interlace_handling(png);
	png_set_read_fn(png, r, png_buffered_read_func);
	png_set_sig_bytes(png, 8);
	r->pos += 8;
	png_set_chunk_malloc_max(png, 16 * 1024 * 1024);
	png_read_info(png, info);
	*width = (int)png_get_image_width(png, info);
	*height = (int)png_get_image_height(png, info);
	return PNG_STEP_OK;
}

int PNG_setup(png_reader* r, int channels, size_t* rowbytes)
{
	png_structp png = (png_structp)r->png;
	png_infop info = (png_infop)r->info;
	if (setjmp(png_jmpbuf(png))) return PNG_STEP_FAILED;
	set_png_transforms(png, info, channels);
	*rowbytes = png_get_rowbytes(png, info);
	return PNG_STEP_OK;
}

int PNG_rows(png_reader* r, unsigned char** rows)
{
	png_structp png = (png_structp)r->png;
	if (setjmp(png_jmpbuf(png))) return PNG_STEP_FAILED;
	png_read_image(png, rows);
	return PNG_STEP_OK;
}

// The alert of a failed decode step, as the loader has always raised it.
static int refuse_png_step(int code, const png_reader& r, const string& native)
{
	if (code == PNG_NO_STRUCT) return refuse("PING-FILE ERROR!", "!png_ptr", native, "");
	if (code == PNG_NO_INFO) return refuse("PING-FILE ERROR!", "!info_ptr", native, "");
	if (!r.error[0]) return refuse("PING-FILE ERROR!", "setjmp(png_ptr->jmpbuf", native, "");
	return refuse("PNG error!", r.error, "", "");
}

// Before an uploaded picture's rows land in the scratch image: clears what the upload reads
// and the rows do not cover (the columns right of each row and the rows above, up to the
// texture's power-of-two size). Clearing all 4 MB for every picture was most of an
// aircraft's load time; the upload and its reductions read no further.
static void clear_around_rows(int width, int height, int fw, int channels, int index)
{
	size_t row_bytes = (size_t)fw * channels, used = (size_t)width * channels;
	size_t rows = (size_t)std::max<float>(ren.tex_dy_tot[index], (float)height);
	if (row_bytes * rows > SCRATCH_BYTES_USED) rows = SCRATCH_BYTES_USED / row_bytes;
	if (used < row_bytes)
		for (int y = 0; y < height; y++) memset(scratch_array + y * row_bytes + used, 0, row_bytes - used);
	if (rows > (size_t)height) memset(scratch_array + height * row_bytes, 0, (rows - height) * row_bytes);
}

// The loader with the files of a job decoded ahead (null: it reads them itself). A job whose
// decode failed is decoded again here from the bytes already read, for the alert.
static int png_into_scratch(const string& path, int index, int type, int bytes, int* full_width,
                            bmp_prefetch_job* job)
{
	if (!check_index(index, path) || !check_type(type, path) || !check_bytes(bytes, path)) return -1;
	OGL_init_scratch();
	string native = job ? job->png_native : BMP_with_ext(path, ".png");
	file_bytes own;
	if (!job) own = BMP_read_file(native);
	const file_bytes& file = job ? job->png_file : own;
	if (file.size() < 8) return 0;
	if (png_sig_cmp(file.data(), 0, 8) != 0)
		return refuse("PING-FILE ERROR!", "is_png=!png_sig_cmp(png_io_buf,0,8)", native, "");

	// One byte a pixel keeps the red channel, as the BMP reader does.
	int channels = bytes == 1 ? 3 : bytes;
	int width = 0, height = 0;
	png_reader r;
	const unsigned char* decoded = job && job->png_decoded ? job->pixels.data() : nullptr;
	if (decoded) {
		width = job->width;
		height = job->height;
	} else {
		int step = PNG_begin(&r, file, &width, &height);
		if (step != PNG_STEP_OK) return refuse_png_step(step, r, native);
		if (!check_dx(width, native) || !check_dy(height, native)) return -1;
		size_t rowbytes = 0;
		step = PNG_setup(&r, channels, &rowbytes);
		if (step != PNG_STEP_OK) return refuse_png_step(step, r, native);
		if (rowbytes != (size_t)width * channels)
			return refuse("PNG error!", "Unexpected pixel layout after conversion.", "", native);
	}

	int dx = width, dy = height, os_x = 0, os_y = 0, fw = 0;
	float scale = get_scale(native, index, type, &dx, &dy, &os_x, &os_y, &fw);
	if (scale <= 0.0f) return -1;
	*full_width = fw;

	int composite = (type == -103 || type == -104);
	int staged = composite || scale != 1.0f || channels != bytes;
	unsigned char* base = staged ? scratch_array_temp : scratch_array;
	int row_len = composite ? 1024 : (staged ? width : fw);
	// The staging image is read back only where the rows land, except by the compositing,
	// whose rounding may reach one row or column past the picture.
	if (composite)
		memset(scratch_temp_raw, 0, sizeof scratch_temp_raw);
	else if (!staged && type == -100)
		clear_around_rows(width, height, fw, channels, index);
	else if (!staged)
		memset(scratch_array_raw, 0, sizeof scratch_array_raw);
	std::vector<unsigned char*> rows((size_t)height);
	for (int y = 0; y < height; y++) rows[(size_t)y] = base + (size_t)(height - 1 - y) * row_len * channels;
	if (decoded) {
		size_t row_bytes = (size_t)width * channels;
		for (int y = 0; y < height; y++) memcpy(rows[(size_t)y], decoded + (size_t)y * row_bytes, row_bytes);
	} else {
		int step = PNG_rows(&r, rows.data());
		if (step != PNG_STEP_OK) return refuse_png_step(step, r, native);
	}

	float iscale = 1.0f / scale;
	if (composite)
		composite_into_scratch(dx, dy, iscale, os_x, os_y);
	else if (staged)
		resample_into_scratch(dx, dy, iscale, width, height, channels, bytes, fw);
	return 1;
}

int load_png_into_scratch(string path, int index, int type, int bytes, int* full_width)
{
	return png_into_scratch(path, index, type, bytes, full_width, nullptr);
}

// ---- BMP --------------------------------------------------------------------------------

// Little-endian fields; a field past the end of the file reads as 0.
static uint32_t le_field(const file_bytes& f, size_t at, int width)
{
	if (at + (size_t)width > f.size()) return 0;
	uint32_t v = 0;
	for (int k = width - 1; k >= 0; k--) v = (v << 8) | f[at + (size_t)k];
	return v;
}

static int is_magenta(const unsigned char* bgr)
{
	return bgr[2] == 255 && bgr[1] == 0 && bgr[0] == 255;
}

// Alpha from the colour once the pixels are in place (4-byte pixels only).
static void derive_bmp_alpha(int index, int filter_type, int dx, int dy, int full_width)
{
	int magenta = filter_type == -109 || filter_type == -111 || in_range(index, 424, 467) ||
	              in_range(index, 7701, 7941);
	int mean = !magenta && (filter_type == -110 || filter_type == -112);
	if (!magenta && !mean) return;
	for (int j = 0; j < dy; j++)
		for (int i = 0; i < dx; i++) {
			unsigned char* p = scratch_array + ((size_t)j * full_width + i) * 4;
			if (magenta)
				p[3] = (p[0] == 255 && p[1] == 0 && p[2] == 255) ? 0 : 255;
			else
				p[3] = (unsigned char)((p[0] + p[1] + p[2]) / 3);
		}
}

static int bmp_into_scratch(const string& path, int index, int type, int bytes, int filter_type,
                            int* full_width, bmp_prefetch_job* job)
{
	if (!check_index(index, path) || !check_type(type, path) || !check_bytes(bytes, path) ||
	    !check_filter_type(filter_type, path))
		return -1;
	OGL_init_scratch();
	string native = job ? job->bmp_native : BMP_with_ext(path, ".bmp");
	file_bytes own;
	if (!job) own = BMP_read_file(native);
	const file_bytes& f = job ? job->bmp_file : own;
	if (f.empty()) return 0;

	if (le_field(f, 0, 2) != 0x4D42)
		return refuse("Trying to read a texture bitmap that is not a bitmap", "", "", native);
	int width = (int32_t)le_field(f, 18, 4);
	int height = (int32_t)le_field(f, 22, 4);
	if (width > 1024) return refuse("Bitmap too wide! (max is 1024)", "", "", native);
	if (height > 1024) return refuse("Bitmap too tall! (max is 1024)", "", "", native);
	if (le_field(f, 28, 2) != 24)
		return refuse("Wrong bitmap color depth for texture!", "We need 24-bit color.", "", native);
	if (le_field(f, 30, 4) != 0) return refuse("Bitmap is compressed!", "", "", native);
	if (!check_dx(width, native) || !check_dy(height, native)) return -1;
	size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
	if (f.size() < 54 + stride * (size_t)height)
		return refuse("Bitmap file is cut short!", "", "", native);

	int dx = width, dy = height, os_x = 0, os_y = 0, fw = 0;
	float scale = get_scale(native, index, type, &dx, &dy, &os_x, &os_y, &fw);
	if (scale <= 0.0f) return -1;
	*full_width = fw;
	float iscale = 1.0f / scale;
	int composite = (type == -103 || type == -104);
	// The source column of each picture column is the same on every row.
	std::vector<int> src_col((size_t)dx);
	for (int i = 0; i < dx; i++) {
		int si = (int)((float)i * iscale);
		src_col[(size_t)i] = si > width - 1 ? width - 1 : si;
	}
	for (int j = 0; j < dy; j++) {
		int sj = (int)((float)j * iscale);
		if (sj > height - 1) sj = height - 1;
		const unsigned char* src_row = f.data() + 54 + stride * (size_t)sj;
		long long row_at = (long long)(os_y + j) * fw + os_x;
		// A row wholly inside the scratch image is written without the per-pixel checks.
		bool inside = row_at * bytes >= 0 && (row_at + dx) * bytes <= SCRATCH_BYTES_USED;
		if (!composite && inside && (bytes == 3 || bytes == 4)) {
			unsigned char* d = scratch_array + row_at * bytes;
			for (int i = 0; i < dx; i++, d += bytes) {
				const unsigned char* s = src_row + (size_t)src_col[(size_t)i] * 3;
				d[0] = win_gamma[s[2]];
				d[1] = win_gamma[s[1]];
				d[2] = win_gamma[s[0]];
				if (bytes == 4) d[3] = 255;
			}
			continue;
		}
		for (int i = 0; i < dx; i++) {
			const unsigned char* s = src_row + (size_t)src_col[(size_t)i] * 3;
			if (composite && is_magenta(s)) continue;
			long long at = (row_at + i) * bytes;
			if (at < 0 || at + bytes > SCRATCH_BYTES_USED) continue;
			unsigned char px[4] = {win_gamma[s[2]], win_gamma[s[1]], win_gamma[s[0]], 255};
			memcpy(scratch_array + at, px, (size_t)bytes);
		}
	}
	if (bytes == 4) derive_bmp_alpha(index, filter_type, dx, dy, fw);
	return 1;
}

int load_bmp_into_scratch(string path, int index, int type, int bytes, int filter_type,
                          int* full_width)
{
	return bmp_into_scratch(path, index, type, bytes, filter_type, full_width, nullptr);
}

// ---- Entry point ------------------------------------------------------------------------

static string lower(string s)
{
	for (char& c : s)
		if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
	return s;
}

int OGL_load_shows_progress(int type, int index)
{
	if (type != -100) return 0;
	switch (app_kind) {
	case APP_VOLARIN: return index % 8 == 0;
	case APP_CRAFTFORGE: return index % 5 == 0;
	case APP_TERRAFORGE: return index % 4 == 0;
	default: return 1;  // Prepdesk and Wingshaper load few pictures: show each one
	}
}

int OGL_texbmp_file(const string& hard_path, int type, int filter_type, string* path, int* bytes)
{
	if (checklen(hard_path.c_str()) >= 500 || checklen(app_path.c_str()) >= 500) return 0;
	*path = hard_path;
	if (lower(hard_path.substr(0, app_path.size())) != lower(app_path)) *path = bmp_path + hard_path;
	*bytes = 3;
	if ((type >= -104 && type <= -102) || (filter_type >= -112 && filter_type <= -109)) *bytes = 4;
	if (filter_type == -113) *bytes = 1;
	return 1;
}

int OGL_texbmp(int type, int index, int filter_type, string hard_path)
{
	string path;
	int bytes = 3;
	if (!OGL_texbmp_file(hard_path, type, filter_type, &path, &bytes)) return 0;
	int is_full = path == hard_path;
	if (OGL_load_shows_progress(type, index)) {
		string name = hard_path;
		if (is_full) name = hard_path.size() >= bmp_path.size() ? hard_path.substr(bmp_path.size()) : "";
		MACIBM_showinit("Loading bitmap " + name + ".");
	}
	int rgb_type = bytes == 4 ? GL_RGBA : (bytes == 1 ? GL_ALPHA : GL_RGB);

	// The files may have been read and decoded ahead; the job is freed on every way out.
	std::unique_ptr<bmp_prefetch_job, void (*)(bmp_prefetch_job*)> job(BMP_prefetch_take(path, bytes),
	                                                                  BMP_prefetch_release);
	int full_width = 1024;
	int got = png_into_scratch(path, index, type, bytes, &full_width, job.get());
	if (got == 0) got = bmp_into_scratch(path, index, type, bytes, filter_type, &full_width, job.get());
	job.reset();
	if (got != 1) return 0;
	if (type == -100) {
		OGL_load_tex(path, index, 0, filter_type, rgb_type, scratch_array);
		if (filter_type == -108 || filter_type == -111 || filter_type == -112 || filter_type == -113)
			OGL_mini_me(path, index, filter_type, rgb_type, scratch_array);
	}
	return 1;
}

// ---- BMP writer -------------------------------------------------------------------------

void OGL_make_bmp(string path, int dx, int dy)
{
	if (dx < 1 || dy < 1 || (long long)dx * dy * 3 > SCRATCH_BYTES_USED) return;
	OGL_init_scratch();
	BMP_write_rgb(SYS_ResolvePath(path), scratch_array, dx, dy);
}
