// Craftforge's parameter windows for aerodynamics and power. Every field is drawn on veh[0]
// by a widget that holds its value within the field's range in every frame it is shown, so an
// aircraft file's stray values are pulled into range as soon as their window is opened.
#include "programs/craftforge/pln_windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "aircraft/ACF_parts.h"
#include "aircraft/IO_AFL.h"
#include "aircraft/veh_struct.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/craftforge/PLN_MAIN.h"
#include "programs/craftforge/pln_gear.h"
#include "programs/craftforge/pln_stability.h"
#include "programs/craftforge/pln_weapons.h"
#include "programs/craftforge/pln_weight.h"
#include "render/plane_draw.h"

static craftforge::stg_struct& cs = craftforge::stg;

// Which variable-geometry second value the airfoils window shows: 0 sweep, 1 dihedral,
// 2 incidence; -1 until one of the three boxes is turned on in this run.
static int dis = -1;

static string T(int i) { return stl.text[i]; }
static string xyz(int text, char axis) { return string(xyz_name(T(text), axis)); }
// A column label: the name only where asked, the unit only in the last column.
static string col(const string& label, int name, int unit)
{
	string out;
	label_part(label, &out, name, unit);
	return out;
}

// Room the tab bar takes from boxes whose height comes from the window edge.
static float gap(int win)
{
	int texts[8];
	return CF_window_tabs(win, texts) ? 34.0f : 0.0f;
}

static float top(int win) { return mnw.win_dy - 28.0f - gap(win); }

// ---------------------------------------------------------------- general (600)

static void CF_warn_box(float x, float y, int* mine, int* other, const string& label)
{
	// The two warning schemes exclude each other: any click on one clears the other.
	if (BTN_bool(x, y, mine, label, 0)) *other = 0;
}

static void CF_general()
{
	veh_struct& v = veh[0];
	const float t = top(600);
	float xn = 0, yn = 0;
	BTN_subwin(0, 13, 10, 10, 180, 606, T(400), &xn, &yn);
	BTN_subwin(0, 13, 10, 626, -1, t - 626, "", &xn, &yn);
	BTN_subwin(0, 13, 200, 10, -1, 256, T(402), &xn, &yn);
	BTN_subwin(0, 13, 200, 276, -1, 340, "", &xn, &yn);

	// Identity strip.
	const float yi = t - 30;
	BTN_chars(90, yi, v.tailnum, 6, T(511));
	// The entry fields carry their labels on the right: three rows from one left edge.
	BTN_enterstring(200, yi, v.author, 113, 0, T(287));
	BTN_enterstring(200, yi - 25, v.descrip, 113, 1, T(288));
	BTN_enterstring(200, yi - 50, v.ICAO, 40, 2, T(372));

	// Speeds and loads.
	float y = 580;
	auto spd = [&](float* f, int d, int e, int text, bool shown) {
		if (shown) BTN_flt(108, y, f, d, e, 0, T(text));
		y -= 50;
	};
	spd(&v.Vmca_kts, 3, 0, 0, v.num_thrustpoints > 1);
	spd(&v.Vso_kts, 3, 0, 1, true);
	spd(&v.Vs_kts, 3, 0, 2, true);
	spd(&v.Vyse_kts, 3, 0, 3, v.num_thrustpoints > 1);
	spd(&v.Vfe_kts, 3, 0, 4, true);
	spd(&v.Vle_kts, 3, 0, 5, v.gear_retract != 0);
	spd(&v.Vno_kts, 3, 0, 6, true);
	spd(&v.Vne_kts, 3, 0, 7, true);
	spd(&v.Mmo, 4, 2, 8, true);
	spd(&v.Gpos, 3, 1, 9, true);
	spd(&v.Gneg, 3, 1, 10, true);

	// Lights and fixed points.
	OGL_string(38, 220, 596, T(286), 9999, 100);
	int* lights[8] = {&v.has_lanlite1, &v.has_lanlite2, &v.has_taxilite, &v.has_fuserb1,
	                  &v.has_fuserb2,  &v.has_taillite, &v.has_refuel,   &v.has_navlites};
	const int light_text[8] = {512, 513, 514, 515, 516, 517, 518, 31};
	for (int k = 0; k < 8; k++) BTN_bool(240 + 95 * k, 572, lights[k], T(light_text[k]), 0);
	float* pts[9] = {v.pe_xyz,      v.lanlite1_xyz, v.lanlite2_xyz, v.lanlite3_xyz, v.fuserb1_xyz,
	                 v.fuserb2_xyz, v.taillite_xyz, v.refuel_xyz,   v.cockpit_xyz};
	const int pt_text[8][3] = {{11, 12, 13},    {519, 519, 519}, {519, 519, 519}, {519, 519, 519},
	                           {520, 520, 520}, {520, 520, 520}, {521, 521, 521}, {14, 15, 16}};
	const string cockpit = " { Enter the location of a custom cockpit object here, if the aircraft "
	                       "has one. This has NO effect on the flight model!";
	const string cockpit_lbl[3] = {"cockpit object|feet, positive aft" + cockpit,
	                               "cockpit object|feet, positive right" + cockpit,
	                               "cockpit object|feet, positive up" + cockpit};
	const int axis_index[3] = {2, 0, 1};
	const char axis_char[3] = {'z', 'x', 'y'};
	for (int c = 0; c < 9; c++)
		for (int r = 0; r < 3; r++) {
			const string lbl = c < 8 ? xyz(pt_text[c][r], axis_char[r]) : cockpit_lbl[r];
			BTN_flt(270 + 78 * c, 530 - 42 * r, &pts[c][axis_index[r]], 4, 1, 1,
			        col(lbl, c == 0, c == 8));
		}
	float* row[15] = {&v.yawstring_x,  &v.yawstring_y,  &v.HUD_ctr_x,    &v.HUD_ctr_y[0],
	                  &v.HUD_del_x,    &v.HUD_del_y,    &v.HUD_ctr_y[7], &v.HUD_ctr_y[6],
	                  &v.HUD_ctr_y[5], &v.HUD_ctr_y[4], &v.HUD_ctr_y[1], &v.HUD_ctr_y[2],
	                  &v.HUD_ctr_y[3], nullptr,         nullptr};
	const string row_lbl[13] = {T(17), T(18), T(19), T(20), T(21), T(22),
	                            "view center Y of left side views, pixels", "", "",
	                            "view center Y|aft view, pixels", "", "",
	                            "|view center Y of right side views, pixels"};
	// Panel points four to a row, 170 apart; the seven view centres in a row of their own.
	// The aft view's centre, fourth of the row, has its name and unit around it.
	static const float centre_x[7] = {324, 404, 484, 590, 694, 778, 862};
	for (int k = 0; k < 13; k++)
		BTN_flt(k < 6 ? 300 + 170 * (k % 4) : centre_x[k - 6], k < 4 ? 404 : (k < 6 ? 358 : 300), row[k], 3, 0, 0,
		        row_lbl[k]);
	BTN_flt(640, 358, &v.big_panel_pix_default, 3, 0, 1, T(391));
	BTN_flt(810, 358, &v.stall_warn_aoa, 3, 1, 1, T(321));

	// Lower right box.
	BTN_flt(330, 222, &v.lan_lite_power, 3, 2, 0, T(96));
	BTN_flt(530, 222, &v.lan_lite_width, 3, 1, 1, T(97));
	BTN_flt(730, 222, &v.lan_lite_psi_ref, 3, 1, 1, T(377));
	BTN_flt(930, 222, &v.lan_lite_the_ref, 3, 1, 1, T(23));
	BTN_flt(330, 172, &v.tow_hook_Z, 4, 1, 1, xyz(337, 'z'));
	BTN_flt(530, 172, &v.tow_hook_Y, 4, 1, 1, xyz(338, 'y'));
	BTN_flt(730, 172, &v.win_hook_Z, 4, 1, 1, xyz(339, 'z'));
	BTN_flt(930, 172, &v.win_hook_Y, 4, 1, 1, xyz(340, 'y'));
	BTN_textlist(330, 122, &v.lan_lite_steers, T(99), T(98));
	BTN_textlist(530, 122, &v.has_HOOPS_HUD, T(25), T(28));
	BTN_textlist(730, 122, &v.asi_is_kts, T(24), T(27));
	const int cockpit_was = v.cockpit_type;
	BTN_textlist(930, 122, &v.cockpit_type, T(26), T(29));
	if (v.cockpit_type != cockpit_was) setup_base_panel();
	CF_warn_box(220, 75, &v.warn1_EQ, &v.warn2_EQ, T(240));
	CF_warn_box(420, 75, &v.warn2_EQ, &v.warn1_EQ, T(327));
	BTN_bool(620, 75, &v.draw_in_geo_frnt_views,
	         "|draw internal geometry in front views { Check here if aircraft fuselage, wings, etc are "
	         "visible from the inside front views.",
	         0);
	BTN_bool(820, 75, &v.draw_out_geo_frnt_views, T(32), 0);
	// Its name stands left of the box: room for it inside this box.
	BTN_bool(360, 45, &v.draw_in_geo_side_views,
	         "draw internal geometry in side views { Check here if aircraft fuselage, wings, etc are "
	         "visible from the inside side views.",
	         0);
	BTN_bool(420, 45, &v.draw_out_geo_side_views, T(33), 0);
	BTN_bool(620, 45, &v.is_glossy, T(30), 0);
	BTN_bool(820, 45, &v.beaconEQ, T(384), 0);
}

