// Tape and drum drawers: scale pictures sliding behind a window, rolling digit drums and the
// electronic tapes built from tick and digit glyphs. Geometry comes from the spec-file tables.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "flight/AUTOPILOT.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"

namespace {

float trunc_f(float v) { return (float)(int)v; }
float round_out(float v) { return (float)(int)(v < 0.0f ? v - 0.5f : v + 0.5f); }
float lo_of(float a, float b) { return a < b ? a : b; }
float hi_of(float a, float b) { return a > b ? a : b; }
const float GLYPH_COLUMN_WIDE = 14.0f;  // the altitude drums' and dial counters' columns; narrower ones set the glyph a column in
float lim(float v, float a, float b) { return v < lo_of(a, b) ? lo_of(a, b) : (v > hi_of(a, b) ? hi_of(a, b) : v); }

int layer_tex(int layer) { return 7942 + 300 * (layer - 1) + ins_index; }
float W(int layer) { return ren.tex_dx_vis[layer_tex(layer)]; }
float H(int layer) { return ren.tex_dy_vis[layer_tex(layer)]; }
float tot_x(int tex) { return ren.tex_dx_tot[tex] > 0.0f ? ren.tex_dx_tot[tex] : 1.0f; }
float tot_y(int tex) { return ren.tex_dy_tot[tex] > 0.0f ? ren.tex_dy_tot[tex] : 1.0f; }

// A quad of picture pixels [p1, p2] x [r1, r2] of a texture at slot-relative [x1, x2] x [y1, y2].
void pix_quad(int tex, int col, float x1, float y1, float x2, float y2, float p1, float r1,
              float p2, float r2)
{
	float s = ins_size, ox = mnw.win_x, oy = mnw.win_y;
	float px[4] = {ox + x1 * s, ox + x1 * s, ox + x2 * s, ox + x2 * s};
	float py[4] = {oy + y1 * s, oy + y2 * s, oy + y2 * s, oy + y1 * s};
	float a = p1 / tot_x(tex), b = p2 / tot_x(tex), c = r1 / tot_y(tex), d = r2 / tot_y(tex);
	float st[4] = {a, a, b, b}, tt[4] = {c, d, d, c};
	PANEL_quad_win(tex, col, px, py, st, tt);
}

// The setting windows' neighbouring labels: a grey that follows the panel's light.
const int SETTING_DIM = 8;

int tape_index(int kind)
{
	switch (kind) {
	case 89: return 0;
	case 87: return 1;
	case 330: return 2;
	case 88: return 3;
	case 335: return 4;
	case 130: return 5;
	case 94: return 6;
	}
	return -1;
}

int drum_index(int kind)
{
	static const int kinds[15] = {100, 97, 98, 99, 526, 137, 286, 287, 289, 288, 171, 170, 556, 555, 418};
	for (int i = 0; i < 15; i++)
		if (kinds[i] == kind) return i;
	return -1;
}

// Every counter rests on its nearest whole digit and rolls its ones drum to the next only over
// the middle tenth of the way between them, its column drawn as the digit leaving and the one
// coming in. Left to roll with the value's fraction, a drum showed a part glyph for as long as
// the value stayed there ("035." for seconds, a pressure setting's "3" part-way down its window).
const float ROLL = 0.1f;
// A counter whose value has moved less than STILL (of its ones drum) for SETTLE seconds of the
// flight's clock is held: it stands on the nearest whole digit, even where its value lies inside
// the roll (an altitude on the ground, a pressure setting). The flight's clock, so the same
// flight draws the same drums however fast the frames come; a paused flight keeps its picture.
const float STILL = 0.002f, SETTLE = 0.5f;

// Where a counter's value was last seen moving: by slot, kind and place in the slot.
struct watch {
	float value, since;
};
std::map<std::tuple<int, int, long, long>, watch> watched;

// The flight's clock stands: the flight is paused, or the replay is stopped (its clock runs
// only while it plays or winds). Every value then holds where it is, however little time the
// clock had to settle it: a paused flight left its speed drum mid-roll for good ("15" over a
// part 1 and a part 2).
bool clock_stands()
{
	if (mnw.paused) return true;
	int m = mnw.replay_mode;
	return m != 0 && !(m >= 2 && m <= 4) && !(m >= 6 && m <= 8);
}

// Whether the counter at (x, y) of the current slot has held `v` still; one seen for the first
// time counts as held, and so does every one while the flight's clock stands.
bool held_still(float x, float y, float v)
{
	auto key = std::make_tuple(ins_index, ins_type, std::lround(x * 8.0f), std::lround(y * 8.0f));
	float now = mnw.totl_time;
	auto it = watched.find(key);
	if (it == watched.end()) {
		if (watched.size() >= 4096) watched.clear();  // counters come and go with aircraft
		watched[key] = {v, now - SETTLE};
		return true;
	}
	watch& w = it->second;
	if (std::fabs(v - w.value) > STILL || now < w.since) w = {v, now};
	return clock_stands() || now - w.since >= SETTLE;
}

// The ones drum's position: the whole digit nearest the value, rolling to the next over the
// middle tenth while the value moves; held, the nearest whole digit.
float ones_position(float d, bool held)
{
	float lo = std::floor(d), f = d - lo;
	if (held) return f < 0.5f ? lo : lo + 1.0f;
	return lo + lim((f - 0.5f + 0.5f * ROLL) / ROLL, 0.0f, 1.0f);
}

}  // namespace

