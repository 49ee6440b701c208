// The shell of every program: the frame loop and window procedure, start-up and shutdown,
// key and mouse dispatch, window switching, the language texts and the in-window alert.
// Main thread only. Each program supplies the hooks at the bottom.
#pragma once
#include <cstdint>
#include <istream>
#include <string>

#include "framework/hl_types.h"

// ---------------------------------------------------------------- frame loop (hl_mnw.cpp)

// One frame: interval flags, message pump, clock and periods, the program's update, menus,
// help bubble, cursor, buffer swap. Called until g_done is set.
void MACIBM_event_proc();

// Drains the waiting messages into IBM_handlewin (step 4 of a frame; start-up waits use it).
void MACIBM_pump_messages();

// The window procedure: handles one message of the main window.
intptr_t IBM_handlewin(void* wind, int msg, intptr_t wparam, intptr_t lparam);

// Set by the creation message, and by the first paint message.
extern int have_created_ibm_win, have_done_first_update;

// Pieces of a frame, exposed so that they can be checked on their own:
// sets the nine interval flags against mnw.real_time.
void MNW_interval_flags();
// reads the clock into real_time and corrects prd_FM / prd_UI (steps 9 to 11 and 14).
void MNW_frame_clock();
// the double-click, drag and idle-mouse timing of step 12.
void MNW_mouse_timing();
// size and place of the help bubble for a text at the mouse.
void MNW_help_bubble(const std::string& text, float mx, float my, float win_x, float win_y,
                     float* X, float* Y, float* w, float* h);
// mouse_wheel steps of one wheel message: the delta over 120, truncated towards zero.
int MNW_wheel_steps(int delta);
// Puts every static of the loop back to its program-load value (tests run many "programs").
void MNW_reset_loop();
// Replaces the clock the loop reads (seconds); null gives back time_sec.
void MNW_set_clock(double (*clock)());

// ---------------------------------------------------------------- start-up (hl_mnw_init.cpp)

// Brings the shell up in its fixed order; every failure ends in a fatal alert.
void MACIBM_init();
// Takes the shell down; writes the preferences only on a normal exit (1).
void MACIBM_finishup(int is_normal_exit);
// A program's whole run: start-up (MACIBM_init, then the program's own start-up), frames until
// g_done, shutdown writing the preferences. An escaping XException is reported as a fatal
// alert; anything else escaping is logged. Returns the exit status.
int MNW_run_program(int kind, void (*own_startup)());
// The simulator's general preferences file name, or the companion program's own.
const char* MNW_general_prefs_name();
// The language text and menu file name of the running program ("Volarin.txt" ...).
const char* MNW_program_text_name();

// ---------------------------------------------------------------- keys, clicks (hl_mnw_keys.cpp)

// Result of mapping one virtual-key code.
struct MNW_key {
	int code;       // framework key code, -9999 for none
	int chr;        // the character the key types
	int kind;       // 0 plain, 1 positional, 3 with Control
	int fkey_cmd;   // 50 to 73 for a function key, else -1
};
// Maps a virtual-key code with the given Shift / Control state and language.
MNW_key MACIBM_keymap(unsigned int vk, int shift, int control, int lang);
// Handles a key press (virtual-key code).
void MACIBM_handlekey(unsigned int key);
// Gives a mouse press (0) or a Return (1) to close boxes, menu bar and open menu.
void MACIBM_handleclick(int close_now);

// ---------------------------------------------------------------- windows, texts (hl_mnw_wind.cpp)

// Opens a window (0 none, -1 the start-up screen) and runs the closing actions of the old one.
void MACIBM_startwind(int window, std::string reason);
// Loads the menus and the interface texts of mnw.lang.
void MACIBM_setupforlang(int reload);
// Reads a language text file from a stream into texts[0..1199]. Returns 0 on success, else
// 1 bad header, 2 an index of 1200 or more, 3 the file ended before a negative index.
int MNW_read_lang_texts(std::istream& in, std::string* texts);

// ---------------------------------------------------------------- alert window (hl_mnw_wind.cpp)

// Shows the alert window (996) with four lines and waits, running frames, until the user
// accepts it. Kind 13 is the language chooser. Returns 1 when accepted; the caller ends the
// program after a fatal kind.
int MACIBM_alert_window(int return_window, const std::string& l1, const std::string& l2,
                        const std::string& l3, const std::string& l4, int kind);
// The four credit lines of the running program (alert kind 15).
void MNW_credit_lines(std::string* l1, std::string* l2, std::string* l3, std::string* l4);

// ---------------------------------------------------------------- hooks each program supplies

void APPLICATION_update();
void APPLICATION_handlekey(int kind, int code);
void APPLICATION_handlemenu(int code);
int handle_prefs(int type, int mode, string path);
// Check mark of a menu item code in the program's own table: 1 ticked, 0 not, -1 no mark.
int APPLICATION_menu_check(int code);
