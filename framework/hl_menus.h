// Menus and menu files. The tables live in mnw (parents, codes, boxes) and stl (titles, item
// names): 1520 menus of 300 items, menu 1519 the widgets' pop-up list. Boxes are in interface
// units, -9999 for an entry not in use.
#pragma once
#include <string>

using std::string;

// Drawn width of a text in the interface font, which the shell hands over at start-up; while it
// is empty (menu tables built without the drawing kit) 7 units a character stand in.
extern float (*MENU_text_width)(const string& text);

// Resets every menu box and reads the menus of the current language from
// men_path + language folder + file_name (a missing file is fatal).
void MACIBM_read_menus(string file_name);

// Folder of a language under the menu and text folders ("english:" ... ; English for others).
const char* MNW_lang_folder(int lang);

// base + the language's folder + file, or the English file when the language lacks it.
string MENU_lang_path(const string& base, int lang, const string& file_name);

// Sets menu's title (cut to 40 characters) and parent: parent_code 0 or below puts it in the
// menu bar, to the right of the titles before it; p above 0 opens it from item p % 300 of
// menu p / 300.
void MACIBM_create_menu(int menu, int parent_code, string title);

// Sets item's name and command code and lays the whole menu out again; plain marks the name as
// ordinary text even in Korean. A name of 40 characters or more is fatal.
void MACIBM_append_menu(int menu, int item, int code, string name, int plain);

// The name of an item: "" for an item never named and for one outside the table.
const string& MENU_item_name(int menu, int item);

// Names an item; an empty name frees its slot. An item outside the table is left alone.
void MENU_set_item_name(int menu, int item, const string& name);

// Frees every item slot of a menu.
void MENU_clear_item_names(int menu);

// A number token of a menu file: 1 to 9 characters of '0'-'9', '+' (1) and '-' (-1), each
// counting as a decimal digit; any other token gives -1.
int MENU_token_value(const string& token);

// A Korean menu text (groups of up to three digit characters separated by blanks) converted to
// the two-byte glyph codes of the Korean interface font.
string MENU_korean_text(const string& digits);
