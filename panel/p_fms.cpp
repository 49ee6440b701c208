// Flight management computer: keys, commit of the changed entry, once-a-second legs and the
// page. One module state serves every slot of kinds 374 and 390.
#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/con_struct.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/p_fms.h"
#include "panel/p_inline.h"
#include "panel/p_mouse.h"
#include "panel/p_radio.h"

namespace {

fms_module_state st = {0, 0, 0.0f, 0, 0, -1};

// Key boxes and text offset of one of the two designs.
struct fms_design {
	float side_y[3][2];
	float fn_x[5][2];
	float fn_y[2][2];
	float sign[4];  // x1, x2, y1, y2
	float pad_x0, pad_y0, pad_dy, pad_half;
	float text_t;
};

const fms_design kDesign374 = {{{54, 64}, {44, 54}, {34, 44}},
                               {{-65, -47}, {-42, -24}, {-19, -1}, {4, 22}, {27, 45}},
                               {{3, 21}, {-15, 3}},
                               {52, 66, -14, 0},
                               -60, -26, 15, 7, 0};
const fms_design kDesign390 = {{{41, 51}, {31, 41}, {21, 31}},
                               {{-62, -50}, {-39, -27}, {-16, -4}, {7, 19}, {30, 42}},
                               {{-4, 8}, {-16, -4}},
                               {55, 65, -16, -6},
                               -59, -25, 10, 5, -19};

// The pad, row by row; '<' the back key, '>' the end key, 'L' load and 'S' save are marked
// apart from the letters by their place.
const char kPad[5][8] = {{'1', '2', '3', 'A', 'B', 'C', 'D', 'E'},
                         {'4', '5', '6', 'F', 'G', 'H', 'I', 'J'},
                         {'7', '8', '9', 'K', 'L', 'M', 'N', 'O'},
                         {'<', '0', '>', 'P', 'Q', 'R', 'S', 'T'},
                         {'l', 's', 'U', 'V', 'W', 'X', 'Y', 'Z'}};

const int kTypeOfKey[5] = {1, 3, 2, 11, 13};

// v wrapped into 0..m.
int wrap(int v, int m) { return ((v % (m + 1)) + m + 1) % (m + 1); }

bool key(float x1, float x2, float y1, float y2) { return but_mouse_region(x1, y1, x2, y2, 0) != 0; }

// The last cursor position of the selected field.
int last_chr(int kind)
{
	if (st.entry_alt) return 4;
	if (kind == 13) return 13;
	return kind == 11 ? 4 : 3;
}

// The pad key at column k, row r: a click sets the changed entry c, writes and moves the cursor.
void pad_key(const fms_design& d, int k, int r, int* c)
{
	float cx = d.pad_x0 + 17.0f * k, cy = d.pad_y0 - d.pad_dy * r;
	if (!key(cx - d.pad_half, cx + d.pad_half, cy - d.pad_half, cy + d.pad_half)) return;
	int e = nav.fms_disp_index;
	*c = e;
	char ch = kPad[r][k];
	int kind = nav.fms_type[e];
	int m = last_chr(kind);
	// Writes stay inside the selected field whatever the cursor holds.
	int at = (int)fltlim((float)st.entry_chr, 0.0f, st.entry_alt ? 4.0f : 13.0f);
	bool digit = ch >= '0' && ch <= '9';
	bool letter = ch >= 'A' && ch <= 'Z';
	if (st.entry_alt) {
		if (digit) nav.fms_altstr[e][at] = ch;
	} else if (digit || letter) {
		nav.fms_idstr[e][at] = ch;
	} else if (ch == '>') {
		nav.fms_idstr[e][at] = 0;
	}
	if (ch == '<') {
		st.entry_chr = (int)fltlim((float)(st.entry_chr - 1), 0.0f, (float)m);
	} else {
		st.entry_chr = wrap(st.entry_chr + 1, m);
		if (kind == 13 && !st.entry_alt && (st.entry_chr == 3 || st.entry_chr == 6 || st.entry_chr == 11))
			st.entry_chr++;
	}
	if (ch == 'l') {
		save_load_fms_plan(998);
		*c = 0;
	} else if (ch == 's') {
		save_load_fms_plan(999);
	}
}

void clear_plan()
{
	for (int i = 0; i < 100; i++) {
		nav.fms_type[i] = 0;
		// Empty through and through: typing over an old text's first bytes would leave its tail.
		memset(nav.fms_idstr[i], 0, sizeof nav.fms_idstr[i]);
		memset(nav.fms_altstr[i], 0, sizeof nav.fms_altstr[i]);
		nav.fms_lat[i] = nav.fms_lon[i] = 0.0f;
	}
	nav.fms_disp_index = nav.fms_next_index = 0;
	st.entry_chr = st.entry_alt = 0;
}

// Keys in their order; returns the changed entry, or -1.
int handle_keys(const fms_design& d)
{
	int c = -1;
	int e = nav.fms_disp_index;
	for (int r = 0; r < 2; r++) {
		if (key(-81, -71, d.side_y[r][0], d.side_y[r][1]) || key(71, 81, d.side_y[r][0], d.side_y[r][1]))
			st.entry_chr = st.entry_alt = 0;
	}
	if (key(-81, -71, d.side_y[2][0], d.side_y[2][1]) || key(71, 81, d.side_y[2][0], d.side_y[2][1])) {
		st.entry_chr = 0;
		st.entry_alt = 1;
	}
	const float* y1 = d.fn_y[0];
	if (key(d.fn_x[0][0], d.fn_x[0][1], y1[0], y1[1])) {
		clear_plan();
		c = 0;
	}
	e = nav.fms_disp_index;
	if (key(d.fn_x[1][0], d.fn_x[1][1], y1[0], y1[1])) {
		c = e;
		nav.fms_disp_index = e > 0 ? e - 1 : 0;
		st.entry_chr = st.entry_alt = 0;
	}
	e = nav.fms_disp_index;
	if (key(d.fn_x[2][0], d.fn_x[2][1], y1[0], y1[1])) {
		c = e;
		nav.fms_disp_index = e < 99 ? e + 1 : 99;
		st.entry_chr = st.entry_alt = 0;
	}
	e = nav.fms_disp_index;
	if (key(d.fn_x[3][0], d.fn_x[3][1], y1[0], y1[1])) {
		nav.fms_type[e] = 0;
		strcpy(nav.fms_idstr[e], "     ");
		nav.fms_altstr[e][0] = 0;
		st.entry_chr = st.entry_alt = 0;
	}
	if (key(d.fn_x[4][0], d.fn_x[4][1], y1[0], y1[1])) {
		nav.fms_next_index = e;
		nav.gps_type = nav.fms_type[e];
		nav.gps_use_index = nav.fms_index[e];
	}
	const float* y2 = d.fn_y[1];
	for (int k = 0; k < 5; k++) {
		if (key(d.fn_x[k][0], d.fn_x[k][1], y2[0], y2[1])) {
			nav.fms_type[e] = kTypeOfKey[k];
			c = e;
		}
	}
	if (key(d.sign[0], d.sign[1], d.sign[2], d.sign[3])) {
		// The sign key edits the identifier; its cursor is held within the selected field.
		int m = last_chr(nav.fms_type[e]);
		int at = (int)fltlim((float)st.entry_chr, 0.0f, 13.0f);
		char* ch = &nav.fms_idstr[e][at];
		*ch = *ch == '-' ? '+' : '-';
		st.entry_chr = wrap(at + 1, 13);
		if (st.entry_chr == 3 || st.entry_chr == 6 || st.entry_chr == 11) st.entry_chr++;
		if (st.entry_chr > m) st.entry_chr = 0;
	}
	for (int k = 0; k < 8; k++)
		for (int r = 0; r < 5; r++) pad_key(d, k, r, &c);
	return c;
}

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

// Puts a point's coordinate text in form and reads its position.
void FMS_commit_point(int c)
{
	char* s = nav.fms_idstr[c];
	size_t n = strnlen(s, sizeof(nav.fms_idstr[c]));
	if (n < 14) memset(s + n, ' ', 14 - n);  // the positions past the old end are filled below
	if (s[0] != '-') s[0] = '+';
	s[3] = '.';
	s[6] = ' ';
	if (s[7] != '-') s[7] = '+';
	s[11] = '.';
	s[14] = 0;
	for (int p : {1, 2, 4, 5, 8, 9, 10, 12, 13})
		if (!is_digit(s[p])) s[p] = '0';
	auto d = [s](int p) { return (float)(s[p] - '0'); };
	float lat = 10 * d(1) + d(2) + 0.1f * d(4) + 0.01f * d(5);
	float lon = 100 * d(8) + 10 * d(9) + d(10) + 0.1f * d(12) + 0.01f * d(13);
	nav.fms_lat[c] = s[0] == '-' ? -lat : lat;
	nav.fms_lon[c] = s[7] == '-' ? -lon : lon;
}

// Looks the changed entry's identifier up near the aircraft and takes the record's position.
void FMS_commit_lookup(int c)
{
	int kind = nav.fms_type[c];
	std::string id(nav.fms_idstr[c], strnlen(nav.fms_idstr[c], sizeof(nav.fms_idstr[c])));
	while (!id.empty() && id.back() == ' ') id.pop_back();  // blanks left by a cleared entry
	int index = nav.fms_index[c];
	if (!get_index_from_id(id, kind, &index, (float)flt[0].dob_lat, (float)flt[0].dob_lon)) return;
	nav.fms_index[c] = index;
	if (kind == 2 || kind == 3) {
		nav.fms_lat[c] = vec_nav[index].lat;
		nav.fms_lon[c] = vec_nav[index].lon;
	} else if (kind == 11) {
		nav.fms_lat[c] = vec_fix[index].lat;
		nav.fms_lon[c] = vec_fix[index].lon;
	} else if (kind == 1) {
		nav.fms_lat[c] = vec_apt[index].rwy[0].lat;
		nav.fms_lon[c] = vec_apt[index].rwy[0].lon;
	}
}

namespace {

void commit(int c)
{
	int kind = nav.fms_type[c];
	if (kind == 13 && !st.entry_alt)
		FMS_commit_point(c);
	else if (kind != 0)
		FMS_commit_lookup(c);
	if (c == 0) get_targ_for_index(0);
}

bool is_empty(int i) { return std::fabs(nav.fms_lat[i]) <= 0.01f && std::fabs(nav.fms_lon[i]) <= 0.01f; }

bool altitude_digits(const char* s)
{
	if (!s[0]) return false;  // no digits: nothing for the autopilot
	for (int i = 0; i < 6 && s[i]; i++)
		if (!is_digit(s[i]) && s[i] != '+' && s[i] != '-') return false;
	return true;
}

}  // namespace

// Length (nm) and true course (degrees) of the leg between two positions.
void FMS_leg(double lat1, double lon1, double lat2, double lon2, float* len, float* crs)
{
	double x1, y1, z1, x2, y2, z2;
	xdob_xyz_with_latlonel(&x1, &y1, &z1, lat1, lon1, 0.0);
	xdob_xyz_with_latlonel(&x2, &y2, &z2, lat2, lon2, 0.0);
	float flat = pythag((float)(x2 - x1), (float)(z1 - z2)) * con.mtrstonm;
	float p1 = (float)lat1 * con.degtorad, p2 = (float)lat2 * con.degtorad;
	float dl = (float)(lon1 - lon2) * con.degtorad;
	float gc = acosf(fltlim(sinf(p1) * sinf(p2) + cosf(p1) * cosf(p2) * cosf(dl), -1.0f, 1.0f)) * 180.0f *
	           60.0f / con.pi;
	*len = interp(10.0f, flat, 20.0f, gc, (flat + gc) / 2.0f, 0);
	*crs = fltwrap(atan2f((float)(x2 - x1), (float)(z1 - z2)) * con.radtodeg, 0.0f, 360.0f);
}

void FMS_begin_leg(fms_leg_start* leg, int n)
{
	leg->to = n;
	leg->to_lat = nav.fms_lat[n];
	leg->to_lon = nav.fms_lon[n];
	leg->from_lat = flt[0].dob_lat;
	leg->from_lon = flt[0].dob_lon;
}

bool FMS_passed(const fms_leg_start& leg, int i, float dist_nm, float crs)
{
	if (!(dist_nm < 10.0f)) return false;
	float ahead = flt[0].psi;  // the direction the entry is flown towards
	if (leg.to == i && leg.to_lat == nav.fms_lat[i] && leg.to_lon == nav.fms_lon[i]) {
		float len, leg_crs;
		FMS_leg(leg.from_lat, leg.from_lon, nav.fms_lat[i], nav.fms_lon[i], &len, &leg_crs);
		// A leg begun almost over its entry has no course of its own: the heading stands for it.
		if (len >= 0.1f) ahead = leg_crs;
	}
	return std::fabs(fltwrap(ahead - crs, -180.0f, 180.0f)) > 90.0f;
}

namespace {

fms_leg_start leg;

// The first entry after i that is not empty, or -1 when none is.
int next_filled(int i)
{
	for (int n = i + 1; n < 100; n++)
		if (!is_empty(n)) return n;
	return -1;
}

void once_a_second()
{
	st.dis_to_go_nm = 0.0f;
	int s = (int)fltlim((float)nav.fms_next_index, 0.0f, 99.0f);
	// Empty entries are no leg ends: a leg starts at the last filled entry, or at the aircraft.
	double from_lat = flt[0].dob_lat, from_lon = flt[0].dob_lon;
	bool moved = false;  // one entry passed an update: each leg is flown in its turn
	for (int i = s; i <= 98; i++) {
		if (is_empty(i)) continue;
		float len, crs;
		FMS_leg(from_lat, from_lon, nav.fms_lat[i], nav.fms_lon[i], &len, &crs);
		from_lat = nav.fms_lat[i];
		from_lon = nav.fms_lon[i];
		if (i <= nav.fms_disp_index) st.dis_to_go_nm += len;
		if (!moved && i == nav.fms_next_index && FMS_passed(leg, i, len, crs)) {
			// The plan moves on to the next entry that names a place: an empty entry is no
			// station, and after the last filled entry the GPS keeps flying to it.
			int n = next_filled(i);
			if (n < 0) continue;
			nav.fms_next_index = n;
			get_targ_for_index(n);
			FMS_begin_leg(&leg, n);
			moved = true;
			const char* alt = nav.fms_altstr[n];
			if (nav.HSIsel == 2 && nav.mode_hnav == 19 && altitude_digits(alt)) {
				nav.alt_hold_ft_use = (float)str_to_int(alt);
				nav.alt_hold_ft_dial = nav.alt_hold_ft_use;
			}
		}
	}
	float v = fltlim(flt[0].V_msc, 0.01f, 9.9e9f);
	double secs = std::trunc((double)st.dis_to_go_nm * con.nmtomtrs / v);
	int sec = (int)(secs < 0 ? 0 : (secs > 359940 ? 359940 : secs));
	st.ete_hrs = sec / 3600;
	st.ete_min = sec / 60 - 60 * st.ete_hrs;
	if (nav.fms_next_index != st.old_fms_next_index) {
		st.old_fms_next_index = nav.fms_next_index;
		nav.fms_disp_index = nav.fms_next_index;
	}
}

std::string two_digits(int v)
{
	v = v < 0 ? 0 : v % 100;
	return std::string(1, int_to_chr(v / 10)) + int_to_chr(v % 10);
}

std::string name_line(int e)
{
	int kind = nav.fms_type[e];
	std::string name;
	if (kind == 13) return "    ---lat ----lon";
	if (kind == 11) {
		name = std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], sizeof(nav.fms_idstr[e])));
	} else if (nav.fms_index[e] < 0) {
		return "";  // a loaded identifier that matched nothing
	} else if (kind == 1) {
		if (vec_apt.empty()) return "";
		nav.fms_index[e] = (int)fltlim((float)nav.fms_index[e], 0.0f, (float)vec_apt.size() - 1);
		name = vec_apt[nav.fms_index[e]].apt_name;
	} else {
		if (vec_nav.empty()) return "";
		nav.fms_index[e] = (int)fltlim((float)nav.fms_index[e], 0.0f, (float)vec_nav.size() - 1);
		name = vec_nav[nav.fms_index[e]].nav_name;
	}
	return name.substr(0, 19);
}

