// Aircraft design checks: values with which an aircraft cannot be flown or simulated. Only the
// first problem found is explained, in one four-line alert; the simulator refuses the aircraft,
// so a faulty design is never flown.
#include <cmath>
#include <cstring>

#include "aircraft/IO_ACF.h"
#include "aircraft/ACF_parts.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// Each check group reads one record of veh[] and returns 0 for a pass or the number of the failed
// check, which is also its row in check_texts. ACF_check is the outer entry: it prepares the
// fourth line and the alert type, has ACF_check_design run the groups in a fixed order, and shows
// the alert if a number comes back. The groups change nothing in the record; a pass for aircraft 0
// in the simulator sets the two gyro choices in nav. ACF_autoset should have run on the record
// since its last edit, because the flap check relies on the flapEQ that it computes.
int en_is_recip(int p, int e) { return veh[p].engn_type[e] == 0 || veh[p].engn_type[e] == 1; }
int en_is_elec(int p, int e) { return veh[p].engn_type[e] == 3; }
// The index is not range-checked in these helpers; the loops below keep it under 8 by clamping
// their counts.
static int is_prop(int p, int e) { return ACF_type_is_prop(veh[p].engn_type[e]); }
static int is_jet(int p, int e) { return ACF_type_is_jet(veh[p].engn_type[e]); }
static int is_roc(int p, int e) { return ACF_type_is_roc(veh[p].engn_type[e]); }

// The three lines of one check.
struct check_text {
	const char* c1;
	const char* c2;
	const char* c3;
};

