// The transponder heads (code, mode, IDENT and the reply light), the audio panel and the
// marker lamps. The flight update counts the IDENT reply down and fades the light.
#include <cmath>
#include <cstdlib>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_radio.h"
#include "panel/p_radios.h"

namespace {

int which_tran = 0;    // kind 240's transponder 1/2 selector, only shown
int knob_digit = 0;    // kind 240: code digit the knob changes, 0 thousands..3 units
int keypad_entry = 0;  // kinds 241 and 475: the keypad's entry position
int vol = 0, all = 0;  // kind 211's latching VOL and ALL buttons, only shown

// Power gate for both the transponder and the audio panel: the avionics switch must be on and the
// bus above 0.1 V.
bool bus_on() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

// One head's geometry, in panel units that are scaled by ins_size. cells is the number of cells in
// the art strip holding the mode switch; has_alt and has_test say which mode positions that strip
// draws.
struct xpndr_layout {
	int kind;
	float ident_x, ident_y, disp_x, disp_y, power_x, power_y;
	int cells, has_alt, has_test;
};

const xpndr_layout XPNDR_KINDS[] = {
    {239, -68, 8, -66, -6, 62, -2, 4, 0, 1},
    {240, 0, -13, -34, -31, -19, -20, 8, 1, 0},
    {241, 17, -15, -16, 21, 50, -17, 5, 1, 1},
    {475, 4, -9, 4, 8, 27, -5, 4, 0, 1},
};

// A kind without a row gets the first row, so the returned reference is valid for any argument.
const xpndr_layout& xpndr_of(int kind)
{
	for (const xpndr_layout& l : XPNDR_KINDS)
		if (l.kind == kind) return l;
	return XPNDR_KINDS[0];
}

// The IDENT press: the reply light for 5 s. Off, the transponder sends nothing, so nothing is
// set that the flight update would never clear.
void press_ident()
{
	if (stg.tran_mode == 0) return;
	stg.tran_wink_time_left = 5.0f;
	stg.tran_ID = 1;
}

// Mode switch art cell: positions the art lacks are skipped.
int mode_cell(const xpndr_layout& L, int mode)
{
	// With four cells and no ALT art, kind 239 maps mode 4 to cell 3 and mode 3 to cell 2. Kind
	// 240 has ALT but no test art, so modes 3 and 4 both show cell 3, keeping clear of its button
	// cells from 4 up.
	int c = mode;
	if (mode == 4 && !L.has_test) c--;
	if (mode == 4 && !L.has_alt) c--;
	if (mode == 3 && !L.has_alt) c--;
	return c;
}

void digit_boxes(int xpn[4])
{
	const float centre[4] = {-37, -14, 9, 32}, readout[4] = {-38, -15, 8, 31};
	for (int i = 0; i < 4; i++) {
		// The click edits nav.transponder, not xpn, so the digits drawn here show the change on
		// the next pass.
		XPNinc(&nav.transponder, RADIO_diagonal(centre[i], -11, 10), i + 1);
		NUM_plot_value((float)xpn[i], readout[i], 10, 1, 0, 0, 4);
	}
}

void code_knob(int xpn[4])
{
	int f = RADIO_knob(16, -21);
	// Steps of 1 move the cursor and wrap: from digit 0, -1 gives (0 - 1 + 4) % 4 = 3. Steps of 2
	// change the digit under it.
	if (f == 1 || f == -1) knob_digit = (knob_digit + f + 4) % 4;
	knob_digit = intlim(knob_digit, 0, 3);
	if (f == 2 || f == -2) XPNinc(&nav.transponder, f > 0 ? 1 : -1, knob_digit + 1);
	for (int i = 0; i < 4; i++) NUM_plot_value((float)xpn[i], -25.0f + 10 * i, 17, 1, 0, 0, 4);
	NUM_plot_chars("_", -25.0f + 10 * knob_digit, 15, 4);
}

void keypad(int xpn[4])
{
	bool big = ins_type == 241;
	float s = big ? 7 : 5, dy1 = big ? 12 : 8;
	const float x241[3] = {-30, -16, -2}, y241[3] = {11, -4, -19};
	const float x475[3] = {-41, -27, -13}, y475[3] = {10, 0, -10};
	const float dx241[4] = {27, 35, 43, 51}, dx475[4] = {12, 20, 28, 36};
	const int keys[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 0, -1}};  // -1: CLR
	keypad_entry = intlim(keypad_entry, 0, 3);
	for (int r = 0; r < 3; r++)
		for (int c = 0; c < 3; c++) {
			float x = big ? x241[c] : x475[c], y = big ? y241[r] : y475[r];
			if (!but_bool(x, y, s, 0)) continue;
			// CLR only sends the entry back to the thousands digit; the code itself stays.
			if (keys[r][c] < 0) {
				keypad_entry = 0;
			} else {
				// Each key overwrites one digit in place: with code 1200 and entry 0, pressing 7
				// gives 7200 and moves the entry to 1.
				xpn[keypad_entry] = keys[r][c];
				keypad_entry = (keypad_entry + 1) % 4;
			}
		}
	for (int i = 0; i < 4; i++) NUM_plot_value((float)xpn[i], big ? dx241[i] : dx475[i], dy1, 1, 0, 0, 4);
	// Written back on every powered pass, pressed or not, so a stored value outside four digits is
	// reduced to its lowest four.
	nav.transponder = 1000 * xpn[0] + 100 * xpn[1] + 10 * xpn[2] + xpn[3];
}

