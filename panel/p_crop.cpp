// Trimming of instrument quads to the texels that can show (see p_crop.h). The texels a quad
// may sample are scanned once per texel rectangle and texture upload; the answer is kept.
#include "panel/p_crop.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

namespace {

int crop_enabled = 1;
int state_fits = 0;  // the blending and texture mode of this panel pass let clear texels vanish

// Texels with alpha in a block of texel indices (indices outside the plane wrap as the
// texture does), and whether every texel of the block is opaque.
struct block_scan {
	bool any = false, opaque = true;
	int i0 = 0, i1 = 0, j0 = 0, j1 = 0;  // bounds of the texels with alpha, inclusive
};

// The texel index that index i of an axis of n texels reads; -1 for the clear border, -2 for
// a wrapping the trimming does not follow.
int wrap_index(int i, int n, PANEL_wrap w)
{
	if (i >= 0 && i < n) return i;
	switch (w) {
	case WRAP_EDGE: return i < 0 ? 0 : n - 1;
	case WRAP_REPEAT: return ((i % n) + n) % n;
	case WRAP_CLEAR_BORDER: return -1;
	default: return -2;
	}
}

// false when the block reaches texels of a wrapping that is not followed.
bool scan_block(const PANEL_alpha_plane& p, int ilo, int ihi, int jlo, int jhi, block_scan* out)
{
	block_scan r;
	for (int j = jlo; j <= jhi; j++) {
		int wj = wrap_index(j, p.h, p.wrap_t);
		if (wj == -2) return false;
		for (int i = ilo; i <= ihi; i++) {
			int wi = wrap_index(i, p.w, p.wrap_s);
			if (wi == -2) return false;
			unsigned char a = (wi < 0 || wj < 0) ? 0 : p.a[(size_t)wj * p.w + wi];
			if (a != 255) r.opaque = false;
			if (a == 0) continue;
			if (!r.any) {
				r.any = true;
				r.i0 = r.i1 = i;
				r.j0 = r.j1 = j;
				continue;
			}
			r.i0 = i < r.i0 ? i : r.i0;
			r.i1 = i > r.i1 ? i : r.i1;
			r.j0 = j < r.j0 ? j : r.j0;
			r.j1 = j > r.j1 ? j : r.j1;
		}
	}
	*out = r;
	return true;
}

// The quad's shape: the texel rectangle's corners in order on a parallelogram.
bool affine_quad(const float x[4], const float y[4], const float s[4], const float t[4])
{
	if (s[0] != s[1] || s[2] != s[3] || t[0] != t[3] || t[1] != t[2]) return false;
	if (s[0] == s[2] || t[0] == t[1]) return false;
	for (int k = 0; k < 4; k++)
		if (!std::isfinite(x[k]) || !std::isfinite(y[k]) || !std::isfinite(s[k]) || !std::isfinite(t[k])) return false;
	float ex = x[0] + x[2] - x[1] - x[3], ey = y[0] + y[2] - y[1] - y[3];
	float size = std::fabs(x[2] - x[0]) + std::fabs(y[2] - y[0]) + std::fabs(x[3] - x[1]) + std::fabs(y[3] - y[1]);
	return std::fabs(ex) <= 1e-4f * size + 1e-4f && std::fabs(ey) <= 1e-4f * size + 1e-4f;
}

// The texel indices that samples between texel coordinates lo and hi read: nearest takes
// floor(u), linear floor(u - 0.5) and the next.
void sampled_indices(float lo, float hi, int* a, int* b)
{
	*a = (int)std::floor(lo - 0.5f);
	*b = (int)std::floor(hi - 0.5f) + 1;
}

// A block too large to scan at drawing time is left as it is.
const long long max_block = 2048LL * 2048LL;

typedef bool (*scan_fn)(const void* ctx, int ilo, int ihi, int jlo, int jhi, block_scan* out);

int crop_with(int w, int h, scan_fn scan, const void* ctx, float x[4], float y[4], float s[4], float t[4])
{
	if (w <= 0 || h <= 0 || !affine_quad(x, y, s, t)) return CROP_DRAW;
	float ua = s[0] * w, ub = s[2] * w, va = t[0] * h, vb = t[1] * h;
	float ulo = std::fmin(ua, ub), uhi = std::fmax(ua, ub), vlo = std::fmin(va, vb), vhi = std::fmax(va, vb);
	if (!(uhi - ulo < 1e6f) || !(vhi - vlo < 1e6f) || std::fabs(ulo) > 1e6f || std::fabs(vlo) > 1e6f) return CROP_DRAW;
	int ilo, ihi, jlo, jhi;
	sampled_indices(ulo, uhi, &ilo, &ihi);
	sampled_indices(vlo, vhi, &jlo, &jhi);
	if ((long long)(ihi - ilo + 1) * (jhi - jlo + 1) > max_block) return CROP_DRAW;
	block_scan b;
	if (!scan(ctx, ilo, ihi, jlo, jhi, &b)) return CROP_DRAW;
	if (!b.any) return CROP_NOTHING;
	// Samples from i0 - 0.5 to i1 + 1.5 reach a texel with alpha; half a texel more to spare.
	float nlo = std::fmax(ulo, (float)b.i0 - 1.0f), nhi = std::fmin(uhi, (float)b.i1 + 2.0f);
	float mlo = std::fmax(vlo, (float)b.j0 - 1.0f), mhi = std::fmin(vhi, (float)b.j1 + 2.0f);
	int result = b.opaque ? CROP_OPAQUE : CROP_DRAW;
	if (nlo == ulo && nhi == uhi && mlo == vlo && mhi == vhi) return result;
	// New texel rectangle, each side keeping the corner order of the old.
	float na = ua <= ub ? nlo : nhi, nb = ua <= ub ? nhi : nlo;
	float ma = va <= vb ? mlo : mhi, mb = va <= vb ? mhi : mlo;
	float fa[2] = {(na - ua) / (ub - ua), (nb - ua) / (ub - ua)};  // along corner 0 -> 3
	float fb[2] = {(ma - va) / (vb - va), (mb - va) / (vb - va)};  // along corner 0 -> 1
	float ox = x[0], oy = y[0], dsx = x[3] - x[0], dsy = y[3] - y[0], dtx = x[1] - x[0], dty = y[1] - y[0];
	const int corner_s[4] = {0, 0, 1, 1}, corner_t[4] = {0, 1, 1, 0};
	for (int k = 0; k < 4; k++) {
		float a = fa[corner_s[k]], c = fb[corner_t[k]];
		x[k] = ox + a * dsx + c * dtx;
		y[k] = oy + a * dsy + c * dty;
		s[k] = (corner_s[k] ? nb : na) / (float)w;
		t[k] = (corner_t[k] ? mb : ma) / (float)h;
	}
	return result;
}

bool scan_plane(const void* ctx, int ilo, int ihi, int jlo, int jhi, block_scan* out)
{
	return scan_block(*(const PANEL_alpha_plane*)ctx, ilo, ihi, jlo, jhi, out);
}

// A texture's alpha plane as read back after its last upload, with the blocks scanned so far.
// The blocks a frame asks for again (each quad of an instrument each frame) are found first
// among the last ones looked up, a few by the block's bounds.
struct recent_block {
	uint64_t key = 0;
	bool valid = false;
	block_scan scan;
};
const int recent_bits = 4;

struct tex_facts {
	unsigned stamp = 0;
	PANEL_alpha_plane plane;
	std::unordered_map<uint64_t, block_scan> blocks;
	std::unordered_map<uint64_t, bool> unscannable;
	recent_block recent[1 << recent_bits];
};

// By texture id (ids of loaded textures are bounded).
std::vector<std::unique_ptr<tex_facts>> facts;

PANEL_wrap wrap_of(GLint mode)
{
	switch (mode) {
	case GL_REPEAT: return WRAP_REPEAT;
	case GL_CLAMP_TO_EDGE: return WRAP_EDGE;
	case GL_CLAMP:
	case GL_CLAMP_TO_BORDER: {
		GLfloat border[4] = {0, 0, 0, 0};
		glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
		return border[3] == 0.0f ? WRAP_CLEAR_BORDER : WRAP_OTHER;
	}
	default: return WRAP_OTHER;
	}
}

// Reads the bound texture's base level alpha (nothing when it has none to read).
void read_plane(int tex, PANEL_alpha_plane* p)
{
	*p = PANEL_alpha_plane{};
	OGL_bind(tex, 0);
	GLint w = 0, h = 0, ws = 0, wt = 0;
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
	if (w <= 0 || h <= 0 || (long long)w * h > max_block) return;
	// Samples of other levels, or of a wider footprint, reach further than a texel.
	GLint min_filter = 0;
	GLfloat aniso = 1.0f;
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min_filter);
	if (ren.max_iso >= 1.0f) glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &aniso);
	if ((min_filter != GL_NEAREST && min_filter != GL_LINEAR) || aniso > 1.0f) return;
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &ws);
	glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wt);
	p->wrap_s = wrap_of(ws);
	p->wrap_t = wrap_of(wt);
	p->a.assign((size_t)w * h, 0);
	GLint pack = 4;
	glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, p->a.data());
	glPixelStorei(GL_PACK_ALIGNMENT, pack);
	p->w = w;
	p->h = h;
}

