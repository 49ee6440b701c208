// Display mode, the main window with its OpenGL context, the start-up splash and the cockpit
// background texture.
#include "graphics/HL_DISPLAY.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "framework/hl_types.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_gl.h"
#include "platform/sys_window.h"

static void splash_forget();

int MACIBM_setres(int init_call)
{
	if (!mnw.set_res_now) return 1;  // the desktop mode is kept: nothing to switch or restore
	if (!init_call) {
		SYS_RestoreDisplayMode();
		return 1;
	}
	int w, h, bits;
	if (SYS_GetCurrentMode(&w, &h, &bits) && w == mnw.x_res_now && h == mnw.y_res_now &&
	    bits == mnw.col_res_now)
		return 1;
	for (int n = 0; SYS_GetDisplayMode(n, &w, &h, &bits); n++) {
		if (w != mnw.x_res_now || h != mnw.y_res_now || bits != mnw.col_res_now) continue;
		return SYS_SetDisplayMode(w, h, bits) ? 1 : 0;
	}
	return 1;  // no mode matched: the window runs at the wanted size on the desktop mode
}

int MACIBM_getcontext()
{
	void* win = SYS_CreateGLWindow("Corvane", mnw.x_res_now, mnw.y_res_now, mnw.col_res_now);
	if (!win) return 0;
	mnw.window = win;
	active_dc = win;
	OGL_reset_bind_cache();
	splash_forget();
	return 1;
}

void MACIBM_releasecontext()
{
	splash_forget();
	SYS_DestroyGLWindow();
	mnw.window = nullptr;
	active_dc = nullptr;
}

static int counter_now;

string MACIBM_splash_banner()
{
	static const char* names[5] = {"Volarin", "Craftforge", "Terraforge", "Prepdesk", "Wingshaper"};
	int k = (app_kind >= 0 && app_kind < 5) ? app_kind : 0;
	return string(names[k]) + " 7.61";
}

// The progress bar: its frame spans x 8 to 1016, the filled part 8 to 8 + 1008 * rat.
static void splash_bar(float rat)
{
	float d = 8.0f + 1008.0f * rat;
	BTN_frame1(4, 512.0f, 15.0f, 1008.0f, 0);
	BTN_frame1(5, (8.0f + d) / 2.0f, 15.0f, d - 8.0f, 0);
}

// ---- Drawing only what changes ----
// A software renderer spends most of a splash frame filling the window with the background.
// From one progress line to the next only the band along the foot changes (the box with its
// texts and the progress bar), so where the driver can show a part of the back buffer without
// a swap (the back buffer then keeps the whole frame), the splash draws and shows only that
// band again while everything else that the frame depends on stays as it was. The window then
// shows the same pixels as a frame drawn in full. Otherwise every frame is drawn in full and
// swapped.

// The band, in interface units, in two parts: the progress line (its wrapped lines go down)
// and the bar span the window's width up to line_top; the box reaches box_top (its frame ends
// at 241, the texts in it lower) and to the right as far as its frame or its widest text. Some
// units more for rounding and the glyphs' edges.
static const float splash_line_top = 84.0f;
static const float splash_box_top = 256.0f;
static const float splash_box_right = 340.0f;

// What the splash draws outside the band depends on.
struct splash_key {
	int x_res, y_res, top_win, app, night_vision;
	float x1_pix, y1_pix, x2_pix, y2_pix, x_off, y_off, look_up;
	float alpha, lighting[3];
	unsigned stamps[3];
	float colours[94][3];
};

static struct {
	int holds_frame = 0;  // the back buffer holds the last splash frame, drawn for key
	unsigned swaps = 0;   // with no swap since
	splash_key key;
	float texts_right = 0.0f;  // the right edge of its texts in the box
} splash;

static int splash_band_frames;

// A new window (or none): its back buffer holds no splash frame.
static void splash_forget() { splash.holds_frame = 0; }

int MACIBM_splash_band_frames() { return splash_band_frames; }

