// Key and mouse dispatch: virtual-key codes into the framework's key codes, characters and
// function-key commands; mouse presses into the close boxes, the menu bar and the open menu.
#include <cstring>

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
#include "platform/sys_events.h"

// ---------------------------------------------------------------- the key table

// Function keys in command order: F1 to F9, Insert (in place of F10), F11, F12.
static const unsigned int fkey_vk[12] = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75,
                                         0x76, 0x77, 0x78, 0x2D, 0x7A, 0x7B};

static int is_arrow(unsigned int vk)
{
	return vk >= 0x25 && vk <= 0x28;
}

static int positional_code(unsigned int vk, int shift)
{
	switch (vk) {
	case 0x25: return shift ? 50001 : 0x7B00;
	case 0x26: return shift ? 50000 : 0x7E00;
	case 0x27: return shift ? 50003 : 0x7C00;
	case 0x28: return shift ? 50002 : 0x7D00;
	case 0x61: return 0x5300;
	case 0x62: return 0x5400;
	case 0x63: return 0x5500;
	case 0x64: return 0x5600;
	case 0x65: return 0x5700;
	case 0x66: return 0x5800;
	case 0x68: return 0x5B00;
	case 0x09: return 0x3000;
	default: return -9999;
	}
}

static int key_character(unsigned int vk, int shift, int lang)
{
	// The numeric keypad types its own digits and signs: its key codes would otherwise read as
	// letters, and keypad 7 would work the key command bound to "g".
	static const char keypad[] = "0123456789*+ -./";
	if (vk >= 0x60 && vk <= 0x6F && keypad[vk - 0x60] != ' ') return keypad[vk - 0x60];
	int c = vk & 0xFF;
	static const unsigned char punct_vk[] = {0xBD, 0xBB, 0xDB, 0xDD, 0xBA,
	                                         0xBC, 0xBE, 0xBF, 0xC0, 0xDC};
	static const char punct_ch[] = "_+{}:<>?`\\";
	for (int i = 0; i < 10; i++)
		if (c == punct_vk[i]) c = (unsigned char)punct_ch[i];
	// The quote key has no character in the punctuation list; it types the quote marks so that
	// typed text never holds a stray byte.
	if (c == 0xDE) c = shift ? '"' : '\'';
	if (lang == 1 && vk == 0x36) c = '_';
	if (shift) {
		static const char digits[] = "0123456789";
		static const char shifted[] = ")!@#$%^&*(";
		const char* d = c ? std::strchr(digits, c) : nullptr;
		if (d) c = shifted[d - digits];
		else if (c == '`') c = '~';
		else if (c == '\\') c = '|';
	} else {
		static const char up[] = "_+{}:<>?~|";
		static const char down[] = "-=[];,./`\\";
		if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
		else {
			const char* u = c ? std::strchr(up, c) : nullptr;
			if (u) c = down[u - up];
		}
	}
	return c;
}

MNW_key MACIBM_keymap(unsigned int vk, int shift, int control, int lang)
{
	MNW_key k;
	k.fkey_cmd = -1;
	for (int i = 0; i < 12; i++)
		if (vk == fkey_vk[i]) k.fkey_cmd = 50 + i + (shift ? 12 : 0);
	k.code = positional_code(vk, shift);
	k.kind = k.code != -9999 ? 1 : (control ? 3 : 0);
	if (vk == 0x0D) k.code = 0x2400;
	if (vk == 0x08 || vk == 0x2E) k.code = 29999;
	if (vk == 0x10) k.code = -999;
	k.chr = key_character(vk, shift, lang);
	return k;
}

// ---------------------------------------------------------------- key handling

// The open and save dialogs, whose name box takes the typed text without a field id.
static int in_file_dialog()
{
	return mnw.top_win == 998 || mnw.top_win == 999;
}

// Text is being typed: into an active field, into a file dialog's name box (the logbook's new
// name among them) or into the chat line over the flight view. The last two have no field
// id, so the active field alone does not tell.
static int typing_text()
{
	return mnw.entry_field >= 0 || in_file_dialog() || mnw.typing_message;
}

// The arrows and Tab end text entry. '+', '=', '-' and '_' (the zoom and stepping keys) do so
// only where no text is being typed: there they are characters like any other, so that
// "F-16" or "a=b" is typed whole rather than cut at the sign, with the rest of the sentence
// going to the program as key commands.
static int ends_entry(const MNW_key& k, unsigned int vk)
{
	const int sign = k.chr == '+' || k.chr == '=' || k.chr == '-' || k.chr == '_';
	return (sign && !typing_text()) || is_arrow(vk) || vk == 0x09;
}

