// The region's land-use and border textures: vertex normals, the texture code of every cell,
// the blend layers of cells whose corners carry different textures, and the textures
// themselves, loaded from the region-tagged folder that fits the aircraft's position.
#include "render/hl_terrain.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_landuse.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "framework/io_utils.h"
#include "graphics/HL_BITMAP.h"
#include "platform/sys_gl.h"
#include "render/tex_specs.h"
#include "shell/hl_shell.h"

#define EMPTY_LAYER 9999
#define BORDER_CELL 7000
#define DEFAULT_TAG "-90+90 -180+180"

static std::string tex_path_INRAM[LANDUSE_TEX_MAX];  // image last loaded into each texture
static int o_tres = -99;                             // texture resolution at the last call
static std::vector<unsigned char> targ_array;        // one alpha mask quadrant

void TERRAIN_reset_loaded()
{
	for (auto& p : tex_path_INRAM) p.clear();
	o_tres = -99;
}

// ---------------------------------------------------------------- folder choice

// One edge of a region tag: sign and digits; 0 when the digits are not a whole number.
static int tag_edge(const std::string& tag, int at, int digits, int* value)
{
	int v = 0;
	for (int k = 0; k < digits; k++) {
		char c = tag[(size_t)(at + 1 + k)];
		if (c < '0' || c > '9') return 0;
		v = v * 10 + (c - '0');
	}
	*value = tag[(size_t)at] == '+' ? v : -v;
	return 1;
}

void border_get_tex_paths(int t, std::string* base, std::string* c1, std::string* c2, std::string* c3,
                          std::string* c4, float lat, float lon)
{
	if (t < 0 || t >= LANDUSE_TEX_MAX) return;
	std::string full = stl.tex_path[t];
	std::string name = full.substr(0, full.find(DEFAULT_TAG));
	// The entries of the terrain folder are named by the part of the name after "terrain:".
	const std::string folder = "terrain:";
	if (name.compare(0, folder.size(), folder) != 0) return;
	std::string leaf = name.substr(folder.size());

	wrk_path = bmp_path + folder;
	set_dir_chars(&wrk_path);
	int best = 998001;
	int n = opensave_getitems(0);
	for (int e = 0; e < n; e++) {
		const std::string& entry = g_file[e];
		if (g_file_type[e] != 1 || entry.compare(0, leaf.size(), leaf) != 0) continue;
		// The rest of the folder's name is its tag and nothing more.
		std::string rest = entry.substr(leaf.size()) + ":";
		if (rest.size() != 16) continue;
		int south, north, west, east;
		// A tag that does not read as one fits nowhere, so the default folder stays.
		if (!tag_edge(rest, 0, 2, &south) || !tag_edge(rest, 3, 2, &north) || rest[6] != ' ' ||
		    !tag_edge(rest, 7, 3, &west) || !tag_edge(rest, 11, 3, &east))
			continue;
		if (lat < (float)south || lat > (float)north || lon < (float)west || lon > (float)east) continue;
		int area = (east - west) * (north - south);
		if (area >= best) continue;
		best = area;
		std::string chosen = full;
		for (size_t k = 0; k < rest.size() && name.size() + k < chosen.size(); k++) chosen[name.size() + k] = rest[k];
		*base = chosen + ".bmp";
		*c1 = chosen + "_C1.bmp";
		*c2 = chosen + "_C2.bmp";
		*c3 = chosen + "_C3.bmp";
		*c4 = chosen + "_C4.bmp";
	}
}

// ---------------------------------------------------------------- border patterns

int border_which_index(int a, int b, int c, int d, int value)
{
	// Pattern by the covered corners as bits A 1, B 2, C 4, D 8.
	static const int pattern_of[16] = {0, 7, 8, 2, 5, 14, 3, 10, 6, 1, 13, 9, 4, 12, 11, 0};
	int bits = (a == value ? 1 : 0) | (b == value ? 2 : 0) | (c == value ? 4 : 0) | (d == value ? 8 : 0);
	return pattern_of[bits];
}

