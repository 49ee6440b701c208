// The briefing composer: the pilot's request, then the weather of the departure, the mid-point
// and the destination in a briefer's spoken words, with filler phrases drawn at random. The
// texts of the tables are the program's own, slips and all.
#include <cmath>
#include <cstring>
#include <ctime>

#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "programs/prepdesk/PDK_MAIN.h"
#include "world/IO_wxd.h"

namespace prepdesk {
float wxr_ztime;
int wxr_obsvis;
int wxr_obsden;
float wxr_baro;
bool wxr_report_read;
}  // namespace prepdesk

using namespace prepdesk;

static const char* const dep_openers[6] = {
    "OK then, for your departure, ",        "All right, for your departure, ",
    "OK, for your departure airport, ",     "Let's see, for your departure area, ",
    "Stand by, for your departure, ",       "Well, for your departure region, "};
static const char* const enr_openers[6] = {
    "Enroute, ",                              "On the way, ",
    "Enroute lets look look at this one, ",   "On the way there we have, ",
    "Enroute let's look at this one... ",     "Lemme also give you this one... "};
static const char* const arr_openers[6] = {
    "For your destination, ah, ",
    "For your destination, hmmm, ",
    "For your destination, let's see what I can find here, ",
    "For your destination, let's see what we've got here, ",
    "For your destination, hold on, ",
    "For your destination, well, "};
static const char* const temp_fillers[5] = {"Ah, ", "Let's see, ", "Let's see here, ", "OK... ",
                                             "Lemme see here... "};
static const char* const wind_fillers[5] = {"Now for the winds... ", "Let's check the winds... ",
                                             "OK, ", "For the winds... ",
                                             "Let's see what the wind is doing... "};

// A value dropped toward zero to a whole number, held within the int range (NaN gives 0): the
// weather values may come from a damaged file.
static int trunc_int(float x)
{
	if (!(x == x)) return 0;
	if (x >= 2147483520.0f) return 2147483647;
	if (x <= -2147483648.0f) return (-2147483647 - 1);
	return (int)x;
}

// Decimal text of a number, with at least min_digits digits.
static string num(int value, int min_digits = 1)
{
	char buf[12];
	int_to_str(value, buf, min_digits);
	return buf;
}

void sec_to_hrs_min(float sec, int* hrs, int* min)
{
	const int t = trunc_int(sec);
	*hrs = t / 3600;
	*min = t / 60 - 60 * *hrs;
}

float fltnear(float x, float s)
{
	return (float)intround(x / s) * s;
}

// The airport that stands for a chosen index, or null when there is none with a runway.
static const vec_apt_struct* chosen_airport(int i)
{
	if (i < 0 || i >= (int)vec_apt.size() || vec_apt[i].rwy.empty()) return nullptr;
	return &vec_apt[i];
}

// The sky phrase: each layer's base in feet and its kind, or clear skies.
static string sky_phrase(const float base_m[2])
{
	if (atm.cld_type[0] == 0 && atm.cld_type[1] == 0) return " is reporting clear skies, ";
	string s = " is reporting skies ";
	for (int i = 0; i < 2; i++) {
		const int kind = atm.cld_type[i];
		if (kind == 0) continue;
		float ft = fltnear(base_m[i] * con.mtrstoft, 100.0f);
		if (ft < 0.0f) ft = 0.0f;
		s += num(trunc_int(ft));
		if (kind == 1 || kind == 3) s += " scattered, ";
		else if (kind == 4) s += " broken, ";
		else if (kind == 5) s += " overcast, ";
		else s += " , ";
	}
	return s;
}

// The precipitation after a reported visibility of v nautical miles.
static string weather_phrase(float v)
{
	if (wxr_obsvis == 2) {
		static const char* const words[4] = {"", " in light ", " in ", " in severe "};
		return string(wxr_obsden >= 1 && wxr_obsden <= 3 ? words[wxr_obsden] : "") + "thunderstorms. ";
	}
	if (wxr_obsvis == 1) {
		static const char* const words[4] = {"", " in light ", " in moderate ", " in heavy "};
		return string(wxr_obsden >= 1 && wxr_obsden <= 3 ? words[wxr_obsden] : "") +
		       (con.sl_T_cel > 0.0f ? " rain. " : " snow. ");
	}
	return v < 7.0f ? " in haze. " : ". ";
}

