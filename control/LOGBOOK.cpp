// The pilot's logbook file: a text header ("I", "1 version"), one line per entry beginning
// with the code 2, and the end line "99". Read at start-up, an entry at every flight start,
// written by Quit.
#include "control/LOGBOOK.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "platform/sys_files.h"

#define LOG_MAX 5000

static int today_from_clock()
{
	std::time_t t = std::time(nullptr);
	std::tm lt{};
	lt = *std::localtime(&t);
	return (lt.tm_year + 1900 - 2000) * 10000 + (lt.tm_mon + 1) * 100 + lt.tm_mday;
}

int (*LOGBOOK_today)() = today_from_clock;

// An empty name (preferences that hold none) keeps the default logbook, so that the path
// never names the folder itself and Quit can always write.
static std::string log_file_path()
{
	std::string name(msc.log_pilot, strnlen(msc.log_pilot, sizeof msc.log_pilot));
	if (name.empty()) name = "Volarin Pilot.txt";
	return log_path + name;
}

// Copies at most n characters of src into a field of n + 1 bytes.
static void copy_field(char* dst, const char* src, size_t n)
{
	size_t len = strnlen(src, n);
	std::memcpy(dst, src, len);
	dst[len] = 0;
}

int LOGBOOK_alert_window()
{
	return mnw.top_win > 0 && mnw.top_win < 996 ? mnw.top_win : 0;
}

static void too_many(const char* first_line)
{
	MACIBM_alert(LOGBOOK_alert_window(), first_line, "Throw away your logbook file in your logbook folder!",
	             "Or, if you want to keep a record of your flights, rename it to the dates it was in use or something like that.",
	             "That way, you can keep your old logbook saved and Volarin will start a new one, just like pilots save old logbooks.",
	             16);
}

// ---------------------------------------------------------------- entries

// The entry of the flight that starts at airport a of vec_apt (none when a is outside it).
static void start_entry(int a)
{
	int today = LOGBOOK_today();
	int c = msc.log_index;
	// A short flight is taken over by the next one, unless it landed: a landing is a flight.
	if (c < 0 || msc.log_flit_time[c] > 0.05f || msc.log_numb_land[c] > 0) c++;
	if (c < 0) c = 0;
	if (c > LOG_MAX - 1) c = LOG_MAX - 1;
	msc.log_index = c;
	if (c >= LOG_MAX - 1) too_many("Too many logbook entries! (Volarin allows 5000.)");

	msc.log_date[c] = today;
	copy_field(msc.log_tail[c], veh[0].tailnum, 6);
	// The file name without its extension; a name of four characters or fewer is kept whole.
	size_t len = strnlen(veh[0].name, sizeof veh[0].name);
	if (len > 4) len -= 4;
	std::string acft(veh[0].name, len);
	copy_field(msc.log_acft[c], acft.c_str(), 39);
	// With no airport list there is no current airport: the fields stay empty.
	const char* id = "";
	if (a >= 0 && a < (int)vec_apt.size()) id = vec_apt[a].apt_id;
	copy_field(msc.log_depa[c], id, 4);
	copy_field(msc.log_dest[c], id, 4);
	msc.log_numb_land[c] = 0;
	msc.log_flit_time[c] = 0.0f;
	msc.log_nigt_time[c] = 0.0f;
	msc.log_inst_time[c] = 0.0f;
	msc.log_xcnt_time[c] = 0.0f;
}

void logbook_entry() { start_entry(msc.loc_apt_wrl); }

// The airport the view sweep would find nearest to (lat, lon): squared distance in degrees to
// its first runway record, the kinds the sweep passes over left out; -1 when none is.
static int airport_near(double lat, double lon)
{
	int best = -1;
	double best_d = 0.0;
	for (int a = 0; a < (int)vec_apt.size(); a++) {
		const vec_apt_struct& apt = vec_apt[a];
		if (apt.apt_type == 16 || apt.apt_type == 17 || apt.apt_type == 20 || apt.rwy.empty()) continue;
		double dlat = apt.rwy[0].lat - lat, dlon = apt.rwy[0].lon - lon;
		double d = dlat * dlat + dlon * dlon;
		if (best < 0 || d < best_d) best = a, best_d = d;
	}
	return best;
}

void logbook_entry_of_loaded_flight()
{
	int a = airport_near(flt[0].dob_lat, flt[0].dob_lon);
	start_entry(a >= 0 ? a : msc.loc_apt_wrl);
}

