// The re-entry craft's displays: five primary tapes; the terminal approach laid out heading-up
// with its heading-alignment circle and way-points; and the entry compared page by page with a
// nominal profile, with trail, predictor, bank command and cues.
#include "panel/p_orbiter.h"

#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "flight/env_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "panel/hl_tapes.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_numbers.h"

float dis_nm = 0.0f;
// Zero until fill_enr's constructor runs, so static initialisers in other source files cannot
// count on these values.
float nomin_enr[8];

namespace {

// The three tables share one index. Page m of the vertical display spans entry m (far end) to m +
// 1 (near end), so eight entries make seven pages. Distances must keep falling, because the page
// search relies on it.
const float nomin_dis[8] = {5053, 1100, 591, 378, 166, 60, 16, 4};
const float nomin_vel[8] = {25725, 19000, 14000, 10500, 6000, 2500, 701, 470};
const float nomin_alt[8] = {400000, 199450, 167270, 152000, 124500, 83000, 30000, 5800};

// The nominal energies, in single precision, once when the program starts.
struct enr_filler {
	enr_filler()
	{
		for (int i = 0; i < 8; i++) nomin_enr[i] = nomin_vel[i] * nomin_vel[i] / 64.23f + nomin_alt[i];
	}
} fill_enr;

bool powered() { return stg.avionics && tot_volt_avail() > 0.1f; }

// Lines and outlines in slot units; the recording layer keeps textured and filled quads only.
void line(int col, float x1, float y1, float x2, float y2)
{
	if (PANEL_recorder) return;
	float k = ins_size;
	OGL_line(col, 1.0f, x1 * k, y1 * k, x2 * k, y2 * k);
}

void frame(int col, float x, float y, float dx, float dy)
{
	if (PANEL_recorder) return;
	float k = ins_size;
	OGL_framerect(col, 1.0f, x * k, y * k, dx * k, dy * k);
}

void circle(int col, float x, float y, float r)
{
	if (PANEL_recorder) return;
	float k = ins_size;
	OGL_framecircle(col, x * k, y * k, r * k);
}

void text(float x, float y, const std::string& s) { TEXT_plot_string(x, y, s, 0, 1); }

// ---------------------------------------------------------------- primary display

struct prim_tape {
	float ox, oy;
	const char *label, *units;
	float lx, ux;
	float a[11];  // the scale's arguments, the value going in as the fifth
	int digits, decimals;
};

// The order must match the cases of prim_value(), which supplies the value for the same index.
const prim_tape TAPES[5] = {
    {-100, 70, "ALPH", "deg", -12, -9, {3, 8, 0, 50, 2, 1, 5, 5, 5, 2, 4}, 2, 1},
    {-70, 70, "KIAS", "kt", -12, -6, {-1, 8, 0, 50, 3, 5, 10, 10, 2, 1, 4}, 3, 0},
    {70, 70, "VERT", "ft-s", -12, -12, {-9, 8, 0, 50, 5, 1, 10, 10, 5, 2, 4}, 3, 0},
    {100, 70, "ALT", "k-ft", -9, -12, {-13, 8, 0, 50, 6, 1, 2, 2, 10, 1, 4}, 3, 0},
    {-100, -70, "DEC", "ftss", -9, -12, {-1, 8, 0, 50, 3, 1, 5, 5, 5, 2, 4}, 2, 1},
};

float prim_value(int i)
{
	const flt_struct& f = flt[0];
	switch (i) {
	// Below 1 m/s the angle is scaled down with speed, reaching zero at standstill, where an angle
	// of attack has no meaning.
	case 0: return f.alpha * fltlim(f.V_msc, 0.0f, 1.0f);
	case 1: return f.v_ind_kts;
	case 2: return f.vvi_ind_fpm / 60.0f;
	case 3: return f.h_ind_ft * 0.001f;
	}
	// The axial g is negated so that slowing down reads positive, then converted to ft/s^2.
	return -f.g_axil * con.g * con.mtrstoft;
}

// ---------------------------------------------------------------- horizontal display

ORB_horz_state hz;
float x3[3], z3[3];  // smoothed predicted displacements in 20, 40 and 60 s, local metres

struct target {
	double lat, lon, ele;
	float psi, len;
	int rwy;
};

// The GPS target: an airport's runway entry min(6, n - 1), or a navaid with its own position and
// elevation, its course for the runway direction and no length. False when there is none.
bool find_target(target* t)
{
	int i = nav.gps_use_index;
	if (nav.gps_type == 1) {
		if (i < 0 || i >= (int)vec_apt.size()) return false;
		const vec_apt_struct& a = vec_apt[i];
		int n = (int)a.rwy.size();
		if (n == 0) return false;
		t->rwy = n - 1 < 6 ? n - 1 : 6;
		const vec_rwy_struct& r = a.rwy[t->rwy];
		*t = {r.lat, r.lon, a.h, r.psi_true, r.len, t->rwy};
		return true;
	}
	if (i < 0 || i >= (int)vec_nav.size()) return false;
	const vec_nav_struct& n = vec_nav[i];
	// A glide slope packs its angle above the course in its heading field.
	float crs = n.type == 6 ? std::fmod(n.psi_true, 1000.0f) : n.psi_true;
	*t = {n.lat, n.lon, n.h, crs, 0.0f, -1};
	return true;
}

// Elevation of the GPS target, metres; false when there is none.
bool target_elevation(float* h)
{
	// Runways are not needed here, unlike in find_target(): an airport with none still has an
	// elevation, so the vertical display can draw while the horizontal one does not.
	int i = nav.gps_use_index;
	if (nav.gps_type == 1) {
		if (i < 0 || i >= (int)vec_apt.size()) return false;
		*h = vec_apt[i].h;
		return true;
	}
	if (i < 0 || i >= (int)vec_nav.size()) return false;
	*h = vec_nav[i].h;
	return true;
}

float len2(const float a[2]) { return std::sqrt(a[0] * a[0] + a[1] * a[1]); }
float dist2(const float a[2], const float b[2])
{
	float d[2] = {a[0] - b[0], a[1] - b[1]};
	return len2(d);
}

// Constant-acceleration prediction, (v + a*h/2)*h: at 100 m/s and 2 m/s^2, 20 s ahead gives (100 +
// 20)*20 = 2400 m. Each frame blends in a share equal to the frame time, so the marks settle over
// about a second. Non-finite results are skipped, since one would stay in the filter for good.
void predictors()
{
	const flt_struct& f = flt[0];
	float p = fltlim(std::isfinite(mnw.prd_FM) ? mnw.prd_FM : 0.0f, 0.0f, 1.0f);
	for (int k = 0; k < 3; k++) {
		float h = 20.0f * (k + 1);
		float nx = (f.vx + f.ax * h * 0.5f) * h, nz = (f.vz + f.az * h * 0.5f) * h;
		if (std::isfinite(nx)) x3[k] = p * nx + (1.0f - p) * x3[k];
		if (std::isfinite(nz)) z3[k] = p * nz + (1.0f - p) * z3[k];
	}
}

// Heading-up display position of a point from the craft (local x, z).
void to_display(const float pt[2], float p, float* dx, float* dy)
{
	// Rotates by the heading: xr points to the craft's right and zr behind it, as local z runs
	// south. The craft itself lands at (0, -115), leaving most of the display for what lies ahead.
	float xr = pt[0] * flt[0].cos_psi + pt[1] * flt[0].sin_psi;
	float zr = pt[1] * flt[0].cos_psi - pt[0] * flt[0].sin_psi;
	*dx = xr * p;
	*dy = -zr * p - 115.0f;
}

// Finds the largest scale, in display units per metre, that fits the runway, final fix and whole
// circle within 115 units either side and 250 ahead. H1 and H2 lie on the circle, so they need no
// test. Points behind the craft do not limit the scale.
float route_scale()
{
	auto xr = [](const float pt[2]) { return pt[0] * flt[0].cos_psi + pt[1] * flt[0].sin_psi; };
	auto zr = [](const float pt[2]) { return pt[1] * flt[0].cos_psi - pt[0] * flt[0].sin_psi; };
	float R = 2.3f * con.nmtomtrs;
	float zlo = fltmin2(fltmin2(zr(hz.T), zr(hz.F)), zr(hz.C) - R);
	float xlo = fltmin2(fltmin2(xr(hz.T), xr(hz.F)), xr(hz.C) - R);
	float xhi = fltmax2(fltmax2(xr(hz.T), xr(hz.F)), xr(hz.C) + R);
	// Extents are held at least 1 m from zero, so a side with nothing on it gives a huge limit
	// that loses the minimum, not a division by zero. An xhi of 23000 m gives 0.005.
	float p = 115.0f / fltlim(xhi, 1.0f, 9.9e9f);
	p = fltmin2(p, -115.0f / fltlim(xlo, -9.9e9f, -1.0f));
	p = fltmin2(p, -250.0f / fltlim(zlo, -9.9e9f, -1.0f));
	// Caps the zoom: 250 units never show less than 10 nm.
	return fltmin2(p, 250.0f / (10.0f * con.nmtomtrs));
}

// Tracks progress along H1, H2, F, T. Flags latch once the craft comes within 1 nm of a point, and
// reaching a later point also marks the earlier ones, so a skipped way-point cannot hold up the
// route.
void sequence()
{
	if (mnw.first_miss_cycle) hz.has_HACfix1 = hz.has_HACfix2 = hz.has_finalapp = 0;
	float nm = con.nmtomtrs;
	if (len2(hz.F) < nm) hz.has_HACfix1 = hz.has_HACfix2 = hz.has_finalapp = 1;
	if (len2(hz.H2) < nm) hz.has_HACfix1 = hz.has_HACfix2 = 1;
	if (len2(hz.H1) < nm) hz.has_HACfix1 = 1;
	// Sums the straight legs beyond the next way-point. With nothing passed that is 3.25 + 3.25 +
	// 7, about 13.5 nm, to which the distance to H1 is added.
	float rest = 0.0f;
	if (!hz.has_finalapp) rest += dist2(hz.T, hz.F);
	if (!hz.has_HACfix2) rest += dist2(hz.F, hz.H2);
	if (!hz.has_HACfix1) rest += dist2(hz.H2, hz.H1);
	const float* next = !hz.has_HACfix1 ? hz.H1 : !hz.has_HACfix2 ? hz.H2 : !hz.has_finalapp ? hz.F : hz.T;
	dis_nm = (len2(next) + rest) * con.mtrstonm;
	// Local z runs south, so -z is north: a point due east gives atan2(+, 0) = 90 degrees.
	float brg = std::atan2(next[0], -next[1]) * 57.2957795f;
	// Course and heading bug are rewritten on every drawn frame, so knob changes to them do not
	// last while this display runs.
	nav.OBS_mag[4] = brg + env.mag_var;
	nav.hdg_hold_mag = nav.OBS_mag[4];
}

void mark(const float pt[2], bool passed, const char* label)
{
	float x, y;
	to_display(pt, hz.p, &x, &y);
	text(x - 2, y - 3, passed ? "x" : "o");
	text(x - 2, y - 12, passed ? " " : label);
}

void draw_horz()
{
	text(-55, 140, "Horizontal Situation 1");
	PANEL_clip(-115, -130, 230, 280);
	float cx, cy, fx, fy, tx, ty;
	to_display(hz.C, hz.p, &cx, &cy);
	to_display(hz.F, hz.p, &fx, &fy);
	to_display(hz.T, hz.p, &tx, &ty);
	circle(62, cx, cy, 2.3f * con.nmtomtrs * hz.p);
	line(62, fx, fy, tx, ty);
	mark(hz.H1, hz.has_HACfix1, "1");
	mark(hz.H2, hz.has_HACfix2, "2");
	mark(hz.F, hz.has_finalapp, "3");
	text(tx - 2, ty - 3, "o");
	// The length is bounded at 5 because the identifier is not relied on to end in a zero byte.
	text(tx - 11, ty - 12, std::string(nav.nav_id[4], strnlen(nav.nav_id[4], 5)));
	for (int k = 0; k < 3; k++) {
		float pt[2] = {x3[k], z3[k]}, x, y;
		to_display(pt, hz.p, &x, &y);
		plot_ins_overlay(x, y, 0, 1, 2, 1, 0, 1);
	}
	plot_ins_overlay(0, -115, 0, 0, 2, 1, 0, 1);
	PANEL_clip_end();
	text(-30, -133, "G-Load:");
	float g = flt[0].g_nrml * 10.0f;
	// Clamped before the cast, as converting an out-of-range float to int is undefined. The cast
	// truncates: 1.37 g becomes 13 and reads 1.3.
	int n = std::isfinite(g) ? (int)fltlim(g, -1e6f, 1e6f) : 0;
	std::string s{int_to_chr(n / 10 % 10), '.', int_to_chr(n % 10)};
	text(6, -133, s);
}

// ---------------------------------------------------------------- vertical display

ORB_vert_state vs;
// Page of the vertical display, read by TAEM_disX(); it must be set before any plot coordinate is
// worked out.
int EFIS_mode = 0;
// 999 matches no page, so the first trail() call fills the whole trail.
int old_mode = 999;
float last_time = 0.0f;
int orb_index = 0;
float x_predictor = 0.0f, o_energy_offset = 0.0f;

const char* const PAGE_BUTTON[7] = {"ET1", "ET2", "ET3", "ET4", "ET5", "VS1", "VS2"};
const char* const PAGE_TITLE[7] = {
    "Entry Trajectory 1: Relative Velocity", "Entry Trajectory 2: Relative Velocity",
    "Entry Trajectory 3: Relative Velocity", "  Entry Trajectory 4: Total Energy   ",
    "  Entry Trajectory 5: Total Energy   ", "   Vertical Situation 1: Altitude    ",
    "   Vertical Situation 2: Altitude    "};

std::string int_text(float v)
{
	char b[32];
	int_to_str(std::isfinite(v) ? (int)fltlim(v, -2e9f, 2e9f) : 0, b, 0);
	return b;
}

// These limits are the edges of the plot frame drawn in update_orb_vert(): -67 + 178 = 111 and -98
// + 196 = 98.
float clampx(float x) { return fltlim(x, -67.0f, 111.0f); }
float clampy(float y) { return fltlim(y, -98.0f, 98.0f); }

void axis_labels(int m)
{
	std::string lo = int_text(nomin_dis[m + 1]) + "nm", hi = int_text(nomin_dis[m]) + "nm";
	text(-64, -3, lo);
	// Right-aligned at 6 units a character: "1100nm" starts at 111 - 36 = 75. The labels below are
	// centred on 22, the frame's middle, with 3 units a character.
	text(111.0f - 6.0f * hi.size(), -3, hi);
	std::string elo, ehi;
	if (m <= 2) {
		elo = int_text(con.fpstokts * nomin_vel[m + 1]) + "kt", ehi = int_text(con.fpstokts * nomin_vel[m]) + "kt";
	} else if (m <= 4) {
		elo = int_text(0.001f * nomin_enr[m + 1]) + "kft", ehi = int_text(0.001f * nomin_enr[m]) + "kft";
	} else {
		elo = int_text(nomin_alt[m + 1]) + "ft", ehi = int_text(nomin_alt[m]) + "ft";
	}
	text(22.0f - 3.0f * elo.size(), -98, elo);
	text(22.0f - 3.0f * ehi.size(), 87, ehi);
}

void trail(int m)
{
	// Old points were plotted on another page's scale, so a page change moves all six to the
	// craft. Setting last_time far back makes the next sample immediate.
	if (m != old_mode) {
		old_mode = m;
		last_time = -999.0f;
		for (int k = 0; k < 6; k++) vs.trail_x[k] = vs.x_orbiter, vs.trail_y[k] = vs.y_orbiter;
	}
	float interval = m <= 2 ? 30.0f : 15.0f;
	if (last_time + interval < mnw.totl_time) {
		last_time = mnw.totl_time;
		orb_index = intlim(orb_index, 0, 5);
		vs.trail_x[orb_index] = vs.x_orbiter, vs.trail_y[orb_index] = vs.y_orbiter;
		// The six points form a ring, each new sample replacing the oldest.
		orb_index = (orb_index + 1) % 6;
	}
	for (int k = 0; k < 6; k++) plot_ins_overlay(clampx(vs.trail_x[k]), clampy(vs.trail_y[k]), 0, 2, 3, 1, 0, 1);
}

// Turns the drift from the nominal line into a sideways mark T seconds ahead. An offset growing by
// 0.1 units in 0.02 s gives 0.1 / 0.02 * 30 = 150 units before smoothing. The mark moves left as
// the offset grows, since above the rising nominal line is also left of it.
void predictor(int m, float energy_ref_pix)
{
	float off = vs.y_orbiter - energy_ref_pix;
	float T = m <= 2 ? 30.0f : 15.0f;
	// Avoids dividing by a zero frame time; the blend share d is then zero too, so the mark holds
	// still.
	float prd = mnw.prd_FM > 0.0f ? mnw.prd_FM : 1.0f;
	float v = (off - o_energy_offset) / prd * T;
	float d = fltlim(0.5f * mnw.prd_FM, 0.0f, 1.0f);
	if (std::isfinite(v)) x_predictor = v * d + x_predictor * (1.0f - d);
	o_energy_offset = off;
	plot_ins_overlay(clampx(vs.x_orbiter - fltlim(x_predictor, -178.0f, 178.0f)), clampy(vs.y_orbiter), 0, 1, 3, 1, 0, 1);
}

void bank_cues()
{
	// Surplus energy asks for more bank: a ratio of 0.97 or less gives 0 degrees, 1.00 gives 30,
	// and 1.05 or more gives 80.
	float roll_amp = fltlim((vs.energy_rat - 0.97f) * 1000.0f, 0.0f, 80.0f);
	float crs = nav.gps_crnt_course_true;
	// Hysteresis around a course of 90: the side changes only above 92 or below 88, so small
	// wanderings do not flip the bank command.
	if (vs.roll_dir == 0 && crs > 92.0f) vs.roll_dir = 2;
	else if (vs.roll_dir == 2 && crs < 88.0f) vs.roll_dir = 0;
	line(50, -60, 80, 20, 80);
	text(-62, 72, "|");
	text(-22, 72, "|");
	text(18, 72, "|");
	text(-48, 65, "delta roll");
	text(-48, 55, "Q:");
	float q = flt[0].Qstatic * con.meptoenp * 10.0f;
	int n = std::isfinite(q) ? (int)fltlim(q, -2e9f, 2e9f) : 0;
	std::string qs{int_to_chr(n / 10000 % 10), int_to_chr(n / 1000 % 10), int_to_chr(n / 100 % 10),
	               int_to_chr(n / 10 % 10), '.', int_to_chr(n % 10)};
	text(-36, 55, qs);
	text(-48, 45, "dest:");
	// Degrees away from 90, at most 90 so that two digits suffice: a course of 97 reads "07" and
	// "right".
	float b = std::isfinite(crs) ? fltmin2(std::fabs(crs - 90.0f), 90.0f) : 0.0f;
	int bn = (int)b;
	text(-18, 45, std::string{int_to_chr(bn / 10 % 10), int_to_chr(bn % 10)});
	text(0, 45, crs > 90.0f ? "right" : "left");
	float roll_ang = vs.roll_dir == 0 ? -roll_amp : roll_amp;
	float del_roll = fltlim(roll_ang - flt[0].phi, -60.0f, 60.0f);
	// Sixty degrees of roll error span 40 units around the middle tick at -20; the extra 3 centres
	// the letter. An error of +30 puts it at -3.
	text(del_roll * 40.0f / 60.0f - 20.0f - 3.0f, 80, "v");
}

void energy_deviation()
{
	line(50, 80, -90, 80, -10);
	text(81, -16, "-hi");
	text(46, -56, "energy -nom");
	text(81, -96, "-lo");
	float e = fltlim(vs.enr_ft - vs.energy_ref, -4000.0f, 8000.0f);
	// Each side has its own scale so both limits reach 40 units from the middle at -50: 8000 *
	// 0.005 and -4000 * 0.01.
	float pix = e < 0.0f ? e * 0.01f : e * 0.005f;
	text(76, pix - 50.0f - 6.0f, ">");
}

void alpha_decel()
{
	vs.alpha_des = ORB_alpha_des(vs.vel_fs);
	vs.decel_des = ORB_decel_des(vs.vel_fs);
	text(-108, 88, "alp dec");
	line(50, -92, -95, -92, 80);
	for (int v = 0; v <= 50; v += 5) {
		std::string n = int_text((float)v);
		text(v < 10 ? -103.0f : -109.0f, v * 3.5f - 95.0f - 6.0f, n + " - " + n);
	}
	// Same scale as the numerals above: 3.5 units per degree or ft/s^2 from -95, so 0..50 fills
	// the line up to 80.
	auto at = [](float v) { return fltlim(v, 0.0f, 50.0f) * 3.5f - 95.0f - 3.0f; };
	// Desired and actual values use the same mark, alpha on the left and deceleration on the
	// right; a pair merges when the craft is on target.
	text(-98, at(vs.alpha_des), ">");
	text(-98, at(flt[0].alpha), ">");
	text(-89, at(vs.decel_des), "<");
	text(-89, at(-flt[0].g_axil * con.g * con.mtrstoft), "<");
}

float fraction(float v, float lo, float hi) { return hi == lo ? 0.5f : (v - lo) / (hi - lo); }

}  // namespace

