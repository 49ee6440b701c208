#include "tests/support/text_layout.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

namespace {

// Ink of a glyph inside its 8 x 11 cell: columns x0..x1, rows y0..y1 from the cell's foot.
struct ink_cell {
	int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
// By glyph index: [0] the proportional font 100, [1] the number fonts 101 and 102 (the cells
// from column 168 of the sheet).
std::vector<ink_cell> g_ink[2];

// Two texts on one line need the gap of a space between their ink to read as two: letters of
// one word stand one or two empty columns apart, a space adds its 4-pixel advance.
bool boxes_meet(const std::vector<tl_box>& a, const std::vector<tl_box>& b)
{
	const float gap = 4.0f;
	for (const tl_box& p : a)
		for (const tl_box& q : b)
			if (p.x0 <= q.x1 + gap && q.x0 <= p.x1 + gap && p.y0 <= q.y1 && q.y0 <= p.y1) return true;
	return false;
}

// A text drawn twice a pixel or two apart is a shadow under its label, not a collision.
bool is_shadow(const glr_text& a, const glr_text& b)
{
	if (a.text != b.text || a.cells.empty() || b.cells.empty()) return false;
	return std::fabs(a.cells[0] - b.cells[0]) <= 2.0f && std::fabs(a.cells[1] - b.cells[1]) <= 2.0f;
}

// A text as a finding names it: a long one by its first 60 characters.
std::string shown(const std::string& text)
{
	return text.size() > 60 ? text.substr(0, 60) + "... (" + std::to_string(text.size()) + " characters)" : text;
}

}  // namespace

bool TL_read_font_ink(const std::string& sheet)
{
	png_image im{};
	im.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&im, sheet.c_str())) return false;
	im.format = PNG_FORMAT_GA;
	std::vector<unsigned char> ga(PNG_IMAGE_SIZE(im));
	if (!png_image_finish_read(&im, nullptr, ga.data(), 0, nullptr)) return false;
	const int w = (int)im.width, h = (int)im.height;
	// The sheet is uploaded from its foot: texture row t is picture row h - 1 - t.
	auto alpha = [&](int s, int t) { return ga[((size_t)(h - 1 - t) * w + s) * 2 + 1]; };
	for (int f = 0; f < 2; f++) {
	g_ink[f].assign(126, ink_cell{});
	for (int i = 0; i < 126; i++) {
		const int s0 = f * 168 + (i % 21) * 8, t0 = (i / 21) * 11;
		ink_cell b;
		b.x0 = 99, b.y0 = 99;
		for (int t = 0; t < 11; t++)
			for (int s = 0; s < 8; s++)
				if (t0 + t < h && s0 + s < w && alpha(s0 + s, t0 + t) > 40) {
					b.x0 = std::min(b.x0, s), b.x1 = std::max(b.x1, s);
					b.y0 = std::min(b.y0, t), b.y1 = std::max(b.y1, t);
				}
		g_ink[f][i] = b.x1 < 0 ? ink_cell{} : b;
	}
	}
	return true;
}

std::vector<tl_box> TL_ink_of(const glr_text& t)
{
	std::vector<tl_box> out;
	for (size_t k = 0; k < t.codes.size(); k++) {
		const float* c = &t.cells[4 * k];
		tl_box b;
		if (t.charset >= 100 && t.charset <= 102) {
			const int i = OGL_glyph_index(t.codes[k]);
			const std::vector<ink_cell>& sheet = g_ink[t.charset == 100 ? 0 : 1];
			if (i < 0 || i >= (int)sheet.size() || sheet[i].x1 < 0) continue;
			const ink_cell& g = sheet[i];
			const float sx = c[2] / 8.0f, sy = c[3] / 11.0f;
			b = {c[0] + g.x0 * sx, c[1] + g.y0 * sy, c[0] + (g.x1 + 1) * sx - 1.0f, c[1] + (g.y1 + 1) * sy - 1.0f};
		} else {
			b = {c[0], c[1], c[0] + c[2] - 1.0f, c[1] + c[3] - 1.0f};
		}
		if (t.scissor) {
			b.x0 = std::max(b.x0, t.clip[0]), b.y0 = std::max(b.y0, t.clip[1]);
			b.x1 = std::min(b.x1, t.clip[0] + t.clip[2] - 1.0f);
			b.y1 = std::min(b.y1, t.clip[1] + t.clip[3] - 1.0f);
			if (b.x1 < b.x0 || b.y1 < b.y0) continue;
		}
		out.push_back(b);
	}
	return out;
}

std::vector<std::string> TL_problems(const std::vector<glr_text>& texts, const std::string& where,
                                     const tl_allowed& allowed)
{
	std::vector<std::vector<tl_box>> ink;
	for (const glr_text& t : texts) ink.push_back(TL_ink_of(t));
	return TL_problems(texts, ink, where, allowed);
}

