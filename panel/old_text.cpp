// The legacy panel fonts: one table gives each font's atlas, origin, cell and character map;
// strings and numbers are laid out first (the layouts are what the tests read) and then drawn
// as one quad batch per call.
#include "panel/old_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"

int near_tex() { return ren.cockpit_lite_on && mnw.tex_res >= 2 ? 471 : 470; }
int lin_tex() { return ren.cockpit_lite_on && mnw.tex_res >= 2 ? 473 : 472; }

namespace {

enum char_map { MAP_KIT, MAP_FULL, MAP_CODE, MAP_112, MAP_115, MAP_116 };

struct old_font {
	int font;
	int texture;  // 0: near_tex(), -1: lin_tex()
	float s, t, w, h;
	int per_row;
	char_map map;
	float step;   // number step
	float shift;  // screen shift of every quad
};

const old_font kFonts[] = {
    {100, 468, 0, 0, 4, 10, 0, MAP_KIT, 6, 0},  // cells: the 2-D kit's
    {101, 468, 381, 0, 6, 11, 21, MAP_KIT, 6, 0},
    {103, 469, 0, 0, 13, 13, 40, MAP_CODE, 14, 0},
    {109, 0, 1, 450, 6, 11, 21, MAP_FULL, 6, 0},
    {110, 0, 1, 387, 6, 11, 21, MAP_FULL, 6, 0},
    {111, 0, 1, 324, 6, 11, 21, MAP_FULL, 6, 0},
    {112, 0, 1, 178, 6, 11, 21, MAP_112, 6, 0},
    {113, 0, 1, 158, 6, 11, 21, MAP_112, 6, 0},
    {114, 0, 1, 261, 6, 11, 21, MAP_FULL, 6, 0},
    {115, 0, 1, 138, 6, 11, 21, MAP_115, 6, 0},
    {116, -1, 25.5f, 148, 6, 11, 21, MAP_116, 6, -1},
    {117, -1, 25.5f, 130, 6, 11, 21, MAP_116, 6, 1},
    {118, 0, 0, 0, 12, 22, 21, MAP_FULL, 12, 0},
};

const old_font* font_of(int font)
{
	for (const old_font& f : kFonts)
		if (f.font == font) return &f;
	return nullptr;
}

// The full map: digits, then upper and lower case interleaved, then the punctuation row.
int full_cell(int c)
{
	if (c >= '0' && c <= '9') return c - '0' + 1;
	if (c >= 'A' && c <= 'Z') return 11 + 2 * (c - 'A');
	if (c >= 'a' && c <= 'z') return 12 + 2 * (c - 'a');
	static const char punct[] = "!@#$%^&*()-_+=[]|\\':;<.>,?/`";
	const char* p = c > 0 && c < 128 ? std::strchr(punct, c) : nullptr;
	return p ? 63 + (int)(p - punct) : 0;
}

int grid_cell(char_map map, int c)
{
	switch (map) {
	case MAP_FULL: return full_cell(c);
	case MAP_CODE: return c;
	case MAP_112: {
		if (c >= '0' && c <= '9') return c - '0';
		const char* p = c > 0 && c < 128 ? std::strchr("._- :", c) : nullptr;
		return p ? 10 + (int)(p - "._- :") : 0;
	}
	case MAP_115: {
		if (c >= '0' && c <= '9') return c - '0';
		const char* p = c > 0 && c < 128 ? std::strchr(":CF-", c) : nullptr;
		return p ? 10 + (int)(p - ":CF-") : 0;
	}
	case MAP_116: return c >= '0' && c <= '9' ? c - '0' : c == '.' ? 10 : 0;
	default: return 0;
	}
}

// A glyph at the pen: its cell, and its quad scaled only above ins_size 1.
old_glyph glyph_at(const old_font& f, int c, float x, float y)
{
	old_glyph g{};
	g.code = c;
	OLD_glyph_cell(f.font, c, &g.s, &g.t, &g.ds, &g.dt);
	float k = ins_size > 1.0f ? ins_size : 1.0f;
	g.x = x + f.shift;
	g.y = y;
	g.w = g.ds * k;
	g.h = g.dt * k;
	return g;
}

float rounded(float v) { return (float)(v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f)); }

