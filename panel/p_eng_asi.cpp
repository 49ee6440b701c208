// Engine and air-data needle gauges: round dials with and without a rolling counter, tapes,
// the engine-page dials and bars, the double gauges, the helicopter and gyroplane RPM gauges,
// the adaptive vertical speed indicators and the airspeed family. One routine classifies the
// kind, fills a gauge description, applies the designer's custom scale, draws the scale and
// then the needles, counters, bars and readouts.
#include <cmath>

#include "flight/ENG_kind.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_gauges.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "flight/ELEC_bus.h"

namespace {

// Each call draws one gauge for the kind in the shared ins_type. update_eng_asi sends the solid
// tapes off at once, then fills a GAUGE_desc: ASI_fill for airspeed kinds, fill_family for kinds
// found in the table, fill_other for the rest. GAUGE_override comes after the fill and before the
// drawing, because the needles and bars drawn here get their angles from that description through
// rule(). Airspeed and vertical speed kinds then leave with their own needles; the others go on to
// counter, needle or bar. The enumerators index the family tables, so both must keep the same
// order.
enum family { F_PROP, F_ENGN, F_N1, F_N2, F_MP, F_EPR, F_TRQ, F_FF, F_ITT, F_EGT, F_CHT, F_OILP, F_OILT, F_NONE };

// Kinds of each family: round, round with counter, tape, engine-page round, engine-page bar.
const int FAMILY_KINDS[13][5] = {
    {294, 301, 308, 196, 573}, {461, 462, 463, 197, 574}, {295, 302, 309, 198, 575},
    {539, 541, 543, 199, 576}, {296, 303, -1, 200, 577},  {297, 304, 311, 201, 578},
    {298, 305, 312, 202, 579}, {299, 306, 313, 203, 580}, {300, 307, 314, 204, 581},
    {538, 540, -1, 205, 582},  {310, 542, -1, -1, -1},    {598, -1, -1, -1, -1},
    {599, -1, -1, -1, -1},
};
// Digits and decimals per family, in enum order. The decimals also set the readout's power of ten:
// an EPR of 1.52 with {3, 2} becomes 152 and the tape prints it as 1.52.
const int FAMILY_DIGITS[13][2] = {{4, 0}, {4, 0}, {3, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 0},
                                  {4, 0}, {4, 0}, {4, 0}, {4, 0}, {3, 0}, {3, 0}};

// The matching row number is the family itself. -1 pads the forms a family lacks, so k must be a
// real kind; one in no row gives F_NONE and goes to fill_other.
family family_of(int k)
{
	for (int f = 0; f < 13; f++)
		for (int c = 0; c < 5; c++)
			if (FAMILY_KINDS[f][c] == k) return (family)f;
	return F_NONE;
}

bool in_range(int k, int a, int b) { return k >= a && k <= b; }

// Whatever is not listed as linear counts as round, so a new tape or bar kind must be added here.
// 310 lies among the tape numbers but is a round dial.
bool round_kind(int k)
{
	static const int linear[] = {87, 88, 308, 309, 311, 312, 313, 314, 463, 543};
	for (int x : linear)
		if (x == k) return false;
	return !in_range(k, 573, 582);
}

// These ranges equal the second and fourth columns of FAMILY_KINDS; a counter kind added to the
// table needs adding here too.
bool counter_kind(int k)
{
	return in_range(k, 301, 307) || k == 462 || in_range(k, 540, 542) || in_range(k, 196, 205);
}

// Top of the fuel flow scale in kg/s: specific consumption times the engine type's greatest
// output. The small fallback keeps the range from collapsing to zero for other engine types.
float max_fuel_flow(int e)
{
	const veh_struct& v = veh[0];
	if (en_is_roc(0, e)) return v.SFC[e] * v.rock_max_opt;
	if (en_is_jet(0, e)) return v.SFC[e] * v.thrust_max * (v.burner_inc > 1.0f ? 3.0f : 1.0f);
	if (en_is_prop(0, e)) return v.SFC[e] * v.power_max;
	return 0.001f;
}

// Range, value and readout of an engine family for engine e.
void fill_family(GAUGE_desc& g, family f, int e)
{
	const veh_struct& v = veh[0];
	const flt_struct& t = flt[0];
	// Custom scale slot of each family, in enum order. Propeller and engine RPM share slot 4, so
	// one custom scale serves both.
	static const int cus[13] = {4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
	g.cus_sel = cus[f];
	g.dig_use = FAMILY_DIGITS[f][0];
	g.dec_use = FAMILY_DIGITS[f][1];
	float redline_rpm = v.RSC_redline_ENGN * con.rsctorpm * 1.2f;
	switch (f) {
	case F_PROP:
		g.value = t.POINT_tac_rad[e] * con.rsctorpm;
		g.hi_val_ned = v.RSC_redline_PROP * con.rsctorpm * 1.2f;
		// For this propeller type the top follows the gearing relative to engine 0: with ratios 2
		// at engine 0 and 8 at engine e, it is a quarter. The zero test guards the division.
		if (v.prop_type[e] == 5 && v.prop_gear_rat[e] != 0.0f)
			g.hi_val_ned *= v.prop_gear_rat[0] / v.prop_gear_rat[e];
		break;
	case F_ENGN: g.value = t.ENGN_tacrad[e] * con.rsctorpm; g.hi_val_ned = redline_rpm; break;
	case F_N1: g.value = t.ENGN_N1_[e]; g.hi_val_ned = 100.0f; break;
	case F_N2: g.value = t.ENGN_N2_[e]; g.hi_val_ned = 100.0f; break;
	case F_MP: g.value = t.ENGN_MPR[e]; g.hi_val_ned = (float)intround(v.MP_max + 1.0f); break;
	case F_EPR:
		g.value = t.ENGN_EPR[e];
		g.lo_val_ned = 1.0f;
		// Adds a tenth of headroom and lands on a whole tenth: a maximum of 1.83 gives 19.3,
		// rounded to 19, so the scale ends at 1.9.
		g.hi_val_ned = (float)intround((v.EPR_max + 0.1f) / 0.1f) * 0.1f;
		break;
	case F_TRQ:
		// Percent of the engine's maximum torque; the divisor is held at 1 or more so an unset
		// maximum cannot divide by zero.
		g.value = t.ENGN_TRQ_nm[e] / (v.trq_max_eng > 1.0f ? v.trq_max_eng : 1.0f) * 100.0f;
		g.hi_val_ned = 100.0f;
		break;
	case F_FF:
		g.value = t.ENGN_FF_kgs[e] * con.kgstolbs * 3600.0f;
		g.hi_val_ned = con.kgstolbs * 3600.0f * max_fuel_flow(e);
		break;
	case F_ITT: g.value = t.ENGN_ITT[e]; g.hi_val_ned = v.max_ITT; break;
	case F_EGT: g.value = t.ENGN_EGT[e]; g.hi_val_ned = v.max_EGT; break;
	case F_CHT: g.value = t.ENGN_CHT[e]; g.hi_val_ned = v.max_CHT; break;
	case F_OILP: g.value = t.ENGN_OILP[e]; g.hi_val_ned = v.max_OILP; break;
	case F_OILT: g.value = t.ENGN_OILT[e]; g.hi_val_ned = v.max_OILT; break;
	case F_NONE: break;
	}
}

// The other kinds: double gauges by side, rotor gauges and the adaptive vertical speed ones.
void fill_other(GAUGE_desc& g, int k, int e, int side)
{
	const veh_struct& v = veh[0];
	const flt_struct& t = flt[0];
	g.dig_use = 3;
	if (k == 607 || k == 608) {
		bool oil = k == 607;
		if (side == 0) {
			g.value = oil ? t.ENGN_OILT[e] : t.ENGN_CHT[e];
			g.hi_val_ned = oil ? v.max_OILT : v.max_CHT;
			g.lo_ang_ned = 200.0f;
			g.hi_ang_ned = 320.0f;
		} else {
			g.value = oil ? t.ENGN_OILP[e] : t.ENGN_EGT[e];
			g.hi_val_ned = oil ? v.max_OILP : v.max_EGT;
			// Side 1 mirrors side 0 (360 - 200 = 160, 360 - 320 = 40), so its angle falls as the
			// value rises.
			g.lo_ang_ned = 160.0f;
			g.hi_ang_ned = 40.0f;
			if (!oil) g.dig_use = 4;
		}
	} else if (k == 322 || k == 323) {
		g.cus_sel = 4;
		g.value = (k == 322 ? t.POINT_tac_rad[e] : t.ENGN_tacrad[e]) * con.rsctorpm;
		g.hi_val_ned = v.RSC_redline_ENGN * con.rsctorpm * 1.2f;
		g.dig_use = 4;
	} else if (k == 440 || k == 584) {
		g.cus_sel = 2;
		g.value = t.vvi_ind_fpm;
		g.lo_val_ned = -2000.0f;
		g.hi_val_ned = 2000.0f;
		// Both sweeps have their middle at 270, where a linear scale puts zero. The upper end is
		// 430, not 70, so that the angle keeps growing across the top.
		g.lo_ang_ned = k == 440 ? 110.0f : 210.0f;
		g.hi_ang_ned = k == 440 ? 430.0f : 330.0f;
		g.dig_use = 0;
	}
}

// Needles and tape bars share this mapping, so they stay in step with one range; for a tape the
// result is a vertical offset, not an angle.
float rule(const GAUGE_desc& g, int en, float val)
{
	return val_to_ang(g.cus_sel, g.lo_val_ned, g.lo_ang_ned, g.hi_val_ned, g.hi_ang_ned, en, val);
}

// A rotor of the gyroplane gauge is a thrust point that is there, not failed and not hidden.
bool rotor_present(int i)
{
	const veh_struct& v = veh[0];
	const flt_struct& t = flt[0];
	if (t.fail_stat[62 + i] == 6) return false;
	if (v.hide_prop_at_90_vect && t.vert_disc_cant_vector[i] >= 90.0f) return false;
	// Only points that have an engine are tested for its type; a point beyond num_engines passes
	// on its propeller type alone.
	if (i < v.num_engines && !en_is_prop(0, i) && v.engn_type[i] != 7) return false;
	return v.prop_type[i] == 3 || v.prop_type[i] == 7;
}

void vvi_needles(const GAUGE_desc& g, int lit_all)
{
	if (ins_type == 584) plot_ins_overlay(0, 0, 0, 0, 1, lit_all, 0, 3);
	plot_ins_overlay(g.xc, g.yc, rule(g, 0, flt[0].vvi_ind_fpm), 0, 3, lit_all, 1, 2);
	plot_ins_overlay(g.xc, g.yc, rule(g, 0, nav.vvi_hold_fpm), 2, 3, lit_all, 1, 2);
	// A fixed mark: -90 is the same direction as 270, the middle of both sweeps.
	plot_ins_overlay(g.xc, g.yc, -90.0f, 1, 3, lit_all, 1, 2);
}

float tex_frac(float vis, float tot) { return tot > 0.0f ? vis / tot : 1.0f; }

// The bar of a tape: the layer 1 picture stretched from the low offset to the value's.
void tape_bar(const GAUGE_desc& g, float ang_val, int lit_all)
{
	int tex = 7942 + ins_index;
	float w = ren.tex_dx_vis[tex] * 0.5f * ins_size;
	// Offsets are in unscaled gauge units from the gauge centre: with ins_size 2, the default low
	// end of -50 lies 100 below win_y.
	float a0 = g.lo_ang_ned * ins_size + mnw.win_y, a = ang_val * ins_size + mnw.win_y;
	float S = tex_frac(ren.tex_dx_vis[tex], ren.tex_dx_tot[tex]);
	float T = tex_frac(ren.tex_dy_vis[tex], ren.tex_dy_tot[tex]);
	float x[4] = {mnw.win_x - w, mnw.win_x - w, mnw.win_x + w, mnw.win_x + w};
	float y[4] = {a0, a, a, a0};
	float s[4] = {0, 0, S, S}, t[4] = {0, T, T, 0};
	PANEL_quad_win(tex, lit_all ? 42 : 0, x, y, s, t);
}

// The tape's number from the layer 3 strip, one glyph row per digit place.
void tape_readout(const GAUGE_desc& g, float dig_val)
{
	if (g.dig_use < 1) return;
	int tex = 8542 + ins_index;
	int places = g.dig_use < 4 ? g.dig_use : 4;
	// Largest number the digit places can hold, 999 for three. Clamping before the cast to int
	// keeps a huge value from overflowing; negative, infinite and NaN values read 0.
	double limit = std::pow(10.0, places) - 1.0;
	double d = std::isfinite(dig_val) && dig_val > 0.0f ? (double)dig_val : 0.0;
	int n = (int)(d > limit ? limit : d);  // too large for the cells: all nines
	int cells = g.dig_use + (g.dec_use ? 1 : 0);
	// The strip is 16 glyphs wide with one row per digit place, so a digit's row number is its
	// power of ten.
	float cw = ren.tex_dx_vis[tex] / 16.0f, rh = ren.tex_dy_vis[tex] / (float)g.dig_use;
	float tx = ren.tex_dx_tot[tex] > 0 ? ren.tex_dx_tot[tex] : 1.0f;
	float ty = ren.tex_dy_tot[tex] > 0 ? ren.tex_dy_tot[tex] : 1.0f;
	float x = (float)intround(mnw.win_x - cells * cw / 2.0f);
	float y = (float)intround(mnw.win_y + 44.0f * ins_size) - 6.0f * ins_size;
	auto put = [&](float cell, int row) {
		float px[4] = {x, x, x + cw * ins_size, x + cw * ins_size};
		float py[4] = {y, y + rh * ins_size, y + rh * ins_size, y};
		float s1 = cell * cw / tx, s2 = (cell + 1) * cw / tx, t1 = row * rh / ty, t2 = (row + 1) * rh / ty;
		float s[4] = {s1, s1, s2, s2}, t[4] = {t1, t2, t2, t1};
		PANEL_quad_win(tex, 42, px, py, s, t);
		x += cw;
	};
	// Place j counted from the right: for n = 152, j = 1 gives 152 / 10 = 15, and 15 % 10 = 5.
	auto digit = [&](int j) { return (float)((n / (int)std::pow(10.0, j)) % 10); };
	if (g.dig_use >= 4) put(digit(3), 3);
	if (g.dig_use >= 3) put(digit(2), 2);
	// Digits go out from the highest place down, and the period falls where dec_use puts it: 152
	// with two decimals prints 1.52, 305 with one prints 30.5.
	if (g.dec_use == 2) put(NUM_period, 0);
	if (g.dig_use >= 2) put(digit(1), 1);
	if (g.dec_use == 1) put(NUM_period, 0);
	put(digit(0), 0);
}

// The five forms of the F_FF row, whose counters and readouts may switch to hundreds.
bool fuel_flow_kind(int k) { return k == 299 || k == 306 || k == 313 || k == 203 || k == 580; }

}  // namespace

void update_eng_asi(int en, int side)
{
	int k = ins_type;
	// en indexes the per-engine arrays from here on, so it is clamped first.
	en = intlim(en, 0, 7);
	if (k == 87 || k == 88) {
		float v = k == 87 ? (veh[0].asi_is_kts ? flt[0].v_ind_kts : flt[0].v_ind_kts * con.nm_to_sm)
		                  : flt[0].Mach;
		plot_solid_tape_vert(0, 0, v, 0, 1);
		return;
	}
	int is_ecam = in_range(k, 196, 205) || in_range(k, 573, 582);
	int is_asi = in_range(k, 74, 86) || k == 527;
	int is_vvi = k == 440 || k == 584;
	int is_mach = k == 86;
	int is_round = round_kind(k);
	int lit_all = is_ecam || k == 584;
	float power = tot_volt_avail();
	bool avionics_on = stg.avionics && power > 0.1f;
	int lit_scale = lit_all || (!is_asi && !is_vvi && avionics_on);
	// Engine-page kinds share the display with other pages and draw only while mode 0 is chosen.
	if (is_ecam && nav.mode_ecam != 0) return;
	if (lit_all && !avionics_on) return;

	GAUGE_desc g = {-1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
	// Default sweep in degrees for round gauges, or vertical offsets for tapes; the fill step may
	// replace it.
	g.lo_ang_ned = is_round ? -135.0f : -50.0f;
	g.hi_ang_ned = is_round ? 135.0f : 34.0f;
	float asi_v = 0.0f;
	family f = family_of(k);
	if (is_asi) ASI_fill(g, &asi_v);
	else if (f != F_NONE) fill_family(g, f, en);
	else fill_other(g, k, en, side);

	if (g.cus_sel >= 0) {
		GAUGE_override(g, is_round);
		// When the designer has set the digits for this slot, the scaling below must not overwrite
		// them.
		if (!veh[0].cus_dig_use[g.cus_sel]) {
			g.dig_scale = powf(10.0f, (float)g.dec_use);
			// With a top of 12000 lb/h the factor is 0.01, so a flow of 10500 reads 105.
			if (fuel_flow_kind(k) && g.hi_val_ned > 9999.0f) g.dig_scale *= 0.01f;  // hundreds of lb/h
		}
	}
	g.xc = cus_dat_1[k];
	g.yc = cus_dat_2[k];

	bool draw_scale = is_asi ? in_range(k, 80, 86) : true;
	if (!is_ecam && ren.view_bmp_avail[0]) draw_scale = false;
	// A round scale needs a width and height of at least one unit.
	if (is_round && (cus_dat_3[k] < 1.0f || cus_dat_4[k] < 1.0f)) draw_scale = false;
	if (draw_scale) GAUGE_draw_scale(g, en, is_round, is_asi, is_mach, is_vvi, lit_scale);

	if (is_asi) return ASI_draw(g, asi_v, lit_all);
	if (is_vvi) return vvi_needles(g, lit_all);

	float ang_val = rule(g, en, g.value);
	float dig_val = g.value * g.dig_scale + g.dig_offset;
	// The systems display's round gauges have a taller counter window, set a unit lower to keep
	// clear of the scale's lowest numerals.
	if (counter_kind(k)) plot_solid_0_10_vert(0, in_range(k, 196, 205) ? -24.0f : -23.0f, dig_val, g.dig_use, 0, 1, lit_all);
	if (is_round) {
		plot_ins_overlay(g.xc, g.yc, ang_val, 0, 1, lit_all, 1, 2);
	} else if (power > 0.1f) {
		tape_bar(g, ang_val, lit_all);
		plot_ins_overlay(0, -8, 0, 0, 1, lit_all, 0, 2);
		tape_readout(g, dig_val);
	}
	const veh_struct& v = veh[0];
	if (k == 322) {
		plot_ins_overlay(0, 0, ang_val, 0, 1, lit_all, 1, 2);
		// Dividing by the gear ratio puts the engines on the rotor's speed: 2500 rpm at a ratio of
		// 5 points to 500, where the rotor needle stands when the two turn together.
		float gear = v.prop_gear_rat[en] != 0.0f ? v.prop_gear_rat[en] : 1.0f;
		for (int i = 0; i < intlim(v.num_engines, 0, 8); i++)
			plot_ins_overlay(0, 0, rule(g, en, flt[0].ENGN_tacrad[i] * con.rsctorpm / gear), 0, 1, lit_all, 1, 2);
	}
	if (k == 323) {
		plot_ins_overlay(0, 0, ang_val, 0, 1, lit_all, 1, 2);
		// Each rotor reads its own thrust point's speed.
		for (int i = 0; i < intlim(v.num_thrustpoints, 0, 8); i++)
			if (rotor_present(i))
				plot_ins_overlay(0, 0, rule(g, i, flt[0].POINT_tac_rad[i] * con.rsctorpm * 10.0f), 0, 1,
				                 lit_all, 1, 2);
	}
}