// The row index is the number the check functions return, so a row cannot be moved or removed
// without changing those returns. Row 0 stands for a pass and is never copied out. Row order is
// not running order: 29 comes from check_props, ahead of 4. If the array size is raised without
// adding a row, the new entry holds null pointers, which must not be assigned to a string.
static const check_text check_texts[30] = {
    {"", "", ""},
    {"This plane has no tail number!", "You must have a tail number!",
     "This is needed for ATC, logbooks, etc."},
    {"This design is either a helicopter or a plane with a variable-pitch prop.",
     "The problem is, you have entered the same coarse and fine pitch!",
     "This will make prop or rotor control impossible!"},
    {"This design has a fixed-pitch prop, but you entered different fine and coarse pitches in "
     "the props screen!",
     "Duh-OH!", ""},
    {"You entered a Vne of zero!",
     "You need to change this or the plane will over-stress just sitting there!", ""},
    {"You have entered an empty weight of zero!", "This defies the immutable laws of physics!",
     "Please do not defy the immutable laws of physics!"},
    {"You have entered a maximum weight of zero!", "This defies the immutable laws of physics!",
     "Please do not defy the immutable laws of physics!"},
    {"You have selected an empty weight that is greater than the maximum weight for this "
     "airplane!",
     "I know some planes cannot carry much, but this is out of control!", ""},
    {"Do not enter zero as a compressor area for a jet engine!",
     "You are asking for thrust from zero area!",
     "I hate it when my users try to break the laws of physics!"},
    {"This aircraft has reverse-thrust capability as decided in the ENGINES screen.",
     "But there is a problem: The max THROTTLE available for reverse thrust as decided in the "
     "ENGINES screen is ZERO PERCENT! OOPS!",
     "We won't get much reverse thrust when the maximum allowable throttle while in reverse is "
     "zero percent!"},
    {"Problem: The max THROTTLE available as decided in Craftforge is ZERO PERCENT! OOPS!",
     "Fix this in the ENGINES screen in Craftforge.",
     "If you are trying to make a glider, enter a number of engines of zero."},
    {"This aircraft has reverse-thrust capability as decided in the ENGINES screen.",
     "But there is a problem: The max THROTTLE available for reverse thrust as decided in the "
     "ENGINES screen is GREATER THAN THE FORWARD THROTTLE! OOPS!",
     "We can't over-torque the engine like that in reverse! Fix this in the ENGINES screen."},
    {"You have entered a maximum manifold pressure in the ENGINES screen of 0!",
     "It is not possible for a reciprocating engine to operate at full power with zero manifold "
     "pressure!",
     "Enter a correct maximum manifold pressure in the ENGINES screen... probably 29.92 for "
     "normally-aspirated engines."},
    {"You have entered zero for some of the engine RPM parameters in the ENGINES screen!",
     "Do not tell me the props turn at zero rpm in flight!", ""},
    {"You entered an idle rpm greater then the maximum engine rpm in the ENGINES screen!",
     "That is not possible.", "You must fix this."},
    {"You requested a reciprocating or turbine engine in the ENGINES screen, but have entered an "
     "engine power of zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter "
     "that as the engine type.",
     ""},
    {"You requested a jet engine in the ENGINES screen, but have entered an engine thrust of "
     "zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, "
     "enter that as the engine type.",
     ""},
    {"You requested a rocket engine in the ENGINES screen, but have entered an engine thrust of "
     "zero!",
     "This is not good. To fly a glider, enter a number of engines of ZERO.", ""},
    {"This aircraft has an 'Aileron-1' set of ailerons. This is no problem. BUT you have entered "
     "an 'Aileron-1 Cutout Speed' of ZERO!",
     "This means that the ailerons will be INACTIVE at any speed above ZERO knots! In other "
     "words, aileron-set 1 will NEVER function!",
     "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the ailerons "
     "will operate, enter 999 if they ALWAYS function."},
    {"This aircraft has an 'Aileron-2' set of ailerons. This is no problem. BUT you have entered "
     "an 'Aileron-2 Cutout Speed' of ZERO!",
     "This means that the ailerons will be INACTIVE at any speed above ZERO knots! In other "
     "words, aileron-set 2 will NEVER function!",
     "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the ailerons "
     "will operate, enter 999 if they ALWAYS function."},
    {"This aircraft has spoilers. This is no problem. BUT you have entered a Spoiler Cutout "
     "Speed of ZERO!",
     "This means that the spoilers will be INACTIVE at any speed above ZERO knots! In other "
     "words, the spoilers will NEVER function!",
     "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the spoilers "
     "will operate, enter 999 if they ALWAYS function."},
    {"This aircraft has spoilers. This is no problem. BUT you have entered a Spoiler Cutout "
     "Speed of ZERO!",
     "This means that the spoilers will be INACTIVE at any speed above ZERO knots! In other "
     "words, the spoilers will NEVER function!",
     "Enter a reasonable number (SPECIAL CONTROLS screen) for the maximum speed the spoilers "
     "will operate, enter 999 if they ALWAYS function."},
    {"You have entered both a flap and aileron for the same section of the wing!",
     "Any given section of the wing may have flaps, or ailerons, but not both!",
     "Make sure no element of any surface has both flaps and ailerons on it."},
    {"You have entered a maximum flap deflection of zero! This is illegal!",
     "If you have no flaps (which is just fine) then make sure you have no flap DETENTS as well!!",
     "Fix this in the controls screen of Craftforge"},
    {"You have entered some landing gear with tire radii of zero!",
     "This does not seem to make sense.",
     "Enter landing gear of type NONE for the wheels/skids that you are not using."},
    {"Your landing gear is tucked up too close to the CG.", "Or maybe your CG is too low.",
     "At any rate, the CG of the airplane is underground here."},
    {"This aircraft has a zero root chord for a flying surface!",
     "You cannot have an infinetly thin wing! IMPOSSIBLE!",
     "If you enter a SPAN for any flying surface then you must also have a root CHORD!"},
    {"You have specified in the Panel screen that you have a HOOPS HUD.",
     "But you have specified a HUD SIZE of ZERO inthat same screen!", "BAD! BAD!"},
    {"Look at the WEIGHT AND BALANCE window. Then look at the RATIO of fuel in each fuel tank.",
     "Those numbers indicate the fraction of your total fuel in each tank. Those ratios must all "
     "add up to 1.00... right now they do not!",
     "Your fuel must be 100% distributed across the fuel tanks!"},
    {"You have entered a blade mass ratio below 0.1 in the props screen!",
     "Blades that light spin up and down faster than the simulation can follow: their speed "
     "would run away within a few frames.",
     "Enter a blade mass ratio of 0.1 or more, or 0 for blades that keep their speed."},
};

