// NAV, COM, ADF and DME heads and the combined unit: selection, knobs, swap buttons, mode
// switches and the frequency and DME readouts. The receivers read what is set here next frame.
#include "panel/p_radios.h"

#include <algorithm>
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_radio.h"

namespace {

int combined_mode = 0;   // combined heads: 0 NAV1, 1 NAV2, 2 COM1, 3 COM2, 4 ADF1, 5 ADF2
int combined_digit = 1;  // combined heads: ADF digit the inner knob changes (1 hundreds..3)
int ff_adf_digit = 1;    // flip-flop ADF heads: the same

bool bus_on() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

// A frequency in hundredths of MHz shown exactly: the thousandth keeps rounding from lowering it.
void plot_mhz(int freq, float x, float y) { NUM_plot_value(freq / 100.0f + 0.001f, x, y, 3, 2, 0, 5); }

void plot_adf(int freq, float x, float y, int rows) { NUM_plot_value((float)freq, x, y, 3, 0, 0, rows); }

// The ADF rule: the outer ring picks the digit, the inner disc steps it.
void adf_knob(int f, int* freq, int* digit)
{
	if (f == 1 || f == -1) {
		*digit += f;
		if (*digit > 3) *digit = 1;
		if (*digit < 1) *digit = 3;
	}
	*digit = intlim(*digit, 1, 3);
	if (f == 2 || f == -2) ADFinc(freq, f > 0 ? 1 : -1, *digit);
}

void swap(int* a, int* b)
{
	int t = *a;
	*a = *b;
	*b = t;
}

// ---------------------------------------------------------------- combined heads

struct combined_layout {
	int cells;                 // layer-1 cells, 0 none drawn
	float s, sx[3], sy[2];     // radio-select buttons
	float fy, fx1, fx2;        // readouts
	float kx, ky;              // knob pair
	float tx, ty, ts;          // transfer button
};

const combined_layout COMBINED_231 = {14, 10, {-45, -18, 9}, {-6, -26}, 19, -54, 24, 54, -18, 0, 18, 8};
const combined_layout COMBINED_474 = {0, 7, {-35, -13, 9}, {1, -11}, 13, -46, 10, 37, 0, 0, 14, 6};

void combined_head(bool powered)
{
	const combined_layout& L = ins_type == 474 ? COMBINED_474 : COMBINED_231;
	combined_mode = intlim(combined_mode, 0, 5);
	for (int k = 0; k < 6; k++) {
		float x = L.sx[k / 2], y = L.sy[k % 2];
		if (but_mouse_region(x - L.s, y - L.s, x + L.s, y + L.s, 0)) combined_mode = k;
		if (L.cells) plot_ins_overlay(x, y, 0, 2 * k + (combined_mode == k ? 1 : 0), (float)L.cells, 0, 0, 1);
		if (combined_mode == k && powered) plot_ins_overlay(x, y, 0, 0, 1, 1, 0, 2);
	}
	if (L.cells) plot_ins_overlay(L.tx, L.ty, 0, but_bool(L.tx, L.ty, L.ts, 1) ? 13 : 12, 14, 0, 0, 1);
	if (!powered) return;
	int m = combined_mode;
	int f = RADIO_knob(L.kx, L.ky);
	if (m <= 1) NAVinc(&nav.NfreqSTDBY[m], f, std::abs(f));
	else if (m <= 3) COMinc(&nav.CfreqSTDBY[m - 2], f, std::abs(f));
	else adf_knob(f, &nav.NfreqSTDBY[m - 2], &combined_digit);
	int *act, *sby;
	if (m <= 1) {
		act = &nav.Nfreq[m], sby = &nav.NfreqSTDBY[m];
		plot_mhz(*act, L.fx1, L.fy), plot_mhz(*sby, L.fx2, L.fy);
	} else if (m <= 3) {
		act = &nav.Cfreq[m - 2], sby = &nav.CfreqSTDBY[m - 2];
		plot_mhz(*act, L.fx1, L.fy), plot_mhz(*sby, L.fx2, L.fy);
	} else {
		act = &nav.Nfreq[m - 2], sby = &nav.NfreqSTDBY[m - 2];
		plot_adf(*act, L.fx1, L.fy, 5), plot_adf(*sby, L.fx2, L.fy, 5);
		NUM_plot_chars("_", L.fx2 + 6.0f * (combined_digit - 1), L.fy - 2, 5);
	}
	if (but_mouse_region(L.tx - L.ts, L.ty - L.ts, L.tx + L.ts, L.ty + L.ts, 0)) swap(act, sby);
}

// ---------------------------------------------------------------- single-function heads

enum section { NAV, COM, ADF, DME };

// Mode switch, STO and TST, and the transfer (or DME) button of a flip-flop section at (X, Y).
void flip_flop_controls(section s, int w, float X, float Y)
{
	bool adf = s == ADF;
	float cells = adf ? 8.0f : 7.0f;
	int* power = &nav.power[w];
	*power = intlim(*power + RADIO_diagonal(X - 35, Y, 10), 0, 2);
	plot_ins_overlay(X - 35, Y, 0, *power, cells, 0, 0, 1);
	int up = adf ? 6 : 5;
	plot_ins_overlay(X - 16, Y + 9, 0, but_bool(X - 16, Y + 9, 6, 1) ? up + 1 : up, cells, 0, 0, 1);
	plot_ins_overlay(X - 16, Y - 7, 0, but_bool(X - 16, Y - 7, 6, 1) ? up + 1 : up, cells, 0, 0, 1);
	float bx = X + 11, by = Y + 41;
	bool click = but_mouse_region(bx - 6, by - 6, bx + 6, by + 6, 0) != 0;
	if (s == DME) {
		if (ins_type == 236) {
			if (click) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
			plot_ins_overlay(bx, by, 0, nav.DME_mode == 2 ? 3 : 4, cells, 0, 0, 1);
		} else {
			if (click) nav.DME_01 = nav.DME_01 ? 0 : 1;
			plot_ins_overlay(bx, by, 0, nav.DME_01 ? 3 : 4, cells, 0, 0, 1);
		}
		return;
	}
	bool held = but_bool(bx, by, 6, 1) != 0;
	plot_ins_overlay(bx, by, 0, adf ? (held ? 4 : 5) : (held ? 3 : 4), cells, 0, 0, 1);
	if (!click) return;
	if (s == COM) swap(&nav.Cfreq[w], &nav.CfreqSTDBY[w]);
	else swap(&nav.Nfreq[w], &nav.NfreqSTDBY[w]);
}

void single_head(int w, int is_nav, int is_com, int is_adf, int is_dme, int ff, bool powered)
{
	float nc = (is_nav && is_com) ? 1.0f : 0.0f, F = (float)ff;
	float nav_x = -13 - 10 * F + 40 * nc, nav_y = 14 + 12 * F;
	float com_x = -13 - 10 * F - 39 * nc, com_y = 14 + 12 * F;
	float adf_x = -6 - 4 * F, adf_y = 8 + 17 * F;
	float nav_kx = 9 + 6 * F + 40 * nc, nav_ky = -14 - 8 * F;
	float com_kx = 9 + 6 * F - 39 * nc, com_ky = -14 - 8 * F;
	float adf_kx = 15 * F, adf_ky = -10 - 12 * F;
	if (is_nav) {
		int f = RADIO_knob(nav_kx, nav_ky);
		NAVinc(ff ? &nav.NfreqSTDBY[w] : &nav.Nfreq[w], f, std::abs(f));
		if (ff) flip_flop_controls(NAV, w, nav_kx, nav_ky);
	}
	if (is_com && w <= 1) {
		int f = RADIO_knob(com_kx, com_ky);
		COMinc(ff ? &nav.CfreqSTDBY[w] : &nav.Cfreq[w], f, std::abs(f));
		if (ff) flip_flop_controls(COM, w, com_kx, com_ky);
	}
	if (is_dme) {
		int f = RADIO_knob(15, -22);
		NAVinc(&nav.Nfreq[w], f, std::abs(f));
		flip_flop_controls(DME, w, 15, -22);
	}
	if (is_adf && ff) {
		adf_knob(RADIO_knob(adf_kx, adf_ky), &nav.NfreqSTDBY[w], &ff_adf_digit);
		flip_flop_controls(ADF, w, adf_kx, adf_ky);
	} else if (is_adf) {
		// Only a click steps a digit: a frequency of four digits stays whole while merely drawn.
		for (int d = 1; d <= 3; d++) {
			int step = RADIO_diagonal(adf_kx + 18 * (d - 2), adf_ky, 8);
			if (step) ADFinc(&nav.Nfreq[w], step, d);
		}
	}
	if (!powered) return;
	if (is_nav) {
		plot_mhz(nav.Nfreq[w], nav_x, nav_y);
		if (ff) plot_mhz(nav.NfreqSTDBY[w], nav_x, nav_y - 10);
	}
	if (is_com && w <= 1) {
		plot_mhz(nav.Cfreq[w], com_x, com_y);
		if (ff) plot_mhz(nav.CfreqSTDBY[w], com_x, com_y - 10);
	}
	if (is_adf) {
		plot_adf(nav.Nfreq[w], adf_x, adf_y, 3);
		if (ff) {
			plot_adf(nav.NfreqSTDBY[w], adf_x, adf_y - 10, 3);
			NUM_plot_chars("_", adf_x + 6.0f * (ff_adf_digit - 1), adf_y - 12, 3);
		}
	}
}

// ---------------------------------------------------------------- DME heads

// A box click that sets a selector field.
void select_box(float x1, float y1, float x2, float y2, int* field, int value)
{
	if (but_mouse_region(x1, y1, x2, y2, 0)) *field = value;
}

void direct_dme(bool powered)
{
	if (ins_type == 235) {
		if (powered) {
			int f = RADIO_knob(64, -7);
			NAVinc(&nav.Nfreq[5], f, std::abs(f));
		}
		select_box(26, -7, 38, 5, &nav.DME_mode, 1);
		select_box(38, -7, 50, 5, &nav.DME_mode, 2);
		plot_ins_overlay(38, 1, 0, std::max(nav.DME_mode - 1, 0), 2, 0, 0, 1);
	} else if (ins_type == 237) {
		select_box(46, -8, 62, 8, &nav.DME_01, 0);
		select_box(62, -8, 78, 8, &nav.DME_01, 1);
		plot_ins_overlay(62, 0, 0, nav.DME_01, 2, 0, 0, 1);
	} else {
		if (powered) {
			int f = RADIO_knob(64, -5);
			NAVinc(&nav.Nfreq[5], f, std::abs(f));
		}
		for (int m = 0; m < 3; m++) select_box(12 + 12 * m, -2, 24 + 12 * m, 10, &nav.DME_mode, m);
		plot_ins_overlay(30, 8, 0, nav.DME_mode, 5, 0, 0, 1);
		select_box(18, -12, 30, 0, &nav.DME_01, 0);
		select_box(30, -12, 42, 0, &nav.DME_01, 1);
		plot_ins_overlay(30, -3, 0, nav.DME_01 + 3, 5, 0, 0, 1);
	}
}

struct dme_place {
	int kind, mode;  // mode -1: any
	float fx, fy, dx, dy, sx, sy, tx, ty;  // frequency, distance, speed, time; NAN: not drawn
};

const float NO = NAN;
const dme_place DME_PLACES[] = {
    {235, 1, -76, 4, -22, 4, NO, NO, NO, NO},   {235, 2, NO, NO, NO, NO, -76, 4, -22, 4},
    {236, 1, -32, 24, -32, 12, NO, NO, NO, NO}, {236, 2, NO, NO, NO, NO, -32, 24, -32, 12},
    {237, -1, NO, NO, -76, 4, -28, 4, 2, 4},    {238, -1, NO, NO, -32, 24, NO, NO, -32, 12},
    {454, 0, NO, NO, -76, -4, -76, 10, -22, 10}, {454, 2, NO, NO, -76, -4, -76, 10, -22, 10},
    {454, 1, -76, 10, -76, -4, NO, NO, -22, 10},
};

void dme_label(int cell, float x, float y) { plot_ins_overlay(x, y, 0, cell, 6, 1, 0, 2); }

void dme_readouts(int w)
{
	for (const dme_place& p : DME_PLACES) {
		if (p.kind != ins_type || (p.mode >= 0 && p.mode != nav.DME_mode)) continue;
		bool has = nav.has_dme[w] != 0;
		if (!std::isnan(p.fx)) {
			plot_mhz(nav.Nfreq[w], p.fx, p.fy);
			dme_label(5, p.fx + 42, p.fy - 1);
		}
		if (!std::isnan(p.dx)) {
			if (has) NUM_plot_value(nav.dme_dist_nm[w], p.dx, p.dy, 4, 1, 0, 5);
			dme_label(3, p.dx + 40, p.dy - 1);
		}
		if (!std::isnan(p.sx)) {
			if (has) NUM_plot_value(nav.dme_sped[w], p.sx, p.sy, 3, 0, 0, 5);
			dme_label(2, p.sx + 22, p.sy - 1);
		}
		if (!std::isnan(p.tx)) {
			if (has) NUM_plot_value(nav.dme_time[w], p.tx, p.ty, 3, 0, 0, 5);
			dme_label(4, p.tx + 24, p.ty - 1);
		}
	}
}

// The selectors other writers may have set are held in range before they pick an entry.
void hold_selectors()
{
	nav.DME_01 = intlim(nav.DME_01, 0, 1);
	nav.DME_mode = intlim(nav.DME_mode, 0, 2);
	for (int& p : nav.power) p = intlim(p, 0, 2);
}

}  // namespace