float TAEM_disX(float dis)
{
	int m = EFIS_mode;
	if (m < 0 || m > 6) return 0.0f;
	float lo = nomin_dis[m + 1], hi = nomin_dis[m];
	float r = hi == lo ? 0.5f : (dis - lo) / (hi - lo);
	// Below the near end the ratio would be negative and its power no number: held there.
	if (!(r >= 0.0f)) r = 0.0f;
	// Exponents below one stretch the near end of the page. The near end maps to -47 and the far
	// end to 91; on pages 0 to 2 a quarter of the span already reaches 138 * 0.5 - 47 = 22.
	float k = m <= 2 ? 0.5f : m <= 4 ? 0.67f : 0.75f;
	return 138.0f * std::pow(r, k) - 47.0f;
}

float ORB_alpha_des(float v)
{
	// The curve reaches about 40.2 at 14000 ft/s, so it meets the constant 40 almost without a
	// step.
	if (v < 14000.0f) return -1.0907e-7f * v * v + 0.0041f * v + 4.177f;
	return 40.0f;
}

float ORB_decel_des(float v)
{
	// The segments join end to end at 20.5, 33, 11, 5.5 and 5, so changing a slope or breakpoint
	// means adjusting its neighbours. At 6500 ft/s the result is 20.5 + 4000 * 0.0015625 = 26.75.
	if (v < 2500.0f) return 20.5f;
	if (v < 10500.0f) return 20.5f + (v - 2500.0f) * 0.0015625f;
	if (v < 15000.0f) return 33.0f;
	if (v < 22000.0f) return 33.0f - (v - 15000.0f) * 0.0031428572f;
	if (v < 25000.0f) return 11.0f - (v - 22000.0f) * 0.0018333333f;
	if (v < 26000.0f) return 5.5f - (v - 25000.0f) * 0.0005f;
	return 5.0f;
}