// ---------------------------------------------------------------- limits (601)

// Digits and decimals of the 26 edited instrument rows.
static const int lim_dig[26][2] = {{4, 0}, {4, 2}, {5, 0}, {5, 0}, {5, 0}, {3, 0}, {3, 0},
                                   {4, 1}, {4, 2}, {5, 0}, {5, 0}, {4, 0}, {4, 0}, {3, 0},
                                   {3, 0}, {3, 0}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2},
                                   {3, 2}, {3, 2}, {5, 0}, {3, 2}, {3, 2}};

static void CF_limits()
{
	veh_struct& v = veh[0];
	const float t = top(601), half = mnw.win_dx / 2 - 16;
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, half, -1, "", &xn, &yn);
	BTN_subwin(34, 13, xn, 10, -1, -1, "", &xn, &yn);
	for (int i = 0; i < 26; i++) {
		const float x0 = i < 13 ? 10 : half + 20;
		const float y = t - 30 - 32 * (i % 13);
		const int d = lim_dig[i][0], e = lim_dig[i][1];
		const string row = T(467 + i) + T(94);
		if (cs.limsW_tab == 0) {
			BTN_bool(x0 + 15, y, &v.cus_rnd_use[i], row, 0);
			if (!v.cus_rnd_use[i]) continue;
			// Spaced for the widest (five-digit, signed) rows, a few units between the boxes: the
			// check boxes stand clear of the high angle's last digit (at 350 they covered it) and
			// "halve over" ends before the field that completes it, whose box ends inside the panel
			// (at 444 the five-digit rows' crossed the divider).
			BTN_flt(x0 + 105, y, &v.cus_rnd_lo_val[i], d, e, 1, col(T(284), 0, 0));
			BTN_flt(x0 + 175, y, &v.cus_rnd_hi_val[i], d, e, 1, col(T(285), 0, 0));
			BTN_flt(x0 + 245, y, &v.cus_rnd_lo_ang[i], 3, 0, 1, col(T(292), 0, 0));
			BTN_flt(x0 + 297, y, &v.cus_rnd_hi_ang[i], 4, 0, 1, col(T(293), 0, 0));
			BTN_bool(x0 + 358, y + 9, &v.cus_rnd_mirror[i], col(T(297), 0, 0), 0);
			BTN_bool(x0 + 358, y - 1, &v.cus_non_lin[i], "|-halve over", 0);
			BTN_bool(x0 + 358, y - 11, &v.cus_rnd_label[i], col(T(298), 0, 0), 0);
			if (v.cus_non_lin[i])
				BTN_flt(x0 + 435, y, &v.cus_doub_val[i], d, e, 1,
				        "{ Many airspeed indicators (on the really fast planes) have the high-end of the "
				        "airspeed indicator at a compressed scale to fit more speed indication into the "
				        "dial. If you like, do that here by indicating above what speed the scale should "
				        "be halved.");
		} else {
			BTN_bool(x0 + 15, y, &v.cus_dig_use[i], row, 0);
			if (!v.cus_dig_use[i]) continue;
			BTN_flt(x0 + 220, y, &v.cus_dig_offset[i], 6, 3, 1, col(T(347), 0, 0));
			BTN_flt(x0 + 320, y, &v.cus_dig_scale[i], 6, 3, 1, col(T(394), 0, 0));
			BTN_int_range(x0 + 390, y, &v.cus_dig_dig[i], 1, 1, 6, col(T(395), 0, 0));
			BTN_int_range(x0 + 440, y, &v.cus_dig_dec[i], 1, 0, 6, col(T(396), 0, 0));
		}
	}
}

