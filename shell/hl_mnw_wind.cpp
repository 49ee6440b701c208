// Window switching and language texts: the one place where the open window changes, the
// loader of the current language's menus and 1200 interface texts, and the alert window (996)
// that waits by running frames.
#include <cmath>
#include <string>
#include <vector>

#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_menus.h"
#include "shell/hl_shell.h"
#include "framework/io_prf.h"
#include "framework/io_utils.h"
#include "framework/hl_landuse.h"
#include "framework/hl_menus.h"
#include "graphics/HL_BITMAP.h"
#include "graphics/HL_DISPLAY.h"
#include "graphics/HL_GLCAPS.h"
#include "graphics/HL_MOVIE.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GRAPH.h"
#include "platform/sys_files.h"

// ---------------------------------------------------------------- window table

struct win_row {
	int id;
	int title;  // interface text, -1 and -3 a fixed title, -2 the chosen airport
	int dx, dy; // 0: the display size
};

static const win_row sim_rows[] = {
    {2, 351, 631, 328},   {3, 353, 1024, 762},  {4, 358, 1002, 766},  {5, 357, 572, 268},
    {6, 359, 1024, 650},  {7, 360, 1009, 756},  {8, 363, 810, 410},   {9, 362, 977, 766},
    {10, 352, 620, 306},  {11, 355, 840, 766},  {12, 356, 700, 500},  {13, -1, 1020, 750},
    {14, 354, 1024, 768}, {15, 361, 374, 452},  {16, 364, 1024, 768}, {17, 365, 1020, 760},
    {18, 366, 1020, 750}, {19, 364, 1024, 768}, {20, 368, 831, 636},  {21, 371, 835, 674},
    {22, -3, 0, 0},       {23, -2, 1024, 768},  {24, 369, 590, 356}};

static const win_row craft_rows[] = {
    {600, 350, 1024, 740}, {601, 383, 1020, 766}, {602, 351, 0, 0},      {604, 353, 1024, 768},
    {605, 352, 417, 466},  {607, 355, 1020, 724}, {608, 386, 1020, 724}, {609, 362, 1020, 724},
    {611, 364, 1024, 768}, {612, 500, 1024, 768}, {613, 365, 1024, 768}, {614, 374, 1024, 768},
    {908, 588, 1024, 768}, {616, 375, 990, 742},  {618, 376, 1020, 764}, {620, 378, 1006, 660},
    {900, 379, 1024, 722}, {903, 380, 1024, 764}, {902, 381, 1014, 750}, {905, 382, 1020, 740},
    {907, 462, 1020, 674}};

static const win_row dialog_rows[] = {
    {996, 600, 400, 220}, {997, 601, 300, 166}, {998, 601, 341, 484}, {999, 601, 341, 484}};

static const win_row* find_row(const win_row* rows, int n, int id)
{
	for (int i = 0; i < n; i++)
		if (rows[i].id == id) return &rows[i];
	return nullptr;
}

static const win_row* window_row(int id)
{
	const win_row* r = find_row(dialog_rows, 4, id);
	if (r) return r;
	if (app_kind == APP_VOLARIN) return find_row(sim_rows, sizeof(sim_rows) / sizeof(sim_rows[0]), id);
	if (app_kind == APP_CRAFTFORGE)
		return find_row(craft_rows, sizeof(craft_rows) / sizeof(craft_rows[0]), id);
	return nullptr;
}

static std::string airport_title()
{
	int i = msc.plt_apt_wrl;
	if (i < 0 || i >= (int)vec_apt.size()) return stl.win_name;
	const vec_apt_struct& a = vec_apt[i];
	long feet = std::lround((double)a.h * con.mtrstoft);
	return a.apt_name + " (" + a.apt_id + ")" + " elev " + std::to_string(feet) + " ft.";
}

