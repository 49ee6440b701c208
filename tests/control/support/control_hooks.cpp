// The program hooks the shell calls back, for the simulation-control tests: menu commands go
// to the view items and Quit as in the simulator, preferences to the simulator's routine.
#include <string>

#include "control/LOGBOOK.h"
#include "control/SIM_MAIN.h"
#include "framework/hl_types.h"
#include "framework/io_prf.h"

void (*control_menu_spy)(int code) = nullptr;

void APPLICATION_handlemenu(int code)
{
	if (control_menu_spy) control_menu_spy(code);
	if (code == 308) {
		logbook_write();
		g_done = 1;
	}
	SIM_view_item(code);
}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, std::string path) { return PRF_sim_prefs(type, mode, path); }
