// The standard font is DejaVu Sans Mono, or DejaVu Sans for a proportional font, rendered by
// FreeType at a large size and sampled onto the glyph's own pixels. Both pictures are looked
// at four times finer than their pixels and softened a little, so that a glyph one pixel off
// its place still reads as itself.
#include "tests/glyphs/support/glyph_reader.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const char* const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const PROPORTIONAL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const int EM = 96;  // rendering size of the standard font, pixels
const int K = 4;    // finer samples per glyph pixel

// One character of the standard font: its coverage, rows from the top, placed by its origin.
struct ref_glyph {
	int w = 0, h = 0, left = 0, top = 0;  // bitmap size and its offset from the pen (top above baseline)
	std::vector<float> v;
	float x0 = 0, x1 = 0;  // ink extent across, pen-relative
	float at(float u, float t) const  // u across from the pen, t up from the baseline
	{
		int c = (int)std::floor(u) - left, r = top - 1 - (int)std::floor(t);
		return c < 0 || r < 0 || c >= w || r >= h ? 0.0f : v[(size_t)r * w + c];
	}
};

struct ref_font {
	bool ok = false;
	std::map<char, ref_glyph> g;
	float cap = 0, wid = 0;  // ink height and width of the zero
};

ref_font load_font(const char* path)
{
	ref_font f;
	FT_Library lib;
	if (FT_Init_FreeType(&lib)) return f;
	FT_Face face;
	if (FT_New_Face(lib, path, 0, &face)) {
		FT_Done_FreeType(lib);
		return f;
	}
	FT_Set_Pixel_Sizes(face, 0, EM);
	for (int c = 32; c < 127; c++) {
		if (FT_Load_Char(face, (FT_ULong)c, FT_LOAD_RENDER)) continue;
		const FT_Bitmap& b = face->glyph->bitmap;
		ref_glyph r;
		r.w = (int)b.width, r.h = (int)b.rows, r.left = face->glyph->bitmap_left, r.top = face->glyph->bitmap_top;
		r.v.resize((size_t)r.w * r.h);
		int lo = r.w, hi = -1;
		for (int y = 0; y < r.h; y++)
			for (int x = 0; x < r.w; x++) {
				float a = b.buffer[y * b.pitch + x] / 255.0f;
				r.v[(size_t)y * r.w + x] = a;
				if (a > 0.25f) lo = std::min(lo, x), hi = std::max(hi, x);
			}
		r.x0 = (float)(r.left + lo), r.x1 = (float)(r.left + hi + 1);
		f.g[(char)c] = r;
	}
	const ref_glyph& z = f.g['0'];
	f.cap = (float)z.top;
	f.wid = z.x1 - z.x0;
	FT_Done_Face(face);
	FT_Done_FreeType(lib);
	f.ok = f.cap > 0 && f.wid > 0;
	return f;
}

const ref_font& font(bool proportional = false)
{
	static ref_font mono = load_font(FONT), prop = load_font(PROPORTIONAL_FONT);
	return proportional ? prop : mono;
}

// The ink's extent across a picture; false when it has none.
bool ink_columns(const GR_image& im, float* x0, float* x1)
{
	int lo = im.w, hi = -1;
	for (int y = 0; y < im.h; y++)
		for (int x = 0; x < im.w; x++)
			if (im.at(x, y) > 0.25f) lo = std::min(lo, x), hi = std::max(hi, x);
	if (hi < 0) return false;
	*x0 = (float)lo, *x1 = (float)hi + 1.0f;
	return true;
}

// Softens a fine picture (w x h) with a small binomial kernel, across and up.
const int SPREAD = 2;  // the kernel's step in fine samples: half a glyph pixel
void soften(std::vector<float>& a, int w, int h)
{
	std::vector<float> t(a.size());
	const float k[5] = {1, 4, 6, 4, 1};
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			float s = 0;
			for (int d = -2; d <= 2; d++) {
				int xx = x + d * SPREAD;
				if (xx >= 0 && xx < w) s += k[d + 2] * a[(size_t)y * w + xx];
			}
			t[(size_t)y * w + x] = s / 16.0f;
		}
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			float s = 0;
			for (int d = -2; d <= 2; d++) {
				int yy = y + d * SPREAD;
				if (yy >= 0 && yy < h) s += k[d + 2] * t[(size_t)yy * w + x];
			}
			a[(size_t)y * w + x] = s / 16.0f;
		}
}

