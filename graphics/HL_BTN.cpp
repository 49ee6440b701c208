// Widget frames cut from the interface atlas. Atlas rectangles are in texels of the 512 by 512
// image; one interface unit of a bar or panel shows one texel.
#include "graphics/HL_BTN.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"

static const float ATLAS = 512.0f;
// Alpha code of the atlas quads: blended (5), or alpha-tested only (6) for a panel laid solid.
static int atlas_alpha = 5;

// One atlas rectangle (texels) onto one screen rectangle (units).
static void atlas_quad(int colour, float x1, float y1, float x2, float y2, float s1, float t1,
                       float s2, float t2)
{
	s1 /= ATLAS;
	s2 /= ATLAS;
	t1 /= ATLAS;
	t2 /= ATLAS;
	OGL_2dquad(468, colour, 1.0f, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1,
	           1, atlas_alpha);
}

void BTN_util_element(float x, float y, float s, float t, float dx, float dy, int colour)
{
	atlas_quad(colour, x - dx, y - dy, x + dx, y + dy, s - dx, t - dy, s + dx, t + dy);
}

// Half the length rounded to a whole number, halves away from zero.
static float half_round(float length)
{
	float h = length * 0.5f;
	return h >= 0.0f ? std::floor(h + 0.5f) : std::ceil(h - 0.5f);
}

// The pieces of a three-slice run of length L from a strip of P texels with caps of Q:
// emit(pos_from, pos_to, texel_from, texel_to) for the start cap, the middles and the end cap.
template <typename F> static void three_slice(float L, float P, float Q, F emit)
{
	float mid = P - 2.0f * Q;
	emit(0.0f, Q, 0.0f, Q);
	if (mid > 0.0f) {
		int n = (int)((L - 2.0f * Q) / mid);
		for (int i = 0; i <= n; i++) {
			float a = Q + mid * i, b = a + mid;
			if (a >= L - Q) break;
			float tex_end = P - Q;
			if (b > L - Q) {
				tex_end = Q + mid * ((L - Q - a) / mid);
				b = L - Q;
			}
			emit(a, b, Q, tex_end);
		}
	}
	emit(L - Q, L, P - Q, P);
}

void BTN_frame0(int kind, float x_center, float y_center, float length)
{
	if (kind != 6) {
		MACIBM_alert(0, "Bad BTN_frame0 call!", "", "", "", 17);
		return;
	}
	if (std::floor(x_center) != x_center) {
		MACIBM_alert(0, "BTN_frame0 non-int x_center!", "", "", "", 17);
		return;
	}
	if (std::floor(y_center) != y_center) {
		MACIBM_alert(0, "BTN_frame0 non-int y_center!", "", "", "", 17);
		return;
	}
	float L = 8.0f + 2.0f * half_round(length);
	float y0 = y_center - L * 0.5f;
	three_slice(L, 40.0f, 10.0f, [&](float a, float b, float ta, float tb) {
		atlas_quad(0, x_center - 10.0f, y0 + a, x_center + 10.0f, y0 + b, 102, 248 + ta, 122,
		           248 + tb);
	});
}

struct bar_kind {
	float Q, P, H, s0, t0;
};

static const bar_kind bar_kinds[12] = {
    {10, 100, 26, 1, 487},  {20, 100, 26, 102, 487}, {10, 52, 26, 304, 486},
    {10, 52, 26, 304, 459}, {10, 28, 16, 112, 161},  {10, 28, 16, 83, 161},
    {0, 0, 0, 0, 0},        {10, 65, 24, 240, 242},  {7, 16, 16, 289, 219},
    {10, 51, 26, 262, 133}, {26, 68, 26, 357, 487},  {25, 100, 56, 339, 0}};