static splash_key splash_key_now()
{
	splash_key k;
	std::memset(&k, 0, sizeof k);  // compared by bytes
	k.x_res = mnw.x_res_now, k.y_res = mnw.y_res_now, k.top_win = mnw.top_win, k.app = app_kind;
	k.night_vision = ren.night_vision_on;
	k.x1_pix = mnw.x1_pix, k.y1_pix = mnw.y1_pix, k.x2_pix = mnw.x2_pix, k.y2_pix = mnw.y2_pix;
	k.x_off = mnw.x_off, k.y_off = mnw.y_off, k.look_up = mnw.look_up;
	k.alpha = ren.current_alpha;
	k.lighting[0] = r_manual_lighting, k.lighting[1] = g_manual_lighting, k.lighting[2] = b_manual_lighting;
	k.stamps[0] = OGL_tex_stamp(480), k.stamps[1] = OGL_tex_stamp(468), k.stamps[2] = OGL_tex_stamp(469);
	std::memcpy(k.colours, col_rgb, sizeof k.colours);
	return k;
}

// Window pixels from the left or the foot up to an interface position (the 2-D view spans
// x1_pix to x2_pix and y1_pix to y2_pix over the window), a few more for rounding.
static int splash_pixels_to(float at, float from, float to, int pixels)
{
	float span = to - from;
	if (!(span > 0.0f)) return pixels;
	float p = (at - from) / span * (float)pixels;
	if (!(p < (float)pixels)) return pixels;
	int n = (int)std::ceil(p) + 2;
	return n < 0 ? 0 : (n > pixels ? pixels : n);
}

// The right edge of the texts in the box as if each stood on one line (wrapping only shortens
// a line), a glyph's width more.
static float splash_texts_right()
{
	float right = 0.0f;
	auto edge = [&](const string& t) {
		float e = 22.0f + str_dx(t) + 10.0f;
		if (e > right) right = e;
	};
	edge(MACIBM_splash_banner());
	if (app_kind == APP_VOLARIN) {
		edge(stl.text[385]);
		edge(stl.text[406]);
		edge(stl.text[407]);
	}
	return right;
}

// The loading line as it fits the box: wrapped at the box's width it goes down a line at a
// time, and three lines (down to y 45) keep the descenders of the last clear of the box's
// frame. A longer line is cut where the third line fits and ends with "..." to show it was cut.
string MACIBM_splash_line_fit(const string& line)
{
	const float foot = 45.0f;
	auto lowest = [](const string& s) {
		std::vector<ogl_glyph> g(s.size() + 1);
		int n = OGL_string_layout(22, 65, s, 280, 100, 0, g.data(), (int)g.size());
		float y = 1e9f;
		for (int i = 0; i < n && i < (int)g.size(); i++) y = std::min(y, g[i].y + 2.0f - mnw.win_y);
		return y;
	};
	if (lowest(line) >= foot) return line;
	size_t lo = 0, hi = line.size();  // lo fits with the mark, hi does not
	while (hi - lo > 1) {
		const size_t mid = (lo + hi) / 2;
		if (lowest(line.substr(0, mid) + "...") >= foot) lo = mid;
		else hi = mid;
	}
	return line.substr(0, lo) + "...";
}

static void splash_draw(const string& init_string)
{
	OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
	if (mnw.top_win == -1) {
		OGL_plot_background();
	} else {
		OGL_setstate(1, 0, 3, 4, 9, 11);
		OGL_fillrect(28, 1.0f, mnw.x1_pix, mnw.y1_pix, mnw.x2_pix - mnw.x1_pix, mnw.y2_pix - mnw.y1_pix);
	}
	BTN_frame2(15, 10, 31, 310, 206, "");
	OGL_string(43, 22, 215, MACIBM_splash_banner(), 280, 100);
	if (app_kind == APP_VOLARIN) {  // the companions show the banner alone
		OGL_string(43, 22, 185, stl.text[385], 280, 100);
		OGL_string(49, 22, 155, stl.text[406], 280, 100);
		OGL_string(49, 22, 105, stl.text[407], 280, 100);
	}
	float rat = (float)counter_now / 100.0f;
	rat = rat < 0.02f ? 0.02f : (rat > 1.0f ? 1.0f : rat);
	counter_now++;
	splash_bar(rat);
	OGL_string(55, 22, 65, MACIBM_splash_line_fit(init_string), 280, 100);
}