void plot_solid_tape_vert(float x, float y, float value, int col, int cells)
{
	int e = tape_index(ins_type);
	if (e < 0) {
		std::string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
		MACIBM_alert(0, "Bad plot_solid_tape_vert type!", path, "", "", 17);
		return;
	}
	col = col == 1 && e == 6 ? 1 : 0;  // only the altimeter's picture holds a second tape
	int tex = layer_tex(1);
	float left = 0.0f, right = W(1);
	if (e == 6) {
		left = W(1) * 0.5f * (float)col;
		right = W(1) * 0.5f * (float)(col + 1);
	}
	float w = right - left;
	// The millibar window shows whole millibars, as a setting is given in them; between two it
	// showed the halves of both.
	if (e == 6 && col == 0) value = std::round(value);
	float tb = t_bot_tape[e][col], tt = t_top_tape[e][col];
	float vb = v_bot_tape[e][col], vt = v_top_tape[e][col];
	float t = (vb == vt) ? (tb + tt) * 0.5f : lim(tb + (tt - tb) / (vt - vb) * (value - vb), tb, tt);
	// The altimeter's setting windows stand on whole rows of their tapes: between rows the
	// filtering blurred the row between two labels into both, and no label read whole.
	if (e == 6) t = std::floor(t + 0.5f);
	float hh = trunc_f(H(3) * 0.5f), hw = trunc_f(w * 0.5f);
	if (e == 6) {
		// The setting windows show their neighbours' labels dim and only the rows of the label at
		// the index marks in the scale's white: three labels a pixel apart read alike, and a
		// neighbour was taken for the setting. The bright band holds a label of 7 rows centred on
		// its row and a blank row either side.
		pix_quad(tex, SETTING_DIM, x - hw, y - hh, x - hw + w, y + hh, left, t - hh, right, t + hh);
		pix_quad(tex, 0, x - hw, y - 4.0f, x - hw + w, y + 5.0f, left, t - 4.0f, right, t + 5.0f);
	} else {
		pix_quad(tex, 0, x - hw, y - hh, x - hw + w, y + hh, left, t - hh, right, t + hh);
	}
	if (ins_type == 335) {
		float dv = v_top_tape[4][0] - v_bot_tape[4][0];
		if (dv <= 0.01f) dv = 0.01f;
		float k = (t_top_tape[4][0] - t_bot_tape[4][0]) / dv;
		PANEL_clip(x - hw, y - hh, 2.0f * hw, 2.0f * hh);
		plot_ins_overlay(-16, round_out((nav.radalt_bug_ft - value) * k), 0, 1, 2, 0, 0, 2);
		PANEL_clip_end();
	}
	plot_ins_overlay(x, y, 0, col, (float)cells, 0, 0, 3);
}

