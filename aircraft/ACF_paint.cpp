// The texture stages of the aircraft build. Every image passes through the one scratch image,
// one at a time.
#include "aircraft/ACF_paint.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "aircraft/ACF_parts.h"
#include "aircraft/IO_ACF.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BMPFILE.h"
#include "platform/sys_files.h"
#include "platform/sys_gl.h"
#include "aircraft/ACF_geo.h"

#define PRESENT 6  // the part is there and has not come off

// ---------------------------------------------------------------- names

void PTEX_names(int p, plane_tex_names* n)
{
	const veh_struct& v = veh[p];
	string base(v.path, strnlen(v.path, sizeof v.path));
	if (base.size() > 4) base.resize(base.size() - 4);
	n->paint1_path = base + "_paint.bmp";
	n->paint1_pathLIT = base + "_paint_LIT.bmp";
	n->paint2_path = base + "_paint2.bmp";
	n->paint2_pathLIT = base + "_paint2_LIT.bmp";
	n->panel_test_nearest_path = base + "_test_nearest.bmp";
	n->panel_test_nearest_path_LIT = base + "_test_nearest_LIT.bmp";
	n->panel_test_linear_path = base + "_test_linear.bmp";
	n->panel_test_linear_path_LIT = base + "_test_linear_LIT.bmp";
	n->panel_blend_linear_path = base + "_blend_linear.bmp";
	n->panel_compass_rose_path = base + "_compass_rose.bmp";
	n->panel_HSI_rose_path = base + "_HSI_rose.bmp";
	n->prop_path = base + "_prop.bmp";
}

// ---------------------------------------------------------------- template drawing

int PTEX_in_template(int w, int en)
{
	if (w == 0)
		return en == 9 || en == 11 || en == 13 || en == 15 || en == 17 || en == 18 || en == 19 ||
		       en == 28 || en == 36 || en == 44 || en == 45 || en == 46 || (en >= 53 && en <= 66);
	return (en >= 20 && en <= 27) || (en >= 47 && en <= 52);
}

static void put_grey(unsigned char* rgb, int idim, int jdim, int i, int j, int grey)
{
	if (i < 0 || i >= idim || j < 0 || j >= jdim) return;
	unsigned char* px = rgb + ((size_t)j * idim + i) * 3;
	px[0] = px[1] = px[2] = (unsigned char)grey;
}

// Which of the five hinged surfaces (aileron 1 and 2, elevator, rudder, flap) element s carries,
// as bits.
static int surfaces_of(int p, int en, int s)
{
	const veh_struct& v = veh[p];
	return (v.ail1[en][s] ? 1 : 0) | (v.ail2[en][s] ? 2 : 0) | (v.elev[en][s] ? 4 : 0) |
	       (v.rudd[en][s] ? 8 : 0) | (v.flap[en][s] ? 16 : 0);
}

// Rows map to elements by equal shares of the rectangle's height.
static int element_of_row(int y, int j1, int j2, int els)
{
	int e = j1 == j2 ? els / 2 : (int)((float)els * (float)(y - j1) / (float)(j2 - j1));
	return intlim(e, 0, els - 1);
}

