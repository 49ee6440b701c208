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

// Puts entry c's coordinate text in its fixed form and reads the entry's position from it.
void FMS_commit_point(int c);
// Looks entry c's identifier up near the aircraft; a found record gives index and position.
void FMS_commit_lookup(int c);
// Length (nm, flat blended into great-circle from 10 to 20 nm) and true course (degrees) of
// the leg between two positions (degrees).
void FMS_leg(double lat1, double lon1, double lat2, double lon2, float* len, float* crs);

// The leg to the destination entry as the sequencing began it: where the aircraft stood when
// the plan moved on to that entry. It stands while the destination is that entry at that place.
struct fms_leg_start {
	int to = -1;                  // the entry the leg ends at; -1 none
	float to_lat = 0, to_lon = 0;  // its position when the leg began
	double from_lat = 0, from_lon = 0;
};
// The leg to entry n begins where the aircraft is now.
void FMS_begin_leg(fms_leg_start* leg, int n);
// Whether the aircraft has passed destination entry i, dist_nm and crs (degrees true) away
// from it. Within 10 nm only. On a leg the sequencing began, the entry is passed once the
// aircraft has crossed the line through it square to the leg, wherever the aircraft heads (so
// an entry close by when the one before was passed is flown to first, not passed at once);
// otherwise (the first entry, one chosen by a key, a loaded plan) once the entry lies more
// than 90 degrees off the heading.
bool FMS_passed(const fms_leg_start& leg, int i, float dist_nm, float crs);
