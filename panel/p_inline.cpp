// The instrument drawing kit. Every quad goes through emit(), which either records it (tests)
// or draws it with the framework's textured quad.
#include "panel/p_inline.h"

#include <cmath>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_crop.h"
#include "panel/p_hold.h"
#include "platform/sys_gl.h"

std::vector<PANEL_quad>* PANEL_recorder = nullptr;
std::vector<PANEL_clip_mark>* PANEL_clip_recorder = nullptr;
std::vector<PANEL_seen_glyph>* PANEL_glyph_watch = nullptr;

void PANEL_watch_glyph(int tex, char shows, bool drum, float x0, float y0, float x1, float y1, float u0, float v0,
                       float u1, float v1, float zu0, float zv0, float zu1, float zv1)
{
	if (!PANEL_glyph_watch) return;
	PANEL_glyph_watch->push_back(
	    {ins_index, ins_type, tex, shows, drum, x0, y0, x1, y1, u0, v0, u1, v1, zu0, zv0, zu1, zv1});
}

namespace {

float round_half_out(float v) { return (float)(int)(v < 0.0f ? v - 0.5f : v + 0.5f); }

// Texture number of an overlay layer of the current slot; fatal for a layer outside 1-4.
int layer_tex(int layer)
{
	static const int base[4] = {7942, 8242, 8542, 8842};
	if (layer < 1 || layer > 4) {
		string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		MACIBM_alert(0, "Trying to do an illegal overlay!", "", "instrument path:", path, 17);
		return base[0] + ins_index;  // reached only when a test hook lets the alert return
	}
	return base[layer - 1] + ins_index;
}

void record(int tex, int col, const float x[4], const float y[4], const float s[4],
            const float t[4])
{
	PANEL_quad q{};
	q.tex = tex;
	q.color = col;
	OGL_index_rgba(col, 1.0f, q.rgba);
	for (int i = 0; i < 4; i++) {
		q.x[i] = x[i];
		q.y[i] = y[i];
		q.s[i] = s[i];
		q.t[i] = t[i];
	}
	PANEL_recorder->push_back(q);
}

// An open batch: quads of one texture, colour and alpha code that go to the renderer in one
// draw when the batch closes or the next quad needs another state.
struct quad_batch {
	bool open = false;
	int tex = 0, col = 0, alpha_code = 0;
	std::vector<float> v;  // per corner: s, t, x, y as OGL_2dquad would send them
};
quad_batch batch;
int batch_depth = 0;
bool digits_open = false;  // a digit batch drawn as it comes
int held_digits_col = -1;  // the colour of a digit batch whose quads are held

void flush_batch()
{
	if (batch.v.empty()) return;
	OGL_setstate(1, 1, 3, batch.alpha_code, 9, 11);
	if (batch.tex > 0) OGL_bind(batch.tex, 0);
	OGL_setcolorINDEX(batch.col, 1.0f);
	glBegin(GL_QUADS);
	for (size_t k = 0; k + 3 < batch.v.size(); k += 4) {
		glTexCoord2f(batch.v[k], batch.v[k + 1]);
		glVertex2f(batch.v[k + 2], batch.v[k + 3]);
	}
	glEnd();
	batch.v.clear();
}

// Whether every corner and texture coordinate of a quad is a number: a renderer draws a corner
// that is none as a wedge out to the edge of the window, or drops the quads sent with it.
bool finite_quad(const float x[4], const float y[4], const float s[4], const float t[4])
{
	for (int k = 0; k < 4; k++)
		if (!std::isfinite(x[k]) || !std::isfinite(y[k]) || !std::isfinite(s[k]) || !std::isfinite(t[k]))
			return false;
	return true;
}

// One textured quad in window coordinates, with the kit's drawing state.
void emit(int tex, int col, const float x[4], const float y[4], const float s[4],
          const float t[4])
{
	if (!finite_quad(x, y, s, t)) return;
	if (PANEL_recorder) return record(tex, col, x, y, s, t);
	// Drawn trimmed to its texels with alpha, and without blending where they are opaque.
	float X[4], Y[4], S[4], T[4];
	for (int k = 0; k < 4; k++) X[k] = x[k], Y[k] = y[k], S[k] = s[k], T[k] = t[k];
	int crop = PANEL_crop_tex(tex, X, Y, S, T);
	if (crop == CROP_NOTHING) return;
	int alpha_code = 5;
	if (crop == CROP_OPAQUE) {
		float rgba[4];
		OGL_index_rgba(col, 1.0f, rgba);
		if (rgba[3] >= 1.0f) alpha_code = 4;
	}
	float ox = mnw.win_x, oy = mnw.win_y;  // OGL_2dquad adds the drawing origin back
	float vx[4], vy[4];  // the very corners a quad of its own gets: the origin taken off and put back
	for (int k = 0; k < 4; k++) vx[k] = (X[k] - ox) + ox, vy[k] = (Y[k] - oy) + oy;
	if (!batch.v.empty() && PANEL_hold_on()) flush_batch();  // what is batched goes first
	if (PANEL_hold_quad(tex, col, alpha_code, vx, vy, S, T)) return;
	if (batch_depth > 0) {
		if (!batch.v.empty() && (batch.tex != tex || batch.col != col || batch.alpha_code != alpha_code))
			flush_batch();
		batch.tex = tex, batch.col = col, batch.alpha_code = alpha_code;
		for (int k = 0; k < 4; k++) batch.v.insert(batch.v.end(), {S[k], T[k], vx[k], vy[k]});
		return;
	}
	OGL_2dquad(tex, col, 1.0f, X[0] - ox, Y[0] - oy, S[0], T[0], X[1] - ox, Y[1] - oy, S[1],
	           T[1], X[2] - ox, Y[2] - oy, S[2], T[2], X[3] - ox, Y[3] - oy, S[3], T[3], 1,
	           alpha_code);
}

}  // namespace

