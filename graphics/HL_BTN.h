// The immediate-mode widget kit. A window's update routine calls one function per control in
// every frame: the call draws the control from the interface atlas (texture 468), applies this
// frame's mouse (mnw.mx, my, mouse_clicked, now_dragging, menu_up) to the caller's variable and
// returns 1 when the value changed or the control was pressed. Labels have the form
// LEFT "|" RIGHT "{" c HELP: LEFT drawn before the control, RIGHT after it, HELP shown while the
// mouse is over it (c is skipped). Main thread only, with the OpenGL context current.
#pragma once
#include <string>

using std::string;

// ---- Labels and frames (HL_BTN.cpp) ------------------------------------------------------

// Splits a widget label into its LEFT, RIGHT and HELP parts.
void label0to12h(string label, string* left, string* right, string* help);
// The label of the n-th of several like rows: n goes after LEFT's name, before the unit and
// the help ("tank|lb{ ..." gives "tank 2|lb{ ..."), so that rows with one text read apart.
string BTN_numbered_label(const string& label, int n);
// The one or two lines a label text is drawn as (the leading '-' dropped, long texts split
// near the middle unless type is 1); returns 1 when split. No drawing: the rule alone.
int BTN_label_lines(const string& text, int type, string* line1, string* line2);
// Draws a label: type 0 right-aligned ending at x, 2 left-aligned from x, 1 one line from x.
void BTN_util_draw_label(float x, float y, int type, string text);
// Draws the atlas element of half-size dx by dy centred at texel (s, t), centred at (x, y).
void BTN_util_element(float x, float y, float s, float t, float dx, float dy, int colour);
// The foot row (t) of the 12 x 12 atlas icon of a file-list entry kind, at s 57 to 69; -1 for a
// kind without one.
int BTN_file_icon_row(int kind);
// Vertical bar of kind 6 (the slider trough); the centre must be whole numbers.
void BTN_frame0(int kind, float x_center, float y_center, float length);
// Horizontal bar or button body of the given kind (0 to 5, 7 to 11) centred at the point.
void BTN_frame1(int kind, float x_center, float y_center, float length, int colour);
// The same bar drawn `height` tall: its top and bottom edge rows kept, its plain middle rows
// shrunk or stretched to fit.
void BTN_frame1_height(int kind, float x_center, float y_center, float length, float height);
// Framed panel of the given kind (11 to 18) around the rectangle, with a centred title.
void BTN_frame2(int kind, float x, float y, float dx, float dy, string title);
// The same panel without a title, solid: nothing under it shows through its insides (a menu
// or a list laid over the scene).
void BTN_frame2_solid(int kind, float x, float y, float dx, float dy);
// The frame of the whole current window (11 with a title style, else 12) and its inner area.
void BTN_fillwin(int title_style, int inner_kind);
// A framed sub-panel; negative place and sizes take defaults; stores the point beside it.
void BTN_subwin(float top_gap, int kind, float x, float y, float dx, float dy, string title,
                float* x_next, float* y_next);
// The box of a number field with an up and a down arrow per digit column; returns columns.
// Its box is 26 tall, its arrows' ink 38 rows from the lowest to the highest: fields stacked
// 39 or more apart keep a clear row between their arrows.
int BTN_util_draw_boxed_button(float x_center, float y_center, float length, float offset,
                               int columns);
// Number fields drawn from here on are tight (1) or plain (0, the start): a tight field's box
// is 16 tall with its arrows hugging it, 28 rows of ink in all, for windows that stack their
// fields 30 apart; plain fields there would lay one field's down arrows on the next one's up
// arrows. The arrows' click areas shrink with them.
void BTN_tight_fields(int on);
// How far below and above a field's text line its arrows take clicks: a tight field's reach
// ends where its arrows do, so that rows 30 apart never take each other's clicks.
void BTN_field_click_reach(float* below, float* above);
// The two close boxes in the top corners of the current window, pressed or not.
void BTN_zap_boxes(int pressed);

// ---- Buttons, number fields, sliders (HL_BTN_value.cpp) ----------------------------------

// A tab in the rows along the window top; a click makes column the current tab.
int BTN_tab(int column, int row, int* current, string text);
// A push button; show_at_once swaps the buffers in the click frame so the press shows at once.
int BTN_action(float x, float y, int pressed, int show_at_once, string label);
// A small push button, 16 tall with a narrow margin beside its label, for lists whose rows or
// columns stand closer than full buttons fit; a click counts only on its own body, so rows 17
// apart never take each other's clicks.
int BTN_small_action(float x, float y, int pressed, string label);
// A check box (radio 0) or radio button (radio non-zero) toggling *value between 0 and 1.
int BTN_bool(float x, float y, int* value, string label, int radio);
// A radio button that stores option into *value when clicked.
int BTN_is_int(float x, float y, int* value, int option, string label);
// A digit-wheel number field: clicks above or below a digit column step that digit; the value
// is held within lo .. hi in every frame.
int BTN_flt_range(float x, float y, float* value, int digits, int decimals, float lo, float hi,
                  string label);