static string visibility_phrase()
{
	if (!(atm.vis_rep > 0.0f)) return "visibility not reported. ";
	const float v = atm.vis_rep * con.mtrstonm;
	string s;
	if (v < 0.3f) s = "visibility only one-quarter mile";
	else if (v < 0.6f) s = "visibility about a half-mile";
	else if (v < 0.8f) s = "visibility three-quarters";
	else if (v < 1.1f) s = "visibility one mile";
	else s = "visibility " + num(intround(v)) + " miles";
	return s + weather_phrase(v);
}

static string wind_phrase()
{
	const float d = atm.set_wind_dir_mag[0], s = atm.set_wind_spd_kts[0], g = atm.set_shear_spd_kts[0];
	if (d <= -1.0f || s <= -1.0f) return "";
	if (s < 2.0f) return "Wind calm, ";
	if (s < 5.0f) return "Wind light and variable, ";
	string w = "Wind " + num(trunc_int(fltnear(d, 10.0f))) + " at " + num(trunc_int(s));
	if (g > 0.0f) w += " gust " + num(trunc_int(g + s));
	return w + ", ";
}

static string pressure_phrase()
{
	if (con.sl_P_pas > 0.0f) return "barometric pressure " + num(intround(con.sl_P_pas * con.pasto_hg * 100.0f)) + ". ";
	return "barometric pressure not reported.";
}

void spit_a_field(float lat, float lon, string* out, int flag)
{
	const int k = get_METAR(lat, lon, &wxr_ztime, atm.cld_type, atm.base_h_MSL, atm.tops_h_MSL,
	                        &atm.vis_rep, &wxr_obsvis, &wxr_obsden, &con.sl_T_cel, &atm.dewp_sea_C,
	                        &atm.set_wind_dir_mag[0], &atm.set_wind_spd_kts[0],
	                        &atm.set_shear_spd_kts[0], &wxr_baro);
	const vec_apt_struct* d = chosen_airport(prepdesk::stg.dep_sel);
	const vec_apt_struct* a = chosen_airport(prepdesk::stg.arr_sel);
	string name;
	float base[2] = {atm.base_h_MSL[0], atm.base_h_MSL[1]};
	// A report file with nothing in it that reads as a report is no weather: the paragraph
	// says so rather than brief clear skies from values no report gave.
	if (k < 0 && WXD_file_state() < 0) {
		*out += "the weather is not known: no weather reports could be read from METAR.wxd. ";
		return;
	}
	if (k < 0 && (WXD_file_state() > 0 || wxr_report_read)) {
		// Reports there are, but none near this place: what the values hold is another
		// place's weather (or none), so the place is briefed as having no report. The
		// paragraph's draw is made all the same, so that the next paragraph's fillers stay.
		const vec_apt_struct* place = flag == 0 ? d : a;
		const string where = flag == 1 ? "the middle of your route" : place ? place->apt_name : "it";
		*out += "there is no weather report near " + where + ". ";
		int_rand(1, 5);
		return;
	}
	if (k < 0) {
		const vec_apt_struct* place = flag == 0 ? d : a;
		if (place) name = place->apt_name;
		atm.dewp_sea_C = con.sl_T_cel - 2.0f * atm.vis_rep * con.mtrstonm;
		// The simulator keeps its bases above sea level; a briefing speaks of them above the
		// field. Airport elevations are held in feet here.
		const float elev = d ? d->h * con.fttomtrs : 0.0f;
		for (float& b : base) b -= elev;
	} else {
		wxr_report_read = true;
		if (k < (int)vec_apt.size()) name = vec_apt[k].apt_name;
		con.sl_P_pas = wxr_baro * con.hg_topas;
		if (wxr_ztime > 0.0f) {
			int hrs, min;
			sec_to_hrs_min(wxr_ztime, &hrs, &min);
			*out += "at " + num(hrs * 100 + min) + " zulu, ";
			wxr_ztime = (float)(hrs * 100 + min);
		}
	}
	*out += name + sky_phrase(base) + visibility_phrase();
	const int r = int_rand(1, 5);
	*out += temp_fillers[r - 1];
	*out += "Temperature " + num(trunc_int(con.sl_T_cel)) + " C, dewpoint " + num(trunc_int(atm.dewp_sea_C)) + " C. ";
	*out += wind_fillers[r - 1];
	*out += wind_phrase() + pressure_phrase();
}

