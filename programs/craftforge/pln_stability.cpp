// Craftforge's vectoring and stability windows. Every field is drawn on veh[0] by a widget that
// holds it within its range in every frame it is shown.
#include "programs/craftforge/pln_stability.h"

#include <climits>
#include <cmath>

#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/craftforge/PLN_MAIN.h"

// Draws two windows on veh[0] and lets their widgets write straight into its fields.
// CF_rotor_stability_window picks the window by number, and cs.astbW_tab then picks one of two
// tabs in the stability window. The artificial stability tab prints its summary, draws its rows
// and last pushes the high-speed bands above the low-speed ones, an order that the results depend
// on. The autopilot tab works from tables of ott_field entries, which tie a field of veh_struct to
// its format, range and label. CF_stability_line reads veh[0] itself, so the summary text can be
// had without drawing.
static craftforge::stg_struct& cs = craftforge::stg;

// The index goes into stl.text unchecked, so callers must pass one that the table holds.
static string T(int i) { return stl.text[i]; }

// ---------------------------------------------------------------- vectoring (902)

static void CF_vectoring()
{
	veh_struct& v = veh[0];
	// Rows written with t keep their distance from the window's top, while the rows with plain
	// numbers keep theirs from the bottom.
	const float t = mnw.win_dy - 28.0f;
	float xn = 0, yn = 0;
	// Each call leaves in yn the height at which the next box starts, so the order of the calls
	// builds the stack. The second column restarts at 10.
	BTN_subwin(0, 13, 10, 10, 420, 100, T(453), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, 420, 190, T(452), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, 420, 190, T(451), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, -1, -1, T(450), &xn, &yn);
	BTN_subwin(0, 13, 440, 10, -1, 150, T(456), &xn, &yn);
	BTN_subwin(0, 13, 440, yn, -1, 340, T(455), &xn, &yn);

	// Vectoring strip.
	BTN_bool(30, t - 35, &v.vect_EQ, T(248), 0);
	BTN_bool(30, t - 60, &v.auto_rpm_with_tvec, T(265), 0);
	BTN_bool(30, t - 85, &v.hide_prop_at_90_vect, T(342), 0);
	BTN_flt(560, t - 40, &v.vect_min_nace, 3, 1, 1,
	        "vector minimum and maximum angles that the nacelle (vector arm) tilts");
	BTN_flt(630, t - 40, &v.vect_max_nace, 4, 1, 1, "|(deg)");
	BTN_flt(560, t - 100, &v.vect_min_disc, 3, 1, 1,
	        "vector minimum and maximum angles that the thrust vector itself tilts");
	BTN_flt(630, t - 100, &v.vect_max_disc, 4, 1, 1, "|(deg)");
	BTN_flt(900, t - 40, &v.vectarmZ, 3, 1, 1, T(249));
	BTN_flt(900, t - 100, &v.vectarmY, 3, 1, 1, T(341));
	BTN_flt(900, t - 160, &v.vect_rate, 2, 0, 0, T(508));

	// Rotor control: cyclic deflection and disc tilt without cyclic exclude each other.
	if (BTN_flt(170, 465, &v.cyclic_def_elev, 3, 1, 0, T(250)) |
	    BTN_flt(170, 425, &v.cyclic_def_ailn, 3, 1, 0, T(251)))
		v.disc_tilt_elev = v.disc_tilt_ailn = 0.0f;
	// Both disc tilt labels end with this text, so it is built once and appended to each.
	const string warn = " { NO AIRCRAFT IS EVER KNOWN TO HAVE SUCESSFULLY USED THIS TECHNIQUE BEFORE! THE FORCES "
	                    "REQUIRED ARE HUGE, AND THERE IS NO COMPENSATION FOR THE ADVANCING BLADE CREATING TOO "
	                    "MUCH LIFT! THIS IS HERE FOR EDUCATIONAL PURPOSES ONLY, AND IS NOT RECOMENDED FOR DESIGN!";
	// The single | is deliberate: with || a nonzero result from the first field would skip the
	// call that draws the second one for that frame. A nonzero result from either field zeroes
	// both cyclic deflections, the mirror of the block above.
	if (BTN_flt(170, 375, &v.disc_tilt_elev, 3, 1, 0, "PITCH then ROLL disc tilt WITHOUT cyclic input " + warn) |
	    BTN_flt(230, 375, &v.disc_tilt_ailn, 3, 1, 0, "|(deg, manually applied to the rotate the disc)" + warn))
		v.cyclic_def_elev = v.cyclic_def_ailn = 0.0f;
	BTN_flt(355, 465, &v.flap_arm, 3, 1, 0, T(252));
	BTN_flt(355, 425, &v.delta3, 3, 1, 0, T(253));

	// Reaction controls: moments, then forces.
	BTN_flt(150, 270, &v.puff_LMN[1], 7, 0, 0, T(254));
	// The rows do not follow the arrays: from the top they show puff_LMN 1, 0, 2 and puff_xyz 2,
	// 0, 1. Keep index and label together when moving a row.
	BTN_flt(150, 220, &v.puff_LMN[0], 7, 0, 0, T(255));
	BTN_flt(150, 170, &v.puff_LMN[2], 7, 0, 0, T(256));
	BTN_flt(345, 270, &v.puff_xyz[2], 6, 0, 0, T(257));
	BTN_flt(345, 220, &v.puff_xyz[0], 6, 0, 0, T(258));
	BTN_flt(345, 170, &v.puff_xyz[1], 6, 0, 0, T(259));

	BTN_flt(230, 55, &v.stab_delinc_to_Vne, 3, 1, 1, T(260));

	// Rotor mixing and trim.
	BTN_flt(700, 460, &v.tail_with_coll, 3, 1, 0, T(261));
	BTN_flt(700, 410, &v.diff_coll_with_roll, 3, 1, 0, T(262));
	BTN_flt(700, 360, &v.diff_coll_with_hdng, 3, 1, 0, T(263));
	BTN_flt(700, 310, &v.diff_coll_with_ptch, 3, 1, 0, T(330));
	BTN_flt(700, 260, &v.diff_cycl_with_hdng_lon, 3, 1, 0, T(264));
	BTN_flt(700, 210, &v.diff_cycl_with_hdng_lat, 3, 1, 0, T(331));
	BTN_flt(700, 115, &v.rotor_trim_max_fwd, 3, 1, 1, T(266));
	BTN_flt(700, 55, &v.rotor_trim_max_aft, 3, 1, 1, T(267));
}