void BTN_frame1(int kind, float x_center, float y_center, float length, int colour)
{
	if (kind < 0 || kind > 11 || kind == 6) {
		MACIBM_alert(0, "Bad BTN_frame1 call!", "", "", "", 17);
		return;
	}
	const bar_kind& k = bar_kinds[kind];
	float L = 2.0f * half_round(length) + ((kind == 9 || kind == 10) ? 4.0f : 0.0f);
	if (kind == 0 || kind == 1) y_center -= 3.0f;
	float x0 = x_center - L * 0.5f;
	float y1 = y_center - k.H * 0.5f, y2 = y_center + k.H * 0.5f;
	three_slice(L, k.P, k.Q, [&](float a, float b, float ta, float tb) {
		atlas_quad(colour, x0 + a, y1, x0 + b, y2, k.s0 + ta, k.t0, k.s0 + tb, k.t0 + k.H);
	});
}

void BTN_frame1_height(int kind, float x_center, float y_center, float length, float height)
{
	if (kind < 0 || kind > 11 || kind == 6 || !(height >= 8.0f)) {
		MACIBM_alert(0, "Bad BTN_frame1_height call!", "", "", "", 17);
		return;
	}
	const bar_kind& k = bar_kinds[kind];
	const float e = 3.0f;  // edge rows kept at the top and the bottom
	float L = 2.0f * half_round(length) + ((kind == 9 || kind == 10) ? 4.0f : 0.0f);
	float x0 = x_center - L * 0.5f;
	float y1 = y_center - height * 0.5f, y2 = y_center + height * 0.5f;
	const float ys[4] = {y1, y1 + e, y2 - e, y2}, ts[4] = {0.0f, e, k.H - e, k.H};
	for (int r = 0; r < 3; r++)
		three_slice(L, k.P, k.Q, [&](float a, float b, float ta, float tb) {
			atlas_quad(0, x0 + a, ys[r], x0 + b, ys[r + 1], k.s0 + ta, k.t0 + ts[r], k.s0 + tb,
			           k.t0 + ts[r + 1]);
		});
}

struct panel_kind {
	float s0, t0, P, m, b, a;
};

static const panel_kind panel_kinds[8] = {
    {1, 358, 100, 9, 14, 4},   {102, 358, 100, 9, 14, 4}, {203, 358, 100, 9, 14, 4},
    {304, 358, 100, 9, 14, 4}, {405, 358, 100, 9, 14, 4}, {1, 289, 68, 2, 2, 2},
    {70, 315, 42, 8, 13, 2},   {440, 12, 44, 6, 9, 4}};

// Splits a run of length L into corner, tiled middle (cut in proportion), corner: the pieces
// in units and in texels of the square piece.
template <typename F> static void nine_slice_run(float L, float P, F emit)
{
	float c = 0.4f * P, e = 0.2f * P;
	emit(0.0f, c, 0.0f, c);
	for (float a = c; a < L - c; a += e) {
		float b = a + e, tb = c + e;
		if (b > L - c) {
			tb = c + e * ((L - c - a) / e);
			b = L - c;
		}
		emit(a, b, c, tb);
	}
	emit(L - c, L, P - c, P);
}

// The panel's art around the rectangle; gives its outer box.
static void panel_art(const panel_kind& k, float x, float y, float dx, float dy, float* X1, float* Y1,
                      float* W, float* H)
{
	*X1 = x - k.m, *Y1 = y - k.b;
	*W = dx + 2.0f * k.m, *H = dy + k.b + k.a;
	nine_slice_run(*H, k.P, [&](float ya, float yb, float ta, float tb) {
		nine_slice_run(*W, k.P, [&](float xa, float xb, float sa, float sb) {
			atlas_quad(0, *X1 + xa, *Y1 + ya, *X1 + xb, *Y1 + yb, k.s0 + sa, k.t0 + ta, k.s0 + sb,
			           k.t0 + tb);
		});
	});
}

