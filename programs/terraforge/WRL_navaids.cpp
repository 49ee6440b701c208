// The navaids mode: the navaid list of the planet filtered by type, the fields of the selected
// navaid (a glide slope's angle packed with its heading), adding after the type's last navaid,
// deleting, and picking a navaid of the tile on the map.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "programs/terraforge/WRL_MAIN.h"
#include "world/INITNAV.h"

using namespace terraforge;

#define GLIDE_PACK 100000.0f  // a glide slope's heading field: angle x 100000 + heading
#define NAV_TYPES 9

static const int nav_type[NAV_TYPES] = {2, 3, 4, 5, 6, 7, 8, 9, 12};
static const float nav_type_y[NAV_TYPES] = {340, 320, 300, 280, 260, 240, 220, 200, 180};

static string text(int n) { return n >= 0 && n < STL_TEXT_MAX ? stl.text[n] : string(); }

int WRL_text_field(float x, float y, string* text, int length, int id, const string& label)
{
	// On the main screen the kit's text field takes the typed text every frame, whichever field
	// is active: a field not being edited works on a copy, so that merely showing a record never
	// gives it the search text.
	if (mnw.entry_field == id) return BTN_enterstring(x, y, text, length, id, label);
	// The kit also cuts the typed text to this field's length: the field being edited keeps it.
	char typed[sizeof g_cs_input];
	std::memcpy(typed, g_cs_input, sizeof typed);
	string shown = *text;
	int became_active = BTN_enterstring(x, y, &shown, length, id, label);
	if (!became_active) std::memcpy(g_cs_input, typed, sizeof typed);
	return became_active;
}

void WRL_drop_blanks(char* text)
{
	const size_t n = std::strlen(text);
	char* to = text;
	for (const char* from = text; *from; from++)
		if (*from != ' ') *to++ = *from;
	std::memset(to, 0, (size_t)(text + n - to));
}

void WRL_nav_range(int type, int* first, int* last)
{
	*first = 999999, *last = -999999;
	for (int n = 0; n < (int)vec_nav.size(); n++)
		if (vec_nav[(size_t)n].type == type) {
			*first = std::min(*first, n);
			*last = std::max(*last, n);
		}
}

void WRL_glide_split(float psi, float* angle, float* heading)
{
	// Whole hundredths of a degree of angle; the heading keeps its fraction, so that showing a
	// navaid never changes what is stored.
	float hundredths = std::trunc(psi / 1000.0f);
	*angle = hundredths * 0.01f;
	*heading = psi - hundredths * 1000.0f;
}

float WRL_glide_pack(float angle, float heading)
{
	return (float)intround(angle * 100.0f) * 1000.0f + heading;
}

float WRL_nav_new_range(int type)
{
	// The range most navaids of the type have in the planet's list; a type the list lacks
	// takes the Earth data's: a navaid saved with range 0 could never be received.
	std::map<float, int> seen;
	for (const vec_nav_struct& v : vec_nav)
		if (v.type == type && v.sqr_range_deg > 0.0f) seen[v.sqr_range_deg]++;
	float best = -1.0f;
	int most = 0;
	for (const auto& r : seen)
		if (r.second >= most) best = r.first, most = r.second;
	if (best > 0.0f) return best;
	switch (type) {
	case 2: return 25.0f;          // NDB
	case 3: return 130.0f;         // VOR
	case 4: case 5: return 18.0f;  // localizers
	case 6: return 10.0f;          // glide slope
	case 12: return 18.0f;         // DME
	default: return 0.0f;          // marker beacons are heard overhead, whatever the range
	}
}

// A new navaid whose name field has not been typed in yet.
static int name_untyped;

int WRL_nav_add(int type)
{
	const float range = WRL_nav_new_range(type);
	// After the type's last navaid; for a type without one, after the last navaid of the
	// nearest lower type (at the start when there is none), so the list stays grouped.
	int at = 0, best_type = -1;
	for (int n = 0; n < (int)vec_nav.size(); n++) {
		int t = vec_nav[(size_t)n].type;
		if (t <= type && t >= best_type) {
			best_type = t;
			at = n + 1;
		}
	}
	vec_nav_struct v{};
	v.type = type;
	std::memcpy(v.nav_id, "    ", 5);
	v.nav_name = "Untitled";
	v.sqr_range_deg = range;  // in this editor the range in nm, as the file has it
	vec_nav.insert(vec_nav.begin() + at, v);
	terraforge::stg.nav_index = at;
	// Text entry starts on its name: the name shows "Untitled" until the first key, which
	// replaces it rather than adding to it.
	mnw.entry_field = 2;
	g_cs_input[0] = 0;
	name_untyped = 1;
	return at;
}

void WRL_nav_delete()
{
	int n = terraforge::stg.nav_index;
	if (n >= 0 && n < (int)vec_nav.size()) vec_nav.erase(vec_nav.begin() + n);
	mnw.entry_field = 0;
}