// The number field with the largest limits its digits and decimals can show.
int BTN_flt(float x, float y, float* value, int digits, int decimals, int allow_negative,
            string label);
// The number field on an int (no decimals), truncating towards zero.
int BTN_int_range(float x, float y, int* value, int digits, float lo, float hi, string label);
// A read-only number box.
void BTN_display_number(float x, float y, float value, int digits, int decimals, string label);
// The scroll bar of lists (lo at the top); returns 1 while the handle is dragged.
int BTN_vert_slider(float x, float y_bottom, float y_top, int lo, int hi, int* value);
// A horizontal value bar with an optional handle and fill; returns 1 while dragged.
int BTN_horz_slider(float x, float y, float width, int draggable, float lo, float hi,
                    float* value, int fill_colour, string label, string value_text);
// The largest value a number field of these digits and decimals shows (1 to 10 digits).
float BTN_flt_max(int digits, int decimals);
// The mouse rule of a number field without drawing: steps *value for a click at (mx, my);
// returns 1 when a column was hit. The caller holds the limits.
int BTN_flt_click(float x, float y, float* value, int digits, int decimals, float mx, float my);
// 1 while the handle of a horizontal slider is dragged.
extern int slider_grabbed;

// ---- Map navigator and file field (HL_BTN_map.cpp, HL_BTN_file.cpp) ----------------------

// The pan disc and the zoom buttons of the map windows.
void BTN_pan_zoom(float x, float y);
// A file-name field; a click on its folder icon runs the open/save dialog of that window id.
int BTN_select_file(float x, float y, string* name, string* path, int file_kind, int window,
                    string label);
int BTN_select_file(float x, float y, char* name, char* path, int file_kind, int window,
                    string label);
// Set from above at start-up: the map view's zoom (31745 in, 31746 out), which the simulator
// hands over, and the open/save dialog, which the shell hands over. Null: the click does nothing.
extern void (*BTN_map_zoom)(int code);
extern int (*BTN_file_dialog)(int window, int kind, string* name, string* path);

// ---- Lists and text fields (HL_BTN_list.cpp) ---------------------------------------------

// A pop-up choice list of items separated by '-' (at most 100, no '|'), shown in menu 1519;
// returns 1 in the frame in which a chosen item reaches *selection.
int BTN_textlist(float x, float y, int* selection, string items, string label);
// The long scrolling name list of 21 rows (type 993 navaids, 994 airports, 995/998/999 the
// dialog's entries) with its search boxes; returns 1 when an entry or a search box is clicked.
int BTN_big_name_list(int type, float x, float y, int* current, int* hover, int lo, int hi,
                      char* search);
// A one-line text field of length characters following the typed text while active; returns
// 1 in the frame in which it was clicked and became active.
int BTN_enterstring(float x, float y, string* text, int length, int id, string label);
int BTN_enterstring(float x, float y, char* text, int length, int id, string label);
// Ends the active text entry (mnw.entry_field becomes -1) and keeps what was typed for the
// field, which takes it when next drawn: keys typed and confirmed between two frames (a slow
// frame rate) still reach the field. Kept for the frame in which the entry ended.
void BTN_end_entry();
// Drops a kept entry no field took (every frame start, and when a window opens).
void BTN_forget_ended_entry();
// The entry being typed (the active field, or with none the current window's name box or chat
// line) holds at most chars characters: its field sets this whenever it is drawn, and the
// typed text stops there as the keys come, so that a slow frame rate keeps the same text.
void BTN_entry_limit(int chars);
// The characters the entry being typed may hold: its own limit, else all the typed text holds.
int BTN_entry_room();
// The caret of the entry being typed: a pulsing block a character cell wide and taller than
// the letters where the next character goes (x the text's end, y its baseline).
void BTN_draw_caret(int colour, float x, float y);

// ---- Companion-program widgets (HL_BTN_comp.cpp) -----------------------------------------

// A picture button from the atlas (the "on" or "off" picture); returns 1 when clicked.
int BTN_icon(float x, float y, float s_off, float t_off, float s_on, float t_on, float dx,
             float dy, int colour, int on, string label);
// A fixed-length character field whose characters are stepped through the 38-symbol set.
void BTN_chars(float x, float y, char* text, int length, string label);
// Formats two numbers with a printf format into out (500-character limit).
void stl_sprint(string* out, const string& format, float a, float b);
// BTN_flt placed on the grid of columns 75 and rows 50 units apart.
int BTN_fltij(float i, float j, float* value, int digits, int decimals, int flag, string label);
// BTN_bool on a one-byte flag.
int BTN_xchr(float x, float y, char* flag, string label);
