// The logbook window (window 20). The logbook is only ever written whole or into a new file, so
// both buttons save the open logbook first: no entry gained in this run is lost by a switch.
#include "control/LOGBOOK_WIN.h"

#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>

#include "control/LOGBOOK.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"
#include "framework/io_utils.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"
#include "shell/hl_shell.h"

int LOGBOOK_center_index = 0;

static int run_dialog(int window, int kind, std::string* name, std::string* path)
{
	return dialog_opensave(window, kind, name, path);
}
int (*LOGBOOK_dialog)(int, int, std::string*, std::string*) = run_dialog;

static void name_notice(const std::string& path, const char* why)
{
	MACIBM_alert(LOGBOOK_alert_window(), "This logbook cannot be used:", path, why, "The logbook stays as it was.", 16);
}

std::string LOGBOOK_name_of(const std::string& path)
{
	std::string folder = SYS_ResolvePath(log_path);
	if (!folder.empty() && folder.back() != '/') folder += '/';
	std::string sys = SYS_ResolvePath(path);
	if (sys.compare(0, folder.size(), folder) != 0 || sys.size() == folder.size()) {
		name_notice(path, "A logbook must lie in the logbook folder.");
		return "";
	}
	std::string name = sys.substr(folder.size()), part;
	for (char& c : name)
		if (c == '/') c = ':';
	for (size_t i = 0; i <= name.size(); i++) {
		if (i < name.size() && name[i] != ':') {
			part += name[i];
			continue;
		}
		if (part.empty() || part == "." || part == "..") {
			name_notice(path, "A logbook must lie in the logbook folder.");
			return "";
		}
		part.clear();
	}
	if (name.size() > 39) {
		name_notice(path, "A logbook name (with its folders in the logbook folder) may have at most 39 characters.");
		return "";
	}
	return name;
}

// The open button: the chosen logbook replaces the open one, which is saved first.
static void open_button()
{
	std::string name = msc.log_pilot, path = msc.log_pilot;
	if (!BTN_action(80, 600, 0, 1, stl.text[289])) return;
	if (!LOGBOOK_dialog(998, 8, &name, &path)) return;
	std::string chosen = LOGBOOK_name_of(path);
	if (chosen.empty()) return;
	if (!logbook_write()) return;  // told: the open logbook stays, with this run's entries
	C_to_C(chosen.c_str(), msc.log_pilot);
	logbook_read();
}

std::string LOGBOOK_new_path(const std::string& path)
{
	size_t cut = path.find_last_of(":/\\");
	std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
	std::string ext = last.size() >= 4 ? last.substr(last.size() - 4) : "";
	for (char& c : ext) c = (char)std::tolower((unsigned char)c);
	return ext == ".txt" ? path : path + ".txt";
}

// The new button: a new logbook under a name no file has yet; the open one is saved first.
static void new_button()
{
	std::string name = msc.log_pilot, path = msc.log_pilot;
	if (!BTN_action(202, 600, 0, 1, stl.text[290])) return;
	if (!LOGBOOK_dialog(999, 8, &name, &path)) return;
	path = LOGBOOK_new_path(path);
	std::string chosen = LOGBOOK_name_of(path);
	if (chosen.empty()) return;
	if (SYS_PathKind(SYS_ResolvePath(log_path + chosen)) != 0) {
		name_notice(path, "A file of this name is there already: a new logbook needs a new name.");
		return;
	}
	if (!logbook_write()) return;  // told: the open logbook stays, with this run's entries
	C_to_C(chosen.c_str(), msc.log_pilot);
	logbook_clear();
}

// The heading over the columns. Its words are set at the columns' places: spaces in a
// proportional font cannot line them up. A heading of another word count is drawn whole.
static void draw_heading(const std::string& text)
{
	static const float column_x[10] = {52, 105, 154, 358, 418, 490, 550, 610, 670, 730};
	std::vector<std::string> words;
	std::istringstream in(text);
	for (std::string w; in >> w;) words.push_back(w);
	if (words.size() != 10) {
		OGL_string(40, 52, 550, text, 9999, 100);
		return;
	}
	for (int k = 0; k < 10; k++) OGL_string(40, column_x[k], 550, words[k], 9999, 100);
}

static void draw_row(int e, float y)
{
	int date = msc.log_date[e];
	int year = date / 10000, month = date / 100 - 100 * year, day = date - 100 * month - 10000 * year;
	OGL_number(40, 52, y, (float)year, 2, 0, 101);
	OGL_string(40, 64, y, "-", 9999, 101);
	OGL_number(40, 70, y, (float)month, 2, 0, 101);
	OGL_string(40, 82, y, "-", 9999, 101);
	OGL_number(40, 88, y, (float)day, 2, 0, 101);
	OGL_string(40, 105, y, std::string(msc.log_tail[e], strnlen(msc.log_tail[e], sizeof msc.log_tail[e])), 9999, 101);
	OGL_string(40, 154, y, std::string(msc.log_acft[e], strnlen(msc.log_acft[e], sizeof msc.log_acft[e])), 9999, 101);
	OGL_string(40, 358, y, std::string(msc.log_depa[e], strnlen(msc.log_depa[e], sizeof msc.log_depa[e])), 9999, 101);
	OGL_string(40, 418, y, std::string(msc.log_dest[e], strnlen(msc.log_dest[e], sizeof msc.log_dest[e])), 9999, 101);
	OGL_number(40, 490, y, (float)msc.log_numb_land[e], 2, 0, 101);
	OGL_number(40, 550, y, msc.log_flit_time[e], 3, 1, 101);
	OGL_number(40, 610, y, msc.log_nigt_time[e], 3, 1, 101);
	OGL_number(40, 670, y, msc.log_inst_time[e], 3, 1, 101);
	OGL_number(40, 730, y, msc.log_xcnt_time[e], 3, 1, 101);
}

void manage_log()
{
	BTN_fillwin(1, 19);
	BTN_frame2(15, 10, 10, 790, 572, "");
	open_button();
	new_button();
	OGL_string(40, 20, 570, std::string(msc.log_pilot, strnlen(msc.log_pilot, sizeof msc.log_pilot)), 9999, 100);
	draw_heading(stl.text[291]);
	BTN_vert_slider(816, 20, 582, 0, msc.log_index, &LOGBOOK_center_index);

	float land = 0, flit = 0, nigt = 0, inst = 0, xcnt = 0;
	int last = msc.log_index < 4999 ? msc.log_index : 4999;
	for (int e = 0; e <= last; e++) {
		land += (float)msc.log_numb_land[e];
		flit += msc.log_flit_time[e];
		nigt += msc.log_nigt_time[e];
		inst += msc.log_inst_time[e];
		xcnt += msc.log_xcnt_time[e];
		int d = e - LOGBOOK_center_index;
		if (d >= 0 && d <= 51) draw_row(e, 540.0f - 10.0f * d);
	}
	OGL_number(40, 478, 20, land, 4, 0, 101);
	OGL_number(40, 544, 20, flit, 4, 1, 101);
	OGL_number(40, 604, 20, nigt, 4, 1, 101);
	OGL_number(40, 664, 20, inst, 4, 1, 101);
	OGL_number(40, 724, 20, xcnt, 4, 1, 101);
}