static void draw_foil(int p, int en, int modes, unsigned char* rgb, int idim, int jdim)
{
	const veh_struct& v = veh[p];
	int els = intlim(v.els[en], 0, 10);
	if (els < 1) return;
	float s1, s2, t1, t2;
	plane_paint_rect(en, &s1, &s2, &t1, &t2);
	int i1 = (int)s1, i2 = (int)s2, j1 = (int)t1, j2 = (int)t2;
	int is_new = modes & PTEX_NEW, is_touch = modes & PTEX_TOUCH;
	for (int j = j1; j <= j2; j++) {
		int s = element_of_row(j, j1, j2, els);
		int s_prev = element_of_row(j - 1, j1, j2, els), s_next = element_of_row(j + 1, j1, j2, els);
		const float(*lo)[2] = v.st[en][2 * s];
		const float(*hi)[2] = v.st[en][2 * s + 1];
		float j_lo_rib = (float)(int)((float)jdim * lo[0][1]);
		float j_hi_rib = (float)(int)((float)jdim * hi[0][1]);
		float fj = (float)j;
		int i_le = (int)(interp(j_lo_rib, lo[0][0], j_hi_rib, hi[0][0], fj, 1) * (float)idim);
		int i_hl = (int)(interp(j_lo_rib, lo[5][0], j_hi_rib, hi[5][0], fj, 1) * (float)idim);
		int i_te = (int)(interp(j_lo_rib, lo[6][0], j_hi_rib, hi[6][0], fj, 1) * (float)idim);
		int here = surfaces_of(p, en, s);
		int ends = 0;
		if (s_prev != s || s_next != s)
			ends = here & ~(surfaces_of(p, en, s_prev) & surfaces_of(p, en, s_next));
		for (int i = i1; i <= i2; i++) {
			int grey = -1;
			int inside = i >= i_le - 1 && i <= i_te + 1;
			if (is_new && inside) grey = 255;
			if (is_touch && !inside) grey = 100;
			if (is_new && here && i >= i_hl + 1 && i <= i_te + 1) grey = 200;
			if (here && i == i_hl) grey = 0;
			if (ends && i >= i_hl && i <= i_te + 1) grey = 0;
			if (grey >= 0) put_grey(rgb, idim, jdim, i, j, grey);
		}
	}
}

static void draw_body_pass(int p, int en, int modes, unsigned char* rgb, int idim, int jdim, int j_os)
{
	const veh_struct& v = veh[p];
	float s1, s2, t1, t2;
	plane_paint_rect(en, &s1, &s2, &t1, &t2);
	int j1 = (int)t1, j2 = (int)t2;
	int sdim = f_body_s_DIM(p, en, 0), rsem = f_body_r_DIM(en, 0) / 2;
	int is_new = modes & PTEX_NEW, is_touch = modes & PTEX_TOUCH;
	float fi = (float)idim, fj = (float)jdim;
	for (int s = 0; s <= sdim - 2; s++)
		for (int r = 0; r <= rsem - 2; r++) {
			int border = (r == 0 || r == rsem - 2) ? 1 : 0;
			const float(*a)[2] = v.st[en][s];
			const float(*b)[2] = v.st[en][s + 1];
			int ilo = (int)(fi * a[0][0]), ihi = (int)(fi * b[0][0]);
			for (int i = ilo; i <= ihi; i++) {
				float x = (float)i;
				int jhi = (int)(interp(fi * a[r][0], fj * a[r][1], fi * b[r][0], fj * b[r][1], x, 1) - (float)border);
				int jlo = (int)(interp(fi * a[r + 1][0], fj * a[r + 1][1], fi * b[r + 1][0], fj * b[r + 1][1], x, 1) +
				                (float)border);
				for (int j = j1; j <= j2; j++) {
					int grey = -1;
					if (is_new && j >= jlo && j <= jhi) grey = 255;
					if (is_touch && r == 0 && j > jhi) grey = 100;
					if (is_touch && r == rsem - 2 && j < jlo) grey = 100;
					if (grey < 0) continue;
					if (is_new && (j == jlo || j == jhi || i == ilo || i == ihi)) grey = 220;
					put_grey(rgb, idim, jdim, i, j + j_os, grey);
				}
			}
		}
}

void PTEX_draw_part(int p, int en, int modes, unsigned char* rgb, int idim, int jdim)
{
	if (p < 0 || p >= ACF_MAX || en < 8 || en > 66) return;
	if (en <= 43) {
		draw_foil(p, en, modes, rgb, idim, jdim);
		return;
	}
	// The shifted pass lays the outline where the other half of the section is mapped.
	if (en == 44) draw_body_pass(p, en, modes, rgb, idim, jdim, -252);
	if (en >= 53 && en <= 60) draw_body_pass(p, en, modes, rgb, idim, jdim, -126);
	draw_body_pass(p, en, modes, rgb, idim, jdim, 0);
}

// ---------------------------------------------------------------- notices

