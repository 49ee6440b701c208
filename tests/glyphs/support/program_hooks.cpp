// The hooks every program supplies, as no program: these tests drive the drawing calls only.
#include <string>

void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