// ---------------------------------------------------------------- stability (905)

int CF_summary_number(float value)
{
	// A stored value may lie anywhere (a crafted file): cut only what an int holds.
	if (!(value == value)) return 0;
	// The limits are compared as double because a float cannot hold INT_MAX exactly, and
	// converting an out-of-range value to int is undefined. So 1e12 gives INT_MAX, infinities end
	// at the limits, and -3.7 gives -3.
	const double d = std::trunc((double)value);
	if (d >= (double)INT_MAX) return INT_MAX;
	if (d <= (double)INT_MIN) return INT_MIN;
	return (int)d;
}

// Gains arrive here already multiplied by 100, so a gain of 0.0125 becomes 1.25 and is written as
// 1.
static string num(float value) { return std::to_string(CF_summary_number(value)); }

// Joins fixed text pieces with the stored numbers. A line other than 0 or 1 gets the G sentence,
// so no index fails.
string CF_stability_line(int line)
{
	const veh_struct& v = veh[0];
	if (line == 0)
		return T(531) + num(v.ASlo_the_V) + " " + T(559) + num(v.ASlo_max_thedot) + " " + T(560) +
		       num(100.0f * v.ASlo_thedot_k) + " " + T(561);
	if (line == 1)
		return T(562) + num(v.AShi_the_V) + " " + T(563) + num(v.AShi_max_alpha) + " " + T(564) +
		       num(100.0f * v.AShi_alpha_k) + " " + T(565) + num(100.0f * v.AShi_alphadot_k) + " " + T(566);
	// The G sentence takes its speed from AShi_the_V, the same field as the angle of attack
	// sentence, since the two limits share one speed band.
	return T(567) + num(v.AShi_the_V) + " " + T(568) + num(v.AShi_max_G) + " " + T(569) + num(100.0f * v.AShi_G_k) +
	       " " + T(570) + num(100.0f * v.AShi_Gdot_k) + " " + T(571);
}

// Columns of the stability rows: the limit, the gain, the rate gain and the speed band.
static const float col_x[4] = {200, 420, 640, 880};

// Draws one row of up to four fields. A null k or speed leaves its column empty without shifting
// the others, and its text number is then not looked up. The pointers max and kdot are used
// unchecked and must not be null.
static void CF_stability_row(float y, float* max, int d, int e, int max_text, float* k, int k_text, float* kdot,
                             int kdot_text, float* speed, int speed_text)
{
	// d and e format the limit alone; the gains and the speed have fixed formats, so they line up
	// from row to row.
	BTN_flt(col_x[0], y, max, d, e, 0, T(max_text));
	if (k) BTN_flt(col_x[1], y, k, 5, 4, 0, T(k_text));
	BTN_flt(col_x[2], y, kdot, 5, 4, 0, T(kdot_text));
	if (speed) BTN_flt(col_x[3], y, speed, 4, 0, 0, T(speed_text));
}

