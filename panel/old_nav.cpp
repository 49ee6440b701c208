// Legacy heading and navigation indicators: directional gyros and HSIs with their knobs, the
// glass heading tape, the course deviation indicators and the ADF and RMI needles.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_core.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"

namespace {

// Displayed bearings of the RMI and ADF needles: NAV 1, NAV 2, ADF 1, ADF 2, GPS.
float vis_def[5] = {0, 0, 0, 0, 0};

// A bad value (a datagram or a preference) reads 0 rather than spinning the wrap below.
float wrap_to(float v, float lo, float hi)
{
	if (!std::isfinite(v)) return 0.0f;
	if (v < lo - 720.0f || v > hi + 720.0f) v = std::fmod(v, 360.0f);
	while (v < lo) v += 360.0f;
	while (v > hi) v -= 360.0f;
	return v;
}
float wrap360(float v) { return wrap_to(v, 0.0f, 360.0f); }
float wrap180(float v) { return wrap_to(v, -180.0f, 180.0f); }

float deg_sin(float a) { return std::sin(a * (float)M_PI / 180.0f); }
float deg_cos(float a) { return std::cos(a * (float)M_PI / 180.0f); }

bool power_on() { return tot_volt_avail() > 0.1f; }

// One continuous knob with its box reaching 10 units around (cx, cy): a press turns one degree,
// a long hold 30 degrees a second; the lower-left half turns down. Returns the step.
float knob_step(float cx, float cy)
{
	if (!OLD_in_ins_box(cx - 10, cy - 10, cx + 10, cy + 10)) return 0.0f;
	float step = 0.0f;
	if (mnw.mouse_clicked) step = 1.0f;
	if (mnw.delay_dragging) step = 30.0f * mnw.prd_FM;
	float s = ins_size;
	float d = (mnw.mx - (mnw.win_x + cx * s)) + (mnw.my - (mnw.win_y + cy * s));
	if (d < 0) mnw.cursor_type = 2, step = -step;
	else if (d > 0) mnw.cursor_type = 3;
	else step = 0.0f;
	return step;
}

struct hsi_kind {
	int vac_ele;
	bool glass;
	int w;           // receiver entry; -1 when the source selector is outside its range
	int rose;        // rose type; 0 for the heading tape
};

// The receiver entry of a source selector: 2 (GPS) is entry 4; outside 0..2 none.
int source_entry(int sel) { return sel == 0 || sel == 1 ? sel : sel == 2 ? 4 : -1; }

bool in(int k, int a, int b) { return k >= a && k <= b; }

hsi_kind classify_hsi(int k)
{
	int sel = source_entry(nav.HSIsel);
	if (k == 109 || k == 479) return {0, false, 0, 2};
	if (in(k, 110, 112)) return {1, false, 0, 2};
	if (in(k, 113, 115)) return {1, false, 1, 2};
	if (in(k, 116, 118)) return {1, false, sel, 2};
	if (in(k, 119, 121) || k == 168 || k == 169 || k == 191) return {1, true, sel, 2};
	if (k == 167) return {1, true, sel, 0};
	if (in(k, 185, 187) || in(k, 371, 373)) return {1, true, sel, 4};
	if (k == 188) return {1, true, 0, 2};
	return {1, true, sel, 2};
}

bool glass_powered()
{
	return stg.avionics && power_on() && flt[0].fail_stat[7] != 6;
}

void heading_tape(float H, int w)
{
	OLD_plot_solid_tape(2, 0, 0, H);
	float x = -1.2f * wrap180(H - nav.hdg_hold_mag);
	if (x >= -49 && x <= 49) OLD_plot_INS_needle(x, -10, 0, 22);
	if (w >= 0) {
		x = -1.2f * wrap180(H - nav.OBS_mag[w]);
		if (x >= -49 && x <= 49) OLD_plot_INS_needle(x, -10, 0, 49);
	}
	OLD_number(43, -9, 15, wrap360(H), 3, 0, 0, 110);
}

// DME and course windows of the mechanical HSIs with read-outs.
void hsi_windows(int k, int w)
{
	float s = ins_size;
	int font;
	float xd, xc, y;
	if (k == 111 || k == 114 || k == 117) font = 113, xd = -46, xc = 30, y = 60;
	else if (k == 112 || k == 115) font = 114, xd = -56, xc = 40, y = 67;
	else if (k == 118) font = 114, xd = -56, xc = 40, y = 73;
	else return;
	if (nav.has_dme[w]) OLD_number(43, xd * s, y * s, fltlim(nav.dme_dist_nm[w], 0, 99), 3, 1, 0, font);
	OLD_number(43, xc * s, y * s, wrap360(nav.OBS_mag[w]), 3, 0, 0, font);
}

// Knob centre of a mechanical face.
void knob_centre(int k, float* x, float* y)
{
	*y = -57;
	if (k == 109) *x = 48, *y = -56;
	else if (k == 479) *x = 49, *y = -56;
	else if (k == 110 || k == 113 || k == 116) *x = 55, *y = -59;
	else if (k == 111 || k == 114 || k == 117) *x = 55, *y = -57;
	else *x = 55, *y = -72;
}

// Returns true when the kind's routine ends with its knobs (the gyros).
bool hsi_knobs(int k, int w)
{
	float x, y;
	knob_centre(k, &x, &y);
	if (k == 109 || k == 479) {
		flt[0].dg_drift[0] = wrap360(flt[0].dg_drift[0] - knob_step(-x, y));
		if (k == 479) return true;
	}
	nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag + knob_step(x, y));
	if (k == 109) return true;
	if (w >= 0) nav.OBS_mag[w] = wrap360(nav.OBS_mag[w] + knob_step(-x, y));
	return false;
}

}  // namespace

