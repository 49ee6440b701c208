// Button commands 1-118: what a joystick button (or a plug-in command button) does on its
// press edge, on its release edge, every frame while held and every frame while free. The
// commands act through the same fields and routines as the keys and the panel.
#include <algorithm>
#include <cmath>

#include "devices/HL_JOY.h"
#include "framework/hl_types.h"

// The program's key and menu handlers.
void APPLICATION_handlekey(int kind, int code);
void APPLICATION_handlemenu(int code);

// The flight model's levers and the panel's controls, through the calls the simulator set.
void JOY_set_thro(int e, float r) { if (joy_calls.set_thro) joy_calls.set_thro(e, r); }
static void JOY_set_prop(int e, float v) { if (joy_calls.set_prop) joy_calls.set_prop(e, v); }
static void JOY_set_mixt(int e, float v) { if (joy_calls.set_mixt) joy_calls.set_mixt(e, v); }
static void JOY_update_trims(int c, int h) { if (joy_calls.update_trims) joy_calls.update_trims(c, h); }
static void JOY_update_rocket(int p, int k, float d) { if (joy_calls.update_rocket) joy_calls.update_rocket(p, k, d); }
static void JOY_update_dashbool(int k, int i) { if (joy_calls.update_dashbool) joy_calls.update_dashbool(k, i); }

static int o_fire_key_down;
// Cyclic size at the last fast-branch call of JOY_auto_blade_pitch. o_cyclic_set stays 0 until
// there is one, so the first rate comes out as 0 instead of a jump from nothing.
static float o_cyclic_mag;
static int o_cyclic_set;

// Bounds every per-engine loop here, so an engine index stays within 0 to 7 whatever the aircraft
// data holds.
static int JOY_engines()
{
	return std::clamp((int)veh[0].num_engines, 0, 8);
}

// Sends the character held in slot k of the key table, so the button follows whatever key is set
// there. The cast keeps the code within 0 to 255.
static void JOY_key_entry(int k)
{
	APPLICATION_handlekey(2, (unsigned char)mnw.key[k]);
}

// Decides which handler serves commands 41 to 44: in these views JOY_press_always repeats an arrow
// key every frame, elsewhere JOY_press_one acts once on the press edge.
static int JOY_in_external_pan_view()
{
	int v = ren.view_type_act;
	return v == 1519 || v == 1520 || v == 1539;
}

// ---------------------------------------------------------------------------------------------
// Fire trigger

void start_fire()
{
	mnw.fire_key_is_down = 1;
}

void stop_fire()
{
	mnw.fire_key_is_down = 0;
}

// Compares with the flag as it stood at the previous call, not the previous frame. The first call
// during a pull returns 1 and uses it up; later calls return 0 until a call has seen the trigger
// released.
int in_single_fire()
{
	int shot = mnw.fire_key_is_down && !o_fire_key_down;
	o_fire_key_down = mnw.fire_key_is_down;
	return shot;
}

int in_contin_fire()
{
	return mnw.fire_key_is_down;
}

// ---------------------------------------------------------------------------------------------
// Steps held over time

static void JOY_step_throttle(float rate)
{
	JOY_set_thro(0, flt[0].CONT_thro_ref[0] + rate * mnw.prd_FM);
	// Engine 0 leads: its request is read back after the step and copied to the others, so any
	// split between the levers is lost.
	for (int e = 1; e < JOY_engines(); e++) JOY_set_thro(e, flt[0].CONT_thro_ref[0]);
}

static void JOY_step_prop(float sign)
{
	// The step is a quarter of the span from minimum green to redline per unit of prd_FM. With
	// limits of 180 and 280 that is 25, so the full span takes four units.
	float range = veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP;
	JOY_set_prop(0, flt[0].CONT_prop_rsc[0] + sign * 0.25f * range * mnw.prd_FM);
	for (int e = 1; e < JOY_engines(); e++) JOY_set_prop(e, flt[0].CONT_prop_rsc[0]);
}

static void JOY_step_mixture(float rate)
{
	JOY_set_mixt(0, flt[0].CONT_mixt[0] + rate * mnw.prd_FM);
	for (int e = 1; e < JOY_engines(); e++) JOY_set_mixt(e, flt[0].CONT_mixt[0]);
}

static void JOY_step_vector_sweep(float sign)
{
	if (veh[0].vect_EQ) flt[0].vect_rqst = std::clamp(flt[0].vect_rqst + sign * veh[0].vect_rate * mnw.prd_FM, 0.0f, 1.0f);
	if (veh[0].varsweepEQ) flt[0].swdi_rqst = std::clamp(flt[0].swdi_rqst + sign * 0.5f * mnw.prd_FM, 0.0f, 1.0f);
}

