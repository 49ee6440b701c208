// Texture upload: level 0 and the box-filtered reduced levels, with wrap, filters and
// anisotropy chosen from the texture id, and the colour bleed of transparent pixels.
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

static int in_range(int v, int lo, int hi)
{
	return v >= lo && v <= hi;
}

// Upload alerts name the image module as their source, as the loader's own alerts do.
#define BITMAP_alert(c1, c2, c3, c4) __MACIBM_alert(0, (c1), (c2), (c3), (c4), 17, "HL_BITMAP", __LINE__)

static int alert_path(const char* l1, const string& path)
{
	BITMAP_alert(l1, path, "", "");
	return 0;
}

static int size_ok(int v, const string& path)
{
	if (v >= 1 && v <= 1024) return 1;
	return alert_path("Trying to create a texture either less than 1 or greater than 1024!", path);
}

// Halving as an integer and as a float together shows whether the size is a power of two.
static int is_pow2(float size)
{
	int n = (int)size;
	float f = (float)n;
	while (n > 1) {
		n /= 2;
		f *= 0.5f;
	}
	return fabsf(f - (float)n) <= 0.0001f;
}

static int bytes_of(int rgb_type)
{
	return rgb_type == GL_ALPHA ? 1 : (rgb_type == GL_RGB ? 3 : 4);
}

static int args_ok(const string& path, int index, int filter_type, int rgb_type)
{
	if (!in_range(index, 0, TEX_ID_MAX))
		return alert_path("Trying to bind too low or high a texture index!", path);
	if (!in_range(filter_type, -113, -107)) return alert_path("Trying to bind an invalid filter type!", path);
	if (!in_range(rgb_type, GL_ALPHA, GL_RGBA)) return alert_path("Trying to bind an invalid RGB type!", path);
	return 1;
}

int OGL_tex_repeats(int id)
{
	static const int runs[][2] = {{0, 48},    {50, 175},  {196, 198}, {203, 206}, {208, 211},
	                              {216, 217}, {219, 220}, {223, 223}, {251, 376}, {378, 378},
	                              {380, 385}, {400, 410}, {421, 423}, {477, 477}, {500, 999}};
	for (const auto& r : runs)
		if (in_range(id, r[0], r[1])) return 1;
	return 0;
}

float OGL_tex_aniso(int id)
{
	if (!in_range(id, 50, 176) && !in_range(id, 364, 376)) return 1.0f;
	return ren.iso_cap > 0.0f && ren.iso_cap < ren.max_iso ? ren.iso_cap : ren.max_iso;
}

void OGL_tex_filters(int id, int filter_type, int* min_filter, int* mag_filter)
{
	if (id == 468 || id == 470 || id == 471) {
		*min_filter = *mag_filter = GL_NEAREST;
	} else if (id == 480) {
		*min_filter = *mag_filter = mnw.xy_scale > 1.01f ? GL_LINEAR : GL_NEAREST;
	} else if (filter_type == -108 || filter_type == -111 || filter_type == -112 || filter_type == -113) {
		*min_filter = GL_LINEAR_MIPMAP_LINEAR;
		*mag_filter = GL_LINEAR;
	} else {
		*min_filter = *mag_filter = GL_LINEAR;
	}
}

// Adds (sign +1) or removes (-1) the opaque pixels of row y to the column sums: colour and
// count of each column.
static void bleed_column_sums(const unsigned char* rgba, int w, int y, int sign, int* col)
{
	const unsigned char* row = rgba + (size_t)y * w * 4;
	for (int x = 0; x < w; x++) {
		const unsigned char* q = row + (size_t)x * 4;
		if (q[3] == 0) continue;
		int* c = col + (size_t)x * 4;
		c[0] += sign * q[0];
		c[1] += sign * q[1];
		c[2] += sign * q[2];
		c[3] += sign;
	}
}

// Only opaque pixels give colour and only clear ones take it, so each clear pixel's mean over
// its 5 x 5 block is found from running sums: five rows down the columns, then five columns
// along the row.
void OGL_bleed(unsigned char* rgba, int w, int h)
{
	if (w < 1 || h < 1) return;
	std::vector<int> col((size_t)w * 4, 0);
	for (int y = 0; y < 2 && y < h; y++) bleed_column_sums(rgba, w, y, 1, col.data());
	for (int j = 0; j < h; j++) {
		if (j + 2 < h) bleed_column_sums(rgba, w, j + 2, 1, col.data());
		if (j - 3 >= 0) bleed_column_sums(rgba, w, j - 3, -1, col.data());
		unsigned char* row = rgba + (size_t)j * w * 4;
		int win[4] = {0, 0, 0, 0};  // the columns x - 2 .. x + 2 of the block
		for (int x = 0; x < 2 && x < w; x++)
			for (int c = 0; c < 4; c++) win[c] += col[(size_t)x * 4 + c];
		for (int i = 0; i < w; i++) {
			if (i + 2 < w)
				for (int c = 0; c < 4; c++) win[c] += col[(size_t)(i + 2) * 4 + c];
			if (i - 3 >= 0)
				for (int c = 0; c < 4; c++) win[c] -= col[(size_t)(i - 3) * 4 + c];
			unsigned char* p = row + (size_t)i * 4;
			if (p[3] != 0 || win[3] == 0) continue;
			for (int c = 0; c < 3; c++) p[c] = (unsigned char)(win[c] / win[3]);
		}
	}
}

