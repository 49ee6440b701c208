// Cloud shading: each puff's colour between the cloud light and shade colours by how much light
// the puffs nearer the light block, spread over 100 stages, and the cloud-shadow images: the
// puffs seen from straight above as dark discs on white. The image is drawn into a framebuffer
// of its own where the driver offers one (a stage then draws only its discs; the image stays in
// the build texture between stages), else into the back buffer's lower-left corner, restored
// from and copied back into the build texture at every stage. After a full pass, which shades
// every puff at once, the image is built over the next few calls, not in one frame; the final
// texture keeps its last image until the new one is whole.
#include <algorithm>
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_FBO.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "render/cloud_field.h"
#include "render/fx_draw.h"

static float shadow_array[512][512];
static int stage = -1;

// The calls a full pass's image is spread over, and the part of that build the next call draws
// (SPREAD_PARTS once it is whole, until the cycle starts again; -1 when none is under way).
static const int SPREAD_PARTS = 4;
static int spread_part = -1;

// The image's framebuffer: one framebuffer, its colour attachment the texture drawn into.
namespace {
struct shadow_fb {
	int probed, usable, broken, offscreen = 1;
	GLuint fbo;
	OGL_fb_calls fc;
};
shadow_fb sf;
}  // namespace

int CLD_stage() { return stage; }

int CLD_window_fits() { return mnw.x_res_now >= 512 && mnw.y_res_now >= 512; }

void CLD_shadow_offscreen(int on) { sf.offscreen = on != 0; }

// 1 when the image goes into the framebuffer (looked up at the first call with a context).
static int fb_usable()
{
	if (!sf.offscreen || sf.broken) return 0;
	if (!sf.probed) {
		sf.probed = 1;
		sf.fc = OGL_framebuffer_calls();
		sf.usable = sf.fc.offered && sf.fc.gen_fb && sf.fc.is_fb && sf.fc.bind_fb && sf.fc.attach_tex && sf.fc.status;
	}
	return sf.usable;
}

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

// The 512 x 512 view the image is drawn in: the framebuffer's, or the window's corner.
static void image_view()
{
	glViewport(0, 0, 512, 512);
	glMatrixMode(GL_PROJECTION);
	glLoadIdentity();
	glOrtho(0.0, 512.0, 0.0, 512.0, 0.0, 4.0 * sqrt(524288.0));
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
}

static void fill_white()
{
	OGL_setstate(1, 0, 3, 4, 9, 11);
	FX_color_rgba(1, 1, 1, 1, 1);
	white_square();
}

// A flat layer's texture as a dark pattern wherever it is opaque.
static void flat_pattern()
{
	OGL_setstate(1, 1, 3, 5, 9, 11);
	FX_color_index(15, 1.0f);
	OGL_bind(ren.shadow_build_tex, 0);
	white_square();
}

// The build texture drawn over the square unchanged (it is opaque).
static void build_image()
{
	OGL_setstate(1, 1, 3, 4, 9, 11);
	FX_color_rgba(1, 1, 1, 1, 1);
	OGL_bind(ren.shadow_build_tex, 0);
	white_square();
}

// The white wash that leaves the darkness at the shadow's strength.
static void wash()
{
	OGL_setstate(1, 0, 3, 5, 9, 11);
	FX_color_index(43, 1.0f - ren.shadow_alpha);
	white_square();
}

void shadow_cap1(int first)
{
	image_view();
	int flat = ren.shadow_final_tex == 423;
	if (first || flat) fill_white();
	if (!first || flat) {
		if (flat) flat_pattern();
		else build_image();
	}
}

void shadow_cap2(int last)
{
	int flat = ren.shadow_final_tex == 423;
	if (!last && !flat) {
		OGL_setstate(1, 1, 3, 5, 9, 11);
		OGL_bind(ren.shadow_build_tex, 0);
	} else {
		wash();
		OGL_setstate(1, 1, 3, 5, 9, 11);
		OGL_bind(ren.shadow_final_tex, 0);
	}
	glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 512, 512);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
}

// Makes the framebuffer draw into texture tex (421 to 423). Each of the three is checked as an
// attachment when the framebuffer is made: 0 when the driver refuses one, and the images then go
// to the window's corner from now on.
static int fb_target(int tex)
{
	if (tex < 421 || tex > 423) return 0;
	// A new context holds no framebuffer of ours.
	if (!sf.fbo || !sf.fc.is_fb(sf.fbo)) {
		sf.fc.gen_fb(1, &sf.fbo);
		sf.fc.bind_fb(GL_FRAMEBUFFER, sf.fbo);
		for (int t = 421; t <= 423 && !sf.broken; t++) {
			sf.fc.attach_tex(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, (GLuint)t, 0);
			sf.broken = sf.fc.status(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
		}
		if (sf.broken) return 0;
	}
	sf.fc.bind_fb(GL_FRAMEBUFFER, sf.fbo);
	sf.fc.attach_tex(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, (GLuint)tex, 0);
	return 1;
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

// The map scales of the shadow image (texels per metre east and north) and of a puff's radius
// (over the bucket's diagonal).
struct map_scale {
	float sx, sz, rs;
};

static map_scale image_scale()
{
	float L = sqrtf(ren.cld_buc_dx * ren.cld_buc_dx + ren.cld_buc_dz * ren.cld_buc_dz);
	return {512.0f / (8.0f * ren.cld_buc_dx), -512.0f / (8.0f * ren.cld_buc_dz), 512.0f / (8.0f * L)};
}

static void shade_puffs(int first)
{
	if (first)
		for (auto& row : shadow_array) std::fill(std::begin(row), std::end(row), 255.0f);
	float D[3] = {-ren.sin_azi_any, ren.cos_azi_any * ren.cos_dec_any, ren.cos_azi_any * ren.sin_dec_any};
	float L = sqrtf(ren.cld_buc_dx * ren.cld_buc_dx + ren.cld_buc_dz * ren.cld_buc_dz);
	float F[3] = {D[0] * L * 100.0f, D[1] * L * 100.0f, D[2] * L * 100.0f};
	map_scale m = image_scale();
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
				int ir = (int)fltlim(p.xyzr[3] * m.rs, 0.0f, 512.0f);
				int u = light_cell((px * ren.cos_azi_any + (py * ren.cos_dec_any + pz * ren.sin_dec_any) * ren.sin_azi_any) * m.sx);
				int v = light_cell((pz * ren.cos_dec_any - py * ren.sin_dec_any) * m.sz);
				shade_puff(p, u, v, ir);
			}
		}
}

