// The program hooks the shell calls back, for the rendering tests: menu commands go to the view
// items as in the simulator, preferences to the simulator's routine.
#include <string>

#include "control/SIM_MAIN.h"
#include "framework/io_prf.h"

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int code) { SIM_view_item(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }
