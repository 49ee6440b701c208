// Legacy radio heads: the knob hit test, the audio selector, the NAV, COM and ADF heads, the DME
// heads and the transponder heads. Each head draws its digits and lamps over the panel bitmap and
// changes the avionics record in the frame of the press, so the same frame shows the new value.
#include "panel/old_radio.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_text.h"
#include "panel/p_radio.h"

namespace {

// The radio that the knob of the combined heads tunes: 0 NAV1, 1 NAV2, 2 COM1, 3 COM2, 4 ADF1, 5 ADF2.
int mode = 0;
// The selected ADF digit (1 hundreds to 3 units) of the two-window ADF heads, and of the
// combined heads' ADF modes: two separate selections.
namespace adf_head { int digit_to_change = 1; }
namespace combined { int digit_to_change = 1; }
// The transponder's selected digit (0 thousands to 3 units): the concentric-knob head, and the
// entry position shared by the keypad heads.
namespace xpndr_knob { int digit_to_change = 0; }
namespace xpndr_keypad { int digit_to_change = 0; }

int wrap(int v, int lo, int hi)
{
	int n = hi - lo + 1;
	return lo + (((v - lo) % n) + n) % n;
}

bool powered() { return stg.avionics && tot_volt_avail() > 0.1f; }

// The concentric knob pair at (x, y): the inner knob gives plus or minus 2, the outer ring plus
// or minus 1; a press changes once. While the mouse rests on the inner knob its cursor shows.
int knob_pair(float x, float y)
{
	int r = (int)OLD_but_scroll(0, x, y, 5, 2, 2, 0);
	if (r != 0) return r;
	int inner_cursor = mnw.cursor_type;
	r = (int)OLD_but_scroll(0, x, y, 15, 1, 1, 0);
	if (r == 0 && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
	return r;
}

// A click in the square of half-size h around (x, y).
int click_box(float x, float y, float h) { return OLD_but_mouse_region(x - h, y - h, x + h, y + h, 0); }

void freq_number(float x, float y, int value, int font)
{
	float s = ins_size;
	OLD_number(43, x * s, y * s, (float)value / 100.0f, 5, 2, 0, font);
}
void adf_number(float x, float y, int value, int font)
{
	float s = ins_size;
	OLD_number(43, x * s, y * s, (float)value, 3, 0, 0, font);
}
void marker(float x, float y, int font) { OLD_text(43, x * ins_size, y * ins_size, "_", 9999.0f, font); }

void swap(int* a, int* b)
{
	int t = *a;
	*a = *b;
	*b = t;
}

// ---------------------------------------------------------------- NAV and COM heads

void navcom(int w, int is_nav, int is_com, int is_ff, int font)
{
	bool both = is_nav && is_com;
	float nkx, nky, ckx, cky, ndx, ndy, cdx, cdy;
	if (!is_ff) {
		nky = cky = -15, ndy = cdy = 8;
		nkx = both ? 51 : 10, ckx = both ? -31 : 10;
		ndx = both ? 25 : -16, cdx = both ? -57 : -16;
	} else {
		nky = cky = -22, ndy = cdy = 23;
		nkx = both ? 56 : 15, ckx = both ? -24 : 15;
		ndx = both ? 10 : -31, cdx = both ? -70 : -31;
	}
	int* nav_tuned = is_ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w];
	int* com_tuned = is_ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w];
	if (is_nav) {
		int r = knob_pair(nkx, nky);
		if (r != 0) NAVinc(nav_tuned, r, std::abs(r));
	}
	if (is_com) {
		int r = knob_pair(ckx, cky);
		if (r != 0) COMinc(com_tuned, r, std::abs(r));
	}
	if (is_nav) freq_number(ndx, ndy, nav.Nfreq[w], font);
	if (is_com) freq_number(cdx, cdy, nav.Cfreq[w], font);
	if (!is_ff) return;
	if (is_nav) freq_number(ndx, ndy - 10, nav.NfreqSTDBY[w], font);
	if (is_com) freq_number(cdx, cdy - 10, nav.CfreqSTDBY[w], font);
	// Transfer buttons sit 9 right of and 42 above their knob.
	if (is_com && click_box(ckx + 9, cky + 42, 6)) swap(&nav.Cfreq[w], &nav.CfreqSTDBY[w]);
	if (is_nav && click_box(nkx + 9, nky + 42, 6)) swap(&nav.Nfreq[w], &nav.NfreqSTDBY[w]);
}