void MACIBM_showinit(string init_string)
{
	if (!plot_init_lights || !SYS_HasGLContext()) return;
	float save_x = mnw.win_x, save_y = mnw.win_y;
	mnw.win_x = mnw.win_y = 0.0f;  // every position below is a screen position
	// A scissor left on by a caller clips the frame: it is drawn and swapped as it is.
	int in_parts = !glIsEnabled(GL_SCISSOR_TEST) && SYS_CanShowBackRect();
	splash_key key = splash_key_now();
	int band_only = in_parts && splash.holds_frame && splash.swaps == SYS_SwapCount() &&
	                std::memcmp(&key, &splash.key, sizeof key) == 0;
	float texts_right = splash_texts_right();
	int w, h;
	SYS_GetDrawableSize(&w, &h);
	if (band_only) {
		// The box's part reaches the texts drawn now and those of the frame kept.
		float right = std::max(splash_box_right, std::max(texts_right, splash.texts_right));
		int cols = splash_pixels_to(right, mnw.x1_pix, mnw.x2_pix, mnw.x_res_now);
		int box_rows = splash_pixels_to(splash_box_top, mnw.y1_pix, mnw.y2_pix, mnw.y_res_now);
		int line_rows = splash_pixels_to(splash_line_top, mnw.y1_pix, mnw.y2_pix, mnw.y_res_now);
		glEnable(GL_SCISSOR_TEST);
		// The same frame in each part: the progress count advances once.
		int count = counter_now;
		glScissor(0, 0, cols, box_rows);
		splash_draw(init_string);
		counter_now = count;
		glScissor(cols, 0, std::max(w - cols, 0), line_rows);
		splash_draw(init_string);
		glDisable(GL_SCISSOR_TEST);
		// The end of a frame as OGL_sbuf leaves it, the parts shown without a swap.
		OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
		SYS_ShowBackRect(0, 0, cols, box_rows);
		SYS_ShowBackRect(cols, 0, w - cols, line_rows);
		splash_band_frames++;
	} else {
		splash_draw(init_string);
		if (in_parts) {
			OGL_setcolorRGBA(1.0f, 1.0f, 1.0f, 1.0f, 1);
			SYS_ShowBackRect(0, 0, w, h);
		} else {
			OGL_sbuf();
		}
	}
	splash.holds_frame = in_parts;
	splash.swaps = SYS_SwapCount();
	splash.key = key;
	splash.texts_right = texts_right;
	mnw.win_x = save_x;
	mnw.win_y = save_y;
}

static int back_opaque_rows;

int MACIBM_opaque_foot_rows(const unsigned char* rgba)
{
	if (!rgba) return 0;
	for (int r = 0; r < 1024; r++) {
		const unsigned char* row = rgba + (size_t)r * 1024 * 4;
		for (int c = 0; c < 1024; c++)
			if (row[c * 4 + 3] != 255) return r;
	}
	return 1024;
}

int MACIBM_back_opaque_rows() { return back_opaque_rows; }

static std::vector<back_rect> back_rects;

const std::vector<back_rect>& MACIBM_back_rects() { return back_rects; }

// The runs of columns of one row that hold some alpha, each widened by a column.
static void alpha_runs(const unsigned char* row, std::vector<std::pair<int, int>>* runs)
{
	runs->clear();
	for (int c = 0; c < 1024; c++) {
		if (row[c * 4 + 3] == 0) continue;
		int a = c > 0 ? c - 1 : 0, b = c + 2 < 1024 ? c + 2 : 1024;
		if (!runs->empty() && a <= runs->back().second)
			runs->back().second = b;
		else
			runs->push_back({a, b});
	}
}

