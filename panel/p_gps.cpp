// GPS receiver heads: destination type buttons, list and character entry, the identifier
// lookup, and the course, distance, speed, time and deviation readouts. The receiver computes
// what is shown from the destination chosen here.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/p_inline.h"
#include "panel/p_instruments.h"
#include "panel/p_mouse.h"
#include "panel/p_numbers.h"
#include "panel/p_radios.h"

using std::string;

namespace {

enum { APT = 1, NDB = 2, VOR = 3, FIX = 11, PLAN = 13 };

int scroll_mode = 0;  // 0 list mode; 1 to 5 the character of the identifier being entered

struct gps_layout {
	float btn[4][2];                 // airport, VOR, NDB, fix buttons
	float left[2], right[2], fwd[2], back[2];
	float tx, ty;
	int one_lamp, deviation;
};

const gps_layout GPS_232 = {{{64, 12}, {64, -3}, {64, -18}, {64, -33}}, {53, 30}, {73, 30}, {63, 20}, {63, 40}, -7, -4, 0, 1};
const gps_layout GPS_233 = {{{-65, 25}, {-65, 10}, {-65, -5}, {-65, -20}}, {15, -45}, {35, -45}, {-5, -45}, {-25, -45}, 17, -6, 0, 1};
const gps_layout GPS_234 = {{{-50, -16}, {-25, -16}, {-50, -33}, {-25, -33}}, {0, -16}, {50, -16}, {25, -33}, {25, -16}, 10, -4, 1, 0};

const gps_layout& layout()
{
	if (ins_type == 233) return GPS_233;
	if (ins_type == 234) return GPS_234;
	return GPS_232;
}

const int TYPE_ORDER[4] = {APT, VOR, NDB, FIX};  // the buttons, and the order the flags act in

template <size_t N>
string field(const char (&f)[N]) { return string(f, strnlen(f, N)); }

int list_size(int type)
{
	if (type == APT) return (int)vec_apt.size();
	if (type == FIX) return (int)vec_fix.size();
	return (int)vec_nav.size();
}

int* stored_index(int type)
{
	switch (type) {
	case APT: return &nav.gps_apt_index;
	case VOR: return &nav.gps_vor_index;
	case NDB: return &nav.gps_ndb_index;
	case FIX: return &nav.gps_fix_index;
	}
	return nullptr;
}

void set_id(const string& id)
{
	C_to_C(id.c_str(), nav.nav_id[4]);
}

// The identifier of entry i of the type's list; false when i lies outside it.
bool list_id(int type, int i, string* id)
{
	if (i < 0 || i >= list_size(type)) return false;
	if (type == APT) *id = field(vec_apt[i].apt_id);
	else if (type == FIX) *id = field(vec_fix[i].fix_name);
	else *id = field(vec_nav[i].nav_id);
	return true;
}

void choose_type(int type)
{
	nav.gps_type = type;
	nav.gps_use_index = *stored_index(type);
	string id;
	if (list_id(type, nav.gps_use_index, &id)) set_id(id);
}

void move_cursor(int d)
{
	int lo = nav.gps_type == FIX ? 1 : 0, hi = lo + 4;
	scroll_mode = intlim(scroll_mode, 0, 5) + d;
	while (scroll_mode < lo) scroll_mode += 5;
	while (scroll_mode > hi) scroll_mode -= 5;
}

void step(int n)
{
	// A flight-plan destination keeps the plan's own text: there is no list to step through.
	if (nav.gps_type == PLAN) return;
	if (scroll_mode == 0) {
		int t = nav.gps_type;
		if (t == APT || t == FIX) {
			int size = list_size(t);
			if (size <= 0) {  // nothing to wrap into; an index from elsewhere never overflows
				long long i = (long long)nav.gps_use_index + n;
				nav.gps_use_index = (int)std::clamp<long long>(i, INT_MIN, INT_MAX);
				return;
			}
			long long i = (long long)nav.gps_use_index + n;
			nav.gps_use_index = (int)(((i % size) + size) % size);
			return;
		}
		int i = 0;
		while (i < (int)vec_nav.size() && vec_nav[i].type != t) i++;
		nav.gps_use_index = i;
		return;
	}
	int k = intlim(scroll_mode, 1, 5) - 1;
	char* c = &nav.nav_id[4][k];
	int code = (char_to_code(*c) + n) % 37;
	if (code < 0) code += 37;
	*c = code_to_char(code);
}

// The flags of one call, decided before any acts.
struct gps_flags {
	bool type[4], left, right, fwd, back;
};

bool knob_region(const float p[2])
{
	return but_mouse_region(p[0] - 6, p[1] - 6, p[0] + 6, p[1] + 6, mnw.delay_dragging ? 1 : 0) != 0;
}

gps_flags read_flags(int command)
{
	gps_flags f = {};
	int t = nav.gps_type;
	// The cycle airport, fix, NDB, VOR, airport forward (3), and the other way round (-3).
	const int next[4] = {VOR, NDB, FIX, APT};  // the type reached by +3 from VOR, NDB, fix, airport
	for (int b = 0; b < 4; b++) {
		f.type[b] = command == 10 + b;
		if (command == 3 && t == next[b]) f.type[b] = true;
	}
	if (command == -3) {
		for (int b = 0; b < 4; b++)
			if (t == TYPE_ORDER[(b + 3) % 4]) f.type[b] = true;
	}
	f.left = command == -2;
	f.right = command == 2;
	f.fwd = command == -1;
	f.back = command == 1;
	if (command != 0) return f;
	const gps_layout& L = layout();
	for (int b = 0; b < 4; b++) {
		const float* p = L.btn[b];
		if (but_mouse_region(p[0] - 8, p[1] - 8, p[0] + 8, p[1] + 8, 0)) f.type[b] = true;
	}
	f.left = knob_region(L.left);
	f.right = knob_region(L.right);
	f.fwd = knob_region(L.fwd);
	f.back = knob_region(L.back);
	return f;
}

// A number field: truncated, leading zeros, no sign; the period before the last `dec` digits.
string number(float v, int digits, int dec)
{
	return NUM_fixed_text(std::isfinite(v) ? std::fabs(v) : 0.0f, digits - dec, dec);
}

void draw(const gps_layout& L)
{
	float w = ren.tex_dx_vis[NUM_layer_tex(4)] / 53.0f, tx = L.tx, ty = L.ty;
	int t = nav.gps_type;
	int b = -1;
	for (int i = 0; i < 4; i++)
		if (TYPE_ORDER[i] == t) b = i;
	if (!L.one_lamp) {
		for (int i = 0; i < 4; i++) plot_ins_overlay(L.btn[i][0], L.btn[i][1], 0, i == b ? 1 : 0, 2, 1, 0, 1);
	} else if (b >= 0) {
		plot_ins_overlay(tx - 54, ty + 33, 0, b, 4, 1, 0, 1);
	}
	int i = nav.gps_use_index;
	if (t != FIX) {
		string name;
		if (t == APT && i >= 0 && i < (int)vec_apt.size()) name = vec_apt[i].apt_name;
		else if (t != APT && t != PLAN && i >= 0 && i < (int)vec_nav.size()) name = vec_nav[i].nav_name;
		TEXT_plot_string(tx - 65, ty + 18, name.substr(0, 19), 0, 2);
	}
	TEXT_plot_string(tx - 65, ty + 9, field(nav.nav_id[4]), 0, 2);
	if (scroll_mode == 0) TEXT_plot_string(tx - 66, ty + 18, "_", 0, 2);
	else TEXT_plot_string(tx - 66 + (scroll_mode - 1) * w, ty + 8, "_", 0, 2);
	float course = nav.gps_crnt_course_true + env.mag_var;
	if (!std::isfinite(course)) course = 0;
	if (course < 0 || course > 360) {  // exactly 360 stays 360
		course = std::fmod(course, 360.0f);
		if (course < 0) course += 360.0f;
	}
	TEXT_plot_string(tx - 40, ty + 9, number(course, 3, 0), 0, 2);
	TEXT_plot_string(tx - 40 + 4 * w, ty + 9, "mag", 0, 2);
	float dist = std::isfinite(nav.dme_dist_nm[4]) ? fltlim(nav.dme_dist_nm[4], 0, 9999) : 0.0f;
	TEXT_plot_string(tx, ty + 9, number(dist, 5, 1), 0, 2);
	TEXT_plot_string(tx + 7 * w, ty + 9, "nm", 0, 2);
	float kt = flt[0].V_msc * con.msctokts;
	kt = std::isfinite(kt) ? fltlim(kt, 0, 9999) : 0.0f;
	TEXT_plot_string(tx - 40, ty, number(kt, 4, 0), 0, 2);
	TEXT_plot_string(tx - 40 + 5 * w, ty, "kt", 0, 2);
	float minutes = fltlim(dist / (kt > 1.0f ? kt : 1.0f) * 60.0f, 0, 999);
	TEXT_plot_string(tx + 10, ty, number(minutes, 3, 0), 0, 2);
	TEXT_plot_string(tx + 10 + 4 * w, ty, "min", 0, 2);
	if (!L.deviation) return;
	for (float x : {tx - 25, tx, tx + 25}) TEXT_plot_string(x, ty - 9, "|", 0, 2);
	float dots = std::isfinite(nav.hdef_dots[4]) ? nav.hdef_dots[4] : 0.0f;
	TEXT_plot_string(tx + fltlim(5 * dots, -25, 25), ty - 9, "o", 0, 2);
}

// After a drawing call: the identifier follows the list, or the list the identifier.
void follow()
{
	int t = nav.gps_type;
	if (t == PLAN) return;  // the plan's text stands: nothing to copy or look up
	if (scroll_mode == 0) {
		string id;
		if (list_id(t, nav.gps_use_index, &id)) set_id(id);
	} else if (mnw.puff1) {
		get_index_from_id(field(nav.nav_id[4]), t, &nav.gps_use_index, (float)flt[0].dob_lat,
		                  (float)flt[0].dob_lon);
	}
	if (int* s = stored_index(t)) *s = nav.gps_use_index;
}

}  // namespace

void update_GPS(int command)
{
	if (!(stg.avionics && tot_volt_avail() > 0.1f && nav.power[4])) return;
	nav.nav_id[4][sizeof(nav.nav_id[4]) - 1] = 0;
	gps_flags f = read_flags(command);
	for (int b = 0; b < 4; b++)
		if (f.type[b]) choose_type(TYPE_ORDER[b]);
	if (f.left) move_cursor(-1);
	if (f.right) move_cursor(1);
	if (f.fwd || f.back) {
		int n = 1;
		if (mnw.delay_dragging) n = intlim((int)(200.0f * mnw.prd_FM), 1, 200);
		step(f.back ? -n : n);
	}
	if (command != 0) return;
	follow();
	draw(layout());
}

void GPS_reset_memory() { scroll_mode = 0; }
int GPS_scroll_mode() { return scroll_mode; }