struct sink {
	old_glyph* out;
	int max_out, count;
	void put(const old_glyph& g)
	{
		if (count < max_out) out[count] = g;
		count++;
	}
};

int is_break(unsigned char b) { return b == 0 || b == ' ' || b == '-' || b == '/' || b == ':'; }

void fatal_font()
{
	__MACIBM_alert(0, "Asked for a font that does not set it's specs!", "", "", "", 17, "OLD_panel", 180);
}

}  // namespace

int OLD_font_exists(int font) { return font_of(font) != nullptr; }

int OLD_font_texture(int font)
{
	const old_font* f = font_of(font);
	if (!f) return 0;
	return f->texture == 0 ? near_tex() : f->texture == -1 ? lin_tex() : f->texture;
}

// Fonts 100 and 101 share the interface atlas with the 2-D kit's fonts of those numbers, so
// they are cut exactly as the kit cuts them; a character without a kit glyph has an empty cell.
static int kit_cell(int font, int c, float* s, float* t, float* w, float* h)
{
	int tex = 0, pitch = 0;
	float s1, t1, ds, dt;
	if (!OGL_font_cell(font, &tex, &s1, &t1, &ds, &dt, &pitch)) return 0;
	int i = OGL_glyph_index(c);
	*s = s1, *t = t1, *w = 0, *h = 0;
	if (i < 0) return 1;
	*s = s1 + (float)(i % 21) * ds;
	*t = t1 + (float)(i / 21) * dt;
	*w = ds, *h = dt;
	return 1;
}

int OLD_glyph_cell(int font, int c, float* s, float* t, float* w, float* h)
{
	const old_font* f = font_of(font);
	if (!f) return 0;
	if (font == 100 || font == 101) return kit_cell(font, c, s, t, w, h);
	*s = f->s, *t = f->t, *w = f->w, *h = f->h;
	int n = grid_cell(f->map, c);
	*s += (float)(n % f->per_row) * f->w;
	*t += (float)(n / f->per_row) * f->h;
	return 1;
}

static long long layout_break_tests = 0;

long long OLD_layout_break_tests() { return layout_break_tests; }

int OLD_OGL_string_layout(float x, float y, const char* text, float width, int font,
                          old_glyph* out, int max_out)
{
	sink k{out, max_out, 0};
	const old_font* f = font_of(font);
	if (!text) return 0;
	float x0 = rounded(x + mnw.win_x), y0 = rounded(y + mnw.win_y) - 2.0f;
	float px = x0, py = y0;
	int wrap = width < 9999.0f;
	int pairs = font == 103;
	const unsigned char* b = reinterpret_cast<const unsigned char*>(text);
	size_t i = 0;
	// The first break at or after the character at hand: found once for each word and kept
	// while the word's characters are placed, so that the text is read a bounded number of
	// times however long a run without a break (a plug-in's 40,000 characters took 30 s).
	size_t next_break = 0;
	while (b[i] != 0) {
		if (b[i] != '\n') {
			int c = b[i];
			if (pairs) {
				if (b[i + 1] == 0) break;  // a pair cut by the text's end is not read past it
				c = (b[i] - 1) * 127 + (b[i + 1] - 1);
			}
			if (!f) {
				k.put(old_glyph{c, px, py, 0, 0, 0, 0, 0, 0});
				return k.count;  // the caller raises the font alert at this first glyph
			}
			old_glyph g = glyph_at(*f, c, px, py);
			k.put(g);
			// Font 100 advances by the kit's proportional width, scaled like its glyphs.
			float k = ins_size > 1.0f ? ins_size : 1.0f;
			float adv = font == 101 ? 6.0f : font == 100 ? std::trunc((float)chr_dx((char)c) * k) : std::trunc(g.w);
			px += adv;
		}
		i += pairs && b[i] != '\n' ? 2 : 1;
		if (!wrap) continue;
		if (next_break < i)
			for (next_break = i; !is_break(b[next_break]); next_break++) layout_break_tests++;
		// The word ahead ends at that break, 10 units a character.
		float estimate = px + 10.0f * (float)(next_break - i);
		if (is_break(b[i - 1]) && x0 + width < estimate) px = x0, py -= 10.0f;
		if (b[i] == '\n') px = x0, py -= 10.0f;
	}
	return k.count;
}