// Lightest blade-mass ratio the propeller speed step follows; 0 is the weightless blade that
// keeps its speed.
static const float MIN_BLADE_MASS_RAT = 0.1f;

// The counts are held within their arrays (the reader refuses larger ones; the editor's own
// values could still be off while a design is being built).
static int elements(const veh_struct& v, int i) { return intlim(v.els[i], 0, 10); }

// One character other than a space is enough to pass, so "  N1" passes at index 2, while an empty
// or all-space text returns 1.
static int check_identity(const veh_struct& v)
{
	// The bound of 40 ends the scan even if the text has no terminator.
	for (int i = 0; i < 40 && v.tailnum[i]; i++)
		if (v.tailnum[i] != ' ') return 0;
	return 1;
}

// Pitch is judged for every thrustpoint before the blade mass is looked at, so a design with both
// problems reports 2 or 3, not 29.
static int check_props(int p)
{
	const veh_struct& v = veh[p];
	for (int en = 0; en < intlim(v.num_thrustpoints, 0, 8); en++) {
		if (!is_prop(p, en)) continue;
		// The difference is signed: pitches entered the wrong way round give a negative d and
		// return 2, just as equal ones do. With 20 and 20, d is 0, which fails for type 3 but is
		// right for type 0. Types 5 and 6 are not tested.
		float d = v.max_pitch[en] - v.min_pitch[en];
		int t = v.prop_type[en];
		if ((t == 1 || t == 2 || t == 3 || t == 4 || t == 7) && d < 0.01) return 2;
		if (t == 0 && d > 0.01) return 3;
	}
	// The negated comparison also catches a NaN. The limit is a float like the stored value, so an
	// entered 0.1 compares equal and passes. The number is returned only if at least one
	// thrustpoint part is present, so a leftover ratio does not refuse a design without
	// propellers.
	float r = v.rotor_mi_rat;
	if (r != 0.0f && !(r >= MIN_BLADE_MASS_RAT))
		for (int en = 0; en < intlim(v.num_thrustpoints, 0, 8); en++)
			if (have_this_part(p, en, 6)) return 29;
	return 0;
}

static int check_speed_and_weights(const veh_struct& v)
{
	// A NaN is not equal to 0, so it needs its own test.
	if (v.Vne_kts == 0 || std::isnan(v.Vne_kts)) return 4;
	if (v.m_empty < 0.01) return 5;
	// Tested before the two weights are compared, so an empty weight of 1000 with a maximum of 0
	// returns 6 rather than 7. Equal weights pass.
	if (v.m_max < 0.01) return 6;
	if (v.m_empty > v.m_max) return 7;
	return 0;
}

