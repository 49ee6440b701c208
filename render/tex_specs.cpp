// Custom texture spec files. The files come with third-party scenery, so the reader holds
// every value within its range and refuses a faulty file as a whole with a notice: the
// texture then simply has no automatic scenery, and the region load goes on.
#include "render/tex_specs.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "world/OBJ_BUILD.h"

ag_struct ag[AG_TEX_MAX][AG_KINDS];

void init_tex_specs()
{
	for (int t = 0; t < AG_TEX_MAX; t++)
		for (int k = 0; k < AG_KINDS; k++) ag[t][k].obj.clear();
}

namespace {

const char* const RANGE_2 = "Ratio must be 0 to 1!";
const char* const RANGE_3 =
    "If you do not do this, then objects will be off the edge of the polygon they are supposed to be "
    "within, thus confusing you when they are at the wrong elevation!";

// A refusal: the four lines of the notice that names the file.
struct spec_fault {
	std::string l1, l2, l3;
};

// The file's text with a read position; every record ends at its own line end.
struct spec_reader {
	std::string s;
	size_t p = 0;
	std::string path;

	bool at_end() const { return p >= s.size(); }
	static bool line_end(char c) { return c == '\r' || c == '\n'; }
	static bool blank(char c) { return c == ' ' || c == '\t'; }
	static bool word_end(char c) { return blank(c) || line_end(c) || c == ','; }

