// The cloud field: its change test, the bucket tile of puffs and the density field they are
// placed from.
#include "render/cloud_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_rand.h"
#include "render/hl_clouds.h"
#include "render/hl_radar.h"
#include "world/WXR_layers.h"

puff_buck_struct puff_buck[8][8];
const puff_struct zero_puff{};
static const puff_struct* g_puff_ptr = nullptr;

static int rebuilds = 0;

static const float RAT_MAX = 9.99f;  // the weather window's range for the amount and size ratios

// A ratio held within the window's range; a NaN stays NaN so that it compares as no change.
static float held_ratio(float v) { return std::isnan(v) ? v : fltlim(v, 0.0f, RAT_MAX); }
// A value that is truncated to a cell or a level: not finite counts as 0.
static float finite_or_0(float v) { return std::isfinite(v) ? v : 0.0f; }

int CLD_layer_type(int l)
{
	int t = atm.cld_type[intlim(l, 0, 1)];
	return (t >= 0 && t <= 5) ? t : 0;
}

static int is_3d(int t) { return t >= 3 && t <= 5; }

// Non-negative remainder mod 256 of a scaled offset truncated toward zero.
static int wrapped_cell(float scaled)
{
	if (!std::isfinite(scaled)) return 0;
	float t = std::trunc(scaled);
	// The remainder in whole numbers where they hold the value (the same as fmod, far cheaper:
	// the field's rebuild takes a cell for each of some 200,000 puffs it tries).
	int c = std::fabs(t) < 1e9f ? (int)((long long)t % 256) : (int)std::fmod(t, 256.0f);
	return (c + 256) % 256;
}

int CLD_x_cell(float x)
{
	if (ren.all_bucs_dx == 0.0f) return 0;
	return wrapped_cell((x - ren.cld_buc00_origin_x) * 255.0f / ren.all_bucs_dx);
}

int CLD_z_cell(float z)
{
	if (ren.all_bucs_dz == 0.0f) return 0;
	return wrapped_cell((z - ren.cld_buc00_origin_z) * 255.0f / -ren.all_bucs_dz);
}

int CLD_h_cell(float y)
{
	if (ren.all_bucs_dh == 0.0f) return 31;
	float f = finite_or_0(y) * 63.0f / ren.all_bucs_dh;
	if (!std::isfinite(f)) return 0;
	return (int)fltlim(f, 0.0f, 63.0f);
}

int CLD_rebuild_count() { return rebuilds; }

// A white 512 x 512 RGB image: the shadow textures start without any shadow.
static const unsigned char* white_image()
{
	static std::vector<unsigned char> img(512 * 512 * 3, 255);
	return img.data();
}

void cloud_init_once()
{
	ren.cld_buc_dx = ren.cld_buc_dz = 46300.0f * 2.0f / 8.0f;
	ren.cld_buc_dh = con.fttomtrs * 40000.0f;
	ren.all_bucs_dx = 8.0f * ren.cld_buc_dx;
	ren.all_bucs_dz = 8.0f * ren.cld_buc_dz;
	ren.all_bucs_dh = ren.cld_buc_dh;
	OGL_setstate(1, 1, 3, 4, 9, 11);
	for (int tex = 421; tex <= 423; tex++) {
		OGL_bind(tex, 0);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 512, 512, 0, GL_RGB, GL_UNSIGNED_BYTE, white_image());
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		ren.tex_vram[tex] = 512 * 512 * 3;
	}
}

// Adds the four octaves of value noise of layer l to height cell j0. Along a row the corners
// blended across u are the same for every cell between two lattice lines, so they are blended
// once per row (the same sums as blending them cell by cell).
static void add_noise(int l, int j0)
{
	for (int o = 3; o <= 6; o++) {
		float f = (float)(1 << o), a = powf(0.8f, (float)o);
		int s = (int)atm.weather_seed + l + o;
		auto R = [s](int p, int q) { return randrat[((q * 8932 + p + s) % 10000 + 10000) % 10000]; };
		for (int i = 0; i < 256; i++) {
			float u = (float)i * f / 256.0f;
			int iu = (int)u;
			float tu = u - (float)iu;
			float across[66];  // lattice lines 0 to f + 1 (f is at most 64)
			int lines = (1 << o) + 1;
			for (int q = 0; q <= lines; q++) across[q] = R(iu, q) * (1 - tu) + R(iu + 1, q) * tu;
			for (int k = 0; k < 256; k++) {
				float w = (float)k * f / 256.0f;
				int iw = (int)w;
				float tw = w - (float)iw;
				float v = across[iw] * (1 - tw) + across[iw + 1] * tw;
				parcel_rho[i][j0][k] += a * (2.0f * v - 1.0f);
			}
		}
	}
}

static float edge_taper(int n)
{
	if ((float)n < 25.6f) return (float)n / 25.6f;
	if ((float)n > 230.4f) return (256.0f - (float)n) / 25.6f;
	return 1.0f;
}

// Scales the noise of a layer by its type's gain and offset and tapers it at the tile edges.
static void shape_layer(int type, int j0)
{
	float rain = finite_or_0(atm.rain_set), storm = finite_or_0(atm.tstm_set);
	float off, gain;
	if (type == 3) off = rain * 0.02f + 0.1f, gain = storm * 0.4f + rain * 0.1f + 0.3f;
	else if (type == 4) off = rain * 0.02f + 0.15f, gain = storm * 0.6f + rain * 0.15f + 0.3f;
	else off = rain * 0.2f + 0.2f, gain = storm * 0.4f + rain * 0.1f + 0.3f;
	for (int i = 0; i < 256; i++)
		for (int k = 0; k < 256; k++) {
			float& c = parcel_rho[i][j0][k];
			c = (gain * c + off) * edge_taper(i) * edge_taper(k);
		}
}

