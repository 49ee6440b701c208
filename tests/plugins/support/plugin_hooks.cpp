#include "tests/plugins/support/plugin_hooks.h"

#include <string>

#include "shell/hl_shell.h"

std::vector<int> plugin_keys_sent;
std::vector<int> plugin_menus_sent;

void APPLICATION_handlekey(int kind, int code) { plugin_keys_sent.push_back(kind * 1000 + code); }
void APPLICATION_handlemenu(int code) { plugin_menus_sent.push_back(code); }
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
