// Game controllers: enumeration, the per-frame read with continuous calibration, the axis
// functions with null zone and response curve, the mouse stick and the button dispatch.
#include "devices/HL_JOY.h"

#include <algorithm>
#include <cmath>

#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "devices/HL_HARDWARE.h"
#include "platform/sys_joystick.h"

joy_upward_calls joy_calls;

int has_function[JOY_DEVICES][12];
int g_JOY_inited;

static int g_pJoystick[JOY_DEVICES] = {-1, -1, -1, -1};  // platform handles, -1 empty
static int joy_gone[JOY_DEVICES];  // unplugged since start-up: reads as released, axes held
static int j_init;
static float o_cntr_y_now;
static int o_cntr_y_set;
static int pending_stick_click;  // last frame's press near the centre, not yet taken

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown

int EnumJoysticksCallback(int index, void*)
{
	int h = SYS_JoyOpen(index);
	if (h < 0) return 1;
	// A fifth device and beyond replaces the one in the last slot, which is released.
	if (g_pJoystick[j_init] >= 0) SYS_JoyClose(g_pJoystick[j_init]);
	g_pJoystick[j_init] = h;
	joy_gone[j_init] = 0;
	j_init = std::clamp(j_init + 1, 0, JOY_DEVICES - 1);
	return 1;
}

int EnumObjectsCallback(int kind, int number, void*)
{
	int* f = has_function[j_init];
	if (kind == 0 && number >= 0 && number < 6) f[number] = 1;
	if (kind == 1) f[f[6] ? 7 : 6] = 1;
	if (kind == 2) {
		int k = 8;
		while (k < 11 && f[k]) k++;
		f[k] = 1;  // a fifth hat stays on the fourth
	}
	return 1;
}

// Objects of a device in the order the rest of the module numbers them. Axes 0-5 are the
// stick's own axes, 6 and 7 sliders; further axes and hats are left out.
static void JOY_enum_objects(int handle)
{
	int axes = 0, hats = 0, buttons = 0;
	if (!SYS_JoyInfo(handle, &axes, &hats, &buttons)) return;
	for (int a = 0; a < axes && a < 8; a++) EnumObjectsCallback(a < 6 ? 0 : 1, a, nullptr);
	for (int h = 0; h < hats; h++) EnumObjectsCallback(2, h, nullptr);
	for (int b = 0; b < buttons; b++) EnumObjectsCallback(3, b, nullptr);
}

void JOY_init()
{
	if (g_JOY_inited) JOY_close();
	g_JOY_inited = 1;
	for (int b = 0; b < JOY_BUTTONS; b++) mnw.n_button_pressed[b] = mnw.o_button_pressed[b] = 0;
	for (int d = 0; d < JOY_DEVICES; d++) {
		for (int k = 0; k < 12; k++) has_function[d][k] = 0;
		g_pJoystick[d] = -1;
		joy_gone[d] = 0;
	}
	j_init = 0;
	if (!SYS_JoyInit()) return;  // no joysticks, no alert
	int n = SYS_JoyCount();
	for (int i = 0; i < n; i++) EnumJoysticksCallback(i, nullptr);
	for (j_init = 0; j_init < JOY_DEVICES; j_init++)
		if (g_pJoystick[j_init] >= 0) JOY_enum_objects(g_pJoystick[j_init]);
}

void JOY_close()
{
	if (!g_JOY_inited) return;
	for (int d = 0; d < JOY_DEVICES; d++) {
		if (g_pJoystick[d] >= 0) SYS_JoyClose(g_pJoystick[d]);
		g_pJoystick[d] = -1;
	}
	SYS_JoyShutdown();
	g_JOY_inited = 0;
}

// ---------------------------------------------------------------------------------------------
// Per-frame read

float JOY_curve(float x, int n)
{
	if (n < 0 || n > 2) return x;
	int tuning = mnw.top_win == 14 && stg.joyW_tab == 1;
	if (!tuning && (mnw.has_joy || mnw.eq_pfc_yoke)) {
		float z = mnw.joy_null_rat[n];
		if (x < 0) x = std::min(x + z, 0.0f);
		if (x > 0) x = std::max(x - z, 0.0f);
	}
	float e = std::clamp(4.5f - 3.0f * mnw.joy_power_rat[n], 1.5f, 4.5f);
	if (x == 0) return 0;
	float r = std::pow(std::fabs(x), e);
	return x < 0 ? -r : r;
}

