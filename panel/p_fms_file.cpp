// Plan files: 104 lines of text, the same field order for reading and writing.
#include <cstring>
#include <fstream>
#include <string>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "panel/p_fms.h"
#include "shell/hl_shell.h"

static int shell_dialog(int window, int kind, std::string* name, std::string* path)
{
	return dialog_opensave(window, kind, name, path);
}

int (*FMS_file_dialog)(int, int, std::string*, std::string*) = shell_dialog;

namespace {

const int kPlanFile = 9, kPlanVersion = 3;

// The file's identifier field holds up to three times the characters of the record's (each
// may be written as an escape, below); the primitives' longest text field.
const int kIdWord = 500;

// The plan fields of the navigation record, read into a copy before they are committed; the
// texts as the file holds them.
struct plan_copy {
	int next, disp;
	int type[100];
	char idstr[100][kIdWord];
	char altstr[100][sizeof(nav.fms_altstr[0])];
	float lat[100], lon[100];
};

void bad_file()
{
	MACIBM_alert(0, "I could not deal with this flight plan file!", "", "", "", 16);
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void put_escape(std::string* out, char c)
{
	static const char digits[] = "0123456789ABCDEF";
	unsigned char u = (unsigned char)c;
	*out += '%';
	*out += digits[u >> 4];
	*out += digits[u & 15];
}

void copy_text(const std::string& from, char* to, size_t len)
{
	size_t n = from.size() < len - 1 ? from.size() : len - 1;
	memcpy(to, from.data(), n);
	memset(to + n, 0, len - n);
}

// The file's form of an entry's identifier and altitude, each one word for the readers. An
// empty field is written as its placeholder ("----", "0") and every blank as "_", as stored
// plans are written. So that every identifier reads back as it was, a '_' of its own, a '%',
// and a tab, comma or line end (which would end the word) are written as '%' and two
// hexadecimal digits, and the identifier "----" itself as "%2D---". An altitude holds only
// digits and a sign; a blank in it is written as "_" too. The entry on screen is left as the
// user typed it.
void file_form(const char* id, const char* alt, char* id_out, size_t id_len, char* alt_out, size_t alt_len)
{
	std::string typed(id, strnlen(id, sizeof(nav.fms_idstr[0])));
	std::string word;
	if (typed.empty()) {
		word = "----";
	} else if (typed == "----") {
		word = "%2D---";
	} else {
		for (char c : typed) {
			if (c == ' ') word += '_';
			else if (c == '_' || c == '%' || c == '\t' || c == ',' || c == '\r' || c == '\n') put_escape(&word, c);
			else word += c;
		}
	}
	copy_text(word, id_out, id_len);
	std::string a(alt, strnlen(alt, sizeof(nav.fms_altstr[0])));
	if (a.empty()) a = "0";
	for (char& c : a)
		if (c == ' ') c = '_';
	copy_text(a, alt_out, alt_len);
}

// An identifier as the file holds it back into the entry as it was typed: the blanks the save
// wrote as "_" are blanks again, the escapes the characters they stand for, and the
// placeholder of an empty identifier is empty. Of a longer identifier the first len - 1
// characters are kept.
void typed_form(const char* word, char* id, size_t len)
{
	std::string out;
	if (strcmp(word, "----") != 0) {
		for (size_t i = 0; word[i]; i++) {
			if (word[i] == '_') {
				out += ' ';
			} else if (word[i] == '%' && is_hex(word[i + 1]) && is_hex(word[i + 2])) {
				out += (char)std::stoi(std::string(word + i + 1, 2), nullptr, 16);
				i += 2;
			} else {
				out += word[i];
			}
		}
	}
	copy_text(out, id, len);
}

// The altitude as the file holds it back as it was typed: "_" stands for a blank.
void typed_altitude(char* alt)
{
	for (char* c = alt; *c; c++)
		if (*c == '_') *c = ' ';
}

// The identifier an entry's station is looked up by: without the blanks that pad it.
std::string lookup_id(const char* id, size_t len)
{
	std::string s(id, strnlen(id, len));
	while (!s.empty() && s.back() == ' ') s.pop_back();
	return s;
}

// One pass of the field primitives over the plan fields, in file order.
void plan_fields(plan_copy* p, int mode)
{
	int_io(1, &p->next, mode);
	if (mode == IO_WRITE) ouf << '\n';
	int_io(1, &p->disp, mode);
	if (mode == IO_WRITE) ouf << '\n';
	for (int i = 0; i < 100; i++) {
		int_io(1, &p->type[i], mode);
		if (mode == IO_WRITE) ouf << "  ";
		str_io(1, p->idstr[i], mode, (int)sizeof(p->idstr[i]));
		if (mode == IO_WRITE) ouf << "  ";
		str_io(1, p->altstr[i], mode, (int)sizeof(p->altstr[i]));
		if (mode == IO_WRITE) ouf << "  ";
		flt_io(1, &p->lat[i], mode);
		if (mode == IO_WRITE) ouf << "  ";
		flt_io(1, &p->lon[i], mode);
		if (mode == IO_WRITE) ouf << '\n';
	}
}

bool is_word_end(int c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

void skip_word(std::istream& f)
{
	int c;
	while ((c = f.get()) != EOF && is_word_end(c)) {
	}
	while (c != EOF && !is_word_end(c)) c = f.get();
}

// One character after the header letter, a CR LF taken whole: the line end the readers skip.
void skip_line_end(std::istream& f)
{
	int c = f.get();
	if (c == '\r' && f.peek() == '\n') f.get();
}

// Walks the file with the readers' own token rules: the header of version 3, the two indices
// and all 100 entries with numbers where numbers belong. The field readers end the program on
// a number they cannot read, so a file reaches them only when this walk succeeds.
bool plan_file_whole(const std::string& path)
{
	std::string sys = path;
	set_dir_chars(&sys);
	std::ifstream f;
	if (!plain_open(f, sys)) return false;  // a named pipe, a device or a folder neither
	int c = f.get();
	if (c != 'I' && c != 'A') return false;
	skip_line_end(f);
	int version = 0;
	if (!(f >> version) || version != kPlanVersion) return false;
	// The rest of the version line: up to a CR, an LF or a CR LF, where the readers end it too.
	while ((c = f.get()) != EOF && c != '\r' && c != '\n') {
	}
	if (c == '\r' && f.peek() == '\n') f.get();
	int n;
	float x;
	if (!(f >> n >> n)) return false;
	for (int i = 0; i < 100; i++) {
		if (!(f >> n)) return false;
		skip_word(f);
		skip_word(f);
		if (!(f >> x >> x)) return false;
	}
	return true;
}

void load_plan(const std::string& path)
{
	if (!plan_file_whole(path) || !inf_open(path, kPlanFile, kPlanVersion, 0)) return bad_file();
	static plan_copy p;
	memset(&p, 0, sizeof(p));
	plan_fields(&p, IO_READ);
	inf[inf_use].close();
	nav.fms_next_index = 0;
	nav.fms_disp_index = 0;
	for (int i = 0; i < 100; i++) {
		nav.fms_type[i] = p.type[i];
		typed_form(p.idstr[i], nav.fms_idstr[i], sizeof(nav.fms_idstr[i]));
		memcpy(nav.fms_altstr[i], p.altstr[i], sizeof(p.altstr[i]));
		typed_altitude(nav.fms_altstr[i]);
		nav.fms_lat[i] = p.lat[i];
		nav.fms_lon[i] = p.lon[i];
		// An identifier that matches nothing gets -1: no list is read through it.
		int index = -1;
		std::string id = lookup_id(nav.fms_idstr[i], sizeof(nav.fms_idstr[i]));
		if (!get_index_from_id(id, nav.fms_type[i], &index, p.lat[i], p.lon[i])) index = -1;
		nav.fms_index[i] = index;
	}
}

void save_plan(const std::string& path)
{
	if (!ouf_open(path, kPlanFile, kPlanVersion)) return;  // the file layer has named the file
	static plan_copy p;
	memset(&p, 0, sizeof(p));
	p.next = nav.fms_next_index;
	p.disp = nav.fms_disp_index;
	for (int i = 0; i < 100; i++) {
		p.type[i] = nav.fms_type[i];
		file_form(nav.fms_idstr[i], nav.fms_altstr[i], p.idstr[i], sizeof(p.idstr[i]), p.altstr[i], sizeof(p.altstr[i]));
		p.lat[i] = nav.fms_lat[i];
		p.lon[i] = nav.fms_lon[i];
	}
	plan_fields(&p, IO_WRITE);
	ouf_close();  // a save cut short is told, and leaves the file as it was
}

}  // namespace

void save_load_fms_plan(int open_save)
{
	if (open_save != 998 && open_save != 999) return;
	std::string file = "Unitled.FMS", path = "Unitled.FMS";
	if (!FMS_file_dialog(open_save, kPlanFile, &file, &path)) return;
	if (path.size() >= 499) return bad_file();  // no shared path buffer holds it
	if (open_save == 998)
		load_plan(path);
	else
		save_plan(path);
}