int WRL_nav_pick(float lat, float lon)
{
	int best = -1;
	float d_min = 9999.0f;
	for (int n = 0; n < (int)vec_nav.size(); n++) {
		const vec_nav_struct& v = vec_nav[(size_t)n];
		if (v.lon < env.lon_wes || v.lon > env.lon_wes + 1.0f || v.lat < env.lat_sou || v.lat > env.lat_sou + 1.0f)
			continue;
		float d = std::sqrt((lat - v.lat) * (lat - v.lat) + (lon - v.lon) * (lon - v.lon));
		if (d < d_min) {
			d_min = d;
			best = n;
		}
	}
	if (best >= 0) {
		terraforge::stg.nav_index = best;
		mnw.search_type = vec_nav[(size_t)best].type;
	}
	return best;
}

// The list, name and identifier of the shown type's navaids.
static void nav_list(int first, int last)
{
	static int hilight;
	int from = first, to = last;
	if (mnw.entry_field >= 2) from = to = terraforge::stg.nav_index;
	BTN_big_name_list(993, 20, 536, &terraforge::stg.nav_index, &hilight, from, to, g_cs_input);
	terraforge::stg.nav_index = intlim(terraforge::stg.nav_index, 0, (int)vec_nav.size() - 1);
	vec_nav_struct& w = vec_nav[(size_t)terraforge::stg.nav_index];
	if (mnw.entry_field != 2 || g_cs_input[0]) name_untyped = 0;
	if (name_untyped) {
		string shown = w.nav_name;  // the field shows the name, the typing starts empty
		WRL_text_field(27, 380, &shown, 37, 2, "");
	} else
		WRL_text_field(27, 380, &w.nav_name, 37, 2, "");
	// The identifier through a copy: the record holds four characters and the terminator. It
	// is one word of the navaid file, so the field takes no blank as it is typed.
	string id(w.nav_id, strnlen(w.nav_id, sizeof w.nav_id));
	if (mnw.entry_field == 3) WRL_drop_blanks(g_cs_input);
	WRL_text_field(267, 380, &id, 5, 3, "");
	std::memset(w.nav_id, 0, sizeof w.nav_id);
	std::memcpy(w.nav_id, id.data(), std::min<size_t>(id.size(), 4));
	OGL_string(37, 152, 360, text(81), 9999, 100);
	OGL_string(37, 152, 350, text(85), 9999, 100);
}

// The numeric fields of the selected navaid.
static void nav_fields()
{
	vec_nav_struct& v = vec_nav[(size_t)terraforge::stg.nav_index];
	int glide = mnw.search_type == 6;
	float heading = v.psi_true, frq = (float)v.frq, angle = 0.0f;
	if (glide) WRL_glide_split(v.psi_true, &angle, &heading);
	// 35 units left of the column the map's start suggests: the units right of the fields end
	// before the map's frame (drawn from 323) instead of lying on it.
	BTN_flt(209, 285, &v.lat, 7, 5, 1, text(57));
	BTN_flt(199, 235, &v.lon, 8, 5, 1, text(58));
	BTN_flt(229, 185, &v.h, 5, 0, 1, text(59));
	if (mnw.search_type != 2) BTN_flt(229, 135, &heading, 5, 2, 1, text(mnw.search_type == 3 ? 61 : 60));
	if (glide) BTN_flt(239, 85, &angle, 4, 2, 1, text(62));
	BTN_flt(229, 35, &frq, 5, 0, 0, text(63));
	v.psi_true = glide ? WRL_glide_pack(angle, heading) : heading;
	v.frq = (int)frq;
}

void handle_nav()
{
	if (vec_nav.empty()) return;
	terraforge::stg.nav_index = intlim(terraforge::stg.nav_index, 0, (int)vec_nav.size() - 1);
	if (mnw.mouse_clicked && mnw.menu_up == -1) terraforge::stg.nav_dirty = 1;
	if (!mnw.now_dragging) {
		const vec_nav_struct& v = vec_nav[(size_t)terraforge::stg.nav_index];
		move_to_right_file(v.lat, v.lon);
	}
	if (mnw.search_type == 0 || mnw.search_type == 1) mnw.search_type = 2;
	for (int k = 0; k < NAV_TYPES; k++) BTN_is_int(26, nav_type_y[k], &mnw.search_type, nav_type[k], text(47 + k));
	int first, last;
	WRL_nav_range(mnw.search_type, &first, &last);
	if (last >= first) nav_list(first, last);
	nav_fields();
	if (BTN_action(70, 664, 0, 0, text(337))) WRL_nav_add(mnw.search_type);
	if (BTN_action(240, 664, 0, 0, text(338))) {
		WRL_nav_delete();
		if (vec_nav.empty()) return;
		terraforge::stg.nav_index = intlim(terraforge::stg.nav_index, 0, (int)vec_nav.size() - 1);
	}
	if (mnw.mouse_clicked && mnw.menu_up == -1 &&
	    flt_box(mnw.mx, mnw.my, mnw.map_x1_pix, mnw.map_y1_pix, mnw.map_x2_pix, mnw.map_y2_pix))
		WRL_nav_pick(ret_lat(mnw.my), ret_lon(mnw.mx, mnw.my));
}