// The keys that type a character: space, digits, letters, the keypad's digits and signs and
// the punctuation keys. Every other key (End, Home, Page Up, Escape, Pause, the locks) has a
// virtual-key code whose low byte would read as a character ("#" for End) but types nothing.
static int types_character(unsigned int vk)
{
	if (vk == 0x20 || (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return 1;
	if (vk >= 0x60 && vk <= 0x6F) return vk != 0x6C;
	return (vk >= 0xBA && vk <= 0xC0) || (vk >= 0xDB && vk <= 0xDE);
}

static void collect_text(unsigned int vk, int chr)
{
	size_t n = std::strlen(g_cs_input);
	if (vk == 0x08 || vk == 0x2E) {
		if (n > 0) g_cs_input[n - 1] = 0;
		return;
	}
	if (!types_character(vk)) return;
	if (chr < 0x20 || chr > 0x7E) return;
	// A full entry takes no more characters, at once: cut only when the field is next drawn,
	// the keys after the last that fits would count when typed within one frame (Backspace
	// then removing them rather than what the field shows).
	if (n >= (size_t)BTN_entry_room()) return;
	g_cs_input[n] = (char)chr;
	g_cs_input[n + 1] = 0;
}

void MACIBM_handlekey(unsigned int key)
{
	MNW_key k = MACIBM_keymap(key, SYS_ShiftDown(), SYS_ControlDown(), mnw.lang);
	if (k.fkey_cmd >= 0) {
		APPLICATION_handlekey(4, k.fkey_cmd);
		return;
	}
	if (key == 0x0D) return_hit = 1;
	int ends = ends_entry(k, key);
	if (ends) BTN_end_entry();
	mnw.key_pressed = k.chr;
	// Return in an active text field of a window confirms the field: the entry ends and the
	// window stays open. Closing it here would hand the keys typed next (a port after an
	// address) to the program as key commands. Over the flight view (no window) Return keeps
	// its run: it chooses the ATC menu's row, the chat line's text among them.
	if (key == 0x0D && mnw.entry_field >= 0 && mnw.top_win != 0) {
		BTN_end_entry();
		return_hit = 0;  // the Return was the field's: no later key of this frame closes the window
		return;
	}
	// A name typed into a file dialog is text, never the program's key commands (a "p" in the
	// open dialog would pause the flight behind it).
	if (!in_file_dialog() && mnw.entry_field < 0)
		APPLICATION_handlekey(k.kind, k.kind == 1 ? k.code : k.chr);
	if (ends) return;
	collect_text(key, k.chr);
	if (return_hit) MACIBM_handleclick(1);
}

// ---------------------------------------------------------------- click handling

static int in_box(float x, float y, float x1, float y1, float x2, float y2)
{
	return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

static int closable_window()
{
	int w = mnw.top_win;
	return w != 0 && w != -1 && !(w >= 996 && w <= 999);
}

static int close_boxes_hit()
{
	float x = mnw.mx, y = mnw.my, dx = mnw.win_dx, dy = mnw.win_dy;
	return in_box(x, y, 0, dy - 20, 25, dy) || in_box(x, y, dx - 25, dy - 20, dx, dy);
}

static void close_window()
{
	if (g_OGL_inited) {
		BTN_zap_boxes(1);
		OGL_sbuf();  // the pressed boxes show before the window goes
	}
	int to = 0;
	if (app_kind == APP_VOLARIN && net.use_ip[17] && mnw.top_win != 19) to = 19;
	MACIBM_startwind(to, "MACIBM_handleclick, close the window");
}

// A menu title box that a press can hit: a bar menu, or a sub-menu of the open menu.
static int menu_title_hit()
{
	for (int m = 0; m < MENU_POPUP; m++) {
		int reachable = mnw.menu_prnt[m] == -1 || (mnw.menu_up >= 0 && mnw.menu_prnt[m] == mnw.menu_up);
		if (!reachable || mnw.menux2[m] <= mnw.menux1[m]) continue;
		if (!in_box(mnw.mx, mnw.my, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]))
			continue;
		mnw.menu_up = (m == mnw.menu_up) ? -1 : m;
		mnw.mouse_clicked = 0;
		return 1;
	}
	return 0;
}

static void choose_item(int m, int i)
{
	int code = mnw.item_code[m][i];
	mnw.menu_up = -1;
	mnw.mouse_clicked = 0;
	if (app_kind == APP_VOLARIN && shell_svc.plugin_menu && shell_svc.plugin_menu(code) == 0) return;
	if (m == MENU_POPUP) {
		popup_menu_select = i;
		select_popup_code = active_popup_code;
		active_popup_code = 0;
	} else {
		APPLICATION_handlemenu(code);
	}
}

static int menu_item_hit()
{
	int m = mnw.menu_up;
	if (m < 0 || m >= MENU_MAX) return 0;
	for (int i = 0; i < ITEM_MAX; i++) {
		const string& name = MENU_item_name(m, i);
		if (name.empty() || name[0] == '-' || name[0] == '=') continue;
		if (!in_box(mnw.mx, mnw.my, mnw.itemx1[m][i], mnw.itemy1[m][i], mnw.itemx2[m][i],
		            mnw.itemy2[m][i]))
			continue;
		choose_item(m, i);
		return 1;
	}
	return 0;
}

void MACIBM_handleclick(int close_now)
{
	if (closable_window()) {
		if (close_now || close_boxes_hit()) {
			close_window();
			return;
		}
	} else if ((mnw.top_win == 0 || mnw.top_win == -1) && menu_title_hit()) {
		return;
	}
	if (mnw.menu_up != -1 && menu_item_hit()) return;
	mnw.menu_up = -1;  // a press anywhere else closes the menu and stays marked
}