// Lands exactly on want once it is within max_step, so it doesn't overshoot. max_step must not be
// negative, or the clamp bounds would cross.
static float JOY_move_toward(float now, float want, float max_step)
{
	return now + std::clamp(want - now, -max_step, max_step);
}

// Holds the rotor speed on a schedule of indicated airspeed with the rotor trim.
static void JOY_rotor_speed_hold()
{
	float v = flt[0].v_ind_kts;
	// The two pieces meet at 100 at 200 knots: 80 knots gives 244, 140 gives 172, 200 gives 100
	// and 300 or more gives 150.
	float target = v < 200.0f ? std::clamp(244.0f - 1.2f * (v - 80.0f), 100.0f, 244.0f)
	                          : std::clamp(100.0f + 0.5f * (v - 200.0f), 100.0f, 150.0f);
	// Looks ahead by five times the present acceleration, so the correction eases off before the
	// target speed is reached.
	float predicted = (flt[0].POINT_tac_rad[1] + 5.0f * flt[0].POINT_omega_dot[1]) * con.rsctorpm;
	// An error of 10 rpm asks for the whole trim range and 2 rpm for 0.2, but the next line lets
	// the trim move only 0.1 per unit of prd_FM.
	float want = flt[0].rotr_trim + (target - predicted) / 10.0f;
	flt[0].rotr_trim = std::clamp(JOY_move_toward(flt[0].rotr_trim, want, 0.1f * mnw.prd_FM), 0.0f, 1.0f);
}

// Sets the blade pitch of thrust point 2 from the rotor speed when slow, and against the
// cyclic and its rate when fast.
static void JOY_auto_blade_pitch()
{
	if (mnw.paused) return;
	float v = flt[0].v_ind_kts;
	float prd = mnw.prd_FM;
	float target;
	if (v < 50.0f) {
		float rpm = flt[0].POINT_tac_rad[1] * con.rsctorpm;
		// 260 rpm or more gives 7 degrees, 230 gives 5.5, and 190 or less gives 3.5, so a slowing
		// rotor gets flatter blades.
		target = std::clamp(7.0f + 0.05f * (rpm - 260.0f), 3.5f, 7.0f);
	} else {
		// This branch starts at 50 knots, so base runs from 4.0 there down to 3.0 at 150 knots and
		// above.
		float base = std::clamp(4.5f - 0.01f * v, 3.0f, 4.5f);
		float ce = flt[0].cyclic_elev_blad_alph[1], ca = flt[0].cyclic_ailn_blad_alph[1];
		float c = std::sqrt(ce * ce + ca * ca);
		if (!o_cyclic_set) o_cyclic_mag = c, o_cyclic_set = 1;
		float rate = prd > 0 ? (c - o_cyclic_mag) / prd : 0.0f;
		o_cyclic_mag = c;
		// Moves from the present pitch rather than to a fixed angle: pitch falls while cyclic plus
		// its limited rate exceeds base. At 100 knots base is 3.5, so a steady cyclic of 5 lowers
		// pitch by 1.5 per unit of prd_FM.
		target = flt[0].POINT_pitch_deg_ref[1] + prd * (base - c - std::clamp(rate, -1.0f, 1.0f));
	}
	float p = JOY_move_toward(flt[0].POINT_pitch_deg_ref[1], target, 6.0f * prd);
	flt[0].POINT_pitch_deg_ref[1] = std::clamp(p, veh[0].min_pitch[1], veh[0].max_pitch[1]);
}

// ---------------------------------------------------------------------------------------------
// The four handlers

static void JOY_takeoff_trim()
{
	float lo = -veh[0].min_trim_elev, hi = veh[0].max_trim_elev;
	// Maps takeoff_trim from -1..1 onto the elevator trim range. With limits of 0.4 and 0.6, -1
	// gives -0.4, 0 gives 0.1 and 1 gives 0.6.
	float t = -veh[0].min_trim_elev + (veh[0].takeoff_trim + 1.0f) * (veh[0].max_trim_elev + veh[0].min_trim_elev) / 2.0f;
	flt[0].elev_trim = std::clamp(t, std::min(lo, hi), std::max(lo, hi));
}

static void JOY_ecam_step(int step)
{
	// While a warning is up, a step in either direction only holds it off for 30 units of
	// totl_time; the page stays as it is.
	if (stg.ecam_warning) {
		stg.warning_suppress_timeout = mnw.totl_time + 30.0f;
		return;
	}
	// The second remainder is needed because C++ keeps the sign: from page 0 a step of -1 gives
	// -1, then 4.
	nav.mode_ecam = ((nav.mode_ecam + step) % 5 + 5) % 5;
}