// The file the image loader reads for an aircraft's image path: its PNG form when that holds
// at least a signature's 8 bytes, else its bitmap form, whatever extension the path names.
static string read_form(const string& path)
{
	if (path.size() <= 4) return path;
	const string stem = path.substr(0, path.size() - 4);
	std::error_code ec;
	const auto png_size = std::filesystem::file_size(SYS_ResolvePath(stem + ".png"), ec);
	return stem + (!ec && png_size >= 8 ? ".png" : ".bmp");
}

// An image that is there but cannot be used is reported once a run, naming the file.
static void report_unusable(const string& path)
{
	static std::set<string> reported;
	if (!reported.insert(path).second) return;
	MACIBM_alert(0, "This aircraft image cannot be used and is replaced:", path,
	             "Images must be uncompressed 24-bit bitmaps or PNGs of at most 1024 pixels.", "", 16);
}

// The kind of an aircraft's own image; IMG_BAD also for a PNG whose header passes but whose
// pixels do not decode, which the loader would stop the program over. A bad one is reported
// under the file that was read.
static int own_image_kind(const string& path)
{
	int kind = OGL_image_probe(path);
	if (kind == IMG_PNG && !OGL_image_loads(path)) kind = IMG_BAD;
	if (kind == IMG_BAD) report_unusable(read_form(path));
	return kind;
}

int PTEX_load_own(const string& path, int index, int filter_type)
{
	int kind = own_image_kind(path);
	if (kind == IMG_NONE || kind == IMG_BAD) return 0;
	return OGL_texbmp(-100, index, filter_type, path);
}

// A legacy panel image is read at fixed texel rectangles: one whose sides are not powers of
// two would be padded and its art read in the wrong places, so it is refused with a notice.
static int load_legacy_own(const string& path, int index, int filter_type)
{
	if (!PTEX_load_own(path, index, filter_type)) return 0;
	if (ren.tex_dx_vis[index] == ren.tex_dx_tot[index] && ren.tex_dy_vis[index] == ren.tex_dy_tot[index]) return 1;
	static std::set<string> reported;
	const string read = read_form(path);
	if (reported.insert(read).second)
		MACIBM_alert(0, "This legacy panel image cannot be used and is replaced:", read,
		             "Its width and height must be powers of two.", "", 16);
	return 0;
}

// ---------------------------------------------------------------- templates

static const int tmpl_jdim[2] = {1024, 256};

// The paint of template w as loaded for the template stage: its kind (IMG_...) and, when it
// was read, its pixels in the scratch image.
static int read_paint(int w, int p, const string& path)
{
	int kind = own_image_kind(path);
	if (kind == IMG_BAD || kind == IMG_NONE) return kind;
	return OGL_texbmp(-100, (w == 0 ? 424 : 426) + 4 * p, -107, path) ? kind : IMG_NONE;
}

// Both sizes are checked before anything is written, so a wrong second paint leaves the first
// untouched. A paint of another size is told, naming its file, and the touch-up is skipped.
static int sizes_ok(int p, const plane_tex_names& n)
{
	static const char* const msg[2] = {"Aircraft-1 texture not 1024x1024!", "Aircraft-2 texture not 1024x 256!"};
	for (int w = 0; w < 2; w++) {
		int index = (w == 0 ? 424 : 426) + 4 * p;
		int kind = read_paint(w, p, w == 0 ? n.paint1_path : n.paint2_path);
		if (kind != IMG_PNG && kind != IMG_BMP) continue;
		if ((int)ren.tex_dx_tot[index] != 1024 || (int)ren.tex_dy_tot[index] != tmpl_jdim[w]) {
			MACIBM_alert(0, msg[w], "It must be!", read_form(w == 0 ? n.paint1_path : n.paint2_path),
			             "The paint is left as it is: nothing was touched up.", 16);
			return 0;
		}
	}
	return 1;
}