	// The next word: separators (blanks, tabs, commas, line ends) before it are skipped.
	std::string word()
	{
		while (!at_end() && word_end(s[p])) p++;
		size_t b = p;
		while (!at_end() && !word_end(s[p])) p++;
		return s.substr(b, p - b);
	}
	// Skips the rest of the line and its line end (CR, LF or CR LF).
	void skip_line()
	{
		while (!at_end() && !line_end(s[p])) p++;
		if (!at_end() && s[p] == '\r') p++;
		if (!at_end() && s[p] == '\n') p++;
	}
	// A number on the same line, separated by blanks or tabs; anything else is a fault.
	float number(const char* what)
	{
		while (!at_end() && blank(s[p])) p++;
		size_t b = p;
		while (!at_end() && !blank(s[p]) && !line_end(s[p])) p++;
		std::string tok = s.substr(b, p - b);
		char* end = nullptr;
		double v = tok.empty() ? 0.0 : strtod(tok.c_str(), &end);
		if (tok.empty() || *end != 0 || !(v > -1e30 && v < 1e30))
			throw spec_fault{"File-scanning error!", std::string("Could not read the ") + what + " of a record.",
			                 tok.empty() ? "The line ends too early." : "Read: " + tok};
		return (float)v;
	}
	int whole(const char* what)
	{
		float v = number(what);
		if (v != floorf(v) || v < -1e6f || v > 1e6f)
			throw spec_fault{"File-scanning error!", std::string("The ") + what + " must be a whole number.", ""};
		return (int)v;
	}
	// The rest of the line: leading blanks and tabs dropped, trailing blanks kept.
	std::string name()
	{
		while (!at_end() && blank(s[p])) p++;
		size_t b = p;
		while (!at_end() && !line_end(s[p])) p++;
		std::string n = s.substr(b, p - b);
		skip_line();
		if (n.size() > 499) n.resize(499);
		return n;
	}
};

// Keywords are compared in full and without regard to case.
bool same_word(const std::string& w, const char* key)
{
	size_t n = strlen(key);
	if (w.size() != n) return false;
	for (size_t k = 0; k < n; k++)
		if (tolower((unsigned char)w[k]) != key[k]) return false;
	return true;
}

bool in_unit(float v) { return v >= 0.0f && v <= 1.0f; }

void check_ratios(const ag_obj_struct& r)
{
	if (!in_unit(r.rat_x) || !in_unit(r.rat_z))
		throw spec_fault{"Out of range x/z ratio in custom texture spec file!", RANGE_2, RANGE_3};
	if (!in_unit(r.ran_xz)) throw spec_fault{"Out of range ran disp  in custom texture spec file!", RANGE_2, RANGE_3};
	if (!in_unit(r.chance)) throw spec_fault{"Out of range ran chanc in custom texture spec file!", RANGE_2, RANGE_3};
	// A little room for the rounding of decimal fractions, so 0.9 + 0.1 counts as 1.
	const float eps = 1e-6f;
	float sums[4] = {r.rat_x + r.ran_xz, r.rat_z + r.ran_xz, r.rat_x - r.ran_xz, r.rat_z - r.ran_xz};
	for (float v : sums)
		if (v < -eps || v > 1.0f + eps)
			throw spec_fault{"After the random offset is added, out of range x/z ratio in custom texture spec file!",
			                 RANGE_2, RANGE_3};
}

// The object file of a name; a name that would lead out of "custom objects:" is refused.
std::string object_path(const std::string& name)
{
	bool bad = name.empty() || name.find("..") != std::string::npos;
	for (char c : name) bad = bad || c == ':' || c == '/' || c == '\\' || c == 0;
	if (bad)
		throw spec_fault{"An object name of a custom texture spec file leaves its folder!",
		                 "Object names are plain file names inside \"custom objects:\".", "Read: " + name};
	return aut_path + "custom objects:" + name + ".obj";
}

// The model of an object file, or -1 when it cannot be found.
int find_model(const std::string& path)
{
	int m = build_obs(0, 0, 0, 0, path, 8, 11);
	if (m < 0 || (size_t)m >= vec_mod.size()) return -1;
	return m;
}

void missing_object(const std::string& path)
{
	__MACIBM_alert(0, "Auto-Gen object not found!", path, "The rule is left out.", "", 16, "1_autogen", 0);
}

// Road rules: the first rule of the loop that rule n closes.
int loop_start(const std::vector<ag_obj_struct>& road, int n)
{
	int m = n - 1;
	while (m >= 0 && road[(size_t)m].nex_road == m + 1) m--;
	return m + 1;
}

// Every loop must be closed, and no rule may lie on the point of the rule it leads to.
void check_roads(const std::vector<ag_obj_struct>& road)
{
	int n = (int)road.size();
	if (n > 0 && road.back().nex_road == n)
		throw spec_fault{"A road loop of a custom texture spec file is not closed!",
		                 "The last road rule must be a \"ret\" line.", ""};
	for (int m = 0; m < n; m++) {
		const ag_obj_struct& a = road[(size_t)m];
		const ag_obj_struct& b = road[(size_t)a.nex_road];
		if (a.nex_road != m && a.rat_x == b.rat_x && a.rat_z == b.rat_z)
			throw spec_fault{"Two road rules of a custom texture spec file lie at the same point!",
			                 "A car cannot drive a road of no length.", ""};
	}
}

void read_records(spec_reader& in, ag_struct* lists)
{
	static const char* const keys[] = {"obj", "tre", "for", "lit", "car", "roa", "ret", "ran"};
	static const int list_of[] = {0, 1, 2, 3, 4, 5, 5};
	int last_kind = -1;       // keyword index of the record before, -1 none
	bool obj_dropped = false;  // the object rule that "ran" lines would extend was left out
	for (;;) {
		std::string w = in.word();
		if (w.empty()) break;
		if (same_word(w, "com")) {
			in.skip_line();
			continue;
		}
		if (same_word(w, "end")) break;
		int k = -1;
		for (int i = 0; i < 8; i++)
			if (same_word(w, keys[i])) k = i;
		if (k < 0) continue;  // a stray word

		if (k == 7) {  // "ran": one more model for the object rule just read
			std::string path = object_path(in.name());
			if (last_kind != 0 && last_kind != 7)
				throw spec_fault{"A \"ran\" line of a custom texture spec file has no \"obj\" line before it!", "", ""};
			last_kind = 7;
			if (obj_dropped) continue;
			int m = find_model(path);
			if (m < 0)
				missing_object(path);
			else
				lists[0].obj.back().index2 = m;
			continue;
		}
		std::vector<ag_obj_struct>& list = lists[list_of[k]].obj;
		int n = (int)list.size();
		ag_obj_struct r{};
		r.rat_x = in.number("x ratio");
		r.rat_z = in.number("z ratio");
		r.ran_xz = in.number("random spread");
		r.chance = in.number("chance");
		check_ratios(r);
		last_kind = k;
		switch (k) {
		case 0: {
			r.psi = in.number("heading");
			std::string path = object_path(in.name());
			r.index1 = r.index2 = find_model(path);
			obj_dropped = r.index1 < 0;
			if (obj_dropped) {
				missing_object(path);
				continue;
			}
			break;
		}
		case 1:
		case 2: r.tre_type = in.whole("tree type"); break;
		case 3:
			r.y = in.number("height");
			r.r = 0.1f * in.number("red");
			r.g = 0.1f * in.number("green");
			r.b = 0.1f * in.number("blue");
			break;
		case 4: r.psi = in.number("heading"); break;
		default:
			r.nex_road = n + 1;
			r.act_road = n;
			r.act_ratio = flt_seedrand(0.1f, 0.9f, n);
			r.act_blink = 1;
			if (k == 6) r.nex_road = loop_start(list, n);
			break;
		}
		if (k != 0) in.skip_line();
		list.push_back(r);
	}
	check_roads(lists[5].obj);
}

}  // namespace

void grab_tex_specs(std::string path, int t)
{
	if (t < 0 || t >= AG_TEX_MAX) {
		__MACIBM_alert(0, "Too large a tex_index!", "", "", "", 17, "1_autogen", 0);
		return;
	}
	ag_struct* lists = ag[t];
	for (int k = 0; k < AG_KINDS; k++) lists[k].obj.clear();

	std::string sys = path;
	set_dir_chars(&sys);
	std::ifstream f;
	if (!plain_open(f, sys)) return;  // a named pipe would hold the frame
	spec_reader in;
	std::ostringstream buf;
	buf << f.rdbuf();
	in.s = buf.str();
	in.path = path;
	if (in.s.empty() || (in.s[0] != 'I' && in.s[0] != 'A')) return;
	in.skip_line();

	try {
		std::string v = in.word();
		in.skip_line();
		if (v != "1")
			throw spec_fault{"This custom texture spec file is of another version!", "Version 1 is read here.",
			                 "Read: " + v};
		read_records(in, lists);
	} catch (const spec_fault& e) {
		for (int k = 0; k < AG_KINDS; k++) lists[k].obj.clear();
		__MACIBM_alert(0, e.l1, e.l2, e.l3, path, 16, "1_autogen", 0);
	}
}