// The limits are single values for the whole aircraft; each engine's type only decides which of
// them apply. With no engines the loop does not run, so a glider passes with all of them at zero.
static int check_engines(int p)
{
	const veh_struct& v = veh[p];
	for (int en = 0; en < intlim(v.num_engines, 0, 8); en++) {
		if (is_jet(p, en) && v.face_jet < 0.001) return 8;
		if (v.rev_thrust_EQ && v.throt_max_REV < 0.005) return 9;
		if (v.throt_max_FWD < 0.005) return 10;
		// The margin absorbs rounding: with a forward limit of 1.0, a reverse limit of 1.004
		// passes and 1.01 returns 11.
		if (v.rev_thrust_EQ && v.throt_max_REV > v.throt_max_FWD + 0.005) return 11;
		if (en_is_recip(p, en) && v.MP_max < 0.01) return 12;
		// An electric motor is excused only from the idle speed; its redline and both green limits
		// must still be at least 1. Idle 0 with redline 2400 therefore passes for type 3 if the
		// green limits are set, and returns 13 for another propeller engine.
		if (is_prop(p, en) &&
		    ((v.RSC_idlespeed_ENGN < 1 && !en_is_elec(p, en)) || v.RSC_redline_ENGN < 1 ||
		     v.RSC_mingreen_ENGN < 1 || v.RSC_maxgreen_ENGN < 1))
			return 13;
		// The redline is known to be at least 1 here, so a missing redline has already been
		// reported as 13. Idle equal to redline passes.
		if (is_prop(p, en) && v.RSC_idlespeed_ENGN > v.RSC_redline_ENGN) return 14;
		if (is_prop(p, en) && v.power_max < 0.01) return 15;
		if (is_jet(p, en) && v.thrust_max < 0.01) return 16;
		// One value below 0.01 among the three is enough to fail.
		if (is_roc(p, en) &&
		    (v.rock_max_sl < 0.01 || v.rock_max_opt < 0.01 || v.rock_max_vac < 0.01))
			return 17;
	}
	return 0;
}

// The first pass only collects which surfaces the present wings carry, so a cutout speed of zero
// matters only for a surface in use.
static int check_controls(int p)
{
	const veh_struct& v = veh[p];
	int has_ail1 = 0, has_ail2 = 0, has_spo1 = 0, has_spo2 = 0;
	for (int i = 8; i <= 27; i++) {
		if (!have_this_part(p, i, 6)) continue;
		for (int e = 0; e < elements(v, i); e++) {
			if (v.ail1[i][e]) has_ail1 = 1;
			if (v.ail2[i][e]) has_ail2 = 1;
			if (v.spo1[i][e]) has_spo1 = 1;
			if (v.spo2[i][e]) has_spo2 = 1;
		}
	}
	// ACF_autoset raises cutout speeds below 0.01 to 9999, so these four tests can fail only for a
	// record that was changed afterwards or never went through it.
	if (has_ail1 && v.ail1_vmax < 0.01) return 18;
	if (has_ail2 && v.ail2_vmax < 0.01) return 19;
	if (has_spo1 && v.spo1_vmax < 0.01) return 20;
	if (has_spo2 && v.spo2_vmax < 0.01) return 21;
	for (int i = 8; i <= 27; i++) {
		if (!have_this_part(p, i, 6)) continue;
		// The clash is judged element by element: flaps on elements 0 to 4 with ailerons on 5 to 8
		// pass, but sharing element 4 returns 22.
		for (int e = 0; e < elements(v, i); e++)
			if (v.flap[i][e] && (v.ail1[i][e] || v.ail2[i][e])) return 22;
	}
	// The clamp keeps the index within flap_dn; a count of 9 would test entry 7.
	int detents = intlim(v.flap_detents, 0, 7);
	// Only the deflection of the last detent is tested. flapEQ is also set by ailerons that droop
	// with the flaps, so such a wing needs a deflection too once it has detents.
	if (v.flapEQ && v.flap_detents > 0 && v.flap_dn[detents] == 0) return 23;
	return 0;
}

static int check_gear_wings_panel_fuel(int p)
{
	const veh_struct& v = veh[p];
	for (int i = 67; i <= 72; i++)
		if (have_this_part(p, i, 6) && v.tire_radius[i] < 0.001) return 24;
	// This applies to every design, with or without landing gear.
	if (v.h_eqlbm < 0.01) return 25;
	// The range runs to 43, beyond the 8 to 27 of the control checks, so the remaining foil parts
	// need a root chord as well.
	for (int i = 8; i <= 43; i++)
		if (have_this_part(p, i, 6) && v.Croot[i] < 0.01) return 26;
	if (v.has_HOOPS_HUD && (v.HUD_del_x < 1 || v.HUD_del_y < 1)) return 27;
	// Without fuel the tank ratios have no effect here and may be anything. With fuel, ratios of
	// 0.5, 0.3 and 0.2 pass, 0.5 and 0.3 alone sum to 0.8 and return 28, and so does a tank count
	// of zero.
	if (v.m_fuel_tot > 0) {
		float tot_fuel = 0.0f;
		for (int k = 0; k < intlim(v.num_tanks, 0, 3); k++) tot_fuel += v.tank_rat[k];
		if (!fltrange(tot_fuel, 0.995f, 1.005f)) return 28;
	}
	return 0;
}

