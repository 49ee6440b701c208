// The shell of every program: the frame loop and window procedure, start-up and shutdown,
// key and mouse dispatch, window switching, the language texts, the in-window alert, the open
// and save dialog and the save question. It stands above the drawing kit and below the
// subsystems: what it needs of them, a program hands over in shell_svc before its start-up.
// Main thread only. Each program supplies the hooks at the bottom.
#pragma once
#include <cstdint>
#include <string>

#include "framework/hl_types.h"

// ---------------------------------------------------------------- services from above

// The subsystems' services the shell calls at fixed points. The simulator fills them in
// before MNW_run_program; the companion programs and tests leave them empty. An empty service
// is skipped: no sound (0 from sound_init), no speech, no joysticks, no network, no serial
// console, no plug-ins (every plug-in hook answers "the shell handles it"), no clouds.
struct shell_services {
	int (*sound_init)();                                      // 1 when a sound device opened
	void (*sound_close)();                                    // closes the sound device
	void (*sound_play_buffer)(int slot, float pitch, float gain);  // plays a one-shot slot
	void (*sound_start_stop)(int on);                         // starts or stops the loops
	int (*speech_init)();                                     // 1 when a voice is available
	void (*joy_init)();                                       // opens the joysticks
	void (*joy_close)();                                      // closes the joysticks
	void (*stop_fire)();                                      // a key release stops the guns
	void (*net_listen)();                                     // reads the waiting datagrams
	void (*net_interrupt)(long event);                        // a socket notice
	void (*net_close)();                                      // closes the sockets
	void (*close_hardware_out)(int how);                      // closes the serial console
	int (*plugin_key)(long msg, long wparam, long lparam);    // 1: the shell handles the key
	int (*plugin_click)(int x, int y, int state);             // 1: the shell handles the button
	int (*plugin_menu_enabled)(int menu, int item);           // 1: enabled
	int (*plugin_check_menu)(int menu, int item, int* state); // 1: the program's table decides
	int (*plugin_menu)(int code);                             // 0: a plug-in took the command
	void (*plugins_init)(char* app_folder);                   // loads the plug-ins
	void (*plugins_shutdown)();                               // unloads the plug-ins
	void (*cloud_update_vars)();                              // recomputes the cloud variables
	// The closing actions of a window switch that need the simulator.
	void (*window_closing)(int prev, int window, const std::string& reason);
	// A language change: step 0 before the texts load, step 1 after.
	void (*language_reload)(int step);
	// Starts reading start-up pictures ahead on other threads while the window opens.
	void (*prefetch_images)();
	// Starts opening the sound device on another thread while the window opens; sound_init
	// then takes it.
	void (*sound_open_ahead)();
	// The window's close box: asks what the program's Quit asks and sets g_done when the user
	// lets it end. Empty, the close box ends the program at once.
	void (*close_request)();
};
extern shell_services shell_svc;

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
// The frames drawn in the last second of wall time (each pass of the frame loop reads the clock
// once and draws one frame); below one frame a second, the rate of the last frame interval
// (0.5 for frames two seconds apart). 0 before the first frame.
float MNW_drawn_per_second();
// the double-click, drag and idle-mouse timing of step 12.
void MNW_mouse_timing();
// size and place of the help bubble for a text at the mouse.
void MNW_help_bubble(const std::string& text, float mx, float my, float win_x, float win_y,
                     float* X, float* Y, float* w, float* h);
