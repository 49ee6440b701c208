// The legacy flight instruments: airspeed tapes, the glass and mechanical horizons with the
// flight director, the course and glideslope needles, the altimeters and the vertical speed
// indicators.
#include <cmath>

#include "flight/ELEC_bus.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_dial.h"
#include "panel/old_flight.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_text.h"

namespace {

// Draws the flight instruments, each routine choosing its face from ins_type and reading flt[0],
// nav and veh[0]. Glass faces go blank without panel power or on the display failure, while
// mechanical ones keep drawing. Readings mostly pass through finite_or, so a bad number shows as
// zero. The director bars and the warning flag are filtered from frame to frame in file-level
// state that OLD_flight_reset clears. Within a face the order of drawing is the order of layers,
// and knobs are read last, so a turn shows on the next draw.
constexpr float kTex = 1.0f / 512.0f;

// Filtered director commands and the warning flag's angle, carried from frame to frame.
float phi_fd, the_fd, angle;
// The altimeter's shown altitude and needle angles, rewritten on every needle call.
float n_alt, n_ang[3];

// Rounds halves away from zero, -2.5 to -3, adding in double so the sum is not itself rounded up.
float round_out(float v) { return (float)std::trunc(v < 0 ? (double)v - 0.5 : (double)v + 0.5); }
float finite_or(float v, float other) { return std::isfinite(v) ? v : other; }

int efis_failed() { return flt[0].fail_stat[7] == 6; }

// A textured quad centred on (x, y) with half sizes (hx, hy), texture centre (s, t) and half
// extents (ds, dt) in texels, turned clockwise by turn degrees about the slot origin.
void sprite(int tex, int col, float x, float y, float hx, float hy, float s, float t, float ds, float dt, float turn)
{
	// Corners go from lower left clockwise, and the texture rows grow with y, so the picture
	// stands upright before the turn.
	float X[4] = {x - hx, x - hx, x + hx, x + hx}, Y[4] = {y - hy, y + hy, y + hy, y - hy};
	float S[4] = {(s - ds) * kTex, (s - ds) * kTex, (s + ds) * kTex, (s + ds) * kTex};
	float T[4] = {(t - dt) * kTex, (t + dt) * kTex, (t + dt) * kTex, (t - dt) * kTex};
	OLD_quad(tex, col, 1.0f, X, Y, S, T, 0, 0, turn);
}

// The receiver entry of a course kind: the selector's 2 is the GPS entry; -1 when the selector
// lies outside 0..2.
int selected_entry()
{
	// The choices 0, 1 and 2 become entries 0, 1 and 4. Callers must test for -1 before indexing.
	if (nav.HSIsel < 0 || nav.HSIsel > 2) return -1;
	return nav.HSIsel == 2 ? 4 : nav.HSIsel;
}

}  // namespace

// Needs both the avionics switch and bus voltage; the mechanical horizon's flag looks at the
// voltage alone.
int OLD_panel_powered() { return stg.avionics != 0 && tot_volt_avail() > 0.1f; }

void OLD_flight_reset()
{
	phi_fd = the_fd = angle = 0.0f;
	n_alt = 0.0f;
	n_ang[0] = n_ang[1] = n_ang[2] = 0.0f;
}

// Read access to the filtered commands; it does not advance the filter.
void OLD_flite_dir_state(float* p, float* t) { *p = phi_fd, *t = the_fd; }

// ---------------------------------------------------------------- airspeed