void plot_solid_tape_horz(float x, float y, float value, int cell, int cells, int lit)
{
	int tex = layer_tex(1);
	float Wp = W(1), Hp = H(1);
	float s = (ins_type == 167 || ins_type == 558) ? Wp + (value - 395.0f) * Wp / 430.0f
	                                               : Wp - (value + 52.0f) * Wp / 464.0f;
	s = lim(s, 0.0f, Wp);
	float hw = trunc_f(W(3) * 0.5f), hh = trunc_f(Hp * 0.5f);
	pix_quad(tex, lit ? 42 : 0, x - hw, y - hh, x + hw, y - hh + Hp, s - hw, 0.0f, s + hw, Hp);
	if (cell >= 0) plot_ins_overlay(x, y, 0, cell, (float)cells, 0, 0, 3);
}

namespace {

// One drum column at position D: the strip's cells hold their digits far apart (a glyph in the
// middle of a cell twice its height), so a window of one cell showed the glyph leaving with none
// coming in ("1" half a cell up over a blank). The column is drawn as a drum of close-set digits
// instead: a window of `pitch` strip rows (a little more than a glyph,
// and no more than the counter's window) shows the digit it rests on whole, and while it rolls
// the part of that digit still in the window and the part of the next come in at the other edge,
// each cut from its own cell. Rows count up the strip, as the window's y does.
//
// A counter drawn smaller than its picture (`ink_x` >= 0, the screen x of the middle of the
// column's glyph) keeps its digits at one strip pixel a screen pixel: scaled down, a 5 x 7 glyph
// blurs to 4 x 6 pixels and its strokes fill in ("2992" read "7777"). The column then shows
// `span` strip columns from the blank one before the glyph (the next column's quad starts where
// this one ends) and an odd number of rows about the glyph's middle, as many as the scaled
// window holds, on whole pixels.
void drum_column(int tex, int col, float X0, float Y0, float lft, float rgt, float bot, float top, float hh, float D,
                 float ink_x, float span)
{
	float cell = (top - bot) / 14.0f;
	float pitch = lo_of(2.0f * hh, 0.75f * cell);
	if (!(pitch > 0.0f)) return;
	float lo = std::floor(D), f = D - lo;
	float centre = bot + (lo + 1.5f) * cell;  // the middle of the cell of digit `lo`
	float k = ins_size, shift = 0.0f;
	if (ink_x >= 0.0f) {
		float rows = std::floor(pitch * k);
		if (std::fmod(rows, 2.0f) == 0.0f) rows -= 1.0f;
		if (rows < 1.0f) return;
		pitch = rows;
		shift = -0.5f;  // the glyph's seven rows stand a half row below the cell's middle
		centre += shift;
		Y0 += 0.5f;  // an odd window on whole pixels
		// The strip's glyph stands a column in from its column's left, two in the wide ones.
		float lead = rgt - lft < GLYPH_COLUMN_WIDE ? 1.0f : 2.0f;
		lft = lft + lead - 1.0f, rgt = lo_of(lft + span, rgt);
		X0 = std::floor(ink_x - 3.5f + 0.5f) - lft;
		k = 1.0f;
	}
	float half = 0.5f * pitch, cut = half - f * pitch;  // where the two digits meet
	auto part = [&](float y0, float y1, float r0) {  // window rows y0..y1 from strip row r0 up
		if (!(y1 > y0)) return;
		float px[4] = {X0 + lft * k, X0 + lft * k, X0 + rgt * k, X0 + rgt * k};
		float py[4] = {Y0 + y0 * k, Y0 + y1 * k, Y0 + y1 * k, Y0 + y0 * k};
		float a = lft / tot_x(tex), b = rgt / tot_x(tex);
		float c = r0 / tot_y(tex), e = (r0 + y1 - y0) / tot_y(tex);
		float st[4] = {a, a, b, b}, tt[4] = {c, e, e, c};
		PANEL_quad_win(tex, col, px, py, st, tt);
	};
	part(-half, cut, centre - half + f * pitch);  // the digit it rests on, moving down and out
	part(cut, half, centre + cell - half);        // the next one, coming in from the top
	if (PANEL_glyph_watch && !PANEL_recorder) {
		// At rest the window shows digit `lo` whole (10 is the zero above the nine).
		const char shows = f == 0.0f ? (char)('0' + (int)lo % 10) : '~';
		const float zc = bot + 1.5f * cell + shift;  // the middle of the zero's cell
		PANEL_watch_glyph(tex, shows, true, X0 + lft * k, Y0 - half * k, X0 + rgt * k, Y0 + half * k, lft,
		                  centre - half + f * pitch, rgt, centre + half + f * pitch, lft, zc - half, rgt, zc + half);
	}
}

}  // namespace