void PANEL_batch_begin() { batch_depth++; }

void PANEL_batch_end()
{
	if (batch_depth <= 0) return;
	if (--batch_depth == 0) flush_batch();
}

void PANEL_quad_win(int tex, int col, const float x[4], const float y[4], const float s[4],
                    const float t[4])
{
	emit(tex, col, x, y, s, t);
}

void PANEL_fill(int col, float alpha, float x, float y, float dx, float dy)
{
	if (PANEL_recorder) {
		float X = x * ins_size + mnw.win_x, Y = y * ins_size + mnw.win_y;
		float W = dx * ins_size, H = dy * ins_size;
		float px[4] = {X, X, X + W, X + W}, py[4] = {Y, Y + H, Y + H, Y};
		float st[4] = {0, 0, 0, 0};
		record(0, col, px, py, st, st);
		PANEL_recorder->back().rgba[3] *= alpha;
		return;
	}
	OGL_setstate(0, 0, 0, 1, 0, 0);
	OGL_fillrect(col, alpha, x * ins_size, y * ins_size, dx * ins_size, dy * ins_size);
}

void PANEL_line(int col, float alpha, float x1, float y1, float x2, float y2)
{
	if (PANEL_recorder) {
		float X1 = x1 + mnw.win_x, Y1 = y1 + mnw.win_y, X2 = x2 + mnw.win_x, Y2 = y2 + mnw.win_y;
		float px[4] = {X1, X2, X2, X2}, py[4] = {Y1, Y2, Y2, Y2}, st[4] = {0, 0, 0, 0};
		record(-1, col, px, py, st, st);
		PANEL_recorder->back().rgba[3] *= alpha;
		return;
	}
	OGL_setstate(0, 0, 0, 1, 0, 0);
	OGL_line(col, alpha, x1, y1, x2, y2);
}

void PANEL_clip(float x, float y, float dx, float dy)
{
	if (PANEL_recorder) {
		if (PANEL_clip_recorder) PANEL_clip_recorder->push_back({x, y, dx, dy, PANEL_recorder->size(), false});
		return;
	}
	OGL_scissors(x * ins_size, y * ins_size, dx * ins_size, dy * ins_size);
}

