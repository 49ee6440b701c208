// List and text widgets: the pop-up choice list (shown through the menu system's menu 1519),
// the long scrolling name list with its search, and the one-line text field that follows the
// text the key dispatch collects in g_cs_input.
#include <cmath>
#include <cstring>

#include "framework/io_utils.h"
#include "framework/hl_alert.h"
#include "framework/hl_math_fun.h"
#include "framework/hl_menus.h"
#include "framework/hl_types.h"
#include "graphics/HL_BTN.h"
#include "graphics/HL_GLREC.h"
#include "graphics/HL_GRAPH.h"

#define POPUP_ITEMS_MAX 100

static int mouse_in(float x1, float y1, float x2, float y2)
{
	return mnw.mx >= x1 && mnw.mx <= x2 && mnw.my >= y1 && mnw.my <= y2;
}

// ---------------------------------------------------------------- pop-up list

// Cuts the items text at every '-'; 0 after the fatal alert of a bad text.
static int split_items(const string& items, const string& label, string* out, int* count)
{
	if (items.find('|') != string::npos) {
		MACIBM_alert(0, "Found | char in text string!", items, "", label, 17);
		return 0;
	}
	int n = 0;
	out[0].clear();
	for (char c : items) {
		if (c != '-') {
			out[n] += c;
			continue;
		}
		if (n + 1 >= POPUP_ITEMS_MAX) {
			MACIBM_alert(0, "BTN_text_list overflow!", items, "", label, 17);
			return 0;
		}
		out[++n].clear();
	}
	*count = n + 1;
	return 1;
}

// Fills menu 1519 with the items, the selected one on the list's own line, and scrolls a list
// too long for the window by one item per frame.
static void open_popup(float x, float y, float w, int* selection, const string* item, int n)
{
	int m = MENU_POPUP;
	mnw.menu_up = m;
	mnw.menu_prnt[m] = -1;
	mnw.menux1[m] = x - w * 0.5f - 3.0f;
	mnw.menuy1[m] = y - (n - *selection) * 12.0f - 4.0f;
	mnw.menux2[m] = mnw.menux1[m] + w + 8.0f;
	mnw.menuy2[m] = mnw.menuy1[m] + (n + 1) * 12.0f + 2.0f;
	MENU_clear_item_names(m);
	float bottom = 384.0f, top = 384.0f;
	for (int j = 0; j <= n; j++) {
		mnw.itemx1[m][j] = mnw.menux1[m];
		mnw.itemx2[m][j] = mnw.menux2[m];
		mnw.itemy1[m][j] = y - (j - *selection) * 12.0f;
		mnw.itemy2[m][j] = mnw.itemy1[m][j] + 12.0f;
		mnw.item_code[m][j] = 0;
		MENU_set_item_name(m, j, item[j]);
		if (mnw.itemy1[m][j] < bottom) bottom = mnw.itemy1[m][j];
		if (mnw.itemy2[m][j] > top) top = mnw.itemy2[m][j];
	}
	if (bottom < 0.0f) (*selection)++;
	if ((float)mnw.y_res_now < top) (*selection)--;
}

