// The flight data recorder file reader. The whole file is read into memory and scanned there,
// so that a notice can name the line it concerns and the end of the file is never an error:
// a file comes from a user, and nothing in it may end the program or lose a line.
#include "windows/FDR_READ.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <vector>

#include "aircraft/INITPLN.h"
#include "devices/HL_SOUND.h"
#include "flight/SNAP.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"

fdr_readback_struct fdr;
fdr_calls_struct fdr_calls = {load_plane, SOUND_fill_buffer};

// ---------------------------------------------------------------- columns

// A result that overflowed the float range becomes 0, as a number that is no number does.
static float finite_or_0(double v)
{
	return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? (float)v : 0.0f;
}

// Each column is held within lo..hi (in the file's unit) before it reaches its target: the
// state a recorded flight leaves behind is flown on, and a value no aircraft can have (a ratio
// of 1e30, a temperature below absolute zero) would reach the flight model and the drawing.
// A position cannot be held that way: a line with one outside the earth is left out (R).
#define F(label, target, lo, hi) {label, &(target), nullptr, nullptr, nullptr, nullptr, lo, hi, 0}
#define FS(label, target, in, out, lo, hi) {label, &(target), nullptr, nullptr, &con.in, &con.out, lo, hi, 0}
#define I(label, target, lo, hi) {label, nullptr, &(target), nullptr, nullptr, nullptr, lo, hi, 0}
#define FLAG(label, target) I(label, target, 0, 1)
#define CODE(label, target) I(label, target, INT_MIN, INT_MAX)
#define ENG4(label, field, lo, hi) \
	F(label, flt[0].field[0], lo, hi), F(label, flt[0].field[1], lo, hi), F(label, flt[0].field[2], lo, hi), \
	F(label, flt[0].field[3], lo, hi)
#define ENG4S(label, field, in, out, lo, hi) \
	FS(label, flt[0].field[0], in, out, lo, hi), FS(label, flt[0].field[1], in, out, lo, hi), \
	FS(label, flt[0].field[2], in, out, lo, hi), FS(label, flt[0].field[3], in, out, lo, hi)

static const double ALT_LO = -60000.0, ALT_HI = 200000.0;  // feet, the deepest Martian fields included
static const double ANG = 360.0, BIG = 100000.0;