// ---------------------------------------------------------------- ADF heads

// Three digit boxes over the active window. ADFinc keeps three digits, so it runs only in a
// frame with a click in a box: merely drawing the head keeps a frequency of 1000 kHz or more.
void adf_ga(int w, int font)
{
	static const float cx[3] = {-18, 0, 18};
	int step[3] = {0, 0, 0};
	bool any = false;
	for (int i = 0; i < 3; i++) {
		if (!OLD_in_ins_box(cx[i] - 8, -18, cx[i] + 8, -2)) continue;
		float s = ins_size;
		float dx = mnw.mx - (mnw.win_x + cx[i] * s), dy = mnw.my - (mnw.win_y - 10 * s);
		if (dx < -dy) mnw.cursor_type = 2, step[i] = mnw.mouse_clicked ? -1 : 0;
		if (dx > -dy) mnw.cursor_type = 3, step[i] = mnw.mouse_clicked ? 1 : 0;
		any = any || step[i] != 0;
	}
	if (any)
		for (int i = 0; i < 3; i++) ADFinc(&nav.Nfreq[w], step[i], i + 1);
	adf_number(-10, 2, nav.Nfreq[w], font);
}

void adf_bc(int w, int font)
{
	int& digit = adf_head::digit_to_change;
	int r = knob_pair(16, -21);
	if (r == 1 || r == -1) digit = wrap(digit + r, 1, 3);
	if (r == 2 || r == -2) ADFinc(&nav.NfreqSTDBY[w], r / 2, digit);
	adf_number(-15, 23, nav.Nfreq[w], font);
	adf_number(-15, 13, nav.NfreqSTDBY[w], font);
	marker((float)(digit * 6) - 21, 10, font);
	if (OLD_but_mouse_region(20, 13, 30, 23, 0)) swap(&nav.Nfreq[w], &nav.NfreqSTDBY[w]);
}

// ---------------------------------------------------------------- combined heads

void combined_head(int font)
{
	bool big = ins_type == 231;
	float h = big ? 10 : 7;
	float col[3] = {big ? -45.0f : -37.0f, big ? -18.0f : -14.0f, 9};
	float row[2] = {big ? -7.0f : 0.0f, big ? -27.0f : -10.0f};
	float kx = big ? 54 : 37, ky = big ? -18 : 0;
	float fx1 = big ? -64 : -40, fx2 = big ? 20 : 15, fy = big ? 15 : 8;
	float s = ins_size;
	for (int b = 0; b < 6; b++) {
		float x = col[b / 2], y = row[b % 2];
		if (click_box(x, y, h)) mode = b;
		if (mode != b) continue;
		OLD_plot_INS_handle(x * s, y * s, mode);
		if (big) OLD_plot_INS_handle(x * s, (y + 9) * s, 10 + mode);
	}
	int r = knob_pair(kx, ky);
	int *active, *standby;
	if (mode <= 1) {
		active = &nav.Nfreq[mode], standby = &nav.NfreqSTDBY[mode];
		if (r != 0) NAVinc(standby, r, std::abs(r));
		freq_number(fx1, fy, *active, font);
		freq_number(fx2, fy, *standby, font);
	} else if (mode <= 3) {
		active = &nav.Cfreq[mode - 2], standby = &nav.CfreqSTDBY[mode - 2];
		if (r != 0) COMinc(standby, r, std::abs(r));
		freq_number(fx1, fy, *active, font);
		freq_number(fx2, fy, *standby, font);
	} else {
		int& digit = combined::digit_to_change;
		active = &nav.Nfreq[mode - 2], standby = &nav.NfreqSTDBY[mode - 2];
		if (r == 1 || r == -1) digit = wrap(digit + r, 1, 3);
		if (r == 2 || r == -2) ADFinc(standby, r / 2, digit);
		adf_number(fx1, fy, *active, font);
		adf_number(fx2, fy, *standby, font);
		marker(fx2 + 6.0f * (float)(digit - 1), fy - 2, font);
	}
	if (click_box(0, big ? 18 : 14, big ? 8 : 6)) swap(active, standby);
}

