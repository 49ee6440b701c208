#include "tests/support/number_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <cmath>
#include <cstdio>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#if VL_NUMBER_READER
#include "tests/glyphs/support/glyph_reader.h"
#endif

#if VL_NUMBER_READER
namespace {

// Reading frames of the number fonts 101 and 102 (one sheet, two pitches).
GR_frame g_frame;
bool g_frame_ok = false;
// The proportional font 100's frame, for the number words.
GR_frame g_frame_100;

using rgb = std::array<int, 3>;

rgb pixel(const std::vector<unsigned char>& px, int w, int x, int y)
{
	const unsigned char* p = &px[4 * ((size_t)y * w + x)];
	return {p[0], p[1], p[2]};
}

int distance(const rgb& a, const rgb& b)
{
	return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The colour seen most often among `cs`.
rgb most_common(const std::vector<rgb>& cs)
{
	std::map<rgb, int> n;
	rgb best{0, 0, 0};
	int most = 0;
	for (const rgb& c : cs)
		if (++n[c] > most) most = n[c], best = c;
	return best;
}

}  // namespace

std::string NR_read_box(const std::vector<unsigned char>& px, int w, int x0, int y0, int x1, int y1, const GR_frame& f,
                        const std::string& candidates, GR_image* pic_out, float* ground_share, bool scaled)
{
	// The ground is the colour of the blank ring; the text's colour the one most seen off the
	// ground. A pixel is ink where it stands nearer the text's colour than the ground's.
	std::vector<rgb> ring, off;
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++)
			if (x == x0 || x == x1 || y == y0 || y == y1) ring.push_back(pixel(px, w, x, y));
	const rgb ground = most_common(ring);
	if (ground_share) {
		int near = 0;
		for (const rgb& c : ring) near += distance(c, ground) <= 48 ? 1 : 0;
		*ground_share = ring.empty() ? 1.0f : (float)near / (float)ring.size();
	}
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++)
			if (distance(pixel(px, w, x, y), ground) > 48) off.push_back(pixel(px, w, x, y));
	rgb ink = off.empty() ? ground : most_common(off);
	if (scaled)
		for (const rgb& c : off)
			if (distance(c, ground) > distance(ink, ground)) ink = c;
	GR_image pic = GR_blank(x1 - x0 + 1, y1 - y0 + 1);
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++) {
			const rgb c = pixel(px, w, x, y);
			pic.px(x - x0, y - y0) = !off.empty() && distance(c, ink) < distance(c, ground) ? 1.0f : 0.0f;
		}
	// The ring's four corners touch no glyph of the box (they stand diagonally off its ink's
	// bounds): ink there is a neighbour's, not a stroke of this number.
	const int pw = x1 - x0, ph = y1 - y0;
	if (pw > 2 && ph > 2) pic.px(0, 0) = pic.px(pw, 0) = pic.px(0, ph) = pic.px(pw, ph) = 0.0f;
	std::string seen = GR_read_number(pic, f, candidates, true);
	if (pic_out) *pic_out = pic;
	return seen;
}

std::vector<unsigned char> NR_interface_pixels(const std::vector<unsigned char>& px, int* w, int* h)
{
	const float s = mnw.xy_scale;
	if (!(s > 1.001f)) return px;
	// Interface column i shows interface x = i - dx; its centre falls in window pixel
	// floor((x + x_off + 0.5) * s), which holds that unit's texel and nothing else.
	const int dx = (int)std::lround(mnw.x_off);
	const int uw = (int)std::floor((float)*w / s), uh = (int)std::floor((float)*h / s);
	std::vector<unsigned char> out((size_t)uw * uh * 4);
	for (int j = 0; j < uh; j++) {
		const int y = std::min(*h - 1, (int)std::floor(((float)j + 0.5f) * s));
		for (int i = 0; i < uw; i++) {
			const int x = std::min(*w - 1, std::max(0, (int)std::floor(((float)(i - dx) + mnw.x_off + 0.5f) * s)));
			std::copy_n(&px[4 * ((size_t)y * *w + x)], 4, &out[4 * ((size_t)j * uw + i)]);
		}
	}
	*w = uw, *h = uh;
	return out;
}

bool NR_read_font(const std::string& sheet)
{
	GR_image atlas;
	if (!GR_load(sheet, &atlas)) return false;
	int tex = 0, pitch = 0;
	float s = 0, t = 0, ds = 0, dt = 0;
	if (!OGL_font_cell(101, &tex, &s, &t, &ds, &dt, &pitch)) return false;
	const int zero = OGL_glyph_index('0');
	g_frame_ok = GR_frame_of_zero(GR_crop(atlas, (int)s + zero * (int)ds, (int)t, (int)ds, (int)dt), &g_frame);
	if (g_frame_ok && OGL_font_cell(100, &tex, &s, &t, &ds, &dt, &pitch) &&
	    GR_frame_of_zero(GR_crop(atlas, (int)s + zero * (int)ds, (int)t, (int)ds, (int)dt), &g_frame_100))
		g_frame_100.proportional = true;
	return g_frame_ok;
}

bool NR_ready() { return g_frame_ok && GR_font_ready(); }

bool NR_is_number(const glr_text& t)
{
	if ((t.charset != 101 && t.charset != 102 && t.charset != NR_WORD) || t.text.find_first_of("0123456789") == std::string::npos) return false;
	return t.text.find_first_not_of("0123456789.,-x") == std::string::npos;
}