static void CF_stability_system()
{
	veh_struct& v = veh[0];
	const float t = mnw.win_dy - 28.0f - 34.0f;
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, -1, 190, "", &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, 220, T(459), &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, -1, T(458), &xn, &yn);
	// The summary first: it shows the values as they stood before this frame's changes.
	BTN_frame2(15, 20, 20, mnw.win_dx - 40, 170, "");
	// One height for each of the three lines that CF_stability_line makes; the loop below uses the
	// same index for both.
	const float line_y[3] = {170, 130, 80};
	for (int l = 0; l < 3; l++) OGL_string(40, 30, line_y[l], CF_stability_line(l), 652, 100);

	BTN_bool(30, t - 30, &v.lo_speed_is_position,
	         "|low-speed artificial stability tracks pitch and roll, not pitch and roll rates { If you check "
	         "this box, the artificial stability system will command a pitch and roll with joystick input, not "
	         "a pitch and roll RATE. In the case that you are tracking pitch and roll, not pitch and roll RATE, "
	         "simply center your joystick to level the craft! This is an easier system to fly in the aircraft.",
	         0);
	// Read after the checkbox is drawn, so a change made there already picks the matching rows in
	// this frame.
	const int pos = v.lo_speed_is_position;
	if (pos) {
		// In this mode the limits are angles and the angle gain is shown as well. The rate gain
		// and the speed are the same fields as in the other branch, so editing them in one mode
		// changes them for both.
		CF_stability_row(t - 75, &v.ASlo_max_the, 3, 0, 387, &v.ASlo_the_k, 389, &v.ASlo_thedot_k, 276, &v.ASlo_the_V, 268);
		CF_stability_row(t - 175, &v.ASlo_max_phi, 3, 0, 388, &v.ASlo_phi_k, 390, &v.ASlo_phidot_k, 278, &v.ASlo_phi_V, 268);
	} else {
		// With rates tracked, the angle gain column stays empty and ASlo_the_k keeps its value for
		// a later switch back.
		CF_stability_row(t - 75, &v.ASlo_max_thedot, 3, 0, 270, nullptr, 0, &v.ASlo_thedot_k, 276, &v.ASlo_the_V, 268);
		CF_stability_row(t - 175, &v.ASlo_max_phidot, 3, 0, 272, nullptr, 0, &v.ASlo_phidot_k, 278, &v.ASlo_phi_V, 268);
	}
	// Heading has a rate row in both modes. Its height of t - 125 puts it between the pitch row at
	// t - 75 and the roll row at t - 175.
	CF_stability_row(t - 125, &v.ASlo_max_psidot, 3, 0, 271, nullptr, 0, &v.ASlo_psidot_k, 277, &v.ASlo_psi_V, 268);

	// No speed field here: the next row edits AShi_the_V, which serves both pitch limits.
	CF_stability_row(390, &v.AShi_max_G, 3, 1, 524, &v.AShi_G_k, 525, &v.AShi_Gdot_k, 354, nullptr, 0);
	CF_stability_row(345, &v.AShi_max_alpha, 3, 0, 273, &v.AShi_alpha_k, 279, &v.AShi_alphadot_k, 281, &v.AShi_the_V, 269);
	CF_stability_row(300, &v.AShi_max_beta, 3, 0, 274, &v.AShi_beta_k, 280, &v.AShi_betadot_k, 282, &v.AShi_psi_V, 269);
	CF_stability_row(255, &v.AShi_max_phidot, 3, 0, 275, nullptr, 0, &v.AShi_phidot_k, 283, &v.AShi_phi_V, 269);

	// Each high-speed band starts at least a knot above the low-speed band of its axis.
	if (v.AShi_the_V < v.ASlo_the_V + 1.0f) v.AShi_the_V = v.ASlo_the_V + 1.0f;
	// The low-speed band wins: with ASlo_psi_V at 80 and AShi_psi_V at 60, the latter becomes 81.
	// This runs after the rows so that it corrects edits made in this frame; the summary, drawn
	// earlier, shows the result in the next one.
	if (v.AShi_psi_V < v.ASlo_psi_V + 1.0f) v.AShi_psi_V = v.ASlo_psi_V + 1.0f;
	if (v.AShi_phi_V < v.ASlo_phi_V + 1.0f) v.AShi_phi_V = v.ASlo_phi_V + 1.0f;
}

// One autopilot constant as table data. The member pointer is not bound to an aircraft until
// CF_ott applies it to veh[0].
struct ott_field {
	float veh_struct::*f;
	int digits, decimals;
	float lo, hi;  // hi 0: the digits' own range
	const char* label;
};

