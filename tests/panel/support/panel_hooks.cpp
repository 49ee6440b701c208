// The program hooks the shell calls back: the panel tests run no frames or menus; keys that
// the panel hands to the key handler are recorded.
#include "panel_hooks.h"

#include <string>

std::vector<PANEL_key_call> panel_keys;
void (*panel_key_action)(int kind, int code) = nullptr;

void APPLICATION_update() {}
void APPLICATION_handlekey(int kind, int code)
{
	panel_keys.push_back({kind, code});
	if (panel_key_action) panel_key_action(kind, code);
}
void APPLICATION_handlemenu(int) {}
int APPLICATION_menu_check(int) { return -1; }
int handle_prefs(int, int, std::string) { return 0; }
