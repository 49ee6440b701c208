// The simulator's own program hooks, for the tests that run the whole simulator in a private
// installation: every menu code goes to its handler and the preferences to the simulator's
// routine (its key hook comes with the key layer).
#include <string>

#include "control/SIM_MENU.h"
#include "framework/io_prf.h"
#include "shell/hl_shell.h"

void APPLICATION_handlemenu(int code) { SIM_handlemenu(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }
