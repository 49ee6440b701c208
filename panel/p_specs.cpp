// The instrument spec files: numbers that belong to the instrument pictures (tape rows, drum
// columns, pivots, lever travels), read at each load of the user's aircraft from its folder
// or the default instrument folder. A damaged file in an aircraft's folder is named in a notice
// and the default file is used; only a missing or damaged default file stops the program.
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/hl_tapes.h"

float cus_dat_1[INS_KIND_MAX], cus_dat_2[INS_KIND_MAX], cus_dat_3[INS_KIND_MAX],
    cus_dat_4[INS_KIND_MAX], cus_dat_5[INS_KIND_MAX], cus_dat_6[INS_KIND_MAX],
    cus_dat_7[INS_KIND_MAX], cus_dat_8[INS_KIND_MAX];
float t_bot_tape[21][2], t_top_tape[21][2], v_bot_tape[21][2], v_top_tape[21][2],
    misc1_tape[21][2];
float s_lft_scroll[15][13], s_rgt_scroll[15][13], t_bot_scroll[15][13], t_top_scroll[15][13];
float sma_tic_scroll[15], scale_scroll[15];
int big_tic_scroll[15], num_mod_scroll[15];



namespace {

constexpr int SPEC_VERSION = 750;

// One record of a spec file: n numbers, read as whole numbers when is_int.
struct rec_shape {
	int n;
	bool is_int;
};

// A spec file held in memory while it is read.
struct reader {
	std::string text;
	size_t pos = 0;
	int line = 1;
	std::string err;  // what went wrong, with its line
};

enum found { NOT_FOUND, READ_OK, DAMAGED };

bool at_end(const reader& r) { return r.pos >= r.text.size(); }

// Steps over one line end: LF, CR or CR LF.
void line_end(reader& r)
{
	char c = r.text[r.pos++];
	if (c == '\r' && !at_end(r) && r.text[r.pos] == '\n') r.pos++;
	r.line++;
}

// Discards the rest of the current line and its end.
void skip_line(reader& r)
{
	while (!at_end(r) && r.text[r.pos] != '\r' && r.text[r.pos] != '\n') r.pos++;
	if (!at_end(r)) line_end(r);
}

void fail(reader& r, const std::string& what)
{
	if (r.err.empty()) r.err = "line " + std::to_string(r.line) + ": " + what;
}

// One number as stream extraction reads it: blanks and line ends skipped, a sign, digits, a
// fraction and an exponent (whole numbers stop before the point). Anything else is an error.
bool number(reader& r, bool is_int, double* out)
{
	while (!at_end(r) && std::isspace((unsigned char)r.text[r.pos])) {
		if (r.text[r.pos] == '\r' || r.text[r.pos] == '\n') line_end(r);
		else r.pos++;
	}
	if (at_end(r)) return fail(r, "the file ends where a number should be"), false;
	size_t start = r.pos, p = r.pos;
	const std::string& t = r.text;
	if (t[p] == '+' || t[p] == '-') p++;
	size_t digits = 0;
	while (p < t.size() && std::isdigit((unsigned char)t[p])) p++, digits++;
	if (!is_int) {
		if (p < t.size() && t[p] == '.') {
			p++;
			while (p < t.size() && std::isdigit((unsigned char)t[p])) p++, digits++;
		}
		if (digits && p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
			size_t q = p + 1;
			if (q < t.size() && (t[q] == '+' || t[q] == '-')) q++;
			if (q < t.size() && std::isdigit((unsigned char)t[q])) {
				p = q;
				while (p < t.size() && std::isdigit((unsigned char)t[p])) p++;
			}
		}
	}
	if (!digits) return fail(r, "\"" + t.substr(start, 12) + "\" is not a number"), false;
	double v = std::strtod(t.substr(start, p - start).c_str(), nullptr);
	if (!std::isfinite(v) || std::fabs(v) > 1e30 || (is_int && std::fabs(v) > 2147483647.0))
		return fail(r, "the number " + t.substr(start, p - start) + " is out of range"), false;
	r.pos = p;
	*out = v;
	return true;
}

// The header: "I" or "A", a line beginning with the version, a free line. NOT_FOUND for a
// wrong letter or version (the next place is tried), DAMAGED when the version is no number.
found header(reader& r)
{
	if (at_end(r) || (r.text[0] != 'I' && r.text[0] != 'A')) return NOT_FOUND;
	r.pos = 1;
	if (!at_end(r) && r.text[r.pos] != '\r' && r.text[r.pos] != '\n') return NOT_FOUND;
	if (!at_end(r)) line_end(r);
	while (!at_end(r) && (r.text[r.pos] == ' ' || r.text[r.pos] == '\t')) r.pos++;
	double v = 0.0;
	if (!number(r, true, &v)) return DAMAGED;
	if ((int)v != SPEC_VERSION) return NOT_FOUND;
	skip_line(r);
	skip_line(r);  // the description line
	return READ_OK;
}

// Refuses numbers that would hang or divide a drawer; the reason in *why.
typedef bool (*values_ok)(const std::vector<double>& vals, std::string* why);

// Reads the records of one file at a system path into vals.
found read_at(const std::string& sys_path, const std::vector<rec_shape>& shape, values_ok ok,
              std::vector<double>* vals, std::string* err)
{
	std::ifstream f;
	if (!plain_open(f, sys_path)) return NOT_FOUND;  // a named pipe would hold the frame
	reader r;
	std::ostringstream all;
	all << f.rdbuf();
	r.text = all.str();
	found h = header(r);
	if (h != READ_OK) {
		*err = r.err;
		return h;
	}
	vals->clear();
	for (const rec_shape& rec : shape) {
		for (int k = 0; k < rec.n; k++) {
			double v = 0.0;
			if (!number(r, rec.is_int, &v)) {
				*err = r.err;
				return DAMAGED;
			}
			vals->push_back(v);
		}
		skip_line(r);
	}
	if (ok && !ok(*vals, err)) return DAMAGED;
	return READ_OK;
}

// The folder of the user's aircraft file, with its last separator.
std::string aircraft_folder()
{
	std::string path(veh[0].path, strnlen(veh[0].path, sizeof veh[0].path));
	for (size_t i = path.size(); i-- > 0;)
		if (is_a_dir_char(path[i])) return path.substr(0, i + 1);
	return "";
}

std::string system_path(std::string stored)
{
	set_dir_chars(&stored);
	return stored;
}

void scan_fatal(const std::string& name)
{
	MACIBM_alert(0, "File-scanning error!", "", "file:", name, 17);
}

// Finds and reads spec file `name`: the aircraft's copy first (a damaged one is named in a
// notice and passed over), then the default. false when neither place has the file (a fatal
// fault when the file is required) or the default is damaged (always fatal).
bool read_spec(const std::string& name, const std::vector<rec_shape>& shape, bool required,
               std::vector<double>* vals, values_ok ok = nullptr)
{
	std::string err;
	std::string folder = aircraft_folder();
	if (!folder.empty()) {
		std::string own = folder + name;
		found got = NOT_FOUND;
		if (own.size() >= 500) {
			got = DAMAGED;
			err = "the path is too long";
		} else {
			got = read_at(system_path(own), shape, ok, vals, &err);
		}
		if (got == READ_OK) return true;
		if (got == DAMAGED)
			MACIBM_alert(0, "This aircraft's instrument spec file could not be read:", own, err,
			             "The default file is used instead.", 16);
	}
	std::string def = bmp_path + name;
	if (checklen(def.c_str()) >= 500) return false;
	err.clear();
	found got = read_at(system_path(def), shape, ok, vals, &err);
	if (got == DAMAGED || (got == NOT_FOUND && required)) {
		scan_fatal(name);
		return false;
	}
	return got == READ_OK;
}

std::vector<rec_shape> repeat(int records, int n) { return std::vector<rec_shape>(records, {n, false}); }

void read_tape(int i)
{
	int rows = i == 6 ? 2 : 1;
	std::vector<double> v;
	if (!read_spec(SPEC_tape_files[i], repeat(rows, i == 6 ? 5 : 4), true, &v)) return;
	int n = i == 6 ? 5 : 4;
	for (int j = 0; j < rows; j++) {
		t_bot_tape[i][j] = (float)v[j * n + 0];
		t_top_tape[i][j] = (float)v[j * n + 1];
		v_bot_tape[i][j] = (float)v[j * n + 2];
		v_top_tape[i][j] = (float)v[j * n + 3];
		if (i == 6) misc1_tape[i][j] = (float)v[j * n + 4];
	}
}

// The electronic tapes step their ticks by the tick value: it must be above 0.
bool ticks_ok(const std::vector<double>& v, std::string* why)
{
	double step = v[v.size() - 4];
	if (step > 0.0) return true;
	*why = "the tick step " + std::to_string(step) + " is not above 0";
	return false;
}

void read_drum(int i)
{
	int records = SPEC_drum_records(i);
	bool ticks = i >= 10 && i <= 13;
	std::vector<rec_shape> shape = repeat(records, 4);
	if (ticks) {
		shape.push_back({1, false});
		shape.push_back({1, true});
		shape.push_back({1, true});
		shape.push_back({1, false});
	}
	std::vector<double> v;
	if (!read_spec(SPEC_drum_files[i], shape, true, &v, ticks ? ticks_ok : nullptr)) return;
	for (int r = 0; r < records; r++) {
		s_lft_scroll[i][r] = (float)v[r * 4 + 0];
		s_rgt_scroll[i][r] = (float)v[r * 4 + 1];
		t_bot_scroll[i][r] = (float)v[r * 4 + 2];
		t_top_scroll[i][r] = (float)v[r * 4 + 3];
	}
	if (ticks) {
		size_t k = (size_t)records * 4;
		sma_tic_scroll[i] = (float)v[k];
		big_tic_scroll[i] = (int)v[k + 1];
		num_mod_scroll[i] = (int)v[k + 2];
		scale_scroll[i] = (float)v[k + 3];
	}
}

}  // namespace