float correlation(const std::vector<float>& a, const std::vector<float>& b)
{
	double ma = 0, mb = 0;
	for (size_t i = 0; i < a.size(); i++) ma += a[i], mb += b[i];
	ma /= (double)a.size(), mb /= (double)b.size();
	double sab = 0, saa = 0, sbb = 0;
	for (size_t i = 0; i < a.size(); i++) {
		double da = a[i] - ma, db = b[i] - mb;
		sab += da * db, saa += da * da, sbb += db * db;
	}
	return saa > 0 && sbb > 0 ? (float)(sab / std::sqrt(saa * sbb)) : -1.0f;
}

}  // namespace

bool GR_font_ready() { return font().ok; }

bool GR_load(const std::string& path, GR_image* out)
{
	png_image im{};
	im.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&im, path.c_str())) return false;
	im.format = PNG_FORMAT_RGBA;
	std::vector<unsigned char> px(PNG_IMAGE_SIZE(im));
	if (!png_image_finish_read(&im, nullptr, px.data(), 0, nullptr)) return false;
	*out = GR_blank((int)im.width, (int)im.height);
	for (int y = 0; y < out->h; y++)
		for (int x = 0; x < out->w; x++) {
			const unsigned char* p = &px[((size_t)(out->h - 1 - y) * out->w + x) * 4];
			out->px(x, y) = p[3] / 255.0f * std::max({p[0], p[1], p[2]}) / 255.0f;
		}
	return true;
}

GR_image GR_blank(int w, int h)
{
	GR_image im;
	im.w = std::max(w, 0), im.h = std::max(h, 0);
	im.v.assign((size_t)im.w * im.h, 0.0f);
	return im;
}

GR_image GR_crop(const GR_image& im, int x, int y, int w, int h)
{
	GR_image c = GR_blank(w, h);
	for (int j = 0; j < c.h; j++)
		for (int i = 0; i < c.w; i++) c.px(i, j) = im.at(x + i, y + j);
	return c;
}

GR_image GR_scaled(const GR_image& im, float scale)
{
	GR_image o = GR_blank((int)std::lround(im.w * scale), (int)std::lround(im.h * scale));
	for (int y = 0; y < o.h; y++)
		for (int x = 0; x < o.w; x++) {
			// The texel under the pixel centre, blended with its neighbours (edges clamped).
			float u = (x + 0.5f) / scale - 0.5f, v = (y + 0.5f) / scale - 0.5f;
			u = std::clamp(u, 0.0f, (float)im.w - 1), v = std::clamp(v, 0.0f, (float)im.h - 1);
			int i = (int)std::floor(u), j = (int)std::floor(v);
			float fu = u - i, fv = v - j;
			int i2 = std::min(i + 1, im.w - 1), j2 = std::min(j + 1, im.h - 1);
			o.px(x, y) = (1 - fv) * ((1 - fu) * im.at(i, j) + fu * im.at(i2, j)) +
			             fv * ((1 - fu) * im.at(i, j2) + fu * im.at(i2, j2));
		}
	return o;
}

bool GR_frame_of_zero(const GR_image& zero, GR_frame* f)
{
	int lo = zero.h, hi = -1;
	for (int y = 0; y < zero.h; y++)
		for (int x = 0; x < zero.w; x++)
			if (zero.at(x, y) > 0.25f) lo = std::min(lo, y), hi = std::max(hi, y);
	float x0, x1;
	if (hi < 0 || !ink_columns(zero, &x0, &x1)) return false;
	f->base = (float)lo, f->cap = (float)(hi + 1 - lo), f->wid = x1 - x0;
	return true;
}