// ---------------------------------------------------------------- engines (604), systems (605)

static void CF_engines_common()
{
	veh_struct& v = veh[0];
	const float t = top(604);
	float xn = 0, yn = 0;
	// The propellers' box ends 30 units under the throttle's four fields, which stand 30 apart
	// as the other columns' fields do (the idle pair at 15 apart covered each other's digits).
	BTN_subwin(34, 13, 10, 10, 300, 543, T(405), &xn, &yn);
	BTN_subwin(34, 13, 320, 10, -1, 156, T(408), &xn, &yn);
	BTN_subwin(34, 13, 320, yn, -1, 190, T(407), &xn, &yn);
	BTN_subwin(34, 13, 320, yn, -1, -1, T(406), &xn, &yn);
	OGL_string(38, 20, t - 75, T(404), 9999, 100);
	BTN_flt(230, t - 30, &v.throt_max_FWD, 3, 2, 0, T(42));
	BTN_flt(230, t - 60, &v.throt_max_REV, 3, 2, 0, T(43));
	BTN_flt(230, t - 90, &v.idle_rat[0], 3, 2, 0, T(345));
	BTN_flt(230, t - 120, &v.idle_rat[1], 3, 2, 0, T(346));
	float y = 525;
	int* checks[7] = {&v.props_linked,   &v.drive_by_wire_EQ,     &v.beta_prop_EQ, &v.rev_thrust_EQ,
	                  &v.auto_feather_EQ, &v.feather_with_prop_EQ, &v.auto_rpm_EQ};
	const string check_lbl[7] = {
	    T(90), T(45), T(146), T(88), T(44),
	    "all engines|feather when prop control at minimum { Check this to have the prop go to it's "
	    "feathered pith when the prop control is pulled back to minimum.",
	    "all engines|auto-set RPM based on throttle position { Some aircraft automatically set the prop "
	    "rpm based on the throttle position. Do that here."};
	// The last two carry a name too, drawn left of the box.
	for (int k = 0; k < 7; k++, y -= 25) BTN_bool(k < 5 ? 25 : 95, y, checks[k], check_lbl[k], 0);
	y -= 20;
	BTN_flt(230, y, &v.feathered_pitch, 3, 1, 1, T(322));
	BTN_flt(230, y -= 50, &v.reversed_pitch, 3, 1, 1, T(46));
	BTN_flt_range(230, y -= 50, &v.rotor_mi_rat, 3, 2, 0.01f, 9.99f, T(47));
	BTN_flt(230, y -= 50, &v.tip_weight, 3, 0, 0, T(48));
	BTN_flt(230, y -= 50, &v.tip_mach_des_100, 3, 2, 0, T(49));
	BTN_flt(230, y -= 50, &v.tip_mach_des_50, 3, 2, 0, T(50));

	const string intro = "fuel intro time|(sec) { This is how long fuel introduction takes to ramp "
	                     "from none to idle during the engine-start process.";
	// Piston and turboprop box.
	const float yp = t - 40;
	BTN_flt(520, yp, &v.power_max, 7, 2, 0, T(53));
	BTN_flt(520, yp - 40, &v.crit_alt_prop, 5, 0, 0, T(55));
	BTN_flt_range(520, yp - 80, &v.trans_loss, 3, 2, 0, 0.99f, T(576));
	BTN_flt(520, yp - 120, &v.MP_max, 5, 2, 0, T(56));
	BTN_flt(840, yp, &v.RSC_redline_ENGN, 5, 0, 0, T(57));
	BTN_flt(840, yp - 40, &v.RSC_maxgreen_ENGN, 5, 0, 0, T(59));
	BTN_flt(840, yp - 80, &v.RSC_idlespeed_ENGN, 5, 0, 0, T(58));
	BTN_flt(840, yp - 120, &v.RSC_mingreen_ENGN, 5, 0, 0, T(60));
	if (v.auto_rpm_EQ) {
		BTN_flt(520, yp - 170, &v.auto_omega_idle, 5, 0, 0, "rpm auto-select with throttle at idle|(prop RPMP)");
		BTN_flt(520, yp - 210, &v.auto_omega_open, 5, 0, 0, "rpm auto-select with throttle open|(prop RPMP)");
		BTN_flt(520, yp - 250, &v.auto_omega_fire, 5, 0, 0,
		        "rpm auto-select with throttle handle at max|(prop RPMP)");
	}
	BTN_flt_range(840, yp - 170, &v.fuel_intro_time_prop, 3, 1, 0.1f, 99.9f, intro);
	BTN_flt_range(840, yp - 210, &v.throt_time_prop, 3, 1, 0.1f, 99.9f, T(61));
	BTN_flt_range(840, yp - 250, &v.inertia_rat_prop, 3, 1, 0.1f, 99.9f, T(65));
	// Jet box (176 to 366).
	BTN_flt(520, 330, &v.thrust_max, 6, 0, 0, T(62));
	BTN_flt(520, 290, &v.burner_inc, 6, 0, 0, T(63));
	BTN_flt(520, 250, &v.max_mach_eff, 4, 2, 0, T(66));
	BTN_flt(520, 210, &v.crit_alt_jet, 5, 0, 0, T(55));
	BTN_flt(840, 330, &v.face_jet, 5, 2, 0, T(64));
	BTN_flt(840, 300, &v.lift_fan_rat, 3, 2, 0, T(95));
	BTN_flt_range(840, 270, &v.fuel_intro_time_jet, 3, 1, 0.1f, 99.9f, intro);
	BTN_flt_range(840, 240, &v.throt_time_jet, 3, 1, 0.1f, 99.9f, T(61));
	BTN_flt_range(840, 210, &v.spool_time_jet, 3, 1, 0.1f, 99.9f, T(348));
	// Rocket box (10 to 166).
	BTN_flt(520, 130, &v.rock_max_sl, 8, 1, 0, T(67));
	BTN_flt(520, 90, &v.rock_max_opt, 8, 1, 0, T(54));
	BTN_flt(520, 50, &v.rock_max_vac, 8, 1, 0, T(68));
	BTN_flt(840, 130, &v.rock_h_opt, 6, 0, 0, T(69));
	BTN_flt(840, 90, &v.face_rocket, 4, 1, 0, T(70));
}

