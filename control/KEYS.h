// The keyboard command layer behind the program's key hook APPLICATION_handlekey (declared by
// the shell): the key kinds, the order in which a call is examined, the fixed keys Space and
// Return, the 97 key commands of the key map mnw.key, the lever keys, the Ctrl table and the
// special keys. Everything acts on the user's aircraft (aircraft 0). Main thread only.
#pragma once

// Key kinds, the first argument of APPLICATION_handlekey.
enum {
	KEY_PLAIN = 0,    // a character
	KEY_SPECIAL = 1,  // a special-key code (Tab, arrows, keypad)
	KEY_DEVICE = 2,   // a character from a device, handled as a plain key
	KEY_CONTROL = 3,  // a character typed with Ctrl held
	KEY_LEVER = 4     // a lever code 50 to 73 (function keys, with Shift 62 to 73)
};

// Special-key codes (kind 1).
enum {
	KEY_TAB = 0x3000,
	KEY_LEFT = 0x7B00, KEY_RIGHT = 0x7C00, KEY_DOWN = 0x7D00, KEY_UP = 0x7E00,
	KEY_SHIFT_UP = 0xC350, KEY_SHIFT_LEFT = 0xC351, KEY_SHIFT_DOWN = 0xC352, KEY_SHIFT_RIGHT = 0xC353,
	KEY_PAD1 = 0x5300, KEY_PAD2 = 0x5400, KEY_PAD3 = 0x5500, KEY_PAD4 = 0x5600,
	KEY_PAD5 = 0x5700, KEY_PAD6 = 0x5800, KEY_PAD8 = 0x5B00,
	KEY_ZOOM_IN = 0x7C01, KEY_ZOOM_OUT = 0x7C02
};

#define KEY_COMMANDS 97  // entries of the key map

// The plain and device keys (kinds 0 and 2) after the typing gate: zoom, pause, and with no
// window open Space, Return and key commands 1 to 96, each a separate test of the character.
void KEY_plain(char chr_key);
// Runs key command n (0 to 96) once, whatever character is bound to it; 19, 21 and numbers
// outside 0 to 96 do nothing. The flap commands 62 and 63 each step one detent.
void KEY_command(int n);
// The fixed keys: Space releases a carried start, tow or winch, else presses the fire key;
// Return sends or starts the chat message with an active peer, else works the ATC menu.
void KEY_space();
void KEY_return();

// Lever keys (kind 4): the function keys step the engine levers.
void KEY_lever(int code);
// Control keys (kind 3): the fixed Ctrl table of switches, radios and display functions.
void KEY_control(char chr);
// Special keys (kind 1): Tab, the keyboard yoke on the keypad, the ATC highlight and panning.
void KEY_special(int code);

// Flap detent d's share of the full flap travel of aircraft 0 (0.5 for all when the first and
// last detent angles are equal), and the detent nearest to the flap request (ties: the lower).
float KEY_flap_ratio(int d);
int KEY_flap_detent_now();
// The view the view ring gives after (dir 1) or before (dir -1) the view in force.
int KEY_view_ring(int dir);

// The services the key commands call; tests replace them to follow the commands.
struct KEY_service_calls {
	void (*handlemenu)(int item);                  // APPLICATION_handlemenu
	void (*pan_zoom)(int code);                    // handle_pan_zoom
	void (*dashbool)(int kind, int index);         // update_dashbool
	void (*trims)(int command, int held);          // update_trims
	void (*xpndr)(int press);                      // update_XPNDR
	void (*gps)(int button);                       // update_GPS
	void (*start_fire)();
	void (*net_send)(const char* label, void* data, int bytes, int slot);
	int (*has_multiplayer)();
	void (*atc_options)(int choose);               // plot_atc_options
	void (*movie_toggle)();                        // MOV_toggle
	void (*screenshot)();                          // OGL_screenshot
	int (*planes_to_handle)(int count, int flag);  // VLPGetNumberPlanesToHandle
	void (*set_thro)(int e, float v);
	void (*set_prop)(int e, float v);
	void (*set_mixt)(int e, float v);
	void (*set_ptch)(int e, float deg);
};
extern KEY_service_calls key_calls;