// The first two entries have hi 0, so their lo is ignored and the digits set the range. The last
// is held from 1 to 999, which keeps zero out of a full-deflection error.
static const ott_field ott_speed[3] = {
    {&veh_struct::ott_asi_ratio, 3, 2, 0, 0,
     "throttle control to apply per second|(ratio, where 1.0 applies full authority per second... smaller "
     "numbers apply throttle slower)"},
    {&veh_struct::ott_asi_sec_into_future, 3, 0, 0, 0,
     "speed prediction|(how far in advance to predict the speed to start adjusting the throttle, seconds)"},
    {&veh_struct::ott_asi_kts_off_for_full_def, 3, 0, 1, 999,
     "speed error for full throttle|(how many knots off speed you have to be to apply full throttle "
     "difference, knots)"}};
static const ott_field ott_roll[4] = {
    {&veh_struct::ott_phi_ratio, 3, 2, 0, 0, "roll authority to Volarin default|(ratio)"},
    {&veh_struct::ott_phi_sec_into_future, 3, 0, 0, 0,
     "roll prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_struct::ott_phi_sec_to_tune, 3, 0, 1, 999, "roll tune-time|(how long to take to apply fine-tuning, seconds)"},
    {&veh_struct::ott_phi_deg_off_for_full_def, 3, 0, 1, 999,
     "roll error for full aileron|(how much error will result in full deflection, degrees)"}};
static const ott_field ott_loc[3] = {
    {&veh_struct::ott_def_sec_into_future, 3, 0, 0, 0, "localizer CDI deflection prediction|(seconds)"},
    {&veh_struct::ott_def_sec_to_tune, 3, 0, 1, 999,
     "localizer CDI deflection tune-time|(how long to take to apply fine-tuning, seconds)"},
    {&veh_struct::ott_def_dot_off_for_full_def, 3, 0, 1, 999,
     "localizer CDI deflection for full aileron|(how much error will result in full deflection, degrees)"}};
// The first three entries fill the left column and the last three the right one, so their order
// here is their place on screen.
static const ott_field ott_pitch[6] = {
    {&veh_struct::ott_the_ratio, 3, 2, 0, 0, "pitch authority to Volarin default|(ratio)"},
    {&veh_struct::ott_the_sec_into_future, 3, 0, 0, 0,
     "pitch prediction|(how far into the future to look to anticipate reaction, seconds)"},
    {&veh_struct::ott_the_sec_to_tune, 3, 0, 1, 999, "pitch tune-time|(how long to take to apply fine-tuning, seconds)"},
    {&veh_struct::ott_the_deg_off_for_full_def, 3, 0, 1, 999,
     "pitch error for full elevator|(how much error will result in full deflection, degrees)"},
    {&veh_struct::ott_the_deg_per_kt, 3, 2, 0.01f, 9.99f,
     "pitch degrees per knot|(how many degress to change pitch per knot offset for speed-hold-with-pitch "
     "operations)"},
    {&veh_struct::ott_vvi_sec_into_future, 3, 0, 0.01f, 9.99f,
     "pitch damping|(how far into the future to look to anticipate vertical speed based on pitch rate, seconds)"}};

static void CF_ott(float x, float y, const ott_field& o)
{
	float* f = &(veh[0].*o.f);
	// hi is the switch between the two widgets, so an entry with its own range needs a hi above 0.
	if (o.hi > 0.0f) BTN_flt_range(x, y, f, o.digits, o.decimals, o.lo, o.hi, o.label);
	else BTN_flt(x, y, f, o.digits, o.decimals, 0, o.label);
}

static void CF_autopilot_constants()
{
	veh_struct& v = veh[0];
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, -1, 238, "", &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, 240, "", &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, 140, "", &xn, &yn);
	BTN_bool(30, 636, &v.custom_autopilot, "|use custom autopilot constants", 0);
	// Hidden constants keep their values.
	if (!v.custom_autopilot) return;
	// The loop counts repeat the table sizes by hand; a table that grows or shrinks needs its loop
	// changed too. These rows lie at 606, 570 and 534.
	for (int k = 0; k < 3; k++) CF_ott(330, 606 - 36 * k, ott_speed[k]);
	for (int k = 0; k < 4; k++) CF_ott(330, 470 - 55 * k, ott_roll[k]);
	for (int k = 0; k < 3; k++) CF_ott(700, 470 - 55 * k, ott_loc[k]);
	for (int k = 0; k < 3; k++) CF_ott(330, 210 - 70 * k, ott_pitch[k]);
	// Entries 3 to 5 sit beside entries 0 to 2 at the same heights, 210, 140 and 70.
	for (int k = 0; k < 3; k++) CF_ott(700, 210 - 70 * k, ott_pitch[3 + k]);
}

// Returns 0 without drawing for other window numbers, so a caller can go on to try another
// handler.
int CF_rotor_stability_window(int win)
{
	if (win == 902) {
		CF_vectoring();
		return 1;
	}
	if (win == 905) {
		// A tab value other than 0 shows the autopilot constants.
		if (cs.astbW_tab == 0) CF_stability_system();
		else CF_autopilot_constants();
		return 1;
	}
	return 0;
}