const ORB_horz_state& ORB_horz() { return hz; }
const ORB_vert_state& ORB_vert() { return vs; }

void ORB_reset_memory()
{
	hz = ORB_horz_state{};
	vs = ORB_vert_state{};
	for (int k = 0; k < 3; k++) x3[k] = z3[k] = 0.0f;
	dis_nm = 0.0f;
	EFIS_mode = 0;
	old_mode = 999;
	last_time = 0.0f;
	orb_index = 0;
	x_predictor = o_energy_offset = 0.0f;
}

void update_orb_prim()
{
	if (!powered()) return;
	for (int i = 0; i < 5; i++) {
		const prim_tape& t = TAPES[i];
		float v = prim_value(i);
		float k = ins_size;
		// Moves the slot origin to the tape so the calls below use tape-relative positions. It
		// must be undone at the end of each pass, or later tapes and instruments would shift.
		mnw.win_x += t.ox * k, mnw.win_y += t.oy * k;
		PANEL_fill(61, 1.0f, -12, -50, 24, 100);
		const float* a = t.a;
		plot_clear_tape(a[0], a[1], a[2], a[3], v, (int)a[4], a[5], (int)a[6], (int)a[7], a[8], (int)a[9],
		                (int)a[10]);
		TEXT_plot_string(t.lx, 60, t.label, 0, 4);
		TEXT_plot_string(t.ux, -64, t.units, 0, 4);
		// Row 0 of the four rows the tape's numerals use: the strip serves both.
		NUM_plot_value(v, -9, 56, t.digits, t.decimals, 0, 4);
		mnw.win_x -= t.ox * k, mnw.win_y -= t.oy * k;
	}
}