// Appends one device's axes, hat directions and 22 buttons. An unplugged device keeps its
// numbers: its axes hold their last values and its buttons read released.
static void JOY_read_device(int d, const float* prev_raw, int* a, int* b)
{
	int h = g_pJoystick[d];
	int live = !joy_gone[d] && SYS_JoyPoll(h);
	if (!live && !joy_gone[d]) {
		joy_gone[d] = 1;
		SYS_JoyClose(h);
		g_pJoystick[d] = -1;
	}
	for (int k = 0; k < 8; k++) {
		if (!has_function[d][k]) continue;
		mnw.joy_raw_dat[*a] = live ? (float)SYS_JoyAxis(h, k) : prev_raw[*a];
		*a = std::min(*a + 1, JOY_AXES - 1);
	}
	for (int k = 8; k < 12; k++) {
		if (!has_function[d][k]) continue;
		int angle = live ? SYS_JoyHat(h, k - 8) : -1;
		for (int dir = 0; dir < 8; dir++) {
			mnw.n_button_pressed[*b] = angle == dir * 4500 ? 1 : 0;
			*b = std::min(*b + 1, JOY_BUTTONS - 1);
		}
	}
	for (int k = 0; k < 22; k++) {
		mnw.n_button_pressed[*b] = live && SYS_JoyButton(h, k) ? 128 : 0;
		*b = std::min(*b + 1, JOY_BUTTONS - 1);
	}
}

static void JOY_calibrate_and_map(const float* prev_raw)
{
	for (int i = 0; i < JOY_AXES; i++) {
		float raw = mnw.joy_raw_dat[i];
		mnw.lo_raw_dat[i] = std::min(mnw.lo_raw_dat[i], raw);
		mnw.hi_raw_dat[i] = std::max(mnw.hi_raw_dat[i], raw);
		int c = mnw.joy_AXIS_use[i];
		if (c <= 0 || c >= JOY_FUNCTIONS) continue;
		mnw.assigned[c] = raw != prev_raw[i];
		if (!mnw.assigned[c]) continue;
		mnw.has_joy = 1;
		float lo = mnw.lo_raw_dat[i], hi = mnw.hi_raw_dat[i];
		float v = 0.5f;
		if (hi != lo) {
			v = std::clamp((raw - lo) / (hi - lo), 0.0f, 1.0f);
			if (mnw.joy_rev_axis[i]) v = std::clamp(1.0f - (raw - lo) / (hi - lo), 0.0f, 1.0f);
		}
		mnw.axis[c] = c <= 3 ? JOY_curve(2.0f * v - 1.0f, c - 1) : v;
	}
}

static int JOY_cockpit_view(int v)
{
	return (v >= 1500 && v <= 1513) || v == 1520;
}

