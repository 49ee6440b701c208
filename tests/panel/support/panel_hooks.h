// The panel tests' key handler records what the panel hands it.
#pragma once
#include <vector>

struct PANEL_key_call {
	int kind, code;
};
extern std::vector<PANEL_key_call> panel_keys;          // every key handed over, in order
extern void (*panel_key_action)(int kind, int code);   // also run for each key when set
