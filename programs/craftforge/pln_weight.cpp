// Craftforge's weight and special controls windows. Every field is drawn on veh[0] by a widget
// that holds it within its range in every frame it is shown; hidden fields keep their values.
#include "programs/craftforge/pln_weight.h"

#include <string>

#include "aircraft/veh_struct.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "programs/craftforge/PLN_MAIN.h"

using std::string;

// Returns a copy of entry i of the shared text table. Nothing here checks i, so callers must pass
// an index that lies inside the table.
static string T(int i) { return stl.text[i]; }
// For labels held in the text table. A label already built as a string goes to xyz_name directly,
// as the tank rows do.
static string xyz(int text, char axis) { return string(xyz_name(T(text), axis)); }

float CF_jato_fuel()
{
	// The 3600 turns an hourly fuel rate into one per second, to match a duration in seconds:
	// thrust 1000 for 30 s at 0.5 gives 1000 x 30 x 0.5 / 3600, about 4.17.
	const veh_struct& v = veh[0];
	return v.jato_thrust * v.jato_dur * v.jato_sfc / 3600.0f;
}

void CF_hold_cg_limits()
{
	veh_struct& v = veh[0];
	// Z grows aft, so the forward limit may not exceed the centre of gravity. With the centre at
	// 10, a forward limit of 12 becomes 10 and one of 8 stays. Only the limits move, never the
	// centre, and afterwards cgZ_fwd <= cgZ <= cgZ_aft.
	if (v.cgZ_fwd > v.cgZ) v.cgZ_fwd = v.cgZ;
	if (v.cgZ_aft < v.cgZ) v.cgZ_aft = v.cgZ;
}

// ---------------------------------------------------------------- weight (620)

// A jettison kind: a click on it clears the other two.
static void CF_jettison_kind(float y, int* mine, int* a, int* b, int text)
{
	// The click counts whichever way it turns the box, so switching a kind off leaves all three at
	// 0, meaning none chosen.
	if (BTN_bool(40, y, mine, T(text), 0)) *a = *b = 0;
}

