// The joystick and equipment window (window 14). Three tabs: which function each raw axis
// drives and which command each button gives; the response curves and stability of the three
// flight axes, with the null zones learnt from the stick's noise and every calibrated control
// shown in bars; the outside equipment, the serial console port and the dome projection.
#include "windows/WIN_JOY.h"

#include <cmath>

#include "devices/HL_HARDWARE.h"
#include "devices/HL_JOY.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "windows/WIN_LABEL.h"

joy_win_port_calls joy_win_port = {close_hardware_out, init_hardware_out, HARDWARE_port_state};

static int button_sel;  // kept between openings of the window

int JOY_selected_button()
{
	return button_sel;
}

// ---------------------------------------------------------------- shared pieces

// A pop-up list on an int field held within lo..hi. The list draws and scrolls a copy that
// follows the field while its menu is closed: a language text offering fewer or more choices
// than the field has never changes the stored value; only a choice does, held within range.
// Returns 1 when a choice changed the field.
static int held_list(float x, float y, int* field, int lo, int hi, const string& items,
                     const string& label, int* shown)
{
	int code = (int)(x + 1024.0f * y);
	if (active_popup_code != code) *shown = *field;
	if (!BTN_textlist(x, y, shown, items, label)) return 0;
	int v = intlim(*shown, lo, hi);
	int changed = v != *field;
	*field = v;
	*shown = v;
	return changed;
}

// Forgets what axis i has learnt of its travel, so that it is learnt again.
static void reset_calibration(int i)
{
	mnw.lo_raw_dat[i] = 9.9e9f;
	mnw.hi_raw_dat[i] = -9.9e9f;
}

void util_cal_scale(int type, float x, float y, float a, float b, string label)
{
	const int col = 40;
	if (type == 0) {
		OGL_framerect(col, 1.0f, x - 50.5f, y - 50.5f, 101.0f, 101.0f);
		OGL_fillrect(col, 0.4f, x - 50.0f * a, y - 50.0f * b, 100.0f * a, 100.0f * b);
	} else if (type == 1) {
		OGL_framerect(col, 1.0f, x - 50.5f, y - 10.5f, 101.0f, 21.0f);
		OGL_fillrect(col, 0.4f, x - 50.0f * a, y - 10.0f, 100.0f * a, 20.0f);
	} else if (type == 2) {
		float level = fltlim(b, 0.0f, 1.0f);  // a lever beyond its stops stays in its bar
		if (level != level) level = 0.0f;
		OGL_framerect(col, 1.0f, x - 10.5f, y, 21.0f, 101.0f);
		OGL_fillrect(col, 1.0f, x - 10.0f, y, 20.0f, 100.0f * level);
	}
	if (label.empty()) return;
	float below = type == 1 ? 20.0f : 10.0f;
	OGL_string(col, x - str_dx(label) * 0.5f, y - below, label, 9999.0f, 100);
}

// ---------------------------------------------------------------- axes and buttons tab

// The empty slots of the command list stand before these commands and group it.
static const int command_gaps[12] = {1, 24, 38, 57, 66, 74, 85, 90, 96, 106, 109, 115};

// The list slot of command a: one slot per command plus the gaps before it.
static int command_slot(int a)
{
	int slot = a;
	for (int g : command_gaps)
		if (a >= g) slot++;
	return slot;
}

static void reset_button()
{
	if (!BTN_action(188.0f, mnw.win_dy - 78.0f, 0, 0, stl.text[589])) return;
	for (int i = 0; i < JOY_AXES; i++) reset_calibration(i);
	MACIBM_alert(14, stl.text[590], stl.text[591], stl.text[592], stl.text[593], 16);
}

// The raw value of axis i between the extremes learnt so far; an axis not yet moved shows empty.
static void axis_bar(int i, float y)
{
	float lo = mnw.lo_raw_dat[i], hi = mnw.hi_raw_dat[i];
	float raw = mnw.joy_raw_dat[i];
	if (!(hi > lo)) lo = 0.0f, hi = 1.0f, raw = 0.0f;
	int colour = mnw.joy_AXIS_use[i] > 0 ? 44 : 56;
	BTN_horz_slider(110.0f, y, 156.0f, 0, lo, hi, &raw, colour, stl.text[572], "");
}

static void axis_rows()
{
	static int shown[JOY_AXES];
	mnw.eq_ped_nobrk = mnw.eq_ped_wibrk = 0;
	for (int i = 0; i < JOY_AXES; i++) {
		float y = mnw.win_dy - 110.0f - 28.0f * i;
		if (held_list(50.0f, y, &mnw.joy_AXIS_use[i], 0, JOY_FUNCTIONS - 1, stl.text[3], "",
		              &shown[i]))
			reset_calibration(i);
		BTN_bool(275.0f, y, &mnw.joy_rev_axis[i], stl.text[6], 0);
		axis_bar(i, y);
		int use = mnw.joy_AXIS_use[i];
		if (use == 3) mnw.eq_ped_nobrk = 1;
		if (use == 6 || use == 7) mnw.eq_ped_wibrk = 1;
	}
	if (mnw.eq_ped_wibrk) mnw.eq_ped_nobrk = 0;  // toe brakes mean the pedals have both
}

static void button_list()
{
	button_sel = intlim(button_sel, 0, JOY_BUTTONS - 1);
	for (int b = 0; b < JOY_BUTTONS; b++)
		if (mnw.n_button_pressed[b] && !mnw.o_button_pressed[b]) button_sel = b;
	int clicked = -1;
	// Rows 17 apart: a full push button (26 tall) would cover the label of the one above it,
	// so the list uses the small button, which leaves a line between rows.
	for (int b = 0; b < JOY_BUTTONS; b++) {
		float x = 350.0f + 40.0f * (b / 40), y = mnw.win_dy - 80.0f - 17.0f * (b % 40);
		if (BTN_small_action(x, y, b == button_sel, "Joy")) clicked = b;
	}
	if (clicked >= 0) button_sel = clicked;
}

static void command_list()
{
	int* use = &mnw.joy_BUTN_use[button_sel];
	for (int a = 0; a <= JOY_COMMANDS; a++) {
		int slot = command_slot(a);
		float x = 462.0f + 150.0f * (slot / 37), y = mnw.win_dy - 72.0f - 19.0f * (slot % 37);
		BTN_is_int(x, y, use, a, WIN_one_line(stl.text[1000 + a]));
	}
}

void JOY_assign_axis()
{
	// A console yoke replaces the joysticks' axes: only the buttons are set here then.
	if (!mnw.eq_pfc_yoke) {
		reset_button();
		axis_rows();
	}
	button_list();
	command_list();
}

// ---------------------------------------------------------------- response tab

static void response_sliders()
{
	const int power_text[3] = {164, 165, 166}, damp_text[3] = {163, 117, 198};
	for (int n = 0; n < 3; n++) {
		float y = 640.0f - 40.0f * n;
		BTN_horz_slider(150.0f, y, 300.0f, 1, 0.0f, 1.0f, &mnw.joy_power_rat[n], 44,
		                stl.text[power_text[n]], "");
		// Stability is shown as the damping left out: more to the right, steadier.
		float shown = 1.0f - mnw.damp_rat[n];
		if (BTN_horz_slider(660.0f, y, 300.0f, 1, 0.0f, 1.0f, &shown, 44, stl.text[damp_text[n]], ""))
			mnw.damp_rat[n] = 1.0f - shown;
	}
	BTN_bool(150.0f, 500.0f, &stg.auto_coord_helos, stl.text[162], 0);
}

// The null zones follow the largest recent stick noise around the centre, at most 0.2, and
// fade by the frame-time fraction while the stick is still.
static void learn_null_zones()
{
	for (int n = 0; n < 3; n++) mnw.joy_null_rat[n] *= 1.0f - mnw.prd_UI;
	for (int n = 0; n < 3; n++) {
		float a = std::fabs(mnw.axis[n + 1]);
		if (a > mnw.joy_null_rat[n]) mnw.joy_null_rat[n] = fltlim(a, -0.2f, 0.2f);
	}
}

// The calibrated controls as the bars show them: the joysticks' values, with the serial
// console's yoke, pedals and throttle quadrant in place of theirs.
static void shown_controls(float v[JOY_FUNCTIONS])
{
	for (int c = 0; c < JOY_FUNCTIONS; c++) v[c] = mnw.axis[c];
	const flt_struct& f = flt[0];
	const veh_struct& a = veh[0];
	if (mnw.eq_pfc_yoke) v[1] = mnw.YK_ptch, v[2] = mnw.YK_roll, v[3] = mnw.YK_hdng;
	if (mnw.eq_pfc_pedals) v[6] = f.l_brake_add, v[7] = f.r_brake_add;
	if (!mnw.eq_pfc_throt) return;
	float span = a.RSC_redline_PROP - a.RSC_mingreen_PROP;
	for (int e = 0; e < 4; e++) {
		v[15 + e] = a.throt_max_FWD != 0.0f ? f.CONT_thro_ref[e] / a.throt_max_FWD : 0.0f;
		v[19 + e] = span != 0.0f ? (f.CONT_prop_rsc[e] - a.RSC_mingreen_PROP) / span : 0.5f;
		v[23 + e] = f.CONT_mixt[e];
	}
	v[10] = f.CONT_heat[0];
}

static void calibration_view()
{
	float v[JOY_FUNCTIONS];
	shown_controls(v);
	const float* z = mnw.joy_null_rat;
	util_cal_scale(0, 126.0f, 334.0f, z[1], z[0], "");
	util_cal_scale(1, 126.0f, 264.0f, z[2], 0.0f, " ailn-elev-rudd");
	OGL_fillrect(40, 1.0f, 126.0f + 50.0f * v[2] - 1.5f, 334.0f - 50.0f * v[1] - 1.5f, 3.0f, 3.0f);
	OGL_fillrect(40, 1.0f, 126.0f + 50.0f * v[3] - 1.5f, 264.0f - 1.5f, 3.0f, 3.0f);

	util_cal_scale(2, 56.0f, 284.0f, 0.0f, v[6], "l-brk");
	util_cal_scale(2, 196.0f, 284.0f, 0.0f, v[7], "r-brk");
	// The levers of all engines and those of engines 1 to 4 share a name: an engine's bar
	// carries its number on a second line under the name, as the bars stand too close for
	// "thro 1" on one line.
	struct level_bar {
		int function;
		const char* label;
		int engine;  // 0: the lever of all engines, or no engine's
	};
	static const level_bar bars[] = {
	    {4, "thro", 0},  {15, "thro", 1}, {16, "thro", 2}, {17, "thro", 3}, {18, "thro", 4},
	    {8, "prop", 0},  {19, "prop", 1}, {20, "prop", 2}, {21, "prop", 3}, {22, "prop", 4},
	    {5, "coll", 0},  {9, "mixt", 0},  {23, "mixt", 1}, {24, "mixt", 2}, {25, "mixt", 3},
	    {26, "mixt", 4}, {10, "heat", 0}, {11, "vect", 0}, {12, "swee", 0}, {13, "sbrk", 0},
	    {14, "disp", 0}};
	float x = 226.0f;
	for (const level_bar& b : bars) {
		util_cal_scale(2, x, 284.0f, 0.0f, v[b.function], b.label);
		if (b.engine > 0) {
			string n = std::to_string(b.engine);
			OGL_string(40, x - str_dx(n) * 0.5f, 284.0f - 22.0f, n, 9999.0f, 100);
		}
		x += 30.0f;
	}
	OGL_string(40, 20.0f, 210.0f, stl.text[mnw.framerateOK ? 279 : 280], 980.0f, 100);
}

static void response_tab()
{
	BTN_subwin(0, 15, 10, 180, 1004, 270, "", nullptr, nullptr);
	BTN_subwin(0, 15, 10, 460, 497, 240, "", nullptr, nullptr);
	BTN_subwin(0, 15, 517, 460, 497, 240, "", nullptr, nullptr);
	response_sliders();
	learn_null_zones();
	calibration_view();
}

// ---------------------------------------------------------------- equipment tab

