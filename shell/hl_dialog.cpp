// The open and save dialog (its folder listing is in hl_dialog_list.cpp). The folder is listed
// once when the dialog opens and again only when the user changes folder, so a folder of
// thousands of entries costs nothing per frame.
#include "shell/hl_shell.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/io_utils.h"
#include "framework/hl_types.h"
#include "framework/hl_world_fun.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"

#define FOLDER_MENU_MAX 100
#define MENU_ITEM_DX 240.0f  // the widest folder name the menu shows: the window is 341 wide
#define OPEN_NAME_MAX 255    // the longest file name the system keeps

static void (*frame_hook)(int) = nullptr;

void DLG_SetFrameHook(void (*hook)(int window))
{
	frame_hook = hook;
}

void DLG_frame_hook(int window)
{
	if (frame_hook) frame_hook(window);
}

// ---------------------------------------------------------------- dialog state

static int level = 0;
static string fdr_path, comment;

// The working folder of a kind; kinds without one keep the folder of the previous use.
static void choose_working_folder(int kind)
{
	switch (kind) {
	case 4: wrk_path = acf_path; break;
	case 6: wrk_path = sit_path; break;
	case 7: wrk_path = mov_path; break;
	case 8: wrk_path = log_path; break;
	case 9: wrk_path = fms_path; break;
	case 10: wrk_path = gam_path; break;
	case 11: wrk_path = tra_path; break;
	case 12: wrk_path = car_path; break;
	case 13: wrk_path = spa_path; break;
	case 14: wrk_path = reg_path; break;
	case 5:
		if (has_cus_scene()) wrk_path = stl.custom_scene_path + "custom objects:";
		break;
	case 18:
		if (has_cus_scene()) wrk_path = stl.custom_scene_path + "custom terrain textures:";
		break;
	default: break;
	}
	if (wrk_path.empty()) wrk_path = app_path.empty() ? "./" : app_path;
	set_dir_chars(&wrk_path);  // told and emptied when it does not fit
	if (wrk_path.empty()) wrk_path = app_path.empty() ? "./" : app_path;
	set_dir_chars(&wrk_path);
	if (wrk_path.empty() || wrk_path.back() != '/') wrk_path += '/';
}

// The program folder in the system's form, ending in '/'.
static string program_folder()
{
	string p = app_path.empty() ? "./" : app_path;
	set_dir_chars(&p);
	if (p.empty() || p.back() != '/') p += '/';
	return p;
}

// The folder levels of wrk_path below the program folder (below the root for a folder
// elsewhere): each level's name and its path up to and including its separator.
static void folder_trail(std::vector<string>* names, std::vector<string>* paths)
{
	string base = program_folder();
	if (wrk_path.compare(0, base.size(), base) != 0) base = "/";
	if (wrk_path.compare(0, base.size(), base) != 0) base.clear();
	size_t start = base.size();
	while (start < wrk_path.size()) {
		size_t slash = wrk_path.find('/', start);
		if (slash == string::npos) break;
		if (slash > start) {
			names->push_back(wrk_path.substr(start, slash - start));
			paths->push_back(wrk_path.substr(0, slash + 1));
		}
		start = slash + 1;
	}
}

// A folder name as a pop-up item: '-' separates items and '|' is refused by the list; a long
// name is cut to the width the window has room for.
static string menu_name(string s)
{
	for (char& c : s)
		if (c == '-' || c == '|') c = ' ';
	return str_fit(s, MENU_ITEM_DX);
}

// The menu of folders to go to: the program folder, the levels of the trail and the folders
// of the listing, as long as the menu text stays under 500 characters.
static string folder_menu(int kind, int count, std::vector<string>* paths)
{
	std::vector<string> names;
	auto add = [&](const string& name, const string& path) {
		string shown = menu_name(name);
		size_t text = 0;
		for (const string& n : names) text += n.size() + 1;
		size_t replaced = names.size() >= FOLDER_MENU_MAX ? names.back().size() + 1 : 0;
		if (text - replaced + shown.size() + 1 >= 500) return;
		if (names.size() >= FOLDER_MENU_MAX) {
			names.back() = shown;
			paths->back() = path;
		} else {
			names.push_back(shown);
			paths->push_back(path);
		}
	};
	add("Corvane folder", program_folder());
	if (kind != 20) {
		std::vector<string> tn, tp;
		folder_trail(&tn, &tp);
		for (size_t i = 0; i < tn.size(); i++) add(tn[i], tp[i]);
	}
	for (int i = 0; i < count; i++)
		if (g_file_type[i] == 1) add(g_file[i], g_path[i]);
	string text;
	for (size_t i = 0; i < names.size(); i++) text += (i ? "-" : "") + names[i];
	return text;
}

// ---------------------------------------------------------------- the dialog

struct dialog_view {
	int window, kind, count, scroll, selection;
	int typed;     // open dialog: the name box holds a name the user typed
	string shown;  // open dialog: the name last put into the box for the selected entry
};

