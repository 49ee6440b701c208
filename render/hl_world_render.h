// Set-up of the world rendering.
#pragma once
#include <string>

// Rendering set-up by mode: 0 defaults, radio chatter and the general preferences, 1 the star
// catalogue, 2 the world textures when their resolution or the planet changed, 3 the sky and
// light colour tables of the current planet, 4 the land-use textures of the loaded region.
void init_world_rendering(int mode);
// Services of the program the set-up calls; the program fills them at start-up (each may stay
// null, and its step is then left out).
struct ren_program_calls {
	int (*prefs)(int type, int mode, std::string path);  // reads or writes a preferences file
	void (*restart_flight)(int command, int kind);       // starts the user's flight again
};
extern ren_program_calls ren_calls;
// Holds the option fields of ren that preferences and datagrams set within usable ranges.
void REN_hold_options();
// The sound loader the radio chatter uses (SOUND_fill_buffer; tests record the calls instead).
typedef void (*chatter_fill_fn)(int slot, std::string folder, std::string name);
extern chatter_fill_fn chatter_fill;
// Loads the 50 radio chatter slots 71 to 120 from the "radio chatter:" sound folder.
void init_radio_chatter();