void reply_light(const xpndr_layout& L)
{
	// The negated test also rejects an alpha that is not a number.
	if (!(stg.tran_alpha > 0.01f)) return;
	int tex = NUM_layer_tex(2);
	float s = ins_size, x = L.disp_x * s + mnw.win_x, y = L.disp_y * s + mnw.win_y, h = 4 * s;
	float alpha = fltlim(stg.tran_alpha, 0.0f, 1.0f);
	// The visible share of the texture, since the image may not fill it; the light uses the left
	// half of that share.
	float tx = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_vis[tex] / ren.tex_dx_tot[tex] : 1.0f;
	float ty = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_vis[tex] / ren.tex_dy_tot[tex] : 1.0f;
	// A recorder takes the quad in window coordinates, without the alpha, and nothing is drawn.
	if (PANEL_recorder) {
		float px[4] = {x - h, x - h, x + h, x + h}, py[4] = {y - h, y + h, y + h, y - h};
		float st[4] = {0, 0, 0.5f * tx, 0.5f * tx}, tt[4] = {0, ty, ty, 0};
		PANEL_quad_win(tex, 42, px, py, st, tt);
		return;
	}
	x -= mnw.win_x, y -= mnw.win_y;  // OGL_2dquad adds the drawing origin back
	OGL_2dquad(tex, 42, alpha, x - h, y - h, 0, 0, x - h, y + h, 0, ty, x + h, y + h, 0.5f * tx, ty,
	           x + h, y - h, 0.5f * tx, 0, 1, 1);
}

}  // namespace

// A nonzero manual_press does the IDENT alone and returns before any drawing or mouse handling.
void update_XPNDR(int manual_press)
{
	stg.tran_mode = intlim(stg.tran_mode, 0, 4);
	if (manual_press) {
		press_ident();
		return;
	}
	const xpndr_layout& L = xpndr_of(ins_type);
	bool ident = but_bool(L.ident_x, L.ident_y, 8, 1) != 0;
	if (ins_type == 240) plot_ins_overlay(L.ident_x, L.ident_y, 0, ident ? 7 : 6, 8, 0, 0, 1);
	bool test = false;
	if (ins_type == 240) {
		test = but_bool(0, -29, 8, 1) != 0;
		plot_ins_overlay(0, -29, 0, test ? 7 : 6, 8, 0, 0, 1);
		which_tran = intlim(which_tran + RADIO_diagonal(28, 22, 10), 0, 1);
		plot_ins_overlay(28, 22, 0, which_tran == 1 ? 5 : 4, 8, 0, 0, 1);
	}
	// The switch stops at either end instead of wrapping. It moves before the IDENT is handled, so
	// a head turned off in this pass refuses the press.
	stg.tran_mode = intlim(stg.tran_mode + RADIO_diagonal(L.power_x, L.power_y, 10), 0, 4);
	plot_ins_overlay(L.power_x, L.power_y, 0, mode_cell(L, stg.tran_mode), (float)L.cells, 0, 0, 1);
	if (ident) press_ident();
	if (test) stg.tran_wink_time_left = 5.0f;
	// Renewed each pass, which keeps the reply time from running out in mode 4 and replaces the 5
	// s set just above.
	if (stg.tran_mode == 4) stg.tran_wink_time_left = 1.0f;
	// The switch and buttons work without power; the light, the digits and code entry do not.
	if (!bus_on() || stg.tran_mode == 0) return;
	reply_light(L);
	// Widened first because the absolute value of the lowest int does not fit an int.
	int code = (int)(std::llabs((long long)nav.transponder) % 10000);  // the four lowest digits
	int xpn[4] = {code / 1000, code / 100 % 10, code / 10 % 10, code % 10};
	if (ins_type == 239) digit_boxes(xpn);
	else if (ins_type == 240) code_knob(xpn);
	else keypad(xpn);
}