static const fdr_column columns[FDR_COLUMNS] = {
    F(" time secon", mnw.totl_time, 0.0, 1e7),
    F(" temp deg C", con.lcl_T_cel, -150.0, 150.0),
    {"  lon degre", nullptr, nullptr, &flt[0].dob_lon, nullptr, nullptr, -180.0, 180.0, 1},
    {"  lat degre", nullptr, nullptr, &flt[0].dob_lat, nullptr, nullptr, -90.0, 90.0, 1},
    {"h msl    ft", nullptr, nullptr, &flt[0].dob_ele, &con.fttomtrs, &con.mtrstoft, ALT_LO, ALT_HI, 0},
    FS("h rad    ft", flt[0].y_agl_mtr, fttomtrs, mtrstoft, ALT_LO, ALT_HI),
    F(" ailn ratio", flt[0].FC_roll, -1.0, 1.0),
    F(" elev ratio", flt[0].FC_ptch, -1.0, 1.0),
    F(" rudd ratio", flt[0].FC_hdng, -1.0, 1.0),
    F(" ptch   deg", flt[0].the, -ANG, ANG),
    F(" roll   deg", flt[0].phi, -ANG, ANG),
    F(" hdng   deg", flt[0].psi, -ANG, 2 * ANG),
    F("speed  KIAS", flt[0].v_ind_kts, -BIG, BIG),
    F("  VVI ft/mn", flt[0].vvi_ind_fpm, -BIG, BIG),
    F(" mach     #", flt[0].Mach, -100.0, 100.0),
    F("  AOA   deg", flt[0].alpha, -ANG, ANG),
    FLAG("stall  warn", flt[0].stall_warning),
    F("flapR ratio", flt[0].flap_rqst, 0.0, 1.0),
    F("flapS ratio", flt[0].flap_rat, 0.0, 1.0),
    F(" slat ratio", flt[0].slat_rat, 0.0, 1.0),
    F(" sbrk ratio", flt[0].sbrk_rat, -1.0, 1.5),
    FLAG(" gear handl", flt[0].gear_handle),
    F("Ngear  down", veh[0].gear_deploy[67], 0.0, 1.0),
    F("Lgear  down", veh[0].gear_deploy[68], 0.0, 1.0),
    F("Rgear  down", veh[0].gear_deploy[69], 0.0, 1.0),
    CODE("NAV-1   frq", nav.Nfreq[0]),
    CODE("NAV-2   frq", nav.Nfreq[1]),
    F("OBS-1   deg", nav.OBS_mag[0], -ANG, 2 * ANG),
    F("OBS-2   deg", nav.OBS_mag[1], -ANG, 2 * ANG),
    F("DME-1    nm", nav.dme_dist_nm[0], -BIG, BIG),
    F("DME-2    nm", nav.dme_dist_nm[1], -BIG, BIG),
    F("NAV-1 h-def", nav.hdef_dots[0], -100.0, 100.0),
    F("NAV-2 h-def", nav.hdef_dots[1], -100.0, 100.0),
    CODE("NAV-1 n/t/f", nav.ntf[0]),
    CODE("NAV-2 n/t/f", nav.ntf[1]),
    F("NAV-1 v-def", nav.vdef_dots[0], -100.0, 100.0),
    F("NAV-2 v-def", nav.vdef_dots[1], -100.0, 100.0),
    FLAG("   OM  over", nav.ovr_OM),
    FLAG("   MM  over", nav.ovr_MM),
    FLAG("   IM  over", nav.ovr_IM),
    FLAG("f-dir   0/1", nav.mode_fdir),
    F("f-dir  ptch", nav.fd_ptch, -ANG, ANG),
    F("f-dir  roll", nav.fd_roll, -ANG, ANG),
    FLAG("ktmac   0/1", nav.km_is_mach),
    CODE("throt  mode", nav.mode_thro),
    CODE("  hdg  mode", nav.mode_hdng),
    CODE("  alt  mode", nav.mode_alt_),
    CODE(" hnav  mode", nav.mode_hnav),
    CODE(" vnav  mode", nav.mode_vnav),
    FLAG(" back  mode", nav.loc_is_back),
    F("speed selec", nav.asi_hold_kts_mac, -BIG, BIG),
    F("  hdg selec", nav.hdg_hold_mag, -ANG, 2 * ANG),
    F("  vvi selec", nav.vvi_hold_fpm, -BIG, BIG),
    F("  alt selec", nav.alt_hold_ft_dial, ALT_LO, ALT_HI),
    F("s-bar in hg", nav.baro_setting_HG, 0.0, 100.0),
    F("   DH    ft", nav.radalt_bug_ft, ALT_LO, ALT_HI),
    FLAG("Mcaut   0/1", stg.ann_code[0]),
    FLAG("Mwarn   0/1", stg.ann_code[1]),
    FLAG(" GPWS   0/1", stg.BB_pullup),
    ENG4("throt ratio", CONT_thro_ref, -1.0, 1.5),
    ENG4("   N1     %", ENGN_N1_, -1000.0, 1000.0),
    ENG4("   N2     %", ENGN_N2_, -1000.0, 1000.0),
    ENG4("  EPR   ind", ENGN_EPR, -1000.0, 1000.0),
    ENG4("  EGT deg C", ENGN_EGT, -300.0, 10000.0),
    ENG4S("   FF lb/hr", ENGN_FF_kgs, lbhtokgs, kgstolbh, -1e7, 1e7),
    ENG4S(" torq ft*lb", ENGN_TRQ_nm, ftlbtonm, nmtoftlb, -1e8, 1e8),
    ENG4S("p-set   rpm", CONT_prop_rsc, rpmtorsc, rsctorpm, -BIG, BIG),
    ENG4("p-pit   deg", POINT_pitch_deg_ref, -ANG, ANG),
};