// Shows no alert itself, so it can be called just to learn the result. The three strings are
// written only on a failure; on a pass they keep what the caller had in them.
int ACF_check_design(int p, string* c1, string* c2, string* c3)
{
	// An index out of range gives 0, which the caller cannot tell from a pass.
	if (p < 0 || p >= ACF_MAX) return 0;
	const veh_struct& v = veh[p];
	int failed = check_identity(v);
	// A later group runs only while failed is still 0, so the order of these calls decides which
	// of several problems is reported.
	if (!failed) failed = check_props(p);
	if (!failed) failed = check_speed_and_weights(v);
	if (!failed) failed = check_engines(p);
	if (!failed) failed = check_controls(p);
	if (!failed) failed = check_gear_wings_panel_fuel(p);
	if (failed) {
		*c1 = check_texts[failed].c1;
		*c2 = check_texts[failed].c2;
		*c3 = check_texts[failed].c3;
	}
	return failed;
}

// is_batch makes a difference only outside the simulator.
int ACF_check_alert_type(int is_batch)
{
	// The simulator refuses the aircraft and flies on with the one it had.
	if (app_kind == APP_VOLARIN) return 16;
	return is_batch ? 17 : 16;
}

// The fourth line of every design alert: where the problem is to be fixed.
static string final_line(int p)
{
	// strnlen keeps the read inside the array when the path fills it without a terminator.
	string path(veh[p].path, strnlen(veh[p].path, sizeof(veh[p].path)));
	if (app_kind == APP_VOLARIN) return "Fix this problem in Craftforge. The plane in question is: " + path;
	if (app_kind == APP_CRAFTFORGE)
		return "I CAN READ AND WRITE THE FILE, but you must fix this before you can fly this "
		       "aircraft in Volarin! " +
		       path;
	// Programs other than these two get an empty fourth line.
	return "";
}

// The autopilot follows the vacuum gyros when the panel shows them, else the electric ones.
static void pick_autopilot_gyros(int p)
{
	// Both choices are reset first so that nothing remains from the previous aircraft's panel.
	// They are independent: a panel with kind 90 but none of 528, 479 and 109 ends with 0 for the
	// first and 1 for the second.
	nav.otto_ah_vac_ele = 1;
	nav.otto_dg_vac_ele = 1;
	for (int i = 0; i < 300; i++) {
		int k = veh[p].ins_type[i];
		if (k == 90) nav.otto_ah_vac_ele = 0;
		if (k == 528 || k == 479 || k == 109) nav.otto_dg_vac_ele = 0;
	}
}

int ACF_check(int p, int is_batch)
{
	// This must come before final_line, which reads veh[p] without a check of its own.
	if (p < 0 || p >= ACF_MAX) return 0;
	string c1, c2, c3;
	string c4 = final_line(p);
	int type = ACF_check_alert_type(is_batch);
	int failed = ACF_check_design(p, &c1, &c2, &c3);
	if (failed) {
		__MACIBM_alert(0, c1, c2, c3, c4, type, "IO_ACF", __LINE__);
		return failed;
	}
	// Reached only after a pass, so a refused aircraft leaves the gyro choices in nav as they
	// were.
	if (app_kind == APP_VOLARIN && p == 0) pick_autopilot_gyros(p);
	return 0;
}
