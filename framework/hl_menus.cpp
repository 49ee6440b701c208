// Menu files and the layout of the menu tables.
#include "framework/hl_menus.h"
#include "platform/sys_files.h"

#include <cstring>

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_types.h"

float (*MENU_text_width)(const string& text) = nullptr;

static float title_x = 10.0f;  // x of the next title in the menu bar

static int in_table(int menu, int item)
{
	return menu >= 0 && menu < MENU_MAX && item >= 0 && item < ITEM_MAX;
}

const string& MENU_item_name(int menu, int item)
{
	static const string none;
	if (!in_table(menu, item)) return none;
	const std::vector<string>& names = stl.item_name[menu];
	return (size_t)item < names.size() ? names[(size_t)item] : none;
}

void MENU_set_item_name(int menu, int item, const string& name)
{
	if (!in_table(menu, item)) return;
	std::vector<string>& names = stl.item_name[menu];
	if ((size_t)item >= names.size()) {
		if (name.empty()) return;  // past the last name every slot is free already
		names.resize((size_t)item + 1);
	}
	names[(size_t)item] = name;
}

void MENU_clear_item_names(int menu)
{
	// The list keeps its room: a menu emptied is mostly filled again (the pop-up list every
	// frame it is open, the local airports on every region load).
	if (menu >= 0 && menu < MENU_MAX) stl.item_name[menu].clear();
}

static const char* lang_folders[7] = {"english:", "french:", "german:", "italian:",
                                      "spanish:", "korean:", "portugese:"};

const char* MNW_lang_folder(int lang)
{
	return (lang >= 0 && lang < 7) ? lang_folders[lang] : lang_folders[0];
}

string MENU_lang_path(const string& base, int lang, const string& file_name)
{
	// A language shipped without this file falls back to the English one, so that choosing
	// such a language in the chooser still gives a working program.
	string path = base + MNW_lang_folder(lang) + file_name;
	if (lang > 0 && !SYS_PathKind(SYS_ResolvePath(path))) path = base + lang_folders[0] + file_name;
	return path;
}

int MENU_token_value(const string& token)
{
	if (token.empty() || token.size() > 9) return -1;
	int v = 0;
	for (char c : token) {
		int d;
		if (c >= '0' && c <= '9') d = c - '0';
		else if (c == '+') d = 1;
		else if (c == '-') d = -1;
		else return -1;
		v = v * 10 + d;
	}
	return v;
}

static int korean_digit(char c)
{
	if (c >= '0' && c <= '9') return c - '0';
	if (c == '+') return 1;
	if (c == '-') return -1;
	return 0;
}

string MENU_korean_text(const string& digits)
{
	string out;
	size_t i = 0;
	while (i < digits.size()) {
		if (digits[i] == ' ') {
			i++;
			continue;
		}
		int n = 0;
		int count = 0;
		while (i < digits.size() && digits[i] != ' ' && count < 3) {
			n = n * 10 + korean_digit(digits[i]);
			i++;
			count++;
		}
		if (n >= 0) {
			out += (char)(n / 127 + 1);
			out += (char)(n % 127 + 1);
		}
	}
	return out;
}

// Korean menu texts are digit groups, except empty names and separators.
static string menu_text(const string& s)
{
	if (mnw.lang != 5 || s.empty() || s[0] == '-' || s[0] == '=') return s;
	return MENU_korean_text(s);
}

static float title_width(const string& title)
{
	if (mnw.lang == 5) return (float)((int)title.size() / 2 * 16);
	if (MENU_text_width) return MENU_text_width(title);
	return 7.0f * (float)title.size();
}

void MACIBM_create_menu(int menu, int parent_code, string title)
{
	if (menu < 0 || menu >= MENU_MAX) {
		__MACIBM_alert(0, "Menu index out of range in create_menu!", "", "", title, 17, "hl_menus", 1);
		return;
	}
	if (parent_code == 0) parent_code = -1;
	if (parent_code > 0 && parent_code / ITEM_MAX >= MENU_MAX) {
		__MACIBM_alert(0, "Parent menu out of range in create_menu!", "", "", title, 17, "hl_menus", 2);
		return;
	}
	if (title.size() >= 40) title.resize(40);
	stl.menu_name[menu] = title;

	if (parent_code < 0) {
		mnw.menu_prnt[menu] = -1;
		if (menu == 0) title_x = 10.0f;
		float w = title_width(title);
		mnw.menux1[menu] = title_x;
		mnw.menux2[menu] = title_x + w + 20.0f;
		mnw.menuy1[menu] = mnw.y_off + 750.0f;
		mnw.menuy2[menu] = mnw.y_off + 768.0f;
		title_x = mnw.menux2[menu];
	} else {
		int pm = parent_code / ITEM_MAX;
		int pi = parent_code % ITEM_MAX;
		mnw.menu_prnt[menu] = pm;
		mnw.menux1[menu] = mnw.itemx1[pm][pi];
		mnw.menuy1[menu] = mnw.itemy1[pm][pi];
		mnw.menux2[menu] = mnw.itemx2[pm][pi];
		mnw.menuy2[menu] = mnw.itemy2[pm][pi];
	}
}