// Runs once per press. The three table ranges return before the switch; each table is indexed by
// the command less the first of its range, so its order and length must match the range.
void JOY_press_one(int c)
{
	static const int views_45[12] = {1525, 1524, 1515, 1516, 1518, 1519, 1520, 1521, 1533, 1530, 1527, 1528};
	static const int keys_74[10] = {9, 10, 13, 14, 15, 16, 11, 12, 18, 20};
	static const int dash_96[4] = {459, 11, 12, 473};
	int n = JOY_engines();
	if (c >= 45 && c <= 56) return APPLICATION_handlemenu(views_45[c - 45]);
	if (c >= 74 && c <= 83) return JOY_key_entry(keys_74[c - 74]);
	if (c >= 96 && c <= 99) return JOY_update_dashbool(dash_96[c - 96], 0);
	switch (c) {
	case 1:
		for (int e = 0; e < n; e++) flt[0].CONT_ignition[e] = std::min(flt[0].CONT_ignition[e] + 1, 3);
		break;
	case 11:
		for (int e = 0; e < n; e++) JOY_update_dashbool(411, e);
		break;
	case 12:
		for (int e = 0; e < n; e++) JOY_set_thro(e, veh[0].throt_max_FWD);
		break;
	case 19:
	case 20:
	case 21:
		// Command 21 flips each engine by its own state, so engines that differ still differ
		// afterwards.
		for (int e = 0; e < n; e++)
			flt[0].CONT_heat[e] = c == 19 ? 1.0f : c == 20 ? 0.0f : (flt[0].CONT_heat[e] > 0.5f ? 0.0f : 1.0f);
		break;
	case 22: JOY_key_entry(1); break;
	case 23:
		for (int e = 0; e < n; e++) JOY_set_mixt(e, 0.0f);
		break;
	case 25: JOY_takeoff_trim(); break;
	case 30: flt[0].rudd_trim = 0; break;
	case 33: flt[0].ailn_trim = 0; break;
	case 36: mnw.YK_hdng = 0; break;
	case 38: APPLICATION_handlemenu(1500); break;
	case 39: APPLICATION_handlemenu(1507); break;
	case 40: APPLICATION_handlemenu(1508); break;
	case 41:
	case 42:
		if (!JOY_in_external_pan_view()) JOY_key_entry(c == 41 ? 76 : 77);
		break;
	case 43:
	case 44:
		APPLICATION_handlemenu(c == 43 ? 1502 : 1503);
		// The menu command goes out in every view, but the arrow is left to JOY_press_always in
		// the pan views; otherwise the first frame would send it twice.
		if (!JOY_in_external_pan_view()) APPLICATION_handlekey(1, c == 43 ? 0x7E00 : 0x7D00);
		break;
	case 57: JOY_key_entry(62); break;
	case 58: JOY_key_entry(63); break;
	case 59: flt[0].sbrk_rqst = 0; break;
	case 60: flt[0].sbrk_rqst = 1; break;
	case 61: flt[0].sbrk_rqst = flt[0].sbrk_rqst > 0 ? 0.0f : 1.0f; break;
	case 66:
		// Commands 66 and 67 send the same key as 68, but only when the handle is on the side they
		// move it from, so a repeated press does nothing.
		if (flt[0].gear_handle != 0) JOY_key_entry(5);
		break;
	case 67:
		if (flt[0].gear_handle == 0) JOY_key_entry(5);
		break;
	case 68: JOY_key_entry(5); break;
	case 69: flt[0].parkbrake = 0.5f; break;
	case 70: flt[0].parkbrake = 1.0f; break;
	case 71: JOY_key_entry(4); break;
	case 72: flt[0].l_brake_add = 0.5f; break;
	case 73: flt[0].r_brake_add = 0.5f; break;
	case 84: nav.mode_alt_ = 9; break;
	case 85:
		flt[0].lan_lite = !flt[0].lan_lite;
		// Copies the new landing light state instead of flipping, so the two lights agree after
		// each press even if they differed before.
		flt[0].tax_lite = flt[0].lan_lite;
		break;
	case 100: mnw.fire_key_is_down = 1; break;
	case 101: JOY_update_dashbool(14, 0); break;
	case 102: mnw.timer_running = !mnw.timer_running; break;
	case 103: mnw.timr_time = 0; break;
	case 104: JOY_ecam_step(1); break;
	case 105: JOY_ecam_step(-1); break;
	case 106:
		for (int e = 0; e < n; e++) JOY_update_dashbool(9, e);
		break;
	case 107: JOY_update_dashbool(7, 0); break;
	case 108: JOY_update_dashbool(389, 0); break;
	case 109: APPLICATION_handlemenu(1531); break;
	case 110: JOY_update_dashbool(10, 0); break;
	case 111: JOY_update_dashbool(13, 0); break;
	case 112:
		JOY_update_dashbool(15, 0);
		// Must follow the panel call, so that the level takes the flag as that call leaves it.
		stg.pre_rotate_level = stg.pre_rotating;
		break;
	// The press edge ends pre-rotation and frees the brake; JOY_press_always then holds rotor
	// speed while the button is down, and JOY_release_always sets the brake again once it is up.
	case 113:
		stg.pre_rotate_level = stg.pre_rotating = 0;
		flt[0].parkbrake = 0;
		break;
	case 115: JOY_key_entry(0); break;
	case 116: rel.fail_key_hit = 1; break;
	case 117: APPLICATION_handlekey(2, 13); break;
	case 118: APPLICATION_handlekey(3, 96); break;
	}
}