// Default fuel use of each engine type when the type is changed.
static const float sfc_default[9] = {0.44f, 0.40f, 0.702f, 0.0f, 0.85f, 0.55f, 9.97f, 13.5f, 0.604f};

// A blade chord shown in inches while the record keeps feet; stored only when the field moved
// it, so an untouched chord keeps its exact value.
static void CF_chord_in_inches(float x, float y, float* feet, const string& label)
{
	float inches = *feet * 12.0f;
	const float was = inches;
	BTN_flt_range(x, y, &inches, 3, 1, 0.1f, 99.9f, label);
	if (inches != was) *feet = inches / 12.0f;
}

int CF_engine_labels(int i, int named[4], int name[4])
{
	const veh_struct& v = veh[0];
	const int shows[4] = {1, i < v.num_engines && v.engn_type[i] != 3, have_this_part(0, i, 6),
	                      have_this_part(0, i, 6) && v.prop_type[i] != 6};
	for (int g = 0; g < 4; g++) {
		name[g] = shows[g] && !named[g];
		if (shows[g]) named[g] = 1;
	}
	return i == v.num_thrustpoints - 1;
}

static void CF_engine_column(int i, int named[4])
{
	veh_struct& v = veh[0];
	const int engine = i < v.num_engines;
	const int prop = have_this_part(0, i, 6);
	const int sfc = engine && v.engn_type[i] != 3;
	const float x = 150 + 112 * i, t = top(604) - 52;
	// The name only in the first column that shows its row group, the unit only in the last.
	int name[4];
	const int last = CF_engine_labels(i, named, name);
	const int all = name[0], sfc_n = name[1], prop_n = name[2];
	const int gear = prop && v.prop_type[i] != 6, gear_n = name[3];

	if (!prop) v.prop_type[i] = 8;
	else if (v.prop_type[i] < 0 || v.prop_type[i] > 7) v.prop_type[i] = v.prop_type[i] < 0 ? 0 : 7;
	const float kts_lo = std::fmax(400.0f, 1.1f * v.des_kts_acf[i]);
	int dir = v.prop_dir[i] < 0 ? 1 : 0;

	if (engine && BTN_textlist(x, t, &v.engn_type[i], T(86), col(T(527), all, last)))
		if (v.engn_type[i] >= 0 && v.engn_type[i] <= 8) v.SFC[i] = sfc_default[v.engn_type[i]];
	if (prop) {
		BTN_textlist(x, t - 32, &v.prop_type[i], T(294), col(T(526), prop_n, last));
		BTN_flt_range(x, t - 64, &v.num_blades[i], 1, 0, 2, 9, col(T(71), prop_n, last));
		BTN_textlist(x, t - 96, &dir, T(87), col(T(40), prop_n, last));
		if (v.prop_type[i] != 6) BTN_bool(x - 40, t - 118, &v.prop_clutch_EQ[i], col(T(89), gear_n, last), 0);
		BTN_bool(x - 40, t - 138, &v.is_ducted[i], col(T(92), prop_n, last), 0);
	}
	if (sfc) BTN_flt(x, t - 168, &v.SFC[i], 5, 3, 0, col(T(72), sfc_n, last));
	if (gear) BTN_flt_range(x, t - 200, &v.prop_gear_rat[i], 3, 2, 0.01f, 9.99f, col(T(91), gear_n, last));
	BTN_flt(x, t - 232, &v.Zarm[i], 5, 2, 1, col(xyz(73, 'z'), all, last));
	BTN_flt(x, t - 264, &v.Xarm[i], 5, 2, 1, col(xyz(74, 'x'), all, last));
	BTN_flt(x, t - 296, &v.Yarm[i], 5, 2, 1, col(xyz(75, 'y'), all, last));
	BTN_flt(x, t - 328, &v.vert_cant_init[i], 4, 1, 1, col(T(76), all, last));
	BTN_flt(x, t - 360, &v.side_cant_init[i], 3, 1, 1, col(T(77), all, last));
	BTN_bool(x - 40, t - 384, &v.inc_vect[i][0], col(T(647), all, last), 0);
	if (prop) {
		BTN_flt_range(x, t - 414, &v.semilen_SEG[i], 4, 1, 0.1f, 999.9f, col(T(78), prop_n, last));
		CF_chord_in_inches(x, t - 446, &v.Croot[i], col(T(79), prop_n, last));
		CF_chord_in_inches(x, t - 478, &v.Ctip[i], col(T(80), prop_n, last));
		BTN_flt_range(x, t - 510, &v.min_pitch[i], 3, 1, -90, 90, col(T(81), prop_n, last));
		BTN_flt_range(x, t - 542, &v.max_pitch[i], 3, 1, 0, 90, col(T(82), prop_n, last));
		BTN_flt_range(x, t - 574, &v.des_rpm_prp[i], 5, 0, 100, 99999, col(T(83), prop_n, last));
		BTN_flt(x, t - 606, &v.des_kts_acf[i], 3, 0, 1, col(T(84), prop_n, last));
		BTN_flt_range(x, t - 638, &v.des_kts_prp[i], 4, 0, kts_lo, 9999, col(T(85), prop_n, last));
		v.prop_dir[i] = dir ? -1.0f : 1.0f;
	}
}

