// Single-screen primary flight display (kind 611): attitude with deviation scales, vertical
// speed needle, compass rose or arc, turn trend, readouts and the source data boxes. The layout
// is in design units: the screen frame (layer 3) is 314 of them wide.
#include <cmath>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_pfd.h"
#include "platform/sys_gl.h"
#include "render/hl_instr_light.h"

namespace {

// update_glass_PFD sets this before anything is drawn, since sym, text and clip multiply by it and
// the key boxes take their centres from it. A frame 628 wide gives 2; a width of zero falls back
// to 1.
float s_ = 1.0f;            // instrument units per design unit, this frame
// Negative means not taken yet. brightness_knob limits it to 0..1, so once taken it stays
// independent of the panel until PFD_reset_memory.
float ins_brt_PFD = -1.0f;  // the display's own brightness; taken from the panel's at first
// Times of the last left and right selection: a key choice lapses 10 s after its last renewal.
float lft_sel_time = 0.0f, rgt_sel_time = 0.0f;
const float SELECTION_SECONDS = 10.0f;

// One receiver's values copied for the frame. The defaults matter: code 0 leaves type 0, which
// compass and data_boxes read as nothing to show.
struct source {
	int code = 0, r = 0, type = 0, freq = 0, ntf = 0;
	std::string name, id;
	float course = 0, dme = 0, time = 0, obs = 0, hdef = 0, vdef = 0, brg = 0;
};

// strnlen bounds the read to the field, so an identifier that fills it without a closing zero is
// still read correctly.
std::string held_id(int r) { return std::string(nav.nav_id[r], strnlen(nav.nav_id[r], sizeof nav.nav_id[r])); }

// Source codes 1 to 4 pick a receiver: both GPS codes read receiver 4, NAV-1 reads 0 and NAV-2
// reads 1. Another nonzero code reads receiver 0 but keeps an empty name and identifier.
source make_source(int code)
{
	source s;
	s.code = code;
	if (code == 0) return s;
	static const char* const NAME[5] = {"", "GPS-1", "NAV-1", "GPS-2", "NAV-2"};
	static const int RECEIVER[5] = {0, 4, 0, 4, 1};
	bool known = code >= 1 && code <= 4;
	s.r = known ? RECEIVER[code] : 0;
	// A GPS source is named by the GPS receiver's identifier, whatever its destination type.
	if (known) s.name = NAME[code], s.id = held_id(s.r);
	s.type = nav.nav_type[s.r];
	s.freq = nav.Nfreq[s.r];
	s.ntf = nav.ntf[s.r];
	s.course = PFD_course_shown(nav.course_true[s.r] + env.mag_var);
	s.dme = nav.dme_dist_nm[s.r];
	s.time = nav.dme_time[s.r];
	s.obs = nav.OBS_mag[s.r];
	s.hdef = nav.hdef_dots[s.r];
	s.vdef = nav.vdef_dots[s.r];
	s.brg = nav.rel_bearing[s.r];
	return s;
}

// Overlay cell of the symbol strip (layer 2) at design position (x, y).
void sym(float x, float y, float ang, int cell, int rotate)
{
	plot_ins_overlay(x * s_, y * s_, ang, cell, 32, 1, rotate, 2);
}
// Text at design position (x, y) plus a raw offset in x.
void text(float x, float y, const std::string& t, int band, float raw_dx = 0.0f, float raw_dy = 0.0f)
{
	TEXT_plot_string(x * s_ + raw_dx, y * s_ + raw_dy, t, (float)band, 6);
}
void clip(float x, float y, float w, float h) { PANEL_clip(x * s_, y * s_, w * s_, h * s_); }

// Zeros are added to the magnitude and the sign goes in front afterwards, so the minus does not
// count toward min_digits: padded(-5, 3) gives "-005".
std::string padded(long long n, int min_digits)
{
	std::string d = std::to_string(n < 0 ? -n : n);
	while ((int)d.size() < min_digits) d = "0" + d;
	return (n < 0 ? "-" : "") + d;
}

void attitude(float p, float r)
{
	float sr = sinf(r * con.degtorad), cr = cosf(r * con.degtorad);
	clip(-157, -4, 314, 120);
	// Pitch moves the picture 2 design units a degree along the rolled vertical axis. With p = 10
	// and r = 0 its centre drops from 56 to 36; with a roll the shift is split by sine and cosine
	// so that it stays square to the horizon.
	plot_ins_overlay(2 * p * sr * s_, (56 - 2 * p * cr) * s_, -r, 0, 1, 1, 1, 1);
	PANEL_clip_end();
	// The roll marks turn by -r together with the horizon, while the symbols of cells 3 and 4
	// below are drawn without rotation.
	for (float a : {-45.0f, 0.0f, 45.0f}) sym(0, 56, a - r, 2, 1);
	for (float a : {-60.0f, -30.0f, 30.0f, 60.0f}) sym(0, 56, a - r, 1, 1);
	for (float a : {-20.0f, -10.0f, 10.0f, 20.0f}) sym(0, 56, a - r, 0, 1);
	sym(0, 56, 0, 3, 0);
	sym(2 * flt[0].slip_ind_deg, 56, 0, 4, 0);
}

// Works for the NAV codes 2 and 4 alone. Type 4 has both lateral and vertical guidance and type 5
// lateral only; an axis without guidance gets cell 7 in place of its scale and pointer.
void deviation(const source& s1)
{
	if (s1.code != 2 && s1.code != 4) return;
	bool L = s1.type == 4 || s1.type == 5, G = s1.type == 4;
	if (L) {
		sym(0, 8, 90, 5, 1);
		sym(11.5f * s1.hdef, 8, 90, 6, 1);
	} else sym(0, 8, 90, 7, 1);
	if (G) {
		sym(54, 56, 0, 5, 0);
		// One dot is 11.5 design units. A positive vertical deflection lowers the pointer: 2 dots
		// put it at 56 - 23 = 33.
		sym(54, 56 - 11.5f * s1.vdef, 0, 6, 0);
	} else sym(54, 56, 0, 7, 0);
	if (L && !G) text(30, 3, "loc", 2);
	if (G) text(30, 3, "ils", 2), text(47, 18, "ils", 2);
}

void vertical_speed()
{
	float v = flt[0].vvi_ind_fpm;
	// PFD_vs_angle stops growing at 2000, so beyond that the rate is also written out, rounded to
	// tens and without sign: 2346 reads 2350. Its place tells the direction, at the top for a
	// climb and at the bottom for a descent.
	if (v > 2000.0f || v < -2000.0f) {
		float shown = roundf(fabsf(v) / 10.0f) * 10.0f;
		text(110, v > 0 ? 106 : -4, NUM_fixed_text(shown, 4, 0), 0);
	}
	sym(176, 56, 270 + PFD_vs_angle(nav.vvi_hold_fpm), nav.mode_alt_ == 14 ? 10 : 9, 1);
	sym(176, 56, 270 + PFD_vs_angle(v), 8, 1);
}

// Draws the card turned by minus the heading h, then the pointers over it. In modes 1 and 3 it is
// an arc: a larger card with a lower centre, cut by a clip so that its upper part shows. Both
// clips opened for the arc have to be closed again.
void compass(float h, const source& s1, const source& s2)
{
	bool arc = nav.avi_hsi_mode == 1 || nav.avi_hsi_mode == 3;
	float Y = arc ? -90.0f : -68.0f, rad = arc ? 50.0f : 30.0f;
	if (arc) clip(-157, -60, 314, 120);
	for (int m = 0; m < 360; m += 5)
		sym(0, Y, m - h, m % 10 == 0 ? (arc ? 15 : 13) : (arc ? 14 : 12), 1);
	static const char* const LABEL[12] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
	for (int i = 0; i < 12; i++) {
		float a = (30.0f * i - h) * con.degtorad;
		// Labels travel round the card but stay upright. The raw offset shifts one character by 3
		// and two by 6, so that both sit centred on their angle.
		float dx = strlen(LABEL[i]) == 1 ? -3.0f : -6.0f;
		text(rad * sinf(a), Y + rad * cosf(a), LABEL[i], 3, dx, -6.0f);
	}
	if (arc) {
		PANEL_clip_end();
		// The pointers get a lower window, from -110 to 10, because they reach across the centre
		// at -90, which the card's window from -60 up would cut off.
		clip(-157, -110, 314, 120);
	}
	float trk = flt[0].h_path + env.mag_var, v = flt[0].V_msc;
	if (!std::isfinite(v)) v = 0.0f;
	// Below a speed of 1 the track pointer slides back toward the heading, since a track means
	// little at a standstill. With h = 90 and trk = 100, a speed of 0.5 gives 95; at 1 and above
	// the limits hold it at 100.
	float t = fltlim(h + (trk - h) * v, fltmin2(h, trk), fltmax2(h, trk));
	sym(0, Y, t - h, 21, 1);
	sym(0, Y, nav.hdg_hold_mag - h, nav.mode_hdng == 11 ? 23 : 22, 1);
	if (s1.type != 0) {
		float c = s1.obs - h;
		sym(0, Y, c + 90, 16, 1);
		if (s1.ntf == 1) sym(0, Y, c, 17, 1);
		if (s1.ntf == 2) sym(0, Y, c + 180, 17, 1);
		sym(0, Y, c, 18, 1);
		// The deviation bar moves square to the course, hence the negated angle. With the course
		// straight up, one dot shifts it 11.5 to the right; with c = 90 the same dot shifts it
		// 11.5 down.
		float k = 11.5f * s1.hdef, cr = -c * con.degtorad;
		sym(k * cosf(cr), Y + k * sinf(cr), c, 19, 1);
	}
	// This bearing is already relative to the nose, so the heading is not subtracted as it is for
	// the course.
	if (s2.type != 0) sym(0, Y, s2.brg, 20, 1);
	sym(0, Y, 0, 24, 0);
	if (arc) PANEL_clip_end();
}

// The turn trend: a band between radii 50 and 55 about (0, -67), one step a degree.
void turn_trend()
{
	int n = PFD_turn_degrees(flt[0].TR_roll_ind_deg);
	if (n == 0 || PANEL_recorder) return;
	OGL_setstate(0, 0, 0, 0, 0, 0);
	OGL_setcolorINDEX(53, 1.0f);
	glDisable(GL_CULL_FACE);
	glBegin(GL_QUAD_STRIP);
	float k = s_ * ins_size;
	// Runs from the lower end to the higher, so a left turn works as well: n = 30 visits 0 to 29,
	// n = -30 visits -30 to -1. Angle 0 is straight up and positive angles go clockwise.
	for (int a = std::min(n, 0); a < std::max(n, 0); a++) {
		float ra = a * con.degtorad;
		glVertex2f(mnw.win_x + 55 * sinf(ra) * k, mnw.win_y + (-67 + 55 * cosf(ra)) * k);
		glVertex2f(mnw.win_x + 50 * sinf(ra) * k, mnw.win_y + (-67 + 50 * cosf(ra)) * k);
	}
	glEnd();
	glEnable(GL_CULL_FACE);
}

void readouts(float h)
{
	float kts = con.msctokts;
	text(-145, 5, "TAS", 2);
	text(-125, 5, NUM_fixed_text(flt[0].AV_msc * kts, 3, 0), 0);
	text(-105, 5, "KTS", 0);
	text(-145, -3, " GS", 2);
	text(-125, -3, NUM_fixed_text(sqrtf(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz) * kts, 3, 0), 0);
	text(-105, -3, "KTS", 0);
	if (nav.avi_rgt_hil == 1) sym(74, 109, 90, 25, 1);
	if (nav.avi_rgt_hil == 3) sym(74, 4, 90, 26, 1);
	text(62, 103, NUM_fixed_text(nav.alt_hold_ft_dial, 5, 0), nav.avi_rgt_hil == 1 ? 4 : 5);
	text(62, -2, NUM_fixed_text(nav.baro_setting_HG, 2, 2), nav.avi_rgt_hil == 3 ? 4 : 0);
	text(-6, -18, NUM_fixed_text(h, 3, 0), 3);
	text(46, -50, NUM_fixed_text(PFD_range_nm(), 3, 0), 3);
	text(64, -50, "nm", 3);
	float dir = atm.wind_dir_true + env.mag_var;
	// The second fmod brings negative directions into range: -10 becomes 350. Non-finite input
	// shows 0.
	dir = std::isfinite(dir) ? std::fmod(std::fmod(dir, 360.0f) + 360.0f, 360.0f) : 0.0f;
	text(35, -20, NUM_fixed_text(dir, 3, 0), 0);
	text(50, -20, "|  `", 0);
	text(55, -20, NUM_fixed_text(atm.wind_spd_msc * kts, 2, 0), 0);
	// The wind arrow turns with the wind relative to the nose, scaled by airspeed up to 1. At rest
	// it stays at 180 and does not swing about.
	float f = fltlim(flt[0].AV_msc, 0.0f, 1.0f);
	sym(51, -25, 180 + f * (atm.wind_dir_true - flt[0].psi), 11, 1);
}

// Shared by the key boxes, their highlights, the data boxes and the references, so moving a row
// here moves them together.
const float KEY_ROW_Y[4] = {-17, -43, -69, -95};

void data_boxes(const source src[3])
{
	for (int k = 0; k < 3; k++) {
		const source& s = src[k];
		if (s.code == 0 || s.type == 0) continue;
		float y = KEY_ROW_Y[k];
		text(-134, y - 10, s.name, 2, -12.0f);
		std::vector<std::string> lines;
		lines.push_back(s.id);
		bool loc = s.type == 4 || s.type == 5;
		// The frequency is in hundredths: 11030 splits into 110 and 30 and shows 110.30. Padding
		// keeps the zero of a remainder such as 5.
		if (loc) lines.push_back(padded(s.freq / 100, 3) + "." + padded(s.freq - 100 * (s.freq / 100), 2));
		lines.push_back("brg " + padded((long long)s.course, 3) + "`");
		if (!loc) {
			// Limited before the cast, since converting a non-finite or huge float to an integer
			// is undefined. Tenths are cut, not rounded: 12.37 shows 12.3.
			float d = std::isfinite(s.dme) ? fltlim(s.dme, -1e6f, 1e6f) : 0.0f;
			long long whole = (long long)d;
			lines.push_back(padded(whole, 3) + "." + padded((long long)(10 * d - 10 * whole), 1) + " nm");
			if (s_ > 1.1f) lines.push_back(PFD_dme_time_text(s.time));
		}
		for (size_t i = 0; i < lines.size(); i++) text(-110, y + 3 - 7.0f * i, lines[i], k == 0 ? 1 : k == 1 ? 2 : 0);
	}
}

// The autopilot references along the right keys; a negative vertical speed takes a minus sign
// left of its four places.
void references()
{
	// Limited before use because 5 - hil and hil become string lengths below, where a negative
	// number would turn into an enormous size.
	int hil = intlim(nav.avi_alt_hil, 0, 4);
	nav.avi_alt_hil = hil;
	struct { float v; int d, p, c; } rows[4] = {
	    {nav.hdg_hold_mag, 3, 0, 3}, {nav.alt_hold_ft_dial, 5, 0, 5},
	    {nav.vvi_hold_fpm, 4, 0, 4}, {nav.baro_setting_HG, 2, 2, 5}};
	for (int i = 0; i < 4; i++) {
		float x = 134 * s_ - 12 + 2.5f * (5 - rows[i].c) * s_, y = KEY_ROW_Y[i] * s_ - 10;
		std::string t = NUM_fixed_text(rows[i].v, rows[i].d, rows[i].p);
		// The text grows by one character and starts one character further left, so the digits
		// stay where they are when the sign changes.
		if (i == 2 && rows[i].v < 0.0f) t = "-" + t, x -= PFD_char_width();
		TEXT_plot_string(x, y, t, 2, 6);
		// Stars overprint the last hil digits of the altitude: hil = 2 gives three spaces and two
		// stars.
		if (i == 1) TEXT_plot_string(x, y, std::string(5 - hil, ' ') + std::string(hil, '*'), 0, 6);
	}
}

// Signed amount of a knob whose box reaches `half` raw units about (cx, cy) (slot units): the
// click step, or the held rate over the frame; lower-left half down, upper-right half up.
float knob(float cx, float cy, float half, float step, float rate)
{
	if (!in_ins_box(cx - half, cy - half, cx + half, cy + half)) return 0.0f;
	float amount = 0.0f;
	// A held drag replaces the click step if both are set. When neither is, the amount is zero,
	// yet the cursor below still shows which half the pointer is over.
	if (mnw.mouse_clicked) amount = step;
	if (mnw.delay_dragging) amount = rate * mnw.prd_FM;
	float dx = mnw.mx - (cx * ins_size + mnw.win_x), dy = mnw.my - (cy * ins_size + mnw.win_y);
	if (dx + dy < 0.0f) {
		mnw.cursor_type = 4;
		return -amount;
	}
	if (dx + dy > 0.0f) {
		mnw.cursor_type = 5;
		return amount;
	}
	return 0.0f;  // on the diagonal
}

float wrap_0_360(float a)
{
	// 360 itself is left alone, so a heading may rest there; 370 becomes 10 and -10 becomes 350.
	if (!std::isfinite(a)) return 0.0f;
	if (a < 0.0f || a > 360.0f) a = std::fmod(a, 360.0f);
	return a < 0.0f ? a + 360.0f : a;
}

void brightness_knob()
{
	// The brightness box is raw: it neither grows nor moves with the screen.
	float k = knob(180.0f, 112.0f, 20.0f, 0.1f, 0.3f);
	ins_brt_PFD = fltlim(ins_brt_PFD + k, 0.0f, 1.0f);
}

// A key at design position (x, y) with a raw box of 20 by 10 either side: pressed this frame.
bool key(float x, float y)
{
	float cx = x * s_, cy = y * s_;
	if (!in_ins_box(cx - 20, cy - 10, cx + 20, cy + 10)) return false;
	mnw.cursor_type = 10;
	return mnw.mouse_clicked != 0;
}

// Order matters: clicks choose a row first, then the knobs act on the chosen row, and the time
// limits are tested last, after any renewal. The source data were copied before this call, so a
// newly cycled source appears in the next frame.
void keys_and_knobs(const source& s1)
{
	// Kept apart from avi_lft_hil, which stays set after the click; testing that instead would
	// cycle the source in each frame.
	int pressed = -1;
	for (int row = 0; row < 4; row++)
		if (key(-180, KEY_ROW_Y[row])) {
			nav.avi_lft_hil = row;
			lft_sel_time = mnw.totl_time;
			pressed = row;
		}
	for (int row = 0; row < 4; row++)
		if (key(180, KEY_ROW_Y[row])) {
			nav.avi_rgt_hil = row;
			rgt_sel_time = mnw.totl_time;
		}
	if (nav.avi_lft_hil >= 0 && nav.avi_lft_hil <= 3)
		plot_ins_overlay(-134 * s_, KEY_ROW_Y[nav.avi_lft_hil] * s_, 90, 15, 16, 1, 1, 2);
	if (nav.avi_rgt_hil >= 0 && nav.avi_rgt_hil <= 3)
		plot_ins_overlay(134 * s_, KEY_ROW_Y[nav.avi_rgt_hil] * s_, 90, 15, 16, 1, 1, 2);
	// The first source cycles through 1 to 4 and is never empty: 4 goes to 1. The other two pass
	// through 0, meaning none: 4 goes to 0.
	if (pressed == 0) nav.avi_src[0] = intlim(nav.avi_src[0], 1, 4) % 4 + 1;
	if (pressed == 1 || pressed == 2) nav.avi_src[pressed] = (intlim(nav.avi_src[pressed], 0, 4) + 1) % 5;
	if (pressed == 3) nav.avi_hsi_mode = (intlim(nav.avi_hsi_mode, 0, 3) + 1) % 4;
	float lx = -140 * s_, rx = 140 * s_, ky = -142 * s_;
	if (nav.avi_lft_hil == 3) {
		// The range steps on clicks only; holding the knob does nothing more.
		float a = knob(lx, ky, 15, 1, 0);
		if (a != 0.0f) lft_sel_time = mnw.totl_time;
		// The inner limit keeps the sum small before the cast, and the outer one holds the seven
		// range steps: 6 plus a click stays 6.
		nav.avi_map_range_sel = intlim((int)std::trunc(intlim(nav.avi_map_range_sel, -10, 10) + a), 0, 6);
	} else {
		// Any left choice but 3 lets the knob turn the first source's course. Turning it does not
		// renew the choice, so row 1 or 2 still lapses to 0.
		float& obs = nav.OBS_mag[s1.r];
		obs = wrap_0_360(obs + knob(lx, ky, 15, 1, 30));
	}
	// Any movement of the right knob renews its choice; the step depends on the function.
	struct { float* field; float step, rate, lo, hi; } right[4] = {
	    {&nav.hdg_hold_mag, 1, 30, 0, 360}, {&nav.alt_hold_ft_dial, 100, 2000, 0, 99900},
	    {&nav.vvi_hold_fpm, 100, 1000, -9999, 9999}, {&nav.baro_setting_HG, 0.01f, 0.1f, 0, 35}};
	int f = nav.avi_rgt_hil;
	if (f >= 0 && f <= 3) {
		float a = knob(rx, ky, 15, right[f].step, right[f].rate);
		if (a != 0.0f) rgt_sel_time = mnw.totl_time;
		// The heading wraps round, while the other three stop at their limits, with a non-finite
		// value first replaced by 0.
		float v = *right[f].field + a;
		*right[f].field = f == 0 ? wrap_0_360(v) : fltlim(std::isfinite(v) ? v : 0.0f, right[f].lo, right[f].hi);
	}
	// A lapse returns to row 0, which is course setting on the left and heading on the right.
	if (mnw.totl_time > lft_sel_time + SELECTION_SECONDS) nav.avi_lft_hil = 0;
	if (mnw.totl_time > rgt_sel_time + SELECTION_SECONDS) nav.avi_rgt_hil = 0;
}

void key_labels()
{
	const char* left = nullptr;
	if (nav.avi_lft_hil == 0) left = "Crs Set   Center";
	if (nav.avi_lft_hil == 3) left = nav.avi_hsi_mode == 0 || nav.avi_hsi_mode == 1 ? "  Range   View  " : "          View  ";
	if (left) text(-150, -118, left, 0);
	static const char* const RIGHT[4] = {" Hdg   Sync", " Alt   Sync", " VSI   Sync", "Baro   Sync"};
	if (nav.avi_rgt_hil >= 0 && nav.avi_rgt_hil <= 3) text(90, -118, RIGHT[nav.avi_rgt_hil], 0);
}

}  // namespace