int but_bool(float x, float y, float s, int constant_drag)
{
	return but_mouse_region(x - s, y - s, x + s, y + s, constant_drag);
}

int RADIO_knob(float x, float y)
{
	float f = but_scroll(0, x, y, 5, 2, 2, 0);
	if (f == 0.0f) {
		// The inner disc's arrows, when the pointer is over it (not a cursor left from before).
		float dx = mnw.mx - (x * ins_size + mnw.win_x), dy = mnw.my - (y * ins_size + mnw.win_y);
		bool on_inner = std::fabs(dx) <= 5 * ins_size && std::fabs(dy) <= 5 * ins_size;
		int inner_cursor = on_inner ? mnw.cursor_type : 0;
		f = but_scroll(0, x, y, 15, 1, 1, 0);
		// Hovering the inner disc keeps its arrows although the outer square holds it too.
		if (f == 0.0f && (inner_cursor == 2 || inner_cursor == 3)) mnw.cursor_type = inner_cursor;
	}
	// Only a click steps: the knobs have no hold repeat.
	return mnw.mouse_clicked ? (int)f : 0;
}

int RADIO_diagonal(float x, float y, float s)
{
	float f = but_scroll(0, x, y, s, 1, 0, 0);
	return mnw.mouse_clicked ? (int)f : 0;
}

void update_NAV_COM_ADF(int w, int is_nav, int is_com, int is_adf, int is_dme, int is_ff)
{
	hold_selectors();
	// The followed receiver is decided from the held selectors, whatever the caller computed.
	if (ins_type == 237 || ins_type == 238) w = nav.DME_01;
	if (ins_type == 454) w = nav.DME_mode == 1 ? 5 : nav.DME_01;
	w = intlim(w, 0, 5);
	bool combined = is_nav && is_com && is_adf;
	bool direct_dme_kind = ins_type == 235 || ins_type == 237 || ins_type == 454;
	bool powered = bus_on() && (combined || nav.power[is_dme ? 5 : w] != 0);
	if (combined) combined_head(powered);
	else if (direct_dme_kind) direct_dme(powered);
	else single_head(w, is_nav, is_com, is_adf, is_dme, is_ff, powered);
	if (is_dme && powered) dme_readouts(w);
}

void RADIO_reset_memory()
{
	combined_mode = 0;
	combined_digit = 1;
	ff_adf_digit = 1;
	XPNDR_reset_memory();
	AUDIO_reset_memory();
	GPS_reset_memory();
}

int RADIO_combined_mode() { return combined_mode; }
