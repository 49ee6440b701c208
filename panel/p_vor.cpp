// Course deviation indicators and the ADF and radio magnetic indicators. The RMI needles follow
// their receivers with a rate-limited lag that advances once per panel pass, however many
// indicators show them.
#include <cmath>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"
#include "flight/ELEC_bus.h"

namespace {

float vis_def[5];      // displayed bearing of each receiver's needle (NAV1, NAV2, ADF1, ADF2, GPS)
int lag_pass[5] = {-1, -1, -1, -1, -1};  // the panel pass whose lag step each needle has made

// Flag cell of the to/from state: TO, FROM or the navigation warning.
int flag_cell(int ntf) { return ntf == 1 ? 2 : (ntf == 2 ? 3 : 5); }

void update_wiper(int n, int k)
{
	float fx = (k == 544 || k == 545) ? 17.0f : 0.0f;
	int f = flag_cell(nav.ntf[n]);
	plot_ins_overlay(fx, 0, 0, f, 6, 0, 0, 2);
	if (nav.nav_type[n] != 4) plot_ins_overlay(20, 0, 0, 4, 6, 0, 0, 2);
	plot_ins_overlay(cus_dat_1[k], cus_dat_2[k], -15.0f * nav.hdef_dots[n], 1, 6, 0, 1, 2);
	if (k == 482 || k == 483)
		plot_ins_overlay(cus_dat_3[k], cus_dat_4[k], 15.0f * nav.vdef_dots[n] - 90.0f, 0, 6, 0, 1, 2);
}

void update_bars(int n)
{
	int f = flag_cell(nav.ntf[n]);
	if (f == 5) plot_ins_overlay(9, 1, 0, 5, 6, 0, 0, 2);
	else plot_ins_overlay(20, 0, 0, f, 6, 0, 0, 2);
	if (nav.nav_type[n] != 4) plot_ins_overlay(-20, 1, 0, 4, 6, 0, 0, 2);
	plot_ins_overlay(12.0f * nav.hdef_dots[n], 0, 0, 0, 6, 0, 1, 2);
	plot_ins_overlay(0, -12.0f * nav.vdef_dots[n], 90, 1, 6, 0, 1, 2);
}

// Which needles a kind shows, by receiver; false for a kind of no row.
bool needles_of(int k, bool show[5])
{
	for (int i = 0; i < 5; i++) show[i] = false;
	if (k == 133) show[2] = true;
	else if (k == 136) show[3] = true;
	else if (k == 139) show[2] = show[3] = true;
	else if (k >= 142 && k <= 144) show[2] = true;
	else if (k >= 145 && k <= 147) show[3] = true;
	else if (k >= 148 && k <= 150) show[2] = show[3] = true;
	else if (k >= 151 && k <= 153) show[0] = show[1] = true;
	else if (k >= 154 && k <= 156) {
		show[nav.RMI_L_adf ? 2 : 0] = true;
		show[nav.RMI_R_adf ? 3 : 1] = true;
	} else if (k >= 550 && k <= 552) {
		show[nav.RMIsel == 2 ? 4 : (nav.RMIsel == 1 ? 1 : 0)] = true;
	} else {
		return false;
	}
	return true;
}

bool needle_qualifies(int i)
{
	if (!nav.power[i]) return false;
	return i >= 2 || nav.nav_type[i] == 3;  // NAV needles point only at a VOR
}

// One lag step for every needle shown: at most 45 degrees a second, time constant 1 s.
void lag_needles(const bool show[5])
{
	for (int i = 0; i < 5; i++) {
		if (!show[i] || !needle_qualifies(i)) continue;
		float e = fltlim(fltwrap(nav.rel_bearing[i] - vis_def[i], -180.0f, 180.0f), -45.0f, 45.0f);
		if (!std::isfinite(e)) continue;  // a bearing that is no number leaves the needle
		vis_def[i] = fltwrap(vis_def[i] + mnw.prd_FM * e, 0.0f, 360.0f);
	}
}

bool card_is_slaved_and_powered()
{
	const flt_struct& f = flt[0];
	bool inverter = (stg.inverter[0] && f.fail_stat[50] != 6) || (stg.inverter[1] && f.fail_stat[51] != 6);
	return tot_volt_avail() > 0.1f && inverter;
}

// A source button of the NAV/ADF family: toggles the needle's source on a click.
void source_button(float x, float y, int* field)
{
	if (msc.show_hotspots)
		OGL_framerect(52, 0.5f, (x - 14) * ins_size, (y - 14) * ins_size, 28 * ins_size, 28 * ins_size);
	float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
	bool in = mnw.menu_up == -1 && fabsf(mx - x * ins_size) <= 14 * ins_size &&
	          fabsf(my - y * ins_size) <= 14 * ins_size;
	if (!in) return;
	mnw.cursor_type = 10;
	if (mnw.mouse_clicked) *field = *field ? 0 : 1;
}

}  // namespace

