// The program hooks the shell calls back: the panel tests run no frames, menus or keys.
#include <string>

void APPLICATION_update() {}
void APPLICATION_handlekey(int, int) {}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