// ---------------------------------------------------------------- DME heads

// A float read as an integer, held within the int range (non-numbers read 0).
int held_int(float v)
{
	if (!(v == v)) return 0;
	if (v > 1e9f) return 1000000000;
	if (v < -1e9f) return -1000000000;
	return (int)v;
}

std::string digits(int value, int min_digits)
{
	char buf[16];
	int_to_str(value, buf, min_digits);
	return buf;
}

// Lever and button boxes of the DME heads; shared edges act on both boxes, the later wins.
void dme_switches(int k)
{
	float s = ins_size;
	if (k == 237) {
		if (OLD_but_mouse_region(48, -7, 60, 5, 0)) nav.DME_01 = 0;
		if (OLD_but_mouse_region(60, -7, 72, 5, 0)) nav.DME_01 = 1;
		if (nav.DME_01 == 0 || nav.DME_01 == 1) OLD_plot_INS_handle((54 + 12 * (float)nav.DME_01) * s, -1 * s, 0);
	} else if (k == 235) {
		if (OLD_but_mouse_region(24, -7, 36, 5, 0)) nav.DME_mode = 1;
		if (OLD_but_mouse_region(37, -7, 49, 5, 0)) nav.DME_mode = 2;
		if (nav.DME_mode >= 0 && nav.DME_mode <= 2) OLD_plot_INS_handle((18 + 12 * (float)nav.DME_mode) * s, -1 * s, 0);
	} else if (k == 454) {
		if (OLD_but_mouse_region(12, -2, 24, 10, 0)) nav.DME_mode = 0;
		if (OLD_but_mouse_region(24, -2, 36, 10, 0)) nav.DME_mode = 1;
		if (OLD_but_mouse_region(36, -2, 48, 10, 0)) nav.DME_mode = 2;
		if (nav.DME_mode >= 0 && nav.DME_mode <= 2) OLD_plot_INS_handle((18 + 12 * (float)nav.DME_mode) * s, 4 * s, 0);
		if (OLD_but_mouse_region(24, -12, 36, 0, 0)) nav.DME_01 = 0;
		if (OLD_but_mouse_region(36, -12, 48, 0, 0)) nav.DME_01 = 1;
		if (nav.DME_01 == 0 || nav.DME_01 == 1) OLD_plot_INS_handle((30 + 12 * (float)nav.DME_01) * s, -6 * s, 0);
	} else if (k == 236) {
		if (OLD_but_mouse_region(18, 14, 30, 26, 0)) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
	} else if (k == 238) {
		if (OLD_but_mouse_region(16, -26, 28, -14, 0)) nav.DME_01 = nav.DME_01 == 0 ? 1 : 0;
	}
}

// The source receiver entry of a DME head; -1 when its selector is outside its range, which
// selects no readout.
int dme_source(int k)
{
	bool mode_ok = nav.DME_mode >= 0 && nav.DME_mode <= 2, nav_ok = nav.DME_01 == 0 || nav.DME_01 == 1;
	if (k == 235 || k == 236) return 5;
	if (k == 237 || k == 238) return nav_ok ? nav.DME_01 : -1;
	if (!mode_ok) return -1;
	if (nav.DME_mode == 1) return 5;
	return nav_ok ? nav.DME_01 : -1;
}