void update_VOR(int n)
{
	if (n < 0 || n > 1) n = 0;  // only the two navigation receivers carry a course deviation
	int k = ins_type;
	bool wiper = k == 482 || k == 483 || k == 544 || k == 545;
	if (wiper) update_wiper(n, k);
	else update_bars(n);
	plot_ins_overlay(0, 0, -nav.OBS_mag[n], 0, 1, 0, 1, 1);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	if (k == 131 || k == 482 || k == 544) update_rhe(-47, -55, 42);
	if (k == 132 || k == 483 || k == 545) update_rhe(-47, -55, 43);
}

void update_RMI_ADF()
{
	int k = ins_type;
	bool show[5];
	if (!needles_of(k, show)) return;
	if (k >= 142 && k <= 156 && card_is_slaved_and_powered()) nav.card_psi_mag[0] = flt[0].psi_ind_mag[1];
	if (k == 133 || k == 139) update_rhe(-46, -54, 44);
	if (k == 136) update_rhe(-46, -54, 45);
	int c = (k == 133 || k == 139) ? 2 : (k == 136 ? 3 : 0);
	plot_ins_overlay(0, 0, -nav.card_psi_mag[c], 0, 1, 0, 1, 1);
	if (nav.nav_type[0] == 0) nav.rel_bearing[0] = -90.0f;
	if (nav.nav_type[1] == 0) nav.rel_bearing[1] = 90.0f;
	// A needle moves once in a pass, however many indicators show it: a second indicator of the
	// same receiver would otherwise double its speed.
	bool step[5];
	for (int i = 0; i < 5; i++) {
		step[i] = show[i] && lag_pass[i] != PANEL_pass;
		if (step[i]) lag_pass[i] = PANEL_pass;
	}
	lag_needles(step);
	static const int order[5] = {0, 2, 1, 3, 4};
	static const int cell[5] = {0, 1, 0, 1, 0};  // by receiver: NAV1, ADF1 and GPS the single bar, NAV2 and ADF2 the double
	for (int i : order)
		if (show[i]) plot_ins_overlay(0, 0, vis_def[i], cell[i], 2, 0, 1, 2);
	plot_ins_overlay(0, 0, 0, 0, 1, 0, 0, 3);
	if (k >= 154 && k <= 156) {
		source_button(-55, -58, &nav.RMI_L_adf);
		source_button(55, -58, &nav.RMI_R_adf);
		plot_ins_overlay(-55, -58, 0, nav.RMI_L_adf, 4, 0, 0, 4);
		plot_ins_overlay(55, -58, 0, nav.RMI_R_adf + 2, 4, 0, 0, 4);
	}
}

float RMI_needle(int i) { return (i >= 0 && i < 5) ? vis_def[i] : 0.0f; }

void RMI_reset()
{
	for (float& v : vis_def) v = 0.0f;
	for (int& p : lag_pass) p = -1;
}