static void CF_engines_points()
{
	veh_struct& v = veh[0];
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, -1, -1, T(409), &xn, &yn);
	BTN_int_range(150, top(604) - 18, &v.num_engines, 1, 0, 8, T(39));
	BTN_int_range(400, top(604) - 18, &v.num_thrustpoints, 1, 0, 8, T(52));
	int named[4] = {0, 0, 0, 0};
	for (int i = 0; i < v.num_thrustpoints && i < 8; i++) CF_engine_column(i, named);
}

static void CF_engines_exhaust()
{
	veh_struct& v = veh[0];
	const float t = top(604);
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, -1, 206, "EXHAUST LOCATION (RELATIVE TO ENGINE) AND SMOKINESS", &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, 248, "RECORDING SPEEDS", &xn, &yn);
	BTN_subwin(34, 13, 10, yn, -1, -1, "ENGINE TEMPERATURES", &xn, &yn);
	BTN_flt(300, t - 40, &v.max_ITT, 4, 0, 0, "redline ITT|(degrees C by default, but you may enter values here in any units you like)");
	BTN_flt(300, t - 80, &v.max_EGT, 4, 0, 0, "redline EGT|(degrees F by default, but you may enter values here in any units you like)");
	BTN_flt(300, t - 120, &v.max_CHT, 4, 0, 0, "redline CHT|(degrees F by default, but you may enter values here in any units you like)");
	BTN_flt(300, t - 160, &v.max_OILT, 3, 0, 0, "redline oil temp|(degrees F by default, but you may enter values here in any units you like)");
	BTN_flt(300, t - 200, &v.max_OILP, 3, 0, 0, "redline oil pressure|(psi by default, but you may enter values here in any units you like)");
	BTN_flt(300, 400, &v.snd_kias, 3, 0, 0, T(578));
	BTN_flt(300, 350, &v.snd_rpm_prp, 5, 0, 0, T(579));
	BTN_flt(300, 300, &v.snd_rpm_eng, 5, 0, 0, T(580));
	BTN_flt(300, 250, &v.snd_n1, 5, 2, 0, T(581));
	const string help = " { This is where the exhaust is emitted from the engine, relative to the engine location.";
	BTN_flt(300, 170, &v.exhaust_os_xyz[2], 5, 2, 1, "exhaust location long arm|(ft, relative to the engine location)" + help);
	BTN_flt(300, 130, &v.exhaust_os_xyz[0], 5, 2, 1, "exhaust location lat arm|(ft, relative to the engine location)" + help);
	BTN_flt(300, 90, &v.exhaust_os_xyz[1], 5, 2, 1, "exhaust location vert arm|(ft, relative to the engine location)" + help);
	BTN_flt_range(300, 40, &v.exhaust_rat, 3, 2, 0.01f, 9.99f, "exhaust dirtiness|(ratio to default)");
}

static void CF_systems()
{
	veh_struct& v = veh[0];
	const float t = top(605);
	float xn = 0, yn = 0;
	BTN_subwin(0, 13, 10, 10, -1, 106, T(461), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, -1, 146, T(403), &xn, &yn);
	BTN_subwin(0, 13, 10, yn, -1, -1, T(373), &xn, &yn);
	BTN_flt(300, t - 40, &v.starter_rat, 3, 2, 0, T(529));
	BTN_flt(300, t - 90, &v.battery_rat, 3, 2, 0, T(530));
	BTN_bool(40, 220, &v.ff_hydraulic, T(37), 0);
	BTN_bool(40, 195, &v.ff_stickshaker, T(38), 0);
	BTN_flt(300, 150, &v.manual_reversion_rat, 3, 2, 0, T(100));
	BTN_flt(300, 50, &v.max_press_diff, 4, 2, 0, T(324));
}

// ---------------------------------------------------------------- wings (607, 608, 609)

int CF_wing_part(int win, int tab)
{
	if (win == 607) return tab <= 3 ? 9 + 2 * tab : 13 + tab;
	if (win == 608) return 20 + tab;
	if (win == 609) return 28 + 8 * tab;
	return -1;
}

// The element flags, top to bottom, with their label texts.
struct el_row { int (veh_struct::*flags)[73][10]; int text; };
static const el_row el_rows[16] = {
    {&veh_struct::ail1, 113},     {&veh_struct::ail2, 114},     {&veh_struct::spo1, 115},
    {&veh_struct::spo2, 392},     {&veh_struct::yawb, 119},     {&veh_struct::elev, 117},
    {&veh_struct::rudd, 118},     {&veh_struct::flap, 111},     {&veh_struct::slat, 112},
    {&veh_struct::sbrk, 116},     {&veh_struct::inc_ail1, 335}, {&veh_struct::inc_ail2, 147},
    {&veh_struct::inc_elev, 142}, {&veh_struct::inc_rudd, 143}, {&veh_struct::inc_vect, 336},
    {&veh_struct::inc_trim, 296}};

static void CF_element_table(int part, float t)
{
	veh_struct& v = veh[0];
	BTN_int_range(160, t, &v.els[part], 2, 2, 10, T(109));
	for (int e = 0; e < v.els[part] && e < 10; e++) {
		// Ten columns 46 apart: the tenth field's box ends at 582, clear of the divider at 591
		// between the table's panel and the aircraft's picture.
		const float x = 128 + 46 * e;
		BTN_flt(x, t - 40, &v.incidence[part][e], 3, 1, 1, col(T(110), e == 0, 0));
		for (int r = 0; r < 16; r++) {
			int* flag = &(v.*el_rows[r].flags)[part][e];
			// The rows stand 20 apart: a label on two lines would meet the next row's, so each
			// stays on one line (the leading '-'), running left into the panel's free margin.
			const string label = e == 0 ? "-" + col(T(el_rows[r].text), 1, 0) : string();
			if (!BTN_bool(x - 5, t - 70 - 20 * r, flag, label, 0)) continue;
			// An element is either an aileron or a flap.
			if (r == 0 || r == 1) v.flap[part][e] = 0;
			if (r == 7) v.ail1[part][e] = v.ail2[part][e] = 0;
		}
	}
}

