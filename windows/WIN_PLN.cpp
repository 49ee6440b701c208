// The flight plan filing window (window 24): rules, form of address, the two airports, the
// cruise altitude and the runway expected at the destination, with the request to flight
// service shown as the pilot would say it. Closing the window files the plan (control/).
#include "windows/WIN_PLN.h"

#include <cmath>
#include <cstring>
#include <string>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "windows/WIN_WGT.h"

using std::string;

float PLN_true_airspeed()
{
	float v = 0.67f * veh[0].Vne_kts;
	int kind = veh[0].engn_type[0];
	if (kind == 0 || kind == 1) v *= 1.1f;
	if (kind == 2 || kind == 8) v *= 1.5f;
	if (kind == 4 || kind == 5) v *= 2.0f;
	return v;
}

int PLN_fuel_hours()
{
	return (int)std::round(util_hours_fuel() + 0.5f);
}

static string id_text(const char* id)
{
	return string(id, strnlen(id, 5));
}

string PLN_request_text()
{
	float h = mnw.locl_time / 3600.0f;
	string t = h < 12 ? "Good morning flight service! " : h < 18 ? "Good afternoon flight service! " : "Good evening flight service! ";
	if (fpl.ifr) t += "I would like to file an IFR plan please. ";
	if (fpl.vfr) t += "I would like to file an VFR plan please. ";
	t += "This is " + string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum)) + ", a " +
	     string(veh[0].name, strnlen(veh[0].name, sizeof veh[0].name));
	t.resize(t.size() >= 4 ? t.size() - 4 : 0);  // the file name's extension
	int s = (int)mnw.zulu_time, hours = s / 3600, minutes = s / 60 - 60 * hours;
	t += ". True airspeed " + std::to_string((int)PLN_true_airspeed()) + " knots, departing " + id_text(fpl.dep_id_str) +
	     ". Proposed departure time is " + std::to_string(hours) + " " + std::to_string(minutes) +
	     " Zulu, cruising at " + std::to_string(fpl.cruise_alt) + " feet, flying direct to " + id_text(fpl.arr_id_str) +
	     ", no remarks. We have " + std::to_string(PLN_fuel_hours()) + " hours fuel on board, no alternate airport filed.";
	return t;
}

void PLN_set_id(char* id, string typed)
{
	if (typed.size() > 4) typed.resize(4);
	for (char& c : typed) xchr_to_upper(&c);
	std::memset(id, 0, 5);
	std::memcpy(id, typed.data(), typed.size());
}

// One airport identifier field: the typed text is kept to four capitals.
static void id_field(float x, float y, char* id, int entry, const string& label)
{
	string s = id_text(id);
	BTN_enterstring(x, y, &s, 5, entry, label);
	PLN_set_id(id, s);
}

// The runway ends of the destination as radio buttons, in columns of three runways.
static void runway_buttons()
{
	if (!get_index_from_id(id_text(fpl.arr_id_str), 1, &atc.plan_apt_wrl, (float)flt[0].dob_lat, (float)flt[0].dob_lon))
		return;
	if (atc.plan_apt_wrl < 0 || atc.plan_apt_wrl >= (int)vec_apt.size()) return;
	int sel = 2 * atc.plan_rwy_wrl + atc.plan_rwy_dir;
	float x = 100, y = 240;
	const vec_apt_struct& a = vec_apt[atc.plan_apt_wrl];
	for (int r = 0; r < (int)a.rwy.size(); r++) {
		if (a.rwy[r].num_str[0] == 'x') continue;
		string first, other, l1, l2;
		get_rway_strings(atc.plan_apt_wrl, r, &first, &other);
		rway_to_cs(first, &l1);
		rway_to_cs(other, &l2);
		y -= 20;
		BTN_is_int(x, y, &sel, 2 * r, l1 + stl.text[149]);
		y -= 20;
		BTN_is_int(x, y, &sel, 2 * r + 1, l2 + stl.text[149]);
		atc.plan_rwy_wrl = sel / 2;
		atc.plan_rwy_dir = sel % 2;
		if (y < 150) {
			y = 240;
			x += 100;
		}
	}
}

void manage_pln()
{
	BTN_fillwin(1, 19);
	BTN_subwin(0, 15, -1, -1, -1, 90, "", nullptr, nullptr);
	float c = (float)fpl.cruise_alt;
	if (BTN_bool(100, 315, &fpl.ifr, stl.text[207], 0) && fpl.ifr) fpl.vfr = 0;
	if (BTN_bool(100, 295, &fpl.vfr, stl.text[208], 0) && fpl.vfr) fpl.ifr = 0;
	if (BTN_bool(200, 315, &fpl.mr, stl.text[209], 0) && fpl.mr) fpl.mrs = 0;
	if (BTN_bool(200, 295, &fpl.mrs, stl.text[210], 0) && fpl.mrs) fpl.mr = 0;
	id_field(60, 255, fpl.dep_id_str, 0, stl.text[211]);
	BTN_flt_range(260, 255, &c, 5, 0, 0, 99999, stl.text[212]);
	id_field(460, 255, fpl.arr_id_str, 1, stl.text[213]);
	// 0 ft is no cruise altitude: a filed altitude is never turned into it.
	if (c >= 1.0f) fpl.cruise_alt = (int)c;
	runway_buttons();
	OGL_string(40, 20, 80, PLN_request_text(), mnw.win_dx - 96, 100);
}