void update_orb_horz()
{
	if (!powered()) return;
	target t;
	if (!find_target(&t)) return;
	predictors();
	double x, y, z;
	xdob_xyz_with_latlonel(&x, &y, &z, t.lat, t.lon, t.ele);
	float psr = t.psi * 0.0174532925f;
	// Unit vectors in local x, z: d along the runway direction, n to its right. For 90 degrees
	// true, d is (1, 0), east, and n is (0, 1), south.
	float d[2] = {std::sin(psr), -std::cos(psr)}, n[2] = {std::cos(psr), std::sin(psr)};
	float nm = con.nmtomtrs, L = 0.5f * t.len;
	float rel[2] = {(float)(x - flt[0].dob_x), (float)(z - flt[0].dob_z)};
	for (int k = 0; k < 2; k++) {
		// Works back from the runway's middle: T is half a length before it, F 7 nm before T, and
		// the circle's centre C 2.3 nm left of F. H1 is the circle's far side from F, H2 its point
		// furthest back along the approach.
		hz.T[k] = rel[k] - L * d[k];
		hz.F[k] = hz.T[k] - 7.0f * nm * d[k];
		hz.C[k] = hz.F[k] - 2.3f * nm * n[k];
		hz.H1[k] = hz.C[k] - 2.3f * nm * n[k];
		hz.H2[k] = hz.C[k] - 2.3f * nm * d[k];
	}
	hz.rwy = t.rwy;
	// The scale needs the route points, and drawing needs both the scale and the flags from
	// sequence(), so this order matters.
	hz.p = route_scale();
	sequence();
	draw_horz();
}