// A pylon's position shown and taken as its offset from engine 0; stored only when moved.
static void CF_offset_field(float x, float y, float* f, float base, const string& label)
{
	float off = *f - base;
	const float was = off;
	BTN_flt(x, y, &off, 5, 2, 1, label);
	if (off != was) *f = off + base;
}

static void CF_wings(int win)
{
	veh_struct& v = veh[0];
	int* tab = win == 607 ? &cs.wingW_tab : (win == 608 ? &cs.addiW_tab : &cs.pylnW_tab);
	const int part = CF_wing_part(win, *tab);
	if (part < 0 || part > 72) return;
	const float t = top(win);
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, 10, 580, 406, T(411), &xn, &yn);
	BTN_subwin(34, 13, 10, yn, 580, -1, T(410), &xn, &yn);
	BTN_subwin(34, 15, 600, 10, -1, -1, "", &xn, &yn);
	const float yg = t - 40;
	BTN_flt(150, yg, &v.semilen_SEG[part], 5, 2, 0, T(101));
	BTN_flt(150, yg - 40, &v.Croot[part], 5, 2, 0, T(102));
	BTN_flt(150, yg - 80, &v.Ctip[part], 5, 2, 0, T(103));
	BTN_flt_range(150, yg - 120, &v.sweep1[part], 5, 2, -90, 90, T(104));
	BTN_flt_range(150, yg - 160, &v.dihed1[part], 5, 2, -180, 180, T(105));
	if (win == 609) {
		CF_offset_field(450, yg, &v.Zarm[part], v.Zarm[0], xyz(106, 'z'));
		CF_offset_field(450, yg - 40, &v.Xarm[part], v.Xarm[0], xyz(107, 'x'));
		CF_offset_field(450, yg - 80, &v.Yarm[part], v.Yarm[0], xyz(108, 'y'));
		for (int k = 0; k < v.num_thrustpoints && k < 8; k++)
			BTN_bool(40 + 20 * k, 380, &v.part_eq[part + k], k == 0 ? T(385) : "", 0);
	} else {
		BTN_flt(450, yg, &v.Zarm[part], 5, 2, 1, xyz(106, 'z'));
		BTN_flt(450, yg - 40, &v.Xarm[part], 5, 2, 1, xyz(107, 'x'));
		BTN_flt(450, yg - 80, &v.Yarm[part], 5, 2, 1, xyz(108, 'y'));
		if (win == 608) BTN_bool(420, yg - 120, &v.is_left[part], T(358), 0);
		if (v.part_eq[part]) CF_element_table(part, 385);
	}
	plot_plane_2D(600, 10, mnw.win_dx - 10, t, 0);
}

// ---------------------------------------------------------------- airfoils (900)

int CF_choose_foil(char* field, const string& name, const string& path, int part, int side, int table)
{
	if (name.size() >= 40) {
		MACIBM_alert(0, "This airfoil's name is too long!", name,
		             "An airfoil name must be shorter than 40 characters.", "Rename the file and choose it again.",
		             16);
		return 0;
	}
	// The aircraft's reader looks for the name in the "airfoils" folder beside the aircraft
	// file, then in the airfoil folder: a file anywhere else would not be found again.
	const string acf = string(veh[0].path, strnlen(veh[0].path, 500));
	const size_t cut = acf.find_last_of(":/\\");
	string chosen = path;
	set_dir_chars(&chosen);
	auto found_in = [&](const string& folder) {
		string want = folder + name;
		set_dir_chars(&want);
		return want == chosen;
	};
	if (!found_in(afl_path) && !(cut != string::npos && found_in(acf.substr(0, cut + 1) + "airfoils:"))) {
		MACIBM_alert(0, "This airfoil could not be found again!", path,
		             "An airfoil must lie in the airfoil folder, or in the folder \"airfoils\" beside the "
		             "aircraft file.",
		             "Copy it there and choose it again.", 16);
		return 0;
	}
	// Read as the aircraft's reader will read it, into a copy of the part's airfoil record: a
	// file that reader refuses (damaged, not a number, negative drag) is told with its notice
	// and not taken, so the slot keeps its airfoil and the aircraft still opens after a save.
	if (part < 0 || part > 43 || side < 0 || side > 1 || table < 0 || table > 1) return 0;
	auto trial = std::make_unique<airfoil_struct>(veh[0].afl[part]);
	const int text = 820 + part;
	const string part_name = text < STL_TEXT_MAX ? stl.text[text] : string();
	if (!AFL_load_slot(trial.get(), name, acf, string(veh[0].name, strnlen(veh[0].name, 500)), part_name,
	                   side, table, 0))
		return 0;
	std::memset(field, 0, 40);
	std::memcpy(field, name.data(), name.size());
	// The first file of a side is read into the part at once; the second with the aircraft.
	if (table == 0) veh[0].afl[part] = *trial;
	return 1;
}

// A file chooser on a 40-character airfoil name; 1 when a new airfoil was stored.
static int CF_foil_chooser(float x, float y, char* field, int part, int side, int table, const string& label)
{
	string name(field, strnlen(field, 40)), path(C_s, strnlen(C_s, 500));
	const string was = name;
	if (!BTN_select_file(x, y, &name, &path, 2, 998, label)) return 0;
	if (name == was || name.empty()) return 0;
	std::snprintf(C_s, sizeof C_s, "%s", path.c_str());
	return CF_choose_foil(field, name, path, part, side, table);
}