static void set_title_and_size(int window)
{
	mnw.win_dx = (float)mnw.x_res_now;
	mnw.win_dy = (float)mnw.y_res_now;
	const win_row* r = window_row(window);
	// With every window closed no title is left behind: a program's own screen would show
	// the title of the last dialog or alert.
	if (!r && window == 0) stl.win_name.clear();
	if (!r) return;
	if (r->title >= 0 && r->title < STL_TEXT_MAX) stl.win_name = stl.text[r->title];
	else if (r->title == -1) stl.win_name = "Flight Data Recorder";
	else if (r->title == -2) stl.win_name = airport_title();
	else if (r->title == -3) stl.win_name = "Planet Environment";  // as its menu item reads
	if (r->dx > 0) {
		mnw.win_dx = (float)r->dx;
		mnw.win_dy = (float)r->dy;
	}
}

// ---------------------------------------------------------------- closing actions


static void closing_actions(int prev, int window, const std::string& reason)
{
	if (window == 13) pat.got_file = 0;
	if (window == 14 && stg.joyW_tab == 1)
		for (int i = 0; i < 9; i++) {
			mnw.PFC_thro_min[i] = 9999.9f;
			mnw.PFC_thro_max[i] = -9999.9f;
		}
	if (prev == 14)
		for (int a = 0; a < 24; a++)
			if (mnw.joy_AXIS_use[a] == 3) stg.auto_coord_helos = 0;
	if (shell_svc.window_closing) shell_svc.window_closing(prev, window, reason);
}

// ---------------------------------------------------------------- the switch

static void fill_background()
{
	int r = (int)(col_rgb[28][0] * 255.0f), g = (int)(col_rgb[28][1] * 255.0f),
	    b = (int)(col_rgb[28][2] * 255.0f);
	if (!scratch_array) return;
	for (int i = 0; i < 1024 * 1024; i++) {
		scratch_array[4 * i + 0] = (unsigned char)r;
		scratch_array[4 * i + 1] = (unsigned char)g;
		scratch_array[4 * i + 2] = (unsigned char)b;
		scratch_array[4 * i + 3] = 255;
	}
}

void MACIBM_startwind(int window, std::string reason)
{
	int sim = app_kind == APP_VOLARIN;
	int prev = mnw.top_win;
	plot_init_lights = 1;
	if (g_OGL_inited) OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
	if (sim) {
		if (shell_svc.sound_start_stop) shell_svc.sound_start_stop(window == 0 ? 1 : 0);
		if (window != 996) closing_actions(prev, window, reason);
	}
	set_title_and_size(window);
	mnw.entry_field = -1;
	BTN_forget_ended_entry();  // a field of the window left keeps nothing for the next one
	mnw.menu_up = -1;
	mnw.top_win = window;

	mnw.win_x = (float)intround((1024.0f - mnw.win_dx) * 0.5f);
	mnw.win_y = (float)intround((768.0f - mnw.win_dy) * 0.5f);
	if (sim && mnw.win_x <= 0.0f) mnw.win_x = 0.0f;
	if (mnw.win_y <= 0.0f) mnw.win_y = 0.0f;
	// A companion program's window of the display's size is the part of the interface the
	// screen shows, whole units inside its edges: at 1280 x 1024 that is 1024 x 819 units, at
	// 1600 x 900 it runs from -170 to 1194. Counted in pixels it would stand off the screen.
	const win_row* r = window_row(window);
	if (!sim && (!r || r->dx <= 0)) {
		// A hundredth of a unit's leeway keeps an edge the division leaves a hair short whole.
		mnw.win_x = std::ceil(mnw.x1_pix - 0.01f);
		mnw.win_y = std::ceil(mnw.y1_pix - 0.01f);
		mnw.win_dx = std::floor(mnw.x2_pix + 0.01f) - mnw.win_x;
		mnw.win_dy = std::floor(mnw.y2_pix + 0.01f) - mnw.win_y;
	}

	mnw.now_dragging = 0;
	mnw.mouse_clicked = 0;
	mnw.mouse_wheel = 0;
	mnw.mouse_is_joy = 0;
	mnw.menux1[MENU_POPUP] = mnw.menuy1[MENU_POPUP] = -1.0f;
	mnw.menux2[MENU_POPUP] = mnw.menuy2[MENU_POPUP] = -1.0f;

	if (mnw.top_win != 0 || !sim) fill_background();
	if (mnw.top_win == -1) OGL_texbmp(-102, 0, -107, "intro.bmp");
	if (g_OGL_inited) MACIBM_update_back_texes();
}

