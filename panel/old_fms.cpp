// The legacy flight-management unit: page, keys, entry resolution and name line, with the
// once-a-second plan pass. One page state serves every slot of kinds 374 and 390.
#include "panel/old_fms.h"

#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/old_panel.h"
#include "panel/old_kit.h"
#include "panel/p_fms.h"
#include "panel/p_radio.h"

namespace {

OLD_fms_page st = {0, 0, 0.0f, 0, 0, -1};
fms_leg_start leg;  // the leg to the active entry, as the plan pass began it

// Layout of one of the two kinds.
struct fms_layout {
	float text_y_os, sel_y_os, big_btn_size, sma_btn_size, y_top_big_row, y_bot_big_row;
	float but_dx, but_dy, bus_osx, bus_osy;
};
const fms_layout kBig = {0, -2, 9, 7, 12, -6, 17, 15, -5, 0};
const fms_layout kSmall = {-19, -15, 6, 5, 2, -10, 17, 10, -4, 1};

// Keypad legends, rows from the top; '<' back, '>' end, 'l' load, 's' save.
const char kPad[5][8] = {{'1', '2', '3', 'A', 'B', 'C', 'D', 'E'},
                         {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
                         {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'},
                         {'<', '0', '>', 'P', 'Q', 'R', 'S', 'T'},
                         {'l', 's', 'U', 'V', 'W', 'X', 'Y', 'Z'}};
const float kRowX[5] = {-56, -33, -10, 13, 36};
const int kTypeOfKey[5] = {1, 3, 2, 11, 13};

bool key(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 0) != 0; }
bool key_at(float cx, float cy, float h) { return key(cx - h, cy - h, cx + h, cy + h); }

int shown() { return (int)fltlim((float)nav.fms_disp_index, 0.0f, 99.0f); }

bool is_empty(int e) { return std::fabs(nav.fms_lat[e]) <= 0.01f && std::fabs(nav.fms_lon[e]) <= 0.01f; }

// The latitude/longitude text skips its point and blank places going forward.
bool skipped(int c) { return c == 3 || c == 6 || c == 11; }

// Last cursor position of the text being typed on entry e.
int entry_len(int e)
{
	if (st.entry_alt || nav.fms_type[e] == 11) return 4;
	return nav.fms_type[e] == 13 ? 13 : 3;
}

std::string text_of(const char* buf, size_t size) { return std::string(buf, strnlen(buf, size)); }

void clear_plan()
{
	for (int e = 0; e < 100; e++) {
		nav.fms_type[e] = 0;
		std::memset(nav.fms_idstr[e], 0, sizeof nav.fms_idstr[e]);
		std::memset(nav.fms_altstr[e], 0, sizeof nav.fms_altstr[e]);
		nav.fms_lat[e] = nav.fms_lon[e] = 0.0f;
	}
	st.entry_char = st.entry_alt = 0;
	nav.fms_next_index = 0;
}

void delete_entry(int s)
{
	nav.fms_type[s] = 0;
	C_to_C("     ", nav.fms_idstr[s]);
	std::memset(nav.fms_altstr[s], 0, sizeof nav.fms_altstr[s]);
	st.entry_char = st.entry_alt = 0;
}

void sign_key(int s)
{
	// The cursor may have been left anywhere by the other mode; the write stays in 0..13.
	int at = (int)fltlim((float)st.entry_char, 0.0f, 13.0f);
	char* c = &nav.fms_idstr[s][at];
	*c = *c == '-' ? '+' : '-';
	st.entry_char = (at + 1) % 14;
	if (skipped(st.entry_char)) st.entry_char++;
}

// A click on keypad key (i, j) of entry s.
void pad_key(int i, int j, int s, int* tickled)
{
	*tickled = s;
	char ch = kPad[j][i];
	bool digit = ch >= '0' && ch <= '9', letter = ch >= 'A' && ch <= 'Z';
	int len = entry_len(s);
	// A cursor left past the text (the sign key counts to 13 in either mode) goes to its end.
	if (st.entry_char > len) st.entry_char = len;
	if (st.entry_char < 0) st.entry_char = 0;
	if (st.entry_alt) {
		if (digit) nav.fms_altstr[s][st.entry_char] = ch;
	} else if (digit || letter) {
		nav.fms_idstr[s][st.entry_char] = ch;
	} else if (ch == '>') {
		nav.fms_idstr[s][st.entry_char] = 0;
	}
	if (ch == '<') {
		st.entry_char = (int)fltlim((float)(st.entry_char - 1), 0.0f, (float)len);
	} else {
		st.entry_char++;
		if (st.entry_char > len) st.entry_char -= len + 1;
		if (nav.fms_type[s] == 13 && !st.entry_alt && skipped(st.entry_char)) st.entry_char++;
	}
	if (ch == 'l') {
		save_load_fms_plan(998);
		*tickled = 0;
	} else if (ch == 's') {
		save_load_fms_plan(999);
	}
}

// The keys in their order; returns the entry to resolve, or -1.
int keys(const fms_layout& L)
{
	int tickled = -1;
	for (int row = 0; row < 3; row++) {
		float y1 = 56 - 10 * row + L.sel_y_os, y2 = y1 + 10;
		if (key(-81, y1, -71, y2) || key(71, y1, 81, y2)) {
			st.entry_char = 0;
			st.entry_alt = row == 2;
		}
	}
	float b = L.big_btn_size, yt = L.y_top_big_row;
	if (key_at(kRowX[0], yt, b)) {
		tickled = 0;
		clear_plan();
	}
	int s = shown();
	if (key_at(kRowX[1], yt, b)) {
		tickled = s;
		nav.fms_disp_index = s > 0 ? s - 1 : 0;
		st.entry_char = st.entry_alt = 0;
	}
	s = shown();
	if (key_at(kRowX[2], yt, b)) {
		tickled = s;
		nav.fms_disp_index = s < 99 ? s + 1 : 99;
		st.entry_char = st.entry_alt = 0;
	}
	s = shown();
	if (key_at(kRowX[3], yt, b)) delete_entry(s);
	if (key_at(kRowX[4], yt, b)) {
		nav.fms_next_index = s;
		nav.gps_type = nav.fms_type[s];
		nav.gps_use_index = nav.fms_index[s];
	}
	for (int k = 0; k < 5; k++) {
		if (key_at(kRowX[k], L.y_bot_big_row, b)) {
			nav.fms_type[s] = kTypeOfKey[k];
			tickled = s;
		}
	}
	float h = L.sma_btn_size;
	if (key_at(-55 + 7 * L.but_dx + L.bus_osx, -22 + L.but_dy + L.bus_osy, h)) sign_key(s);
	for (int i = 0; i < 8; i++)
		for (int j = 0; j < 5; j++)
			if (key_at(-55 + L.but_dx * i + L.bus_osx, -26 - L.but_dy * j + L.bus_osy, h)) pad_key(i, j, shown(), &tickled);
	return tickled;
}

// Entry t after the keys: a typed position is read from its fixed form, an identifier looked
// up near the aircraft; entry 0 becomes the GPS destination.
void resolve(int t)
{
	int type = nav.fms_type[t];
	if (type == 13 && !st.entry_alt) {
		FMS_commit_point(t);
		nav.fms_lat[t] = fltlim(nav.fms_lat[t], -90.0f, 90.0f);
		nav.fms_lon[t] = fltwrap(nav.fms_lon[t], -180.0f, 180.0f);
	} else if (type != 0) {
		FMS_commit_lookup(t);
	}
	if (t == 0) get_targ_for_index(0);
}

void text(float x, float y, int col, const std::string& s) { OLD_text(col, x, y, s.c_str(), 9999, 114); }
void number(float x, float y, float v, int digits, int decimals) { OLD_number(55, x, y, v, digits, decimals, 0, 114); }

void page(const fms_layout& L)
{
	float T = L.text_y_os;
	int s = shown();
	int type = nav.fms_type[s];
	text(-45, 68 + T, 55, "Plan Segment:");
	number(39, 68 + T, (float)(s + 1), 2, 0);
	text(-60, 38 + T, 43, "Fly at       ft");
	text(-60, 28 + T, 55, "DIS        ETE   :");
	if (type != 0) {
		number(-36, 28 + T, st.dis_to_go_nm, 6, 1);
		number(30, 28 + T, (float)st.ete_hrs, 2, 0);
		number(48, 28 + T, (float)st.ete_min, 2, 0);
	}
	const char* label = type == 0 ? "???" : type == 1 ? "APT" : type == 2 ? "NDB" : type == 3 ? "VOR" : type == 11 ? "FIX" : type == 13 ? "L/L" : nullptr;
	if (label) text(-60, 58 + T, 43, label);
	text(-36, 58 + T, 43, text_of(nav.fms_idstr[s], sizeof nav.fms_idstr[s]));
	if (!st.entry_alt) text(-36 + 6.0f * st.entry_char, 56 + T, 43, "_");
	text(-18, 38 + T, 43, text_of(nav.fms_altstr[s], sizeof nav.fms_altstr[s]));
	if (st.entry_alt) text(-18 + 6.0f * st.entry_char, 36 + T, 43, "_");
}

// The shown entry's name, cut to 19 characters; empty when its record index is out of range.
std::string name_of(int s)
{
	int type = nav.fms_type[s], i = nav.fms_index[s];
	std::string name;
	if (type == 13) return "    ---lat ----lon";
	if (type == 11)
		name = text_of(nav.fms_idstr[s], sizeof nav.fms_idstr[s]);
	else if (type == 1)
		name = i >= 0 && i < (int)vec_apt.size() ? vec_apt[i].apt_name : "";
	else
		name = i >= 0 && i < (int)vec_nav.size() ? vec_nav[i].nav_name : "";
	return name.substr(0, 19);
}

}  // namespace

OLD_fms_page& OLD_fms_state() { return st; }

void OLD_fms_reset()
{
	st = {0, 0, 0.0f, 0, 0, -1};
	leg = fms_leg_start();
}

void OLD_fms_plan_pass()
{
	st.dis_to_go_nm = 0.0f;
	int e1 = (int)fltlim((float)nav.fms_next_index, 0.0f, 99.0f);
	// A leg after an empty entry starts at the last entry measured, or at the aircraft.
	double lat0 = flt[0].dob_lat, lon0 = flt[0].dob_lon;
	bool moved = false;
	for (int e = e1; e <= 98; e++) {
		if (is_empty(e)) continue;
		float dis_to_e, crs_to_e;
		FMS_leg(lat0, lon0, nav.fms_lat[e], nav.fms_lon[e], &dis_to_e, &crs_to_e);
		lat0 = nav.fms_lat[e], lon0 = nav.fms_lon[e];
		if (e <= nav.fms_disp_index) st.dis_to_go_nm += dis_to_e;
		// One entry passed an update, and a leg the pass began is passed square to itself.
		if (!moved && e == nav.fms_next_index && FMS_passed(leg, e, dis_to_e, crs_to_e)) {
			nav.fms_next_index = e + 1;
			get_targ_for_index(e + 1);
			FMS_begin_leg(&leg, e + 1);
			moved = true;
		}
	}
	int a = (int)fltlim((float)nav.fms_next_index, 0.0f, 99.0f);
	const char* alt = nav.fms_altstr[a];
	std::string alt_text = text_of(alt, sizeof nav.fms_altstr[a]);
	// An empty altitude would read as -1 ft: the autopilot altitude is left alone then.
	if (nav.HSIsel == 2 && nav.mode_hnav == 19 && !alt_text.empty() && str_is_int(alt_text)) {
		nav.alt_hold_ft_use = (float)str_to_int(alt_text.c_str());
		nav.alt_hold_ft_dial = nav.alt_hold_ft_use;
	}
	float v = fltlim(flt[0].V_msc, 0.01f, 9.9e9f);
	double sec = std::trunc((double)st.dis_to_go_nm * con.nmtomtrs / v);
	int ete_sec = (int)(sec < 0 ? 0 : sec > 359940 ? 359940 : sec);
	st.ete_hrs = ete_sec / 3600;
	st.ete_min = ete_sec / 60 - 60 * st.ete_hrs;
	if (st.old_fms_next_index != nav.fms_next_index) {
		st.old_fms_next_index = nav.fms_next_index;
		nav.fms_disp_index = nav.fms_next_index;
	}
}

void OLD_update_FMS()
{
	if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
	const fms_layout& L = ins_type == 390 ? kSmall : kBig;
	if (mnw.puff1) OLD_fms_plan_pass();
	page(L);
	int t = keys(L);
	if (t >= 0) resolve(t);
	int s = shown();
	if (nav.fms_type[s] == 0) return;
	OLD_text(55, -60, 48 + L.text_y_os, name_of(s).c_str(), 9999, 114);
}
