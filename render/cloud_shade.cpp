// Cloud shading: each puff's colour between the cloud light and shade colours by how much light
// the puffs nearer the light block, spread over 100 stages, and the cloud-shadow images drawn
// from straight above into the back buffer's lower-left corner and copied into textures.
#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/cloud_field.h"
#include "render/fx_draw.h"

static float shadow_array[512][512];
static int stage = -1;
// Whether this call's shadow image is drawn: a texture is chosen and the window holds the corner.
static int drawing = 0;

int CLD_stage() { return stage; }

int CLD_window_fits() { return mnw.x_res_now >= 512 && mnw.y_res_now >= 512; }

static int light_cell(float v)
{
	if (!std::isfinite(v)) return 0;
	return (int)fltlim(v, 0.0f, 511.0f);
}

static void white_square()
{
	GLR_Begin(GL_QUADS);
	GLR_TexCoord2f(0, 0), GLR_Vertex3f(0, 0, 0);
	GLR_TexCoord2f(0, 1), GLR_Vertex3f(0, 512, 0);
	GLR_TexCoord2f(1, 1), GLR_Vertex3f(512, 512, 0);
	GLR_TexCoord2f(1, 0), GLR_Vertex3f(512, 0, 0);
	GLR_End();
}

void shadow_cap1(int first)
{
	glViewport(0, 0, 512, 512);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(0.0, 512.0, 0.0, 512.0, 0.0, 4.0 * sqrt(524288.0));
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	int flat = ren.shadow_final_tex == 423;
	if (first || flat) {
		OGL_setstate(1, 0, 3, 4, 9, 11);
		FX_color_rgba(1, 1, 1, 1, 1);
		white_square();
	}
	if (!first || flat) {
		if (flat) {
			OGL_setstate(1, 1, 3, 5, 9, 11);
			FX_color_index(15, 1.0f);
		} else {
			OGL_setstate(1, 1, 3, 4, 9, 11);
			FX_color_rgba(1, 1, 1, 1, 1);
		}
		OGL_bind(ren.shadow_build_tex, 0);
		white_square();
	}
}

void shadow_cap2(int last)
{
	int flat = ren.shadow_final_tex == 423;
	if (!last && !flat) {
		OGL_setstate(1, 1, 3, 5, 9, 11);
		OGL_bind(ren.shadow_build_tex, 0);
	} else {
		OGL_setstate(1, 0, 3, 5, 9, 11);
		FX_color_index(43, 1.0f - ren.shadow_alpha);
		white_square();
		OGL_setstate(1, 1, 3, 5, 9, 11);
		OGL_bind(ren.shadow_final_tex, 0);
	}
	glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 512, 512);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
}

// Sets the stage slice of every bucket: one hundredth of its puffs, or all of them.
static void set_slices(int full)
{
	for (auto& row : puff_buck)
		for (puff_buck_struct& b : row) {
			int N = b.puff_number;
			if (full) {
				b.p1 = 0, b.p2 = N;
				continue;
			}
			b.p1 = intlim((int)((long long)N * stage / 100), 0, N);
			b.p2 = intlim((int)((long long)N * (stage + 1) / 100), 0, N);
		}
}

static void shade_puff(puff_struct& p, int u, int v, int ir)
{
	float lam = shadow_array[u][v];
	for (int c = 0; c < 3; c++) {
		float lo = fltmin2(ren.cld_lgt[c], ren.cld_drk[c]), hi = fltmax2(ren.cld_lgt[c], ren.cld_drk[c]);
		p.rgba[c] = fltlim(ren.cld_lgt[c] + (ren.cld_drk[c] - ren.cld_lgt[c]) * (255.0f - lam) / 255.0f, lo, hi);
	}
	int u2 = std::min(u + ir, 512), v2 = std::min(v + ir, 512);
	for (int a = std::max(u - ir, 0); a < u2; a++)
		for (int b = std::max(v - ir, 0); b < v2; b++) shadow_array[a][b] *= 0.65f;
}

static void shade_puffs(int first)
{
	if (first)
		for (auto& row : shadow_array) std::fill(std::begin(row), std::end(row), 255.0f);
	float D[3] = {-ren.sin_azi_any, ren.cos_azi_any * ren.cos_dec_any, ren.cos_azi_any * ren.sin_dec_any};
	float L = sqrtf(ren.cld_buc_dx * ren.cld_buc_dx + ren.cld_buc_dz * ren.cld_buc_dz);
	float F[3] = {D[0] * L * 100.0f, D[1] * L * 100.0f, D[2] * L * 100.0f};
	float sx = 512.0f / (8.0f * ren.cld_buc_dx), sz = -512.0f / (8.0f * ren.cld_buc_dz);
	float rs = 512.0f / (8.0f * L);
	for (int i = 0; i < 8; i++)
		for (int k = 0; k < 8; k++) {
			puff_buck_struct& b = puff_buck[i][k];
			for (int n = b.p1; n < b.p2; n++) {
				puff_struct& p = b.puff[b.shad_index[n]];
				float dx = p.xyzr[0] - F[0], dy = p.xyzr[1] - F[1], dz = p.xyzr[2] - F[2];
				p.dis_sqr_shad = dx * dx + dy * dy + dz * dz;
			}
			cloud_sort_puff(0, i, k);
			for (int n = b.p1; n < b.p2; n++) {
				puff_struct& p = b.puff[b.shad_index[n]];
				float px = p.xyzr[0] + (float)i * ren.cld_buc_dx, py = p.xyzr[1];
				float pz = p.xyzr[2] - (float)k * ren.cld_buc_dz;
				float rr = p.xyzr[3] * rs;
				int ir = (int)fltlim(rr, 0.0f, 512.0f);
				if (drawing) {
					float cx = px * sx, cz = pz * sz;
					GLR_TexCoord2f(0, 0), GLR_Vertex3f(cx - rr, cz - rr, 0);
					GLR_TexCoord2f(0, 1), GLR_Vertex3f(cx - rr, cz + rr, 0);
					GLR_TexCoord2f(1, 1), GLR_Vertex3f(cx + rr, cz + rr, 0);
					GLR_TexCoord2f(1, 0), GLR_Vertex3f(cx + rr, cz - rr, 0);
				}
				int u = light_cell((px * ren.cos_azi_any + (py * ren.cos_dec_any + pz * ren.sin_dec_any) * ren.sin_azi_any) * sx);
				int v = light_cell((pz * ren.cos_dec_any - py * ren.sin_dec_any) * sz);
				shade_puff(p, u, v, ir);
			}
		}
}

void cloud_reset_colors(int has_3d, int full)
{
	stage = intwrap(stage + 1, 0, 99);
	int first = stage == 0, last = stage == 99;
	if (full) stage = -1, first = last = 1;
	// A window smaller than the 512 x 512 corner would copy pixels from outside it: the shadow
	// textures then keep their last image.
	drawing = ren.shadow_final_tex != 0 && CLD_window_fits();
	if (drawing) {
		shadow_cap1(first);
		OGL_setstate(1, 1, 3, 5, 9, 11);
		FX_color_index(66, 1.0f);
		OGL_bind(206, 0);
		GLR_Begin(GL_QUADS);
	}
	if (has_3d) {
		set_slices(full);
		shade_puffs(first);
	}
	if (drawing) {
		GLR_End();
		shadow_cap2(last);
	}
}