void logbook_clear()
{
	msc.log_index = 0;
	std::memset(msc.log_date, 0, sizeof msc.log_date);
	std::memset(msc.log_tail, 0, sizeof msc.log_tail);
	std::memset(msc.log_acft, 0, sizeof msc.log_acft);
	std::memset(msc.log_depa, 0, sizeof msc.log_depa);
	std::memset(msc.log_dest, 0, sizeof msc.log_dest);
	std::memset(msc.log_numb_land, 0, sizeof msc.log_numb_land);
	std::memset(msc.log_flit_time, 0, sizeof msc.log_flit_time);
	std::memset(msc.log_nigt_time, 0, sizeof msc.log_nigt_time);
	std::memset(msc.log_inst_time, 0, sizeof msc.log_inst_time);
	std::memset(msc.log_xcnt_time, 0, sizeof msc.log_xcnt_time);
	logbook_entry();
}

// ---------------------------------------------------------------- writing

// The texts of an entry line are written so that they read back as they are. A word field
// (airports, tail) ends at a blank, tab, comma or line end, and the aircraft, the rest of the
// line, loses the blanks before it: such characters, and '%' itself, are written as '%' and
// two hexadecimal digits. An empty text is written as "-", so that the fields after it keep
// their places, and the text "-" itself as "%2D". Logbooks written before hold no '%' before
// two hexadecimal digits in practice, so they read as they always did.
static bool is_hex(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

static std::string escaped(char c)
{
	static const char digits[] = "0123456789ABCDEF";
	unsigned char u = (unsigned char)c;
	return std::string{'%', digits[u >> 4], digits[u & 15]};
}

// rest_of_line: the aircraft, whose blanks and commas inside read back as they are.
static std::string file_text(const char* s, size_t n, bool rest_of_line)
{
	std::string t(s, strnlen(s, n));
	if (t.empty()) return "-";
	if (t == "-") return "%2D";
	std::string out;
	bool leading = true;
	for (char c : t) {
		bool sep = c == ' ' || c == '\t' || c == ',';
		if (c != ' ' && c != '\t') leading = false;
		if (c == '%' || c == '\r' || c == '\n' || (sep && (!rest_of_line || leading)))
			out += escaped(c);
		else
			out += c;
	}
	return out;
}

// The text a field of the file stands for (see file_text), of that its first n characters.
static std::string text_of_file(const std::string& w, size_t n)
{
	if (w == "-") return "";
	std::string out;
	for (size_t i = 0; i < w.size(); i++) {
		if (w[i] == '%' && i + 2 < w.size() && is_hex(w[i + 1]) && is_hex(w[i + 2])) {
			out += (char)std::stoi(w.substr(i + 1, 2), nullptr, 16);
			i += 2;
		} else
			out += w[i];
	}
	return out.substr(0, n);
}

std::string LOGBOOK_line(int c)
{
	int date = msc.log_date[c];
	if (date < 0) date = 0;
	if (date > 999999) date = 999999;
	char buf[400];
	std::snprintf(buf, sizeof buf, "2 %6d  %6s  %6s  %2d  %4.1f  %4.1f  %4.1f  %4.1f  %6s  %s", date,
	              file_text(msc.log_depa[c], 5, false).c_str(), file_text(msc.log_dest[c], 5, false).c_str(),
	              msc.log_numb_land[c], msc.log_flit_time[c], msc.log_nigt_time[c], msc.log_inst_time[c],
	              msc.log_xcnt_time[c], file_text(msc.log_tail[c], 7, false).c_str(),
	              file_text(msc.log_acft[c], 40, true).c_str());
	return buf;
}

// The system path of the logbook file whose whole content is in memory (read to its end line,
// or written by this run); empty when none is. Only that file, or a file not there yet, is
// written over.
static std::string whole_path;

static bool file_exists(const std::string& path)
{
	return SYS_PathKind(SYS_ResolvePath(path)) != 0;
}

// The file a read of the stored path finds, as a system path.
static std::string read_file_of(const std::string& path)
{
	std::string sys = path;
	set_dir_chars(&sys);
	return sys;
}

// Lower-cases the last three characters, as the file layer does to every path it saves to.
static std::string lower_last_three(std::string s)
{
	for (size_t i = s.size() > 3 ? s.size() - 3 : 0; i < s.size(); i++)
		if (s[i] >= 'A' && s[i] <= 'Z') s[i] = (char)(s[i] - 'A' + 'a');
	return s;
}

// The file a save to the stored path writes, as a system path: the path's extension in lower
// case, whatever the case of the file a read of the same path finds.
static std::string written_file_of(const std::string& path)
{
	std::string sys = read_file_of(path);
	return sys.size() >= 4 ? lower_last_three(sys) : sys;
}

// A free logbook name beside name: the name with " (n)" before its extension, n from 2 up,
// held within the 39 characters of the name field; empty when none is free.
static std::string beside_name(const std::string& name)
{
	size_t dot = name.rfind('.');
	std::string ext = dot == std::string::npos ? "" : name.substr(dot);
	std::string stem = name.substr(0, name.size() - ext.size());
	for (int n = 2; n < 1000; n++) {
		std::string tag = " (" + std::to_string(n) + ")";
		if (tag.size() + ext.size() > 39) break;
		std::string s = stem.substr(0, 39 - tag.size() - ext.size()) + tag + ext;
		if (!file_exists(log_path + s)) return s;
	}
	return "";
}

// 1 when the file now holds the whole logbook; else the file layer has named the file, which
// is as it was, and 0.
static int write_file(const std::string& path)
{
	if (!ouf_open(path, 0, 1, LOGBOOK_alert_window())) return 0;
	for (int c = 0; c <= msc.log_index && c < LOG_MAX; c++) ouf << LOGBOOK_line(c) << "\n";
	ouf << "99\n";
	if (!ouf_close(LOGBOOK_alert_window())) return 0;
	whole_path = written_file_of(path);
	return 1;
}

int logbook_write()
{
	const std::string path = log_file_path();
	// The logbook is written under its name with a lower-case extension, as every save is,
	// and the logbook name takes that form: later runs read the file Quit wrote. The file it
	// was read from under another case ("PILOT.TXT"), whose every entry the new file holds,
	// is removed, so that the window lists one logbook of that name.
	const std::string name = lower_last_three(path.substr(log_path.size()));
	const std::string read_from = read_file_of(path), target = written_file_of(path);
	const bool read_ok = read_from == whole_path || SYS_PathKind(read_from) == 0;
	const bool target_ok = target == whole_path || SYS_PathKind(target) == 0;
	if (read_ok && target_ok) {
		const bool moved = read_from != target && read_from == whole_path;
		if (!write_file(path)) return 0;
		if (moved) {
			std::error_code ec;
			std::filesystem::remove(read_from, ec);
		}
		C_to_C(name.c_str(), msc.log_pilot);
		return 1;
	}
	// The file holds entries that are not in memory: it is left as it stands, and the logbook
	// goes into a new file beside it, which the logbook name then names.
	const std::string kept = read_ok ? log_path + name : path;
	const std::string beside = beside_name(name);
	if (beside.empty()) {
		MACIBM_alert(LOGBOOK_alert_window(), "This logbook file was not read whole, so it is left as it was:", kept,
		             "No free name was found beside it: this run's logbook is not saved.", "", 16);
		return 0;
	}
	// Told only once the file beside holds the whole logbook.
	if (!write_file(log_path + beside)) {
		MACIBM_alert(LOGBOOK_alert_window(), "This logbook file was not read whole, so it is left as it was:", kept,
		             "This run's logbook could not be saved beside it either.", "", 16);
		return 0;
	}
	MACIBM_alert(LOGBOOK_alert_window(), "This logbook file was not read whole, so it is left as it was:", kept,
	             "This run's logbook is saved beside it, and this is the logbook in use from now on:",
	             log_path + beside, 16);
	C_to_C(beside.c_str(), msc.log_pilot);
	return 1;
}

// ---------------------------------------------------------------- reading

// A small scanner over the whole file: numbers and words as the field readers take them.
struct log_scan {
	std::string s;
	size_t pos = 0;
	bool bad = false;

	static bool sep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }
	void skip_white()
	{
		while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) pos++;
	}
	std::string token()
	{
		skip_white();
		size_t b = pos;
		while (pos < s.size() && !sep(s[pos])) pos++;
		return s.substr(b, pos - b);
	}
	int integer()
	{
		std::string t = token();
		char* end = nullptr;
		long v = std::strtol(t.c_str(), &end, 10);
		if (t.empty() || *end) bad = true;
		return (int)v;
	}
	float number()
	{
		std::string t = token();
		char* end = nullptr;
		float v = std::strtof(t.c_str(), &end);
		if (t.empty() || *end) bad = true;
		return v;
	}
	// A word: separators before it skipped, ended by the first separator, which is consumed.
	std::string wordn(size_t keep)
	{
		while (pos < s.size() && sep(s[pos])) pos++;
		size_t b = pos;
		while (pos < s.size() && !sep(s[pos])) pos++;
		std::string w = s.substr(b, pos - b);
		if (pos < s.size()) pos++;
		if (w.empty()) bad = true;
		return w.substr(0, keep);
	}
	// The rest of the line, blanks and tabs before it skipped.
	std::string rest(size_t keep)
	{
		while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) pos++;
		size_t b = pos;
		while (pos < s.size() && s[pos] != '\r' && s[pos] != '\n') pos++;
		return s.substr(b, pos - b).substr(0, keep);
	}
	// Skips to the start of the next line.
	void next_line()
	{
		while (pos < s.size() && s[pos] != '\r' && s[pos] != '\n') pos++;
		if (pos < s.size() && s[pos] == '\r') pos++;
		if (pos < s.size() && s[pos] == '\n') pos++;
	}
};

