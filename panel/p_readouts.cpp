// Engine digital readouts from the slot's digit strip, and the square gauges: one needle
// turning between two angles behind a clipped window, the glass on top.
#include <cmath>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_numbers.h"
#include "panel/p_instruments.h"
#include "flight/ELEC_bus.h"
#include "platform/sys_gl.h"

// Works on the value as a whole number of last-place units: with cells 4 and dec 2, 5.04 becomes
// 504, and the places are drawn from j = 3 down to 0. The caller passes x0 as the left edge of the
// first digit cell.
void GAUGE_readout(float x0, float y0, float shown, int cells, int dec, int tex, int rows)
{
	cells = intlim(cells, 0, 6);
	float w = ren.tex_dx_vis[tex] / (float)NUM_DIM * ins_size;
	// Not a number or endless: nothing to show but the leading-zero cells.
	const bool none = !std::isfinite(shown);
	// Zeroing the value keeps the arithmetic below finite and the minus sign off.
	if (none) shown = 0.0f;
	// Scaled in single precision, as the value is kept (5.04 gives 504), with a thousandth of
	// the last digit added before truncating, so that 1.05, stored as 1.0499999, reads 1.05.
	double k = std::trunc((double)(std::fabs(shown) * std::pow(10.0f, (float)dec)) + 0.001);
	double top = std::pow(10.0, cells) - 1.0;
	// The negated test also catches a product that overflowed to infinity, and it must come before
	// the cast, which is undefined for a value that does not fit.
	if (!(k <= top)) k = top;  // too large for its cells: all nines, never its lowest digits
	long long n = (long long)k;
	// The same flag guards glEnd below, so begin and end stay paired; the digits are plotted
	// either way.
	if (!PANEL_recorder) {
		OGL_setstate(0, 1, 0, 1, 0, 0);
		OGL_bind(tex, 0);
		OGL_setcolorINDEX(42, 1.0f);
		glBegin(GL_QUADS);
	}
	// The sign goes one cell left of x0, so a negative value leaves its digits where they were.
	if (shown < 0.0f) NUM_plot_dig_INLOOP(x0 - w, y0, (int)NUM_dash, 0, tex, (float)rows);
	float x = x0;
	long long pow10 = 100000;
	for (int j = 5; j >= 0; j--, pow10 /= 10) {
		if (j < cells) {
			long long units = 1;
			for (int i = 0; i < dec; i++) units *= 10;
			NUM_plot_dig_INLOOP(x, y0, none ? (int)NUM_lead_zero : NUM_place_cell(n, pow10, units), j, tex, (float)rows);
			x += w;
		}
		// Place dec holds the units digit, so the point follows it: 504 with dec 2 puts the point
		// after the 5.
		if (j == dec && dec >= 1 && dec <= 3) {
			NUM_plot_dig_INLOOP(x, y0, (int)NUM_period, 0, tex, (float)rows);
			x += w;
		}
	}
	if (!PANEL_recorder) glEnd();
}

namespace {

struct readout_row {
	int kind_a, kind_b, digits, decimals, cus;
};

// Row order is the case number in readout_value, with the last row falling to its final return,
// and update_num_eng searches exactly 11 rows. Keep all three in step. The first two rows share
// custom record 4.
const readout_row READOUTS[] = {
    {315, 404, 4, 0, 4}, {464, 465, 4, 0, 4}, {316, 405, 3, 0, 5},  {537, 535, 3, 0, 6},
    {317, 406, 4, 2, 7}, {318, 407, 3, 2, 8}, {319, 408, 3, 0, 9},  {320, 409, 4, 0, 10},
    {321, 410, 4, 0, 11}, {536, 534, 4, 0, 12}, {597, 600, 4, 0, 13},
};

float readout_value(int row, int e)
{
	const flt_struct& f = flt[0];
	switch (row) {
	case 0: return f.POINT_tac_rad[e] * con.rsctorpm;
	case 1: return f.ENGN_tacrad[e] * con.rsctorpm;
	case 2: return f.ENGN_N1_[e];
	case 3: return f.ENGN_N2_[e];
	case 4: return f.ENGN_MPR[e];
	case 5: return f.ENGN_EPR[e];
	// With a zero limit the quotient is NaN or infinite, and GAUGE_readout then shows no figures.
	case 6: return f.ENGN_TRQ_nm[e] / veh[0].trq_max_eng * 100.0f;  // no limit: not a number
	case 7: return f.ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f;
	case 8: return f.ENGN_ITT[e];
	case 9: return f.ENGN_EGT[e];
	}
	return f.ENGN_CHT[e];
}

void bad_kind(const char* line)
{
	string path = (ins_type >= 0 && ins_type < INS_KIND_MAX) ? ins_path[ins_type] : "";
	__MACIBM_alert(0, line, "", "", path, 17, "p_update", __LINE__);
}

// A hi of 0 in the table is a placeholder that update_sqr_eng replaces with the aircraft's own
// maximum.
struct square_row {
	int kind;
	float lo, hi;
	int cus;  // -1 none
};

}  // namespace

