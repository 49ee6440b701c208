// Sky and light colour tables.
#include "render/sky_colors.h"

#include <cstring>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"

static const char* const earth_sky[5] = {
    "skycolors:Earth:sky_colors_earth_clean.bmp", "skycolors:Earth:sky_colors_earth_misty.bmp",
    "skycolors:Earth:sky_colors_earth_foggy.bmp", "skycolors:Earth:sky_colors_earth_hialt.bmp",
    "skycolors:Earth:sky_colors_earth_ocast.bmp"};
static const char* const earth_light[5] = {
    "skycolors:Earth:light_colors_earth_clean.bmp", "skycolors:Earth:light_colors_earth_misty.bmp",
    "skycolors:Earth:light_colors_earth_foggy.bmp", "skycolors:Earth:light_colors_earth_hialt.bmp",
    "skycolors:Earth:light_colors_earth_ocast.bmp"};

void sky_color_paths(int planet, int w, char const** sky, char const** light)
{
	*sky = *light = "";
	if (w < 0 || w > 4) return;
	if (planet == 0) {
		*sky = earth_sky[w];
		*light = earth_light[w];
	} else if (planet == 1) {
		// Mars has a clean and a high-altitude sky; the other states look like the clean one.
		*sky = w == 3 ? "skycolors:Mars:sky_colors_mars_hialt.bmp" : "skycolors:Mars:sky_colors_mars_clean.bmp";
		*light = w == 3 ? "skycolors:Mars:light_colors_mars_hialt.bmp" : "skycolors:Mars:light_colors_mars_clean.bmp";
	}
}

// Reads one bitmap at full size into the scratch image; 1 when it is there and covers at least
// width x height pixels. The size records of the id used for the read are put back afterwards.
static int read_full(const char* path, int width, int height)
{
	if (!path[0]) return 0;
	const int id = 481;
	float sv[4] = {ren.tex_dx_vis[id], ren.tex_dy_vis[id], ren.tex_dx_tot[id], ren.tex_dy_tot[id]};
	int vram = ren.tex_vram[id];
	int got = OGL_texbmp(BMP_KIND_FULL, id, -107, path);
	int w = (int)ren.tex_dx_vis[id], h = (int)ren.tex_dy_vis[id];
	ren.tex_dx_vis[id] = sv[0], ren.tex_dy_vis[id] = sv[1], ren.tex_dx_tot[id] = sv[2], ren.tex_dy_tot[id] = sv[3];
	ren.tex_vram[id] = vram;
	return got == 1 && w >= width && h >= height;
}

static void notice(const char* path)
{
	if (xer.is_open()) xer << "Sky colours: could not read " << path << " in full; the previous colours stay.\n";
}

// Pixel (column c, row r counted from the bottom) of the full-size scratch image: 4 bytes a
// pixel in rows of 1024.
static const unsigned char* px(int c, int r) { return scratch_array + ((size_t)r * 1024 + c) * 4; }

void init_sky_colors()
{
	static const int light_col[7] = {3, 8, 13, 18, 23, 28, 33};
	float(*tables[7])[512][3] = {ren.raw_sun_amb, ren.raw_sun_dir, ren.raw_sun_rgb, ren.raw_mon_rgb,
	                             ren.raw_wat_rgb, ren.raw_cld_drk, ren.raw_cld_lgt};
	OGL_init_scratch();
	for (int w = 0; w < 5; w++) {
		const char *sky, *light;
		sky_color_paths(env.planet, w, &sky, &light);
		if (read_full(sky, 64, 256)) {
			for (int f = 0; f < 16; f++)
				for (int c = 0; c < 64; c++)
					for (int r = 0; r < 16; r++) memcpy(ren.raw_sky_256[w][f][c][r], px(c, f * 16 + r), 3);
		} else {
			notice(sky);
		}
		if (read_full(light, 34, 512)) {
			for (int k = 0; k < 7; k++)
				for (int t = 0; t < 512; t++)
					for (int ch = 0; ch < 3; ch++) tables[k][w][t][ch] = px(light_col[k], t)[ch] / 255.0f;
		} else {
			notice(light);
		}
	}
}

// The shared curve: the morning rises over [0, top], the afternoon falls over [top, 2 top + 1),
// both meeting at the day blend top + 0.5.
static void time_curve(int* lo, int* hi, float* w_lo, float* w_hi, float elevation, float k, float top)
{
	float p;
	if (mnw.locl_time / 3600.0f < 12.0f) {
		p = fltlim((elevation + 10.0f) * k, 0.0f, top + 0.99f);
		if (p >= top + 0.5f) p = top + 0.5f;
	} else {
		p = fltlim((6.0f - elevation) * k + top, top, 2.0f * top + 0.99f);
		if (p <= top + 0.5f) p = top + 0.5f;
	}
	if (p != p) p = top + 0.5f;
	*lo = (int)p;
	*hi = *lo + 1;
	*w_lo = (float)*hi - p;
	*w_hi = p - (float)*lo;
}

void get_time_pixels(int* lo, int* hi, float* w_lo, float* w_hi, float elevation)
{
	time_curve(lo, hi, w_lo, w_hi, elevation, 255.99f / 16.0f, 255.0f);
}

void get_time_frames(int* lo, int* hi, float* w_lo, float* w_hi, float elevation)
{
	time_curve(lo, hi, w_lo, w_hi, elevation, 7.99f / 16.0f, 7.0f);
}

static void shift3(float* c, float dr, float dg, float db)
{
	c[0] = fltlim(c[0] + dr, 0.0f, 1.0f);
	c[1] = fltlim(c[1] + dg, 0.0f, 1.0f);
	c[2] = fltlim(c[2] + db, 0.0f, 1.0f);
}

void inc_colors(float dr, float dg, float db, int all)
{
	float L = 7.0f * con.nmtomtrs;
	float d = L == 0.0f ? 0.5f : fltlim(1.0f - atm.vis_sky / L, 0.0f, 1.0f);
	shift3(ren.lgt_amb, dr, dg, db);
	shift3(ren.lgt_dir, dr, dg, db);
	if (all) shift3(ren.sun_rgb, dr, dg, db);
	if (all) shift3(ren.mon_rgb, dr, dg, db);
	shift3(ren.wat_rgb, dr, dg, db);
	if (all) shift3(ren.cld_drk, dr, dg, db);
	if (all) shift3(ren.cld_lgt, dr, dg, db);
	shift3(ren.fog_rgb, dr * d, dg * d, db * d);
	float s[3] = {dr * d, dg * d, db * d};
	for (int r = 0; r < 16; r++)
		for (int c = 0; c < 64; c++)
			for (int ch = 0; ch < 3; ch++) {
				float v = fltlim(ren.sky_256[r][c][ch] / 255.0f + s[ch], 0.0f, 1.0f);
				ren.sky_256[r][c][ch] = (unsigned char)(255.0f * v);
			}
}