std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::string& where, int* read,
                                            int w, int h)
{
	std::vector<std::vector<tl_box>> ink;
	for (const glr_text& t : texts) ink.push_back(TL_ink_of(t));
	return NR_number_problems(texts, ink, where, read, w, h);
}

std::vector<std::string> NR_number_problems(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink,
                                            const std::string& where, int* read, int w, int h)
{
	std::vector<std::string> out;
	if (read) *read = 0;
	if (!NR_ready()) return out;
	// Texts are placed in interface units; the window shows them x_off units in and xy_scale
	// times their size.
	if (mnw.x_res_now > 0 && mnw.y_res_now > 0) w = mnw.x_res_now, h = mnw.y_res_now;
	const int dx = (int)std::lround(mnw.x_off);
	std::vector<unsigned char> px((size_t)w * h * 4);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
	px = NR_interface_pixels(px, &w, &h);
	for (size_t i = 0; i < texts.size() && i < ink.size(); i++) {
		const glr_text& t = texts[i];
		if (!NR_is_number(t)) continue;
		// What the routine printed, left to right (it places the point and sign first).
		std::vector<std::pair<float, char>> placed;
		size_t inked = 0;
		for (size_t k = 0; k < t.codes.size(); k++) {
			placed.push_back({t.cells[4 * k], t.text[k]});
			const int g = OGL_glyph_index(t.codes[k]);
			inked += g > 0 ? 1 : 0;
		}
		if (ink[i].size() != inked) continue;  // partly clipped or covered: not all of it shows
		std::stable_sort(placed.begin(), placed.end());
		std::string printed;
		for (const auto& p : placed) printed += p.second;
		tl_box all = ink[i][0];
		for (const tl_box& b : ink[i])
			all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
		// The ink with a blank ring of a pixel, and the rows a comma reaches below the foot
		// when the number prints one (a line under a number without one, a blank row below
		// its foot, stands clear of it as on the other sides).
		const int below = printed.find(',') != std::string::npos ? 2 : 1;
		const int x0 = (int)all.x0 - 1 + dx, x1 = (int)all.x1 + 1 + dx, y0 = (int)all.y0 - below, y1 = (int)all.y1 + 1;
		if (x0 < 0 || y0 < 0 || x1 >= w || y1 >= h) continue;
		GR_image pic;
		const std::string seen =
		    NR_read_box(px, w, x0, y0, x1, y1, t.charset == NR_WORD ? g_frame_100 : g_frame, "0123456789-,x", &pic);
		if (read) ++*read;
		if (seen == printed) continue;
		char at[64];
		std::snprintf(at, sizeof at, " at (%d, %d)", x0 + 1, y0 + below);
		out.push_back(where + "the number \"" + printed + "\" reads \"" + seen + "\"" + at + "\n" + GR_art(pic));
	}
	return out;
}

namespace {

// Whether a word is a number: a leading minus, digits, a point between digits at most.
bool number_word(const std::string& w)
{
	size_t k = w.size() > 1 && w[0] == '-' ? 1 : 0;
	const size_t point = w.find('.');
	if (point != std::string::npos && (point == k || point + 1 == w.size() || w.find('.', point + 1) != std::string::npos))
		return false;
	return k < w.size() && w.find_first_not_of("0123456789.", k) == std::string::npos;
}

}  // namespace

void NR_number_words(const std::vector<glr_text>& texts, std::vector<glr_text>* words, std::vector<std::vector<tl_box>>* word_ink)
{
	words->clear();
	word_ink->clear();
	for (const glr_text& t : texts) {
		if (t.charset != 100 || t.cells.size() < 4 * t.codes.size()) continue;
		size_t k = 0;
		while (k < t.codes.size()) {
			// A word: up to a blank or the next line (a wrapped text's cells step down).
			size_t end = k;
			while (end < t.codes.size() && t.codes[end] != ' ' && t.cells[4 * end + 1] == t.cells[4 * k + 1]) end++;
			size_t last = end;
			while (last > k && std::string(",.:;").find((char)t.codes[last - 1]) != std::string::npos) last--;
			std::string w;
			for (size_t i = k; i < last; i++) w += (char)t.codes[i];
			if (number_word(w)) {
				glr_text n = t;
				n.text = w;
				n.codes.assign(t.codes.begin() + k, t.codes.begin() + last);
				n.cells.assign(t.cells.begin() + 4 * k, t.cells.begin() + 4 * last);
				word_ink->push_back(TL_ink_of(n));
				n.charset = NR_WORD;
				words->push_back(n);
			}
			k = end == k ? k + 1 : end;
		}
	}
}

#else
std::vector<unsigned char> NR_interface_pixels(const std::vector<unsigned char>& px, int*, int*) { return px; }
bool NR_is_number(const glr_text&) { return false; }
void NR_number_words(const std::vector<glr_text>&, std::vector<glr_text>* words, std::vector<std::vector<tl_box>>* word_ink)
{
	words->clear();
	word_ink->clear();
}
bool NR_read_font(const std::string&) { return true; }
bool NR_ready() { return false; }
std::vector<std::string> NR_number_problems(const std::vector<glr_text>&, const std::string&, int* read, int, int)
{
	if (read) *read = 0;
	return {};
}
std::vector<std::string> NR_number_problems(const std::vector<glr_text>&, const std::vector<std::vector<tl_box>>&,
                                            const std::string&, int* read, int, int)
{
	if (read) *read = 0;
	return {};
}
#endif