// ---------------------------------------------------------------- language texts

int MNW_read_lang_texts(const string& path, std::string* texts)
{
	if (!inf_open(path, 0, 1, 1)) {
		inf[inf_use].close();
		MACIBM_alert(0, "Could not open text file!", path, "", "", 17);
		return 0;
	}
	for (;;) {
		int index = int_scan(path);  // a file without its closing index ends in the scanning error
		if (inf[inf_use].fail()) break;  // only when the scanning error lets the caller go on
		if (index < 0) break;
		if (index >= STL_TEXT_MAX) {
			inf[inf_use].close();
			MACIBM_alert(0, "Too many text strings!", "", "", path, 17);
			return 0;
		}
		str_scan(C_s, 500, 0);
		texts[index] = C_s;
	}
	int ok = !inf[inf_use].fail();
	inf[inf_use].close();
	inf[inf_use].clear();
	return ok;
}

const char* MNW_program_text_name()
{
	switch (app_kind) {
	case APP_CRAFTFORGE: return "Craftforge.txt";
	case APP_TERRAFORGE: return "Terraforge.txt";
	case APP_PREPDESK: return "Prepdesk.txt";
	case APP_WINGSHAPER: return "Wingshaper.txt";
	default: return "Volarin.txt";
	}
}

static void read_texts(const std::string& path)
{
	MNW_read_lang_texts(path, stl.text);
	int lowest = 9999;
	for (int i = 0; i < STL_TEXT_MAX; i++)
		if (stl.text[i].empty()) {
			lowest = i;
			break;
		}
	xer << path << " lowest free text index=" << lowest << "\n\n";
	xer.flush();
}

void MACIBM_setupforlang(int reload)
{
	int sim = app_kind == APP_VOLARIN;
	if (sim && reload && shell_svc.language_reload) shell_svc.language_reload(0);
	// A language shipped without its menus runs in English throughout: English menus read as
	// another language's (the Korean glyph lists above all) would be unreadable.
	string own_menus = men_path + MNW_lang_folder(mnw.lang) + MNW_program_text_name();
	if (mnw.lang > 0 && !SYS_PathKind(SYS_ResolvePath(own_menus))) mnw.lang = 0;
	if (mnw.lang == 5) {
		std::string p = men_path + "Korean:menu_text.bmp";
		OGL_texbmp(-100, 469, -109, p);
	}
	MACIBM_read_menus(MNW_program_text_name());
	read_texts(MENU_lang_path(txt_path, mnw.lang, MNW_program_text_name()));
	if (sim && reload && shell_svc.language_reload) shell_svc.language_reload(1);
}

// ---------------------------------------------------------------- the alert window

static const char* lang_labels[7] = {"|English", "|French", "|German",    "|Italian",
                                     "|Spanish", "|Korean", "|Portuguese"};

// An alert line broken into the rows of its box: at blanks where it can, inside a word (a long
// path) where a word alone is wider than the box. A line has four rows, the 40 units to the
// next line; a longer one ends its fourth row with "..." (the whole text is in the log).
static std::vector<std::string> alert_rows(const std::string& line, float width)
{
	std::vector<std::string> rows;
	size_t at = 0;
	while (at < line.size() && rows.size() < 4) {
		size_t end = at;
		while (end < line.size() && str_dx(line.substr(at, end + 1 - at)) <= width) end++;
		if (end == at) end = at + 1;  // one glyph wider than the box: it still takes a row
		if (end < line.size()) {
			const size_t blank = line.rfind(' ', end);
			if (blank != std::string::npos && blank > at) end = blank + 1;
		}
		rows.push_back(line.substr(at, end - at));
		at = end;
	}
	if (at < line.size() && !rows.empty()) {
		std::string& last = rows.back();
		while (!last.empty() && str_dx(last + "...") > width) last.pop_back();
		last += "...";
	}
	return rows;
}

