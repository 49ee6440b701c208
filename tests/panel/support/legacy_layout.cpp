#include "tests/panel/support/legacy_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_text.h"
#include "platform/sys_gl.h"

namespace {

// The ink (alpha times the brightest channel) of a texture as it is bound, by texel.
struct texture_ink {
	int w = 0, h = 0;
	std::vector<unsigned char> v;
	int at(int s, int t) const { return s < 0 || t < 0 || s >= w || t >= h ? 0 : v[(size_t)t * w + s]; }
};

// The textures read in the current check (each check reads them afresh: a test may load others).
std::map<int, texture_ink> g_textures;

const texture_ink& ink_of_texture(int tex)
{
	std::map<int, texture_ink>& cache = g_textures;
	auto it = cache.find(tex);
	if (it != cache.end()) return it->second;
	texture_ink& k = cache[tex];
	OGL_bind(tex, 0);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &k.w);
	glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &k.h);
	if (k.w <= 0 || k.h <= 0) return k.w = k.h = 0, k;
	std::vector<unsigned char> rgba((size_t)k.w * k.h * 4);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
	k.v.resize((size_t)k.w * k.h);
	for (size_t i = 0; i < k.v.size(); i++) {
		const unsigned char* p = &rgba[i * 4];
		k.v[i] = (unsigned char)(p[3] * std::max({p[0], p[1], p[2]}) / 255);
	}
	return k;
}

bool meets(const tl_box& a, const tl_box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool within(const tl_box& a, const tl_box& b) { return a.x0 >= b.x0 && a.x1 <= b.x1 && a.y0 >= b.y0 && a.y1 <= b.y1; }

// The ink boxes of a recorded legacy text, from the glyph cells of the bound atlases.
std::vector<tl_box> ink_of(const glr_text& t)
{
	// Fonts 100 and 101 are the interface sheet's own cells: measured as the windows' texts are.
	if (t.charset == 100 || t.charset == 101) return TL_ink_of(t);
	std::vector<tl_box> out;
	const int tex = OLD_font_texture(t.charset);
	if (!tex) return out;
	const texture_ink& k = ink_of_texture(tex);
	for (size_t g = 0; g < t.codes.size(); g++) {
		float s, tt, ds, dt;
		if (!OLD_glyph_cell(t.charset, t.codes[g], &s, &tt, &ds, &dt) || ds <= 0 || dt <= 0) continue;
		// The cells are given on a 512-texel scale.
		const float ks = (float)k.w / 512.0f, kt = (float)k.h / 512.0f;
		int s0 = (int)(s * ks), t0 = (int)(tt * kt), sw = (int)(ds * ks), th = (int)(dt * kt);
		int x0 = 99, y0 = 99, x1 = -1, y1 = -1;
		for (int r = 0; r < th; r++)
			for (int c = 0; c < sw; c++)
				if (k.at(s0 + c, t0 + r) > 40) x0 = std::min(x0, c), x1 = std::max(x1, c), y0 = std::min(y0, r), y1 = std::max(y1, r);
		if (x1 < 0) continue;
		const float* cell = &t.cells[4 * g];
		const float sx = cell[2] / (float)sw, sy = cell[3] / (float)th;
		tl_box b{cell[0] + x0 * sx, cell[1] + y0 * sy, cell[0] + (x1 + 1) * sx - 1.0f, cell[1] + (y1 + 1) * sy - 1.0f};
		if (t.scissor) {
			b.x0 = std::max(b.x0, t.clip[0]), b.y0 = std::max(b.y0, t.clip[1]);
			b.x1 = std::min(b.x1, t.clip[0] + t.clip[2] - 1.0f), b.y1 = std::min(b.y1, t.clip[1] + t.clip[3] - 1.0f);
			if (b.x1 < b.x0 || b.y1 < b.y0) continue;
		}
		out.push_back(b);
	}
	return out;
}

}  // namespace

std::vector<std::string> LEGACY_LAYOUT_problems(const std::function<void()>& draw, const std::string& where,
                                                const std::vector<legacy_screen>& screens, const tl_allowed& allowed)
{
	g_textures.clear();
	GLR_text_record_start();
	draw();
	GLR_text_record_stop();
	const std::vector<glr_text> texts = GLR_texts();
	std::vector<std::vector<tl_box>> ink;
	for (const glr_text& t : texts) ink.push_back(ink_of(t));
	// A legacy instrument sets a line from several calls: a caption with blanks that its numbers
	// fill ("  :  z", "-   nm"), a readout followed by its unit or mark ("250" "k"). Such texts
	// stand closer than a space by design; they collide only where their glyphs' ink meets.
	// Labels inside a map's clip stand at their stations and may cover each other where the
	// stations crowd, as on the windows' maps.
	auto composed = [&](const glr_text& a, const glr_text& b) {
		if (allowed && allowed(a, b)) return true;
		if (a.scissor && b.scissor) return true;
		const std::vector<tl_box>& ia = ink[(size_t)(&a - texts.data())];
		const std::vector<tl_box>& ib = ink[(size_t)(&b - texts.data())];
		for (const tl_box& p : ia)
			for (const tl_box& q : ib)
				if (meets(p, q)) return false;
		return true;
	};
	std::vector<std::string> out = TL_problems(texts, ink, where, composed);
	for (size_t i = 0; i < texts.size(); i++)
		for (const legacy_screen& s : screens) {
			bool touches = false, whole = true;
			for (const tl_box& b : ink[i]) touches = touches || meets(b, s.box), whole = whole && within(b, s.box);
			if (touches && !whole) out.push_back(where + "\"" + texts[i].text + "\" crosses the edge of " + s.name + "'s screen");
		}
	return out;
}

void LEGACY_LAYOUT_expect_clear(const std::function<void()>& draw, const std::string& where,
                                const std::vector<legacy_screen>& screens, const tl_allowed& allowed)
{
	static bool sheet = TL_read_font_ink(std::string(VL_INSTALL_DIR) + "/Resources/bitmaps/interface.png");
	EXPECT_TRUE(sheet) << "the interface font sheet read";
	std::vector<std::string> problems = LEGACY_LAYOUT_problems(draw, where, screens, allowed);
	std::string all;
	for (const std::string& p : problems) all += p + "\n";
	EXPECT_TRUE(problems.empty()) << problems.size() << " texts collide, leave the window or cross a screen's edge:\n" << all;
	EXPECT_FALSE(GLR_texts().empty()) << where << "the panel's texts were recorded";
}
