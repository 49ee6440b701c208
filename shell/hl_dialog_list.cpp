// The folder listing beneath the open and save dialog, which also serves the readers that
// scan a folder for files of a kind, and the comment line of flight data recorder files.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "shell/hl_shell.h"
#include "framework/hl_types.h"
#include "platform/sys_dir.h"
#include "platform/sys_files.h"

#define LIST_MAX 1000

// ---------------------------------------------------------------- kinds of entries

static char upper(char c)
{
	return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
}

// 1 when the text's last four characters equal ext (upper case) without regard to case.
static int ends_with(const string& s, const char* ext)
{
	size_t n = strlen(ext);
	if (s.size() < n) return 0;
	for (size_t i = 0; i < n; i++)
		if (upper(s[s.size() - n + i]) != ext[i]) return 0;
	return 1;
}

int opensave_kind_of_name(const string& name)
{
	static const struct {
		const char* ext;
		int kind;
	} table[] = {{".AFL", 2},  {".WPN", 3},  {".ACF", 4},  {".OBJ", 5},  {".SIT", 6},  {".SMO", 7},
	             {".LOG", 8},  {".FMS", 9},  {".GAM", 10}, {".TRA", 11}, {".CAR", 12}, {".SPA", 13},
	             {".REG", 14}, {".WAV", 15}, {".BMP", 16}, {".PNG", 16}, {".ENV", 17}, {".FDR", 20}};
	for (const auto& t : table)
		if (ends_with(name, t.ext)) return t.kind;
	return 0;
}

// 1 when path begins with prefix, without regard to case.
static int begins_with_nocase(const string& path, const string& prefix)
{
	if (prefix.empty() || path.size() < prefix.size()) return 0;
	for (size_t i = 0; i < prefix.size(); i++)
		if (upper(path[i]) != upper(prefix[i])) return 0;
	return 1;
}

// The three characters that begin six before the end of the path, in upper case.
static string layer_mark(const string& path)
{
	if (path.size() < 6) return "";
	string m = path.substr(path.size() - 6, 3);
	for (char& c : m) c = upper(c);
	return m;
}

// A path with '/' between all its folders: stored paths use ':', the system's '/', and a listed
// path joins a stored folder to a system name.
static string one_separator(string path)
{
	for (char& c : path)
		if (c == ':' || c == '\\') c = '/';
	return path;
}

// The panels folder less its last three characters, with one separator: the stored path and
// the listed paths are brought to one form so that the panels folder is really hidden.
static const string& panels_prefix()
{
	static string for_bmp, prefix;
	if (prefix.empty() || for_bmp != bmp_path) {
		for_bmp = bmp_path;
		prefix = one_separator(bmp_path + "cockpit:-PANELS-:");
		if (prefix.size() >= 3) prefix.resize(prefix.size() - 3);
	}
	return prefix;
}

// Whether an entry is shown for the requested kind; sets its own kind from the extension.
static int take_entry(const string& name, const string& path, int* type, int kind)
{
	// A folder stays a folder whatever its name ends with, so that it is always entered.
	if (*type != 1) *type = opensave_kind_of_name(name);
	if (kind == 19) {
		if (begins_with_nocase(one_separator(path), panels_prefix())) return 0;
		string m = layer_mark(path);
		if (m == "-1." || m == "-2." || m == "-3." || m == "-4.") return 0;
	}
	if (kind == 18) {
		string m = layer_mark(path);
		if (m == "C1." || m == "C2." || m == "C3." || m == "C4.") return 0;
	}
	if (name.empty() || name[0] == '.') return 0;
	if (*type == 1 || *type == kind || kind == 0) return 1;
	// Logbooks are text files: the default one and those named as typed end in ".txt".
	if (kind == 8 && ends_with(name, ".TXT")) return 1;
	return (kind == 18 || kind == 19) && *type == 16;
}

int opensave_takeit(int index, int kind)
{
	if (index < 0 || index >= LIST_MAX) return 0;
	return take_entry(g_file[index], g_path[index], &g_file_type[index], kind);
}