#undef F
#undef FS
#undef I
#undef FLAG
#undef CODE
#undef ENG4
#undef ENG4S

const fdr_column* FDR_columns()
{
	return columns;
}

float FDR_column_value(int c)
{
	if (c < 0 || c >= FDR_COLUMNS) return 0.0f;
	const fdr_column& k = columns[c];
	double v = k.f ? *k.f : k.i ? *k.i : *k.d;
	if (k.to_file) v *= *k.to_file;
	return (float)v;
}

// Stores a file value into column c, held within the column's range; the side effects of the
// time, DME and deviation columns.
static void apply_column(int c, double v)
{
	const fdr_column& k = columns[c];
	if (k.f || k.d) v = std::fmin(std::fmax(v, k.lo), k.hi);
	double s = k.to_state ? v * *k.to_state : v;
	if (!std::isfinite(s)) s = 0.0;
	if (k.f) *k.f = finite_or_0(s);
	if (k.d) *k.d = s;
	if (k.i) *k.i = (int)std::fmin(std::fmax(s, k.lo), k.hi);
	if (c == 0) mnw.locl_time = pat.start_time_of_day + (float)v;
	if (c == 29 || c == 30) nav.has_dme[c - 29] = v > 0.0 ? 1 : 0;
	if (c == 31 || c == 32) nav.nav_type[c - 31] = 4;
}

// ---------------------------------------------------------------- scanning

// The file being read: its text, the place of the next character, and whether the last field
// ended at a line end (then the line is over and no line rest is skipped).
static struct {
	std::string text;
	size_t pos = 0;
	bool line_ended = false;
	std::string path;       // the file, as notices name it
	size_t counted_to = 0;  // line_of has counted the line ends before this place
	int line = 1;
} in;

static bool is_sep(char c)
{
	return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}
static bool is_eol(char c)
{
	return c == '\r' || c == '\n';
}
static bool at_end()
{
	return in.pos >= in.text.size();
}

// Consumes the character that ends a field; a line end, CR LF taken whole, ends the line.
static void consume_terminator()
{
	if (at_end()) return;
	char c = in.text[in.pos++];
	in.line_ended = is_eol(c);
	if (c == '\r' && !at_end() && in.text[in.pos] == '\n') in.pos++;
}

// The line number (from 1) of a place in the file, for notices. Places are asked in file
// order, so the count goes on from the place asked before.
static int line_of(size_t place)
{
	if (place < in.counted_to) in.counted_to = 0, in.line = 1;
	for (size_t i = in.counted_to; i < place && i < in.text.size(); i++)
		if (in.text[i] == '\n' || (in.text[i] == '\r' && (i + 1 >= in.text.size() || in.text[i + 1] != '\n'))) in.line++;
	in.counted_to = place;
	return in.line;
}

// Separators skipped, then the characters up to the next separator, which is consumed.
static std::string token()
{
	while (!at_end() && is_sep(in.text[in.pos])) in.pos++;
	size_t b = in.pos;
	while (!at_end() && !is_sep(in.text[in.pos])) in.pos++;
	std::string t = in.text.substr(b, std::min<size_t>(in.pos - b, 499));
	in.line_ended = false;
	consume_terminator();
	return t;
}

// The value of the longest leading decimal number of t; 0 for none, for "nan", "inf",
// hexadecimal and anything beyond the float range.
static double decimal_value(const std::string& t)
{
	size_t i = 0, n = t.size();
	if (i < n && (t[i] == '+' || t[i] == '-')) i++;
	size_t digits = 0;
	while (i < n && isdigit((unsigned char)t[i])) i++, digits++;
	if (i < n && t[i] == '.') {
		i++;
		while (i < n && isdigit((unsigned char)t[i])) i++, digits++;
	}
	if (!digits) return 0.0;
	size_t end = i;
	if (i < n && (t[i] == 'e' || t[i] == 'E')) {
		size_t j = i + 1;
		if (j < n && (t[j] == '+' || t[j] == '-')) j++;
		size_t e0 = j;
		while (j < n && isdigit((unsigned char)t[j])) j++;
		if (j > e0) end = j;
	}
	double v = std::strtod(t.substr(0, end).c_str(), nullptr);
	if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return 0.0;
	return v;
}