namespace {

// The glyph's own columns and one blank column each side, K times finer, its pixels kept
// sharp as drawn, then softened; c0 gets the first column and W, H the fine size.
std::vector<float> fine_glyph(const GR_image& glyph, float gx0, float gx1, int* c0, int* W, int* H)
{
	*c0 = (int)gx0 - 1;
	int cols = (int)(gx1 - gx0) + 2;
	*W = cols * K, *H = glyph.h * K;
	std::vector<float> g((size_t)*W * *H);
	for (int y = 0; y < *H; y++)
		for (int x = 0; x < *W; x++) g[(size_t)y * *W + x] = glyph.at(*c0 + x / K, y / K);
	soften(g, *W, *H);
	return g;
}

// A standard character on the same fine grid: its ink centre across on gc, stretched by sx
// (standard pixels per glyph pixel) across and sy up, its baseline on the glyph's.
std::vector<float> fine_ref(const ref_glyph& r, const GR_frame& f, int c0, int W, int H, float gc, float sx, float sy)
{
	float rc = 0.5f * (r.x0 + r.x1);
	std::vector<float> s((size_t)W * H);
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++) {
			float sum = 0;
			for (int a = 0; a < 2; a++)
				for (int b = 0; b < 2; b++) {
					float px = c0 + (x + 0.25f + 0.5f * a) / K, py = (y + 0.25f + 0.5f * b) / K;
					sum += r.at(rc + (px - gc) * sx, (py - f.base) * sy);
				}
			s[(size_t)y * W + x] = sum / 4.0f;
		}
	soften(s, W, H);
	return s;
}

}  // namespace

float GR_tell_apart(const GR_image& glyph, const GR_frame& f, char a, char b, float* differ)
{
	if (differ) *differ = 0.0f;
	const ref_font& rf = font(f.proportional);
	auto ia = rf.g.find(a), ib = rf.g.find(b);
	float gx0, gx1;
	if (!rf.ok || ia == rf.g.end() || ib == rf.g.end() || f.cap <= 0 || !ink_columns(glyph, &gx0, &gx1)) return 0.0f;
	const ref_glyph &ra = ia->second, &rb = ib->second;
	if (ra.x1 <= ra.x0 || rb.x1 <= rb.x0) return 0.0f;
	int c0, W, H;
	std::vector<float> g = fine_glyph(glyph, gx0, gx1, &c0, &W, &H);
	float gc = 0.5f * (gx0 + gx1), sy = rf.cap / f.cap, w = gx1 - gx0;
	std::vector<float> sa = fine_ref(ra, f, c0, W, H, gc, (ra.x1 - ra.x0) / w, sy);
	std::vector<float> sb = fine_ref(rb, f, c0, W, H, gc, (rb.x1 - rb.x0) / w, sy);
	// Where the two characters differ, the glyph is measured along the difference from their
	// mean: +1 where it is ink for ink the first, -1 the second.
	double along = 0, spread = 0, area = 0;
	for (size_t i = 0; i < g.size(); i++) {
		double d = sa[i] - sb[i];
		along += (g[i] - 0.5 * (sa[i] + sb[i])) * d, spread += 0.5 * d * d, area += std::fabs(d);
	}
	if (differ) *differ = (float)(area / (K * K));
	return spread > 0 ? (float)(along / spread) : 0.0f;
}

std::vector<float> GR_scores(const GR_image& glyph, const GR_frame& f, const std::string& candidates)
{
	std::vector<float> out(candidates.size(), -1.0f);
	const ref_font& rf = font(f.proportional);
	float gx0, gx1;
	if (!rf.ok || f.cap <= 0 || f.wid <= 0 || !ink_columns(glyph, &gx0, &gx1)) return out;
	int c0, W, H;
	std::vector<float> g = fine_glyph(glyph, gx0, gx1, &c0, &W, &H);
	float sy = rf.cap / f.cap;
	for (size_t i = 0; i < candidates.size(); i++) {
		auto it = rf.g.find(candidates[i]);
		if (it == rf.g.end() || it->second.x1 <= it->second.x0) continue;
		const ref_glyph& r = it->second;
		// Baselines matched and the standard glyph brought to the glyph's height through the
		// zero. Across, it is looked at two ways and the two likenesses averaged: at the
		// width the zeros give, centred on the glyph, and stretched so that its ink spans
		// the glyph's ink (the standard font's letters need not share our widths).
		float gc = 0.5f * (gx0 + gx1);
		const float sxs[2] = {rf.wid / f.wid, (r.x1 - r.x0) / (gx1 - gx0)};
		float score = 0;
		for (float sx : sxs) score += 0.5f * correlation(g, fine_ref(r, f, c0, W, H, gc, sx, sy));
		out[i] = score;
	}
	return out;
}