void BTN_frame2_solid(int kind, float x, float y, float dx, float dy)
{
	if (kind < 11 || kind > 18) {
		MACIBM_alert(0, "Bad BTN_frame2 call!", "", "", "", 17);
		return;
	}
	// The art's insides are a little translucent, made to lie on a window: laid once untouched
	// by blending, then as usual, the panel keeps its colour and hides what is under it.
	float X1, Y1, W, H;
	atlas_alpha = 6;
	panel_art(panel_kinds[kind - 11], x, y, dx, dy, &X1, &Y1, &W, &H);
	atlas_alpha = 5;
	BTN_frame2(kind, x, y, dx, dy, "");
}

void BTN_frame2(int kind, float x, float y, float dx, float dy, string title)
{
	if (kind < 11 || kind > 18) {
		MACIBM_alert(0, "Bad BTN_frame2 call!", "", "", title, 17);
		return;
	}
	const panel_kind& k = panel_kinds[kind - 11];
	float X1, Y1, W, H;
	panel_art(k, x, y, dx, dy, &X1, &Y1, &W, &H);
	// Panels inside a window hold texts (the window's own frame is its bounds): their art has a
	// border line of 4 texels in the large pieces, 3 in the small ones.
	if (kind >= 13) GLR_frame_keep(GLR_FRAME_PANEL, X1, Y1, W, H, k.P >= 100.0f ? 4.0f : 3.0f);
	int colour = kind == 11 ? 34 : (kind == 15 ? 40 : 37);
	float ty = y + dy - (kind == 11 ? 13.0f : 16.0f);
	if (!title.empty())
		OGL_string(colour, x + dx * 0.5f - str_dx(title) * 0.5f, ty, title, 9999.0f, 100);
	int w = mnw.top_win;
	if (kind == 11 && w != 0 && !(w >= 996 && w <= 999)) BTN_zap_boxes(0);
}

void BTN_fillwin(int title_style, int inner_kind)
{
	BTN_frame2(title_style ? 11 : 12, 0, 0, mnw.win_dx, mnw.win_dy, stl.win_name);
	if (inner_kind == 1) BTN_frame1(1, mnw.win_dx / 2, mnw.win_dy - 50, mnw.win_dx, 0);
	else if (inner_kind != 19) BTN_frame2(inner_kind, 10, 10, mnw.win_dx - 20, mnw.win_dy - 40, "");
}

void BTN_zap_boxes(int pressed)
{
	float t1 = pressed ? 197.0f : 178.0f, t2 = pressed ? 215.0f : 196.0f;
	float y = mnw.win_dy - 10.0f;
	atlas_quad(0, 16 - 9, y - 9, 16 + 9, y + 9, 120, t1, 138, t2);
	atlas_quad(0, mnw.win_dx - 16 - 9, y - 9, mnw.win_dx - 16 + 9, y + 9, 120, t1, 138, t2);
}

void BTN_subwin(float top_gap, int kind, float x, float y, float dx, float dy, string title,
                float* x_next, float* y_next)
{
	if (x < 0.0f) x = 10.0f;
	if (y < 0.0f) y = 10.0f;
	if (dx < 0.0f) dx = mnw.win_dx - 10.0f - x;
	if (dy < 0.0f) dy = mnw.win_dy - 28.0f - y - top_gap;
	BTN_frame2(kind, x, y, dx, dy, title);
	if (x_next) *x_next = x + dx + 10.0f;
	if (y_next) *y_next = y + dy + 10.0f;
}

static int tight_fields = 0;

void BTN_tight_fields(int on) { tight_fields = on != 0; }

void BTN_field_click_reach(float* below, float* above)
{
	*below = tight_fields ? 12.0f : 18.0f;
	*above = tight_fields ? 17.0f : 24.0f;
}