void PANEL_clip_end()
{
	if (PANEL_recorder) {
		if (PANEL_clip_recorder) PANEL_clip_recorder->push_back({0, 0, 0, 0, PANEL_recorder->size(), true});
		return;
	}
	OGL_scissors_end();
}

void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated,
                      int layer)
{
	if (!(num_vals > 0.0f) || num_vals > 1e6f) num_vals = 1.0f;  // zero cells would divide by zero
	int last = (int)num_vals - 1;
	if (val > last) val = last;
	if (val < 0) val = 0;
	int tex = layer_tex(layer);
	// A needle driven by a reading that is no number rests as its picture is painted, on its
	// pivot, rather than going out of the instrument; one of a huge reading stays on the window.
	if (!std::isfinite(ang)) ang = 0.0f;
	if (std::fabs(ang) > 1e6f) ang = std::fmod(ang, 360.0f);
	x = std::isfinite(x) ? std::fmin(std::fmax(x, -1e5f), 1e5f) : 0.0f;
	y = std::isfinite(y) ? std::fmin(std::fmax(y, -1e5f), 1e5f) : 0.0f;
	float X = x * ins_size + mnw.win_x;
	float Y = y * ins_size + mnw.win_y;
	float tot_x = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float tot_y = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float ds = ren.tex_dx_vis[tex] / num_vals / tot_x;
	float s1 = val * ds, s2 = s1 + ds;
	float t2 = ren.tex_dy_vis[tex] / tot_y;
	float w = ren.tex_dx_vis[tex] / num_vals * ins_size;
	float h = ren.tex_dy_vis[tex] * ins_size;
	float hw = w / 2.0f, hh = h / 2.0f;
	if (!rotated) {
		X = round_half_out(X);
		Y = round_half_out(Y);
		hw = round_half_out(hw);
		hh = round_half_out(hh);
		w = round_half_out(w);
		h = round_half_out(h);
	}
	float cx[4] = {-hw, -hw, w - hw, w - hw};
	float cy[4] = {-hh, h - hh, h - hh, -hh};
	float s[4] = {s1, s1, s2, s2};
	float t[4] = {0.0f, t2, t2, 0.0f};
	// Clockwise by ang: the picture is turned by -ang about the z axis.
	float a = rotated ? -ang * 3.14159265358979f / 180.0f : 0.0f;
	float ca = cosf(a), sa = sinf(a);
	float px[4], py[4];
	for (int i = 0; i < 4; i++) {
		px[i] = X + cx[i] * ca - cy[i] * sa;
		py[i] = Y + cx[i] * sa + cy[i] * ca;
	}
	emit(tex, lit ? 42 : 0, px, py, s, t);
}

void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en, float num_rows)
{
	y -= 6.0f * ins_size;
	if (num_rows <= 0.0f) num_rows = 1.0f;
	float tot_x = ren.tex_dx_tot[en] > 0.0f ? ren.tex_dx_tot[en] : 1.0f;
	float tot_y = ren.tex_dy_tot[en] > 0.0f ? ren.tex_dy_tot[en] : 1.0f;
	float dx = ren.tex_dx_vis[en] / 16.0f, ds = dx / tot_x;
	float dy = ren.tex_dy_vis[en] / num_rows, dt = dy / tot_y;
	float s1 = input * ds, s2 = s1 + ds;
	float t1 = dig_from_right * dt, t2 = t1 + dt;
	float w = dx * ins_size, h = dy * ins_size;
	if (PANEL_recorder) {
		float px[4] = {x, x, x + w, x + w}, py[4] = {y, y + h, y + h, y};
		float s[4] = {s1, s1, s2, s2}, t[4] = {t1, t2, t2, t1};
		record(en, 42, px, py, s, t);
		return;
	}
	if (PANEL_glyph_watch && input >= 0 && input < 16) {
		static const char cells[] = "0123456789._-: |";
		float r0 = dig_from_right * dy;
		PANEL_watch_glyph(en, cells[input], false, x, y, x + w, y + h, input * dx, r0, (input + 1) * dx, r0 + dy,
		                  0.0f, r0, dx, r0 + dy);
	}
	if (held_digits_col >= 0) {
		float px[4] = {x, x, x + w, x + w}, py[4] = {y, y + h, y + h, y};
		float s[4] = {s1, s1, s2, s2}, t[4] = {t1, t2, t2, t1};
		if (PANEL_hold_quad(en, held_digits_col, 5, px, py, s, t)) return;
		// Not held after all: drawn on its own with the batch's state.
		OGL_setstate(1, 1, 3, 5, 9, 11);
		OGL_bind(en, 0);
		OGL_setcolorINDEX(held_digits_col, 1.0f);
		glBegin(GL_QUADS);
		for (int k = 0; k < 4; k++) {
			glTexCoord2f(s[k], t[k]);
			glVertex2f(px[k], py[k]);
		}
		glEnd();
		return;
	}
	// The caller has opened the quad batch and set state, texture and colour.
	glTexCoord2f(s1, t1);
	glVertex2f(x, y);
	glTexCoord2f(s1, t2);
	glVertex2f(x, y + h);
	glTexCoord2f(s2, t2);
	glVertex2f(x + w, y + h);
	glTexCoord2f(s2, t1);
	glVertex2f(x + w, y);
}

