// Glass heading displays (tape, clipped arc, full rose) and the airspeed trend vector, shared by
// the glass elements and the head-up display; the caller gates power and sets the lamp colour.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/hl_tapes.h"
#include "panel/p_glass_hsi.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"

namespace {

// The trend filter, shared by every trend display so that all of them draw the same trend.
float t_o = 0.0f, v_o = 0.0f, del = 0.0f, accel = 0.0f;

float w_of(int layer) { return ren.tex_dx_vis[NUM_layer_tex(layer)]; }
float h_of(int layer) { return ren.tex_dy_vis[NUM_layer_tex(layer)]; }
float W_of(int layer) { return ren.tex_dx_tot[NUM_layer_tex(layer)]; }

// An angle brought into -180..180 without looping on huge or endless values.
float wrap180(float a)
{
	if (!std::isfinite(a)) return 0.0f;
	a = std::fmod(a, 360.0f);
	if (a > 180.0f) a -= 360.0f;
	if (a < -180.0f) a += 360.0f;
	return a;
}

struct hsi_angles {
	float hdg, bug, crs, obs;
	int r;       // receiver of the source
	bool valid;  // the source has a station
};

hsi_angles angles()
{
	hsi_angles a;
	a.hdg = flt[0].psi_ind_mag[1];
	int s = nav.HSIsel;
	bool known = s >= 0 && s <= 2;  // anything else is no source
	a.r = !known ? 0 : s == 2 ? 4 : s;
	a.valid = known && (s == 2 || nav.nav_type[s] != 0);
	a.bug = nav.hdg_hold_mag - a.hdg;
	a.crs = HSI_track_shown() - a.hdg;
	a.obs = nav.OBS_mag[a.r] - a.hdg;
	return a;
}

void tape_form(const hsi_angles& a)
{
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	plot_solid_tape_horz(0, 0, a.hdg, 0, 1, 1);
	float s = w_of(3) * 0.5f, p = w_of(1) / 430.0f;
	const float marks[3] = {a.crs, a.bug, a.obs};
	for (int cell = 0; cell < 3; cell++) {
		float x = wrap180(marks[cell]) * p;
		if (x >= -s && x <= s) plot_ins_overlay(x, 0, 0, cell, 3, 1, 0, 2);
	}
}

// Rows of the full rose's digit strip: three digit places and the letters N, E, S, W.
const int ROSE_STRIP_ROWS = 4;

void round_form(const hsi_angles& a, bool arc)
{
	int k = ins_type;
	float d = nav.hdef_dots[a.r] * cus_dat_7[k];
	if (arc) {
		PANEL_clip(-w_of(3) * 0.5f, -h_of(3) * 0.5f, w_of(3), h_of(3));
		mnw.win_x += cus_dat_1[k];
		mnw.win_y += cus_dat_2[k];
		plot_ins_overlay(0, -cus_dat_2[k], 0, 0, 1, 1, 0, 3);
	}
	plot_ins_overlay(0, 0, -a.hdg, 0, 1, 1, 1, 1);
	const bool rose = k == 169;  // the full rose of ticks, its headings written upright at radius 40
	if (rose) NUM_plot_headings(mnw.win_x, mnw.win_y, 40.0f * ins_size, a.hdg, ROSE_STRIP_ROWS, 42);
	float x = d * cosf(-a.obs * con.degtorad), y = d * sinf(-a.obs * con.degtorad);
	bool gps = a.r == 4;
	plot_ins_overlay(0, 0, a.obs + 90.0f, 2, 9, 1, 1, 2);
	int ntf = nav.ntf[a.r];
	if (ntf == 1 || ntf == 2) plot_ins_overlay(0, 0, a.obs, ntf == 1 ? 3 : 4, 9, 1, 1, 2);
	plot_ins_overlay(0, 0, a.crs, 7, 9, 1, 1, 2);
	plot_ins_overlay(0, 0, a.bug, 8, 9, 1, 1, 2);
	plot_ins_overlay(0, 0, a.obs, gps ? 5 : 0, 9, 1, 1, 2);
	if (a.valid) plot_ins_overlay(x, y, a.obs, gps ? 6 : 1, 9, 1, 1, 2);
	if (arc) PANEL_clip_end();
	else plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	// The heading readout stands on a dark box of its own, its cells and a pixel or more round
	// them, drawn over the rose: the heading bug and the lubber mark riding the rose's rim
	// touched its digits from below while the bug stood within a few degrees of the heading
	// ("243" read "797"); they pass behind the box.
	const int rows = rose ? ROSE_STRIP_ROWS : 3;
	const float cw = w_of(4) / 16.0f, rh = h_of(4) / (float)rows, hx = -1.5f * cw, hy = h_of(3) * 0.5f - cus_dat_2[k] + 3.0f;
	if (!arc) PANEL_fill(15, 1.0f, hx - 1.5f, hy - 6.0f - 1.5f, 3.0f * cw + 3.0f, rh + 3.0f);
	NUM_plot_value(a.hdg, hx, hy, 3, 0, 0, rows);
}

}  // namespace

