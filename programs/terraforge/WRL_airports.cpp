// The airports mode: the airport list of the planet with its search, the selected airport's
// fields, type, shoulders and stations, the runway list, the runway fields with their packed
// thresholds, blast pads and lights, the runway-number rules and the runway order; and the
// dragging of towers, stations and runways on the map.
#include <cmath>
#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "world/INITNAV.h"
#include "world/RWY_CORNERS.h"

using namespace terraforge;

#define PACK 10000.0f  // a packed pair: the first end's value, then the second's / 10000
#define RWY_ROWS 17    // rows of the runway list

static string text(int n) { return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string(); }

// ---------------------------------------------------------------- record rules

int WRL_apt_type_entry(int apt_type) { return apt_type == 16 ? 1 : (apt_type == 17 ? 2 : 0); }

int WRL_apt_type_of_entry(int entry) { return entry == 1 ? 16 : (entry == 2 ? 17 : 1); }

void WRL_unpack2(float packed, float* first, float* second)
{
	*first = std::trunc(packed);
	*second = (packed - *first) * PACK;
}

float WRL_pack2(float first, float second) { return std::trunc(first) + second / PACK; }

int WRL_shoulder_tick(int shoulder, int box) { return shoulder == box ? 0 : box; }

void WRL_rwy_number(char num[3], int* L1, int* L2, int* L3)
{
	if (std::memcmp(num, "xxx", 3) == 0) {
		L1[0] = L1[1] = L3[0] = L3[1] = 0;
		L2[1] = L2[0];
	}
	// Only the stepping field's own symbols stand for a runway end: digits, C, L, R and x.
	static const char from[] = "ABDKMQSWY", to[] = "C9LCRLxRx";
	for (int k = 0; k < 3; k++) {
		char c = num[k];
		xchr_to_upper(&c);
		if (c == ' ') {
			num[k] = '0';
			continue;
		}
		const char* p = std::strchr(from, c);
		if (p && c) num[k] = to[p - from];
	}
}

// 1 when runway b goes before runway a in the list.
static int goes_before(const vec_rwy_struct& a, const vec_rwy_struct& b)
{
	int xa = a.num_str[0] == 'x', xb = b.num_str[0] == 'x';
	if (xa != xb) return xa;
	return b.len + b.width > a.len + a.width;
}

void WRL_rwy_order(vec_apt_struct* apt, int* sel)
{
	int n = (int)apt->rwy.size();
	for (int i = 0; i < n; i++)
		for (int k = 0; k < n; k++) {
			int a = i < k ? i : k, b = i < k ? k : i;
			if (a == b || !goes_before(apt->rwy[(size_t)a], apt->rwy[(size_t)b])) continue;
			std::swap(apt->rwy[(size_t)a], apt->rwy[(size_t)b]);
			if (*sel == a) *sel = b;
			else if (*sel == b) *sel = a;
		}
}

void WRL_default_tower(vec_apt_struct* apt)
{
	if (apt->rwy.empty() || std::fabs(apt->twr_lat) >= 0.01f || std::fabs(apt->twr_lon) >= 0.01f) return;
	apt->twr_lat = apt->rwy[0].lat + 0.001f;
	apt->twr_lon = apt->rwy[0].lon;
}

// ---------------------------------------------------------------- the frame's parts

static int airport_buttons()
{
	const float x[3] = {60, 150, 250};
	const int add_text[3] = {333, 335, 45}, del_text[3] = {334, 336, 46};
	void (*act[3])(int) = {adddel_apt, adddel_rwy, adddel_sta};
	for (int k = 0; k < 3; k++) {
		if (BTN_action(x[k], 689, 0, 0, text(add_text[k]))) return act[k](1), 1;
		if (BTN_action(x[k], 664, 0, 0, text(del_text[k]))) return act[k](0), 1;
	}
	return 0;
}