int OLD_OGL_number_layout(float x, float y, float value, int digits, int decimals, int sign,
                          int font, old_glyph* out, int max_out)
{
	sink k{out, max_out, 0};
	const old_font* f = font_of(font);
	float x0 = rounded(x + mnw.win_x), y0 = rounded(y + mnw.win_y) - 2.0f;
	float step = f ? f->step * ins_size : 0.0f;
	auto draw = [&](int c, float px) {
		if (f) k.put(glyph_at(*f, c, px, y0));
		else k.put(old_glyph{c, px, y0, 0, 0, 0, 0, 0, 0});
	};
	int negative = value < 0.0f;
	float v = std::isfinite(value) ? std::fabs(value) : 0.0f;
	float scaled = v * std::pow(10.0f, (float)decimals);
	if (!std::isfinite(scaled)) scaled = 3.0e38f;
	static const float thresholds[9] = {9.0f, 99.0f, 999.0f, 9999.0f, 99999.0f, 999999.0f,
	                                    9999999.0f, 99999999.0f, 999999999.0f};
	int needed = 1;
	for (float th : thresholds)
		if (scaled > th) needed++;
	if (sign) draw(negative && scaled > 0.1f ? '-' : ' ', x0 - step + 1.0f);
	float pen = x0 - step;
	if (needed > digits) {
		int e = 2;
		while (v >= 999.0f) v = v / 10.0f, e++;
		long m = std::lround(v);
		draw('.', pen + 1.5f * step + 2.0f);
		int cells[5] = {'0' + (int)((m / 100) % 10), '0' + (int)((m / 10) % 10), '0' + (int)(m % 10),
		                'x', e >= 0 && e <= 9 ? '0' + e : '0'};
		for (int c : cells) pen += step, draw(c, pen);
		return k.count;
	}
	double r = (double)scaled + 0.5;
	int d[11];
	for (int p = 10; p >= 0; p--) {
		double q = r / std::pow(10.0, p);
		d[p] = q < 2147483648.0 ? (int)((long long)q % 10) : 0;
		if (d[p] < 0 || d[p] > 9) d[p] = 0;
	}
	for (int p = 10; p >= 0; p--) {
		if (decimals == p && p >= 1) draw('.', pen + 1.5f * step);
		if (digits > p) pen += step, draw('0' + d[p], pen);
	}
	return k.count;
}

// ---------------------------------------------------------------- drawing

