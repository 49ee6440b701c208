// Legacy glyphs one by one, and the clear tape: ticks and numbers sliding past a pointer,
// clipped to their window, in one batch of glyph quads on the nearest atlas.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/old_kit.h"
#include "panel/old_text.h"
#include "platform/sys_gl.h"

namespace {

constexpr float kTex = 1.0f / 512.0f;

struct char_batch {
	int open = 0;
	int tex = 0, col = 0;
	float alpha = 1.0f;
};
char_batch cb;

void fatal_font()
{
	__MACIBM_alert(0, "Asked for a font that does not set it's specs!", "", "", "", 17, "OLD_panel", 180);
}

// Whole part, cut toward zero; a value past the int range is held there.
int cut(float v)
{
	if (!(v > -2.0e9f)) return -2000000000;
	if (v > 2.0e9f) return 2000000000;
	return (int)v;
}
float round_out(float v) { return (float)std::trunc(v < 0 ? v - 0.5f : v + 0.5f); }

}  // namespace

void OLD_char_begin(int tex, int col, float alpha)
{
	cb.open = 1, cb.tex = tex, cb.col = col, cb.alpha = alpha;
	if (OLD_recorder) return;
	OGL_setstate(0, 1, 0, 1, 0, 0);
	OGL_bind(tex, 0);
	OGL_setcolorINDEX(col, alpha);
	glBegin(GL_QUADS);
}

void OLD_char_end()
{
	if (cb.open && !OLD_recorder) glEnd();
	cb.open = 0;
}

int OLD_OGL_char(float x, float y, int n, int charset)
{
	// Charset 103 has no cells of its own here: it takes the proportional cells of 100.
	int font = charset == 103 ? 100 : charset;
	float s, t, w, h;
	if (!OLD_font_exists(font) || !OLD_glyph_cell(font, n, &s, &t, &w, &h)) {
		fatal_font();
		return 0;  // reached only when a test hook lets the alert return
	}
	if (font == 116) x -= 1.0f;
	if (font == 117) x += 1.0f;
	float k = ins_size > 1.0f ? ins_size : 1.0f;
	float W = w * k, H = h * k;
	float X[4] = {x, x, x + W, x + W}, Y[4] = {y, y + H, y + H, y};
	float S[4] = {s * kTex, s * kTex, (s + w) * kTex, (s + w) * kTex};
	float T[4] = {t * kTex, (t + h) * kTex, (t + h) * kTex, t * kTex};
	if (OLD_recorder) {
		OLD_rec r{};
		r.kind = OLD_QUAD, r.tex = cb.tex, r.color = cb.col, r.alpha = cb.alpha, r.font = font;
		r.value = (float)n;
		for (int i = 0; i < 4; i++) r.x[i] = X[i], r.y[i] = Y[i], r.s[i] = S[i], r.t[i] = T[i];
		OLD_recorder->push_back(r);
	} else {
		for (int i = 0; i < 4; i++) {
			glTexCoord2f(S[i], T[i]);
			glVertex2f(X[i], Y[i]);
		}
	}
	return charset == 101 ? 6 : (int)W;
}

void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr,
                         float dely, float delyexc, float input, float step, int modnum,
                         float pix_per_unit, int dir, int colorcode, int font)
{
	if (colorcode == 2) {
		float z = -flt[0].y_agl_mtr * con.mtrstoft * 0.01f * pix_per_unit;
		if (!std::isfinite(z)) z = 0.0f;
		z = std::fmin(std::fmax(z, -dely), dely);
		if (z > -dely) OLD_fill(54, 1, x_num - 1, yctr - dely, 19, dely + z);
		OLD_fill(64, 1, x_num - 1, yctr + z, 19, dely - z);
	}
	// A value that is no number, or a scale that never moves on, has no ticks to draw.
	int ticks = std::isfinite(input) && std::isfinite(pix_per_unit) && pix_per_unit != 0.0f &&
	            step > 0.0f && std::isfinite(step) && modnum > 0 && std::isfinite(dely);
	float reach = (dely + 15.0f) / pix_per_unit;
	float lo = round_out((input - reach) / step) * step;
	float hi = round_out((input + reach) / step) * step;
	if (dir == 1 && lo < 0.0f) lo = 0.0f;
	if (dir != 0) OLD_clip(x_tic - 100, yctr - dely, 200, 2 * dely);
	else OLD_clip(yctr - dely, x_tic - 100, 2 * dely, 200);
	OLD_char_begin(near_tex(), disp_color, 1.0f);
	// Ticks closer than one unit cannot be told apart: the window bounds their count.
	int most = ticks ? (int)std::fmin(2.0f * std::fabs(dely) + 32.0f, 4096.0f) : 0;
	float ox = mnw.win_x, oy = mnw.win_y;
	int glyph_font = font == 103 ? 100 : font;
	int drawn = 0;
	for (float v = lo; ticks && v <= hi && drawn < most; v += step, drawn++) {
		int pixloc = cut((v - input) * pix_per_unit + yctr + 0.5f);
		if (dir != 0) OLD_OGL_char(ox + x_tic - 3, oy + (float)pixloc - 2, '_', glyph_font);
		else OLD_OGL_char(ox + (float)pixloc - 3, oy + x_tic - 4, '|', glyph_font);
		if (pixloc >= cut(yctr - delyexc - 3) && pixloc <= cut(yctr + delyexc + 3)) continue;
		float r = round_out(std::fabs(v));
		if (!(std::fabs(r - std::fabs(v)) < 0.01f)) continue;
		if (std::fmod(r, (float)modnum) != 0.0f) continue;
		float val = std::fabs(v);
		if (dir == 0) {
			val = v;
			val = fltwrap(val, 0.0f, 360.0f);
		}
		int n = cut(val + 0.5f);
		float nx = dir != 0 ? x_num : (float)pixloc - 9, ny = dir != 0 ? (float)pixloc - 5 : x_num;
		nx += ox, ny += oy;
		auto digit = [](int d) { return d >= 0 && d <= 9 ? '0' + d : '0'; };
		if (n < 1000) {
			OLD_OGL_char(nx, ny, digit(n / 100), glyph_font);
			OLD_OGL_char(nx + 6, ny, digit((n % 100) / 10), glyph_font);
			OLD_OGL_char(nx + 12, ny, digit(n % 10), glyph_font);
		} else {
			n /= 100;
			OLD_OGL_char(nx, ny, digit((n % 100) / 10), glyph_font);
			OLD_OGL_char(nx + 6, ny, digit(n % 10), glyph_font);
			OLD_OGL_char(nx + 3, ny - 1, '.', glyph_font);
			OLD_OGL_char(nx + 12, ny, 'k', glyph_font);
		}
	}
	OLD_char_end();
	OLD_clip_end();
	if (pointer_color > -1) OLD_line(pointer_color, 1, -12, 0, 12, 0);
}
