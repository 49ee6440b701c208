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

// The plan fields of the navigation record, read into a copy before they are committed.
struct plan_copy {
	int next, disp;
	int type[100];
	char idstr[100][sizeof(nav.fms_idstr[0])];
	char altstr[100][sizeof(nav.fms_altstr[0])];
	float lat[100], lon[100];
};

void bad_file()
{
	MACIBM_alert(0, "I could not deal with this flight plan file!", "", "", "", 16);
}

// The file's form of an entry's identifier and altitude: an empty field is written as its
// placeholder ("----", "0") and every blank as "_", so that each field is one word for the
// readers. Stored plans are written so; the entry on screen is left as the user typed it.
void file_form(const char* id, const char* alt, char* id_out, size_t id_len, char* alt_out, size_t alt_len)
{
	auto copy = [](const char* from, char* to, size_t len) {
		size_t n = strnlen(from, len - 1);
		memcpy(to, from, n);
		to[n] = 0;
	};
	copy(id[0] ? id : "----", id_out, id_len);
	for (char* c = id_out; *c; c++)
		if (*c == ' ') *c = '_';
	copy(alt[0] ? alt : "0", alt_out, alt_len);
}

// An identifier as the file holds it back into the entry as it was typed: the blanks the save
// wrote as "_" are blanks again, and the placeholder of an empty identifier is empty. No
// identifier the keys, the stations or the fixes give holds a "_".
void typed_form(char* id, size_t len)
{
	if (!strcmp(id, "----")) {
		memset(id, 0, len);
		return;
	}
	for (char* c = id; *c; c++)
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
		memcpy(nav.fms_idstr[i], p.idstr[i], sizeof(p.idstr[i]));
		typed_form(nav.fms_idstr[i], sizeof(nav.fms_idstr[i]));
		memcpy(nav.fms_altstr[i], p.altstr[i], sizeof(p.altstr[i]));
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
