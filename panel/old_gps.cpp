// The legacy GPS head: type, mode and select buttons choose a destination of the navigation
// database by kind, by stepping through its list or by spelling its identifier; read-outs show
// the destination with course, distance, speed, time to go and the course deviation bar.
// Lists come from navigation files users add: every read is bounded by its list, and texts are
// cut to their buffers.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "flight/ELEC_bus.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "panel/old_kit.h"
#include "panel/old_panel.h"
#include "panel/old_radio.h"

namespace {

// 0 index mode (the select buttons step through the list); 1 to 5 character mode (they change
// that character of the identifier, counted from 1). Shared by every GPS head.
int scroll_mode = 0;

enum { APT = 1, NDB = 2, VOR = 3, FIX = 11, USER_FIX = 13 };

struct gps_face {
	int kind;
	float type_x[4], type_y[4];  // APT, VOR, NDB, FIX
	float mode_l[2], mode_r[2], sel_u[2], sel_d[2];
	float osx, osy;
	int font, bar;
};
constexpr gps_face kFaces[] = {
    {232, {64, 64, 64, 64}, {11, -4, -19, -34}, {53, 30}, {73, 30}, {63, 40}, {63, 20}, -7, -4, 111, 1},
    {233, {-64, -64, -64, -64}, {25, 10, -5, -20}, {15, -45}, {35, -45}, {-25, -45}, {-5, -45}, 17, -6, 111, 1},
    {234, {-50, -25, -50, -25}, {-16, -16, -33, -33}, {0, -16}, {50, -16}, {25, -16}, {25, -33}, 10, -3, 114, 0},
};
constexpr int kTypeKind[4] = {APT, VOR, NDB, FIX};

// The number of entries of the list that holds destinations of kind k.
int list_size(int k)
{
	if (k == APT) return (int)vec_apt.size();
	if (k == FIX) return (int)vec_fix.size();
	return (int)vec_nav.size();
}

bool in_list(int k, int index) { return index >= 0 && index < list_size(k); }

// Copies at most cap characters of a fixed field (or fewer, to its end) into the identifier.
void copy_id(const char* src, size_t cap)
{
	size_t n = std::min(strnlen(src, cap), sizeof nav.nav_id[4] - 1);
	std::memcpy(nav.nav_id[4], src, n);
	nav.nav_id[4][n] = 0;
}

// The identifier of entry index of the list of kind k, when the index lies within the list.
void take_id(int k, int index)
{
	if (!in_list(k, index)) return;
	if (k == APT) copy_id(vec_apt[index].apt_id, sizeof vec_apt[index].apt_id);
	else if (k == FIX) copy_id(vec_fix[index].fix_name, sizeof vec_fix[index].fix_name);
	else copy_id(vec_nav[index].nav_id, sizeof vec_nav[index].nav_id);
}

int* remembered(int k)
{
	switch (k) {
	case APT: return &nav.gps_apt_index;
	case VOR: return &nav.gps_vor_index;
	case NDB: return &nav.gps_ndb_index;
	case FIX: return &nav.gps_fix_index;
	default: return nullptr;
	}
}

int wrap(int v, int lo, int hi)
{
	long n = (long)hi - lo + 1, d = ((long)v - lo) % n;
	return (int)(lo + (d < 0 ? d + n : d));
}

// A small button that acts on the press and, held past the drag delay, in every frame.
bool repeat_button(float x, float y)
{
	if (!OLD_in_ins_box(x - 6, y - 6, x + 6, y + 6)) return false;
	mnw.cursor_type = 10;
	return mnw.mouse_clicked || (mnw.delay_dragging && mnw.now_dragging);
}

void select_step(int amount)
{
	int k = nav.gps_type;
	if (scroll_mode >= 1 && scroll_mode <= 5) {  // only the first five characters are edited
		char& c = nav.nav_id[4][scroll_mode - 1];
		c = code_to_char(wrap(char_to_code(c) + amount, 0, 36));
		return;
	}
	if (k == APT || k == FIX) {
		int n = list_size(k);
		if (n > 0) nav.gps_use_index = wrap((int)std::clamp((long)nav.gps_use_index + amount, -2000000000L, 2000000000L), 0, n - 1);
		return;
	}
	int first = (int)vec_nav.size();
	for (int i = 0; i < (int)vec_nav.size(); i++)
		if (vec_nav[i].type == k) {
			first = i;
			break;
		}
	nav.gps_use_index = first;
}

// The name line: the destination's name cut to 19 characters, empty outside its list.
std::string name_line(int k, int index)
{
	if (k == USER_FIX) return "User-Defined Fix";
	if (k == FIX || !in_list(k, index)) return "";
	const std::string& name = k == APT ? vec_apt[index].apt_name : vec_nav[index].nav_name;
	return name.substr(0, 19);
}

float held(float v, float lo, float hi) { return v == v ? std::fmax(lo, std::fmin(v, hi)) : lo; }

void readouts(const gps_face& f)
{
	float ox = f.osx, oy = f.osy;
	int font = f.font, k = nav.gps_type;
	std::string name = name_line(k, nav.gps_use_index);
	OLD_text(43, ox - 66, oy + 20, name.c_str(), 9999.0f, font);
	std::string id(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4] - 1));
	OLD_text(43, ox - 66, oy + 10, id.c_str(), 9999.0f, font);
	if (scroll_mode == 0) OLD_text(43, ox - 65, oy + 18, "_", 9999.0f, font);
	else OLD_text(43, ox - 65 + 6.0f * (float)(scroll_mode - 1), oy + 8, "_", 9999.0f, font);
	float course = std::fmod(nav.gps_crnt_course_true + env.mag_var, 360.0f);
	if (!(course == course)) course = 0;
	if (course < 0) course += 360.0f;
	OLD_number(55, ox - 36, oy + 10, course, 3, 0, 0, font);
	OLD_text(55, ox - 18, oy + 10, "mag", 9999.0f, font);
	float dist = held(nav.dme_dist_nm[4], 0, 9999);
	OLD_number(55, ox + 6, oy + 10, dist, 5, 1, 0, font);
	OLD_text(55, ox + 36, oy + 10, "nm", 9999.0f, font);
	float speed = held(flt[0].V_msc * con.msctokts, 0, 9999);
	OLD_number(55, ox - 66, oy, speed, 4, 0, 0, font);
	OLD_text(55, ox - 42, oy, "kt", 9999.0f, font);
	float minutes = held(dist / std::fmax(speed, 1.0f) * 60.0f, 0, 999);
	OLD_number(55, ox + 6, oy, minutes, 3, 0, 0, font);
	OLD_text(55, ox + 24, oy, "min", 9999.0f, font);
	if (!f.bar) return;
	for (float x : {-25.0f, 0.0f, 25.0f}) OLD_text(43, ox + x, oy - 10, "|", 9999.0f, font);
	OLD_text(43, ox + held(10.0f * nav.hdef_dots[4], -25, 25), oy - 10, "o", 9999.0f, font);
}

}  // namespace