void update_num_eng(int en)
{
	int row = -1;
	for (int i = 0; i < 11; i++)
		if (READOUTS[i].kind_a == ins_type || READOUTS[i].kind_b == ins_type) row = i;
	if (row < 0) return bad_kind("Bad update_num_eng type!");
	// Written as a negation so that a NaN voltage also counts as unpowered; the readout then draws
	// nothing.
	if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
	en = intlim(en, 0, 7);
	const veh_struct& v = veh[0];
	int N = READOUTS[row].digits, D = READOUTS[row].decimals, c = READOUTS[row].cus;
	float offset = 0.0f, scale = 1.0f;
	if (v.cus_dig_use[c]) {
		offset = v.cus_dig_offset[c];
		scale = v.cus_dig_scale[c];
		N = v.cus_dig_dig[c];
		D = v.cus_dig_dec[c];
	}
	// Custom counts come from aircraft data, so they are limited after the override; GAUGE_readout
	// has six places at most.
	N = intlim(N, 0, 6);
	D = intlim(D, 0, 9);
	int tex = 8842 + ins_index;
	float w = ren.tex_dx_vis[tex] / (float)NUM_DIM * ins_size;
	float x0 = (float)intround(mnw.win_x - N * w / 2.0f), y0 = (float)intround(mnw.win_y);
	// Scale applies before offset: 100 with scale 0.5 and offset 10 shows 60.
	GAUGE_readout(x0, y0, readout_value(row, en) * scale + offset, N, D, tex, N);
}

// Picks a value and its range, lets a custom record replace range and angles, then draws the
// needle. Without power it still draws, unlike update_num_eng.
void update_sqr_eng(int en)
{
	static const square_row rows[] = {
	    {324, 0, 0, 12}, {606, 0, 0, 13}, {325, 0, 1, -1}, {326, 0, 0, 14}, {327, 0, 0, 15},
	    {585, 0, 1, 24}, {328, -1, 1, 24}, {412, 0, 1, 25}, {347, 0, 1, -1}, {352, -40, 80, -1},
	    {353, -40, 80, -1},
	};
	int k = ins_type;
	const square_row* r = nullptr;
	for (const square_row& x : rows)
		if (x.kind == k) r = &x;
	if (!r) return bad_kind("Bad update_sqr_eng type!");
	en = intlim(en, 0, 7);
	const veh_struct& v = veh[0];
	const flt_struct& f = flt[0];
	float val = 0.0f, lo = r->lo, hi = r->hi;
	// Kind 347 takes its record number from crt_fuel_en, so the bounds test below must stay ahead
	// of the array reads.
	int c = k == 347 ? crt_fuel_en : r->cus;
	switch (k) {
	case 324: val = f.ENGN_EGT[en], hi = v.max_EGT; break;
	case 606: val = f.ENGN_CHT[en], hi = v.max_CHT; break;
	case 325: val = f.ENGN_OILQ[en]; break;
	case 326: val = f.ENGN_OILP[en], hi = v.max_OILP; break;
	case 327: val = f.ENGN_OILT[en], hi = v.max_OILT; break;
	case 585: val = f.ENGN_gen_amp[en]; break;
	case 328:
		val = stg.amm_is_volt_timeout[en] > mnw.totl_time ? f.ENGN_bat_volt[en] : f.ENGN_bat_amp[en];
		break;
	case 412: val = f.ENGN_bat_volt[en]; break;
	case 347: val = crt_fuel_rat; break;
	case 352: val = con.lcl_T_cel; break;
	case 353: val = con.lcl_T_cel * 1.8f + 32.0f; break;
	}
	if (!(tot_volt_avail() > 0.1f)) val = lo;  // unpowered: the needle rests at the low end
	float a_lo = -30.0f, a_hi = 30.0f;
	if (c >= 0 && c < 50 && v.cus_rnd_use[c]) {
		a_lo = v.cus_rnd_lo_ang[c];
		a_hi = v.cus_rnd_hi_ang[c];
		lo = v.cus_rnd_lo_val[c];
		hi = v.cus_rnd_hi_val[c];
		// Odd engine indexes get reflected angles: limits of -120 and 120 become 480 and 240, so
		// the needle sweeps the other way.
		if (v.cus_rnd_mirror[c] && (en & 1)) {
			a_lo = 360.0f - a_lo;
			a_hi = 360.0f - a_hi;
		}
	}
	float ang = val_to_ang(-1, lo, a_lo, hi, a_hi, 0, val);
	int glass = 8542 + ins_index;
	float dx = ren.tex_dx_vis[glass], dy = ren.tex_dy_vis[glass];
	// The clip covers only the needle; it must end before the glass is drawn.
	PANEL_clip(-dx / 2, -dy / 2, dx, dy);
	plot_ins_overlay(cus_dat_1[k], cus_dat_2[k], ang, 0, 1, 0, 1, 2);
	PANEL_clip_end();
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
}