void update_orb_vert()
{
	if (!powered()) return;
	float elev;
	if (!target_elevation(&elev)) return;
	vs.alt_ft = (float)(flt[0].dob_y - elev) * con.mtrstoft;
	vs.vel_fs = flt[0].V_msc * con.mtrstoft;
	vs.enr_ft = vs.vel_fs * vs.vel_fs / 64.34f + vs.alt_ft;
	int m = 0;
	// Distances fall along the table, so the last match wins: 500 nm is below 1100 and 591 but not
	// 378, giving page 2. The distance comes from sequence(), so it is only as fresh as the
	// horizontal display's last drawn frame.
	for (int k = 1; k <= 6; k++)
		if (dis_nm < nomin_dis[k]) m = k;
	EFIS_mode = vs.page = m;
	text(-90, 140, PAGE_TITLE[m]);
	for (int k = 0; k < 7; k++) {
		PANEL_fill(k == m ? 50 : 62, 1.0f, -100.0f + 30.0f * k, -112, 21, 10);
		text(-96.0f + 30.0f * k, -113, PAGE_BUTTON[k]);
	}
	frame(62, -67, -98, 178, 196);
	axis_labels(m);
	float xlo = TAEM_disX(nomin_dis[m + 1]), xhi = TAEM_disX(nomin_dis[m]);
	vs.x_orbiter = TAEM_disX(dis_nm);
	float q = m <= 2 ? vs.vel_fs : m <= 4 ? vs.enr_ft : vs.alt_ft;
	float lo = m <= 2 ? nomin_vel[m + 1] : m <= 4 ? nomin_enr[m + 1] : nomin_alt[m + 1];
	float hi = m <= 2 ? nomin_vel[m] : m <= 4 ? nomin_enr[m] : nomin_alt[m];
	float ylo = -78.0f, yhi = 78.0f;
	vs.y_orbiter = 156.0f * fraction(q, lo, hi) - 78.0f;
	line(62, xlo - 20, ylo, xhi - 20, yhi);
	line(50, xlo, ylo, xhi, yhi);
	line(62, xlo + 20, ylo, xhi + 20, yhi);
	// Height of the nominal line at the craft's own x, the reference for the energy comparison and
	// the predictor.
	float ref_pix = xhi == xlo ? 0.5f * (ylo + yhi) : ylo + (vs.x_orbiter - xlo) * (yhi - ylo) / (xhi - xlo);
	// On the altitude pages this still interpolates energy, which energy_deviation() needs; on
	// pages 0 to 2 the reference is a velocity in ft/s.
	float elo = m <= 2 ? nomin_vel[m + 1] : nomin_enr[m + 1], ehi = m <= 2 ? nomin_vel[m] : nomin_enr[m];
	vs.energy_ref = elo + (ref_pix - ylo) / (yhi - ylo) * (ehi - elo);
	vs.energy_rat = (m <= 2 ? vs.vel_fs : vs.enr_ft) / fltmax2(vs.energy_ref, 1.0f);
	if (m <= 4) trail(m);
	bool inside = vs.x_orbiter >= -67.0f && vs.x_orbiter <= 111.0f && vs.y_orbiter >= -98.0f && vs.y_orbiter <= 98.0f;
	// Counts half seconds, so a craft outside the frame blinks at its edge: at 3.2 s the count is
	// 6 and it shows, at 3.7 s it is 7 and it is hidden.
	long long s = (long long)(2.0 * fltlim(mnw.totl_time, -1e9f, 1e9f));
	vs.craft_drawn = inside || s % 2 == 0;
	if (vs.craft_drawn) plot_ins_overlay(clampx(vs.x_orbiter), clampy(vs.y_orbiter), flt[0].the, 0, 3, 1, 1, 1);
	if (m <= 4) {
		predictor(m, ref_pix);
		bank_cues();
		alpha_decel();
	} else {
		energy_deviation();
	}
}
