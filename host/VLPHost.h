// The plug-in host: loads the plug-in manager library beside the program at start-up, binds
// its entry points for the hooks, starts it and shuts it down. Main thread only.
#pragma once

// Start-up: resets plg, writes the build stamp, loads "Resources:plugins:VLHM.so" under the
// program folder (which ends with the separator) and its widget library, binds the entry
// points and, when the manager exports its initialise entry, starts it with the folder.
void VLHOST_start(char* folder);
// Shutdown: the manager's shutdown entry, then its library is unloaded and forgotten.
void VLHOST_shutdown();

// The simulator's build stamp ("Mmm dd yyyy hh:mm:ss") and the manager's (never written here).
extern char gBuildInfoStringSim[256];
extern char gBuildInfoStringVLHM[256];

struct VLHMHooks;
// The callback table (all zero while no manager with an initialise entry is started).
const VLHMHooks* VLHOST_table();
// Tests: the handles of the loaded libraries (null when not loaded).
void* VLHOST_manager_handle();
void* VLHOST_widget_handle();