string JOY_port_line()
{
	string port = net.ser_com ? "COM2" : "COM1";  // as the console link reads the field
	if (!joy_win_port.port_state) return port;
	string why;
	if (joy_win_port.port_state(&why)) return port + " open";
	return port + " not open: " + (why.empty() ? "unknown reason" : why);
}

static void equipment_options()
{
	static int shown_port, shown_quadrant;
	float port_line_y = -1.0f;
	struct option {
		int* field;
		int text;
	};
	const option boxes[] = {{&mnw.eq_FLcollec, 150},   {&mnw.eq_FLradios, 151},
	                        {&mnw.eq_FLthroquad, 152}, {&mnw.eq_VRFseat, 153},
	                        {&mnw.eq_rcjoy, 155},      {&mnw.eq_eDimensional, 156},
	                        {&mnw.eq_pfc_yoke, 160},   {&mnw.eq_pfc_pedals, 161},
	                        {&mnw.eq_pfc_centercon, 13}, {&mnw.eq_pfc_switches, 612},
	                        {&mnw.eq_pfc_brake_tog, 12}};
	float y = mnw.win_dy - 100.0f;
	for (const option& o : boxes) {
		BTN_bool(40.0f, y, o.field, stl.text[o.text], 0);
		if (o.field == &mnw.eq_pfc_centercon) {
			held_list(380.0f, y, &net.ser_com, 0, 1, stl.text[167], stl.text[168], &shown_port);
			port_line_y = y - 22.0f;
		}
		y -= 30.0f;
	}
	held_list(250.0f, y - 10.0f, &mnw.eq_pfc_throt, 0, 11, stl.text[159], stl.text[157],
	          &shown_quadrant);
	if (mnw.eq_pfc_pedals) mnw.eq_ped_nobrk = 0, mnw.eq_ped_wibrk = 1;
	// The port's state wraps at the panel's edge: the system's reason can be of any length.
	if (port_line_y >= 0.0f) OGL_string(38, 380.0f, port_line_y, JOY_port_line(), 200.0f, 100);
}

static void dome_fields()
{
	float x = 760.0f, y = mnw.win_dy - 100.0f;
	BTN_int_range(x, y, &ren.elum_renders, 1, 0, 4, stl.text[621]);
	BTN_int_range(x, y - 50.0f, &ren.elum_dx, 4, 1, 1024, stl.text[622]);
	BTN_int_range(x, y - 100.0f, &ren.elum_dy, 4, 1, 1024, stl.text[623]);
	BTN_flt_range(x, y - 150.0f, &ren.elum_ref_psi, 3, 0, -180, 180, stl.text[624]);
	BTN_flt_range(x, y - 200.0f, &ren.elum_ref_the, 3, 0, -180, 180,
	              "dome pitch|deg{ Pitch offset of the dome pictures.");
	BTN_flt_range(x, y - 250.0f, &ren.elum_ref_phi, 3, 0, -180, 180, stl.text[625]);
}

static void equipment_tab()
{
	BTN_subwin(34, 15, 10, -1, 580, -1, "", nullptr, nullptr);
	BTN_subwin(34, 15, 600, -1, -1, -1, "", nullptr, nullptr);
	equipment_options();
	dome_fields();
}

// ---------------------------------------------------------------- the window

void manage_joy()
{
	stg.joyW_tab = intlim(stg.joyW_tab, 0, 2);
	// The console port is opened again once a second so that a changed port or option takes
	// effect while the window is open. Both happen before the tab is drawn, so that its state
	// line tells how the reopening went rather than showing the port closed for a frame.
	int cycle_port = stg.joyW_tab == 2 && mnw.puff1;
	if (cycle_port && joy_win_port.close_port) joy_win_port.close_port(0);
	if (cycle_port && joy_win_port.open_port) joy_win_port.open_port();

	BTN_fillwin(1, 1);
	BTN_tab(0, 0, &stg.joyW_tab, stl.text[374]);
	BTN_tab(1, 0, &stg.joyW_tab, stl.text[375]);
	BTN_tab(2, 0, &stg.joyW_tab, stl.text[376]);
	if (stg.joyW_tab == 0) JOY_assign_axis();
	else if (stg.joyW_tab == 1) response_tab();
	else equipment_tab();
}
