// Keys that act without the key map: the function keys on the engine levers, the Ctrl table
// of switches, radios and display functions, and the special keys (Tab, arrows, keypad).
#include <cstring>

#include "aircraft/ACF_parts.h"
#include "control/KEYS.h"
#include "flight/ENG_kind.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"

// ---------------------------------------------------------------- lever keys

static const float LEVER_STEP = 0.05f;  // throttle, mixture, and share of the governor range

static float prop_step()
{
	return LEVER_STEP * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP);
}

// With the throttle quadrant every code moves one lever of engine 0 to 3: F1-F4 throttles,
// F5-F8 propellers, F9-F12 mixtures; Shift raises, plain lowers.
static void quadrant_lever(int code)
{
	const flt_struct& f = flt[0];
	int raise = code >= 62;
	int k = code - (raise ? 62 : 50);
	int e = k % 4;
	float dir = raise ? 1.0f : -1.0f;
	if (k < 4) key_calls.set_thro(e, f.CONT_thro_ref[e] + dir * LEVER_STEP);
	else if (k < 8) key_calls.set_prop(e, f.CONT_prop_rsc[e] + dir * prop_step());
	else key_calls.set_mixt(e, f.CONT_mixt[e] + dir * LEVER_STEP);
}

// Without the quadrant F1/F2 throttle, F5/F6 propeller speed or pitch, F9/F10 mixture move
// together on every thrust point that has the lever.
static void all_levers(int code)
{
	const flt_struct& f = flt[0];
	int points = intlim(veh[0].num_thrustpoints, 0, 8);
	for (int e = 0; e < points; e++) {
		int present = have_this_part(0, e, 0);
		int kind = veh[0].prop_type[e];
		switch (code) {
		case 50:
		case 51:
			if (present) key_calls.set_thro(e, f.CONT_thro_ref[e] + (code == 51 ? LEVER_STEP : -LEVER_STEP));
			break;
		case 54:
		case 55: {
			float dir = code == 55 ? 1.0f : -1.0f;
			if (kind == 1 || kind == 7) key_calls.set_prop(e, f.CONT_prop_rsc[e] + dir * prop_step());
			if (kind == 2 || kind == 3) key_calls.set_ptch(e, f.POINT_pitch_deg_ref[e] + dir);
			break;
		}
		case 58:
		case 59:
			if (present) key_calls.set_mixt(e, f.CONT_mixt[e] + (code == 59 ? LEVER_STEP : -LEVER_STEP));
			break;
		default: break;
		}
	}
}

void KEY_lever(int code)
{
	if (code < 50 || code > 73) return;
	if (mnw.eq_FLthroquad) quadrant_lever(code);
	else all_levers(code);
}

// ---------------------------------------------------------------- control keys

// Position of c in a row of eight engine characters, or -1.
static int engine_of(const char* row, char c)
{
	const char* p = c ? std::strchr(row, c) : nullptr;
	return p ? (int)(p - row) : -1;
}

static void swap_ints(int* a, int* b)
{
	int t = *a;
	*a = *b;
	*b = t;
}

static void engine_switches(char c)
{
	flt_struct& f = flt[0];
	int e = engine_of("12345678", c);
	if (e >= 0) stg.start_time[e] = mnw.totl_time + 0.2f;  // the starter turns 0.2 s past the last key
	e = engine_of("QWERTYUI", c);
	if (e >= 0) f.CONT_ignition[e] = intlim(f.CONT_ignition[e] - 1, 0, 3);
	e = engine_of("ASDFGHJK", c);
	if (e >= 0) f.CONT_ignition[e] = intlim(f.CONT_ignition[e] + 1, 0, 3);
	e = engine_of("ZXCVBNM,", c);
	if (e >= 0) stg.fuel_pump[e] = !stg.fuel_pump[e];
	if (c == 'O') stg.battery = !stg.battery;
	if (c == 'P') stg.avionics = !stg.avionics;
	if (c == 'L')
		for (int g = 0; g < 8; g++) stg.generator[g] = !stg.generator[g];
	if (c == 'u' && f.gear_handle) key_calls.dashbool(20, 0);
	if (c == 'd' && !f.gear_handle) key_calls.dashbool(20, 0);
}