static void CF_variable_geometry(int part, float x, float y)
{
	veh_struct& v = veh[0];
	// The three boxes side by side along the bottom of the row, the shared value slot above.
	if (BTN_bool(x - 30, y - 14, &v.varsweep[part], T(212), 0) && v.varsweep[part]) dis = 0;
	if (BTN_bool(x + 32, y - 14, &v.vardihed[part], T(213), 0) && v.vardihed[part]) dis = 1;
	if (BTN_bool(x + 94, y - 14, &v.varinc[part], T(583), 0) && v.varinc[part]) dis = 2;
	if (v.varsweep[part] && dis == 0) BTN_flt_range(x + 120, y + 16, &v.sweep2[part], 3, 1, -90, 90, T(214));
	if (v.vardihed[part] && dis == 1) BTN_flt_range(x + 120, y + 16, &v.dihed2[part], 4, 1, -180, 180, T(215));
	if (v.varinc[part] && dis == 2) BTN_flt_range(x + 120, y + 16, &v.inc2[part], 3, 1, -90, 90, T(582));
}

static void CF_foil_row(int row, int part, int title)
{
	veh_struct& v = veh[0];
	const float t = top(900);
	const float y0 = t - 66 - 75 * row;
	float xn = 0, yn = 0;
	BTN_subwin(34, 13, 10, y0, -1, 66, T(title), &xn, &yn);
	if (!have_this_part(0, part, 6)) return;
	// A choice in the first root chooser is read this frame: the second is not drawn.
	if (!CF_foil_chooser(120, y0 + 34, v.Rafl0[part], part, 0, 0, T(397)))
		CF_foil_chooser(120, y0 + 12, v.Rafl1[part], part, 0, 1, T(398));
	CF_foil_chooser(500, y0 + 34, v.Tafl0[part], part, 1, 0, T(399));
	CF_foil_chooser(500, y0 + 12, v.Tafl1[part], part, 1, 1, T(433));
	if (cs.foilW_tab != 0) CF_variable_geometry(part, 830, y0 + 24);
}

static void CF_airfoils()
{
	static const int wings[7] = {9, 11, 13, 15, 17, 18, 19};
	if (cs.foilW_tab == 0)
		for (int r = 0; r < 8; r++) CF_foil_row(r, r, 432);
	else if (cs.foilW_tab == 1)
		for (int r = 0; r < 7; r++) CF_foil_row(r, wings[r], 438 + r);
	else
		for (int r = 0; r < 8; r++) CF_foil_row(r, 20 + r, 122);
}

// ---------------------------------------------------------------- controls (616)

void CF_flap_presets()
{
	static const float kinds[6][3] = {{0.83f, 0.14f, -0.25f}, {1.23f, 0.08f, -0.38f},
	                                  {1.45f, 0.06f, -0.42f}, {1.60f, 0.10f, -0.46f},
	                                  {1.90f, 0.14f, -0.50f}, {1.00f, 0.14f, -0.29f}};
	veh_struct& v = veh[0];
	if (v.flap_type < 0 || v.flap_type > 5) return;
	float f = (v.flap_cratR + v.flap_cratT) * 0.5f / 0.35f;
	f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
	v.flap_cl = f * kinds[v.flap_type][0];
	v.flap_cd = f * kinds[v.flap_type][1];
	v.flap_cm = f * kinds[v.flap_type][2];
}

float CF_blown_flap_speed()
{
	const veh_struct& v = veh[0];
	float span = 0.0f;
	for (int p = 8; p <= 27; p++) {
		if (!v.part_eq[p] || v.els[p] <= 0) continue;
		for (int e = 0; e < v.els[p] && e < 10; e++) {
			int blown = v.flap[p][e];
			if (v.blow_all_controls) blown |= v.ail1[p][e] | v.ail2[p][e] | v.elev[p][e] | v.rudd[p][e];
			if (blown) span += v.semilen_SEG[p] / v.els[p] * con.fttomtrs;
		}
	}
	const float area = 0.05f * span * span;
	const float thrust = v.thrust_max * con.lbstontn * v.num_engines * v.blown_flap_throt_red;
	// No blown area (or no thrust) adds no speed: the formula would give no number.
	if (!(area > 0.0f) || !(thrust > 0.0f)) return 0.0f;
	const float s = std::sqrt(thrust / (1.225f * area)) * con.msctokts;
	return std::isfinite(s) ? s : 0.0f;
}