// The dark discs of the puffs from hundredth s0 up to s1 of every bucket (by their place in the
// bucket, which the shading's re-sorting leaves alone, so the parts of an image never miss or
// repeat a puff), black through the puff picture.
static void puff_discs(int s0, int s1)
{
	OGL_setstate(1, 1, 3, 5, 9, 11);
	FX_color_index(66, 1.0f);
	OGL_bind(206, 0);
	map_scale m = image_scale();
	GLR_Begin(GL_QUADS);
	for (int i = 0; i < 8; i++)
		for (int k = 0; k < 8; k++) {
			puff_buck_struct& b = puff_buck[i][k];
			int N = std::min(b.puff_number, (int)b.puff.size());
			int n0 = intlim((int)((long long)N * s0 / 100), 0, N), n1 = intlim((int)((long long)N * s1 / 100), 0, N);
			for (int n = n0; n < n1; n++) {
				const puff_struct& p = b.puff[n];
				float cx = (p.xyzr[0] + (float)i * ren.cld_buc_dx) * m.sx, cz = (p.xyzr[2] - (float)k * ren.cld_buc_dz) * m.sz;
				float rr = p.xyzr[3] * m.rs;
				GLR_TexCoord2f(0, 0), GLR_Vertex3f(cx - rr, cz - rr, 0);
				GLR_TexCoord2f(0, 1), GLR_Vertex3f(cx - rr, cz + rr, 0);
				GLR_TexCoord2f(1, 1), GLR_Vertex3f(cx + rr, cz + rr, 0);
				GLR_TexCoord2f(1, 0), GLR_Vertex3f(cx + rr, cz - rr, 0);
			}
		}
	GLR_End();
}

// What a call adds to the shadow image: the discs of hundredths s0 to s1, first when the image
// starts white, last when it then goes into the final texture; none when it adds nothing.
struct image_part {
	int any, first, last, s0, s1;
};

static image_part next_part(int full)
{
	if (full) spread_part = 0;
	else if (spread_part >= SPREAD_PARTS && stage == 0) spread_part = -1;  // the cycle after it
	if (spread_part < 0) return {1, stage == 0, stage == 99, stage, stage + 1};
	if (spread_part >= SPREAD_PARTS) return {0, 0, 0, 0, 0};  // whole: until the cycle starts again
	int j = spread_part++;
	return {1, j == 0, j == SPREAD_PARTS - 1, 100 * j / SPREAD_PARTS, 100 * (j + 1) / SPREAD_PARTS};
}

// Draws the part into the framebuffer; 0 when it cannot be had.
static int image_offscreen(const image_part& ip, int flat, int has_3d)
{
	if (!fb_usable()) return 0;
	if (!flat && (ren.shadow_build_tex != 421 || ren.shadow_final_tex != 422)) return 0;
	GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
	GLint was = 0;  // the framebuffer drawn to (the window's, 0, in a frame)
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &was);
	if (!fb_target(flat ? 423 : 421)) {
		sf.fc.bind_fb(GL_FRAMEBUFFER, (GLuint)was);
		return 0;
	}
	glDisable(GL_SCISSOR_TEST);
	image_view();
	if (ip.first || flat) fill_white();
	if (flat) flat_pattern();
	if (has_3d) puff_discs(ip.s0, ip.s1);
	if (ip.last && !flat) {
		fb_target(ren.shadow_final_tex);
		build_image();
	}
	if (ip.last || flat) wash();
	sf.fc.bind_fb(GL_FRAMEBUFFER, (GLuint)was);
	if (scissor) glEnable(GL_SCISSOR_TEST);
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
	return 1;
}

void cloud_reset_colors(int has_3d, int full)
{
	stage = intwrap(stage + 1, 0, 99);
	int first = stage == 0;
	if (full) stage = -1, first = 1;
	if (has_3d) {
		set_slices(full);
		shade_puffs(first);
	}
	image_part ip = next_part(full);
	int flat = ren.shadow_final_tex == 423;
	if (ren.shadow_final_tex == 0 || !(ip.any || flat)) return;
	if (image_offscreen(ip, flat, has_3d)) return;
	// A window smaller than the 512 x 512 corner would copy pixels from outside it: the shadow
	// textures then keep their last image.
	if (!CLD_window_fits()) return;
	shadow_cap1(ip.first);
	if (has_3d) puff_discs(ip.s0, ip.s1);
	shadow_cap2(ip.last);
}