// ---------------------------------------------------------------- audio panel and markers

namespace {

// cell is the button's dark art cell and cell + 1 its lit one; the two positions serve kind 211
// and the other panel.
struct audio_button {
	int source;  // nav.audio_sel value; -1 the marker audio switch
	int cell;
	float x211, y211, x212, y212;
};

const audio_button AUDIO_BUTTONS[] = {
    {10, 0, -17, -6, -78, 2}, {11, 2, -17, 6, -56, 2}, {0, 4, 10, 6, -34, 2},
    {1, 6, 10, -6, -12, 2},   {2, 8, 37, 6, 10, 2},    {3, 10, 37, -6, 32, 2},
    {5, 12, 64, 6, 54, 2},    {-1, 14, 64, -6, 76, 2},
};

void latch(float x, float y, int* field, int cell_off)
{
	if (but_bool(x, y, 8, 0)) *field = !*field;
	plot_ins_overlay(x, y, 0, cell_off + (*field ? 1 : 0), 22, 0, 0, 1);
}

}  // namespace

void update_audiopanel()
{
	bool powered = bus_on();
	bool ga = ins_type == 211;
	// Eight buttons of two cells fill 16; kind 211's strip adds VOL at 16, the power lamp at 18
	// and ALL at 20.
	float cells = ga ? 22.0f : 16.0f;
	if (ga) {
		latch(-61, -4, &vol, 16);
		plot_ins_overlay(-51, -6, 0, powered ? 19 : 18, cells, powered, 0, 1);
		latch(-37, 0, &all, 20);
	}
	for (const audio_button& b : AUDIO_BUTTONS) {
		float x = ga ? b.x211 : b.x212, y = ga ? b.y211 : b.y212;
		if (but_bool(x, y, 8, 0)) {
			// The marker switch toggles by itself, while the sources share audio_sel, so choosing
			// one drops the last. Selection works unpowered; only the lit cell needs power.
			if (b.source < 0) nav.marker_aud = nav.marker_aud ? 0 : 1;
			else nav.audio_sel = b.source;
		}
		bool on = b.source < 0 ? nav.marker_aud != 0 : nav.audio_sel == b.source;
		plot_ins_overlay(x, y, 0, b.cell + (powered && on ? 1 : 0), cells, powered, 0, 1);
	}
}

// The three lamps are independent, and this routine applies no power test of its own.
void update_markers()
{
	if (nav.OM_lit) plot_ins_overlay(-11, 0, 0, 0, 3, 1, 0, 2);
	if (nav.MM_lit) plot_ins_overlay(0, 0, 0, 1, 3, 1, 0, 2);
	if (nav.IM_lit) plot_ins_overlay(11, 0, 0, 2, 3, 1, 0, 2);
}

// Clears only the panel's own cursors and selector; the code and mode live in nav and stg and are
// kept.
void XPNDR_reset_memory()
{
	which_tran = knob_digit = keypad_entry = 0;
}

void AUDIO_reset_memory() { vol = all = 0; }

int XPNDR_keypad_position() { return keypad_entry; }
int XPNDR_knob_digit() { return knob_digit; }