int BTN_util_draw_boxed_button(float x_center, float y_center, float length, float offset,
                               int columns)
{
	// A tight field's box is 16 tall instead of 26, its arrows drawn 5 closer on each side.
	const float pull = tight_fields && columns > 0 ? 5.0f : 0.0f;
	if (pull > 0.0f)
		BTN_frame1_height(9, x_center, y_center, length, 26.0f - 2.0f * pull);
	else
		BTN_frame1(9, x_center, y_center, length, 0);
	for (int i = 0; i < columns; i++) {
		float c = x_center + offset + 5.0f + 10.0f * i - 5.0f * columns;
		BTN_util_element(c, y_center - 13.0f + pull, 90, 187, 7, 9, 0);  // down arrow
		BTN_util_element(c, y_center + 15.0f - pull, 90, 206, 7, 9, 0);  // up arrow
	}
	if (columns > 0) {
		// The arrows' ink: 7 texels wide about each column's centre, the down arrows' 8 rows
		// from 19 below the box's centre, the up arrows' 8 rows up to 19 above it (less the pull).
		const float first = x_center + offset + 5.0f - 5.0f * columns;
		GLR_frame_keep(GLR_FRAME_ARROWS, first - 3.0f, y_center - 19.0f + pull, 10.0f * (columns - 1) + 7.0f,
		               38.0f - 2.0f * pull, 0.0f);
	}
	return columns;
}

// ---------------------------------------------------------------- labels

string BTN_numbered_label(const string& label, int n)
{
	size_t end = label.find_first_of("|{");
	if (end == string::npos) end = label.size();
	return label.substr(0, end) + " " + std::to_string(n) + label.substr(end);
}

void label0to12h(string label, string* left, string* right, string* help)
{
	long len = (long)label.size();
	size_t bar = label.rfind('|'), brace = label.rfind('{');
	long a = bar == string::npos ? -1 : (long)bar;
	long b = brace == string::npos ? -1 : (long)brace;
	if (b == -1) b = len;
	if (a == -1) a = b;
	if (left) *left = label.substr(0, (size_t)std::min(a, len));
	if (right) {
		// The characters before b without their first a + 1: those between '|' and '{'.
		long from = a + 1, to = std::min(b, len);
		*right = from < to ? label.substr((size_t)from, (size_t)(to - from)) : string();
	}
	if (help) *help = b + 2 <= len ? label.substr((size_t)(b + 2)) : string();
}

int BTN_label_lines(const string& text, int type, string* line1, string* line2)
{
	int no_wrap = !text.empty() && text[0] == '-';
	string drawn = no_wrap ? text.substr(1) : text;
	size_t limit = no_wrap ? 9999 : 12;
	*line1 = drawn;
	line2->clear();
	if (type == 1 || drawn.size() <= limit) return 0;
	// The break nearest the middle; the first of equally near ones.
	float half = drawn.size() * 0.5f;
	long best = -1;
	float best_d = 0.0f;
	for (size_t i = 0; i < drawn.size(); i++) {
		char c = drawn[i];
		if (c != ' ' && c != '-' && c != '/') continue;
		if (!OGL_may_break_after(drawn, i)) continue;  // a sign, a figure or a unit stays with its number
		float d = std::fabs((float)i - half);
		if (best < 0 || d < best_d) {
			best = (long)i;
			best_d = d;
		}
	}
	if (best <= 0 || best >= (long)drawn.size() - 1) return 0;
	*line1 = drawn.substr(0, (size_t)best);
	*line2 = drawn.substr((size_t)best + 1);
	return 1;
}

void BTN_util_draw_label(float x, float y, int type, string text)
{
	if (text.empty()) return;
	string l1, l2;
	if (BTN_label_lines(text, type, &l1, &l2)) y += 5.0f;
	if (type == 0) {
		OGL_string(37, x - str_dx(l1), y, l1, 9999.0f, 100);
		if (!l2.empty()) OGL_string(37, x - str_dx(l2), y - 10.0f, l2, 9999.0f, 100);
	} else if (type == 2) {
		OGL_string(37, x, y, l1, 9999.0f, 100);
		if (!l2.empty()) OGL_string(37, x, y - 10.0f, l2, 9999.0f, 100);
	} else {
		OGL_string(37, x, y, l1, 9999.0f, 100);
	}
}