float fdr_flt_scan_to_com()
{
	return (float)decimal_value(token());
}

// Blanks and tabs skipped, then the characters up to a comma, a line end or the end of the
// file; the comma or line end is consumed. At most 498 characters are kept.
static std::string text_field()
{
	while (!at_end() && (in.text[in.pos] == ' ' || in.text[in.pos] == '\t')) in.pos++;
	size_t b = in.pos;
	while (!at_end() && in.text[in.pos] != ',' && !is_eol(in.text[in.pos])) in.pos++;
	std::string t = in.text.substr(b, std::min<size_t>(in.pos - b, 498));
	in.line_ended = false;
	consume_terminator();
	return t;
}

// Four non-separator characters, separators between them skipped; empty at the end of the
// file. The character after them is consumed unread.
static std::string keyword(size_t* start)
{
	std::string k;
	while (k.size() < 4) {
		while (!at_end() && is_sep(in.text[in.pos])) in.pos++;
		if (at_end()) return "";
		if (k.empty()) *start = in.pos;
		k += (char)toupper((unsigned char)in.text[in.pos++]);
	}
	in.line_ended = false;
	consume_terminator();
	return k;
}

// Skips to the start of the next line unless the last field already ended the line; false at
// the end of the file.
static bool line_rest()
{
	if (in.line_ended) return !at_end();
	while (!at_end() && !is_eol(in.text[in.pos])) in.pos++;
	if (at_end()) return false;
	consume_terminator();
	return true;
}

// ---------------------------------------------------------------- parsers of texts

float FDR_time_parse(const std::string& text)
{
	double value = 0.0;
	bool negative = false, after_point = false;
	int decimals = 0;
	for (char c : text) {
		if (after_point) decimals++;
		if (isdigit((unsigned char)c)) value = value * 10.0 + (c - '0');
		if (c == '+') negative = false;
		if (c == '-') negative = true;
		if (c == '.') after_point = true;
	}
	return finite_or_0((negative ? -1.0 : 1.0) * value / std::pow(10.0, decimals));
}

// The value of the character at position n: a digit its value, "+" 1, "-" -1, else 0.
static int char_value(const std::string& s, size_t n)
{
	if (n >= s.size()) return 0;
	char c = s[n];
	if (isdigit((unsigned char)c)) return c - '0';
	return c == '+' ? 1 : c == '-' ? -1 : 0;
}

float FDR_time_of_day(const std::string& t)
{
	return (float)(36000 * char_value(t, 0) + 3600 * char_value(t, 1) + 600 * char_value(t, 3) +
	               60 * char_value(t, 4) + 10 * char_value(t, 6) + char_value(t, 7));
}

int FDR_day_of_year(const std::string& d)
{
	int day = 300 * char_value(d, 0) + 30 * (char_value(d, 1) - 1) + 10 * char_value(d, 3) + (char_value(d, 4) - 1);
	return std::min(std::max(day, 0), 364);
}

// ---------------------------------------------------------------- the read

// A notice about line `line` of the file; the read goes on.
static void line_notice(int line, const std::string& what, const std::string& then)
{
	MACIBM_alert(0, "This flight data recorder file has a line that cannot be used:", in.path,
	             "line " + std::to_string(line) + ": " + what, then, 16);
}

// A path named in the file: below the program folder (no leading separator, no "..") and with
// the program folder less than 500 characters.
static const char* path_problem(const std::string& rel)
{
	if ((app_path + rel).size() >= 500) return "the path is too long (500 characters or more).";
	if (rel.empty()) return "no file is named.";
	if (is_a_dir_char(rel[0])) return "the path leaves the program folder.";
	std::string part;
	for (size_t i = 0; i <= rel.size(); i++) {
		if (i == rel.size() || is_a_dir_char(rel[i])) {
			if (part == "..") return "the path leaves the program folder.";
			part.clear();
		} else part += rel[i];
	}
	return nullptr;
}