void OLD_nav_reset()
{
	for (float& v : vis_def) v = 0.0f;
}

void OLD_update_heading_bug()
{
	nav.hdg_hold_mag = wrap360(nav.hdg_hold_mag + knob_step(0, 0));
}

void OLD_update_DG_HSI()
{
	int k = ins_type;
	hsi_kind c = classify_hsi(k);
	if (c.glass && !glass_powered()) return;
	float H = flt[0].psi_ind_mag[c.vac_ele];
	if (!std::isfinite(H)) H = 0.0f;
	float s = ins_size > 0.0f ? ins_size : 1.0f;
	if (k == 168) {
		mnw.win_y -= 30;
		OLD_clip(-100, 0, 200, 100);
	}
	if (k == 167) return heading_tape(H, c.w);
	float rad = OLD_plot_DG(H, c.rose, c.glass);
	float a = nav.hdg_hold_mag - H;
	float r = rad / s - 3.0f;
	OLD_plot_INS_needle(r * deg_sin(a), r * deg_cos(a), a, c.glass ? 22 : 21);
	OLD_plot_INS_needle(0, 1.02f * rad / s, 0, c.glass ? 20 : 19);
	if (k == 168 || k == 169) OLD_number(43, -8 * s, 60 * s, wrap360(H), 3, 0, 0, 110);
	if (c.w >= 0) hsi_windows(k, c.w);
	if (!c.glass && hsi_knobs(k, c.w)) return;
	if (k == 168) OLD_clip_end();
	// A source selector outside its range has no course group to draw.
	if (c.w >= 0) OLD_update_loc_gls(H);
}

void OLD_update_VOR_GS(int w)
{
	if (w != 0 && w != 1) w = 0;
	int k = ins_type;
	float s = ins_size;
	OLD_plot_DG(nav.OBS_mag[w], 1, 0);
	int ntf = nav.ntf[w];
	if (ntf == 1) OLD_plot_INS_handle(22 * s, 10 * s, 1);
	if (ntf == 2) OLD_plot_INS_handle(22 * s, -10 * s, 0);
	if (ntf == 0) OLD_plot_INS_handle(9 * s, 21 * s, w == 0 ? 2 : 3);
	if (nav.nav_type[w] != 4) OLD_plot_INS_handle(-18 * s, 8 * s, 4);
	float h = fltlim(nav.hdef_dots[w], -99.0f, 99.0f), v = fltlim(nav.vdef_dots[w], -99.0f, 99.0f);
	if (!std::isfinite(h)) h = 0.0f;
	if (!std::isfinite(v)) v = 0.0f;
	if (k == 482 || k == 483) {
		OLD_plot_INS_needle(0, 34, 180 - 18 * h, 48);
		OLD_plot_INS_needle(-34, 0, 90 + 18 * v, 48);
	} else {
		OLD_plot_INS_needle(10.2f * h, -34, 0, 48);
		OLD_plot_INS_needle(-34, -10.2f * v, 90, 48);
	}
	if (k == 131 || k == 482 || k == 132 || k == 483) {
		ins_type = w == 0 ? 42 : 43;
		mnw.win_x -= 47 * s;
		mnw.win_y -= 55 * s;
		OLD_update_rhe();
	}
}