void plot_solid_0_10_vert(float x, float y, float value, int digits, int cell, int cells, int lit)
{
	if (digits < 1 || digits > 6) return;  // six drums at most; none is nothing to draw
	float v = std::fabs(value);
	if (!(v < 1e9f)) v = 0.0f;  // beyond the drums (or not a number): nothing turns
	int n = (int)v;
	float d[6];  // d5 .. d0, most significant first
	d[0] = (float)((n / 100000) % 10);
	d[1] = (float)((n / 10000) % 10);
	d[2] = (float)((n / 1000) % 10);
	d[3] = (float)((n / 100) % 10);
	d[4] = (float)((n / 10) % 10);
	d[5] = v - 100000.0f * d[0] - 10000.0f * d[1] - 1000.0f * d[2] - 100.0f * d[3] - 10.0f * d[4];
	d[5] = ones_position(d[5], held_still(x, y, v));
	// A drum starts to turn while the one below it rolls from 9 to 10.
	for (int i = 5; i > 0; i--)
		if (d[i] > 9.0f) d[i - 1] += d[i] - 9.0f;
	// A zero with a non-zero digit above sits at position 10, so the roll stays continuous.
	for (int i = 1; i < 6; i++)
		if (d[i] == 0.0f && d[i - 1] > 0.0f) d[i] = 10.0f;

	int kind = ins_type;
	int strip = kind == 335 ? 4 : 1;
	int win = (kind == 170 || kind == 171) ? 2 : 3;
	int tex = layer_tex(strip);
	float lft[6], rgt[6], bot[6], top[6];
	int di = drum_index(kind);
	if (di >= 0) {
		int first = 0;
		if (di <= 5) {
			if (y > 5.0f || kind == 100) first = 0;
			if (y < -5.0f && x < -5.0f) first = 4;
			if (y < -5.0f && x > 5.0f) first = 8;
		}
		for (int i = 0; i < digits; i++) {
			int r = first + i < 13 ? first + i : 12;
			lft[i] = s_lft_scroll[di][r];
			rgt[i] = s_rgt_scroll[di][r];
			bot[i] = t_bot_scroll[di][r];
			top[i] = t_top_scroll[di][r];
		}
	} else {
		for (int i = 0; i < digits; i++) {
			lft[i] = W(strip) * (float)i / (float)digits;
			rgt[i] = W(strip) * (float)(i + 1) / (float)digits;
			bot[i] = 0.0f;
			top[i] = H(strip);
		}
	}
	float X0 = round_out(mnw.win_x + (x - lft[0] - (rgt[digits - 1] - lft[0]) * 0.5f) * ins_size);
	float Y0 = round_out(mnw.win_y + y * ins_size);
	float hh = round_out(H(win) * 0.5f) - 1.0f;
	// The round altimeters' and the systems display's round gauges' counters, on the big panels
	// drawn below full size: their digits at whole pixels, set about the window's middle two
	// blank columns apart at most (7 pixels a digit), which keeps them clear of the needles
	// passing the window's ends.
	const bool whole = ((kind >= 97 && kind <= 99) || kind == 526 || (kind >= 196 && kind <= 205)) && ins_size < 1.0f;
	const float mid = X0 + (lft[0] + 0.5f * (rgt[digits - 1] - lft[0])) * ins_size;
	for (int i = 0; i < digits; i++) {
		float ink_x = -1.0f, p = lo_of(std::floor((rgt[i] - lft[i]) * ins_size), 7.0f);
		if (whole) ink_x = mid + ((float)i - 0.5f * (float)(digits - 1)) * p;
		drum_column(tex, lit ? 42 : 0, X0, Y0, lft[i], rgt[i], bot[i], top[i], hh, d[6 - digits + i], ink_x, p);
	}
	if (cell >= 0) plot_ins_overlay(x, y, 0, cell, (float)cells, lit, 0, 3);
}

