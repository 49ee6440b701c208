// The phrase builders every controller shares: phonetic words, call signs, frequencies,
// squawks, headings, altimeter, wind, runways and the random traffic types.
#include <cmath>
#include <cstring>
#include <string>

#include "atc/DO_ATC.h"
#include "flight/WORLD_WXR.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "platform/sys_rand.h"

using std::string;

// Builds the spoken pieces of a controller's call by adding words to the caller's string, and
// holds the number, angle and airport helpers they rest on. A call begins with
// start_command_string; heading, squawk, frequency, wind or runway pieces follow in speaking
// order. Headings, squawks and frequencies are written with blanks between their digits so that
// they are read one by one. The runway piece rests on get_active_rway, which weighs wind, nearby
// navaids and runway length. Random picks scale by 32768 in integers, so a draw from 0 to 32767
// times n lands in 0 to n - 1.
static const char* const phonetic_digits[10] = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "niner"};
static const char* const phonetic_letters[26] = {
	"alpha",   "bravo", "charlie", "delta",  "echo",    "foxtrot", "golf",  "hotel",  "india",
	"juliet",  "kilo",  "leema",   "mike",   "november", "oscar",  "papa",  "quebec", "romeo",
	"sierra",  "tango", "uniform", "victor", "whiskey", "x ray",   "yankee", "zooloo"};

// The order matters: app_rand_plane picks by index range, with light types first and airliners
// last.
static const char* const traffic_types[26] = {
	"Cessna 152",    "Cessna 172",  "Piper Warrior",  "Piper Archer",   "Piper Arrow",
	"Beech Duke",    "Tobago",      "Trinidad",       "Mooney",         "Glasair",
	"Lancair",       "Beech Duchess", "Beech Baron",  "Cessna 310",     "Cessna 414",
	"Pilatus PC 12", "Beech Starship", "Piaggio Avanti", "Lear 35",     "Lear 55",
	"Cessna Citation", "Boeing 727", "Boeing 737",    "Boeing 757",     "Boeing 767",
	"Airbus A-300"};

static string num(int v)
{
	return std::to_string(v);
}

// A value into -180 to 180.
double ATC_wrap180(double a)
{
	// Infinity and NaN have no angle and become 0, so the callers' comparisons stay meaningful.
	return std::isfinite(a) ? dobwrap(a, -180.0, 180.0) : 0.0;
}

int ATC_int(double v)
{
	// NaN is the one value unequal to itself. The limits after it keep the cast in range, as
	// converting a too large double to int is undefined; the cast drops the fraction towards zero.
	if (v != v) return 0;
	return (int)std::fmax(std::fmin(v, 1e7), -1e7);
}

int ATC_round_to(double a, int step)
{
	// Rounds to the nearest step: 2340 with step 500 is 4.68 steps, so 5, giving 2500.
	return ATC_int(std::round(std::fmax(std::fmin(a, 1e7), -1e7) / step)) * step;
}

bool ATC_cruise_filed()
{
	return fpl.cruise_alt > 0;
}

void get_phonetic(char ch, string* out)
{
	// A character that is neither a digit nor a capital letter leaves *out as it was.
	if (ch >= '0' && ch <= '9') *out = phonetic_digits[ch - '0'];
	if (ch >= 'A' && ch <= 'Z') *out = phonetic_letters[ch - 'A'];
}

// Spells a tail from its second character on; blanks are skipped, a character without a word
// leaves only its blank.
static void spell_tail(string* out, const string& tail)
{
	for (size_t i = 1; i < tail.size(); i++) {
		if (tail[i] == ' ') continue;
		string word;
		get_phonetic(tail[i], &word);
		*out += word + " ";
	}
}

void start_command_string(string* out, int ours)
{
	// For our own aircraft the string is replaced, not extended, so this has to be the first piece
	// of a call.
	if (ours) {
		*out = string(atc.callsign_for_us, strnlen(atc.callsign_for_us, sizeof atc.callsign_for_us)) + " ";
		spell_tail(out, string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum)));
		return;
	}
	string tail;
	// Five characters are drawn but four can be heard, because spell_tail starts at the second.
	for (int i = 0; i < 3; i++) tail += code_to_char(SYS_rand() * 10 / 32768 + 1);
	tail += code_to_char(SYS_rand() * 36 / 32768 + 1);
	tail += code_to_char(SYS_rand() * 26 / 32768 + 11);
	spell_tail(out, tail);
}

void app_freq(string* out, int mhz, int hundredths)
{
	*out += int_to_chr(mhz / 100);
	*out += ' ';
	*out += int_to_chr(mhz / 10 % 10);
	*out += ' ';
	*out += int_to_chr(mhz % 10);
	*out += " point ";
	*out += int_to_chr(hundredths / 10 % 10);
	*out += ' ';
	*out += int_to_chr(hundredths % 10);
}