void OLD_GPS_reset() { scroll_mode = 0; }

void OLD_update_GPS(int)
{
	if (!stg.avionics || tot_volt_avail() <= 0.1f) return;
	const gps_face* face = nullptr;
	for (const gps_face& f : kFaces)
		if (f.kind == ins_type) face = &f;
	if (!face) return;  // not a GPS head
	const gps_face& f = *face;
	float s = ins_size;
	// Every button is tested before any acts.
	bool type_hit[4];
	for (int b = 0; b < 4; b++)
		type_hit[b] = OLD_but_mouse_region(f.type_x[b] - 8, f.type_y[b] - 8, f.type_x[b] + 8, f.type_y[b] + 8, 0);
	bool mode_l = repeat_button(f.mode_l[0], f.mode_l[1]), mode_r = repeat_button(f.mode_r[0], f.mode_r[1]);
	bool sel_u = repeat_button(f.sel_u[0], f.sel_u[1]), sel_d = repeat_button(f.sel_d[0], f.sel_d[1]);

	for (int b = 0; b < 4; b++) {
		if (!type_hit[b]) continue;
		nav.gps_type = kTypeKind[b];
		nav.gps_use_index = *remembered(kTypeKind[b]);
		take_id(nav.gps_type, nav.gps_use_index);
	}
	if (mode_l || mode_r) {
		scroll_mode += (mode_r ? 1 : 0) - (mode_l ? 1 : 0);
		scroll_mode = nav.gps_type == FIX ? wrap(scroll_mode, 1, 5) : wrap(scroll_mode, 0, 4);
	}
	int mag = 0;
	if (mnw.mouse_clicked) mag = 1;
	else if (mnw.delay_dragging && mnw.now_dragging) mag = std::clamp((int)(mnw.prd_FM * 200.0f), 1, 200);
	int amount = (sel_d ? mag : 0) - (sel_u ? mag : 0);
	if (amount != 0) select_step(amount);

	if (scroll_mode == 0) {
		take_id(nav.gps_type, nav.gps_use_index);
	} else if (mnw.puff1) {
		std::string id(nav.nav_id[4], strnlen(nav.nav_id[4], sizeof nav.nav_id[4] - 1));
		get_index_from_id(id, nav.gps_type, &nav.gps_use_index, (float)flt[0].dob_lat, (float)flt[0].dob_lon);
	}
	if (int* r = remembered(nav.gps_type)) *r = nav.gps_use_index;

	int lamp = nav.gps_type == APT ? 0 : nav.gps_type == VOR ? 1 : nav.gps_type == NDB ? 2 : nav.gps_type == FIX ? 3 : -1;
	if (lamp >= 0) {
		if (f.kind == 234) OLD_plot_INS_handle(-40, 28, lamp);
		else OLD_plot_INS_handle(f.type_x[lamp] * s, f.type_y[lamp] * s, lamp);
	}
	readouts(f);
}