// Text positions of the four readouts (frequency, distance, speed, time) for the head and its
// page; false for a readout the page does not show.
struct dme_place {
	bool on[4];
	float x[4], y[4];
};
bool dme_page(int k, dme_place* p)
{
	static const struct {
		int kind, page;  // page -1: any
		dme_place p;
	} table[] = {
	    {454, 0, {{false, true, true, true}, {0, -76, -76, -22}, {0, -8, 2, 2}}},
	    {454, 2, {{false, true, true, true}, {0, -76, -76, -22}, {0, -8, 2, 2}}},
	    {454, 1, {{true, true, false, true}, {-76, -76, 0, -22}, {2, -8, 0, 2}}},
	    {235, 1, {{true, true, false, false}, {-76, -22, 0, 0}, {-1, -1, 0, 0}}},
	    {235, 2, {{false, false, true, true}, {0, 0, -76, -22}, {0, 0, -1, -1}}},
	    {237, -1, {{false, true, true, true}, {0, -76, -30, 0}, {0, -1, -1, -1}}},
	    {236, 1, {{true, true, false, false}, {-35, -35, 0, 0}, {20, 10, 0, 0}}},
	    {236, 2, {{false, false, true, true}, {0, 0, -35, -35}, {0, 0, 20, 10}}},
	    {238, -1, {{false, true, true, true}, {0, -35, -35, 0}, {0, 20, 10, 10}}},
	};
	for (const auto& row : table)
		if (row.kind == k && (row.page == -1 || row.page == nav.DME_mode)) return *p = row.p, true;
	return false;
}

}  // namespace

float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going)
{
	if (!OLD_in_ins_box(x - s, y - s, x + s, y + s)) return 0.0f;
	float amount = mnw.mouse_clicked ? rate1 : 0.0f;
	if (mnw.delay_dragging && keep_going) amount = rate2 * mnw.prd_FM;
	float dx = mnw.mx - (x * ins_size + mnw.win_x), dy = mnw.my - (y * ins_size + mnw.win_y);
	bool lower, upper;
	int cursor;
	switch (but_typ) {
	case 0: lower = dx < -dy, upper = dx > -dy, cursor = s <= 10 ? 2 : 4; break;
	case 1: lower = dy < 0, upper = dy > 0, cursor = 6; break;
	case 2: lower = dx < 0, upper = dx > 0, cursor = 8; break;
	default: return 0.0f;  // no such split: the knob does nothing
	}
	if (lower) return mnw.cursor_type = cursor, -amount;
	if (upper) return mnw.cursor_type = cursor + 1, amount;
	return 0.0f;
}

void OLD_radio_reset()
{
	mode = 0;
	adf_head::digit_to_change = 1;
	combined::digit_to_change = 1;
	xpndr_knob::digit_to_change = 0;
	xpndr_keypad::digit_to_change = 0;
}

void OLD_update_rad_audiopanel()
{
	if (tot_volt_avail() <= 0.1f) return;
	static const struct {
		int value;  // -1: the marker toggle
		float ga_x, ga_y, bc_x, bc_y;
	} buttons[8] = {
	    {10, -17, 6, -78, 2}, {11, -17, -6, -56, 2}, {0, 10, 6, -34, 2}, {1, 10, -6, -12, 2},
	    {2, 37, 6, 10, 2},    {3, 37, -6, 32, 2},    {5, 64, 6, 54, 2},  {-1, 64, -6, 76, 2},
	};
	bool bc = ins_type == 212;
	float s = ins_size;
	for (int n = 0; n < 8; n++) {
		float x = bc ? buttons[n].bc_x : buttons[n].ga_x, y = bc ? buttons[n].bc_y : buttons[n].ga_y;
		int v = buttons[n].value;
		if (click_box(x, y, 8)) {
			if (v < 0) nav.marker_aud = nav.marker_aud == 0 ? 1 : 0;
			else nav.audio_sel = v;
		}
		bool lit = v < 0 ? nav.marker_aud != 0 : nav.audio_sel == v;
		if (lit) OLD_plot_INS_handle(x * s, y * s, n);
	}
}