namespace {

struct rmi_kind {
	bool adf1, adf2, vor1, vor2, gps;
	int card;
	bool slaved;
};

rmi_kind classify_rmi(int k)
{
	rmi_kind r{false, false, false, false, false, 0, true};
	if (k <= 141) {
		r.slaved = false;
		if (k == 133) r.adf1 = true, r.card = 2;
		else if (k == 136) r.adf2 = true, r.card = 3;
		else if (k == 139) r.adf1 = r.adf2 = true, r.card = 2;
		return r;
	}
	if (in(k, 142, 144)) r.adf1 = true;
	else if (in(k, 145, 147)) r.adf2 = true;
	else if (in(k, 148, 150)) r.adf1 = r.adf2 = true;
	else if (in(k, 151, 153)) {
		// One needle by the RMI selector; a selector outside its range shows none.
		r.vor1 = nav.RMIsel == 0, r.vor2 = nav.RMIsel == 1, r.gps = nav.RMIsel == 2;
	} else {
		r.adf1 = nav.RMI_L_adf == 1, r.vor1 = !r.adf1;
		r.adf2 = nav.RMI_R_adf == 1, r.vor2 = !r.adf2;
	}
	return r;
}

bool inverter_runs()
{
	return (stg.inverter[0] && flt[0].fail_stat[50] != 6) || (stg.inverter[1] && flt[0].fail_stat[51] != 6);
}

// Moves the displayed bearing of receiver entry i (static slot v) toward the station.
void smooth(float& V, int i)
{
	float d = wrap180(nav.rel_bearing[i] - V);
	V = wrap360(V + mnw.prd_FM * fltlim(d, -45.0f, 45.0f));
}

void rmi_switch(float x1, float y1, int* field)
{
	if (OLD_but_mouse_region(x1, y1, x1 + 28, y1 + 28, 0)) *field = *field == 0 ? 1 : 0;
}

void rmi_dme_window(float x, int entry)
{
	float s = ins_size;
	if (nav.has_dme[entry]) OLD_number(43, x, 62 * s, fltlim(nav.dme_dist_nm[entry], 0, 99), 3, 1, 0, 114);
	else OLD_text(44, x, 62 * s, "---", 9999, 110);
}

}  // namespace

void OLD_update_RMI_ADF()
{
	int k = ins_type;
	float s = ins_size;
	rmi_kind r = classify_rmi(k);
	if (r.slaved && power_on() && inverter_runs()) nav.card_psi_mag[0] = flt[0].psi_ind_mag[1];
	OLD_plot_DG(nav.card_psi_mag[r.card], 1, 0);
	bool single = in(k, 151, 153);
	if (r.vor1 && nav.nav_type[0] == 3) smooth(vis_def[0], 0);
	if (r.vor2 && nav.nav_type[1] == 3) smooth(vis_def[1], 1);
	if (r.adf1) smooth(vis_def[2], 2);
	if (r.adf2) smooth(vis_def[3], 3);
	if (r.gps) smooth(vis_def[4], 4);
	if (r.vor1) OLD_plot_INS_needle(0, 0, vis_def[0], 16);
	if (r.vor2) OLD_plot_INS_needle(0, 0, vis_def[1], single ? 16 : 17);
	if (r.adf1) OLD_plot_INS_needle(0, 0, vis_def[2], 16);
	if (r.adf2) OLD_plot_INS_needle(0, 0, vis_def[3], single ? 16 : 17);
	if (r.gps) OLD_plot_INS_needle(0, 0, vis_def[4], 16);
	if (!in(k, 154, 156)) return;
	rmi_switch(-69, -72, &nav.RMI_L_adf);
	rmi_switch(41, -72, &nav.RMI_R_adf);
	static const float L[3][2] = {{-41, -44}, {-48, -50}, {-54, -52}};
	static const float R[3][2] = {{42, -44}, {54, -50}, {58, -52}};
	int i = k - 154;
	if (nav.RMI_L_adf == 1) OLD_plot_INS_handle(L[i][0] * s, L[i][1] * s, 2 * i);
	if (nav.RMI_R_adf == 1) OLD_plot_INS_handle(R[i][0] * s, R[i][1] * s, 2 * i + 1);
	if (k != 156) return;
	rmi_dme_window(-56 * s, nav.RMI_L_adf == 0 ? 0 : 2);
	rmi_dme_window(44 * s, nav.RMI_R_adf == 0 ? 1 : 3);
}