static uint32_t le32(const unsigned char* b)
{
	return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}

// Why a warning sound cannot be loaded: it must lie in a sounds folder and be a 22050 Hz PCM
// WAVE file with data; null when it can.
static const char* sound_problem(const std::string& rel)
{
	std::string lower;
	for (char c : rel) lower += is_a_dir_char(c) ? '/' : (char)tolower((unsigned char)c);
	if (lower.rfind("sounds/", 0) != 0 && lower.find("/sounds/") == std::string::npos)
		return "a warning sound must lie in a sounds folder.";
	// Through the file layer, which maps regular files only: a folder named here is missing.
	std::string native = SYS_ResolvePath(app_path + rel);
	if (SYS_PathKind(native) != 1) return "the warning sound is missing.";
	unsigned char* first = nullptr;
	XMappedFile map(native.c_str(), &first);
	std::string b = first ? std::string((const char*)map.begin(), map.size()) : std::string();
	const unsigned char* u = (const unsigned char*)b.data();
	if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return "the warning sound is no WAVE file.";
	bool pcm = false;
	for (size_t p = 12; p + 8 <= b.size();) {
		uint32_t size = le32(u + p + 4);
		if (!b.compare(p, 4, "fmt ") && size >= 16 && p + 8 + 16 <= b.size())
			pcm = (u[p + 8] | u[p + 9] << 8) == 1 && le32(u + p + 12) == 22050;
		if (!b.compare(p, 4, "data")) {
			if (!pcm) break;
			return size > 0 && size <= b.size() - p - 8 ? nullptr : "the warning sound has no sound data.";
		}
		p += 8 + (size_t)size + (size & 1);
	}
	return "the warning sound is not a 22050 Hz PCM sound.";
}

// The time value and text of WARN, TEXT, MARK and EVNT lines.
static void timed_line(const std::string& key, int line)
{
	float t = FDR_time_parse(token());
	std::string text = text_field();
	if (key == "WARN") {
		const char* bad = path_problem(text);
		if (!bad) bad = sound_problem(text);
		if (bad) return line_notice(line, bad, "The warning is left out.");
		int slot = std::min(121 + (int)pat.warn.size(), 220);
		pat.warn.push_back({t, slot});
		fdr_calls.fill_sound(slot, "", text);
	} else if (key == "TEXT") {
		pat.text.push_back({t, text});
	} else if (key == "MARK") {
		pat.mark.push_back({t, text});
	} else {
		pat.evnt.push_back({t, finite_or_0((double)t + FDR_time_parse(text))});
	}
}

// The values of the DATA lines, kept until the file's aircraft is loaded: a snapshot packs the
// engine values with the loaded aircraft's limits, so packing before the load would store a
// recording made on another aircraft with the wrong scales.
struct fdr_row {
	double v[FDR_COLUMNS];
	float start_time_of_day;  // the TIME read so far: the row's clock follows it
};
static std::vector<fdr_row> rows;
static fdr_row last_row;      // the last DATA line beyond the stored ones
static bool last_row_beyond;  // such a line was read

static void data_line(int line)
{
	// The whole line is read and checked before any of it is kept, so that a line left out
	// changes nothing. Positions keep the double precision of their targets: a float holds a
	// latitude only to about half a metre, which would make a slow recorded aircraft jump.
	fdr_row r;
	for (int c = 0; c < FDR_COLUMNS; c++) {
		if (at_end()) {
			line_notice(line, "the file ends inside this DATA line.", "The line is left out.");
			return;
		}
		r.v[c] = decimal_value(token());
	}
	for (int c = 0; c < FDR_COLUMNS; c++) {
		const fdr_column& k = columns[c];
		if (k.refuse && !(r.v[c] >= k.lo && r.v[c] <= k.hi)) {
			char why[160];
			std::snprintf(why, sizeof why, "the value %g of the column \"%s\" is outside %g to %g.", r.v[c],
			              k.label, k.lo, k.hi);
			line_notice(line, why, "The line is left out.");
			return;
		}
	}
	r.start_time_of_day = pat.start_time_of_day;
	if ((int)rows.size() < FDR_KEEP_SNAPS) {
		rows.push_back(r);
	} else {
		last_row = r;
		last_row_beyond = true;
	}
}