void OLD_update_airspeed()
{
	int k = ins_type;
	float v = flt[0].v_ind_kts;
	if (k == 87) return OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, v, 2, 10, 2, 1, 0, 110);
	if (k == 88) return OLD_plot_clear_tape(0, 1, -13, 10, 0, 60, -999, flt[0].Mach, 0.1f, 1, 50, 1, 0, 110);
	// The remaining kinds are dial faces, passed on as a panel gauge at no offset for engine 0.
	if (k != 170) return OLD_update_eng_asi(k, 0, 0, 0, 0);
	if (!OLD_panel_powered() || efis_failed()) return;
	OLD_plot_clear_tape(43, -1, -12, 11, 0, 62, 10, v, 5, 10, 2, 1, 0, 110);
	const veh_struct& a = veh[0];
	const float speeds[4] = {a.Vso_kts, a.Vs_kts, a.Vno_kts, a.Vne_kts};
	const int colours[4] = {43, 44, 52, 51};
	for (int i = 0; i < 4; i++) {
		// Two units per knot, the tape's own rate: at 100 knots a limit of 130 sits at 60 and is
		// just drawn, while 131 falls outside. A speed that is not a number fails both comparisons
		// and leaves no mark.
		float y = (speeds[i] - v) * 2;
		if (y >= -60 && y <= 60) OLD_fill(colours[i], 1, 9, y + 3, 4, 5);
	}
	float s = ins_size;
	// Held within 0..999 to fit the three digits.
	OLD_number(44, -13 * s, -4 * s, fltlim(finite_or(v, 0), 0, 999), 3, 0, 0, 110);
}

// ---------------------------------------------------------------- director