void PTEX_templates(int p, int dump_start, int touch_up, const plane_tex_names& n)
{
	if (!dump_start && !touch_up) return;
	if (touch_up && !sizes_ok(p, n)) return;
	int modes = (dump_start ? PTEX_NEW : 0) | (touch_up ? PTEX_TOUCH : 0);
	for (int w = 0; w < 2; w++) {
		string path = w == 0 ? n.paint1_path : n.paint2_path;
		int kind = read_paint(w, p, path);
		int exists = kind != IMG_NONE;
		// A paint that cannot be read is never overwritten by a touch-up.
		if (kind == IMG_BAD && !dump_start) continue;
		if (dump_start && exists) path += "new";
		int idim = 1024, jdim = tmpl_jdim[w];
		int keep_paint = touch_up && (kind == IMG_PNG || kind == IMG_BMP);
		if (!keep_paint) memset(scratch_array, 100, (size_t)idim * jdim * 3);
		for (int en = 0; en <= 72; en++)
			if (PTEX_in_template(w, en) && have_this_part(p, en, PRESENT)) PTEX_draw_part(p, en, modes, scratch_array, idim, jdim);
		// A touch-up goes back in the form it was read: the loader prefers a PNG and would
		// never see a new bitmap beside it.
		int written;
		if (keep_paint && kind == IMG_PNG && !dump_start) {
			path = path.substr(0, path.size() - 4) + ".png";
			written = OGL_make_png(path, idim, jdim);
		} else {
			// Written beside and put in place only when whole: a paint cut short keeps the old one.
			const string sys = SYS_ResolvePath(path);
			std::ofstream o;
			written = kept_open(o, sys);
			if (written) {
				if (!BMP_put_rgb(o, scratch_array, idim, jdim)) o.setstate(std::ios::badbit);
				written = kept_close(o, sys, 0);
			}
		}
		if (!written) MACIBM_alert(0, "Could not write the paint template:", path, "", "", 16);
	}
}

// ---------------------------------------------------------------- loads

const char* const PTEX_legacy_stock[7] = {
    "legacy custom panels:panel_test_nearest.bmp", "legacy custom panels:panel_test_nearest_LIT.bmp",
    "legacy custom panels:panel_test_linear.bmp",  "legacy custom panels:panel_test_linear_LIT.bmp",
    "legacy custom panels:panel_blend_linear.bmp", "legacy custom panels:panel_compass_rose.bmp",
    "legacy custom panels:panel_HSI_rose.bmp"};
const int PTEX_legacy_stock_code[7] = {-109, -109, -109, -109, -110, -109, -109};

void PTEX_load(int p, const plane_tex_names& n)
{
	veh_struct& v = veh[p];
	int base = 424 + 4 * p;
	if (!PTEX_load_own(n.paint1_path, base, -110)) OGL_texbmp(-100, base, -110, "blank.bmp");
	if (!PTEX_load_own(n.paint2_path, base + 2, -110)) OGL_texbmp(-100, base + 2, -110, "blank.bmp");
	v.has_litemap_tex_1 = PTEX_load_own(n.paint1_pathLIT, base + 1, -110);
	v.has_litemap_tex_2 = PTEX_load_own(n.paint2_pathLIT, base + 3, -110);

	if (p == 0) {
		if (!PTEX_load_own(n.prop_path, 218, -110)) OGL_texbmp(-100, 218, -110, "world:overlays:prop_disc.bmp");
		const char* const* stock = PTEX_legacy_stock;
		const int* code = PTEX_legacy_stock_code;
		const string* own[7] = {&n.panel_test_nearest_path, &n.panel_test_nearest_path_LIT, &n.panel_test_linear_path,
		                        &n.panel_test_linear_path_LIT, &n.panel_blend_linear_path, &n.panel_compass_rose_path,
		                        &n.panel_HSI_rose_path};
		int got[7];
		for (int k = 0; k < 7; k++) got[k] = load_legacy_own(*own[k], 470 + k, code[k]);
		// A night image missing: the day image stands in.
		if (!got[1]) got[1] = load_legacy_own(n.panel_test_nearest_path, 471, -109);
		if (!got[3]) got[3] = load_legacy_own(n.panel_test_linear_path, 473, -109);
		int any = 0;
		for (int k = 0; k < 7; k++) any |= got[k] != 0;
		v.old_cus_layers = any;
		if (any)
			for (int k = 0; k < 7; k++)
				if (!got[k]) OGL_texbmp(-100, 470 + k, code[k], stock[k]);
	}

	for (int en = 0; en <= 23; en++) {
		if (!wpn_can_exist(p, en)) continue;
		string path;
		get_wpn_path(p, string(v.wpn_name[en], strnlen(v.wpn_name[en], sizeof v.wpn_name[en])), &path);
		if (path.size() > 4) path = path.substr(0, path.size() - 4) + ".bmp";
		int index = 7701 + 24 * p + en;
		if (path.empty() || !PTEX_load_own(path, index, -110)) OGL_texbmp(-100, index, -110, "blank.bmp");
	}
}