// Each kept row into the live state and its snapshot, with the file's aircraft loaded; a later
// row beyond the kept ones leaves its values in the live state as the last line read.
static void store_rows()
{
	float start = pat.start_time_of_day;
	for (const fdr_row& r : rows) {
		pat.start_time_of_day = r.start_time_of_day;
		for (int c = 0; c < FDR_COLUMNS; c++) apply_column(c, r.v[c]);
		fdr.f_max++;
		snap_save(&pat.snap[fdr.f_max], 0);
	}
	if (last_row_beyond) {
		pat.start_time_of_day = last_row.start_time_of_day;
		for (int c = 0; c < FDR_COLUMNS; c++) apply_column(c, last_row.v[c]);
	}
	pat.start_time_of_day = start;
	rows.clear();
	rows.shrink_to_fit();
	last_row_beyond = false;
}

// What the weather keywords take, in the file's units (inches of mercury, degrees
// Fahrenheit, knots): the planets' sea levels with room to spare, nothing below absolute zero,
// and no wind stronger than the weather holds.
static const float FDR_PRES_LO = 0.1f, FDR_PRES_HI = 40.0f;
static const float FDR_TEMP_LO = -150.0f, FDR_TEMP_HI = 200.0f;
static const float FDR_WIND_HI = 200.0f;

static std::string range_text(const char* what, float v, float lo, float hi)
{
	char b[128];
	std::snprintf(b, sizeof b, "the %s %g is outside %g to %g.", what, v, lo, hi);
	return b;
}

// One keyword line after its keyword; false when the line rest reached the end of the file.
static bool keyword_line(const std::string& key, int line)
{
	char buf[64];
	if (key == "DATA") {
		data_line(line);
		return true;
	}
	if (key == "ACFT") {
		std::string text = text_field();
		const char* bad = path_problem(text);
		if (!bad && SYS_PathKind(SYS_ResolvePath(app_path + text)) != 1) bad = "the aircraft file is missing.";
		if (bad) line_notice(line, bad, "The aircraft is left as it is.");
		else {
			fdr.acf_name = text;
			C_to_C((app_path + text).c_str(), veh[0].path);
		}
	} else if (key == "TAIL") {
		fdr.tail_num = text_field();
	} else if (key == "TIME") {
		std::string t = text_field();
		float start = FDR_time_of_day(t);
		if (start < 0.0f || start > 86400.0f)
			line_notice(line, "the start time is not a time of the day.", "The start time is left as it was.");
		else
			fdr.time_str = t, pat.start_time_of_day = start;
	} else if (key == "DATE") {
		fdr.date_str = text_field();
		mnw.locl_date_jan1 = FDR_day_of_year(fdr.date_str);
	} else if (key == "PRES") {
		float hg = fdr_flt_scan_to_com();
		if (!(hg >= FDR_PRES_LO && hg <= FDR_PRES_HI)) {
			line_notice(line, range_text("pressure", hg, FDR_PRES_LO, FDR_PRES_HI), "The pressure is left as it was.");
			return line_rest();
		}
		con.sl_P_pas = finite_or_0((double)hg * con.hg_topas);
		std::snprintf(buf, sizeof buf, "%3.2f", con.sl_P_pas * con.pasto_hg);
		fdr.pres_str = buf;
	} else if (key == "TEMP") {
		float deg_f = fdr_flt_scan_to_com();
		if (!(deg_f >= FDR_TEMP_LO && deg_f <= FDR_TEMP_HI)) {
			line_notice(line, range_text("temperature", deg_f, FDR_TEMP_LO, FDR_TEMP_HI),
			            "The temperature is left as it was.");
			return line_rest();
		}
		con.sl_T_cel = (deg_f - 32.0f) / 1.8f;
		std::snprintf(buf, sizeof buf, "%1.0f", con.sl_T_cel * 1.8f + 32.0f);
		fdr.temp_str = buf;
	} else if (key == "WIND") {
		float dir = fdr_flt_scan_to_com(), spd = fdr_flt_scan_to_com();
		if (!(spd >= 0.0f && spd <= FDR_WIND_HI)) {
			line_notice(line, range_text("wind speed", spd, 0.0f, FDR_WIND_HI), "The wind is left as it was.");
			return line_rest();
		}
		dir = fltwrap(dir, 0.0f, 360.0f);  // any direction is one of the compass
		for (int k = 0; k < 3; k++) atm.set_wind_dir_mag[k] = dir, atm.set_wind_spd_kts[k] = spd;
		std::snprintf(buf, sizeof buf, "%1.0f deg @ %1.0f kt", atm.set_wind_dir_mag[0], atm.set_wind_spd_kts[0]);
		fdr.wind_str = buf;
	} else if (key == "WARN" || key == "TEXT" || key == "MARK" || key == "EVNT") {
		timed_line(key, line);
	}
	return line_rest();
}