// A text field of the file into a field of n + 1 bytes.
static void store_word(char* dst, const std::string& w, size_t n)
{
	copy_field(dst, text_of_file(w, n).c_str(), n);
}

static void read_error(const std::string& path, const char* what)
{
	MACIBM_alert(LOGBOOK_alert_window(), what, "file:", path, "The entries read before this point are kept.", 16);
}

// The most hours one entry may hold: over eleven years of flying.
static const float LOG_TIME_MAX = 100000.0f;

// Reads one entry line after its code into entry c; false when a field did not scan.
static bool read_entry(log_scan& in, int c)
{
	int date = in.integer();
	// The words whole: a written text is cut to its field only once it is read back.
	std::string depa = in.wordn(std::string::npos), dest = in.wordn(std::string::npos);
	int land = in.integer();
	float fl = in.number(), ni = in.number(), ins = in.number(), xc = in.number();
	std::string tail = in.wordn(std::string::npos);
	std::string acft = in.rest(std::string::npos);
	if (in.bad) return false;
	// Values the window and the totals cannot show are scanning errors like text in a number:
	// a date outside its six digits, a landing count below zero, a time that is no number, below
	// zero or past what the totals can add up.
	if (date < 0 || date > 999999 || land < 0 || land > 99999) return false;
	for (float t : {fl, ni, ins, xc})
		if (!(t >= 0.0f && t <= LOG_TIME_MAX)) return false;
	msc.log_date[c] = date;
	store_word(msc.log_depa[c], depa, 4);
	store_word(msc.log_dest[c], dest, 4);
	msc.log_numb_land[c] = land;
	msc.log_flit_time[c] = fl;
	msc.log_nigt_time[c] = ni;
	msc.log_inst_time[c] = ins;
	msc.log_xcnt_time[c] = xc;
	store_word(msc.log_tail[c], tail, 6);
	store_word(msc.log_acft[c], acft, 39);
	return true;
}