static void airport_fields(vec_apt_struct& a)
{
	WRL_text_field(27, 380, &a.apt_name, 37, 2, "");
	// The ID is one word of the airport file, so the field takes no blank: a blank typed is
	// dropped from the typing as it comes, and from a text the entry ended with.
	string id(a.apt_id, strnlen(a.apt_id, sizeof a.apt_id));
	if (mnw.entry_field == 3) WRL_drop_blanks(g_cs_input);
	WRL_text_field(267, 380, &id, 5, 3, "");
	id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
	std::memset(a.apt_id, 0, sizeof a.apt_id);
	std::memcpy(a.apt_id, id.data(), id.size() < 5 ? id.size() : 5);
	OGL_string(37, 170, 360, text(81), 9999, 100);
	OGL_string(37, 170, 350, text(85), 9999, 100);
	BTN_flt(80, 305, &a.h, 5, 0, 1, text(30));
	BTN_flt(100, 255, &a.twr_hgt, 3, 0, 0, text(64));
	BTN_xchr(180, 325, &a.atc_twr, text(31));
	BTN_xchr(180, 305, &a.def_bld, text(32));
}

static void runway_boxes(vec_apt_struct& a, vec_rwy_struct* r)
{
	if (r) {
		int b1 = r->shoulder == 1, b2 = r->shoulder == 2;
		if (BTN_bool(180, 285, &b1, text(56), 0)) r->shoulder = WRL_shoulder_tick(r->shoulder, 1);
		else if (BTN_bool(180, 265, &b2, text(66), 0)) r->shoulder = WRL_shoulder_tick(r->shoulder, 2);
		BTN_xchr(180, 245, &r->dis_left, text(87));
	}
	if (a.atc_twr) BTN_xchr(180, 225, &a.twr_vis, "|-default tower is visible");
	int entry = WRL_apt_type_entry(a.apt_type);
	// 25 units right of where it was: its label "type" stands left of it inside the window.
	BTN_textlist(72, 355, &entry, text(67), text(90));
	a.apt_type = WRL_apt_type_of_entry(entry);
}

static void stations(vec_apt_struct& a)
{
	if (a.sta.empty()) return;
	terraforge::stg.sta_index = intlim(terraforge::stg.sta_index, 0, (int)a.sta.size() - 1);
	vec_sta_struct& s = a.sta[(size_t)terraforge::stg.sta_index];
	BTN_flt_range(270, 195, &s.psi, 3, 0, 0, 360, text(65));
	WRL_text_field(370, 195, &s.sta_name, 40, 4 + terraforge::stg.sta_index, text(86));
}

static void runway_list(vec_apt_struct& a)
{
	static int os_index, apt_index_old = -1;
	if (terraforge::stg.apt_index != apt_index_old) os_index = 0;
	apt_index_old = terraforge::stg.apt_index;
	BTN_frame2(16, 20, 23, 69, 180, "");
	int n = (int)a.rwy.size();
	// 188 high, as high as the list beside it: its trough stands on a whole centre and its top
	// arrow ends below the tower height's arrows (208 high, the two touched).
	BTN_vert_slider(105, 23, 23 + 188, 0, n > 0 ? n - 1 : 0, &os_index);
	for (rwy_wrl = os_index; rwy_wrl < n; rwy_wrl++) {
		int k = rwy_wrl - os_index;
		if (k < 0 || k >= RWY_ROWS) continue;
		float x = 28, y = 188.0f - 10.0f * k;
		string e1, e2;
		get_rway_strings(terraforge::stg.apt_index, rwy_wrl, &e1, &e2);
		// The chosen runway stands on a band, as a list's row under the mouse does: a frame's
		// lines in rows 10 apart would touch its figures and the neighbours' ("18 / 36" read
		// "2 / 7").
		if (rwy_wrl == terraforge::stg.rwy_index) OGL_fillrect(15, 0.35f, x - 3, y - 2, 58, 10);
		OGL_string(38, x, y, e1.substr(0, 3) + " / " + e2.substr(0, 3), 9999, 100);
		if (mnw.mouse_clicked && flt_box(mnw.mx, mnw.my, x - 2, y - 2, x + 58, y + 8)) terraforge::stg.rwy_index = rwy_wrl;
	}
	terraforge::stg.rwy_index = intlim(terraforge::stg.rwy_index, 0, n > 0 ? n - 1 : 0);
}