char GR_read(const GR_image& glyph, const GR_frame& f, const std::string& candidates, float* margin)
{
	std::vector<float> sc = GR_scores(glyph, f, candidates);
	int best = -1;
	float b1 = -2, b2 = -2;
	for (size_t i = 0; i < sc.size(); i++) {
		if (sc[i] > b1) b2 = b1, b1 = sc[i], best = (int)i;
		else if (sc[i] > b2) b2 = sc[i];
	}
	if (margin) *margin = b1 - b2;
	if (best < 0 || b1 <= -1.0f) return '?';
	// Looking most like a character is not enough when a stroke of it is missing: such a
	// glyph is read as nothing a person could be sure of.
	return GR_lacks_stroke(glyph, f, candidates[(size_t)best]) ? '?' : candidates[(size_t)best];
}

std::string GR_read_line(const GR_image& line, const GR_frame& f, const std::string& candidates)
{
	std::string s;
	int x = 0;
	auto inked = [&line](int c) {
		for (int y = 0; y < line.h; y++)
			if (line.at(c, y) > 0.25f) return true;
		return false;
	};
	while (x < line.w) {
		while (x < line.w && !inked(x)) x++;
		if (x >= line.w) break;
		int x1 = x;
		while (x1 < line.w && inked(x1)) x1++;
		// The piece alone, with two blank columns each side.
		GR_image piece = GR_crop(line, x - 2, 0, x1 - x + 4, line.h);
		for (int y = 0; y < piece.h; y++)
			for (int c : {0, 1, piece.w - 2, piece.w - 1}) piece.px(c, y) = 0.0f;
		s += GR_read(piece, f, candidates);
		x = x1;
	}
	return s;
}

std::string GR_art(const GR_image& pic)
{
	std::string s;
	for (int y = pic.h - 1; y >= 0; y--) {
		for (int x = 0; x < pic.w; x++) s += pic.at(x, y) > 0.25f ? '#' : '.';
		s += '\n';
	}
	return s;
}

int GR_texture_side(int n)
{
	int p = 1;
	while (p < n) p *= 2;
	return p;
}

std::vector<GR_patch> GR_patches(const GR_image& im)
{
	const int w = im.w, h = im.h;
	std::vector<int> part((size_t)w * h, -1);
	std::vector<GR_patch> out;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++) {
			if (im.at(x, y) <= 0.25f || part[(size_t)y * w + x] >= 0) continue;
			GR_patch p{x, x, y, y, {}};
			std::vector<int> todo{y * w + x};
			part[(size_t)y * w + x] = (int)out.size();
			while (!todo.empty()) {
				int i = todo.back();
				todo.pop_back();
				int px = i % w, py = i / w;
				p.px.push_back(i);
				p.x0 = std::min(p.x0, px), p.x1 = std::max(p.x1, px), p.y0 = std::min(p.y0, py), p.y1 = std::max(p.y1, py);
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++) {
						int nx = px + dx, ny = py + dy;
						if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
						size_t j = (size_t)ny * w + nx;
						if (im.v[j] > 0.25f && part[j] < 0) part[j] = (int)out.size(), todo.push_back((int)j);
					}
			}
			out.push_back(p);
		}
	return out;
}

std::string GR_read_number(const GR_image& line, GR_frame f, const std::string& candidates, bool seen_at_1x)
{
	std::vector<GR_patch> parts = GR_patches(line);
	std::sort(parts.begin(), parts.end(), [](const GR_patch& a, const GR_patch& b) { return a.x0 < b.x0; });
	std::vector<GR_patch> glyphs;
	for (const GR_patch& p : parts) {
		if (!glyphs.empty() && p.x0 <= glyphs.back().x1) {
			GR_patch& g = glyphs.back();
			g.x1 = std::max(g.x1, p.x1), g.y0 = std::min(g.y0, p.y0), g.y1 = std::max(g.y1, p.y1);
			g.px.insert(g.px.end(), p.px.begin(), p.px.end());
		} else {
			glyphs.push_back(p);
		}
	}
	int base = line.h;
	for (const GR_patch& g : glyphs)
		if (g.y1 - g.y0 >= 3) base = std::min(base, g.y0);
	f.base = (float)base;
	auto has = [&](char c) { return candidates.find(c) != std::string::npos; };
	std::string s;
	for (size_t k = 0; k < glyphs.size(); k++) {
		const GR_patch& g = glyphs[k];
		const int w = g.x1 - g.x0 + 1, h = g.y1 - g.y0 + 1;
		if (w <= 2 && h <= 2 && g.y0 <= base && g.y1 <= base + 1) {
			// Seen at 1:1 a point has the weight of two strokes (two by two pixels) and a blank
			// column between it and each neighbour.
			bool seen = !seen_at_1x || ((int)g.px.size() >= 4 && (k == 0 || glyphs[k - 1].x1 < g.x0 - 1) &&
			                            (k + 1 == glyphs.size() || glyphs[k + 1].x0 > g.x1 + 1));
			s += seen ? '.' : '?';
			continue;
		}
		if (has(',') && w <= 2 && h >= 3 && h <= 4 && g.y0 < base && g.y1 <= base + 2) {
			s += ',';
			continue;
		}
		if (has('-') && h <= 2 && w >= 3 && g.y0 > base + 1) {
			s += '-';
			continue;
		}
		GR_image piece = GR_blank(g.x1 - g.x0 + 5, line.h);
		for (int i : g.px) piece.px(i % line.w - g.x0 + 2, i / line.w) = line.v[(size_t)i];
		s += GR_read(piece, f, candidates);
	}
	return s;
}