static void CF_weight()
{
	veh_struct& v = veh[0];
	// Fields placed from t follow the window's top edge; those with plain numbers stand at a fixed
	// height above the bottom. Each must stay inside its box, so move the two together.
	const float t = mnw.win_dy - 28.0f;
	// Each box hands back where the next may start, 10 units beyond its right and top edges: the
	// first, 150 high from 10, gives yn = 170. A size of -1 runs to the window's edge.
	float xn = 0, yn = 0;
	BTN_subwin(0, 13, 10, 10, 400, 150, T(429), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, 400, 290, T(428), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, 400, -1, T(427), &xn, &yn);
	BTN_subwin(0, 13, xn, 10, 340, -1, T(430), &xn, &yn);
	// Kept because the next call overwrites xn, and both right-hand boxes start from this same
	// edge.
	const float xr = xn;
	BTN_subwin(0, 13, xr, 10, -1, 250, "Radii of Gyration", &xn, &yn);
	BTN_subwin(0, 13, xr, yn, -1, -1, T(431), &xn, &yn);

	// Before the fields: the limits follow the centre of gravity; the rocket-assist fuel is
	// worked out for showing only.
	CF_hold_cg_limits();
	float jato_fuel = CF_jato_fuel();

	// The 5, 2, 1 are digits, decimals and a sign: arms can be negative, while the masses below
	// pass 0.
	BTN_flt(200, t - 40, &v.cgZ_fwd, 5, 2, 1, xyz(192, 'z'));
	// A centre typed beyond a limit is stored at once; this window moves the limit when it is next
	// drawn, since the limits were held before this field.
	BTN_flt(200, t - 78, &v.cgZ, 5, 2, 1, xyz(599, 'z'));
	BTN_flt(200, t - 116, &v.cgZ_aft, 5, 2, 1, xyz(193, 'z'));
	BTN_flt(200, t - 154, &v.cgY, 5, 2, 1, xyz(194, 'y'));

	BTN_flt_range(150, 415, &v.m_empty, 9, 1, 0.1f, 100000000.0f, T(195));
	BTN_flt(150, 380, &v.m_fuel_tot, 9, 1, 0, T(196));
	// This edits the local copy, so a typed value is gone in the next frame. To change the fuel,
	// change the thrust, duration or fuel use in the special controls window.
	BTN_flt(150, 345, &jato_fuel, 9, 1, 0, T(197));
	BTN_flt(150, 310, &v.m_jettison, 9, 1, 0, T(198));
	BTN_flt_range(150, 275, &v.m_max, 9, 1, 0.1f, 100000000.0f, T(199));
	// Own flag first, then the other two: the order decides which flags a click clears.
	CF_jettison_kind(240, &v.jett_is_slung, &v.jett_is_water, &v.jett_is_acf, 201);
	CF_jettison_kind(217, &v.jett_is_water, &v.jett_is_slung, &v.jett_is_acf, 343);
	CF_jettison_kind(194, &v.jett_is_acf, &v.jett_is_slung, &v.jett_is_water, 646);

	BTN_flt(150, 115, &v.m_displaced, 9, 1, 0, T(200));
	BTN_flt(150, 75, &v.disp_rat, 3, 2, 0,
	        "|displacement adjust ratio { This is the fraction of the total weight of the aircraft that the "
	        "bouyancy of the craft can scale across. For example, if the bouyancy control can take you from "
	        "80% to 120% of the weight of the craft, then enter 0.20 here.");
	BTN_flt(150, 35, &v.m_displaced_y, 5, 2, 1, xyz(503, 'y'));

	// Fuel tanks: rows only for the tanks the aircraft has.
	BTN_int_range(560, t - 40, &v.num_tanks, 1, 0, 3, T(202));
	// The count field above has already held num_tanks to 0 to 3; k < 3 also keeps the index
	// inside the three tank rows. Blocks stand 160 apart and use 105 of it.
	for (int k = 0; k < v.num_tanks && k < 3; k++) {
		const float y = t - 90 - 160 * k;
		// The first tank's text names it "tank 1"; the others share one text and take their
		// number after it, so that the three blocks read apart.
		const int text = k == 0 ? 203 : 206;
		const string name = k == 0 ? T(text) : BTN_numbered_label(T(text), k + 1);
		BTN_flt_range(560, y, &v.tank_rat[k], 4, 3, 0, 1, T(317));
		BTN_flt(560, y - 35, &v.tank_Z[k], 5, 2, 1, xyz_name(name, 'z'));
		// The position texts follow the name's text: 204 and 205 for the first tank, 207 and 208
		// for the others.
		BTN_flt(560, y - 70, &v.tank_X[k], 5, 2, 1, xyz(text + 1, 'x'));
		BTN_flt(560, y - 105, &v.tank_Y[k], 5, 2, 1, xyz(text + 2, 'y'));
	}

	if (v.jett_is_slung || v.jett_is_acf) {
		// jett_xyz is stored as x, y, z, but the rows run z, x, y like the other position fields,
		// hence the indices 2, 0, 1.
		BTN_flt(900, t - 40, &v.jett_xyz[2], 5, 2, 1, xyz(209, 'z'));
		BTN_flt(900, t - 80, &v.jett_xyz[0], 5, 2, 1, xyz(210, 'x'));
		BTN_flt(900, t - 120, &v.jett_xyz[1], 5, 2, 1, xyz(211, 'y'));
	}
	if (v.jett_is_slung) BTN_flt(900, t - 160, &v.jett_len, 5, 2, 1, T(344));

	BTN_bool(xr + 20, 230, &v.manual_rad_gyr,
	         "|use your own radii of gyration { If you check this, then Volarin will use your radii of gyration "
	         "(for everything except fuel) for it's flight model. Otherwise, it will predict the radius of "
	         "gyration itself. In either case, the radius of gyration of the fuel load is continuously updated "
	         "during flight, based on the tank locations to the left. See the file 'Volarin.out' after flying "
	         "the plane with this option turned OFF to see what radii of gyration Volarin guesses for your "
	         "aircraft.",
	         0);
	// Tested after the box is drawn, so the three fields appear or vanish in the same frame as the
	// click.
	if (v.manual_rad_gyr) {
		BTN_flt(900, 180, &v.Jxx_unitmass, 5, 2, 1, "radius of gyration in pitch|(ft)");
		BTN_flt(900, 130, &v.Jyy_unitmass, 5, 2, 1, "radius of gyration in yaw|(ft)");
		BTN_flt(900, 80, &v.Jzz_unitmass, 5, 2, 1, "radius of gyration in roll|(ft)");
	}
}

