// Flight management computer (kinds 374 and 390) and its plan files.
#pragma once
#include <string>

// The computer's editing and en-route state, shared by every slot of both kinds.
struct fms_module_state {
	int entry_chr;            // cursor position in the selected field
	int entry_alt;            // selected field: 0 identifier, 1 altitude
	float dis_to_go_nm;       // distance along the plan to the displayed entry
	int ete_hrs, ete_min;     // time en route to the displayed entry
	int old_fms_next_index;   // destination seen at the last once-a-second update
};

// The module state (tests read and preset it).
fms_module_state& FMS_state();
// Back to the start state: cursor 0 on the identifier, nothing computed, no destination seen.
void FMS_reset_state();
// Keys, commit, once-a-second legs and the page of the current slot.
void update_FMS();

// The file dialog the plan files use (the shell's by default; tests set their own).
extern int (*FMS_file_dialog)(int window, int kind, std::string* name, std::string* path);
// Loads (998) or saves (999) the plan through the file dialog; a bad file gets a notice and
// leaves the plan in memory as it was.
void save_load_fms_plan(int open_save);
