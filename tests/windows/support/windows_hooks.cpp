// The program hooks the shell calls back, for the data table tests: nothing to do.
#include <string>

void APPLICATION_handlekey(int, int) {}
int hooks_last_menu = -1;  // the last menu code a window handed to the program
void APPLICATION_handlemenu(int code) { hooks_last_menu = code; }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