std::vector<back_rect> MACIBM_cover_rects(const unsigned char* rgba)
{
	std::vector<back_rect> out;
	if (!rgba) return out;
	int foot = MACIBM_opaque_foot_rows(rgba);
	if (foot > 0) out.push_back({0, 0, 1024, foot});
	// Rows with the same runs make one band of rectangles.
	std::vector<std::pair<int, int>> band, runs;
	int band_r0 = foot;
	for (int r = foot; r <= 1024; r++) {
		if (r < 1024)
			alpha_runs(rgba + (size_t)r * 1024 * 4, &runs);
		else
			runs.clear();
		if (r < 1024 && runs == band) continue;
		for (const auto& run : band) out.push_back({run.first, band_r0, run.second, r});
		band = runs;
		band_r0 = r;
		if (out.size() > 64) return {{0, 0, 1024, 1024}};
	}
	for (back_rect& b : out) {  // a row of texels more above and below
		b.r0 = b.r0 > 0 ? b.r0 - 1 : 0;
		b.r1 = b.r1 < 1024 ? b.r1 + 1 : 1024;
	}
	return out;
}

static std::vector<back_rect> back_boxes;

const std::vector<back_rect>& MACIBM_back_opaque_boxes() { return back_boxes; }

// The largest rectangle of set cells in a 1024 x 1024 mask, rows r_lo and up (area 0: none):
// each row's column heights of set cells below it, the largest rectangle under that profile
// taken with a stack of rising heights.
static back_rect largest_set_rect(const std::vector<unsigned char>& mask, int r_lo, long* area)
{
	std::vector<int> height(1024, 0), stack;
	stack.reserve(1025);
	back_rect best = {0, 0, 0, 0};
	*area = 0;
	for (int r = r_lo; r < 1024; r++) {
		const unsigned char* m = mask.data() + (size_t)r * 1024;
		for (int c = 0; c < 1024; c++) height[c] = m[c] ? height[c] + 1 : 0;
		stack.clear();
		for (int c = 0; c <= 1024; c++) {
			int h = c < 1024 ? height[c] : 0;
			while (!stack.empty() && height[stack.back()] >= h) {
				int top = stack.back();
				stack.pop_back();
				int c0 = stack.empty() ? 0 : stack.back() + 1;
				long a = (long)height[top] * (c - c0);
				if (a > *area) {
					*area = a;
					best = {c0, r + 1 - height[top], c, r + 1};
				}
			}
			stack.push_back(c);
		}
	}
	return best;
}

std::vector<back_rect> MACIBM_opaque_boxes(const unsigned char* rgba)
{
	std::vector<back_rect> out;
	if (!rgba) return out;
	int foot = MACIBM_opaque_foot_rows(rgba);
	if (foot >= 1024) return out;  // the foot's rows cover it all
	std::vector<unsigned char> mask((size_t)1024 * 1024);
	for (size_t i = 0; i < mask.size(); i++) mask[i] = rgba[i * 4 + 3] == 255;
	// A few large boxes pay; each box more costs a draw and gains less.
	for (int k = 0; k < 8; k++) {
		long area = 0;
		back_rect b = largest_set_rect(mask, foot, &area);
		if (area < 2048 || b.c1 - b.c0 < 8 || b.r1 - b.r0 < 8) break;
		for (int r = b.r0; r < b.r1; r++)
			std::fill(mask.begin() + (long)r * 1024 + b.c0, mask.begin() + (long)r * 1024 + b.c1, 0);
		if (b.r0 == foot) b.r0 = 0;  // standing on the foot: it reaches down through it
		out.push_back(b);
	}
	return out;
}

void MACIBM_update_back_texes()
{
	ren.tex_dx_tot[480] = 1024.0f;
	ren.tex_dy_tot[480] = 1024.0f;
	// The companions have no cockpit views: they always show the scratch image, centre look 0.
	int sim = app_kind == APP_VOLARIN;
	int i = sim ? OGL_view_slot() : 0;
	OGL_init_scratch();
	unsigned char* pic = (sim && mnw.top_win == 0 && cockpit_array[i]) ? cockpit_array[i] : scratch_array;
	OGL_load_tex("background texture", 480, 0, -107, GL_RGBA, pic);
	// What the picture hides of the world drawn before it, measured on what was uploaded.
	back_opaque_rows = MACIBM_opaque_foot_rows(pic);
	back_rects = MACIBM_cover_rects(pic);
	back_boxes = MACIBM_opaque_boxes(pic);
	mnw.look_up_mode = 1;
	mnw.look_up = mnw.look_up_CTR[i];
}