void app_rand_freq(string* out)
{
	// Gives 0 to 95 in steps of 5, and with 118 to 134 below, frequencies from 118.00 to 134.95.
	int hundredths = 5 * (SYS_rand() * 20 / 32768);
	int mhz = 118 + SYS_rand() * 17 / 32768;
	app_freq(out, mhz, hundredths);
}

void app_squawk(string* out)
{
	int d[4];
	int code;
	// Digits run from 0 to 7, as transponder codes are octal. The codes reserved for visual
	// flight, hijack, radio failure and emergency are drawn again.
	do {
		for (int i = 0; i < 4; i++) d[i] = SYS_rand() * 8 / 32768;
		code = d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3];
	} while (code == 1200 || code == 7500 || code == 7600 || code == 7700);
	for (int i = 0; i < 4; i++) {
		if (i) *out += ' ';
		*out += (char)('0' + d[i]);
	}
}

void app_heading_string(string* out, int heading, int step)
{
	if (step < 1) step = 1;
	// Wrapping first lets callers pass sums such as 380 or -10, which become 20 and 350.
	heading = intwrap(heading, 0, 359);
	int h = (int)(std::round((double)heading / step) * step);
	// North is spoken as 360: with step 10 both 4, rounded to 0, and 356, rounded to 360, end up
	// there.
	if (h == 0) h = 360;
	*out += (char)('0' + h / 100 % 10);
	*out += ' ';
	*out += (char)('0' + h / 10 % 10);
	*out += ' ';
	*out += (char)('0' + h % 10);
}

void app_altimeter_string(string* out, float inhg)
{
	if (con.metric_press) *out += "area QNH " + num((int)std::round(inhg * con.hg_tomil));
	else *out += "altimeter " + num((int)std::round(inhg * 100.0f));
}

void app_wind_string(string* out, int dir, int speed, int variation, int gust)
{
	if (speed + gust < 1) {
		*out += "Wind calm";
		return;
	}
	// The gust is an addition to the steady speed, so the sum decides whether there is wind worth
	// giving. A speed of 12 with a gust of 8 is read as "at 12 gust 20".
	if (speed + gust < 5) {
		*out += "Wind light and variable";
		return;
	}
	if (gust > 5) *out += "Wind shear alert. ";
	*out += "Wind ";
	app_heading_string(out, dir, 10);
	*out += " at " + num(speed);
	if (variation > 10) {
		*out += " variable ";
		app_heading_string(out, dir - variation, 10);
		*out += " to ";
		app_heading_string(out, dir + variation, 10);
	}
	if (gust > 5) *out += " gust " + num(speed + gust);
}

// The reference wind of an airport: the set wind, or the nearest report's with live weather.
static void reference_wind(const vec_rwy_struct& r, int use_live_weather, float* dir, float* spd)
{
	*dir = atm.set_wind_dir_mag[0];
	*spd = atm.set_wind_spd_kts[0];
	if (!use_live_weather || !atm.use_wxd) return;
	float z_time = 0, base[2] = {0, 0}, tops[2] = {0, 0}, vis = 0, t = 0, dp = 0, gus = 0, baro = 0;
	int cld[2] = {0, 0}, ov = 0, od = 0;
	// The lookup writes into copies, so a failed one leaves the set wind in *dir and *spd.
	float d = *dir, s = *spd;
	if (WXR_get_METAR(r.lat, r.lon, &z_time, cld, base, tops, &vis, &ov, &od, &t, &dp, &d, &s, &gus, &baro) >= 0) {
		*dir = d;
		*spd = s;
	}
}

