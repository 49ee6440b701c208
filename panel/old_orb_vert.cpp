// The legacy entry trajectory and vertical situation display: seven pages chosen by the
// distance to go, each plotting the craft against a segment of the nominal entry profile, with
// a trail, a blinking symbol, a predictor, the bank command and the guidance scales.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_space.h"
#include "panel/p_orbiter.h"

// Each frame, OLD_update_orb_vert turns height, speed and distance to go into a page number, maps
// the craft and the nominal segment into plot units, and compares the two to drive the cues. Page
// p spans entries p+1 to p of the nominal tables. OLD_dis_nm must already be current, and
// choose_page must run before any mapping because OLD_TAEM_disX reads OLD_EFIS_mode. OLD_vert
// carries the trail, predictor and bank side between frames, while OLD_vert_last keeps the values
// of the last completed drawing.
float OLD_alt_ft = 0.0f, OLD_vel_fs = 0.0f, OLD_enr_ft = 0.0f;
int OLD_EFIS_mode = 0;
OLD_vert_memory OLD_vert{999, 0.0f, {}, {}, 0, 0.0f, 0.0f, 0};
OLD_vert_drawing OLD_vert_last{};

namespace {

const char* const tabs[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
const char* const titles[7] = {
	"Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
	"Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
	"  Entry Trajectory 5: Total Energy   ", "   Vertical Situation 1: Altitude    ",
	"   Vertical Situation 2: Altitude    ",
};

// The plot frame.
const float left = -67, right = 111, bottom = -98, top = 98;

// Appends u to the 500-character label, cut at its end.
void append(char* label, const char* u)
{
	// The buffer must hold 500 bytes: the text is cut at 499 characters, which leaves room for the
	// terminator strncat adds.
	const size_t n = strnlen(label, 499);
	label[n] = 0;
	std::strncat(label, u, 499 - n);
}

// v truncated toward zero (held within the int range) and written with its unit.
void form(char* label, double v, const char* u)
{
	// The range tests come before the cast, since converting an out-of-range double or a NaN to
	// int is undefined.
	int n = v != v ? 0 : v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : (int)v;
	int_to_str(n, label, 0);
	append(label, u);
}

// The table the page plots, and the one its nominal reference is taken from.
const float* plotted(int p) { return p <= 2 ? OLD_nomin_vel : p <= 4 ? OLD_nomin_enr : OLD_nomin_alt; }
// Pages 5 and 6 plot altitude but are judged against energy, which is what energy_scale compares.
const float* reference(int p) { return p <= 2 ? OLD_nomin_vel : OLD_nomin_enr; }

// Validity, derived values and page: false when the destination names no airport.
bool choose_page()
{
	// A negative index becomes a huge unsigned value, so the one size test rejects it too.
	unsigned i = (unsigned)nav.gps_use_index;
	if (i >= vec_apt.size()) return false;
	OLD_alt_ft = (float)((flt[0].dob_y - vec_apt[i].h) * con.mtrstoft);
	OLD_vel_fs = flt[0].V_msc * con.mtrstoft;
	// Energy is expressed as a height, v squared over 2g plus altitude: 643.4 ft/s adds 6434 ft.
	OLD_enr_ft = OLD_vel_fs * OLD_vel_fs / 64.34f + OLD_alt_ft;
	OLD_EFIS_mode = 0;
	// There is no early exit, so the highest page whose table distance still exceeds the distance
	// to go wins; page 0 remains when none does.
	for (int k = 1; k <= 6; k++)
		if (OLD_dis_nm < OLD_nomin_dis[k]) OLD_EFIS_mode = k;
	return true;
}

void furniture(int p, char* dislo, char* dishi, char* enrlo, char* enrhi)
{
	OLD_text(50, -110, 130, titles[p], 9999, 110);
	for (int i = 0; i < 7; i++) {
		OLD_fill(i == p ? 50 : 67, 1.0f, -100.0f + 30 * i, -112, 21, 9);
		OLD_text(i == p ? 44 : 50, -98.0f + 30 * i, -111, tabs[i], 9999, 110);
	}
	OLD_frame(62, 1.0f, left, bottom, right - left, top - bottom);
	// The caller's buffers arrive uninitialised, so this must fill them before the strlen calls
	// below.
	OLD_entry_labels(p, dislo, dishi, enrlo, enrhi);
	OLD_text(62, -65, -3, dislo, 9999, 110);
	// Allows 6 units a character to end the text at the right edge; the next two lines use 3 a
	// character to centre on 22, the middle of the frame.
	OLD_text(62, 111.0f - 6.0f * std::strlen(dishi), -3, dishi, 9999, 110);
	OLD_text(62, 22.0f - 3.0f * std::strlen(enrlo), -95, enrlo, 9999, 110);
	OLD_text(62, 22.0f - 3.0f * std::strlen(enrhi), 89, enrhi, 9999, 110);
}

// Clamping to the frame leaves an off-plot position showing at the nearest edge.
void symbol(float x, float y, float angle, int sprite)
{
	OLD_plot_INS_needle(fltlim(x, left, right), fltlim(y, bottom, top), angle, sprite);
}

// Whole half seconds of the simulated time, truncated; held within the int range.
int semi_seconds()
{
	double t = (double)mnw.totl_time * 2.0;
	if (!(t == t)) return 0;
	if (t >= 2147483647.0) return INT32_MAX;
	if (t <= -2147483648.0) return INT32_MIN;
	return (int)t;
}

void trail(int p, OLD_vert_memory& m, float xo, float yo, float time_step)
{
	// On a page change the old points belong to another scale, so all six slots restart at the
	// craft, and the -999 time lets a new sample be taken at once.
	if (m.old_mode != p) {
		m.old_mode = p, m.last_time = -999.0f;
		for (int i = 0; i < 6; i++) m.orb_path_x[i] = xo, m.orb_path_y[i] = yo;
	}
	// One slot of the ring is overwritten per time_step, so at 30 s the six points reach back
	// about 150 s.
	if (m.last_time + time_step < mnw.totl_time) {
		m.last_time = mnw.totl_time;
		m.orb_path_x[m.orb_index] = xo, m.orb_path_y[m.orb_index] = yo;
		m.orb_index = intwrap(m.orb_index + 1, 0, 5);
	}
	for (int i = 0; i < 6; i++) symbol(m.orb_path_x[i], m.orb_path_y[i], 0, 41);
}

void predictor(OLD_vert_memory& m, float energy_offset, float time_step, float xo, float yo)
{
	// The frame period is kept from 0.001 to 0.08 s by the frame loop; held there for the divide.
	float prd = fltlim(mnw.prd_FM, 0.001f, 0.08f);
	// The offset's change since the last frame, scaled to time_step seconds: 0.01 units in a 0.02
	// s frame with a 30 s step gives 15 units.
	float rate = (energy_offset - m.o_energy_offset) / prd * time_step;
	// The weight follows the frame period, so smoothing takes about two seconds at any frame rate;
	// 0.02 s gives 0.01.
	float w = prd * 0.5f;
	float x = rate * w + m.x_predictor * (1.0f - w);
	m.x_predictor = fltlim(x, -178.0f, 178.0f);
	m.o_energy_offset = energy_offset;
	symbol(xo - m.x_predictor, yo, 0, 41);
}

void bank_cue(OLD_vert_memory& m, OLD_vert_drawing& d)
{
	// An energy ratio of 0.97 or less commands no bank, 1.0 commands 30 degrees, and 1.05 or more
	// the full 80.
	d.roll_amp = fltlim((float)((d.energy_rat - 0.97f) * 1000.0f), 0.0f, 80.0f);
	float B = nav.gps_crnt_course_true;
	// The side changes only beyond 92 or below 88, so a course hovering near 90 does not flip the
	// bank command back and forth.
	if (m.roll_dir == 0 && B > 92.0f) m.roll_dir = 2;
	if (m.roll_dir == 2 && B < 88.0f) m.roll_dir = 0;
	float roll_ang = m.roll_dir != 0 ? d.roll_amp : -d.roll_amp;
	d.del_roll = fltlim(roll_ang - flt[0].phi, -60.0f, 60.0f);
	OLD_line(50, 1.0f, -60, 80, 20, 80);
	OLD_text(50, -62, 73, "|", 9999, 110);
	OLD_text(50, -22, 73, "|", 9999, 110);
	OLD_text(50, 18, 73, "|", 9999, 110);
	OLD_text(50, -48, 65, "delta roll", 9999, 110);
	OLD_text(50, -48, 55, "Q:", 9999, 110);
	OLD_number(44, -36, 55, flt[0].Qstatic * con.meptoenp, 5, 1, 1, 110);
	OLD_text(50, -48, 45, "dest:", 9999, 110);
	float D = fltlim(std::fabs((float)(B - 90.0f)), -1e30f, 90.0f);
	OLD_number(44, -18, 45, D, 2, 0, 1, 110);
	OLD_text(50, 0, 45, std::fabs(B) > 90.0f ? "right" : "left", 9999, 110);
	// 60 degrees of error moves the mark 40 units from the scale's centre at -20, and the 3
	// centres the glyph: an error of 30 points at 0.
	OLD_text(47, d.del_roll * 40.0f / 60.0f - 20.0f - 3.0f, 82, "v", 9999, 110);
}

void energy_scale(OLD_vert_drawing& d)
{
	float e = fltlim(OLD_enr_ft - d.energy_ref, -4000.0f, 8000.0f);
	// Each side has its own slope so that -4000 ft and +8000 ft both reach 40 units, the ends of
	// the scale around -50.
	d.enr_pix = e < 0.0f ? e * 0.01f : e > 0.0f ? e * 0.005f : 0.0f;
	OLD_line(50, 1.0f, 80, -90, 80, -10);
	OLD_text(50, 80, -13, "-hi", 9999, 110);
	OLD_text(50, 38, -53, "energy -nom", 9999, 110);
	OLD_text(50, 80, -93, "-lo", 9999, 110);
	OLD_text(44, 74, d.enr_pix - 50.0f - 3.0f, ">", 9999, 110);
}

// Maps 0 to 50 onto -95 to 80, less 3 to centre the glyph, so 40 gives 42. The scale labels in
// attitude_scale use the same slope and must change with it.
float mark_y(float n) { return 3.5f * fltlim(n, 0.0f, 50.0f) - 95.0f - 3.0f; }

void attitude_scale(OLD_vert_drawing& d)
{
	d.alpha_des = OLD_alpha_des(OLD_vel_fs);
	d.decel_des = OLD_decel_des(OLD_vel_fs);
	OLD_text(50, -112, 87, "alp dec", 9999, 110);
	OLD_line(50, 1.0f, -92, -95, -92, 80);
	for (float alpha = 0.0f; alpha <= 50.0f; alpha += 5.0f) {
		char label_alpha[500] = {}, label_decel[500] = {}, label_total[500] = {};
		int_to_str(intround(alpha), label_alpha, 0);
		int_to_str(intround(alpha), label_decel, 0);
		append(label_total, label_alpha);
		append(label_total, " - ");
		append(label_total, label_decel);
		OLD_text(50, alpha < 10.0f ? -106.0f : -112.0f, 3.5f * alpha - 98.0f, label_total, 9999, 110);
	}
	OLD_text(47, -99, mark_y(d.alpha_des), ">", 9999, 110);
	OLD_text(44, -99, mark_y(flt[0].alpha), ">", 9999, 110);
	OLD_text(47, -89, mark_y(d.decel_des), "<", 9999, 110);
	OLD_text(44, -89, mark_y(-flt[0].g_axil * con.g * con.mtrstoft), "<", 9999, 110);
}

}  // namespace

// The page's near distance lands at -47 and its far one at 91, with a power curve that widens the
// near end: on page 0, a quarter of the way gives 0.5 * 138 - 47 = 22.
float OLD_TAEM_disX(float dis)
{
	int p = OLD_EFIS_mode;
	float e;
	if (p >= 0 && p <= 2) e = 0.5f;
	else if (p == 3 || p == 4) e = 0.67f;
	else if (p == 5 || p == 6) e = 0.75f;
	else return 0.0f;
	float D0 = OLD_nomin_dis[p], D1 = OLD_nomin_dis[p + 1];
	// Equal table entries would divide by zero, so the middle of the segment is used instead.
	float r = D1 == D0 ? 0.5f : (dis - D1) / (D0 - D1);
	if (!(r == r)) r = 0.0f;
	// Left of the near end the power has no value: mirrored, so the craft lies left of -47.
	if (r < 0.0f) return -47.0f - 138.0f * std::pow(-r, e);
	float s = r == 0.0f ? 0.0f : std::pow(r, e);
	return 138.0f * s - 47.0f;
}

// Entry p+1 maps to -78 and entry p to 78, so a value halfway between them sits at 0.
float OLD_entry_y(const float* T, int p, float q)
{
	float y = 156.0f * interp(T[p + 1], 0.0f, T[p], 1.0f, q, 1) - 78.0f;
	return y;
}

void OLD_entry_labels(int p, char* dislo, char* dishi, char* enrlo, char* enrhi)
{
	// Keeps p+1 within the eight entries the seven pages need.
	if (p < 0 || p > 6) p = p < 0 ? 0 : 6;
	std::memset(dislo, 0, 500);
	form(dislo, OLD_nomin_dis[p + 1], "nm");
	std::memset(dishi, 0, 500);
	form(dishi, OLD_nomin_dis[p], "nm");
	std::memset(enrlo, 0, 500);
	std::memset(enrhi, 0, 500);
	if (p >= 0 && p <= 2) {
		// The product of the two floats is exact in double: truncated as it stands.
		form(enrlo, (double)con.fpstokts * (double)OLD_nomin_vel[p + 1], "kt");
		form(enrhi, (double)con.fpstokts * (double)OLD_nomin_vel[p], "kt");
	}
	if (p >= 3 && p <= 4) {
		form(enrlo, OLD_nomin_enr[p + 1] * 0.001, "kft");
		form(enrhi, OLD_nomin_enr[p] * 0.001, "kft");
	}
	if (p >= 5 && p <= 6) {
		form(enrlo, OLD_nomin_alt[p + 1], "ft");
		form(enrhi, OLD_nomin_alt[p], "ft");
	}
}

// Worked with double constants and stored as single, unlike the standard display's float law.
float OLD_alpha_des(float v)
{
	// The curve gives about 34.3 at 10000 ft/s and about 40.2 at 14000, so it nearly meets the
	// constant 40.
	if (v < 14000.0f) return (float)(-1.0907e-07 * (double)v * v + 0.0041 * v + 4.177);
	return 40.0f;
}

// The same bands and single-precision slopes as the standard display's schedule.
float OLD_decel_des(float v) { return ORB_decel_des(v); }

void OLD_update_orb_vert()
{
	// With no valid destination nothing is drawn, and OLD_vert and OLD_vert_last keep their
	// earlier contents.
	if (!choose_page()) return;
	const int p = OLD_EFIS_mode;
	char dislo[500], dishi[500], enrlo[500], enrhi[500];
	furniture(p, dislo, dishi, enrlo, enrhi);

	OLD_vert_drawing d{};
	const float* T = plotted(p);
	const float q = p <= 2 ? OLD_vel_fs : p <= 4 ? OLD_enr_ft : OLD_alt_ft;
	float x_nominlo = OLD_TAEM_disX(OLD_nomin_dis[p + 1]);
	float x_nominhi = OLD_TAEM_disX(OLD_nomin_dis[p]);
	d.x_orbiter = OLD_TAEM_disX(OLD_dis_nm);
	float y_nominlo = OLD_entry_y(T, p, T[p + 1]), y_nominhi = OLD_entry_y(T, p, T[p]);
	d.y_orbiter = OLD_entry_y(T, p, q);
	OLD_line(62, 1.0f, x_nominlo - 20, y_nominlo, x_nominhi - 20, y_nominhi);
	OLD_line(50, 1.0f, x_nominlo, y_nominlo, x_nominhi, y_nominhi);
	OLD_line(62, 1.0f, x_nominlo + 20, y_nominlo, x_nominhi + 20, y_nominhi);

	const float* R = reference(p);
	// The nominal line's height at the craft's x is found first, then converted back through the
	// reference table into a speed or energy.
	d.energy_ref_pix = interp(x_nominlo, y_nominlo, x_nominhi, y_nominhi, d.x_orbiter, 1);
	float ylo = OLD_entry_y(R, p, R[p + 1]), yhi = OLD_entry_y(R, p, R[p]);
	d.energy_ref = interp(ylo, R[p + 1], yhi, R[p], d.energy_ref_pix, 1);
	// The floor of 1 keeps a zero or negative reference from upsetting the ratio that sets the
	// bank command.
	d.energy_rat = (p <= 2 ? OLD_vel_fs : OLD_enr_ft) / (d.energy_ref > 1.0f ? d.energy_ref : 1.0f);

	OLD_vert_memory& m = OLD_vert;
	const bool entry = p <= 4;
	const float time_step = p <= 2 ? 30.0f : 15.0f;
	if (entry) trail(p, m, d.x_orbiter, d.y_orbiter, time_step);
	bool inside = fltrange(d.x_orbiter, left, right) && fltrange(d.y_orbiter, bottom, top);
	// Inside the frame the symbol is steady; outside, it shows only in even half seconds and so
	// blinks once a second at the edge.
	if (inside || semi_seconds() % 2 == 0) symbol(d.x_orbiter, d.y_orbiter, flt[0].the, 43);
	if (entry) predictor(m, d.y_orbiter - d.energy_ref_pix, time_step, d.x_orbiter, d.y_orbiter);

	if (entry) {
		bank_cue(m, d);
		attitude_scale(d);
	} else {
		energy_scale(d);
	}
	OLD_vert_last = d;
}

void OLD_space_reset()
{
	OLD_dis_nm = 0.0f;
	OLD_alt_ft = OLD_vel_fs = OLD_enr_ft = 0.0f;
	OLD_EFIS_mode = 0;
	OLD_horz = OLD_horz_memory{};
	// These starting values repeat those of the definition at the top, so change both together.
	OLD_vert = OLD_vert_memory{999, 0.0f, {}, {}, 0, 0.0f, 0.0f, 0};
	OLD_vert_last = OLD_vert_drawing{};
}