void logbook_read()
{
	std::string path = log_file_path();
	std::string sys = read_file_of(path);
	msc.log_index = -1;
	whole_path.clear();
	std::ifstream f;
	if (!plain_open(f, sys)) {
		// Nothing of that name is a logbook not begun yet; anything else there that is not a
		// file (a folder, a device, a named pipe, which would hold the frame) is told.
		if (SYS_Exists(sys)) read_error(path, "This logbook is not a file that can be read:");
		return;
	}
	std::ostringstream all;
	all << f.rdbuf();
	log_scan in;
	in.s = all.str();
	if (in.s.empty()) whole_path = sys;
	if (in.s.empty() || (in.s[0] != 'I' && in.s[0] != 'A')) return;
	in.next_line();
	int version = in.integer();
	if (in.bad || version != 1) {
		read_error(path, "This logbook file is the wrong version for this version of Volarin:");
		return;
	}
	in.next_line();
	int lines = 0;
	for (;;) {
		int code = in.integer();
		if (in.bad) {
			read_error(path, "File-scanning error!");
			break;
		}
		// Past the 5000th line the last entry is read over, so the file is not whole in memory.
		if (code == 99 && lines <= LOG_MAX) whole_path = sys;
		if (code != 2) break;
		lines++;
		int c = msc.log_index + 1;
		if (c > LOG_MAX - 1) c = LOG_MAX - 1;
		// A broken line leaves the entries before it; the entry it started is not stored.
		if (!read_entry(in, c)) {
			read_error(path, "File-scanning error!");
			break;
		}
		msc.log_index = c;
	}
	if (msc.log_index >= LOG_MAX - 1) too_many("Too many logbook entries! (Volarin allows 5000).");
}