int border_is_land_bridge(int i, int j, int pattern)
{
	if (pattern != 13 && pattern != 14) return 0;
	int id = ter_body_id[i][j];
	if (pattern == 13 && (id == 2 || id == 6)) return 1;
	if (pattern == 14 && (id == 1 || id == 5)) return 1;
	if (id != 0 && id != 4) return 0;
	int p = env.planet == 1 ? 1 : 0;
	int water = 0;
	for (int a = i - 1; a <= i + 1; a++)
		for (int b = j - 1; b <= j + 1; b++) {
			if (a < 0 || b < 0 || a > regn_imax[p] || b > regn_jmax[p]) continue;
			if (landuse[a][b] == 14 || landuse[a][b] == 15) water++;
		}
	return water >= 5;  // each of the nine counts a ninth: more than half
}

void border_make_texture(int tex, int w, int qw, int qh, int qx, int qy, std::string path)
{
	if (qw < 1 || qh < 1) return;
	targ_array.assign((size_t)qw * qh * 4, 0);
	for (int y = 0; y < qh; y++)
		for (int x = 0; x < qw; x++)
			targ_array[(size_t)y * qw + x] = scratch_array[((size_t)(qy * qh + y) * w + (qx * qw + x)) * 4 + 3];
	ren.tex_dx_tot[tex] = (float)qw;
	ren.tex_dy_tot[tex] = (float)qh;
	OGL_load_tex(path, tex, 0, -111, GL_ALPHA, targ_array.data());
	OGL_mini_me(path, tex, -111, GL_ALPHA, targ_array.data());
}

// ---------------------------------------------------------------- mode 4

// Normals (heights weighted four times, so slopes shade clearly) and the plain cell codes.
void TERRAIN_normals_and_codes(char used[LANDUSE_TEX_MAX])
{
	int p = env.planet == 1 ? 1 : 0;
	int imax = regn_imax[p], jmax = regn_jmax[p];
	for (int i = 0; i <= imax; i++)
		for (int j = 0; j <= jmax; j++) {
			int i2 = i + 1 < imax ? i + 1 : imax, j2 = j + 1 < jmax ? j + 1 : jmax;
			const float* p = planexyz[i][j];
			float a[3] = {planexyz[i2][j][0] - p[0], 4.0f * (planexyz[i2][j][1] - p[1]), planexyz[i2][j][2] - p[2]};
			float b[3] = {planexyz[i][j2][0] - p[0], 4.0f * (planexyz[i][j2][1] - p[1]), planexyz[i][j2][2] - p[2]};
			float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
			float len = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
			float* out = planenrml[i][j];
			if (len == 0.0f) {
				out[0] = 0.0f, out[1] = 1.0f, out[2] = 0.0f;
			} else {
				out[0] = n[0] / len, out[1] = n[1] / len, out[2] = n[2] / len;
			}
			int t = landuse_to_tex(landuse[i][j]);
			PLOT_planetex[i][j] = (unsigned short)t;
			if (t < LANDUSE_TEX_MAX) used[t] = 1;
		}
}