static void list_folder(dialog_view* v)
{
	v->count = opensave_getitems(v->kind);
	v->scroll = v->selection = v->count / 2;
	v->typed = 0;  // the box follows the new listing's selection from the next frame
	v->shown = g_cs_input;
}

// The open dialog's name box shows the selected entry until the user types into it (the keys
// of the last pass changed what it was given); from then on it keeps the typed name, until a
// folder is listed. Return opens the name the box shows.
static void follow_selection(dialog_view* v)
{
	if (v->window != 998) return;
	if (!v->typed && v->shown != g_cs_input) v->typed = 1;
	if (v->typed) return;
	v->shown = v->count > 0 ? g_file[v->selection].substr(0, OPEN_NAME_MAX) : string();
	std::snprintf(g_cs_input, sizeof g_cs_input, "%s", v->shown.c_str());
}

// The listed entry of the typed name: the one of that exact name, else the one name that
// matches it regardless of letter case (paths are resolved so); -1 when none or several.
static int typed_entry(const dialog_view& v, const string& typed)
{
	int found = -1, similar = 0;
	for (int i = 0; i < v.count; i++) {
		if (g_file[i] == typed) return i;
		if (strcasecmp(g_file[i].c_str(), typed.c_str()) == 0) found = i, similar++;
	}
	return similar == 1 ? found : -1;
}

// 1 when the path fits the 500-character path fields; else its notice, which gives the dialog
// back for another choice (a notice that went back to the main window would close it).
static int path_fits(const dialog_view& v, const string& path)
{
	return checklen(path.c_str(), 1, v.window) < 500;
}

// Goes into a folder and lists it. A folder whose path does not fit the 500-character paths
// of the files that name it is told and not entered: the listing stays as it was.
static void enter_folder(dialog_view* v, const string& folder)
{
	if (!path_fits(*v, folder)) return;
	wrk_path = folder;
	list_folder(v);
}

// The name in the name box: typed (save), or the selected entry's name until the user types
// one (open). The box shows the end of a name too long for it, where the caret is.
static void draw_name_box(const dialog_view& v)
{
	const int most = v.window == 999 ? 30 : OPEN_NAME_MAX;
	BTN_entry_limit(most);  // the keys past the most the name takes type nothing
	if ((int)strlen(g_cs_input) > most) g_cs_input[most] = 0;
	const string shown = str_fit(g_cs_input, io_dx - 16.0f, 1);
	OGL_string(38, 25.0f, 49.0f, shown, 9999.0f, 100);
	if (v.window == 999 || v.typed) BTN_draw_caret(38, 25.0f + str_dx(shown), 49.0f);
}

// The recorder comment (kind 20) or the trail of folders above the listed one.
static void draw_folder_info(const dialog_view& v)
{
	if (v.kind == 20) {
		string sel = v.count > 0 ? g_path[v.selection] : string();
		if (sel != fdr_path) {
			fdr_path = sel;
			comment = opensave_fdr_comment(sel);
		}
		if (!comment.empty()) OGL_string(40, 30.0f, 405.0f, comment, io_dx, 100);
		return;
	}
	// The trail stays inside its frame (x 20 to 300, y 300 to 420): each name is cut to the
	// frame's right side, and a trail deeper than the frame's eleven rows shows its last ten
	// below a row of dots.
	std::vector<string> names, paths;
	folder_trail(&names, &paths);
	const size_t rows = 11;
	size_t first = 0;
	if (names.size() > rows) {
		first = names.size() - (rows - 1);
		OGL_string(40, 30.0f, 405.0f, "...", 9999.0f, 100);
	}
	for (size_t i = first; i < names.size(); i++) {
		float lv = (float)(i - first + 1 + (first ? 1 : 0));
		string shown = names[i];
		for (char& c : shown)
			if (c == '-') c = ' ';
		const float x = 20.0f + 10.0f * lv;
		OGL_string(40, x, 415.0f - 10.0f * lv, str_fit(shown, 20.0f + io_dx - 4.0f - x), 9999.0f, 100);
	}
}

// The folder menu; 1 when the user chose a folder from it (the folder is then listed).
static int folder_menu_step(dialog_view* v)
{
	std::vector<string> paths;
	string text = folder_menu(v->kind, v->count, &paths);
	int n = (int)paths.size();
	if (level < 0 || level >= n) level = 0;
	for (int i = 0; i < n; i++)
		if (paths[i] == wrk_path) level = i;
	if (!BTN_textlist(mnw.win_dx * 0.5f, 438.0f, &level, text, "")) return 0;
	if (level < 0 || level >= n) return 0;
	enter_folder(v, paths[level]);
	return 1;
}

// The entries under the pointer; 1 when one was picked. A press that completes a double-click
// whose first press entered a folder lands on that folder's listing, where another entry now
// lies under the pointer: it belongs to the first press, picks nothing and moves nothing.
static int pick_entry(dialog_view* v, int* entered_on_press)
{
	int scroll = v->scroll, selection = v->selection;
	int picked = BTN_big_name_list(v->window, 20, 180, &v->scroll, &v->selection, 0, v->count - 1,
	                               g_cs_input);
	if (!mnw.mouse_clicked) return picked;
	int second_press = *entered_on_press && mnw.mouse_double_clicked;
	*entered_on_press = 0;
	if (!second_press) return picked;
	v->scroll = scroll, v->selection = selection;
	return 0;
}