void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust)
{
	const veh_struct& v = veh[0];
	float s = ins_size;
	// Picks the attitude set the command is measured against; it has to be the one the horizon
	// behind it shows, or the cue would not line up.
	int g = vac_ele != 0;
	int outside = net.getting_FD != 0;
	float roll = 0, pitch = 0;
	// The roll command counts when the director is on with a lateral mode engaged, or when it
	// comes from outside. Otherwise the target stays 0 and the cue drifts back to the centre. The
	// pitch command below follows the same pattern.
	if ((nav.mode_fdir > 0 && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || outside)
		roll = fltlim(nav.fd_roll - flt[0].phi_ind[g], -45, 45);
	if ((nav.mode_fdir > 0 && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || outside)
		pitch = fltlim(nav.fd_ptch - flt[0].the_ind[g], -20, 20);
	// With the director off, the single cue is given a large upward target, so the filter slides
	// it away from the centre instead of making it vanish at once.
	if (nav.mode_fdir == 0 && v.has_SC_fd) pitch += 44 * s;
	// The share of the new command taken in per frame. With k = 0.1, a step from 0 to 10 shows 1.0
	// after one frame and 1.9 after two.
	float k = 2 * mnw.prd_FM;
	// A command that is not a number leaves the bars where they are.
	if (roll == roll && std::isfinite(k)) phi_fd = k * roll + (1 - k) * phi_fd;
	if (pitch == pitch && std::isfinite(k)) the_fd = k * pitch + (1 - k) * the_fd;
	int col = glass ? 43 : 0;
	float xl, xr, yb, yc, yt;
	if (v.has_SC_fd) {
		// fb, fc and ft are the bottom, pivot and top texture rows of the cue. The quad reaches b
		// below and t above the pivot, so the turn about (0, lift) passes through row fc.
		float fb = glass ? 181 : 212, fc = glass ? 190 : 222, ft = glass ? 191 : 223;
		float w = (156 - 80) * 0.5f * s, t = (ft - fc) * s, b = (fc - fb) * s;
		// pitch_k is the horizon's own rate per degree, so the cue moves in step with the picture:
		// 5 degrees at 1.6 lifts it by 8.
		float lift = the_fd * pitch_k;
		float X[4] = {-w, -w, w, w}, Y[4] = {lift - b, lift + t, lift + t, lift - b};
		float S[4] = {80 * kTex, 80 * kTex, 156 * kTex, 156 * kTex}, T[4] = {fb * kTex, ft * kTex, ft * kTex, fb * kTex};
		OLD_quad(lin_tex(), col, 1.0f, X, Y, S, T, 0, lift, phi_fd);
		// From here the variables describe the fixed aircraft symbol, drawn at the end for both
		// director types.
		xl = 80, xr = 156, yb = glass ? 169 : 200, yc = glass ? 179 : 210, yt = glass ? 180 : 211;
	} else {
		xl = 0, xr = 77, yb = glass ? 169 : 193, yc = glass ? 180 : 222, yt = glass ? 185 : 224;
	}
	if (v.has_DC_fd) {
		// The dual cue splits the command: one bar moves sideways with roll, the other, turned by
		// 90, up and down with pitch.
		OLD_plot_INS_needle(phi_fd, -34, 0, 48);
		OLD_plot_INS_needle(-34, the_fd, 90, 48);
	}
	float w = (xr - xl) * 0.5f * s, t = (yt - yc) * s, b = (yc - yb) * s;
	// The symbol does not turn or follow the command; ah_adjust alone shifts it up or down.
	// Drawing it last keeps it above the cue.
	float X[4] = {-w, -w, w, w}, Y[4] = {-b + ah_adjust, t + ah_adjust, t + ah_adjust, -b + ah_adjust};
	float S[4] = {xl * kTex, xl * kTex, xr * kTex, xr * kTex}, T[4] = {yb * kTex, yt * kTex, yt * kTex, yb * kTex};
	OLD_quad(lin_tex(), col, 1.0f, X, Y, S, T, 0, 0, 0);
}

// ---------------------------------------------------------------- horizons

static void glass_horizon(int k, float the, float phi)
{
	// Layers the pitch picture, the bank picture, the cue and the surround inside a clip. Pitch
	// scrolls the texture by 1.6 texels per degree, so 10 degrees up moves its centre from 384 to
	// 400.
	float s = ins_size;
	OLD_clip(-64 * s, -64 * s, 128 * s, 128 * s);
	// The pictures turn counter-clockwise with the bank: the kit turns clockwise.
	sprite(lin_tex(), 43, 0, 0, 64 * s, 64 * s, 448, 384 + fltlim(the, -90, 90) * 1.6f, 64, 64, -phi);
	sprite(lin_tex(), 43, 0, 0, 64 * s, 64 * s, 192, 448, 64, 64, -phi);
	if (k == 484) {
		// The selector indexes the receiver arrays as it stands, only within them.
		int w = nav.HSIsel;
		if (w >= 0 && w < 6) {
			// Each dot of deviation is 10.2 units, so two dots shift a line by 20.4. The vertical
			// one is negated, which puts the line below the centre for a positive deviation.
			float h = finite_or(nav.hdef_dots[w], 0) * 10.2f, g = -finite_or(nav.vdef_dots[w], 0) * 10.2f;
			OLD_line(60, 1, h, -35, h, 35);
			OLD_line(60, 1, -35, g, 35, g);
		}
	} else {
		OLD_update_flite_dir(1, 1, 1.6f, 0);
	}
	sprite(near_tex(), 43, 0, 0, 64 * s, 64 * s, 406, 449, 64, 64, 0);
	// Must match the clip opened above, and comes before the slip handle, which lies at -75,
	// outside the 64-unit clip.
	OLD_clip_end();
	if (k >= 91 && k <= 93) OLD_plot_INS_handle(-finite_or(flt[0].slip_ind_deg, 0) * s, -75 * s, 0);
}

static void mechanical_horizon(int k, int g, float the, float phi)
{
	float s = ins_size;
	// Moves the origin for everything drawn below, knob included; it is not moved back here.
	mnw.win_x -= 2, mnw.win_y += 2;
	float tc = 384 + fltlim(the, -90, 90) * 0.9f;
	const float a = 32, b = 64;
	int tex = lin_tex();
	// The octagon as its middle band and two side trapezoids, each a quad of the same mapping.
	auto part = [&](const float px[4], const float py[4]) {
		float X[4], Y[4], S[4], T[4];
		for (int i = 0; i < 4; i++) {
			X[i] = px[i] * s, Y[i] = py[i] * s;
			// The texel follows the unscaled corner, so the three parts sample one continuous
			// picture and meet without a seam at any size.
			S[i] = (320 + px[i]) * kTex, T[i] = (tc + py[i]) * kTex;
		}
		OLD_quad(tex, 0, 1.0f, X, Y, S, T, 0, 0, -phi);
	};
	// The bands meet at x = -32 and 32; the side pieces narrow from a height of 128 there to 64 at
	// the outer edge.
	const float mx[4] = {-a, -a, a, a}, my[4] = {-b, b, b, -b};
	const float rx[4] = {a, a, b, b}, ry[4] = {-b, b, a, -a};
	const float lx[4] = {-b, -b, -a, -a}, ly[4] = {-a, a, b, -b};
	part(lx, ly), part(mx, my), part(rx, ry);
	sprite(tex, 0, 0, 0, 64 * s, 64 * s, 64, 448, 64, 64, -phi);
	// The bottom of this overlay is cut: it starts at -54 instead of -64, and the matching texture
	// start is 10/128 = 0.078125, so the picture is not squeezed.
	float X[4] = {-64 * s, -64 * s, 64 * s, 64 * s}, Y[4] = {-54 * s, 64 * s, 64 * s, -54 * s};
	float S[4] = {0, 0, 1, 1}, T[4] = {0.078125f, 1, 1, 0.078125f};
	OLD_quad(474, 15, 1.0f, X, Y, S, T, 0, 0, 0);
	if (k == 460) {
		float target = 20;
		// The flag heads for -45 when the gyro has enough force and at least one inverter is on,
		// unfailed and supplied; in any other case it heads for 20.
		if (flt[0].gyro_force[g] >= 0.25f) {
			int fed = tot_volt_avail() > 0.1f && ((stg.inverter[0] && flt[0].fail_stat[50] != 6) ||
			                                      (stg.inverter[1] && flt[0].fail_stat[51] != 6));
			target = fed ? -45 : 20;
		}
		float p = mnw.prd_FM;
		// Moves the flag by a share p of the remaining distance: from 20 towards -45 with p = 0.1
		// it reaches 13.5 after one frame.
		if (std::isfinite(p)) angle = angle * (1 - p) + target * p;
		// Without this an angle that is not a number would stay so, because each new value is
		// built from the last.
		if (!std::isfinite(angle)) angle = target;
		OLD_clip(-84 * s + 5, -81 * s + 5, 168 * s - 10, 162 * s - 10);
		OLD_plot_INS_needle(-60, -40, angle, 60);
		OLD_clip_end();
	}
	if (!std::isfinite(nav.ah_adjust)) nav.ah_adjust = 0;  // a setting that is no number starts level
	OLD_update_flite_dir(0, g, 0.9f, nav.ah_adjust);
	// The bezel goes over the turning parts and hides their edges, so it follows them.
	sprite(near_tex(), 0, 0, 0, 84 * s, 81 * s, 254, 430, 84, 81, 0);
	float step = OLD_knob_step(40, -60, 60, -40, 50, -50, 1, 10);
	// The adjustment is held within -5..5, and a sum that is not a number returns to 0.
	nav.ah_adjust = fltlim(finite_or(nav.ah_adjust + step, 0), -5, 5);
}

void OLD_update_arthoriz()
{
	int k = ins_type;
	int glass = (k >= 91 && k <= 93) || k == 166 || k == 188 || k == 484;
	if (!glass && k != 90 && k != 448 && k != 460) return;
	// Kind 90 reads attitude set 0, the others set 1. The same index reaches the director and the
	// gyro force test.
	int g = k == 90 ? 0 : 1;
	float the = finite_or(flt[0].the_ind[g], 0), phi = finite_or(flt[0].phi_ind[g], 0);
	if (!glass) return mechanical_horizon(k, g, the, phi);
	if (efis_failed() || !OLD_panel_powered()) return;
	glass_horizon(k, the, phi);
}

// ---------------------------------------------------------------- course and glideslope

void OLD_update_loc_gls(float psi_mag)
{
	int k = ins_type;
	float s = ins_size;
	// fixed names a receiver for kinds tied to one; -1 leaves the choice to the selector.
	int glass, fixed = -1;
	// r is the distance of the glideslope pointers from the centre, already scaled, so needle
	// calls further down divide it by s again.
	float r = 60 * s;
	if (k >= 110 && k <= 112) glass = 0, fixed = 0;
	else if (k >= 113 && k <= 115) glass = 0, fixed = 1;
	else if (k >= 116 && k <= 118) glass = 0;
	else if ((k >= 119 && k <= 121) || k == 168 || k == 169 || k == 188 || k == 191) glass = 1;
	else if (k == 173 || k == 174) glass = 1, r = 0;
	else if ((k >= 185 && k <= 187) || (k >= 371 && k <= 373)) glass = 1, r = 80 * s;
	else {
		__MACIBM_alert(0, "Bad OLD_update_loc_gls ins_type!", "", "", "", 17, "OLD_panel", 2100);
		return;
	}
	int w = fixed >= 0 ? fixed : selected_entry();
	int powered = OLD_panel_powered();
	// A selector outside its three receivers blanks the glass needles and centres the others.
	if (glass && (w < 0 || efis_failed() || !powered)) return;
	int centred = w < 0 || !powered;
	// Gives the array reads below a valid index; centred keeps deviations and flags at zero.
	if (w < 0) w = 0;
	// Two dots move the course bar 22 units on glass and 16 on a mechanical face.
	float hdef = centred ? 0 : finite_or(nav.hdef_dots[w], 0) * (glass ? 11.0f : 8.0f);
	float vdef = centred ? 0 : -finite_or(nav.vdef_dots[w], 0) * 17.0f;
	if (k == 173) {
		OLD_plot_INS_handle(0, 0, 0);
		return OLD_plot_INS_needle(hdef, 0, 0, 50);
	}
	if (k == 174) {
		OLD_plot_INS_handle(0, 0, 0);
		return OLD_plot_INS_needle(0, vdef, 0, 26);
	}
	if (glass) {
		if (k == 168) return;
		int keep = ins_type;
		// The handle picture is chosen by ins_type, so the kind is borrowed as 174 for the two
		// glideslope scales and then restored.
		ins_type = 174;
		OLD_plot_INS_handle(-r, 0, 0);
		OLD_plot_INS_handle(r, 0, 0);
		ins_type = keep;
	}
	// Heading minus selected course is the turn of the whole course group. The deviation is laid
	// out along the turned axis: at a = 90 it moves the bar along y instead of x.
	float a = finite_or(psi_mag - nav.OBS_mag[w], 0);
	float c = std::cos(a * (float)M_PI / 180.0f), n = std::sin(a * (float)M_PI / 180.0f);
	OLD_plot_INS_needle(0, 0, -a, glass ? 30 : 29);
	OLD_plot_INS_needle(hdef * c, hdef * n, -a, glass ? 32 : 31);
	int ntf = centred ? 0 : nav.ntf[w];
	// The flag sits at (15, 15) in the turned frame for 1 and at (15, -15), rotated by half a
	// turn, for 2. With 0 neither is drawn.
	if (ntf == 1) OLD_plot_INS_needle(15 * c - 15 * n, 15 * n + 15 * c, -a, glass ? 24 : 23);
	if (ntf == 2) OLD_plot_INS_needle(15 * c + 15 * n, 15 * n - 15 * c, 180 - a, glass ? 24 : 23);
	if (nav.nav_type[w] == 4) {
		// For receiver type 4, a flag state of 0 replaces the pointers with another pair of
		// sprites at the centre height, so a lost signal does not look like being on the
		// glideslope.
		if (ntf == 0) {
			OLD_plot_INS_needle(-r / s, 0, 0, glass ? 34 : 33);
			OLD_plot_INS_needle(r / s, 0, 0, glass ? 34 : 33);
		} else {
			OLD_plot_INS_needle(-r / s, vdef, 0, glass ? 26 : 25);
			OLD_plot_INS_needle(r / s, vdef, 0, glass ? 28 : 27);
		}
	}
}

// ---------------------------------------------------------------- altimeters

void OLD_update_altitude()
{
	int k = ins_type;
	float s = ins_size;
	float h = finite_or(flt[0].h_ind_ft, 0);
	if ((k >= 94 && k <= 99) || k == 420) {
		n_alt = h;
		OLD_alt_needles(h, n_ang);
		float baro = finite_or(nav.baro_setting_HG, 0);
		if (k >= 97 && k <= 99) {  // the cabin altimeter 420 has the simple kinds' one window
			// The drums show tens of feet, with a fixed zero beside them: 12340 feet is handed
			// over as 1234 and 0.
			OLD_plot_solid_tape_group(-17, 19, 0.1f * h, 4);
			OLD_plot_solid_tape_group(11, 19, 0, 1);
			// The same setting appears in both units: 29.92 reads 1013 in one window and 2992 in
			// the other.
			OLD_plot_solid_tape_group(-36, -24, baro * con.hg_tomil, 4);
			OLD_plot_solid_tape_group(5, -24, baro * 100, 4);
		} else {
			OLD_plot_solid_tape_group(-12, -26, con.metric_press ? baro * con.hg_tomil : baro * 100, 4);
		}
		// Needles are layered from the slowest to the 100-ft one, which therefore ends up on top.
		if (k == 95 || k == 96) OLD_plot_INS_needle(0, 0, n_ang[2], 5);
		if (k <= 96 || k == 420) OLD_plot_INS_needle(0, 0, n_ang[1], 4);
		if (k <= 96) OLD_plot_INS_needle(0, 0, n_ang[0], 3);
		if (k == 97) OLD_plot_INS_needle(0, 0, n_ang[0], 6);
		if (k == 98) OLD_plot_INS_needle(0, 0, n_ang[0], 8);
		if (k == 99) OLD_plot_INS_needle(0, 0, n_ang[0], 7);
		if (k == 420) return;
		float step = 0;
		// These two kinds have a second knob on the right; both knobs change the one setting.
		if (k == 98 || k == 99) {
			float st = OLD_knob_step(40, -65, 60, -45, 50, -55, 0.01f, 0.1f);
			nav.baro_setting_HG = fltlim(finite_or(nav.baro_setting_HG + st, 0), 0, 35);
		}
		step = OLD_knob_step(-57, -65, -37, -45, -47, -55, 0.01f, 0.1f);
		nav.baro_setting_HG = fltlim(finite_or(nav.baro_setting_HG + step, 0), 0, 35);
		return;
	}
	if (k != 100 && k != 171) return;
	if (k == 171 && (!OLD_panel_powered() || efis_failed())) return;
	// Height above ground turned into the ground strip's offset at 0.1 unit per foot: at 300 feet
	// the strip lies 30 below the centre, and beyond the window it is left out.
	float g = -finite_or(flt[0].y_agl_mtr, 0) * con.mtrstoft * 0.1f;
	if (k == 100) {
		OLD_plot_clear_tape(0, 1, -10, -14, 0, 58, -999, h / 100, 1, 5, 10, 1, 0, 110);
		if (g >= -56 && g <= 56) OLD_fill(1, 1.0f, -8, g - 3, 4, 5);
		return;
	}
	OLD_plot_clear_tape(43, -1, -11, -18, 0, 62, 10, h / 100, 1, 5, 10, 1, 0, 110);
	if (g >= -60 && g <= 60) OLD_fill(51, 1.0f, -21, g - 3, 4, 5);
	// The altitude with its sign cell: below sea level it reads as such, not as its magnitude.
	OLD_number(44, -11 * s, -4 * s, 10 * round_out(fltlim(h, -1.0e8f, 1.0e8f) / 10), 5, 0, 1, 110);
	OLD_number(53, -11 * s, -72 * s, nav.baro_setting_HG, 4, 2, 0, 110);
}

// ---------------------------------------------------------------- vertical speed

void OLD_update_VVI()
{
	int k = ins_type;
	float v = finite_or(flt[0].vvi_ind_fpm, 0);
	if (k == 440) return OLD_update_eng_asi(440, 0, 0, 0, 0);
	if (k == 130) return OLD_plot_clear_tape(0, 1, -13, 9, 0, 58, -999, v / 100, 1, 10, 5, 2, 0, 110);
	if (k == 181) {
		if (!OLD_panel_powered() || efis_failed()) return;
		return OLD_number(43, -12, -4, v, 4, 0, 1, 110);
	}
	// Selects the needle sprite for the face. A kind with no needle leaves quietly, without an
	// alert.
	int needle = k >= 122 && k <= 123 ? 11 : (k >= 124 && k <= 126) || k == 421 ? 13 : k >= 127 && k <= 129 ? 14 : k == 172 ? 15 : -1;
	if (needle < 0) return;
	if (k == 172 && (!OLD_panel_powered() || efis_failed())) return;
	// Level flight gives 0 - 90 = -90, a quarter turn anticlockwise; kind 172 also has its pivot
	// 17 units to the right.
	OLD_plot_INS_needle(k == 172 ? 17.0f : 0.0f, 0, OLD_vvi_angle(k, v) - 90, needle);
}