// ---------------------------------------------------------------- shadow

int PTEX_shadow_dim(int tex_res)
{
	switch (tex_res) {
	case 0: return 32;
	case 1: return 64;
	case 2: return 128;
	case 3: return 256;
	default: return 512;
	}
}

namespace {

struct shadow_frame {
	float size_x, size_z;
	int dim;
	float col(float x) const { return (x / size_x * 0.5f + 0.5f) * (float)dim; }
	float row(float z) const { return (0.5f - z / size_z * 0.5f) * (float)dim; }
};

void set_alpha(int dim, int i, int j)
{
	if (i < 0 || i >= dim || j < 0 || j >= dim) return;
	scratch_array[((size_t)j * dim + i) * 4 + 3] = 255;
}

void shadow_foil(int p, int en, int pass, shadow_frame& f)
{
	const veh_struct& v = veh[p];
	float xr = get_el_base_loc(p, en, 0.0f, 'X'), zr = get_el_base_loc(p, en, 0.0f, 'Z');
	float n = (float)v.els[en];
	float xt = get_el_base_loc(p, en, n, 'X'), zt = get_el_base_loc(p, en, n, 'Z');
	float zrLE = zr - 0.25f * v.Croot[en], zrTE = zr + 0.75f * v.Croot[en];
	float ztLE = zt - 0.25f * v.Ctip[en], ztTE = zt + 0.75f * v.Ctip[en];
	if (pass == 0) {
		f.size_x = fltmax2(fltmax2(fabsf(xt), fabsf(xr)), f.size_x);
		f.size_z = fltmax2(fltmax2(fabsf(ztLE), fabsf(zrLE)), f.size_z);
		f.size_z = fltmax2(fltmax2(fabsf(ztTE), fabsf(zrTE)), f.size_z);
		return;
	}
	int xr_t = (int)f.col(xr), xt_t = (int)f.col(xt);
	int zrLE_t = (int)f.row(zrLE), zrTE_t = (int)f.row(zrTE);
	int ztLE_t = (int)f.row(ztLE), ztTE_t = (int)f.row(ztTE);
	int lo = xr_t < xt_t ? xr_t : xt_t, hi = xr_t < xt_t ? xt_t : xr_t;
	for (int i = lo; i < hi; i++) {
		int zLE = (int)interp((float)xr_t, (float)zrLE_t, (float)xt_t, (float)ztLE_t, (float)i, 0);
		int zTE = (int)interp((float)xr_t, (float)zrTE_t, (float)xt_t, (float)ztTE_t, (float)i, 0);
		for (int j = zTE; j < zLE; j++) set_alpha(f.dim, i, j);
	}
}

void shadow_body(int p, int en, int pass, shadow_frame& f, float fuse_fudge)
{
	const veh_struct& v = veh[p];
	float sc = 0.0f, cc = 1.0f;
	if (en >= 53 && en <= 60) {
		sc = sinf(v.side_cant_init[en - 53] * con.degtorad);
		cc = cosf(v.side_cant_init[en - 53] * con.degtorad);
	}
	int sdim = f_body_s_DIM(p, en, 0), rdim = f_body_r_DIM(en, 0);
	for (int s = 0; s <= sdim - 2; s++)
		for (int r = 0; r < rdim; r++) {
			int sp1 = s + 1, rp1 = r == rdim - 1 ? 0 : r + 1;
			const int cs[4] = {s, sp1, sp1, s}, cr[4] = {r, r, rp1, rp1};
			float x[4], z[4], ci[4], cj[4];
			for (int k = 0; k < 4; k++) {
				float bx = v.body_X[en][cs[k]][cr[k]], bz = v.body_Z[en][cs[k]][cr[k]];
				x[k] = cc * bx + v.Xarm[en] - sc * bz;
				z[k] = cc * bz + v.Zarm[en] + sc * bx;
			}
			if (pass == 0) {
				for (int k = 0; k < 4; k++) {
					f.size_x = fltmax2(fabsf(x[k]), f.size_x);
					f.size_z = fltmax2(fabsf(z[k]), f.size_z);
				}
				continue;
			}
			for (int k = 0; k < 4; k++) {
				ci[k] = f.col(x[k]);
				cj[k] = f.row(z[k]);
			}
			auto same = [&](int a, int b) { return fabsf(ci[a] - ci[b]) < 0.0001f && fabsf(cj[a] - cj[b]) < 0.0001f; };
			// Corners 1 to 4 are entries 0 to 3; the edges are walked 1-4, 4-3, 3-2, 2-1.
			int coloc41 = same(3, 0), coloc34 = same(2, 3), coloc23 = same(1, 2), coloc12 = same(0, 1);
			int num_verts = 4 - coloc41 - coloc34 - coloc23 - coloc12;
			if (num_verts < 3) continue;
			int i1 = (int)fltmin2(fltmin2(ci[0], ci[1]), fltmin2(ci[2], ci[3]));
			int i2 = (int)fltmax2(fltmax2(ci[0], ci[1]), fltmax2(ci[2], ci[3]));
			int j1 = (int)fltmin2(fltmin2(cj[0], cj[1]), fltmin2(cj[2], cj[3]));
			int j2 = (int)fltmax2(fltmax2(cj[0], cj[1]), fltmax2(cj[2], cj[3]));
			for (int i = i1; i <= i2; i++)
				for (int j = j1; j <= j2; j++) {
					float fi = (float)i, fj = (float)j;
					if ((coloc41 || inside_cw_reg(ci[0], cj[0], ci[3], cj[3], fi, fj, fuse_fudge)) &&
					    (coloc34 || inside_cw_reg(ci[3], cj[3], ci[2], cj[2], fi, fj, fuse_fudge)) &&
					    (coloc23 || inside_cw_reg(ci[2], cj[2], ci[1], cj[1], fi, fj, fuse_fudge)) &&
					    (coloc12 || inside_cw_reg(ci[1], cj[1], ci[0], cj[0], fi, fj, fuse_fudge)))
						set_alpha(f.dim, i, j);
				}
		}
}

// One 3 x 3 box pass in place: earlier pixels already hold smoothed values when read.
void smooth_alpha(int dim)
{
	for (int i = 1; i <= dim - 2; i++)
		for (int j = 1; j <= dim - 2; j++) {
			int sum = 0;
			for (int di = -1; di <= 1; di++)
				for (int dj = -1; dj <= 1; dj++) sum += scratch_array[((size_t)(j + dj) * dim + (i + di)) * 4 + 3];
			scratch_array[((size_t)j * dim + i) * 4 + 3] = (unsigned char)(int)((float)sum / 9.0f);
		}
}

}  // namespace