// ---------------------------------------------------------------- special controls (903)

static void CF_special_boxes()
{
	float xn = 0, yn = 0;
	BTN_subwin(0, 13, 10, 10, 490, 160, T(448), &xn, &yn);
	const float x449 = xn;
	BTN_subwin(0, 13, 10, yn, 490, 190, T(447), &xn, &yn);
	// Undoes the 10-unit gap to get the box's top edge: 180 + 190 = 370. It is kept because later
	// calls overwrite yn.
	const float top447 = yn - 10;
	BTN_subwin(0, 13, 10, yn, 300, -1, T(445), &xn, &yn);
	BTN_subwin(0, 13, xn, top447 + 10, 475, -1, T(446), &xn, &yn);
	// Starts right of the first box, at the x saved above, and ends at 10 + 340 = 350, below the
	// box over it, which starts at 380.
	BTN_subwin(0, 13, x449, 10, 285, top447 - 20 - 10, T(449), &xn, &yn);
	const float xr = xn;
	BTN_subwin(0, 13, xr, 10, -1, top447 - 20 - 10, T(494), &xn, &yn);
	BTN_subwin(0, 13, xr, yn, -1, 140, T(493), &xn, &yn);
	BTN_subwin(0, 13, xr, yn, -1, -1, T(649), &xn, &yn);
}