void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff)
{
	if (!powered()) return;
	int font = is_ff ? 113 : 112;
	if (ins_type == 231 || ins_type == 474) return combined_head(114);
	if (w < 0 || w > 5) return;  // no such receiver entry
	if (is_adf) return is_ff ? adf_bc(w, font) : adf_ga(w, font);
	navcom(w, is_nav, is_com, is_ff, font);
}

void OLD_update_DME()
{
	if (!powered()) return;
	int k = ins_type;
	float s = ins_size;
	int font = k == 236 || k == 238 ? 113 : 112;
	float kx = k == 236 ? 17 : 63, ky = k == 454 ? -1 : k == 235 ? -8 : -22;
	if (k == 454 || k == 235 || k == 236) {
		int r = knob_pair(kx, ky);
		if (r != 0) NAVinc(&nav.Nfreq[5], r, std::abs(r));
	}
	dme_switches(k);
	int e = dme_source(k);
	dme_place p;
	if (e < 0 || !dme_page(k, &p)) return;
	std::string text[4];
	int f = nav.Nfreq[5];
	text[0] = digits(f / 100, 3) + "." + digits(std::abs(f % 100), 2);
	if (nav.has_dme[e]) {
		float d = std::fmax(0.0f, std::fmin(nav.dme_dist_nm[e], 999.9f));
		int tenths = held_int(d * 10.0f);
		text[1] = digits(tenths / 10, 3) + "." + digits(tenths % 10, 1);
		text[2] = digits(held_int(nav.dme_sped[e]), 3);
		text[3] = digits(held_int(nav.dme_time[e]), 3);
	} else {
		text[1] = "-----", text[2] = text[3] = "---";
	}
	static const float width[4] = {36, 30, 18, 18};
	for (int i = 0; i < 4; i++) {
		if (!p.on[i]) continue;
		OLD_text(43, p.x[i] * s, p.y[i] * s, text[i].c_str(), 9999.9f, font);
		OLD_plot_INS_handle((p.x[i] + width[i] + 8) * s, (p.y[i] + 3) * s, i + 1);
	}
}