float HSI_track_shown()
{
	float hdg = flt[0].psi_ind_mag[1], trk = flt[0].h_path + env.mag_var;
	float v = flt[0].V_msc;
	if (!std::isfinite(v)) v = 0.0f;
	return fltlim(hdg + (trk - hdg) * v, fltmin2(hdg, trk), fltmax2(hdg, trk));
}

void update_glass_HSI()
{
	hsi_angles a = angles();
	if (ins_type == 167 || ins_type == 558) return tape_form(a);
	round_form(a, ins_type == 168 || ins_type == 557);
}

float HSI_trend_length()
{
	float dt = mnw.totl_time - t_o;
	// Once a frame: a second trend display in the same frame draws the trend already filtered.
	if (fabsf(dt) > 0.001f) {
		del = (flt[0].v_ind_kts - v_o) / dt;
		v_o = flt[0].v_ind_kts;
		t_o = mnw.totl_time;
		float k = mnw.prd_FM * 10.0f, g = fltlim(flt[0].V_msc, 0.0f, 1.0f);
		accel = k * (g * del) + (1.0f - k) * accel;
		if (!std::isfinite(accel)) accel = 0.0f;
	}
	return fltlim(accel * 5.0f, -60.0f, 60.0f);
}

void HSI_trend_reset() { t_o = v_o = del = accel = 0.0f; }

void update_glass_ASI_trend()
{
	float L = HSI_trend_length(), Ls = L * ins_size;
	if (fabsf(Ls) <= 5.0f) return;
	plot_ins_overlay(0, 0, 0, 0, 4, 1, 0, 1);
	plot_ins_overlay(0, L, 0, L < 0.0f ? 2 : 3, 4, 1, 0, 1);
	int tex = NUM_layer_tex(1);
	float a = ins_size * w_of(1) * 0.125f, W = W_of(1) > 0.0f ? W_of(1) : 1.0f;
	float s0 = 0.25f * w_of(1) / W, s1 = 0.5f * w_of(1) / W;
	// Corners always wound the same way, whichever way the shaft points.
	float lo = fltmin2(0.0f, Ls), hi = fltmax2(0.0f, Ls);
	float t_lo = Ls < 0.0f ? 0.51f : 0.49f, t_hi = Ls < 0.0f ? 0.49f : 0.51f;
	float x[4] = {mnw.win_x - a, mnw.win_x - a, mnw.win_x + a, mnw.win_x + a};
	float y[4] = {mnw.win_y + lo, mnw.win_y + hi, mnw.win_y + hi, mnw.win_y + lo};
	float s[4] = {s0, s0, s1, s1}, t[4] = {t_lo, t_hi, t_hi, t_lo};
	PANEL_quad_win(tex, 42, x, y, s, t);
}