static void runway_fields(vec_rwy_struct& r)
{
	int L1[2], L2[2], L3[2];
	code_to_lgts(L1, L2, L3, r.code);
	float d1, d2, b1, b2;
	WRL_unpack2(r.disp, &d1, &d2);
	WRL_unpack2(r.blast, &b1, &b2);
	BTN_chars(270, 145, r.num_str, 3, text(37));
	BTN_flt(210, 95, &r.lon, 9, 6, 1, text(36));
	BTN_flt(220, 45, &r.lat, 8, 6, 1, text(35));
	BTN_flt_range(360, 145, &r.psi_true, 5, 2, 0, 360, text(38));
	BTN_flt_range(360, 95, &r.len, 5, 0, 1, 99999, text(39));
	BTN_flt(370, 45, &r.width, 4, 0, 0, text(40));
	// The blast pads stand 15 units left of 660, leaving the light lists their width.
	BTN_flt(510, 145, &d1, 4, 0, 0, text(41));
	BTN_flt(510, 95, &d2, 4, 0, 0, text(42));
	BTN_flt(645, 145, &b1, 4, 0, 0, text(43));
	BTN_flt(645, 95, &b2, 4, 0, 0, text(44));
	BTN_flt(530, 45, &r.roughness, 3, 2, 0, "runway roughness ratio");
	const float row_y[2] = {145, 95};
	// The three light lists side by side from the blast pads' unit to the window's edge, each
	// as wide as its longest entry (at 760, 840 and 947 they covered each other's entries).
	for (int e = 0; e < 2; e++) {
		BTN_textlist(749, row_y[e], &L1[e], text(82), "");
		BTN_textlist(854, row_y[e], &L2[e], text(83), "");
		BTN_textlist(959, row_y[e], &L3[e], text(84), "");
	}
	WRL_rwy_number(r.num_str, L1, L2, L3);
	r.disp = WRL_pack2(d1, d2);
	r.blast = WRL_pack2(b1, b2);
	r.code = lgts_to_code(L1, L2, L3);
}

void handle_apt()
{
	if (vec_apt.empty()) return;
	terraforge::stg.apt_index = intlim(terraforge::stg.apt_index, 0, (int)vec_apt.size() - 1);
	vec_apt_struct* a = &vec_apt[(size_t)terraforge::stg.apt_index];
	terraforge::stg.rwy_index = intlim(terraforge::stg.rwy_index, 0, a->rwy.empty() ? 0 : (int)a->rwy.size() - 1);
	if (mnw.mouse_clicked && mnw.menu_up == -1) terraforge::stg.apt_dirty = 1;
	if (!mnw.now_dragging && !a->rwy.empty()) move_to_right_file(a->rwy[0].lat, a->rwy[0].lon);
	mnw.search_type = 1;
	if (airport_buttons()) return;  // the records changed: the fields show them next frame
	static int hilight;
	int first = 0, last = (int)vec_apt.size() - 1;
	if (mnw.entry_field > 1) first = last = terraforge::stg.apt_index;
	BTN_big_name_list(994, 20, 536, &terraforge::stg.apt_index, &hilight, first, last, g_cs_input);
	terraforge::stg.apt_index = intlim(terraforge::stg.apt_index, 0, (int)vec_apt.size() - 1);
	a = &vec_apt[(size_t)terraforge::stg.apt_index];
	// An airport without runways shows its own fields only: nothing reads a runway not there.
	vec_rwy_struct* r = a->rwy.empty() ? nullptr : &a->rwy[(size_t)intlim(terraforge::stg.rwy_index, 0, (int)a->rwy.size() - 1)];
	airport_fields(*a);
	runway_boxes(*a, r);
	stations(*a);
	if (r) {
		int e = code_with_tex(r->surf_tex) - 1;
		BTN_textlist(790, 195, &e, text(33), text(34));
		r->surf_tex = tex_with_code(e + 1);
		BTN_textlist(959, 195, &r->markings, text(88), text(89));
	}
	runway_list(*a);
	if (a->rwy.empty()) return;
	WRL_default_tower(a);
	runway_fields(a->rwy[(size_t)terraforge::stg.rwy_index]);
	WRL_rwy_order(a, &terraforge::stg.rwy_index);
}