void OLD_update_xpndr(int manual_press)
{
	static const struct {
		int kind;
		float ident_x, ident_y, knob_x, knob_y, lamp_x, lamp_y;
	} heads[] = {
	    {239, -68, 8, 62, -2, -66, -6},
	    {240, -3, -12, -19, -20, -34, -31},
	    {241, 17, -15, 50, -17, -16, 21},
	    {475, 4, -9, 27, -5, 4, 8},
	};
	int hd = -1;
	for (int i = 0; i < 4; i++)
		if (heads[i].kind == ins_type) hd = i;
	if (hd < 0) return;  // not a transponder head
	const auto& H = heads[hd];
	float s = ins_size;
	if (click_box(H.ident_x, H.ident_y, 8) || manual_press) {
		stg.tran_wink_time_left = 5.0f;
		stg.tran_ID = 1;
	}
	if (manual_press) return;
	// The mode knob: a turn of one position per press, held within off to test.
	if (OLD_in_ins_box(H.knob_x - 10, H.knob_y - 10, H.knob_x + 10, H.knob_y + 10)) {
		float d = (mnw.mx - (mnw.win_x + H.knob_x * s)) + (mnw.my - (mnw.win_y + H.knob_y * s));
		int step = 0;
		if (d < 0) mnw.cursor_type = 2, step = -1;
		if (d > 0) mnw.cursor_type = 3, step = 1;
		if (mnw.mouse_clicked) stg.tran_mode += step;
	}
	stg.tran_mode = stg.tran_mode < 0 ? 0 : stg.tran_mode > 4 ? 4 : stg.tran_mode;
	OLD_plot_INS_handle(H.knob_x * s, H.knob_y * s, stg.tran_mode);
	if (!powered() || stg.tran_mode <= 0) return;
	static const int place[4] = {1000, 100, 10, 1};
	int d[4];
	for (int i = 0; i < 4; i++) d[i] = (int)(std::llabs((long long)nav.transponder / place[i]) % 10);  // any stored code
	if (ins_type == 239) {
		static const float knob_x[4] = {-37, -14, 9, 32}, digit_x[4] = {-38, -15, 8, 31};
		int step[4] = {0, 0, 0, 0};
		for (int i = 0; i < 4; i++) {
			if (!OLD_in_ins_box(knob_x[i] - 10, -21, knob_x[i] + 10, -1)) continue;
			float dd = (mnw.mx - (mnw.win_x + knob_x[i] * s)) + (mnw.my - (mnw.win_y - 11 * s));
			if (dd < 0) mnw.cursor_type = 2, step[i] = mnw.mouse_clicked ? -1 : 0;
			if (dd > 0) mnw.cursor_type = 3, step[i] = mnw.mouse_clicked ? 1 : 0;
		}
		for (int i = 0; i < 4; i++) XPNinc(&nav.transponder, step[i], i + 1);
		for (int i = 0; i < 4; i++) OLD_number(43, digit_x[i] * s, 5 * s, (float)d[i], 1, 0, 0, 112);
	} else if (ins_type == 240) {
		int& digit = xpndr_knob::digit_to_change;
		int r = knob_pair(16, -21);
		if (r == 1 || r == -1) digit = wrap(digit + r, 0, 3);
		if (r == 2 || r == -2) XPNinc(&nav.transponder, r / 2, digit + 1);
		static const float digit_x[4] = {-25, -15, -5, 5};
		for (int i = 0; i < 4; i++) OLD_number(43, digit_x[i] * s, 17 * s, (float)d[i], 1, 0, 0, 113);
		OLD_text(43, digit_x[digit] * s, 15 * s, "_", 9999.0f, 113);
	} else {
		bool big = ins_type == 241;
		float r = big ? 7 : 5;
		const float col_x[3] = {big ? -30.0f : -41.0f, big ? -16.0f : -27.0f, big ? -2.0f : -13.0f};
		const float row_y[3] = {big ? 11.0f : 10.0f, big ? -4.0f : 0.0f, big ? -19.0f : -10.0f};
		static const int keys[9] = {1, 2, 3, 4, 5, 6, 7, 0, -1};  // -1: reset
		int& pos = xpndr_keypad::digit_to_change;
		for (int b = 0; b < 9; b++) {
			if (!click_box(col_x[b % 3], row_y[b / 3], r)) continue;
			if (keys[b] < 0) {
				pos = 0;
			} else {
				d[pos] = keys[b];
				pos = (pos + 1) % 4;
			}
		}
		for (int i = 0; i < 4; i++) {
			float x = big ? 27.0f + 8.0f * (float)i : 14.0f + 8.0f * (float)i, y = big ? 8.0f : 4.0f;
			OLD_number(43, x * s, y * s, (float)d[i], 1, 0, 0, 114);
		}
		nav.transponder = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
	}
	if (stg.tran_alpha > 0.01f) {
		float X = H.lamp_x * s, Y = H.lamp_y * s;
		const float x[4] = {X - 4, X - 4, X + 4, X + 4}, y[4] = {Y - 4, Y + 4, Y + 4, Y - 4};
		const float ts[4] = {0.3125f, 0.3125f, 0.328125f, 0.328125f};
		const float tt[4] = {0.634765625f, 0.650390625f, 0.650390625f, 0.634765625f};
		OLD_quad(near_tex(), 43, std::fmin(stg.tran_alpha, 1.0f), x, y, ts, tt, 0, 0, 0);
	}
}
