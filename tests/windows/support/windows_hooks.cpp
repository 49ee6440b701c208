// The program hooks the shell calls back, for the data table tests: nothing to do.
#include <string>

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