// The ending a program puts on a typed name of the kind that lacks it before it saves (so
// "wing" is saved as "wing.afl"); empty for the kinds saved under the name as typed.
static const char* added_ending(int kind)
{
	switch (kind) {
	case 2: return ".afl";
	case 4: return ".acf";
	case 8: return ".txt";  // logbooks
	default: return "";
	}
}

// The name in the folder that a save of the typed name replaces, or "" when it replaces none:
// the typed name, with the kind's ending when it has none, that names a file (paths are
// resolved regardless of case, as the save resolves them). A folder or anything else that is
// not a file is no file to replace: the save refuses it with its own notice.
static string replaced_name(const string& typed, int kind)
{
	string name = typed;
	const string ending = added_ending(kind);
	if (!ending.empty()) {
		const size_t n = ending.size();
		if (name.size() < n || strcasecmp(name.c_str() + name.size() - n, ending.c_str()) != 0) name += ending;
	}
	const string found = SYS_ResolvePath(wrk_path + name);
	if (SYS_PathKind(found) != 1) return "";
	const size_t cut = found.find_last_of('/');
	return cut == string::npos ? found : found.substr(cut + 1);
}

// 1 when the typed name may be saved: no file has it, or the user lets it be replaced.
static int may_replace(const dialog_view& v, const string& typed)
{
	const string existing = replaced_name(typed, v.kind);
	if (existing.empty()) return 1;
	return MACIBM_replace_question(existing, v.window);
}

static int finish(int remembered, const char* reason, int result)
{
	MACIBM_startwind(remembered, reason);
	return result;
}

int dialog_opensave(int window, int kind, string* name, string* path)
{
	int remembered = mnw.top_win;
	choose_working_folder(kind);
	dialog_view v{window, kind, 0, 0, 0, 0, string()};
	list_folder(&v);
	MACIBM_startwind(window, "from opensave");
	C_to_C(name->c_str(), g_cs_input);
	v.shown = g_cs_input;
	// A Return that chose what opened the dialog (a file of the dialog before) is not the
	// dialog's: it would open the row in the middle before the user sees the list.
	return_hit = 0;
	int entered_on_press = 0;  // the last press entered a folder

	while (mnw.top_win == window && !g_done) {
		DLG_frame_hook(window);
		OGL_plot_background();
		BTN_fillwin(1, 19);
		int picked = pick_entry(&v, &entered_on_press);
		follow_selection(&v);
		BTN_frame2(15, 20, 300, io_dx, 120, "");
		BTN_frame1(9, io_cx, 52, io_dx, 0);
		draw_name_box(v);
		draw_folder_info(v);
		if (!folder_menu_step(&v)) {
			// An empty name is no file name: Return waits for one.
			// A name whose path does not fit is told, and the dialog stays for another.
			// A name the folder already holds is replaced only when the user says so: Cancel
			// gives the dialog back for another name, the file untouched.
			if (window == 999 && return_hit && g_cs_input[0] && path_fits(v, wrk_path + g_cs_input) &&
			    may_replace(v, g_cs_input)) {
				*name = g_cs_input;
				*path = wrk_path + g_cs_input;
				return finish(remembered, "from opensave win_save return_hit", 1);
			}
			int chosen = picked || (return_hit && window != 999);
			int e = v.selection;
			// Return on a typed name opens that name; a name the folder does not list is told,
			// and the dialog stays for another.
			if (chosen && !picked && v.typed) {
				e = typed_entry(v, g_cs_input);
				if (e < 0) {
					chosen = 0;
					if (g_cs_input[0])
						MACIBM_alert(window, "There is no file of that name in this folder:", g_cs_input,
						             "Type the name of a file the list shows, or pick one in the list.", "",
						             16);
				}
			}
			if (chosen && v.count > 0) {
				if (g_file_type[e] == 1) {
					enter_folder(&v, g_path[e]);
					entered_on_press = picked && mnw.mouse_clicked;
				} else if (window == 998 && path_fits(v, g_path[e])) {
					*name = g_file[e];
					*path = g_path[e];
					return finish(remembered, "from opensave win_open return_hit", 1);
				}
			}
		}
		if (BTN_action(45, 28, 0, 0, stl.text[606]))
			return finish(remembered, "from opensave Cancel", 0);
		MACIBM_event_proc();
	}
	return 0;
}

int dialog_opensave(int window, int kind, char* name, char* path)
{
	string n = name, p = path;
	if (!dialog_opensave(window, kind, &n, &p)) return 0;
	// A file whose name or path does not fit the 500-character fields is told and not taken
	// (the dialog tells it and stays; this keeps the fields whatever): the caller keeps what
	// it had, as after Cancel.
	if (checklen(n.c_str(), 1) >= 500 || checklen(p.c_str(), 1) >= 500) return 0;
	C_to_C(n.c_str(), name);
	C_to_C(p.c_str(), path);
	return 1;
}