static void CF_controls()
{
	veh_struct& v = veh[0];
	const float t = top(616);
	float xn = 0, yn = 0;
	BTN_subwin(0, 13, 10, 10, 565, -1, T(418), &xn, &yn);
	BTN_subwin(0, 13, 585, 10, -1, 100, T(422), &xn, &yn);
	BTN_subwin(0, 13, 585, yn, -1, 190, T(421), &xn, &yn);
	BTN_subwin(0, 13, 585, yn, -1, -1, T(420), &xn, &yn);

	float* crat[8][2] = {{&v.ail1_cratR, &v.ail1_cratT}, {&v.ail2_cratR, &v.ail2_cratT},
	                     {&v.elev_cratR, &v.elev_cratT}, {&v.rudd_cratR, &v.rudd_cratT},
	                     {&v.spo1_cratR, &v.spo1_cratT}, {&v.spo2_cratR, &v.spo2_cratT},
	                     {&v.yawb_cratR, &v.yawb_cratT}, {&v.sbrk_cratR, &v.sbrk_cratT}};
	const int crat_text[8] = {126, 127, 128, 129, 130, 401, 131, 132};
	for (int k = 0; k < 8; k++) {
		const float y = t - 42 - 30 * k;
		BTN_flt_range(230, y, crat[k][0], 3, 2, 0, 0.5f, T(crat_text[k]));
		BTN_flt_range(330, y, crat[k][1], 3, 2, 0, 0.5f, col(T(crat_text[k]), 0, 0));
	}
	float y = t - 290;
	// Up then down: the down field's name stands between the two, clear of the up field.
	BTN_flt(230, y, &v.ail1_up, 3, 1, 0, col(T(137), 0, 0));
	BTN_flt(360, y, &v.ail1_dn, 3, 1, 0, T(137));
	BTN_flt(230, y - 30, &v.ail2_up, 3, 1, 0, col(T(138), 0, 0));
	BTN_flt(360, y - 30, &v.ail2_dn, 3, 1, 0, T(138));
	BTN_flt(230, y - 60, &v.elev_up, 3, 1, 0, col(T(139), 0, 0));
	BTN_flt(360, y - 60, &v.elev_dn, 3, 1, 0, T(139));
	BTN_flt(230, y - 90, &v.rudd_lr, 3, 1, 0, T(133));
	BTN_flt(230, y - 120, &v.spo1_up, 3, 1, 0, T(134));
	BTN_flt(480, y - 120, &v.roll_to_eng_spo1, 3, 2, 0, "roll input to engage|(ratio)");
	BTN_flt(230, y - 150, &v.spo2_up, 3, 1, 0, T(419));
	BTN_flt(480, y - 150, &v.roll_to_eng_spo2, 3, 2, 0, "roll input to engage|(ratio)");
	BTN_flt(230, y - 180, &v.yawb_ud, 3, 1, 0, T(135));
	BTN_flt(230, y - 210, &v.sbrk_up, 3, 1, 0, T(136));
	BTN_textlist(420, y - 210, &v.con_smooth, T(144), T(148));
	BTN_flt_range(230, 150, &v.hstb_trim_up, 3, 1, 0, 90, T(140));
	BTN_flt_range(480, 150, &v.hstb_trim_dn, 3, 1, 0, 90, T(141));
	BTN_flt_range(230, 120, &v.min_trim_elev, 3, 2, 0, 1, "elevator trim up then down");
	BTN_flt_range(300, 120, &v.max_trim_elev, 3, 2, 0, 1, "|(ratio to full deflection of the elevator)");
	BTN_flt_range(230, 90, &v.min_trim_ailn, 3, 2, 0, 1, "aileron trim left then right");
	BTN_flt_range(300, 90, &v.max_trim_ailn, 3, 2, 0, 1, "|(ratio to full deflection of the ailerons)");
	BTN_flt_range(230, 60, &v.min_trim_rudd, 3, 2, 0, 1, "rudder trim left then right");
	BTN_flt_range(300, 60, &v.max_trim_rudd, 3, 2, 0, 1, "|(ratio to full deflection of the rudder)");
	BTN_flt_range(230, 30, &v.takeoff_trim, 3, 2, -1, 1,
	              "takeoff trim { This is the fraction of the total trim travel available that the trim "
	              "will go to when the 'takeoff trim' joystick button is hit, if you have a joystick "
	              "button assigned to set to takeoff trim.");
	BTN_flt_range(535, 120, &v.elev_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
	BTN_flt_range(535, 90, &v.ailn_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
	BTN_flt_range(535, 60, &v.rudd_trim_speedrat, 3, 2, 0.01f, 9.99f, "trim speed ratio");
	// The trim tabs beside their surface's travel, where the trim rows have no room left.
	BTN_flt(480, y - 60, &v.elev_tab, 3, 2, 1,
	        "|trim tab adjust { 0 is centered, -1.0 is for full down elevator, +1.0 is for full up elvator.");
	BTN_flt(480, y, &v.ailn_tab, 3, 2, 1,
	        "|trim tab adjust { 0 is centered, -1.0 is for full left aileron, +1.0 is for right up aileron.");
	BTN_flt(480, y - 90, &v.rudd_tab, 3, 2, 1,
	        "|trim tab adjust { 0 is centered, -1.0 is for full left rudder, +1.0 is for right up rudder.");

	// Flaps: the kind, chords and coefficients over the kind's description, the detents beside.
	int changed = BTN_textlist(700, t - 30, &v.flap_type, T(145), T(149));
	changed |= BTN_flt_range(700, t - 70, &v.flap_cratR, 3, 2, 0, 0.5f, T(156));
	changed |= BTN_flt_range(700, t - 110, &v.flap_cratT, 3, 2, 0, 0.5f, T(536));
	if (changed) CF_flap_presets();
	BTN_flt(700, t - 150, &v.flap_cl, 4, 3, 0, T(157));
	BTN_flt(700, t - 190, &v.flap_cd, 4, 3, 0, T(158));
	BTN_flt(700, t - 230, &v.flap_cm, 4, 3, 1, T(159));
	BTN_int_range(915, t - 30, &v.flap_detents, 1, 0, 7, T(165));
	BTN_flt_range(915, t - 70, &v.flap_deftime, 3, 1, 0.1f, 99.9f, T(160));
	for (int k = 0; k <= v.flap_detents && k < 8; k++) {
		const float lo = k == 0 ? -30.0f : v.flap_dn[k - 1] + 1.0f;
		BTN_flt_range(915, t - 110 - 30 * k, &v.flap_dn[k], 3, 1, lo, 90, k == 0 ? T(537) : "");
	}
	BTN_frame2(15, 600, 330, 203, 136, "");
	if (v.flap_type >= 0 && v.flap_type <= 5) OGL_string(40, 610, 450, T(150 + v.flap_type), 180, 100);
	BTN_flt(900, 280, &v.blown_flap_min_engag, 3, 2, 0, T(161));
	BTN_flt_range(900, 240, &v.blown_flap_throt_red, 3, 2, 0, 1, T(162));
	BTN_flt(900, 200, &v.blown_flap_add_speed, 3, 0, 0, T(163));
	BTN_bool(620, 150, &v.blow_all_controls, T(328), 0);
	BTN_flt(900, 60, &v.slat_inc, 2, 0, 0, T(164));
	// Computed, not entered: a typed value does not outlast the frame.
	v.blown_flap_add_speed = CF_blown_flap_speed();
}

// ---------------------------------------------------------------- dispatch

int CF_param_window(int win)
{
	switch (win) {
	case 600: CF_general(); return 1;
	case 601: CF_limits(); return 1;
	case 604:
		if (cs.engnW_tab == 0) CF_engines_common();
		else if (cs.engnW_tab == 1) CF_engines_points();
		else CF_engines_exhaust();
		return 1;
	case 605: CF_systems(); return 1;
	case 607:
	case 608:
	case 609: CF_wings(win); return 1;
	case 900: CF_airfoils(); return 1;
	case 616: CF_controls(); return 1;
	default: return CF_rotor_stability_window(win) || CF_weight_window(win) || CF_gear_window(win) ||
		       CF_weapon_window(win);
	}
}