// Cuts the fourteen alpha masks of a texture from its four mask images. A missing image gives
// empty masks rather than whatever the scratch image held before.
static void load_masks(int t, const std::string paths[4])
{
	static const int first[4] = {0, 4, 8, 12};  // c3, c2, c1, c4
	static const int quads[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	for (int m = 0; m < 4; m++) {
		int N = BORDER_CELL + 14 * t + first[m];
		int count = m == 3 ? 2 : 4;
		int W = 2, H = 2;
		if (OGL_texbmp(-101, N, -110, paths[m]) == 1) {
			W = (int)ren.tex_dx_tot[N], H = (int)ren.tex_dy_tot[N];
			// Alpha is the mean of the colour, whatever the image file carried.
			for (size_t k = 0; k < (size_t)W * H; k++) {
				unsigned char* px = scratch_array + k * 4;
				px[3] = (unsigned char)(((int)px[0] + px[1] + px[2]) / 3);
			}
		} else {
			OGL_init_scratch();
			for (size_t k = 0; k < (size_t)W * H * 4; k++) scratch_array[k] = 0;
		}
		int qw = (int)(W * 0.5f), qh = (int)(H * 0.5f);
		for (int q = 0; q < count; q++) {
			int qx = m == 3 ? q : quads[q][0], qy = m == 3 ? 0 : quads[q][1];
			border_make_texture(N + q, W, qw, qh, qx, qy, paths[m]);
		}
	}
}

// The image of a land texture and its four mask images (c1 .. c4), for the aircraft's place.
struct land_paths {
	std::string base, c[4];
};

static land_paths land_texture_paths(int t)
{
	land_paths p;
	LANDUSE_default_border_paths(t, &p.base, &p.c[0], &p.c[1], &p.c[2], &p.c[3], 0.0f, 0.0f);
	border_get_tex_paths(t, &p.base, &p.c[0], &p.c[1], &p.c[2], &p.c[3], (float)flt[0].dob_lat, (float)flt[0].dob_lon);
	return p;
}

// Whether texture t must be read again: new, changed or wanted at another resolution.
static int land_texture_stale(int t, int res_changed, const land_paths& p)
{
	return ren.tex_vram[t] == 0 || res_changed || p.base != tex_path_INRAM[t];
}

// The masks in the order they are cut: c3, c2, c1, c4.
static void mask_order(const land_paths& p, std::string masks[4])
{
	masks[0] = p.c[2], masks[1] = p.c[1], masks[2] = p.c[0], masks[3] = p.c[3];
}

// The loads load_land_texture makes for texture t: the image, then its masks when it loads.
static void land_texture_requests(int t, int res_changed, const land_paths& p, std::vector<tex_request>* out)
{
	if (!land_texture_stale(t, res_changed, p) || ren.tex_is_water[t]) return;
	int image = (int)out->size();
	out->push_back({-100, -108, p.base});
	std::string masks[4];
	mask_order(p, masks);
	for (const std::string& m : masks) out->push_back({-101, -110, m, image, 1});
}

// Loads texture t and its masks when it is new, changed or wanted at another resolution;
// 0 when its image is missing (the cells then draw with texture 0).
static int load_land_texture(int t, int res_changed, const land_paths& p)
{
	const std::string& base = p.base;
	int stale = land_texture_stale(t, res_changed, p);
	tex_path_INRAM[t] = base;
	if (!stale) return 1;
	if (ren.tex_is_water[t]) {
		ren.tex_tiles[t] = 1.0f;
		return 1;
	}
	std::string spec = bmp_path + base;
	if (spec.size() > 4) spec.resize(spec.size() - 4);
	grab_tex_specs(spec + ".txt", t);
	if (OGL_texbmp(-100, t, -108, base) != 1) {
		tex_path_INRAM[t].clear();
		ren.tex_vram[t] = 0;
		__MACIBM_alert(0, "Could not open land-use texture!", base, "Check to see that it exists!",
		               "Its ground is drawn with the first land texture.", 16, "3_init", 790);
		return 0;
	}
	ren.tex_tiles[t] = ren.tex_dy_tot[t] > 0.0f ? ren.tex_dx_tot[t] / ren.tex_dy_tot[t] : 1.0f;
	if (ren.tex_tiles[t] <= 0.0f) ren.tex_tiles[t] = 1.0f;
	std::string masks[4];
	mask_order(p, masks);
	load_masks(t, masks);
	return 1;
}

// A cell whose corners carry different textures: the lowest is the base, the others overlays.
static void make_border_cell(int i, int j, const int tx[4])
{
	int a = tx[0], b = tx[1], c = tx[2], d = tx[3];
	PLOT_planetex[i][j] = BORDER_CELL;
	for (int n = 0; n < 4; n++) BORD_planetex[i][j][n] = BORD_alphatex[i][j][n] = EMPTY_LAYER;

	int s[4] = {a, b, c, d};
	for (int x = 0; x < 4; x++)
		for (int y = x + 1; y < 4; y++)
			if (s[y] < s[x]) std::swap(s[x], s[y]);
	int distinct[4] = {EMPTY_LAYER, EMPTY_LAYER, EMPTY_LAYER, EMPTY_LAYER}, nd = 0;
	for (int x = 0; x < 4; x++)
		if (nd == 0 || distinct[nd - 1] != s[x]) distinct[nd++] = s[x];
	int lo = distinct[0], mid = distinct[1], hi = distinct[2], top = distinct[3];

	int pm = mid != EMPTY_LAYER ? border_which_index(a, b, c, d, mid) : 0;
	int ph = hi != EMPTY_LAYER ? border_which_index(a, b, c, d, hi) : 0;
	int pt = top != EMPTY_LAYER ? border_which_index(a, b, c, d, top) : 0;

	// A diagonal of the middle texture that is no land bridge becomes two single corners.
	if ((pm == 13 || pm == 14) && !border_is_land_bridge(i, j, pm)) {
		top = hi, pt = ph;
		hi = mid, ph = pm == 13 ? 6 : 5;
		pm = pm == 13 ? 8 : 7;
	}
	if ((ph == 13 || ph == 14) && !border_is_land_bridge(i, j, ph)) {
		top = hi, pt = ph == 13 ? 6 : 5;
		ph = ph == 13 ? 8 : 7;
	}
	int body = ter_body_id[i][j];
	if (a == lo && c == lo && b != lo && d != lo && body != 0 && body != 1 && body != 5) pm = 13;
	if (b == lo && d == lo && a != lo && c != lo && body != 0 && body != 2 && body != 6) pm = 14;

	BORD_planetex[i][j][0] = BORD_alphatex[i][j][0] = (unsigned short)lo;
	const int texs[3] = {mid, hi, top}, pats[3] = {pm, ph, pt};
	for (int n = 0; n < 3; n++) {
		int tex = texs[n];
		if (tex == EMPTY_LAYER || tex >= LANDUSE_TEX_MAX || ren.tex_is_water[tex] || pats[n] < 1) continue;
		BORD_planetex[i][j][n + 1] = (unsigned short)tex;
		BORD_alphatex[i][j][n + 1] = (unsigned short)(BORDER_CELL + 14 * tex + pats[n] - 1);
	}
	for (unsigned short* arr : {BORD_planetex[i][j], BORD_alphatex[i][j]}) {
		if (arr[1] == EMPTY_LAYER) arr[1] = arr[2], arr[2] = arr[3], arr[3] = EMPTY_LAYER;
		if (arr[2] == EMPTY_LAYER) arr[2] = arr[3], arr[3] = EMPTY_LAYER;
	}
	if (BORD_planetex[i][j][1] == EMPTY_LAYER) PLOT_planetex[i][j] = (unsigned short)lo;
	const float st[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	for (int k = 0; k < 4; k++) planest[i][j][k][0] = st[k][0], planest[i][j][k][1] = st[k][1];
}

void TERRAIN_border_cells(const int* stand_in)
{
	int p = env.planet == 1 ? 1 : 0;
	int imax = regn_imax[p], jmax = regn_jmax[p];
	auto draws_as = [&](int t) { return stand_in && t < LANDUSE_TEX_MAX ? stand_in[t] : t; };
	auto tex_of = [&](int i, int j) { return draws_as(landuse_to_tex(landuse[i][j])); };
	for (int i = 0; i < imax; i++)
		for (int j = 0; j < jmax; j++) {
			PLOT_planetex[i][j] = (unsigned short)draws_as(PLOT_planetex[i][j]);
			int tx[4] = {tex_of(i, j), tex_of(i, j + 1), tex_of(i + 1, j + 1), tex_of(i + 1, j)};
			if (tx[0] == tx[1] && tx[0] == tx[2] && tx[0] == tx[3]) continue;
			if (landuse[i][j] >= 97 || landuse[i][j + 1] >= 97 || landuse[i + 1][j + 1] >= 97 ||
			    landuse[i + 1][j] >= 97)
				continue;
			make_border_cell(i, j, tx);
		}
}

void init_region_textures()
{
	char used[LANDUSE_TEX_MAX] = {};
	TERRAIN_normals_and_codes(used);

	int res_changed = mnw.tex_res != o_tres;
	o_tres = mnw.tex_res;
	int count = ren.num_land_texes < LANDUSE_TEX_MAX ? ren.num_land_texes : LANDUSE_TEX_MAX;
	int stand_in[LANDUSE_TEX_MAX];  // the texture each texture's cells draw with
	for (int t = 0; t < LANDUSE_TEX_MAX; t++) stand_in[t] = t;
	// The paths first, so that other threads decode the images while the earlier ones upload.
	std::vector<land_paths> paths((size_t)count);
	std::vector<tex_request> ahead;
	for (int t = 0; t < count; t++) {
		if (!used[t]) continue;
		paths[(size_t)t] = land_texture_paths(t);
		land_texture_requests(t, res_changed, paths[(size_t)t], &ahead);
	}
	{
		OGL_texbmp_prefetch_scope guard;
		OGL_texbmp_prefetch(ahead);
		for (int t = 0; t < count; t++)
			if (used[t] && !load_land_texture(t, res_changed, paths[(size_t)t])) stand_in[t] = 0;
	}
	TERRAIN_border_cells(stand_in);
}