static void menu_keys(char c)
{
	if (c == '/') key_calls.handlemenu(1803);  // report the next flight-model cycle
	if (c == 'n') key_calls.handlemenu(1819);  // heading stability test
	if (c == 'm') key_calls.handlemenu(1818);  // pitch stability test
	if (c == '.') key_calls.handlemenu(1805);  // screenshot
	if (c == 'q') key_calls.handlemenu(1512);
	if (c == 'e') key_calls.handlemenu(1513);
	if (c == 'f') rel.fail_key_hit = 1;
	if (c == 'c') key_calls.dashbool(446, 0);  // rotor clutch
	if (c == '\'') {
		for (int e = 0; e < intlim(veh[0].num_engines, 0, 8); e++)
			if (eng_has_fadec(0, e)) stg.fadec_on[e] = !stg.fadec_on[e];
	}
	if (c == '?') flt[0].lan_lite = !flt[0].lan_lite;
	int tab = engine_of("wrtyio", c);
	if (tab >= 0) {
		stg.mapW_tab = tab;
		key_calls.handlemenu(1200);  // the local map window on that tab
	}
}

static void gps_and_radio_keys(char c)
{
	static const int gps_kind[4] = {10, 11, 12, 13};
	static const int gps_step[6] = {-1, 1, -2, 2, -3, 3};
	int k = engine_of("pasg", c);
	if (k >= 0) key_calls.gps(gps_kind[k]);
	k = engine_of("hjklzx", c);
	if (k >= 0) key_calls.gps(gps_step[k]);
	if (c == 'v') nav.baro_setting_HG = fltlim(nav.baro_setting_HG - 0.01f, 0.0f, 35.0f);
	if (c == 'b') nav.baro_setting_HG = fltlim(nav.baro_setting_HG + 0.01f, 0.0f, 35.0f);
	if (c == '9') swap_ints(&nav.Nfreq[0], &nav.NfreqSTDBY[0]);
	if (c == '0') swap_ints(&nav.Nfreq[1], &nav.NfreqSTDBY[1]);
	if (c == '_') swap_ints(&nav.Cfreq[0], &nav.CfreqSTDBY[0]);
	if (c == '=') swap_ints(&nav.Cfreq[1], &nav.CfreqSTDBY[1]);
}

static void display_keys(char c)
{
	if (c == ' ') key_calls.movie_toggle();
	if (c == '-') key_calls.screenshot();
	int sel = engine_of("{}[]", c);
	if (sel >= 0) nav.audio_sel = sel;
	if (c == '<') ren.pan_brt = fltlim(ren.pan_brt - 0.1f, 0.0f, 1.0f);
	if (c == '>') ren.pan_brt = fltlim(ren.pan_brt + 0.1f, 0.0f, 1.0f);
	if (c == '`') key_calls.handlemenu(1532);
}

void KEY_control(char c)
{
	if (c == 0) return;
	engine_switches(c);
	menu_keys(c);
	gps_and_radio_keys(c);
	display_keys(c);
}

// ---------------------------------------------------------------- special keys

static void yoke_key(int code)
{
	const float step = 0.05f;
	switch (code) {
	case KEY_PAD5: mnw.YK_hdng = mnw.YK_roll = 0.0f; break;  // centres roll and yaw, keeps pitch
	case KEY_PAD2: mnw.YK_ptch = fltlim(mnw.YK_ptch + step, -1.0f, 1.0f); break;
	case KEY_PAD8: mnw.YK_ptch = fltlim(mnw.YK_ptch - step, -1.0f, 1.0f); break;
	case KEY_PAD4: mnw.YK_roll = fltlim(mnw.YK_roll - step, -1.0f, 1.0f); break;
	case KEY_PAD6: mnw.YK_roll = fltlim(mnw.YK_roll + step, -1.0f, 1.0f); break;
	case KEY_PAD1: mnw.YK_hdng = fltlim(mnw.YK_hdng - step, -1.0f, 1.0f); break;
	case KEY_PAD3: mnw.YK_hdng = fltlim(mnw.YK_hdng + step, -1.0f, 1.0f); break;
	default: break;
	}
}

static int is_arrow(int code)
{
	return code == KEY_LEFT || code == KEY_RIGHT || code == KEY_DOWN || code == KEY_UP ||
	       (code >= KEY_SHIFT_UP && code <= KEY_SHIFT_RIGHT);
}

void KEY_special(int code)
{
	if (code == KEY_TAB) {
		stl.show_text_disp = !stl.show_text_disp;
		stl.show_checklist = !stl.show_checklist;
	}
	if (mnw.top_win == 0) yoke_key(code);
	if (mnw.top_win == 0 && atc.menu_up) {
		// The menu holds the highlight within its rows and columns when it draws.
		if (code == KEY_UP) atc.sel_j--;
		if (code == KEY_DOWN) atc.sel_j++;
		if (code == KEY_LEFT) atc.sel_i--;
		if (code == KEY_RIGHT) atc.sel_i++;
		return;
	}
	if (is_arrow(code)) key_calls.pan_zoom(code);
}
