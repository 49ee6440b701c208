// The simulator's menu commands: every item code of the menu bar, the keys, joystick buttons,
// the serial console, network "MENU" datagrams and the windows is carried out here.
#pragma once
#include <string>

// Carries out one item code: each block tests the code itself, in a fixed order (credits,
// aircraft, situations and replays, quit, forwarding of special starts, airport, navaid and
// special starts, airport window, random start, planets, windows, views, special functions).
// The program's APPLICATION_handlemenu hands every code here.
void SIM_handlemenu(int item);

// Blocks of the handler, in its order; each does nothing for a code that is not its own.
void MENU_files(int item);             // 0 credits, 300 aircraft, 302/303/305/306 files, 308 quit
void MENU_forward_special(int item);   // special starts sent as "MENU" to slots 17, 9 to 13
void MENU_airport_start(int item);     // 6000 to 365999: ramp, takeoff, VFR and IFR finals
void MENU_navaid_start(int item);      // 3600 to 4199: 1000 m over a VOR or NDB
void MENU_start_commands(int item);    // 608 airport window, special starts, 614 random start
void MENU_planets(int item);           // 616 Earth, 617 Mars
void MENU_windows(int item);           // setting windows and the local-airport maps 2100 + k
void MENU_functions(int item);         // 1802 to 1819: special functions, text, checklist

// Loads a text file (checklist 0) or a checklist (1) from path into the overlay, after the
// overlay was emptied: the text up to 1 MiB, checklist lines of at most 498 characters.
void MENU_load_overlay(const std::string& path, int checklist);
// Empties the text display and checklist contents and their positions.
void MENU_clear_overlay();
// 1 when an aircraft path read from a file stays inside the program folder: relative, no
// ".." step, no drive or root.
int MENU_path_stays_inside(const char* rel);
// A peer's "LSIT": loads the situation file at path as the menu's open does and starts the
// flight from its snapshot; a file that does not read or cannot be flown changes nothing and
// is logged with the sender's address, never shown. Nothing is sent on. 1 when loaded.
int MENU_load_peer_situation(const std::string& path, int sender);

// The services the handler calls; tests replace them to follow the commands.
struct SIM_menu_calls {
	int (*open_save)(int window, int kind, std::string* name, std::string* path);
	int (*open_save_buf)(int window, int kind, char* name, char* path);
	int (*prefs)(int type, int mode, std::string path);  // handle_prefs
	void (*load_plane)(int p);
	void (*init_flt_0)(int command, int kind);
	void (*check_for_shift)(double lat, double lon);
	void (*net_send)(const char* label, void* data, int bytes, int slot);
	void (*set_planet_specs)(int planet);
	void (*read_planet_nav)();
	void (*startwind)(int window, std::string reason);
	void (*screenshot)();
	void (*movie_toggle)();
	void (*quit)();   // writes the logbook and ends the frame loop
	int (*draw)();    // a pseudo-random draw, 0 to 32767
};
extern SIM_menu_calls menu_calls;