bool scan_cached(const void* ctx, int ilo, int ihi, int jlo, int jhi, block_scan* out)
{
	tex_facts& f = *(tex_facts*)const_cast<void*>(ctx);
	// Blocks lie within a few texels round the plane: 16 bits a bound, offset to stay positive.
	auto part = [](int v) { return (uint64_t)(uint16_t)(v + 0x4000); };
	uint64_t key = part(ilo) | part(ihi) << 16 | part(jlo) << 32 | part(jhi) << 48;
	recent_block& r = f.recent[(key * 0x9E3779B97F4A7C15ULL) >> (64 - recent_bits)];
	if (r.valid && r.key == key) {
		*out = r.scan;
		return true;
	}
	auto it = f.blocks.find(key);
	if (it != f.blocks.end()) {
		*out = it->second;
		r.key = key, r.valid = true, r.scan = *out;
		return true;
	}
	if (f.unscannable.count(key)) return false;
	if (f.blocks.size() > 4096) f.blocks.clear();  // a texture scrolled through many blocks
	bool ok = ilo > -0x4000 && jlo > -0x4000 && ihi < 0x4000 && jhi < 0x4000 &&
	          scan_block(f.plane, ilo, ihi, jlo, jhi, out);
	if (ok) f.blocks[key] = *out, r.key = key, r.valid = true, r.scan = *out;
	else if (f.unscannable.size() < 4096) f.unscannable[key] = true;
	return ok;
}

}  // namespace