int BTN_textlist(float x, float y, int* selection, string items, string label)
{
	string left, right, help;
	label0to12h(label, &left, &right, &help);
	static string item[POPUP_ITEMS_MAX];
	int count = 0;
	if (!split_items(items, label, item, &count)) return 0;
	int n = count - 1;
	*selection = intlim(*selection, 0, n);

	float w = 0.0f;
	for (int j = 0; j <= n; j++) {
		float d = (float)(int)str_dx(item[j]);
		if (d > w) w = d;
	}
	BTN_frame1(10, x + 10.0f, y + 5.0f, w + 28.0f, 43);
	const float L = 2.0f * std::floor((w + 28.0f) * 0.5f + 0.5f) + 4.0f;  // the box's length as the bar draws it
	GLR_frame_keep(GLR_FRAME_LIST, x + 10.0f - L * 0.5f, y - 8.0f, L, 26.0f, 1.0f);
	// The labels stand 2 units off the box's ends, so that a letter never touches its outline.
	BTN_util_draw_label(x + 10.0f - L * 0.5f - 2.0f, y, 0, left);
	BTN_util_draw_label(x + 10.0f + L * 0.5f + 2.0f, y, 2, right);

	int code = (int)(x + 1024.0f * y);
	int in_zone = mouse_in(x + 10.0f - w * 0.5f - 15.0f, y - 2.0f, x + 10.0f + w * 0.5f + 15.0f,
	                       y + 8.0f);
	if (mnw.mouse_clicked && code != active_popup_code && in_zone) active_popup_code = code;
	int result = 0;
	if (code == select_popup_code) {
		*selection = intlim(popup_menu_select, 0, n);
		select_popup_code = 0;
		result = 1;
	}
	if (code == active_popup_code) {
		open_popup(x, y, w, selection, item, n);
		*selection = intlim(*selection, 0, n);
		return result;
	}
	const string& shown = item[*selection];
	OGL_string(32, x - str_dx(shown) * 0.5f, y, shown, 9999.0f, 100);
	if (in_zone) stl.help_message = help;
	return result;
}

// ---------------------------------------------------------------- name list

// 1 for the list types the name list knows.
static int known_list_type(int type)
{
	return type == 993 || type == 994 || type == 995 || type == 998 || type == 999;
}

// First and second column of entry e; empty for an entry outside its table.
static void list_columns(int type, int e, string* first, string* second)
{
	first->clear();
	second->clear();
	if (e < 0) return;
	if (type == 993 && e < (int)vec_nav.size()) {
		*first = vec_nav[e].nav_name;
		*second = string(vec_nav[e].nav_id, strnlen(vec_nav[e].nav_id, sizeof vec_nav[e].nav_id));
	} else if (type == 994 && e < (int)vec_apt.size()) {
		*first = vec_apt[e].apt_name;
		*second = string(vec_apt[e].apt_id, strnlen(vec_apt[e].apt_id, sizeof vec_apt[e].apt_id));
	} else if (type != 993 && type != 994 && e < 1000) {
		*first = g_file[e];
	}
}

int BTN_file_icon_row(int kind)
{
	switch (kind) {
	case 1: return 160;
	case 4: return 48;
	case 2: return 62;
	case 17: return 76;
	case 3: return 90;
	case 6: return 104;
	case 7: return 118;
	case 9: return 132;
	case 5: return 146;
	default: return -1;
	}
}