// The two header lines: "A" or "I", then the version; false with a notice for a wrong version.
static bool header()
{
	if (in.text.empty() || (in.text[0] != 'A' && in.text[0] != 'I')) return false;
	in.pos = 1;
	if (!at_end() && is_eol(in.text[in.pos])) consume_terminator();
	while (!at_end() && (in.text[in.pos] == ' ' || in.text[in.pos] == '\t')) in.pos++;
	size_t b = in.pos;
	while (!at_end() && isdigit((unsigned char)in.text[in.pos])) in.pos++;
	std::string v = in.text.substr(b, in.pos - b);
	if (v.empty() || v.size() > 6 || std::atoi(v.c_str()) != fdr.version) {
		MACIBM_alert(0, "This flight data recorder file is the wrong version for this version of Volarin:", in.path,
		             "line 2: the version must be " + std::to_string(fdr.version) + ".", "Nothing was read.", 16);
		return false;
	}
	in.line_ended = false;
	return line_rest() || at_end();
}

void FDR_read(const std::string& path)
{
	if (path.size() >= 500) return;
	in.path = path;
	std::string sys = path;
	set_dir_chars(&sys);
	if (SYS_PathKind(sys) != 1) return;
	{
		unsigned char* first = nullptr;
		XMappedFile map(sys.c_str(), &first);
		try {
			in.text = first ? std::string((const char*)map.begin(), map.size()) : std::string();
		} catch (const std::bad_alloc&) {
			MACIBM_alert(0, "This flight data recorder file is too large to read:", path, "Nothing was read.", "", 16);
			return;
		}
	}
	in.pos = 0;
	in.line_ended = false;
	in.counted_to = 0, in.line = 1;
	if (!header()) {
		in.text.clear();
		return;
	}

	zero_path();
	pat.start_time_of_day = 43200.0f;
	pat.got_file = 1;
	fdr.f_max = -1;
	rows.clear();
	last_row_beyond = false;
	bool tail_read = false;
	for (;;) {
		size_t start = 0;
		std::string key = keyword(&start);
		if (key.empty()) break;
		if (key == "TAIL") tail_read = true;
		if (!keyword_line(key, line_of(start))) break;
	}
	in.text.clear();
	in.text.shrink_to_fit();

	fdr_calls.load_plane(0);
	store_rows();
	if (tail_read) {
		size_t n = std::min<size_t>(fdr.tail_num.size(), 39);
		std::memcpy(veh[0].tailnum, fdr.tail_num.data(), n);
		veh[0].tailnum[n] = 0;
	}
}