// Each dense cell feeds the one above it, so dense places grow into towers; each cell is then
// held to 0..1, and whether it is denser than the puffs' threshold is kept as one bit. The
// cell is final once the one below has fed it, so one pass row by row does all three, and
// placing the puffs looks up a bit in 512 KB where it would read a cell of 16 MB at random
// (the random reads were most of the rebuild's time).
static uint64_t dense_bits[256][64][4];

static int dense_at(int i, int j, int k) { return (int)((dense_bits[i][j][k >> 6] >> (k & 63)) & 1u); }

static void grow_hold_mark(float threshold)
{
	unsigned char mark[256];
	for (int i = 0; i < 256; i++)
		for (int j = 0; j < 64; j++) {
			float* row = parcel_rho[i][j];
			if (j < 63) {
				float* up = parcel_rho[i][j + 1];
				for (int k = 0; k < 256; k++) {
					float d = row[k];
					if (d > 0.0f) up[k] += fltlim((d - 0.75f) * 1.2666669f + 0.8f, 0.8f, 0.99f) * d;
				}
			}
			for (int k = 0; k < 256; k++) {
				float c = fltlim(row[k], 0.0f, 1.0f);
				row[k] = c;
				mark[k] = c > threshold;
			}
			// Eight marks (bytes of 0 or 1) become eight bits by one multiplication each.
			for (int w = 0; w < 4; w++) {
				uint64_t word = 0;
				for (int q = 0; q < 8; q++) {
					uint64_t eight;
					memcpy(&eight, mark + w * 64 + q * 8, 8);
					word |= ((eight * 0x0102040810204080ull) >> 56) << (q * 8);
				}
				dense_bits[i][j][w] = word;
			}
		}
}

static float r01() { return (float)SYS_rand() / 32767.0f; }

static void place_puffs()
{
	float dx = ren.cld_buc_dx, dh = ren.cld_buc_dh, dz = ren.cld_buc_dz;
	for (int i = 0; i < 8; i++)
		for (int k = 0; k < 8; k++) {
			puff_buck_struct& b = puff_buck[i][k];
			b.puff.clear(), b.view_index.clear(), b.shad_index.clear();
			b.puff_number = b.p1 = b.p2 = 0;
			for (int n = 0; n < ren.max_puf_num; n++) {
				float x = (float)SYS_rand() * dx / 32767.0f;
				float y = (float)SYS_rand() * dh / 32767.0f;
				float z = -dz + (float)SYS_rand() * dz / 32767.0f;
				int ci = CLD_x_cell(x + (float)i * dx), cj = CLD_h_cell(y), ck = CLD_z_cell(z - (float)k * dz);
				if (!dense_at(ci, cj, ck)) continue;
				int ov = WXR_overcast_at(y);  // an overcast's puffs stay between its base and top
				if (ov >= 0 && y > atm.tops_h_MSL[ov]) continue;
				b.puff.push_back(zero_puff);
				b.puff_number = (int)b.puff.size();
				puff_struct& p = b.puff.back();
				p.xyzr[0] = x, p.xyzr[1] = y, p.xyzr[2] = z;
				p.xyzr[3] = ren.act_puf_rad * (r01() + 0.5f);
				if (ov >= 0) p.xyzr[3] = fltmax2(fltmin2(p.xyzr[3], fltmin2(y - atm.base_h_MSL[ov], atm.tops_h_MSL[ov] - y)), 0.0f);
				b.view_index.push_back(b.puff_number - 1);
				b.shad_index.push_back(b.puff_number - 1);
			}
		}
}

void cloud_reset_geo()
{
	float num = held_ratio(ren.sel_cld_num_rat), rad = held_ratio(ren.sel_cld_rad_rat);
	ren.max_puf_num = (int)finite_or_0(num * 3000.0f);
	ren.act_puf_rad = finite_or_0(rad) * 1000.0f;
	ren.cld_buc00_origin_x = ren.cld_buc00_origin_z = 0.0f;
	memset(parcel_rho, 0, sizeof(parcel_rho));
	int any5 = 0;
	for (int l = 0; l < 2; l++) {
		int t = CLD_layer_type(l);
		any5 |= t == 5;
		if (!is_3d(t)) continue;
		// An overcast's puffs start inside it: a thin one would otherwise have them all above its top.
		float lift = t == 5 ? fltmax2(fltmin2(ren.act_puf_rad, 0.5f * finite_or_0(atm.tops_h_MSL[l] - atm.base_h_MSL[l])), 0.0f) : ren.act_puf_rad;
		int j0 = CLD_h_cell(finite_or_0(atm.base_h_MSL[l]) + lift);
		add_noise(l, j0);
		shape_layer(t, j0);
	}
	grow_hold_mark(any5 ? 0.2f : 0.08f);
	place_puffs();
	rebuilds++;
	radar_tex_update();
}

static bool sort_puff_shad(int a, int b) { return g_puff_ptr[a].dis_sqr_shad < g_puff_ptr[b].dis_sqr_shad; }
static bool sort_puff_view(int a, int b) { return g_puff_ptr[a].dis_sqr_view > g_puff_ptr[b].dis_sqr_view; }

void cloud_sort_puff(int mode, int i, int k)
{
	if (i < 0 || i > 7 || k < 0 || k > 7) return;
	puff_buck_struct& b = puff_buck[i][k];
	g_puff_ptr = b.puff.data();
	if (mode == 0) std::sort(b.shad_index.begin(), b.shad_index.end(), sort_puff_shad);
	else if (mode == 1) std::sort(b.view_index.begin(), b.view_index.end(), sort_puff_view);
}
