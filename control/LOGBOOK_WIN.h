// The logbook window (window 20): the logbook's entries and totals, the open and new buttons.
#pragma once
#include <string>

// Draws and runs window 20 for one frame.
void manage_log();
// The entry shown in the top row; kept for the run.
extern int LOGBOOK_center_index;
// The file chooser the buttons run (the shell's open and save dialog; tests replace it).
extern int (*LOGBOOK_dialog)(int window, int kind, std::string* name, std::string* path);
// The logbook name of a chosen file: its path below the logbook folder with ':' between
// folders; empty after a notice when it lies elsewhere or has more than 39 characters.
std::string LOGBOOK_name_of(const std::string& path);
// The path of a new logbook typed in the save dialog, which cuts long names: a name that lost
// (or never had) its ".txt" gets it back, so the logbook chooser lists the file.
std::string LOGBOOK_new_path(const std::string& path);