void draw_page(const fms_design& d)
{
	int e = (int)fltlim((float)nav.fms_disp_index, 0.0f, 99.0f);
	float c = ren.tex_dx_vis[8842 + ins_index] / TXT_DIM;
	float T = d.text_t;
	auto col = [c](int n) { return -60.0f + n * c; };
	TEXT_plot_string(col(0), T + 65, "Plan Segment", 0, 2);
	TEXT_plot_string(col(13), T + 65, two_digits(e + 1), 0, 2);
	TEXT_plot_string(col(st.entry_alt ? 7 : 4) + st.entry_chr * c, T + (st.entry_alt ? 33 : 53), "_", 0, 2);
	int kind = nav.fms_type[e];
	if (kind == 0) return;
	const char* label = kind == 1 ? "APT" : kind == 3 ? "VOR" : kind == 2 ? "NDB" : kind == 11 ? "FIX" : kind == 13 ? "L/L" : "";
	TEXT_plot_string(col(0), T + 55, label, 0, 2);
	TEXT_plot_string(col(4), T + 55, std::string(nav.fms_idstr[e], strnlen(nav.fms_idstr[e], sizeof(nav.fms_idstr[e]))), 0, 2);
	TEXT_plot_string(col(0), T + 45, name_line(e), 0, 2);
	TEXT_plot_string(col(0), T + 35, "fly at", 0, 2);
	TEXT_plot_string(col(7), T + 35, std::string(nav.fms_altstr[e], strnlen(nav.fms_altstr[e], sizeof(nav.fms_altstr[e]))), 0, 2);
	TEXT_plot_string(col(13), T + 35, "ft", 0, 2);
	TEXT_plot_string(col(0), T + 25, "dis", 0, 2);
	int tenths = (int)fltlim(std::trunc(st.dis_to_go_nm * 10.0f), 0.0f, 999999.0f);
	std::string dis;
	for (int place = 100000; place >= 10; place /= 10) dis += int_to_chr((tenths / place) % 10);
	dis += '.';
	dis += int_to_chr(tenths % 10);
	TEXT_plot_string(col(4), T + 25, dis, 0, 2);
	TEXT_plot_string(col(12), T + 25, "nm ete", 0, 2);
	TEXT_plot_string(col(19), T + 25, two_digits(st.ete_hrs), 0, 2);
	TEXT_plot_string(col(21), T + 25, ":", 0, 2);
	TEXT_plot_string(col(22), T + 25, two_digits(st.ete_min), 0, 2);
}

}  // namespace

fms_module_state& FMS_state() { return st; }

void FMS_reset_state()
{
	st = {0, 0, 0.0f, 0, 0, -1};
	leg = fms_leg_start();
}

void update_FMS()
{
	if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
	const fms_design& d = ins_type == 390 ? kDesign390 : kDesign374;
	if (nav.fms_disp_index < 0 || nav.fms_disp_index > 99)
		nav.fms_disp_index = (int)fltlim((float)nav.fms_disp_index, 0.0f, 99.0f);
	int c = handle_keys(d);
	if (c >= 0) commit(c);
	if (mnw.puff1) once_a_second();
	draw_page(d);
}