float PFD_char_width() { return ren.tex_dx_vis[NUM_layer_tex(4)] / 53.0f * ins_size; }

// Piecewise linear: 0.0252 degrees per unit up to 1000, then two fifths of that slope up to 2000.
// 1500 gives 25.2 + 5.04 = 30.24, the end is 35.28, and negative values mirror this.
float PFD_vs_angle(float v)
{
	float d = 0.0252f * fltlim(v, -1000.0f, 1000.0f);
	if (v > 1000.0f) d += 0.01008f * fltlim(v - 1000.0f, -1000.0f, 1000.0f);
	if (v < -1000.0f) d += 0.01008f * fltlim(v + 1000.0f, -1000.0f, 1000.0f);
	return d;
}

float PFD_course_shown(float c)
{
	if (!std::isfinite(c)) return 360.0f;
	c = std::fmod(c, 360.0f);
	// Testing against 1 and not 0 keeps the whole-number reading off 0: 0.4 becomes 360.4, which
	// the data box cuts to 360.
	if (c < 1.0f) c += 360.0f;
	return c;
}

int PFD_turn_degrees(float roll_ind)
{
	// Ten degrees of arc for 9 of input: 18 gives 20. The finite test and the limits come before
	// the cast to int.
	float n = std::trunc(roll_ind / 9.0f * 10.0f);
	return std::isfinite(n) ? (int)fltlim(n, -360.0f, 360.0f) : 0;
}