std::vector<std::string> TL_slider_problems(const std::vector<glr_text>& texts,
                                            const std::vector<std::vector<tl_box>>& ink, const std::string& where)
{
	std::vector<std::string> out;
	for (const glr_frame& f : GLR_frames()) {
		if (f.kind != GLR_FRAME_SLIDER) continue;
		// A glyph on the border line reads as part of it (a digit's foot in it, a descender
		// through it); one inside the well stands clear of it.
		const tl_box near{f.box[0], f.box[1], f.box[0] + f.box[2] - 1.0f, f.box[1] + f.box[3] - 1.0f};
		const tl_box well{f.box[0] + f.edge, f.box[1] + f.edge, f.box[0] + f.box[2] - 1.0f - f.edge,
		                  f.box[1] + f.box[3] - 1.0f - f.edge};
		for (size_t i = 0; i < texts.size() && i < ink.size(); i++) {
			bool meets = false, inside = true;
			for (const tl_box& b : ink[i]) {
				meets = meets || (b.x0 <= near.x1 && near.x0 <= b.x1 && b.y0 <= near.y1 && near.y0 <= b.y1);
				inside = inside && b.x0 >= well.x0 && b.x1 <= well.x1 && b.y0 >= well.y0 && b.y1 <= well.y1;
			}
			if (!meets || inside) continue;
			char at[64];
			std::snprintf(at, sizeof at, " at (%.0f, %.0f)", f.box[0], f.box[1]);
			out.push_back(where + "\"" + shown(texts[i].text) + "\" crosses the edge of a slider's trough" + at);
		}
	}
	return out;
}

std::vector<std::string> TL_arrow_problems(const std::string& where)
{
	std::vector<const glr_frame*> fields;
	for (const glr_frame& f : GLR_frames())
		if (f.kind == GLR_FRAME_ARROWS) fields.push_back(&f);
	std::vector<std::string> out;
	for (size_t i = 0; i < fields.size(); i++)
		for (size_t k = i + 1; k < fields.size(); k++) {
			const float* a = fields[i]->box;
			const float* b = fields[k]->box;
			// Touching counts: the boxes are grown by the one pixel that must stay clear.
			if (a[0] > b[0] + b[2] || b[0] > a[0] + a[2] || a[1] > b[1] + b[3] || b[1] > a[1] + a[3]) continue;
			char at[128];
			std::snprintf(at, sizeof at, "the arrows of the fields at (%.0f, %.0f) and (%.0f, %.0f) meet", a[0], a[1],
			              b[0], b[1]);
			out.push_back(where + at);
		}
	return out;
}

std::vector<std::string> TL_problems(const std::vector<glr_text>& texts, const std::vector<std::vector<tl_box>>& ink,
                                     const std::string& where, const tl_allowed& allowed)
{
	std::vector<std::string> out = TL_slider_problems(texts, ink, where);
	for (size_t i = 0; i < texts.size(); i++) {
		const glr_text& t = texts[i];
		// A number's digits and signs stand in cells of their own: a sign whose ink lands on a
		// digit makes another character of it (a comma in a zero reads "Q", the short scientific
		// form's point in its second digit reads "1.10x4" as ".110x4").
		if (t.charset == 101 || t.charset == 102)
			for (size_t p = 0; p < ink[i].size(); p++)
				for (size_t q = p + 1; q < ink[i].size(); q++) {
					const tl_box &a = ink[i][p], &b = ink[i][q];
					if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
						out.push_back(where + "\"" + shown(t.text) + "\" has glyphs over each other");
						p = q = ink[i].size();
					}
				}
		for (const tl_box& b : ink[i])
			if (b.x0 < t.win[0] || b.y0 < t.win[1] || b.x1 > t.win[0] + t.win[2] - 1.0f ||
			    b.y1 > t.win[1] + t.win[3] - 1.0f) {
				out.push_back(where + "\"" + shown(t.text) + "\" leaves the window");
				break;
			}
		for (size_t j = i + 1; j < texts.size(); j++) {
			if (ink[i].empty() || ink[j].empty() || is_shadow(t, texts[j])) continue;
			if (!boxes_meet(ink[i], ink[j])) continue;
			if (allowed && allowed(t, texts[j])) continue;
			out.push_back(where + "\"" + shown(t.text) + "\" over \"" + shown(texts[j].text) + "\"" +
			              (t.scissor && texts[j].scissor ? " (both clipped)" : ""));
		}
	}
	return out;
}

rgb_picture TL_frame_picture(int w, int h)
{
	rgb_picture p;
	p.w = w, p.h = h;
	std::vector<unsigned char> rows((size_t)w * h * 3);
	glReadBuffer(GL_BACK);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
	p.rgb.resize(rows.size());
	const size_t row = (size_t)w * 3;
	for (int r = 0; r < h; r++) std::memcpy(&p.rgb[(size_t)r * row], &rows[(size_t)(h - 1 - r) * row], row);
	return p;
}
