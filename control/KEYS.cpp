// The key hook: sorts a call by its key kind, applies the typing gate and the window gating,
// and runs the fixed keys Space and Return before the key commands bound to the character.
#include "control/KEYS.h"

#include <cstring>

#include "atc/DO_ATC.h"
#include "devices/HL_JOY.h"
#include "devices/HL_NET.h"
#include "net/HL_NET_LINK.h"
#include "flight/ENG_levers.h"
#include "framework/hl_types.h"
#include "graphics/HL_GRAPH.h"
#include "graphics/HL_MOVIE.h"
#include "panel/p_instruments.h"
#include "panel/p_update.h"
#include "plugins/VLPluginGlue.h"
#include "render/pan_zoom.h"
#include "shell/hl_shell.h"

KEY_service_calls key_calls = {
    APPLICATION_handlemenu, handle_pan_zoom,    update_dashbool, update_trims,
    update_XPNDR,           update_GPS,         start_fire,      NET_send,
    has_multiplayer,        plot_atc_options,   MOV_toggle,      OGL_screenshot,
    VLPGetNumberPlanesToHandle, set_thro,       set_prop,        set_mixt,
    set_ptch,
};

// The key commands after the fixed keys, in the order their tests run. 62 and 63 are one
// block (KEY_plain); 0, 89 and 90 are tested before Space and Return; 19 and 21 do nothing.
static const int command_order[] = {
    1,  6,  2,  5,  3,  4,  7,  8,  22, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
    60, 61, 62, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 76, 77, 74, 75, 78, 79, 80, 81, 82,
    83, 84, 93, 86, 85, 87, 88, 26, 92, 27, 91, 94, 95, 96, 9,  10, 11, 12, 13, 14, 15, 16,
    17, 18, 20};

static int bound(char chr_key, int n)
{
	return chr_key == mnw.key[n];
}

// Flaps up and down as one block: both step from the detent in force, so that a character
// bound to both applies 62 and then 63 to its result.
static void flap_block(char chr_key)
{
	int up = bound(chr_key, 62), down = bound(chr_key, 63);
	if (!up && !down) return;
	int d = KEY_flap_detent_now();
	int top = veh[0].flap_detents < 0 ? 0 : (veh[0].flap_detents > 7 ? 7 : veh[0].flap_detents);
	if (up && d > 0) d--;
	if (down && d < top) d++;
	flt[0].flap_rqst = KEY_flap_ratio(d);
}

void KEY_space()
{
	if (stg.car_inprog) stg.car_inprog = 0;
	else if (stg.tow_inprog) stg.tow_inprog = 0;
	else if (stg.win_inprog) stg.win_inprog = 0;
	else key_calls.start_fire();
}

// With an active peer Return ends a chat message (sent to the multiplayer slots, which send
// only when in use) or starts one; without, it opens the ATC menu or chooses its highlight.
void KEY_return()
{
	if (key_calls.has_multiplayer()) {
		if (mnw.typing_message) {
			mnw.typing_message = 0;
			// The message field holds 149 characters and its end: a longer text is cut there.
			char msg[sizeof net.str_mess_snd];
			std::memcpy(msg, net.str_mess_snd, sizeof msg);
			msg[sizeof msg - 1] = 0;
			int len = (int)std::strlen(msg) + 1;
			for (int s = 0; s <= 8; s++) {
				char copy[sizeof msg];
				std::memcpy(copy, msg, sizeof copy);
				key_calls.net_send("MESS", copy, len, s);
			}
		} else {
			mnw.typing_message = 1;
		}
		net.str_mess_snd[0] = 0;
		g_cs_input[0] = 0;
		return;
	}
	if (!atc.menu_up) {
		atc.menu_up = 1;
		atc.menu_level = 0;
	} else {
		key_calls.atc_options(1);
		return_hit = 0;  // the shell's click on Return must not act as well
	}
}

void KEY_plain(char chr_key)
{
	// No key of the keyboard gives NUL, and an entry never read holds it: a NUL from a device
	// or plug-in for an unbound command must run nothing rather than every unread command.
	if (chr_key == 0) return;
	if (bound(chr_key, 89)) KEY_command(89);
	if (bound(chr_key, 90)) KEY_command(90);
	if ((mnw.top_win == 0 || mnw.top_win == 19) && bound(chr_key, 0)) KEY_command(0);
	if (mnw.top_win != 0) return;
	if (chr_key == ' ') KEY_space();
	if (chr_key == 13) KEY_return();
	for (int n : command_order) {
		if (n == 62) flap_block(chr_key);
		else if (bound(chr_key, n)) KEY_command(n);
	}
}

void APPLICATION_handlekey(int use_code, int int_key)
{
	char chr_key = (char)(int_key & 0xFF);
	if (use_code == KEY_LEVER) {
		KEY_lever(int_key);
		return;
	}
	if (use_code == KEY_CONTROL) {
		KEY_control(chr_key);
		return;
	}
	if (use_code == KEY_SPECIAL) {
		KEY_special(int_key);
		return;
	}
	if (use_code != KEY_PLAIN && use_code != KEY_DEVICE) return;
	if (mnw.typing_message && chr_key != 13) return;
	KEY_plain(chr_key);
}