static void JOY_mouse_stick()
{
	int view = ren.view_type_act;
	float x_ref = 512.0f, y_ref = mnw.win_dy * 0.5f;
	if (JOY_cockpit_view(view)) {
		x_ref = veh[0].HUD_ctr_x;
		y_ref = veh[0].HUD_ctr_y[OGL_view_slot()] - mnw.look_up;  // the current view's picture
	}
	// The panel is drawn after this read: a press near the centre counts for the mouse stick
	// in the next frame, unless a panel control (a button under the centre, say) took it.
	int click = pending_stick_click && !JOY_click_on_panel;
	pending_stick_click = mnw.mouse_clicked && std::fabs(mnw.mx - x_ref) <= 100.0f && std::fabs(mnw.my - y_ref) <= 100.0f;
	JOY_click_on_panel = 0;
	int other = mnw.has_joy || mnw.eq_pfc_yoke || net.getting_rawjoy || net.getting_astab || net.getting_flightcons;
	for (int p = 14; p <= 17; p++) other |= net.use_ip[p];
	if (other) mnw.mouse_is_joy = 0;
	if (click) {
		if (!other) mnw.mouse_is_joy = !mnw.mouse_is_joy;
		else ren.mouse_look = !ren.mouse_look;
	}
	if (!o_cntr_y_set) o_cntr_y_now = y_ref, o_cntr_y_set = 1;
	if (std::fabs(y_ref - o_cntr_y_now) > 1.0f) ren.mouse_look = mnw.mouse_is_joy = 0;
	o_cntr_y_now = y_ref;

	if (mnw.mouse_is_joy) {
		mnw.assigned[2] = 1;
		mnw.axis[2] = std::clamp((mnw.mx - x_ref) * 0.01f, -1.0f, 1.0f);
		mnw.assigned[1] = 1;
		mnw.axis[1] = -std::clamp((mnw.my - y_ref) * 0.01f, -1.0f, 1.0f);
	}
	if (ren.mouse_look) {
		float w = mnw.x_res_now > 0 ? (float)mnw.x_res_now : 1024.0f;
		float h = mnw.y_res_now > 0 ? (float)mnw.y_res_now : 768.0f;
		float psi = std::clamp((mnw.mx - x_ref) * 360.0f / w, -180.0f, 180.0f);
		float the = std::clamp((mnw.my - y_ref) * 360.0f / h, -90.0f, 90.0f);
		if (view == 1519 || view == 1520) {
			ren.circ_psi_rad = -psi * con.degtorad;
			ren.circ_the_rad = the * con.degtorad;
		} else {
			ren.mouse_look_os_psi = psi;
			ren.mouse_look_os_the = the;
		}
	}
}

static void JOY_dispatch_buttons()
{
	const int* n = mnw.n_button_pressed;
	const int* o = mnw.o_button_pressed;
	const int* use = mnw.joy_BUTN_use;
	for (int b = 0; b < JOY_BUTTONS; b++)
		if (n[b] && !o[b]) JOY_press_one(use[b]);
	for (int b = 0; b < JOY_BUTTONS; b++)
		if (!n[b] && o[b]) JOY_release_one(use[b]);
	for (int b = 0; b < JOY_BUTTONS; b++)
		if (n[b]) JOY_press_always(use[b]);
	for (int b = 0; b < JOY_BUTTONS; b++)
		if (!n[b]) JOY_release_always(use[b]);
}

// Throttle buttons of a collective: they step while held, because the buttons are cleared
// again and so look newly pressed in every frame.
static void JOY_collective_buttons()
{
	int* n = mnw.n_button_pressed;
	const int* o = mnw.o_button_pressed;
	if (n[30] && !o[30]) JOY_set_thro(0, flt[0].CONT_thro_ref[0] - 0.1f);
	if (n[29] && !o[29]) JOY_set_thro(0, flt[0].CONT_thro_ref[0] + 0.1f);
	if (n[31] && n[30]) JOY_set_thro(0, 0.0f);
	if (n[31] && n[29]) JOY_set_thro(0, veh[0].throt_max_FWD);
	n[29] = n[30] = n[31] = 0;
}

void JOY_get()
{
	float prev_raw[JOY_AXES];
	for (int b = 0; b < JOY_BUTTONS; b++) {
		mnw.o_button_pressed[b] = mnw.n_button_pressed[b];
		mnw.n_button_pressed[b] = 0;
	}
	for (int i = 0; i < JOY_AXES; i++) {
		prev_raw[i] = mnw.joy_raw_dat[i];
		mnw.joy_raw_dat[i] = 0;
	}
	for (int c = 0; c < JOY_FUNCTIONS; c++) mnw.assigned[c] = 0;

	int a = 0, b = 0;
	for (int d = 0; d < JOY_DEVICES; d++)
		if (g_pJoystick[d] >= 0 || joy_gone[d]) JOY_read_device(d, prev_raw, &a, &b);

	if (!mnw.first_miss_cycle) JOY_calibrate_and_map(prev_raw);
	if (mnw.top_win == 0) JOY_mouse_stick();
	else pending_stick_click = JOY_click_on_panel = 0;
	update_hardware_out();
	if (mnw.has_joy || mnw.eq_pfc_yoke) JOY_dispatch_buttons();
	if (veh[0].has_collective && mnw.eq_FLcollec) JOY_collective_buttons();
}