void PANEL_digits_begin(int tex, int col)
{
	if (PANEL_recorder) return;
	if (PANEL_hold_active()) {
		held_digits_col = col;
		return;
	}
	OGL_setstate(1, 1, 3, 5, 9, 11);
	OGL_bind(tex, 0);
	OGL_setcolorINDEX(col, 1.0f);
	glBegin(GL_QUADS);
	digits_open = true;
}

void PANEL_digits_end()
{
	if (digits_open) glEnd();
	digits_open = false;
	held_digits_col = -1;
}

int TEXT_cell(char ch)
{
	unsigned char c = (unsigned char)ch;
	if (c >= '0' && c <= '9') return 1 + (c - '0');
	if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
	if (c >= 'a' && c <= 'z') return 11 + (c - 'a');
	static const char extra[] = "%()-_+=|:<.>,/`*";
	for (int i = 0; extra[i]; i++)
		if (extra[i] == ch) return 37 + i;
	return 0;  // a space, and any character the strip has no cell for, draws blank
}

void TEXT_plot_string(float x, float y, std::string input, float row, float num_rows)
{
	float X = round_half_out(x * ins_size + mnw.win_x);
	float Y = round_half_out(y * ins_size + mnw.win_y);
	int tex = (ins_type == 188 ? 8542 : 8842) + ins_index;
	if (num_rows <= 0.0f) num_rows = 1.0f;
	float tot_x = ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f;
	float tot_y = ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f;
	float dx = ren.tex_dx_vis[tex] / 53.0f, ds = dx / tot_x;
	float dy = ren.tex_dy_vis[tex] / num_rows;
	float t1 = row * dy / tot_y, t2 = (row + 1.0f) * dy / tot_y;
	int col = ins_type == 0 ? 0 : 42;
	float w = dx * ins_size, h = dy * ins_size;
	PANEL_batch_begin();
	for (char ch : input) {
		float s1 = TEXT_cell(ch) * ds, s2 = s1 + ds;
		float px[4] = {X, X, X + w, X + w}, py[4] = {Y, Y + h, Y + h, Y};
		float s[4] = {s1, s1, s2, s2}, t[4] = {t1, t2, t2, t1};
		if (PANEL_glyph_watch && !PANEL_recorder) {
			const int c = TEXT_cell(ch);
			const char shows = c == 0 ? ' ' : (ch >= 'a' && ch <= 'z') ? (char)(ch - 'a' + 'A') : ch;
			PANEL_watch_glyph(tex, shows, false, X, Y, X + w, Y + h, c * dx, row * dy, (c + 1) * dx, (row + 1) * dy,
			                  dx, row * dy, 2 * dx, (row + 1) * dy);
		}
		emit(tex, col, px, py, s, t);
		X += w;
	}
	PANEL_batch_end();
}

std::string PANEL_tailnum()
{
	const char* t = veh[0].tailnum;
	return std::string(t, strnlen(t, sizeof(veh[0].tailnum)));
}