namespace {

// The drawing state, colour and texture of a call; the caller then emits its quads.
void prepare(int colour, int font)
{
	int units_now = glIsEnabled(GL_TEXTURE_2D) ? num_texes : 0;
	if (glIsEnabled(GL_FOG)) glDisable(GL_FOG);
	if (units_now != 1) glEnable(GL_TEXTURE_2D);
	if (glIsEnabled(GL_LIGHTING)) glDisable(GL_LIGHTING), glDisable(GL_LIGHT0);
	if (glIsEnabled(GL_DEPTH_TEST)) glDisable(GL_DEPTH_TEST);
	glDepthMask(GL_FALSE);
	if (!glIsEnabled(GL_BLEND)) glEnable(GL_BLEND);
	if (glIsEnabled(GL_ALPHA_TEST)) glDisable(GL_ALPHA_TEST);
	if (units_now != 1) {
		num_texes = 1;  // unit 0, which every driver has, whatever unit count it gives
		if (units_now >= 2 && glActiveTextureARB_ptr) {
			for (int u = 1; u <= 3; u++)
				if (u < units_now && u < ren.num_tex_units) {
					glActiveTextureARB_ptr(GL_TEXTURE0_ARB + u);
					glDisable(GL_TEXTURE_2D);
				}
			glActiveTextureARB_ptr(GL_TEXTURE0_ARB);
		}
	}
	OGL_setcolorINDEX(colour, 1.0f);
	int tex = OLD_font_texture(font);
	if (tex) OGL_bind(tex, 0);
}

void emit(const old_glyph* g, int n)
{
	glBegin(GL_QUADS);
	for (int i = 0; i < n; i++) {
		float s = g[i].s / 512.0f, t = g[i].t / 512.0f;
		float ds = g[i].ds / 512.0f, dt = g[i].dt / 512.0f;
		glTexCoord2f(s, t), glVertex2f(g[i].x, g[i].y);
		glTexCoord2f(s, t + dt), glVertex2f(g[i].x, g[i].y + g[i].h);
		glTexCoord2f(s + ds, t + dt), glVertex2f(g[i].x + g[i].w, g[i].y + g[i].h);
		glTexCoord2f(s + ds, t), glVertex2f(g[i].x + g[i].w, g[i].y);
	}
	glEnd();
}

// Keeps the glyphs of a call for a text recording, as the interface's text routines do, so that
// the layout checks see the legacy panel's texts too. The window is the viewport the panel is
// drawn in: the drawing origin at that moment is the instrument's centre, not a window corner.
void keep_text(const old_glyph* g, int n, int font)
{
	glr_text t;
	t.charset = font;
	for (int i = 0; i < n; i++) {
		t.text += (char)(g[i].code > 0 && g[i].code < 128 ? g[i].code : '?');
		t.codes.push_back(g[i].code);
		t.cells.insert(t.cells.end(), {g[i].x, g[i].y, g[i].w, g[i].h});
	}
	int view[4] = {0, 0, 0, 0};
	glGetIntegerv(GL_VIEWPORT, view);
	for (int k = 0; k < 4; k++) t.win[k] = (float)view[k];
	t.scissor = glIsEnabled(GL_SCISSOR_TEST) ? 1 : 0;
	int box[4] = {0, 0, 0, 0};
	if (t.scissor) glGetIntegerv(GL_SCISSOR_BOX, box);
	for (int k = 0; k < 4; k++) t.clip[k] = (float)box[k];
	GLR_text_keep(t);
}

}  // namespace

void OLD_OGL_string(int colour, float x, float y, const char* text, float width, int font)
{
	static old_glyph glyphs[2048];
	int n = OLD_OGL_string_layout(x, y, text, width, font, glyphs, 2048);
	if (n == 0) return;
	if (!OLD_font_exists(font)) return fatal_font();
	prepare(colour, font);
	if (GLR_text_recording()) keep_text(glyphs, n < 2048 ? n : 2048, font);
	emit(glyphs, n < 2048 ? n : 2048);
}

void OLD_OGL_number(int colour, float x, float y, float value, int digits, int decimals,
                    int sign, int font)
{
	old_glyph glyphs[16];
	int n = OLD_OGL_number_layout(x, y, value, digits, decimals, sign, font, glyphs, 16);
	if (!OLD_font_exists(font)) return fatal_font();
	prepare(colour, font);
	if (GLR_text_recording()) {
		// Kept left to right as it reads: the point is laid out before the digit it follows.
		int m = n < 16 ? n : 16;
		old_glyph shown[16];
		std::copy(glyphs, glyphs + m, shown);
		std::stable_sort(shown, shown + m, [](const old_glyph& a, const old_glyph& b) { return a.x < b.x; });
		keep_text(shown, m, font);
	}
	emit(glyphs, n < 16 ? n : 16);
}