static void CF_special()
{
	veh_struct& v = veh[0];
	const float t = mnw.win_dy - 28.0f;
	CF_special_boxes();

	BTN_flt(920, t - 50, &v.mass_shift, 6, 1, 1, T(436));
	BTN_flt(920, t - 95, &v.mass_shift_dx, 5, 2, 1, T(437));
	BTN_flt(920, t - 140, &v.mass_shift_dz, 5, 2, 1, T(454));
	BTN_flt(920, 455, &v.wing_tilt_roll, 5, 2, 1, T(499));
	BTN_flt(920, 410, &v.wing_tilt_ptch, 5, 2, 1, T(522));
	BTN_flt(930, 290, &v.flap_roll, 3, 1, 0, T(434));
	BTN_flt(930, 240, &v.flap_ptch, 3, 1, 0, T(435));

	// Rocket-assisted take-off.
	BTN_flt(190, t - 50, &v.jato_Z, 4, 1, 1, xyz(216, 'z'));
	BTN_flt(190, t - 90, &v.jato_Y, 4, 1, 1, xyz(217, 'y'));
	BTN_flt(190, t - 130, &v.jato_theta, 3, 0, 0, T(218));
	// Thrust, duration and fuel use are the inputs of CF_jato_fuel, so an edit here changes the
	// fuel shown in the weight window.
	BTN_flt(190, t - 170, &v.jato_thrust, 7, 0, 0, T(219));
	BTN_flt(190, t - 210, &v.jato_dur, 3, 0, 0, T(220));
	BTN_flt(190, t - 250, &v.jato_sfc, 4, 2, 0, T(221));

	// Augmentation and mixing, in pairs.
	BTN_flt(470, t - 50, &v.stab_roll, 3, 1, 1, T(222));
	BTN_flt(720, t - 50, &v.rudd_with_ailn_rat, 3, 2, 1, T(464));
	BTN_flt(470, t - 95, &v.stab_hdng, 3, 1, 1, T(223));
	BTN_flt(720, t - 95, &v.elev_with_flap_rat, 3, 2, 1, T(228));
	BTN_flt(470, t - 140, &v.ail1_pitch, 3, 1, 1, T(224));
	// The speed limits in this column have a floor of 1, so 0 cannot be entered to switch one off.
	BTN_flt_range(720, t - 140, &v.ail1_vmax, 4, 0, 1, 9999, T(393));
	BTN_flt(470, t - 185, &v.ail2_pitch, 3, 1, 1, T(226));
	BTN_flt_range(720, t - 185, &v.ail2_vmax, 4, 0, 1, 9999, T(229));
	BTN_flt(470, t - 230, &v.ail1_flaps, 3, 1, 1, T(225));
	BTN_flt_range(720, t - 230, &v.spo1_vmax, 4, 0, 1, 9999, T(371));
	BTN_flt(470, t - 275, &v.ail2_flaps, 3, 1, 1, T(227));
	BTN_flt_range(720, t - 275, &v.spo2_vmax, 4, 0, 1, 9999, T(648));

	// Thrust vectoring by throttle, and the phase boxes: per axis, flat above vertical.
	float* tvec[3] = {&v.tvec_ptch, &v.tvec_roll, &v.tvec_hdng};
	// All these tables run pitch, roll, heading; index a ties a row's fields, boxes and labels
	// together, so reorder them all or none.
	float* diff[3] = {&v.diff_thro_ptch, &v.diff_thro_roll, &v.diff_thro_hdng};
	int* at00[3] = {&v.phase_ptch_tvect_in_at_00, &v.phase_roll_tvect_in_at_00, &v.phase_hdng_tvect_in_at_00};
	int* at90[3] = {&v.phase_ptch_tvect_in_at_90, &v.phase_roll_tvect_in_at_90, &v.phase_hdng_tvect_in_at_90};
	const int tvec_text[3] = {230, 231, 232}, diff_text[3] = {366, 367, 233};
	for (int a = 0; a < 3; a++) {
		BTN_flt(600, 305 - 40 * a, tvec[a], 3, 1, 0, T(tvec_text[a]));
		BTN_flt(730, 305 - 40 * a, diff[a], 3, 2, 0, T(diff_text[a]));
		BTN_bool(540, 180 - 60 * a, at00[a], T(332), 0);
		BTN_bool(540, 160 - 60 * a, at90[a], T(318), 0);
	}

	// Automatic functions and touchdown actions, three columns.
	int* checks[15] = {&v.sbrk_on_td_EQ,      &v.fbrk_on_td_EQ,     &v.revt_on_td_EQ,      &v.sweep_with_flaps_EQ,
	                   &v.sweep_with_vect_EQ, &v.flaps_with_gear_EQ, &v.flaps_with_vec_EQ, &v.slat_with_stall_EQ,
	                   &v.auto_trim_EQ,       &v.anti_ice_EQ,       &v.arresting_EQ,       &v.warn_gear_EQ,
	                   &v.warn_lorot_EQ,      nullptr,              nullptr};
	const int check_text[13] = {234, 235, 326, 236, -1, 325, 329, 237, 319, 238, 239, 241, 295};
	// Stops at 13, the length of check_text, so the two null entries are never used. Columns hold
	// five: k = 7 falls in column 1, row 2, at x 190, y 280. Text -1 picks the literal label.
	for (int k = 0; k < 13; k++)
		BTN_bool(30 + 160 * (k / 5), 330 - 25 * (k % 5), checks[k],
		         check_text[k] < 0 ? string("|auto wing-sweep with vector") : T(check_text[k]), 0);

	// Speed brake and drag chute.
	BTN_flt(150, 130, &v.brake_Z, 4, 1, 1, xyz(242, 'z'));
	BTN_flt(150, 90, &v.brake_Y, 4, 1, 1, xyz(244, 'y'));
	BTN_flt(150, 50, &v.brake_area, 3, 0, 0, T(246));
	BTN_flt(390, 130, &v.chute_Z, 4, 1, 1, xyz(243, 'z'));
	BTN_flt(390, 90, &v.chute_Y, 4, 1, 1, xyz(245, 'y'));
	BTN_flt(390, 50, &v.chute_area, 5, 0, 0, T(247));
}

int CF_weight_window(int win)
{
	if (win == 620) {
		CF_weight();
		return 1;
	}
	if (win == 903) {
		CF_special();
		return 1;
	}
	// CF_param_window tries its window functions in turn until one returns nonzero, so this 0 lets
	// the gear and weapon windows have their chance.
	return 0;
}