// Undoes the commands that last only while held: the view returns to 1500, the brakes to 0, the
// altitude mode to 17 and the trigger to up.
void JOY_release_one(int c)
{
	switch (c) {
	case 39:
	case 40: APPLICATION_handlemenu(1500); break;
	case 69:
	case 70: flt[0].parkbrake = 0; break;
	case 72: flt[0].l_brake_add = 0; break;
	case 73: flt[0].r_brake_add = 0; break;
	case 84: nav.mode_alt_ = 17; break;
	case 100: mnw.fire_key_is_down = 0; break;
	}
}

void JOY_press_always(int c)
{
	static const int rocket_90[6] = {384, 385, 383, 382, 380, 381};
	static const int arrows_41[4] = {0x7B00, 0x7C00, 0x7E00, 0x7D00};
	float prd = mnw.prd_FM;
	if (c == 2 || (c >= 3 && c <= 10)) {
		// Command 2 covers the engines fitted, 3 to 10 one engine each (3 is engine 0). The time
		// is set two frames ahead and renewed while held, so it runs out soon after release: at
		// time 100 with frames of 0.02 it is 100.04.
		for (int e = 0; e < 8; e++)
			if (c == 2 ? e < JOY_engines() : e == c - 3) stg.start_time[e] = mnw.totl_time + 2.0f * prd;
		return;
	}
	if (c >= 90 && c <= 95) return JOY_update_rocket(0, rocket_90[c - 90], 2.0f * prd);
	if (c >= 41 && c <= 44) {
		if (JOY_in_external_pan_view()) APPLICATION_handlekey(1, arrows_41[c - 41]);
		return;
	}
	switch (c) {
	case 13: JOY_step_throttle(0.25f); break;
	case 14: JOY_step_throttle(-0.25f); break;
	case 15: JOY_step_prop(1.0f); break;
	case 16: JOY_step_prop(-1.0f); break;
	case 17: JOY_step_mixture(0.25f); break;
	case 18: JOY_step_mixture(-0.25f); break;
	// Only the trims that move while held are here; 25, 30 and 33 set a trim outright on the press
	// edge.
	case 24:
	case 26:
	case 27:
	case 28:
	case 29:
	case 31:
	case 32:
	case 34: JOY_update_trims(c, 1); break;
	case 35: mnw.YK_hdng = std::clamp(mnw.YK_hdng - 0.3f * prd, -1.0f, 1.0f); break;
	case 37: mnw.YK_hdng = std::clamp(mnw.YK_hdng + 0.3f * prd, -1.0f, 1.0f); break;
	case 62: JOY_step_vector_sweep(-1.0f); break;
	case 63: JOY_step_vector_sweep(1.0f); break;
	case 64:
	case 65:
		if (veh[0].disp_rat > 0)
			flt[0].disp_rat = std::clamp(flt[0].disp_rat + (c == 64 ? 0.05f : -0.05f) * prd, 0.0f, 1.0f);
		break;
	case 86:
	case 87:
		// The offset is kept in the aircraft's own data in veh[0], not in the flight state in
		// flt[0].
		veh[0].lan_lite_psi_off = std::clamp(veh[0].lan_lite_psi_off + (c == 86 ? -10.0f : 10.0f) * prd, -90.0f, 90.0f);
		break;
	case 88:
	case 89:
		veh[0].lan_lite_the_off = std::clamp(veh[0].lan_lite_the_off + (c == 88 ? 10.0f : -10.0f) * prd, -90.0f, 90.0f);
		break;
	case 113: JOY_rotor_speed_hold(); break;
	}
}

void JOY_release_always(int c)
{
	// Written every frame the button is up, so while a button carries command 113 a brake release
	// from elsewhere doesn't last.
	if (c == 113) flt[0].parkbrake = 1;
	// Works the other way round from a held command: blade pitch is automatic while the button is
	// up, and holding it suspends the adjustment.
	if (c == 114) JOY_auto_blade_pitch();
}
