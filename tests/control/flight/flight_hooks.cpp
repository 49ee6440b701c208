// The flight harness with the program hooks of a simulator without a screen: the control
// library brings the frame driver, so the harness's own stand-ins are left out; menu commands
// do nothing, the keys go to the harness's hook, preferences to the simulator's routine.
#define FH_OWN_PROGRAM_HOOKS
#include "tests/flight/support/flight_harness.cpp"

#include "framework/io_prf.h"

void APPLICATION_handlekey(int kind, int code)
{
	if (fh::key_hook) fh::key_hook(kind, code);
}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int type, int mode, string path) { return PRF_sim_prefs(type, mode, path); }