void plot_clear_tape(float lab_pos, float tic_pos, float ctr, float half_len, float value,
                     int cells, float step, int big_mod, int lab_mod, float scale, int mode,
                     int rows)
{
	// A step or a glyph grid of nothing would never end the tick loop or divide by zero.
	if (!(step > 0.0f) || rows <= 0 || !std::isfinite(value)) return;
	float sc = ins_size;
	bool horz = mode == 0;
	if (horz)
		PANEL_clip(ctr - half_len + 1.0f, tic_pos - 100.0f, 2.0f * half_len - 2.0f, 200.0f);
	else
		PANEL_clip(tic_pos - 100.0f, ctr - half_len + 1.0f, 200.0f, 2.0f * half_len - 2.0f);

	float m = scale * sc;
	if (m <= 0.01f) m = 0.01f;
	float h = (half_len * sc + 12.0f) / m;
	float lo = round_out((value - h) / step) * step;
	float hi = round_out((value + h) / step) * step;
	if (mode == 1 && lo < 0.0f) lo = 0.0f;

	int tex = layer_tex(4);
	float cw = W(4) / 16.0f, rh = H(4) / (float)rows;
	auto glyph = [&](float gx, float gy, int column, int row) {
		pix_quad(tex, 42, gx, gy, gx + cw, gy + rh, cw * column, rh * row, cw * (column + 1),
		         rh * (row + 1));
	};
	// A vertical tape that runs below zero (mode 2: the altitude) labels a value below zero with
	// a minus sign, the strip's dash one cell left of its first digit in that digit's row: its
	// magnitude alone read -28,800 ft as 28,800. Mode 1 starts at zero (the speeds).
	auto signed_label = [&](float v) { return mode == 2 && v < 0.0f && round_out(std::fabs(v)) >= 1.0f; };
	// The head-up display's tapes are cut short before its readouts: a label cut at the window's
	// end misreads ("60" half hidden reads "6U"), so there a label shows whole or not at all.
	bool whole_labels = ins_type == 555 || ins_type == 556;
	float win_lo = ctr - half_len + 1.0f, win_hi = ctr + half_len - 1.0f;
	// The head-up display's tape labels stand on a dark backing of their own, a pixel beyond
	// their digits' cells: its green over a bright sky read at 1.2:1 ("300 280 260" on a climb).
	// The backings go first, under every label, outside the glyph batch.
	if (whole_labels && !horz && lab_mod > 0) {
		const float DARK = 0.9f, px = sc > 0.0f ? 1.0f / sc : 1.0f;
		int backed = 0;
		for (float v = lo; v <= hi && backed < 4000; v += step, backed++) {
			int k = (int)round_out(std::fabs(v));
			if (k % lab_mod != 0 || std::fabs((float)k - std::fabs(v)) >= 0.01f) continue;
			float pos = (v - value) * scale + ctr, base = pos - 6.0f;
			if (base < win_lo || base + rh > win_hi) continue;
			int places = 1;
			for (int N = (int)round_out(std::fabs(v)); N >= 10 && places < 6; N /= 10) places++;
			// Right-aligned in `cells` columns from lab_pos - cw, as the labels are drawn below.
			int cols = std::min(cells, 6);
			if (cols < 1) break;
			float right = lab_pos - cw + (float)cols * cw, left = right - (float)std::min(places, cols) * cw;
			if (signed_label(v)) left -= cw;  // the sign's cell
			PANEL_fill(15, DARK, left - px, base - px, right - left + 2.0f * px, rh + 2.0f * px);
		}
	}
	int drawn = 0;
	PANEL_batch_begin();  // ticks and numerals are quads of the slot's glyph strip
	for (float v = lo; v <= hi && drawn < 4000; v += step, drawn++) {
		float pos = (v - value) * scale + ctr;
		int k = (int)round_out(std::fabs(v));
		int tick_row = (big_mod > 0 && k % big_mod == 0) ? 0 : 1;
		if (horz) glyph(pos, tic_pos - 6.0f, 15, tick_row);
		else glyph(tic_pos, pos - 6.0f, 15, tick_row);
		if (lab_mod <= 0 || k % lab_mod != 0 || std::fabs((float)k - std::fabs(v)) >= 0.01f)
			continue;
		float num = std::fabs(v);
		if (horz) {
			num = v;
			num = fltwrap(num, 0.0f, 360.0f);
		}
		int N = (int)round_out(num);
		float pen = horz ? pos - cw : lab_pos - cw;
		float base = horz ? lab_pos - 6.0f : pos - 6.0f;
		if (whole_labels && !horz && (base < win_lo || base + rh > win_hi)) continue;
		static const int place[6] = {100000, 10000, 1000, 100, 10, 1};
		bool sign = signed_label(v);
		for (int p = 0; p < 6; p++) {
			int row = 5 - p;
			if (N > place[p] - 1 || p == 5) {
				if (sign) glyph(pen - cw, base, (int)NUM_dash, row), sign = false;
				glyph(pen, base, (N / place[p]) % 10, row);
			}
			if (p < 5 && cells > row) pen += cw;
		}
	}
	PANEL_batch_end();

	int kind = ins_type;
	auto Y = [&](float s) { return ctr + (s - value) * scale; };
	if (kind == 170 || kind == 555) {
		float bug = nav.km_is_mach ? kias_with_mach(nav.asi_hold_kts_mac) : nav.asi_hold_kts_mac;
		const veh_struct& a = veh[0];
		int et = a.engn_type[0];
		bool prop = et == 0 || et == 1 || et == 2 || et == 3 || et == 8;
		// The head-up display's labels stand across the middle of its tape, where a marker's
		// filled block hid a label's first digit ("120" read "#20"): there the markers stand
		// right of the labels' last digit, half a marker cell clear of it.
		float mx = kind == 555 ? lab_pos - cw + (float)cells * cw + 0.1f * W(2) : 0.0f;
		if (kind == 170 && prop) {
			float al = ren.ins_brt;
			PANEL_fill(51, al, 9, Y(20), 6, Y(a.Vso_kts) - Y(20));
			PANEL_fill(50, al, 9, Y(a.Vs_kts), 6, Y(a.Vno_kts) - Y(a.Vs_kts));
			PANEL_fill(52, al, 9, Y(a.Vno_kts), 6, Y(a.Vne_kts) - Y(a.Vno_kts));
			PANEL_fill(43, al, 9, Y(a.Vso_kts), 3, Y(a.Vfe_kts) - Y(a.Vso_kts));
			PANEL_fill(51, al, 9, Y(a.Vne_kts), 6, Y(999) - Y(a.Vne_kts));
		} else {
			plot_ins_overlay(mx, Y(a.Vso_kts) - H(2) / 2.0f, 0, 4, 5, 1, 1, 2);
			plot_ins_overlay(mx, Y(a.Vne_kts) + H(2) / 2.0f, 0, 3, 5, 1, 1, 2);
		}
		plot_ins_overlay(mx, Y(bug), 0, 2, 5, 1, 1, 2);
	}
	if (kind == 171 || kind == 556) {
		float agl = flt[0].y_agl_mtr * con.mtrstoft;
		plot_ins_overlay(0, ctr - agl * scale, 0, 3, 6, 1, 1, 2);
		plot_ins_overlay(0, ctr + (nav.alt_hold_ft_dial - value) * scale, 0, 2, 6, 1, 1, 2);
	}
	PANEL_clip_end();
}

bool TAPE_altitude_below_zero() { return flt[0].h_ind_ft <= -5.0f; }

void TAPE_drum_sign(float x, float rows)
{
	float k = ins_size > 0.0f ? ins_size : 1.0f;
	int tex = NUM_layer_tex(4);
	PANEL_digits_begin(tex, 42);
	NUM_plot_dig_INLOOP((float)intround(x * k + mnw.win_x), (float)intround(mnw.win_y), (int)NUM_dash, 0, tex, rows);
	PANEL_digits_end();
}