void PTEX_shadow(int p, int make_shadow)
{
	veh_struct& v = veh[p];
	shadow_frame f;
	f.size_x = f.size_z = 0.01f;
	f.dim = PTEX_shadow_dim(mnw.tex_res);
	if (make_shadow) {
		OGL_init_scratch();
		for (size_t k = 0; k < (size_t)f.dim * f.dim; k++) {
			unsigned char* px = scratch_array + k * 4;
			px[0] = px[1] = px[2] = 255;
			px[3] = 0;
		}
	}
	for (int t = 0; t <= (make_shadow ? 1 : 0); t++) {
		if (t == 1) {
			f.size_x = f.size_x * (float)(f.dim + 4) / (float)f.dim;
			f.size_z = f.size_z * (float)(f.dim + 4) / (float)f.dim;
		}
		float fuse_fudge = fltmax2(f.size_x, f.size_z) / (float)f.dim;
		for (int en = 8; en <= 66; en++) {
			if (!have_this_part(p, en, PRESENT)) continue;
			if (en <= 43)
				shadow_foil(p, en, t, f);
			else
				shadow_body(p, en, t, f, fuse_fudge);
		}
	}
	v.size_x = f.size_x;
	v.size_z = f.size_z;
	if (make_shadow) {
		smooth_alpha(f.dim);
		ren.tex_dx_tot[180 + p] = ren.tex_dy_tot[180 + p] = (float)f.dim;
		OGL_load_tex("shadow", 180 + p, 0, -110, GL_RGBA, scratch_array);
	}
	v.size_tot = sqrtf(v.size_x * v.size_x + v.size_z * v.size_z);
}