// Lays out every named item of the menu: rows top-down from the title (or level with the
// parent item), a new column every 60 items, then moved to stay on the screen.
static void layout_menu(int menu, float h, float c)
{
	// Items past the last name are free: the loops end there.
	const std::vector<string>& names = stl.item_name[menu];
	const int named = (int)names.size();
	float w = 0.0f;
	for (int j = 0; j < named; j++)
		if (!names[j].empty()) {
			float wj = (float)names[j].size() * c + 25.0f;
			if (wj > w) w = wj;
		}

	float* x1 = mnw.itemx1[menu];
	float* y1 = mnw.itemy1[menu];
	float* x2 = mnw.itemx2[menu];
	float* y2 = mnw.itemy2[menu];
	for (int j = 0; j < named; j++) {
		if (names[j].empty()) continue;
		float step = h;
		if (names[j][0] == '-') step = 2.0f;
		if (names[j][0] == '=') step = 0.0f;
		if (j == 0) {
			if (mnw.menu_prnt[menu] < 0) {
				y1[0] = mnw.menuy1[menu] - h;
				y2[0] = mnw.menuy1[menu];
			} else {
				y1[0] = mnw.menuy1[menu];
				y2[0] = mnw.menuy2[menu];
			}
			x1[0] = mnw.menux1[menu];
			x2[0] = mnw.menux1[menu] + w;
			continue;
		}
		y2[j] = y1[j - 1];
		y1[j] = y2[j] - step;
		x1[j] = x1[j - 1];
		x2[j] = x2[j - 1];
		if (j % 60 == 0) {
			x1[j] += w;
			x2[j] += w;
			y2[j] = y2[0];
			y1[j] = y1[0];
		}
	}

	float dx = 0.0f, dy = 0.0f;
	for (int j = 0; j < named; j++) {
		if (names[j].empty()) continue;
		if (x2[j] + 5.0f - 1024.0f > dx) dx = x2[j] + 5.0f - 1024.0f;
		if (5.0f - y1[j] > dy) dy = 5.0f - y1[j];
	}
	if (dx == 0.0f && dy == 0.0f) return;
	for (int j = 0; j < named; j++) {
		if (names[j].empty()) continue;
		x1[j] -= dx;
		x2[j] -= dx;
		y1[j] += dy;
		y2[j] += dy;
	}
}

void MACIBM_append_menu(int menu, int item, int code, string name, int plain)
{
	if (menu < 0 || menu >= MENU_MAX) {
		__MACIBM_alert(0, "Menu index out of range in append_menu!", "", "", name, 17, "hl_menus", 3);
		return;
	}
	if (item < 0 || item >= ITEM_MAX) {
		__MACIBM_alert(0, "Item index out of range in append_menu!", "", "", name, 17, "hl_menus", 4);
		return;
	}
	if (name.size() >= 40) {
		__MACIBM_alert(0, "Menu name too long in append_menu!", "", "", name, 17, "hl_menus", 5);
		return;
	}
	MENU_set_item_name(menu, item, name);
	mnw.item_code[menu][item] = code;
	int korean = mnw.lang == 5 && plain == 0;
	mnw.is_korean[menu][item] = korean;
	layout_menu(menu, korean ? 14.0f : 12.0f, korean ? 14.0f : 7.0f);
}

// Splits a menu line into its number token and the text after the blanks that follow it.
static void split_line(const char* line, int* number, string* text)
{
	const char* blank = strchr(line, ' ');
	if (!blank) {
		*number = MENU_token_value(line);
		text->clear();
		return;
	}
	*number = MENU_token_value(string(line, (size_t)(blank - line)));
	while (*blank == ' ') blank++;
	*text = blank;
}

static void reset_menus()
{
	for (int m = 0; m < MENU_MAX; m++) {
		mnw.menu_prnt[m] = -1;
		mnw.menux1[m] = mnw.menuy1[m] = mnw.menux2[m] = mnw.menuy2[m] = -9999.0f;
		for (int j = 0; j < ITEM_MAX; j++)
			mnw.itemx1[m][j] = mnw.itemy1[m][j] = mnw.itemx2[m][j] = mnw.itemy2[m][j] = -9999.0f;
	}
}

void MACIBM_read_menus(string file_name)
{
	reset_menus();
	string path = MENU_lang_path(men_path, mnw.lang, file_name);
	if (!inf_open(path, 0, 1, 1)) {
		__MACIBM_alert(0, "Cannot open file!", path, "Trash this copy and re-install Volarin.", "", 17,
		               "hl_menus", 6);
		return;
	}
	// inf_open has read the whole version line; the menu blocks follow.
	char line[500];
	for (int m = 0; m < MENU_MAX; m++) {
		str_scan(line, 500, 0);
		if (!line[0]) break;
		int number;
		string text;
		split_line(line, &number, &text);
		MACIBM_create_menu(m, number, menu_text(text));
		for (int j = 0;; j++) {
			str_scan(line, 500, 0);
			if (!line[0]) break;
			split_line(line, &number, &text);
			MACIBM_append_menu(m, j, number, menu_text(text), 0);
			if (j >= ITEM_MAX) break;  // only reached when a test hook lets the alert return
		}
	}
	inf[inf_use].close();
	inf[inf_use].clear();
}
