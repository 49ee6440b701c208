// General initialisation: the start-up display lists and the simulator's defaults, set once
// per run before the general preferences replace the fields they store.
#pragma once

// The whole initialisation: display lists, key map, defaults. OpenGL context required.
void init_gen();
// The balloon and vehicle display lists (first block of init_gen).
void INITGEN_display_lists();
// The defaults block alone (no OpenGL): airport, aircraft, weather, clock, radios and so on.
void INITGEN_defaults();
// The generator the sixteen default draws take their values from (0 to 32767); SYS_rand
// unless a test fixes it.
extern int (*INITGEN_draw)();

// Built with the key map: reads the user's key map file.
void read_key_map();