// ---------------------------------------------------------------- files named after the aircraft

const char* const ACF_own_file_endings[] = {
    "_paint.bmp",          "_paint_LIT.bmp",        "_paint2.bmp",          "_paint2_LIT.bmp",
    "_test_nearest.bmp",   "_test_nearest_LIT.bmp", "_test_linear.bmp",     "_test_linear_LIT.bmp",
    "_blend_linear.bmp",   "_compass_rose.bmp",     "_HSI_rose.bmp",        "_prop.bmp",
    "_panel.bmp",          "_panel_RF.bmp",         "_panel_R.bmp",         "_panel_RB.bmp",
    "_panel_B.bmp",        "_panel_LB.bmp",         "_panel_L.bmp",         "_panel_LF.bmp",
    "_panel_LIT.bmp",      "_cockpit.obj"};
const int ACF_own_file_ending_count = (int)(sizeof ACF_own_file_endings / sizeof ACF_own_file_endings[0]);

int ACF_copy_own_files(const string& from_acf, const string& to_acf, std::vector<string>* made)
{
	if (made) made->clear();
	if (from_acf.size() <= 4 || to_acf.size() <= 4) return 1;
	const string from = from_acf.substr(0, from_acf.size() - 4), to = to_acf.substr(0, to_acf.size() - 4);
	if (SYS_ResolvePath(from) == SYS_ResolvePath(to)) return 1;
	// A copy past the file-size limit fails as on a full disk and never ends the program.
	SYS_FailWritesPastSizeLimit();
	std::vector<string> copies;
	for (int k = 0; k < ACF_own_file_ending_count; k++) {
		const string ending = ACF_own_file_endings[k];
		const int image = ending.size() > 4 && ending.compare(ending.size() - 4, 4, ".bmp") == 0;
		const string stem = image ? ending.substr(0, ending.size() - 4) : ending;
		for (const char* ext : {".bmp", ".png"}) {
			const string suffix = image ? stem + ext : ending;
			const std::filesystem::path src = SYS_ResolvePath(from + suffix), dst = SYS_ResolvePath(to + suffix);
			std::error_code ec;
			if (std::filesystem::is_regular_file(src, ec) && !std::filesystem::exists(dst, ec)) {
				// Copied beside and given its name only when whole: a copy cut short leaves none.
				const string part = SYS_BesidePath(dst.string());
				int no_room = 0;
				const int copied = std::filesystem::copy_file(src, part, std::filesystem::copy_options::overwrite_existing, ec);
				if (!copied) no_room = SYS_NoRoomBeside(dst.string(), ec.value());
				if (copied && SYS_ReplaceWithBeside(dst.string(), &no_room)) {
					copies.push_back(dst.string());
				} else {
					// The copy is whole or not made at all: what this one wrote goes, and the
					// new name is left as it was found.
					SYS_RemoveBeside(dst.string());
					for (const string& c : copies) std::filesystem::remove(c, ec);
					MACIBM_alert(0, "I could not save this airplane under its new name:", SYS_ResolvePath(to_acf),
					             no_room ? "The disk is full: there is no room for the files named after it (its paint ...)."
					                     : "I could not copy " + from + suffix + ".",
					             "Nothing is saved under the new name; the airplane stays under its old one.", 16);
					return 0;
				}
			}
			if (!image) break;
		}
	}
	if (made) *made = copies;
	return 1;
}