void get_active_rway(int apt, int* rwy_idx, int* dir, int* ils_found, int* ils_nav, int use_live_weather)
{
	*rwy_idx = 0;
	*dir = 1;
	*ils_found = 0;
	// Without a usable airport the defaults stand: runway 0, primary end, no ILS. *ils_nav is
	// written only when a navaid is found, so the caller must give it a start value.
	if (apt < 0 || apt >= (int)vec_apt.size() || vec_apt[apt].rwy.empty()) return;
	const vec_apt_struct& a = vec_apt[apt];
	float wdir, wspd;
	reference_wind(a.rwy[0], use_live_weather, &wdir, &wspd);
	double wind_true = wdir - env.mag_var;

	double best = 999;
	for (size_t n = 0; n < vec_nav.size(); n++) {
		const vec_nav_struct& v = vec_nav[n];
		if (v.type != 4 && v.type != 5) continue;
		double dlat = v.lat - a.rwy[0].lat, dlon = v.lon - a.rwy[0].lon;
		// Takes a degree as 60 nautical miles in both directions and keeps navaids within 5 of the
		// first runway.
		if (std::sqrt(dlat * dlat + dlon * dlon) * 60.0 >= 5.0) continue;
		double ang = std::fabs(ATC_wrap180(wind_true - v.psi_true));
		if (ang < best) {
			best = ang;
			*ils_nav = (int)n;
			*ils_found = 1;
		}
	}
	// An instrument approach is flown into the wind only within a tailwind the landing can
	// take: beyond ATC_ILS_MAX_TAILWIND_KTS along its course the ILS end is given up and the
	// runway is chosen into the wind, as at a field without one.
	if (*ils_found) {
		// Wind direction is where it blows from, so a wind along the course has cosine 1 and gives
		// a negative tailwind; 10 knots from straight behind gives +10.
		double tail = -wspd * std::cos(ATC_wrap180(wind_true - vec_nav[*ils_nav].psi_true) * M_PI / 180.0);
		if (tail > ATC_ILS_MAX_TAILWIND_KTS) *ils_found = 0;
	}
	// In light wind with no ILS the first runway's primary end is kept.
	if (!*ils_found && wspd <= 5.0f) return;

	double ref = *ils_found ? vec_nav[*ils_nav].psi_true : wind_true;
	int best_score = 2147483647;
	for (size_t r = 0; r < a.rwy.size(); r++) {
		const vec_rwy_struct& w = a.rwy[r];
		if (w.num_str[0] == 'x') continue;
		// The lowest score wins, and 100 feet of length offset one degree of angle. An 8000 foot
		// runway 20 degrees off scores -60 and beats an aligned 5000 foot one at -50.
		double len100 = w.len * con.mtrstoft / 100.0;
		int prim = ATC_int(std::fabs(ATC_wrap180(ref - w.psi_true)) - len100);
		int recip = ATC_int(std::fabs(ATC_wrap180(ref - w.psi_true + 180.0)) - len100);
		if (prim < best_score) {
			best_score = prim;
			*rwy_idx = (int)r;
			*dir = 1;
		}
		if (recip < best_score) {
			best_score = recip;
			*rwy_idx = (int)r;
			*dir = -1;
		}
	}
}

void app_current_rway_string(string* out, int apt, int use_live_weather)
{
	int rwy, dir, ils, ils_nav = 0;
	get_active_rway(apt, &rwy, &dir, &ils, &ils_nav, use_live_weather);
	string first, other;
	get_rway_strings(apt, rwy, &first, &other);
	*out += "runway ";
	*out += (dir == -1 ? other : first).substr(0, 3);
	// The side letter is read from the primary end, and seen from the other end left and right
	// swap: the reverse of 9 left is 27 right.
	char side = first.size() > 4 ? first[4] : 0;
	if (side == 'L') *out += dir == 1 ? " left" : " right";
	if (side == 'C') *out += " center";
	if (side == 'R') *out += dir == 1 ? " right" : " left";
}

void app_rand_plane(string* out, float altitude_ft)
{
	// Below 10000 feet the pick runs from the Cessna 152 to the Piaggio Avanti, above it from the
	// Beech Duchess to the Airbus.
	int lo = 0, hi = 17;
	if (altitude_ft >= 10000.0f) {
		lo = 11;
		hi = 25;
	}
	*out += traffic_types[lo + SYS_rand() * (hi - lo + 1) / 32768];
}

void app_turn_string(string* out, int h, int step)
{
	float turn = (float)h - flt[0].psi_mag_act;
	// Wrapping finds the shorter way round: to 10 from 350 is -340, so 20, a right turn. An absurd
	// or NaN difference counts as 0, which reads as left.
	int d = intwrap(std::fabs(turn) < 1e6f ? (int)turn : 0, -179, 180);
	*out += d > 0 ? "turn right heading " : "turn left heading ";
	app_heading_string(out, h, step);
}

float ATC_bearing_true(double x, double z)
{
	// Negative z is north, hence the sign: due east gives 90 and due west -90, so the result runs
	// from -180 to 180.
	return (float)(std::atan2(x - flt[0].dob_x, -(z - flt[0].dob_z)) * 180.0 / M_PI);
}

double ATC_distance_mtr(double x, double z)
{
	return std::hypot(x - flt[0].dob_x, z - flt[0].dob_z);
}

bool ATC_apt_xyz(int apt, double* x, double* y, double* z)
{
	// On false the outputs are left untouched; on true they hold the first runway's position at
	// field height.
	if (apt < 0 || apt >= (int)vec_apt.size() || vec_apt[apt].rwy.empty()) return false;
	const vec_apt_struct& a = vec_apt[apt];
	xdob_xyz_with_latlonel(x, y, z, a.rwy[0].lat, a.rwy[0].lon, a.h);
	return true;
}

float ATC_sea_level_inhg()
{
	return con.sl_P_pas * con.pasto_hg;
}

string ATC_apt_name(int apt)
{
	if (apt < 0 || apt >= (int)vec_apt.size()) return "";
	return vec_apt[apt].apt_name;
}