// Draws one frame of the alert; returns 1 when it was accepted in this frame.
static int draw_alert(const std::string* lines, int kind)
{
	OGL_plot_background();
	BTN_fillwin(1, 19);
	std::string label;
	if (kind == 13) {
		for (int i = 0; i < 7; i++)
			BTN_is_int(mnw.win_dx / 2 - 25, 180.0f - 20.0f * i, &mnw.lang, i, lang_labels[i]);
		stl.win_name = "Language:";
		label = "Accept";
	} else {
		static const float ys[4] = {185, 145, 105, 65};
		for (int i = 0; i < 4; i++) {
			const std::vector<std::string> rows = alert_rows(lines[i], mnw.win_dx - 20.0f);
			for (size_t k = 0; k < rows.size(); k++) OGL_string(37, 10, ys[i] - 10.0f * (float)k, rows[k], 9999.0f, 100);
		}
		label = stl.text[602];
	}
	int clicked = BTN_action(mnw.win_dx / 2, 18, 0, 1, label);
	return clicked || return_hit;
}

// An alert accepted from outside the screen, written to the log so that it is not lost.
static void log_unseen_alert(const std::string* lines, const std::string& by)
{
	xer << "An alert was taken as accepted by " << by << ", perhaps unseen: " << lines[0];
	for (int i = 1; i < 4; i++)
		if (!lines[i].empty()) xer << " / " << lines[i];
	xer << "\n";
	xer.flush();
}

int MACIBM_alert_window(int return_window, const std::string& l1, const std::string& l2,
                        const std::string& l3, const std::string& l4, int kind)
{
	const std::string lines[4] = {l1, l2, l3, l4};
	float mx = mnw.mx, my = mnw.my;
	// A Return that confirmed what came before the alert (a file name typed into the save
	// dialog) must not also close the alert before it is ever drawn.
	return_hit = 0;
	ALERT_take_accept_request(nullptr);
	MACIBM_startwind(996, "from alert open");
	int accepted = 0;
	while (mnw.top_win == 996) {
		// A request to close the program while the alert waits is taken as accepting it, so
		// that the program can end; so is a command from a network peer, which the link
		// handles once the alert is gone (a peer's menu command never accepts an alert that
		// ends the program: only a person or a quit may). The alert then goes to the log, unseen.
		std::string by;
		int requested = ALERT_take_accept_request(&by, kind == 17);
		if (requested) log_unseen_alert(lines, by);
		const int clicked = draw_alert(lines, kind);
		if (clicked || g_done || requested) {
			// An alert met while the program ends (a preferences save at quit that fails) is
			// taken as accepted at once, before anyone can read it: the log keeps it.
			if (!clicked && !requested) log_unseen_alert(lines, "the program's end");
			accepted = 1;
			return_hit = 0;
			if (kind == 17) break;
			MACIBM_startwind(return_window, "from alert close");
			mnw.mx = mx;
			mnw.my = my;
		}
		if (mnw.top_win == 996) MACIBM_event_proc();
	}
	return accepted;
}

void MNW_credit_lines(std::string* l1, std::string* l2, std::string* l3, std::string* l4)
{
	static const char* names[5] = {"Volarin", "Craftforge", "Terraforge", "Prepdesk", "Wingshaper"};
	int k = (app_kind >= 0 && app_kind < 5) ? app_kind : 0;
	*l1 = std::string(names[k]) + " 7.61, part of the Corvane flight simulation suite.";
	*l2 = "Questions and reports: see the Instructions folder of your installation.";
	*l3 = "Scenery, airport and navigation data: generated for this installation.";
	*l4 = "Interface art, instruments and sounds: made for this installation.";
}