int open_ins_file(std::string name)
{
	std::string folder = aircraft_folder();
	if (!folder.empty() && folder.size() + name.size() < 500 &&
	    inf_open(folder + name, 0, SPEC_VERSION, 0)) {
		lin_scan(name);
		return 1;
	}
	if (inf_open(bmp_path + name, 0, SPEC_VERSION, 0)) {
		lin_scan(name);
		return 1;
	}
	inf[inf_use].close();
	return 0;
}

void init_cus_specs(int kind, std::string name, int count)
{
	if (kind < 0 || kind >= INS_KIND_MAX || count < 1 || count > 4) return;
	std::vector<double> v;
	if (!read_spec(name, repeat(count, 2), false, &v)) return;
	float* dat[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4,
	                 cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
	for (int k = 0; k < 2 * count; k++) dat[k][kind] = (float)v[(size_t)k];
}

void init_tapes_specs()
{
	float* dat[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4,
	                 cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
	for (float* d : dat) memset(d, 0, sizeof(float) * INS_KIND_MAX);
	for (int i = 0; i < 21; i++) read_tape(i);
	for (int i = 0; i < 15; i++) read_drum(i);
	for (const SPEC_gauge_file& g : SPEC_gauge_files) init_cus_specs(g.kind, g.name, g.records);
}
