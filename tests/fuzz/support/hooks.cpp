// The program hooks the shell calls back: nothing to do for a reader's fuzz target.
#include <string>

void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