// The aircraft's type as the request names it: its file name without the extension (the last
// four characters); empty while no aircraft is chosen (the start-up's placeholder, not loaded).
static string aircraft_word()
{
	const size_t n = strnlen(veh[0].name, sizeof veh[0].name);
	const string name(veh[0].name, n);
	if (name == PDK_NO_AIRCRAFT && !(prepdesk::stg.Vcruise > 0.0f)) return string();
	return n > 4 ? name.substr(0, n - 4) : string();
}

// "a" or "an" before a word, by its first letter.
static string article_for(const string& word)
{
	return !word.empty() && std::strchr("AEIOUaeiou", word[0]) ? "an " : "a ";
}

string PDK_greeting()
{
	const string tail(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum));
	const string type = aircraft_word();
	if (tail.empty() && type.empty()) return "Hello, I am planning a flight";
	if (type.empty()) return "Hello, this is " + tail + ", planning a flight";
	if (tail.empty()) return "Hello, this is " + article_for(type) + type + " planning a flight";
	return "Hello, this is " + tail + ", " + article_for(type) + type + ", planning a flight";
}

int departure_hhmm(float hhmm)
{
	// Thirty minutes on a clock: added to the minutes of the day, not to the hhmm number.
	const int t = hhmm > 0.0f && hhmm < 1.0e6f ? trunc_int(hhmm) : 0;
	const int minutes = ((t / 100) * 60 + t % 100 + 30) % (24 * 60);
	return (minutes / 60) * 100 + minutes % 60;
}

float PDK_utc_hhmm_now()
{
	const std::time_t now = std::time(nullptr);
	const std::tm* utc = std::gmtime(&now);
	return utc ? (float)(utc->tm_hour * 100 + utc->tm_min) : 0.0f;
}

// The request: who is calling, the flight, the departure estimate (half an hour after the clock
// time given, hhmm zulu), the time enroute.
static void compose_request(const vec_apt_struct& d, const vec_apt_struct& a, float clock_hhmm)
{
	req = PDK_greeting() + " from " + d.apt_name + " to " + a.apt_name +
	      ". Estimated time of departure will be " + num(departure_hhmm(clock_hhmm), 4) + " zulu, ";
	if (prepdesk::stg.Vcruise > 1.0f) {
		const float dlon = d.rwy[0].lon - a.rwy[0].lon, dlat = d.rwy[0].lat - a.rwy[0].lat;
		const float h = std::sqrt((dlon * 45.0f) * (dlon * 45.0f) + (dlat * 60.0f) * (dlat * 60.0f)) /
		                    prepdesk::stg.Vcruise + 0.6f;
		const int tenths = intround(h * 10.0f);
		req += "estimating " + num(tenths / 10) + "." + num(tenths % 10) + " hours enroute at ";
	} else {
		req += "at ";
	}
	req += num(trunc_int(prepdesk::stg.alt)) + " feet, and requesting a standard.";
}

// One place's paragraph. The report's time is cleared first: a report without a time group
// speaks none (rather than the hhmm of the place before, read again as seconds).
static void brief_a_field(float lat, float lon, string* out, int flag)
{
	wxr_ztime = -1.0f;
	spit_a_field(lat, lon, out, flag);
}

void make_the_report()
{
	const vec_apt_struct* d = chosen_airport(prepdesk::stg.dep_sel);
	const vec_apt_struct* a = chosen_airport(prepdesk::stg.arr_sel);
	if (!d || !a) return;
	const int r1 = int_rand(1, 6), r2 = int_rand(1, 6), r3 = int_rand(1, 6);
	const float dlat = d->rwy[0].lat, dlon = d->rwy[0].lon, alat = a->rwy[0].lat, alon = a->rwy[0].lon;
	dep = dep_openers[r1 - 1];
	brief_a_field(dlat, dlon, &dep, 0);
	// The departure follows the departure field's report (whose time the paragraph left written
	// hhmm, 0 for midnight); without a report time, the clock of this computer.
	compose_request(*d, *a, wxr_ztime >= 0.0f ? wxr_ztime : PDK_utc_hhmm_now());
	enr = enr_openers[r2 - 1];
	brief_a_field((dlat + alat) * 0.5f, (dlon + alon) * 0.5f, &enr, 1);
	arr = arr_openers[r3 - 1];
	brief_a_field(alat, alon, &arr, 2);
}