float PFD_brightness() { return ins_brt_PFD; }

float PFD_range_nm()
{
	static const float RANGE[7] = {2, 5, 10, 20, 50, 100, 200};
	int i = nav.avi_map_range_sel;
	return i >= 0 && i <= 6 ? RANGE[i] : 1.0f;
}

std::string PFD_dme_time_text(float t)
{
	if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
	// Caps the hours at 9999. The parts are then peeled off in turn: 90.5 minutes leaves H = 1, M
	// = 30, S = 30 and reads 1:30:30.
	t = fltmin2(t, 60.0f * 9999.0f);
	long long H = (long long)(t / 60.0f), M = (long long)(t - 60.0f * H);
	long long S = (long long)(60.0 * t - 3600.0 * H - 60.0 * M);
	return padded(H, 1) + ":" + padded(M, 2) + ":" + padded(S, 2);
}

void PFD_reset_memory() { ins_brt_PFD = -1.0f, lft_sel_time = rgt_sel_time = 0.0f; }

void update_glass_PFD()
{
	// Written as a negated comparison so that a voltage that is not a number also counts as no
	// power. Without power the keys and knobs are dead too.
	if (!stg.avionics || !(tot_volt_avail() > 0.1f)) return;
	float w3 = ren.tex_dx_vis[NUM_layer_tex(3)];
	s_ = w3 > 0.0f ? w3 / 314.0f : 1.0f;
	float p = flt[0].the_ind[1], r = flt[0].phi_ind[1], h = flt[0].psi_ind_mag[1];
	source src[3];
	for (int k = 0; k < 3; k++) src[k] = make_source(nav.avi_src[k]);
	// The panel's brightness is replaced while this display draws and must be put back before
	// returning, or other instruments would take over this one's setting.
	float kept = ren.ins_brt;
	if (ins_brt_PFD < 0.0f) ins_brt_PFD = ren.ins_brt;
	brightness_knob();
	ren.ins_brt = ins_brt_PFD;
	set_lit_ins(1);
	attitude(p, r);
	deviation(src[0]);
	vertical_speed();
	compass(h, src[0], src[1]);
	turn_trend();
	plot_ins_overlay(0, 0, 0, 0, 1, 1, 0, 3);
	readouts(h);
	keys_and_knobs(src[0]);
	data_boxes(src);
	references();
	key_labels();
	ren.ins_brt = kept;
	set_lit_ins(0);
}