// Byte-wise comparison of two texts in small letters, characters taken as unsigned.
static int compare_lower(const string& a, const string& b)
{
	size_t n = a.size() < b.size() ? a.size() : b.size();
	for (size_t i = 0; i < n; i++) {
		char ca = a[i], cb = b[i];
		xchr_to_lower(&ca);
		xchr_to_lower(&cb);
		if (ca != cb) return (unsigned char)ca < (unsigned char)cb ? -1 : 1;
	}
	return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A thin bar beside the text read as a letter: an "l" or an "I" after the last one.
void BTN_draw_caret(int colour, float x, float y)
{
	OGL_fillrect(colour, 0.7f * mnw.pulse_alpha, x + 1.0f, y - 2.0f, 5.0f, 10.0f);
}

// The search boxes of the navaid and airport lists: a click activates one (entry field 0 for
// the name, 1 for the identifier); typed text moves the list to the match.
static int list_search(int type, float x, float y, int* current, int hi, char* search)
{
	int result = 0;
	BTN_frame1(9, x + 116.0f, y - 128.0f, 232.0f, 0);
	BTN_frame1(9, x + 260.0f, y - 128.0f, 40.0f, 0);
	if (mnw.mouse_clicked && mouse_in(x, y - 138.0f, x + 232.0f, y - 118.0f)) {
		mnw.entry_field = 0;
		search[0] = 0;
		result = 1;
	}
	if (mnw.mouse_clicked && mouse_in(x + 240.0f, y - 138.0f, x + 280.0f, y - 118.0f)) {
		mnw.entry_field = 1;
		search[0] = 0;
		result = 1;
	}
	if (mnw.entry_field != 0 && mnw.entry_field != 1) return result;
	int by_id = mnw.entry_field == 1;
	if (by_id) {
		BTN_entry_limit(4);
		if (strlen(search) > 4) search[4] = 0;
		for (char* c = search; *c; c++) xchr_to_upper(c);
	}
	if (mnw.key_hit) {
		*current = 0;
		if (by_id) {
			get_index_from_id(search, mnw.search_type, current, 0.0f, 0.0f);
		} else {
			string first, second, s = search;
			for (;;) {
				list_columns(type, *current, &first, &second);
				if (*current >= hi || compare_lower(first, s) >= 0) break;
				(*current)++;
			}
		}
	}
	float k = by_id ? 238.0f : -2.0f;
	string s = search;
	OGL_string(38, x + k + 8.0f, y - 132.0f, s, 9999.0f, 100);
	BTN_draw_caret(38, x + k + 8.0f + str_dx(s), y - 132.0f);
	return result;
}

// The text as far as it fits the width: its characters' widths added up to the width, so
// that a long text costs no more than the part shown.
static string fit_width(const string& text, float width)
{
	float w = 0.0f;
	size_t n = 0;
	while (n < text.size() && w + (float)chr_dx(text[n]) <= width) w += (float)chr_dx(text[n++]);
	return text.substr(0, n);
}

int BTN_big_name_list(int type, float x, float y, int* current, int* hover, int lo, int hi,
                      char* search)
{
	x = (float)intround(x);
	y = (float)intround(y);
	BTN_frame2(16, x, y - 110.0f, io_dx, io_dy, "");
	if (hi < lo) return 0;
	if (!known_list_type(type)) {
		MACIBM_alert(0, "Bad big_name_list type!", "", "", "", 17);
		return 0;
	}
	if (lo < hi) BTN_vert_slider(x + io_dx + 16.0f, y - 110.0f, y + 110.0f, lo, hi, current);
	int result = 0;
	if (mouse_in(x, y - 110.0f, x + io_dx, y + 110.0f)) {
		*hover = *current - intround((mnw.my - y) / 10.0f);
		if (mnw.mouse_clicked) {
			*current = *hover;
			result = 1;
		}
	}
	int searchable = (type == 993 || type == 994) && search && app_kind != APP_CRAFTFORGE &&
	                 app_kind != APP_WINGSHAPER;
	if (searchable && list_search(type, x, y, current, hi, search)) result = 1;

	string first, second;
	for (int i = -10; i <= 10; i++) {
		int e = *current + i;
		if (e < lo || e > hi) continue;
		float ry = y - 10.0f * i;
		list_columns(type, e, &first, &second);
		// A name ends before the identifier's column (or the list's frame): a long one is cut.
		const int two = type == 993 || type == 994;
		OGL_string(38, x + 20.0f, ry - 3.0f, fit_width(first, (two ? 236.0f : io_dx - 4.0f) - 20.0f), 9999.0f, 100);
		if (two) OGL_string(38, x + 242.0f, ry - 3.0f, fit_width(second, io_dx - 246.0f), 9999.0f, 100);
		int row = (type != 993 && type != 994 && e < 1000) ? BTN_file_icon_row(g_file_type[e]) : -1;
		if (row >= 0) BTN_util_element(x + 10.0f, ry, 63, row + 6.0f, 6, 6, 43);
		if (e == *hover) OGL_fillrect(15, 0.25f, x + 18.0f, ry - 5.0f, io_dx - 22.0f, 10.0f);
	}
	OGL_framerect(38, 1.0f, x + 18.0f, y - 5.0f, io_dx - 22.0f, 11.0f);
	*current = intlim(*current, lo, hi);
	*hover = intlim(*hover, lo, hi);
	return result;
}

// ---------------------------------------------------------------- text field

static int ended_field = -1;              // the field whose entry ended this frame, -1 none
static char ended_text[sizeof g_cs_input];  // what was typed into it

void BTN_end_entry()
{
	if (mnw.entry_field >= 0) {
		ended_field = mnw.entry_field;
		std::memcpy(ended_text, g_cs_input, sizeof ended_text);
		ended_text[sizeof ended_text - 1] = 0;
	}
	mnw.entry_field = -1;
}

void BTN_forget_ended_entry()
{
	ended_field = -1;
}

// The limit of the entry being typed, with the window and field it was set for: a limit left
// by another window's field or an ended entry never holds.
static struct {
	int window, field, chars;
} entry_limit = {-9999, -9999, 0};

void BTN_entry_limit(int chars)
{
	const int most = (int)sizeof g_cs_input - 1;
	entry_limit = {mnw.top_win, mnw.entry_field, chars < 0 ? 0 : (chars > most ? most : chars)};
}

int BTN_entry_room()
{
	if (entry_limit.window == mnw.top_win && entry_limit.field == mnw.entry_field)
		return entry_limit.chars;
	return (int)sizeof g_cs_input - 1;
}

int BTN_enterstring(float x, float y, string* text, int length, int id, string label)
{
	if (length < 1) length = 1;
	if (length > 500) length = 500;
	float w = 6.0f * length;
	int live = mnw.top_win == 0;
	if (live) {
		OGL_grayrect(x - 2.0f, y - 3.0f, x + w + 2.0f, y + 8.0f, 0.5f);
	} else {
		BTN_frame1(9, x + 3.0f * length - 2.0f, y + 3.0f, w + 10.0f, 0);
		BTN_util_draw_label(x + w + 6.0f, y, 2, label);
	}
	int colour = live ? 40 : 38;
	// The field shows what its width holds: a longer text (read from a file) is cut on the screen.
	OGL_string(colour, x, y, fit_width(*text, w), 9999.0f, 100);
	if (id == ended_field && id != mnw.entry_field) {
		// The entry ended since the last frame (a confirming key or a click): the field keeps
		// the text typed up to its end, before a click on it starts the entry again.
		ended_field = -1;
		if ((int)strlen(ended_text) > length - 1) ended_text[length - 1] = 0;
		*text = ended_text;
	}
	if (mnw.mouse_clicked && mouse_in(x, y, x + w, y + 8.0f) && id != mnw.entry_field) {
		mnw.entry_field = id;
		// Editing starts with the characters the field keeps (length - 1, as typed text is cut).
		const size_t keep = (size_t)length - 1 < sizeof g_cs_input - 1 ? (size_t)length - 1 : sizeof g_cs_input - 1;
		std::memset(g_cs_input, 0, sizeof g_cs_input);
		std::memcpy(g_cs_input, text->c_str(), text->size() < keep ? text->size() : keep);
		BTN_entry_limit(length - 1);
		return 1;
	}
	if (id != mnw.entry_field && !live) return 0;
	// The field being edited shows the caret and holds the typing to what it keeps; so does the
	// chat line over the flight view, which takes the typed text without a field id. The main
	// screen's other fields follow the typed text unmarked: a caret in each read as a letter.
	const int editing = id == mnw.entry_field || (live && mnw.entry_field < 0 && mnw.typing_message);
	if (editing) {
		BTN_entry_limit(length - 1);
		BTN_draw_caret(colour, x + str_dx(fit_width(*text, w)), y);
	}
	if ((int)strlen(g_cs_input) > length - 1) g_cs_input[length - 1] = 0;
	*text = g_cs_input;
	return 0;
}

int BTN_enterstring(float x, float y, char* text, int length, int id, string label)
{
	string s = text;
	int result = BTN_enterstring(x, y, &s, length, id, label);
	C_to_C(s.c_str(), text);
	return result;
}