// ---------------------------------------------------------------- folder listing

static int is_separator_char(char c)
{
	return c == '\\' || c == ':' || c == '/';
}

struct list_entry {
	string name, path;
	int type;
};

int opensave_getitems(int kind)
{
	if (wrk_path.empty() || !is_separator_char(wrk_path.back())) {
		__MACIBM_alert(0, "Working path does not appear to be a directory!",
		               "This is not consistent with my labelling practices!",
		               "I need to end all paths with the directory indicator!",
		               "See the instrument-check in Craftforge for example.", 17, "IO_UTILS", 333);
		return 0;
	}
	string folder = wrk_path;
	set_dir_chars(&folder);
	std::vector<SYS_DirEntry> found;
	std::vector<list_entry> kept;
	if (SYS_ListDir(folder, &found) > 0) {
		kept.reserve(found.size());
		for (const SYS_DirEntry& d : found) {
			list_entry e{d.name, wrk_path + d.name + (d.is_dir ? "/" : ""), d.is_dir ? 1 : 0};
			if (take_entry(e.name, e.path, &e.type, kind)) kept.push_back(std::move(e));
		}
	}
	// Sorted before the cut, so that a very large folder shows its first 1000 names in order.
	std::sort(kept.begin(), kept.end(),
	          [](const list_entry& a, const list_entry& b) { return a.name < b.name; });
	int n = (int)std::min(kept.size(), (size_t)LIST_MAX);
	for (int i = 0; i < n; i++) {
		g_file[i] = std::move(kept[i].name);
		g_path[i] = std::move(kept[i].path);
		g_file_type[i] = kept[i].type;
	}
	for (int i = n; i < LIST_MAX && !g_file[i].empty(); i++) {
		g_file[i].clear();
		g_path[i].clear();
		g_file_type[i] = 0;
	}
	return n;
}

// One folder of opensave_walk and, through visit's sub-folders, the folders below it. The
// folder is listed again before each entry, as a nested walk has replaced the shared listing.
static void walk_level(const string& folder, int kind, int depth, int max_depth, int until_done,
                       int (*visit)(const string& name, const string& path))
{
	if (depth > max_depth) return;
	wrk_path = folder;
	const int n = opensave_getitems(kind);
	for (int i = 0; i < n && !(until_done && g_done); i++) {
		wrk_path = folder;
		opensave_getitems(kind);
		if (g_file[i].empty()) break;
		const string name = g_file[i], path = g_path[i];
		if (g_file_type[i] == 1) walk_level(path, kind, depth + 1, max_depth, until_done, visit);
		else if (!visit(name, path)) break;
	}
}

void opensave_walk(const string& folder, int kind, int max_depth, int until_done,
                   int (*visit)(const string& name, const string& path))
{
	walk_level(folder, kind, 0, max_depth, until_done, visit);
}

// ---------------------------------------------------------------- recorder comments

string opensave_fdr_comment(const string& path)
{
	if (path.empty() || path.back() == '/') return "";
	std::ifstream& f = inf[inf_use];
	if (!inf_open(path, 20, 0, 1)) {
		f.close();
		f.clear();
		return "-Not an FDR file-";
	}
	// Line by line with the shared scanners (LF, CRLF and CR alike): the keyword is the line's
	// first four characters that are not separators. The end of the file is not an error here:
	// a recorder file need not have a comment.
	string comment;
	char word[5];
	while (wrd_scan(word, 4, 1)) {
		int after = f.get();
		if (upper(word[0]) == 'C' && upper(word[1]) == 'O' && upper(word[2]) == 'M' && upper(word[3]) == 'M') {
			if (after != '\r' && after != '\n' && after != EOF) {
				str_scan(C_s, 500, 1);
				comment = C_s;
			}
			break;
		}
		if (after == '\r' || after == '\n') {
			if (after == '\r' && f.peek() == '\n') f.get();
			continue;
		}
		str_scan(C_s, 500, 0);  // the rest of the line
	}
	f.close();
	f.clear();
	return comment;
}