int PANEL_crop_quad(const PANEL_alpha_plane& p, float x[4], float y[4], float s[4], float t[4])
{
	if ((size_t)p.w * (size_t)p.h != p.a.size()) return CROP_DRAW;
	return crop_with(p.w, p.h, scan_plane, &p, x, y, s, t);
}

int PANEL_crop_tex(int tex, float x[4], float y[4], float s[4], float t[4])
{
	if (!crop_enabled || !state_fits || tex <= 0) return CROP_DRAW;
	unsigned stamp = OGL_tex_stamp(tex);
	if (stamp == 0) return CROP_DRAW;  // not uploaded by the loader: its texels are not known
	if ((size_t)tex >= facts.size()) facts.resize((size_t)tex + 1);
	if (!facts[tex]) facts[tex] = std::make_unique<tex_facts>();
	tex_facts& f = *facts[tex];
	if (f.stamp != stamp) {
		f.stamp = stamp;
		f.blocks.clear();
		f.unscannable.clear();
		for (recent_block& r : f.recent) r.valid = false;
		read_plane(tex, &f.plane);
	}
	if (f.plane.w <= 0) return CROP_DRAW;
	return crop_with(f.plane.w, f.plane.h, scan_cached, &f, x, y, s, t);
}

void PANEL_crop_pass(int starting)
{
	state_fits = 0;
	if (!starting) return;
	GLint src = 0, dst = 0, env = 0;
	glGetIntegerv(GL_BLEND_SRC, &src);
	glGetIntegerv(GL_BLEND_DST, &dst);
	glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
	state_fits = src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA && env != GL_DECAL;
}

void PANEL_set_crop(int on) { crop_enabled = on; }

int PANEL_crop_on() { return crop_enabled; }