void OGL_box_reduce(unsigned char* a, int w, int h, int bytes, int* nw, int* nh)
{
	int W = w / 2, H = h / 2;
	W = W < 1 ? 1 : (W > 1024 ? 1024 : W);
	H = H < 1 ? 1 : (H > 1024 ? 1024 : H);
	// Each new pixel lies at or before the first pixel it reads, so the pass runs in place.
	for (int j = 0; j < H; j++) {
		int j0 = 2 * j < h ? 2 * j : h - 1, j1 = 2 * j + 1 < h ? 2 * j + 1 : h - 1;
		for (int i = 0; i < W; i++) {
			int i0 = 2 * i < w ? 2 * i : w - 1, i1 = 2 * i + 1 < w ? 2 * i + 1 : w - 1;
			for (int c = 0; c < bytes; c++) {
				int s = a[((size_t)j0 * w + i0) * bytes + c] + a[((size_t)j0 * w + i1) * bytes + c] +
				        a[((size_t)j1 * w + i0) * bytes + c] + a[((size_t)j1 * w + i1) * bytes + c];
				a[((size_t)j * W + i) * bytes + c] = (unsigned char)(0.25f * (float)s);
			}
		}
	}
	*nw = W;
	*nh = H;
}

void (*OGL_upload_hook)(const string& path, int index, int dx, int dy);

static unsigned tex_stamps[TEX_ID_MAX + 1];
static unsigned last_stamp;

unsigned OGL_tex_stamp(int index) { return in_range(index, 0, TEX_ID_MAX) ? tex_stamps[index] : 0u; }

void OGL_load_tex(string path, int index, int reduction, int filter_type, int rgb_type,
                  unsigned char* array)
{
	if (!in_range(index, 0, TEX_ID_MAX)) {
		alert_path("Trying to bind too low or high a texture index!", path);
		return;
	}
	float fx = ren.tex_dx_tot[index], fy = ren.tex_dy_tot[index];
	if (!is_pow2(fx) || !is_pow2(fy)) {
		BITMAP_alert("OGL_load_tex: Trying to read a texture that is not a power of 2!", path, "", "");
		return;
	}
	int X = (int)fx, Y = (int)fy;
	int bytes = bytes_of(rgb_type);
	if (!args_ok(path, index, filter_type, rgb_type) || !size_ok(X, path) || !size_ok(Y, path)) return;
	if (!array) return;
	if (OGL_upload_hook && reduction == 0) OGL_upload_hook(path, index, X, Y);

	// Transparent edges would filter towards black without the bleed.
	if (bytes == 4 && index != 480 && !in_range(index, 180, 190)) OGL_bleed(array, X, Y);

	if (reduction == 0) ren.tex_vram[index] = 0;
	ren.tex_vram[index] += X * Y * bytes;
	// Without a context (headless loads) the picture is decoded and sized but not uploaded.
	if (!SYS_HasGLContext()) return;

	OGL_setstate(1, 1, 3, 4, 9, 11);
	OGL_bind(index, 0);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	glTexImage2D(GL_TEXTURE_2D, reduction, rgb_type, X, Y, 0, (GLenum)rgb_type, GL_UNSIGNED_BYTE, array);
	if (reduction == 0) tex_stamps[index] = ++last_stamp;

	GLint wrap = OGL_tex_repeats(index) ? GL_REPEAT : (tex_clamp_avail ? GL_CLAMP_TO_EDGE : GL_CLAMP);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
	if (ren.max_iso >= 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, OGL_tex_aniso(index));
	int min_f, mag_f;
	OGL_tex_filters(index, filter_type, &min_f, &mag_f);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_f);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_f);
}

void OGL_mini_me(string path, int index, int filter_type, int rgb_type, unsigned char* array)
{
	if (!args_ok(path, index, filter_type, rgb_type)) return;
	float save_x = ren.tex_dx_tot[index], save_y = ren.tex_dy_tot[index];
	int X = (int)save_x, Y = (int)save_y;
	if (!size_ok(X, path) || !size_ok(Y, path) || !array) return;
	int bytes = bytes_of(rgb_type);
	int level = 0;
	while (X > 1 || Y > 1) {
		level++;
		int nX, nY;
		OGL_box_reduce(array, X, Y, bytes, &nX, &nY);
		ren.tex_dx_tot[index] = (float)nX;
		ren.tex_dy_tot[index] = (float)nY;
		OGL_load_tex(path, index, level, filter_type, rgb_type, array);
		X = nX;
		Y = nY;
	}
	ren.tex_dx_tot[index] = save_x;
	ren.tex_dy_tot[index] = save_y;
}