// ---------------------------------------------------------------- dragging on the map

static int dragging_twr, dragging_sta, dragging_rwy;
static float os_lat_grab, os_lon_grab;

int drag_something(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                   float ref_lat, float ref_lon)
{
	if (!mnw.mouse_clicked || terraforge::stg.mainW_tab != 3) return 0;
	if (!flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix)) return 0;
	if (dragging_twr || dragging_sta || dragging_rwy) return 0;
	const float x[5] = {x1, x2, x3, x4, x1}, y[5] = {y1, y2, y3, y4, y1};
	for (int k = 0; k < 4; k++)
		if (!inside_cw_reg(x[k], -y[k], x[k + 1], -y[k + 1], mnw.mx, -mnw.my, 0.0f)) return 0;
	os_lat_grab = ret_lat(mnw.my) - ref_lat;
	os_lon_grab = ret_lon(mnw.mx, mnw.my) - ref_lon;
	terraforge::stg.apt_index = apt_wrl;
	return 1;
}

int dragging_this_apt(int apt)
{
	return mnw.now_dragging && apt == terraforge::stg.apt_index &&
	       flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix);
}

// A grab of the square of half-side h pixels around a point.
static int grab_point(float lat, float lon, float h)
{
	float x = ret_x_pix(lon, lat), y = ret_y_pix(lat);
	return drag_something(x - h, y - h, x - h, y + h, x + h, y + h, x + h, y - h, lat, lon);
}

static void follow_mouse(float* lat, float* lon)
{
	*lat = ret_lat(mnw.my) - os_lat_grab;
	*lon = ret_lon(mnw.mx, mnw.my) - os_lon_grab;
}

// A runway's four map corners in order around it, clockwise on the screen.
static void runway_quad(int apt, int rwy, float x[4], float y[4])
{
	float lat[4], lon[4], ele[4];
	plot_build_rwy(apt, rwy, lat, lon, ele, 0);
	const int around[4] = {0, 1, 3, 2};
	for (int k = 0; k < 4; k++) x[k] = ret_x_pix(lon[around[k]], lat[around[k]]), y[k] = ret_y_pix(lat[around[k]]);
	float area = 0.0f;
	for (int k = 0; k < 4; k++) area += x[k] * y[(k + 1) % 4] - x[(k + 1) % 4] * y[k];
	if (area > 0.0f) std::swap(x[1], x[3]), std::swap(y[1], y[3]);
}

void WRL_drag_airport(int apt)
{
	if (apt < 0 || apt >= (int)vec_apt.size()) return;
	if (!mnw.now_dragging) dragging_twr = dragging_sta = dragging_rwy = 0;
	apt_wrl = apt;
	vec_apt_struct& a = vec_apt[(size_t)apt];
	float h = std::sqrt(mnw.map_zoom > 0.0f ? mnw.map_zoom : 1.0f);
	if (grab_point(a.twr_lat, a.twr_lon, h)) dragging_twr = 1;
	if (dragging_this_apt(apt) && dragging_twr) follow_mouse(&a.twr_lat, &a.twr_lon);
	for (int s = 0; s < (int)a.sta.size(); s++) {
		if (grab_point(a.sta[(size_t)s].lat, a.sta[(size_t)s].lon, h)) dragging_sta = 1, terraforge::stg.sta_index = s;
		if (dragging_this_apt(apt) && dragging_sta && s == terraforge::stg.sta_index)
			follow_mouse(&a.sta[(size_t)s].lat, &a.sta[(size_t)s].lon);
	}
	if (terraforge::stg.mainW_tab != 3) return;
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		float x[4], y[4];
		runway_quad(apt, r, x, y);
		if (drag_something(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3], a.rwy[(size_t)r].lat, a.rwy[(size_t)r].lon))
			dragging_rwy = 1, terraforge::stg.rwy_index = r;
		if (dragging_this_apt(apt) && dragging_rwy && r == terraforge::stg.rwy_index)
			follow_mouse(&a.rwy[(size_t)r].lat, &a.rwy[(size_t)r].lon);
	}
}