float GR_ink_ratio(const GR_image& glyph, const GR_frame& f, char c)
{
	const ref_font& rf = font(f.proportional);
	auto it = rf.g.find(c);
	if (!rf.ok || it == rf.g.end() || f.cap <= 0 || f.wid <= 0) return 0.0f;
	double ref = 0, own = 0;
	for (float a : it->second.v) ref += a;
	ref /= (double)(rf.cap / f.cap) * (rf.wid / f.wid);
	for (float a : glyph.v) own += a;
	return ref > 0 ? (float)(own / ref) : 0.0f;
}

// The standard character is stretched across the glyph's ink (as the second likeness does) and
// set on the glyph's baseline and cap height; in each glyph row each half of the width is
// looked at: where the character lays a stroke there (ink of at least 0.07 of the cap height
// summed over the half's pixels) and the glyph has no pixel of a quarter ink, the stroke is
// missing. A person reads a glyph by its strokes: the 9 that lost the left side of its loop
// is a 3 whatever else it shares with the 9, and the 6 without the right side of its bowl a
// hook. One row may go amiss where our pixel shapes round a curve differently; a run of rows,
// a quarter of the cap height or more, is a stroke.
bool GR_lacks_stroke(const GR_image& glyph, const GR_frame& f, char c, std::string* where)
{
	const ref_font& rf = font(f.proportional);
	auto it = rf.g.find(c);
	float gx0, gx1;
	if (!rf.ok || it == rf.g.end() || f.cap <= 0 || f.wid <= 0 || !ink_columns(glyph, &gx0, &gx1)) return false;
	const ref_glyph& r = it->second;
	if (r.x1 <= r.x0) return false;
	float sy = rf.cap / f.cap, sx = (r.x1 - r.x0) / (gx1 - gx0);
	float rc = 0.5f * (r.x0 + r.x1), gc = 0.5f * (gx0 + gx1);
	int j0 = (int)std::floor(f.base), j1 = (int)std::ceil(f.base + f.cap);
	int i0 = (int)gx0, i1 = (int)gx1;
	int worst = 0;
	for (int side = 0; side < 2; side++) {
		int run = 0;
		for (int j = j0; j < j1; j++) {
			float ref = 0, ink = 0;
			for (int i = i0; i < i1; i++) {
				// The glyph's ink counts half a pixel past the middle: a stem one pixel wide
				// cannot stand on the middle of an even width as the character's does.
				float beyond = side == 0 ? gc - (i + 0.5f) : (i + 0.5f) - gc;
				if (beyond >= -0.5f) ink = std::max(ink, glyph.at(i, j));
				if (beyond <= 0.0f) continue;
				float cov = 0;
				for (int a = 0; a < 4; a++)
					for (int b = 0; b < 4; b++)
						cov += r.at(rc + (i + (a + 0.5f) / 4 - gc) * sx, (j + (b + 0.5f) / 4 - f.base) * sy);
				ref += cov / 16.0f;
			}
			bool missing = ref >= 0.07f * f.cap && ink < 0.25f;
			run = missing ? run + 1 : 0;
			if (run > worst) {
				worst = run;
				if (where) *where = std::string(side ? "right" : "left") + " side up to row " + std::to_string(j - j0 + 1);
			}
		}
	}
	return worst >= std::max(2, (int)std::lround(0.25f * f.cap));
}