// Draws the help bubble of stl.help_message at the mouse once it has rested a second; solid.
void MNW_draw_help_bubble();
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
// The file name of the running program's log: the bare name in the simulator ("Error.out"),
// the program's name and a blank before it in a companion program ("Craftforge Error.out").
// The logs are opened by that name in the current folder, normally the program folder.
string MNW_log_name(const char* log);
// The simulator's general preferences file name, or the companion program's own.
const char* MNW_general_prefs_name();
// Sets app_path to the program folder (500 characters or more: the fatal "String too long!")
// and every folder and file path after it.
void MNW_set_paths(const string& program_folder);
// Reads the general preferences (the last step of start-up, until rendering set-up takes it
// over); 1 when read. Shutdown writes them back only when they were read or no file was there.
int MNW_read_general_prefs();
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
// Reads a language text file (text header of version 1, then index and text records up to a
// negative index) into texts[0..1199]; returns 1. A file that cannot be opened, of another
// version, with an index of 1200 or more or without its closing index is fatal.
int MNW_read_lang_texts(const string& path, std::string* texts);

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

// ---------------------------------------------------------------- dialogs (hl_dialog.cpp, hl_question.cpp)

// The modal windows drawn with the widget kit inside the main window: the open and save dialog
// (windows 998 and 999) with the folder listing beneath it, and the companion programs' save
// question (window 997). Each runs passes of the frame loop until it is answered.

// Lets the user pick a file (998, open) or type a name (999, save) in a folder chosen by the
// file kind; name holds the proposed name. Returns 1 with the chosen name and full path,
// 0 when cancelled, when another window took over or when the program is closing. A name
// typed to save under that the folder already holds as a file (as typed, or with the ending
// the kind's programs put on a name without it: ".afl", ".acf", a logbook's ".txt") is given
// back only once the user lets it be replaced (MACIBM_replace_question); Cancel there gives
// the dialog back with the name, for another.
int dialog_opensave(int window, int kind, string* name, string* path);
// The same on 500-character buffers (both are copied back whatever the result).
int dialog_opensave(int window, int kind, char* name, char* path);

// Lists wrk_path (a folder, ending in a separator) into g_file, g_path and g_file_type, only
// the entries shown for the kind, sorted by name; at most 1000. Returns the count (0 when the
// folder cannot be read).
int opensave_getitems(int kind);
// Walks folder (ending in a separator) and its sub-folders, max_depth levels down at most (links
// may loop), each listed as opensave_getitems(kind) lists it; visit gets each file's name and
// path in the listing's order and answers 0 to leave the rest of that folder. With until_done
// set the walk stops once g_done is set. wrk_path is left on the last folder listed.
void opensave_walk(const string& folder, int kind, int max_depth, int until_done,
                   int (*visit)(const string& name, const string& path));
// Sets entry index's kind from its extension; 1 when the entry is shown for the kind.
int opensave_takeit(int index, int kind);
// The file kind of a name from its extension (".ACF" 4 ...), or 0.
int opensave_kind_of_name(const string& name);
// The comment of a flight data recorder file: the text after its "COMM" keyword up to a comma,
// "" when it has none, "-Not an FDR file-" when it lacks the text header.
string opensave_fdr_comment(const string& path);

// Asks whether to save name before it is lost: 1 save, 2 discard, 3 cancel (with_cancel) or
// when the question window was closed another way. Returns to the main screen (window 0).
int MACIBM_nuke_alert(string name, int with_cancel);

// Asks whether the file name, which the folder already holds, is to be replaced: 1 for OK,
// 0 for Cancel or when the question was closed another way (the program closing). Goes back
// to window return_window when it was not closed another way. Only the user's save dialog
// asks it: a save without a dialog (a plug-in's, a peer's) never waits for a click.
int MACIBM_replace_question(const string& name, int return_window);

// Tests only: a function called at the start of every frame of these modal windows (null for
// none), so that a test can give input while the window waits.
void DLG_SetFrameHook(void (*hook)(int window));
// Called by the modal windows at the start of each of their frames.
void DLG_frame_hook(int window);
// Tests only: a function called at the end of every frame of the loop, when all of it is drawn
// and before its buffer swap (null for none), so that a test can read the finished frame from
// the back buffer, whose contents are undefined after the swap.
void MACIBM_SetFrameEndHook(void (*hook)());
