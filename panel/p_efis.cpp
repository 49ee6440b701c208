// Glass display elements: one slot per element (tapes with drums, deviation pointers, gear and
// flap pictures, digit readouts, wind arrow, DME and waypoint lines), lit by the lamp colour.
#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_efis.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"
#include "render/hl_instr_light.h"

namespace {

// Gear and flap pictures stay up this long after their last movement or deflection.
const float SHOW_SECONDS = 10.0f;
float gear_timeout = 0.0f, flap_timeout = 0.0f;

float w_of(int layer) { return ren.tex_dx_vis[NUM_layer_tex(layer)]; }
float h_of(int layer) { return ren.tex_dy_vis[NUM_layer_tex(layer)]; }
float W_of(int layer) { return ren.tex_dx_tot[NUM_layer_tex(layer)]; }

void base(int cell, float cells) { plot_ins_overlay(0, 0, 0, cell, cells, 1, 0, 1); }

// An angle brought into 0..360 without looping on huge or endless values.
float wrap360(float a)
{
	if (!std::isfinite(a)) return 0.0f;
	a = std::fmod(a, 360.0f);
	return a < 0.0f ? a + 360.0f : a;
}

// The receiver of the HSI source, or -1 when the source is none of NAV1, NAV2 and GPS.
int hsi_receiver()
{
	int s = nav.HSIsel;
	if (s < 0 || s > 2) return -1;
	return s == 2 ? 4 : s;
}

// A station identifier held within its buffer.
std::string station(int r) { return std::string(nav.nav_id[r], strnlen(nav.nav_id[r], sizeof nav.nav_id[r])); }

float ground_kts() { return sqrtf(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * con.msctokts; }
float wind_mag() { return wrap360(atm.wind_dir_true + env.mag_var); }

void airspeed_tape()
{
	float c = w_of(4) / 16.0f;
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	float s = EFIS_shown_airspeed();
	plot_clear_tape(1 - 3 * c, 1 + c, 0, W_of(3), s, 4, sma_tic_scroll[11], big_tic_scroll[11],
	                num_mod_scroll[11], scale_scroll[11], 1, 4);
	plot_ins_overlay(0, 0, 0, 0, 5, 1, 0, 2);
	plot_solid_0_10_vert(-9, 0, s, 3, -1, -1, 1);
	plot_ins_overlay(0, 0, 0, 1, 5, 1, 0, 2);
}

// The altitude drums (tens of feet at x 6, before the box's fixed 0) roll the magnitude: below
// sea level (an altimeter setting at the knob's low end reads some -28,700 ft) a minus sign of
// the tape's glyph strip stands left of the box's pointing notch, on the drums' row, once the
// altitude reads at least ten feet below. The box runs from 2 pixels left of the drums, its
// notch 6 further; the sign's ink ends a pixel before the notch and clear of the ticks. On a
// field below the sea the ground marker's line and hatching run through there: the sign stands
// on a black backing a pixel beyond its ink.
const float ALT_DRUM_X = 6.0f, ALT_BOX_PAD = 2.0f, ALT_NOTCH = 6.0f;

void altitude_sign(float cw)
{
	float drums = s_rgt_scroll[10][3] - s_lft_scroll[10][0];
	if (!(drums > 0.0f) || !(drums < 200.0f)) drums = 4.0f * cw;  // no drum file: four cells
	float tip = ALT_DRUM_X - 0.5f * drums - ALT_BOX_PAD - ALT_NOTCH;
	// The strip's dash stands in its cell's middle columns: the cell's right column is blank.
	float left = tip + 1.0f - cw;
	float ink = std::floor((cw - 5.0f) * 0.5f) + 1.0f;  // the dash: columns 1-3 of the 5 x 7 glyph
	PANEL_fill(15, 1.0f, left + ink - 1.0f, -1.0f, 5.0f, 3.0f);
	TAPE_drum_sign(left, 6.0f);
}

void altitude_tape()
{
	float c = w_of(4) / 16.0f;
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	plot_clear_tape(1 - 3 * c, 1 - 5 * c, 0, W_of(3), flt[0].h_ind_ft, 6, sma_tic_scroll[10],
	                big_tic_scroll[10], num_mod_scroll[10], scale_scroll[10], 2, 6);
	plot_ins_overlay(0, 0, 0, 0, 6, 1, 0, 2);
	plot_solid_0_10_vert(ALT_DRUM_X, 0, flt[0].h_ind_ft * 0.1f, 4, -1, -1, 1);
	plot_ins_overlay(0, 0, 0, 1, 6, 1, 0, 2);
	if (TAPE_altitude_below_zero()) altitude_sign(c);
}

// Deviation pointers move smoothly: drawn through the rotating path, never snapped.
void localizer()
{
	int r = hsi_receiver();
	if (r < 0 || (nav.HSIsel != 2 && nav.nav_type[nav.HSIsel] == 0)) return;
	float lim = w_of(1) * 0.5f;
	base(0, 1);
	plot_ins_overlay(fltlim(nav.hdef_dots[r] * 15.0f, -lim, lim), 0, 0, 0, 1, 1, 1, 2);
}

void glideslope()
{
	int r = hsi_receiver();
	if (r < 0 || nav.HSIsel == 2 || nav.nav_type[nav.HSIsel] != 4) return;
	float lim = h_of(1) * 0.5f;
	base(0, 1);
	plot_ins_overlay(0, fltlim(nav.vdef_dots[r] * -15.0f, -lim, lim), 0, 0, 1, 1, 1, 2);
}

void gear()
{
	const float* g = &veh[0].gear_deploy[67];
	bool down = g[0] > 0.99f && g[1] > 0.99f && g[2] > 0.99f;
	bool up = g[0] < 0.01f && g[1] < 0.01f && g[2] < 0.01f;
	if (!down && !up) gear_timeout = mnw.totl_time + SHOW_SECONDS;
	if (!(gear_timeout > mnw.totl_time)) return;
	base(down ? 0 : up ? 2 : 1, 3);
}

void flap()
{
	float rat = flt[0].flap_rat;
	if (rat > 0.01f) flap_timeout = mnw.totl_time + SHOW_SECONDS;
	if (!(flap_timeout > mnw.totl_time)) return;
	base(0, 1);
	float t = h_of(1) * 0.5f, b = t - h_of(1) * rat;
	float hw = w_of(2) / 6.0f, S = ins_size;
	int tex = NUM_layer_tex(2);
	float s1 = W_of(2) > 0.0f ? w_of(2) / (3.0f * W_of(2)) : 0.0f;
	float x[4] = {mnw.win_x - hw * S, mnw.win_x - hw * S, mnw.win_x + hw * S, mnw.win_x + hw * S};
	float y[4] = {mnw.win_y + b * S, mnw.win_y + t * S, mnw.win_y + t * S, mnw.win_y + b * S};
	float s[4] = {0, 0, s1, s1}, tt[4] = {0.49f, 0.51f, 0.51f, 0.49f};
	PANEL_quad_win(tex, 42, x, y, s, tt);
	bool moving = fabsf(rat - flt[0].flap_rqst) > 0.001f;
	plot_ins_overlay(0, b, 0, moving ? 1 : 2, 3, 1, 0, 2);
	int d = intlim(veh[0].flap_detents, 0, 7);
	NUM_plot_value(rat * veh[0].flap_dn[d], 7, b, 2, 0, moving ? 2 : 0, 4);
}

void wind_readouts(float dir_x, float spd_x)
{
	NUM_plot_value(wind_mag(), dir_x, 6, 3, 0, 2, 9);
	NUM_plot_value(atm.wind_spd_msc * con.msctokts, spd_x, 6, 2, 0, 0, 9);
}

// The wind arrow turns with the wind only once the aircraft moves through the air.
void wind_arrow()
{
	float k = fltlim(flt[0].AV_msc, 0.0f, 1.0f);
	plot_ins_overlay(-14, -10, (atm.wind_dir_true - flt[0].psi) * k + 180.0f, 0, 1, 1, 1, 2);
}

void dme_line(int sel, int nav_r, int adf_r)
{
	int r, row;
	if (sel == 2) r = nav_r, row = nav.nav_type[nav_r] == 3 ? 0 : 2;
	else if (sel == 0) r = adf_r, row = 1;
	else return;
	base(row, 3);
	TEXT_plot_string(0, -7, station(r), (float)row, 3);
	TEXT_plot_string(0, -15, nav.has_dme[r] ? NUM_fixed_text(nav.dme_dist_nm[r], 3, 1) : "---", (float)row, 3);
}

void waypoint()
{
	int row = 2;
	if (nav.map_mode == 1 && nav.gps_type == 3) row = 1;
	else if (nav.map_mode == 0 && (nav.gps_type == 4 || nav.gps_type == 5)) row = 0;
	int hh, mm;
	EFIS_arrival(&hh, &mm);
	base(0, 2);
	TEXT_plot_string(-4, 2, station(4), (float)row, 3);
	TEXT_plot_string(-4, -6, NUM_fixed_text((float)hh, 2, 0), 0, 3);
	TEXT_plot_string(6, -6, NUM_fixed_text((float)mm, 2, 0), 0, 3);
	TEXT_plot_string(-10, -14, NUM_fixed_text(nav.dme_dist_nm[4], 3, 1), 0, 3);
}

float round_to(float v, float step) { return roundf(v / step) * step; }

void obs(int w)
{
	if (nav.nav_type[w] == 0) return;
	base(1, 2);
	NUM_plot_value(wrap360(nav.OBS_mag[w]), -6, -3, 3, 0, 0, 3);
}

void element()
{
	const float fpm = flt[0].vvi_ind_fpm;
	switch (ins_type) {
	case 166: case 484: return update_art_horiz();
	case 167: case 168: case 169: return update_glass_HSI();
	case 445: return update_glass_ASI_trend();
	case 170: return airspeed_tape();
	case 171: return altitude_tape();
	case 172: return update_VVI();  // draws its own face first
	case 173: return localizer();
	case 174: return glideslope();
	case 183: return flap();
	case 184: return gear();
	case 179: base(0, 1); return NUM_plot_value(ground_kts(), -1, 0, 3, 0, 0, 3);
	case 180: base(0, 1); return NUM_plot_value(flt[0].Mach, -17, 1, 2, 3, 0, 5);
	case 181: base(0, 1); return NUM_plot_value(round_to(fpm, 10), -10, 0, 5, 0, 0, 5);
	case 590:
		base(0, 1);
		if (fpm < veh[0].cus_rnd_lo_val[2]) NUM_plot_value(round_to(fpm, 100), -10, 0, 5, 0, 0, 5);
		return;
	case 591:
		base(0, 1);
		if (fpm > veh[0].cus_rnd_hi_val[2]) NUM_plot_value(round_to(fpm, 100), -10, 0, 5, 0, 0, 5);
		return;
	case 182:
		base(0, 1);
		if (nav.radalt_bug_ft > 0.0f) NUM_plot_value(nav.radalt_bug_ft, -4, 0, 4, 0, 0, 4);
		return;
	case 596: base(0, 1); return NUM_plot_value(flt[0].psi_ind_mag[1], -5, 0, 3, 0, 0, 3);
	case 586: {
		bool metric = con.metric_press != 0;
		base(metric ? 1 : 0, 2);
		float v = nav.baro_setting_HG * (metric ? con.hg_tomil : 100.0f);
		return NUM_plot_value(v, -16, 0, 4, 0, 0, 4);
	}
	case 451: return obs(0);
	case 452: return obs(1);
	case 587:
		base(0, 1);
		NUM_plot_value(flt[0].AV_msc * con.msctokts, 0, 4, 4, 0, 5, 9);
		return NUM_plot_value(ground_kts(), 0, -4, 4, 0, 5, 9);
	case 588: base(0, 1); wind_readouts(-24, 0); return wind_arrow();
	case 175:
		base(0, 1);
		NUM_plot_value(ground_kts(), -16, 15, 4, 0, 5, 9);
		NUM_plot_value(flt[0].AV_msc * con.msctokts, 13, 15, 4, 0, 5, 9);
		wind_readouts(-25, 1);
		return wind_arrow();
	case 176: return dme_line(nav.EFIS_1_sel, 0, 2);
	case 177: return dme_line(nav.EFIS_2_sel, 1, 3);
	case 178: return waypoint();
	default: __MACIBM_alert(0, "Bad efis type!", "", "", "", 17, "p_EFIS", __LINE__);
	}
}

}  // namespace

float EFIS_shown_airspeed()
{
	float s = flt[0].v_ind_kts;
	return veh[0].asi_is_kts == 0 ? s * con.nm_to_sm : s;
}

void EFIS_arrival(int* hours, int* minutes)
{
	float kts = flt[0].V_msc * con.msctokts;
	float d = nav.dme_dist_nm[4];
	float ttg = kts > 0.0f ? d / kts : 999.0f;
	if (!std::isfinite(ttg)) ttg = 999.0f;
	ttg = fltlim(ttg, 0.0f, 999.0f);
	double arr = std::fmod((double)mnw.zulu_time + ttg * 3600.0, 86400.0);
	if (!std::isfinite(arr)) arr = 0.0;
	if (arr < 0.0) arr += 86400.0;
	*hours = (int)(arr / 3600.0);
	*minutes = (int)((arr - *hours * 3600.0) / 60.0);
}

void EFIS_reset_memory() { gear_timeout = flap_timeout = 0.0f; }

void update_EFIS_element()
{
	if (!stg.avionics || !(tot_volt_avail() > 0.1f) || flt[0].fail_stat[7] == 6) return;
	set_lit_ins(1);
	element();
	set_lit_ins(0);
}
